// A declaring-side position for the tests of North's declarer rules: South (the cursor and the
// acting seat) and North hold the cards written; the hands as dealt are those cards plus the
// ones each seat is listed as having played.
#pragma once

#include <string_view>

#include "tests/engine/play/support/support_position.h"
#include "tests/support/partnership_position.h"

class DeclarerPositionTest : public SupportPositionTest {
protected:
    // The hands as dealt: each seat's cards in hand, then the extra cards it has played.
    void dealHoldings() {
        for (Seat seat = kNorth; seat <= kWest; ++seat) {
            int slot = 1;
            for (Suit suit = 1; suit <= 4; ++suit) {
                for (int k = 1; k <= 13 && g.handCards[seat][suit][k].rank != kNoCard; ++k) {
                    if (slot <= 13) g.dealtHands[seat][slot++] = g.handCards[seat][suit][k];
                }
            }
            for (const TheDeckRec& card : played_[seat]) {
                if (slot <= 13 && card.rank != kNoCard) g.dealtHands[seat][slot++] = card;
            }
        }
        countHands();
    }

    // South declares with North (dummy) to play: the hands written in deal order and dealt;
    // the acting hand's counts stay declarer's, as they are while dummy is on play.
    void dealDummyToPlay(const char* declarer, const char* dummy) {
        holdHand(kSouth, declarer);
        holdHand(kNorth, dummy);
        dealHoldings();
        g.curSeat = kNorth;
        g.savedLeadSeat = kNorth;
        g.actingLetter = 'N';
    }

    // A card the seat played earlier (for its dealt hand only; setPlayed writes the trick
    // record).
    void dealtAndPlayed(Seat seat, Suit suit, std::string_view ranks) {
        for (const TheDeckRec& card : suitSlots(suit, ranks, seat)) {
            if (card.rank != kNoCard && count_[seat] < 13) played_[seat][count_[seat]++] = card;
        }
    }

    // The side has started the suit with its top honours (sidePlannedCurrentSuit).
    void markStarted(Suit suit) { g.solidSuitRunNsBySuit[suit].flag = 1; }

private:
    TheDeckRec played_[5][13]{};
    int count_[5]{};
};
