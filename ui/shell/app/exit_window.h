// The exit window: shown when the program is about to quit, it tells the rubbers won in this
// run and in all runs, by North-South ("We") and East-West ("They"). Its buttons quit, cancel
// the quit, or reset the running totals; Return quits and Escape cancels.
#pragma once

#include <QPushButton>

#include "ui/platform/window.h"

namespace platform {
class TextField;
}

class ExitWindow : public platform::Window {
    Q_OBJECT

public:
    explicit ExitWindow(QWidget* parent = nullptr);

    // Rubbers won in this run, and the running totals.
    platform::TextField* currentWe = nullptr;
    platform::TextField* currentThey = nullptr;
    platform::TextField* cumulativeWe = nullptr;
    platform::TextField* cumulativeThey = nullptr;

    QPushButton* exitButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* resetButton = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
