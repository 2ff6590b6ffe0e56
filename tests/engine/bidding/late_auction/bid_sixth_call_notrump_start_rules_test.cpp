#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/honours.h"
#include "tests/engine/bidding/late_auction/bid_sixth_call_fixture.h"

namespace {

using BidSixthCallNotrumpStartTest = BidSixthCallTest;

std::string southHolds(std::string_view hand) {
    return "N:- - " + std::string(hand) + " -";
}

struct Row {
    std::string_view note;
    std::string_view hand;
    LateAuction auction;
    int points;      // the partnership estimate
    int handPoints;  // the bidder's own points (-1: as valued)
    SixthCallFlags side;
    Flag AGlobal::*convention;  // one of our convention switches turned on (nullptr none)
    std::string expected;
};

// After partner's notrump and our Stayman, no ask pending: our second five-card major at the
// five level with slam values, at the cheapest level with less; spades after partner's Stayman
// hearts (the ask, the raise, back to notrump with no fit, the weak notrump's pass); six of our
// long major over 2NT; the invitation in our long suit (none after our own jump shift); the
// passes after partner's notrump.
TEST_F(BidSixthCallNotrumpStartTest, FitsAndPassesAfterNotrumpAndStayman) {
    const LateAuction overNotrump = {.current = "2tN",
                                     .lastCall = "2tN",
                                     .lastBid = "2tN",
                                     .savedA = "1tN",
                                     .savedD = "2cS",
                                     .savedE = "2dN",
                                     .stage = 5};
    const LateAuction staymanHearts = {.current = "2sN",
                                       .lastCall = "2sN",
                                       .lastBid = "2sN",
                                       .savedA = "1tN",
                                       .savedD = "2hN",
                                       .savedE = "2cS",
                                       .highSuit = 's',
                                       .stage = 5};
    const LateAuction majorOverTwoNotrump = {.current = "4hS",
                                             .lastCall = "4hS",
                                             .lastBid = "2tN",
                                             .savedA = "2tN",
                                             .savedD = "3cS",
                                             .savedE = "3dN",
                                             .highSuit = 'h',
                                             .stage = 5};
    const LateAuction longHearts = {.current = "2hS",
                                    .lastCall = "2hS",
                                    .lastBid = "1tN",
                                    .savedA = "1tN",
                                    .savedD = "2cS",
                                    .savedE = "2dN",
                                    .highSuit = 'h',
                                    .stage = 5};
    const Row rows[] = {
        {"2: five-five majors with slam values: five of the second",
         "AKQ32.KQJ32.A2.2",
         overNotrump,
         22,
         -1,
         {},
         nullptr,
         "5h"},
        {"3: the same without slam values: cheapest",
         "AKQ32.KQJ32.A2.2",
         overNotrump,
         15,
         14,
         {},
         nullptr,
         "3h"},
        {"4.1: spade fit, the jack on top, 24 combined: the ask",
         "AJ32.KQ2.AK2.K32",
         staymanHearts,
         24,
         -1,
         {},
         nullptr,
         "4t"},
        {"4.2: 12 combined: spades", "KJ32.Q32.K32.Q32", staymanHearts, 12, -1, {}, nullptr, "3s"},
        {"4.2: 12 combined, weak notrump: pass",
         "KJ32.Q32.K32.Q32",
         staymanHearts,
         12,
         -1,
         {},
         &AGlobal::nsT12To14,
         "P"},
        {"4.2: 9 combined, three hearts: notrump",
         "KJ32.Q32.K32.Q32",
         staymanHearts,
         9,
         -1,
         {},
         nullptr,
         "2t"},
        {"4.3: 18 combined, the jack on top, 15-17: six spades",
         "AJ32.KQ2.A32.K32",
         staymanHearts,
         18,
         -1,
         {},
         &AGlobal::nsT15To17,
         "6s"},
        {"4.3: 18 combined, the jack on top, no range: spades",
         "AJ32.KQ2.A32.K32",
         staymanHearts,
         18,
         -1,
         {},
         nullptr,
         "3s"},
        {"6.3: six of our long hearts over 2NT",
         "32.AKJ432.K32.32",
         majorOverTwoNotrump,
         14,
         9,
         {},
         nullptr,
         "6h"},
        {"6.3 off with the jump-to-four switch: 10 passes",
         "32.AKJ432.K32.32",
         majorOverTwoNotrump,
         14,
         9,
         {},
         &AGlobal::nsJtb,
         "P"},
        {"6.5: five hearts, 8 combined: hearts",
         "32.KJ432.K32.432",
         longHearts,
         8,
         7,
         {},
         nullptr,
         "3h"},
        {"6.5 none after our jump shift: 10 passes",
         "32.KJ432.K32.432",
         longHearts,
         8,
         7,
         {.ourJumpShift = true},
         nullptr,
         "P"},
        {"10: below 13 after 2NT: pass", "Q32.Q32.Q432.432", overNotrump, 12, 6, {}, nullptr, "P"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.note));
        reach(southHolds(r.hand), r.auction, r.points);
        handPoints = r.handPoints;
        flags(r.side);
        g.nsAskedStayman = 1;
        g.nsBlackwood = 1;
        for (Flag AGlobal::*range :
             {&AGlobal::nsT12To14, &AGlobal::nsT15To17, &AGlobal::nsT16To18, &AGlobal::nsJtb}) {
            g.*range = 0;
        }
        if (r.convention != nullptr) g.*r.convention = 1;
        EXPECT_EQ(groups({sixthCallNotrumpStartRules}), r.expected);
    }
}

