// The bidding view: the main window's content during the deal and the auction. It holds
// South's hand face up along the bottom, North's hand face down along the top (shown only
// without Visual Bidding), the seat letters and the dealer mark, the message line, South's
// high-card points, the vulnerability marks, and the places of the bidding box and the
// auction grid. It is laid out for the table's 1012 x 686 units.
#pragma once

#include <QRectF>
#include <QSize>

#include "ui/platform/view.h"

class HCPCtView;
class HandView;
class MessageTextField;

namespace platform {
class Label;
}

class BiddingView : public platform::View {
    Q_OBJECT

public:
    static constexpr QSize kSize{1012, 686};
    // Where the bidding box and the auction grid stand (y-up frames).
    static constexpr QRectF kBidButtonsFrame{590, 236, 400, 262};
    static constexpr QRectF kBidStatusFrame{22, 236, 540, 262};

    explicit BiddingView(QWidget* parent = nullptr);

    // Places a view of the bidding-box controller at its frame.
    void hostView(QWidget* view, const QRectF& frame);
    // The vulnerability marks: "V", then "NS" and "EW" as they apply, side by side.
    void showVulnerability(bool ns, bool ew);

    HandView* biddingHandView = nullptr;                            // South's hand
    HandView* northBiddingHandView = nullptr;                       // North's hand, face down
    platform::Label* biddingHandPositionLetterView = nullptr;       // "S"
    platform::Label* northBiddingHandPositionLetterView = nullptr;  // "N"
    platform::Label* biddingHandPositionLetterDealer = nullptr;     // the dealer mark
    MessageTextField* biddingHandMessage = nullptr;                 // the message line
    HCPCtView* HCPView = nullptr;                                   // South's points
    platform::Label* vulnerabilityNS = nullptr;
    platform::Label* vulnerabilityEW = nullptr;
    platform::Label* LetterV = nullptr;
};
