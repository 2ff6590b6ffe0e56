// The declaring side's establishment rules, in whole deals played by the engine and from
// positions written hand by hand.
#include "engine/play/support/establishment_rules.h"

#include "engine/core/card_ranks.h"
#include "tests/engine/play/north_play/declarer_position.h"
#include "tests/support/partnership_position.h"
#include "tests/support/whole_deal.h"

namespace {

using EstablishmentRulesTest = WholeDealTest;

// Rule 5 cashes into partner's long suit only from a seat that holds a card of it: South,
// declaring four spades, is out of trumps and of clubs (North's long suit) at the tenth
// trick, so its lead there is not "the top club".
TEST_F(EstablishmentRulesTest, NoCashIntoPartnersSuitFromASeatVoidInIt) {
    expectEveryAnswerPlayable("N:876543.Q6.7.A754 T.AJT43.K9653.93 AQJ92.K852.QJT.J K.97.A842.KQT862",
                              kSpades, '4', kSouth);
}

using EstablishmentPositionTest = DeclarerPositionTest;

// Rule 25, the plan's suit led low: trumps drawn at the seventh trick of four spades by North,
// South (dummy) on play with the acting hand's counts declarer's. The plan's suit is hearts,
// dummy's J-6-5-4-3-2 under declarer's K-Q-10 with the ace gone; its lowest heart is the card
// at dummy's own count, the two, whatever declarer's three hearts count.
TEST_F(EstablishmentPositionTest, DummyLeadsItsOwnLowestCardOfThePlannedLongSuit) {
    contract(kNorth, kSpades, '4');
    holdHand(kNorth, "KQ.KQT.-.A3");
    holdHand(kSouth, "-.J65432.2.-");
    setPlayed(kSpades, "AJT98765432");
    setPlayed(kHearts, "A987");
    g.bidderSeat = kNorth;  // the acting hand's counts are declarer's
    dealHoldings();
    g.curSeat = kSouth;
    g.savedLeadSeat = kSouth;  // dummy is on lead
    g.curSuit = kHearts;
    g.levelAdvanced = 1;
    g.tricksPlayed = 6;
    g.ewTrumpsPlayed = 6;  // the eleven trumps out have gone
    g.nsTrumpsPlayed = 5;
    g.chosenSuit = 0;
    g.chosenCardIndex = 0;
    Flag decided = 0;
    playEstablishSuitRule(decided);
    EXPECT_EQ(decided, 1);
    ASSERT_EQ(g.chosenSuit, kHearts);
    EXPECT_EQ(g.chosenCardIndex, 6);
    EXPECT_EQ(heldRank(kSouth, g.chosenSuit, g.chosenCardIndex), kTwo);
}

}  // namespace
