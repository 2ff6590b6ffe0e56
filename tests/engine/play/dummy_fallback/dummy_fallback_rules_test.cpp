// Declarer's fallback play from an East-West dummy: single tricks worked out from the rules.
#include <array>
#include <string_view>
#include <vector>

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/play/dummy_fallback/dummy_fallback_rules.h"
#include "engine/play/east_west/card_setters.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/play_fixture.h"
#include "tests/support/record_fixture.h"

namespace {

// East declares notrump with West as dummy: East AQT4.K32.AK2.AK2, West J5.A54.7654.7654.
constexpr std::string_view kDeal =
    "N:K9876.QJT.QJ3.QJ AQT4.K32.AK2.AK2 32.9876.T98.T983 J5.A54.7654.7654";

constexpr Rank kFour = 3;

class DummyFallbackRulesTest : public RecordTest {
protected:
    // Dummy's fallback card in the suit led, the rules run as the dummy play runs them: first
    // whether dummy can beat the winning card. The decided flag; the card in the cursor.
    Flag dummyFallbackCard() {
        g.curSuit = g.currentTrick[1].suit;
        refreshEastWestCardChoice(true);
        Flag decided = 0;
        eastWestDummyFallbackRules(decided);
        return decided;
    }
};

TEST_F(DummyFallbackRulesTest, DummysCardToTheSuitLed) {
    const struct {
        const char* name;
        std::vector<std::string_view> trickTwo;  // after East wins the first diamond
        Flag decided;
        Rank expected;
    } cases[] = {
        // Declarer's ten wins under his ace-queen with the king out: dummy unblocks its jack.
        {"dummy's honour doubleton unblocks under declarer's ace-queen", {"ST", "S2"}, 1, kJack},
        // South's six wins the heart and declarer still holds two hearts: the closing rule's
        // cheap winner or low card, and with no cards either side of the six that is the four.
        {"an opponent winning a small card: dummy follows low", {"H2", "H6"}, 1, kFour},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        ASSERT_TRUE(dealFromPbn(kDeal));
        startPlayForTest(kEast, kNoSuit, '3');  // South leads, West is dummy
        ASSERT_TRUE(playTrick({"D8", "D4", "DQ", "DA"}));
        for (std::string_view card : c.trickTwo) ASSERT_TRUE(playCard(card));
        playAsSeat(kWest);
        recountActingHand();
        const Flag decided = dummyFallbackCard();
        EXPECT_EQ(decided, c.decided);
        EXPECT_EQ(g.curSuit, g.currentTrick[1].suit);
        if (c.decided) {
            EXPECT_EQ(heldRank(g.curSeat, g.curSuit, g.curCardIndex), c.expected);
        }
    }
}

TEST_F(DummyFallbackRulesTest, LateInTheNotedSuitDummyPlaysItsOwnLowest) {
    // Declarer's jack of hearts wins over South's six late in the play, in the suit noted for
    // the side; dummy's A-Q-4 over declarer's K-2 all win, so dummy keeps its honours and
    // plays its own lowest card, the four.
    ASSERT_TRUE(dealFromPbn("N:K9876.T53.QJ3.QJ AQT4.KJ2.AK2.AK2 32.9876.T98.T983 J5.AQ4.7654.7654"));
    startPlayForTest(kEast, kNoSuit, '3');
    ASSERT_TRUE(playTrick({"D8", "D4", "DQ", "DA"}));
    ASSERT_TRUE(playCard("HJ"));
    ASSERT_TRUE(playCard("H6"));
    // While dummy's card is chosen the acting hand's counts are declarer's (two hearts left).
    playAsSeat(kEast);
    recountActingHand();
    playAsSeat(kWest);
    g.tricksPlayed = 9;
    g.playMemoI = kHearts;
    const Flag decided = dummyFallbackCard();
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.curSuit, kHearts);
    EXPECT_EQ(heldRank(kWest, kHearts, g.curCardIndex), kFour);
}

TEST_F(DummyFallbackRulesTest, MasterOverAOneCardGapFinessesTheQueen) {
    // 3NT by East, West dummy with the heart ace-queen-four; the king sits with South, before
    // dummy. East wins the diamond lead and leads a low heart; South plays the six: with tricks
    // to spare dummy finesses the queen, one card below the gap.
    ASSERT_TRUE(dealFromPbn("N:K9876.T85.QJ3.QJ AQT4.J72.AK2.AK2 32.K963.T98.T983 J5.AQ4.7654.7654"));
    startPlayForTest(kEast, kNoSuit, '3');
    ASSERT_TRUE(playTrick({"D8", "D4", "DQ", "DA"}));
    ASSERT_TRUE(playCard("H2"));
    ASSERT_TRUE(playCard("H6"));
    playAsSeat(kEast);
    recountActingHand();
    playAsSeat(kWest);
    const Flag decided = dummyFallbackCard();
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.curSuit, kHearts);
    EXPECT_EQ(heldRank(kWest, kHearts, g.curCardIndex), kQueen);
}

