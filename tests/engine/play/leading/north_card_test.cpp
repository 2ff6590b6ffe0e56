// The root of the leading tree: every seat's lead after the first trick, for declarer, dummy,
// a defender and in notrump, is a card the seat holds and is recorded as the card winning
// the new trick; the plans the decision started from come back with the trick undo.
#include <array>
#include <string_view>

#include "engine/core/global.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/game/play_sequencer.h"
#include "engine/game/undo_trick.h"
#include "engine/play/leading/north_card.h"
#include "engine/play/leading/north_card_commit.h"
#include "tests/engine/play/following/following_position.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/play_fixture.h"
#include "tests/support/record_fixture.h"

namespace {

// N: S A94 H 432 D AKQ2 C 543; E: S T83 H 765 D 876 C QJT9;
// S: S KQJ65 H A98 D JT9 C AK;  W: S 72 H KQJT D 543 C 8762.
constexpr std::string_view kSpadeGame =
    "N:A94.432.AKQ2.543 T83.765.876.QJT9 KQJ65.A98.JT9.AK 72.KQJT.543.8762";

class NorthCardTest : public RecordTest {
protected:
    // South declares; West leads the first trick, which the given cards decide.
    void afterFirstTrick(Suit trumps, const std::array<std::string_view, 4>& trick) {
        ASSERT_TRUE(dealFromPbn(kSpadeGame));
        startPlayForTest(kSouth, trumps, trumps == kNoSuit ? '3' : '4');
        ASSERT_TRUE(playTrick(trick));
    }
};

TEST_F(NorthCardTest, EveryRoleLeadsALegalCardThatIsRecorded) {
    struct Case {
        const char* name;
        Suit trumps;
        std::array<std::string_view, 4> firstTrick;
        Seat leader;
        bool hint;  // South leads only on a hint
    };
    const Case cases[] = {
        {"dummy in a suit contract", kSpades, {"D3", "DA", "D6", "D9"}, kNorth, false},
        {"declarer on a hint", kSpades, {"HK", "H2", "H5", "HA"}, kSouth, true},
        {"a defender", kSpades, {"HK", "H2", "H5", "H8"}, kWest, false},
        {"dummy in notrump", kNoSuit, {"D3", "DA", "D6", "D9"}, kNorth, false},
        {"a defender in notrump", kNoSuit, {"HK", "H2", "H5", "H8"}, kWest, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        afterFirstTrick(c.trumps, c.firstTrick);
        ASSERT_EQ(seatToPlay(), c.leader);
        g.hintRequested = c.hint ? 1 : 0;
        sequencePlayTurn();
        EXPECT_EQ(g.curSeat, c.leader);
        ASSERT_TRUE(cursorCardIsLegal());
        EXPECT_EQ(g.trickWinningCard.seat, c.leader);
        EXPECT_EQ(g.trickWinningCard.rank, cursorCardRank());
        EXPECT_EQ(g.trickWinningCard.suit, g.curSuit);
        ASSERT_TRUE(playCardAtCursor());
        EXPECT_TRUE(playInvariantsHold());
    }
}

TEST_F(NorthCardTest, DummyKeepsTheCursorAndItsOwnHand) {
    // Dummy North leads: the card comes from North's hand although declarer's counts were read
    // for the decision, and the acting seat is North again afterwards.
    afterFirstTrick(kSpades, {"D3", "DA", "D6", "D9"});
    loadNorthQuietly();
    playNorthCard();
    EXPECT_EQ(g.curSeat, kNorth);
    EXPECT_EQ(g.savedLeadSeat, kNorth);
    EXPECT_EQ(g.bidderSeat, kNorth);
    EXPECT_EQ(g.actingLetter, 'N');
    EXPECT_TRUE(cursorCardIsLegal());
}

TEST_F(NorthCardTest, SuitContractsClearTheControlledSuitsAndNotrumpKeepsThem) {
    for (Suit trumps : {kSpades, kNoSuit}) {
        SCOPED_TRACE(testing::Message() << "trumps " << trumps);
        resetSharedGlobalForTests();
        afterFirstTrick(trumps, {"HK", "H2", "H5", "HA"});
        loadSouthQuietly();
        g.cardChoiceSuitFlags = {0, 1, 0, 1, 0};
        playNorthCard();
        const Flag expected = trumps == kNoSuit ? 1 : 0;
        EXPECT_EQ(g.cardChoiceSuitFlags[1], expected);
        EXPECT_EQ(g.cardChoiceSuitFlags[3], expected);
        // The snapshot keeps the flags as they were before the decision.
        EXPECT_EQ(g.undoSnapshotC.cardChoiceSuitFlags[1], 1);
    }
}

TEST_F(NorthCardTest, UndoingTheTrickRestoresThePlansOfItsLead) {
    afterFirstTrick(kSpades, {"D3", "DA", "D6", "D9"});
    // The plans as they stand before dummy's lead.
    g.planSuit = kHearts;
    g.planSeat = kNorth;
    g.planFlag = 1;
    g.chosenSuitMemo = kClubs;
    g.suitChoiceFlags[1] = 1;
    g.planMemoB = {kSouth, kSpades, 1};
    g.playRuleFlagA = 1;
    g.playRuleFlagB = 1;
    g.rememberedSuitNs = kDiamonds;
    g.cashPlan = {0, kNorth, kClubs};
    g.seatSuitCounts[1][2] = 3;
    g.playMemoI = kHearts;
    sequencePlayTurn();
    ASSERT_EQ(g.curSeat, kNorth);
    ASSERT_TRUE(playCardAtCursor());
    // Later decisions of the trick change the plans; the trick is completed and cleared.
    g.planSuit = kDiamonds;
    g.planSeat = kSouth;
    g.planFlag = 0;
    g.chosenSuitMemo = 0;
    g.suitChoiceFlags[1] = 0;
    g.planMemoB = {};
    g.playRuleFlagA = 0;
    g.playRuleFlagB = 0;
    g.rememberedSuitNs = 0;
    g.cashPlan = {};
    g.seatSuitCounts[1][2] = 0;
    g.playMemoI = 0;
    for (int k = 0; k < 3; ++k) {
        loadSeatToPlay();
        Flag decided = 0;
        g.savedLeadSeat = g.curSeat;
        playNorthChosenCard(decided);
        ASSERT_TRUE(playCardAtCursor());
    }
    clearTrickFromTable();
    ASSERT_EQ(g.tricksPlayed, 2);

    undoLastTrick();
    EXPECT_EQ(g.tricksPlayed, 1);
    EXPECT_EQ(g.planSuit, kHearts);
    EXPECT_EQ(g.planSeat, kNorth);
    EXPECT_EQ(g.planFlag, 1);
    EXPECT_EQ(g.chosenSuitMemo, kClubs);
    EXPECT_EQ(g.suitChoiceFlags[1], 1);
    EXPECT_EQ(g.planMemoB.seat, kSouth);
    EXPECT_EQ(g.planMemoB.suit, kSpades);
    EXPECT_EQ(g.planMemoB.flag, 1);
    EXPECT_EQ(g.playRuleFlagA, 1);
    EXPECT_EQ(g.rememberedSuitNs, kDiamonds);
    EXPECT_EQ(g.cashPlan[2], kClubs);
    EXPECT_EQ(g.seatSuitCounts[1][2], 3);
    EXPECT_EQ(g.playMemoI, kHearts);
    EXPECT_TRUE(playInvariantsHold());
}

TEST_F(NorthCardTest, CommitKeepsALegalDecisionAndMendsAnIllegalOne) {
    // Dummy North is on lead after the first trick.
    struct Case {
        const char* name;
        Flag decided;
        Suit suit;
        int index;
        const char* card;  // "" when any legal card will do
    };
    const Case cases[] = {
        {"the rules' card stands", 1, kDiamonds, 1, "DK"},
        {"the lowest card stands", 1, kSpades, 3, "S4"},
        {"a slot past the holding is replaced", 1, kSpades, 5, ""},
        {"nothing decided: the commit chooses", 0, kNoSuit, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        afterFirstTrick(kSpades, {"D3", "DA", "D6", "D9"});
        loadNorthQuietly();
        g.savedLeadSeat = kNorth;
        g.chosenSuit = c.suit;
        g.chosenCardIndex = c.index;
        Flag decided = c.decided;
        playNorthChosenCard(decided);
        EXPECT_TRUE(cursorCardIsLegal());
        if (*c.card != '\0') {
            EXPECT_EQ(cursorCardName(), c.card);
        }
        EXPECT_EQ(g.trickWinningCard.rank, cursorCardRank());
    }
}

TEST_F(NorthCardTest, TrumpsAccountedForClearTheNotedSideSuits) {
    // Dummy North leads the king of diamonds the rules chose. Once East-West's five trumps are
    // gone the suits each side noted no longer guide the play and the hand-over mark lapses;
    // with trumps still out both stay.
    struct Case {
        const char* name;
        int ewTrumpsPlayed;
        Suit noted;  // both sides' noted suit after the commit
        Flag handOver;
    };
    const Case cases[] = {
        {"trumps accounted for", 5, kNoSuit, 0},
        {"trumps still out", 0, kHearts, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        afterFirstTrick(kSpades, {"D3", "DA", "D6", "D9"});
        loadNorthQuietly();
        g.ewTrumpsPlayed = c.ewTrumpsPlayed;
        g.sideValue[1] = kHearts;
        g.sideValue[2] = kHearts;
        g.playRuleFlagB = 1;
        g.savedLeadSeat = kNorth;
        g.chosenSuit = kDiamonds;
        g.chosenCardIndex = 1;
        Flag decided = 1;
        playNorthChosenCard(decided);
        EXPECT_EQ(cursorCardName(), "DK");
        EXPECT_EQ(g.sideValue[1], c.noted);
        EXPECT_EQ(g.sideValue[2], c.noted);
        EXPECT_EQ(g.playRuleFlagB, c.handOver);
    }
}

TEST_F(NorthCardTest, ASeatWithOneSuitLeftCashesItsMasterOrPlaysLow) {
    // Dummy North is down to two diamonds: the ace is the master and is cashed; the king with
    // the ace still out gives way to the lowest card.
    struct Case {
        const char* name;
        Rank top;
        const char* card;
    };
    const Case cases[] = {
        {"the master on top", kAce, "DA"},
        {"the king with the ace out", kKing, "D2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        afterFirstTrick(kSpades, {"HK", "H2", "H5", "HA"});
        loadNorthQuietly();
        g.handCards[kNorth] = {};
        g.handCards[kNorth][kDiamonds][1] = {c.top, kDiamonds, 0, 0};
        g.handCards[kNorth][kDiamonds][2] = {1, kDiamonds, 0, 0};
        g.savedLeadSeat = kNorth;
        Flag decided = 0;
        playNorthChosenCard(decided);
        EXPECT_EQ(cursorCardName(), c.card);
        EXPECT_EQ(decided, 1);
    }
}

}  // namespace
