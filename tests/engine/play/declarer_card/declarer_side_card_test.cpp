// The declaring side's card choice and its suit finders: a named suit the rules cannot use
// leaves the card open and the cursor where it was; the finders read honour patterns.
#include <string_view>

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/game/play_sequencer.h"
#include "engine/play/declarer_card/declarer_side_card.h"
#include "engine/play/declarer_card/suit_finders.h"
#include "engine/play/support/play_cursor.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/play_fixture.h"
#include "tests/support/record_fixture.h"
#include "tests/engine/play/north_play/declarer_position.h"

namespace {

class DeclarerSideCardTest : public RecordTest {
protected:
    void southToPlay(std::string_view deal) {
        ASSERT_TRUE(dealFromPbn(deal));
        startPlayForTest(kSouth, kSpades, '4');
        g.trumpFitLength = 8;
        playAsSeat(kSouth);
        recountActingHand();
        refreshDummySuitCounts();
        g.savedLeadSeat = kSouth;
    }
};

TEST_F(DeclarerSideCardTest, NoNamedSuitAndNoRuleLeavesTheCardOpen) {
    southToPlay("N:7654.432.AK2.543 - AKQ2.A98.QJT9.AK -");
    g.chosenSuitMemo = 0;
    g.curSuit = kDiamonds;
    Flag decided = 0;
    chooseDeclarerSideCard(decided);
    EXPECT_EQ(decided, 0);
    EXPECT_EQ(g.curSuit, kDiamonds);
}

TEST_F(DeclarerSideCardTest, NamedSuitBecomesTheCardItsHonoursCallFor) {
    // Declarer South is asked for a card in hearts, the named suit.
    struct Case {
        const char* name;
        std::string_view deal;
        int index;  // the slot of South's heart
    };
    const Case cases[] = {
        // K-7-5 opposite J-3: the king waits, low towards partner's jack.
        {"low from the king under partner's length", "N:7654.J3.AK32.543 - AKQ2.K75.QJT9.AK -", 3},
        // Q-7-5 opposite A-3: low towards the ace.
        {"low towards partner's ace", "N:7654.A3.AK32.543 - AKQ2.Q75.QJT9.AK -", 3},
        // K-5 opposite A-T-3: the king first, so the suit runs from partner's hand.
        {"the king doubleton unblocks", "N:765.AT3.AK32.543 - AKQ2.K5.QJT9.AK8 -", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        southToPlay(c.deal);
        g.chosenSuitMemo = kHearts;
        g.suitChoiceFlags[1] = 1;
        g.curSuit = kClubs;
        Flag decided = 0;
        chooseDeclarerSideCard(decided);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.chosenSuit, kHearts);
        EXPECT_EQ(g.chosenCardIndex, c.index);
        EXPECT_EQ(g.curSuit, kClubs);  // the cursor's suit as on entry
    }
}

TEST_F(DeclarerSideCardTest, NotedTrumpPlanLeadsTheSideSuitWithTheNineThird) {
    // Spades trumps: South A-J-9 (the nine third as dealt) opposite North's K-2, North left
    // with hearts only beside trumps and South holding two of them. The trump plan noted for
    // South runs the side suit first: South leads its low heart, the queen and ten of trumps
    // still out, and notes trumps as the suit to come back to.
    southToPlay("N:K2.AKQJT987654.. QT87..T98765.T98 AJ9.32.AKQJ.AKQJ 6543..432.765432");
    loadSouthQuietly();
    ASSERT_EQ(g.workHand[kSpades][3].rank, kNine);
    g.chosenSuitMemo = 0;
    g.suitChoiceFlags[1] = 0;
    g.planMemoB = {kSouth, kSpades, 1};
    g.playRuleFlagB = 0;
    g.playMemoI = 0;
    g.curSuit = kClubs;
    Flag decided = 0;
    chooseDeclarerSideCard(decided);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.chosenSuit, kHearts);
    EXPECT_EQ(g.chosenCardIndex, 2);  // the two of hearts
    EXPECT_EQ(g.playMemoI, kSpades);
}

TEST_F(DeclarerSideCardTest, FourthSuitIsTheOneLeftOver) {
    // Trumps spades, hearts chosen and the long suit to establish diamonds (South's four
    // diamonds with North's three make the longest suit): clubs is left over. A repeated suit,
    // or notrump, leaves none.
    southToPlay("N:7654.432.AK2.543 - AKQ2.A98.QJT9.AK -");
    g.chosenSuit = kHearts;
    EXPECT_EQ(remainingFourthSuit(), kClubs);
    g.chosenSuit = kSpades;
    EXPECT_EQ(remainingFourthSuit(), 0);
    g.chosenSuit = kHearts;
    g.trumpSuit = 0;
    EXPECT_EQ(remainingFourthSuit(), 0);
}

