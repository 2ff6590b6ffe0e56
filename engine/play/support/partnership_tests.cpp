/*
 * Answers counting and yes-or-no questions about what curSeat and its partner hold. Cards are read
 * by slot, slot 1 being the highest, and an empty slot compares below every real rank. Many of the
 * holding helpers take no suit or seat but read curSuit and curSeat from the shared global, so a
 * function that asks about another suit, or asks from partner's side, moves those fields first and
 * puts them back. CurSuitGuard restores curSuit at scope exit, while curSeat and bidderSeat are
 * restored by hand, so a return added between the change and the restore would leave the wrong
 * seat current.
 */
#include "engine/core/honours.h"
#include "engine/play/support/partnership_tests.h"

#include "engine/core/card_ranks.h"
#include "engine/core/claims.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_choice_holdings.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/exit_suit.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/honour_structure_choice.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/suit_pick_loop.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/trump_holding_tests.h"

namespace {

// The suit a count names: curSuit for a suit below 1.
Suit countedSuit(std::int32_t suit) {
    return suit < 1 ? sharedGlobal().curSuit : suit;
}

// Cards of at least `floor` among the first `slots` cards of curSeat and of its partner.
std::int32_t pairCardsAtLeast(Suit suit, int slots, Rank floor) {
    std::int32_t count = 0;
    for (int slot = 1; slot <= slots; ++slot) {
        // An empty slot ranks below nine, so a hand shorter than `slots` simply adds nothing and
        // needs no length check.
        if (seatRankIn(suit, slot) >= floor) ++count;
        if (partnerRankIn(suit, slot) >= floor) ++count;
    }
    return count;
}

}  // namespace

std::int32_t countPartnershipNinesOrBetter(std::int32_t suit) {
    return pairCardsAtLeast(countedSuit(suit), 4, kNine);
}

bool partnershipHasNinesOrBetter(std::int32_t suit, bool exactlyThree) {
    return countPartnershipNinesOrBetter(suit) == (exactlyThree ? 3 : 4);
}

std::int32_t bottomOfPlayedRun() {
    const Rank first = playedAt(1);
    // The king may start the run only while the seat itself holds the ace, since then no opponent
    // has a card above it.
    const bool aceGone = first == kAce || (seatRank(1) == kAce && first == kKing);
    if (!aceGone) return 1;
    // Walk down while each next played card is the one just below.
    Rank bottom = first;
    // With ace, king, queen and ten played, the walk goes ace, king, queen and stops at the gap,
    // so the queen is returned. The card just below the result is the highest one not yet played,
    // the seat's own ace aside.
    for (int slot = 2; slot <= 13 && playedAt(slot) == bottom - 1 && bottom > 1; ++slot) {
        bottom = playedAt(slot);
    }
    return bottom;
}

bool partnerWinnersAtLeast(std::int32_t n) {
    AGlobal& g = sharedGlobal();
    const Seat seat = g.curSeat;
    CurSuitGuard keep;
    g.curSeat = partnerOf(seat);
    std::int32_t winners = 0;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (suit == g.chosenSuit) continue;
        g.curSuit = suit;
        // The two tests add up separately, so one suit that passes both counts as two winners. An
        // n of 2 can therefore be met by a single suit.
        if (holdsMasterCard()) ++winners;
        if (ourSideHonoursAllWin()) ++winners;
    }
    g.curSeat = seat;
    return winners >= n;
}

bool kingDoubletonOppositeLow() {
    const Rank seatTop = seatRank(1);
    const Rank partnerTop = partnerRank(1);
    // A void also passes as nine or lower, so K-5 opposite no card at all is accepted. The
    // mirrored case below treats the seat's void the same way.
    if (seatTop == kKing && partnerTop <= kNine) {
        return seatLength() == 2 && seatRank(2) <= kJack;
    }
    if (partnerTop == kKing && seatTop <= kNine) {
        return partnerLength() == 2 && partnerRank(2) <= kJack;
    }
    return false;
}

bool bothHandsLowInSuit() {
    if (lengthWithDummy() <= 4) return false;
    // An empty fourth slot means at most three cards of the suit have been played.
    if (playedAt(4) != kNoCard) return false;
    if (partnerRank(2) > kJack) return false;
    // The third card must exist as well as be low. Without the explicit kNoCard test a doubleton
    // would pass, because an empty slot is also below eight.
    if (partnerRank(3) > kEight || partnerRank(3) == kNoCard) return false;
    if (seatRank(2) > kJack) return false;
    return seatRank(3) <= kNine && seatRank(3) != kNoCard;
}

