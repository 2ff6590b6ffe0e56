/*
 * Offers free functions for alerts, sheets and content-view swaps on top of the platform classes,
 * and implements the borderless full-screen window. A faded swap outlives the call that starts it:
 * the new view is parked inside the old one, and the fade's mark at 1.0 later makes the exchange
 * and posts the notification. The full-screen window's events keep the mode that systemUiMode()
 * reports, one value for the whole process.
 */
#include "ui/platform/window_utilities.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QShowEvent>

#include "ui/platform/notification_center.h"
#include "ui/platform/scaled_host.h"
#include "ui/platform/text_field.h"
#include "ui/platform/view_animation.h"

const QString kContentViewDidFinishAnimating = QStringLiteral("ContentViewDidFinishAnimating");

namespace {

constexpr double kContentFadeSeconds = 4.0;

int g_systemUiMode = 0;

void postSwapFinished(platform::Window* window) {
    platform::NotificationCenter::defaultCenter().post(kContentViewDidFinishAnimating, window);
}

}  // namespace

int alertWithMessageText(const QString& message, const QString& informativeText,
                         const QString& defaultButton, const QString& alternateButton,
                         const QString& otherButton, const QString& helpAnchor, QWidget* parent,
                         QWidget* keepClear) {
    // Hung from a window rather than from the widget passed in, since a dialog must not be
    // parented inside a scaled content view.
    platform::Alert alert(platform::screenWindow(parent));
    alert.setKeepClear(keepClear);
    alert.setMessageText(message);
    if (!informativeText.isEmpty()) alert.setInformativeText(informativeText);
    // Responses follow the order of adding, not the role: with an empty alternate title the other
    // button is added second and answers 1001 instead of 1002.
    alert.addButton(defaultButton);
    if (!alternateButton.isEmpty()) alert.addButton(alternateButton);
    if (!otherButton.isEmpty()) alert.addButton(otherButton);
    if (!helpAnchor.isEmpty()) alert.setHelpAnchor(helpAnchor);
    return alert.runModal();
}

std::unique_ptr<platform::Alert> alertWithText(const QString& message, const QString& defaultButton,
                                               const QString& alternateButton,
                                               const QString& otherButton,
                                               const QString& informativeText) {
    auto alert = std::make_unique<platform::Alert>();
    alert->setMessageText(message);
    alert->addButton(defaultButton);
    if (!alternateButton.isEmpty()) alert->addButton(alternateButton);
    if (!otherButton.isEmpty()) alert->addButton(otherButton);
    alert->setInformativeText(informativeText);
    alert->setAlertStyle(platform::Alert::Style::Warning);
    return alert;
}

void compatibleBeginSheetModalForWindow(std::unique_ptr<platform::Alert> alert, QWidget* window,
                                        std::function<void(int)> completionHandler) {
    platform::Alert::beginSheet(std::move(alert), window, std::move(completionHandler));
}

void setContentView(platform::Window* window, QWidget* view, bool animate) {
    if (!window) return;
    QWidget* current = window->contentView();
    // 1. Already the content view: nothing to do.
    if (view == current) return;
    // 2. At once.
    if (!animate || !current || !view) {
        window->setContentView(view);
        postSwapFinished(window);
        return;
    }
    // 3. The new view waits, hidden, inside the current content view while it fades out.
    view->hide();
    view->setParent(current);
    // Child coordinates start at the parent's corner: a current view of 800 x 600 at (0, 25) gives
    // the new one (0, 0, 800, 600).
    view->setGeometry(current->rect());
    auto* fade = new platform::ViewAnimation(window);
    fade->addTarget(current, std::nullopt, platform::ViewAnimation::Effect::FadeOut);
    fade->setCurve(platform::AnimationCurve::EaseIn);
    fade->setDuration(kContentFadeSeconds);
    fade->setProgressMarks({1.0});
    // The fade runs on after this function returns, so either object may be destroyed meanwhile;
    // the guarded pointers then read null.
    QPointer<platform::Window> guardWindow(window);
    QPointer<QWidget> guardContent(current);
    QObject::connect(fade, &platform::ViewAnimation::progressMarkReached, window,
                     [guardWindow, guardContent](double) {
                         // 4. The last subview of the faded content view is the new view.
                         QWidget* newView = nullptr;
                         // setParent() appended the new view to the children, so a search from the
                         // end meets it first; children that are not widgets, such as a layout,
                         // fail the cast. No other widget may be added to the old view during the
                         // fade.
                         if (guardContent) {
                             const QObjectList children = guardContent->children();
                             for (auto it = children.crbegin(); it != children.crend(); ++it) {
                                 if ((newView = qobject_cast<QWidget*>(*it))) break;
                             }
                         }
                         Q_ASSERT_X(newView, "window_utilities", "Unable to find the new view.");
                         if (!newView || !guardWindow) return;
                         guardWindow->setContentView(newView);
                         // Shown only now: it was hidden before the fade, and changing a widget's
                         // parent hides it too.
                         newView->show();
                         postSwapFinished(guardWindow);
                     });
    QObject::connect(fade, &platform::ViewAnimation::finished, fade, &QObject::deleteLater);
    fade->start();
}

void beginSheetCompatible(platform::Window* window, platform::Window* sheet,
                          std::function<void(int)> completionHandler) {
    // Without a window nothing opens and the handler is dropped uncalled.
    if (window) window->beginSheet(sheet, std::move(completionHandler));
}

void endSheetCompatible(platform::Window* window, platform::Window* sheet) {
    // No code is passed, so the sheet's completion receives the default of endSheet(), -1000.
    if (window) window->endSheet(sheet);
}

void setUnderlined(QWidget* field, bool underlined) {
    platform::setTextUnderlined(field, underlined);
}

int systemUiMode() {
    return g_systemUiMode;
}

FullScreenWindow::FullScreenWindow(const QRect& contentRect, Qt::WindowFlags requestedFlags)
    : platform::Window(nullptr, Qt::Window | Qt::FramelessWindowHint) {
    (void)requestedFlags;  // always borderless, whatever the caller asked for
    if (!contentRect.isEmpty()) setGeometry(contentRect);
    setFocusPolicy(Qt::StrongFocus);
}

bool FullScreenWindow::canBecomeKeyWindow() {
    g_systemUiMode = 2;
    return true;
}

void FullScreenWindow::showEvent(QShowEvent* event) {
    platform::Window::showEvent(event);
    // canBecomeKeyWindow() stands first because it also sets the mode: that must happen on each
    // show, even when the window is already full screen and the state change is skipped.
    if (canBecomeKeyWindow() && !isFullScreen())
        setWindowState(windowState() | Qt::WindowFullScreen);
    activateWindow();
}

void FullScreenWindow::hideEvent(QHideEvent* event) {
    platform::Window::hideEvent(event);
    g_systemUiMode = 0;
}

void FullScreenWindow::closeEvent(QCloseEvent* event) {
    platform::Window::closeEvent(event);
    g_systemUiMode = 0;
}

void FullScreenWindow::keyPressEvent(QKeyEvent* event) {
    // F11 ends here and does not reach the base class. The window stays full screen until a
    // receiver of the signal acts.
    if (event->key() == Qt::Key_F11) {
        emit exitFullScreenRequested();
        return;
    }
    platform::Window::keyPressEvent(event);
}
