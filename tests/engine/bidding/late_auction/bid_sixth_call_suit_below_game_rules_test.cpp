#include <string>
#include <string_view>

#include "tests/engine/bidding/late_auction/bid_sixth_call_fixture.h"

namespace {

using BidSixthCallSuitBelowGameTest = BidSixthCallTest;

std::string southHolds(std::string_view hand) {
    return "N:- - " + std::string(hand) + " -";
}

// One row of the recorded seat's rules with our suit named below game: South's hand, our side's
// records, the estimates and the side flags, and the call.
struct Case {
    std::string_view note;
    std::string_view hand;
    LateAuction auction;
    int points;      // combined
    int ownPoints;   // the bidder's own points; -1 as valued
    SixthCallFlags flags;
    bool acol;
    std::string expected;
    char askState = ' ';  // our side's slam-ask state
};

class SuitBelowGameRows : public BidSixthCallSuitBelowGameTest {
protected:
    void run(const Case& c) {
        SCOPED_TRACE(std::string(c.note));
        reach(southHolds(c.hand), c.auction, c.points);
        flags(c.flags);
        handPoints = c.ownPoints;
        g.nsAcol = c.acol ? 1 : 0;
        g.nsBlackwood = 1;
        g.auctionCharD = 'S';
        g.nsSlamAskState = c.askState;
        EXPECT_EQ(groups({sixthCallRecordedSeatRules}), c.expected);
        EXPECT_EQ(decided, c.expected == "none" || c.expected == "P" ? 0 : 1);
    }
};

// Partner raised our hearts to three: the slams on strength (after partner's jump shift, after
// our jump bid), the 4NT ask from the three level, the grand slam above it, and otherwise game;
// the weak pass when partner's last bid is elsewhere.
TEST_F(SuitBelowGameRows, SlamsOnStrengthAndGame) {
    const LateAuction hearts = {.current = "3hN",
                                .lastCall = "3hN",
                                .lastBid = "3hN",
                                .savedA = "1hS",
                                .savedD = "2dN",
                                .savedE = "2hS",
                                .highSuit = 'h',
                                .stage = 5};
    LateAuction clubsAtFour = hearts;
    clubsAtFour.current = "4cN";
    clubsAtFour.lastCall = "4cN";
    clubsAtFour.lastBid = "4cN";
    clubsAtFour.highSuit = 'c';
    LateAuction partnerElsewhere = hearts;
    partnerElsewhere.lastBid = "2dN";
    LateAuction diamonds = hearts;
    diamonds.current = "3dN";
    diamonds.lastCall = "3dN";
    diamonds.lastBid = "3dN";
    diamonds.highSuit = 'd';
    const Case cases[] = {
        {"6: partner's jump shift, 13 points", "K32.AJ43.KQ2.K32", hearts, 20, 13,
         {.partnerJumpShift = true}, false, "6h"},
        {"7.1: our jump bid below 19", "K32.AJ43.KQ2.K32", hearts, 18, 16, {.jumpBid = true},
         false, "6h"},
        {"7.2: our jump bid, 19, two aces at three", "A32.AJ43.K32.KQ2", hearts, 19, 16,
         {.jumpBid = true}, false, "4t"},
        {"7.3: above the three level, the grand slam", "A32.K2.K32.AQJ32", clubsAtFour, 19, 16,
         {.jumpBid = true}, false, "7c"},
        {"18: game in hearts", "K32.AJ43.KQ2.K32", hearts, 16, 13, {}, false, "4h"},
        {"18: game in diamonds", "K32.K2.AJ432.K32", diamonds, 16, 13, {}, false, "5d"},
        {"1: below 12, partner's bid elsewhere", "K32.AJ43.Q32.432", partnerElsewhere, 11, -1,
         {}, false, "P"},
        {"1: below 12 but our jump bid", "K32.AJ43.Q32.432", partnerElsewhere, 11, 11,
         {.jumpBid = true}, false, "4h"},
    };
    for (const Case& c : cases) run(c);
}

// Partner's jump shift into spades after our raised hearts: six of his spades, unless Acol,
// where the slam on strength stays in our hearts.
TEST_F(SuitBelowGameRows, SmallSlamInPartnersSuit) {
    const LateAuction a = {.current = "3sN",
                           .lastCall = "3hN",
                           .lastBid = "3sN",
                           .savedA = "1hS",
                           .savedD = "2hN",
                           .savedE = "2cS",
                           .highSuit = 'h',
                           .stage = 5};
    const Case cases[] = {
        {"5: six of partner's spades", "K32.AJ43.KQ2.K32", a, 16, 13, {.partnerJumpShift = true},
         false, "6s"},
        {"5 not under Acol: 6 on strength", "K32.AJ43.KQ2.K32", a, 16, 13,
         {.partnerJumpShift = true}, true, "6h"},
    };
    for (const Case& c : cases) run(c);
}

// The passes in our major: under Acol with four of it below 13; after a two-over-one with fewer
// than five below 16; neither when partner's last bid was in it.
TEST_F(SuitBelowGameRows, PassesInOurMajor) {
    const LateAuction a = {.current = "3hN",
                           .lastCall = "3hN",
                           .lastBid = "2sN",
                           .savedA = "1hS",
                           .savedD = "2cN",
                           .savedE = "2sS",
                           .highSuit = 'h',
                           .stage = 5};
    LateAuction supported = a;
    supported.lastBid = "3hN";
    const Case cases[] = {
        {"4.1: Acol, four hearts, 12", "K32.AJ43.Q32.K32", a, 12, -1, {}, true, "P"},
        {"4.1 off: without Acol, game", "K32.AJ43.Q32.K32", a, 12, -1, {}, false, "4h"},
        {"4.2: two-over-one, 15", "K32.AJ43.Q32.K32", a, 15, -1, {.twoOverOne = true}, false,
         "P"},
        {"4.2: two-over-one, 16", "K32.AJ43.Q32.K32", a, 16, -1, {.twoOverOne = true}, false,
         "4h"},
        {"4.2: partner's last bid in hearts", "K32.AJ43.Q32.K32", supported, 15, -1,
         {.twoOverOne = true}, false, "4h"},
    };
    for (const Case& c : cases) run(c);
}

// The 4NT asks and the notrump bids before game: notrump with a fit and every suit stopped
// (3NT as a jump from two), 4NT with the queen second in our suit, notrump with our minor after
// a two-over-one.
TEST_F(SuitBelowGameRows, AsksAndNotrumpBeforeGame) {
    const LateAuction twoLevel = {.current = "2hN",
                                  .lastCall = "2hN",
                                  .lastBid = "2dN",
                                  .savedA = "1hS",
                                  .savedD = "1tN",
                                  .savedE = "2dS",
                                  .highSuit = 'h',
                                  .stage = 5};
    LateAuction threeLevel = twoLevel;
    threeLevel.current = "3hN";
    threeLevel.lastCall = "3hN";
    const LateAuction minor = {.current = "3hN",
                               .lastCall = "3hN",
                               .lastBid = "3hN",
                               .savedA = "1dS",
                               .savedD = "2cN",
                               .savedE = "2hS",
                               .highSuit = 'd',
                               .stage = 5};
    const Case cases[] = {
        {"8: fit, 19, from two: 3NT", "A32.AJ43.Q32.KJ2", twoLevel, 19, -1, {}, false, "3t"},
        {"8: fit, 19, at three", "A32.AJ43.Q32.KJ2", threeLevel, 19, -1, {}, false, "3t"},
        {"8: 16 and no singleton: game", "A32.AJ43.Q32.KJ2", threeLevel, 16, -1, {}, false,
         "4h"},
        {"9: queen second in hearts", "A32.AQ43.KQ2.KQ2", threeLevel, 19, -1, {}, false, "4t"},
        {"9: jack second: game", "A32.AJ43.KQ2.KQ2", threeLevel, 19, -1, {}, false, "4h"},
        {"11: our diamonds after a two-over-one", "K32.Q32.AJ432.K2", minor, 16, -1,
         {.twoOverOne = true}, false, "3t"},
        {"11: no two-over-one: game", "K32.Q32.AJ432.K2", minor, 16, -1, {}, false, "5d"},
    };
    for (const Case& c : cases) run(c);
}

// Our own suits: saved call D's hearts above our diamonds with four of them; with three, game
// in our diamonds. At stage 5, our clubs with saved call D's major held four times and 19
// combined.
TEST_F(SuitBelowGameRows, OurOtherSuits) {
    const LateAuction newMajor = {.current = "3cN",
                                  .lastCall = "3cN",
                                  .lastBid = "3cN",
                                  .savedA = "1dS",
                                  .savedD = "1hS",
                                  .savedE = "2cN",
                                  .highSuit = 'd',
                                  .stage = 5};
    const LateAuction secondMajor = {.current = "3dN",
                                     .lastCall = "3dN",
                                     .lastBid = "3dN",
                                     .savedA = "1cS",
                                     .savedD = "1sS",
                                     .savedE = "2dN",
                                     .highSuit = 'c',
                                     .stage = 5};
    const Case cases[] = {
        {"14: four hearts", "K2.KQ43.AJ432.32", newMajor, 16, -1, {}, false, "3h"},
        {"14: three hearts: game", "K32.KQ4.AJ432.32", newMajor, 16, -1, {}, false, "5d"},
        {"16.3: four spades, 19", "KQ43.2.K32.AJ432", secondMajor, 19, -1, {}, false, "3s"},
        {"16.3: 18: game", "KQ43.2.K32.AJ432", secondMajor, 18, -1, {}, false, "5c"},
    };
    for (const Case& c : cases) run(c);
}

// Group 8 is the recorded seat's only: with another seat recorded the group makes no call, nor
// once our side has cue-bid.
TEST_F(BidSixthCallSuitBelowGameTest, OnlyTheRecordedSeatWithoutACueBid) {
    const LateAuction a = {.current = "3hN",
                           .lastCall = "3hN",
                           .lastBid = "3hN",
                           .savedA = "1hS",
                           .highSuit = 'h',
                           .stage = 5};
    for (const char recorded : {'S', 'N'}) {
        SCOPED_TRACE(recorded);
        reach(southHolds("K32.AJ43.KQ2.K32"), a, 16);
        flags({});
        g.auctionCharD = recorded;
        EXPECT_EQ(groups({sixthCallRecordedSeatRules}), recorded == 'S' ? "4h" : "none");
    }
}

// Rule 7.9 ends the routine: after partner's double with our bid flag at a later call, without
// a game force, no later group bids and the seat passes once.
TEST_F(BidSixthCallSuitBelowGameTest, PartnersDoubleRuleEndsTheRoutine) {
    for (const bool doubled : {true, false}) {
        SCOPED_TRACE(doubled);
        reach(southHolds("K32.32.AQ432.432"), {.current = "3dN",
                                               .lastCall = "3dN",
                                               .lastBid = "3dN",
                                               .savedA = "1dS",
                                               .highSuit = 'd',
                                               .stage = 6});
        flags({.jumpBid = true});
        g.auctionFlagD = doubled ? 1 : 0;
        g.nsBidRuleMark = 1;
        g.auctionCharD = 'S';
        // Without the double rule, group 8 bids game in our diamonds.
        EXPECT_EQ(routine(), doubled ? "P" : "5d");
    }
}

}  // namespace

