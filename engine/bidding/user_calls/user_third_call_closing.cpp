// The third call's reading from rule 18 on: jump bids, reverses, the Gerber answer after our
// 1NT, the notrump continuation, Advanced splinters and cue bids, Blackwood after partner's
// bid, the closing record, and the rules that run for every call.
#include <cstddef>

#include "engine/bidding/framework/auction_patterns.h"
#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/notrump/transfer_continuation.h"
#include "engine/bidding/user_calls/user_ace_asks.h"
#include "engine/bidding/user_calls/user_call_recording.h"
#include "engine/bidding/user_calls/user_call_terms.h"
#include "engine/bidding/user_calls/user_call_tests.h"
#include "engine/bidding/user_calls/user_stage_marks.h"
#include "engine/bidding/user_calls/user_third_call_rules.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_position.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/honours.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/valuation.h"

namespace {

// auctionLetterPair[2]: the seat that asked with Blackwood ('b' none).
constexpr std::size_t kBlackwoodAsker = 2;
// auctionLetters[3]: the splinter bidder.
constexpr std::size_t kSplinterBidder = 3;

bool sameBid(const CallChars& x, const CallChars& y) {
    return x[kCallLevel] == y[kCallLevel] && x[kCallStrain] == y[kCallStrain] &&
           x[kCallLetter] == y[kCallLetter];
}

// Rule 18 (U). The recorded call is a jump: one level above a cheaper previous bid, or two
// levels above saved call A in its strain; after partner's double, two levels above our last
// bid in its strain.
void jumpBid(const UserCallSnapshot& s, const CallChars& prev) {
    const AGlobal& g = sharedGlobal();
    const char u = g.userCallStrain;
    const CallChars& a = s.savedCallA;
    const CallChars& last = s.ourLastBid;
    const char level = s.recordedCall[kCallLevel];
    const char strain = s.recordedCall[kCallStrain];
    if (u == kNotrumpLetter || s.theirLastBid[kCallLevel] > '2') return;
    const bool overPrevious =
        level == levelsAbove(prev[kCallLevel], 1) && prev[kCallStrain] < strain;
    const bool overSavedCallA =
        level == levelsAbove(a[kCallLevel], 2) && prev[kCallLevel] < levelsAbove(level, -1);
    const bool afterDouble = a[kCallLetter] == kDoubledMark && u == last[kCallStrain] &&
                             g.userCallLevel == levelsAbove(last[kCallLevel], 2);
    const bool jump = (a[kCallStrain] == strain && (overPrevious || overSavedCallA)) || afterDouble;
    const bool overOpponent = a[kCallStrain] == strain && prev[kCallStrain] < strain &&
                              prev[kCallLetter] != 'N' && level == levelsAbove(a[kCallLevel], 2);
    const bool position = prev[kCallLetter] == 'N' || prev[kCallLevel] <= '2' ||
                          a[kCallLetter] == kDoubledMark || overOpponent;
    if (!jump || !position) return;
    const bool cheapAfterDouble = isOpponentLetter(prev[kCallLetter]) && prev[kCallLevel] <= '2' &&
                                  a[kCallLetter] == kDoubledMark &&
                                  prev[kCallLetter] != kDoubledMark && u < prev[kCallStrain];
    if (!cheapAfterDouble) setOurJumpBid();
}

// Rule 19. Reverse after our one-level opening; game forcing after partner's two-level response.
void reverse(const UserCallSnapshot& s) {
    AGlobal& g = sharedGlobal();
    const char u = g.userCallStrain;
    const CallChars& last = s.ourLastBid;
    if (s.suitNamed() || last[kCallLevel] != '1' || last[kCallLetter] != 'S' ||
        u == s.savedCallA[kCallStrain] || u == kNotrumpLetter || g.auctionCharB == 'N' ||
        !recogniseReverse()) {
        return;
    }
    if (ourSavedCallA(kCallLevel) == '2') {
        forceToGame();
    }
    g.userCallMeaningA = 1;
}

// Rule 20. The user answers partner's Gerber over our 1NT.
void gerberAnswerAfterOneNotrump(const UserCallSnapshot& s) {
    if (!isCall(s.savedCallA, '4', kClubLetter) || !ourConvention("myGerberF") ||
        !isCall(s.ourLastBid, '1', kNotrumpLetter) || s.suitNamed() ||
        s.recordedCall[kCallStrain] == kNoStrain) {
        return;
    }
    aceCountFromReplyStrain();
    resetOurSlamAskState();
}

// Rule 21. After partner's transfer the notrump sequence is answered. True when the reading
// ends at once (an opponent's bid over the transfer).
bool notrumpContinuation(const UserCallSnapshot& s, const CallChars& prev) {
    AGlobal& g = sharedGlobal();
    if (!g.auctionFlagC) return false;
    g.auctionFlagB = 1;
    g.auctionFlagC = 0;
    if (s.savedCallD[kCallLetter] == kUnset && isOpponentLetter(prev[kCallLetter])) {
        saveCallE();
        saveContract();
        g.lastCallerLetter = 'S';
        return true;
    }
    // Their last bid as the reading found it: over their notrump as over their suit above clubs.
    if (ourSideFlagF() && s.theirLastBid[kCallStrain] > kClubLetter) {
        raiseOurHighestSuitBid(stepTargetStrain(true));
        saveCallD();
        g.lastCallerLetter = 'S';
    }
    // The user's redouble of their double of the transfer (or a double) is no answer to it:
    // the side's last call stays that call. Rewound to the notrump bid, the record lost the
    // redouble the auction holds, and the auction loop stopped on it as a logic error.
    const bool doubled = !g.auctionHistory.empty() &&
                         (g.auctionHistory.back() == "RD" || g.auctionHistory.back() == "Db");
    if (doubled) return false;
    rewindToNotrumpStage();
    return false;
}

// Rule 22, first case: a splinter at the four level (or 3S over partner's hearts).
void advancedSplinter(const UserCallSnapshot& s, const CallChars& prev) {
    const AGlobal& g = sharedGlobal();
    const char u = g.userCallStrain;
    const CallChars& last = s.ourLastBid;
    const char aStrain = s.savedCallA[kCallStrain];
    const char theirStrain = theirLastBidStrain();
    const bool ourOneLevelBid =
        last[kCallLevel] == '1' ||
        (last[kCallLevel] == kUnset && ourSideBidFlag() && last[kCallLetter] == 'S');
    const char prevBidder = prev[kCallLetter];
    const bool opponentsSilent = theirStrain == kUnset && !theirSideBidFlag();
    const bool inTheirSuit = u == theirStrain && (prev[kCallLevel] != '2' || prevBidder == 'N' ||
                                                  prevBidder == kDoubledMark || prevBidder == 'S');
    if (prev[kCallLevel] > '2' || !ourConvention("mySplinterF") || ourConvention("myGerberF") ||
        aStrain == kNotrumpLetter || !ourOneLevelBid || last[kCallStrain] == kNotrumpLetter ||
        u == aStrain || u == last[kCallStrain] || u == kNotrumpLetter ||
        !(opponentsSilent || inTheirSuit)) {
        return;
    }
    if (g.userCallLevel == '4' || (userBidIs('3', kSpadeLetter) && aStrain == kHeartLetter)) {
        setOurSideGameForcing(1);
        recordUserSplinterRaising(aStrain);
    }
}

// Rule 22, second case: a bid of the opponents' strain asks the user to consult the manual.
void bidInTheirStrain() {
    AGlobal& g = sharedGlobal();
    const char theirStrain = theirLastBidStrain();
    if (theirStrain == kUnset || g.userCallStrain != theirStrain) return;
    raiseAlert(g.alertConsultM, kAlertConsultManual);
    forceToGame();
}

// Rule 23. 4S over their Michaels 4H after partner's heart bid: a cue bid for our minor.
void cueOverTheirMichaels(const UserCallSnapshot& s, const CallChars& prev) {
    const CallChars& a = s.savedCallA;
    const char lastStrain = s.ourLastBid[kCallStrain];
    if (lastStrain > 'g' || !userBidIs('4', kSpadeLetter) || !theirConvention("myMichaelsCueBF") ||
        !bidderLetterIsOpponent() || !isCall(prev, '4', kHeartLetter) ||
        a[kCallStrain] != kHeartLetter || a[kCallLevel] <= '2') {
        return;
    }
    raiseOurHighestSuitBid(lastStrain);
    clearSuitControlFlag(kSpadeLetter);
    setSideCueBidMade();
}

// Rule 24. Our bid over their three-level bid after partner, a passed hand, doubled.
void competitiveMarkAfterPartnersDouble(const UserCallSnapshot& s, const CallChars& prev) {
    AGlobal& g = sharedGlobal();
    const CallChars& last = s.ourLastBid;
    if (g.levelBasic || last[kCallLetter] != 'S' || !namesStrain(last[kCallStrain]) ||
        s.savedCallA[kCallLetter] != kDoubledMark || !partnerIsPassedHand() ||
        theirSeatMark() == kUnset || prev[kCallLevel] != '3' ||
        !isOpponentLetter(prev[kCallLetter]) || !ourSideBidFlag()) {
        return;
    }
    g.auctionFlagE = 1;
}

// Rule 25. The user's 4NT after partner's bid, no Blackwood asked yet.
void blackwoodAfterPartnersBid(const UserCallSnapshot& s, const CallChars& prev) {
    AGlobal& g = sharedGlobal();
    const CallChars& last = s.ourLastBid;
    const CallChars& a = s.savedCallA;
    const auto blackwoodOpen = [&] {
        return g.auctionLetterPair[kBlackwoodAsker] == kNoStrain &&
               last[kCallStrain] != kNotrumpLetter && userBidIs('4', kNotrumpLetter) &&
               ourConvention("myBlackWoodF");
    };
    const bool prevInSuit = prev[kCallStrain] != kNotrumpLetter;
    // 25.1 Over the opponents' low bid after partner's last bid.
    if (blackwoodOpen() && last[kCallLetter] == 'N' && prev[kCallLetter] != 'N' &&
        prev[kCallLevel] <= '2' && prevInSuit) {
        raiseAlert(g.alertBlackW, kAlertBlackwood);
        g.auctionLetterPair[kBlackwoodAsker] = 'S';
    }
    // 25.2 Over partner's bid up to the four level: partner's first suit is agreed.
    if (blackwoodOpen() && a[kCallLetter] == 'N' && prev[kCallLetter] == 'N' &&
        prev[kCallLevel] <= '4' && prevInSuit) {
        raiseAlert(g.alertBlackW, kAlertBlackwood);
        raiseOurHighestSuitBid(a[kCallStrain]);
        g.auctionLetterPair[kBlackwoodAsker] = 'S';
    }
    // 25.3 Over the opponents' four-level major after our own bid.
    if (blackwoodOpen() && last[kCallLetter] == 'S' && isOpponentLetter(prev[kCallLetter]) &&
        prev[kCallLevel] == '4' && prevInSuit && sameBid(prev, s.theirLastBid) &&
        prev[kCallStrain] >= kHeartLetter) {
        g.auctionFlagD = 1;
        if (partnerIsPassedHand() && rhoPassedSinceMyBid()) g.auctionCharC = 'S';
        copyBidFlagToOurSide();
    }
}

// Rule 26. Closing record: the call becomes the contract, saved call D and the agreed suit.
void closingRecord(const UserCallSnapshot& s) {
    AGlobal& g = sharedGlobal();
    if (g.auctionFlagB && ourStage() != 1) return;
    const CallChars& a = s.savedCallA;
    // Partner's first call was a conventional one: the bid before stands as partner's.
    if (s.ourLastBid[kCallLetter] != 'S' && a[kCallLetter] == kUnset && a[kCallStrain] == kUnset &&
        ourSideBidFlag() && g.auctionCharB != 'N') {
        g.contractCall[kCallLetter] = kDoubledMark;
        saveContractAsSavedCallA();
    }
    saveContract();
    saveCallD();
    if (!theirSideFlagFBit()) recordAgreedSuitAfterUserCall();
    g.lastCallerLetter = 'S';
}

}  // namespace

