// The commands that look at the deal: the show-hands sheet, the board review of the current
// and the previous board (and its printing to PDF), the trick review of a finished deal, the
// bid review, the last trick and the typed opening lead.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#include "engine/core/global.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/play_fixture.h"
#include "tests/ui/support/fake_clock.h"
#include "tests/ui/support/recording_canvas.h"
#include "tests/ui/support/responders.h"
#include "ui/platform/fonts.h"
#include "ui/platform/geometry.h"
#include "ui/platform/menu.h"
#include "ui/platform/printing.h"
#include "ui/platform/sound.h"
#include "ui/platform/text_field.h"
#include "ui/platform/user_defaults.h"
#include "ui/platform/window.h"
#include "ui/shell/app/app_controller.h"
#include "ui/shell/main_window/main_window_controller.h"
#include "ui/table/auction/auction_grid.h"
#include "ui/table/auction/hcp_view.h"
#include "ui/table/cards/card_view.h"
#include "ui/table/cards/hand_controller.h"
#include "ui/table/cards/hand_view.h"
#include "ui/table/review/review_board_controller.h"
#include "ui/table/review/review_tricks_view.h"
#include "ui/table/review/show_hand_window.h"

namespace {

AGlobal& g() {
    return sharedGlobal();
}

class ReviewCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        app.awakeFromNib();
        window = app.mainWindowController();
        window->ordinaryWindow()->show();
        window->newHandAction();
        clock.advance(4);
    }
    void TearDown() override { platform::Printing::setPdfOutputForTesting(QString()); }

    // The whole notrump play of the four solid suits, South declaring, `tricks` tricks of it.
    void playTricks(int tricks) {
        ASSERT_TRUE(dealFromPbn(kFourSolidSuits, kSouth));
        startPlayForTest(kSouth, kNoSuit);
        for (int t = 0; t < tricks; ++t) {
            ASSERT_TRUE(playTrick(kFourSolidSuitsNotrumpPlay[static_cast<std::size_t>(t)]));
        }
    }

    // At the opening lead, West's lead typed as North's ace of spades, which West does not
    // hold: the refusal's alert is accepted.
    void typeLeadWestDoesNotHold() {
        playTricks(0);
        g().menuEnabled["Force Lead Card..."] = true;
        window->showForceLeadCardWindow();
        window->newLeadCardTextField()->setStringValue(QStringLiteral("AS"));
        responder.acceptAlerts(1);
        window->setNewLeadCard();
        clock.advance(2);
    }

    FakeClock clock;
    TestResponder responder;
    AppController app;
    MainWindowController* window = nullptr;
};

TEST_F(ReviewCommandsTest, ShowHandsSheetsShowTheirTwoSeats) {
    struct Case {
        const char* title;
        int top, bottom;
        bool live;
    };
    const Case cases[] = {
        {"Partner's Hand", kNorth, kSouth, false},
        {"Opponents' Hands", kEast, kWest, false},
        {"Current NS Hand", kNorth, kSouth, true},
        {"Current EW Hand", kEast, kWest, true},
    };
    platform::UserDefaults::standard().setBool(QStringLiteral("TWShowHCPs"), true);
    ASSERT_TRUE(dealFromPbn(kFourSolidSuits, kEast));
    for (const Case& c : cases) {
        // The menu item runs the command with itself as the sender.
        QAction* item = window->menus()->itemWithTitle(QString::fromLatin1(c.title));
        ASSERT_NE(item, nullptr) << c.title;
        g().menuEnabled[c.title] = true;
        item->trigger();
        ShowHandWindowController* show = window->showHandWindowController();
        ASSERT_NE(show, nullptr);
        EXPECT_EQ(show->window()->sheetParent(), window->window()) << c.title;
        EXPECT_EQ(show->window()->title(), c.title);
        EXPECT_EQ(show->topHandController()->position(), c.top) << c.title;
        EXPECT_EQ(show->bottomHandController()->position(), c.bottom) << c.title;
        EXPECT_EQ(show->liveHandDisplay(), c.live) << c.title;
        // Points for the hands as dealt only; the dealer's letter (East) underlined.
        EXPECT_EQ(show->topHCPView()->isVisibleTo(show->window()), !c.live) << c.title;
        if (!c.live) {
            EXPECT_EQ(show->topHCPView()->stringValue(), QString::number(g().seatHcp[c.top]));
        }
        EXPECT_EQ(show->topHandPositionLetterView()->font().underline(), c.top == kEast);
        EXPECT_FALSE(show->bottomHandPositionLetterView()->font().underline());
        window->closeShowHandWindow();
        EXPECT_EQ(show->window()->sheetParent(), nullptr) << c.title;
    }
    EXPECT_EQ(ShowHandWindowController::pointsInHandForPosition(0), 0);
    EXPECT_EQ(ShowHandWindowController::pointsInHandForPosition(5), 0);
    // North holds AKQJ of spades: 10 points.
    EXPECT_EQ(ShowHandWindowController::pointsInHandForPosition(kNorth), 10);
}

