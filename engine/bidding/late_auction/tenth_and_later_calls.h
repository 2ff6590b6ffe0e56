// The stage routines that finish the longest auctions: a side's tenth call (nine calls other
// than passes made) and every later one. They answer partner's asks, finish the slam in our
// suit, and otherwise pass.
#pragma once

// Exactly one call of the acting seat is recorded.
void bidTenthCall();
void bidEleventhOrLaterCall();
