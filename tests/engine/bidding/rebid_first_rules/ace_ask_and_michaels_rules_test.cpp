// The opponents' Michaels against our opening, the opener's long-suit rebids after partner's
// pass, partner's opening and rebid at the Advanced level (the game raise, the grand slam
// force), the double of their four-level minor and partner's splinter. A table of hands and
// auctions with what the group settles; " on" marks a bid after which the later groups still
// run.

#include <gtest/gtest.h>

#include "engine/bidding/rebid_first_rules/first_rules_groups_b.h"
#include "engine/bidding/rebid_first_rules/third_call_first_rules.h"
#include "engine/core/auction_records.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/rebid_first_rules/first_rules_fixture.h"
#include "tests/support/auction_state.h"

namespace {

// East-West play Michaels, and West's 2H was one.
void theirMichaels(AGlobal& g) {
    g.ewMichaelsCueBid = 1;
    g.michaelsBidderLetter() = 'W';
}

// South opened the side's bidding.
void southOpened(AGlobal& g) {
    setCall(g.nsSavedCallA, "1sS");
}

// North opened the side's bidding with one spade.
void northOpened(AGlobal& g) {
    setCall(g.nsSavedCallA, "1sN");
}

// North's 4C was a splinter agreeing our hearts.
void partnersSplinter(AGlobal& g) {
    g.auctionLetters[3] = 'N';
    g.auctionLetters[4] = 'c';
    raiseOurHighestSuitBid(kHeartLetter);
}

const GroupRow kRows[] = {
    // 2e. Their Michaels over our 1H, partner passed: pass.
    {"their Michaels: partner's pass ends it", "Axx.KQxxx.Kxx.xx", kSouth, {"1h", "2h", "P", "2s"},
     theirMichaels, "pass"},
    {"Michaels not theirs: nothing here", "Axx.KQxxx.Kxx.xx", kSouth, {"1h", "2h", "P", "2s"},
     nullptr, "open on"},
    // 2a. Partner's 1H, East's Michaels 2H, partner's 3C after a passed West: four clubs
    // raise.
    {"their Michaels: partner's new suit raised", "xxx.xx.Kxxx.Qxxx", kWest,
     {"P", "1h", "2h", "P", "P", "3c", "P"},
     [](AGlobal& g) {
         g.ewMichaelsCueBid = 1;
         g.michaelsBidderLetter() = 'E';
         setCall(g.nsSavedCallA, "1hN");
     },
     "1c on"},
    // 4. Nine spades after our 1S, partner's pass and their raise: spades again.
    {"opener's nine-card suit bids again", "xxxxxxxxx.Kx.x.x", kSouth, {"1s", "2h", "P", "3h"},
     southOpened, "1s on"},
    // 5c. Seven spades with twelve tricks: spades again; 5d. six with ten; with eight, pass.
    {"opener's seven solid spades", "AKQJTxx.Kx.xx.xx", kSouth, {"1s", "2h", "P", "P"}, southOpened,
     "-s on"},
    {"opener's six good spades", "AKQJxx.Kxx.xx.xx", kSouth, {"1s", "2h", "P", "P"}, southOpened,
     "-s on"},
    {"opener's six weak spades pass", "KQxxxx.Kxx.xx.xx", kSouth, {"1s", "2h", "P", "P"},
     southOpened, "pass"},
    // 9. Partner's spades and hearts, a void in spades, two aces and five hearts: the grand
    // slam force; with negative doubles on, 10: game in hearts.
    {"partner's two suits: the grand slam force", ".AKxxx.AQxx.KQxx", kNorth,
     {"1s", "P", "2d", "P", "2h", "P"}, northOpened, "5t on"},
    {"grand slam force not with negative doubles", ".AKxxx.AQxx.KQxx", kNorth,
     {"1s", "P", "2d", "P", "2h", "P"},
     [](AGlobal& g) {
         northOpened(g);
         g.nsNegDbl = 1;
     },
     "4h on"},
    // 11. Their four clubs over partner's rebid spades, three clubs and a doubleton spade:
    // double.
    {"their four-level minor doubled", "xx.KQxxx.Axx.Qxx", kNorth,
     {"1s", "2c", "P", "3c", "3s", "4c"}, northOpened, "made Db"},
    // 12d. Partner's splinter and their five-club sacrifice, eleven points and no void: double;
    // a passed partner's splinter with a minimum: back to our hearts.
    {"partner's splinter: their sacrifice doubled", "AQx.KQxxx.xxx.xx", kSouth,
     {"1h", "P", "4c", "5c"}, partnersSplinter, "made Db"},
    {"passed partner's splinter: our hearts", "AQx.KQxxx.xxx.xx", kNorth,
     {"P", "P", "1h", "P", "4c", "5c"}, partnersSplinter, "-h on"},
    // 12d. Nineteen high-card points are too many to double their sacrifice: the later
    // Michaels rules take over, and a strong hand with two aces and no cue bid below the six
    // level bids our hearts.
    {"partner's splinter: a strong hand bids on", "AKx.AKQxx.Kxx.xx", kSouth,
     {"1h", "P", "4c", "5c"}, partnersSplinter, "1h on"},
    // No agreed suit noted: no bid is chosen (a bid without a strain would lose the call).
    {"passed partner's splinter: no agreed suit noted", "AQx.KQxxx.xxx.xx", kNorth,
     {"P", "P", "1h", "P", "4c", "5c"},
     [](AGlobal& g) {
         g.auctionLetters[3] = 'N';
         g.auctionLetters[4] = 'c';
     },
     "open on"},
};

class AceAskAndMichaelsTest : public FirstRulesGroupTest,
                              public ::testing::WithParamInterface<GroupRow> {};

TEST_P(AceAskAndMichaelsTest, SettlesTheRebid) {
    const GroupRow& row = GetParam();
    FirstRulesContext c = enterFirstRules(row);
    const bool ended = aceAskAndMichaelsRules(c);
    EXPECT_EQ(outcome(c) + (ended ? "" : " on"), row.expected) << history();
}

INSTANTIATE_TEST_SUITE_P(Rows, AceAskAndMichaelsTest, ::testing::ValuesIn(kRows), groupRowName);

// The grand slam force names the acting seat as its bidder and raises its alert.
TEST_F(AceAskAndMichaelsTest, GrandSlamForceIsNotedAndAlerted) {
    const GroupRow row{"",
                       ".AKxxx.AQxx.KQxx",
                       kNorth,
                       {"1s", "P", "2d", "P", "2h", "P"},
                       [](AGlobal& g) {
                           northOpened(g);
                           g.alert5NTGrandSlamF = 1;
                       },
                       ""};
    FirstRulesContext c = enterFirstRules(row);
    aceAskAndMichaelsRules(c);
    EXPECT_EQ(g.grandSlamForceLetter(), 'S');
    EXPECT_EQ(g.callAlertFlags[kAlertGrandSlamForce], 1);
    EXPECT_EQ(ourHighestSuitBid(), kHeartLetter);
}

// Through the entry: 1H, pass, partner's 4C splinter, their 5C sacrifice: the first rules
// double it, and the double is the seat's call.
TEST_F(AceAskAndMichaelsTest, TheEntryDoublesTheSacrificeAfterPartnersSplinter) {
    enterFirstRules(
        {"", "AQx.KQxxx.xxx.xx", kSouth, {"1h", "P", "4c", "5c"}, partnersSplinter, ""});
    Flag decided = 0;
    Flag callMade = 0;
    Flag passFlag = 0;
    char strain = kNoStrain;
    thirdCallFirstRules(3, 0, decided, callMade, passFlag, strain);
    EXPECT_EQ(callMade, 1);
    EXPECT_EQ(passFlag, 0);
    EXPECT_EQ(history(), "1h P 4c 5c Db");
}

}  // namespace
