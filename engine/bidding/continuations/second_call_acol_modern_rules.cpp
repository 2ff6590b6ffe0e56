// The branch of secondCallAcolRules with the modern take-out responses before our second call:
// the answers and raises, split by strength.

#include <cstdint>

#include "engine/bidding/continuations/second_call_acol_context.h"
#include "engine/bidding/framework/four_card_suit_choice.h"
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
// Bid X: the strain chosen and decided, then the finish makes the call.
void bid(SecondCallContext& c, char strain) {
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

}  // namespace

bool secondCallModernRules(SecondCallContext& c) {
    // The weak hands, under 10 points.
    if (points() < 10) {
        return preemptiveRaise(c) || jumpRaiseToThree(c) || newSuitOrNotrump(c);
    }
    // (The strong hands join here once they are built.)
    return false;
}
