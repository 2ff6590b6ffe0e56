#include "engine/bidding/responder_rebid/fourth_call_early_rules.h"

#include <cstdint>

#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/framework/sequence_context.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/opener_rebid/continuation_after_reverse.h"
#include "engine/bidding/opener_rebid/slam_try_rules.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/bidding/responder_rebid/natural_rebid.h"
#include "engine/bidding/slam/ace_replies.h"
#include "engine/core/ace_askers.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"

namespace {

// The block's out-bytes and the situation it reads once at entry.
struct EarlyRules {
    Flag& decided;
    Flag& passWanted;
    char& strain;

    char askState = kUnset;       // our side's slam-ask state
    char savedALevel = kUnset;    // our saved call A
    char savedAStrain = kUnset;
    std::int32_t longLength = 0;  // the strictly longest suit's length, 0 on a tie
    std::int32_t lastCallSuitLength = -1;  // cards in partner's last strain; 0 notrump, -1 none
    std::int32_t longSuit = 0;    // the strictly longest suit, 0 on a tie
    char longSuitLetter = 't';    // its letter
    char lastBidStrain = kUnset, lastBidSeat = kUnset;  // our side's last bid
    char lastCallLevel = kUnset, lastCallStrain = kUnset, lastCallSeat = kUnset;  // our last call
    char highSuit = kNoStrain;    // our side's highest suit named, 'b' none

    // Conventions of our side, asked where the rules name them.
    bool acol() const { return ourConvention("myACOLF"); }
    bool herbert() const { return ourConvention("myHerbF"); }
    bool herbertStep() const { return herbert() && isStepAboveOurTwoBid(); }
    bool strainsDiffer() const { return lastBidStrain != lastCallStrain; }
    // Playing tricks of the long suit plus its length.
    std::int32_t longSuitTricks() const { return playingTricksLongSuit() + longLength; }

