// The direct calls of the eight conventional defences over East's 1NT, made for South (PBN,
// spades.hearts.diamonds.clubs): the call each rule makes, the alert it raises, and the hands
// that make no call.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/bidding/notrump_defence/astro_becker_defences.h"
#include "engine/bidding/notrump_defence/brozel_transfer_defences.h"
#include "engine/bidding/notrump_defence/cappelletti_dont_defences.h"
#include "engine/bidding/notrump_defence/landy_ripstra_defences.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/notrump_defence/defence_fixture.h"

namespace {

using DirectCall = std::function<void(std::int32_t, Flag&, Flag&, char&)>;

// The routines without a no-call flag leave it clear.
DirectCall withoutNoCall(void (*routine)(std::int32_t, Flag&, char&)) {
    return [routine](std::int32_t s, Flag& decided, Flag&, char& strain) {
        routine(s, decided, strain);
    };
}

struct DirectCase {
    std::string why;
    std::string hand;
    bool theirWeakNotrump;
    bool vulnerable;
    char strainBefore;     // the strain the caller has chosen
    std::string expected;  // the auction after South's turn ("1t" alone: no call made)
    std::size_t alert;     // the alert raised with it (0 none of the defences')
};

class DirectDefencesTest : public DefenceTest {
protected:
    // East opens 1NT and South makes the defence's direct call with the strength the defence
    // choice passes. Returns the auction; the flags are left for the row's checks.
    std::string southDefends(const DirectCase& c, std::string_view defence,
                             const DirectCall& routine, Flag& decided, Flag& noCall) {
        resetSharedGlobalForTests();
        playDefences(defence, "myNaturalF");
        theirRange(c.theirWeakNotrump);
        g.nsVulnerable = c.vulnerable ? 1 : 0;
        g.alertUnusualNT = 1;
        g.alertPreempt = 1;
        southToAct(c.hand, kEast, {"1t"});
        decided = 0;
        noCall = 0;
        char strain = c.strainBefore;
        routine(lengthAndTricks(), decided, noCall, strain);
        EXPECT_EQ(g.logicErrorFlag, 0);
        return history();
    }

