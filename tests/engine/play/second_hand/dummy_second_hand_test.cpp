// Dummy's second-hand card when East declares and West is dummy: the tenace, the ace-queen-jack
// in a long trump contract, the queen from ace-queen in the plan suit, and whether partner
// holds the master of the suit.
#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/valuation.h"
#include "engine/play/following/east_west_card.h"
#include "engine/play/second_hand/dummy_second_hand.h"
#include "engine/play/second_hand/dummy_second_terms.h"
#include "engine/play/support/combined_lengths.h"
#include "tests/engine/play/following/following_position.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/holdings.h"
#include "tests/support/play_fixture.h"
#include "tests/support/record_fixture.h"

namespace {

class DummySecondHandTest : public RecordTest {
protected:
    // South wins the club ace at trick one and leads a low spade; dummy (West) is to play.
    void dummyToPlayOnSpadeLead(const char* pbn, Suit trumps, const char* spade) {
        ASSERT_TRUE(dealFromPbn(pbn));
        startPlayForTest(kEast, trumps, '4');
        ASSERT_TRUE(playTrick({"CA", "C2", "C6", "CJ"}));
        ASSERT_TRUE(playCard(spade));
        playAsSeat(kWest);
        loadHandForEvaluation();
        countDealtSuitLengths();
        recountActingHand();
        computeCombinedSuitLengths();
        g.curSuit = kSpades;
    }
};

// West A-Q-4 of spades over East's 6-5-2, South's king behind; East's top hearts, diamonds and
// clubs.
constexpr const char* kTenaceDeal =
    "N:T73.765.876.8765 652.AKQ.AKQJ.KQJ KJ98.JT98.T9.AT9 AQ4.432.5432.432";
// West A-Q-J of spades over East's singleton and seven solid trumps.
constexpr const char* kLongTrumpsDeal =
    "N:T532.654.876.876 6.AKQJT98.AK.KQJ K9874.7.QJT9.AT9 AQJ.32.5432.5432";

TEST_F(DummySecondHandTest, CardFromTheTenaceOrThePlanSuit) {
    const struct {
        const char* name;
        bool canBeat;          // the driver marked a card that beats the lead
        Suit planned;          // the side's plan suit
        Rank expected;
    } cases[] = {
        {"after trick one the tenace plays the queen", true, 0, kQueen},
        {"ace-queen in the plan suit, partner low: the queen", false, kSpades, kQueen},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        dummyToPlayOnSpadeLead(kTenaceDeal, kNoSuit, "S8");
        g.ewCardChosenFlag = c.canBeat ? 1 : 0;
        g.planSuitCount = c.planned;
        g.levelAdvanced = 0;
        PlayContext ctx;
        eastWestDeclarerSecondHand(ctx);
        ASSERT_EQ(ctx.decided, 1);
        EXPECT_EQ(g.curSuit, kSpades);
        EXPECT_EQ(heldRank(kWest, kSpades, g.curCardIndex), c.expected);
    }
}

TEST_F(DummySecondHandTest, AceQueenJackOverPartnersSingletonWithLongTrumps) {
    const struct {
        const char* name;
        int sideTrumps;
        bool plansSpades;
    } cases[] = {
        {"ten trumps between the hands: the ace, spades planned", 10, true},
        {"nine trumps: the rule stays silent", 9, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        dummyToPlayOnSpadeLead(kLongTrumpsDeal, kHearts, "S4");
        g.ourSuitLengths[kSpades] = 4;  // the side's four spades as dealt
        g.planTrickTarget = c.sideTrumps;
        g.ewCardChosenFlag = 0;
        g.planSuit = 0;
        PlayContext ctx;
        eastWestDeclarerSecondHand(ctx);
        EXPECT_EQ(g.planSuit == kSpades, c.plansSpades);
        if (c.plansSpades) {
            EXPECT_EQ(ctx.decided, 1);
            EXPECT_EQ(heldRank(kWest, kSpades, g.curCardIndex), kAce);
        }
    }
}

// West A-Q-4 of spades and the diamond ace-king-queen alone over East's low doubleton and
// seven hearts without the queen; the clubs unresolved between the hands. The ace is played
// when the diamonds, five between the hands, can be cashed; longer, the queen.
TEST_F(DummySecondHandTest, AceFromTheTenaceWhenATopThreeSuitWaits) {
    const struct {
        const char* name;
        int diamonds;  // the side's diamonds as counted
        Rank expected;
        Suit chosen;
    } cases[] = {
        {"five diamonds between the hands: the ace", 5, kAce, kDiamonds},
        {"six diamonds counted: the queen", 6, kQueen, kNoSuit},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        dummyToPlayOnSpadeLead(
            "N:T763.Q65.87654.6 52.AKJT987.32.JT KJ98.4.JT9.AKQ98 AQ4.32.AKQ.75432", kHearts,
            "S8");
        g.ourSuitLengths[kDiamonds] = c.diamonds;
        g.ewCardChosenFlag = 1;
        PlayContext ctx;
        eastWestDeclarerSecondHand(ctx);
        ASSERT_EQ(ctx.decided, 1);
        EXPECT_EQ(g.curSuit, kSpades);
        EXPECT_EQ(heldRank(kWest, kSpades, g.curCardIndex), c.expected);
        if (c.chosen != kNoSuit) {
            EXPECT_EQ(g.chosenSuit, c.chosen);
        }
    }
}

// At the Advanced level, West's Q-6-4 of spades under East's ace after trick one: the block
// under partner's master starts from the four, but spades are the suit the side's honour plan
// picks and East's ace is not level with the eight led, so the queen is played.
TEST_F(DummySecondHandTest, UnderPartnersAceInThePlanSuit) {
    resetSharedGlobalForTests();
    dummyToPlayOnSpadeLead("N:T73.765.876.8765 A52.AKQ.AKQJ.KQJ KJ98.JT98.T9.AT9 Q64.432.5432.432",
                           kNoSuit, "S8");
    g.levelAdvanced = 1;
    g.levelBasic = 0;
    g.ewCardChosenFlag = 1;
    PlayContext ctx;
    eastWestDeclarerSecondHand(ctx);
    ASSERT_EQ(ctx.decided, 1);
    EXPECT_EQ(g.curSuit, kSpades);
    EXPECT_EQ(heldRank(kWest, kSpades, g.curCardIndex), kQueen);
}

// Notrump, West's doubleton king in the plan suit over East's low spades after trick one: the
// king from king and a card below the ten; king-ten is handed to the card within the suit led,
// which plays the king as well.
TEST_F(DummySecondHandTest, DoubletonHonourInThePlanSuit) {
    const struct {
        const char* name;
        const char* pbn;
        Rank expected;
    } cases[] = {
        {"king-nine: the king",
         "N:Q743.765.876.876 652.AKQ.AKQJ.KQJ AJT8.JT98.T9.AT9 K9.432.5432.5432", kKing},
        {"king-ten: the king by the hand-over",
         "N:Q743.765.876.876 652.AKQ.AKQJ.KQJ AJ98.JT98.T9.AT9 KT.432.5432.5432", kKing},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        dummyToPlayOnSpadeLead(c.pbn, kNoSuit, "S8");
        g.levelAdvanced = 1;
        g.ewCardChosenFlag = 1;
        g.planSuitCount = kSpades;
        PlayContext ctx;
        eastWestDeclarerSecondHand(ctx);
        ASSERT_EQ(ctx.decided, 1);
        EXPECT_EQ(heldRank(kWest, kSpades, g.curCardIndex), c.expected);
    }
}

TEST_F(DummySecondHandTest, PartnerHoldsTheMasterOfTheSuit) {
    const struct {
        const char* name;
        const char* east;   // East's spades (West's partner)
        const char* west;   // West's spades
        bool acePlayed;
        bool expected;
    } cases[] = {
        {"partner's ace", "A5", "Q3", false, true},
        {"partner's king over the seat's ace", "K5", "A3", false, true},
        {"partner's king after the ace was played", "K5", "Q3", true, true},
        {"partner's king with the ace out", "K5", "Q3", false, false},
        {"partner's queen", "Q5", "J3", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        setPlayContract(kEast, kHearts);
        setHolding(kEast, kSpades, c.east);
        setHolding(kWest, kSpades, c.west);
        if (c.acePlayed) g.suitCardsOut[kSpades][1].rank = kAce;
        g.trickWinningCard.seat = kSouth;
        g.curSeat = kWest;
        g.curSuit = kSpades;
        EXPECT_EQ(partnerHoldsMasterOfSuit(), c.expected);
    }
}

// West's hearts over East's: a suit of eight with West's top honour opposite the jack second,
// the queen out; in a small slam with ace-nine opposite king-jack it becomes chosenSuit.
TEST_F(DummySecondHandTest, SuitWithJackOppositeTopHonour) {
    const struct {
        const char* name;
        const char* west;
        const char* east;
        char level;
        bool expected;
        Suit chosen;
    } cases[] = {
        {"a slam, ace-nine opposite king-jack: hearts chosen", "A952", "KJ43", '6', true, kHearts},
        {"a game: found, nothing chosen", "A952", "KJ43", '4', true, kNoSuit},
        {"king-eight opposite ace-jack at a slam: found, nothing chosen", "K852", "AJ43", '6', true,
         kNoSuit},
        {"partner's jack third: no suit", "A952", "KTJ3", '6', false, kNoSuit},
        {"the seat's queen: no suit", "AQ52", "KJ43", '6', false, kNoSuit},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        setPlayContract(kEast, kNoSuit);
        setHolding(kWest, kHearts, c.west);
        setHolding(kEast, kHearts, c.east);
        g.ourSuitLengths[kHearts] = 8;
        g.callLevel = c.level;
        g.chosenSuit = kNoSuit;
        g.curSeat = kWest;
        g.curSuit = kSpades;
        EXPECT_EQ(dummy_second::suitWithJackOppositeTopHonour(), c.expected);
        EXPECT_EQ(g.chosenSuit, c.chosen);
        EXPECT_EQ(g.curSuit, kSpades);
    }
}

// Through the East-West driver, dummy's card over the low spade is one it holds in the suit.
TEST_F(DummySecondHandTest, DriverHandsDummysTurnToItsRules) {
    resetSharedGlobalForTests();
    ASSERT_TRUE(dealFromPbn(kTenaceDeal));
    startPlayForTest(kEast, kNoSuit, '4');
    ASSERT_TRUE(playTrick({"CA", "C2", "C6", "CJ"}));
    ASSERT_TRUE(playCard("S8"));
    loadSeatToPlay();
    ASSERT_EQ(g.curSeat, kWest);
    playEastWestCard();
    EXPECT_TRUE(cursorCardIsLegal());
    EXPECT_EQ(g.curSuit, kSpades);
}

}  // namespace