    void choose(char level, char bidStrain) {
        sharedGlobal().newBidLevel = level;
        choose(bidStrain);
    }
    void choose(char bidStrain) {
        strain = bidStrain;
        decided = 1;
    }
    void passDecided() {
        decided = 1;
        sharedGlobal().keepContractMark = 1;
    }
};

void readSituation(EarlyRules& r) {
    r.askState = ourSlamAskState();
    r.savedALevel = ourSavedCallA(kCallLevel);
    r.savedAStrain = ourSavedCallA(kCallStrain);
    r.longLength = longestSuitLength();
    selectOurLastCallSuit(r.lastCallSuitLength);
    r.longSuit = longestSuit();
    r.longSuitLetter = strainChar(r.longSuit);
    const CallChars ourBid = ourLastBidCopy();
    r.lastBidStrain = ourBid[kCallStrain];
    r.lastBidSeat = ourBid[kCallLetter];
    r.lastCallLevel = ourLastCall(kCallLevel);
    r.lastCallStrain = ourLastCall(kCallStrain);
    r.lastCallSeat = ourLastCall(kCallLetter);
    r.highSuit = ourHighestSuitBid();
}

// The rule of the negative-response branch that fits the hand: it writes the strain (or
// leaves 'b'), and may set the level, the bid-decided mark or a pass wanted.
void negativeResponseRule(EarlyRules& r) {
    AGlobal& g = sharedGlobal();
    const std::int32_t bidLength = lengthInOurLastBidSuit();
    // R2 Partner's 3NT with four cards of our suit: back to our suit.
    if (r.lastCallLevel == '3' && r.lastCallStrain == kNotrumpLetter && bidLength >= 4) {
        r.strain = r.lastBidStrain;
        return;
    }
    // R3 Game reached: pass.
    if (isGameContract()) {
        r.passWanted = 1;
        return;
    }
    // R4 No long major and no fit for partner's suit: notrump.
    if (r.longLength <= 5 && r.lastBidStrain <= kDiamondLetter && r.lastCallSuitLength <= 3 &&
        g.callLevel <= '3' && (r.longSuit == 0 || r.longSuit == kClubs || r.longSuit == kDiamonds)) {
        r.strain = kNotrumpLetter;
        return;
    }
    // R5 Four cards of partner's new suit and at most two of ours: support partner.
    if (r.lastCallSuitLength >= 4 && r.strainsDiffer() && bidLength <= 2) {
        r.strain = r.lastCallStrain;
        return;
    }
    // R6 Longer in our suit than in partner's: preference to ours, to game with a bust.
    if (r.lastCallSuitLength < bidLength && r.strainsDiffer() && bidLength >= 3) {
        r.strain = r.lastBidStrain;
        if (g.bidderHcp <= 3) g.newBidLevel = '4';
        return;
    }
    // R7 After a Herbert step, our major over partner's minor, marked as settled.
    if (r.strainsDiffer() && r.lastCallStrain != kNotrumpLetter && r.lastCallSuitLength >= 3 &&
        r.lastBidStrain >= kHeartLetter && bidLength >= r.lastCallSuitLength &&
        g.combinedPoints >= 5 && r.lastCallLevel <= '3' && r.lastCallStrain <= 'g' &&
        r.herbertStep()) {
        r.strain = r.lastBidStrain;
        g.bidDecidedFlag = 1;
        return;
    }
    // R8 Three or more cards of partner's new suit: raise it, at the level the hand asks.
    if (r.strainsDiffer() && r.lastCallStrain != kNotrumpLetter && r.lastCallSuitLength >= 3) {
        r.strain = r.lastCallStrain;
        const bool partnersBid = g.callBidder == partnerLetter();
        if (g.callLevel == '3' && g.bidderHcp <= 11 && r.acol() &&
            r.savedAStrain != kNotrumpLetter && r.lastCallSuitLength <= 3 && r.longLength <= 4 &&
            partnersBid && firstUnbidSuitStopped() && isBalanced()) {
            // a: a balanced minimum with the unbid suit stopped: 3NT.
            g.newBidLevel = '3';
            r.strain = kNotrumpLetter;
            g.bidDecidedFlag = 1;
        } else if (r.acol() && isMajorLetter(r.lastCallStrain) &&
                   r.savedAStrain != kNotrumpLetter) {
            // b: game in partner's major.
            g.newBidLevel = '4';
            if (g.callLevel == '2') setOurJumpBid();
        } else if (g.callLevel <= '3' && r.lastCallSuitLength <= 3 && r.acol() &&
                   r.lastCallStrain <= kDiamondLetter && r.savedAStrain != kNotrumpLetter &&
                   r.longLength >= 5 && g.bidderHcp >= 6) {
            // c: our own five-card suit rather than three-card support for a minor.
            r.strain = r.longSuitLetter;
            g.newBidLevel = '1';
        } else if (g.callLevel <= '3' && r.acol() && r.lastCallSuitLength <= 3 &&
                   r.lastCallStrain == kDiamondLetter && r.savedAStrain != kNotrumpLetter &&
                   firstUnbidSuitStopped() && isBalanced()) {
            // d: balanced with the unbid suit stopped over partner's diamonds: 3NT.
            g.newBidLevel = '3';
            r.strain = kNotrumpLetter;
            g.bidDecidedFlag = 1;
        } else if (r.acol() && r.lastCallStrain > kClubLetter && g.combinedPoints >= 9 &&
                   r.lastCallSuitLength >= 4) {
            // e: four-card support and values: the five level.
            g.newBidLevel = '5';
        } else {
            // f: the cheapest raise.
            g.newBidLevel = '1';
        }
        return;
    }
    // R9 Partner repeats our suit at the three level below our long suit: raise it.
    if ((r.longLength == 5 || r.longLength == 6) && r.lastBidStrain == r.lastCallStrain &&
        r.lastCallStrain < r.longSuitLetter && g.callLevel == '3' && r.lastCallSuitLength >= 3 &&
        !partnerMadeJumpShift() && r.longSuitTricks() <= 9) {
        r.strain = r.lastBidStrain;
        return;
    }
    // R10 A bust with a long minor after our 2NT: notrump.
    if (g.callLevel <= '3' && r.longLength <= 6 &&
        (r.longSuit == kClubs || r.longSuit == kDiamonds) && g.bidderPoints <= 3 &&
        r.lastCallSuitLength <= 3 && r.savedAStrain == kNotrumpLetter && !hasVoid() &&
        !partnerMadeJumpShift()) {
        r.strain = kNotrumpLetter;
        return;
    }
    // R11 A bust without a fit after our negative two-level answer: pass.
    const bool bust = (g.bidderHcp <= 5 && r.lastBidStrain == kDiamondLetter) ||
                      (g.bidderHcp <= 3 && r.lastBidStrain != kDiamondLetter);
    const bool negativeAnswer = (r.savedAStrain == kHeartLetter && r.herbert()) ||
                                (r.savedAStrain == kNotrumpLetter && !r.herbert());
    if (g.callLevel <= '3' && r.longLength <= 6 && bust && r.lastCallSuitLength <= 2 &&
        r.savedALevel == '2' && negativeAnswer && !hasVoid() && r.acol() &&
        !ourSideMadeJumpBid()) {
        r.passWanted = 1;
        return;
    }
    // R12 No long suit, or partner jump-shifted: partner's suit when it is ours too, else the
    // natural rebid (which may choose nothing, or a pass).
    if (r.longLength <= 4 || partnerMadeJumpShift()) {
        if (r.lastCallStrain == r.lastBidStrain) {
            r.strain = r.lastCallStrain;
        } else {
            chooseNaturalRebid(r.decided, r.strain);
        }
        return;
    }
    // R13 Our own long suit.
    r.strain = r.longSuitLetter;
}

// The closing steps of the negative-response branch, run after its rule.
void closeNegativeResponse(EarlyRules& r) {
    AGlobal& g = sharedGlobal();
    // 1. A strain of the side's auction becomes our highest suit.
    if (r.strain == r.lastCallStrain || r.strain == r.lastBidStrain) {
        raiseOurHighestSuitBid(r.strain);
    }
    // 2.
    r.decided = 1;
    // 3. Nothing chosen: pass.
    if (r.acol() && r.strain == kNoStrain) r.passWanted = 1;
    const bool longSuitBid = r.longLength >= 5 && r.strain == r.longSuitLetter;
    const bool goodLongSuit = cardOf(r.longSuitLetter, 2) >= kJack;
    // 4. Our long suit is partner's, six cards or a five-card major, and values: settled.
    if (r.acol() && r.longSuitLetter == r.lastCallStrain && longSuitBid &&
        (r.longLength >= 6 || (r.longLength == 5 && isMajorLetter(r.longSuitLetter))) &&
        g.combinedPoints >= 8) {
        g.bidDecidedFlag = 1;
    }
    // 5. The Herbert step's suit rebid, headed by the jack or better, with values: settled.
    if (r.herbert() && r.longSuitLetter == r.savedAStrain && longSuitBid &&
        r.strain == r.savedAStrain && goodLongSuit &&
        (g.combinedPoints >= 9 ||
         (g.combinedPoints >= 6 && g.combinedPoints <= 8 && r.savedAStrain > 'g'))) {
        g.bidDecidedFlag = 1;
    }
    // 6. A new long suit headed by the jack or better, with values: settled.
    if (r.acol() && r.longSuitLetter != r.lastCallStrain && longSuitBid && goodLongSuit &&
        (g.combinedPoints >= 9 ||
         (g.combinedPoints >= 6 && g.combinedPoints <= 8 && r.longSuitLetter > 'g'))) {
        g.bidDecidedFlag = 1;
    }
    // 7. Partner's major raised below game after our negative answer: settled.
    if (r.lastCallStrain > 'g' && !isGameContract() && r.acol() &&
        r.strain == r.lastBidStrain && r.strain == r.lastCallStrain &&
        (r.herbertStep() ||
         (r.savedAStrain == kNotrumpLetter && !r.herbert() && r.savedALevel == '2')) &&
        g.combinedPoints >= 6 && r.lastCallSuitLength >= 3) {
        g.bidDecidedFlag = 1;
    }
    // 8. Partner's 2NT over our Herbert step: notrump with a flat hand and values, or a jump
    // to four in a long, strong suit.
    if (g.callLevel <= '2' && r.herbertStep() && r.lastCallStrain == kNotrumpLetter &&
        r.lastCallLevel == '2') {
        if (g.bidderHcp >= 4 && !hasVoid() && !hasSingleton() &&
            (r.longLength <= 6 || r.longSuitTricks() <= 9)) {
            g.bidDecidedFlag = 1;
            r.strain = kNotrumpLetter;
        } else if (r.longLength >= 7 && r.longSuitTricks() >= 10 &&
                   r.strain == r.longSuitLetter) {
            g.newBidLevel = '4';
            setOurJumpBid();
        }
    }
}

// The continuation after our own 3NT (our saved call A), R16 to R24.
void afterOurThreeNotrump(EarlyRules& r) {
    AGlobal& g = sharedGlobal();
    g.curSuit = strainIndex(r.lastBidStrain);
    // R16 Slam reached: pass.
    if (g.callLevel >= '6') {
        r.passDecided();
        return;
    }
    // R17 Partner's 4NT over our 3NT: 6NT with 19, else pass.
    if (ourSavedCallA(kCallLetter) == g.actingLetter && r.lastCallLevel == '4' &&
        r.lastCallStrain == kNotrumpLetter) {
        if (g.bidderHcp >= 19) {
            r.choose('6', kNotrumpLetter);
        } else {
            r.passDecided();
        }
        return;
    }
    // R18 An ace: cue-bid a control (a minor suit of ours at the Advanced level).
    if (g.callLevel <= '5' && (!g.levelAdvanced || g.curSuit == kClubs || g.curSuit == kDiamonds) &&
        aceCount() >= 1) {
        const char cue = chooseCueBid();
        if (cue != '0') {
            g.newBidLevel = '1';
            r.choose(cue);
            setSideCueBidMade();
            return;
        }
    }
    // R19 After a cue bid at the Advanced level, a control bid in our major, or the major.
    if (g.levelAdvanced && !ourConvention("myJacoby2NT") && sideCueBidMade() &&
        isMajorLetter(r.highSuit) && theirLastBid(kCallStrain) == kUnset) {
        g.newBidLevel = '1';
        const char control = chooseBidSuit(0, true);
        const bool tooHigh =
            g.callLevel > '5' || (g.callLevel == '5' && g.callStrain > control);
        r.choose(control == '0' || tooHigh ? r.highSuit : control);
        return;
    }
    // R20 Four cards of our last suit, or three to the jack, or two of a major after a strong
    // opening: raise it.
    const std::int32_t bidSuitCards = lengthOf(r.lastBidStrain);
    if (bidSuitCards >= 4 || (bidSuitCards == 3 && cardOf(r.lastBidStrain, 1) >= kJack) ||
        (ourStrongOpeningMark() && isMajorLetter(r.lastBidStrain) && bidSuitCards >= 2)) {
        raiseOurHighestSuitBid(r.lastBidStrain);
        r.choose(r.lastBidStrain);
        return;
    }
    // R21 Support for partner's suit: four cards, or three to the jack (any three of a major
    // when not playing Acol).
    g.curSuit = ourLastCallStrainIndex();
    const bool goodTop = cardOf(r.lastCallStrain, 1) >= kJack;
    if (r.lastCallSuitLength >= 4 ||
        (r.lastCallSuitLength == 3 && isMajorLetter(r.lastCallStrain) &&
         (!r.acol() || goodTop)) ||
        (r.lastCallSuitLength == 3 && isMinorLetter(r.lastCallStrain) && goodTop)) {
        raiseOurHighestSuitBid(r.lastCallStrain);
        r.choose(r.lastCallStrain);
        return;
    }
    // R22 Partner's Blackwood 4NT: the ace answer, only to a 4NT on record as his ace ask (a
    // natural 4NT answered by steps would show aces nobody asked for).
    if (ourConvention("myBlackWoodF") && r.lastCallLevel == '4' &&
        r.lastCallStrain == kNotrumpLetter && blackwoodAsker() == partnerLetter()) {
        char reply = kNoStrain;
        blackwoodReply(reply);
        r.choose(reply);
        return;
    }
    // R23 Partner's four-level suit over their competition, as long as ours: our suit.
    if (r.lastCallStrain != kNotrumpLetter && lengthInOurLastBidSuit() == r.lastCallSuitLength &&
        r.lastCallLevel == '4' && theirLastBid(kCallLevel) >= '2') {
        raiseOurHighestSuitBid(r.lastBidStrain);
        r.choose(r.lastBidStrain);
        return;
    }
    // R24
    r.passDecided();
}

}  // namespace