TEST_F(DummyFallbackRulesTest, AGameWithTheTrumpKingOutDiscardsRatherThanOverruff) {
    // 4S by East, West dummy void in clubs with Q-J-10-9 of spades. East leads a club and South
    // ruffs with the three while South still holds the spade king: in a game needing few
    // tricks dummy keeps its trumps and throws a card instead of over-ruffing.
    ASSERT_TRUE(dealFromPbn(
        "N:2.3..AKQJT987632 A8765.QJ2.AKQ.54 K43.T9876.JT982. QJT9.AK54.76543."));
    startPlayForTest(kEast, kSpades, '4');
    ASSERT_TRUE(playTrick({"HT", "H4", "H3", "HQ"}));
    ASSERT_TRUE(playCard("C5"));
    ASSERT_TRUE(playCard("S3"));
    playAsSeat(kEast);
    recountActingHand();
    playAsSeat(kWest);
    g.levelAdvanced = 1;
    g.planTrickTarget = 7;
    const Flag decided = dummyFallbackCard();
    EXPECT_EQ(decided, 1);
    EXPECT_NE(g.curSuit, kSpades);
    EXPECT_NE(heldRank(kWest, g.curSuit, g.curCardIndex), kNoCard);
}

TEST_F(DummyFallbackRulesTest, KingQueenPlanWaitsForTheTrumpsToBeDrawn) {
    // 4S by East, West dummy with the heart ace-king-four and two trumps; North still holds the
    // spade king. The side has planned hearts (the queen out) and diamonds (the king out). East
    // leads a heart at trick two: with the trumps still out dummy does not note hearts as its
    // suit; in notrump it does.
    const struct {
        const char* name;
        Suit trumps;
        bool noted;
    } cases[] = {
        {"spades, the trumps out", kSpades, false},
        {"notrump", kNoSuit, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        ASSERT_TRUE(dealFromPbn(
            "N:K876.QJ9.KJ9.987 AQJT9.32.AQ4.AKQ 32.T8765.876.JT6 54.AK4.T532.5432"));
        startPlayForTest(kEast, c.trumps, '4');
        ASSERT_TRUE(playTrick({"D8", "D2", "D9", "DA"}));
        ASSERT_TRUE(playCard("H2"));
        ASSERT_TRUE(playCard("H5"));
        playAsSeat(kEast);
        recountActingHand();
        playAsSeat(kWest);
        (*sidePlans(kWest))[kHearts].flag = 1;
        (*sidePlans(kWest))[kDiamonds].flag = 1;
        g.planSuit = kNoSuit;
        g.planSeat = kNoSeat;
        const Flag decided = dummyFallbackCard();
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.curSuit, kHearts);
        EXPECT_EQ(g.planSuit == kHearts && g.planSeat == kWest, c.noted);
    }
}

TEST_F(DummyFallbackRulesTest, AceQueenFinesseAfterTheOpponentsHighBid) {
    // East declares in spades with West as dummy after North-South bid to the three level;
    // East has no hearts. South leads the two of hearts in the suit noted for the side: dummy's
    // A-Q-3 finesses the queen and the note is closed.
    ASSERT_TRUE(dealFromPbn("N:87.KJT98.JT9.T98 AKQJT9..AKQ.AKQJ 65.76542.876.765 432.AQ3.5432.432"));
    startPlayForTest(kEast, kSpades, '4');
    ASSERT_TRUE(playCard("H2"));
    playAsSeat(kWest);
    recountActingHand();
    g.nsLastBid[kCallLevel] = '3';
    g.sideSeatLetterMark[1] = kUnset;
    g.sideSeatLetterMark[2] = 'E';
    g.planTrickTarget = 9;
    g.playMemoI = kHearts;
    const Flag decided = dummyFallbackCard();
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.curSuit, kHearts);
    EXPECT_EQ(heldRank(kWest, kHearts, g.curCardIndex), kQueen);
    EXPECT_EQ(g.playMemoI, 0);
}

