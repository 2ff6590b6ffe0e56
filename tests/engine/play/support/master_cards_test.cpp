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

namespace {

// Who holds the master with the partner, and where the top cards run together.
TEST_F(MasterCardsTest, MasterSequenceOfTheSide) {
    struct Case {
        const char* name;
        std::string_view south;
        std::string_view north;
        std::string_view played;
        int position;
        bool expected;
    } const cases[] = {
        {"our ace", "A2", "54", "", 2, true},
        {"ace with the opponents", "KQ", "J4", "", 1, false},
        {"void opposite the king after the ace", "", "K4", "A", 2, true},
        {"partner's queen master, ours lower, following", "54", "Q3", "AK", 2, false},
        {"partner's queen master, leading", "54", "Q3", "AK", 1, true},
        {"our queen master above partner's cards", "Q4", "J3", "AK", 3, true},
    };
    for (const Case& c : cases) {
        setHolding(kSouth, kSpades, c.south);
        setHolding(kNorth, kSpades, c.north);
        setPlayed(kSpades, c.played);
        g.trickPosition = c.position;
        EXPECT_EQ(ourSideHasMasterSequence(), c.expected) << c.name;
    }
}

TEST_F(MasterCardsTest, SmallSequenceTests) {
    // Partner's K-Q-J sequence continued by our ten.
    setHolding(kNorth, kSpades, "KQJ4");
    setHolding(kSouth, kSpades, "T3");
    EXPECT_TRUE(seatTopExtendsPartnerSequence());
    setHolding(kSouth, kSpades, "93");
    EXPECT_FALSE(seatTopExtendsPartnerSequence());
    // The chosen card touches partner's card at the same slot.
    g.chosenSuit = kSpades;
    g.chosenCardIndex = 2;
    setHolding(kSouth, kSpades, "A5");
    setHolding(kNorth, kSpades, "K4");
    EXPECT_TRUE(chosenCardTouchesPartner());
    g.chosenCardIndex = 0;
    EXPECT_FALSE(chosenCardTouchesPartner());
}

TEST_F(MasterCardsTest, MasterPickersKeepTheCursor) {
    setTrumps(kHearts);
    setHolding(kSouth, kSpades, "Q4");
    setHolding(kSouth, kHearts, "A2");
    setHolding(kSouth, kClubs, "K");
    setHolding(kNorth, kDiamonds, "A3");
    setPlayed(kClubs, "A");
    g.chosenSuit = 0;
    // The trump ace does not count among side suits; the king of clubs after the ace does.
    EXPECT_TRUE(findMasterSuit(true));
    EXPECT_EQ(g.chosenSuit, kClubs);
    EXPECT_TRUE(findMasterSuit(false));
    EXPECT_EQ(g.chosenSuit, kHearts);
    EXPECT_TRUE(partnerHoldsSideMaster());
    EXPECT_EQ(g.chosenSuit, kDiamonds);
    EXPECT_TRUE(holdsMasterInTrumps());
    EXPECT_TRUE(holdsMasterInSuit(kClubs));
    EXPECT_FALSE(holdsMasterInSuit(kSpades));
    EXPECT_EQ(g.curSeat, kSouth);
    EXPECT_EQ(g.curSuit, kSpades);
}

// Hearts trumps; North holds the top spades over South's void. The answer is yes only when that
// is the side's one suit of top cards.
TEST_F(MasterCardsTest, TopCardsOnlyWhereTheSeatIsVoid) {
    struct Case {
        const char* name;
        std::string_view southClubs;
        std::string_view northClubs;
        std::string_view southDiamonds;
        std::string_view northDiamonds;
        bool expected;
    } const cases[] = {
        {"spades alone", "86", "75", "93", "T4", true},
        {"a second void suit with partner's ace", "", "A5", "93", "T4", false},
        {"our ace over partner's king in diamonds", "86", "75", "A3", "K4", false},
    };
    setTrumps(kHearts);
    for (const Case& c : cases) {
        setHolding(kSouth, kSpades, "");
        setHolding(kNorth, kSpades, "AK5");
        setHolding(kSouth, kClubs, c.southClubs);
        setHolding(kNorth, kClubs, c.northClubs);
        setHolding(kSouth, kDiamonds, c.southDiamonds);
        setHolding(kNorth, kDiamonds, c.northDiamonds);
        EXPECT_EQ(onlyTopCardSuitIsSeatVoid(), c.expected) << c.name;
        EXPECT_EQ(g.curSuit, kSpades) << c.name;
    }
    // South holding spades too: the side's top cards are not where South is void.
    setHolding(kSouth, kSpades, "4");
    setHolding(kSouth, kClubs, "86");
    setHolding(kNorth, kClubs, "75");
    setHolding(kSouth, kDiamonds, "93");
    setHolding(kNorth, kDiamonds, "T4");
    EXPECT_FALSE(onlyTopCardSuitIsSeatVoid());
}

}  // namespace
