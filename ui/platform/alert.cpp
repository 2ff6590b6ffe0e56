/*
 * Builds a dialog from a message, an optional second text and a row of buttons, and gets one
 * response out of it. runModal() blocks until the answer is there, while beginSheet() queues the
 * alert on a window and hands the answer to a completion later. Clicks, Return, Escape and closing
 * the window all go through pressButton(), which passes the response to m_completion when one is
 * set and otherwise ends exec() with it. An installed ModalResponder answers instead of the user
 * on both ways. Responses follow the order of m_buttons, so that list must only grow at its end.
 */
#include "ui/platform/alert.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "ui/platform/help.h"
#include "ui/platform/modal.h"
#include "ui/platform/run_loop.h"
#include "ui/platform/scaled_host.h"
#include "ui/platform/window.h"

namespace platform {

Alert::Alert(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QApplication::applicationDisplayName());
    buildLayout();
}

Alert::~Alert() = default;

void Alert::buildLayout() {
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(20, 18, 20, 16);
    outer->setSpacing(16);

    auto* icon = new QLabel(this);
    const QIcon appIcon = QApplication::windowIcon();
    icon->setPixmap(appIcon.isNull()
                        ? style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(56, 56)
                        : appIcon.pixmap(56, 56));
    icon->setAlignment(Qt::AlignTop);
    outer->addWidget(icon, 0, Qt::AlignTop);

    auto* column = new QVBoxLayout;
    column->setSpacing(10);
    m_messageLabel = new QLabel(this);
    QFont bold = m_messageLabel->font();
    bold.setBold(true);
    m_messageLabel->setFont(bold);
    m_messageLabel->setWordWrap(true);
    // Plain text keeps names or user input containing "<" or "&" from being read as markup.
    m_messageLabel->setTextFormat(Qt::PlainText);
    m_messageLabel->setMinimumWidth(320);
    m_informativeLabel = new QLabel(this);
    m_informativeLabel->setWordWrap(true);
    m_informativeLabel->setTextFormat(Qt::PlainText);
    m_informativeLabel->hide();
    column->addWidget(m_messageLabel);
    column->addWidget(m_informativeLabel);

    m_buttonRow = new QHBoxLayout;
    m_helpButton = new QPushButton(QStringLiteral("?"), this);
    m_helpButton->setFixedWidth(32);
    // An auto-default button becomes the dialog's default when it gains focus; with this off, the
    // first answer button keeps that role.
    m_helpButton->setAutoDefault(false);
    m_helpButton->setToolTip(tr("Help"));
    m_helpButton->hide();
    connect(m_helpButton, &QPushButton::clicked, this, &Alert::pressHelp);
    m_buttonRow->addWidget(m_helpButton);
    // The help button is item 0 of the row and this stretch item 1. addButton() inserts at index
    // 2, so another item placed before or between them would shift the answer buttons.
    m_buttonRow->addStretch(1);
    column->addSpacing(6);
    column->addLayout(m_buttonRow);
    outer->addLayout(column, 1);
}

void Alert::setMessageText(const QString& text) {
    m_message = text;
    m_messageLabel->setText(text);
}

void Alert::setInformativeText(const QString& text) {
    m_informative = text;
    m_informativeLabel->setText(text);
    // A hidden label takes no room in the column, so an alert without this text closes up.
    m_informativeLabel->setVisible(!text.isEmpty());
}

QPushButton* Alert::addButton(const QString& title) {
    // Counted before the append: with two buttons already there, the third answers 1002. The click
    // handler captures the number, so it stays fixed for the button's life.
    const int response = kAlertFirstButton + static_cast<int>(m_buttons.size());
    auto* button = new QPushButton(title, this);
    button->setAutoDefault(false);
    button->setDefault(m_buttons.isEmpty());
    button->setMinimumWidth(80);
    connect(button, &QPushButton::clicked, this, [this, response] { pressButton(response); });
    // The first button stands at the right end, the later ones to its left.
    m_buttonRow->insertWidget(2, button);
    m_buttons.append(button);
    return button;
}

// The titles come in response order, so the index of a title plus kAlertFirstButton is that
// button's response; the Escape and close handlers rely on this.
QStringList Alert::buttonTitles() const {
    QStringList titles;
    for (const QPushButton* button : m_buttons) titles.append(button->text());
    return titles;
}

void Alert::setHelpAnchor(const QString& anchor) {
    m_helpAnchor = anchor;
    m_helpButton->setVisible(!anchor.isEmpty());
}

