#include "ui/table/cards/card_view.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QObject>

#include "engine/core/global.h"
#include "tests/ui/support/qt_printers.h"
#include "tests/ui/support/recording_canvas.h"
#include "ui/platform/fonts.h"
#include "ui/platform/images.h"
#include "ui/platform/scaled_host.h"
#include "ui/platform/sound.h"
#include "ui/platform/user_defaults.h"
#include "ui/platform/view.h"
#include "ui/platform/window.h"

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
        bool clearsFrame = false;  // the turned rank may stand nearer the edge than listed
    };
    // The bottom-right index is drawn turned half round about (93, 26), at offsets of its own:
    // the rank at x 0 (-2 for the ten, 2 for the jack), the suit 17 lower at x -2 (0 for the
    // ten, -3 for the jack, -1 for the ace). A point (x, y) of it lands on (93 - x, 26 - y).
    // The queen's and king's wide letters move right to keep clear of the picture frame (the
    // test below sees that they do); the jack fits where the offsets put it.
    const Case cases[] = {
        {9, {1, 134}, {5, 117}, {95, 26}, {93, 43}},         // ten
        {13, {4, 134}, {4, 117}, {93, 26}, {94, 43}},        // ace
        {3, {4, 134}, {3, 117}, {93, 26}, {95, 43}},         // four
        {8, {4, 134}, {3, 117}, {93, 26}, {95, 43}},         // nine
        {10, {5, 134}, {2, 117}, {91, 26}, {96, 43}},        // jack
        {11, {1, 134}, {3, 117}, {93, 26}, {95, 43}, true},  // queen
        {12, {1, 134}, {3, 117}, {93, 26}, {95, 43}, true},  // king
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
        if (c.clearsFrame) {
            EXPECT_GE(ranks[1].origin.x(), c.turnedRankAt.x()) << c.rank;
            EXPECT_LT(ranks[1].origin.x(), CardView::kWidth) << c.rank;
        } else {
            EXPECT_NEAR(ranks[1].origin.x(), c.turnedRankAt.x(), 1e-9) << c.rank;
        }
        EXPECT_NEAR(ranks[1].origin.y(), c.turnedRankAt.y(), 1e-9) << c.rank;
        EXPECT_EQ(std::abs(ranks[1].angle), 180);
        ASSERT_GE(suits.size(), 2);
        EXPECT_EQ(suits[0].origin, c.suitAt) << c.rank;
        EXPECT_EQ(suits[0].font.pointSizeF(), 21);
        EXPECT_NEAR(suits[1].origin.x(), c.turnedSuitAt.x(), 1e-9) << c.rank;
        EXPECT_NEAR(suits[1].origin.y(), c.turnedSuitAt.y(), 1e-9) << c.rank;
    }
}

// The corner index is drawn in 20 units (the rank) and 21 or 22 (the suit); pips are larger.
bool isIndex(const DrawCall& text) {
    const qreal size = text.font.pointSizeF();
    return size == 20 || size == 21 || size == 22;
}

// Where a text's ink lies on the card, y-up, from what the card drew.
QRectF inkOnCard(const DrawCall& text) {
    const QRectF ink = platform::textInkRect(text.text, text.font);
    if (text.angle == 0) return ink.translated(text.origin);
    // Turned half round about its origin.
    return QRectF(text.origin.x() - ink.right(), text.origin.y() - ink.bottom(), ink.width(),
                  ink.height());
}

// The corner indices (ranks in 20 units, suits in 21 or 22) of every card stay inside the
// card's black edge with room to spare, and clear of a picture's frame: the wide letters (Q,
// K, A) and the club glyph must not touch it at any size of the table.
TEST(CardViewTest, EveryIndexStaysInsideTheCardAndClearOfThePictureFrame) {
    const QRectF inside = QRectF(0, 0, CardView::kWidth, CardView::kHeight)
                              .adjusted(1.5 - 1e-6, 1.5 - 1e-6, -1.5 + 1e-6, -1.5 + 1e-6);
    for (int suit = 1; suit <= 4; ++suit) {
        for (int rank = 1; rank <= 13; ++rank) {
            auto view = viewOf(rank, suit);
            const Recording canvas = record(*view);
            const bool aceOfSpades = rank == 13 && suit == 1;
            const bool picture = (rank >= 10 && rank <= 12) || aceOfSpades;
            const qreal inset = aceOfSpades ? 18.55 : 16.55;
            const QRectF frameKeptClear = QRectF(inset, inset, 97 - 2 * inset, 160 - 2 * inset)
                                              .adjusted(-1 + 1e-6, -1 + 1e-6, 1 - 1e-6, 1 - 1e-6);
            int indices = 0;
            for (const DrawCall& text : canvas.texts()) {
                if (!isIndex(text)) continue;
                ++indices;
                const QRectF ink = inkOnCard(text);
                EXPECT_TRUE(inside.contains(ink))
                    << view->rankString().toStdString() << suit << " " << text.text.toStdString();
                if (picture) {
                    EXPECT_FALSE(frameKeptClear.intersects(ink))
                        << view->rankString().toStdString() << suit << " "
                        << text.text.toStdString();
                }
            }
            EXPECT_EQ(indices, 4);
        }
    }
}

