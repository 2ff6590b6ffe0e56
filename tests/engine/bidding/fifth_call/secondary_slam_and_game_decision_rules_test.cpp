#include <string>
#include <vector>

#include "engine/core/auction_records.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/fifth_call/fifth_call_secondary_late_groups_fixture.h"

namespace {

using SecondarySlamAndGameDecisionTest = FifthCallSecondaryLateTest;

void advanced(AGlobal& g) { g.levelAdvanced = 1; }
void gerber(AGlobal& g) { g.nsGerber = 1; }
void gerberAsk(AGlobal& g) {
    g.nsGerber = 1;
    g.auctionLetterPair[1] = 'N';
}
// The user's 4C while Blackwood is played is noted as the Blackwood asker's.
void gerberNotedAsBlackwoodAsk(AGlobal& g) {
    g.nsGerber = 1;
    g.auctionLetterPair[2] = 'N';
}
void gameForcing(AGlobal&) { setOurSideGameForcing(1); }
void strongMark(AGlobal&) { setOurSideFlagB(); }

// The slam and game decisions: slam over partner's 3NT, a double of their sacrifice over our
// game, partner's new four-level suit after his recorded bid, the reply to his Gerber ask,
// game when game forcing, and the end of the rule set.
TEST_F(SecondarySlamAndGameDecisionTest, SlamAndGameDecisions) {
    const std::vector<std::string> fourSpades = {"1s", "P", "3t", "P", "4s", "P"};
    const std::vector<std::string> sacrifice = {"1s", "P", "3t", "P", "4s", "5d"};
    const std::vector<std::string> clubsAtFour = {"1h", "P", "2s", "P", "4c", "P"};
    const std::vector<std::string> clubsAtTwo = {"1s", "P", "1t", "P", "2c", "P"};
    const Case cases[] = {
        // 91 Partner's 3NT recorded, 17 points: six spades; 19 points: seven.
        {"AKQ32.K32.A2.432", 17, 26, fourSpades, "4sN", "3tN", "4sN", "", 's', "", nullptr,
         "6s", false},
        {"AKQ32.K32.A2.432", 19, 28, fourSpades, "4sN", "3tN", "4sN", "", 's', "", nullptr,
         "7s", false},
        // 94 Their 5D over our game: double.
        {"KQ432.K32.2.A432", 0, 18, sacrifice, "4sN", "1sS", "4sN", "", 's', "5dE", nullptr,
         "Db", false},
        // 100 Partner's 4C after his 1H and our spades, two aces: at the Advanced level the
        // cheapest spade bid, or clubs with one club more than hearts (our top suit then
        // clubs) ...
        {"AQ432.432.A2.432", 0, 17, clubsAtFour, "2sS", "1hN", "4cN", "", 's', "", advanced,
         "4s", false},
        {"AQ43.432.A2.5432", 0, 17, clubsAtFour, "2sS", "1hN", "4cN", "", 's', "", advanced,
         "5c", false},
        // ... otherwise no double of partner's own bid: the bidder passes.
        {"AQ432.432.A2.432", 0, 17, clubsAtFour, "2sS", "1hN", "4cN", "", 's', "", nullptr, "",
         true},
        // 123 Partner's Gerber 4C: the reply (one ace, 4H), his ask on record as the Gerber
        // asker's or as the Blackwood asker's ...
        {"Q32.K432.A32.432", 0, 10, clubsAtFour, "4cN", "1sS", "4cN", "", 's', "", gerberAsk,
         "4h", false},
        {"Q32.K432.A32.432", 0, 10, clubsAtFour, "4cN", "1sS", "4cN", "", 's', "",
         gerberNotedAsBlackwoodAsk, "4h", false},
        // ... while his 4C with no asker on record is his clubs, not an ask: no step answer,
        // the weak hand passes.
        {"Q32.K432.A32.432", 0, 10, clubsAtFour, "4cN", "1sS", "4cN", "", 's', "", gerber, "",
         true},
        // 129 Game forcing, partner's 2C below game: game in spades.
        {"KQ432.K32.32.432", 0, 14, clubsAtTwo, "2cN", "1sS", "2cN", "", 's', "", gameForcing,
         "4s", false},
        // 138 The end: a weak hand passes ...
        {"KQ432.K32.32.432", 0, 12, clubsAtTwo, "2cN", "1sS", "2cN", "", 's', "", nullptr, "",
         true},
        // ... while with the strong mark, or at the two level with 16 combined, the call is
        // left to the fallback rules.
        {"KQ432.K32.32.432", 0, 12, clubsAtTwo, "2cN", "1sS", "2cN", "", 's', "", strongMark, "",
         false},
        {"KQ432.K32.32.432", 0, 16, clubsAtTwo, "2cN", "1sS", "2cN", "", 's', "", nullptr, "",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hand) + " " + std::to_string(c.combined) + " " + c.lastCall +
                     " -> " + c.call);
        check(c, secondarySlamAndGameDecisionRules);
        // Every case ends the rule set: a call, a pass asked for, or the call left to the
        // fallback rules with neither flag set.
        EXPECT_TRUE(ended_);
    }
}

