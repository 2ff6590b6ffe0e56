// Dummy's play while declarer's card wins: overtaking declarer's singleton in the notrump lead
// suit, and the void positions the rules leave to the root. East declares with West's dummy
// third to the trick.
#include <string_view>
#include <vector>

#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/play/dummy_play/dummy_play_terms.h"
#include "tests/engine/play/dummy_play/dummy_play_fixture.h"
#include "tests/engine/play/following/following_position.h"

namespace {

using Trick = DummyPlayFixture::Trick;

class DummyDiscardAndRuffTest : public DummyPlayFixture {};

TEST_F(DummyDiscardAndRuffTest, DeclarersSingletonQueenUnderDummysKingJack) {
    // 3NT by East. East's singleton queen of spades wins over South's two; dummy holds
    // K-J-9-8-7 with the ace out. In the notrump lead suit dummy keeps K-J over the ace and the
    // usual choice plays low; when another suit is the lead suit dummy overtakes.
    constexpr std::string_view kDeal =
        "N:A65.T98.JT98.JT9 Q.AKQJ.AKQ3.AKQ2 T432.765.765.876 KJ987.432.42.543";
    const struct {
        const char* name;
        Suit leadSuit;
        std::string_view expected;
    } cases[] = {
        {"spades the lead suit: low", kSpades, "S7"},
        {"hearts the lead suit: the king", kHearts, "SK"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(dummyToPlay(kDeal, kNoSuit, '3', {{"C8", "C3", "C9", "CA"}}, {"SQ", "S2"}));
        g.notrumpLeadSuit = c.leadSuit;
        runDummyPlay();
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(handOver, 0);
        EXPECT_EQ(cursorCardName(), c.expected);
    }
}

TEST_F(DummyDiscardAndRuffTest, VoidUnderDeclarersMasterWithTrumpsDrawnDiscards) {
    // 4S by East, trumps drawn and the heart ace cashed. East's king of hearts is master and
    // dummy is void: the void chooser discards dummy's low club.
    ASSERT_TRUE(dummyToPlay("N:32.QJ9.JT98.JT98 AKQJ.AK876.A3.A2 T98.T5432.765.76 7654..KQ42.KQ543",
                            kSpades, '4',
                            {{"C7", "C3", "C8", "CA"},
                             {"SA", "S9", "S4", "S2"},
                             {"SK", "S8", "S5", "S3"},
                             {"SQ", "ST", "S6", "D8"},
                             {"HA", "H2", "D2", "H9"}},
                            {"HK", "H3"}));
    runDummyPlay();
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(handOver, 0);
    EXPECT_EQ(cursorCardName(), "C4");
}

TEST_F(DummyDiscardAndRuffTest, VoidUnderDeclarersKingWithTheAceOutDecidesNothing) {
    // 4S by East, trumps drawn. East leads the heart king with North's ace still out; dummy is
    // void in hearts. Declarer's card may lose, so neither a discard nor the hand-over is
    // chosen: both flags stay clear and the root's own rules pick the card.
    ASSERT_TRUE(dummyToPlay("N:32.AQJ9.JT98.JT9 AKQJ.K8765.A3.A2 T98.T432.765.876 7654..KQ42.KQ543",
                            kSpades, '4',
                            {{"C8", "C3", "C9", "CA"},
                             {"SA", "S9", "S4", "S2"},
                             {"SK", "S8", "S5", "S3"},
                             {"SQ", "ST", "S6", "D8"}},
                            {"HK", "H2"}));
    runDummyPlay();
    EXPECT_EQ(decided, 0);
    EXPECT_EQ(handOver, 0);
}

TEST_F(DummyDiscardAndRuffTest, PlannedTrumpLeadDiscardsFromTheSuitBesideDummysSingleton) {
    // 4S by East. Declarer leads the last trump with every trump now gone; dummy is out of
    // trumps with the singleton heart ace and long clubs, declarer holds hearts and clubs only.
    // No heart has been played: the count beside the hearts both hands hold is the trumps
    // played, so dummy discards its lowest club and notes hearts for declarer.
    ASSERT_TRUE(dummyToPlay("N:9876.876.AKQJT9. AKQJT.KQJT9..A32 43.5432.8765432. 52.A..KQJT987654",
                            kSpades, '4',
                            {{"S3", "S2", "S6", "SA"},
                             {"SK", "S4", "S5", "S7"},
                             {"SQ", "D2", "C4", "S8"},
                             {"SJ", "D3", "C5", "S9"}},
                            {"ST", "D4"}));
    g.levelAdvanced = 1;
    g.plannedSuitB = kSpades;
    g.playRuleFlagC = 1;
    g.suitChoiceFlags[1] = 1;
    g.chosenSuitMemo = kSpades;
    runDummyPlay();
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(handOver, 0);
    EXPECT_EQ(cursorCardName(), "C6");
    EXPECT_EQ(g.planSuit, kHearts);
    EXPECT_EQ(g.planSeat, kEast);
}

TEST_F(DummyDiscardAndRuffTest, DummyFollowsUnderDeclarersKingLateWithOneTrumpOut) {
    // 4S by East, the defence holding three tricks and South one trump. Declarer leads the
    // heart king from A-K; dummy holds K-Q of trumps and two low hearts. The rule that plays
    // dummy's top trump late in the play applies only when dummy is void in the suit led:
    // here dummy follows with a heart.
    ASSERT_TRUE(dummyToPlay("N:85.QJT8.JT2.9732 AJT2.AK5.A6.QJT8 963.974.K9875.AK KQ74.632.Q43.654",
                            kSpades, '4',
                            {{"CA", "C4", "C7", "C8"},
                             {"CK", "C5", "C9", "CT"},
                             {"H4", "H6", "HQ", "H5"},
                             {"S5", "SA", "S3", "S4"},
                             {"SJ", "S6", "S7", "S8"},
                             {"CQ", "D5", "C6", "C3"},
                             {"CJ", "D7", "D3", "C2"}},
                            {"HK", "H7"}));
    runDummyPlay();
    EXPECT_EQ(cursorCardName(), "H2");
}

TEST_F(DummyDiscardAndRuffTest, TenTrumpFitPlaysLowInDeclarersShortSuitWhenItIsTheSuitLed) {
    // 4H by East, the trumps drawn with eleven between the hands, dummy's six its longest suit;
    // South made the opponents' last bid, and dummy and declarer are both void in clubs, the
    // noted suit. Declarer leads the spade queen from Q-9-5 and South wins with the ace; dummy
    // holds J-8-6-4-3. Declarer's short suit with low cards is the suit led itself, so the
    // discard and ruff rules play dummy's lowest spade.
    ASSERT_TRUE(dummyToPlay("N:.3.8762.AKQJT982 Q95.AT985.KQJT9. AKT72.6.43.76543 J8643.KQJ742.A5.",
                            kHearts, '4', {{"H6", "H2", "H3", "H8"}}, {"SQ", "SA"}));
    g.levelAdvanced = 1;
    g.chosenSuitMemo = kClubs;
    g.countedLongestSuit = kHearts;
    g.planTrickTarget = 11;
    g.nsBidRuleMark = 1;
    g.nsLastBid[kCallLevel] = '2';
    g.nsLastBid[kCallStrain] = 's';
    g.nsLastBid[kCallLetter] = 'S';
    g.curSuit = kSpades;
    refreshEastWestCardChoice(true);
    // The rule set alone, from the state the dummy play takes at entry.
    dummy_play::DummyPlay s{decided, handOver};
    s.dummy = kWest;
    s.declarer = kEast;
    s.led = kSpades;
    s.trumps = kHearts;
    s.trumpContract = true;
    s.tricks = 1;
    s.level = 4;
    s.accounted = trumpsAccountedFor();
    ASSERT_TRUE(s.accounted);
    ASSERT_TRUE(dummy_play::discardAndRuffRules(s));
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(cursorCardName(), "S3");
}

}  // namespace
