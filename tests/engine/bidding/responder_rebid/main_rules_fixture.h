// A fixture for the fourth call's main, early, final and strong-hand rules: South holds the hand
// (PBN, spades.hearts.diamonds.clubs) with North as partner; the auction so far is called from
// North as dealer, the current call being its last bid; our side's records (last bid, saved
// call A, last call) are written from short texts such as "1hN". The call South makes is read
// from the auction history.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/auction_records.h"
#include "engine/core/global.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/framework/bidding_fixture.h"
#include "tests/support/auction_state.h"

class MainRulesTest : public BiddingTest {
protected:
    // South's hand with `combined` points valued for the agreed strain.
    void southHolds(std::string_view hand, std::int32_t combined) {
        ASSERT_TRUE(actWithHand(hand));
        g.combinedPoints = combined;
        g.auctionHistory.clear();
        callsBefore_ = 0;
    }

    // The calls so far from North, the dealer: "1h", "P", "Db", "RD". The last bid is the
    // current call, its caller the seat that made it.
    void auctionSoFar(const std::vector<std::string>& calls) {
        static constexpr char kLetters[] = {'N', 'E', 'S', 'W'};
        g.auctionHistory = calls;
        for (std::size_t i = calls.size(); i-- > 0;) {
            if (calls[i].size() == 2 && calls[i][0] >= '1' && calls[i][0] <= '7') {
                setCurrentCall(std::string(calls[i]) + kLetters[i % 4]);
                break;
            }
        }
        callsBefore_ = calls.size();
    }

    // Our side's last bid, saved call A and last call, e.g. "1hN", "1sS", "2tN".
    void ourRecords(std::string_view lastBid, std::string_view savedA, std::string_view lastCall) {
        setCall(g.nsLastBid, lastBid);
        setCall(g.nsSavedCallA, savedA);
        setCall(g.nsLastCall, lastCall);
    }

    // Their last bid and its strain.
    void theyBid(std::string_view bid) {
        setCall(g.ewLastBid, bid);
        g.ewLastBidStrain = bid.size() > 1 ? bid[1] : kUnset;
    }

    // Partner (North) has made a jump shift in this auction.
    void partnerJumpShifted() {
        actAsTestSeat(kNorth);
        setJumpShift(kDiamondLetter);
        actAs(kSouth);
    }

    // The call South made, as the auction history holds it: "2h", "P", "Db"; "" when South
    // made none.
    std::string madeCall() const {
        return g.auctionHistory.size() > callsBefore_ ? g.auctionHistory.back() : std::string();
    }

private:
    std::size_t callsBefore_ = 0;  // the calls of the history before South's
};
