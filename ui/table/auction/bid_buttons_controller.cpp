// The bidding box's set-up: the panel, its buttons, the field that shows the call being
// entered, the auction grid, the keys; and the refusals and alerts the entry raises.
#include "ui/table/auction/bid_buttons_controller.h"

#include <QKeySequence>
#include <QShortcut>

#include "engine/core/global.h"
#include "engine/core/resets.h"
#include "ui/platform/application.h"
#include "ui/platform/fonts.h"
#include "ui/platform/geometry.h"
#include "ui/platform/sound.h"
#include "ui/platform/text_field.h"
#include "ui/platform/user_defaults.h"
#include "ui/platform/window_utilities.h"
#include "ui/table/auction/bid_buttons.h"
#include "ui/table/auction/convention_alerts.h"

// Builds the bidding box and the auction grid panel, wires mouse and keys to one press path, and
// raises the alerts that the call entry asks for. A key shortcut clicks its button, the button's
// clicked signal calls bidButtonAction, and that passes the press to m_entry, which answers
// through the hooks given to it at construction. The button titles are more than labels:
// bidButtonAction identifies a button by its text, so these constants must stay the texts the
// buttons carry. Refusals travel through m_entry too and come back to showRefusal. Views start
// without a parent and belong to the controller until a host adopts them.
const QString BidButtonsController::kClearTitle = QStringLiteral("Clear");
const QString BidButtonsController::kPassTitle = QStringLiteral("Pass");
const QString BidButtonsController::kDoubleTitle = QStringLiteral("Db");
const QString BidButtonsController::kEnterTitle = QStringLiteral("Enter");
const QString BidButtonsController::kNotrumpTitle = QStringLiteral("N\nT");

namespace {

const QString kIncompleteBid =
    QStringLiteral("Hi computer buddy, you have made an incomplete bid.  Kindly bid again.");
const QString kWrongPosition =
    QStringLiteral("You cannot bid in this position. 'Enter' has been automatically selected.");
const QString kWrongPositionInformative =
    QStringLiteral("Please follow the directions in yellow at the bottom of the screen.");
// The %1 is filled in showRefusal with the strain name from ChoseSuit.
const QString kMisbid = QStringLiteral(
    "You have misbid.  Without penalty you may Pass or bid your last declared bid [%1] at "
    "the proper level.");

// The bidding box, laid out for a panel of 400 x 262 units (y-up): the levels on top, the
// strains in bridge order below them, then the calls; the call being entered shows in the
// 30 units under the panel's frame.
constexpr QSize kBoxSize{400, 262};
// Each row starts at x = 18 and its widths and gaps add up to a right edge of 382, which leaves
// the same 18 units free in the 400-unit box. Going up, the calls fill y 48 to 112, the strains
// 128 to 186 and the levels 198 to 244, so a change of height or width has to be checked against
// its neighbours.
constexpr qreal kRowLeft = 18;
constexpr qreal kLevelY = 198;
constexpr qreal kLevelSide = 46;
constexpr qreal kLevelGap = 7;
constexpr qreal kStrainY = 128;
constexpr qreal kStrainWidth = 64;
constexpr qreal kStrainHeight = 58;
constexpr qreal kStrainGap = 11;
constexpr qreal kCallY = 48;
constexpr qreal kCallHeight = 64;
// Centred: 140 units are left on either side of the 120, and the top edge at 29 stays inside the
// 30 units kept for it.
constexpr QRectF kTextFieldFrame{140, 2, 120, 27};

// The large grid is 340 units wide, centred in the room the main window gives it; the column
// headings stand over its first row.
constexpr qreal kGridWidth = 340;
// Offsets within the grid, not the panel, because the headings are children of the grid and move
// with it.
constexpr std::array<qreal, 4> kHeadingX = {45, 120, 195, 263};
const std::array<QString, 4> kHeadings = {QStringLiteral("South"), QStringLiteral("West"),
                                          QStringLiteral("North"), QStringLiteral("East")};

const QColor kLightGrey = QColor::fromRgbF(2.0 / 3, 2.0 / 3, 2.0 / 3);
const QColor kPurple = QColor::fromRgbF(0.5, 0, 0.5);

// The panel that holds the large grid, centred, with the seats' names over its columns.
class AuctionGridPanel : public platform::View {
public:
    // Takes ownership of the grid by becoming its parent; the headings in turn belong to the grid.
    // The raw pointers kept here therefore stay valid as long as the panel's children do.
    explicit AuctionGridPanel(BidStatusView* grid) : m_grid(grid) {
        grid->setParent(this);
        for (std::size_t i = 0; i < kHeadings.size(); ++i) {
            auto* heading = new platform::Label(kHeadings[i], grid);
            heading->setFont(platform::widgetFont(platform::serifFont(20, true)));
            heading->setTextColor(QColor(70, 40, 10));
            m_headings.push_back(heading);
        }
        resize(QSize(static_cast<int>(kGridWidth), kBoxSize.height()));
        // Qt holds back the resize event of a widget that is not yet shown, so the first layout is
        // done by hand.
        layoutGrid();
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        platform::View::resizeEvent(event);
        layoutGrid();
    }

private:
    void layoutGrid() {
        // A panel 500 wide puts a 340-unit grid at x = 80; a panel narrower than 340 gets a grid
        // of its own width at x = 0.
        const qreal gridWidth = std::min<qreal>(kGridWidth, width());
        platform::setFrame(m_grid, QRectF((width() - gridWidth) / 2, 0, gridWidth, height()));
        for (std::size_t i = 0; i < m_headings.size(); ++i) {
            platform::setFrame(m_headings[i], QRectF(kHeadingX[i] - 4, height() - 48, 72, 28));
        }
    }

