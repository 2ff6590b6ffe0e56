/*
 * Reads the leader's holdings and the recorded auction to recognise lead patterns, and turns some
 * of them into a card. Everything passes through the shared global state: the tests only read it,
 * while the picks write chosenSuit, the cursor (curSuit and curCardIndex) or both. Two views of
 * the hand are mixed, the cards of curSeat and the hand under evaluation, so curSeat and that hand
 * must be set up before a call. The picks that take a flag clear it first and set it through
 * setLead, so a clear flag on return means that no card was chosen.
 */
#include "engine/play/opening_lead/lead_pattern_tests.h"

#include <array>
#include <utility>

#include "engine/core/auction_records.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/play/opening_lead/lead_reads.h"
#include "engine/play/support/signal_cards.h"

namespace {

// In notrump no suit is excluded, so callers that skip trumps then test all four suits.
bool isSideSuit(Suit suit) {
    const AGlobal& g = sharedGlobal();
    return !(g.trumpContract && suit == g.trumpSuit);
}

int acesInHand() {
    int aces = 0;
    for (Suit suit = 1; suit <= 4; ++suit) {
        // Cards run from high to low, so an ace can only be in slot 1.
        if (workHandRank(suit, 1) == kAce) ++aces;
    }
    return aces;
}

// The top three cards of the hand under evaluation's suit are in sequence from the ten or
// better, with four or more cards.
bool workHandLongTopSequence(Suit suit) {
    const Rank top = workHandRank(suit, 1);
    // Comparing slots 1 and 3 is enough: with the queen first and the ten third, the second card
    // must be the jack.
    return top >= kTen && workHandRank(suit, 3) == top - 2 && workHandLength(suit) >= 4;
}

}  // namespace

bool holdsSafeSideSequence() {
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (!isSideSuit(suit)) continue;
        // A king in second place means the ace is above it.
        if (seatRankIn(suit, 2) == kKing) return true;
        if (seatRankIn(suit, 1) >= kTen && seatTopInSequence(suit, 3)) return true;
    }
    return false;
}

bool threeSideSuitsHeadedByJack() {
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (isSideSuit(suit) && seatRankIn(suit, 1) < kJack) return false;
    }
    return true;
}

bool partnersSuitIsDoubletonWithTrump() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    if (ourSavedCallA(kCallLetter) != partnerLetter()) return false;
    const std::int32_t suit = strainIndex(ourSavedCallA(kCallStrain));
    if (!inSuitRange(suit) || seatLengthIn(suit) != 2 || seatRankIn(suit, 1) > kJack) return false;
    // The trump is needed to ruff once the doubleton is gone, so notrump fails here too.
    if (!g.trumpContract || seatLengthIn(g.trumpSuit) == 0) return false;
    g.chosenSuit = suit;
    return true;
}

bool longestSuitIsOnlyUnbidSuit() {
    const AGlobal& g = sharedGlobal();
    const Suit longest = longestSuit();
    if (!inSuitRange(longest)) return false;
    for (Suit suit = 1; suit <= 4; ++suit) {
        const bool bid = g.suitBidInAuction[suitIndexSHDC(suit)] != 0;
        // Fails both when the longest suit was bid and when another suit was not. With hearts
        // longest, bids in spades, clubs and diamonds pass; if clubs were also unbid, the test
        // fails at clubs.
        if (bid == (suit == longest)) return false;
    }
    return true;
}

bool cardPlayedBySeat(std::int32_t rank, std::int32_t suit, std::int32_t seat) {
    const AGlobal& g = sharedGlobal();
    if (suit != 0 && !inSuitRange(suit)) return false;
    for (Suit s = 1; s <= 4; ++s) {
        if (suit != 0 && s != suit) continue;
        for (int slot = 1; slot <= 13; ++slot) {
            const TheDeckRec& card = g.suitCardsOut[s][slot];
            // Refusing kNoCard keeps an empty slot from matching as a played card.
            if (card.rank == rank && card.seat == seat && rank != kNoCard) return true;
        }
    }
    return false;
}

bool findInteriorSequenceSuit() {
    for (Suit suit = 1; suit <= 4; ++suit) {
        const Rank top = seatRankIn(suit, 1);
        const Rank second = seatRankIn(suit, 2);
        // K-J-T-4 passes: the jack is two below the king and the ten one below the jack. K-Q-J-4
        // fails because its top cards touch.
        if (!isListedSuit(suit) && seatLengthIn(suit) >= 4 && top >= kQueen && second == top - 2 &&
            seatRankIn(suit, 3) == second - 1) {
            sharedGlobal().chosenSuit = suit;
            return true;
        }
    }
    return false;
}

void chooseTrumpLeadCard() {
    AGlobal& g = sharedGlobal();
    const Suit trumps = g.trumpSuit;
    g.chosenSuit = trumps;
    const Rank top = seatRankIn(trumps, 1);
    // Only an exact doubleton counts: J-T leads the jack, but J-T-5 leads the ten from slot 2.
    const bool touchingPair = seatLengthIn(trumps) == 2 && (top == kJack || top == kTen) &&
                              seatRankIn(trumps, 2) == top - 1;
    g.curCardIndex = touchingPair ? 1 : 2;
}

