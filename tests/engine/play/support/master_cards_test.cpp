// Master cards and the side's top cards of a suit, read from the seat's and partner's cards
// and the cards played. South is the seat under the cursor, North its partner; the suit is
// spades.
#include <ostream>
#include <string_view>

#include "engine/core/global.h"
#include "engine/play/support/master_cards.h"
#include "tests/support/holdings.h"
#include "tests/support/record_fixture.h"

namespace {

class MasterCardsTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        g.curSeat = kSouth;
        g.curSuit = kSpades;
    }
};

struct MasterCase {
    const char* name;
    std::string_view south;
    std::string_view played;
    bool expected;
};

void PrintTo(const MasterCase& c, std::ostream* os) {
    *os << c.name;
}

class HoldsMasterTest : public MasterCardsTest, public ::testing::WithParamInterface<MasterCase> {};

TEST_P(HoldsMasterTest, HighestCardNotYetPlayed) {
    setHolding(kSouth, kSpades, GetParam().south);
    setPlayed(kSpades, GetParam().played);
    EXPECT_EQ(holdsMasterCard(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Holdings, HoldsMasterTest,
                         ::testing::Values(MasterCase{"AceSecond", "A4", "", true},
                                           MasterCase{"KingQueenWithTheAceOut", "KQ4", "", false},
                                           MasterCase{"KingAfterTheAce", "K4", "A", true},
                                           MasterCase{"JackAfterAceKingQueen", "J4", "AKQ", true},
                                           MasterCase{"QueenAfterAceKingTen", "Q4", "AKT", true},
                                           MasterCase{"JackWithTheQueenOut", "J4", "AKT", false},
                                           MasterCase{"Void", "", "AKQ", false}),
                         [](const auto& info) { return info.param.name; });

struct TopCardsCase {
    const char* name;
    std::string_view south;
    std::string_view north;
    std::string_view played;
    int position;
    Rank winner;
    bool expected;
};

void PrintTo(const TopCardsCase& c, std::ostream* os) {
    *os << c.name;
}

class TopCardsTest : public MasterCardsTest, public ::testing::WithParamInterface<TopCardsCase> {};

TEST_P(TopCardsTest, SideHoldsTheTopCardsTogether) {
    const TopCardsCase& c = GetParam();
    setHolding(kSouth, kSpades, c.south);
    setHolding(kNorth, kSpades, c.north);
    setPlayed(kSpades, c.played);
    g.trickPosition = c.position;
    g.trickWinningCard = {c.winner, kSpades, 0, kEast};
    g.curSuit = kHearts;
    g.chosenSuit = kSpades;
    EXPECT_EQ(ourSideHoldsTopCards(true), c.expected);
    EXPECT_EQ(g.curSuit, kHearts);
}

INSTANTIATE_TEST_SUITE_P(
    Holdings, TopCardsTest,
    ::testing::Values(
        // King and queen gone, partner's jack next: the seat's ace completes the run.
        TopCardsCase{"JackBelowPlayedRunWithOurAce", "A5", "J4", "KQ", 2, 0, true},
        TopCardsCase{"JackBelowPlayedRunAceOut", "T5", "J4", "KQ", 2, 0, false},
        TopCardsCase{"PartnerVoid", "AKQ", "", "", 1, 0, false},
        TopCardsCase{"PartnersAce", "5", "A4", "", 1, 0, true},
        // Partner's queen and the seat's ace with the king gone earlier.
        TopCardsCase{"QueenAndAceLeading", "A4", "Q5", "K", 1, 0, true},
        TopCardsCase{"QueenAndAcePlayingFourth", "A4", "Q5", "K", 4, kKing, true},
        TopCardsCase{"QueenAndAceBehindWinningKing", "A4", "Q5", "K", 2, kKing, false},
        TopCardsCase{"QueenAndAceKingNotWinning", "A4", "Q5", "K", 2, 7, true}),
    [](const auto& info) { return info.param.name; });

TEST_F(MasterCardsTest, DummysSingletonBesideTheSeatsMaster) {
    g.dummyLetter = 'N';
    setHolding(kNorth, kSpades, "Q");
    setHolding(kNorth, kHearts, "7");
    setHolding(kSouth, kSpades, "K3");
    setHolding(kSouth, kHearts, "A5");
    g.curSuit = kClubs;
    // Dummy's singleton spade lies beside South's king, not the master; hearts qualify.
    EXPECT_TRUE(dummyMasterSingletonSuit());
    EXPECT_EQ(g.curSuit, kHearts);

    setHolding(kSouth, kHearts, "Q5");
    g.curSuit = kClubs;
    EXPECT_FALSE(dummyMasterSingletonSuit());
    EXPECT_EQ(g.curSuit, kClubs);
}

TEST_F(MasterCardsTest, SuitToRunMustNotBlockPartner) {
    // South declares: its Q-x under North's doubleton A-K would block the suit.
    g.dummyLetter = 'N';
    g.bidderSeat = kSouth;
    g.actingLetter = 'S';
    setHolding(kSouth, kSpades, "Q4");
    setHolding(kNorth, kSpades, "AK");
    EXPECT_EQ(findSuitWithMasterForPlay(kNoSuit), 0);

    // With the ace over partner's K-Q the suit is South's to run.
    setHolding(kSouth, kSpades, "A4");
    setHolding(kNorth, kSpades, "KQ3");
    EXPECT_EQ(findSuitWithMasterForPlay(kNoSuit), kSpades);
    EXPECT_EQ(findSuitWithMasterForPlay(kSpades), 0);
}

}  // namespace
