// The answers to partner's 3NT and 4NT.
#pragma once

// Partner's 3NT: a notrump slam facing a strong 3NT over their bid, the gambling 3NT at the
// Advanced level with weak twos, a long suit with a weak hand, the slams by points, else a
// pass. Leaves the response code 3 for the fourth call. Makes exactly one call.
void bidAfterPartnersThreeNotrump();

// Partner's 4NT: the longer minor after their three-level bid, else a quantitative 4NT
// accepted with a strong suit (6NT, 7NT). Makes exactly one call.
void bidAfterPartnersFourNotrump();
