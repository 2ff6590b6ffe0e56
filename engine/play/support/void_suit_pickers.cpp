/*
 * Scans the suits for voids and ruffing chances of curSeat, its partner and the dummy, reading
 * holdings in which slot 1 is the top card and rank 0 an empty slot. Four pickers hand a test to
 * pickFirstSideSuit, which writes the first matching side suit to chosenSuit; the others run their
 * own loops. All of them share the play cursor in sharedGlobal(): holding questions that take no
 * suit depend on curSuit, so a loop that asks them moves it first and puts it back before
 * returning.
 */
#include "engine/play/support/void_suit_pickers.h"

#include "engine/play/support/suit_pick_loop.h"

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"

// Reads the hands directly and leaves curSuit alone. chosenSuit is written only on success. In
// notrump nothing is skipped, so all four suits count.
bool pickSideSuitSeatIsVoidIn() {
    AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat)) return false;
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (g.trumpContract && suit == g.trumpSuit) continue;
        if (g.handCards[g.curSeat][suit][1].rank == 0) {
            g.chosenSuit = suit;
            return true;
        }
    }
    return false;
}

std::int32_t findDummyLongLowSuit() {
    const AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat)) return 0;
    const Seat dummy = dummySeat();
    for (Suit suit = 4; suit >= 1; --suit) {
        if (g.trumpContract && suit == g.trumpSuit) continue;
        const Rank dummyTop = g.handCards[dummy][suit][1].rank;
        // A void has top rank 0 and would pass the comparison with the ten, so the test for a held
        // card has to stand beside it. Dummy's 10 8 4 opposite a single 6 passes; dummy's J 2 does
        // not.
        if (dummyTop != 0 && dummyTop <= kTen && g.handCards[g.curSeat][suit][1].rank != 0) {
            return suit;
        }
    }
    return 0;
}

namespace {

bool holdsSuit(Seat seat, Suit suit) {
    return heldRank(seat, suit, 1) != kNoCard;
}

bool holdsTrump(Seat seat) {
    // The range test comes first because trumpSuit is then used to look up a holding; a value
    // outside the suits answers false.
    return inSuitRange(sharedGlobal().trumpSuit) && holdsSuit(seat, sharedGlobal().trumpSuit);
}

// The first side suit passing the test, in chosenSuit; curSuit moves over the suits and is put
// back.
template <class Test>
bool pickFirstSideSuit(Test test) {
    AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat)) return false;
    CurSuitGuard guard;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (!isSideSuit(suit)) continue;
        // The cursor has to be on the suit before the test runs, because a test may ask
        // ourSideHoldsTopCards, which is given no suit. The guard restores it on either return.
        g.curSuit = suit;
        if (test(suit)) {
            g.chosenSuit = suit;
            return true;
        }
    }
    return false;
}

}  // namespace

bool pickSuitPartnerIsVoidIn() {
    return pickFirstSideSuit([](Suit suit) {
        return partnerRankIn(suit, 1) == kNoCard && seatRankIn(suit, 1) != kNoCard;
    });
}

bool countOrPickVoidSideSuits(bool usePartner, bool pick) {
    AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat)) return false;
    const Seat seat = usePartner ? partnerOf(g.curSeat) : g.curSeat;
    Suit firstVoid = kNoSuit;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (!isSideSuit(suit) || holdsSuit(seat, suit)) continue;
        // The first void is only remembered and the second settles the answer. Void in hearts and
        // diamonds, the scan notes hearts, passes clubs and returns true at diamonds, with hearts
        // in chosenSuit if pick is set. A single void ends in false.
        if (firstVoid == kNoSuit) {
            firstVoid = suit;
            continue;
        }
        if (pick) g.chosenSuit = firstVoid;
        return true;
    }
    return false;
}

bool findVoidForRuff() {
    return pickFirstSideSuit([](Suit suit) {
        const Seat seat = sharedGlobal().curSeat;
        // Partner has to hold the suit, or it could not lead it for curSeat to ruff.
        return !holdsSuit(seat, suit) && holdsTrump(seat) && partnerRankIn(suit, 1) != kNoCard;
    });
}

bool findSuitPartnerSingletonAce() {
    return pickFirstSideSuit([](Suit suit) {
        // The ace draws partner's only card, which leaves partner void with a trump for the next
        // round.
        return partnerLengthIn(suit) == 1 && partnerRankIn(suit, 1) != kKing &&
               holdsTrump(partnerOf(sharedGlobal().curSeat)) && seatRankIn(suit, 1) == kAce;
    });
}

bool findSuitPartnerSingletonTop() {
    return pickFirstSideSuit([](Suit suit) {
        return partnerLengthIn(suit) == 1 && holdsTrump(partnerOf(sharedGlobal().curSeat)) &&
               seatLengthIn(suit) >= 3 && seatRankIn(suit, 1) <= kNine &&
               ourSideHoldsTopCards(false);
    });
}

