// Second-hand predicates: the side suit where the seat holds the ace, king and queen alone and
// partner holds cards too.
#include "engine/core/global.h"
#include "engine/play/east_west/play_context.h"
#include "engine/play/east_west/second_hand_predicates.h"
#include "engine/play/support/combined_lengths.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/play_fixture.h"
#include "tests/support/record_fixture.h"

namespace {

class SecondHandPredicatesTest : public RecordTest {};

// Four spades by West; dummy East holds A-K-Q of hearts alone.
TEST_F(SecondHandPredicatesTest, TopThreeSuitPartnerHolds) {
    const struct {
        const char* name;
        const char* deal;
        bool expected;
    } cases[] = {
        {"partner holds two hearts",
         "N:AKQJ.JT98.65.654 32.AKQ.AKQJ.AKQJ T987.7654.432.32 654.32.T987.T987", true},
        {"partner void in hearts",
         "N:AKQJ.JT98.65.654 32.AKQ.AKQJ.AKQJ T987.765432.2.32 654..T98743.T987", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        ASSERT_TRUE(dealFromPbn(c.deal));
        startPlayForTest(kWest, kSpades, '4');
        playAsSeat(kEast);
        computeCombinedSuitLengths();
        g.suitChoiceFlags[1] = 0;
        EXPECT_EQ(pickTopThreeSuitPartnerHolds(), c.expected);
        EXPECT_EQ(g.suitChoiceFlags[1], c.expected ? 1 : 0);
        if (c.expected) {
            EXPECT_EQ(g.chosenSuit, kHearts);
            EXPECT_EQ(g.chosenSuitMemo, kHearts);
        }
    }
}

}  // namespace
