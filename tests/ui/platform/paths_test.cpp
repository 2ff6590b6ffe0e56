/*
 * Checks that the data folder is created on request under XDG_DATA_HOME and that the configuration
 * folder is named under XDG_CONFIG_HOME.
 */
#include "ui/platform/paths.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "tests/ui/support/qt_printers.h"

namespace {

TEST(PathsTest, TheFoldersLieInTheXdgPlaces) {
    const QString data = qEnvironmentVariable("XDG_DATA_HOME");
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    // This must stop the test: QDir takes an empty path as the working directory, which the next
    // line would delete.
    ASSERT_FALSE(data.isEmpty());
    QDir(data).removeRecursively();  // a fresh home: even the parent folder is missing
    const QString folder = platform::applicationSupportFolder();
    EXPECT_EQ(folder, data + "/Trumpwell");
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(platform::configFolder(), config + "/Trumpwell");
}

}  // namespace
