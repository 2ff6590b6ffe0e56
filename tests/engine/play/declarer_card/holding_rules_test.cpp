// The card choice's holding rules: the card from the seat's holding of the current suit.
// South is the seat to play, North its partner.
#include "engine/play/declarer_card/holding_rules.h"

#include <string_view>

#include "tests/engine/play/north_play/declarer_position.h"
#include "tests/support/partnership_position.h"
#include "tests/support/whole_deal.h"

namespace {

class HoldingRulesTest : public DeclarerPositionTest {
protected:
    DeclarerCardChoice choice(Suit named, bool declarer, int tricks) {
        g.chosenSuitMemo = named;
        g.curSuit = named;
        g.chosenSuit = named;
        decided_ = 0;
        DeclarerCardChoice c(decided_);
        c.declarer = declarer;
        c.partner = kNorth;
        c.entrySuit = named;
        c.trumps = g.trumpSuit;
        c.tricks = tricks;
        return c;
    }

    // West's A-Q of hearts over South's planned hearts, the counted longest suit, and seven
    // trumps between the hands; the hands are dealt as written.
    void southsHeartsPlannedUnderWestsAceQueen() {
        setHolding(kWest, kHearts, "AQ");
        dealHoldings();
        g.trumpFitLength = 7;
        g.countedLongestSuit = kHearts;
        g.planSuit = kHearts;
        g.planSeat = kSouth;
        g.planFlag = 1;
        g.playRuleFlagB = 0;
    }

    Flag decided_ = 0;
};

}  // namespace

TEST_F(HoldingRulesTest, InNotrumpTheTopCardLeadsTheLongestSuitWithATenaceBehind) {
    // Three notrump by South, North dummy: South's A-K-8-5 of hearts opposite Q-6-5-4-3. When
    // hearts are the longest suit by the hands' present counts (dummy's, North being dummy)
    // South leads the ace; when dummy's clubs are longer the rule does not apply and the
    // card comes from the honour-lead rules.
    struct Row {
        const char* what;
        std::string_view northClubs;
        int index;
    };
    const Row rows[] = {
        {"dummy's hearts longest: the ace", "32", 1},
        {"dummy's clubs longer: the low heart", "AKJ9872", 4},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        contract(kSouth, kNoSuit, '3');
        setHolding(kSouth, kHearts, "AK85");
        setHolding(kNorth, kHearts, "Q6543");
        setHolding(kWest, kHearts, "JT9");
        setHolding(kSouth, kClubs, "65432");
        setHolding(kNorth, kClubs, row.northClubs);
        setHolding(kSouth, kDiamonds, "AK");
        setHolding(kNorth, kDiamonds, "QJ");
        dealHoldings();
        DeclarerCardChoice c = choice(kHearts, true, 2);
        EXPECT_FALSE(holdingRules(c));
        EXPECT_EQ(c.decided, 1);
        EXPECT_EQ(g.chosenSuit, kHearts);
        EXPECT_EQ(g.chosenCardIndex, row.index);
    }
}

TEST_F(HoldingRulesTest, AtASmallSlamDummyDucksItsPlannedLongSuitBeforeTheThirdTrick) {
    // Six spades, South (as dummy) with the trumps A-K-Q opposite J-T and the planned heart
    // suit K-7-4-3 without its ace: low while fewer than three tricks are complete, the top
    // card of the holding rules' default from the third trick on.
    struct Row {
        const char* what;
        int tricks;
        int index;
    };
    const Row rows[] = {
        {"second trick: low", 2, 4},
        {"third trick: the top card", 3, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        contract(kNorth, kSpades, '6');
        setHolding(kSouth, kSpades, "AKQ");
        setHolding(kNorth, kSpades, "JT32");
        setHolding(kSouth, kHearts, "K743");
        setHolding(kNorth, kHearts, "852");
        southsHeartsPlannedUnderWestsAceQueen();
        DeclarerCardChoice c = choice(kHearts, false, row.tricks);
        EXPECT_FALSE(holdingRules(c));
        EXPECT_EQ(c.decided, 1);
        EXPECT_EQ(g.chosenSuit, kHearts);
        EXPECT_EQ(g.chosenCardIndex, row.index);
    }
}

namespace {

using HoldingDealsTest = WholeDealTest;

TEST_F(HoldingDealsTest, TheEndPlayCardKeepsItsOwnSuit) {
    // East's four hearts after South showed out of spades: the fourth suit (clubs) is set
    // aside for the end-play plan, which picks East's diamond ace at the eighth trick. The card
    // stands in diamonds; it is not moved to the slot of the club suit East no longer holds.
    const PlayedDeal d = playOut("N:AKQT76.A6.983.T4 J984.KJ852.AK.73 3.Q973.765.AQ965 52.T4.QJT42.KJ82",
                                 kHearts, '4', kEast);
    ASSERT_TRUE(d.failure.empty()) << d.failure;
    ASSERT_GE(d.tricks.size(), 8U);
    EXPECT_EQ(d.tricks[7].leader, kEast);
    EXPECT_EQ(d.tricks[7].lead(), "DA") << d.text();
    EXPECT_EQ(d.answersReplaced, 0) << d.text();
}

}  // namespace

TEST_F(HoldingRulesTest, AtASmallSlamDummyDucksTheLongSuitTheVoidableSuitSearchLeftChosen) {
    // Six spades by North with the trumps drawn, South (dummy) on play in diamonds with the
    // planned heart suit K-7-4-3 opposite declarer's singleton, the ace out. No side suit is
    // voidable, so hearts, declarer's singleton suit, stay the chosen suit and dummy ducks a
    // heart before the third trick. With declarer's singleton in clubs instead, the chosen suit
    // is clubs and the default plays the top diamond.
    struct Row {
        const char* what;
        const char* declarer;  // spades.hearts.diamonds.clubs
        int suit;
        int index;
    };
    const Row rows[] = {
        {"declarer's singleton heart: low heart", "JT32.8.Q964.7654", kHearts, 4},
        {"declarer's singleton club: top diamond", "JT32.8654.Q964.7", kDiamonds, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        contract(kNorth, kSpades, '6');
        holdHand(kSouth, "AKQ.K743.J52.T98");
        holdHand(kNorth, row.declarer);
        southsHeartsPlannedUnderWestsAceQueen();
        DeclarerCardChoice c = choice(kHearts, false, 2);
        c.trumpsAccounted = true;
        g.curSuit = kDiamonds;
        g.chosenSuit = kDiamonds;
        EXPECT_FALSE(holdingRules(c));
        EXPECT_EQ(c.decided, 1);
        EXPECT_EQ(g.chosenSuit, row.suit);
        EXPECT_EQ(g.chosenCardIndex, row.index);
    }
}
