// The declaring side's closing rule groups late in North's tree: South declares in spades,
// North is dummy, South is to lead; the master-suit rules come last.
#include "engine/play/leading/closing_groups.h"

#include <string_view>

#include "tests/engine/play/north_play/declarer_position.h"

namespace {

class ClosingGroupsTest : public DeclarerPositionTest {
protected:
    // South: A-K of trumps, two low hearts, K-Q-J of clubs, three low diamonds; dummy holds
    // the trumps written, no heart, A-2 of clubs and three low diamonds; West keeps two trumps.
    void position(char level, std::string_view northSpades, int tricks) {
        SetUp();
        contract(kSouth, kSpades, level);
        setHolding(kSouth, kSpades, "AK");
        setHolding(kNorth, kSpades, northSpades);
        setHolding(kWest, kSpades, "T8");
        setHolding(kSouth, kHearts, "54");
        setHolding(kSouth, kClubs, "KQJ");
        setHolding(kNorth, kClubs, "A2");
        setHolding(kSouth, kDiamonds, "432");
        setHolding(kNorth, kDiamonds, "765");
        dealHoldings();
        g.tricksPlayed = tricks;
        g.levelBasic = 0;
        g.levelAdvanced = 0;
        g.trumpFitLength = 8;
        g.savedLeadSeat = kSouth;
        g.ledCardSuit = kClubs;
        g.curSuit = kDiamonds;
        d = NorthDecision{};
        d.seat = kSouth;
        d.partner = kNorth;
        d.trumps = kSpades;
        d.declarer = true;
        d.tricks = tricks;
        d.lastTrickSuit = kDiamonds;
        d.trumpsAccounted = false;
    }

    NorthDecision d;
};

}  // namespace

