// The play-phase controller: set-up, whose turn it is, the computer's moves, the cards reaching
// the pile, the gathering of a completed trick, "Undo" and the keyboard.
#include "engine/game/undo_trick.h"
#include "ui/table/play/game_view_controller.h"

#include <QAction>
#include <QPushButton>
#include <QShortcut>

#include <array>

#include "engine/core/claims.h"
#include "engine/core/global.h"
#include "engine/core/scoring.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/trick.h"
#include "ui/logic/computer_card.h"
#include "ui/logic/user_card.h"
#include "ui/platform/fonts.h"
#include "ui/platform/geometry.h"
#include "ui/platform/notification_center.h"
#include "ui/platform/sound.h"
#include "ui/platform/text_field.h"
#include "ui/platform/user_defaults.h"
#include "ui/platform/window_utilities.h"
#include "ui/table/cards/card_view.h"
#include "ui/table/cards/hand_view.h"
#include "ui/table/play/game_hand_controller.h"
#include "ui/table/play/game_view.h"
#include "ui/table/play/trick_pile.h"

namespace {

constexpr double kFirstMoveDelay = 0.5;  // the table has just appeared
constexpr double kClearDelay = 0.1;      // from the click to the gathering of the trick
constexpr double kNextTrickDelay = 0.9;  // from the gathering to the next move

enum ViewPosition { kTop = 1, kRight = 2, kBottom = 3, kLeft = 4 };

platform::Label* makeLabel(QWidget* parent, const QString& text, const QRectF& frame, qreal size,
                           bool bold = true) {
    auto* label = new platform::Label(text, parent);
    label->setFont(platform::widgetFont(platform::serifFont(size, bold)));
    label->setAlignment(Qt::AlignCenter);
    platform::setFrame(label, frame);
    return label;
}

bool firstTrickFourthCardDown() {
    return sharedGlobal().trickHistory[1][4].rank != 0;
}

}  // namespace

GameViewController::GameViewController(QObject* parent) : ViewController(parent) {}

GameViewController::~GameViewController() {
    delete m_gameView;
}

QWidget* GameViewController::tableView() {
    return m_gameView;
}

// ---- Set-up ------------------------------------------------------------------------------------

void GameViewController::awakeFromNib() {
    if (m_gameView) return;
    // 1. One hand controller per seat, and the trick pile's controller.
    m_southHandController = new GameHandController(this);
    m_northHandController = new GameHandController(this);
    m_westHandController = new GameHandController(this);
    m_eastHandController = new GameHandController(this);
    for (GameHandController* hand : {m_southHandController, m_northHandController,
                                     m_westHandController, m_eastHandController}) {
        hand->setGameViewController(this);
    }
    m_discardPileController = new DiscardPileController(this);
    buildView();
    setView(m_gameView);

    // 2. The sides of the screen.
    m_topHandView->setViewPosition(kTop);
    m_rightHandView->setViewPosition(kRight);
    m_bottomHandView->setViewPosition(kBottom);
    m_leftHandView->setViewPosition(kLeft);

    // 3. The message line at 18 points; the compass.
    m_gameMsgTextField->setFont(platform::widgetFont(platform::serifFont(18, true)));
    setPositionOnScreen();

    // 4. The gathering button and the penalty pile wait hidden.
    m_clearDiscardButton->hide();
    connect(m_revokedCardView, &CardView::clicked, this, [this] { revokedCardClicked(); });
    m_revokedCardView->hide();

    connect(&platform::UserDefaults::standard(), &platform::UserDefaults::didChange, this,
            [this](const QString&) { userDefaultsDidChange(); });
    userDefaultsDidChange();
}

