// Saved hands: the save window (six name fields) and the replay window (six slot buttons),
// the slot files, and starting the auction of a loaded deal without scoring it.
#include <QFile>
#include <QPushButton>
#include <QRadioButton>

#include "engine/core/deal.h"
#include "engine/core/global.h"
#include "engine/core/resets.h"
#include "engine/core/valuation.h"
#include "engine/game/auction_loop.h"
#include "ui/logic/game_commands.h"
#include "ui/logic/kept_rubber.h"
#include "ui/logic/saved_hand.h"
#include "ui/platform/fonts.h"
#include "ui/platform/geometry.h"
#include "ui/platform/paths.h"
#include "ui/platform/radio_matrix.h"
#include "ui/platform/sound.h"
#include "ui/platform/text_field.h"
#include "ui/platform/text_field_matrix.h"
#include "ui/platform/user_defaults.h"
#include "ui/platform/window.h"
#include "ui/platform/window_utilities.h"
#include "ui/shell/main_window/bidding_view.h"
#include "ui/shell/main_window/main_window_controller.h"
#include "ui/shell/main_window/saved_hand_file.h"
#include "ui/table/auction/hcp_view.h"
#include "ui/table/cards/hand_controller.h"
#include "ui/table/cards/hand_view.h"
#include "ui/table/table_controllers.h"

namespace {

// Slots count from 1 and the rows of both windows from 0, so the code below converts with row + 1
// and slot - 1.
constexpr int kSlots = ui_logic::kSavedHandSlots;
constexpr int kRowHeight = 34;

const QString kNoCardsSaved = QStringLiteral("No cards are saved");
const QString kDamagedSlot = QStringLiteral("Damaged file: it cannot be read");

// A slot whose file is there but is not even a saved hand's dictionary: the user is told, not
// shown an empty slot.
bool slotIsDamaged(const QString& path, const std::optional<QString>& name) {
    // An empty path means there is no storage, which is not damage. A file whose name can be read
    // but whose cards are broken does not count here either; that comes out when it is loaded.
    return !name && !path.isEmpty() && QFile::exists(path);
}

// A window of `rows` slot rows over a row of buttons; the rows' widget goes at the top.
platform::Window* slotWindow(const QString& title, QWidget* rows, QWidget*& content) {
    auto* window = new platform::Window;
    window->setTitle(title);
    content = new QWidget;
    // The height is a 70 point strip for the buttons, the rows, and 44 points for the prompt. Six
    // rows give 70 + 204 + 44 = 318. Frames are measured from the bottom, so the rows start at 70,
    // above the buttons.
    content->resize(420, 70 + kSlots * kRowHeight + 44);
    window->setContentView(content);
    window->setFixedSize(content->size());
    // The rows' widget is made by the caller before the content exists; from here on the content
    // is its Qt parent and owns it.
    rows->setParent(content);
    platform::setFrame(rows, QRectF(20, 70, 380, kSlots * kRowHeight));
    return window;
}

QPushButton* addButton(QWidget* content, const QString& title, qreal x, bool isDefault) {
    auto* button = new QPushButton(title, content);
    button->setObjectName(title);
    button->setDefault(isDefault);
    // Turned off so that in a dialog a focused Cancel button does not take over the Enter key from
    // the default button.
    button->setAutoDefault(false);
    platform::setFrame(button, QRectF(x, 16, 110, 32));
    return button;
}

}  // namespace

// ---- The windows --------------------------------------------------------------------------------

void MainWindowController::buildSaveWindow() {
    // Runs when saveDisplayWindow() finds no window yet. The window and its fields are then kept
    // and reused, so whatever can change between uses is set there and not here.
    m_saveTextFieldsMatrix = new platform::TextFieldMatrix(kSlots);
    QWidget* content = nullptr;
    m_saveHandWindow = slotWindow(QStringLiteral("Save Hand"), m_saveTextFieldsMatrix, content);
    auto* prompt = new platform::Label(
        QStringLiteral("Type a name for the hand in one of the six slots:"), content);
    prompt->setFont(platform::widgetFont(platform::serifFont(15)));
    // With six rows the prompt starts at 78 + 204 = 282, eight points above the top row, and ends
    // at 308 in a content 318 high.
    platform::setFrame(prompt, QRectF(20, 78 + kSlots * kRowHeight, 380, 26));
    connect(addButton(content, QStringLiteral("Cancel"), 170, false), &QPushButton::clicked, this,
            &MainWindowController::cancelButtonAction);
    connect(addButton(content, QStringLiteral("Save"), 290, true), &QPushButton::clicked, this,
            &MainWindowController::saveButtonAction);
    for (int row = 0; row < kSlots; ++row) {
        connect(m_saveTextFieldsMatrix->cellAt(row), &QLineEdit::returnPressed, this,
                &MainWindowController::saveTextFieldAction);
    }
}

