// The responder's answer to partner's late one-level opening. The first phase tries the natural
// answers (majors over partner's minor, the negative double, jumps, raises, two-suiters,
// notrump, long suits); the second the answers that remain (the two over one, 1NT, Stayman over
// partner's 1NT, a cue bid) or a pass; the last turns an unopposed suit below partner's into a
// two-over-one response.

#include "engine/bidding/responses/one_level_bid_responses.h"

#include <cstdint>

#include "engine/bidding/framework/auction_patterns.h"
#include "engine/bidding/framework/four_card_suit_choice.h"
#include "engine/bidding/opening/negative_double_rules.h"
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
#include "engine/core/stoppers.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"

namespace {

// The caller's out-arguments and the auction and hand facts the rules read, taken once.
struct Frame {
    Flag& decided;
    Flag& passWanted;
    Flag& constructiveMark;
    char& strain;

    char theirStrain = kUnset;  // their last-bid strain; ' ' when they have not bid
    char theirBidStrain = kUnset, theirBidder = kUnset;
    char ourBidLevel = kUnset, ourBidStrain = kUnset, ourBidder = kUnset;
    char ourCallLevel = kUnset, ourCallStrain = kUnset;
    std::int32_t longIdx = 0;  // the strictly longest suit; 0 on a tie
    std::int32_t longLen = 0;
    char longStrain = kNotrumpLetter;
    std::int32_t supportLength = -1;
    bool clubsMarkedTwoOverOne = false;  // phase 2 rule 1 marked its two clubs a two-over-one

