// The declaring side's trump rules for the seat on lead: draw trumps, duck one from a strong
// holding, or leave the choice to the later rules.
#include <string_view>

#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/play/north_defence/north_trump_suit_rules.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/holdings.h"
#include "tests/support/record_fixture.h"

namespace {

class NorthTrumpSuitRulesTest : public RecordTest {
protected:
    // South declares four spades with North as dummy and is on lead; the deal is written from
    // South ("S:<South> - <North> -").
    void southOnLead(std::string_view deal) {
        ASSERT_TRUE(dealFromPbn(deal));
        loadHandsForPlay();
        setPlayContract(kSouth, kSpades);
        g.callLevel = '4';
        g.callStrain = 's';
        g.curSeat = kSouth;
        g.bidderSeat = kSouth;
        g.actingLetter = 'S';
        g.trickPosition = 1;
        recountActingHand();
    }
};

TEST_F(NorthTrumpSuitRulesTest, PartnersLowTrumpsDecideByTheSeatsHolding) {
    struct Case {
        const char* what;
        std::string_view deal;
        bool decided;
        int cardIndex;  // of the spade chosen
    };
    const Case cases[] = {
        // King-fifth opposite nine-third: neither low-trump duck applies, so draw trumps.
        {"king-fifth: lead the top trump", "S:K8765.AK2.A32.32 - 932.QJ3.KQ4.A654 -", true, 1},
        // Ace-fifth opposite nine-third, eight trumps, no opposing bid: duck a low trump.
        {"ace-fifth: a low trump", "S:A8765.K32.A32.32 - 932.QJ4.KQ4.A654 -", true, 5},
        // No trump in the seat's hand, partner's eight on top: nothing to decide.
        {"void in trumps: no decision", "S:.AKQ32.A432.5432 - 8765.J4.KQ5.AK76 -", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        southOnLead(c.deal);
        g.chosenCardIndex = 0;
        Flag decided = 0;
        northTrumpSuitRules(decided);
        EXPECT_EQ(decided != 0, c.decided);
        if (!c.decided) continue;
        EXPECT_EQ(g.chosenSuit, kSpades);
        EXPECT_EQ(g.chosenCardIndex, c.cardIndex);
    }
}

TEST_F(NorthTrumpSuitRulesTest, PartnersUnplayedAceFindsTheFirstSuitTheSeatHolds) {
    // Dummy's only ace is in clubs, where the seat holds two small cards.
    southOnLead("S:K8765.AK2.A32.32 - 932.QJ3.KQ4.A654 -");
    EXPECT_TRUE(pickSuitPartnerAceUnplayed());
    EXPECT_EQ(g.chosenSuit, kClubs);
    // No side suit of five: nothing for the long-suit search.
    EXPECT_FALSE(pickLongSuitPartnerVoid());
}

TEST_F(NorthTrumpSuitRulesTest, TheSuitChosenSoFarOnlyFromAHoldingOfIt) {
    // K-Q-2 of trumps opposite partner's ten-fifth, the ace out and the trump plan on: the
    // rule for the queen second plays the suit chosen so far. When an earlier finder has left
    // a suit there that the seat is void in, the rule does not apply (no "top heart").
    struct Case {
        const char* what;
        Suit chosenSoFar;
        bool playsIt;
    };
    const Case cases[] = {
        {"clubs, held: their top card", kClubs, true},
        {"hearts, a void: not this rule", kHearts, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        southOnLead("S:KQ2..AKQ32.AK432 - T6543.J984.65.QJ -");
        setWorkHolding(kSpades, "KQ2");
        g.solidSuitRunNsBySuit[kSpades].flag = 1;
        g.chosenSuit = c.chosenSoFar;
        g.chosenCardIndex = 0;
        Flag decided = 0;
        northTrumpSuitRules(decided);
        EXPECT_EQ(decided != 0 && g.chosenSuit == c.chosenSoFar && g.chosenCardIndex == 1,
                  c.playsIt);
        EXPECT_FALSE(decided != 0 && g.chosenSuit == kHearts);
    }
}

}  // namespace