void MainWindowController::buildReplayWindow() {
    // One column of kSlots rows. The titles and enabled states are left to replayDisplayWindow(),
    // which sets them at each opening.
    m_replayRadioButtonsMatrix = new platform::RadioMatrix(kSlots, 1);
    QWidget* content = nullptr;
    m_replayHandWindow =
        slotWindow(QStringLiteral("Replay Saved Hand"), m_replayRadioButtonsMatrix, content);
    auto* prompt =
        new platform::Label(QStringLiteral("Choose the saved hand to play:"), content);
    prompt->setFont(platform::widgetFont(platform::serifFont(15)));
    platform::setFrame(prompt, QRectF(20, 78 + kSlots * kRowHeight, 380, 26));
    connect(addButton(content, QStringLiteral("Cancel"), 170, false), &QPushButton::clicked, this,
            &MainWindowController::closeReplayWindow);
    connect(addButton(content, QStringLiteral("Play"), 290, true), &QPushButton::clicked, this,
            &MainWindowController::replayButtonAction);
}

platform::Window* MainWindowController::saveHandWindow() const {
    return m_saveHandWindow;
}

platform::Window* MainWindowController::replayHandWindow() const {
    return m_replayHandWindow;
}

// ---- Saving -------------------------------------------------------------------------------------

void MainWindowController::saveDisplayWindow() {
    if (!m_saveHandWindow) buildSaveWindow();
    const AGlobal& g = sharedGlobal();
    for (int slot = 1; slot <= kSlots; ++slot) {
        // The names are read from the files at each opening, so a hand saved or removed since the
        // last time shows correctly.
        const QString path = pathForFileAtPosition(slot);
        const std::optional<QString> name = saved_hand_file::savedName(path);
        m_saveTextFieldsMatrix->setStringValueAt(slot - 1, name.value_or(QString()));
        // The damage notice is a placeholder and not text, so it can never be taken for a name and
        // saved.
        m_saveTextFieldsMatrix->cellAt(slot - 1)->setPlaceholderText(
            slotIsDamaged(path, name) ? kDamagedSlot : QString());
        if (name && slot == g.savedHandFocus) m_saveTextFieldsMatrix->selectRow(slot - 1);
    }
    // Covers the case where the loop selected nothing, because the slot last used holds no
    // readable name, and no row was selected already. The clamp turns a stored focus outside the
    // slots into a valid one before it becomes a row.
    if (m_saveTextFieldsMatrix->selectedRow() < 0) {
        m_saveTextFieldsMatrix->selectRow(ui_logic::clampSavedHandFocus(g.savedHandFocus) - 1);
    }
    // Runs until a button handler calls stopModal(). The orderOut() after it hides the window
    // however the modal run ended.
    m_saveHandWindow->runModal();
    m_saveHandWindow->orderOut();
}

// Return in a name field does nothing of its own here; saving goes through saveButtonAction().
void MainWindowController::saveTextFieldAction() {}

void MainWindowController::saveButtonAction() {
    if (!m_saveHandWindow) return;
    // With no row selected the first slot is taken, since selectedRow() is then negative.
    const int row = std::max(0, m_saveTextFieldsMatrix->selectedRow());
    // Trimming first makes a name of nothing but blanks count as empty below.
    const QString name = m_saveTextFieldsMatrix->stringValueAt(row).trimmed();
    const int slot = row + 1;
    // Set before the checks, so the slot stays the focused one even when the name is refused or
    // the replacement is cancelled.
    sharedGlobal().savedHandFocus = slot;

    // A slot needs a name.
    if (name.isEmpty()) {
        compatibleBeginSheetModalForWindow(
            alertWithText(QStringLiteral("A name is required."), QStringLiteral("OK"), QString(),
                          QString(),
                          QStringLiteral("Enter in the name you want to associate with the saved "
                                         "hand.")),
            m_saveHandWindow, [](int) {});
        return;
    }
    // A slot that holds a hand is replaced only when the user says so; a write that fails
    // keeps the window open behind its error sheet.
    if (QFile::exists(pathForFileAtPosition(slot))) {
        std::unique_ptr<platform::Alert> alert = alertWithText(
            QStringLiteral("Replace the existing saved hand?"), QStringLiteral("Save"),
            QStringLiteral("Cancel"), QString(),
            QStringLiteral("Click the Save button to replace your previously saved hand with the "
                           "current hand."));
        alert->setAlertStyle(platform::Alert::Style::Warning);
        // The answer arrives in the callback, and this method returns without saving. `name` and
        // `slot` are captured by value because the locals are gone by then, and so that the answer
        // applies to what was entered when Save was pressed.
        compatibleBeginSheetModalForWindow(std::move(alert), m_saveHandWindow,
                                           [this, name, slot](int returnCode) {
                                               // Any other answer leaves the file as it is and the
                                               // save window open for another choice.
                                               if (returnCode != 1000) return;
                                               if (!saveCurrentHandWithName(name, slot)) return;
                                               m_saveHandWindow->stopModal();
                                               m_saveHandWindow->orderOut();
                                           });
        return;
    }
    if (!saveCurrentHandWithName(name, slot)) return;
    m_saveHandWindow->stopModal();
    m_saveHandWindow->orderOut();
}