    bool uncontested() const { return theirStrain == kUnset; }
};

// Where the search goes after a phase.
enum class Next { Phase2, Phase3, Return };

bool threeSeatsPassed() {
    return isPassedHand() && lhoIsPassedHand() && rhoIsPassedHand();
}
bool isFour333() {
    return notFour333() == 0;
}
bool partnersMark(char letter) {
    return letter == partnerLetter();
}

// The negative double of rules 3 and 15: their suit bid over partner's, not too high, with six.
bool negativeDoubleSetting(const Frame& f) {
    const AGlobal& g = sharedGlobal();
    return ourConvention("myNegDblF") && !f.uncontested() && f.theirBidStrain != kNotrumpLetter &&
           f.ourBidder != g.actingLetter && theirSeatMark() != kUnset &&
           g.callBidder != partnerLetter() && g.callLevel <= '2' && g.callStrain <= kSpadeLetter &&
           g.bidderHcp >= 6 &&
           !(f.theirStrain == kSpadeLetter && g.callLevel == '2' && g.combinedPoints < 10 &&
             isPassedHand() && lhoIsPassedHand());
}

// Rule 5: a passed hand's side suit headed by the ace with the jack or better second: the
// longest suit of five, else a suit with two honours.
char aceHeadedSideSuit(const Frame& f) {
    const bool longSide = f.longIdx != 0 && f.longLen >= 5 && f.longStrain != f.ourCallStrain &&
                          cardOf(f.longStrain, 1) == kAce && cardOf(f.longStrain, 2) >= kJack;
    if (longSide) return f.longStrain;
    const char honours = sideSuitWithTwoHonours();
    if (isSuitLetter(honours) && cardOf(honours, 1) == kAce && cardOf(honours, 2) >= kJack) {
        return honours;
    }
    return kNoStrain;
}

// Rule 7: the level of the raise of partner's suit: game, a limit or a value jump, the
// inverted-minor forms, or the cheapest level.
void raiseLevel(const Frame& f) {
    AGlobal& g = sharedGlobal();
    const char ours = f.ourCallStrain;
    const bool major = isMajorLetter(ours);
    const bool goodTrumps = workRank(g.curSuit, 1) >= kJack;
    const bool levelAllows =
        g.callLevel == '1' ||
        (g.callLevel == '2' && g.callBidder != partnerLetter() && g.callStrain < ours);
    const bool minorAtOne = isMinorLetter(f.ourBidStrain) && f.ourBidLevel == '1';
    const bool bothOpponentsPassed = lhoIsPassedHand() && rhoIsPassedHand();
    const auto jump = [&g] {
        g.newBidLevel = '3';
        setOurJumpBid();
    };
    if (g.combinedPoints >= 13 && major && goodTrumps && f.supportLength >= 4 &&
        g.callLevel == '1') {
        g.newBidLevel = '4';
    } else if (ourConvention("myLmtRF") &&
               ((g.bidderHcp >= 10 && major) ||
                (g.bidderHcp < 10 && g.bidderPoints == 10 && f.longLen >= 5 && major)) &&
               goodTrumps && f.supportLength >= 4 && levelAllows) {
        jump();
    } else if (g.bidderHcp >= 10 && major && goodTrumps &&
               (f.supportLength >= 4 || (f.supportLength == 3 && !ourConvention("myACOLF"))) &&
               levelAllows) {
        jump();
    } else if (ourConvention("myZelInvMinorR") && f.theirBidder == kUnset && minorAtOne &&
               bothOpponentsPassed) {
        if ((f.supportLength < 5 && ours == kClubLetter) ||
            (f.supportLength < 4 && ours == kDiamondLetter) || g.bidderHcp < 10) {
            jump();
        } else {
            g.newBidLevel = '1';
        }
        raiseAlert(g.alertInvertMinorR, kAlertInvertedMinorRaise);
    } else if (!ourConvention("myZelInvMinorR") &&
               (f.supportLength >= 5 || (f.supportLength >= 4 && ours == kDiamondLetter)) &&
               g.combinedPoints >= 13 && f.theirBidder == kUnset && minorAtOne &&
               bothOpponentsPassed) {
        jump();
    } else {
        g.newBidLevel = '1';
    }
}

// Phase 1: the natural answers. A chosen strain goes on to phase 3; the negative double to
// phase 2; the passed hand's fit jump returns undecided.
Next phaseOne(Frame& f) {
    AGlobal& g = sharedGlobal();
    const char ours = f.ourCallStrain;
    const std::int32_t spades = lengthOf(kSpadeLetter);
    const std::int32_t hearts = lengthOf(kHeartLetter);
    const auto choose = [&f](char chosen) {
        f.strain = chosen;
        return Next::Phase3;
    };

    // 1. A four-card major over partner's one-level minor (diamonds with five over clubs).
    if (g.bidderHcp >= 7 &&
        ((ours == kClubLetter && f.supportLength <= 5) ||
         (ours == kDiamondLetter && f.supportLength <= 4)) &&
        (spades >= 4 || hearts >= 4) && ourSeatMark() == kUnset && f.uncontested() &&
        g.callLevel == '1') {
        if (f.longStrain == kDiamondLetter && f.longLen >= 5 && f.ourBidStrain == kClubLetter) {
            return choose(kDiamondLetter);
        }
        return choose(hearts >= 4 && spades <= hearts ? kHeartLetter : kSpadeLetter);
    }
    // 2. Six hearts beside three spades opposite partner's spades, with ten.
    if (g.bidderHcp >= 10 && ours == kSpadeLetter && f.supportLength == 3 && hearts >= 6) {
        return choose(kHeartLetter);
    }
    // 3. The negative double of their overcall.
    if (negativeDoubleSetting(f) && theirStage() < 4 && ours != kNoStrain) {
        negativeDoubleRules(f.decided);
        return Next::Phase2;
    }
    // 4. Good spades over partner's clubs, all three others passed hands: 1S, a jump over
    // their bid with twelve and shortness in it.
    if (ours == kClubLetter && f.supportLength <= 5 && spades >= 4 &&
        cardOf(kSpadeLetter, 1) >= kJack && g.callLevel == '1' && threeSeatsPassed()) {
        if (g.combinedPoints >= 12 && !f.uncontested() && lengthOf(f.theirStrain) <= 1) {
            g.newBidLevel = '2';
            setJumpShift(kSpadeLetter);
        }
        return choose(kSpadeLetter);
    }
    // 5. A passed hand's jump with a fit and an ace-headed side suit (Advanced, no Drury): the
    // jump raise of partner's major, left undecided, or the jump in the side suit.
    if (g.levelAdvanced && g.callLevel == '1' && f.theirBidder == kUnset && isPassedHand() &&
        g.combinedPoints >= 13 && f.supportLength >= 4 && !ourConvention("myDruryF")) {
        const char side = aceHeadedSideSuit(f);
        if (side != kNoStrain) {
            if (isMajorLetter(ours)) {
                f.strain = ours;
                g.newBidLevel = '3';
                raiseOurHighestSuitBid(ours);
                setOurJumpBid();
                return Next::Return;
            }
            g.newBidLevel = side <= f.ourBidStrain ? '3' : '2';
            setJumpShift(side);
            raiseOurHighestSuitBid(f.ourBidStrain);
            return choose(side);
        }
    }
    // 6. At the one level: a jump in a good five-card suit with eleven or twelve, else a good
    // new suit above the current bid with ten.
    if (g.callLevel == '1') {
        if ((g.bidderHcp == 11 || g.bidderHcp == 12) && f.longIdx != 0 && f.longLen >= 5 &&
            workRank(f.longIdx, 2) >= kJack && f.longStrain > g.callStrain &&
            f.longStrain != f.theirStrain && f.longStrain != f.theirBidStrain) {
            g.newBidLevel = '2';
            setJumpShift(f.longStrain);
            raiseOurHighestSuitBid(f.ourBidStrain);
            return choose(f.longStrain);
        }
        const char unbid = unbidSuitFiveOrGoodFourExcept();
        if (g.bidderHcp >= 10 && isSuitLetter(unbid) && unbid > g.callStrain) return choose(unbid);
    }
    // 7. The raise of partner's suit, at the level its values give.
    if (g.combinedPoints >= 6 &&
        ((ours == kClubLetter && f.supportLength >= 5) ||
         (ours > kClubLetter && f.supportLength >= 4) ||
         (f.supportLength == 3 && isMajorLetter(ours) && !ourConvention("myACOLF")))) {
        raiseOurHighestSuitBid(f.ourBidStrain);
        raiseLevel(f);
        f.constructiveMark = 1;
        return choose(f.ourBidStrain);
    }
    // 8. An equal two-suiter: a passed hand's weak one below partner's suit bids notrump;
    // otherwise the top suit.
    const char top = equalTwoSuiterTopSuit();
    if (top != '0') {
        if (g.callLevel == '1' && g.bidderHcp <= 9 && top < ours && isPassedHand()) {
            return choose(kNotrumpLetter);
        }
        if (top > ours || g.bidderPoints >= 9) return choose(top);
    }
    // 9. A four-card major over partner's minor in competition (hearts with at least as many
    // hearts as spades); over their three-level bid with a long suit the call is firm, four
    // with a strong one.
    const bool spadesOk =
        spades >= 4 && f.theirBidStrain != kSpadeLetter && f.theirStrain != kSpadeLetter;
    const bool heartsOk = hearts >= 4 && (f.theirBidStrain < kHeartLetter || g.bidderHcp >= 9) &&
                          f.theirStrain != kHeartLetter;
    if (isMinorLetter(f.ourBidStrain) && g.bidderPoints >= 6 && (spadesOk || heartsOk)) {
        const std::int32_t tricks = playingTricksLongSuit() + f.longLen;
        if (f.ourBidLevel == '1' && g.callLevel == '3' && g.overcallMark != kUnset &&
            f.longLen >= 7 && tricks >= 9 && g.callStrain < f.longStrain) {
            g.responseMeaningA = 1;
            g.bidDecidedFlag = 1;
            if (g.combinedPoints >= 13 && tricks >= 10) g.newBidLevel = '4';
        }
        return choose(heartsOk && (!spadesOk || hearts >= spades) ? kHeartLetter : kSpadeLetter);
    }
    // 10. Notrump with their suit as our longest, stopped, no void: with four aces (three, not
    // the ace of partner's suit) a jump over their two-level bid; at the one level a jump to
    // 2NT with eleven or twelve.
    const bool theirSuitOurs = f.longIdx != 0 && f.longStrain == f.theirStrain &&
                               checkTheirTransferOrBrozel(true) && !hasVoid();
    const std::int32_t aces = aceCount();
    if (g.callLevel < '4' && theirSuitOurs &&
        (aces == 4 || (aces == 3 && workRank(g.curSuit, 1) < kAce))) {
        if (g.callLevel == '2') {
            setJumpShift(kNotrumpLetter);
            g.newBidLevel = '3';
        }
        return choose(kNotrumpLetter);
    }
    if (g.callLevel == '1' && theirSuitOurs) {
        if (g.bidderHcp == 11 || g.bidderHcp == 12) {
            setJumpShift(kNotrumpLetter);
            g.newBidLevel = '2';
        }
        return choose(kNotrumpLetter);
    }
    // 11. A six-card suit above partner's and theirs, or with nine, or a passed hand's six to
    // eight above the current bid.
    if (f.longLen >= 6 &&
        ((f.longStrain > ours && f.longStrain > f.theirStrain) || g.bidderPoints >= 9 ||
         (g.bidderPoints >= 6 && g.bidderPoints <= 8 && f.longStrain > g.callStrain &&
          isPassedHand()))) {
        return choose(f.longStrain);
    }
    // 12. A passed hand's 1NT with a minor and a void in partner's suit.
    if (g.callLevel == '1' && g.bidderHcp >= 5 && g.bidderHcp <= 10 && f.uncontested() &&
        isMinorLetter(f.longStrain) && isSuitLetter(f.ourBidStrain) &&
        lengthOf(f.ourBidStrain) == 0 && threeSeatsPassed()) {
        return choose(kNotrumpLetter);
    }
    // 13. With ten: a good long suit unopposed (a side suit first at the one level); with an
    // opening hand, balanced, their suit stopped and our bid-rule mark: notrump.
    if (g.bidderPoints >= 10) {
        if (f.uncontested() && f.longIdx != 0 && workRank(f.longIdx, 1) >= kQueen) {
            const char side = firstSideSuitWithHonour();
            if (g.callLevel == '1' && isSuitLetter(side) && side > g.callStrain)
                return choose(side);
            return choose(f.longStrain);
        }
        if ((g.bidderPoints >= 13 || (g.bidderPoints == 12 && isFour333())) && g.callLevel < '3' &&
            isBalanced() && checkTheirTransferOrBrozel(true) && ourSideBidFlag()) {
            return choose(kNotrumpLetter);
        }
    }
    // 14. 1S over partner's 1H with six to ten; or, all passed hands and partner's 1C, a good
    // four-card side suit.
    if (g.bidderPoints >= 6 && g.bidderPoints <= 10 && g.callLevel <= '1' &&
        f.ourBidStrain == kHeartLetter && spades >= 4 && f.uncontested()) {
        return choose(kSpadeLetter);
    }
    const char side = firstSideSuitWithHonour();
    if (lhoIsPassedHand() && rhoIsPassedHand() && g.bidderPoints >= 6 && g.bidderPoints <= 10 &&
        g.callStrain != kNotrumpLetter && g.callLevel <= '1' && partnersMark(g.auctionCharC) &&
        f.uncontested() && f.ourBidStrain == kClubLetter && !theirSideBidFlag() &&
        isSuitLetter(side)) {
        return choose(side);
    }
    // 15. A passed hand's negative double of their first call.
    if (negativeDoubleSetting(f) && theirStage() == 1 && threeSeatsPassed()) {
        negativeDoubleRules(f.decided);
    }
    return Next::Phase2;
}

// Phase 2: the answers that remain, or a pass. Returns Phase3, or Return with nothing decided.
Next phaseTwo(Frame& f) {
    AGlobal& g = sharedGlobal();
    const char ours = f.ourCallStrain;
    const bool partnersCall = g.callBidder == partnerLetter();
    const bool quietPartnership =
        partnersMark(g.auctionCharC) && f.uncontested() && !theirSideBidFlag();
    const bool notLongAbove =
        f.longLen < 5 || isMinorLetter(f.longStrain) || f.longStrain <= g.callStrain;
    const auto choose = [&f](char chosen) {
        f.strain = chosen;
        return Next::Phase3;
    };

    // 1. Two clubs over partner's unopposed 1S, short in spades, four clubs, no long suit.
    if (g.callLevel == '1' && partnersCall && f.theirBidder == kUnset && g.bidderHcp >= 10 &&
        ours == kSpadeLetter && f.supportLength <= 1 && f.longIdx == 0 &&
        lengthOf(kClubLetter) >= 4) {
        setOurTwoOverOne();
        f.clubsMarkedTwoOverOne = true;
        return choose(kClubLetter);
    }
    // 2. A five-card suit over partner's unopposed 1C with six to ten.
    if (g.bidderPoints >= 6 && g.bidderPoints <= 10 &&
        (f.supportLength <= 4 || (f.supportLength == 5 && !ourConvention("myACOLF"))) &&
        currentCallIs('1', kClubLetter) && f.uncontested() && !theirSideBidFlag() &&
        f.longIdx != 0 && f.longLen >= 5 && f.longStrain > kClubLetter) {
        return choose(f.longStrain);
    }
    // 3. 1NT with six to ten and a flat hand; 2NT with ten high-card points.
    if (g.bidderPoints >= 6 && g.bidderPoints <= 10 && g.callStrain != kNotrumpLetter &&
        g.callLevel <= '1' && (isBalanced() || quietPartnership) && notLongAbove &&
        rhoPassedSinceMyBid()) {
        if (g.callLevel == '1' && g.bidderHcp >= 10 &&
            (f.uncontested() || (checkTheirTransferOrBrozel(true) && isPassedHand()))) {
            g.newBidLevel = '2';
            setJumpShift(kNotrumpLetter);
        }
        return choose(kNotrumpLetter);
    }
    // 4. A good five-card suit over their one-level bid with ten.
    if (g.bidderPoints >= 10 && f.longStrain != ours && !partnersCall && g.callLevel == '1' &&
        f.longIdx != 0 && f.longLen >= 5 && workRank(f.longIdx, 1) >= kJack) {
        return choose(f.longStrain);
    }
    // 5. Stayman over partner's 1NT with ten to twelve, transfers played for all suits.
    if (f.longLen < 5 && ourConvention("myJTBF") && !ourConvention("myMajOnly") &&
        g.bidderHcp >= 10 && g.bidderHcp <= 12 && currentCallIs('1', kNotrumpLetter) &&
        partnersCall && partnersMark(g.auctionCharC) && isBalanced() && !theirSideBidFlag()) {
        setOurSideFlagC();
        g.userCallMeaningB = 1;
        markSideUsedStayman();
        g.newBidLevel = '2';
        return choose(kClubLetter);
    }
    // 6. Notrump over partner's 1NT with eleven (ten with 4-3-3-3): three with fourteen.
    if ((g.bidderPoints >= 11 || (g.bidderPoints == 10 && isFour333())) &&
        currentCallIs('1', kNotrumpLetter) && (isBalanced() || quietPartnership)) {
        if (g.bidderHcp >= 14) g.newBidLevel = '3';
        f.constructiveMark = 1;
        return choose(kNotrumpLetter);
    }
    // 7. Notrump after partner's two-level bid with eleven and a flat hand.
    if (g.bidderHcp >= 11 && f.ourCallLevel == '2' &&
        (g.callLevel == '2' || (g.callLevel <= '3' && g.bidderHcp >= 14)) && isBalanced() &&
        partnersMark(g.auctionCharC) && !theirSideBidFlag()) {
        if (g.bidderHcp >= 14 && checkTheirTransferOrBrozel(true)) g.newBidLevel = '3';
        f.constructiveMark = 1;
        return choose(kNotrumpLetter);
    }
    // 8. The first that applies.
    // 8.1 1S over partner's unopposed 1H with ten.
    if (g.bidderPoints >= 10 && g.callLevel <= '1' && f.ourBidStrain == kHeartLetter &&
        lengthOf(kSpadeLetter) >= 4 && f.uncontested()) {
        return choose(kSpadeLetter);
    }
    // 8.2 A four-card suit above our bid after two passed hands on our left (Advanced).
    const char fourAbove = nextFourCardSuitAboveOurBid();
    if (g.levelAdvanced && g.combinedPoints >= 6 && g.callStrain != kNotrumpLetter &&
        g.callLevel <= '1' && partnersMark(g.auctionCharC) && f.uncontested() && isPassedHand() &&
        lhoIsPassedHand() && f.theirBidder == kUnset && isSuitLetter(fourAbove)) {
        return choose(fourAbove);
    }
    // 8.3 Under ten, flat, nothing to show: pass.
    if (g.bidderPoints < 10 && g.callStrain != kNotrumpLetter && g.callLevel <= '1' &&
        (isBalanced() || quietPartnership) && notLongAbove) {
        f.passWanted = 1;
        return Next::Phase3;
    }
    // 8.4 All three others passed hands and no bid of theirs: the caller goes on.
    if (threeSeatsPassed() && f.theirBidder == kUnset) return Next::Return;
    // 8.5 The cue bid of their suit with an opening hand, short in partner's suit and theirs.
    if (g.bidderHcp >= 13 && f.supportLength <= 2 && isSuitLetter(f.theirStrain) &&
        lengthOf(f.theirBidStrain) <= 2) {
        raiseAlert(g.alertConsultM, kAlertConsultManual);
        setOurSideFlagB();
        f.constructiveMark = 1;
        return choose(f.theirStrain);
    }
    // 8.6 Ten over their two-level bid: the caller goes on.
    if (g.callLevel == '2' && g.bidderHcp >= 10 && !partnersCall && g.callBidder != kDoubledMark) {
        return Next::Return;
    }
    // 8.7 A passed hand's raise of partner's suit with five trumps over their marked bid.
    if (g.callLevel == '1' && isPassedHand() && f.supportLength >= 5 && theirSeatMark() != kUnset &&
        !partnersCall && g.callBidder != kDoubledMark) {
        if (g.combinedPoints >= 14) {
            g.newBidLevel = '4';
        } else if (g.combinedPoints >= 10) {
            g.newBidLevel = '3';
            setOurJumpBid();
        } else {
            g.newBidLevel = '1';
        }
        raiseOurHighestSuitBid(ours);
        return choose(ours);
    }
    // 8.8 Otherwise: pass.
    f.passWanted = 1;
    return Next::Phase3;
}

// Phase 3, unopposed: the long club jump over partner's diamonds with the forcing 1NT, or a
// suit below partner's one-level bid as a two-over-one (its alert held back). False when the
// call is left undecided (the Drury two clubs).
bool phaseThree(Frame& f) {
    AGlobal& g = sharedGlobal();
    if (f.theirBidder != kUnset) return true;
    if (f.uncontested() && f.longLen == 6 && lengthOf(kSpadeLetter) < 4 &&
        lengthOf(kHeartLetter) < 4 && g.bidderPoints >= 9 && g.bidderHcp <= 12 &&
        f.strain == kClubLetter && f.ourBidStrain == kDiamondLetter && ourStage() == 1 &&
        ourConvention("myForcing1NTF")) {
        g.newBidLevel = '3';
        setJumpShift(kClubLetter);
        raiseAlert(g.alertConsultM, kAlertConsultManual);
        setOurSideFlagB();
        f.constructiveMark = 1;
        return true;
    }
    if (f.uncontested() && isSuitLetter(f.strain) && f.strain < f.ourBidStrain && ourStage() == 1) {
        if (g.callLevel == '1' && f.strain == kClubLetter && partnersMark(g.auctionCharC) &&
            ourConvention("myDruryF")) {
            // The two clubs of rule 1 are left to the caller, who may pass or bid 1NT
            // instead: the two-over-one mark of rule 1 goes with them.
            if (f.clubsMarkedTwoOverOne) clearOurTwoOverOne();
            return false;
        }
        // Only a suit below partner's one-level bid is a two-over-one: over his pre-empt or
        // game bid it is no such call.
        if (g.callLevel == '1') {
            setOurTwoOverOne();
            g.callAlertFlags[kAlertTwoOverOne] = 0;
        }
    }
    return true;
}

}  // namespace