void GameViewController::buildView() {
    m_gameView = new GameView;
    m_gameView->setGameViewController(this);
    // The trick pile lies beneath the hands, so that dummy's long suits stay clickable; for
    // the same reason the top hand lies above the user's hand, whose frame (with the room to
    // raise a card) reaches up under dummy's longest columns.
    m_discardPileView = new DiscardPileView(GameView::kDiscardPileFrame, m_gameView);
    m_leftHandView = new HandView(GameView::kLeftFannedFrame, m_gameView);
    m_rightHandView = new HandView(GameView::kRightFannedFrame, m_gameView);
    m_bottomHandView = new HandView(GameView::kBottomHandFrame, m_gameView);
    m_topHandView = new HandView(GameView::kTopFannedFrame, m_gameView);
    for (HandView* hand : {m_leftHandView, m_rightHandView, m_topHandView, m_bottomHandView}) {
        hand->setGameViewController(this);
    }

    m_revokedCardView = new CardView(GameView::kPenaltyPileFrame.topLeft(), m_gameView);
    m_clearDiscardButton = new QPushButton(QStringLiteral("Next Trick"), m_gameView);
    m_clearDiscardButton->setFocusPolicy(Qt::NoFocus);
    m_clearDiscardButton->setFont(platform::widgetFont(platform::serifFont(16, true)));
    platform::setFrame(m_clearDiscardButton, GameView::kClearDiscardFrame);
    connect(m_clearDiscardButton, &QPushButton::clicked, this, [this] { clickScreenToClear(); });

    m_gameMsgTextField = makeLabel(m_gameView, QString(), GameView::kMessageFrame, 18);
    m_gameMsgTextField->setTextColor(Qt::yellow);
    m_bottomHandPositionLabel =
        makeLabel(m_gameView, QStringLiteral("S"), GameView::kBottomLetterFrame, 30);
    m_gameScoreContract = makeLabel(m_gameView, QString(), GameView::kContractFrame, 26);
    m_gameScoreContract->setTextFormat(Qt::RichText);
    m_vulnerabilityNS =
        makeLabel(m_gameView, QStringLiteral("NS"), GameView::kVulnerabilityNSFrame, 20);
    m_vulnerabilityEW =
        makeLabel(m_gameView, QStringLiteral("EW"), GameView::kVulnerabilityEWFrame, 20);
    for (platform::Label* mark : {m_vulnerabilityNS, m_vulnerabilityEW}) {
        mark->setTextColor(Qt::white);
        mark->setBackgroundColor(QColor(178, 34, 34));
    }
    m_gameScoreWonLabel =
        makeLabel(m_gameView, QStringLiteral("Won"), GameView::kWonLabelFrame, 18);
    m_gameScoreWon = makeLabel(m_gameView, QStringLiteral("0"), GameView::kWonFrame, 18);
    m_gameScoreWonLine = makeLabel(m_gameView, QString(), GameView::kWonLineFrame, 1);
    m_gameScoreLostLabel =
        makeLabel(m_gameView, QStringLiteral("Lost"), GameView::kLostLabelFrame, 18);
    m_gameScoreLost = makeLabel(m_gameView, QStringLiteral("0"), GameView::kLostFrame, 18);
    m_gameScoreLostLine = makeLabel(m_gameView, QString(), GameView::kLostLineFrame, 1);
    for (platform::Label* line : {m_gameScoreWonLine, m_gameScoreLostLine}) {
        line->setBackgroundColor(Qt::black);
    }
    // The compass stands above the hands.
    m_northPositionTextField =
        makeLabel(m_gameView, QStringLiteral("N"), QRectF(942, 617, 30, 29), 20);
    m_eastPositionTextField =
        makeLabel(m_gameView, QStringLiteral("E"), QRectF(975, 585, 30, 29), 20);
    m_southPositionTextField =
        makeLabel(m_gameView, QStringLiteral("S"), QRectF(942, 557, 30, 29), 20);
    m_westPositionTextField =
        makeLabel(m_gameView, QStringLiteral("W"), QRectF(910, 585, 30, 29), 20);

    // The keyboard: Left and Right choose a card of the hand to move, Return plays it or
    // gathers a completed trick.
    const std::array<std::pair<Qt::Key, int>, 4> keys = {
        {{Qt::Key_Left, -1}, {Qt::Key_Right, 1}, {Qt::Key_Return, 0}, {Qt::Key_Enter, 0}}};
    for (const auto& [key, step] : keys) {
        auto* shortcut = new QShortcut(QKeySequence(key), m_gameView);
        shortcut->setContext(Qt::WindowShortcut);
        const int move = step;
        connect(shortcut, &QShortcut::activated, this, [this, move] {
            if (move == 0) {
                returnKeyPressed();
            } else {
                chooseCardByKey(move);
            }
        });
    }
}