void MainWindowController::cancelButtonAction() {
    if (!m_saveHandWindow) return;
    m_saveHandWindow->stopModal();
    m_saveHandWindow->orderOut();
}

// True only when the file has been written; the callers close the save window on that result
// alone. On failure this method shows the error itself, so they just return.
bool MainWindowController::saveCurrentHandWithName(const QString& name, int slot) {
    const ui_logic::SavedHand hand = ui_logic::savedHandFromRecord(name.toStdString(), slot);
    QString error;
    if (saved_hand_file::write(pathForFileAtPosition(slot), hand, &error)) return true;
    // The error sheet hangs on the save window while that is up, otherwise on the window of the
    // table. The casts give both branches of the conditional one type.
    QWidget* window = m_saveHandWindow && m_saveHandWindow->isVisible()
                          ? static_cast<QWidget*>(m_saveHandWindow)
                          : static_cast<QWidget*>(this->window());
    compatibleBeginSheetModalForWindow(
        alertWithText(QStringLiteral("Unable to save the hand at position %1.").arg(slot),
                      QStringLiteral("OK"), QString(), QString(),
                      QStringLiteral("The hand could not be written: %1.").arg(error)),
        window, [](int) {});
    return false;
}

// ---- Replaying ----------------------------------------------------------------------------------

void MainWindowController::replayDisplayWindow() {
    if (!m_replayHandWindow) buildReplayWindow();
    const AGlobal& g = sharedGlobal();
    // The window is reused, so the old selection is cleared first. If the focused slot no longer
    // holds a hand, nothing is selected and Play only beeps.
    m_replayRadioButtonsMatrix->deselectAllCells();
    for (int slot = 1; slot <= kSlots; ++slot) {
        const QString path = pathForFileAtPosition(slot);
        const std::optional<QString> name = saved_hand_file::savedName(path);
        const int row = slot - 1;
        // Three cases: the stored name, the damage notice when a file is there but gives no name,
        // and the empty-slot text.
        m_replayRadioButtonsMatrix->setCellTitle(
            row, 0, name ? *name : slotIsDamaged(path, name) ? kDamagedSlot : kNoCardsSaved);
        // Only a slot with a readable name can be chosen, so the notices in the other rows cannot
        // be played.
        m_replayRadioButtonsMatrix->setCellEnabled(row, 0, name.has_value());
        if (name && slot == g.savedHandFocus) m_replayRadioButtonsMatrix->selectCell(row, 0);
    }
    m_replayHandWindow->runModal();
    m_replayHandWindow->orderOut();
}

void MainWindowController::replayButtonAction() {
    if (!m_replayHandWindow) return;
    const int row = m_replayRadioButtonsMatrix->selectedRow();
    if (row < 0) {
        platform::beep();
        return;
    }
    // Loading comes before closing so that the error sheet can hang on the replay window, which
    // stays open for another choice. The auction starts only after a successful load and with the
    // window gone.
    if (!loadSavedHandAtPosition(row + 1)) return;
    closeReplayWindow();
    playSavedHand();
}

// Serves both Cancel and a successful Play, so it must not assume that a deal was loaded.
void MainWindowController::closeReplayWindow() {
    if (m_replayHandWindow) {
        m_replayHandWindow->stopModal();
        m_replayHandWindow->orderOut();
    }
    if (m_biddingView) m_biddingView->biddingHandView->setNeedsLayout();
}

