#include "engine/core/hand_shape.h"

#include <string>
#include <vector>

#include "engine/core/seats.h"
#include "engine/core/valuation.h"
#include "tests/support/auction_state.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/record_fixture.h"

namespace {

class HandShapeTest : public RecordTest {
protected:
    // Deals South the hand, written "spades.hearts.diamonds.clubs" as in PBN, and makes it the
    // hand under evaluation with South acting. East-West are the opponents.
    void evaluate(const std::string& hand) {
        ASSERT_TRUE(dealHandTo(kSouth, hand, kSouth)) << hand;
        evaluateHandOf(kSouth);
    }
};

// ---- Shape tests --------------------------------------------------------------------------

TEST_F(HandShapeTest, ShapesOfCommonPatterns) {
    struct Case {
        const char* hand;
        bool balanced;
        int not5332, not4333, not4432;
        bool hasVoid, hasSingleton, hasDoubleton, twoVoids, twoDoubletons;
    };
    const std::vector<Case> cases = {
        {"AK2.Q32.J32.5432", true, 1, 0, 1, false, false, false, false, false},  // 4-3-3-3
        {"AK32.Q32.J2.5432", true, 1, 1, 0, false, false, true, false, false},   // 4-4-3-2
        {"AKQ32.Q32.J2.543", true, 0, 1, 1, false, false, true, false, false},   // 5-3-3-2
        {"AKQ32.Q432.J2.54", false, 1, 1, 1, false, false, true, false, true},   // 5-4-2-2
        {"AKQ2.Q432.J432.5", false, 1, 1, 1, false, true, false, false, false},  // 4-4-4-1
        {"AKQ5432.Q432..54", false, 1, 1, 1, true, false, true, false, false},   // 7-4-2-0
        {"AKQJ5432.Q5432..", false, 1, 1, 1, true, false, false, true, false},   // 8-5-0-0
        {"A2.K2.QJ5432.543", false, 1, 1, 1, false, false, true, false, true},   // 6-3-2-2
        {"AKQ32.KQ432.2.54", false, 1, 1, 1, false, true, true, false, false},   // 5-5-2-1
    };
    for (const Case& c : cases) {
        evaluate(c.hand);
        SCOPED_TRACE(c.hand);
        EXPECT_EQ(isBalanced(), c.balanced);
        EXPECT_EQ(notFive332(), c.not5332);
        EXPECT_EQ(notFour333(), c.not4333);
        EXPECT_EQ(notFour432(), c.not4432);
        EXPECT_EQ(hasVoid(), c.hasVoid);
        EXPECT_EQ(hasSingleton(), c.hasSingleton);
        EXPECT_EQ(hasDoubleton(), c.hasDoubleton);
        EXPECT_EQ(hasTwoVoids(), c.twoVoids);
        EXPECT_EQ(hasTwoDoubletons(), c.twoDoubletons);
    }
}

TEST_F(HandShapeTest, LongestSuit) {
    struct Case {
        const char* hand;
        Suit suit;
        int length;
    };
    const std::vector<Case> cases = {
        {"AK2.Q32.J32.5432", kClubs, 4},    {"AKQ5432.Q432..54", kSpades, 7},
        {"2.32.AKQ5432.432", kDiamonds, 7}, {"A2.KQJ5432.32.32", kHearts, 7},
        {"AKQ2.Q432.J432.5", kNoSuit, 0},  // 4-4-4-1: no strictly longest suit
        {"AK32.Q32.J2.5432", kNoSuit, 0},  // four spades and four clubs
        {"AKQ32.KQ432.2.54", kNoSuit, 0},  // five-five
    };
    for (const Case& c : cases) {
        evaluate(c.hand);
        g.curSuit = 3;
        EXPECT_EQ(longestSuit(), c.suit) << c.hand;
        EXPECT_EQ(longestSuitLength(), c.length) << c.hand;
        EXPECT_EQ(g.curSuit, 3) << c.hand;
    }
}

TEST_F(HandShapeTest, FivePlusFourPatterns) {
    struct Case {
        const char* hand;
        int fiveFour, sixFour, fiveFourVoid, notFive422;
    };
    const std::vector<Case> cases = {
        {"AKQ32.Q432.J2.54", 1, 0, 0, 0},  // 5-4-2-2
        {"AKQ32.Q432.J32.5", 1, 0, 0, 1},  // 5-4-3-1
        {"AKQ32.Q432.J432.", 1, 0, 1, 1},  // 5-4-4-0
        {"AKQ32.KQ432.2.54", 0, 0, 0, 1},  // 5-5-2-1: an equal two-suiter
        {"AKQ32.Q32.J2.543", 0, 0, 0, 1},  // 5-3-3-2
        {"AK32.Q32.J2.5432", 0, 0, 0, 1},  // no five-card suit
        {"5432.AKQ432.2.32", 0, 1, 0, 1},  // six hearts, four spades
        {"AKQ432.5432.2.32", 0, 1, 0, 1},  // six spades, four hearts
        {"AKQ432.KQ432.2.3", 0, 0, 0, 1},  // six-five that bids as a two-suiter
    };
    for (const Case& c : cases) {
        evaluate(c.hand);
        g.bidderPoints = 10;
        SCOPED_TRACE(c.hand);
        EXPECT_EQ(isFiveFour(), c.fiveFour);
        EXPECT_EQ(isSixFour(), c.sixFour);
        EXPECT_EQ(isFiveFourWithVoid(), c.fiveFourVoid);
        EXPECT_EQ(notFive422(), c.notFive422);
    }
}

TEST_F(HandShapeTest, SixFourWhateverThePoints) {
    evaluate("5432.AKQ432.2.32");
    for (int points : {3, 12, 25}) {
        g.bidderPoints = points;
        EXPECT_EQ(isSixFour(), 1) << points;
    }
}

TEST_F(HandShapeTest, EqualTwoSuiterTopSuit) {
    struct Case {
        const char* hand;
        char top;
    };
    const std::vector<Case> cases = {
        {"2.32.KQ432.AJ432", 'd'},  // five diamonds, five clubs
        {"AKQ32.KQ432.2.54", 's'},  // five spades, five hearts
        {"AKQ32.2.32.KQ432", 's'},  // five spades, five clubs
        {"2.AKQ32.KQ432.54", 'h'},  // five hearts, five diamonds
        {"2.AKQ32.54.KQ432", 'h'},  // five hearts, five clubs
        {"AKQ432.KQ5432.2.", 's'},  // six-six
        {"AKQ32.Q432.J2.54", '0'},  // five-four
        {"AKQ432.KQ432.2.3", '0'},  // six-five
        {"AKQ2.Q432.J432.5", '0'},  // four-four-four
    };
    for (const Case& c : cases) {
        evaluate(c.hand);
        EXPECT_EQ(equalTwoSuiterTopSuit(), c.top) << c.hand;
    }
}

// ---- The suit a two-suiter bids -----------------------------------------------------------

class TwoSuiterTest : public HandShapeTest {
protected:
    // East opened one club; North-South have not yet called; Michaels is on for North-South.
    void allowMichaels() {
        setCall(g.ewLastBid, "1cE");
        g.ewLastBidStrain = 'c';
        g.nsMichaelsCueB = 1;
    }
};

TEST_F(TwoSuiterTest, BidSuitByStrength) {
    struct Case {
        const char* name;
        const char* hand;
        int points;
        char strong;  // with 17 points
        char weak;    // with the points given
    };
    const std::vector<Case> cases = {
        {"six diamonds, five hearts", "2.KQ432.AQ5432.2", 8, 'd', 'h'},
        {"six diamonds, five clubs", "2.2.AQ5432.KQ432", 8, 'd', 'd'},
        {"six spades, five hearts", "AQ5432.KQ432.2.2", 8, 's', 's'},
        {"six hearts, five spades", "KQ432.AQ5432.2.2", 8, 'h', '0'},
        {"six clubs, five hearts", "2.KQ432.2.AQ5432", 8, 'c', '0'},
        {"six diamonds, five spades", "KQ432.2.AQ5432.2", 8, 'd', '0'},
        {"seven diamonds, six clubs", "..AQ65432.KQ5432", 8, 'd', 'd'},
        {"six spades, four hearts", "AQ5432.KQ43.32.2", 8, '0', '0'},
        {"five-five", "AKQ32.KQ432.2.54", 8, '0', '0'},
    };
    for (const Case& c : cases) {
        evaluate(c.hand);
        SCOPED_TRACE(c.name);
        g.bidderPoints = 17;
        EXPECT_EQ(twoSuiterBidSuit(), c.strong);
        g.bidderPoints = c.points;
        EXPECT_EQ(twoSuiterBidSuit(), c.weak);
    }
}

TEST_F(TwoSuiterTest, StrengthByPointsAndLosers) {
    // Six diamonds and five hearts: a strong hand bids diamonds, a weaker one hearts.
    struct Case {
        const char* hand;
        int points;
        char bid;
    };
    const std::vector<Case> cases = {
        {"2.AK432.AQ5432.2", 12, 'd'},  // four losers: strong from 12 points
        {"2.AK432.AQ5432.2", 11, 'h'},
        {"2.AJ432.AQ5432.2", 13, 'd'},  // five losers: strong from 13 points
        {"2.AJ432.AQ5432.2", 12, 'h'},
        {"2.Q5432.J65432.2", 16, 'h'},  // seven and a half losers: only 17 points make it strong
        {"2.Q5432.J65432.2", 17, 'd'},
    };
    for (const Case& c : cases) {
        evaluate(c.hand);
        g.bidderPoints = c.points;
        EXPECT_EQ(twoSuiterBidSuit(), c.bid) << c.hand << " with " << c.points;
    }
}

TEST_F(TwoSuiterTest, WeakerHandsUnderMichaels) {
    struct Case {
        const char* hand;
        char bid;
    };
    const std::vector<Case> cases = {
        {"KQ432.AQ5432.2.2", 'h'},  // six hearts, five spades
        {"2.KQ432.2.AQ5432", 'c'},  // six clubs, five hearts
        {"KQ432.2.AQ5432.2", 'd'},  // six diamonds, five spades
        {"2.KQ432.AQ5432.2", 'h'},  // six diamonds, five hearts: hearts first anyway
    };
    for (const Case& c : cases) {
        evaluate(c.hand);
        allowMichaels();
        g.bidderPoints = 8;
        EXPECT_EQ(twoSuiterBidSuit(), c.bid) << c.hand;
    }
}

TEST_F(TwoSuiterTest, MichaelsShapeAllowed) {
    struct Case {
        const char* name;
        bool convention;
        int stage;
        char theirMark;
        const char* theirBid;
        bool allowed;
    };
    const std::vector<Case> cases = {
        {"over their one club", true, 0, ' ', "1cE", true},
        {"over their notrump", true, 0, ' ', "1tE", true},
        {"convention off", false, 0, ' ', "1cE", false},
        {"our side has called", true, 1, ' ', "1cE", false},
        {"their seat marked", true, 0, 'W', "1cE", false},
        {"they have not bid", true, 0, ' ', "   ", false},
    };
    for (const Case& c : cases) {
        evaluate("KQ432.AQ5432.2.2");
        g.nsMichaelsCueB = c.convention;
        g.nsCallStage = c.stage;
        g.sideSeatLetterMark[2] = c.theirMark;
        setCall(g.ewLastBid, c.theirBid);
        g.bidderPoints = 8;
        SCOPED_TRACE(c.name);
        EXPECT_EQ(michaelsShapeAllowed(), c.allowed);
        EXPECT_EQ(twoSuiterBidSuit(), c.allowed ? 'h' : '0');
    }
}

TEST_F(TwoSuiterTest, SixClubsAfterATwoLevelOpening) {
    // Six clubs and five diamonds: bid only after a two-level opening, or over a marked seat.
    struct Case {
        const char* name;
        Flag ourStrongOpening;
        char theirMark;
        char bid;
    };
    const std::vector<Case> cases = {
        {"nothing special", 0, ' ', '0'},
        {"we opened a strong two", 1, ' ', 'c'},
        {"an opponent's seat is marked", 0, 'E', 'c'},
    };
    for (const Case& c : cases) {
        evaluate("2.2.KQ432.AQ5432");
        g.nsStrongOpeningMark = c.ourStrongOpening;
        g.sideSeatLetterMark[2] = c.theirMark;
        g.bidderPoints = 8;
        EXPECT_EQ(twoSuiterBidSuit(), c.bid) << c.name;
    }
    // We opened a strong two clubs: the opponents' mark F is set.
    evaluate("2.2.KQ432.AQ5432");
    g.bidderPoints = 8;
    g.ewSideMarkF = 1;
    setCall(g.nsLastBid, "2cN");
    EXPECT_EQ(twoSuiterBidSuit(), 'c');
    setCall(g.nsLastBid, "3cN");
    EXPECT_EQ(twoSuiterBidSuit(), '0');
    // Without an acting seat there is no auction to read.
    g.nsStrongOpeningMark = 1;
    g.bidderSeat = 0;
    EXPECT_EQ(twoSuiterBidSuit(), '0');
}

TEST_F(HandShapeTest, FourFourSuitChoice) {
    struct Case {
        const char* hand;
        char bid;
    };
    const std::vector<Case> cases = {
        {"AK32.Q432.J2.543", 'h'},  // majors, hearts headed by the queen
        {"AK32.J432.Q432.5", 'd'},  // spades and diamonds, diamonds headed by the queen
        {"5432.AK32.Q432.5", 'h'},  // all three four-card suits: hearts first
        {"5.J432.Q432.AK32", 'd'},  // hearts and diamonds
        {"5.J432.5432.AK32", 'c'},  // clubs beside hearts
        {"8765.8765.9432.2", '0'},  // no four-card suit headed by the queen
        {"AKQ32.Q432.J2.54", '0'},  // a strictly longest suit
    };
    for (const Case& c : cases) {
        evaluate(c.hand);
        EXPECT_EQ(fourFourSuitChoice(), c.bid) << c.hand;
    }
}

// ---- Lengths -------------------------------------------------------------------------------

TEST_F(HandShapeTest, LengthOfTheSuitUnderTheCursor) {
    evaluate("AKQ32.Q4.J432.54");
    struct Case {
        std::int32_t suit;
        int length;
    };
    for (const Case& c : std::vector<Case>{
             {kSpades, 5}, {kHearts, 2}, {kClubs, 2}, {kDiamonds, 4}, {0, 0}, {5, 0}, {-1, 0}}) {
        g.curSuit = c.suit;
        EXPECT_EQ(currentSuitLength(), c.length) << c.suit;
        EXPECT_EQ(currentSuitLengthAtDeal(), c.length) << c.suit;
    }
    // In play the hand loses cards; the length at the deal stays.
    g.workHand[kSpades][5].rank = 0;
    g.curSuit = kSpades;
    EXPECT_EQ(currentSuitLength(), 4);
    EXPECT_EQ(currentSuitLengthAtDeal(), 5);
}

TEST_F(HandShapeTest, SuitOfALengthAndTheFirstDoubleton) {
    // Suits are walked spades, hearts, clubs, diamonds: clubs come before diamonds.
    evaluate("AK432..QJ32.5432");
    EXPECT_EQ(suitWithLength(0), 'h');
    EXPECT_EQ(suitWithLength(5), 's');
    EXPECT_EQ(suitWithLength(4), 'c');
    EXPECT_EQ(suitWithLength(3), 'b');

    struct Case {
        const char* hand;
        char doubleton;
    };
    const std::vector<Case> cases = {
        {"AQ32.K5.A9843.76", 'h'},  // hearts and clubs: hearts first
        {"AQ32.K5432.93.87", 'c'},  // diamonds and clubs: clubs first
        {"A32.K54.QJ.A9876", 'd'},  // diamonds only
        {"AQ32.K54.A93.876", '0'},  // 4-3-3-3: none
        {"AQ.K543.93.87654", 's'},
    };
    for (const Case& c : cases) {
        evaluate(c.hand);
        EXPECT_EQ(doubletonSuitChar(), c.doubleton) << c.hand;
    }
}

TEST_F(HandShapeTest, FirstEightCardSuit) {
    struct Case {
        const char* hand;
        int length;
        char letter;
    };
    const std::vector<Case> cases = {
        {"2.AKQJ5432.32.32", 8, 'h'},
        {"2.2.2.AKQJ765432", 10, 'c'},
        {"AKQJ5432.AKQJ5..", 8, 's'},
        {"AKQ5432.Q432..54", 0, 'x'},
    };
    for (const Case& c : cases) {
        evaluate(c.hand);
        char out = 'x';
        EXPECT_EQ(firstEightCardSuit(out), c.length) << c.hand;
        EXPECT_EQ(out, c.letter) << c.hand;
    }
}

// ---- Holding tests ---------------------------------------------------------------------------

TEST_F(HandShapeTest, SecondSingletonSuit) {
    struct Case {
        const char* hand;
        Suit second;
    };
    const std::vector<Case> cases = {
        {"AKQ32.5.J65432.5", kClubs},     // hearts and clubs
        {"5.5.AKQJ765432.5", kClubs},     // three singletons: the last after the first
        {"AKQ2.Q432.J432.5", kNoSuit},    // one singleton
        {"AK32.Q32.J2.5432", kNoSuit},    // none
        {"A.Q5432.K.J65432", kDiamonds},  // spades and diamonds
    };
    for (const Case& c : cases) {
        evaluate(c.hand);
        EXPECT_EQ(secondSingletonSuit(), c.second) << c.hand;
    }
}

TEST_F(HandShapeTest, AceDoubletonSuit) {
    struct Case {
        const char* hand;
        Suit trumps;
        bool found;
        std::int32_t chosen;
    };
    const std::vector<Case> cases = {
        {"A2.A3.KQ432.5432", kNoSuit, true, kHearts},  // the last ace doubleton stays
        {"A2.A3.KQ432.5432", kHearts, true, kSpades},  // trumps are skipped
        {"A2.K3.KQ432.5432", kSpades, false, 99},      // the only one is trumps
        {"AK.432.KQ432.543", kNoSuit, true, kSpades},  // ace-king is ace doubleton too
        {"K2.A32.KQ432.543", kNoSuit, false, 99},
    };
    for (const Case& c : cases) {
        evaluate(c.hand);
        g.trumpSuit = c.trumps;
        g.chosenSuit = 99;
        EXPECT_EQ(aceDoubletonSuit(), c.found) << c.hand;
        EXPECT_EQ(g.chosenSuit, c.chosen) << c.hand;
    }
}

TEST_F(HandShapeTest, SolidTopRunOutsideLongest) {
    struct Case {
        const char* hand;
        int run;
    };
    const std::vector<Case> cases = {
        {"AK2.QJ5432.32.32", 2},  // A-K in spades beside the long hearts
        {"2.AKQJ5432.3.AKQ", 3},  // A-K-Q in clubs
        {"AKQJ.5432.5432.2", 4},  // no longest suit: every suit counts
        {"AKQJT.AKQJ2.3.32", 5},  // five-five: spades count
        {"5432.AKQJT9.32.2", 0},  // the only run is in the longest suit
        {"AQ2.QJ5432.K2.32", 0},  // no ace-king anywhere outside
    };
    for (const Case& c : cases) {
        evaluate(c.hand);
        EXPECT_EQ(solidTopRunOutsideLongest(), c.run) << c.hand;
    }
}

TEST_F(HandShapeTest, PlainDoubletonOutside) {
    struct Case {
        const char* hand;
        std::int32_t excluded;
        bool plain;
    };
    const std::vector<Case> cases = {
        {"A5.KQ432.QJ32.32", kSpades, true},  // clubs 3-2
        {"A5.KQ432.QJ32.32", kClubs, true},   // spades ace and a small card
        {"AQ.KQ432.QJ32.KJ", 0, false},       // A-Q and K-J are not plain
        {"Q5.KQ432.AJ32.J2", 0, false},       // queen- or jack-headed
        {"AK.KQ432.QJ32.J2", 0, false},       // ace-king is not plain here
        {"K5.AQ432.QJ32.J2", 0, true},        // king and a small card
        {"K5.AQ432.QJ32.J2", kSpades, false},
        {"T9.AQ432.KJ32.J2", 0, true},  // two cards below the jack
    };
    for (const Case& c : cases) {
        evaluate(c.hand);
        EXPECT_EQ(hasPlainDoubletonOutside(c.excluded), c.plain) << c.hand << " / " << c.excluded;
    }
}

TEST_F(HandShapeTest, SuitHighCardPoints) {
    evaluate("AKQJ2.KQ4.J32.54");
    struct Case {
        std::int32_t suit;
        int points;
    };
    for (const Case& c : std::vector<Case>{
             {kSpades, 10}, {kHearts, 5}, {kDiamonds, 1}, {kClubs, 0}, {0, 0}, {5, 0}}) {
        EXPECT_EQ(suitHighCardPoints(c.suit), c.points) << c.suit;
    }
}

TEST_F(HandShapeTest, LongSuitHonoursBelowHalf) {
    struct Case {
        const char* hand;
        int points;
        bool below;
    };
    const std::vector<Case> cases = {
        // Long spades 9 + the first four-card suit (hearts) 2 = 11.
        {"AKQ32.Q432.J2.54", 23, false},
        {"AKQ32.Q432.J2.54", 24, true},
        // No strictly longest suit: only the first four-card suit (spades, 7) counts.
        {"AK32.Q32.J2.5432", 15, false},
        {"AK32.Q32.J2.5432", 16, true},
    };
    for (const Case& c : cases) {
        evaluate(c.hand);
        g.bidderPoints = c.points;
        EXPECT_EQ(longSuitHonoursBelowHalf(), c.below) << c.hand << " with " << c.points;
    }
}

TEST_F(HandShapeTest, OutsideStrengthAboveEight) {
    struct Case {
        const char* hand;
        std::int32_t suit;
        bool above;
    };
    const std::vector<Case> cases = {
        {"A2.AK2.KQ2.Q5432", kClubs, true},      // 5 outside + 5
        {"2.K2.AKQ5432.A32", kDiamonds, true},   // 2 outside + 7
        {"2.K2.AKQ5432.J32", kDiamonds, false},  // 1 outside + 7 = 8
        {"2.Q2.AKQ5432.J32", kDiamonds, false},
        {"AKQ.2.AKQ5432.32", kDiamonds, true},   // A-K-Q counts three
        {"K.2.AKQ5432.Q432", kDiamonds, false},  // a bare king counts nothing
    };
    for (const Case& c : cases) {
        evaluate(c.hand);
        EXPECT_EQ(outsideStrengthAboveEight(c.suit), c.above) << c.hand;
    }
}

TEST_F(HandShapeTest, OutsideStopper) {
    struct Case {
        const char* hand;
        bool stopper;
    };
    // The long diamonds are the suit left out.
    const std::vector<Case> cases = {
        {"A2.32.KQJ5432.32", true},   // an ace
        {"K2.32.AKQ5432.32", true},   // a guarded king
        {"K.432.AKQ5432.32", true},   // a bare king beside seven diamonds
        {"K.32.AKQ65432.32", false},  // a bare king beside eight
        {"Q32.2.AKQ5432.32", true},   // a queen with three
        {"Q2.32.AKQ5432.32", false},  // a queen with two
        {"J432.2.AKQ5432.2", true},   // a jack with four
        {"J32.32.AKQ5432.2", false},  // a jack with three
        {"32.32.AKQJ5432.2", false},  // the diamond ace is not outside
    };
    for (const Case& c : cases) {
        evaluate(c.hand);
        EXPECT_EQ(hasOutsideStopper(kDiamonds), c.stopper) << c.hand;
    }
}

TEST_F(HandShapeTest, Gambling3NT) {
    struct Case {
        const char* name;
        const char* hand;
        const char* theirBid;
        char theirMark;
        bool gambling;
    };
    const std::vector<Case> cases = {
        {"solid diamonds, nothing outside", "2.32.AKQ5432.432", "   ", ' ', true},
        {"solid clubs, nothing outside", "2.32.432.AKQ5432", "   ", ' ', true},
        {"A-K and six more", "2.2.AK765432.432", "   ", ' ', true},
        {"A-K and five more is not enough", "2.32.AK65432.432", "   ", ' ', false},
        {"an outside ace", "A.32.AKQ5432.432", "   ", ' ', false},
        {"over their suit without values", "2.32.AKQ5432.432", "1hE", ' ', false},
        {"over their suit with values", "K2.2.AKQ5432.A32", "1sE", ' ', true},
        {"over a marked opponent", "K2.2.AKQ5432.A32", "1sE", 'E', false},
        {"over their notrump", "K2.2.AKQ5432.A32", "1tE", ' ', false},
    };
    for (const Case& c : cases) {
        for (bool alert : {false, true}) {
            evaluate(c.hand);
            setCall(g.ewLastBid, c.theirBid);
            g.sideSeatLetterMark[2] = c.theirMark;
            g.alertGambling3NT = alert;
            const char alertBefore = g.callAlertFlags[kAlertGambling3NT];
            const char letterBefore = g.gambling3NtLetter();
            SCOPED_TRACE(std::string(c.name) + (alert ? ", alert on" : ", alert off"));
            EXPECT_EQ(checkGambling3NT(), c.gambling);
            EXPECT_EQ(g.callAlertFlags[kAlertGambling3NT], c.gambling && alert ? 'S' : alertBefore);
            EXPECT_EQ(g.gambling3NtLetter(), c.gambling ? 'S' : letterBefore);
        }
    }
}

// ---- Shortness points ----------------------------------------------------------------------

TEST_F(HandShapeTest, ShortnessPointsOfDoubletons) {
    struct Case {
        const char* doubleton;
        int points;
    };
    const std::vector<Case> cases = {
        {"AK", 1}, {"A5", 1}, {"K5", 1}, {"32", 1}, {"T9", 1}, {"AQ", 0},
        {"AJ", 0}, {"KQ", 0}, {"KJ", 0}, {"QJ", 0}, {"Q5", 0}, {"J5", 0},
    };
    for (const Case& c : cases) {
        evaluate(std::string(c.doubleton) + ".76543.765.765");
        EXPECT_EQ(shortnessPointsOutsideOurSuit(), c.points) << c.doubleton;
    }
}

TEST_F(HandShapeTest, ShortnessPointsOutsideOurSuit) {
    struct Case {
        const char* hand;
        char ourSuit;
        int points;
    };
    const std::vector<Case> cases = {
        {"AKQ5432.AK32.32.", 'b', 6},   // club void 5, diamond doubleton 1
        {"AKQ5432.AK32.K.2", 'b', 5},   // singleton king 2, small singleton 3
        {"KQJ5432.KQ32.A.2", 'b', 6},   // singleton ace 3
        {"..AKQJ5432.AKQ32", 'b', 10},  // two voids
        {"..AKQJ5432.AKQ32", 's', 5},   // our spades: the spade void does not count
        {"..AKQJ5432.AKQ32", 't', 10},  // notrump names no suit
        {"AKQ5432.AK32.K.2", 'd', 3},   // our diamonds: the king does not count
    };
    for (const Case& c : cases) {
        evaluate(c.hand);
        g.sideHighestSuitNamed[1] = c.ourSuit;
        EXPECT_EQ(shortnessPointsOutsideOurSuit(), c.points) << c.hand << " our " << c.ourSuit;
    }
}

TEST_F(HandShapeTest, ShortnessPointsAgainstTheirSuits) {
    struct Case {
        const char* name;
        const char* hand;
        const char* theirBid;     // X is its suit
        const char* theirSavedA;  // Y is its strain
        char theirBidStrain;      // Y when saved call A has no strain
        int points;
    };
    const std::vector<Case> cases = {
        {"void in their hearts", "AKQ32..KQJ32.432", "1hE", "   ", 'h', 3},
        {"small singleton", "AKQ32.2.KQJ.5432", "1hE", "   ", 'h', 2},
        {"singleton ace", "KQJ32.A.KQJ.5432", "1hE", "   ", 'h', 2},
        {"singleton jack", "AKQ32.J.KQ4.5432", "1hE", "   ", 'h', 1},
        {"singleton queen", "AKQ32.Q.KJ4.5432", "1hE", "   ", 'h', 0},
        {"singleton king", "AQJ32.K.AQ4.5432", "1hE", "   ", 'h', -1},
        {"small doubleton", "AKQ3.32.KQJ3.432", "1hE", "   ", 'h', 1},
        {"king doubleton", "AQJ3.K2.KQJ3.432", "1hE", "   ", 'h', 1},
        {"queen doubleton alone", "AKJ3.Q2.KQJ3.432", "1hE", "   ", 'h', 0},
        {"queen doubleton beside a plain one", "AKJ4.Q2.KQJ32.32", "1hE", "   ", 'h', 1},
        {"three hearts", "AK.432.KQJ3.5432", "1hE", "   ", 'h', 0},
        {"void in their second suit", ".432.AKQJ32.5432", "1hE", "1sW", 'h', 3},
        {"singleton king in their second suit", "K.432.AKQJ3.5432", "1hE", "1sW", 'h', -1},
        {"small doubleton in their second suit", "32.432.AKQJ.5432", "1hE", "1sW", 'h', 1},
        {"queen doubleton alone in their second suit", "Q2.432.AKQJ.5432", "1hE", "1sW", 'h', 0},
        {"Q-x, plain doubleton in their first", "Q2.32.AKQJ3.5432", "1hE", "1sW", 'h', 0},
        {"king-jack in their second suit", "KJ.432.AKQ3.5432", "1hE", "1sW", 'h', 0},
        {"J-x, plain doubleton in their first", "J2.32.AKQJ3.5432", "1hE", "1sW", 'h', 1},
        {"both suits short", ".2.AKQJ432.65432", "1hE", "1sW", 'h', 5},
        {"one suit bid twice", "AKQ32..KQJ32.432", "2hE", "1hW", 'h', 3},
        {"second suit from the strain", ".5432.AKQJ3.5432", "2cE", "   ", 's', 3},
        {"their notrump", ".5432.AKQJ3.5432", "1tE", "   ", 't', 0},
        {"no bid of theirs", ".5432.AKQJ3.5432", "   ", "   ", ' ', 0},
    };
    for (const Case& c : cases) {
        evaluate(c.hand);
        setCall(g.ewLastBid, c.theirBid);
        setCall(g.ewSavedCallA, c.theirSavedA);
        g.ewLastBidStrain = c.theirBidStrain;
        EXPECT_EQ(shortnessPointsAgainstTheirSuits(), c.points) << c.name;
    }
}

}  // namespace
