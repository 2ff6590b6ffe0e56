// The declaring side's first lead rules in notrump, played from small deals through the notrump
// lead play: with nine top tricks declarer cashes, starting with the first suit it holds the
// master of; without them the rules leave the lead to the driver's general chooser.
#include "engine/play/notrump/first_lead_rules.h"

#include <array>
#include <string_view>

#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/valuation.h"
#include "engine/play/notrump/notrump_lead_play.h"
#include "engine/play/support/dummy_hand_count.h"
#include "engine/play/support/play_cursor.h"
#include "tests/engine/play/notrump/notrump_lead_fixture.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/play_fixture.h"
#include "tests/support/record_fixture.h"

namespace {

// South declares three notrump with nine top tricks: North's A-K-Q of spades, South's A-K-Q of
// hearts, diamonds and clubs. West leads a diamond.
constexpr std::string_view kNineTopTricks =
    "N:AKQ2.432.432.432 JT9.JT98.JT9.JT9 543.AKQ.AKQ.AKQ5 876.765.8765.876";
// North keeps only the ace of spades and South the ace of clubs: eight tricks at most.
constexpr std::string_view kEightTopTricks =
    "N:A32.432.5432.432 KQJT.JT98.JT9.J9 54.AKQ6.AKQ.AQ65 9876.75.876.KT87";

class FirstLeadRulesTest : public NotrumpLeadFixture {
protected:
    void start(std::string_view deal) {
        ASSERT_TRUE(dealFromPbn(deal));
        startPlayForTest(kSouth, kNoSuit, '3');
        countDummyHand(true);
    }
};

TEST_F(FirstLeadRulesTest, NineTopTricksAreCashedFromTheFirstMasterSuit) {
    start(kNineTopTricks);
    ASSERT_TRUE(playTrick({"D8", "D2", "D9", "DA"}));
    ASSERT_EQ(g.lastTrickWinner.seat, kSouth);
    EXPECT_EQ(lead(), 1);
    // Spades are North's; hearts is the first suit South holds the master of: the ace.
    EXPECT_EQ(g.chosenSuit, kHearts);
    EXPECT_EQ(chosenRank(), kAce);
    EXPECT_EQ(g.curSeat, kSouth);
}

TEST_F(FirstLeadRulesTest, WithoutTheTricksTheFirstRulesLeaveTheLeadOpen) {
    start(kEightTopTricks);
    ASSERT_TRUE(playTrick({"D8", "D2", "D9", "DA"}));
    ASSERT_EQ(g.lastTrickWinner.seat, kSouth);
    g.curSuit = g.lastTrickWinner.suit;
    g.savedLeadSeat = kSouth;
    playAsSeat(kSouth);
    recountActingHand();
    Flag decided = 0;
    chooseNotrumpLeadSuitFirst(decided);
    EXPECT_EQ(decided, 0);
    EXPECT_EQ(g.curSeat, kSouth);
}

// South's six spades are headed by the ace, North's queen to nine sit between the ace and the
// rest, and North is void in clubs. The defenders cash four clubs and South wins the king of
// spades, keeping the last club. North would block the spades, so South may switch to the
// clubs North is void in, but only when one more defensive trick cannot set the contract.
constexpr std::string_view kSpadesBlockedByPartner =
    "N:QJT98.5432.5432. 6.T986.T986.T982 AK5432.7.7.76543 7.AKQJ.AKQJ.AKQJ";

TEST_F(FirstLeadRulesTest, BlockedLongSuitSwitchesOnlyWhenOneMoreTrickCannotSetIt) {
    struct Row {
        char level;
        bool switches;  // the switch to clubs, spades noted as the remembered suit
    };
    // In two notrump the defenders' four tricks and one more do not set it: the switch. In
    // three they would: no switch, and the rules after the spade continuation still choose
    // the lead, the club South holds alone.
    for (const Row& row : {Row{'2', true}, Row{'3', false}}) {
        SCOPED_TRACE(row.level);
        startSouthLead(kSpadesBlockedByPartner, row.level,
                       {{"CA", "H2", "C2", "C3"},
                        {"CK", "H3", "C8", "C4"},
                        {"CQ", "D2", "C9", "C5"},
                        {"CJ", "D3", "CT", "C6"},
                        {"S7", "S8", "S6", "SK"}});
        ASSERT_EQ(g.lastTrickWinner.seat, kSouth);
        Flag decided = 0;
        chooseNotrumpLeadSuitFirst(decided);
        EXPECT_EQ(led(decided), std::make_pair(kClubs, kSeven));
        EXPECT_EQ(g.chosenSuitMemo == kSpades, row.switches);
        EXPECT_EQ(g.curSeat, kSouth);
    }
}

}  // namespace
