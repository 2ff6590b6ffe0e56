#include "engine/play/notrump/partner_signals.h"

#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/trick.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/card_choice/dummy_lengths.h"
#include "engine/play/notrump/dealt_hand_suits.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/start_of_play_notes.h"
#include "engine/play/support/void_suit_pickers.h"

namespace {

constexpr Rank kFive = 4;
constexpr Rank kSix = 5;

// The led-suit value of a suit (its element in spades, hearts, diamonds, clubs order).
std::int32_t ledValueOf(const LedSuitValues& values, Suit suit) {
    return inSuitRange(suit) ? values[suitIndexSHDC(suit) - 1] : 0;
}

void addLedSuitsOfCurrentSeat(LedSuitValues& values) {
    suitsLedBySeat(values[0], values[1], values[2], values[3]);
}

Rank partnerSignal(Suit suit, int slot) {
    const AGlobal& g = sharedGlobal();
    const Seat partner = partnerOf(g.curSeat);
    if (!inSeatRange(partner) || !inSuitRange(suit)) return kNoCard;
    return g.playNoteTable[partner][suit][slot].rank;
}

}  // namespace

bool partnerBeatOpponentsLastTrick() {
    const AGlobal& g = sharedGlobal();
    const Seat partner = partnerOf(g.curSeat);
    for (int position = 1; position <= 4; ++position) {
        if (g.lastTrick[position].seat != partner || partner == kNoSeat) continue;
        const int before = position == 1 ? 4 : position - 1;
        const int after = position == 4 ? 1 : position + 1;
        const Rank own = g.lastTrick[position].rank;
        return own > g.lastTrick[before].rank && own > g.lastTrick[after].rank;
    }
    return false;
}

bool ledLowCardAfterPartnerSwitch() {
    AGlobal& g = sharedGlobal();
    if (g.chosenSuit != g.curSuit || completedTrickCount() > 4) return false;
    const CurSuitGuard guard;
    g.curSuit = g.ledCardSuit;
    if (!inSuitRange(g.curSuit)) return false;
    return g.ledCardRank <= kSix && playedCountInSuit(false) >= 8 && seatRank(1) != kAce &&
           !highCardPlayedInSuit(kAce) && g.lastTrick[1].seat == partnerOf(g.curSeat) &&
           g.lastTrick[1].suit != g.ledCardSuit;
}

bool ledLowCardShortHoldingTest() {
    const AGlobal& g = sharedGlobal();
    const Suit suit = g.curSuit;
    // 1. An opening lead of the seven or higher is no low card.
    if (g.ledCardRank >= kSeven) return false;
    // 2. The last trick all in the suit, with three cards or fewer between us and dummy.
    const bool lastTrickAllInSuit = g.lastTrick[1].suit == suit && g.lastTrick[2].suit == suit &&
                                    g.lastTrick[3].suit == suit && g.lastTrick[4].suit == suit;
    if (lastTrickAllInSuit && heldCountOfCurrentSuit() + dummyOriginalLength() <= 3) return true;
    // 3. Only after the first trick below slam.
    if (g.callLevel == '6' || g.callLevel == '7' || completedTrickCount() != 1) return false;
    // 4. No ten or better here, and the first round played out.
    if (seatRank(1) >= kTen || playedCountInSuit(false) < 4) return false;
    // 5. Four cards or fewer between the seat and dummy's start.
    return heldCountOfCurrentSuit() + dummyOriginalLength() <= 4;
}

void clearIfSuitMarkedLed(const LedSuitValues& values, bool& flag) {
    const Suit suit = sharedGlobal().curSuit;
    if (inSuitRange(suit) && ledValueOf(values, suit) == suit) flag = false;
}

bool suitNotLedBySide() {
    AGlobal& g = sharedGlobal();
    const Seat seat = g.curSeat;
    bool notLed = true;
    LedSuitValues values{};
    addLedSuitsOfCurrentSeat(values);
    clearIfSuitMarkedLed(values, notLed);
    g.curSeat = partnerOf(seat);
    addLedSuitsOfCurrentSeat(values);
    clearIfSuitMarkedLed(values, notLed);
    g.curSeat = seat;
    return notLed;
}

bool partnerSignalEncourages(std::int32_t suit) {
    // 1. Not a suit: no signal.
    if (!inSuitRange(suit)) return false;
    const Rank first = partnerSignal(suit, 1);
    const Rank second = partnerSignal(suit, 2);
    const bool reversed = ourConvention("myRevSignF");
    // 2. High-low.
    if (first > second && second != kNoCard) return !reversed;
    // 3. Low-high.
    if (first < second) return reversed;
    // 4. One low card, or none, with the suit mostly played.
    if (second == kNoCard && first <= kFive && playedCountOf(suit) >= 5) return reversed;
    // 5. Nothing read.
    return false;
}

bool continuePartnersPlannedSuit() {
    const AGlobal& g = sharedGlobal();
    const Suit suit = g.curSuit;
    if (!inSuitRange(suit) || g.defencePlanSuit != suit) return false;
    if (g.defencePlanSeat != partnerOf(g.curSeat) || !g.defencePlanFlag) return false;
    if (seatRank(1) < kJack || seatLength() < 2 || suit == g.ledCardSuit) return false;
    if (g.lastTrick[1].rank > kSix || g.lastTrick[1].seat != partnerOf(g.curSeat)) return false;
    const Rank dummyTop = dummyRankIn(suit, 1);
    return dummyTop <= kNine && dummyTop < seatRank(1) && dummyHeldCount(true) <= 1 &&
           playedCountInSuit(false) < 6;
}

