// Whether our side's strong opening forces the auction to game, read from the auction records
// (the opening bid and its bidder, the side's conventions, its strong-opening mark and its
// game-forcing note).
#pragma once

// Our side's strong opening forces to game: a natural strong two while its game force stands
// (our strong-opening mark with our game-forcing note), the artificial 2C opening with weak
// twos, or the 2D opening with Benjamin twos. The opening is the auction's first bid, made by
// our side. False without an acting seat.
bool ourStrongOpeningForcesToGame();