    BidStatusView* m_grid;
    std::vector<platform::Label*> m_headings;
};

}  // namespace

// The hooks only capture this, so m_entry can be made before any widget exists. The box must be
// built before the rest: buildKeys hangs its shortcuts on it, showAccumulator writes to its text
// field and updateQuickBid needs the "Enter" button.
BidButtonsController::BidButtonsController(QObject* parent)
    : QObject(parent), m_entry(entryHooks()) {
    buildBidButtons();
    buildKeys();

    m_bidStatusView = new BidStatusView;
    m_bidStatusView->setBidViewSize(BiddingViewFormatter::kLargeGrid);
    m_gridPanel = new AuctionGridPanel(m_bidStatusView);

    // Nothing typed; "Enter" follows Quick Bid; no undo from the bidding box.
    showAccumulator();
    // The changed key is ignored and the setting read afresh on each change. The signal tells only
    // of later changes, hence the direct updateQuickBid call that follows.
    connect(&platform::UserDefaults::standard(), &platform::UserDefaults::didChange, this,
            [this](const QString&) { userDefaultsDidChange(); });
    updateQuickBid();
    sharedGlobal().menuEnabled["Undo"] = false;
    connect(&platform::Application::shared(), &platform::Application::terminationCancelled, this,
            [this] { offerPassOutSheetAgain(); });
}

// Both views are held by QPointer, which turns null if a host has already deleted them. A view
// that has a parent is left to that parent, so neither is deleted twice.
BidButtonsController::~BidButtonsController() {
    // Views the main window has not taken are ours.
    if (m_bidButtonsView && !m_bidButtonsView->parent()) delete m_bidButtonsView;
    if (m_gridPanel && !m_gridPanel->parent()) delete m_gridPanel;
}

