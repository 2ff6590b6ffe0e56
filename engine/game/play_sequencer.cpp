#include "engine/game/play_sequencer.h"

#include <array>

#include "engine/core/claims.h"
#include "engine/core/decision_trace.h"
#include "engine/core/final_contract.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/resets.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/trick.h"
#include "engine/core/valuation.h"
#include "engine/game/start_of_play.h"
#include "engine/play/card_choice/general_chooser.h"
#include "engine/play/following/east_west_card.h"
#include "engine/play/leading/north_card.h"
#include "engine/play/support/play_cursor.h"

namespace {

// The steps of a turn, in the order a row of the turn table lists them.
enum class Step : std::uint8_t {
    End,
    ClearCard,  // a new trick: no card is winning yet
    LoadNorth,  // the quiet loaders
    LoadEast,
    LoadSouth,
    LoadWest,
    SetupNorth,  // a seat the user plays
    SetupSouth,
    SetupSouthAgain,
    ShortSuit,           // the acting seat's count in dummy's shortest suit
    ShortSuitKeepIndex,  // the same, keeping curCardIndex
    Lead,                // the leading tree chooses the card
    Follow,              // the following tree chooses the card
    UndoOff,
    UndoOn,
    UndoOnFastPlay,  // "Undo" on under Fast Play
    HintLead,        // the leading tree, only on a hint
    HintFollow,      // the following tree, only on a hint
    DefenderLead,    // only on a hint or while the acting seat defends; else the turn ends
    DefenderFollow,
    SeatEast,  // dummy East or West stays the cursor seat after its card
    SeatWest,
    StopOnHold,  // the table is on hold: the turn ends
    Look,        // the trick undo may have asked for the turn to be run again
};

using Row = std::array<Step, 8>;
using S = Step;

// [declarer][leader][position]: what one turn does. Declarer North: the user plays North
// and dummy South. Declarer East or West: the user defends with South beside the computer's
// North. Declarer South: the user plays South and dummy North.
constexpr std::array<std::array<std::array<Row, 4>, 4>, 4> kTurnTable = {{
    // Declarer North.
    {{
        {{{S::ClearCard, S::SetupNorth, S::Look, S::StopOnHold, S::HintLead},
          {S::LoadEast, S::Follow},
          {S::SetupSouthAgain, S::ShortSuit, S::HintFollow},
          {S::LoadWest, S::Follow}}},
        {{{S::ClearCard, S::UndoOff, S::LoadEast, S::Lead},
          {S::SetupSouthAgain, S::ShortSuit, S::HintFollow},
          {S::LoadWest, S::UndoOn, S::Follow},
          {S::SetupNorth, S::Look, S::HintFollow}}},
        {{{S::ClearCard, S::SetupSouthAgain, S::Look, S::HintLead, S::ShortSuitKeepIndex},
          {S::LoadWest, S::Follow},
          {S::SetupNorth, S::HintFollow},
          {S::LoadEast, S::Follow, S::Look}}},
        {{{S::ClearCard, S::UndoOff, S::LoadWest, S::Lead},
          {S::SetupNorth, S::ShortSuit, S::HintFollow},
          {S::LoadEast, S::UndoOn, S::Follow},
          {S::SetupSouthAgain, S::HintFollow}}},
    }},
    // Declarer East (dummy West).
    {{
        {{{S::ClearCard, S::UndoOff, S::LoadNorth, S::DefenderLead},
          {S::LoadEast, S::Follow},
          {S::SetupSouth, S::HintFollow},
          {S::UndoOn, S::LoadWest, S::ShortSuit, S::Follow, S::SeatWest, S::Look}}},
        {{{S::ClearCard, S::UndoOff, S::LoadEast, S::Lead},
          {S::SetupSouth, S::HintFollow},
          {S::UndoOn, S::LoadWest, S::ShortSuit, S::Follow, S::SeatWest},
          {S::LoadNorth, S::DefenderFollow, S::Look}}},
        {{{S::ClearCard, S::UndoOn, S::SetupSouth, S::Look, S::HintLead},
          {S::LoadWest, S::ShortSuit, S::Follow, S::SeatWest},
          {S::LoadNorth, S::DefenderFollow},
          {S::LoadEast, S::Follow, S::Look}}},
        {{{S::ClearCard, S::UndoOff, S::LoadWest, S::Lead, S::ShortSuitKeepIndex, S::SeatWest},
          {S::LoadNorth, S::DefenderFollow},
          {S::LoadEast, S::Follow},
          {S::SetupSouth, S::Look, S::UndoOnFastPlay, S::HintFollow}}},
    }},
    // Declarer South (dummy North).
    {{
        {{{S::ClearCard, S::UndoOn, S::LoadNorth, S::Look, S::Lead, S::ShortSuitKeepIndex},
          {S::LoadEast, S::Follow},
          {S::SetupSouth, S::HintFollow},
          {S::LoadWest, S::Follow, S::Look}}},
        {{{S::ClearCard, S::UndoOff, S::LoadEast, S::Lead},
          {S::SetupSouth, S::HintFollow},
          {S::LoadWest, S::Follow},
          {S::LoadNorth, S::ShortSuit, S::Follow}}},
        {{{S::ClearCard, S::UndoOnFastPlay, S::SetupSouth, S::HintLead},
          {S::LoadWest, S::Follow},
          {S::LoadNorth, S::ShortSuit, S::Follow},
          {S::LoadEast, S::Follow}}},
        {{{S::ClearCard, S::UndoOff, S::LoadWest, S::Lead},
          {S::LoadNorth, S::ShortSuit, S::Follow},
          {S::LoadEast, S::UndoOnFastPlay, S::Follow},
          {S::SetupSouth, S::HintFollow}}},
    }},
    // Declarer West (dummy East).
    {{
        {{{S::ClearCard, S::UndoOff, S::LoadNorth, S::DefenderLead},
          {S::LoadEast, S::ShortSuit, S::Follow, S::SeatEast},
          {S::SetupSouth, S::HintFollow},
          {S::LoadWest, S::UndoOnFastPlay, S::Follow, S::Look}}},
        {{{S::ClearCard, S::UndoOff, S::LoadEast, S::Lead, S::ShortSuitKeepIndex, S::SeatEast},
          {S::SetupSouth, S::HintFollow},
          {S::LoadWest, S::UndoOnFastPlay, S::Follow},
          {S::LoadNorth, S::DefenderFollow, S::Look}}},
        {{{S::ClearCard, S::UndoOnFastPlay, S::SetupSouth, S::HintLead},
          {S::LoadWest, S::Follow},
          {S::LoadNorth, S::DefenderFollow},
          {S::LoadEast, S::ShortSuit, S::Follow, S::SeatEast, S::Look}}},
        {{{S::ClearCard, S::UndoOff, S::LoadWest, S::Lead},
          {S::LoadNorth, S::DefenderFollow},
          {S::LoadEast, S::ShortSuit, S::Follow, S::SeatEast},
          {S::UndoOnFastPlay, S::SetupSouth, S::HintFollow}}},
    }},
}};

void setUndoEnabled(bool enabled) {
    sharedGlobal().menuEnabled["Undo"] = enabled;
}

// Loads a seat's dealt hand as the acting seat without copying it into the playing hand.
void loadQuietly(void (*actAs)(), Seat seat) {
    AGlobal& g = sharedGlobal();
    actAs();
    loadHandForEvaluation();
    countDealtSuitLengths();
    g.curSeat = seat;
    recountActingHand();
}

void setupForHuman(void (*actAs)(), Seat seat) {
    loadQuietly(actAs, seat);
    if (!sharedGlobal().tableHoldFlags[1]) hintRequest();
}

bool hintAsked() {
    return sharedGlobal().hintRequested != 0;
}

// What a row's steps ask of the turn after each step.
enum class Flow { Next, EndTurn, RunAgain };

// The undo of the last trick asks for the turn to be run again from the leader it left.
Flow lookAtTrickDisplay(bool keepLeader, std::int32_t completedAtStart) {
    AGlobal& g = sharedGlobal();
    if (!g.trickDisplayFlag) return Flow::Next;
    if (!keepLeader && completedAtStart >= 0 && completedAtStart <= 13) {
        g.lastTrickWinner.seat = g.trickWinners[completedAtStart];
    }
    if (allSeatsNearEnd()) {
        autoPlayLastTrick();
        return Flow::EndTurn;
    }
    return Flow::RunAgain;
}

Flow runStep(Step step, bool keepLeaderOnLook, std::int32_t completedAtStart) {
    AGlobal& g = sharedGlobal();
    switch (step) {
        case Step::End:
            return Flow::EndTurn;
        case Step::ClearCard:
            clearPlayedCard();
            break;
        case Step::LoadNorth:
            loadNorthQuietly();
            break;
        case Step::LoadEast:
            loadEastQuietly();
            break;
        case Step::LoadSouth:
            loadSouthQuietly();
            break;
        case Step::LoadWest:
            loadWestQuietly();
            break;
        case Step::SetupNorth:
            setupNorthForHuman();
            break;
        case Step::SetupSouth:
            setupSouthForHuman();
            break;
        case Step::SetupSouthAgain:
            setupSouthForHumanAgain();
            break;
        case Step::ShortSuit:
            otherLengthInShortestSuit();
            break;
        case Step::ShortSuitKeepIndex: {
            const std::int32_t savedIndex = g.curCardIndex;
            otherLengthInShortestSuit();
            g.curCardIndex = savedIndex;
            break;
        }
        case Step::Lead:
        case Step::Follow:
            chooseActingSeatCard();
            break;
        case Step::HintLead:
        case Step::HintFollow:
            if (hintAsked()) chooseActingSeatCard();
            break;
        case Step::DefenderLead:
        case Step::DefenderFollow:
            if (!hintAsked() && !isDefenderActing()) return Flow::EndTurn;
            chooseActingSeatCard();
            break;
        case Step::UndoOff:
            setUndoEnabled(false);
            break;
        case Step::UndoOn:
            setUndoEnabled(true);
            break;
        case Step::UndoOnFastPlay:
            if (g.optFastPlay) setUndoEnabled(true);
            break;
        case Step::SeatEast:
            g.curSeat = kEast;
            break;
        case Step::SeatWest:
            g.curSeat = kWest;
            break;
        case Step::StopOnHold:
            if (g.tableHoldFlags[1]) return Flow::EndTurn;
            break;
        case Step::Look:
            return lookAtTrickDisplay(keepLeaderOnLook, completedAtStart);
    }
    return Flow::Next;
}

}  // namespace

