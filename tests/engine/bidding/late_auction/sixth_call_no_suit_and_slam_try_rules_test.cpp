#include <string>
#include <string_view>
#include <vector>

#include "tests/engine/bidding/late_auction/sixth_call_rule_set_fixture.h"

namespace {

using SixthCallNoSuitAndSlamTryRulesTest = SixthCallRuleSetTest;

std::string southHolds(std::string_view hand) {
    return "N:- - " + std::string(hand) + " -";
}

// Partner's quantitative 4NT after his 2NT in a two-over-one auction, our six-card minor and
// two aces: six notrump at the sixth call while nobody has asked with 4NT; at a later stage a
// side that advances the level bids 5NT with the Consult Manual alert. Once a 4NT ask is on
// record neither notrump bid is made.
TEST_F(SixthCallNoSuitAndSlamTryRulesTest, NotrumpOverPartnersQuantitativeFourNotrump) {
    struct Case {
        int stage;
        char blackwoodAsker;
        std::string expected;
    };
    const Case cases[] = {
        {5, 'b', "6t"},    // the sixth call: six notrump
        {5, 'N', "none"},  // partner's 4NT on record as an ask
        {6, 'b', "5t"},    // a later stage: only the level-advancing notrump is tried
        {6, 'N', "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        SCOPED_TRACE(c.blackwoodAsker);
        reach(southHolds("A2.K32.A2.KQ5432"),
              {.current = "4tN",
               .lastCall = "4tN",
               .lastBid = "3cS",
               .savedA = "1cS",
               .savedD = "2tN",
               .savedE = "3cS",
               .stage = c.stage},
              30);
        flags({.jumpBid = true, .twoOverOne = true, .gameForcing = true});
        g.levelAdvanced = 1;
        g.alertConsultM = 1;
        g.auctionLetterPair[2] = c.blackwoodAsker;
        EXPECT_EQ(throughSlamTries(), c.expected);
        EXPECT_EQ(g.callAlertFlags[kAlertConsultManual], c.expected == "5t" ? 1 : 0);
    }
}

// The same auction through the rule set's entry: the call is made and decided.
TEST_F(SixthCallNoSuitAndSlamTryRulesTest, EntryMakesTheSixNotrumpCall) {
    reach(southHolds("A2.K32.A2.KQ5432"),
          {.current = "4tN",
           .lastCall = "4tN",
           .lastBid = "3cS",
           .savedA = "1cS",
           .savedD = "2tN",
           .savedE = "3cS",
           .stage = 5},
          30);
    flags({.jumpBid = true, .twoOverOne = true, .gameForcing = true});
    g.auctionLetterPair[2] = 'b';
    EXPECT_EQ(ruleSetCall(), "6t");
}

// Partner's 3NT over our 1NT with a long suit and a void: 4C with Acol (the convention
// switches suspended), the long suit without it.
TEST_F(SixthCallNoSuitAndSlamTryRulesTest, LongSuitAndVoidOverPartnersThreeNotrump) {
    struct Case {
        bool acol;
        std::string expected;
    };
    const Case cases[] = {{true, "4c"}, {false, "4s"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.acol);
        reach(southHolds("AKQ5432..AK2.K32"),
              {.current = "3tN",
               .lastCall = "3tN",
               .lastBid = "1tS",
               .savedA = "1tS",
               .savedD = "1tS",
               .stage = 5},
              25);
        flags({});
        g.nsAcol = c.acol ? 1 : 0;
        EXPECT_EQ(throughSlamTries(), c.expected);
    }
}

// Hearts agreed after a two-over-one, spades our last bid, six cards in partner's suit: hearts
// without slam values or shortness; with them the ace ask.
TEST_F(SixthCallNoSuitAndSlamTryRulesTest, HeartsOrTheAceAskAfterTwoOverOne) {
    struct Case {
        std::string_view hand;
        int points;
        std::string expected;
    };
    const Case cases[] = {
        {"2.AKJ432.KQ2.K32", 20, "4t"},  // a singleton at 20: the ace ask
        {"32.AKJ432.KQ2.K3", 20, "4h"},  // no shortness at 20: hearts
        {"2.AKJ432.KQ2.K32", 18, "4h"},  // below 19: hearts
        {"32.AKJ432.KQ2.K3", 22, "4t"},  // above 21: the ace ask
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        SCOPED_TRACE(c.points);
        reach(southHolds(c.hand),
              {.current = "3hN",
               .lastCall = "3hN",
               .lastBid = "2sN",
               .savedA = "1hS",
               .savedD = "2cN",
               .savedE = "2tS",
               .highSuit = 'h',
               .stage = 5},
              c.points);
        flags({.twoOverOne = true});
        g.nsBlackwood = 1;
        EXPECT_EQ(throughSlamTries(), c.expected);
    }
}

// Limit raises: our long diamonds with the queen third, partner elsewhere: five diamonds; with
// limit raises off the rule is not tried.
TEST_F(SixthCallNoSuitAndSlamTryRulesTest, FiveOfOurMinorOnlyWithLimitRaises) {
    struct Case {
        bool limitRaises;
        std::string expected;
    };
    const Case cases[] = {{true, "5d"}, {false, "none"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.limitRaises);
        reach(southHolds("A2.K2.AKQ432.432"),
              {.current = "3hN",
               .lastCall = "3hN",
               .lastBid = "3dS",
               .savedA = "1sN",
               .savedD = "2cN",
               .savedE = "2dS",
               .highSuit = 'd',
               .stage = 5},
              16);
        flags({});
        g.nsLmtR = c.limitRaises ? 1 : 0;
        EXPECT_EQ(throughSlamTries(), c.expected);
    }
}

// Partner's jump shift with five trumps of ours: a cue bid of the cheapest ace above his suit;
// with the only ace in trumps there is none to cue, and the seat bids the agreed suit instead
// of ending its turn without a call.
TEST_F(SixthCallNoSuitAndSlamTryRulesTest, CueBidOrTheAgreedSuit) {
    struct Case {
        std::string_view hand;
        std::string expected;
    };
    const Case cases[] = {
        {"A32.K2.KQ.K65432", "3s"},  // the spade ace: cue it
        {"K32.K2.KQ.AJ5432", "4c"},  // the only ace is in clubs: clubs
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        reach(southHolds(c.hand),
              {.current = "3cN",
               .lastCall = "3cN",
               .lastBid = "2dS",
               .savedA = "1dS",
               .savedD = "1tN",
               .savedE = "2dS",
               .highSuit = 'c',
               .stage = 5},
              13);
        flags({.partnerJumpShift = true});
        EXPECT_EQ(throughSlamTries(), c.expected);
    }
}

// Weak hands with partner's suit repeated and no suit agreed: back to our higher suit when it
// is at least as long, else pass.
TEST_F(SixthCallNoSuitAndSlamTryRulesTest, WeakHandsReturnOrPass) {
    struct Case {
        std::string_view hand;
        std::string_view lastBid;
        std::string expected;
    };
    const Case cases[] = {
        {"Q5432.32.A43.J32", "2sS", "3s"},    // our spades above partner's hearts
        {"Q32.32.AQ432.J32", "2dS", "pass"},  // our diamonds below them
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        reach(southHolds(c.hand),
              {.current = "3hN",
               .lastCall = "3hN",
               .lastBid = c.lastBid,
               .savedA = "1dS",
               .savedD = "2hN",
               .savedE = "2dS",
               .stage = 5},
              14);
        handPoints = 9;
        flags({});
        EXPECT_EQ(throughSlamTries(), c.expected);
    }
}

// Rule 25: a weak hand facing partner's spades repeated after our 2NT, the game-forcing note
// clear: pass; but after partner's artificial 2C (weak twos), whose force that note does not
// record, the spades below game are bid to the game the force asks for, 3NT.
TEST_F(SixthCallNoSuitAndSlamTryRulesTest, WeakHandAfterPartnersArtificialTwoClubs) {
    struct Case {
        std::vector<std::string> history;
        std::string expected;
    };
    const Case cases[] = {
        {{"1s", "2h", "Db", "P", "2s", "P", "2t", "P", "3s", "P"}, "pass"},
        {{"2c", "2h", "Db", "P", "2s", "P", "2t", "P", "3s", "P"}, "3t"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.history.front());
        reach(southHolds("92.KT83.97.T8754"),
              {.current = "3sN",
               .lastCall = "3sN",
               .lastBid = "2tS",
               .savedD = "2sN",
               .savedE = "2tS",
               .stage = 5},
              3);
        flags({.their = "2hE"});
        g.nsTwoWeakBid = 1;
        g.auctionHistory = c.history;
        noteCallsSoFar();
        EXPECT_EQ(throughSlamTries(), c.expected);
    }
}

// Rule 52: our seat mark, partner back in our top suit, spades, over his notrump: pass. After
// partner's artificial 2C (weak twos), our positive 2H, his 2NT and our 3H, his 3S is below
// the game the 2C forces: our six hearts are bid to game instead. His 4S, a game, is passed;
// so is his 3S after a natural 1C, where no force stands.
TEST_F(SixthCallNoSuitAndSlamTryRulesTest, SeatMarkPassInsidePartnersTwoClubForce) {
    struct Case {
        const char* what;
        std::vector<std::string> history;
        std::string_view current;
        std::string expected;
    };
    const Case cases[] = {
        {"1C opening, no force: pass",
         {"1c", "P", "2h", "P", "2t", "P", "3h", "P", "3s", "P"}, "3sN", "pass"},
        {"2C opening, 3S below game: game in our hearts",
         {"2c", "P", "2h", "P", "2t", "P", "3h", "P", "3s", "P"}, "3sN", "4h"},
        {"2C opening, 4S a game: pass",
         {"2c", "P", "2h", "P", "2t", "P", "3h", "P", "4s", "P"}, "4sN", "pass"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reach(southHolds("T2.KQJ854.Q32.32"),
              {.current = c.current,
               .lastCall = c.current,
               .lastBid = c.current,
               .savedA = std::string_view(c.history.front() == "1c" ? "1cN" : "2cN"),
               .savedD = "2tN",
               .savedE = "3hS",
               .highSuit = 's',
               .stage = 5});
        flags({});
        g.sideSeatLetterMark[1] = 'N';
        g.nsTwoWeakBid = 1;
        g.auctionHistory = c.history;
        noteCallsSoFar();
        EXPECT_EQ(throughSlamTries(), c.expected);
    }
}

// Partner's 3NT after his raise, a strong hand: the ace ask with the convention switches
// suspended, so 4C even where Blackwood is played.
TEST_F(SixthCallNoSuitAndSlamTryRulesTest, StrongHandAsksWithFourClubsOverThreeNotrump) {
    reach(southHolds("AQ3.KJ2.KQ32.Q32"),
          {.current = "3tN",
           .lastCall = "3tN",
           .lastBid = "3dS",
           .savedA = "1dS",
           .savedD = "2dN",
           .savedE = "2tS",
           .stage = 5},
          30);
    flags({});
    g.nsBlackwood = 1;
    g.userCallMeaningA = 1;
    EXPECT_EQ(throughSlamTries(), "4c");
    EXPECT_EQ(g.auctionLetterPair[1], 'S');
}

// Game-forcing, partner's diamonds three times below game: a seven-card suit of ours ranking
// above them, else his diamonds.
TEST_F(SixthCallNoSuitAndSlamTryRulesTest, PartnersSuitAgainBelowGame) {
    struct Case {
        std::string_view hand;
        std::string expected;
    };
    const Case cases[] = {
        {"AKJ5432.32.32.A2", "3s"},  // seven spades
        {"AKJ543.32.432.A2", "4d"},  // six spades: partner's diamonds
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        reach(southHolds(c.hand),
              {.current = "3dN",
               .lastCall = "3dN",
               .lastBid = "3dN",
               .savedA = "1sS",
               .savedD = "2dN",
               .savedE = "2sS",
               .stage = 5},
              16);
        flags({.gameForcing = true});
        EXPECT_EQ(throughSlamTries(), c.expected);
    }
}

}  // namespace
