// The opener's continuation after partner's raise of our minor to the two level: a table of
// South's hands after 1D - 2D (or 1C - 2C) with the switches and the partnership estimate,
// and the call prepared for the caller.

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/bidding/fifth_call/minor_raise_continuation.h"
#include "engine/core/auction_records.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/rebid_first_rules/first_rules_fixture.h"

namespace {

struct Row {
    const char* name;
    const char* hand;
    char minor;  // our opening and partner's raise
    std::function<void(AGlobal&)> switches;
    int combined;  // -1 as valued
    const char* expected;  // level ('-' left standing) and strain
};

class MinorRaiseContinuationTest : public FirstRulesGroupTest {
protected:
    // 1m - 2m, with our minor recorded as our top suit unless asked not to, and only the row's
    // switches on.
    std::string run(const Row& row, bool recordTopSuit = true) {
        const std::string opening = {'1', row.minor};
        const std::string raise = {'2', row.minor};
        const char minor = row.minor;
        const auto switches = row.switches;
        enterFirstRules({row.name, row.hand, kSouth, {opening, "P", raise, "P"},
                         [=](AGlobal& g) {
                             if (recordTopSuit) raiseOurHighestSuitBid(minor);
                             // Only the row's switches are on.
                             g.nsZelInvMinorR = 0;
                             g.nsRkc = 0;
                             g.nsBlackwood = 0;
                             g.nsGerber = 0;
                             g.nsSplinter = 0;
                             g.nsAcol = 0;
                             if (switches) switches(g);
                         },
                         ""});
        if (row.combined >= 0) g.combinedPoints = row.combined;
        Flag decided = 0;
        char strain = kNoStrain;
        minorRaiseContinuation(decided, strain);
        EXPECT_EQ(decided, 1);
        return {g.newBidLevel, strain};
    }
};

void invertedMinors(AGlobal& g) {
    g.nsZelInvMinorR = 1;
}
void keyCards(AGlobal& g) {
    g.nsRkc = 1;
}
void blackwood(AGlobal& g) {
    g.nsBlackwood = 1;
}
void splinters(AGlobal& g) {
    g.nsSplinter = 1;
}

TEST_F(MinorRaiseContinuationTest, ChoosesTheContinuation) {
    const Row rows[] = {
        // 1 and 3. A balanced 19: 3NT with inverted minors when no major is stopped; with both
        // majors stopped 3NT whatever the switch.
        {"balanced 19, no major stopper, inverted minors: 3NT", "Jxx.xxx.AKQx.AKQ", 'd',
         invertedMinors, 18, "3t"},
        {"balanced 19, no major stopper, no inverted minors: our minor", "Jxx.xxx.AKQx.AKQ", 'd',
         nullptr, 18, "1d"},
        {"balanced 18, both majors stopped: 3NT", "Kxx.Axx.AQxx.KQx", 'd', nullptr, 18, "3t"},
        // 2. 20 combined, our diamonds headed by ace-king, three aces and two kings: ask for
        // aces; with 19 the balanced 18 bids 3NT with both majors stopped.
        {"three aces, king second in diamonds, 20 combined: 4NT", "Axx.Axx.AKxx.Kxx", 'd',
         blackwood, 20, "4t"},
        {"the same, 19 combined: 3NT", "Axx.Axx.AKxx.Kxx", 'd', blackwood, 19, "3t"},
        // 5. 22 combined with three aces: ask for aces.
        {"three aces, 22 combined: 4NT", "Axx.Axx.KQxx.Axx", 'd', blackwood, 22, "4t"},
        // 6. Key cards: 23 combined with two aces under key-card asks: four of the minor.
        {"key-card ask in diamonds", "Axx.Axx.KQxx.Kxx", 'd', keyCards, 23, "4d"},
        {"no key-card asks, the same hand: the spade stopper", "Axx.Axx.KQxx.Kxx", 'd', nullptr,
         23, "1s"},
        // 7. 20 HCP, two aces, king and queen of diamonds and three kings: ask for aces.
        {"two aces, trump king and queen, three kings: 4NT", "Kx.Axx.KQJxx.AKx", 'd', blackwood,
         22, "4t"},
        // 8. Splinters: a low singleton heart with five diamonds jumps to 3H; a club singleton
        // is shown with the cheapest club bid.
        {"splinter in hearts", "Axx.x.AKxxx.Kxxx", 'd', splinters, 18, "3h"},
        {"splinter in clubs at the cheapest level", "Axx.Axxx.AKxxx.x", 'd', splinters, 18, "1c"},
        {"no splinters: the spade stopper", "Axx.x.AKxxx.Kxxx", 'd', nullptr, 18, "1s"},
        // 9. A balanced minimum with both majors stopped: the cheapest notrump.
        {"balanced 12, majors stopped: notrump", "Kxx.Kxx.Qxxx.Axx", 'd', nullptr, 14, "1t"},
        // 10. Two aces with diamonds agreed and 18 combined: four diamonds for key cards.
        {"two aces in a diamond auction: key cards", "xxx.Axx.AQxxx.Kx", 'd', keyCards, 18, "4d"},
        // 12. An unbalanced minimum short of a cue bid: the cheapest bid in our minor.
        {"unbalanced minimum: our minor", "xxxx.xxx.KQxxx.x", 'd', nullptr, 12, "1d"},
        // 13. Otherwise by stoppers and shortness: the singleton ace; nothing at all, our
        // minor.
        {"singleton ace", "KQxx.A.Kxxxx.Kxx", 'd', nullptr, 17, "1h"},
        {"no stopper, no singleton ace: our minor", "Jxx.Jxx.KQxx.Jxx", 'd', nullptr, 12, "1d"},
        {"clubs agreed, diamonds stopped", "Jxx.Jxxx.Axx.KQx", 'c', nullptr, 17, "1d"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(run(row), row.expected) << history();
    }
}

// The key-card ask and the splinter leave their marks for the later rounds.
TEST_F(MinorRaiseContinuationTest, AsksAndSplintersLeaveTheirMarks) {
    run({"", "Axx.Axx.KQxx.Kxx", 'd', keyCards, 23, ""});
    EXPECT_EQ(g.auctionLetterPair[2], 'S');
    EXPECT_EQ(ourSideMadeJumpBid(), 1);

    run({"", "Axx.x.AKxxx.Kxxx", 'd', splinters, 18, ""});
    EXPECT_EQ(g.auctionLetters[3], 'S');
    EXPECT_EQ(g.auctionLetters[4], kHeartLetter);
    EXPECT_EQ(madeJumpShift(), 1);
    char forcing = 0;
    EXPECT_EQ(ourSideGameForcing(forcing), 1);

    run({"", "Axx.Axxx.AKxxx.x", 'd', splinters, 18, ""});
    EXPECT_EQ(g.auctionLetters[4], kClubLetter);
    EXPECT_EQ(madeJumpShift(), 0);
}

// With no suit recorded as ours the agreed minor is the suit of partner's raise: the call
// still names a strain.
TEST_F(MinorRaiseContinuationTest, AgreedMinorWithoutARecordedTopSuit) {
    EXPECT_EQ(run({"", "Jxx.Jxx.KQxx.Jxx", 'd', nullptr, 12, ""}, false), "1d") << history();
}

}  // namespace
