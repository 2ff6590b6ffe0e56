// The three playing levels. Choosing a level resets every convention of both sides to the
// level's preset (the Advanced preset is the registered defaults); each level then allows
// only some convention controls to be changed.
#include <QCheckBox>
#include <QColor>

#include "ui/platform/preferences_window_base.h"
#include "ui/platform/text_field.h"
#include "ui/platform/window_utilities.h"
#include "ui/shell/prefs/prefs_support.h"
#include "ui/shell/prefs/prefs_window_controller.h"
#include "ui/shell/prefs/settings_registry.h"

using namespace prefs;

namespace {

constexpr int kBasic = 0;
constexpr int kIntermediate = 1;
constexpr int kAdvanced = 2;

// North-South's slam switches as the bidding found them before it suspended them.
constexpr std::size_t kSavedSplinter = 1;
constexpr std::size_t kSavedGerber = 4;
constexpr std::size_t kSavedBlackwood = 5;

// The on/off conventions of the presets, in their order, with their values at Basic,
// Intermediate and Advanced.
struct PresetRow {
    const char* suffix;
    int values[3];
};
constexpr PresetRow kPresetSwitches[] = {
    {"RKC", {0, 0, 1}},       {"Drury", {0, 0, 1}},      {"InvertMinor", {0, 1, 1}},
    {"LmtR", {0, 0, 1}},      {"Michaels", {0, 0, 1}},   {"Top_Bottom", {0, 0, 0}},
    {"NgDbl", {0, 0, 1}},     {"NwMnF", {0, 0, 1}},      {"RevSign", {0, 0, 0}},
    {"Splinter", {0, 0, 1}},  {"SupportDbl", {0, 0, 1}}, {"TransfBd", {0, 0, 1}},
    {"MajOnly", {0, 0, 1}},   {"HelpBid", {0, 0, 0}},    {"1NTForce", {0, 0, 1}},
    {"2NTJacoby", {0, 0, 1}}, {"Truscott", {0, 0, 0}},
};

// The checkboxes the Basic and Intermediate levels enable (true) or disable (false); a
// checkbox missing from a level's list keeps its state.
struct EnableRow {
    const char* suffix;
    int basic;         // 1 on, 0 off, -1 not touched
    int intermediate;  // the same
};
constexpr EnableRow kEnabledCheckboxes[] = {
    {"HerbNeg", 0, 1},      {"Benj2", 0, 0},      {"WkNT", 1, 1},      {"RKC", 0, 0},
    {"Drury", 0, 0},        {"LmtR", 0, 0},       {"Michaels", 0, 0},  {"Top_Bottom", 0, 0},
    {"NgDbl", 0, 0},        {"RevSign", 0, 0},    {"TransfBd", 0, 0},  {"MajOnly", 0, 0},
    {"InvertMinor", 0, -1}, {"NwMnF", 0, 1},      {"1NTForce", -1, 1}, {"2NTJacoby", 0, 1},
    {"Splinter", 0, 0},     {"SupportDbl", 0, 1}, {"HelpBid", 1, 1},   {"Truscott", 0, 1},
    {"Lebensohl", 0, 0},
};

// The natural defence to 1NT, the only one below Advanced.
constexpr int kNaturalRow = 2;
constexpr int kNaturalColumn = 1;
constexpr int kNaturalValue = 5;

const QColor kLabelBlack = Qt::black;
const QColor kLabelDarkGrey = Qt::darkGray;

void setLabelColor(platform::Label* label, const QColor& color) {
    if (label) label->setTextColor(color);
}

// Both sides' values, the opponents first, of a key written by the presets.
void storeBoth(const char* suffix, int value) {
    storeSetting(prefsKey(PrefsSide::EastWest, QString::fromLatin1(suffix)), value);
    storeSetting(prefsKey(PrefsSide::NorthSouth, QString::fromLatin1(suffix)), value);
}

void clearJumpOvercalls() {
    for (PrefsSide side : kBothSides) {
        setMember(switchesOf(side).weakJumpOvercalls, false);
        setMember(switchesOf(side).intermediateJumpOvercalls, false);
    }
}

}  // namespace

// ---- The level radio and the presets -----------------------------------------------------

