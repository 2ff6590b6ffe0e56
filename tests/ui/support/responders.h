// Answers to alerts, modal windows and sheets, scripted by the test.
//
// While a TestResponder lives, no modal loop runs: each alert (modal or sheet) takes the next
// scripted answer, and its texts are recorded. An alert that finds no answer waiting fails
// the test ("Unexpected alert") and is answered with its first button. Modal windows run the
// next scripted action (which should stop the run, for example by clicking a button); sheets
// run theirs when one is waiting, and are recorded either way.
#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>

#include "ui/platform/modal.h"

namespace platform {
class Window;
}

class TestResponder : public platform::ModalResponder {
public:
    struct AlertRecord {
        QString message;
        QString informative;
        QStringList buttons;
        QString helpAnchor;
    };

    TestResponder();
    ~TestResponder() override;
    TestResponder(const TestResponder&) = delete;
    TestResponder& operator=(const TestResponder&) = delete;

    // The next alert is answered by the button with this title (failing when it has none).
    void answerNextAlert(const QString& buttonTitle);
    // The next `count` alerts are answered by their first button.
    void acceptAlerts(int count = 1);
    // The next alert gets its help button pressed, then the button with this title.
    void pressHelpThenAnswer(const QString& buttonTitle);
    // The next modal window (or sheet) gets this action.
    void onModalWindow(std::function<void(platform::Window&)> action);
    void onSheet(std::function<void(platform::Window&)> action);
    // Called for every alert as it shows, before it is answered (to look at what stands
    // behind it).
    void whenAlertShows(std::function<void(const AlertRecord&)> look) { m_look = std::move(look); }

    const QList<AlertRecord>& alerts() const { return m_alerts; }
    QStringList alertMessages() const;
    const QList<QPointer<platform::Window>>& modalWindows() const { return m_modalWindows; }
    const QList<QPointer<platform::Window>>& sheets() const { return m_sheets; }
    int unusedAnswers() const { return static_cast<int>(m_answers.size()); }

    int respondToAlert(platform::Alert& alert) override;
    void respondToModalWindow(platform::Window& window) override;
    void sheetPresented(platform::Window& sheet) override;

private:
    struct Answer {
        QString title;  // empty: the first button
        bool help = false;
    };
    std::deque<Answer> m_answers;
    std::deque<std::function<void(platform::Window&)>> m_windowActions;
    std::deque<std::function<void(platform::Window&)>> m_sheetActions;
    std::function<void(const AlertRecord&)> m_look;
    QList<AlertRecord> m_alerts;
    QList<QPointer<platform::Window>> m_modalWindows;
    QList<QPointer<platform::Window>> m_sheets;
    platform::ModalResponder* m_previous = nullptr;
};
