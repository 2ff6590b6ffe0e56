// A fixture for one rule block of the second call after a suit bid, run on its own: South holds
// a hand, the calls before South's turn are made, South's hand is valued as the second call
// values it on entry, and the block runs with the out-flags below. result() tells what the
// block chose: the bid it would make, a double it recorded, a pass, or nothing.
// Hands in PBN (spades.hearts.diamonds.clubs).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/bidding/framework/later_call_entry.h"
#include "engine/core/auction_records.h"
#include "engine/core/valuation.h"
#include "tests/engine/bidding/responses/response_fixture.h"

class SecondCallRuleTest : public ResponseTest {
protected:
    Flag decided = 0;
    Flag forcingMark = 0;
    Flag constructiveMark = 0;
    Flag raiseMark = 0;
    Flag protectedCallMark = 0;
    Flag passWanted = 0;
    Flag callMade = 0;
    char strain = kNoStrain;
    std::int32_t supportLength = -1;
    std::size_t callsBefore = 0;

    // South's turn is set up as the second call enters: the hand valued, partner's bid kept as
    // our side's last bid, the support value, the honour tricks and the length in partner's suit.
    void enter(std::string_view hand, Seat dealer, const std::vector<std::string_view>& before,
               const Switches& on) {
        prepareTurn(hand, dealer, before, on);
        g.alertConsultM = 1;
        g.alertPreempt = 1;
        g.alert2NTJacobyR = 1;
        g.alertNegDbl = 1;
        g.alertJumpShift = 1;
        g.alertJumpB = 1;
        g.alertTwoOver1 = 1;
        g.responseMeaningA = 0;
        ASSERT_TRUE(startLaterCallAfterSuitBid());
        bidderHonourTricks(g.bidderExtraPoints);
        selectOurLastCallSuit(supportLength);
        decided = forcingMark = constructiveMark = raiseMark = protectedCallMark = 0;
        passWanted = callMade = 0;
        strain = kNoStrain;
        callsBefore = g.auctionHistory.size();
    }

    // What the block chose: the call it recorded itself ("Db", "RD", "2h" ...), "P" for a pass
    // asked for or a bid held back, "-" when nothing is decided, else the bid it chose at the
    // level makeCall would give it ("1" the cheapest legal level).
    std::string result() const {
        if (g.auctionHistory.size() != callsBefore) return g.auctionHistory.back();
        if (passWanted || g.keepContractMark) return "P";
        if (!decided) return "-";
        return std::string{legalLevel(g.newBidLevel, strain), strain};
    }

    // The level a bid in `bidStrain` takes against the current call.
    char legalLevel(char level, char bidStrain) const {
        if (g.callLevel < '1' || g.callLevel > '7') return level;
        if (bidStrain > g.callStrain) return level < g.callLevel ? g.callLevel : level;
        return level <= g.callLevel ? static_cast<char>(g.callLevel + 1) : level;
    }
};