struct AskRow {
    std::string_view note;
    std::string_view hand;
    LateAuction auction;
    int points;
    int handPoints;
    SixthCallFlags side;
    Flag AGlobal::*convention;
    char askState;        // our slam-ask state
    bool controlsShown;   // every first-round control flag clear
    std::string expected;
};

// The rest of the notrump-start rules: our long minor after a slam ask (six with the controls
// shown, else the pass in the suit named or the long minor); six of partner's suit over his game
// after his jump shift, by the notrump range; notrump with three spades over his spades, spades
// over his four hearts; the ace ask with our long hearts over 1NT; the slam try with two majors
// over 1NT or the pass at game; the pass with 13 to 16 over 1NT.
TEST_F(BidSixthCallNotrumpStartTest, AsksSlamsAndPassesAfterNotrumpAndStayman) {
    const LateAuction diamondsAfterAsk = {.current = "4dN",
                                          .lastCall = "4dN",
                                          .lastBid = "4dN",
                                          .savedA = "1tN",
                                          .savedD = "2dN",
                                          .savedE = "2cS",
                                          .stage = 5};
    const LateAuction heartsGameAfterJumpShift = {.current = "4hN",
                                                  .lastCall = "4hN",
                                                  .lastBid = "4hN",
                                                  .savedA = "1tN",
                                                  .savedD = "2hN",
                                                  .savedE = "2sS",
                                                  .stage = 5};
    const LateAuction spadesOverOurHearts = {.current = "2sN",
                                             .lastCall = "2sN",
                                             .lastBid = "2sN",
                                             .savedA = "1cS",
                                             .savedD = "2hS",
                                             .savedE = "1tN",
                                             .stage = 5};
    const LateAuction fourHeartsAfterSpades = {.current = "4hN",
                                               .lastCall = "4hN",
                                               .lastBid = "4hN",
                                               .savedA = "1tN",
                                               .savedD = "2sN",
                                               .savedE = "2cS",
                                               .stage = 5};
    const LateAuction longHearts = {.current = "2hS",
                                    .lastCall = "2hS",
                                    .lastBid = "1tN",
                                    .savedA = "1tN",
                                    .savedD = "2cS",
                                    .savedE = "2dN",
                                    .highSuit = 'h',
                                    .stage = 5};
    const LateAuction twoMajorsOverOneNotrump = {.current = "3tN",
                                                 .lastCall = "3tN",
                                                 .lastBid = "1tN",
                                                 .savedA = "1tN",
                                                 .savedD = "2hN",
                                                 .savedE = "2sS",
                                                 .stage = 5};
    const LateAuction overOneNotrump = {.current = "1tN",
                                        .lastCall = "1tN",
                                        .lastBid = "1tN",
                                        .savedA = "1tN",
                                        .savedD = "2cS",
                                        .savedE = "2dN",
                                        .stage = 5};
    const AskRow rows[] = {
        {"1: long diamonds after the ask, controls shown: six", "2.32.AKJ5432.K32",
         diamondsAfterAsk, 26, -1, {}, nullptr, '1', true, "6d"},
        {"1: controls not shown, diamonds already named: pass", "2.32.AKJ5432.K32",
         diamondsAfterAsk, 26, -1, {}, nullptr, '1', false, "P"},
        {"1: controls not shown, long clubs: clubs", "2.32.K32.AKJ5432", diamondsAfterAsk, 26, -1,
         {}, nullptr, '1', false, "5c"},
        {"5: partner's heart game after his jump shift, 18 combined: six", "KQ32.AQ2.K32.432",
         heartsGameAfterJumpShift, 18, -1, {.partnerJumpShift = true}, nullptr, ' ', false, "6h"},
        {"5: 14 combined with 16-18: six", "KQ32.AQ2.K32.432", heartsGameAfterJumpShift, 14, -1,
         {.partnerJumpShift = true}, &AGlobal::nsT16To18, ' ', false, "6h"},
        {"6.1: three spades over partner's spades: notrump", "K32.KJ32.Q32.Q32",
         spadesOverOurHearts, 22, -1, {}, nullptr, ' ', false, "2t"},
        {"6.2: partner's four hearts after his spades, four spades: spades", "KJ32.Q32.K32.Q32",
         fourHeartsAfterSpades, 22, -1, {}, nullptr, ' ', false, "4s"},
        {"6.4: five hearts over 1NT, 19 combined: the ask", "A2.KQJ32.K32.432", longHearts, 19, -1,
         {}, nullptr, ' ', false, "4t"},
        {"7: two majors over 1NT, 18 HCP and a singleton: the ask", "AQ32.KQ32.AK32.2",
         twoMajorsOverOneNotrump, 33, -1, {}, nullptr, ' ', false, "4c"},
        {"7: 13 HCP at 3NT without a void: pass", "Q432.KQ32.K32.Q2", twoMajorsOverOneNotrump, 28,
         -1, {}, nullptr, ' ', false, "P"},
        {"10: 14 points over 1NT: pass", "Q32.KJ2.Q432.K32", overOneNotrump, 28, 14, {}, nullptr,
         ' ', false, "P"},
    };
    for (const AskRow& r : rows) {
        SCOPED_TRACE(std::string(r.note));
        reach(southHolds(r.hand), r.auction, r.points);
        handPoints = r.handPoints;
        flags(r.side);
        g.nsAskedStayman = 1;
        g.nsBlackwood = 1;
        g.nsSlamAskState = r.askState;
        for (std::size_t suit = 1; suit <= 4; ++suit) {
            g.firstRoundControls[suit] = r.controlsShown ? 0 : 1;
        }
        for (Flag AGlobal::*range :
             {&AGlobal::nsT12To14, &AGlobal::nsT15To17, &AGlobal::nsT16To18, &AGlobal::nsJtb}) {
            g.*range = 0;
        }
        if (r.convention != nullptr) g.*r.convention = 1;
        EXPECT_EQ(groups({sixthCallNotrumpStartRules}), r.expected);
    }
}

}  // namespace

