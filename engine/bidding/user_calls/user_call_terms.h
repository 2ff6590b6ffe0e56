// The small terms the reading of the user's calls asks again and again: whose letter a call
// record carries, level arithmetic on level characters, and what the user has just called.
//
// During the reading South is the acting seat (bidderSeat 3, actingLetter 'S'): our side is
// North-South, partner is North. The user's call is in userCallLevel and userCallStrain ('p'
// for a pass, ' ' for a double or redouble).
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/core/global.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"

// One call record read through its part readers: level, strain and caller (or double mark).
struct UserCallRecord {
    char level = kUnset;
    char strain = kUnset;
    char by = kUnset;
};

inline UserCallRecord readUserCallRecord(char (*part)(std::int32_t)) {
    return {part(kCallLevel), part(kCallStrain), part(kCallLetter)};
}
#include "engine/core/strain_letters.h"
#include "engine/core/types.h"

// The letter names the acting seat or its partner.
inline bool isOurSideLetter(char letter) {
    return isSeatLetter(letter) &&
           (letter == sharedGlobal().actingLetter || letter == partnerLetter());
}

// The letter names an opponent of the acting seat (a seat letter, not a blank or a double mark).
inline bool isOpponentLetter(char letter) {
    return isSeatLetter(letter) && !isOurSideLetter(letter);
}

// The level character `steps` levels above `level`: '1' + 2 is '3'. A blank level gives no
// level character, so it never equals one.
inline char levelsAbove(char level, std::int32_t steps) {
    return static_cast<char>(level + steps);
}

// The user's call is the bid at `level` in `strain`.
inline bool userBidIs(char level, char strain) {
    const AGlobal& g = sharedGlobal();
    return g.userCallLevel == level && g.userCallStrain == strain;
}

// The call record is `level` in `strain`.
inline bool isCall(const CallChars& call, char level, char strain) {
    return call[kCallLevel] == level && call[kCallStrain] == strain;
}

// Our side is forced to game, with the strong-bid mark.
inline void forceToGame() {
    setOurSideGameForcing(1);
    setOurSideFlagB();
}

// Neither a Gerber nor a Blackwood asker is noted for the deal.
inline bool noAskerMarked() {
    const AGlobal& g = sharedGlobal();
    return !isSeatLetter(g.auctionLetterPair[1]) && !isSeatLetter(g.auctionLetterPair[2]);
}

// The entry of alertAskerLetters that marks a six-level minor bid after an ace ask for the
// six-club-force alert: 'S' or 'N' while the alert is pending.
constexpr std::size_t kSixLevelMinorMark = 2;

inline bool sixLevelMinorMarkPending() {
    const char mark = sharedGlobal().alertAskerLetters[kSixLevelMinorMark];
    return mark == 'S' || mark == 'N';
}


// The user bid: a suit or notrump, not a pass, a double or a redouble.
inline bool userBids() {
    return namesStrain(sharedGlobal().userCallStrain);
}
inline bool userPasses() {
    return sharedGlobal().userCallStrain == kPassMark;
}

// The parts of a call record.
inline char levelOf(const CallChars& call) {
    return call[kCallLevel];
}
inline char strainOf(const CallChars& call) {
    return call[kCallStrain];
}
inline char byOf(const CallChars& call) {
    return call[kCallLetter];
}

// The call is the bid at `level` in `strain`.
inline bool callIs(const CallChars& call, char level, char strain) {
    return levelOf(call) == level && strainOf(call) == strain;
}
