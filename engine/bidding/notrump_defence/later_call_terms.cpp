// The entry values of the defending side's later calls over their 1NT, and their endings.
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/notrump_defence/later_call_locals.h"
#include "engine/core/auction_records.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/strain_letters.h"

void laterChoose(LaterDefenceCall& c, char strain) {
    c.strain = strain;
    // With the pass flag set, the strain is still overwritten, but neither bidDecidedFlag nor
    // chose is raised.
    if (c.pass) return;
    sharedGlobal().bidDecidedFlag = 1;
    c.chose = 1;
}

void laterChooseAt(LaterDefenceCall& c, char level, char strain) {
    // The level is stored before the pass flag is tested, so newBidLevel changes even when no
    // choice follows.
    sharedGlobal().newBidLevel = level;
    laterChoose(c, strain);
}

void laterRaise(LaterDefenceCall& c, char strain) {
    raiseOurHighestSuitBid(strain);
    laterChoose(c, strain);
}

void laterPass(LaterDefenceCall& c) { c.pass = 1; }

bool passAtGame(LaterDefenceCall& c) {
    if (!isGameContract()) return false;
    laterPass(c);
    return true;
}

void aceAskOrFiveOfSuit(LaterDefenceCall& c, char suit) {
    const AGlobal& g = sharedGlobal();
    // 21 combined points with no singleton, or with a singleton king, are too few; 22 pass this
    // test whatever the shape.
    const bool tooWeak = g.combinedPoints < 22 && (!hasSingleton() || singletonHonourNotAce());
    const bool tooFewAces = aceCount() < (suit == kClubLetter ? 3 : 2);
    if (tooWeak || tooFewAces || slamAskUnsafe()) {
        // A major keeps the newBidLevel already set.
        if (isMinorLetter(suit)) sharedGlobal().newBidLevel = '5';
        laterChoose(c, suit);
        return;
    }
    // The ask gets chose and strain by reference instead of going through laterChoose, so the pass
    // flag is not consulted here.
    askForAcesFourNotrump(c.chose, c.strain);
    sharedGlobal().bidDecidedFlag = 1;
}
