// Suit pickers by holding pattern and by how the honours lie between the hands. South is the
// seat under the cursor, North its partner and dummy.
#include <string>
#include <string_view>

#include "engine/core/global.h"
#include "engine/core/seat_order.h"
#include "engine/play/leading/honour_suit_rule.h"
#include "engine/play/support/honour_holding_pickers.h"
#include "engine/play/support/pattern_pickers.h"
#include "tests/support/holdings.h"
#include "tests/support/record_fixture.h"

namespace {

class SuitPickersTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        setPlayContract(kSouth, kNoSuit);
        g.curSeat = kSouth;
        g.bidderSeat = kSouth;
        g.actingLetter = 'S';
        g.curSuit = kSpades;
    }
};

TEST_F(SuitPickersTest, NothingFoundLeavesTheAnswerAlone) {
    g.chosenSuit = kClubs;
    EXPECT_FALSE(findSuitPartnerSingleton());
    EXPECT_FALSE(findTwoHonoursOppositeSingletonHonour());
    EXPECT_FALSE(findSuitWithFinessePosition());
    EXPECT_EQ(g.chosenSuit, kClubs);
    EXPECT_EQ(g.curSuit, kSpades);
}

TEST_F(SuitPickersTest, PartnersSingletonWhereWeAreVoid) {
    setHolding(kNorth, kHearts, "5");
    setHolding(kNorth, kDiamonds, "8");
    EXPECT_TRUE(findSuitPartnerSingleton());
    EXPECT_EQ(g.chosenSuit, kDiamonds);  // the last of the two
}

TEST_F(SuitPickersTest, LengthInDummyLooksAtTheFirstLongSuitOnly) {
    // Dummy's hearts are six long with the jack third; its clubs seven long with the queen
    // third come later and are not tried.
    g.dummyHeldCounts = {0, 2, 6, 7, 0};
    setHolding(kNorth, kHearts, "AKJ432");
    setHolding(kNorth, kClubs, "AKQ5432");
    EXPECT_TRUE(findSuitByLength(0, false));
    EXPECT_EQ(g.curSuit, kHearts);
    EXPECT_EQ(g.playMemoSuitD, kHearts);
    setHolding(kNorth, kHearts, "AK5432");
    g.curSuit = kSpades;
    EXPECT_FALSE(findSuitByLength(0, false));
    EXPECT_EQ(g.curSuit, kSpades);
    // Seven cards wanted (n = -1): clubs.
    EXPECT_TRUE(findSuitByLength(-1, false));
    EXPECT_EQ(g.curSuit, kClubs);
}

TEST_F(SuitPickersTest, AceSuitAgainstDummy) {
    setTrumps(kHearts);
    setHolding(kSouth, kHearts, "A5");  // trumps: never
    setHolding(kSouth, kSpades, "K4");  // a guarded king
    setHolding(kNorth, kSpades, "765");
    setHolding(kSouth, kClubs, "A2");  // the ace, but chosenSuit
    setHolding(kNorth, kClubs, "8");
    g.chosenSuit = kClubs;
    EXPECT_EQ(findAceSuitAgainstDummy(), kSpades);
    setHolding(kSouth, kDiamonds, "A3");
    setHolding(kNorth, kDiamonds, "Q4");
    EXPECT_EQ(findAceSuitAgainstDummy(), kDiamonds);  // an ace before any king
    EXPECT_EQ(g.chosenSuit, kClubs);
}

TEST_F(SuitPickersTest, RuffOrEstablishNeedsTheTopTrumps) {
    // Hearts trumps; spades A-K-Q dealt to the side, seven long, the jack out.
    setTrumps(kHearts);
    g.dealtHands[kSouth][1] = {kAce, kSpades, 0, 0};
    g.dealtHands[kSouth][2] = {kKing, kSpades, 0, 0};
    g.dealtHands[kNorth][1] = {kQueen, kSpades, 0, 0};
    g.ourSuitLengths = {0, 7, 8, 3, 3};
    setHolding(kSouth, kSpades, "AK32");
    setHolding(kNorth, kSpades, "Q54");
    g.chosenSuit = 0;
    g.chosenSuitMemo = 0;
    EXPECT_FALSE(findSuitToRuffOrEstablish());
    EXPECT_EQ(g.chosenSuit, kSpades);
    EXPECT_EQ(g.chosenSuitMemo, 0);
    // With the top trumps dealt to the side and the jack of trumps ours, the plan is noted.
    g.dealtHands[kSouth][3] = {kAce, kHearts, 0, 0};
    g.dealtHands[kSouth][4] = {kKing, kHearts, 0, 0};
    g.dealtHands[kNorth][2] = {kQueen, kHearts, 0, 0};
    setHolding(kNorth, kHearts, "QJ2");
    EXPECT_TRUE(findSuitToRuffOrEstablish());
    EXPECT_EQ(g.chosenSuitMemo, kSpades);
    EXPECT_EQ(g.suitChoiceFlags[1], 1);
}

