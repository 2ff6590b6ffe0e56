#include "engine/play/card_choice/chosen_card.h"

#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/trick.h"
#include "engine/play/card_choice/trick_winner.h"
#include "engine/play/support/card_choice_holdings.h"
#include "engine/play/support/current_suit_tests.h"
#include "engine/play/support/void_suit_choice.h"

namespace {

Rank topRank(Seat seat, Suit suit) {
    return heldRank(seat, suit, 1);
}

bool holdsSuit(Seat seat, Suit suit) {
    return topRank(seat, suit) != 0;
}

// 1. With two tricks to go the declaring side leads the suit in which partner's card is the
// higher when the seat's card is the higher in the current suit, so that neither blocks.
void switchToUnblockingSuit() {
    AGlobal& g = sharedGlobal();
    if (completedTrickCount() != 11 || isDefenderActing()) return;
    if (g.trumpContract && !trumpsAccountedFor()) return;
    const Suit led = suitLed();
    if (led != kNoSuit && holdsSuit(g.curSeat, led)) return;  // following suit
    if (topRank(g.curSeat, g.curSuit) <= topRank(partnerSeat(), g.curSuit)) return;
    if (!firstOtherSuitPartnerHigher()) return;
    g.curSuit = g.chosenSuit;
}

}  // namespace

void playChosenCard(Flag& decided) {
    AGlobal& g = sharedGlobal();
    switchToUnblockingSuit();
    // 2. The caller's choice is decided.
    decided = 1;
    // 3. The card is entered as the trick's winner when it wins.
    updateTrickWinner();
    // 4. The answer fields.
    g.chosenCardIndex = g.curCardIndex;
    g.chosenSuit = g.curSuit;
}

bool firstOtherSuitPartnerHigher() {
    AGlobal& g = sharedGlobal();
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (suit == g.curSuit || !holdsSuit(g.curSeat, suit)) continue;
        g.chosenSuit = suit;
        return topRank(partnerSeat(), suit) > topRank(g.curSeat, suit);
    }
    return false;
}

void playChosenCardWithSuitFlags(Flag spades, Flag hearts, Flag diamonds, Flag clubs,
                                 Flag& decided) {
    AGlobal& g = sharedGlobal();
    g.cardChoiceSuitFlags[1] = spades;
    g.cardChoiceSuitFlags[2] = hearts;
    g.cardChoiceSuitFlags[3] = diamonds;
    g.cardChoiceSuitFlags[4] = clubs;
    playChosenCard(decided);
}

void playLowOrTopOfChosenSuit(std::int32_t suitToRestore, Flag spades, Flag hearts, Flag diamonds,
                              Flag clubs, Flag& decided, Flag& topCard) {
    AGlobal& g = sharedGlobal();
    // 1. The pattern's other suit with a master, tested on the chosen suit.
    g.curSuit = g.chosenSuit;
    const bool otherSuitMaster = chooseCurrentSuitPartnerShownOut();
    g.curSuit = g.chosenSuit;
    // 2. It holds: the lowest card of the chosen suit is played with the suit flags.
    if (otherSuitMaster) {
        g.curCardIndex = heldCountOfCurrentSuit();
        playChosenCardWithSuitFlags(spades, hearts, diamonds, clubs, decided);
    }
    // 3. Level with dummy's top card: the top card is left at the cursor for the caller; else
    // the suit is restored.
    if (compareSecondCardsWithDummy()) {
        if (planSuitPlay()) g.curSuit = g.chosenSuit;
        g.curCardIndex = 1;
        topCard = 1;
    } else {
        g.curSuit = suitToRestore;
    }
}

void setSuitFlagsForChoice(Flag& spades, Flag& hearts, Flag& diamonds, Flag& clubs) {
    AGlobal& g = sharedGlobal();
    // 1. After the opponents' conventional 2C, the suit their saved call names is not led.
    if (ourSideFlagF() != 0 && theirLastBid(1) == '2' && theirLastBid(2) == 'c' &&
        !theirSuitHeldAndMostlyPlayed()) {
        switch (theirSavedCallD(2)) {
            case 's':
                spades = 1;
                break;
            case 'h':
                hearts = 1;
                break;
            case 'd':
                diamonds = 1;
                break;
            case 'c':
                clubs = 1;
                break;
            default:
                break;
        }
    }
    const int block = seatIndexNSEW(g.curSeat);
    if (block == 0) return;
    // 2. A suit whose counter is still running is kept while the seat can lead every other suit.
    struct SuitFlag {
        Suit suit;
        Flag* flag;
    };
    const SuitFlag order[] = {
        {kSpades, &spades}, {kHearts, &hearts}, {kClubs, &clubs}, {kDiamonds, &diamonds}};
    for (const SuitFlag& entry : order) {
        if (g.seatSuitCounts[block][entry.suit] <= 0) continue;
        bool othersHeld = true;
        for (Suit other = 1; other <= 4; ++other) {
            if (other != entry.suit && g.actingHeldCounts[other] <= 0) othersHeld = false;
        }
        if (!othersHeld) continue;
        --g.seatSuitCounts[block][entry.suit];
        *entry.flag = 1;
    }
}