// 1. One turn of the play, by the declarer, the leader and the position in the trick.
void sequencePlayTurn() {
    AGlobal& g = sharedGlobal();
    // 1.1
    if (g.optFastPlay) setUndoEnabled(true);
    // 1.2 The first trick's leader is where the play loop starts.
    if (g.trickHistory[2][1].rank == 0 && g.playLoopSeat == 0) {
        g.playLoopSeat = g.lastTrickWinner.seat;
    }
    // 1.3 One card left in every hand: the last trick plays itself.
    refreshDummySuitCounts();
    if (allSeatsNearEnd()) {
        autoPlayLastTrick();
        return;
    }

    // 1.4 The row of the turn table; 1.5 its look at the trick undo may run the turn again.
    const std::int32_t completedAtStart = g.tricksPlayed;
    // The undo's request to run the turn again can come at most once per row; the bound keeps
    // a table that stays on hold from spinning.
    for (int attempt = 0; attempt < 8; ++attempt) {
        g.trickDisplayFlag = 0;
        const Seat declarer = g.contractDeclarer;
        const Seat leader = g.lastTrickWinner.seat;
        const TrickPosition position = g.trickPosition;
        if (!inSeatRange(declarer) || !inSeatRange(leader) || position < 1 || position > 4) {
            return;
        }
        const bool keepLeader = declarer == kNorth && leader == kNorth && position == 1;
        const Row& row = kTurnTable[declarer - 1][leader - 1][position - 1];
        Flow flow = Flow::Next;
        for (Step step : row) {
            flow = runStep(step, keepLeader, completedAtStart);
            if (flow != Flow::Next) break;
        }
        if (flow != Flow::RunAgain) return;
    }
}

