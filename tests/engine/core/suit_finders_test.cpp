#include "engine/core/suit_finders.h"

#include "tests/engine/bidding/framework/bidding_fixture.h"

namespace {

// South acts throughout: "our" records are North-South's, "theirs" East-West's. Hands are
// written spades.hearts.diamonds.clubs; the finders walk spades, hearts, clubs, diamonds.
class SuitFindersTest : public BiddingTest {
protected:
    // The opponents' last bid, in both of its records.
    void theyBid(const char* call) {
        setCall(g.ewLastBid, call);
        g.ewLastBidStrain = call[1];
    }
};

using Finder = char (*)();

struct FinderCase {
    const char* name;
    Finder finder;
    const char* hand;
    const char* ourLastBid;
    const char* ourA;
    const char* ourD;
    const char* theirLastBid;
    const char* theirA;
    char expected;
};

constexpr const char* k_ = "   ";  // a blank record

TEST_F(SuitFindersTest, FindersNameTheFirstQualifyingSuitNotClaimedByTheAuction) {
    const FinderCase cases[] = {
        // A good four (jack or better on top), not in their or our last bid.
        {"honour", unbidSuitWithHonour, "J432.A432.Q32.32", k_, k_, k_, k_, k_, 's'},
        {"honour", unbidSuitWithHonour, "J432.A432.Q32.32", k_, k_, k_, "1sE", k_, 'h'},
        {"honour", unbidSuitWithHonour, "J432.A432.Q32.32", "1hN", k_, k_, "1sE", k_, 'b'},
        {"honour", unbidSuitWithHonour, "T432.A432.Q32.32", k_, k_, k_, k_, k_, 'h'},
        // Five cards, not in their or our last bid, nor our saved call A.
        {"five", unbidFiveCardSuit, "AK432.Q5432.2.32", k_, k_, k_, k_, k_, 's'},
        {"five", unbidFiveCardSuit, "AK432.Q5432.2.32", k_, "1sN", k_, k_, k_, 'h'},
        {"five", unbidFiveCardSuit, "AK432.Q5432.2.32", k_, "1sN", k_, "2hE", k_, 'b'},
        // Five or a good four, not in their last bid or saved call A, nor ours.
        {"five or four", unbidSuitFiveOrGoodFour, "J432.98765.AK32.", k_, k_, k_, k_, k_, 's'},
        {"five or four", unbidSuitFiveOrGoodFour, "J432.98765.AK32.", k_, k_, k_, k_, "1sW",
         'h'},
        {"five or four", unbidSuitFiveOrGoodFour, "J432.98765.AK32.", "2hN", k_, k_, k_, "1sW",
         'd'},
        {"five or four", unbidSuitFiveOrGoodFour, "J432.98765.AK32.", "2hN", "1dN", k_, k_,
         "1sW", 'b'},
        // The same, leaving out an equal two-suiter's top suit instead of our last bid.
        {"except", unbidSuitFiveOrGoodFourExcept, "AQ432.KJ432.32.2", "1hN", k_, k_, k_, k_,
         'h'},
        {"except", unbidSuitFiveOrGoodFourExcept, "J432.98765.AK32.", "1sN", k_, k_, k_, k_,
         'h'},
        {"except", unbidSuitFiveOrGoodFourExcept, "J432.98765.AK32.", "1sN", k_, k_, "1hE", k_,
         'd'},
        // Five cards, or a good four-card major; never a four-card minor.
        {"major", unbidMajorOrGoodSuit, "2.QJ32.AKQ2.5432", k_, k_, k_, k_, k_, 'h'},
        {"major", unbidMajorOrGoodSuit, "2.QJ32.AKQ2.5432", k_, "1hN", k_, k_, k_, 'b'},
        // Five, a good four, or any four-card major.
        {"new suit", chooseNewSuitToBid, "A2.7654.K32.T987", k_, k_, k_, k_, k_, 'h'},
        {"new suit", chooseNewSuitToBid, "A2.7654.K32.T987", k_, k_, "2hS", k_, k_, 'b'},
        // Two honours in a four-card side suit.
        {"two honours", sideSuitWithTwoHonours, "KQ432.AT32.QT2.2", k_, k_, k_, k_, k_, 'h'},
        {"two honours", sideSuitWithTwoHonours, "KQ432.AT32.QT2.2", k_, k_, k_, "1hE", k_, 'b'},
        // A good four-card major.
        {"major four", unbidGoodFourCardMajor, "J432.Q432.AK32.2", k_, k_, k_, k_, k_, 's'},
        {"major four", unbidGoodFourCardMajor, "J432.Q432.AK32.2", "1sN", k_, k_, k_, k_, 'h'},
        {"major four", unbidGoodFourCardMajor, "J432.Q432.AK32.2", "1sN", k_, "1hS", k_, k_,
         'b'},
        {"other four", firstOtherFourCardSuit, "J432.Q432.AK32.2", k_, k_, k_, k_, k_, 's'},
        {"other four", firstOtherFourCardSuit, "J432.Q432.AK32.2", "1sN", k_, k_, k_, k_, 'h'},
        // The cheapest good four-card suit ranking above our last bid.
        {"above", nextFourCardSuitAboveOurBid, "KJ32.32.AQ32.432", "1hN", k_, k_, k_, k_, 's'},
        {"above", nextFourCardSuitAboveOurBid, "KJ32.32.AQ32.432", "1cN", k_, k_, k_, k_, 'd'},
        {"above", nextFourCardSuitAboveOurBid, "KJ32.32.AQ32.432", "1sN", k_, k_, k_, k_, 'b'},
        // A four-card suit beside a strictly longest one, walking diamonds before clubs.
        {"beside", fourCardSuitBesideLongest, "AK432..QJ32.5432", k_, k_, k_, k_, k_, 'd'},
        {"beside", fourCardSuitBesideLongest, "J432.Q432.AK32.2", k_, k_, k_, k_, k_, 'b'},
        // Not bid by us, not the void nor the singleton.
        {"not short", firstSuitNotBidNorShort, "AK432..QJ32.5432", k_, k_, k_, k_, k_, 's'},
        {"not short", firstSuitNotBidNorShort, "AK432..QJ32.5432", "1sN", k_, k_, k_, k_, 'c'},
        {"not short", firstSuitNotBidNorShort, "AK432..QJ32.5432", "1sN", k_, "2cS", k_, k_,
         'd'},
        {"not short", firstSuitNotBidNorShort, "2.AK432.QJ32.543", k_, k_, k_, k_, k_, 'h'},
        // Headed by two of the top three honours.
        {"two top", firstSuitWithTwoTopHonours, "AJ32.KQ2.AK32.32", k_, k_, k_, k_, k_, 'h'},
        {"two top", firstSuitWithTwoTopHonours, "AJ32.K32.AQ32.32", k_, k_, k_, k_, k_, 'd'},
        {"two top", firstSuitWithTwoTopHonours, "AJ32.KJ2.A432.32", k_, k_, k_, k_, k_, 'b'},
        // With a void: the first other suit without the ace, a second void included.
        {"beside void", firstSuitWithoutAceBesideVoid, "AK432..QJ32.5432", k_, k_, k_, k_, k_,
         'c'},
        {"beside void", firstSuitWithoutAceBesideVoid, "AK5432..AQJ5432.", k_, k_, k_, k_, k_,
         'c'},
        {"beside void", firstSuitWithoutAceBesideVoid, "K432.A432.Q32.32", k_, k_, k_, k_, k_,
         'b'},
        // Exactly three cards below our last bid: ace-headed first, then any.
        {"three below", threeCardSuitBelowOurBid, "5432.432.A32.K32", "1sN", k_, k_, k_, k_,
         'd'},
        {"three below", threeCardSuitBelowOurBid, "543.5432.Q32.K32", "1sN", k_, k_, k_, k_,
         'c'},
        {"three below", threeCardSuitBelowOurBid, "5432.432.A32.K32", "1hN", k_, k_, k_, k_,
         'd'},
        {"three below", threeCardSuitBelowOurBid, "5432.432.A32.K32", "1dN", k_, k_, k_, k_,
         'c'},
        {"three below", threeCardSuitBelowOurBid, "5432.432.A32.K32", "1cN", k_, k_, k_, k_,
         'b'},
        {"three below", threeCardSuitBelowOurBid, "5432.432.A32.K32", "1tN", k_, k_, k_, k_,
         'b'},
        {"three below", threeCardSuitBelowOurBid, "5432.432.A32.K32", k_, k_, k_, k_, k_, 'b'},
        // Lengths and four-card suits.
        {"minor", longMinorWithShortOther, "432.32.AK5432.32", k_, k_, k_, k_, k_, 'd'},
        {"minor", longMinorWithShortOther, "432.32.32.AK5432", k_, k_, k_, k_, k_, 'c'},
        {"minor", longMinorWithShortOther, "32.32.AK543.5432", k_, k_, k_, k_, k_, 'b'},
        {"strong four", strongFourCardSuit, "AJ32.K432.Q32.32", k_, k_, k_, k_, k_, 's'},
        {"strong four", strongFourCardSuit, "A432.KJ32.Q32.32", k_, k_, k_, k_, k_, 'h'},
        {"strong four", strongFourCardSuit, "A432.K432.2.AJ32", k_, k_, k_, k_, k_, 'c'},
        {"strong four", strongFourCardSuit, "A432.K432.AQ32.2", k_, k_, k_, k_, k_, 'b'},
        {"strong four", strongFourCardSuit, "AJ432.KJ2.Q32.32", k_, k_, k_, k_, k_, 'b'},
    };
    for (const FinderCase& c : cases) {
        ASSERT_TRUE(actWithHand(c.hand));
        setCall(g.nsLastBid, c.ourLastBid);
        setCall(g.nsSavedCallA, c.ourA);
        setCall(g.nsSavedCallD, c.ourD);
        theyBid(c.theirLastBid);
        setCall(g.ewSavedCallA, c.theirA);
        EXPECT_EQ(c.finder(), c.expected)
            << c.name << ": " << c.hand << " ours " << c.ourLastBid << "/" << c.ourA << "/"
            << c.ourD << " theirs " << c.theirLastBid << "/" << c.theirA;
    }
}

TEST_F(SuitFindersTest, ThreeCardSuitBelowOurBidLeavesOutOurLastCallsStrain) {
    ASSERT_TRUE(actWithHand("5432.432.A32.K32"));
    setCall(g.nsLastBid, "1sN");
    setCall(g.nsLastCall, "3dS");
    EXPECT_EQ(threeCardSuitBelowOurBid(), 'c');
}

// Only a five-four hand has a four-card suit to show beside ours: exactly four cards, walking
// diamonds before clubs and leaving out our last call's strain; '0' otherwise.
TEST_F(SuitFindersTest, FourCardSuitOtherThanOursNeedsAFiveFourHand) {
    const struct {
        const char* hand;
        const char* ourLastCall;
        char expected;
    } cases[] = {
        {"AK432.32.QJ32.32", "2sN", 'd'},
        {"AK432..QJ32.5432", "2sN", 'd'},  // diamonds before clubs
        {"AK432..QJ32.5432", "2dN", 'c'},  // our last call's suit left out
        {"5432.AK432.32.32", "3sN", '0'},  // its only four-card suit is ours
        {"AK432.QJ54.32.32", k_, 'h'},     // no last call: nothing left out
        {"AK32.QJ32.432.32", "2sN", '0'},  // four-four: no five-card suit
        {"AK432.QJ432.32.2", "2sN", '0'},  // five-five: no four-card suit
        {"AK5432.QJ32.32.2", "2sN", '0'},  // six-four is not five-four
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(actWithHand(c.hand));
        setCall(g.nsLastCall, c.ourLastCall);
        EXPECT_EQ(fourCardSuitOtherThanOurs(), c.expected) << c.hand << " after " << c.ourLastCall;
    }
}

TEST_F(SuitFindersTest, ChooseUnbidSuitFixesOurSuitFromTheAuction) {
    const struct {
        const char* name;
        const char* hand;
        const char* ourLastBid;
        const char* theirLastBid;
        const char* theirD;
        bool theirBidRule;
        int stage;
        char expected;
    } cases[] = {
        {"beside our hearts", "AK432.Q5432.2.32", "1hN", k_, k_, false, 0, 's'},
        {"their spades too", "AK432.Q5432.2.32", "1hN", "1sE", k_, false, 0, 'b'},
        {"no suit of ours", "AK432.Q5432.2.32", k_, k_, k_, false, 0, 'b'},
        {"our notrump", "AK432.Q5432.2.32", "1tN", k_, k_, false, 0, 'b'},
        // Over their suit, before we bid, the two-suiter's top suit is taken as ours.
        {"two-suiter over them", "AK432.Q5432.2.32", k_, "1dE", k_, false, 0, 'h'},
        // Their conventional call over our major: the major is ours.
        {"their convention", "AK432.Q5432.2.32", "1hN", k_, k_, true, 0, 's'},
        // Their conventional call with no strain over our diamonds: majors and clubs theirs.
        {"their majors", "2.2.AK5432.Q5432", "1dN", k_, k_, true, 0, 'd'},
        // Our own last bid at stage 1: their saved call D is left out too.
        {"our own bid", "AK432.Q5432.2.32", "1hS", k_, "2sW", false, 1, 'b'},
        {"later stage", "AK432.Q5432.2.32", "1hS", k_, "2sW", false, 2, 's'},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(actWithHand(c.hand));
        setCall(g.nsLastBid, c.ourLastBid);
        theyBid(c.theirLastBid);
        setCall(g.ewSavedCallD, c.theirD);
        g.ewBidRuleMark = c.theirBidRule;
        g.nsCallStage = c.stage;
        EXPECT_EQ(chooseUnbidSuit(), c.expected) << c.name;
    }
}

TEST_F(SuitFindersTest, GoodFiveCardSideSuitBesidePartnersSuit) {
    const struct {
        const char* hand;
        const char* partnerCall;
        bool expected;
    } cases[] = {
        {"KQJT2.32.432.432", k_, true},       // the fourth card is the ten
        {"KQJT2.32.432.432", "1sN", false},   // partner's own suit
        {"KQJ92.32.432.432", k_, false},
        {"AKQ432.32.432.32", k_, true},       // six cards with the queen third
        {"AKJ432.32.432.32", k_, false},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(actWithHand(c.hand));
        setCall(g.nsLastCall, c.partnerCall);
        EXPECT_EQ(hasGoodFiveCardSideSuit(), c.expected) << c.hand << " " << c.partnerCall;
    }
}

TEST_F(SuitFindersTest, SecondFourCardSuitIsLeftInChosenSuit) {
    ASSERT_TRUE(actWithHand("AKJ32.QJ32.32.32"));
    g.chosenSuit = 0;
    EXPECT_TRUE(hasSecondFourCardSuit());
    EXPECT_EQ(g.chosenSuit, 2);
    ASSERT_TRUE(actWithHand("AKJ32.T987.32.32"));  // the hearts are not headed by an honour
    EXPECT_FALSE(hasSecondFourCardSuit());
    ASSERT_TRUE(actWithHand("AKQ432.KQ432.2.2"));  // a two-suiter that bids spades
    g.chosenSuit = 0;
    EXPECT_TRUE(hasSecondFourCardSuit());
    EXPECT_EQ(g.chosenSuit, 0);
    ASSERT_TRUE(actWithHand("AK32.QJ32.432.32"));  // no long suit
    EXPECT_FALSE(hasSecondFourCardSuit());
}

TEST_F(SuitFindersTest, FourCardOtherMajorByTheSuitUnderTheCursor) {
    ASSERT_TRUE(actWithHand("AK32.432.QJ32.32"));
    const struct {
        int suit;
        bool expected;
    } cases[] = {{2, true}, {1, false}, {3, false}, {4, false}, {0, false}};
    for (const auto& c : cases) {
        g.curSuit = c.suit;
        EXPECT_EQ(fourCardOtherMajor(), c.expected) << c.suit;
    }
}

TEST_F(SuitFindersTest, LengthsInTheRecordedSuits) {
    ASSERT_TRUE(actWithHand("AK432.QJ32.32.32"));
    g.curSuit = 3;
    EXPECT_EQ(lengthInOurRecordedStrain(), 0);  // no saved call A
    setCall(g.nsSavedCallA, "1hN");
    EXPECT_EQ(lengthInOurRecordedStrain(), 4);
    EXPECT_EQ(dealtLengthInOurSavedSuit(), 4);
    EXPECT_EQ(g.curSuit, 3);

    EXPECT_EQ(lengthInOurHighestSuit(), 0);
    g.sideHighestSuitNamed[1] = 's';
    EXPECT_EQ(lengthInOurHighestSuit(), 5);
    g.sideHighestSuitNamed[1] = 'd';
    EXPECT_EQ(lengthInOurHighestSuit(), 2);

    theyBid("1hE");
    EXPECT_EQ(dealtLengthInTheirLastSuit(), 4);
    theyBid("1sE");  // spades are never counted, however many we hold
    EXPECT_EQ(dealtLengthInTheirLastSuit(), 0);
    theyBid("1tE");
    EXPECT_EQ(dealtLengthInTheirLastSuit(), 0);
    theyBid("2cE");
    EXPECT_EQ(dealtLengthInTheirLastSuit(), 2);
    EXPECT_EQ(g.curSuit, 3);
}

}  // namespace
