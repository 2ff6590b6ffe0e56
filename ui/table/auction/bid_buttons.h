// The bidding box's self-drawn buttons and the panel that frames them.
//
// A BidButton draws a rounded shape inset by its outline width (filled when it has a
// background colour, stroked in its outline colour), an optional blue inner outline, a yellow
// fill while it is pressed, its title centred, and a red strike-through while it is disabled.
// Its colours answer for the enabled state: a disabled button draws a light grey fill and a
// dark grey outline and title. Three kinds preset the style:
//   BidSquareButton       the level buttons: a thin yellow outline, no fill;
//   BidRoundedButton      the suits and calls: a thick black outline, rounded, tan fill;
//   BidSquareEnterButton  "Enter": tan fill, slightly rounded, a blue inner outline.
// The title's font is the button's font, in view units (platform::serifFont).
#pragma once

#include <QColor>
#include <QSizeF>
#include <QString>

#include "ui/platform/view.h"

// The style a kind of bid button starts with. An invalid colour stores "none".
struct BidButtonPreset {
    qreal outlineWidth = 1.0;
    qreal cornerRadius = 0;
    bool innerOutline = false;
    QColor outlineColor;
    QColor backgroundColor;
};

class BidButton : public platform::Button {
    Q_OBJECT

public:
    // A button with an outline 1 wide, square corners, no inner outline and no colours.
    explicit BidButton(QWidget* parent = nullptr);
    BidButton(const QRectF& frame, QWidget* parent);

    qreal outlineWidth() const { return m_outlineWidth; }
    void setOutlineWidth(qreal width);
    qreal cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(qreal radius);
    bool innerOutline() const { return m_innerOutline; }
    void setInnerOutline(bool innerOutline);

    // Enabled: the stored colour, black when none is stored. Disabled: dark grey.
    QColor titleColor() const;
    QColor outlineColor() const;
    // Enabled: the stored colour, or none (an invalid colour: no fill). Disabled: light grey.
    QColor backgroundColor() const;
    // An invalid colour stores "none". A changed colour asks for a redraw.
    void setTitleColor(const QColor& color);
    void setOutlineColor(const QColor& color);
    void setBackgroundColor(const QColor& color);

    bool isOpaque() const { return false; }

    void drawRect(platform::Canvas& canvas, const QRectF& dirty) override;

    // The size of a title in a font: its widest line and its lines' height.
    static QSizeF titleSize(const QString& title, const QFont& font);

protected:
    // A button of a preset kind: the preset replaces the style of a plain button.
    BidButton(const QRectF& frame, QWidget* parent, const BidButtonPreset& preset);

private:
    void storeColor(QColor& stored, const QColor& color);
    void drawTitle(platform::Canvas& canvas);

    qreal m_outlineWidth = 1.0;
    qreal m_cornerRadius = 0;
    bool m_innerOutline = false;
    QColor m_titleColor;
    QColor m_outlineColor;
    QColor m_backgroundColor;
};

class BidSquareButton : public BidButton {
    Q_OBJECT

public:
    BidSquareButton(const QRectF& frame, QWidget* parent);

protected:
    // A kind of square button with a preset of its own.
    BidSquareButton(const QRectF& frame, QWidget* parent, const BidButtonPreset& preset)
        : BidButton(frame, parent, preset) {}
};

class BidRoundedButton : public BidButton {
    Q_OBJECT

public:
    BidRoundedButton(const QRectF& frame, QWidget* parent);
};

// Its own preset replaces the square button's: the outline keeps the default black.
class BidSquareEnterButton : public BidSquareButton {
    Q_OBJECT

public:
    BidSquareEnterButton(const QRectF& frame, QWidget* parent);
};

// The panel of the bidding box: a black frame 3 wide around the buttons, leaving the bottom
// 30 units (where the call being entered is shown) outside it.
class BidButtonsView : public platform::View {
    Q_OBJECT

public:
    explicit BidButtonsView(QWidget* parent = nullptr);
    BidButtonsView(const QRectF& frame, QWidget* parent);

    void drawRect(platform::Canvas& canvas, const QRectF& dirty) override;
};
