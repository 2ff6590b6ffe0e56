// A fixture for the fourth call's main-rule groups that take the block's working values: on
// top of the main rules' fixture, the values are read from the records as the block's entry
// reads them, and the decision is shown as a short text ("4t", "-s" for a strain at the level
// already held, "P" for a pass, "" for nothing decided).
#pragma once

#include "engine/bidding/responder_rebid/fourth_call_main_rules.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/bidding/opener_rebid/shared_hand_tests.h"
#include "engine/bidding/responder_rebid/main_rules_context.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/hand_shape.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/responder_rebid/main_rules_fixture.h"

class GameForcingTest : public MainRulesTest {
protected:
    void SetUp() override {
        MainRulesTest::SetUp();
        g.nsBlackwood = 1;  // the ace ask is 4NT
    }

    // A row of a table starts from a fresh record with South holding `hand`.
    void newRow(std::string_view hand, std::int32_t combined) {
        SetUp();
        southHolds(hand, combined);
    }

    // The working values, read in the entry's order.
    MainRulesContext situation() {
        MainRulesContext ctx;
        readMainRulesSituation(ctx);
        g.newBidLevel = '-';  // shows a call chosen at the level already held
        return ctx;
    }

    // The decision the rules left.
    std::string decision(const MainRulesContext& ctx) const {
        if (!ctx.decided) return "";
        if (g.keepContractMark) return "P";
        return std::string{g.newBidLevel, ctx.strainToBid};
    }

    // Our side is game forcing; after a two-over-one when `twoOverOne` is set.
    void gameForcing(Flag twoOverOne = 0) {
        setOurSideGameForcing(1);
        if (twoOverOne) setOurTwoOverOne();
    }

    // The suits named in the auction so far, as letters ("shd"), marked for the stopper tests.
    void suitsNamed(std::string_view letters) {
        constexpr std::string_view kMarkOrder = "shdc";
        for (const char letter : letters) {
            g.suitBidInAuction[kMarkOrder.find(letter) + 1] = 1;
        }
    }

    // South has made a jump shift in this auction.
    void weJumpShifted() { setJumpShift(kSpadeLetter); }

    // South's right-hand opponent (East) has passed since South's last bid.
    void rhoPassed() {
        actAsTestSeat(kEast);
        countPassForLho();
        actAs(kSouth);
    }
};
