// Dummy's second-hand card when East declares and West is dummy and holds no tenace over the
// card led: an honour led into touching honours, the ace-queen-jack at a slam, the ace over
// partner's singleton; and the suit finders those rules ask about the other suits.
#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/valuation.h"
#include "engine/play/second_hand/dummy_second_hand.h"
#include "engine/play/second_hand/dummy_second_suit_finders.h"
#include "engine/play/support/combined_lengths.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/holdings.h"
#include "tests/support/play_fixture.h"
#include "tests/support/record_fixture.h"

namespace {

class DummySecondMainRulesTest : public RecordTest {
protected:
    // South leads a spade at trick one; dummy (West) is to play.
    void dummyToPlayAtTrickOne(const char* pbn, Suit trumps, char level, const char* lead) {
        ASSERT_TRUE(dealFromPbn(pbn));
        startPlayForTest(kEast, trumps, level);
        ASSERT_TRUE(playCard(lead));
        playAsSeat(kWest);
        loadHandForEvaluation();
        countDealtSuitLengths();
        recountActingHand();
        computeCombinedSuitLengths();
        g.curSuit = kSpades;
    }

    Rank westCardPlayed(Suit trumps, char level, const char* pbn, const char* lead) {
        resetSharedGlobalForTests();
        dummyToPlayAtTrickOne(pbn, trumps, level, lead);
        g.ewCardChosenFlag = 1;
        g.levelAdvanced = 0;
        g.countedLongestSuit = kSpades;
        PlayContext ctx;
        eastWestDeclarerSecondHand(ctx);
        EXPECT_EQ(ctx.decided, 1);
        EXPECT_EQ(g.curSuit, kSpades);
        return heldRank(kWest, kSpades, g.curCardIndex);
    }
};

// The jack led into West's king-queen over East's low cards: the king; at the three level with
// three spades in each hand and one ace in each hand, not the king.
TEST_F(DummySecondMainRulesTest, HonourLedIntoKingQueen) {
    constexpr const char* kThreeEach =
        "N:43.765.8765.9876 762.AKQJT.AKQ.AK AJT98.98.JT9.QJT KQ5.432.432.5432";
    constexpr const char* kFourWest =
        "N:4.765.8765.98765 762.AKQJT.AKQ.AK AJT98.98.JT9.QJT KQ53.432.432.432";
    constexpr const char* kOneAceEach =
        "N:43.654.8765.9876 762.KQJT9.KQJ.AK AJT98.87.AT9.QJT KQ5.A32.432.5432";
    const struct {
        const char* name;
        const char* pbn;
        char level;
        bool king;  // the king is played
    } cases[] = {
        {"four hearts: the king", kThreeEach, '4', true},
        {"three hearts, West's fourth spade: the king", kFourWest, '3', true},
        {"four hearts, one ace in each hand: the king", kOneAceEach, '4', true},
        {"three hearts, three spades each, one ace in each hand: not the king", kOneAceEach, '3',
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Rank played = westCardPlayed(kHearts, c.level, c.pbn, "SJ");
        EXPECT_EQ(played == kKing, c.king);
    }
}

// A slam, the ten led into West's ace-queen over East's singleton, the king out: the jack
// from ace-queen-jack, the queen without the jack.
TEST_F(DummySecondMainRulesTest, AceQueenOverTheTenAtASlam) {
    const struct {
        const char* name;
        const char* pbn;
        Rank expected;
    } cases[] = {
        {"ace-queen-jack: the jack",
         "N:7532.65.8765.765 6.AKQJT9.AKQ.AKQ KT98.87.JT9.JT98 AQJ4.432.432.432", kJack},
        {"ace-queen-five: the queen",
         "N:J732.65.8765.765 6.AKQJT9.AKQ.AKQ KT98.87.JT9.JT98 AQ54.432.432.432", kQueen},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(westCardPlayed(kHearts, '6', c.pbn, "ST"), c.expected);
    }
}

// A trump contract at trick one, a low spade led to West's ace over East's singleton: the ace.
TEST_F(DummySecondMainRulesTest, AceOverPartnersSingletonAtTrickOne) {
    EXPECT_EQ(westCardPlayed(kHearts, '4',
                             "N:T9732.65.876.765 6.AKQJT9.AKQ.AKQ KQJ8.87.JT9.JT98 A54.432.5432.432",
                             "S8"),
              kAce);
}

// After trick one, a spade led to West's king-queen-four in a suit the side marked for West:
// the four, while spades are still out.
TEST_F(DummySecondMainRulesTest, LowCardInTheSuitMarkedForTheSeat) {
    resetSharedGlobalForTests();
    ASSERT_TRUE(dealFromPbn("N:T73.765.876.8765 652.AKQ.AKQJ.KQJ AJ98.JT98.T9.AT9 KQ4.432.5432.432"));
    startPlayForTest(kEast, kNoSuit, '3');
    ASSERT_TRUE(playTrick({"CA", "C2", "C6", "CJ"}));
    ASSERT_TRUE(playCard("S8"));
    playAsSeat(kWest);
    loadHandForEvaluation();
    countDealtSuitLengths();
    recountActingHand();
    computeCombinedSuitLengths();
    g.curSuit = kSpades;
    g.levelBasic = 0;
    g.ewPlayPair[1] = kSpades;
    g.ewPlayPair[2] = kWest;
    PlayContext ctx;
    eastWestDeclarerSecondHand(ctx);
    ASSERT_EQ(ctx.decided, 1);
    EXPECT_EQ(g.curSuit, kSpades);
    EXPECT_EQ(heldRank(kWest, kSpades, g.curCardIndex), 3);  // the four
}

// Trick one of a game on eight trumps with the ace-king of trumps, the king led to West's
// ace doubleton, West's running clubs and East's diamond ace-king opposite West's queen third:
// the ace, diamonds planned for West and noted.
TEST_F(DummySecondMainRulesTest, AceDoubletonWithPartnersAceKingElsewhere) {
    const struct {
        const char* name;
        int sideTrumps;
        bool plansDiamonds;
    } cases[] = {
        {"eight trumps: the ace, diamonds planned", 8, true},
        {"nine trumps: no diamond plan", 9, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        dummyToPlayAtTrickOne(
            "N:98432.65.7632.87 76.AKJT98.AK.654 KQJT.Q7.JT98.JT9 A5.432.Q54.AKQ32", kHearts, '4',
            "SK");
        g.levelAdvanced = 1;
        g.levelBasic = 0;
        g.ewCardChosenFlag = 1;
        g.trumpSafetyFlag = 0;
        g.planTrickTarget = c.sideTrumps;
        g.planSuit = 0;
        PlayContext ctx;
        eastWestDeclarerSecondHand(ctx);
        EXPECT_EQ(g.planSuit == kDiamonds, c.plansDiamonds);
        if (c.plansDiamonds) {
            ASSERT_EQ(ctx.decided, 1);
            EXPECT_EQ(heldRank(kWest, kSpades, g.curCardIndex), kAce);
            EXPECT_EQ(g.chosenSuitMemo, kDiamonds);
            EXPECT_EQ(g.planFlag, 1);
        }
    }
}

// Trick one, a low spade to West's king-queen-four over East's ace doubleton, West's single
// low trump under East's top trumps and West's diamond ace the only master outside: trumps
// noted, spades planned for East, and the queen played after the top card was recorded.
TEST_F(DummySecondMainRulesTest, QueenUnderPartnersAceWithTheMasterElsewhere) {
    resetSharedGlobalForTests();
    dummyToPlayAtTrickOne("N:7632.6543.T9.JT9 A5.AKJ98.876.876 JT98.QT7.KQJ.AKQ KQ4.2.A5432.5432",
                          kHearts, '4', "S8");
    g.levelAdvanced = 0;
    g.ewCardChosenFlag = 1;
    g.planTrickTarget = 0;
    PlayContext ctx;
    eastWestDeclarerSecondHand(ctx);
    ASSERT_EQ(ctx.decided, 1);
    EXPECT_EQ(g.curSuit, kSpades);
    EXPECT_EQ(heldRank(kWest, kSpades, g.curCardIndex), kQueen);
    EXPECT_EQ(g.chosenSuitMemo, kHearts);
    EXPECT_EQ(g.playRuleFlagC, 1);
    EXPECT_EQ(g.planSuit, kSpades);
    EXPECT_EQ(g.planSeat, kEast);
}

// Trick one of 3NT, the two of spades led to West's Q-6-5 under East's A-K-4-3; the counted
// clubs headed by East's ace and West's queen, the king out. With seven clubs in dummy West
// wins cheaply with the five and clubs are planned for East; with four in dummy (seven between
// the hands) the queen goes up without a plan.
TEST_F(DummySecondMainRulesTest, QueenUnderPartnersAceKingWithSevenClubsInDummy) {
    const struct {
        const char* name;
        const char* pbn;
        Rank card;
        bool plansClubs;
    } cases[] = {
        {"seven clubs in dummy: the five, clubs planned for East",
         "N:JT98.QT98.QT9.KJ AK43.AKJ.AKJ5.A2 72.7652.87643.T3 Q65.43.2.Q987654", 4, true},
        {"four clubs in dummy, seven with declarer's: the queen, no plan",
         "N:JT98.QT98.QT9.KJ AK43.AKJ.AKJ.A32 72.765.8765.T654 Q65.432.432.Q987", kQueen, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        dummyToPlayAtTrickOne(c.pbn, kNoSuit, '3', "S2");
        g.levelAdvanced = 1;
        g.levelBasic = 0;
        g.playMemoSuitC = 0;
        g.countedLongestSuit = kClubs;
        g.planSuit = 0;
        g.planSeat = 0;
        g.planFlag = 0;
        PlayContext ctx;
        eastWestDeclarerSecondHand(ctx);
        ASSERT_EQ(ctx.decided, 1);
        EXPECT_EQ(heldRank(kWest, kSpades, g.curCardIndex), c.card);
        EXPECT_EQ(g.planSuit == kClubs && g.planSeat == kEast && g.planFlag == 1, c.plansClubs);
    }
}

TEST_F(DummySecondMainRulesTest, SuitFinders) {
    using namespace dummy_second;
    struct Hold {
        Seat seat;
        Suit suit;
        const char* ranks;
    };
    const struct {
        const char* name;
        bool (*finder)();
        Hold a;
        Hold b;
        Suit expected;  // kNoSuit: the finder answers false
    } cases[] = {
        {"partner's ace-king doubleton opposite queen third", pickSuitPartnerAceKingDoubleton,
         {kEast, kDiamonds, "AK"}, {kWest, kDiamonds, "Q54"}, kDiamonds},
        {"partner's ace-king opposite three low", pickSuitPartnerAceKingDoubleton,
         {kEast, kDiamonds, "AK"}, {kWest, kDiamonds, "654"}, kNoSuit},
        {"queen-jack third opposite ace fourth", pickSuitQueenJackOppositeAce,
         {kEast, kClubs, "QJ5"}, {kWest, kClubs, "A432"}, kClubs},
        {"partner's ace-queen opposite ten third", pickSuitPartnerAceQueenOppositeThree,
         {kEast, kClubs, "AQ5"}, {kWest, kClubs, "T43"}, kClubs},
        {"partner's ace-queen opposite jack third", pickSuitPartnerAceQueenOppositeThree,
         {kEast, kClubs, "AQ5"}, {kWest, kClubs, "J43"}, kNoSuit},
        {"partner's king-queen fifth opposite three", pickSuitPartnerLongQueenSecond,
         {kEast, kDiamonds, "KQ765"}, {kWest, kDiamonds, "J43"}, kDiamonds},
        {"partner's ace-queen fifth", pickSuitPartnerLongQueenSecond,
         {kEast, kDiamonds, "AQ765"}, {kWest, kDiamonds, "J43"}, kNoSuit},
        {"partner's ace-ten opposite queen-jack-nine", pickSuitPartnerAceDoubletonKingOut,
         {kEast, kClubs, "AT"}, {kWest, kClubs, "QJ9"}, kClubs},
        {"partner's ace-ten opposite the king", pickSuitPartnerAceDoubletonKingOut,
         {kEast, kClubs, "AT"}, {kWest, kClubs, "KJ9"}, kNoSuit},
        {"five high cards opposite partner's doubleton", otherSuitWithFiveHighCards,
         {kEast, kDiamonds, "AK"}, {kWest, kDiamonds, "QJT"}, kDiamonds},
        {"four high cards opposite partner's doubleton", otherSuitWithFiveHighCards,
         {kEast, kDiamonds, "AK"}, {kWest, kDiamonds, "QJ4"}, kNoSuit},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        setPlayContract(kEast, kHearts);
        setHolding(c.a.seat, c.a.suit, c.a.ranks);
        setHolding(c.b.seat, c.b.suit, c.b.ranks);
        g.curSeat = kWest;
        g.curSuit = kSpades;
        g.chosenSuit = kNoSuit;
        const bool found = c.finder();
        EXPECT_EQ(found, c.expected != kNoSuit);
        EXPECT_EQ(g.curSuit, kSpades);
        if (c.expected != kNoSuit && c.finder != otherSuitWithFiveHighCards) {
            EXPECT_EQ(g.chosenSuit, c.expected);
        }
    }
}

}  // namespace
