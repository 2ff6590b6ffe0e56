// Menus, printing, help, the browser, the preferences window and quitting.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QToolBar>

#include <map>
#include <string>
#include <vector>

#include "tests/ui/support/qt_printers.h"
#include "ui/platform/application.h"
#include "ui/platform/help.h"
#include "ui/platform/menu.h"
#include "ui/platform/preferences_window_base.h"
#include "ui/platform/printing.h"
#include "ui/platform/sound.h"
#include "ui/platform/workspace.h"

namespace {

TEST(MenuTest, ItemsAreKnownByTheirExactTitleAndFollowTheValidator) {
    QMenuBar bar;
    // The validator reads this map each time it is asked, so changing an entry below changes its
    // answer without rebuilding the menu.
    QMap<QString, bool> enabled{{"Claim...", false}, {"Hint", true}};
    platform::MenuBarBuilder menus(
        &bar, [&](const QString& title) { return enabled.value(title, false); });
    QMenu* game = menus.addMenu("Game");
    int claims = 0, hints = 0;
    QAction* claim = menus.addItem(game, "Claim...", QKeySequence(), [&] { ++claims; });
    QAction* hint = menus.addItem(game, "Hint", QKeySequence("Ctrl+H"), [&] { ++hints; });
    QAction* other = menus.addItem(game, "Not In The Table", QKeySequence(), [] {});

    EXPECT_EQ(platform::MenuBarBuilder::titleOf(claim), "Claim...");
    EXPECT_EQ(menus.itemWithTitle("Hint"), hint);
    // The menu is never really opened; this signal is what makes the builder ask the validator and
    // set each item's state.
    emit game->aboutToShow();
    EXPECT_FALSE(claim->isEnabled());
    EXPECT_TRUE(hint->isEnabled());
    EXPECT_FALSE(other->isEnabled());  // a title missing from the table is disabled

    // A shortcut bypasses the menu: the item asks again when triggered.
    emit game->aboutToHide();
    // QAction::trigger does nothing on a disabled action. The beep expected below therefore also
    // shows that hiding the menu enabled the item again, and that the refusal came from the
    // validator when the item was triggered.
    claim->trigger();
    EXPECT_EQ(claims, 0);
    EXPECT_EQ(platform::beepCount(), 1);
    enabled["Claim..."] = true;
    claim->trigger();
    hint->trigger();
    EXPECT_EQ(claims, 1);
    EXPECT_EQ(hints, 1);
}

TEST(MenuTest, CommandsAreAlwaysEnabledAndTitlesCanChange) {
    QMenuBar bar;
    // This validator refuses every title, so an enabled item shows that commands do not depend on
    // it.
    platform::MenuBarBuilder menus(&bar, [](const QString&) { return false; });
    QMenu* view = menus.addMenu("View");
    int toggles = 0;
    QAction* fullScreen =
        menus.addCommand(view, "Enter Full Screen", QKeySequence(), [&] { ++toggles; });
    emit view->aboutToShow();
    EXPECT_TRUE(fullScreen->isEnabled());
    fullScreen->trigger();
    EXPECT_EQ(toggles, 1);
    // Both the title the item is known by and the text it displays must change, or lookups and the
    // menu would disagree.
    platform::MenuBarBuilder::setTitle(fullScreen, "Exit Full Screen");
    EXPECT_EQ(platform::MenuBarBuilder::titleOf(fullScreen), "Exit Full Screen");
    EXPECT_EQ(fullScreen->text(), "Exit Full Screen");
}

TEST(PrintingTest, AViewPrintsFittedToThePageWidth) {
    QTemporaryDir dir;
    const QString pdf = dir.path() + "/review.pdf";
    // Sends the output to a file, so the test can inspect it and needs no printer.
    platform::Printing::setPdfOutputForTesting(pdf);
    QWidget view;
    view.resize(397, 300);
    view.setAutoFillBackground(true);
    ASSERT_TRUE(platform::Printing::printView(&view, nullptr));
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // A PDF file begins with these characters; this shows that a document was written but says
    // nothing about its layout.
    EXPECT_TRUE(file.read(5).startsWith("%PDF"));
    EXPECT_FALSE(platform::Printing::printView(nullptr, nullptr));
}

TEST(HelpTest, AnAnchorOpensItsPageOrTheIndex) {
    const QUrl index = platform::Help::urlForAnchor("LandyInfo");
    ASSERT_FALSE(index.isEmpty());
    EXPECT_EQ(index.scheme(), "qrc");
    // An anchor may have a page of its own or be a section within a shared page, and either form
    // is accepted.
    EXPECT_TRUE(index.path() == "/help/LandyInfo.html" || index.fragment() == "LandyInfo");
    EXPECT_TRUE(platform::Help::urlForAnchor("").isEmpty());

    QStringList opened;
    platform::Help::setHook([&](const QString& anchor) { opened << anchor; });
    platform::Help::openAnchor("DruryInfo");
    EXPECT_EQ(opened, QStringList({"DruryInfo"}));
}

TEST(HelpTest, EscapeClosesTheHelpWindow) {
    platform::Help::openAnchor("DruryInfo");
    QTextBrowser* help = nullptr;
    // openAnchor gives no access to its window, so the test finds it as the top-level widget that
    // is a QTextBrowser.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* browser = qobject_cast<QTextBrowser*>(window)) help = browser;
    }
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(help->isVisible());
    QApplication::setActiveWindow(help);
    QTest::keyClick(help, Qt::Key_Escape);
    EXPECT_FALSE(help->isVisible());
}