// A new deal on the table redraws an open show-hands sheet of the hands as dealt and the board
// review's hands.
TEST_F(ReviewCommandsTest, ANewDealRefreshesTheOpenHandWindows) {
    platform::UserDefaults::standard().setBool(QStringLiteral("TWShowHCPs"), true);
    // East holds the four aces and West nothing above a nine.
    ASSERT_TRUE(dealFromPbn("N:KQJT.KQJT.KQJ.KQ A432.A43.A43.A43 9876.9876.T98.JT 5.52.7652.987652",
                            kNorth));
    window->showReviewBoardWindow();
    window->closeReviewBoardWindow();
    ReviewBoardController* review = window->reviewBoardController();
    ASSERT_NE(review, nullptr);
    const HandController* reviewNorth = review->handController(kNorth);
    QAction* item = window->menus()->itemWithTitle(QStringLiteral("Opponents' Hands"));
    ASSERT_NE(item, nullptr);
    g().menuEnabled["Opponents' Hands"] = true;
    item->trigger();
    ShowHandWindowController* show = window->showHandWindowController();
    ASSERT_NE(show, nullptr);
    ASSERT_EQ(show->window()->sheetParent(), window->window());
    EXPECT_EQ(show->topHCPView()->stringValue(), "16");
    // The next deal: East holds the solid clubs, ten points.
    ASSERT_TRUE(dealFromPbn(kFourSolidSuits, kEast));
    window->refreshGameBoard();
    EXPECT_EQ(show->topHCPView()->stringValue(), "10");
    EXPECT_EQ(show->window()->title(), "Opponents' Hands");
    EXPECT_NE(review->handController(kNorth), reviewNorth);
    window->closeShowHandWindow();
}

// The review windows keep their places, each under its own title.
TEST_F(ReviewCommandsTest, TheReviewWindowsKeepTheirPlaces) {
    auto& defaults = platform::UserDefaults::standard();
    for (const char* title : {"Review Tricks", "Review Bids"}) {
        defaults.setString(QStringLiteral("WindowFrame ") + QString::fromLatin1(title), QString());
    }
    window->showReviewTricksWindow();
    window->showReviewBidsMenu();
    window->reviewTricksWindow()->move(140, 150);
    window->reviewBidsMenu()->move(160, 170);
    for (const char* title : {"Review Tricks", "Review Bids"}) {
        SCOPED_TRACE(title);
        const QStringList frame =
            defaults.stringForKey(QStringLiteral("WindowFrame ") + QString::fromLatin1(title))
                .split(QLatin1Char(' '));
        EXPECT_EQ(frame.size(), 4);
    }
}

// The trick review shows the deal on the table: when the deal ends (its score sheet comes up)
// or another deal is dealt, the review goes, never left behind the sheet or over the next
// auction with the old deal's tricks.
TEST_F(ReviewCommandsTest, TheTrickReviewGoesWithItsDeal) {
    playTricks(12);
    window->showReviewTricksWindow();
    platform::Window* review = window->reviewTricksWindow();
    ASSERT_TRUE(review->isVisible());
    playTricks(13);
    window->showScoreWindow(nullptr);
    EXPECT_FALSE(review->isVisible());

    // Opened again over the finished deal, it goes when the next deal is dealt.
    window->showReviewTricksWindow();
    ASSERT_TRUE(review->isVisible());
    window->newHandAction();
    clock.advance(4);
    EXPECT_FALSE(review->isVisible());
}

