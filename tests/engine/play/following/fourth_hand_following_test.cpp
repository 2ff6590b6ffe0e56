// Fourth-hand play while following suit: the declaring side's honours on the first trick
// (hold up under partner's bare ace, the ace in a slam, the jack kept under the ace), the
// defender's ace over dummy's king, and the defender's guarded trump honour.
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

class FourthHandFollowingTest : public RecordTest {
protected:
    // The seat to play made the acting seat as the driver prepares it (the combined lengths
    // and the cheapest card that beats the trick marked), then the fourth-hand rules.
    PlayContext playFourthHand(bool advanced) {
        loadSeatToPlay();
        g.levelAdvanced = advanced ? 1 : 0;
        g.levelBasic = 0;
        g.curSuit = g.currentTrick[1].suit;
        computeCombinedSuitLengths();
        refreshEastWestCardChoice(false);
        g.curSuit = g.currentTrick[1].suit;
        PlayContext ctx;
        eastWestFourthHandPlay(ctx);
        return ctx;
    }
};

struct FirstTrickCase {
    const char* name;
    std::string_view deal;
    Suit trumps;
    char level;
    bool advanced;
    const char* trick;  // South's lead, dummy's card, North's card
    const char* expected;
};

// Contracts by East: South leads, dummy (West) plays, North's card wins, East plays last.
TEST_F(FourthHandFollowingTest, DeclaringSideHonoursAtTheFirstTrick) {
    // East's K-8-3 over North's jack, West left with the bare ace.
    constexpr std::string_view kBareAce =
        "N:JT5.9876.987.987 K83.AKQ.AKQ2.654 Q9764.543.654.32 A2.JT2.JT3.AKQJT";
    // East's A-Q-3 over North's jack, West left with the king.
    constexpr std::string_view kAceQueen =
        "N:JT98.876.765.876 AQ3.AKQ2.AKQ.KQ2 7654.543.432.543 K2.JT9.JT98.AJT9";
    // East's A-8-3 over North's jack, West left with the king: only the ace beats the jack.
    constexpr std::string_view kAceLow =
        "N:QJT9.876.765.876 A83.AKQ2.AKQ.KQ2 7654.543.432.543 K2.JT9.JT98.AJT9";
    // Four hearts: East's A-J-6 over North's queen, void in clubs where West holds the ace.
    constexpr std::string_view kAceJack =
        "N:Q987.876.JT9.KQJ AJ6.AKQ32.KQ765. K52.54.82.T98762 T43.JT9.A43.A543";
    const FirstTrickCase cases[] = {
        // Partner's bare ace is the entry: the king is held up with the three.
        {"3NT, K-8-3 under the bare ace: hold up", kBareAce, kNoSuit, '3', true, "S4 S2 SJ", "S3"},
        // A slam cannot afford the hold-up: the card marked in advance, the king.
        {"6NT, K-8-3 under the bare ace: the king", kBareAce, kNoSuit, '6', true, "S4 S2 SJ", "SK"},
        // Tens and better in both hands: the cheapest card that wins, the queen.
        {"3NT, A-Q-3 beside the king: the queen", kAceQueen, kNoSuit, '3', true, "S4 S2 SJ", "SQ"},
        // In a slam the ace just above partner's king goes first.
        {"6NT, A-8-3 beside the king: the ace", kAceLow, kNoSuit, '6', true, "S4 S2 SJ", "SA"},
        // Partner's ten doubleton and the ace of East's void: the jack, keeping the ace.
        {"4H, A-J-6 with partner's T-4: the jack", kAceJack, kHearts, '4', true, "S2 S3 SQ", "SJ"},
        // Partner without the ten: the ace.
        {"4H, A-J-6 with partner's 4-3: the ace", kAceJack, kHearts, '4', true, "S2 ST SQ", "SA"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        ASSERT_TRUE(dealFromPbn(c.deal));
        startPlayForTest(kEast, c.trumps, c.level);
        const std::string_view trick = c.trick;
        for (std::size_t at = 0; at < trick.size(); at += 3) {
            ASSERT_TRUE(playCard(trick.substr(at, 2)));
        }
        ASSERT_EQ(seatToPlay(), kEast);
        const PlayContext ctx = playFourthHand(c.advanced);
        EXPECT_EQ(ctx.decided, 1);
        EXPECT_TRUE(cursorCardIsLegal());
        EXPECT_EQ(cursorCardName(), c.expected);
    }
}

// 3NT by South. West leads a heart to South's ace; South leads the club two, West plays the
// five and dummy's ten wins; East plays last with A-9-3.
TEST_F(FourthHandFollowingTest, DefenderOverDummysKing) {
    const struct {
        const char* name;
        std::string_view deal;
        const char* expected;
    } cases[] = {
        // The ace just above dummy's king, the trick not setting: duck with the three.
        {"dummy's king: duck",
         "N:AKQ.983.AKQ2.KT4 5432.764.765.A93 JT9.AK5.JT98.QJ2 876.QJT2.43.8765", "C3"},
        // Dummy's queen: the ace is not just above it. The trick would not set the contract,
        // so the card marked in advance (the ace) is not played; no later rule fits either,
        // and the closing win-or-duck follows low with the three.
        {"dummy's queen: duck",
         "N:AKQ.983.AKQ2.QT4 5432.764.765.A93 JT9.AK5.JT98.KJ2 876.QJT2.43.8765", "C3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        ASSERT_TRUE(dealFromPbn(c.deal));
        startPlayForTest(kSouth, kNoSuit, '3');
        ASSERT_TRUE(playTrick({"H2", "H3", "H4", "HA"}));
        ASSERT_TRUE(playCard("C2"));
        ASSERT_TRUE(playCard("C5"));
        ASSERT_TRUE(playCard("CT"));
        ASSERT_EQ(seatToPlay(), kEast);
        const PlayContext ctx = playFourthHand(true);
        EXPECT_EQ(ctx.decided, 1);
        EXPECT_TRUE(cursorCardIsLegal());
        EXPECT_EQ(cursorCardName(), c.expected);
    }
}

// Four spades by South. West leads a heart to South's ace; South leads the spade six, West
// plays the four and dummy the five; East plays last over dummy's queen.
TEST_F(FourthHandFollowingTest, DefenderKeepsGuardedTrumpHonour) {
    const struct {
        const char* name;
        std::string_view deal;
        const char* expected;
    } cases[] = {
        // King third exactly, above dummy's queen: duck with the three.
        {"K-3-2: duck", "N:Q85.983.AKQ2.K54 K32.764.7654.A93 AJT976.AK5.JT.QJ 4.QJT2.983.T8762",
         "S2"},
        // King fourth is not the guarded length: the cheapest card that wins.
        {"K-7-3-2: the seven",
         "N:Q85.983.AKQ2.K54 K732.764.765.A93 AJT96.AK5.JT4.QJ 4.QJT2.983.T8762", "S7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        ASSERT_TRUE(dealFromPbn(c.deal));
        startPlayForTest(kSouth, kSpades, '4');
        ASSERT_TRUE(playTrick({"H2", "H3", "H4", "HA"}));
        ASSERT_TRUE(playCard("S6"));
        ASSERT_TRUE(playCard("S4"));
        ASSERT_TRUE(playCard("S5"));
        ASSERT_EQ(seatToPlay(), kEast);
        const PlayContext ctx = playFourthHand(true);
        EXPECT_EQ(ctx.decided, 1);
        EXPECT_TRUE(cursorCardIsLegal());
        EXPECT_EQ(cursorCardName(), c.expected);
    }
}

// The first stage of fourth-hand play runs inside the rule set, before the later groups: where
// the seat holds a cheaper card that beats the trick, the first stage wins with it and the
// later rules (the slam's ace, the defender's duck) are not reached.
TEST_F(FourthHandFollowingTest, FirstStageDecidesBeforeTheLaterRules) {
    const struct {
        const char* name;
        std::string_view deal;
        Seat declarer;
        Suit trumps;
        char level;
        std::vector<std::array<std::string_view, 4>> tricks;  // the completed tricks
        std::vector<std::string_view> played;                 // the cards of the trick so far
        const char* expected;
    } cases[] = {
        // 6NT by East: A-Q-3 over North's jack, West with the king: the queen wins, not the
        // slam's ace just above partner's king.
        {"6NT, A-Q-3 beside the king: the queen",
         "N:JT98.876.765.876 AQ3.AKQ2.AKQ.KQ2 7654.543.432.543 K2.JT9.JT98.AJT9", kEast, kNoSuit,
         '6', {}, {"S4", "S2", "SJ"}, "SQ"},
        // 3NT by South: A-9-3 over dummy's eight beside its king: the nine wins the trick.
        {"3NT, A-9-3 over dummy's eight: the nine",
         "N:AKQ.983.AKQ2.K84 5432.764.765.A93 JT9.AK5.JT98.QJ2 876.QJT2.43.T765", kSouth, kNoSuit,
         '3', {{"H2", "H3", "H4", "HA"}}, {"C2", "C5", "C8"}, "C9"},
        // Four spades by South: K-7-3 over dummy's five beside its queen: the seven wins.
        {"4S, K-7-3 over dummy's five: the seven",
         "N:Q85.983.AKQ2.K54 K73.764.7654.A93 AJT962.AK5.JT.QJ 4.QJT2.983.T8762", kSouth, kSpades,
         '4', {{"H2", "H3", "H4", "HA"}}, {"S6", "S4", "S5"}, "S7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        ASSERT_TRUE(dealFromPbn(c.deal));
        startPlayForTest(c.declarer, c.trumps, c.level);
        for (const auto& trick : c.tricks) ASSERT_TRUE(playTrick(trick));
        for (const auto card : c.played) ASSERT_TRUE(playCard(card));
        ASSERT_EQ(seatToPlay(), kEast);
        const PlayContext ctx = playFourthHand(true);
        EXPECT_EQ(ctx.decided, 1);
        EXPECT_TRUE(cursorCardIsLegal());
        EXPECT_EQ(cursorCardName(), c.expected);
    }
}

}  // namespace
