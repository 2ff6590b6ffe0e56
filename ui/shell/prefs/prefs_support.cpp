/*
 * Lets the preference actions treat both sides with the same code: a table of member pointers
 * picks the side's flags in the shared game record, and the setters write through it. Storing a
 * setting updates the record and the default together, while the range and weak-two setters touch
 * the record alone, so their callers must store the default separately.
 */
#include "ui/shell/prefs/prefs_support.h"

#include "ui/shell/prefs/settings_registry.h"

namespace prefs {

// The entries are matched to the fields of SideSwitches by position. They all have the same type,
// so two swapped entries would still compile and would quietly switch the wrong convention. The
// tables are built on first use and last as long as the program, so the reference can be kept.
const SideSwitches& switchesOf(PrefsSide side) {
    static const SideSwitches northSouth{
        &AGlobal::nsAcol,         &AGlobal::nsAmStd,           &AGlobal::nsWeakNotrump,
        &AGlobal::nsBenj,         &AGlobal::nsHerbNeg,         &AGlobal::nsZelInvMinorR,
        &AGlobal::nsNwMinor,      &AGlobal::nsForcing1NT,      &AGlobal::nsJacoby2NT,
        &AGlobal::nsBlackwood,    &AGlobal::nsGerber,          &AGlobal::nsSplinter,
        &AGlobal::nsMichaelsCueB, &AGlobal::nsMichaels2Higher, &AGlobal::nsJtb,
        &AGlobal::nsMajOnly,      &AGlobal::nsT12To14,         &AGlobal::nsT15To17,
        &AGlobal::nsT16To18,      &AGlobal::nsTwoWeakBid,      &AGlobal::nsTwoStrongBid,
        &AGlobal::nsWeakOvercall, &AGlobal::nsIntOvercall,     &AGlobal::nsVulnerable,
    };
    // Same order as above, though the names differ: the eighteenth entry is range15to17 in both,
    // nsT15To17 there and ewNtRange15to17 here.
    static const SideSwitches eastWest{
        &AGlobal::ewAcol,
        &AGlobal::ewAmericanStandard,
        &AGlobal::ewWeakNt,
        &AGlobal::ewBenjaminTwos,
        &AGlobal::ewHerbertNegatives,
        &AGlobal::ewZelInvertedMinors,
        &AGlobal::ewNwMinor,
        &AGlobal::ewForcing1NT,
        &AGlobal::ewJacoby2NT,
        &AGlobal::ewBlackwood,
        &AGlobal::ewGerber,
        &AGlobal::ewSplinter,
        &AGlobal::ewMichaelsCueBid,
        &AGlobal::ewMichaelsTopAndBottom,
        &AGlobal::ewJacobyTransfers,
        &AGlobal::ewTransfersMajorsOnly,
        &AGlobal::ewNtRange12to14,
        &AGlobal::ewNtRange15to17,
        &AGlobal::ewNtRange16to18,
        &AGlobal::ewWeakTwoBids,
        &AGlobal::ewStrongTwoBids,
        &AGlobal::ewWeakJumpOvercalls,
        &AGlobal::ewIntermediateOvercalls,
        &AGlobal::ewVulnerable,
    };
    return side == PrefsSide::NorthSouth ? northSouth : eastWest;
}

// The record is written first, so it already holds the new value when the default changes.
void storeSetting(const QString& key, int value) {
    copySettingValueToRecord(key, value);
    defaults().setInteger(key, value);
}

// Stores a boolean, where storeSetting would store an integer.
void storeOff(const QString& key) {
    copySettingValueToRecord(key, 0);
    defaults().setBool(key, false);
}

// Writes all three flags each time, so the earlier choice is cleared: row 1 gives 0, 1, 0. A row
// outside 0 to 2 leaves all three off.
void setRange(PrefsSide side, int row) {
    const SideSwitches& s = switchesOf(side);
    setMember(s.range12to14, row == 0);
    setMember(s.range15to17, row == 1);
    setMember(s.range16to18, row == 2);
}

void setWeakTwos(PrefsSide side, bool weak) {
    const SideSwitches& s = switchesOf(side);
    setMember(s.weakTwos, weak);
    setMember(s.strongTwos, !weak);
}

// In Qt this emits toggled but not clicked. The panes connect their actions to clicked, so one
// action can tick another box without running that box's action.
void setChecked(QCheckBox* box, bool on) {
    if (box) box->setChecked(on);
}

void setEnabled(QWidget* control, bool enabled) {
    if (control) control->setEnabled(enabled);
}

// The column comes last so that it can be left out, whereas the matrix takes it second. Integers
// and booleans convert silently: passing (matrix, 4, 1, false) would enable cell (4, 0).
void setCellEnabled(platform::RadioMatrix* matrix, int row, bool enabled, int column) {
    if (matrix) matrix->setCellEnabled(row, column, enabled);
}

// Covers each column as well as each row, so the 1NT defence has all ten of its cells set, the
// hidden one included.
void setCellsEnabled(platform::RadioMatrix* matrix, bool enabled) {
    if (!matrix) return;
    for (int row = 0; row < matrix->rows(); ++row) {
        for (int column = 0; column < matrix->columns(); ++column) {
            matrix->setCellEnabled(row, column, enabled);
        }
    }
}

void selectRow(platform::RadioMatrix* matrix, int row, int column) {
    if (matrix) matrix->selectCell(row, column);
}

void deselectAll(platform::RadioMatrix* matrix) {
    if (matrix) matrix->deselectAllCells();
}

}  // namespace prefs
