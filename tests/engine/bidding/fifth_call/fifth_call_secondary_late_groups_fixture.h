// A fixture for the later groups of the fifth call's secondary rules: South holds the hand with
// North as partner; the auction so far is called from North, the current call being its last
// bid; our side's records (last bid, saved call A, last call, saved call D) are written from
// short texts such as "1hN". A group is run on the working values the rule set reads at its
// entry, and the test reads South's call, the decided and pass-wanted flags, and whether a rule
// ended the rule set.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/bidding/fifth_call/fifth_call_secondary_context.h"
#include "engine/core/global.h"
#include "tests/engine/bidding/responder_rebid/main_rules_fixture.h"

class FifthCallSecondaryLateTest : public MainRulesTest {
protected:
    using Group = void (*)(FifthCallSecondaryContext&);

    // One case: South's hand and the partnership's points (0 keeps the hand's own points),
    // the auction, our records, our top suit, their last bid ("" none), and the call made
    // ("" none) with the flags.
    struct Case {
        const char* hand;
        std::int32_t points;
        std::int32_t combined;
        std::vector<std::string> auction;
        const char* lastBid;
        const char* recorded;
        const char* lastCall;
        const char* callD;
        char topSuit;
        const char* theirBid;
        void (*arrange)(AGlobal&);  // switches and marks of the case; nullptr none
        const char* call;
        bool passWanted;
    };

    // Sets up `c` on a fresh deal (Blackwood played, not Gerber, the Intermediate level), runs
    // `group` as the entry would, and checks the call and the flags.
    void check(const Case& c, Group group) {
        BiddingTest::SetUp();
        g.nsBlackwood = 1;
        g.nsGerber = 0;
        g.levelBasic = 0;
        g.levelAdvanced = 0;
        southHolds(c.hand, c.combined);
        if (c.points != 0) g.bidderPoints = c.points;
        g.keepContractMark = 0;
        g.newBidLevel = '1';  // the level the caller's earlier rules leave: the cheapest
        g.sideHighestSuitNamed[1] = c.topSuit;
        g.sideHighestSuitNamed[2] = kNoStrain;
        setCall(g.ewSavedCallA, "");
        auctionSoFar(c.auction);
        ourRecords(c.lastBid, c.recorded, c.lastCall);
        setCall(g.nsSavedCallD, c.callD);
        theyBid(c.theirBid);
        if (std::string_view(c.theirBid).size() > 1 && c.theirBid[1] != kNotrumpLetter) {
            g.sideHighestSuitNamed[2] = c.theirBid[1];
        }
        if (c.arrange != nullptr) c.arrange(g);
        Flag decided = 0;
        Flag passWanted = 0;
        FifthCallSecondaryContext ctx(decided, passWanted);
        readSecondaryWorkingValues(ctx);
        group(ctx);
        const std::string expected = c.call;
        EXPECT_EQ(madeCall(), expected);
        EXPECT_EQ(passWanted != 0, c.passWanted);
        // A call made or the pass asked for ends the rule set; a call made sets the decided
        // flag.
        if (!expected.empty()) {
            EXPECT_TRUE(decided != 0);
            EXPECT_TRUE(ctx.ended);
        }
        if (c.passWanted) {
            EXPECT_TRUE(ctx.ended);
        }
        ended_ = ctx.ended;
        decided_ = decided;
    }

    bool ended_ = false;  // the last case ended the rule set
    Flag decided_ = 0;    // the decided flag after the last case
};
