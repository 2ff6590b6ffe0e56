// What the preference actions share: each side's switches in the game record, the writes of
// a default together with its bytes, and null-safe control helpers (a controller without a
// window has no controls, and its actions still change the defaults and the record).
#pragma once

#include <QCheckBox>
#include <QString>

#include "engine/core/global.h"
#include "ui/platform/radio_matrix.h"
#include "ui/platform/user_defaults.h"
#include "ui/shell/prefs/prefs_window_controller.h"

namespace prefs {

using Member = Flag AGlobal::*;

// The convention switches of one side that the actions name.
struct SideSwitches {
    Member acol;
    Member amStd;
    Member weakNotrump;
    Member benj;
    Member herbNeg;
    Member invertMinor;
    Member newMinorForcing;
    Member forcing1NT;
    Member jacoby2NT;
    Member blackwood;
    Member gerber;
    Member splinter;
    Member michaels;
    Member topAndBottom;
    Member transfers;
    Member majorsOnly;
    Member range12to14;
    Member range15to17;
    Member range16to18;
    Member weakTwos;
    Member strongTwos;
    Member weakJumpOvercalls;
    Member intermediateJumpOvercalls;
    Member vulnerable;
};

const SideSwitches& switchesOf(PrefsSide side);

inline constexpr PrefsSide kBothSides[] = {PrefsSide::NorthSouth, PrefsSide::EastWest};

inline platform::UserDefaults& defaults() {
    return platform::UserDefaults::standard();
}
inline Flag flagOf(bool on) {
    return on ? 1 : 0;
}
inline int level() {
    return defaults().integerForKey(QStringLiteral("TWLevel"));
}
inline bool isOn(Member member) {
    return sharedGlobal().*member != 0;
}
inline void setMember(Member member, bool on) {
    sharedGlobal().*member = flagOf(on);
}

// Stores the value under the key and writes the key's bytes in the record.
void storeSetting(const QString& key, int value);
// A dependent setting turned off: false stored, its byte 0.
void storeOff(const QString& key);

// The side's 1NT range, one-hot: 0 12-14, 1 15-17, 2 16-18.
void setRange(PrefsSide side, int row);
// Weak twos (true) or strong twos.
void setWeakTwos(PrefsSide side, bool weak);

// Controls: a null control is left alone.
void setChecked(QCheckBox* box, bool on);
void setEnabled(QWidget* control, bool enabled);
void setCellEnabled(platform::RadioMatrix* matrix, int row, bool enabled, int column = 0);
void setCellsEnabled(platform::RadioMatrix* matrix, bool enabled);
void selectRow(platform::RadioMatrix* matrix, int row, int column = 0);
void deselectAll(platform::RadioMatrix* matrix);

}  // namespace prefs
