/*
 * Lays out the table during the auction at fixed positions. The constructor creates the hands,
 * labels and marks once, with the seat letters left blank and the hands and points left for others
 * to fill. Afterwards only the vulnerability marks are rearranged here, and outside views are
 * taken in through hostView. Frames count y upward from the lower edge, so a larger y stands
 * higher.
 */
#include "ui/shell/main_window/bidding_view.h"

#include "ui/platform/fonts.h"
#include "ui/platform/geometry.h"
#include "ui/platform/text_field.h"
#include "ui/table/auction/hcp_view.h"
#include "ui/table/auction/message_line.h"
#include "ui/table/cards/card_view.h"
#include "ui/table/cards/hand_view.h"

namespace {

// Thirteen upright cards, each showing a 30-unit strip of the next.
constexpr qreal kHandWidth = 12 * 30 + CardView::kWidth;
// Centres the hand: (1012 - 360 - card width) / 2. The seat letters, dealer mark and points are
// offset from it and move with it.
constexpr qreal kHandLeft = (BiddingView::kSize.width() - kHandWidth) / 2;

// Separate from makeLabel so that labels of their own classes, the message line and the points,
// get the same styling.
void placeLabel(platform::Label* label, const QRectF& frame, qreal size, Qt::Alignment alignment,
                bool bold) {
    label->setFont(platform::widgetFont(platform::serifFont(size, bold)));
    label->setAlignment(alignment);
    platform::setFrame(label, frame);
}

platform::Label* makeLabel(QWidget* parent, const QString& text, const QRectF& frame, qreal size,
                           Qt::Alignment alignment = Qt::AlignCenter, bool bold = false) {
    auto* label = new platform::Label(text, parent);
    placeLabel(label, frame, size, alignment, bold);
    return label;
}

}  // namespace

BiddingView::BiddingView(QWidget* parent) : platform::View(parent) {
    resize(kSize);

    biddingHandView = new HandView(QRectF(kHandLeft, 20, kHandWidth, CardView::kHeight), this);
    northBiddingHandView =
        new HandView(QRectF(kHandLeft, 506, kHandWidth, CardView::kHeight), this);

    biddingHandPositionLetterView =
        makeLabel(this, QString(), QRectF(kHandLeft - 44, 132, 32, 36), 30, Qt::AlignCenter, true);
    northBiddingHandPositionLetterView =
        makeLabel(this, QString(), QRectF(kHandLeft - 44, 618, 32, 36), 30, Qt::AlignCenter, true);
    // Ends 12 units left of the hand, like the letter above it: -84 + 72 and -44 + 32 both give
    // -12.
    biddingHandPositionLetterDealer =
        makeLabel(this, QStringLiteral("Dealer"), QRectF(kHandLeft - 84, 100, 72, 26), 18,
                  Qt::AlignRight | Qt::AlignVCenter);

    biddingHandMessage = new MessageTextField(this);
    placeLabel(biddingHandMessage, QRectF(22, 196, 968, 30), 22, Qt::AlignCenter, true);

    HCPView = new HCPCtView(this);
    placeLabel(HCPView, QRectF(kHandLeft + kHandWidth + 16, 132, 56, 36), 24, Qt::AlignCenter,
               true);

    LetterV =
        makeLabel(this, QStringLiteral("V"), QRectF(22, 638, 30, 30), 22, Qt::AlignCenter, true);
    LetterV->setTextColor(Qt::white);
    LetterV->setBackgroundColor(QColor(178, 34, 34));
    vulnerabilityNS =
        makeLabel(this, QStringLiteral("NS"), QRectF(58, 638, 40, 30), 22, Qt::AlignCenter, true);
    vulnerabilityEW =
        makeLabel(this, QStringLiteral("EW"), QRectF(100, 638, 40, 30), 22, Qt::AlignCenter, true);
}

// Sets both visibility and place on each call, so an earlier state leaves no trace: EW alone
// stands at 58, both sides put it back at 100, and neither hides the V too.
void BiddingView::showVulnerability(bool ns, bool ew) {
    LetterV->setVisible(ns || ew);
    vulnerabilityNS->setVisible(ns);
    vulnerabilityEW->setVisible(ew);
    // "EW" alone stands where "NS" would, next to the V.
    platform::setFrame(vulnerabilityEW, QRectF(ns ? 100 : 58, 638, 40, 30));
}

// A null view is ignored. Reparenting comes before the frame because Qt moves a reparented widget
// to (0, 0); from then on this view owns it and deletes it.
void BiddingView::hostView(QWidget* view, const QRectF& frame) {
    if (!view) return;
    view->setParent(this);
    platform::setFrame(view, frame);
    platform::addSubview(this, view);
}
