// The final stage of the planned-suit play: late in the hand with the trumps drawn, the
// second card towards the ace-queen split between the hands; in a game with ten trumps, the
// last trump drawn; the slam cash suit before the plan suit; the suit partner ruffed.
#include "tests/engine/play/planned_suit/planned_suit_position.h"

namespace {

class FinalStageTest : public PlannedSuitStageTest {};

}  // namespace

TEST_F(FinalStageTest, SecondCardTowardsTheSplitAceQueenLate) {
    // Trick ten, trumps drawn: A-5 of hearts opposite Q-4 with the king out, and the reverse:
    // the seat's second card, low towards the queen or the ace. Earlier the rule waits.
    struct Row {
        const char* what;
        const char* south;
        const char* north;
        int tricks;
        bool second;
    };
    const Row rows[] = {
        {"ace in hand", "A5", "Q4", 9, true},
        {"ace opposite", "Q5", "A4", 9, true},
        {"trick eight", "A5", "Q4", 7, false},
        // The seat's bare queen has no second card to lead: the rule passes the suit by.
        {"bare queen", "Q", "A4", 9, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        g.tricksPlayed = row.tricks;
        setHolding(kSouth, kSpades, "A");
        setHolding(kNorth, kSpades, "2");
        setPlayed(kSpades, "KQJT9876543");
        g.nsTrumpsPlayed = 6;
        g.ewTrumpsPlayed = 5;
        setHolding(kSouth, kHearts, row.south);
        setHolding(kNorth, kHearts, row.north);
        combinedLengths(2, 4, 0, 0);
        countHands();
        planned_suit::PlanState st = entry();
        Flag decided = 0;
        planned_suit::finalStage(st, decided);
        const bool second = decided == 1 && g.chosenSuit == kHearts && g.chosenCardIndex == 2;
        EXPECT_EQ(second, row.second);
    }
}

TEST_F(FinalStageTest, GameWithTenTrumpsDrawsTheLastTrump) {
    // Four spades with ten trumps and only the opponents' ace out: a trump to draw it. With nine
    // trumps the rule waits.
    struct Row {
        const char* what;
        int fit;
        bool trump;
    };
    const Row rows[] = {
        {"ten trumps", 10, true},
        {"nine trumps", 9, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        g.trumpFitLength = row.fit;
        g.tricksPlayed = 2;
        setHolding(kSouth, kSpades, "5432");
        setHolding(kNorth, kSpades, "9876");
        setHolding(kEast, kSpades, "A");
        setPlayed(kSpades, "KQJT");
        g.ewTrumpsPlayed = 2;
        g.nsTrumpsPlayed = 2;
        setHolding(kSouth, kHearts, "432");
        setHolding(kNorth, kHearts, "765");
        combinedLengths(row.fit, 6, 0, 0);
        countHands();
        Flag decided = 0;
        planned_suit::finalStage(entry(), decided);
        EXPECT_EQ(decided == 1 && g.chosenSuit == kSpades, row.trump);
    }
}

TEST_F(FinalStageTest, SlamCashSuitPlannedBeforeThePlanSuitRule) {
    // Six spades, East's bare ace the last trump out, the plan standing on clubs (both hands
    // void there): the seat's ten of diamonds cashes opposite partner's ace. With A-Q opposite
    // the ten is cashed at once; with A-J the tops touch, diamonds become the plan suit and the
    // plan-suit rule, reading diamonds, plays the chooser's trump instead of hearts for a ruff.
    struct Row {
        const char* what;
        const char* north;
        Suit suit;
    };
    const Row rows[] = {
        {"ace-queen opposite the ten", "AQ", kDiamonds},
        {"ace-jack opposite the ten", "AJ", kSpades},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        g.callLevel = '6';
        g.tricksPlayed = 4;
        g.planSuit = kClubs;
        g.planSeat = kSouth;
        setHolding(kSouth, kSpades, "32");
        setHolding(kNorth, kSpades, "54");
        setHolding(kEast, kSpades, "A");
        setPlayed(kSpades, "KQJT9876");
        g.nsTrumpsPlayed = 4;
        g.ewTrumpsPlayed = 4;
        setHolding(kSouth, kHearts, "432");
        setHolding(kSouth, kDiamonds, "T");
        setHolding(kNorth, kDiamonds, row.north);
        combinedLengths(4, 3, 0, 3);
        countHands();
        Flag decided = 0;
        planned_suit::finalStage(entry(), decided);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.chosenSuit, row.suit);
    }
}

TEST_F(FinalStageTest, SuitPartnerRuffedIsLedAgainWhilePartnerHoldsIt) {
    // Partner has ruffed hearts before and still holds one: the chooser's heart. With partner
    // out of hearts the rule passes.
    struct Row {
        const char* what;
        const char* north;
        bool heart;
    };
    const Row rows[] = {
        {"partner holds a heart", "8", true},
        {"partner void", "", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        g.tricksPlayed = 3;
        setHolding(kSouth, kSpades, "9876");
        setHolding(kNorth, kSpades, "5432");
        setHolding(kSouth, kHearts, "432");
        setHolding(kNorth, kHearts, row.north);
        setHolding(kSouth, kClubs, "432");
        setHolding(kNorth, kClubs, "765");
        combinedLengths(8, 4, 6, 0);
        countHands();
        planned_suit::PlanState st = entry();
        st.partnerRuffed = kHearts;
        Flag decided = 0;
        planned_suit::finalStage(st, decided);
        EXPECT_EQ(decided == 1 && g.chosenSuit == kHearts, row.heart);
    }
}
