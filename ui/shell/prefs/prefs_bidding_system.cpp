// Each side's bidding system (American Standard or ACOL), the weak notrump throughout, and
// the 1NT range. ACOL plays weak twos and the 12-14 notrump, a strong range only when
// vulnerable; American Standard plays the level's range and two-bids.
#include <QCheckBox>

#include "ui/platform/preferences_window_base.h"
#include "ui/platform/run_loop.h"
#include "ui/platform/sound.h"
#include "ui/platform/window_utilities.h"
#include "ui/shell/prefs/prefs_support.h"
#include "ui/shell/prefs/prefs_window_controller.h"

using namespace prefs;

namespace {

constexpr int kBasic = 0;
constexpr int kIntermediate = 1;
constexpr int kAdvanced = 2;
constexpr int kRange12to14 = 0;
constexpr int kRange15to17 = 1;
constexpr int kRange16to18 = 2;
constexpr int kWeakTwosRow = 0;
constexpr int kStrongTwosRow = 1;
// The refused strong range goes back to 12-14 on screen this long after the alert.
constexpr double kRangeResetDelay = 0.1;

QString key(PrefsSide side, const char* suffix) {
    return prefsKey(side, QString::fromLatin1(suffix));
}

void storeRange(PrefsSide side, int row) {
    setRange(side, row);
    defaults().setInteger(key(side, "No_Trump"), row);
}

void storeTwos(PrefsSide side, bool weak) {
    setWeakTwos(side, weak);
    defaults().setInteger(key(side, "Wk2Bid"), weak ? kWeakTwosRow : kStrongTwosRow);
}

}  // namespace

void PrefsWindowController::amerStdRadioAction(PrefsSide side, int row) {
    const SideSwitches& s = switchesOf(side);
    SideOutlets& o = outlets(side);
    // 1. The system.
    if (row == 0 || row == 1) {
        setMember(s.acol, row == 1);
        setMember(s.amStd, row == 0);
    }
    defaults().setInteger(key(side, "AmerStd"), row);

    // 2. American Standard plays neither the weak notrump nor the ACOL twos' conventions.
    if (isOn(s.amStd)) {
        for (const char* suffix : {"WkNT", "Benj2", "HerbNeg"}) {
            if (!defaults().boolForKey(key(side, suffix))) continue;
            setChecked(conventionCheckbox(side, QString::fromLatin1(suffix)), false);
            storeSetting(key(side, suffix), 0);
        }
    }

    // 3. The range and the two-bids the system and the level call for.
    const int playingLevel = level();
    const bool weakNotrump = defaults().boolForKey(key(side, "WkNT"));
    if (playingLevel != kBasic && weakNotrump) {
        // A: ACOL's weak notrump throughout.
        storeRange(side, kRange12to14);
        storeTwos(side, true);
        selectRow(o.wk2Bid, kWeakTwosRow);
        setCellsEnabled(o.wk2Bid, false);
        selectRow(o.noTrump, kRange12to14);
        setCellEnabled(o.noTrump, kRange12to14, true);
        setCellEnabled(o.noTrump, kRange15to17, false);
        setCellEnabled(o.noTrump, kRange16to18, false);
        return;
    }
    if (isOn(s.acol) && !weakNotrump) {
        // B: ACOL, weak notrump when not vulnerable; no American raises and rebids.
        storeRange(side, kRange12to14);
        storeTwos(side, true);
        selectRow(o.wk2Bid, kWeakTwosRow);
        setCellsEnabled(o.wk2Bid, false);
        setCellEnabled(o.noTrump, kRange15to17, true);
        setCellEnabled(o.noTrump, kRange16to18, true);
        storeOff(key(side, "InvertMinor"));
        setChecked(conventionCheckbox(side, QStringLiteral("InvertMinor")), false);
        setEnabled(conventionCheckbox(side, QStringLiteral("InvertMinor")), false);
        for (const char* suffix : {"NwMnF", "1NTForce", "2NTJacoby"}) {
            storeOff(key(side, suffix));
            setEnabled(conventionCheckbox(side, QString::fromLatin1(suffix)), false);
        }
        return;
    }
    if (!isOn(s.amStd)) return;  // F: ACOL with the weak notrump at Basic stays as it is
    if (playingLevel == kBasic || playingLevel == kIntermediate) {
        // C and D: a strong 16-18 notrump and strong twos.
        storeRange(side, kRange16to18);
        storeTwos(side, false);
        selectRow(o.wk2Bid, kStrongTwosRow);
        setCellEnabled(o.wk2Bid, kStrongTwosRow, true);
        setCellEnabled(o.wk2Bid, kWeakTwosRow, false);
        setCellEnabled(o.noTrump, kRange12to14, false);
        setCellEnabled(o.noTrump, kRange15to17, true);
        setCellEnabled(o.noTrump, kRange16to18, true);
        if (playingLevel == kIntermediate) {
            for (const char* suffix : {"InvertMinor", "NwMnF", "1NTForce", "2NTJacoby"}) {
                setEnabled(conventionCheckbox(side, QString::fromLatin1(suffix)), true);
            }
        }
        return;
    }
    if (playingLevel != kAdvanced) return;
    // E: 15-17 and weak twos, every choice open.
    storeRange(side, kRange15to17);
    storeTwos(side, true);
    selectRow(o.wk2Bid, kWeakTwosRow);
    setCellsEnabled(o.wk2Bid, true);
    setCellsEnabled(o.noTrump, true);
    for (const char* suffix : {"NwMnF", "1NTForce", "2NTJacoby"}) {
        setEnabled(conventionCheckbox(side, QString::fromLatin1(suffix)), true);
    }
    alertWithMessageText(tr("Be sure to reset ALL your bid conventions using the above "
                            "Conventions and Enemy Conventions menu items."),
                         tr("When changing from ACOLF all conventions may not be properly set."),
                         tr("OK"), QString(), QString(), QString(), m_window.data());
    setEnabled(conventionCheckbox(side, QStringLiteral("InvertMinor")), true);
}

