// A fixture for the later groups of the fifth call's main rules: South holds the hand with
// North as partner (as for the fourth call's main rules); a group runs on the working values
// the main rules read at their entry, and the test reads the call South made, the decided flag
// and whether a rule of the group fired.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/bidding/fifth_call/fifth_call_main_context.h"
#include "tests/engine/bidding/responder_rebid/main_rules_fixture.h"

class FifthCallMainLaterTest : public MainRulesTest {
protected:
    using Group = void (*)(FifthCallMainContext&);

    // A fresh deal and record for a row of a table (Blackwood played, not Gerber), South
    // holding `hand` with `combined` points for the agreed strain.
    void newRow(std::string_view hand, std::int32_t combined) {
        BiddingTest::SetUp();
        g.nsBlackwood = 1;
        g.nsGerber = 0;
        southHolds(hand, combined);
    }

    // Runs `group` as the main rules' entry would, with the decided flag as given, and gives
    // the call South made ("" for none).
    std::string run(Group group, Flag decidedBefore = 0) {
        decided_ = decidedBefore;
        FifthCallMainContext ctx(decided_);
        readFifthCallMainValues(ctx);
        group(ctx);
        ended_ = ctx.ended;
        return madeCall();
    }

    Flag decided() const { return decided_; }  // the decided flag after the group
    Flag ended() const { return ended_; }      // a rule of the group fired

private:
    Flag decided_ = 0;
    Flag ended_ = 0;
};