namespace {

using BidSixthCallFitRulesTest = BidSixthCallTest;

struct FitRow {
    std::string_view note;
    std::string_view hand;
    LateAuction auction;
    int points;
    SixthCallFlags side;
    bool acol;
    std::string expected;
};

// After the notrump-start rules, no cue bid of ours: 4NT with a fit after a two-over-one (not
// with two aces in clubs); game in our long major over partner's 3NT, or the ace ask with a
// singleton and the values; the pass with our short major over his 3NT; partner's major after
// our notrump game (not in Acol); our major again below game after his minor.
TEST_F(BidSixthCallFitRulesTest, FitAndSlamRulesAfterTheNotrumpStart) {
    const LateAuction twoOverOneFit = {.current = "3hN",
                                       .lastCall = "3hN",
                                       .lastBid = "3hN",
                                       .savedA = "1sS",
                                       .savedD = "2hN",
                                       .savedE = "2sS",
                                       .stage = 5};
    LateAuction twoOverOneClubs = twoOverOneFit;
    twoOverOneClubs.current = twoOverOneClubs.lastCall = twoOverOneClubs.lastBid = "3cN";
    twoOverOneClubs.savedD = "2cN";
    const LateAuction threeNotrumpOverOurSpades = {.current = "3tN",
                                                   .lastCall = "3tN",
                                                   .lastBid = "2sS",
                                                   .savedA = "1hN",
                                                   .savedD = "2dN",
                                                   .savedE = "1sS",
                                                   .highSuit = 's',
                                                   .stage = 5};
    const LateAuction majorAfterOurNotrump = {.current = "3tS",
                                              .lastCall = "3tS",
                                              .lastBid = "3hN",
                                              .savedA = "1dN",
                                              .savedD = "1tS",
                                              .savedE = "2cN",
                                              .stage = 5};
    const LateAuction ourMajorAgain = {.current = "2hS",
                                       .lastCall = "2hS",
                                       .lastBid = "2dN",
                                       .savedA = "1hS",
                                       .savedD = "1sN",
                                       .savedE = "1tN",
                                       .highSuit = 'h',
                                       .stage = 5};
    const FitRow rows[] = {
        {"17: fit, three aces, 19 combined: 4NT",
         "A32.KQ32.A32.A32",
         twoOverOneFit,
         19,
         {.twoOverOne = true},
         false,
         "4t"},
        {"17: clubs with two aces: no ask; the fall-back rule set (31) passes",
         "K32.32.AJ32.AJ32",
         twoOverOneClubs,
         19,
         {.twoOverOne = true},
         false,
         "P"},
        {"28.1: six spades, 13 combined: four spades",
         "AQJ432.32.K32.32",
         threeNotrumpOverOurSpades,
         13,
         {},
         false,
         "4s"},
        {"28.1: a singleton, two aces, 19 combined: the ask (Gerber over his notrump)",
         "AQJ432.2.A32.432",
         threeNotrumpOverOurSpades,
         19,
         {},
         false,
         "4c"},
        {"28.4.4: three spades, 12 combined: pass",
         "Q32.Q32.KJ32.432",
         threeNotrumpOverOurSpades,
         12,
         {},
         false,
         "P"},
        {"29.1: three hearts after our 3NT: four hearts",
         "K32.Q32.KJ32.432",
         majorAfterOurNotrump,
         26,
         {},
         false,
         "4h"},
        {"29.1: not in Acol; the fall-back rule set (31) passes", "K32.Q32.KJ32.432",
         majorAfterOurNotrump, 26, {}, true, "P"},
        {"29.2: our hearts again after a jump",
         "32.KQJ432.K32.32",
         ourMajorAgain,
         10,
         {.jumpBid = true},
         false,
         "3h"},
    };
    for (const FitRow& r : rows) {
        SCOPED_TRACE(std::string(r.note));
        reach(southHolds(r.hand), r.auction, r.points);
        flags(r.side);
        g.nsBlackwood = 1;
        g.nsAcol = r.acol ? 1 : 0;
        EXPECT_EQ(groups({sixthCallJumpShiftAndFitRules, sixthCallLaterStageRules,
                          sixthCallFitAndSlamRules}),
                  r.expected);
    }
}

}  // namespace

