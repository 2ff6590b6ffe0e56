// The play-phase controller of the self-play table and the user's card play: whose turn it is,
// the computer's moves, the user's clicks, "Undo", "Hint", "Claim...", "Force Lead Card..." and
// "Replay Cards", each calling the engine as the table does.
#include <array>
#include <chrono>

#include "bench/selfplay_cards.h"
#include "bench/selfplay_table.h"
#include "engine/core/claims.h"
#include "engine/core/decision_trace.h"
#include "engine/core/global.h"
#include "engine/core/resets.h"
#include "engine/core/scoring.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/game/play_sequencer.h"
#include "engine/game/undo_trick.h"
#include "engine/play/card_choice/trick_winner.h"
#include "engine/play/opening_lead/opening_lead_driver.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "ui/logic/computer_card.h"
#include "ui/logic/game_commands.h"
#include "ui/logic/user_card.h"

namespace selfplay {

namespace {

// A deal's play never needs more table steps than this; more is a play that does not end.
constexpr int kMaxPlaySteps = 600;

// k tricks are complete when row k of the trick history holds its first card.
int completedTricks() {
    const AGlobal& g = sharedGlobal();
    int k = 0;
    while (k < 13 && g.trickHistory[static_cast<std::size_t>(k + 1)][1].rank != 0) ++k;
    return k;
}

int cardsInCurrentTrick() {
    const AGlobal& g = sharedGlobal();
    int k = 0;
    while (k < 4 && g.currentTrick[static_cast<std::size_t>(k + 1)].rank != 0) ++k;
    return k;
}

bool northSouthDeclare() {
    return isNorthSouth(sharedGlobal().contractDeclarer);
}

// The seats the user plays: South always, and North when North-South declare.
bool userPlays(int seat) {
    return seat == kSouth || (seat == kNorth && northSouthDeclare());
}

// The seat to play next, by the laws: the trick's leader, then clockwise.
int seatToPlay() {
    const AGlobal& g = sharedGlobal();
    const int leader = completedTricks() == 0 ? lhoOf(g.contractDeclarer) : g.lastTrickWinner.seat;
    return (leader - 1 + cardsInCurrentTrick()) % 4 + 1;
}

bool everySeatHasPlayedThirteen() {
    const AGlobal& g = sharedGlobal();
    for (std::size_t k = 1; k <= 4; ++k) {
        if (g.seatCardsPlayed[k] < 13) return false;
    }
    return true;
}

}  // namespace

void Table::showGameView() {
    AGlobal& g = sharedGlobal();
    clearTrickHistory();
    g.menuEnabled["Claim..."] = true;
}

void Table::viewWillAppear() {
    AGlobal& g = sharedGlobal();
    g.menuEnabled["Force Lead Card..."] = true;
    g.menuEnabled["Undo"] = true;
    m_checker.setPlace("deal " + std::to_string(m_log ? m_log->number : 0) + ", start of play");
    m_checker.afterCard();
}

// ---- The play loop
// ---------------------------------------------------------------------------------

Table::PlayEnd Table::runPlay() {
    AGlobal& g = sharedGlobal();
    enum class State { AutoMove, ComputerMove, UserTurn, LeadRefused, WaitForClear };
    const Habits& habits = m_options.habits;

    // The user may type the opening lead of a computer seat before it is made.
    State state = State::AutoMove;
    const int leader = lhoOf(g.contractDeclarer);
    if (completedTricks() == 0 && cardsInCurrentTrick() == 0 && !userPlays(leader) &&
        m_forcedLeadsLeft > 0 && m_choices.percent(habits.forceLead)) {
        forceLead();
    }

    for (int steps = 0; steps < kMaxPlaySteps; ++steps) {
        const int trick = completedTricks() + 1;
        m_checker.setPlace("deal " + std::to_string(m_log ? m_log->number : 0) + ", trick " +
                           std::to_string(trick));
        if (g.logicErrorFlag) {
            m_checker.report("the engine reported a logic error in the play");
            return PlayEnd::Abandoned;
        }
        switch (state) {
            case State::AutoMove:
                switch (checkForComputerAutoMove()) {
                    case Turn::WaitForClear:
                        state = State::WaitForClear;
                        break;
                    case Turn::Computer:
                        state = State::ComputerMove;
                        break;
                    case Turn::User:
                        state = State::UserTurn;
                        break;
                }
                break;
            case State::WaitForClear: {
                // A click clears the trick from the table; after the thirteenth the deal is scored.
                std::string line = "trick " + std::to_string(completedTricks()) + ":";
                for (int k = 1; k <= 4; ++k) {
                    const TheDeckRec& card = g.lastTrick[static_cast<std::size_t>(k)];
                    line += std::string(" ") + seatChar(card.seat) + cardText(card);
                }
                log(line + " won by " + seatChar(g.lastTrickWinner.seat));
                if (everySeatHasPlayedThirteen()) return PlayEnd::Scored;
                state = State::AutoMove;
                break;
            }
            case State::ComputerMove:
                switch (nextMove()) {
                    case Move::Committed:
                        state = State::AutoMove;
                        break;
                    case Move::Stopped:
                        state = g.currentTrick[1].rank == 0 && completedTricks() == 0
                                    ? State::LeadRefused
                                    : State::UserTurn;
                        break;
                    case Move::Failed:
                        return PlayEnd::Abandoned;
                }
                break;
            case State::LeadRefused:
                // The typed lead was not in the leader's hand: the user types another card or
                // asks for a hint, which leads by the computer's own choice.
                if (m_forcedLeadsLeft > 0 && m_choices.percent(50)) {
                    forceLead();
                    state = State::AutoMove;
                } else {
                    hintInPlay();
                    state = State::ComputerMove;
                }
                break;
            case State::UserTurn:
                switch (userTurn()) {
                    case UserAction::CardPlayed:
                        state = State::AutoMove;
                        break;
                    case UserAction::StillToPlay:
                        break;
                    case UserAction::Claimed:
                        return PlayEnd::Claimed;
                    case UserAction::Failed:
                        return PlayEnd::Abandoned;
                }
                break;
        }
    }
    m_checker.report("the play did not end within " + std::to_string(kMaxPlaySteps) + " steps");
    return PlayEnd::Abandoned;
}

// Works out the seat to move (nextSeatUi): the left-hand neighbour of the seat whose card went
// down last, or the winner of the last trick at the start of a trick.
Table::Turn Table::checkForComputerAutoMove() {
    AGlobal& g = sharedGlobal();
    const int complete = completedTricks();
    if (g.cardViewFlag && complete == 12 && g.trickHistory[13][1].rank == 0) {
        g.penaltyCardState = 0;
        g.nextSeatUi = g.lastTrickWinner.seat;
    } else if (g.trickPosition == 5) {
        // A completed trick waits on the table for the user's click.
        g.nextSeatUi = g.trickWinningCard.seat;
        g.trickPosition = 1;
        g.cardViewFlag = 1;
        return Turn::WaitForClear;
    }
    g.cardViewFlag = 0;
    const int a = g.nextSeatUi;
    if (a == 0 || a > 5) {
        g.nextSeatUi = g.curSeat;
    } else {
        const int k = cardsInCurrentTrick();
        if (k >= 1 && k <= 3) {
            const bool skipPositionTest =
                (a == kWest && k == 1) || (a == kNorth && k == 2) || (a == kEast && k == 3);
            if (skipPositionTest || g.trickPosition == k + 1) g.nextSeatUi = lhoOf(a);
        }
    }
    if (g.trickHistory[1][4].rank != 0) g.menuEnabled["Last Trick"] = true;
    if (complete == 12) return Turn::Computer;
    switch (g.nextSeatUi) {
        case kNorth:
            g.actingLetter = 'N';
            g.bidderSeat = kNorth;
            if (isDefenderActing()) return Turn::Computer;
            break;
        case kEast:
        case kWest:
            return Turn::Computer;
        default:
            break;
    }
    // The user's turn.
    g.menuEnabled["Hint"] = true;
    if (complete >= 2) g.menuEnabled["Undo"] = true;
    if (complete >= 1) g.menuEnabled["Review Tricks"] = true;
    g.hintRequestedB = 0;
    return Turn::User;
}

// One move of a seat the computer plays (or of the user's seat on a hint, and every seat in
// the last trick): the engine leaves the card at the cursor, and the table commits it.
Table::Move Table::nextMove() {
    AGlobal& g = sharedGlobal();
    if (g.logicErrorFlag) {
        m_checker.report("the engine reported a logic error before a move");
        return Move::Failed;
    }
    const int complete = completedTricks();
    g.menuEnabled["Undo"] = complete >= 2;
    g.strayClickCount = 0;
    g.menuEnabled["Replay Cards"] = true;
    if (g.trickHistory[1][4].rank != 0) {
        for (const char* title :
             {"Review Tricks", "Print Trick Review", "Current NS Hand", "Current EW Hand"}) {
            g.menuEnabled[title] = true;
        }
    }
    const int expected = seatToPlay();
    const bool lastTrick = allSeatsNearEnd();
    const std::string typedLead = g.forcedLeadCard;
    const bool leading = g.currentTrick[1].rank == 0;
    const bool openingLead = complete == 0 && leading;
    if (m_options.breakTrick == complete + 1 && m_options.breakSeat == expected) selfplayBreak();
    if (m_options.trace) clearTrace();
    // The table's very step: the engine chooses the card.
    const int replacedBefore = decision_trace::trace.answersReplaced;
    const int overruledBefore = decision_trace::trace.answersOverruled;
    const auto start = std::chrono::steady_clock::now();
    const ui_logic::ComputerMove move = ui_logic::chooseComputerCard();
    const std::chrono::duration<double, std::micro> spent =
        std::chrono::steady_clock::now() - start;
    if (decision_trace::trace.answersOverruled != overruledBefore) {
        ++m_summary.answersOverruled;
        if (m_summary.overruledAnswers.size() < 50 && m_log) {
            m_summary.overruledAnswers.push_back("deal " + std::to_string(m_log->number) +
                                                 ", trick " + std::to_string(complete + 1) + ", " +
                                                 seatChar(move.seatSequenced));
        }
    }
    if (decision_trace::trace.answersReplaced != replacedBefore) {
        ++m_summary.answersReplaced;
        if (m_summary.replacedAnswers.size() < 50 && m_log) {
            m_summary.replacedAnswers.push_back("deal " + std::to_string(m_log->number) +
                                                ", trick " + std::to_string(complete + 1) + ", " +
                                                seatChar(move.seatSequenced));
        }
    }
    if (m_options.timing && move.choice == ui_logic::ComputerChoice::CardAtCursor && !lastTrick) {
        (openingLead ? m_summary.timings.leads : m_summary.timings.cards).push_back(spent.count());
        if (!openingLead && leading) {
            m_summary.timings.cardsLed.push_back(spent.count());
            if (g.trumpSuit == 0) m_summary.timings.cardsLedNotrump.push_back(spent.count());
        }
    }
    switch (move.choice) {
        case ui_logic::ComputerChoice::UsersCard:
            g.nextSeatUi = lhoOf(g.nextSeatUi);
            g.menuEnabled["Hint"] = true;
            return Move::Stopped;
        case ui_logic::ComputerChoice::ForcedLeadNotHeld:
            log("forced lead " + typedLead + " refused: " + seatChar(move.seatSequenced) +
                " does not hold it");
            return Move::Stopped;
        case ui_logic::ComputerChoice::NoCard:
        case ui_logic::ComputerChoice::CardAtCursor:
            break;
    }
    if (!lastTrick && move.seatSequenced != expected) {
        m_checker.report(
            std::string(openingLead ? "the opening lead is asked of " : "the engine made ") +
            seatChar(move.seatSequenced) + (openingLead ? "" : " the seat to play") +
            ", the laws say " + seatChar(expected));
        return Move::Failed;
    }
    if (openingLead && move.leadByRules && !(typedLead.empty() || typedLead == " ")) {
        log("forced lead " + typedLead);
    }

    const int seat = g.curSeat;
    std::string why;
    if (!cursorCardIsLegal(seat, why)) {
        m_checker.report(std::string("the card chosen for ") + seatChar(seat) + " " + why);
        return Move::Failed;
    }
    if (seat == kEast || seat == kWest || (seat == kNorth && !northSouthDeclare())) {
        g.nextSeatUi = seat;
    } else {
        g.hintRequested = 0;
    }
    const int place = cardsInCurrentTrick();
    const TheDeckRec card = ui_logic::commitComputerCard();
    if (m_options.trace) {
        static constexpr const char* kPlaces[] = {"leads", "second hand", "third hand",
                                                  "fourth hand"};
        logTrace("trick " + std::to_string(complete + 1) + ", " + seatChar(seat) + " " +
                 cardText(card) + " (" + kPlaces[place] +
                 (openingLead ? ", the opening lead" : "") + "): " + traceText());
    }
    afterCardCommitted();
    return Move::Committed;
}

bool Table::cursorCardIsLegal(int seat, std::string& why) const {
    const AGlobal& g = sharedGlobal();
    if (!inSuitRange(g.curSuit) || g.curCardIndex < 1 || g.curCardIndex > 13) {
        why = "is no card (suit " + std::to_string(g.curSuit) + ", slot " +
              std::to_string(g.curCardIndex) + ")";
        return false;
    }
    const TheDeckRec& card = g.handCards[seat][g.curSuit][g.curCardIndex];
    if (card.rank == 0) {
        why = "is an empty slot of its hand";
        return false;
    }
    const int led = g.currentTrick[1].rank != 0 ? g.currentTrick[1].suit : kNoSuit;
    if (inSuitRange(led) && card.suit != led && g.handCards[seat][led][1].rank != 0) {
        why = cardText(card) + " does not follow suit";
        return false;
    }
    return true;
}

// The card has reached the trick pile.
void Table::afterCardCommitted() {
    ++m_summary.cards;
    sharedGlobal().hintShownFlag = 0;
    m_checker.afterCard();
}

// ---- The user's turn
// -------------------------------------------------------------------------------

Table::UserAction Table::userTurn() {
    AGlobal& g = sharedGlobal();
    const Habits& habits = m_options.habits;
    const int seat = g.nextSeatUi;
    if (!userPlays(seat) || seat != seatToPlay()) {
        m_checker.report(std::string("the table waits for the user to play ") + seatChar(seat) +
                         ", the laws say " + seatChar(seatToPlay()) + " is to play");
        return UserAction::Failed;
    }
    if (m_undosLeft > 0 && isMenuItemEnabled(menu_title::kUndo) &&
        m_choices.percent(habits.undoAtTurn)) {
        return undoCommand();
    }
    if (m_options.engineSouth) return engineSouthTurn(seat);
    if (m_hintsLeft > 0 && m_choices.percent(habits.hintInPlay)) {
        if (!hintInPlay()) return UserAction::StillToPlay;
        switch (nextMove()) {
            case Move::Committed:
                return UserAction::CardPlayed;
            case Move::Stopped:
                return UserAction::StillToPlay;
            case Move::Failed:
                return UserAction::Failed;
        }
    }
    if (m_claimsLeft > 0 && cardsInCurrentTrick() == 0 && m_choices.percent(habits.claimAtTrick)) {
        claim();
        return UserAction::Claimed;
    }
    return userPlaysCard(seat) ? UserAction::CardPlayed : UserAction::Failed;
}

// With the engine at South: a claim now and then at the start of a trick, as the user's
// habits have it; otherwise "Hint", and the engine plays the card. Where the hint is not given
// the simulated user plays a card, and the turn is counted.
Table::UserAction Table::engineSouthTurn(int seat) {
    AGlobal& g = sharedGlobal();
    if (m_claimsLeft > 0 && cardsInCurrentTrick() == 0 &&
        m_choices.percent(m_options.habits.claimAtTrick)) {
        claim();
        return UserAction::Claimed;
    }
    // The table's prompt for the user's card ("Use cursor to select a card...") lets the hint
    // in again after a hint that completed the auction.
    g.cardSelectUiFlag = 0;
    if (hintInPlay()) {
        switch (nextMove()) {
            case Move::Committed:
                return UserAction::CardPlayed;
            case Move::Stopped:
                break;
            case Move::Failed:
                return UserAction::Failed;
        }
    }
    ++m_summary.southChoices;
    log(std::string("the hint played no card: the user plays ") + seatChar(seat) + "'s");
    return userPlaysCard(seat) ? UserAction::CardPlayed : UserAction::Failed;
}

// The user clicks a card of the seat to move: a legal card, committed as the hand controller
// commits the user's cards.
bool Table::userPlaysCard(int seat) {
    AGlobal& g = sharedGlobal();
    if (completedTricks() >= 1) g.menuEnabled["Undo"] = true;
    g.revokeUiFlag = 0;
    g.curSeat = seat;
    const int led = g.currentTrick[1].rank != 0 ? g.currentTrick[1].suit : kNoSuit;
    const bool canFollow = inSuitRange(led) && g.handCards[seat][led][1].rank != 0;
    std::vector<std::pair<int, int>> cards;
    for (int suit = 1; suit <= 4; ++suit) {
        if (canFollow && suit != led) continue;
        for (int slot = 1; slot <= 13; ++slot) {
            if (g.handCards[seat][suit][slot].rank != 0) cards.emplace_back(suit, slot);
        }
    }
    if (cards.empty()) {
        m_checker.report(std::string("the user's seat ") + seatChar(seat) + " has no card to play");
        return false;
    }
    const auto [suit, slot] =
        cards[static_cast<std::size_t>(m_choices.below(static_cast<int>(cards.size())))];
    ui_logic::commitUserCard(seat, suit, slot);
    afterCardCommitted();
    return true;
}

// "Undo": the last trick (or the cards of the trick in progress) goes back to the hands; the
// user leads again, or the computer's seat that led it leads again at once.
Table::UserAction Table::undoCommand() {
    AGlobal& g = sharedGlobal();
    --m_undosLeft;
    ++m_summary.undos;
    if (g.trickWinners[1] <= 0) {
        log("undo refused: no trick is complete");
        return UserAction::StillToPlay;
    }
    log("undo");
    g.trickPosition = 1;
    g.trickDisplayFlag = 1;
    undoLastTrick();
    m_checker.afterCard();
    g.nextSeatUi = g.lastTrickWinner.seat;
    // The user leads again when the leader is a seat the user plays; North defending leads by
    // itself (whichever seat happens to be acting after the undo).
    if (userPlays(g.nextSeatUi)) return UserAction::StillToPlay;
    switch (nextMove()) {
        case Move::Committed:
            return UserAction::CardPlayed;
        case Move::Stopped:
            return UserAction::StillToPlay;
        case Move::Failed:
            break;
    }
    return UserAction::Failed;
}

// "Hint" during the play: the computer is to play the user's card (the table then calls
// nextMove). False when the hint is not given: a trick led by a seat that is not the user's,
// or an auction that a hint completed.
bool Table::hintInPlay() {
    AGlobal& g = sharedGlobal();
    --m_hintsLeft;
    ++m_summary.hints;
    if (g.cardSelectUiFlag) {
        g.menuEnabled["Hint"] = false;
        log("hint not available");
        return false;
    }
    g.hintRequested = 1;
    g.hintRequestedB = 1;
    const bool firstTrickComplete = g.trickHistory[1][4].rank != 0;
    if (firstTrickComplete && g.trickPosition == 1) {
        const int leader = g.lastTrickWinner.seat;
        const bool ours = leader == kSouth ||
                          (leader == kNorth && (g.dummyLetter == 'N' || g.dummyLetter == 'S'));
        if (!ours) {
            g.hintRequested = 0;
            g.hintRequestedB = 0;
            log("hint refused");
            return false;
        }
    }
    log("hint");
    return true;
}

// "Claim...": North-South take the tricks they have won and some of the rest; the deal is
// scored at once.
void Table::claim() {
    AGlobal& g = sharedGlobal();
    --m_claimsLeft;
    ++m_summary.claims;
    const int remaining = 13 - completedTricks();
    const int claimedTricks = g.nsTricksWon + m_choices.below(remaining + 1);
    log("claim: North-South take " + std::to_string(claimedTricks) + " tricks");
    m_checker.beforeScore(claimedTricks);
    ui_logic::acceptClaim(claimedTricks);
    m_checker.afterScore();
    g.lastBoardAuction = g.auctionHistory;
}

// "Force Lead Card...": the user types the opening lead, mostly a card of the leader's.
void Table::forceLead() {
    AGlobal& g = sharedGlobal();
    --m_forcedLeadsLeft;
    ++m_summary.forcedLeads;
    const int leader = lhoOf(g.contractDeclarer);
    const bool notHeld = m_choices.percent(m_options.habits.forceLeadNotHeld);
    std::vector<TheDeckRec> cards;
    for (int seat = 1; seat <= 4; ++seat) {
        if ((seat == leader) == notHeld) continue;
        for (int slot = 1; slot <= 13; ++slot) cards.push_back(g.dealtHands[seat][slot]);
    }
    const TheDeckRec card =
        cards[static_cast<std::size_t>(m_choices.below(static_cast<int>(cards.size())))];
    std::string text = card.rank == kTen ? "10" : std::string(1, "23456789TJQKA"[card.rank - 1]);
    text += "SHCD"[card.suit - 1];
    g.forcedLeadCard = text;
    log("force lead card " + text);
    replayCardsMenuAction();
}

// "Replay Cards": the play of the same contract starts again from the opening lead.
void Table::replayCardsMenuAction() {
    if (ui_logic::startReplayOfCards()) {
        m_checker.report("the engine reported a logic error restarting the play");
    }
    viewWillAppear();
    ui_logic::endReplayOfCards();
    m_checker.playRestarted();
}

}  // namespace selfplay
