// South's second call through the stage dispatch when the rules that run before the responses
// or the answers to partner's high-level suit bid decide it: partner's slam bids, partner's
// pre-empts, and the splinter raises with the switch on and off. Hands in PBN
// (spades.hearts.diamonds.clubs).
#include "engine/bidding/responses/second_call_suit_rules.h"
#include "engine/bidding/responses/second_call_prior_rules.h"

#include <vector>

#include "tests/engine/bidding/responses/response_fixture.h"

namespace {

// Runs once the opening rules of the second call (with the pre-rules) are in its search.
TEST_F(ResponseTest, PartnersSlamBidsAreRaisedOnlyWithTheTrumpKing) {
    struct Case {
        const char* name;
        const char* hand;
        const char* opening;
        const char* auction;
    };
    const std::vector<Case> cases = {
        // Partner's grand slam always gets a pass, even with the trump king.
        {"grand slam: pass", "K32.5432.5432.32", "7s", "7s P P"},
        // Partner's small slam: the grand with the king heading the trumps.
        {"small slam with the king", "K32.5432.5432.32", "6s", "6s P 7s"},
        {"small slam without it", "Q32.5432.5432.32", "6s", "6s P P"},
        // Five of a major asks for the trump king second: the grand with it.
        {"five of a major, king second", "AK2.5432.5432.32", "5s", "5s P 7s"},
        {"five of a major, no king", "A32.5432.5432.32", "5s", "5s P P"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(respond(c.hand, kNorth, {c.opening, "P"}, {}), c.auction);
    }
}

// Runs once the group that answers partner's high-level suit bid is in the second call's search.
TEST_F(ResponseTest, AnswersToPartnersPreempt) {
    struct Case {
        const char* name;
        const char* hand;
        const char* opening;
        const char* auction;
    };
    const std::vector<Case> cases = {
        // A six-card spade suit headed by the ace, king, queen and jack and thirteen points
        // opposite partner's 3D: four spades before any raise.
        {"solid major: game", "AKQJ32.K2.32.432", "3d", "3d P 4s"},
        // Twenty-five points, three aces, balanced, partner's hearts headed by the lone queen:
        // the grand slam force, never Blackwood.
        {"grand slam force", "AKQ2.Q32.AK2.AK2", "3h", "3h P 5t"},
        // Four trumps opposite a non-vulnerable 3S (ten trumps between the hands): game.
        {"ten trumps: game", "K432.A32.Q32.432", "3s", "3s P 4s"},
        // A singleton in partner's minor and nothing else: pass.
        {"no fit, no values: pass", "5432.5432.5432.2", "3c", "3c P P"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(respond(c.hand, kNorth, {c.opening, "P"}, {}), c.auction);
        EXPECT_EQ(g.auctionHistory.size(), 3U);
    }
    // The 5NT asker is noted.
    respond("AKQ2.Q32.AK2.AK2", kNorth, {"3h", "P"}, {});
    EXPECT_EQ(g.grandSlamForceLetter(), 'S');
}

TEST_F(ResponseTest, AFiveLevelRaiseTheAuctionHasPassedIsAPass) {
    // Six clubs headed by the king, queen and jack and thirteen points opposite partner's 3C,
    // not vulnerable: over their four-level bid the jump to five clubs. Over their five or six
    // hearts five clubs can no longer be bid, and a bid of six or seven clubs is a slam nobody
    // chose: pass.
    struct Case {
        const char* name;
        const char* overcall;
        const char* auction;
    };
    const std::vector<Case> cases = {
        {"over 4H: five clubs", "4h", "3c 4h 5c"},
        {"over 5H: pass, not six clubs", "5h", "3c 5h P"},
        {"over 6H: pass, not seven clubs", "6h", "3c 6h P"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(respond("K2.32.A32.KQJ432", kNorth, {"3c", c.overcall}, {}), c.auction);
    }
}

TEST_F(ResponseTest, AGameLevelChosenBelowTheirBidIsMadeOneLevelAboveIt) {
    // Partner's 3C jump overcall of their 1D, raised by East to 4D; twenty points with three
    // clubs choose game at the four level. Five clubs is the raise it comes to, one level above
    // their bid: it is made, not passed. (Over their five-level bid a bid a level higher is a
    // slam nobody chose, and stays a pass: see the rows above.)
    EXPECT_EQ(respond("AK8.KQ62.Q85.KQ6", kWest, {"1d", "3c", "4d"}, {}), "1d 3c 4d 5c");
}

TEST_F(ResponseTest, TheCueBidWithBothMajorsGoesInAtTheLevelHeld) {
    // Five spades and five hearts, each headed by the ace and king with the jack, opposite
    // partner's 3C jump overcall of their 1D, over which East bids 3D: the cue bid in their
    // diamonds names no level of its own. With their level held it is four diamonds, one above
    // theirs; with five held, five.
    struct Case {
        const char* name;
        char held;
        const char* auction;
    };
    const std::vector<Case> cases = {
        {"their level held: four diamonds", '3', "1d 3c 3d 4d"},
        {"five held: five diamonds", '5', "1d 3c 3d 5d"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prepareTurn("AKJ32.AKJ32.A2.2", kWest, {"1d", "3c", "3d"}, {});
        g.newBidLevel = c.held;
        chooseCallNorthSouth();
        EXPECT_EQ(history(), c.auction);
    }
}

TEST_F(ResponseTest, EveryAnswerToAHighLevelBidIsOneLegalCall) {
    // Whatever the hand, South's answer to partner's three- to five-level bid is one legal
    // call with no logic error, whether the opponents pass or compete.
    const std::vector<const char*> hands = {
        "AKQJ.AKQ.AK2.A32", "5432.5432.432.32", "AKQJT98.2.32.432", ".AKJ32.KQJ32.432",
        "K2.Q2.J5432.Q432", "AQ32.KJ32.2.KQ32", "A.K.AQJ5432.5432"};
    for (const char* hand : hands) {
        for (const char* opening : {"3c", "3h", "4s", "4d", "5c"}) {
            for (const char* overcall : {"P", "X", "5h"}) {
                SCOPED_TRACE(std::string(hand) + " over " + opening + " " + overcall);
                const std::string auction = respond(hand, kNorth, {opening, overcall}, {});
                EXPECT_EQ(g.auctionHistory.size(), 3U) << auction;
                EXPECT_EQ(g.logicErrorFlag, 0);
                EXPECT_TRUE(callIsLegal({g.auctionHistory.begin(), g.auctionHistory.end() - 1},
                                        g.auctionHistory.back()));
            }
        }
    }
}

TEST_F(ResponseTest, SplinterRaiseOverTheirTwoLevelOvercall) {
    // Partner's 1H overcalled 2C; four hearts, a low singleton diamond and ten points, limit
    // raises played: the splinter jumps to four diamonds and is alerted; without splinters it
    // is never 4D.
    Switches splinters;
    splinters.splinters = true;
    splinters.limitRaises = true;
    Switches limitOnly;
    limitOnly.limitRaises = true;
    const char* hand = "AQ32.KJ32.2.5432";
    EXPECT_EQ(respond(hand, kNorth, {"1h", "2c"}, splinters), "1h 2c 4d");
    EXPECT_EQ(g.callAlertFlags[kAlertSplinterBid], 1);
    EXPECT_NE(respond(hand, kNorth, {"1h", "2c"}, limitOnly), "1h 2c 4d");
    EXPECT_EQ(g.callAlertFlags[kAlertSplinterBid], 0);
    // Without limit raises thirteen support points and four trumps make the forcing jump raise
    // first, splinters or not.
    splinters.limitRaises = false;
    EXPECT_EQ(respond(hand, kNorth, {"1h", "2c"}, splinters), "1h 2c 3h");
    EXPECT_EQ(g.callAlertFlags[kAlertSplinterBid], 0);
}

}  // namespace