// Opened during the auction of the next deal (a new hand, or the same cards bid again), the
// trick review lists no trick: the tricks of the deal played before are gone with it.
TEST_F(ReviewCommandsTest, TheTrickReviewOfTheNextAuctionListsNoTrick) {
    struct Case {
        const char* command;
        std::function<void(MainWindowController*)> nextDeal;
    };
    const Case cases[] = {
        {"New Hand", [](MainWindowController* w) { w->newHandAction(); }},
        {"Rebid Hand", [](MainWindowController* w) { w->displayRebidHand(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        playTricks(13);
        window->showScoreWindow(nullptr);
        c.nextDeal(window);
        clock.advance(4);
        ASSERT_LT(g().penaltyCardState, 0);  // the auction, no card played
        window->showReviewTricksWindow();
        ASSERT_TRUE(window->reviewTricksWindow()->isVisible());
        ReviewTricksView* view = window->reviewTricksView();
        RecordingCanvas canvas(view->height());
        view->drawRect(canvas, view->bounds());
        EXPECT_TRUE(canvas.texts().isEmpty()) << canvas.textStrings().join(' ').toStdString();
        window->reviewTricksWindow()->orderOut();
    }
}

TEST_F(ReviewCommandsTest, ThePreviousBoardIsReviewedAndTheCurrentDealPutBack) {
    // The previous board: West dealt, East-West vulnerable, a short auction.
    g().printBoardDealer = kWest;
    g().printBoardVulnerable[1] = 1;
    g().printBoardVulnerable[2] = 0;
    g().lastBoardAuction = {"1s", "P", "4s", "P", "P", "P"};
    // The current deal: North dealt, North-South vulnerable, one call made.
    g().dealerSeat = kNorth;
    g().nsVulnerable = 1;
    g().ewVulnerable = 0;
    g().auctionHistory = {"1h"};

    window->printPreviousBoard();
    ReviewBoardController* review = window->reviewBoardController();
    ASSERT_NE(review, nullptr);
    EXPECT_TRUE(review->previousBoardShown());
    EXPECT_EQ(g().reviewWindowFlag, 1);
    EXPECT_EQ(review->dealerTextField()->stringValue(), "West");
    EXPECT_EQ(review->vulnerableTextField()->stringValue(), "EW");
    // West's calls stand in the grid's second column: one blank cell before them.
    ASSERT_EQ(review->bidStatusView()->dataSource().size(), 1 + 6);
    EXPECT_EQ(plainText(review->bidStatusView()->dataSource().at(3)), "4\u2660");

    window->closeReviewBoardWindow();
    EXPECT_FALSE(review->previousBoardShown());
    EXPECT_EQ(g().reviewWindowFlag, 0);
    EXPECT_EQ(g().dealerSeat, kNorth);
    EXPECT_EQ(g().nsVulnerable, 1);
    EXPECT_EQ(g().ewVulnerable, 0);
    EXPECT_EQ(g().auctionHistory, (std::vector<CallString>{"1h"}));
    EXPECT_EQ(review->window()->sheetParent(), nullptr);

    // The current board: its own dealer and vulnerability.
    window->showReviewBoardWindow();
    EXPECT_FALSE(review->previousBoardShown());
    EXPECT_EQ(review->dealerTextField()->stringValue(), "North");
    EXPECT_EQ(review->vulnerableTextField()->stringValue(), "NS");
    window->closeReviewBoardWindow();

    for (const auto& [ns, ew, text] : {std::tuple{0, 0, "Neither"}, std::tuple{1, 1, "Both"}}) {
        g().nsVulnerable = static_cast<Flag>(ns);
        g().ewVulnerable = static_cast<Flag>(ew);
        review->setVulnerable();
        EXPECT_EQ(review->vulnerableTextField()->stringValue(), text);
    }
    EXPECT_EQ(ReviewBoardController::positionAsWord(0), "error");
}

TEST_F(ReviewCommandsTest, APrintedBoardGoesToPdfAndTheDealComesBack) {
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("board.pdf"));
    platform::Printing::setPdfOutputForTesting(pdf);
    g().printBoardDealer = kEast;
    g().dealerSeat = kSouth;
    const DealTable current = g().dealtHands;

    window->printPreviousBoard();
    ReviewBoardController* review = window->reviewBoardController();
    window->printReviewBoardWindow();
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(5).startsWith("%PDF-"));
    EXPECT_GT(file.size(), 1000);
    // The buttons are back, the review is over, the current deal in place.
    EXPECT_FALSE(review->printButton()->isHidden());
    EXPECT_EQ(review->window()->sheetParent(), nullptr);
    EXPECT_EQ(g().dealerSeat, kSouth);
    EXPECT_EQ(g().reviewWindowFlag, 0);
    EXPECT_EQ(g().dealtHands, current);
}

// A printed page carries the view's text and drawing, not a bitmap of it (a page-sized
// picture at the printer's resolution is megabytes and has no text to select).
TEST_F(ReviewCommandsTest, PrintedPagesAreTextAndShapesNotPictures) {
    playTricks(5);
    const std::function<void()> prints[] = {
        [this] {
            window->showReviewBoardWindow();
            window->printReviewBoardWindow();
        },
        [this] { window->printReviewTrickWindow(); },
    };
    for (const auto& print : prints) {
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("page.pdf"));
        platform::Printing::setPdfOutputForTesting(pdf);
        print();
        QFile file(pdf);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        EXPECT_TRUE(bytes.startsWith("%PDF-"));
        EXPECT_FALSE(bytes.contains("/Subtype /Image"));
        EXPECT_TRUE(bytes.contains("/Type /Font"));
        EXPECT_LT(bytes.size(), 200 * 1024);
    }
}

