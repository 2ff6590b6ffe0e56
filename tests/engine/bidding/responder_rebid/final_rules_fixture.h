// A fixture for the fourth call's final rules after their first group: South, the responder,
// holds the hand; the auction so far is called from North; our side's records are written
// from short texts ("1hN"), with partner's rebid kept as our saved call D. The block is run as
// the main rules hand it on, with nothing decided.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/bidding/responder_rebid/fourth_call_final_rules.h"
#include "engine/core/global.h"
#include "tests/engine/bidding/responder_rebid/main_rules_fixture.h"

class FinalRulesGroupsTest : public MainRulesTest {
protected:
    // South holds `hand` with `points` for the bidder and `combined` for the partnership.
    void southHolds(std::string_view hand, std::int32_t points, std::int32_t combined) {
        MainRulesTest::southHolds(hand, combined);
        g.bidderPoints = points;
        g.keepContractMark = 0;  // a row's pass is not carried into the next
        g.bidDecidedFlag = 0;
    }

    // The auction from North and our records: partner's opening `opening` (our saved call A),
    // our response `response` (our last bid), partner's rebid `rebid` (our last call and saved
    // call D). `overcall`, when given, is East's call over the opening.
    void uncontested(std::string_view opening, std::string_view response,
                     std::string_view rebid, std::string_view overcall = "P") {
        auctionSoFar({std::string(opening), std::string(overcall), std::string(response), "P",
                      std::string(rebid), "P"});
        ourRecords(std::string(response) + "S", std::string(opening) + "N",
                   std::string(rebid) + "N");
        setCall(g.nsSavedCallD, std::string(rebid) + "N");
        if (overcall != "P") theyBid(std::string(overcall) + "E");
        g.southPassCount = 1;  // West passed after our response
    }

    // The block run with nothing decided, the facts the main rules read given.
    void run(char highSuit = kNoStrain, char askState = kUnset, char theirStrain = kUnset,
             char gameForcing = 0) {
        fourthCallFinalRules(0, gameForcing, theirStrain, highSuit, askState, kNoStrain);
    }
};
