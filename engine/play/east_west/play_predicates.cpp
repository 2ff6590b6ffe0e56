#include "engine/play/east_west/play_predicates.h"

#include <initializer_list>

#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/claims.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/trick.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/trick_winner.h"
#include "engine/play/declarer_modules/fallback_suit_tests.h"
#include "engine/play/east_west/card_setters.h"
#include "engine/play/east_west/dummy_holding_patterns.h"
#include "engine/play/east_west/lead_suit_pickers.h"
#include "engine/play/east_west/start_values.h"
#include "engine/play/north_play/side_suit_notes.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/current_suit_tests.h"
#include "engine/play/support/duck_unblock.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/honour_combinations.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/pattern_pickers.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/suit_plans.h"

namespace {

std::int32_t strictlyGreatest(const PerSuit<std::int32_t>& counts) {
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        bool strictly = true;
        for (Suit other = kSpades; other <= kDiamonds; ++other) {
            if (other != suit && counts[other] >= counts[suit]) strictly = false;
        }
        if (strictly) return suit;
    }
    return 0;
}

bool isSideSuit(Suit suit) {
    return !isTrumpSuit(suit);
}

// Partner's top card wins once every higher card is played or held by the seat.
bool partnerTopWins(Suit suit) {
    const Rank top = partnerRankIn(suit, 1);
    if (top < kTen || seatLengthIn(suit) == 0) return false;
    for (Rank higher = top + 1; higher <= kAce; ++higher) {
        bool placed = highCardPlayedInSuit(higher) || seatRankIn(suit, 1) == higher;
        if (top == kQueen && higher == kKing && seatRankIn(suit, 2) == kKing) return true;
        if (!placed) return false;
    }
    return true;
}

}  // namespace

std::int32_t strictlyLongestSuit() {
    const AGlobal& g = sharedGlobal();
    const bool dummyIsPartner = g.dummyLetter == partnerLetter();
    return strictlyGreatest(dummyIsPartner ? g.dummyHeldCounts : g.actingHeldCounts);
}

bool runBelowTopTouchesPartnerWinner() {
    const AGlobal& g = sharedGlobal();
    if (g.trickWinningCard.seat != partnerSeat()) return false;
    int slot = 2;
    if (seatRank(slot) == kNoCard) return false;
    bool walked = false;
    while (slot < 13 && seatRank(slot + 1) != kNoCard && seatRank(slot + 1) == seatRank(slot) - 1) {
        ++slot;
        walked = true;
    }
    return walked && seatRank(slot) - 1 == g.trickWinningCard.rank;
}

void countPartnerRunBelowTop(std::int32_t& counter) {
    for (int slot = 2; slot <= 13; ++slot) {
        const Rank rank = partnerRank(slot);
        if (rank == kNoCard || rank != partnerRank(slot - 1) - 1) return;
        ++counter;
    }
}

namespace {

// The side's sure tricks in the side suits (every suit but trumps; all four in notrump): the
// seat's masters, one each or a run of two to four when the side's honours all win, and
// partner's winners with the touching cards below its top card. Only reads the record, but
// moves curSuit: the callers put it back.
std::int32_t sideSuitSureTricks() {
    AGlobal& g = sharedGlobal();
    const bool declarer = isCurrentSeatDeclarer();
    std::int32_t seatTricks = 0;
    std::int32_t partnerTricks = 0;
    for (Suit u = kSpades; u <= kDiamonds; ++u) {
        if (!isSideSuit(u)) continue;
        g.curSuit = u;
        // The seat's masters: one, or a run of three or four when the honours all win.
        if (holdsMasterCard()) {
            if (!ourSideHonoursAllWin()) {
                seatTricks += 1;
            } else if (compareCardWithDummy()) {
                const bool four = seatRank(4) == kJack ||
                                  (playedAt(1) == kAce && seatRank(3) == kJack) ||
                                  (playedAt(2) == kKing && seatRank(2) == kJack);
                seatTricks += four ? 4 : 3;
            } else {
                seatTricks += 2;
            }
        }
        // Partner's winners, with the touching cards below its top card.
        const std::int32_t e = declarer ? heldCountOfCurrentSuit() : partnerSuitCount(false);
        const bool allPlaced = e + dummyHeldCount(true) + playedCountInSuit(false) == 13;
        if (allPlaced || partnerTopWins(u)) {
            partnerTricks += 1;
            countPartnerRunBelowTop(partnerTricks);
        }
    }
    return seatTricks + partnerTricks;
}

}  // namespace

