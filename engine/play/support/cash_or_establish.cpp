#include "engine/play/support/cash_or_establish.h"

#include "engine/core/card_ranks.h"
#include "engine/core/claims.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/north_play/ruff_tests.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/honour_combinations.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/suit_pick_loop.h"
#include "engine/play/support/tentative_plays.h"
#include "engine/play/support/void_suit_choice.h"

namespace {

bool trumpsOut() {
    return sharedGlobal().trumpContract && !trumpsAccountedFor();
}

// Cashing cannot be ruffed: notrump, trumps drawn, or the opponents not both marked in the suit.
bool suitIsSafe() {
    return !sharedGlobal().trumpContract || trumpsAccountedFor() || !partnerSignalInSuit();
}

// The honour of that rank is played, or is curSeat's top card (with a second card behind it
// when guarded).
bool playedOrOnTop(Rank rank, bool guarded) {
    if (highCardPlayedInSuit(rank)) return true;
    return seatRank(1) == rank && (!guarded || seatRank(2) != kNoCard);
}

// The suit is left out of the search (curSuit is the suit).
bool suitExcluded(Suit excluded) {
    const AGlobal& g = sharedGlobal();
    const Suit suit = g.curSuit;
    // Partner holds none of it, or it is excluded.
    if (partnerRank(1) == kNoCard || suit == excluded) return true;
    // The suit led against a trump contract while trumps are out, unless the play rules ask for
    // it, at a low level or under a low card led.
    if (trumpsOut() && suit == g.ledCardSuit && !g.playRuleFlagE &&
        (g.callLevel < '6' || g.ledCardRank < kJack)) {
        return true;
    }
    // The seat has a play memo in the suit.
    if (currentSeatSuitMemoSet()) return true;
    // Eight cards gone with trumps out and the contract not yet safe.
    if (playedCountInSuit(false) >= 8 && trumpsOut() && !wouldMakeContractWith(1)) return true;
    // Trumps only once they are all accounted for.
    return suit == g.trumpSuit && !(g.trumpContract && trumpsAccountedFor());
}

// Every card of the suit still out lies with our side.
bool allOutstandingCardsOurs() {
    const std::int32_t played = playedCountInSuit(false);
    if (!isCurrentSeatDeclarer()) {
        return partnerSuitCount(false) + dummyHeldCount(true) + played == 13;
    }
    const int length = seatLength();
    return played < 13 && heldCountOfCurrentSuit() + dummyHeldCount(true) + played == 13 &&
           length > 0 && seatRank(length) < partnerRank(1);
}

// The honour tests of the cashing search for curSuit.
bool honoursCash() {
    const AGlobal& g = sharedGlobal();
    const Rank s1 = seatRank(1);
    const Rank s2 = seatRank(2);
    const Rank s3 = seatRank(3);
    const Rank p1 = partnerRank(1);
    const bool holds = s1 != kNoCard;
    // a. A-K-x opposite partner's queen.
    if (p1 == kQueen && s1 == kAce && s2 == kKing && s3 != kNoCard && suitIsSafe()) return true;
    // b. K-x-x opposite the jack after the queen, when trumps and winners make the contract.
    if (g.trumpContract && p1 == kJack && s2 == kKing && highCardPlayedInSuit(kQueen) &&
        s3 != kNoCard && (trumpsAccountedFor() || !partnerSignalInSuit()) &&
        trumpsThenWinnersMakeContract()) {
        return true;
    }
    // c. Partner's ace.
    if (p1 == kAce && holds && suitIsSafe()) return true;
    // d. Partner's king with the ace gone or A-x here.
    if (p1 == kKing && holds && playedOrOnTop(kAce, true) && suitIsSafe()) return true;
    // e. Partner's queen with the ace and king gone or guarded on top here.
    if (p1 == kQueen && holds && playedOrOnTop(kKing, true) && playedOrOnTop(kAce, true) &&
        suitIsSafe()) {
        return true;
    }
    // f. Partner's jack with the ace, king and queen gone or on top here.
    if (p1 == kJack && holds && playedOrOnTop(kKing, false) && playedOrOnTop(kAce, false) &&
        playedOrOnTop(kQueen, false) && suitIsSafe()) {
        return true;
    }
    // g. Partner's ten with every higher honour gone or on top here.
    if (p1 == kTen && holds && playedOrOnTop(kKing, false) && playedOrOnTop(kAce, false) &&
        playedOrOnTop(kQueen, false) && playedOrOnTop(kJack, false) && suitIsSafe()) {
        return true;
    }
    // h. Trumps drawn or none, our top cards together, ours below partner's.
    return (!g.trumpContract || trumpsAccountedFor()) && s1 != kNoCard && s1 < p1 &&
           ourSideHoldsTopCards(false);
}

}  // namespace

bool findSuitToCashOrEstablish(bool excludeChosen) {
    AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat)) return false;
    CurSuitGuard guard;
    const Suit excluded = excludeChosen ? g.chosenSuit : kNoSuit;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        g.curSuit = suit;
        if (suitExcluded(excluded)) continue;
        // Every outstanding card is ours, unless both opponents are marked while trumps are out.
        const bool ours = allOutstandingCardsOurs();
        if ((ours && !(trumpsOut() && partnerSignalInSuit())) || honoursCash()) {
            g.chosenSuit = suit;
            return true;
        }
    }
    return false;
}

