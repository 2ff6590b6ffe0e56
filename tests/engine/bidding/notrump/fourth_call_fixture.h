// A fixture for the fourth call after a notrump start: South holds the hand (PBN, spades.
// hearts.diamonds.clubs) with North as partner, the side's notrump start marked and three
// calls made; the auction records are written from short texts such as "2hN" (level, strain,
// caller). A group is run on the facts the frame loads at entry, and the call made is read
// from the auction history.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/bidding/notrump/fourth_call_context.h"
#include "engine/core/global.h"
#include "tests/engine/bidding/framework/bidding_fixture.h"
#include "tests/support/auction_state.h"

class FourthCallTest : public BiddingTest {
protected:
    // South's hand; the side began with partner's notrump and has made three calls.
    void southHolds(std::string_view hand) {
        ASSERT_TRUE(actWithHand(hand));
        g.auctionHistory.clear();
        callsBefore_ = 0;
        g.nsNotrumpAuction = 1;
        g.nsCallStage = 3;
    }

    // Partner's notrump opening as our side's last bid, partner's answer as our last call and
    // the current bid, and our saved call A. The history ends in partner's bid and East's pass.
    void partnerAnswered(std::string_view ourLastBid, std::string_view savedA,
                         std::string_view answer) {
        setCall(g.nsLastBid, ourLastBid);
        setCall(g.nsSavedCallA, savedA);
        setCall(g.nsLastCall, answer);
        setCurrentCall(answer);
        g.auctionHistory = {std::string(answer.substr(0, 2)), "P"};
        callsBefore_ = g.auctionHistory.size();
    }

    // East's bid over partner's answer is the current bid, the last call of the history.
    void eastBidOver(std::string_view bid) {
        theyBid(bid);
        setCurrentCall(bid);
        g.auctionHistory.push_back(std::string(bid.substr(0, 2)));
        callsBefore_ = g.auctionHistory.size();
    }

    // Their last bid and its strain.
    void theyBid(std::string_view bid) {
        setCall(g.ewLastBid, bid);
        g.ewLastBidStrain = bid.size() > 1 ? bid[1] : kUnset;
    }

    // The facts of the entry set-up, as the frame loads them.
    NotrumpFourthCallContext loaded() {
        NotrumpFourthCallContext c;
        loadFourthCallFacts(c);
        return c;
    }

    // The call South made, as the auction history holds it: "2h", "P", "Db", "RD"; "" when
    // South made none.
    std::string madeCall() const {
        return g.auctionHistory.size() > callsBefore_ ? g.auctionHistory.back() : std::string();
    }

private:
    std::size_t callsBefore_ = 0;  // the calls of the history before South's
};
