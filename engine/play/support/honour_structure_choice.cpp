/*
 * Picks a suit to lead or switch to by pointing the shared cursor (curSuit, and at times curSeat)
 * at one holding after another and putting the same tests to each. The first suit that passes is
 * the answer, so the order of the scan settles ties. The tests read the cursor, which must
 * therefore be set before they are called, and the scans of partner's hand swap curSeat and put it
 * back on the way out. The switch part turns the picked suit into a strain letter and looks it up
 * with the contract's strain to decide between a signal and the lowest card.
 */
#include "engine/play/support/honour_structure_choice.h"

#include "engine/core/auction_records.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/trick.h"
#include "engine/core/weak_two_bids.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/play_summary.h"
#include "engine/play/support/signal_cards.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/suit_winners.h"
#include "engine/play/support/top_honour_pickers.h"

namespace {

// The seat owns curSuit: every card still out is with the side (the acting hand for a
// defender, or partner has signalled in it).
bool ownsSuit(bool defender) {
    // Counts in curSuit, which the caller must have set. Five cards held and eight played make 13,
    // so no other hand has one left.
    const int played = playedCountInSuit(false);
    if (defender) return heldCountOfCurrentSuit() + played == 13 || partnerSignalInSuit();
    return sideLengthInCurrentSuit() + played == 13;
}

// Step 1 of the honour-structure choice: the first owned suit the seat holds.
Suit firstOwnedSuit(bool defender, Suit skip) {
    AGlobal& g = sharedGlobal();
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (suit == skip) continue;
        // Moves curSuit and leaves it there; both callers hold a CurSuitGuard.
        g.curSuit = suit;
        if (seatLength() > 0 && ownsSuit(defender)) return suit;
    }
    return 0;
}

// The honour has been played or is the seat's top card.
bool goneOrSeatTop(Rank honour) {
    // Just one card can be the seat's top, so this excuses at most one unplayed honour per suit.
    // For partner's ten, at least three of the four higher honours must have been played.
    return highCardPlayedInSuit(honour) || seatRank(1) == honour;
}

// Tells whether partner's top card in curSuit is high once the seat's own top card is out of the
// way. A void or a top card below the ten gives false.
bool partnerTopIsNextWinner() {
    const Rank p1 = partnerRank(1);
    switch (p1) {
        case kAce:
            return true;
        case kKing:
            return highCardPlayedInSuit(kAce) || seatRank(1) == kAce;
        case kQueen:
            return goneOrSeatTop(kKing) && goneOrSeatTop(kAce);
        case kJack:
            return goneOrSeatTop(kKing) && goneOrSeatTop(kAce) && goneOrSeatTop(kQueen);
        case kTen:
            return goneOrSeatTop(kKing) && goneOrSeatTop(kAce) && goneOrSeatTop(kQueen) &&
                   goneOrSeatTop(kJack);
        default:
            return false;
    }
}

// Pairs (contract strain, switch strain) that call for a signal / for the lowest card, by the
// current suit.
struct SwitchRow {
    Suit current;
    // Each pair is ordered, contract strain first. With spades current and hearts the contract, a
    // diamond switch asks for a signal and a club switch for the lowest card. The first letters
    // are all suits, so no pair fits a notrump contract.
    char signal[3][2];
    char lowest[3][2];
};
constexpr SwitchRow kSwitchRows[] = {
    {kSpades, {{'h', 'd'}, {'d', 'h'}, {'c', 'h'}}, {{'d', 'c'}, {'h', 'c'}, {'c', 'd'}}},
    {kHearts, {{'s', 'd'}, {'d', 's'}, {'c', 's'}}, {{'d', 'c'}, {'s', 'c'}, {'c', 'd'}}},
    {kClubs, {{'s', 'h'}, {'d', 's'}, {'h', 's'}}, {{'s', 'd'}, {'d', 'd'}, {'h', 'd'}}},
    {kDiamonds, {{'s', 'h'}, {'h', 's'}, {'c', 's'}}, {{'h', 'c'}, {'s', 'c'}, {'c', 'h'}}},
};

