// The rules after partner's Jacoby 2NT raise: with a cue bid made, the slam moves; without,
// the cue bid, the ace ask or the Gerber reply; then the Blackwood reply, the sign-off or a pass.
#include "engine/bidding/fifth_call/jacoby_raise_follow_up_rules.h"

#include <array>

#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/slam/ace_replies.h"
#include "engine/core/ace_askers.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"

namespace {

constexpr char kNoCue = '0';

// One row of the king-ask table: the two aces held and our last call's strain point to the
// suit in which partner's king is wanted.
struct KingAskRow {
    Suit firstAce;
    Suit secondAce;
    char lastCall;
    Suit kingSuit;
};

constexpr std::array<KingAskRow, 12> kKingAskRows = {{
    {kSpades, kHearts, kDiamondLetter, kClubs},
    {kSpades, kDiamonds, kHeartLetter, kClubs},
    {kHearts, kDiamonds, kSpadeLetter, kClubs},
    {kSpades, kHearts, kClubLetter, kDiamonds},
    {kSpades, kClubs, kHeartLetter, kDiamonds},
    {kClubs, kHearts, kSpadeLetter, kDiamonds},
    {kSpades, kDiamonds, kClubLetter, kHearts},
    {kSpades, kClubs, kDiamondLetter, kHearts},
    {kClubs, kDiamonds, kSpadeLetter, kHearts},
    {kHearts, kDiamonds, kClubLetter, kSpades},
    {kHearts, kClubs, kDiamondLetter, kSpades},
    {kClubs, kDiamonds, kHeartLetter, kSpades},
}};

bool holdsAce(Suit suit) {
    return workRank(suit, 1) == kAce;
}

// The values the rules read at entry.
struct JacobyValues {
    Flag& decided;
    Flag& passWanted;
    char& strain;
    char lastCallLevel = kUnset;   // C
    char lastCallStrain = kUnset;  // S
    std::int32_t lastCallLen = 0;  // CL, S the current suit
    char highSuit = kNoStrain;     // H
    char savedDLevel = kUnset;     // DL
    char savedDStrain = kUnset;    // D

    void decide(char chosen) {
        strain = chosen;
        decided = 1;
    }
    void decideAt(char level, char chosen) {
        sharedGlobal().newBidLevel = level;
        decide(chosen);
    }
    void askForAces() { askForAcesFourNotrump(decided, strain); }
};

// The king first or second in the suit.
bool kingFirstOrSecond(char suit) {
    return cardOf(suit, 1) == kKing || cardOf(suit, 2) == kKing;
}

// The hand's void, or else its singleton, lies in a suit not yet cue-bid.
bool shortSuitStillUncontrolled() {
    char shortSuit = kNoStrain;
    for (std::int32_t length = 0; length <= 1 && shortSuit == kNoStrain; ++length) {
        shortSuit = suitWithLength(length);
    }
    return isSuitLetter(shortSuit) && suitControlFlagByLetter(shortSuit) != 0;
}

// A. After our side's cue bid.
void afterCueBid(JacobyValues& v) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t king = doubletonForKingAsk();
    const std::int32_t aces = aceCount();
    const bool trumpHonour = holdsKingInOurHighestSuit() || holdsAgreedSuitQueen();
    if (trumpHonour && king != 0 && workRank(king, 1) == kKing) {
        // A1. Partner's king fills our doubleton: six of our major.
        v.decideAt('6', v.highSuit);
        return;
    }
    if (trumpHonour && king != 0 && workRank(king, 1) < kKing) {
        // A2. The doubleton is headed below the king: the cheapest bid in our major.
        v.decideAt('1', v.highSuit);
        return;
    }
    // A3. Slam values with controls and a useful singleton: ask for aces.
    if (g.combinedPoints >= 19 && (aces >= 2 || (aces == 1 && kingFirstOrSecond(v.highSuit))) &&
        usefulSingleton() && !slamAskUnsafe()) {
        v.askForAces();
        return;
    }
    // A4. An ace and three kings, partner's suit held short to the king: ask for aces.
    if (g.combinedPoints >= 18 && aces >= 1 && v.lastCallLen <= 2 &&
        cardOf(v.lastCallStrain, 1) == kKing && kingCount() >= 3 && !hasSingleton() &&
        !slamAskUnsafe()) {
        v.askForAces();
        return;
    }
    // A5. No ace, partner's five-level cue below both our suits, our shortness not yet
    // shown: six of our major.
    if (g.combinedPoints >= 17 && aces == 0 && v.lastCallStrain < v.savedDStrain &&
        v.lastCallLevel == '5' && v.savedDStrain < v.highSuit && shortSuitStillUncontrolled()) {
        v.decideAt('6', v.highSuit);
        return;
    }
    // A6. The next cue bid, or our major when there is none. The cue is looked for again with
    // the controls already shown cleared, and may then find none: our major too (a strain of
    // '0' was once bid, and refused as no call).
    const char cue = chooseBidSuit(0, false) == kNoCue ? kNoCue : chooseBidSuit(0, true);
    v.decide(cue == kNoCue ? v.highSuit : cue);
}

