// A fixture for the later rule blocks of the third call after a suit start: the board and the
// auction set up as for the driver, the driver's working values loaded for North, and one block
// run on them. The answer says what the block did: the call it recorded, the call it decided,
// or where it sends the cascade.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/bidding/opener_rebid/third_call_after_suit_bid.h"
#include "engine/bidding/opener_rebid/third_call_context.h"
#include "engine/bidding/opener_rebid/third_call_late_blocks.h"
#include "tests/engine/bidding/opener_rebid/third_call_fixture.h"

class LateBlockTest : public ThirdCallTest {
protected:
    using Block = ThirdCallRoute (*)(ThirdCallContext&);

    // Deals `hands` (North first), calls `auction` from `dealer`, notes North as our side's
    // opener with `ourSuit` our highest suit, runs `setup` with North acting, loads the working
    // values and runs `block`. The answer: North's recorded call ("Db" a double, "RD" a
    // redouble, "P" a pass); else "=" with the level char and strain of a decision (e.g.
    // "=1h"); else the route ("next", "closing", ...).
    std::string northBlock(Block block, const std::string& hands, Seat dealer,
                           const std::vector<std::string>& auction, char ourSuit,
                           const std::function<void()>& setup = {}) {
        newBoard(dealer, "N:" + hands);
        Seat seat = dealer;
        for (const std::string& text : auction) {
            call(seat, text);
            // Each call stands as written: a bid refused for a weak hand would change the
            // auction the rows describe.
            const std::string made = text == "x" || text == "X" ? "Db" : text == "XX" ? "RD" : text;
            EXPECT_EQ(g.auctionHistory.back(), made) << history();
            seat = seat % 4 + 1;
        }
        actAs(kNorth);
        recordOurSeatMark();
        if (ourSuit != kNoStrain) raiseOurHighestSuitBid(ourSuit);
        if (setup) setup();
        const std::size_t before = g.auctionHistory.size();
        ctx = ThirdCallContext{};
        loadThirdCallWorkingValues(ctx);
        const ThirdCallRoute route = block(ctx);
        if (g.auctionHistory.size() != before) return g.auctionHistory.back();
        if (ctx.decided) return std::string("=") + g.newBidLevel + ctx.strain;
        return routeName(route);
    }

    static std::string routeName(ThirdCallRoute route) {
        switch (route) {
            case ThirdCallRoute::NextBlock:
                return "next";
            case ThirdCallRoute::AfterPartnersDouble:
                return "after-double";
            case ThirdCallRoute::CompetitiveContinuations:
                return "continuations";
            case ThirdCallRoute::WeakTwoAndNotrump:
                return "weak-two";
            case ThirdCallRoute::TwoSuitedHands:
                return "two-suited";
            case ThirdCallRoute::MinorRaisesAndHandovers:
                return "minor-raises";
            case ThirdCallRoute::OtherSeatsPassed:
                return "others-passed";
            case ThirdCallRoute::ClosingHandover:
                return "closing";
            case ThirdCallRoute::CommonEnding:
                return "ending";
            case ThirdCallRoute::Ended:
                return "ended";
        }
        return "?";
    }

    ThirdCallContext ctx;
};