bool oneTopHonourOutJackAccounted() {
    const bool ace = isRankAccountedFor(kAce);
    const bool king = isRankAccountedFor(kKing);
    const bool queen = isRankAccountedFor(kQueen);
    const bool jack = isRankAccountedFor(kJack);
    if (!ace && king && queen && jack) return true;
    if (!king && ace && queen && jack) return true;
    return !queen && ace && king && jack;
}

bool holdsNoAce() {
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        // Looking at slot 1 is enough, because an ace is the top card of whatever suit it is in.
        if (seatRankIn(suit, 1) == kAce) return false;
    }
    return true;
}

std::int32_t partnersOnlySuit() {
    Suit only = kNoSuit;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (partnerRankIn(suit, 1) == kNoCard) continue;
        // A second suit found ends the search with kNoSuit, the same answer as for a partner with
        // no cards, so callers cannot tell the two cases apart.
        if (only != kNoSuit) return kNoSuit;
        only = suit;
    }
    return only;
}

bool partnerLacksWinner() {
    AGlobal& g = sharedGlobal();
    const Seat seat = g.curSeat;
    g.curSeat = partnerOf(seat);
    std::int32_t first = kNoSuit;
    std::int32_t second = kNoSuit;
    // longSuitsPattern is asked while curSeat is partner, and the range test comes first so that
    // it does not run for an invalid seat. Without two reported suits the answer is false.
    const bool twoSuits = inSeatRange(g.curSeat) && longSuitsPattern(first, second);
    g.curSeat = seat;
    return twoSuits && !isTrumpOneOf(first, second);
}

bool isSuitUnbid(std::int32_t suit) {
    if (!inSuitRange(suit)) return false;
    return !sharedGlobal().suitBidInAuction[suitIndexSHDC(suit)];
}

bool suitBidMarkOfCurrentSuit() {
    const Suit suit = sharedGlobal().curSuit;
    // The range test is needed here because isSuitUnbid answers false for an invalid suit, which
    // the negation would otherwise turn into a bid suit.
    return inSuitRange(suit) && !isSuitUnbid(suit);
}

bool partnerHasBlankAceOppositeLength() {
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (!isSideSuit(suit)) continue;
        if (partnerLengthIn(suit) != 1 || partnerRankIn(suit, 1) != kAce) continue;
        // K-10-4 opposite the bare ace passes this step: three cards, and a second card no higher
        // than the ten. K-J-4 does not.
        if (seatLengthIn(suit) < 3 || seatRankIn(suit, 2) > kTen) continue;
        if (lengthWithDummyOf(suit) > 6) continue;
        if (ourSideDealtTopHonours(suit, true)) continue;
        return true;
    }
    return false;
}

bool seatMasterInPartnersVoid() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        g.curSuit = suit;
        if (partnerRankIn(suit, 1) != kNoCard || !holdsMasterCard()) continue;
        // A master opposite partner's void is not enough by itself. If partner can win elsewhere,
        // the scan goes on to the next suit instead of answering false.
        if (!partnerCanWinElsewhere(true)) return true;
    }
    return false;
}

bool partnerOtherLongSuitReady() {
    AGlobal& g = sharedGlobal();
    const Seat seat = g.curSeat;
    const Seat acting = g.bidderSeat;
    const Suit chosen = g.chosenSuit;
    CurSuitGuard keep;
    // Both curSeat and bidderSeat are turned to partner, so the long-suit and plan tests below see
    // the deal from that side. The original seat stays in `seat` for the lead card check.
    g.curSeat = partnerOf(seat);
    g.bidderSeat = g.curSeat;
    std::int32_t first = kNoSuit;
    std::int32_t second = kNoSuit;
    Suit other = kNoSuit;
    if (inSeatRange(g.curSeat) && longSuitsPattern(first, second)) {
        // chosenSuit must be one of partner's two long suits. If it is neither, `other` stays
        // kNoSuit and the function answers false.
        if (chosen == first) other = second;
        if (chosen == second) other = first;
    }
    // Partner's other long suit: planned, its ace, king and queen with the pair, and the seat
    // holds a card of it to lead.
    bool ready = false;
    if (other != kNoSuit) {
        g.curSuit = other;
        ready = sidePlannedCurrentSuit() && ourSideDealtTopHonours(other, false) &&
                heldRank(seat, other, 1) != kNoCard;
    }
    g.curSeat = seat;
    g.bidderSeat = acting;
    if (!ready) return false;
    // The seat can come back with a master card outside those two suits.
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (suit != other && suit != chosen && holdsMasterInSuit(suit)) return true;
    }
    return false;
}