bool sureTricksFallShort() {
    AGlobal& g = sharedGlobal();
    const CurSuitGuard restore;
    g.curSuit = suitLed();
    std::int32_t tricks = sideSuitSureTricks();
    if (g.trumpContract && inSuitRange(g.trumpSuit)) {
        g.curSuit = g.trumpSuit;
        const std::int32_t own = heldCountOfCurrentSuit();
        const std::int32_t partner = partnerSuitCount(false);
        tricks += own > partner ? own : partner;
    }
    return !wouldMakeContractWith(tricks);
}

bool countWinnersToCash() {
    // The winners over the side suits: the suits other than trumps, as the sure-trick count
    // reads them. The test takes no suit, so it has none of its own to leave out: in notrump
    // every suit counts, the long suit being run among them, whose sure winners are winners to
    // cash as much as any other. The trumps, not a side suit, are not added.
    const CurSuitGuard restore;
    return wouldMakeContractWith(sideSuitSureTricks());
}

bool findSuitMissingOnlyAce(bool store) {
    AGlobal& g = sharedGlobal();
    const CurSuitGuard restore;
    bool found = false;
    for (Suit u = kSpades; u <= kDiamonds; ++u) {
        g.curSuit = u;
        if (lengthWithDummy() != 5 || isRankAccountedFor(kAce) || !isRankAccountedFor(kKing) ||
            !isRankAccountedFor(kQueen)) {
            continue;
        }
        if (workHandRank(u, 1) < kQueen || partnerRank(1) < kQueen) continue;
        if (seatLength() < 2 || partnerLength() < 2) continue;
        found = true;
        if (store) g.chosenSuit = u;
    }
    return found;
}

bool findDummyHighCardSuit() {
    AGlobal& g = sharedGlobal();
    const CurSuitGuard restore;
    const Suit cls = g.countedLongestSuit;
    if (!inSuitRange(cls) || seatLengthIn(cls) == 0) return false;
    g.curSuit = cls;
    const Seat dummy = dummySeat();
    if (dummyHeldCount(true) <= 5) return false;
    if (heldRank(dummy, cls, 5) < kNine && heldRank(dummy, cls, 3) < kJack) return false;
    g.chosenSuit = cls;
    return true;
}

bool planDummyDoubletonSuit() {
    AGlobal& g = sharedGlobal();
    const Seat dummy = dummySeat();
    bool dummyHoldsAce = false;
    for (Suit u = kSpades; u <= kDiamonds; ++u) {
        if (heldRank(dummy, u, 1) == kAce) dummyHoldsAce = true;
    }
    bool noted = false;
    for (Suit u = kSpades; u <= kDiamonds; ++u) {
        if (!isSideSuit(u) || holdingLength(dummy, u) != 2 || heldRank(dummy, u, 1) > kEight) {
            continue;
        }
        if (seatLengthIn(u) < 3 || seatRankIn(u, 1) < kQueen || seatRankIn(u, 2) > kEight) continue;
        if (u == g.chosenSuit || !dummyHoldsAce) continue;
        g.defencePlanSuit = u;
        g.defencePlanSeat = g.curSeat;
        g.defencePlanFlag = 1;
        noted = true;
    }
    return noted;
}

bool planSuitWithSureWinner() {
    AGlobal& g = sharedGlobal();
    const CurSuitGuard restore;
    const Suit led = suitLed();
    const bool trumpsPlaced = !g.trumpContract || trumpsAccountedFor();
    for (Suit u = kSpades; u <= kDiamonds; ++u) {
        if (seatLengthIn(u) == 0) continue;
        g.curSuit = u;
        const bool sure =
            (u != led && holdsMasterCard()) ||
            (ourSideHonoursAllWin() &&
             !(g.trickWinningCard.rank == kKing && seatRank(1) == kAce)) ||
            (trumpsPlaced && sideLengthInCurrentSuit() + playedCountInSuit(false) == 13) ||
            touchingTopsWithMaster();
        if (!sure) continue;
        g.planSuit = u;
        g.planSeat = g.curSeat;
        g.planFlag = 0;
        return true;
    }
    return false;
}

bool aceQueenTenaceHeld() {
    for (Suit u = kSpades; u <= kDiamonds; ++u) {
        const bool partnerTenace = highestPlayed(u) != kKing && partnerRankIn(u, 1) == kAce &&
                                   partnerRankIn(u, 2) == kQueen && seatRankIn(u, 1) != kKing;
        const bool seatTenace =
            seatRankIn(u, 1) == kAce && seatRankIn(u, 2) == kQueen && partnerRankIn(u, 1) != kKing;
        if (partnerTenace || seatTenace) return true;
    }
    return false;
}

