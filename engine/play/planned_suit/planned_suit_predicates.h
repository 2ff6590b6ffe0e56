// Small tests and suit pickers of the declaring side's play of a planned suit in a suit
// contract. They read the seat under the cursor (curSeat) and its partner; pickers try spades,
// hearts, clubs, diamonds and answer the first suit that passes in chosenSuit (untouched when
// none passes). curSuit is put back wherever it is moved.
#pragma once

#include <cstdint>

// An untouched side suit: the seat's K-x-x (third card the jack or lower) opposite partner's
// five or more headed by the ten or lower.
bool findKingSecondSuitFacingLongPartner();
// An untouched side suit with ace and king out and queen, jack, ten and nine located, four or
// more in the dealt hand or partner's headed by the six or better at the fourth card.
bool findSuitMissingAceKing();
// Some side suit split A-x opposite Q-x (either way round), at most one card played, the king
// out. Answers nothing.
bool aceQueenDoubletonsSplit();
// The seat's K-Q-x (else partner's, the seat holding the suit) is the noted plan suit and its
// ace is not yet seen with us or played. chosenSuit is kept when false.
bool kingQueenSuitIsPlanSuit();
// Any suit, trumps included, not dealt to us with ace and king: both hands headed by the jack
// or better, partner two or fewer, the seat four or more, fewer than three played.
bool findHonourSuitNotAceKing();
// An opponent void in trumps: partner's (or the seat's) singleton ace opposite six or more
// headed by the queen, with an A-Q-x in the same hand to lead towards. Plans the A-Q-x suit
// for that hand; the last pair in suit order stands.
bool planSingletonAceAndAceQueenSuit();
// Exactly one of the three highest cards played in chosenSuit is an opponent's queen or better.
bool oneOpponentHonourPlayedInChosen();
// An opponent's queen or king led in chosenSuit, trumps still out, covered by one honour.
bool ledHonourCoveredOnce();
// The seat holds the master of a (of b when a is trumps), or we hold its top cards.
bool masterOrTopsInSuitOrOther(std::int32_t a, std::int32_t b);
// At the first trick of a contract below slam with eight trumps: partner's singleton side suit
// to ruff, noted in planMemoD for the seat.
bool firstTrickSingletonPlan();

// The last trick was won outside trumps, or by the card just above the seat's top card of its
// suit.
bool lastWinnerOffTrumpOrAboveTop();
// A side suit other than chosenSuit, both hands headed by the jack or better without a master,
// six or more between the hands, the ten located and the seat's last card the suit's last.
bool pickSuitBothHonoursNoMaster();
// A side suit of eight or more between the hands, hardly played: the seat's queen or better
// opposite partner's singleton honour, the side dealt three top honours, nobody shown out.
bool pickSuitPartnerSingletonHonour();
// Exactly three of the seat's top three trumps and partner's top three are the queen or better.
bool threeTrumpHonoursBetweenHands();
