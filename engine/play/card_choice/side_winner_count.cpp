#include "engine/play/card_choice/side_winner_count.h"

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/suit_finders.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/exit_suit.h"
#include "engine/play/support/finesse_notes.h"
#include "engine/play/support/following.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/suit_plans.h"

namespace {

// A card is present and of the given rank (an empty slot never matches, whatever the rank).
bool cardIs(Rank card, int rank) {
    return card != kNoCard && card == rank;
}

std::int32_t sidePlusPlayed() {
    return sideLengthInCurrentSuit() + playedCountInSuit(false);
}

// The length of the hand that keeps cards of curSuit longest, less one.
void addLongerHandLength(std::int32_t& count) {
    AGlobal& g = sharedGlobal();
    const bool lengthTest = cardAfterCountIsLast() || partnerLacksCardAtCount();
    if (g.curSeat == dummySeat() && dummyHeldCount(true) > 0 && lengthTest) {
        count += dummyHeldCount(true) - 1;
    } else if (heldCountOfCurrentSuit() > 0 && lengthTest) {
        count += heldCountOfCurrentSuit() - 1;
    } else {
        count += partnerSuitCount(false) - 1;
    }
}

// Steps of partner's run of touching cards from the top; a gap is passed over once the run has
// two steps and the suit is long between us.
std::int32_t partnerTouchingRun() {
    std::int32_t steps = 0;
    for (int slot = 1; slot <= 12; ++slot) {
        const Rank next = partnerRank(slot + 1);
        if (next == kNoCard) break;
        if (next == partnerRank(slot) - 1) {
            ++steps;
            continue;
        }
        if (steps < 2 || sidePlusPlayed() <= 10) break;
    }
    return steps;
}

// The winners of curSuit when curSeat holds its master card.
void countMasterRun(Seat entrySeat, std::int32_t& count) {
    const AGlobal& g = sharedGlobal();
    const Suit suit = g.curSuit;
    const Seat seat = g.curSeat;
    // 1. The master itself is a winner.
    if (!holdsMasterCard()) return;
    ++count;
    const bool allWin = ourSideHonoursAllWin();
    const Rank s1 = seatRank(1);
    const Rank s2 = seatRank(2);
    const int seatCards = seatLength();
    const int entryCards = holdingLength(entrySeat, suit);
    const int partnerCards = partnerLength();
    const bool entryJustBelow =
        cardIs(heldRank(entrySeat, suit, 1), s1 - 1) && entryCards >= 2 && seatCards >= 2;
    // 2. Honours that do not all win: the top cards with partner's run, or a suit nearly run.
    if (!allWin && !entryJustBelow) {
        if (ourSideHoldsTopCards(false) && entryCards >= 2) {
            ++count;
            const std::int32_t run = partnerTouchingRun();
            if (run > 0) count += run;
            return;
        }
        if (sidePlusPlayed() >= 12 && seatCards >= 2) {
            const bool ownCount = g.dummyLetter == partnerLetter() || isDefenderActing();
            count += (ownCount ? heldCountOfCurrentSuit() : dummyHeldCount(true)) - 1;
        }
        return;
    }
    // 3. Four touching cards, or a planned suit touching across the hands: the long hand runs.
    const bool planned = sidePlannedCurrentSuit();
    if (cardIs(seatRank(4), s1 - 3) ||
        (planned && cardIs(heldRank(entrySeat, suit, 3), s1 - 3) && seatCards >= 2) ||
        (planned && cardIs(partnerRank(1), s1 - 2) && partnerCards >= 3 && entryCards >= 3)) {
        addLongerHandLength(count);
        return;
    }
    // 4. The seat's second and third cards touch (or touch over a played card).
    if (allWin && (cardIs(seatRank(3), s2 - 1) ||
                   (cardIs(seatRank(3), s2 - 2) && highCardPlayedInSuit(s2 - 1)))) {
        count += 2;
        return;
    }
    // 5. Partner's top card next below the seat's, and partner's second and third touching.
    if (seat == entrySeat && allWin && cardIs(partnerRank(1), s1 - 1) &&
        cardIs(partnerRank(3), partnerRank(2) - 1)) {
        count += 2;
        return;
    }
    // 6. A long suit between us nearly played out: the long hand runs.
    if (allWin && seatCards >= 3 && partnerCards > 0 &&
        (sidePlusPlayed() > 10 || (sidePlusPlayed() > 9 && ourSideHoldsTopCards(false)))) {
        addLongerHandLength(count);
        return;
    }
    // 7. Partner's top card next below the seat's second, both holding three.
    if (seat == entrySeat && allWin && cardIs(partnerRank(1), s2 - 1) && seatCards >= 3 &&
        partnerCards >= 3) {
        count += 2;
        return;
    }
    // 8. A long suit, a signal or every card placed: one more.
    if (lengthWithDummy() < 7 && !partnerSignalInSuit() && !allCardsOfSuitAccounted()) return;
    ++count;
}

// A planned suit whose ace, king and queen the pair were dealt: the cards it runs, counted from
// the lead seat with the acting seat as given.
bool countPlannedHonourRun(Seat actingSeat, std::int32_t& count) {
    AGlobal& g = sharedGlobal();
    const Seat seat = g.curSeat;
    const Seat acting = g.bidderSeat;
    g.bidderSeat = actingSeat;
    g.curSeat = g.savedLeadSeat;
    bool answer = false;
    const Suit suit = g.curSuit;
    const bool topThree = ourSideDealtTopHonours(suit, false) && sidePlannedCurrentSuit();
    // 1. The pair's top three honours in a planned suit: partner's length, or the rest.
    if (topThree && !cardAfterCountIsLast()) {
        const std::int32_t theirs = partnerSuitCount(false);
        const std::int32_t run = nextCardIsSafe() ? theirs : sideLengthInCurrentSuit() - theirs;
        if (run > 0) {
            count += run;
            // A seven-card notrump suit missing the jack gives a trick back below slam.
            if (g.callLevel < '6' && !g.trumpContract && playedCountInSuit(false) < 2 &&
                lengthWithDummy() == 7 && !isRankAccountedFor(kJack)) {
                --count;
            }
            answer = true;
        }
    } else if (topThree) {
        // 2. The last card counted: the seat's cards beyond the three honours.
        count += heldCountOfCurrentSuit() - 3;
    }
    g.curSeat = seat;
    g.bidderSeat = acting;
    return answer;
}

// The winners of curSuit from curSeat's point of view.
void countSuitWinners(Seat entrySeat, Seat actingSeat, std::int32_t& count) {
    AGlobal& g = sharedGlobal();
    const Suit suit = g.curSuit;
    // 1. Partner void in the exit suit: the master run of the other suit of the pair.
    if (partnerLength() == 0 && pickSuitForExit(true) && g.chosenSuit == suit) {
        std::int32_t first = kNoSuit;
        std::int32_t second = kNoSuit;
        if (!longSuitsPattern(first, second)) return;
        if (first != suit && holdsMasterInSuit(first)) {
            countMasterRun(entrySeat, count);
        } else if (second != suit && holdsMasterInSuit(second)) {
            countMasterRun(entrySeat, count);
        }
        return;
    }
    // 2. A planned honour run, else the master run.
    const bool trumpsSettled = !g.trumpContract || trumpsAccountedFor();
    if (trumpsSettled && holdsMasterCard() && countPlannedHonourRun(actingSeat, count)) return;
    countMasterRun(entrySeat, count);
}

}  // namespace

