// The declaring side's notrump lead rules on the honour structure of a suit, called on a small
// deal after the first trick: the noted suit without its master and with partner void is given
// up in a grand slam and handed to the card choice below it.
#include "engine/play/notrump/first_lead_honour_structure_rules.h"

#include <string_view>

#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/valuation.h"
#include "tests/engine/play/notrump/notrump_lead_fixture.h"
#include "tests/engine/play/support/support_position.h"
#include "tests/support/record_fixture.h"

namespace {

// South holds the black and diamond ace-kings and K-Q-3-2 of hearts; North is void in hearts,
// the heart ace with East. West leads a diamond to South's ace.
constexpr std::string_view kHeartsWithoutMaster =
    "N:5432..5432.98765 QJT9.AJT9.QJ7.QT AK6.KQ32.AK6.AK2 87.87654.T98.J43";

class FirstLeadHonourStructureRulesTest : public NotrumpLeadFixture {
protected:
    void start(std::string_view pbn, char level,
               const Trick& firstTrick = {"DT", "D2", "DJ", "DA"}) {
        ASSERT_NO_FATAL_FAILURE(startSouthLead(pbn, level, {firstTrick}));
        countPairLengthsAsDealt();
    }
};

TEST_F(FirstLeadHonourStructureRulesTest, TheNotedSuitWithoutItsMaster) {
    struct Case {
        char level;
        bool keptNoted;  // the hearts stay noted and the card choice leads them
    };
    // Seven notrump: the note is cleared and nothing is decided. Six notrump: the hearts are
    // handed to the card choice.
    for (const Case& c : {Case{'7', false}, Case{'6', true}}) {
        SCOPED_TRACE(testing::Message() << "level " << c.level);
        start(kHeartsWithoutMaster, c.level);
        g.chosenSuitMemo = kHearts;
        g.suitChoiceFlags[1] = 1;
        Flag decided = 0;
        EXPECT_EQ(firstLeadHonourStructureRules(kDiamonds, 1, true, decided),
                  c.keptNoted ? HonourStructureExit::RunningSuits : HonourStructureExit::End);
        EXPECT_EQ(g.chosenSuitMemo == kHearts, c.keptNoted);
        EXPECT_EQ(decided != 0 && g.chosenSuit == kHearts, c.keptNoted);
    }
}

// South holds no master after the diamond ace: the Q-J doubleton of spades opposite North's
// A-K fifth, Q-x-x of hearts opposite A-K-x, Q-J fifth of clubs opposite the ace.
constexpr std::string_view kQueenJackDoubleton =
    "N:AK432.AK4.32.A65 765.8765.9876.K7 QJ.Q32.A54.QJ432 T98.JT9.KQJT.T98";

TEST_F(FirstLeadHonourStructureRulesTest, WithoutAMasterTheHonourDoubletonIsLedFromTheTop) {
    // No honour-structure suit: the fallbacks lead the spade queen, unblocking for North.
    start(kQueenJackDoubleton, '3', {"DK", "D2", "D6", "DA"});
    Flag decided = 0;
    EXPECT_EQ(firstLeadHonourStructureRules(kDiamonds, 1, true, decided),
              HonourStructureExit::TopCard);
    ASSERT_NE(decided, 0);
    EXPECT_EQ(g.chosenSuit, kSpades);
    EXPECT_EQ(chosenRank(), kQueen);
}

TEST_F(FirstLeadHonourStructureRulesTest, FirstTrickAtALowLevelLeadsTheTopWithASuitNoted) {
    struct Case {
        int tricks;
        Suit suit;  // the suit led
        Rank rank;
    };
    // Three notrump with the hearts noted: on the first trick the top of the honour-structure
    // suit (the spade ace); later the noted hearts go to the card choice (the king).
    for (const Case& c : {Case{1, kSpades, kAce}, Case{2, kHearts, kKing}}) {
        SCOPED_TRACE(testing::Message() << "tricks " << c.tricks);
        start(kHeartsWithoutMaster, '3');
        g.chosenSuitMemo = kHearts;
        g.suitChoiceFlags[1] = 1;
        Flag decided = 0;
        EXPECT_EQ(firstLeadHonourStructureRules(kDiamonds, c.tricks, true, decided),
                  c.tricks != 1 ? HonourStructureExit::RunningSuits : HonourStructureExit::TopCard);
        ASSERT_NE(decided, 0);
        EXPECT_EQ(g.chosenSuit, c.suit);
        EXPECT_EQ(chosenRank(), c.rank);
        EXPECT_EQ(g.chosenSuitMemo, kHearts);
    }
}

// South holds the spade A-K-3 opposite North's Q-7-6 and North's heart ace is bare: South wins
// the diamond lead and leads a low spade to North's queen, planning the heart ace for North
// to cash while it is there.
constexpr std::string_view kPartnersBareAce =
    "N:Q76.A.98762.6543 8542.8762.QJ3.87 AK3.543.A54.AKQ2 JT9.KQJT9.KT.JT9";

TEST_F(FirstLeadHonourStructureRulesTest, LowTowardsPartnerWithABareAceElsewhere) {
    start(kPartnersBareAce, '3');
    Flag decided = 0;
    EXPECT_EQ(firstLeadHonourStructureRules(kDiamonds, 1, true, decided),
              HonourStructureExit::RunningSuits);
    ASSERT_NE(decided, 0);
    EXPECT_EQ(g.chosenSuit, kSpades);
    EXPECT_EQ(chosenRank(), 2);  // the three
    EXPECT_EQ(g.planSuit, kHearts);
    EXPECT_EQ(g.planSeat, kNorth);
}

// Late in three notrump by South, dummy (North) on lead with the nine-eight of clubs, a heart
// and two diamonds; declarer holds only the A-K-Q-J-10 of clubs, one club is out and the side
// has won four tricks. Declarer's five clubs make the contract, dummy's two would not: the
// count is partner's, so dummy leads its top club to declarer's winners.
using FirstLeadPartnersOnlySuitTest = SupportPositionTest;

TEST_F(FirstLeadPartnersOnlySuitTest, DummyCountsDeclarersCardsOfPartnersOnlySuit) {
    setHolding(kNorth, kClubs, "98");
    setHolding(kNorth, kHearts, "5");
    setHolding(kNorth, kDiamonds, "43");
    setHolding(kSouth, kClubs, "AKQJT");
    setPlayed(kClubs, "65432");
    g.nsTricksWon = 4;
    g.lastTrickWinner.suit = kHearts;
    g.curSuit = kHearts;
    // Dummy on lead with declarer's counts as the acting hand's.
    countHands();
    g.curSeat = kNorth;
    g.savedLeadSeat = kNorth;
    g.actingLetter = 'N';
    g.bidderSeat = kSouth;
    recountActingHand();
    g.curSeat = kNorth;
    Flag decided = 0;
    EXPECT_EQ(firstLeadHonourStructureRules(kHearts, 8, false, decided),
              HonourStructureExit::TopCard);
    ASSERT_NE(decided, 0);
    EXPECT_EQ(g.chosenSuit, kClubs);
    EXPECT_EQ(g.handCards[kNorth][kClubs][g.chosenCardIndex].rank, kNine);
}

}  // namespace