GameHandController* GameViewController::handControllerForSeat(int seat) const {
    switch (seat) {
        case kNorth:
            return m_northHandController;
        case kEast:
            return m_eastHandController;
        case kSouth:
            return m_southHandController;
        case kWest:
            return m_westHandController;
        default:
            return nullptr;
    }
}

HandView* GameViewController::handViewForSeat(int seat) const {
    GameHandController* hand = handControllerForSeat(seat);
    return hand ? qobject_cast<HandView*>(hand->view()) : nullptr;
}

QWidget* GameViewController::revokedCardView() {
    return m_revokedCardView;
}

// ---- The table for a contract ------------------------------------------------------------------

void GameViewController::viewWillAppear(bool animated) {
    (void)animated;
    AGlobal& g = sharedGlobal();
    // A fresh table: nothing on the piles, nothing pending from the last deal.
    platform::RunLoop::main().cancel(m_pendingAutoMove);
    platform::RunLoop::main().cancel(m_pendingClear);
    // The cards of a finished deal played again: the prompt that the end of the deal blanked
    // comes back.
    const bool playedAgain = m_handFinished;
    m_handFinished = false;
    m_leadLeftOpen = false;
    m_cardsInFlight = 0;
    // No card has been played to this contract yet: no seat has moved last.
    if (ui_logic::completedTricks() == 0 && ui_logic::cardsInCurrentTrick() == 0) g.nextSeatUi = 0;
    resetDiscardPile();
    m_clearDiscardButton->hide();
    if (g.penaltyCard.rank == 0) m_revokedCardView->hide();

    // 1. and 2. The status, and the menus of the play.
    updateGameScore();
    // A typed opening lead is for a computer seat to lead; when East declares, South leads
    // its own card.
    g.menuEnabled["Force Lead Card..."] = lhoOf(g.contractDeclarer) != kSouth;
    g.menuEnabled["Undo"] = true;
    // 3. to 5. The hands by dummy's seat, the pile, the delegates.
    wireHands();
    m_discardPileController->setView(m_discardPileView);
    for (GameHandController* hand : {m_southHandController, m_westHandController,
                                     m_eastHandController, m_northHandController}) {
        hand->setDelegate(this);
    }
    m_discardPileController->setDelegate(this);
    if (playedAgain) flashGameMsg(true);
    // 6. The first move.
    scheduleAutoMove(kFirstMoveDelay);
}

