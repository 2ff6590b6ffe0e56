#include "engine/play/leading/suit_play_gate.h"

#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/play/card_choice/void_choice_finders.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/suit_decider/declarer_suit_play.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_actions.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/suit_pick_loop.h"

void runSuitPlayGate(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    const Suit longest = d.longestDealtSuit;
    const bool longSuitToEstablish = g.establishSuit != 0 && g.establishSuit == longest &&
                                     longest != d.trumps && !d.trumpsAccounted &&
                                     g.trumpSafetyFlag;

    // G1. A small slam on an eight-card fit with the ace of the long suit out: cash the king
    // dealt on top of the only side suit beside the trumps, and remember the suit.
    if (!d.decided && longSuitToEstablish && g.trumpFitLength <= 8 && g.callLevel == '6' &&
        sidePlannedTrumpSuit() && findSuitOpponentsHoldHonour() && onlySideSuitWithTrumps() &&
        longestSuitLength() >= 8) {
        const Suit suit = g.chosenSuit;
        if (!isRankAccountedForIn(suit, kAce) && dealtRankIn(suit, 1) == kKing) {
            commitPlayDecision(d.decided);
            card_action::noteChosenSuit(suit);
        }
    }

    // G2. At a slam with the opponents holding an honour of the long suit: the suit decider
    // chooses.
    const bool slam = g.callLevel == '6' || g.callLevel == '7';
    if (!d.decided && longSuitToEstablish && slam && sidePlannedTrumpSuit() &&
        findSuitOpponentsHoldHonour()) {
        g.playRuleFlagB = 1;
        chooseDeclarerSuitPlay(d.decided);
    }
}
