// A fixture for the fourth call's rule groups after the rebid block: South holds the hand (PBN,
// spades.hearts.diamonds.clubs) with North as partner; our side's call records are written from
// short texts such as "2hN" (level, strain, caller), the opponents silent unless a test says
// otherwise. The working values are read as the driver reads them at its start, with the
// combined and hand points a row gives, and the outcome of a group is read as text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/bidding/responder_rebid/fourth_call_after_suit_bid.h"
#include "engine/bidding/responder_rebid/fourth_call_context.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "tests/engine/bidding/framework/bidding_fixture.h"
#include "tests/support/auction_state.h"

class LaterGroupsTest : public BiddingTest {
protected:
    void SetUp() override {
        BiddingTest::SetUp();
        g.sideHighestSuitNamed[kNorthSouth] = kNoStrain;
        g.sideHighestSuitNamed[kEastWest] = kNoStrain;
        g.sideSeatLetterMark[kNorthSouth] = kUnset;
        g.sideSeatLetterMark[kEastWest] = kUnset;
        g.redoublerLetter = kUnset;
        setCall(g.ewLastBid, "");
        setCall(g.ewSavedCallA, "");
        g.ewLastBidStrain = kUnset;
    }

    // South's hand, evaluated as the acting seat's.
    void southHolds(std::string_view hand) { ASSERT_TRUE(actWithHand(hand)); }

    // Our side's last bid, saved call A, saved call D and last call (also the current call).
    void auction(std::string_view ourBid, std::string_view savedA, std::string_view savedD,
                 std::string_view ourCall) {
        setCall(g.nsLastBid, ourBid);
        setCall(g.nsSavedCallA, savedA);
        setCall(g.nsSavedCallD, savedD);
        setCall(g.nsLastCall, ourCall);
        setCurrentCall(ourCall);
    }

    // The opponents' last bid, their saved call A and the current call when it is theirs.
    void theyBid(std::string_view bid, std::string_view savedA = "") {
        setCall(g.ewLastBid, bid);
        setCall(g.ewSavedCallA, savedA);
        g.ewLastBidStrain = bid.size() > 1 ? bid[1] : kUnset;
    }

    void ourTopSuit(char strain) { g.sideHighestSuitNamed[kNorthSouth] = strain; }

    // South passed before our side bid.
    void southPassedHand() { markPassedHand(); }

    // The working values as the driver reads them, with the row's hand and combined points;
    // the level of a bid "as held" starts at the cheapest.
    FourthCallContext loaded(std::int32_t points, std::int32_t combined) {
        FourthCallContext ctx;
        loadFourthCallWorkingValues(ctx);
        ctx.ourCallSuit = ourLastCallStrainIndex();
        g.bidderPoints = points;
        g.combinedPoints = combined;
        g.newBidLevel = '1';
        return ctx;
    }

    // The outcome: "-" nothing chosen, "pass" a pass wanted, else the level and strain chosen
    // ("4h", "3t").
    std::string outcome(const FourthCallContext& ctx) const {
        if (!ctx.callChosen) return "-";
        if (g.keepContractMark) return "pass";
        return {g.newBidLevel, ctx.strain};
    }
};
