// Cards accounted for and combined lengths: where the high cards of a suit are, and how many
// cards the partnership, the acting hand and dummy hold. South is the seat under the cursor,
// North its partner and dummy.
#include "engine/play/support/card_accounting.h"

#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/play/support/combined_lengths.h"
#include "tests/support/holdings.h"
#include "tests/support/record_fixture.h"

namespace {

class CardAccountingTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        setPlayContract(kSouth, kNoSuit);  // dummy North
        g.curSeat = kSouth;
        g.bidderSeat = kSouth;
        g.actingLetter = 'S';
        g.curSuit = kSpades;
    }
};

TEST_F(CardAccountingTest, AccountedForSixCardsDeep) {
    setHolding(kSouth, kSpades, "AKQJT98");
    EXPECT_TRUE(isRankAccountedFor(kNine));    // sixth card
    EXPECT_FALSE(isRankAccountedFor(kEight));  // seventh card: not looked at
    setHolding(kNorth, kHearts, "Q3");
    setPlayed(kHearts, "K");
    EXPECT_TRUE(isRankAccountedForIn(kHearts, kQueen));
    EXPECT_TRUE(isRankAccountedForIn(kHearts, kKing));
    EXPECT_FALSE(isRankAccountedForIn(kHearts, kAce));
    EXPECT_EQ(g.curSuit, kSpades);
    g.chosenSuit = kHearts;
    EXPECT_TRUE(isRankAccountedForInChosen(kKing));
}

TEST_F(CardAccountingTest, HighCardCounts) {
    struct Case {
        const char* played;
        const char* south;
        const char* north;
        bool fourAccounted;
    } const cases[] = {
        {"AK", "QJ", "43", true},    // A K Q J
        {"AK", "QJT", "43", false},  // the ten makes five
        {"", "AQ", "KJ", true},
        {"A", "KQ", "5", false},  // three
    };
    for (const Case& c : cases) {
        setPlayed(kSpades, c.played);
        setHolding(kSouth, kSpades, c.south);
        setHolding(kNorth, kSpades, c.north);
        EXPECT_EQ(fourHighCardsAccounted(0), c.fourAccounted) << c.played << "/" << c.south;
    }
    setPlayed(kSpades, "");
    setHolding(kSouth, kSpades, "KQ7");
    setHolding(kNorth, kSpades, "AJ2");
    EXPECT_TRUE(fourTopCardsBetweenUs());
    EXPECT_TRUE(touchingTopsOneAndTwoHonours() == false);  // partner holds two honours
    setHolding(kNorth, kSpades, "A62");
    EXPECT_TRUE(touchingTopsOneAndTwoHonours());  // K-Q opposite the ace alone
}

TEST_F(CardAccountingTest, TrumpHonoursWithTheOpponents) {
    setTrumps(kHearts);
    setHolding(kSouth, kHearts, "QJ4");
    setHolding(kNorth, kHearts, "T98");
    setHolding(kEast, kHearts, "K2");
    setHolding(kWest, kHearts, "A7");
    EXPECT_TRUE(opponentsHoldTopTrumps());
    EXPECT_FALSE(topTrumpBeatsOpponents(false));
    EXPECT_EQ(countHighTrumpsWithPartner(), 3);  // Q, J, T
    setPlayed(kHearts, "A7");
    setHolding(kWest, kHearts, "");
    EXPECT_FALSE(opponentsHoldTopTrumps());  // the ace has gone
    setPlayed(kHearts, "K2");
    setHolding(kWest, kHearts, "A7");
    setHolding(kEast, kHearts, "");
    EXPECT_FALSE(opponentsHoldTopTrumps());  // the king has gone
}

TEST_F(CardAccountingTest, TrumpsOnly) {
    setTrumps(kClubs);
    setHolding(kNorth, kClubs, "94");
    EXPECT_TRUE(holdsOnlyTrumps(true));
    EXPECT_FALSE(holdsOnlyTrumps(false));  // South holds nothing at all
    setHolding(kNorth, kDiamonds, "2");
    EXPECT_FALSE(holdsOnlyTrumps(true));
    EXPECT_EQ(g.curSeat, kSouth);
}

TEST_F(CardAccountingTest, CombinedLengths) {
    g.workSuitLengths = {0, 3, 3, 3, 4};
    g.dummyOriginalLengths = {0, 4, 3, 3, 3};
    computeCombinedSuitLengths();
    EXPECT_EQ(lengthWithDummyOf(kSpades), 7);
    EXPECT_EQ(lengthWithDummyOf(kDiamonds), 7);
    EXPECT_EQ(lengthWithDummyOf(0), 0);
    g.curSuit = kHearts;
    EXPECT_EQ(lengthWithDummy(), 6);
    g.curSuit = 0;  // any suit value but 1..3 reads diamonds
    EXPECT_EQ(lengthWithDummy(), 7);
    g.chosenSuit = kClubs;
    EXPECT_EQ(lengthWithDummyOfChosen(), 6);
    setTrumps(kSpades);
    EXPECT_EQ(dummyOriginalTrumpLength(), 4);
}