void chooseActingSeatCard() {
    // A seat that follows to the trick plays from the following tree, whatever its seat; a
    // lead after the first trick comes from the leading tree, which takes the snapshot of the
    // plans that the trick undo puts back. The opening lead, when its own rules left it open,
    // is the general chooser's. All of them always decide.
    if (sharedGlobal().currentTrick[1].rank != 0) {
        playEastWestCard();
        decision_trace::note("following tree: playEastWestCard");
        return;
    }
    if (completedTrickCount() >= 1) {
        playNorthCard();
        decision_trace::note("leading tree: playNorthCard");
        return;
    }
    Flag decided = 0;
    chooseCardToPlayInSuit(decided);
    decision_trace::note("opening lead left open: chooseCardToPlayInSuit");
}

void setupNorthForHuman() {
    setupForHuman(actAsNorth, kNorth);
}

void setupSouthForHuman() {
    setupForHuman(actAsSouth, kSouth);
}

void setupSouthForHumanAgain() {
    loadSouthQuietly();
    loadHandForEvaluation();
    countDealtSuitLengths();
    if (!sharedGlobal().tableHoldFlags[1]) hintRequest();
}

void loadNorthQuietly() {
    loadQuietly(actAsNorth, kNorth);
}

void loadEastQuietly() {
    loadQuietly(actAsEast, kEast);
}