TEST_F(ReviewCommandsTest, TheTrickReviewListsEachCompletedTrickWithItsWinner) {
    ReviewTricksView view;
    // Before the first trick: the frame and the paper only.
    playTricks(0);
    {
        RecordingCanvas canvas(view.height());
        view.drawRect(canvas, view.bounds());
        EXPECT_TRUE(canvas.texts().isEmpty());
    }
    // Five tricks and the first card of the sixth.
    playTricks(5);
    ASSERT_TRUE(playCard(kFourSolidSuitsNotrumpPlay[5][0]));
    {
        RecordingCanvas canvas(view.height());
        view.drawRect(canvas, view.bounds());
        const QStringList texts = canvas.textStrings();
        EXPECT_EQ(texts.count(QStringLiteral("*")), 5);
        // Each line: four ranks; South's column first at x 39, trick t at H - 68 - 24 (t - 1).
        const QList<DrawCall> calls = canvas.texts();
        int ranksAtSouth = 0;
        for (const DrawCall& call : calls) {
            if (qFuzzyCompare(call.origin.x(), 39.0)) ++ranksAtSouth;
        }
        EXPECT_EQ(ranksAtSouth, 5);
        // West won the first trick with the ace of hearts.
        const int ace = static_cast<int>(texts.indexOf(QStringLiteral("A")));
        ASSERT_GE(ace, 0);
        EXPECT_EQ(texts.mid(ace, 3), (QStringList{"A", "\u2665", "*"}));
    }
    // A ten is written "10".
    const StyledString ten = ReviewTricksView::formatCardForDisplay(Card(kTen, kHearts), false);
    ASSERT_EQ(ten.size(), 2);
    EXPECT_EQ(ten[0].text, "10");
    EXPECT_EQ(ten[1].text, "\u2665");
    EXPECT_EQ(ten[1].attributes.color, QColor(Qt::red));
    EXPECT_EQ(ReviewTricksView::colorForSuit(kClubs), QColor(Qt::black));
    EXPECT_EQ(ReviewTricksView::stringValueOfRank(14), QString());

    // The whole deal: thirteen lines, the winners as the play gave them.
    playTricks(13);
    RecordingCanvas canvas(view.height());
    view.drawRect(canvas, view.bounds());
    EXPECT_EQ(canvas.textStrings().count(QStringLiteral("*")), 13);
    const qreal lastLine = view.height() - 68 - 24 * 12;
    int cardsOnLastLine = 0;
    for (const DrawCall& call : canvas.texts()) {
        if (qAbs(call.origin.y() - lastLine) < 8 && call.text != "*" && call.text.size() <= 2 &&
            call.text.at(0).isLetterOrNumber()) {
            ++cardsOnLastLine;
        }
    }
    EXPECT_EQ(cardsOnLastLine, 4);
}

TEST_F(ReviewCommandsTest, TheBidReviewShowsTheAuction) {
    g().dealerSeat = kNorth;
    g().auctionHistory = {"1c", "P", "1s", "P", "3t", "P", "P", "P"};
    window->showReviewBidsMenu();
    ASSERT_NE(window->reviewBidsMenu(), nullptr);
    EXPECT_TRUE(window->reviewBidsMenu()->isVisible());
    const auto* grid = window->reviewBidsMenu()->findChild<BidStatusView*>();
    ASSERT_NE(grid, nullptr);
    QStringList calls;
    for (const StyledString& cell : grid->dataSource()) calls.append(plainText(cell));
    // North's calls stand in the third column: two blank cells before them.
    ASSERT_EQ(calls.size(), 2 + 8);
    EXPECT_EQ(calls.at(2), "1\u2663");
    EXPECT_EQ(calls.at(6), "3N");
}

