// Hand tests of the slam rules.
#pragma once

#include <cstdint>

#include "engine/core/honours.h"  // kingCountSuitTest

// The hand has a singleton, and the first one (spades, hearts, clubs, diamonds) is the ace or
// the ten or lower: a singleton that gives a control rather than losing an honour.
bool hasUsefulSingleton();

// Some suit has five cards or more with the queen or better as its second or third card.
bool hasLongSuitWithHonour();

// The agreed suit (the highest suit our side has named) is longer than the auction has shown:
// n = 9 asks for four cards (five after some auctions), n = 10 for five (six). False unless
// our side's last-bid record is at the one level.
bool holdsExtraAgreedSuitLength(std::int32_t n);

// Three or more aces; or exactly two aces and more than two suits headed by the ace or by the
// king with the queen second.
bool hasSlamControls();

// Some suit the auction has not bid holds four or more cards headed by the jack or lower.
bool hasWeakLongUnbidSuit();

// Some suit other than trumps is a doubleton headed by the jack or lower. No suit is trumps
// while the auction lasts, so there every suit counts.
bool hasWeakDoubletonOutsideTrump();
// Some suit the auction has not bid has cards but no first- or second-round control: neither
// the ace on top nor a guarded king (a singleton king does not control it).
bool unbidSuitLacksControl();
// Some suit other than trumps has four or more cards with the ten or lower as its second card.
bool hasLongSuitWithWeakSecondCard();
// Some suit other than trumps has three or more cards headed by the queen or lower.
bool hasSideSuitWithoutAceKing();
// Our side has agreed a suit and its jack is among the hand's top four cards of it.
bool holdsAgreedSuitJack();
// Kings (first or second card) enough for the agreed suit: two or more; one with a minor or no
// suit agreed; none only with clubs agreed.
inline bool enoughKingsForAgreedStrain() {
    return kingCountSuitTest();
}

// How many steps partner's answer (our side's last call) sits above `strain`, 0 to 2: five
// diamonds is two steps below notrump and one below spades; five hearts two below six clubs
// and one below notrump; five spades two below six diamonds and one below six clubs; six
// notrump two below seven hearts and one below seven diamonds. Any other pair gives 0.
std::int32_t answerStepsOverStrain(char strain);

// Some suit other than the agreed one is headed by the king and queen with at most three
// cards, and a different suit (the agreed one included) is exactly the king and queen.
bool hasTwoKingQueenSuits();

// Our first response showed a forcing major raise: 2NT under Jacoby, 3NT as a limit raise
// without Jacoby, or, with neither, a jump to three of the suit of our last bid.
bool forcingRaiseShown();

// The hand has a void, or a singleton and its first singleton (spades, hearts, clubs,
// diamonds) is not the ace.
bool voidOrSingletonNotAce();

// Our notrump range as an index into a table of three thresholds: 12-14, 15-17, 16-18; -1 when
// no range is set.
std::int32_t ourNotrumpRange();
// The hand's high-card points are above (below) the threshold of our notrump range; false
// without a range.
bool hcpOverRange(const std::int32_t (&over)[3]);
bool hcpBelowRange(const std::int32_t (&under)[3]);
