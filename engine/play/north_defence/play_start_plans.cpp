#include "engine/play/north_defence/play_start_plans.h"

#include "engine/core/auction_position.h"
#include "engine/core/auction_records.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/play/east_west/start_values.h"
#include "engine/play/east_west/trump_lead_choice.h"
#include "engine/play/north_defence/defence_reads.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/partnership_holdings.h"
#include "engine/play/support/suit_pick_loop.h"

namespace {

using defence::own;
using defence::partners;

Rank dummys(Suit suit, int slot) {
    return dummyRankIn(suit, slot);
}
int dummyLengthIn(Suit suit) {
    return holdingLength(dummySeat(), suit);
}
int level() {
    const char c = sharedGlobal().callLevel;
    return c >= '1' && c <= '7' ? c - '0' : 0;
}

// The first side suit that passes, kept in chosenSuitMemo.
template <typename Test>
bool noteFirstSideSuit(Test fits) {
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (!isSideSuit(suit) || !fits(suit)) continue;
        sharedGlobal().chosenSuitMemo = suit;
        return true;
    }
    return false;
}

// The honours of one suit that the other hand supports, H leading the count.
int supportedHonoursIn(Suit suit, Seat h, Seat o) {
    const int oLength = holdingLength(o, suit);
    const Rank h1 = heldRank(h, suit, 1);
    const Rank h2 = heldRank(h, suit, 2);
    const Rank o1 = heldRank(o, suit, 1);
    const Rank o2 = heldRank(o, suit, 2);
    int count = 0;
    if (h1 == kAce && oLength >= 1) ++count;
    if (h2 == kKing && oLength >= 2) ++count;
    if (h1 == kKing && oLength >= 2 && o1 == kAce) ++count;
    if (h2 == kQueen && oLength >= 3 && o1 == kAce) ++count;
    if (h1 == kQueen && oLength >= 3 && o2 == kKing) ++count;
    if (h2 == kJack && oLength >= 4 && o2 == kKing) ++count;
    return count;
}

// The longest suit is clear: none, or one in which partner holds no fifth card.
bool longestSuitClear() {
    const Suit longest = sharedGlobal().countedLongestSuit;
    return longest == 0 || partnerRankIn(longest, 5) == kNoCard;
}

bool trumpsAre(int seatTrumps, int dummyTrumps) {
    return trumpHeldCount() == seatTrumps && dummyTrumpCount() == dummyTrumps;
}

bool aceOfTrumpsHeld() {
    const Suit t = sharedGlobal().trumpSuit;
    return own(t, 1) == kAce || partners(t, 1) == kAce;
}

