#include "engine/play/support/defence_lead_suits.h"

#include "engine/core/global.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/trick.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/pattern_pickers.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/signal_cards.h"
#include "engine/play/support/top_honour_pickers.h"
#include "engine/play/support/void_suit_pickers.h"

namespace {

// Dummy lets the defence lead the suit (with `cards` or more of it, or no trump to ruff).
bool dummyAllows(Suit suit, int cards) {
    const AGlobal& g = sharedGlobal();
    const Seat dummy = dummySeat();
    return holdingLength(dummy, suit) >= cards || !g.trumpContract ||
           holdingLength(dummy, g.trumpSuit) == 0;
}

bool notLedSuitOrTrumps(Suit c, Suit b) {
    return c != b && c != sharedGlobal().trumpSuit;
}

bool inAuctionSuits(Suit suit) {
    const AGlobal& g = sharedGlobal();
    for (int i = 1; i <= 4; ++i) {
        if (g.auctionSuits[i] == suit) return true;
    }
    return false;
}

// Partner wins the trick, dummy is void in the suit led and the seat can ruff twice.
bool ruffingSwitchSetting(Suit b) {
    const AGlobal& g = sharedGlobal();
    return holdingLength(dummySeat(), b) == 0 && g.trickWinningCard.seat == partnerOf(g.curSeat) &&
           seatLengthIn(g.trumpSuit) >= 2 && !inAuctionSuits(b);
}

// The suit-preference cases of the target suit: 1 signal, -1 refuse, 0 neither.
int preferenceCase(Suit target, Suit trumps, Suit chosen) {
    struct Row {
        Suit target;
        Suit trumps[2];
        Suit signal;
        bool refuseOtherwise;
    };
    static constexpr Row kRows[] = {
        {kSpades, {kClubs, kDiamonds}, kHearts, false},
        {kSpades, {kHearts, kHearts}, kDiamonds, true},
        {kHearts, {kClubs, kDiamonds}, kSpades, false},
        {kHearts, {kSpades, kSpades}, kDiamonds, true},
        {kClubs, {kSpades, kSpades}, kHearts, false},
        {kClubs, {kHearts, kDiamonds}, kSpades, true},
        {kDiamonds, {kSpades, kClubs}, kHearts, false},
        {kDiamonds, {kHearts, kHearts}, kSpades, true},
    };
    for (const Row& row : kRows) {
        if (row.target != target || (row.trumps[0] != trumps && row.trumps[1] != trumps)) continue;
        if (chosen == row.signal) return 1;
        return row.refuseOtherwise ? -1 : 0;
    }
    return 0;
}

bool leadRules(bool dryRun, Flag& decided, Flag& outFlag, Suit b, Suit& shown) {
    AGlobal& g = sharedGlobal();
    const Suit t = g.trumpSuit;
    const bool trumps = g.trumpContract != 0;
    // The picker's suit is the suit shown; the play may leave the target suit in chosenSuit.
    auto play = [&]() {
        shown = g.chosenSuit;
        if (playTargetSuitWithPreference(dryRun, decided, outFlag)) return true;
        shown = kNoSuit;
        return false;
    };
    auto chosen = [&]() { return g.chosenSuit; };
    // 1. A void to ruff at the third trick, in a suit dummy holds.
    if (trumps && completedTrickCount() == 2 && b == g.ledCardSuit && pickSideSuitSeatIsVoidIn()) {
        const Suit c = chosen();
        if (c != b && c != t && b != t && holdingLength(dummySeat(), c) > 0 && play()) return true;
    }
    // 2-3. Ace-king-queen, then ace-king.
    if (pickSuitHeadedByAceKingQueen() && notLedSuitOrTrumps(chosen(), b) &&
        dummyAllows(chosen(), 1) && play()) {
        return true;
    }
    if (pickSuitHeadedByAceKing() && notLedSuitOrTrumps(chosen(), b) && dummyAllows(chosen(), 1) &&
        play()) {
        return true;
    }
    // 4. An ace other than in the suit led.
    if (findAceSuitOtherThanLead() && chosen() != b && dummyAllows(chosen(), 1) && play()) {
        return true;
    }
    // 5-7. King-queen-x, king-jack, a guarded king, with dummy holding two.
    if (seatHoldsKQx() && notLedSuitOrTrumps(chosen(), b) && dummyAllows(chosen(), 2) && play()) {
        return true;
    }
    if (findKingJackSuit(false) && notLedSuitOrTrumps(chosen(), b) && dummyAllows(chosen(), 2) &&
        play()) {
        return true;
    }
    if (pickSuitHeadedByGuardedKing() && notLedSuitOrTrumps(chosen(), b) &&
        dummyAllows(chosen(), 2) && play()) {
        return true;
    }
    // 8. A void to ruff.
    if (trumps && seatLengthIn(t) > 0 && pickSideSuitSeatIsVoidIn() && play()) return true;
    // 9. A jack-headed four-card suit through dummy's king.
    {
        const Suit before = chosen();
        if (!isDeclarersLho() && b != before && findSuitJackSecondFourCards()) {
            const Suit c = chosen();
            const Seat dummy = dummySeat();
            if (heldRank(dummy, c, 2) == kKing &&
                (holdingLength(dummy, c) >= 3 || holdingLength(dummy, t) == 0) && play()) {
                return true;
            }
        }
    }
    if (!g.levelAdvanced) return false;
    // 10a. After partner's winning honour at trick one: a singleton to ruff.
    if (trumps && g.currentTrick[1].rank >= kKing && b != t && completedTrickCount() == 0) {
        const Suit k = dummyMasterSuitOtherThan(t);
        if (k != 0 && heldRank(dummySeat(), k, 3) >= kJack && pickSideSingleton() &&
            chosen() != b && ruffingSwitchSetting(b) && play()) {
            return true;
        }
    }
    // 10b. Third hand with partner winning: a void or short suit to ruff.
    if (g.trickPosition == 3 && trumps && b != t && playedSlotCount(b) == 2) {
        bool found = pickSideSuitSeatIsVoidIn();
        if (!found && pickSideSingleton()) found = workHandRank(chosen(), 1) <= kQueen;
        const Suit c = chosen();
        const Seat dummy = dummySeat();
        if (found && notLedSuitOrTrumps(c, b) && holdingLength(dummy, c) >= 2 &&
            heldRank(dummy, c, 1) < kAce && ruffingSwitchSetting(b)) {
            return play();
        }
    }
    return false;
}

}  // namespace

