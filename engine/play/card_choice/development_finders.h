// Suit finders and tests of the play rules: suits to develop, lead low or through dummy, unblock
// or keep, and the trump tests that go with them. Finders answer the first suit (spades,
// hearts, clubs, diamonds) in chosenSuit and keep curSuit unless they say otherwise.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

bool findSevenCardSuitToDevelop();   // seven between the hands, three each, our tops not running
bool findSixCardSuitToDevelop();     // the same with six
bool findSuitLongPlacedLowTop();     // eight or more, three each, our tops, the seat jack-high
bool findLongSuitPartnerTops();      // eight or more, our tops with partner, both ten-high
bool findSuitPartnerAceSecondLow();  // partner's A-x (queen or lower) over the seat's two
std::int32_t firstSideSuitThirdNotQueen();  // a side suit whose third card is not the queen
bool longestSuitTenWithDummy();             // ten or more of countedLongestSuit between the hands

// Trumps: partner's (else the seat's) second trump beats both opponents' top trumps; partner's
// ruff in fourth seat wins before the last card.
bool partnerSecondTrumpBeatsOpponents();
bool partnerRuffWinsBeforeLast();

// curSuit := the one other suit the seat holds, when its low card is below the seat's top card
// of the entry suit and partner holds that suit (the side has planned it); outSuit := the entry
// suit.
bool singleOtherSuitUnblockTest(std::int32_t& outSuit);

// The seat's master over partner's next card, or partner's over the seat's, both winners after
// the play.
bool touchingTopsWinAfterPlay();

// A suit with dummy weak and three long and the hand's J-x-x or Q-x-x: lead through it.
bool findSuitThroughWeakDummy();

// The other suit of the pair, planned and held A-K-Q by the side, unblocks.
bool aceKingQueenSuitUnblockTest(std::int32_t a, std::int32_t b);

bool chosenSuitMasterAfterRule();
bool dummyCanRuffSuit(std::int32_t suit);
bool seatBeatsDummyOnlySuit();
bool claimableByCount();
bool trumpsNearlyDrawnWithSideSuit();
std::int32_t topSequenceOfSeat();
std::int32_t dummyOriginalShortestSuit();
bool findSuitToLeadLow();
std::int32_t findSuitBothHonoursAceOut(std::int32_t excludedSuit);
bool masterSuitNearlyRunning(std::int32_t suit);
bool partnerShortTrumpsLowTopTest();

// In a two-suit ending, the honour structure of chosenSuit asks for the other suit first:
// flag := 1 and curSuit := it.
bool patternSuitHonourTest(Flag& flag);

// The discard search's guard keeping. Flags and marks are in the order diamonds, clubs, hearts,
// spades; first and second are the candidate suits to keep (a first of -s: suit s is not to be
// taken). Taking a suit sets its mark to 14. decided := 1 when curSuit is the suit to play.
void chooseDiscardFromCandidates(const Table1<Flag, 4>& flags, std::int32_t& first,
                                 std::int32_t& second, Table1<std::int32_t, 4>& marks,
                                 Flag& decided);
