#include "engine/bidding/framework/sixth_call_after_strong.h"

#include <cstdint>

#include "engine/bidding/framework/auction_pattern_tests.h"
#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/framework/sequence_context.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"

namespace {

struct Terms {
    char ownStrain = 'b';   // B
    char lastStrain = 'b';  // S = LC.str
    std::int32_t held = 0;  // #S
    char lastLevel = ' ';   // LC.lvl
    char lastMark = ' ';    // LC.mark
    char dLevel = ' ';      // D
    char dStrain = ' ';
    char dMark = ' ';
    char eLevel = ' ';  // E
    char eStrain = ' ';
    char aStrain = ' ';         // A
    char highest = 'b';         // H
    bool stayman = false;       // STAY
    std::int32_t recorded = 0;  // RSL
    std::int32_t longest = 0;   // L
    std::int32_t length = 0;    // #L
    char longLetter = 't';
    bool strongOpening = false;  // STRONG
    bool strongTwo = false;      // ST2
    bool benjamin = false;
    bool noSuit = true;        // no suit named
    bool lettersBlank = true;  // both letters of auctionLetterPair blank
};

class Sixth {
public:
    explicit Sixth(const Terms& t) : t_(t), g_(sharedGlobal()) {}
    void run();

private:
    void bid(char level, char strain) {
        g_.newBidLevel = level;
        makeCall(strain);
    }
    void bid(char strain) { makeCall(strain); }
    void bidThenRaise(char level, char strain) {
        bid(level, strain);
        raiseOurHighestSuitBid(strain);
    }
    void raiseAndBid(char level, char strain) {
        raiseOurHighestSuitBid(strain);
        bid(level, strain);
    }
    void raiseAndBid(char strain) {
        raiseOurHighestSuitBid(strain);
        bid(strain);
    }
    void ask() {
        Flag decided = 0;
        char strain = kNoStrain;
        askForAcesFourNotrump(decided, strain);
        makeCall(strain);
    }
    void raiseAndAsk(char strain) {
        raiseOurHighestSuitBid(strain);
        ask();
    }
    void noCall() { g_.keepContractMark = 1; }

    bool partnersCall() const { return g_.callBidder == partnerLetter(); }
    bool strongContext() const { return partnerBidMeaning(); }
    Rank longCard(std::int32_t k) const { return workRank(t_.longest, k); }

    bool groupA();
    bool groupB();
    bool groupC();
    bool groupD();
    void groupE();
    void groupF();
    void groupG();

