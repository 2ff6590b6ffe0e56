/*
 * Reads and writes settings through one shared store and checks value lookup, type conversion,
 * storage and the controls bound to keys. A read takes the stored value first, then the registered
 * default, then zero, false or empty text. A write emits didChange and refreshes the bound
 * controls before it returns, so no test has to wait. Because the store outlives each test, a
 * connection that captures locals has to be removed, and the tests count on their keys having no
 * stored value at the start.
 */
#include "ui/platform/user_defaults.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>

#include "tests/ui/support/qt_printers.h"
#include "ui/platform/radio_matrix.h"

namespace {

using platform::UserDefaults;

UserDefaults& defaults() {
    return UserDefaults::standard();
}

TEST(UserDefaultsTest, StoredValuesOverrideRegisteredOnes) {
    defaults().registerDefaults({{"TWLevel", 2}, {"TWPlaySounds", true}});
    EXPECT_EQ(defaults().integerForKey("TWLevel"), 2);
    EXPECT_FALSE(defaults().hasStoredValue("TWLevel"));
    // A stored zero counts as a value: it hides the registered 2 until the key is removed.
    defaults().setInteger("TWLevel", 0);
    EXPECT_EQ(defaults().integerForKey("TWLevel"), 0);
    defaults().removeObject("TWLevel");
    EXPECT_EQ(defaults().integerForKey("TWLevel"), 2);
    // A key neither registered nor stored reads as nothing.
    EXPECT_EQ(defaults().integerForKey("CummulativeNSwins"), 0);
    EXPECT_FALSE(defaults().boolForKey("CummulativeNSwins"));
    EXPECT_TRUE(defaults().stringForKey("CummulativeNSwins").isEmpty());
}

TEST(UserDefaultsTest, BooleansAndIntegersReadEachOther) {
    struct Case {
        QVariant stored;
        bool asBool;
        int asInteger;
    };
    // Each value is read both ways. Numbers other than zero are true and keep their value as
    // integers, so -1 gives true and -1. Text is parsed: "YES" gives 1 and "7" gives 7. A fraction
    // is cut, not rounded, so 1.9 reads as 1.
    const Case cases[] = {
        {true, true, 1},
        {false, false, 0},
        {1, true, 1},
        {0, false, 0},
        {2, true, 2},
        {-1, true, -1},
        {QString("true"), true, 1},
        {QString("false"), false, 0},
        {QString("7"), true, 7},
        {QString("YES"), true, 1},
        {QString(""), false, 0},
        {1.9, true, 1},
    };
    for (const Case& c : cases) {
        defaults().setObject("key", c.stored);
        EXPECT_EQ(defaults().boolForKey("key"), c.asBool) << c.stored.toString().toStdString();
        EXPECT_EQ(defaults().integerForKey("key"), c.asInteger)
            << c.stored.toString().toStdString();
    }
}

TEST(UserDefaultsTest, ValuesAreStoredAtOnceInTheXdgConfigFolder) {
    defaults().setBool("TWAnimate", false);
    defaults().setInteger("TWSvHdFocus", 4);
    const QString path = defaults().storagePath();
    EXPECT_TRUE(path.startsWith(
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/Trumpwell/"));
    // What a later run reads back: the file's text values through the same conversions.
    QSettings file(path, QSettings::IniFormat);
    EXPECT_FALSE(platform::variantToBool(file.value("TWAnimate")));
    EXPECT_EQ(platform::variantToInteger(file.value("TWSvHdFocus")), 4);
}

TEST(UserDefaultsTest, TheChangeNoticeArrivesBeforeTheSetterReturns) {
    QStringList changed;
    QObject::connect(&defaults(), &UserDefaults::didChange,
                     [&](const QString& key) { changed << key; });
    defaults().setBool("TWShowHCPs", false);
    EXPECT_EQ(changed, QStringList({"TWShowHCPs"}));
    defaults().removeObject("TWShowHCPs");
    // Removing a stored value counts as a change too and is announced like a write.
    EXPECT_EQ(changed.size(), 2);
    // The lambda refers to a local list while the store lives on, so the connection must go before
    // the test returns. The null arguments drop every connection to this signal, not just the one
    // made here.
    QObject::disconnect(&defaults(), &UserDefaults::didChange, nullptr, nullptr);
}

TEST(UserDefaultsTest, BoundControlsShowTheirDefaultWithoutRunningTheirActions) {
    defaults().registerDefaults({{"TWRKC", true}, {"TWDefTo1NT", 5}});
    QCheckBox checkbox;
    platform::RadioMatrix matrix(5, 2);
    int actions = 0;
    // QCheckBox emits toggled for changes made by code as well as by clicks, so the count stays at
    // zero only if the binding keeps the signal from getting out.
    QObject::connect(&checkbox, &QCheckBox::toggled, [&] { ++actions; });
    QObject::connect(&matrix, &platform::RadioMatrix::activated, [&] { ++actions; });

    defaults().bindCheckbox("TWRKC", &checkbox);
    defaults().bindRadioMatrix("TWDefTo1NT", &matrix);
    EXPECT_TRUE(checkbox.isChecked());
    // Cells are numbered row by row from zero: with two columns, value 5 is row 2, column 1, since
    // 2 * 2 + 1 = 5. The ten cells hold 0 to 9, so 8 below has a cell and 12 has none.
    EXPECT_EQ(matrix.selectedRow(), 2);
    EXPECT_EQ(matrix.selectedColumn(), 1);

    // A rule that moves a control only by storing its default.
    defaults().setBool("TWRKC", false);
    defaults().setInteger("TWDefTo1NT", 8);
    EXPECT_FALSE(checkbox.isChecked());
    EXPECT_EQ(matrix.selectedValue(), 8);
    defaults().setInteger("TWDefTo1NT", 12);  // outside the matrix: no cell
    EXPECT_EQ(matrix.selectedValue(), -1);
    EXPECT_EQ(actions, 0);
}

TEST(UserDefaultsTest, ABindingEndsWithItsControl) {
    // A plain QObject will do as a control; its lifetime bounds the binding and the callback does
    // the refresh.
    auto* control = new QObject;
    int refreshes = 0;
    defaults().bind("TWTricks", control, [&] { ++refreshes; });
    EXPECT_EQ(refreshes, 1);  // shown when bound
    QCheckBox survivor;
    defaults().bindCheckbox("TWTricks", &survivor);
    delete control;

    defaults().setBool("TWTricks", true);
    EXPECT_EQ(refreshes, 1);            // the deleted control is not refreshed
    EXPECT_TRUE(survivor.isChecked());  // the key's other binding still follows it
    EXPECT_TRUE(defaults().boolForKey("TWTricks"));
}

}  // namespace
