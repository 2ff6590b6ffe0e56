// A fixture for the fifth call's early rules: South holds the hand (PBN, spades.hearts.
// diamonds.clubs) with North as partner and four calls made by our side; the side's call
// records are written from short texts such as "2hN" (level, strain, caller). The rule set, or
// one of its groups, runs on the values it reads at entry, and the outcome is read back as the
// call made ("4h", "3t"), "pass" for a pass wanted, or "none" when nothing is decided.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/bidding/fifth_call/fifth_call_early_context.h"
#include "engine/bidding/fifth_call/fifth_call_early_rules.h"
#include "engine/core/global.h"
#include "tests/engine/bidding/framework/bidding_fixture.h"
#include "tests/support/auction_state.h"

class FifthCallEarlyTest : public BiddingTest {
protected:
    // South's hand, with the partnership's points together `combined`. Bids are made at the
    // cheapest level unless a rule names one.
    void southHolds(std::string_view hand, std::int32_t combined = 0) {
        ASSERT_TRUE(actWithHand(hand));
        g.auctionHistory.clear();
        g.nsCallStage = 4;
        g.combinedPoints = combined;
        g.newBidLevel = '1';
        g.nsSlamAskState = kUnset;
        g.ewSlamAskState = kUnset;
    }

    // Our side's saved call A, last bid, last call and saved call D, and our highest suit
    // named ('b' none).
    void ourCalls(std::string_view savedA, std::string_view lastBid, std::string_view lastCall,
                  std::string_view savedD, char highSuit) {
        setCall(g.nsSavedCallA, savedA);
        setCall(g.nsLastBid, lastBid);
        setCall(g.nsLastCall, lastCall);
        setCall(g.nsSavedCallD, savedD);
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
    }

    // The outcome of a run: the call added to the auction, a pass wanted, or none.
    std::string outcome(std::size_t before) const {
        if (g.auctionHistory.size() > before) return g.auctionHistory.back();
        return passWanted_ ? "pass" : "none";
    }

    // Runs the whole rule set as the fifth call does.
    std::string runEarlyRules() {
        const std::size_t before = g.auctionHistory.size();
        fifthCallEarlyRules(decided_, passWanted_, returnAtOnce_, strain_);
        return outcome(before);
    }

    // Runs one group on the values read at entry; `ended_` tells whether it ended the routine.
    // `passWantedOnEntry` stands for a pass an earlier group has already asked for.
    std::string runGroup(void (*group)(FifthCallEarlyContext&), Flag passWantedOnEntry = 0) {
        decided_ = returnAtOnce_ = 0;
        passWanted_ = passWantedOnEntry;
        strain_ = kNoStrain;
        FifthCallEarlyContext c(decided_, passWanted_, returnAtOnce_, strain_);
        readFifthCallEarlyValues(c);
        const std::size_t before = g.auctionHistory.size();
        group(c);
        ended_ = c.ended;
        return outcome(before);
    }

    Flag decided_ = 0;
    Flag passWanted_ = 0;
    Flag returnAtOnce_ = 0;
    char strain_ = kNoStrain;
    bool ended_ = false;
};
