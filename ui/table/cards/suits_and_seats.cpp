/*
 * Maps suit and seat numbers to display text and colour, with a fallback for numbers out of range.
 */
#include "ui/table/cards/suits_and_seats.h"

#include "engine/core/types.h"

QString suitSymbol(int suit) {
    // The suit number indexes this string, so its order must match the constants: 3 picks the
    // club, 7 falls back to index 0.
    static const QString symbols = QStringLiteral("_\u2660\u2665\u2663\u2666");
    return symbols.mid(suit >= kSpades && suit <= kDiamonds ? suit : 0, 1);
}

QColor suitColor(int suit) {
    return suit == kHearts || suit == kDiamonds ? QColor(Qt::red) : QColor(Qt::black);
}

QString seatName(int seat, const QString& otherwise) {
    switch (seat) {
        case kNorth:
            return QStringLiteral("North");
        case kEast:
            return QStringLiteral("East");
        case kSouth:
            return QStringLiteral("South");
        case kWest:
            return QStringLiteral("West");
        default:
            return otherwise;
    }
}
