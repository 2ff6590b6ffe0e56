// The table of the self-play driver: the steps of the main window (a new hand), the bidding
// box, the play-phase controller and the score sheet, each calling the engine in the order the
// interface does, with a simulated user whose choices come from the seed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "bench/selfplay.h"
#include "bench/selfplay_checks.h"
#include "bench/selfplay_pbn.h"

namespace selfplay {

// The simulated user's choices: a fixed pseudo-random sequence from the seed, the same on every
// platform.
class Choices {
public:
    explicit Choices(std::uint64_t seed) : m_state(seed ^ 0x9e3779b97f4a7c15ULL) {}
    std::uint64_t next();
    int below(int bound);      // 0 .. bound - 1; 0 when bound < 1
    bool percent(int chance);  // true chance times in a hundred

private:
    std::uint64_t m_state;
};

// What the report tells of one deal: the auction, the cards and the score of each time it
// was bid and played, and as details the hands, the user's table actions and each trick.
struct DealLog {
    struct Line {
        bool detail;
        std::string text;
        bool trace = false;  // a line of the decision trace: printed when tracing, not hashed
    };
    int number = 0;
    std::vector<Line> lines;
    std::string summary;  // the one-line account: dealer, contract, tricks, score
    PbnGame pbn;          // the deal as finally bid and played
};

class Table {
public:
    Table(const Options& options, Summary& summary);

    // Start-up: the record's start-up values, the registered settings, the first deal.
    void startUp();
    // Plays the deal on the table to its end; then "Continue" deals the next one, unless this
    // is the last deal of the run.
    DealLog playDeal(int number, bool last);

    const Checker& checker() const { return m_checker; }

private:
    enum class AuctionEnd { PassedOut, Contract, Abandoned };
    enum class PlayEnd { Scored, Claimed, Abandoned };
    enum class Turn { WaitForClear, Computer, User };
    enum class Move { Committed, Stopped, Failed };
    // What came of a turn of the user's: a card played (or the computer's, after "Undo" or on
    // a hint), the user still to play, a claim, or a fault that ends the deal.
    enum class UserAction { CardPlayed, StillToPlay, Claimed, Failed };

    // Start-up and the new hand (the main window).
    void newHandAction();
    void playNewHand();
    void varyConventions();
    void dealt(DealKind kind);
    void abandonDeal(const std::string& why);

    // The auction (the bidding box).
    void computerBids();
    void traceCalls(std::size_t before);
    AuctionEnd runAuction();
    AuctionEnd runScriptedAuction();
    void scriptedCall(int seat);
    // The seat acts and its hand is valued, as the bidding rules load it before a call.
    void actAndValueSeat(int seat);
    void southCalls();
    void startCallEntry();
    void pressBid(char level, char strain);
    void pressPass();
    void pressEnter();
    void executeGameBid();
    void pressDouble();
    void hintInAuction();
    void afterUserCall();
    void playBidAlertIfDue();
    void refreshAuctionViews();
    bool allPositionsPassed() const;
    bool passedOut() const;
    int nextCaller() const;

    // The play (the play-phase controller and the user's card play).
    void showGameView();
    void viewWillAppear();
    PlayEnd runPlay();
    Turn checkForComputerAutoMove();
    Move nextMove();
    bool cursorCardIsLegal(int seat, std::string& why) const;
    UserAction userTurn();
    UserAction engineSouthTurn(int seat);
    bool userPlaysCard(int seat);
    UserAction undoCommand();
    bool hintInPlay();
    void claim();
    void forceLead();
    void replayCardsMenuAction();
    void afterCardCommitted();

    // The score sheet.
    void scoreDeal();
    void continueAfterScore();
    void continueAfterPassOut();
    void reDo();
    void displayRebidHand();
    void displayNewRubber();
    void closingSteps();
    void countRubbersWon();
    void quit();

    // A given deal (Options::given): dealt as a saved hand is; its auction recorded as given
    // when the engine's own calls differ.
    void dealGivenHand();
    void startGivenAuction(bool computerCalls);
    AuctionEnd runGivenAuction();
    void recordGivenCall(int seat, const std::string& call);

    // The report.
    void log(const std::string& line, bool detail = true);
    // The decision trace: the deciders noted since the last call of either.
    void clearTrace();
    std::string traceText() const;
    void logTrace(const std::string& line);
    void fillPbnGame(PbnGame& game, const std::vector<std::string>& auction,
                     const Contract& contract, int nsTricks) const;
    std::string handsText() const;
    std::string pbnDealText() const;
    std::string replayArguments() const;
    std::string cardsText() const;
    std::string auctionText() const;
    std::string scoreText() const;

    const Options& m_options;
    Summary& m_summary;
    Checker m_checker;
    Choices m_choices;
    DealLog* m_log = nullptr;
    std::vector<std::string> m_pendingTrace;  // trace lines made while no deal was logged

    DealKind m_nextDealKind = DealKind::First;
    bool m_abandoned = false;
    bool m_scripted = false;       // the driver records every seat's calls in this auction
    bool m_hintPassOut = false;    // the hint's own pass-out test opened the pass-out sheet
    bool m_pendingMisbid = false;  // the bidding box holds a misbid alert for the next step
    int m_southBids = 0;           // South's bids in this auction
    bool m_nsVulnerable = false;   // the vulnerability as the deal was dealt
    bool m_ewVulnerable = false;
    BelowTheLine m_belowTheLine{};  // the score sheet's points below the line as dealt
    // The conventions drawn for the deal (Options::variedConventions); none otherwise.
    std::optional<Conventions> m_drawnConventions;
    std::string m_replayArguments;  // the driver's arguments that replay the deal alone
    int m_undosLeft = 0;  // the simulated user's budget of table actions per deal
    int m_hintsLeft = 0;
    int m_claimsLeft = 0;
    int m_forcedLeadsLeft = 0;
    int m_replaysLeft = 0;
    int m_rebidsLeft = 0;
};

}  // namespace selfplay
