#include "engine/bidding/framework/strong_two_answers.h"

#include <cstdint>

#include "engine/bidding/framework/doubles.h"
#include "engine/bidding/framework/rule_outcomes.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/suit_finders.h"

namespace {

struct Terms {
    std::int32_t longest = 0;  // L: the strictly longest suit, 0 when shared
    std::int32_t length = 0;   // #L
    char longLetter = 't';     // Ls
    char twoSuiter = '0';      // E: the top suit of an equal two-suiter
    char theirStrain = ' ';    // TB.str
    char theirBidder = ' ';    // TB.by
};

// The stop of this rule set also moves the side's stage on.
void stopAndCount(RuleOutcome& answer) {
    answer.stop();
    incOurStage();
}

bool noFourCardMajor() {
    return cardOf(kSpadeLetter, 4) == kNoCard && cardOf(kHeartLetter, 4) == kNoCard;
}

// The positive answer: the long suit, a strong side suit or a two-suiter, else notrump.
void positiveAnswer(const Terms& t, RuleOutcome& answer) {
    AGlobal& g = sharedGlobal();
    if (t.length <= 4 && t.twoSuiter == '0') {
        answer.choose(kNotrumpLetter);
        return;
    }
    char strain = t.twoSuiter;
    if (t.longest >= 1) {
        strain = t.longLetter;
        const char side = sideSuitWithTwoHonours();
        if (cardOf(strain, 1) <= kTen && t.length == 5 && side != kNoStrain) strain = side;
    } else {
        const char other = unbidSuitFiveOrGoodFourExcept();
        if (cardOf(strain, 1) <= kTen && isSuitLetter(other) && cardOf(other, 2) >= kJack) {
            strain = other;
        }
    }
    // Minors and Benjamin's hearts are shown with a jump.
    if (isMinorLetter(strain)) {
        g.newBidLevel = '3';
        if (strain == kDiamondLetter) setJumpShift(kDiamondLetter);
    } else if (strain == kHeartLetter && ourConvention("myBenjF")) {
        g.newBidLevel = '3';
        setJumpShift(kHeartLetter);
    }
    answer.choose(strain);
}

// No bid by the opponents.
void answerUncontested(const Terms& t, RuleOutcome& answer) {
    AGlobal& g = sharedGlobal();
    // N.1 A long strong suit with shortness beside it.
    if (t.theirBidder == kUnset && g.callBidder == partnerLetter() && t.length >= 7 &&
        playingTricksLongSuit() + t.length >= 9 && cardOf(t.longLetter, 2) >= kQueen &&
        (hasSingleton() || hasVoid())) {
        answer.choose('1', t.longLetter);
        return;
    }
    // N.2 The negative relay.
    const bool overTwoClubs = g.callBidder == partnerLetter() && currentCallIs('2', kClubLetter);
    answer.choose('1', !ourConvention("myBenjF") || overTwoClubs ? kDiamondLetter : kHeartLetter);
}

// The opponents have bid, with no overcall mark left by the earlier rules.
void answerOvercall(const Terms& t, RuleOutcome& answer) {
    AGlobal& g = sharedGlobal();
    const std::int32_t theirIndex = theirLastBidStrainIndex();
    const bool stopper = checkTheirTransferOrBrozel(false);
    // P.1 A long suit when their suit is short.
    if (g.bidderPoints >= 8 && (t.length >= 5 || t.twoSuiter != '0') && theirIndex >= 1 &&
        cardOf(t.theirStrain, 2) == kNoCard) {
        answer.choose('1', t.longest == 0 ? t.twoSuiter : t.longLetter);
        return;
    }
    // P.2 A balanced 8-9 at the three level without a four-card major.
    if (g.callLevel == '3' && noFourCardMajor() && (g.bidderPoints == 8 || g.bidderPoints == 9) &&
        isBalanced() && (theirIndex <= 0 || t.length >= 6 || stopper)) {
        answer.choose('1', kNotrumpLetter);
        return;
    }
    // P.3 Notrump with their suit stopped, unless a major and a bare ace say otherwise.
    const bool majorBesideBareAce =
        t.length >= 5 && isMajorLetter(t.longLetter) && t.longLetter != t.theirStrain &&
        cardOf(t.theirStrain, 1) == kAce && cardOf(t.theirStrain, 3) == kNoCard;
    if (g.callLevel <= '2' && g.bidderPoints >= 8 && theirIndex >= 1 && stopper && isBalanced() &&
        !majorBesideBareAce) {
        answer.choose('1', kNotrumpLetter);
        return;
    }
    // P.4 A cue bid of their suit with values but no stopper.
    if (g.callLevel <= '2' && g.bidderPoints >= 8 && !stopper && isBalanced() &&
        cardOf(t.theirStrain, 2) == kNoCard) {
        answer.choose('3', theirLastBidStrain());
        return;
    }
    // P.5 A five-card suit with a positive.
    if (g.bidderHcp >= 8 && t.length >= 5 && t.longest != theirIndex) {
        answer.choose('1', t.longLetter);
        return;
    }
    // P.6 A good six-card suit when short in theirs.
    if (t.theirBidder != kUnset && g.bidderHcp >= 4 && g.callBidder != kRedoubledMark &&
        g.callLevel <= '2' && t.theirStrain != kNotrumpLetter &&
        cardOf(t.theirStrain, 3) == kNoCard && t.length >= 6 && cardOf(t.longLetter, 2) >= kTen) {
        answer.choose('1', t.longLetter);
        return;
    }
    // P.7 A weak hand with length in their suit doubles them.
    if (g.bidderHcp <= 4 && g.callBidder != kRedoubledMark && g.callLevel <= '2' &&
        t.theirStrain != kNotrumpLetter && cardOf(t.theirStrain, 2) != kNoCard) {
        answer.penaltyDouble();
        return;
    }
    // P.8 The top suit of a two-suiter.
    if (t.theirBidder != kUnset && g.bidderHcp >= 4 && t.twoSuiter != '0' &&
        t.twoSuiter != t.theirStrain &&
        (g.callLevel <= '2' || (g.callLevel == '3' && t.twoSuiter > g.callStrain))) {
        answer.choose('1', t.twoSuiter);
        return;
    }
    // P.9
    stopAndCount(answer);
}

// The opponents have bid after an overcall mark was left.
void answerAfterOvercallMark(const Terms& t, RuleOutcome& answer) {
    AGlobal& g = sharedGlobal();
    const bool stopper = checkTheirTransferOrBrozel(false);
    // O.1 Balanced with their suit stopped at the three level.
    if (g.callLevel == '3' && g.bidderHcp >= 8 && noFourCardMajor() && stopper && isBalanced()) {
        answer.choose('1', kNotrumpLetter);
        return;
    }
    // O.2 Length in their suit: double.
    if (g.bidderHcp >= 4 && cardOf(t.theirStrain, 2) != kNoCard) {
        answer.penaltyDouble();
        return;
    }
    // O.3 A balanced hand without a stopper cue-bids their suit.
    if (g.bidderHcp >= 3 && g.callLevel == '3' && !stopper && isBalanced()) {
        answer.choose('1', t.theirStrain);
        setOurSideFlagB();
        return;
    }
    // O.4 A five-card suit when short in theirs.
    if (g.bidderHcp >= 8 && t.length >= 5 && cardOf(t.longLetter, 2) >= kTen &&
        cardOf(t.theirStrain, 2) == kNoCard) {
        answer.choose('1', t.longLetter);
        return;
    }
    // O.5
    stopAndCount(answer);
}

}  // namespace

