// The honour layouts against dummy that a notrump defender leads from: here the unbid suit
// headed by the ace or king over dummy's small cards.
#include "engine/play/notrump/honour_layouts.h"

#include <string_view>

#include "engine/core/card_ranks.h"
#include "tests/engine/play/support/support_position.h"

namespace {

using HonourLayoutsTest = SupportPositionTest;

// 3NT by East, West dummy with 8-5-2 of hearts, South on lead with A-7-4. The suits bid are
// read from the calls recorded for both sides, not from marks left over from the auction: a
// heart bid by anybody keeps South off the suit.
TEST_F(HonourLayoutsTest, UnbidAceSuitReadsTheCallsOfBothSides) {
    struct Case {
        std::string_view what;
        char theirSavedStrain;  // West's first bid ('\0' none)
        char ourLastStrain;     // North's last bid ('\0' none)
        bool found;
    };
    const Case cases[] = {
        {"nobody bid hearts", 'c', '\0', true},
        {"dummy opened 1h", 'h', '\0', false},
        {"partner overcalled 2h", 'c', 'h', false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        contract(kEast, kNoSuit, '3');
        g.suitBidInAuction = {};  // no mark left over from the auction
        g.ewLastBid[kCallLevel] = '3';
        g.ewLastBid[kCallStrain] = 't';
        g.ewLastBid[kCallLetter] = 'E';
        g.ewSavedCallA[kCallLevel] = '1';
        g.ewSavedCallA[kCallStrain] = c.theirSavedStrain;
        g.ewSavedCallA[kCallLetter] = 'W';
        g.nsLastBid = {};
        if (c.ourLastStrain != '\0') {
            g.nsLastBid[kCallLevel] = '2';
            g.nsLastBid[kCallStrain] = c.ourLastStrain;
            g.nsLastBid[kCallLetter] = 'N';
        }
        setHolding(kSouth, kHearts, "A74");
        setHolding(kWest, kHearts, "852");
        g.chosenSuit = 0;
        EXPECT_EQ(findUnbidSuitHeadedBy(kAce), c.found);
        EXPECT_EQ(g.chosenSuit, c.found ? kHearts : 0);
    }
}

}  // namespace
