// Reading the opponents' defence to our 1NT: a two-club bid under Landy shows both majors, so
// a lead in either major comes from length; a natural two clubs shows clubs only.
#include <string_view>

#include "engine/core/global.h"
#include "engine/play/following/notrump_defence_lead.h"
#include "tests/support/holdings.h"
#include "tests/support/record_fixture.h"

namespace {

class NotrumpDefenceLeadTest : public RecordTest {};

TEST_F(NotrumpDefenceLeadTest, LengthShownByTheDefenceBid) {
    const struct {
        const char* name;
        Suit led;
        std::string_view east;  // East's holding of the suit led
        bool landy;
        bool natural;
        bool shown;
    } cases[] = {
        {"Landy two clubs, hearts led", kHearts, "AQ3", true, false, true},
        {"Landy two clubs, spades led", kSpades, "AJ4", true, false, true},
        {"the seat holds the king as well", kHearts, "AK3", true, false, false},
        {"natural two clubs, hearts led", kHearts, "AQ3", false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        // East plays for the side that opened 1NT; North-South defended with two clubs.
        g.curSeat = kEast;
        g.bidderSeat = kEast;
        g.curSuit = c.led;
        setHolding(kEast, c.led, c.east);
        setHolding(kWest, c.led, "J52");
        g.nsLastBid = {' ', '2', kClubLetter, 'S'};
        g.nsLastBidStrain = kClubLetter;
        g.nsLandy = c.landy ? 1 : 0;
        g.nsNatural = c.natural ? 1 : 0;
        EXPECT_EQ(inferLeadFromNotrumpDefence(), c.shown);
    }
}

}  // namespace
