/*
 * Checks how convention switches are looked up, put aside and brought back. A lookup turns a text
 * key into one of two switches in the shared state g, picking the side from the acting seat, or
 * from declarer when no seat is acting. Suspension saves the acting side's slam switches and turns
 * Gerber on in place of the others, and a restore copies the saved values back. North-South and
 * East-West have separate save slots and marks, so both can be suspended at once. The last group
 * tests notrump range thresholds, which use the same choice of side.
 */
#include <string_view>

#include "engine/core/conventions.h"
#include "tests/support/auction_state.h"
#include "tests/support/record_fixture.h"

namespace {

// The forty keys and the switch each reads for North-South and for East-West.
struct KeyCase {
    std::string_view key;
    // Pointers to members let one table drive both reading and setting, since g.*pointer reaches
    // the switch in whichever state object is at hand.
    Flag AGlobal::*northSouth;
    Flag AGlobal::*eastWest;
};

// The spelling of the keys is irregular: some end in F and others do not, and "myBlackWoodF" has a
// capital W. Lookups match exactly, so the keys must be copied as they stand. The two sides'
// switch names often differ as well.
const KeyCase kKeys[] = {
    {"myJacoby2NT", &AGlobal::nsJacoby2NT, &AGlobal::ewJacoby2NT},
    {"myRKCF", &AGlobal::nsRkc, &AGlobal::ewRkc},
    {"myMichaels2HigherF", &AGlobal::nsMichaels2Higher, &AGlobal::ewMichaelsTopAndBottom},
    {"myT12_14", &AGlobal::nsT12To14, &AGlobal::ewNtRange12to14},
    {"myT15_17", &AGlobal::nsT15To17, &AGlobal::ewNtRange15to17},
    {"myT16_18", &AGlobal::nsT16To18, &AGlobal::ewNtRange16to18},
    {"myBlackWoodF", &AGlobal::nsBlackwood, &AGlobal::ewBlackwood},
    {"myGerberF", &AGlobal::nsGerber, &AGlobal::ewGerber},
    {"myZelInvMinorR", &AGlobal::nsZelInvMinorR, &AGlobal::ewZelInvertedMinors},
    {"myJTBF", &AGlobal::nsJtb, &AGlobal::ewJacobyTransfers},
    {"myMajOnly", &AGlobal::nsMajOnly, &AGlobal::ewTransfersMajorsOnly},
    {"myModernTkOutResponseF", &AGlobal::nsModernTkOutResponse, &AGlobal::ewModernTakeoutResponses},
    {"myTwoWeakBidF", &AGlobal::nsTwoWeakBid, &AGlobal::ewWeakTwoBids},
    {"myTwoStrongBidF", &AGlobal::nsTwoStrongBid, &AGlobal::ewStrongTwoBids},
    {"myint_OvercallF", &AGlobal::nsIntOvercall, &AGlobal::ewIntermediateOvercalls},
    {"myweak_OvercallF", &AGlobal::nsWeakOvercall, &AGlobal::ewWeakJumpOvercalls},
    {"myMichaelsCueBF", &AGlobal::nsMichaelsCueB, &AGlobal::ewMichaelsCueBid},
    {"myNwMinorF", &AGlobal::nsNwMinor, &AGlobal::ewNwMinor},
    {"myForcing1NTF", &AGlobal::nsForcing1NT, &AGlobal::ewForcing1NT},
    {"myDruryF", &AGlobal::nsDrury, &AGlobal::ewDrury},
    {"mySplinterF", &AGlobal::nsSplinter, &AGlobal::ewSplinter},
    {"myNegDblF", &AGlobal::nsNegDbl, &AGlobal::ewNegDbl},
    {"mySupportDbF", &AGlobal::nsSupportDb, &AGlobal::ewSupportDb},
    {"myLmtRF", &AGlobal::nsLmtR, &AGlobal::ewLimitRaises},
    {"myHelpSuitGF", &AGlobal::nsHelpSuitG, &AGlobal::ewHelpSuitG},
    {"myLebensohlF", &AGlobal::nsLebensohl, &AGlobal::ewLebensohl},
    {"myNaturalF", &AGlobal::nsNatural, &AGlobal::ewNatural},
    {"myLandyF", &AGlobal::nsLandy, &AGlobal::ewLandy},
    {"myRpstraF", &AGlobal::nsRpstra, &AGlobal::ewRpstra},
    {"myBeckerF", &AGlobal::nsBecker, &AGlobal::ewBecker},
    {"myAstroF", &AGlobal::nsAstro, &AGlobal::ewAstro},
    {"myBrozelF", &AGlobal::nsBrozel, &AGlobal::ewBrozel},
    {"myD_O_N_TF", &AGlobal::nsDont, &AGlobal::ewDont},
    {"myCappellettiF", &AGlobal::nsCappelletti, &AGlobal::ewCappelletti},
    {"myRevSignF", &AGlobal::nsRevSign, &AGlobal::ewReverseSignals},
    {"myTransf_overF", &AGlobal::nsTransfOver, &AGlobal::ewTransferOvercalls},
    {"myAmStdF", &AGlobal::nsAmStd, &AGlobal::ewAmericanStandard},
    {"myACOLF", &AGlobal::nsAcol, &AGlobal::ewAcol},
    {"myBenjF", &AGlobal::nsBenj, &AGlobal::ewBenjaminTwos},
    {"myHerbF", &AGlobal::nsHerbNeg, &AGlobal::ewHerbertNegatives},
};

using ConventionLookup = RecordTest;

// Each key reads its own switch of each side and no other key reads that switch.
TEST_F(ConventionLookup, EveryKeyReadsItsOwnSwitchOfEachSide) {
    // Turns on one switch at a time and asks all forty keys from all four seats. A key wired to
    // another key's switch, or to the wrong side, fails in at least one combination.
    for (const KeyCase& on : kKeys) {
        for (bool northSouthOn : {true, false}) {
            // Clears the switch set in the previous round, so that exactly one is on during the
            // questions.
            resetSharedGlobalForTests();
            g.*(northSouthOn ? on.northSouth : on.eastWest) = 1;
            for (const KeyCase& asked : kKeys) {
                const bool same = asked.key == on.key;
                for (std::int32_t seat = 1; seat <= 4; ++seat) {
                    g.bidderSeat = seat;
                    const bool actingNorthSouth = seat == 1 || seat == 3;
                    // True when the acting side owns the switch that is on. For East (2) with a
                    // North-South switch on it is false, so ourConvention must say off and
                    // theirConvention on.
                    const bool ourSideOn = actingNorthSouth == northSouthOn;
                    EXPECT_EQ(ourConvention(asked.key), same && ourSideOn)
                        << on.key << " set, asked " << asked.key << " from seat " << seat;
                    EXPECT_EQ(theirConvention(asked.key), same && !ourSideOn)
                        << on.key << " set, asked " << asked.key << " from seat " << seat;
                }
            }
        }
    }
}

TEST_F(ConventionLookup, RkcForNorthWithOnlyNorthSouthOn) {
    g.bidderSeat = 1;
    g.nsRkc = 1;
    g.ewRkc = 0;
    EXPECT_TRUE(ourConvention("myRKCF"));
    EXPECT_FALSE(theirConvention("myRKCF"));
}

TEST_F(ConventionLookup, AnyNonzeroByteReadsOn) {
    g.bidderSeat = 2;
    // The switches are bytes rather than strict booleans, so a 2 must read the same as a 1.
    g.ewLandy = 2;
    EXPECT_TRUE(ourConvention("myLandyF"));
}

TEST_F(ConventionLookup, KeysOutsideTheListReadOff) {
    // With all listed switches on, a key accepted through a loose match would read on and fail the
    // test.
    for (const KeyCase& k : kKeys) {
        g.*k.northSouth = 1;
        g.*k.eastWest = 1;
    }
    // The near misses vary letter case, drop or double letters, add spaces, leave off the prefix
    // and add an F to a key that has none.
    for (std::string_view key :
         {"myrkcf", "MYRKCF", "RKCF", "myRKC", "myRKCFF", "myRKCF ", " myRKCF", "", "my",
          "Jacoby2NT", "myJacoby2NTF", "myBlackwoodF"}) {
        for (std::int32_t seat = 1; seat <= 4; ++seat) {
            g.bidderSeat = seat;
            EXPECT_FALSE(ourConvention(key)) << "'" << key << "'";
            EXPECT_FALSE(theirConvention(key)) << "'" << key << "'";
        }
    }
}

// With no acting seat the switches read off until there is a declarer; then both questions
// are answered by the defenders' switches.
TEST_F(ConventionLookup, WithoutAnActingSeatTheDeclarerDecides) {
    g.nsRevSign = 1;  // North-South signal reversed, East-West normally
    // A seat outside 1 to 4 counts as no acting seat. With East (2) as declarer North-South
    // defend, and their switch is on, so both questions say yes. With North (1) as declarer
    // East-West defend, and their switch is off, so both say no.
    const struct {
        std::int32_t bidderSeat;
        std::int32_t declarer;
        bool our;
        bool their;
    } cases[] = {
        {0, 0, false, false}, {5, 0, false, false}, {-1, 0, false, false},
        {0, 1, false, false}, {0, 3, false, false},  // North-South declare: East-West answer
        {0, 2, true, true},   {0, 4, true, true},    // East-West declare: North-South answer
        {5, 7, true, false},  // an impossible declarer counts as East-West for ourConvention
    };
    for (const auto& c : cases) {
        g.bidderSeat = c.bidderSeat;
        g.contractDeclarer = c.declarer;
        EXPECT_EQ(ourConvention("myRevSignF"), c.our) << c.bidderSeat << " / " << c.declarer;
        EXPECT_EQ(theirConvention("myRevSignF"), c.their) << c.bidderSeat << " / " << c.declarer;
    }
}

using ConventionStartup = RecordTest;

// The fields start with values other than the expected ones, so the results show that the call
// wrote them.
TEST_F(ConventionStartup, CopiesNorthSouthSlamSwitchesAndSetsTheRanges) {
    g.nsSplinter = 1;
    g.nsRkc = 0;
    g.nsSlamConventionsOn = 1;
    g.nsGerber = 0;
    g.nsBlackwood = 1;
    g.conventionsSaved = 1;
    g.savedHandFocus = 4;
    g.nsStrongNtRange = "T16_18";
    saveStartupConventionSwitches();
    // Cell 0 is unused. Cells 1 to 5 hold splinter, RKC, slam conventions, Gerber and Blackwood,
    // in the order they were set above. Neighbouring values differ, so swapping two adjacent cells
    // would be noticed.
    EXPECT_EQ(g.startupConventionCopy, (Table1<Flag, 5>{0, 1, 0, 1, 0, 1}));
    EXPECT_EQ(g.conventionsSaved, 0);
    EXPECT_EQ(g.savedHandFocus, 1);
    EXPECT_EQ(g.nsStrongNtRange, "T15_17");
    EXPECT_EQ(g.ewStrongNtRange, "T15_17");
}

// Suspension and restoring of the slam conventions.
class SlamSuspension : public RecordTest {
protected:
    // Both sides start with the same settings, so a change to one side stands out against the
    // other. Several tests call this again inside their loops to start afresh.
    void SetUp() override {
        RecordTest::SetUp();
        g.nsBlackwood = g.ewBlackwood = 1;
        g.nsGerber = g.ewGerber = 0;
        g.nsSplinter = g.ewSplinter = 1;
        g.nsRkc = g.ewRkc = 1;
        g.nsSlamConventionsOn = g.ewSlamConventionsOn = 1;
        // Cell 1 belongs to North-South and cell 2 to East-West, and 'b' means that the side has
        // named no suit.
        g.sideHighestSuitNamed = {0, 'b', 'b'};
        // Cell 1 takes the letter of the seat whose side is suspended, and 'b' is its resting
        // value.
        g.auctionLetterPair = {0, 'b', 'b'};
    }

