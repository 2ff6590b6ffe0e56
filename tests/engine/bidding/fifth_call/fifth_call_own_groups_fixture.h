// A fixture for bidFifthCall's own rule groups: South holds the hand, our side's records and
// the current bid are written as the earlier calls left them, the hand preamble and the
// working values are read as the entry reads them, and one group runs on them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/bidding/fifth_call/bid_fifth_call.h"
#include "engine/bidding/fifth_call/fifth_call_context.h"
#include "engine/bidding/fifth_call/stage_routine_frame.h"
#include "tests/engine/bidding/framework/bidding_fixture.h"

// Our side's records before South's fifth call.
struct FifthCallSituation {
    std::string_view hand;
    std::string_view lastBid;   // our last bid
    std::string_view lastCall;  // our last call (partner's)
    std::string_view savedA;
    std::string_view savedD;
    std::string_view current;   // the current bid; an East or West caller is their last bid
    char topSuit;               // our highest suit named, 'b' none
    std::int32_t combined;      // combinedPoints
    bool twoOverOne;
};

class FifthCallOwnGroupsTest : public BiddingTest {
protected:
    using Group = void (*)(FifthCallContext&);

    // Runs `group` on the situation, after `setup` has written the switches and marks the rows
    // differ in; gives the call South made ("none" or "many" when it made no call or more
    // than one).
    std::string run(Group group, const FifthCallSituation& s,
                    const std::function<void()>& setup = {}) {
        EXPECT_TRUE(actWithHand(s.hand));
        setCall(g.nsLastBid, s.lastBid);
        setCall(g.nsLastCall, s.lastCall);
        setCall(g.nsSavedCallA, s.savedA);
        setCall(g.nsSavedCallD, s.savedD);
        setCurrentCall(s.current);
        const bool theirs = s.current.size() == 3 && (s.current[2] == 'E' || s.current[2] == 'W');
        setCall(g.ewLastBid, theirs ? s.current : "");
        g.sideHighestSuitNamed[1] = s.topSuit;
        g.auctionHistory = {"1c", "P", "1s", "P", "2c", "P", "2s", "P",
                            std::string{s.current[0], s.current[1]}};
        if (setup) setup();
        stageRoutinePreamble(PreambleMarks::ClearKeepContract);
        g.combinedPoints = s.combined;
        ctx = FifthCallContext{};
        ctx.callsAtStart = g.auctionHistory.size();
        loadFifthCallWorkingValues(ctx);
        ctx.twoOverOne = s.twoOverOne ? 1 : 0;
        group(ctx);
        const std::size_t after = g.auctionHistory.size();
        if (after == ctx.callsAtStart) return "none";
        if (after > ctx.callsAtStart + 1) return "many";
        return g.auctionHistory.back();
    }

    FifthCallContext ctx;
};
