// The continuation rules' later stretches, each run on its own from small deals.
#include "engine/play/north_defence/continuation_groups.h"
#include "engine/play/north_defence/continuation_rules.h"
#include "tests/engine/play/north_defence/defence_lead_fixture.h"
#include "tests/support/whole_deal.h"

namespace {

using ContinuationStretchesTest = DefenceLeadTest;

ContinuationTerms continuationTermsFor(const DefenceTerms& t) {
    ContinuationTerms c;
    c.completed = t.completed;
    c.lastWon = t.lastWon;
    c.partner = t.partner;
    c.reversed = t.reversed;
    return c;
}

TEST_F(ContinuationStretchesTest, FourCardSuitToTheTwoAfterDummysSingletonWithoutAMaster) {
    // North cashed the heart ace from A-J-8-3-2 against West's four spades and keeps J-8-3-2
    // over dummy's 10-9-7. Dummy's singleton diamond is no suit to cash: North's queen is not
    // master there. The hearts are then North's four-card suit to the two: it leads the two.
    ASSERT_TRUE(
        playFromDeal("N:74.AJ832.Q63.954 KQ53.T976.5.AKQ7 986.Q54.JT9.JT86 AJT2.K.AK8742.32", kWest,
                     {{"HA", "H6", "H4", "HK"}}));
    ASSERT_EQ(g.lastTrickWinner.seat, kNorth);
    ContinuationTerms c = continuationTermsFor(terms);
    continuationLateRules(c, decided);
    ASSERT_TRUE(decided);
    EXPECT_EQ(g.chosenSuit, kHearts);
    EXPECT_EQ(g.chosenCardIndex, 4);
}

TEST_F(ContinuationStretchesTest, ShortKingOfDummysLongSuitAfterATrumpTrick) {
    // North won the first trick with the trump ace and holds K-5 of hearts, dummy's untouched
    // long suit headed by Q-J-10. With the points placed (23 between North and the play seat)
    // North leads the heart king from declarer's left, not a trump, and plans hearts.
    ASSERT_TRUE(
        playFromDeal("N:A74.K5.QJ98.QJ98 653.QJT987.43.52 82.432.T652.T764 KQJT9.A6.AK7.AK3", kWest,
                     {{"SA", "S3", "S2", "S9"}}));
    ASSERT_EQ(g.lastTrickWinner.seat, kNorth);
    g.bidderHcp = 10;
    g.playSeatHcp = 13;
    ContinuationTerms c = continuationTermsFor(terms);
    continuationHighLeadRules(c, decided);
    ASSERT_TRUE(decided);
    EXPECT_EQ(g.chosenSuit, kHearts);
    EXPECT_EQ(g.chosenCardIndex, 1);
    EXPECT_EQ(g.defencePlanSuit, kHearts);
}

TEST_F(ContinuationStretchesTest, NoThirdRoundOfTheKingSuitFromTheAceKingDoubleton) {
    // West led the king and then the ace from A-K doubleton against South's four hearts; dummy
    // keeps the spade queen. Going on with the king's suit at the third trick needs a spade
    // West no longer holds: that rule does not apply, and no spade is named.
    ASSERT_TRUE(
        playFromDeal("N:Q98.AT62.AK432.A J632.8.Q6.QT7632 T754.KQJ3.T95.84 AK.9754.J87.KJ95", kSouth,
                     {{"SK", "S8", "S2", "S4"}, {"SA", "S9", "S3", "S5"}}));
    ASSERT_EQ(g.lastTrickWinner.seat, kWest);
    ContinuationTerms c = continuationTermsFor(terms);
    continuationFollowUpRules(c, decided);
    EXPECT_FALSE(decided && g.chosenSuit == kSpades);
}

// Rule 15 returns to the suit of the last trick only while the seat holds a card of it: West
// led its singleton club ace against two hearts and won the trick with it, East's seven
// encouraging; West's next lead is not "the top club" it no longer holds.
using ContinuationDealsTest = WholeDealTest;

TEST_F(ContinuationDealsTest, TheSuitWonWithTheSeatsLastCardIsNotLedAgain) {
    const PlayedDeal d = playOut("N:Q95.4.QJ6.JT9852 KT.K65.T732.Q764 A76.AJ92.A984.K3 J8432.QT873.K5.A",
                                 kHearts, '2', kSouth);
    ASSERT_TRUE(d.failure.empty()) << d.failure;
    ASSERT_GE(d.tricks.size(), 2U);
    EXPECT_EQ(d.tricks[0].lead(), "CA");
    EXPECT_EQ(d.tricks[1].leader, kWest);
    EXPECT_EQ(d.answersReplaced, 0) << d.text();
}

}  // namespace