    void runRows(std::string_view defence, const DirectCall& routine,
                 const std::vector<DirectCase>& cases) {
        for (const DirectCase& c : cases) {
            SCOPED_TRACE(c.why);
            Flag decided = 0;
            Flag noCall = 0;
            EXPECT_EQ(southDefends(c, defence, routine, decided, noCall), c.expected);
            const bool called = c.expected != "1t";
            EXPECT_EQ(decided != 0, called);
            if (called) {
                EXPECT_EQ(noCall, 0);
            }
            for (std::size_t alert :
                 {kAlertLandy, kAlertRipstra, kAlertBecker, kAlertAstro, kAlertBrozel,
                  kAlertTransfersOver1NT, kAlertCappelletti, kAlertDont}) {
                EXPECT_EQ(g.callAlertFlags[alert] != 0, alert == c.alert) << "alert " << alert;
            }
        }
    }
};

TEST_F(DirectDefencesTest, Astro) {
    runRows(
        "myAstroF", astroDirectCall,
        {
            // Five hearts headed by the queen and five clubs: two clubs.
            {"hearts and clubs", "2.KQJ87.32.AQ987", false, false, 'b', "1t 2c", kAlertAstro},
            // Five hearts and five diamonds: two diamonds.
            {"hearts and diamonds", "2.KQJ87.AQ987.32", false, false, 'b', "1t 2d", kAlertAstro},
            // Five-five in the majors: two hearts.
            {"both majors", "KQ987.AJ876.32.2", false, false, 'b', "1t 2h", kAlertAstro},
            // Both majors and five clubs with tricks, four losers, against a strong notrump:
            // the double for the majors.
            {"majors double, strong notrump", "AQ87.KJ87..AKJ98", false, false, 'b', "1t Db",
             kAlertAstro},
            // Five good clubs, 17 HCP and five losers against a weak notrump: the penalty
            // double.
            {"penalty double, weak notrump", "AQ87.K87.2.AKJ98", true, false, 'b', "1t Db",
             kAlertAstro},
            // 4-4-3-2 with 19: no long suit with a trick, so no double of a strong notrump.
            {"4-4-3-2 never reaches the majors double", "AKJ8.KQ87.A32.32", false, false, 'b', "1t",
             0},
            // Eight clubs and seven and a half losers, clubs chosen: the three-level pre-empt, with
            // no Astro alert.
            {"club pre-empt", "32.43.2.QJ987654", false, false, 'c', "1t 3c", 0},
            // The same hand with no strain chosen makes no call.
            {"no pre-empt without the strain", "32.43.2.QJ987654", false, false, 'b', "1t", 0},
        });
}

TEST_F(DirectDefencesTest, AstroMinorsRaiseTheUnusualNotrumpAlertToo) {
    const DirectCase c{"both minors", "2.32.KQ987.AQJ87", false, false, 'b', "1t 2t", kAlertAstro};
    Flag decided = 0;
    Flag noCall = 0;
    EXPECT_EQ(southDefends(c, "myAstroF", astroDirectCall, decided, noCall), "1t 2t");
    EXPECT_EQ(g.callAlertFlags[kAlertAstro], 1);
    EXPECT_EQ(g.callAlertFlags[kAlertUnusualNotrump], 1);
}

TEST_F(DirectDefencesTest, AstroPreemptMarksTheOvercall) {
    const DirectCase c{"club pre-empt", "32.43.2.QJ987654", false, false, 'c', "1t 3c", 0};
    Flag decided = 0;
    Flag noCall = 0;
    EXPECT_EQ(southDefends(c, "myAstroF", astroDirectCall, decided, noCall), "1t 3c");
    EXPECT_EQ(g.overcallMark, 'S');
    EXPECT_EQ(g.callAlertFlags[kAlertPreemptiveBid], 1);
}

TEST_F(DirectDefencesTest, Becker) {
    runRows("myBeckerF", beckerDirectCall,
            {
                {"both minors", "2.32.KQ987.AQJ87", false, false, 'b', "1t 2c", kAlertBecker},
                {"five-five majors", "KQ987.AJ876.32.2", false, false, 'b', "1t 2d", kAlertBecker},
                // Six spades with tricks and 11 HCP: two spades, natural.
                {"one-suited spades", "AKJ987.32.K32.32", false, false, 'b', "1t 2s", kAlertBecker},
                // 18 HCP, five spades and five losers: the double, without an alert.
                {"strong double", "AKQ87.A2.KQ2.432", false, false, 'b', "1t Db", 0},
                // Five good clubs that would overcall two clubs: two clubs means the minors,
                // so no call at all.
                {"two of a minor is not made", "32.432.K32.AKJ98", false, false, 'b', "1t", 0},
            });
}

TEST_F(DirectDefencesTest, BeckerLeavesNoTraceOfTheMinorItWouldHaveBid) {
    const DirectCase c{"two clubs withheld", "32.432.K32.AKJ98", false, false, 'b', "1t", 0};
    Flag decided = 0;
    Flag noCall = 0;
    EXPECT_EQ(southDefends(c, "myBeckerF", beckerDirectCall, decided, noCall), "1t");
    EXPECT_EQ(noCall, 1);
    EXPECT_EQ(currentCall(), "1tE");
    EXPECT_EQ(callText(g.contractCall), "1tE");
    EXPECT_EQ(callText(g.nsLastBid), "   ");
    EXPECT_EQ(ourStage(), 0);
}

TEST_F(DirectDefencesTest, Brozel) {
    runRows(
        "myBrozelF", withoutNoCall(brozelDirectCall),
        {
            {"hearts and clubs", "2.KQJ87.32.AQ987", false, false, 'b', "1t 2c", kAlertBrozel},
            // Five hearts with four-four in the minors: two clubs when the clubs are as good
            // as the diamonds, two diamonds when the second diamond is higher.
            {"equal minors, clubs better", ".KQ987.A987.QJ87", false, false, 'b', "1t 2c",
             kAlertBrozel},
            {"equal minors, diamonds better", ".KQ987.AJ87.Q987", false, false, 'b', "1t 2d",
             kAlertBrozel},
            // 4-4-4-1 with a singleton jack: 11 points is not enough for the jump to three of
            // the singleton, 13 is.
            {"three-suiter, singleton jack, 11", "A987.K987.K987.J", false, false, 'b', "1t", 0},
            {"three-suiter, singleton jack, 13", "A987.K987.AJ87.J", false, false, 'b', "1t 3c",
             kAlertBrozel},
            // Vulnerable with 13 HCP against a strong notrump: no three-suiter jump.
            {"three-suiter vulnerable", "A987.K987.AJ87.J", false, true, 'b', "1t", 0},
            // A six-card one-suiter with tricks: the double.
            {"one-suiter", "AKJ987.32.K32.32", false, false, 'b', "1t Db", kAlertBrozel},
        });
}

TEST_F(DirectDefencesTest, TransfersOverNotrump) {
    runRows("myTransf_overF", transfersOverDirectCall,
            {
                // Five hearts headed by the king: two diamonds, the transfer.
                {"hearts", "32.KQ987.K32.432", false, false, 'b', "1t 2d", kAlertTransfersOver1NT},
                // Both minors headed by the queen with the ten second: two notrump, which raises
                // only the unusual notrump alert.
                {"both minors", "2.32.KQT87.AQT87", false, false, 'b', "1t 2t", 0},
            });
    EXPECT_EQ(g.callAlertFlags[kAlertUnusualNotrump], 1);
}

TEST_F(DirectDefencesTest, Cappelletti) {
    runRows(
        "myCappellettiF", withoutNoCall(cappellettiDirectCall),
        {
            // Six spades with tricks: two clubs, the one-suiter.
            {"one-suiter", "AKJ987.32.K32.32", false, false, 'b', "1t 2c", kAlertCappelletti},
            // 21 HCP, no long suit and five losers: the double.
            {"strong double", "AKQ2.KQ2.AK2.432", false, false, 'b', "1t Db", kAlertCappelletti},
            // Five-five in the minors: two notrump, with the Cappelletti alert alone.
            {"both minors", "2.32.KQ987.AQJ87", false, false, 'b', "1t 2t", kAlertCappelletti},
        });
    EXPECT_EQ(g.callAlertFlags[kAlertUnusualNotrump], 0);
}

TEST_F(DirectDefencesTest, Dont) {
    runRows("myD_O_N_TF", withoutNoCall(dontDirectCall),
            {
                // Six hearts with the ten second and nothing else to show: the double.
                {"one-suiter double", "K2.JT8765.A32.Q3", false, false, 'b', "1t Db", kAlertDont},
                // Six hearts and four spades is no one-suiter: two hearts, both majors.
                {"six hearts and four spades", "KQ87.KJ9876.32.2", false, false, 'b', "1t 2h",
                 kAlertDont},
                // Five spades with tricks and short hearts: two spades.
                {"spades alone", "KQJ98.32.K32.432", false, false, 'b', "1t 2s", kAlertDont},
                // Five hearts and five clubs: two clubs, clubs and a higher suit.
                {"clubs and hearts", "2.KQ987.32.QJ987", false, false, 'b', "1t 2c", kAlertDont},
            });
}

TEST_F(DirectDefencesTest, DontDoubleStandsAsOurLastBid) {
    const DirectCase c{"one-suiter double", "K2.JT8765.A32.Q3", false, false, 'b', "1t Db",
                       kAlertDont};
    Flag decided = 0;
    Flag noCall = 0;
    EXPECT_EQ(southDefends(c, "myD_O_N_TF", withoutNoCall(dontDirectCall), decided, noCall),
              "1t Db");
    EXPECT_EQ(callText(g.nsLastBid), "1tD");
}

TEST_F(DirectDefencesTest, Landy) {
    runRows("myLandyF", landyDirectCall,
            {
                {"both majors", "KQ987.AJ876.32.2", false, false, 'b', "1t 2c", kAlertLandy},
                // A balanced 16 against a weak notrump: the strong double, no alert.
                {"strong double", "AQ87.KJ8.KQ2.Q32", true, false, 'b', "1t Db", 0},
                {"nothing", "8765.432.J54.432", false, false, 'b', "1t", 0},
            });
}

TEST_F(DirectDefencesTest, Ripstra) {
    runRows(
        "myRpstraF", ripstraDirectCall,
        {
            // Both majors with clubs longer than diamonds: two clubs.
            {"majors, clubs longer", "AQ87.KJ87.2.K987", false, false, 'b', "1t 2c", kAlertRipstra},
            {"majors, diamonds longer", "AQ87.KJ87.K987.2", false, false, 'b', "1t 2d",
             kAlertRipstra},
            // Equal minors: no minor for the majors. Against a strong notrump nothing else
            // fits; against a weak one the long hearts and 15 HCP double.
            {"equal minors, strong notrump", "AQ87.KJ876.K9.Q2", false, false, 'b', "1t", 0},
            {"equal minors, weak notrump", "AQ87.KJ876.K9.Q2", true, false, 'b', "1t Db", 0},
        });
}

// East's 1NT stands doubled by North when South acts: the strong doubles of Cappelletti and
// Landy, D.O.N.T.'s one-suiter double, Becker's double of a strong hand with a five-card suit
// and Landy's penalty double with a long minor are not calls the auction allows. The rule makes no
// call, and no trace of a double or an overcall is left on our records: South has not doubled
// and our side has no seat mark.
TEST_F(DirectDefencesTest, NoDoubleOfTheirNotrumpDoubledAlready) {
    struct Case {
        std::string_view defence;
        DirectCall routine;
        std::string hand;
        bool theirWeakNotrump;
    };
    const Case cases[] = {
        {"myCappellettiF", withoutNoCall(cappellettiDirectCall), "AKQ2.KQ2.AK2.432", false},
        {"myLandyF", landyDirectCall, "AQ87.KJ8.KQ2.Q32", true},
        {"myD_O_N_TF", withoutNoCall(dontDirectCall), "K2.JT8765.A32.Q3", false},
        {"myBeckerF", beckerDirectCall, "AKQ32.KQ2.AK2.32", false},
        {"myLandyF", landyDirectCall, "32.K2.AKQJT98.K2", true},
        {"myAstroF", astroDirectCall, "AQ87.K87.2.AKJ98", true},
        {"myAstroF", astroDirectCall, "AQ87.KJ87..AKJ98", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.defence);
        resetSharedGlobalForTests();
        playDefences(c.defence, "myNaturalF");
        theirRange(c.theirWeakNotrump);
        southToAct(c.hand, kEast, {"1t", "P", "P", "X", "P"});
        Flag decided = 0;
        Flag noCall = 0;
        char strain = kNoStrain;
        c.routine(lengthAndTricks(), decided, noCall, strain);
        EXPECT_EQ(g.logicErrorFlag, 0);
        EXPECT_EQ(history(), "1t P P Db P");
        EXPECT_EQ(decided, 0);
        EXPECT_FALSE(hasDoubled());
        EXPECT_EQ(ourSeatMark(), kUnset);
        for (std::size_t alert :
             {kAlertLandy, kAlertRipstra, kAlertBecker, kAlertAstro, kAlertBrozel,
              kAlertTransfersOver1NT, kAlertCappelletti, kAlertDont}) {
            EXPECT_EQ(g.callAlertFlags[alert], 0) << "alert " << alert;
        }
    }
}

TEST_F(DirectDefencesTest, LandyAndTransfersMakeNoCallAtTheTwoLevel) {
    for (std::string_view defence : {"myLandyF", "myTransf_overF", "myRpstraF"}) {
        SCOPED_TRACE(defence);
        resetSharedGlobalForTests();
        playDefences(defence, "myNaturalF");
        theirRange(false);
        southToAct("KQ987.AJ876.32.2", kEast, {"1t", "P", "2c", "P"});
        // Each sets the cheapest level on entry, for the caller's call after it.
        g.newBidLevel = '3';
        Flag decided = 0;
        Flag noCall = 0;
        char strain = kNoStrain;
        if (defence == "myLandyF") landyDirectCall(lengthAndTricks(), decided, noCall, strain);
        if (defence == "myRpstraF") ripstraDirectCall(lengthAndTricks(), decided, noCall, strain);
        if (defence == "myTransf_overF") {
            transfersOverDirectCall(lengthAndTricks(), decided, noCall, strain);
        }
        EXPECT_EQ(history(), "1t P 2c P");
        EXPECT_EQ(decided, 0);
        EXPECT_EQ(noCall, 1);
        EXPECT_EQ(g.newBidLevel, '1');
    }
}

}  // namespace
