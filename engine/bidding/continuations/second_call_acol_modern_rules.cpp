// The branch of secondCallAcolRules with the modern take-out responses before our second call:
// the answers and raises, split by strength.

#include <cstdint>

#include "engine/bidding/continuations/second_call_acol_context.h"
#include "engine/bidding/framework/four_card_suit_choice.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"
#include "engine/core/types.h"
#include "engine/core/valuation.h"
#include "engine/core/work_hand_cards.h"

namespace {

std::int32_t points() {
    return sharedGlobal().bidderPoints;
}
// The card in place `slot` of our last call's suit (curSuit); 0 none.
Rank lastCallCard(std::int32_t slot) {
    return workRank(sharedGlobal().curSuit, slot);
}
bool acol() {
    return ourConvention("myACOLF");
}
// Bid X: the strain chosen and decided, then the finish makes the call. After partner's double
// his "suit" names nothing: a raise of it has no bid to make, and the seat passes rather than
// leave its turn without a call.
void bid(SecondCallContext& c, char strain) {
    if (!isSuitLetter(strain) && strain != kNotrumpLetter) {
        passAndMarkSeat(c);
        return;
    }
    c.strain = strain;
    c.decided = 1;
    secondCallFinish(c);
}
void bidNoted(SecondCallContext& c, char strain) {
    raiseOurHighestSuitBid(strain);
    bid(c, strain);
}

// MW1. The pre-emptive raise of partner's suit with 6 points: four cards, or three headed by
// the jack, or (without ACOL) three in his major; four of it with six losers or fewer, three
// with seven or eight.
bool preemptiveRaise(SecondCallContext& c) {
    const std::int32_t n = c.lastCallLength;
    if (points() < 6 ||
        !(n >= 4 || (n == 3 && lastCallCard(1) >= kJack) ||
          (n == 3 && c.partnerStrain >= kHeartLetter && !acol()))) {
        return false;
    }
    AGlobal& g = sharedGlobal();
    if (c.losers < 15) {
        g.newBidLevel = '4';
    } else if (c.losers <= 16) {
        g.newBidLevel = '3';
    } else {
        return false;
    }
    bidNoted(c, c.partnerStrain);
    return true;
}

// MW2. A decided call is made; otherwise with 10 combined and five cards in partner's suit
// (four in a major or diamonds, four clubs only with ACOL): the jump raise to three.
bool jumpRaiseToThree(SecondCallContext& c) {
    AGlobal& g = sharedGlobal();
    if (c.decided) {
        secondCallFinish(c);
        return true;
    }
    const std::int32_t n = c.lastCallLength;
    if (g.keepContractMark || g.combinedPoints < 10 ||
        !(n >= 5 || (n == 4 && c.partnerStrain > kClubLetter) ||
          (n == 4 && c.partnerStrain <= kClubLetter && acol()))) {
        return false;
    }
    g.newBidLevel = '3';
    setOurJumpBid();
    bidNoted(c, c.partnerStrain);
    return true;
}

// MW3. No five-card suit and no equal two-suiter, 6 points below the three level (or 10), and
// no double of ours or little in partner's suit: a new suit or notrump. A weak choice stands
// only when it is the other major than theirs over their minor after our double; else a good
// four-card suit above our side's bid, or the choice is dropped.
bool newSuitOrNotrump(SecondCallContext& c) {
    AGlobal& g = sharedGlobal();
    const std::int32_t n = c.lastCallLength;
    if (g.keepContractMark || c.longLength >= 5 || equalTwoSuiterTopSuit() != '0' ||
        !(points() >= 10 || (points() >= 6 && g.callLevel < '3')) ||
        !(g.auctionCharB == kUnset || (n < 4 && (n < 3 || isMinorLetter(c.partnerStrain))))) {
        return false;
    }
    contestedNewSuitOrNotrump(c.decided, c.strain);
    if (!c.decided) return false;
    const bool forcingNotrump = ourConvention("myForcing1NTF");
    if (((!forcingNotrump && points() >= 10) || g.bidderHcp >= 13) &&
        c.strain < c.lastBidStrain && g.callLevel == '1') {
        setOurTwoOverOne();
        secondCallFinish(c);
        return true;
    }
    if ((!forcingNotrump && points() >= 10) || (forcingNotrump && g.bidderHcp >= 12)) {
        secondCallFinish(c);
        return true;
    }
    if (otherMajorThanTheirStrain() == c.partnerStrain && isMajorLetter(c.partnerStrain) &&
        g.auctionCharB != kUnset && theirSideBidFlag() &&
        isMinorLetter(theirLastBid(kCallStrain))) {
        secondCallFinish(c);
        return true;
    }
    const char fourCardSuit = nextFourCardSuitAboveOurBid();
    const bool spadesOverHisHearts = g.auctionCharB != kUnset && fourCardSuit == kSpadeLetter &&
                                     c.partnerStrain == kHeartLetter;
    if (points() >= 6 && fourCardSuit != kNoStrain && !spadesOverHisHearts) {
        g.newBidLevel = '1';
        bid(c, fourCardSuit);
        return true;
    }
    clearOurTwoOverOne();
    c.decided = 0;
    return false;
}

// The opponents' last bid is in a minor, or they have bid no suit.
bool theirLastBidMinorOrNone() {
    const std::int32_t theirs = theirLastBidStrainIndex();
    return theirs < 0 || theirs >= kClubs;
}
// One-level spades with our side's strong-bid mark.
void oneSpadeMarked(SecondCallContext& c) {
    sharedGlobal().newBidLevel = '1';
    setOurSideFlagB();
    bid(c, kSpadeLetter);
}

// MW4. Four spades at the one level (with 10 points over partner's minor and four cards in it,
// or over his hearts with 6 to 9 points and fewer than 9.5 losers). After passed hands on both
// sides of a fit in his hearts the rule waits for under 6 or over 11 combined. Without a double
// of ours: hearts with three of them over their minor or no suit, else 1S; after our double:
// a pass with spades to the queen second, his major with three cards, a pass over their minor
// with his hearts, else 1S.
bool oneSpadeOrHisSuit(SecondCallContext& c) {
    AGlobal& g = sharedGlobal();
    const std::int32_t n = c.lastCallLength;
    const std::int32_t spades = g.workSuitLengths[kSpades];
    const std::int32_t hearts = g.workSuitLengths[kHearts];
    if (g.callLevel != '1' ||
        !((points() >= 10 && isMinorLetter(c.partnerStrain) && n >= 4 && spades >= 4) ||
          (c.partnerStrain == kHeartLetter && points() >= 6 && points() <= 9 && c.losers < 19 &&
           spades >= 4))) {
        return false;
    }
    if (n >= 3 && c.partnerStrain == kHeartLetter && isPassedHand() && lhoIsPassedHand() &&
        (n >= 4 || !acol()) && g.combinedPoints >= 6 && g.combinedPoints <= 11) {
        return false;
    }
    if (g.auctionCharB == kUnset) {
        if (c.partnerStrain == kHeartLetter && hearts >= 3 && theirLastBidMinorOrNone()) {
            g.newBidLevel = '1';
            bidNoted(c, kHeartLetter);
            return true;
        }
        oneSpadeMarked(c);
        return true;
    }
    if (spades >= 4 && workRank(kSpades, 2) > kJack) {
        passAndMarkSeat(c);
        return true;
    }
    if (n >= 3 && isMajorLetter(c.partnerStrain)) {
        g.newBidLevel = '1';
        bidNoted(c, c.partnerStrain);
        return true;
    }
    if (c.partnerStrain == kHeartLetter && theirLastBidMinorOrNone()) {
        passAndMarkSeat(c);
        return true;
    }
    oneSpadeMarked(c);
    return true;
}

// MW5. At the one level with 10 points, four cards in partner's minor (or no suit of his) and
// four hearts: 1H with our side's strong-bid mark.
bool oneHeartMarked(SecondCallContext& c) {
    AGlobal& g = sharedGlobal();
    if (g.callLevel != '1' || points() < 10 ||
        !(isMinorLetter(c.partnerStrain) || c.partnerStrain == kNoStrain) ||
        c.lastCallLength < 4 || g.workSuitLengths[kHearts] < 4) {
        return false;
    }
    g.newBidLevel = '1';
    setOurSideFlagB();
    bid(c, kHeartLetter);
    return true;
}

// MW6. Partner's major (or notrump) with 4 to 9 points, fewer than 9.5 losers and four cards,
// or three headed by the jack, or three without ACOL: the raise to two, to three with limit
// raises and 10 combined.
bool simpleOrLimitRaise(SecondCallContext& c) {
    AGlobal& g = sharedGlobal();
    const std::int32_t n = c.lastCallLength;
    if (c.partnerStrain < kHeartLetter || points() < 4 || points() > 9 || c.losers >= 19 ||
        !(n >= 4 || (n == 3 && lastCallCard(1) >= kJack) || (n == 3 && !acol()))) {
        return false;
    }
    if (ourConvention("myLmtRF") && g.combinedPoints >= 10) {
        g.newBidLevel = '3';
        setOurJumpBid();
    } else {
        g.newBidLevel = '2';
    }
    bidNoted(c, c.partnerStrain);
    return true;
}

// MW7. 4 to 9 points and fewer than 10.5 losers: partner's suit at the two level with five
// cards, four headed by the jack above clubs, or (without ACOL) three to the queen in his major.
bool raiseToTwo(SecondCallContext& c) {
    const std::int32_t n = c.lastCallLength;
    if (points() < 4 || points() > 9 || c.losers >= 21 ||
        !(n >= 5 || (n == 4 && lastCallCard(1) >= kJack && c.partnerStrain > kClubLetter) ||
          (n == 3 && lastCallCard(2) >= kQueen && isMajorLetter(c.partnerStrain) && !acol()))) {
        return false;
    }
    sharedGlobal().newBidLevel = '2';
    bidNoted(c, c.partnerStrain);
    return true;
}

// MW8. The remaining weak answers, in order.
bool weakAnswers(SecondCallContext& c) {
    AGlobal& g = sharedGlobal();
    const std::int32_t n = c.lastCallLength;
    const std::int32_t hcp = g.bidderHcp;
    const std::int32_t combined = g.combinedPoints;
    const bool partnerMinorOrNone =
        isMinorLetter(c.partnerStrain) || c.partnerStrain == kNoStrain;
    // A five-card minor headed so the jack is second, 6 to 9 HCP, partner in a minor or no
    // suit: the minor.
    if (hcp >= 6 && hcp <= 9 && c.longLength >= 5 && c.longSuit >= kClubs &&
        g.auctionCharB == kUnset && partnerMinorOrNone && workRank(c.longSuit, 2) >= kJack) {
        g.newBidLevel = '1';
        bid(c, c.longLetter);
        return true;
    }
    // After our double, 6 to 10 combined and three cards in partner's suit above theirs: the
    // jump raise to three (a jump over his one-level bid).
    if (combined >= 6 && combined <= 10 && g.callLevel <= '2' && g.auctionCharB != kUnset &&
        c.partnerStrain > theirLastBid(kCallStrain) && n >= 3) {
        g.newBidLevel = '3';
        if (ourSavedCallA(kCallLevel) == '1') setOurJumpBid();
        bidNoted(c, c.partnerStrain);
        return true;
    }
    // Three cards in partner's major without ACOL: two of it.
    if (combined >= 6 && isMajorLetter(c.partnerStrain) && g.auctionCharB == kUnset && n >= 3 &&
        !acol()) {
        g.newBidLevel = '2';
        bidNoted(c, c.partnerStrain);
        return true;
    }
    // A longest suit above their one-level call, short in partner's suit: the suit.
    if (c.longSuit >= 1 && points() >= 6 && points() <= 9 && g.callLevel == '1' &&
        c.longLetter > g.callStrain && n <= 2) {
        g.newBidLevel = '1';
        bid(c, c.longLetter);
        return true;
    }
    // A balanced 6 to 10 points: notrump without our double or with 8 HCP, but not after our
    // double when both partner and they bid minors.
    const bool notrumpShape =
        isBalanced() || (c.longLength < 6 && !hasSingleton() && !hasVoid());
    const bool minorsAfterOurDouble = g.auctionCharB != kUnset && isMinorLetter(c.partnerStrain) &&
                                      isMinorLetter(theirLastBid(kCallStrain));
    if (points() >= 6 && points() <= 10 && notrumpShape &&
        (g.auctionCharB == kUnset || hcp >= 8) && !minorsAfterOurDouble) {
        g.newBidLevel = '1';
        bid(c, kNotrumpLetter);
        return true;
    }
    // 4 to 9 points, fewer than 9.5 losers and four cards in partner's suit, three headed by the
    // jack, or three in his major without ACOL: two of it.
    if (points() >= 4 && points() <= 9 && c.losers < 19 &&
        (n >= 4 || (n == 3 && lastCallCard(1) >= kJack) ||
         (n == 3 && isMajorLetter(c.partnerStrain) && !acol()))) {
        g.newBidLevel = '2';
        bidNoted(c, c.partnerStrain);
        return true;
    }
    return false;
}

}  // namespace

bool secondCallModernRules(SecondCallContext& c) {
    // The weak hands, under 10 points.
    if (points() < 10) {
        return preemptiveRaise(c) || jumpRaiseToThree(c) || newSuitOrNotrump(c) ||
               oneSpadeOrHisSuit(c) || oneHeartMarked(c) || simpleOrLimitRaise(c) ||
               raiseToTwo(c) || weakAnswers(c);
    }
    // (The strong hands join here once they are built.)
    return false;
}
