// Whether the seat on lead goes on in a suit or gives up the lead: South is the seat, North
// its partner, in notrump.
#include "engine/play/support/exit_suit.h"

#include "tests/engine/play/support/support_position.h"

namespace {

using ExitSuitTest = SupportPositionTest;

TEST_F(ExitSuitTest, NoMasterGivesUpAtOnce) {
    setHolding(kSouth, kSpades, "KJ4");
    setHolding(kSouth, kHearts, "Q53");
    setHolding(kNorth, kSpades, "Q32");
    setHolding(kNorth, kHearts, "J62");
    g.curSuit = kHearts;
    g.chosenSuit = kClubs;
    EXPECT_FALSE(pickSuitForExit(false));
    EXPECT_EQ(g.chosenSuit, kClubs);
    EXPECT_EQ(g.curSuit, kHearts);
}

TEST_F(ExitSuitTest, TwoVoidMasterSuitsAndOneLosingSuitCashTheFirst) {
    // Aces of spades and hearts where partner is void; clubs go with partner's honours; the
    // void in diamonds is the one suit that gives the lead away.
    setHolding(kSouth, kSpades, "A");
    setHolding(kSouth, kHearts, "A");
    setHolding(kSouth, kClubs, "543");
    setHolding(kNorth, kClubs, "KQJ");
    setHolding(kNorth, kDiamonds, "765");
    g.curSuit = kHearts;
    ASSERT_TRUE(pickSuitForExit(false));
    EXPECT_EQ(g.chosenSuit, kSpades);
    EXPECT_EQ(g.curSuit, kHearts);
}

TEST_F(ExitSuitTest, MasterAndPartnerEntryAnswersTheMasterSuit) {
    setHolding(kSouth, kSpades, "A4");
    setHolding(kNorth, kSpades, "53");
    setHolding(kSouth, kClubs, "A6");
    setHolding(kNorth, kClubs, "72");
    g.curSuit = kDiamonds;
    ASSERT_TRUE(masterAndPartnerEntry());
    EXPECT_EQ(g.chosenSuit, kSpades);
    EXPECT_EQ(g.curSuit, kDiamonds);
}

TEST_F(ExitSuitTest, InterleavedTopCardsGiveNoEntry) {
    // A-Q opposite K-x: the top cards interleave, so the suit blocks.
    setHolding(kSouth, kHearts, "AQ");
    setHolding(kNorth, kHearts, "K4");
    setHolding(kSouth, kClubs, "A6");
    setHolding(kNorth, kClubs, "72");
    EXPECT_TRUE(topCardsInterleaved(kHearts));
    EXPECT_FALSE(masterAndPartnerEntry());
}

TEST_F(ExitSuitTest, ShortOrPlannedLeavesTheCursorOnItsSuit) {
    combinedLengths(5, 8, 0, 0);
    g.curSuit = kClubs;
    EXPECT_TRUE(exitSuitShortOrPlanned(kSpades));
    EXPECT_EQ(g.curSuit, kSpades);
    EXPECT_FALSE(exitSuitShortOrPlanned(kHearts));
    EXPECT_EQ(g.curSuit, kHearts);
}

struct EntryCase {
    const char* name;
    std::string_view south;
    std::string_view north;
    std::string_view played;
    bool entry;
};

void PrintTo(const EntryCase& c, std::ostream* os) {
    *os << c.name;
}

class SuitGivesEntryTest : public SupportPositionTest,
                           public ::testing::WithParamInterface<EntryCase> {};

TEST_P(SuitGivesEntryTest, Holdings) {
    const EntryCase& c = GetParam();
    g.curSuit = kHearts;
    setHolding(kSouth, kHearts, c.south);
    setHolding(kNorth, kHearts, c.north);
    setPlayed(kHearts, c.played);
    combinedLengths(0, 6, 0, 0);
    EXPECT_EQ(suitGivesEntry(kHearts), c.entry);
}

INSTANTIATE_TEST_SUITE_P(
    Holdings, SuitGivesEntryTest,
    ::testing::Values(EntryCase{"QueenThirdBothThree", "Q54", "763", "", true},
                      EntryCase{"QueenThirdPartnerTwo", "Q54", "76", "", false},
                      EntryCase{"KingSecondPartnerTwo", "K5", "76", "", true},
                      EntryCase{"JackFourthPartnerLow", "J543", "76", "", true},
                      EntryCase{"SmallCards", "854", "763", "", false}),
    [](const auto& info) { return info.param.name; });

// Hearts trumps, all drawn (the ace and king among them), partner holding the master queen
// with South not on lead: the trump suit is judged by the first step alone, its high card over
// partner's lowest in a suit of five or more between the hands. With a combined length below
// five J-x-x opposite Q-x-x is no entry, though a jack under a played queen with three cards
// each would be one in a side suit.
TEST_F(SuitGivesEntryTest, DrawnTrumpsAreJudgedByTheFirstStepAlone) {
    struct Row {
        const char* what;
        int combined;
        bool entry;
    };
    const Row rows[] = {
        {"five or more between the hands: an entry", 6, true},
        {"fewer than five: no entry", 4, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        contract(kSouth, kHearts, '4');
        g.trickPosition = 2;
        setHolding(kSouth, kHearts, "J54");
        setHolding(kNorth, kHearts, "Q32");
        setPlayed(kHearts, "AKT9876");
        g.nsTrumpsPlayed = 3;
        g.ewTrumpsPlayed = 4;
        countHands();
        g.curSuit = kHearts;
        combinedLengths(0, row.combined, 0, 0);
        ASSERT_TRUE(trumpsAccountedFor());
        EXPECT_EQ(suitGivesEntry(kHearts), row.entry);
    }
}

}  // namespace
