/*
 * Turns a card's rank and suit numbers into text by table lookup, a null string marking a number
 * out of range.
 */
#include "ui/table/cards/card.h"

namespace {

QString orNull(const QString& text) {
    return text.isNull() ? QStringLiteral("(null)") : text;
}

}  // namespace

QString Card::stringValueOfRank() const {
    static const char* const kRanks[] = {"2", "3",  "4", "5", "6", "7", "8",
                                         "9", "10", "J", "Q", "K", "A"};
    // Rank 0, as in a default-built Card, would read kRanks[-1]; rank 10 reads kRanks[9], "J".
    if (m_rank < 1 || m_rank > 13) return QString();
    return QString::fromLatin1(kRanks[m_rank - 1]);
}

QString Card::stringValueOfSuit() const {
    static const char* const kSuits[] = {"kSuitSpades", "kSuitHearts", "kSuitClubs",
                                         "kSuitDiamonds"};
    if (m_suit < 1 || m_suit > 4) return QString();
    return QString::fromLatin1(kSuits[m_suit - 1]);
}

QString Card::description() const {
    // A default-built card gives "Card: [(null)-(null)]".
    return QStringLiteral("Card: [%1-%2]")
        .arg(orNull(stringValueOfRank()), orNull(stringValueOfSuit()));
}
