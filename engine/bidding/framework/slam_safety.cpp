#include "engine/bidding/framework/slam_safety.h"

#include <cstddef>
#include <string_view>

#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/slam/key_card_answers.h"
#include "engine/bidding/slam/slam_ask_state.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/honours.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/strain_letters.h"
#include "engine/core/valuation.h"

namespace {

constexpr std::string_view kSuitsUpward = "cdhs";

// Bid the strain at the cheapest legal level.
void bidCheapest(char strain) {
    sharedGlobal().newBidLevel = '1';
    makeCall(strain);
}

void setAcesAndEndAsk(std::int32_t aces) {
    setAcesShown(aces);
    resetOurSlamAskState();
}

}  // namespace

void askForAcesFourNotrump(Flag& decided, char& strain) {
    AGlobal& g = sharedGlobal();
    decided = 1;
    g.newBidLevel = '4';
    const char agreed = ourHighestSuitBid();
    const bool partnersCall = g.callBidder == partnerLetter();
    const bool jacobyJumpShift = ourConvention("myJacoby2NT") && isMajorLetter(agreed) &&
                                 ourLastCall(kCallLetter) == partnerLetter() &&
                                 partnerMadeJumpShift();
    const bool over3D = g.callLevel == '3' && g.callStrain == kDiamondLetter;

    if (!ourConvention("myBlackWoodF")) {
        // Rule 1. Without Blackwood the ask is Gerber.
        strain = kClubLetter;
        if (g.alertGerb) g.callAlertFlags[kAlertGerber] = 1;
        g.auctionLetterPair[1] = g.actingLetter;
    } else if (!(partnersCall && g.auctionFlagB && agreed != kNoStrain && ourStage() == 1) &&
               !g.levelBasic && partnersCall && ourLastCall(kCallStrain) == kNotrumpLetter &&
               !jacobyJumpShift && (!g.auctionFlagB || ourConvention("myMajOnly") || !over3D)) {
        // Rule 2. Over partner's notrump the ask is Gerber, for the rest of the auction.
        suspendConventionSwitches();
        strain = kClubLetter;
    } else {
        // Rule 3. Blackwood.
        strain = kNotrumpLetter;
        if (g.alertBlackW) g.callAlertFlags[kAlertBlackwood] = 1;
        g.auctionLetterPair[2] = g.actingLetter;
    }

    if (sideCueBidMade()) {
        clearSideCueBidMade();
        if (g.alertCueB) g.callAlertFlags[kAlertCueBidding] = 0;
    }
    setOurSideFlagB();
    setOurSideGameForcing(1);
}

char chooseCueBid() {
    AGlobal& g = sharedGlobal();
    const char agreed = ourHighestSuitBid();
    const char lastCall = ourLastCall(kCallStrain);
    CallChars lastBid{};
    ourLastBid(lastBid);
    const bool myLastBid = lastBid[kCallLetter] == g.actingLetter;
    const bool partnersLastBid = lastBid[kCallLetter] == partnerLetter();

    // Step 1. After our two-over-one, the ace of the suit we named has been shown.
    if (ourSideMadeTwoOverOne() && ourSavedCallA(kCallLetter) == g.actingLetter &&
        cardOf(ourSavedCallA(kCallStrain), 1) == kAce) {
        clearSuitControlFlag(ourSavedCallA(kCallStrain));
    }

    // Step 2. The first ace above our last call, passing over the suits already ours.
    for (const char suit : kSuitsUpward) {
        if (suit < lastCall || suit == agreed) continue;
        if (suit == lastBid[kCallStrain] && (myLastBid || (partnersLastBid && suit > agreed))) {
            continue;
        }
        if (cardOf(suit, 1) != kAce) continue;
        clearSuitControlFlag(suit);
        if (suit > lastCall) return suit;
    }

    // Step 3. Every suit from clubs up.
    const bool onlyAceIsTrumps = aceCount() == 1 && cardOf(agreed, 1) == kAce && hasVoid();
    for (const char suit : kSuitsUpward) {
        if (suit == agreed) continue;
        // With the only ace in trumps, a void is the control to show.
        if (onlyAceIsTrumps) {
            if (lengthOfSuit(strainIndex(suit)) == 0) {
                clearSuitControlFlag(suit);
                return suit;
            }
            continue;
        }
        if (cardOf(suit, 1) != kAce) continue;
        clearSuitControlFlag(suit);
        if (suit == lastCall) return suit;
        // Our own suit's ace is known unless the opponents opened at the two level.
        if (suit == lastBid[kCallStrain] && myLastBid && !theirSideFlagFBit()) continue;
        return suit;
    }
    return '0';
}