void strongTwoAnswerRules(Flag& decided, char& strain) {
    AGlobal& g = sharedGlobal();
    RuleOutcome answer(decided, strain);
    Terms t;
    t.longest = longestSuit();
    t.length = longestSuitLength();
    t.longLetter = longestSuitLetter(t.longest);
    t.twoSuiter = equalTwoSuiterTopSuit();
    t.theirStrain = theirLastBid(static_cast<std::int32_t>(kCallStrain));
    t.theirBidder = theirLastBid(static_cast<std::int32_t>(kCallLetter));
    const bool benjamin = ourConvention("myBenjF");
    const bool partnersCall = g.callBidder == partnerLetter();

    // G.1 The negative with a weak balanced hand.
    if (partnersCall && g.bidderHcp <= 7 && isBalanced() && !(g.curSuit == kDiamonds && benjamin)) {
        answer.choose('1', kDiamondLetter);
        return;
    }
    // G.2 A positive answer with eight or more.
    const bool leadDoubleStands =
        g.auctionFlagG != 0 &&
        (t.length < 5 || (t.longest >= 1 && g.partnerContractStrain != t.longest));
    const bool weakClubs = g.bidderHcp == 8 && t.length <= 6 && t.longest == kClubs;
    if ((partnersCall || leadDoubleStands) && g.bidderHcp >= 8 && !weakClubs) {
        positiveAnswer(t, answer);
        return;
    }
    // G.3 to G.5 By the opponents' interference.
    if (!isStrainChar(t.theirStrain)) {
        answerUncontested(t, answer);
    } else if (g.overcallMark == kUnset) {
        answerOvercall(t, answer);
    } else {
        answerAfterOvercallMark(t, answer);
    }
}
