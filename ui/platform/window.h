// Windows: ordinary, modal, and sheets.
//
// A Window is a top-level window with a content view (and optionally a menu bar). It can be
// - shown as an ordinary window: makeKeyAndOrderFront(), and put away with orderOut();
// - run modally: runModal() blocks in a modal session (delayed messages are held) until
//   stopModal() or abortModal() ends it, and answers the code given; the window stays on
//   screen until orderOut();
// - shown as a sheet on another window: beginSheet() returns at once, the sheet is modal for
//   that window only, and endSheet() ends it and runs its completion. A window shows one
//   sheet at a time; a second one waits for the first to end. A sheet belongs to whoever
//   made it, not to the window it is shown on: it survives that window (the full-screen
//   window comes and goes), and a window that goes ends the sheet it shows.
// With setScaledContent() the content view is laid out at a fixed design size and scaled to
// the window (scaled_host.h); contentView() is then that design-size view.
//
// Parent every dialog, alert and sheet to a Window (or QWidget::window()), never to a widget
// inside a scaled content view.
#pragma once

#include <QMargins>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

#include <functional>

class QEventLoop;
class QMenuBar;
class QVBoxLayout;

namespace platform {

class Image;
class ScaledHost;

class Window : public QWidget {
    Q_OBJECT

public:
    explicit Window(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::Window);
    ~Window() override;

    void setTitle(const QString& title) { setWindowTitle(title); }
    QString title() const { return windowTitle(); }

    // The view that fills the window (below the menu bar); the window owns it while it is the
    // content. The previous content view is taken out, hidden and handed back without a
    // parent: whoever swapped it in owns it again.
    void setContentView(QWidget* view);
    QWidget* contentView() const;
    // Hosts the content view at `designSize`, scaled to fit the window.
    void setScaledContent(const QSize& designSize);
    ScaledHost* scaledHost() const { return m_host; }
    // The pattern behind the content (the felt of the table).
    void setBackgroundImage(const Image& tile);
    // A menu bar inside the window, above the content (also in full screen).
    void setMenuBar(QMenuBar* menuBar);
    QMenuBar* menuBar() const { return m_menuBar; }

    // Ordinary windows.
    void makeKeyAndOrderFront();
    void orderOut();

    // Modal runs.
    int runModal();
    void stopModal(int code = -1000);
    void abortModal();
    bool isRunningModal() const { return m_modalRunning; }

    // Sheets on this window.
    void beginSheet(Window* sheet, std::function<void(int returnCode)> completion = {});
    void endSheet(Window* sheet, int returnCode = -1000);
    // The sheet shown on this window now, or null.
    Window* attachedSheet() const;
    // The window this window is a sheet of, while it is one.
    Window* sheetParent() const { return m_sheetParent; }

    // Saves the window's frame under a name and restores it from there.
    void setFrameAutosaveName(const QString& name);

    // Escape closes the window, as it closes a panel that only shows something, unless the
    // window runs modally or hangs as a sheet (it then waits for its own buttons).
    void setClosesOnEscape(bool closes);
    bool closesOnEscape() const { return m_closesOnEscape; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void saveFrame();

    QVBoxLayout* m_layout = nullptr;
    QMenuBar* m_menuBar = nullptr;
    QPointer<QWidget> m_content;
    ScaledHost* m_host = nullptr;
    bool m_modalRunning = false;
    int m_modalResult = -1001;
    QEventLoop* m_modalLoop = nullptr;
    QPointer<Window> m_sheetParent;
    std::function<void(int)> m_sheetCompletion;
    // While shown as a sheet the window is a child of the window it is on; it goes back to
    // its own owner when the sheet ends, so that it outlives that window.
    bool m_parentedAsSheet = false;
    QPointer<QWidget> m_ownerBeforeSheet;
    Qt::WindowFlags m_flagsBeforeSheet;
    QString m_autosaveName;
    bool m_closesOnEscape = false;
};

// ---- Keeping the program's windows over the table ----
//
// The table's window (the main window) may fill the screen; a window manager keeps an
// ordinary window under a full-screen one. Every other window of the program is therefore a
// dialog of the window in front of it: of the modal window that is up (a help page opened from
// an alert), else of the main window. Window::makeKeyAndOrderFront() and runModal() place their
// window so; other top-level widgets call placeOverFrontWindow() before they show.

// The table's window, full screen or not. Windows placed over the one it replaces move over it
// as soon as it is shown with makeKeyAndOrderFront().
void setMainWindow(QWidget* window);
QWidget* mainWindow();
// Makes a top-level window that has no parent a dialog of the window in front: the modal
// window up, else the main window. A window already on screen over another one moves.
void placeOverFrontWindow(QWidget* window);
// The windows placed over another window move over the main window: over `window`, which is
// going away (an alert that ends), or over a window the main window has replaced. Those over a
// modal window still up stay there.
void moveWindowsOverMainWindow(QWidget* window);

// ---- Keeping the program's windows on the screen ----
//
// Every window fits the free area of the screen it opens on (the screen of the main window,
// else its own) and lies inside it, from an 800 x 600 screen up. makeKeyAndOrderFront() and
// beginSheet() see to it; a window that grows while it is up calls keepOnScreen() again.

// The largest size, at most `wanted` and in its proportions, at which `window` and its frame
// fit the free area of its screen. A window whose content scales takes this size.
QSize sizeFittingScreen(QWidget* window, const QSize& wanted);
// Where a window whose inside is `inner` goes so that it lies, with a frame of `frame` around
// it, inside `area`: moved as little as it can be; a frame too large for the area keeps its
// left edge and its title bar in it.
QRect placeInside(const QRect& inner, const QMargins& frame, const QRect& area);
// Where a window whose inside is `inner` goes so that it lies, with a frame of `frame` around
// it, inside `area` (placeInside()) and clear of `keepClear`, what the window must not hide
// (the calls an alert explains): just above it, else just below it, else to its right, else to
// its left, on the first side where the whole frame fits in the area; where it fits on no
// side, as placeInside() leaves it.
QRect placeClearOf(const QRect& inner, const QMargins& frame, const QRect& area,
                   const QRect& keepClear);
// Places a top-level window before it shows: centred over its parent's window (else the main
// window), then clear of `keepClear`, a rectangle in screen coordinates (placeClearOf()).
void placeWindowClearOf(QWidget* window, const QRect& keepClear);
// Brings a top-level window inside the free area of its screen: a window with scaled content
// shrinks in proportion, another one as far as its layout lets it, and the window moves so
// that it lies, frame and all, within the area. A window not placed yet is first centred over
// the main window. A window is placed by its inside (its geometry), never by its position:
// the frame of a window just shown is not known until the window manager has drawn it, so a
// title bar is guessed until then and the window is placed again once its frame is there.
void keepOnScreen(QWidget* window);

// Gives the keyboard to `widget`'s window: it comes to the front, becomes the active window,
// and a scaled content view takes the focus. Where no window manager hands the focus over (a
// bare X server), this is what lets the first key reach the window when it appears and after
// an alert or a sheet over it closes. A hidden window is left alone.
void takeKeyboardFocus(QWidget* widget);

}  // namespace platform
