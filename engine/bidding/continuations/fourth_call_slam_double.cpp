#include "engine/bidding/continuations/fourth_call_slam_double.h"

#include <cstdint>

#include "engine/bidding/continuations/fourth_call_slam_context.h"
#include "engine/bidding/continuations/takeout_answer_suit.h"
#include "engine/bidding/framework/takeout_double_answers.h"
#include "engine/bidding/responses/three_card_suit_choice.h"
#include "engine/bidding/slam/ace_replies.h"
#include "engine/core/ace_askers.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/types.h"
#include "engine/core/valuation.h"
#include "engine/core/work_hand_cards.h"

FourthCallSlam readFourthCallSlam() {
    FourthCallSlam c;
    c.lastCall[kCallLevel] = ourLastCall(kCallLevel);
    c.lastCall[kCallStrain] = ourLastCall(kCallStrain);
    c.lastCall[kCallLetter] = ourLastCall(kCallLetter);
    std::int32_t length = 0;
    c.callSuitLength = selectOurLastCallSuit(length);
    c.losers = losingTrickCount();
    c.longSuit = longestSuit();
    c.longLength = longestSuitLength();
    c.longStrain = strainChar(c.longSuit);
    c.theirLevel = theirLastBid(kCallLevel);
    c.theirStrain = theirLastBid(kCallStrain);
    c.theirAStrain = theirSavedCallA(kCallStrain);
    c.theirABidder = theirSavedCallA(kCallLetter);
    c.ourA[kCallLevel] = ourSavedCallA(kCallLevel);
    c.ourA[kCallStrain] = ourSavedCallA(kCallStrain);
    c.ourA[kCallLetter] = ourSavedCallA(kCallLetter);
    c.ourBid = ourLastBidCopy();
    c.ourHighest = ourHighestSuitBid();
    char forcing = 0;
    c.gameForcing = ourSideGameForcing(forcing);
    return c;
}

void fourthCallBid(char strain) {
    makeCall(strain);
    saveCallE();
}
void fourthCallBid(char level, char strain) {
    sharedGlobal().newBidLevel = level;
    fourthCallBid(strain);
}
void fourthCallPass() {
    recordPass();
    countPassForLho();
}

void raiseWith(char strain) {
    raiseOurHighestSuitBid(strain);
    fourthCallBid(strain);
}
void raisePartner(const FourthCallSlam& c) {
    raiseWith(c.lastCall[kCallStrain]);
}
void raisePartnerAt(const FourthCallSlam& c, char level) {
    sharedGlobal().newBidLevel = level;
    raisePartner(c);
}

void fourthCallCueBid() {
    AGlobal& g = sharedGlobal();
    const char theirs = theirLastBidStrain();
    // No strain of theirs to name: no cue bid can be made.
    if (!isSuitLetter(theirs) && theirs != kNotrumpLetter) {
        fourthCallPass();
        return;
    }
    setOurSideFlagB();
    setOurSideGameForcing(1);
    raiseAlert(g.alertConsultM, kAlertConsultManual);
    fourthCallBid(theirs);
}

