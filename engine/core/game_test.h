// The game test of the bidding (is the current call a game contract?) and the small questions
// the bidding rules of every stage ask about the acting hand (workHand): which other suit to
// name, which doubleton it holds, the other major, and a few suit-quality tests.
//
// Strain letters follow bridge order 'c' < 'd' < 'h' < 's' < 't'; suits are walked spades,
// hearts, clubs, diamonds unless said. "The main suit" is the top suit of an equal
// two-suiter, otherwise the suit of our side's last bid.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

// ---- The game test -----------------------------------------------------------------------

// True when the current call would be game for the acting side: by the part score it
// completes (when partner's last call is in the strain our stage settled on, outside a slam
// conversation), otherwise by its level: 3NT, four of a major, five of a minor. Refreshes
// callTrickValue and never moves the score sheet's game state.
bool isGameContract();

// Copies our last bid into buffer and our saved call D's strain into saved; answers the
// strain our side's stage has settled on: stage 2 our last bid's, 3 to 6 saved calls A, D, E
// and F; ' ' at other stages.
char ourStrainByStage(CallChars& buffer, char& saved);

// ---- Suit finders --------------------------------------------------------------------------

char firstSideSuitWithHonour();  // four cards headed by the jack or better, not the main suit
// The cheapest suit above the current call, not our last bid's, with four cards headed by the
// jack or better; 'b' none.
char higherSuitToBid();
// Five cards with the jack or better second (or 10-9 second and third), not the main suit nor
// the opponents' suit; 'b' none.
char bidSuitChoiceA();
// Beside a long suit (six cards, or the top suit of an equal two-suiter), the first other
// five-card suit; '0' none.
char firstOtherFiveCardSuit();
char kingDoubletonSuit();          // the first doubleton headed by the king; '0' none
char otherMajorThanTheirStrain();  // 'h' over their spades, else 's'
char otherMajorThanOurLastCall();  // 'h' after our spades, else 's'
char spadeMarker();                // 's'
// The transfer to a good five-card minor: 'h' for clubs, 's' for diamonds (Q or better on
// top, the ten or better second); 'b' none.
char minorTransferStrain();
// A code for the strain of their saved call A: hearts 1, diamonds 2, spades 3, clubs 4 (-1
// after their Stayman); -1 for anything else.
std::int32_t theirRecordedStrainCode();

// ---- Flags and counts ----------------------------------------------------------------------

bool shortInTheirStrain();  // at most one card in their last bid's suit; false at notrump
// A five-card suit A-K-J or better, or a six-card suit K-x-J or better.
bool goodLongSuitWithKing();
Flag ourStrongOpeningMark();  // the acting side's strong-opening mark
// Suits with the ace on top (rank 13), the king first or second (12), the queen in the top
// three (11); 0 for any other rank. Leaves curSuit at 4.
std::int32_t countTopHonoursOfRank(Rank rank);
bool markedSuitsPatternTest();  // diamonds and two of the other suits marked as bid
bool holdsBothUnbidSuits();     // four cards in each suit the opponents' two suits leave
bool bothMajorsStopped();
bool otherMajorStopped();  // the major other than our last call's is stopped
// The other major than theirs is long enough for the level: five cards at the one level down
// to one card at the five level.
bool otherMajorLengthForLevel();
// The other major than theirs is good enough for the level of the current call.
bool otherMajorQualityForLevel();
