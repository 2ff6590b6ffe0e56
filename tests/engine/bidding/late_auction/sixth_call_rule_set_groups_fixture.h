// A fixture for the groups of the sixth call's rule set: the late-stage board and records of
// LateCallTest (South acting, North partner), the side's notes those rules read, and one group
// run on the working values the rule set reads at its start.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/bidding/late_auction/sixth_call_rule_set_context.h"
#include "engine/core/seat_order.h"
#include "tests/engine/bidding/late_auction/late_call_fixture.h"

// South's hand alone, the other hands empty.
inline std::string sixthCallSouthHand(std::string_view hand) {
    return "N:- - " + std::string(hand) + " -";
}

// North-South's notes about the auction.
struct SixthCallMarks {
    bool gameForcing = false;
    bool twoOverOne = false;
    bool jumpBid = false;           // our side has made a jump bid
    bool partnerJumpShift = false;  // North has made a jump shift
    bool ownJumpShift = false;      // South has made a jump shift
};

// One row of a rule table: the hand, the records and notes the rule set starts from, the
// record fields a row writes besides them, and the outcome of the group.
struct SixthCallRow {
    std::string_view rule = "";  // the rule the row reaches, for the trace
    std::string_view hand = "";
    LateAuction auction = {};
    int points = 0;
    SixthCallMarks marks = {};
    std::string_view theirBid = "";
    void (*extra)(AGlobal&) = nullptr;
    std::string_view expected = "";
};

class SixthCallGroupTest : public LateCallTest {
protected:
    using SixthGroup = void (*)(SixthCallRuleSetContext&);

    void SetUp() override {
        LateCallTest::SetUp();
        g.nsBlackwood = 1;  // the ace ask is 4NT unless a rule suspends the switches
        g.nsRkc = 0;
    }

    // The board and records as LateCallTest::reach writes them, the opponents' last bid
    // ("" none) and our side's notes.
    void reachSixth(std::string_view hand, const LateAuction& a, int points,
                    const SixthCallMarks& m = {}, std::string_view theirBid = "") {
        reach(sixthCallSouthHand(hand), a, points);
        setCall(g.ewLastBid, theirBid);
        g.nsGameForcing = m.gameForcing ? 1 : 0;
        g.sideFlagH[1] = m.twoOverOne ? 1 : 0;
        g.sideFlagE[1] = m.jumpBid ? 1 : 0;
        g.seatFlagG[static_cast<std::size_t>(seatIndexNEWS(kNorth))] = m.partnerJumpShift ? 1 : 0;
        g.seatFlagG[static_cast<std::size_t>(seatIndexNEWS(kSouth))] = m.ownJumpShift ? 1 : 0;
        // The notes a row may write start clear, so that no row leans on the one before.
        g.levelAdvanced = 0;
        g.userCallMeaningA = 0;
        g.auctionFlagB = 0;
        g.auctionCharD = kUnset;
        g.ewBidRuleMark = 0;
        g.nsZelInvMinorR = 0;
        g.auctionLetterPair[1] = kNoStrain;  // nobody has asked for aces
        g.auctionLetterPair[2] = kNoStrain;
    }

    // Every row of the table through the group.
    void checkRows(SixthGroup group, std::initializer_list<SixthCallRow> rows) {
        for (const SixthCallRow& row : rows) {
            SCOPED_TRACE(testing::Message() << row.rule << " " << row.hand);
            reachSixth(row.hand, row.auction, row.points, row.marks, row.theirBid);
            if (row.extra != nullptr) row.extra(g);
            EXPECT_EQ(sixthGroupCall(group), row.expected);
        }
    }

    // One group run on the values the rule set reads at its start: the call it recorded,
    // "pass wanted" when a rule asks the caller to pass, "none" when no rule fired, and
    // "decided, no call" for a rule that claims a call it did not record.
    std::string sixthGroupCall(SixthGroup group) {
        preamble();
        Flag decided = 0;
        Flag passWanted = 0;
        SixthCallRuleSetContext c(decided, passWanted);
        readSixthCallRuleSetValues(c);
        group(c);
        const std::string made = madeCall();
        if (passWanted != 0) return made == "none" && decided == 0 ? "pass wanted" : "both";
        if (decided != 0 && made == "none") return "decided, no call";
        return made;
    }
};
