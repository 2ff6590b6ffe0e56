// Stage 5 of the planned-suit play: the top trump from the leader's side or the card between
// split tops, and the low card for partner's ruff with the trumps then planned for partner.
#include "tests/engine/play/planned_suit/planned_suit_position.h"

namespace {

class StageFiveTest : public PlannedSuitStageTest {};

}  // namespace

TEST_F(StageFiveTest, SplitTopTrumpsOrTheTopFromTheLeader) {
    // One trump out: A-5 opposite K-4, the tops split by one card: the chooser's card, the
    // five under partner's king. Opposite J-4 the seat simply leads its ace.
    struct Row {
        const char* what;
        const char* north;
        const char* played;
        int card;
    };
    const Row rows[] = {
        {"king opposite", "K4", "QJT98763", 2},
        {"jack opposite", "J4", "KQT98763", 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        setHolding(kSouth, kSpades, "A5");
        setHolding(kNorth, kSpades, row.north);
        setPlayed(kSpades, row.played);
        setHolding(kSouth, kHearts, "432");
        setHolding(kNorth, kHearts, "876");
        combinedLengths(4, 6, 0, 0);
        countHands();
        Flag decided = 0;
        planned_suit::stageFive(entry(), decided);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.chosenSuit, kSpades);
        EXPECT_EQ(g.chosenCardIndex, row.card);
    }
}

TEST_F(StageFiveTest, LowForPartnersRuffThenTrumpsPlannedForPartner) {
    // Trumps all drawn, partner void in hearts where the seat holds A-3-2 and the ace of trumps
    // is a second master: low for the ruff, and the trumps planned for partner. Without the
    // plan flag for the trump play nothing is led here.
    struct Row {
        const char* what;
        Flag planFlag;
        Flag decided;
    };
    const Row rows[] = {
        {"trump plan on", 1, 1},
        {"trump plan off", 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        g.playRuleFlagB = row.planFlag;
        setHolding(kSouth, kSpades, "A5");
        setHolding(kNorth, kSpades, "K4");
        setPlayed(kSpades, "QJT987632");
        setHolding(kSouth, kHearts, "A32");
        setHolding(kNorth, kClubs, "8765");
        combinedLengths(4, 3, 4, 0);
        countHands();
        Flag decided = 0;
        planned_suit::stageFive(entry(), decided);
        EXPECT_EQ(decided, row.decided);
        if (row.decided) {
            EXPECT_EQ(g.chosenSuit, kHearts);
            EXPECT_EQ(g.chosenCardIndex, 3);
            EXPECT_EQ(g.planSuit, kSpades);
            EXPECT_EQ(g.planSeat, kNorth);
            EXPECT_EQ(g.chosenSuitMemo, kSpades);
        }
    }
}

TEST_F(StageFiveTest, ShortSuitPartnerIsVoidInCashedWhenTheTensHaveGone) {
    // Trumps drawn, partner void in hearts where the seat holds A-Q-J-2: with the king and ten
    // played, cash the ace and plan hearts for the seat; with a lower card gone beside the king,
    // low for partner's ruff and the trumps planned for partner.
    struct Row {
        const char* what;
        const char* heartsPlayed;
        int card;
        Suit planSuit;
        Seat planSeat;
    };
    const Row rows[] = {
        {"king and ten played", "KT", 1, kHearts, kSouth},
        {"king and eight played", "K8", 4, kSpades, kNorth},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        g.playRuleFlagB = 1;
        setHolding(kSouth, kSpades, "A5");
        setHolding(kNorth, kSpades, "K4");
        setPlayed(kSpades, "QJT987632");
        setHolding(kSouth, kHearts, "AQJ2");
        setPlayed(kHearts, row.heartsPlayed);
        setHolding(kSouth, kClubs, "432");
        setHolding(kNorth, kClubs, "765");
        combinedLengths(4, 4, 6, 0);
        countHands();
        Flag decided = 0;
        planned_suit::stageFive(entry(), decided);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.chosenSuit, kHearts);
        EXPECT_EQ(g.chosenCardIndex, row.card);
        EXPECT_EQ(g.planSuit, row.planSuit);
        EXPECT_EQ(g.planSeat, row.planSeat);
    }
}
