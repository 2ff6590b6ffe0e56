#include "engine/bidding/framework/michaels_bidder.h"

#include <cstdint>

#include "engine/bidding/framework/doubles.h"
#include "engine/bidding/framework/slam_safety.h"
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
#include "engine/core/side_flags.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"

namespace {

std::int32_t spades() {
    return lengthOfSuit(kSpades);
}
std::int32_t hearts() {
    return lengthOfSuit(kHearts);
}
std::int32_t clubs() {
    return lengthOfSuit(kClubs);
}
std::int32_t diamonds() {
    return lengthOfSuit(kDiamonds);
}

// The terms read at entry.
struct Terms {
    char lastLevel = ' ';          // Lv
    char lastStrain = 'b';         // S
    char lastBy = ' ';             // W
    std::int32_t held = 0;         // n
    char theirStrain = ' ';        // T2
    char theirBy = ' ';            // T2w
    std::int32_t longest = 0;      // L
    char longLetter = 't';         // Lc
    bool higher = false;           // M2H
    std::int32_t losers = 0;       // LTC
    std::int32_t theirIndex = -1;  // x
    char partner = '0';
};

class Continuation {
public:
    Continuation(Flag& decided, Flag& pass, char& strain)
        : decided_(decided), pass_(pass), strain_(strain), g_(sharedGlobal()) {}

