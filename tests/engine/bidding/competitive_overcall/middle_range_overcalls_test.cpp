// South's competitive overcall over their two notrump, and with two-suited or middle-range
// hands (PBN, spades.hearts.diamonds.clubs).
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/bidding/competitive_overcall/competitive_overcall_rules.h"
#include "engine/bidding/competitive_overcall/overcall_locals.h"
#include "engine/bidding/framework/stage_dispatch.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_position.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "tests/engine/core/auction_fixture.h"

namespace {

struct MiddleRangeCase {
    std::string why;
    std::string hand;
    Seat dealer;
    std::vector<std::string_view> auction;  // the calls before South's, from the dealer
    bool invertedMinors;
    std::string expected;
};

class MiddleRangeOvercallsTest : public AuctionTest {
protected:
    std::string southAfter(const MiddleRangeCase& c) {
        resetSharedGlobalForTests();
        g.nsZelInvMinorR = c.invertedMinors ? 1 : 0;
        newBoard(c.dealer, "S:" + c.hand + " - - -");
        Seat seat = c.dealer;
        for (std::string_view text : c.auction) {
            call(seat, text);
            // A pass before the opponents' opening makes a passed hand.
            if (text == "P") markPassedHand();
            seat = seat % 4 + 1;
        }
        actAs(kSouth);
        g.bidderHcp = g.seatHcp[kSouth];
        competitiveOvercallRules(0);
        EXPECT_EQ(g.logicErrorFlag, 0);
        return history();
    }

