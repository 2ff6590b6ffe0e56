// The defence our side plays reaches its direct call over their notrump: through the choice of
// defence over their 1NT, and through the competitive overcall over their two-level answer
// (PBN, spades.hearts.diamonds.clubs). With the defence switched on the call and its alert come;
// with another defence on they do not.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/bidding/competitive_overcall/competitive_overcall_rules.h"
#include "engine/bidding/competitive_overcall/notrump_defence_choice.h"
#include "engine/bidding/framework/stage_dispatch.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_position.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/notrump_defence/defence_fixture.h"

namespace {

struct ChoiceCase {
    std::string why;
    std::string hand;
    std::string defence;
    bool theirWeakNotrump;
    std::string expected;     // the auction after South's call ("1t" alone: no call made)
    std::size_t alert;        // the defence's alert raised with it (0 none)
    bool naturalToo = false;  // a natural defence makes the same call
};

class DefenceChoiceTest : public DefenceTest {
protected:
    // East opens 1NT; South's call is chosen by the defence our side plays.
    std::string southChooses(const ChoiceCase& c, std::string_view defence) {
        resetSharedGlobalForTests();
        playDefences(defence, "myNaturalF");
        theirRange(c.theirWeakNotrump);
        southToAct(c.hand, kEast, {"1t"});
        Flag decided = 0;
        char strain = kNoStrain;
        notrumpDefenceChoice(decided, strain);
        EXPECT_EQ(g.logicErrorFlag, 0);
        return history();
    }

    // East opens 1NT, South passes as a passed hand, West answers `answer` (their side's call);
    // North makes the competitive overcall.
    std::string northOverTheirAnswer(const std::string& hand, std::string_view defence,
                                     std::string_view answer) {
        resetSharedGlobalForTests();
        playDefences(defence, "myNaturalF");
        theirRange(false);
        newBoard(kEast, "N:" + hand + " - - -");
        call(kEast, "1t");
        call(kSouth, "P");
        markPassedHand();
        call(kWest, answer);
        actAs(kWest);
        recordContractAsSideBid();
        actAs(kNorth);
        loadBidderHighCardPoints();
        competitiveOvercallRules(0);
        EXPECT_EQ(g.logicErrorFlag, 0);
        return history();
    }

    static std::size_t raisedDefenceAlert() {
        for (std::size_t alert :
             {kAlertLandy, kAlertRipstra, kAlertBecker, kAlertAstro, kAlertBrozel,
              kAlertTransfersOver1NT, kAlertCappelletti, kAlertDont}) {
            if (sharedGlobal().callAlertFlags[alert]) return alert;
        }
        return 0;
    }
};

TEST_F(DefenceChoiceTest, EachDefenceMakesItsCallOverTheirNotrump) {
    const std::vector<ChoiceCase> cases = {
        {"Astro hearts and clubs", "2.KQJ87.32.AQ987", "myAstroF", false, "1t 2c", kAlertAstro},
        {"Becker minors", "2.32.KQ987.AQJ87", "myBeckerF", false, "1t 2c", kAlertBecker},
        {"Brozel one-suiter", "AKJ987.32.K32.32", "myBrozelF", false, "1t Db", kAlertBrozel},
        {"Cappelletti one-suiter", "AKJ987.32.K32.32", "myCappellettiF", false, "1t 2c",
         kAlertCappelletti},
        {"transfer to hearts", "32.KQ987.K32.432", "myTransf_overF", false, "1t 2d",
         kAlertTransfersOver1NT},
        // Two spades shows spades alone: the natural overcall is the same bid, unalerted.
        {"D.O.N.T. spades", "KQJ98.32.K32.432", "myD_O_N_TF", false, "1t 2s", kAlertDont, true},
        {"Landy majors", "KQ987.AJ876.32.2", "myLandyF", false, "1t 2c", kAlertLandy},
        {"Ripstra majors", "AQ87.KJ87.2.K987", "myRpstraF", false, "1t 2c", kAlertRipstra},
        // Astro with 15 against a weak notrump leaves its conventional calls for the penalty
        // double, which raises no alert.
        {"Astro 15 against a weak notrump", "AQ32.KJ2.K32.Q32", "myAstroF", true, "1t Db", 0, true},
    };
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(southChooses(c, c.defence), c.expected);
        EXPECT_EQ(raisedDefenceAlert(), c.alert);
        // Natural defence: neither the conventional call nor its alert.
        const std::string natural = southChooses(c, "myNaturalF");
        if (c.naturalToo) {
            EXPECT_EQ(natural, c.expected);
        } else {
            EXPECT_NE(natural, c.expected);
        }
        EXPECT_EQ(raisedDefenceAlert(), 0U);
    }
}

