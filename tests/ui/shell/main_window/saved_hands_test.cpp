// Saved hands through the main window: the save and replay windows, every slot saved and played
// again, the replace and name checks, a failed save, and a table of damaged files that are
// refused with the damaged-file sheet while the deal in progress stays as it was.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>

#include <functional>

#include "engine/core/global.h"
#include "tests/ui/support/fake_clock.h"
#include "tests/ui/support/responders.h"
#include "ui/platform/paths.h"
#include "ui/platform/plist.h"
#include "ui/platform/radio_matrix.h"
#include "ui/platform/text_field.h"
#include "ui/platform/text_field_matrix.h"
#include "ui/platform/window.h"
#include "ui/shell/app/app_controller.h"
#include "ui/shell/main_window/bidding_view.h"
#include "ui/shell/main_window/main_window_controller.h"
#include "ui/shell/main_window/saved_hand_file.h"

namespace {

AGlobal& g() {
    return sharedGlobal();
}

void clickButton(platform::Window& window, const QString& title) {
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        if (button->text() == title) {
            button->click();
            return;
        }
    }
    ADD_FAILURE() << "no button " << title.toStdString();
}

// What a load may change: the deal, its dealer and vulnerability, the slot in focus.
struct DealImage {
    DealTable hands;
    std::int32_t dealer;
    Flag ns;
    Flag ew;
    std::int32_t focus;
    Flag noScore;

    static DealImage take() {
        return {g().dealtHands,   g().dealerSeat,     g().nsVulnerable,
                g().ewVulnerable, g().savedHandFocus, g().noScoreMode};
    }
    friend bool operator==(const DealImage&, const DealImage&) = default;
};

class SavedHandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        QDir(platform::applicationSupportFolder()).removeRecursively();
        app.awakeFromNib();
        window = app.mainWindowController();
        window->ordinaryWindow()->show();
        window->newHandAction();
        clock.advance(4);
    }
    void TearDown() override { QDir(platform::applicationSupportFolder()).removeRecursively(); }

    QString slotPath(int slot) const { return window->pathForFileAtPosition(slot); }

    // Types the name into the slot's row of the save window and presses a button.
    void saveAs(int slot, const QString& name, const QString& button = QStringLiteral("Save")) {
        responder.onModalWindow([this, slot, name, button](platform::Window& modal) {
            platform::TextFieldMatrix* fields = window->saveTextFieldsMatrix();
            fields->selectRow(slot - 1);
            fields->setStringValueAt(slot - 1, name);
            clickButton(modal, button);
            clock.advance(0.1);  // a sheet on the window comes up, and is answered
            stillOpen = modal.isRunningModal();
            if (stillOpen) clickButton(modal, QStringLiteral("Cancel"));
        });
        window->saveDisplayWindow();
    }

    // Picks the slot in the replay window and presses "Play".
    void replay(int slot) {
        responder.onModalWindow([this, slot](platform::Window& modal) {
            window->replayRadioButtonsMatrix()->selectCell(slot - 1, 0);
            clickButton(modal, QStringLiteral("Play"));
            clock.advance(0.1);
            stillOpen = modal.isRunningModal();
            if (stillOpen) clickButton(modal, QStringLiteral("Cancel"));
        });
        window->replayDisplayWindow();
        clock.advance(4);
    }

    FakeClock clock;
    TestResponder responder;
    AppController app;
    MainWindowController* window = nullptr;
    bool stillOpen = false;
};

