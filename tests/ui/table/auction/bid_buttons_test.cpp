// The bidding box's buttons: how each kind draws itself enabled, disabled and pressed, and the
// colours the box gives its buttons.
#include "ui/table/auction/bid_buttons.h"

#include <gtest/gtest.h>

#include "tests/ui/support/qt_printers.h"
#include "tests/ui/support/recording_canvas.h"
#include "ui/platform/canvas.h"
#include "ui/platform/fonts.h"
#include "ui/table/auction/bid_buttons_controller.h"

namespace {

// QColor compares 16-bit channels, so the expected tan is built from fractions: 0.82 is stored as
// 53739, while the 8-bit value 209 would be stored as 53713 and compare unequal.
const QColor kTan = QColor::fromRgbF(1.0, 0.82, 0.62);
const QColor kDarkGrey = QColor::fromRgbF(1.0 / 3, 1.0 / 3, 1.0 / 3);
const QColor kLightGrey = QColor::fromRgbF(2.0 / 3, 2.0 / 3, 2.0 / 3);

// The calls a button's drawing makes.
Recording draw(BidButton& button) {
    RecordingCanvas canvas(button.height());
    // Calling drawRect directly needs no window or paint event, and the recording is returned by
    // value so that it outlives the local canvas.
    button.drawRect(canvas, button.bounds());
    return canvas.recording();
}

TEST(BidButtonsTest, ADisabledRoundedButtonIsGreyAndStruckThrough) {
    BidRoundedButton button(QRectF(0, 0, 80, 60), nullptr);
    button.setText(QStringLiteral("Pass"));
    button.setFont(platform::serifFont(20));
    button.setEnabled(false);
    const Recording canvas = draw(button);

    const QList<DrawCall> fills = canvas.callsOfKind(DrawCall::Kind::Fill);
    ASSERT_FALSE(fills.isEmpty());
    EXPECT_EQ(fills[0].color, kLightGrey);
    const QList<DrawCall> strokes = canvas.callsOfKind(DrawCall::Kind::Stroke);
    // Strokes are recorded in drawing order: index 0 is the outline and index 1 the
    // strike-through, so the checks below also fix that the red line comes after the outline.
    ASSERT_EQ(strokes.size(), 2);
    EXPECT_EQ(strokes[0].color, kDarkGrey);
    EXPECT_EQ(strokes[0].lineWidth, 4);
    ASSERT_EQ(canvas.texts().size(), 1);
    EXPECT_EQ(canvas.texts()[0].color, kDarkGrey);
    // The red line from corner to corner of the shape inset by 15.
    EXPECT_EQ(strokes[1].color, QColor(Qt::red));
    EXPECT_EQ(strokes[1].lineWidth, 4);
    EXPECT_EQ(strokes[1].cap, Qt::RoundCap);
    // The 80 by 60 button inset by the outline's 4 gives a shape of 72 by 52 at (4, 4). Another 15
    // on each side leaves 42 by 22 at (19, 19).
    EXPECT_EQ(strokes[1].bounds, QRectF(19, 19, 42, 22));
    // The wide round line stays the default for later drawing.
    EXPECT_EQ(platform::Canvas::defaultLineWidth(), 4);
    EXPECT_EQ(platform::Canvas::defaultLineCap(), Qt::RoundCap);
}

TEST(BidButtonsTest, ASquareButtonWithoutATitleColourDrawsBlackOnNoFill) {
    BidSquareButton button(QRectF(0, 0, 46, 46), nullptr);
    button.setText(QStringLiteral("3"));
    button.setFont(platform::serifFont(30));
    const Recording canvas = draw(button);
    // No background colour was set, and the button must then skip the fill altogether, so that
    // what lies behind it shows through.
    EXPECT_TRUE(canvas.callsOfKind(DrawCall::Kind::Fill).isEmpty());
    ASSERT_EQ(canvas.callsOfKind(DrawCall::Kind::Stroke).size(), 1);
    EXPECT_EQ(canvas.callsOfKind(DrawCall::Kind::Stroke)[0].color, QColor(Qt::yellow));
    ASSERT_EQ(canvas.texts().size(), 1);
    EXPECT_EQ(canvas.texts()[0].color, QColor(Qt::black));
    // Centred: the title's box sits in the middle of the button.
    const QSizeF size = BidButton::titleSize(QStringLiteral("3"), button.font());
    // The title's size depends on the font in use, so the expected origin is worked out from
    // titleSize instead of being written as a fixed number.
    EXPECT_NEAR(canvas.texts()[0].origin.x(), (46 - size.width()) / 2, 0.01);
    EXPECT_NEAR(canvas.texts()[0].origin.y(), (46 - size.height()) / 2, 0.01);
}

TEST(BidButtonsTest, PressingFillsTheInsideYellowUntilReleased) {
    BidRoundedButton button(QRectF(0, 0, 64, 58), nullptr);
    // The pressed state is set directly, without a mouse event, so only the drawing is tested.
    button.setDown(true);
    const Recording pressed = draw(button);
    const QList<DrawCall> fills = pressed.callsOfKind(DrawCall::Kind::Fill);
    ASSERT_EQ(fills.size(), 2);
    EXPECT_EQ(fills[0].color, kTan);
    EXPECT_EQ(fills[1].color, QColor(Qt::yellow));
    // Inset by the outline (4) and then by the outline and 2 more.
    EXPECT_EQ(fills[1].bounds, QRectF(10, 10, 44, 38));

    button.setDown(false);
    // One fill remains after the release: the background, without the yellow inside.
    EXPECT_EQ(draw(button).callsOfKind(DrawCall::Kind::Fill).size(), 1);
}

TEST(BidButtonsTest, TheEnterButtonHasATanFaceAndABlueInnerOutline) {
    BidSquareEnterButton button(QRectF(0, 0, 96, 64), nullptr);
    EXPECT_EQ(button.outlineColor(), QColor(Qt::black));
    EXPECT_EQ(button.backgroundColor(), kTan);
    EXPECT_EQ(button.cornerRadius(), 2);
    const QList<DrawCall> strokes = draw(button).callsOfKind(DrawCall::Kind::Stroke);
    ASSERT_EQ(strokes.size(), 2);
    EXPECT_EQ(strokes[1].color, QColor(Qt::blue));
    // The blue line runs 5 inside the button's edge on each side: 96 - 10 = 86 and 64 - 10 = 54.
    EXPECT_EQ(strokes[1].bounds, QRectF(5, 5, 86, 54));
}

TEST(BidButtonsTest, ColoursAnswerForTheEnabledState) {
    BidButton button;
    EXPECT_EQ(button.titleColor(), QColor(Qt::black));
    EXPECT_FALSE(button.backgroundColor().isValid());
    button.setTitleColor(Qt::red);
    EXPECT_EQ(button.titleColor(), QColor(Qt::red));
    button.setEnabled(false);
    // The disabled state wins over a colour set explicitly: the red given above is still answered
    // as dark grey.
    EXPECT_EQ(button.titleColor(), kDarkGrey);
    EXPECT_EQ(button.outlineColor(), kDarkGrey);
    EXPECT_EQ(button.backgroundColor(), kLightGrey);
}

TEST(BidButtonsTest, ThePanelFramesTheButtonsAboveTheEntryField) {
    BidButtonsView view(QRectF(0, 0, 400, 262), nullptr);
    RecordingCanvas canvas(262);
    view.drawRect(canvas, view.bounds());
    const QList<DrawCall> strokes = canvas.callsOfKind(DrawCall::Kind::Stroke);
    ASSERT_EQ(strokes.size(), 1);
    EXPECT_EQ(strokes[0].color, QColor(Qt::black));
    EXPECT_EQ(strokes[0].lineWidth, 3);
    // The canvas's y runs up from the bottom, so the 33 below the frame is the entry field's
    // strip. The frame ends at 33 + 226 = 259, 3 short of the top, and the same 3 is left at
    // either side.
    EXPECT_EQ(strokes[0].bounds, QRectF(3, 33, 394, 226));
}

TEST(BidButtonsTest, TheBoxColoursItsButtonsTitles) {
    BidButtonsController box;
    const QColor lightGrey = kLightGrey;
    for (int level = 1; level <= 7; ++level) {
        // Light grey is the colour the box gives the level titles, not the disabled look, whose
        // titles are dark grey.
        EXPECT_EQ(box.bidButtonLevel(level)->titleColor(), lightGrey) << level;
    }
    EXPECT_EQ(box.bidButtonHearts()->titleColor(), QColor(Qt::red));
    EXPECT_EQ(box.bidButtonDiamonds()->titleColor(), QColor(Qt::red));
    EXPECT_EQ(box.bidButtonSpades()->titleColor(), QColor(Qt::black));
    EXPECT_EQ(box.bidButtonClubs()->titleColor(), QColor(Qt::black));
    EXPECT_EQ(box.bidButtonNT()->titleColor(), QColor::fromRgbF(0.5, 0, 0.5));
    // The line break stacks the two letters and is part of the button's text, so code that finds
    // the button by its text must include it.
    EXPECT_EQ(box.bidButtonNT()->text(), QStringLiteral("N\nT"));
    EXPECT_EQ(box.bidButtonPass()->titleColor(), QColor(Qt::black));
    EXPECT_EQ(box.bidButtonDb()->titleColor(), QColor(Qt::red));
    // The double's outline takes the colour of its title, whereas the Enter button below keeps a
    // black outline around a blue title.
    EXPECT_EQ(box.bidButtonDb()->outlineColor(), QColor(Qt::red));
    EXPECT_EQ(box.bidButtonEnter()->titleColor(), QColor(Qt::blue));
    EXPECT_EQ(box.bidButtonEnter()->outlineColor(), QColor(Qt::black));
    EXPECT_EQ(box.bidButtonClear()->text(), QStringLiteral("Clear"));
}

}  // namespace
