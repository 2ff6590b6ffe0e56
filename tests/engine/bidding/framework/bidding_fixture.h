// A fixture for the shared bidding tests: deals a hand in PBN notation to a seat and makes that
// seat the acting seat with its hand under evaluation and its points loaded. The side call
// records are written from short texts such as "1hN" (level, strain, caller) with setCall.
#pragma once

#include <string_view>

#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/valuation.h"
#include "tests/support/auction_state.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/record_fixture.h"

class BiddingTest : public RecordTest {
protected:
    // A fresh deal with the auction not yet begun (every record as the per-deal reset leaves
    // it), South acting.
    void SetUp() override {
        RecordTest::SetUp();
        ASSERT_TRUE(dealFromPbn("N:- - - -"));
        actAs(kSouth);
    }

    // Deals `hand` (spades.hearts.diamonds.clubs) to `seat` and the other cards to the other
    // seats, then makes `seat` the acting seat with that hand under evaluation.
    bool actWithHand(std::string_view hand, Seat seat = kSouth, Seat dealer = kNorth) {
        if (!dealHandTo(seat, hand, dealer)) return false;
        actAs(seat);
        return true;
    }

    // Makes `seat` the acting seat and loads its hand, lengths and points.
    void actAs(Seat seat) {
        evaluateHandOf(seat);
        loadBidderHandPoints();
        g.bidderHcp = g.seatHcp[seat];
    }
};
