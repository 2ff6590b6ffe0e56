// The working state of one competitive third call after our side opened with a suit: the
// caller's arguments and flags, the facts about the auction and the hand read once on entry
// (the same values the support rules read), and the calls the rules make.
//
// Each rule group runs its rules in order while the call is open; a rule that chooses a bid
// sets the strain, newBidLevel where it names a level, and the decided flag, and the competitive
// support rules at the end make the call. A rule that makes the call itself (a pass, a
// redouble, a direct bid) sets the finished flag: nothing else runs.
#pragma once

#include <cstdint>

#include "engine/bidding/rebid_support/support_rules_context.h"
#include "engine/core/global.h"
#include "engine/core/types.h"

struct CompetitiveThirdCall : SupportValues {
    CompetitiveThirdCall(std::int32_t suitsToStop, std::int32_t stoppersHeld, Flag& decidedFlag,
                         Flag& finishedFlag, char& strainChar)
        : suitsToStop(suitsToStop),
          stoppersHeld(stoppersHeld),
          decided(decidedFlag),
          finished(finishedFlag),
          strain(strainChar) {}

    // The caller's arguments: 2 with a pair of shown suits to stop (stoppersHeld of the two
    // stopped), 3 otherwise (stoppersHeld of the four suits stopped).
    std::int32_t suitsToStop;
    std::int32_t stoppersHeld;
    Flag& decided;
    Flag& finished;
    char& strain;

    // The cue-bid flags shared with the support rules; specialCall is also the competitive
    // support rules' strong-hand flag.
    Flag cueRefused = 0;
    Flag specialCall = 0;

    std::int32_t losers = 0;  // losing tricks in half losers
    // No strictly longest suit of five or more cards: fixed by rule 15 for the later groups.
    bool noFiveCardSuit = false;

    // Reads the working values, in the order the rules name them.
    void readWorkingValues();

    // A rule may still choose the call.
    bool open() const { return !decided && !finished; }
    // The values to show a second suit: 17 points, or a long suit with few losers.
    bool secondSuitValues() const {
        const std::int32_t points = sharedGlobal().bidderPoints;
        return points > 16 ||
               (longLength > 5 && ((losers <= 10 && points > 12) || (losers <= 8 && points > 11)));
    }
    // Our side has named no suit.
    bool noSuitOfOurs() const { return agreed == kNoStrain; }
    // The opponents have made no bid.
    bool noBidOfTheirs() const { return theirBidder == kUnset; }

    // A bid at the level newBidLevel already holds (lifted by the call step when too low).
    void choose(char bidStrain) {
        strain = bidStrain;
        decided = 1;
    }
    void bid(char level, char bidStrain) {
        sharedGlobal().newBidLevel = level;
        choose(bidStrain);
    }
    // The game-forcing new suit: the bid chosen, the side's game force and the strong-hand
    // flag.
    void forcingBid(char level, char bidStrain);
    // The 4NT ask for aces.
    void askForAces();
    // The cheapest cue bid of an ace, or game in our suit.
    void cueBidOrGame();
    // The seat passes here and the routine ends.
    void passNow();
    // The seat redoubles their double here and the routine ends.
    void redoubleNow();
    // The chosen bid is made here and the routine ends; a bid the call step refuses is a pass.
    void callNow();
};

// Rules 1 to 10: slam asks with a fit, the redouble, the inverted-minor continuations, the slam
// jump, the limit-raise continuations and the cheapest notrump.
void competitiveFirstRules(CompetitiveThirdCall& c);

// Rules 11 to 14: the minimum passes with our suit, the notrump rebids by the notrump range in
// force, and three notrump with a balanced minimum.
void competitiveMinimumAndNotrumpRules(CompetitiveThirdCall& c);

