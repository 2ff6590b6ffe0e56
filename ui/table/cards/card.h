// The interface's card record.
//
// A Card is the table's value of one card: rank 1 (the two) to 13 (the ace), suit 1 to 4
// (spades, hearts, clubs, diamonds), face-up and selected flags. Two cards are equal when
// their ranks and suits are equal: data sources build new cards on every request, so views
// compare cards, never their identity.
//
// Views and piles hold cards through CardRef, a shared reference: a pile that turns its
// cards face down turns the cards its views draw. A null CardRef is "no card" (the
// placeholder at index 0 of a hand's card list) and equals no card.
#pragma once

#include <QString>

#include <memory>

class Card {
public:
    Card() = default;
    // A face-up, unselected card.
    Card(int rank, int suit) : m_rank(rank), m_suit(suit) {}

    int rank() const { return m_rank; }
    void setRank(int rank) { m_rank = rank; }
    int suit() const { return m_suit; }
    void setSuit(int suit) { m_suit = suit; }
    bool isFaceUp() const { return m_faceUp; }
    void setFaceUp(bool faceUp) { m_faceUp = faceUp; }
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected) { m_selected = selected; }

    friend bool operator==(const Card& a, const Card& b) {
        return a.m_rank == b.m_rank && a.m_suit == b.m_suit;
    }

    // "2" ... "9", "10", "J", "Q", "K", "A" for ranks 1 to 13; a null string otherwise.
    QString stringValueOfRank() const;
    // "kSuitSpades", "kSuitHearts", "kSuitClubs", "kSuitDiamonds"; a null string otherwise.
    QString stringValueOfSuit() const;
    // "Card: [<rank>-<suit>]", "(null)" standing for a missing text.
    QString description() const;

private:
    int m_rank = 0;
    int m_suit = 0;
    bool m_faceUp = true;
    bool m_selected = false;
};

using CardRef = std::shared_ptr<Card>;

inline CardRef makeCard(int rank, int suit) {
    return std::make_shared<Card>(rank, suit);
}

// Equality of referenced cards; a missing card equals nothing, not even another missing one.
inline bool isSameCard(const CardRef& a, const CardRef& b) {
    return a && b && *a == *b;
}