void BidButtonsController::buildBidButtons() {
    m_bidButtonsView = new BidButtonsView;
    m_bidButtonsView->resize(kBoxSize);
    BidButtonsView* box = m_bidButtonsView;

    // Returns its argument so that a button can be connected and stored in one expression. The
    // controller is the connection's context, so presses stop reaching it once it is destroyed,
    // even if a host keeps the box alive.
    auto connectPress = [this](BidButton* button) {
        connect(button, &QAbstractButton::clicked, this,
                [this, button] { bidButtonAction(button); });
        return button;
    };

    // The levels: light grey digits in yellow squares.
    for (int level = 1; level <= 7; ++level) {
        // Level 1 stands at x = 18 and level 7 at 18 + 6 * 53 = 336, ending at 382.
        const qreal x = kRowLeft + (level - 1) * (kLevelSide + kLevelGap);
        auto* button = new BidSquareButton(QRectF(x, kLevelY, kLevelSide, kLevelSide), box);
        button->setText(QString::number(level));
        button->setFont(platform::serifFont(30, true));
        button->setTitleColor(kLightGrey);
        m_levelButtons[static_cast<std::size_t>(level - 1)] = connectPress(button);
    }

    // The strains, lowest first: clubs, diamonds, hearts, spades, notrump.
    auto strainButton = [&](int index, const QString& title, qreal fontSize) {
        // Clubs, index 0, start at x = 18; notrump, index 4, at 18 + 4 * 75 = 318, ending at 382.
        const qreal x = kRowLeft + index * (kStrainWidth + kStrainGap);
        auto* button = new BidRoundedButton(QRectF(x, kStrainY, kStrainWidth, kStrainHeight), box);
        button->setText(title);
        button->setFont(platform::serifFont(fontSize));
        return connectPress(button);
    };
    // boxButtonForTitle knows a suit by a title of exactly one character, its symbol. A longer
    // text here would be taken for a level.
    m_bidButtonClubs = strainButton(0, BiddingViewFormatter::suitStringAsUnicode(kClubs), 38);
    m_bidButtonDiamonds = strainButton(1, BiddingViewFormatter::suitStringAsUnicode(kDiamonds), 38);
    m_bidButtonHearts = strainButton(2, BiddingViewFormatter::suitStringAsUnicode(kHearts), 38);
    m_bidButtonSpades = strainButton(3, BiddingViewFormatter::suitStringAsUnicode(kSpades), 38);
    m_bidButtonNT = strainButton(4, kNotrumpTitle, 21);
    m_bidButtonHearts->setTitleColor(Qt::red);
    m_bidButtonDiamonds->setTitleColor(Qt::red);
    m_bidButtonNT->setTitleColor(kPurple);

    // The calls: "Pass", "Db", "Clear", and "Enter".
    struct CallButton {
        const QString* title;
        qreal width;
    };
    // The order matters: index 3 gets the square "Enter" shape, and the made array is read back by
    // position. With the gap of 6 the buttons start at x = 18, 110, 194 and 286.
    const std::array<CallButton, 4> calls = {
        {{&kPassTitle, 86}, {&kDoubleTitle, 78}, {&kClearTitle, 86}, {&kEnterTitle, 96}}};
    qreal x = kRowLeft;
    std::array<BidButton*, 4> made{};
    for (std::size_t i = 0; i < calls.size(); ++i) {
        const QRectF frame(x, kCallY, calls[i].width, kCallHeight);
        // The casts give both arms of the conditional the same type, since pointers to two
        // different derived classes have no common type of their own.
        BidButton* button = i == 3 ? static_cast<BidButton*>(new BidSquareEnterButton(frame, box))
                                   : static_cast<BidButton*>(new BidRoundedButton(frame, box));
        button->setText(*calls[i].title);
        button->setFont(platform::serifFont(22, true));
        made[i] = connectPress(button);
        x += calls[i].width + 6;
    }
    m_bidButtonPass = made[0];
    m_bidButtonDb = made[1];
    m_bidButtonClear = made[2];
    m_bidButtonEnter = made[3];
    m_bidButtonDb->setTitleColor(Qt::red);
    m_bidButtonDb->setOutlineColor(Qt::red);
    m_bidButtonEnter->setTitleColor(Qt::blue);
    m_bidButtonEnter->setOutlineColor(Qt::black);

    // The call being entered.
    m_bidTextField = new platform::TextField(box);
    m_bidTextField->setReadOnly(true);
    // Clicks and Tab cannot move the keyboard focus into the field, which only displays what
    // showAccumulator puts there.
    m_bidTextField->setFocusPolicy(Qt::NoFocus);
    m_bidTextField->setAlignment(Qt::AlignCenter);
    m_bidTextField->setFont(platform::widgetFont(platform::serifFont(20, true)));
    platform::setFrame(m_bidTextField, kTextFieldFrame);
}

// Return and Enter are separate keys in Qt, the main one and the keypad's, so both are listed. A
// new key has to be added here and in buttonForKey: without the shortcut it is not heard, and
// without a case there the lookup gives null and the press is dropped.
void BidButtonsController::buildKeys() {
    const std::array keys = {Qt::Key_Return,    Qt::Key_Enter,  Qt::Key_1,     Qt::Key_2,
                             Qt::Key_3,         Qt::Key_4,      Qt::Key_5,     Qt::Key_6,
                             Qt::Key_7,         Qt::Key_C,      Qt::Key_D,     Qt::Key_H,
                             Qt::Key_S,         Qt::Key_N,      Qt::Key_P,     Qt::Key_X,
                             Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Escape};
    for (const Qt::Key key : keys) {
        auto* shortcut = new QShortcut(QKeySequence(key), m_bidButtonsView);
        // The keys work wherever the focus is within the box's window, not just when the box has
        // it.
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, key] {
            // click() does nothing on a disabled button, so a key cannot press what the mouse
            // cannot.
            if (BidButton* button = buttonForKey(key)) button->click();
        });
    }
}

