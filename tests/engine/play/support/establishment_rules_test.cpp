// The declaring side's establishment rules, in whole deals played by the engine.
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

}  // namespace
