#include "engine/bidding/opener_rebid/third_call_after_suit_bid.h"

#include <string>
#include <vector>

#include "tests/engine/bidding/opener_rebid/third_call_fixture.h"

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

}  // namespace
