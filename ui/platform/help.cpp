/*
 * Shows help pages in one reusable browser window. Help::openAnchor() hands the anchor to an
 * installed hook and stops there; otherwise it resolves the anchor to a resource address, loads
 * that page or a plain message into the viewer, and brings the window to the front.
 */
#include "ui/platform/help.h"

#include <QFile>
#include <QPointer>
#include <QShortcut>
#include <QTextBrowser>

#include "ui/platform/images.h"
#include "ui/platform/window.h"
#include "ui/platform/workspace.h"

namespace platform {

namespace {

Help::Hook& hook() {
    static Help::Hook installed;
    return installed;
}

// The help viewer: one window for the whole run, shown again for each anchor.
QTextBrowser* viewer() {
    // The QPointer turns null if the browser is destroyed, so the next call builds a new one.
    static QPointer<QTextBrowser> browser;
    if (!browser) {
        browser = new QTextBrowser;
        // Closing only hides the window, which keeps it for the next anchor.
        browser->setAttribute(Qt::WA_DeleteOnClose, false);
        browser->setWindowTitle(QObject::tr("Trumpwell Help"));
        browser->resize(640, 520);
        // With its own link handling off, the browser leaves each click to the anchorClicked
        // handler below.
        browser->setOpenLinks(false);
        // Escape closes the help as it closes the game's other windows.
        auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), browser);
        escape->setContext(Qt::WindowShortcut);
        QObject::connect(escape, &QShortcut::activated, browser, [] { browser->close(); });
        QObject::connect(browser, &QTextBrowser::anchorClicked, browser, [](const QUrl& url) {
            if (url.scheme() == QLatin1String("qrc") || url.isRelative()) {
                // A relative link is resolved against the current page: "scoring.html" on
                // qrc:/help/LandyInfo.html gives qrc:/help/scoring.html.
                browser->setSource(browser->source().resolved(url));
            } else {
                Workspace::openUrl(url);
            }
        });
    }
    return browser;
}

}  // namespace

QUrl Help::urlForAnchor(const QString& anchor) {
    // Must come before the QFile::exists() calls, which look in the bundled resources.
    initializeResources();
    if (anchor.isEmpty()) return QUrl();
    const QString page = QStringLiteral(":/help/%1.html").arg(anchor);
    // QFile takes the ":/" form while a QUrl needs the scheme, so ":/help/LandyInfo.html" becomes
    // "qrc:/help/LandyInfo.html".
    if (QFile::exists(page)) return QUrl(QStringLiteral("qrc") + page);
    if (QFile::exists(QStringLiteral(":/help/index.html"))) {
        QUrl index(QStringLiteral("qrc:/help/index.html"));
        index.setFragment(anchor);
        return index;
    }
    return QUrl();
}

void Help::openAnchor(const QString& anchor) {
    if (hook()) {
        hook()(anchor);
        return;
    }
    const QUrl url = urlForAnchor(anchor);
    QTextBrowser* browser = viewer();
    // An empty anchor ends up here too, since urlForAnchor() gives it no address.
    if (url.isEmpty()) {
        browser->setPlainText(QObject::tr("No help page is available for %1.").arg(anchor));
    } else {
        browser->setSource(url);
    }
    // Over the table, or over the alert whose help button opened it.
    placeOverFrontWindow(browser);
    browser->show();
    browser->raise();
    browser->activateWindow();
}

void Help::setHook(Hook replacement) {
    hook() = std::move(replacement);
}

}  // namespace platform
