#include "engine/game/start_of_play.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/auction_records.h"
#include "engine/core/bid_prompt_alerts.h"
#include "engine/core/final_contract.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/valuation.h"
#include "engine/game/play_sequencer.h"
#include "engine/play/card_choice/trick_winner.h"
#include "engine/play/east_west_defence/solid_suit_marks.h"
#include "engine/play/north_defence/length_suits_without_ace.h"
#include "engine/play/north_defence/play_start_estimate.h"
#include "engine/play/support/dummy_hand_count.h"
#include "engine/play/support/partnership_holdings.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_planning.h"
#include "engine/play/support/start_of_play_notes.h"

namespace {

// The declaring side's combined trump length as dealt (0 in notrump or before declarer is
// known); the declarer play's trump plans count from the same length.
void noteTrumpFitLength() {
    AGlobal& g = sharedGlobal();
    g.trumpFitLength = 0;
    g.planTrickTarget = 0;
    const Seat declarer = g.contractDeclarer;
    if (!g.trumpContract || !inSeatRange(declarer) || !inSuitRange(g.trumpSuit)) return;
    for (Seat seat : {declarer, partnerOf(declarer)}) {
        for (int slot = 1; slot <= 13; ++slot) {
            if (g.dealtHands[seat][slot].suit == g.trumpSuit) g.trumpFitLength += 1;
        }
    }
    g.planTrickTarget = g.trumpFitLength;
}

bool tableOnHold() {
    const AGlobal& g = sharedGlobal();
    return g.tableHoldFlags[1] != 0 || g.tableHoldFlags[2] != 0;
}

// Dummy's points and lengths at the start of play, for the seat just loaded.
void noteDummyPoints() {
    sharedGlobal().playSeatHcp = seatHighCardPoints();
}
void noteDummyLengths() {
    countDummyHand(true);
}

// The start-of-play notes for the seat just loaded.
void noteLoadedSeat() {
    markGuardedHonourSuits();
    noteLongHonourSuits();
    markLengthSuitsWithoutAce();
    markSolidSuits();
}

void noteNotrumpLeadSuit() {
    sharedGlobal().notrumpLeadSuit = longestSuitWithDummy();
}

// Declarer's planning in the order East and South declarers use.
void planAsEastOrSouth() {
    markSuitPlans();
    markPartnershipHonourSuits();
    markShortSuitNotes();
    noteNotrumpLeadSuit();
    markFinesseSuits();
    markSuitHonourLeaders();
}

void setMenu(const char* title, bool enabled) {
    sharedGlobal().menuEnabled[title] = enabled;
}

// North declares: the user plays North with South as dummy; East leads.
void prepareNorthDeclarer(TrickPosition position) {
    AGlobal& g = sharedGlobal();
    switch (position) {
        case 1:
            loadSouthHandForPlay();
            noteDummyPoints();
            noteDummyLengths();
            loadWestHandForPlay();
            loadEastHandForPlay();
            loadNorthHandForPlay();
            planPlayAtStart();
            markShortSuitNotes();
            markSuitPlans();
            markPartnershipHonourSuits();
            noteNotrumpLeadSuit();
            markFinesseSuits();
            markSuitHonourLeaders();
            loadNorthHandForPlay();
            loadSouthHandForPlay();
            loadNorthHandForPlay();
            loadEastHandForPlay();
            noteLoadedSeat();
            setMenu("Hint", true);
            break;
        case 2:
            loadNorthHandForPlay();
            loadSouthHandForPlay();
            markDummyVoids();
            g.trickPosition = 2;
            otherLengthInShortestSuit();
            break;
        case 3:
            loadWestHandForPlay();
            noteLoadedSeat();
            g.trickPosition = 3;
            g.bidPromptPending = 0;
            break;
        case 4:
            loadNorthHandForPlay();
            markSuitPlans();
            markPartnershipHonourSuits();
            g.trickPosition = 4;
            break;
        default:
            break;
    }
}

// East declares with West as dummy; South leads.
void prepareEastDeclarer(TrickPosition position) {
    AGlobal& g = sharedGlobal();
    switch (position) {
        case 1:
            setMenu("Replay Cards", false);
            loadWestHandForPlay();
            noteDummyPoints();
            noteDummyLengths();
            loadNorthHandForPlay();
            loadEastHandForPlay();
            planAsEastOrSouth();
            g.trickPosition = 1;
            loadSouthHandForPlay();
            markGuardedHonourSuits();
            markSolidSuits();
            markLengthSuitsWithoutAce();
            g.nextBidderLetter = 'S';
            break;
        case 2:
            g.trickPosition = 2;
            loadWestHandForPlay();
            markDummyVoids();
            g.bidPromptPending = 0;
            otherLengthInShortestSuit();
            g.curSeat = kWest;
            break;
        case 3:
            g.trickPosition = 3;
            loadNorthHandForPlay();
            noteLoadedSeat();
            g.bidPromptPending = 0;
            break;
        case 4:
            g.trickPosition = 4;
            loadEastHandForPlay();
            break;
        default:
            break;
    }
}

// South declares with North as dummy; West leads.
void prepareSouthDeclarer(TrickPosition position) {
    AGlobal& g = sharedGlobal();
    switch (position) {
        case 1:
            loadEastHandForPlay();
            loadNorthHandForPlay();
            noteDummyLengths();
            noteDummyPoints();
            markDummyVoids();
            loadSouthHandForPlay();
            planAsEastOrSouth();
            loadWestHandForPlay();
            markGuardedHonourSuits();
            markLengthSuitsWithoutAce();
            noteLongHonourSuits();
            markSolidSuits();
            g.bidPromptPending = 0;
            g.trickPosition = 1;
            g.hintRequested = 0;
            break;
        case 2:
            loadSouthHandForPlay();
            loadNorthHandForPlay();
            g.trickPosition = 2;
            otherLengthInShortestSuit();
            break;
        case 3:
            loadEastHandForPlay();
            noteLoadedSeat();
            g.trickPosition = 3;
            break;
        case 4:
            loadSouthHandForPlay();
            g.trickPosition = 4;
            break;
        default:
            break;
    }
}

// West declares with East as dummy; North leads.
void prepareWestDeclarer(TrickPosition position) {
    AGlobal& g = sharedGlobal();
    switch (position) {
        case 1:
            loadNorthHandForPlay();
            loadEastHandForPlay();
            noteDummyPoints();
            noteDummyLengths();
            loadWestHandForPlay();
            planPlayAtStart();
            markShortSuitNotes();
            noteNotrumpLeadSuit();
            markSuitPlans();
            markPartnershipHonourSuits();
            markFinesseSuits();
            markSuitHonourLeaders();
            loadEastHandForPlay();
            markDummyVoids();
            loadSouthHandForPlay();
            markGuardedHonourSuits();
            markLengthSuitsWithoutAce();
            markSolidSuits();
            loadNorthHandForPlay();
            markGuardedHonourSuits();
            noteLongHonourSuits();
            markSolidSuits();
            markLengthSuitsWithoutAce();
            g.bidPromptPending = 0;
            break;
        case 2:
            g.trickPosition = 2;
            loadEastHandForPlay();
            g.bidPromptPending = 0;
            otherLengthInShortestSuit();
            g.curSeat = kEast;
            g.hintRequested = 0;
            break;
        case 3:
            g.trickPosition = 3;
            loadSouthHandForPlay();
            break;
        case 4:
            g.trickPosition = 4;
            loadWestHandForPlay();
            g.bidPromptPending = 0;
            break;
        default:
            break;
    }
}

}  // namespace