// Every controller gets its seat, a view, its face and its view's layout by dummy's seat: the
// user's hand at the bottom (North when North declares), dummy face up.
void GameViewController::wireHands() {
    const AGlobal& g = sharedGlobal();
    m_northHandController->setPosition(kNorth);
    m_eastHandController->setPosition(kEast);
    m_southHandController->setPosition(kSouth);
    m_westHandController->setPosition(kWest);

    struct Place {
        GameHandController* hand;
        HandView* view;
        bool faceUp;
        int style;
    };
    const int fan = HandView::kFannedStyle;
    const int dummy = HandView::kDummyStyle;
    std::array<Place, 4> places = {{
        {m_southHandController, m_bottomHandView, true, fan},
        {m_northHandController, m_topHandView, false, fan},
        {m_westHandController, m_leftHandView, false, fan},
        {m_eastHandController, m_rightHandView, false, fan},
    }};
    switch (g.dummyLetter) {
        case 'S':  // North declares: the table turned
            places = {{{m_northHandController, m_bottomHandView, true, fan},
                       {m_southHandController, m_topHandView, true, dummy},
                       {m_eastHandController, m_leftHandView, false, fan},
                       {m_westHandController, m_rightHandView, false, fan}}};
            break;
        case 'N':  // South declares
            places[1] = {m_northHandController, m_topHandView, true, dummy};
            break;
        case 'W':  // East declares
            places[2] = {m_westHandController, m_leftHandView, true, dummy};
            break;
        case 'E':  // West declares
            places[3] = {m_eastHandController, m_rightHandView, true, dummy};
            break;
        default:
            break;
    }
    for (const Place& place : places) {
        place.hand->setView(place.view);
        place.view->setController(place.hand);
        place.hand->setFaceUp(place.faceUp);
        place.view->setViewStyle(place.style);
        place.view->setSelectedCardView(nullptr);
        place.view->setClickDisabled(false);
        place.view->setCanSelectCards(true);
        place.view->setVisible(true);
        place.view->setNeedsLayout();
    }
    // Dummy's layout needs more room than a fan. Dummy at the top stands in two pairs of
    // columns across the table with the trick beneath, between the pairs.
    const bool topDummy = m_topHandView->viewStyle() == dummy;
    const bool leftDummy = m_leftHandView->viewStyle() == dummy;
    const bool rightDummy = m_rightHandView->viewStyle() == dummy;
    platform::setFrame(m_topHandView,
                       topDummy ? GameView::kTopDummyFrame : GameView::kTopFannedFrame);
    platform::setFrame(m_leftHandView,
                       leftDummy ? GameView::kLeftDummyFrame : GameView::kLeftFannedFrame);
    platform::setFrame(m_rightHandView,
                       rightDummy ? GameView::kRightDummyFrame : GameView::kRightFannedFrame);
    platform::setFrame(m_bottomHandView, GameView::kBottomHandFrame);
    platform::setFrame(m_discardPileView, topDummy ? GameView::kDiscardPileBelowDummyFrame
                                                   : GameView::kDiscardPileFrame);
    m_discardPileView->setSideCardsLow(topDummy);
    m_topHandView->setDummyPairsApart(topDummy);
    platform::setFrame(m_bottomHandPositionLabel, GameView::kBottomLetterFrame);
    m_discardPileView->setNeedsLayout();
    // Dummy's long suits close up rather than run over the trick; a played card flies to its
    // hand's place in the trick.
    for (HandView* hand : {m_topHandView, m_leftHandView, m_rightHandView, m_bottomHandView}) {
        const QList<QRectF> places = trickPlacesIn(hand);
        hand->setKeepClear(hand->viewStyle() == dummy ? places : QList<QRectF>{});
        hand->setTrickPlace(places.value(hand->viewPosition() - 1).topLeft());
    }
    refreshHandViewsArray();
}

QList<QRectF> GameViewController::trickPlacesIn(const HandView* hand) const {
    // Where the four cards of a trick lie, in the hand view's coordinates.
    const QRectF pile = platform::frame(m_discardPileView);
    const QPointF offset = pile.topLeft() - platform::frame(hand).topLeft();
    QList<QRectF> places;
    for (int side = kTop; side <= kLeft; ++side) {
        const QPointF origin = m_discardPileView->originForHandPosition(side);
        places.append(QRectF(origin + offset, QSizeF(CardView::kWidth, CardView::kHeight)));
    }
    return places;
}

void GameViewController::refreshHandViewsArray() {
    const bool northDeclares = sharedGlobal().contractDeclarer == kNorth;
    m_handViewsArray = {nullptr, northDeclares ? m_bottomHandView : m_topHandView,
                        northDeclares ? m_leftHandView : m_rightHandView,
                        northDeclares ? m_topHandView : m_bottomHandView,
                        northDeclares ? m_rightHandView : m_leftHandView};
}

void GameViewController::scheduleAutoMove(double seconds) {
    platform::RunLoop::main().cancel(m_pendingAutoMove);
    // A card still in the air moves the play on by itself when it lands.
    m_pendingAutoMove = platform::RunLoop::main().performAfter(seconds, this, [this] {
        if (m_cardsInFlight == 0) checkForComputerAutoMove();
    });
}

void GameViewController::userCardLeftHand() {
    platform::RunLoop::main().cancel(m_pendingAutoMove);
    ++m_cardsInFlight;
}

// ---- Whose turn
// ----------------------------------------------------------------------------------

