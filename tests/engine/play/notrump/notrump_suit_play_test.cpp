// The declaring side's suit play on its plan notes in notrump: the leader's noted suit that
// North's plan names too is led from the top and kept as the leader's plan.
#include <string_view>

#include "engine/play/notrump/notrump_suit_play.h"
#include "tests/engine/play/notrump/declarer_lead_fixture.h"
#include "tests/support/auction_state.h"

namespace {

class NotrumpSuitPlayTest : public DeclarerLeadFixture {};

// South holds A-4-3-2 of hearts after winning West's club lead with the ace.
constexpr std::string_view kNotedHearts =
    "N:987654.65.65.432 QJ.KQJT.KQJ.KQJT AK3.A432.A432.A5 T2.987.T987.9876";

TEST_F(NotrumpSuitPlayTest, TheNotedSuitThatNorthsPlanNamesIsLedAndKept) {
    struct Case {
        Suit northPlan;
        bool kept;
    };
    for (const Case& c : {Case{kHearts, true}, Case{kDiamonds, false}}) {
        SCOPED_TRACE(testing::Message() << "North's plan suit " << c.northPlan);
        start(kNotedHearts, '3', {{"C9", "C2", "CT", "CA"}});
        ASSERT_EQ(g.curSeat, kSouth);
        g.planMemoB = PlanMemo{kSouth, kHearts, 0};
        g.northPlanRecord.suit = c.northPlan;
        Flag decided = 0;
        Flag planMade = 0;
        Flag stopLead = 0;
        chooseNotrumpSuitPlay(decided, planMade, stopLead);
        const bool kept = decided != 0 && g.chosenSuit == kHearts && chosenRank() == kAce &&
                          g.planSuit == kHearts && g.planSeat == kSouth && g.planMemoB.suit == 0;
        EXPECT_EQ(kept, c.kept);
    }
}

// South wins West's club lead with the ace and holds J-3 (or 10-3) of hearts under North's A-4-2;
// West bid spades.
constexpr std::string_view kJackDoubleton =
    "N:543.A42.K762.762 QJT.KQT9.QJT.KQJ AK2.J3.A543.A543 9876.8765.98.T98";
constexpr std::string_view kTenDoubleton =
    "N:543.A42.K762.762 QJT.KQJ9.QJT.KQJ AK2.T3.A543.A543 9876.8765.98.T98";

// After the left-hand opponent's bid in three notrump, the leader's remembered suit under
// partner's ace is led back from the top only when that top card is the jack or better.
TEST_F(NotrumpSuitPlayTest, TheRememberedSuitUnderPartnersAceIsLedBackFromTheJackOrBetter) {
    struct Case {
        std::string_view deal;
        Rank top;
        bool ledBack;
    };
    for (const Case& c : {Case{kJackDoubleton, kJack, true}, Case{kTenDoubleton, kTen, false}}) {
        SCOPED_TRACE(c.deal);
        start(c.deal, '3', {{"CT", "C2", "CJ", "CA"}});
        ASSERT_EQ(g.curSeat, kSouth);
        setCall(g.ewLastBid, "1sW");
        g.planMemoB = PlanMemo{kSouth, kHearts, 0};
        g.playMemoI = kHearts;
        g.countedLongestSuit = 0;
        Flag decided = 0;
        Flag planMade = 0;
        Flag stopLead = 0;
        chooseNotrumpSuitPlay(decided, planMade, stopLead);
        const bool ledBack = decided != 0 && g.chosenSuit == kHearts && chosenRank() == c.top;
        EXPECT_EQ(ledBack, c.ledBack);
    }
}

// South wins West's heart lead with the ace under East's king, keeping Q-5 opposite North's 6-4,
// and holds Q-2 of spades under North's A-K.
constexpr std::string_view kHeartsRemembered =
    "N:AK54.642.K876.76 JT9.KJ3.AQJ.AKQJ Q2.AQ5.5432.5432 8763.T987.T9.T98";

// Early, the suit led remembered for the pair with the leader's master: the suit to cash beside
// it is led low, tested on its own holding.
TEST_F(NotrumpSuitPlayTest, TheCashingSuitBesideTheRememberedSuitIsLedLow) {
    for (const bool remembered : {true, false}) {
        SCOPED_TRACE(testing::Message() << "remembered " << remembered);
        start(kHeartsRemembered, '3', {{"H7", "H2", "HK", "HA"}});
        ASSERT_EQ(g.curSeat, kSouth);
        g.ledCardSuit = kHearts;  // the opening lead
        g.ledCardRank = kSeven;
        g.planMemoB = PlanMemo{kSouth, kHearts, 0};
        g.countedLongestSuit = 0;
        if (remembered) {
            g.ewPlayPair[1] = kHearts;
            g.ewPlayPair[2] = kSouth;
        }
        Flag decided = 0;
        Flag planMade = 0;
        Flag stopLead = 0;
        chooseNotrumpSuitPlay(decided, planMade, stopLead);
        const bool ledLow = decided != 0 && g.chosenSuit == kSpades && chosenRank() == kTwo;
        EXPECT_EQ(ledLow, remembered);
    }
}

}  // namespace
