// Plans with trumps: the lead once both opponents have shown out of a suit, the trump play
// choice, and the side suits beside a long trump fit. South declares with North as dummy.
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/play/support/long_trump_fit.h"
#include "engine/play/support/ruffing_plan.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/trump_play_choice.h"
#include "tests/support/holdings.h"
#include "tests/support/record_fixture.h"

namespace {

class TrumpPlansTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        setPlayContract(kSouth, kSpades);
        g.callLevel = '4';
        g.curSeat = kNorth;
        g.bidderSeat = kNorth;
        g.actingLetter = 'N';
        g.curSuit = kClubs;
        g.trickPosition = 1;
    }
    // seatShownOut keeps its blocks East, South, West, North.
    void showOut(Seat seat, Suit suit) { g.seatShownOut[seatIndexESWN(seat)][suit] = 1; }
};

TEST_F(TrumpPlansTest, RuffPlanWithTrumpsDrawnPlaysOnlyTheNamedSuit) {
    setTrumps(kNoSuit);
    setHolding(kNorth, kHearts, "Q3");
    setHolding(kNorth, kClubs, "K4");
    showOut(kEast, kHearts);
    showOut(kWest, kHearts);
    showOut(kEast, kClubs);  // only one opponent out of clubs
    Flag decided = 0;
    playRuffPlan(kHearts, decided);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.chosenSuit, kHearts);
    EXPECT_EQ(g.chosenCardIndex, 2);
}

TEST_F(TrumpPlansTest, RuffPlanCashesOnlyOnceTheFirstOpponentIsOutOfTrumps) {
    setHolding(kNorth, kSpades, "9");
    setHolding(kNorth, kHearts, "Q3");
    showOut(kWest, kHearts);  // clause B, but East still has trumps
    Flag decided = 0;
    playRuffPlan(kHearts, decided);
    EXPECT_EQ(decided, 0);
    showOut(kEast, kSpades);  // now East is out of trumps: clause B holds
    playRuffPlan(kHearts, decided);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.chosenSuit, kHearts);
}

TEST_F(TrumpPlansTest, TrumpPlayWithoutTrumpsEndsFalse) {
    setHolding(kNorth, kHearts, "AK");
    setHolding(kSouth, kHearts, "Q2");
    EXPECT_FALSE(chooseTrumpPlay());
    EXPECT_EQ(g.curSuit, kClubs);
}

TEST_F(TrumpPlansTest, LeadTrumpsWhenOursAreLowerWhereTheCountsMeet) {
    // North (dummy) void in hearts where South holds A-K-Q: side winners. North's trumps 3-2,
    // South's A-K-Q-J: North leads a trump. The opponents bid 1D.
    setHolding(kNorth, kSpades, "32");
    setHolding(kNorth, kClubs, "5");
    setHolding(kSouth, kSpades, "AKQJ");
    setHolding(kSouth, kHearts, "AKQ");
    setHolding(kSouth, kClubs, "2");
    recountActingHand();
    g.dummyHeldCounts = {0, 2, 0, 1, 0};
    g.ourSuitLengths = {0, 6, 7, 2, 5};
    g.ewLastBid = {' ', '1', 'd', 'E'};
    g.planTrickTarget = 8;
    EXPECT_TRUE(chooseTrumpPlay());
    EXPECT_EQ(g.chosenSuit, kSpades);
    EXPECT_EQ(g.playFlagC, 1);
    // Not with hearts short between the hands, nor after the opponents' two-level bid.
    g.ourSuitLengths[kHearts] = 6;
    g.playFlagC = 0;
    EXPECT_FALSE(chooseTrumpPlay());
    g.ourSuitLengths[kHearts] = 7;
    g.ewLastBid = {' ', '2', 'd', 'E'};
    g.playFlagC = 0;
    EXPECT_FALSE(chooseTrumpPlay());
}