    const Terms& t_;
    AGlobal& g_;
};

// Group A, no suit named: pass partner's 3NT, or raise partner's suit.
bool Sixth::groupA() {
    const bool str = strongContext();
    const bool game = isGameContract();
    // A.1 Partner's 3NT and no long suit: no call.
    if (str && t_.length <= 5 && !t_.stayman && t_.lastLevel == '3' &&
        t_.lastStrain == kNotrumpLetter) {
        noCall();
        return true;
    }
    // A.2, A.3 A bust over partner's repeat at the three level: pass game, else raise.
    if (g_.bidderHcp <= 3 && !t_.stayman && str && t_.lastLevel == '3' &&
        t_.lastStrain == t_.dStrain) {
        if (partnersCall() && game) {
            noCall();
        } else {
            bidThenRaise('1', t_.lastStrain);
        }
        return true;
    }
    // A.4 Support for partner's repeated suit: raise.
    if (!game && g_.callLevel < '5' && str && t_.dStrain == t_.lastStrain &&
        (t_.held >= 3 ||
         (t_.held == 2 && (isMajorLetter(t_.lastStrain) || t_.lastStrain == kNotrumpLetter) &&
          !ourConvention("myACOLF")))) {
        bidThenRaise('1', t_.lastStrain);
        return true;
    }
    return false;
}

// Group B, no suit named: returns false to go on to group C.
bool Sixth::groupB() {
    const bool str = strongContext();
    const bool game = isGameContract();
    const char d = t_.dStrain;
    const char s = t_.lastStrain;
    // B.1 Partner's notrump and a long suit of our own.
    if (d != s && str && s == kNotrumpLetter && t_.recorded <= 1 && t_.length >= 7) {
        bid('1', t_.longLetter);
        return true;
    }
    const bool branchOne = d == s || !str || t_.recorded < t_.held || t_.lastMark == kRedoubledMark;
    if (branchOne) {
        // B.2 A six-card suit of our own.
        if (str && !t_.stayman && s != d && t_.held <= 3 && t_.length >= 6 && g_.bidderHcp >= 4 &&
            !game) {
            bid(t_.longLetter);
            return true;
        }
        // B.3 Unless partner shifted between majors or notrump, go on to group C.
        const bool highStrains = (s == kHeartLetter || s == kSpadeLetter || s == kNotrumpLetter) &&
                                 (d == kHeartLetter || d == kSpadeLetter || d == kNotrumpLetter);
        if (!(str && !t_.stayman && d != s && t_.recorded >= t_.held - 1 && highStrains))
            return false;
        // B.4 Partner's 3H: our suit at four with a jump.
        if (s == kHeartLetter && t_.lastLevel == '3') {
            setJumpShift(d);
            bidThenRaise('4', d);
            return true;
        }
        // B.5
        bidThenRaise('1', d);
        return true;
    }
    // B.6 Our minor, partner's major or notrump, a doubleton each: notrump.
    if (isMinorLetter(d) && g_.callLevel == '3' &&
        (s == kHeartLetter || s == kSpadeLetter || s == kNotrumpLetter) && t_.held == 2 &&
        t_.recorded == 2 && !hasVoid()) {
        bid('1', kNotrumpLetter);
        return true;
    }
    // B.7 Our major, partner's 3NT, a long running suit and shortness in the other major: six.
    const char otherMajor = otherMajorOf(d);
    const bool otherMajorShort =
        hasSingleton() ? suitWithLength(1) == otherMajor : suitWithLength(0) == otherMajor;
    if (isMajorLetter(d) && g_.combinedPoints >= 10 && g_.callLevel == '3' && s == kNotrumpLetter &&
        t_.length >= 7 && t_.length + playingTricksLongSuit() >= 10 && longCard(1) == kAce &&
        otherMajorShort) {
        bid('6', t_.longLetter);
        return true;
    }
    // B.8 Our own notrump above three without 24: no call.
    if (d == kNotrumpLetter && t_.dMark == g_.actingLetter && g_.callLevel > '3' &&
        s >= kNoStrain && g_.bidderHcp < 24) {
        noCall();
        return true;
    }
    // B.9 Our diamonds at four, partner's major or notrump, a bust: no call.
    if (d == kDiamondLetter && g_.callLevel == '4' && t_.recorded < 4 &&
        (s == kHeartLetter || s == kSpadeLetter || s == kNotrumpLetter) && t_.held >= 3 &&
        g_.combinedPoints < 4) {
        noCall();
        return true;
    }
    // B.10 Our minor, partner's 3NT, a bust: no call.
    if (isMinorLetter(d) && g_.callLevel == '3' && t_.recorded < 4 && s == kNotrumpLetter &&
        g_.bidderHcp < 4) {
        noCall();
        return true;
    }
    // B.11 A bust with a long suit: bid it.
    if ((g_.callLevel == '3' || (t_.benjamin && g_.callLevel < '5')) && s != kNotrumpLetter &&
        t_.recorded <= 2 && g_.bidderHcp <= 3 && t_.length >= 7 && t_.held < 3) {
        bid(t_.longLetter);
        return true;
    }
    // B.12 Our minor and the unbid suit stopped: notrump.
    if (t_.recorded <= 3 && g_.callLevel == '3' && g_.bidderHcp >= 4 && isMinorLetter(d) &&
        t_.held <= 2 && !hasVoid() && firstUnbidSuitStopped()) {
        bid(kNotrumpLetter);
        return true;
    }
    // B.13 Partner below our suit: four of it.
    if (g_.combinedPoints >= 3 && g_.callLevel < '4' && s < d) {
        if (d > g_.callStrain && g_.callLevel == '3') setJumpShift(d);
        bidThenRaise('4', d);
        return true;
    }
    // B.14 Otherwise our saved suit; with no saved call of ours there is no suit to bid, and
    // no call.
    if (!isStrainChar(d)) {
        noCall();
        return true;
    }
    bidThenRaise('1', d);
    return true;
}

// Group C. Returns true when a rule acted.
bool Sixth::groupC() {
    const bool str = strongContext();
    const bool game = isGameContract();
    const char d = t_.dStrain;
    const char s = t_.lastStrain;
    const bool flagB = g_.auctionFlagB != 0;
    // C.1 Game reached with a bust: no call.
    if (game && g_.bidderHcp <= 3 && d == s) {
        noCall();
        return true;
    }
    // C.2 Our minor and partner's major, flat: notrump.
    if (d < kHeartLetter && t_.noSuit && !t_.stayman && !flagB && g_.callLevel < '4' &&
        t_.strongOpening && (s == kHeartLetter || s == kSpadeLetter) && t_.held <= 3 &&
        !hasVoid() && !hasSingleton()) {
        bid(kNotrumpLetter);
        return true;
    }
    // C.3 Partner's minor after 2NT, our major with three: our major.
    if (!t_.stayman && t_.noSuit && !flagB && g_.callLevel < '6' && t_.strongOpening && str &&
        !game && isMinorLetter(s) && t_.held <= 4 && (d == kHeartLetter || d == kSpadeLetter) &&
        t_.recorded >= 3 && t_.eLevel == '2' && t_.eStrain == kNotrumpLetter) {
        raiseAndBid(d);
        return true;
    }
    const std::int32_t aces = aceCount();
    // C.4 A long strong suit at the four level: ask.
    if (t_.held <= 3 && g_.bidderPoints >= 15 && t_.noSuit && !t_.stayman && !flagB &&
        g_.callLevel == '4' && t_.length >= 6 && t_.length + playingTricksLongSuit() >= 11 &&
        (aces >= 2 || (aces == 1 && kingFirstOrSecond(t_.longest))) && t_.strongOpening &&
        !(str && game) && !hasVoid()) {
        raiseAndAsk(s);
        return true;
    }
    // C.5 Support for partner's suit: raise, to six with five and values.
    const bool support =
        t_.held >= 4 ||
        (t_.held == 3 && (cardOf(s, 1) >= kJack ||
                          ((s == kHeartLetter || s == kSpadeLetter || s == kNotrumpLetter) &&
                           !ourConvention("myACOLF"))));
    if (!t_.stayman && t_.noSuit && !flagB && g_.callLevel < '6' && t_.strongOpening && support &&
        !(str && game)) {
        if (g_.callBidder == kDoubledMark && g_.callLevel >= '3' && str && anOpponentHasDoubled()) {
            noCall();
            return true;
        }
        g_.bidDecidedFlag = 1;
        bidThenRaise(t_.held >= 5 && g_.combinedPoints >= 10 ? '6' : '1', s);
        return true;
    }
    // C.6 The unbid fourth suit.
    const char fourth = unbidFourthSuit(false);
    if (!game && !str && d != kNotrumpLetter && t_.noSuit && !t_.stayman && d != s && t_.held < 3 &&
        t_.recorded < 3 && t_.eStrain == t_.aStrain && t_.length < 7 &&
        equalTwoSuiterTopSuit() == '0' && fourth > s) {
        bid(fourth);
        return true;
    }
    // C.7 Our strong club, partner's 3NT, a minor: no call.
    const bool longMinor = t_.longest == kClubs || t_.longest == kDiamonds;
    if (t_.ownStrain == kClubLetter && t_.length < 7 && longMinor && t_.lastLevel == '3' &&
        s == kNotrumpLetter) {
        noCall();
        return true;
    }
    // C.8 Partner's six of a minor: stand unless the aces and values say raise.
    if (!t_.stayman && t_.noSuit && t_.ownStrain == kClubLetter && t_.length >= 6 && longMinor &&
        isMajorLetter(d) && g_.callLevel == '6' && isMinorLetter(s)) {
        if (longCard(1) == kAce && cardOf(s, 1) == kQueen && cardOf(s, 2) != kNoCard &&
            g_.combinedPoints >= 11) {
            raiseAndBid(s);
        } else {
            noCall();
        }
        return true;
    }
    // C.9 A long suit with aces and a void in our saved suit: six.
    if (t_.strongTwo && t_.noSuit && d != s && !flagB && t_.length >= 7 &&
        t_.length + playingTricksLongSuit() >= 10 && g_.callLevel <= '5' && g_.bidderHcp >= 10 &&
        t_.held <= 2 && longCard(1) == kAce && aces >= 2 && lengthOf(d) == 0) {
        const bool notrump = t_.length == 7 && longCard(2) < kQueen && t_.aStrain < kHeartLetter &&
                             t_.eStrain < kHeartLetter && t_.aStrain != t_.eStrain;
        bid('6', notrump ? kNotrumpLetter : t_.aStrain);
        return true;
    }
    return false;
}

// Group D. Returns true when a rule acted.
bool Sixth::groupD() {
    const bool str = strongContext();
    const char d = t_.dStrain;
    const char s = t_.lastStrain;
    const bool flagB = g_.auctionFlagB != 0;
    const bool longMinor = t_.longest == kClubs || t_.longest == kDiamonds;
    const std::int32_t aces = aceCount();
    // D.1 A long minor and ten points: ask.
    if (t_.strongTwo && !flagB && t_.noSuit && g_.bidderHcp >= 10 && t_.length >= 7 && longMinor &&
        g_.callLevel < '5' && ourConvention("myBlackWoodF") && s != t_.highest && !hasVoid()) {
        raiseAndAsk(s);
        return true;
    }
    // D.2 A minor, ten points and two aces: 6NT.
    if (t_.aStrain != kNotrumpLetter && t_.noSuit && d != s && t_.strongTwo && !flagB &&
        t_.length < 7 && longMinor && g_.callLevel < '5' && t_.eStrain != t_.aStrain &&
        g_.bidderHcp >= 10 && aces >= 2 && !hasVoid()) {
        bid('6', kNotrumpLetter);
        return true;
    }
    // D.3 Partner's repeated major and few aces: no call.
    if (t_.noSuit && t_.strongTwo && s != kNotrumpLetter && t_.ownStrain == kClubLetter && !str &&
        d == s && isMajorLetter(d) && !flagB && t_.length < 8 && longMinor && g_.callLevel < '5' &&
        t_.held >= 2 && aces < 2) {
        noCall();
        return true;
    }
    // D.4 Our strong club and a long minor: the saved suit of E, when one is on record (with
    // none there is no suit to bid, and the later groups decide).
    if (t_.ownStrain == kClubLetter && !str && !flagB && t_.length >= 6 && longMinor &&
        isStrainChar(t_.eStrain) &&
        (g_.callLevel < '6' || (isMinorLetter(s) && g_.callLevel == '6' && s != t_.highest))) {
        bid('1', t_.eStrain);
        return true;
    }
    return false;
}

// Group E: partner's strong-context shift.
void Sixth::groupE() {
    const char d = t_.dStrain;
    const char s = t_.lastStrain;
    char x = d;
    if (t_.recorded < 3 && isMajorLetter(d) && g_.callLevel < '4' && g_.combinedPoints < 4 &&
        t_.held < 4 && !hasVoid() && !hasSingleton()) {
        x = kNotrumpLetter;
    } else if ((t_.recorded < 2 || isMinorLetter(d) || t_.held > 3) &&
               (t_.held > 4 || (t_.recorded < 4 && isMinorLetter(d) &&
                                (isMajorLetter(s) || s == kNotrumpLetter) && t_.held > 2))) {
        x = s;
    }
    raiseOurHighestSuitBid(x);
    if (x == kNotrumpLetter) {
        bid(kNotrumpLetter);
    } else if (g_.callLevel == '3' && g_.callStrain < x) {
        bid('4', x);
    } else if (t_.length >= 6 && isMinorLetter(x) && suitWithLength(0) == x &&
               isMajorLetter(t_.longLetter) && g_.callLevel == '4') {
        raiseOurHighestSuitBid(kNoStrain);
        bid(t_.longLetter);
    } else {
        bid(x);
    }
}

// Group F: below game.
void Sixth::groupF() {
    const bool str = strongContext();
    const char d = t_.dStrain;
    const char s = t_.lastStrain;
    const std::int32_t aces = aceCount();
    // F.1 Five of partner's suit after our notrump: 5NT.
    if (t_.noSuit && t_.held >= 5 && g_.auctionFlagB && t_.strongTwo && str &&
        g_.callLevel == '3' && d == kNotrumpLetter && t_.length < 7 && t_.lettersBlank &&
        !sideCueBidMade() && g_.combinedPoints >= 10) {
        if (g_.bidderHcp >= 7) {
            if (ourConvention("myRKCF")) {
                bid('5', kNotrumpLetter);
                raiseAlert(g_.alertConsultM, kAlertConsultManual);
            } else {
                g_.grandSlamForceLetter() = g_.actingLetter;
                raiseAlert(g_.alert5NTGrandSlamF, kAlertGrandSlamForce);
                bid('5', kNotrumpLetter);
            }
            return;
        }
        if (t_.length >= 6 && partnerLastCallStrainIndex() != t_.longest) {
            bid(t_.longLetter);
            return;
        }
    }
    char strain = d;
    const char otherFive = firstOtherFiveCardSuit();
    const bool highD = d == kHeartLetter || d == kSpadeLetter || d == kNotrumpLetter;
    if ((d == kNotrumpLetter && t_.dLevel == '2' && g_.callLevel < '4' &&
         (isMinorLetter(s) || (t_.aStrain == kNotrumpLetter && t_.stayman && s == kHeartLetter) ||
          (g_.auctionFlagB && t_.held < 6))) ||
        (t_.held < 4 && t_.stayman && g_.callLevel < '4')) {
        // F.2
        strain = kNotrumpLetter;
    } else if (t_.stayman && t_.held >= 4) {
        // F.3
        strain = s;
    } else if (t_.length >= 6 && otherFive != '0' &&
               ((highD && (g_.callLevel < '4' ||
                           (g_.callLevel == '4' && otherFive < d && g_.callStrain < otherFive))) ||
                (isMinorLetter(d) && (g_.callLevel < '5' || (g_.callLevel == '5' && otherFive < d &&
                                                             g_.callStrain < otherFive))))) {
        // F.4
        strain = otherFive;
    } else if (t_.length >= 7 && longCard(3) == kQueen && t_.held < 3) {
        // F.5
        strain = t_.longLetter;
    } else if (d != kNotrumpLetter && t_.noSuit && !str && isMinorLetter(t_.aStrain) && d != s &&
               s != kNotrumpLetter && aces >= 2 && !hasVoid() && !hasSingleton() &&
               g_.bidderPoints >= 13) {
        // F.6 6NT.
        bid('6', kNotrumpLetter);
        return;
    } else if (t_.noSuit && d == s && t_.held >= 2 && !str && g_.combinedPoints >= 12) {
        strain = s;
        raiseOurHighestSuitBid(s);
    } else if (t_.longest == 0) {
        strain = kDiamondLetter;
    } else if (t_.length >= 7 && t_.length + playingTricksLongSuit() >= 10 && t_.held < 3 &&
               d != s && t_.recorded < 3) {
        strain = t_.longLetter;
    } else if (d == s || t_.length >= 8 || t_.recorded == 0 || d == kNotrumpLetter ||
               isMajorLetter(s) || s == kNotrumpLetter || t_.recorded + 1 < t_.held) {
        const bool lMajor = isMajorLetter(t_.longLetter);
        if (d != s && t_.length >= 6 && lMajor && d != kNotrumpLetter && longCard(1) >= kQueen &&
            t_.recorded < 3 && isMinorLetter(d) && isMinorLetter(s) && t_.held < 4) {
            strain = t_.longLetter;
        } else if (t_.length < 6 && t_.noSuit && g_.bidderHcp < 10 && t_.strongTwo && !str &&
                   g_.callLevel == '3' && t_.held < 4 && d != s &&
                   g_.callStrain != kNotrumpLetter && d != kNotrumpLetter && isMinorLetter(s) &&
                   !hasVoid() && t_.eStrain != t_.aStrain) {
            strain = kNotrumpLetter;
        } else if (d == s && str && t_.length >= 6 && lMajor && longCard(1) >= kQueen &&
                   t_.recorded < 3 && t_.longLetter > s && s != kNotrumpLetter && t_.held < 2) {
            strain = t_.longLetter;
        } else if (t_.length < 7 && t_.noSuit && g_.bidderHcp == 8 && t_.strongTwo && str &&
                   g_.callLevel == '3' && t_.held < 2 && d == s &&
                   g_.callStrain != kNotrumpLetter && d != kNotrumpLetter && isMajorLetter(s) &&
                   !hasVoid() && t_.eStrain == kClubLetter) {
            strain = kNotrumpLetter;
        } else {
            strain = s;
            const bool kingOfS = kingFirstOrSecond(strainIndex(s));
            if (t_.held >= 1 && !str && t_.noSuit && d == s && d != kNotrumpLetter &&
                g_.combinedPoints >= 13 &&
                (aces >= 2 || (aces == 1 && s > kClubLetter && kingOfS)) && !slamAskUnsafe()) {
                raiseAndAsk(s);
                return;
            }
            if (t_.held >= 2 && !str && t_.noSuit && d == s && d != kNotrumpLetter &&
                g_.combinedPoints >= 18 && hasVoid() && cardOf(s, 1) >= kQueen) {
                bid('7', s);
                return;
            }
            const bool shape =
                (hasSingleton() && hasVoid()) || hasTwoOrMoreSingletons() || hasTwoVoids();
            if (!t_.noSuit && t_.length >= 6 && t_.longLetter == t_.highest && t_.longLetter == s &&
                g_.callLevel <= '4' && g_.combinedPoints >= 14 && cardOf(s, 1) >= kKing &&
                cardOf(s, 2) >= kJack && cardOf(s, 3) >= kNine && aces <= 1 && shape) {
                const char cue = chooseBidSuit(1, true);
                if (cue != '0') {
                    strain = cue;
                    setSideCueBidMade();
                }
            } else if (t_.held == 0 && d == s && t_.noSuit && str && d != kNotrumpLetter &&
                       t_.length < 6) {
                strain = kNotrumpLetter;
            }
        }
    }
    // F.7 The call, our suit agreed first. Partner's last call a pass leaves no strain of his
    // to bid: no call.
    if (!namesStrain(strain)) {
        noCall();
        return;
    }
    if (t_.noSuit && (strain == s || strain == d)) raiseOurHighestSuitBid(strain);
    bid(strain);
}

// Group G: game reached.
void Sixth::groupG() {
    const bool str = strongContext();
    const char d = t_.dStrain;
    const char s = t_.lastStrain;
    const bool cue = sideCueBidMade() != 0;
    const std::int32_t aces = aceCount();
    // G.1 Stayman with a suit agreed: ask, or six.
    if (!t_.noSuit && t_.stayman && g_.combinedPoints >= 10) {
        if (slamAskUnsafe()) {
            bid('6', t_.highest);
        } else {
            ask();
        }
        return;
    }
    // G.2 Back to our saved suit.
    if (t_.noSuit && g_.callLevel < '5' && d != s && s != kNotrumpLetter && t_.lettersBlank &&
        t_.held <= t_.recorded && !cue) {
        raiseAndBid('1', d);
        return;
    }
    // G.3 Partner's repeat of our suit, aces and values under Benjamin: ask.
    if (t_.noSuit && g_.callLevel < '5' && d == s && t_.eStrain == t_.aStrain && t_.length < 7 &&
        t_.aStrain < s && t_.lettersBlank && t_.held >= 2 && !cue && g_.combinedPoints >= 21 &&
        aces >= 3 && !hasVoid() && t_.benjamin) {
        raiseAndAsk(s);
        return;
    }
    // G.4 Five of the agreed suit and aces: ask.
    if (!t_.noSuit && t_.eStrain == t_.aStrain && t_.length < 6 && s == t_.aStrain &&
        t_.lettersBlank && t_.held >= 5 && !cue && g_.combinedPoints >= 13 &&
        (aces >= 3 || (t_.highest > kClubLetter && aces >= 2) ||
         (aces == 1 && holdsKingInOurHighestSuit())) &&
        !slamAskUnsafe()) {
        ask();
        return;
    }
    // G.5 Partner's 3NT over our major shift: 6NT.
    if (t_.noSuit && g_.callLevel == '3' && s == kNotrumpLetter && isMajorLetter(t_.aStrain) &&
        (t_.eStrain == kHeartLetter || t_.eStrain == kSpadeLetter ||
         t_.eStrain == kNotrumpLetter) &&
        t_.eStrain != t_.aStrain && t_.length < 6 && t_.lettersBlank && !cue && aces >= 1 &&
        !hasVoid() && g_.bidderHcp >= 10) {
        bid('6', kNotrumpLetter);
        return;
    }
    // G.6 Four trumps to an honour without aces: raise.
    if (t_.noSuit && d != s && str && g_.callLevel == '4' && cardOf(s, 1) >= kJack &&
        (isMajorLetter(s) || s == kNotrumpLetter) && t_.held >= 4 && t_.eStrain != t_.aStrain &&
        t_.lettersBlank && !cue && aces == 0 && g_.combinedPoints >= 8) {
        raiseAndBid(s);
        return;
    }
    // G.7 Advanced: partner's five-level notrump answer, the better minor.
    if (g_.levelAdvanced && t_.noSuit && str && t_.aStrain != kNotrumpLetter && d == s &&
        t_.dLevel == '3' && s == kNotrumpLetter && g_.callLevel == '5' && t_.lettersBlank && !cue &&
        g_.combinedPoints >= 6) {
        char minor = kDiamondLetter;
        const std::int32_t clubs = lengthOfSuit(kClubs);
        const std::int32_t diamonds = lengthOfSuit(kDiamonds);
        if (clubs >= 5) {
            minor = kClubLetter;
        } else if (diamonds <= clubs) {
            g_.curSuit = kDiamonds;
            const std::int32_t diamondPoints = suitHcp();
            g_.curSuit = kClubs;
            const std::int32_t clubPoints = suitHcp();
            minor = clubPoints > diamondPoints ? kClubLetter : kDiamondLetter;
        }
        raiseAndBid(minor);
        return;
    }
    // G.8 Our minor agreed at four without aces: bid it.
    if (isMinorLetter(t_.highest) && d != s && str && g_.callLevel == '4' && t_.held < 6 &&
        t_.eStrain != kNotrumpLetter && t_.lettersBlank && !cue && aces == 0 &&
        g_.combinedPoints >= 8) {
        bid(t_.highest);
        return;
    }
    // G.9 Partner's long suit after our notrump, kings but no aces: cue-bid a king.
    if (!t_.noSuit && str && g_.auctionFlagC && d == kNotrumpLetter && g_.callLevel == '4' &&
        t_.held >= 6 && t_.eStrain != kNotrumpLetter && t_.lettersBlank && !cue && aces == 0 &&
        g_.combinedPoints >= 9 && kingCount() >= 2) {
        const char other = bestOtherSuit();
        if (other == '0') {
            noCall();
        } else {
            setSideCueBidMade();
            bid(other);
        }
        return;
    }
    // G.10 A suit named: no call.
    if (!t_.noSuit) {
        noCall();
        return;
    }
    // G.11 A long suit and a void in our saved suit: bid it.
    if (!str && d != kNotrumpLetter && d != s && t_.held < 3 && t_.length >= 6 &&
        lengthOf(d) == 0 && t_.length + playingTricksLongSuit() >= 10 && t_.eStrain == t_.aStrain) {
        bid(t_.longLetter);
        return;
    }
    // G.12 Partner's six after our 3NT: our saved suit.
    if (t_.lastLevel == '6' && !str && d != kNotrumpLetter && d != s && t_.held <= t_.recorded &&
        isMinorLetter(t_.aStrain) && s != kNotrumpLetter && t_.eLevel == '3' &&
        t_.eStrain == kNotrumpLetter) {
        raiseAndBid(d);
        return;
    }
    // G.13 Partner's five of a minor after our four-level minor: our saved suit.
    if (isMinorLetter(s) && !str && d != t_.ownStrain && d != kNotrumpLetter && d != s &&
        t_.held <= t_.recorded && t_.lastLevel == '5' && isMinorLetter(t_.eStrain) &&
        t_.eLevel == '4') {
        raiseAndBid(d);
        return;
    }
    // G.14
    noCall();
}

void Sixth::run() {
    if (t_.noSuit) {
        if (groupA()) return;
        if (groupB()) return;
    }
    if (groupC()) return;
    if (groupD()) return;
    const bool str = strongContext();
    if (t_.dStrain == kNotrumpLetter || isGameContract() || !t_.noSuit ||
        t_.dStrain == t_.lastStrain || !str) {
        // D.5 Groups F and G.
        if (isGameContract()) {
            groupG();
        } else {
            groupF();
        }
        return;
    }
    // D.6
    groupE();
}

}  // namespace