    // Gathers one side's five slam switches, so that a single comparison covers them all. The
    // defaulted operator compares member by member.
    struct Switches {
        Flag blackwood, gerber, splinter, rkc, slamOn;
        bool operator==(const Switches&) const = default;
    };
    Switches northSouth() const {
        return {g.nsBlackwood, g.nsGerber, g.nsSplinter, g.nsRkc, g.nsSlamConventionsOn};
    }
    Switches eastWest() const {
        return {g.ewBlackwood, g.ewGerber, g.ewSplinter, g.ewRkc, g.ewSlamConventionsOn};
    }
    static constexpr Switches kSettings{1, 0, 1, 1, 1};
    // Gerber is the one switch left on, and it was off in the settings, so suspension both clears
    // and sets switches.
    static constexpr Switches kSuspendedNoSuit{0, 1, 0, 0, 0};
    // Differs from the no-suit case only in RKC, which stays on once the side has named a suit.
    static constexpr Switches kSuspendedWithSuit{0, 1, 0, 1, 0};
};

TEST_F(SlamSuspension, NorthSouthSwitchToGerberAndBack) {
    actAsTestSeat(kSouth);
    suspendConventionSwitches();
    EXPECT_EQ(northSouth(), kSuspendedNoSuit);
    EXPECT_EQ(eastWest(), kSettings);
    EXPECT_EQ(g.auctionLetterPair[1], 'S');
    // This is North-South's mark that its settings are saved. East-West use slot 6 of the saved
    // switches instead, which must stay 0 here.
    EXPECT_EQ(g.conventionsSaved, 1);
    EXPECT_EQ(g.savedConventionSwitches[6], 0);

    restoreConventionSwitches();
    EXPECT_EQ(northSouth(), kSettings);
    EXPECT_EQ(eastWest(), kSettings);
    EXPECT_EQ(g.conventionsSaved, 0);
    // The restore also returns the letter to its resting value, so no side appears suspended
    // afterwards.
    EXPECT_EQ(g.auctionLetterPair[1], 'b');
}

TEST_F(SlamSuspension, RkcStaysWhenTheSideHasNamedASuit) {
    // The suit is named before the suspension, because suspendConventionSwitches decides about RKC
    // at that moment.
    g.sideHighestSuitNamed[1] = 'h';
    actAsTestSeat(kNorth);
    suspendConventionSwitches();
    EXPECT_EQ(northSouth(), kSuspendedWithSuit);
    EXPECT_EQ(g.auctionLetterPair[1], 'N');
}

TEST_F(SlamSuspension, EastWestUseTheirOwnSlotsAndMark) {
    g.sideHighestSuitNamed[1] = 'h';  // North-South's suit does not count for East-West
    actAsTestSeat(kWest);
    suspendConventionSwitches();
    EXPECT_EQ(eastWest(), kSuspendedNoSuit);
    EXPECT_EQ(northSouth(), kSettings);
    // Slots 1 to 5 hold East-West's settings from before the suspension. The single 0, in slot 4,
    // is Gerber, the one switch that was off. Slot 6 is the mark that these values are in use.
    EXPECT_EQ(g.savedConventionSwitches, (Table1<Flag, 6>{0, 1, 1, 1, 0, 1, 1}));
    EXPECT_EQ(g.conventionsSaved, 0);
    EXPECT_EQ(g.auctionLetterPair[1], 'W');

    restoreConventionSwitches();
    EXPECT_EQ(eastWest(), kSettings);
    EXPECT_EQ(g.savedConventionSwitches[6], 0);
}

// The alert is raised on suspension if alertGerb is on, and the restore clears it either way. Seat
// 0 shows that this holds even when no side's switches change.
TEST_F(SlamSuspension, GerberAlertFollowsItsSwitch) {
    for (std::int32_t seat : {0, 1, 2}) {
        for (Flag alertOn : {0, 1}) {
            SetUp();
            g.bidderSeat = seat;
            g.alertGerb = alertOn;
            suspendConventionSwitches();
            EXPECT_EQ(g.callAlertFlags[kAlertGerber], alertOn) << "seat " << seat;
            restoreConventionSwitches();
            EXPECT_EQ(g.callAlertFlags[kAlertGerber], 0);
        }
    }
}

TEST_F(SlamSuspension, NoActingSeatChangesNoSwitch) {
    // The letter alone names North, but the seat number decides, and 0 belongs to neither side.
    g.bidderSeat = 0;
    g.actingLetter = 'N';
    suspendConventionSwitches();
    EXPECT_EQ(northSouth(), kSettings);
    EXPECT_EQ(eastWest(), kSettings);
    EXPECT_EQ(g.auctionLetterPair[1], 'b');
    EXPECT_EQ(g.conventionsSaved, 0);
}

// A second suspension must not save the suspended switches over the side's settings.
TEST_F(SlamSuspension, SecondSuspensionKeepsTheSettings) {
    // North (1) and East (2) stand for the two sides, whose settings are saved in different
    // places.
    for (std::int32_t seat : {1, 2}) {
        SetUp();
        actAsTestSeat(seat);
        suspendConventionSwitches();
        // Naming a suit in between gives the second suspension different input. If it saved again,
        // the suspended values would replace the settings, and the restore would leave Gerber on
        // and Blackwood off.
        g.sideHighestSuitNamed = {0, 's', 's'};
        suspendConventionSwitches();
        restoreConventionSwitches();
        EXPECT_EQ(northSouth(), kSettings) << "seat " << seat;
        EXPECT_EQ(eastWest(), kSettings) << "seat " << seat;
    }
}

// A restore with nothing suspended leaves both sides' settings alone.
TEST_F(SlamSuspension, RestoreWithNothingSuspendedKeepsTheSettings) {
    // Neither side's mark is set, so the save slots hold no settings to copy back.
    restoreConventionSwitches();
    EXPECT_EQ(northSouth(), kSettings);
    EXPECT_EQ(eastWest(), kSettings);
}

TEST_F(SlamSuspension, BothSidesSuspendedAreBothRestored) {
    actAsTestSeat(kEast);
    suspendConventionSwitches();
    actAsTestSeat(kSouth);
    suspendConventionSwitches();
    // South is the acting seat at this point, yet East-West come back too. The restore goes by the
    // two marks and not by who is acting.
    restoreConventionSwitches();
    EXPECT_EQ(northSouth(), kSettings);
    EXPECT_EQ(eastWest(), kSettings);
    EXPECT_EQ(g.conventionsSaved, 0);
    EXPECT_EQ(g.savedConventionSwitches[6], 0);
}

}  // namespace

