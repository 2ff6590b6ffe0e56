#include "ui/table/cards/card_view.h"

#include <QLoggingCategory>
#include <QVector>

#include <algorithm>

#include "engine/core/global.h"
#include "ui/platform/canvas.h"
#include "ui/platform/fonts.h"
#include "ui/platform/images.h"
#include "ui/platform/sound.h"
#include "ui/platform/user_defaults.h"
#include "ui/table/cards/suits_and_seats.h"

Q_LOGGING_CATEGORY(lcCardView, "trumpwell.cardview", QtInfoMsg)

namespace {

constexpr qreal kCornerRadius = 10;
constexpr qreal kPipSize = 30.4;
constexpr qreal kDiamondPipSize = 36.48;
constexpr qreal kAcePipSize = 80;
// The corner index keeps its ink this far from the card's outer edge (inside the black
// border), and this far from a picture's frame.
constexpr qreal kEdgeClearance = 1.5;
constexpr qreal kFrameClearance = 1;

bool isPictureCard(int rank, int suit) {
    return (rank >= kJack && rank <= kKing) || (rank == kAce && suit == kSpades);
}

// The bottom-right index is drawn in coordinates moved to this point and turned half round.
constexpr qreal kTurnedIndexX = 93;
constexpr qreal kTurnedIndexY = 26;

// Where a text of a corner index stands, in the coordinates it is drawn in: at `wanted`,
// moved towards the card's edge (at `edge`) when its ink would come nearer than
// kFrameClearance to a picture frame starting at `frameLeft` (no picture: no frame), and never
// nearer than kEdgeClearance to the card's edge.
qreal indexX(const QString& text, const QFont& font, qreal wanted, qreal edge, bool picture,
             qreal frameLeft) {
    const QRectF ink = platform::textInkRect(text, font);
    qreal x = wanted;
    if (picture) x = std::min(x, frameLeft - kFrameClearance - ink.right());
    return std::max(x, edge + kEdgeClearance - ink.left());
}

// Where the pips of a card stand, relative to the lower-left corner of a w x h centre
// rectangle, computed in single precision.
QVector<QPointF> pipCentres(int rank, float w, float h) {
    const float cx = w / 2;
    const float left = 15.2f;
    const float right = w - 15.2f;
    const float c = h / 2;
    const float a = h / 6;
    const float b = 5 * h / 6;
    const float d = 0.8f * c;
    const float e = c / 0.8f;
    const float f = h / 4;
    const float g = 3 * h / 4;

    const QVector<QPointF> four = {{left, a}, {left, b}, {right, a}, {right, b}};
    QVector<QPointF> eight = four;
    eight += {{left, d}, {right, d}, {left, e}, {right, e}};

    switch (rank) {
        case 1:  // two
            return {{cx, f}, {cx, g}};
        case 2:  // three
            return {{cx, h - 15.2f}, {cx, c}, {cx, 15.2f}};
        case 3:  // four
            return four;
        case 4:  // five
            return four + QVector<QPointF>{{cx, c}};
        case 5:  // six
            return four + QVector<QPointF>{{left, c}, {right, c}};
        case 6:  // seven
            return four + QVector<QPointF>{{left, c}, {right, c}, {cx, 4 * h / 6}};
        case 7:  // eight
            return eight;
        case 8:  // nine
            return eight + QVector<QPointF>{{cx, g}};
        case 9:  // ten
            return eight + QVector<QPointF>{{cx, g}, {cx, f}};
        case kAce:  // hearts, clubs and diamonds: one large pip just above the centre
            return {{cx, c + 5}};
        default:
            return {};
    }
}

}  // namespace

CardView::CardView(const QPointF& origin, QWidget* parent)
    : platform::Button(QRectF(origin, QSizeF(kWidth, kHeight)), parent) {}

void CardView::setCard(CardRef card) {
    m_card = std::move(card);
    update();
}

void CardView::setRotated(bool rotated) {
    if (m_rotated == rotated) return;
    m_rotated = rotated;
    update();
}

QString CardView::rankString() {
    static const QString kRanks = QStringLiteral("_23456789_JQKA");
    const int rank = m_card ? m_card->rank() : 0;
    if (rank < 1 || rank > 13) {
        platform::beep();
        sharedGlobal().logicErrorFlag = 1;
        return QStringLiteral("0");
    }
    if (rank == kTen) return QStringLiteral("10");
    return kRanks.mid(rank, 1);
}

