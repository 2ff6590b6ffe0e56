// The plan memos noted when a trick ends: which seat of the declaring side holds the running
// cards of a suit, and when the memo of a suit is dropped. The deals are played card by card
// through the table's commit path.
#include <ostream>
#include <string_view>
#include <vector>

#include "engine/core/global.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/play_fixture.h"
#include "tests/support/record_fixture.h"

namespace {

// 3NT by South. After the heart lead South leads the nine of spades towards dummy's A-Q;
// East holds K-8-7 behind.
constexpr std::string_view kFinesseDeal =
    "N:AQ5.432.5432.432 K87.QJT9.QJT.QJT T96.AK5.AK6.AK65 J432.876.987.987";
// Four spades by South, who is void in clubs; West holds A-K-J-10 and more clubs.
constexpr std::string_view kSouthVoidInClubs =
    "N:K842.A73.KQJ.962 95.KQ984.863.Q83 AQJT6.J65.A7542. 73.T2.T9.AKJT754";

using Cards = std::vector<std::string_view>;

bool sameMemo(const PlanMemo& a, const PlanMemo& b) {
    return a.seat == b.seat && a.suit == b.suit && a.flag == b.flag;
}

::testing::AssertionResult memoIs(const PlanMemo& actual, const PlanMemo& expected) {
    if (sameMemo(actual, expected)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "memo {seat " << actual.seat << ", suit " << actual.suit << ", flag "
           << int{actual.flag} << "}, expected {seat " << expected.seat << ", suit "
           << expected.suit << ", flag " << int{expected.flag} << "}";
}

class PlanMemosTest : public RecordTest {
protected:
    void playCards(const Cards& cards) {
        for (std::string_view card : cards) {
            ASSERT_TRUE(playCard(card));
            if (g.currentTrick[4].rank != 0) clearTrickFromTable();
        }
    }
};

// ---- The memo of the finesse ----------------------------------------------------------------

struct FinesseCase {
    const char* name;
    PlanMemo memoA;  // the memos standing before the spade trick
    PlanMemo memoB;
    PlanMemo afterA;
    PlanMemo afterB;
};

void PrintTo(const FinesseCase& c, std::ostream* os) {
    *os << c.name;
}

class FinesseMemoTest : public PlanMemosTest, public ::testing::WithParamInterface<FinesseCase> {};

TEST_P(FinesseMemoTest, NineHoldingBelowPartnersAceQueenIsNoted) {
    const FinesseCase& c = GetParam();
    ASSERT_TRUE(dealFromPbn(kFinesseDeal));
    startPlayForTest(kSouth, kNoSuit);
    playCards({"H8", "H2", "H9", "HA"});  // South wins the heart lead
    EXPECT_TRUE(memoIs(g.planMemoA, {}));
    EXPECT_TRUE(memoIs(g.planMemoB, {}));

    g.planMemoA = c.memoA;
    g.planMemoB = c.memoB;
    playCards({"S9", "S2", "S5", "S7"});  // the nine holds
    EXPECT_TRUE(memoIs(g.planMemoA, c.afterA));
    EXPECT_TRUE(memoIs(g.planMemoB, c.afterB));
}

constexpr PlanMemo kSouthSpades{kSouth, kSpades, 1};

INSTANTIATE_TEST_SUITE_P(
    Memos, FinesseMemoTest,
    ::testing::Values(
        // No memo yet: the spade memo becomes the current one.
        FinesseCase{"FirstMemo", {}, {}, {}, kSouthSpades},
        // East's heart memo is replaced; the earlier memo takes the new record too.
        FinesseCase{"ReplacesOpponentsMemo", {}, {kEast, kHearts, 0}, kSouthSpades, kSouthSpades},
        // The same suit in both memos: the first memo is kept.
        FinesseCase{"KeepsFirstMemoOfSameSuit",
                    {kEast, kHearts, 0},
                    {kEast, kHearts, 0},
                    {kEast, kHearts, 0},
                    kSouthSpades},
        // North's own heart memo stands; the second memo goes to North in spades.
        FinesseCase{"SecondMemoForThePartner",
                    {},
                    {kNorth, kHearts, 0},
                    {kNorth, kSpades, 1},
                    {kNorth, kHearts, 0}},
        // With a first memo already standing the second memo is left alone.
        FinesseCase{"StandingFirstMemoIsKept",
                    {kEast, kDiamonds, 0},
                    {kNorth, kHearts, 0},
                    {kEast, kDiamonds, 0},
                    {kNorth, kHearts, 0}}),
    [](const auto& info) { return info.param.name; });

TEST_F(PlanMemosTest, MemoIsDroppedWhenTheOpponentsWinTheSuit) {
    ASSERT_TRUE(dealFromPbn(kFinesseDeal));
    startPlayForTest(kSouth, kNoSuit);
    playCards({"H8", "H2", "H9", "HA", "S9", "S2", "S5", "S7"});
    ASSERT_TRUE(memoIs(g.planMemoB, kSouthSpades));

    playCards({"ST", "S3", "SQ", "SK"});  // East's king wins the second spade
    EXPECT_TRUE(memoIs(g.planMemoB, {}));
    EXPECT_TRUE(memoIs(g.planMemoA, {}));
}

// ---- Tricks won by a ruff or by an ace -----------------------------------------------------

struct DropCase {
    const char* name;
    std::string_view southCard;  // South's card on West's ace of clubs
    PlanMemo memoB;
    bool dropped;
};

void PrintTo(const DropCase& c, std::ostream* os) {
    *os << c.name;
}

class DropMemoTest : public PlanMemosTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(DropMemoTest, TrickWonByARuffOrAnAceDropsTheMemoOfItsSuit) {
    const DropCase& c = GetParam();
    ASSERT_TRUE(dealFromPbn(kSouthVoidInClubs));
    startPlayForTest(kSouth, kSpades);
    const PlanMemo memoA{kWest, kDiamonds, 0};
    g.planMemoA = memoA;
    g.planMemoB = c.memoB;
    playCards({"CA", "C2", "C3", c.southCard});
    EXPECT_TRUE(memoIs(g.planMemoB, c.dropped ? PlanMemo{} : c.memoB));
    EXPECT_TRUE(memoIs(g.planMemoA, memoA));
}

INSTANTIATE_TEST_SUITE_P(
    Tricks, DropMemoTest,
    ::testing::Values(
        // South ruffs: East's trump memo goes, North's stays, a heart memo is not touched.
        DropCase{"RuffDropsOpponentsTrumpMemo", "S6", {kEast, kSpades, 1}, true},
        DropCase{"RuffKeepsPartnersTrumpMemo", "S6", {kNorth, kSpades, 1}, false},
        DropCase{"RuffKeepsOtherSuitMemo", "S6", {kEast, kHearts, 1}, false},
        // West's ace wins: the club memo goes even on West's own side.
        DropCase{"AceDropsEvenItsOwnSidesMemo", "D2", {kEast, kClubs, 1}, true},
        DropCase{"AceKeepsOtherSuitMemo", "D2", {kEast, kHearts, 1}, false}),
    [](const auto& info) { return info.param.name; });

}  // namespace