namespace {

using BidSixthCallCueBidArmTest = BidSixthCallTest;

// After our side's cue bid: the double of their four-level bid, but never of a contract that
// already stands doubled (the seat then goes on to the notrump branch); in the notrump branch,
// partner back in our suit: six with the controls and the values, game below them, the pass at
// game without them; in the suit branch, six over partner's five with the ace of trumps and two
// aces, the pass at game.
TEST_F(BidSixthCallCueBidArmTest, OpeningRulesAndNotrumpBranch) {
    const LateAuction theirFourLevel = {.current = "4dW",
                                        .lastCall = "3tN",
                                        .lastBid = "3tN",
                                        .savedA = "1sS",
                                        .savedD = "2tN",
                                        .savedE = "3sS",
                                        .highSuit = 's',
                                        .stage = 5};
    LateAuction theirFourLevelDoubled = theirFourLevel;
    theirFourLevelDoubled.current = "4dD";
    const LateAuction backInOurSuit = {.current = "3sN",
                                       .lastCall = "3sN",
                                       .lastBid = "2tN",
                                       .savedA = "1sS",
                                       .savedD = "2tN",
                                       .savedE = "3hS",
                                       .highSuit = 's',
                                       .stage = 5};
    LateAuction gameInOurSuit = backInOurSuit;
    gameInOurSuit.current = gameInOurSuit.lastCall = "4sN";
    LateAuction fiveInOurSuit = backInOurSuit;
    fiveInOurSuit.current = fiveInOurSuit.lastCall = fiveInOurSuit.lastBid = "5sN";
    LateAuction gameInOurSuitBySuit = gameInOurSuit;
    gameInOurSuitBySuit.lastBid = "4sN";
    struct CueRow {
        std::string_view note;
        std::string_view hand;
        LateAuction auction;
        int points;
        int handPoints;
        bool controlsShown;
        std::vector<std::string_view> calls;  // the auction so far, North dealing
        std::string expected;
    };
    // Partner's 3NT, West's four diamonds, then two passes or partner's double and a pass.
    const std::vector<std::string_view> theirBid = {"1c", "P",  "1s", "P", "2t",
                                                    "P",  "3s", "4d", "P", "P"};
    const std::vector<std::string_view> theirBidDoubled = {"1c", "P",  "1s", "P",  "2t",
                                                           "P",  "3s", "4d", "Db", "P"};
    const CueRow rows[] = {
        {"2: their four diamonds: double", "AKJ32.K32.Q32.K2", theirFourLevel, 26, 16, false,
         theirBid, "Db"},
        {"2: their four diamonds doubled already: no second double, the notrump branch's cue",
         "AKJ32.K32.Q32.K2", theirFourLevelDoubled, 26, 16, false, theirBidDoubled, "4h"},
        {"4.4: back in our spades, controls shown, 20 points: six",
         "AKJ32.K32.A32.K2",
         backInOurSuit,
         30,
         20,
         true,
         {},
         "6s"},
        {"4.5: without the controls, 14 combined: four spades",
         "AKJ32.K32.A32.K2",
         backInOurSuit,
         14,
         16,
         false,
         {},
         "4s"},
        {"4.6: at game without the values: pass",
         "AKJ32.K32.Q32.32",
         gameInOurSuit,
         14,
         13,
         false,
         {},
         "P"},
    };
    for (const CueRow& r : rows) {
        SCOPED_TRACE(std::string(r.note));
        reach(southHolds(r.hand), r.auction, r.points);
        handPoints = r.handPoints;
        flags({.their = r.calls.size() > 0 ? "4dW" : ""});
        for (std::string_view call : r.calls) g.auctionHistory.emplace_back(call);
        g.nsCueBidMade = 1;
        for (std::size_t suit = 1; suit <= 4; ++suit) {
            g.firstRoundControls[suit] = r.controlsShown ? 0 : 1;
        }
        g.auctionFlagB = 0;
        EXPECT_EQ(groups({sixthCallCueBidOpeningAndNotrumpRules}), r.expected);
    }
}

}  // namespace

