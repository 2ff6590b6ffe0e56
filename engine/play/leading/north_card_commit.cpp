#include "engine/play/leading/north_card_commit.h"

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/resets.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/trick.h"
#include "engine/play/card_choice/general_chooser.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/holding_reads.h"

namespace {

Suit suitLed() {
    const AGlobal& g = sharedGlobal();
    return g.currentTrick[1].rank != kNoCard ? g.currentTrick[1].suit : kNoSuit;
}

// Every rank strictly between low and high is accounted for in the suit.
bool ranksBetweenAccounted(Suit suit, Rank low, Rank high) {
    for (Rank r = low + 1; r < high; ++r) {
        if (!isRankAccountedForIn(suit, r)) return false;
    }
    return true;
}

// A defender holding the master of the chosen suit opposite dummy's equivalent top card, while
// dummy holds the long suit the defence remembered, keeps its master for later.
bool defenderKeepsMaster() {
    const AGlobal& g = sharedGlobal();
    const Suit chosen = g.chosenSuit;
    if (!isDefenderActing() || !inSuitRange(chosen) || !holdsMasterInSuit(chosen)) return false;
    const Rank dummyTop = heldRank(dummySeat(), chosen, 1);
    const Rank ownTop = heldRank(g.curSeat, chosen, 1);
    if (dummyTop == kNoCard || dummyTop >= ownTop) return false;
    if (!ranksBetweenAccounted(chosen, dummyTop, ownTop)) return false;
    const Suit longest = g.countedLongestSuit;
    const Suit remembered = isNorthSouth(g.curSeat) ? g.rememberedSuitNs : g.rememberedSuitEw;
    return inSuitRange(longest) && holdingLength(dummySeat(), longest) > 0 && remembered == longest;
}

// A seat with one suit left plays its top card when that wins (the master, or touching top
// cards with the four honours above the ten accounted for), else its lowest card.
void playOnlySuit(Suit only, Flag& decided) {
    AGlobal& g = sharedGlobal();
    g.chosenSuit = only;
    const Rank top = heldRank(g.curSeat, only, 1);
    const Rank second = heldRank(g.curSeat, only, 2);
    bool topWins = holdsMasterInSuit(only);
    if (!topWins && second != kNoCard && top == second + 1) {
        topWins = true;
        for (Rank r = kJack; r <= kAce; ++r) {
            if (!isRankAccountedForIn(only, r)) topWins = false;
        }
    }
    g.chosenCardIndex = topWins ? 1 : holdingLength(g.curSeat, only);
    decided = 1;
}

// At Advanced level a lead of a side suit without its master, when one more trick sets the
// contract, becomes a low trump.
void preferTrumpLead() {
    AGlobal& g = sharedGlobal();
    const Suit trumps = g.trumpSuit;
    if (!g.levelAdvanced || !g.trumpContract || !inSuitRange(trumps) || suitLed() != kNoSuit) {
        return;
    }
    const Suit chosen = g.chosenSuit;
    const std::int32_t trumpCount = holdingLength(g.curSeat, trumps);
    if (chosen == trumps || !inSuitRange(chosen) || trumpCount == 0) return;
    if (holdsMasterInSuit(chosen) || !opponentsWouldSetWith(1, false)) return;
    g.chosenSuit = trumps;
    g.chosenCardIndex = trumpCount;
}

// The answer stands when it names a card the seat holds and, following, one of the suit led
// whenever the seat holds that suit.
bool answerIsLegal() {
    const AGlobal& g = sharedGlobal();
    if (heldRank(g.curSeat, g.chosenSuit, g.chosenCardIndex) == kNoCard) return false;
    const Suit led = suitLed();
    return led == kNoSuit || g.chosenSuit == led || holdingLength(g.curSeat, led) == 0;
}

// The general chooser plays; its card becomes the answer.
void chooseGenerally(Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit led = suitLed();
    if (led != kNoSuit) g.curSuit = led;
    decided = 0;
    chooseCardToPlayInSuit(decided);
    g.chosenSuit = g.curSuit;
    g.chosenCardIndex = g.curCardIndex;
}

}  // namespace

Flag playNorthChosenCard(Flag& decided) {
    AGlobal& g = sharedGlobal();
    g.curSeat = g.savedLeadSeat;
    const bool trumpsAccounted = trumpsAccountedFor();
    if (decided && defenderKeepsMaster()) decided = 0;

    if (!decided) {
        Suit only = kNoSuit;
        int suitsHeld = 0;
        for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
            if (holdingLength(g.curSeat, suit) > 0) {
                ++suitsHeld;
                only = suit;
            }
        }
        if (suitsHeld == 1) {
            playOnlySuit(only, decided);
        } else {
            chooseGenerally(decided);
            preferTrumpLead();
        }
    }
    // Whatever the rules left, the card played is one the seat holds and may play.
    if (!answerIsLegal()) chooseGenerally(decided);

    if (g.chosenSuit != kNoSuit) g.curSuit = g.chosenSuit;
    g.curCardIndex = g.chosenCardIndex;
    g.curSeat = g.savedLeadSeat;
    if (g.curCardIndex != 0) recordCardToPlay();
    // With every trump accounted for, the suits the sides noted and the hand-over mark lapse.
    if (trumpsAccounted) {
        if (currentSideLastSuit() != 0) clearSideValues();
        g.playRuleFlagB = 0;
    }
    return decided;
}
