// Who controls trumps, on positions worked out by hand: the top trumps against both opponents,
// the side's trump length against theirs, the ace-queen split and the side-suit winners.
#include "engine/play/support/trump_holding_tests.h"
#include "engine/core/global.h"
#include "tests/support/holdings.h"
#include "tests/support/partnership_position.h"
#include "tests/support/record_fixture.h"

namespace {

class TrumpHoldingTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        setPlayContract(kSouth, kSpades);  // South declares in spades, North is dummy
        g.callLevel = '4';
    }
};

TEST_F(TrumpHoldingTest, TrumpControlAgainstBothOpponents) {
    struct Case {
        const char* what;
        const char* south;
        const char* north;
        const char* east;
        const char* west;
        bool noControl;  // trumpControlTest: neither of us holds the highest trump
        bool partnerNotHighest;
    };
    const Case cases[] = {
        {"our ace", "A52", "K3", "QJ", "T9", false, false},  // partner's king beats theirs too
        {"partner's ace, seat void", "", "A43", "KQ", "J2", false, false},
        {"their ace", "KQ5", "J43", "A2", "T9", true, true},
        {"our ace over partner's low trumps", "A52", "43", "KQ", "J9", false, true},
        {"partner's king over their queen", "52", "K3", "Q", "J", false, false},
        {"nobody holds a trump", "", "", "", "", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setHolding(kSouth, kSpades, c.south);
        setHolding(kNorth, kSpades, c.north);
        setHolding(kEast, kSpades, c.east);
        setHolding(kWest, kSpades, c.west);
        g.curSeat = kSouth;
        EXPECT_EQ(trumpControlTest(), c.noControl);
        EXPECT_EQ(partnerTopTrumpNotHighest(), c.partnerNotHighest);
    }
    // In notrump, and for a seat outside the table, nobody controls trumps.
    setTrumps(kNoSuit);
    EXPECT_TRUE(trumpControlTest());
    setTrumps(kSpades);
    g.curSeat = 0;
    EXPECT_TRUE(trumpControlTest());
    EXPECT_TRUE(partnerTopTrumpNotHighest());
}

TEST_F(TrumpHoldingTest, MoreTrumpsThanTheOpponents) {
    // Seven trumps between us, three played, three out: more than theirs, no flag below nine.
    holdHand(kSouth, "KQ54.-.-.-");
    holdHand(kNorth, "J32.-.-.-");
    setPlayed(kSpades, "T98");
    g.curSeat = kSouth;
    g.curSuit = kHearts;
    EXPECT_TRUE(trumpsOutstandingMore());
    EXPECT_EQ(g.moreTrumpsOutFlag, 0);
    EXPECT_EQ(g.strongTrumpFitFlag, 0);
    EXPECT_EQ(g.curSuit, kHearts);

    // Four against our four, nothing played: not more.
    holdHand(kSouth, "K854.-.-.-");
    holdHand(kNorth, "-.-.-.-");
    setPlayed(kSpades, "");
    EXPECT_FALSE(trumpsOutstandingMore());

    // Nine trumps with three of the top four honours and no short suit (a slam is past the
    // ruffing stage): the flag is raised.
    g.callLevel = '6';
    holdHand(kSouth, "AKJ54.2.2.2");
    holdHand(kNorth, "8732.3.3.3");
    askFor(kSouth);
    EXPECT_TRUE(threeTopTrumpHonours());
    EXPECT_TRUE(trumpsOutstandingMore());
    EXPECT_EQ(g.moreTrumpsOutFlag, 1);
    EXPECT_EQ(g.strongTrumpFitFlag, 1);  // the strong-fit trump rules' gate
}

TEST_F(TrumpHoldingTest, AceQueenSplit) {
    struct Case {
        const char* seat;
        const char* partner;
        bool split;
    };
    const Case cases[] = {
        {"A5", "Q3", true},   // ace here, queen with partner, a second trump to lead
        {"A", "Q3", false},   // no second trump here
        {"AQ", "4", true},    // both here, partner holds a trump
        {"AQ", "", false},    // partner has none
        {"KQ", "A3", false},  // the ace is partner's
    };
    g.curSeat = kSouth;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.seat) + " / " + c.partner);
        setHolding(kSouth, kSpades, c.seat);
        setHolding(kNorth, kSpades, c.partner);
        EXPECT_EQ(aceQueenOfTrumpsSplit(), c.split);
    }
    EXPECT_TRUE(isTrumpOneOf(kHearts, kSpades));
    EXPECT_FALSE(isTrumpOneOf(kHearts, kClubs));
}

TEST_F(TrumpHoldingTest, NoSideWinnersCountNothing) {
    // Every side suit is headed by the opponents.
    holdHand(kSouth, "AKQ2.J32.J32.J32");
    holdHand(kNorth, "J43.T54.T54.T54");
    holdHand(kEast, "T5.AKQ.AKQ.AKQ");
    holdHand(kWest, "9876.976.976.976");
    askFor(kSouth);
    g.curSuit = kHearts;
    EXPECT_EQ(countWinnersForContract(), 0);
    EXPECT_EQ(g.curSuit, kHearts);
    // With the ace of hearts instead, the side holds its top card: one winner at least.
    holdHand(kSouth, "AKQ2.A32.J32.J32");
    holdHand(kEast, "T5.KQJ.AKQ.AKQ");
    askFor(kSouth);
    EXPECT_GE(countWinnersForContract(), 1);
}

TEST_F(TrumpHoldingTest, TrumpsAndWinnersNeedTwoTrumps) {
    holdHand(kSouth, "A.AKQ.AKQ.AKQJ2");
    holdHand(kNorth, "KQJ.J32.J32.432");
    askFor(kSouth);
    EXPECT_FALSE(trumpsAndWinnersMakeContract());  // a single trump in the seat's hand
}

}  // namespace
