#include "engine/bidding/responses/second_call_prior_rules.h"

#include <cstdint>

#include "engine/bidding/framework/auction_patterns.h"
#include "engine/bidding/framework/double_decisions.h"
#include "engine/bidding/framework/four_card_suit_choice.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/responses/response_helpers.h"
#include "engine/bidding/responses/three_card_suit_choice.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/honours.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/two_suiter_other_suit.h"
#include "engine/core/valuation.h"

namespace {

struct PriorCall {
    Flag& decided;
    Flag& passRequested;
    Flag& goodSuitMark;
    char& bidStrain;
    Suit longest = 0;
    char longestLetter = kNotrumpLetter;
    char k = kNoStrain;          // partner's last call strain
    char ourLevel = kUnset;      // our side's last bid
    char ourStrain = kUnset;
    char twoSuiterTop = '0';
    char theirBidder = kUnset;   // the opponents' last bid
    char theirLevel = kUnset;
    char theirStrain = kUnset;

    bool open() const { return !decided && !passRequested; }
    void pass() { passRequested = 1; }
    void decide(char strain) {
        bidStrain = strain;
        decided = 1;
    }
    // The call counts as a considered answer.
    static void marks() {
        AGlobal& g = sharedGlobal();
        g.responseMeaningA = 1;
        g.bidDecidedFlag = 1;
    }
};

bool isPartner(char letter) {
    return letter == partnerLetter();
}

// A suit of the opponents that partner bid is answered as a cue bid: not their Benjamin or
// ACOL diamonds, nor their clubs, once our side's strong mark F stands.
bool cueBidAnswerAllowed(char theirStrain) {
    if (theirStrain == kDiamondLetter && theirConvention("myACOLF") && ourSideFlagF()) return false;
    return !(theirStrain == kClubLetter && ourSideFlagF());
}

// 1. Partner's slam bids, the opponents silent.
void partnersSlamBid(PriorCall& s) {
    AGlobal& g = sharedGlobal();
    if (s.theirBidder != kUnset) return;
    // 1. Partner's grand slam: pass.
    if (s.ourLevel == '7') {
        s.pass();
        return;
    }
    // 2. Partner's small slam: raise to the grand with the king of trumps.
    if (s.ourLevel == '6') {
        if (workRank(g.curSuit, 1) == kKing) {
            g.newBidLevel = '1';
            s.decide(s.k);
            raiseOurHighestSuitBid(s.k);
            PriorCall::marks();
        } else {
            s.pass();
        }
        return;
    }
    // 3. Partner's five of a major: the grand slam with the king of trumps.
    if (s.ourLevel == '5' && isMajorLetter(s.ourStrain)) {
        if (workRank(g.curSuit, 2) != kKing) {
            s.pass();
            return;
        }
        g.newBidLevel = '7';
        if (longestSuitLength() == 7 && workRank(s.longest, 1) == kQueen && aceCount() == 2 &&
            kingCount() == 2 && queenCount() == 3) {
            s.decide(s.longestLetter);
        } else {
            s.decide(s.k);
            raiseOurHighestSuitBid(s.k);
        }
        PriorCall::marks();
    }
}

// 2. After our redouble of their double of partner's one of a major.
void afterOurRedouble(PriorCall& s) {
    AGlobal& g = sharedGlobal();
    if (g.redoublerLetter != g.actingLetter || g.auctionCharsA[kCallLevel] != '1' ||
        !isMajorLetter(g.auctionCharsA[kCallStrain]) || !isPartner(g.auctionCharsA[kCallLetter]) ||
        !theirSideBidFlag()) {
        return;
    }
    if ((g.callLevel < '4' || (g.callLevel == '4' && g.callStrain < s.k)) &&
        ourLastCall(kCallLevel) == '3' && s.k == g.auctionCharsA[kCallStrain] &&
        lengthOfSuit(g.curSuit) >= 2) {
        g.newBidLevel = '1';
        s.decide(s.k);
        raiseOurHighestSuitBid(s.k);
        PriorCall::marks();
    } else {
        s.pass();
    }
}

bool overTheirFourLevelMajor(const PriorCall& s) {
    return isMajorLetter(s.theirStrain) && s.theirLevel == '4' && theirSeatMark() == kUnset &&
           (s.k == kNotrumpLetter || ourSideBidFlag());
}

// 3. Over the opponents' four-level major.
void overFourLevelMajor(PriorCall& s) {
    AGlobal& g = sharedGlobal();
    const std::int32_t spades = lengthOf(kSpadeLetter);
    // 1. Their 4H over partner's notrump: a minor noted, nothing decided.
    if (s.theirStrain == kHeartLetter && !ourSideBidFlag()) {
        if (ourLastCall(kCallLevel) == '4' && !isPartner(g.callBidder)) {
            s.bidStrain = lengthOf(kDiamondLetter) < 4 ? kClubLetter : kDiamondLetter;
        }
        return;
    }
    // 2. Their 4H with four spades and values: the ace ask, a double, or 4S.
    if (s.theirStrain == kHeartLetter && spades >= 4 && g.combinedPoints >= 13) {
        const bool shortSuit = hasVoid() || hasSingleton();
        const std::int32_t aces = aceCount();
        if (spades >= 5 && (g.combinedPoints >= 19 || (g.combinedPoints >= 16 && shortSuit)) &&
            (aces >= 2 || (aces == 1 && kingFirstOrSecond(kSpades))) && !slamAskUnsafe()) {
            askForAcesFourNotrump(s.decided, s.bidStrain);
            raiseOurHighestSuitBid(kSpadeLetter);
        } else if (g.callLevel > '4') {
            if (!isPartner(g.callBidder) && g.callBidder != kRedoubledMark) {
                decideDouble(s.decided);
            } else {
                s.pass();
            }
        } else {
            s.decide(kSpadeLetter);
        }
        return;
    }
    // 3. Their 4S.
    if (s.theirStrain != kSpadeLetter) return;
    if (ourLastCall(kCallLetter) == kDoubledMark && partnerHasDoubled()) {
        // Partner's double stands, or is doubled again.
        if (g.callBidder == kDoubledMark) {
            s.pass();
        } else if (!isPartner(g.callBidder)) {
            decideDouble(s.decided);
        }
        return;
    }
    if (s.k == kNotrumpLetter && ourLastCall(kCallLevel) == '4' && isPartner(g.callBidder)) {
        // Partner's 4NT for the minors, or for two places: our best suit.
        if (s.longest != 0 && s.longestLetter != s.theirStrain) {
            s.bidStrain = s.longestLetter;
        } else {
            s.bidStrain = chooseFourCardSuit(true, s.decided);
            if (!s.decided) s.bidStrain = threeCardSuitChoice(s.decided);
        }
        s.decided = 1;
        g.bidDecidedFlag = 1;
    }
}

// 4. A sacrifice over partner's sacrifice, and the answers to partner's cue bid.
void cueBidAnswers(PriorCall& s) {
    AGlobal& g = sharedGlobal();
    // 1. Weak and vulnerable over their sacrifice in our suit: pass.
    if (s.theirLevel < s.ourLevel && s.theirStrain == s.ourStrain && theirSavedCallA(3) != kUnset &&
        isPartner(ourSeatMark()) && g.callLevel >= '4' && !isPartner(g.callBidder) &&
        g.callBidder != kDoubledMark && g.callBidder != g.actingLetter && g.bidderHcp <= 5 &&
        ourSideVulnerable()) {
        s.pass();
        return;
    }
    // 2. Partner cue-bid their suit opposite our passed hand: the other major or a minor.
    if (!g.levelAdvanced || s.theirStrain != s.ourStrain || s.theirStrain == kNotrumpLetter ||
        !ourSideFlagB() || !isPassedHand() || !cueBidAnswerAllowed(s.theirStrain)) {
        return;
    }
    if (s.k == kHeartLetter) {
        if (lengthOf(kSpadeLetter) >= 4) {
            s.bidStrain = kSpadeLetter;
        } else if (lengthOf(kClubLetter) >= 4) {
            s.bidStrain = kClubLetter;
        }
    } else if (s.k == kSpadeLetter) {
        if (lengthOf(kHeartLetter) >= 4) {
            s.bidStrain = kHeartLetter;
        } else if (lengthOf(kDiamondLetter) >= 4) {
            s.bidStrain = kDiamondLetter;
        }
    }
    if (s.bidStrain == kNoStrain && g.callLevel < '3' && checkTheirTransferOrBrozel(true)) {
        s.bidStrain = kNotrumpLetter;
    }
    if (!isPartner(g.callBidder) && g.bidderHcp < 8 && s.bidStrain == kNotrumpLetter) {
        s.pass();
        return;
    }
    if (s.bidStrain != kNoStrain) {
        const bool jumpToGame = longestSuitLength() >= 5 && theirSavedCallA(3) != kUnset &&
                                theirSavedCallA(2) != s.theirStrain && g.callLevel <= '3' &&
                                g.callBidder != kDoubledMark && !isPartner(g.callBidder) &&
                                g.callBidder != g.actingLetter;
        // The jump to game in notrump is 3NT: a 4NT here would be read as the ace ask.
        const char gameLevel = s.bidStrain == kNotrumpLetter ? '3' : '4';
        g.newBidLevel = jumpToGame ? gameLevel : '1';
        s.decided = 1;
        g.bidDecidedFlag = 1;
        return;
    }
    if (theirStage() > 3) s.pass();
}

// 5. Partner cue-bid their suit with our side's strong mark: a new suit.
void newSuitAnswer(PriorCall& s) {
    AGlobal& g = sharedGlobal();
    if (s.theirLevel != '3' && g.levelAdvanced && ourConvention("myMichaelsCueBF") &&
        partnerBidOpponentsMajorAtThree()) {
        return;
    }
    if (s.theirStrain != s.ourStrain || !ourSideFlagB() || !isPartner(ourSeatMark()) ||
        !cueBidAnswerAllowed(s.theirStrain)) {
        return;
    }
    if (s.theirLevel > '2' && isMinorLetter(s.theirStrain)) {
        // 1. Over their three-level minor: the longer major.
        s.bidStrain = lengthOf(kSpadeLetter) > lengthOf(kHeartLetter) ? kSpadeLetter : kHeartLetter;
    } else if (s.longest != 0 && s.longestLetter != s.k) {
        // 2. Our longest suit.
        s.bidStrain = s.longestLetter;
    } else if (s.twoSuiterTop == '0') {
        // A four-card suit, else a three-card one.
        s.bidStrain = chooseFourCardSuit(false, s.decided);
        if (!s.decided) s.bidStrain = threeCardSuitChoice(s.decided);
    } else if (s.twoSuiterTop == s.k) {
        s.bidStrain = otherFourCardSuitOfTwoSuiter();
    } else {
        s.bidStrain = s.twoSuiterTop;
    }
    s.decided = 1;
    g.bidDecidedFlag = 1;
}

// 8. Partner's two-level cue bid of their suit, without Michaels: a suit of ours or notrump.
void afterPartnersTwoLevelCue(PriorCall& s) {
    AGlobal& g = sharedGlobal();
    if (s.ourLevel != '2' || g.auctionLetters[3] != kUnset || !g.levelAdvanced ||
        ourConvention("myMichaelsCueBF") || s.theirStrain == kNotrumpLetter ||
        s.k != theirLastBidStrain()) {
        return;
    }
    // 1. Five of their minor over their three-level bid: raise the cue bid's suit.
    if (theirSeatMark() == kUnset && !isPartner(g.callBidder) && g.callLevel == '3' &&
        isMinorLetter(s.k) && lengthOf(s.k) >= 5) {
        s.decide(s.k);
        raiseOurHighestSuitBid(s.k);
        return;
    }
    // 2. The two-suiter's suit, a major, notrump with their suit held, or a minor.
    char strain = kNoStrain;
    if (s.twoSuiterTop != s.k && s.twoSuiterTop != '0') {
        strain = s.twoSuiterTop;
    } else if (s.twoSuiterTop == s.k) {
        strain = otherFourCardSuitOfTwoSuiter();
    } else if (isMajorLetter(s.longestLetter) && s.longestLetter != s.theirStrain) {
        strain = s.longestLetter;
    } else if (checkTheirTransferOrBrozel(true)) {
        strain = kNotrumpLetter;
    } else if (isMinorLetter(s.longestLetter) && s.longestLetter != s.theirStrain) {
        strain = s.longestLetter;
    }
    if (strain == kNoStrain) return;
    s.decide(strain);
    g.bidDecidedFlag = 1;
}

bool overPartnersThreeLevelCue(const PriorCall& s) {
    const AGlobal& g = sharedGlobal();
    return s.k != kNotrumpLetter && isPartner(ourSeatMark()) && s.k == s.theirStrain &&
           ourLastCall(kCallLevel) == '3' && ourStage() == 1 && theirStage() <= 2 &&
           !(ourSideFlagF() && s.k == kClubLetter) && !isPartner(g.michaelsBidderLetter());
}

// 9. Partner's three-level cue bid of their suit: 3NT with it held, else the longer minor.
void afterPartnersThreeLevelCue(PriorCall& s) {
    AGlobal& g = sharedGlobal();
    if (g.callLevel > '4') {
        s.pass();
        return;
    }
    if (checkTheirTransferOrBrozel(false) && (isPartner(g.callBidder) || g.bidderHcp >= 7) &&
        (theirHighestSuitBid() == kNoStrain || checkTheirJacobyTransfer(true))) {
        s.decide(kNotrumpLetter);
    } else if (isPartner(g.callBidder)) {
        s.decide(lengthOf(kClubLetter) < lengthOf(kDiamondLetter) ? kDiamondLetter : kClubLetter);
    } else {
        if (!(g.callBidder == kDoubledMark && ourLastCall(kCallLetter) == kDoubledMark &&
              s.theirLevel == '3')) {
            s.pass();
        }
        return;
    }
    g.bidDecidedFlag = 1;
    s.goodSuitMark = 1;
}

// 10. Partner's 4NT over their weak two: a long major, else the better minor.
void overTheirWeakTwo(PriorCall& s) {
    AGlobal& g = sharedGlobal();
    if (!g.levelAdvanced || g.auctionLetters[3] != kUnset || !theirConvention("myTwoWeakBidF") ||
        s.theirStrain == kClubLetter || s.theirLevel != '2' || !isPartner(ourSeatMark()) ||
        s.k != kNotrumpLetter || ourLastCall(kCallLevel) != '4') {
        return;
    }
    const std::int32_t clubs = lengthOf(kClubLetter);
    const std::int32_t diamonds = lengthOf(kDiamondLetter);
    // 1. Minors of equal length and 12 to 15: pass.
    if (clubs == diamonds && g.bidderPoints >= 12 && g.bidderPoints <= 15) {
        s.pass();
        return;
    }
    // 2. A good seven-card major.
    const auto goodSeven = [](char major) {
        return lengthOf(major) >= 7 && cardOf(major, 2) >= kJack;
    };
    const bool eitherMajor = goodSeven(kHeartLetter) || goodSeven(kSpadeLetter);
    const bool longMajor = s.theirStrain == kSpadeLetter   ? goodSeven(kHeartLetter)
                           : s.theirStrain == kHeartLetter ? goodSeven(kSpadeLetter)
                                                           : eitherMajor;
    if (longMajor) {
        s.decide(lengthOf(kSpadeLetter) >= 7 ? kSpadeLetter : kHeartLetter);
        g.newBidLevel = '1';
        g.bidDecidedFlag = 1;
        return;
    }
    // 3. The better minor, at slam with 16 or more; pass when partner's call was overcalled.
    if (!isPartner(g.callBidder) && (g.callBidder != kDoubledMark || !anOpponentHasDoubled())) {
        s.pass();
        return;
    }
    const char minor = clubs < diamonds ? kDiamondLetter : kClubLetter;
    s.decide(minor);
    raiseOurHighestSuitBid(minor);
    g.bidDecidedFlag = 1;
    g.newBidLevel = g.combinedPoints >= 16 ? '6' : '1';
}

bool theyPlayTransferDefence() {
    return theirConvention("myT12_14") && checkTheirJacobyTransfer(false);
}

}  // namespace

