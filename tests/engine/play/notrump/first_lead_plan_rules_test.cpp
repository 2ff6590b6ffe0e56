// The declaring side's notrump lead rules for contract-making and planned suits, called on a
// small deal after the first trick: a long running suit that makes the contract is noted as the
// side's suit; without the tricks counted with partner the planned-suit rules stand aside.
#include "engine/play/notrump/first_lead_plan_rules.h"

#include <string_view>

#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/valuation.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/dummy_hand_count.h"
#include "engine/play/support/play_cursor.h"
#include "tests/engine/play/notrump/notrump_lead_fixture.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/play_fixture.h"
#include "tests/support/record_fixture.h"

namespace {

// South holds A-K-Q to seven clubs, the spade ace and the red ace-kings; North holds nothing. West
// leads a diamond to South's ace.
constexpr std::string_view kLongClubs =
    "N:432.432.5432.432 KQJT.QJ5.QJ6.JT9 A5.AK.AK.AKQ8765 9876.T9876.T987.";

class FirstLeadPlanRulesTest : public NotrumpLeadFixture {
protected:
    // South declares at the level given and wins the first trick with the diamond ace.
    void start(char level) {
        ASSERT_NO_FATAL_FAILURE(startSouthLead(kLongClubs, level, {{"DT", "D2", "DJ", "DA"}}));
        ASSERT_EQ(g.lastTrickWinner.seat, kSouth);
    }
};

TEST_F(FirstLeadPlanRulesTest, ARunningSuitThatMakesTheContractIsNotedAsTheSidesSuit) {
    // Seven club tricks beside five aces and kings make one notrump: clubs become the side's
    // suit.
    start('1');
    Flag decided = 0;
    firstLeadPlanRules(kDiamonds, 1, true, decided);
    EXPECT_EQ(g.chosenSuitMemo, kClubs);
    EXPECT_NE(g.suitChoiceFlags[1], 0);
    EXPECT_NE(g.playFlagE, 0);
    if (decided != 0) {
        EXPECT_EQ(g.chosenSuit, kClubs);
    }
}

TEST_F(FirstLeadPlanRulesTest, WithoutTheTricksThePlannedSuitRulesStandAside) {
    // Twelve tricks at most are short of seven notrump: nothing is decided and no suit is noted.
    start('7');
    const Suit memo = g.chosenSuitMemo;
    Flag decided = 0;
    EXPECT_TRUE(firstLeadPlanRules(kDiamonds, 1, true, decided));
    EXPECT_EQ(decided, 0);
    EXPECT_EQ(g.chosenSuitMemo, memo);
}

TEST_F(FirstLeadPlanRulesTest, TheNotedPlanSuitIsLedFromItsMaster) {
    // Later in the play, spades noted as the plan suit and South holding the ace: the ace. Not
    // noted, or noted for another suit than the plan's: not this rule.
    struct Case {
        Flag noted;
        Suit planSuit;
        bool spadeAce;
    };
    for (const Case& c :
         {Case{1, kSpades, true}, Case{0, kSpades, false}, Case{1, kHearts, false}}) {
        SCOPED_TRACE(testing::Message() << "noted " << int(c.noted) << " plan " << c.planSuit);
        start('1');
        g.chosenSuitMemo = kSpades;
        g.suitChoiceFlags[1] = c.noted;
        g.planSuit = c.planSuit;
        g.planSeat = kSouth;
        g.planFlag = 1;
        Flag decided = 0;
        firstLeadPlanRules(kDiamonds, 5, true, decided);
        EXPECT_EQ(decided != 0 && g.chosenSuit == kSpades && chosenRank() == kAce, c.spadeAce);
    }
}

}  // namespace

// South declares one notrump with the black masters; the hearts differ. West leads a diamond to
// South's ace.
class FirstLeadPlanHeartsTest : public NotrumpLeadFixture {
protected:
    void start(std::string_view pbn) {
        ASSERT_NO_FATAL_FAILURE(startSouthLead(pbn, '1', {{"DT", "D4", "DJ", "DA"}}));
        countPairLengthsAsDealt();
    }
};

TEST_F(FirstLeadPlanHeartsTest, PartnersAceInALongSuitMissingKingAndQueen) {
    // North's A-10-9 fifth opposite South's jack third, king and queen out: hearts are planned
    // and led from the top.
    start("N:432.AT987.54.876 JT98.KQ5.KQJ.J54 AKQ.J32.A32.AKQ2 765.64.T9876.T93");
    Flag decided = 0;
    EXPECT_TRUE(firstLeadPlanRules(kDiamonds, 5, true, decided));
    EXPECT_NE(decided, 0);
    EXPECT_EQ(g.chosenSuit, kHearts);
    EXPECT_EQ(g.planSuit, kHearts);
    EXPECT_EQ(chosenRank(), kJack);
}

TEST_F(FirstLeadPlanHeartsTest, ASolidSuitWithAnEntryIsLedFromTheTop) {
    // South's Q-10 third opposite A-K-9 fifth, the jack out, the spade ace an entry: the queen.
    start("N:432.AK987.54.876 JT98.J65.KQJ.J54 AKQ.QT2.A32.AKQ2 765.43.T9876.T93");
    Flag decided = 0;
    firstLeadPlanRules(kDiamonds, 5, true, decided);
    EXPECT_NE(decided, 0);
    EXPECT_EQ(g.chosenSuit, kHearts);
    EXPECT_EQ(chosenRank(), kQueen);
    EXPECT_EQ(g.chosenSuitMemo, kHearts);
}