void GameViewController::checkForComputerAutoMove() {
    AGlobal& g = sharedGlobal();
    const int complete = ui_logic::completedTricks();
    // 1. The last trick starts: the winner of the twelfth leads.
    if (g.cardViewFlag && complete == 12 && g.trickHistory[13][1].rank == 0) {
        g.penaltyCardState = 0;
        g.nextSeatUi = g.lastTrickWinner.seat;
    } else if (g.trickPosition == 5) {
        // 2. A trick has just been completed: it waits on the table for a click or Return.
        flashGameMsg(false);
        m_clearDiscardButton->show();
        g.nextSeatUi = g.trickWinningCard.seat;
        g.trickPosition = 1;
        g.cardViewFlag = 1;
        return;
    }
    // 3. to 5. The seat to move: the left-hand neighbour of the seat whose card went down last,
    // or the winner of the last trick at the start of a trick.
    g.cardViewFlag = 0;
    const int a = g.nextSeatUi;
    if (a == 0 || a > 5) {
        g.nextSeatUi = g.curSeat;
        if (g.contractDeclarer == kEast) {
            resetPositionOnScreen();
            m_southPositionTextField->setTextColor(Qt::red);
            m_southPositionTextField->setBackgroundColor(Qt::yellow);
        }
    } else {
        const int k = ui_logic::cardsInCurrentTrick();
        if (k >= 1 && k <= 3) {
            const bool skipPositionTest =
                (a == kWest && k == 1) || (a == kNorth && k == 2) || (a == kEast && k == 3);
            if (skipPositionTest || g.trickPosition == k + 1) g.nextSeatUi = lhoOf(a);
        }
    }
    // 8. "Last Trick" from the end of the first trick on.
    if (firstTrickFourthCardDown()) g.menuEnabled["Last Trick"] = true;
    // 6. The last trick is played out by the computer for every seat.
    if (complete == 12) {
        nextMove();
        return;
    }
    // 7. By the seat to move.
    switch (g.nextSeatUi) {
        case kNorth:
            g.actingLetter = 'N';
            g.bidderSeat = kNorth;
            if (isDefenderActing()) {
                nextMove();
                return;
            }
            break;
        case kEast:
        case kWest:
            nextMove();
            return;
        default:
            break;
    }
    // The user's turn: the controller waits for a click, a key or a hint.
    g.menuEnabled["Hint"] = true;
    if (complete >= 2) g.menuEnabled["Undo"] = true;
    if (complete >= 1) g.menuEnabled["Review Tricks"] = true;
    g.hintRequestedB = 0;
    emit userToPlay(g.nextSeatUi);
}

// ---- One move ----------------------------------------------------------------------------------

void GameViewController::nextMove() {
    AGlobal& g = sharedGlobal();
    // 1. A completed trick must be gathered first.
    if (isDiscardPileFull()) return;
    // 2. An impossible state: the logic-error window.
    if (g.logicErrorFlag) {
        runLogicErrorWindow();
        return;
    }
    // 3. The menus.
    const int complete = ui_logic::completedTricks();
    g.menuEnabled["Undo"] = complete >= 2;
    g.strayClickCount = 0;
    if (g.dummyLetter == 'W' && complete == 0) m_leftHandView->show();
    g.menuEnabled["Replay Cards"] = true;
    if (firstTrickFourthCardDown()) {
        for (const char* title :
             {"Review Tricks", "Print Trick Review", "Current NS Hand", "Current EW Hand"}) {
            g.menuEnabled[title] = true;
        }
    }
    // 4. The hand views by seat.
    refreshHandViewsArray();
    m_leadLeftOpen = false;

    // 5. The card: the engine's choice, left at the cursor.
    const ui_logic::ComputerMove move = ui_logic::chooseComputerCard();
    switch (move.choice) {
        case ui_logic::ComputerChoice::UsersCard:
            setPositionOnScreen();
            g.nextSeatUi = g.nextSeatUi % 4 + 1;
            g.menuEnabled["Hint"] = true;
            emit userToPlay(g.nextSeatUi);
            return;
        case ui_logic::ComputerChoice::ForcedLeadNotHeld:
            platform::beep();
            alertWithMessageText(
                QStringLiteral("The card you selected is not present in the lead hand. Kindly "
                               "select another card or let the computer do so."),
                QString(), QStringLiteral("OK"), QString(), QString(), QString(), m_gameView);
            m_leadLeftOpen = true;
            return;
        case ui_logic::ComputerChoice::NoCard:
            g.logicErrorFlag = 1;
            runLogicErrorWindow();
            return;
        case ui_logic::ComputerChoice::CardAtCursor:
            break;
    }

    // 6. The seat that plays. The user's seats play here on a hint and in the last trick;
    // a penalty card that must be played now goes first.
    const int seat = g.curSeat;
    if (seat == kEast || seat == kWest || (seat == kNorth && !isNorthSouth(g.contractDeclarer))) {
        g.nextSeatUi = seat;
    } else {
        if ((g.hintRequested || complete >= 11) && ui_logic::penaltyCardMustBePlayed(seat)) {
            forceRevokedCard();
            return;
        }
        g.hintRequested = 0;
    }

    // The hand view shows the card as it stands before the card leaves.
    HandView* view = m_handViewsArray.value(seat);
    if (view) view->layoutIfNeeded();

    // 7. and 9. The card committed.
    const TheDeckRec card = ui_logic::commitComputerCard();
    if (card.rank < 1 || card.rank > 13 || card.suit < 1 || card.suit > 4) platform::beep();
    // 8. Its flight to the pile.
    animateCommittedCard(seat, card);
}

