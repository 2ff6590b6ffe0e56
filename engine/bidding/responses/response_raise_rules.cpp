// The raise and new-suit rules of the second call's closing cascade: partner's minor raised
// (inverted, over their three-level bid, by a cue bid, pre-emptively), the simple raise, the
// one-level responses with the forcing 1NT, new majors and two-suiters, the 1NT response, and
// the opener's strong rebids whose partner passed.

#include "engine/bidding/responses/response_raise_rules.h"

#include <cstdint>

#include "engine/bidding/continuations/competitive_response_minor_raise.h"
#include "engine/bidding/opening/competitive_actions.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/suit_finders.h"

namespace {

// The auction and hand facts the rules read, taken once, and the caller's out-arguments.
struct Frame {
    std::int32_t stoppedSuits;
    std::int32_t supportLength;
    Flag& decided;
    Flag& forcingMark;
    Flag& constructiveMark;
    Flag& raiseMark;
    char& strain;

    char theirBidLevel = kUnset, theirBidStrain = kUnset, theirBidder = kUnset;
    char theirCallStrain = kUnset;
    char ourCallStrain = kUnset, ourCaller = kUnset;
    char ourBidLevel = kUnset, ourBidStrain = kUnset, ourBidder = kUnset;
    char theirStrain = kUnset;  // ' ' when the opponents have not bid
    std::int32_t longIdx = 0;   // the strictly longest suit; 0 on a tie
    std::int32_t longLen = 0;
    char longStrain = kNotrumpLetter;
    std::int32_t ourCallSuit = 0;  // the suit of our side's last call; 0 for notrump or none

    bool uncontested() const { return theirStrain == kUnset; }
    bool partnerMadeOurLastCall() const { return ourCaller == partnerLetter(); }
    bool weOpened() const { return ourBidder == sharedGlobal().actingLetter; }
    // A bid chosen at the level given ('1' the cheapest legal level).
    void bid(char bidStrain, char level) {
        sharedGlobal().newBidLevel = level;
        bid(bidStrain);
    }
    // A bid chosen at the level newBidLevel already holds.
    void bid(char bidStrain) {
        strain = bidStrain;
        decided = 1;
    }
};

bool isFour333() {
    return notFour333() == 0;
}

// The 1NT response is the forcing 1NT: a major opened by an unpassed partner, no three-card
// support, no four-card major and at most eleven points (twelve with 4-3-3-3).
bool forcingNotrumpResponse(const Frame& f) {
    const AGlobal& g = sharedGlobal();
    return ourConvention("myForcing1NTF") &&
           (g.bidderPoints <= 11 || (g.bidderPoints == 12 && isFour333())) && g.callLevel == '1' &&
           !isPassedHand() && isMajorLetter(f.ourBidStrain) && f.supportLength < 3 &&
           !holdsFourCardMajor();
}

// Notrump at the cheapest level, marked as the forcing 1NT when it is one.
void bidNotrumpResponse(Frame& f) {
    AGlobal& g = sharedGlobal();
    f.bid(kNotrumpLetter, '1');
    if (forcingNotrumpResponse(f)) {
        setOurSideFlagB();
        raiseAlert(g.alert1NTForcing, kAlertForcing1NT);
    }
}

// Rule 5: the cue bid of their suit as a raise of partner's minor; game forcing with six
// trumps and fifteen over their one-level bid.
void cueBidMinorRaise(Frame& f) {
    AGlobal& g = sharedGlobal();
    f.bid(f.theirBidStrain, '1');
    if (ourConvention("myLmtRF") && g.alertLimitR && g.callLevel == '1') {
        g.callAlertFlags[kAlertLimitRaise] = 1;
    } else {
        raiseAlert(g.alertConsultM, kAlertConsultManual);
    }
    setOurSideFlagB();
    raiseOurHighestSuitBid(f.ourCallStrain);
    f.constructiveMark = 1;
    f.forcingMark = 1;
    if (f.supportLength >= 6 && g.callLevel == '1' && g.combinedPoints >= 15) {
        setOurSideGameForcing(1);
        bidAtLevelOrRaise(f.strain);
    }
}

// Rule 10: the one-level response over partner's bid with six to ten points.
void oneLevelResponse(Frame& f) {
    AGlobal& g = sharedGlobal();
    g.newBidLevel = '1';
    if (isMinorLetter(f.ourCallStrain) && holdsFourCardMajor()) {
        // A four-card major over partner's minor: hearts first, spades with spades only.
        f.bid(lengthOf(kHeartLetter) >= 4 ? kHeartLetter : kSpadeLetter);
    } else if ((g.combinedPoints >= 6 || g.bidderHcp >= 6) && f.ourCallStrain >= kHeartLetter &&
               f.supportLength >= 3) {
        // Three trumps for partner's major: the raise.
        f.bid(f.ourCallStrain);
        raiseOurHighestSuitBid(f.ourCallStrain);
    } else {
        bidNotrumpResponse(f);
    }
    g.bidDecidedFlag = 1;
    f.forcingMark = 1;
}

// Rule 17: an equal two-suiter shows its top suit, or its side suit when the top suit is
// theirs. T is the opponents' last-call strain.
char equalTwoSuiterResponse(char top) {
    const AGlobal& g = sharedGlobal();
    const char theirCall = theirLastCall(kCallStrain);
    if (top == theirLastBid(kCallStrain)) {
        if (unbidSuitFiveOrGoodFour() == theirCall) return kNoStrain;
        if (theirCall >= top && g.bidderPoints < 10) return kNoStrain;
        return firstSideSuitWithHonour();
    }
    if (theirCall < top) return top;
    if (g.bidderPoints < 10) return kNoStrain;
    return theirCall == top ? firstSideSuitWithHonour() : top;
}

// Rule 21: the 1NT response. Over their bid it needs their suit stopped; with a strong guard
// and five of their suit the seat passes for penalties instead. False when the block ends.
bool notrumpResponse(Frame& f) {
    AGlobal& g = sharedGlobal();
    if (!f.uncontested()) {
        if (!checkTheirTransferOrBrozel(true)) return false;
        if ((checkTheirJacobyTransfer(true) || enoughTricksInContractSuit()) &&
            lengthOf(f.theirBidStrain) >= 5) {
            g.keepContractMark = 1;
            return false;
        }
    }
    bidNotrumpResponse(f);
    f.forcingMark = 1;
    return true;
}

}  // namespace