void PrefsWindowController::TWLevelRadioButtonAction(int row) {
    defaults().setInteger(QStringLiteral("TWLevel"), row);
    alertWithMessageText(tr("Be sure to reset ALL your bid conventions using the above "
                            "Conventions and Enemy Conventions menu items."),
                         tr("When changing Levels all conventions are reset to the original "
                            "defaults."),
                         tr("OK"), QString(), QString(), QString(), m_window.data());
    switch (row) {
        case kBasic:
            levelBasicSetPrefs();
            break;
        case kIntermediate:
            levelIntermediateSetPrefs();
            break;
        case kAdvanced:
            levelAdvancedSetPrefs();
            break;
        default:
            break;
    }
}

void PrefsWindowController::levelBasicSetPrefs() {
    applyLevelPreset(kBasic);
    // 23. The level's controls enabled.
    levelBasicSetPrefsEnabled();
}

void PrefsWindowController::levelIntermediateSetPrefs() {
    applyLevelPreset(kIntermediate);
    // 23. The level's controls enabled.
    levelIntermediateSetPrefsEnabled();
}

void PrefsWindowController::levelAdvancedSetPrefs() {
    applyLevelPreset(kAdvanced);
    // 23. The level's controls enabled.
    levelAdvancedSetPrefsEnabled();
}

void PrefsWindowController::applyLevelPreset(int presetLevel) {
    AGlobal& g = sharedGlobal();
    const bool basic = presetLevel == kBasic;
    const bool advanced = presetLevel == kAdvanced;
    // 1. The level's own members (the radio stored "TWLevel").
    g.levelBasic = flagOf(basic);
    g.levelIntermediate = flagOf(presetLevel == kIntermediate);
    g.levelAdvanced = flagOf(advanced);
    // 2. American Standard for both sides.
    storeSetting(QStringLiteral("TWAmerStd"), 0);
    storeSetting(QStringLiteral("TWEnemyAmerStd"), 0);
    // 3. 16-18 below Advanced, 15-17 at Advanced.
    storeBoth("No_Trump", advanced ? 1 : 2);
    // 4. Blackwood.
    storeBoth("BlackWood_Gerber", 0);
    // 5. Weak jump overcalls; none at all at Basic.
    if (basic) {
        clearJumpOvercalls();
        for (PrefsSide side : kBothSides) deselectAll(outlets(side).jpOverCall);
    } else {
        storeBoth("JpOverCall", 0);
    }
    // 6. Strong twos below Advanced, weak twos at Advanced.
    storeSetting(QStringLiteral("TWWk2Bid"), advanced ? 0 : 1);
    storeSetting(QStringLiteral("TWEnemyWk2Bid"), advanced ? 0 : 1);
    // 7. and 8. No ACOL conventions and no weak notrump.
    storeBoth("HerbNeg", 0);
    storeBoth("Benj2", 0);
    storeSetting(QStringLiteral("TWWkNT"), 0);
    storeSetting(QStringLiteral("TWEnemyWkNT"), 0);
    for (PrefsSide side : kBothSides) setLabelColor(outlets(side).vuls, kLabelBlack);
    // 9. to 18. The level's conventions.
    for (const PresetRow& row : kPresetSwitches) {
        storeBoth(row.suffix, row.values[presetLevel]);
    }
    // 19. The natural defence to 1NT.
    if (advanced) {
        for (PrefsSide side : kBothSides) {
            setCellsEnabled(outlets(side).defTo1NT, true);
            setLabelColor(outlets(side).hamilton, kLabelBlack);
        }
    }
    storeSetting(QStringLiteral("TWDefTo1NT"), kNaturalValue);
    storeSetting(QStringLiteral("TWEnemyDefTo1NT"), kNaturalValue);
    // 20. No Lebensohl.
    storeBoth("Lebensohl", 0);
    if (advanced) {
        for (PrefsSide side : kBothSides) {
            setEnabled(conventionCheckbox(side, QStringLiteral("Lebensohl")), true);
        }
    }
    // 21. and 22. Rubber scoring. A Chicago set under way ends only as the scoring radio ends
    // it: the user is asked first, and "Cancel" keeps the set, its scores and its N-Y variant.
    if (g.scoringMode != 0) TWScoreRadioAction(0);
    if (g.scoringMode != 0) return;
    defaults().setInteger(QStringLiteral("TWScoring"), 0);
    setChecked(TWNYCheckbox, false);
    g.optNY = 0;
    defaults().setInteger(QStringLiteral("TWNY"), 0);
}

