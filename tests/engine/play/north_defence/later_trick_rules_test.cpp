// The later-trick lead rules of the defence in a suit contract, run on their own from small deals.
#include "engine/play/north_defence/main_block_rules.h"
#include "tests/engine/play/north_defence/defence_lead_fixture.h"

namespace {

using LaterTrickRulesTest = DefenceLeadTest;

TEST_F(LaterTrickRulesTest, AnotherLowTrumpAfterTheTrumpLeadWithAStrongBidSuit) {
    // West led a trump against South's four spades and won the second trick with the heart
    // ace from A-K-10-5, a suit bid in the auction: West leads its low trump again to cut
    // dummy's ruffs. With hearts not bid the rule does not lead the trump.
    constexpr std::string_view kDeal =
        "N:K74.963.AKQ5.852 62.QJ82.T874.JT9 AQJT9.74.J3.AKQ6 853.AKT5.962.743";
    for (const bool heartsBid : {true, false}) {
        SCOPED_TRACE(heartsBid);
        ASSERT_TRUE(playFromDeal(kDeal, kSouth,
                                 {{"S3", "S4", "S2", "S9"}, {"H7", "HA", "H3", "H2"}}));
        ASSERT_EQ(g.lastTrickWinner.seat, kWest);
        g.levelAdvanced = 1;
        g.auctionSuits[1] = heartsBid ? kHearts : kNoSuit;
        laterTrickLeadRules(terms, decided);
        const bool lowTrump = decided != 0 && g.chosenSuit == kSpades && g.chosenCardIndex == 2;
        EXPECT_EQ(lowTrump, heartsBid);
    }
}

TEST_F(LaterTrickRulesTest, LowInTheSuitWonAgainstTheirOneNotrumpWithAStrongDummy) {
    // After their one notrump with a strong dummy (fifteen points in a 15-17 range), West won
    // the diamond jack; dummy can ruff diamonds and one more trick sets the slam: West leads
    // its low diamond. Without the range the rule does not lead it.
    constexpr std::string_view kDeal =
        "N:KQ74.A63..KQJ852 932.T87.T9872.96 AJT65.K4.AQ54.AT 8.QJ952.KJ63.743";
    for (const bool strongRange : {true, false}) {
        SCOPED_TRACE(strongRange);
        ASSERT_TRUE(playFromDeal(kDeal, kSouth,
                                 {{"H2", "H3", "H7", "HK"}, {"D4", "DJ", "C2", "D2"}}));
        ASSERT_EQ(g.lastTrickWinner.seat, kWest);
        g.levelAdvanced = 1;
        g.callLevel = '6';
        g.seatHcp[kNorth] = 15;
        g.nsT15To17 = strongRange ? 1 : 0;
        terms.theirLast[kCallLevel] = '1';
        terms.theirLast[kCallStrain] = kNotrumpLetter;
        laterTrickLeadRules(terms, decided);
        const bool lowDiamond =
            decided != 0 && g.chosenSuit == kDiamonds && g.chosenCardIndex == 3;
        EXPECT_EQ(lowDiamond, strongRange);
    }
}

TEST_F(LaterTrickRulesTest, PartnersVoidInTheSingletonSuitIsTheFiveOrLowerWithReversedSignals) {
    // West leads the nine of clubs from 9-3 against South's four spades; East, void, ruffs with
    // the two and puts West in with the heart ace. East's club slot is empty. With reversed
    // signals an empty slot is the five or lower, a signal: the main block hands the choice on
    // to the later groups with nothing decided. With normal signals it is no high-low from the
    // seven or higher, and West leads its last club at once for partner's second ruff.
    constexpr std::string_view kDeal =
        "N:KQ7.K63.A.KQJ872 432.QT98.QT6432. AJT98.52.K.AT654 65.AJ74.J9875.93";
    for (const bool reversed : {true, false}) {
        SCOPED_TRACE(reversed ? "reversed signals" : "normal signals");
        ASSERT_TRUE(playFromDeal(kDeal, kSouth,
                                 {{"C9", "C2", "S2", "C4"}, {"H8", "H2", "HA", "H3"}}, reversed));
        ASSERT_EQ(g.lastTrickWinner.seat, kWest);
        g.levelAdvanced = 1;
        terms.singletonLeadSuit = kClubs;
        const bool ended = laterTrickLeadRules(terms, decided);
        if (reversed) {
            EXPECT_TRUE(ended);
            EXPECT_EQ(decided, 0);
        } else {
            ASSERT_TRUE(decided);
            EXPECT_EQ(g.chosenSuit, kClubs);
            EXPECT_EQ(g.chosenCardIndex, 1);  // the three, West's last club
        }
    }
}

TEST_F(LaterTrickRulesTest, PartnersLoneHighCardInTheSingletonSuitReadsAsAHighLow) {
    // West leads the nine of clubs from 9-3 against South's four spades and holds the trick;
    // East follows with its only club. West cashes the heart ace and is on lead with its
    // singleton club. With normal signals East's lone eight, no second club kept, reads as the
    // top of a high-low: the main block hands the choice on to the later groups with nothing
    // decided. East's lone two is no signal from the seven up, and the block goes on.
    struct Row {
        const char* what;
        const char* deal;
        DefenceLeadTest::Trick first;
        bool handedOn;
    };
    const Row rows[] = {
        {"the eight alone: handed on",
         "N:KQ7.K63.A2.KQJ72 432.QT98.QT643.8 AJT98.52.K.AT654 65.AJ74.J9875.93",
         {"C9", "C2", "C8", "C4"},
         true},
        {"the two alone: not handed on",
         "N:KQ7.K63.A2.KQJ87 432.QT98.QT643.2 AJT98.52.K.AT654 65.AJ74.J9875.93",
         {"C9", "C7", "C2", "C4"},
         false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ASSERT_TRUE(playFromDeal(row.deal, kSouth, {row.first, {"HA", "H3", "H8", "H2"}}));
        ASSERT_EQ(g.lastTrickWinner.seat, kWest);
        g.levelAdvanced = 1;
        terms.singletonLeadSuit = kClubs;
        const bool ended = laterTrickLeadRules(terms, decided);
        EXPECT_EQ(ended && decided == 0, row.handedOn);
    }
}

}  // namespace
