// The defending side's second call over their 1NT: West opens 1NT, North makes our side's
// defensive call, East passes or competes, and South advances (PBN, S.H.D.C).
#include <string>
#include <vector>

#include "engine/bidding/contested_second/contested_second_call_rules.h"
#include "engine/bidding/notrump_defence/defence_to_their_notrump.h"
#include "engine/core/side_flags.h"
#include "tests/engine/core/auction_fixture.h"

namespace {

enum class Defence { Landy, Ripstra, Becker, Astro, Brozel, Dont, Transfers, Cappelletti };

struct AdvanceCase {
    std::string why;
    Defence defence;
    std::string hand;                // South's hand
    std::vector<std::string> before;  // the calls from West's 1NT on
    std::string expected;            // the whole auction after South's turn
    int combined = -1;               // combinedPoints; -1: South's own points
    bool weVulnerable = false;
    bool theirWeakNotrump = false;
    bool advanced = false;
};

class DefenceToTheirNotrumpTest : public AuctionTest {
protected:
    void setDefence(Defence d) {
        g.nsLandy = d == Defence::Landy;
        g.nsRpstra = d == Defence::Ripstra;
        g.nsBecker = d == Defence::Becker;
        g.nsAstro = d == Defence::Astro;
        g.nsBrozel = d == Defence::Brozel;
        g.nsDont = d == Defence::Dont;
        g.nsTransfOver = d == Defence::Transfers;
        g.nsCappelletti = d == Defence::Cappelletti;
    }

    // Deals South's hand, plays the calls before South's turn and makes South the acting seat
    // with the caller's level left at the cheapest.
    void auctionBefore(const AdvanceCase& c) {
        resetSharedGlobalForTests();
        setDefence(c.defence);
        g.nsVulnerable = c.weVulnerable ? 1 : 0;
        g.ewNtRange12to14 = c.theirWeakNotrump ? 1 : 0;
        g.levelAdvanced = c.advanced ? 1 : 0;
        g.levelBasic = c.advanced ? 0 : 1;
        newBoard(kWest, "S:" + c.hand + " - - -");
        Seat seat = kWest;
        for (const std::string& text : c.before) {
            call(seat, text);
            seat = seat % 4 + 1;
        }
        actAs(kSouth);
        loadBidderHighCardPoints();
        g.combinedPoints = c.combined >= 0 ? c.combined : g.bidderPoints;
        g.newBidLevel = '1';
        g.bidDecidedFlag = 0;
        g.keepContractMark = 0;
    }

