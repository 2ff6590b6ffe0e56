// North's slam, Advanced and remembered-suit blocks: South declares in hearts and is on play,
// North is dummy.
#include "engine/play/north_play/early_rule_blocks.h"

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/card_ranks.h"
#include "tests/support/record_fixture.h"
#include "tests/support/selfplay_options.h"

#include "tests/engine/play/north_play/declarer_position.h"

namespace {

class EarlyRuleBlocksTest : public DeclarerPositionTest {
protected:
    void SetUp() override {
        DeclarerPositionTest::SetUp();
        contract(kSouth, kHearts, '4');
        g.levelAdvanced = 1;
        g.trumpSafetyFlag = 1;
        g.planTrickTarget = 9;
        g.tricksPlayed = 5;
        g.nsTricksWon = 2;  // the opponents need one more trick
        g.lastTrickWinner = {kKing, kDiamonds, 0, kSouth};
        setHolding(kSouth, kHearts, "AK5");
        setHolding(kNorth, kHearts, "Q4");
        setHolding(kSouth, kSpades, "762");
        setHolding(kNorth, kSpades, "853");
        setHolding(kSouth, kClubs, "T92");  // the remembered suit, partner void
        setHolding(kSouth, kDiamonds, "Q3");
        setHolding(kNorth, kDiamonds, "K75");
        g.playMemoSuitB = kClubs;
    }

