#include <string>
#include <string_view>

#include "tests/engine/bidding/late_auction/bid_sixth_call_fixture.h"

namespace {

// Our two suits, clubs then hearts, over partner's 1D: our 2H is the current call.
const LateAuction kOurTwoSuits = {.current = "2hS",
                                  .lastCall = "1dN",
                                  .lastBid = "2hS",
                                  .savedA = "1cS",
                                  .savedD = "1dN",
                                  .savedE = "1cS",
                                  .stage = 5};

using BidSixthCallGroupTenTest = BidSixthCallTest;

std::string southHolds(std::string_view hand) {
    return "N:- - " + std::string(hand) + " -";
}

// One row of group 10's later rules: South's hand, our side's records, the estimates, the side
// flags, the record fields the row turns on besides, and the call.
struct Row {
    std::string_view note;
    std::string_view hand;
    LateAuction auction;
    int points;      // combined
    int handPoints;  // the bidder's own points; -1 as valued
    SixthCallFlags side;
    void (*extra)(AGlobal&);  // further record fields for the row (nullptr none)
    std::string expected;
};

class GroupTenRows : public BidSixthCallGroupTenTest {
protected:
    void run(const Row& r) {
        SCOPED_TRACE(std::string(r.note));
        reach(southHolds(r.hand), r.auction, r.points);
        handPoints = r.handPoints;
        flags(r.side);
        g.nsBlackwood = 1;
        g.nsAcol = 0;
        g.nsSupportDb = 0;
        g.nsNwMinor = 0;
        g.nsForcing1NT = 0;
        g.nsStrongOpeningMark = 0;
        g.levelAdvanced = 0;
        g.nsSlamAskState = ' ';
        g.sideSeatLetterMark[2] = ' ';
        g.sideHighestSuitNamed[2] = 'b';
        if (r.extra != nullptr) r.extra(g);
        EXPECT_EQ(groups({sixthCallGroupTenRules}), r.expected);
    }
};

// After our jump shift and partner's one-level notrump, our spades agreed: the ask with the
// values, the aces and a singleton while a side suit is open (a bare king singleton only with
// more than 22); below game without them, our spades; with every side suit controlled, the ask
// on three aces, or on two aces above a minimum.
TEST_F(GroupTenRows, SlamMovesAfterOurJumpShift) {
    const LateAuction overOneNotrump = {.current = "1tN",
                                        .lastCall = "1tN",
                                        .lastBid = "1tN",
                                        .savedA = "1dN",
                                        .savedD = "1tN",
                                        .savedE = "2sS",
                                        .highSuit = 's',
                                        .stage = 5};
    // The opponents' game in hearts over partner's notrump: no room below game.
    LateAuction overTheirGame = overOneNotrump;
    overTheirGame.current = "4hE";
    const SixthCallFlags jumpShift = {.ourJumpShift = true};
    const Row rows[] = {
        {"29.4 at game, no singleton: 22 combined, two aces and the trump king: six",
         "AKQJ32.32.A32.K2", overTheirGame, 22, -1, jumpShift, nullptr, "6s"},
        {"29.4 at game, no singleton: 21 combined: pass", "AKQJ32.32.A32.K2", overTheirGame, 21,
         -1, jumpShift, nullptr, "P"},
        {"29.4: 23 combined, two aces and the trump king, a singleton, clubs open: the ask",
         "AKQJ32.2.A32.Q32", overOneNotrump, 23, -1, jumpShift, nullptr, "4c"},
        {"29.4: 20 combined: spades below game", "AKQJ32.2.A32.Q32", overOneNotrump, 20, -1,
         jumpShift, nullptr, "2s"},
        {"29.4: a bare king singleton at 22: spades", "AKQJ32.K.A32.Q32", overOneNotrump, 22, -1,
         jumpShift, nullptr, "2s"},
        {"29.4: a bare king singleton at 23: the ask", "AKQJ32.K.A32.Q32", overOneNotrump, 23, -1,
         jumpShift, nullptr, "4c"},
        {"29.4 and 29.5 need our jump shift",
         "AKQJ32.2.A32.Q32",
         overOneNotrump,
         23,
         -1,
         {},
         nullptr,
         "none"},
        {"29.5: every side suit controlled, three aces, 19 combined: the ask", "AKQ3.K32.A32.A32",
         overOneNotrump, 19, -1, jumpShift, nullptr, "4c"},
        {"29.5: two aces on a minimum in partner's notrump: no call", "AKQ3.K32.A32.K32",
         overOneNotrump, 19, -1, jumpShift, nullptr, "none"},
        {"29.5: two aces with 21 combined: the ask", "AKQ3.K32.A32.K32", overOneNotrump, 21, -1,
         jumpShift, nullptr, "4c"},
    };
    for (const Row& r : rows) run(r);
}

// After our side's take-out double: partner's suit raised over our notrump with two cards and a
// little (more for clubs); partner's suit repeated, supported with two cards or a jack or better
// singleton. After the support double: our hearts again with support doubles played, else
// rule 29.9's pass with 11 combined. Our spades again when the opponents bid partner's hearts,
// the pass with 5 combined.
TEST_F(GroupTenRows, DoubleContinuationsAndOurMajorAgain) {
    const LateAuction heartsOverOurNotrump = {.current = "2hN",
                                              .lastCall = "2hN",
                                              .lastBid = "2hN",
                                              .savedA = "1tS",
                                              .savedD = "1sS",
                                              .savedE = "2dN",
                                              .stage = 5};
    LateAuction clubsOverOurNotrump = heartsOverOurNotrump;
    clubsOverOurNotrump.current = clubsOverOurNotrump.lastCall = clubsOverOurNotrump.lastBid =
        "2cN";
    const LateAuction heartsRepeated = {.current = "2hN",
                                        .lastCall = "2hN",
                                        .lastBid = "2hN",
                                        .savedA = "1dN",
                                        .savedD = "1hN",
                                        .savedE = "1sS",
                                        .stage = 5};
    const LateAuction afterSupportDouble = {.current = "2hS",
                                            .lastCall = "2hS",
                                            .lastBid = "2cN",
                                            .savedA = "1hS",
                                            .savedD = "1hD",
                                            .savedE = "2hS",
                                            .highSuit = 'h',
                                            .stage = 5};
    const LateAuction spadesOverTheirHearts = {.current = "2hE",
                                               .lastCall = "1sS",
                                               .lastBid = "1sS",
                                               .savedA = "1cN",
                                               .savedD = "1hN",
                                               .savedE = "1cN",
                                               .highSuit = 's',
                                               .stage = 5};
    auto takeout = [](AGlobal& r) { r.nsStrongOpeningMark = 1; };
    auto supportDoubles = [](AGlobal& r) {
        r.nsSupportDb = 1;
        r.sideSeatLetterMark[2] = 'E';
        r.sideHighestSuitNamed[2] = 'd';
    };
    auto noSupportDoubles = [](AGlobal& r) {
        r.sideSeatLetterMark[2] = 'E';
        r.sideHighestSuitNamed[2] = 'd';
    };
    const SixthCallFlags theirHearts = {.their = "2hE"};
    const Row rows[] = {
        {"29.6: two hearts, 3 combined: raise",
         "5432.32.5432.432",
         heartsOverOurNotrump,
         3,
         -1,
         {},
         takeout,
         "3h"},
        {"29.6: no take-out double: no call",
         "5432.32.5432.432",
         heartsOverOurNotrump,
         3,
         -1,
         {},
         nullptr,
         "none"},
        {"29.6: two clubs need more than 5 combined",
         "5432.432.5432.32",
         clubsOverOurNotrump,
         5,
         -1,
         {},
         takeout,
         "none"},
        {"29.6: two clubs with 6 combined: raise",
         "5432.432.5432.32",
         clubsOverOurNotrump,
         6,
         -1,
         {},
         takeout,
         "3c"},
        {"29.6: the singleton jack of partner's hearts: hearts",
         "5432.J.65432.432",
         heartsRepeated,
         4,
         -1,
         {},
         takeout,
         "3h"},
        {"29.6: the singleton ten: no call",
         "5432.T.65432.432",
         heartsRepeated,
         4,
         -1,
         {},
         takeout,
         "none"},
        {"29.7: support doubles played, they bid: hearts again",
         "KQ32.AJ432.32.32",
         afterSupportDouble,
         11,
         -1,
         {},
         supportDoubles,
         "3h"},
        {"29.7 off without support doubles: 29.9 passes with 11",
         "KQ32.AJ432.32.32",
         afterSupportDouble,
         11,
         -1,
         {},
         noSupportDoubles,
         "P"},
        {"29.8: they bid partner's hearts, 8 combined: spades again", "KJ432.32.Q32.432",
         spadesOverTheirHearts, 8, -1, theirHearts, nullptr, "2s"},
        {"29.9: 5 combined: pass", "KJ432.32.Q32.432", spadesOverTheirHearts, 5, -1, theirHearts,
         nullptr, "P"},
    };
    for (const Row& r : rows) run(r);
}

// Partner back in his first suit: after our jump shift and his 3NT, our longer suit (the pass
// when it is his, or with one card of ours); our long strong suit when short in his (six with
// eight solid cards, two voids and the aces); our six solid hearts again; game in the longer
// of our two suits (four of a major from 13, five of a minor from 16), else the cheapest bid,
// or a seven-card suit of our own above the contract.
TEST_F(GroupTenRows, PreferencesAndLongSuitsAfterPartnersRebid) {
    const LateAuction afterJumpShift = {.current = "3tN",
                                        .lastCall = "2dN",
                                        .lastBid = "3sS",
                                        .savedA = "1cN",
                                        .savedD = "2dN",
                                        .savedE = "3tN",
                                        .stage = 5};
    const LateAuction diamondsRepeated = {.current = "2dN",
                                          .lastCall = "2dN",
                                          .lastBid = "2dN",
                                          .savedA = "1sS",
                                          .savedD = "1dN",
                                          .savedE = "1hS",
                                          .stage = 5};
    LateAuction ourHeartsAgain = kOurTwoSuits;
    ourHeartsAgain.savedA = ourHeartsAgain.savedE = "1hS";
    const SixthCallFlags jumpShift = {.ourJumpShift = true};
    const Row rows[] = {
        {"29.11: five spades to two diamonds: four spades", "AKQ32.32.32.AK32", afterJumpShift, 24,
         -1, jumpShift, nullptr, "4s"},
        {"29.11: longer in partner's diamonds: pass", "AK3.32.Q432.AK32", afterJumpShift, 24, -1,
         jumpShift, nullptr, "P"},
        {"29.13: six spades headed by the ace and king, a low singleton diamond: spades",
         "AKJ432.AK2.2.K32",
         diamondsRepeated,
         20,
         -1,
         {},
         nullptr,
         "2s"},
        {"29.13: the singleton jack of diamonds: no call",
         "AKJ432.AK2.J.K32",
         diamondsRepeated,
         20,
         -1,
         {},
         nullptr,
         "none"},
        {"29.13: eight solid spades, two voids, two aces, 25 combined: six spades",
         "AKQJT432.AKQ32..",
         diamondsRepeated,
         25,
         -1,
         {},
         nullptr,
         "6s"},
        {"29.17: six solid hearts after partner's diamonds: hearts again",
         "32.AKQJ32.32.432",
         ourHeartsAgain,
         10,
         -1,
         {},
         nullptr,
         "3h"},
        {"29.20.1: five hearts to two diamonds, 13 combined: four hearts",
         "KQ32.AQ432.32.32",
         kOurTwoSuits,
         13,
         -1,
         {},
         nullptr,
         "4h"},
        {"29.20.2: 12 combined: hearts at the cheapest level",
         "KQ32.AQ432.32.32",
         kOurTwoSuits,
         12,
         -1,
         {},
         nullptr,
         "3h"},
        {"29.20.1: two diamonds to one heart, 16 combined: five diamonds",
         "KQ32.2.32.AK5432",
         kOurTwoSuits,
         16,
         -1,
         {},
         nullptr,
         "5d"},
        {"29.20.2: seven solid spades, one heart: spades",
         "AKQJ432.2.32.432",
         kOurTwoSuits,
         12,
         -1,
         {},
         nullptr,
         "2s"},
    };
    for (const Row& r : rows) run(r);
}

// The long suits of 29.18 and 29.19 bid at the level newBidLevel holds, and the sixth call
// holds there the level of the last bid in the auction, as the fifth and seventh calls do: a
// six level another seat's turn left (an opponent's tried slam bid in the turn he passed) no
// longer makes our seven solid spades a slam bid over partner's 1D.
TEST_F(BidSixthCallGroupTenTest, LongSuitAtTheStandingLevelWhateverAnotherSeatLeft) {
    reach(southHolds("AKQJT98.A32.2.32"), kOurTwoSuits);
    g.nsBlackwood = 1;
    g.newBidLevel = '6';  // left by another seat's turn
    EXPECT_EQ(routine(), "2s");
}

// The asks and passes around partner's notrump: the ask after our jump with 16 points over
// his 1NT; over his 3NT after our jump, the ask with a long solid major and two aces, our
// major with less, the pass with no long suit and a singleton in his suit; at the seventh call
// the ask with a fit for partner's suit and 17 combined; the ask after a two-over-one with 21
// combined and two aces; over his 3NT opening sequence, the ask with a good six-card major and
// two aces and 20 combined.
TEST_F(GroupTenRows, AsksAndPassesAroundPartnersNotrump) {
    const LateAuction jumpThenOneNotrump = {.current = "1tN",
                                            .lastCall = "1tN",
                                            .lastBid = "1tN",
                                            .savedA = "1cN",
                                            .savedD = "1dN",
                                            .savedE = "1sS",
                                            .stage = 5};
    const LateAuction threeNotrumpAfterJump = {.current = "3tN",
                                               .lastCall = "3tN",
                                               .lastBid = "2dN",
                                               .savedA = "1hS",
                                               .savedD = "1dN",
                                               .savedE = "1hS",
                                               .stage = 5};
    const LateAuction heartsAtTheSeventhCall = {.current = "2hN",
                                                .lastCall = "2hN",
                                                .lastBid = "2hN",
                                                .savedA = "1hN",
                                                .savedD = "1hN",
                                                .savedE = "1sS",
                                                .stage = 6};
    const LateAuction twoOverOneHearts = {.current = "3hN",
                                          .lastCall = "3hN",
                                          .lastBid = "3hN",
                                          .savedA = "1sS",
                                          .savedD = "2hN",
                                          .savedE = "3cS",
                                          .highSuit = 'h',
                                          .stage = 5};
    const LateAuction notrumpGame = {.current = "3tN",
                                     .lastCall = "3tN",
                                     .lastBid = "3tN",
                                     .savedA = "2cS",
                                     .savedD = "1tN",
                                     .savedE = "2cS",
                                     .stage = 5};
    const SixthCallFlags jump = {.jumpBid = true};
    const Row rows[] = {
        {"29.10: 17 points after our jump over his 1NT: the ask", "AK32.KQ2.A32.Q32",
         jumpThenOneNotrump, 27, 17, jump, nullptr, "4c"},
        {"29.10: 15 points: no call", "AK32.KQ2.A32.Q32", jumpThenOneNotrump, 27, 15, jump, nullptr,
         "none"},
        {"29.14: six solid hearts, two aces, 17 combined: the ask", "A2.AKQJT2.32.432",
         threeNotrumpAfterJump, 17, -1, jump, nullptr, "4c"},
        {"29.15: 12 combined: four hearts", "32.AKQJ32.32.432", threeNotrumpAfterJump, 12, -1, jump,
         nullptr, "4h"},
        {"29.16: no long suit, a singleton diamond: pass", "K432.Q432.2.K432",
         threeNotrumpAfterJump, 20, -1, jump, nullptr, "P"},
        {"29.22: three hearts, 17 combined: the ask",
         "K32.KQ32.A32.432",
         heartsAtTheSeventhCall,
         17,
         -1,
         {},
         nullptr,
         "4t"},
        {"29.22: 16 combined: no call",
         "K32.KQ32.A32.432",
         heartsAtTheSeventhCall,
         16,
         -1,
         {},
         nullptr,
         "none"},
        {"29.23: two aces, hearts agreed, 21 combined: the ask",
         "AK3.KQ32.A32.432",
         twoOverOneHearts,
         21,
         -1,
         {.twoOverOne = true},
         nullptr,
         "4t"},
        {"29.23: no two-over-one: no call",
         "AK3.KQ32.A32.432",
         twoOverOneHearts,
         21,
         -1,
         {},
         nullptr,
         "none"},
        {"29.24: six good hearts, two aces, 20 combined: the ask",
         "A2.KQJ432.A32.32",
         notrumpGame,
         20,
         -1,
         {},
         nullptr,
         "4c"},
        {"29.24: 19 combined: no call",
         "A2.KQJ432.A32.32",
         notrumpGame,
         19,
         -1,
         {},
         nullptr,
         "none"},
    };
    for (const Row& r : rows) run(r);
}

}  // namespace