namespace {

using ContinuationSwitchesTest = DefenceLeadTest;

TEST_F(ContinuationSwitchesTest, PartnersFiveEncouragesWithReversedSignals) {
    // North leads the heart ace from A-9-4-3 against West's four spades; dummy's side suits
    // are two of each red suit after the first trick, so none is its shortest. With reversed signals partner's five
    // encourages (the five or lower): North goes on with its top heart, the nine.
    ASSERT_TRUE(playFromDeal(
        "N:872.A943.864.753 KQ4.K87.97.A9842 653.652.AKQ53.KT AJT9.QJT.JT2.QJ6", kWest,
        {{"HA", "H7", "H5", "HT"}}, true));
    ASSERT_EQ(g.lastTrickWinner.seat, kNorth);
    ContinuationTerms c = continuationTermsFor(terms);
    continuationSwitchRules(c, decided);
    ASSERT_TRUE(decided);
    EXPECT_EQ(g.chosenSuit, kHearts);
    EXPECT_EQ(g.chosenCardIndex, 1);
}

TEST_F(ContinuationStretchesTest, ALowLeadThatFindsNoCardLeavesItsSuitForTheClosingRules) {
    // North, declarer's left, won the second trick with the heart king; partner's six reads
    // as discouraging and as encouraging with reversed signals. Dummy holds the ace of trumps
    // and of clubs and three diamonds to the king: the fourth suit under dummy's aces is
    // diamonds, and North is void in them. The low lead finds no card and leaves diamonds
    // current, so the hearts North holds are not led on partner's signal; dummy's one other
    // master, the club ace, sends North to its second club, the jack.
    ASSERT_TRUE(playFromDeal(
        "N:853.KJ9742..QJ63 AK2.Q85.K53.A754 J974.T6.QJT9.KT9 QT6.A3.A87642.82", kWest,
        {{"S3", "S2", "S4", "SQ"}, {"H3", "HK", "H5", "H6"}}, true));
    ASSERT_EQ(g.lastTrickWinner.seat, kNorth);
    g.countedLongestSuit = kHearts;
    ContinuationTerms c = continuationTermsFor(terms);
    continuationClosingRules(c, decided);
    ASSERT_TRUE(decided);
    EXPECT_EQ(g.chosenSuit, kClubs);
    EXPECT_EQ(g.chosenCardIndex, 2);
    EXPECT_NE(g.leadMemo, kHearts);
}

}  // namespace

namespace {

using ContinuationSignalSlotsTest = DefenceLeadTest;

TEST_F(ContinuationSignalSlotsTest, NoCardOfDummysSecondSingletonIsTheFiveOrLower) {
    // South leads the heart ten against East's four spades and North wins with the ace. Dummy
    // has two singletons, the club and the diamond five; South has played no diamond, and an
    // empty slot is the five or lower. With reversed signals that encourages, and North leads
    // its low diamond from K-Q-4; with normal signals it does not.
    const struct {
        const char* name;
        bool reversed;
        bool diamond;
    } cases[] = {
        {"normal signals", false, false},
        {"reversed signals", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(playFromDeal(
            "N:JT.AK.KQ4.KQJT98 AKQ.QJ7.AJ76.A76 32.T98.T9832.432 987654.65432.5.5", kEast,
            {{"HT", "H2", "HA", "H7"}}, c.reversed));
        ASSERT_EQ(g.lastTrickWinner.seat, kNorth);
        ContinuationTerms t = continuationTermsFor(terms);
        continuationHighLeadRules(t, decided);
        const bool lowDiamond = decided != 0 && g.chosenSuit == kDiamonds && g.chosenCardIndex == 3;
        EXPECT_EQ(lowDiamond, c.diamond)
            << "suit " << g.chosenSuit << " index " << g.chosenCardIndex;
    }
}

TEST_F(ContinuationSignalSlotsTest, PartnerVoidInDummysLongSuitIsTheFiveOrLower) {
    // South leads a low trump against East's four spades and North wins with the ace. Dummy's
    // long suit is its Q-J-10-9-8-7 of clubs, North holds the bare king and South none: an
    // empty slot is the five or lower. With normal signals that discourages clubs, and North
    // leads the top of its noted heart suit; with reversed signals it does not discourage.
    const struct {
        const char* name;
        bool reversed;
        bool heart;
    } cases[] = {
        {"normal signals", false, true},
        {"reversed signals", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(playFromDeal(
            "N:A6.K8765.65432.K KQJT.AQ.A.A65432 9872.JT92.JT987. 543.43.KQ.QJT987", kEast,
            {{"S2", "S3", "SA", "ST"}}, c.reversed));
        ASSERT_EQ(g.lastTrickWinner.seat, kNorth);
        g.leadMemo = kHearts;
        ContinuationTerms t = continuationTermsFor(terms);
        continuationHighLeadRules(t, decided);
        const bool topHeart = decided != 0 && g.chosenSuit == kHearts && g.chosenCardIndex == 1;
        EXPECT_EQ(topHeart, c.heart) << "suit " << g.chosenSuit << " index " << g.chosenCardIndex;
        if (!c.heart) {
            EXPECT_FALSE(decided);
        }
    }
}

}  // namespace
