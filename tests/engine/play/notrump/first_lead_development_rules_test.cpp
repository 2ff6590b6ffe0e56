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

}  // namespace
