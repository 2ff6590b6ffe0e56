// Window and alert conveniences that the table and the shell share: alert builders,
// alert and window sheets with completions, the content-view swap with a fade, the
// underline switch of text fields, and the borderless full-screen window.
#pragma once

#include <QRect>
#include <QString>

#include <functional>
#include <memory>

#include "ui/platform/alert.h"
#include "ui/platform/window.h"

// Posted, with the window as object, whenever a content-view swap made by setContentView()
// has completed.
extern const QString kContentViewDidFinishAnimating;

// ---- Alerts ----

// Builds and runs a modal alert: the message, the informative text when not empty, the
// buttons default, alternate and other (each when not empty) in that order, and a help button
// for a non-empty anchor. Returns the response: 1000, 1001 or 1002 for the first, second or
// third button added. The alert belongs to `parent`'s window when one is given, and opens
// clear of `keepClear` when one is given (Alert::setKeepClear()).
int alertWithMessageText(const QString& message, const QString& informativeText,
                         const QString& defaultButton, const QString& alternateButton,
                         const QString& otherButton, const QString& helpAnchor,
                         QWidget* parent = nullptr, QWidget* keepClear = nullptr);

// Builds an alert without running it: the message, the buttons default, alternate and other
// (each when not empty), the informative text (formatted by the caller), warning style.
std::unique_ptr<platform::Alert> alertWithText(const QString& message, const QString& defaultButton,
                                               const QString& alternateButton,
                                               const QString& otherButton,
                                               const QString& informativeText);

// Shows the alert as a sheet on the window; the completion receives the response.
void compatibleBeginSheetModalForWindow(std::unique_ptr<platform::Alert> alert, QWidget* window,
                                        std::function<void(int)> completionHandler);

// ---- Windows ----

// Replaces the window's content view. Without animation at once; with animation the new
// view waits hidden inside the current content view while that fades out over 4 s (ease-in),
// then becomes the content view and shows. Either way "ContentViewDidFinishAnimating" is
// posted with the window as object when the swap is complete. Swapping to the view that is
// already the content view does nothing and posts nothing.
void setContentView(platform::Window* window, QWidget* view, bool animate);

// Opens a window as a sheet on `window`; the completion receives the return code.
void beginSheetCompatible(platform::Window* window, platform::Window* sheet,
                          std::function<void(int)> completionHandler);
// Ends a sheet opened with beginSheetCompatible().
void endSheetCompatible(platform::Window* window, platform::Window* sheet);

// ---- Text fields ----

// Underlines the field's whole text (true), or leaves the text and drops the underline.
void setUnderlined(QWidget* field, bool underlined);

// ---- The full-screen window ----

// The system user-interface mode: 0 normal, 2 content hidden (a full-screen window is up).
int systemUiMode();

// A borderless window for the full-screen table. Whatever flags are asked for, it is
// borderless; shown, it covers the screen (the menu bar inside it) and takes the keyboard,
// and the system mode is content-hidden; ordered out or closed, the mode is normal again.
// F11 asks to leave full screen (exitFullScreenRequested), since a user needs a way out.
class FullScreenWindow : public platform::Window {
    Q_OBJECT

public:
    explicit FullScreenWindow(const QRect& contentRect = QRect(),
                              Qt::WindowFlags requestedFlags = Qt::Window);

    // Makes the window key: the system mode becomes content-hidden; always true.
    bool canBecomeKeyWindow();

signals:
    void exitFullScreenRequested();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};
