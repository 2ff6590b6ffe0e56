#include "ui/table/cards/card_view.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QObject>

#include "engine/core/global.h"
#include "tests/ui/support/qt_printers.h"
#include "tests/ui/support/recording_canvas.h"
#include "ui/platform/fonts.h"
#include "ui/platform/images.h"
#include "ui/platform/sound.h"
#include "ui/platform/user_defaults.h"

namespace {

// What a card view draws, recorded in its own y-up coordinates.
Recording record(CardView& view) {
    RecordingCanvas canvas(CardView::kHeight);
    view.drawRect(canvas, QRectF(0, 0, CardView::kWidth, CardView::kHeight));
    return canvas.recording();
}

// A card view showing the card, not rotated.
std::unique_ptr<CardView> viewOf(int rank, int suit, bool faceUp = true) {
    auto view = std::make_unique<CardView>();
    CardRef card = makeCard(rank, suit);
    card->setFaceUp(faceUp);
    view->setCard(card);
    return view;
}

// The card as it appears on screen, on a transparent background.
QImage render(CardView& view) {
    QImage image(view.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    view.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

QList<DrawCall> textsOf(const Recording& canvas, const QString& text) {
    QList<DrawCall> found;
    for (const DrawCall& call : canvas.texts()) {
        if (call.text == text) found.append(call);
    }
    return found;
}

int countPips(const Recording& canvas, qreal size) {
    int count = 0;
    for (const DrawCall& call : canvas.texts()) count += call.font.pointSizeF() == size ? 1 : 0;
    return count;
}

TEST(CardViewTest, TheCornerRankHasOneCharacterExceptTheTen) {
    const char* expected[] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};
    for (int rank = 1; rank <= 13; ++rank) {
        auto view = viewOf(rank, 1);
        EXPECT_EQ(view->rankString(), expected[rank - 1]);
    }
    EXPECT_EQ(platform::beepCount(), 0);
    EXPECT_EQ(sharedGlobal().logicErrorFlag, 0);
}

TEST(CardViewTest, AnImpossibleRankBeepsAndShowsOnlyAZero) {
    for (int rank : {0, 14}) {
        sharedGlobal().logicErrorFlag = 0;
        auto view = viewOf(rank, 2);
        const Recording canvas = record(*view);
        EXPECT_EQ(canvas.textStrings(), QStringList({"0"})) << rank;
        EXPECT_EQ(sharedGlobal().logicErrorFlag, 1);
    }
    EXPECT_EQ(platform::beepCount(), 2);
}

TEST(CardViewTest, SuitLettersGlyphsAndColours) {
    struct Case {
        int suit;
        const char* letter;
        QString glyph;
        QColor colour;
    };
    const Case cases[] = {
        {1, "S", QStringLiteral("\u2660"), Qt::black},
        {2, "H", QStringLiteral("\u2665"), Qt::red},
        {3, "C", QStringLiteral("\u2663"), Qt::black},
        {4, "D", QStringLiteral("\u2666"), Qt::red},
    };
    for (const Case& c : cases) {
        auto view = viewOf(5, c.suit);
        EXPECT_EQ(view->suitLetter(), c.letter);
        EXPECT_EQ(view->suitCharacter(), c.glyph);
        EXPECT_EQ(view->suitColor(), c.colour);
        EXPECT_EQ(view->rankFontAttributesWithSize(20).font.family(), platform::serifFamily());
        EXPECT_EQ(view->rankFontAttributesWithSize(20).color, c.colour);
    }
    auto noSuit = viewOf(5, 0);
    EXPECT_EQ(noSuit->suitCharacter(), "0");
    EXPECT_EQ(sharedGlobal().logicErrorFlag, 1);
    EXPECT_EQ(platform::beepCount(), 0);  // an impossible suit does not beep
}

TEST(CardViewTest, TheIndexStandsInTheTopLeftAndUpsideDownInTheBottomRight) {
    struct Case {
        int rank;
        QPointF rankAt, suitAt, turnedRankAt, turnedSuitAt;
    };
    // Turned coordinates: translate (93, 26), rotate 180, so (x, y) lands on (93 - x, 26 - y).
    const Case cases[] = {
        {11, {1, 134}, {3, 117}, {93, 26}, {95, 43}},  // queen
        {9, {1, 134}, {5, 117}, {95, 26}, {93, 43}},   // ten
        {10, {5, 134}, {2, 117}, {91, 26}, {96, 43}},  // jack
        {13, {4, 134}, {4, 117}, {93, 26}, {94, 43}},  // ace
        {3, {4, 134}, {3, 117}, {93, 26}, {95, 43}},   // four
    };
    for (const Case& c : cases) {
        auto view = viewOf(c.rank, 2);
        const Recording canvas = record(*view);
        const QString rank = view->rankString();
        const QList<DrawCall> ranks = textsOf(canvas, rank);
        const QList<DrawCall> suits = textsOf(canvas, QStringLiteral("\u2665"));
        ASSERT_EQ(ranks.size(), 2) << c.rank;
        EXPECT_EQ(ranks[0].origin, c.rankAt) << c.rank;
        EXPECT_EQ(ranks[0].angle, 0);
        EXPECT_EQ(ranks[0].font.pointSizeF(), 20);
        EXPECT_EQ(ranks[0].color, QColor(Qt::red));
        EXPECT_NEAR(ranks[1].origin.x(), c.turnedRankAt.x(), 1e-9) << c.rank;
        EXPECT_NEAR(ranks[1].origin.y(), c.turnedRankAt.y(), 1e-9) << c.rank;
        EXPECT_EQ(std::abs(ranks[1].angle), 180);
        ASSERT_GE(suits.size(), 2);
        EXPECT_EQ(suits[0].origin, c.suitAt) << c.rank;
        EXPECT_EQ(suits[0].font.pointSizeF(), 21);
        EXPECT_NEAR(suits[1].origin.x(), c.turnedSuitAt.x(), 1e-9) << c.rank;
        EXPECT_NEAR(suits[1].origin.y(), c.turnedSuitAt.y(), 1e-9) << c.rank;
    }
}

TEST(CardViewTest, DiamondsUseLargerGlyphs) {
    auto diamond = record(*viewOf(4, 4));
    auto heart = record(*viewOf(4, 2));
    EXPECT_EQ(diamond.texts()[1].font.pointSizeF(), 22);
    EXPECT_EQ(heart.texts()[1].font.pointSizeF(), 21);
    EXPECT_EQ(countPips(diamond, 36.48), 5);
    EXPECT_EQ(countPips(heart, 30.4), 5);
}

TEST(CardViewTest, EachSpotCardHasItsPipsAndTheLowerOnesReadUpsideDown) {
    // rank -> (pips upright, pips turned)
    struct Case {
        int rank;
        int upright;
        int turned;
    };
    const Case cases[] = {{1, 1, 1}, {2, 2, 1}, {3, 2, 2}, {4, 3, 2}, {5, 4, 2},
                          {6, 5, 2}, {7, 4, 4}, {8, 5, 4}, {9, 5, 5}};
    for (const Case& c : cases) {
        const Recording canvas = record(*viewOf(c.rank, 3));
        int upright = 0, turned = 0;
        for (const DrawCall& call : canvas.texts()) {
            if (call.font.pointSizeF() != 30.4) continue;
            (call.angle == 0 ? upright : turned) += 1;
        }
        EXPECT_EQ(upright, c.upright) << "rank " << c.rank;
        EXPECT_EQ(turned, c.turned) << "rank " << c.rank;
    }
}

TEST(CardViewTest, TheRedAndClubAcesShowOneLargePipAboveTheCentre) {
    for (int suit : {2, 3, 4}) {
        const Recording canvas = record(*viewOf(13, suit));
        QList<DrawCall> pips;
        for (const DrawCall& call : canvas.texts()) {
            if (call.font.pointSizeF() == 80) pips.append(call);
        }
        ASSERT_EQ(pips.size(), 1) << suit;
        EXPECT_EQ(pips[0].angle, 0);
        // Centred on (cx, C + 5) of the centre rectangle: (48.5, 16.55 + 63.45 + 5).
        EXPECT_NEAR(pips[0].bounds.center().x(), 48.5, 0.01);
        EXPECT_NEAR(pips[0].bounds.center().y(), 85, 0.01);
        EXPECT_TRUE(canvas.callsOfKind(DrawCall::Kind::Image).isEmpty());
    }
}

TEST(CardViewTest, CourtCardsAndTheAceOfSpadesArePicturesInAFrame) {
    struct Case {
        int rank, suit;
        const char* image;
        QRectF target;
        int frames;
    };
    const Case cases[] = {
        {10, 1, "JS", QRectF(18.55, 18.55, 59.9, 122.9), 1},
        {11, 2, "QH", QRectF(18.55, 18.55, 59.9, 122.9), 1},
        {12, 4, "KD", QRectF(18.55, 18.55, 59.9, 122.9), 1},
        {13, 1, "AS", QRectF(22.55, 22.55, 51.9, 114.9), 2},
    };
    for (const Case& c : cases) {
        const Recording canvas = record(*viewOf(c.rank, c.suit));
        const QList<DrawCall> images = canvas.callsOfKind(DrawCall::Kind::Image);
        ASSERT_EQ(images.size(), 1) << c.image;
        EXPECT_EQ(images[0].image, c.image);
        EXPECT_NEAR(images[0].bounds.x(), c.target.x(), 1e-9);
        EXPECT_NEAR(images[0].bounds.width(), c.target.width(), 1e-9);
        EXPECT_NEAR(images[0].bounds.height(), c.target.height(), 1e-9);
        // Background, face, then the black frames along the inside of the centre rectangle.
        const QList<DrawCall> fills = canvas.callsOfKind(DrawCall::Kind::Fill);
        EXPECT_EQ(fills.size(), 2 + c.frames) << c.image;
        EXPECT_EQ(fills.last().color, QColor(Qt::black));
        EXPECT_EQ(countPips(canvas, 30.4), 0);
        EXPECT_FALSE(platform::Image::named(c.image).isNull());
    }
    // Every picture the cards can ask for is in the resources.
    for (const char* rank : {"J", "Q", "K"}) {
        for (const char* suit : {"S", "H", "C", "D"}) {
            EXPECT_FALSE(platform::Image::named(QString(rank) + suit).isNull()) << rank << suit;
        }
    }
}

TEST(CardViewTest, AFaceDownCardShowsOnlyThePatternedBack) {
    auto view = viewOf(13, 1, false);
    view->card()->setSelected(true);
    platform::UserDefaults::standard().setBool("TWHighlightCard", true);
    const Recording canvas = record(*view);
    EXPECT_TRUE(canvas.texts().isEmpty());
    EXPECT_TRUE(canvas.callsOfKind(DrawCall::Kind::Image).isEmpty());
    const QList<DrawCall> patterns = canvas.callsOfKind(DrawCall::Kind::Pattern);
    ASSERT_EQ(patterns.size(), 1);
    EXPECT_EQ(patterns[0].image, "CardBackPattern");
    EXPECT_EQ(patterns[0].bounds, QRectF(11, 11, 75, 138));
    const QList<DrawCall> strokes = canvas.callsOfKind(DrawCall::Kind::Stroke);
    ASSERT_EQ(strokes.size(), 1);
    EXPECT_EQ(strokes[0].lineWidth, 5);
    EXPECT_EQ(canvas.callsOfKind(DrawCall::Kind::Fill)[1].color, QColor(Qt::white));
}

TEST(CardViewTest, ASelectedCardIsYellowOnlyWhileHighlightingIsOn) {
    auto view = viewOf(6, 3);
    view->card()->setSelected(true);
    platform::UserDefaults::standard().setBool("TWHighlightCard", false);
    EXPECT_EQ(record(*view).callsOfKind(DrawCall::Kind::Fill)[1].color, QColor(Qt::white));
    platform::UserDefaults::standard().setBool("TWHighlightCard", true);
    const QList<DrawCall> fills = record(*view).callsOfKind(DrawCall::Kind::Fill);
    EXPECT_EQ(fills[0].color, QColor(Qt::black));
    EXPECT_EQ(fills[0].bounds, QRectF(0, 0, 97, 160));
    EXPECT_EQ(fills[1].color, QColor(Qt::yellow));
    EXPECT_EQ(fills[1].bounds, QRectF(1, 1, 95, 158));
}

TEST(CardViewTest, ARotatedCardLiesOnItsSideInTheTopOfItsView) {
    CardView view;
    view.resize(160, 160);
    view.setCard(makeCard(6, 2));
    view.setRotated(true);
    RecordingCanvas canvas(160);
    view.drawRect(canvas, QRectF(0, 0, 160, 160));
    const QRectF card = canvas.callsOfKind(DrawCall::Kind::Fill)[0].bounds;
    EXPECT_NEAR(card.left(), 0, 1e-9);
    EXPECT_NEAR(card.top(), 63, 1e-9);  // y-up: it spans 63 to 160
    EXPECT_NEAR(card.width(), 160, 1e-9);

    const QImage image = render(view);
    EXPECT_EQ(qAlpha(image.pixel(80, 40)), 255);  // the card, near the top
    EXPECT_EQ(qAlpha(image.pixel(80, 140)), 0);   // nothing below it
}

TEST(CardViewTest, PixelsOfAFaceUpAndAFaceDownCard) {
    auto five = viewOf(4, 2);
    const QImage face = render(*five);
    EXPECT_EQ(qAlpha(face.pixel(0, 0)), 0);       // the rounded corner lets the table show
    EXPECT_EQ(face.pixel(0, 80), qRgb(0, 0, 0));  // the black edge
    EXPECT_EQ(face.pixel(30, 60), qRgb(255, 255, 255));
    // The centre pip of the five, red, at the middle of the card.
    const QRgb middle = face.pixel(48, 80);
    EXPECT_GT(qRed(middle), 200);
    EXPECT_LT(qGreen(middle), 60);

    auto back = viewOf(4, 2, false);
    const QImage backImage = render(*back);
    const QRgb pattern = backImage.pixel(48, 80);
    EXPECT_NE(pattern, qRgb(255, 255, 255));
    EXPECT_EQ(backImage.pixel(11, 80), qRgb(0, 0, 0));  // the 5-unit outline of the pattern
    EXPECT_EQ(backImage.pixel(5, 80), qRgb(255, 255, 255));
}

// Stands in for the main window controller.
class HintReceiver : public QObject {
    Q_OBJECT

public:
    int hints = 0;
public slots:
    void doHint() { ++hints; }
};

TEST(CardViewTest, ACardOfNoSuitOncePlayHasStartedIsSkippedAndReported) {
    HintReceiver controller;
    auto view = viewOf(5, 7);
    view->setMainWindowController(&controller);
    sharedGlobal().penaltyCardState = 0;
    const Recording canvas = record(*view);
    EXPECT_TRUE(canvas.calls().isEmpty());
    EXPECT_EQ(sharedGlobal().logicErrorFlag, 1);
    EXPECT_EQ(controller.hints, 1);
}

TEST(CardViewTest, ACardOfNoSuitDuringTheBiddingShowsZerosAndNoPips) {
    HintReceiver controller;
    auto view = viewOf(5, 0);
    view->setMainWindowController(&controller);
    sharedGlobal().penaltyCardState = -1;
    const Recording canvas = record(*view);
    EXPECT_EQ(canvas.textStrings(), QStringList({"6", "0", "6", "0"}));
    EXPECT_EQ(sharedGlobal().logicErrorFlag, 1);
    EXPECT_EQ(controller.hints, 0);
}

}  // namespace

#include "card_view_test.moc"