void GameViewController::animateCommittedCard(int seat, const TheDeckRec& card) {
    AGlobal& g = sharedGlobal();
    HandView* view = m_handViewsArray.value(seat);
    if (!view || view->viewPosition() < kTop || view->viewPosition() > kLeft) {
        platform::beep();
        return;
    }
    view->setSelectedCardView(nullptr);
    const int index = view->cardViewIndexForRank(card.rank, card.suit);
    if (g.logicErrorFlag) {
        runLogicErrorWindow();
        return;
    }
    CardView* cardView = view->cardViewsInHand().value(index);
    if (!cardView) return;
    view->setSelectedCardView(cardView);
    ++m_cardsInFlight;
    view->animateDiscard(cardView);
}

bool GameViewController::isDiscardPileFull() const {
    return m_discardPileController && m_discardPileController->isFull();
}

// ---- A card reaches the pile -------------------------------------------------------------------

void GameViewController::handControllerDidDiscardCard(HandController* controller,
                                                      const CardRef& card) {
    AGlobal& g = sharedGlobal();
    if (m_cardsInFlight > 0) --m_cardsInFlight;
    if (!card) return;
    const bool penaltyPending = g.penaltyCard.rank > 0;
    if (g.revokeUiFlag && !(g.hintShownFlag && penaltyPending)) {
        // A revoke that stands: the card goes into the penalty pile, the seat still to move.
        m_revokedCardView->setCard(makeCard(card->rank(), card->suit()));
        m_revokedCardView->show();
        m_revokedCardView->raise();
        m_revokedCardView->update();
        g.revokeUiFlag = 0;
        m_penaltyPileSeat = g.curSeat;
        g.penaltyCard.third = completedTrickCount();
        return;
    }
    card->setFaceUp(true);
    if (!inSuitRange(card->suit())) {
        platform::beep();
        runLogicErrorWindow();
        return;
    }
    auto* view = controller ? qobject_cast<HandView*>(controller->view()) : nullptr;
    m_discardPileController->setCard(card, view ? view->viewPosition() : kBottom, g.optAnimate);
    m_discardPileView->layoutIfNeeded();
    if (!penaltyPending) g.hintShownFlag = 0;
    setPositionOnScreen();
    if (ui_logic::completedTricks() == 0 && ui_logic::cardsInCurrentTrick() == 1) {
        emit openingLeadPlayed();
    }
    checkForComputerAutoMove();
}

// ---- Gathering a completed trick -------------------------------------------------------------

void GameViewController::clickScreenToClear() {
    AGlobal& g = sharedGlobal();
    // Only a trick that waits is gathered, and only once however often the user clicks.
    if (!isDiscardPileFull() || platform::RunLoop::main().isPending(m_pendingClear)) return;
    // The wait ends with the gathering, however it was asked for (a card, the table, Return or
    // the button): a card of the winner's hand clicked before the next move is played, not
    // swallowed as one more request to clear. The last trick's leader is the twelfth trick's
    // winner either way.
    g.cardViewFlag = 0;
    m_pendingClear =
        platform::RunLoop::main().performAfter(kClearDelay, this, [this] { clearPileAction(); });
    flashGameMsg(true);
    m_clearDiscardButton->hide();
}