    void expectAll(const std::vector<MiddleRangeCase>& cases) {
        for (const MiddleRangeCase& c : cases) {
            SCOPED_TRACE(c.why);
            EXPECT_EQ(southAfter(c), c.expected);
        }
    }
};

// Over their two notrump 16 points double at once (not as a take-out double, so the side's
// double flag stays clear); a weak single-suited hand passes and keeps the contract.
TEST_F(MiddleRangeOvercallsTest, OverTheirTwoNotrump) {
    const MiddleRangeCase strong{"17 HCP, 5-4-2-2", "AKJ32.KQ32.A2.32", kEast, {"2t"}, false,
                                 "2t Db"};
    EXPECT_EQ(southAfter(strong), strong.expected);
    EXPECT_EQ(g.auctionFlagD, 0);
    const MiddleRangeCase weak{"6 HCP, five spades", "Q8432.K32.J32.32", kEast, {"2t"}, false,
                               "2t P"};
    EXPECT_EQ(southAfter(weak), weak.expected);
    EXPECT_EQ(g.keepContractMark, 1);
}

// A passed hand with five-five in the majors and 10 HCP doubles their one club for take-out;
// with inverted minors on the second both-majors test still doubles over their single minor.
TEST_F(MiddleRangeOvercallsTest, PassedHandWithBothMajorsDoublesTheirMinor) {
    expectAll({
        {"inverted minors off", "KQ432.AJ432.2.32", kSouth, {"P", "P", "P", "1c"}, false,
         "P P P 1c Db"},
        {"inverted minors on", "KQ432.AJ432.2.32", kSouth, {"P", "P", "P", "1c"}, true,
         "P P P 1c Db"},
    });
}

// A passed hand after their one club and one diamond response: 9-11 HCP with four cards in
// both unbid majors and nothing in their clubs doubles for take-out.
TEST_F(MiddleRangeOvercallsTest, PassedHandTakeoutDoubleOfTheirTwoSuits) {
    const auto southAfterTheirTwoSuits = [&](const std::string& hand) {
        resetSharedGlobalForTests();
        newBoard(kSouth, "S:" + hand + " - - -");
        call(kSouth, "P");
        markPassedHand();
        calls(kWest, {"1c", "P"});
        markPassedHand();
        call(kEast, "1d");
        recordContractAsSideBid();
        actAs(kSouth);
        g.bidderHcp = g.seatHcp[kSouth];
        competitiveOvercallRules(0);
        EXPECT_EQ(g.logicErrorFlag, 0);
        return history();
    };
    // 4-4-4-1 with the singleton two of clubs and 10 HCP.
    EXPECT_EQ(southAfterTheirTwoSuits("KJ32.QJ32.K432.2"), "P 1c P 1d Db");
    // Only three hearts: no take-out double of their two suits.
    EXPECT_NE(southAfterTheirTwoSuits("KJ32.QJ3.K5432.2"), "P 1c P 1d Db");
}

// Their one heart raised to two: a 4-4-4-1 short in hearts doubles at the two level once past
// the middle range's gate (16 or more points without a heart stopper); 14 points miss the gate
// and pass.
TEST_F(MiddleRangeOvercallsTest, FourFourFourOneDoublesTheirRaise) {
    const auto southAfterTheirRaise = [&](const std::string& hand) {
        resetSharedGlobalForTests();
        newBoard(kEast, "S:" + hand + " - - -");
        calls(kEast, {"1h", "P"});
        call(kWest, "2h");
        recordContractAsSideBid();
        calls(kNorth, {"P", "P"});
        actAs(kSouth);
        g.bidderHcp = g.seatHcp[kSouth];
        competitiveOvercallRules(0);
        EXPECT_EQ(g.logicErrorFlag, 0);
        return history();
    };
    // 17 HCP with the singleton king of hearts: the singleton honour needs 15 with shape.
    EXPECT_EQ(southAfterTheirRaise("AQ32.K.KQ32.K432"), "1h P 2h P P Db");
    // 14 HCP with a small singleton: outside the gate's ranges, no double here.
    EXPECT_EQ(southAfterTheirRaise("AQ32.2.KQ32.K432"), "1h P 2h P P P");
}

// Over their one club, a hand outside the middle range's gate keeps its long suit as the strain:
// 13 HCP with five hearts to the A-Q-J makes the simple overcall at the one level, and a weak
// five-card diamond suit headed by the jack gives way to good four-card spades.
TEST_F(MiddleRangeOvercallsTest, SuitOvercallsOfSingleSuitedHands) {
    expectAll({
        {"simple heart overcall", "K32.AQJ32.K32.32", kEast, {"1c"}, false, "1c 1h"},
        {"spades for weak diamonds", "KQJ2.32.J5432.32", kEast, {"1c"}, false, "1c 1s"},
    });
    // Diamonds headed by the queen are no weak suit: the spades are not bid instead.
    const MiddleRangeCase queenHigh{"queen-high diamonds", "KQJ2.32.Q5432.32", kEast, {"1c"},
                                    false, ""};
    EXPECT_NE(southAfter(queenHigh), "1c 1s");
}

}  // namespace

namespace {

// The rules after the suit overcall test, run on South's locals as the earlier groups leave them:
// both sides passed once, East opened one heart and West bid again at the two level.
class AfterSuitOvercallTest : public AuctionTest {
protected:
    OvercallLocals s;

