// The defender's lead after its own plan: partner's opening-lead suit that dummy is void in,
// partner's recorded suit early in the play (low under the queen, the top from an honour), and
// a singleton master cashed.
#include "engine/play/notrump/defence_partner_suit_rules.h"

#include <string_view>

#include "tests/engine/play/support/support_position.h"

namespace {

class DefencePartnerSuitRulesTest : public SupportPositionTest {
protected:
    void SetUp() override {
        SupportPositionTest::SetUp();
        contract(kEast, kNoSuit, '3');  // South defends, West is dummy
        g.savedLeadSeat = kSouth;
        // North led a spade; dummy has none left, South still holds some.
        g.leaderLetter = 'N';
        g.ledCardSuit = kSpades;
        g.ledCardRank = 7;
        setHolding(kSouth, kSpades, "T4");
        setHolding(kNorth, kSpades, "K8");
        setHolding(kWest, kHearts, "AQ3");
        setHolding(kWest, kClubs, "K54");
        setPlayed(kSpades, "AQJ3");
        g.lastTrickWinner.suit = kClubs;
        g.curSuit = kClubs;
        t.lastWinnerSuit = kClubs;
        t.tricks = 3;
    }

    Flag run() {
        countHands();
        Flag decided = 0;
        notrumpDefencePartnerSuitRules(decided, t);
        return decided;
    }

    NotrumpLeadTerms t;
};

TEST_F(DefencePartnerSuitRulesTest, PartnersRecordedSuitEarlyLowUnderTheQueen) {
    t.partnerRecorded = kDiamonds;
    struct Case {
        std::string_view south;
        int card;
    };
    for (const Case c : {Case{"J62", 3}, Case{"Q62", 1}, Case{"A6", 1}}) {
        SCOPED_TRACE(c.south);
        setHolding(kSouth, kDiamonds, c.south);
        EXPECT_EQ(run(), 1);
        EXPECT_EQ(g.chosenSuit, kDiamonds);
        EXPECT_EQ(g.chosenCardIndex, c.card);
    }
}

TEST_F(DefencePartnerSuitRulesTest, NothingWhenAnotherRuleHasDecided) {
    setHolding(kSouth, kDiamonds, "J62");
    t.partnerRecorded = kDiamonds;
    countHands();
    g.chosenSuit = kHearts;
    Flag decided = 1;
    notrumpDefencePartnerSuitRules(decided, t);
    EXPECT_EQ(g.chosenSuit, kHearts);
}

}  // namespace