// Puts the slot's deal into the record but does not start it; playSavedHand() does that, and only
// after true is returned. The order matters: read and check the file, put the rubber aside, then
// overwrite the record. A file that is refused leaves both the rubber and the record alone.
bool MainWindowController::loadSavedHandAtPosition(int slot) {
    // The whole file is read and checked first; only a whole deal reaches the record.
    const std::optional<ui_logic::SavedHand> hand =
        saved_hand_file::read(pathForFileAtPosition(slot));
    // The saved hand is played without scoring: the rubber in progress waits until it is over.
    if (hand && !ui_logic::savedHandFault(*hand)) ui_logic::keepRubberAside();
    // The short circuit keeps an empty optional from being dereferenced. A file that was refused
    // and a deal the record did not take end in the same message.
    if (!hand || !ui_logic::dealSavedHandIntoRecord(*hand, slot)) {
        QWidget* window = m_replayHandWindow && m_replayHandWindow->isVisible()
                              ? static_cast<QWidget*>(m_replayHandWindow)
                              : static_cast<QWidget*>(this->window());
        compatibleBeginSheetModalForWindow(
            alertWithText(QStringLiteral("Unable to load the hand at position %1.").arg(slot),
                          QStringLiteral("OK"), QString(), QString(),
                          QStringLiteral("The file does not appear to be a valid Trumpwell file. "
                                         "It may be damaged.")),
            window, [](int) {});
        return false;
    }
    // The table is set again while the record still holds the contract being played, whose
    // notice of North declaring is not shown again; the saved deal's own play may show it.
    refreshGameBoard();
    sharedGlobal().northDeclarerNoticeShown = 0;
    updateVulnerability();
    return true;
}

QString MainWindowController::pathForFileAtPosition(int slot) const {
    // An empty folder gives an empty path, which the file functions treat as no storage, so
    // callers need no check of their own.
    return saved_hand_file::pathForSlot(applicationSupportFolder(), slot);
}

QString MainWindowController::applicationSupportFolder() {
    return platform::applicationSupportFolder();
}

void MainWindowController::showBiddingHandPoints() {
    if (!m_biddingView) return;
    // The figure shown is whatever seatHcp holds at this moment, so playSavedHand() calls this
    // after evaluateAllHands() and not before. The setting is read anew at each call.
    HCPCtView* points = m_biddingView->HCPView;
    if (platform::UserDefaults::standard().boolForKey(QStringLiteral("TWShowHCPs"))) {
        points->setStringValue(QString::number(sharedGlobal().seatHcp[kSouth]));
        points->show();
    } else {
        points->hide();
    }
}

void MainWindowController::playSavedHand() {
    // Expects the deal to be in the record already, as loadSavedHandAtPosition() leaves it. The
    // numbered steps build on each other: the old auction must be gone before the computer calls,
    // and the hands must be valued before the points are shown.
    AGlobal& g = sharedGlobal();
    // The last deal's trick review goes with it.
    closeReviewTricksWindow();
    // 1. The deal is played without scoring.
    ui_logic::startSavedHandDeal();
    // 2. and 3. South's hand, the dealer mark and the vulnerability.
    if (m_biddingView) {
        BiddingView& view = *m_biddingView;
        view.biddingHandView->setNeedsLayout();
        view.biddingHandPositionLetterView->setStringValue(
            m_biddingHandController->positionAsLetter());
    }
    showSouthDealerMark();
    updateVulnerability();
    // 4. to 7. An empty auction, the slot's part scores, the hands valued.
    g.auctionHistory.clear();
    // Filled right after the history is cleared, so the calls of the previous deal leave the
    // display even when South deals and no computer seat calls first.
    if (m_bidButtonsController) m_bidButtonsController->populateBidStatusViewDataSource(false);
    ui_logic::setSavedPartScores(false);
    evaluateAllHands();
    showBiddingHandPoints();
    // 8. The computer seats call from the dealer until South's turn.
    if (g.dealerSeat != kSouth) {
        // Reached only when another seat deals. With South as dealer the auction stays empty and
        // the user makes the first call.
        g.hintRequested = 1;
        runComputerBids();
        // Filled a second time because runComputerBids() may have added calls since the display
        // was last set.
        if (m_bidButtonsController) m_bidButtonsController->populateBidStatusViewDataSource(false);
    }
    // 9. The board is kept for its review, and the auction's prompt.
    clearSeatHandBlocks();
    refreshGameBoard();
    // Comes after the seat blocks are cleared and the board is refreshed, so the kept board is the
    // new deal's and not the one before it.
    saveReviewBoard();
    // Leaves exactly one blank, replacing any card kept from the deal before.
    g.forcedLeadCard.assign(1, ' ');
    showBiddingView();
    // Comes last, when the record, the auction so far and the bidding view all belong to the saved
    // deal.
    playHand();
}
