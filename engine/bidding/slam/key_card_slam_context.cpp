/*
 * Gathers the hand and auction values that slam rules test, and turns a rule's choice into a call.
 * readKeyCardSlamValues has to run before the rules, which compare the context's fields. A rule
 * then ends in one outcome method, which leaves the level in the shared global record and the
 * strain in the caller's variable. The outcomes differ in how they touch the ask state.
 */
#include "engine/bidding/slam/key_card_slam_context.h"

#include "engine/bidding/slam/slam_ask_state.h"
#include "engine/core/auction_records.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/honours.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"

namespace {

void writeCall(char level, char strainLetter, char& strain) {
    sharedGlobal().newBidLevel = level;
    strain = strainLetter;
}

}  // namespace

void KeyCardSlamContext::ask(char level, char strainLetter) {
    writeCall(level, strainLetter, strain);
    decided = 1;
    setSlamAskStep1();
}

void KeyCardSlamContext::finalCall(char level, char strainLetter) {
    writeCall(level, strainLetter, strain);
    endSlamConversation(decided);
}

// The level is whatever newBidLevel holds on entry, so it must already be right, as rules M27 and
// M37 assume.
void KeyCardSlamContext::finalAtHeldLevel(char strainLetter) {
    strain = strainLetter;
    endSlamConversation(decided);
}

void KeyCardSlamContext::settle(char level, char strainLetter) {
    writeCall(level, strainLetter, strain);
    setSlamAskStep1();
    // This flag is the only difference from ask, which leaves it untouched.
    sharedGlobal().slamSequenceDone = 1;
    decided = 1;
}

void KeyCardSlamContext::bid(char level, char strainLetter) {
    writeCall(level, strainLetter, strain);
    decided = 1;
}

void readKeyCardSlamValues(KeyCardSlamContext& c) {
    c.agreed = ourHighestSuitBid();
    c.agreedIndex = ourHighestSuitBidIndex();
    c.answer = ourLastCall(static_cast<std::int32_t>(kCallStrain));
    c.answerLevel = ourLastCall(static_cast<std::int32_t>(kCallLevel));
    c.aces = aceCount();
    // Three aces and that king make 4.
    c.keyCards = c.aces + (holdsKingInOurHighestSuit() ? 1 : 0);
    c.longSuit = longestSuit();
    c.longLength = longestSuitLength();
    c.longStrain = strainChar(c.longSuit);
    ourLastBid(c.lastBid);
    for (std::size_t part = kCallLevel; part <= kCallLetter; ++part) {
        c.callA[part] = ourSavedCallA(static_cast<std::int32_t>(part));
    }
    c.twoOverOne = ourSideMadeTwoOverOne();
}

std::int32_t kingsShownByAnswer(char answer) {
    switch (answer) {
        case kSpadeLetter:
            return 3;
        case kHeartLetter:
            return 2;
        case kDiamondLetter:
            return 1;
        default:
            return 0;
    }
}

bool keyCardGrandTest() {
    const std::int32_t kings = kingCount();
    // Three kings, a void and the queen pass with 19 points but fail with 18.
    return (kings == 4 || (kings == 3 && hasVoid())) && sharedGlobal().combinedPoints > 18 &&
           holdsAgreedSuitQueen();
}