bool partnerMasterIsJack() {
    AGlobal& g = sharedGlobal();
    // The plan fields are saved because the tests below may change them. They are put back when
    // the answer is false, and left as the tests set them when it is true.
    const std::int32_t planSeat = g.planSeat;
    const std::int32_t planSuit = g.planSuit;
    // Partner holds a master somewhere, and our A-K or A-Q suit faces partner's jack.
    if (partnerMasterSuitHighest() && seatAceWithHonour() &&
        partnerRankIn(g.chosenSuit, 1) == kJack) {
        return true;
    }
    g.planSeat = planSeat;
    g.planSuit = planSuit;
    return false;
}

bool partnerMasterTrumpAndHonoursWin() {
    AGlobal& g = sharedGlobal();
    if (!g.trumpContract) return false;
    const Seat seat = g.curSeat;
    CurSuitGuard keep;
    g.curSeat = partnerOf(seat);
    g.curSuit = g.trumpSuit;
    const bool answer = holdsMasterCard() && ourSideHonoursAllWin();
    g.curSeat = seat;
    return answer;
}

bool dummyHoldsRemainingTrumps() {
    AGlobal& g = sharedGlobal();
    if (!g.trumpContract || !inSuitRange(g.trumpSuit)) return false;
    if (seatRankIn(g.trumpSuit, 1) != kNoCard) return false;
    // For example, four trumps in dummy and nine played make 13, which leaves none for the two
    // remaining hands since the seat has already been found void.
    return dummyTrumpCount() + playedCountInSuit(true) == 13;
}

bool ledCardTouchesPlayedCard() {
    const AGlobal& g = sharedGlobal();
    const Rank led = g.ledCardRank;
    Rank lastAbove = kNoCard;
    for (int slot = 1; slot <= 5; ++slot) {
        const Rank played = playedRank(g.ledCardSuit, slot);
        // The loop ends with lastAbove as the lowest played card still above the led one. With
        // ace, king and jack played and the ten led, it is the jack and the answer is true; with
        // ace and queen played it is the queen and the answer is false.
        if (played <= led) break;
        lastAbove = played;
    }
    return lastAbove != kNoCard && led == lastAbove - 1;
}

bool ledCardTouchesInDummysShortSuit() {
    const Suit shortSuit = shortestSuitNotTrump();
    if (shortSuit == kNoSuit) return false;
    const Seat dummy = dummySeat();
    const Rank seatTop = seatRankIn(shortSuit, 1);
    if (seatTop < kJack) return false;
    if (!isSuitUnbid(shortSuit)) return false;
    if (seatLengthIn(shortSuit) < 2) return false;
    if (heldRank(dummy, shortSuit, 1) != kAce) return false;
    // Dummy's card under the ace must be lower than the seat's top card. A seat holding Q-5 passes
    // against A-J in dummy but not against A-K.
    if (heldRank(dummy, shortSuit, 2) >= seatTop) return false;
    return ledCardTouchesPlayedCard();
}

bool chosenSuitTopHonourOut() {
    const Suit suit = sharedGlobal().chosenSuit;
    std::int32_t ours = 0;
    // Three slots per holding suffice, as a suit has just three cards of queen or higher and they
    // come first. Each one played or held by the pair counts once, so a total below 3 means an
    // opponent still has one.
    for (int slot = 1; slot <= 3; ++slot) {
        if (playedRank(suit, slot) >= kQueen) ++ours;
        if (partnerRankIn(suit, slot) >= kQueen) ++ours;
        if (seatRankIn(suit, slot) >= kQueen) ++ours;
    }
    return ours < 3;
}

