// The working values of one call of the general card chooser, shared by its rule groups, and
// its exits.
#pragma once

#include "engine/core/types.h"
#include "engine/play/card_choice/chosen_card.h"
#include "engine/play/card_choice/suit_marks.h"
#include "engine/play/card_choice/trick_winner.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/play_cursor.h"

struct Chooser {
    explicit Chooser(Flag& flag) : decided(flag) {}

    Flag& decided;
    Suit entrySuit = kNoSuit;
    Seat partner = kNoSeat;
    Seat dummy = kNoSeat;
    Suit suitLed = kNoSuit;
    bool trumpsSettled = false;
    bool defender = false;
    int tricks = 0;
    PerSuit<Flag> savedFlags{};  // cardChoiceSuitFlags on entry
    Suit pairA = kNoSuit;        // the two suits the seat is down to, when it is
    Suit pairB = kNoSuit;
    SuitMarks ledMarks{};  // suits the scan does not offer
    Suit heldBack = kNoSuit;
    // Set up before the candidate scan.
    SuitMarks solidMarks{};
    PerSuit<Flag> notToLead{};  // by suit 1..4
    Suit pendingSuit = kNoSuit;
    bool lateFlag = false;
    bool skipScan = false;  // rule 6.6.4 sends the seat past the scan to rule 9.3

    bool hasPair() const { return pairA != kNoSuit; }
    Suit otherPairSuit(Suit suit) const { return suit == pairA ? pairB : pairA; }
    bool voidInSuitLed() const { return suitLed != kNoSuit && seatLengthIn(suitLed) == 0; }
};

// The lowest card of a suit at the cursor (as chooseLowestCardOfSuit gives it).
inline void lowestCardOf(Suit suit) {
    sharedGlobal().curSuit = suit;
    chooseLowestCardOfSuit();
}

// Exit P: the cursor card is played.
inline void exitPlay(Chooser& c) {
    playChosenCard(c.decided);
}

// Exit D: decided, with the trick winner updated for the cursor card as it stands.
inline void exitDecided(Chooser& c) {
    c.decided = 1;
    updateTrickWinner();
}

// Exit R: the suit flags as they stood on entry, then the cursor card is played.
inline void exitRestoreFlags(Chooser& c) {
    playChosenCardWithSuitFlags(c.savedFlags[1], c.savedFlags[2], c.savedFlags[3], c.savedFlags[4],
                                c.decided);
}
