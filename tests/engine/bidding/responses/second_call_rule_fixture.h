// A fixture for one rule block of the second call after a suit bid, run on its own: South holds
// a hand, the calls before South's turn are made, South's hand is valued as the second call
// values it on entry, and the block runs with the out-flags below. result() tells what the
// block chose: the bid it would make, a double it recorded, a pass, or nothing. A table of
// rows runs the block once a row. Hands in PBN (spades.hearts.diamonds.clubs).
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/bidding/framework/later_call_entry.h"
#include "engine/core/auction_records.h"
#include "engine/core/valuation.h"
#include "tests/engine/bidding/responses/response_fixture.h"

// The switches of a row: every convention off but those named.
inline Switches with(std::initializer_list<bool Switches::*> members) {
    Switches on;
    for (bool Switches::*member : members) on.*member = true;
    return on;
}

// One row of a rule block's table: South's hand, the dealer and the calls before South's turn,
// the switches, whether the opponents hold their seat mark (left by their overcall or
// pre-empt), the call the block chooses and the alert it raises (0 none).
struct RuleRow {
    const char* name;
    const char* hand;
    Seat dealer;
    std::vector<std::string_view> before;
    Switches on;
    bool theirMark;
    const char* call;
    std::size_t alert;
};

// One row of a table of two-over-one marks: South's hand, partner's opening, the switches, the
// call the block chooses and whether our side's two-over-one mark is set.
struct TwoOverOneRow {
    const char* name;
    const char* hand;
    const char* opening;
    Switches on;
    const char* call;
    Flag twoOverOne;
};

class SecondCallRuleTest : public ResponseTest {
public:
    // The rule block under test, run on the entry values and the out-flags below.
    virtual void runBlock() = 0;

    // South's turn entered as below (Blackwood played for the ace asks), the block run, and
    // what it chose.
    std::string run(std::string_view hand, Seat dealer, const std::vector<std::string_view>& before,
                    const Switches& on, bool theirMark = false) {
        enter(hand, dealer, before, on);
        g.nsBlackwood = 1;
        g.alertBlackW = 1;
        if (theirMark) g.sideSeatLetterMark[2] = 'E';
        runBlock();
        return result();
    }

    void runRows(const std::vector<RuleRow>& rows) {
        for (const RuleRow& row : rows) {
            SCOPED_TRACE(row.name);
            EXPECT_EQ(run(row.hand, row.dealer, row.before, row.on, row.theirMark), row.call);
            if (row.alert != 0) {
                EXPECT_EQ(g.callAlertFlags[row.alert], 1);
            }
        }
    }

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
