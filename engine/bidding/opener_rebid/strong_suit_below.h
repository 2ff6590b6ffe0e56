// The suit ranking just below the opponents' last bid (spades below clubs, round the cycle),
// when the hand under evaluation holds it well enough to direct partner's lead: A-K-x, five
// cards with the jack or better second, or four cards headed by the queen or better with the
// ten or better second. The suit's number, or 0.
#pragma once

#include <cstdint>

std::int32_t strongSuitBelowTheirBid();
