/*
 * Holds the installed modal responder and, for each window, a queue that shows its sheets one at a
 * time. sheets::enqueue() puts a sheet in line, presentNext() attaches the first one still alive
 * and posts its callback to the run loop, and sheets::ended() releases it and moves on to the
 * next. Queues are keyed by the host's screen window, so widgets within one window share a queue.
 */
#include "ui/platform/modal.h"

#include <deque>
#include <map>

#include "ui/platform/run_loop.h"
#include "ui/platform/scaled_host.h"
#include "ui/platform/window.h"

namespace platform {

namespace {

ModalResponder* g_responder = nullptr;

struct SheetQueue {
    // Becomes null by itself when the sheet is destroyed, which frees the place without a call to
    // ended().
    QPointer<QWidget> attached;
    bool presenting = false;  // a presentation is on its way through the run loop
    std::deque<std::pair<QPointer<QWidget>, std::function<void()>>> waiting;
};

std::map<QWidget*, SheetQueue>& queues() {
    static auto* all = new std::map<QWidget*, SheetQueue>;
    return *all;
}

QWidget* hostWindow(QWidget* host) {
    return screenWindow(host);
}

void presentNext(QWidget* window);

SheetQueue& queueFor(QWidget* window) {
    auto& all = queues();
    auto found = all.find(window);
    if (found != all.end()) return found->second;
    // Connected once, when the entry is made. Dropping the entry with its window keeps a new
    // window at the same address from inheriting old sheets.
    QObject::connect(window, &QObject::destroyed, [window] { queues().erase(window); });
    return all[window];
}

void presentNext(QWidget* window) {
    auto found = queues().find(window);
    if (found == queues().end()) return;
    SheetQueue& queue = found->second;
    // presenting holds the line even when the attached sheet dies before its callback runs, so two
    // presentations are never pending in one queue.
    if (queue.attached || queue.presenting) return;
    while (!queue.waiting.empty() && !queue.waiting.front().first) queue.waiting.pop_front();
    if (queue.waiting.empty()) return;
    auto next = std::move(queue.waiting.front());
    queue.waiting.pop_front();
    // Attached now, before the callback runs, so a second sheet enqueued in the meantime waits its
    // turn.
    queue.attached = next.first;
    queue.presenting = true;
    RunLoop::main().post(window, [window, present = std::move(next.second)] {
        // Looked up afresh because the window may have been destroyed, or the queues reset, since
        // the post.
        auto again = queues().find(window);
        if (again == queues().end()) return;
        again->second.presenting = false;
        if (!again->second.attached) {  // the sheet went away before it could be shown
            presentNext(window);
            return;
        }
        // Comes last, with no use of the queue after it, so the callback may itself end the sheet
        // or enqueue another.
        present();
    });
}

}  // namespace

void setModalResponder(ModalResponder* responder) {
    g_responder = responder;
}

ModalResponder* modalResponder() {
    return g_responder;
}

namespace sheets {

void enqueue(QWidget* host, QWidget* sheet, std::function<void()> present) {
    QWidget* window = hostWindow(host);
    if (!window || !sheet) return;
    queueFor(window).waiting.emplace_back(sheet, std::move(present));
    presentNext(window);
}

QWidget* attached(QWidget* host) {
    auto found = queues().find(hostWindow(host));
    return found == queues().end() ? nullptr : found->second.attached.data();
}

int waiting(QWidget* host) {
    auto found = queues().find(hostWindow(host));
    return found == queues().end() ? 0 : static_cast<int>(found->second.waiting.size());
}

void ended(QWidget* host, QWidget* sheet) {
    QWidget* window = hostWindow(host);
    auto found = queues().find(window);
    // Only the attached sheet can release the window; a repeated call, or one for a sheet still
    // waiting, changes nothing.
    if (found == queues().end() || found->second.attached != sheet) return;
    found->second.attached = nullptr;
    // Attaches the next sheet at once although it appears later, so the check below already sees
    // it and leaves the focus alone.
    presentNext(window);
    // With no other sheet on its way, the window has the keyboard again.
    if (!found->second.attached) takeKeyboardFocus(window);
}

void reset() {
    // Sheets still waiting are dropped and their callbacks never run.
    queues().clear();
}

}  // namespace sheets

}  // namespace platform
