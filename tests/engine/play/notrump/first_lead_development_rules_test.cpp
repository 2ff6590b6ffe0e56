// The declaring side's notrump lead rules for entries and suit development, called on a small
// deal after the first trick: the leader's own unflagged plan suit, jack-doubleton under
// partner's ace with the queen unseen, is started with the jack.
#include "engine/play/notrump/first_lead_development_rules.h"

#include <string_view>

#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/valuation.h"
#include "engine/play/support/dummy_hand_count.h"
#include "engine/play/support/play_cursor.h"
#include "tests/engine/play/notrump/notrump_lead_fixture.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/play_fixture.h"
#include "tests/support/record_fixture.h"

namespace {

// North holds the ace of spades with two small, South the jack doubleton; West leads a diamond
// to South's ace.
constexpr std::string_view kJackUnderAce =
    "N:A43.432.5432.432 KQT9.QJ6.QJ7.JT9 J5.AK5.AK6.AKQ87 8762.T987.T98.65";

class FirstLeadDevelopmentRulesTest : public NotrumpLeadFixture {
protected:
    void start() {
        ASSERT_TRUE(dealFromPbn(kJackUnderAce));
        startPlayForTest(kSouth, kNoSuit, '3');
        countDummyHand(true);
        ASSERT_TRUE(playTrick({"DT", "D2", "DJ", "DA"}));
        ASSERT_EQ(g.lastTrickWinner.seat, kSouth);
        g.curSuit = g.lastTrickWinner.suit;
        g.savedLeadSeat = kSouth;
        playAsSeat(kSouth);
        loadHandForEvaluation();
        countDealtSuitLengths();
        recountActingHand();
        refreshDummySuitCounts();
    }
};

TEST_F(FirstLeadDevelopmentRulesTest, TheJackUnderPartnersAceStartsTheLeadersOwnPlan) {
    struct Case {
        Seat planSeat;
        Flag planFlag;
        Flag decides;
    };
    // South's own plan without the flag: the jack. Partner's plan, or a flagged plan: not this
    // rule.
    for (const Case& c : {Case{kSouth, 0, 1}, Case{kNorth, 0, 0}, Case{kSouth, 1, 0}}) {
        SCOPED_TRACE(testing::Message()
                     << "plan seat " << c.planSeat << " flag " << int(c.planFlag));
        start();
        g.planSuit = kSpades;
        g.planSeat = c.planSeat;
        g.planFlag = c.planFlag;
        Flag decided = 0;
        EXPECT_FALSE(firstLeadDevelopmentRules(kDiamonds, 1, true, decided));
        EXPECT_EQ(decided, c.decides);
        if (c.decides != 0) {
            EXPECT_EQ(g.chosenSuit, kSpades);
            EXPECT_EQ(chosenRank(), kJack);
        }
    }
}

// South won the heart king with the ace out and keeps a low singleton heart under North's
// Q-J-8; South's spades are A-K-Q-x-x.
constexpr std::string_view kSingletonUnderPartner =
    "N:432.QJ83.543.432 JT9.A94.QJ72.QJT AKQ65.K2.AK6.AK7 87.T765.T98.9865";

TEST_F(FirstLeadDevelopmentRulesTest, DeclarersLowSingletonGoesOverToPartnersHonours) {
    // With the solid spades as the long suit the heart two crosses to North's honours; without a
    // long suit noted this rule stands aside.
    for (const Suit longest : {kSpades, kNoSuit}) {
        SCOPED_TRACE(testing::Message() << "long suit " << longest);
        ASSERT_TRUE(dealFromPbn(kSingletonUnderPartner));
        startPlayForTest(kSouth, kNoSuit, '3');
        countDummyHand(true);
        ASSERT_TRUE(playTrick({"H5", "H3", "H4", "HK"}));
        ASSERT_EQ(g.lastTrickWinner.seat, kSouth);
        g.curSuit = kHearts;
        g.savedLeadSeat = kSouth;
        playAsSeat(kSouth);
        loadHandForEvaluation();
        countDealtSuitLengths();
        recountActingHand();
        refreshDummySuitCounts();
        g.countedLongestSuit = longest;
        Flag decided = 0;
        firstLeadDevelopmentRules(kHearts, 1, true, decided);
        if (longest == kSpades) {
            ASSERT_EQ(decided, 1);
            EXPECT_EQ(g.chosenSuit, kHearts);
            EXPECT_EQ(chosenRank(), kTwo);
        } else {
            EXPECT_FALSE(decided != 0 && g.chosenSuit == kHearts);
        }
    }
}

}  // namespace
