// A fixture for the later situation groups of South's second call, on the shared group
// fixture: South holds a hand, the calls before South's turn are made, and South's working
// values are filled as the second call's entry fills them (stoppedSuits as the middle block
// leaves it). A test then runs one group, or the search from one entry point, and reads the
// choice left or the calls South made. Hands in PBN (spades.hearts.diamonds.clubs).
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/bidding/responses/second_call_context.h"
#include "engine/core/stoppers.h"
#include "tests/engine/bidding/responses/second_call_group_fixture.h"

class LateGroupTest : public SecondCallGroupTest {
protected:
    // South holds `hand`; the calls before South's turn are made from `dealer` on. Every
    // convention is off until the test turns it on.
    void auction(std::string_view hand, Seat dealer, std::initializer_list<std::string_view> before) {
        bidTo(hand, dealer, std::vector<std::string_view>(before));
        callsBeforeSouth = g.auctionHistory.size();
    }

    // South's working values at the entry of the second call.
    SecondCallContext enter() {
        SecondCallContext c = enterAs(kSouth);
        c.stoppedSuits = stoppedSuitCount(false);
        return c;
    }

    // The choice a group left: "3h" for a bid at the level in newBidLevel ('1' the cheapest),
    // "X" for a double recorded, "P" for no bid, "-" while nothing is decided.
    std::string choice(const SecondCallContext& c) const {
        if (!c.decided) return "-";
        if (g.doubleMark) return "X";
        if (g.keepContractMark || c.strain == kNoStrain) return "P";
        return std::string{g.newBidLevel, c.strain};
    }

    // The calls South has made itself ("" when none).
    std::string southsCalls() const {
        std::string text;
        for (std::size_t i = callsBeforeSouth; i < g.auctionHistory.size(); ++i) {
            if (!text.empty()) text += ' ';
            text += g.auctionHistory[i];
        }
        return text;
    }

    std::size_t callsBeforeSouth = 0;
};
