// The fourth call's step 41: our first call was in the opponents' suit (a cue bid or a
// take-out call in their strain) and the auction is below game. Partner has named a suit or
// raised: ask for aces with a big fit, leave a misfit, show spades beside partner's hearts,
// raise partner, notrump with the suits stopped, a long suit of our own, a major, and at the
// end the cue bid of their suit again.

#include <cstdint>

#include "engine/bidding/continuations/fourth_call_slam_context.h"
#include "engine/bidding/framework/auction_pattern_tests.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/strain_letters.h"
#include "engine/core/types.h"
#include "engine/core/work_hand_cards.h"

namespace {

// 41.1 A game-forcing auction with partner's suit agreed: four trumps headed by the ace,
// three aces and 18 combined ask for aces.
bool askForAcesWithBigFit(const FourthCallSlam& c) {
    const AGlobal& g = sharedGlobal();
    const char partnerStrain = c.lastCall[kCallStrain];
    if (g.callLevel >= '5' || !c.gameForcing || c.ourHighest == kNoStrain ||
        theirHighestSuitBid() != kNoStrain || g.callStrain != c.ourHighest ||
        c.callSuitLength < 4 || g.combinedPoints < 18 || partnerStrain == c.theirStrain ||
        !ourSideFlagF() || isTheirStrongTwoBid() || aceCount() < 3 || hasVoid() ||
        cardOf(partnerStrain, 1) != kAce) {
        return false;
    }
    Flag decided = 0;
    char strain = kNoStrain;
    askForAcesFourNotrump(decided, strain);
    fourthCallBid(strain);
    return true;
}

// 41.2 Partner's major or notrump without a fit or the values for game, and their suit
// unstopped: pass.
bool passMisfitWithTheirSuitOpen(const FourthCallSlam& c) {
    const AGlobal& g = sharedGlobal();
    const char partnerStrain = c.lastCall[kCallStrain];
    const char theirs = theirHighestSuitBid();
    const bool partnersPlainBid = c.callSuitLength < 6 && majorOrNotrump(partnerStrain) &&
                                  !isStrainChar(c.ourBid[kCallStrain]) &&
                                  c.ourBid[kCallLetter] == partnerLetter() &&
                                  g.auctionCharB == kUnset;
    if (partnersPlainBid && g.combinedPoints < 13 && isMinorLetter(theirs) &&
        !checkTheirTransferOrBrozel(false)) {
        return true;
    }
    return partnersPlainBid && g.callLevel == '2' && !c.gameForcing &&
           c.theirABidder != kUnset && c.theirAStrain != c.theirStrain &&
           g.combinedPoints < 9 && theirs != kNoStrain && !checkTheirTransferOrBrozel(true) &&
           !checkTheirTransferOrBrozel(false);
}

// 41.11 A four-card major: the other major than theirs, or spades over their minor (hearts
// when partner named spades), raised, a jump shift with 14 combined.
bool fourCardMajor(const FourthCallSlam& c) {
    const AGlobal& g = sharedGlobal();
    const char otherMajor = otherMajorThanTheirLastBid();
    const bool overMinor = isMinorLetter(c.theirStrain);
    // Four cards or more: a longer major is still a four-card major held.
    if (lengthOf(otherMajor) < 4 && !(overMinor && holdsFourCardMajor())) {
        return false;
    }
    char choice = otherMajor;
    if (overMinor) {
        choice = c.lastCall[kCallStrain] == kSpadeLetter ? kHeartLetter : kSpadeLetter;
    }
    if (g.combinedPoints >= 14 && choice > g.callStrain && g.callLevel <= '3') {
        setJumpShift(choice);
    }
    raiseWith(choice);
    return true;
}

}  // namespace