namespace {

// Our hearts in game: after a two-over-one with five hearts and shortness, the next heart bid
// from five after our jump, the 4NT ask below five, a cue bid with a void; after a jump with 19
// combined the ask with a singleton and two aces; otherwise the pass.
TEST_F(SuitBelowGameRows, GameReached) {
    const LateAuction four = {.current = "4hN",
                              .lastCall = "4hN",
                              .lastBid = "4hN",
                              .savedA = "1hS",
                              .savedD = "2cN",
                              .savedE = "2dS",
                              .highSuit = 'h',
                              .stage = 5};
    LateAuction five = four;
    five.current = "5hN";
    five.lastCall = "5hN";
    five.lastBid = "5hN";
    const Case cases[] = {
        {"D.1.1: five hearts after our jump", "A.AQJ32.Q5432.32", five, 16, -1,
         {.jumpBid = true, .twoOverOne = true}, false, "6h"},
        {"D.1.2: singleton, two aces: 4NT", "A.AQJ32.Q5432.32", four, 16, -1,
         {.twoOverOne = true}, false, "4t"},
        {"D.1.2: void: cue bid of the diamond ace", ".AQJ32.AK543.432", four, 16, -1,
         {.twoOverOne = true}, false, "5d"},
        {"D.1.3: no two-over-one below 19: pass", "A.AQJ32.Q5432.32", four, 16, -1, {}, false,
         "P"},
        {"D.1.4: 19 after our jump: 4NT", "A.AQJ32.Q5432.32", four, 19, -1, {.jumpBid = true},
         false, "4t"},
        {"D.1.4: 19 without a jump: pass", "A.AQJ32.Q5432.32", four, 19, -1, {}, false, "P"},
    };
    for (const Case& c : cases) run(c);
}

}  // namespace