TEST_F(SavedHandsTest, EverySlotIsSavedAndPlayedAgain) {
    for (int slot = 1; slot <= 6; ++slot) {
        const DealImage saved = DealImage::take();
        saveAs(slot, QStringLiteral("Deal %1").arg(slot));
        EXPECT_FALSE(stillOpen);
        ASSERT_TRUE(QFile::exists(slotPath(slot))) << slot;
        EXPECT_TRUE(slotPath(slot).endsWith(QStringLiteral("/Trumpwell/Saved Hand %1.twhand").arg(slot)));

        // The file holds the entries a saved hand is read back from.
        const QVariantMap file = platform::plist::read(slotPath(slot)).toMap();
        EXPECT_EQ(file.value("SavedHandName").toString(), QStringLiteral("Deal %1").arg(slot));
        EXPECT_EQ(file.value("Dealer").toLongLong(), saved.dealer);
        EXPECT_EQ(file.value("SavedFocus").toLongLong(), slot);
        EXPECT_EQ(file.value("VulNS").toBool(), saved.ns != 0);
        for (int seat = 1; seat <= 4; ++seat) {
            EXPECT_EQ(file.value(QStringLiteral("Hand %1").arg(seat)).toList().size(), 13);
        }

        // Another deal, then the saved one played again: its hands, dealer and vulnerability,
        // without scoring, its auction starting.
        window->newHandAction();
        clock.advance(4);
        ASSERT_NE(g().dealtHands, saved.hands);
        replay(slot);
        EXPECT_FALSE(stillOpen);
        EXPECT_EQ(g().dealtHands, saved.hands) << "slot " << slot;
        EXPECT_EQ(g().dealerSeat, saved.dealer);
        EXPECT_EQ(g().nsVulnerable, saved.ns);
        EXPECT_EQ(g().ewVulnerable, saved.ew);
        EXPECT_EQ(g().savedHandFocus, slot);
        EXPECT_EQ(g().noScoreMode, 1);
        // The computer seats before South have called.
        EXPECT_EQ(g().auctionHistory.empty(), saved.dealer == kSouth);
        EXPECT_TRUE(responder.alerts().isEmpty());
        window->newHandAction();
        clock.advance(4);
    }
}

// During the play of North's contract, whose notice of the turned table was shown, a saved
// hand played again brings no notice over the replay window: the notice waits for the play of
// a North contract of the saved deal.
TEST_F(SavedHandsTest, ASavedHandPlayedDuringNorthsContractBringsNoNotice) {
    saveAs(1, QStringLiteral("Deal 1"));
    g().contractDeclarer = kNorth;
    g().penaltyCardState = 0;
    g().northDeclarerNoticeShown = 1;
    replay(1);
    EXPECT_FALSE(stillOpen);
    EXPECT_TRUE(responder.alerts().isEmpty());
    EXPECT_EQ(g().northDeclarerNoticeShown, 0);
}

// South's seat letter is underlined, and the Dealer label shown, exactly while South deals: a
// saved hand dealt by South marks South as dealer, and each deal after it moves the mark on
// with the deal, whoever deals it.
TEST_F(SavedHandsTest, TheDealersMarkFollowsEachDealAfterASavedHandDealtBySouth) {
    ASSERT_EQ(g().dealerSeat, kSouth);  // the first deal of the run is South's
    saveAs(1, QStringLiteral("South deals"));
    window->newHandAction();
    clock.advance(4);
    replay(1);
    ASSERT_FALSE(stillOpen);
    ASSERT_EQ(g().dealerSeat, kSouth);
    BiddingView& view = *window->biddingView();
    EXPECT_TRUE(platform::isTextUnderlined(view.biddingHandPositionLetterView));
    EXPECT_FALSE(view.biddingHandPositionLetterDealer->isHidden());
    bool someoneElseDealt = false;
    for (int deal = 1; deal <= 4; ++deal) {
        window->newHandAction();
        // As a hand played out leaves the record: the deal moves on to the next dealer.
        g().allowNewHand = 0;
        g().scoreShownFlags[2] = 0;
        clock.advance(4);
        const bool southDeals = g().dealerSeat == kSouth;
        someoneElseDealt = someoneElseDealt || !southDeals;
        EXPECT_EQ(platform::isTextUnderlined(view.biddingHandPositionLetterView), southDeals)
            << "deal " << deal << ", dealer " << g().dealerSeat;
        EXPECT_EQ(!view.biddingHandPositionLetterDealer->isHidden(), southDeals)
            << "deal " << deal << ", dealer " << g().dealerSeat;
    }
    EXPECT_TRUE(someoneElseDealt);
}

