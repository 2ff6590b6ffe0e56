// The card choice's exit and establishment rules and the holding and exit rules they hand
// over to: South is to lead, North is dummy.
#include "engine/play/declarer_card/exit_establish_rules.h"

#include <string_view>

#include "engine/play/declarer_card/holding_rules.h"
#include "tests/engine/play/north_play/declarer_position.h"
#include "tests/support/whole_deal.h"

namespace {

class ExitEstablishRulesTest : public DeclarerPositionTest {
protected:
    // South declares four of the trumps given; the hearts as written, a few clubs.
    void position(Suit trumps, std::string_view southHearts, std::string_view northHearts) {
        SetUp();
        contract(kSouth, trumps, '4');
        setHolding(kSouth, kHearts, southHearts);
        setHolding(kNorth, kHearts, northHearts);
        setHolding(kWest, kHearts, "Q876");
        setHolding(kSouth, kClubs, "32");
        setHolding(kNorth, kClubs, "54");
        setHolding(kSouth, kDiamonds, "A");
        setHolding(kNorth, kDiamonds, "K");
        dealHoldings();
        g.levelAdvanced = 1;
        g.trumpFitLength = 8;
        g.tricksPlayed = 2;
        g.savedLeadSeat = kSouth;
        g.playMemoI = 0;
        g.trumpSafetyFlag = 0;
    }

    DeclarerCardChoice choice(Suit named, bool trumpsAccounted) {
        g.chosenSuitMemo = named;
        g.curSuit = named;
        decided_ = 0;
        DeclarerCardChoice c(decided_);
        c.declarer = true;
        c.partner = kNorth;
        c.entrySuit = kDiamonds;
        c.trumps = g.trumpSuit;
        c.tricks = 2;
        c.trumpsAccounted = trumpsAccounted;
        return c;
    }

    Flag decided_ = 0;
};

}  // namespace

