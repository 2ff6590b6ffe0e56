// Following to a trick: whether the card winning it, or the seat's own top card, is as good as
// a winner given the cards played and the cards the side holds. South declares with North as
// dummy and is the seat to play; the suit is spades.
#include <ostream>
#include <string_view>

#include "engine/core/global.h"
#include "engine/core/seat_order.h"
#include "engine/play/support/following.h"
#include "tests/support/holdings.h"
#include "tests/support/record_fixture.h"

namespace {

class FollowingTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        g.dummyLetter = 'N';
        g.contractDeclarer = kSouth;
        g.bidderSeat = kSouth;
        g.actingLetter = 'S';
        g.curSeat = kSouth;
        g.curSuit = kSpades;
    }

    void winning(Rank rank, Suit suit, Seat seat) { g.trickWinningCard = {rank, suit, 0, seat}; }
};

// ---- followSuitChoice ---------------------------------------------------------------------

struct ChoiceCase {
    const char* name;
    std::string_view south;
    std::string_view north;
    std::string_view played;  // spades played, the winning card among them
    Rank winner;
    Suit winnerSuit;
    bool keepSuit;
    bool expected;
};

void PrintTo(const ChoiceCase& c, std::ostream* os) {
    *os << c.name;
}

class FollowSuitChoiceTest : public FollowingTest,
                             public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(FollowSuitChoiceTest, WeighsTheSeatsTopCardAgainstTheWinner) {
    const ChoiceCase& c = GetParam();
    setHolding(kSouth, kSpades, c.south);
    setHolding(kNorth, kSpades, c.north);
    setPlayed(kSpades, c.played);
    winning(c.winner, c.winnerSuit, kEast);
    g.trickPosition = 3;
    EXPECT_EQ(followSuitChoice(c.keepSuit), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Holdings, FollowSuitChoiceTest,
    ::testing::Values(
        // A void seat against an ace, and against a low card with nothing above it gone.
        ChoiceCase{"VoidAgainstAce", "", "43", "A", kAce, kSpades, false, true},
        ChoiceCase{"VoidAgainstLowCard", "", "43", "7", kSeven, kSpades, false, false},
        // The seat's ace over a low winner.
        ChoiceCase{"AceOverLowWinner", "A5", "43", "8", kEight, kSpades, false, true},
        // The king is good once the ace has gone, or with partner's ace.
        ChoiceCase{"KingAfterTheAceHasGone", "K5", "43", "A8", kEight, kSpades, false, true},
        ChoiceCase{"KingWithPartnersAce", "K5", "A3", "8", kEight, kSpades, false, true},
        ChoiceCase{"KingWithTheAceOut", "K5", "43", "8", kEight, kSpades, false, false},
        ChoiceCase{"QueenIsNotEnough", "Q5", "A3", "8", kEight, kSpades, false, false},
        // The nine gone above the winning eight: only the ace stands.
        ChoiceCase{"AceBesidePlayedNine", "A5", "43", "98", kEight, kSpades, false, true},
        ChoiceCase{"KingBesidePlayedNine", "K5", "A3", "98", kEight, kSpades, false, false},
        // Keeping spades while a heart wins: the winner counts as none.
        ChoiceCase{"KeptSuitAceAgainstOtherSuit", "A5", "43", "", kAce, kHearts, true, true},
        ChoiceCase{"KeptSuitKingAgainstOtherSuit", "K5", "43", "", kAce, kHearts, true, false}),
    [](const auto& info) { return info.param.name; });

TEST_F(FollowingTest, ChoiceMovesTheCursorToTheWinningSuitUnlessKept) {
    setHolding(kSouth, kHearts, "A5");
    winning(kAce, kHearts, kEast);
    g.curSuit = kSpades;
    followSuitChoice(true);
    EXPECT_EQ(g.curSuit, kSpades);
    followSuitChoice(false);
    EXPECT_EQ(g.curSuit, kHearts);
}

// ---- followSuitPlan -----------------------------------------------------------------------

struct PlanCase {
    const char* name;
    Suit trumps;
    bool trumpsAccounted;
    bool westShowedOut;
    std::string_view south;
    std::string_view north;
    std::string_view played;
    Rank winner;
    Seat winnerSeat;
    bool expected;
};

void PrintTo(const PlanCase& c, std::ostream* os) {
    *os << c.name;
}

class FollowSuitPlanTest : public FollowingTest, public ::testing::WithParamInterface<PlanCase> {};

TEST_P(FollowSuitPlanTest, WeighsTheWinnerAgainstTheSidesCards) {
    const PlanCase& c = GetParam();
    setTrumps(c.trumps);
    if (c.trumpsAccounted) g.nsTrumpsPlayed = 13;
    if (c.westShowedOut) g.trickShownOut[seatIndexNSEW(kWest)][kSpades] = 1;
    setHolding(kSouth, kSpades, c.south);
    setHolding(kNorth, kSpades, c.north);
    setPlayed(kSpades, c.played);
    g.currentTrick[1] = {2, kSpades, 0, kEast};
    winning(c.winner, kSpades, c.winnerSeat);
    g.trickPosition = 3;
    g.curSuit = kClubs;

    EXPECT_EQ(followSuitPlan(), c.expected);
    EXPECT_EQ(g.curSuit, kClubs);
}

INSTANTIATE_TEST_SUITE_P(
    Holdings, FollowSuitPlanTest,
    ::testing::Values(
        // Partner is winning and the side holds every spade still out.
        PlanCase{"PartnerWinsAndTheRestAreOurs", kNoSuit, false, false, "32", "4", "AKQJT98765",
                 kAce, kNorth, true},
        // An opponent's ace: nothing to gain by contesting it unless it may be ruffed.
        PlanCase{"AceWinsInNotrump", kNoSuit, false, false, "K5", "43", "A", kAce, kEast, true},
        PlanCase{"AceWinsNobodyShowedOut", kHearts, false, false, "K5", "43", "A", kAce, kEast,
                 true},
        PlanCase{"AceWinsTrumpsAccounted", kHearts, true, true, "K5", "43", "A", kAce, kEast, true},
        PlanCase{"AceWinsTrumpsOutAndAVoid", kHearts, false, true, "K5", "43", "A", kAce, kEast,
                 false}),
    [](const auto& info) { return info.param.name; });

// ---- sideAceKingOverWinner -----------------------------------------------------------------

struct AceKingCase {
    const char* name;
    std::string_view south;
    std::string_view north;
    Rank winner;
    bool expected;
};

void PrintTo(const AceKingCase& c, std::ostream* os) {
    *os << c.name;
}

class SideAceKingTest : public FollowingTest, public ::testing::WithParamInterface<AceKingCase> {};

TEST_P(SideAceKingTest, SideHoldsAceAndKingWithTheSeatJustAbove) {
    const AceKingCase& c = GetParam();
    setHolding(kSouth, kSpades, c.south);
    setHolding(kNorth, kSpades, c.north);
    winning(c.winner, kSpades, kEast);
    EXPECT_EQ(sideAceKingOverWinner(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Holdings, SideAceKingTest,
    ::testing::Values(
        // The seat's king just above the winning queen, partner's ace on top.
        AceKingCase{"KingOverQueenWithPartnersAce", "K5", "A3", kQueen, true},
        AceKingCase{"AceKingInTheSeatsHand", "AK5", "43", kQueen, false},
        AceKingCase{"NoAceOnTop", "K5", "J3", kQueen, false},
        // The seat's ace over the opponents' winning king: the side has no king.
        AceKingCase{"NoKing", "A5", "Q3", kKing, false},
        AceKingCase{"NotJustAbove", "K5", "A3", kJack, false}),
    [](const auto& info) { return info.param.name; });

}  // namespace