TEST_F(CardAccountingTest, DummysSuits) {
    struct Case {
        PerSuit<std::int32_t> dummy;
        Suit trumps;
        Suit shortest;
    } const cases[] = {
        {{0, 0, 3, 3, 5}, kNoSuit, 0},  // the void counts as 14; hearts and clubs tie
        {{0, 4, 2, 3, 4}, kNoSuit, kHearts},
        {{0, 4, 2, 3, 4}, kHearts, kClubs},
        {{0, 1, 1, 5, 6}, kNoSuit, 0},
    };
    for (const Case& c : cases) {
        g.dummyHeldCounts = c.dummy;
        setTrumps(c.trumps);
        EXPECT_EQ(shortestSuitNotTrump(), c.shortest);
        EXPECT_EQ(g.dummyHeldCounts, c.dummy);
    }
    g.dummyHeldCounts = {0, 0, 0, 4, 0};
    g.chosenSuit = kSpades;
    EXPECT_TRUE(dummyHoldsSuitCount(1));
    EXPECT_EQ(g.chosenSuit, kClubs);
    g.dummyHeldCounts = {0, 2, 0, 4, 1};
    EXPECT_FALSE(dummyHoldsSuitCount(1));
    EXPECT_EQ(g.chosenSuit, kDiamonds);  // every suit held is written; the last stays
    g.chosenSuit = kDiamonds;
    EXPECT_TRUE(dummySingletonInChosen());
}

TEST_F(CardAccountingTest, PartnersLengthAgainstTheActingHandsCount) {
    g.curSuit = kHearts;
    setHolding(kSouth, kHearts, "K73");
    recountActingHand();
    struct Case {
        const char* north;
        bool exactlyAsMany;
        bool safe;
    } const cases[] = {
        {"A54", true, false},   // three each
        {"A542", false, true},  // partner longer: the next card is safe
        {"A5", false, false},
    };
    for (const Case& c : cases) {
        setHolding(kNorth, kHearts, c.north);
        EXPECT_EQ(cardAfterCountIsLast(), c.exactlyAsMany) << c.north;
        EXPECT_EQ(nextCardIsSafe(), c.safe) << c.north;
    }
    setHolding(kSouth, kHearts, "");
    recountActingHand();
    EXPECT_FALSE(cardAfterCountIsLast());  // no count: false
    EXPECT_FALSE(nextCardIsSafe());
}

TEST_F(CardAccountingTest, RestOfTheSuitInTheActingHand) {
    g.curSuit = kDiamonds;
    setHolding(kSouth, kDiamonds, "5432");
    setPlayed(kDiamonds, "AKQJT9876");
    recountActingHand();
    EXPECT_TRUE(actingHandHoldsRestOfSuit());
    g.currentTrick[1] = {kSeven, kDiamonds, 0, kWest};  // not in the suit led
    EXPECT_FALSE(actingHandHoldsRestOfSuit());
    g.currentTrick[1] = {};
    setPlayed(kDiamonds, "AKQJT987");
    EXPECT_FALSE(actingHandHoldsRestOfSuit());
}

TEST_F(CardAccountingTest, NoSuitBlocksPartner) {
    // Diamonds trumps, a low one in each hand: South's diamond below North's does not block.
    setTrumps(kDiamonds);
    setHolding(kSouth, kDiamonds, "2");
    setHolding(kNorth, kDiamonds, "3");
    setHolding(kSouth, kSpades, "5");
    setHolding(kNorth, kSpades, "AKQ");
    EXPECT_TRUE(noSuitBlocksPartner());  // low singleton under partner's solid suit
    setHolding(kSouth, kHearts, "K");
    setHolding(kNorth, kHearts, "6");
    EXPECT_FALSE(noSuitBlocksPartner());  // the bare king above partner's single card
    setHolding(kNorth, kHearts, "A");
    EXPECT_TRUE(noSuitBlocksPartner());
    EXPECT_EQ(g.curSuit, kSpades);
}

TEST_F(CardAccountingTest, BareKingBlocksPartnerInNotrumpAndWithoutTrumps) {
    // South's bare king blocks North's A-Q-J in notrump, and in a trump contract where South
    // holds no trump; South's void leaves the suit clear.
    struct Row {
        Suit trumps;
        const char* southHearts;
        bool clear;
    };
    const Row rows[] = {
        {kNoSuit, "K", false},
        {kNoSuit, "", true},
        {kDiamonds, "K", false},
        {kDiamonds, "", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << "trumps " << row.trumps << ", hearts "
                                          << row.southHearts);
        setTrumps(row.trumps);
        setHolding(kSouth, kSpades, "5");
        setHolding(kNorth, kSpades, "AKQ");
        setHolding(kSouth, kHearts, row.southHearts);
        setHolding(kNorth, kHearts, "AQJ65");
        EXPECT_EQ(noSuitBlocksPartner(), row.clear);
    }
}

}  // namespace