namespace {

using BidSixthCallCueBidContinuationTest = BidSixthCallTest;

// After our cue bid, partner's four of our spades with only the club control still to show and
// its ace held: a new cue bid in clubs with 16 combined and four trumps; with less, no
// second-round cue and no values for more: the pass.
TEST_F(BidSixthCallCueBidContinuationTest, NewCueBidBelowTheFiveLevel) {
    const LateAuction fourSpades = {.current = "4sN",
                                    .lastCall = "4sN",
                                    .lastBid = "4sN",
                                    .savedA = "1sS",
                                    .savedD = "2tN",
                                    .savedE = "3hS",
                                    .highSuit = 's',
                                    .stage = 5};
    struct CueRow {
        std::string_view note;
        int points;
        std::string expected;
    };
    const CueRow rows[] = {
        {"6.1: 16 combined: five clubs", 16, "5c"},
        {"6.6: 13 combined: pass", 13, "P"},
    };
    for (const CueRow& r : rows) {
        SCOPED_TRACE(std::string(r.note));
        reach(southHolds("AKJ32.K32.Q32.A2"), fourSpades, r.points);
        flags({});
        g.nsCueBidMade = 1;
        for (std::size_t suit = 1; suit <= 4; ++suit) {
            g.firstRoundControls[suit] = 1;
            g.secondRoundControls[suit] = 0;
        }
        for (char shown : {'s', 'h', 'd'}) clearSuitControlFlag(shown);
        EXPECT_EQ(groups({sixthCallCueBidOpeningAndNotrumpRules}), r.expected);
    }
}

}  // namespace

namespace {

using BidSixthCallCueBidLaterRulesTest = BidSixthCallTest;

// After our cue bid with partner away from our spades: back to partner's suit after his 2C
// opening; our first diamonds again with its ace and the ace of hearts (the cue-bid alert);
// without them, with 17 combined, the limit raise's second-round cue; with less the cue-bid
// decision's diamond king all the same.
TEST_F(BidSixthCallCueBidLaterRulesTest, TwoClubsMinorAcesAndTheLimitRaise) {
    const LateAuction afterTwoClubs = {.current = "2cN",
                                       .lastCall = "2cN",
                                       .lastBid = "2cN",
                                       .savedA = "2cN",
                                       .savedD = "2hN",
                                       .savedE = "2dS",
                                       .stage = 5};
    const LateAuction partnersHearts = {.current = "3hN",
                                        .lastCall = "3hN",
                                        .lastBid = "3hN",
                                        .savedA = "1dS",
                                        .savedD = "2sN",
                                        .savedE = "3sS",
                                        .highSuit = 's',
                                        .stage = 5};
    struct LaterRow {
        std::string_view note;
        std::string_view hand;
        LateAuction auction;
        int points;
        SixthCallFlags side;
        std::string expected;
        char cueAlert;
    };
    const LaterRow rows[] = {
        {"7: partner's 2C: his hearts", "K32.K32.KJ32.432", afterTwoClubs, 14, {}, "2h", 0},
        {"8: the aces of diamonds and hearts, 16 combined: diamonds", "K32.A32.AKJ32.32",
         partnersHearts, 16,
         {.jumpBid = true, .twoOverOne = true}, "4d", 1},
        {"9: no heart ace, 18 combined: the second-round cue", "K32.K32.AKJ32.32", partnersHearts,
         18, {.jumpBid = true, .twoOverOne = true}, "4d", 1},
        {"9: 16 combined: the cue-bid decision's diamond king", "K32.K32.AKJ32.32",
         partnersHearts, 16, {.jumpBid = true, .twoOverOne = true}, "4d", 1},
    };
    for (const LaterRow& r : rows) {
        SCOPED_TRACE(std::string(r.note));
        reach(southHolds(r.hand), r.auction, r.points);
        flags(r.side);
        g.nsCueBidMade = 1;
        g.nsLmtR = 0;
        g.alertCueB = 1;
        g.callAlertFlags[kAlertCueBidding] = 0;
        for (std::size_t suit = 1; suit <= 4; ++suit) {
            g.firstRoundControls[suit] = 0;
            g.secondRoundControls[suit] = 0;
        }
        EXPECT_EQ(groups({sixthCallCueBidOpeningAndNotrumpRules}), r.expected);
        EXPECT_EQ(g.callAlertFlags[kAlertCueBidding], r.cueAlert);
    }
}

}  // namespace

