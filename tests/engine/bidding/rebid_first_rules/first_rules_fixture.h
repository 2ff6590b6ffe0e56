// A fixture for the groups of the third call's first rules: South holds a hand, the calls
// before South's turn are made, the marks the earlier calls' rules leave are set by the row,
// and South's working values are loaded as the third-call driver's preamble and the first
// rules' entry load them. A group (or the whole entry) then runs, and the row reads what it
// settled. Hands in PBN (spades.hearts.diamonds.clubs), 'x' for small cards.
#pragma once

#include <string>

#include "engine/bidding/rebid_first_rules/first_rules_context.h"
#include "engine/bidding/rebid_first_rules/third_call_first_rules.h"
#include "engine/core/call_recording.h"
#include "engine/core/global.h"
#include "engine/core/valuation.h"
#include "tests/engine/bidding/responses/second_call_group_rows.h"

class FirstRulesGroupTest : public CompetitiveGroupTest {
protected:
    // Deals South's hand and makes the calls before South's turn, every bid as a decided one
    // so that none is refused for want of points; a seat that passes before its side has bid
    // is a passed hand. Advanced level, all conventions off; then the row's marks, South
    // acting.
    void bidAsDecided(const GroupRow& row) {
        newBoard(row.dealer, "S:" + withSpotCards(row.hand) + " - - -");
        g.levelAdvanced = 1;
        g.levelIntermediate = 0;
        g.levelBasic = 0;
        Seat seat = row.dealer;
        for (std::string_view text : row.before) {
            const bool sideHasBid = isNorthSouth(seat) ? g.nsCallStage > 0 : g.ewCallStage > 0;
            g.bidDecidedFlag = 1;
            call(seat, text);
            if (text == "P" && !sideHasBid) markPassedHand();
            seat = seat % 4 + 1;
        }
        g.bidDecidedFlag = 0;
        actAs(kSouth);
        if (row.marks) row.marks(g);
        actAs(kSouth);
    }

    static std::string joined(std::initializer_list<std::string_view> calls) {
        std::string text;
        for (std::string_view call : calls) {
            if (!text.empty()) text += ' ';
            text += call == "X" ? "Db" : call == "XX" ? "RD" : std::string(call);
        }
        return text;
    }

    // The calls of the row, with South's hand valued as the driver's preamble values it, and
    // South's working values loaded. A level the group leaves standing shows as '-'.
    FirstRulesContext enterFirstRules(const GroupRow& row) {
        bidAsDecided(row);
        EXPECT_EQ(history(), joined(row.before)) << "a call of the row was not made";
        loadBidderHighCardPoints();
        loadBidderHandPoints();
        storeSuitQualityForSeat();
        bidderHonourTricks(g.bidderExtraPoints);
        loadBidderSupportValue();
        FirstRulesContext c;
        loadFirstRulesValues(c);
        g.newBidLevel = '-';
        return c;
    }

    // What the rules settled: "made <call>" when the call was recorded here; "pass" when the
    // driver is to pass; "X" for a double left to the driver; the level and strain of a chosen
    // bid ('-' for the level left standing, '1' for the cheapest); "open" when nothing is
    // settled.
    std::string outcome(const FirstRulesContext& c) const {
        if (c.callMade) return "made " + g.auctionHistory.back();
        if (c.passWanted) return "pass";
        if (!c.decided) return "open";
        if (c.strain == kNoStrain) return "X";
        return {g.newBidLevel, c.strain};
    }
};
