// The interface tests' main: a headless QApplication made once, fresh XDG folders for the
// run, the bundled font, and the platform's shared state put back after every test.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <memory>

#include "engine/core/random_source.h"
#include "tests/ui/support/ui_state.h"
#include "ui/platform/application.h"

namespace {

// Puts the shared state back after each test, so tests run alike alone or together, and
// starts each test from the same shuffle: the computer seats bid, so the deals a test meets
// must not depend on the tests run before it.
class ResetUiState : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { setShuffleSeed(kShuffleSeed); }
    void OnTestEnd(const ::testing::TestInfo&) override { resetUiState(); }

    static constexpr std::uint64_t kShuffleSeed = 20261212;
};

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Settings and saved files of this run live in folders of its own.
    auto home = std::make_unique<QTemporaryDir>();
    if (!home->isValid()) return 2;
    const QString root = home->path();
    for (const char* folder : {"config", "data", "runtime"})
        QDir(root).mkpath(QLatin1String(folder));
    QFile::setPermissions(root + QStringLiteral("/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(root + QStringLiteral("/config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(root + QStringLiteral("/data")));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(root + QStringLiteral("/runtime")));

    QApplication app(argc, argv);
    platform::Application::initialize();
    resetUiState();

    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetUiState);
    const int result = RUN_ALL_TESTS();
    home.reset();
    return result;
}
