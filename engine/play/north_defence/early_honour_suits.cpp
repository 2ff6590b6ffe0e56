/*
 * Picks a suit whose ace is still out for the defence to set up, and records it in the shared
 * global state. The entry test reads curSuit as the caller left it, tries suits the side has
 * planned already, and makes a new plan when none fits. Both searches move curSuit under a guard,
 * so the caller gets its own suit back.
 */
#include "engine/play/north_defence/early_honour_suits.h"

#include "engine/core/global.h"
#include "engine/core/trick.h"
#include "engine/play/card_choice/high_card_counts.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/suit_plans.h"

bool pickSolidSuitMissingAce() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard guard;
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (suit == g.leadPlanSuit) continue;
        g.curSuit = suit;
        if (sidePlannedCurrentSuit() && !isRankAccountedFor(kAce)) {
            g.chosenSuit = suit;
            return true;
        }
    }
    return false;
}

bool planSuitMissingOnlyAce() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard guard;
    for (Suit suit = 1; suit <= 4; ++suit) {
        g.curSuit = suit;
        if (seatLength() == 0 || workHandLength(suit) == 0) continue;
        if (isRankAccountedFor(kAce) || lengthWithDummy() < 6) continue;
        bool restPlaced = true;
        // One unplaced rank is enough to refuse the suit: king, queen and jack held but the ten
        // out fails.
        for (Rank r : {kKing, kQueen, kJack, kTen})
            restPlaced = restPlaced && isRankAccountedFor(r);
        if (!restPlaced) continue;
        g.chosenSuit = suit;
        g.planSuit = suit;
        g.planSeat = nextCardIsSafe() ? partnerOf(g.curSeat) : g.curSeat;
        return true;
    }
    return false;
}

bool earlyHonourSuitPlan() {
    if (completedTrickCount() > 4) return false;
    if (seatRank(1) < kTen || seatRank(2) == kNoCard) return false;
    if (ourSideHasMasterSequence() || !countHighCards(true, false)) return false;
    CurSuitGuard guard;
    // The order matters: a suit already planned leaves planSuit and planSeat untouched.
    return pickSolidSuitMissingAce() || planSuitMissingOnlyAce();
}