void responseRaiseAndNewSuitRules(std::int32_t stoppedSuits, std::int32_t supportLength,
                                  Flag& decided, Flag& forcingMark, Flag& constructiveMark,
                                  Flag& raiseMark, char& strain) {
    AGlobal& g = sharedGlobal();
    Frame f{stoppedSuits, supportLength, decided, forcingMark, constructiveMark, raiseMark, strain};
    f.theirBidLevel = theirLastBid(kCallLevel);
    f.theirBidStrain = theirLastBid(kCallStrain);
    f.theirBidder = theirLastBid(kCallLetter);
    f.theirCallStrain = theirLastCall(kCallStrain);
    f.ourCallStrain = ourLastCall(kCallStrain);
    f.ourCaller = ourLastCall(kCallLetter);
    const CallChars ourBid = ourLastBidCopy();
    f.ourBidLevel = ourBid[kCallLevel];
    f.ourBidStrain = ourBid[kCallStrain];
    f.ourBidder = ourBid[kCallLetter];
    f.theirStrain = theirLastBidStrain();
    f.longIdx = longestSuit();
    f.longLen = longestSuitLength();
    f.longStrain = longestSuitLetter(f.longIdx);
    // The cursor on partner's suit; a pass or notrump names none.
    const std::int32_t callSuit = strainIndex(f.ourCallStrain);
    f.ourCallSuit = callSuit > 0 ? callSuit : 0;
    g.curSuit = f.ourCallSuit;

    const char ours = f.ourCallStrain;
    const bool flat = isFour333();
    const bool shortSuit = hasVoid() || hasSingleton();

    // 1. The strong inverted raise of partner's minor (Advanced): two of the minor, forcing.
    if (ourConvention("myZelInvMinorR") && g.levelAdvanced && f.theirBidStrain == kUnset &&
        g.combinedPoints >= 13 && isMinorLetter(ours) && supportLength >= 5 &&
        !holdsFourCardMajor()) {
        f.bid(ours, '2');
        g.responseMeaningA = 0;
        setOurSideFlagB();
        raiseOurHighestSuitBid(ours);
        raiseAlert(g.alertInvertMinorR, kAlertInvertedMinorRaise);
        forcingMark = 1;
        return;
    }
    // 2. 1NT over partner's one-level minor with four weak trumps and a flat hand.
    const bool weakMinorTrumps =
        (ours == kClubLetter && cardOf(kClubLetter, 1) < kJack && g.bidderPoints <= 10) ||
        (ours == kDiamondLetter && cardOf(kDiamondLetter, 1) < kJack && g.bidderPoints <= 10);
    if (f.uncontested() && isMinorLetter(ours) && g.callLevel == '1' && isBalanced() &&
        g.bidderPoints >= 6 && supportLength >= 4 && weakMinorTrumps && !holdsFourCardMajor()) {
        f.bid(kNotrumpLetter, '1');
        return;
    }
    // 3. A long major (six cards, or the top of an equal two-suiter) above their one-level bid,
    // with partner's suit as the second five-card suit: the major.
    const char twoSuiterTop = equalTwoSuiterTopSuit();
    const bool longMajor =
        f.longLen >= 6 && isMajorLetter(f.longStrain) && f.longStrain > g.callStrain;
    const bool topMajor = isMajorLetter(twoSuiterTop) && twoSuiterTop > g.callStrain;
    if (g.callLevel == '1' && g.callStrain < kSpadeLetter && firstOtherFiveCardSuit() == ours &&
        (longMajor || topMajor)) {
        f.bid(isMajorLetter(twoSuiterTop) ? twoSuiterTop : f.longStrain, '1');
        return;
    }
    // 4. Partner's minor raised over their three-level bid (Advanced) with ten and long trumps.
    const bool longMinorTrumps =
        supportLength >= 6 || (supportLength == 5 && ours == kDiamondLetter) ||
        (supportLength == 5 && ours == kClubLetter && ourConvention("myACOLF"));
    if (isMinorLetter(ours) && g.levelAdvanced && f.theirBidLevel == '3' &&
        isSeatLetter(f.theirBidder) && g.bidderHcp >= 10 && longMinorTrumps &&
        !holdsFourCardMajor() && g.callLevel == '3') {
        f.bid(ours, '1');
        raiseOurHighestSuitBid(ours);
        constructiveMark = 1;
        raiseMark = 1;
        forcingMark = 1;
        return;
    }
    // 5. The cue-bid raise of partner's minor over their bid (Advanced).
    const bool theyHaveBid = f.theirBidder != kUnset && f.theirBidder != kDoubledMark;
    const bool cueTrumps = (ours == kClubLetter && supportLength >= 5) ||
                           (ours == kDiamondLetter && supportLength >= 4);
    if (isMinorLetter(ours) && g.levelAdvanced && theyHaveBid && g.bidderHcp >= 10 && cueTrumps &&
        !holdsFourCardMajor() &&
        (g.callLevel < '3' || (g.callLevel == '3' && g.callStrain < ours))) {
        cueBidMinorRaise(f);
        return;
    }
    // 6. The pre-emptive raise to four of partner's minor with six to ten points.
    const bool preemptTrumps =
        (f.ourBidStrain == kDiamondLetter && supportLength >= 6) ||
        (f.ourBidStrain == kClubLetter &&
         (supportLength >= 7 || (supportLength == 6 && ourConvention("myACOLF"))));
    if (g.callLevel == '1' && g.bidderHcp >= 6 && g.bidderHcp <= 10 && preemptTrumps) {
        f.bid(ours, '4');
        raiseOurHighestSuitBid(ours);
        constructiveMark = 1;
        forcingMark = 1;
        g.overcallMark = g.actingLetter;
        raiseAlert(g.alertPreempt, kAlertPreemptiveBid);
        return;
    }
    // 7. The raise of partner's minor: the inverted-minor jumps and 1NT responses, 1NT with
    // their suit stopped, the single or limit raise.
    minorRaiseRules(decided, forcingMark, strain);
    if (decided) return;
    // 8. A two-suiter void in their suit, which ranks above our long suit: the second suit
    // when it ranks above theirs (without negative doubles).
    const char secondSuit = firstOtherFiveCardSuit();
    if (g.bidderPoints >= 9 && g.callLevel <= '2' && !f.uncontested() &&
        isSuitLetter(twoSuiterBidSuit()) && f.theirStrain > f.longStrain &&
        isSuitLetter(secondSuit) && secondSuit > f.theirStrain && !ourConvention("myNegDblF") &&
        isSuitLetter(f.theirStrain) && lengthOf(f.theirStrain) == 0) {
        f.bid(secondSuit, '1');
        return;
    }
    // 9. The simple raise with six to ten points: four trumps (not in clubs), or three in a
    // major outside Acol. Inverted minors leave the weak minor raise to other rules.
    const bool invertedWeakRaise = ourConvention("myZelInvMinorR") && f.ourCallSuit != 0 &&
                                   f.uncontested() && g.callLevel <= '2' && g.combinedPoints >= 6 &&
                                   g.combinedPoints <= 10 && isMinorLetter(ours) &&
                                   supportLength >= 4;
    const bool raiseTrumps =
        (supportLength >= 4 && ours != kClubLetter) ||
        (supportLength == 3 && ours >= kHeartLetter && !ourConvention("myACOLF"));
    if (!invertedWeakRaise && f.ourCallSuit != 0 && f.uncontested() && g.callLevel < '3' &&
        g.combinedPoints >= 6 && g.combinedPoints <= 10 && raiseTrumps) {
        f.bid(ours, '1');
        raiseOurHighestSuitBid(ours);
        g.responseMeaningA = 0;
        g.bidDecidedFlag = 1;
        return;
    }
    // 10. The one-level response to an unpassed partner over a pass: a major, the raise, or 1NT.
    const bool responseValues = flat ? g.bidderPoints >= 5 && g.bidderPoints <= 9
                                     : g.bidderPoints >= 6 && g.bidderPoints <= 10;
    if (!g.keepContractMark && ours != kNoStrain && f.ourBidLevel < '2' && g.bidderHcp >= 5 &&
        !partnerIsPassedHand() && responseValues && g.callLevel < '3' &&
        g.callStrain != kNotrumpLetter && rhoPassedSinceMyBid()) {
        oneLevelResponse(f);
        return;
    }
    // 11. The opener's seven-card suit rebid over their one-level bid (not Basic).
    if (!g.levelBasic && f.ourCaller == g.actingLetter && f.longLen >= 7 && g.callLevel == '1') {
        f.bid(f.ourBidStrain, '1');
        forcingMark = 1;
        return;
    }
    // 12. 1S over partner's 1H with four spades and six to ten points.
    if (!g.keepContractMark && f.ourBidStrain == kHeartLetter && lengthOf(kSpadeLetter) >= 4 &&
        !partnerIsPassedHand() && g.bidderPoints >= 6 && g.bidderPoints <= 10 &&
        g.callLevel <= '2' && g.callStrain != kNotrumpLetter && rhoPassedSinceMyBid()) {
        f.bid(kSpadeLetter, '1');
        g.bidDecidedFlag = 1;
        forcingMark = 1;
        return;
    }
    // 13. The raise over their higher suit, holding four of it, with six trumps (clubs only in
    // Acol) or three in a major outside Acol.
    const bool fitOverTheirSuit =
        (supportLength >= 6 && (f.ourBidStrain != kClubLetter || ourConvention("myACOLF"))) ||
        (supportLength == 3 && f.ourBidStrain >= kHeartLetter && !ourConvention("myACOLF"));
    if (!f.uncontested() && !g.keepContractMark && g.bidderPoints >= 6 && g.bidderPoints <= 10 &&
        lengthOf(f.theirBidStrain) >= 4 && f.theirStrain > f.ourBidStrain &&
        f.partnerMadeOurLastCall() && g.callLevel <= '2' && g.callStrain != kNotrumpLetter &&
        fitOverTheirSuit) {
        f.bid(f.ourBidStrain, '1');
        raiseOurHighestSuitBid(f.ourBidStrain);
        forcingMark = 1;
        return;
    }
    // 14. Over their action at the one level, with a five-card major in the hand: the strictly
    // longest suit when it ranks above the current bid (the major itself, or a longer suit
    // beside it).
    const bool fiveCardMajor = lengthOf(kSpadeLetter) >= 5 || lengthOf(kHeartLetter) >= 5;
    if (!g.keepContractMark && g.bidderPoints >= 6 && g.callLevel == '1' && f.longIdx != 0 &&
        f.longStrain > g.callStrain && fiveCardMajor && !rhoPassedSinceMyBid() &&
        f.partnerMadeOurLastCall()) {
        f.bid(f.longStrain, '1');
        forcingMark = 1;
        return;
    }
    // 15. With their seat marked, a good four-card side suit above the current bid.
    const char sideSuit = firstSideSuitWithHonour();
    if (!g.keepContractMark && isSuitLetter(sideSuit) && sideSuit > g.callStrain &&
        g.bidderPoints >= 6 && g.callLevel == '1' && f.longIdx != 0 && theirSeatMark() != kUnset &&
        f.partnerMadeOurLastCall()) {
        f.bid(sideSuit, '1');
        forcingMark = 1;
        return;
    }
    // 16. After partner's high pre-empt and their bid: a slam try in partner's suit with a fit
    // and shortness.
    const bool preemptFit = lengthOf(f.ourBidStrain) >= 4 ||
                            (lengthOf(f.ourBidStrain) == 3 && cardOf(f.ourBidStrain, 1) >= kJack);
    if (g.callLevel < '6' && currentCallByOpponent() && g.callStrain < f.ourBidStrain &&
        !g.keepContractMark && g.combinedPoints >= 19 && f.ourBidLevel >= '4' &&
        f.ourBidLevel <= '7' && ours == kNoStrain && preemptFit && shortSuit) {
        f.bid(f.ourBidStrain, '1');
        raiseOurHighestSuitBid(f.ourBidStrain);
        forcingMark = 1;
        return;
    }
    // 17. An equal two-suiter: its top suit, or the side suit when the top suit is theirs.
    if (!g.keepContractMark && g.bidderPoints >= 6 && g.callLevel == '1' && twoSuiterTop != '0') {
        const char choice = equalTwoSuiterResponse(twoSuiterTop);
        if (isSuitLetter(choice)) {
            f.bid(choice, '1');
            forcingMark = 1;
            return;
        }
    }
    // 18. A passed hand's four-card major over their one-level bid (the level left as it is).
    const bool heartsOverMinor = lengthOf(kHeartLetter) >= 4 && isMinorLetter(f.theirStrain);
    const bool spadesBelow = lengthOf(kSpadeLetter) >= 4 && f.theirStrain < kSpadeLetter;
    const bool overTheirNotrump = ourSeatMark() == partnerLetter() &&
                                  g.callStrain == kNotrumpLetter && currentCallByOpponent() &&
                                  theirStage() > 2;
    if (!f.uncontested() && !g.keepContractMark && isPassedHand() && g.bidderPoints >= 6 &&
        g.callLevel == '1' && (heartsOverMinor || spadesBelow) && !overTheirNotrump) {
        f.bid(heartsOverMinor ? kHeartLetter : kSpadeLetter);
        forcingMark = 1;
        return;
    }
    // 19. Over their one-level bid: a good new suit with six (level left as it is); a four-card
    // major without the values to show it is a pass; a strong two-suiter void beside their suit
    // bids its other suit.
    const char unbidSuit = unbidSuitFiveOrGoodFour();
    if (!f.uncontested() && !g.keepContractMark && f.ourBidder == partnerLetter() &&
        g.callLevel == '1' && ourSeatMark() == kUnset && g.bidderHcp >= 6 &&
        isSuitLetter(unbidSuit) && unbidSuit > g.callStrain) {
        f.bid(unbidSuit);
        g.responseMeaningA = 1;
        return;
    }
    const bool hiddenMajor = (lengthOf(kSpadeLetter) >= 4 && f.theirStrain != kSpadeLetter) ||
                             (lengthOf(kHeartLetter) >= 4 && f.theirStrain != kHeartLetter);
    if (!g.keepContractMark && g.callLevel == '1' && !f.uncontested() && !rhoPassedSinceMyBid() &&
        g.bidderPoints < 10 && supportLength < 4 && hiddenMajor && f.partnerMadeOurLastCall()) {
        g.keepContractMark = 1;
        return;
    }
    if (f.theirBidLevel < '3' && !f.uncontested() && f.ourBidder == partnerLetter() &&
        ourSeatMark() == kUnset && g.bidderHcp >= 13 && hasVoid() && f.longIdx != 0 &&
        f.longStrain == f.theirStrain && f.longLen < 7 && isSuitLetter(unbidSuit)) {
        f.bid(unbidSuit, '1');
        return;
    }
    // 20. The jump raise of partner's one-level minor without inverted minors or Acol.
    const bool jumpFit = (f.ourBidStrain == kDiamondLetter && lengthOf(kDiamondLetter) >= 4) ||
                         supportLength >= 5 || (f.longIdx == kClubs && g.bidderHcp >= 16 && flat);
    if (isMinorLetter(f.ourBidStrain) && !g.keepContractMark && f.uncontested() &&
        g.callLevel == '1' && !ourConvention("myZelInvMinorR") && !ourConvention("myACOLF") &&
        jumpFit) {
        f.bid(ours, '3');
        setOurJumpBid();
        raiseOurHighestSuitBid(ours);
        return;
    }
    // 21. The 1NT response: six points at the one level (over their bid with a guard in it),
    // or a flat ten (nine with 4-3-3-3) before the right-hand opponent has passed.
    const bool lowResponse = g.bidderPoints >= 6 && g.bidderHcp >= 5 && g.callLevel == '1' &&
                             (f.uncontested() || (f.theirCallStrain != kNotrumpLetter &&
                                                  checkTheirJacobyTransfer(true)));
    const bool flatValues = (g.callLevel == '1' || g.bidderPoints >= 13) &&
                            !rhoPassedSinceMyBid() &&
                            ((g.bidderPoints >= 10 && (notFive332() == 0 || notFour432() == 0)) ||
                             (flat && g.bidderPoints >= 9));
    if (!g.keepContractMark && f.partnerMadeOurLastCall() && (lowResponse || flatValues)) {
        notrumpResponse(f);
        return;
    }
    // 22. The opener's 3NT over their three-level bid with 21, balanced, every suit stopped
    // (Advanced).
    if (g.levelAdvanced && g.callLevel == '3' && g.bidderPoints >= 21 && ours == kNoStrain &&
        ourSeatMark() == kUnset && f.weOpened() && f.ourBidLevel == '1' && stoppedSuits == 4 &&
        f.theirBidLevel == '3' && isBalanced()) {
        f.bid(kNotrumpLetter, '3');
        return;
    }
    // 23. The opener's long major over their bid with 21 combined points (not Basic).
    if (!g.levelBasic && !f.uncontested() && f.longLen >= 7 && isMajorLetter(f.longStrain) &&
        f.weOpened() && g.combinedPoints >= 21 &&
        theirSavedCallA(kCallStrain) == f.theirBidStrain &&
        (g.callLevel < '4' || (g.callLevel == '4' && g.callStrain < f.longStrain)) &&
        workRank(f.longIdx, 2) >= kTen) {
        f.bid(f.longStrain, '1');
        return;
    }
    // 24. A strong six-card suit over their two- or three-level bid; a jump over their
    // two-level bid in a lower suit.
    if (g.bidderHcp >= 13 &&
        (g.callLevel == '2' || (g.callLevel == '3' && f.longStrain > g.callStrain)) &&
        currentCallByOpponent() && f.longIdx != 0 && f.longLen >= 6 &&
        playingTricksLongSuit() + f.longLen >= 9) {
        if (g.callLevel == '2' && g.callStrain < f.longStrain) {
            f.bid(f.longStrain, '3');
            setJumpShift(f.longStrain);
        } else {
            f.bid(f.longStrain, '1');
        }
    }
}
