// A fixture for the main rules every fourth call goes through: South holds the hand, North is
// partner; the auction's records are written as in MainRulesTest, then the working values are
// read from them as the main rules' entry reads them, and the rules are run directly. The
// choice is read back as a call text: "4h", "4t" for the ace ask, "P" for a pass, "Db" for the
// double made at once, "" when nothing was decided.
#pragma once

#include "engine/bidding/responder_rebid/fourth_call_main_rules.h"

#include <string>
#include <string_view>

#include "engine/bidding/opener_rebid/shared_hand_tests.h"
#include "engine/bidding/responder_rebid/main_rules_context.h"
#include "engine/bidding/responder_rebid/main_rules_every_call.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/hand_shape.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "tests/engine/bidding/responder_rebid/main_rules_fixture.h"

class EveryCallTest : public MainRulesTest {
protected:
    // Each row starts from a fresh record: South's hand with `combined` points.
    void southHolds(std::string_view hand, std::int32_t combined) {
        resetSharedGlobalForTests();
        MainRulesTest::southHolds(hand, combined);
    }

    // The working values as the main rules' entry reads them from the records.
    MainRulesContext situation() {
        MainRulesContext ctx;
        readMainRulesSituation(ctx);
        return ctx;
    }

    // Our side's highest suit named.
    void ourSuit(char strain) { g.sideHighestSuitNamed[1] = strain; }

    // Partner (North) is a passed hand.
    void partnerPassed() {
        actAsTestSeat(kNorth);
        markPassedHand();
        actAs(kSouth);
    }

    // Runs the rules for every call on the situation read now, from `decided` as the earlier
    // rules left it, and gives the choice as a call text.
    std::string runEveryCall(Flag decided = 0, char strain = kNoStrain) {
        g.newBidLevel = '1';
        ctx_ = situation();
        ctx_.decided = decided;
        if (decided) ctx_.strainToBid = strain;
        mainRulesForEveryCall(ctx_);
        if (ctx_.blockEnded) return madeCall();
        if (!ctx_.decided) return "";
        if (g.keepContractMark) return "P";
        return std::string{g.newBidLevel, ctx_.strainToBid};
    }

    const MainRulesContext& ctx() const { return ctx_; }

private:
    MainRulesContext ctx_;
};
