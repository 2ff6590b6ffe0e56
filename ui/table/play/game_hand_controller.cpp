#include "ui/table/play/game_hand_controller.h"

#include <array>

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/seat_order.h"
#include "engine/core/trick.h"
#include "ui/logic/computer_card.h"
#include "ui/logic/user_card.h"
#include "ui/platform/notification_center.h"
#include "ui/platform/run_loop.h"
#include "ui/platform/sound.h"
#include "ui/platform/window_utilities.h"
#include "ui/table/cards/card_view.h"
#include "ui/table/cards/hand_view.h"
#include "ui/table/play/game_view_controller.h"

namespace {

// The suit order of a hand by its leading suit: the leading suit first, then the others.
constexpr std::array<std::array<int, 4>, 5> kSuitOrders = {{
    {0, 0, 0, 0},
    {kSpades, kHearts, kClubs, kDiamonds},
    {kHearts, kSpades, kDiamonds, kClubs},
    {kClubs, kSpades, kHearts, kDiamonds},
    {kDiamonds, kSpades, kHearts, kClubs},
}};

constexpr double kSelectionClearDelay = 2.0;

int leadingSuitFor(const HandController& controller, const HandView* view) {
    return view && view->viewStyle() == HandView::kDummyStyle ? controller.trumpSuit() : kSpades;
}

void alertOK(const QString& message, QWidget* parent) {
    alertWithMessageText(message, QString(), QStringLiteral("OK"), QString(), QString(), QString(),
                         parent);
}

}  // namespace

GameHandController::GameHandController(QObject* parent) : GameHandController(nullptr, parent) {}

GameHandController::GameHandController(HandView* view, QObject* parent) : HandController(parent) {
    if (view) setView(view);
    setSelectedCardIndex(-1);
}

int GameHandController::numberOfCardsInHand() const {
    int count = 0;
    for (int suit = kSpades; suit <= kDiamonds; ++suit) count += cardsOfSuit(suit);
    return count;
}

int GameHandController::cardsOfSuit(int suit) const {
    int count = 0;
    for (int slot = 1; slot <= 13; ++slot) {
        const Rank rank = heldRank(position(), suit, slot);
        if (rank >= kTwo && rank <= kAce) ++count;
    }
    return count;
}

QList<CardRef> GameHandController::heldCardsSortedBySuit(int leadingSuit) const {
    QList<CardRef> cards{CardRef()};
    if (leadingSuit < kSpades || leadingSuit > kDiamonds || !inSeatRange(position())) return cards;
    for (int suit : kSuitOrders[static_cast<std::size_t>(leadingSuit)]) {
        for (int slot = 1; slot <= 13; ++slot) {
            const Rank rank = heldRank(position(), suit, slot);
            if (rank >= kTwo && rank <= kAce) cards.append(makeCard(rank, suit));
        }
    }
    return cards;
}

CardRef GameHandController::cardForIndex(const HandView* view, int index) {
    const QList<CardRef> cards = heldCardsSortedBySuit(leadingSuitFor(*this, view));
    if (index >= 1 && index < cards.size()) return cards[index];
    sharedGlobal().logicErrorFlag = 1;
    return nullptr;
}

int GameHandController::indexOfCard(const HandView* view, const CardRef& card) {
    const QList<CardRef> cards = heldCardsSortedBySuit(leadingSuitFor(*this, view));
    for (int index = 0; index < cards.size(); ++index) {
        if (isSameCard(cards[index], card)) return index;
    }
    return kNotFound;
}

int GameHandController::tSuit13IndexForCard(const CardRef& card) const {
    if (!card) return 0;
    for (int slot = 1; slot <= 13; ++slot) {
        if (heldRank(position(), card->suit(), slot) == card->rank()) return slot;
    }
    return 0;
}

QString GameHandController::ChoseSuit2() {
    switch (ui_logic::suitLed()) {
        case kSpades:
            return QStringLiteral("Spade");
        case kHearts:
            return QStringLiteral("Heart");
        case kClubs:
            return QStringLiteral("Club");
        case kDiamonds:
            return QStringLiteral("Diamond");
        default:
            return QString();
    }
}

void GameHandController::penaltyPileViolation() {
    platform::NotificationCenter::defaultCenter().post(QStringLiteral("penaltyPileViolation"),
                                                       this);
}

void GameHandController::sendBackForViolation(HandView* view, CardView* cardView) {
    view->animateSelectionBackToHand(cardView);
    setSelectedCardIndex(-1);
    if (cardView && cardView->card()) cardView->card()->setSelected(false);
    // A refused card: the hand view keeps the hand's clicks (see refuseForPenaltyCard).
    sharedGlobal().penaltyCardPending = 1;
    penaltyPileViolation();
}