void chooseTrumpLeadFromHonours(Flag& decided) {
    AGlobal& g = sharedGlobal();
    decided = 0;
    const Suit trumps = g.trumpSuit;
    if (!inSuitRange(trumps) || !inSeatRange(g.curSeat)) return;
    const Suit saved = g.curSuit;
    g.curSuit = trumps;
    const int length = seatLengthIn(trumps);
    const Rank top = seatRankIn(trumps, 1);
    const Rank second = seatRankIn(trumps, 2);

    // 1. Ace doubleton: the ace with at most one ace; with more, the ace of a long suit that
    // nobody bid instead.
    if (top == kAce && length == 2 && second <= kTen) {
        if (acesInHand() <= 1) return setLead(trumps, 1, decided);
        const Suit longest = longestSuit();
        if (inSuitRange(longest) && longestSuitIsOnlyUnbidSuit() && seatRankIn(longest, 1) == kAce) {
            setLead(longest, 1, decided);
        }
        return;
    }
    // 2. Ace or king with two small: the lowest trump.
    if ((top == kAce || top == kKing) && length == 3 && second <= kTen) {
        return setLead(trumps, 3, decided);
    }
    // 3. Ace-king-small: the king, to keep drawing trumps.
    if (second == kKing && length == 3) {
        // The king in slot 2 of three cards implies the ace in slot 1, so slot 2 is the card to
        // lead.
        setLead(trumps, 2, decided);
        g.defencePlanSuit = trumps;
        g.defencePlanSeat = g.curSeat;
        g.defencePlanFlag = 0;
        return;
    }
    // Reached only when no case matched; the caller gets its own suit back with the flag clear.
    g.curSuit = saved;
}

void chooseLeadFromEqualLongSuits(Flag& decided) {
    AGlobal& g = sharedGlobal();
    decided = 0;
    if (!inSeatRange(g.curSeat)) return;
    constexpr std::array<std::pair<Suit, Suit>, 6> kPairs = {{{kSpades, kHearts},
                                                               {kSpades, kClubs},
                                                               {kSpades, kDiamonds},
                                                               {kHearts, kClubs},
                                                               {kHearts, kDiamonds},
                                                               {kClubs, kDiamonds}}};
    Suit a = 0;
    Suit b = 0;
    // Thirteen cards cannot hold three five-card suits, so at most one pair matches. The table
    // order therefore only settles which suit is a: a major comes before a minor, and clubs before
    // diamonds.
    for (const auto& [first, second] : kPairs) {
        const int length = seatLengthIn(first);
        if (length >= 5 && length == seatLengthIn(second)) {
            a = first;
            b = second;
            break;
        }
    }
    if (a == 0) return;
    const bool stayman = theirSideBidStayman() != 0;
    const auto lead = [&](Suit suit) {
        // chosenSuit is set along with the cursor because the sequence check at the end reads it.
        // Slot 4 is filled, as both suits have at least five cards.
        g.chosenSuit = suit;
        setLead(suit, 4, decided);
    };
    const Rank a1 = seatRankIn(a, 1), a2 = seatRankIn(a, 2);
    const Rank b1 = seatRankIn(b, 1), b2 = seatRankIn(b, 2), b3 = seatRankIn(b, 3);
    const auto headedByHonour = [](Rank top) { return top >= kJack && top <= kKing; };

    if (stayman && (g.auctionSuits[1] == a || g.auctionSuits[2] == a) &&
        (b == kClubs || b == kDiamonds) && a != kClubs) {
        // 1. After their Stayman asked for our first suit: the minor when it is small or strong.
        const bool small = b2 <= kNine && b1 != kAce;
        // A-K or A-J-T at the top counts as strong, while A-Q-9 does not.
        const bool strong = b1 == kAce && (b2 == kKing || (b2 >= kTen && b3 == b2 - 1));
        // When the minor is neither, nothing is led: the branches below are alternatives to this
        // one and are not tried.
        if (small || strong) lead(b);
    } else if (stayman && theirSavedCallD(kCallStrain) == kDiamondLetter &&
               (a == kSpades || a == kHearts) && (b == kClubs || b == kDiamonds)) {
        // 2. Their Stayman denied a major: the major.
        lead(a);
    } else if (a1 == kAce && a2 != kKing && headedByHonour(b1)) {
        // 3. Not away from an ace without the king: the other suit.
        lead(b);
    } else if (b1 == kAce && b2 != kKing && headedByHonour(a1)) {
        lead(a);
    }
    // 4. The top of a sequence instead of the fourth card.
    if (decided && workHandLongTopSequence(g.chosenSuit)) g.curCardIndex = 1;
}

bool leadFromRebidSuitWithSignal() {
    AGlobal& g = sharedGlobal();
    const char strain = theirSavedCallD(kCallStrain);
    if (!isSuitLetter(strain) || theirSavedCallA(kCallStrain) != strain ||
        theirHighestSuitBid() == strain) {
        return false;
    }
    const Suit suit = strainIndex(strain);
    // The length is that of the hand under evaluation, so the second test makes sure the seat
    // still has a card of the suit.
    if (!inSuitRange(suit) || workHandLength(suit) < 5 || seatLengthIn(suit) == 0) return false;
    g.curSuit = suit;
    Flag decided = 0;
    signalSuitPreference(decided);
    // Set again after the call so that both name the suit led, whatever the signal rules did with
    // them; this happens even when the result is false.
    g.chosenSuit = suit;
    g.curSuit = suit;
    return decided != 0;
}
