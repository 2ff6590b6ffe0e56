/*
 * Puts a contract into the shared record without an auction and has a hand scored from a trick
 * count, with no cards played.
 */
#include "tests/support/scoring_fixture.h"

#include "engine/core/global.h"
#include "engine/core/resets.h"
#include "engine/core/scoring.h"

void setContract(std::string_view call, std::int32_t factor) {
    AGlobal& g = sharedGlobal();
    resetForNewDeal();
    resetAuctionState();
    g.callLevel = call[0];
    g.callStrain = call[1];
    const char declarer = call[2];
    g.contractCall = {0, call[0], call[1], declarer};
    g.doubledContract = factor > 1 ? g.contractCall : CallChars{0, ' ', ' ', ' '};
    g.callBidder = factor == 4 ? 'Z' : factor == 2 ? 'D' : declarer;
    g.doubleFactor = factor;
    // Seats number from North: N 1, E 2, S 3, with other letters taken as West, 4.
    g.contractDeclarer = declarer == 'N' ? 1 : declarer == 'E' ? 2 : declarer == 'S' ? 3 : 4;
    const char strain = call[1];
    g.trumpSuit = strain == 's' ? 1 : strain == 'h' ? 2 : strain == 'c' ? 3 : strain == 'd' ? 4 : 0;
    g.trumpContract = g.trumpSuit != 0;
}

void playHand(std::string_view call, std::int32_t factor, std::int32_t tricks) {
    setContract(call, factor);
    const bool northSouth = call[2] == 'N' || call[2] == 'S';
    // The record counts North-South's tricks, so 8 tricks for East are stored as 13 - 8 = 5.
    sharedGlobal().nsTricksWon = northSouth ? tricks : 13 - tricks;
    closeHandScoring();
}
