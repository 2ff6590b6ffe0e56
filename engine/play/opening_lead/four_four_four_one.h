// The lead suit of a 4-4-4-1 hand: which of the three four-card suits to lead, from their
// honours, the listed suits and the opponents' Stayman, else the suit with the most points.
#pragma once

#include <cstdint>
#include <string>

// The suit to lead (1..4), or 0 when the hand has not three four-card suits; curSuit is kept.
std::int32_t chooseLeadFromFourFourFourOne();

// The three four-card suits as letters: "shd", "shc", "sdc", "hdc", or two blanks.
std::string fourCardSuitsPattern();

// The suit is unlisted and leadable: headed by the ace with a touching or king second, or not
// headed by the ace with the nine or lower second.
bool unbidSuitLeadableForPattern(std::int32_t suit);

// High-card points of the pattern's suits a, b, c and their suit numbers.
void patternSuitPointsShd(std::int32_t& pa, std::int32_t& pb, std::int32_t& pc, std::int32_t& a,
                          std::int32_t& b, std::int32_t& c);
void patternSuitPointsShc(std::int32_t& pa, std::int32_t& pb, std::int32_t& pc, std::int32_t& a,
                          std::int32_t& b, std::int32_t& c);
void patternSuitPointsSdc(std::int32_t& pa, std::int32_t& pb, std::int32_t& pc, std::int32_t& a,
                          std::int32_t& b, std::int32_t& c);
void patternSuitPointsHdc(std::int32_t& pa, std::int32_t& pb, std::int32_t& pc, std::int32_t& a,
                          std::int32_t& b, std::int32_t& c);