QString CardView::suitLetter() const {
    static const QString kLetters = QStringLiteral("_SHCD");
    const int suit = m_card ? m_card->suit() : 0;
    return suit >= 1 && suit <= 4 ? kLetters.mid(suit, 1) : QString();
}

QString CardView::suitCharacter() {
    const int suit = m_card ? m_card->suit() : 0;
    if (suit < 1 || suit > 4) {
        sharedGlobal().logicErrorFlag = 1;
        return QStringLiteral("0");
    }
    return suitSymbol(suit);
}

QColor CardView::suitColor() const {
    return ::suitColor(m_card ? m_card->suit() : 0);
}

CardTextStyle CardView::rankFontAttributesWithSize(qreal size) const {
    return CardTextStyle{platform::serifFont(size), suitColor()};
}

CardTextStyle CardView::suitFontAttributesWithSize(qreal size) const {
    CardTextStyle style = rankFontAttributesWithSize(size);
    qCDebug(lcCardView, "suitFont: size %f %s", size, qPrintable(style.font.toString()));
    return style;
}

void CardView::drawText(platform::Canvas& canvas, const QString& text, const QPointF& origin,
                        const CardTextStyle& style) {
    canvas.drawText(text, origin, style.font, style.color);
}

void CardView::drawRect(platform::Canvas& canvas, const QRectF&) {
    if (!m_card) return;
    // 1. Once play has started, a card of no suit is a logic error: skip it and report.
    const int suit = m_card->suit();
    if (sharedGlobal().penaltyCardState >= 0 && (suit < 1 || suit > 4)) {
        sharedGlobal().logicErrorFlag = 1;
        if (m_mainWindowController) {
            QMetaObject::invokeMethod(m_mainWindowController, "doHint", Qt::DirectConnection);
        }
        return;
    }
    // 2. The face or the back.
    if (m_card->isFaceUp()) {
        drawFaceUp(canvas);
    } else {
        drawFaceDown(canvas);
    }
}

void CardView::drawCardBackground(platform::Canvas& canvas, bool faceSide) {
    // A card on its side lies in the top 97 units of its 160 x 160 view.
    if (m_rotated) {
        canvas.translate(0, kHeight);
        canvas.rotate(-90);
    }
    platform::Canvas::setDefaultLineWidth(1);
    canvas.fillPath(platform::Canvas::roundedRect(QRectF(0, 0, kWidth, kHeight), kCornerRadius),
                    Qt::black);
    const bool highlighted =
        faceSide && m_card->isSelected() &&
        platform::UserDefaults::standard().boolForKey(QStringLiteral("TWHighlightCard"));
    canvas.fillPath(
        platform::Canvas::roundedRect(QRectF(1, 1, kWidth - 2, kHeight - 2), kCornerRadius - 1),
        highlighted ? QColor(Qt::yellow) : QColor(Qt::white));
}

void CardView::drawFaceDown(platform::Canvas& canvas) {
    canvas.save();
    drawCardBackground(canvas, false);
    const QRectF pattern(11, 11, kWidth - 22, kHeight - 22);
    QPainterPath area;
    area.addRect(pattern);
    canvas.fillPathWithPattern(area, platform::Image::named(QStringLiteral("CardBackPattern")));
    canvas.strokePath(area, Qt::black, 5, platform::Canvas::defaultLineCap());
    canvas.restore();
}