char specialSecondCallRules(Flag& decided, Flag& passRequested, Flag& goodSuitMark,
                            char& bidStrain) {
    AGlobal& g = sharedGlobal();
    g.bidDecidedFlag = 0;
    PriorCall s{decided, passRequested, goodSuitMark, bidStrain};
    s.longest = longestSuit();
    s.longestLetter = longestSuitLetter(s.longest);
    s.k = ourLastCall(kCallStrain);
    const CallChars ourBid = ourLastBidCopy();
    s.ourLevel = ourBid[kCallLevel];
    s.ourStrain = ourBid[kCallStrain];
    s.twoSuiterTop = equalTwoSuiterTopSuit();
    s.theirBidder = theirLastBid(kCallLetter);
    s.theirLevel = theirLastBid(kCallLevel);
    s.theirStrain = theirLastBid(kCallStrain);

    // 1. Partner's slam bids.
    if (s.open()) partnersSlamBid(s);
    // 2. After our redouble of their double of partner's major.
    if (s.open()) afterOurRedouble(s);
    if (s.open()) {
        if (overTheirFourLevelMajor(s)) {
            // 3. Over the opponents' four-level major.
            overFourLevelMajor(s);
        } else {
            // 4. A sacrifice pass, and the answers to partner's cue bid.
            cueBidAnswers(s);
        }
    }
    // 5. A new suit opposite partner's cue bid.
    if (s.open()) newSuitAnswer(s);
    // 6. Our side's strong-bid mark has served.
    clearOurSideFlagB();
    // 7. A lead-directing double of their slam with a void, while a double is legal.
    if (s.open() && g.auctionLetters[3] == kUnset && g.levelAdvanced && g.callLevel > '5' &&
        g.callStrain != kNotrumpLetter && hasVoid() && isRhoOfInferredDeclarer() &&
        callIsLegal(g.auctionHistory, "Db") && detectOpponentsSuitCueBid()) {
        decideLeadDirectingDouble(decided);
    }
    // 8. Partner's two-level cue bid.
    if (s.open()) afterPartnersTwoLevelCue(s);
    if (s.open()) {
        if (overPartnersThreeLevelCue(s)) {
            // 9. Partner's three-level cue bid.
            afterPartnersThreeLevelCue(s);
        } else {
            // 10. Partner's 4NT over their weak two.
            overTheirWeakTwo(s);
        }
    }
    const bool theirNotrump = s.theirLevel == '1' && s.theirStrain == kNotrumpLetter &&
                              s.k == kNoStrain && ourConvention("myTransf_overF") && hasDoubled();
    // 11. A second double of their 1NT when they transferred over our double.
    if (s.open() && theirNotrump && !isPartner(g.callBidder) && g.callBidder != kDoubledMark &&
        g.callBidder != kRedoubledMark && g.callBidder != g.actingLetter &&
        theirSavedCallA(3) != kUnset && g.bidderHcp >= 19 && rhoPassedSinceMyBid() &&
        g.callLevel == '2' && theyPlayTransferDefence()) {
        decideDouble(decided);
    }
    // 12. Otherwise pass after that double.
    if (s.open() && theirNotrump &&
        (g.callBidder == kRedoubledMark || g.callBidder == g.actingLetter ||
         g.callBidder == kDoubledMark || isPartner(g.callBidder) || g.bidderHcp < 20 ||
         g.callLevel <= '1' || !theyPlayTransferDefence())) {
        s.pass();
    }
    return kUnset;
}
