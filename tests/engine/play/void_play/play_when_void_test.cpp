// The card of a seat void in the suit led: a seat that can follow plays low, an opponent's
// ruff is over-ruffed as cheaply as possible, and partner's winning card is not ruffed.
#include <string_view>

#include "engine/core/global.h"
#include "engine/play/void_play/play_when_void.h"
#include "tests/engine/play/following/following_position.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/holdings.h"
#include "tests/support/play_fixture.h"
#include "tests/support/record_fixture.h"

namespace {

class PlayWhenVoidTest : public RecordTest {};

// 4H by South. Dummy (North) ruffs West's diamond lead and leads a club; East holds the
// ace-king-queen-jack-ten-nine of clubs; South and West are void in clubs, West with the
// heart ace-king-six-five.
constexpr std::string_view kClubDeal =
    "N:KQ3.J84..8765432 876.7.A52.AKQJT9 AJ2.QT932.KQJ96. T954.AK65.T8743.";

void playToClubTrick() {
    ASSERT_TRUE(dealFromPbn(kClubDeal));
    startPlayForTest(kSouth, kHearts, '4');
    ASSERT_TRUE(playTrick({"D3", "H4", "D2", "D6"}));
    ASSERT_TRUE(playCard("C3"));
}

TEST_F(PlayWhenVoidTest, ASeatThatCanFollowPlaysLow) {
    playToClubTrick();
    loadSeatToPlay();
    Flag decided = 0;
    playWhenVoidInSuitLed(decided);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(cursorCardName(), "C9");
}

TEST_F(PlayWhenVoidTest, FourthHandOverruffsCheaply) {
    const struct {
        const char* name;
        const char* southRuff;
        const char* expected;
    } cases[] = {
        {"ruffed with the three: the five over-ruffs", "H3", "H5"},
        {"ruffed with the queen: the king over-ruffs", "HQ", "HK"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        playToClubTrick();
        ASSERT_TRUE(playCard("C9"));
        ASSERT_TRUE(playCard(c.southRuff));
        loadSeatToPlay();
        Flag decided = 0;
        playWhenVoidInSuitLed(decided);
        EXPECT_EQ(decided, 1);
        ASSERT_TRUE(cursorCardIsLegal());
        EXPECT_EQ(cursorCardName(), c.expected);
    }
}

TEST_F(PlayWhenVoidTest, PartnersWinningCardIsNotRuffed) {
    // East's club nine wins after South discards: West throws a card and keeps its trumps.
    playToClubTrick();
    ASSERT_TRUE(playCard("C9"));
    ASSERT_TRUE(playCard("D9"));
    loadSeatToPlay();
    Flag decided = 0;
    playWhenVoidInSuitLed(decided);
    ASSERT_TRUE(cursorCardIsLegal());
    EXPECT_NE(g.curSuit, kHearts) << cursorCardName();
}

// 6H by East, West dummy. East (ace-jack-six-five-four of hearts) throws its spades on
// dummy's clubs; North showed out of hearts at the first trick and South keeps the
// king-queen-ten-nine-eight. Dummy leads the diamond ace and East, holding only trumps, has to
// ruff partner's winner: the jack, keeping the ace over South's king-queen.
constexpr std::string_view kOnlyTrumpsDeal =
    "N:AKQJT..T9876.643 8765432.AJ6543.. .KQT987.5432.752 9.2.AKQJ.AKQJT98";
// The same with South's heart eight and dummy's diamond jack exchanged: dummy keeps a trump,
// the eight, and South the king-queen-ten-nine.
constexpr std::string_view kOnlyTrumpsDummyTrumpDeal =
    "N:AKQJT..T9876.643 8765432.AJ6543.. .KQT97.J5432.752 9.82.AKQ.AKQJT98";

TEST_F(PlayWhenVoidTest, OnlyTrumpsUnderPartnersAceTakeTheSecondTrump) {
    const struct {
        const char* name;
        std::string_view deal;
    } cases[] = {
        {"dummy out of trumps", kOnlyTrumpsDeal},
        // East's own five trumps, the three played and the five held make thirteen; dummy's
        // eight is not East's.
        {"dummy with a trump left", kOnlyTrumpsDummyTrumpDeal},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        ASSERT_TRUE(dealFromPbn(c.deal));
        startPlayForTest(kEast, kHearts, '6');
        ASSERT_TRUE(playTrick({"H7", "H2", "DT", "H3"}));
        ASSERT_TRUE(playTrick({"C2", "CA", "C3", "S2"}));
        ASSERT_TRUE(playTrick({"CK", "C4", "S3", "C5"}));
        ASSERT_TRUE(playTrick({"CQ", "C6", "S4", "C7"}));
        ASSERT_TRUE(playTrick({"CJ", "ST", "S5", "D2"}));
        ASSERT_TRUE(playTrick({"CT", "SJ", "S6", "D3"}));
        ASSERT_TRUE(playTrick({"C9", "SQ", "S7", "D4"}));
        ASSERT_TRUE(playTrick({"C8", "SK", "S8", "D5"}));
        ASSERT_TRUE(playCard("DA"));
        ASSERT_TRUE(playCard("D6"));
        loadSeatToPlay();
        Flag decided = 0;
        playWhenVoidInSuitLed(decided);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.curSuit, kHearts);
        EXPECT_EQ(cursorCardName(), "HJ");
    }
}

// 4S by South, North dummy with the queen-five-four of spades and no club. South wins West's
// diamond lead and leads the club ace; West, void in clubs, is second to play with the
// ace-three-two of spades.
constexpr std::string_view kRuffBeforeDummyDeal =
    "N:Q54.AKQJ32.KQ32. 76.65.54.T987654 KJT98.4.A.AKQJ32 A32.T987.JT9876.";
// The same with West's ace and dummy's queen of spades exchanged: every West trump is below
// dummy's top one.
constexpr std::string_view kRuffUnderDummyDeal =
    "N:A54.AKQJ32.KQ32. 76.65.54.T987654 KJT98.4.A.AKQJ32 Q32.T987.JT9876.";

TEST_F(PlayWhenVoidTest, DefenderSecondToPlayRuffsHighOnlyUnderDummysTopTrump) {
    const struct {
        const char* name;
        std::string_view deal;
        const char* expected;
    } cases[] = {
        // A trump above dummy's top one: the later rules choose, and they ruff low.
        {"a defender with a trump above dummy's", kRuffBeforeDummyDeal, "S2"},
        // Every trump below dummy's top but the queen above its lowest: the queen makes dummy
        // ruff high.
        {"a defender with every trump under dummy's top", kRuffUnderDummyDeal, "SQ"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        ASSERT_TRUE(dealFromPbn(c.deal));
        startPlayForTest(kSouth, kSpades, '4');
        ASSERT_TRUE(playTrick({"DJ", "D2", "D4", "DA"}));
        ASSERT_TRUE(playCard("CA"));
        loadSeatToPlay();
        Flag decided = 0;
        playWhenVoidInSuitLed(decided);
        EXPECT_EQ(decided, 1);
        ASSERT_TRUE(cursorCardIsLegal());
        EXPECT_EQ(cursorCardName(), c.expected);
    }
}

// 4H by East, West dummy. South cashes the club ace and king and leads the queen; East, out of
// clubs, plans to draw trumps and holds the trump ace over the opponents' trumps.
constexpr std::string_view kPlannedRuffDeal =
    "N:8765.T9.9876.654 AK2.A5432.AK3.32 43.876.542.AKQJT QJT9.KQJ.QJT.987";
// The same with East's five and dummy's king of hearts exchanged: East holds the ace-king and
// dummy the queen, three top trumps that all win.
constexpr std::string_view kTopTrumpsDeal =
    "N:8765.T9.9876.654 AK2.AK432.AK3.32 43.876.542.AKQJT QJT9.QJ5.QJT.987";

TEST_F(PlayWhenVoidTest, DeclarerRuffsTheNotedSuitHigh) {
    const struct {
        const char* name;
        std::string_view deal;
        std::int32_t sideTrumps;  // the side's trumps at the start of play, as planned
        const char* expected;
    } cases[] = {
        // More than eight trumps with the suit noted: ruff with the ace rather than low.
        {"nine trumps", kPlannedRuffDeal, 9, "HA"},
        // With eight the ace goes on while the side's top trumps are not all winners.
        {"eight trumps, ace without the king-queen", kPlannedRuffDeal, 8, "HA"},
        {"eight trumps, ace-king with the queen opposite", kTopTrumpsDeal, 8, "H2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        ASSERT_TRUE(dealFromPbn(c.deal));
        startPlayForTest(kEast, kHearts, '4');
        ASSERT_TRUE(playTrick({"CA", "C7", "C4", "C3"}));
        ASSERT_TRUE(playTrick({"CK", "C8", "C5", "C2"}));
        ASSERT_TRUE(playCard("CQ"));
        ASSERT_TRUE(playCard("C9"));
        ASSERT_TRUE(playCard("C6"));
        loadSeatToPlay();
        g.solidSuitRunEwBySuit[kHearts].flag = 1;
        g.trumpSafetyFlag = 1;
        g.planTrickTarget = c.sideTrumps;
        g.chosenSuitMemo = kClubs;
        g.suitChoiceFlags[1] = 1;
        Flag decided = 0;
        playWhenVoidInSuitLed(decided);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(cursorCardName(), c.expected);
    }
}

// The gate before ruffing, in 4H with hearts current: partner's ace is master and leaves the
// cursor alone; partner's king once the ace has gone is master too, where the played-cards
// master test answers false for any king (ruffing it would trump the side's own trick); a queen
// or lower is master only under every higher card. Past the ace the cursor moves to the winning
// suit, curCardIndex marking the card just above the winner among the played cards.
TEST_F(PlayWhenVoidTest, PartnersWinningCardIsMasterBelowTheRunFromTheAce) {
    const struct {
        const char* name;
        Seat winner;
        Rank rank;
        std::string_view played;  // the clubs played so far, the winning card among them
        bool master;
        Suit curSuit;  // where the gate leaves the cursor
        int slotAbove;  // curCardIndex, when the cursor moved
    } cases[] = {
        {"partner's ace", kNorth, kAce, "A", true, kHearts, 0},
        {"partner's king once the ace is gone", kNorth, kKing, "AK", true, kClubs, 1},
        {"partner's king with the ace still out", kNorth, kKing, "K", false, kClubs, 13},
        {"partner's queen under the played ace and king", kNorth, kQueen, "AKQ", true, kClubs, 2},
        {"partner's queen with the king still out", kNorth, kQueen, "AQ", false, kClubs, 13},
        {"partner's queen with the ace still out", kNorth, kQueen, "KQ", false, kClubs, 1},
        {"partner's jack under the played ace, king and queen", kNorth, kJack, "AKQJ", true, kClubs,
         3},
        {"partner's jack with the queen still out", kNorth, kJack, "AKJ", false, kClubs, 13},
        {"an opponent's ace", kEast, kAce, "A", false, kHearts, 0},
        {"an opponent's king once the ace is gone", kEast, kKing, "AK", false, kHearts, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        setPlayContract(kWest, kHearts);
        playAsSeat(kSouth);
        g.curSuit = kHearts;
        g.curCardIndex = 0;
        setPlayed(kClubs, c.played);
        g.trickWinningCard = {c.rank, kClubs, 0, c.winner};
        EXPECT_EQ(partnerWinningCardIsMaster(), c.master);
        EXPECT_EQ(g.curSuit, c.curSuit);
        EXPECT_EQ(g.curCardIndex, c.slotAbove);
    }
}

// 4H by South, North dummy with the ace-king-queen-jack-ten and two more hearts (the side's
// seven trumps); South holds no trump, the king-queen-ten-three of spades and nine clubs the
// side plans to run. West cashes the spade ace (East's jack falls) and leads a diamond; East's
// jack wins over dummy's two and South, void, is fourth to play.
constexpr std::string_view kLowLeadDeal =
    "N:92.AKQJT32.32.T9 J54.654.AKQJ54.2 KQT3...AKQ876543 A876.987.T9876.J";

TEST_F(PlayWhenVoidTest, DiscardTowardALowLeadStartsFromTheLowLeadSuit) {
    // V6a. The spade king-queen-ten is the suit for a low lead, and it stays current for the
    // void-or-signal choice. The discard search keeps a master level (K-Q-10 with the jack gone)
    // only while the seat is void in the suit the choice starts from; South holds spades, so
    // the ten is thrown. Started from the suit led (a diamond void), the spades would be kept
    // and a club thrown.
    ASSERT_TRUE(dealFromPbn(kLowLeadDeal));
    startPlayForTest(kSouth, kHearts, '4');
    ASSERT_TRUE(playTrick({"SA", "S2", "SJ", "S3"}));
    ASSERT_TRUE(playCard("DT"));
    ASSERT_TRUE(playCard("D2"));
    ASSERT_TRUE(playCard("DJ"));
    loadSeatToPlay();
    g.planTrickTarget = 7;
    g.solidSuitRunNsBySuit[kClubs].flag = 1;
    Flag decided = 0;
    playWhenVoidInSuitLed(decided);
    EXPECT_EQ(decided, 1);
    ASSERT_TRUE(cursorCardIsLegal());
    EXPECT_EQ(cursorCardName(), "ST");
}

}  // namespace
