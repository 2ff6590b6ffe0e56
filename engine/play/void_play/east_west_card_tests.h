// Small questions of the East-West play rules about the hands, the trick and the plan: the
// trumps over the opponents', a ruffed trick, a holding that plays as one sequence, side suits
// fit for an honour play, a finesse or a cash, and the signal-or-win step that many rule sets
// end with. Each works on the cursor (curSeat, curSuit); a pick answers its suit in chosenSuit
// and returns true, or returns false and leaves chosenSuit alone; curSuit is put back.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

// curSeat's trumps sit over both opponents': for East or West, its second trump above North's
// top trump and its top trump above South's; for North or South, the second above East's top
// and the top above West's. False for a seat outside 1..4.
bool seatTrumpsOverOpponents();

// The trick is not won by a trump, or it is won in a suit other than the suit led by a card
// below curSeat's top card of that suit.
bool canBeatWinningTrump();

// curSeat holds two or more cards of curSuit and they play as one: neighbours touch, or the one
// or two cards between them (the ten or higher) have been played.
bool holdingIsOneSequence();

// The suit curSeat played to the last completed trick, also left in chosenSuit; 0 when it has
// no card there.
std::int32_t lastTrickSuitOfSeat();

// The first side suit with the ace, king and queen dealt to the side, the jack out, partner
// shorter than the acting hand and seven or more between the hands; answered only when a
// second such suit exists and its next card is safe.
bool pickAkqSuitWithSecondAkqSuit();
// The same, asked only with all five top trumps and seven trumps between the hands.
bool pickAkqSuitWithAllTopTrumps();

// A side suit not yet played twice in which both hands hold three or more with the third card
// the ten or lower, and one hand holds the king second or both hold the king or ace on top.
bool pickUnplayedSuitForHonourPlay();
// The same holding, played cards aside, with the queen still out.
bool pickSuitForHonourPlay();

// A side suit where curSeat holds a small doubleton (the jack or lower on top) opposite
// partner's ace fourth or longer, with the king and queen out, two cards or fewer played and
// none above the ten, and six or more between the hands.
bool pickSuitAceLongOppositeSmallDoubleton();

// A suit the hand under evaluation was dealt as a doubleton of the jack or lower, which curSeat
// still holds.
bool pickSuitWithSmallDoubletonInWorkHand();

// The first side suit in which curSeat holds ace-king-jack on top, partner holds a card, the
// queen is out and nothing has been played: planned for partner to lead through.
bool planFinesseAceKingJack();

// A suit curSeat can go on with: a master outside the suit led (in a trump contract only while
// no opponent has shown out, unless the trumps are counted), or a suit led that only the
// winning side still holds. Notes it as the defence plan when it is not trumps.
bool pickSuitWithMasterToContinue();

// The signal card when there is one, otherwise the winning or low card; the trick's winner is
// brought up to date in either case.
void signalOrPlayWinningOrLow(Flag& decided);