// The window that gets the keyboard back is noted before the alert appears, because afterwards the
// active window could be the alert itself. The QPointer turns null if that window is destroyed
// meanwhile. The begin and end of the modal session must stay paired around both branches.
int Alert::runModal() {
    if (m_buttons.isEmpty()) addButton(QStringLiteral("OK"));
    // The keyboard goes back to the alert's window afterwards, or to the window that had it.
    const QPointer<QWidget> keyWindow =
        parentWidget() ? screenWindow(parentWidget()) : QApplication::activeWindow();
    RunLoop::main().beginModalSession();
    if (m_keepClear && m_keepClear->isVisible()) {
        adjustSize();
        placeWindowClearOf(this, rectOnScreen(m_keepClear));
    }
    int response = kAlertFirstButton;
    if (ModalResponder* responder = modalResponder()) {
        response = responder->respondToAlert(*this);
    } else {
        setWindowModality(Qt::ApplicationModal);
        placeOverFrontWindow(this);
        // Returns the value that pressButton() gives to done().
        response = exec();
    }
    RunLoop::main().endModalSession();
    // A help page opened from the alert stays on screen, over the table now.
    moveWindowsOverMainWindow(this);
    if (keyWindow != this) takeKeyboardFocus(keyWindow);
    return response;
}

void Alert::beginSheet(std::unique_ptr<Alert> alert, QWidget* window,
                       std::function<void(int)> completion) {
    if (!alert) return;
    // From here no smart pointer owns the alert; it goes by the deleteLater() in its completion,
    // or with its parent window.
    Alert* sheet = alert.release();
    if (sheet->m_buttons.isEmpty()) sheet->addButton(QStringLiteral("OK"));
    QWidget* host = screenWindow(window);
    // The Qt::Dialog flag keeps the alert a window of its own; setParent() without it would embed
    // the alert in the host as a child widget.
    sheet->setParent(host, Qt::Dialog);  // the window owns the alert while it waits
    sheet->setWindowModality(Qt::WindowModal);
    // The host's queue hears of the end before the caller's completion runs. Deletion is deferred
    // because this usually runs inside the clicked signal of one of the alert's own buttons.
    sheet->m_completion = [sheet, host, completion = std::move(completion)](int response) {
        sheets::ended(host, sheet);
        if (completion) completion(response);
        sheet->deleteLater();
    };
    if (!host) {  // no window to attach to: run it as a plain modal alert
        const int response = sheet->runModal();
        sheet->m_completion(response);
        return;
    }
    // Only the showing is left to this callback, so size and position are worked out when it runs,
    // from the host's geometry at that moment.
    sheets::enqueue(host, sheet, [sheet] {
        if (ModalResponder* responder = modalResponder()) {
            // Going through pressButton() runs the completion just as a click does; the answer
            // must belong to an existing button, or it is ignored.
            sheet->pressButton(responder->respondToAlert(*sheet));
            return;
        }
        sheet->adjustSize();
        const QRect area = sheet->parentWidget()->geometry();
        // Centred across the host, 24 pixels below its top: with the centre at x 500, a sheet 400
        // wide starts at x 300.
        sheet->move(area.center().x() - sheet->width() / 2, area.top() + 24);
        sheet->show();
        sheet->raise();
        sheet->activateWindow();
    });
}

// With two buttons, 1000 and 1001 are accepted; 999 and 1002 do nothing.
void Alert::pressButton(int response) {
    if (response < kAlertFirstButton ||
        response >= kAlertFirstButton + static_cast<int>(m_buttons.size())) {
        return;
    }
    if (m_completion) {
        // Moved out and cleared before the call, so a second press during the completion cannot
        // run it again.
        auto completion = std::move(m_completion);
        m_completion = nullptr;
        hide();
        completion(response);
        return;
    }
    done(response);
}

void Alert::pressHelp() {
    if (!m_helpAnchor.isEmpty()) Help::openAnchor(m_helpAnchor);
}

void Alert::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            pressButton(kAlertFirstButton);
            return;
        // QDialog's own handling would reject the dialog with 0, which is no button's response.
        // With "Save", "Don't Save" and "Cancel", the index is 2 and the response 1002. The title
        // must match exactly.
        case Qt::Key_Escape: {
            const int cancel = static_cast<int>(buttonTitles().indexOf(QStringLiteral("Cancel")));
            if (cancel >= 0) pressButton(kAlertFirstButton + cancel);
            return;
        }
        default:
            QDialog::keyPressEvent(event);
    }
}

void Alert::closeEvent(QCloseEvent* event) {
    // Closing the alert's window counts as "Cancel" where there is one; otherwise it stays.
    event->ignore();
    const int cancel = static_cast<int>(buttonTitles().indexOf(QStringLiteral("Cancel")));
    if (cancel >= 0) pressButton(kAlertFirstButton + cancel);
}

}  // namespace platform