bool chosenMasterWithoutExit() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    g.curSuit = g.chosenSuit;
    // The seat's top card must be the one directly under the played run: with ace and king gone,
    // the queen.
    if (seatRank(1) != bottomOfPlayedRun() - 1) return false;
    if (!holdsMasterCard()) return false;
    // A total of 11 passes and leaves two cards of the suit with the opponents; 12 or 13 is
    // refused.
    if (sideLengthInCurrentSuit() + playedCountInSuit(false) > 11) return false;
    return !pickSuitForExit(false);
}

bool memoSuitTopFourNotLast() {
    AGlobal& g = sharedGlobal();
    // findLongSuitBesideSolidSuit in pattern_pickers.cpp sets this flag, and fills chosenSuitMemo
    // if it was still 0. Both must be set for the remembered suit to be looked at.
    if (g.chosenSuitMemo <= 0 || !g.suitChoiceFlags[1]) return false;
    if (!inSuitRange(g.chosenSuitMemo)) return false;
    CurSuitGuard keep;
    g.curSuit = g.chosenSuitMemo;
    if (!sidePlannedCurrentSuit() || !fourTopCardsBetweenUs()) return false;
    return !cardAfterCountIsLast();
}

bool planMemoBOpenForCurrent() {
    const AGlobal& g = sharedGlobal();
    return g.planMemoB.seat == g.curSeat && g.planMemoB.suit == g.curSuit && !g.planMemoB.flag;
}

bool planMemoBOpenForPlanSuit() {
    const AGlobal& g = sharedGlobal();
    return g.planMemoB.seat == g.curSeat && g.planMemoB.suit == g.planSuit && !g.planMemoB.flag;
}

bool partnershipDealtHonoursAre(std::int32_t suit, bool exactlyTwo) {
    const AGlobal& g = sharedGlobal();
    if (!inSuitRange(suit)) return false;
    std::int32_t honours = 0;
    // The dealt hands are read, so honours already played still count. The two seats must differ,
    // or the same honours would be counted twice.
    for (Seat seat : {g.bidderSeat, partnerOf(g.curSeat)}) {
        if (!inSeatRange(seat)) continue;
        for (int slot = 1; slot <= 13; ++slot) {
            const TheDeckRec& card = g.dealtHands[seat][slot];
            if (card.suit == suit && card.rank >= kQueen) ++honours;
        }
    }
    return honours == (exactlyTwo ? 2 : 3);
}

bool dummyHasTwoLowSideSuits(std::int32_t excluded) {
    const Seat dummy = dummySeat();
    std::int32_t low = 0;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (!isSideSuit(suit) || suit == excluded) continue;
        // A void in dummy counts as low too, because an empty slot ranks below nine.
        if (heldRank(dummy, suit, 1) <= kNine) ++low;
    }
    return low == 2;
}

bool longestSuitRunsFree() {
    AGlobal& g = sharedGlobal();
    // The counts are those of the suit current on entry.
    const std::int32_t held = heldCountOfCurrentSuit();
    const std::int32_t dummyCount = dummyHeldCount(true);
    const std::int32_t played = playedCountInSuit(false);
    const Suit longest = strictlyLongestSuitOfCurrentHand();
    if (longest == kNoSuit) return false;
    CurSuitGuard keep;
    g.curSuit = longest;
    const bool declarer = isCurrentSeatDeclarer();
    // 1. The seat must hold the suit.
    if (seatRank(1) == kNoCard) return false;
    const bool touching = seatRank(2) != kNoCard && seatRank(1) == seatRank(2) + 1;
    // Declarer counts its own hand, dummy or a defender dummy's.
    const std::int32_t own = declarer ? held : dummyCount;
    bool runs = false;
    // 2. Dummy's count and the played cards make the suit.
    // 3. Declarer's count the same.
    if (own + played == 13) runs = true;
    // 4. Declarer's count one card short, below its master.
    // 5. Dummy's count the same.
    else if (own + played == 12 && holdsMasterCard())
        runs = true;
    // 6. Declarer's count two cards short, below its two touching masters.
    // 7. Dummy's count the same.
    else if (own + played == 11 && holdsMasterCard() && touching)
        runs = true;
    // 8. Otherwise the suit does not run.
    if (!runs) return false;
    // chosenSuit is written on this path alone, so a caller that gets false still has its earlier
    // choice.
    g.chosenSuit = longest;
    return true;
}
