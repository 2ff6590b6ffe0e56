// The suit decider's cashing and establishing rules: South declares four hearts and is on
// play, North is dummy, five tricks played and won.
#include "engine/play/suit_decider/decider_entry.h"
#include "tests/engine/play/suit_decider/decider_position.h"
#include "tests/support/whole_deal.h"

namespace {

class CashingRulesTest : public DeciderPositionTest {
protected:
    void SetUp() override {
        DeciderPositionTest::SetUp();
        g.planTrickTarget = 8;
        g.tricksPlayed = 5;
        g.nsTricksWon = 5;
        g.levelAdvanced = 0;
        g.levelBasic = 0;
    }

    // The rules run on their own, with curSuit and chosenSuit at trumps.
    Flag run() {
        dealHoldings();
        const suit_decider::DeciderEntry e = suit_decider::readDeciderEntry();
        g.curSuit = kHearts;
        g.chosenSuit = kHearts;
        Flag decided = 0;
        suit_decider::runCashingRules(e, decided);
        return decided;
    }
};

TEST_F(CashingRulesTest, OneTrumpOutASuitToCashAndAClubSuitThatMakesTheContractDrawTrumps) {
    // Twelve trumps counted (East holds the two), every spade out ours with declarer's queen
    // under dummy's A-K, and twelve clubs counted with the ace out: the five clubs and trumps
    // make the contract, so declarer draws the last trump and plans the clubs. With two clubs
    // out the clubs are not counted and the trump is not drawn here.
    struct Row {
        const char* what;
        const char* clubsPlayed;
        const char* westClubs;
        bool drawsTrumps;
    };
    const Row rows[] = {
        {"twelve clubs counted", "JT98765", "A", true},
        {"eleven clubs counted", "JT9876", "A5", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        trumps("KQ9", "AJ87", "T6543", "2", "");
        setHolding(kSouth, kSpades, "Q3");
        setHolding(kNorth, kSpades, "AKJ4");
        setPlayed(kSpades, "T987652");
        setHolding(kSouth, kClubs, "K2");
        setHolding(kNorth, kClubs, "Q43");
        setPlayed(kClubs, row.clubsPlayed);
        setHolding(kWest, kClubs, row.westClubs);
        const Flag decided = run();
        EXPECT_EQ(decided == 1 && g.chosenSuit == kHearts && g.chosenCardIndex == 1,
                  row.drawsTrumps);
        if (row.drawsTrumps) {
            EXPECT_EQ(g.planSuit, kClubs);
            EXPECT_EQ(g.planSeat, kSouth);
        }
    }
}

TEST_F(CashingRulesTest, ElevenTrumpsCountedOneTrickFromDefeatCrossToPartnersSuitToSetUp) {
    // The seventh trick, three lost: declarer's A-Q-7 of trumps over East's K-2, West void,
    // and spades to cash under dummy's ace. Declarer's bare king of clubs under dummy's A-Q is
    // cashed for the crossing and the clubs planned from dummy. With East marked void in
    // clubs the king is not cashed.
    struct Row {
        const char* what;
        bool eastOutOfClubs;
        bool cashesKing;
    };
    const Row rows[] = {
        {"the clubs not ruffed yet", false, true},
        {"East void in clubs", true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        g.levelAdvanced = 1;
        g.tricksPlayed = 6;
        g.nsTricksWon = 3;
        trumps("AQ7", "J98", "T6543", "K2", "");
        g.trickShownOut[seatIndexNSEW(kWest)][kHearts] = 1;
        if (row.eastOutOfClubs) g.trickShownOut[seatIndexNSEW(kEast)][kClubs] = 1;
        setHolding(kSouth, kSpades, "K3");
        setHolding(kNorth, kSpades, "A54");
        setHolding(kSouth, kClubs, "K");
        setHolding(kNorth, kClubs, "AQ2");
        setHolding(kSouth, kDiamonds, "432");
        setHolding(kNorth, kDiamonds, "765");
        const Flag decided = run();
        EXPECT_EQ(decided == 1 && g.chosenSuit == kClubs && g.chosenCardIndex == 1, row.cashesKing);
        if (row.cashesKing) {
            EXPECT_EQ(g.planSuit, kClubs);
            EXPECT_EQ(g.planSeat, kNorth);
        }
    }
}

TEST_F(CashingRulesTest, PartnersSingletonAceAndTheSeatsHonourSuitWithPartnersNineThird) {
    // The sixth trick, three tricks lost, East holding the last trump, the ace: dummy's
    // singleton ace of diamonds beside declarer's void, and the side's planned clubs with
    // declarer's A-4-3 over dummy's K-10-9-2. Declarer cashes the ace of clubs and plans the clubs
    // from its own hand. With dummy's K-10-8-2 the nine is not third: declarer leads its top
    // trump instead.
    struct Row {
        const char* what;
        const char* northClubs;
        Suit suit;
        bool planned;
    };
    const Row rows[] = {
        {"dummy's K-10-9-2: the ace of clubs, planned", "KT92", kClubs, true},
        {"dummy's K-10-8-2: the top trump", "KT82", kHearts, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        g.levelAdvanced = 1;
        g.nsTricksWon = 2;
        trumps("T98", "KQJ7", "65432", "A", "");
        setHolding(kSouth, kSpades, "32");
        setHolding(kNorth, kSpades, "54");
        setHolding(kSouth, kClubs, "A43");
        setHolding(kNorth, kClubs, row.northClubs);
        setHolding(kNorth, kDiamonds, "A");
        markStarted(kClubs);
        EXPECT_EQ(run(), 1);
        EXPECT_EQ(g.chosenSuit, row.suit);
        EXPECT_EQ(g.chosenCardIndex, 1);
        EXPECT_EQ(g.planSuit == kClubs && g.planSeat == kSouth && g.planFlag == 1, row.planned);
    }
}

TEST_F(CashingRulesTest, ASlamDuckThatDoesNotApplyLeavesTheTrumpAlreadyChosen) {
    // Six spades by South at the fifth trick, the first four won and five trumps gone, a trump
    // already chosen by the trump-holding rules. The duck rule looks for a suit to cash or set
    // up and finds clubs, where South holds a singleton: the rule does not apply. The answer
    // then names its slot in clubs: the lowest trump (slot 4) has no club there and keeps its
    // suit (not "the fourth club"); the top card (slot 1) is South's club four, a card South
    // can play, and that club is the answer.
    struct Row {
        const char* what;
        int slot;
        Suit answered;
    };
    const Row rows[] = {
        {"the lowest trump chosen", 4, kSpades},
        {"the top card chosen", 1, kClubs},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        contract(kSouth, kSpades, '6');
        markStarted(kSpades);
        g.levelAdvanced = 1;
        g.tricksPlayed = 4;
        g.nsTricksWon = 4;
        g.planTrickTarget = 8;
        setHolding(kSouth, kSpades, "T652");
        setHolding(kNorth, kSpades, "A");
        setHolding(kWest, kSpades, "Q97");
        setPlayed(kSpades, "KJ843");
        setHolding(kSouth, kHearts, "A954");
        setHolding(kNorth, kHearts, "Q7");
        setHolding(kWest, kHearts, "KT62");
        setHolding(kEast, kHearts, "J83");
        setHolding(kWest, kDiamonds, "3");
        setHolding(kEast, kDiamonds, "J");
        setPlayed(kDiamonds, "AKQT9876542");
        setHolding(kSouth, kClubs, "4");
        setHolding(kNorth, kClubs, "AKJT52");
        setHolding(kWest, kClubs, "9");
        setHolding(kEast, kClubs, "Q8763");
        combinedLengths(5, 6, 7, 0);
        g.lastTrickWinner = {kKing, kSpades, 0, kSouth};
        dealHoldings();
        const suit_decider::DeciderEntry e = suit_decider::readDeciderEntry();
        g.chosenSuit = kSpades;
        g.chosenCardIndex = row.slot;
        Flag decided = 1;
        suit_decider::runCashingRules(e, decided);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.chosenSuit, row.answered);
        EXPECT_EQ(g.chosenCardIndex, row.slot);
    }
}

// Whole slams in which the slam trump rules (9.5, 9.6) are tried after the trump-holding rules
// have already chosen the seat's lowest trump. A test of theirs that names another suit and
// then fails leaves the answer's card as it was: every card played is one the rules chose.
using SlamTrumpRuleDealsTest = WholeDealTest;

TEST_F(SlamTrumpRuleDealsTest, AFailedSlamTrumpTestLeavesTheLowestTrumpChosen) {
    expectEveryAnswerPlayable({
        // 9.5: North's long suit test names spades, where North holds the bare queen, and
        // fails; the lowest club stays North's lead at the fourth trick, not "the second spade".
        {"the long suit's test fails", "N:Q.KQJ6.A853.QJ54 K7.843.JT972.K98 T98532.T9.Q.AT62 AJ64.A752.K64.73",
         kClubs, '3', kNorth},
        // 9.5: in six spades North, void in diamonds after the first trick, finds diamonds as
        // its void suit; the rule's other tests fail, and the seventh spade stays chosen.
        {"the void side suit's test fails", "N:AKQJ532.AT5.A.83 4.J8.KQJ983.7654 97.KQ92.T7.KQJT2 T86.7643.6542.A9",
         kSpades, '6', kNorth},
        // 9.6: in six hearts West's singleton is diamonds, not the suit the rule plays; the
        // lowest heart stays chosen, not "the sixth diamond".
        {"another singleton found", "N:KQ942.753.K85.76 85.KT.AQJ7.AQ932 T7.96.T9642.K854 AJ63.AQJ842.3.JT",
         kHearts, '6', kWest},
    });
}

}  // namespace