namespace {

using BidSixthCallJumpShiftRulesTest = BidSixthCallTest;

// After the notrump-start rules, no cue bid of ours: our second five-card suit after our jump
// shift without a fit; the grand slam with every ace accounted for after the ask, else the
// small slam; after a two-over-one without a jump, our suit (six with the values and shortness);
// at game after a two-over-one, the ace ask with 18 HCP and two aces.
TEST_F(BidSixthCallJumpShiftRulesTest, JumpShiftSlamAndTwoOverOneRules) {
    const LateAuction afterOurJumpShift = {.current = "3cN",
                                           .lastCall = "3cN",
                                           .lastBid = "3cN",
                                           .savedA = "1cN",
                                           .savedD = "2sS",
                                           .savedE = "3dN",
                                           .stage = 5};
    const LateAuction answerToOurAsk = {.current = "5hN",
                                        .lastCall = "5hN",
                                        .lastBid = "5hN",
                                        .savedA = "1sS",
                                        .savedD = "2hN",
                                        .savedE = "4tS",
                                        .stage = 5};
    const LateAuction twoOverOneClubs = {.current = "3cN",
                                         .lastCall = "3cN",
                                         .lastBid = "3cN",
                                         .savedA = "1sS",
                                         .savedD = "2cN",
                                         .savedE = "2hS",
                                         .highSuit = 's',
                                         .stage = 5};
    const LateAuction twoOverOneGame = {.current = "4sN",
                                        .lastCall = "4sN",
                                        .lastBid = "4sN",
                                        .savedA = "1sS",
                                        .savedD = "2cN",
                                        .savedE = "3sS",
                                        .highSuit = 's',
                                        .stage = 5};
    struct JumpRow {
        std::string_view note;
        std::string_view hand;
        LateAuction auction;
        int points;
        int handPoints;
        SixthCallFlags side;
        char askState;
        int sideAces;
        std::string expected;
    };
    const JumpRow rows[] = {
        {"15: five-five after our jump shift, two clubs: diamonds", "AKJ32.2.AQJ32.32",
         afterOurJumpShift, 22, -1, {.ourJumpShift = true}, ' ', 0, "3d"},
        {"21: seven spades, the jack fourth, two aces shown: seven", "AKQJ432.2.A32.32",
         answerToOurAsk, 30, -1, {}, '0', 2, "7s"},
        {"21: one ace shown: six", "AKQJ432.2.A32.32", answerToOurAsk, 30, -1, {}, '0', 1, "6s"},
        {"22: no jump, 14 points and a singleton: six spades", "AKJ432.2.KQ2.432", twoOverOneClubs,
         24, 14, {.twoOverOne = true}, ' ', 0, "6s"},
        {"22: no jump, 12 points: three spades", "AKJ432.2.KQ2.432", twoOverOneClubs, 24, 12,
         {.twoOverOne = true}, ' ', 0, "3s"},
        {"23: game after two over one, 21 HCP and two aces: the ask", "AKQ32.KQ2.A2.K32",
         twoOverOneGame, 30, -1, {.twoOverOne = true}, ' ', 0, "4t"},
    };
    for (const JumpRow& r : rows) {
        SCOPED_TRACE(std::string(r.note));
        reach(southHolds(r.hand), r.auction, r.points);
        handPoints = r.handPoints;
        flags(r.side);
        g.nsBlackwood = 1;
        g.nsSlamAskState = r.askState;
        g.ewSlamAskState = ' ';
        g.acesShownA = r.sideAces;
        EXPECT_EQ(groups({sixthCallJumpShiftAndFitRules}), r.expected);
    }
}

}  // namespace

