// The two-level opening choices and the small suit finders, on South's hand (PBN,
// spades.hearts.diamonds.clubs).
#include "engine/bidding/framework/two_bid_choices.h"

#include <vector>

#include "tests/engine/bidding/framework/bidding_fixture.h"

namespace {

using TwoBidChoicesTest = BiddingTest;

// Both outputs start undecided, 0 and 'b', so the decision and strain checked below have to be
// written by the call. The first and last rows hold the same 21-point hand and differ only in the
// Benjamin switch, which alone turns 2C into 2NT.
TEST_F(TwoBidChoicesTest, StrongTwoOpeningByBenjaminSwitch) {
    struct Case {
        const char* name;
        const char* hand;
        Flag benjamin;
        char strain;
        bool notrumpFlag;
    };
    const std::vector<Case> cases = {
        {"Benjamin, 21 and 5-4-2-2 without shortness: 2NT", "AKQ32.AK32.K2.Q2", 1, 't', true},
        {"Benjamin, 22 and a singleton beside a five-card suit: 2C", "AKQ32.AKJ2.KQ2.2", 1, 'c',
         false},
        {"Benjamin, 22 and 5-3-3-2: 2D, the game force below 2C", "AKQ32.AK2.KJ2.Q2", 1, 'd',
         false},
        {"Benjamin, 20 and an unbalanced six-card suit: 2C", "AKQJ32.AK2.K32.2", 1, 'c', false},
        {"Benjamin off: every strong two is 2C", "AKQ32.AK32.K2.Q2", 0, 'c', false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(actWithHand(c.hand));
        g.nsBenj = c.benjamin;
        // On in every row, so the alert flags checked below vary with the strain alone.
        g.alert2OpGameF = 1;
        Flag decided = 0;
        char strain = 'b';
        chooseStrongTwoOpening(decided, strain);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.newBidLevel, '2');
        EXPECT_EQ(strain, c.strain);
        EXPECT_EQ(g.nsNotrumpAuction != 0, c.notrumpFlag);
        // The two flags exclude each other: strain 'c' gives 1 and 0, 'd' gives 0 and 1, and the
        // 't' row must leave both at 0.
        EXPECT_EQ(g.callAlertFlags[kAlertTwoClubGameForce], c.strain == 'c' ? 1 : 0);
        EXPECT_EQ(g.callAlertFlags[kAlertTwoDiamondGameForce], c.strain == 'd' ? 1 : 0);
    }
}

// Every row has the same KQJ932, so the result turns on which suit it is and on the major beside
// it: two spades beside six hearts are allowed, four hearts beside six spades are not.
TEST_F(TwoBidChoicesTest, WeakTwoNeverInClubsNorBesideFourOfTheOtherMajor) {
    struct Case {
        const char* name;
        const char* hand;
        char strain;  // 'b': no weak two
    };
    const std::vector<Case> cases = {
        {"six hearts and two spades", "32.KQJ932.432.32", 'h'},
        {"six spades", "KQJ932.32.432.32", 's'},
        {"six clubs: never a weak 2C", "32.32.432.KQJ932", 'b'},
        {"six spades and four hearts", "KQJ932.5432.2.32", 'b'},
        {"six diamonds and four spades", "5432.2.KQJ932.32", 'b'},
        {"six diamonds and four hearts", "2.5432.KQJ932.32", 'b'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(actWithHand(c.hand));
        // A known cursor value, so the check after the call can tell whether the rule put it back.
        g.curSuit = kDiamonds;
        g.alertWk2Open = 1;
        // The outputs start as if a call had been chosen: when the rule refuses, it must itself
        // clear the decision to 0 and write 'b'.
        Flag decided = 1;
        char strain = 'x';
        weakTwoOpeningRule(decided, strain);
        EXPECT_EQ(strain, c.strain);
        EXPECT_EQ(decided, c.strain == 'b' ? 0 : 1);
        EXPECT_EQ(g.curSuit, kDiamonds);  // restored
        if (c.strain != 'b') {
            EXPECT_EQ(g.newBidLevel, '2');
            EXPECT_EQ(g.callAlertFlags[kAlertWeakTwoOpening], 1);
            EXPECT_EQ(g.ewSideMarkF, 1);  // North-South opened a two
        }
    }
}

TEST_F(TwoBidChoicesTest, GrandSlamForceNotesTheAskerAndAlertsOnlyWithTheSwitch) {
    for (const Flag alert : {Flag{0}, Flag{1}}) {
        SCOPED_TRACE(alert);
        ASSERT_TRUE(actWithHand("AKQ32.AK32.K2.Q2"));
        // South's own longest suit is spades, so the 'h' expected at the end can only come from
        // this call of partner's.
        setCall(g.nsLastCall, "3hN");
        g.alert5NTGrandSlamF = alert;
        Flag decided = 0;
        char strain = 'b';
        bidGrandSlamForce(decided, strain);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.newBidLevel, '5');
        EXPECT_EQ(strain, 't');
        EXPECT_EQ(g.grandSlamForceLetter(), 'S');
        EXPECT_EQ(g.callAlertFlags[kAlertGrandSlamForce], alert);
        EXPECT_EQ(g.sideHighestSuitNamed[1], 'h');  // partner's hearts agreed
    }
}

TEST_F(TwoBidChoicesTest, SuitFinders) {
    ASSERT_TRUE(actWithHand("A32.KQ2.KQ32.432"));
    // The king-queen side suit skips the suit under the cursor (diamonds come first otherwise).
    g.curSuit = kDiamonds;
    // The return value says only that a suit was found; which one is left in g.chosenSuit.
    EXPECT_TRUE(findKingQueenSideSuit());
    EXPECT_EQ(g.chosenSuit, kHearts);
    g.curSuit = kHearts;
    EXPECT_TRUE(findKingQueenSideSuit());
    EXPECT_EQ(g.chosenSuit, kDiamonds);

    // A four-card suit headed by the king or ace, outside the opponents' last bid.
    ASSERT_TRUE(actWithHand("A432.32.K432.K32"));
    // The bid and its strain are separate fields, so they are changed together.
    setCall(g.ewLastBid, "2dE");
    g.ewLastBidStrain = 'd';
    // Spades A432 and diamonds K432 qualify, while clubs K32 are a card short. Their 2D rules out
    // diamonds and leaves 's'; their 2S leaves 'd'.
    EXPECT_EQ(strongFourCardSuitOutsideTheirs(), 's');
    setCall(g.ewLastBid, "2sE");
    g.ewLastBidStrain = 's';
    EXPECT_EQ(strongFourCardSuitOutsideTheirs(), 'd');

    // Nothing ranks above our spades or notrump.
    setCall(g.nsLastCall, "2sN");
    // Here no suit is reported as '0', not as the 'b' used for an unset strain.
    EXPECT_EQ(nextUnbidSuitAbove(), '0');
    setCall(g.nsLastCall, "2tN");
    EXPECT_EQ(nextUnbidSuitAbove(), '0');
}

}  // namespace
