#include "ui/platform/window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <array>

#include "ui/platform/images.h"
#include "ui/platform/modal.h"
#include "ui/platform/run_loop.h"
#include "ui/platform/scaled_host.h"
#include "ui/platform/user_defaults.h"

namespace platform {

namespace {

// Marks the windows placed over another one, so that they can follow the main window.
constexpr char kPlacedOverWindow[] = "platformPlacedOverWindow";

QPointer<QWidget>& mainWindowSlot() {
    static QPointer<QWidget> window;
    return window;
}

QWindow* nativeWindow(QWidget* widget) {
    if (!widget) return nullptr;
    widget->winId();  // the native window exists from here on
    return widget->windowHandle();
}

// Makes `window` a dialog of `over`. The window manager reads the relation when the window
// is mapped, so a window already on screen is mapped again.
void setWindowOver(QWidget* window, QWidget* over) {
    if (!window || !over || window == over || !over->isVisible()) return;
    const bool visible = window->isVisible();
    if (!visible && window->windowType() == Qt::Window) {
        window->setWindowFlags((window->windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
    }
    window->setProperty(kPlacedOverWindow, true);
    QWindow* handle = nativeWindow(window);
    QWindow* overHandle = nativeWindow(over);
    if (!handle || !overHandle || handle->transientParent() == overHandle) return;
    handle->setTransientParent(overHandle);
    if (visible && window->windowModality() == Qt::NonModal) {
        // Mapped again where it stands (a moved window keeps its place on the screen).
        const QPoint position = window->pos();
        window->hide();
        window->show();
        window->move(position);
    }
}

// The screen a window opens on: the main window's, else the window's own.
QScreen* screenOf(QWidget* window) {
    QWidget* main = mainWindow();
    if (main && main != window && main->isVisible() && main->screen()) return main->screen();
    if (window && window->screen()) return window->screen();
    return QGuiApplication::primaryScreen();
}

// A window is framed once the window manager has drawn its frame around it.
bool hasItsFrame(QWidget* window) {
    return window->isVisible() && window->frameGeometry() != window->geometry();
}

// How often, and how long apart, a window just shown is looked at again until its frame is
// there: a window manager frames a new window a moment after it is mapped.
constexpr char kFrameWaits[] = "platformFrameWaits";
// Where a window's frame was put while the frame was only guessed.
constexpr char kGuessedFramePlace[] = "platformGuessedFramePlace";
constexpr int kMostFrameWaits = 20;
constexpr int kFrameWaitMilliseconds = 25;

void placeOnScreen(QWidget* window, bool framedJustNow);

void placeAgainWhenFramed(QWidget* window) {
    const int waits = window->property(kFrameWaits).toInt();
    if (waits >= kMostFrameWaits) return;  // a window left without a frame keeps its guess
    window->setProperty(kFrameWaits, waits + 1);
    QTimer::singleShot(kFrameWaitMilliseconds, window, [window] {
        if (!window->isVisible()) return;
        const bool framed = hasItsFrame(window);
        if (framed) window->setProperty(kFrameWaits, 0);
        placeOnScreen(window, framed);
    });
}

// The room a window manager's frame takes around a window: the window's own frame once it has
// one, else the main window's (the frames of one window manager are alike), else a title bar
// and thin borders, where windows have a manager at all.
QMargins frameMargins(QWidget* window) {
    const auto margins = [](QWidget* widget) {
        const QRect frame = widget->frameGeometry();
        const QRect inner = widget->geometry();
        return QMargins(inner.left() - frame.left(), inner.top() - frame.top(),
                        frame.right() - inner.right(), frame.bottom() - inner.bottom());
    };
    if (window && hasItsFrame(window)) return margins(window);
    QWidget* main = mainWindow();
    if (main && main != window && main->isVisible() && !main->isFullScreen() &&
        !(main->windowFlags() & Qt::FramelessWindowHint)) {
        return margins(main);
    }
    const QString platform = QGuiApplication::platformName();
    if (!window || (window->windowFlags() & Qt::FramelessWindowHint) ||
        platform == QLatin1String("offscreen") || platform == QLatin1String("minimal")) {
        return {};
    }
    const int border = 4;
    return QMargins(border, window->style()->pixelMetric(QStyle::PM_TitleBarHeight) + border,
                    border, border);
}

// The free area of the window's screen, less its frame: where the window itself may lie.
QRect roomFor(QWidget* window) {
    QScreen* screen = screenOf(window);
    if (!screen) return {};
    return screen->availableGeometry() - frameMargins(window);
}

}  // namespace

QSize sizeFittingScreen(QWidget* window, const QSize& wanted) {
    const QRect room = roomFor(window);
    if (room.isEmpty() || wanted.isEmpty()) return wanted;
    const double scale = std::min({1.0, static_cast<double>(room.width()) / wanted.width(),
                                   static_cast<double>(room.height()) / wanted.height()});
    return QSize(static_cast<int>(wanted.width() * scale), static_cast<int>(wanted.height() * scale));
}

QRect placeInside(const QRect& inner, const QMargins& frame, const QRect& area) {
    const QRect framed = inner.marginsAdded(frame);
    // A frame wider or taller than the area keeps its left edge and its title bar in it.
    const int left =
        std::max(area.left(), std::min(framed.left(), area.right() + 1 - framed.width()));
    const int top = std::max(area.top(), std::min(framed.top(), area.bottom() + 1 - framed.height()));
    return inner.translated(left - framed.left(), top - framed.top());
}

QRect placeClearOf(const QRect& inner, const QMargins& frame, const QRect& area,
                   const QRect& keepClear) {
    const QRect placed = placeInside(inner, frame, area);
    const QRect framed = placed.marginsAdded(frame);
    if (keepClear.isEmpty() || !framed.intersects(keepClear)) return placed;
    // The moves that bring the frame just clear of keepClear: above, below, right, left.
    const std::array<QPoint, 4> moves = {{
        {0, keepClear.top() - 1 - framed.bottom()},
        {0, keepClear.bottom() + 1 - framed.top()},
        {keepClear.right() + 1 - framed.left(), 0},
        {keepClear.left() - 1 - framed.right(), 0},
    }};
    for (const QPoint& move : moves) {
        if (area.contains(framed.translated(move))) return placed.translated(move);
    }
    return placed;
}

namespace {

// What keepOnScreen() does; `framedJustNow` when the window manager has just framed a window that
// was placed with a guessed frame.
void placeOnScreen(QWidget* window, bool framedJustNow) {
    if (!window || !window->isWindow() || window->isFullScreen()) return;
    const QRect room = roomFor(window);
    if (room.isEmpty()) return;
    // 1. The size: a scaled content view shrinks in proportion, other content to its minimum.
    auto* platformWindow = qobject_cast<Window*>(window);
    QSize size = window->size();
    if (platformWindow && platformWindow->scaledHost()) {
        size = sizeFittingScreen(window, size);
        // A window fixed at its content's size stays fixed, at the smaller size.
        if (window->minimumSize() == window->maximumSize() && size != window->size()) {
            window->setFixedSize(size);
        }
    } else {
        size = size.boundedTo(room.size()).expandedTo(window->minimumSizeHint());
    }
    size = size.expandedTo(window->minimumSize()).boundedTo(window->maximumSize());
    if (size != window->size()) window->resize(size);
    // 2. The place, frame and all: centred over the main window the first time, then inside
    // the free area. The window is placed by its inside, which the window manager leaves where
    // it is asked; until the manager has framed the window its frame is only a guess, and the
    // window is placed again once the frame is there.
    const QMargins frame = frameMargins(window);
    const QPoint insideFrame(frame.left(), frame.top());
    QRect inner(window->geometry().topLeft(), size);
    QWidget* main = mainWindow();
    const QVariant guessedPlace = window->property(kGuessedFramePlace);
    if (hasItsFrame(window)) window->setProperty(kGuessedFramePlace, QVariant());
    if (framedJustNow && guessedPlace.isValid()) {
        // The frame is there now: it goes where the guessed one was put.
        inner.moveTopLeft(guessedPlace.toPoint() + insideFrame);
    } else if (!window->testAttribute(Qt::WA_Moved) && main && main != window &&
               main->isVisible()) {
        inner.moveCenter(main->frameGeometry().center() +
                         QPoint(frame.left() - frame.right(), frame.top() - frame.bottom()) / 2);
    }
    inner = placeInside(inner, frame, screenOf(window)->availableGeometry());
    if (inner.topLeft() != window->geometry().topLeft() || !window->testAttribute(Qt::WA_Moved)) {
        window->setGeometry(inner);
    }
    if (!hasItsFrame(window) && !frame.isNull()) {
        window->setProperty(kGuessedFramePlace, inner.topLeft() - insideFrame);
        if (window->isVisible()) placeAgainWhenFramed(window);
    }
}

}  // namespace

void keepOnScreen(QWidget* window) {
    placeOnScreen(window, false);
}

void placeWindowClearOf(QWidget* window, const QRect& keepClear) {
    if (!window || !window->isWindow()) return;
    QScreen* screen = screenOf(window);
    if (!screen) return;
    QRect inner(window->geometry().topLeft(), window->size());
    QWidget* over = window->parentWidget() ? window->parentWidget()->window() : mainWindow();
    if (over && over != window && over->isVisible()) inner.moveCenter(over->geometry().center());
    window->setGeometry(
        placeClearOf(inner, frameMargins(window), screen->availableGeometry(), keepClear));
}

void setMainWindow(QWidget* window) {
    mainWindowSlot() = window;
}

QWidget* mainWindow() {
    return mainWindowSlot();
}

void placeOverFrontWindow(QWidget* window) {
    if (!window || !window->isWindow() || window->parentWidget() || window == mainWindow()) {
        return;
    }
    QWidget* front = QApplication::activeModalWidget();
    if (!front || front == window || !front->isVisible()) front = mainWindow();
    setWindowOver(window, screenWindow(front));
}

void moveWindowsOverMainWindow(QWidget* window) {
    QWidget* main = mainWindow();
    if (!main || !main->isVisible()) return;
    const QWindow* mainHandle = nativeWindow(main);
    const QWindow* leaving = window ? window->windowHandle() : nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget == main || widget == window || !widget->property(kPlacedOverWindow).toBool()) {
            continue;
        }
        const QWindow* handle = widget->windowHandle();
        const QWindow* over = handle ? handle->transientParent() : nullptr;
        if (over == mainHandle) continue;
        // A window over a modal window still up (a help page over an alert) stays there.
        if (over && over != leaving && over->isVisible() && over->modality() != Qt::NonModal) {
            continue;
        }
        setWindowOver(widget, main);
    }
}

Window::Window(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags) {
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
}

Window::~Window() {
    if (m_modalRunning) stopModal(kModalResponseAbort);
    // The sheet shown on this window is a child of it for the while: it is ended and handed
    // back to its owner rather than deleted with the window.
    for (Window* child : findChildren<Window*>(Qt::FindDirectChildrenOnly)) {
        if (child->m_sheetParent == this) endSheet(child, kModalResponseAbort);
    }
}

void Window::setContentView(QWidget* view) {
    if (m_host) {
        m_host->setContentView(view);
        return;
    }
    if (view == m_content) return;
    if (m_content) {
        m_layout->removeWidget(m_content);
        m_content->hide();
        m_content->setParent(nullptr);
    }
    m_content = view;
    if (view) {
        m_layout->addWidget(view, 1);
        view->show();
    }
}

QWidget* Window::contentView() const {
    return m_host ? m_host->contentView() : m_content.data();
}

void Window::setScaledContent(const QSize& designSize) {
    if (m_host) return;
    QWidget* view = m_content;
    setContentView(nullptr);
    m_host = new ScaledHost(designSize, this);
    m_layout->addWidget(m_host, 1);
    m_host->setContentView(view);
}

void Window::setBackgroundImage(const Image& tile) {
    if (tile.isNull()) return;
    if (m_host) m_host->setBackgroundImage(tile);
    QPalette palette = this->palette();
    palette.setBrush(QPalette::Window, QBrush(tile.render()));
    setPalette(palette);
    setAutoFillBackground(true);
}

void Window::setMenuBar(QMenuBar* menuBar) {
    m_menuBar = menuBar;
    m_layout->setMenuBar(menuBar);
}

void Window::makeKeyAndOrderFront() {
    if (this == mainWindow()) {
        // The table's window: the windows over the one it replaces come over it.
        show();
        moveWindowsOverMainWindow(nullptr);
    } else {
        placeOverFrontWindow(this);
        keepOnScreen(this);
        show();
        keepOnScreen(this);
    }
    takeKeyboardFocus(this);
}

void takeKeyboardFocus(QWidget* widget) {
    QWidget* window = screenWindow(widget);
    if (!window || !window->isVisible()) return;
    window->raise();
    window->activateWindow();
    if (auto* platformWindow = qobject_cast<Window*>(window)) {
        if (ScaledHost* host = platformWindow->scaledHost()) {
            host->setFocus(Qt::ActiveWindowFocusReason);
        }
    }
}

void Window::orderOut() {
    hide();
}

int Window::runModal() {
    if (m_modalRunning) return kModalResponseAbort;
    const QPointer<QWidget> keyWindow = QApplication::activeWindow();
    m_modalRunning = true;
    m_modalResult = kModalResponseAbort;
    RunLoop::main().beginModalSession();
    if (!isVisible()) setWindowModality(Qt::ApplicationModal);
    makeKeyAndOrderFront();
    if (ModalResponder* responder = modalResponder()) {
        responder->respondToModalWindow(*this);
        m_modalRunning = false;  // a run the responder left going ends as aborted
    } else {
        QEventLoop loop;
        m_modalLoop = &loop;
        loop.exec(QEventLoop::DialogExec);
        m_modalLoop = nullptr;
    }
    RunLoop::main().endModalSession();
    // The window that had the keyboard has it again.
    if (keyWindow != this) takeKeyboardFocus(keyWindow);
    return m_modalResult;
}

void Window::stopModal(int code) {
    if (!m_modalRunning) return;
    m_modalRunning = false;
    m_modalResult = code;
    if (m_modalLoop) m_modalLoop->exit(0);
}

void Window::abortModal() {
    stopModal(kModalResponseAbort);
}

void Window::beginSheet(Window* sheet, std::function<void(int)> completion) {
    if (!sheet || sheet == this || sheet->m_sheetParent) return;
    sheet->m_sheetParent = this;
    sheet->m_sheetCompletion = std::move(completion);
    QPointer<Window> guard(sheet);
    sheets::enqueue(this, sheet, [this, guard] {
        if (!guard || guard->m_sheetParent != this) {
            if (guard) sheets::ended(this, guard);
            return;
        }
        Window* shown = guard;
        QWidget* host = window();
        shown->m_ownerBeforeSheet = shown->parentWidget();
        shown->m_flagsBeforeSheet = shown->windowFlags();
        shown->m_parentedAsSheet = true;
        shown->setParent(host, Qt::Dialog);
        shown->setWindowModality(Qt::WindowModal);
        shown->adjustSize();
        const QRect area = host->geometry();
        shown->move(area.center().x() - shown->width() / 2, area.top() + 24);
        keepOnScreen(shown);
        shown->show();
        keepOnScreen(shown);
        shown->raise();
        shown->activateWindow();
        if (ModalResponder* responder = modalResponder()) responder->sheetPresented(*shown);
    });
}

void Window::endSheet(Window* sheet, int returnCode) {
    if (!sheet || sheet->m_sheetParent != this) return;
    sheet->hide();
    sheet->m_sheetParent = nullptr;
    if (sheet->m_parentedAsSheet) {
        sheet->m_parentedAsSheet = false;
        sheet->setParent(sheet->m_ownerBeforeSheet, sheet->m_flagsBeforeSheet);
    }
    auto completion = std::move(sheet->m_sheetCompletion);
    sheet->m_sheetCompletion = nullptr;
    sheets::ended(this, sheet);
    if (completion) completion(returnCode);
}

Window* Window::attachedSheet() const {
    return qobject_cast<Window*>(sheets::attached(const_cast<Window*>(this)));
}

void Window::setFrameAutosaveName(const QString& name) {
    m_autosaveName = name;
    if (name.isEmpty()) return;
    const QString stored =
        UserDefaults::standard().stringForKey(QStringLiteral("WindowFrame ") + name);
    const QStringList parts = stored.split(QLatin1Char(' '));
    if (parts.size() != 4) return;
    bool ok[4] = {};
    const QRect frame(parts[0].toInt(&ok[0]), parts[1].toInt(&ok[1]), parts[2].toInt(&ok[2]),
                      parts[3].toInt(&ok[3]));
    if (ok[0] && ok[1] && ok[2] && ok[3] && frame.width() > 0 && frame.height() > 0) {
        setGeometry(frame);
    }
}

void Window::setClosesOnEscape(bool closes) {
    if (closes == m_closesOnEscape) return;
    m_closesOnEscape = closes;
    if (!closes) return;
    // A shortcut of the window's own, so that Escape reaches it whichever control has focus.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, [this] {
        if (m_closesOnEscape && !m_modalRunning && !m_sheetParent) orderOut();
    });
}

void Window::saveFrame() {
    if (m_autosaveName.isEmpty() || !isVisible()) return;
    const QRect frame = geometry();
    UserDefaults::standard().setString(QStringLiteral("WindowFrame ") + m_autosaveName,
                                       QStringLiteral("%1 %2 %3 %4")
                                           .arg(frame.x())
                                           .arg(frame.y())
                                           .arg(frame.width())
                                           .arg(frame.height()));
}

void Window::closeEvent(QCloseEvent* event) {
    if (m_sheetParent) {
        m_sheetParent->endSheet(this, kModalResponseAbort);
    } else if (m_modalRunning) {
        abortModal();
    }
    QWidget::closeEvent(event);
}

void Window::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    saveFrame();
}

void Window::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    saveFrame();
}

}  // namespace platform
