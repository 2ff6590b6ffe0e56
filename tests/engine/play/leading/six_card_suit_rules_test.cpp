// The declaring side's six-card side suit rules and the early part score with the top trump
// honours out: South declares in spades with nine trumps between the hands, the ace, king and
// queen of trumps with West, and has won the last trick in hearts, six between the hands.
#include "engine/play/leading/six_card_suit_rules.h"

#include <string_view>

#include "engine/core/card_ranks.h"
#include "tests/engine/play/north_play/declarer_position.h"

namespace {

class SixCardSuitRulesTest : public DeclarerPositionTest {
protected:
    void position(char level, int tricks, std::string_view southHearts,
                  std::string_view northHearts) {
        SetUp();
        contract(kSouth, kSpades, level);
        setHolding(kSouth, kSpades, "JT32");
        setHolding(kNorth, kSpades, "98765");
        setHolding(kWest, kSpades, "AKQ");
        setHolding(kSouth, kHearts, southHearts);
        setHolding(kNorth, kHearts, northHearts);
        setHolding(kSouth, kClubs, "Q43");
        setHolding(kNorth, kClubs, "J65");
        setHolding(kSouth, kDiamonds, "A32");
        setHolding(kNorth, kDiamonds, "5");
        dealHoldings();
        setWorkHolding(kHearts, southHearts);
        combinedLengths(9, 6, 6, 4);
        g.trumpFitLength = 9;
        d = NorthDecision{};
        d.seat = kSouth;
        d.partner = kNorth;
        d.trumps = kSpades;
        d.declarer = true;
        d.tricks = tricks;
        d.lastTrickSuit = kHearts;
    }

    NorthDecision d;
};

TEST_F(SixCardSuitRulesTest, TheFirstTrickInAShortSixCardSuitPlansItForPartner) {
    // At the first trick after the lead South, dealt two hearts, plans the suit for dummy;
    // dealt three, there is no plan, and the part score with the trump honours out goes to
    // the card chooser with trumps as the plan; a game does not.
    struct Row {
        const char* what;
        char level;
        std::string_view south, north;
        Suit memo;
        Seat planSeat;
    };
    const Row rows[] = {
        {"two hearts dealt: hearts planned for dummy", '3', "A2", "KQ43", kHearts, kNorth},
        {"three hearts dealt, a part score: trumps", '3', "A32", "KQ4", kSpades, 0},
        {"three hearts dealt, a game: nothing", '4', "A32", "KQ4", 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        position(row.level, 1, row.south, row.north);
        runSixCardSuitRules(d);
        EXPECT_EQ(g.chosenSuitMemo, row.memo);
        EXPECT_EQ(g.planSeat, row.planSeat);
        if (row.planSeat != 0) {
            EXPECT_EQ(g.planSuit, kHearts);
            EXPECT_EQ(g.planFlag, 0);
            EXPECT_EQ(g.suitChoiceFlags[1], 1);
        }
    }
}

TEST_F(SixCardSuitRulesTest, TheSeatsOwnPlanContinuesTheSuitLedWhenDummyIsShort) {
    // South planned hearts for itself and led them; with dummy down to one heart South goes
    // on with the top heart and notes clubs for dummy; with dummy holding two, the part score
    // rule hands the card to the chooser with trumps as the plan instead.
    struct Row {
        const char* what;
        std::string_view south, north;
        bool continues;
    };
    const Row rows[] = {
        {"dummy's singleton heart: the top heart", "AKQ32", "4", true},
        {"dummy's two hearts: no continuation", "AKQ3", "54", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        position('3', 2, row.south, row.north);
        g.curSuit = kHearts;
        g.ledCardSuit = kHearts;
        g.chosenSuitMemo = kHearts;
        g.suitChoiceFlags[1] = 1;
        g.planSuit = kHearts;
        g.planSeat = kSouth;
        g.planFlag = 0;
        runSixCardSuitRules(d);
        if (row.continues) {
            EXPECT_TRUE(d.decided);
            EXPECT_EQ(g.chosenSuit, kHearts);
            EXPECT_EQ(g.chosenCardIndex, 1);
            EXPECT_EQ(g.planMemoD[1], kClubs);
            EXPECT_EQ(g.planMemoD[2], kNorth);
        } else {
            EXPECT_EQ(g.planMemoD[2], 0);
            EXPECT_EQ(g.chosenSuitMemo, kSpades);
        }
    }
}

TEST_F(SixCardSuitRulesTest, TheSuitOfTheOpeningLeadIsContinuedOnlyFromAHandThatHoldsIt) {
    // Four spades: South planned hearts for itself and won the last trick in them, dummy down
    // to one heart; the suit chosen for the side is diamonds, the suit of the opening lead.
    // South goes on with its top diamond; void in diamonds it has no diamond to lead, and the
    // rule leaves the card to the later rules.
    struct Row {
        const char* what;
        std::string_view southDiamonds;
        bool decided;
    };
    const Row rows[] = {
        {"South's A-3-2 of diamonds: the ace", "A32", true},
        {"South void in diamonds: no card", "", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        position('4', 2, "AKQ32", "4");
        setHolding(kSouth, kDiamonds, row.southDiamonds);
        dealHoldings();
        g.curSuit = kHearts;
        g.ledCardSuit = kDiamonds;
        g.chosenSuitMemo = kDiamonds;
        g.suitChoiceFlags[1] = 1;
        g.planSuit = kHearts;
        g.planSeat = kSouth;
        g.planFlag = 0;
        runSixCardSuitRules(d);
        EXPECT_EQ(d.decided != 0, row.decided);
        if (d.decided) {
            EXPECT_EQ(g.chosenSuit, kDiamonds);
            EXPECT_EQ(g.chosenCardIndex, 1);
            EXPECT_NE(heldRank(kSouth, g.chosenSuit, g.chosenCardIndex), kNoCard);
        }
    }
}

}  // namespace
