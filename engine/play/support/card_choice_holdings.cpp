/*
 * Tests patterns in the two hands of a partnership, mostly by pointing the shared curSuit at a
 * suit and asking queries that read it. A CurSuitGuard covers those moves so that the caller's
 * suit comes back on every return. Tests that pick a suit write chosenSuit as their result, while
 * seat, work hand and card index have no such guard and are put back by hand where they are moved.
 * Several tests start from longSuitsPattern, which supplies the pair of suits they compare.
 */
#include "engine/play/support/card_choice_holdings.h"

#include "engine/core/auction_records.h"
#include "engine/core/claims.h"
#include "engine/core/global.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/valuation.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/support/both_hands_pickers.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/void_suit_choice.h"

namespace {

// holdsMasterCard reads curSuit, so the suit is swapped in for this one call.
bool holdsMasterOf(Suit suit) {
    CurSuitGuard guard;
    sharedGlobal().curSuit = suit;
    return holdsMasterCard();
}

// Aces of the hand under evaluation: suits of workHand headed by the ace.
int workHandAces() {
    int aces = 0;
    for (Suit suit = 1; suit <= 4; ++suit) aces += workHandRank(suit, 1) == kAce ? 1 : 0;
    return aces;
}

// The cards of a suit that dummy still holds.
int dummyCount(Suit suit) {
    return inSuitRange(suit) ? sharedGlobal().dummyHeldCounts[suit] : 0;
}

}  // namespace

bool partnerSuitMark(std::int32_t suit) {
    const AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat) || !inSuitRange(suit)) return false;
    // trickShownOut is indexed by the seat's NSEW index, not by the seat number itself.
    return g.trickShownOut[seatIndexNSEW(partnerOf(g.curSeat))][suit] != 0;
}

bool defenderVoidPartnerOutOfTrumps() {
    const AGlobal& g = sharedGlobal();
    return isDefenderActing() && seatLengthIn(g.trumpSuit) == 0 && partnerSuitMark(g.trumpSuit);
}

// Finds an unplayed side suit with two or more cards in each hand, the seat's headed by the jack
// or higher and partner's by the ten or lower, where the master test fails. Q 6 facing 9 4 fits if
// the master is missing; Q 6 facing J 4 is skipped.
bool sideSuitHonourWithoutMaster() {
    const AGlobal& g = sharedGlobal();
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (isTrumpSuit(suit) || suit == g.curSuit || playedSlotCount(suit) > 0) continue;
        if (seatLengthIn(suit) < 2 || seatRankIn(suit, 1) < kJack) continue;
        if (partnerLengthIn(suit) < 2 || partnerRankIn(suit, 1) > kTen) continue;
        if (!holdsMasterOf(suit)) return true;
    }
    return false;
}

// The current suit must be one of the pair and pass both tests first; then curSuit is switched and
// the other suit must pass the same two.
bool otherSuitOfPairWins(std::int32_t a, std::int32_t b) {
    AGlobal& g = sharedGlobal();
    CurSuitGuard guard;
    const Suit current = g.curSuit;
    if ((current != a && current != b) || !holdsMasterCard() || ourSideHonoursAllWin()) {
        return false;
    }
    g.curSuit = current == a ? b : a;
    return holdsMasterCard() && ourSideHonoursAllWin();
}

bool partnerCanWinElsewhere(bool useChosen) {
    AGlobal& g = sharedGlobal();
    CurSuitGuard guard;
    const Suit excluded = useChosen ? g.chosenSuit : g.curSuit;
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (suit == excluded) continue;
        g.curSuit = suit;
        const bool topCards = ourSideHoldsTopCards(false);
        // First way: the master, with partner able to follow. A singleton with partner is enough
        // only when the side does not hold the top cards.
        if (holdsMasterCard() && partnerLength() > 0 && (partnerLength() >= 2 || !topCards)) {
            return true;
        }
        if (topCards && seatLength() >= 2 && partnerLength() >= 2) {
            const Rank s1 = seatRank(1);
            const Rank p1 = partnerRank(1);
            // Second way: partner's top card lies just above the seat's, or two above with the
            // card between already played. A queen facing the ace therefore counts only once the
            // king has gone.
            if (s1 == p1 - 1 || (s1 == p1 - 2 && highCardPlayedInSuit(p1 - 1))) return true;
        }
    }
    return false;
}

bool sideSuitSeatVoidPartnerHolds() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard guard;
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (isTrumpSuit(suit)) continue;
        g.curSuit = suit;
        if (seatLength() != 0 || partnerLength() == 0) continue;
        // partnerCanWinElsewhere(false) leaves out curSuit, which is the candidate here, so the
        // win must come from a different suit.
        if (ourSideHasMasterSequence() || !partnerCanWinElsewhere(false)) continue;
        // With trumps still unaccounted for, seven cards played in the suit pass if no opponent
        // has shown out of it, and eight do not.
        if (trumpsAccountedFor() ||
            (playedCountInSuit(false) < 8 && !opponentShowedOutOfCurrentSuit())) {
            return true;
        }
    }
    return false;
}