// The ruffing rules in their order; true ends the plan, flagged tells whether it sets
// playRuleFlagE.
bool ruffingRuleFires(bool& flagged) {
    AGlobal& g = sharedGlobal();
    const Suit t = g.trumpSuit;
    flagged = true;
    // 1. A grand slam with five trumps opposite four, good spots, honours supported in dummy.
    if (level() == 7 && trumpsAre(5, 4) && g.countedLongestSuit == 0 && own(t, 4) >= kNine &&
        own(t, 3) >= kJack && partners(t, 4) >= kSeven && countSupportedHonours(0)) {
        return true;
    }
    // 2. A grand slam with five opposite three, five trump tricks and the two-suiter bid.
    if (level() == 7 && trumpsAre(5, 3) && g.countedLongestSuit == 0 && own(t, 4) >= kTen &&
        own(t, 3) >= kQueen && countHighTrumpsWithPartner() == 5 &&
        equalTwoSuiterTopSuit() == ourHighestSuitBid() && countSupportedHonours(1)) {
        return true;
    }
    // 3. A small slam, four-four trumps, a singleton opposite dummy's four.
    if (level() == 6 && trumpsAre(4, 4) && longestSuitClear() && seatSingletonOppositeDummyFour() &&
        countSupportedHonours(0)) {
        return true;
    }
    // 4. A small slam with five opposite four and a void opposite length: with partner's
    // singleton side suit solidly held, the suit is noted and no ruffing plan is needed.
    if (level() == 6 && trumpsAre(5, 4) && chooseTrumpLead() && own(t, 2) >= kTen &&
        partners(t, 2) >= kTen && seatVoidOppositeDummyLength() && countSupportedHonours(0) &&
        partnershipTrumpCount() >= 9 && partnerHasSingletonSideSuit() &&
        partners(g.chosenSuit, 1) >= kKing && own(g.chosenSuit, 1) >= kKing &&
        inSuitRange(g.chosenSuit) && g.actingHeldCounts[g.chosenSuit] >= 7) {
        g.chosenSuitMemo = g.chosenSuit;
        flagged = false;
        return true;
    }
    // 5. A small slam with five opposite four and a void opposite dummy's length.
    if (level() == 6 && trumpsAre(5, 4) && chooseTrumpLead() && seatVoidOppositeDummyLength() &&
        countSupportedHonours(0)) {
        return true;
    }
    // 6. A small slam with five opposite three and a side suit without both top honours.
    if (level() == 6 && trumpsAre(5, 3) && chooseTrumpLead() && countHighTrumpsWithPartner() == 5 &&
        countSupportedHonours(0) && g.countedLongestSuit != 0 &&
        partnerRankIn(g.countedLongestSuit, 5) == kNoCard && partnershipTrumpCount() == 8 &&
        !ourSideDealtTopHonours(g.countedLongestSuit, true)) {
        return true;
    }
    // 7. Below a slam: the ace of trumps and a singleton opposite dummy's four.
    if (level() <= 5 && trumpsAre(5, 3) && longestSuitClear() && aceOfTrumpsHeld() &&
        seatSingletonOppositeDummyFour() && countSupportedHonours(0) &&
        !(lastOpponentBidByLho() && bidderLetterIsOpponent())) {
        return true;
    }
    // 8. Three trumps opposite dummy's five and dummy's singleton opposite the seat's four.
    if (trumpsAre(3, 5) && g.auctionFlagB && (longestSuitLength() == 0 ||
                                              seatRankIn(longestSuit(), 5) == kNoCard) &&
        aceOfTrumpsHeld() && dummySingletonOppositeSeatFour() && countSupportedHonours(1)) {
        return true;
    }
    // 9. A part score: a singleton opposite dummy's low four, one trump honour between us.
    if (level() <= 4 && trumpsAre(5, 3) && !g.auctionFlagB && longestSuitLength() > 0 &&
        aceOfTrumpsHeld() && seatSingletonOppositeDummyLowFour() && countSupportedHonours(1) &&
        countHighTrumpsWithPartner() == 1) {
        g.suitChoiceFlags[1] = 1;
        g.playMemoL = t;
        return true;
    }
    return false;
}

}  // namespace

void planNotrumpWeakSuit() {
    AGlobal& g = sharedGlobal();
    g.playMemoSuitB = 0;
    // Spades, hearts, diamonds, clubs: a short suit without the ace in either hand.
    for (Suit suit : {kSpades, kHearts, kDiamonds, kClubs}) {
        if (combinedHeldCount(suit) <= 6 && own(suit, 1) != kAce && partners(suit, 1) != kAce) {
            checkNotrumpWeakSuit(suit);
            return;
        }
    }
}

void checkNotrumpWeakSuit(std::int32_t suit) {
    AGlobal& g = sharedGlobal();
    g.playMemoSuitB = suit;
    // A queen second or a jack second with length guards the suit.
    const bool queenGuard = (own(suit, 2) == kQueen && own(suit, 3) != kNoCard) ||
                            (partners(suit, 2) == kQueen && partners(suit, 3) != kNoCard);
    const bool jackGuard = (own(suit, 2) == kJack && own(suit, 4) != kNoCard) ||
                           (partners(suit, 2) == kJack && partners(suit, 4) != kNoCard);
    // At a low level a nine-fourth opposite a ten or better second is enough too.
    const bool lowLevelGuard = (g.callLevel == '1' || g.callLevel == '2') &&
                               partners(suit, 1) == kNine && partners(suit, 4) != kNoCard &&
                               own(suit, 2) >= kTen;
    if (queenGuard || jackGuard || lowLevelGuard) g.playMemoSuitB = 0;
}