void GameViewController::discardButtonAction() {
    nextMove();
}

void GameViewController::invisibleGameViewButtonAction() {
    if (!m_mainWindowController ||
        m_mainWindowController->metaObject()->indexOfMethod("reverseFlipAction(QAction*)") < 0) {
        return;
    }
    QMetaObject::invokeMethod(m_mainWindowController, "reverseFlipAction", Qt::DirectConnection,
                              Q_ARG(QAction*, nullptr));
}

void GameViewController::clearPileAction() {
    AGlobal& g = sharedGlobal();
    m_discardPileController->gatherAndClearTrick();
    updateGameScore();
    // The first trick is gathered: the opening lead can no longer be changed.
    g.menuEnabled["Force Lead Card..."] = false;
    invokeOnMainWindow("updateReviewTricksWindow");
    // The thirteenth trick: the deal is scored and the score sheet follows.
    bool everySeatDone = true;
    for (int k = 1; k <= 4; ++k) everySeatDone = everySeatDone && g.seatCardsPlayed[k] >= 13;
    if (everySeatDone && !m_handFinished) {
        m_handFinished = true;
        // No seat is to move and no card to choose: the compass and the prompt go blank
        // under the score sheet.
        clearTurnMarks();
        closeHandScoring();
        emit handFinished();
    }
    invokeOnMainWindow("updateShowHandWindow");
    if (g.trickHistory[13][4].rank == 0) scheduleAutoMove(kNextTrickDelay);
}

void GameViewController::resetDiscardPile() {
    if (m_discardPileController) m_discardPileController->resetDiscardPile();
    if (m_discardPileView) m_discardPileView->layoutIfNeeded();
}

// ---- Undo --------------------------------------------------------------------------------------

void GameViewController::undoLastTrick() {
    AGlobal& g = sharedGlobal();
    // 1. Nothing to take back before the first trick is complete.
    if (g.trickWinners[1] <= 0) {
        platform::beep();
        return;
    }
    platform::RunLoop::main().cancel(m_pendingAutoMove);
    platform::RunLoop::main().cancel(m_pendingClear);
    // 2. to 4. The trick is taken back, with a penalty card put into the pile during it; the
    // engine puts the cards back.
    const auto takeBack = [&] {
        g.trickPosition = 1;
        g.trickDisplayFlag = 1;
        if (g.penaltyCard.rank > 0 && m_penaltyPileSeat > 0 &&
            g.penaltyCard.third == completedTrickCount()) {
            m_revokedCardView->hide();
            g.revokeUiFlag = 0;
            m_penaltyPileSeat = 0;
        }
        const bool pileHeldACard = g.penaltyCard.rank > 0;
        ::undoLastTrick();
        // The engine puts the pile's card back into its owner's hand with the trick it was
        // revoked in (or while its owner still holds its suit): the pile shows it no more.
        if (pileHeldACard && g.penaltyCard.rank == 0) {
            m_revokedCardView->hide();
            g.revokeUiFlag = 0;
            m_penaltyPileSeat = 0;
        }
    };
    const bool trickUnderWay = ui_logic::cardsInCurrentTrick() > 0;
    takeBack();
    // Taking back only the computer's cards of the trick under way would change nothing: the
    // computer would lead the same card again. The last complete trick goes back with them.
    if (trickUnderWay && !ui_logic::userPlaysSeat(g.lastTrickWinner.seat) &&
        g.trickWinners[1] > 0) {
        takeBack();
    }
    g.cardViewFlag = 0;
    // 5. The hands and the pile as they now stand.
    for (HandView* hand : {m_bottomHandView, m_topHandView, m_rightHandView, m_leftHandView}) {
        hand->setSelectedCardView(nullptr);
        hand->setClickDisabled(false);
        hand->layoutSubviews();
    }
    m_discardPileController->resetDiscardPile();
    m_discardPileView->layoutIfNeeded();
    m_clearDiscardButton->hide();
    flashGameMsg(true);
    updateGameScore();
    // 6. The leader of the trick taken back leads it again.
    g.nextSeatUi = g.lastTrickWinner.seat;
    setPositionOnScreen();
    // 7. The user leads again for a seat of the user's; the computer's seat leads at once.
    if (ui_logic::userPlaysSeat(g.nextSeatUi)) {
        emit userToPlay(g.nextSeatUi);
        return;
    }
    nextMove();
    m_bottomHandView->setCanSelectCards(true);
}

