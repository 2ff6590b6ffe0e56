#include <string>
#include <vector>

#include "engine/core/side_flags.h"
#include "tests/engine/bidding/fifth_call/fifth_call_secondary_late_groups_fixture.h"

namespace {

using SecondaryGameDoubleAndDetailTest = FifthCallSecondaryLateTest;

void forcingMeaning(AGlobal& g) { g.userCallMeaningA = 1; }
void strongMark(AGlobal&) { setOurSideFlagB(); }
void forcingNotrumpTwoOverOne(AGlobal& g) {
    g.nsForcing1NT = 1;
    setOurTwoOverOne();
}
void jumpedWithForcingNotrump(AGlobal& g) {
    setOurJumpBid();
    g.nsForcing1NT = 1;
}
void jumpedOnly(AGlobal&) { setOurJumpBid(); }

// Game in the top suit, a double, or the detailed rules; a four-level call of partner's goes
// on to the slam and game decisions, which pass partner's four of our major.
TEST_F(SecondaryGameDoubleAndDetailTest, GameDoubleAndDetailedRules) {
    const std::vector<std::string> theirSacrifice = {"1h", "P", "2h", "P", "4h", "4s"};
    const std::vector<std::string> heartsAtThree = {"1s", "P", "2h", "P", "3h", "P"};
    const std::vector<std::string> spadesAtThree = {"1s", "P", "1t", "P", "3s", "P"};
    const std::vector<std::string> spadesAtFour = {"1s", "P", "1t", "P", "4s", "P"};
    const std::vector<std::string> clubsAtThree = {"1s", "P", "2c", "P", "3c", "P"};
    const std::vector<std::string> twoNotrump = {"1s", "P", "1t", "P", "2t", "P"};
    const Case cases[] = {
        // 53 Their 4S over our 4H, KQJ of spades and a minimum: double.
        {"KQJ2.AQ32.32.432", 0, 14, theirSacrifice, "4hN", "1hN", "4hN", "2hS", 'h', "4sE",
         nullptr, "Db", false},
        // 54 Partner's forcing meaning, our hearts at the three level, 19 combined: 4H.
        {"K32.AQ32.32.K432", 0, 19, heartsAtThree, "3hN", "1sS", "3hN", "", 'h', "", forcingMeaning,
         "4h", false},
        // 55 Partner's 1NT response, spades back at the three level, 15 combined: pass.
        {"K32.Q32.K432.Q32", 0, 15, spadesAtThree, "3sN", "1tN", "3sN", "", 's', "", nullptr, "",
         true},
        // 56 Our spades at the three level, all four aces and 27 combined: 4NT.
        {"AKQ2.A32.A32.A32", 0, 27, spadesAtThree, "3sN", "1hN", "3sN", "", 's', "", nullptr,
         "4t", false},
        // Partner's 4S is no call the detailed rules take: the slam and game decisions pass it.
        {"K32.Q32.K432.Q32", 0, 15, spadesAtFour, "4sN", "1sS", "4sN", "", 's', "", nullptr, "",
         true},
        // 59 Strong mark, partner's three clubs, a balanced 15: the cheapest notrump.
        {"K32.Q32.K432.Q32", 0, 15, clubsAtThree, "3cN", "1sS", "3cN", "", 's', "", strongMark,
         "3t", false},
        // 70 Forcing 1NT, partner's two-over-one, three aces and 19 combined: 4NT; with 15
        // combined, game in spades.
        {"AQ32.A32.A32.432", 0, 19, spadesAtThree, "2cN", "1hN", "3sN", "2dS", 's', "",
         forcingNotrumpTwoOverOne, "4t", false},
        {"AQ32.A32.A32.432", 0, 15, spadesAtThree, "2cN", "1hN", "3sN", "2dS", 's', "",
         forcingNotrumpTwoOverOne, "4s", false},
        // 75 Partner's 2NT over our spades, 11 points, no jumps: pass.
        {"AKJ32.K32.2.Q432", 11, 16, twoNotrump, "2cS", "1tN", "2tN", "", 's', "", nullptr, "",
         true},
        // 89 After our jump, partner's 1NT and 2NT, 11 points: a pass of the forcing 1NT; with
        // it not played, the cheapest spade bid.
        {"AKJ32.K32.2.Q432", 11, 16, twoNotrump, "2cS", "1tN", "2tN", "", 's', "",
         jumpedWithForcingNotrump, "", true},
        {"AKJ32.K32.2.Q432", 11, 16, twoNotrump, "2cS", "1tN", "2tN", "", 's', "", jumpedOnly,
         "3s", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hand) + " " + std::to_string(c.combined) + " " + c.lastCall +
                     " -> " + c.call);
        check(c, secondaryGameDoubleAndDetailRules);
    }
}

void gerberForcingMeaning(AGlobal& g) {
    g.nsGerber = 1;
    g.userCallMeaningA = 1;
}

// Partner's forcing meaning with slam values when the ace ask is unsafe (Gerber played at the
// four level) and the hand's one ace is in our suit: the control search finds no suit to
// cue-bid, and the bidder bids our suit at the level held rather than a call with no strain.
TEST_F(SecondaryGameDoubleAndDetailTest, NoControlToCueBidBidsOurSuit) {
    const Case c = {"K2.Q32.AKQJ32.32", 19, 24, {"1d", "P", "1h", "P", "3d", "4c"}, "3dN", "1hS",
                    "3dN", "", 'd', "4cE", gerberForcingMeaning, "4d", false};
    check(c, secondaryGameDoubleAndDetailRules);
}

void jumped(AGlobal&) { setOurJumpBid(); }

