// A position for the tests of the play's suit pickers: South is the seat under the cursor and
// the acting seat, North its partner; the contract is set by each test.
#pragma once

#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "tests/support/holdings.h"
#include "tests/support/record_fixture.h"

class SupportPositionTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        contract(kSouth, kNoSuit, '3');
    }

    // The contract: declarer (dummy its partner), trumps, level; South acts with the cursor.
    void contract(Seat declarer, Suit trumps, char level) {
        setPlayContract(declarer, trumps);
        g.callLevel = level;
        g.callStrain = trumps == kNoSuit ? 't' : strainChar(trumps);
        g.curSeat = kSouth;
        g.bidderSeat = kSouth;
        g.actingLetter = 'S';
        g.trickPosition = 1;
    }

    // The acting hand's and dummy's counts after the holdings are written.
    void countHands() {
        recountActingHand();
        const Seat dummy = seatNumber(g.dummyLetter);
        for (Suit suit = 1; suit <= 4; ++suit) {
            int n = 0;
            while (n < 13 && g.handCards[dummy][suit][n + 1].rank != 0) ++n;
            g.dummyHeldCounts[suit] = n;
        }
    }

    // The partnership's combined length of each suit (lengthWithDummy).
    void combinedLengths(int spades, int hearts, int clubs, int diamonds) {
        g.ourSuitLengths[kSpades] = spades;
        g.ourSuitLengths[kHearts] = hearts;
        g.ourSuitLengths[kClubs] = clubs;
        g.ourSuitLengths[kDiamonds] = diamonds;
    }
};
