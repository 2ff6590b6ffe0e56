// The declaring side's planned-suit rules: South declares four spades with trumps drawn, the
// ace and king of hearts gone and dummy void in hearts.
#include "engine/play/leading/planned_suit_rules.h"

#include <string_view>

#include "engine/core/card_ranks.h"
#include "tests/engine/play/north_play/declarer_position.h"

namespace {

class PlannedSuitRulesTest : public DeclarerPositionTest {
protected:
    void position(std::string_view southHearts, std::string_view played, bool advanced) {
        SetUp();
        contract(kSouth, kSpades, '4');
        g.levelAdvanced = advanced ? 1 : 0;
        setHolding(kSouth, kSpades, "Q2");
        setHolding(kNorth, kSpades, "J3");
        setHolding(kSouth, kHearts, southHearts);
        setHolding(kNorth, kClubs, "KQ5");
        setHolding(kSouth, kClubs, "A43");
        setPlayed(kHearts, played);
        dealHoldings();
        g.curSuit = kHearts;
        d = NorthDecision{};
        d.seat = kSouth;
        d.partner = kNorth;
        d.trumps = kSpades;
        d.declarer = true;
        d.tricks = 6;
        d.trumpsAccounted = true;
        d.lastTrickSuit = kHearts;
    }

    NorthDecision d;
};

TEST_F(PlannedSuitRulesTest, TheJackSecondIsCashedOnceTheTopHeartsHaveFallen) {
    // With the ace and king of hearts played South's queen-jack is good: at the Advanced level
    // South leads its top heart. With only lower hearts played, with the jack not second, or
    // at the Basic level: nothing.
    struct Row {
        const char* what;
        std::string_view south, played;
        bool advanced, decided;
    };
    const Row rows[] = {
        {"ace and king gone, queen-jack: the queen", "QJ4", "AK", true, true},
        {"only small hearts gone: nothing", "QJ4", "98", true, false},
        {"queen-ten: nothing", "QT4", "AK", true, false},
        {"Basic level: nothing", "QJ4", "AK", false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        position(row.south, row.played, row.advanced);
        runPlannedSuitRules(d);
        EXPECT_EQ(d.decided != 0, row.decided);
        if (row.decided) {
            EXPECT_EQ(g.chosenSuit, kHearts);
            EXPECT_EQ(g.chosenCardIndex, 1);
        }
    }
}

TEST_F(PlannedSuitRulesTest, WithThePlanOpenTheSeatsTenSecondGivesItsSecondCard) {
    // South planned clubs; in hearts South holds the ten second and dummy has none above the
    // nine: South plays its second heart. With no plan open, or South's jack on top: not that
    // card (the later rules choose).
    struct Row {
        const char* what;
        std::string_view south;
        Suit plan;
        bool decided;
    };
    const Row rows[] = {
        {"the plan open, ten second: the second heart", "T4", kClubs, true},
        {"no plan: not the second heart", "T4", 0, false},
        {"the jack on top: not the second heart", "J4", kClubs, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        position(row.south, "98", false);
        g.planSuit = row.plan;
        g.planSeat = kSouth;
        runPlannedSuitRules(d);
        const bool secondHeart = d.decided && g.chosenSuit == kHearts && g.chosenCardIndex == 2;
        EXPECT_EQ(secondHeart, row.decided);
    }
}

// A second position: South declares four spades; the clubs and diamonds are written.
class SwitchRulesTest : public DeclarerPositionTest {
protected:
    void position(std::string_view southClubs, std::string_view northClubs,
                  std::string_view southDiamonds, std::string_view northDiamonds, bool drawn) {
        SetUp();
        contract(kSouth, kSpades, '4');
        setHolding(kSouth, kSpades, "AK52");
        setHolding(kNorth, kSpades, "QJ43");
        if (drawn) {
            setPlayed(kSpades, "T9876");
        } else {
            setHolding(kWest, kSpades, "T98");
        }
        setHolding(kSouth, kHearts, "954");
        setHolding(kNorth, kHearts, "876");
        setHolding(kSouth, kClubs, southClubs);
        setHolding(kNorth, kClubs, northClubs);
        setHolding(kSouth, kDiamonds, southDiamonds);
        setHolding(kNorth, kDiamonds, northDiamonds);
        dealHoldings();
        combinedLengths(8, 6, static_cast<int>(southClubs.size() + northClubs.size()),
                        static_cast<int>(southDiamonds.size() + northDiamonds.size()));
        g.trumpFitLength = 8;
        g.savedLeadSeat = kSouth;
        g.curSuit = kHearts;
        d = NorthDecision{};
        d.seat = kSouth;
        d.partner = kNorth;
        d.trumps = kSpades;
        d.declarer = true;
        d.tricks = 3;
        d.trumpsAccounted = drawn;
        d.lastTrickSuit = kHearts;
    }

    NorthDecision d;
};

TEST_F(SwitchRulesTest, TrumpsDrawnTheSingletonAceOrTheAceKingSuitOfFive) {
    // Trumps drawn, no plan. South's singleton diamond ace over dummy's five diamonds with the
    // jack third: the ace, the suit noted. Clubs dealt ace-king without the queen, five between
    // the hands: the lowest club from South's three, the ace from two.
    struct Row {
        const char* what;
        std::string_view southClubs, northClubs, southDiamonds, northDiamonds;
        Suit suit;
        int index;
    };
    const Row rows[] = {
        {"singleton ace over K-Q-J: the ace", "Q8", "J9", "A", "KQJ65", kDiamonds, 1},
        {"A-x-x opposite K-x: the lowest club", "A43", "K2", "QJ8", "K76", kClubs, 3},
        {"A-x opposite K-x-x: the ace", "A4", "K32", "QJ8", "K76", kClubs, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        position(row.southClubs, row.northClubs, row.southDiamonds, row.northDiamonds, true);
        runPlannedSuitRules(d);
        EXPECT_EQ(d.decided, 1);
        EXPECT_EQ(g.chosenSuit, row.suit);
        EXPECT_EQ(g.chosenCardIndex, row.index);
        if (row.suit == kDiamonds) {
            EXPECT_EQ(g.chosenSuitMemo, kDiamonds);
        }
    }
}

TEST_F(SwitchRulesTest, TrumpsDrawnTheSingletonMasterCrossesToPartner) {
    // Trumps drawn, no plan. South's singleton ace of diamonds opposite K-7-6, with the clubs
    // (A-K-8 opposite Q-9-4) to cash after it: the ace of diamonds first, to cross. With the
    // diamonds planned by the side the rule stands aside.
    struct Row {
        const char* what;
        bool planned;
        bool aceOfDiamonds;
    };
    const Row rows[] = {
        {"the singleton ace to cross", false, true},
        {"diamonds planned", true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        position("AK8", "Q94", "A", "K76", true);
        if (row.planned) markStarted(kDiamonds);
        runPlannedSuitRules(d);
        EXPECT_EQ(d.decided == 1 && g.chosenSuit == kDiamonds && g.chosenCardIndex == 1,
                  row.aceOfDiamonds);
    }
}

TEST_F(SwitchRulesTest, AtGameTheNearlyRunPlannedSuitIsDroppedWithTrumpsOut) {
    // Trumps out at game, South planned clubs for itself. With eight clubs played on an
    // eight-card fit the plan is dropped; with seven played it stands.
    struct Row {
        const char* what;
        std::string_view playedClubs;
        bool dropped;
    };
    const Row rows[] = {
        {"eight clubs played: dropped", "KQJT9876", true},
        {"seven clubs played: kept", "KQJT987", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        position("A5", "", "QJ8", "K76", false);
        setPlayed(kClubs, row.playedClubs);
        g.planSuit = kClubs;
        g.planSeat = kSouth;
        runPlannedSuitRules(d);
        EXPECT_EQ(g.planSuit == 0, row.dropped);
    }
}

TEST_F(PlannedSuitRulesTest, WithTrumpsOutThePlannedSuitNearlyRunIsRunFromTheSeat) {
    // Trumps still out, South's planned hearts noted as the side's suit with eight gone and
    // dummy void: South runs them, low while the plan's flag is set, else from the top. With
    // a heart in dummy the game drops the plan instead, nothing decided.
    struct Row {
        const char* what;
        std::string_view northHearts;
        Flag planFlag;
        bool run;
        int index;
    };
    const Row rows[] = {
        {"plan flag set: the low heart", "", 1, true, 3},
        {"plan flag clear: the top heart", "", 0, true, 1},
        {"a heart in dummy: the plan dropped", "2", 1, false, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        position("Q54", "AKJT9876", true);
        setHolding(kNorth, kHearts, row.northHearts);
        dealHoldings();
        d.trumpsAccounted = false;
        g.planSuit = kHearts;
        g.planSeat = kSouth;
        g.planFlag = row.planFlag;
        g.chosenSuitMemo = kHearts;
        g.suitChoiceFlags[1] = 1;
        runPlannedSuitRules(d);
        EXPECT_EQ(d.decided != 0, row.run);
        if (row.run) {
            EXPECT_EQ(g.chosenSuit, kHearts);
            EXPECT_EQ(g.chosenCardIndex, row.index);
            EXPECT_EQ(g.planSuit, kHearts);
        } else {
            EXPECT_EQ(g.planSuit, 0);
            EXPECT_EQ(g.planSeat, 0);
        }
    }
}

TEST_F(PlannedSuitRulesTest, AtASmallSlamTheTopOfPartnersAceKingQueenSuitComesOnlyFromAHandHoldingIt) {
    // Six spades on ten trumps with seven trumps played and the jack still out, South's
    // hearts planned (eight between the hands headed by the ace-king-queen), each hand down
    // to a singleton club, dummy's A-K-Q-4 of diamonds untouched. Holding a diamond South may
    // lead the top of it; void in diamonds South has none to lead, and whatever card the rules
    // choose is one South holds.
    struct Row {
        const char* what;
        std::string_view southHearts, southDiamonds;
        bool topDiamond;
    };
    const Row rows[] = {
        {"South's singleton diamond: its top", "AKQ765", "3", true},
        {"South void in diamonds: a card South holds", "AKQ7654", "", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        position(row.southHearts, "", true);
        contract(kSouth, kSpades, '6');
        setHolding(kSouth, kSpades, "32");
        setHolding(kNorth, kSpades, "54");
        setHolding(kWest, kSpades, "J");
        setHolding(kEast, kSpades, "");
        setHolding(kNorth, kHearts, "8");
        setHolding(kSouth, kClubs, "9");
        setHolding(kNorth, kClubs, "8");
        setHolding(kSouth, kDiamonds, row.southDiamonds);
        setHolding(kNorth, kDiamonds, "AKQ4");
        setPlayed(kSpades, "AKQT987");
        dealHoldings();
        setWorkHolding(kHearts, row.southHearts);
        setWorkHolding(kDiamonds, row.southDiamonds);
        combinedLengths(10, 8, 2, 4);
        g.trumpFitLength = 10;
        g.trumpSafetyFlag = 0;
        g.playMemoSuitC = kHearts;
        g.playRuleFlagE = 1;
        g.chosenSuitMemo = kHearts;
        g.planSuit = kHearts;
        g.planSeat = kSouth;
        g.curSuit = kHearts;
        d.trumpsAccounted = false;
        runPlannedSuitRules(d);
        const bool topDiamond = d.decided && g.chosenSuit == kDiamonds && g.chosenCardIndex == 1;
        EXPECT_EQ(topDiamond, row.topDiamond);
        if (d.decided) {
            EXPECT_NE(heldRank(kSouth, g.chosenSuit, g.chosenCardIndex), kNoCard);
        }
    }
}

}  // namespace
