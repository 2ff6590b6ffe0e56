// The bidding box's call entry on the record: what each press of its buttons does to South's
// call, from the first character typed to the call recorded and answered by the computer
// seats. The bidding-box controller, the self-play driver and the tests all press through a
// CallEntry, so they run the very same steps.
//
// The interface's own parts (the alerts, the message line, the grids, the field under the
// buttons, the table view) come in through CallEntryHooks; a hook left empty does only the
// record's part, which is what the driver and the engine's tests want.
//
//   ui_logic::CallEntry entry;            // the record's part alone
//   entry.pressLevel('1');
//   entry.press(ui_logic::BoxButton::Spades);
//   entry.press(ui_logic::BoxButton::Enter);  // South's 1♠, and the computer seats call on
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace ui_logic {

// The buttons of the bidding box.
enum class BoxButton {
    Level,  // "1" to "7"
    Clubs,
    Diamonds,
    Hearts,
    Spades,
    Notrump,
    Pass,
    Double,  // "Db": a double, or a redouble of the opponents' double
    Clear,
    Enter,
};

// Why a press was refused. Each refusal clears the call typed so far.
enum class Refusal {
    IncompleteBid,  // the call cannot be entered as it stands
    WrongPosition,  // a call typed out of turn; the press goes on as a plain "Enter"
    Misbid,         // an insufficient bid; the strain to bid is userCallCheckDigits[2]
};

struct CallEntryHooks {
    // The computer seats call (the auction loop); empty: runComputerBids().
    std::function<void()> runComputerBids;
    // Explains the conventional call that holds the prompt, and clears the alert flags;
    // empty: the flags are cleared.
    std::function<void()> playBidAlert;
    // The alert of a refusal, shown before the call is cleared.
    std::function<void(Refusal)> refused;
    // All four seats have passed: the pass-out sheet.
    std::function<void()> passedOut;
    // The prompt in the message line (it reads nextBidderLetter).
    std::function<void()> showEnterBidMessage;
    // The auction grids refilled; empty: the menus that follow the auction (refreshAuctionMenus).
    std::function<void()> refreshAuction;
    // The table view replaces the bidding view, after its pause.
    std::function<void()> showGameView;
    // The field under the buttons shows the call typed (accumulator()) now, and under Quick
    // Bid once more after the complete call has stood in it for a moment.
    std::function<void()> showEntry;
    std::function<void()> showEntryLater;
    // A press that deals the first hand of a Chicago set, and one that meets a logic error.
    std::function<void()> newHand;
    std::function<void()> logicErrorWindow;
};

class CallEntry {
public:
    explicit CallEntry(CallEntryHooks hooks = {});

    // One press of a button; `level` is '1' to '7' for BoxButton::Level.
    void press(BoxButton button, char level = ' ');
    void pressLevel(char level) { press(BoxButton::Level, level); }
    // The refusal met by the last press, if any.
    std::optional<Refusal> lastRefusal() const { return m_lastRefusal; }

    // The call typed so far, as the field shows it: "1", "1S", "2NT", "P".
    const std::string& accumulator() const { return m_accumulator; }
    void setAccumulator(std::string text) { m_accumulator = std::move(text); }

    // The call is checked, recorded for South and answered by the computer seats.
    void executeGameBid();
    // Nothing typed: the call and the field are emptied.
    void reset();
    // Refuses the press: the alert, then the call cleared (and after a misbid, its mark).
    void refuse(Refusal refusal);
    // A due convention alert is shown; when the calls it would explain were all passes (South's
    // own, or the computer seats' since South's call), it is dropped unseen.
    void playBidAlertIfDue(bool forPasses = false);

private:
    void startPress();
    void clearCall();
    void pressPass();
    void pressDouble();
    void pressEnterWithCall();
    void pressEnterForComputer();
    void promptAfterSouthsCall();
    bool quickBidStep();
    void showEntry(bool enterPressed);
    void runComputerBids();
    void refreshAuction();
    static void call(const std::function<void()>& hook);

    CallEntryHooks m_hooks;
    std::string m_accumulator;
    bool m_refused = false;  // this press was refused and goes no further
    std::optional<Refusal> m_lastRefusal;
    bool m_computersOnlyPassed = false;  // this press's computer calls were all passes
};

// South's call as the bidding box enters it with Quick Bid off: the level and the strain
// ('c', 'd', 'h', 's', 't'), or "Pass" for strain 'p', then "Enter". The first refusal
// met, if any.
std::optional<Refusal> enterCall(CallEntry& entry, char level, char strain);

// True when the auction holds at least four calls and the first four are passes.
bool allPositionsPassed();
// A convention alert is due before the next prompt: alerts are on and a meaning is pending.
bool isCallAlertDue();
// The calls recorded from the auction's `first` call on (counted from 0) are all passes; true
// when there are none (a loop that took a call back added none).
bool onlyPassesFrom(std::size_t first);
// isCallAlertDue(), for calls that were all passes when `forPasses`: a pass carries no
// convention (save the answer to an ace ask over the opponents' call), so what the rules noted
// while passing is cleared unseen and no alert is due. Every path that explains the computer's
// calls (the box's presses, the deal's first prompt, "Hint") asks this.
bool isCallAlertDueAfter(bool forPasses);
// The menus that follow the auction: "Force Lead Card..." off, and "Claim..." once the
// auction has ended in a contract (claimPossibleInAuction): a claim counts tricks in a
// contract, so while the calls go on the claim window could only refuse.
bool claimPossibleInAuction();
// "Hint" makes South's call, so during the auction it is offered exactly when South is to
// call: always under Fast Play (the computer seats call on to South's turn), and step by step
// once the calls have come round to South.
bool hintAvailableInAuction();
// "Hint" follows hintAvailableInAuction() while the auction goes on; the play sets it itself.
void refreshHintInAuction();
void refreshAuctionMenus();

}  // namespace ui_logic