// A long auction (East deals, every seat calls, 26 calls over eight rows): in the bid review
// and in the board review every call stands inside its grid under the seats' names, and the
// grid inside its window.
TEST_F(ReviewCommandsTest, TheReviewGridsShowEveryCallUnderTheSeatsNames) {
    g().dealerSeat = kEast;
    g().auctionHistory = {"1c", "1d", "1h", "1s", "1t", "2c", "2d", "2h", "2s", "2t",
                          "3c", "3d", "3h", "3s", "3t", "4c", "4d", "4h", "4s", "4t",
                          "5c", "Db", "RD", "P",  "P",  "P"};
    window->showReviewBidsMenu();
    window->showReviewBoardWindow();
    ReviewBoardController* board = window->reviewBoardController();
    struct Case {
        const char* title;
        BidStatusView* grid;
        platform::Window* window;
    };
    const Case cases[] = {
        {"Review Bids", window->reviewBidsMenu()->findChild<BidStatusView*>(),
         window->reviewBidsMenu()},
        {"Review Board", board->bidStatusView(), board->window()},
    };
    constexpr qreal kPaperInset = 7;  // the grid's frame and the margin of its paper
    for (const Case& c : cases) {
        ASSERT_NE(c.grid, nullptr) << c.title;
        ASSERT_EQ(c.grid->dataSource().size(), 3 + 26) << c.title;
        const QWidget* content = c.window->contentView();
        EXPECT_TRUE(content->rect().contains(c.grid->geometry())) << c.title;
        EXPECT_EQ(c.window->size(), content->size()) << c.title;
        for (int i = 3; i < c.grid->dataSource().size(); ++i) {
            const QPointF origin = c.grid->cellOrigin(i);
            qreal width = 0;
            for (const StyledRun& run : c.grid->dataSource()[i]) {
                width += platform::textSize(run.text, run.attributes.font).width();
            }
            EXPECT_GE(origin.y(), kPaperInset) << c.title << " call " << i;
            EXPECT_LE(origin.x() + width, c.grid->width() - kPaperInset)
                << c.title << " call " << i;
        }
        // The seats' names stand over the columns, above the first row's calls.
        QStringList names;
        for (const platform::Label* heading : c.grid->seatHeadings()) {
            names << heading->stringValue();
            EXPECT_TRUE(heading->isVisibleTo(c.grid)) << c.title;
            const qreal firstRowTop =
                c.grid->cellOrigin(0).y() + platform::textSize("1", platform::serifFont(24)).height();
            EXPECT_GE(platform::frame(heading).y(), firstRowTop) << c.title;
        }
        EXPECT_EQ(names, QStringList({"South", "West", "North", "East"})) << c.title;
    }

    // The board names its hands: each seat's name right over its hand.
    for (int seat = kNorth; seat <= kWest; ++seat) {
        const QString name = ReviewBoardController::positionAsWord(seat);
        const platform::Label* found = nullptr;
        for (const platform::Label* label : board->contentView()->findChildren<platform::Label*>(
                 Qt::FindDirectChildrenOnly)) {
            if (label->stringValue() == name && label != board->dealerTextField()) found = label;
        }
        ASSERT_NE(found, nullptr) << name.toStdString();
        const QRect hand = board->handView(seat)->geometry();
        EXPECT_EQ(found->geometry().left(), hand.left()) << name.toStdString();
        EXPECT_EQ(found->geometry().bottom() + 1, hand.top()) << name.toStdString();
    }

    // The trick review names its columns' seats too.
    ReviewTricksView tricks;
    QStringList columns;
    for (const platform::Label* heading : tricks.findChildren<platform::Label*>()) {
        columns << heading->stringValue();
        EXPECT_GT(platform::frame(heading).y(), tricks.height() - 68);
    }
    EXPECT_EQ(columns, QStringList({"South", "West", "North", "East"}));
}

