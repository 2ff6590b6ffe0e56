// The small suit questions of the first declarer module. Each works for the seat under the
// cursor (curSeat) and its partner and leaves curSeat alone; a finder (its name starts with
// find or pick) writes the suit it answers to chosenSuit only when it answers true. Suit scans
// run spades, hearts, clubs, diamonds and skip the trump suit; curSuit is put back.
#pragma once

#include "engine/core/types.h"

// The seat's holding of a side suit is nine-high, the side holds the top cards, and partner
// is long enough to run it: two cards, or three with the second and third apart when partner's
// next card wins after its top card.
bool lowSuitNeedsPartnerLength(Suit suit);
// Partner's ace, king and queen on top of a suit the seat holds and can lead safely.
bool findPartnerTopThreeHonoursSuit();
// The last side suit with the ace out, partner's four or more headed by the queen or better
// with the ten second, and the seat's queen-or-better doubleton: planned for partner.
bool pickSuitHonourTenPlan();
// The seat's king or ace with the jack second (dealt three or more) opposite partner's king or
// ace doubleton or longer, five between the hands, untouched, the queen out: planned for
// partner.
bool pickSuitJackSecondQueenOut();
// Six between the hands headed by partner's ace, the king and queen out, another suit to run.
bool pickSuitPartnerAceKingQueenOut();
// The seat's king second over a jack-or-lower third, partner's jack-high trebleton.
bool pickSuitKingSecondOppositeThree();
// Partner is void in some side suit.
bool partnerVoidInSideSuit();
// Five untouched cards between the hands: the seat's ace with two or more opposite partner's
// queen second.
bool pickSuitAceOppositeQueenSecond();
// The honours of chosenSuit are split between the hands so that neither can run it alone.
bool honoursSplitBetweenHands();
// Both top honours split, the ace and jack out, one hand short and low, the other long.
bool pickSuitBothHonoursSplit();
// A suit partner is void in that the right-hand opponent has marked, eleven cards counted, and
// the seat's master after its top card goes: chosenSuit put back when none.
bool findSuitForLookaheadCash();
// Eight cards of a suit played, partner with two or more, the opponents still following, and
// a suit to cash or establish.
bool pickSuitEightPlayedToCash();
// After the suit to cash runs, a suit partner is void in for a ruff: chosenSuit put back when
// none.
bool findSuitForPartnerRuffAfterCash();
// The seat holds trumps and one side suit of two or more in which partner holds a singleton.
bool partnerSingletonInSeatSuit();
// The seat's trumps draw the opponents' and a ruff in partner's void remains: the suit is
// planned for the seat.
bool seatTrumpsDrawAndRuffPlan();
// The same with partner's trumps drawing and a doubleton opposite length.
bool partnerTrumpsDrawAndRuffPlan();
// The planned long suit, four or more with the eight third opposite partner's void, can be
// established.
bool longSuitToEstablishOppositeVoid();
