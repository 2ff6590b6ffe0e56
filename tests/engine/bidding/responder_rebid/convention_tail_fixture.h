// A fixture for the convention tail of the fourth call and the rule blocks it shares with the
// convention rules (support, slam and suit choice): South holds the hand (PBN, spades.hearts.
// diamonds.clubs) with North as partner; the side's call records are written from short texts
// such as "2hN" (level, strain, caller). The outcome is read back as the call made ("4h",
// "Db"), the pass wanted ("pass"), the call chosen but not made ("h@1": strain and the level
// left in newBidLevel), or "none".
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/global.h"
#include "tests/engine/bidding/framework/bidding_fixture.h"
#include "tests/support/auction_state.h"

class ConventionTailTest : public BiddingTest {
protected:
    // South's hand, the partnership's points together, every switch and flag as the deal
    // starts; newBidLevel '1' (the cheapest level) and the out-flags clear.
    void southHolds(std::string_view hand, std::int32_t combined) {
        ASSERT_TRUE(actWithHand(hand));
        g.auctionHistory.clear();
        g.nsCallStage = 3;
        g.combinedPoints = combined;
        g.newBidLevel = '1';
        callChosen_ = 0;
        passWanted_ = 0;
        decided_ = 0;
        strain_ = kNoStrain;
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

    // The current bid, the last call of the auction.
    void currentBid(std::string_view call) {
        setCurrentCall(call);
        g.auctionHistory = {std::string(call.substr(0, 2))};
        before_ = g.auctionHistory.size();
    }

    // The outcome of a run: the call made, the pass wanted, the call chosen, or "none".
    std::string outcome() const {
        if (g.auctionHistory.size() > before_) return g.auctionHistory.back();
        if (passWanted_) return "pass";
        if (callChosen_) return std::string{strain_, '@', g.newBidLevel};
        return "none";
    }

    // The calls South made in the run.
    std::size_t callsMade() const { return g.auctionHistory.size() - before_; }

    Flag callChosen_ = 0;
    Flag passWanted_ = 0;
    Flag decided_ = 0;
    char strain_ = kNoStrain;

private:
    std::size_t before_ = 0;
};
