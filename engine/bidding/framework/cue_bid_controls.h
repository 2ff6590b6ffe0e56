// Cue-bid controls on the way to a slam: the choice of the suit to cue-bid (first-round
// controls, the ace or a void, then second-round controls, the king or shortness), the
// recording of a cue bid (the control flags, the side's cue-bid flag and the "Cue Bidding"
// alert), and the control tests the slam rules use to choose between cue-bidding, asking for
// aces and signing off.
//
// firstRoundControls and secondRoundControls keep a byte per suit (spades, hearts, diamonds,
// clubs), 1 while that control has not been shown in this auction. "Agreed" is the highest
// suit our side has named; "last" the strain of our side's last call.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

// ---- The side's cue-bid flags, and recording a cue bid ---------------------------------------

// The side's cue-bid flags are read with sideCueBidMade and theirCueBidMade (side_flags.h).
void setSideCueBidMade();  // the acting side has cue-bid, with the alert
void clearSideCueBidMade();
void clearSecondRoundControlFlag(char letter);  // the suit's second-round control is shown

// Records a first-round cue in `letter`: decided := 1, chosen := the letter, the alert, the
// suit's first-round flag cleared when clearFirst; letter := 's' to end the caller's suit loop.
void recordCueChoice(char& letter, bool clearFirst, Flag& decided, char& chosen);
// Records a second-round cue in `letter`: chosen := the letter, the alert, the suit's
// second-round flag cleared; letter := 't' to end the caller's suit loop.
void recordSecondRoundCue(char& letter, char& chosen);

// ---- Choosing the suit -----------------------------------------------------------------------

// The strain to bid on the way to a slam: a cue bid, the agreed suit, or '0'.
char chooseBidSuit(std::int32_t mode, bool clearFirst);
// One step of chooseBidSuit's walk over the strain letters (state 1: only voids qualify).
void cueBidStep(std::int32_t mode, char last, bool clearFirst, std::int32_t& state,
                std::int32_t pass, char& letter, Flag& decided, char& chosen);
// The first suit (clubs up) held as the king, the king second or a singleton or void, shown
// as a second-round control; '0' none or when the current call is in the agreed suit.
char chooseSecondRoundCueBid();
// The cheapest suit still to show, held void or as K-x, that can be cue-bid below game; '0'.
char cheapestKingOrVoidCue();
// The first suit (clubs up) with the king, the king second or shortness; '0' none or when the
// current call is in the agreed suit.
char firstKingOrShortSuit();
// The first suit (clubs up) other than our last call's with a second-round control still to
// show, recorded as a cue; '0' none.
char bestOtherSuit();
// The suit whose first-round control is to be shown next after our last call; 'b' none.
char controlSuitToShow();
char controlSuitToShowB();

// ---- Control tests ---------------------------------------------------------------------------

bool allControlFlagsClear();              // every first-round control shown
std::int32_t countClearedControlFlags();  // first-round controls shown outside the agreed suit
bool doubletonSuitControlShown();         // the first doubleton's first-round control is shown
bool holdsAceAboveOurLastCall();  // an ace in a suit that can be cue-bid above our last call
bool holdsAceOfPartnersNewSuit();
// Length of our last bid's suit; curSuit := that suit (curCardIndex left at 13 for a suit).
std::int32_t ourLastBidSuitLength();
// Every suit not yet shown is controlled by the hand (first round: the ace, a void or a
// singleton); controlCheckB counts minor-suit aces, controlCheckC aces outside the agreed suit.
bool controlCheckA();
bool controlCheckB();
bool controlCheckC();
// The suits whose second-round control is not yet shown are covered by kings or shortness.
bool secondRoundControlCheck();