TEST_F(SavedHandsTest, EmptySlotsShowNoNameAndCannotBePlayed) {
    saveAs(3, QStringLiteral("Three"));
    responder.onModalWindow([this](platform::Window& modal) {
        for (int row = 0; row < 6; ++row) {
            EXPECT_EQ(window->saveTextFieldsMatrix()->stringValueAt(row),
                      row == 2 ? QStringLiteral("Three") : QString());
        }
        clickButton(modal, QStringLiteral("Cancel"));
    });
    window->saveDisplayWindow();
    responder.onModalWindow([this](platform::Window& modal) {
        platform::RadioMatrix* rows = window->replayRadioButtonsMatrix();
        for (int row = 0; row < 6; ++row) {
            const bool saved = row == 2;
            EXPECT_EQ(rows->cellAt(row, 0)->text(),
                      saved ? QStringLiteral("Three") : QStringLiteral("No cards are saved"));
            EXPECT_EQ(rows->isCellEnabled(row, 0), saved);
        }
        // The slot in focus is preselected.
        EXPECT_EQ(rows->selectedRow(), 2);
        clickButton(modal, QStringLiteral("Cancel"));
    });
    window->replayDisplayWindow();
}

TEST_F(SavedHandsTest, ANameIsRequiredAndAReplacementIsAskedFor) {
    // No name: the sheet, nothing written, the window stays.
    responder.acceptAlerts();
    saveAs(2, QStringLiteral("   "));
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(responder.alertMessages(), QStringList{"A name is required."});
    EXPECT_FALSE(QFile::exists(slotPath(2)));

    saveAs(2, QStringLiteral("First"));
    // "Cancel" keeps the old hand, "Save" replaces it.
    responder.answerNextAlert(QStringLiteral("Cancel"));
    saveAs(2, QStringLiteral("Second"));
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(responder.alertMessages().last(), "Replace the existing saved hand?");
    EXPECT_EQ(saved_hand_file::savedName(slotPath(2)), QStringLiteral("First"));
    responder.answerNextAlert(QStringLiteral("Save"));
    saveAs(2, QStringLiteral("Second"));
    EXPECT_FALSE(stillOpen);
    EXPECT_EQ(saved_hand_file::savedName(slotPath(2)), QStringLiteral("Second"));
}

TEST_F(SavedHandsTest, AFailedSaveSaysSoAndKeepsTheWindowOpen) {
    // A folder where the file should go: the write cannot replace it.
    ASSERT_TRUE(QDir().mkpath(slotPath(4)));
    responder.answerNextAlert(QStringLiteral("Save"));  // the slot "has a file"
    responder.acceptAlerts();                           // the error
    saveAs(4, QStringLiteral("Lost"));
    EXPECT_TRUE(stillOpen);
    ASSERT_EQ(responder.alerts().size(), 2);
    EXPECT_EQ(responder.alerts()[1].message, "Unable to save the hand at position 4.");
    EXPECT_TRUE(QFileInfo(slotPath(4)).isDir());
}

