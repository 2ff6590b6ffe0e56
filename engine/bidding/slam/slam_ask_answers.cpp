// The answers of ask state '1'. Strain letters compare in bridge order (c < d < h < s < t);
// the no-strain marks ' ' and 'b' rank below every suit.
#include "engine/bidding/slam/slam_ask_answers.h"

#include <cstdint>

#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/slam/key_card_continuations.h"
#include "engine/bidding/slam/key_card_steps.h"
#include "engine/bidding/slam/minor_key_card_answers.h"
#include "engine/bidding/slam/slam_ask_state.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/valuation.h"

namespace {

// What the reply reads at its start.
struct ReplyView {
    char agreed = kNoStrain;  // H: our side's highest suit named
    char lastLevel = kUnset;  // our side's last call (partner's ask)
    char lastStrain = kUnset;
    char savedALevel = kUnset;  // A1, A2
    char savedAStrain = kUnset;
    CallChars lastBid{};  // B
};

ReplyView readReplyView() {
    ReplyView v;
    v.agreed = ourHighestSuitBid();
    v.lastLevel = ourLastCall(kCallLevel);
    v.lastStrain = ourLastCall(kCallStrain);
    v.savedALevel = ourSavedCallA(kCallLevel);
    v.savedAStrain = ourSavedCallA(kCallStrain);
    v.lastBid = ourLastBidCopy();
    return v;
}

void passTurn() {
    recordPass();
    countPassForLho();
}

// A bid at `level` ('1' the cheapest legal level); the conversation moves to its answered step.
void replyBid(char level, char strain) {
    sharedGlobal().newBidLevel = level;
    makeCall(strain);
    setSlamAskStep2();
}

// The reply signs off: the conversation is over, the contract stands and the seat passes.
void replySignOff() {
    AGlobal& g = sharedGlobal();
    g.slamSequenceDone = 1;
    g.keepContractMark = 1;
    setSlamAskStep2();
    passTurn();
}

// Partner has made a six-level grand-slam try: seven of our suit with the queen or king second
// in it, else the cheapest bid in it. Without a suit of ours the try cannot be accepted in it,
// and the caller passes.
bool answerGrandSlamTry(Flag& decided) {
    AGlobal& g = sharedGlobal();
    const char agreed = ourHighestSuitBid();
    if (g.callLevel != '6' || g.alertAskerLetters[2] != partnerLetter() || !isSuitLetter(agreed)) {
        return false;
    }
    g.newBidLevel = cardOf(agreed, 2) > kJack ? '7' : '1';
    makeCall(agreed);
    g.slamSequenceDone = 1;
    setSlamAskStep2();
    g.alertAskerLetters[2] = kUnset;
    decided = 1;
    return true;
}

// The king reply over partner's five notrump: the kings counted by steps, or seven of our suit
// with three or four kings after our splinter when the hand is good and holds the trump queen.
void kingCountReply(const ReplyView& v, bool suitAgreed) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t losers = losingTrickCount();
    const std::int32_t kings = countAndStoreAcesOrKings(kKing);
    const bool splinter = ourConvention("mySplinterF") && g.auctionLetters[3] == g.actingLetter &&
                          v.lastBid[kCallLetter] == partnerLetter() && suitAgreed &&
                          17 - losers / 2 >= 13 && holdsAgreedSuitQueen();
    // Kings 0 to 4: six clubs, six diamonds, six hearts, six spades, six clubs.
    constexpr char kStep[] = {kClubLetter, kDiamondLetter, kHeartLetter, kSpadeLetter, kClubLetter};
    if ((kings == 3 || kings == 4) && splinter) return replyBid('7', v.agreed);
    replyBid('6', kStep[kings >= 0 && kings <= 4 ? kings : 0]);
}

