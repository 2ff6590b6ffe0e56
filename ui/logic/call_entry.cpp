#include "ui/logic/call_entry.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "engine/bidding/user_calls/user_call_entry.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/bid_prompt_alerts.h"
#include "engine/core/call_recording.h"
#include "engine/core/final_contract.h"
#include "engine/core/global.h"
#include "engine/core/resets.h"
#include "engine/core/seats.h"
#include "engine/core/strain_letters.h"
#include "engine/core/user_bid.h"
#include "engine/core/valuation.h"
#include "engine/game/auction_loop.h"
#include "engine/game/user_double.h"

namespace ui_logic {

namespace {

// The strain letter a suit button names, or 0 for any other button.
char suitLetterOf(BoxButton button) {
    switch (button) {
        case BoxButton::Clubs:
            return kClubLetter;
        case BoxButton::Diamonds:
            return kDiamondLetter;
        case BoxButton::Hearts:
            return kHeartLetter;
        case BoxButton::Spades:
            return kSpadeLetter;
        default:
            return 0;
    }
}

// A level and a strain letter: a bid ready to be entered.
bool isCompleteBid(const AGlobal& g) {
    return isLevelChar(g.userCallLevel) && isStrainChar(g.userCallStrain);
}

// The bid a new bid must outrank: the last bid of the auction (the record's contract so far
// takes the user's bid only once its entry is done), else the contract so far.
std::pair<char, char> contractSoFar() {
    const AGlobal& g = sharedGlobal();
    for (auto call = g.auctionHistory.rbegin(); call != g.auctionHistory.rend(); ++call) {
        if (call->size() == 2 && isLevelChar((*call)[0])) return {(*call)[0], (*call)[1]};
    }
    return {g.contractCall[kCallLevel], g.contractCall[kCallStrain]};
}

// With Fast Play off the user's call is taken only at South's turn.
bool isSouthsTurn() {
    const AGlobal& g = sharedGlobal();
    if (g.optFastPlay) return true;
    return g.nextBidderLetter == ' ' || g.nextBidderLetter == 'S' ||
           (g.nextBidderLetter == 'E' && g.eastIsActing);
}

bool allPassCountersPositive() {
    const AGlobal& g = sharedGlobal();
    return g.westPassCount > 0 && g.eastPassCount > 0 && g.northPassCount > 0 &&
           g.southPassCount > 0;
}

}  // namespace

// ---- Questions ---------------------------------------------------------------------------------

bool allPositionsPassed() {
    const std::vector<CallString>& auction = sharedGlobal().auctionHistory;
    return auction.size() >= 4 && std::all_of(auction.begin(), auction.begin() + 4,
                                              [](const CallString& call) { return call == "P"; });
}

bool isCallAlertDue() {
    return !sharedGlobal().optStopConvAlerts && isBidPromptBlocked();
}

bool onlyPassesFrom(std::size_t first) {
    const std::vector<CallString>& auction = sharedGlobal().auctionHistory;
    const std::size_t from = std::min(first, auction.size());
    return std::all_of(auction.begin() + static_cast<std::ptrdiff_t>(from), auction.end(),
                       [](const CallString& call) { return call == "P"; });
}

bool isCallAlertDueAfter(bool forPasses) {
    if (!isCallAlertDue()) return false;
    // A pass carries no convention, save the answer to an ace ask over the opponents' call:
    // what the rules noted while passing is no alert.
    if (forPasses && sharedGlobal().alertAskerLetters[1] == kUnset) {
        clearBidAlertFlags();
        return false;
    }
    return true;
}

bool claimPossibleInAuction() {
    return sharedGlobal().auctionOverFlag != 0;
}

bool hintAvailableInAuction() {
    return !sharedGlobal().auctionOverFlag && isSouthsTurn();
}

void refreshHintInAuction() {
    AGlobal& g = sharedGlobal();
    if (!g.auctionOverFlag) g.menuEnabled["Hint"] = hintAvailableInAuction();
}

void refreshAuctionMenus() {
    AGlobal& g = sharedGlobal();
    g.menuEnabled["Force Lead Card..."] = false;
    g.menuEnabled["Claim..."] = claimPossibleInAuction();
    refreshHintInAuction();
}

std::optional<Refusal> enterCall(CallEntry& entry, char level, char strain) {
    std::optional<Refusal> refusal;
    const auto pressed = [&entry, &refusal](BoxButton button, char typed = ' ') {
        entry.press(button, typed);
        if (!refusal) refusal = entry.lastRefusal();
    };
    if (strain == 'p') {
        pressed(BoxButton::Pass);
    } else {
        pressed(BoxButton::Level, level);
        switch (strain) {
            case kClubLetter:
                pressed(BoxButton::Clubs);
                break;
            case kDiamondLetter:
                pressed(BoxButton::Diamonds);
                break;
            case kHeartLetter:
                pressed(BoxButton::Hearts);
                break;
            case kSpadeLetter:
                pressed(BoxButton::Spades);
                break;
            default:
                pressed(BoxButton::Notrump);
                break;
        }
    }
    pressed(BoxButton::Enter);
    return refusal;
}

// ---- The entry ---------------------------------------------------------------------------------

CallEntry::CallEntry(CallEntryHooks hooks) : m_hooks(std::move(hooks)) {}

void CallEntry::call(const std::function<void()>& hook) {
    if (hook) hook();
}

void CallEntry::runComputerBids() {
    const std::size_t before = sharedGlobal().auctionHistory.size();
    if (m_hooks.runComputerBids) {
        m_hooks.runComputerBids();
    } else {
        ::runComputerBids();
    }
    m_computersOnlyPassed = onlyPassesFrom(before);
}

void CallEntry::refreshAuction() {
    if (m_hooks.refreshAuction) {
        m_hooks.refreshAuction();
    } else {
        refreshAuctionMenus();
    }
}

void CallEntry::playBidAlertIfDue(bool forPasses) {
    if (!isCallAlertDueAfter(forPasses)) return;
    if (m_hooks.playBidAlert) {
        m_hooks.playBidAlert();
    } else {
        clearBidAlertFlags();
    }
}

void CallEntry::clearCall() {
    AGlobal& g = sharedGlobal();
    g.userCallLevel = ' ';
    g.userCallStrain = ' ';
    m_accumulator.clear();
}

void CallEntry::reset() {
    clearCall();
    call(m_hooks.showEntry);
}

void CallEntry::refuse(Refusal refusal) {
    m_lastRefusal = refusal;
    if (refusal != Refusal::WrongPosition) m_refused = true;
    if (m_hooks.refused) m_hooks.refused(refusal);
    reset();
    if (refusal == Refusal::Misbid) sharedGlobal().misBidMark = 0;
}

// Every press: South's mark on the call; South acts when the call can be South's, and a
// convention alert still unexplained is explained first.
void CallEntry::startPress() {
    AGlobal& g = sharedGlobal();
    m_refused = false;
    g.userCallMark = 'S';
    g.computerCalledMark = 0;
    if (g.optFastPlay || g.nextBidderLetter == 'S' || g.dealerSeat == kEast) {
        actAsSouth();
        loadHandForEvaluation();
    } else {
        g.lastPasserLetter = ' ';
    }
    playBidAlertIfDue();
}

void CallEntry::press(BoxButton button, char level) {
    AGlobal& g = sharedGlobal();
    const bool enter = button == BoxButton::Enter;
    m_lastRefusal.reset();
    m_computersOnlyPassed = false;

    // 1. Chicago scoring was just chosen: this press deals the first hand of the set.
    if (g.newHandOnNextBidClick) {
        g.newHandOnNextBidClick = 0;
        call(m_hooks.newHand);
        return;
    }

    // 2. No undo during the auction; a logic error is reported before anything else.
    g.menuEnabled["Undo"] = false;
    if (g.logicErrorFlag) {
        call(m_hooks.logicErrorWindow);
        g.logicErrorFlag = 0;
        return;
    }

    // 3. The hint is offered when the computer bids on, or at South's turn (also right after
    // East's call, when the loop waits for South).
    g.menuEnabled["Hint"] = hintAvailableInAuction();

    // Once the auction is over no call is taken: the table view follows.
    if (g.auctionOverFlag) {
        reset();
        call(m_hooks.showGameView);
        g.newDealReady = 0;
        return;
    }

    // 4. Step by step, a press after a finished entry starts a new call.
    const bool levelAwaitingStrain = isLevelChar(g.userCallLevel) && g.userCallStrain == ' ';
    bool newCallStarted = false;
    if (!g.hintRequested && !g.optFastPlay && g.dealerSeat != kEast && !levelAwaitingStrain &&
        !enter && g.nextBidderLetter != 'E' && g.userCallLevel == ' ' &&
        button != BoxButton::Double) {
        clearCall();
        newCallStarted = true;
    }

    // 5. A hint has made South's call after West: the prompt says what to press.
    if (!newCallStarted && !g.optFastPlay && !enter && g.nextBidderLetter == 'W' &&
        g.hintRequested && !isLevelChar(g.userCallLevel) && !isStrainChar(g.userCallStrain)) {
        call(m_hooks.showEnterBidMessage);
        return;
    }

    // 6. Every press starts alike.
    startPress();

    // 7. By the button.
    const char suit = suitLetterOf(button);
    if (button == BoxButton::Clear) {
        reset();
        return;
    }
    if (suit != 0) {
        // A suit names the strain of the level typed.
        if (g.userCallLevel == ' ') {
            refuse(Refusal::IncompleteBid);
            return;
        }
        g.userCallStrain = suit;
        m_accumulator += static_cast<char>(suit - 'a' + 'A');
    } else if (button == BoxButton::Double) {
        pressDouble();
        return;
    } else if (button == BoxButton::Pass) {
        pressPass();
        if (m_refused) return;
    } else if (button == BoxButton::Notrump) {
        g.userCallStrain = 't';
        if (g.userCallLevel == ' ') {
            refuse(Refusal::IncompleteBid);
            return;
        }
        m_accumulator += "NT";
    } else {
        // A level, or "Enter". A second level only while the computer is calling, step by step.
        if (!enter && g.userCallLevel != ' ' && (g.optFastPlay || g.actingLetter == 'S')) {
            refuse(Refusal::IncompleteBid);
            return;
        }
        m_accumulator += enter ? std::string("Enter") : std::string(1, level);
        // A call entered out of turn: refused, and the press lets the computer call instead.
        const bool callTyped =
            (g.userCallStrain != ' ' && g.userCallLevel != ' ') || g.userCallStrain == 'p';
        bool outOfTurn = false;
        if (!g.optFastPlay && enter && callTyped && g.nextBidderLetter != ' ' &&
            g.nextBidderLetter != 'S' && !(g.nextBidderLetter == 'E' && g.eastIsActing)) {
            refuse(Refusal::WrongPosition);
            outOfTurn = true;
        }
        if (!outOfTurn) {
            // South's turn (South's deal before any call, or right after East's call, whoever
            // dealt) needs a call: "Enter" alone never passes for South.
            const bool southToCall = isSouthsTurn();
            if (!g.optFastPlay && enter && southToCall && !isLevelChar(g.userCallLevel) &&
                g.userCallStrain == ' ') {
                refuse(Refusal::IncompleteBid);
                return;
            }
            if (g.hintRequested && !g.optFastPlay && g.nextBidderLetter != 'N' &&
                g.nextBidderLetter != 'S') {
                call(m_hooks.showEnterBidMessage);
            }
            g.userCallLevel = m_accumulator.front();
        }
    }

    // 8. A call is at most two characters, three for a notrump bid.
    if (!enter && m_accumulator.size() >= 3 &&
        !(button == BoxButton::Notrump && m_accumulator.size() == 3)) {
        refuse(Refusal::IncompleteBid);
        return;
    }

    // 9. to 13. The call is entered, or the computer calls, or the entry is shown.
    if (g.optQuickBid) {
        if (!quickBidStep()) return;
        showEntry(enter);
        return;
    }
    if (!enter) {
        showEntry(enter);
        return;
    }
    if (g.optFastPlay || g.userCallStrain == 'p' || isLevelChar(g.userCallLevel) ||
        isStrainChar(g.userCallStrain) || g.nextBidderLetter == 'S') {
        pressEnterWithCall();
        return;
    }
    pressEnterForComputer();
}

// "Pass": at most once, and not after a level under Fast Play. Under Quick Bid it is entered
// at once.
void CallEntry::pressPass() {
    AGlobal& g = sharedGlobal();
    if ((g.optFastPlay && g.userCallLevel != ' ') || g.userCallStrain == 'p') {
        refuse(Refusal::IncompleteBid);
        return;
    }
    g.userCallStrain = 'p';
    g.bidButtonsUsedMark = 1;
    if (g.bidderSeat == kSouth && ourStage() == 0) markPassedHand();
    if (g.userCallPending) {
        g.callLevel = g.contractCall[kCallLevel];
        g.callStrain = g.contractCall[kCallStrain];
        g.callBidder = g.contractCall[kCallLetter];
    }
    m_accumulator += 'P';
    if (g.optQuickBid) {
        recordPass();
        countPassForLho();
        executeGameBid();
        if (m_refused) return;
        call(m_hooks.showEntryLater);
    }
}

// "Db": a double of the opponents' bid or a redouble of their double, recorded at once.
void CallEntry::pressDouble() {
    AGlobal& g = sharedGlobal();
    // A double needs an opponent's bid (or their double, to redouble), South's turn, and no
    // level typed.
    const char bidder = g.callBidder;
    const bool opponentsCall =
        bidder == 'E' || bidder == 'W' || bidder == 'N' || bidder == 'S' || bidder == kDoubledMark;
    if (g.userCallLevel != ' ' || g.auctionOverFlag || !opponentsCall) {
        refuse(Refusal::IncompleteBid);
        return;
    }
    if (!isSouthsTurn()) {
        // Out of turn: the alert says "Enter" has been selected, and so the press lets the
        // next computer seat call, as "Enter" would.
        refuse(Refusal::WrongPosition);
        pressEnterForComputer();
        return;
    }
    actAsSouth();
    loadHandForEvaluation();
    if (bidder == partnerLetter() || bidder == g.actingLetter) {
        refuse(Refusal::IncompleteBid);
        return;
    }

    // The double is read and recorded; a double the rules cannot stand is refused and leaves
    // the record as it was (no call, no marks, no alert pending for the computer's calls),
    // except the refusal's own mark, which lasts for the rest of the deal.
    const AGlobal before = g;
    interpretUserDouble();
    if (g.auctionHistory.size() == before.auctionHistory.size()) {
        const Flag refusalMark = g.userCallConventionMark;
        g = before;
        g.userCallConventionMark = refusalMark;
        refuse(Refusal::IncompleteBid);
        return;
    }
    if (g.callBidder == kRedoubledMark) {
        g.doubleStateMark = 1;
    } else if (g.callBidder == kDoubledMark) {
        g.doubleCallMark = 1;
    }
    // The side's marks follow the double before anyone else calls or an alert is looked for.
    interpretUserCall();
    markLastBidder();
    playBidAlertIfDue();

    // The computer seats answer.
    g.auctionStartedByUser = 1;
    g.hintRequested = 0;
    g.userCallAccepted = 0;
    runComputerBids();
    recordFinalContract();
    g.userCallPending = 0;
    m_accumulator.clear();
    call(m_hooks.showEntry);
    if (g.optQuickBid) call(m_hooks.showEntryLater);
    g.auctionStartedByUser = 0;
    refreshAuction();
    // The computer seats' conventional answer to the double is explained now, as after any
    // other call of South's; left pending, it came up at the next press, beside that press's
    // own alert.
    playBidAlertIfDue(m_computersOnlyPassed);
    g.allowNewHand = 0;
    // Step by step the double waits for "Enter" like any other call of South's.
    if (!g.auctionOverFlag) promptAfterSouthsCall();
    if (g.auctionOverFlag) {
        call(m_hooks.showGameView);
        g.newDealReady = 0;
    }
}

// "Enter" with a call typed, or at South's turn: the call is executed.
void CallEntry::pressEnterWithCall() {
    AGlobal& g = sharedGlobal();
    executeGameBid();
    if (m_refused) return;
    // Four passes end the deal.
    if (allPositionsPassed()) {
        call(m_hooks.passedOut);
        return;
    }
    if (g.callBidder == 'S') playBidAlertIfDue(m_computersOnlyPassed);
    recordFinalContract();
    g.auctionStartedByUser = 0;
    g.computerCalledMark = 1;
    promptAfterSouthsCall();
    showEntry(true);
}

// Step by step, after South's call and the computer seat's answer: the prompt says what the
// next press is for ("Enter" for the next computer seat, or South's own call).
void CallEntry::promptAfterSouthsCall() {
    AGlobal& g = sharedGlobal();
    if (g.optFastPlay) return;
    if (g.nextBidderLetter != 'S' && g.nextBidderLetter != 'N' && !g.eastIsActing) {
        call(m_hooks.showEnterBidMessage);
    }
    if ((g.nextBidderLetter == 'S' && g.eastIsActing) ||
        (g.dealerSeat == kNorth && g.nextBidderLetter == 'N')) {
        g.nextBidderLetter = 'W';
        call(m_hooks.showEnterBidMessage);
        g.westCallMade = 1;
        g.eastIsActing = 0;
    }
}

// "Enter" with nothing typed while the computer seats call step by step: one of them calls.
void CallEntry::pressEnterForComputer() {
    AGlobal& g = sharedGlobal();
    // Right after East's call it is South's turn (unless East dealt).
    if (g.eastIsActing && !g.auctionOverFlag && g.dealerSeat != kEast) {
        refuse(Refusal::IncompleteBid);
        return;
    }

    runComputerBids();
    refreshAuction();
    // The computer seat's conventional call is explained now, not at South's next press.
    playBidAlertIfDue(m_computersOnlyPassed);

    // The prompt for the next press; "Enter" was no call of South's, so nothing stays typed
    // (a level of 'E' left behind would refuse South's double at the next turn).
    const bool overAfterNorth = g.auctionOverFlag && g.nextBidderLetter == 'N';
    if (!g.hintRequested && g.nextBidderLetter != 'S' && g.eastIsActing && !overAfterNorth) {
        call(m_hooks.showEnterBidMessage);
    } else if (g.nextBidderLetter == 'S' && g.eastIsActing && !g.auctionOverFlag &&
               g.dealerSeat == kWest) {
        g.nextBidderLetter = 'S';
        call(m_hooks.showEnterBidMessage);
        g.nextBidderLetter = 'W';
    } else if (!g.hintRequested && g.nextBidderLetter != 'S' && !overAfterNorth) {
        call(m_hooks.showEnterBidMessage);
    }

    clearCall();
    if (g.auctionOverFlag) {
        if (g.westPassCount > 0 && g.eastPassCount > 0 && g.southPassCount > 0 &&
            g.northPassCount == 0 && g.callBidder == 'W') {
            g.auctionHistory.pop_back();
            refreshAuction();
            g.hintRequested = 1;
        } else if (g.westPassCount == 0 && g.eastPassCount > 0 && g.southPassCount > 0 &&
                   g.northPassCount > 0 && g.eastIsActing) {
            refreshAuction();
        }
        call(m_hooks.showGameView);
        g.newDealReady = 0;
    }
    if (g.hintRequested && g.nextBidderLetter == 'E') call(m_hooks.showEnterBidMessage);
}

// Quick Bid: a complete call is executed at once. False when the press was refused.
bool CallEntry::quickBidStep() {
    AGlobal& g = sharedGlobal();
    if (isCompleteBid(g)) {
        executeGameBid();
        if (m_refused) return false;
        playBidAlertIfDue(m_computersOnlyPassed);
    } else if (isLevelChar(g.userCallLevel)) {
        g.userCallStrain = ' ';
    } else if (g.userCallStrain != 'p') {
        refuse(Refusal::IncompleteBid);
        return false;
    }
    return true;
}

// The call as it stands in the field; under Quick Bid a complete call is cleared a moment
// later. After "Enter" (or any call under Quick Bid) the grids follow the auction.
void CallEntry::showEntry(bool enterPressed) {
    AGlobal& g = sharedGlobal();
    call(m_hooks.showEntry);
    if (g.optQuickBid && (isCompleteBid(g) || g.userCallStrain == 'p')) {
        m_accumulator.clear();
        call(m_hooks.showEntryLater);
        g.userCallLevel = ' ';
        g.userCallStrain = ' ';
    }
    if (g.optQuickBid || enterPressed) {
        refreshAuction();
        if (g.callBidder != 'S') playBidAlertIfDue(m_computersOnlyPassed);
    }
    if (g.auctionOverFlag) {
        call(m_hooks.showGameView);
        g.newDealReady = 0;
    }
}

void CallEntry::executeGameBid() {
    AGlobal& g = sharedGlobal();
    const char level = g.userCallLevel;
    const char strain = g.userCallStrain;
    const bool pass = strain == 'p';
    const bool hasLevel = isLevelChar(level);

    // 1. South's hand is the one evaluated.
    g.workHandSeat = kSouth;

    // A level without a strain is not yet a bid.
    if (hasLevel && !isStrainChar(strain)) {
        refuse(Refusal::IncompleteBid);
        return;
    }

    // 2. After a misbid only a pass, or the misbid strain at a sufficient level, is allowed.
    if (g.callEntryState > 0 && !pass &&
        (strain != g.userCallCheckDigits[2] || level <= g.userCallCheckDigits[1])) {
        refuse(Refusal::Misbid);
        return;
    }

    // 3. A bid must outrank the contract so far (levels, then strains c < d < h < s < t).
    if (!pass && hasLevel) {
        const auto [contractLevel, contractStrain] = contractSoFar();
        if (level < contractLevel || (level == contractLevel && strain <= contractStrain)) {
            commitUserCall();
            refuse(Refusal::Misbid);
            return;
        }
    }

    // 4. Nothing typed: refused under Fast Play; otherwise ignored during the computer's turns.
    if (!pass && !hasLevel) {
        if (g.optFastPlay) {
            refuse(Refusal::IncompleteBid);
            return;
        }
        if (!g.auctionOverFlag && g.nextBidderLetter != 'S') return;
    }

    // 5. The user's own call ends any hint.
    g.hintRequested = 0;

    // 6. With nothing typed the entry goes on only over North-South's pass.
    if (!pass && !hasLevel) {
        const bool nsPassed =
            g.nsLastCall[kCallLevel] == kNoLevel && g.nsLastCall[kCallStrain] == kNoStrain;
        if (!nsPassed || g.auctionHistory.empty() || g.auctionHistory.back() != "P") return;
    }

    // 7. South calls.
    actAsSouth();
    if (!g.optQuickBid) m_accumulator.clear();
    g.userCallPending = 0;

    // 8. The call is recorded by its strain.
    bool bid = false;
    if (strain == kNotrumpLetter) {
        g.doubleMark = 0;
        recordUserBid();
        g.auctionStartedByUser = 1;
        bid = true;
    } else if (isSuitLetter(strain)) {
        g.doubleMark = 0;
        recordUserSuitBid();
        g.auctionStartedByUser = 1;
        bid = true;
    } else if (pass && (level == 'P' || !g.optFastPlay)) {
        // A pass typed with "Pass" under Quick Bid was recorded by the button.
        recordPass();
        if (!g.optFastPlay) {
            if (ourStage() == 0) markPassedHand();
            g.nextBidderLetter = 'S';
        }
        countPassForLho();
        if (g.optQuickBid && allPositionsPassed()) {
            call(m_hooks.passedOut);
            return;
        }
        g.callEntryFlag = 1;
    }

    // 9. The recorder found the bid insufficient.
    if (g.misBidMark) {
        refuse(Refusal::Misbid);
        return;
    }

    // 10. The call stands: it is read for the side's marks while the contract so far is still
    // the bid before it, then the computer seats call on. The user's bid becomes the contract
    // so far, as a computer seat's bid does: their rules keep or put back the current call from
    // that record, which must not bring back the bid before the user's.
    g.callEntryState = 0;
    interpretUserCall();
    if (bid) {
        markLastBidder();
        saveContract();
    }
    if (g.optQuickBid) recordFinalContract();
    playBidAlertIfDue(pass);
    if (!g.optFastPlay && !g.callEntryFlag) g.nextBidderLetter = 'S';
    g.userCallAccepted = 0;
    runComputerBids();

    // 11. The entry is done.
    if (g.optQuickBid) {
        g.allowNewHand = 0;
        return;
    }
    if (g.auctionOverFlag) {
        if (allPassCountersPositive()) {
            if (!g.auctionHistory.empty()) g.auctionHistory.pop_back();
        } else {
            g.westPassCount = 0;
        }
    }
    g.allowNewHand = 0;
    g.userCallStrain = ' ';
    g.userCallLevel = ' ';
}

}  // namespace ui_logic
