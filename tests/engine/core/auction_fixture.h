// A fixture for auctions: a dealt board, and calls made for any seat the way the computer's
// bidding rules make them (a bid through makeCall, a pass through recordPass and
// countPassForLho, a penalty double through recordDouble, recordDoubleOrRedouble and
// finishCallBookkeeping).
//
// Calls are written as in the auction history: "1c".."7t", "P", "X" for a double and "XX"
// for a redouble; "x" is a double that its rule records with recordDoubleOrRedouble and
// incOurStage alone, so that the doubler is not noted as the last bidder.
#pragma once

#include <string>
#include <string_view>

#include "engine/bidding/framework/doubles.h"
#include "engine/core/auction_passes.h"
#include "engine/core/call_recording.h"
#include "engine/core/global.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/valuation.h"
#include "tests/support/auction_state.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/record_fixture.h"

class AuctionTest : public RecordTest {
protected:
    // A board of four ten-count hands with some shape (ten points or more each), so that no
    // seat's bid is refused as a weak one.
    static constexpr std::string_view kBoard =
        "N:A432.K542.Q5.J73 K98.A3.J642.Q542 Q765.J76.A7.K986 JT.QT98.KT983.AT";

    void SetUp() override {
        RecordTest::SetUp();
        newBoard(kNorth);
    }

    // Deals the board afresh with the auction not yet begun, as the interface starts a new
    // hand: the history emptied, no auction over, and the dealer taken as the last seat to
    // have called.
    void newBoard(Seat dealer, std::string_view board = kBoard) {
        ASSERT_TRUE(dealFromPbn(board, dealer));
        g.auctionHistory.clear();
        g.auctionOverByDealer = {};
        g.lastBidderSeat = dealer;
    }

    // Makes the seat the acting seat with its hand under evaluation and its points loaded.
    static void actAs(Seat seat) {
        evaluateHandOf(seat);
        loadBidderHandPoints();
    }

    // One call for a seat, as a bidding rule records it.
    void call(Seat seat, std::string_view text) {
        actAs(seat);
        if (text == "P") {
            recordPass();
            countPassForLho();
        } else if (text == "x") {
            recordDoubleOrRedouble();
            incOurStage();
        } else if (text == "X" || text == "XX") {
            recordDouble();
            recordDoubleOrRedouble();
            finishCallBookkeeping();
        } else {
            g.newBidLevel = text[0];
            makeCall(text[1]);
            // The first-call rules keep a side's first bid as its last bid.
            CallChars& sideBid = isNorthSouth(seat) ? g.nsLastBid : g.ewLastBid;
            if (g.auctionHistory.back() != "P" && sideBid[kCallStrain] == kUnset) {
                recordOurLastBid();
            }
        }
    }

    // The calls in turn, from `first` clockwise.
    void calls(Seat first, std::initializer_list<std::string_view> texts) {
        Seat seat = first;
        for (std::string_view text : texts) {
            call(seat, text);
            seat = seat % 4 + 1;
        }
    }

    std::string history() const {
        std::string text;
        for (const std::string& entry : g.auctionHistory) {
            if (!text.empty()) text += ' ';
            text += entry;
        }
        return text;
    }

    std::string currentCall() const { return {g.callLevel, g.callStrain, g.callBidder}; }
};
