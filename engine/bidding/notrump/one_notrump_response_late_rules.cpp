// The main rule block of the responses to partner's notrump, rules 39 to 79: the long suits at
// the Advanced level, the calls after partner has completed a transfer, the five-card majors,
// Stayman by a cue bid, the natural calls with a balanced hand, the block for weak hands (which
// always decides) and the strong hands that close the cascade.
#include <cstdint>

#include "engine/bidding/framework/auction_patterns.h"
#include "engine/bidding/framework/long_suits_over_notrump.h"
#include "engine/bidding/framework/michaels_calls.h"
#include "engine/bidding/notrump/notrump_decisions.h"
#include "engine/bidding/notrump/response_rule_values.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_position.h"
#include "engine/core/auction_records.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"

namespace {

bool completedTransfer() {
    return sharedGlobal().auctionFlagB != 0;
}
bool weakNotrump() {
    return ourConvention("myT12_14");
}
// The current call is the opponents': neither partner's nor ours, and not doubled. A contract
// that stands redoubled still counts (the redouble names no seat of ours), so the long suit
// (40) and the next suit up (70) are bid over their redoubled call as over their bid.
bool opponentsCall() {
    const AGlobal& g = sharedGlobal();
    return g.callBidder != partnerLetter() && g.callBidder != g.actingLetter &&
           g.callBidder != kDoubledMark;
}
bool noShortness() {
    return !hasVoid() && !hasSingleton();
}
// The values to go on after the completion: 16 combined with 12-14 (13 otherwise), or 13 (10)
// when our side has shown a major.
bool valuesAfterCompletion(const ResponseRuleValues& v) {
    const std::int32_t combined = sharedGlobal().combinedPoints;
    return combined >= (weakNotrump() ? 16 : 13) ||
           (isMajorLetter(v.ourHighest) && combined >= (weakNotrump() ? 13 : 10));
}

// Rules 39 to 42. Advanced: long suits.
bool advancedLongSuits(ResponseRuleValues& v) {
    const AGlobal& g = sharedGlobal();
    if (!g.levelAdvanced) return false;
    const std::int32_t combined = g.combinedPoints;
    // 39. Facing a notrump overcall, a seven-card major with the tricks: bid it.
    if (ourSeatMarkIsPartner() && v.length >= 7 && isMajorLetter(v.longStrain) &&
        g.callLevel <= '3' && combined >= (weakNotrump() ? 12 : 10) &&
        playingTricksLongSuit() + v.length > 8) {
        v.bid('1', v.longStrain);
        return true;
    }
    if (!completedTransfer()) return false;
    // 40. Facing a notrump overcall after the completion, over their bid: the long suit.
    if (ourSeatMarkIsPartner() && g.callLevel <= '2' && opponentsCall() && combined >= 7) {
        v.bid('1', v.longStrain);
        return true;
    }
    // 41. A good six-card minor not yet named, with the values: bid it.
    if (v.length >= 6 && isMinorLetter(v.longStrain) && workRank(v.longest, 1) >= kQueen &&
        workRank(v.longest, 2) >= kTen && ourHighestSuitBidIndex() != v.longest &&
        g.callLevel <= '2' && partnersCurrentCall() &&
        (combined >= 16 || (combined >= 13 && !weakNotrump()))) {
        v.bid('1', v.longStrain);
        return true;
    }
    // 42. Partner's 2S completion, a flat invitational hand: notrump.
    if (noShortness() && v.length <= 5 && partnersCurrentCall() && g.callLevel == '2' &&
        g.callStrain == kSpadeLetter && v.ourHighest == kSpadeLetter &&
        inRangeWindow(g.bidderHcp, 9, 6, 5, 2)) {
        v.bid('1', kNotrumpLetter);
        return true;
    }
    return false;
}

// Rules 43 to 46. After partner has completed a transfer, with the values to go on.
bool afterCompletionWithValues(ResponseRuleValues& v) {
    const AGlobal& g = sharedGlobal();
    if (!completedTransfer() || g.callStrain == kNotrumpLetter || g.callLevel > '2' ||
        !partnersCurrentCall() || !valuesAfterCompletion(v)) {
        return false;
    }
    // 43. Two suits of equal length: the suit the pattern names.
    if (v.longest == 0) {
        const char pattern = chooseSuitByPattern();
        if (pattern != kNoStrain && pattern != v.theirBidStrain) {
            setOurSideFlagB();
            v.bid('1', pattern);
            return true;
        }
    }
    if (!g.levelAdvanced) return false;
    // 44. A six-card suit over partner's major, or support for our major facing an overcall:
    //     our major, jumping to game facing an opening notrump. Only a major of ours noted as
    //     our highest suit can be bid.
    if (isMajorLetter(v.ourHighest) && ((v.length >= 6 && isMajorLetter(g.callStrain)) ||
                                        (ourSeatMarkIsPartner() && lengthOf(v.ourHighest) >= 3))) {
        if (ourSeatMark() == kUnset) {
            setOurJumpBid();
            v.bid('4', v.ourHighest);
        } else {
            v.keepLevel(v.ourHighest);
        }
        return true;
    }
    // 45. No six-card suit: notrump, 3NT with the high cards for it.
    if (v.length < 6) {
        if (g.bidderHcp >= 13 || (g.bidderHcp >= 10 && !weakNotrump())) {
            setJumpShift(kNotrumpLetter);
            v.bid('3', kNotrumpLetter);
        } else {
            v.keepLevel(kNotrumpLetter);
        }
        return true;
    }
    // 46. Otherwise the long suit.
    v.keepLevel(v.longStrain);
    return true;
}

// Rules 47 to 49. Facing a notrump overcall: five-card majors and major two-suiters.
bool fiveCardMajorsFacingOvercall(ResponseRuleValues& v) {
    const AGlobal& g = sharedGlobal();
    const char top = v.twoSuiterTop;
    const bool goodMajor =
        v.length >= 5 && isMajorLetter(v.longStrain) && workRank(v.longest, 1) >= kJack;
    const bool majorPair = isMajorLetter(top) && top != v.theirStrain && cardOf(top, 1) >= kJack;
    if (g.callLevel > '2' || v.longStrain == v.theirStrain || g.combinedPoints < 10 ||
        !(goodMajor || majorPair) || !ourSeatMarkIsPartner()) {
        return false;
    }
    // 47. Both majors: the higher.
    if (isMajorLetter(top)) {
        v.keepLevel(top);
        return true;
    }
    // 48. A weak hand or short suit, or a suit not long and strong: the suit at the level left.
    const std::int32_t suitLength = lengthOf(v.longStrain);
    if ((g.bidderHcp < 8 || suitLength < 5) &&
        (suitLength < 6 || cardOf(v.longStrain, 1) < kQueen)) {
        v.keepLevel(v.longStrain);
        return true;
    }
    // 49. Otherwise the suit at the three level: game after a completed transfer at two, a
    //     jump shift otherwise.
    chooseNtResponseSuit(v.strain);
    v.decided = 1;
    if (g.callLevel == '2' && completedTransfer()) {
        sharedGlobal().newBidLevel = '4';
        setOurJumpBid();
    } else {
        setJumpShift(v.strain);
    }
    return true;
}

// Rule 50. Stayman by a cue bid of their two-level overcall.
bool staymanByCueBid(ResponseRuleValues& v) {
    const AGlobal& g = sharedGlobal();
    if (g.callLevel != '2') return false;
    const bool spades =
        spadesHeld() >= 4 && v.theirStrain != kSpadeLetter && v.theirBidStrain != kSpadeLetter;
    const bool hearts =
        heartsHeld() >= 4 && v.theirStrain != kHeartLetter && v.theirBidStrain != kHeartLetter;
    const std::int32_t hcp = g.bidderHcp;
    const std::int32_t combined = g.combinedPoints;
    const bool sixCards = v.length >= 6;
    const bool values = hcp >= 13 || (sixCards && combined >= 17) ||
                        (ourSeatMarkIsPartner() && (hcp >= 9 || (sixCards && combined >= 13))) ||
                        (ourSeatMark() == kUnset && ourConvention("myT16_18") &&
                         (hcp >= 9 || (sixCards && combined >= 13))) ||
                        (ourConvention("myT15_17") && (hcp >= 10 || (sixCards && combined >= 14)));
    if (!(spades || hearts) || !values) return false;
    markSideUsedStayman();
    setOurSideGameForcing(1);
    v.keepLevel(g.callStrain);
    return true;
}

// Rules 51 to 55. Natural calls facing a notrump overcall with a balanced hand, and two
// sign-offs after the completion.
bool naturalBalancedCalls(ResponseRuleValues& v) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t points = g.bidderPoints;
    const bool gate = ourSeatMarkIsPartner() && !completedTransfer() &&
                      g.callBidder != kDoubledMark &&
                      ((points >= 7 && g.callLevel <= '2') || (points >= 10 && g.callLevel <= '3'));
    const std::int32_t spades = spadesHeld();
    const std::int32_t hearts = heartsHeld();
    // 51. A five-card major below their major: bid it.
    if (gate && v.longStrain != v.theirStrain && isBalanced() && v.theirBidStrain < kHeartLetter &&
        (spades >= 5 || hearts >= 5)) {
        v.keepLevel(v.theirStrain != kSpadeLetter && spades >= 5 ? kSpadeLetter : kHeartLetter);
        return true;
    }
    const bool notrumpShape = gate && isBalanced() &&
                              (v.theirBidStrain >= kHeartLetter || v.theirStrain == v.longStrain ||
                               (spades < 5 && hearts < 5)) &&
                              (!(partnersCurrentCall() && g.callLevel == '1') ||
                               (ourConvention("myMajOnly") && spades != 4 && hearts != 4));
    if (notrumpShape) {
        // 52. A five-card suit with the ten or better second, above their bid: bid it.
        if (g.callLevel <= '2' && v.length >= 5 && workRank(v.longest, 2) >= kTen &&
            !partnersCurrentCall() && g.callStrain < v.longStrain) {
            v.keepLevel(v.longStrain);
            return true;
        }
        // 53. Otherwise notrump, 3NT with ten points.
        if (g.callLevel == '1' || (g.callLevel == '2' && g.callStrain < kNotrumpLetter)) {
            setJumpShift(kNotrumpLetter);
        }
        if (points >= 10) {
            v.bid('3', kNotrumpLetter);
        } else {
            v.keepLevel(kNotrumpLetter);
        }
        return true;
    }
    // 54. Facing a notrump overcall, a six-card major with shortness in their suit: bid it.
    if (!completedTransfer() && g.combinedPoints >= 6 && ourSeatMarkIsPartner() && v.length >= 6 &&
        isMajorLetter(v.longStrain) &&
        (suitWithLength(1) == v.theirBidStrain || suitWithLength(0) == v.theirBidStrain)) {
        v.bid('1', v.longStrain);
        return true;
    }
    // 55. Partner's 2H completion, a spade suit headed by ace-king-queen: bid spades.
    const std::int32_t hcp = g.bidderHcp;
    if (completedTransfer() && g.callLevel == '2' && v.theirBidder == kUnset &&
        g.callStrain == kHeartLetter && spades >= 4 && cardOf(kSpadeLetter, 3) == kQueen &&
        cardOf(kSpadeLetter, 1) == kAce && cardOf(kSpadeLetter, 2) == kKing &&
        ((weakNotrump() && hcp >= 10 && g.callBidder != kDoubledMark) ||
         (ourConvention("myT15_17") && hcp >= 7) || (ourConvention("myT16_18") && hcp >= 6))) {
        v.bid('1', kSpadeLetter);
        return true;
    }
    return false;
}

