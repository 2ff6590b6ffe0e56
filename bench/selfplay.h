// The headless self-play driver: plays whole deals through the engine's entry points in the
// order the table's controllers call them (the new hand, the bidding box, the auction loop, the
// play-phase controller, the score sheet), with a simulated user at South whose every choice
// follows from the seed. The computer seats call and play through the engine, by their bidding
// rules in every deal (the driver records an auction itself only when asked to, for the card
// play's soak). Every computer card is the engine's, committed through the same commit path
// the table uses.
//
// A run prints one block per deal (the calls, the contract, the cards and the score) and a
// signature, a hash of everything printed, so that any change in the engine's behaviour shows.
// After every call and every card the driver checks the deal's invariants (selfplay_checks.h)
// and lists whatever it finds wrong.
#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace selfplay {

// The score sheet's trick points below the line, by row 1..6 (slot 0 unused).
using BelowTheLine = std::array<int, 7>;

// How often, in percent of the occasions, the driver records a whole auction itself and the
// simulated user calls, doubles, or does something besides calling and playing a card.
struct Habits {
    // With random auctions on (Options::randomAuctions): deals whose auction the driver records
    // seat by seat at random, from South's first turn, through the recorders the bidding rules
    // use, so that the card play meets contracts the bidding rules seldom reach.
    int scriptedAuction = 35;
    int bidAtFirstTurn = 80;      // South bids (rather than passes) at its first turn
    int doubleWhenPossible = 30;  // South doubles the opponents' bid when it may
    int hintInAuction = 4;        // "Hint" at South's turn to call
    int hintInPlay = 3;           // "Hint" at a turn of the user's in the play
    int undoAtTurn = 3;           // "Undo" at a turn of the user's while it is enabled
    int claimAtTrick = 1;         // "Claim..." at a turn of the user's that starts a trick
    int forceLead = 4;            // "Force Lead Card..." before a computer seat's opening lead
    int forceLeadNotHeld = 30;    // of those, a card the leader does not hold
    int replayCards = 5;          // "Replay Cards" on the score sheet
    int rebid = 3;                // "Rebid" on the score sheet or the pass-out sheet
};

// Nothing but calls and cards: no hints, undos, claims, forced leads, replays or rebids.
Habits plainHabits();

// The settings as they are registered, which self-play runs under: the Advanced level, the
// table options, both sides' conventions as a new player gets them and every convention
// alert, copied into the record; Chicago scoring or rubber bridge.
void applyRegisteredSettings(bool chicago);

// One side's conventions as the preferences set them: each group of switches that the settings
// hold one at a time (the system, the notrump range, the defence to their 1NT, the two-level
// openings) by its choice, the others on or off.
struct SideConventions {
    enum Defence { Astro, Dont, Becker, Landy, Brozel, Natural, Cappelletti, Ripstra,
                   TransferOvercalls, NoDefence };
    bool acol = false;          // else American Standard
    int notrumpRange = 1;       // 0 12-14 (the weak notrump), 1 15-17, 2 16-18
    Defence defence = Natural;  // to their 1NT
    bool strongTwos = false;    // else weak twos
    bool lebensohl = false;
    bool gerber = false;
    bool benjaminTwos = false;
    bool herbertNegatives = false;
};

// Sets North-South's conventions (eastWest false) or East-West's.
void applySideConventions(bool eastWest, const SideConventions& side);

// Both sides' conventions, North-South's first.
struct Conventions {
    SideConventions northSouth;
    SideConventions eastWest;
};

// The conventions as words, North-South's then East-West's apart by ':', each side's apart by
// ',': the system (american, acol), the notrump range (12-14, 15-17, 16-18), the defence to
// their 1NT (astro, dont, becker, landy, brozel, natural, cappelletti, ripstra, transfers,
// no-defence), the two-level openings (weak-twos, strong-twos), then any of lebensohl, gerber,
// benjamin, herbert. E.g. "american,15-17,natural,weak-twos:acol,12-14,landy,strong-twos,gerber".
std::string conventionsText(const Conventions& conventions);

// Reads conventionsText's words; a side's word left out keeps a new player's choice. False on
// a word that names no convention, or without the ':'.
bool readConventions(const std::string& text, Conventions& conventions);

// A deal given to the table, as "Replay Saved Hand..." deals one: the four hands in PBN deal
// notation, the dealer and the vulnerability; and, when given, the auction it was bid with.
struct GivenDeal {
    std::string deal;  // "N:<north> <east> <south> <west>", each "spades.hearts.diamonds.clubs"
    int dealer = 0;    // seat 1..4
    bool nsVulnerable = false;
    bool ewVulnerable = false;
    // The calls from the dealer as the record keeps them ("1c", "1t", "P", "Db", "RD"); when
    // empty the engine bids at all four seats.
    std::vector<std::string> auction;
    // The rubber's trick points below the line, [1..3] North-South's in the rubber's first,
    // second and third game, [4..6] East-West's (the score sheet's rows), as the bidding
    // rules read the part-scores; all 0 when not given. The games they hold tell the game in
    // play.
    BelowTheLine belowTheLine{};
    // Under Chicago scoring, the deal's number in the set (1..4); 0 when not given (the first).
    int chicagoDeal = 0;
    // The conventions the deal was bid with, when not a new player's.
    std::optional<Conventions> conventions;
};