TEST_F(SavedHandsTest, DamagedFilesAreRefusedAndTheDealStays) {
    saveAs(1, QStringLiteral("Whole"));
    const QByteArray whole = [&] {
        QFile file(slotPath(1));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }();
    const QVariantMap wholeMap = platform::plist::read(slotPath(1)).toMap();
    auto edited = [&](const std::function<void(QVariantMap&)>& edit) {
        QVariantMap map = wholeMap;
        edit(map);
        return platform::plist::serialize(map);
    };
    auto card = [](QVariantMap& map, int seat, int k) -> QVariantMap {
        return map.value(QStringLiteral("Hand %1").arg(seat)).toList().at(k).toMap();
    };
    auto setCard = [](QVariantMap& map, int seat, int k, const QVariantMap& value) {
        const QString key = QStringLiteral("Hand %1").arg(seat);
        QVariantList cards = map.value(key).toList();
        cards[k] = value;
        map[key] = cards;
    };
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"an empty file", QByteArray()},
        {"a file cut in half", whole.left(whole.size() / 2)},
        {"text that is no property list", "Trumpwell saved hand\n1 2 3\n"},
        {"a list instead of a dictionary", platform::plist::serialize(QVariantList{1, 2, 3})},
        {"another program's settings",
         platform::plist::serialize(QVariantMap{{"WindowFrame", "0 0 100 100"}, {"Volume", 3}})},
        {"seven entries", edited([](QVariantMap& m) {
             for (int seat = 1; seat <= 4; ++seat) m.remove(QStringLiteral("Hand %1").arg(seat));
             m.insert("A", 1);
             m.insert("B", 2);
         })},
        {"the dealer as text", edited([](QVariantMap& m) { m["Dealer"] = QStringLiteral("2"); })},
        {"dealer 9", edited([](QVariantMap& m) { m["Dealer"] = qlonglong(9); })},
        {"a huge dealer",
         edited([](QVariantMap& m) { m["Dealer"] = qlonglong(9223372036854775807LL); })},
        {"a hand of twelve cards", edited([](QVariantMap& m) {
             QVariantList cards = m.value("Hand 2").toList();
             cards.removeLast();
             m["Hand 2"] = cards;
         })},
        {"a hand that is no list", edited([](QVariantMap& m) { m["Hand 3"] = qlonglong(13); })},
        {"a card that is no dictionary", edited([&](QVariantMap& m) {
             QVariantList cards = m.value("Hand 4").toList();
             cards[0] = QStringLiteral("AS");
             m["Hand 4"] = cards;
         })},
        {"rank 14", edited([&](QVariantMap& m) {
             QVariantMap c = card(m, 1, 0);
             c["CardNums"] = qlonglong(14);
             setCard(m, 1, 0, c);
         })},
        {"a card twice, another missing", edited([&](QVariantMap& m) {
             setCard(m, 2, 5, card(m, 1, 5));
             QVariantMap c = card(m, 2, 5);
             c["position"] = qlonglong(2);
             setCard(m, 2, 5, c);
         })},
        {"a card without its suit", edited([&](QVariantMap& m) {
             QVariantMap c = card(m, 3, 7);
             c.remove("CardSuits");
             setCard(m, 3, 7, c);
         })},
        {"the vulnerability as a number 7", edited([](QVariantMap& m) { m["VulNS"] = qlonglong(7); })},
        {"lists nested past any use",
         QByteArray("<plist><dict><key>A</key>") + QByteArray("<array>").repeated(5000) +
             QByteArray("</array>").repeated(5000) + "</dict></plist>"},
    };
    for (const Case& c : cases) {
        QFile file(slotPath(3));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.bytes);
        file.close();
        g().savedHandFocus = 5;
        const DealImage before = DealImage::take();
        const int alertsBefore = static_cast<int>(responder.alerts().size());
        responder.acceptAlerts();
        if (saved_hand_file::savedName(slotPath(3))) {
            replay(3);
            EXPECT_TRUE(stillOpen) << c.what;
        } else {
            // A file that is not even a dictionary shows as a damaged slot that cannot be
            // chosen, not as an empty one; loading it directly (as at start-up) is refused the
            // same way.
            responder.onModalWindow([this, &c](platform::Window& modal) {
                platform::RadioMatrix* rows = window->replayRadioButtonsMatrix();
                EXPECT_EQ(rows->cellAt(2, 0)->text(),
                          QStringLiteral("Damaged file: it cannot be read"))
                    << c.what;
                EXPECT_FALSE(rows->isCellEnabled(2, 0)) << c.what;
                EXPECT_EQ(rows->cellAt(3, 0)->text(), QStringLiteral("No cards are saved"));
                clickButton(modal, QStringLiteral("Cancel"));
            });
            window->replayDisplayWindow();
            EXPECT_FALSE(window->loadSavedHandAtPosition(3)) << c.what;
            clock.advance(0.1);
        }
        ASSERT_EQ(responder.alerts().size(), alertsBefore + 1) << c.what;
        EXPECT_EQ(responder.alerts().last().message, "Unable to load the hand at position 3.");
        EXPECT_EQ(responder.alerts().last().informative,
                  "The file does not appear to be a valid Trumpwell file. It may be damaged.");
        EXPECT_TRUE(DealImage::take() == before) << c.what;
        // The other slots are untouched.
        EXPECT_EQ(saved_hand_file::savedName(slotPath(1)), QStringLiteral("Whole")) << c.what;
    }
}

}  // namespace