bool GameViewController::validateUserInterfaceItem(const QString& title) const {
    (void)title;
    const auto& table = sharedGlobal().menuEnabled;
    const auto found = table.find("Undo");
    return found != table.end() && found->second;
}

// ---- The logic-error window and the main window ------------------------------------------------

void GameViewController::runLogicErrorWindow() {
    if (m_logicError) {
        m_logicError();
    } else if (m_mainWindowController &&
               m_mainWindowController->metaObject()->indexOfMethod("runLogicErrorWindow()") >= 0) {
        QMetaObject::invokeMethod(m_mainWindowController, "runLogicErrorWindow",
                                  Qt::DirectConnection);
    }
    sharedGlobal().logicErrorFlag = 0;
}

void GameViewController::invokeOnMainWindow(const char* method) {
    if (!m_mainWindowController) return;
    const QByteArray signature = QByteArray(method) + "()";
    if (m_mainWindowController->metaObject()->indexOfMethod(signature.constData()) < 0) return;
    QMetaObject::invokeMethod(m_mainWindowController, method, Qt::DirectConnection);
}

// ---- The keyboard ------------------------------------------------------------------------------

HandView* GameViewController::handViewToMove() const {
    const AGlobal& g = sharedGlobal();
    if (!ui_logic::userPlaysSeat(g.nextSeatUi)) return nullptr;
    HandView* view = handViewForSeat(g.nextSeatUi);
    return view && !view->isHidden() ? view : nullptr;
}

bool GameViewController::waitsForUsersCard() const {
    HandView* view = handViewToMove();
    return view && !isDiscardPileFull() && !view->clickDisabled();
}

bool GameViewController::openingLeadLeftOpen() const {
    // The lead stays open only while a lead may still be typed for this table: a new deal's
    // auction takes "Force Lead Card..." away, and its table is not wired until it is shown.
    return m_leadLeftOpen && isMenuItemEnabled(menu_title::kForceLeadCard) &&
           ui_logic::completedTricks() == 0 &&
           ui_logic::cardsInCurrentTrick() == 0 && m_cardsInFlight == 0 &&
           !platform::RunLoop::main().isPending(m_pendingAutoMove);
}

void GameViewController::chooseCardByKey(int step) {
    HandView* view = handViewToMove();
    if (!view || isDiscardPileFull() || view->clickDisabled()) {
        platform::beep();
        return;
    }
    view->layoutIfNeeded();
    const QList<CardView*>& cards = view->cardViewsInHand();
    if (cards.isEmpty()) return;
    int index = static_cast<int>(cards.indexOf(view->selectedCardView()));
    if (index < 0) {
        index = step > 0 ? 0 : static_cast<int>(cards.size()) - 1;
    } else {
        index = (index + step + static_cast<int>(cards.size())) % static_cast<int>(cards.size());
    }
    CardView* chosen = cards[index];
    CardView* old = view->selectedCardView();
    if (old == chosen) return;
    // The chosen card is raised as a first click raises it.
    if (old && old->card()) old->card()->setSelected(false);
    chosen->card()->setSelected(true);
    view->animateSelectionFrom(old && cards.contains(old) ? old : nullptr, chosen);
    view->setSelectedCardView(chosen);
    view->controller()->setSelectedCardIndex(view->controller()->indexOfCard(view, chosen->card()));
    chosen->update();
    if (old) old->update();
}

void GameViewController::returnKeyPressed() {
    // A completed trick waits: Return gathers it.
    if (isDiscardPileFull()) {
        clickScreenToClear();
        return;
    }
    HandView* view = handViewToMove();
    CardView* chosen = view ? view->selectedCardView() : nullptr;
    if (!chosen || !view->cardViewsInHand().contains(chosen)) {
        platform::beep();
        return;
    }
    // The chosen card is played as a click on a raised card plays it.
    view->cardClickAction(chosen);
}
