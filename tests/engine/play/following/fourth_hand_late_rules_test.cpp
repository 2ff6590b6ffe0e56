// Fourth-hand play, the late rule groups: the seat whose partner is winning the trick (the
// unblock, the suit-preference signal) and the closing rules (the count signal on a low
// doubleton, reversed by the convention, and the last win-or-duck).
#include <array>
#include <string_view>
#include <vector>

#include "engine/core/global.h"
#include "engine/play/east_west/card_setters.h"
#include "engine/play/east_west/play_context.h"
#include "engine/play/following/fourth_hand.h"
#include "engine/play/support/combined_lengths.h"
#include "tests/engine/play/following/following_position.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/play_fixture.h"
#include "tests/support/record_fixture.h"

namespace {

class FourthHandLateRulesTest : public RecordTest {};

struct Position {
    const char* name;
    std::string_view deal;
    Seat declarer;
    Suit trumps;
    char level;
    std::vector<std::array<std::string_view, 4>> tricks;  // completed tricks
    std::vector<std::string_view> played;                 // the cards of the trick so far
};

// Deals, plays the tricks and the first three cards of the current one, and runs the
// fourth-hand rules for the seat to play.
PlayContext playFourthHand(const Position& p, bool advanced, bool reversedSignals) {
    resetSharedGlobalForTests();
    AGlobal& g = sharedGlobal();
    EXPECT_TRUE(dealFromPbn(p.deal));
    startPlayForTest(p.declarer, p.trumps, p.level);
    for (const auto& trick : p.tricks) EXPECT_TRUE(playTrick(trick));
    for (const auto card : p.played) EXPECT_TRUE(playCard(card));
    g.levelAdvanced = advanced ? 1 : 0;
    g.ewReverseSignals = reversedSignals ? 1 : 0;
    loadSeatToPlay();
    PlayContext ctx;
    eastWestFourthHandPlay(ctx);
    return ctx;
}

// East, fourth to the trick, decides the card named (the rules' own card, a legal one).
void expectEastDecides(const Position& p, std::string_view card) {
    SCOPED_TRACE(p.name);
    const PlayContext ctx = playFourthHand(p, false, false);
    ASSERT_EQ(sharedGlobal().curSeat, kEast);
    EXPECT_EQ(ctx.decided, 1);
    EXPECT_TRUE(cursorCardIsLegal());
    EXPECT_EQ(cursorCardName(), card);
}

// 4S by South. North's ace of clubs wins the first trick; on the second club East's king wins
// and West, with two low clubs, signals for its ace-king-queen suit: the high club asks for
// hearts (above clubs), the low spade for diamonds (below spades) when spades are led in a
// heart contract.
TEST_F(FourthHandLateRulesTest, DefenderSignalsSuitPreferenceUnderPartnersWinner) {
    const struct {
        Position position;
        const char* expected;
        Suit signal;
    } cases[] = {
        {{"clubs led, ace-king-queen of hearts: the high club",
          "N:AK4.543.AK6.A765 765.9876.987.KQ8 QJT98.JT.QJT.JT9 32.AKQ2.5432.432",
          kSouth,
          kSpades,
          '4',
          {{"C2", "CA", "C8", "C9"}},
          {"C5", "CK", "CT"}},
         "C4",
         kHearts},
        {{"spades led in hearts, ace-king-queen of diamonds: the low spade",
          "N:A765.AK4.543.AK6 KQ8.765.9876.987 JT9.QJT98.JT.QJT 432.32.AKQ2.5432",
          kSouth,
          kHearts,
          '4',
          {{"S2", "SA", "S8", "S9"}},
          {"S5", "SK", "ST"}},
         "S3",
         kDiamonds},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position.name);
        const PlayContext ctx = playFourthHand(c.position, true, false);
        ASSERT_EQ(g.curSeat, kWest);
        EXPECT_EQ(ctx.decided, 1);
        EXPECT_TRUE(cursorCardIsLegal());
        EXPECT_EQ(cursorCardName(), c.expected);
        EXPECT_EQ(g.signalSuit, c.signal);
    }
}

