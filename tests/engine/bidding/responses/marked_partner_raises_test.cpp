// South's second call when partner carries our side's mark or opened in third or fourth seat:
// the raise over their two-level bid, and the raise or reverse Drury after partner's late major.
// Hands in PBN (spades.hearts.diamonds.clubs).
#include <vector>

#include "engine/bidding/responses/second_call_late_groups.h"
#include "tests/engine/bidding/responses/second_call_late_fixture.h"

namespace {

using Resume = SecondCallResume;

TEST_F(LateGroupTest, RaiseForAMarkedPartnerOverTheirTwoLevelBid) {
    // (1D) 1H (P) P (2C) P (P): partner's marked overcall is raised with three hearts, and South
    // takes the competitive mark; with two hearts the call goes on to the next group.
    struct Case {
        const char* name;
        const char* hand;
        const char* choice;
        Resume resume;
    };
    const std::vector<Case> cases = {
        {"three hearts: the raise", "K432.Q32.Q432.32", "1h", Resume::AfterOurRedouble},
        {"two hearts: on", "K5432.Q2.5432.32", "-", Resume::NextGroup},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auction(c.hand, kWest, {"1d", "1h", "P", "P", "2c", "P", "P"});
        g.sideSeatLetterMark[1] = 'N';
        SecondCallContext ctx = enter();
        EXPECT_EQ(markedPartnerRaiseRules(ctx), c.resume);
        EXPECT_EQ(choice(ctx), c.choice);
        EXPECT_EQ(g.auctionCharC, c.resume == Resume::AfterOurRedouble ? 'S' : '0');
    }
}

TEST_F(LateGroupTest, PartnersLateMajorWithAndWithoutDrury) {
    // Partner opened 1S in third seat behind passes. With Drury on and the opponents silent,
    // three spades and eleven points bid the reverse Drury 2C (alerted). With Drury off, over
    // their 2C, four spades raise at once.
    struct Case {
        const char* name;
        const char* hand;
        bool drury;
        const char* overcall;
        const char* choice;
    };
    const std::vector<Case> cases = {
        {"Drury: two clubs", "Q32.K432.A32.Q32", true, "P", "1c"},
        {"no Drury, four spades: the raise", "J432.K32.A32.Q32", false, "2c", "1s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auction(c.hand, kEast, {"P", "P", "P", "1s", c.overcall});
        g.auctionCharC = 'N';
        g.nsDrury = c.drury;
        g.alertRevDrury = 1;
        SecondCallContext ctx = enter();
        EXPECT_EQ(markedPartnerRaiseRules(ctx), Resume::AfterOurRedouble);
        EXPECT_EQ(choice(ctx), c.choice);
        EXPECT_EQ(g.callAlertFlags[kAlertReverseDrury], c.drury ? 1 : 0);
        EXPECT_EQ(g.auctionCharE, c.drury ? 'S' : ' ');
    }
}

}  // namespace