BidButton* BidButtonsController::buttonForKey(int key) const {
    // The digit key codes are consecutive, so Key_4 gives 4 - 1 + 1 = level 4.
    if (key >= Qt::Key_1 && key <= Qt::Key_7) return bidButtonLevel(key - Qt::Key_1 + 1);
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return m_bidButtonEnter;
        case Qt::Key_C:
            return m_bidButtonClubs;
        case Qt::Key_D:
            return m_bidButtonDiamonds;
        case Qt::Key_H:
            return m_bidButtonHearts;
        case Qt::Key_S:
            return m_bidButtonSpades;
        case Qt::Key_N:
            return m_bidButtonNT;
        case Qt::Key_P:
            return m_bidButtonPass;
        case Qt::Key_X:
            return m_bidButtonDb;
        case Qt::Key_Backspace:
        case Qt::Key_Delete:
        case Qt::Key_Escape:
            return m_bidButtonClear;
        default:
            return nullptr;
    }
}

// Levels count from 1 and the array from 0; a level outside 1 to 7 gives null, which callers must
// check.
BidButton* BidButtonsController::bidButtonLevel(int level) const {
    if (level < 1 || level > 7) return nullptr;
    return m_levelButtons[static_cast<std::size_t>(level - 1)];
}

QWidget* BidButtonsController::bidButtonsView() {
    return m_bidButtonsView;
}

// Hands out the panel around the grid, not the grid itself, which largeBidStatusView() returns.
QWidget* BidButtonsController::bidStatusView() {
    return m_gridPanel;
}

// ---- Settings --------------------------------------------------------------------------------

void BidButtonsController::userDefaultsDidChange() {
    updateQuickBid();
}

void BidButtonsController::updateQuickBid() {
    // Disabling the button silences Return and keypad Enter as well, because their shortcuts go
    // through click().
    m_bidButtonEnter->setEnabled(
        !platform::UserDefaults::standard().boolForKey(QStringLiteral("TWQuickBid")));
}

// ---- The call being entered ----------------------------------------------------------------

void BidButtonsController::resetBidButtonController() {
    m_entry.reset();
}

// ---- Refusals and alerts -------------------------------------------------------------------

QWidget* BidButtonsController::alertWindow() const {
    // The provider is asked anew for every alert, so the alert follows the window in use at that
    // moment; with no provider set the result is null.
    return m_windowProvider ? m_windowProvider() : nullptr;
}

void BidButtonsController::runAlert(const QString& message, const QString& informative) {
    alertWithMessageText(message, informative, QStringLiteral("OK"), QString(), QString(),
                         QString(), alertWindow());
}

// This and the next two go through m_entry instead of calling showRefusal, so that the typed call
// is cleared as well as the alert shown.
void BidButtonsController::doErr() {
    m_entry.refuse(ui_logic::Refusal::IncompleteBid);
}

void BidButtonsController::doErr2() {
    m_entry.refuse(ui_logic::Refusal::WrongPosition);
}

void BidButtonsController::MisBidAlert() {
    m_entry.refuse(ui_logic::Refusal::Misbid);
}

// The alert of a refusal, with a beep; the call entry then clears the call.
void BidButtonsController::showRefusal(ui_logic::Refusal refusal) {
    platform::beep();
    switch (refusal) {
        case ui_logic::Refusal::IncompleteBid:
            runAlert(kIncompleteBid, QString());
            break;
        case ui_logic::Refusal::WrongPosition:
            runAlert(kWrongPosition, kWrongPositionInformative);
            break;
        case ui_logic::Refusal::Misbid:
            // The third check digit holds the strain letter: 'h' puts "[Hearts]" into the message.
            runAlert(kMisbid.arg(ChoseSuit(sharedGlobal().userCallCheckDigits[2])), QString());
            break;
    }
}

// Expects lower-case letters, with 't' for notrump rather than 'n'. Anything else, capitals
// included, gets the last text.
QString BidButtonsController::ChoseSuit(char strain) {
    switch (strain) {
        case 'c':
            return QStringLiteral("Clubs");
        case 'd':
            return QStringLiteral("Diamonds");
        case 'h':
            return QStringLiteral("Hearts");
        case 's':
            return QStringLiteral("Spades");
        case 't':
            return QStringLiteral("No-Trump");
        default:
            return QStringLiteral("This is an illegal bid");
    }
}

void BidButtonsController::PlayBidAlert() {
    const QString title = ChoseAlert();
    // ChoseAlert reports "no convention" as a single space, not as an empty string, so isEmpty()
    // would not do here. Two conventions arrive as one title joined by "and".
    if (title != QLatin1String(" ")) {
        // The alert stands clear of the auction grid, so that the call it explains shows.
        alertWithMessageText(conventionAlertMessage(title), QString(), QStringLiteral("OK"),
                             QString(), QString(), getMyAnchor(), alertWindow(), bidStatusView());
    }
    // Comes last because ChoseAlert and getMyAnchor both read the alert flags, and runs even when
    // no alert was shown.
    clearBidAlertFlags();
}
