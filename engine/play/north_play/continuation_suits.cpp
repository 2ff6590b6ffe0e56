#include "engine/play/north_play/continuation_suits.h"

#include "engine/core/global.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/suit_plans.h"

namespace {

// A suit worth going on with: held by the seat, six or more between the hands, dealt A-K but
// not A-K-Q; with the trumps drawn not the trump suit, else not a suit already planned.
bool worthContinuing(Suit suit, bool trumpsDrawn) {
    AGlobal& g = sharedGlobal();
    g.curSuit = suit;
    if (seatLength() == 0 || lengthWithDummy() < 6) return false;
    if (trumpsDrawn ? suit == g.trumpSuit : sidePlannedCurrentSuit()) return false;
    return ourSideDealtTopHonours(suit, true) && !ourSideDealtTopHonours(suit, false);
}

}  // namespace

bool findFitSuitToContinue() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard guard;
    const bool trumpsDrawn = trumpsAccountedFor();
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (!worthContinuing(suit, trumpsDrawn)) continue;
        g.chosenSuit = suit;
        return true;
    }
    return false;
}

bool chooseSuitToContinue() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard guard;
    const bool trumpsDrawn = trumpsAccountedFor();
    std::int32_t c = 0;
    bool answer = false;
    for (Suit i = 1; i <= 4; ++i) {
        // The side's cards left in the last suit worth going on with.
        if (worthContinuing(i, trumpsDrawn)) c = sideLengthInCurrentSuit();
        // Against the first such suit other than the one chosen so far: keep i when the side
        // holds fewer cards there.
        for (Suit j = 1; j <= 4; ++j) {
            if (j == g.chosenSuit || !worthContinuing(j, trumpsDrawn)) continue;
            const std::int32_t d = sideLengthInCurrentSuit();
            g.chosenSuit = d < c ? i : j;
            answer = true;
            break;
        }
    }
    return answer;
}
