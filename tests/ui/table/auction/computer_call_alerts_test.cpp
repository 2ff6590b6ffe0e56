// The computer's conventional openings reach the bidding box's alert: the first-call rules set
// the record's alert flags, and the alert names the convention.
#include <gtest/gtest.h>

#include <QString>

#include <string>
#include <vector>

#include "engine/bidding/framework/stage_dispatch.h"
#include "engine/core/auction_loop.h"
#include "engine/core/global.h"
#include "engine/core/seats.h"
#include "tests/support/deal_fixture.h"
#include "tests/ui/support/qt_printers.h"
#include "ui/table/auction/convention_alerts.h"

namespace {

AGlobal& g() {
    return sharedGlobal();
}

// North, the dealer, opens with weak twos and a 15-17 notrump; the two alert switches as
// given.
std::string northOpens(const char* northHand, bool alertsOn) {
    resetSharedGlobalForTests();
    g().levelAdvanced = 1;
    g().nsTwoWeakBid = 1;
    g().nsT15To17 = 1;
    g().alert2OpGameF = alertsOn ? 1 : 0;
    g().alertWk2Open = alertsOn ? 1 : 0;
    EXPECT_TRUE(dealFromPbn(std::string("N:") + northHand + " - - -", kNorth));
    g().auctionHistory.clear();
    actAsNorth();
    chooseCallNorthSouth();
    return g().auctionHistory.empty() ? std::string() : g().auctionHistory.back();
}

TEST(ComputerCallAlertsTest, TheComputersConventionalOpeningIsAlerted) {
    struct Case {
        const char* hand;
        std::string call;
        QString title;
    };
    const std::vector<Case> cases = {
        {"AKQJ5.AK4.AQ3.K2", "2c", QStringLiteral("Two Club Game Force")},
        {"KQT985.43.A52.87", "2s", QStringLiteral("Weak Two Opening")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        ASSERT_EQ(northOpens(c.hand, true), c.call);
        EXPECT_TRUE(isBidPromptBlocked());
        EXPECT_EQ(ChoseAlert(), c.title);

        // With the user's alert switch off the call is made without an alert.
        ASSERT_EQ(northOpens(c.hand, false), c.call);
        EXPECT_FALSE(isBidPromptBlocked());
        EXPECT_EQ(ChoseAlert(), QStringLiteral(" "));
    }
}

}  // namespace