void afterPartnersJumpShift(Flag& decided, char& strain) {
    const AGlobal& g = sharedGlobal();
    const char partners = ourLastCall(kCallStrain);
    std::int32_t length = -1;
    selectOurLastCallSuit(length);
    // 1. A raise of partner's major with four trumps, or three and ten.
    if (isMajorLetter(partners) && (length >= 4 || (length == 3 && g.combinedPoints >= 10))) {
        strain = partners;
        decided = 1;
        raiseOurHighestSuitBid(partners);
        return;
    }
    // 2. Notrump with seventeen, balanced or with the side suits and their suit well held.
    if (g.bidderHcp >= 17 && g.callLevel <= '3' &&
        (isBalanced() ||
         (!hasVoid() && stoppedSuitCount(false) >= 3 && checkTheirJacobyTransfer(true))) &&
        checkTheirTransferOrBrozel(false) && length <= 2) {
        strain = kNotrumpLetter;
        decided = 1;
        sharedGlobal().responseMeaningA = 1;
        sharedGlobal().bidDecidedFlag = 1;
        return;
    }
    // 3. The long suit with ten; else a four-card suit.
    const std::int32_t longest = longestSuit();
    if (longest != 0 && g.bidderPoints >= 10) {
        strain = strainChar(longest);
        decided = 1;
        return;
    }
    strain = chooseFourCardSuit(false, decided);
}

