// The defender third to play after partner's lead and dummy's card, at the end of the cascade:
// ruffing dummy's winner high, the low card under partner's equal winner, and three low cards.
// South declares, North is dummy, West leads and East plays third.
#include <string_view>

#include "engine/core/global.h"
#include "tests/engine/play/defender_third_hand/after_dummy_position.h"
#include "tests/engine/play/following/following_position.h"
#include "tests/support/auction_state.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/play_fixture.h"
#include "tests/support/record_fixture.h"

namespace {

class AfterDummyCoverTest : public RecordTest {};

struct CoverCase {
    const char* name;
    std::string_view deal;
    Suit trumps;
    char level;
    const char* lead;
    const char* dummyCard;
    bool reversed;
    const char* expected;
    Suit dummyLong = kNoSuit;  // dummy's longest suit at the start of play
};

TEST_F(AfterDummyCoverTest, FirstTrickCards) {
    const CoverCase cases[] = {
        // Dummy's club ace wins and East, void, holds the heart king doubleton over dummy's
        // nine-high trumps: ruff with the king.
        {"ruff dummy's ace high",
         "N:AK54.953.A765.A2 QJ9876.K4.KQJ98. .AQJT8.4.T987643 T32.762.T32.KQJ5", kHearts, '4',
         "C5", "CA", false, "HK"},
        // Partner's spade king holds over dummy's discard; East's queen is as good as the
        // king, so the low card with reversed signals.
        {"queen under partner's king",
         "N:.AK54.A7654.AK32 Q53.JT98.KQJ2.T9 AJT98.762.T9.QJ5 K7642.Q3.83.8764", kNoSuit, '3',
         "SK", "D4", true, "S3"},
        // Three low cards under partner's lead: the middle card.
        {"three low cards", "N:AK5.AK54.7654.AK 962.JT98.KQJ2.T9 JT8.762.T9.QJ765 Q743.Q3.A83.8432",
         kNoSuit, '3', "S3", "S5", false, "S6"},
        // 3NT: partner's nine holds over dummy's ten-four and East holds two honours fourth
        // with the eight third, the highest third card that lets the honours wait: the eight,
        // from Q-J-8-3 and from K-J-8-3 with declarer's A-Q-6 alike.
        {"nine led, queen-jack-eight fourth",
         "N:T54.AK32.K32.432 QJ83.654.654.765 AK6.QJT.AQJT.AKQ 972.987.987.JT98", kNoSuit, '3',
         "S9", "S4", false, "S8"},
        {"nine led, king-jack-eight fourth",
         "N:T54.AK32.K32.432 KJ83.654.654.765 AQ6.QJT.AQJT.AKQ 972.987.987.JT98", kNoSuit, '3',
         "S9", "S4", false, "S8"},
        // Dummy's queen wins partner's low card with the king behind it; East's A-J-x keeps
        // the ace over the king and plays the jack.
        {"ace-jack behind dummy's king",
         "N:KQ2.A54.7654.AK2 AJ4.T987.KQJ2.T9 973.Q62.T8.Q8643 T865.KJ3.A93.J75", kNoSuit, '3',
         "S5", "SQ", false, "SJ"},
        // Dummy's club ace wins and East, void, holds the heart queen doubleton against dummy's
        // long K-J trumps: the queen is as good as dummy's king, so ruff with it.
        {"ruff with the queen equal to dummy's king",
         "N:A43.KJ876.54.A32 98765.Q2.KQJT96. KQJ.AT95.A87.K54 T2.43.32.QJT9876", kHearts, '4',
         "CQ", "CA", false, "HQ", kHearts},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        ASSERT_TRUE(dealFromPbn(c.deal));
        startPlayForTest(kSouth, c.trumps, c.level);
        g.ewReverseSignals = c.reversed ? 1 : 0;
        g.countedLongestSuit = c.dummyLong;
        ASSERT_TRUE(playCard(c.lead));
        ASSERT_TRUE(playCard(c.dummyCard));
        EXPECT_EQ(afterDummyCard(), 1);
        ASSERT_TRUE(cursorCardIsLegal());
        EXPECT_EQ(cursorCardName(), c.expected);
    }
}

// 5D by South after South's own 1NT; West leads the club ten through dummy's K-7-4-2 and East
// holds A-8-5-3. Declarer's diamonds outrank the clubs led, so the agreement decides: the
// second card with normal signals, the plain card and the club suit shown with reversed ones.
TEST_F(AfterDummyCoverTest, AceFourthUnderTheirHigherSuit) {
    const struct {
        const char* name;
        bool reversed;
        const char* expected;
        Suit signal;
    } cases[] = {
        {"normal signals", false, "C8", kNoSuit},
        {"reversed signals", true, "C3", kClubs},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        ASSERT_TRUE(
            dealFromPbn("N:KQ2.864.A97.KJ74 J8765.KQ9.2.A853 A4.AJ.KQJT865.Q6 T93.T7532.43.T92"));
        startPlayForTest(kSouth, kDiamonds, '5');
        g.ewReverseSignals = c.reversed ? 1 : 0;
        setCall(g.nsLastBid, "5dS");
        setCall(g.nsSavedCallD, "1tS");
        g.sideHighestSuitNamed[kNorthSouth] = 'd';
        ASSERT_TRUE(playCard("CT"));
        ASSERT_TRUE(playCard("CJ"));
        EXPECT_EQ(afterDummyCard(), 1);
        ASSERT_TRUE(cursorCardIsLegal());
        EXPECT_EQ(cursorCardName(), c.expected);
        EXPECT_EQ(g.signalSuit, c.signal);
    }
}

// 3NT by South after their notrump bidding without Stayman. West leads the spade five and
// dummy's eight wins, leaving its queen bare; East was dealt A-T-4 and keeps the ace over the
// queen, playing the ten.
TEST_F(AfterDummyCoverTest, AceTenBehindDummysBareQueen) {
    const struct {
        const char* name;
        const char* theirLastBid;
        const char* expected;
    } cases[] = {
        {"their notrump", "3tS", "ST"},
        {"their suit contract bid", "3dS", "SA"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        ASSERT_TRUE(
            dealFromPbn("N:Q8.AK54.KQ76.852 AT4.J76.853.9643 763.QT9.AJT.AKQJ KJ952.832.942.T7"));
        startPlayForTest(kSouth, kNoSuit, '3');
        setCall(g.nsLastBid, c.theirLastBid);
        ASSERT_TRUE(playCard("S5"));
        ASSERT_TRUE(playCard("S8"));
        EXPECT_EQ(afterDummyCard(), 1);
        ASSERT_TRUE(cursorCardIsLegal());
        EXPECT_EQ(cursorCardName(), c.expected);
    }
}

// 3NT by South. West leads the spade five and dummy's queen wins, leaving its king bare; East
// holds A-8-4-2 behind it. With spades already East's signalled suit and no rule deciding,
// the closing block cashes the ace and plans the suit; otherwise the second block signals.
TEST_F(AfterDummyCoverTest, SignalledSuitClosingBlock) {
    const struct {
        const char* name;
        Suit recorded;
        const char* expected;
        Suit plan;
    } cases[] = {
        {"spades signalled", kSpades, "SA", kSpades},
        {"nothing signalled", kNoSuit, "S8", kNoSuit},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        ASSERT_TRUE(
            dealFromPbn("N:KQ.AK54.KQ76.852 A842.J76.853.963 96.QT9.AJT.AKQJT JT753.832.942.74"));
        startPlayForTest(kSouth, kNoSuit, '3');
        ASSERT_TRUE(playCard("S5"));
        ASSERT_TRUE(playCard("SQ"));
        prepareAfterDummy();
        g.seatSignalSuit[seatIndexNEWS(kEast)] = c.recorded;
        EXPECT_EQ(afterDummyDecision(), 1);
        ASSERT_TRUE(cursorCardIsLegal());
        EXPECT_EQ(cursorCardName(), c.expected);
        EXPECT_EQ(g.defencePlanSuit, c.plan);
    }
}

// 5D by South. West leads the spade two and dummy's eight wins, dummy keeping the heart ace
// to cash; East's T-5-3 can beat the eight but not declarer's honours, and East holds the club
// ace-king: the trial play asks for clubs with the lowest spade, not the ten.
TEST_F(AfterDummyCoverTest, DummysCardOverPartnersTwoShowsTheSwitchWithTheLowestCard) {
    ASSERT_TRUE(
        dealFromPbn("N:86.AK52.QJ94.Q73 T53.QJ73.65.AK62 AK9.T9.AKT82.JT4 QJ742.864.73.985"));
    startPlayForTest(kSouth, kDiamonds, '5');
    ASSERT_TRUE(playCard("S2"));
    // West's opening lead, as the table records it.
    g.ledCardSuit = kSpades;
    g.ledCardRank = kTwo;
    g.leaderLetter = 'W';
    ASSERT_TRUE(playCard("S8"));
    EXPECT_EQ(afterDummyCard(), 1);
    ASSERT_TRUE(cursorCardIsLegal());
    EXPECT_EQ(cursorCardName(), "S3");
    EXPECT_EQ(g.signalSuit, kClubs);
}

}  // namespace