bool answerAfterOurCallInTheirSuit(const FourthCallSlam& c) {
    AGlobal& g = sharedGlobal();
    // Our first call must have named their strain (a blank one names nothing), below game.
    if (c.theirStrain == kUnset || c.ourA[kCallStrain] != c.theirStrain ||
        g.callLevel >= '4') {
        return false;
    }
    g.newBidLevel = '1';
    const char partnerStrain = c.lastCall[kCallStrain];
    const char partner = partnerLetter();
    // 41.1 The ace ask.
    if (askForAcesWithBigFit(c)) return true;
    // 41.2 A misfit with their suit open: pass.
    if (passMisfitWithTheirSuitOpen(c)) {
        fourthCallPass();
        return true;
    }
    // 41.3 Four spades or more to the queen beside partner's hearts (fewer than four hearts),
    // not over their spades: spades.
    if (partnerStrain == kHeartLetter && lengthOf(kSpadeLetter) >= 4 &&
        lengthOf(kHeartLetter) < 4 && cardOf(kSpadeLetter, 1) >= kQueen &&
        c.theirStrain != kSpadeLetter) {
        fourthCallBid(kSpadeLetter);
        return true;
    }
    // 41.4 Partner's major or notrump: four trumps, or three to the jack outside their strain:
    // a raise.
    if (majorOrNotrump(partnerStrain) && partnerStrain != c.theirStrain &&
        (c.callSuitLength >= 4 ||
         (c.callSuitLength == 3 && cardOf(partnerStrain, 1) >= kJack))) {
        raisePartner(c);
        return true;
    }
    // 41.5 Partner's minor, four cards, few values and their suit, held twice, unstopped: pass.
    const char theirs = theirHighestSuitBid();
    if (isMinorLetter(partnerStrain) && c.callSuitLength == 4 && g.combinedPoints < 13 &&
        theirs != kNoStrain && lengthOf(theirs) >= 2 && !checkTheirTransferOrBrozel(false)) {
        fourthCallPass();
        return true;
    }
    // 41.6 A weak passed hand late in their auction: pass.
    if (g.bidderHcp < 6 && c.ourHighest != kNoStrain && isPassedHand() && theirStage() > 4) {
        fourthCallPass();
        return true;
    }
    // 41.7 Four trumps: a raise; to the five level in a minor with five or more and 17
    // combined.
    if (c.callSuitLength >= 4) {
        if (g.combinedPoints >= 17 && c.callSuitLength >= 5 && isMinorLetter(partnerStrain)) {
            g.newBidLevel = '5';
            if (g.callLevel == '3') setOurJumpBid();
        }
        raisePartner(c);
        return true;
    }
    // 41.8 Minors on both sides, a balanced 13 HCP with the unbid suit and theirs stopped:
    // notrump, jumping to 3NT over a two-level call.
    if (isMinorLetter(c.longStrain) && isMinorLetter(partnerStrain) && g.bidderHcp >= 13 &&
        c.longLength < 8 && isBalanced() && firstUnbidSuitStopped() &&
        checkTheirTransferOrBrozel(false)) {
        if (g.callLevel == '2') {
            g.newBidLevel = '3';
            setJumpShift(kNotrumpLetter);
        }
        fourthCallBid(kNotrumpLetter);
        return true;
    }
    // 41.9 Our own long suit outside theirs: bid it, unless an opponent's notrump above the
    // one level faces fewer than 10 combined.
    if (c.longSuit != 0 && c.longStrain != c.theirStrain && c.longStrain != c.theirAStrain) {
        if (g.callStrain == kNotrumpLetter && g.callLevel > '1' && g.callBidder != partner &&
            g.combinedPoints < 10) {
            fourthCallPass();
        } else {
            fourthCallBid(c.longStrain);
        }
        return true;
    }
    // 41.10 Over their 12-14 notrump, little strength and no suit agreed; or their minor and
    // an opponent's notrump with a four-card major and few values: pass.
    if ((theirConvention("myT12_14") && g.auctionCharC == c.lastCall[kCallLetter] &&
         g.bidderHcp < 13 && c.ourHighest == kNoStrain && c.callSuitLength > 0) ||
        (isMinorLetter(c.theirStrain) && g.combinedPoints < 9 && g.callStrain == kNotrumpLetter &&
         !rhoPassedSinceMyBid() && holdsFourCardMajor())) {
        fourthCallPass();
        return true;
    }
    // 41.11 A four-card major.
    if (fourCardMajor(c)) return true;
    // 41.12 Partner's last bid already answered by our saved call E: pass. A balanced 14 with
    // every suit stopped and their suit doubly, facing partner's minor with fewer than four:
    // notrump. Otherwise the cue bid again.
    if (c.ourBid[kCallLetter] == partner && ourSavedCallE(kCallLetter) == c.ourBid[kCallLetter]) {
        fourthCallPass();
        return true;
    }
    if (g.bidderHcp >= 14 && isMinorLetter(partnerStrain) && c.callSuitLength < 4 &&
        c.theirABidder == kUnset && g.callLevel <= '3' && c.ourBid[kCallLetter] == partner &&
        checkTheirJacobyTransfer(true) && stoppedSuitCount(true) == 4 && isBalanced()) {
        fourthCallBid(kNotrumpLetter);
        return true;
    }
    fourthCallCueBid();
    return true;
}
