// ScoreWindowController: the score window. Two score sheets (rubber and Chicago; only the one
// of the current scoring mode shows), each side's figures in text fields over the sheet,
// North-South (WE) on the left and East-West (THEY) on the right, the vulnerability marks, and
// beside the sheet the box with the four caption lines and the buttons "Continue", "Rebid",
// "Replay Cards" and "Quit". The main window fills it (setupScoreViews, displayWinText,
// displayScoreNS, displayScoreEW, in this order) and decides what the buttons do.
#pragma once

#include <QObject>
#include <QPointer>
#include <array>

class QPushButton;
class QWidget;
class ScoreView;

namespace platform {
class Label;
class Window;
}  // namespace platform

class ScoreWindowController : public QObject {
    Q_OBJECT

public:
    // The window's widths with and without the box of buttons.
    static constexpr int kWidthWithButtons = 823;
    static constexpr int kWidthWithoutButtons = 397;
    static constexpr int kHeight = 690;

    explicit ScoreWindowController(QObject* parent = nullptr);
    ~ScoreWindowController() override;

    platform::Window* window() const;

    void setupScoreViews();
    void hideButtonsAndMsgBox(bool hide);
    void updateVulnerability();
    void displayWinText();
    void displayScoreNS();
    void displayScoreEW();

    // The sheet's parts, for the main window and the tests.
    ScoreView* scoreView() const { return m_scoreView; }
    ScoreView* scoreViewChicago() const { return m_scoreViewChicago; }
    QWidget* buttonsAndMsgBox() const { return m_buttonsAndMsgBox; }
    QPushButton* button(const QString& title) const;
    QString caption(int line) const;  // 1 to 4
    // Side kNorthSouth or kEastWest. Above the line: column 1 to 3; below: game 1 to 3 of the
    // rubber sheet; the Chicago deals; the totals of each sheet.
    platform::Label* aboveField(int side, int column, bool chicago) const;
    platform::Label* belowField(int side, int game) const;
    platform::Label* chicagoBelowField(int side) const;
    platform::Label* totalField(int side, bool chicago) const;
    platform::Label* vulnerabilityField(int side) const;
    platform::Label* chicagoHeading(int side) const;

signals:
    // A button of the box was pressed (the sender is the button; its text is the title).
    void buttonPressed(QObject* button);

private:
    struct SideFields {
        std::array<platform::Label*, 3> above{};
        std::array<platform::Label*, 3> aboveChicago{};
        std::array<platform::Label*, 3> below{};
        platform::Label* belowChicago = nullptr;
        platform::Label* total = nullptr;
        platform::Label* totalChicago = nullptr;
        platform::Label* vulnerability = nullptr;
        platform::Label* chicagoHeading = nullptr;
    };

    void buildWindow();
    void buildSideFields(int side);
    void displayScore(int side);
    const SideFields& fields(int side) const;

    QPointer<platform::Window> m_window;
    ScoreView* m_scoreView = nullptr;
    ScoreView* m_scoreViewChicago = nullptr;
    QWidget* m_buttonsAndMsgBox = nullptr;
    std::array<platform::Label*, 4> m_captions{};
    QList<QPushButton*> m_buttons;
    SideFields m_ns;
    SideFields m_ew;
};