// Rules 15 to 25: the long major after a limit raise, three notrump with the suits stopped,
// slam asks with a big fit, game in our suit or the other major, the jump shifts, and the
// answers after a take-out double. Rule 15 also fixes noFiveCardSuit for the later groups.
void competitiveLongSuitAndGameRules(CompetitiveThirdCall& c);

// Rules 26 and 26a: a seven-card or longer suit with at most 18 points when our side has named
// no suit, and the three-level new suit of a strong minor two-suiter.
void competitiveLongSuitMinimumRules(CompetitiveThirdCall& c);

// High-card points in the notrump range of a jump rebid, by the first range switch that is on:
// 17-18 with a weak notrump, 18-19 with 15-17, 19-20 with 16-18.
bool jumpRebidNotrumpRange();

// Rules 27 to 36: the two-notrump jump by the range, the minor with a side major, the jump
// shift after the spade preference rule, Blackwood with a fit, the rebids after our take-out
// double, game or slam in partner's suit, the penalty double of a high overcall, and the strong
// rebids of a long minor.
void competitiveStrongRebidRules(CompetitiveThirdCall& c);

// Rules 37 and 38: a hand of 19 points or more while the opponents have not come in over us
// (the strain, then its level by the stoppers, the long suit and the shape), and the help-suit
// game try with two minimum continuations.
void competitiveStrongHandRules(CompetitiveThirdCall& c);

// The branch after the strong rebids: the long-suit branch for a six-card or longer suit with
// the values to compete high, else rules 39a to 39d (the new suit after partner's notrump, the
// jump after our double, and two passes).
void competitiveBranchRules(CompetitiveThirdCall& c);

// Rule 40: a hand of 16 to 18 points with four cards in partner's suit at the one or two
// level: Blackwood with shortness, the take-out answer, game in our major, the jump raises and
// jump shifts, notrump by the range and the splinter.
void competitiveFitRule(CompetitiveThirdCall& c);

// Rules 41 and 42: six of partner's major over their high pre-empt, and the rebid after their
// bid interrupts our game force.
void competitiveGameForceRules(CompetitiveThirdCall& c);

// Rule 43: the continuations of a hand of 16 to 18 points (with game in our minor at the
// Advanced level first): notrump with the suits stopped, the raises, Blackwood, the jump
// rebids, the cue bid of their suit, the help-suit try, the take-out answer, two notrump by the
// range and the penalty double.
void competitiveInvitationalRule(CompetitiveThirdCall& c);

// Rule 43 step 10.3: with 16 points or more the take-out answer names a strain and the
// refinements settle the call. False when the answer does not apply; the call is then open.
bool competitiveTakeoutAnswer(CompetitiveThirdCall& c);

// The shape and honours for six of our major: a void, our major agreed, two aces, a six-card
// or longer suit headed by the king or ace with the eight or better third, and a doubleton with
// the queen or better second.
bool slamShapeAndHonours(const CompetitiveThirdCall& c);

// Rules 44 to 52: Blackwood after their three-level bid in partner's suit, notrump after
// partner's notrump, the strong-two jump, game in our major, the cheapest raise at the four
// level, an unbid suit with a singleton honour, the long suit with the queen third, and game in
// our long suit after partner's notrump.
void competitiveLateRules(CompetitiveThirdCall& c);

// Rule 53: the support and take-out continuations: the slam ask, the game raise, notrump after
// the support double, the raise after a one-level overcall, and the take-out answer refined.
void competitiveSupportContinuationRules(CompetitiveThirdCall& c);

// Rules 54 to 58: the long suit after partner's notrump, the unbalanced minimum after partner's
// one notrump, the cheapest notrump and the pass after their interference, and our major at
// game or the cheapest raise of partner.
void competitiveLastRules(CompetitiveThirdCall& c);

// The closing rule: with six or more cards in partner's suit and 17 combined points, a cue bid,
// an unbid suit, Blackwood or partner's suit at a level by the strength.
void competitiveClosingRule(CompetitiveThirdCall& c);