// The weak notrump throughout (ACOL only): 12-14 and weak twos at every vulnerability. Both
// sides act alike.
void PrefsWindowController::weakNotrumpCheckboxAction(PrefsSide side, bool on) {
    const SideSwitches& s = switchesOf(side);
    SideOutlets& o = outlets(side);
    QCheckBox* weakNotrump = conventionCheckbox(side, QStringLiteral("WkNT"));
    // 1. ACOL only.
    if (!isOn(s.acol)) {
        doACOLAert();
        setChecked(weakNotrump, false);
        return;
    }
    // 2. The switch and its default.
    setMember(s.weakNotrump, on);
    defaults().setInteger(key(side, "WkNT"), on ? 1 : 0);
    const int playingLevel = level();
    if (on) {
        // 3. 12-14 and weak twos, nothing else offered.
        storeRange(side, kRange12to14);
        storeTwos(side, true);
        selectRow(o.wk2Bid, kWeakTwosRow);
        setCellsEnabled(o.wk2Bid, false);
        selectRow(o.noTrump, kRange12to14);
        setCellEnabled(o.noTrump, kRange12to14, true);
        setCellEnabled(o.noTrump, kRange15to17, false);
        setCellEnabled(o.noTrump, kRange16to18, false);
        return;
    }
    // 4. Off at Intermediate: the level's 16-18 and strong twos; elsewhere the side keeps
    // its range and twos. The strong twos are stored as well as switched: the two-bid radio
    // shows its stored value, and the next start would otherwise bring back weak twos.
    if (playingLevel == kIntermediate) {
        storeRange(side, kRange16to18);
        storeTwos(side, false);
        selectRow(o.wk2Bid, kStrongTwosRow);
        selectRow(o.noTrump, kRange16to18);
    }
    // 5. The ranges are open again (12-14 not at Basic).
    setCellEnabled(o.noTrump, kRange15to17, true);
    setCellEnabled(o.noTrump, kRange16to18, true);
    if (playingLevel != kBasic) setCellEnabled(o.noTrump, kRange12to14, true);
}

// The 1NT range. Under ACOL a strong range is allowed only while the side is vulnerable.
void PrefsWindowController::noTrumpRadioAction(PrefsSide side, int row) {
    const SideSwitches& s = switchesOf(side);
    if (row == kRange12to14) {
        storeRange(side, kRange12to14);
        return;
    }
    if (row != kRange15to17 && row != kRange16to18) return;
    if (!isOn(s.acol) || isOn(s.vulnerable)) {
        storeRange(side, row);
        return;
    }
    doNo_TrumpRadioAlert();
    setRange(side, kRange12to14);
    platform::RunLoop::main().performAfter(kRangeResetDelay, this, [this, side] {
        if (side == PrefsSide::NorthSouth) {
            TWNo_TrumpRadioReset();
        } else {
            TWEnemyNo_TrumpRadioReset();
        }
    });
}

void PrefsWindowController::doNo_TrumpRadioAlert() {
    platform::beep();
    alertWithMessageText(
        tr("When using the ACOL convention and NOT vulnerable, you must play weak no-trump."),
        QString(), tr("OK"), QString(), QString(), QString(), m_window.data());
}

void PrefsWindowController::TWNo_TrumpRadioReset() {
    defaults().setInteger(QStringLiteral("TWNo_Trump"), kRange12to14);
}

void PrefsWindowController::TWEnemyNo_TrumpRadioReset() {
    defaults().setInteger(QStringLiteral("TWEnemyNo_Trump"), kRange12to14);
}
