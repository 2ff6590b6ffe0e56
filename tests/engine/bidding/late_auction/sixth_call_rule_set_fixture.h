// A fixture for the sixth call's rule set: the late-stage board and records of LateCallTest,
// the side flags the rule set reads (jumps, jump shifts, two-over-one, game forcing) and the
// opponents' last bid, then one rule group (or the whole rule set) run on the values its entry
// reads. The answer is the call recorded, "pass" when a rule asks the caller to pass, "none"
// when no rule fired; a rule that both calls and passes, or decides without a call, says so.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/bidding/late_auction/sixth_call_rule_set.h"
#include "engine/bidding/late_auction/sixth_call_rule_set_context.h"
#include "engine/core/global.h"
#include "tests/engine/bidding/late_auction/late_call_fixture.h"

// The side flags of North-South as the sixth call finds them, and East-West's last bid.
struct SixthCallFlags {
    bool jumpBid = false;           // our side has made a jump bid
    bool partnerJumpShift = false;  // North has made a jump shift
    bool ourJumpShift = false;      // South has made a jump shift
    bool twoOverOne = false;
    bool gameForcing = false;
    std::string_view their = "";  // East-West's last bid, "" none
};

class SixthCallRuleSetTest : public LateCallTest {
protected:
    using SixthGroup = void (*)(SixthCallRuleSetContext&);

    // Writes the side flags; call after reach().
    void flags(const SixthCallFlags& f) {
        g.sideFlagE[1] = f.jumpBid ? 1 : 0;
        g.seatFlagG[1] = f.partnerJumpShift ? 1 : 0;  // North
        g.seatFlagG[4] = f.ourJumpShift ? 1 : 0;      // South (order N, E, W, S)
        g.sideFlagH[1] = f.twoOverOne ? 1 : 0;
        g.nsGameForcing = f.gameForcing ? 1 : 0;
        setCall(g.ewLastBid, f.their);
        g.ewLastBidStrain = f.their.size() > 1 ? f.their[1] : kUnset;
    }

    // The groups given run in order on the values the entry reads.
    std::string sixthCall(std::initializer_list<SixthGroup> groups) {
        preamble();
        Flag decided = 0;
        Flag passWanted = 0;
        SixthCallRuleSetContext c(decided, passWanted);
        readSixthCallRuleSetValues(c);
        for (SixthGroup group : groups) group(c);
        return outcome(decided, passWanted);
    }
    // The rules built so far from the start of the cascade: the first rules, then the no-suit
    // rules and slam tries.
    std::string throughSlamTries() {
        return sixthCall({sixthCallFirstRules, sixthCallNoSuitAndSlamTryRules});
    }

    // The whole rule set, as the sixth call's entry calls it.
    std::string ruleSetCall() {
        preamble();
        Flag decided = 0;
        Flag passWanted = 0;
        sixthCallRuleSet(decided, passWanted);
        return outcome(decided, passWanted);
    }

private:
    std::string outcome(Flag decided, Flag passWanted) const {
        const std::string made = madeCall();
        if (passWanted != 0) return decided == 0 && made == "none" ? "pass" : "pass and " + made;
        if (decided != 0 && made == "none") return "decided without a call";
        if (decided == 0 && made != "none") return "undecided " + made;
        return made;
    }
};
