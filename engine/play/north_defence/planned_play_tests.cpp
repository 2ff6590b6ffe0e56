#include "engine/play/north_defence/planned_play_tests.h"

#include "engine/core/global.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"

bool leadToPartnerVoidMaster() {
    AGlobal& g = sharedGlobal();
    Suit master = kNoSuit;
    {
        CurSuitGuard keep;
        for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
            g.curSuit = suit;
            if (holdsMasterCard() && partnerLength() == 0) master = suit;
        }
    }
    if (master == kNoSuit) return false;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        g.curSuit = suit;
        if (ourSideHasMasterSequence() || partnerLength() > 1 || seatLength() == 0) continue;
        g.chosenSuit = master;
        return true;
    }
    return false;
}
