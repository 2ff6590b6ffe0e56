// Whether a void may be shown in the reply to partner's ace or key-card ask: it must lie
// outside every suit partner has bid.
#pragma once

// The hand's first void (spades, hearts, clubs, diamonds) is none of the strains partner named
// in our side's last bid and saved calls A, D and E. Records made by our own seat or an
// opponent are not looked at.
bool voidNotInPartnersSuit();