bool slamAskUnsafe() {
    const AGlobal& g = sharedGlobal();
    if (g.callLevel > '4') return true;
    if (voidInUnbidSuit()) return true;
    if (hasUnsafeDoubletonInUnbidSuit()) return true;
    if (uncontrolledAuctionSuit()) return true;
    return g.callLevel == '4' && ourConvention("myGerberF");
}

bool uncontrolledAuctionSuit() {
    explainBidMeaning();
    const AGlobal& g = sharedGlobal();
    const Suit agreed = strainIndex(ourHighestSuitBid());
    for (std::size_t slot = 1; slot <= 4; ++slot) {
        const Suit suit = g.auctionSuits[slot];
        if (!inSuitRange(suit) || suit == agreed) continue;
        if (lengthOfSuit(suit) < 2 || workRank(suit, 1) >= kKing) continue;
        if (g.firstRoundControls[static_cast<std::size_t>(suitIndexSHDC(suit))] != 1) continue;
        // Partner's cue bid in the suit covers it.
        const bool partnerShowedIt =
            g.auctionLetters[3] == partnerLetter() && g.auctionLetters[4] == strainChar(suit);
        if (!partnerShowedIt) return true;
    }
    return false;
}

void answerPartnersSlamLevelBid() {
    AGlobal& g = sharedGlobal();
    const char agreed = ourHighestSuitBid();
    const char lastLevel = ourLastCall(kCallLevel);
    const char lastStrain = ourLastCall(kCallStrain);
    const bool advanced = g.levelAdvanced != 0;
    const Suit longSuit = longestSuit();
    const std::int32_t longLength = longestSuitLength();

    // Rule 1. Nothing to say at the Basic level or without an agreed suit.
    if (g.levelBasic || agreed == kNoStrain) return;
    // Rule 2. No loser at all: notrump.
    if (lastLevel == '6' && losingTrickCount() == 0) return bidCheapest(kNotrumpLetter);
    // Rule 3. A shorter minor with a good second card: back to the agreed major.
    if (advanced && isMajorLetter(agreed) && lastLevel == '6' &&
        (longSuit == kClubs || longSuit == kDiamonds) && longLength < 8 &&
        workRank(longSuit, 2) >= kJack) {
        return bidCheapest(agreed);
    }
    // Rule 4. A long suit of seven with the jack fourth: bid it.
    if (advanced && lastLevel == '6' && inSuitRange(longSuit) && longLength >= 7 &&
        workRank(longSuit, 4) == kJack) {
        return bidCheapest(strainChar(longSuit));
    }
    // Rule 5. Intermediate, six level: notrump with a balanced hand, else stand.
    if (g.levelIntermediate && lastLevel == '6') {
        if (isBalanced()) return bidCheapest(kNotrumpLetter);
        g.keepContractMark = 1;
        return;
    }
    // Rule 6. Intermediate, seven level: stand.
    if (g.levelIntermediate && lastLevel == '7') {
        g.keepContractMark = 1;
        return;
    }
    // Rule 7. After our grand-slam force without the queen of trumps: stop in six.
    CallChars lastBid{};
    ourLastBid(lastBid);
    const Suit agreedSuit = strainIndex(agreed);
    if (advanced && lastLevel == '6' && lastStrain == agreed && lastBid[kCallLevel] > '2' &&
        g.grandSlamForceLetter() == g.actingLetter && inSuitRange(agreedSuit) &&
        workRank(agreedSuit, 2) < kQueen) {
        if (isMajorLetter(agreed)) {
            g.keepContractMark = 1;
            return;
        }
        return bidCheapest(kNotrumpLetter);
    }
    // Rule 8. Over their two-level opening, our weak-two minor slam stands.
    if (advanced && lastLevel == '6' && isMinorLetter(lastStrain) && theirSideFlagFBit() &&
        !isOurStrongTwoBid() && ourConvention("myTwoWeakBidF") && lastStrain == agreed) {
        g.keepContractMark = 1;
        return;
    }
    // Rule 9. A minor slam goes back to the agreed suit.
    if (advanced && lastLevel == '6' && isMinorLetter(lastStrain)) return bidCheapest(agreed);
    // Rule 10. A major or notrump slam: the agreed suit, at the seven level when it ranks above.
    if (advanced && lastLevel == '6' &&
        (isMajorLetter(lastStrain) || lastStrain == kNotrumpLetter)) {
        g.newBidLevel = agreed <= lastStrain ? '1' : '7';
        makeCall(agreed);
    }
}

