// Modal sessions, sheets, and the hook through which tests answer them.
//
// Three kinds of modal interaction exist (see alert.h and window.h):
// - a modal alert or a modal window: runModal() blocks in a modal session, during which the
//   run loop holds its delayed messages;
// - a sheet: an alert or a window attached to another window, modal for that window only.
//   beginSheet returns at once; a completion runs when the sheet ends. A window shows one
//   sheet at a time: a second sheet begun on it waits until the first has ended.
//
// When a ModalResponder is installed (tests), no modal loop runs: the responder answers each
// modal alert and alert sheet with a button's response, acts on each modal window, and is
// told of each window sheet once it is up.
#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

namespace platform {

class Alert;
class Window;

// Responses of modal windows: stopped, aborted.
constexpr int kModalResponseStop = -1000;
constexpr int kModalResponseAbort = -1001;
// Responses of an alert's buttons, in the order they were added.
constexpr int kAlertFirstButton = 1000;
constexpr int kAlertSecondButton = 1001;
constexpr int kAlertThirdButton = 1002;

class ModalResponder {
public:
    virtual ~ModalResponder() = default;
    // A modal alert, or an alert shown as a sheet: returns the response of the button to
    // press (1000 + its index). The responder may press the help button first.
    virtual int respondToAlert(Alert& alert) = 0;
    // A window run modally: act on it, for example click the button that stops the run.
    // A run still going when this returns ends with kModalResponseAbort.
    virtual void respondToModalWindow(Window& window) = 0;
    // A window shown as a sheet, once it is up (from the run loop); may act on it or not.
    virtual void sheetPresented(Window& sheet) { (void)sheet; }
};

// Installs the responder (null removes it); the caller keeps ownership.
void setModalResponder(ModalResponder* responder);
ModalResponder* modalResponder();

// The queue of sheets per window. `host` may be any widget: its top-level window is used.
namespace sheets {
// Runs `present` (through the run loop) as soon as no other sheet is attached to the window.
void enqueue(QWidget* host, QWidget* sheet, std::function<void()> present);
// The sheet attached to the window, or null.
QWidget* attached(QWidget* host);
// Sheets waiting to be shown on the window.
int waiting(QWidget* host);
// The attached sheet has ended: the next one waiting is presented.
void ended(QWidget* host, QWidget* sheet);
// Forgets every queue (between tests).
void reset();
}  // namespace sheets

}  // namespace platform