// B. No cue bid yet, partner's last call in a suit. True when a rule chose.
bool beforeCueBid(JacobyValues& v) {
    const AGlobal& g = sharedGlobal();
    const char s = v.lastCallStrain;
    const char d = v.savedDStrain;
    const char h = v.highSuit;
    // B1. Partner's three-level raise after our new suit, values with an ace or a void: a cue
    // bid, or partner's suit when there is none to make.
    if (g.callLevel == '3' && s == h && d != h && v.savedDLevel == '3' && g.combinedPoints >= 16 &&
        (aceCount() >= 1 || hasVoid())) {
        const char cue = chooseCueBid();
        if (cue == kNoCue) {
            v.decide(s);
        } else {
            v.decide(cue);
            setSideCueBidMade();
        }
        return true;
    }
    // B2. The ace ask, below the four level (or at it without Gerber).
    const bool lowEnough =
        g.callLevel <= '3' || (g.callLevel == '4' && !ourConvention("myGerberF"));
    const bool values = g.combinedPoints >= 20 ||
                        (s == d && d == h && v.savedDLevel == '3' && v.lastCallLen >= 6) ||
                        (g.combinedPoints >= 14 && s == h && d != h && v.savedDLevel == '3' &&
                         g.callLevel == '3' && v.lastCallLen >= 5);
    if (!slamAskUnsafe() && lowEnough && values) {
        v.askForAces();
        return true;
    }
    // B3. Partner's Gerber 4C: the reply; his 4C only when on record as his ace ask (his Gerber
    // ask, or the user's 4C noted as the Blackwood asker's while Blackwood is played): after
    // the Jacoby raise his 4C is naturally a cue bid, and a natural 4C answered by steps would
    // show aces nobody asked for.
    if (s == kClubLetter && v.lastCallLevel == '4' && ourConvention("myGerberF") &&
        partnerIsAceAsker()) {
        gerberReply(v.strain);
        v.decided = 1;
        return true;
    }
    return false;
}

// C. The shared ending.
void sharedEnding(JacobyValues& v) {
    const AGlobal& g = sharedGlobal();
    const char s = v.lastCallStrain;
    const char c = v.lastCallLevel;
    // C1. Partner's Blackwood 4NT: the reply, only to a 4NT on record as his ace ask (a
    // natural 4NT answered by steps would show aces nobody asked for and carry the side past
    // the contract he chose).
    if (s == kNotrumpLetter && c == '4' && ourConvention("myBlackWoodF") &&
        ourSavedCallD(kCallStrain) != kNotrumpLetter && blackwoodAsker() == partnerLetter()) {
        blackwoodReply(v.strain);
        v.decided = 1;
        return;
    }
    // C2. Partner's three-level return to our major: it again.
    if (s == v.highSuit && c == '3') {
        v.decide(s);
        return;
    }
    // C3. Partner's game in our major after our three-level suit: the ace ask with slam
    // values.
    if (c == '4' && v.savedDStrain != kNotrumpLetter && v.savedDLevel == '3' && s == v.highSuit) {
        const std::int32_t aces = aceCount();
        const bool plainValues =
            g.combinedPoints >= 20 && (aces >= 2 || (aces == 1 && holdsKingInOurHighestSuit()));
        const bool kingSecond = g.combinedPoints >= 18 && aces >= 2 && cardOf(s, 2) == kKing &&
                                v.lastCallLen >= 6 && usefulSingleton();
        const bool kingHigh = g.combinedPoints >= 19 && aces >= 1 && kingFirstOrSecond(s) &&
                              v.lastCallLen >= 6 && hasSingleton();
        if (plainValues || kingSecond || kingHigh) {
            v.askForAces();
            return;
        }
    }
    // C4. Nothing chosen: after notrump the caller goes on, after a suit a pass. Not below game
    // in our major: the Jacoby raise forced to game, and partner's new suit under it (his
    // clubs, a cue bid, a 4C that asked for nothing) passed would leave the side in a part-score
    // in a suit it never agreed. Our major at the cheapest level instead.
    if (suitBidBelowGameInMajor(c, s, v.highSuit)) {
        v.decideAt('1', v.highSuit);
        return;
    }
    if (s != kNotrumpLetter) v.passWanted = 1;
}

}  // namespace

std::int32_t doubletonForKingAsk() {
    const char last = ourLastCall(kCallStrain);
    if (aceCount() < 2 || suitControlFlagByLetter(last) != 0) return 0;
    for (const KingAskRow& row : kKingAskRows) {
        if (row.lastCall == last && holdsAce(row.firstAce) && holdsAce(row.secondAce)) {
            return lengthOfSuit(row.kingSuit) == 2 ? row.kingSuit : 0;
        }
    }
    return 0;
}

void jacobyRaiseFollowUpRules(Flag& decided, Flag& passWanted, char& strain) {
    JacobyValues v{decided, passWanted, strain};
    v.lastCallLevel = ourLastCall(kCallLevel);
    v.lastCallStrain = ourLastCall(kCallStrain);
    std::int32_t length = 0;
    selectOurLastCallSuit(length);
    v.lastCallLen = length;
    v.highSuit = ourHighestSuitBid();
    v.savedDLevel = ourSavedCallD(kCallLevel);
    v.savedDStrain = ourSavedCallD(kCallStrain);

    if (sideCueBidMade()) {
        afterCueBid(v);
        return;
    }
    if (v.lastCallStrain != kNotrumpLetter && beforeCueBid(v)) return;
    sharedEnding(v);
}