    void bid(char strain) {
        strain_ = strain;
        decided_ = 1;
    }
    void bid(char level, char strain) {
        g_.newBidLevel = level;
        bid(strain);
    }
    void bidMarked(char strain) {
        bid(strain);
        g_.bidDecidedFlag = 1;
    }
    void bidMarked(char level, char strain) {
        bid(level, strain);
        g_.bidDecidedFlag = 1;
    }
    void raise(char strain) { raiseOurHighestSuitBid(strain); }
    void ask() { askForAcesFourNotrump(decided_, strain_); }
    void pass() { pass_ = 1; }
    void passDecided() {
        pass_ = 1;
        decided_ = 1;
    }
    Flag& decided() { return decided_; }
    char& strain() { return strain_; }

private:
    Flag& decided_;
    Flag& pass_;
    char& strain_;
    AGlobal& g_;
};

bool currentByPartner(const Terms& t) {
    return sharedGlobal().callBidder == t.partner;
}

// An undoubled call of an opponent (not partner, not doubled, not the acting seat).
bool undoubledOpponentCall(const Terms& t) {
    const AGlobal& g = sharedGlobal();
    return g.callBidder != t.partner && g.callBidder != kDoubledMark &&
           g.callBidder != g.actingLetter;
}

// R1 Partner's notrump enquiry over their minor: the step answers.
void stepAnswers(const Terms& t, Continuation& c) {
    const AGlobal& g = sharedGlobal();
    if (t.lastLevel == '3') {
        c.passDecided();
    } else if (spades() == 4 && hearts() == 5) {
        c.bid(kDiamondLetter);
    } else if (spades() == 5 && hearts() == 4) {
        c.bid(kClubLetter);
    } else if (spades() == 5 && hearts() == 5) {
        c.bid(g.bidderHcp < 9 ? kHeartLetter : kSpadeLetter);
    } else if (longestSuitLength() >= 6 && (spades() == 5 || hearts() == 5)) {
        c.bid(kNotrumpLetter);
    } else {
        c.decided() = 1;
    }
}

// Block A: their major or notrump, or partner's minor or pass.
void blockA(const Terms& t, Continuation& c) {
    AGlobal& g = sharedGlobal();
    const char s = t.lastStrain;
    const bool theirMajorOrNotrump = t.theirStrain >= kHeartLetter;
    // 1 Top and bottom, partner's diamonds: raise.
    if (t.higher && isMajorLetter(t.theirStrain) && s == kDiamondLetter && g.callLevel < '4' &&
        diamonds() >= 5) {
        c.bidMarked('1', kDiamondLetter);
        c.raise(kDiamondLetter);
        return;
    }
    // 2 Partner's minor with support and slam values: ask, or jump to five.
    if (isMinorLetter(s) && theirMajorOrNotrump && g.combinedPoints >= 19 && g.callLevel <= '3' &&
        (t.held >= 3 || (t.held == 2 && cardOf(s, 1) >= kQueen))) {
        const bool voidCounts = hasVoid() && ourConvention("myGerberF");
        if (aceCount() >= 3 && (voidCounts || (hasSingleton() && !singletonHonourNotAce()))) {
            c.raise(s);
            c.ask();
        } else {
            c.bid('5', s);
            setOurJumpBid();
            c.raise(s);
        }
        return;
    }
    // 3 Partner passed our doubled cue bid: the rescue.
    if (s == kNoStrain && g.doublerLetter != '0' && anOpponentHasDoubled() && g.callLevel == '2') {
        g.newBidLevel = '1';
        c.decided() = 1;
        const bool theirMinor = isMinorLetter(t.theirStrain);
        const bool theirMajor = isMajorLetter(t.theirStrain);
        const std::int32_t other = t.theirStrain == kSpadeLetter ? hearts() : spades();
        if (theirMinor && (spades() == hearts() || (spades() <= 2 && hearts() <= 2))) {
            c.pass();
        } else if (theirMajor && other > clubs() && other > diamonds()) {
            c.bidMarked(otherMajorOf(t.theirStrain));
        } else if (theirMajor && clubs() > other) {
            c.bidMarked(kClubLetter);
        } else if (theirMajor && diamonds() > other) {
            c.bidMarked(kDiamondLetter);
        } else if ((theirMajor && equalTwoSuiterTopSuit() != '0' && lengthOf(t.theirStrain) == 0) ||
                   (theirMinor && equalTwoSuiterTopSuit() != '0' &&
                    (spades() == 0 || hearts() == 0))) {
            g.redoubleCallMark = 1;
            g.doubleStateMark = 0;
            recordDoubleOrRedouble();
            g.callBidder = kRedoubledMark;
            recordLastCall(static_cast<std::int32_t>(kCallLevel), g.callLevel);
            recordLastCall(static_cast<std::int32_t>(kCallStrain), g.callStrain);
            recordLastCall(static_cast<std::int32_t>(kCallLetter), kRedoubledMark);
        } else {
            c.bidMarked(kNotrumpLetter);
        }
        return;
    }
    // 4 Partner's jump in a major with extras: raise.
    if (theirMajorOrNotrump && isMajorLetter(s) && t.lastBy != g.actingLetter &&
        t.lastBy != kDoubledMark && g.callLevel < '5' && t.lastLevel > '2' &&
        g.combinedPoints > 21) {
        c.bid('1', s);
        c.raise(s);
        return;
    }
    // 5 Their high contract and shortness in their suit: penalty double.
    if (isSeatLetter(g.callBidder) && g.callBidder != t.partner && g.callBidder != g.actingLetter &&
        t.lastBy != kDoubledMark && g.callLevel > '4' && g.bidderHcp >= 14 &&
        lengthOfSuit(t.theirIndex) <= 1) {
        recordDoubleOrRedouble();
        recordDouble();
        c.decided() = 1;
        return;
    }
    // 6 A long suit and values over their low call: bid it.
    if (!currentByPartner(t) && g.callLevel < '4' && g.callStrain < 'e' &&
        longestSuitLength() >= 7 && g.combinedPoints >= 22) {
        c.bid('1', t.longLetter);
        return;
    }
    // 7 Five cards of partner's suit and values: raise.
    if (t.lastBy == t.partner &&
        (g.callLevel < '4' ||
         (g.callLevel == '4' && g.callStrain < t.longLetter && !currentByPartner(t))) &&
        g.combinedPoints >= 22 && t.held >= 5) {
        c.bid('1', s);
        c.raise(s);
        return;
    }
    const bool partnersLowMajor = currentByPartner(t) &&
                                  (g.callLevel == '1' || g.callLevel == '2') &&
                                  isMajorLetter(g.callStrain);
    // 8 Partner's low major, short in it, both minors: notrump.
    if (partnersLowMajor && lengthOf(otherMajorOf(g.callStrain)) <= 2 && clubs() >= 3 &&
        diamonds() >= 3 && !t.higher) {
        c.bidMarked('1', kNotrumpLetter);
        setOurSideFlagB();
        return;
    }
    // 9 Top and bottom, partner's low call over their major: clubs.
    if (currentByPartner(t) && isMajorLetter(t.theirStrain) && clubs() >= 3 && g.callLevel < '3' &&
        t.higher) {
        c.bidMarked('1', kClubLetter);
        c.raise(kClubLetter);
        return;
    }
    // 10 Partner's clubs and five diamonds: diamonds.
    if (currentByPartner(t) && s == kClubLetter && diamonds() >= 5 && !t.higher) {
        c.bidMarked('1', kDiamondLetter);
        return;
    }
    // 11 Partner's 4NT for the minors: the longer one.
    if (t.lastLevel == '4' && s == kNotrumpLetter &&
        (currentByPartner(t) || g.callBidder == kDoubledMark) && !t.higher) {
        c.bidMarked(clubs() < diamonds() ? kDiamondLetter : kClubLetter);
        return;
    }
    // 12 Five of partner's suit over their own bidder's call: raise.
    if (t.held >= 5 && g.callLevel < '4' && g.combinedPoints >= 16 &&
        theirSavedCallA(static_cast<std::int32_t>(kCallLetter)) == t.theirBy) {
        c.bid(s);
        c.raise(s);
        return;
    }
    // 13 Partner's 4NT over their call, aces and a void: a good minor.
    if (t.lastLevel == '4' && s == kNotrumpLetter && g.callBidder != kDoubledMark &&
        !currentByPartner(t) && g.combinedPoints >= 16 && !t.higher && aceCount() >= 2 &&
        hasVoid()) {
        const char saved = theirSavedCallA(static_cast<std::int32_t>(kCallStrain));
        if (isMinorLetter(saved) && saved != t.theirStrain &&
            lengthOf(saved == kDiamondLetter ? kClubLetter : kDiamondLetter) >= 5) {
            c.bidMarked(clubs() >= 5 && saved == kDiamondLetter ? kClubLetter : kDiamondLetter);
            return;
        }
        const bool fourthFree =
            g.auctionLetters[4] == kUnset ||
            (g.auctionLetters[4] == saved && isMajorLetter(saved) &&
             g.auctionLetters[3] != g.actingLetter && g.auctionLetters[3] != t.partner);
        const bool goodClubs = clubs() >= 5 && cardOf(kClubLetter, 1) >= kQueen;
        const bool goodDiamonds = diamonds() >= 5 && cardOf(kDiamondLetter, 1) >= kQueen;
        if (fourthFree && (goodClubs || goodDiamonds)) {
            c.bidMarked(goodClubs && clubs() >= diamonds() ? kClubLetter : kDiamondLetter);
            return;
        }
    }
    // 14 Partner cue-bid their minor back: our longer major.
    if (currentByPartner(t) && s == t.theirStrain && isMinorLetter(s) && !t.higher) {
        c.strain() = hearts() > spades() ? kHeartLetter : kSpadeLetter;
        return;
    }
    // 15 Partner's spades over their hearts with a fit and values: raise.
    if (g.combinedPoints >= 17 && t.theirStrain == kHeartLetter && s == kSpadeLetter &&
        g.callLevel <= '4' && undoubledOpponentCall(t) && t.held >= 5 &&
        cardOf(kSpadeLetter, 2) >= kQueen) {
        c.bid(kSpadeLetter);
        c.raise(kSpadeLetter);
        return;
    }
    // 16
    c.pass();
}

// Block B: their minor, partner's major or notrump.
void blockB(const Terms& t, Continuation& c) {
    AGlobal& g = sharedGlobal();
    const char s = t.lastStrain;
    c.decided() = 1;
    // 1 A slam try with a long fit and shortness.
    const char theirs = strainChar(t.theirIndex);
    const bool shortInTheirs = (lengthOf(theirs) == 1 && cardOf(theirs, 1) == kAce) ||
                               lengthOf(theirs) == 0 ||
                               (lengthOf(theirs) == 1 && cardOf(theirs, 1) < kJack);
    if (g.callLevel == '4' && cardOf(s, 2) == kQueen && t.held >= 5 && g.combinedPoints >= 20 &&
        (hasSingleton() || hasVoid()) && shortInTheirs) {
        if (aceCount() >= 2 && !slamAskUnsafe()) {
            c.ask();
            c.raise(s);
        }
        return;
    }
    // 2 Partner's jump shift and their four-level call: raise.
    if (g.callLevel == '4' && undoubledOpponentCall(t) && t.held >= 4 && g.combinedPoints >= 13 &&
        partnerMadeJumpShift()) {
        c.bidMarked(s);
        c.raise(s);
        return;
    }
    // 3 Top and bottom, spades over their four-level call: raise.
    if (g.callLevel == '4' && s == kSpadeLetter && t.higher && g.combinedPoints >= 15 &&
        undoubledOpponentCall(t) && t.held >= 4) {
        c.bidMarked(kSpadeLetter);
        c.raise(kSpadeLetter);
        return;
    }
    // 4 Below the four level without partner's jump shift.
    const bool threeNotrump = currentCallIs('3', kNotrumpLetter) && g.bidderHcp < 22;
    if (g.callLevel < '4' && !threeNotrump && !partnerMadeJumpShift()) {
        if (!currentByPartner(t) &&
            ((s == kSpadeLetter && spades() >= 5) || (s == kHeartLetter && hearts() >= 5))) {
            c.bidMarked(s);
        } else if (g.bidderPoints >= 19 && t.held >= 5) {
            const bool theirsStands =
                isStrainChar(theirSavedCallA(static_cast<std::int32_t>(kCallStrain))) &&
                !isDoubledMark(g.callBidder);
            if (theirsStands) g.newBidLevel = '4';
            c.bidMarked(s);
            c.raise(s);
        } else if (currentByPartner(t) && (g.callLevel == '1' || g.callLevel == '2') &&
                   (isMajorLetter(g.callStrain) || g.callStrain == kNotrumpLetter) &&
                   g.combinedPoints >= 15 && t.held >= 5 && isMinorLetter(t.theirStrain) &&
                   t.higher) {
            c.bidMarked('4', s);
            c.raise(s);
        } else if (currentByPartner(t) && g.combinedPoints >= 19 && t.held >= 7 &&
                   playingTricksLongSuit() >= 3 && g.callLevel <= '3' &&
                   g.callStrain >= kHeartLetter && isMinorLetter(t.theirStrain)) {
            c.bidMarked('4', s);
            c.raise(s);
        } else {
            c.pass();
            g.bidDecidedFlag = 1;
        }
        return;
    }
    // 5 Below the four level after partner's jump shift.
    if (g.callLevel < '4' && partnerMadeJumpShift()) {
        if (t.held >= 6 && !isGameContract()) {
            c.bidMarked(s);
        } else if (g.callLevel == '3' && t.held >= 5 && g.combinedPoints >= 16 &&
                   (t.theirIndex == kClubs || t.theirIndex == kDiamonds) && !t.higher) {
            c.bidMarked(s);
            c.raise(s);
        } else {
            c.pass();
            g.bidDecidedFlag = 1;
        }
        return;
    }
    // 6
    c.pass();
    g.bidDecidedFlag = 1;
}

// R4 Three and a half losers or fewer: slam, the ask, or a jump.
void strongHand(const Terms& t, Continuation& c) {
    AGlobal& g = sharedGlobal();
    const char s = t.lastStrain;
    const std::int32_t longLength = longestSuitLength();
    const std::int32_t aces = aceCount();
    const bool first = s != t.longLetter && !(s == kNotrumpLetter && t.lastLevel == '2');
    const char theirs = strainChar(t.theirIndex);
    // R4.1 A long solid suit, aces and shortness in theirs: six.
    const bool voidTheirs = lengthOf(theirs) == 0 && isSuitLetter(theirs);
    const bool shape = (voidTheirs && (hasTwoVoids() || hasSingleton())) ||
                       (lengthOf(theirs) == 1 && cardOf(theirs, 1) == kAce && hasVoid());
    if (first && longLength >= 7 && g.combinedPoints >= 29 && aces >= 3 && shape &&
        workRank(t.longest, 3) == kQueen) {
        c.bid('6', t.longLetter);
        return;
    }
    const bool partnerCuedTheirMinor = isMinorLetter(t.theirStrain) && s == t.theirStrain;
    // R4.2 Partner cue-bid their minor, a singleton and aces: ask.
    if (first && g.callLevel < '5' && partnerCuedTheirMinor && hasSingleton() &&
        g.combinedPoints >= 9 &&
        (aces >= 2 || workRank(kSpades, 2) == kKing || workRank(kHearts, 2) == kKing) &&
        !slamAskUnsafe()) {
        c.ask();
        g.bidDecidedFlag = 1;
        return;
    }
    // R4.3 Partner cue-bid their minor: our better major.
    if (first && g.callLevel < '5' && partnerCuedTheirMinor) {
        char major = kHeartLetter;
        if (t.longLetter == kSpadeLetter) {
            major = kSpadeLetter;
        } else if (t.longest == 0) {
            for (std::int32_t k = 1; k <= 13; ++k) {
                const Rank sp = workRank(kSpades, k);
                const Rank he = workRank(kHearts, k);
                if (sp != he) {
                    if (sp > he) major = kSpadeLetter;
                    break;
                }
            }
        }
        c.bid(major);
        if (g.callLevel == '3' && g.combinedPoints >= 9) {
            g.newBidLevel = '4';
            setJumpShift(major);
        }
        return;
    }
    // R4.4 Partner's minor or pass over their minor: raise.
    if (first && isMinorLetter(t.theirStrain) && g.callLevel < '5' && s < kHeartLetter &&
        g.combinedPoints >= 25 && t.held >= 2) {
        if (g.callLevel == '3') {
            c.bid('5', s);
            setOurJumpBid();
        } else {
            c.bid('1', s);
        }
        c.raise(s);
        return;
    }
    const bool theirsNone = theirSavedCallA(static_cast<std::int32_t>(kCallLetter)) == kUnset;
    // R4.5 A long fit with aces after partner's call: ask.
    if (first && theirsNone && t.held >= 5 &&
        (g.combinedPoints >= 29 || (g.combinedPoints >= 25 && hasTwoOrMoreSingletons())) &&
        aces >= 3 && kingFirstOrSecond(strainIndex(s)) && currentByPartner(t) && !slamAskUnsafe()) {
        c.raise(s);
        c.ask();
        return;
    }
    // R4.6 A fit and values after partner's call: cue-bid their suit.
    if (first && theirsNone && (t.held >= 3 || (t.held == 2 && cardOf(s, 1) >= kJack)) &&
        (g.combinedPoints >= 29 || (g.combinedPoints >= 25 && hasSingleton())) &&
        currentByPartner(t)) {
        c.bid(t.theirStrain);
        setOurSideFlagB();
        raiseAlert(g.alertConsultM, kAlertConsultManual);
        return;
    }
    // R4.7 Partner's call is not our long suit.
    if (first) return;
    // R4.8 to R4.10 Our long suit, or a huge fit.
    if ((s == t.longLetter || t.held >= 10) && g.callLevel < '5' && t.held >= 9) {
        if (aces == 4) {
            g.newBidLevel = '6';
        } else if (!slamAskUnsafe()) {
            c.ask();
            c.raise(s);
        } else {
            c.bid('5', s);
            if (t.lastLevel == '3' &&
                (g.callLevel == '3' || (g.callLevel == '4' && g.callStrain < s))) {
                setOurJumpBid();
            }
            c.raise(s);
        }
        return;
    }
    // R4.11 Partner's notrump: the better minor.
    if (s == kNotrumpLetter) {
        AGlobal& gg = sharedGlobal();
        gg.curSuit = kClubs;
        const std::int32_t clubPoints = suitHcp();
        gg.curSuit = kDiamonds;
        const std::int32_t diamondPoints = suitHcp();
        const bool clubAceAlone =
            cardOf(kClubLetter, 1) == kAce && cardOf(kDiamondLetter, 1) != kAce;
        const bool diamondsChosen =
            clubs() < diamonds() ||
            (clubs() == diamonds() && clubPoints < diamondPoints && !clubAceAlone);
        const char minor = diamondsChosen ? kDiamondLetter : kClubLetter;
        if (lengthOf(theirs) <= 1) {
            c.bid('5', minor);
        } else {
            c.bid('4', minor);
            if (g.callLevel <= '3') setJumpShift(minor);
        }
        return;
    }
    // R4.12 Our long suit at the cheapest level.
    if (t.held < 6 || isMajorLetter(s) || g.combinedPoints < 28) {
        c.bid('1', t.longLetter);
        if (s == t.longLetter) c.raise(s);
        return;
    }
    // R4.13
    c.bid('5', s);
    c.raise(s);
}

}  // namespace

