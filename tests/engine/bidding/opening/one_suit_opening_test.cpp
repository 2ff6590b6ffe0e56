#include "engine/bidding/opening/one_suit_opening.h"

#include <string>
#include <vector>

#include "engine/bidding/opening/fallback_choice.h"
#include "tests/engine/bidding/framework/bidding_fixture.h"

namespace {

// The one-suit choice decides a one-level opening in the strain named.
void expectOpensOneOf(char expected) {
    char strain = 'b';
    Flag decided = 0;
    oneSuitOpeningChoice(strain, decided);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(strain, expected);
    EXPECT_EQ(sharedGlobal().newBidLevel, '1');
}

using OneSuitOpeningTest = BiddingTest;

struct SuitCase {
    std::string why;
    std::string hand;
    bool acol;
    char expected;
};

// The tie-breaks of the one-level suit choice, nobody having bid.
TEST_F(OneSuitOpeningTest, SuitChoiceAndTieBreaks) {
    const std::vector<SuitCase> cases = {
        // Five hearts beside six clubs with a minimum and no intermediates: the major.
        {"hearts beside six clubs", "2.AK432.5.KJ7654", false, 'h'},
        // Seven clubs: the long suit replaces the heart choice.
        {"hearts beside seven clubs", "2.AK432..KJ76543", false, 'c'},
        // A minimum 5-5 in spades and clubs: clubs under ACOL, spades otherwise.
        {"5-5 black suits, ACOL", "K7654.A2.3.KQ765", true, 'c'},
        {"5-5 black suits", "K7654.A2.3.KQ765", false, 's'},
        // Five spades and four hearts: the spades.
        {"five spades, four hearts", "AQ543.KJ54.32.Q2", false, 's'},
        // Five diamonds beside four clubs: diamonds.
        {"five diamonds, four clubs", "A2.32.KQ543.KJ54", false, 'd'},
        // 3-3 in the minors with four spades: clubs with weak diamonds.
        {"four spades, 3-3 minors", "AK32.K32.Q54.K32", false, 'c'},
    };
    for (const SuitCase& c : cases) {
        SCOPED_TRACE(c.why);
        resetSharedGlobalForTests();
        g.levelAdvanced = 1;
        g.nsAcol = c.acol ? 1 : 0;
        ASSERT_TRUE(actWithHand(c.hand));
        g.combinedPoints = 10;
        expectOpensOneOf(c.expected);
    }
}

// A suit the opponents have just bid is not accepted: the current call goes back to the
// contract and nothing is decided.
TEST_F(OneSuitOpeningTest, TheirSuitIsNotAccepted) {
    ASSERT_TRUE(actWithHand("AQ543.KJ54.32.Q2"));
    setCall(g.ewLastBid, "1sE");
    g.ewLastBidStrain = 's';
    setCall(g.contractCall, "1sE");
    setCurrentCall("2hW");
    Flag decided = 0;
    acceptOpeningSuit('s', decided);
    EXPECT_EQ(decided, 0);
    EXPECT_EQ(g.callStrain, 's');
    EXPECT_EQ(g.callBidder, 'E');
    acceptOpeningSuit('h', decided);
    EXPECT_EQ(decided, 1);
}

// 3-3 in the minors: clubs when the diamonds are weak or the clubs are headed by the queen.
TEST_F(OneSuitOpeningTest, MinorChoiceWithThreeThree) {
    struct Case {
        std::string hand;
        char expected;
    };
    const std::vector<Case> cases = {
        {"AK32.K32.QJT.J32", 'd'},
        {"AK32.K32.QJ9.J32", 'c'},
        {"AK32.K32.QJT.Q32", 'c'},
        {"AK32.K3.QJ32.J32", 'd'},  // the four-card diamonds
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        ASSERT_TRUE(actWithHand(c.hand));
        char strain = 'b';
        Flag decided = 0;
        minorOpeningChoice(strain, decided);
        EXPECT_EQ(strain, c.expected);
        EXPECT_EQ(decided, 1);
    }
}

// The minor by its quality tries each holding while nothing is decided: a holding in the suit
// the opponents have just bid is refused and the next one is chosen.
TEST_F(OneSuitOpeningTest, MinorByQualityGoesOnPastTheirSuit) {
    struct Case {
        std::string why;
        std::string hand;
        std::string theirBid;
        char expected;
    };
    const std::vector<Case> cases = {
        {"5-5 in the minors over their diamonds", "5.32.KQ543.AJ432", "1dE", 'c'},
        {"five diamonds, four clubs over their diamonds", "5.432.KQ543.AJ43", "1dE", 'c'},
        {"five clubs, weak four diamonds over their clubs", "5.432.T943.AKQ54", "1cE", 'd'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        resetSharedGlobalForTests();
        g.levelAdvanced = 1;
        ASSERT_TRUE(actWithHand(c.hand));
        g.combinedPoints = 10;
        setCall(g.ewLastBid, c.theirBid);
        g.ewLastBidStrain = c.theirBid[1];
        setCall(g.contractCall, c.theirBid);
        setCurrentCall(c.theirBid);
        expectOpensOneOf(c.expected);
    }
}

}  // namespace
