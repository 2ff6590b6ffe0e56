/*
 * Builds the window that reports rubbers won and passes the keyboard on to its buttons. The
 * constructor lays out a heading, a grid of four counts and a row of buttons, and publishes the
 * counts and buttons through public members. Nothing is tallied or connected to an action here, so
 * whoever owns the window fills the fields and listens to the buttons' clicks.
 */
#include "ui/shell/app/exit_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

#include "ui/platform/text_field.h"

namespace {

// Read-only and without focus, so neither typing nor Tab reaches a count; it reads 0 until a total
// is set.
platform::TextField* makeCount(QWidget* parent) {
    auto* field = new platform::TextField(parent);
    field->setReadOnly(true);
    field->setFocusPolicy(Qt::NoFocus);
    field->setAlignment(Qt::AlignCenter);
    field->setFixedWidth(72);
    field->setStringValue(QStringLiteral("0"));
    return field;
}

}  // namespace

ExitWindow::ExitWindow(QWidget* parent) : platform::Window(parent, Qt::Dialog) {
    setTitle(QStringLiteral("Rubbers Won"));
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(24, 20, 24, 16);
    column->setSpacing(14);

    auto* heading = new QLabel(QStringLiteral("Rubbers won"), content);
    QFont headingFont = heading->font();
    headingFont.setBold(true);
    heading->setFont(headingFont);
    column->addWidget(heading);

    // Row 0 holds the column headings and column 0 the sides, so cell (0, 0) stays empty.
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(16);
    grid->addWidget(new QLabel(QStringLiteral("This session"), content), 0, 1, Qt::AlignCenter);
    grid->addWidget(new QLabel(QStringLiteral("All sessions"), content), 0, 2, Qt::AlignCenter);
    grid->addWidget(new QLabel(QStringLiteral("We"), content), 1, 0);
    grid->addWidget(new QLabel(QStringLiteral("They"), content), 2, 0);
    currentWe = makeCount(content);
    cumulativeWe = makeCount(content);
    currentThey = makeCount(content);
    cumulativeThey = makeCount(content);
    grid->addWidget(currentWe, 1, 1);
    grid->addWidget(cumulativeWe, 1, 2);
    grid->addWidget(currentThey, 2, 1);
    grid->addWidget(cumulativeThey, 2, 2);
    column->addLayout(grid);

    auto* buttons = new QHBoxLayout;
    resetButton = new QPushButton(QStringLiteral("Reset Totals"), content);
    cancelButton = new QPushButton(QStringLiteral("Cancel"), content);
    exitButton = new QPushButton(QStringLiteral("Quit"), content);
    exitButton->setDefault(true);
    buttons->addWidget(resetButton);
    // The stretch keeps the reset at the left edge, apart from Cancel and Quit.
    buttons->addStretch(1);
    buttons->addWidget(cancelButton);
    buttons->addWidget(exitButton);
    column->addLayout(buttons);

    setContentView(content);
}

// Keys go through click(), so they emit the same clicked signal as the mouse and do nothing while
// the button is disabled.
void ExitWindow::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            exitButton->click();
            return;
        case Qt::Key_Escape:
            cancelButton->click();
            return;
        default:
            platform::Window::keyPressEvent(event);
    }
}