void startPlayPhase() {
    AGlobal& g = sharedGlobal();
    // 1. A fresh start of the play for this card.
    g.penaltyCardState = 0;
    g.trickDisplayFlag = 0;
    if (!g.optStopConvAlerts) isBidPromptBlocked();
    setMenu("Replay Cards", true);

    // 2. A passed-out deal has no play (a doubled contract at the three level or higher
    // still plays).
    const bool everyCounterOne = g.northPassCount == 1 && g.eastPassCount == 1 &&
                                 g.southPassCount == 1 && g.westPassCount == 1;
    // The counters can all stand at 1 after a bid was doubled low and passed out ("1h Db P P
    // P"): an auction with a bid in it is never passed out.
    const bool anyBid = std::any_of(g.auctionHistory.begin(), g.auctionHistory.end(),
                                    [](const std::string& call) { return call != "P"; });
    if (!g.replayMode && everyCounterOne && !anyBid &&
        !(g.callLevel >= '3' && g.callBidder == kDoubledMark)) {
        return;
    }
    // Declarer is found before the opening lead; the later cards of the first trick keep him
    // (the auction may be off the table by then, and the side's records miss the user's calls).
    if (!g.replayMode && g.currentTrick[1].rank == kNoCard) determineDeclarer();

    // 3. The trump flag, and the declaring side's trump length as dealt.
    g.trumpContract = g.callStrain != kNotrumpLetter ? 1 : 0;
    g.strainCharA = seatLetter(g.contractDeclarer);
    noteTrumpFitLength();

    // 4. North declares: the user plays both North and South.
    if (g.contractDeclarer == kNorth) {
        g.dummyLetter = 'S';
        if (!g.replayMode) setMenu("Hint", false);
        setMenu("Replay Cards", false);
        g.bidPromptPending = 0;
        if (tableOnHold()) return;
    }

    // 5. Without Fast Play the penalty pile starts empty.
    if (!g.optFastPlay) g.penaltyCardState = 0;

    // 6. The set-up for the card of the first trick about to be played.
    const TrickPosition position = g.trickPosition;
    if (position < 1 || position > 4) return;
    switch (g.contractDeclarer) {
        case kNorth:
            prepareNorthDeclarer(position);
            break;
        case kEast:
            prepareEastDeclarer(position);
            break;
        case kSouth:
            prepareSouthDeclarer(position);
            break;
        case kWest:
            prepareWestDeclarer(position);
            break;
        default:
            break;
    }
}

void playFirstCardOfSeat() {
    AGlobal& g = sharedGlobal();
    const Seat seat = g.bidderSeat;
    if (!inSeatRange(seat)) return;
    g.curSeat = seat;
    const auto& hand = g.handCards[seat];
    // A seat with a card in the penalty pile follows with that suit while it holds one;
    // otherwise it plays the top card of its first suit.
    Suit suit = kNoSuit;
    if (penaltyCardBelongsTo(seat) && inSuitRange(g.penaltyCard.suit) &&
        hand[g.penaltyCard.suit][1].rank != kNoCard) {
        suit = g.penaltyCard.suit;
    }
    for (Suit candidate = kSpades; suit == kNoSuit && candidate <= kDiamonds; ++candidate) {
        if (hand[candidate][1].rank != kNoCard) suit = candidate;
    }
    if (suit == kNoSuit) {
        g.curSuit = kDiamonds;
        return;
    }
    g.curSuit = suit;
    g.chosenSuit = suit;
    g.curCardIndex = 1;
    if (g.currentTrick[1].rank != kNoCard) {
        updateTrickWinner();
    } else {
        recordCardToPlay();
    }
}