TEST_F(ReviewCommandsTest, TheLastTrickNeedsACompletedTrick) {
    playTricks(0);
    const int beeps = platform::beepCount();
    window->lastTrickWindow();
    EXPECT_EQ(platform::beepCount(), beeps + 1);
    EXPECT_TRUE(window->lastTrickWindowSheet() == nullptr ||
                window->lastTrickWindowSheet()->sheetParent() == nullptr);

    playTricks(2);
    window->lastTrickWindow();
    ASSERT_NE(window->lastTrickWindowSheet(), nullptr);
    EXPECT_EQ(window->lastTrickWindowSheet()->sheetParent(), window->window());
    // The second trick: HK, H9, H6, H3 in play order.
    const int ranks[] = {kKing, kNine, 5, 2};  // the six and the three
    for (int k = 1; k <= 4; ++k) {
        const CardRef& card = window->lastCard(k)->card();
        ASSERT_TRUE(card);
        EXPECT_EQ(card->rank(), ranks[k - 1]);
        EXPECT_EQ(card->suit(), kHearts);
        EXPECT_TRUE(card->isFaceUp());
    }
    window->closeLastTrickWindow();
    EXPECT_EQ(window->lastTrickWindowSheet()->sheetParent(), nullptr);
}

TEST_F(ReviewCommandsTest, TheTypedLeadIsUpperCasedAndChecked) {
    window->showForceLeadCardWindow();
    platform::TextField* field = window->newLeadCardTextField();
    ASSERT_NE(field, nullptr);
    QTest::keyClicks(field, "10h");
    EXPECT_EQ(field->stringValue(), "10H");

    for (const char* bad : {"A", "AX", "10X", "1S", "AS99"}) {
        field->setStringValue(QString::fromLatin1(bad));
        const int beeps = platform::beepCount();
        responder.acceptAlerts();
        window->setNewLeadCard();
        EXPECT_EQ(platform::beepCount(), beeps + 1) << bad;
        EXPECT_EQ(responder.alerts().last().message,
                  "Your input is incorrect. Kindly re-enter your card.");
        EXPECT_EQ(responder.alerts().last().informative, "Please follow the examples below.");
        EXPECT_TRUE(window->forceLeadCardWindow()->isVisible());
    }
}

// The lead window closes with Cancel or Escape, the typed text unplayed and the lead unchanged.
TEST_F(ReviewCommandsTest, TheLeadWindowClosesWithCancelOrEscape) {
    playTricks(0);
    g().menuEnabled["Force Lead Card..."] = true;
    for (const bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Escape" : "Cancel");
        window->showForceLeadCardWindow();
        platform::Window* lead = window->forceLeadCardWindow();
        ASSERT_TRUE(lead->isVisible());
        window->newLeadCardTextField()->setStringValue(QStringLiteral("KH"));
        if (escape) {
            QApplication::setActiveWindow(lead);
            QTest::keyClick(window->newLeadCardTextField(), Qt::Key_Escape);
        } else {
            QPushButton* cancel = nullptr;
            for (QPushButton* button : lead->findChildren<QPushButton*>()) {
                if (button->text() == "Cancel") cancel = button;
            }
            ASSERT_NE(cancel, nullptr);
            cancel->click();
        }
        clock.advance(2);
        EXPECT_FALSE(lead->isVisible());
        EXPECT_NE(g().forcedLeadCard, "KH");
        EXPECT_EQ(g().currentTrick[1].rank, 0);
    }
}

// A typed lead the leader does not hold is refused with its alert and forgotten; the lead stays
// open, and a hint then has the computer lead by its own choice.
TEST_F(ReviewCommandsTest, ATypedLeadTheLeaderDoesNotHoldIsRefusedAndAHintLeads) {
    const int beeps = platform::beepCount();
    typeLeadWestDoesNotHold();
    EXPECT_EQ(platform::beepCount(), beeps + 1);
    ASSERT_EQ(responder.alerts().size(), 1);
    EXPECT_EQ(responder.alerts().last().message,
              "The card you selected is not present in the lead hand. Kindly select another "
              "card or let the computer do so.");
    EXPECT_EQ(responder.alerts().last().informative, QString());
    EXPECT_EQ(g().forcedLeadCard, " ");
    EXPECT_EQ(g().currentTrick[1].rank, 0);
    EXPECT_TRUE(window->forceLeadCardWindow()->isVisible());

    window->doHint();
    clock.advance(2);
    EXPECT_EQ(platform::beepCount(), beeps + 1);
    EXPECT_EQ(g().currentTrick[1].seat, kWest);
    EXPECT_NE(g().currentTrick[1].rank, 0);
}