void planTrumpWeakSuit() {
    AGlobal& g = sharedGlobal();
    g.weakShortSuit = 0;
    PerSuit<std::int32_t> combined{};
    storeSuitCount(kSpades, combined[kSpades], combined[kHearts], combined[kDiamonds],
                   combined[kClubs]);
    storeSuitCount(kHearts, combined[kSpades], combined[kHearts], combined[kDiamonds],
                   combined[kClubs]);
    storeSuitCount(kDiamonds, combined[kSpades], combined[kHearts], combined[kDiamonds],
                   combined[kClubs]);
    storeSuitCount(kClubs, combined[kSpades], combined[kHearts], combined[kDiamonds],
                   combined[kClubs]);
    Suit best = kNoSuit;
    bool tied = false;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        // Honours, jack or higher, among each hand's top four (none counted in trumps).
        int honours = 0;
        for (int slot = 1; slot <= 4 && suit != g.trumpSuit; ++slot) {
            if (own(suit, slot) >= kJack) ++honours;
            if (partners(suit, slot) >= kJack) ++honours;
        }
        const int length = combined[suit];
        if (honours > 2 || length > 6 || length == 0) continue;
        if (best == kNoSuit || length < combined[best]) {
            best = suit;
            tied = false;
        } else if (length == combined[best]) {
            tied = true;
        }
    }
    if (!tied) g.weakShortSuit = best;
}

std::int32_t combinedHeldCount(std::int32_t suit) {
    const AGlobal& g = sharedGlobal();
    const Suit counted = suit >= 1 && suit <= 3 ? suit : kDiamonds;
    return g.actingHeldCounts[counted] + g.dummyHeldCounts[counted];
}

void storeSuitCount(std::int32_t suit, std::int32_t& spades, std::int32_t& hearts,
                    std::int32_t& diamonds, std::int32_t& clubs) {
    const std::int32_t count = combinedHeldCount(suit);
    switch (suit) {
        case kSpades:
            spades = count;
            break;
        case kHearts:
            hearts = count;
            break;
        case kClubs:
            clubs = count;
            break;
        default:
            diamonds = count;
            break;
    }
}

void planTrumpContractRuffs() {
    AGlobal& g = sharedGlobal();
    if (!g.trumpContract || !inSuitRange(g.trumpSuit)) return;
    const CurSuitGuard keep;
    bool flagged = false;
    if (ruffingRuleFires(flagged) && flagged) g.playRuleFlagE = 1;
}

bool seatSingletonOppositeDummyFour() {
    return noteFirstSideSuit([](Suit suit) {
        return seatLengthIn(suit) == 1 && own(suit, 1) <= kTen && dummyLengthIn(suit) == 4 &&
               dummys(suit, 3) <= kJack;
    });
}

bool seatVoidOppositeDummyLength() {
    return noteFirstSideSuit([](Suit suit) {
        return seatLengthIn(suit) == 0 && dummyLengthIn(suit) >= 3 && dummys(suit, 1) < kAce;
    });
}

bool dummySingletonOppositeSeatFour() {
    return noteFirstSideSuit([](Suit suit) {
        return dummyLengthIn(suit) == 1 && dummys(suit, 1) <= kTen && seatLengthIn(suit) == 4 &&
               own(suit, 3) <= kJack;
    });
}

bool seatSingletonOppositeDummyLowFour() {
    return noteFirstSideSuit([](Suit suit) {
        return seatLengthIn(suit) == 1 && dummyLengthIn(suit) == 4 && dummys(suit, 1) <= kTen;
    });
}

bool countSupportedHonours(std::int32_t which) {
    const AGlobal& g = sharedGlobal();
    const Seat seat = g.curSeat;
    const Seat dummy = dummySeat();
    const Seat h = which == 0 ? dummy : seat;
    const Seat o = which == 0 ? seat : dummy;
    int count = 0;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) count += supportedHonoursIn(suit, h, o);
    if (count == 3) return true;
    if (count >= 4) return level() >= 6 || dummyFlatShape();
    return false;
}

bool dummyFlatShape() {
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        const int length = dummyLengthIn(suit);
        if (length < 3 || length > 4) return false;
    }
    return true;
}
