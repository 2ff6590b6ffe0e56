// The closing stage of the planned-suit play: with the seat's ace-queen of trumps and nothing
// to cash or establish, the Advanced play hands the trumps to the trump-suit rules with the
// trump plan flag set.
#include "tests/engine/play/planned_suit/planned_suit_position.h"
#include "tests/support/auction_state.h"

namespace {

class ClosingStageTest : public PlannedSuitStageTest {};

}  // namespace

TEST_F(ClosingStageTest, AceQueenOfTrumpsGoesToTheTrumpSuitRules) {
    struct Row {
        const char* what;
        Flag advanced;
        Flag planFlag;
    };
    const Row rows[] = {
        {"advanced", 1, 1},
        {"not advanced", 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        g.levelAdvanced = row.advanced;
        setHolding(kSouth, kSpades, "AQ532");
        setHolding(kNorth, kSpades, "J764");
        setHolding(kSouth, kHearts, "32");
        setHolding(kNorth, kHearts, "54");
        setHolding(kSouth, kClubs, "432");
        setHolding(kNorth, kClubs, "765");
        combinedLengths(9, 4, 6, 0);
        countHands();
        Flag decided = 0;
        planned_suit::closingStage(entry(), decided);
        EXPECT_EQ(g.playRuleFlagB, row.planFlag);
    }
}

TEST_F(ClosingStageTest, NineTrumpsMissingTheTopsCashTheLastWinnersSuitAndPlanTheMemoSuit) {
    // The ace and king of trumps out, the seat planned for clubs with hearts noted: cash the
    // seat's top diamond, the suit that won the last trick, and plan hearts. Out of diamonds
    // the seat has no card to cash there and the plan stands.
    struct Row {
        const char* what;
        const char* diamonds;
        Flag decided;
        Suit planSuit;
    };
    const Row rows[] = {
        {"diamonds held", "K2", 1, kHearts},
        {"diamonds void", "", 0, kClubs},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        g.levelAdvanced = 1;
        g.trumpFitLength = 9;
        g.chosenSuitMemo = kHearts;
        g.planSeat = kSouth;
        g.planSuit = kClubs;
        g.lastTrickWinner = TheDeckRec{kAce, kDiamonds, 0, kEast};
        setHolding(kSouth, kSpades, "Q52");
        setHolding(kNorth, kSpades, "J764");
        setHolding(kSouth, kHearts, "AK32");
        setHolding(kNorth, kHearts, "54");
        setHolding(kSouth, kClubs, "432");
        setHolding(kNorth, kClubs, "765");
        setHolding(kSouth, kDiamonds, row.diamonds);
        setHolding(kNorth, kDiamonds, "87");
        combinedLengths(7, 6, 6, 4);
        countHands();
        Flag decided = 0;
        planned_suit::closingStage(entry(), decided);
        EXPECT_EQ(decided, row.decided);
        EXPECT_EQ(g.planSuit, row.planSuit);
        if (row.decided) {
            EXPECT_EQ(g.chosenSuit, kDiamonds);
            EXPECT_EQ(g.chosenCardIndex, 1);
            EXPECT_EQ(g.planFlag, 1);
        }
    }
}

TEST_F(ClosingStageTest, TrumpsDrawnDeclarerLongerLeadsATrumpWhileTheMemoSuitWaits) {
    // Every trump accounted for, declarer's A-K-3-2 over dummy's Q-J with ten trumps between
    // the hands: while a side suit is noted, the chooser's trump. Without the note the
    // closing stage leaves the card open below the Advanced level.
    struct Row {
        const char* what;
        Flag noted;
        Flag decided;
    };
    const Row rows[] = {
        {"side suit noted", 1, 1},
        {"nothing noted", 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        g.trumpFitLength = 10;
        g.chosenSuitMemo = kHearts;
        g.suitChoiceFlags[1] = row.noted;
        setHolding(kSouth, kSpades, "AK32");
        setHolding(kNorth, kSpades, "QJ");
        setPlayed(kSpades, "T987654");
        g.ewTrumpsPlayed = 5;
        g.nsTrumpsPlayed = 2;
        setHolding(kSouth, kHearts, "A32");
        setHolding(kNorth, kHearts, "54");
        combinedLengths(6, 5, 0, 0);
        countHands();
        Flag decided = 0;
        planned_suit::closingStage(entry(), decided);
        EXPECT_EQ(decided, row.decided);
        if (row.decided) {
            EXPECT_EQ(g.chosenSuit, kSpades);
            EXPECT_EQ(g.chosenCardIndex, 4);
        }
    }
}

TEST_F(ClosingStageTest, TrumpsUntouchedAfterAnOpposingBidLeadTowardsTheHandOverTheBidder) {
    // K-3-2 of trumps opposite Q-5-4 with the ace, jack and ten out, none played: after the
    // right-hand opponent's bid, low in the suit to cash with the trumps planned for partner;
    // after the left-hand opponent's, the seat's own trump, the trumps planned for it. With
    // no opposing bid the stage leaves the card open.
    struct Row {
        const char* what;
        const char* theirBid;
        Flag decided;
        Suit suit;
        Seat planSeat;
    };
    const Row rows[] = {
        {"right-hand opponent bid", "2dE", 1, kClubs, kNorth},
        {"left-hand opponent bid", "2dW", 1, kSpades, kSouth},
        {"no opposing bid", "   ", 0, kNoSuit, kNoSeat},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        g.levelAdvanced = 1;
        setCall(g.ewLastBid, row.theirBid);
        setHolding(kSouth, kSpades, "K32");
        setHolding(kNorth, kSpades, "Q54");
        setWorkHolding(kSpades, "K32");
        setHolding(kSouth, kClubs, "32");
        setHolding(kNorth, kClubs, "AKQJT");
        setPlayed(kClubs, "987654");
        combinedLengths(6, 0, 7, 0);
        countHands();
        Flag decided = 0;
        planned_suit::closingStage(entry(), decided);
        EXPECT_EQ(decided, row.decided);
        if (row.decided) {
            EXPECT_EQ(g.chosenSuit, row.suit);
            EXPECT_EQ(g.planSuit, kSpades);
            EXPECT_EQ(g.planSeat, row.planSeat);
            EXPECT_EQ(g.planFlag, 1);
        }
    }
}
