// The answer protocol: recording the card to play, the top or lowest card of the chosen suit,
// the seats around the table, and dummy's counts.
#include "engine/play/support/play_cursor.h"

#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seats.h"
#include "engine/play/support/dummy_hand_count.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/holdings.h"
#include "tests/support/play_fixture.h"
#include "tests/support/record_fixture.h"

namespace {

using PlayCursorTest = RecordTest;

// The cursor is the triple curSeat, curSuit and curCardIndex. The queen is put at index 2 so that
// a record that ignored the index would not find her.
TEST_F(PlayCursorTest, CardToPlayIsTheCardAtTheCursor) {
    g.handCards[kEast][kClubs][2] = {kQueen, kClubs, 0, 0};
    g.curSeat = kEast;
    g.curSuit = kClubs;
    g.curCardIndex = 2;
    recordCardToPlay();
    EXPECT_EQ(g.trickWinningCard.rank, kQueen);
    EXPECT_EQ(g.trickWinningCard.suit, kClubs);
    EXPECT_EQ(g.trickWinningCard.seat, kEast);
    // Suits 0 and 5 and card index 0 lie outside the table of cards. For each of them the call
    // must leave the earlier record alone, so the queen is still there.
    for (auto [suit, index] : {std::pair{0, 1}, std::pair{5, 1}, std::pair{3, 0}}) {
        g.curSuit = suit;
        g.curCardIndex = index;
        recordCardToPlay();
        EXPECT_EQ(g.trickWinningCard.rank, kQueen);
    }
}

TEST_F(PlayCursorTest, LowestCardOfTheChosenSuit) {
    ASSERT_TRUE(dealFromPbn("N:K73.AQJ2.5432.K4 - - -"));
    startPlayForTest(kSouth, kNoSuit);
    g.curSeat = kNorth;
    // Nine is an index this holding cannot give, so a 9 found later shows that the call left
    // chosenCardIndex untouched.
    g.chosenCardIndex = 9;

    g.chosenSuit = kSpades;  // K-7-3: the three
    EXPECT_TRUE(chooseLowestCardOfChosenSuit());
    EXPECT_EQ(g.chosenCardIndex, 3);
    EXPECT_EQ(g.curSuit, kSpades);

    g.chosenCardIndex = 9;
    g.chosenSuit = 0;
    EXPECT_FALSE(chooseLowestCardOfChosenSuit());
    // The cursor suit follows chosenSuit even when the answer is false; only the card index is
    // kept.
    EXPECT_EQ(g.curSuit, 0);
    EXPECT_EQ(g.chosenCardIndex, 9);

    // Only the held cards are emptied. The deal gave North K-4 of clubs, so an answer resting on
    // the dealt lengths would be wrong here.
    g.handCards[kNorth][kClubs] = {};  // North void in clubs
    g.chosenSuit = kClubs;
    EXPECT_FALSE(chooseLowestCardOfChosenSuit());
    EXPECT_EQ(g.chosenCardIndex, 9);
}

TEST_F(PlayCursorTest, DummyCountsRefreshWithoutMovingTheActingSeat) {
    ASSERT_TRUE(dealFromPbn(kFourSolidSuits));
    startPlayForTest(kWest, kHearts);  // dummy East: 3 spades, 3 hearts, 4 clubs, 3 diamonds
    // North leads as West's left-hand opponent, so the eight is dummy's card and East's spades go
    // from three to two.
    ASSERT_TRUE(playTrick({"SA", "S8", "S5", "S2"}));
    actAsSouth();
    // The cursor seat and the work seat are set to two different seats, neither of them dummy, so
    // a refresh that moved either without restoring it is caught.
    g.curSeat = kNorth;
    g.workHandSeat = kSouth;
    refreshDummySuitCounts();
    EXPECT_EQ(g.dummyHeldCounts[kSpades], 2);
    EXPECT_EQ(g.dummyHeldCounts[kHearts], 3);
    EXPECT_EQ(g.dummyHeldCounts[kClubs], 4);
    EXPECT_EQ(g.dummyHeldCounts[kDiamonds], 3);
    EXPECT_EQ(g.curSeat, kNorth);
    EXPECT_EQ(g.workHandSeat, kSouth);
    EXPECT_EQ(g.bidderSeat, kSouth);
    EXPECT_EQ(g.actingLetter, 'S');

    // Before there is a dummy nothing is counted.
    g.dummyLetter = ' ';
    // Cleared first, because the four clubs counted above would otherwise still stand and hide
    // whether a count took place.
    g.dummyHeldCounts = {};
    refreshDummySuitCounts();
    EXPECT_EQ(g.dummyHeldCounts[kClubs], 0);
    EXPECT_EQ(g.bidderSeat, kSouth);
}

// The decision replaces whatever index was left in chosenCardIndex, here 4, with 1, the top card,
// and reports through the flag passed in.
TEST_F(PlayCursorTest, TopCardDecision) {
    g.chosenSuit = kHearts;
    g.chosenCardIndex = 4;
    Flag decided = 0;
    commitPlayDecision(decided);
    EXPECT_EQ(g.chosenCardIndex, 1);
    EXPECT_EQ(decided, 1);
}

// The seat numbers 0 and 5 are off the table; both neighbours then come out as 'S'.
TEST_F(PlayCursorTest, SeatsAroundTheTable) {
    struct Case {
        Seat seat;
        char lho;
        char rho;
    } const cases[] = {{kNorth, 'E', 'W'}, {kEast, 'S', 'N'}, {kSouth, 'W', 'E'},
                       {kWest, 'N', 'S'},  {0, 'S', 'S'},     {5, 'S', 'S'}};
    for (const Case& c : cases) {
        g.curSeat = c.seat;
        EXPECT_EQ(lhoSeatLetter(), c.lho) << c.seat;
        EXPECT_EQ(rhoSeatLetter(), c.rho) << c.seat;
    }
    // Declarer's left-hand opponent sits on dummy's right.
    g.dummyLetter = 'N';
    // Dummy North makes South the declarer, with West on the left. The loop left curSeat at 5, so
    // only the change of actingLetter separates the two answers.
    g.actingLetter = 'W';
    EXPECT_TRUE(isDeclarersLho());
    g.actingLetter = 'E';
    EXPECT_FALSE(isDeclarersLho());
    g.dummyLetter = ' ';
    EXPECT_FALSE(isDeclarersLho());
}

TEST_F(PlayCursorTest, LowestCardForTheLeadSeat) {
    setTrumps(kHearts);
    setHolding(kWest, kHearts, "Q72");
    setHolding(kWest, kClubs, "J84");
    g.savedLeadSeat = kWest;
    g.curSeat = kNorth;
    // West does hold hearts, so the 0 comes from the suit being trumps. The cursor has still moved
    // to West and to index 1 by then, so callers cannot count on curSeat surviving a 0.
    g.curSuit = kHearts;  // trumps: nothing chosen
    EXPECT_EQ(chooseLowestCardForLeadSeat(), 0);
    EXPECT_EQ(g.curCardIndex, 1);
    EXPECT_EQ(g.curSeat, kWest);
    g.curSuit = kClubs;
    EXPECT_EQ(chooseLowestCardForLeadSeat(), 3);
    EXPECT_EQ(g.chosenCardIndex, 3);
}

TEST_F(PlayCursorTest, DummysLongestSuitAtTheStart) {
    g.curSeat = kNorth;
    setHolding(kNorth, kSpades, "AKQ32");
    setHolding(kNorth, kHearts, "5432");
    setHolding(kNorth, kClubs, "32");
    setHolding(kNorth, kDiamonds, "32");
    countDummyHand(true);
    EXPECT_EQ(g.countedLongestSuit, kSpades);
    EXPECT_EQ(g.dummyOriginalLengths[kHearts], 4);
    setHolding(kNorth, kSpades, "AKQ3");
    setHolding(kNorth, kClubs, "432");
    setHolding(kNorth, kDiamonds, "");
    setHolding(kNorth, kDiamonds, "32");
    countDummyHand(true);
    // Spades and hearts now tie at four cards. The result must go back to 0 and not keep the
    // spades found by the first count.
    EXPECT_EQ(g.countedLongestSuit, 0);  // 4-4-3-2
}

TEST_F(PlayCursorTest, PartnersCountKeepsTheActingSeat) {
    setHolding(kSouth, kSpades, "K2");
    setHolding(kNorth, kSpades, "AQ543");
    setHolding(kNorth, kDiamonds, "7");
    g.curSeat = kSouth;
    g.curSuit = kSpades;
    g.chosenSuit = kDiamonds;
    g.bidderSeat = kSouth;
    recountActingHand();
    const PerSuit<std::int32_t> counts = g.actingHeldCounts;
    // The argument selects the suit: false counts partner's cards in curSuit, the five spades, and
    // true those in chosenSuit, the single diamond.
    EXPECT_EQ(partnerSuitCount(false), 5);
    EXPECT_EQ(partnerSuitCount(true), 1);
    EXPECT_EQ(g.bidderSeat, kSouth);
    EXPECT_EQ(g.curSeat, kSouth);
    EXPECT_EQ(g.actingHeldCounts, counts);
    // A plan needs two cards in both hands.
    rememberPlanSuit();
    EXPECT_EQ(g.planSuit, kSpades);
    EXPECT_EQ(g.planSeat, kSouth);
    // With a singleton king the earlier plan is wiped, both suit and seat, and not left standing.
    setHolding(kSouth, kSpades, "K");
    rememberPlanSuit();
    EXPECT_EQ(g.planSuit, 0);
    EXPECT_EQ(g.planSeat, 0);
}

// Dummy plays with declarer's counts, as the play loads them for it: asking for partner's
// count (declarer's own) leaves dummy on play with those counts, not with its own hand's.
TEST_F(PlayCursorTest, PartnersCountKeepsTheCountsDummyPlaysWith) {
    ASSERT_TRUE(
        dealFromPbn("N:AQ543.AK2.AK2.32 JT9.QJT9.QJT.JT9 K2.8765.8765.876 876.43.943.AKQ54"));
    startPlayForTest(kNorth, kNoSuit);  // South is dummy and acts
    playAsSeat(kSouth);
    setActingSeatToPartner();  // declarer's counts, as the play loads them for dummy
    g.bidderSeat = kSouth;
    g.curSuit = kSpades;
    g.chosenSuit = kClubs;
    const PerSuit<std::int32_t> declarers = g.actingHeldCounts;
    // Five is North's spade length; South's own K-2 would give two. This confirms that declarer's
    // counts are loaded before the calls under test.
    ASSERT_EQ(declarers[kSpades], 5);
    EXPECT_EQ(partnerSuitCount(false), 5);
    EXPECT_EQ(partnerSuitCount(true), 2);
    EXPECT_EQ(g.bidderSeat, kSouth);
    EXPECT_EQ(g.curSeat, kSouth);
    // Recounting South's own hand on the way back would leave two spades here in place of five.
    EXPECT_EQ(g.actingHeldCounts, declarers);
}

}  // namespace
