// The suit decider's trump-lead rules: South declares four hearts and is on play, North is
// dummy, trumps are the suit being established and the spade ace won the last trick.
#include <string_view>

#include "engine/core/seat_order.h"
#include "engine/play/suit_decider/decider_entry.h"
#include "tests/engine/play/north_play/declarer_position.h"
#include "tests/support/whole_deal.h"

namespace {

class TrumpLeadRulesTest : public DeclarerPositionTest {
protected:
    void SetUp() override {
        DeclarerPositionTest::SetUp();
        contract(kSouth, kHearts, '4');
        markStarted(kHearts);
        g.planTrickTarget = 8;
        g.tricksPlayed = 2;
        g.establishSuit = kHearts;
        g.savedLeadSeat = kSouth;
        g.lastTrickWinner = {kAce, kSpades, 0, kEast};
        setHolding(kSouth, kClubs, "K43");
        setHolding(kNorth, kClubs, "Q65");
        setHolding(kSouth, kDiamonds, "K43");
        setHolding(kNorth, kDiamonds, "Q65");
    }

    // Runs the rules; curSuit is the last trick's suit and chosenSuit the trump suit, as the
    // earlier rules leave them.
    Flag run() {
        dealHoldings();
        const suit_decider::DeciderEntry e = suit_decider::readDeciderEntry();
        g.chosenSuit = kHearts;
        Flag decided = 0;
        suit_decider::runTrumpLeadRules(e, decided);
        return decided;
    }
};

TEST_F(TrumpLeadRulesTest, LeadingTrumpsFromTheTopOrAPickedCard) {
    // The spade king is with the opponents. Each row gives the trumps and spades of both hands
    // and the answer: the suit and card slot (kNoSuit: nothing decided).
    struct Row {
        const char* what;
        std::string_view southTrumps, northTrumps, southSpades, northSpades;
        bool ruffWon;  // the last trick was won by West's heart eight, not East's spade ace
        Flag decided;
        Suit suit;
        int card;
    };
    const Row rows[] = {
        // 1b. After a ruff, the seat's queen doubleton under partner's king-jack: the top
        // trump.
        {"queen doubleton under partner's king", "Q5", "KJ43", "J52", "Q43", true, 1, kHearts, 1},
        // 3a. Partner's ace over the seat's queen third, the king out: the top trump.
        {"queen third under partner's ace", "Q65", "A432", "J52", "Q43", false, 1, kHearts, 1},
        // 3c. The seat's jack under partner's ace: the seat's spade card by its holding stands,
        // moved to trumps and kept within the seat's trumps.
        {"jack third under partner's ace", "J65", "A432", "J7652", "Q4", false, 1, kHearts, 3},
        // Without trumps the seat keeps the spade it picked.
        {"no trump in the seat's hand", "", "AJ432", "J7652", "Q4", false, 1, kSpades, 5},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        setHolding(kSouth, kHearts, row.southTrumps);
        setHolding(kNorth, kHearts, row.northTrumps);
        setHolding(kEast, kHearts, "K987");
        setHolding(kWest, kHearts, "T");
        setHolding(kSouth, kSpades, row.southSpades);
        setHolding(kNorth, kSpades, row.northSpades);
        setHolding(kEast, kSpades, "K98");
        if (row.ruffWon) {
            g.lastTrickWinner = {kEight, kHearts, 0, kWest};
            setPlayed(kHearts, "8");
        }
        const Flag decided = run();
        ASSERT_EQ(decided, row.decided);
        EXPECT_EQ(g.chosenSuit, row.suit);
        EXPECT_EQ(g.chosenCardIndex, row.card);
    }
}

TEST_F(TrumpLeadRulesTest, TheSeatsTrumpsOverDummysTheSpadeHonoursDecide) {
    // South's A-K-Q-J of trumps over North's 3-2, East won the last trick with the spade ace
    // and South's spade king reaches it. Each row gives both hands' spades.
    struct Row {
        const char* what;
        std::string_view southSpades, northSpades;
        Flag decided;
        Suit suit;
        int card;
    };
    const Row rows[] = {
        // 4. The king over partner's singleton queen: the seat's own spade, a low one under
        // the queen.
        {"king over partner's singleton queen", "K54", "Q", 1, kSpades, 3},
        // 5. The king third over partner's queen-jack: a spade by the holding.
        {"king third over partner's queen-jack", "K54", "QJ", 1, kSpades, 3},
        // The queen just above dummy's jack, no spade reaching the winner: the seat's own
        // spade.
        {"queen over dummy's jack", "Q54", "J3", 1, kSpades, 3},
        // No spade near the ace's winner: nothing decided, the trump suit chosen.
        {"no spade reaching the winner", "J54", "Q3", 0, kHearts, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        setHolding(kSouth, kHearts, "AKQJ");
        setHolding(kNorth, kHearts, "32");
        setHolding(kEast, kHearts, "T987");
        setHolding(kWest, kHearts, "654");
        setHolding(kSouth, kSpades, row.southSpades);
        setHolding(kNorth, kSpades, row.northSpades);
        setPlayed(kSpades, "A");
        const Flag decided = run();
        ASSERT_EQ(decided, row.decided);
        EXPECT_EQ(g.chosenSuit, row.suit);
        if (row.decided) {
            EXPECT_EQ(g.chosenCardIndex, row.card);
        }
    }
}

// One trump out, partner's single trump and his clubs after his club ace won the last trick;
// the seat holds A-K-2 of hearts (trumps), A-2 of spades and K-4-3 of diamonds, no club.
void setUpPartnersSingleTrump(const char* eastTrump, const char* trumpsPlayed,
                              const char* partnersClubs, const char* partnersDiamonds) {
    setHolding(kSouth, kHearts, "AK2");
    setHolding(kNorth, kHearts, "5");
    setHolding(kEast, kHearts, eastTrump);
    setPlayed(kHearts, trumpsPlayed);
    sharedGlobal().trumpSafetyFlag = 1;
    setHolding(kSouth, kSpades, "A2");
    setHolding(kNorth, kSpades, "43");
    setHolding(kEast, kSpades, "Q7");
    setHolding(kWest, kSpades, "J85");
    setHolding(kSouth, kClubs, "");
    setHolding(kNorth, kClubs, partnersClubs);
    setPlayed(kClubs, "A");
    sharedGlobal().lastTrickWinner = {kAce, kClubs, 0, kNorth};
    setHolding(kSouth, kDiamonds, "K43");
    setHolding(kNorth, kDiamonds, partnersDiamonds);
}

TEST_F(TrumpLeadRulesTest, OneTrumpOutPartnersLowTrumpRuffsASuitItIsVoidIn) {
    // East's jack the trump out, partner void in diamonds: lead the seat's lowest diamond for
    // the ruff.
    setUpPartnersSingleTrump("J", "QT987643", "KQ65", "");
    const Flag decided = run();
    ASSERT_EQ(decided, 1);
    EXPECT_EQ(g.chosenSuit, kDiamonds);
    EXPECT_EQ(g.chosenCardIndex, 3);
}

TEST_F(TrumpLeadRulesTest, TheLowTrumpUnderPartnersSingleTrumpIsReadiedInTrumps) {
    // East's three the trump out, partner with long clubs and a diamond, so there is no ruff
    // and the suit to cash (clubs) stays chosen. The seat's trumps over dummy's single trump
    // make trumps the chosen suit again, and the rule tests them, not partner's clubs: the low
    // trump is readied (the two, the third of the seat's three trumps), not the king over
    // dummy's trump. Nothing is decided.
    setUpPartnersSingleTrump("3", "QJT98764", "KQJT9876", "2");
    const Flag decided = run();
    EXPECT_EQ(decided, 0);
    EXPECT_EQ(g.chosenSuit, kHearts);
    EXPECT_EQ(g.chosenCardIndex, 3);
}

TEST_F(TrumpLeadRulesTest, PartnersOneTrumpRuffsTheOnlySideSuitWhenOneMoreTrickSets) {
    // The defenders hold three tricks; South holds trumps and spades only, partner one trump
    // and no spade; South's jack reaches East's winning queen: lead the low spade for the ruff.
    g.tricksPlayed = 4;
    g.nsTricksWon = 1;
    setHolding(kSouth, kHearts, "AKQ");
    setHolding(kNorth, kHearts, "5");
    setHolding(kEast, kHearts, "JT9");
    setHolding(kWest, kHearts, "8762");
    setPlayed(kHearts, "43");
    setHolding(kSouth, kSpades, "J4");
    setHolding(kNorth, kSpades, "");
    setHolding(kEast, kSpades, "A5");
    setHolding(kWest, kSpades, "K76");
    setPlayed(kSpades, "Q");
    g.lastTrickWinner = {kQueen, kSpades, 0, kEast};
    setHolding(kSouth, kClubs, "");
    setHolding(kSouth, kDiamonds, "");
    const Flag decided = run();
    ASSERT_EQ(decided, 1);
    EXPECT_EQ(g.chosenSuit, kSpades);
    EXPECT_EQ(g.chosenCardIndex, 2);
}

TEST_F(TrumpLeadRulesTest, TheTrumpAceOverDummysTrumpsLeadsLowInAShortSuitPartnerIsVoidIn) {
    // South's A-K-Q-J of trumps over North's 3-2, East's spade ace won the last trick and no
    // spade of South's reaches it; North is void in diamonds, South holds the nine third: lead
    // the low diamond.
    setHolding(kSouth, kHearts, "AKQJ");
    setHolding(kNorth, kHearts, "32");
    setHolding(kEast, kHearts, "T987");
    setHolding(kWest, kHearts, "654");
    setHolding(kSouth, kSpades, "J54");
    setHolding(kNorth, kSpades, "Q3");
    setPlayed(kSpades, "A");
    setHolding(kSouth, kDiamonds, "943");
    setHolding(kNorth, kDiamonds, "");
    setHolding(kNorth, kClubs, "Q6542");
    const Flag decided = run();
    ASSERT_EQ(decided, 1);
    EXPECT_EQ(g.chosenSuit, kDiamonds);
    EXPECT_EQ(g.chosenCardIndex, 3);
}

// Rule 1b leads declarer's top trump; declarer out of trumps has none to lead. Four clubs by
// South: South's three trumps are gone by the ninth trick while West still holds two.
using DeciderTrumpLeadDealsTest = WholeDealTest;

TEST_F(DeciderTrumpLeadDealsTest, DeclarerOutOfTrumpsLeadsNoTrump) {
    expectEveryAnswerPlayable({
        {"four clubs by South", "N:T5.K4.K83.J87652 J97432.976.A762. AQ86.AQJT8.Q9.AQ K.532.JT54.KT943", kClubs, '4', kSouth},
    });
}

}  // namespace