void CardView::drawFaceUp(platform::Canvas& canvas) {
    canvas.save();
    drawCardBackground(canvas, true);
    AGlobal& record = sharedGlobal();
    const QString rank = rankString();
    const bool isTen = rank == QLatin1String("10");
    const bool isJack = rank == QLatin1String("J");
    const bool isAce = rank == QLatin1String("A");

    // The centre rectangle, which a picture's frame lines.
    const int suit = m_card->suit();
    const int cardRank = m_card->rank();
    const bool aceOfSpades = cardRank == kAce && suit == kSpades;
    const bool picture = isPictureCard(cardRank, suit);
    const qreal inset = aceOfSpades ? 18.55 : 16.55;
    const QRectF centre(inset, inset, kWidth - 2 * inset, kHeight - 2 * inset);
    // In the turned coordinates of the bottom-right index, the card's right edge and the
    // picture frame's right side.
    const qreal turnedEdge = kTurnedIndexX - kWidth;
    const qreal turnedFrame = inset - (kWidth - kTurnedIndexX);

    // 1. The rank in the top-left corner.
    const qreal rankX = (isTen || rank == QLatin1String("Q") || rank == QLatin1String("K")) ? 1
                        : isJack                                                            ? 5
                                                                                            : 4;
    const CardTextStyle rankStyle = rankFontAttributesWithSize(20);
    const QPointF rankAt(indexX(rank, rankStyle.font, rankX, 0, picture, inset), 134);
    drawText(canvas, rank, rankAt, rankStyle);

    // 2. An impossible rank ends the face here.
    if (record.logicErrorFlag) {
        canvas.restore();
        return;
    }

    // 3. The suit under it.
    const QString glyph = suitCharacter();
    const qreal glyphSize = suit == kDiamonds ? 22 : 21;
    const qreal suitX = isTen ? 5 : isJack ? 2 : isAce ? 4 : 3;
    const CardTextStyle suitStyle = suitFontAttributesWithSize(glyphSize);
    const QPointF suitAt(indexX(glyph, suitStyle.font, suitX, 0, picture, inset), 117);
    drawText(canvas, glyph, suitAt, suitStyle);

    // 4. The same index upside down in the bottom-right corner, at offsets of its own.
    const qreal turnedRankX = isTen ? -2 : isJack ? 2 : 0;
    const qreal turnedSuitX = isTen ? 0 : isJack ? -3 : isAce ? -1 : -2;
    canvas.save();
    canvas.translate(kTurnedIndexX, kTurnedIndexY);
    canvas.rotate(180);
    drawText(
        canvas, rank,
        QPointF(indexX(rank, rankStyle.font, turnedRankX, turnedEdge, picture, turnedFrame), 0),
        rankStyle);
    drawText(
        canvas, glyph,
        QPointF(indexX(glyph, suitStyle.font, turnedSuitX, turnedEdge, picture, turnedFrame), -17),
        suitStyle);
    canvas.restore();

    // 5. The centre: a picture in a frame, or the pips.
    if (picture) {
        if (aceOfSpades) canvas.frameRect(centre, 3, Qt::black);
        canvas.frameRect(centre, 2, Qt::black);
        const qreal pictureInset = aceOfSpades ? 4 : 2;
        const platform::Image picture = platform::Image::named(rank + suitLetter());
        canvas.drawImage(picture,
                         centre.adjusted(pictureInset, pictureInset, -pictureInset, -pictureInset));
    } else {
        drawNonFaceCardCenterInRect(canvas, centre);
    }
    canvas.restore();
}

void CardView::drawNonFaceCardCenterInRect(platform::Canvas& canvas, const QRectF& rect) {
    if (sharedGlobal().logicErrorFlag) return;
    const int rank = m_card ? m_card->rank() : 0;
    const int suit = m_card ? m_card->suit() : 0;
    const QString glyph = suitCharacter();
    if (sharedGlobal().logicErrorFlag) return;
    const qreal size = rank == kAce ? kAcePipSize : suit == kDiamonds ? kDiamondPipSize : kPipSize;
    const CardTextStyle style{platform::serifFont(size), suitColor()};
    const QSizeF glyphSize = platform::textSize(glyph, style.font);
    const float h = static_cast<float>(rect.height());
    const float middle = h / 2;

    for (const QPointF& centre : pipCentres(rank, static_cast<float>(rect.width()), h)) {
        const QPointF point = rect.topLeft() + centre;  // y-up: topLeft() is the lower-left
        const QPointF box(-glyphSize.width() / 2, -glyphSize.height() / 2);
        if (centre.y() > middle - 0.1f) {
            drawText(canvas, glyph, point + box, style);
        } else {
            // The lower half of the card reads upside down.
            canvas.save();
            canvas.translate(point.x(), point.y());
            canvas.rotate(180);
            drawText(canvas, glyph, box, style);
            canvas.restore();
        }
    }
}
