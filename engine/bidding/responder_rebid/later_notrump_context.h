// The working values of the later notrump-auction rules: the facts read once at entry, the
// range and two-level style tests the thresholds use, and the ways a rule ends.
#pragma once

#include <cstdint>

#include "engine/bidding/responder_rebid/fourth_call_context.h"
#include "engine/core/types.h"

// A threshold for a range that never qualifies.
constexpr std::int32_t kNeverQualifies = 1000;

struct LaterNotrumpContext {
    Flag& passWanted;  // the caller records a pass

    // Read once at entry, in this order.
    FourthCallRecord lastCall;         // our side's last call (partner's): level '0' a pass
    FourthCallRecord lastBid;          // our side's last bid
    std::int32_t lastCallLength = -1;  // cards held in lastCall's strain; curSuit on that suit
    std::int32_t longSuit = 0;         // the strictly longest suit (1 s, 2 h, 3 c, 4 d), 0 tie
    std::int32_t longLength = 0;       // its length, 0 on a tie
    char longLetter = kNotrumpLetter;  // its letter, 't' on a tie
    char strain = kNoStrain;           // the working strain, first lastCall's
    bool ended = false;                // a call is made, recorded or a pass is asked for

    explicit LaterNotrumpContext(Flag& pass) : passWanted(pass) {}

    bool open() const { return !ended; }
    bool lastCallIs(char level, char callStrain) const {
        return lastCall.level == level && lastCall.strain == callStrain;
    }

    // Bid: the strain at the level newBidLevel holds (partner's suit raised first), saved as
    // call E; the block ends.
    void bid(char bidStrain);
    void bid(char level, char bidStrain);
    void bidNotrump(char level);
    // The 4NT (or Gerber) ask, bid in the strain the ask leaves.
    void aceAsk();
    // Partner's suit agreed, the side's flag C cleared and the ask's meaning noted: the ask.
    void slamAskWithMarks();
    // The caller records the pass.
    void stop();
    // The block records the pass itself.
    void recordOwnPass();
};

// The side's notrump range: exactly one of 12-14, 15-17 and 16-18 is on.
bool rangeT12();
bool rangeT15();
bool rangeT16();
// value >= x with 12-14, >= y with 15-17, >= z with 16-18 (kNeverQualifies for none).
bool byRange(std::int32_t value, std::int32_t x, std::int32_t y, std::int32_t z);
// value at most x with 12-14, y with 15-17, z with 16-18.
bool withinRange(std::int32_t value, std::int32_t x, std::int32_t y, std::int32_t z);
// By two-level style: value >= a with strong twos; with weak twos >= c with Benjamin, else >=
// b with the 12-14 or 15-17 range, >= c with the 16-18. False with neither style.
bool strongByStyle(std::int32_t value, std::int32_t a, std::int32_t b, std::int32_t c);
// The same test with "below" for "at least".
bool weakByStyle(std::int32_t value, std::int32_t a, std::int32_t b, std::int32_t c);
// The current bid is partner's; our side's seat mark is blank.
bool partnersCurrentBid();
bool noSeatMark();

// Rules N1 to N24: slams, games and raises in partner's suit and the first notrump games.
void laterNotrumpSupportRules(LaterNotrumpContext& ctx);
// Rules N25 to N57: the Advanced rules, notrump slams, the weak hand's sign-offs and the rules
// of the two notrump continuations; the last bids 3NT.
void laterNotrumpSlamAndSignOffRules(LaterNotrumpContext& ctx);
