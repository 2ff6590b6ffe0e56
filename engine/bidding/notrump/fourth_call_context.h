// The working values of a side's fourth call after a notrump start, shared by the frame and
// its situation groups: the out-flags every group writes, the facts read once at entry, the
// small terms the rules read again and again, and the ways a rule ends.
//
// A rule ends in one of these ways:
//   bid         the level and the strain, makeCall, saveCallE; the routine returns.
//   passAndGoOn recordPass, countPassForLho, decided, saveCallE; the routine returns.
//   passAndReturn  recordPass, countPassForLho; the routine returns (no saveCallE).
//   aceAsk      [suspendConventionSwitches] askForAcesFourNotrump, [clearOurSideFlagC], the
//               call, saveCallE.
//   penaltyDouble  the double of the current bid, its bookkeeping, saveCallE.
//   redouble    the redouble and its bookkeeping (no saveCallE).
//   delegated   a callee has made the call; saveCallE.
// A rule that names only a strain bids it at the cheapest legal level (level '1').
#pragma once

#include <cstdint>

#include "engine/bidding/notrump/range_switch_thresholds.h"
#include "engine/core/global.h"
#include "engine/core/types.h"

// Which ace ask: the ask alone, the ask that also takes the side out of the notrump
// routines, or that one after the side's slam switches are suspended (Gerber for Blackwood).
enum class AceAsk { Plain, LeavingNotrump, Suspended };

struct NotrumpFourthCallContext {
    Flag decided = 0;
    Flag noBidFlag = 0;       // a callee has decided that the seat passes
    char strain = kNoStrain;  // the strain of the call being built; the level in newBidLevel
    bool finished = false;    // the call is recorded: the routine returns at once

    // Facts loaded at entry.
    char lastLevel = kUnset, lastStrain = kUnset, lastBy = kUnset;       // our last call
    char theirLevel = kUnset, theirStrain = kUnset, theirMark = kUnset;  // their last bid
    char savedALevel = kUnset, savedAStrain = kUnset, savedABy = kUnset;
    char bidLevel = kUnset, bidStrain = kUnset, bidBy = kUnset;  // our last bid
    bool stayman = false;                                        // our side has asked with Stayman
    std::int32_t longest = 0;         // the strictly longest suit; 0 on a tie
    std::int32_t longestLength = 0;   // its length; 0 on a tie
    char highest = kNoStrain;         // the highest suit our side has named
    std::int32_t lastCallLength = 0;  // cards in our last call's strain; 0 notrump, -1 pass

    // Every rule runs only while nothing is decided and no call is recorded.
    bool open() const { return !decided && !finished; }

    // ---- Terms the rules read ------------------------------------------------------------
    bool partnersBid() const;  // the current bid is partner's
    bool theyHaveBid() const;  // their last bid is recorded (its mark is not blank)
    bool lastCallIs(char level, char callStrain) const;
    bool savedAIs(char level, char callStrain) const;
    char longestLetter() const;  // the longest suit's letter; 't' on a tie
    bool longestIsMajor() const;
    bool longestIsMinor() const;
    // Two aces, or one with the king of our highest suit.
    bool acesWithKingOfOurSuit() const;
    // Two aces, or one with the king first or second in the suit.
    static bool acesWithKingIn(char suitLetter);
    static bool singletonAceOrLow();  // a singleton that is the ace or a low card
    static char savedEStrain();       // the strain of our saved call E

    // ---- Endings -------------------------------------------------------------------------
    void bid(char level, char callStrain);
    // A rule that names only a strain bids it at the cheapest legal level, never at a level an
    // earlier call happened to leave in newBidLevel; the strain it names stays.
    void bid(char callStrain) { bid('1', callStrain); }
    // The call at the level a callee has left in newBidLevel.
    void bidAtLevelSet(char callStrain);
    void raiseAndBid(char level, char callStrain);
    void raiseAndBid(char callStrain) { raiseAndBid('1', callStrain); }
    void passAndGoOn();
    void passAndReturn();
    void aceAsk(AceAsk kind);
    void penaltyDouble();
    void redouble();
    void delegated();  // a callee made the call
};

// Loads the hand and the facts of the entry set-up.
void loadFourthCallFacts(NotrumpFourthCallContext& c);