bool thirdCallJumpsAndClosing(const UserCallSnapshot& s, const CallChars& previous) {
    // Rule 18. Jump bid.
    jumpBid(s, previous);
    // Rule 19. Reverse.
    reverse(s);
    // Rule 20. Gerber answer after our 1NT.
    gerberAnswerAfterOneNotrump(s);
    // Rule 21. Notrump continuation; its first case ends the reading.
    if (notrumpContinuation(s, previous)) return true;
    // Rule 22. Advanced splinters and the opponents' strain.
    if (sharedGlobal().levelAdvanced) {
        advancedSplinter(s, previous);
        bidInTheirStrain();
    }
    // Rule 23. Cue bid over their Michaels.
    if (sharedGlobal().levelAdvanced) cueOverTheirMichaels(s, previous);
    // Rule 24. Competitive mark after partner's double.
    competitiveMarkAfterPartnersDouble(s, previous);
    // Rule 25. Blackwood after partner's bid.
    blackwoodAfterPartnersBid(s, previous);
    // Rule 26. Closing record.
    closingRecord(s);
    return false;
}

void thirdCallEveryCallRules(const UserCallSnapshot& s, const CallChars& previous) {
    AGlobal& g = sharedGlobal();
    const char u = g.userCallStrain;
    const CallChars& last = s.ourLastBid;
    const CallChars& a = s.savedCallA;
    // Rule 27. Partner's splinter answered by the user's redouble: a cue bid of partner's suit.
    const char sixLevelMark = g.alertAskerLetters[2];
    if (g.auctionLetters[kSplinterBidder] == 'N' && sixLevelMark != 'S' && sixLevelMark != 'N' &&
        s.askState == kUnset && s.theirLastBid[kCallLetter] == kDoubledMark &&
        g.callBidder == kRedoubledMark) {
        clearSuitControlFlag(last[kCallStrain]);
        setSideCueBidMade();
        g.callAlertFlags[kAlertCueBidding] = 0;
    }
    // Rule 28. Stayman over partner's weak two.
    const bool weakTwos = ourConvention("myTwoWeakBidF");
    if (weakTwos && isCall(last, '2', kClubLetter) && a[kCallStrain] == kNotrumpLetter &&
        userBidIs('3', kClubLetter) && ourSeatMark() != 'S') {
        markSideUsedStayman();
    }
    // Rule 29. A minor after our jump over the weak 2C opening agrees it.
    if (weakTwos && isCall(last, '2', kClubLetter) && ourSeatMark() == kUnset && isMinorLetter(u) &&
        ourSideMadeJumpBid()) {
        raiseOurHighestSuitBid(u);
    }
    // Rules 30 and 31. After the answered transfer.
    if (g.auctionFlagB && !s.suitNamed()) {
        // Rule 30. The user bids the transfer suit: partner's suit is agreed.
        const char target = stepTargetStrain(true);
        if (u == target && a[kCallStrain] != target) raiseOurHighestSuitBid(a[kCallStrain]);
        // Rule 31. The user bids the suit partner's transfer shows.
        if (a[kCallStrain] != u && u == nextHigherSuitLetter() &&
            a[kCallStrain] != kNotrumpLetter) {
            raiseOurHighestSuitBid(u);
            if (g.userCallLevel == '4' && previous[kCallLevel] == '2') setOurJumpBid();
        }
    }
    // Rule 32. Blackwood after our notrump and partner's suit.
    if (g.auctionLetterPair[kBlackwoodAsker] == kNoStrain && last[kCallStrain] == kNotrumpLetter &&
        last[kCallLetter] == 'S' && userBidIs('4', kNotrumpLetter) &&
        ourConvention("myBlackWoodF") && previous[kCallLetter] == 'N' &&
        previous[kCallLevel] <= '2' && isSuitLetter(previous[kCallStrain])) {
        raiseAlert(g.alertBlackW, kAlertBlackwood);
        raiseOurHighestSuitBid(previous[kCallStrain]);
        g.auctionLetterPair[kBlackwoodAsker] = 'S';
        clearOurSideFlagC();
    }
    // Rule 33. The meaning the user's call recorded ends the notrump auction.
    if (g.userCallMeaningB) clearOurSideFlagC();
    // Rule 34. Advanced: a three-level new suit below game in our major is remembered for the
    // play.
    if (g.levelAdvanced && isMajorLetter(s.highestSuit) && s.theirLastBid[kCallStrain] == kUnset &&
        !theirSideBidFlag() && s.recordedCall[kCallLevel] == '3' &&
        s.recordedCall[kCallStrain] != s.highestSuit) {
        g.playMemoSuitB = strainIndex(s.recordedCall[kCallStrain]);
    }
}
