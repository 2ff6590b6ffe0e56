// The card patterns North's defence tests before it commits to a line. West declares with
// East as dummy; North is the seat under the cursor and South its partner.
#include <array>
#include <ostream>
#include <string_view>

#include "engine/core/global.h"
#include "engine/core/seat_order.h"
#include "engine/play/declarer_card/named_suit_rules.h"
#include "engine/play/declarer_rules/suit_plan_finders.h"
#include "engine/play/support/defence_patterns.h"
#include "engine/play/support/finesse_notes.h"
#include "tests/support/holdings.h"
#include "tests/support/record_fixture.h"

namespace {

// A hand's four suits in the engine's order: spades, hearts, clubs, diamonds.
using Hand = std::array<std::string_view, 4>;

class DefencePatternsTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        setPlayContract(kWest, kNoSuit);
        g.bidderSeat = kNorth;
        g.actingLetter = 'N';
        g.curSeat = kNorth;
    }

    void holds(Seat seat, const Hand& hand) {
        for (Suit suit = 1; suit <= 4; ++suit) setHolding(seat, suit, hand[suit - 1]);
    }
    void playMemo(Seat seat, Suit suit) { g.seatSuitPlayMemo[seatIndexNSEW(seat)][suit] = 1; }
};

// ---- dummyLowDoubletonSuit -------------------------------------------------------------------

struct DoubletonCase {
    const char* name;
    Hand dummy;
    Suit expected;
};

void PrintTo(const DoubletonCase& c, std::ostream* os) {
    *os << c.name;
}

class DummyDoubletonTest : public DefencePatternsTest,
                           public ::testing::WithParamInterface<DoubletonCase> {};

