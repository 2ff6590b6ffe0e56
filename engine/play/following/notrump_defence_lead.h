// Whether the opponents' defence to our 1NT showed length in the suit they led.
#pragma once

// The seat holds ace-jack-x or better of the suit led (curSuit) with partner's jack or better
// and the king out, and the opponents' last bid, read under the defence to 1NT they play,
// showed the suit.
bool inferLeadFromNotrumpDefence();
