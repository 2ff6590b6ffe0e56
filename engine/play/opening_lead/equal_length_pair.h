// The leader's two suits of equal length: which two they are, whether they hold five or six
// cards each, and which of the two to lead.
#pragma once

#include <cstdint>
#include <string>

// The first pair of suits of equal length four to six, as two letters in the order "sh",
// "sc", "sd", "hc", "hd", "cd"; "xx" for none.
std::string equalLengthSuitPair();

// Two suits hold exactly five cards each, or two exactly six.
bool hasEqualFiveOrSixCardPair();

// The suit of the equal pair to lead (1..4), 0 for none; curSuit is kept.
std::int32_t chooseSuitOfEqualPair();