void loadSouthQuietly() {
    loadQuietly(actAsSouth, kSouth);
}

void loadWestQuietly() {
    loadQuietly(actAsWest, kWest);
}

std::int32_t otherLengthInShortestSuit() {
    AGlobal& g = sharedGlobal();
    refreshDummySuitCounts();
    const auto& d = g.dummyHeldCounts;
    Suit shortest = kNoSuit;
    if (d[1] < d[2] && d[1] < d[3] && d[1] < d[4]) {
        shortest = kSpades;
    } else if (d[2] < d[3] && d[2] < d[4]) {
        shortest = kHearts;
    } else if (d[3] < d[4]) {
        shortest = kClubs;
    } else if (d[4] < d[1] && d[4] < d[2] && d[4] < d[3]) {
        shortest = kDiamonds;
    }
    g.shortestSuitCount = shortest == kNoSuit ? 0 : g.actingHeldCounts[shortest];
    return g.shortestSuitCount;
}

bool allSeatsNearEnd() {
    const AGlobal& g = sharedGlobal();
    for (int k = 1; k <= 4; ++k) {
        if (g.seatCardsPlayed[k] < 12) return false;
    }
    return true;
}

void currentCardBecomesBest() {
    AGlobal& g = sharedGlobal();
    g.lastTrickWinner = g.trickWinningCard;
    countNsTrickWon();
}

// 2. The last trick: each seat plays its only card.
void autoPlayLastTrick() {
    AGlobal& g = sharedGlobal();
    decision_trace::note("last trick: the only card");
    for (const char* title : {"Replay Saved Hand...", "Rebid Hand", "Replay Cards", "Hint"}) {
        g.menuEnabled[title] = false;
    }
    g.penaltyCardState = 0;

    const Seat leader = g.trickWinners[12];
    const TrickPosition position = g.trickPosition;
    if (!inSeatRange(leader) || position < 1 || position > 4) return;
    if (position == 1) {
        clearCurrentTrick();
        g.trickPosition = 1;
    }
    switch (seatAfter(leader, position - 1)) {
        case kNorth:
            actAsNorth();
            g.curSeat = kNorth;
            break;
        case kEast:
            loadEastQuietly();
            break;
        case kSouth:
            loadSouthQuietly();
            break;
        default:
            loadWestQuietly();
            break;
    }
    playFirstCardOfSeat();
}