TEST_F(ExitEstablishRulesTest, InNotrumpTheKingTenThirdOverPartnersTenLeadsTheThirdCard) {
    // Notrump, hearts named: A-K-T-5 opposite J-4-3 with the queen out: South leads its ten,
    // its third card. With A-K-9-5 the ten is not South's to lead.
    struct Row {
        const char* what;
        std::string_view southHearts;
        bool thirdCard;
    };
    const Row rows[] = {
        {"A-K-T-5: the ten", "AKT5", true},
        {"A-K-9-5: not the third card", "AK95", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        position(kNoSuit, row.southHearts, "J43");
        DeclarerCardChoice c = choice(kHearts, false);
        exitAndEstablishmentRules(c);
        const bool thirdCard = c.decided && g.chosenSuit == kHearts && g.chosenCardIndex == 3;
        EXPECT_EQ(thirdCard, row.thirdCard);
    }
}

TEST_F(ExitEstablishRulesTest, TheExitSuitIsPlayedOrGivenUpByItsHolding) {
    // Both hands void in the named suit, the exit suit in chosenSuit. A trump exit with trumps
    // drawn ends the choice undecided, the suit planner's mark cleared. South's 9-8-x under
    // dummy's A-Q-7 with the king and jack out: low, the finesse noted. Otherwise the exit
    // suit's top card.
    struct Row {
        const char* what;
        Suit exit;
        std::string_view southClubs, northClubs;
        bool leave;
        int index;
        Flag finesse;
    };
    const Row rows[] = {
        {"a trump exit: nothing", kSpades, "32", "54", true, 0, 0},
        {"9-8-x under A-Q-7: low", kClubs, "982", "AQ7", false, 3, 1},
        {"a plain exit: the top card", kClubs, "32", "54", false, 1, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        position(kSpades, "", "");
        setHolding(kSouth, kSpades, "AK");
        setHolding(kNorth, kSpades, "QJ");
        setHolding(kSouth, kClubs, row.southClubs);
        setHolding(kNorth, kClubs, row.northClubs);
        setHolding(kWest, kClubs, "KJT9");
        dealHoldings();
        DeclarerCardChoice c = choice(kHearts, true);
        g.playRuleFlagB = 1;
        g.playRuleFlagA = 0;
        g.chosenSuit = row.exit;
        exitSuitRules(c);
        EXPECT_EQ(c.leaveAtOnce, row.leave);
        EXPECT_EQ(c.decided != 0, !row.leave);
        if (row.leave) {
            EXPECT_EQ(g.playRuleFlagB, 0);
        } else {
            EXPECT_EQ(g.chosenSuit, kClubs);
            EXPECT_EQ(g.chosenCardIndex, row.index);
            EXPECT_EQ(g.playRuleFlagA, row.finesse);
        }
    }
}

TEST_F(ExitEstablishRulesTest, TheMasterTrumpDrawsTheLastTrumpBesideAStartedSolidSuit) {
    // Four spades, hearts named (both hands low, the defenders' top hearts): South's ace of
    // spades with the clubs A-K-Q started opposite a singleton. With one trump out South
    // draws it with the ace; with two out the rule waits.
    struct Row {
        const char* what;
        std::string_view playedSpades;
        bool aceOfTrumps;
    };
    const Row rows[] = {
        {"one trump out: the ace", "KQJT987", true},
        {"two trumps out: not this rule", "KQJT98", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        contract(kSouth, kSpades, '4');
        setHolding(kSouth, kSpades, "A54");
        setHolding(kNorth, kSpades, "32");
        setHolding(kSouth, kHearts, "765");
        setHolding(kNorth, kHearts, "432");
        setHolding(kWest, kHearts, "AKQJ");
        setHolding(kSouth, kClubs, "AKQ");
        setHolding(kNorth, kClubs, "2");
        setHolding(kSouth, kDiamonds, "32");
        setHolding(kNorth, kDiamonds, "54");
        dealHoldings();
        setPlayed(kSpades, row.playedSpades);
        markStarted(kClubs);
        g.levelAdvanced = 1;
        g.trumpFitLength = 8;
        g.trumpSafetyFlag = 0;
        DeclarerCardChoice c = choice(kHearts, false);
        exitAndEstablishmentRules(c);
        const bool aceOfTrumps = c.decided && g.chosenSuit == kSpades && g.chosenCardIndex == 1;
        EXPECT_EQ(aceOfTrumps, row.aceOfTrumps);
    }
}

TEST_F(ExitEstablishRulesTest, WithPartnersRuffNotedTheSeatLeadsATrumpForTheFinesse) {
    // Four spades, hearts named: South's low hearts under the defenders' honours, dummy void
    // in hearts with trumps, no master anywhere in South's hand. With the trump plan noted
    // for South it leads a trump: the lowest below the jack, else the top one. Without the
    // note it plays in hearts.
    struct Row {
        const char* what;
        std::string_view southSpades;
        Seat noted;
        Suit suit;
        int index;
    };
    const Row rows[] = {
        {"T-9-8: the eight", "T98", kSouth, kSpades, 3},
        {"Q-J-8: the queen", "QJ8", kSouth, kSpades, 1},
        {"no note: a heart", "T98", kNorth, kHearts, 3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        contract(kSouth, kSpades, '4');
        setHolding(kSouth, kSpades, row.southSpades);
        setHolding(kNorth, kSpades, "7654");
        setHolding(kWest, kSpades, "AK");
        setHolding(kSouth, kHearts, "765");
        setHolding(kWest, kHearts, "AKQ");
        setHolding(kSouth, kClubs, "432");
        setHolding(kNorth, kClubs, "765");
        setHolding(kWest, kClubs, "AK");
        setHolding(kSouth, kDiamonds, "432");
        setHolding(kNorth, kDiamonds, "765");
        setHolding(kWest, kDiamonds, "AK");
        dealHoldings();
        g.planMemoB.seat = row.noted;
        g.planMemoB.suit = kSpades;
        g.playMemoI = 0;
        DeclarerCardChoice c = choice(kHearts, false);
        partnerRuffRules(c);
        EXPECT_EQ(c.decided, 1);
        EXPECT_EQ(g.chosenSuit, row.suit);
        EXPECT_EQ(g.chosenCardIndex, row.index);
        EXPECT_EQ(g.playMemoI, row.suit == kSpades ? kSpades : kNoSuit);
    }
}

TEST_F(ExitEstablishRulesTest, TheThreeNotrumpCashAtAnEmptySlotLeavesTheSuitChosenBefore) {
    // Three notrump, hearts named and planned for North: South's A-K-5 over dummy's single
    // heart, four hearts gone (North's queen among them). The suit to cash is spades, dummy's
    // ace over South's one spade. With the third slot already chosen South holds no spade
    // there: the cash does not apply and the suit chosen before it (diamonds) stands; with the
    // first slot chosen South leads its spade.
    struct Row {
        const char* what;
        int slot;  // chosenCardIndex before the rules
        bool decided;
        Suit suit;
    };
    const Row rows[] = {
        {"third slot: no spade there", 3, false, kDiamonds},
        {"first slot: the spade", 1, true, kSpades},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        contract(kSouth, kNoSuit, '3');
        setHolding(kSouth, kSpades, "2");
        setHolding(kNorth, kSpades, "A43");
        setHolding(kSouth, kHearts, "AK5");
        setHolding(kNorth, kHearts, "8");
        setPlayed(kHearts, "QJT9");
        dealtAndPlayed(kNorth, kHearts, "Q");
        setHolding(kSouth, kClubs, "432");
        setHolding(kNorth, kClubs, "765");
        setHolding(kSouth, kDiamonds, "32");
        setHolding(kNorth, kDiamonds, "54");
        dealHoldings();
        g.levelAdvanced = 1;
        g.tricksPlayed = 4;
        g.savedLeadSeat = kSouth;
        g.bidderHcp = 20;
        g.notrumpLeadSuit = kHearts;
        g.planSuit = kHearts;
        g.planSeat = kNorth;
        g.planFlag = 1;
        DeclarerCardChoice c = choice(kHearts, false);
        c.tricks = 4;
        g.chosenSuit = kDiamonds;
        g.chosenCardIndex = row.slot;
        exitAndEstablishmentRules(c);
        EXPECT_EQ(c.decided, row.decided);
        EXPECT_EQ(g.chosenSuit, row.suit);
    }
}

namespace {

using ExitEstablishDealsTest = WholeDealTest;

TEST_F(ExitEstablishDealsTest, TheSuitFoundToCashInThreeNotrumpIsLedWithACardOfIt) {
    // West's three notrump: dummy East wins tricks two to five with the club ace and the
    // diamond honours, and the side's hearts (A-K-J-9-6 opposite the five) are the suit to cash.
    // The slot already chosen is below East's one heart, so the cash names no card East holds
    // and does not apply: the holding rules lead the club king, a card East holds.
    const PlayedDeal d = playOut("N:87654.Q872.86.T5 AJ3.5.AKQ.AK7643 KT2.T43.J9754.QJ Q9.AKJ96.T32.982",
                                 kNoSuit, '3', kWest);
    ASSERT_TRUE(d.failure.empty()) << d.failure;
    ASSERT_GE(d.tricks.size(), 6U);
    EXPECT_EQ(d.tricks[5].leader, kEast);
    EXPECT_EQ(d.tricks[5].lead(), "CK") << d.text();
    EXPECT_EQ(d.answersReplaced, 0) << d.text();
}

}  // namespace