TEST_F(DummyFallbackRulesTest, DeclarersTopTrumpsAndMasterElsewhere) {
    // East declares in spades with West as dummy, both void in clubs; East's A-K-Q of spades
    // top the opponents' jack and East's diamonds are masters. South leads the queen of hearts
    // into dummy's A-J-3 with declarer's king behind: by the follow-suit rules dummy's ace
    // takes it rather than the three going low.
    ASSERT_TRUE(dealFromPbn("N:876.97.T.T765432 AKQ5.K86542.AKQ. JT9.QT.J2.AKQJ98 432.AJ3.9876543."));
    startPlayForTest(kEast, kSpades, '4');
    ASSERT_TRUE(playCard("HQ"));
    playAsSeat(kWest);
    recountActingHand();
    g.planTrickTarget = 9;
    g.planMemoB = PlanMemo{kEast, kSpades, 0};
    const Flag decided = dummyFallbackCard();
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.curSuit, kHearts);
    EXPECT_EQ(heldRank(kWest, kHearts, g.curCardIndex), kAce);
}

TEST_F(DummyFallbackRulesTest, NotrumpLongSuitUnderTheJackAndEight) {
    // East declares 3NT with West as dummy. East won the first diamond with the queen and leads
    // the ten of clubs towards dummy's K-Q-J-8-2; South holds up the ace. With the trick won,
    // the side has six top tricks outside (spade king under dummy's ace, A-K of hearts and of
    // diamonds), so dummy lets the ten run under its eight and keeps its honours to drive out
    // the ace.
    ASSERT_TRUE(dealFromPbn("N:876.9876.843.765 K54.AK32.AKQ.T94 QJT9.QJT.JT92.A3 A32.54.765.KQJ82"));
    startPlayForTest(kEast, kNoSuit, '3');
    ASSERT_TRUE(playTrick({"DJ", "D5", "D3", "DQ"}));
    ASSERT_TRUE(playCard("CT"));
    ASSERT_TRUE(playCard("C3"));
    playAsSeat(kWest);
    recountActingHand();
    const Flag decided = dummyFallbackCard();
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.curSuit, kClubs);
    EXPECT_EQ(heldRank(kWest, kClubs, g.curCardIndex), kEight);
}

TEST_F(DummyFallbackRulesTest, TrumpTenFinesseOnlyWhileDummyHoldsItsThreeHonours) {
    // 4S by East, West dummy dealt the ace, jack and ten of spades over East's 9-8-7-6-5. East
    // leads the five of spades and South plays the two. With the three honours dummy finesses
    // the ten; after ruffing the first club with the ten dummy holds only the ace and jack, and
    // its card is one it holds.
    const struct {
        const char* name;
        std::vector<std::array<std::string_view, 4>> before;  // the tricks before East's lead
        Rank expected;                                        // kNoCard: any card dummy holds
    } cases[] = {
        {"dummy's three honours: the ten", {{"H8", "H2", "H9", "HA"}}, kTen},
        {"dummy ruffed with the ten: a card it holds",
         {{"C9", "ST", "CA", "C2"}, {"D2", "DJ", "DA", "D8"}},
         kNoCard},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        ASSERT_TRUE(dealFromPbn("N:KQ4.JT9.QJ.AKQJT 98765.AKQ.AK.432 32.876.T98.98765 "
                                "AJT.5432.765432."));
        startPlayForTest(kEast, kSpades, '4');
        for (const auto& trick : c.before) ASSERT_TRUE(playTrick(trick));
        ASSERT_TRUE(playCard("S5"));
        ASSERT_TRUE(playCard("S2"));
        playAsSeat(kEast);
        recountActingHand();
        playAsSeat(kWest);
        const Flag decided = dummyFallbackCard();
        if (c.expected != kNoCard) {
            EXPECT_EQ(decided, 1);
            EXPECT_EQ(g.curSuit, kSpades);
            EXPECT_EQ(heldRank(kWest, kSpades, g.curCardIndex), c.expected);
        } else if (decided) {
            EXPECT_NE(heldRank(kWest, g.curSuit, g.curCardIndex), kNoCard);
        }
    }
}