TEST_F(TrumpPlansTest, AfterOurGameBidLeadToPartnersEntryBeforeTrumps) {
    // North (dummy) void in hearts where South holds A-K-Q: side winners. Clubs, the suit the
    // defence led with trumps out, are no suit to cash, but South's club ace is an entry the
    // dummy can reach. South's trumps K-Q-J-4 lack the ace.
    setHolding(kNorth, kSpades, "32");
    setHolding(kNorth, kClubs, "5");
    setHolding(kSouth, kSpades, "KQJ4");
    setHolding(kSouth, kHearts, "AKQ");
    setHolding(kSouth, kClubs, "A2");
    recountActingHand();
    g.dummyHeldCounts = {0, 2, 0, 1, 0};
    g.ourSuitLengths = {0, 6, 7, 3, 5};
    g.ewLastBid = {' ', '1', 'd', 'E'};
    g.ledCardSuit = kClubs;
    g.ledCardRank = 9;
    g.planTrickTarget = 8;
    // With our side's last bid 4S, North leads a club to the ace.
    g.nsLastBid = {' ', '4', 's', 'S'};
    EXPECT_TRUE(chooseTrumpPlay());
    EXPECT_EQ(g.chosenSuit, kClubs);
    EXPECT_EQ(g.playFlagC, 0);
    EXPECT_EQ(g.curSuit, kClubs);  // the suit at entry
    // After a two-level bid North leads a trump, its 2 lower than South's queen.
    g.nsLastBid = {' ', '2', 's', 'S'};
    EXPECT_TRUE(chooseTrumpPlay());
    EXPECT_EQ(g.chosenSuit, kSpades);
    EXPECT_EQ(g.playFlagC, 1);
}

TEST_F(TrumpPlansTest, SideSuitsBesideALongTrumpFit) {
    // Trumps drawn: all thirteen spades accounted for.
    g.curSeat = kSouth;
    g.bidderSeat = kSouth;
    g.actingLetter = 'S';
    setHolding(kSouth, kSpades, "AKQ4");
    setHolding(kNorth, kSpades, "J32");
    setPlayed(kSpades, "T98765");
    g.nsTrumpsPlayed = 3;
    g.ewTrumpsPlayed = 3;
    recountActingHand();
    g.dummyHeldCounts = {0, 3, 0, 0, 0};
    g.planTrickTarget = 9;
    g.curSuit = kHearts;
    // Clubs short in North; diamonds A-K dealt opposite x-x.
    setHolding(kSouth, kClubs, "A32");
    setHolding(kNorth, kClubs, "4");
    setHolding(kSouth, kDiamonds, "AK2");
    setHolding(kNorth, kDiamonds, "43");
    g.dealtHands[kSouth][1] = {kAce, kDiamonds, 0, 0};
    g.dealtHands[kSouth][2] = {kKing, kDiamonds, 0, 0};
    EXPECT_TRUE(chooseSideSuitForPlay(false));
    EXPECT_EQ(g.curSuit, kHearts);
    // At the six level the diamonds need the queen too.
    g.callLevel = '6';
    EXPECT_FALSE(chooseSideSuitForPlay(false));
    g.callLevel = '4';
    g.planTrickTarget = 8;
    EXPECT_FALSE(chooseSideSuitForPlay(false));
    g.chosenSuit = kDiamonds;
    g.planTrickTarget = 9;
    chooseSideSuitForPlay(true);
    EXPECT_EQ(g.curSuit, kDiamonds);
}

TEST_F(TrumpPlansTest, TwoSuitedHands) {
    g.curSeat = kSouth;
    setHolding(kSouth, kSpades, "A2");
    setHolding(kSouth, kHearts, "K3");
    std::int32_t first = 0;
    std::int32_t second = 0;
    EXPECT_TRUE(longSuitsPattern(first, second));
    EXPECT_EQ(first, kHearts);
    EXPECT_EQ(second, kSpades);
    setHolding(kSouth, kClubs, "5");
    first = -1;
    EXPECT_FALSE(longSuitsPattern(first, second));
    EXPECT_EQ(first, -1);
    // Partner down to hearts and trumps (spades): hearts.
    setHolding(kNorth, kSpades, "T9");
    setHolding(kNorth, kHearts, "Q");
    std::int32_t other = 0;
    EXPECT_TRUE(partnerLongSuitsPattern(other));
    EXPECT_EQ(other, kHearts);
    EXPECT_EQ(g.curSeat, kSouth);
}

}  // namespace
