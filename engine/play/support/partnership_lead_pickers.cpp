/*
 * Searches for a suit to lead by running a test over the suits and leaving the one that passes in
 * chosenSuit. Tests whose helpers read curSuit go through pickFirstSuit, while those that read
 * ranks and lengths by suit argument can use pickFirstSuitDirect. Slot 1 is a hand's highest card
 * and an empty slot ranks below every card, so a bound such as ten or lower also accepts a missing
 * card unless the test rules that out. Because chosenSuit carries each result, a caller must save
 * it before running another picker.
 */
#include "engine/play/support/partnership_lead_pickers.h"

#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/card_inferences.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/current_suit_tests.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/honour_structure_choice.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_tests.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/suit_pick_loop.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/suit_winners.h"

namespace {

// The seat's, partner's and dummy's k-th card of a suit, the k-th played card, and the k-th
// card and length of the dealt hand.
Rank S(Suit suit, int k) {
    return seatRankIn(suit, k);
}
Rank P(Suit suit, int k) {
    return partnerRankIn(suit, k);
}
Rank D(Suit suit, int k) {
    return dummyRankIn(suit, k);
}
Rank played(Suit suit, int k) {
    return playedRank(suit, k);
}
Rank dealt(Suit suit, int k) {
    return dealtRankIn(suit, k);
}
int dealtLength(Suit suit) {
    return dealtLengthIn(suit);
}
bool accounted(Rank rank) {
    return isRankAccountedFor(rank);
}

bool isEightOrNine(Rank rank) {
    return rank == kEight || rank == kNine;
}

// The cards of the suit held by the seat and partner with the played ones make `total`.
bool oursAndPlayedMake(std::int32_t total) {
    // Thirteen would leave the opponents none, so 12 means one card is out and 11 means two. For
    // example, 5 held and 7 played make 12.
    return sideLengthInCurrentSuit() + playedCountInSuit(false) == total;
}

}  // namespace

// A rank exists once in a suit, so the two middle-card tests together mean that one hand has the
// nine and the other the eight, with the seat's master above its own.
bool findMasterSuitWithMiddleCards() {
    return pickFirstSuit([](Suit s) {
        return holdsMasterCard() && lengthWithDummy() == 7 && isEightOrNine(S(s, 2)) &&
               isEightOrNine(P(s, 1)) && played(s, 2) >= kJack && played(s, 3) <= kTen;
    });
}

// Both hands must be headed by the king or better, which only the ace in one and the king in the
// other can satisfy, such as a bare king opposite A-9-5.
bool findPartnerBlankHonourSuit() {
    return pickFirstSuit([](Suit s) {
        return isSideSuit(s) && partnerLengthIn(s) == 1 && P(s, 1) >= kKing &&
               seatLengthIn(s) >= 3 && S(s, 1) >= kKing && S(s, 2) <= kTen &&
               lengthWithDummy() <= 6 && !ourSideDealtTopHonours(s, false);
    });
}

// An empty second played slot allows at most one card of the suit to have gone. Partner's J-10
// qualifies through its second card although its top card is below the queen.
bool findUnplayedSuitWithPartnerHonours() {
    return pickFirstSuit([](Suit s) {
        return isSideSuit(s) && lengthWithDummy() >= 6 && seatLengthIn(s) >= 2 &&
               partnerLengthIn(s) >= 2 && played(s, 2) == kNoCard &&
               (P(s, 1) >= kQueen || P(s, 2) >= kTen) && !ourSideHasMasterSequence();
    });
}

// The entry choice comes last because it picks a card as it runs, and it takes curSuit as the
// doubleton to stay away from. The cheaper tests must have accepted the suit first.
bool findHonourDoubletonSuit() {
    return pickFirstSuit([](Suit s) {
        return dealtLength(s) == 2 && dealt(s, 2) >= kJack && S(s, 1) != kNoCard &&
               ourSideDealtTopHonours(s, false) && lengthWithDummy() >= 7 &&
               chooseEntryCardBesideDoubleton();
    });
}