// A refused typed lead belongs to its deal's table. The user deals anew instead; the new
// auction ends with South declaring and the table is still to come: a hint in that moment
// leads nothing (West leads once the table is up, by the table's own move).
TEST_F(ReviewCommandsTest, ARefusedTypedLeadLeavesNoLeadOpenForTheNextDeal) {
    typeLeadWestDoesNotHold();
    ASSERT_EQ(responder.alerts().size(), 1);
    ASSERT_EQ(g().currentTrick[1].rank, 0);

    window->newHandAction();
    clock.advance(4);
    playTricks(0);  // the auction is over: South declares, West to lead
    g().menuEnabled["Hint"] = true;  // as East's last call of the auction leaves it
    const int beeps = platform::beepCount();
    window->menus()->itemWithTitle(QStringLiteral("Hint"))->trigger();
    EXPECT_EQ(g().currentTrick[1].rank, 0);
    EXPECT_EQ(platform::beepCount(), beeps + 1);

    window->showGameView();
    clock.advance(2);
    EXPECT_EQ(g().currentTrick[1].seat, kWest);
    EXPECT_NE(g().currentTrick[1].rank, 0);
    EXPECT_EQ(g().seatCardsPlayed[kWest], 1);
}

// "No typed lead" is stored as a blank as well as empty, and every new deal stores the blank:
// the lead window of a new deal opens empty, not with the card typed on the deal before.
TEST_F(ReviewCommandsTest, TheLeadWindowOfANewDealOpensEmpty) {
    playTricks(0);
    g().menuEnabled["Force Lead Card..."] = true;
    window->showForceLeadCardWindow();
    window->newLeadCardTextField()->setStringValue(QStringLiteral("KH"));
    window->setNewLeadCard();
    clock.advance(2);
    ASSERT_EQ(g().currentTrick[1].rank, kKing);

    window->newHandAction();
    clock.advance(4);
    playTricks(0);
    ASSERT_EQ(g().forcedLeadCard, " ");
    g().menuEnabled["Force Lead Card..."] = true;
    window->showForceLeadCardWindow();
    EXPECT_EQ(window->newLeadCardTextField()->stringValue(), QString());
}

// The typed lead replaces the opening lead and plays again from it, only while the first trick
// is under way; its window goes once the lead is on the table. Later the deal stands.
TEST_F(ReviewCommandsTest, ATypedLeadReplaysOnlyWhileTheFirstTrickIsUnderWay) {
    playTricks(0);
    g().menuEnabled["Force Lead Card..."] = true;  // as the table sets it when the play starts
    window->showForceLeadCardWindow();
    ASSERT_TRUE(window->forceLeadCardWindow()->isVisible());
    window->newLeadCardTextField()->setStringValue(QStringLiteral("KH"));
    window->setNewLeadCard();
    clock.advance(2);
    // West leads the king of hearts, and the window has gone with its lead played.
    EXPECT_EQ(g().currentTrick[1].rank, kKing);
    EXPECT_EQ(g().currentTrick[1].suit, kHearts);
    EXPECT_EQ(g().currentTrick[1].seat, kWest);
    EXPECT_FALSE(window->forceLeadCardWindow()->isVisible());

    // Opened during the first trick and left open; three tricks later its Lead is refused.
    playTricks(0);
    window->showForceLeadCardWindow();
    ASSERT_TRUE(window->forceLeadCardWindow()->isVisible());
    for (int t = 0; t < 3; ++t) {
        ASSERT_TRUE(playTrick(kFourSolidSuitsNotrumpPlay[static_cast<std::size_t>(t)]));
    }
    const auto played = g().trickHistory;
    window->newLeadCardTextField()->setStringValue(QStringLiteral("AS"));
    const int beeps = platform::beepCount();
    responder.acceptAlerts(1);
    window->setNewLeadCard();
    clock.advance(2);
    EXPECT_EQ(platform::beepCount(), beeps + 1);
    ASSERT_EQ(responder.alerts().size(), 1);
    EXPECT_EQ(responder.alerts().last().message, "The opening lead can no longer be changed.");
    EXPECT_EQ(g().trickHistory, played);
    EXPECT_FALSE(window->forceLeadCardWindow()->isVisible());
    // Nor does the command open its window again.
    window->showForceLeadCardWindow();
    EXPECT_EQ(platform::beepCount(), beeps + 2);
    EXPECT_FALSE(window->forceLeadCardWindow()->isVisible());
}

}  // namespace