void twoOverOne(AGlobal&) { setOurTwoOverOne(); }
void jumped(AGlobal&) { setOurJumpBid(); }
void gerberOurSeatNoted(AGlobal& g) {
    g.nsGerber = 1;
    g.auctionLetters[3] = 'S';
}

// Our major in game or partner's 3NT, and shortness below game: the ace ask over partner's
// four of our major with two aces, 17 HCP and a singleton (a pass with Gerber played); four
// of partner's major over his 3NT with four cards of it (a flat minimum passes); below game
// with 16 points and a singleton: five of our suit after a two-over-one, otherwise a pass
// with 17 combined and the cheapest bid with 19; partner's notrump and our minor with 22
// combined: five of it. Partner's four of our major over their suit after our jump, with the
// short ace of their suit: the ace ask. With the ask unsafe and the controls, six of our
// suit; at the Advanced level six with a void in their suit, else a cue bid. Partner in our
// minor after our jump: five of it.
TEST_F(SecondarySlamAndGameDecisionTest, AceAsksGamesAndFiveOfOurSuit) {
    const std::vector<std::string> fourSpades = {"1s", "P", "3s", "P", "4s", "P"};
    const std::vector<std::string> threeNotrump = {"1h", "P", "2c", "P", "3t", "P"};
    const std::vector<std::string> clubsAtTwo = {"1s", "P", "1t", "P", "2c", "P"};
    const std::vector<std::string> diamondsAtTwo = {"1d", "P", "1t", "P", "2d", "P"};
    const std::vector<std::string> theirDiamonds = {"1h", "2d", "2s", "P", "4s", "P"};
    const std::vector<std::string> clubsAtFour = {"1h", "P", "2d", "P", "4c", "P"};
    const std::vector<std::string> fourHearts = {"1h", "P", "2s", "P", "4h", "P"};
    const std::vector<std::string> fourHeartsOverSpades = {"3d", "P", "3h", "P", "4h", "P"};
    const Case cases[] = {
        // 95
        {"AKQ32.AK32.2.K32", 0, 20, fourSpades, "4sN", "1sS", "4sN", "", 's', "", nullptr, "4t",
         false},
        {"AKQ32.AK32.2.K32", 0, 20, fourSpades, "4sN", "1sS", "4sN", "", 's', "", gerber, "",
         true},
        // 116
        {"A2.K432.32.AQ432", 0, 18, threeNotrump, "2cS", "1hN", "3tN", "", 'h', "", nullptr,
         "4h", false},
        {"A32.K432.Q32.K32", 0, 14, threeNotrump, "2cS", "1hN", "3tN", "", 'h', "", nullptr, "",
         true},
        // 120
        {"AKQ32.KQ32.2.432", 16, 20, clubsAtTwo, "2cN", "1sS", "2cN", "", 's', "", twoOverOne,
         "5s", false},
        {"AKQ32.KQ32.2.432", 16, 17, clubsAtTwo, "2cN", "1sS", "2cN", "", 's', "", nullptr, "",
         true},
        {"AKQ32.KQ32.2.432", 16, 19, clubsAtTwo, "2cN", "1sS", "2cN", "", 's', "", nullptr, "2s",
         false},
        // 129 Partner's 3C after his two-over-one over their 1NT, 17 combined: game in our
        // diamonds (their notrump names no suit, so none of it is held).
        {"K32.Q32.AQ32.K32", 0, 17, {"P", "1t", "2d", "P", "3c", "P"}, "3cN", "2dS", "3cN", "",
         'd', "1tE", twoOverOne, "5d", false},
        // 130
        {"K32.K32.AQ32.K32", 0, 22, diamondsAtTwo, "2dN", "1tN", "2dN", "", 'd', "", nullptr,
         "5d", false},
        // 105 Partner's 4S over their diamonds after our jump, two aces with the ace of
        // diamonds doubleton: 4NT; without the jump, a pass (115).
        {"AKJ32.K32.A2.432", 0, 19, theirDiamonds, "4sN", "1hN", "4sN", "", 's', "2dE",
         jumped, "4t", false},
        {"AKJ32.K32.A2.432", 0, 19, theirDiamonds, "4sN", "1hN", "4sN", "", 's', "2dE", nullptr,
         "", true},
        // 95 With Gerber played no 4NT ask; 99 our seat noted, three aces, a singleton and the
        // ace of partner's hearts, the ask unsafe (Gerber at the four level): six spades.
        {"AKQ432.A32.A32.2", 0, 22, fourHearts, "4hN", "1hN", "4hN", "", 's', "",
         gerberOurSeatNoted, "6s", false},
        // 101 Advanced, partner's hearts over his 3D, the king second and a void in their
        // spades, three aces: six hearts; 104 otherwise a cue bid of the club ace.
        {".AK5432.A32.A432", 0, 21, fourHeartsOverSpades, "4hN", "3dN", "4hN", "", 'h', "2sE",
         advanced, "6h", false},
        {".AK5432.A32.A432", 0, 21, fourHeartsOverSpades, "4hN", "3dN", "4hN", "", 'h', "2sE",
         nullptr, "5c", false},
        // 132 Partner's 4C in our clubs after our jump in diamonds: five clubs; without the
        // jump, a pass (138).
        {"Q32.J2.K32.K5432", 0, 17, clubsAtFour, "2dS", "1hN", "4cN", "", 'c', "", jumped, "5c",
         false},
        {"Q32.J2.K32.K5432", 0, 17, clubsAtFour, "2dS", "1hN", "4cN", "", 'c', "", nullptr, "",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hand) + " " + std::to_string(c.combined) + " " + c.lastCall +
                     " -> " + c.call);
        check(c, secondarySlamAndGameDecisionRules);
    }
}