bool noteTopCardsForLeadSuit() {
    AGlobal& g = sharedGlobal();
    int planned = 0;
    {
        const CurSuitGuard restore;
        for (Suit u = kSpades; u <= kDiamonds; ++u) {
            g.curSuit = u;
            if (sidePlannedCurrentSuit()) ++planned;
        }
    }
    if (planned == 0) return false;
    const Suit cur = g.curSuit;
    const bool leadSuitTops = cur == openingLeadSuit() && seatRankIn(cur, 1) == kAce &&
                              seatRankIn(cur, 2) <= kTen && partnerRankIn(cur, 2) <= kTen;
    // Three planned suits or more: a slam with every suit planned has the tenace case too.
    const bool slamTenace = planned >= 3 && g.callLevel >= '6' && aceQueenTenaceHeld();
    if (!leadSuitTops && !slamTenace) return false;
    g.playFlagsE[1] = 1;
    return true;
}

bool trumpMasterCannotSet() {
    AGlobal& g = sharedGlobal();
    const CurSuitGuard restore;
    g.curSuit = g.trumpSuit;
    return holdsMasterCard() && !ourSideHonoursAllWin() && !wouldSetContractWith(1);
}

bool firstShortMasterSuit() {
    AGlobal& g = sharedGlobal();
    const CurSuitGuard restore;
    for (Suit u = kSpades; u <= kDiamonds; ++u) {
        if (!isSideSuit(u)) continue;
        g.curSuit = u;
        if (!holdsMasterCard() || seatLength() != 2 || partnerLengthIn(g.trumpSuit) != 0) continue;
        if (ourSideHonoursAllWin() || playedCountOf(u) >= 6 || lengthWithDummy() >= 6) continue;
        g.chosenSuit = u;
        return true;
    }
    return false;
}

namespace {

// The rank is held by the seat or the other given hand, or is one of the listed trick cards.
bool rankLocated(Suit suit, Rank rank, Seat other, std::initializer_list<int> trickPositions) {
    const AGlobal& g = sharedGlobal();
    for (int slot = 1; slot <= 13; ++slot) {
        if (seatRankIn(suit, slot) == rank || heldRank(other, suit, slot) == rank) return true;
    }
    for (int position : trickPositions) {
        const TheDeckRec& card = g.currentTrick[position];
        if (card.rank == rank && card.suit == suit) return true;
    }
    return false;
}

// The cards above the card led that are not located in the seat's hand, its partner's (dummy's
// for a defender) or the trick, less three.
int higherCardsBeyondThree() {
    const AGlobal& g = sharedGlobal();
    const Suit led = suitLed();
    if (!inSuitRange(led)) return -1;
    const Rank ledRank = g.currentTrick[1].rank;
    int located = 0;
    for (Rank rank = ledRank + 1; rank <= kAce; ++rank) {
        const bool found = isDefenderActing() ? rankLocated(led, rank, dummySeat(), {2})
                                              : rankLocated(led, rank, partnerSeat(), {2, 3});
        if (found) ++located;
    }
    return 10 - ledRank - located;
}

bool playCardOfLed(Suit led, int index) {
    AGlobal& g = sharedGlobal();
    g.curSuit = led;
    g.curCardIndex = index;
    recordCardToPlay();
    return true;
}

}  // namespace

bool countHigherCardsOutstanding() {
    return higherCardsBeyondThree() == 0;
}

