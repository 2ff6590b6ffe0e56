// Hand tests of the slam rules.
#pragma once

#include <cstdint>

// The hand has a singleton, and the first one (spades, hearts, clubs, diamonds) is the ace or
// the ten or lower: a singleton that gives a control rather than losing an honour.
bool hasUsefulSingleton();

// Some suit has five cards or more with the queen or better as its second or third card.
bool hasLongSuitWithHonour();

// The agreed suit (the highest suit our side has named) is longer than the auction has shown:
// n = 9 asks for four cards (five after some auctions), n = 10 for five (six). False unless
// our side's last-bid record is at the one level.
bool holdsExtraAgreedSuitLength(std::int32_t n);
