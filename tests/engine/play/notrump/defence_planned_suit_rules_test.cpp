// The defender's lead once its seat has started a planned suit, and the early cash before it:
// the opening-lead suit's master over dummy's low cards (planned from a short holding), and
// the end of the planned-suit branch, which clears the defence's target when nothing is led.
#include "engine/play/notrump/defence_planned_suit_rules.h"

#include <string_view>

#include "engine/play/support/suit_plans.h"
#include "tests/engine/play/support/support_position.h"

namespace {

class DefencePlannedSuitRulesTest : public SupportPositionTest {
protected:
    // South defends three notrump, East declares and West is dummy; partner North led a
    // heart at the first trick and South won the last trick in clubs.
    void SetUp() override {
        SupportPositionTest::SetUp();
        contract(kEast, kNoSuit, '3');
        g.savedLeadSeat = kSouth;
        g.leaderLetter = 'N';
        g.ledCardSuit = kHearts;
        g.ledCardRank = 5;  // the six
        setHolding(kWest, kSpades, "AK3");
        setHolding(kWest, kHearts, "T3");
        setHolding(kWest, kDiamonds, "KJ5");
        setHolding(kWest, kClubs, "QJ976");
        setHolding(kSouth, kSpades, "T42");
        setHolding(kSouth, kDiamonds, "Q86");
        setHolding(kSouth, kClubs, "82");
        g.lastTrickWinner.suit = kClubs;
        g.curSuit = kClubs;
        t.lastWinnerSuit = kClubs;
        t.tricks = 2;
    }

    Flag run() {
        countHands();
        Flag decided = 0;
        notrumpDefencePlannedSuitRules(decided, t);
        return decided;
    }

    NotrumpLeadTerms t;
};

TEST_F(DefencePlannedSuitRulesTest, EarlyMasterOfTheOpeningLeadSuitOverDummysLowCards) {
    struct Case {
        std::string_view dealt;
        std::string_view held;
        std::string_view dummy;
        Rank lead;
        Flag decided;
        Suit plan;
    };
    // A-7-4 with the ace master over dummy's ten: cash it and plan hearts while two are left
    // from three dealt. A bare ace, or four dealt, cashes without a plan. Not over dummy's
    // jack, nor after partner's nine.
    for (const Case c : {Case{"A74", "A4", "T3", 5, 1, kHearts},
                         Case{"A74", "A", "T3", 5, 1, kNoSuit},
                         Case{"A742", "A4", "T3", 5, 1, kNoSuit},
                         Case{"A74", "A4", "J3", 5, 0, kNoSuit},
                         Case{"A74", "A4", "T3", 8, 0, kNoSuit}}) {
        SCOPED_TRACE(testing::Message() << c.dealt << " held " << c.held << " dummy " << c.dummy);
        g.chosenSuit = kNoSuit;
        g.defencePlanSuit = kNoSuit;
        g.ledCardRank = c.lead;
        setWorkHolding(kHearts, c.dealt);
        setHolding(kSouth, kHearts, c.held);
        setHolding(kWest, kHearts, c.dummy);
        EXPECT_EQ(run(), c.decided);
        if (c.decided) {
            EXPECT_EQ(g.chosenSuit, kHearts);
            EXPECT_EQ(g.chosenCardIndex, 1);
        }
        EXPECT_EQ(g.defencePlanSuit, c.plan);
    }
}

TEST_F(DefencePlannedSuitRulesTest, EndOfThePlannedSuitBranchClearsTheTarget) {
    // Partner's hearts are gone from South's hand; the target suit is diamonds.
    setHolding(kSouth, kHearts, "");
    for (const bool planned : {false, true}) {
        SCOPED_TRACE(planned ? "planned clubs" : "no planned suit");
        g.defenceTarget = kDiamonds;
        countHands();
        // Dummy holds more clubs than South: the plan's longer hand is dummy, not the leader.
        if (planned) planSuitForSide(kClubs);
        EXPECT_EQ(run(), 0);
        EXPECT_EQ(g.defenceTarget, planned ? kNoSuit : kDiamonds);
        EXPECT_EQ(g.curSuit, kClubs);
    }
}

TEST_F(DefencePlannedSuitRulesTest, TheCashingLookAheadReadsTheSuitTheEarlierRulesLeaveCurrent) {
    // South's planned clubs Q-J-2, eight gone, East holding the bare ace and dummy void: the
    // dummy-void step finds clubs, a minor, and makes W (diamonds, where dummy's K-J sits over
    // South's queen) current. The second card of clubs is led only when the cashing look-ahead
    // holds in the current suit, and in diamonds it does not: nothing is decided, and the
    // branch ends on W with the target cleared. With clubs still current the look-ahead holds
    // (the jack is master once the ace has fallen on the queen).
    g.lastTrickWinner.suit = kDiamonds;
    g.curSuit = kDiamonds;
    t.lastWinnerSuit = kDiamonds;
    t.tricks = 4;
    setHolding(kWest, kClubs, "");
    setHolding(kWest, kHearts, "T3");
    setHolding(kSouth, kClubs, "QJ2");
    setHolding(kSouth, kHearts, "");
    setHolding(kEast, kClubs, "A");
    setHolding(kNorth, kClubs, "9");
    setPlayed(kClubs, "KT876543");
    g.defenceTarget = kHearts;
    countHands();
    planSuitForSide(kClubs);
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(g.curSuit, kDiamonds);
    EXPECT_EQ(g.defenceTarget, kNoSuit);
}

}  // namespace