namespace {

// No suit named by our side, partner's notrump: 7NT over 1NT with 21, 6NT with 20 and three
// aces, 3NT on a balanced 14, the pass with 11 high-card points; over his 3NT four of his
// hearts (three to the jack) and the pass on a weak hand.
TEST_F(SuitBelowGameRows, NoSuitAfterPartnersNotrump) {
    const LateAuction oneNotrump = {.current = "1tN",
                                    .lastCall = "1tN",
                                    .lastBid = "1tN",
                                    .savedA = "1tN",
                                    .highSuit = 'b',
                                    .stage = 5};
    const LateAuction threeNotrump = {.current = "3tN",
                                      .lastCall = "3tN",
                                      .lastBid = "2hN",
                                      .savedA = "1cS",
                                      .savedD = "2cN",
                                      .highSuit = 'b',
                                      .stage = 5};
    const Case cases[] = {
        {"A.4.1: 21 over 1NT", "AK32.KQ2.KQ2.A32", oneNotrump, 30, 21, {}, false, "7t"},
        {"A.4.2: 20, three aces", "AK32.A32.KQ2.A32", oneNotrump, 30, 20, {}, false, "6t"},
        {"A.4.5: balanced 14", "K432.K32.KQ2.A32", oneNotrump, 26, 14, {}, false, "3t"},
        {"A.5: 11 high-card points", "K432.K32.Q32.Q32", oneNotrump, 23, 12, {}, false, "P"},
        {"A.2.2: three hearts to the jack", "K432.J32.KQ2.Q32", threeNotrump, 25, 13, {}, false,
         "4h"},
        {"A.2.3: weak, no jump shift", "K432.T32.K32.Q32", threeNotrump, 22, 11, {}, false, "P"},
    };
    for (const Case& c : cases) run(c);
}

// No suit named, partner back in his minor: 4NT on a balanced 20 with the aces, the pass below
// 15, notrump on a balanced 13.
TEST_F(SuitBelowGameRows, NoSuitAfterPartnersMinor) {
    const LateAuction a = {.current = "3dN",
                           .lastCall = "3dN",
                           .lastBid = "3dN",
                           .savedA = "1tS",
                           .savedD = "2cS",
                           .highSuit = 'b',
                           .stage = 5};
    const Case cases[] = {
        {"A.1: balanced 20, two aces with diamonds", "AK32.KQ2.K32.A32", a, 30, 20, {}, false,
         "4t"},
        {"A.7.2: below 15", "K432.K32.Q32.Q32", a, 14, 12, {}, false, "P"},
        {"A.7.4: balanced 13", "K432.K32.Q32.AJ2", a, 15, 13, {}, false, "3t"},
    };
    for (const Case& c : cases) run(c);
}

}  // namespace

