// CardView: one playing card on the table, a button 97 x 160 that draws its card.
//
// Face up it shows the corner indices, the pips (or one large pip for the aces of hearts,
// clubs and diamonds) or, for the jack, queen and king of every suit and the ace of spades,
// a picture from the resources ("JS" ... "KD", "AS") inside a black frame; a selected card
// is yellow while "TWHighlightCard" is on. Face down it shows the "CardBackPattern".
// A rotated card lies on its side in the top 97 units of a 160 x 160 view (East and West).
//
// A card view is a button: connect its clicked() signal to act on clicks. Drawing reads the
// game record: an impossible card sets logicErrorFlag (and, once play has started, asks the
// main window controller's doHint() slot to open the logic-error window).
#pragma once

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QPointer>
#include <QString>

#include "ui/platform/view.h"
#include "ui/table/cards/card.h"

namespace platform {
class Canvas;
}

// The font and colour of a text, as the card's text attributes.
struct CardTextStyle {
    QFont font;
    QColor color;
};

class CardView : public platform::Button {
    Q_OBJECT

public:
    static constexpr qreal kWidth = 97;
    static constexpr qreal kHeight = 160;

    // A card view with the frame (origin, 97 x 160), not rotated. Whoever wants a sideways
    // card sets `rotated` and gives the view a 160 x 160 frame.
    explicit CardView(const QPointF& origin = QPointF(), QWidget* parent = nullptr);

    const CardRef& card() const { return m_card; }
    void setCard(CardRef card);
    bool rotated() const { return m_rotated; }
    void setRotated(bool rotated);
    // The main window controller: any object with a doHint() slot. Views created in code
    // leave it empty.
    void setMainWindowController(QObject* controller) { m_mainWindowController = controller; }
    QObject* mainWindowController() const { return m_mainWindowController; }

    // The drawing steps.
    void drawRect(platform::Canvas& canvas, const QRectF& dirty) override;
    void drawFaceUp(platform::Canvas& canvas);
    void drawFaceDown(platform::Canvas& canvas);
    void drawNonFaceCardCenterInRect(platform::Canvas& canvas, const QRectF& rect);

    // The corner rank: "2" ... "9", "10", "J", "Q", "K", "A"; for an impossible rank a
    // beep, logicErrorFlag set, and "0".
    QString rankString();
    // "S", "H", "C", "D" for the suits 1 to 4 (names the pictures).
    QString suitLetter() const;
    // The suit glyph; for an impossible suit logicErrorFlag set (no beep) and "0".
    QString suitCharacter();
    // Red for hearts and diamonds, black otherwise.
    QColor suitColor() const;
    CardTextStyle rankFontAttributesWithSize(qreal size) const;
    // The same attributes; also writes the diagnostic line "suitFont: size ..." to the
    // "trumpwell.cardview" logging category (debug level, off by default).
    CardTextStyle suitFontAttributesWithSize(qreal size) const;

private:
    void drawCardBackground(platform::Canvas& canvas, bool faceSide);
    void drawText(platform::Canvas& canvas, const QString& text, const QPointF& origin,
                  const CardTextStyle& style);

    CardRef m_card;
    bool m_rotated = false;
    QPointer<QObject> m_mainWindowController;
};