// A second card of queen or better makes partner's holding exactly two honours. With the seat
// dealt another of that height, the three are the ace, king and queen, for instance A-Q opposite
// the king.
bool findPartnerQueenDoubletonSuit() {
    return pickFirstSuit([](Suit s) {
        return partnerLengthIn(s) <= 2 && P(s, 2) >= kQueen && S(s, 1) != kNoCard &&
               dealt(s, 1) >= kQueen && played(s, 1) <= kJack && ourSideDealtTopHonours(s, false) &&
               lengthWithDummy() >= 7;
    });
}

bool findKingOppositeJackSuit() {
    return pickFirstSuit([](Suit s) {
        return S(s, 1) == kKing && S(s, 2) != kNoCard && P(s, 1) == kJack && P(s, 2) != kNoCard &&
               !accounted(kQueen) && lengthWithDummy() == 7;
    });
}

// A sum of 13 over seat, dummy and played cards, such as 4, 3 and 6, leaves the other two hands
// void, and the seat's top card beats dummy's.
bool findSuitHeldOnlyByUsAndDummy() {
    return pickFirstSuit([](Suit s) {
        return isSideSuit(s) && D(s, 1) != kNoCard && D(s, 1) < S(s, 1) &&
               heldCountOfCurrentSuit() + dummyHeldCount(true) + playedCountInSuit(false) == 13;
    });
}

// With the ace in partner's hand, a ten in the seat's third slot means that two of the king, queen
// and jack stand above it.
bool findPartnerAceSuitWithTen() {
    return pickFirstSuit([](Suit s) {
        return s != sharedGlobal().establishSuit && P(s, 1) == kAce && P(s, 2) != kNoCard &&
               S(s, 3) == kTen && seatLengthIn(s) >= 4 && !accounted(kKing) &&
               lengthWithDummy() == 6;
    });
}

bool findSuitWithQueenJackAccounted() {
    return pickFirstSuit([](Suit s) {
        if (played(s, 1) != kNoCard || accounted(kAce) || accounted(kKing)) return false;
        if (!accounted(kQueen) || !accounted(kJack) || lengthWithDummy() < 7) return false;
        if (accounted(kTen) && accounted(kNine)) return true;
        const bool nineWithUs =
            cardHeldOrPlayed(false, 1, kNine) || cardHeldOrPlayed(true, 1, kNine);
        // The ten without the nine fails both returns, so Q-J-10 is not enough, while Q-J-9 can
        // pass without the ten.
        return !accounted(kTen) && accounted(kNine) && nineWithUs;
    });
}

bool findPartnerKingQueenSuit() {
    return pickFirstSuitDirect([](Suit s) { return P(s, 1) == kKing && P(s, 2) == kQueen; });
}

bool findPartnerKingQueenWithVoidMaster() {
    AGlobal& g = sharedGlobal();
    if (!findPartnerKingQueenSuit()) return false;
    // The search for partner's master also reports through chosenSuit, so the king-queen suit is
    // kept here and put back on success.
    const Suit kingQueen = g.chosenSuit;
    const std::int32_t planSeat = g.planSeat;
    const std::int32_t planSuit = g.planSuit;
    // One try for each suit other than trumps and the K-Q suit; the try itself is the same.
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (!isSideSuit(suit) || suit == kingQueen) continue;
        if (partnerMasterSuitHighest()) {
            const Suit master = g.chosenSuit;
            // The seat must be void in the master's suit, so it cannot lead that suit to partner
            // itself.
            if (S(master, 1) == kNoCard && played(master, 1) != kAce) {
                g.chosenSuit = kingQueen;
                return true;
            }
        }
        // A try that does not succeed must not leave its plan behind. Success returns before this
        // point, so plan fields set by that try stay in force.
        g.planSeat = planSeat;
        g.planSuit = planSuit;
    }
    return false;
}

