// Hand tests the third call after a suit start asks in several of its rules: stoppers in both
// minors, the count of aces and second-round kings, readiness for the grand slam force, a weak
// side suit, and the suit to bid after partner's double. The hand's length in a suit by its
// letter is suitLengthByLetter (new_suit_choice.h).
#pragma once

#include <cstdint>

// Both minors hold a stopper (jack-guarded counts); curSuit is restored.
bool bothMinorsStopped();

// Aces plus suits whose second card is the king, halved and rounded down.
std::int32_t aceKingControlCount();

// Controls enough for the grand slam force (a void and two, or three, or a singleton with
// three aces and two) and the partnership's points: 25 with our suit headed by the queen or
// better, else 26.
bool grandSlamForceReady();

// The rebid's high-card points sit just above our notrump range: 17-18 with the 12-14
// notrump, 18-19 with 15-17, 19-20 with 16-18.
bool aboveOurNotrumpRange();

// A suit other than our highest suit holding three or four cards with the jack or lower
// second.
bool hasWeakSideSuit();

// The suit to bid after partner's double of their bid: a minor or the other major, by our
// side's last bid and their strain; 'b' when none fits. May write newBidLevel '4' when game in
// the other major is there.
char chooseSuitAfterPartnersDouble();