TEST_P(DummyDoubletonTest, FindsDummysLowDoubletonOutsideTrumps) {
    setTrumps(kHearts);
    holds(kEast, GetParam().dummy);
    EXPECT_EQ(dummyLowDoubletonSuit(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Holdings, DummyDoubletonTest,
    ::testing::Values(
        // The trump doubleton and a doubleton whose lower card is the jack are passed over.
        DoubletonCase{"SkipsTrumpsAndHighDoubletons", {"KJ", "52", "Q94", "T3"}, kDiamonds},
        DoubletonCase{"TenIsLowEnough", {"AT", "52", "Q94", "J3"}, kSpades},
        // Clubs come before diamonds.
        DoubletonCase{"ClubsBeforeDiamonds", {"K942", "", "A3", "Q2"}, kClubs},
        DoubletonCase{"NoDoubleton", {"K942", "52", "AQ3", "Q42"}, 0}),
    [](const auto& info) { return info.param.name; });

// ---- Memo suits ---------------------------------------------------------------------------

TEST_F(DefencePatternsTest, MemoSuitsWithTopHonours) {
    holds(kNorth, {"Q52", "K4", "A83", "J72"});
    holds(kSouth, {"743", "", "T5", "K3"});
    // Spades and clubs carry North's memo, hearts too but South has none; diamonds are
    // headed by the jack.
    for (Suit suit : {kSpades, kHearts, kClubs, kDiamonds}) playMemo(kNorth, suit);
    EXPECT_EQ(findMemoSuitWithHighTop(), kClubs);

    // South's memos: spades and clubs; the first is spades.
    playMemo(kSouth, kClubs);
    playMemo(kSouth, kSpades);
    EXPECT_EQ(firstPartnerMemoSuitWithTopHonour(), kSpades);
    g.curSuit = kClubs;
    EXPECT_TRUE(partnerSuitPlayMemoSet());
    g.curSuit = kHearts;
    EXPECT_FALSE(partnerSuitPlayMemoSet());

    g.curSeat = kNoSeat;
    EXPECT_EQ(findMemoSuitWithHighTop(), 0);
    EXPECT_EQ(firstPartnerMemoSuitWithTopHonour(), 0);
}

// ---- partnerDiscardSuit ------------------------------------------------------------------------

struct DiscardCase {
    const char* name;
    TheDeckRec southCard;
    bool expected;
    Suit chosen;
};

void PrintTo(const DiscardCase& c, std::ostream* os) {
    *os << c.name;
}

class PartnerDiscardTest : public DefencePatternsTest,
                           public ::testing::WithParamInterface<DiscardCase> {};

TEST_P(PartnerDiscardTest, PartnersMiddleDiscardShowsItsSuit) {
    const DiscardCase& c = GetParam();
    // West led a heart; North, East and South played in turn.
    g.lastTrick[1] = {9, kHearts, 0, kWest};
    g.lastTrick[2] = {3, kHearts, 0, kNorth};
    g.lastTrick[3] = {12, kHearts, 0, kEast};
    g.lastTrick[4] = c.southCard;
    g.chosenSuit = kSpades;
    EXPECT_EQ(partnerDiscardSuit(), c.expected);
    EXPECT_EQ(g.chosenSuit, c.chosen);
}

INSTANTIATE_TEST_SUITE_P(
    Tricks, PartnerDiscardTest,
    ::testing::Values(DiscardCase{"EightOfDiamonds", {7, kDiamonds, 0, kSouth}, true, kDiamonds},
                      DiscardCase{"JackOfClubs", {10, kClubs, 0, kSouth}, true, kClubs},
                      DiscardCase{"TwoIsNoSignal", {1, kDiamonds, 0, kSouth}, false, kSpades},
                      DiscardCase{"QueenIsNoSignal", {11, kClubs, 0, kSouth}, false, kSpades},
                      DiscardCase{"FollowedSuit", {7, kHearts, 0, kSouth}, false, kSpades}),
    [](const auto& info) { return info.param.name; });

// The third card of the last trick against the card played at the seat's count in the suit:
// equal to it, or above it with every card between gone.
TEST_F(DefencePatternsTest, LastTricksThirdCardEquivalentToThePlayedCard) {
    struct Case {
        const char* name;
        const char* played;  // hearts played, highest first
        Rank third;          // the rank of the last trick's third card
        std::int32_t held;   // North's hearts still held
        bool expected;
    } const cases[] = {
        {"the king played after the ace", "AK", kKing, 2, true},
        {"a low card under the played king", "AK", 3, 2, false},
        {"the ace over the five with the six still out", "A5", kAce, 2, false},
        {"no heart left in the hand", "AK", kKing, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setPlayed(kHearts, c.played);
        g.curSuit = kHearts;
        g.actingHeldCounts[kHearts] = c.held;
        g.lastTrick[3] = {c.third, kHearts, 0, kEast};
        EXPECT_EQ(lastTrickThirdCardEquivalent(), c.expected);
    }
}

// ---- Dummy's suits --------------------------------------------------------------------------

TEST_F(DefencePatternsTest, UntouchedDummyHonourSuit) {
    setTrumps(kHearts);
    holds(kEast, {"Q4", "K3", "AJ62", "K52"});
    g.auctionSuits[1] = kHearts;
    // Spades are touched, hearts are trumps, clubs hold four: diamonds.
    setPlayed(kSpades, "7");
    g.chosenSuit = 0;
    EXPECT_TRUE(pickUntouchedDummyHonourSuit());
    EXPECT_EQ(g.chosenSuit, kDiamonds);

    // Diamonds named in the auction: nothing is left.
    g.auctionSuits[2] = kDiamonds;
    g.chosenSuit = 0;
    EXPECT_FALSE(pickUntouchedDummyHonourSuit());
    EXPECT_EQ(g.chosenSuit, 0);
}

TEST_F(DefencePatternsTest, LowestCardAboveDummysTop) {
    holds(kEast, {"T74", "", "", ""});
    holds(kNorth, {"KJ52", "", "", ""});
    g.curSuit = kSpades;
    EXPECT_TRUE(lowestCardOverDummyTop());
    EXPECT_EQ(g.chosenCardIndex, 2);  // the jack

    holds(kEast, {"A74", "", "", ""});
    g.chosenCardIndex = 7;
    EXPECT_FALSE(lowestCardOverDummyTop());
    EXPECT_EQ(g.chosenCardIndex, 7);
}

TEST_F(DefencePatternsTest, DummysFourTopHonoursCountAcesOnTopAndKingsSecond) {
    struct Case {
        Hand dummy;
        bool expected;
    };
    for (const Case& c : {Case{{"A4", "AK", "K", "A52"}, true},    // three aces and a K second
                          Case{{"AK", "AK", "AK", "A2"}, false},   // seven
                          Case{{"KQ", "AK", "A", "2"}, false}}) {  // three; a K on top counts not
        holds(kEast, c.dummy);
        EXPECT_EQ(dummyHasFourTopHonours(), c.expected);
    }
}

TEST_F(DefencePatternsTest, AceThirdAgainstDummysLowSuit) {
    struct Case {
        std::string_view work;    // North's dealt diamonds
        std::string_view played;  // diamonds played
        bool expected;
    };
    for (const Case& c : {Case{"A85", "", true}, Case{"AJ5", "", false}, Case{"A852", "", false},
                          Case{"A85", "3", false}}) {
        SCOPED_TRACE(c.work);
        holds(kEast, {"AK3", "KQ", "AQ2", "T64"});
        holds(kNorth, {"42", "", "", "A85"});
        setWorkHolding(kDiamonds, c.work);
        setPlayed(kDiamonds, c.played);
        g.chosenSuit = 0;
        EXPECT_EQ(aceThirdAgainstLowDummySuit(), c.expected);
        EXPECT_EQ(g.chosenSuit, kDiamonds);  // left set even when false
    }
}

// ---- Honours with the side -------------------------------------------------------------------

struct MiddleHonourCase {
    const char* name;
    std::string_view north;
    std::string_view played;
    bool expected;
};

void PrintTo(const MiddleHonourCase& c, std::ostream* os) {
    *os << c.name;
}

class MiddleHonoursTest : public DefencePatternsTest,
                          public ::testing::WithParamInterface<MiddleHonourCase> {};

TEST_P(MiddleHonoursTest, TenOrJackPromotedBesidePartnersAce) {
    const MiddleHonourCase& c = GetParam();
    g.planMemoB = {kSouth, kClubs, 0};
    setHolding(kSouth, kClubs, "A64");
    setHolding(kNorth, kClubs, c.north);
    setPlayed(kClubs, c.played);
    g.curSuit = kHearts;
    EXPECT_EQ(aceOppositeFinesseCardOneHonourOut(), c.expected);
    EXPECT_EQ(g.curSuit, kHearts);
}

INSTANTIATE_TEST_SUITE_P(Holdings, MiddleHonoursTest,
                         ::testing::Values(MiddleHonourCase{"TenAfterKingAndQueen", "T5", "KQ",
                                                            true},
                                           MiddleHonourCase{"TenAfterAllThree", "T5", "KQJ", false},
                                           MiddleHonourCase{"TenAfterOne", "T5", "K", false},
                                           MiddleHonourCase{"JackAfterTheKing", "J5", "K", true},
                                           MiddleHonourCase{"JackAfterBoth", "J5", "KQ", false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(DefencePatternsTest, QueenNearTheTopOfTheSide) {
    g.curSuit = kSpades;
    struct Case {
        std::string_view north;
        std::string_view south;
        std::string_view played;
        bool expected;
    };
    for (const Case& c :
         {Case{"AKQ", "", "", true}, Case{"AK52", "", "", false}, Case{"5", "KQJ", "", true},
          Case{"AJ5", "", "Q", true}, Case{"AT5", "", "Q", false}}) {
        SCOPED_TRACE(c.north);
        setHolding(kNorth, kSpades, c.north);
        setHolding(kSouth, kSpades, c.south);
        setPlayed(kSpades, c.played);
        EXPECT_EQ(queenWithSideOrPlayed(), c.expected);
    }
    g.curSuit = kNoSuit;
    EXPECT_FALSE(queenWithSideOrPlayed());
}

// ---- The defence plan and the lead ----------------------------------------------------------

TEST_F(DefencePatternsTest, LowTrumpLedByThePlansSeat) {
    setTrumps(kClubs);
    g.callLevel = '4';
    g.defencePlanSuit = kClubs;
    g.defencePlanSeat = kNorth;
    g.defencePlanFlag = 0;
    g.leadMemo = kClubs;
    g.leaderLetter = 'N';
    g.ledCardSuit = kClubs;
    g.ledCardRank = 5;
    EXPECT_TRUE(ledTrumpPlanPattern());

    g.ledCardRank = 9;  // the ten is not a low trump
    EXPECT_FALSE(ledTrumpPlanPattern());
    g.ledCardRank = 5;
    g.callLevel = '3';
    EXPECT_FALSE(ledTrumpPlanPattern());
    g.callLevel = '5';
    g.leaderLetter = 'S';
    EXPECT_FALSE(ledTrumpPlanPattern());
}

}  // namespace
