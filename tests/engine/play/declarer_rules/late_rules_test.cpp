// The declaring side's late rules in a suit contract: South declares four spades, North is
// dummy and South is to lead.
#include "engine/play/declarer_rules/late_rules.h"

#include <string_view>

#include "tests/engine/play/north_play/declarer_position.h"
#include "tests/support/whole_deal.h"

namespace {

class LateRulesTest : public DeclarerPositionTest {
protected:
    // The spades as written, the defenders' trumps out; clubs South Q-J-5 opposite the ace;
    // the last trick won in the suit given.
    void position(std::string_view southSpades, std::string_view westSpades, Suit lastTrick) {
        SetUp();
        contract(kSouth, kSpades, '4');
        setHolding(kSouth, kSpades, southSpades);
        setHolding(kNorth, kSpades, "Q53");
        setHolding(kWest, kSpades, westSpades);
        setHolding(kEast, kSpades, "T8");
        setHolding(kSouth, kClubs, "QJ5");
        setHolding(kNorth, kClubs, "A43");
        setHolding(kSouth, kDiamonds, "9842");
        setHolding(kNorth, kDiamonds, "T76");
        dealHoldings();
        g.levelBasic = 1;
        g.levelAdvanced = 0;
        g.establishSuit = 0;
        g.trumpFitLength = 8;
        g.tricksPlayed = 2;
        g.savedLeadSeat = kSouth;
        g.lastTrickWinner.suit = lastTrick;
        g.chosenSuit = 0;
        g.chosenCardIndex = 0;
    }
};

// Rule 1 plays to partner's suit only from a seat that holds a card of it: West, dummy in
// East's four clubs, wins the eleventh trick with the club king holding the diamond jack and a
// trump; the hearts left are East's touching J-T, so the cash finder names hearts, and West has
// no heart to unblock. The rule does not apply and West leads a card it holds.
using LateRuleDealsTest = WholeDealTest;

TEST_F(LateRuleDealsTest, DummyVoidInPartnersCashingSuitDoesNotPlayToIt) {
    expectEveryAnswerPlayable("N:KJ82.K642.T8.QT8 AQT4.AQJT5.52.A2 9753.93.AKQ96.95 6.87.J743.KJ7643",
                              kClubs, '4', kEast);
}

}  // namespace