bool chooseLeadSuitByRules(bool dryRun, Flag& decided, Flag& outFlag, Suit& shownSuit) {
    AGlobal& g = sharedGlobal();
    const Suit b = g.curSuit;
    outFlag = 0;
    shownSuit = kNoSuit;
    const bool played = leadRules(dryRun, decided, outFlag, b, shownSuit);
    if (!played) shownSuit = kNoSuit;
    if (!decided) g.curSuit = b;
    return played;
}

bool chooseLeadSuitByRules(bool dryRun, Flag& decided, Flag& outFlag) {
    Suit shown = kNoSuit;
    return chooseLeadSuitByRules(dryRun, decided, outFlag, shown);
}

bool playTargetSuitWithPreference(bool dryRun, Flag& decided, Flag& outFlag) {
    AGlobal& g = sharedGlobal();
    outFlag = 0;
    g.curSuit = g.defenceTarget;
    if (g.trumpContract && g.defenceTarget != g.trumpSuit) {
        const int kind = preferenceCase(g.defenceTarget, g.trumpSuit, g.chosenSuit);
        if (kind < 0) return false;
        if (kind > 0) playSignalOrDecide(dryRun, decided, outFlag);
    }
    if (decided) return true;
    g.curSuit = g.defenceTarget;
    if (!inSuitRange(g.curSuit)) return false;
    if (playLowestOfCurrentSuit(dryRun, decided)) {
        // The lowest card is the target suit's: the answer names that suit, not the suit a
        // picker left in chosenSuit.
        g.chosenSuit = g.curSuit;
        decided = 1;
        return true;
    }
    return decided != 0;
}

void playSignalOrDecide(bool dryRun, Flag& decided, Flag& outFlag) {
    AGlobal& g = sharedGlobal();
    if (dryRun) {
        decided = 1;
        outFlag = 1;
        return;
    }
    chooseSignalCard(decided);
    if (!decided) return;
    // The signal card is the target suit's, as the lowest card is: the answer names that suit,
    // not the suit a picker left in chosenSuit, so the seat plays the card it chose.
    g.chosenSuit = g.curSuit;
    g.chosenCardIndex = g.curCardIndex;
}

bool playLowestOfCurrentSuit(bool dryRun, Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (dryRun) {
        decided = 1;
        return false;
    }
    const int n = seatLength();
    if (n == 0) return false;
    g.chosenCardIndex = n;
    return true;
}
