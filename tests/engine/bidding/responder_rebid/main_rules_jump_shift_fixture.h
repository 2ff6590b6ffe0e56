// A fixture for the main rules after partner's jump shift, run group by group: the main rules'
// fixture (South's hand, the auction from North, our side's records) and the working values
// read from the record as the main rules' entry reads them, with a level already in hand as
// the earlier blocks leave it.
#pragma once

#include "engine/bidding/responder_rebid/fourth_call_main_rules.h"

#include <string>

#include "engine/bidding/opener_rebid/shared_hand_tests.h"
#include "engine/bidding/responder_rebid/main_rules_context.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/hand_shape.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/responder_rebid/main_rules_fixture.h"

class JumpShiftRulesTest : public MainRulesTest {
protected:
    // The situation as the main rules' entry reads it, in its order; newBidLevel holds '1' and no
    // pass is kept, as the fourth call's driver leaves them.
    MainRulesContext situation() {
        MainRulesContext ctx;
        readMainRulesSituation(ctx);
        g.newBidLevel = '1';
        g.keepContractMark = 0;
        return ctx;
    }

    // The call the rules chose, as "<level><strain>" ("1h", "6t"), "P" for a pass decided,
    // "-" when nothing was decided.
    std::string chosen(const MainRulesContext& ctx) const {
        if (!ctx.decided) return "-";
        if (g.keepContractMark) return "P";
        return std::string{g.newBidLevel, ctx.strainToBid};
    }
};
