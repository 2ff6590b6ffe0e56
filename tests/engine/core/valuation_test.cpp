// Hand valuation: points, quick tricks, losing tricks, length points, pre-empts and the suit
// questions, each worked out by hand from the hands below.
#include <string>

#include "engine/core/seats.h"
#include "engine/core/valuation.h"
#include "tests/support/auction_state.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/record_fixture.h"

namespace {

class ValuationTest : public RecordTest {
protected:
    // Deals South the hand (spades.hearts.diamonds.clubs), the other hands at random order,
    // and makes South the acting seat with its hand under evaluation.
    bool dealSouth(const std::string& hand) {
        if (!dealHandTo(kSouth, hand, kSouth)) return false;
        evaluateHandOf(kSouth);
        return true;
    }
};

// ---- High-card points, quick tricks, shape points and losers of whole hands -------------

struct HandCase {
    const char* hand;  // spades.hearts.diamonds.clubs
    int hcp;
    int points;       // shape-adjusted
    int quickTricks;  // not strict, below the Advanced level
    int losers;       // half losers
    int spades, hearts, clubs, diamonds;
};

// Worked by hand: points one off for 4-3-3-3, a point a card beyond four in a strictly longest
// suit, one or two for equal long suits; quick tricks A-K 2, A-Q 1½, A 1, K-Q 1, K-x ½.
const HandCase kHands[] = {
    // 4-3-3-3, 12 HCP: KQ 1, A 1; losers K-Q-x 1, A-x-x 2, x-x-x 3, Q-x-x 2½.
    {"KQ32.A54.J32.Q54", 12, 11, 2, 17, 4, 3, 3, 3},
    // 4-4-3-2: AK 2, K-x ½; losers A-K-x 1, Q-x-x 2½, K-x-x 2, x-x 2.
    {"AK32.QJ54.K32.54", 13, 13, 2, 15, 4, 4, 2, 3},
    // 4-4-4-1: KQ 1, A 1, K-J ½, singleton A 1 = 3½; losers 1 + 2 + 2 + 0.
    {"KQ54.A432.KJ32.A", 17, 17, 3, 10, 4, 4, 1, 4},
    // A seven-card suit: KQ 1, A-x 1; losers 1 + 2 + 1 + 2.
    {"KQJ9876.54.32.A2", 10, 13, 2, 12, 7, 2, 2, 2},
    // A void, seven spades and five hearts: AK 2, KQ 1; losers 1 + 1 + 0 + 1.
    {"AKJ8765.KQ965..4", 13, 16, 3, 6, 7, 5, 1, 0},
    // 5-3-3-2: AQ 1½ and K-x ½ make 2; losers 1 + 2 + 2½ + 2.
    {"AQ854.K32.Q54.32", 11, 12, 2, 15, 5, 3, 2, 3},
    // 5-5-2-1, equal majors: a point for shape; AK 2, K-x ½; losers 1 + 2½ + 1 + 1.
    {"AK854.QJ854.K3.2", 13, 14, 2, 11, 5, 5, 1, 2},
    // 6-6-1-0: two points for shape; AQ 1½, K-J ½; losers 1 + 2 + 1 + 0.
    {"AQJ985.KJ9852.3.", 11, 13, 2, 8, 6, 6, 0, 1},
    // The losing-trick example: AKQ, xxx, Qxx, xxxx is 0 + 3 + 2½ + 3.
    {"AKQ.432.Q32.5432", 11, 10, 2, 17, 3, 3, 4, 3},
};

TEST_F(ValuationTest, HandValuesAgreeWithHandCountedExamples) {
    for (const HandCase& c : kHands) {
        SCOPED_TRACE(c.hand);
        ASSERT_TRUE(dealSouth(c.hand));
        EXPECT_EQ(g.workSuitLengths[kSpades], c.spades);
        EXPECT_EQ(g.workSuitLengths[kHearts], c.hearts);
        EXPECT_EQ(g.workSuitLengths[kClubs], c.clubs);
        EXPECT_EQ(g.workSuitLengths[kDiamonds], c.diamonds);
        EXPECT_EQ(seatHighCardPoints(), c.hcp);
        EXPECT_EQ(seatHighCardPoints(), c.hcp);
        EXPECT_EQ(seatPointsForDeal(), c.points);
        EXPECT_EQ(quickTricks(false), c.quickTricks);
        EXPECT_EQ(losingTrickCount(), c.losers);
        // The values stored at the deal are the same.
        EXPECT_EQ(g.seatHcp[kSouth], c.hcp);
        EXPECT_EQ(g.seatPoints[kSouth], c.points);
        EXPECT_EQ(g.seatHandValueB[kSouth], c.quickTricks);
    }
}

TEST_F(ValuationTest, EvaluatingTheDealValuesEverySeatAndEndsOnWest) {
    ASSERT_TRUE(
        dealFromPbn("N:KQ32.A54.J32.Q54 AJT9.KQJ.AKQ.AKJ 876.T9876.T98.T9 54.32.7654.87632"));
    const int hcp[] = {12, 28, 0, 0};
    const int points[] = {11, 27, 1, 1};
    const int quick[] = {2, 6, 0, 0};
    for (Seat seat = kNorth; seat <= kWest; ++seat) {
        EXPECT_EQ(g.seatHcp[seat], hcp[seat - 1]) << seat;
        EXPECT_EQ(g.seatPoints[seat], points[seat - 1]) << seat;
        EXPECT_EQ(g.seatHandValueB[seat], quick[seat - 1]) << seat;
    }
    EXPECT_EQ(g.workHandSeat, kWest);
    // West's hand is the one left loaded: clubs 8-7-6-3-2, diamonds 7-6-5-4.
    EXPECT_EQ(g.workSuitLengths[kClubs], 5);
    EXPECT_EQ(g.workSuitLengths[kDiamonds], 4);
    EXPECT_EQ(g.workHand[kClubs][1].rank, 7);
    EXPECT_EQ(g.workHand[kClubs][5].rank, kTwo);
    EXPECT_EQ(g.workHand[kClubs][6].rank, 0);
    EXPECT_EQ(g.workHand[kDiamonds][1].rank, 6);
    EXPECT_EQ(g.workHand[kSpades][3].rank, 0);
}

TEST_F(ValuationTest, LoadingAHandClearsTheLastOneAndTheLastPasser) {
    ASSERT_TRUE(dealSouth("AKQJT98765432..."));
    g.lastPasserLetter = 'E';
    g.workHandSeat = kNorth;
    g.dealtHands[kNorth] = {};
    g.dealtHands[kNorth][1] = {kAce, kHearts, 0, 0};
    g.dealtHands[kNorth][2] = {kKing, 7, 0, 0};  // no suit: skipped
    loadHandForEvaluation();
    countDealtSuitLengths();
    EXPECT_EQ(g.workHand[kSpades][1].rank, 0);
    EXPECT_EQ(g.workHand[kHearts][1].rank, kAce);
    EXPECT_EQ(g.workSuitLengths[kSpades], 0);
    EXPECT_EQ(g.workSuitLengths[kHearts], 1);
    EXPECT_EQ(g.lastPasserLetter, ' ');
}

// ---- Quick tricks -----------------------------------------------------------------------

TEST_F(ValuationTest, QuickTricksCountHalvesAndRoundByLevelAndStrictness) {
    struct Case {
        const char* hand;
        int normal;    // strict off, Basic or Intermediate level
        int advanced;  // strict off, Advanced level
        int strict;
    };
    const Case cases[] = {
        {"AKQ2.5432.543.54", 2, 2, 2},  // A-K-Q-2: four halves
        {"KQ54.5432.5432.5", 1, 1, 0},  // K-Q: two halves
        {"K2.AQ3.65432.543", 2, 2, 2},  // K-2 one half, A-Q three
        {"K.AQ32.65432.543", 2, 1, 0},  // a bare king is nothing: 1½ in all
        {"AQ2.5432.J54.543", 2, 1, 0},  // A-Q alone: 1½
        {"5432.5432.A.5432", 1, 1, 0},  // a singleton ace as the last card
        {"AK2.AQ2.5432.543", 3, 3, 3},  // the king under the ace is not counted again
        {"432.5432.543.QJ2", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        ASSERT_TRUE(dealSouth(c.hand));
        g.levelAdvanced = 0;
        EXPECT_EQ(quickTricks(false), c.normal);
        EXPECT_EQ(quickTricks(true), c.strict);
        g.levelAdvanced = 1;
        EXPECT_EQ(quickTricks(false), c.advanced);
    }
}

// ---- Losing tricks ----------------------------------------------------------------------

// The spade holding varies; the other suits are headed by A-K-Q and lose nothing.
TEST_F(ValuationTest, LosingTricksOfEachHoldingInHalves) {
    struct Case {
        const char* spades;
        int halves;
    };
    const Case cases[] = {
        {"", 0},    {"A", 0},   {"K", 2},   {"2", 2},    {"AK", 0},   {"AQ", 2},
        {"A2", 2},  {"KQ", 2},  {"K2", 2},  {"Q2", 4},   {"J2", 4},   {"32", 4},
        {"AKQ", 0}, {"AKJ", 2}, {"AQ2", 2}, {"KQ2", 2},  {"AJT", 4},  {"K32", 4},
        {"Q32", 5}, {"QJT", 5}, {"J32", 6}, {"AKQ2", 0}, {"QJ32", 5}, {"T982", 6},
    };
    const char* rest[] = {".AKQ32.AKQ2.AKQ2", ".AKQ2.AKQ2.AKQ2", ".AKQ2.AKQ2.AKQ", ".AKQ2.AKQ.AKQ",
                          ".AKQ.AKQ.AKQ"};
    for (const Case& c : cases) {
        const std::string hand = std::string(c.spades) + rest[std::string(c.spades).size()];
        SCOPED_TRACE(hand);
        ASSERT_TRUE(dealSouth(hand));
        EXPECT_EQ(losingTrickCount(), c.halves);
    }
}

// ---- Length points ----------------------------------------------------------------------

TEST_F(ValuationTest, LengthPointsAddTheTwoLongestSuitsWhenTheHandIsWorthIt) {
    struct Case {
        const char* hand;
        int extra;  // bidderExtraPoints
        int expected;
    };
    const Case cases[] = {
        {"KQ32.A54.J32.Q54", 2, 12 + 7},      // 4-3-3-3
        {"AK32.QJ54.K32.54", 2, 13 + 8},      // 4-4-3-2
        {"AQ854.K32.Q54.32", 2, 11 + 8},      // 5-3-3-2
        {"KQ54.A432.KJ32.A", 2, 17 + 8},      // 4-4-4-1
        {"AKQ52.KJT4.Q3.54", 2, 15 + 9},      // 5-4-2-2
        {"AQ8542.K32.Q5.32", 2, 11 + 6 + 3},  // 6-3-2-2: six and three
        {"AK8542.KJ32.5.32", 2, 11 + 6 + 4},  // 6-4-2-1
        {"AKQ32.AKJT9.32.2", 2, 17 + 10},     // equal five-card suits
        {"AK5432.KQ543.2.2", 0, 12 + 13},     // six spades and five hearts bid as two suits
        {"KQJ9876.54.32.A2", 0, 10 + 7 + 2},  // seven spades: counted whatever the tricks
        {"AK32.QJ54.K32.54", 1, 0},           // one quick trick, no long suit: not counted
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        ASSERT_TRUE(dealSouth(c.hand));
        g.bidderExtraPoints = c.extra;
        EXPECT_EQ(lengthPointsCount(), c.expected);
    }
}

TEST_F(ValuationTest, AdjustedLengthPointsWeighHonoursShortnessAndTricks) {
    struct Case {
        const char* hand;
        int extra;
        int expected;
    };
    const Case cases[] = {
        // 12 + 7, no honour group, no doubleton, plus the two extra points.
        {"KQ32.A54.J32.Q54", 2, 21},
        // 15 + 9; A-K-Q and K-J-10 are one point; the first doubleton is the clubs 5-4,
        // not the diamond queen.
        {"AKQ52.KJT4.Q3.54", 0, 25},
        // 13 + 9, a bare king one off; A-Q-J is half a point, lost with no strict trick.
        {"AQJ54.K.QJ32.543", 0, 21},
        // 11 + 9; A-K-J half, the doubleton Q-J minus one: -½ counts as nothing.
        {"AKJ54.QJ.5432.32", 0, 20},
        // A five-four hand of ten points is not counted above twenty.
        {"KQJ54.5432.5.A32", 3, 20},
        {"KQJ54.5432.5.A32", 1, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        ASSERT_TRUE(dealSouth(c.hand));
        g.bidderExtraPoints = c.extra;
        EXPECT_EQ(adjustedLengthPointsCount(), c.expected);
    }
}

// ---- Pre-empts --------------------------------------------------------------------------

TEST_F(ValuationTest, PreemptLevelFollowsTricksAndVulnerability) {
    struct Case {
        const char* hand;
        int vulnerable;
        char level;
    };
    const Case cases[] = {
        {"KQJ8765.432.54.2", 0, '2'},  // one quick trick and seven spades: eight
        {"KQJ8765.432.54.2", 1, '1'},
        {"KQJ87654.43.54.2", 0, '3'},  // nine
        {"KQJ87654.43.54.2", 1, '2'},
        {"QJ98765.432.54.2", 0, '1'},  // no quick trick: seven
        {"QJ98765.432.54.2", 1, '0'},
        {"J98765.432.543.2", 0, '0'},  // six spades headed by the jack are no pre-empt
        {"AKQJT987654.2.2.", 1, '6'},  // eleven spades and two quick tricks: thirteen
        {"AKQJT987654.2.2.", 0, '0'},  // too strong to pre-empt when not vulnerable
        {"AKQJT98765432...", 1, '0'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        ASSERT_TRUE(dealSouth(c.hand));
        g.nsVulnerable = static_cast<Flag>(c.vulnerable);
        g.curSuit = kSpades;
        EXPECT_EQ(preemptLevelForHand(), c.level);
    }
}

TEST_F(ValuationTest, ASuitIsGoodForAPreemptByItsHonoursAndTheLongestSuit) {
    struct Case {
        const char* hand;
        Suit suit;
        bool good;
    };
    const Case cases[] = {
        {"AK543.5432.54.32", kSpades, true},  // five cards, A-K
        {"AJT43.5432.54.32", kSpades, true},
        {"KQ543.5432.54.32", kSpades, true},
        {"AQJ43.5432.54.32", kSpades, true},
        {"QJT43.5432.54.32", kSpades, true},
        {"KJT43.5432.54.32", kSpades, true},
        {"AQ543.5432.54.32", kSpades, false},  // A-Q needs six cards
        {"AQ5432.432.54.32", kSpades, true},   // six cards headed by the ace
        {"QJ5432.432.54.32", kSpades, false},
        {"QJ65432.432.54.3", kSpades, true},   // any seven cards
        {"AK.5432.65432.32", kSpades, true},   // the length may be in another suit
        {"AK.5432.6543.432", kSpades, false},  // no suit of five
        {"AK543.5432.54.32", kNoSuit, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        ASSERT_TRUE(dealSouth(c.hand));
        g.curSuit = c.suit;
        g.curCardIndex = 7;
        EXPECT_EQ(suitGoodForPreempt(), c.good);
        EXPECT_EQ(g.curCardIndex, 1);
    }
}

// ---- Suit and shape questions -----------------------------------------------------------

TEST_F(ValuationTest, SuitQuestionsReadTheTopCardsOfTheSuitUnderTheCursor) {
    struct Case {
        const char* hand;
        Suit suit;
        bool hasFour;
        bool fourOfTopFive;
        bool fiveTop;
        bool twoHonours;
    };
    const Case cases[] = {
        {"AKQ2.5432.543.54", kSpades, true, false, false, true},
        {"AKQJ.5432.543.54", kSpades, true, true, true, true},
        {"KQJT.5432.543.54", kSpades, true, true, true, true},
        {"AQJT.5432.543.54", kSpades, true, true, true, true},
        {"AKJT.5432.543.54", kSpades, true, true, true, true},
        {"543.543.543.8642", kClubs, true, false, true, false},  // any four clubs
        {"543.543.8642.543", kDiamonds, true, false, true, false},
        {"54.AJ432.543.543", kHearts, true, false, true, true},  // five hearts
        {"543.KJ2.5432.543", kHearts, false, false, false, true},
        {"543.AT2.5432.543", kHearts, false, false, false, false},
        {"543.QJ2.5432.543", kHearts, false, false, false, false},
        {"5432.K.65432.543", kHearts, false, false, false, false},
        {"AKQ2.5432.543.54", kNoSuit, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        ASSERT_TRUE(dealSouth(c.hand));
        g.curSuit = c.suit;
        EXPECT_EQ(currentSuitHasFour(), c.hasFour);
        EXPECT_EQ(currentSuitFourOfTopFive(), c.fourOfTopFive);
        EXPECT_EQ(currentSuitHasFiveTop(), c.fiveTop);
        EXPECT_EQ(currentSuitHeadedByTwoHonours(), c.twoHonours);
    }
}

TEST_F(ValuationTest, ShapeQuestionsReadTheSuitLengths) {
    struct Case {
        const char* hand;
        bool sixCards;
        int notFour441;
        int secondLength;
    };
    const Case cases[] = {
        {"KQ54.A432.KJ32.A", false, 0, 0},  // 4-4-4-1
        {"KQ32.A54.J32.Q54", false, 1, 3},  // 4-3-3-3: spades longest, then three
        {"AK32.QJ54.K32.54", false, 1, 0},  // 4-4-3-2: no strictly longest suit
        {"AK854.QJ854.K3.2", false, 1, 0},  // 5-5-2-1
        {"AK8542.KJ32.5.32", true, 1, 4},   // 6-4-2-1
        {"AK85432.KJ9.5.32", true, 1, 3},
        {"AKQ954.KJ853.5.3", true, 1, 4},  // 6-5: the five counts as four
        {"KQJ9876.54.32.A2", true, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        ASSERT_TRUE(dealSouth(c.hand));
        EXPECT_EQ(hasSixCardSuit(), c.sixCards);
        EXPECT_EQ(notFour441(), c.notFour441);
        EXPECT_EQ(secondSuitLengthCapped(), c.secondLength);
    }
}

TEST_F(ValuationTest, LowBitIsTheLastBinaryDigit) {
    const int values[][2] = {{0, 0}, {1, 1}, {2, 0}, {3, 1}, {-1, 1}, {-2, 0}, {7, 1}};
    for (const auto& v : values) EXPECT_EQ(lowBit(v[0]), v[1]) << v[0];
}

// ---- The bidder's values ----------------------------------------------------------------

TEST_F(ValuationTest, BidderValuesComeFromTheActingSeat) {
    g.seatPoints = {0, 11, 12, 13, 14};
    g.seatSuitQuality = {0, 21, 22, 23, 24};
    g.seatHandValueB = {0, 1, 2, 3, 4};
    for (Seat seat = kNorth; seat <= kWest; ++seat) {
        g.bidderSeat = seat;
        loadBidderHandPoints();
        loadBidderSupportValue();
        std::int32_t out = -1;
        EXPECT_EQ(bidderHonourTricks(out), seat);
        EXPECT_EQ(out, seat);
        EXPECT_EQ(g.bidderPoints, 10 + seat);
        EXPECT_EQ(g.combinedPoints, 20 + seat);
    }
    // Without an acting seat nothing is loaded.
    for (const Seat seat : {0, 5, -1}) {
        g.bidderSeat = seat;
        g.bidderPoints = 99;
        g.combinedPoints = 98;
        std::int32_t out = 97;
        loadBidderHandPoints();
        loadBidderSupportValue();
        bidderHonourTricks(out);
        EXPECT_EQ(g.bidderPoints, 99);
        EXPECT_EQ(g.combinedPoints, 98);
        EXPECT_EQ(out, 97);
    }
}

TEST_F(ValuationTest, SideValuesFollowTheBiddersSide) {
    struct Case {
        Seat bidder;
        bool ourVulnerable;
        bool theirVulnerable;
        bool theirBidFlag;
    };
    // North-South vulnerable, East-West not; East-West's bid-rule mark set.
    const Case cases[] = {
        {kNorth, true, false, true}, {kEast, false, true, false},    {kSouth, true, false, true},
        {kWest, false, true, false}, {kNoSeat, false, false, false},
    };
    for (const Case& c : cases) {
        g.nsVulnerable = 1;
        g.ewVulnerable = 0;
        g.ewBidRuleMark = 1;
        g.nsBidRuleMark = 0;
        g.bidderSeat = c.bidder;
        EXPECT_EQ(ourSideVulnerable(), c.ourVulnerable) << c.bidder;
        EXPECT_EQ(theirSideVulnerable(), c.theirVulnerable) << c.bidder;
        EXPECT_EQ(theirSideBidFlag(), c.theirBidFlag) << c.bidder;
    }
}

TEST_F(ValuationTest, TheSideFlagAndSavedCallABelongToTheBiddersSide) {
    g.contractCall = {'\0', '3', 'h', 'E'};
    g.bidderSeat = kWest;
    EXPECT_FALSE(bidderSideFlag());
    setBidderSideFlag();
    saveContractAsSavedCallA();
    EXPECT_EQ(g.bidderSideFlagEw, 1);
    EXPECT_EQ(g.bidderSideFlagNs, 0);
    EXPECT_TRUE(bidderSideFlag());
    EXPECT_EQ(g.ewSavedCallA, (CallChars{'\0', '3', 'h', 'E'}));
    EXPECT_EQ(g.nsSavedCallA, (CallChars{}));

    g.bidderSeat = kSouth;
    EXPECT_FALSE(bidderSideFlag());
    setBidderSideFlag();
    EXPECT_EQ(g.bidderSideFlagNs, 1);
    EXPECT_TRUE(bidderSideFlag());

    g.bidderSeat = kNoSeat;
    EXPECT_FALSE(bidderSideFlag());
}

TEST_F(ValuationTest, TheUsersStrainAnswersTheContractAsATransfer) {
    struct Case {
        char contract;
        char user;
        bool answers;
    };
    const Case cases[] = {
        {'c', 'h', true},  {'c', 'd', false}, {'d', 's', true},  {'d', 'h', false},
        {'h', 't', true},  {'h', 's', false}, {'s', 'c', true},  {'s', 'h', true},
        {'s', 'd', false}, {'t', 'c', false}, {'b', 'h', false},
    };
    for (const Case& c : cases) {
        g.contractCall[kCallStrain] = c.contract;
        g.userCallStrain = c.user;
        EXPECT_EQ(userStrainAnswersContract(), c.answers) << c.contract << " " << c.user;
    }
}

TEST_F(ValuationTest, AnAcolStrongTwoIsTheSidesFirstBidOfTwoClubsOrBenjaminsTwoDiamonds) {
    struct Case {
        int acol;
        int benjamin;
        int stage;
        int strongMark;
        char level;
        char strain;
        bool strongTwo;
    };
    const Case cases[] =
        {
            {1, 0, 1, 0, '2', 'c', true},  {1, 0, 1, 0, '2', 'd', false},
            {1, 1, 1, 0, '2', 'd', true},  {1, 1, 1, 0, '2', 'c', false},
            {1, 0, 1, 1, '1', 's', true},   // the side's strong-opening mark
            {1, 0, 2, 0, '2', 'c', false},  // not the side's first bid
            {0, 0, 1, 1, '2', 'c', false},  // ACOL off
        };
    for (const Case& c : cases) {
        g.bidderSeat = kNorth;
        g.actingLetter = 'N';
        g.nsAcol = static_cast<Flag>(c.acol);
        g.nsBenj = static_cast<Flag>(c.benjamin);
        g.nsCallStage = c.stage;
        g.nsStrongOpeningMark = static_cast<Flag>(c.strongMark);
        g.nsLastBid = {'\0', c.level, c.strain, 'N'};
        EXPECT_EQ(acolStrongTwoOpening(), c.strongTwo)
            << c.acol << c.benjamin << c.stage << c.strongMark << c.level << c.strain;
    }
}

}  // namespace