namespace {

using BidSixthCallCueBidOpeningTest = BidSixthCallTest;

// After our cue bid: notrump over partner's three-level bid with values and a flat hand (with
// more than 18 combined the cue-bid decision's heart ace, our own suit, at the three level);
// notrump over partner's 2NT after our Stayman with a weak hand (with 10 HCP and no suit of ours
// the fall-back pass); with no second-round cue left below game in our diamonds, five diamonds after an
// inverted-minor jump, which ends our cue bidding, or game in diamonds without the jump, which
// keeps it.
TEST_F(BidSixthCallCueBidOpeningTest, NotrumpOnValuesAfterStaymanAndNoSecondRoundCue) {
    const LateAuction partnersDiamonds = {.current = "3dN",
                                          .lastCall = "3dN",
                                          .lastBid = "3dN",
                                          .savedA = "1hS",
                                          .savedD = "2cN",
                                          .savedE = "2dN",
                                          .highSuit = 'h',
                                          .stage = 5};
    const LateAuction twoNotrumpAfterStayman = {.current = "4cS",
                                                .lastCall = "4cS",
                                                .lastBid = "2tN",
                                                .savedA = "1tN",
                                                .savedD = "2hN",
                                                .savedE = "2cS",
                                                .stage = 5};
    const LateAuction ourDiamondsAtFour = {.current = "4dN",
                                           .lastCall = "4dN",
                                           .lastBid = "4dN",
                                           .savedA = "1dS",
                                           .savedD = "3dN",
                                           .savedE = "3sS",
                                           .highSuit = 'd',
                                           .stage = 5};
    struct OpeningRow {
        std::string_view note;
        std::string_view hand;
        LateAuction auction;
        int points;
        SixthCallFlags side;
        bool oneControlLeft;  // only the club control left to show, else none shown
        std::string expected;
        Flag cueBidMadeAfter;
    };
    const OpeningRow rows[] = {
        {"1: 15 HCP, flat, 18 combined: notrump", "K32.AQJ32.K32.Q2", partnersDiamonds, 18, {},
         false, "3t", 1},
        {"1: 19 combined: the cue-bid decision, three hearts", "K32.AQJ32.K32.Q2",
         partnersDiamonds, 19, {}, false, "3h", 1},
        {"3: 8 HCP after Stayman and 2NT: notrump", "Q32.K32.Q432.J32", twoNotrumpAfterStayman, 20,
         {}, false, "4t", 1},
        {"3: 10 HCP: the fall-back pass", "Q32.K32.Q432.K32", twoNotrumpAfterStayman, 20, {},
         false, "P", 1},
        {"6.4: three diamonds after the inverted-minor jump, 16 combined: five", "AK2.KQ2.Q32.A432",
         ourDiamondsAtFour, 16, {.jumpBid = true}, true, "5d", 0},
        {"6.5: without the jump: game in diamonds", "AK2.KQ2.Q32.A432", ourDiamondsAtFour, 16, {},
         true, "5d", 1},
    };
    for (const OpeningRow& r : rows) {
        SCOPED_TRACE(std::string(r.note));
        reach(southHolds(r.hand), r.auction, r.points);
        flags(r.side);
        g.nsCueBidMade = 1;
        g.nsAskedStayman = 1;
        g.nsZelInvMinorR = 0;
        for (std::size_t suit = 1; suit <= 4; ++suit) {
            g.firstRoundControls[suit] = 1;
            g.secondRoundControls[suit] = 0;
        }
        if (r.oneControlLeft) {
            for (char shown : {'s', 'h', 'd'}) clearSuitControlFlag(shown);
        }
        EXPECT_EQ(groups({sixthCallCueBidOpeningAndNotrumpRules}), r.expected);
        EXPECT_EQ(g.nsCueBidMade, r.cueBidMadeAfter);
    }
}

}  // namespace

namespace {

using BidSixthCallAdvancedSixLevelTest = BidSixthCallTest;

// At the Advanced level after partner's jump shift and our jump, his marker standing (he is the
// splinter bidder on record, the third auction letter): six of his hearts with no honour on top
// of them; with the king and queen there the six-level bids are not tried, nor when his letter
// stands only as the second auction letter.
TEST_F(BidSixthCallAdvancedSixLevelTest, SixOfPartnersSuitWithoutAnHonourTop) {
    const LateAuction partnersHearts = {.current = "3hN",
                                        .lastCall = "3hN",
                                        .lastBid = "3hN",
                                        .savedA = "1cS",
                                        .savedD = "2hN",
                                        .savedE = "3cS",
                                        .highSuit = 'h',
                                        .stage = 5};
    struct SixRow {
        std::string_view note;
        std::string_view hand;
        char secondLetter;
        char thirdLetter;
        std::string expected;
    };
    const SixRow rows[] = {
        {"14: small hearts: six hearts", "A32.432.K32.AK32", ' ', 'N', "6h"},
        {"14: king and queen of hearts: nothing here", "A32.KQ2.K32.A432", ' ', 'N', "none"},
        {"14: partner only the second letter: nothing here", "A32.432.K32.AK32", 'N', ' ', "none"},
    };
    for (const SixRow& r : rows) {
        SCOPED_TRACE(std::string(r.note));
        reach(southHolds(r.hand), partnersHearts, 24);
        flags({.jumpBid = true, .partnerJumpShift = true});
        g.levelAdvanced = 1;
        g.auctionLetters[2] = r.secondLetter;
        g.auctionLetters[3] = r.thirdLetter;
        EXPECT_EQ(groups({sixthCallJumpShiftAndFitRules}), r.expected);
    }
}

}  // namespace