bool pairListed(const char (&pairs)[3][2], char t, char w) {
    for (const auto& pair : pairs) {
        if (pair[0] == t && pair[1] == w) return true;
    }
    return false;
}

}  // namespace

bool chooseSuitByHonourStructure() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard guard;
    // Cleared at the start, so a false return leaves 0 here and not an earlier choice.
    g.chosenSuit = 0;
    const bool located = trumpsAccountedFor();
    const bool defender = isDefenderActing();
    // 1. A suit the side owns outright.
    if (g.levelAdvanced && (!g.trumpContract || located)) {
        g.chosenSuit = firstOwnedSuit(defender, 0);
        // 2. Not the trump suit when a side suit is as good.
        if (g.trumpContract && located && g.chosenSuit == g.trumpSuit && g.chosenSuit != 0) {
            // firstOwnedSuit scans upwards, so the suits before trumps that the seat holds have
            // already failed ownsSuit. The declaring side can still take one of them here on the
            // wider test; a defender can gain only from a later suit. If none passes, the trump
            // suit stands.
            for (Suit suit = 1; suit <= 4; ++suit) {
                if (suit == g.trumpSuit) continue;
                g.curSuit = suit;
                if (seatLength() == 0) continue;
                const bool good =
                    defender ? ownsSuit(true)
                             : ownsSuit(false) || holdsMasterCard() || ourSideHoldsTopCards(false);
                if (good) {
                    g.chosenSuit = suit;
                    break;
                }
            }
        }
        if (g.chosenSuit != 0) return true;
    }
    // 3. A suit headed by the master card.
    const bool notrumpDeclaring = !g.trumpContract && !defender;
    for (Suit suit = 1; suit <= 4; ++suit) {
        g.curSuit = suit;
        if (seatLength() == 0 || !holdsMasterCard()) continue;
        // With fewer than six tricks complete, a notrump declarer passes over this one suit even
        // when its master card is held, and goes on to the next.
        if (notrumpDeclaring && completedTrickCount() < 6 && suit == currentSideLastSuit())
            continue;
        g.chosenSuit = suit;
        return true;
    }
    return false;
}

// Takes an owned suit first, and a defender stops there. The declaring side may also take a suit
// with a master sequence, provided one hand's two top cards touch, as K-Q do, or
// touchingTopsBothGuarded accepts it.
bool chooseRunningSuit() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard guard;
    g.chosenSuit = 0;
    const bool defender = isDefenderActing();
    g.chosenSuit = firstOwnedSuit(defender, 0);
    if (g.chosenSuit != 0) return true;
    if (defender) return false;
    for (Suit suit = 1; suit <= 4; ++suit) {
        g.curSuit = suit;
        if (seatLength() == 0 || !ourSideHasMasterSequence()) continue;
        // The kNoCard test comes first so that a singleton's missing second card never enters the
        // rank comparison.
        const bool seatTouch = seatRank(2) != kNoCard && seatRank(1) == seatRank(2) + 1;
        const bool partnerTouch = partnerRank(2) != kNoCard && partnerRank(1) == partnerRank(2) + 1;
        if (seatTouch || partnerTouch || touchingTopsBothGuarded()) {
            g.chosenSuit = suit;
            return true;
        }
    }
    return false;
}

// On failure chosenSuit keeps its old value, so callers must go by the return value.
bool findKingOverPartnerQueenSuit() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard guard;
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (isTrumpSuit(suit)) continue;
        g.curSuit = suit;
        // While trumps are not accounted for, a suit partner has signalled in fails this test.
        const bool c = trumpsAccountedFor() || !partnerSignalInSuit();
        // A king as second card means the seat's top card is the ace, so this is A-K opposite the
        // queen. partnerTopIsNextWinner would refuse it while the king is unplayed, because the
        // king is not the seat's top card.
        if (partnerRank(1) == kQueen && seatRank(2) == kKing && (!g.trumpContract || c)) {
            g.chosenSuit = suit;
            return true;
        }
        if (seatLength() > 0 && c && partnerTopIsNextWinner()) {
            g.chosenSuit = suit;
            return true;
        }
    }
    return false;
}

