#include "engine/play/opening_lead/lead_card_by_holding.h"

#include <initializer_list>

#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/play/opening_lead/lead_card_in_suit.h"
#include "engine/play/opening_lead/lead_memory.h"
#include "engine/play/opening_lead/lead_reads.h"
#include "engine/play/opening_lead/partners_suit_lead.h"
#include "engine/play/support/play_memory.h"

namespace {

constexpr Rank kFour = 3;

// The leader's top cards of curSuit are exactly these ranks, in order.
bool tops(std::initializer_list<Rank> ranks) {
    int slot = 1;
    for (Rank rank : ranks) {
        if (seatRank(slot++) != rank) return false;
    }
    return true;
}

// Row 9 at notrump: the lowest card instead of the fourth when the leader's points leave
// partner too little to hold an entry (an Advanced player against 3NT, our side silent).
int akLongCardAtNotrump(int length) {
    const AGlobal& g = sharedGlobal();
    if (!g.levelAdvanced || ourLastBidCopy()[kCallLetter] != kUnset || g.callLevel != '3') return 4;
    const std::int32_t hcp = g.bidderHcp;
    const bool fifteenSeventeen = theirConvention("myT15_17");
    const bool sixteenEighteen = theirConvention("myT16_18");
    if (hcp >= 17 || (hcp >= 14 && hcp <= 16 && (fifteenSeventeen || sixteenEighteen)) ||
        (hcp == 13 && sixteenEighteen)) {
        return length;
    }
    return 4;
}

// Row 28 at notrump, A-J-T: the ace with two aces and A-J-T-9 against an Advanced 3NT,
// keeping the suit as the defence's plan; else the fourth below the seven, the second above.
int aceJackTenCard() {
    AGlobal& g = sharedGlobal();
    if (g.levelAdvanced && g.callLevel == '3' && g.bidderHcp >= 13 && seatRank(4) == kNine &&
        aceCount() >= 2) {
        g.leadMemo = g.curSuit;
        g.defencePlanSuit = g.curSuit;
        g.defencePlanSeat = g.curSeat;
        g.defencePlanFlag = 0;
        return 1;
    }
    return seatRank(4) <= kSeven ? 4 : 2;
}

// Row 18: a side singleton led below the slam level, remembered, and shown as a second suit
// when the leader bid another.
void noteSingletonLead() {
    AGlobal& g = sharedGlobal();
    g.curCardIndex = 1;
    rememberLeadRankBySeatAndSuit();
    const CallChars ours = ourLastBidCopy();
    if (ours[kCallLetter] == g.actingLetter && strainIndex(ours[kCallStrain]) != g.curSuit) {
        g.signalSuit = g.curSuit;
        recordSeatSuit();
    }
}

}  // namespace

