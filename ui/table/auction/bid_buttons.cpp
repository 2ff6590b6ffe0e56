/*
 * Paints the bidding box's buttons and the frame around them, layer by layer, from stored style
 * values. The setters record a style and ask for a redraw; drawing then reads the colours back
 * through getters that substitute greys while the button is disabled, so the stored colours
 * survive a spell of being disabled. The button kinds differ only in the preset handed to a shared
 * constructor, which applies it through those same setters. Line width and cap defaults are static
 * state of the canvas class, shared by the button and panel drawing, so a value set in one drawing
 * carries over into later ones.
 */
#include "ui/table/auction/bid_buttons.h"

#include <QStringList>

#include <algorithm>

#include "ui/platform/canvas.h"
#include "ui/platform/fonts.h"

namespace {

// Must stay above the presets further down: they copy this colour during static initialisation,
// which runs in order of definition within a source file.
const QColor kTan = QColor::fromRgbF(1.0, 0.82, 0.62, 1.0);
const QColor kDarkGrey = QColor::fromRgbF(1.0 / 3, 1.0 / 3, 1.0 / 3);
const QColor kLightGrey = QColor::fromRgbF(2.0 / 3, 2.0 / 3, 2.0 / 3);

constexpr qreal kInnerOutlineInset = 5;
constexpr qreal kStrikeInset = 15;
constexpr qreal kStrikeWidth = 4;
constexpr qreal kPanelInset = 3;
constexpr qreal kPanelBottomRoom = 30;
constexpr qreal kPanelLineWidth = 3;

}  // namespace

// ---- BidButton ---------------------------------------------------------------------------

BidButton::BidButton(QWidget* parent) : platform::Button(parent) {}

BidButton::BidButton(const QRectF& frame, QWidget* parent) : platform::Button(frame, parent) {}

void BidButton::setOutlineWidth(qreal width) {
    m_outlineWidth = width;
    setNeedsDisplay();
}

void BidButton::setCornerRadius(qreal radius) {
    m_cornerRadius = radius;
    setNeedsDisplay();
}

void BidButton::setInnerOutline(bool innerOutline) {
    if (innerOutline == m_innerOutline) return;
    m_innerOutline = innerOutline;
    setNeedsDisplay();
}

// The enabled state is checked first, so a colour set on a disabled button is stored but shows
// only once the button is enabled.
QColor BidButton::titleColor() const {
    if (!isEnabled()) return kDarkGrey;
    return m_titleColor.isValid() ? m_titleColor : QColor(Qt::black);
}

QColor BidButton::outlineColor() const {
    if (!isEnabled()) return kDarkGrey;
    return m_outlineColor.isValid() ? m_outlineColor : QColor(Qt::black);
}

// Unlike the title and outline, a missing colour is passed on as invalid rather than turned into
// black; drawRect takes that to mean no fill.
QColor BidButton::backgroundColor() const {
    if (!isEnabled()) return kLightGrey;
    return m_backgroundColor;
}

// Two invalid colours count as equal here, so clearing a colour that was never set causes no
// redraw.
void BidButton::storeColor(QColor& stored, const QColor& color) {
    if (stored == color || (!stored.isValid() && !color.isValid())) return;
    stored = color;
    setNeedsDisplay();
}

void BidButton::setTitleColor(const QColor& color) {
    storeColor(m_titleColor, color);
}

void BidButton::setOutlineColor(const QColor& color) {
    storeColor(m_outlineColor, color);
}

void BidButton::setBackgroundColor(const QColor& color) {
    storeColor(m_backgroundColor, color);
}

QSizeF BidButton::titleSize(const QString& title, const QFont& font) {
    const QStringList lines = title.split(QLatin1Char('\n'));
    const QFontMetricsF metrics = platform::unitMetrics(font);
    qreal width = 0;
    for (const QString& line : lines) width = std::max(width, metrics.horizontalAdvance(line));
    return QSizeF(width, metrics.height() * lines.size());
}

