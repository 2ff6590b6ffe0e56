// ShowHandWindowController: the show-hands window, two hands one above the other.
//
// The main window's show-hands commands set the two seats and whether the hands are shown as
// they stand in the play (live) or as dealt, run setupViews and show the window as a sheet.
// Each hand has its seat letter (underlined for the dealer) and, for hands as dealt and while
// "TWShowHCPs" is on, its high-card points.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class HandController;
class HandView;
class HCPCtView;
class QPushButton;

namespace platform {
class Label;
class Window;
}  // namespace platform

class ShowHandWindowController : public QObject {
    Q_OBJECT

public:
    explicit ShowHandWindowController(QObject* parent = nullptr);
    ~ShowHandWindowController() override;

    platform::Window* window() const;

    // Builds both hands from the seats and the live switch.
    void setupViews();
    // The high-card points of seat 1 to 4; 0 for any other value.
    static int pointsInHandForPosition(int position);

    QString windowTitle() const { return m_windowTitle; }
    void setWindowTitle(const QString& title);
    bool liveHandDisplay() const { return m_liveHandDisplay; }
    void setLiveHandDisplay(bool live);
    int topPosition() const { return m_topPosition; }
    void setTopPosition(int position) { m_topPosition = position; }
    int bottomPosition() const { return m_bottomPosition; }
    void setBottomPosition(int position) { m_bottomPosition = position; }

    HandController* topHandController() const { return m_topHandController; }
    HandController* bottomHandController() const { return m_bottomHandController; }
    HandView* topHandView() const { return m_topHandView; }
    HandView* bottomHandView() const { return m_bottomHandView; }
    HCPCtView* topHCPView() const { return m_topHCPView; }
    HCPCtView* bottomHCPView() const { return m_bottomHCPView; }
    platform::Label* topHandPositionLetterView() const { return m_topHandPositionLetterView; }
    platform::Label* bottomHandPositionLetterView() const { return m_bottomHandPositionLetterView; }
    QPushButton* closeButton() const { return m_closeButton; }

signals:
    // The window's "Close" button.
    void closeRequested();

private:
    void awakeFromNib();
    HandController* setupHand(HandController* old, int position, HandView* view,
                              HCPCtView* points, platform::Label* letter);

    QPointer<platform::Window> m_window;
    QString m_windowTitle;
    bool m_liveHandDisplay = false;
    int m_topPosition = 1;
    int m_bottomPosition = 3;
    HandController* m_topHandController = nullptr;
    HandController* m_bottomHandController = nullptr;
    HandView* m_topHandView = nullptr;
    HandView* m_bottomHandView = nullptr;
    HCPCtView* m_topHCPView = nullptr;
    HCPCtView* m_bottomHCPView = nullptr;
    platform::Label* m_topHandPositionLetterView = nullptr;
    platform::Label* m_bottomHandPositionLetterView = nullptr;
    QPushButton* m_closeButton = nullptr;
};
