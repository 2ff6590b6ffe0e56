// A fixture for the fourth call after a suit start: a board dealt, the auction called from the
// dealer (our side's first bid kept as its last bid), our side's notes written by a set-up
// step, and the seat whose turn it is making its call through the driver or one of its rule
// groups.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/bidding/responder_rebid/fourth_call_after_suit_bid.h"
#include "engine/bidding/responder_rebid/fourth_call_early_groups.h"
#include "engine/core/auction_records.h"
#include "engine/core/side_flags.h"
#include "tests/engine/core/auction_fixture.h"

class FourthCallDriverTest : public AuctionTest {
protected:
    using Group = FourthCallRoute (*)(FourthCallContext&);

    // Deals `hands` (North first, "-" for a hand that does not matter), calls `auction` from
    // `dealer` clockwise and makes the next seat the acting seat; `setup` then writes the notes
    // the earlier calls' rules would have left.
    void reach(const std::string& hands, Seat dealer, const std::vector<std::string>& auction,
               const std::function<void()>& setup = {}) {
        ctx = FourthCallContext{};
        newBoard(dealer, "N:" + hands);
        Seat seat = dealer;
        for (const std::string& text : auction) {
            call(seat, text);
            seat = seat % 4 + 1;
        }
        actAs(seat);
        if (setup) setup();
        before_ = g.auctionHistory.size();
    }

    // The acting seat's call through the driver; "none" when it recorded no call, "many" when
    // it recorded more than one.
    std::string driverCall() {
        bidFourthCallAfterSuitBid();
        return madeCall();
    }

    // One rule group run on the values the driver reads at its start.
    FourthCallRoute runGroup(Group group) {
        loadFourthCallWorkingValues(ctx);
        ctx.ourCallSuit = ourLastCallStrainIndex();
        return group(ctx);
    }

    std::string madeCall() const {
        const std::size_t after = g.auctionHistory.size();
        if (after == before_) return "none";
        if (after > before_ + 1) return "many";
        return g.auctionHistory.back();
    }

    FourthCallContext ctx;

private:
    std::size_t before_ = 0;
};