namespace {

// No suit named, partner's diamonds then back to saved call D's clubs, three of each in hand:
// partner's diamonds at the cheapest level with 15 or fewer high-card points (the stage-5
// return rules need four of his suit only for the bid above the contract's strain).
TEST_F(SuitBelowGameRows, StageFiveReturnToSavedCallD) {
    const LateAuction a = {.current = "2cN",
                           .lastCall = "2cN",
                           .lastBid = "2dN",
                           .savedA = "1tS",
                           .savedD = "1cS",
                           .highSuit = 'b',
                           .stage = 5};
    const Case cases[] = {
        {"A.12.2: three of his diamonds, 11", "AQ32.K32.Q32.432", a, 16, 11, {}, false, "2d"},
    };
    for (const Case& c : cases) run(c);
}

}  // namespace

namespace {

// No suit named, a slam conversation under way: six of our long spades above partner's clubs,
// the pass when partner's last call is in the long suit itself.
TEST_F(SuitBelowGameRows, SlamFromAKnownAsk) {
    const LateAuction clubs = {.current = "5cN",
                               .lastCall = "5cN",
                               .lastBid = "5cN",
                               .savedA = "1tS",
                               .savedD = "1dS",
                               .highSuit = 'b',
                               .stage = 5};
    LateAuction spades = clubs;
    spades.current = "5sN";
    spades.lastCall = "5sN";
    spades.lastBid = "5sN";
    const Case cases[] = {
        {"C.4: six spades", "KQJ432.32.32.K32", clubs, 17, -1, {}, false, "6s", '2'},
        {"C.4: partner in spades: pass", "KQJ432.32.32.K32", spades, 17, -1, {}, false, "P",
         '2'},
    };
    for (const Case& c : cases) {
        run(c);
        EXPECT_EQ(g.nsSlamAskState, ' ');
        EXPECT_EQ(g.slamSequenceDone, 1);
    }
}

// No suit named, partner back in his diamonds with a single card of them and three of saved
// call D's hearts: notrump at the cheapest level with 13 high-card points and saved call E's
// spades stopped, otherwise the pass.
TEST_F(SuitBelowGameRows, LastRulesWithoutANamedSuit) {
    const LateAuction a = {.current = "2dN",
                           .lastCall = "2dN",
                           .lastBid = "2dN",
                           .savedA = "1cS",
                           .savedD = "1hS",
                           .savedE = "1sN",
                           .highSuit = 'b',
                           .stage = 6};
    const Case cases[] = {
        {"D.3.3: one diamond, 13, spades stopped", "AQ32.KJ3.2.K5432", a, 15, 13, {}, false,
         "2t"},
        {"D.3.3: one diamond, 12", "AQ32.QJ3.2.K5432", a, 15, 12, {}, false, "P"},
    };
    for (const Case& c : cases) run(c);
}

}  // namespace
