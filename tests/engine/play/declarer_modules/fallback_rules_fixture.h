// The fixture the fallback module's rule tests share: a declaring-side position (see
// module_position.h) and ways to run the whole module or one of its rule groups for South,
// no card chosen beforehand.
#pragma once

#include "engine/core/seat_order.h"
#include "engine/play/declarer_modules/fallback_module.h"
#include "tests/engine/play/declarer_modules/module_position.h"

class FallbackRulesTest : public ModulePositionTest {
protected:
    // A rule group of the main branch (fallbackMainBranch, fallbackMainMiddle, fallbackMainLate),
    // given the values the module reads on entry; true when it ends the module.
    using RuleGroup = bool (*)(bool trumpsAccounted, Suit longest, Flag& decided);

    // The whole module: whether it chose a card.
    Flag runModule() {
        clearChoice();
        Flag decided = 0;
        return declarerFallbackModule(decided);
    }

    // One rule group alone, trumps not accounted for: whether it chose a card.
    Flag runRules(RuleGroup group, Suit longest = kNoSuit) {
        Flag decided = 0;
        rulesEnd(group, decided, longest);
        return decided;
    }

    // One rule group alone: whether it ended the module, `decided` whether it chose a card.
    bool rulesEnd(RuleGroup group, Flag& decided, Suit longest = kNoSuit) {
        clearChoice();
        decided = 0;
        return group(false, longest, decided);
    }

    void clearChoice() {
        g.chosenSuit = 0;
        g.chosenCardIndex = 0;
    }

    // The suit lengths of the hand the rules weigh (South's), in the engine's suit order.
    void workLengths(int spades, int hearts, int clubs, int diamonds) {
        g.workSuitLengths[kSpades] = spades;
        g.workSuitLengths[kHearts] = hearts;
        g.workSuitLengths[kClubs] = clubs;
        g.workSuitLengths[kDiamonds] = diamonds;
    }

    // The seat has shown out of the suit in an earlier trick.
    void showOut(Seat seat, Suit suit) { g.trickShownOut[seatIndexNSEW(seat)][suit] = 1; }
};