// Partner's ask in the conversation step calls for the reply.
bool replyFromStepWanted(char level, char strain) {
    if (!ourConvention("myBlackWoodF")) return false;
    const char agreed = ourHighestSuitBid();
    const bool keyCards = ourConvention("myRKCF");
    const bool fiveNotrump = level == '5' && strain == kNotrumpLetter;
    const bool fiveLevelKeyCards = level == '5' && keyCards;
    const bool invertedMinorFourLevel =
        keyCards && isMinorLetter(agreed) && ourSideMadeJumpBid() != 0 &&
        ourConvention("myZelInvMinorR") && theirLastBid(kCallLevel) == kUnset &&
        ourSavedCallA(kCallLevel) == '2' && ourSavedCallD(kCallLevel) == '4' &&
        ourSavedCallD(kCallStrain) == agreed;
    return fiveNotrump || fiveLevelKeyCards || invertedMinorFourLevel;
}

}  // namespace

bool replyToSlamAsk() {
    const AGlobal& g = sharedGlobal();
    const ReplyView v = readReplyView();
    const char agreed = v.agreed;
    const char replyTo = v.lastStrain;  // S2
    const bool invertedKeyCards =
        ourConvention("myRKCF") && agreed < 'e' && keyCardInvertedMinorAuction();

    // Rule 1. Key cards in an inverted-minor auction: over partner's bid of our minor, bid it
    // with shortness and 19 points together, else sign off; over any other call the step
    // that shows a side king.
    if (invertedKeyCards) {
        if (replyTo != agreed) {
            char strain = kNoStrain;
            kingShowingStrain(strain);
            replyBid('1', strain);
            return true;
        }
        if ((hasVoid() || hasSingleton()) && g.combinedPoints >= 19) {
            replyBid('1', agreed);
            return true;
        }
        replySignOff();
        return true;
    }
    // Rule 2. Clubs agreed and partner's five-level call above all our strains: notrump.
    if (agreed == kClubLetter && v.lastLevel == '5' && lastCallOutranksOurStrains()) {
        sharedGlobal().slamSequenceDone = 1;
        replyBid('1', kNotrumpLetter);
        return true;
    }
    const bool suitAgreed = isSuitLetter(agreed);  // G
    const std::int32_t partnerSeatNumber = seatNumber(partnerLetter());
    // Rule 3. Partner's five-level new suit above ours: our suit with a void or a useful
    // singleton; six of it with two voids or singletons, 19 points together and no ace there
    // after partner's own 4NT.
    if (suitAgreed && g.callLevel == '5' && replyTo != kNotrumpLetter && replyTo > agreed) {
        if (hasVoid() || (hasSingleton() && !singletonHonourNotAce())) {
            replyBid('1', agreed);
            return true;
        }
        if (g.slamAskState.replySeat != partnerSeatNumber &&
            g.auctionLetterPair[2] == partnerLetter() && g.combinedPoints >= 19 &&
            cardOf(replyTo, 1) < kAce && (hasTwoVoids() || hasTwoOrMoreSingletons())) {
            replyBid('6', agreed);
            return true;
        }
    }
    // Rule 4. Clubs agreed and partner's five-level diamonds or higher: notrump.
    if (agreed == kClubLetter && replyTo != kNotrumpLetter && g.callLevel == '5' &&
        replyTo >= kDiamondLetter && replyTo <= kSpadeLetter &&
        g.slamAskState.replySeat != partnerSeatNumber) {
        replyBid('1', kNotrumpLetter);
        return true;
    }
    // Rule 5. Key cards, unless our saved call A was 4NT: with 24 points and all four aces
    // over partner's five of our suit after partner's 4NT, bid our suit and end the slam
    // search; otherwise the key-card follow-up answers.
    if (ourConvention("myRKCF") && suitAgreed &&
        !(v.savedALevel == '4' && v.savedAStrain == kNotrumpLetter)) {
        if (g.bidderHcp >= 24 && replyTo == agreed && g.callLevel == '5' && aceCount() == 4 &&
            g.auctionLetterPair[2] == partnerLetter() && !g.callAlertFlags[kAlertDoubleNegative]) {
            sharedGlobal().slamSequenceDone = 1;
            replyBid('1', agreed);
            return true;
        }
        // Otherwise the key-card continuation: a pass that it has marked as the sign-off, or
        // its strain at the level it chose. It moves the conversation to the king step after
        // a queen step, and to the answered step otherwise.
        Flag passDecided = 0;
        char strain = kNoStrain;
        sharedGlobal().newBidLevel = '1';
        continueAfterKeyCardAnswer(passDecided, strain);
        if (passDecided) {
            passTurn();
            return true;
        }
        if (strain == kNoStrain) return false;
        makeCall(strain);
        if (ourSlamAskState() != '4') setSlamAskStep2();
        return true;
    }
    // Rule 6. Partner signed off in our suit: stand.
    if (suitAgreed && replyTo == agreed) {
        replySignOff();
        return true;
    }
    // Rule 7. The king reply to five notrump.
    kingCountReply(v, suitAgreed);
    return true;
}

