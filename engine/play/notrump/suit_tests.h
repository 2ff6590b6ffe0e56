// Suit tests of the notrump play offered to other play rules.
#pragma once

#include <cstdint>

// The side has planned the suit and the pair were dealt its ace, king and queen. curSuit kept.
bool plannedSuitWithDealtTopHonours(std::int32_t suit);
// In curSuit: curSeat's second card is the queen with three or more, partner's second card the
// nine with five or more, and neither the ace nor the jack is accounted for.
bool seatQueenSecondPartnerNineSecond();
// With chosenSuit as reference: the first suit marked in bestSuitMarks (spades, hearts,
// diamonds, clubs; chosenSuit skipped) that curSeat holds not headed by the ace, partner's top
// card not the ace; when the pair hold more of it than of chosenSuit, chosenSuit := it, true.
// curSuit kept.
bool preferLongerMarkedSuit();

// The opponents hold exactly count cards of the suit (curSuit kept).
bool opponentsHoldExactlyInSuit(std::int32_t count, std::int32_t suit);
// The first suit, trumps included, headed by Q-J-10 in curSeat's hand (its partner's with
// usePartner) with nothing above the nine played.
bool findQueenTenSuit(bool usePartner);
// The first side suit where both hands hold three or more headed by the jack or better, seven
// together, and neither the ace nor the king is accounted for. curSuit kept.
bool findSideSuitMissingAceKing();
// The first suit in which the top three cards of both hands hold exactly three honours from
// the queen up.
bool findSuitOurTopThreeHonours();
// In chosenSuit with ten cards together, K-J or A-J opposite the king or ace, the queen out:
// the next card is safe. curSuit kept.
bool chosenSuitKingJackQueenOut();
// In chosenSuit with ten cards together, the queen out and six or more dealt to curSeat: the
// suit to establish. curSuit kept.
bool chosenSuitLongQueenOutEstablish();
// A major other than curSuit, unbid (or the major beside the defence's target), in which
// curSeat was dealt a doubleton honour and now holds the jack or queen on top; leadMemo too.
bool findMajorWithQueenOrJackDoubleton();
// In curSuit: K-J with the queen and ten out, after the ace has been played.
bool kingJackAfterAcePlayed();
// A side suit where curSeat's Q-10-x sits under dummy's A-J.
bool findAceJackOppositeQueenTen();
// An untouched suit of A-10-x or A-J-x opposite partner's 10-9-x or J-9-x.
bool findAceTenSuitOppositeTenNine();
// An auction suit, not trumps and not a weak two, in which curSeat was dealt K-x-10-x or
// better: chosenSuit := the trump suit.
bool strongAuctionSuitTrumpLead();
// Dummy's long suit with the queen third, dummy short of trumps and curSeat holding them: the
// suit dummy is void in, left in curSuit, unless its cards are all accounted for.
bool findRuffSuitDummyShortTrumps();
// An untouched, unbid side suit of dummy's A-x-x (x the nine or lower) in which curSeat holds
// three or fewer headed by the ten or jack.
bool findUnbidSuitDummyAceSmall();
// Of the two suits curSeat holds, the one that is not chosenSuit, when the side has planned it
// and partner's honour stands above curSeat's top card. curSuit kept.
bool pickOtherPatternSuitPartnerHigh();
// In chosenSuit: the next card is safe and the side has planned the suit. curSuit kept.
bool chosenSuitSafeAndPlanned();
