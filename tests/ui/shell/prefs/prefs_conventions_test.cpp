// The convention panes: each control writes its side's switches and defaults only, the ties
// between controls, the bidding system with the notrump range and its alerts, and a change
// holding at the next deal.
#include <QCheckBox>

#include "engine/core/conventions.h"
#include "engine/core/types.h"
#include "tests/support/deal_fixture.h"
#include "tests/ui/shell/prefs/prefs_fixture.h"
#include "tests/ui/support/fake_clock.h"
#include "ui/logic/new_hand.h"
#include "ui/platform/preferences_window_base.h"
#include "ui/platform/sound.h"

namespace {

// Both sides run inside one fixture, so where a test loops over this list East-West starts with
// whatever the North-South pass has left behind.
constexpr PrefsSide kSides[] = {PrefsSide::NorthSouth, PrefsSide::EastWest};

// Builds the stored name of a setting from the same suffix that box() takes. The names spelled out
// further down show the pattern: "Benj2" is stored as "TWBenj2" for North-South and as
// "TWEnemyBenj2" for East-West.
QString key(PrefsSide side, const char* suffix) {
    return prefsKey(side, QString::fromLatin1(suffix));
}

PrefsSide otherSide(PrefsSide side) {
    return side == PrefsSide::NorthSouth ? PrefsSide::EastWest : PrefsSide::NorthSouth;
}

// Works from whatever value each switch has at the start: a checkbox found on must go to 0 and
// come back to 1, and one found off the reverse. The opposite side's switch and default are read
// just before the click, so a write that lands on the wrong side shows at once.
TEST_F(PrefsTest, EachConventionCheckboxWritesOnlyItsSidesSwitchAndDefault) {
    // The two sides' members for one convention often have unrelated names, such as nsLmtR and
    // ewLimitRaises, so the pairing has to be written out. The suffix alone finds both the
    // checkbox and the stored key.
    struct Case {
        const char* suffix;
        Member northSouth;
        Member eastWest;
    };
    const Case cases[] = {
        {"RKC", &AGlobal::nsRkc, &AGlobal::ewRkc},
        {"InvertMinor", &AGlobal::nsZelInvMinorR, &AGlobal::ewZelInvertedMinors},
        {"Drury", &AGlobal::nsDrury, &AGlobal::ewDrury},
        {"LmtR", &AGlobal::nsLmtR, &AGlobal::ewLimitRaises},
        {"Top_Bottom", &AGlobal::nsMichaels2Higher, &AGlobal::ewMichaelsTopAndBottom},
        {"NgDbl", &AGlobal::nsNegDbl, &AGlobal::ewNegDbl},
        {"NwMnF", &AGlobal::nsNwMinor, &AGlobal::ewNwMinor},
        {"RevSign", &AGlobal::nsRevSign, &AGlobal::ewReverseSignals},
        {"SupportDbl", &AGlobal::nsSupportDb, &AGlobal::ewSupportDb},
        {"MajOnly", &AGlobal::nsMajOnly, &AGlobal::ewTransfersMajorsOnly},
        {"HelpBid", &AGlobal::nsHelpSuitG, &AGlobal::ewHelpSuitG},
        {"1NTForce", &AGlobal::nsForcing1NT, &AGlobal::ewForcing1NT},
        {"2NTJacoby", &AGlobal::nsJacoby2NT, &AGlobal::ewJacoby2NT},
        {"Truscott", &AGlobal::nsModernTkOutResponse, &AGlobal::ewModernTakeoutResponses},
        {"Lebensohl", &AGlobal::nsLebensohl, &AGlobal::ewLebensohl},
        {"Michaels", &AGlobal::nsMichaelsCueB, &AGlobal::ewMichaelsCueBid},
        {"TransfBd", &AGlobal::nsJtb, &AGlobal::ewJacobyTransfers},
        {"Splinter", &AGlobal::nsSplinter, &AGlobal::ewSplinter},
    };
    for (PrefsSide side : kSides) {
        for (const Case& c : cases) {
            const Member mine = side == PrefsSide::NorthSouth ? c.northSouth : c.eastWest;
            const Member theirs = side == PrefsSide::NorthSouth ? c.eastWest : c.northSouth;
            const QString myKey = key(side, c.suffix);
            const QString theirKey = key(otherSide(side), c.suffix);
            // Read afresh for each row, because an earlier row can move a tied checkbox: the pass
            // over "Michaels" switches it off for a moment, and that clears "Top_Bottom" as well.
            const bool was = defaults().boolForKey(myKey);
            const Flag theirSwitch = g().*theirs;
            const bool theirDefault = defaults().boolForKey(theirKey);
            box(side, c.suffix)->click();
            EXPECT_EQ(defaults().boolForKey(myKey), !was) << myKey.toStdString();
            EXPECT_EQ(g().*mine, was ? 0 : 1) << myKey.toStdString();
            EXPECT_EQ(g().*theirs, theirSwitch) << myKey.toStdString();
            EXPECT_EQ(defaults().boolForKey(theirKey), theirDefault) << myKey.toStdString();
            // The second click puts the convention back as it was found and checks the opposite
            // direction of the switch in the same step.
            box(side, c.suffix)->click();
            EXPECT_EQ(g().*mine, was ? 1 : 0) << myKey.toStdString();
        }
    }
    // The negative doubles are stored under the key the next start reads.
    box(PrefsSide::EastWest, "NgDbl")->click();
    EXPECT_FALSE(defaults().boolForKey("TWEnemyNgDbl"));
    // After the restart the 0 has to come from the stored settings, which proves that the checkbox
    // writes and the start-up reads the same key. North-South keep their 1, so the two sides' keys
    // are not mixed up.
    restart();
    EXPECT_EQ(g().ewNegDbl, 0);
    EXPECT_EQ(g().nsNegDbl, 1);
}

// The ties run one way: switching the main convention off clears the dependent one, and switching
// it on again does not bring the dependent one back. The two pairs differ in one point:
// "Top_Bottom" stays clickable without Michaels, while "MajOnly" is closed without transfers.
TEST_F(PrefsTest, TopAndBottomFollowMichaelsAndMajorsOnlyFollowTransfers) {
    for (PrefsSide side : kSides) {
        box(side, "Top_Bottom")->click();
        // An assertion rather than an expectation: if this click had not switched the option on,
        // the checks below would find it off without Michaels having cleared anything.
        ASSERT_TRUE(defaults().boolForKey(key(side, "Top_Bottom")));
        box(side, "Michaels")->click();  // off
        EXPECT_FALSE(defaults().boolForKey(key(side, "Top_Bottom")));
        EXPECT_FALSE(box(side, "Top_Bottom")->isChecked());
        EXPECT_TRUE(box(side, "Top_Bottom")->isEnabled());
        // The record must follow the stored default, since the bidding reads its conventions from
        // there. The parentheses are needed because the member is picked by the conditional before
        // .* applies it.
        EXPECT_EQ(g().*(side == PrefsSide::NorthSouth ? &AGlobal::nsMichaels2Higher
                                                      : &AGlobal::ewMichaelsTopAndBottom),
                  0);
        box(side, "Michaels")->click();  // on again: Top & Bottom stays off
        EXPECT_FALSE(defaults().boolForKey(key(side, "Top_Bottom")));

        box(side, "TransfBd")->click();  // off
        EXPECT_FALSE(box(side, "MajOnly")->isEnabled());
        EXPECT_FALSE(defaults().boolForKey(key(side, "MajOnly")));
        EXPECT_EQ(g().*(side == PrefsSide::NorthSouth ? &AGlobal::nsMajOnly
                                                      : &AGlobal::ewTransfersMajorsOnly),
                  0);
        box(side, "TransfBd")->click();  // on
        EXPECT_TRUE(box(side, "MajOnly")->isEnabled());
        EXPECT_FALSE(defaults().boolForKey(key(side, "MajOnly")));
    }
}

// Covers three rules: neither convention can be chosen under American Standard, choosing one
// closes the other's checkbox, and dropping it opens the other again, still unticked.
TEST_F(PrefsTest, BenjaminTwosAndHerbertNegativesNeedAcolAndExcludeEachOther) {
    // American Standard: refused with a beep and the ACOL message.
    const int beeps = platform::beepCount();
    // The answer is set up before the click that raises the message, so that it is ready when the
    // message comes.
    responder.acceptAlerts(1);
    box(PrefsSide::NorthSouth, "Benj2")->click();
    EXPECT_EQ(responder.alertMessages(),
              QStringList{"You MUST select ACOL bidding before you select this button."});
    EXPECT_EQ(platform::beepCount(), beeps + 1);
    EXPECT_FALSE(box(PrefsSide::NorthSouth, "Benj2")->isChecked());
    // Asks whether anything was stored, not whether the value is false: a refused click must leave
    // no entry at all, and reading a boolean could not tell a missing entry from a stored false.
    EXPECT_FALSE(defaults().hasStoredValue("TWBenj2"));
    EXPECT_EQ(g().nsBenj, 0);

    // ACOL (East-West): Herbert negatives, then Benjamin twos in their place.
    click(ew().amerAcol, 1);
    box(PrefsSide::EastWest, "HerbNeg")->click();
    EXPECT_EQ(g().ewHerbertNegatives, 1);
    EXPECT_FALSE(box(PrefsSide::EastWest, "Benj2")->isEnabled());
    box(PrefsSide::EastWest, "HerbNeg")->click();
    EXPECT_TRUE(box(PrefsSide::EastWest, "Benj2")->isEnabled());
    // On and off once more, which leaves Herbert negatives off and the "Benj2" checkbox open. It
    // has to be open for the next step, because Qt's click() does nothing on a disabled button.
    box(PrefsSide::EastWest, "HerbNeg")->click();
    box(PrefsSide::EastWest, "HerbNeg")->click();
    box(PrefsSide::EastWest, "Benj2")->click();
    EXPECT_EQ(g().ewBenjaminTwos, 1);
    EXPECT_TRUE(defaults().boolForKey("TWEnemyBenj2"));
    EXPECT_EQ(g().ewHerbertNegatives, 0);
    EXPECT_FALSE(defaults().boolForKey("TWEnemyHerbNeg"));
    EXPECT_FALSE(box(PrefsSide::EastWest, "HerbNeg")->isEnabled());
    box(PrefsSide::EastWest, "Benj2")->click();
    EXPECT_TRUE(box(PrefsSide::EastWest, "HerbNeg")->isEnabled());
    EXPECT_FALSE(box(PrefsSide::EastWest, "HerbNeg")->isChecked());
    // North-South untouched.
    EXPECT_EQ(g().nsAcol, 0);
    EXPECT_EQ(g().nsHerbNeg, 0);
}

// Runs at the level the settings start with. The tie between Gerber and splinters belongs to that
// level; the test after this one lowers "TWLevel" to 1 and expects the two to live side by side.
TEST_F(PrefsTest, AtAdvancedSplintersAndGerberExcludeEachOther) {
    // Gerber turns splinters off and closes them; Blackwood opens them, still off.
    click(ns().blackwoodGerber, 1);
    EXPECT_EQ(g().nsGerber, 1);
    EXPECT_EQ(g().nsBlackwood, 0);
    EXPECT_EQ(defaults().integerForKey("TWBlackWood_Gerber"), 1);
    EXPECT_EQ(g().nsSplinter, 0);
    EXPECT_FALSE(defaults().boolForKey("TWSplinter"));
    EXPECT_FALSE(box(PrefsSide::NorthSouth, "Splinter")->isEnabled());
    // East-West keep their splinters: the tie works within one side.
    EXPECT_EQ(g().ewSplinter, 1);
    click(ns().blackwoodGerber, 0);
    EXPECT_TRUE(box(PrefsSide::NorthSouth, "Splinter")->isEnabled());
    EXPECT_FALSE(box(PrefsSide::NorthSouth, "Splinter")->isChecked());

    // Splinters on again: Blackwood is played and Gerber closed, and Blackwood is stored: the
    // window opened again and the next start show and play the Blackwood chosen here, not
    // Gerber beside splinters.
    click(ns().blackwoodGerber, 1);
    // Choosing Gerber has closed this checkbox, and a click on a disabled button is ignored.
    // Opening it by hand lets the test reach the handler with Gerber still chosen, which is the
    // state in which splinters must push Gerber out.
    box(PrefsSide::NorthSouth, "Splinter")->setEnabled(true);
    box(PrefsSide::NorthSouth, "Splinter")->click();
    EXPECT_EQ(g().nsSplinter, 1);
    EXPECT_EQ(g().nsBlackwood, 1);
    EXPECT_EQ(g().nsGerber, 0);
    // Three places have to agree on Blackwood: the flags in the record, the selected row and the
    // stored row 0. If the stored row stayed at 1, reopening the window or restarting would bring
    // Gerber back.
    EXPECT_EQ(ns().blackwoodGerber->selectedRow(), 0);
    EXPECT_FALSE(enabled(ns().blackwoodGerber, 1));
    EXPECT_EQ(defaults().integerForKey("TWBlackWood_Gerber"), 0);
    prefs->showWindow();
    EXPECT_EQ(ns().blackwoodGerber->selectedRow(), 0);
    prefs->window()->orderOut();
    restart();
    EXPECT_EQ(g().nsBlackwood, 1);
    EXPECT_EQ(g().nsGerber, 0);
    EXPECT_EQ(g().nsSplinter, 1);
    // Dropping splinters lifts the block, so the Gerber cell can be chosen again.
    box(PrefsSide::NorthSouth, "Splinter")->click();
    EXPECT_TRUE(enabled(ns().blackwoodGerber, 1));
}

// Writing the stored level is the whole preparation, and with it neither control touches the
// other: Gerber leaves splinters on, and switching splinters off leaves Gerber chosen and its cell
// open.
TEST_F(PrefsTest, BelowAdvancedGerberLeavesSplintersAlone) {
    defaults().setInteger("TWLevel", 1);
    click(ew().blackwoodGerber, 1);
    EXPECT_EQ(g().ewGerber, 1);
    EXPECT_EQ(g().ewSplinter, 1);
    EXPECT_TRUE(defaults().boolForKey("TWEnemySplinter"));
    box(PrefsSide::EastWest, "Splinter")->click();
    EXPECT_EQ(g().ewSplinter, 0);
    EXPECT_EQ(g().ewGerber, 1);
    EXPECT_TRUE(enabled(ew().blackwoodGerber, 1));
}

// Each radio feeds two flags of which exactly one may be 1, so both are checked after a click: row
// 1 sets the strong or intermediate flag and clears the weak one. The other side's weak flag is
// checked too, since it must stay at 1.
TEST_F(PrefsTest, TwoBidsAndJumpOvercallsAreOneHotPairs) {
    click(ew().wk2Bid, 1);
    EXPECT_EQ(g().ewStrongTwoBids, 1);
    EXPECT_EQ(g().ewWeakTwoBids, 0);
    EXPECT_EQ(defaults().integerForKey("TWEnemyWk2Bid"), 1);
    EXPECT_EQ(g().nsTwoWeakBid, 1);
    click(ns().jpOverCall, 1);
    EXPECT_EQ(g().nsIntOvercall, 1);
    EXPECT_EQ(g().nsWeakOvercall, 0);
    EXPECT_EQ(defaults().integerForKey("TWJpOverCall"), 1);
    EXPECT_EQ(g().ewWeakJumpOvercalls, 1);
}

// Nine cells each stand for one defence. Every choice is made for East-West and checked against
// all nine switches of both sides, so a switch left on from the previous choice would show.
TEST_F(PrefsTest, EachDefenceTo1NTCellSetsOneSwitchAndIsStored) {
    struct Case {
        int row;
        int column;
        Member northSouth;
        Member eastWest;
    };
    // Row 4, column 0 is left out because it stands for no defence and has no switch; it is tried
    // separately at the end.
    const Case cases[] = {
        {0, 0, &AGlobal::nsAstro, &AGlobal::ewAstro},
        {0, 1, &AGlobal::nsDont, &AGlobal::ewDont},
        {1, 0, &AGlobal::nsBecker, &AGlobal::ewBecker},
        {1, 1, &AGlobal::nsLandy, &AGlobal::ewLandy},
        {2, 0, &AGlobal::nsBrozel, &AGlobal::ewBrozel},
        {2, 1, &AGlobal::nsNatural, &AGlobal::ewNatural},
        {3, 0, &AGlobal::nsCappelletti, &AGlobal::ewCappelletti},
        {3, 1, &AGlobal::nsRpstra, &AGlobal::ewRpstra},
        {4, 1, &AGlobal::nsTransfOver, &AGlobal::ewTransferOvercalls},
    };
    for (const Case& chosen : cases) {
        click(ew().defTo1NT, chosen.row, chosen.column);
        for (const Case& c : cases) {
            // Both loops walk the same array by reference, so comparing addresses tells whether
            // this is the chosen cell. North-South stay on their starting choice throughout, the
            // natural defence at row 2, column 1.
            EXPECT_EQ(g().*c.eastWest, &c == &chosen ? 1 : 0);
            EXPECT_EQ(g().*c.northSouth, c.row == 2 && c.column == 1 ? 1 : 0);
        }
        // Stored, so the choice is there at the next start.
        EXPECT_EQ(defaults().integerForKey("TWEnemyDefTo1NT"), 2 * chosen.row + chosen.column);
        // The restart inside the loop means that each later choice is made on a record rebuilt
        // from the stored cell before it.
        restart();
        EXPECT_EQ(g().*chosen.eastWest, 1);
    }
    // The cell of no defence leaves every switch of the side off.
    prefs->TWDefTo1NTRadioAction(PrefsSide::NorthSouth, 4, 0);
    // The natural defence was on for North-South until now, so this also shows that the old choice
    // is cleared.
    for (const Case& c : cases) EXPECT_EQ(g().*c.northSouth, 0);
}

// ---- The bidding system and the notrump range ------------------------------------------

struct SystemExpectation {
    // Row 0 is 12-14, row 1 is 15-17 and row 2 is 16-18.
    int range;  // stored "No_Trump" row
    int twos;   // stored "Wk2Bid" row
    bool weakCellEnabled;
    bool strongCellEnabled;
    bool range12Enabled;
    // Covers rows 1 and 2 of the range together, which open and close as a pair in these cases.
    bool strongRangesEnabled;
    bool americanCheckboxesEnabled;  // inverted minors, new minor forcing, forcing 1NT, Jacoby
};

// Clicks the system radio for each side from a known level and compares the stored rows, the
// selected rows, the open cells and the record. For example, American Standard at Basic gives row
// 2 with strong twos (16-18), while at Advanced it gives row 1 with weak twos (15-17) and a
// warning.
TEST_F(PrefsTest, TheSystemRadioSetsTheRangeTwosAndControlsByLevel) {
    struct Case {
        const char* name;
        // 0 is Basic, 1 Intermediate and 2 Advanced.
        int level;
        int system;  // 0 American Standard, 1 ACOL
        bool weakNotrumpBefore;
        SystemExpectation expected;
        bool warns;
    };
    // A and B differ just in the weak notrump being on beforehand. With it the strong ranges are
    // closed and the American checkboxes stay open; without it the reverse holds.
    const Case cases[] = {
        {"A: ACOL with the weak notrump",
         2,
         1,
         true,
         {0, 0, false, false, true, false, true},
         false},
        {"B: ACOL", 2, 1, false, {0, 0, false, false, true, true, false}, false},
        {"B at Basic", 0, 1, false, {0, 0, false, false, false, true, false}, false},
        {"C: American Standard, Basic",
         0,
         0,
         false,
         {2, 1, false, true, false, true, false},
         false},
        {"D: American Standard, Intermediate",
         1,
         0,
         false,
         {2, 1, false, true, false, true, true},
         false},
        {"E: American Standard, Advanced", 2, 0, false, {1, 0, true, true, true, true, true}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (PrefsSide side : kSides) {
            // The level's own controls, then the side's starting point.
            defaults().setInteger("TWLevel", c.level);
            setCPPPrefstoCocoaPrefValues();
            if (c.level == 0) prefs->levelBasicSetPrefsEnabled();
            if (c.level == 1) prefs->levelIntermediateSetPrefsEnabled();
            if (c.level == 2) prefs->levelAdvancedSetPrefsEnabled();
            if (c.weakNotrumpBefore) {
                // These values are written after the record was filled, and it is not filled again
                // before the click, so the click has to find the weak notrump in the stored
                // settings.
                defaults().setInteger(key(side, "AmerStd"), 1);
                defaults().setBool(key(side, "WkNT"), true);
            } else {
                defaults().setBool(key(side, "WkNT"), false);
            }
            const PrefsSide other = otherSide(side);
            const int otherRange = defaults().integerForKey(key(other, "No_Trump"));
            if (c.warns) responder.acceptAlerts(1);
            // The responder lives through all the passes and its list keeps growing, so the
            // warning is recognised by the count rising by one.
            const int alertsBefore = static_cast<int>(responder.alerts().size());
            click(prefs->outlets(side).amerAcol, c.system);
            const SystemExpectation& e = c.expected;
            // Refers into the current preferences controller, which is replaced at the end of the
            // pass, so it must not be kept beyond that.
            const PrefsWindowController::SideOutlets& o = prefs->outlets(side);
            EXPECT_EQ(defaults().integerForKey(key(side, "AmerStd")), c.system);
            EXPECT_EQ(defaults().integerForKey(key(side, "No_Trump")), e.range);
            EXPECT_EQ(defaults().integerForKey(key(side, "Wk2Bid")), e.twos);
            EXPECT_EQ(o.noTrump->selectedRow(), e.range);
            EXPECT_EQ(o.wk2Bid->selectedRow(), e.twos);
            EXPECT_EQ(enabled(o.wk2Bid, 0), e.weakCellEnabled);
            EXPECT_EQ(enabled(o.wk2Bid, 1), e.strongCellEnabled);
            EXPECT_EQ(enabled(o.noTrump, 0), e.range12Enabled);
            EXPECT_EQ(enabled(o.noTrump, 1), e.strongRangesEnabled);
            EXPECT_EQ(enabled(o.noTrump, 2), e.strongRangesEnabled);
            for (const char* suffix : {"NwMnF", "2NTJacoby"}) {
                EXPECT_EQ(box(side, suffix)->isEnabled(), e.americanCheckboxesEnabled) << suffix;
            }
            // The record holds what is stored.
            const auto stored = std::make_unique<AGlobal>(g());
            restart();
            for (Member m :
                 {&AGlobal::nsT12To14, &AGlobal::nsT15To17, &AGlobal::nsT16To18,
                  &AGlobal::nsTwoWeakBid, &AGlobal::ewNtRange12to14, &AGlobal::ewNtRange16to18,
                  &AGlobal::ewStrongTwoBids, &AGlobal::nsAcol, &AGlobal::ewAcol,
                  &AGlobal::nsNwMinor, &AGlobal::ewJacoby2NT, &AGlobal::nsZelInvMinorR}) {
                EXPECT_EQ(g().*m, (*stored).*m);
            }
            // Case A is excepted: with the weak notrump already on, choosing ACOL leaves the
            // American checkboxes open.
            if (c.system == 1 && !c.weakNotrumpBefore) {
                // ACOL: no inverted minors, no American rebids and raises.
                EXPECT_FALSE(defaults().boolForKey(key(side, "InvertMinor")));
                EXPECT_FALSE(box(side, "InvertMinor")->isEnabled());
                EXPECT_FALSE(defaults().boolForKey(key(side, "2NTJacoby")));
            }
            // The warning of case E, after the change.
            if (c.warns) {
                // Has to stop the test on failure, because the next check takes the last alert and
                // must not do so on an empty list.
                ASSERT_EQ(static_cast<int>(responder.alerts().size()), alertsBefore + 1);
                EXPECT_EQ(responder.alerts().last().informative,
                          "When changing from ACOLF all conventions may not be properly set.");
            }
            // The other side is left as it was.
            EXPECT_EQ(defaults().integerForKey(key(other, "No_Trump")), otherRange);
            // Gives every case and side a fresh start. The record and the settings are cleared and
            // the defaults registered before the new controller loads its window, so that its
            // controls do not show the previous case's choices.
            resetSharedGlobalForTests();
            defaults().resetForTesting();
            registerDefaultSettings();
            prefs = std::make_unique<PrefsWindowController>();
            prefs->loadWindow();
        }
    }
}

TEST_F(PrefsTest, AmericanStandardTurnsTheAcolOnlyConventionsOff) {
    defaults().setInteger("TWEnemyAmerStd", 1);
    defaults().setBool("TWEnemyWkNT", true);
    defaults().setBool("TWEnemyHerbNeg", true);
    // Copies the stored settings into the record, so the two conventions are on in both places
    // before the click has to switch them off.
    setCPPPrefstoCocoaPrefValues();
    responder.acceptAlerts(1);  // leaving ACOL at Advanced
    click(ew().amerAcol, 0);
    for (const char* suffix : {"WkNT", "HerbNeg"}) {
        EXPECT_FALSE(defaults().boolForKey(key(PrefsSide::EastWest, suffix))) << suffix;
        EXPECT_FALSE(box(PrefsSide::EastWest, suffix)->isChecked()) << suffix;
    }
    EXPECT_EQ(g().ewWeakNt, 0);
    EXPECT_EQ(g().ewHerbertNegatives, 0);
    EXPECT_EQ(g().ewAmericanStandard, 1);
}

// The stored row 2 and strong twos survive although the weak notrump is on. At Advanced the same
// click moves both to row 0, as case A of the system test shows.
TEST_F(PrefsTest, AcolWithTheWeakNotrumpAtBasicChangesOnlyTheSystem) {
    defaults().setInteger("TWLevel", 0);
    defaults().setBool("TWWkNT", true);
    defaults().setInteger("TWNo_Trump", 2);
    defaults().setInteger("TWWk2Bid", 1);
    setCPPPrefstoCocoaPrefValues();
    click(ns().amerAcol, 1);
    EXPECT_EQ(g().nsAcol, 1);
    EXPECT_EQ(g().nsAmStd, 0);
    EXPECT_EQ(defaults().integerForKey("TWNo_Trump"), 2);
    EXPECT_EQ(defaults().integerForKey("TWWk2Bid"), 1);
    EXPECT_EQ(g().nsT16To18, 1);
}

TEST_F(PrefsTest, TheWeakNotrumpNeedsAcolAndPlays12To14WithWeakTwos) {
    // American Standard: refused.
    responder.acceptAlerts(1);
    box(PrefsSide::NorthSouth, "WkNT")->click();
    EXPECT_EQ(responder.alertMessages(),
              QStringList{"You MUST select ACOL bidding before you select this button."});
    EXPECT_FALSE(box(PrefsSide::NorthSouth, "WkNT")->isChecked());
    EXPECT_EQ(g().nsWeakNotrump, 0);

    for (PrefsSide side : kSides) {
        // The weak notrump is refused without ACOL, so the system comes first. The checkbox then
        // leaves 12-14 as the one open range and closes the strong two-bids.
        click(prefs->outlets(side).amerAcol, 1);
        const PrefsWindowController::SideOutlets& o = prefs->outlets(side);
        box(side, "WkNT")->click();
        EXPECT_TRUE(defaults().boolForKey(key(side, "WkNT")));
        EXPECT_EQ(defaults().integerForKey(key(side, "No_Trump")), 0);
        EXPECT_EQ(defaults().integerForKey(key(side, "Wk2Bid")), 0);
        EXPECT_EQ(o.noTrump->selectedRow(), 0);
        EXPECT_TRUE(enabled(o.noTrump, 0));
        EXPECT_FALSE(enabled(o.noTrump, 1) || enabled(o.noTrump, 2));
        EXPECT_FALSE(enabled(o.wk2Bid, 1));
    }
    EXPECT_EQ(g().nsWeakNotrump, 1);
    EXPECT_EQ(g().ewWeakNt, 1);
    EXPECT_EQ(g().nsT12To14, 1);
    EXPECT_EQ(g().ewNtRange12to14, 1);

    // Off at Intermediate: 16-18 and strong twos, for either side alike, stored.
    defaults().setInteger("TWLevel", 1);
    for (PrefsSide side : kSides) {
        box(side, "WkNT")->click();
        EXPECT_EQ(defaults().integerForKey(key(side, "No_Trump")), 2);
        EXPECT_EQ(defaults().integerForKey(key(side, "Wk2Bid")), 1);
        EXPECT_TRUE(enabled(prefs->outlets(side).noTrump, 0));
    }
    // The flags are 0 or 1, so a sum of 1 means that exactly one range is in force.
    EXPECT_EQ(g().nsT16To18 + g().nsT15To17 + g().nsT12To14, 1);
    EXPECT_EQ(g().ewNtRange16to18, 1);
    EXPECT_EQ(g().ewStrongTwoBids, 1);
}

// Two clicks per side switch the weak notrump on and off again. The test does not fix which range
// remains, just that each side has exactly one and that both sides end with the same one.
TEST_F(PrefsTest, TurningTheWeakNotrumpOffAtBasicLeavesEachSideARange) {
    defaults().setInteger("TWLevel", 0);
    for (PrefsSide side : kSides) {
        click(prefs->outlets(side).amerAcol, 1);
        box(side, "WkNT")->click();
        box(side, "WkNT")->click();
    }
    EXPECT_EQ(g().nsT12To14 + g().nsT15To17 + g().nsT16To18, 1);
    EXPECT_EQ(g().ewNtRange12to14 + g().ewNtRange15to17 + g().ewNtRange16to18, 1);
    EXPECT_EQ(g().ewNtRange12to14, g().nsT12To14);
    EXPECT_EQ(defaults().integerForKey("TWEnemyNo_Trump"), defaults().integerForKey("TWNo_Trump"));
}

TEST_F(PrefsTest, UnderAcolAStrongNotrumpNeedsVulnerability) {
    // The radio goes back after a delay, and this clock lets the test step through that delay
    // without waiting.
    FakeClock clock;
    for (PrefsSide side : kSides) {
        const PrefsWindowController::SideOutlets& o = prefs->outlets(side);
        const Member vulnerable =
            side == PrefsSide::NorthSouth ? &AGlobal::nsVulnerable : &AGlobal::ewVulnerable;
        const Member range12 =
            side == PrefsSide::NorthSouth ? &AGlobal::nsT12To14 : &AGlobal::ewNtRange12to14;
        const Member range16 =
            side == PrefsSide::NorthSouth ? &AGlobal::nsT16To18 : &AGlobal::ewNtRange16to18;
        // American Standard: every range at any vulnerability.
        click(o.noTrump, 0);
        EXPECT_EQ(g().*range12, 1);
        click(o.noTrump, 2);
        EXPECT_EQ(g().*range16, 1);
        EXPECT_EQ(defaults().integerForKey(key(side, "No_Trump")), 2);

        // ACOL, not vulnerable: refused, 12-14 at once, the radio back to 12-14 0.1 s later.
        click(o.amerAcol, 1);
        const int beeps = platform::beepCount();
        responder.acceptAlerts(1);
        click(o.noTrump, 2);
        EXPECT_EQ(responder.alerts().last().message,
                  "When using the ACOL convention and NOT vulnerable, you must play weak "
                  "no-trump.");
        EXPECT_EQ(platform::beepCount(), beeps + 1);
        // The record is put right at once, ahead of the radio, so the refused range is never in
        // force while the message is dealt with.
        EXPECT_EQ(g().*range12, 1);
        EXPECT_EQ(g().*range16, 0);
        clock.advance(0.05);
        // After 0.05 s the refused row 2 is still selected. The next step brings the total to 0.15
        // s, past the 0.1 s delay, and the radio and the stored row are then both 0.
        EXPECT_EQ(o.noTrump->selectedRow(), 2);
        clock.advance(0.1);
        EXPECT_EQ(defaults().integerForKey(key(side, "No_Trump")), 0);
        EXPECT_EQ(o.noTrump->selectedRow(), 0);

        // ACOL, vulnerable: accepted.
        g().*vulnerable = 1;
        click(o.noTrump, 2);
        EXPECT_EQ(g().*range16, 1);
        EXPECT_EQ(defaults().integerForKey(key(side, "No_Trump")), 2);
    }
}

// ---- The next deal ------------------------------------------------------------------------

TEST_F(PrefsTest, AChangeTakesEffectAtTheNextDeal) {
    // East-West switch to ACOL with the weak notrump, Basic for North-South's Chicago game.
    click(ew().amerAcol, 1);
    box(PrefsSide::EastWest, "WkNT")->click();
    box(PrefsSide::NorthSouth, "Lebensohl")->click();
    click(ns().defTo1NT, 0, 1);

    // A new hand keeps every choice in the record.
    ui_logic::clearNewHandFlags();
    ui_logic::setAsidePreviousBoard();
    ui_logic::startGame();
    ui_logic::shuffleAndDeal();
    EXPECT_EQ(g().ewAcol, 1);
    EXPECT_EQ(g().ewWeakNt, 1);
    EXPECT_EQ(g().ewNtRange12to14, 1);
    EXPECT_EQ(g().ewWeakTwoBids, 1);
    EXPECT_EQ(g().nsLebensohl, 1);
    EXPECT_EQ(g().nsDont, 1);
    // North-South began with the natural defence; choosing another cell replaced it, and the deal
    // must not bring it back.
    EXPECT_EQ(g().nsNatural, 0);

    // The bidding rules ask for the acting side's conventions: East-West now play ACOL with
    // 12-14, North-South still 15-17, and the change holds through a dealt board.
    ASSERT_TRUE(dealFromPbn("E:KQ4.A73.KJ52.986 - - -", kEast));
    // The seat that is to bid decides whose conventions "our" and "their" mean: with East here,
    // "their" range is North-South's 15-17. Setting North below turns the questions round.
    g().bidderSeat = kEast;
    EXPECT_TRUE(ourConvention("myACOLF"));
    EXPECT_TRUE(ourConvention("myT12_14"));
    EXPECT_FALSE(ourConvention("myT15_17"));
    EXPECT_TRUE(theirConvention("myT15_17"));
    EXPECT_TRUE(theirConvention("myD_O_N_TF"));
    g().bidderSeat = kNorth;
    EXPECT_TRUE(ourConvention("myLebensohlF"));
    EXPECT_FALSE(ourConvention("myNaturalF"));

    // Back to American Standard at Advanced (with its warning): 15-17 from the next call on.
    responder.acceptAlerts(1);
    click(ew().amerAcol, 0);
    // West this time, to show that the change holds for the side and not just for the seat asked
    // before. No new deal comes between the click and these questions.
    g().bidderSeat = kWest;
    EXPECT_TRUE(ourConvention("myAmStdF"));
    EXPECT_TRUE(ourConvention("myT15_17"));
    EXPECT_FALSE(ourConvention("myT12_14"));
}

}  // namespace