// Reads "70,0,0:0,40,0" (North-South's three games, then East-West's; missing ones 0) into the
// rows [1..6]. False on anything else.
bool readBelowTheLine(const std::string& text, BelowTheLine& rows);

// The rows as readBelowTheLine reads them.
std::string belowTheLineText(const BelowTheLine& rows);

// Reads an auction written as "P 1C 1H X XX 1NT Pass" (calls from the dealer, apart by
// spaces; "Pass" or "P", "X", "Dbl" or "Db", "XX", "Rdbl" or "RD", so that the calls as the
// driver's report prints them are read back; strains C D H S NT, or T as the report prints
// it) into the record's calls.
// False on a word that is no call.
bool readAuctionText(const std::string& text, std::vector<std::string>& calls);

struct Options {
    std::uint64_t seed = 1;
    int deals = 10;        // deals to finish (scored, or passed out)
    bool chicago = false;  // Chicago scoring instead of rubber scoring
    bool verbose = false;  // the hands, the user's table actions and each trick in the report
    bool checks = true;    // check the invariants after every call and card
    bool timing = false;   // time the computer's calls, cards and opening leads
    // South calls and plays by the engine's "Hint" at every turn of the user's (North's cards
    // too when North-South declare), so that the engine plays all four seats; the driver then
    // records no auction itself. The other table actions keep their habits.
    bool engineSouth = false;
    // Random auctions: in Habits::scriptedAuction percent of the deals South does not deal (and
    // never with the engine at South), the driver records every seat's calls at random in place
    // of the bidding rules', for the card play's soak. Off, the computer's seats bid by their
    // rules in every deal.
    bool randomAuctions = false;
    // Each deal draws the conventions of each side anew from a new player's (the system, the
    // notrump range, the defence to their 1NT, Lebensohl, Gerber, the two-level openings), so
    // that a run reaches the rule sets that a new player's settings leave switched off.
    bool variedConventions = false;
    // Every finished deal, as finally bid and played, is written here as a PBN game.
    std::ostream* pbn = nullptr;
    Habits habits;
    // The one deal to play instead of seeded ones (the run's deals are then 1, the engine at
    // South, the plain habits).
    std::optional<GivenDeal> given;
    // The report names, for each computer call and card, the stage routine, the tree and the
    // rule sets (and, where a cascade keeps its rules in a table, the rule) that decided it.
    // The trace lines are left out of the signature.
    bool trace = false;
    // Just before the engine chooses the card of this seat (1..4) at this trick (1..13) the
    // driver calls selfplayBreak(), a place for a debugger's breakpoint.
    int breakTrick = 0;
    int breakSeat = 0;
};

// Called just before the card asked for by Options::breakTrick and breakSeat is chosen; it
// does nothing, and is never inlined, so that a debugger can stop there.
void selfplayBreak();

// Steady-clock times, in microseconds, of the computer's moves: each call (a run of the auction
// loop shared among the calls it made), each card of the play after the opening lead, of those
// the cards led to a trick (and of those, the ones led at notrump), and each opening lead.
// Kept only when Options::timing is set.
struct Timings {
    std::vector<double> calls;
    std::vector<double> cards;
    std::vector<double> cardsLed;
    std::vector<double> cardsLedNotrump;
    std::vector<double> leads;
};

struct Summary {
    int deals = 0;   // deals finished
    int played = 0;  // of those, deals played to the end or claimed
    int passedOut = 0;
    int abandoned = 0;  // deals given up on a fault (the auction or the play found no end)
    int calls = 0;
    int cards = 0;  // cards committed, taken-back cards included
    int undos = 0;
    int hints = 0;
    int claims = 0;
    int forcedLeads = 0;
    int replays = 0;
    int rebids = 0;
    int southChoices = 0;  // with the engine at South: turns where the hint gave no call or card
    int rubbersNs = 0;     // rubbers (Chicago: sets) won
    int rubbersEw = 0;
    // Cards the engine's rules answered that the seat could not play, which the engine's guard
    // replaced by the general chooser's card; and where, "deal 12, trick 6, W" (at most 50).
    int answersReplaced = 0;
    std::vector<std::string> replacedAnswers;
    // Cards a following or opening-lead rule decided that the seat could not play, overruled
    // by those rule sets' exit guard.
    int answersOverruled = 0;
    std::vector<std::string> overruledAnswers;  // where, as for the replaced ones (at most 50)
    int eastWestDeclared = 0;                   // contracts reached, East or West declaring
    int doubled = 0;                            // contracts reached doubled or redoubled
    std::uint64_t signature = 0;                // hash of the whole report
    std::vector<std::string> violations;        // invariants found broken, in order (at most 50)
    Timings timings;
};

// The driver's command line, the words after the program's name, read into options (and the
// PBN file's path into pbnPath). Empty when the words read; otherwise what is wrong with them,
// "usage" when the words do not fit the usage line.
std::string readArguments(const std::vector<std::string>& words, Options& options,
                          std::string& pbnPath);

// Plays options.deals deals from a fresh game record. The report goes to out when it is not
// null; the summary is returned either way.
Summary run(const Options& options, std::ostream* out);

// The signature as the report prints it: sixteen hexadecimal digits.
std::string signatureText(std::uint64_t signature);

}  // namespace selfplay
