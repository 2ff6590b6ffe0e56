// ReviewBoardController: the board-review window, the four hands of a deal in text form with
// the dealer, the vulnerability and the auction, for the current board or the previous one.
// It can be printed; its "Print" and "Cancel" buttons are hidden while it is.
#pragma once

#include <QList>
#include <QObject>
#include <QRectF>
#include <QPointer>
#include <QString>

#include <array>

class BidStatusView;
class HandController;
class HandView;
class QPushButton;
class QWidget;

namespace platform {
class Label;
class Window;
}  // namespace platform

class ReviewBoardController : public QObject {
    Q_OBJECT

public:
    explicit ReviewBoardController(QObject* parent = nullptr);
    ~ReviewBoardController() override;

    platform::Window* window() const;
    // The part of the window that is printed.
    QWidget* contentView() const;

    // New data sources for the four hands, in text form.
    void setupViews();
    // The dealer and vulnerability texts.
    void windowDidLoad();
    void setVulnerable();
    void setDealer();
    // 1 "North", 2 "East", 3 "South", 4 "West", any other "error".
    static QString positionAsWord(int position);
    void hideButtons(bool hide);

    bool previousBoardShown() const { return m_previousBoardShown; }
    void setPreviousBoardShown(bool shown);

    HandView* handView(int seat) const;
    HandController* handController(int seat) const;
    platform::Label* dealerTextField() const { return m_dealerTextField; }
    platform::Label* vulnerableTextField() const { return m_vulnerableTextField; }
    QPushButton* cancelButton() const { return m_cancelButton; }
    QPushButton* printButton() const { return m_printButton; }
    // The board's auction, filled by the bidding-box controller.
    BidStatusView* bidStatusView() const { return m_bidStatusView; }

signals:
    void cancelRequested();
    void printRequested();

private:
    struct Placed {
        QWidget* view;
        QRectF frame;  // y-up, in a window of the compass's own height
    };

    void awakeFromNib();
    void layoutBoard();

    QPointer<platform::Window> m_window;
    std::array<HandView*, 4> m_handViews{};              // North, East, South, West
    std::array<HandController*, 4> m_handControllers{};  // the same order
    platform::Label* m_dealerTextField = nullptr;
    platform::Label* m_vulnerableTextField = nullptr;
    QPushButton* m_cancelButton = nullptr;
    QPushButton* m_printButton = nullptr;
    BidStatusView* m_bidStatusView = nullptr;
    QList<Placed> m_compass;  // the hands, their names, the dealer and the vulnerability
    bool m_previousBoardShown = false;
};
