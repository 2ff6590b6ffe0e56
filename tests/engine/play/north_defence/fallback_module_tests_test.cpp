// The fallback module's card from the second suit or singletons, on a position worked out by
// hand: South declares in hearts with North as dummy.
#include "engine/play/north_defence/fallback_module_tests.h"
#include "engine/core/global.h"
#include "engine/core/seat_order.h"
#include "tests/support/holdings.h"
#include "tests/support/partnership_position.h"
#include "tests/support/record_fixture.h"

namespace {

class FallbackSuitTest : public RecordTest {};

TEST_F(FallbackSuitTest, WinningSingletonBesidePartnersLengthIsCashed) {
    const struct {
        const char* name;
        const char* south;
        bool decided;
    } cases[] = {
        // The singleton ace of spades opposite partner's four, nothing else to cash: the ace.
        {"singleton ace: cashed", "A.T98.J432.J5432", true},
        // The singleton king with the ace out is no winner: nothing from this step.
        {"singleton king: not a winner", "K.T98.J432.J5432", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setPlayContract(kSouth, kHearts);
        g.callLevel = '4';
        holdHand(kSouth, c.south);
        holdHand(kNorth, "8765.32.Q65.Q76");
        askFor(kSouth);
        g.curSuit = kHearts;
        g.chosenSuit = kNoSuit;
        g.chosenCardIndex = 0;
        Flag decided = 0;
        playSuitFromTenOrSingletons(decided);
        EXPECT_EQ(decided, c.decided ? 1 : 0);
        EXPECT_EQ(g.curSuit, kHearts);
        if (c.decided) {
            EXPECT_EQ(g.chosenSuit, kSpades);
            EXPECT_EQ(g.chosenCardIndex, 1);
        }
    }
}

}  // namespace