TEST_F(DummyFallbackRulesTest, DummyWithoutTrumpsDiscardsWhenDeclarerHoldsTrumpsAndOneSuit) {
    // 4S by East with all the trumps, West dummy with only diamonds and clubs. Two rounds of
    // trumps draw the opponents'; East, left with trumps and hearts, leads the two of hearts and
    // South's six wins. Dummy has no trump to ruff with: its card is a discard it holds.
    ASSERT_TRUE(dealFromPbn("N:54.JT987.765.876 AKQJT9876.AKQ2.. 32.6543.432.5432 "
                            "..AKQJT98.AKQJT9"));
    startPlayForTest(kEast, kSpades, '4');
    ASSERT_TRUE(playTrick({"S2", "D8", "S4", "S6"}));
    ASSERT_TRUE(playTrick({"S7", "S3", "C9", "S5"}));
    ASSERT_TRUE(playCard("H2"));
    ASSERT_TRUE(playCard("H6"));
    playAsSeat(kEast);
    recountActingHand();
    playAsSeat(kWest);
    const Flag decided = dummyFallbackCard();
    if (decided) {
        EXPECT_NE(g.curSuit, kSpades);
        EXPECT_NE(heldRank(kWest, g.curSuit, g.curCardIndex), kNoCard);
    }
}

TEST_F(DummyFallbackRulesTest, NotrumpSlamKeepsDummysMasterOverDeclarersWinner) {
    // 6NT by East, West dummy with A-8-7-6 of spades, the suit the side has chosen and planned
    // (no note holds it for declarer). North's club ace has taken the one trick the slam can
    // lose, and North has shown out of spades twice. East leads the jack of spades and South,
    // with Q-5 still to come, plays low: the jack wins, and with more aces and kings than
    // tricks left dummy plays low, keeping its ace over South's queen. Without the slam rule
    // no rule chose a card here.
    ASSERT_TRUE(
        dealFromPbn("N:.T987.T987.AT987 KJT9.KQJ.KQJ.KQJ Q5432.654.654.65 A876.A32.A32.432"));
    startPlayForTest(kEast, kNoSuit, '6');
    ASSERT_TRUE(playTrick({"H4", "H2", "H7", "HJ"}));
    ASSERT_TRUE(playTrick({"CK", "C5", "C2", "CA"}));
    ASSERT_TRUE(playTrick({"CT", "CQ", "C6", "C3"}));
    ASSERT_TRUE(playTrick({"S9", "S2", "S6", "D7"}));
    ASSERT_TRUE(playTrick({"ST", "S3", "S7", "C7"}));
    ASSERT_TRUE(playTrick({"DJ", "D4", "D2", "D8"}));
    ASSERT_TRUE(playCard("SJ"));
    ASSERT_TRUE(playCard("S4"));
    playAsSeat(kEast);
    recountActingHand();
    playAsSeat(kWest);
    g.countedLongestSuit = kSpades;
    g.chosenSuitMemo = kSpades;
    g.suitChoiceFlags[1] = 1;
    (*sidePlans(kWest))[kSpades].flag = 1;
    g.planMemoB = PlanMemo{};
    const Flag decided = dummyFallbackCard();
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.curSuit, kSpades);
    EXPECT_EQ(heldRank(kWest, kSpades, g.curCardIndex), kEight);
}

TEST_F(DummyFallbackRulesTest, RuffedSolidSuitDummyPlaysItsTopCardOnlyWithoutAnEntry) {
    // 4S by West, East dummy with the ten-nine-eight-two of hearts under West's nine hearts to
    // the ace-king-queen-jack; North and South hold no hearts. West ruffs the diamond lead and
    // leads the heart jack, and North ruffs. Every heart the side holds is as good as any other,
    // so with no master in a side suit for West dummy's ten goes; when West holds the club ace
    // the rule leaves the card to the later rules.
    const struct {
        const char* name;
        std::string_view deal;
        Rank expected;  // dummy's heart
    } cases[] = {
        {"West holds no side master: dummy's ten",
         "N:AKQJ..AKQJT.KQJT 654.T982.543.765 T987..98762.A984 32.AKQJ76543..32", kTen},
        {"West holds the club ace: the later rules' low heart",
         "N:AKQJ..AKQJT.KQJT 654.T982.543.765 T987..98762.9843 32.AKQJ76543..A2", kTwo},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        ASSERT_TRUE(dealFromPbn(c.deal));
        startPlayForTest(kWest, kSpades, '4');  // North leads, East is dummy
        ASSERT_TRUE(playTrick({"DA", "D3", "D2", "S2"}));
        ASSERT_TRUE(playCard("HJ"));
        ASSERT_TRUE(playCard("SJ"));
        playAsSeat(kWest);
        recountActingHand();
        playAsSeat(kEast);
        const Flag decided = dummyFallbackCard();
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.curSuit, kHearts);
        EXPECT_EQ(heldRank(kEast, kHearts, g.curCardIndex), c.expected);
    }
}

}  // namespace
