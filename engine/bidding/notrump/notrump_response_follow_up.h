// The fourth call of a side that began in notrump, after our side's notrump response.
#pragma once

// Follows the line the second call took (the response code 1, 2 or 3 left by the answers to
// partner's 1NT, 2NT and 3NT): a slam in notrump with the fitting points, a long suit, or a
// pass. With no code (0) the seat passes; any other code is a logic error and the seat passes.
// Makes exactly one call.
void followUpNotrumpResponse();
