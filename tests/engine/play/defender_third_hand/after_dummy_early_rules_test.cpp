// The defender third to play after partner's lead and dummy's card at the first trick: the
// ace when dummy's tricks already reach the contract, the middle lead read by the cards
// outstanding, the attack on dummy's weak suit, the long holdings handed to the suit-led
// chooser; and late in the play, the single trump that over-ruffs dummy. South declares, North
// is dummy, West leads and East plays third.
#include <array>
#include <string_view>

#include "engine/core/global.h"
#include "engine/play/support/dummy_hand_count.h"
#include "tests/engine/play/defender_third_hand/after_dummy_position.h"
#include "tests/engine/play/following/following_position.h"
#include "tests/support/auction_state.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/play_fixture.h"
#include "tests/support/record_fixture.h"

namespace {

struct EarlyCase {
    const char* name;
    std::string_view deal;
    Suit trumps;
    char level;
    const char* lead;
    const char* dummyCard;
    const char* expected;
    Suit playPairSuit;      // the suit remembered to come back low in; 0 for none
    Suit dummyPlanSuit;     // dummy's cashing suit noted for declarer; 0 for none
    Suit defencePlanSuit;   // the suit we mean to go on with; 0 for none
    Suit target;            // defenceTarget
    bool advanced = false;
    bool reversed = false;
    const char* theirBid = "";
    int points = 0;         // the defender's points with distribution
    const char* ourBid = "";
    bool weakNotrump = false;  // our side's twelve-to-fourteen notrump range
    int hcp = 12;              // the defender's high-card points
};

class AfterDummyEarlyTest : public RecordTest {};

TEST_F(AfterDummyEarlyTest, FirstTrickThirdHand) {
    const EarlyCase cases[] = {
        // Advanced, A-9-3 under the seven, dummy's aces and queens make one notrump: the ace
        // now, and the spade is remembered.
        {"ace when dummy's tricks reach the contract",
         "N:65.AQ32.AQ32.AQ3 A93.J96.K96.K962 J82.KT74.T74.T74 KQT74.85.J85.J85", kNoSuit, '1',
         "S7", "S5", "SA", kSpades, 0, 0, 0, true},
        // Partner's seven, one above our lowest card, holds over dummy's J-x: win or low,
        // dummy's hearts noted as its cashing suit.
        {"seven just above our six",
         "N:J32.A84.K95.AT62 A986.95.AT62.J73 4.KQJT62.J73.Q84 KQT75.73.Q84.K95", kNoSuit, '3',
         "S7", "S2", "S6", 0, kHearts, 0, 0},
        // Partner's seven between our eight and two, dummy's king still there: win or low.
        {"seven between our cards under dummy's king",
         "N:K54.A84.K95.AT62 AT82.95.AT62.J73 6.KQJT62.J73.Q84 QJ973.73.Q84.K95", kNoSuit, '3',
         "S7", "S4", "S2", 0, kHearts, 0, 0},
        // Partner's nine holds, dummy still has spades and a suit to cash: the signal.
        {"nine holds: signal",
         "N:J42.A84.K95.AT62 A86.J95.AT62.J73 75.KQT62.J73.Q84 KQT93.73.Q84.K95", kNoSuit, '3',
         "S9", "S2", "S8", 0, kHearts, 0, 0},
        // With reversed signals the rule gives way: low, and the spade is remembered.
        {"nine holds, reversed signals",
         "N:J42.A84.K95.AT62 A86.J95.AT62.J73 75.KQT62.J73.Q84 KQT93.73.Q84.K95", kNoSuit, '3',
         "S9", "S2", "S6", kSpades, kHearts, 0, 0, false, true},
        // Three notrump, A-J doubleton over dummy's K-8 when the eight beats the seven: the
        // suit-led chooser takes the ace.
        {"ace-jack doubleton over dummy's king",
         "N:K8.KJ84.K95.AT62 AJ.AQ95.AT62.J73 6542.T62.J73.Q84 QT973.73.Q84.K95", kNoSuit, '3',
         "S7", "S8", "SA", 0, 0, 0, 0},
        // Against their one notrump with the points placed, our ace third and K-10 fifth of
        // hearts opposite dummy's singleton: the spade becomes the target.
        {"their one notrump, a long suit opposite dummy's singleton",
         "N:QT2.2.Q9543.AT62 A53.KT876.76.J73 76.AQJ9.KJT8.Q84 KJ984.543.A2.K95", kNoSuit, '1',
         "S8", "ST", "SA", 0, 0, 0, kSpades, false, false, "1tS"},
        // Partner's seven with every higher card placed but partner's: win or low, and the
        // spade is remembered.
        {"every higher card placed",
         "N:J42.J84.K95.AT62 Q98.Q95.AT62.J73 65.AKT62.J73.Q84 AKT73.73.Q84.K95", kNoSuit, '3',
         "S7", "S2", "S8", kSpades, 0, 0, 0},
        // Twelve points, the master, and dummy's ace over our king beside its long hearts:
        // the suit-led chooser takes the ace; with eleven points the signal rules play.
        {"attack dummy's weak suit",
         "N:732.KQJ98.A54.64 AT9.63.KJ83.KT72 64.AT74.Q96.AJ83 KQJ85.52.T72.Q95", kNoSuit, '3',
         "S8", "S2", "SA", 0, 0, 0, 0, false, false, "", 12},
        {"eleven points: no attack",
         "N:732.KQJ98.A54.64 AT9.63.KJ83.KT72 64.AT74.Q96.AJ83 KQJ85.52.T72.Q95", kNoSuit, '3',
         "S8", "S2", "ST", 0, kHearts, 0, 0, false, false, "", 11},
        // Four hearts, partner's spade king holds over dummy's low card; our single trump
        // queen and dummy's long diamonds over short low trumps: overtake with the ace, and
        // plan the trump lead.
        {"overtake against dummy's long suit",
         "N:32.94.AT8642.432 A5.Q.9753.AKQJT9 9876.AJ863.KJ.75 KQJT4.KT752.Q.86", kHearts, '4',
         "SK", "S3", "SA", 0, 0, kHearts, 0, false, false, "", 0, "1sW"},
        // Four hearts, A-K fifth under partner's queen, eight spades with dummy: the suit-led
        // chooser lets the queen hold, and spades are our plan.
        {"long fit under partner's queen",
         "N:8763.T5.K95.AT62 AK542.7.AT62.J73 .AKQ9632.J73.Q84 QJT9.J84.Q84.K95", kHearts, '4',
         "SQ", "S3", "S2", 0, 0, kSpades, 0},
        // Three notrump, our own bid spades A-K-10 fifth under partner's queen with dummy's
        // jack left: the suit-led chooser, and spades are our plan; when partner made our last
        // bid, the signal and no plan.
        {"our own bid suit under partner's queen",
         "N:J73.AKQ2.K52.A64 AKT65.86.943.982 4.T743.AQT8.KJ53 Q982.J95.J76.QT7", kNoSuit, '3',
         "SQ", "S3", "S5", 0, 0, kSpades, 0, false, false, "", 0, "1sE"},
        {"partner's bid suit under partner's queen",
         "N:J73.AKQ2.K52.A64 AKT65.86.943.982 4.T743.AQT8.KJ53 Q982.J95.J76.QT7", kNoSuit, '3',
         "SQ", "S3", "S6", 0, 0, 0, 0, false, false, "", 0, "1sW"},
        // Against one notrump with the weak range: 23 points fall short of the 25 the rule
        // needs, so the middle-lead rule keeps the ace over dummy's queen and remembers the
        // spade; with 25 the spade becomes the target.
        {"their one notrump, weak range, 23 points",
         "N:QT2.2.Q9543.AT62 A53.KT876.76.J73 76.AQJ9.KJT8.Q84 KJ984.543.A2.K95", kNoSuit, '1',
         "S8", "ST", "S3", kSpades, 0, 0, 0, false, false, "1tS", 0, "", true, 13},
        {"their one notrump, weak range, 25 points",
         "N:QT2.2.Q9543.AT62 A53.KT876.76.J73 76.AQJ9.KJT8.Q84 KJ984.543.A2.K95", kNoSuit, '1',
         "S8", "ST", "SA", 0, 0, 0, kSpades, false, false, "1tS", 0, "", true, 15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        ASSERT_TRUE(dealFromPbn(c.deal));
        startPlayForTest(kSouth, c.trumps, c.level);
        // Dummy's lengths and strictly longest suit, counted when dummy goes down.
        playAsSeat(kNorth);
        countDummyHand(true);
        g.levelAdvanced = c.advanced ? 1 : 0;
        g.ewReverseSignals = c.reversed ? 1 : 0;
        g.ewNtRange12to14 = c.weakNotrump ? 1 : 0;
        setCall(g.nsLastBid, c.theirBid);
        setCall(g.ewLastBid, c.ourBid);
        ASSERT_TRUE(playCard(c.lead));
        ASSERT_TRUE(playCard(c.dummyCard));
        prepareAfterDummy();
        g.bidderHcp = c.hcp;
        g.playSeatHcp = 10;
        g.bidderPoints = c.points;
        EXPECT_EQ(afterDummyDecision(), 1);
        ASSERT_TRUE(cursorCardIsLegal());
        EXPECT_EQ(cursorCardName(), c.expected);
        EXPECT_EQ(g.ewPlayPair[1], c.playPairSuit);
        if (c.playPairSuit != 0) {
            EXPECT_EQ(g.ewPlayPair[2], kEast);
        }
        EXPECT_EQ(g.planSuit, c.dummyPlanSuit);
        if (c.dummyPlanSuit != 0) {
            EXPECT_EQ(g.planSeat, kNorth);
        }
        EXPECT_EQ(g.defencePlanSuit, c.defencePlanSuit);
        if (c.defencePlanSuit != 0) {
            EXPECT_EQ(g.defencePlanSeat, kEast);
        }
        EXPECT_EQ(g.defenceTarget, c.target);
    }
}

// Spades by South. West's opening diamond ace holds and West goes on with the queen, the suit
// the defence works on; East's K-7-4 with the club ace-king: the lead rules ask for clubs and
// play the lowest diamond under partner's queen, not the king.
TEST_F(AfterDummyEarlyTest, PartnersTargetSuitAgainShowsTheSwitchWithTheLowestCard) {
    ASSERT_TRUE(dealFromPbn(
        "N:KQ76.AQ4.865.QJ7 42.865.K743.AK94 AJT9.KT3.2.T8532 853.J972.AQJT9.6"));
    startPlayForTest(kSouth, kSpades, '4');
    ASSERT_TRUE(playTrick({"DA", "D5", "D3", "D2"}));
    // West's opening lead, as the table records it, and diamonds the defence's suit.
    g.ledCardSuit = kDiamonds;
    g.leaderLetter = 'W';
    g.defenceTarget = kDiamonds;
    ASSERT_TRUE(playCard("DQ"));
    ASSERT_TRUE(playCard("D6"));
    EXPECT_EQ(afterDummyCard(), 1);
    ASSERT_TRUE(cursorCardIsLegal());
    EXPECT_EQ(cursorCardName(), "D4");
    EXPECT_EQ(g.signalSuit, kClubs);
}

// 4H by South. West runs four spades and three diamonds, South discarding clubs and dummy
// diamonds, then leads the club ace; dummy, out of clubs, ruffs with the heart five. East, void
// in clubs with the single heart nine and the trump ace still out, over-ruffs once seven tricks
// are complete (the eighth trick); at the seventh trick the rule waits and the cascade leaves
// the card to the caller.
TEST_F(AfterDummyEarlyTest, SingleTrumpOverruffsDummyFromTheEighthTrick) {
    constexpr std::array<std::array<std::string_view, 4>, 7> kTricks = {{
        {"SA", "S3", "S2", "C2"},
        {"SK", "S4", "S5", "C3"},
        {"SQ", "D2", "S6", "C4"},
        {"SJ", "D3", "S7", "C5"},
        {"DA", "D4", "D7", "C6"},
        {"DK", "D5", "D8", "C7"},
        {"DQ", "D6", "D9", "C8"},
    }};
    const struct {
        int completed;  // tricks completed before the club lead
        Flag decided;
        const char* expected;  // the card when the rules decide
    } cases[] = {
        {6, 0, nullptr},
        {7, 1, "H9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.completed);
        resetSharedGlobalForTests();
        ASSERT_TRUE(
            dealFromPbn("N:43.765432.65432. T987652.9.JT987. .AKQJT8..8765432 AKQJ..AKQ.AKQJT9"));
        startPlayForTest(kSouth, kHearts, '4');
        for (int t = 0; t < c.completed; ++t) ASSERT_TRUE(playTrick(kTricks[t]));
        ASSERT_TRUE(playCard("CA"));
        ASSERT_TRUE(playCard("H5"));
        ASSERT_EQ(afterDummyCard(), c.decided);
        if (c.decided == 0) continue;
        ASSERT_TRUE(cursorCardIsLegal());
        EXPECT_EQ(cursorCardName(), c.expected);
    }
}

}  // namespace
