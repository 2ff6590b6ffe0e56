// The holding tests the notrump play offers to other play rules: Q-J-10 at the top, a doubleton
// honour in a major as dealt, the other suit of a two-suiter, the cards the opponents hold.
#include "engine/play/notrump/suit_tests.h"

#include <string>

#include "engine/play/support/suit_plans.h"
#include "tests/engine/play/support/support_position.h"

namespace {

using NotrumpSuitTestsTest = SupportPositionTest;

TEST_F(NotrumpSuitTestsTest, QueenJackTenAtTheTopWithNothingAboveTheNinePlayed) {
    contract(kSouth, kHearts, '4');
    struct Case {
        std::string_view played;
        bool found;
    };
    for (const Case c : {Case{"", true}, Case{"9", true}, Case{"T", false}, Case{"A", false}}) {
        SCOPED_TRACE(c.played);
        setHolding(kSouth, kHearts, "QJT4");  // the trump suit qualifies as well
        setPlayed(kHearts, c.played);
        g.chosenSuit = 0;
        EXPECT_EQ(findQueenTenSuit(false), c.found);
        EXPECT_EQ(g.chosenSuit, c.found ? kHearts : 0);
    }
    // Partner's holding with usePartner; curSeat stays South.
    setPlayed(kHearts, "");
    setHolding(kSouth, kHearts, "8");
    setHolding(kNorth, kClubs, "QJT");
    g.chosenSuit = 0;
    EXPECT_TRUE(findQueenTenSuit(true));
    EXPECT_EQ(g.chosenSuit, kClubs);
    EXPECT_EQ(g.curSeat, kSouth);
}

TEST_F(NotrumpSuitTestsTest, MajorDoubletonHonourAsDealtNeverAMinor) {
    // South was dealt Q-x in diamonds and in hearts, J-x in clubs; only hearts is a major.
    setWorkHolding(kHearts, "Q4");
    setWorkHolding(kDiamonds, "Q5");
    setWorkHolding(kClubs, "J3");
    setHolding(kSouth, kHearts, "Q4");
    setHolding(kSouth, kDiamonds, "Q5");
    setHolding(kSouth, kClubs, "J3");
    g.curSuit = kClubs;
    EXPECT_TRUE(findMajorWithQueenOrJackDoubleton());
    EXPECT_EQ(g.chosenSuit, kHearts);
    EXPECT_EQ(g.leadMemo, kHearts);
    // A heart bid in the auction takes it away, unless the defence marked spades.
    g.auctionSuits[1] = kHearts;
    g.chosenSuit = 0;
    EXPECT_FALSE(findMajorWithQueenOrJackDoubleton());
    g.defenceTarget = kSpades;
    EXPECT_TRUE(findMajorWithQueenOrJackDoubleton());
    // A dealt Q-J is no doubleton honour.
    g.auctionSuits[1] = 0;
    setWorkHolding(kHearts, "QJ");
    setHolding(kSouth, kHearts, "QJ");
    g.chosenSuit = 0;
    EXPECT_FALSE(findMajorWithQueenOrJackDoubleton());
}

TEST_F(NotrumpSuitTestsTest, OtherSuitOfTheTwoSuiterWithPartnerHigh) {
    // South holds only spades and hearts; hearts are chosen, spades planned by the side.
    setHolding(kSouth, kSpades, "J4");
    setHolding(kSouth, kHearts, "AK32");
    g.curSuit = kSpades;
    planSuitForSide(kSpades);
    g.curSuit = kHearts;
    g.chosenSuit = kHearts;
    setHolding(kNorth, kSpades, "K");  // a singleton passes whatever its rank
    EXPECT_TRUE(pickOtherPatternSuitPartnerHigh());
    EXPECT_EQ(g.chosenSuit, kSpades);
    EXPECT_EQ(g.curSuit, kHearts);

    setHolding(kNorth, kSpades, "T9");  // partner's ten below South's jack
    g.chosenSuit = kHearts;
    EXPECT_FALSE(pickOtherPatternSuitPartnerHigh());
    setHolding(kNorth, kSpades, "QT");  // the queen over the jack, the ten second
    EXPECT_TRUE(pickOtherPatternSuitPartnerHigh());
}

TEST_F(NotrumpSuitTestsTest, CardsTheOpponentsHold) {
    setHolding(kSouth, kDiamonds, "AK4");
    setHolding(kNorth, kDiamonds, "Q32");
    setPlayed(kDiamonds, "JT98");
    g.curSuit = kSpades;
    EXPECT_TRUE(opponentsHoldExactlyInSuit(3, kDiamonds));  // 13 - 6 - 4
    EXPECT_FALSE(opponentsHoldExactlyInSuit(2, kDiamonds));
    EXPECT_EQ(g.curSuit, kSpades);
}

TEST_F(NotrumpSuitTestsTest, KingJackOnTopOnceTheAceHasFallen) {
    // South's K-J-5 of hearts with the queen and ten out: true only once the ace is the highest
    // heart played.
    struct Case {
        std::string_view held;
        std::string_view played;
        bool found;
    };
    for (const Case c : {Case{"KJ5", "A", true}, Case{"KJ5", "", false},
                         Case{"KJ5", "AQ", false}, Case{"KJ5", "AT", false},
                         Case{"KT5", "A", false}}) {
        SCOPED_TRACE(std::string(c.held) + "/" + std::string(c.played));
        setHolding(kSouth, kHearts, c.held);
        setPlayed(kHearts, c.played);
        g.curSuit = kHearts;
        EXPECT_EQ(kingJackAfterAcePlayed(), c.found);
    }
}

TEST_F(NotrumpSuitTestsTest, LongSuitWithTheQueenOutCountsTheEightAsSupport) {
    // South's K-x-x-x-x-x of hearts opposite North's A-J-10-x, ten together with the queen out;
    // clubs, South's 4-3 opposite North's bare ace, is the suit to set up first. The eight is
    // good enough both as South's second card and as North's fourth.
    struct Case {
        std::string_view south;
        std::string_view north;
        bool found;
    };
    const Case cases[] = {
        {"K85432", "AJT8", true},   // the eight in both hands
        {"K95432", "AJT8", true},   // the eight fourth with North
        {"K85432", "AJT9", true},   // the eight second with South
        {"K75432", "AJT9", false},  // the seven second is too low
        {"K95432", "AJT7", false},  // the seven fourth is too low
        {"J95432", "AT87", false},  // no king or ace on top with South
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.south) + " / " + std::string(c.north));
        setHolding(kSouth, kHearts, c.south);
        setWorkHolding(kHearts, c.south);
        setHolding(kNorth, kHearts, c.north);
        setHolding(kSouth, kClubs, "43");
        setHolding(kNorth, kClubs, "A");
        combinedLengths(0, 10, 3, 0);
        g.curSuit = kSpades;
        g.chosenSuit = kHearts;
        EXPECT_EQ(chosenSuitLongQueenOutEstablish(), c.found);
        EXPECT_EQ(g.chosenSuit, c.found ? kClubs : kHearts);
        EXPECT_EQ(g.curSuit, kSpades);
    }
}

}  // namespace