// Answers only when the current suit itself passes the top-honour test and exactly one of the two
// candidates does; both or neither gives false. Nothing is written until then, so a failed call
// leaves chosenSuit and cashPlan as they were.
bool chooseSuitLackingAceKing(std::int32_t a) {
    AGlobal& g = sharedGlobal();
    if (!ourSideDealtTopHonours(g.curSuit, true)) return false;
    const Suit b = g.cardChoiceMemo;
    if (!inSuitRange(a) || !inSuitRange(b)) return false;
    const bool aDealt = ourSideDealtTopHonours(a, true);
    const bool bDealt = ourSideDealtTopHonours(b, true);
    if (aDealt == bDealt) return false;
    const Suit other = aDealt ? b : a;
    g.chosenSuit = other;
    g.cashPlan[1] = g.curSeat;
    g.cashPlan[2] = other;
    return true;
}

bool pickShortSuitBesideMasterSequence() {
    AGlobal& g = sharedGlobal();
    Suit first = 0;
    Suit second = 0;
    if (!longSuitsPattern(first, second)) return false;
    CurSuitGuard guard;
    // The guard covers curSuit only, so the card index is saved here and put back after the two
    // calls that pick a lowest card. Their answers are compared as lengths.
    const std::int32_t index = g.curCardIndex;
    g.curSuit = first;
    const std::int32_t firstLength = chooseLowestCardOfSuit();
    g.curSuit = second;
    const std::int32_t secondLength = chooseLowestCardOfSuit();
    g.curCardIndex = index;
    if (firstLength == secondLength) return false;
    const Suit longer = firstLength > secondLength ? first : second;
    const Suit shorter = longer == first ? second : first;
    // The longer suit needs the master and a second card touching its top. The shorter needs a
    // second card of nine or lower that does not touch its top: A K 7 4 beside Q 8 3 picks the
    // second suit, while 10 9 3 in its place is refused.
    if (!holdsMasterOf(longer) || seatRankIn(longer, 2) != seatRankIn(longer, 1) - 1) return false;
    const Rank second2 = seatRankIn(shorter, 2);
    if (second2 == kNoCard || second2 > kNine || second2 == seatRankIn(shorter, 1) - 1) {
        return false;
    }
    g.chosenSuit = shorter;
    return true;
}

bool dummyEndingSuitTest() {
    AGlobal& g = sharedGlobal();
    if (!g.trumpContract) return false;
    const bool dummyTrumpless = dummyTrumpCount() == 0;
    if (dummyTrumpless && planDefencePlay() && dummyHoldsSuitCount(2)) {
        CurSuitGuard guard;
        // Once dummyMasterSingletonSuit succeeds its comparison is final; if it fails, control
        // goes on to the test for a single suit in dummy.
        if (dummyMasterSingletonSuit()) return g.chosenSuit == g.curSuit;
    }
    if (!dummyTrumpless || !dummyHoldsSuitCount(1)) return false;
    Suit first = 0;
    Suit second = 0;
    if (!longSuitsPattern(first, second)) return false;
    // Here chosenSuit is an input: it must be one of the pair and differ from curSuit.
    const Suit last = g.chosenSuit;
    if (last != first && last != second) return false;
    return last != g.curSuit;
}

bool pickDoubletonPairSuit() {
    AGlobal& g = sharedGlobal();
    Suit first = 0;
    Suit second = 0;
    if (!longSuitsPattern(first, second)) return false;
    if (seatLengthIn(first) != 2 || seatLengthIn(second) != 2) return false;
    if (!dummyHoldsSuitCount(2) || dummyCount(first) == 0 || dummyCount(second) == 0) return false;
    // The second suit is the fallback, taken also when the card in currentTrick[1] belongs to
    // neither suit of the pair.
    g.chosenSuit = g.currentTrick[1].suit == first ? first : second;
    return true;
}

// The picker writes chosenSuit, and that stays set even when the count below answers false. The
// trumps must be strictly fewer than the cards of the suit: two against three passes, three
// against three does not.
bool shortSuitOutlastsTrumps() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard guard;
    if (!pickSuitSeatShortPartnerVoid()) return false;
    const Suit suit = g.chosenSuit;
    if (isCurrentSeatDeclarer()) return dummyTrumpCount() < g.actingHeldCounts[suit];
    return partnerTrumpCount() < dummyCount(suit);
}

// Ace-high length with king and queen both unaccounted for and the suit not yet played. A 9 6 4 3
// facing dummy's J 8 fits: five cards, seven together, and second cards of nine and eight.
// Partner's second card must be eight or higher, so a singleton there fails.
bool aceLongSuitHonoursOut() {
    if (sidePlannedCurrentSuit() || seatRank(1) != kAce) return false;
    if (isRankAccountedFor(kKing) || isRankAccountedFor(kQueen)) return false;
    if (playedCountInSuit(false) > 0 || lengthWithDummy() < 7) return false;
    return seatLength() >= 5 && seatRank(2) >= kEight && partnerRank(2) >= kEight;
}