void leadCardByHolding(Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit suit = g.curSuit;
    if (!inSeatRange(g.curSeat) || !inSuitRange(suit)) return;
    const bool nt = !g.trumpContract;
    const int n = seatLengthIn(suit);
    const Rank r1 = seatRank(1), r2 = seatRank(2), r3 = seatRank(3), r4 = seatRank(4);
    const bool isLongest = suit == longestSuit();
    const bool sixLevel = g.callLevel == '6';
    const auto lead = [&](int ntCard, int suitCard) {
        g.curCardIndex = nt ? ntCard : suitCard;
        decided = 1;
    };
    constexpr Rank A = kAce, K = kKing, Q = kQueen, J = kJack, T = kTen;

    // 1-9: holdings headed by ace-king.
    if ((tops({A, K, Q, J}) && n == 4) || (tops({A, K, Q}) && n >= 6)) return lead(1, 2);
    if ((tops({A, K, Q}) && (n == 4 || n == 5)) || (tops({A, K}) && n == 3)) return lead(2, 2);
    if (tops({A, K, J}) && n == 4) return lead(1, 2);
    if (tops({A, K}) && n == 4) return lead(4, 1);
    if (tops({A, K, J}) && n == 5) return lead(4, 2);
    if (tops({A, K, J}) && n >= 7) return lead(1, 2);
    if (tops({A, K, T, kNine}) && n >= 5) return lead(3, 2);
    if (tops({A, K, J, T, kNine}) && n >= 6) return lead(3, 1);
    if (tops({A, K}) && n >= 5) return lead(nt ? akLongCardAtNotrump(n) : 4, 2);
    // 10-17: sequences and near-sequences of five or more.
    if (nt && tops({A, Q, J}) && n >= 5) return lead(2, 2);
    if (tops({K, Q, J}) && n >= 5) return lead(1, 1);
    if (nt && !g.levelBasic && theirLastBid(kCallStrain) != kNotrumpLetter && n == 5 &&
        (tops({Q, J, kNine, kEight}) || tops({K, Q, T, kNine}))) {
        return lead(2, 2);
    }
    if (tops({K, Q}) && n == 5 && r3 <= T) return lead(r3 == T ? 1 : 4, 1);
    if (tops({K, Q}) && n >= 5) return lead(r3 >= kEight ? 1 : 4, 1);
    if (tops({Q, J}) && (r3 == kNine || r3 == T) && n == 5) return lead(1, 1);
    if (tops({Q, J, kSeven, kFour, kTwo}) && n == 5) return lead(4, 4);
    if (tops({J, T}) && (r3 == kNine || r3 == kEight) && n >= 5) {
        return lead(r3 == kEight && r4 != kSeven ? 4 : 1, 1);
    }
    // 18: a side singleton below the slam level.
    if (!nt && g.callLevel < '6' && n == 1 && suit != g.trumpSuit) {
        decided = 1;
        return noteSingletonLead();
    }
    // 19-22.
    if (tops({J, T, kSeven, kFour, kTwo}) && n == 5) {
        const int card = strainIndex(ourHighestSuitBid()) == suit ? 1 : 4;
        return lead(card, card);
    }
    if (!nt && tops({T, kNine, kEight})) return lead(1, 1);
    if ((tops({T, kNine, kEight}) || tops({T, kNine, kSeven})) && n == 4) return lead(1, 1);
    if (tops({A, Q, T, kNine}) && n >= 5) return lead(3, 1);
    // 23: not away from a long ace beside an unbid honour sequence.
    if (!nt && isLongest && r1 == A && n >= 4 && hasUnbidSuitTopTouchingFromQueen()) return;
    // 24-26: interior sequences of five or more.
    if ((tops({K, Q, T}) || tops({K, J, T})) && n >= 5) {
        const bool second = n <= 6 && (tops({K, Q, T}) || aceCount() < 2);
        return lead(second ? 2 : 1, sixLevel ? 1 : 2);
    }
    if (tops({K, T, kNine}) && n >= 5) return lead(2, 2);
    if (tops({Q, T, kNine}) && r4 >= kSeven && n >= 5) return lead(2, sixLevel ? 1 : 2);
    // 27-33: notrump holdings and the long suit.
    if (nt && tops({A, Q}) && r3 <= kEight && r4 <= kSeven && n >= 6) return lead(4, 4);
    if (nt && tops({A, J, T}) && n >= 5) return lead(aceJackTenCard(), 0);
    if (nt && tops({A, T, kNine}) && r4 >= kSeven && n >= 5) return lead(2, 2);
    if (nt && g.levelAdvanced && isLongest && (tops({A, K}) || tops({A, Q})) &&
        longestSuitLength() >= 6 && aceCount() >= 3) {
        return lead(1, 1);
    }
    if (nt && isLongest && (r1 == J || r1 == Q) && r2 <= kNine && n == 4) return;
    if (nt && isLongest && r1 >= T && seatTopInSequence(suit, 3)) return lead(1, 1);
    if (isLongest && tops({Q, J, kNine}) && n >= 5) return lead(1, 1);
    // 34. Any other holding in a suit contract: no card here.
    if (!nt) return;
    // 35. Q-J fifth of the longest suit after their notrump bid at the two level or higher.
    if (g.levelAdvanced && isLongest && tops({Q, J}) && n >= 5 &&
        theirLastBid(kCallStrain) == kNotrumpLetter && theirLastBid(kCallLevel) >= '2' &&
        isLevelChar(theirLastBid(kCallLevel))) {
        return lead(1, 1);
    }
    // 36. Not the longest suit, ten-high or shorter than five: no card here.
    if (!isLongest || r1 <= T || n < 5) return;
    // 37. A weak third card after our bid at the three level, no seat mark: no card here.
    if (workHandRank(suit, 3) <= J && ourLastBidCopy()[kCallLevel] >= '3' &&
        isLevelChar(ourLastBidCopy()[kCallLevel]) && ourSeatMark() == kUnset) {
        return;
    }
    // 38. K-Q-10-9 or Q-J-9-8 at the top: the top card.
    if (tops({K, Q, T, kNine}) || tops({Q, J, kNine, kEight})) return lead(1, 1);
    // 39. Any other: the fourth best.
    lead(4, 4);
}

bool chooseLeadCardByLength(Flag& decided) {
    AGlobal& g = sharedGlobal();
    const int n = seatLength();
    if (n == 0) return false;
    decided = 1;
    if (n <= 2) {
        // Top of a short suit, remembered as the card led.
        g.curCardIndex = 1;
        g.chosenCardIndex = 1;
        rememberLeadRankBySeatAndSuit();
    } else if (n == 3 && seatRank(1) <= kTen) {
        g.chosenCardIndex = 3;  // low from three small
    } else {
        g.curCardIndex = n >= 4 ? 4 : 3;
        g.chosenCardIndex = g.curCardIndex;
    }
    return true;
}
