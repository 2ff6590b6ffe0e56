// GameView: the card table, the main window's content during the play (1012 x 686 units, y-up).
// Clicks on the bare table (and those the hand views pass on) gather a completed trick; the
// play-phase controller places its hands, piles and status fields at the frames below.
#pragma once

#include <QRectF>
#include <QSize>

#include "ui/table/backdrop_views.h"

class GameView : public GameViewMouseDownView {
    Q_OBJECT

public:
    static constexpr QSize kSize{1012, 686};

    // Nothing lies on the trick or on a label. With dummy at a side (East-West declare) the
    // trick lies in the middle between the hands. With dummy at the top (North-South declare)
    // dummy's columns stand in two pairs across the top, the trick's top card between the pairs
    // and its side cards low, level with the bottom card, so that the trick lies near the
    // middle of the table above the user's hand; a column long enough to reach a side card
    // closes up (HandView::setKeepClear). The right-hand pair ends short of the tricks won and
    // lost, which holds the trick a little left of the middle.
    //
    // The hands. A bottom hand keeps room above its cards for a raised card; dummy's layout at
    // the top runs down towards the trick, and on the sides it runs across.
    static constexpr QRectF kBottomHandFrame{277, 30, 460, 370};
    static constexpr QRectF kTopFannedFrame{262, 522, 480, 160};
    static constexpr QRectF kTopDummyFrame{175, 212, 577, 470};
    static constexpr QRectF kLeftFannedFrame{8, 40, 160, 580};
    static constexpr QRectF kLeftDummyFrame{8, 58, 380, 460};
    static constexpr QRectF kRightFannedFrame{844, 60, 160, 490};
    static constexpr QRectF kRightDummyFrame{624, 58, 380, 460};
    // The trick pile (tall enough for North's card to clear South's), the penalty pile and
    // the button that gathers a waiting trick.
    static constexpr QRectF kDiscardPileFrame{340, 192, 332, 322};
    static constexpr QRectF kDiscardPileBelowDummyFrame{306, 212, 323, 322};
    static constexpr QRectF kPenaltyPileFrame{745, 10, 97, 160};
    static constexpr QRectF kClearDiscardFrame{860, 14, 130, 30};
    // The status beside the cards: the message line under the user's hand, the seat letter
    // beside it, the contract and the vulnerability at the top left, the tricks at the top
    // right (the compass beside them is placed by the table status).
    static constexpr QRectF kMessageFrame{172, 2, 568, 26};
    static constexpr QRectF kBottomLetterFrame{236, 60, 36, 36};
    static constexpr QRectF kContractFrame{10, 640, 120, 36};
    static constexpr QRectF kVulnerabilityNSFrame{10, 606, 40, 26};
    static constexpr QRectF kVulnerabilityEWFrame{54, 606, 40, 26};
    static constexpr QRectF kWonLabelFrame{752, 652, 62, 24};
    static constexpr QRectF kWonFrame{816, 652, 40, 24};
    static constexpr QRectF kWonLineFrame{752, 650, 104, 1};
    static constexpr QRectF kLostLabelFrame{752, 622, 62, 24};
    static constexpr QRectF kLostFrame{816, 622, 40, 24};
    static constexpr QRectF kLostLineFrame{752, 620, 104, 1};

    explicit GameView(QWidget* parent = nullptr);
};