bool countWinnersWithPartner(std::int32_t extra) {
    AGlobal& g = sharedGlobal();
    const Seat seat = g.curSeat;
    const Seat acting = g.bidderSeat;
    CurSuitGuard keep;
    if (!inSeatRange(seat)) return false;
    // 1. The count starts at nothing; the seats are saved.
    std::int32_t count = 0;
    // 2. Partner's winners, suit by suit.
    g.curSeat = partnerOf(seat);
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        g.curSuit = suit;
        countSuitWinners(seat, acting, count);
    }
    // 3. The seat's own winners.
    g.curSeat = seat;
    g.bidderSeat = acting;
    recountActingHand();
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        g.curSuit = suit;
        countSuitWinners(seat, acting, count);
    }
    // 4. Partner's trick in hand: one more winner.
    const bool trumpsSettled = !g.trumpContract || trumpsAccountedFor();
    if (g.trickPosition > 2 && trumpsSettled && followSuitPlan() &&
        wouldMakeContractWith(count + 1)) {
        return true;
    }
    // 5. The winners with the extra tricks asked.
    return wouldMakeContractWith(extra + count);
}

bool partnerWinningTrickWithWinners() {
    AGlobal& g = sharedGlobal();
    if (g.trickPosition <= 1) return false;
    CurSuitGuard keep;
    g.curSuit = g.currentTrick[1].suit;
    if (g.trickWinningCard.seat == partnerOf(g.curSeat) && followSuitPlan()) {
        return countWinnersWithPartner(1);
    }
    if (!partnerPlayedToTrick() && seatLength() > 0 && ourSideHoldsTopCards(false)) {
        return countWinnersWithPartner(1);
    }
    return false;
}
