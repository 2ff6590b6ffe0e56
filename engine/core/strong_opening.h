// Whether our side's strong opening forces the auction to game, read from the auction records
// (the opening bid and its bidder, the side's conventions, its strong-opening mark and its
// game-forcing note).
#pragma once

#include <optional>

// Our side's strong opening forces to game: a natural strong two while its game force stands
// (our strong-opening mark with our game-forcing note), the artificial 2C opening (with weak
// twos, or with strong twos the strong two-level opening's 2C that notes our two-bid in the
// other side's record), or the 2D opening with Benjamin twos. The opening is the auction's
// first bid, made by our side. False without an acting seat.
bool ourStrongOpeningForcesToGame();

// Partner's undoubled bid is the current call, below game, and our strong opening forces to
// game, so the auction may not stop there: the game the acting seat bids over it when its rules
// chose no call, with its level. Four of partner's major with three of it; four of our own last
// suit, a major of five cards or more; 3NT from the three level or below; four of the major our
// side agreed (partner's four-level minor is then a cue bid); five of partner's minor with three
// of it; five of our own last suit, a minor of five or more; game in a six-card suit of ours;
// else game in partner's strain. A suit game is noted as our side's highest named suit. Nothing
// when the force does not hold; partner's 2NT as his first rebid after our waiting answer (not a
// positive suit over his natural strong two), or after their overcall that we passed, is the
// limited rebid and may be passed. Nothing either once our side has passed a bid of its own:
// the force ended there, and the opponents reopened the auction.
struct ForcedGame {
    char level;
    char strain;
};
std::optional<ForcedGame> gameTheStrongOpeningForces();
