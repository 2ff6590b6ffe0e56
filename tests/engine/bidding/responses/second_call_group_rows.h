// A fixture for the situation groups of South's second call after a suit bid: South holds a
// hand, the calls before South's turn are made, the marks the earlier rules leave are set by
// the row, and South's working values are filled as the second call's entry set-up fills them.
// A group then runs on them, and the row reads what it settled.
#pragma once

#include <cctype>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>

#include "engine/bidding/responses/second_call_context.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/seats.h"
#include "tests/engine/bidding/responses/second_call_group_fixture.h"
#include "engine/core/stoppers.h"
#include "engine/core/valuation.h"
#include "tests/engine/core/auction_fixture.h"

// One row of a group's table: South's hand (PBN, spades.hearts.diamonds.clubs), the dealer and
// the calls up to South's turn, the marks and switches the row sets before South's call, and
// what the group settles (see SecondCallGroupTest::outcome).
struct GroupRow {
    const char* name;
    const char* hand;
    Seat dealer;
    std::initializer_list<std::string_view> before;
    std::function<void(AGlobal&)> marks;
    const char* expected;
};

// A hand written with 'x' for small cards, each x made the lowest spot card its suit has not
// named: "AKxx.Qx.x.x" becomes "AK32.Q2.2.2".
inline std::string withSpotCards(std::string_view hand) {
    static constexpr std::string_view kRanks = "23456789TJQKA";
    std::string out;
    std::string suit;
    const auto flush = [&]() {
        std::size_t next = 0;
        for (char& card : suit) {
            if (card != 'x') continue;
            while (suit.find(kRanks[next]) != std::string::npos) ++next;
            card = kRanks[next++];
        }
        out += suit;
        suit.clear();
    };
    for (char ch : hand) {
        if (ch == '.') {
            flush();
            out += '.';
        } else {
            suit += ch;
        }
    }
    flush();
    return out;
}

// A failing row prints its name.
inline void PrintTo(const GroupRow& row, std::ostream* out) {
    *out << row.name;
}

// The row's name as a test name.
inline std::string groupRowName(const ::testing::TestParamInfo<GroupRow>& info) {
    std::string name;
    for (const char* p = info.param.name; *p != '\0'; ++p) {
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    }
    return name;
}

class CompetitiveGroupTest : public AuctionTest {
protected:
    // Deals South's hand and makes the calls before South's turn. A seat that passes before
    // its side has bid is a passed hand, as the first call notes it. Advanced level, all
    // conventions off.
    void auctionTo(const GroupRow& row) {
        newBoard(row.dealer, "S:" + withSpotCards(row.hand) + " - - -");
        g.levelAdvanced = 1;
        g.levelIntermediate = 0;
        g.levelBasic = 0;
        Seat seat = row.dealer;
        for (std::string_view text : row.before) {
            const bool sideHasBid = isNorthSouth(seat) ? g.nsCallStage > 0 : g.ewCallStage > 0;
            call(seat, text);
            if (text == "P" && !sideHasBid) markPassedHand();
            seat = seat % 4 + 1;
        }
        actAs(kSouth);
        if (row.marks) row.marks(g);
    }

    // South's working values as the second call's entry set-up loads them, with the stopped
    // suits the middle block leaves.
    static SecondCallContext enter() {
        SecondCallContext c;
        loadSecondCallEntry(c);
        c.stoppedSuits = stoppedSuitCount(false);
        // A level the group leaves to the finisher shows as '-'.
        sharedGlobal().newBidLevel = '-';
        return c;
    }

    // What a group settled: "made <call>" when it recorded the call itself; "no bid"; "X" for a
    // double recorded for the finisher to complete; the level and strain of a chosen bid ('-'
    // for a level left to the finisher, '1' for the cheapest); "open" when nothing is decided.
    std::string outcome(const SecondCallContext& c) const {
        if (c.callMade) return "made " + g.auctionHistory.back();
        if (!c.decided) return "open";
        if (c.strain == kNoStrain) return g.keepContractMark ? "no bid" : "X";
        return {g.newBidLevel, c.strain};
    }
};
