// The bidding's answers that the opening-lead rules ask about the leader's hand and the
// contract. The play rules reach the bidding only through the game core, so these pass the
// bidding framework's own answers on unchanged.
#pragma once

#include <cstdint>

// The contract is a game for the side that bid it (3NT, four of a major, five of a minor, or
// a part score that completes game).
bool leadContractIsGame();

// High-card points of the acting seat's partnership (the bidding's count, both dealt hands).
std::int32_t leadPartnershipHcp();

// High-card points of the seat of that letter in the suit (4-3-2-1), from its dealt hand.
std::int32_t leadSeatSuitHcp(char letter, std::int32_t suit);

// The opponents' last bid was at the three level or higher and their side has no seat mark.
bool leadTheirHighBidUnmarked();

// Aces in the hand under evaluation.
std::int32_t leadHandAceCount();

// The hand under evaluation stops the suit (the bidding's stopper test).
bool leadHandStopsSuit(std::int32_t suit);

// Playing tricks of the hand under evaluation's strictly longest suit of five or more.
std::int32_t leadLongSuitPlayingTricks();
// Half-tricks of the hand under evaluation's long suit (the longest, or our last call's suit)
// and side honours, halved.
std::int32_t leadLongSuitStrength(bool useLongest);

// Suits of the hand under evaluation with the queen among their first three cards.
std::int32_t leadQueenCount();

// The two suits other than a and b, the lower-numbered first; both 0 for a bad pair.
void leadOtherSuitPair(std::int32_t a, std::int32_t b, std::int32_t& first, std::int32_t& second);

// The side of the acting seat has not shown the control of the suit of this strain letter by
// a cue bid (1 for letters that name no suit).
std::int32_t leadSuitControlUnshown(char strain);

// The suit the opponents' first call shows read as a transfer (diamonds hearts, hearts
// spades, spades clubs, clubs diamonds unless they used Stayman); -1 for none.
std::int32_t leadTransferShownSuit();

// The major other than the opponents' last-bid strain: hearts over their spades, else spades.
char leadOtherMajorThanTheirStrain();

// The first suit (spades, hearts, clubs, diamonds) the auction left unnamed that the hand
// under evaluation stops, as a strain letter; '0' for none. curSuit is left on the last suit
// looked at.
char leadFirstUnbidSuitWithStopper();

// The leader's side made a strong opening (its strong-opening mark).
bool leadOurStrongOpeningMark();

// The suit letter a transfer in our first call's strain showed ('b' for none).
char leadNextHigherSuitLetter();

// Partner's bid above the two level went unopposed (the bidding's unmarked-high-bid test).
bool leadPartnerBidAboveTwoUnopposed();

// The seat the Michaels record notes bid on the other side from the contract's bidder.
bool leadBidderLetterIsOpponent();

// With a suit of six or more, the first other suit of five or more; with two equal suits of
// five or more, the lower-ranking one; as a strain letter, '0' otherwise.
char leadFirstOtherSuitWithTen();

// The hand under evaluation holds two or more singletons.
bool leadHasTwoOrMoreSingletons();