// Rule 100 at the Advanced level: partner's clubs, one card longer than his hearts, become our
// top suit.
TEST_F(SecondarySlamAndGameDecisionTest, PartnersLongerSecondSuitBecomesOurTopSuit) {
    const Case c = {"AQ43.432.A2.5432", 0, 17, {"1h", "P", "2s", "P", "4c", "P"}, "2sS", "1hN",
                    "4cN", "", 's', "", advanced, "5c", false};
    check(c, secondarySlamAndGameDecisionRules);
    EXPECT_EQ(ourHighestSuitBid(), 'c');
}

void askerToDecide(AGlobal& g) { g.nsSlamAskState = '0'; }

// Rule 90: with our side's slam conversation under way its step takes the turn before the
// slam moves: the hand that bids six spades over partner's recorded 3NT (rule 91) leaves the
// call to the conversation, which makes exactly one call (here its pass: nothing was asked)
// and ends the rule set.
TEST_F(SecondarySlamAndGameDecisionTest, RunningSlamConversationTakesTheTurn) {
    const Case c = {"AKQ32.K32.A2.432", 17, 26, {"1s", "P", "3t", "P", "4s", "P"}, "4sN", "3tN",
                    "4sN", "", 's', "", askerToDecide, "5s", false};  // rule 111.3, R10.7
    check(c, secondarySlamAndGameDecisionRules);
    EXPECT_TRUE(ended_);
    EXPECT_TRUE(decided_ != 0);
}

}  // namespace
