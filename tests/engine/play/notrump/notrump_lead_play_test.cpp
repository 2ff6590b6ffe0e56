// The lead to a trick of a notrump contract from the second trick on, played from small deals:
// the declaring side handed to its lead-suit choice with the record prepared, the jack-lead memo,
// and a defender continuing its long suit or returning partner's suit.
#include "engine/play/notrump/notrump_lead_play.h"

#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/valuation.h"
#include "engine/play/support/dummy_hand_count.h"
#include "engine/play/support/play_cursor.h"
#include "tests/engine/play/notrump/notrump_lead_fixture.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/play_fixture.h"
#include "tests/support/record_fixture.h"

namespace {

// South declares three notrump and West leads.
// West's long hearts run: North AKQ4.32.AKQ2.654, East JT98.5.JT98.JT98,
// South 765.764.763.AKQ7, West 32.AKQJT98.54.32.
constexpr std::string_view kWestLongHearts =
    "N:AKQ4.32.AKQ2.654 JT98.5.JT98.JT98 765.764.763.AKQ7 32.AKQJT98.54.32";
// Dummy's clubs are long and its hearts low: East holds K-J-10-7 of hearts.
constexpr std::string_view kDummyLowHearts =
    "N:Q5.864.K43.AJT98 A96.KJT7.9852.32 T84.AQ32.A76.K76 KJ732.95.QJT.Q54";
// The same with South's ace of spades and East's ten exchanged.
constexpr std::string_view kSouthSpadeAce =
    "N:Q5.864.K43.AJT98 T96.KJT7.9852.32 A84.AQ32.A76.K76 KJ732.95.QJT.Q54";

class NotrumpLeadPlayTest : public NotrumpLeadFixture {
protected:
    void start(std::string_view deal) {
        ASSERT_TRUE(dealFromPbn(deal));
        startPlayForTest(kSouth, kNoSuit, '3');
        g.curSeat = kNorth;
        countDummyHand(true);
    }

    void trick(const std::array<std::string_view, 4>& cards) {
        ASSERT_TRUE(playTrick(cards));
        if (g.tricksPlayed == 1) {
            const TheDeckRec& led = g.trickHistory[1][1];
            g.ledCardRank = led.rank;
            g.ledCardSuit = led.suit;
            g.leaderLetter = seatLetter(led.seat);
        }
    }
};

TEST_F(NotrumpLeadPlayTest, DeclarerIsHandedToItsLeadChoiceWithTheRecordPrepared) {
    start(kDummyLowHearts);
    trick({"S3", "S5", "S9", "ST"});
    ASSERT_EQ(g.lastTrickWinner.seat, kSouth);
    g.declarerPlayNoteFlag = 1;
    // Nothing to continue: the last lead rules lead low from K-7-6 of clubs towards dummy's
    // A-J-10-9-8.
    EXPECT_EQ(lead(), 1);
    EXPECT_EQ(g.chosenSuit, kClubs);
    EXPECT_EQ(g.chosenCardIndex, 3);
    // The declaring side's longest combined suit: eight clubs.
    EXPECT_EQ(g.establishSuit, kClubs);
    EXPECT_EQ(g.declarerPlayNoteFlag, 0);
    // No defence rule ran.
    EXPECT_EQ(g.leadMemo, 0);
    EXPECT_EQ(g.defenceTarget, 0);
    EXPECT_EQ(g.curSeat, kSouth);
}

TEST_F(NotrumpLeadPlayTest, DummyOnLeadCountsDeclarersHandOnlyForTheLongSuit) {
    start(kDummyLowHearts);
    trick({"S3", "SQ", "S6", "S4"});
    ASSERT_EQ(g.lastTrickWinner.seat, kNorth);
    lead();
    EXPECT_EQ(g.establishSuit, kClubs);
    EXPECT_EQ(g.bidderSeat, kNorth);
    EXPECT_EQ(g.actingLetter, 'N');
    EXPECT_EQ(g.workHandSeat, kNorth);
}

TEST_F(NotrumpLeadPlayTest, JackLeadWonByDeclarersAceMarksTheSuit) {
    start(kSouthSpadeAce);
    trick({"SJ", "S5", "S6", "SA"});
    lead();
    EXPECT_EQ(g.defenceTarget, kSpades);

    // Won by a lower card than the ace, nothing is marked.
    start(kSouthSpadeAce);
    trick({"SJ", "SQ", "ST", "S4"});
    lead();
    EXPECT_EQ(g.defenceTarget, 0);
}

TEST_F(NotrumpLeadPlayTest, LongSuitWithTheQueenThirdIsContinuedFromTheTop) {
    start(kWestLongHearts);
    trick({"HA", "H2", "H5", "H4"});
    EXPECT_EQ(lead(), 1);
    EXPECT_EQ(g.chosenSuit, kHearts);
    EXPECT_EQ(chosenRank(), kKing);
    EXPECT_EQ(g.leadMemo, kHearts);
}

TEST_F(NotrumpLeadPlayTest, SuitHeldToTheLastCardIsRun) {
    start(kWestLongHearts);
    trick({"HA", "H2", "H5", "H4"});
    trick({"HK", "H3", "S8", "H6"});
    trick({"HQ", "S4", "S9", "H7"});
    ASSERT_EQ(g.lastTrickWinner.seat, kWest);
    EXPECT_EQ(lead(), 1);
    EXPECT_EQ(g.chosenSuit, kHearts);
    EXPECT_EQ(chosenRank(), kJack);
}

TEST_F(NotrumpLeadPlayTest, ReturnsPartnersSuitWithTheTopOfTheDoubletonLeft) {
    // Partner's low spade lead won by East's ace: East returns the suit, the nine from 9-6.
    start(kDummyLowHearts);
    trick({"S3", "S5", "SA", "S4"});
    ASSERT_EQ(g.lastTrickWinner.seat, kEast);
    EXPECT_EQ(lead(), 1);
    EXPECT_EQ(g.chosenSuit, kSpades);
    EXPECT_EQ(chosenRank(), kNine);
    EXPECT_EQ(g.curSeat, kEast);
}

}  // namespace