// Whichever side suspended its slam switches, the new deal must know to put them back.
TEST_F(SlamSuspension, EitherSideSuspendedIsSeen) {
    // Fails if the fixture's starting state already counted as suspended, which would make the
    // checks in the loop meaningless.
    EXPECT_FALSE(conventionSwitchesSuspended());
    // South sets North-South's mark and West sets East-West's, so a check that looked at just one
    // of them would fail for the other seat.
    for (Seat seat : {kSouth, kWest}) {
        SetUp();
        actAsTestSeat(seat);
        suspendConventionSwitches();
        EXPECT_TRUE(conventionSwitchesSuspended()) << "seat " << seat;
        restoreConventionSwitches();
        EXPECT_FALSE(conventionSwitchesSuspended()) << "seat " << seat;
    }
}

// The notrump range thresholds "a/b/c": the first value for the 12-14 notrump and a side with
// no range switch, the second for 15-17, the third for 16-18; "below" is the other side of the
// same line, read by our side's switches or the opponents'.
TEST_F(ConventionLookup, RangeThresholdsFollowTheRangeInForce) {
    const struct {
        const char* why;
        // A null pointer stands for a side with no range switch on, which uses the first
        // threshold, as the 12-14 range does.
        Flag AGlobal::*range;  // the North-South range switch on, or none
        int value;
        bool atLeast;  // at least 11/8/7
        bool below;    // below 11/8/7
    } cases[] = {
        {"no switch: 10 is below eleven", nullptr, 10, false, true},
        {"no switch: eleven reaches it", nullptr, 11, true, false},
        {"12-14: 10 is below eleven", &AGlobal::nsT12To14, 10, false, true},
        {"15-17: 8 reaches eight", &AGlobal::nsT15To17, 8, true, false},
        {"15-17: 9 is not below eight", &AGlobal::nsT15To17, 9, true, false},
        {"15-17: 7 is below eight", &AGlobal::nsT15To17, 7, false, true},
        {"16-18: 7 reaches seven", &AGlobal::nsT16To18, 7, true, false},
        {"16-18: 6 is below seven", &AGlobal::nsT16To18, 6, false, true},
    };
    for (const auto& c : cases) {
        // Removes the range switch of the previous case, since two ranges in force at once would
        // leave the threshold unclear.
        resetSharedGlobalForTests();
        if (c.range != nullptr) g.*c.range = 1;
        g.bidderSeat = kNorth;
        // The switch in force picks one of the three limits. With 15-17 on, the limit is 8, so a
        // value of 8 reaches it and is not below it, while 7 falls short.
        EXPECT_EQ(ourRangeAtLeast(c.value, 11, 8, 7), c.atLeast) << c.why;
        EXPECT_EQ(ourRangeBelow(c.value, 11, 8, 7), c.below) << c.why;
        // The same switches are the opponents' for East.
        g.bidderSeat = kEast;
        // The North-South switch is still set, and with East acting it belongs to the opponents,
        // so the expected answer is unchanged.
        EXPECT_EQ(theirRangeAtLeast(c.value, 11, 8, 7), c.atLeast) << c.why;
    }
}
