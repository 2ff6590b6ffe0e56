// What a defender on lead in notrump remembers of the defence so far: the opening lead, the
// last trick, partner's signal cards (normal, or reversed under "myRevSignF") and the suits
// each defender has led. The seat asked about is curSeat, partner its partner.
#pragma once

#include <array>
#include <cstdint>

// The suits a seat has led, as suitsLedBySeat fills them: elements spades, hearts, diamonds,
// clubs, each the suit's number (1, 2, 4, 3) once the seat has led it, else left as it was.
using LedSuitValues = std::array<std::int32_t, 4>;

// Tests that write nothing.
// In the last trick partner's card outranked both opponents' cards.
bool partnerBeatOpponentsLastTrick();
// chosenSuit is curSuit early in the play, after partner switched from a low opening lead that
// has nearly run its course with the ace still out.
bool ledLowCardAfterPartnerSwitch();
// A low opening lead whose suit the acting hand and dummy hold few of: curSeat is short there.
bool ledLowCardShortHoldingTest();
// Neither curSeat nor partner has led curSuit.
bool suitNotLedBySide();
// flag := false when the values mark curSuit as led.
void clearIfSuitMarkedLed(const LedSuitValues& values, bool& flag);
// Partner's signal cards in the suit ask for it: high-low (low-high under reversed signals),
// or, reversed, a single low card once five cards of it have gone.
bool partnerSignalEncourages(std::int32_t suit);
// curSuit is partner's planned suit in which curSeat holds an honour over dummy's low card.
bool continuePartnersPlannedSuit();

// Finders.
// A suit other than the opening-lead suit in which partner's king fell under an opponent's ace
// and the acting hand and dummy hold five or more.
bool findSuitPartnerKingFellToAce();
// Partner led the suit curSeat bid, signalled high-low, and curSeat's master runs it.
bool returnPartnersLeadOfOurSuit();
// chosenSuit := curSeat's untouched void or singleton suit, unless led already, long in dummy
// or mastered by dummy; 0 when none.
void pickVoidOrSingletonSwitchSuit(const LedSuitValues& values);
// chosenSuit := the first suit not led, not dummy's long suit, not a bare honour doubleton,
// not the target, preferring suits dummy has no master in; unchanged when none.
void pickUnledSuitAvoidingDummy(const LedSuitValues& values);
// A switch suit for the defence, avoiding suits led by either defender; marks the suit of the
// last trick as led by partner when partner is void in it.
bool chooseDefenceSwitchSuit();
