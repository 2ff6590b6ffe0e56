// A fixture for the third call after a notrump start: South, the dealer, holds the hand (PBN,
// spades.hearts.diamonds.clubs) and opened in notrump; the calls from South on are made in
// turn, our side's notrump start marked, South's opening kept as saved call A and South as
// the side's opener. South then makes its third call, and the call is read from the history.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/bidding/notrump_rebid/third_call_after_notrump_bid.h"
#include "tests/engine/core/auction_fixture.h"

class NotrumpRebidTest : public AuctionTest {
protected:
    enum class Range { Weak, Strong, Stronger };  // 12-14, 15-17, 16-18

    // South's hand and the auction so far, from South's opening on, under the range.
    void auctionSoFar(std::string_view hand, const std::vector<std::string_view>& texts,
                      Range range = Range::Strong) {
        newBoard(kSouth, "S:" + std::string(hand) + " - - -");
        g.nsNotrumpAuction = 1;
        // The calls as the rules made them: no weak bid refused on the way.
        g.bidDecidedFlag = 1;
        Seat seat = kSouth;
        for (std::string_view text : texts) {
            call(seat, text);
            seat = seat % 4 + 1;
        }
        g.bidDecidedFlag = 0;
        setCall(g.nsSavedCallA, std::string(texts.front().substr(0, 2)) + "S");
        g.sideSeatLetterMark[1] = 'S';
        g.nsT12To14 = range == Range::Weak ? 1 : 0;
        g.nsT15To17 = range == Range::Strong ? 1 : 0;
        g.nsT16To18 = range == Range::Stronger ? 1 : 0;
        before_ = g.auctionHistory.size();
        actAs(kSouth);
    }

    // South's third call: "3t", "P", "Db", "RD"; "" when South made none.
    std::string southRebids() {
        actAs(kSouth);
        bidThirdCallAfterNotrumpBid();
        return g.auctionHistory.size() > before_ ? g.auctionHistory.back() : std::string();
    }

private:
    std::size_t before_ = 0;
};
