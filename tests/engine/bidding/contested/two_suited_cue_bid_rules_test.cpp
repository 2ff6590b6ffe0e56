#include "engine/bidding/contested/two_suited_cue_bid_rules.h"

#include <string>
#include <vector>

#include "tests/engine/core/auction_fixture.h"

namespace {

using TwoSuitedCueBidRulesTest = AuctionTest;

// East opens 1D, South cue-bids 2D and West passes. After a double, hearts as long as the
// clubs pass; with the opponents silent since, a heart void and five clubs bid five clubs.
TEST_F(TwoSuitedCueBidRulesTest, AnswerToTheCueBidOverTheirDiamonds) {
    struct Case {
        std::string why;
        std::string north;
        bool doubled;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"four hearts and four clubs after a double", "A32.KJ32.32.Q432", true, "P"},
        {"a heart void and five clubs", "AKQ32..KQ2.K5432", false, "5c"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        newBoard(kEast, "N:" + c.north + " - - -");
        calls(kEast, {"1d", "2d", "P"});
        actAs(kNorth);
        g.doublerLetter = c.doubled ? 'W' : '0';
        char strain = kNoStrain;
        twoSuitedCueBidRules(strain);
        EXPECT_EQ(g.auctionHistory.back(), c.expected) << history();
        EXPECT_EQ(g.logicErrorFlag, 0);
    }
}

// Over their clubs, hearts or diamonds by length, then by honours. Only the honours
// comparison moves the current suit, and it leaves it on diamonds, the other minor, even when
// hearts are chosen: as long as the hearts then, so the current suit's length is the bid
// suit's.
TEST_F(TwoSuitedCueBidRulesTest, HeartsOrOtherMinor) {
    struct Case {
        std::string north;
        char expected;
        Suit cursorAfter;
    };
    const std::vector<Case> cases = {
        {"A32.KJ32.Q32.432", 'h', kSpades},    // four hearts, three diamonds
        {"A32.K32.QJ32.432", 'd', kSpades},    // three hearts, four diamonds
        {"A432.Q32.KJ2.432", 'd', kDiamonds},  // equal: the diamonds hold more
        {"K432.A32.KQ2.432", 'h', kDiamonds},  // equal: the ace of hearts
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.north);
        newBoard(kEast, "N:" + c.north + " - - -");
        calls(kEast, {"1c", "P", "P"});
        actAs(kNorth);
        g.curSuit = kSpades;
        EXPECT_EQ(heartsOrOtherMinor(), c.expected);
        EXPECT_EQ(g.curSuit, c.cursorAfter);
    }
}

}  // namespace
