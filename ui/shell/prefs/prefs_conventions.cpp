// The convention controls of the "Conventions" (North-South) and "Enemy Conventions"
// (East-West) panes, with the rules that tie some of them together: Benjamin twos and Herbert
// negatives exclude each other and need ACOL, Top & Bottom needs Michaels, majors-only needs
// transfers, and at the Advanced level splinters and Gerber exclude each other.
#include <QCheckBox>

#include "ui/platform/preferences_window_base.h"
#include "ui/platform/sound.h"
#include "ui/platform/window_utilities.h"
#include "ui/shell/prefs/prefs_support.h"
#include "ui/shell/prefs/prefs_window_controller.h"
#include "ui/shell/prefs/settings_registry.h"

using namespace prefs;

namespace {

constexpr int kAdvanced = 2;

QString key(PrefsSide side, const char* suffix) {
    return prefsKey(side, QString::fromLatin1(suffix));
}

}  // namespace

void PrefsWindowController::conventionCheckboxAction(PrefsSide side, const QString& suffix,
                                                     bool on) {
    storeSetting(prefsKey(side, suffix), on ? 1 : 0);
}

// Top & Bottom is a kind of Michaels cue bid: no Michaels, no Top & Bottom.
void PrefsWindowController::TWMichaelsCheckboxAction(PrefsSide side, bool on) {
    setMember(switchesOf(side).michaels, on);
    if (!on) {
        storeOff(key(side, "Top_Bottom"));
        setChecked(conventionCheckbox(side, QStringLiteral("Top_Bottom")), false);
    }
    defaults().setInteger(key(side, "Michaels"), on ? 1 : 0);
}

// Transfers to the majors only is a limit on transfers: no transfers, no limit.
void PrefsWindowController::TWTransfBdCheckboxAction(PrefsSide side, bool on) {
    setMember(switchesOf(side).transfers, on);
    QCheckBox* majorsOnly = conventionCheckbox(side, QStringLiteral("MajOnly"));
    setEnabled(majorsOnly, on);
    if (!on) storeOff(key(side, "MajOnly"));
    defaults().setInteger(key(side, "TransfBd"), on ? 1 : 0);
}

// At Advanced, a splinter bidder asks for aces by Blackwood: Gerber is not offered. The
// Blackwood so chosen is stored too, so that the radio shown again and the next start play
// the Blackwood the window showed, not a Gerber that the splinters exclude.
void PrefsWindowController::TWSplinterCheckboxAction(PrefsSide side, bool on) {
    const SideSwitches& s = switchesOf(side);
    setMember(s.splinter, on);
    if (level() == kAdvanced) {
        platform::RadioMatrix* slam = outlets(side).blackwoodGerber;
        if (on) {
            setCellEnabled(slam, 0, true);
            setCellEnabled(slam, 1, false);
            selectRow(slam, 0);
            setMember(s.blackwood, true);
            setMember(s.gerber, false);
            defaults().setInteger(key(side, "BlackWood_Gerber"), 0);
        } else {
            setCellEnabled(slam, 1, true);
        }
    }
    defaults().setInteger(key(side, "Splinter"), on ? 1 : 0);
}

// Benjamin twos and Herbert negatives: ACOL only, and never together.
void PrefsWindowController::TWBenj2CheckboxAction(PrefsSide side, bool on) {
    const SideSwitches& s = switchesOf(side);
    QCheckBox* benjamin = conventionCheckbox(side, QStringLiteral("Benj2"));
    if (!isOn(s.acol)) {
        doACOLAert();
        setChecked(benjamin, false);
        return;
    }
    setMember(s.benj, on);
    QCheckBox* herbert = conventionCheckbox(side, QStringLiteral("HerbNeg"));
    if (on) {
        storeOff(key(side, "HerbNeg"));
        setEnabled(herbert, false);
    } else {
        setEnabled(herbert, true);
    }
    defaults().setInteger(key(side, "Benj2"), on ? 1 : 0);
}

void PrefsWindowController::TWHerbNegCheckboxAction(PrefsSide side, bool on) {
    const SideSwitches& s = switchesOf(side);
    QCheckBox* herbert = conventionCheckbox(side, QStringLiteral("HerbNeg"));
    if (!isOn(s.acol)) {
        doACOLAert();
        setChecked(herbert, false);
        return;
    }
    setMember(s.herbNeg, on);
    QCheckBox* benjamin = conventionCheckbox(side, QStringLiteral("Benj2"));
    if (on) {
        storeOff(key(side, "Benj2"));
        setEnabled(benjamin, false);
    } else {
        setEnabled(benjamin, true);
    }
    defaults().setInteger(key(side, "HerbNeg"), on ? 1 : 0);
}

// Weak twos (row 0) or strong twos (row 1).
void PrefsWindowController::TWWk2BidRadioAction(PrefsSide side, int row) {
    if (row == 0 || row == 1) setWeakTwos(side, row == 0);
    defaults().setInteger(key(side, "Wk2Bid"), row);
}

// Weak (row 0) or intermediate (row 1) jump overcalls.
void PrefsWindowController::TWJpOverCallRadioAction(PrefsSide side, int row) {
    const SideSwitches& s = switchesOf(side);
    if (row == 0 || row == 1) {
        setMember(s.weakJumpOvercalls, row == 0);
        setMember(s.intermediateJumpOvercalls, row == 1);
    }
    defaults().setInteger(key(side, "JpOverCall"), row);
}

// Blackwood (row 0) or Gerber (row 1); at Advanced, Gerber turns splinters off.
void PrefsWindowController::TWBlackWood_GerberRadioAction(PrefsSide side, int row) {
    const SideSwitches& s = switchesOf(side);
    if (row == 0 || row == 1) {
        setMember(s.blackwood, row == 0);
        setMember(s.gerber, row == 1);
    }
    if (level() == kAdvanced) {
        QCheckBox* splinter = conventionCheckbox(side, QStringLiteral("Splinter"));
        if (isOn(s.gerber)) {
            storeOff(key(side, "Splinter"));
            setEnabled(splinter, false);
        } else {
            setEnabled(splinter, true);
        }
    }
    defaults().setInteger(key(side, "BlackWood_Gerber"), row);
}

// One defence to the opponents' 1NT, stored as 2 x row + column like the other radio groups
// so that the choice outlasts the run.
void PrefsWindowController::TWDefTo1NTRadioAction(PrefsSide side, int row, int column) {
    if (side == PrefsSide::NorthSouth) {
        initializeTWDefTo1NT();
    } else {
        initializeTWEnemyDefTo1NT();
    }
    const int value = 2 * row + (column == 0 ? 0 : 1);
    if (row >= 0 && row <= 4) storeSetting(key(side, "DefTo1NT"), value);
}

void PrefsWindowController::doACOLAert() {
    platform::beep();
    alertWithMessageText(tr("You MUST select ACOL bidding before you select this button."),
                         QString(), tr("OK"), QString(), QString(), QString(), m_window.data());
}