    // South's call by the defence routine, its pass recorded the way the callers record it.
    std::string advance(const AdvanceCase& c) {
        auctionBefore(c);
        Flag pass = 0;
        char strain = kNoStrain;
        defenceToTheirNotrump(pass, strain);
        if (pass) call(kSouth, "P");
        EXPECT_EQ(g.logicErrorFlag, 0);
        return history();
    }
};

TEST_F(DefenceToTheirNotrumpTest, LandyRipstraBeckerAndAstroAnswers) {
    const std::vector<AdvanceCase> cases = {
        // Landy 2C: equal three-card majors ask partner to choose with clubs.
        {"Landy, 3-3 majors", Defence::Landy, "K32.Q32.5432.Q32", {"1t", "2c", "P"}, "1t 2c P 3c"},
        // Five spades: game whatever the points.
        {"Landy, five spades", Defence::Landy, "KJ432.32.5432.32", {"1t", "2c", "P"}, "1t 2c P 4s"},
        // Four hearts and 15 HCP: the jump to three.
        {"Landy, jump with 13 HCP", Defence::Landy, "32.AQ32.AK32.Q32", {"1t", "2c", "P"},
         "1t 2c P 3h"},
        // No major fit and five diamonds, weak: two diamonds.
        {"Landy, weak with diamonds", Defence::Landy, "32.32.Q5432.5432", {"1t", "2c", "P"},
         "1t 2c P 2d"},
        // Ripstra: five cards in partner's minor and no four-card major pass; six bid four.
        {"Ripstra, five clubs", Defence::Ripstra, "432.432.32.AQ432", {"1t", "2c", "P"},
         "1t 2c P P"},
        {"Ripstra, six clubs", Defence::Ripstra, "432.43.32.AQ5432", {"1t", "2c", "P"},
         "1t 2c P 4c"},
        {"Ripstra, four spades", Defence::Ripstra, "K432.Q32.5432.32", {"1t", "2c", "P"},
         "1t 2c P 2s"},
        // Becker 2C shows the minors: with four of each, diamonds.
        {"Becker, 4-4 minors", Defence::Becker, "43.432.Q432.Q432", {"1t", "2c", "P"},
         "1t 2c P 2d"},
        {"Becker, no four-card minor", Defence::Becker, "K5432.Q32.432.32", {"1t", "2c", "P"},
         "1t 2c P P"},
        // Becker 2D shows the majors: with equal majors, spades.
        {"Becker, equal majors", Defence::Becker, "K432.Q432.432.32", {"1t", "2d", "P"},
         "1t 2d P 2s"},
        // Astro 2D (spades and another): three hearts and ten points make 2NT, not hearts.
        {"Astro 2D, 2NT", Defence::Astro, "K32.Q32.K432.Q32", {"1t", "2d", "P"}, "1t 2d P 2t",
         10},
        {"Astro 2D, weak", Defence::Astro, "432.Q32.K432.Q32", {"1t", "2d", "P"}, "1t 2d P 2h",
         9},
        // Astro 2C (hearts and another) with four spades and 12 combined points: three spades.
        {"Astro 2C, four spades", Defence::Astro, "KQ32.32.K432.Q32", {"1t", "2c", "P"},
         "1t 2c P 3s", 12},
        // Partner's three-level minor: five of it, once, with a fit and 17 points not
        // vulnerable; vulnerable, a pass.
        {"Astro 3C, game", Defence::Astro, "A2.AK2.K432.Q432", {"1t", "3c", "P"}, "1t 3c P 5c",
         17},
        {"Astro 3C, vulnerable", Defence::Astro, "A2.AK2.K432.Q432", {"1t", "3c", "P"},
         "1t 3c P P", 17, true},
    };
    for (const AdvanceCase& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(advance(c), c.expected);
    }
}

TEST_F(DefenceToTheirNotrumpTest, BrozelAnswers) {
    const std::vector<AdvanceCase> cases = {
        // Partner's 2H (the majors) with four spades, two hearts and 12 HCP: two spades.
        {"2H, four spades", Defence::Brozel, "AQ32.32.KQ32.J32", {"1t", "2h", "P"}, "1t 2h P 2s"},
        // Partner's 2S (spades and a minor) with two spades, five clubs and 8 HCP: pass.
        {"2S, weak with clubs", Defence::Brozel, "32.Q32.K32.QJ432", {"1t", "2s", "P"},
         "1t 2s P P"},
        // Partner's 2D (hearts and diamonds) overcalled in diamonds: four hearts compete at the
        // four level, at the five level when playing Advanced.
        {"four-level competition", Defence::Brozel, "32.Q432.K432.432", {"1t", "2d", "3d"},
         "1t 2d 3d 4h"},
        {"five-level competition, Advanced", Defence::Brozel, "32.Q432.K432.432",
         {"1t", "2d", "3d"}, "1t 2d 3d 5h", -1, false, false, true},
        // Partner's 3C (short in clubs) doubled, our five clubs the contested choice and no other
        // suit with an honour to show: not clubs again but the next suit up.
        {"3C doubled, next suit up", Defence::Brozel, "T98.7.T987.AKQ65", {"1t", "3c", "X"},
         "1t 3c Db 3d"},
        // Partner's 3H (short in hearts) overcalled with 4C: five hearts and four weak spades
        // bid the four-card suit.
        {"3H overcalled, the four-card suit", Defence::Brozel, "9876.JT987.32.32",
         {"1t", "3h", "4c"}, "1t 3h 4c 4s"},
    };
    for (const AdvanceCase& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(advance(c), c.expected);
    }
}

// Partner's Brozel double (a one-suiter) left in by the next hand: an advancer with 8 points
// and five hearts bids the club relay and marks our side's strong-bid flag.
TEST_F(DefenceToTheirNotrumpTest, BrozelRelayAfterPartnersDoubleLeftIn) {
    const AdvanceCase c{"relay", Defence::Brozel, "32.KQ432.Q32.J32", {"1t", "x", "P"}, ""};
    const std::string auction = advance(c);
    EXPECT_EQ(auction.substr(auction.rfind(' ') + 1), "2c");
    EXPECT_EQ(ourSideFlagB(), 1);
}

TEST_F(DefenceToTheirNotrumpTest, DontTransfersAndCappellettiAnswers) {
    const std::vector<AdvanceCase> cases = {
        // D.O.N.T. 2C (clubs and a higher suit): three clubs pass, four bid clubs.
        {"DONT 2C, three clubs", Defence::Dont, "K432.Q32.J32.432", {"1t", "2c", "P"},
         "1t 2c P P"},
        {"DONT 2C, four clubs", Defence::Dont, "K432.Q32.32.J432", {"1t", "2c", "P"},
         "1t 2c P 3c"},
        // D.O.N.T. 2D (diamonds and a major): four diamonds pass, three bid diamonds.
        {"DONT 2D, four diamonds", Defence::Dont, "K432.Q32.J432.32", {"1t", "2d", "P"},
         "1t 2d P P"},
        {"DONT 2D, three diamonds", Defence::Dont, "K432.Q32.J32.432", {"1t", "2d", "P"},
         "1t 2d P 3d"},
        // D.O.N.T. 2C doubled, short in clubs: redouble with three cards in each major (asking
        // partner to pick his other suit), else leave the double in.
        {"DONT 2C doubled, both majors", Defence::Dont, "K432.Q432.J432.2", {"1t", "2c", "X"},
         "1t 2c Db RD"},
        {"DONT 2C doubled, one major", Defence::Dont, "K5432.Q2.J432.32", {"1t", "2c", "X"},
         "1t 2c Db P"},
        // Transfers: 2D shows hearts; five hearts bid game, two complete at the two level.
        {"transfer, five hearts", Defence::Transfers, "32.Q5432.K32.432", {"1t", "2d", "P"},
         "1t 2d P 4h"},
        {"transfer, two hearts", Defence::Transfers, "5432.32.K432.432", {"1t", "2d", "P"},
         "1t 2d P 2h"},
        // Cappelletti 2C (a one-suiter): 4-3-3-3 with 12 HCP and every suit stopped bids 2NT.
        {"Cappelletti 2C, 2NT", Defence::Cappelletti, "A432.K32.Q32.K32", {"1t", "2c", "P"},
         "1t 2c P 2t"},
        {"Cappelletti 2C, relay", Defence::Cappelletti, "432.432.432.5432", {"1t", "2c", "P"},
         "1t 2c P 2d"},
        // Cappelletti 2D (the majors) with six good diamonds and four clubs at most: pass.
        {"Cappelletti 2D, own diamonds", Defence::Cappelletti, "32.32.KQT432.432",
         {"1t", "2d", "P"}, "1t 2d P P"},
    };
    for (const AdvanceCase& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(advance(c), c.expected);
    }
}

// Cappelletti 2C overcalled in diamonds: the advancer's diamonds are the relay still, shown with
// the "Consult Manual" alert while its switch is on, and mark our side's strong-bid flag.
TEST_F(DefenceToTheirNotrumpTest, CappellettiRelayOverTheirDiamonds) {
    for (const bool alertOn : {true, false}) {
        SCOPED_TRACE(alertOn ? "alert switch on" : "alert switch off");
        const AdvanceCase c{"relay", Defence::Cappelletti, "K32.Q432.J432.32", {"1t", "2c", "2d"},
                            ""};
        auctionBefore(c);
        g.alertConsultM = alertOn ? 1 : 0;
        Flag pass = 0;
        char strain = kNoStrain;
        defenceToTheirNotrump(pass, strain);
        EXPECT_EQ(history(), "1t 2c 2d 3d");
        EXPECT_EQ(g.callAlertFlags[kAlertConsultManual] != 0, alertOn);
        EXPECT_EQ(ourSideFlagB(), 1);
    }
}

// When the defence hands the call to the contested-call rules, those rules make exactly one
// call and do not hand it back.
TEST_F(DefenceToTheirNotrumpTest, HandOverMakesOneCall) {
    const AdvanceCase c{"Astro 2H, short hearts", Defence::Astro, "K5432.32.K432.32",
                        {"1t", "2h", "P"}, ""};
    auctionBefore(c);
    Flag pass = 0;
    char strain = kNoStrain;
    defenceToTheirNotrump(pass, strain);
    if (pass) call(kSouth, "P");
    EXPECT_EQ(g.auctionHistory.size(), 4U);
    EXPECT_FALSE(notrumpDefenceHandOverRunning());
}

// The contested-call rules hand partner's Becker minors back to the defence with a strong hand.
TEST_F(DefenceToTheirNotrumpTest, ContestedRulesHandBeckerBack) {
    const AdvanceCase c{"Becker", Defence::Becker, "AQ32.K3.Q432.K32", {"1t", "2c", "P"}, "",
                        16};
    auctionBefore(c);
    char strain = kNoStrain;
    contestedSecondCallRules(strain);
    EXPECT_EQ(history(), "1t 2c P 2d");
}

// Partner's three-level transfer overcall (a three-suiter short in clubs): the contested-call
// rules hand it back to the defence, which makes the same call as when asked directly.
TEST_F(DefenceToTheirNotrumpTest, ContestedRulesHandTransferOvercallBack) {
    const AdvanceCase c{"transfers", Defence::Transfers, "KQ32.AJ32.K32.32", {"1t", "3c", "P"},
                        ""};
    const std::string direct = advance(c);
    auctionBefore(c);
    char strain = kNoStrain;
    contestedSecondCallRules(strain);
    EXPECT_EQ(history(), direct);
    EXPECT_EQ(g.auctionHistory.size(), 4U);
}

struct PreemptCase {
    std::string why;
    std::string hand;
    bool weVulnerable;
    bool theyVulnerable;
    char level;  // '0': no pre-empt
};

TEST_F(DefenceToTheirNotrumpTest, PreemptLevelForLongMajor) {
    const std::vector<PreemptCase> cases = {
        // Five losers: game not vulnerable or both vulnerable, three when we alone are.
        {"seven spades, neither vulnerable", "AKQ8765.A2.32.32", false, false, '4'},
        {"seven spades, both vulnerable", "AKQ8765.A2.32.32", true, true, '4'},
        {"seven spades, we alone vulnerable", "AKQ8765.A2.32.32", true, false, '3'},
        // Six losers are too many for the four level.
        {"seven spades, six losers", "AKQ8765.32.32.32", false, false, '3'},
        {"six hearts, neither vulnerable", "A2.AKQ876.432.32", false, false, '3'},
        {"six hearts, we alone vulnerable", "A2.AKQ876.432.32", true, false, '0'},
        // Never at favourable vulnerability.
        {"seven spades, favourable", "AKQ8765.A2.32.32", false, true, '0'},
        // A long minor is no major to pre-empt in.
        {"seven clubs", "32.32.32.AKQ8765", false, false, '0'},
    };
    for (const PreemptCase& c : cases) {
        SCOPED_TRACE(c.why);
        resetSharedGlobalForTests();
        g.nsVulnerable = c.weVulnerable ? 1 : 0;
        g.ewVulnerable = c.theyVulnerable ? 1 : 0;
        newBoard(kWest, "S:" + c.hand + " - - -");
        actAs(kSouth);
        g.newBidLevel = '0';
        EXPECT_EQ(preemptLevelForLongSuit(), c.level != '0');
        EXPECT_EQ(g.newBidLevel, c.level);
    }
}

}  // namespace