// The seat is judged by its dealt cards and partner by its present ones. Neither has the king or
// jack, as in A-9-4 opposite Q-8-3.
bool findAceTripletOppositeQueenTriplet() {
    return pickFirstSuitDirect([](Suit s) {
        return played(s, 4) == kNoCard && dealtLength(s) == 3 && dealt(s, 1) == kAce &&
               dealt(s, 2) <= kTen && partnerLengthIn(s) == 3 && P(s, 1) == kQueen &&
               P(s, 2) <= kTen;
    });
}

// Three cards held and a total of 11 mean that eight have been played and two are still out.
bool findThreeCardSuitTwoOut() {
    return pickFirstSuit([](Suit) {
        return sideLengthInCurrentSuit() == 3 && oursAndPlayedMake(11) &&
               ourSideHasMasterSequence() && !opponentShowedOutOfCurrentSuit();
    });
}

// Tests only curSuit, without a search, and writes chosenSuit only on success. Each hand needs a
// jack or better with another card beside it, so playing one honour does not force a hand to give
// up its last card.
bool currentSuitHonoursAfterHighLead() {
    AGlobal& g = sharedGlobal();
    const Suit s = g.curSuit;
    if (g.ledCardRank < kKing) return false;
    if (played(s, 5) != kNoCard || ourSideHasMasterSequence()) return false;
    if (S(s, 1) < kJack || S(s, 2) == kNoCard) return false;
    if (P(s, 1) < kJack || P(s, 2) == kNoCard) return false;
    g.chosenSuit = s;
    return true;
}

bool findPartnerKingSuitUnbidByLho() {
    // A suit the left-hand opponent bid last is left out.
    const bool lhoBid = theirLastBid(3) != kUnset && lastOpponentBidByLho();
    const std::int32_t theirSuit = theirLastBidStrainIndex();
    return pickFirstSuitDirect([&](Suit s) {
        if (lhoBid && s == theirSuit) return false;
        // The explicit check for a second card is needed because an empty slot would pass the
        // upper bound and let a bare king through. K-6 opposite 10-4 fits.
        return P(s, 1) == kKing && P(s, 2) <= kTen && P(s, 2) != kNoCard && S(s, 1) <= kTen &&
               S(s, 2) != kNoCard && played(s, 1) == kNoCard;
    });
}

bool findSuitPartnerVoidOneOut() {
    const AGlobal& g = sharedGlobal();
    // The gate reads the suit current on entry.
    if (lengthWithDummy() > 6 || ourSideDealtTopHonours(g.curSuit, false)) return false;
    if (partnerWinnersAtLeast(2)) return false;
    return pickFirstSuit([](Suit s) {
        // With partner void and no usable master, the one card out is the highest left. Once it is
        // gone, all the seat's remaining cards in the suit are high.
        return oursAndPlayedMake(12) && !ourSideHasMasterSequence() && partnerLengthIn(s) == 0 &&
               seatLengthIn(s) >= 3;
    });
}

bool findAceKingDoubletonOppositeJack() {
    if (!pickFirstSuitDirect([](Suit s) {
            // A king in second place puts the ace above it, so partner's card above the jack can
            // only be the queen: A-K opposite Q-J and at least one more.
            return isSideSuit(s) && seatLengthIn(s) == 2 && S(s, 2) == kKing && P(s, 2) == kJack &&
                   partnerLengthIn(s) >= 3;
        })) {
        return false;
    }
    AGlobal& g = sharedGlobal();
    // The memo is copied only after a find, so a failed search keeps the earlier one.
    g.chosenSuitMemo = g.chosenSuit;
    return true;
}

bool findSuitOneCardOut() {
    return pickFirstSuit([](Suit s) { return seatLengthIn(s) >= 2 && oursAndPlayedMake(12); });
}

bool findDealtHonourSuitDummyShort() {
    return pickFirstSuitDirect([](Suit s) {
        const Rank top = dealt(s, 1);
        // A dummy void passes too, since an empty slot ranks below the ten.
        return holdingLength(dummySeat(), s) <= 2 && D(s, 1) <= kTen && played(s, 1) == kNoCard &&
               s != sharedGlobal().ledCardSuit && dealtLength(s) >= 4 && top >= kJack &&
               top <= kKing;
    });
}