// Over their two notrump answer, sixteen opposite a passed partner: Astro's hearts and diamonds
// (three diamonds now); without Astro or Brozel no such call.
TEST_F(DefenceChoiceTest, AstroOverTheirTwoNotrump) {
    const std::string hand = "A.KQJ87.AQ987.32";
    EXPECT_EQ(northOverTheirAnswer(hand, "myAstroF", "2t"), "1t P 2t 3d");
    EXPECT_EQ(g.callAlertFlags[kAlertAstro], 1);
    EXPECT_NE(northOverTheirAnswer(hand, "myNaturalF", "2t"), "1t P 2t 3d");
    EXPECT_EQ(g.callAlertFlags[kAlertAstro], 0);
}

// Short in the suit of their two-level answer with a three-suited hand: the defence's call
// (D.O.N.T.'s two spades); with no defence agreed at all, the double.
TEST_F(DefenceChoiceTest, ShortInTheirAnswerCallsTheDefence) {
    const std::string hand = "KQJ87..AQ87.K987";
    EXPECT_EQ(northOverTheirAnswer(hand, "myD_O_N_TF", "2h"), "1t P 2h 2s");
    EXPECT_EQ(g.callAlertFlags[kAlertDont], 1);
    EXPECT_EQ(northOverTheirAnswer(hand, "", "2h"), "1t P 2h Db");
    EXPECT_EQ(g.callAlertFlags[kAlertDont], 0);
}

// The whole call in the pass-out seat over their 1NT, through the stage dispatch: D.O.N.T.'s
// two spades is the one call made for North, with its alert.
TEST_F(DefenceChoiceTest, DontInThePassOutSeatMakesOneCall) {
    for (const bool dont : {true, false}) {
        SCOPED_TRACE(dont ? "D.O.N.T." : "natural");
        resetSharedGlobalForTests();
        playDefences(dont ? "myD_O_N_TF" : "myNaturalF", "myNaturalF");
        theirRange(false);
        g.levelAdvanced = 1;
        g.levelBasic = 0;
        newBoard(kEast, "N:KQJ98.32.K32.432 - - -");
        calls(kEast, {"1t", "P", "P"});
        actAs(kNorth);
        chooseCallNorthSouth();
        EXPECT_EQ(g.logicErrorFlag, 0);
        EXPECT_EQ(g.auctionHistory.size(), 4U);
        EXPECT_EQ(g.callAlertFlags[kAlertDont] != 0, dont);
        if (dont) {
            EXPECT_EQ(history(), "1t P P 2s");
        }
    }
}

