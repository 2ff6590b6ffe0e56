// The declaring side's second hand, ruff and trump rules: discarding a singleton instead of
// ruffing, covering the queen from king third, the queen from king-queen over partner's length,
// the unblock beside partner's touching honour, low under partner's singleton honour touching the
// seat's (the gate), and the support tests of the group.
#include <string>

#include "engine/core/global.h"
#include "engine/play/east_west/play_context.h"
#include "engine/play/following/declarer_second_ruff_tests.h"
#include "engine/play/following/declarer_second_ruffs.h"
#include "engine/play/support/play_cursor.h"
#include "tests/engine/play/following/declarer_second_position.h"
#include "tests/support/holdings.h"
#include "tests/support/partnership_position.h"

namespace {

// East declares; South leads and dummy West plays second.
// 4S: West void in diamonds with a singleton club seven, East 8-6-3 of diamonds.
constexpr std::string_view kVoidWithSingleton =
    "N:- AKQ.A2.863.65432 876.543.AKQJT4.K JT94.KQJT9876..7";
// 4S: the queen of hearts led to West's K-5-3, East T-8.
constexpr std::string_view kKingThird = "N:- AKQJ2.T8.A32.K32 T.AQJ92.QJT.QJT9 9876.K53.K54.A54";
// 3NT: West K-Q-2 of hearts, East J-7-3.
constexpr std::string_view kKingQueenSmall =
    "N:- AKQ2.J73.AK2.K32 JT9.AT984.QJT.T9 543.KQ2.543.AQJ4";
// 3NT: West Q-3 of hearts, East K-8.
constexpr std::string_view kQueenBesideKing =
    "N:- AKQ2.K8.AK32.K32 JT9.AJT954.JT.T9 543.Q3.Q54.AQJ54";
// 3NT: West Q-3 of hearts, East the singleton king.
constexpr std::string_view kQueenBesideSingleKing =
    "N:- AKQ2.K.AK32.K432 JT9.AJT954.JT.T9 543.Q3.Q54.AQJ65";

class DeclarerSecondRuffsTest : public DeclarerSecondTest {};

TEST_F(DeclarerSecondRuffsTest, SecondHandPositions) {
    const struct {
        const char* name;
        std::string_view deal;
        Suit trumps;
        std::string_view lead;
        bool advanced;
        bool decided;
        const char* card;
    } cases[] = {
        {"void with a trick to spare: the low singleton goes", kVoidWithSingleton, kSpades, "D4",
         true, true, "C7"},
        {"the singleton discard is an Advanced play", kVoidWithSingleton, kSpades, "D4", false,
         false, ""},
        {"the queen led through king third: cover", kKingThird, kSpades, "HQ", true, true, "HK"},
        {"covering from king third is an Advanced play", kKingThird, kSpades, "HQ", false, false,
         ""},
        {"king-queen third over partner's jack third: the queen", kKingQueenSmall, kNoSuit, "H4",
         false, true, "HQ"},
        {"queen doubleton touching partner's king: unblock the queen", kQueenBesideKing, kNoSuit,
         "H4", false, true, "HQ"},
        {"partner's singleton king touching the queen: win or low", kQueenBesideSingleKing, kNoSuit,
         "H4", false, true, "H3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        lead(c.deal, kEast, c.trumps, c.trumps == kNoSuit ? '3' : '4', {}, c.lead);
        g.levelAdvanced = c.advanced ? 1 : 0;
        g.levelIntermediate = c.advanced ? 0 : 1;
        const SecondHand h = entryTerms();
        PlayContext ctx;
        EXPECT_EQ(declarerSecondRuffRules(ctx, h), c.decided);
        EXPECT_EQ(ctx.decided != 0, c.decided);
        if (c.decided) {
            EXPECT_EQ(cursorCardName(), c.card);
            EXPECT_TRUE(cursorCardIsLegal());
        } else {
            EXPECT_EQ(g.curSuit, h.suit);
        }
    }
}

// Late in 4S by East, three tricks to the defence: South leads a heart that dummy West and
// East are both void in, East holding two trumps and one diamond, West Q-3 of trumps over the
// defenders' jack and two diamonds. West discards its lowest diamond.
class DeclarerSecondLateDiscardTest : public RecordTest {};

TEST_F(DeclarerSecondLateDiscardTest, LowestCardOfPartnersOneSideSuit) {
    const struct {
        const char* name;
        int tricks;
        int defenceTricks;
        bool discards;
    } cases[] = {
        {"ten tricks played, one more loser sets us: the low diamond", 10, 3, true},
        {"nine tricks played: not yet", 9, 3, false},
        {"a loser to spare: not this rule", 10, 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        setPlayContract(kEast, kSpades);
        g.callLevel = '4';
        holdHand(kWest, "Q3.-.75.-");
        holdHand(kEast, "98.-.4.-");
        holdHand(kSouth, "J.K3.-.-");
        holdHand(kNorth, "-.Q2.-.2");
        askFor(kWest);
        g.nsTricksWon = c.defenceTricks;
        const TheDeckRec led{kKing, kHearts, 0, kSouth};
        g.currentTrick[1] = led;
        g.trickWinningCard = led;
        g.curSuit = kHearts;
        g.curCardIndex = 7;
        SecondHand h;
        h.tricks = c.tricks;
        h.partner = kEast;
        h.trumpsPlaced = false;
        h.trumps = kSpades;
        h.suit = kHearts;
        setActingSeatToPartner();
        PlayContext ctx;
        const bool ended = declarerSecondRuffRules(ctx, h);
        const bool discarded = ended && ctx.decided != 0 && g.curSuit == kDiamonds &&
                               g.curCardIndex == 2;
        EXPECT_EQ(discarded, c.discards);
    }
}

class DeclarerSecondRuffSupportTest : public RecordTest {
protected:
    // 4S by East; dummy West is the seat asked for.
    void westAndEast(std::string_view west, std::string_view east) {
        setPlayContract(kEast, kSpades);
        g.callLevel = '2';
        holdHand(kWest, west);
        holdHand(kEast, east);
        askFor(kWest);
    }
};

TEST_F(DeclarerSecondRuffSupportTest, PartnersLowSingleton) {
    const struct {
        const char* name;
        const char* west;
        const char* east;
        bool placed;         // trumps placed
        const char* played;  // diamonds played
        bool found;
    } cases[] = {
        {"partner's singleton seven of diamonds", "AK32.Q32.J32.432", "QJ4.AK4.7.AKQJ65", false, "",
         true},
        {"a singleton queen is not low", "AK32.J32.K32.432", "QJ4.AK4.Q.AKQJ65", false, "", false},
        {"a singleton nine is low", "AK32.Q32.J32.432", "QJ4.AK4.9.AKQJ65", false, "", true},
        {"a singleton ten is not low", "AK32.Q32.J32.432", "QJ4.AK4.T.AKQJ65", false, "", false},
        {"the seat holds the master opposite it", "AK32.Q32.A32.432", "QJ4.AK4.7.AKQJ65", false, "",
         false},
        {"a singleton trump does not count", "AK32.Q32.J32.432", "7.AK4.QJ4.AKQJ65", false, "",
         false},
        {"trumps placed, one diamond still out", "AK32.Q32.532.432", "QJ4.AK4.7.AKQJ65", true,
         "AKQJT986", true},
        {"trumps placed, every diamond known", "AK32.Q32.532.432", "QJ4.AK4.7.AKQJ65", true,
         "AKQJT9864", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        westAndEast(c.west, c.east);
        setPlayed(kDiamonds, c.played);
        g.curSuit = kHearts;
        g.curCardIndex = 3;
        EXPECT_EQ(pickPartnerLowSingletonSuit(c.placed), c.found);
        EXPECT_EQ(g.curSuit, c.found ? kDiamonds : kHearts);
        EXPECT_EQ(g.curCardIndex, c.found ? 1 : 3);
    }
}

TEST_F(DeclarerSecondRuffSupportTest, SingletonAgainstTheKingPlayed) {
    const struct {
        const char* name;
        const char* west;
        const char* east;
        const char* played;
        bool found;
    } cases[] = {
        // West the queen of clubs, East A-5.
        {"the king is the highest club played", "AK32.Q32.J432.Q", "QJ4.AK4.Q76.A5", "K8", true},
        {"the king has not been played", "AK32.Q32.J432.Q", "QJ4.AK4.Q76.A5", "98", false},
        {"the seat holding two clubs", "AK32.Q32.J43.Q2", "QJ4.AK4.Q76.A5", "K8", false},
        {"partner holding three clubs", "AK32.Q32.J432.Q", "QJ4.AK4.Q7.A65", "K8", false},
        {"the queen of clubs still out", "AK32.Q32.J432.2", "QJ4.AK4.Q76.A5", "K8", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        westAndEast(c.west, c.east);
        setPlayed(kClubs, c.played);
        g.curSuit = kHearts;
        EXPECT_EQ(planSingletonAgainstKingPlayed(), c.found);
        EXPECT_EQ(g.curSuit, kHearts);
        EXPECT_EQ(g.planSuit, c.found ? kClubs : 0);
        EXPECT_EQ(g.planSeat, c.found ? kWest : 0);
    }
}

TEST_F(DeclarerSecondRuffSupportTest, TrumpsAndAMasterRunMakeTheContract) {
    const struct {
        const char* name;
        const char* west;
        const char* east;
        bool makes;
    } cases[] = {
        // Five trumps and three club winners: eight tricks for 2S.
        {"ace-king-queen of clubs", "AKQJ2.32.432.AKQ", "543.AK4.AK652.J", true},
        // Five trumps and the club ace alone: short of eight.
        {"ace-seven-five of clubs", "AKQJ2.32.432.A75", "543.AK4.AK652.J", false},
        // Five trumps and the club ace-king, the run broken under the king: seven.
        {"ace-king-five of clubs", "AKQJ2.32.432.AK5", "543.AK4.AK652.J", false},
        // Partner's six trumps beside the seat's three count six, and three clubs make nine.
        {"partner's longer trumps", "AK2.32.5432.AKQ2", "QJT543.AK4.A6.J", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        westAndEast(c.west, c.east);
        g.curSuit = kHearts;
        EXPECT_EQ(masterRunMakesContract(), c.makes);
        EXPECT_EQ(g.curSuit, kHearts);
    }
}

}  // namespace
