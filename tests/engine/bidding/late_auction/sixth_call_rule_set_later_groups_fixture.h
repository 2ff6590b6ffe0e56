// A fixture for the later groups of the sixth call's rule set: the late-stage board and records
// of LateCallTest (South acting, North partner), the opponents' last bid, our side's notes, and
// one group run on the working values read from the records in the order the rule set reads
// them at its start.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/bidding/late_auction/sixth_call_rule_set_context.h"
#include "engine/core/auction_records.h"
#include "engine/core/hand_shape.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/late_auction/late_call_fixture.h"

// Our side's notes about the auction.
struct SixthLaterMarks {
    bool gameForcing = false;
    bool twoOverOne = false;
    bool jumpBid = false;           // our side has made a jump bid
    bool partnerJumpShift = false;  // North has made a jump shift
    bool ownJumpShift = false;      // South has made a jump shift
};

class SixthCallLaterGroupTest : public LateCallTest {
protected:
    using SixthGroup = void (*)(SixthCallRuleSetContext&);

    void SetUp() override {
        LateCallTest::SetUp();
        g.nsBlackwood = 1;  // the ace ask is 4NT unless a rule suspends the switches
        g.nsRkc = 0;
    }

    // South's hand (PBN, spades first), the records as LateCallTest::reach writes them, the
    // opponents' last bid ("" none) and our side's notes.
    void reachSixth(std::string_view hand, const LateAuction& a, int points,
                    const SixthLaterMarks& m = {}, std::string_view theirBid = "") {
        reach("N:- - " + std::string(hand) + " -", a, points);
        setCall(g.ewLastBid, theirBid);
        if (!theirBid.empty()) g.ewLastBidStrain = theirBid[1];
        g.nsGameForcing = m.gameForcing ? 1 : 0;
        g.sideFlagH[1] = m.twoOverOne ? 1 : 0;
        g.sideFlagE[1] = m.jumpBid ? 1 : 0;
        g.seatFlagG[static_cast<std::size_t>(seatIndexNEWS(kNorth))] = m.partnerJumpShift ? 1 : 0;
        g.seatFlagG[static_cast<std::size_t>(seatIndexNEWS(kSouth))] = m.ownJumpShift ? 1 : 0;
    }

    // One group run on the working values: the call it recorded, "pass wanted" when a rule
    // asks the caller to pass, "none" when no rule fired, "decided, no call" for a rule that
    // claims a call it did not record, "both" for a rule that both calls and asks for a pass.
    std::string sixthGroupCall(SixthGroup group) {
        preamble();
        decided = 0;
        passWanted = 0;
        SixthCallRuleSetContext c(decided, passWanted);
        readSixthCallRuleSetValues(c);
        group(c);
        const std::string made = madeCall();
        if (passWanted != 0) return made == "none" && decided == 0 ? "pass wanted" : "both";
        if (decided != 0 && made == "none") return "decided, no call";
        return made;
    }

    Flag decided = 0;
    Flag passWanted = 0;
};