void oneLevelResponseRules(Flag& decided, Flag& passWanted, Flag& constructiveMark, char& strain) {
    AGlobal& g = sharedGlobal();
    Frame f{decided, passWanted, constructiveMark, strain};
    f.theirStrain = theirLastBidStrain();
    f.theirBidStrain = theirLastBid(kCallStrain);
    f.theirBidder = theirLastBid(kCallLetter);
    const CallChars ourBid = ourLastBidCopy();
    f.ourBidLevel = ourBid[kCallLevel];
    f.ourBidStrain = ourBid[kCallStrain];
    f.ourBidder = ourBid[kCallLetter];
    f.ourCallLevel = ourLastCall(kCallLevel);
    f.ourCallStrain = ourLastCall(kCallStrain);
    f.longIdx = longestSuit();
    f.longLen = longestSuitLength();
    f.longStrain = longestSuitLetter(f.longIdx);
    selectOurLastCallSuit(f.supportLength);

    // The answer to partner's jump shift first.
    if (f.supportLength <= 3 && ourSeatMark() == partnerLetter() && partnerMadeJumpShift()) {
        afterPartnersJumpShift(decided, strain);
    }
    if (!decided) strain = kNoStrain;
    g.newBidLevel = '1';
    Next next = decided ? Next::Phase2 : phaseOne(f);
    if (next == Next::Return) return;
    if (next == Next::Phase2 && strain == kNoStrain && phaseTwo(f) == Next::Return) return;
    if (!phaseThree(f)) return;
    decided = 1;
}
