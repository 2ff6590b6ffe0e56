// The count each defender showed: whose record holds it, and what partner's reads give.
#include "engine/core/global.h"
#include "engine/play/east_west/count_signals.h"
#include "engine/play/support/seat_action_notes.h"
#include "tests/support/holdings.h"
#include "tests/support/record_fixture.h"

namespace {

class CountSignalRecordsTest : public RecordTest {
protected:
    // A seat follows to a heart lead with a middle card (high from an even number) or an
    // edge card (low from an odd number).
    void showCount(Seat seat, bool even) {
        g.currentTrick[1].suit = kHearts;
        g.curSeat = seat;
        if (even) {
            noteSeatActionA();
        } else {
            noteSeatActionB();
        }
    }
};

TEST_F(CountSignalRecordsTest, PartnersCountIsReadFromPartnersRecord) {
    setPlayContract(kSouth, kSpades);
    // East shows an even number first, then West an odd number.
    showCount(kEast, true);
    showCount(kWest, false);
    g.curSuit = kHearts;
    g.curSeat = kWest;  // West reads East's count
    EXPECT_TRUE(partnerShowedEven());
    EXPECT_FALSE(partnerShowedOdd());
    g.curSeat = kEast;  // East reads West's count
    EXPECT_TRUE(partnerShowedOdd());
    EXPECT_FALSE(partnerShowedEven());
    g.curSuit = kClubs;  // nothing shown in clubs
    EXPECT_FALSE(partnerShowedOdd());
}

TEST_F(CountSignalRecordsTest, CountValueOutsideTheSuitsIsNone) {
    g.curSeat = kEast;
    g.curSuit = 0;
    EXPECT_EQ(partnerCountSignal(), -1);
    EXPECT_EQ(storeSignalCountValue(1), 0);
}

}  // namespace