bool findLongFitSuitAceOut() {
    return pickFirstSuit([](Suit s) {
        // Length is taken from the deal, so a five-card suit still counts after discards while two
        // cards remain. The bracketed jack test fails only when both hands are headed by the queen
        // or better.
        return dealtLength(s) >= 5 && partnerLengthIn(s) >= 3 && lengthWithDummy() >= 8 &&
               played(s, 1) == kNoCard && (P(s, 1) <= kJack || S(s, 1) <= kJack) &&
               seatLengthIn(s) >= 2 && !accounted(kAce) && (accounted(kKing) || accounted(kQueen));
    });
}

bool findAceFiveCardSuitOppositeTen() {
    const Suit current = sharedGlobal().curSuit;
    return pickFirstSuitDirect([&](Suit s) {
        // The hands together hold the ace, king, queen and ten, as in A-Q-x-x-x opposite K-10. The
        // last test accepts this suit only when no other suit can be run.
        return s != current && seatLengthIn(s) == 5 && S(s, 1) == kAce && S(s, 2) >= kQueen &&
               partnerLengthIn(s) == 2 && P(s, 1) >= kQueen && P(s, 2) == kTen &&
               played(s, 1) == kNoCard && findSuitWithMasterForPlay(s) == kNoSuit;
    });
}

bool pickVoidableSideSuit() {
    return pickFirstSuit([](Suit s) {
        // A lone master other than the ace means the cards above it have gone, such as a bare king
        // after the ace was played.
        return isSideSuit(s) && seatLengthIn(s) == 1 && S(s, 1) != kAce && holdsMasterCard();
    });
}

bool findQueenThirdLongSuit() {
    return pickFirstSuit([](Suit s) {
        // A queen in third place implies the ace and king above it, so the seat has the three top
        // cards and at least one more.
        return isSideSuit(s) && S(s, 3) == kQueen && seatLengthIn(s) >= 4 &&
               lengthWithDummy() <= 5 && played(s, 2) == kNoCard &&
               !opponentShowedOutOfCurrentSuit();
    });
}

bool findLedSuitHonourToReturn() {
    return pickFirstSuit([](Suit s) {
        return s == sharedGlobal().ledCardSuit && currentSuitIfBestMarked() == s &&
               nextCardIsSafe() && S(s, 1) >= kQueen;
    });
}

bool findPlanSuitMissingOneTop() {
    return pickFirstSuit([](Suit s) {
        // The inequality asks for exactly one of the ace and king to be accounted for; both or
        // neither fails.
        return s == sharedGlobal().planSuit && lengthWithDummy() >= 7 &&
               accounted(kAce) != accounted(kKing) && partnershipHasNinesOrBetter(s, true);
    });
}

bool pickSuitWithTenaceOverDummy() {
    return pickFirstSuitDirect([](Suit s) {
        // The seat's second and third cards must surround dummy's top card, and its first must not
        // touch the second. With dummy's jack, A-Q-10 passes but K-Q-10 does not.
        const Rank dummyTop = D(s, 1);
        return played(s, 3) == kNoCard && dummyTop >= kNine && S(s, 2) == dummyTop + 1 &&
               S(s, 3) == dummyTop - 1 && S(s, 1) != S(s, 2) + 1;
    });
}

bool findKingNineOrEightAfterAce() {
    return pickFirstSuitDirect([](Suit s) {
        if (played(s, 1) != kAce || S(s, 1) != kKing || seatLengthIn(s) < 3) return false;
        // One hand has the nine and the other the eight, so neither holds the queen, jack or ten.
        return (S(s, 2) == kNine && P(s, 1) == kEight) || (S(s, 2) == kEight && P(s, 1) == kNine);
    });
}

bool findKingDoubletonSuit() {
    return pickFirstSuitDirect([](Suit s) {
        const bool seatKingSecond = seatLengthIn(s) == 2 && S(s, 1) == kKing && S(s, 2) <= kTen;
        const bool partnerKingSecond =
            partnerLengthIn(s) == 2 && P(s, 1) == kKing && S(s, 1) <= kTen;
        return seatKingSecond || partnerKingSecond;
    });
}