    std::string southAfter(std::string_view westBid, Flag passMade) {
        resetSharedGlobalForTests();
        newBoard(kNorth, "S:KQJ32.32.K432.32 - - -");
        call(kNorth, "P");
        markPassedHand();
        call(kEast, "1h");
        call(kSouth, "P");
        markPassedHand();
        call(kWest, westBid);
        calls(kNorth, {"P", "P"});
        actAs(kSouth);
        g.bidderHcp = g.seatHcp[kSouth];
        g.bidderPoints = g.bidderHcp;
        g.combinedPoints = 19;
        s = OvercallLocals{};
        s.passMade = passMade;
        s.theirSavedBidder = 'E';
        s.theirSavedStrain = kHeartLetter;
        s.theirSavedLevel = '1';
        s.theirBidStrain = westBid[1];
        s.theirBidLevel = westBid[0];
        s.longSuit = 1;
        s.longSuitLetter = kSpadeLetter;
        s.longLength = 5;
        s.bidStrain = kSpadeLetter;
        s.adjustedLtc = 16;
        EXPECT_TRUE(history().ends_with("P P")) << history();
        const bool called = afterSuitOvercallChoice(s);
        EXPECT_EQ(g.logicErrorFlag, 0);
        return (called ? "called " : "open ") + history();
    }
};

// With 19 points between two passed hands a good five-card spade suit outbids their second suit;
// over their raise of their one suit it does not; and a seat that has already passed in this
// turn makes no second call.
TEST_F(AfterSuitOvercallTest, PassedHandsBidTheirSecondSuitOutOnce) {
    EXPECT_EQ(southAfter("2c", 0), "called P 1h P 2c P P 2s");
    EXPECT_EQ(southAfter("2h", 0), "open P 1h P 2h P P");
    EXPECT_EQ(southAfter("2c", 1), "open P 1h P 2c P P");
}

}  // namespace

namespace {

// The middle range's rules read the long suit itself. A six-five or seven-five hand with long
// diamonds and five good spades names spades as its second suit for the trick count; that does
// not make diamonds a major. South holds 14 points and no more than two cards of their suit.
class MiddleRangeLongSuitTest : public AuctionTest {
protected:
    struct Row {
        std::string why;
        std::string hand;
        std::vector<std::string_view> auction;  // the calls before South's, from East
        std::int32_t longLength;
        bool vulnerable;
    };

