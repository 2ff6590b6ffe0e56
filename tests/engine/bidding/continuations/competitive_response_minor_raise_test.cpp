#include "engine/bidding/continuations/competitive_response_minor_raise.h"

#include <string>
#include <string_view>
#include <vector>

#include "engine/bidding/fifth_call/stage_routine_frame.h"
#include "engine/core/side_flags.h"
#include "tests/engine/core/auction_fixture.h"

namespace {

// A row: South's hand, the calls from North on, the switches and estimates -> the choice ("3c",
// "1t", "none") with " B" for flag B, " J" for a jump bid, " GF" for the game-forcing byte,
// " IMR" and " LR" for the inverted-minor and limit-raise alerts, " D" for the decided note.
struct Row {
    const char* why;
    const char* hand;
    std::vector<std::string_view> calls;
    int combined;
    const char* expected;
    void (*setup)(AGlobal&) = nullptr;
};

void inverted(AGlobal& g) {
    g.nsZelInvMinorR = 1;
    g.alertInvertMinorR = 1;
}
void limitRaises(AGlobal& g) {
    g.nsLmtR = 1;
    g.alertLimitR = 1;
}

class MinorRaiseRulesTest : public AuctionTest {
protected:
    std::string run(const Row& r) {
        resetSharedGlobalForTests();
        newBoard(kNorth, "N:- - " + std::string(r.hand) + " -");
        Seat seat = kNorth;
        for (std::string_view text : r.calls) {
            call(seat, text);
            seat = seat % 4 + 1;
        }
        actAs(kSouth);
        stageRoutinePreamble(PreambleMarks::KeepAsFound);
        g.combinedPoints = r.combined;
        if (r.setup != nullptr) r.setup(g);
        Flag decided = 0;
        Flag raiseMade = 0;
        char strain = 'b';
        minorRaiseRules(decided, raiseMade, strain);
        std::string out = decided ? std::string{g.newBidLevel, strain} : "none";
        if (decided != raiseMade) out += " raise-note-differs";
        if (ourSideFlagB()) out += " B";
        if (ourSideMadeJumpBid()) out += " J";
        char forcing = 0;
        if (ourSideGameForcing(forcing)) out += " GF";
        if (g.callAlertFlags[kAlertInvertedMinorRaise]) out += " IMR";
        if (g.callAlertFlags[kAlertLimitRaise]) out += " LR";
        if (g.bidDecidedFlag) out += " D";
        return out;
    }
    void check(const std::vector<Row>& rows) {
        for (const Row& r : rows) {
            SCOPED_TRACE(r.why);
            EXPECT_EQ(run(r), r.expected);
        }
    }
};

const std::vector<std::string_view> kOneClub{"1c", "P"};
const std::vector<std::string_view> kOneDiamond{"1d", "P"};

// M1 to M3: the preemptive jump, 1NT with clubs opposite one diamond, 1NT over their bid.
TEST_F(MinorRaiseRulesTest, JumpAndNotrumpResponses) {
    check({
        {"M1: inverted, five clubs and 5 HCP: three clubs", "432.432.J2.KJ432", kOneClub, 6, "3c J IMR",
         inverted},
        {"M1 off without inverted: the single raise", "432.432.J2.KJ432", kOneClub, 7, "1c"},
        {"M2: inverted, five clubs opposite 1D: 1NT", "432.K32.Q2.K5432", kOneDiamond, 9, "1t",
         inverted},
        {"M3: their spades stopped over 1C: 1NT", "K32.432.J32.Q432", {"1c", "1s"}, 14, "1t"},
        {"M3: their spades unstopped: no notrump", "432.K32.J32.Q432", {"1c", "1s"}, 14, "none"},
    });
}

// The raise part: single raise, limit jump, inverted weak jump, and no fit.
TEST_F(MinorRaiseRulesTest, RaiseOfPartnersMinor) {
    check({
        {"inverted, 9 HCP: the weak jump", "432.K32.QJ32.K32", kOneDiamond, 9, "3d B J IMR", inverted},
        {"combined 13: the limit jump, forcing to game", "K32.A32.32.Q5432", kOneClub, 13, "3c B J GF LR",
         limitRaises},
        {"combined 12: the single raise", "K32.A32.32.Q5432", kOneClub, 12, "1c B"},
        {"weak single raise unopposed: no flag B", "432.J32.32.Q5432", kOneClub, 9, "1c"},
        {"three-card support: no fit, no choice", "K432.A32.Q32.432", kOneDiamond, 12, "none"},
    });
}

}  // namespace