// The detailed rules in our minor and after our jump in our major: a pass below 16 combined
// without a jump, else the cheapest bid in our minor; partner's 2NT over their suit passed; a
// raise of partner's major at 17 in the agreed-minor sequence, five of our minor at 18, the
// ace ask with three aces and a singleton; after our jump in spades the cheapest spade bid, a
// cue bid with 22 combined; partner's three clubs after the strong mark, our spades; spades
// agreed after our jump with three aces, the ace ask; partner's 2NT with our five-card minor:
// 3NT.
TEST_F(SecondaryGameDoubleAndDetailTest, MinorSuitAndJumpRules) {
    const std::vector<std::string> clubsRaised = {"1h", "P", "2c", "P", "3c", "P"};
    const std::vector<std::string> theirThreeSpades = {"1h", "P", "2t", "P", "3d", "3s"};
    const std::vector<std::string> heartsAtThree = {"1h", "P", "3s", "P", "3h", "P"};
    const std::vector<std::string> twoNotrump = {"1s", "P", "2c", "P", "2t", "P"};
    const std::vector<std::string> clubsAtThreeAfterSpades = {"1s", "P", "2c", "P", "3c", "P"};
    const std::vector<std::string> spadesAtThree = {"1h", "P", "3s", "P", "3s", "P"};
    const Case cases[] = {
        // 60 Partner's three clubs, 15 combined, no jump: pass ...
        {"K32.Q32.32.AQ432", 0, 15, clubsRaised, "2cS", "1hN", "3cN", "2cS", 'c', "", nullptr,
         "", true},
        // ... after our jump, the closing choice: the cheapest club bid.
        {"K32.Q32.32.AQ432", 0, 15, clubsRaised, "2cS", "1hN", "3cN", "2cS", 'c', "", jumped,
         "4c", false},
        // 62 Partner's 2NT, their 3S over our diamonds, 18 combined: pass.
        {"K32.Q32.AQ432.32", 0, 18, theirThreeSpades, "3dN", "1hN", "3dN", "2tS", 'd', "3sE",
         nullptr, "", true},
        // 72 The agreed minor at 17 with three hearts: raise partner's hearts ...
        {"K32.Q32.32.AQ432", 0, 17, clubsRaised, "2cS", "1hN", "3cN", "2cS", 'c', "", nullptr,
         "3h", false},
        // ... at 18, five clubs.
        {"K32.Q32.32.AQ432", 0, 18, clubsRaised, "2cS", "1hN", "3cN", "2cS", 'c', "", nullptr,
         "5c", false},
        // 68 Our jump in spades, partner's three hearts, 20 combined: the cheapest spade bid;
        // 65 with 22 combined, a cue bid of the diamond ace.
        {"AKQ32.K32.A2.432", 0, 20, heartsAtThree, "3sS", "1hN", "3hN", "2cS", 's', "", jumped,
         "3s", false},
        {"AKQ32.K32.A2.432", 0, 22, heartsAtThree, "3sS", "1hN", "3hN", "2cS", 's', "", jumped,
         "4d", false},
        // 74 Strong mark, partner's three clubs, an unbalanced minimum: our spades at the
        // level held; 75 without the mark, a pass.
        {"KQ5432.32.K32.32", 0, 14, clubsAtThreeAfterSpades, "3cN", "1sS", "3cN", "", 's', "",
         strongMark, "3s", false},
        {"KQ5432.32.K32.32", 0, 14, clubsAtThreeAfterSpades, "3cN", "1sS", "3cN", "", 's', "",
         nullptr, "", true},
        // 77 Spades agreed after our jump, three aces and 20 combined: 4NT; with a weak
        // doubleton in the unbid clubs the ask is unsafe, and the bidder cue-bids the ace of
        // diamonds.
        {"AKQ2.A32.A32.432", 0, 20, spadesAtThree, "3sS", "1hN", "3sN", "", 's', "", jumped,
         "4t", false},
        {"AKQ32.A32.A32.32", 0, 20, spadesAtThree, "3sS", "1hN", "3sN", "", 's', "", jumped,
         "4d", false},
        // 84 Partner's 2NT, five clubs and 15 points, no shortness: 3NT.
        {"A2.K32.K32.KQ432", 0, 20, twoNotrump, "2cS", "1cS", "2tN", "", 'c', "", nullptr, "3t",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hand) + " " + std::to_string(c.combined) + " " + c.lastCall +
                     " -> " + c.call);
        check(c, secondaryGameDoubleAndDetailRules);
    }
}

void askerToDecide(AGlobal& g) { g.nsSlamAskState = '0'; }
void partnerAsked(AGlobal& g) { g.nsSlamAskState = '1'; }

// Rule 61: with our side's slam conversation under way its step takes the turn before the
// detailed rules: the hand that would pass partner's 2NT over their 3S (rule 62) leaves the turn
// to the conversation, which here records the pass itself: exactly one call, no pass asked
// of the caller, and the rule set ended.
TEST_F(SecondaryGameDoubleAndDetailTest, RunningSlamConversationTakesTheTurn) {
    const std::vector<std::string> theirThreeSpades = {"1h", "P", "2t", "P", "3d", "3s"};
    for (auto arrange : {askerToDecide, partnerAsked}) {
        // The asker's decision, an ace missing: five diamonds (rule 111.3, R10.7).
        const char* call = arrange == askerToDecide ? "5d" : "P";
        const Case c = {"K32.Q32.AQ432.32", 0, 18, theirThreeSpades, "3dN", "1hN", "3dN", "2tS",
                        'd', "3sE", arrange, call, false};
        check(c, secondaryGameDoubleAndDetailRules);
    }
}

}  // namespace
