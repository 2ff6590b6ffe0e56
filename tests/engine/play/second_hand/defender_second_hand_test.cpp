// A defender's second hand: South declares with North as dummy; West plays second after
// South's lead, East second after dummy's.
#include <array>
#include <string_view>
#include <vector>

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/valuation.h"
#include "engine/play/east_west/card_setters.h"
#include "engine/play/second_hand/defender_second_hand.h"
#include "engine/play/support/combined_lengths.h"
#include "tests/engine/play/following/following_position.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/play_fixture.h"
#include "tests/support/record_fixture.h"

namespace {

class DefenderSecondHandTest : public RecordTest {
protected:
    // The seat to play's turn as the play sets it up, then the defender's rules.
    PlayContext runDefender(Suit led) {
        playAsSeat(seatToPlay());
        loadHandForEvaluation();
        countDealtSuitLengths();
        recountActingHand();
        computeCombinedSuitLengths();
        refreshDummySuitCounts();
        g.curSuit = led;
        refreshEastWestCardChoice(false);
        g.curSuit = led;
        PlayContext ctx;
        eastWestDefenderSecondHand(ctx);
        return ctx;
    }
    // Deals, starts the play, plays the first trick (South winning it) and leads the card.
    void setUpTrickTwo(const char* deal, Suit trumps, char level,
                       const std::array<std::string_view, 4>& first, const char* lead) {
        resetSharedGlobalForTests();
        ASSERT_TRUE(dealFromPbn(deal));
        startPlayForTest(kSouth, trumps, level);
        ASSERT_TRUE(playTrick(first));
        ASSERT_TRUE(playCard(lead));
        g.levelAdvanced = 0;
        g.levelBasic = 0;
    }
};

// 3NT (or 2NT) by South. West wins nothing at trick one and South leads a low spade towards
// dummy's J-4-3 through West's A-Q (A-5 in the second deal) or A-Q-5 towards dummy's K-4.
constexpr const char* kAceQueenOverJack =
    "N:J43.AK32.K32.432 T98765.54.654.76 K2.QJT.AQJT.AKQJ AQ.9876.987.T985";
constexpr const char* kAceSmallOverJack =
    "N:J43.AK32.K32.432 QT9876.54.654.76 K2.QJT.AQJT.AKQJ A5.9876.987.T985";
constexpr const char* kAceQueenOverKing =
    "N:K4.AK32.K32.5432 JT9876.54.654.76 32.QJT.AQJT.AKQJ AQ5.9876.987.T98";

// The short holdings and the master over dummy's king: the doubleton A-Q plays the queen; A-x
// plays the ace in a game only; A-Q-x over dummy's K-x plays the queen.
TEST_F(DefenderSecondHandTest, ShortHoldingsAndTheMasterOverDummy) {
    const struct {
        const char* name;
        const char* deal;
        char level;
        const char* lead;
        bool decided;
        const char* expected;
    } cases[] = {
        {"doubleton ace-queen over dummy's jack: the queen", kAceQueenOverJack, '3', "S2", true,
         "SQ"},
        {"ace doubleton in a game: the ace", kAceSmallOverJack, '3', "S2", true, "SA"},
        {"ace doubleton in a part score: low", kAceSmallOverJack, '2', "S2", true, "S5"},
        {"ace-queen-five over dummy's king doubleton: the queen", kAceQueenOverKing, '3', "S2",
         true, "SQ"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setUpTrickTwo(c.deal, kNoSuit, c.level, {"H9", "H2", "H4", "HT"}, c.lead);
        ASSERT_EQ(seatToPlay(), kWest);
        const PlayContext ctx = runDefender(kSpades);
        EXPECT_EQ(ctx.decided, c.decided ? 1 : 0);
        if (c.decided) {
            EXPECT_EQ(cursorCardName(), c.expected);
            EXPECT_TRUE(cursorCardIsLegal());
        }
    }
}

// 4H by South, dummy without trumps and with the seven-five of spades: South leads the two
// through West's A-10-8 (A-10-4): the lowest card that beats dummy and the two, the eight
// (the ten).
constexpr const char* kAceTenEight =
    "N:75..AKQJ32.KQJ32 J9643.432.54.654 KQ2.AKQJT98.T9.A AT8.765.876.T987";
constexpr const char* kAceTenFour =
    "N:75..AKQJ32.KQJ32 J9863.432.54.654 KQ2.AKQJT98.T9.A AT4.765.876.T987";

TEST_F(DefenderSecondHandTest, OverDummysLowDoubletonWithoutTrumps) {
    const struct {
        const char* name;
        const char* deal;
        const char* expected;
    } cases[] = {
        {"ace-ten-eight: the eight", kAceTenEight, "S8"},
        {"ace-ten-four: the ten", kAceTenFour, "ST"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setUpTrickTwo(c.deal, kHearts, '4', {"CT", "C2", "C4", "CA"}, "S2");
        ASSERT_EQ(seatToPlay(), kWest);
        const PlayContext ctx = runDefender(kSpades);
        EXPECT_EQ(ctx.decided, 1);
        EXPECT_EQ(cursorCardName(), c.expected);
        EXPECT_EQ(g.trickWinningCard.rank, heldRank(kWest, kSpades, g.curCardIndex));
    }
}

// 3NT by South: South leads the two of spades towards dummy's A-4 through West's K-J-5, and
// West plays the jack. 4H by South: dummy and West void in spades, South leads one and West
// over-ruffs dummy's queen of trumps with the king.
constexpr const char* kKingJackBehindAce =
    "N:A4.AK32.K32.5432 QT9876.54.654.76 32.QJT.AQJT.AKQJ KJ5.9876.987.T98";
constexpr const char* kOverRuffDummy =
    "N:.Q2.AKQJ32.KQJ32 QJT987654.76.4.4 AK32.AJT98.65.A5 .K543.T987.T9876";

TEST_F(DefenderSecondHandTest, LastRulesBehindDummysAceAndOverDummysRuff) {
    const struct {
        const char* name;
        const char* deal;
        Suit trumps;
        std::array<std::string_view, 4> first;
        const char* expected;
    } cases[] = {
        {"king-jack-five behind dummy's ace-four: the jack", kKingJackBehindAce, kNoSuit,
         {"H9", "H2", "H4", "HT"}, "SJ"},
        {"void with dummy: over-ruff the queen with the king", kOverRuffDummy, kHearts,
         {"CT", "C2", "C4", "CA"}, "HK"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setUpTrickTwo(c.deal, c.trumps, '4', c.first, "S2");
        ASSERT_EQ(seatToPlay(), kWest);
        const PlayContext ctx = runDefender(kSpades);
        EXPECT_EQ(ctx.decided, 1);
        EXPECT_EQ(cursorCardName(), c.expected);
        EXPECT_TRUE(cursorCardIsLegal());
    }
}

// 3NT by South: dummy wins the first heart and leads a spade. From Q-4-3 dummy leads the
// three through East's K-J-5 with only small cards gone: East splits with the jack. From
// K-Q-3 dummy leads the king over East's A-5-4: East covers with the ace.
constexpr const char* kKingJackBehindDummysQueen =
    "N:Q43.AK2.K32.5432 KJ5.543.654.T987 A2.QJT.AQJT.AKQJ T9876.9876.987.6";
constexpr const char* kAceBehindDummysKingQueen =
    "N:KQ3.AK2.K32.5432 A54.543.654.T987 J2.QJT.AQJT.AKQJ T9876.9876.987.6";

TEST_F(DefenderSecondHandTest, AfterDummysLeadSplitOrCover) {
    const struct {
        const char* name;
        const char* deal;
        const char* lead;
        const char* expected;
    } cases[] = {
        {"king-jack behind dummy's queen: the jack", kKingJackBehindDummysQueen, "S3", "SJ"},
        {"the king led: covered by the ace", kAceBehindDummysKingQueen, "SK", "SA"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        ASSERT_TRUE(dealFromPbn(c.deal));
        startPlayForTest(kSouth, kNoSuit, '3');
        ASSERT_TRUE(playTrick({"H9", "HA", "H3", "HT"}));
        ASSERT_TRUE(playCard(c.lead));
        g.levelAdvanced = 0;
        g.levelBasic = 0;
        ASSERT_EQ(seatToPlay(), kEast);
        const PlayContext ctx = runDefender(kSpades);
        EXPECT_EQ(ctx.decided, 1);
        EXPECT_EQ(cursorCardName(), c.expected);
    }
}

// Four hearts by South. West cashed the heart ace and gave dummy the club ace; dummy leads its
// last trump, the jack, through East's Q-6-5 with the king out. An Advanced defender keeps the
// guarded queen and plays low; otherwise the early rule covers with the queen.
TEST_F(DefenderSecondHandTest, DummysLastTrumpThroughGuardedQueen) {
    const struct {
        const char* name;
        bool advanced;
        const char* expected;
    } cases[] = {
        {"Advanced: the guarded queen waits", true, "H5"},
        {"not Advanced: the queen covers", false, "HQ"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        ASSERT_TRUE(dealFromPbn(
            "N:AK32.J2.543.A432 T85.Q654.KT7.T75 6.KT9873.AJ82.86 QJ974.A.Q96.KQJ9"));
        startPlayForTest(kSouth, kHearts, '4');
        ASSERT_TRUE(playTrick({"HA", "H2", "H4", "H3"}));
        ASSERT_TRUE(playTrick({"CK", "CA", "C5", "C6"}));
        ASSERT_TRUE(playCard("HJ"));
        g.levelAdvanced = c.advanced ? 1 : 0;
        g.levelBasic = 0;
        ASSERT_EQ(seatToPlay(), kEast);
        const PlayContext ctx = runDefender(kHearts);
        EXPECT_EQ(ctx.decided, 1);
        EXPECT_EQ(cursorCardName(), c.expected);
    }
}

// South leads the five of spades towards dummy's J-4-3 through West's A-10-2; West holds long
// clubs with East short in them and low. In the first deal South won the heart lead at once:
// West's five clubs to the ten are not accounted for (South's A-K-J and dummy's queen are out),
// so they do not run and nothing is planned. In the second East threw his only club on the
// heart lead and South cashed the club ace and king before the spade: dummy's three is the one
// club West does not hold, so West's five clubs run. Five tricks reach the defence's target, 13
// less the contract's need, in 3NT and exactly in 2NT; in 1NT they fall one short and a later
// rule plays the ten. Below the Advanced level the ace comes from a later rule and nothing is
// planned.
constexpr const char* kAceWithClubsToSetUp =
    "N:J43.AK32.K32.Q42 9876.654.9876.76 KQ5.QJT.AQJT.AKJ AT2.987.54.T9853";
constexpr const char* kAceWithClubsAccounted =
    "N:J43.AK32.AKQ.QJ3 9876..JT987654.2 KQ5.QJT87654..AK AT2.9.32.T987654";

TEST_F(DefenderSecondHandTest, TheMasterWithASuitPartnerIsShortInToPlan) {
    using Tricks = std::vector<std::array<std::string_view, 4>>;
    const Tricks headOfClubsCashed = {{"H9", "H2", "C2", "HT"},
                                      {"CA", "C4", "CJ", "D4"},
                                      {"CK", "C5", "CQ", "D5"}};
    const struct {
        const char* name;
        const char* deal;
        Tricks before;
        char level;
        Flag advanced;
        const char* card;
        Suit planSuit;
        Seat planSeat;
    } cases[] = {
        {"clubs out, Advanced: the ace, the clubs do not run", kAceWithClubsToSetUp,
         {{"H9", "H2", "H4", "HT"}}, '3', 1, "SA", kNoSuit, kNoSeat},
        {"clubs out, Intermediate: the ace, no plan", kAceWithClubsToSetUp,
         {{"H9", "H2", "H4", "HT"}}, '3', 0, "SA", kNoSuit, kNoSeat},
        {"clubs accounted, 3NT, Advanced: the ace, clubs planned", kAceWithClubsAccounted,
         headOfClubsCashed, '3', 1, "SA", kClubs, kWest},
        {"clubs accounted, 2NT, Advanced: five clubs are enough", kAceWithClubsAccounted,
         headOfClubsCashed, '2', 1, "SA", kClubs, kWest},
        {"clubs accounted, 1NT, Advanced: five clubs fall one short", kAceWithClubsAccounted,
         headOfClubsCashed, '1', 1, "ST", kNoSuit, kNoSeat},
        {"clubs accounted, Intermediate: the ace, no plan", kAceWithClubsAccounted,
         headOfClubsCashed, '3', 0, "SA", kNoSuit, kNoSeat},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        ASSERT_TRUE(dealFromPbn(c.deal));
        startPlayForTest(kSouth, kNoSuit, c.level);
        for (const auto& trick : c.before) ASSERT_TRUE(playTrick(trick));
        ASSERT_TRUE(playCard("S5"));
        g.levelAdvanced = c.advanced;
        g.levelBasic = 0;
        ASSERT_EQ(seatToPlay(), kWest);
        const PlayContext ctx = runDefender(kSpades);
        EXPECT_EQ(ctx.decided, 1);
        EXPECT_EQ(cursorCardName(), c.card);
        EXPECT_EQ(g.defencePlanSuit, c.planSuit);
        EXPECT_EQ(g.defencePlanSeat, c.planSeat);
    }
}

// Declarer's own turn is never the defender's.
TEST_F(DefenderSecondHandTest, DeclarerSeatIsNotDecided) {
    setUpTrickTwo(kAceQueenOverJack, kNoSuit, '3', {"H9", "H2", "H4", "HT"}, "S2");
    playAsSeat(kSouth);
    g.curSuit = kSpades;
    PlayContext ctx;
    eastWestDefenderSecondHand(ctx);
    EXPECT_EQ(ctx.decided, 0);
}

}  // namespace

// 4H by South: West, without trumps, wins nothing at trick one and South leads a diamond West
// and dummy are void in. At the basic level West throws the lowest card of its low spade suit,
// and that card stands: no later rule (the void choice under dummy's ruff) is tried.
constexpr const char* kNoTrumpsVoidInDiamonds =
    "N:JT4.8765432..KQJ Q32.9.JT987654.T AK.AKQJT.AKQ32.A 98765...98765432";

TEST_F(DefenderSecondHandTest, NoTrumpsLeftTheBasicDiscardStands) {
    setUpTrickTwo(kNoTrumpsVoidInDiamonds, kHearts, '4', {"C2", "CJ", "CT", "CA"}, "D2");
    g.levelBasic = 1;
    ASSERT_EQ(seatToPlay(), kWest);
    const PlayContext ctx = runDefender(kDiamonds);
    EXPECT_EQ(ctx.decided, 1);
    EXPECT_EQ(cursorCardName(), "S5");
    EXPECT_TRUE(cursorCardIsLegal());
}

// South declares, West void in spades holds the top trumps and partner's jack sits beneath
// declarer's queen. With the A-K doubleton in 6H two more tricks set the slam and one does not:
// West ruffs South's spade with the king. With A-K-2 in 5H three more tricks set it: West
// ruffs with the two and keeps both honours. (The early ruff-low rule stands aside here: with
// the master and the trump below it our side's trump honours all win, so the later void rules
// choose these cards.)
constexpr const char* kTouchingTopTrumpsDoubleton =
    "N:AKQ.65432.K3.AKQ 5432.J7.6542.654 JT9876.QT98.A.32 .AK.QJT987.JT987";
constexpr const char* kTouchingTopTrumpsThird =
    "N:AKQ.6543.K3.AKQ7 5432.J7.6542.654 JT9876.QT98.A.32 .AK2.QJT987.JT98";

TEST_F(DefenderSecondHandTest, RuffLowWithTouchingTopTrumps) {
    const struct {
        const char* name;
        const char* deal;
        char level;
        const char* expected;
    } cases[] = {
        {"A-K doubleton in a slam: the king", kTouchingTopTrumpsDoubleton, '6', "HK"},
        {"A-K-2 at the five level: the two", kTouchingTopTrumpsThird, '5', "H2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setUpTrickTwo(c.deal, kHearts, c.level, {"DQ", "D3", "D2", "DA"}, "S6");
        ASSERT_EQ(seatToPlay(), kWest);
        const PlayContext ctx = runDefender(kSpades);
        EXPECT_EQ(ctx.decided, 1);
        EXPECT_EQ(cursorCardName(), c.expected);
    }
}

// 1NT redoubled by South, North's dummy with the diamond A-K-J-T-5-3-2 and no entry beside the
// heart ace: East, dealt the bare diamond queen, threw it on the third spade, and dummy now
// leads the diamond ace. The rule for a queen doubleton against dummy's unsupported long suit
// reads the holding as dealt and played the top diamond East no longer holds; a seat with no
// diamond left is not answered a diamond.
TEST_F(DefenderSecondHandTest, QueenAlreadyPlayedAnswersNoCardOfTheSuit) {
    resetSharedGlobalForTests();
    ASSERT_TRUE(dealFromPbn(
        "N:6542.A.AKJT532.4 T3.KJ965.Q.KQJT8 AKQ.Q84.74.A9752 J987.T732.986.63"));
    startPlayForTest(kSouth, kNoSuit, '1');
    ASSERT_TRUE(playTrick({"S7", "S2", "ST", "SA"}));
    ASSERT_TRUE(playTrick({"SK", "S9", "S4", "S3"}));
    ASSERT_TRUE(playTrick({"SQ", "SJ", "S5", "DQ"}));
    ASSERT_TRUE(playTrick({"H4", "H7", "HA", "H5"}));
    ASSERT_TRUE(playCard("DA"));
    ASSERT_EQ(seatToPlay(), kEast);
    g.levelAdvanced = 0;
    g.countedLongestSuit = kDiamonds;  // dummy's long suit, as the play counts it
    g.levelBasic = 0;
    const PlayContext ctx = runDefender(kDiamonds);
    if (ctx.decided) {
        EXPECT_TRUE(cursorCardIsLegal());
    }
}