namespace {

// The current call is partner's 3NT.
bool partnersThreeNotrump() {
    const AGlobal& g = sharedGlobal();
    return g.callLevel == '3' && g.callStrain == kNotrumpLetter && g.callBidder == partnerLetter();
}
// The long suit is a major (or no single suit is longest) with six cards or more.
bool longMajorOfSix(const FourthCallSlam& c) {
    return c.longSuit <= kHearts && c.longLength >= 6;
}
// Our side's game, and the opponents have named no suit or not partner's.
bool gameOutsideTheirSuit(const FourthCallSlam& c) {
    const char theirs = theirHighestSuitBid();
    return isGameContract() && (theirs == kNoStrain || theirs != c.lastCall[kCallStrain]);
}

// Step 1: partner's game in a minor and our long major: our own strain.
bool ourStrainOverPartnersMinorGame(const FourthCallSlam& c) {
    const AGlobal& g = sharedGlobal();
    // Our saved call A with no strain leaves nothing to bid.
    if (g.auctionCharC != partnerLetter() || !isGameContract() || !isMinorLetter(g.callStrain) ||
        !longMajorOfSix(c) || !isStrainChar(c.ourA[kCallStrain])) {
        return false;
    }
    fourthCallBid(c.ourA[kCallStrain]);
    return true;
}

// Steps 2 and 3: partner's 4NT Blackwood or 4C Gerber ask is answered. Step 2 answers a 4NT
// only while partner himself is on record as the 4NT asker: an opponent's ace ask on record
// makes no 4NT of partner's an ask of ours. Step 3 answers his 4C only when on record as his
// Gerber ask: a natural 4C (a raise or rebid of clubs, a cue bid) answered by steps would show
// aces nobody asked for, and an opponent's Gerber ask on record makes none of his an ask.
bool aceAskReply(const FourthCallSlam& c) {
    char strain = kNoStrain;
    if (ourConvention("myBlackWoodF") && c.lastCall[kCallLevel] == '4' &&
        c.lastCall[kCallStrain] == kNotrumpLetter && blackwoodAsker() == partnerLetter()) {
        blackwoodReply(strain);
    } else if (ourConvention("myGerberF") && c.lastCall[kCallLevel] == '4' &&
               c.lastCall[kCallStrain] == kClubLetter && partnerIsGerberAsker()) {
        gerberReply(strain);
    } else {
        return false;
    }
    makeAceReplyCall(strain);
    saveCallE();
    return true;
}

// Step 4 (Advanced): our long suit with values and little of partner's suit after our call
// in their suit; our five-card major again over partner's 3NT. Our call in their suit needs a
// suit they bid: an unsaved call A and their missing bid are both blank.
bool advancedLongSuit(const FourthCallSlam& c) {
    const AGlobal& g = sharedGlobal();
    if (!g.levelAdvanced || g.callLevel >= '5') return false;
    if (g.bidderPoints >= 16 && c.longLength >= 6 && c.callSuitLength <= 2 &&
        isSuitLetter(c.theirStrain) && c.ourA[kCallStrain] == c.theirStrain) {
        fourthCallBid(c.longStrain);
        return true;
    }
    // Five cards or more in our major: a sixth card makes the suit no worse.
    if (partnersThreeNotrump() && c.ourA[kCallLevel] == '3' && isMajorLetter(c.ourA[kCallStrain]) &&
        g.combinedPoints >= 12 && lengthOf(c.ourA[kCallStrain]) >= 5) {
        fourthCallBid(c.ourA[kCallStrain]);
        return true;
    }
    return false;
}

// Step 5: partner's 3NT after our double of their suit with a passed partner: pass.
bool passPartnersNotrumpAfterOurDouble(const FourthCallSlam& c) {
    const AGlobal& g = sharedGlobal();
    if (g.auctionCharC != '0' || g.continuationChar != g.actingLetter ||
        c.theirABidder == kUnset || c.theirStrain == c.theirAStrain || !partnersThreeNotrump() ||
        c.longLength >= 7 || c.ourA[kCallLetter] != 'D' || isStrainChar(c.ourBid[kCallStrain]) ||
        hasVoid()) {
        return false;
    }
    fourthCallPass();
    return true;
}

// Step 6: our long major over partner's 3NT with some values, seven cards or more, or a void.
bool longMajorOverPartnersNotrump(const FourthCallSlam& c) {
    const AGlobal& g = sharedGlobal();
    if (!partnersThreeNotrump() || !longMajorOfSix(c) ||
        !(g.bidderHcp >= 5 || c.longLength >= 7 || hasVoid())) {
        return false;
    }
    fourthCallBid(c.longStrain);
    return true;
}

// Step 7: 6NT over partner's 4NT after our 3NT over their two-level bid, balanced with 13 HCP
// and an ace; not over their diamonds when we play Benjamin twos.
bool sixNotrump(const FourthCallSlam& c) {
    const AGlobal& g = sharedGlobal();
    if (g.bidderHcp < 13 || c.ourA[kCallLevel] != '3' || c.ourA[kCallStrain] != kNotrumpLetter ||
        c.theirLevel != '2' || g.callLevel != '4' || g.callStrain != kNotrumpLetter ||
        g.callBidder != partnerLetter() || !isBalanced() || !ourSideFlagF() || aceCount() < 1 ||
        (c.theirStrain == kDiamondLetter && ourConvention("myBenjF"))) {
        return false;
    }
    fourthCallBid('6', kNotrumpLetter);
    return true;
}

// Steps 8 and 9: a good seven-card suit outside partner's; seven of the other major over
// their major when our side's game stands outside their suit.
bool sevenCardSuit(const FourthCallSlam& c) {
    const AGlobal& g = sharedGlobal();
    const bool above = c.longStrain > g.callStrain && g.callLevel < '6';
    if (c.longLength >= 7 && cardOf(c.longStrain, 2) >= kJack && c.callSuitLength <= 3 && above) {
        fourthCallBid(c.longStrain);
        return true;
    }
    // Seven cards or more in the other major.
    if (gameOutsideTheirSuit(c) &&
        ((c.theirStrain == kHeartLetter && lengthOf(kSpadeLetter) >= 7) ||
         (c.theirStrain == kSpadeLetter && lengthOf(kHeartLetter) >= 7)) &&
        above) {
        fourthCallBid(c.longStrain);
        return true;
    }
    return false;
}

// Step 10: notrump after partner's six of a minor, their suit doubly stopped, no ask or cue
// bid on the way, 14 HCP and no void.
bool notrumpOverPartnersSixMinor(const FourthCallSlam& c) {
    const AGlobal& g = sharedGlobal();
    if (c.lastCall[kCallLevel] != '6' || !isMinorLetter(c.lastCall[kCallStrain]) ||
        c.lastCall[kCallLetter] != c.ourBid[kCallLetter] ||
        g.auctionLetterPair[1] != kNoStrain || g.auctionLetterPair[2] != kNoStrain ||
        sideCueBidMade() || theirHighestSuitBid() == kNoStrain ||
        !checkTheirJacobyTransfer(true) || hasVoid() || g.bidderHcp < 14) {
        return false;
    }
    fourthCallBid(kNotrumpLetter);
    return true;
}

// Step 11: at the five level over their four-level minor: partner's suit raised with three
// cards or more to the queen, 13 combined and an ace, after an opponent's overcall.
bool fiveLevelRaise(const FourthCallSlam& c) {
    const AGlobal& g = sharedGlobal();
    const char partner = partnerLetter();
    const char overcaller = g.overcallMark;
    const bool opponentOvercalled =
        isSeatLetter(overcaller) && overcaller != g.actingLetter && overcaller != partner;
    if (g.callLevel != '5' || c.lastCall[kCallStrain] != c.ourBid[kCallStrain] ||
        g.callBidder != partner || g.combinedPoints < 13 || c.callSuitLength < 3 ||
        workRank(g.curSuit, 1) < kQueen || !opponentOvercalled || c.theirLevel < '4' ||
        !isMinorLetter(c.theirStrain) || aceCount() < 1) {
        return false;
    }
    raiseOurHighestSuitBid(c.lastCall[kCallStrain]);
    fourthCallBid(c.lastCall[kCallStrain]);
    return true;
}

// Step 12: six of partner's major with six-card support or longer, 20 combined, two aces and
// at most one card in their suit.
bool slamInPartnersSuit(const FourthCallSlam& c) {
    const AGlobal& g = sharedGlobal();
    const char strain = c.lastCall[kCallStrain];
    if ((g.callLevel != '4' && g.callLevel != '5') || c.callSuitLength < 6 ||
        !(isMajorLetter(strain) || strain == kNotrumpLetter) || g.combinedPoints < 20 ||
        g.callBidder != partnerLetter() || !ourSideFlagF() || isTheirStrongTwoBid() ||
        aceCount() < 2 || lengthOf(c.theirStrain) > 1) {
        return false;
    }
    raiseOurHighestSuitBid(strain);
    fourthCallBid('6', strain);
    return true;
}

}  // namespace

