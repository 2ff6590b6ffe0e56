// Dummy's later following rules and contested tricks, East declaring with West's dummy third
// to the trick; and the small questions those rules ask.
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/play/dummy_play/dummy_play.h"
#include "engine/play/dummy_play/dummy_play_questions.h"
#include "engine/play/east_west/card_searches.h"
#include "engine/play/east_west/card_setters.h"
#include "engine/play/east_west/dummy_predicates.h"
#include "engine/play/following/east_west_card.h"
#include "tests/engine/play/dummy_play/dummy_play_fixture.h"
#include "tests/engine/play/following/following_position.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/play_fixture.h"
#include "tests/support/record_fixture.h"

namespace {

using Trick = DummyPlayFixture::Trick;

class DummyLaterRulesTest : public DummyPlayFixture {};

TEST_F(DummyLaterRulesTest, KingWithTheNineFinessesTheNineWithAceAndQueenOut) {
    // 3NT by East. East wins the club lead and leads the spade two; South plays low. Dummy's
    // king with the nine below it, the ace and queen out: dummy finesses the nine, as its
    // fourth card from K-J-10-9 and as its third from K-10-9 with the jack also out.
    const struct {
        const char* name;
        std::string_view deal;
        std::string_view southCard;
    } cases[] = {
        {"K-J-10-9: the fourth card",
         "N:AQ8.T98.JT98.JT9 432.AKQJ.AKQ.AKQ 765.765.765.8765 KJT9.432.432.432", "S5"},
        {"K-10-9-3 with the jack out: the third card",
         "N:AQ8.T98.JT98.JT9 542.AKQJ.AKQ.AKQ J76.765.765.8765 KT93.432.432.432", "S6"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(
            dummyToPlay(c.deal, kNoSuit, '3', {{"C8", "C2", "C9", "CA"}}, {"S2", c.southCard}));
        runDummyPlay();
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(handOver, 0);
        EXPECT_EQ(cursorCardName(), "S9");
    }
}

TEST_F(DummyLaterRulesTest, KingJackNineAfterTheAceDucksTheTenAndCoversTheEight) {
    // 3NT by East; dummy dealt K-J-9-6-5-4 of spades opposite East's 3-2. North's ace won the
    // first spade; East leads his last spade and South follows. Over South's ten dummy plays
    // low; over South's eight, dummy's nine wins.
    constexpr std::string_view kDeal =
        "N:AQ.987.JT98.JT98 32.AKQJT.AKQ.AKQ T87.654.765.7654 KJ9654.32.432.32";
    const std::vector<Trick> before = {
        {"H4", "H2", "H7", "HA"},  // South leads a heart, East wins
        {"S3", "S7", "S4", "SA"},  // North's ace wins the first spade
        {"H8", "HK", "H5", "H3"},  // North returns a heart to East
    };
    const struct {
        const char* name;
        std::string_view southCard;
        std::string_view expected;
    } cases[] = {
        {"South's ten: duck", "ST", "S5"},
        {"South's eight: the nine", "S8", "S9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(dummyToPlay(kDeal, kNoSuit, '3', before, {"S2", c.southCard}));
        g.ourSuitLengths[kSpades] = 8;  // the side's spades as noted when play began
        runDummyPlay();
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(cursorCardName(), c.expected);
    }
}

TEST_F(DummyLaterRulesTest, ASecondHandWinningTrickDummyCanBeatEndsWithACard) {
    // Whatever rule decides, a trick the second hand is winning and dummy can beat ends with a
    // legal card of dummy's and no hand-over.
    ASSERT_TRUE(
        dummyToPlay("N:AQ8.T98.JT98.JT9 432.AKQJ.AKQ.AKQ 765.765.765.8765 "
                    "KJT9.432.432.432",
                    kNoSuit, '3', {{"C8", "C2", "C9", "CA"}}, {"S2", "S7"}));
    runDummyPlay();
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(handOver, 0);
    EXPECT_TRUE(cursorCardIsLegal());
}

TEST_F(DummyLaterRulesTest, DeclarersTenEqualToDummysJackCountsDummysOwnSpades) {
    // 3NT by East with six spades opposite dummy's A-J-4. North won the first spade with the
    // king; East leads the ten and South follows with its last spade. Dummy's own two spades
    // and the six played leave five cards out of its sight: dummy plays low, the jack. It
    // takes the ace only when its own cards and the played ones leave at most one spade.
    ASSERT_TRUE(dummyToPlay(
        "N:KQ.T98.QJT9.KQJT T98765.AKQJ.AK.A 32.765.8765.9876 AJ4.432.432.5432", kNoSuit, '3',
        {{"D8", "D2", "D9", "DA"}, {"S5", "S2", "S4", "SK"}, {"CK", "CA", "C6", "C3"}},
        {"ST", "S3"}));
    runDummyPlay();
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(cursorCardName(), "SJ");
}

TEST_F(DummyLaterRulesTest, DummysOtherSuitIsSolidByItsOwnCardsAndThePlayedOnes) {
    // 1NT by East. South's queen and ten of hearts won the first two tricks and East won the
    // next four; dummy keeps A-J of hearts and A-J-5-4-3 of clubs, its long suit. East leads
    // the club six and South plays the two. Eight hearts are played and East holds the 5-4, so
    // only the king lies with an opponent; but dummy's own two and the played ones leave three
    // cards out of its sight: its hearts are not solid, and the ace of clubs does not go on for
    // that reason. Dummy finesses the jack.
    ASSERT_TRUE(dummyToPlay("N:7654.98.7654.KQT AK3.5432.AK.9876 JT98.KQT.QJT98.2 Q2.AJ76.32.AJ543",
                            kNoSuit, '1',
                            {{"HQ", "H7", "H8", "H2"},
                             {"HT", "H6", "H9", "H3"},
                             {"SJ", "S2", "S4", "SA"},
                             {"SK", "S8", "SQ", "S5"},
                             {"DA", "D8", "D2", "D4"},
                             {"DK", "D9", "D3", "D5"}},
                            {"C6", "C2"}));
    // Dummy's longest suit and the side's nine clubs, as counted when play began.
    g.countedLongestSuit = kClubs;
    g.ourSuitLengths[kClubs] = 9;
    runDummyPlay();
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(cursorCardName(), "CJ");
}

class DummyLaterQuestionsTest : public RecordTest {};

// West's dummy asks, East declaring; each question leaves curSuit as it found it.
//  - Short side suit missing its ace (4S; hearts is the short side suit under test).
//  - The index of dummy's trump (4S): 2 only when dummy's second trump is the ten or higher
//    and the side's honours do not all win in the current suit (trumps when trumps are led).
//  - A master sequence in every suit (3NT) needs all four aces.
TEST_F(DummyLaterQuestionsTest, WestsQuestionsOnTheDeal) {
    using Question = std::int32_t (*)();
    const Question shortSuit = [] { return std::int32_t{shortSideSuitMissingAce()}; };
    const Question trumpIndex = [] { return trumpIndexForHonours(); };
    const Question masterSequence = [] { return std::int32_t{masterSequenceInAllSuits()}; };
    const struct {
        const char* name;
        Question question;
        std::string_view deal;
        Suit trumps;
        char level;
        Suit suit;  // curSuit when asked
        std::int32_t expected;
    } cases[] = {
        {"short suit: K-3 opposite 5-4, the ace out", shortSuit,
         "N:5.AQJ.JT98.JT986 AKQJ.54.AKQ.AKQ2 T9876.T9876.76.5 432.K32.5432.743", kSpades, '4',
         kClubs, true},
        {"short suit: K-3 opposite Q-4, both tops above the jack", shortSuit,
         "N:5.AJ5.JT98.JT986 AKQJ.Q4.AKQ.AKQ2 T9876.T9876.76.5 432.K32.5432.743", kSpades, '4',
         kClubs, false},
        {"short suit: the ace in declarer's hand", shortSuit,
         "N:5.KQJ.JT98.JT986 AKQJ.A4.AKQ.AKQ2 T9876.T9876.76.5 432.532.5432.743", kSpades, '4',
         kClubs, false},
        {"short suit: no king or queen of ours", shortSuit,
         "N:5.AKQ.JT98.JT986 AKQJ.54.AKQ.AKQ2 T9876.JT987.76.5 432.632.5432.743", kSpades, '4',
         kClubs, false},
        {"trump index: A-5-2, the second trump is low", trumpIndex,
         "N:KQJ.AKQ.JT98.JT9 T9876.JT98.AK.AK 43.765432.765.87 A52..Q432.Q65432", kSpades, '4',
         kSpades, 1},
        {"trump index: A-J-2 with the king and queen out", trumpIndex,
         "N:KQ5.AKQ.JT98.JT9 T9876.JT98.AK.AK 43.765432.765.87 AJ2..Q432.Q65432", kSpades, '4',
         kSpades, 2},
        {"trump index: A-K-Q, the honours all win", trumpIndex,
         "N:JT5.AKQ.JT98.JT9 98764.JT98.AK.AK 32.765432.765.87 AKQ..Q432.Q65432", kSpades, '4',
         kSpades, 1},
        {"trump index: A-K-Q asked in hearts, where the side's 3-2 and J-10-9-8 do not all win",
         trumpIndex, "N:JT5.AKQ.JT98.JT9 98764.JT98.AK.AK 32.7654.765.8732 AKQ.32.Q432.Q654",
         kSpades, '4', kHearts, 2},
        {"master sequence: all four aces with East and West", masterSequence,
         "N:KQJ.KQJ.KQJ.KQJT A32.A32.A32.A432 T98.T98.T98.9876 7654.7654.7654.5", kNoSuit, '3',
         kHearts, true},
        {"master sequence: North holds the club ace", masterSequence,
         "N:KQJ.KQJ.KQJ.AKQJ A32.A32.A32.T432 T98.T98.T98.9876 7654.7654.7654.5", kNoSuit, '3',
         kHearts, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        ASSERT_TRUE(dealFromPbn(c.deal));
        startPlayForTest(kEast, c.trumps, c.level);
        g.curSeat = kWest;
        g.curSuit = c.suit;
        EXPECT_EQ(c.question(), c.expected);
        EXPECT_EQ(g.curSuit, c.suit);
    }
}

TEST_F(DummyLaterQuestionsTest, HonourPointsPlayedCountEverySuit) {
    // North's heart ace over East's king, then East's club queen and West's jack: seven honour
    // points, then ten.
    ASSERT_TRUE(
        dealFromPbn("N:AKQJ.A32.5432.32 T98.KQJ.AKQJ.AKQ 765.T987.T98.T98 432.654.76.J7654"));
    startPlayForTest(kEast, kNoSuit, '3');
    EXPECT_EQ(ledSuitHonourPointsPlayed(), 0);
    ASSERT_TRUE(playTrick({"HT", "H4", "HA", "HK"}));
    EXPECT_EQ(ledSuitHonourPointsPlayed(), 7);
    ASSERT_TRUE(playTrick({"C2", "CQ", "C8", "CJ"}));
    EXPECT_EQ(ledSuitHonourPointsPlayed(), 10);
}

}  // namespace
