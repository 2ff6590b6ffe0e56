// The last rule groups of the responder's first bid: the response by partner's suit (group E,
// with the negative double and the Drury stop) and the common tail that adjusts its choice,
// then the weak major raises (group F) and the responses to one club (group G).
#pragma once

#include "engine/bidding/continuations/competitive_response_context.h"

// Whether the responder's rules go on after group E, or end at once with the call as it stands.
enum class ResponseFlow { GoOn, End };

// Group E: a hand of 6 points or more chooses by partner's suit (a take-out-answer suit with
// its corrections, the minor raises, the Drury stop, the spade raise, 1NT, the negative double).
ResponseFlow responseByPartnersSuit(CompetitiveResponseContext& c);

// Steps T1 to T5: the common tail after group E (the raise notes, the two-over-one note or the
// dropped weak lower suit, the passed hand's jump shift, the forcing notes).
void responseTail(CompetitiveResponseContext& c);

// Groups E, the tail, F and G in order; runs nothing when a call is already chosen.
void lastResponseGroups(CompetitiveResponseContext& c);