namespace {

using BidSixthCallCueBidAfterPartnersPassTest = BidSixthCallTest;

// After our cue bid in an auction where our side has named no suit, partner passing their four
// clubs: the suit branch still runs, and with our own splinter on record, the values and the
// ace of clubs the next cue bid is made in clubs.
TEST_F(BidSixthCallCueBidAfterPartnersPassTest, SuitBranchRunsWithNoSuitNamed) {
    const LateAuction partnerPassed = {.current = "4cE",
                                       .lastCall = "0bN",
                                       .lastBid = "3tN",
                                       .savedA = "1tN",
                                       .savedD = "2cS",
                                       .savedE = "2dN",
                                       .stage = 5};
    reach(southHolds("K432.K32.K32.AQ2"), partnerPassed, 30);
    flags({.their = "4cE"});
    g.nsCueBidMade = 1;
    g.auctionLetters[3] = 'S';
    for (std::size_t suit = 1; suit <= 4; ++suit) {
        g.firstRoundControls[suit] = 1;
        g.secondRoundControls[suit] = 0;
    }
    for (char shown : {'s', 'h', 'd'}) clearSuitControlFlag(shown);
    EXPECT_EQ(groups({sixthCallCueBidOpeningAndNotrumpRules}), "5c");
}

// Partner's splinter in diamonds after our 1H, every control shown, his 4H: six hearts with a
// void outside his short suit and an ace; with the void in his diamonds game stands. The
// splinter bidder and his suit are the third and fourth auction letters.
TEST_F(BidSixthCallCueBidAfterPartnersPassTest, SixOverPartnersSplinterWithAVoidElsewhere) {
    struct Case {
        std::string_view hand;
        std::string expected;
    };
    const Case cases[] = {
        {"AK32.AQJ32.K432.", "6h"},  // void in clubs
        {"AK32.AQJ32..K432", "P"},   // void in his diamonds
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        reach(southHolds(c.hand),
              {.current = "4hN",
               .lastCall = "4hN",
               .lastBid = "4hN",
               .savedA = "1hS",
               .savedD = "4dN",
               .savedE = "4sS",
               .highSuit = 'h',
               .stage = 5},
              26);
        flags({.gameForcing = true});
        g.nsCueBidMade = 1;
        g.auctionLetters.fill(' ');
        g.auctionLetters[3] = 'N';
        g.auctionLetters[4] = 'd';
        for (std::size_t suit = 1; suit <= 4; ++suit) {
            g.firstRoundControls[suit] = 0;
            g.secondRoundControls[suit] = 0;
        }
        EXPECT_EQ(groups({sixthCallCueBidOpeningAndNotrumpRules}), c.expected);
    }
}

}  // namespace

namespace {

using BidSixthCallOwnSplinterAtFiveTest = BidSixthCallTest;

// Our own splinter in diamonds on record, partner's 5S with the club control still to show (we
// hold its ace), two aces and no spade honour: six spades, the club cue ranking below our
// splinter suit; with the splinter in clubs the cue does not, and we pass.
TEST_F(BidSixthCallOwnSplinterAtFiveTest, SixWhenTheNextCueIsBelowOurSplinterSuit) {
    struct Case {
        char splinterSuit;
        std::string expected;
    };
    const Case cases[] = {{'d', "6s"}, {'c', "P"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, c.splinterSuit));
        reach(southHolds("J5432.A32.2.AK32"),
              {.current = "5sN",
               .lastCall = "5sN",
               .lastBid = "5sN",
               .savedA = "1sS",
               .savedD = "2cN",
               .savedE = "4dS",
               .highSuit = 's',
               .stage = 5},
              16);
        flags({.gameForcing = true});
        g.nsCueBidMade = 1;
        g.auctionLetters.fill(' ');
        g.auctionLetters[3] = 'S';
        g.auctionLetters[4] = c.splinterSuit;
        for (std::size_t suit = 1; suit <= 4; ++suit) {
            g.firstRoundControls[suit] = 0;
            g.secondRoundControls[suit] = 0;
        }
        g.firstRoundControls[4] = 1;
        EXPECT_EQ(groups({sixthCallCueBidOpeningAndNotrumpRules}), c.expected);
    }
}

}  // namespace