// 3NT by South. North's heart ace wins the first trick and North leads the diamond ace:
// West, with the eight and five, shows its doubleton.
constexpr std::string_view kDoubletonDeal =
    "N:A432.A43.AQJ.432 T987.K52.432.765 KQJ.QJT.KT976.AK 65.9876.85.QJT98";

TEST_F(FourthHandLateRulesTest, DefenderShowsLowDoubletonByConvention) {
    const Position position{
        "", kDoubletonDeal, kSouth, kNoSuit, '3', {{"H6", "HA", "H2", "HT"}}, {"DA", "D2", "D6"}};
    const struct {
        const char* name;
        bool advanced;
        bool reversed;
        const char* expected;
    } cases[] = {
        {"reversed signals: the five", true, true, "D5"},
        {"standard signals at the advanced level: the eight", true, false, "D8"},
        {"standard signals below the advanced level: the low card", false, false, "D5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PlayContext ctx = playFourthHand(position, c.advanced, c.reversed);
        ASSERT_EQ(g.curSeat, kWest);
        EXPECT_EQ(ctx.decided, 1);
        EXPECT_TRUE(cursorCardIsLegal());
        EXPECT_EQ(cursorCardName(), c.expected);
    }
}

// 3NT by East, South leads a low spade, dummy's ten wins over North's low card: declarer
// unblocks a doubleton honour under dummy's A-K-J, and otherwise follows low.
TEST_F(FourthHandLateRulesTest, DeclarerUnblocksUnderDummysLength) {
    const struct {
        Position position;
        const char* expected;
    } cases[] = {
        {{"queen doubleton: the queen",
          "N:876.KQJ.KQJ.KQJ2 Q2.A32.A32.A9876 9543.T987.T987.T AKJT.654.654.543",
          kEast,
          kNoSuit,
          '3',
          {},
          {"S3", "ST", "S6"}},
         "SQ"},
        {{"two low cards: the low card",
          "N:Q76.KQJ.KQJ.KQJ2 82.A32.A32.A9876 9543.T987.T987.T AKJT.654.654.543",
          kEast,
          kNoSuit,
          '3',
          {},
          {"S3", "ST", "S6"}},
         "S2"},
    };
    for (const auto& c : cases) expectEastDecides(c.position, c.expected);
}

// 4S by South. North's heart ace wins the first trick; on North's club lead East's ace wins
// and West, void in clubs, discards a side card rather than ruff partner's winner.
TEST_F(FourthHandLateRulesTest, VoidSeatDiscardsUnderPartnersWinner) {
    const Position position{"",
                            "N:AK2.AK5.AK2.5432 543.Q63.543.AKQJ QJT98.J74..T9876 76.T982.QJT9876.",
                            kSouth,
                            kSpades,
                            '4',
                            {{"H2", "HA", "H3", "H4"}},
                            {"C2", "CA", "C6"}};
    for (const bool advanced : {false, true}) {
        SCOPED_TRACE(advanced ? "advanced" : "standard");
        const PlayContext ctx = playFourthHand(position, advanced, false);
        ASSERT_EQ(g.curSeat, kWest);
        EXPECT_EQ(ctx.decided, 1);
        EXPECT_TRUE(cursorCardIsLegal());
        EXPECT_NE(g.curSuit, kSpades) << cursorCardName();
    }
}

// 3NT by East. South leads the spade seven, dummy plays the two and North's ace wins; East,
// with K-4, holds the king over the queen, nine and eight that are out: the king unblocks
// when dummy keeps the jack-ten, the four otherwise.
TEST_F(FourthHandLateRulesTest, DeclarerUnblocksKingUnderTheAce) {
    const struct {
        Position position;
        const char* expected;
    } cases[] = {
        {{"dummy's J-T left, three higher cards out: the king",
          "N:A65.JT9.JT9.QJT9 K4.AKQ2.AKQ2.K32 Q987.876.876.A87 JT32.543.543.654",
          kEast,
          kNoSuit,
          '3',
          {},
          {"S7", "S2", "SA"}},
         "SK"},
        {{"dummy's J-9 left: the four",
          "N:A65.JT9.JT9.QJT9 K4.AKQ2.AKQ2.K32 QT87.876.876.A87 J932.543.543.654",
          kEast,
          kNoSuit,
          '3',
          {},
          {"S7", "S2", "SA"}},
         "S4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position.name);
        const PlayContext ctx = playFourthHand(c.position, true, false);
        ASSERT_EQ(g.curSeat, kEast);
        EXPECT_EQ(ctx.decided, 1);
        EXPECT_TRUE(cursorCardIsLegal());
        EXPECT_EQ(cursorCardName(), c.expected);
    }
}

// 4S by East. South leads the heart king and dummy's ace wins; East, void in hearts with
// trumps its longest suit, discards from its shortest suit, clubs, where the side holds
// neither the ace nor the king, rather than from its diamonds.
TEST_F(FourthHandLateRulesTest, DeclarerDiscardsFromTheShortSuitUnderPartnersWinner) {
    const Position position{"",
                            "N:876.QJT9.QJT9.AK AKQJT9..5432.432 543.K876.876.765 2.A5432.AK.QJT98",
                            kEast,
                            kSpades,
                            '4',
                            {},
                            {"HK", "HA", "H9"}};
    const PlayContext ctx = playFourthHand(position, true, false);
    ASSERT_EQ(g.curSeat, kEast);
    EXPECT_EQ(ctx.decided, 1);
    EXPECT_TRUE(cursorCardIsLegal());
    EXPECT_EQ(cursorCardName(), "C2");
}

// 4S by South. South's diamond ace wins the first trick; South leads the club six and dummy's
// king wins over West's eight. East holds the master, A-5-4-3, against dummy's Q-2: with no
// alert against the defence, win or duck decides (here the three); with one, only a card
// marked in advance would be played.
TEST_F(FourthHandLateRulesTest, DefenderTakesDummysKingWithTheMaster) {
    const struct {
        const char* name;
        char alert;
        int decided;
    } cases[] = {
        {"no alert: win or duck, the three", ' ', 1},
        {"an alert by the declaring side: the card marked in advance", 'S', 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        ASSERT_TRUE(
            dealFromPbn("N:432.AK2.5432.KQ2 765.543.876.A543 AKQJT.876.AKQ.76 98.QJT9.JT9.JT98"));
        startPlayForTest(kSouth, kSpades, '4');
        ASSERT_TRUE(playTrick({"DJ", "D2", "D6", "DA"}));
        for (const auto card : {"C6", "C8", "CK"}) ASSERT_TRUE(playCard(card));
        g.levelAdvanced = 1;
        g.weakJumpOvercallLetter() = c.alert;
        loadSeatToPlay();
        PlayContext ctx;
        eastWestFourthHandPlay(ctx);
        ASSERT_EQ(g.curSeat, kEast);
        EXPECT_EQ(ctx.decided, c.decided);
        if (c.decided) {
            EXPECT_TRUE(cursorCardIsLegal());
            EXPECT_EQ(cursorCardName(), "C3");
        }
    }
}

// 4S by South. West led the heart king, East played a heart under South's ace; on the fourth
// trick dummy leads a club and South's ten wins. West, holding A-7-5-4 with the ace (its one
// card that beats the ten) marked in advance, reads East's first heart: a low heart under
// standard signals, or a high one under reversed signals, asks for the ace now.
TEST_F(FourthHandLateRulesTest, OpeningLeaderReadsPartnersFirstCardOfTheLeadSuit) {
    const struct {
        const char* name;
        const char* partnersHeart;
        bool reversed;
        bool ace;
    } cases[] = {
        {"standard signals, the five: the ace", "H5", false, true},
        {"standard signals, the eight: not the ace", "H8", false, false},
        {"reversed signals, the eight: the ace", "H8", true, true},
        {"standard signals, the six: not the ace", "H6", false, false},
        {"reversed signals, the six: the ace", "H6", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        ASSERT_TRUE(
            dealFromPbn("N:876.943.KQJ3.KQ2 54.8765.9874.J63 AKQJT9.AT.A5.T98 32.KQJ2.T62.A754"));
        startPlayForTest(kSouth, kSpades, '4');
        ASSERT_TRUE(playTrick({"HK", "H3", c.partnersHeart, "HA"}));
        ASSERT_TRUE(playTrick({"DA", "D2", "D3", "D4"}));
        ASSERT_TRUE(playTrick({"D5", "D6", "DK", "D7"}));
        for (const auto card : {"C2", "C3", "CT"}) ASSERT_TRUE(playCard(card));
        ASSERT_EQ(seatToPlay(), kWest);
        loadSeatToPlay();
        g.levelAdvanced = 1;
        g.levelBasic = 0;
        g.ewReverseSignals = c.reversed ? 1 : 0;
        g.curSuit = g.currentTrick[1].suit;
        computeCombinedSuitLengths();
        refreshEastWestCardChoice(false);
        g.curSuit = g.currentTrick[1].suit;
        PlayContext ctx;
        eastWestFourthHandPlay(ctx);
        EXPECT_EQ(ctx.decided, 1);
        EXPECT_TRUE(cursorCardIsLegal());
        if (c.ace) {
            EXPECT_EQ(cursorCardName(), "CA");
        } else {
            EXPECT_NE(cursorCardName(), "CA");
        }
    }
}

// 3NT by East, dummy's clubs counted as the side's long suit. South leads the spade five and
// dummy's queen wins; East, dealt A-6-3 with few defensive tricks, unblocks the ace under
// dummy's J-10 for dummy's six clubs to the K-Q-J-10.
TEST_F(FourthHandLateRulesTest, DeclarerUnblocksTheAceForDummysSixCardSuit) {
    resetSharedGlobalForTests();
    ASSERT_TRUE(
        dealFromPbn("N:72.QJT9.QJT.A987 A63.AK42.AK32.54 K9854.876.9876.6 QJT.53.54.KQJT32"));
    startPlayForTest(kEast, kNoSuit, '3');
    g.countedLongestSuit = kClubs;
    for (const auto card : {"S5", "SQ", "S2"}) ASSERT_TRUE(playCard(card));
    g.levelAdvanced = 0;
    loadSeatToPlay();
    PlayContext ctx;
    eastWestFourthHandPlay(ctx);
    ASSERT_EQ(g.curSeat, kEast);
    EXPECT_EQ(ctx.decided, 1);
    EXPECT_TRUE(cursorCardIsLegal());
    EXPECT_EQ(cursorCardName(), "SA");
}

// 3S by East. South leads the club ace, dummy plays low and North the jack; East, fourth under
// the ace, plays his top card when his clubs play as one sequence, the cards between them (the
// ten or higher) already played: J-9-8 with North's ten. With 6-4-3 and dummy's five they do
// not (only the ten and higher fill a gap), and East plays low.
TEST_F(FourthHandLateRulesTest, DeclarerUnderTheAcePlaysTheTopOfASequence) {
    const struct {
        Position position;
        const char* expected;
    } cases[] = {
        {{"J-9-8 with the ten played: the jack",
          "N:A7.J2.A72.KT7643 KQJT42.5.K93.J98 9863.Q8764.JT5.A 5.AKT93.Q864.Q52",
          kEast,
          kSpades,
          '3',
          {},
          {"CA", "C2", "CT"}},
         "CJ"},
        {{"6-4-3 with the five played: the three",
          "N:A7.J2.A72.KJT972 KQJT42.5.K93.643 9863.Q8764.JT5.A 5.AKT93.Q864.Q85",
          kEast,
          kSpades,
          '3',
          {},
          {"CA", "C5", "CJ"}},
         "C3"},
    };
    for (const auto& c : cases) expectEastDecides(c.position, c.expected);
}

}  // namespace