bool findSuitPartnerKingFellToAce() {
    AGlobal& g = sharedGlobal();
    const Seat seat = g.curSeat;
    const Seat partner = partnerOf(seat);
    Suit found = kNoSuit;
    {
        const CurSuitGuard guard;
        for (Suit suit = kSpades; suit <= kDiamonds && found == kNoSuit; ++suit) {
            g.curSuit = suit;
            const TheDeckRec& highest = g.suitCardsOut[suit][1];
            const TheDeckRec& next = g.suitCardsOut[suit][2];
            if (suit == g.ledCardSuit || playedCountOf(suit) >= 5) continue;
            if (highest.rank != kAce || highest.seat == seat || highest.seat == partner) continue;
            if (next.rank != kKing || next.seat != partner) continue;
            if (dummyRankIn(suit, 1) > kTen) continue;
            if (heldCountOfCurrentSuit() + dummyHeldCount(true) >= 5) found = suit;
        }
    }
    if (found == kNoSuit) return false;
    g.chosenSuit = found;
    return true;
}

bool returnPartnersLeadOfOurSuit() {
    AGlobal& g = sharedGlobal();
    CallChars lastBid{};
    ourLastBid(lastBid);
    // 1. The seat bid the suit last and partner led it.
    const Suit suit = g.ledCardSuit;
    if (lastBid[kCallLetter] != g.actingLetter || g.leaderLetter != partnerLetter()) return false;
    if (ourLastBidStrainIndex() != suit || !inSuitRange(suit)) return false;
    // 2. Partner's high-low: its first signal card above its second. With one signal card only
    // the rule does not go on.
    const Rank first = partnerSignal(suit, 1);
    const Rank second = partnerSignal(suit, 2);
    if (second == kNoCard || first <= second) return false;
    const CurSuitGuard guard;
    g.curSuit = suit;
    // 3. The seat's master over dummy's singleton.
    if (!holdsMasterCard() || dummyHeldCount(true) != 1) return false;
    // 4. The suit nearly run.
    if (heldCountOfCurrentSuit() + playedCountInSuit(false) < 11) return false;
    g.chosenSuit = suit;
    return true;
}

void pickVoidOrSingletonSwitchSuit(const LedSuitValues& values) {
    AGlobal& g = sharedGlobal();
    // 1. and 2. An untouched void, else an untouched singleton.
    const bool voidSuit = pickSideSuitSeatIsVoidIn() && playedCountOf(g.chosenSuit) == 0;
    if (!voidSuit && !(pickSideSingleton() && playedCountOf(g.chosenSuit) == 0)) {
        g.chosenSuit = kNoSuit;
        return;
    }
    // 3. Not a suit led already, dummy's long suit or one dummy holds the master of.
    const Suit suit = g.chosenSuit;
    if (ledValueOf(values, suit) == suit || dummyOriginalLengthOf(suit) >= 4 ||
        dummyHoldsMasterIn(suit)) {
        g.chosenSuit = kNoSuit;
    }
}

void pickUnledSuitAvoidingDummy(const LedSuitValues& values) {
    AGlobal& g = sharedGlobal();
    for (int pass = 1; pass <= 2 && g.chosenSuit == kNoSuit; ++pass) {
        for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
            if (ledValueOf(values, suit) == suit) continue;
            if (suit == longestSuitOfCurrentSeat() && dummyOriginalLengthOf(suit) >= 4) continue;
            if (bareHonourDoubletonUnplayed(suit)) continue;
            if (pass == 1 && dummyHoldsMasterIn(suit)) continue;
            if (suit == g.defenceTarget) continue;
            g.chosenSuit = suit;
            break;
        }
    }
}

bool chooseDefenceSwitchSuit() {
    AGlobal& g = sharedGlobal();
    const Seat seat = g.curSeat;
    const Seat partner = partnerOf(seat);
    const Suit lastSuit = g.lastTrickWinner.suit;
    // 1. The led-suit values start clear.
    LedSuitValues values{};
    bool found = false;
    // 2. Partner holds the suit of the last winner: an unled suit away from dummy.
    if (holdingLength(partner, lastSuit) > 0) {
        g.chosenSuit = kNoSuit;
        addLedSuitsOfCurrentSeat(values);
        pickUnledSuitAvoidingDummy(values);
        found = g.chosenSuit != kNoSuit;
    } else {
        // Partner's void in the suit counts as a suit partner has led.
        g.curSeat = partner;
        g.chosenSuit = lastSuit;
        markSuitLedBySeat();
        g.curSeat = seat;
        g.chosenSuit = kNoSuit;
    }
    // 3. The seat's void or singleton.
    if (!found) {
        pickVoidOrSingletonSwitchSuit(values);
        found = g.chosenSuit != kNoSuit;
    }
    // 4. Partner's led suits too, from partner's seat.
    if (!found) {
        g.curSeat = partner;
        addLedSuitsOfCurrentSeat(values);
        pickUnledSuitAvoidingDummy(values);
    }
    // 5. The seat back, and the answer.
    g.curSeat = seat;
    return g.chosenSuit > 0;
}
