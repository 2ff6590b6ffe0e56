// The three levels: the radio's warning, each level's preset of both sides' conventions (in
// the defaults and in the record at once) and the controls each level lets the user change.
#include <QCheckBox>

#include "tests/ui/shell/prefs/prefs_fixture.h"
#include "ui/platform/preferences_window_base.h"
#include "ui/platform/text_field.h"

namespace {

constexpr int kBasic = 0;
constexpr int kIntermediate = 1;
constexpr int kAdvanced = 2;

// A player's own settings, far from every preset: ACOL with the weak notrump and its twos'
// conventions for East-West, Gerber and Lebensohl for North-South, Chicago with N-Y, a
// defence to 1NT, every optional convention switched the other way.
void setUnusualConventions() {
    for (const char* key :
         {"TWEnemyAmerStd", "TWEnemyWkNT", "TWEnemyBenj2", "TWBlackWood_Gerber", "TWLebensohl",
          "TWEnemyLebensohl", "TWJpOverCall", "TWEnemyJpOverCall", "TWTop_Bottom", "TWEnemyRevSign",
          "TWHelpBid", "TWTruscott", "TWScoring", "TWNY"}) {
        defaults().setInteger(key, 1);
    }
    for (const char* key : {"TWRKC", "TWEnemyDrury", "TWInvertMinor", "TWEnemySplinter",
                            "TWEnemyNwMnF", "TWMajOnly", "TWNo_Trump"}) {
        defaults().setInteger(key, 0);
    }
    defaults().setInteger("TWDefTo1NT", 6);
    defaults().setInteger("TWEnemyDefTo1NT", 0);
    setCPPPrefstoCocoaPrefValues();
}

struct SideMembers {
    const char* suffix;
    Member northSouth;
    Member eastWest;
};

TEST_F(PrefsTest, EachLevelPresetsBothSidesInTheDefaultsAndTheRecord) {
    // Values by level: Basic, Intermediate, Advanced. The Advanced preset is the registered
    // defaults.
    struct Preset {
        const char* suffix;
        int values[3];
    };
    const Preset presets[] = {
        {"AmerStd", {0, 0, 0}},     {"No_Trump", {2, 2, 1}},  {"BlackWood_Gerber", {0, 0, 0}},
        {"Wk2Bid", {1, 1, 0}},      {"HerbNeg", {0, 0, 0}},   {"Benj2", {0, 0, 0}},
        {"WkNT", {0, 0, 0}},        {"RKC", {0, 0, 1}},       {"Drury", {0, 0, 1}},
        {"InvertMinor", {0, 1, 1}}, {"LmtR", {0, 0, 1}},      {"Michaels", {0, 0, 1}},
        {"Top_Bottom", {0, 0, 0}},  {"NgDbl", {0, 0, 1}},     {"NwMnF", {0, 0, 1}},
        {"RevSign", {0, 0, 0}},     {"Splinter", {0, 0, 1}},  {"SupportDbl", {0, 0, 1}},
        {"TransfBd", {0, 0, 1}},    {"MajOnly", {0, 0, 1}},   {"HelpBid", {0, 0, 0}},
        {"1NTForce", {0, 0, 1}},    {"2NTJacoby", {0, 0, 1}}, {"Truscott", {0, 0, 0}},
        {"DefTo1NT", {5, 5, 5}},    {"Lebensohl", {0, 0, 0}},
    };
    // Switches of each side that the presets decide, by level.
    struct Switch {
        Member northSouth;
        Member eastWest;
        int values[3];
    };
    const Switch switches[] = {
        {&AGlobal::nsAmStd, &AGlobal::ewAmericanStandard, {1, 1, 1}},
        {&AGlobal::nsAcol, &AGlobal::ewAcol, {0, 0, 0}},
        {&AGlobal::nsT16To18, &AGlobal::ewNtRange16to18, {1, 1, 0}},
        {&AGlobal::nsT15To17, &AGlobal::ewNtRange15to17, {0, 0, 1}},
        {&AGlobal::nsT12To14, &AGlobal::ewNtRange12to14, {0, 0, 0}},
        {&AGlobal::nsTwoStrongBid, &AGlobal::ewStrongTwoBids, {1, 1, 0}},
        {&AGlobal::nsTwoWeakBid, &AGlobal::ewWeakTwoBids, {0, 0, 1}},
        {&AGlobal::nsBlackwood, &AGlobal::ewBlackwood, {1, 1, 1}},
        {&AGlobal::nsGerber, &AGlobal::ewGerber, {0, 0, 0}},
        {&AGlobal::nsWeakOvercall, &AGlobal::ewWeakJumpOvercalls, {0, 1, 1}},
        {&AGlobal::nsIntOvercall, &AGlobal::ewIntermediateOvercalls, {0, 0, 0}},
        {&AGlobal::nsWeakNotrump, &AGlobal::ewWeakNt, {0, 0, 0}},
        {&AGlobal::nsBenj, &AGlobal::ewBenjaminTwos, {0, 0, 0}},
        {&AGlobal::nsRkc, &AGlobal::ewRkc, {0, 0, 1}},
        {&AGlobal::nsZelInvMinorR, &AGlobal::ewZelInvertedMinors, {0, 1, 1}},
        {&AGlobal::nsMichaels2Higher, &AGlobal::ewMichaelsTopAndBottom, {0, 0, 0}},
        {&AGlobal::nsSplinter, &AGlobal::ewSplinter, {0, 0, 1}},
        {&AGlobal::nsMajOnly, &AGlobal::ewTransfersMajorsOnly, {0, 0, 1}},
        {&AGlobal::nsModernTkOutResponse, &AGlobal::ewModernTakeoutResponses, {0, 0, 0}},
        {&AGlobal::nsNatural, &AGlobal::ewNatural, {1, 1, 1}},
        {&AGlobal::nsCappelletti, &AGlobal::ewCappelletti, {0, 0, 0}},
        {&AGlobal::nsAstro, &AGlobal::ewAstro, {0, 0, 0}},
        {&AGlobal::nsLebensohl, &AGlobal::ewLebensohl, {0, 0, 0}},
    };
    for (int level : {kBasic, kIntermediate, kAdvanced}) {
        SCOPED_TRACE(level);
        setUnusualConventions();
        responder.acceptAlerts(1);
        const auto alertsBefore = responder.alerts().size();
        click(prefs->TWLevelRadioButton, level);
        ASSERT_EQ(responder.alerts().size(), alertsBefore + 1);
        EXPECT_EQ(responder.alerts().last().message,
                  "Be sure to reset ALL your bid conventions using the above Conventions and "
                  "Enemy Conventions menu items.");
        EXPECT_EQ(responder.alerts().last().informative,
                  "When changing Levels all conventions are reset to the original defaults.");
        EXPECT_EQ(responder.alerts().last().buttons, QStringList{"OK"});
        EXPECT_EQ(defaults().integerForKey("TWLevel"), level);
        EXPECT_EQ(g().levelBasic, level == kBasic);
        EXPECT_EQ(g().levelIntermediate, level == kIntermediate);
        EXPECT_EQ(g().levelAdvanced, level == kAdvanced);
        for (const Preset& preset : presets) {
            for (const char* prefix : {"TW", "TWEnemy"}) {
                const QString key = QString::fromLatin1(prefix) + preset.suffix;
                EXPECT_EQ(defaults().integerForKey(key), preset.values[level]) << key.toStdString();
            }
        }
        for (const Switch& s : switches) {
            EXPECT_EQ(g().*s.northSouth, s.values[level]) << "North-South";
            EXPECT_EQ(g().*s.eastWest, s.values[level]) << "East-West";
        }
        // Basic plays no jump overcalls and leaves the stored choice alone; the others store
        // weak jump overcalls.
        EXPECT_EQ(defaults().integerForKey("TWJpOverCall"), level == kBasic ? 1 : 0);
        EXPECT_EQ(ns().jpOverCall->selectedValue(), level == kBasic ? -1 : 0);
        // Rubber scoring without N-Y.
        EXPECT_EQ(defaults().integerForKey("TWScoring"), 0);
        EXPECT_EQ(g().scoringMode, 0);
        EXPECT_FALSE(defaults().boolForKey("TWNY"));
        EXPECT_EQ(g().optNY, 0);
        EXPECT_FALSE(prefs->TWNYCheckbox->isEnabled());
        // The controls show what was stored.
        EXPECT_EQ(ew().amerAcol->selectedRow(), 0);
        EXPECT_EQ(ns().noTrump->selectedRow(), presets[1].values[level]);
        EXPECT_EQ(ns().defTo1NT->selectedValue(), 5);
        EXPECT_EQ(box(PrefsSide::NorthSouth, "RKC")->isChecked(), level == kAdvanced);
        EXPECT_EQ(prefs->TWChicagoRadio->selectedRow(), 0);
        // The record holds exactly what the next start would copy from the defaults.
        const auto before = std::make_unique<AGlobal>(g());
        restart();
        for (const Switch& s : switches) {
            EXPECT_EQ(g().*s.northSouth, (*before).*s.northSouth);
            EXPECT_EQ(g().*s.eastWest, (*before).*s.eastWest);
        }
    }
}

TEST_F(PrefsTest, EachLevelEnablesTheControlsItAllows) {
    struct Row {
        const char* suffix;
        int enabled[3];  // Basic, Intermediate, Advanced
    };
    const Row checkboxes[] = {
        {"HerbNeg", {0, 1, 1}},     {"Benj2", {0, 0, 1}},      {"WkNT", {1, 1, 1}},
        {"RKC", {0, 0, 1}},         {"Drury", {0, 0, 1}},      {"LmtR", {0, 0, 1}},
        {"Michaels", {0, 0, 1}},    {"Top_Bottom", {0, 0, 1}}, {"NgDbl", {0, 0, 1}},
        {"RevSign", {0, 0, 1}},     {"TransfBd", {0, 0, 1}},   {"MajOnly", {0, 0, 1}},
        {"InvertMinor", {0, 0, 1}}, {"NwMnF", {0, 1, 1}},      {"2NTJacoby", {0, 1, 1}},
        {"Splinter", {0, 0, 1}},    {"SupportDbl", {0, 1, 1}}, {"HelpBid", {1, 1, 1}},
        {"Truscott", {0, 1, 1}},    {"Lebensohl", {0, 0, 1}},
    };
    // From Advanced down to Basic and back up: each level's own states, whatever came before.
    for (int level : {kAdvanced, kBasic, kIntermediate, kAdvanced}) {
        SCOPED_TRACE(level);
        responder.acceptAlerts(1);
        click(prefs->TWLevelRadioButton, level);
        for (PrefsSide side : {PrefsSide::NorthSouth, PrefsSide::EastWest}) {
            const PrefsWindowController::SideOutlets& o = prefs->outlets(side);
            for (const Row& row : checkboxes) {
                EXPECT_EQ(box(side, row.suffix)->isEnabled(), row.enabled[level] == 1)
                    << row.suffix;
            }
            EXPECT_TRUE(enabled(o.amerAcol, 0) && enabled(o.amerAcol, 1));
            // 12-14 only at Advanced; American Standard plays the strong ranges.
            EXPECT_EQ(enabled(o.noTrump, 0), level == kAdvanced);
            EXPECT_TRUE(enabled(o.noTrump, 1) && enabled(o.noTrump, 2));
            // Weak twos only at Advanced.
            EXPECT_EQ(enabled(o.wk2Bid, 0), level == kAdvanced);
            EXPECT_TRUE(enabled(o.wk2Bid, 1));
            EXPECT_EQ(enabled(o.jpOverCall, 0), level != kBasic);
            EXPECT_EQ(enabled(o.jpOverCall, 1), level != kBasic);
            // At Advanced the preset's splinters leave no room for Gerber.
            EXPECT_TRUE(enabled(o.blackwoodGerber, 0));
            EXPECT_EQ(enabled(o.blackwoodGerber, 1), level != kAdvanced);
            // Below Advanced only the natural defence to 1NT.
            for (int value : {0, 1, 2, 3, 4, 6, 7, 9}) {
                EXPECT_EQ(enabled(o.defTo1NT, value / 2, value % 2), level == kAdvanced) << value;
            }
            EXPECT_TRUE(enabled(o.defTo1NT, 2, 1));
            EXPECT_EQ(o.hamilton->textColor(),
                      level == kAdvanced ? QColor(Qt::black) : QColor(Qt::darkGray));
        }
        EXPECT_FALSE(prefs->TWNYCheckbox->isEnabled());
        // Basic leaves forcing 1NT as the level before left it (open at Advanced).
        if (level == kBasic) {
            EXPECT_TRUE(box(PrefsSide::NorthSouth, "1NTForce")->isEnabled());
        }
    }
}

TEST_F(PrefsTest, BasicTakesTheJumpOvercallsAwayEvenWhenStored) {
    defaults().setInteger("TWLevel", kBasic);
    defaults().setInteger("TWEnemyJpOverCall", 1);
    setCPPPrefstoCocoaPrefValues();
    g().ewIntermediateOvercalls = 1;  // as a stale record would have it
    prefs->levelBasicSetPrefsEnabled();
    EXPECT_EQ(g().ewIntermediateOvercalls, 0);
    EXPECT_EQ(g().nsWeakOvercall, 0);
    EXPECT_EQ(ew().jpOverCall->selectedValue(), -1);
    EXPECT_EQ(defaults().integerForKey("TWEnemyJpOverCall"), 1);
}

TEST_F(PrefsTest, AdvancedKeepsSplintersAndGerberApart) {
    // North-South splinters: their Gerber cell is closed; East-West play Gerber: their
    // splinter checkbox is closed.
    defaults().setBool("TWSplinter", true);
    defaults().setBool("TWEnemySplinter", false);
    defaults().setInteger("TWEnemyBlackWood_Gerber", 1);
    setCPPPrefstoCocoaPrefValues();
    prefs->levelAdvancedSetPrefsEnabled();
    EXPECT_FALSE(enabled(ns().blackwoodGerber, 1));
    EXPECT_TRUE(enabled(ew().blackwoodGerber, 1));
    EXPECT_FALSE(box(PrefsSide::EastWest, "Splinter")->isEnabled());
    EXPECT_TRUE(box(PrefsSide::NorthSouth, "Splinter")->isEnabled());

    // North-South on Gerber (and East-West not): the user's splinter checkbox is closed.
    defaults().setInteger("TWEnemyBlackWood_Gerber", 0);
    defaults().setInteger("TWBlackWood_Gerber", 1);
    defaults().setBool("TWSplinter", false);
    setCPPPrefstoCocoaPrefValues();
    prefs->levelAdvancedSetPrefsEnabled();
    EXPECT_FALSE(box(PrefsSide::NorthSouth, "Splinter")->isEnabled());
    EXPECT_TRUE(box(PrefsSide::EastWest, "Splinter")->isEnabled());
}

TEST_F(PrefsTest, AdvancedWeakNotrumpAndAcolCloseTheirControls) {
    defaults().setInteger("TWAmerStd", 1);
    defaults().setBool("TWWkNT", true);
    defaults().setInteger("TWEnemyAmerStd", 1);
    setCPPPrefstoCocoaPrefValues();
    prefs->levelAdvancedSetPrefsEnabled();
    // North-South, weak notrump throughout: weak twos and 12-14, nothing else offered.
    EXPECT_EQ(ns().wk2Bid->selectedRow(), 0);
    EXPECT_FALSE(enabled(ns().wk2Bid, 0) || enabled(ns().wk2Bid, 1));
    EXPECT_EQ(ns().noTrump->selectedRow(), 0);
    EXPECT_TRUE(enabled(ns().noTrump, 0));
    EXPECT_FALSE(enabled(ns().noTrump, 1) || enabled(ns().noTrump, 2));
    // East-West, ACOL with a strong notrump when vulnerable: no choice of twos, no American
    // raises and rebids.
    EXPECT_FALSE(enabled(ew().wk2Bid, 0) || enabled(ew().wk2Bid, 1));
    EXPECT_TRUE(enabled(ew().noTrump, 1) && enabled(ew().noTrump, 2));
    for (const char* suffix : {"InvertMinor", "NwMnF", "1NTForce", "2NTJacoby"}) {
        EXPECT_FALSE(box(PrefsSide::EastWest, suffix)->isEnabled()) << suffix;
        EXPECT_TRUE(box(PrefsSide::NorthSouth, suffix)->isEnabled() ==
                    (QLatin1String(suffix) == QLatin1String("InvertMinor")))
            << suffix;
    }
}

TEST_F(PrefsTest, ASuspendedSlamConventionShowsGerberUntilItIsChangedBack) {
    // The bidding switched North-South to Gerber without splinters, keeping Blackwood and
    // splinters to put back.
    g().startupConventionCopy[1] = 1;  // splinters
    g().startupConventionCopy[4] = 0;  // Gerber
    g().startupConventionCopy[5] = 1;  // Blackwood
    g().conventionsSaved = 1;
    g().nsSlamConventionsOn = 0;
    g().nsGerber = 1;
    g().ewSlamConventionsOn = 1;
    prefs->levelAdvancedSetPrefsEnabled();
    EXPECT_EQ(ns().blackwoodGerber->selectedRow(), 1);
    EXPECT_FALSE(enabled(ns().blackwoodGerber, 0));
    EXPECT_TRUE(enabled(ns().blackwoodGerber, 1));
    EXPECT_FALSE(box(PrefsSide::NorthSouth, "Splinter")->isChecked());
    EXPECT_FALSE(box(PrefsSide::NorthSouth, "Splinter")->isEnabled());
    EXPECT_EQ(ew().blackwoodGerber->selectedRow(), 0);

    prefs->doGerberChangeBackSetPrefEnabled();
    EXPECT_EQ(ns().blackwoodGerber->selectedRow(), 0);
    EXPECT_TRUE(enabled(ns().blackwoodGerber, 0));
    EXPECT_TRUE(box(PrefsSide::NorthSouth, "Splinter")->isChecked());
    EXPECT_TRUE(box(PrefsSide::NorthSouth, "Splinter")->isEnabled());
    EXPECT_EQ(g().nsGerber, 0);
}

// A level chosen during a Chicago set: the set ends only when the user says so, as with the
// scoring radio. "Cancel" keeps the set, its scores and N-Y, and the level's conventions still
// take effect; "Change Scoring" gives the set up whole for rubber scoring.
TEST_F(PrefsTest, ALevelChosenDuringAChicagoSetAsksBeforeEndingIt) {
    defaults().setInteger("TWScoring", 1);
    defaults().setInteger("TWNY", 1);
    restart();
    // The third deal of the set: North-South 620 and East-West 110 so far.
    g().chicagoState = {0, 3, 2, 0, 0};
    g().scoreEntriesNs = {120, 500};
    g().scoreEntriesEw = {110};
    g().scoreRows[3][1] = 120;
    g().scoreRows[6][2] = 110;
    const auto rows = g().scoreRows;
    const QString question =
        QStringLiteral("Change to rubber bridge scoring and end the Chicago set in progress?");
    struct Case {
        int level;
        const char* answer;
        bool setKept;
    };
    const Case cases[] = {
        {kIntermediate, "Cancel", true},
        {kBasic, "Change Scoring", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        responder.acceptAlerts(1);
        responder.answerNextAlert(QString::fromLatin1(c.answer));
        const auto alertsBefore = responder.alerts().size();
        click(prefs->TWLevelRadioButton, c.level);
        ASSERT_EQ(responder.alerts().size(), alertsBefore + 2);
        EXPECT_EQ(responder.alerts().last().message, question);
        // The level's conventions in any case.
        EXPECT_EQ(defaults().integerForKey("TWLevel"), c.level);
        EXPECT_EQ(g().nsTwoStrongBid, 1);
        EXPECT_EQ(g().scoringMode, c.setKept ? 1 : 0);
        EXPECT_EQ(defaults().integerForKey("TWScoring"), c.setKept ? 1 : 0);
        EXPECT_EQ(prefs->TWChicagoRadio->selectedRow(), c.setKept ? 1 : 0);
        EXPECT_EQ(g().optNY, c.setKept ? 1 : 0);
        if (c.setKept) {
            EXPECT_EQ(g().chicagoState, (Table1<std::int32_t, 4>{0, 3, 2, 0, 0}));
            EXPECT_EQ(g().scoreEntriesNs, (std::vector<std::int32_t>{120, 500}));
            EXPECT_EQ(g().scoreEntriesEw, (std::vector<std::int32_t>{110}));
            EXPECT_EQ(g().scoreRows, rows);
        } else {
            EXPECT_TRUE(g().scoreEntriesNs.empty());
            EXPECT_TRUE(g().scoreEntriesEw.empty());
            EXPECT_EQ(g().scoreRows, (Table1<Table1<std::int32_t, 6>, 6>{}));
        }
    }
    // Rubber scoring already: the level asks nothing more.
    responder.acceptAlerts(1);
    const auto alertsBefore = responder.alerts().size();
    click(prefs->TWLevelRadioButton, kAdvanced);
    EXPECT_EQ(responder.alerts().size(), alertsBefore + 1);
}

TEST_F(PrefsTest, AWindowlessControllerPresetsTheDefaultsAndTheRecordAlone) {
    PrefsWindowController windowless;
    windowless.levelBasicSetPrefs();
    EXPECT_EQ(windowless.window(), nullptr);
    EXPECT_EQ(defaults().integerForKey("TWNo_Trump"), 2);
    EXPECT_EQ(g().nsT16To18, 1);
    EXPECT_EQ(g().ewRkc, 0);
    EXPECT_EQ(g().levelBasic, 1);
    // The window of the other controller follows the stored values.
    EXPECT_EQ(ns().noTrump->selectedRow(), 2);
    EXPECT_FALSE(box(PrefsSide::EastWest, "RKC")->isChecked());
}

}  // namespace
