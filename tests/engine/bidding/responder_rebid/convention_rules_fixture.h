// A fixture for the fourth call's convention rules: South holds the hand (PBN, spades.hearts.
// diamonds.clubs) with North as partner and three calls made by our side; the side's call
// records are written from short texts such as "2hN" (level, strain, caller). The block or
// one of its groups is run on the values it reads at entry, and the outcome is read back as
// the call made ("4h", "Db"), the pass wanted ("pass"), the tail's starting rule (">88"), or
// "next" / "none" when the group or the block made no decision.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/bidding/responder_rebid/convention_groups.h"
#include "engine/bidding/responder_rebid/fourth_call_convention_rules.h"
#include "engine/core/global.h"
#include "tests/engine/bidding/framework/bidding_fixture.h"
#include "tests/support/auction_state.h"

class ConventionRulesTest : public BiddingTest {
protected:
    // South's hand; the partnership has made three calls, and its points together are
    // `combined`. Bids are made at the cheapest level unless a rule names one; the out-flags
    // start clear.
    void southHolds(std::string_view hand, std::int32_t combined) {
        ASSERT_TRUE(actWithHand(hand));
        g.auctionHistory.clear();
        g.nsCallStage = 3;
        g.combinedPoints = combined;
        g.newBidLevel = '1';
        callChosen_ = 0;
        passWanted_ = 0;
        decided_ = 0;
        before_ = 0;
    }

    // Our side's saved call A, last bid and last call ("0bN" for partner's pass), and our
    // highest suit named ('b' none).
    void ourCalls(std::string_view savedA, std::string_view lastBid, std::string_view lastCall,
                  char highSuit) {
        setCall(g.nsSavedCallA, savedA);
        setCall(g.nsLastBid, lastBid);
        setCall(g.nsLastCall, lastCall);
        g.sideHighestSuitNamed[1] = highSuit;
    }

    // The opponents' last bid and their saved call A ("" for none).
    void theirCalls(std::string_view lastBid, std::string_view savedA = "") {
        setCall(g.ewLastBid, lastBid);
        g.ewLastBidStrain = callChar(lastBid, 1);
        setCall(g.ewSavedCallA, savedA);
    }

    // The current bid, the last bid of the auction.
    void currentBid(std::string_view call) {
        setCurrentCall(call);
        g.auctionHistory = {std::string(call.substr(0, 2))};
        before_ = g.auctionHistory.size();
    }

    // Runs one group of the main list on the values loaded at entry.
    std::string runGroup(ConventionRoute (*group)(ConventionContext&)) {
        ConventionContext c(callChosen_, passWanted_, decided_);
        loadConventionWorkingValues(c);
        const std::size_t before = g.auctionHistory.size();
        const ConventionRoute route = group(c);
        if (g.auctionHistory.size() > before) return g.auctionHistory.back();
        std::string text = passWanted_ ? "pass" : "";
        if (route.kind == ConventionRoute::Kind::Tail) {
            text += ">" + std::to_string(route.fromRule);
        }
        if (route.kind == ConventionRoute::Kind::NextGroup) text += "next";
        return text.empty() ? "none" : text;
    }

    // Runs the whole block as the driver does.
    std::string runBlock() {
        const std::size_t before = g.auctionHistory.size();
        fourthCallConventionRules(callChosen_, passWanted_, decided_);
        if (g.auctionHistory.size() > before) return g.auctionHistory.back();
        return passWanted_ ? "pass" : "none";
    }

    Flag callChosen_ = 0;
    Flag passWanted_ = 0;
    Flag decided_ = 0;
    std::size_t before_ = 0;  // the auction's calls before the run
};