// The weak-hand block applies: 10 high-card points or fewer with 12-14 (not over a double),
// 7 with 15-17, 6 with 16-18.
bool weakHand() {
    const AGlobal& g = sharedGlobal();
    const std::int32_t hcp = g.bidderHcp;
    return (weakNotrump() && hcp <= 10 && g.callBidder != kDoubledMark) ||
           (ourConvention("myT15_17") && hcp <= 7) || (ourConvention("myT16_18") && hcp <= 6);
}

// Rules 56 to 72. The weak hands; the block always decides. Only rule 62 looks at the decided
// flag, which only rule 56 can have set.
void weakHandBlock(ResponseRuleValues& v) {
    AGlobal& g = sharedGlobal();
    const std::int32_t combined = g.combinedPoints;
    const std::int32_t hcp = g.bidderHcp;
    const bool silent = v.theirBidder == kUnset;
    const bool majorsOnly = ourConvention("myMajOnly");
    const bool transfers = ourConvention("myJTBF");
    const std::int32_t theirIndex = theirLastBidStrainIndex();
    // 56. Majors only, the opponents silent: the long-minor actions. Clubs over their call do
    //     not end the block; the later rules choose the call.
    if (silent && !ourConvention("myACOLF") && majorsOnly &&
        longMinorOverPartnersNotrump(v.decided, v.strain) &&
        !(v.strain == kClubLetter && !partnersCurrentCall())) {
        return;
    }
    // 57. A seven-card minor with a void and game values: five of it.
    if (!majorsOnly && combined >= 13 && isMinorLetter(v.longStrain) && v.length >= 7 &&
        hasVoid()) {
        if (g.callLevel == '3') setOurJumpBid();
        return v.bid('5', v.longStrain);
    }
    // 58. Facing a notrump overcall, a minor not theirs, no shortness: 3NT.
    if (hcp >= 10 && partnersCurrentCall() && isMinorLetter(v.longStrain) &&
        theirIndex != v.longest && ourSeatMarkIsPartner() && noShortness()) {
        return v.bid('3', kNotrumpLetter);
    }
    // 59. A passed hand facing a notrump overcall, their second suit bid: our five-card major.
    if (v.length >= 5 &&
        (g.callLevel == '1' || (g.callLevel == '2' && g.callStrain < v.longStrain)) &&
        combined >= 9 && !partnersCurrentCall() && isMajorLetter(v.longStrain) &&
        theirIndex != v.longest && ourSeatMarkIsPartner() && lengthOf(v.theirBidStrain) < 3 &&
        v.theirBidStrain < kHeartLetter && playingTricksLongSuit() + v.length >= 8 &&
        v.theirStrain != v.longStrain && v.theirStrain != kUnset &&
        v.theirStrain != v.theirBidStrain && isPassedHand() && rhoIsPassedHand()) {
        return v.bid('1', v.longStrain);
    }
    // 60. Transfers, a six-card major with values: the transfer.
    if (transfers && reaches(combined, 13, 10, 9) && (spadesHeld() >= 6 || heartsHeld() >= 6) &&
        !completedTransfer() && rhoPassedSinceMyBid() && !(isPassedHand() && theirStage() > 2) &&
        g.callLevel <= '2') {
        g.auctionFlagC = 1;
        raiseAlert(g.alertTransfB, kAlertTransferBid);
        return v.bid('1', heartsHeld() >= 6 ? kDiamondLetter : kHeartLetter);
    }
    // 61. After the completion at two, a major headed by ace-king with values: game.
    if (v.length >= 5 && isMajorLetter(v.longStrain) && workRank(v.longest, 1) == kAce &&
        workRank(v.longest, 2) == kKing && completedTransfer() && g.callLevel == '2' &&
        reaches(combined, 13, 10, 9)) {
        setOurJumpBid();
        return v.bid('4', v.longStrain);
    }
    // 62. After the completion at two, an unbalanced hand with a lower second suit: show it,
    //     forcing. (With no suit noted the letter is notrump's, which no suit ranks above.)
    if (!v.decided && v.length >= 5 && completedTransfer() && g.callLevel == '2' && silent &&
        reaches(combined, 13, 10, 9) && hasSecondFourCardSuit() &&
        v.longStrain > strainChar(g.chosenSuit) && !isBalanced()) {
        setOurSideFlagB();
        setOurSideGameForcing(1);
        return v.bid('1', strainChar(g.chosenSuit));
    }
    // 63. Partner's three-level minor after the completion, our own minor: notrump.
    if (g.bidderPoints >= 10 && partnersCurrentCall() && g.callLevel == '3' &&
        g.callStrain < kHeartLetter && completedTransfer() && isMinorLetter(v.longStrain) &&
        theirIndex != v.longest && noShortness() && (!weakNotrump() || hcp >= 12)) {
        return v.bid('1', kNotrumpLetter);
    }
    // 64. Partner's two-level completion and both majors headed by the queen: the other major.
    if (silent && g.callLevel == '2' && completedTransfer() && spadesHeld() >= 4 &&
        heartsHeld() >= 4 && cardOf(kSpadeLetter, 1) >= kQueen &&
        cardOf(kHeartLetter, 1) >= kQueen && partnersCurrentCall()) {
        if (g.callStrain == kHeartLetter) {
            setJumpShift(kSpadeLetter);
            return v.bid('3', kSpadeLetter);
        }
        return v.bid('1', kHeartLetter);
    }
    // 65. The weak notrump completed, no six-card suit, a minimum: pass.
    if (silent && completedTransfer() && v.length < 6 && weakNotrump() && partnersCurrentCall() &&
        hcp < 10) {
        return v.passHere();
    }
    // 66. Partner's completion in a major or notrump, a fair five-card suit: raise partner.
    if (silent && completedTransfer() &&
        (isMajorLetter(g.callStrain) || g.callStrain == kNotrumpLetter) && v.length >= 5 &&
        workRank(v.longest, 1) >= kJack && reaches(combined, 12, 9, 8) && partnersCurrentCall()) {
        raiseOurHighestSuitBid(g.callStrain);
        return v.bid('1', g.callStrain);
    }
    // 67. ACOL without transfers, a diamond suit headed by the jack: diamonds.
    if (silent && v.longest == kDiamonds && cardOf(kDiamondLetter, 1) >= kJack && hcp <= 10 &&
        partnersCurrentCall() && !transfers && ourConvention("myACOLF")) {
        return v.bid('1', kDiamondLetter);
    }
    // 68. A passed hand, their Brozel double of the one level, the completion with values:
    //     raise partner.
    if (isPassedHand() && v.theirBidder == kDoubledMark && v.theirLevel == '1' &&
        completedTransfer() && reaches(combined, 13, 10, 9) && partnersCurrentCall() &&
        theirConvention("myBrozelF")) {
        raiseOurHighestSuitBid(g.callStrain);
        return v.bid('1', g.callStrain);
    }
    // 69. After the completion, a six-card minor with a singleton and a doubleton: bid it.
    if (silent && !majorsOnly && completedTransfer() && combined >= 12 &&
        isMinorLetter(v.longStrain) && v.length >= 6 && hasSingleton() && hasDoubleton()) {
        return v.keepLevel(v.longStrain);
    }
    // 70. After the completion, their bid with both opponents passed hands: the next suit up.
    const char nextUp = nextHigherSuitLetter();
    if (completedTransfer() && opponentsCall() &&
        (g.callLevel <= '2' || (g.callLevel == '3' && nextUp > g.callStrain)) &&
        theirSideBidFlag() && lhoIsPassedHand() && rhoIsPassedHand()) {
        raiseOurHighestSuitBid(nextUp);
        return v.keepLevel(nextUp);
    }
    // 71. Their 2NT over partner's notrump: 3C as Stayman.
    if (!silent && v.theirBidder != kDoubledMark && v.theirLevel == '2' &&
        v.theirBidStrain == kNotrumpLetter && reaches(combined, 11, 8, 7) && g.callLevel <= '2' &&
        !completedTransfer() && theirSeatMark() != kUnset) {
        markSideUsedStayman();
        return v.bid('3', kClubLetter);
    }
    // 72. Otherwise pass.
    v.passHere();
}