// ---- Enabling ----------------------------------------------------------------------------

void PrefsWindowController::levelBasicSetPrefsEnabled() {
    enableBasicOrIntermediate(kBasic);
}

void PrefsWindowController::levelIntermediateSetPrefsEnabled() {
    enableBasicOrIntermediate(kIntermediate);
}

void PrefsWindowController::enableBasicOrIntermediate(int enablingLevel) {
    const bool basic = enablingLevel == kBasic;
    suspendedSlamStep(false);
    for (PrefsSide side : kBothSides) {
        SideOutlets& o = outlets(side);
        setCellsEnabled(o.amerAcol, true);
        setCellEnabled(o.noTrump, 0, false);
        setCellEnabled(o.noTrump, 1, true);
        setCellEnabled(o.noTrump, 2, true);
        setCellsEnabled(o.blackwoodGerber, true);
        setCellsEnabled(o.jpOverCall, !basic);
        setCellEnabled(o.wk2Bid, 0, false);
        setCellEnabled(o.wk2Bid, 1, true);
        for (const EnableRow& row : kEnabledCheckboxes) {
            const int enabled = basic ? row.basic : row.intermediate;
            if (enabled < 0) continue;
            setEnabled(conventionCheckbox(side, QString::fromLatin1(row.suffix)), enabled != 0);
        }
        if (platform::RadioMatrix* defence = o.defTo1NT) {
            setCellsEnabled(defence, false);
            setCellEnabled(defence, kNaturalRow, true, kNaturalColumn);
        }
        setLabelColor(o.hamilton, kLabelDarkGrey);
    }
    // Basic plays no jump overcalls at all.
    if (basic) {
        for (PrefsSide side : kBothSides) deselectAll(outlets(side).jpOverCall);
        clearJumpOvercalls();
    }
    ruleD();
    enableNYCheckbox();
}

// At Advanced every convention control is open, then the rules below close some of them.
// Opening them all first matters after a lower level: its enabling left most conventions
// disabled, and Advanced would otherwise keep them so, with no way to change them.
void PrefsWindowController::levelAdvancedSetPrefsEnabled() {
    enableEveryConventionControl();
    for (PrefsSide side : kBothSides) setCellsEnabled(outlets(side).wk2Bid, true);
    advancedRuleA();
    if (sharedGlobal().conventionsSaved) {
        suspendedSlamStep(true);
    } else {
        advancedRuleB();
    }
    advancedRuleC(PrefsSide::NorthSouth);
    advancedRuleC(PrefsSide::EastWest);
    ruleD();
    for (PrefsSide side : kBothSides) setCellsEnabled(outlets(side).jpOverCall, true);
    enableNYCheckbox();
}

void PrefsWindowController::enableEveryConventionControl() {
    for (PrefsSide side : kBothSides) {
        SideOutlets& o = outlets(side);
        for (platform::RadioMatrix* matrix :
             {o.amerAcol.data(), o.noTrump.data(), o.blackwoodGerber.data(), o.defTo1NT.data()}) {
            setCellsEnabled(matrix, true);
        }
        for (const QPointer<QCheckBox>& box : std::as_const(o.checkboxes)) {
            setEnabled(box, true);
        }
        setLabelColor(o.hamilton, kLabelBlack);
        // The ties between checkboxes still hold: majors-only needs transfers, and Benjamin
        // twos and Herbert negatives exclude each other.
        const auto on = [side](const char* suffix) {
            return defaults().boolForKey(prefsKey(side, QString::fromLatin1(suffix)));
        };
        setEnabled(conventionCheckbox(side, QStringLiteral("MajOnly")), on("TransfBd"));
        setEnabled(conventionCheckbox(side, QStringLiteral("HerbNeg")), !on("Benj2"));
        setEnabled(conventionCheckbox(side, QStringLiteral("Benj2")), !on("HerbNeg"));
    }
}

// While the bidding has North-South's slam conventions switched to Gerber, the suspended
// side's radio shows Gerber and only Gerber can be chosen.
void PrefsWindowController::suspendedSlamStep(bool advanced) {
    const AGlobal& g = sharedGlobal();
    if (!g.conventionsSaved) return;
    const PrefsSide side = g.ewSlamConventionsOn ? PrefsSide::NorthSouth : PrefsSide::EastWest;
    platform::RadioMatrix* slam = outlets(side).blackwoodGerber;
    selectRow(slam, 1);
    setCellEnabled(slam, 1, true);
    setCellEnabled(slam, 0, false);
    if (advanced) {
        QCheckBox* splinter = conventionCheckbox(side, QStringLiteral("Splinter"));
        setChecked(splinter, false);
        setEnabled(splinter, false);
    }
}