void GameHandController::refuseForPenaltyCard(HandView* view, CardView* cardView) {
    platform::beep();
    alertOK(QStringLiteral("You MUST play the card in the Penalty Pile. Please click OK to "
                           "continue. Try to play more carefully. Your computer buddy thanks you."),
            view);
    const CardRef card = cardView ? cardView->card() : CardRef();
    if (card && card->isSelected()) {
        view->animateSelectionBackToHand(cardView);
        card->setSelected(false);
        QPointer<HandView> guard = view;
        platform::RunLoop::main().performAfter(kSelectionClearDelay, view, [guard] {
            if (guard) guard->setSelectedCardView(nullptr);
        });
    }
    if (card) card->setSelected(true);
    view->setClickDisabled(false);
    // The refused card is marked for the hand view as a refused revoke is. Unmarked, the hand
    // view would take this click on the picked card for the second click that plays it and
    // shut the hand's clicks; nothing opens them when the penalty card is then played from
    // the pile, and the user could play no further card.
    sharedGlobal().penaltyCardPending = 1;
}

void GameHandController::handViewDidClickCardView(HandView* view, CardView* cardView) {
    AGlobal& g = sharedGlobal();
    if (!view || !cardView || !cardView->card()) return;
    const CardRef card = cardView->card();
    const int seat = position();
    const int suit = card->suit();
    const int slot = tSuit13IndexForCard(card);
    const int led = ui_logic::suitLed();
    const bool acts = card->isSelected() || !g.optHighlightCard;
    const bool ownHand = ui_logic::isUsersOwnHand(seat);
    const bool followsElsewhere = led != kNoSuit && ui_logic::holdsSuit(seat, led) && suit != led;

    // 1. The move begins.
    if (completedTrickCount() >= 1) g.menuEnabled["Undo"] = true;
    if (!g.optHighlightCard) view->setClickDisabled(true);
    g.revokeUiFlag = 0;
    g.curSeat = seat;

    // 2. Following to a trick: the revoke rules.
    if (g.trickPosition >= 2) {
        if (!g.optRevoke && ownHand && followsElsewhere) {
            // The revoke stands: the card will go to the penalty pile.
            if (acts && g.penaltyCard.rank == 0) {
                alertOK(QStringLiteral("A Revoke has occurred! You MUST play a suit card that has "
                                       "been led (%1). Please be more careful. This card will be "
                                       "placed in the Penalty Pile. You MUST play this card at "
                                       "the first proper discard opportunity.")
                            .arg(ChoseSuit2()),
                        view);
                g.revokeUiFlag = 1;
                g.penaltyCard = TheDeckRec{card->rank(), suit, 0, seat};
                g.penaltyCardPending = 1;
                view->setClickDisabled(false);
            } else if (acts) {
                // A second revoke while a penalty card waits.
                sendBackForViolation(view, cardView);
                return;
            }
        } else if (followsElsewhere) {
            platform::beep();
            alertOK(QStringLiteral("A revoke will occur. You MUST select a card from the %1 suit.")
                        .arg(ChoseSuit2()),
                    view);
            view->setClickDisabled(false);
            card->setSelected(false);
            g.penaltyCardPending = 1;
            g.menuEnabled["Undo"] = false;
            return;
        } else if (led != kNoSuit && !ui_logic::holdsSuit(seat, led) && suit != led &&
                   ui_logic::holdsPenaltyCard(seat) && !g.revokeUiFlag) {
            refuseForPenaltyCard(view, cardView);
            return;
        }
    }

    // 3. The first click only raises the card.
    if (!card->isSelected() && g.optHighlightCard) return;

    // 4. An accepted revoke: the card leaves the hand for the penalty pile, without a flight.
    if (g.revokeUiFlag) {
        card->setSelected(false);
        ui_logic::revokeIntoPenaltyPile(seat, suit, slot);
        view->setSelectedCardView(cardView);
        view->animationDidEnd();
        return;
    }

    // 5. A penalty card waits in the pile: it must be played first where the rules say so.
    if (ownHand && ui_logic::holdsPenaltyCard(seat)) {
        const TheDeckRec& pile = g.penaltyCard;
        const bool leads = led == kNoSuit;
        const bool pileCardFollows = pile.suit == led && ui_logic::holdsSuit(seat, led);
        if (leads || followsElsewhere || pileCardFollows) {
            refuseForPenaltyCard(view, cardView);
            return;
        }
        if (card->isSelected() && !ui_logic::holdsSuit(seat, led)) {
            sendBackForViolation(view, cardView);
            return;
        }
    }

    // 6. Play the card: committed to the trick, and its flight to the pile.
    if (slot == 0) {
        g.logicErrorFlag = 1;
        return;
    }
    ui_logic::commitUserCard(seat, suit, slot);
    view->setSelectedCardView(cardView);
    // No second card from this hand while the first is in the air.
    view->setClickDisabled(true);
    if (m_game) m_game->userCardLeftHand();
    view->animateDiscard(cardView);
}