bool chosenSuitHeldWithPartnerEntry() {
    const AGlobal& g = sharedGlobal();
    bool entry = false;
    for (Suit suit = 1; suit <= 4 && !entry; ++suit) {
        if (isTrumpSuit(suit)) continue;
        entry = seatLengthIn(suit) == 0 && partnerLengthIn(suit) > 0;
    }
    // The order matters: the finder writes chosenSuit, which is read after it, and it is not run
    // at all unless partner holds a side suit the seat is void in.
    return entry && findKingOverPartnerQueenSuit() && seatLengthIn(g.chosenSuit) > 0;
}

bool findBlankAceOrLeadSuit() {
    AGlobal& g = sharedGlobal();
    const bool declaring = !isDefenderActing();
    const bool located = trumpsAccountedFor();
    for (Suit suit = 1; suit <= 4; ++suit) {
        // With eight cards gone at most five remain, and a trump still out could ruff the lead.
        if (!located && playedSlotCount(suit) >= 8) continue;
        if (isTrumpSuit(suit)) continue;
        const int n = seatLengthIn(suit);
        const Rank s1 = seatRankIn(suit, 1);
        bool found = n == 1 && s1 == kAce;
        // With the ace gone the lone king is high, and cashing it leaves partner's queen high in
        // turn.
        found = found || (declaring && n == 1 && s1 == kKing && partnerRankIn(suit, 1) == kQueen &&
                          playedRank(suit, 1) == kAce);
        // The lone queen wins in front of partner's A-K, which both stay for later tricks.
        found = found || (declaring && n == 1 && s1 == kQueen && partnerRankIn(suit, 1) == kAce &&
                          partnerRankIn(suit, 2) == kKing && partnerRankIn(suit, 3) != kNoCard &&
                          partnerRankIn(suit, 3) <= kNine);
        // For a lone queen s1 + 1 is the king, so the range asked about runs from the ace to the
        // king, the cards that outrank it.
        found = found ||
                (playedRank(suit, 1) == kAce && n <= 1 && isEquivalentDown(kAce, s1 + 1, suit));
        if (found) {
            g.chosenSuit = suit;
            return true;
        }
    }
    return false;
}

// Scans from suit 4 down to 1, trumps included, so the highest-numbered suit with partner's master
// card wins.
bool partnerMasterSuitHighest() {
    AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat)) return false;
    CurSuitGuard guard;
    const Seat seat = g.curSeat;
    // From here holdsMasterCard reads partner's hand, until curSeat is put back below.
    g.curSeat = partnerOf(seat);
    const Suit last = currentSideLastSuit();
    bool found = false;
    for (Suit suit = 4; suit >= 1 && !found; --suit) {
        if (suit == last) continue;
        g.curSuit = suit;
        if (holdsMasterCard()) {
            g.chosenSuit = suit;
            // The plan records the suit curSuit held on entry, not the suit just found, which goes
            // to chosenSuit.
            g.planSuit = guard.saved();
            g.planSeat = partnerOf(seat);
            found = true;
        }
    }
    g.curSeat = seat;
    return found;
}

// Records partner's winning side suit as the plan itself and leaves chosenSuit alone, unlike
// partnerMasterSuitHighest.
bool partnerMasterSuitPlan() {
    AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat)) return false;
    CurSuitGuard guard;
    // This shared field keeps its new value after the return. It is also the source for restoring
    // curSeat, so nothing called in the loop may overwrite it.
    g.savedLeadSeat = g.curSeat;
    const Seat partner = partnerOf(g.curSeat);
    g.curSeat = partner;
    bool found = false;
    for (Suit suit = 1; suit <= 4 && !found; ++suit) {
        if (isTrumpSuit(suit)) continue;
        g.curSuit = suit;
        if (holdsMasterCard() || seatRank(1) == kAce) {
            g.planSeat = partner;
            g.planSuit = suit;
            found = true;
        }
    }
    g.curSeat = g.savedLeadSeat;
    return found;
}