// a. Splinters exclude Gerber.
void PrefsWindowController::advancedRuleA() {
    for (PrefsSide side : {PrefsSide::EastWest, PrefsSide::NorthSouth}) {
        if (defaults().boolForKey(prefsKey(side, QStringLiteral("Splinter")))) {
            setCellEnabled(outlets(side).blackwoodGerber, 1, false);
        }
    }
}

// b. Gerber excludes splinters.
void PrefsWindowController::advancedRuleB() {
    const AGlobal& g = sharedGlobal();
    if (g.ewGerber) {
        setEnabled(conventionCheckbox(PrefsSide::EastWest, QStringLiteral("Splinter")), false);
    } else if (g.nsGerber) {
        setEnabled(conventionCheckbox(PrefsSide::NorthSouth, QStringLiteral("Splinter")), false);
    }
}

// c. The weak notrump throughout plays 12-14 and weak twos only; ACOL plays weak twos and no
// American raises and rebids.
void PrefsWindowController::advancedRuleC(PrefsSide side) {
    SideOutlets& o = outlets(side);
    if (defaults().boolForKey(prefsKey(side, QStringLiteral("WkNT")))) {
        selectRow(o.wk2Bid, 0);
        setCellsEnabled(o.wk2Bid, false);
        selectRow(o.noTrump, 0);
        setCellEnabled(o.noTrump, 0, true);
        setCellEnabled(o.noTrump, 1, false);
        setCellEnabled(o.noTrump, 2, false);
        return;
    }
    if (!isOn(switchesOf(side).acol)) return;
    setCellsEnabled(o.wk2Bid, false);
    setEnabled(conventionCheckbox(side, QStringLiteral("InvertMinor")), false);
    setCellEnabled(o.noTrump, 1, true);
    setCellEnabled(o.noTrump, 2, true);
    for (const char* suffix : {"NwMnF", "1NTForce", "2NTJacoby"}) {
        setEnabled(conventionCheckbox(side, QString::fromLatin1(suffix)), false);
    }
}

// d. An ACOL side plays neither new minor forcing, forcing 1NT nor Jacoby 2NT.
void PrefsWindowController::ruleD() {
    for (PrefsSide side : kBothSides) {
        if (!isOn(switchesOf(side).acol)) continue;
        for (const char* suffix : {"NwMnF", "1NTForce", "2NTJacoby"}) {
            setEnabled(conventionCheckbox(side, QString::fromLatin1(suffix)), false);
        }
    }
}

// N-Y is a Chicago variant.
void PrefsWindowController::enableNYCheckbox() {
    setEnabled(TWNYCheckbox, sharedGlobal().scoringMode == 1);
}

// ---- The slam conventions after a suspension ---------------------------------------------

void PrefsWindowController::doGerberChangeBackSetPrefEnabled() {
    AGlobal& g = sharedGlobal();
    // Only North-South's own suspension saved their slam switches: after East-West's alone the
    // saved copy is stale, and North-South playing Gerber would lose it (neither Blackwood nor
    // Gerber for the rest of the run).
    if (!g.conventionsSaved) return;
    platform::RadioMatrix* slam = outlets(PrefsSide::NorthSouth).blackwoodGerber;
    QCheckBox* splinter = conventionCheckbox(PrefsSide::NorthSouth, QStringLiteral("Splinter"));
    const bool advanced = level() == kAdvanced;
    // 1. Blackwood back on screen, or Gerber choosable again.
    if (g.startupConventionCopy[kSavedBlackwood]) {
        selectRow(slam, 0);
        setCellEnabled(slam, 0, true);
    } else if (g.startupConventionCopy[kSavedGerber]) {
        setCellEnabled(slam, 0, true);
    }
    // 2. and 4. Splinters back, or choosable again at Advanced.
    if (g.startupConventionCopy[kSavedSplinter]) {
        setChecked(splinter, true);
        setEnabled(splinter, true);
    } else if (advanced) {
        setEnabled(splinter, true);
    }
    // 3.
    g.nsGerber = g.startupConventionCopy[kSavedGerber];
}
