#include "engine/bidding/continuations/competitive_response_long_suit_jump.h"

#include <string>
#include <string_view>
#include <vector>

#include "engine/bidding/fifth_call/stage_routine_frame.h"
#include "engine/core/side_flags.h"
#include "tests/engine/core/auction_fixture.h"

namespace {

// A row: South's hand, the calls from South's opening on, South's points and the notes written
// before the rule -> the choice: level and strain ("1s" the cheapest bid), " J" for the
// jump-bid note, " K" when the bid is refused through keepContractMark.
struct Row {
    const char* why;
    const char* hand;
    std::vector<std::string_view> calls;
    int points;
    const char* expected;
    void (*setup)(AGlobal&) = nullptr;
};

class LongSuitBidWithJumpTest : public AuctionTest {
protected:
    std::string run(const Row& r) {
        resetSharedGlobalForTests();
        newBoard(kSouth, "N:- - " + std::string(r.hand) + " -");
        Seat seat = kSouth;
        for (std::string_view text : r.calls) {
            call(seat, text);
            seat = seat % 4 + 1;
        }
        actAs(kSouth);
        stageRoutinePreamble(PreambleMarks::KeepAsFound);
        g.bidderPoints = r.points;
        g.combinedPoints = r.points + 6;
        g.keepContractMark = 0;
        if (r.setup != nullptr) r.setup(g);
        Flag decided = 0;
        char strain = 'x';
        longSuitBidWithJump(decided, strain);
        std::string out = decided ? std::string{g.newBidLevel, strain} : "undecided";
        if (ourSideMadeJumpBid()) out += " J";
        if (g.keepContractMark) out += " K";
        return out;
    }
};

void vulnerable(AGlobal& g) {
    g.nsVulnerable = 1;
}
void southHoldsTheSeatMark(AGlobal& g) {
    g.sideSeatLetterMark[1] = 'S';
}

// The suit and the level: cheapest below 16 points, a jump over their bid after partner's
// pass, one level up over partner's lower suit, and the refused bid over their 2NT.
TEST_F(LongSuitBidWithJumpTest, SuitAndLevel) {
    const std::vector<std::string_view> theirTwoClubs{"1s", "2c", "P", "P"};
    const std::vector<Row> rows{
        {"15 points: the cheapest bid", "AKQ432.K32.A2.32", theirTwoClubs, 15, "1s"},
        {"16 points after partner's pass: a jump of two levels", "AKQ432.K32.A2.32",
         theirTwoClubs, 16, "4s J"},
        {"the seat mark is ours: no jump", "AKQ432.K32.A2.32", theirTwoClubs, 16, "1s",
         southHoldsTheSeatMark},
        {"partner's 2D below our spades: one level up", "AKQ432.K32.A2.32", {"1s", "2c", "2d", "P"},
         16, "3s J"},
        {"their 2NT, vulnerable: the bid is refused", "AKQ432.K32.A2.32", {"1s", "2t", "P", "P"},
         16, "1s K", vulnerable},
        {"their 2NT, not vulnerable: the cheapest bid", "AKQ432.K32.A2.32",
         {"1s", "2t", "P", "P"}, 16, "1s"},
        {"a two-suiter shows its side suit headed by an honour", "AKQ432.KQJ32.2.2",
         theirTwoClubs, 16, "4h J"},
        {"a side suit without an honour: the longest suit, never no strain", "AKQJ32.98765.2.2",
         theirTwoClubs, 16, "4s J"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        EXPECT_EQ(run(r), r.expected);
    }
}

}  // namespace
