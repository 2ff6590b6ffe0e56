// A preferences window on a fresh record: the defaults registered and copied in (the first
// start of the program), the window built, alerts answered by a test responder.
#pragma once

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QRadioButton>

#include <memory>

#include "engine/core/global.h"
#include "tests/ui/support/qt_printers.h"
#include "tests/ui/support/responders.h"
#include "ui/platform/radio_matrix.h"
#include "ui/platform/user_defaults.h"
#include "ui/shell/prefs/prefs_window_controller.h"
#include "ui/shell/prefs/settings_registry.h"

using Member = Flag AGlobal::*;

inline AGlobal& g() {
    return sharedGlobal();
}
inline platform::UserDefaults& defaults() {
    return platform::UserDefaults::standard();
}

class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        registerDefaultSettings();
        setCPPPrefstoCocoaPrefValues();
        prefs = std::make_unique<PrefsWindowController>();
        prefs->loadWindow();
    }
    void TearDown() override { prefs.reset(); }

    // Stored settings read back as the program would at its next start: the defaults copied
    // into the record again.
    void restart() { setCPPPrefstoCocoaPrefValues(); }

    PrefsWindowController::SideOutlets& ns() { return prefs->outlets(PrefsSide::NorthSouth); }
    PrefsWindowController::SideOutlets& ew() { return prefs->outlets(PrefsSide::EastWest); }
    QCheckBox* box(PrefsSide side, const char* suffix) {
        return prefs->conventionCheckbox(side, QString::fromLatin1(suffix));
    }
    // Clicks a cell as the user would (nothing happens when the cell is disabled).
    static void click(platform::RadioMatrix* matrix, int row, int column = 0) {
        ASSERT_NE(matrix, nullptr);
        ASSERT_NE(matrix->cellAt(row, column), nullptr);
        matrix->cellAt(row, column)->click();
    }
    static bool enabled(platform::RadioMatrix* matrix, int row, int column = 0) {
        return matrix->isCellEnabled(row, column);
    }

    TestResponder responder;
    std::unique_ptr<PrefsWindowController> prefs;
};