// Both hands lack the ace: the seat is headed by the king and partner by the queen at most, as in
// K-J opposite Q-6-3.
bool findKingDoubletonOppositeHonourTriplet() {
    return pickFirstSuitDirect([](Suit s) {
        return seatLengthIn(s) == 2 && S(s, 1) == kKing && S(s, 2) >= kTen &&
               partnerLengthIn(s) == 3 && P(s, 1) >= kTen && P(s, 1) <= kQueen;
    });
}

bool findPartnerAceSuit() {
    // Clearing first means a failed search does not leave an earlier pick looking like partner's
    // ace suit.
    sharedGlobal().chosenSuit = kNoSuit;
    return pickFirstSuitDirect([](Suit s) { return P(s, 1) == kAce; });
}

bool findKingQueenAfterAce() {
    return pickFirstSuitDirect(
        [](Suit s) { return played(s, 1) == kAce && S(s, 1) == kKing && S(s, 2) == kQueen; });
}

bool findSingletonAceWithTopCards() {
    return pickFirstSuit([](Suit s) {
        return seatLengthIn(s) == 1 && S(s, 1) == kAce && partnerLengthIn(s) >= 2 &&
               ourSideHoldsTopCards(false);
    });
}

bool findSuitOpponentShowedOut() {
    return pickFirstSuit([](Suit) {
        return !lhoSuitMark() && !partnerSignalInSuit() && opponentShowedOutOfCurrentSuit() &&
               !fourTopHonoursAccounted() && ourSideHoldsTopCards(false);
    });
}

bool findAceOppositeTenSuit() {
    // Not when the right-hand opponent made the opponents' last bid.
    if (lastOpponentBidByRho()) return false;
    const bool lhoBid = lastOpponentBidByLho();
    const std::int32_t theirSuit = theirLastBidStrainIndex();
    return pickFirstSuit([&](Suit s) {
        if (accounted(kKing) || sidePlannedCurrentSuit()) return false;
        // The seat needs at least J-10 at the top and a third card, such as Q-10-4 opposite
        // partner's ace.
        if (P(s, 1) != kAce || S(s, 2) < kTen || S(s, 3) == kNoCard) return false;
        return !lhoBid || s != theirSuit;
    });
}

bool findQueenJackSplitShortSuit() {
    return pickFirstSuit([](Suit s) {
        if (accounted(kKing) || sidePlannedCurrentSuit()) return false;
        // In either split the seat's top card must be the ace or king, because partner has the
        // other of the queen and jack.
        const bool split =
            (S(s, 2) == kQueen && P(s, 1) == kJack) || (S(s, 2) == kJack && P(s, 1) == kQueen);
        return split && seatLengthIn(s) <= 2 && lengthWithDummy() <= 5;
    });
}

bool findPlannedSuitWithSixNines() {
    // Only six ranks run from nine to ace, so a count of 6 means none is missing.
    return pickFirstSuit(
        [](Suit) { return sidePlannedCurrentSuit() && countPartnershipNinesOrBetter(0) == 6; });
}

// The suit current on entry is the doubleton, and the guard restores it on every return. Planned
// or noted suits are tried first; a zero card choice moves on to the next suit.
bool chooseEntryCardBesideDoubleton() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    const Suit doubleton = keep.saved();
    // An entry in another planned or noted suit whose top cards are ours.
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (suit == doubleton) continue;
        g.curSuit = suit;
        if (!sidePlannedCurrentSuit() && !isSuitNoted()) continue;
        if (ourSideHoldsTopCards(false) && chooseLowestOrTopInSuit() != 0) return true;
    }
    // The loop has moved the cursor, so it is set back before the fallback search runs.
    g.curSuit = doubleton;
    // Otherwise a suit to cash or establish, from its lowest card.
    if (!findSuitToCashOrEstablish(true)) return false;
    return chooseLowestCardOfChosenSuit();
}
