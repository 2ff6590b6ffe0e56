// The answer to partner's 1NT (and to partner's 2NT when the opponents have come in): the
// uncontested responses, the calls over a double or an overcall of partner's notrump, and the
// calls over a conventional defence to it.
#pragma once

// Makes exactly one call for the acting seat: a bid, a double, a redouble or a pass.
void bidAfterPartnersOneNotrump();
