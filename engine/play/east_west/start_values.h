// Values of the deal that both play trees read: the opening lead, and the start-of-play values
// of the declaring side.
#pragma once

#include <cstdint>

// The opening lead: its suit and rank, and the letter of the seat that made it (0, 0 and '0'
// before it is made).
std::int32_t openingLeadSuit();
std::int32_t openingLeadRank();
char openingLeaderLetter();

// The trumps the declaring side was dealt between its two hands (0 in notrump).
std::int32_t partnershipTrumpCount();

// How far the start-of-play estimate of the declaring side's tricks is off its contract's
// need, either way; 0 while no planning has noted a margin.
std::int32_t planTrickMargin();
