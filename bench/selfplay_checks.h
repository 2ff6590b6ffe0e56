// The invariants of a deal, checked from the game record while the self-play driver plays it,
// and a score sheet of the checker's own, kept by the laws of rubber bridge and of Chicago, that
// every scored deal must agree with.
//
// The checker reads the record only; it never writes it. Each broken invariant is listed once,
// with the deal and the point of play where it was found.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace selfplay {

// How the table came to deal the hand the checker is told about.
enum class DealKind {
    First,         // the first deal of the run
    Next,          // "Continue" on the score sheet, or the next deal of a new rubber
    AfterPassOut,  // "Continue" on the pass-out sheet
    Rebid,         // "Rebid": the same cards bid again
    Given,         // a given deal, dealt as a saved hand is: its own dealer, played unscored
};

// A contract as the checker reads it from the auction.
struct Contract {
    int level = 0;      // 0: no contract (passed out, or the auction is not over)
    char strain = 'b';  // 'c', 'd', 'h', 's', 't'
    int factor = 1;     // 1, 2 doubled, 4 redoubled
    int declarer = 0;   // seat 1..4: the first of the side to name the strain
};

class Checker {
public:
    // A disabled checker checks nothing; it still keeps what report() is told.
    Checker(bool chicago, bool enabled);

    const std::vector<std::string>& violations() const { return m_violations; }
    bool clean() const { return m_violations.empty(); }
    // Sets where the next violations are said to be found, e.g. "deal 7, trick 3".
    void setPlace(std::string place) { m_place = std::move(place); }
    // A fault the table met itself (a seat asked to play out of turn, an auction or a play
    // that does not end). The deal is given up, so the score sheets are not compared again.
    void report(const std::string& what);

    // The hand is dealt and the computer seats have called up to South's first turn.
    void dealt(DealKind kind);
    // After calls: the calls so far form a legal auction, an ended auction has fixed the right
    // contract, and (when the auction loop has just returned) it is South's turn unless the
    // auction is over.
    void afterCalls(bool loopReturned);
    // The same hand is dealt again and its auction starts afresh (a given auction recorded in
    // place of the engine's): the contract read from the earlier auction is forgotten.
    void auctionRestarted();
    // A card has been committed (or tricks taken back): every card is in its hand or in a
    // trick, every trick was played in turn and followed suit, and its winner is right.
    void afterCard();
    // The play of the same contract starts again from the opening lead.
    void playRestarted();

    // Scoring: before the engine scores the deal (claimedNsTricks is -1 when the cards were
    // played out) and after it; the engine's sheet must then agree with the checker's.
    void beforeScore(int claimedNsTricks);
    void afterScore();
    // The last deal's score has been taken back ("Rebid" or "Replay Cards").
    void scoreTakenBack();

    // The contract the checker read from the auction (level 0 when none).
    const Contract& contract() const { return m_contract; }

private:
    struct Side {
        int above = 0;
        int below = 0;
        int part = 0;   // trick scores towards the game in play (Chicago: the carried part score)
        int games = 0;  // games won in this rubber
        bool vulnerable = false;
    };
    struct Sheet {
        Side ns;
        Side ew;
        int dealNumber = 0;   // Chicago: 1..4 within the set
        int firstDealer = 0;  // Chicago: the dealer of the set's first deal
        bool over = false;    // the rubber (the set) has ended with the last deal scored
    };

    void violation(const std::string& what);
    void checkDeal();
    void checkDealer(DealKind kind);
    void readAuction(bool& legal, bool& over, bool& passedOut, int& nextCaller);
    void checkContract();
    void followContract();
    void checkTricks();
    void checkHands();
    void checkPlayedCards();
    void checkSheetAgrees(const char* when);
    void scoreOnSheet(int nsTricks);
    int honoursOfSide(int seat) const;

    bool m_chicago;
    bool m_enabled;
    std::string m_place;
    std::vector<std::string> m_violations;
    bool m_sheetTrusted = true;  // false after the first disagreement, which is reported once
    bool m_dealFaulty = false;   // a violation was found in this deal: its later checks are moot

    int m_dealer = 0;  // the dealer the checker expects for the deal
    int m_lastDealer = 0;
    std::array<std::array<int, 14>, 5> m_dealtCards{};  // the last deal, as cards 1..52 by seat
    Contract m_contract;
    bool m_auctionOver = false;
    bool m_claimed = false;

    Sheet m_sheet;
    Sheet m_sheetBeforeDeal;
};

}  // namespace selfplay