bool lastCallOutranksOurStrains() {
    const char ours = ourLastCall(kCallStrain);
    if (!isSuitLetter(ours)) return false;
    // A saved notrump bid below the five level names no strain here.
    const auto savedStrain = [](char level, char strain, char letter) {
        const bool lowNotrump = strain == kNotrumpLetter && letter != kUnset && level < '5';
        return lowNotrump ? kNoStrain : strain;
    };
    const CallChars lastBid = ourLastBidCopy();
    const char others[] = {
        lastBid[kCallStrain],
        savedStrain(ourSavedCallA(kCallLevel), ourSavedCallA(kCallStrain),
                    ourSavedCallA(kCallLetter)),
        savedStrain(ourSavedCallD(kCallLevel), ourSavedCallD(kCallStrain),
                    ourSavedCallD(kCallLetter)),
        savedStrain(ourSavedCallE(kCallLevel), ourSavedCallE(kCallStrain),
                    ourSavedCallE(kCallLetter)),
    };
    for (const char other : others) {
        const char rank = namesStrain(other) ? other : kNoStrain;
        if (ours <= rank) return false;
    }
    return true;
}

void answerPendingSlamAsk(Flag& decided) {
    AGlobal& g = sharedGlobal();
    decided = 0;
    // 1. Partner's six-level grand-slam try.
    if (answerGrandSlamTry(decided)) return;
    // 2. Below the six level: the reply to partner's ask, or the king answer to Gerber's king
    // ask.
    if (g.callLevel <= '5') {
        if (ourConvention("myBlackWoodF")) {
            decided = replyToSlamAsk() ? 1 : 0;
            return;
        }
        answerKingAsk();
        decided = 1;
        return;
    }
    // 3. At the six or seven level the conversation ends with a pass.
    g.slamSequenceDone = 1;
    passTurn();
    decided = 1;
    clearSlamAskState();
}

void answerPendingSlamAskInStep(char level, char strain, Flag& decided, char& stepStrain) {
    AGlobal& g = sharedGlobal();
    // D.1. Partner's six-level grand-slam try.
    if (answerGrandSlamTry(decided)) return;
    // D.2. Partner's five notrump, a five-level key-card ask, or the four-level key-card ask of
    // an uncontested inverted-minor auction: the reply.
    if (replyFromStepWanted(level, strain)) {
        decided = replyToSlamAsk() ? 1 : 0;
        return;
    }
    // D.3. Partner's five-club king ask: the king answer.
    if (strain == kClubLetter && level == '5') {
        decided = 1;
        answerKingAsk();
        return;
    }
    // D.4. Clubs agreed and partner's five-level call above all our strains: notrump.
    if (ourHighestSuitBid() == kClubLetter && level == '5' && lastCallOutranksOurStrains()) {
        stepStrain = kNotrumpLetter;
        g.newBidLevel = '1';
        makeCall(kNotrumpLetter);
        setSlamAskStep2();
        g.slamSequenceDone = 1;
        decided = 1;
        return;
    }
    // D.5. Otherwise pass.
    passTurn();
    decided = 1;
}