// The tests run on the other suit of the pair, but the suit chosen is the current one. If curSuit
// is not in the pair, the first suit is the one tested.
bool chooseCurrentSuitPartnerShownOut() {
    AGlobal& g = sharedGlobal();
    Suit first = 0;
    Suit second = 0;
    if (!longSuitsPattern(first, second)) return false;
    CurSuitGuard guard;
    const Suit current = g.curSuit;
    const Suit other = first == current ? second : first;
    g.curSuit = other;
    if (dummyCount(other) != 0 || !partnerShowedOutOfCurrentSuit()) return false;
    // Held and played cards adding up to 12 or fewer leave at least one card of the suit in
    // another hand.
    if (seatLength() + playedCountInSuit(false) > 12 || !holdsMasterCard()) return false;
    g.chosenSuit = current;
    return true;
}

bool dummyHeadsBelowSeatInPair() {
    Suit first = 0;
    Suit second = 0;
    if (!longSuitsPattern(first, second)) return false;
    const Seat dummy = dummySeat();
    for (Suit suit : {first, second}) {
        const Rank top = heldRank(dummy, suit, 1);
        // Dummy must hold a card in both suits; a void fails instead of counting as lower.
        if (top == kNoCard || top >= seatRankIn(suit, 1)) return false;
    }
    return true;
}

bool masterWithPartnerInSuit(std::int32_t a, std::int32_t b) {
    AGlobal& g = sharedGlobal();
    CurSuitGuard guard;
    // guard.saved() is the suit on entry. The other one of the pair is tested, and a is taken when
    // the entry suit is neither.
    g.curSuit = a == guard.saved() ? b : a;
    if (!inSuitRange(g.curSuit) || !holdsMasterCard() || partnerLength() == 0) return false;
    return sidePlannedCurrentSuit() || seatRank(2) == seatRank(1) - 1;
}

// The king is read from the work hand but partner is found from curSeat, so both must refer to the
// same player when this is called. K 5 counts and a bare king does not; partner's ace, held or
// already played, rules the suit out.
std::int32_t guardedKingsWithoutPartnerAce() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard guard;
    const Seat partner = partnerOf(g.curSeat);
    std::int32_t count = 0;
    for (Suit suit = 1; suit <= 4; ++suit) {
        g.curSuit = suit;
        const bool guardedKing = workHandLength(suit) >= 2 &&
                                 (workHandRank(suit, 1) == kKing || workHandRank(suit, 2) == kKing);
        if (!guardedKing || heldRank(partner, suit, 1) == kAce) continue;
        // rankPlayedBySeat looks in curSuit, which is why the loop sets it.
        if (rankPlayedBySeat(kAce, partner)) continue;
        ++count;
    }
    return count;
}

// Counts aces and guarded kings for partner, then for the seat. One ace with partner, two with the
// seat and the seat's K 5 in the fourth suit make 1 + 0 + 2 + 1 = 4, which is enough.
bool partnershipControlsOverThree() {
    AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat)) return false;
    const Seat seat = g.curSeat;
    const Seat workSeat = g.workHandSeat;
    const std::int32_t index = g.curCardIndex;
    const Seat partner = partnerOf(seat);
    // The work hand seat and curSeat move together and the hand is loaded again after each move,
    // since the king count reads both. The seat's own hand comes last, so it is the one left
    // loaded.
    g.workHandSeat = partner;
    g.curSeat = partner;
    loadHandForEvaluation();
    const int partnerAces = workHandAces();
    const std::int32_t partnerKings = guardedKingsWithoutPartnerAce();
    g.workHandSeat = seat;
    g.curSeat = seat;
    loadHandForEvaluation();
    const int ownAces = workHandAces();
    const std::int32_t ownKings = guardedKingsWithoutPartnerAce();
    g.workHandSeat = workSeat;
    g.curCardIndex = index;
    return partnerAces == 4 || ownAces == 4 || partnerAces + partnerKings + ownAces + ownKings >= 4;
}

bool cardChoiceNeverTest() {
    return false;
}

bool aceSuitAfterOpponentsHighBid() {
    const AGlobal& g = sharedGlobal();
    if (!isDefenderActing() || g.defenceTarget != g.chosenSuit || !inSuitRange(g.chosenSuit)) {
        return false;
    }
    const char level = theirLastBid(kCallLevel);
    // The level is a character, so it is compared with digit characters; anything outside '3' to
    // '7' ends the test.
    if (level < '3' || level > '7') return false;
    CallChars ours{};
    ourLastBid(ours);
    // The side's last bid must be partner's, in a strain other than the chosen suit.
    if (ours[kCallLetter] != partnerLetter() || ourLastBidStrainIndex() == g.chosenSuit) {
        return false;
    }
    const Suit suit = g.chosenSuit;
    // Reads the work hand, which must already be loaded. A J 6 2 passes; A 10 6 2 fails on its
    // second card and A J 6 on length.
    if (workHandLength(suit) < 4 || workHandRank(suit, 1) != kAce ||
        workHandRank(suit, 2) < kJack) {
        return false;
    }
    return lastOpponentBidByRho();
}