    std::string southAfter(const Row& r, bool& called) {
        resetSharedGlobalForTests();
        newBoard(kEast, "S:" + r.hand + " - - -");
        Seat seat = kEast;
        for (std::string_view text : r.auction) {
            call(seat, text);
            if (text == "P") markPassedHand();
            if (text != "P") recordContractAsSideBid();
            seat = seat % 4 + 1;
        }
        actAs(kSouth);
        g.bidderHcp = g.seatHcp[kSouth];
        g.bidderPoints = 14;
        g.combinedPoints = 22;
        OvercallLocals s;
        s.theirBidStrain = r.auction.back()[1];  // their last call is a bid
        s.theirBidLevel = '1';
        s.theirStrainIndex = strainIndex(s.theirBidStrain);
        if (r.auction.size() > 1) {  // West opened and East raised
            s.theirSavedStrain = s.theirBidStrain;
            s.theirSavedBidder = 'W';
            s.theirSavedLevel = '1';
        }
        g.sideHighestSuitNamed[2] = s.theirBidStrain;  // East-West's suit
        s.weVulnerable = r.vulnerable;
        s.longSuit = kDiamonds;
        s.longSuitLetter = kSpadeLetter;  // as the two-suiter's trick count leaves it
        s.longLength = r.longLength;
        s.twoSuiterSuit = kDiamondLetter;
        s.bidStrain = kDiamondLetter;
        s.trickValue = 8;
        called = middleRangeCalls(s);
        EXPECT_EQ(g.logicErrorFlag, 0);
        return history();
    }
};

// No game pre-empt with ten tricks in a minor (it needs eleven), no cheapest two-suited bid as if
// diamonds were a major, and no four-level major game for a seven-card minor (with eleven tricks,
// or with the queen third): each hand goes on to the suit overcall test.
TEST_F(MiddleRangeLongSuitTest, LongDiamondsAreAMinorSuit) {
    const std::vector<Row> rows{
        {"ten tricks in diamonds", "AKJ32..KQJT65.32", {"1c"}, 6, false},
        {"six-five short in their hearts", "AKJ32..KQJT65.32", {"1h"}, 6, false},
        {"seven diamonds after their raise", "AKJ32..KQJT654.2", {"P", "P", "1c", "P", "2c"}, 7,
         true},
        {"seven diamonds to the queen third", "AKJ32..AKQ8765.2", {"P", "P", "1c", "P", "2c"}, 7,
         false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        bool called = true;
        const std::string auction = southAfter(r, called);
        EXPECT_FALSE(called) << auction;
        EXPECT_NE(auction.substr(auction.size() - 2), "4d");
    }
}

}  // namespace

namespace {

// The take-out marks: a passed hand short in their suit doubles (the shortness double), unless
// their opening was a strong one; East opened one heart in fourth seat after three passes.
class TakeoutMarkTest : public AuctionTest {
protected:
    std::string southAfter(const std::string& hand, std::int32_t points, bool strongOpening,
                           bool& called) {
        resetSharedGlobalForTests();
        newBoard(kSouth, "S:" + hand + " - - -");
        Seat seat = kSouth;
        for (std::string_view text : {"P", "P", "P"}) {
            call(seat, text);
            markPassedHand();
            seat = seat % 4 + 1;
        }
        call(kEast, "1h");
        if (strongOpening) setOurStrongOpeningMark();
        actAs(kSouth);
        g.bidderHcp = g.seatHcp[kSouth];
        g.bidderPoints = points;
        g.combinedPoints = points;
        OvercallLocals s;
        s.theirBidStrain = kHeartLetter;
        s.theirBidLevel = '1';
        s.theirStrainIndex = kHearts;
        s.ourBid.fill(kUnset);
        s.bidStrain = kNoStrain;
        called = middleRangeOvercalls(s);
        EXPECT_EQ(g.logicErrorFlag, 0);
        return history();
    }
};

// 4-4-4-1 with the small singleton heart and 12 points: too many points for the passed hand's
// take-out double of 9-11, but the shortness double of 9-12 takes it, unless their one heart
// is marked as a strong opening.
TEST_F(TakeoutMarkTest, PassedHandShortInTheirSuitDoublesUnlessTheirOpeningIsStrong) {
    bool called = false;
    EXPECT_EQ(southAfter("KJ32.2.AJ32.K432", 12, false, called), "P P P 1h Db");
    EXPECT_TRUE(called);
    const std::string strong = southAfter("KJ32.2.AJ32.K432", 12, true, called);
    EXPECT_FALSE(strong.ends_with("Db")) << strong;
}

}  // namespace

namespace {

// After the suit overcall test, over East's weak two diamonds: a six-card spade suit headed by
// the queen (not strong: the nine second) with twenty by the rule of twenty and two quick tricks
// is bid at the cheapest level; the same values with the suit headed by the jack leave the
// strain cleared for the last rules.
class StrongSuitAfterSuitOvercallTest : public AuctionTest {
protected:
    std::string southAfter(const std::string& hand, bool& called) {
        resetSharedGlobalForTests();
        newBoard(kEast, "S:" + hand + " - - -");
        call(kEast, "2d");
        actAs(kSouth);
        g.bidderHcp = g.seatHcp[kSouth];
        g.bidderPoints = 13;
        g.combinedPoints = 13;
        g.bidderExtraPoints = 2;
        OvercallLocals s;
        s.theirBidStrain = kDiamondLetter;
        s.theirBidLevel = '2';
        s.theirStrainIndex = kDiamonds;
        s.ourBid.fill(kUnset);
        s.longSuit = kSpades;
        s.longSuitLetter = kSpadeLetter;
        s.longLength = 6;
        s.bidStrain = kSpadeLetter;
        s.adjustedLtc = 14;
        called = afterSuitOvercallChoice(s);
        EXPECT_EQ(g.logicErrorFlag, 0);
        return history();
    }
};

TEST_F(StrongSuitAfterSuitOvercallTest, GoodSixCardSuitByTheRuleOfTwenty) {
    bool called = false;
    EXPECT_EQ(southAfter("Q98432.AK.32.A32", called), "2d 2s");
    EXPECT_TRUE(called);
    EXPECT_EQ(southAfter("J98432.AK.32.A32", called), "2d");
    EXPECT_FALSE(called);
}

}  // namespace

namespace {

// The sound overcall with fourteen points past the middle range's gate: five good hearts over
// East's opening bid, made at the cheapest level even at the five level over their four spades
// while partner has not passed.
using SoundOvercallTest = AuctionTest;

TEST_F(SoundOvercallTest, FourteenPointsBidTheMajorAtTheCheapestLevel) {
    struct Row {
        std::string why;
        std::string_view theirBid;
        std::string expected;
    };
    const std::vector<Row> rows{
        {"over their one club", "1c", "1c 1h"},
        {"over their four spades", "4s", "4s 5h"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        resetSharedGlobalForTests();
        newBoard(kEast, "S:K32.AQJ32.K32.32 - - -");
        call(kEast, r.theirBid);
        actAs(kSouth);
        g.bidderHcp = g.seatHcp[kSouth];
        g.bidderPoints = 14;
        g.combinedPoints = 14;
        OvercallLocals s;
        s.theirBidStrain = r.theirBid[1];
        s.theirBidLevel = r.theirBid[0];
        s.theirStrainIndex = strainIndex(s.theirBidStrain);
        s.ourBid.fill(kUnset);
        s.longSuit = kHearts;
        s.longSuitLetter = kHeartLetter;
        s.longLength = 5;
        s.bidStrain = kHeartLetter;
        s.trickValue = 7;
        EXPECT_TRUE(middleRangeCalls(s));
        EXPECT_EQ(history(), r.expected);
        EXPECT_EQ(g.logicErrorFlag, 0);
    }
}

}  // namespace

namespace {

// The gate of the middle range asks for the fourth unbid suit (which notes the suits named in
// the auction) only for a hand inside its point ranges: a passed hand of 14 points over their
// one club (15 points, balanced) leaves the notes of the named suits as they were.
TEST_F(MiddleRangeOvercallsTest, GateAsksForTheFourthSuitOnlyInsideItsRanges) {
    resetSharedGlobalForTests();
    newBoard(kNorth, "S:AQ2.KJ32.K32.Q32 - - -");
    calls(kNorth, {"P", "1c"});
    actAs(kSouth);
    markPassedHand();
    g.bidderHcp = g.seatHcp[kSouth];
    g.suitBidInAuction.fill(0);
    competitiveOvercallRules(0);
    EXPECT_EQ(g.logicErrorFlag, 0);
    for (Flag mark : g.suitBidInAuction) EXPECT_EQ(mark, 0);
}

}  // namespace

// A passed hand's weak major two-suiter after their two minors, partner passed: the weak
// two-suiter's rule holds no strain to bid here, so it makes no bid and the cascade goes on to
// a call (once a bid was recorded with no strain chosen, a logic error that stopped the auction).
TEST_F(MiddleRangeOvercallsTest, WeakTwoSuiterWithNoStrainChosenMakesNoBid) {
    resetSharedGlobalForTests();
    g.levelAdvanced = 1;
    g.ewMichaelsCueBid = 1;
    g.ewWeakJumpOvercalls = 1;
    newBoard(kSouth,
             "N:7.AT6.KJ6.AQ9864 AT854.98752.Q2.5 QJ2.KJ4.T9873.KT K963.Q3.A54.J732");
    Seat seat = kSouth;
    bool opened = false;
    for (std::string_view text : {"P", "P", "1c", "P", "1d", "P", "P"}) {
        call(seat, text);
        // A pass before the opening makes a passed hand.
        if (text == "P" && !opened) markPassedHand();
        opened = opened || text != "P";
        seat = seat % 4 + 1;
    }
    // South's response is kept as their saved call, as the responder's rules keep it.
    setCall(g.nsSavedCallA, "1dS");
    actAs(kEast);
    chooseCallEastWest();
    EXPECT_EQ(g.logicErrorFlag, 0);
    // East has made a call.
    EXPECT_EQ(g.auctionHistory.size(), 8U) << history();
}