TEST_F(DeclarerSideCardTest, NamedSuitPatternTests) {
    // South's hearts K-J-x and North's Q-x-x; the named suit hearts.
    southToPlay("N:7654.Q32.AK2.543 - AKQ2.KJ8.QJT9.AK -");
    g.chosenSuitMemo = kHearts;
    EXPECT_TRUE(seatHoldsTopJackOrTenInNamedSuit());  // the jack second
    EXPECT_FALSE(namedSuitKingPlaced());              // partner's top card is the queen
    g.suitCardsOut[kHearts][1] = {kKing, kHearts, 0, kWest};
    g.handCards[kSouth][kHearts][2] = {kQueen, kHearts, 0, 0};
    EXPECT_TRUE(namedSuitKingPlaced());  // the king fell and the seat's second card is the queen
}

TEST_F(DeclarerSideCardTest, NamedSuitOfTenCardsGoesToTheSuitDecider) {
    // Diamonds named with trumps still out: ten diamonds between the hands are handed to the
    // suit decider, marked as handed over, and the operation leaves without putting the entry
    // suit back; with nine the card choice goes on and the entry suit is put back.
    struct Case {
        const char* name;
        std::string_view deal;
        Flag handedOver;
    };
    const Case cases[] = {
        {"ten diamonds", "N:765.432.AK8765.4 - AKQ2.A98.QJT9.AK -", 1},
        {"nine diamonds", "N:765.432.AK876.54 - AKQ2.A98.QJT9.AK -", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        southToPlay(c.deal);
        g.chosenSuitMemo = kDiamonds;
        g.curSuit = kClubs;
        Flag decided = 0;
        chooseDeclarerSideCard(decided);
        EXPECT_EQ(g.playRuleFlagB, c.handedOver);
        EXPECT_EQ(g.curSuit == kClubs, c.handedOver == 0);
    }
}

}  // namespace

namespace {

// Declarer South in four hearts at the tenth trick, dummy North with the ace-king of trumps
// and one diamond, West with the queen-jack of trumps, East out of trumps; South holds the
// nine of trumps and two low clubs, dummy void in clubs.
class TenthTrickRuffTest : public DeclarerPositionTest {
protected:
    void position(Suit entry, Suit plan) {
        SetUp();
        contract(kSouth, kHearts, '4');
        setHolding(kSouth, kHearts, "9");
        setHolding(kSouth, kClubs, "75");
        setHolding(kNorth, kHearts, "AK");
        setHolding(kNorth, kDiamonds, "3");
        setHolding(kWest, kHearts, "QJ");
        setPlayed(kHearts, "T8765432");
        dealHoldings();
        countHands();
        g.tricksPlayed = 10;
        g.nsTricksWon = 8;
        g.trickShownOut[seatIndexNSEW(kEast)][kHearts] = 1;
        g.trumpFitLength = 8;
        g.drawTrumpsFlag = 0;
        g.chosenSuitMemo = 0;
        g.suitChoiceFlags[1] = 0;
        g.planSuit = plan;
        g.planSeat = plan == kNoSuit ? kNoSeat : kSouth;
        g.curSuit = entry;
    }
};

TEST_F(TenthTrickRuffTest, TheRuffForTheTenthTrickNeedsAPlanInTheSuitOnHand) {
    // With the side's plan in clubs and clubs on hand, South leads a low club for dummy's
    // ruff. With no plan and no suit on hand there is no plan suit to follow: the rule does
    // not lead the club.
    struct Row {
        const char* what;
        Suit entry, plan;
        bool lowClub;
    };
    const Row rows[] = {
        {"the plan in clubs, clubs on hand", kClubs, kClubs, true},
        {"no plan, no suit on hand", kNoSuit, kNoSuit, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        position(row.entry, row.plan);
        Flag decided = 0;
        chooseDeclarerSideCard(decided);
        const bool lowClub = decided && g.chosenSuit == kClubs &&
                             heldRank(kSouth, kClubs, g.chosenCardIndex) == 4;
        EXPECT_EQ(lowClub, row.lowClub) << "decided " << int(decided) << " suit " << g.chosenSuit
                                        << " slot " << g.chosenCardIndex;
    }
}

}  // namespace
