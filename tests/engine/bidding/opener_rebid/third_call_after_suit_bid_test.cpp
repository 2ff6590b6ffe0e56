#include "engine/bidding/opener_rebid/third_call_after_suit_bid.h"

#include <string>
#include <vector>

#include "tests/engine/bidding/opener_rebid/third_call_fixture.h"
#include "tests/support/record_fixture.h"
#include "tests/support/selfplay_options.h"

namespace {

using ThirdCallDriverTest = ThirdCallTest;

// Our spade opening passed back to us after their overcall: the Advanced-level competitive
// rebid of our major, the passed-partner rules (a long suit with its tricks, else a pass), and
// a hand of three losers that skips them for the main cascade and the competitive rules.
TEST_F(ThirdCallDriverTest, AfterPartnersPass) {
    struct Case {
        std::string why;
        std::string hands;
        std::vector<std::string> auction;
        Flag advanced;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"16 points compete once more in the major at the Advanced level",
         "AKJ432.AK2.K2.32 - - -", {"1s", "2h", "P", "P"}, 1, "2s"},
        {"at the Basic level five losers and six spades pass", "AKJ432.AK2.K2.32 - - -",
         {"1s", "2h", "P", "P"}, 0, "P"},
        {"eight spades with their tricks bid on", "AKQJT987.32.K2.2 - - -",
         {"1s", "2h", "P", "P"}, 0, "2s"},
        // The competitive rules' long-suit branch jumps to game in the seven-card major over
        // their two clubs (step 9).
        {"three losers: the main cascade and the competitive rules, not a pass",
         "AKQJ432.AK2.K2.2 - - -", {"1s", "2c", "P", "P"}, 0, "4s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(northThirdCall(c.hands, kNorth, c.auction, 's',
                                 [&] { g.levelAdvanced = c.advanced; }),
                  c.expected)
            << history();
        EXPECT_EQ(g.logicErrorFlag, 0);
    }
}

// The common ending keeps a bid of ours as our saved call D and leaves no pass mark behind.
TEST_F(ThirdCallDriverTest, CommonEndingKeepsTheCall) {
    EXPECT_EQ(northThirdCall("AKJ432.AK2.K2.32 - - -", kNorth, {"1s", "2h", "P", "P"}, 's',
                             [this] { g.levelAdvanced = 1; }),
              "2s")
        << history();
    EXPECT_EQ(savedCallD(), "2sN");
    EXPECT_EQ(g.keepContractMark, 0);
}

// Whole deals bid by the engine at every seat, as the self-play driver replays them.
using ThirdCallAfterSuitBidWholeDealTest = RecordTest;

// The strong 2C opener's third call after their Michaels cue bid of his 2C and partner's
// natural raise of the clubs below game: the first rules over their Michaels ask for a pass,
// but the auction the strong opening forces to game is not left there; the game the force names
// is bid instead (five of partner's clubs with three of them; the clubs are ours, the cue bid
// showed the majors).
TEST_F(ThirdCallAfterSuitBidWholeDealTest,
       PartnersBidBelowGameInTheStrongTwoClubsForceIsNotPassed) {
    expectReplayedAuctions({
        {"strong twos: 2C, South's 3C for the majors, West's 4C: East bids 5C, not a pass",
         {"--deal", "N:K82.T7.JT984.853 AJ53.AKJ.AK2.AJ6 QT764.Q98642.7.2 9.53.Q653.KQT974",
          "--dealer", "W", "--vul", "none", "--conventions",
          "acol,16-18,astro,strong-twos,gerber:acol,16-18,becker,strong-twos,lebensohl,herbert",
          "--engine-south", "--plain"},
         "P P 2c 3c 4c P 5c P 6c P P P"},
    });
}

}  // namespace