// Step 16: partner's call in their suit asks for our suit, as after a take-out double. The
// suit found is answered again without it when our side has bid it already (saved call D or
// A); a passed hand short in partner's suit without a stopper passes their bid at the four
// level, or at the three when the suit is our own; notrump with a stopper instead of a cheap
// minor; with no suit found, a three-card suit, else a pass.
void answerPartnersTakeoutCall(const FourthCallSlam& c) {
    AGlobal& g = sharedGlobal();
    Flag found = 0;
    char choice = chooseTakeoutAnswerSuit(found);
    if (!found) {
        // 16.3 No suit found: the support choice, or a pass.
        Flag supported = 0;
        const char strain = threeCardSuitChoice(supported);
        if (supported && isStrainChar(strain)) {
            fourthCallBid(strain);
        } else {
            fourthCallPass();
        }
        return;
    }
    char response = kNoStrain;
    if ((choice == ourSavedCallD(kCallStrain) && takeoutDoubleResponse(choice, response)) ||
        (choice == c.ourA[kCallStrain] && takeoutDoubleResponse(choice, response))) {
        choice = response;
    }
    const bool stopper = checkTheirTransferOrBrozel(true);
    const bool shortPassedHand =
        isPassedHand() && c.callSuitLength < 3 && c.longLength < 6 && choice < g.callStrain;
    const char theirs = theirHighestSuitBid();
    // 16.1 A passed hand, short in partner's suit and without a stopper, above the three level.
    if (g.callLevel > '3' && shortPassedHand && !stopper &&
        (g.callBidder != partnerLetter() || theirs == kNoStrain ||
         theirs != c.lastCall[kCallStrain])) {
        fourthCallPass();
        return;
    }
    // 16.2 Notrump with a stopper: a passed hand short in partner's suit at the three level,
    // or six points and a minor at the two level with no void.
    if ((g.callLevel == '3' && shortPassedHand && stopper) ||
        (g.bidderPoints >= 6 && isMinorLetter(choice) && g.callLevel == '2' &&
         g.callStrain < kNotrumpLetter && !hasVoid() && stopper)) {
        fourthCallBid(kNotrumpLetter);
        return;
    }
    // 16.2 A passed hand with partner's major or notrump, no long suit and no stopper leaves
    // their bid above the two level rather than repeat our own suit below it.
    const char lastStrain = c.lastCall[kCallStrain];
    if (g.callLevel > '2' && isPassedHand() && c.callSuitLength >= 2 &&
        (isMajorLetter(lastStrain) || lastStrain == kNotrumpLetter) && c.longLength < 5 &&
        !stopper && choice < g.callStrain && choice == c.ourA[kCallStrain]) {
        fourthCallPass();
        return;
    }
    fourthCallBid(choice);
}