TEST_F(SuitPickersTest, PromotedTopCards) {
    setHolding(kSouth, kHearts, "Q5");
    setPlayed(kHearts, "A");
    EXPECT_FALSE(findSuitWithFinessePosition());  // the king is out
    setPlayed(kHearts, "AK");
    EXPECT_TRUE(findSuitWithFinessePosition());
    EXPECT_EQ(g.chosenSuit, kHearts);
    // Trumps out and both opponents marked in hearts: not safe.
    setTrumps(kSpades);
    g.trickShownOut[seatIndexNSEW(kEast)][kHearts] = 1;
    g.trickShownOut[seatIndexNSEW(kWest)][kHearts] = 1;
    g.chosenSuit = 0;
    EXPECT_FALSE(findSuitWithFinessePosition());
}

TEST_F(SuitPickersTest, HonourPickers) {
    // Partner's singleton in trumps may be answered.
    setTrumps(kClubs);
    setHolding(kNorth, kClubs, "9");
    setHolding(kSouth, kClubs, "K3");
    EXPECT_TRUE(findSuitPartnerSingletonAceOut());
    EXPECT_EQ(g.chosenSuit, kClubs);
    // The current suit itself with K-x outside trumps.
    g.curSuit = kDiamonds;
    setHolding(kSouth, kDiamonds, "K4");
    EXPECT_TRUE(findGuardedTopHonourSuit());
    EXPECT_EQ(g.chosenSuit, kDiamonds);
    // Partner's entries: the last qualifying suit.
    setHolding(kNorth, kSpades, "A4");
    setHolding(kSouth, kSpades, "32");
    setHolding(kNorth, kDiamonds, "A5");
    EXPECT_EQ(findSuitWithTopCardOpposite(), kDiamonds);
}

TEST_F(SuitPickersTest, GuardedTopHonourToCash) {
    // The seat's K-4 of spades, bare ace of hearts, A-3-2 of clubs and A-5 of diamonds.
    setHolding(kSouth, kSpades, "K4");
    setHolding(kSouth, kHearts, "A");
    setHolding(kSouth, kClubs, "A32");
    setHolding(kSouth, kDiamonds, "A5");
    struct Case {
        const char* name;
        Suit trumps;
        Suit current;
        Suit establish;
        Suit found;
    } const cases[] = {
        {"the current suit's guarded king", kNoSuit, kSpades, kNoSuit, kSpades},
        {"the current suit trumps: the first guarded ace, the bare one passed over", kSpades,
         kSpades, kNoSuit, kClubs},
        {"a bare current ace: the king elsewhere does not count", kNoSuit, kHearts, kNoSuit,
         kClubs},
        {"the suit to establish passed over", kNoSuit, kHearts, kClubs, kDiamonds},
        {"no guarded ace outside trumps and the suit to establish", kDiamonds, kHearts, kClubs,
         kNoSuit},
    };
    for (const Case& c : cases) {
        setTrumps(c.trumps);
        g.curSuit = c.current;
        g.establishSuit = c.establish;
        g.chosenSuit = 0;
        EXPECT_EQ(findGuardedTopHonourSuit(), c.found != kNoSuit) << c.name;
        EXPECT_EQ(g.chosenSuit, c.found) << c.name;
        EXPECT_EQ(g.curSuit, c.current) << c.name;
    }
}

TEST_F(SuitPickersTest, TrumpLengthForTheTarget) {
    setTrumps(kHearts);
    g.planTrickTarget = 8;
    setWorkHolding(kHearts, "AKQ32");
    EXPECT_FALSE(trumpLengthPlanTest());
    setWorkHolding(kHearts, "");
    EXPECT_TRUE(trumpLengthPlanTest());
    g.planTrickTarget = 7;
    setWorkHolding(kHearts, "AKQ432");
    EXPECT_FALSE(trumpLengthPlanTest());  // exactly t - 1
    setWorkHolding(kHearts, "AKQ43");
    EXPECT_TRUE(trumpLengthPlanTest());
    g.planTrickTarget = 0;
    EXPECT_FALSE(trumpLengthPlanTest());
}

