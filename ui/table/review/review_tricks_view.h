// ReviewTricksView: the trick-review panel's list of completed tricks, one line a trick, the
// cards in the columns South, West, North, East, the winning card marked with an asterisk.
#pragma once

#include <QColor>
#include <QString>

#include "ui/platform/view.h"
#include "ui/table/auction/auction_grid.h"
#include "ui/table/cards/card.h"

class ReviewTricksView : public platform::View {
    Q_OBJECT

public:
    // The panel's size: thirteen lines of 24 units under a 68-unit heading.
    static constexpr int kWidth = 330;
    static constexpr int kHeight = 68 + 24 * 13;

    explicit ReviewTricksView(QWidget* parent = nullptr);

    void drawRect(platform::Canvas& canvas, const QRectF& dirty) override;

    // One card's text: rank then suit symbol, and "*" after the winning card.
    static StyledString formatCardForDisplay(const Card& card, bool isWinner);
    static QColor colorForSuit(int suit);
    static QString suitStringAsUnicode(int suit);
    static QString stringValueOfRank(int rank);
};
