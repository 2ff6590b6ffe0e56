// A fixture for the fifth call's fallback rules: South holds the hand with North as partner;
// the auction so far is called from North, the current call being its last bid; our side's
// records (last bid, saved call A, last call, saved call D) are written from short texts such
// as "1hN". A rule group is run as the fallback entry runs it, on the working values read at
// entry; the call South made is read from the auction history.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/bidding/fifth_call/fifth_call_fallback_context.h"
#include "engine/bidding/fifth_call/fifth_call_fallback_groups.h"
#include "engine/core/global.h"
#include "tests/engine/bidding/responder_rebid/main_rules_fixture.h"

class FifthCallFallbackTest : public MainRulesTest {
protected:
    // South holds `hand`; its points and the partnership's, 0 keeping what the hand gives.
    // The deal starts with no suit named and the opponents silent.
    void southHolds(std::string_view hand, std::int32_t points = 0, std::int32_t combined = 0) {
        MainRulesTest::southHolds(hand, combined);
        if (points != 0) g.bidderPoints = points;
        g.keepContractMark = 0;
        g.newBidLevel = '1';  // the level the caller leaves: the cheapest
        g.sideHighestSuitNamed[1] = kNoStrain;
        g.sideHighestSuitNamed[2] = kNoStrain;
        setCall(g.nsSavedCallD, "");
        setCall(g.ewSavedCallA, "");
        theyBid("");
    }

    // Our records: last bid, saved call A, last call, saved call D.
    void records(std::string_view lastBid, std::string_view savedA, std::string_view lastCall,
                 std::string_view savedD = "") {
        ourRecords(lastBid, savedA, lastCall);
        setCall(g.nsSavedCallD, savedD);
    }

    // Our side's highest suit named.
    void highSuit(char strain) { g.sideHighestSuitNamed[1] = strain; }

    // Runs `group` as the entry runs it and gives South's call ("" when none was made).
    std::string run(void (*group)(FifthCallFallbackContext&)) {
        decided_ = 0;
        FifthCallFallbackContext ctx(decided_);
        readFallbackWorkingValues(ctx);
        group(ctx);
        ended_ = ctx.ended;
        return madeCall();
    }

    Flag decided_ = 0;    // the caller's decided flag after the run
    bool ended_ = false;  // the group made the call
};
