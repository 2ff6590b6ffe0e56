/*
 * Three first-in, first-out queues hold the script: alert answers, modal window actions and sheet
 * actions. The scripting methods append to them, and each modal callback records its alert or
 * window before taking one entry from the front. Construction installs the object as the
 * platform's modal responder and destruction puts the earlier one back, so nested responders must
 * be destroyed in reverse order.
 */
#include "tests/ui/support/responders.h"

#include <gtest/gtest.h>

#include "ui/platform/alert.h"
#include "ui/platform/window.h"

TestResponder::TestResponder() : m_previous(platform::modalResponder()) {
    platform::setModalResponder(this);
}

TestResponder::~TestResponder() {
    platform::setModalResponder(m_previous);
}

void TestResponder::answerNextAlert(const QString& buttonTitle) {
    m_answers.push_back(Answer{buttonTitle, false});
}

void TestResponder::acceptAlerts(int count) {
    for (int index = 0; index < count; ++index) m_answers.push_back(Answer{QString(), false});
}

void TestResponder::pressHelpThenAnswer(const QString& buttonTitle) {
    m_answers.push_back(Answer{buttonTitle, true});
}

void TestResponder::onModalWindow(std::function<void(platform::Window&)> action) {
    m_windowActions.push_back(std::move(action));
}

void TestResponder::onSheet(std::function<void(platform::Window&)> action) {
    m_sheetActions.push_back(std::move(action));
}

QStringList TestResponder::alertMessages() const {
    QStringList messages;
    for (const AlertRecord& alert : m_alerts) messages.append(alert.message);
    return messages;
}

int TestResponder::respondToAlert(platform::Alert& alert) {
    m_alerts.append(AlertRecord{alert.messageText(), alert.informativeText(), alert.buttonTitles(),
                                alert.helpAnchor()});
    // The look runs before the queue is checked, so it also sees an alert that no answer was
    // scripted for.
    if (m_look) m_look(m_alerts.last());
    if (m_answers.empty()) {
        ADD_FAILURE() << "Unexpected alert: " << alert.messageText().toStdString();
        return platform::kAlertFirstButton;
    }
    const Answer answer = m_answers.front();
    m_answers.pop_front();
    // Help is pressed before the title is looked up, so it happens even when the title then
    // matches no button.
    if (answer.help) alert.pressHelp();
    if (answer.title.isEmpty()) return platform::kAlertFirstButton;
    const int index = static_cast<int>(alert.buttonTitles().indexOf(answer.title));
    if (index < 0) {
        ADD_FAILURE() << "The alert \"" << alert.messageText().toStdString()
                      << "\" has no button \"" << answer.title.toStdString() << "\"";
        return platform::kAlertFirstButton;
    }
    // Answers count up from the first button: for the buttons Continue, Rebid and Quit, "Quit" has
    // index 2 and gives kAlertFirstButton + 2.
    return platform::kAlertFirstButton + index;
}

void TestResponder::respondToModalWindow(platform::Window& window) {
    m_modalWindows.append(&window);
    if (m_windowActions.empty()) {
        ADD_FAILURE() << "Unexpected modal window: " << window.title().toStdString();
        return;
    }
    // The action leaves the queue before it runs, so a second modal window opened from inside it
    // takes the next action, not this one again.
    auto action = std::move(m_windowActions.front());
    m_windowActions.pop_front();
    action(window);
}

void TestResponder::sheetPresented(platform::Window& sheet) {
    m_sheets.append(&sheet);
    if (m_sheetActions.empty()) return;
    auto action = std::move(m_sheetActions.front());
    m_sheetActions.pop_front();
    action(sheet);
}