TEST_F(LateRulesTest, TheSeatsSingleMasterTrumpIsLedWhileTheTrumpsAreSafe) {
    // Trumps won the last trick; South's single trump is the ace, the trumps are safe and the
    // side has its club plan: South leads the ace. With the king instead (the ace out) the
    // rule does not lead it.
    struct Row {
        const char* what;
        std::string_view south, west;
        bool aceLed;
    };
    const Row rows[] = {
        {"the bare ace: led", "A", "J9", true},
        {"the bare king, the ace out: not this rule", "K", "AJ", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        position(row.south, row.west, kSpades);
        g.trumpSafetyFlag = 1;
        Flag decided = 0;
        northDeclarerLateRules(decided);
        const bool aceLed = decided && g.chosenSuit == kSpades && g.chosenCardIndex == 1 &&
                            g.handCards[kSouth][kSpades][1].rank == kAce;
        EXPECT_EQ(aceLed, row.aceLed);
    }
}

TEST_F(LateRulesTest, PartnersOnlySideSuitLeavesTheCursorOnTheSuitPartnerRuffs) {
    // Dummy holds trumps and clubs only, void in hearts and diamonds, and its queen of trumps
    // beats the defenders' trumps: the rules leave the cursor on South's lowest heart for the
    // ruff, undecided. With a diamond left in dummy the cursor is not placed there.
    struct Row {
        const char* what;
        std::string_view northDiamonds;
        bool placed;
    };
    const Row rows[] = {
        {"dummy's clubs only: the cursor on the low heart", "", true},
        {"dummy with a diamond: not placed", "7", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        position("A", "J9", kClubs);
        setHolding(kSouth, kHearts, "54");
        setHolding(kNorth, kClubs, "32");
        setHolding(kSouth, kClubs, "K6");
        setHolding(kNorth, kDiamonds, row.northDiamonds);
        setHolding(kSouth, kDiamonds, "");
        dealHoldings();
        Flag decided = 0;
        northDeclarerLateRules(decided);
        const bool placed = !decided && g.curSuit == kHearts && g.curCardIndex == 2;
        EXPECT_EQ(placed, row.placed);
    }
}

TEST_F(LateRulesTest, AfterTheRightHandOpponentsNotrumpTheSecondTrumpIsLedFromQueenJackTenNine) {
    // Nine trumps planned, none played, South's Q-J-T-9 opposite dummy's A-x with the king out
    // and the right-hand opponent bidding notrump last: South leads its second trump (the
    // jack), whatever suit an earlier test left chosen. West bidding last: not this rule.
    struct Row {
        const char* what;
        char bidder;
        bool jack;
    };
    const Row rows[] = {
        {"East bid 1NT last: the jack", 'E', true},
        {"West bid 1NT last: not this rule", 'W', false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        position("QJT9", "K87", kClubs);
        setHolding(kNorth, kSpades, "A3");
        setHolding(kEast, kSpades, "6542");
        dealHoldings();
        setWorkHolding(kSpades, "QJT9");
        markStarted(kSpades);
        g.trumpFitLength = 9;
        g.ewLastBid[kCallLevel] = '1';
        g.ewLastBid[kCallStrain] = 't';
        g.ewLastBid[kCallLetter] = row.bidder;
        g.chosenSuit = kClubs;
        Flag decided = 0;
        northDeclarerLateRules(decided);
        const bool jack = decided && g.chosenSuit == kSpades && g.chosenCardIndex == 2;
        EXPECT_EQ(jack, row.jack);
    }
}

TEST_F(LateRulesTest, TheSeatsTopCardJustAbovePartnersSingletonIsPlayedByItsHolding) {
    // Hearts won the last trick; South's K-2 sits just over dummy's singleton queen and the
    // side holds the trump majority: South plays its heart by the holding (the two) at once.
    // Opposite Q-4 the rule does not apply and nothing later decides.
    struct Row {
        const char* what;
        std::string_view northHearts;
        bool low;
    };
    const Row rows[] = {
        {"dummy's singleton queen: the two", "Q", true},
        {"dummy's Q-4: not this rule", "Q4", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        position("AKJ4", "96", kHearts);
        setHolding(kSouth, kHearts, "K2");
        setHolding(kNorth, kHearts, row.northHearts);
        dealHoldings();
        Flag decided = 0;
        northDeclarerLateRules(decided);
        const bool low = decided && g.chosenSuit == kHearts && g.chosenCardIndex == 2;
        EXPECT_EQ(low, row.low);
    }
}

TEST_F(LateRulesTest, TheEndPlayTestsOwnCardStandsInItsOwnSuit) {
    // Three hearts by North at the seventh trick, South (dummy) on lead with K-Q of spades,
    // the queen of hearts and clubs to the ace; eight spades gone. The end-play test cashes
    // the spade king; the finesse and ruff finders of the rule that follows name diamonds and
    // do not apply. Where South is void in diamonds the test's spade stands, not "the top
    // diamond"; where South holds a diamond, the top diamond named is the card played.
    struct Row {
        const char* what;
        const char* southDiamonds;
        const char* southClubs;
        const char* westDiamonds;
        const char* westClubs;
        Suit answered;
    };
    const Row rows[] = {
        {"South void in diamonds", "", "A762", "K76", "JT8", kSpades},
        {"South with a diamond", "6", "A76", "K7", "JT82", kDiamonds},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        contract(kNorth, kHearts, '3');
        setHolding(kNorth, kSpades, "4");
        setHolding(kNorth, kHearts, "96");
        setHolding(kNorth, kDiamonds, "Q");
        setHolding(kNorth, kClubs, "Q95");
        setHolding(kEast, kSpades, "T");
        setHolding(kEast, kHearts, "T8");
        setHolding(kEast, kDiamonds, "9");
        setHolding(kEast, kClubs, "K43");
        setHolding(kSouth, kSpades, "KQ");
        setHolding(kSouth, kHearts, "Q");
        setHolding(kSouth, kDiamonds, row.southDiamonds);
        setHolding(kSouth, kClubs, row.southClubs);
        setHolding(kWest, kSpades, "7");
        setHolding(kWest, kDiamonds, row.westDiamonds);
        setHolding(kWest, kClubs, row.westClubs);
        setPlayed(kSpades, "AJ986532");
        setPlayed(kHearts, "AKJ75432");
        setPlayed(kDiamonds, "AJT85432");
        dealtAndPlayed(kNorth, kSpades, "J3");
        dealtAndPlayed(kNorth, kHearts, "J3");
        dealtAndPlayed(kNorth, kDiamonds, "T5");
        dealtAndPlayed(kEast, kSpades, "95");
        dealtAndPlayed(kEast, kHearts, "A5");
        dealtAndPlayed(kEast, kDiamonds, "A4");
        dealtAndPlayed(kSouth, kSpades, "86");
        dealtAndPlayed(kSouth, kHearts, "K72");
        dealtAndPlayed(kSouth, kDiamonds, "8");
        dealtAndPlayed(kWest, kSpades, "A2");
        dealtAndPlayed(kWest, kHearts, "4");
        dealtAndPlayed(kWest, kDiamonds, "J32");
        markStarted(kSpades);
        dealHoldings();
        g.levelAdvanced = 1;
        g.levelBasic = 0;
        g.trumpFitLength = 8;
        g.tricksPlayed = 6;
        g.nsTricksWon = 3;
        g.savedLeadSeat = kSouth;
        g.lastTrickWinner = {kKing, kHearts, 0, kSouth};
        g.curSuit = kHearts;
        Flag decided = 0;
        northDeclarerLateRules(decided);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.chosenSuit, row.answered);
        EXPECT_EQ(g.chosenCardIndex, 1);
    }
}

TEST_F(LateRulesTest, TheLowCardOppositePartnersMasterIsPlayedOnlyFromASeatHoldingTheSuit) {
    // Early on, South's bare trump king with eight trumps between the hands, the trumps safe and
    // hearts named, a suit South is void in and dummy holds without its master: South plays low
    // in clubs, where dummy holds the master. Void in clubs too, South has no low club to play;
    // the rules after it go on from trumps, and the longer-hand rule (dummy the longer hand in
    // clubs) does not commit a top club South does not hold.
    struct Row {
        const char* what;
        std::string_view southClubs;
        bool lowClub;
    };
    const Row rows[] = {
        {"South's club two: low club", "2", true},
        {"South void in clubs: a card South holds", "", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        position("K", "A", kSpades);
        setHolding(kNorth, kSpades, "Q7653");
        setHolding(kEast, kSpades, "8");
        setPlayed(kSpades, "42");
        dealtAndPlayed(kSouth, kSpades, "4");
        dealtAndPlayed(kNorth, kSpades, "2");
        markStarted(kSpades);
        setHolding(kSouth, kClubs, row.southClubs);
        setHolding(kNorth, kHearts, "K76");
        setHolding(kWest, kHearts, "A");
        setHolding(kSouth, kDiamonds, "98432");
        dealHoldings();
        g.trumpSafetyFlag = 1;
        g.playRuleFlagB = 0;
        g.chosenSuitMemo = kHearts;
        g.suitChoiceFlags[1] = 1;
        g.solidSuitRunNsBySuit[kClubs] = {kNorth, 1};
        Flag decided = 0;
        northDeclarerLateRules(decided);
        const bool lowClub = decided && g.chosenSuit == kClubs &&
                             g.chosenCardIndex == static_cast<int>(row.southClubs.size());
        EXPECT_EQ(lowClub, row.lowClub);
        // Whatever decides, the card is one South holds.
        ASSERT_EQ(decided, 1);
        ASSERT_TRUE(inSuitRange(g.chosenSuit));
        EXPECT_NE(g.handCards[kSouth][g.chosenSuit][g.chosenCardIndex].rank, kNoCard);
    }
}