TEST_F(SuitPickersTest, AceTenaceOverDummyOnlyAtTheAdvancedLevel) {
    g.chosenSuit = kSpades;
    setHolding(kSouth, kSpades, "AJ");
    setHolding(kNorth, kSpades, "K54");
    g.levelBasic = 1;
    EXPECT_EQ(aceTenaceOverDummy(), 0);
    g.levelBasic = 0;
    g.levelAdvanced = 1;
    EXPECT_EQ(aceTenaceOverDummy(), kSpades);
}

// Hearts trumps; South plays spades best (the side planned them, A-K-Q dealt between the hands).
// Partner void in two of the other suits gives the first side suit in which it holds one card;
// void in all three, the first side suit: spades themselves.
TEST_F(SuitPickersTest, SuitForPartnersShortness) {
    struct Case {
        const char* name;
        std::string_view northSpades;
        std::string_view northHearts;
        std::string_view northClubs;
        Suit expected;
    } const cases[] = {
        {"partner holds spades only", "Q3", "", "", kSpades},
        {"partner's club singleton", "Q3", "", "7", kClubs},
        {"partner's singleton queen of spades first", "Q", "", "7", kSpades},
        {"partner void in diamonds only", "Q3", "5", "7", kNoSuit},
    };
    setTrumps(kHearts);
    g.dealtHands[kSouth][1] = {kAce, kSpades, 0, 0};
    g.dealtHands[kSouth][2] = {kKing, kSpades, 0, 0};
    g.dealtHands[kNorth][1] = {kQueen, kSpades, 0, 0};
    g.solidSuitRunNsBySuit[kSpades].flag = 1;
    g.actingHeldCounts[kSpades] = 4;
    setHolding(kSouth, kSpades, "AK54");
    setHolding(kSouth, kHearts, "J42");
    setHolding(kSouth, kClubs, "863");
    for (const Case& c : cases) {
        setHolding(kNorth, kSpades, c.northSpades);
        setHolding(kNorth, kHearts, c.northHearts);
        setHolding(kNorth, kClubs, c.northClubs);
        g.chosenSuit = kDiamonds;
        EXPECT_EQ(findSuitForPartnerShortness(), c.expected != kNoSuit) << c.name;
        EXPECT_EQ(g.chosenSuit, c.expected != kNoSuit ? c.expected : kDiamonds) << c.name;
    }
}

}  // namespace

namespace {

// One side suit of notrump, spades: where the side holds the top card opposite a card.
struct TopCardOppositeRow {
    const char* what;
    std::string_view south, north, played;
    bool found;
};

class TopCardOppositeTest : public SuitPickersTest,
                            public ::testing::WithParamInterface<TopCardOppositeRow> {};

TEST_P(TopCardOppositeTest, EffectiveTopCardWithACardOpposite) {
    const TopCardOppositeRow& row = GetParam();
    setHolding(kSouth, kSpades, row.south);
    setHolding(kNorth, kSpades, row.north);
    setPlayed(kSpades, row.played);
    EXPECT_EQ(findSuitWithTopCardOpposite(), row.found ? kSpades : kNoSuit);
}

const TopCardOppositeRow kTopCardOppositeRows[] = {
    {"PartnersAceOverASmallCard", "2", "A3", "", true},
    {"PartnersKingOverTheAceThird", "A32", "K4", "", true},
    {"PartnersKingOverTheAceFourth", "A432", "K5", "", true},
    {"PartnersKingOverTheAceDoubleton", "A3", "K4", "", false},
    {"AceGonePartnersKingSecond", "3", "K4", "A", true},
    {"AceGoneSeatsKingOverQueenDoubleton", "K3", "Q4", "A", true},
    {"AceGoneSeatsKingOverQueenThird", "K3", "Q54", "A", true},
    {"AceGoneSeatsKingOverBareQueen", "K3", "Q", "A", false},
    {"AceGoneSeatsKingOverJackDoubleton", "K3", "J4", "A", false},
};

INSTANTIATE_TEST_SUITE_P(Rows, TopCardOppositeTest, ::testing::ValuesIn(kTopCardOppositeRows),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
