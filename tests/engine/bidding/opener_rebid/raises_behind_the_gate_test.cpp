#include <string>

#include "engine/core/auction_passes.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/opener_rebid/third_call_fixture.h"

namespace {

using RaisesBehindTheGateTest = ThirdCallTest;

// Partner's 2H over our 1D, a minimum with four hearts headed by three honours (the first
// rules leave the current suit on partner's hearts): with weak twos the gate opens and the
// raise jumps to game; without two-level openings the gate stays shut and the raise is left
// to the later rules. With the queen-jack only the raise stays at three. Partner's 2H stands
// as our side's saved call A, as the responder's own call records it.
TEST_F(RaisesBehindTheGateTest, RaiseToGameBehindTheOpenGate) {
    const auto twos = [this](Flag weakTwos) {
        return [this, weakTwos] {
            g.nsTwoWeakBid = weakTwos;
            recordContractAsSideBid();
        };
    };
    EXPECT_EQ(northThirdCall("2.KQJ2.T5432.QJ3 - A43.AT87.6.KT984 -", kNorth,
                             {"1d", "P", "2h", "P"}, 'b', twos(1)),
              "4h")
        << history();
    EXPECT_EQ(ourSideMadeJumpBid(), 1);
    EXPECT_EQ(northThirdCall("2.QJ32.T5432.KQJ - A43.AK87.6.T9843 -", kNorth,
                             {"1d", "P", "2h", "P"}, 'b', twos(1)),
              "3h")
        << history();
    EXPECT_NE(northThirdCall("2.KQJ2.T5432.QJ3 - A43.AT87.6.KT984 -", kNorth,
                             {"1d", "P", "2h", "P"}, 'b', twos(0)),
              "4h")
        << history();
}

// Partner's 1C, their 2D passed round to us with both majors and a short diamond: the negative
// double, recorded without the seat's penalty-double mark.
TEST_F(RaisesBehindTheGateTest, NegativeDoubleWithBothMajors) {
    EXPECT_EQ(northThirdCall("KJ32.QT32.32.K32 - - -", kSouth, {"1c", "P", "P", "2d", "P", "P"},
                             'b',
                             [this] {
                                 g.nsNegDbl = 1;
                                 g.nsTwoWeakBid = 1;
                                 g.nsCallStage = 2;
                                 g.sideSeatLetterMark[1] = kUnset;
                             }),
              "Db")
        << history();
    EXPECT_EQ(g.auctionFlagD, 1);
    EXPECT_FALSE(hasDoubled());
}

// Our 1D answered 1NT by a passed partner, a singleton spade and a good four-card heart suit:
// with the forcing 1NT the new suit is shown; without it partner's 1NT is not forcing and the
// new-suit rule stands aside, so the hand passes.
TEST_F(RaisesBehindTheGateTest, NewSuitOverAPassedPartnersNotrump) {
    for (const Flag forcing : {Flag{1}, Flag{0}}) {
        SCOPED_TRACE(forcing);
        EXPECT_EQ(northThirdCall("2.KQJ2.KJ987.432 - - -", kSouth,
                                 {"P", "P", "1d", "P", "1t", "P"}, 'b',
                                 [&] {
                                     g.nsTwoWeakBid = 1;
                                     g.nsForcing1NT = forcing;
                                     actAs(kSouth);
                                     markPassedHand();
                                     actAs(kNorth);
                                 }),
                  forcing ? "2h" : "P")
            << history();
    }
}

}  // namespace
