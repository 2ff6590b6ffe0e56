#pragma once

#include <cstdint>

// The trumps of both hands of the seat on play: the acting hand's count (read first) plus
// partner's (partnerTrumpCount, whose recount leaves partner's seat acting with its counts).
// Read in that order, so dummy on play while declarer's counts are loaded adds declarer's
// trumps to declarer's.
std::int32_t trumpsWithPartnerCount();