void answerKingAsk() {
    AGlobal& g = sharedGlobal();
    char strain = kDiamondLetter;
    if (ourConvention("myRKCF")) {
        // Under Roman Key Card the king answer is a cheapest-level step of its own.
        answerKingAsk(strain);
    } else {
        // Kings by steps at the five level: 0 or 4 diamonds, 1 hearts, 2 spades, 3 notrump.
        g.newBidLevel = '5';
        switch (countAndStoreAcesOrKings(kKing)) {
            case 1:
                strain = kHeartLetter;
                break;
            case 2:
                strain = kSpadeLetter;
                break;
            case 3:
                strain = kNotrumpLetter;
                break;
            default:
                break;
        }
    }
    makeCall(strain);
    setSlamAskStep2();
}

void interpretUserAceReply() {
    AGlobal& g = sharedGlobal();
    // A reply over the opponents' five-level interference is a step over their suit.
    if (g.contractCall[kCallLetter] != partnerLetter() && g.contractCall[kCallLevel] == '5') {
        g.alertAskerLetters[1] = g.actingLetter;
        aceCountFromStepOverTheirSuit();
        resetOurSlamAskState();
        return;
    }
    // With Blackwood off the ask was Gerber, so every reply goes to the strain reading and its
    // Gerber steps store the count; the six-level and five-notrump readings below are
    // Blackwood's alone.
    if (!ourConvention("myBlackWoodF")) return aceCountFromReplyStrain();
    if (g.userCallLevel == '6') return setAcesAndEndAsk(1);
    if (g.userCallLevel == '5' && g.userCallStrain == kNotrumpLetter) return setAcesAndEndAsk(2);
    aceCountFromReplyStrain();
}

void aceCountFromStepOverTheirSuit() {
    const AGlobal& g = sharedGlobal();
    // Over their suit: one step shows two aces, two steps three.
    struct Steps {
        char theirs, twoAces, threeAces;
    };
    constexpr Steps kSteps[] = {{'c', 'd', 'h'}, {'d', 'h', 's'}, {'h', 's', 'c'}, {'s', 'c', 'd'}};
    const char theirs = theirLastBidStrain();
    for (const Steps& step : kSteps) {
        if (step.theirs != theirs) continue;
        if (g.callStrain == step.twoAces) setAcesShown(2);
        if (g.callStrain == step.threeAces) setAcesShown(3);
        return;
    }
}

void aceCountFromReplyStrain() {
    AGlobal& g = sharedGlobal();
    const bool keyCards = ourConvention("myRKCF");
    if (ourConvention("myBlackWoodF")) {
        switch (g.userCallStrain) {
            case kClubLetter:
                return setAcesShown(0);
            case kDiamondLetter:
                return setAcesShown(1);
            case kHeartLetter:
                return setAcesShown(2);
            case kSpadeLetter:
                return setAcesShown(keyCards ? 2 : 3);
            default:
                return;
        }
    }
    // Gerber replies.
    switch (g.userCallStrain) {
        case kDiamondLetter:
            return setAcesShown(0);
        case kHeartLetter:
            return setAcesShown(1);
        case kSpadeLetter:
            return setAcesShown(2);
        case kNotrumpLetter:
            if (keyCards) {
                setAcesShown(2);
                g.slamAskFlag = 1;
                return;
            }
            return setAcesShown(3);
        default:
            return;
    }
}

void recordKeyCardReply() {
    AGlobal& g = sharedGlobal();
    g.slamAskState.keyCardAnswer = 0;
    switch (g.contractCall[kCallStrain]) {
        case kDiamondLetter:
            g.slamAskState.keyCardAnswer = 1;
            return;
        case kHeartLetter:
            g.slamAskState.keyCardAnswer = 2;
            return;
        case kSpadeLetter:
            g.slamAskState.keyCardAnswer = 2;
            g.slamAskFlag = 1;
            return;
        default:
            return;
    }
}

bool jackFourthAndKingSecondEarlier() {
    bool kingSecondSeen = false;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (kingSecondSeen && workRank(suit, 4) == kJack) return true;
        if (workRank(suit, 2) == kKing) kingSecondSeen = true;
    }
    return false;
}