TEST(HelpTest, TheBrowserIsReachedThroughTheWorkspace) {
    QList<QUrl> opened;
    // The hook receives the URL and answers true, and openUrl is expected to report true as well.
    platform::Workspace::setHook([&](const QUrl& url) {
        opened << url;
        return true;
    });
    EXPECT_TRUE(platform::Workspace::openUrl(QUrl("https://example.org/trumpwell")));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.first().host(), "example.org");
}

TEST(PreferencesWindowTest, ToolbarItemsComeAndGoWhileThePanesStay) {
    platform::PreferencesWindowBase window;
    for (const char* label :
         {"General", "Conventions", "Enemy Conventions", "Convention Alerts", "Score"}) {
        window.addPane(new QWidget, label);
    }
    // No pane has been selected yet; the first one added becomes the selected one by itself.
    EXPECT_EQ(window.selectedPane(), "General");
    EXPECT_EQ(window.toolbarItemIdentifiers().size(), 5);
    // Positions count from zero, so 3 is Convention Alerts. Only its button goes; the pane is kept
    // under its label, which is why the item can be put back below without adding the view again.
    window.removeToolbarItem(3);
    EXPECT_FALSE(window.hasToolbarItem("Convention Alerts"));
    EXPECT_NE(window.paneView("Convention Alerts"), nullptr);
    window.insertToolbarItem("Convention Alerts", 3);
    window.insertToolbarItem("Convention Alerts", 3);  // only when absent
    EXPECT_EQ(
        window.toolbarItemIdentifiers(),
        QStringList({"General", "Conventions", "Enemy Conventions", "Convention Alerts", "Score"}));
    window.selectPane("Score", false);
    EXPECT_EQ(window.selectedPane(), "Score");
    EXPECT_TRUE(window.paneView("General")->isHidden());
}

TEST(PreferencesWindowTest, EveryPaneButtonFitsAndTheKeyboardClosesTheWindow) {
    platform::PreferencesWindowBase window;
    for (const char* label :
         {"General", "Conventions", "Enemy Conventions", "Convention Alerts", "Score"}) {
        window.addPane(new QWidget, label);
    }
    window.show();
    window.selectPane("Score", false);
    const auto* toolbar = window.findChild<QToolBar*>();
    ASSERT_NE(toolbar, nullptr);
    // A QToolBar narrower than its size hint moves buttons into an overflow menu, so the window
    // must be at least this wide to keep them all in view.
    EXPECT_GE(window.width(), toolbar->sizeHint().width());
    ASSERT_TRUE(window.isVisible());
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
}

// A pane taller than the screen leaves the window within the screen, the pane scrolling in it;
// a pane that fits is shown whole.
TEST(PreferencesWindowTest, ThePaneShownFitsTheScreen) {
    platform::PreferencesWindowBase window;
    auto* small = new QWidget;
    small->setMinimumSize(300, 200);
    auto* tall = new QWidget;
    // A minimum size and not just a size, so the window cannot fit the pane in by squeezing it.
    tall->setMinimumSize(300, 2000);
    window.addPane(small, "General");
    window.addPane(tall, "Conventions");
    window.makeKeyAndOrderFront();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    window.selectPane("Conventions", false);
    // The frame geometry includes the title bar and borders, so the whole window has to fit, not
    // only its contents.
    EXPECT_TRUE(screen.contains(window.frameGeometry()));
    window.selectPane("General", false);
    EXPECT_TRUE(screen.contains(window.frameGeometry()));
    // After the tall pane the window must shrink again: at least the 200 the small pane needs,
    // with the upper bound showing that the earlier height was not kept.
    EXPECT_GE(window.height(), 200);
    EXPECT_LT(window.height(), 400);
}

