// A fixture for the third call after a suit start: a board dealt, the auction called from the
// dealer, our side's notes as the first two calls leave them (North's seat mark as the opener,
// our highest suit), and North's third call made by the driver.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/bidding/opener_rebid/third_call_after_suit_bid.h"
#include "engine/core/auction_position.h"
#include "engine/core/auction_records.h"
#include "engine/core/side_flags.h"
#include "tests/engine/core/auction_fixture.h"

class ThirdCallTest : public AuctionTest {
protected:
    // Deals `hands` (North first, "-" for a hand that does not matter), calls `auction` from
    // `dealer` clockwise, notes North as our side's opener with `ourSuit` our highest suit
    // ('b' none), runs `setup` with North acting, and lets North make its third call. The
    // answer is North's call; "none" when no call was recorded.
    std::string northThirdCall(const std::string& hands, Seat dealer,
                               const std::vector<std::string>& auction, char ourSuit,
                               const std::function<void()>& setup = {}) {
        newBoard(dealer, "N:" + hands);
        Seat seat = dealer;
        for (const std::string& text : auction) {
            call(seat, text);
            seat = seat % 4 + 1;
        }
        actAs(kNorth);
        recordOurSeatMark();
        if (ourSuit != kNoStrain) raiseOurHighestSuitBid(ourSuit);
        if (setup) setup();
        const std::size_t before = g.auctionHistory.size();
        bidThirdCallAfterSuitBid();
        if (g.auctionHistory.size() != before + 1) return "none";
        return g.auctionHistory.back();
    }

    // Our side's saved call D as its three characters.
    static std::string savedCallD() {
        return {ourSavedCallD(static_cast<std::int32_t>(kCallLevel)),
                ourSavedCallD(static_cast<std::int32_t>(kCallStrain)),
                ourSavedCallD(static_cast<std::int32_t>(kCallLetter))};
    }
};