// The red indices drawn on the scaled table, from the full size down to the table of an
// 800 x 560 window and smaller: each stands whole where the card's own units put it (a glyph
// cut, shifted or swollen by the pixel grid would show), inside the black edge and short of
// the picture frame.
TEST(CardViewTest, RedIndicesStayWholeAtEverySizeOfTheTable) {
    // The content area of the window: full size, an 800 x 560 window less its menu bar, less.
    const QSize areas[] = {{1012, 686}, {800, 535}, {640, 434}};
    const QPointF cardOrigin(100, 100);  // y-up, in the table's units
    for (const QSize& area : areas) {
        for (const auto& [rank, suit] : {std::pair{9, 2}, {10, 4}, {11, 2}, {12, 4}, {13, 2}}) {
            platform::Window window;
            window.setScaledContent(QSize(1012, 686));
            auto* table = new platform::View;
            auto* view = new CardView(cardOrigin, table);
            CardRef card = makeCard(rank, suit);
            card->setFaceUp(true);
            view->setCard(card);
            window.setContentView(table);
            window.resize(area);
            window.show();
            QImage image(window.size(), QImage::Format_ARGB32);
            window.render(&image);
            const QTransform toPixels = window.scaledHost()->viewportTransform();
            // A point of the card (y-up, card units) in the window's pixels.
            const auto pixel = [&](qreal x, qreal y) {
                return toPixels.map(QPointF(cardOrigin.x() + x, 686 - cardOrigin.y() - y));
            };
            const std::string name = view->rankString().toStdString() + std::to_string(suit) +
                                     " in " + std::to_string(area.width());

            const bool picture = rank >= 10 && rank <= 12;
            const Recording drawn = record(*view);
            // Both corners: the top-left index, and the bottom-right one turned half round.
            for (const bool turned : {false, true}) {
                const std::string where = name + (turned ? " bottom right" : " top left");
                // Where the index should be, from what the card draws.
                QRectF expected;
                for (const DrawCall& text : drawn.texts()) {
                    if (isIndex(text) && (text.angle != 0) == turned) expected |= inkOnCard(text);
                }
                const QRectF expectedPixels = QRectF(pixel(expected.left(), expected.bottom()),
                                                     pixel(expected.right(), expected.top()))
                                                  .normalized();
                // The pixels of the corner (short of a picture's frame, or of the pips) that red
                // ink covers even in part.
                const qreal across = picture ? 16.55 : 23;
                const QRectF corner = turned ? QRectF(pixel(97 - across, 50), pixel(97, 0))
                                             : QRectF(pixel(0, 160), pixel(across, 110));
                QRect red;
                for (int y = static_cast<int>(corner.top()); y < corner.bottom(); ++y) {
                    for (int x = static_cast<int>(corner.left()); x < corner.right(); ++x) {
                        const QRgb colour = image.pixel(x, y);
                        if (qRed(colour) > qGreen(colour) + 40 &&
                            qRed(colour) > qBlue(colour) + 40) {
                            red |= QRect(x, y, 1, 1);
                        }
                    }
                }
                ASSERT_FALSE(red.isEmpty()) << where;
                EXPECT_NEAR(red.left(), expectedPixels.left(), 1.0) << where;
                EXPECT_NEAR(red.right() + 1, expectedPixels.right(), 1.0) << where;
                EXPECT_NEAR(red.top(), expectedPixels.top(), 1.0) << where;
                EXPECT_NEAR(red.bottom() + 1, expectedPixels.bottom(), 1.0) << where;
                // Inside the black edge, and short of the frame.
                if (!turned) {
                    EXPECT_GE(red.left(), std::floor(pixel(1, 0).x())) << where;
                    if (picture) {
                        EXPECT_LE(red.right() + 1, pixel(16.55, 0).x()) << where;
                    }
                } else {
                    EXPECT_LE(red.right() + 1, std::ceil(pixel(96, 0).x())) << where;
                    if (picture) {
                        EXPECT_GE(red.left(), pixel(97 - 16.55, 0).x()) << where;
                    }
                }
            }
            window.setContentView(nullptr);
            delete table;
        }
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
