#include "engine/bidding/notrump/later_call_services.h"

#include "engine/bidding/fifth_call/minor_suit_rebid_choice.h"

#include <cstdint>

#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"
#include "engine/core/work_hand_cards.h"

namespace {

// One reply of the key-card answers to the minor ask: the user's strain, the count it shows,
// and whether it is the fourth step.
struct MinorAskReply {
    char strain;
    std::int32_t count;
    bool fourthStep;
};

constexpr MinorAskReply kDiamondReplies[] = {
    {kHeartLetter, 0, false},
    {kSpadeLetter, 1, false},
    {kNotrumpLetter, 2, false},
    {kClubLetter, 2, true},
};
constexpr MinorAskReply kClubReplies[] = {
    {kDiamondLetter, 0, false},
    {kHeartLetter, 1, false},
    {kSpadeLetter, 2, false},
    {kNotrumpLetter, 2, true},
};

template <std::size_t N>
void recordReply(const MinorAskReply (&replies)[N], char userStrain) {
    AGlobal& g = sharedGlobal();
    for (const MinorAskReply& reply : replies) {
        if (reply.strain != userStrain) continue;
        g.slamAskState.keyCardAnswer = reply.count;
        if (reply.fourthStep) g.slamAskFlag = 1;
        return;
    }
}

// The steps over each contract strain: the user's call that is step 0 and step 1 (a level of
// '0' takes the strain at any level).
struct ReplySteps {
    char contractStrain;
    char level0, strain0;
    char level1, strain1;
};

constexpr ReplySteps kReplySteps[] = {
    {kDiamondLetter, '0', kHeartLetter, '0', kSpadeLetter},
    {kHeartLetter, '0', kSpadeLetter, '0', kNotrumpLetter},
    {kSpadeLetter, '0', kNotrumpLetter, '6', kClubLetter},
    {kNotrumpLetter, '6', kClubLetter, '6', kDiamondLetter},
};

bool userCallIs(char level, char strain) {
    const AGlobal& g = sharedGlobal();
    return g.userCallStrain == strain && (level == '0' || g.userCallLevel == level);
}

}  // namespace

void recordUserMinorAskReply() {
    const AGlobal& g = sharedGlobal();
    const char agreed = ourHighestSuitBid();
    if (agreed == kDiamondLetter) recordReply(kDiamondReplies, g.userCallStrain);
    if (agreed == kClubLetter) recordReply(kClubReplies, g.userCallStrain);
    resetOurSlamAskState();
}

int userReplyStep() {
    const char contractStrain = sharedGlobal().contractCall[kCallStrain];
    for (const ReplySteps& steps : kReplySteps) {
        if (steps.contractStrain != contractStrain) continue;
        if (userCallIs(steps.level0, steps.strain0)) return 0;
        if (userCallIs(steps.level1, steps.strain1)) return 1;
        return 2;
    }
    return 2;
}

// 6. The rebids of a long suit: a seven-card suit bid again, our six-card major over partner's
// 3NT, or the minor-suit rebid rules.
void longSuitRebidRules(Flag& decided) {
    AGlobal& g = sharedGlobal();
    const std::int32_t longest = longestSuit();
    const std::int32_t length = longestSuitLength();
    bidderHonourTricks(g.bidderExtraPoints);
    const std::int32_t tricks = playingTricksLongSuit();
    const char letter = strainChar(longest);

    // 6.1 Seven cards headed by A-K-Q, or by the king second above the current strain.
    const bool solidTop = workRank(longest, 3) == kQueen;
    const bool kingAbove = workRank(longest, 2) == kKing && letter > g.callStrain;
    if (length >= 7 && (solidTop || kingAbove) && length + tricks >= 10 &&
        g.bidderExtraPoints <= 2) {
        g.newBidLevel = length >= 8 && isMinorLetter(letter) && length + tricks >= 11 ? '5' : '1';
        makeCall(letter);
        decided = 1;
        return;
    }
    // 6.2 Partner's 3NT over our six-card major, with a long minor and two voids: our major.
    const std::int32_t ourSuit = ourLastBidStrainIndex();
    if (g.callBidder == partnerLetter() && currentCallIs('3', kNotrumpLetter) &&
        (ourSuit == kSpades || ourSuit == kHearts) && ourSuit != longest && isMinorLetter(letter) &&
        workLength(ourSuit) == 6 && workRank(ourSuit, 2) >= kQueen && chooseUnbidSuit() == letter &&
        g.bidderExtraPoints == 2 && hasVoid() && hasTwoVoids()) {
        g.newBidLevel = '1';
        makeCall(strainChar(ourSuit));
        decided = 1;
        return;
    }
    // 6.3 Otherwise the minor-suit rebid rules choose on our saved call E; a strain they decide
    // is bid at the level they leave (one read from an empty record of ours names no bid).
    Flag chosen = 0;
    char strain = kNoStrain;
    minorSuitRebidRules(true, chosen, strain);
    if (chosen && namesStrain(strain)) {
        makeCall(strain);
        decided = 1;
    }
}

bool ourThreeSuitsDiffer() {
    const char a = ourSavedCallA(kCallStrain);
    const char e = ourSavedCallE(kCallStrain);
    const char first = ourFirstBid(kCallStrain);
    return a != kNotrumpLetter && e != kNotrumpLetter && first != kNotrumpLetter && a != e &&
           a != first && e != first;
}