void sixthCallSlamRules() {
    AGlobal& g = sharedGlobal();
    Terms t;
    CallChars own{};
    ourLastBid(own);
    t.ownStrain = own[kCallStrain];
    t.lastStrain = ourLastCall(static_cast<std::int32_t>(kCallStrain));
    selectOurLastCallSuit(t.held);
    t.lastLevel = ourLastCall(static_cast<std::int32_t>(kCallLevel));
    t.lastMark = ourLastCall(static_cast<std::int32_t>(kCallLetter));
    t.dLevel = ourSavedCallD(static_cast<std::int32_t>(kCallLevel));
    t.dStrain = ourSavedCallD(static_cast<std::int32_t>(kCallStrain));
    t.dMark = ourSavedCallD(static_cast<std::int32_t>(kCallLetter));
    t.eLevel = ourSavedCallE(static_cast<std::int32_t>(kCallLevel));
    t.eStrain = ourSavedCallE(static_cast<std::int32_t>(kCallStrain));
    t.aStrain = ourSavedCallA(static_cast<std::int32_t>(kCallStrain));
    t.highest = ourHighestSuitBid();
    t.stayman = ourSideBidStayman() != 0;
    t.recorded = recordedStrainLength();
    t.longest = longestSuit();
    t.length = longestSuitLength();
    t.longLetter = strainChar(t.longest);
    t.benjamin = ourConvention("myBenjF");
    t.strongOpening = (t.ownStrain == kClubLetter && !t.benjamin) ||
                      (t.ownStrain == kDiamondLetter && t.benjamin);
    t.strongTwo = isOurStrongTwoBid();
    t.noSuit = t.highest == kNoStrain;
    t.lettersBlank = g.auctionLetterPair[1] == kNoStrain && g.auctionLetterPair[2] == kNoStrain;
    Sixth sixth(t);
    sixth.run();
}
