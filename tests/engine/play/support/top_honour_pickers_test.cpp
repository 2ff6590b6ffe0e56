// Pickers by the seat's top honours and the tests of runs of top cards; South is the seat.
#include "engine/play/support/top_honour_pickers.h"

#include "tests/engine/play/support/support_position.h"

namespace {

using TopHonourPickersTest = SupportPositionTest;

TEST_F(TopHonourPickersTest, TopSequenceFromTheAce) {
    g.curSuit = kSpades;
    struct Row {
        std::string_view south;
        std::string_view north;
        int bottom;
    };
    // A gap right under the ace gives 0, as in AQ, while a bare ace is a run of its own. AKQT
    // stops at the queen because the jack is missing. The last two rows differ only in North's
    // small card: South's king joins North's ace when that ace is bare, but not from A3.
    const Row rows[] = {{"AKQT", "5", kQueen}, {"AQ", "5", 0},     {"A", "5", kAce},
                        {"AK", "5", kKing},    {"K5", "A", kKing}, {"K5", "A3", 0}};
    for (const Row& row : rows) {
        setHolding(kSouth, kSpades, row.south);
        setHolding(kNorth, kSpades, row.north);
        // Cleared for each row, so that spades left by an earlier row cannot stand in for the 0
        // expected where there is no run.
        g.chosenSuit = 0;
        EXPECT_EQ(topSequenceFromAce(), row.bottom) << row.south << " " << row.north;
        EXPECT_EQ(g.chosenSuit, row.bottom != 0 ? kSpades : 0);
    }
}

TEST_F(TopHonourPickersTest, PlayedRunBelowARank) {
    g.curSuit = kDiamonds;
    setPlayed(kDiamonds, "JT9");
    EXPECT_EQ(playedRunBelow(kQueen), kNine);
    // The run must start directly under the given rank: the queen is still out, so the played
    // jack, ten and nine count for nothing below the king.
    EXPECT_EQ(playedRunBelow(kKing), 0);
    setPlayed(kDiamonds, "J");
    EXPECT_EQ(playedRunBelow(kQueen), kJack);
    setPlayed(kDiamonds, "J9");
    // The unplayed ten ends the run at the jack, although the nine has gone.
    EXPECT_EQ(playedRunBelow(kQueen), kJack);
}

TEST_F(TopHonourPickersTest, OpponentsReachTheirTricksWithTheSuit) {
    // 3NT, North: East-West have three tricks and two cards of the suit are left.
    g.curSeat = kNorth;
    g.curSuit = kClubs;
    g.tricksPlayed = 5;
    g.nsTricksWon = 2;
    setPlayed(kClubs, "AKQJT98765");
    // The two goes in by hand as the eleventh club gone, leaving 13 - 11 = 2 out.
    g.suitCardsOut[kClubs][11] = TheDeckRec{kTwo, kClubs, 0, 0};
    EXPECT_TRUE(opponentsReachWithSuitLength());  // 3 + 2 >= 4
    g.tricksPlayed = 4;
    g.nsTricksWon = 3;
    EXPECT_FALSE(opponentsReachWithSuitLength());  // 1 + 2 < 4
}

TEST_F(TopHonourPickersTest, AceKingSkipsTheSuitBeingEstablishedWhileDrawingTrumps) {
    setHolding(kSouth, kSpades, "AK4");
    setHolding(kSouth, kHearts, "AK5");
    g.establishSuit = kSpades;
    g.drawTrumpsFlag = 1;
    ASSERT_TRUE(pickSuitHeadedByAceKing());
    EXPECT_EQ(g.chosenSuit, kHearts);
    // Spades stay named as the suit being established; clearing the flag alone brings them back,
    // ahead of hearts.
    g.drawTrumpsFlag = 0;
    ASSERT_TRUE(pickSuitHeadedByAceKing());
    EXPECT_EQ(g.chosenSuit, kSpades);
}

TEST_F(TopHonourPickersTest, VoidPlannedSuitLeavesTheLastSuitTried) {
    g.chosenSuit = kSpades;
    g.chosenSuitMemo = 0;
    EXPECT_FALSE(pickVoidPlannedSuitPartnerTops());
    // A failed search still overwrites chosenSuit, so callers must go by the return value.
    EXPECT_EQ(g.chosenSuit, kDiamonds);
    EXPECT_EQ(g.chosenSuitMemo, 0);
}

TEST_F(TopHonourPickersTest, GuardedKingNeedsAThirdCardOrTheAceGone) {
    setHolding(kSouth, kClubs, "K5");
    setHolding(kNorth, kClubs, "32");  // dummy (North) holds two
    EXPECT_FALSE(pickSuitHeadedByGuardedKing());
    // With the ace played the king is high, and the doubleton is enough.
    setPlayed(kClubs, "A");
    ASSERT_TRUE(pickSuitHeadedByGuardedKing());
    EXPECT_EQ(g.chosenSuit, kClubs);
    setPlayed(kClubs, "");
    setHolding(kSouth, kClubs, "K54");
    EXPECT_TRUE(pickSuitHeadedByGuardedKing());
    // Dummy down to one card: in notrump the king must stay guarded against it.
    setHolding(kNorth, kClubs, "3");
    EXPECT_FALSE(pickSuitHeadedByGuardedKing());
}

TEST_F(TopHonourPickersTest, PartnerKingOnlyWhenPartnerHasNoAce) {
    setHolding(kNorth, kHearts, "K54");
    setHolding(kSouth, kHearts, "Q3");
    ASSERT_TRUE(pickSuitPartnerKingNoAces());
    EXPECT_EQ(g.chosenSuit, kHearts);
    // The ace is in another suit, yet it rules out the heart king: partner's whole hand is
    // checked.
    setHolding(kNorth, kDiamonds, "A");
    g.chosenSuit = 0;
    EXPECT_FALSE(pickSuitPartnerKingNoAces());
}

TEST_F(TopHonourPickersTest, OpponentsCanRunASuitWeHaveNone) {
    // East-West have won 3 - 0 = 3 tricks.
    g.tricksPlayed = 3;
    g.nsTricksWon = 0;
    setHolding(kSouth, kSpades, "A");
    setHolding(kSouth, kHearts, "A");
    setHolding(kSouth, kClubs, "A");
    setHolding(kSouth, kDiamonds, "A");
    EXPECT_FALSE(opponentsCanRunSuit());
    setHolding(kSouth, kDiamonds, "");  // diamonds: 3 tricks + 13 cards out
    EXPECT_TRUE(opponentsCanRunSuit());
    g.trickShownOut[3][kDiamonds] = 1;  // both opponents have shown out
    g.trickShownOut[4][kDiamonds] = 1;
    EXPECT_FALSE(opponentsCanRunSuit());
}

}  // namespace