bool trumpSuitToCash() {
    AGlobal& g = sharedGlobal();
    const Suit saved = g.chosenSuit;
    g.chosenSuit = g.trumpSuit;
    if (findSuitToCashOrEstablish(true)) return true;
    g.chosenSuit = saved;
    return false;
}

bool findSecondSuitToCash() {
    AGlobal& g = sharedGlobal();
    if (!findSuitToCashOrEstablish(false)) return false;
    // Partner's honours all win there, and the suit runs from partner's hand: no second suit.
    if (partnerHonoursAllWinChosen()) {
        CurSuitGuard guard;
        g.curSuit = g.chosenSuit;
        if (isEquivalentUp(partnerRank(1), seatRank(1)) && !holdsMasterInSuit(g.chosenSuit)) {
            return false;
        }
    }
    return findSuitToCashOrEstablish(true);
}

bool findSuitWithTopCardsToCash(Suit excluded) {
    return pickFirstSuit([excluded](Suit suit) {
        return isSideSuit(suit) && suit != excluded && seatLengthIn(suit) > 0 &&
               ourSideHoldsTopCards(false) && nextCardIsSafe();
    });
}

bool findCashingSuitFromPattern() {
    AGlobal& g = sharedGlobal();
    std::int32_t a = 0;
    std::int32_t b = 0;
    if (!longSuitsPattern(a, b)) return false;
    // curSuit comes back when a suit is found as well as when none is: the search answers in
    // chosenSuit alone, and the play rules that ask it (the card chooser's cash-out, the
    // planned-suit rules, which fall through to their next rule on an answer) go on with the
    // current suit they had.
    CurSuitGuard keep;
    const std::int32_t pairs[2][2] = {{a, b}, {b, a}};
    for (const auto& pair : pairs) {
        const Suit x = pair[0];
        const Suit y = pair[1];
        // The master of x, which the honour count does not already make good, with two cards
        // or more of it and partner holding it.
        g.curSuit = x;
        if (!holdsMasterCard() || ourSideHonoursAllWin() || seatLength() < 2 ||
            partnerLength() == 0) {
            continue;
        }
        // y all but run: the cards both hands hold now and the cards played make twelve, the
        // seat with two or more and partner holding it.
        g.curSuit = y;
        if (sideLengthInCurrentSuit() + playedCountInSuit(false) != 12 || seatLength() < 2 ||
            partnerLength() == 0) {
            continue;
        }
        // The tricks, counted when a test comes to them: the seat's cards of y first, then
        // partner's trumps, whose count recounts the acting hand. A test that fails first
        // counts nothing, so a dummy playing with declarer's counts keeps them. Both tests look
        // at y: with its master the count stands; without a master sequence one trick more.
        const auto tricks = [] {
            const std::int32_t held = heldCountOfCurrentSuit();
            return held + partnerTrumpCount();
        };
        if ((holdsMasterCard() && wouldMakeContractWith(tricks())) ||
            (!ourSideHasMasterSequence() && wouldMakeContractWith(tricks() + 1))) {
            g.chosenSuit = x;
            return true;
        }
    }
    return false;
}

bool canEstablishSuit() {
    const AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat) || !inSuitRange(g.curSuit)) return false;
    // 1. A suit in which the seat holds the master is established already.
    if (holdsMasterCard()) return false;
    // 2. The high cards (ten and up) accounted for in the played cards and our hands.
    const bool defender = isDefenderActing();
    int high = 0;
    for (int slot = 1; slot <= 5; ++slot) {
        if (playedAt(slot) >= kTen) ++high;
        if (seatRank(slot) >= kTen) ++high;
        if (!defender && partnerRank(slot) >= kTen) ++high;
    }
    const Rank s1 = seatRank(1);
    if (high == 4) {
        // 3a. A high card with a second card.
        if (s1 >= kTen && seatRank(2) != kNoCard) return true;
        if (!defender) {
            // 3b. Partner's high card while the seat holds the suit, or honours that will win,
            // or declarer ruffing in dummy's trumps.
            if (partnerRank(1) >= kTen &&
                (s1 != kNoCard || pickSuitByHonourCombination(false) ||
                 (g.trumpContract && g.dummyLetter == partnerLetter() && canRuffInTrumps()))) {
                return true;
            }
            if (seatRank(2) != kNoCard) {
                return sideLengthInCurrentSuit() + playedCountInSuit(false) == 12;
            }
            return false;
        }
    }
    // 4. A defender's king with the ace still out and not in dummy.
    if (defender) {
        return s1 == kKing && heldRank(dummySeat(), g.curSuit, 1) != kAce &&
               !highCardPlayedInSuit(kAce);
    }
    // 5. The declaring side needs exactly four high cards.
    return false;
}

bool masterInPlannedSuitDummyHolds() {
    AGlobal& g = sharedGlobal();
    if (!planSuitPlay() && !dummyHoldsSuitCount(1)) return false;
    CurSuitGuard guard;
    g.curSuit = g.chosenSuit;
    if (!inSuitRange(g.curSuit)) return false;
    return g.dummyHeldCounts[g.curSuit] > 0 && (!g.trumpContract || trumpsAccountedFor()) &&
           holdsMasterCard();
}
