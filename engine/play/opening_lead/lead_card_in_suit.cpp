#include "engine/play/opening_lead/lead_card_in_suit.h"

#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/play/opening_lead/lead_reads.h"
#include "engine/play/support/play_cursor.h"

namespace {

// In a trump contract, three or more trumps headed by the ten or lower.
bool weakLongTrumps() {
    const AGlobal& g = sharedGlobal();
    if (!g.trumpContract || !inSuitRange(g.trumpSuit)) return false;
    return seatLengthIn(g.trumpSuit) >= 3 && seatRankIn(g.trumpSuit, 1) <= kTen;
}

// The top three cards of the suit are top, second and third exactly.
bool headedBy(Suit suit, Rank top, Rank second, Rank third) {
    return seatRankIn(suit, 1) == top && seatRankIn(suit, 2) == second &&
           seatRankIn(suit, 3) == third;
}

}  // namespace

void chooseLeadCardInSuit(Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit suit = g.curSuit;
    if (!inSeatRange(g.curSeat) || !inSuitRange(suit)) return;
    const int length = seatLengthIn(suit);
    const Rank top = seatRankIn(suit, 1);
    const Rank second = seatRankIn(suit, 2);
    const auto lead = [&](int slot) {
        g.curCardIndex = slot;
        decided = 1;
    };

    if (top >= kTen && length == 3) {
        // Top of a three-card sequence: A-K-x, K-Q-x, Q-J-x, J-T-x, T-9-x.
        if (second == top - 1) return lead(1);
        // K-J-x or K-7-x: low.
        if (top == kKing && (second == kJack || second == kSeven)) return lead(3);
        // Q-T-x: low.
        if (top == kQueen && second == kTen) return lead(3);
        // J-8-x or lower beside no short ten-high suit: low.
        if (top == kJack && second <= kEight && !hasOtherShortTenHighSuit()) return lead(3);
        // T-8-x or lower: low.
        if (top == kTen && second <= kEight) return lead(3);
    }

    // K-Q-J and Q-J-T with at most four cards: the top.
    if (length <= 4 && headedBy(suit, kKing, kQueen, kJack)) return lead(1);
    if (length <= 4 && headedBy(suit, kQueen, kJack, kTen)) return lead(1);
    // A-Q-J or A-J-T with at most four, or A-T-9-x: the ace in a suit contract, else the second.
    const bool aceInterior = length <= 4 && (headedBy(suit, kAce, kQueen, kJack) ||
                                             headedBy(suit, kAce, kJack, kTen));
    if (aceInterior || (length == 4 && headedBy(suit, kAce, kTen, kNine))) {
        return lead(g.trumpContract ? 1 : 2);
    }
    // K-J-T-x, K-T-9-x, Q-T-9-x: the second card.
    if (length == 4 && (headedBy(suit, kKing, kJack, kTen) || headedBy(suit, kKing, kTen, kNine) ||
                        headedBy(suit, kQueen, kTen, kNine))) {
        return lead(2);
    }
    // Five or more headed by the ten: the fourth.
    if (top == kTen && length >= 5) return lead(4);
    // Small cards, honours together, other lengths, the queen, or a short ten-high suit
    // elsewhere: left to the calling rule.
    if (top <= kNine || second >= kTen || length != 3 || top == kQueen ||
        hasOtherShortTenHighSuit()) {
        return;
    }
    // J-x-x, K-x-x, A-x-x: not away from the king or ace over weak long trumps; the ace in
    // a suit contract, else low.
    if ((top == kKing || top == kAce) && weakLongTrumps()) {
        decided = 0;
        return;
    }
    lead(top == kAce && g.trumpContract ? 1 : 3);
}

bool hasOtherShortTenHighSuit() {
    const AGlobal& g = sharedGlobal();
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (suit != g.curSuit && workHandLength(suit) <= 3 && workHandRank(suit, 1) == kTen) {
            return true;
        }
    }
    return false;
}

void leadClubAfterPartnerDoubledTwoClubs(Flag& decided) {
    AGlobal& g = sharedGlobal();
    decided = 0;
    if (!inSeatRange(g.curSeat)) return;
    const Rank c1 = seatRankIn(kClubs, 1);
    const Rank c2 = seatRankIn(kClubs, 2);
    const Rank c3 = seatRankIn(kClubs, 3);
    const int length = seatLengthIn(kClubs);
    int slot = 0;
    if (c1 == c2 + 1) {
        slot = 1;  // the top of touching cards (or a singleton two)
    } else if (c2 == c3 + 1) {
        slot = 2;  // the top of the touching pair below
    } else if (length >= 4) {
        slot = 4;  // the fourth highest
    } else if (length == 3) {
        slot = 2;
    } else if (length >= 1) {
        slot = 1;
    }
    if (slot == 0) return;
    g.chosenSuit = kClubs;
    setLead(kClubs, slot, decided);
    recordCardToPlay();
}

void leadFromFourSmallCards(Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit suit = g.curSuit;
    if (!inSeatRange(g.curSeat) || seatLengthIn(suit) != 4 || seatRankIn(suit, 1) > kNine) return;
    // After partner's club bid, only in ACOL.
    const CallChars ours = ourLastBidCopy();
    if (ours[kCallLetter] == partnerLetter() && ours[kCallStrain] == kClubLetter &&
        !ourConvention("myACOLF")) {
        return;
    }
    decided = 1;
    g.curCardIndex = seatTopInSequence(suit, 3) ? 1 : 2;
}

bool trumpKingOrGuardedAce() {
    const AGlobal& g = sharedGlobal();
    if (!inSuitRange(g.trumpSuit)) return false;
    const Rank top = workHandRank(g.trumpSuit, 1);
    return top == kKing || (top == kAce && workHandRank(g.trumpSuit, 2) != kNoCard);
}

bool hasUnbidSuitTopTouchingHonours() {
    CurSuitGuard keep;
    for (Suit suit = 1; suit <= 4; ++suit) {
        sharedGlobal().curSuit = suit;
        if (!isListedSuit(suit) && seatRankIn(suit, 1) >= kTen && seatTopTwoTouch(suit)) return true;
    }
    return false;
}