TEST_F(ClosingGroupsTest, ALongFitBelowGameWithTrumpsOutGoesStraightToTheFallbackRules) {
    // Nine trumps at the three level with trumps out: the trump flag is set and nothing else
    // runs, not even the master-suit rules' low heart towards dummy's void. At the Basic level,
    // at game or on an eight-card fit the groups go on and South plays a heart for the ruff.
    struct Row {
        const char* what;
        char level;
        Flag basic;
        int fit;
        bool fallback;
    };
    const Row rows[] = {
        {"three level, nine trumps: the fallback rules", '3', 0, 9, true},
        {"Basic level: on", '3', 1, 9, false},
        {"game: on", '4', 0, 9, false},
        {"eight trumps: on", '3', 0, 8, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        position(row.level, "932", 6);
        g.levelBasic = row.basic;
        g.trumpFitLength = row.fit;
        g.playRuleFlagB = 0;
        runClosingGroups(d);
        EXPECT_EQ(g.playRuleFlagB != 0, row.fallback);
        EXPECT_EQ(d.decided == 0, row.fallback);
        if (!row.fallback) {
            EXPECT_EQ(g.chosenSuit, kHearts);
        }
    }
}

TEST_F(ClosingGroupsTest, ACardDecidedOnArrivalOnlyResetsTheCursorToTheLastTricksSuit) {
    position('4', "932", 6);
    d.decided = 1;
    g.chosenSuit = kClubs;
    g.chosenCardIndex = 3;
    g.curSuit = kHearts;
    runClosingGroups(d);
    EXPECT_EQ(d.decided, 1);
    EXPECT_EQ(g.chosenSuit, kClubs);
    EXPECT_EQ(g.chosenCardIndex, 3);
    EXPECT_EQ(g.curSuit, kDiamonds);
}

TEST_F(ClosingGroupsTest, ARuffForPartnerIsGivenAtOnceUnlessTheSeatGuardsTheSuit) {
    // Early in the hand, trumps out: dummy is void in hearts with trumps, and South leads its
    // lowest heart for the ruff. With the heart king guarded South keeps the suit: the ruff is
    // not given from K-x.
    struct Row {
        const char* what;
        std::string_view southHearts;
        bool ruff;
    };
    const Row rows[] = {
        {"two low hearts: the four for the ruff", "54", true},
        {"K-x of hearts: no ruff", "K4", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        position('4', "932", 3);
        g.levelBasic = 1;
        setHolding(kSouth, kHearts, row.southHearts);
        dealHoldings();
        runClosingGroups(d);
        const bool ruff = d.decided && g.chosenSuit == kHearts && g.chosenCardIndex == 2;
        EXPECT_EQ(ruff, row.ruff);
    }
}

TEST_F(ClosingGroupsTest, ASeatWithTwoSideSuitsLeadsLowTowardsPartnersLongSuitBeforeTheRuff) {
    // Trumps drawn, South out of trumps with two side suits; dummy holds trumps and its long
    // hearts under the played ace. When South holds a heart it leads low towards dummy's king
    // (whichever of its two suits hearts is); void in hearts, it gives dummy the club ruff.
    struct Row {
        const char* what;
        std::string_view southHearts, southDiamonds;
        Suit suit;
        int index;
    };
    const Row rows[] = {
        {"hearts and clubs: the low heart", "54", "", kHearts, 2},
        {"clubs and diamonds: the club ruff", "", "J9", kClubs, 3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        position('4', "Q3", 6);
        g.nsTricksWon = 6;
        g.levelBasic = 1;
        d.trumpsAccounted = true;
        setHolding(kWest, kSpades, "");
        setHolding(kSouth, kSpades, "");
        setHolding(kSouth, kHearts, row.southHearts);
        setHolding(kSouth, kClubs, "832");
        setHolding(kSouth, kDiamonds, row.southDiamonds);
        setHolding(kNorth, kHearts, "KJT987");
        setHolding(kNorth, kClubs, "");
        setHolding(kNorth, kDiamonds, "");
        setPlayed(kHearts, "AQ6");
        dealHoldings();
        runClosingGroups(d);
        EXPECT_TRUE(d.decided);
        EXPECT_EQ(g.chosenSuit, row.suit);
        EXPECT_EQ(g.chosenCardIndex, row.index);
    }
}

TEST_F(ClosingGroupsTest, LateOnANineCardFitWithTheTrumpMajorityTheTopTrumpIsLed) {
    // Past the fourth trick at game, trumps out and not yet planned, nine trumps and more of
    // them than the opponents: South, above dummy's trumps, leads its ace. On eight trumps the
    // rule stands aside.
    struct Row {
        const char* what;
        int fit;
        bool ace;
    };
    const Row rows[] = {
        {"nine trumps: the ace", 9, true},
        {"eight trumps: not this rule", 8, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        position('4', "932", 6);
        setHolding(kSouth, kHearts, "");
        dealHoldings();
        g.trumpFitLength = row.fit;
        d.trumpMajority = true;
        runClosingGroups(d);
        const bool ace = d.decided && g.chosenSuit == kSpades && g.chosenCardIndex == 1;
        EXPECT_EQ(ace, row.ace);
    }
}

TEST_F(ClosingGroupsTest, SlamDummyTurnsToPartnersVoidOnlyWhenItsLongestSuitIsPartnersLongSuit) {
    // At a slam on the first trick, South as dummy with A-K-Q of trumps dealt and the queen
    // third, its low club chosen towards dummy's singleton king, leads low in hearts instead
    // (partner's void) when its longest suit (diamonds) is partner's long suit. When partner
    // has no long suit noted, the low club stands.
    struct Row {
        const char* what;
        Suit partnersLongSuit;
        Suit suit;
    };
    const Row rows[] = {
        {"diamonds partner's long suit: the low heart", kDiamonds, kHearts},
        {"no long suit for partner: the club", kNoSuit, kClubs},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        position('6', "JT98", 1);
        setHolding(kSouth, kSpades, "AKQ");
        setHolding(kWest, kSpades, "5");
        setHolding(kSouth, kClubs, "A54");
        setHolding(kNorth, kClubs, "K");
        setHolding(kSouth, kDiamonds, "AKT2");
        dealHoldings();
        setWorkHolding(kSpades, "AKQ");
        g.trumpSafetyFlag = 1;
        g.trumpFitLength = 9;
        g.countedLongestSuit = kDiamonds;
        d.declarer = false;
        d.patternSuitB = row.partnersLongSuit;
        runClosingGroups(d);
        EXPECT_TRUE(d.decided);
        EXPECT_EQ(g.chosenSuit, row.suit);
    }
}
