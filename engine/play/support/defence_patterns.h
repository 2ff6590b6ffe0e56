// Card patterns that North's defence and North's play driver test before committing to a
// line: a suit partner has shown by a discard, an untouched side suit in which the dummy is
// weak, an ace-queen over a short dummy, a queen led through the dummy's king, the state of
// the defence plan and of the lead.
//
// The seat is curSeat, its partner the seat opposite, the dummy dummySeat(). workHand is the
// hand loaded for evaluation. A suit is untouched while none of its cards has been played.
// Pickers set their answer (chosenSuit or chosenCardIndex) only when they answer true, unless
// said otherwise.
#pragma once

#include <cstdint>

// Suit and card pickers.
// An untouched suit, neither trumps nor named in the auction, in which the dummy holds one to
// three cards headed by the queen or higher.
bool pickUntouchedDummyHonourSuit();
// The first suit that is neither trumps, nor the counted longest suit, nor curSuit.
bool pickSuitOutsideTrumpsAndLongest();
// curSeat's lowest card of curSuit above the dummy's top card (its slot in chosenCardIndex).
bool lowestCardOverDummyTop();
// The first side suit in which the dummy holds exactly two cards, the lower the ten or lower;
// 0 when none.
std::int32_t dummyLowDoubletonSuit();
// The first such suit with partner's play memo set; 0 when none.
std::int32_t firstPartnerMemoSuitWithTopHonour();
// Partner's discard to the last trick: its suit in chosenSuit, true for a middle card (seven
// to jack); otherwise chosenSuit is left as it was.
bool partnerDiscardSuit();
// A suit where the dummy's singleton is below curSeat's master and curSeat holds five or more
// cards (its second the ten or lower), not the suit of the last trick: in chosenSuit. curSuit
// is kept.
bool longSuitBesideDummySingleton();
// A side suit other than curSuit in which workHand holds ace-queen on top over the dummy's two
// or three cards headed by the ten or lower (in chosenSuit when set).
bool workHandAceQueenOverShortDummy(bool set);
// The dummy's long low suit (left in chosenSuit even when the answer is false), untouched,
// where workHand holds ace third over the dummy's two or more cards.
bool aceThirdAgainstLowDummySuit();

// Tests.
bool partnerSuitPlayMemoSet();        // partner's play memo for curSuit is set
bool queenPlayedWithOwnJackSecond();  // the queen of curSuit has gone and curSeat's second is the
                                      // jack
bool dummyHasFourTopHonours();        // the dummy's aces on top plus kings second number four
// An untouched side suit where workHand holds exactly A-Q-x and the dummy started with two.
bool untouchedAceQueenThirdSuit();
// curSuit is untouched and in a suit not named in the auction curSeat holds K-x-x against
// the dummy's two or more cards headed by the queen or lower.
bool kingThirdAgainstWeakDummy();
// The third card of the last trick is equivalent to the played card at curSeat's count.
bool lastTrickThirdCardEquivalent();

// Patterns of the auction, the lead and the defence plan.
// workHand's ace of trumps, at most third, against a low dummy trump holding, when the
// right-hand opponent's suit is long between the acting hand and the dummy.
bool trumpAceAgainstRhoSuit();
// Partner's queen lead won by our ace: the switch to partner's recorded suit through the
// dummy's honours.
bool partnerQueenLeadPattern();
// The queen led through the dummy's king at the second trick, with a master suit to return.
bool queenLeadThroughDummyKing();
// A low trump led by the defence plan's seat, or partner's low-high in the suit led after a
// strong auction by the opponents.
bool ledTrumpPlanPattern();
