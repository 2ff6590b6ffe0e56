/*
 * Turns a rule's choice of suit into a chosen card in the shared global record and tells the
 * caller through its decided flag. The flag is left alone on failure, so a rule can try one action
 * after another. The suit setters write before they test, so their suit stays changed even when
 * the answer is false.
 */
#include "engine/play/support/card_actions.h"

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/seat_order.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_queries.h"

namespace card_action {

void commitSuit(Suit suit, Flag& decided) {
    sharedGlobal().chosenSuit = suit;
    commitPlayDecision(decided);
}

bool playTop(Suit suit, Flag& decided) {
    // Tested before the commit, so that a void leaves chosenSuit and the flag untouched.
    if (heldRank(sharedGlobal().curSeat, suit, 1) == kNoCard) return false;
    commitSuit(suit, decided);
    return true;
}

bool playInCurrent(Flag& decided) {
    // Only 0 means no card. The chooser's -1, its answer for the top of a sequence, decides as
    // well.
    if (chooseLowestOrTopInSuit() == 0) return false;
    decided = 1;
    return true;
}

bool playInCurrent(Suit suit, Flag& decided) {
    sharedGlobal().curSuit = suit;
    return playInCurrent(decided);
}

bool playInSuit(Suit suit, Flag& decided) {
    sharedGlobal().curSuit = suit;
    return inSuitRange(suit) && playInCurrent(decided);
}

bool lowestOfChosen(Flag& decided) {
    if (!chooseLowestCardOfChosenSuit()) return false;
    decided = 1;
    return true;
}

bool lowestOfChosen(Suit suit, Flag& decided) {
    sharedGlobal().chosenSuit = suit;
    return lowestOfChosen(decided);
}

bool resumeTop(Flag& decided) {
    if (!resumeFromLeader(true)) return false;
    decided = 1;
    return true;
}

void noteChosenSuit(Suit suit) {
    AGlobal& g = sharedGlobal();
    g.chosenSuitMemo = suit;
    g.suitChoiceFlags[1] = 1;
}

void clearChosenSuitNote() {
    AGlobal& g = sharedGlobal();
    g.chosenSuitMemo = 0;
    g.suitChoiceFlags[1] = 0;
}

void notePlan(Suit suit, Seat seat, Flag flag) {
    AGlobal& g = sharedGlobal();
    g.planSuit = suit;
    g.planSeat = seat;
    g.planFlag = flag;
}

}  // namespace card_action
