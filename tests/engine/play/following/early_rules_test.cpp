// The driver's early rules: a defender with three low trumps follows low to a trump lead, and
// notes a guarded honour in dummy's long suit; declarer void in the suit led discards from a
// ten-card fit; declarer keeps his master under dummy's last card of the suit when he has a
// suit to go on with.
#include <string_view>

#include "engine/core/global.h"
#include "engine/core/seat_order.h"
#include "engine/play/east_west/play_context.h"
#include "engine/play/east_west/seat_marks.h"
#include "engine/play/following/early_rules.h"
#include "engine/play/following/following_state.h"
#include "engine/play/support/combined_lengths.h"
#include "tests/engine/play/following/following_position.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/play_fixture.h"
#include "tests/support/record_fixture.h"

namespace {

class EarlyRulesTest : public RecordTest {
protected:
    // 4S by South. West's heart king holds the first trick; West then leads a trump, dummy
    // plays low and East, third hand, holds three trumps.
    void trumpLeadToEast(std::string_view deal) {
        ASSERT_TRUE(dealFromPbn(deal));
        startPlayForTest(kSouth, kSpades, '4');
        ASSERT_TRUE(playTrick({"HK", "H2", "H5", "H8"}));
        ASSERT_TRUE(playCard("S2"));
        ASSERT_TRUE(playCard("S4"));
        loadSeatToPlay();
    }

