// The working values of the continuation with splinters, read once at its start, the two cells
// that carry its decision, and the exits its rule groups share: the bid with its closing
// bookkeeping, the pass and the ace ask.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

struct SplinterContext {
    char freeSuit = '0';      // a five-card suit the opponents have not bid; '0' none
    Suit longSuit = kNoSuit;  // the strictly longest suit; 0 on a tie
    std::int32_t longSuitLength = 0;
    char longSuitStrain = kNotrumpLetter;  // 't' on a tie
    std::int32_t lastCallSuitLength = -1;  // cards in our last call's strain (-1 no strain)
    Suit partnerSuit = kNoSuit;            // curSuit as our last call's suit leaves it
    char partnerStrain = kNoStrain;        // partner's last call; 'b' when the last call is ours
    std::int32_t losingTricks = 0;         // in half losers
    Flag gameForcing = 0;
    char theirBidLevel = kUnset;
    char theirBidStrain = kUnset;
    char theirBidder = kUnset;
    char theirCallALevel = kUnset;
    char theirCallAStrain = kUnset;
    char theirCallABidder = kUnset;
    std::int32_t pointsWithShortness = 0;  // hand points and shortness in their suits
    std::int32_t stoppedSuits = 0;
    char highSuit = kNoStrain;  // our side's highest suit named

    char bidStrain = kNoStrain;  // the strain handed to the call
    Flag decided = 0;
    char referenceStrain = kNoStrain;  // the strain the closing bookkeeping compares with
};

// The working values, with decided clear and the reference strain partner's.
SplinterContext readSplinterContext();

// A five-card suit outside the strains of their last bid and their saved call A: the strictly
// longest suit when it qualifies, else the first in the order spades, hearts, clubs, diamonds;
// '0' when none.
char freeFiveCardSuit();

// The bid in ctx.bidStrain at the level newBidLevel holds, then the closing bookkeeping: our
// saved call E (a suit bid) or D noted while nobody has made the negative double, and our
// highest suit named raised when the bid repeats the reference strain. A strain that names no
// denomination has no bid to make: the seat passes instead.
void splinterCloseWithBid(SplinterContext& ctx);
// ctx.bidStrain := strain at `level` ('1' the cheapest), decided, then splinterCloseWithBid.
void splinterBidAt(SplinterContext& ctx, char level, char strain);
// Partner's suit two levels above the current call, noted as our side's jump bid.
void jumpRaisePartner(SplinterContext& ctx);
// A pass, counted for the left-hand opponent.
void splinterPass();
// The ace ask (Blackwood or Gerber) through splinterCloseWithBid; a pass when the ask declines.
void splinterAskForAces(SplinterContext& ctx);

// The long suit bid as a jump shift, or cue-bid when it is the opponents' suit; a balanced
// hand with a short minor and their suit stopped turns it into a jump to 3NT. Writes the level
// and the strain; sets decided.
void jumpShiftOrCueInLongSuit(char& strain, Flag& decided);

// The three forms of double, each ending the seat's turn without the closing bookkeeping: the
// plain double (the has-doubled mark set), the double without that mark (our saved call E
// noted), and the special double (double or redouble keeping the contract records). Only an
// opponent's bid is doubled: over partner's call, a doubled contract or our own bid the seat
// passes instead. The special double redoubles an opponents' double of our bid; over a
// redoubled contract it passes.
void splinterPlainDouble();
void splinterDoubleWithoutMark();
void splinterSpecialDouble();

// A cue bid of `strain` at the cheapest level, forcing: our side's flag B set and the "Consult
// Manual" alert when its switch is on.
void splinterCueBid(SplinterContext& ctx, char strain);

// The rule groups, each ending the seat's turn.
void splinterNotrumpGroup(SplinterContext& ctx);
void splinterJumpShiftGroup(SplinterContext& ctx);
// The suit group's first rules: partner bid a suit, or has no call of his own.
void splinterSuitGroup(SplinterContext& ctx);

// The strong hands' sections, each returning true when it ended the turn: the balanced strong
// hands (section B), the competitive actions opposite a partner without a call (section A,
// after its entry test), and the unbalanced strong and middle-strength hands (sections D and
// E; `middleStrength` for 16 to 18 points counting shortness, never strong).
bool splinterBalancedStrongSection(SplinterContext& ctx);
bool splinterCompetitiveSection(SplinterContext& ctx);
bool splinterUnbalancedSection(SplinterContext& ctx, bool middleStrength);
// The shapely strong hands the unbalanced rules left (section F), true when it ended the turn.
bool splinterShapelyStrongSection(SplinterContext& ctx);
// The fall-back rules (section G) for every hand the sections before left undecided, ending
// the turn: a pass when nothing else is chosen. `strong` for a hand of 19 or more points
// counting shortness that did not come as a middle-strength hand.
void splinterFallbackSection(SplinterContext& ctx, bool strong);

// Partner's cue bid of their suit, or a game-forcing auction: the answer, ending the turn (true);
// false when neither holds.
bool splinterCueBidAnswers(SplinterContext& ctx);

// Over their two different majors: the minor with more cards, then more high-card points,
// diamonds on a tie, into chosenSuit. False, nothing written, unless their last bid and saved
// call A are two different majors.
bool pickMinorAgainstMajors();
// Over their two different minors: the longer major, then the one with more high-card points,
// spades on a tie, into chosenSuit. False, nothing written, unless their two strains are two
// different minors.
bool pickMajorAgainstMinors();