bool playByHigherCardsOutstanding() {
    AGlobal& g = sharedGlobal();
    const Suit led = suitLed();
    if (!inSuitRange(led)) return false;
    g.curSuit = led;
    const bool defender = isDefenderActing();
    const Rank ledRank = g.currentTrick[1].rank;
    const Rank toBeat = g.trickWinningCard.rank;
    const bool secondCardDown = g.currentTrick[2].rank != kNoCard;
    const bool thirdCardDown = g.currentTrick[3].rank != kNoCard;

    // 1. The higher cards located: our two hands (dummy's for a defender) and the trick.
    const int outstanding = higherCardsBeyondThree();
    const bool threeOut = outstanding == 0;
    const int length = seatLength();

    // 2. Declaring side in a slam: the top card from king-second beside a long dummy suit.
    if (!defender && threeOut && seatRank(2) == kKing && length <= 3 && g.callLevel >= '6') {
        const bool longDummy = findSuitByLength(0, false);
        g.curSuit = led;
        if (longDummy && workHandLength(g.playMemoSuitD) >= 2 && partnerRank(4) >= kTen) {
            return playCardOfLed(led, 1);
        }
    }
    // 3. Declaring side only.
    if (!defender) {
        // A trick to spare: unblock the short top card over partner's higher cards when no
        // master is left elsewhere and the side has a suit to play by its honour plan.
        if (planTrickMargin() >= 1 && threeOut &&
            (partnerLength() == 0 || partnerRank(heldCountOfCurrentSuit()) >= seatRank(1)) &&
            length <= 3 && seatRank(1) >= kTen && !anySuitWithMaster(false) &&
            planSuitFromFlags(0)) {
            return playCardOfLed(led, 1);
        }
        g.curSuit = led;
        // Notrump at trick one with tricks to spare: the top card, and note the suit.
        if (completedTrickCount() == 0 && planTrickMargin() > 1 && !g.trumpContract &&
            g.callLevel <= '3' && !secondCardDown && threeOut && seatRank(1) >= kQueen &&
            seatRank(1) > toBeat && length <= 3 && partnerLength() <= 2 && partnerRank(1) == kAce &&
            findSuitWithMasterForPlay(led) >= 1 && lastOpponentBidByLho() &&
            pickLongSuitNotYetPlayed()) {
            const Suit chosen = g.chosenSuit;
            g.curSuit = led;
            if (seatRankIn(chosen, 1) <= kTen && partnerRankIn(chosen, 1) == kAce &&
                partnerRankIn(chosen, 2) == kQueen) {
                g.curCardIndex = 1;
                updateTrickWinner();
                recordLastSuitBySide();
                return true;
            }
        }
        g.curSuit = led;
        // Second to a lead, the second card beats it and partner holds a high card.
        if (!secondCardDown && threeOut && seatRank(2) > toBeat && length <= 3 &&
            partnerRank(1) >= kTen) {
            return playCardOfLed(led, 2);
        }
        // Fourth with the ace over a high second card: keep the card the seat has.
        if (thirdCardDown && threeOut && seatRank(1) == kAce && seatRank(2) >= kTen &&
            seatRank(2) > toBeat && g.trickWinningCard.seat != partnerSeat() &&
            ledRank < g.currentTrick[3].rank && length <= 3 && partnerRank(1) >= kTen &&
            partnerRank(2) <= kSeven) {
            return true;
        }
        // A trump contract with two higher cards out: the lowest card.
        if (g.trumpContract && lengthWithDummy() <= 6 && ledRank >= 4 && outstanding == 2) {
            return selectLowestInSuit() != 0;
        }
    }
    g.curSuit = led;
    // 4. Notrump, second hand: the jack second under partner's top honour when they did not bid.
    if (!g.trumpContract && threeOut && !secondCardDown && !defender && playedCountOf(led) < 2 &&
        partnerRank(1) >= kKing && seatRank(2) == kJack && toBeat <= kEight &&
        theirLastBid(3) == kUnset) {
        return playCardOfLed(led, 2);
    }
    // 5. Three notrump at trick one, a middle card played: the ace doubleton unblocks under
    //    partner's higher second card when a six-card suit missing only the ace waits.
    const Rank highestOut = highestPlayed(led);
    const int located = 10 - ledRank - outstanding;
    if (!defender && highestOut >= kSeven && highestOut <= kTen && completedTrickCount() == 0 &&
        !g.trumpContract && g.callLevel == '3' && located == 3 && seatRank(1) == kAce &&
        length <= 2 && seatRank(2) < ledRank && ledRank < partnerRank(2) && partnerLength() <= 4 &&
        findSuitWithMasterForPlay(led) >= 1 && !isRankAccountedFor(kKing) &&
        !isRankAccountedFor(kQueen) && !isRankAccountedFor(kJack) &&
        findSixCardSuitMissingAce()) {
        g.curSuit = led;
        g.curCardIndex = 1;
        updateTrickWinner();
        recordLastSuitBySide();
        return true;
    }
    g.curSuit = led;
    // 6. Three out: low from the ace, or low under partner's ace.
    if (threeOut) {
        if (seatRank(1) == kAce) {
            if (selectLowestInSuit() != 0) return true;
            if (!defender) return false;
        } else if (!defender) {
            return partnerRank(1) == kAce && selectLowestInSuit() != 0;
        }
    }
    // 7. Not three out: the declaring side keeps its own choice.
    if (!threeOut && !defender) return false;
    // 8. A defender's king when dummy has not the ace and one higher card is out.
    if (defender && seatRank(1) == kKing && heldRank(dummySeat(), led, 1) != kAce) {
        return outstanding == 1 && ledRank < kSeven;
    }
    return false;
}