// Dummy (North) holds A-K-Q-10 sixth of hearts, the black aces and two small diamonds after the
// side bid three notrump; declarer holds the diamond ace. North wins the heart jack lead with
// the queen.
constexpr std::string_view kDummysStrongHearts =
    "N:A32.AKQT87.32.A2 765.652.9876.654 KQ4.43.AK54.KQJ3 JT98.J9.QJT.T987";
// Dummy with A-K-Q-10-9 sixth of hearts, no clubs and four small diamonds opposite declarer's
// ace-king doubleton.
constexpr std::string_view kDummysFourDiamonds =
    "N:A32.AKQT98.5432. 765.652.9876.654 KQ4.743.AK.KQJ32 JT98.J.QJT.AT987";

class FirstLeadPlanDummyTest : public NotrumpLeadFixture {
protected:
    void start(char ourLevel, std::string_view deal = kDummysStrongHearts) {
        ASSERT_TRUE(dealFromPbn(deal));
        startPlayForTest(kSouth, kNoSuit, '3');
        countDummyHand(true);
        ASSERT_TRUE(playTrick({"HJ", "HQ", "H2", "H3"}));
        ASSERT_EQ(g.lastTrickWinner.seat, kNorth);
        g.nsLastBid[kCallLevel] = ourLevel;
        g.nsLastBid[kCallStrain] = 'N';
        g.nsLastBid[kCallLetter] = 'S';
        g.curSuit = g.lastTrickWinner.suit;
        g.savedLeadSeat = kNorth;
        playAsSeat(kNorth);
        loadHandForEvaluation();
        countDealtSuitLengths();
        // Dummy plays with declarer's counts.
        g.bidderSeat = kSouth;
        recountActingHand();
        refreshDummySuitCounts();
    }
};

TEST_F(FirstLeadPlanDummyTest, StrongLongSuitAfterAThreeLevelBidLedFromDummysLowestCard) {
    // After the three-level bid dummy leads its own lowest heart, not a card counted from
    // declarer's hand; after a one-level bid the rule stands aside.
    for (const char level : {'3', '1'}) {
        SCOPED_TRACE(testing::Message() << "our last bid at level " << level);
        start(level);
        Flag decided = 0;
        firstLeadPlanRules(kHearts, 1, false, decided);
        const bool lowHeart = decided != 0 && g.chosenSuit == kHearts && chosenRank() == kSeven;
        EXPECT_EQ(lowHeart, level == '3');
    }
}

TEST_F(FirstLeadPlanDummyTest, TheNotedPlanSuitIsLedFromDummysOwnLowestCard) {
    // Later in the play diamonds are noted as dummy's plan suit, declarer holding the master:
    // dummy leads its own lowest diamond, not the card at declarer's count (four diamonds
    // opposite dummy's two, or two opposite dummy's four).
    for (const std::string_view deal : {kDummysStrongHearts, kDummysFourDiamonds}) {
        SCOPED_TRACE(deal);
        start('1', deal);
        g.chosenSuitMemo = kDiamonds;
        g.suitChoiceFlags[1] = 1;
        g.planSuit = kDiamonds;
        g.planSeat = kNorth;
        g.planFlag = 1;
        Flag decided = 0;
        firstLeadPlanRules(kHearts, 5, false, decided);
        ASSERT_NE(decided, 0);
        EXPECT_EQ(g.chosenSuit, kDiamonds);
        EXPECT_EQ(chosenRank(), kTwo);
    }
}

// South's A-K-Q fifth of diamonds opposite three small, the ace and king played: one diamond is
// left with the opponents.
constexpr std::string_view kOneDiamondOut =
    "N:532.432.654.6543 876.9876.87.T987 AK4.AK5.AKQ32.A2 QJT9.QJT.JT9.KQJ";

class FirstLeadPlanDiamondsTest : public NotrumpLeadFixture {
protected:
    void start() {
        ASSERT_NO_FATAL_FAILURE(startSouthLead(
            kOneDiamondOut, '3', {{"DJ", "D4", "D7", "DA"}, {"DK", "DT", "D5", "D8"}}));
        ASSERT_EQ(g.lastTrickWinner.seat, kSouth);
        computeCombinedSuitLengths();
    }
};

TEST_F(FirstLeadPlanDiamondsTest, OneCardOutOfTheLongSuitIsHandedToTheCardChoice) {
    // Early the diamonds are noted and handed to the card choice; after trick five not.
    for (const int tricks : {2, 6}) {
        SCOPED_TRACE(testing::Message() << "tricks " << tricks);
        start();
        g.chosenSuitMemo = 0;
        Flag decided = 0;
        const bool passedOn = firstLeadPlanRules(kDiamonds, tricks, true, decided);
        EXPECT_EQ(passedOn && g.chosenSuitMemo == kDiamonds, tricks == 2);
    }
}
