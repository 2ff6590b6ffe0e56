// An auction fixture in which each bid is also noted as its side's last bid, both as the
// contract the side bid and as its last bid, the way the later-call rules find the records.
#pragma once

#include <string>
#include <vector>

#include "engine/core/auction_position.h"
#include "engine/core/call_recording.h"
#include "tests/engine/core/auction_fixture.h"

class NotedBidsTest : public AuctionTest {
protected:
    // Deals North `hand` (the other seats' cards left to the deal) with `dealer` to call first.
    void dealNorth(const std::string& hand, Seat dealer) {
        newBoard(dealer, "N:" + hand + " - - -");
    }

    // The calls in turn from `first` clockwise, each bid noted as its side's last bid.
    void callsNotingBids(Seat first, const std::vector<std::string>& auction) {
        Seat seat = first;
        for (const std::string& text : auction) {
            call(seat, text);
            if (text != "P") {
                recordContractAsSideBid();
                recordOurLastBid();
            }
            seat = seat % 4 + 1;
        }
    }
};
