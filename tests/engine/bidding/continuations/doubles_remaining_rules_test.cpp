#include <vector>

#include "tests/engine/bidding/continuations/doubles_continuation_fixture.h"

namespace {

class DoublesRemainingRulesTest : public DoublesContinuationTest {};

// Below game, the right-hand opponent not passed: six of an eight-card other major at once with
// a void, the ace of their hearts with two more and two aces, once they have named a suit.
TEST_F(DoublesRemainingRulesTest, DirectSlamInTheOtherMajor) {
    const DoublesScene twoHearts{"2hE", "2hE", "1hE", 'h', "", "", ""};
    check({
        {"eight spades, A-x-x of hearts, void diamond: 6S", "AKQJ5432.A32..32", twoHearts, 18, 18,
         "6s", [](AGlobal& g) { g.sideHighestSuitNamed[2] = 'h'; }},
        {"no suit of theirs noted: no slam, the spades raised to game, 4S", "AKQJ5432.A32..32",
         twoHearts, 18, 18, "4s"},
    });
}

// Partner's take-out double of their notrump, their two-level bid: with modern answers the long
// suit, at game with seven losers or fewer, else at the cheapest level; without them the strong
// answers.
TEST_F(DoublesRemainingRulesTest, ModernAnswersOverTheirNotrump) {
    const DoublesScene overTheirNotrump{"2cW", "2cW", "1tE", 'c', "", "", ""};
    const auto modern = [](AGlobal& g) { g.nsModernTkOutResponse = 1; };
    check({
        {"six losers: 4H", "32.AKQ432.A32.32", overTheirNotrump, 13, 13, "4h", modern},
        {"eight losers: 2H", "32.AK5432.432.32", overTheirNotrump, 7, 7, "2h", modern},
        {"modern answers off: the strong answers' good major at game (step 151.3), 4H",
         "32.AKQ432.A32.32", overTheirNotrump, 13, 13, "4h"},
    });
}

}  // namespace
