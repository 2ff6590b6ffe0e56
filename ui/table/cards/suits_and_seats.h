// The table's suit symbols and seat names, shared by the cards, the hands and the auction
// grid. Suits run 1 spades, 2 hearts, 3 clubs, 4 diamonds; seats 1 North, 2 East, 3 South,
// 4 West.
#pragma once

#include <QColor>
#include <QString>

// The suit's glyph: ♠ ♥ ♣ ♦ for suits 1 to 4; "_" for any other number.
QString suitSymbol(int suit);

// Red for hearts and diamonds, black for spades, clubs and any other number.
QColor suitColor(int suit);

// "North", "East", "South", "West" for seats 1 to 4; `otherwise` for any other number.
QString seatName(int seat, const QString& otherwise);