bool partnerEntrySuitOutsideBidSuit() {
    AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat)) return false;
    CurSuitGuard guard;
    const Suit bid = strainIndex(firstBidSuitWithHonour());
    const Seat seat = g.curSeat;
    g.curSeat = partnerOf(seat);
    bool found = false;
    for (Suit suit = 1; suit <= 4 && !found; ++suit) {
        if (suit == bid || isTrumpSuit(suit)) continue;
        // Not the suit where the seat's king doubleton sits under partner's guarded ace: the
        // test reads partner, the seat under the cursor, as the hand holding the ace.
        if (kingDoubletonUnderAce(seat, suit)) continue;
        g.curSuit = suit;
        // The length is the original seat's while the other two tests read partner. A lower master
        // card needs a card in the seat to reach it; partner's ace is accepted without one.
        if ((holdingLength(seat, suit) > 0 && holdsMasterCard()) || seatRank(1) == kAce) {
            g.chosenSuit = suit;
            found = true;
        }
    }
    g.curSeat = seat;
    return found;
}

std::int32_t pickHonourSuitForSwitch() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard guard;
    // With the mark set, the evaluated suit is final: if the seat holds none of it the answer is 0
    // and the honour pickers are not tried.
    if (currentSeatPlayMark()) {
        const Suit s = handPlayEvaluation(false);
        return s >= 1 && seatLengthIn(s) > 0 ? s : 0;
    }
    const Seat dummy = dummySeat();
    const bool dummyRuffs = inSuitRange(g.curSuit) && holdingLength(dummy, g.curSuit) == 0 &&
                            g.trumpContract && holdingLength(dummy, g.trumpSuit) > 0;
    // The pickers run even when dummy can ruff, so chosenSuit may change although 0 is returned.
    // The first to succeed ends the chain.
    const bool found = pickSuitHeadedByAceKing() || findKingJackSuit(false) || seatHoldsKQx();
    if (dummyRuffs || !found) return 0;
    return g.chosenSuit;
}

// Leaves decided as it was when no pair matches, or when a lowest-card pair matches but
// chooseSuitForSeat returns 0.
void switchSignalBySuit(Flag& decided) {
    AGlobal& g = sharedGlobal();
    const char w = strainChar(pickHonourSuitForSwitch());
    const char t = g.callStrain;
    for (const SwitchRow& row : kSwitchRows) {
        if (row.current != g.curSuit) continue;
        if (pairListed(row.signal, t, w)) {
            signalCardIntoAnswer(decided);
        } else if (pairListed(row.lowest, t, w) && chooseSuitForSeat(true) != 0) {
            decided = 1;
        }
        return;
    }
}

// When nothing is decided the returned slot is whatever chosenCardIndex held before, so check
// decided before using it.
std::int32_t signalCardIntoAnswer(Flag& decided) {
    AGlobal& g = sharedGlobal();
    chooseSignalCard(decided);
    if (decided) g.chosenCardIndex = g.curCardIndex;
    return g.chosenCardIndex;
}

bool weakTwoSuitAfterHighThirdHand() {
    const AGlobal& g = sharedGlobal();
    const Suit l = g.countedLongestSuit;
    // The range test goes first because the suit is then used in lookups.
    if (!inSuitRange(l) || !bidWasWeakTwoInSuit(l)) return false;
    const TheDeckRec& third = g.lastTrick[3];
    // The seat's own card in the last trick must be a king or ace from another suit.
    if (third.seat != g.curSeat || third.suit == l || third.rank < kKing) return false;
    if (g.lastTrick[1].rank < kQueen) return false;
    if (strainIndex(g.callStrain) == l || theirLastBidStrainIndex() != l) return false;
    // A void passes as well as one or two cards.
    return seatLengthIn(l) <= 2;
}
