// Declarer's own second hand: East declares, South (East's left-hand opponent) leads, and
// East's card comes from declarer's own rules.
#include <array>
#include <string_view>

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/valuation.h"
#include "engine/play/east_west/card_setters.h"
#include "engine/play/second_hand/declarer_own_second_hand.h"
#include "engine/play/second_hand/declarer_own_terms.h"
#include "engine/play/support/combined_lengths.h"
#include "tests/engine/play/following/following_position.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/play_fixture.h"
#include "tests/support/record_fixture.h"

namespace {

class DeclarerOwnSecondHandTest : public RecordTest {
protected:
    // East's turn as the play sets it up, then declarer's own rules.
    PlayContext runEast(Suit led) {
        playAsSeat(kEast);
        loadHandForEvaluation();
        countDealtSuitLengths();
        recountActingHand();
        computeCombinedSuitLengths();
        g.curSuit = led;
        refreshEastWestCardChoice(false);
        g.curSuit = led;
        PlayContext ctx;
        eastWestDeclarerOwnSecondHand(ctx);
        return ctx;
    }
};

// 3NT by East. North wins South's club lead and leads a spade through East's A-Q-7-6, dummy
// holding 4-3-2 (5-4-3 in the second deal, where dummy can beat North's two) and the king out.
constexpr const char* kAceQueenFourth =
    "N:KJ98.QJ4.J9.AKQJ AQ76.AK6.AKQ2.32 T5.T983.T87.T987 432.752.6543.654";
constexpr const char* kAceQueenFourthDummyFive =
    "N:KJ92.QJ4.J9.AKQJ AQ76.AK6.AKQ2.32 T8.T983.T87.T987 543.752.6543.654";

// The master with the queen beside it: the queen over the jack (the tenace), the ace over a
// low card that dummy cannot beat; with dummy able to beat it, the closing rules finesse the
// queen; a remembered plan to play low in the suit comes first, except at the Basic level.
TEST_F(DeclarerOwnSecondHandTest, TenaceOverTheCardLed) {
    const struct {
        const char* name;
        const char* deal;
        const char* lead;
        bool rememberedLow;
        bool basic;
        const char* expected;
    } cases[] = {
        {"the jack led: the queen", kAceQueenFourth, "SJ", false, false, "SQ"},
        {"the eight led: the ace", kAceQueenFourth, "S8", false, false, "SA"},
        {"the two led, dummy's five over it: the queen", kAceQueenFourthDummyFive, "S2", false,
         false, "SQ"},
        {"a plan to play low: the six", kAceQueenFourth, "SJ", true, false, "S6"},
        {"the plan is not read at the Basic level", kAceQueenFourth, "SJ", true, true, "SQ"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        ASSERT_TRUE(dealFromPbn(c.deal));
        startPlayForTest(kEast, kNoSuit, '3');
        ASSERT_TRUE(playTrick({"C7", "C4", "CJ", "C2"}));
        ASSERT_TRUE(playCard(c.lead));
        ASSERT_EQ(seatToPlay(), kEast);
        g.levelAdvanced = 0;
        g.levelBasic = c.basic ? 1 : 0;
        if (c.rememberedLow) {
            g.ewPlayPair[1] = kSpades;
            g.ewPlayPair[2] = kEast;
        }
        const PlayContext ctx = runEast(kSpades);
        EXPECT_EQ(ctx.decided, 1);
        EXPECT_EQ(cursorCardName(), c.expected);
        EXPECT_TRUE(cursorCardIsLegal());
    }
}

// 4H by East, void in spades, dummy with four low spades: North wins the first club and leads
// the king of spades, which East ruffs.
constexpr const char* kVoidInSpades =
    "N:KQJT9.54.QJT.AKQ .AKQJ9.AK32.5432 A432.32.9876.JT9 8765.T876.54.876";

TEST_F(DeclarerOwnSecondHandTest, HonourLedIntoTheVoidIsRuffed) {
    resetSharedGlobalForTests();
    ASSERT_TRUE(dealFromPbn(kVoidInSpades));
    startPlayForTest(kEast, kHearts, '4');
    ASSERT_TRUE(playTrick({"C9", "C6", "CQ", "C2"}));
    ASSERT_TRUE(playCard("SK"));
    ASSERT_EQ(seatToPlay(), kEast);
    g.levelAdvanced = 0;
    g.levelBasic = 0;
    g.trumpSafetyFlag = 0;
    const PlayContext ctx = runEast(kSpades);
    EXPECT_EQ(ctx.decided, 1);
    EXPECT_EQ(g.curSuit, kHearts);
    EXPECT_TRUE(cursorCardIsLegal());
}

// 3NT by East. North wins South's club lead and leads the six of spades through East's king
// doubleton, the ace out and dummy's ten able to beat the six: the king doubleton without the
// master over a low lead wins cheaply or plays low.
constexpr const char* kKingDoubletonAceOut =
    "N:QJ64.JT9.T98.A76 K3.AKQ.AKQJ.KQJ4 A952.876.765.T52 T87.5432.432.983";

TEST_F(DeclarerOwnSecondHandTest, KingDoubletonWithTheAceOutOverALowLead) {
    resetSharedGlobalForTests();
    ASSERT_TRUE(dealFromPbn(kKingDoubletonAceOut));
    startPlayForTest(kEast, kNoSuit, '3');
    ASSERT_TRUE(playTrick({"C2", "C3", "CA", "C4"}));
    ASSERT_TRUE(playCard("S6"));
    ASSERT_EQ(seatToPlay(), kEast);
    g.levelAdvanced = 0;
    g.levelBasic = 0;
    const PlayContext ctx = runEast(kSpades);
    EXPECT_EQ(g.ewCardChosenFlag, 0);
    EXPECT_EQ(g.ewCardChosenFlagB, 1);
    EXPECT_EQ(ctx.decided, 1);
    EXPECT_EQ(cursorCardName(), "S3");
    EXPECT_TRUE(cursorCardIsLegal());
}

// 4H by East, void in spades with J-9-8-7-3-2 of trumps, dummy holding the ace-king-queen:
// North wins the first club and leads the king of spades, South (marked in spades) to over-
// ruff. Without the master trump in hand the seat ruffs low, with the safety flag or without.
constexpr const char* kRuffOverMarkedLeft =
    "N:KQJT9.T65.543.A5 .J98732.AKQ.KQJ4 A87654..762.7632 32.AKQ4.JT98.T98";

TEST_F(DeclarerOwnSecondHandTest, TrumpChosenForTheRuffUnderAMarkedLeftHandOpponent) {
    const struct {
        const char* name;
        int safety;
        const char* expected;
    } cases[] = {
        {"safety, no master trump: the lowest trump", 1, "H2"},
        {"no safety: the lowest trump", 0, "H2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        ASSERT_TRUE(dealFromPbn(kRuffOverMarkedLeft));
        startPlayForTest(kEast, kHearts, '4');
        ASSERT_TRUE(playTrick({"C2", "C8", "CA", "C4"}));
        ASSERT_TRUE(playCard("SK"));
        ASSERT_EQ(seatToPlay(), kEast);
        g.levelAdvanced = 0;
        g.levelBasic = 0;
        g.trumpSafetyFlag = c.safety;
        g.planTrickTarget = 10;
        g.trickShownOut[seatIndexNSEW(kSouth)][kSpades] = 1;
        const PlayContext ctx = runEast(kSpades);
        EXPECT_EQ(ctx.decided, 1);
        EXPECT_EQ(cursorCardName(), c.expected);
        EXPECT_TRUE(cursorCardIsLegal());
    }
}

// Later in 6H by East, void in spades with A-3-2 of trumps: North wins the fifth trick with the
// ten of clubs and leads the king of spades, South (marked in spades, not in trumps) to play
// after East, North marked in trumps. With the safety flag, dummy following and one more
// loser setting the contract, East ruffs with the master ace; with the contract safe in 4H,
// or without the flag, low.
constexpr const char* kSafetyRuffLate =
    "N:AKQJT.98.T9.T987 .A32.AKQJ5.AKQJ6 9876.7654.876.54 5432.KQJT.432.32";

TEST_F(DeclarerOwnSecondHandTest, SafetyRuffWithTheMasterTrumpLateInTheHand) {
    const struct {
        const char* name;
        char level;
        int safety;
        const char* expected;
    } cases[] = {
        {"six hearts, one more loser sets it: the ace", '6', 1, "HA"},
        {"four hearts, the contract safe: the two", '4', 1, "H2"},
        {"six hearts without the safety flag: the two", '6', 0, "H2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        ASSERT_TRUE(dealFromPbn(kSafetyRuffLate));
        startPlayForTest(kEast, kHearts, c.level);
        ASSERT_TRUE(playTrick({"C4", "C2", "C7", "CA"}));
        ASSERT_TRUE(playTrick({"DA", "D6", "D2", "D9"}));
        ASSERT_TRUE(playTrick({"DK", "D7", "D3", "DT"}));
        ASSERT_TRUE(playTrick({"DQ", "D8", "D4", "C8"}));
        ASSERT_TRUE(playTrick({"C6", "C5", "C3", "CT"}));
        ASSERT_TRUE(playCard("SK"));
        ASSERT_EQ(seatToPlay(), kEast);
        g.levelAdvanced = 0;
        g.levelBasic = 0;
        g.trumpSafetyFlag = c.safety;
        g.trickShownOut[seatIndexNSEW(kSouth)][kSpades] = 1;
        g.trickShownOut[seatIndexNSEW(kNorth)][kHearts] = 1;
        const PlayContext ctx = runEast(kSpades);
        EXPECT_EQ(ctx.decided, 1);
        EXPECT_EQ(cursorCardName(), c.expected);
        EXPECT_TRUE(cursorCardIsLegal());
    }
}

// 3NT by East. South leads the six of spades, North wins with the queen and returns the nine
// through East's A-J or K-J, dummy's eight-four. The low opening lead continued through a
// holding with the master wins cheaply with the jack; without the master (the ace out) the
// later rules put up the king.
constexpr const char* kOpeningLeadContinuedAceJack =
    "N:Q9.T987.T98.T987 AJ3.AKQ.AKQJ.AKQ KT7652.65.762.65 84.J432.543.J432";
constexpr const char* kOpeningLeadContinued =
    "N:Q9.T987.T98.T987 KJ3.AKQ.AKQJ.AKQ AT7652.65.762.65 84.J432.543.J432";

TEST_F(DeclarerOwnSecondHandTest, LowOpeningLeadContinuedWinsCheaplyOnlyThroughTheMaster) {
    const struct {
        const char* name;
        const char* deal;
        const char* expected;
    } cases[] = {
        {"ace-jack, the master: the jack", kOpeningLeadContinuedAceJack, "SJ"},
        {"king-jack, the ace out: the king", kOpeningLeadContinued, "SK"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        ASSERT_TRUE(dealFromPbn(c.deal));
        startPlayForTest(kEast, kNoSuit, '3');
        ASSERT_TRUE(playTrick({"S6", "S4", "SQ", "S3"}));
        g.leaderLetter = 'S';
        g.ledCardSuit = kSpades;
        g.ledCardRank = 5;  // the six
        ASSERT_TRUE(playCard("S9"));
        ASSERT_EQ(seatToPlay(), kEast);
        g.levelAdvanced = 0;
        g.levelBasic = 0;
        const PlayContext ctx = runEast(kSpades);
        EXPECT_EQ(ctx.decided, 1);
        EXPECT_EQ(cursorCardName(), c.expected);
        EXPECT_TRUE(cursorCardIsLegal());
    }
}

// 2S by East, trumps out. South leads the two of hearts, North wins with the eight and returns
// the nine through East's K-J-7, the ace out and dummy's hearts low. The rule reads both
// chosen flags set (the play sets only one of them): in a part score, without the master and
// partner not winning, the top card.
constexpr const char* kPartScoreKingThird =
    "N:AJ.98.87654.QJT9 KQ765.KJ73.AK.AK T92.AQT2.32.8762 843.654.QJT9.543";

TEST_F(DeclarerOwnSecondHandTest, PartScoreTopCardWithoutTheMaster) {
    resetSharedGlobalForTests();
    ASSERT_TRUE(dealFromPbn(kPartScoreKingThird));
    startPlayForTest(kEast, kSpades, '2');
    ASSERT_TRUE(playTrick({"H2", "H4", "H8", "H3"}));
    ASSERT_TRUE(playCard("H9"));
    ASSERT_EQ(seatToPlay(), kEast);
    g.levelAdvanced = 0;
    g.levelBasic = 0;
    g.trumpSafetyFlag = 1;
    g.planTrickTarget = 8;
    playAsSeat(kEast);
    loadHandForEvaluation();
    countDealtSuitLengths();
    recountActingHand();
    computeCombinedSuitLengths();
    g.curSuit = kHearts;
    g.ewCardChosenFlag = 1;
    g.ewCardChosenFlagB = 1;
    PlayContext ctx;
    eastWestDeclarerOwnSecondHand(ctx);
    EXPECT_EQ(ctx.decided, 1);
    EXPECT_EQ(cursorCardName(), "HK");
    EXPECT_TRUE(cursorCardIsLegal());
}

// A card an earlier rule left at the cursor stays there when a later "lowest of the suit" rule
// names a suit the seat no longer holds; the cursor never points into an empty suit.
TEST_F(DeclarerOwnSecondHandTest, LowestOfAnEmptySuitKeepsTheCardAlreadyChosen) {
    resetSharedGlobalForTests();
    ASSERT_TRUE(dealFromPbn(kVoidInSpades));
    startPlayForTest(kEast, kHearts, '4');
    for (const char* card : {"S2", "S5", "S9"}) ASSERT_TRUE(playCard(card));
    ASSERT_EQ(seatToPlay(), kEast);
    playAsSeat(kEast);
    g.curSuit = kHearts;
    g.curCardIndex = 1;
    const std::string chosen = cursorCardName();
    PlayContext ctx;
    ctx.decided = 1;
    declarer_own::Terms t{ctx};
    EXPECT_TRUE(declarer_own::lowestOf(t, kSpades));
    EXPECT_EQ(g.curSuit, kHearts);
    EXPECT_EQ(cursorCardName(), chosen);
    EXPECT_TRUE(cursorCardIsLegal());
}

// East declares and holds one card of the suit a defender leads, above the card led, so no
// second card: declarer's rules answer that single card or leave the choice, never a second
// card East does not hold. Positions from self-played deals, the suit led at trick three.
TEST_F(DeclarerOwnSecondHandTest, SingleCardAboveTheLeadIsNeverASecondCard) {
    const struct {
        const char* name;
        const char* deal;
        Suit trumps;
        char level;
        std::array<std::array<std::string_view, 4>, 2> tricks;
        const char* lead;
        Suit led;
        const char* single;
    } cases[] = {
        {"2h, the diamond ten gone, the two led to the bare nine",
         "N:72.A6.A5432.K752 A83.KQJ974.T9.A6 KJ64.T83.KJ7.Q98 QT95.52.Q86.JT43", kHearts, '2',
         {{{"D7", "D8", "DA", "DT"}, {"HA", "H4", "H3", "H2"}}}, "D2", kDiamonds, "D9"},
        {"4c, the diamond four gone, the three led to the bare ten",
         "N:T.JT983.KJ963.Q4 73.Q62.T4.T98752 QJ654.AK54.A82.3 AK982.7.Q75.AKJ6", kClubs, '4',
         {{{"HA", "H7", "H3", "H2"}, {"D2", "D5", "DJ", "D4"}}}, "D3", kDiamonds, "DT"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        ASSERT_TRUE(dealFromPbn(c.deal));
        startPlayForTest(kEast, c.trumps, c.level);
        for (const auto& trick : c.tricks) ASSERT_TRUE(playTrick(trick));
        ASSERT_TRUE(playCard(c.lead));
        ASSERT_EQ(seatToPlay(), kEast);
        const PlayContext ctx = runEast(c.led);
        if (ctx.decided) {
            EXPECT_TRUE(cursorCardIsLegal());
            EXPECT_EQ(cursorCardName(), c.single);
        }
    }
}

// 3S by East, void in diamonds after two rounds of them, the ace-ten of trumps: North leads
// the third diamond. With trumps planned, ten tricks the target and the safety flag set, East
// ruffs, and the card answered is a trump East holds, not a diamond he has none of.
TEST_F(DeclarerOwnSecondHandTest, VoidDeclarerRuffsTheThirdRoundWithATrumpHeHolds) {
    resetSharedGlobalForTests();
    ASSERT_TRUE(dealFromPbn(
        "N:843.J3.AK762.KJ3 AT652.A92.T5.985 J.KT765.Q43.QT42 KQ97.Q84.J98.A76"));
    startPlayForTest(kEast, kSpades, '3');
    ASSERT_TRUE(playTrick({"D3", "D8", "DK", "DT"}));
    ASSERT_TRUE(playTrick({"DA", "D5", "D4", "D9"}));
    ASSERT_TRUE(playCard("D7"));
    ASSERT_EQ(seatToPlay(), kEast);
    g.levelAdvanced = 0;
    g.levelBasic = 0;
    g.trumpSafetyFlag = 1;
    g.planTrickTarget = 10;
    g.solidSuitRunEwBySuit[kSpades].flag = 1;
    const PlayContext ctx = runEast(kDiamonds);
    ASSERT_EQ(ctx.decided, 1);
    EXPECT_TRUE(cursorCardIsLegal());
    EXPECT_EQ(g.curSuit, kSpades);
}

// 4H by East, void in diamonds with A-K-8-6-5-4 of clubs and K-Q-J of hearts opposite dummy's
// A-T-5-4 and club T-2, at the Advanced level: North wins the first two spades and leads at
// trick three. The rule for the long ace-king suit plays its lowest club when East has none of
// the suit led (a diamond); it played that club under a trump lead too, though East follows.
constexpr const char* kLongAceKingSuitVoidInDiamonds =
    "N:AK53.987.AKQ4.QJ 9742.KQJ..AK8654 QJT.632.JT93.973 86.AT54.87652.T2";

TEST_F(DeclarerOwnSecondHandTest, LongSuitRuleAtTrickThreeOnlyWhenNotFollowing) {
    const struct {
        const char* name;
        const char* lead;
        Suit led;
        const char* expected;  // nullptr: any card of the suit led, or no choice yet
    } cases[] = {
        {"a diamond led, East void: the lowest club", "D4", kDiamonds, "C4"},
        {"a trump led: East follows with a trump", "H7", kHearts, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        ASSERT_TRUE(dealFromPbn(kLongAceKingSuitVoidInDiamonds));
        startPlayForTest(kEast, kHearts, '4');
        ASSERT_TRUE(playTrick({"ST", "S6", "SK", "S2"}));
        ASSERT_TRUE(playTrick({"SA", "S4", "SJ", "S8"}));
        ASSERT_TRUE(playCard(c.lead));
        ASSERT_EQ(seatToPlay(), kEast);
        g.levelAdvanced = 1;
        g.levelBasic = 0;
        g.planTrickTarget = 7;  // the seven trumps between the hands
        const PlayContext ctx = runEast(c.led);
        if (c.expected != nullptr) {
            EXPECT_EQ(ctx.decided, 1);
            EXPECT_EQ(cursorCardName(), c.expected);
        } else if (ctx.decided) {
            EXPECT_EQ(g.curSuit, c.led);
        }
        if (ctx.decided) {
            EXPECT_TRUE(cursorCardIsLegal());
        }
    }
}

// 3NT by East, dealt the bare diamond ace opposite dummy's K-Q-J-7-3, threw the ace on the
// third heart; North then leads the diamond two. The rule for short high holdings reads the
// holding as dealt and played the top diamond East no longer holds; a seat with no diamond
// left is not answered a diamond.
TEST_F(DeclarerOwnSecondHandTest, ShortHighHoldingThrownAwayAnswersNoCardOfIt) {
    resetSharedGlobalForTests();
    ASSERT_TRUE(dealFromPbn(
        "N:8.AKJ.T9652.KQT4 AT9652.75.A.J932 J43.Q642.84.8765 KQ7.T983.KQJ73.A"));
    startPlayForTest(kEast, kNoSuit, '3');
    ASSERT_TRUE(playTrick({"H2", "H8", "HK", "H7"}));
    ASSERT_TRUE(playTrick({"HA", "H5", "H4", "H9"}));
    ASSERT_TRUE(playTrick({"HJ", "DA", "H6", "H3"}));
    ASSERT_TRUE(playCard("D2"));
    ASSERT_EQ(seatToPlay(), kEast);
    g.levelAdvanced = 0;
    g.levelBasic = 0;
    const PlayContext ctx = runEast(kDiamonds);
    if (ctx.decided) {
        EXPECT_TRUE(cursorCardIsLegal());
    }
}

}  // namespace

// 1S by East. Ten tricks gone, East holds the spade four and two and the heart seven, his last
// side-suit card; dummy West has only hearts. North leads the diamond jack: the end-of-hand
// rule throws the heart seven, and the void rules after it read the heart suit it left as the
// current suit, where East is not void, so none of them ruffs the jack with the spade two.
TEST_F(DeclarerOwnSecondHandTest, LastSideCardThrownWhenVoidInTheSuitLedLateInTheHand) {
    resetSharedGlobalForTests();
    ASSERT_TRUE(dealFromPbn(
        "N:AQ85.AJ.JT43.872 K942.73.AK9.AT95 JT76.K.Q876.KQ43 3.QT986542.52.J6"));
    startPlayForTest(kEast, kSpades, '1');
    ASSERT_TRUE(playTrick({"S6", "S3", "S5", "S9"}));
    ASSERT_TRUE(playTrick({"SK", "S7", "D2", "SA"}));
    ASSERT_TRUE(playTrick({"D3", "DA", "D6", "D5"}));
    ASSERT_TRUE(playTrick({"DK", "D7", "C6", "D4"}));
    ASSERT_TRUE(playTrick({"H3", "HK", "H2", "HJ"}));
    ASSERT_TRUE(playTrick({"CK", "CJ", "C7", "CA"}));
    ASSERT_TRUE(playTrick({"C5", "CQ", "H4", "C2"}));
    ASSERT_TRUE(playTrick({"DQ", "H5", "DT", "D9"}));
    ASSERT_TRUE(playTrick({"C4", "H6", "C8", "CT"}));
    ASSERT_TRUE(playTrick({"C9", "C3", "H8", "S8"}));
    ASSERT_TRUE(playCard("DJ"));
    ASSERT_EQ(seatToPlay(), kEast);
    g.levelAdvanced = 1;
    g.levelBasic = 0;
    const PlayContext ctx = runEast(kDiamonds);
    EXPECT_EQ(ctx.decided, 1);
    EXPECT_EQ(cursorCardName(), "H7");
    EXPECT_TRUE(cursorCardIsLegal());
}

// 4S by East. North has cashed two diamonds; on the third, East is void and dummy's diamond ace
// is winning. The void-or-signal chooser finds no card for East but leaves East's heart suit
// (the suit for a low lead) current: A-5-3-2, A-K-3-2, or A-K-3 with every trump in East and
// West. With A-5-3-2 the rules after it read the hearts, where East is not void: with trumps
// planned for ten tricks, the queen of trumps out and the jack and ten in hand, G5's
// middle-trump ruff of a well-played suit would apply to the diamonds; read in the hearts it
// does not, and East throws a club rather than ruff dummy's winning ace with the spade ten.
// The rules for following suit are not read in the hearts, which were not led: with A-K-3-2
// partner's winner is judged in the diamonds, so the king-second rules (H), whose top card
// would be the heart ace, are not reached; with A-K-3 the cursor goes back to the diamonds
// before G6, so the R rules, whose touching-honours rule (R2) would throw the heart ace, are
// not reached either. East goes to the general chooser and throws a club, and the trick stays
// North's jack until dummy plays.
TEST_F(DeclarerOwnSecondHandTest, NoRuffAndNoTopHeartUnderDummysWinningAce) {
    const struct {
        const char* name;
        const char* deal;
    } cases[] = {
        {"A-5-3-2: no ruff with the spade ten",
         "N:AQ.K76.KQJ63.A54 KJT54.A532.74.K2 932.QJ4.T9.T9876 876.T98.A852.QJ3"},
        {"A-K-3-2", "N:AQ.765.KQJ63.A54 KJT54.AK32.74.K2 932.QJ4.T9.T9876 876.T98.A852.QJ3"},
        {"A-K-3, trumps all ours",
         "N:.QJ87.KQJ63.AQJT AKQJT9.AK3.74.K2 .6542.T9.9876543 8765432.T9.A852."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        ASSERT_TRUE(dealFromPbn(c.deal));
        startPlayForTest(kEast, kSpades, '4');
        ASSERT_TRUE(playTrick({"D9", "D2", "DK", "D4"}));
        ASSERT_TRUE(playTrick({"DQ", "D7", "DT", "D5"}));
        ASSERT_TRUE(playCard("DJ"));
        ASSERT_EQ(seatToPlay(), kEast);
        g.levelAdvanced = 0;
        g.levelBasic = 0;
        g.planTrickTarget = 10;
        g.solidSuitRunEwBySuit[kSpades].flag = 1;
        const PlayContext ctx = runEast(kDiamonds);
        EXPECT_EQ(ctx.decided, 1);
        EXPECT_EQ(cursorCardName(), "C2");
        EXPECT_TRUE(cursorCardIsLegal());
        EXPECT_EQ(g.trickWinningCard.seat, kNorth);
        EXPECT_EQ(g.trickWinningCard.rank, kJack);
    }
}
