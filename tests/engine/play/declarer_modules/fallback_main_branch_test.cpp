// The fallback module's main branch: late in the hand the seat ducks under touching top cards,
// and with trumps drawn it runs its long suit headed by the master opposite partner's short one.
#include "engine/play/declarer_modules/fallback_main_branch.h"
#include "engine/play/declarer_modules/fallback_module.h"

#include "tests/engine/play/declarer_modules/module_position.h"

namespace {

class FallbackMainBranchTest : public ModulePositionTest {
protected:
    void SetUp() override {
        ModulePositionTest::SetUp();
        contract(kSouth, kClubs, '6');  // South declares six clubs, North is dummy
    }

    Flag run() {
        g.chosenSuit = 0;
        g.chosenCardIndex = 0;
        g.playMemoL = g.trumpSuit;  // the trump plan noted: the suit decider is not asked at the end
        Flag decided = 0;
        return declarerFallbackModule(decided);
    }
};

}  // namespace

TEST_F(FallbackMainBranchTest, LateInTheHandTheSeatDucksUnderTouchingTopCards) {
    // Ten tricks gone, trumps drawn, the spades all ours: a trump each and two spades each.
    struct Case {
        const char* name;
        const char* hands;
        const char* spadesPlayed;
        Flag decided;
    };
    const Case cases[] = {
        {"king over partner's queen: the low spade", "N:Q3...K - K2...3 -", "AJT987654", 1},
        {"queen under partner's king: the low spade", "N:K3...A - Q2...3 -", "AJT987654", 1},
        {"king and partner's jack do not touch", "N:J3...K - K2...3 -", "AQT987654", 0},
        {"ace and partner's queen do not touch", "N:Q3...K - A2...3 -", "KJT987654", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        setPlayed(kSpades, c.spadesPlayed);
        hands(c.hands);
        playedTrumps(std::string(c.hands).find("...A") != std::string::npos ? "KQJT9876542"
                                                                             : "AQJT9876542");
        tricks(10, 9);
        EXPECT_EQ(run(), c.decided);
        if (!c.decided) continue;
        EXPECT_EQ(g.chosenSuit, kSpades);
        EXPECT_EQ(g.chosenCardIndex, 2);
    }
}

TEST_F(FallbackMainBranchTest, WithTrumpsDrawnTheLongMasterSuitRunsFromTheTop) {
    // South's A-K-Q-5-4 of hearts opposite North's two small ones.
    struct Case {
        const char* name;
        const char* north;
        const char* trumpsPlayed;
        Flag decided;
    };
    const Case cases[] = {
        {"trumps drawn: the ace of hearts", "N:K2.32.KQ32.K432 -", "QJT9876", 1},
        {"a trump still out: not yet", "N:K2.32.KQ32.K432 -", "QJT987", 0},
        {"partner holds four hearts: not this way", "N:K2.3762.KQ3.K432 -", "QJT9876", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        hands(std::string(c.north) + " A3.AKQ54.A5.A5 -");
        playedTrumps(c.trumpsPlayed);
        tricks(3, 3);
        EXPECT_EQ(run(), c.decided);
        if (!c.decided) continue;
        EXPECT_EQ(g.chosenSuit, kHearts);
        EXPECT_EQ(g.chosenCardIndex, 1);
    }
}

TEST_F(FallbackMainBranchTest, DummyInASlamCashesTheEndplaySuitFromTheTop) {
    // North declares six spades; South, dummy, holds the master diamonds opposite two small
    // ones, and declarer's hearts are there to cash.
    struct Case {
        const char* name;
        Seat declarer;
        int played;
        Flag decided;
    };
    const Case cases[] = {
        {"three tricks gone: dummy's ace of diamonds", kNorth, 3, 1},
        {"five tricks gone: too late", kNorth, 5, 0},
        {"South declares: not this way", kSouth, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(c.declarer, kSpades, '6');
        hands("N:AKQJ.AKQ2..KQJT8 - T98..AK54.765432 -");
        g.trumpSafetyFlag = 1;
        tricks(c.played, c.played);
        EXPECT_EQ(run(), c.decided);
        if (!c.decided) continue;
        EXPECT_EQ(g.chosenSuit, kDiamonds);
        EXPECT_EQ(g.chosenCardIndex, 1);
    }
}

TEST_F(FallbackMainBranchTest, DummyKeepsItsAceForTheEndplayInItsLongSuit) {
    // North declares six spades with trumps and hearts only; South, dummy, holds A-Q-J or
    // A-Q-10 of diamonds, a suit declarer is void in.
    struct Case {
        const char* name;
        const char* south;
        Suit longest;
        int card;  // South's card of diamonds
    };
    const Case cases[] = {
        {"ace-queen-jack in the long suit: a low diamond", "T9..AQJ54.765432", kDiamonds, 5},
        {"ace-queen-ten: the ace", "T9..AQT54.765432", kDiamonds, 1},
        {"diamonds not the long suit: the ace", "T9..AQJ54.765432", kClubs, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kNorth, kSpades, '6');
        hands(std::string("N:AKQJ7654.AKQ32.. - ") + c.south + " -");
        g.trumpSafetyFlag = 1;
        g.playRuleFlagC = 0;
        g.countedLongestSuit = c.longest;
        tricks(1, 1);
        EXPECT_EQ(run(), 1);
        EXPECT_EQ(g.chosenSuit, kDiamonds);
        EXPECT_EQ(g.chosenCardIndex, c.card);
    }
}

TEST_F(FallbackMainBranchTest, ShortHonoursBlockingPartnersSuitAreUnblocked) {
    // South declares four spades; South's king of hearts (with or without the queen) blocks
    // North's ace-fifth of hearts, a suit the side has started.
    struct Case {
        const char* name;
        const char* hands;
        const char* trumpsPlayed;
        Suit suit;       // the suit of the card chosen
        bool trumpMemo;  // the suit decider was handed trumps to remember
    };
    const Case cases[] = {
        {"partner's two trumps: the top trump first", "N:K4.A5432.K76.876 - AQJ2.KQ.5432.543 -",
         "", kSpades, false},
        {"partner's three trumps: the suit decider, trumps noted",
         "N:K43.A5432.K76.87 - AQJ2.KQ.5432.543 -", "", 0, true},
        {"the bare king opposite partner's two suits: the king",
         "N:K43.AQ5432.. - AJ62.K.5432.5432 -", "", kHearts, false},
        {"partner's singleton trump: the king of hearts",
         "N:K.A5432.K76.8765 - AQJ2.KQ.5432.543 -", "", kHearts, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, '4');
        hands(c.hands);
        playedTrumps(c.trumpsPlayed);
        markStarted(kHearts);
        tricks(1, 1);
        g.chosenSuitMemo = 0;
        g.suitChoiceFlags[1] = 0;
        g.playRuleFlagC = 0;
        const Flag decided = run();
        if (c.trumpMemo) {
            EXPECT_EQ(g.chosenSuitMemo, kSpades);
            EXPECT_EQ(g.suitChoiceFlags[1], 1);
            EXPECT_EQ(g.playRuleFlagC, 1);
            continue;
        }
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.chosenSuit, c.suit);
        EXPECT_EQ(g.chosenCardIndex, 1);
        EXPECT_EQ(g.chosenSuitMemo, 0);
        if (c.suit == kSpades) {
            EXPECT_EQ(g.planSuit, kHearts);
        }
    }
}

TEST_F(FallbackMainBranchTest, DummyOutOfTrumpsCashesAMasterPartnerIsVoidIn) {
    // North declares a slam in spades on a planned trump suit; South, dummy, holds no trump
    // and the ace-king-queen of hearts, declarer none.
    struct Case {
        const char* name;
        const char* north;
        char level;
        Flag decided;
    };
    const Case cases[] = {
        {"small slam: the ace of hearts", "N:AKQJT98..765.432 -", '6', 1},
        {"partner holds a heart: not this way", "N:AKQJT98.2.765.43 -", '6', 0},
        {"grand slam: not this way", "N:AKQJT98..765.432 -", '7', 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kNorth, kSpades, c.level);
        hands(std::string(c.north) + " .AKQ543.432.765 -");
        markStarted(kSpades);
        g.trumpSafetyFlag = 1;
        g.trumpFitLength = 8;
        g.plannedSuitB = 0;
        tricks(1, 1);
        EXPECT_EQ(run(), c.decided);
        if (!c.decided) continue;
        EXPECT_EQ(g.chosenSuit, kHearts);
        EXPECT_EQ(g.chosenCardIndex, 1);
    }
}

TEST_F(FallbackMainBranchTest, AtAGrandSlamALowTrumpGoesTowardsPartnersTopTrumps) {
    // South declares seven spades with 10-3-2 of trumps, the jack gone, opposite A-K-Q-5-4, void in diamonds
    // where North holds A-K-3-2, and long clubs opposite North's singleton.
    struct Case {
        const char* name;
        const char* north;
        Flag advanced;
        Flag decided;
    };
    const Case cases[] = {
        {"partner's queen second: a low trump", "N:AKQ54.QJ9.AK32.8 -", 1, 1},
        {"partner's ten second: not this way", "N:AT954.QJ.AK32.8 -", 1, 0},
        {"not at the Advanced level: not this way", "N:AKQ54.QJ9.AK32.8 -", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, '7');
        hands(std::string(c.north) + " " + (c.north[3] == 'T' ? "Q32" : "T32") + ".543..AKQJ765 -");
        playedTrumps("J");
        markStarted(kSpades);
        markStarted(kClubs);
        g.levelAdvanced = c.advanced;
        g.trumpSafetyFlag = 1;
        // South's hand as dealt holds its three trumps.
        g.workHand[kSpades][1] = TheDeckRec{kTen, kSpades, 0, kSouth};
        g.workHand[kSpades][2] = TheDeckRec{kTwo + 1, kSpades, 0, kSouth};
        g.workHand[kSpades][3] = TheDeckRec{kTwo, kSpades, 0, kSouth};
        tricks(1, 1);
        EXPECT_EQ(run(), c.decided);
        if (!c.decided) continue;
        EXPECT_EQ(g.chosenSuit, kSpades);
        EXPECT_EQ(g.chosenCardIndex, 3);
        EXPECT_EQ(g.planSuit, kDiamonds);
        EXPECT_EQ(g.planSeat, kNorth);
    }
}

TEST_F(FallbackMainBranchTest, DownToTrumpsAndTheKingsSuitTheSideCardChooserPlays) {
    // South declares six spades, down to trumps and A-K sixth of hearts opposite two; six
    // tricks gone with trumps still out.
    struct Case {
        const char* name;
        int played;
        Suit memo;  // the suit remembered
    };
    const Case cases[] = {
        {"six tricks gone: trumps remembered for the side card", 6, kSpades},
        {"five tricks gone: not yet", 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, '6');
        hands("N:AK54.76.QJ2.KQ - Q32.AK5432.. -");
        combinedLengths(8, 8, 8, 8);
        markStarted(kSpades);
        g.trumpSafetyFlag = 1;
        g.trumpFitLength = 8;
        g.chosenSuitMemo = 0;
        tricks(c.played, c.played);
        run();
        EXPECT_EQ(g.chosenSuitMemo, c.memo);
    }
}

TEST_F(FallbackMainBranchTest, UnblockTailRunsDummysLongSuitOrStopsWithTheLastTrumpOut) {
    // South's king-queen of hearts block North's ace-fifth. As dummy below game with a strong
    // six-card suit North is void in, South runs it and plans it; with partner's singleton
    // trump, the last trump out and West shown out of trumps, no card is chosen.
    {
        SCOPED_TRACE("dummy's long suit");
        contract(kNorth, kSpades, '2');
        hands("N:K43.A5432.K765. - AQJ2.KQ.543.5432 -");
        markStarted(kHearts);
        tricks(1, 1);
        const Rank clubs[] = {kAce, kKing, kJack, 4, 3, 2};
        for (int k = 0; k < 6; ++k) g.workHand[kClubs][k + 1].rank = clubs[k];
        g.countedLongestSuit = kClubs;
        g.playRuleFlagA = 0;
        g.planSuit = 0;
        EXPECT_EQ(run(), 1);
        EXPECT_EQ(g.chosenSuit, kClubs);
        EXPECT_EQ(g.chosenCardIndex, 1);
        EXPECT_EQ(g.planSuit, kClubs);
        EXPECT_EQ(g.planSeat, kSouth);
        EXPECT_EQ(g.playRuleFlagA, 1);
    }
    {
        SCOPED_TRACE("the last trump out, West void in trumps");
        SetUp();
        contract(kSouth, kSpades, '4');
        hands("N:K.A5432.K76.8765 - AQJ2.KQ.5432.543 -");
        playedTrumps("T987654");
        markStarted(kHearts);
        tricks(7, 7);
        g.trickShownOut[seatIndexNSEW(kWest)][kSpades] = 1;
        EXPECT_EQ(run(), 0);
    }
}