// South doubled their 1NT and West redoubled; after two passes South's call comes round to the
// defence choice again. Its double is no longer legal: South leaves the redoubled notrump in
// (a second double was refused as a logic error, and the seat was left without a call).
TEST_F(DefenceChoiceTest, OverTheirRedoubledNotrumpTheDoublerLeavesItIn) {
    const std::vector<ChoiceCase> cases = {
        {"natural penalty double", "K4.AT874.A8.AQ93", "myNaturalF", false, "", 0},
        {"Brozel one-suiter double", "AKJ987.32.K32.32", "myBrozelF", false, "", 0},
    };
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.why);
        resetSharedGlobalForTests();
        playDefences(c.defence, "myNaturalF");
        theirRange(c.theirWeakNotrump);
        southToAct(c.hand, kEast, {"1t", "X", "XX", "P", "P"});
        Flag decided = 0;
        char strain = kNoStrain;
        notrumpDefenceChoice(decided, strain);
        EXPECT_EQ(g.logicErrorFlag, 0);
        EXPECT_EQ(history(), "1t Db RD P P P");
    }
}

// East's 1NT doubled by North for penalty and passed round to South: the strong hand's double
// of each defence, made by its own rule or by the choice when the defence declines, is not a
// call the auction allows. South makes no call (the caller's pass follows), and no double
// of his is on record.
TEST_F(DefenceChoiceTest, OverTheirNotrumpDoubledByPartnerNoDefenceDoublesAgain) {
    const std::vector<ChoiceCase> cases = {
        {"Cappelletti's strong double", "AKQ2.KQ2.AK2.432", "myCappellettiF", false, "", 0},
        {"Becker declined, the plain double", "AKQ2.KQ2.AK2.432", "myBeckerF", false, "", 0},
        {"Ripstra declined, the plain double", "AKQ2.KQ2.AK2.432", "myRpstraF", false, "", 0},
        {"transfers declined, the plain double", "AKQ2.KQ2.AK2.432", "myTransf_overF", false,
         "", 0},
        {"the natural penalty double", "K4.AT874.A8.AQ93", "myNaturalF", false, "", 0},
        {"Cappelletti's strong five-card suit, the marked double", "AKQ32.KQ2.AK2.32",
         "myCappellettiF", false, "", 0},
    };
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.why);
        resetSharedGlobalForTests();
        playDefences(c.defence, "myNaturalF");
        theirRange(c.theirWeakNotrump);
        southToAct(c.hand, kEast, {"1t", "P", "P", "X", "P"});
        Flag decided = 0;
        char strain = kNoStrain;
        notrumpDefenceChoice(decided, strain);
        EXPECT_EQ(g.logicErrorFlag, 0);
        const std::string before = "1t P P Db P";
        EXPECT_EQ(history().rfind(before, 0), 0U) << history();
        EXPECT_EQ(history().find("Db", before.size()), std::string::npos) << history();
        EXPECT_FALSE(hasDoubled());
        EXPECT_EQ(ourSeatMark(), kUnset);
        EXPECT_EQ(g.callAlertFlags[kAlertCappelletti], 0);
    }
}

// South's 1s passed round to East's balancing 1NT, West's 2c doubled by North: South's
// D.O.N.T. or Brozel double of their two-level call for a one-suiter is no longer legal over
// partner's double (a second double was a logic error). South goes on to the other calls of
// his defence.
TEST_F(DefenceChoiceTest, DontAndBrozelLeaveTheirTwoLevelCallToPartnersDouble) {
    for (std::string_view defence : {"myD_O_N_TF", "myBrozelF"}) {
        SCOPED_TRACE(defence);
        resetSharedGlobalForTests();
        playDefences(defence, "myNaturalF");
        theirRange(false);
        southToAct("KQJT54.J62.KQ8.4", kSouth, {"1s", "P", "P", "1t", "P", "2c", "X", "P"});
        // The one-suiter's strain, as the overcall over their 2c hands it in.
        Flag decided = 0;
        char strain = kSpadeLetter;
        notrumpDefenceChoice(decided, strain);
        EXPECT_EQ(g.logicErrorFlag, 0);
        const std::string before = "1s P P 1t P 2c Db P";
        EXPECT_EQ(history().rfind(before, 0), 0U);
        EXPECT_EQ(history().find("Db", before.size()), std::string::npos) << history();
    }
}

}  // namespace