std::int32_t findSuitPartnerVoidWithTrumps() {
    AGlobal& g = sharedGlobal();
    if (!g.trumpContract || !inSeatRange(g.curSeat)) return kNoSuit;
    CurSuitGuard guard;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        g.curSuit = suit;
        // Trumps need no skip in this loop, since partner cannot be void in trumps and hold one.
        // The suit is only returned; chosenSuit is not written.
        if (seatRankIn(suit, 1) != kNoCard && !topHonourGuarded() &&
            partnerRankIn(suit, 1) == kNoCard && holdsTrump(partnerOf(g.curSeat))) {
            return suit;
        }
    }
    return kNoSuit;
}

bool dummyHasTrumps() {
    const AGlobal& g = sharedGlobal();
    return g.trumpContract && holdsTrump(dummySeat());
}

bool partnerVoidInChosen() {
    const AGlobal& g = sharedGlobal();
    // An out-of-range curSeat gives the same false as a partner who still holds the suit.
    return inSeatRange(g.curSeat) && partnerRankIn(g.chosenSuit, 1) == kNoCard;
}

bool seatCanRuffCurrentSuit() {
    AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat)) return false;
    setActingSeatToPartner();
    const Seat partner = partnerOf(g.curSeat);
    const bool canRuff = !holdsSuit(partner, g.curSuit) && holdsTrump(partner);
    // bidderSeat is overwritten with curSeat, not saved and restored, so a caller that had another
    // seat acting must set it again.
    g.bidderSeat = g.curSeat;
    recountActingHand();
    return canRuff;
}

bool findSuitToGiveRuff() {
    AGlobal& g = sharedGlobal();
    const Suit entry = g.curSuit;
    if (!inSeatRange(g.curSeat)) return false;
    const Seat seat = g.curSeat;
    const Seat partner = partnerOf(seat);
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        g.curSuit = suit;
        // A suit we do not control, or whose winner may go once eight cards are gone.
        const bool candidate =
            !holdsMasterCard() || (playedRank(suit, 8) != kNoCard &&
                                   (trumpsAccountedFor() || !opponentsWouldSetWith(1, true)));
        // Being void here yet holding a trump also rules out the trump suit itself without a
        // separate test.
        if (!candidate || holdsSuit(partner, suit) || !holdsSuit(seat, suit) ||
            !holdsTrump(partner)) {
            continue;
        }
        g.chosenSuit = suit;
        g.curSuit = entry;
        // The lowest card that is not the ace (any card once trumps are drawn).
        const bool drawn = trumpsAccountedFor();
        // Starting at the length tries the lowest card first. With A 7 3, slot 3 is taken at once;
        // only a lone ace can fall through the loop, and only while trumps are out.
        for (int slot = holdingLength(seat, suit); slot >= 1; --slot) {
            if (heldRank(seat, suit, slot) != kAce || drawn) {
                g.chosenCardIndex = slot;
                return true;
            }
        }
        // A lone ace ends the search: later suits are not tried and chosenCardIndex keeps its
        // earlier value.
        g.chosenSuit = entry;
        return false;
    }
    g.curSuit = entry;
    g.chosenSuit = entry;
    return false;
}

bool trumpCountPlan() {
    AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat)) return false;
    CurSuitGuard guard;
    const Seat seat = g.curSeat;
    const Seat partner = partnerOf(seat);
    g.curSuit = g.trumpSuit;
    // The result serves as the slot of curSeat's lowest trump, with 0 for no trumps, which skips
    // the comparison below.
    const std::int32_t trumps = chooseLowestCardOfSuit();
    // Partner cannot overruff our lowest trump: it must be able to ruff a suit we lead.
    if (trumps != 0 && heldRank(partner, g.trumpSuit, 1) <= heldRank(seat, g.trumpSuit, trumps)) {
        // A partner without trumps has top rank 0, so it lands here and gets false. The picker
        // writes chosenSuit, which stays changed even if the count below then fails.
        if (!holdsTrump(partner) || !pickSuitPartnerIsVoidIn()) return false;
    }
    int withoutMaster = 0;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (!isSideSuit(suit)) continue;
        g.curSuit = suit;
        if (holdsMasterCard()) continue;
        // A solid holding with partner's length is as good as a master.
        if (holdsSuit(seat, suit) && ourSideHoldsTopCards(false) && partnerLengthIn(suit) >= 2) {
            continue;
        }
        ++withoutMaster;
    }
    // With three side suits in a trump contract, each must lack a master; one master or one
    // excused holding leaves 2 and answers false.
    return withoutMaster == 3;
}
