// The trick value of a two-suited hand for the competitive overcalls.
#pragma once

#include <cstdint>

// 0 when the suit is headed below the queen; otherwise its tens or better among the top five.
std::int32_t topTenCount(std::int32_t suit);

// 5, plus the top tens of the suit counted, plus one when it has six cards or more. Counts the
// two-suiter's first suit, or its other four-card suit (written into strain) when the
// opponents' bidding or the honours make that one the suit to show.
std::int32_t twoSuiterTrickValue(char& strain);