// 1. The button draws itself.
void BidButton::drawRect(platform::Canvas& canvas, const QRectF& dirty) {
    (void)dirty;
    // 1.1 The shape: the bounds inset by the outline width, rounded by the corner radius.
    const QRectF shapeRect =
        bounds().adjusted(m_outlineWidth, m_outlineWidth, -m_outlineWidth, -m_outlineWidth);
    // With an outline 4 wide, an 80 by 40 button gets a 72 by 32 shape, which leaves room for the
    // stroke inside the bounds.
    const QPainterPath shape = platform::Canvas::roundedRect(shapeRect, m_cornerRadius);

    // 1.2 The fill, when there is a background colour.
    const QColor fill = backgroundColor();
    // A level button has no fill while enabled but gets one when disabled, since the getter then
    // returns light grey.
    if (fill.isValid()) canvas.fillPath(shape, fill);
    // 1.3 The outline.
    canvas.strokePath(shape, outlineColor(), m_outlineWidth, platform::Canvas::defaultLineCap());

    // 1.4 The inner outline, 5 in from every edge.
    if (m_innerOutline) {
        canvas.strokeRect(bounds().adjusted(kInnerOutlineInset, kInnerOutlineInset,
                                            -kInnerOutlineInset, -kInnerOutlineInset),
                          Qt::blue);
    }

    // 1.5 Being pressed: the inside of the shape turns yellow.
    if (isHighlighted()) {
        // Measured from the shape, not the bounds: an outline 4 wide puts the yellow 6 inside the
        // shape and 10 inside the button, so the outline stays visible. It is painted before the
        // title, which would otherwise be covered.
        const qreal inset = m_outlineWidth + 2;
        const QRectF pressed = shapeRect.adjusted(inset, inset, -inset, -inset);
        canvas.fillPath(platform::Canvas::roundedRect(pressed, m_cornerRadius / 2), Qt::yellow);
    }

    // 1.6 The title, centred.
    drawTitle(canvas);

    // 1.7 A disabled button is struck through; the wide round line stays the default stroke.
    if (!isEnabled()) {
        const QRectF strike =
            shapeRect.adjusted(kStrikeInset, kStrikeInset, -kStrikeInset, -kStrikeInset);
        // Both defaults must be set before strokePath below, which is given neither a width nor a
        // cap.
        platform::Canvas::setDefaultLineWidth(kStrikeWidth);
        platform::Canvas::setDefaultLineCap(Qt::RoundCap);
        QPainterPath line;
        // QRectF's topLeft has the smallest y, so with y pointing up the strike rises from lower
        // left to upper right.
        line.moveTo(strike.topLeft());
        line.lineTo(strike.bottomRight());
        canvas.strokePath(line, Qt::red);
    }
}

// The title centred in the bounds; each line of a two-line title centred on the other.
void BidButton::drawTitle(platform::Canvas& canvas) {
    const QString title = text();
    if (title.isEmpty()) return;
    const QFont titleFont = font();
    const QSizeF size = titleSize(title, titleFont);
    const qreal x = (width() - size.width()) * 0.5;
    const qreal y = (height() - size.height()) * 0.5;
    const QStringList lines = title.split(QLatin1Char('\n'));
    const QFontMetricsF metrics = platform::unitMetrics(titleFont);
    const qreal lineHeight = metrics.height();
    for (int i = 0; i < lines.size(); ++i) {
        const qreal lineWidth = metrics.horizontalAdvance(lines[i]);
        const qreal lineY = y + lineHeight * (lines.size() - 1 - i);
        canvas.drawText(lines[i], QPointF(x + (size.width() - lineWidth) * 0.5, lineY), titleFont,
                        titleColor());
    }
}

// ---- The presets -------------------------------------------------------------------------

namespace {

// The level buttons: a thin yellow outline, no fill.
const BidButtonPreset kSquarePreset{1.0, 0, false, QColor(Qt::yellow), QColor()};
// The suits and calls: a thick black outline, rounded, tan fill.
const BidButtonPreset kRoundedPreset{4.0, 8.0, false, QColor(), kTan};
// "Enter": tan fill, slightly rounded, a blue inner outline.
const BidButtonPreset kEnterPreset{1.0, 2.0, true, QColor(), kTan};

}  // namespace

// Delegating first builds a plain button, so the setters work on initialised members. The title
// colour is not part of a preset and stays unset, which reads as black.
BidButton::BidButton(const QRectF& frame, QWidget* parent, const BidButtonPreset& preset)
    : BidButton(frame, parent) {
    setOutlineWidth(preset.outlineWidth);
    setCornerRadius(preset.cornerRadius);
    setInnerOutline(preset.innerOutline);
    setOutlineColor(preset.outlineColor);
    setBackgroundColor(preset.backgroundColor);
}

BidSquareButton::BidSquareButton(const QRectF& frame, QWidget* parent)
    : BidButton(frame, parent, kSquarePreset) {}

BidRoundedButton::BidRoundedButton(const QRectF& frame, QWidget* parent)
    : BidButton(frame, parent, kRoundedPreset) {}

// Goes through the square button's protected constructor, so kSquarePreset is never applied and no
// yellow outline has to be undone.
BidSquareEnterButton::BidSquareEnterButton(const QRectF& frame, QWidget* parent)
    : BidSquareButton(frame, parent, kEnterPreset) {}

// ---- BidButtonsView ------------------------------------------------------------------------

BidButtonsView::BidButtonsView(QWidget* parent) : platform::View(parent) {}

BidButtonsView::BidButtonsView(const QRectF& frame, QWidget* parent)
    : platform::View(frame, parent) {}

void BidButtonsView::drawRect(platform::Canvas& canvas, const QRectF& dirty) {
    (void)dirty;
    // 2. The panel's black frame, 3 in, its bottom edge raised by 30.
    QRectF frame = bounds().adjusted(kPanelInset, kPanelInset, -kPanelInset, -kPanelInset);
    // setY moves only this edge and keeps the opposite one, so the frame becomes 30 shorter
    // instead of shifting: a panel 200 high gives a frame from y = 33 to 197.
    frame.setY(frame.y() + kPanelBottomRoom);
    // Set on every draw because a disabled button's strike leaves the shared default at 4.
    platform::Canvas::setDefaultLineWidth(kPanelLineWidth);
    canvas.strokeRect(frame, Qt::black);
}
