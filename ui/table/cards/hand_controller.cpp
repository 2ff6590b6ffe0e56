/*
 * Turns one seat's row of the deal tables into the numbered, suit-sorted cards that a hand view
 * lays out. Both lookups, card by index and index by card, rebuild the sorted list on each call
 * and choose its leading suit from the view's current style, so an index holds only while the
 * style, trump suit and deal stay the same. The seat must be set first: without one, the list has
 * only its null entry.
 */
#include "ui/table/cards/hand_controller.h"

#include <array>

#include "engine/core/global.h"
#include "engine/core/seat_order.h"
#include "ui/platform/sound.h"
#include "ui/table/cards/hand_view.h"
#include "ui/table/cards/suits_and_seats.h"

namespace {

// The suit order of a hand by its leading suit: the leading suit first, then the others.
constexpr std::array<std::array<int, 4>, 5> kSuitOrders = {{
    {0, 0, 0, 0},
    {kSpades, kHearts, kClubs, kDiamonds},
    {kHearts, kSpades, kDiamonds, kClubs},
    {kClubs, kSpades, kHearts, kDiamonds},
    {kDiamonds, kSpades, kHearts, kClubs},
}};

bool isCard(const TheDeckRec& card) {
    return card.rank >= kTwo && card.rank <= kAce && inSuitRange(card.suit);
}

// A deal is in place when the tested slot of the hand last loaded holds a card.
bool isDealInPlace(int index) {
    const AGlobal& g = sharedGlobal();
    // Both subscripts below rely on this test, so an index outside 1 to 13 counts as no deal.
    if (!inSeatRange(g.workHandSeat) || index < 1 || index > 13) return false;
    return isCard(
        g.dealtHands[static_cast<std::size_t>(g.workHandSeat)][static_cast<std::size_t>(index)]);
}

int leadingSuitFor(const HandController& controller, const HandView* view) {
    return view && view->viewStyle() == HandView::kDummyStyle ? controller.trumpSuit() : kSpades;
}

}  // namespace

HandController::HandController(QObject* parent) : ViewController(parent) {}

HandController::HandController(HandView* view, QObject* parent) : ViewController(parent) {
    setView(view);
}

int HandController::numberOfCardsInHand() const {
    return 13;
}

CardRef HandController::cardForIndex(const HandView* view, int index) {
    if (!isDealInPlace(index)) {
        platform::beep();
        return nullptr;
    }
    const QList<CardRef> cards = cardsSortedBySuit(leadingSuitFor(*this, view));
    // The list can be shorter than 14 entries, so a valid index may still find no card; that gives
    // null without a beep.
    return index >= 1 && index < cards.size() ? cards[index] : nullptr;
}

int HandController::indexOfCard(const HandView* view, const CardRef& card) {
    const QList<CardRef> cards = cardsSortedBySuit(leadingSuitFor(*this, view));
    for (int index = 0; index < cards.size(); ++index) {
        // The list holds newly made cards, so the match is by isSameCard, not by pointer.
        if (isSameCard(cards[index], card)) return index;
    }
    return kNotFound;
}

const Table1<TheDeckRec, 13>* HandController::dealtRow() const {
    if (!inSeatRange(m_position)) return nullptr;
    const AGlobal& g = sharedGlobal();
    const DealTable& deal = g.reviewWindowFlag ? g.printBoardDeal : g.dealtHands;
    return &deal[static_cast<std::size_t>(m_position)];
}

QList<CardRef> HandController::cardsSortedBySuit(int leadingSuit) const {
    QList<CardRef> cards{CardRef()};
    const Table1<TheDeckRec, 13>* row = dealtRow();
    // This also keeps the subscript of kSuitOrders within rows 1 to 4.
    if (leadingSuit < kSpades || leadingSuit > kDiamonds || !row) return cards;
    // One pass over the row per suit keeps the dealt order within it. With hearts leading and
    // three hearts held, these take entries 1 to 3 and the first spade entry 4.
    for (int suit : kSuitOrders[static_cast<std::size_t>(leadingSuit)]) {
        for (std::size_t slot = 1; slot <= 13; ++slot) {
            const TheDeckRec& dealt = (*row)[slot];
            if (dealt.suit == suit) cards.append(makeCard(dealt.rank, dealt.suit));
        }
    }
    return cards;
}

int HandController::trumpSuit() const {
    const AGlobal& g = sharedGlobal();
    if (g.trumpContract && g.trumpSuit >= kHearts && g.trumpSuit <= kDiamonds) return g.trumpSuit;
    return kSpades;
}

QString HandController::positionAsLetter() const {
    static const QString letters = QStringLiteral("_NESW");
    // The position is the offset into the letters: 2 gives "E".
    return m_position >= 0 && m_position <= kWest ? letters.mid(m_position, 1) : QString();
}

QString HandController::positionAsWord() const {
    return seatName(m_position, QStringLiteral("error"));
}

void HandController::handViewDidClickCardView(HandView* view, CardView* cardView) {
    (void)view;
    (void)cardView;
}