    Flag run() {
        dealHoldings();
        Flag decided = 0;
        Flag skipToFallback = 0;
        runSlamAdvancedAndMemoBlocks(decided, skipToFallback, 0);
        return decided;
    }
};

TEST_F(EarlyRuleBlocksTest, PartnersTrumpsOutlastingTheOpponentsRememberTrumps) {
    // The remembered club suit is low with partner void. The seat holds the master trump and
    // more trumps than partner; when partner's two trumps outlast the opponents' (counted
    // from the trumps both hands hold and those played), trumps are remembered for the
    // side's card rules. With the opponents holding as many trumps as partner, the clubs are
    // played.
    struct Row {
        const char* what;
        std::string_view westHearts;
        std::string_view played;
        bool trumpsRemembered;
    };
    const Row rows[] = {
        {"one trump out", "", "JT87632", true},
        {"two trumps out", "3", "JT8762", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        setHolding(kEast, kHearts, "9");
        setHolding(kWest, kHearts, row.westHearts);
        setPlayed(kHearts, row.played);
        g.chosenSuitMemo = kNoSuit;
        run();
        if (row.trumpsRemembered) {
            EXPECT_EQ(g.chosenSuitMemo, kHearts);
        } else {
            EXPECT_NE(g.chosenSuitMemo, kHearts);
        }
    }
}

TEST_F(EarlyRuleBlocksTest, FourTrumpsGoneTheAceDoubletonOppositeFiveLowIsCashedAndPlanned) {
    // Four trumps played, A-K-5-2 left opposite Q-J-3 with the safety flag set, no suit
    // remembered. South's A-3 of diamonds faces North's five diamonds to the ten: the ace,
    // diamonds planned for South. With North's diamonds headed by the king the rule waits.
    struct Row {
        const char* what;
        std::string_view northDiamonds;
        bool aceOfDiamonds;
    };
    const Row rows[] = {
        {"five low diamonds opposite", "T9765", true},
        {"five diamonds to the king", "K9765", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        g.playMemoSuitB = kNoSuit;
        setHolding(kSouth, kHearts, "AK52");
        setHolding(kNorth, kHearts, "QJ3");
        setPlayed(kHearts, "T987");
        setHolding(kSouth, kDiamonds, "A3");
        setHolding(kNorth, kDiamonds, row.northDiamonds);
        run();
        const bool ace = g.chosenSuit == kDiamonds && g.chosenCardIndex == 1 &&
                         g.planSuit == kDiamonds && g.planSeat == kSouth;
        EXPECT_EQ(ace, row.aceOfDiamonds);
    }
}

TEST_F(EarlyRuleBlocksTest, SlamSeatOutOfTrumpsCashesTheKingOfTheSuitPartnerRuffs) {
    // Six hearts, South out of trumps with one trump out against North's queen: with spades to
    // cash from partner's ace, and the side's planned A-K-Q of clubs untouched, at the
    // Advanced level South first cashes the diamond king (the ace out), setting up the queen
    // while North, void in diamonds, can ruff. At the Basic level it does not.
    struct Row {
        const char* what;
        Flag advanced;
        bool cashesClubs;
    };
    const Row rows[] = {
        {"advanced", 1, true},
        {"basic", 0, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        contract(kSouth, kHearts, '6');
        g.levelAdvanced = row.advanced;
        g.tricksPlayed = 4;
        g.nsTricksWon = 4;
        g.solidSuitRunNsBySuit[kHearts].flag = 1;
        g.solidSuitRunNsBySuit[kClubs].flag = 1;
        setHolding(kSouth, kHearts, "");
        setHolding(kNorth, kHearts, "Q43");
        setHolding(kEast, kHearts, "9");
        setPlayed(kHearts, "AKJT87652");
        setHolding(kSouth, kSpades, "K32");
        setHolding(kNorth, kSpades, "A54");
        setHolding(kSouth, kClubs, "AKQ");
        setHolding(kNorth, kClubs, "32");
        setHolding(kSouth, kDiamonds, "KQ2");
        setHolding(kNorth, kDiamonds, "");
        setHolding(kEast, kDiamonds, "A9");
        g.playMemoSuitB = kNoSuit;
        g.chosenSuitMemo = kSpades;
        const Flag decided = run();
        EXPECT_EQ(decided == 1 && g.chosenSuit == kDiamonds && g.chosenCardIndex == 1 &&
                      g.chosenSuitMemo == 0,
                  row.cashesClubs);
    }
}

TEST_F(EarlyRuleBlocksTest, SlamNoPlanForAnUntouchedFiveCardSuitOfTopHonours) {
    // Six hearts with nine trumps: South's A-K-x of spades opposite North's queen doubleton,
    // five cards of top honours untouched, is not planned for partner: the plan is dropped
    // and the remaining blocks are skipped. With North's Q-x-x the suit is no short-suit plan
    // and the earlier plan stays.
    struct Row {
        const char* what;
        std::string_view northSpades;
        bool planDropped;
    };
    const Row rows[] = {
        {"partner's queen doubleton", "Q4", true},
        {"partner's queen third", "Q43", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        contract(kSouth, kHearts, '6');
        markStarted(kHearts);
        setHolding(kSouth, kSpades, "AK2");
        setHolding(kNorth, kSpades, row.northSpades);
        g.ourSuitLengths[kSpades] = 3 + static_cast<int>(row.northSpades.size());
        g.suitChoiceFlags[1] = 0;
        g.planSuit = kDiamonds;
        g.planSeat = kSouth;
        run();
        EXPECT_EQ(g.planSuit == 0 && g.planSeat == 0, row.planDropped);
    }
}

// A7 leads the trump at the slot of the acting hand's trump count. While dummy is on play that
// count is declarer's: with North declaring six hearts, South (dummy, 7-5 of trumps, the clubs
// nearly gone and partner left with A-K-Q of spades) holds no fourth trump when declarer's
// count is four, and the rule does not apply; with a count of two the slot is dummy's five.
TEST_F(EarlyRuleBlocksTest, SlamDummysLowestTrumpIsAtASlotDummyFills) {
    struct Row {
        int actingTrumps;  // the acting hand's count of trumps (declarer's)
        int slot;          // the trump slot A7 leads, 0 when it does not apply
    };
    const Row rows[] = {{4, 0}, {2, 2}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.actingTrumps);
        resetSharedGlobalForTests();
        SetUp();
        contract(kNorth, kHearts, '6');
        g.planTrickTarget = 8;
        g.tricksPlayed = 10;
        g.playMemoSuitB = kNoSuit;
        for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
            setHolding(kSouth, suit, "");
            setHolding(kNorth, suit, "");
        }
        setHolding(kSouth, kHearts, "75");
        setHolding(kSouth, kClubs, "432");
        setHolding(kNorth, kHearts, "AKQJ");
        setHolding(kNorth, kSpades, "AKQ");
        setPlayed(kClubs, "AKQJT98765");
        g.curSuit = kClubs;
        dealHoldings();
        g.actingHeldCounts[kHearts] = row.actingTrumps;
        Flag decided = 0;
        Flag skipToFallback = 0;
        runSlamAdvancedAndMemoBlocks(decided, skipToFallback, 0);
        if (row.slot != 0) {
            EXPECT_EQ(decided, 1);
            EXPECT_EQ(g.chosenSuit, kHearts);
            EXPECT_EQ(g.chosenCardIndex, row.slot);
        }
        if (decided) {
            EXPECT_NE(heldRank(kSouth, g.chosenSuit, g.chosenCardIndex), kNoCard);
        }
    }
}

}  // namespace

namespace {

using EarlyRuleBlocksDealsTest = RecordTest;

// The small-slam row for the seat's bare master trump (K3j) leads the seat's top card of the
// suit of partner's singleton ace; for dummy that suit is partner's singleton suit alone, which
// dummy may be void in. The whole deals, bid and played by the self-play driver as the soak
// dealt them, lead a card the seat holds.
TEST_F(EarlyRuleBlocksDealsTest, PartnersSingletonAceIsNoLeadFromAVoid) {
    const std::vector<ReplayedBoard> boards = {
        {"West in 6H at trick 6, dummy East down to A-K-Q-10-9-8-6 of spades and the heart ten "
         "opposite West's bare club ace: the heart ten, not a club from East's void",
         {"--deal", "N:3.9.8732.JT96543 AKQT986.QT6.4.K2 J52.A53.QJT96.Q7 74.KJ8742.AK5.A8",
          "--dealer", "W", "--vul", "NS", "--below-the-line", "100,0,0:0,0,0", "--conventions",
          "acol,15-17,becker,weak-twos,lebensohl,gerber:acol,16-18,transfers,strong-twos,"
          "lebensohl,herbert",
          "--engine-south"}},
    };
    expectBoardsPlayClean(boards);
}

}  // namespace