void michaelsContinuationRules(Flag& decided, Flag& pass, char& strain) {
    AGlobal& g = sharedGlobal();
    pass = 0;
    Continuation c(decided, pass, strain);
    Terms t;
    t.lastLevel = ourLastCall(static_cast<std::int32_t>(kCallLevel));
    t.lastStrain = ourLastCall(static_cast<std::int32_t>(kCallStrain));
    t.lastBy = ourLastCall(static_cast<std::int32_t>(kCallLetter));
    selectOurLastCallSuit(t.held);
    t.theirStrain = theirLastBid(static_cast<std::int32_t>(kCallStrain));
    t.theirBy = theirLastBid(static_cast<std::int32_t>(kCallLetter));
    t.longest = longestSuit();
    t.longLetter = longestSuitLetter(t.longest);
    t.higher = ourConvention("myMichaels2HigherF");
    t.losers = losingTrickCount();
    t.theirIndex = theirLastBidStrainIndex();
    t.partner = partnerLetter();
    const char s = t.lastStrain;

    // R1 Partner's notrump over their minor: the step answers.
    if (s == kNotrumpLetter && t.theirStrain < 'e') {
        stepAnswers(t, c);
        return;
    }
    // R2 Our cue bid and their call both redoubled: run.
    if (t.lastBy == kRedoubledMark && g.callBidder == kRedoubledMark) {
        if (t.theirStrain == kHeartLetter) {
            c.bid(kClubLetter);
        } else if (isMinorLetter(t.theirStrain)) {
            c.bid(kHeartLetter);
        } else {
            c.bid(kDiamondLetter);
        }
        return;
    }
    if (t.losers <= 6) {
        strongHand(t, c);
        return;
    }
    // R3 More than three and a half losers.
    const bool notrumpEnquiry =
        s == kNotrumpLetter && t.theirStrain >= kHeartLetter && t.lastLevel == '2';
    if (notrumpEnquiry && t.higher) {
        // R3.1, R3.2 Top and bottom: the minor, or pass.
        if (currentByPartner(t) || g.bidderHcp >= 19) {
            if (t.theirStrain == kHeartLetter) {
                c.bid(diamonds() <= spades() ? kSpadeLetter : kDiamondLetter);
            } else if (t.theirStrain == kSpadeLetter) {
                c.bid(diamonds() <= hearts() ? kHeartLetter : kDiamondLetter);
            } else {
                c.bid(kDiamondLetter);
            }
        } else {
            c.passDecided();
        }
        return;
    }
    // R3.3 Plain Michaels over their major: our minor.
    if (notrumpEnquiry && g.callLevel < '3') {
        if (diamonds() >= 5) {
            strain = kDiamondLetter;
        } else if (clubs() >= 5) {
            strain = kClubLetter;
        }
        if (g.bidderPoints < 16 || g.auctionCharC == g.actingLetter) {
            g.newBidLevel = '3';
        } else {
            g.newBidLevel = '4';
            setJumpShift(strain);
        }
        decided = 1;
        g.bidDecidedFlag = 1;
        return;
    }
    // R3.4 Partner's other minor at the three level.
    if (((t.theirStrain == kClubLetter && s == kDiamondLetter) ||
         (t.theirStrain == kDiamondLetter && s == kClubLetter)) &&
        t.lastLevel == '3') {
        g.newBidLevel = '1';
        decided = 1;
        g.bidDecidedFlag = 1;
        if (longestSuitLength() >= 7 && t.held <= 1) {
            strain = t.longLetter;
        } else if (t.held >= 3) {
            strain = s;
        } else {
            pass = 1;
        }
        return;
    }
    // R3.5 Their double: pass.
    if (g.callBidder == kDoubledMark && anOpponentHasDoubled()) {
        c.pass();
        return;
    }
    // R3.6, R3.7
    if (t.theirStrain <= kDiamondLetter &&
        (s == kHeartLetter || s == kSpadeLetter || s == kNotrumpLetter)) {
        blockB(t, c);
    } else {
        blockA(t, c);
    }
}
