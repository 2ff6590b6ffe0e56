// A fixture for the responder's first bid: a board with South's hand, the auction so far made
// call by call from a chosen dealer, the convention switches and the estimates written after
// it, and the choice the response rules hand back to their caller.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/bidding/continuations/competitive_response_rules.h"
#include "engine/bidding/fifth_call/stage_routine_frame.h"
#include "engine/core/side_flags.h"
#include "tests/engine/core/auction_fixture.h"

// A row: South's hand, the calls from the dealer on, the switches, the hand's support for
// partner's suit -> the choice: "X" for a double made by the rules, "P" for the pass the
// caller is asked to make, "1t" for a bid
// (level '1' the cheapest legal bid), "none" for no choice; then " F" when the call forces,
// " B" for our side's flag B, " 2/1" for the two-over-one note and " J" for a jump shift.
struct ResponseRow {
    const char* why;
    const char* hand;
    Seat dealer;
    std::vector<std::string_view> calls;
    int support;
    const char* expected;
    void (*setup)(AGlobal&) = nullptr;  // switches and estimates written before the rules run
};

class CompetitiveResponseTest : public AuctionTest {
protected:
    std::string run(const ResponseRow& r) {
        resetSharedGlobalForTests();
        newBoard(r.dealer, "N:- - " + std::string(r.hand) + " -");
        Seat seat = r.dealer;
        for (std::string_view text : r.calls) {
            call(seat, text);
            seat = seat % 4 + 1;
        }
        actAs(kSouth);
        stageRoutinePreamble(PreambleMarks::KeepAsFound);
        g.combinedPoints = g.bidderPoints + 12;  // partner's opening counted at its least
        if (r.setup != nullptr) r.setup(g);
        return choose(r.support);
    }

    std::string choose(int support, Flag decidedBefore = 0) {
        Flag raiseMade = 0;
        Flag passNow = 1;  // cleared at the start whatever else happens
        Flag forcingMade = 0;
        decided = decidedBefore;
        strain = 'b';
        const std::size_t callsBefore = g.auctionHistory.size();
        competitiveResponseRules(3, support, raiseMade, decided, passNow, forcingMade, strain);
        passAsked = passNow;
        std::string out;
        if (g.auctionHistory.size() > callsBefore) {
            out = g.auctionHistory.back();  // a double is made inside the rules
        } else if (passNow) {
            out = "P";
        } else if (decided) {
            out = {g.newBidLevel, strain};
        } else {
            out = "none";
        }
        if (forcingMade) out += " F";
        if (ourSideFlagB()) out += " B";
        if (ourSideMadeTwoOverOne()) out += " 2/1";
        if (madeJumpShift()) out += " J";
        return out;
    }

    void check(const std::vector<ResponseRow>& rows) {
        for (const ResponseRow& r : rows) {
            SCOPED_TRACE(r.why);
            EXPECT_EQ(run(r), r.expected);
        }
    }

    Flag decided = 0;
    Flag passAsked = 0;
    char strain = 'b';
};

// Switches and estimates the rows write.
inline void forcingNotrump(AGlobal& g) {
    g.nsForcing1NT = 1;
}
inline void acol(AGlobal& g) {
    g.nsAcol = 1;
}