    FollowingState state() const {
        FollowingState s;
        s.trumps = kSpades;
        s.led = kSpades;
        s.partner = kWest;
        s.tricks = 1;
        s.defender = true;
        s.cardsOnTrick = 2;
        return s;
    }
};

TEST_F(EarlyRulesTest, DefenderFollowsLowWithThreeLowTrumps) {
    const struct {
        const char* name;
        std::string_view deal;
        bool fires;
    } cases[] = {
        {"ten-eight-three: low",
         "N:A94.432.AKQ2.543 T83.765.876.QJT9 KQJ65.A98.JT9.AK 72.KQJT.543.8762", true},
        {"jack-eight-three: not for this rule",
         "N:A94.432.AKQ2.543 J83.765.876.QJT9 KQT65.A98.JT9.AK 72.KQJT.543.8762", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        trumpLeadToEast(c.deal);
        PlayContext ctx;
        EXPECT_EQ(defenderShortTrumpRule(ctx, state()), c.fires);
        if (c.fires) {
            EXPECT_EQ(ctx.decided, 1);
            EXPECT_EQ(cursorCardName(), "S3");
        }
    }
}

TEST_F(EarlyRulesTest, GuardedHonourInDummysLongSuit) {
    // 3NT by South, dummy North with five diamonds. East holds K-x or Q-x-x there.
    const struct {
        const char* name;
        std::string_view deal;
        int noted;
    } cases[] = {
        {"king doubleton", "N:A94.432.AQJ32.54 T83.765.K8.QJT93 KQJ65.A98.T97.AK 72.KQJT.654.8762",
         kDiamonds},
        {"queen third", "N:A94.432.AKJ32.54 T83.765.Q86.QJT9 KQJ65.A98.T97.AK 72.KQJT.54.87632",
         kDiamonds},
        {"king third: no note",
         "N:A94.432.AQJ32.54 T83.765.K86.QJT9 KQJ65.A98.T97.AK 72.KQJT.54.87632", 0},
        {"ace-king doubleton: the king does not head it, no note",
         "N:A94.432.QJT32.54 T83.765.AK.QJT93 KQJ65.A98.987.AK 72.KQJT.654.8762", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        ASSERT_TRUE(dealFromPbn(c.deal));
        startPlayForTest(kSouth, kNoSuit, '3');
        ASSERT_TRUE(playCard("HK"));
        ASSERT_TRUE(playCard("H2"));
        loadSeatToPlay();
        g.playDecisionFlagA = 0;
        const Suit before = g.curSuit;
        markShortHonourInLongest();
        EXPECT_EQ(g.playDecisionFlagA, c.noted);
        EXPECT_EQ(g.curSuit, before);
    }
}

TEST_F(EarlyRulesTest, DeclarerVoidDiscardsFromTenCardFitMissingTheQueen) {
    // 4S by West, dummy East. North leads the heart ace; West, fourth hand and void, holds the
    // jack to the eight of clubs opposite dummy's ace-king sixth, the queen out.
    const struct {
        const char* name;
        std::string_view deal;
        bool fires;
        const char* card;
    } cases[] = {
        {"J-T-9-8 opposite A-K sixth: the eight",
         "N:T98.AKQJT.KQJ.Q3 543.432.A.AK7654 76.98765.T9876.2 AKQJ2..5432.JT98", true, "C8"},
        {"the queen with partner: no long fit to keep",
         "N:T98.AKQJT.KQJ.73 543.432.A.AKQ654 76.98765.T9876.2 AKQJ2..5432.JT98", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        ASSERT_TRUE(dealFromPbn(c.deal));
        startPlayForTest(kWest, kSpades, '4');
        ASSERT_TRUE(playCard("HA"));
        ASSERT_TRUE(playCard("H2"));
        ASSERT_TRUE(playCard("H5"));
        loadSeatToPlay();
        computeCombinedSuitLengths();
        FollowingState s;
        s.trumps = kSpades;
        s.led = kHearts;
        s.partner = kEast;
        s.cardsOnTrick = 3;
        PlayContext ctx;
        const bool ended = declaringSideEarlyRules(ctx, s);
        if (c.fires) {
            EXPECT_TRUE(ended);
            EXPECT_EQ(ctx.decided, 1);
            EXPECT_EQ(cursorCardName(), c.card);
        } else if (ctx.decided == 1) {
            EXPECT_NE(cursorCardName(), "C8");
        }
    }
}

TEST_F(EarlyRulesTest, DeclarerKeepsHisMasterUnderDummysLastCardOfTheSuit) {
    // West declares. North leads the heart two to dummy's bare king and South's ten; West holds
    // A-9-8-7-6-5-4-3, nine hearts between the hands, the queen and jack out, and the spade
    // ace. With South marked in hearts and spades a suit to come back by, West follows low under
    // dummy's king and notes spades as the suit to go on with; unmarked, the rule does not apply
    // and nothing is noted. In 4D with eight trumps out, the spade ace is such a suit only while
    // no opponent has shown out of spades (North is void in them): once North has, it may be
    // ruffed, West has no other master, and nothing is noted.
    constexpr const char* kNorthHoldsSpades =
        "N:JT9.Q2.JT98.QJT9 KQ54.K.AKQ3.AK43 876.JT.7652.8762 A32.A9876543.4.5";
    constexpr const char* kNorthVoidInSpades =
        "N:.Q2.JT9876.QJT98 KQ54.K.AKQ3.AK43 JT9876.JT.52.762 A32.A9876543.4.5";
    const struct {
        const char* name;
        const char* deal;
        Suit trumps;
        bool southMarked;
        bool northShownOutOfSpades;
        Suit noted;
    } cases[] = {
        {"3NT, South marked in hearts", kNorthHoldsSpades, kNoSuit, true, false, kSpades},
        {"3NT, South unmarked", kNorthHoldsSpades, kNoSuit, false, false, kNoSuit},
        {"4D, nobody shown out of spades", kNorthVoidInSpades, kDiamonds, true, false, kSpades},
        {"4D, North shown out of spades", kNorthVoidInSpades, kDiamonds, true, true, kNoSuit},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        ASSERT_TRUE(dealFromPbn(c.deal));
        startPlayForTest(kWest, c.trumps, c.trumps == kNoSuit ? '3' : '4');
        ASSERT_TRUE(playCard("H2"));
        ASSERT_TRUE(playCard("HK"));
        ASSERT_TRUE(playCard("HT"));
        loadSeatToPlay();
        computeCombinedSuitLengths();
        g.trickShownOut[seatIndexNSEW(kSouth)][kHearts] = c.southMarked ? 1 : 0;
        g.trickShownOut[seatIndexNSEW(kNorth)][kSpades] = c.northShownOutOfSpades ? 1 : 0;
        g.defencePlanSuit = kNoSuit;
        FollowingState s;
        s.trumps = c.trumps;
        s.led = kHearts;
        s.partner = kEast;
        s.ourLength = 9;
        s.cardsOnTrick = 3;
        PlayContext ctx;
        const bool ended = declaringSideEarlyRules(ctx, s);
        EXPECT_EQ(g.defencePlanSuit, c.noted);
        if (c.noted != kNoSuit) {
            EXPECT_TRUE(ended);
            EXPECT_EQ(ctx.decided, 1);
            EXPECT_EQ(cursorCardName(), "H3");
            EXPECT_EQ(g.defencePlanSeat, kWest);
            EXPECT_EQ(g.chosenSuit, kSpades);
        }
    }
}

}  // namespace