// Rules 73 to 79. The strong hands and the last rules.
void strongHands(ResponseRuleValues& v) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t points = g.bidderPoints;
    const std::int32_t hcp = g.bidderHcp;
    if (reaches(points, 14, 11, 10)) {
        const char top = equalTwoSuiterTopSuit();
        // 73. An equal two-suiter: its top suit, at the three level with twelve points.
        if (top != '0') return v.bid(points >= 12 ? '3' : '2', top);
        // 74. A longest suit: the suit to show at the three level, a jump shift.
        if (longestSuit() != 0) {
            chooseNtResponseSuit(v.strain);
            v.decided = 1;
            setJumpShift(v.strain);
            return;
        }
    }
    // 75. Over their one-level major, four cards in the other major: Stayman.
    const bool staymanValues = ourSeatMarkIsPartner() ? hcp >= 7 : reaches(hcp, 11, 8, 7);
    if (g.callLevel == '1' && !completedTransfer() && staymanValues &&
        ((v.theirStrain == kHeartLetter && spadesHeld() >= 4) ||
         (v.theirStrain == kSpadeLetter && heartsHeld() >= 4))) {
        markSideUsedStayman();
        return v.bid('2', kClubLetter);
    }
    // 76. Facing a notrump overcall, their saved call made, a five-card suit of our own: bid it.
    if (g.callLevel <= '2' && ourSeatMarkIsPartner() && theirSavedCallA(kCallLetter) != kUnset &&
        v.length >= 5 && hcp >= 7 && v.longStrain != v.theirStrain &&
        v.longStrain != v.theirBidStrain) {
        return v.keepLevel(v.longStrain);
    }
    // 77. Without transfers, the opponents silent, a weak five-card suit other than clubs (or
    //     an equal two-suiter): bid it.
    if (g.callLevel == '1' &&
        (v.twoSuiterTop > kClubLetter || (v.longest != kClubs && v.length >= 5)) &&
        v.theirBidder == kUnset && !ourConvention("myJTBF") && ourRangeOnlyAtMost(hcp, 11, 8, 7)) {
        return v.keepLevel(v.length < 5 ? v.twoSuiterTop : v.longStrain);
    }
    // 78. Partner's completion in a major, both majors of equal length: the other major.
    if (g.callLevel == '2' && completedTransfer() && partnersCurrentCall() &&
        isMajorLetter(g.callStrain) && isMajorLetter(v.twoSuiterTop) &&
        spadesHeld() == heartsHeld()) {
        const char other = otherMajorOf(g.callStrain);
        if (reaches(g.combinedPoints, 10, 7, 6)) {
            setJumpShift(other);
            return v.bid('3', other);
        }
        return v.keepLevel(other);
    }
    // 79. Facing a notrump overcall unanswered, balanced game values with an ace: 3NT.
    if (partnersCurrentCall() && !completedTransfer() && ourSeatMarkIsPartner() && isBalanced() &&
        reaches(hcp, 13, 10, 9) && aceCount() >= 1) {
        setOurJumpBid();
        v.bid('3', kNotrumpLetter);
    }
}

}  // namespace

void responseRulesSecondHalf(ResponseRuleValues& v) {
    if (advancedLongSuits(v)) return;             // 39 to 42
    if (afterCompletionWithValues(v)) return;     // 43 to 46
    if (fiveCardMajorsFacingOvercall(v)) return;  // 47 to 49
    if (staymanByCueBid(v)) return;               // 50
    if (naturalBalancedCalls(v)) return;          // 51 to 55
    if (weakHand()) return weakHandBlock(v);      // 56 to 72
    strongHands(v);                               // 73 to 79
}
