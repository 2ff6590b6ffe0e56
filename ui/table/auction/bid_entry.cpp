// Bid entry: each press of a bidding-box button goes to the call entry on the record, and the
// controller shows what the entry asks for (the field, alerts, the grids, the table view).
#include <QAbstractButton>

#include "engine/core/global.h"
#include "engine/game/auction_loop.h"
#include "ui/platform/sound.h"
#include "ui/platform/text_field.h"
#include "ui/table/auction/bid_buttons_controller.h"

namespace {

// The complete call stays in the field this long under Quick Bid.
constexpr double kQuickBidShowSeconds = 0.5;
// The table view follows the end of the auction after this pause.
constexpr double kGameViewPause = 0.2;

// The button of the call entry that a title names: the suits by their symbols; any title
// that is none of the others is a level (or "Enter").
ui_logic::BoxButton boxButtonForTitle(const QString& title) {
    using ui_logic::BoxButton;
    if (title == BidButtonsController::kClearTitle) return BoxButton::Clear;
    if (title == BidButtonsController::kDoubleTitle) return BoxButton::Double;
    if (title == BidButtonsController::kPassTitle) return BoxButton::Pass;
    if (title == BidButtonsController::kNotrumpTitle) return BoxButton::Notrump;
    if (title == BidButtonsController::kEnterTitle) return BoxButton::Enter;
    if (title.size() == 1) {
        switch (title.at(0).unicode()) {
            case 0x2660:
                return BoxButton::Spades;
            case 0x2665:
                return BoxButton::Hearts;
            case 0x2663:
                return BoxButton::Clubs;
            case 0x2666:
                return BoxButton::Diamonds;
            default:
                break;
        }
    }
    return BoxButton::Level;
}

}  // namespace

ui_logic::CallEntryHooks BidButtonsController::entryHooks() {
    ui_logic::CallEntryHooks hooks;
    hooks.runComputerBids = [this] { runComputerCalls(); };
    hooks.playBidAlert = [this] { PlayBidAlert(); };
    hooks.refused = [this](ui_logic::Refusal refusal) { showRefusal(refusal); };
    hooks.passedOut = [this] { showPassOutSheet(); };
    hooks.showEnterBidMessage = [this] { emit enterBidMessageRequested(); };
    hooks.refreshAuction = [this] { populateBidStatusViewDataSource(false); };
    hooks.showGameView = [this] { showGameViewLater(); };
    hooks.showEntry = [this] { showAccumulator(); };
    hooks.showEntryLater = [this] { showTextFieldLater(); };
    hooks.newHand = [this] { emit newHandRequested(); };
    hooks.logicErrorWindow = [this] { emit logicErrorWindowRequested(); };
    return hooks;
}

void BidButtonsController::bidButtonAction(QAbstractButton* sender) {
    if (!sender) return;
    const QString title = sender->text();
    const ui_logic::BoxButton button = boxButtonForTitle(title);
    const char level =
        button == ui_logic::BoxButton::Level && !title.isEmpty() ? title.at(0).toLatin1() : ' ';
    m_entry.press(button, level);
}

void BidButtonsController::executeGameBid() {
    m_entry.executeGameBid();
}

QString BidButtonsController::bidAccumulator() const {
    const std::string& text = m_entry.accumulator();
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

void BidButtonsController::setBidAccumulator(const QString& text) {
    m_entry.setAccumulator(text.toLatin1().toStdString());
}

void BidButtonsController::runComputerCalls() {
    if (m_computerBids) {
        m_computerBids();
    } else {
        runComputerBids();
    }
}

void BidButtonsController::showAccumulator() {
    m_bidTextField->setStringValue(bidAccumulator());
}

void BidButtonsController::showTextFieldLater() {
    platform::RunLoop::main().performAfter(kQuickBidShowSeconds, this,
                                           [this] { showAccumulator(); });
}

void BidButtonsController::showGameViewLater() {
    // One table view is enough, however many presses follow the end of the auction.
    if (platform::RunLoop::main().isPending(m_pendingGameView)) return;
    m_pendingGameView = platform::RunLoop::main().performAfter(
        kGameViewPause, this, [this] { emit gameViewRequested(); });
}
