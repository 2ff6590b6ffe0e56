// A declaring-side position for the tests of the lead modules: the four hands still held,
// written in PBN deal notation ("N:AK.Q2..5 - 3.J.A2. -": the hands clockwise from the seat
// named, spades.hearts.diamonds.clubs, "-" for a hand that matters only as a holder of the
// cards out), the cards already played of each suit, the tricks played and won. South is the
// seat on lead and the cursor; the contract is set by each test.
#pragma once

#include <sstream>
#include <string>
#include <string_view>

#include "tests/engine/play/north_play/declarer_position.h"

class ModulePositionTest : public DeclarerPositionTest {
protected:
    // The hands in play; the hands as dealt are those cards plus the cards each seat is listed
    // as having played (dealtAndPlayed, before this call).
    void hands(std::string_view pbn) {
        const Seat first = seatNumber(pbn.empty() ? 'N' : pbn[0]);
        std::istringstream in{std::string(pbn.substr(pbn.find(':') + 1))};
        std::string hand;
        for (int k = 0; k < 4 && in >> hand; ++k) {
            // Engine seats run N 1, E 2, S 3, W 4: clockwise is one up.
            const Seat seat = ((first - 1 + k) % 4) + 1;
            writeHand(seat, hand);
        }
        dealHoldings();
    }

    // The trumps already played, counted as the trick records count them (the split between the
    // sides does not matter to the rules).
    void playedTrumps(std::string_view ranks) {
        setPlayed(g.trumpSuit, ranks);
        g.ewTrumpsPlayed = static_cast<std::int32_t>(ranks.size());
        g.nsTrumpsPlayed = 0;
    }

    // Tricks played so far, and those North-South won.
    void tricks(int played, int nsWon) {
        g.tricksPlayed = played;
        g.nsTricksWon = nsWon;
    }

private:
    void writeHand(Seat seat, const std::string& hand) {
        if (hand != "-") setHandPbn(seat, hand);
    }
};