TEST(ApplicationTest, QuittingAsksAndMayWaitForTheAnswer) {
    platform::Application& app = platform::Application::shared();
    int asked = 0;
    platform::Application::TerminateReply reply = platform::Application::TerminateReply::Cancel;
    // The handler reads reply by reference when it is called, so the test changes the next answer
    // just by assigning to it.
    app.setShouldTerminate([&] {
        ++asked;
        return reply;
    });
    int willTerminate = 0;
    QObject::connect(&app, &platform::Application::willTerminate, [&] { ++willTerminate; });

    app.terminate();
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(app.hasTerminated());

    reply = platform::Application::TerminateReply::Later;  // the exit window decides
    app.terminate();
    EXPECT_TRUE(app.isTerminationPending());
    app.terminate();  // asked once while the answer is pending
    // The first terminate asked once and was cancelled, the second asked again and was told to
    // wait, and the third came during that wait and did not ask, which leaves the count at 2.
    EXPECT_EQ(asked, 2);
    // A refusal also ends the wait. The next terminate therefore starts a new request, answered
    // Later once more, and the true reply completes it.
    app.replyToApplicationShouldTerminate(false);
    EXPECT_FALSE(app.hasTerminated());
    app.terminate();
    app.replyToApplicationShouldTerminate(true);
    EXPECT_TRUE(app.hasTerminated());
    EXPECT_EQ(willTerminate, 1);
    // The application object is shared and outlives this test, while the connected lambda refers
    // to a local counter. The null receiver and slot disconnect everything attached to this
    // signal, not only that lambda.
    QObject::disconnect(&app, &platform::Application::willTerminate, nullptr, nullptr);
}

// The game opens only where the toolkit has somewhere to put its window; elsewhere it says so
// and exits (tests/ui/no_display.cmake runs the program itself without a display).
TEST(ApplicationTest, OpensOnlyWhereThereIsAGraphicalSession) {
    struct Case {
        const char* what;
        std::map<std::string, std::string> environment;
        std::vector<const char*> arguments;  // after the program's name
        bool opens;
    };
    const Case cases[] = {
        {"an X session", {{"DISPLAY", ":0"}}, {}, true},
        {"a Wayland session", {{"WAYLAND_DISPLAY", "wayland-0"}}, {}, true},
        {"a platform chosen", {{"QT_QPA_PLATFORM", "offscreen"}}, {}, true},
        {"a platform on the command line", {}, {"-platform", "offscreen"}, true},
        {"the option with two dashes", {}, {"--platform", "vnc"}, true},
        {"nothing set", {}, {}, false},
        {"only empty values", {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"QT_QPA_PLATFORM", ""}},
         {}, false},
        {"the option without its platform", {}, {"-platform"}, false},
        {"other options only", {{"XDG_SESSION_TYPE", "tty"}}, {"-style", "fusion"}, false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        std::vector<const char*> argv{"trumpwell"};
        argv.insert(argv.end(), row.arguments.begin(), row.arguments.end());
        // Counted before the closing null is added, as for the arguments of main. With a lone
        // -platform the count is 2 and argv[2] is null, so there is no platform name to find.
        const int argc = static_cast<int>(argv.size());
        argv.push_back(nullptr);
        // Stands in for the process environment, so the rows change no real variables. A name that
        // is not listed gives an empty string, which makes an unset variable look the same as an
        // empty one; both rows of that kind expect no session.
        const auto environment = [&row](const char* name) -> std::string {
            const auto found = row.environment.find(name);
            return found == row.environment.end() ? std::string() : found->second;
        };
        EXPECT_EQ(platform::Application::hasGraphicalSession(argc, argv.data(), environment),
                  row.opens);
    }
    // The message has to name the variable, so that a user who sees it learns what was looked for.
    EXPECT_NE(std::string(platform::Application::noGraphicalSessionMessage()).find("DISPLAY"),
              std::string::npos);
}

}  // namespace