void fourthCallEarlyRules(Flag& decided, Flag& passWanted, char& strainToBid) {
    AGlobal& g = sharedGlobal();
    EarlyRules r{decided, passWanted, strainToBid};
    readSituation(r);
    if (r.decided) return;

    // R1 Partner's splinter: the slam try.
    if (g.auctionLetters[3] == partnerLetter() && r.askState == kUnset && !sideCueBidMade()) {
        slamTryAfterKingRule(r.decided, r.passWanted, r.strain);
        if (r.passWanted || g.doubleStateMark || r.decided) return;
    }

    // R2 to R13 After our negative 2NT or Herbert step over partner's strong opening.
    const bool ourTwoNotrump = r.savedALevel == '2' && r.savedAStrain == kNotrumpLetter;
    if (ourStrongOpeningMark() && (ourTwoNotrump || r.herbertStep())) {
        g.newBidLevel = '1';
        negativeResponseRule(r);
        closeNegativeResponse(r);
        return;
    }

    // R14 A continuation recorded from partner's call.
    if (g.userCallMeaningA && !ourSideMadeTwoOverOne()) {
        chooseSuitContinuation(r.strain);
        if (r.strain != kNoStrain) {
            r.decided = 1;
            return;
        }
    }
    // R15 A fit after partner's strong opening, values and an ace: cue-bid a control.
    if (r.lastCallSeat == r.lastBidSeat && r.highSuit != kNoStrain && ourStrongOpeningMark() &&
        g.combinedPoints >= 13 && aceCount() >= 1 && !sideCueBidMade()) {
        const char cue = chooseCueBid();
        if (cue != '0') {
            g.newBidLevel = '1';
            r.choose(cue);
            setSideCueBidMade();
            return;
        }
    }

    // R16 to R24 After our 3NT, unless the opponents have bid our suit.
    if (r.savedALevel == '3' && r.savedAStrain == kNotrumpLetter &&
        theirLastBid(kCallStrain) != r.lastBidStrain) {
        afterOurThreeNotrump(r);
    }
}