void fourthCallSlamAndDoubleRules() {
    const AGlobal& g = sharedGlobal();
    const FourthCallSlam c = readFourthCallSlam();
    // Step 1: partner's minor game and our long major.
    if (ourStrainOverPartnersMinorGame(c)) return;
    // Steps 2 and 3: the reply to partner's Blackwood or Gerber ask.
    if (aceAskReply(c)) return;
    // Step 4: the Advanced long suits.
    if (advancedLongSuit(c)) return;
    // Step 5: pass partner's 3NT after our double.
    if (passPartnersNotrumpAfterOurDouble(c)) return;
    // Step 6: our long major over partner's 3NT.
    if (longMajorOverPartnersNotrump(c)) return;
    // Step 7: 6NT over partner's 4NT.
    if (sixNotrump(c)) return;
    // Steps 8 and 9: a seven-card suit.
    if (sevenCardSuit(c)) return;
    // Step 10: notrump after partner's six of a minor.
    if (notrumpOverPartnersSixMinor(c)) return;
    // Step 11: the five-level raise over their minor.
    if (fiveLevelRaise(c)) return;
    // Step 12: six of partner's suit.
    if (slamInPartnersSuit(c)) return;
    // Step 13: our side's game outside their suit stands.
    if (gameOutsideTheirSuit(c)) {
        fourthCallPass();
        return;
    }
    // Step 14: partner's call not in their strain goes to the answers to partner's new suit
    // or raise.
    if (c.lastCall[kCallStrain] != theirLastBidStrain() ||
        c.lastCall[kCallLetter] != g.auctionCharC) {
        answerPartnersNewSuitOrRaise(c);
        return;
    }
    // Step 15: partner's call in their strain below the four level, their suit stopped:
    // notrump.
    if (g.callLevel < '4' && checkTheirTransferOrBrozel(false)) {
        fourthCallBid(kNotrumpLetter);
        return;
    }
    // Step 16: the answer to partner's call in their suit.
    answerPartnersTakeoutCall(c);
}
