// The last rule of the constructive block: an unpassed hand with ten or more bids its longest
// suit when it has some honour strength, the choice is checked and marked, and without a long
// suit chosen the take-out answer chooser picks one with its own level checks.

#include <cstdint>

#include "engine/bidding/framework/long_suit_overcall.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/framework/takeout_double_answers.h"
#include "engine/bidding/responses/response_context.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_position.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/suit_finders.h"

namespace {

// The strain is none of the three bid strains.
bool unbidStrain(const ResponseContext& c, char strain) {
    return strain != c.theirStrain && strain != c.ourBidStrain && strain != c.theirBidStrain;
}

// Void or singleton in their suit.
bool shortInTheirSuit(const ResponseContext& c) {
    return c.theirStrain != kUnset &&
           (suitWithLength(0) == c.theirStrain || suitWithLength(1) == c.theirStrain);
}

// The two-over-one mark of a new suit below partner's, unless partner opened a strong two.
void twoOverOneUnlessStrongTwo(const ResponseContext& c) {
    if (!(ourConvention("myTwoStrongBidF") && c.ourCallLevel == '2')) setOurTwoOverOne();
}

void markStrong() {
    AGlobal& g = sharedGlobal();
    g.responseMeaningA = 1;
    g.bidDecidedFlag = 1;
}

// The good long suit over their jump overcall.
bool goodSuitOverJump(const ResponseContext& c, Rank first, Rank second) {
    const AGlobal& g = sharedGlobal();
    return theirSeatMark() != kUnset && g.weakJumpOvercallLetter() != kUnset &&
           (g.combinedPoints >= 15 || (g.combinedPoints >= 12 && c.theirStrain < c.bidStrain)) &&
           c.longestLen >= 6 && first >= kQueen && second >= kTen;
}

// Stage 3: the take-out answer chooser and its level checks.
void chooserStage(ResponseContext& c) {
    AGlobal& g = sharedGlobal();
    const char ours = c.ourCallStrain;
    const Rank first = workRank(c.longestIndex, 1);
    const Rank second = workRank(c.longestIndex, 2);
    const Rank third = workRank(c.longestIndex, 3);
    const std::int32_t longTricks = playingTricksLongSuit() + c.longestLen;
    const bool strongTwoOpening = ourConvention("myTwoStrongBidF") && c.ourCallLevel == '2';
    bool step8 = false;
    // 1. A long running suit with limited values: game in it; else adjust the choice.
    if (c.longestLen >= 7 && longTricks >= 10 && g.combinedPoints <= 12) {
        g.newBidLevel = '4';
        c.decided = 1;
    } else if (c.bidStrain == ours) {
        c.decided = 0;
    } else if (c.longestLen >= 6 && second >= kTen && c.bidStrain != c.longestStrain) {
        c.bidStrain = c.longestStrain;
        c.decided = 1;
    } else if (ourConvention("myForcing1NTF") && g.bidderHcp <= 11 && c.theirStrain == kUnset &&
               c.bidStrain < c.ourBidStrain && !strongTwoOpening) {
        c.decided = 0;
    } else if (c.theirStrain == kUnset && c.bidStrain < c.ourBidStrain && !strongTwoOpening &&
               partnerMadeOurLastBid()) {
        // A new suit below partner's bid is a two-over-one; after our double of their 1NT,
        // redoubled, the doubler's run names the first suit of our side, no such call.
        setOurTwoOverOne();
    }
    // 2. Level checks: a minimum new suit at the two level needs length; at the three level
    // the opener's own long suit goes through the overcall chooser.
    if (g.callLevel == '2' && c.bidStrain < g.callStrain) {
        const bool minimum = (g.bidderPoints <= 14 && isMinorLetter(c.bidStrain)) ||
                             (g.bidderPoints <= 11 && isMajorLetter(c.bidStrain));
        if (minimum && (c.theirStrain == kUnset || c.longestLen < 6 || first <= kJack)) {
            c.decided = 0;
            return;
        }
    }
    if (g.callLevel == '3') {
        if (g.callBidder != partnerLetter() && g.actingLetter != g.callBidder &&
            g.actingLetter == c.ourBidder && c.longestLen >= 6) {
            Flag preempt = 0;
            chooseOvercall(0, c.bidStrain, c.decided, preempt);
            if (g.newBidLevel == '3' && c.longestStrain < g.callStrain) c.decided = 0;
            g.newBidLevel = '1';
            g.overcallMark = kUnset;
            g.callAlertFlags[kAlertPreemptiveBid] = 0;
            step8 = true;
        }
    }
    if (!step8) {
        // 3. The bidder's own suit above the two level needs 19.
        if (g.callLevel > '2' && g.actingLetter == c.ourBidder && g.bidderPoints < 19) {
            c.decided = 0;
            return;
        }
        c.decided = 1;
        // 4. The jump raise of partner's suit with 13, when no other raise convention shows it.
        if (g.callLevel == '1' && c.bidStrain == ours && g.combinedPoints >= 13 &&
            !ourConvention("myZelInvMinorR") && !(ourConvention("myLmtRF") && isMajorLetter(ours))) {
            g.newBidLevel = '3';
            setOurJumpBid();
            step8 = true;
        }
    }
    if (!step8) {
        // 5. A plain raise with 11 needs a running suit; a flat hand does not answer here.
        if (c.bidStrain == ours && g.bidderPoints >= 11) {
            if (!(c.longestLen >= 7 && longTricks >= 10)) {
                c.decided = 0;
                return;
            }
        } else if (notFour333() == 0 && g.bidderPoints >= 10) {
            c.decided = 0;
            return;
        }
        // 6. Over their two-level bid: a jump raise with a fit, a splinter-like jump without.
        if (g.callLevel == '2' && c.theirStrain != kUnset) {
            if (c.bidStrain < g.callStrain && c.partnerMajor && g.combinedPoints >= 12 &&
                c.supportLen >= 3) {
                c.bidStrain = ours;
                if (g.callStrain >= ours) {
                    g.newBidLevel = '4';
                } else {
                    g.newBidLevel = '3';
                    setOurJumpBid();
                }
                raiseOurHighestSuitBid(ours);
                step8 = true;
            } else if (theirSeatMark() != kUnset && c.bidStrain < g.callStrain && g.bidderHcp >= 15 &&
                       (c.supportLen <= 3 || (c.supportLen <= 5 && c.ourBidStrain == kClubLetter)) &&
                       shortInTheirSuit(c)) {
                g.newBidLevel = '4';
                setJumpShift(c.bidStrain);
                setOurSideGameForcing(1);
                step8 = true;
            }
        }
    }
    if (!step8) {
        // 7. A good long suit over their jump overcall, else 1NT or the strong-suit marks.
        if (goodSuitOverJump(c, first, second)) {
            c.goodSuitMark = 1;
        } else if (g.callLevel == '1' && c.theirStrain != kUnset && theirSeatMark() != kUnset &&
                   c.bidStrain < g.callStrain && g.bidderHcp <= 9 && c.longestLen <= 5 && !hasVoid() &&
                   !hasSingleton() &&
                   ((isMajorLetter(c.ourBidStrain) && c.supportLen <= 2 && !ourConvention("myACOLF")) ||
                    (isMinorLetter(ours) && c.supportLen <= 3))) {
            c.bidStrain = kNotrumpLetter;
        } else if (g.callLevel == '3' && c.bidStrain != kNoStrain && c.bidStrain > g.callStrain &&
                   theirSeatMark() != kUnset && unbidStrain(c, c.bidStrain) &&
                   ((g.combinedPoints >= 16 && c.longestLen >= 5 && first >= kQueen && third >= kTen) ||
                    (g.combinedPoints >= 15 && c.longestLen >= 6 && longTricks >= 9))) {
            markStrong();
        }
    }
    // 8. A raise of partner's suit is noted as our agreed suit.
    if (c.decided && c.bidStrain == ours) raiseOurHighestSuitBid(c.bidStrain);
}

}  // namespace

void newSuitResponse(ResponseContext& c) {
    AGlobal& g = sharedGlobal();
    if (c.longestIndex == 0) return;
    const Rank first = workRank(c.longestIndex, 1);
    const Rank second = workRank(c.longestIndex, 2);
    const Rank third = workRank(c.longestIndex, 3);
    const Rank fourth = workRank(c.longestIndex, 4);
    const std::int32_t longTricks = playingTricksLongSuit() + c.longestLen;
    const std::int32_t theirLength = lengthOf(c.theirStrain);
    bool suitChosen = false;

    // Stage 1: the longest suit, when it holds two or more points. The cursor stays on it for
    // the rules after the block, which read the current suit as it is left here.
    g.curSuit = c.longestIndex;
    bool stage2 = false;
    if (suitHcp() >= 2) {
        c.bidStrain = c.longestStrain;
        stage2 = true;
        // 4. A long, strong suit and two aces: ask for aces.
        if (g.callLevel <= '4' && c.longestLen >= 7 && longTricks >= 12 &&
            (aceCount() >= 2 || third == kQueen) &&
            (c.theirBidStrain == kUnset || (theirLength <= 2 && checkTheirTransferOrBrozel(true))) &&
            !hasVoid()) {
            askForAcesFourNotrump(c.decided, c.bidStrain);
        } else if (c.longestLen >= 5 && unbidStrain(c, c.longestStrain) &&
                   (isMajorLetter(c.longestStrain) || g.combinedPoints <= 12)) {
            // 5. A new suit of five or more.
            if (g.callLevel == '2' && c.longestStrain < g.callStrain &&
                ((isMinorLetter(c.longestStrain) && g.bidderPoints <= 14) ||
                 (isMajorLetter(c.longestStrain) && g.bidderPoints <= 11))) {
                c.decided = 0;
            } else {
                if (c.theirBidStrain == kUnset && c.theirStrain == kUnset &&
                    c.longestStrain < c.ourBidStrain) {
                    twoOverOneUnlessStrongTwo(c);
                }
                c.decided = 1;
                suitChosen = true;
                const bool strongAtThree =
                    g.callLevel == '3' && g.callStrain < c.longestStrain &&
                    (g.bidderPoints >= 16 ||
                     (g.bidderPoints >= 13 && c.longestLen >= 6 && fourth >= kTen) ||
                     (g.bidderPoints >= 13 && third >= kTen && (hasVoid() || hasSingleton())));
                const bool strongShort = g.bidderHcp >= 10 && third >= kNine &&
                                         c.theirStrain != kUnset && shortInTheirSuit(c);
                if (strongAtThree || strongShort) markStrong();
            }
        }
    }

    // Stage 2: checks of the choice.
    if (stage2) {
        const bool overHigh = c.theirBidLevel > '2' && isLevelChar(c.theirBidLevel);
        if (!c.decided && c.ourBidLevel == '1' && c.longestLen >= 5 && unbidStrain(c, c.bidStrain) &&
            (overHigh || (theirSeatMark() == kUnset && c.theirStrain != kClubLetter && ourSideFlagF()))) {
            // 1. A good long suit over their high bid.
            if (g.combinedPoints >= 16 && g.callLevel <= '3' && c.bidStrain != kNoStrain &&
                c.theirStrain != kUnset && shortInTheirSuit(c)) {
                if (isMinorLetter(c.bidStrain) && c.longestLen >= 6 && third >= kTen && second == kKing &&
                    g.combinedPoints >= 17) {
                    g.newBidLevel = '5';
                }
                c.decided = 1;
                suitChosen = true;
            }
        } else if (c.decided && g.bidderPoints >= 12 &&
                   (theirHighBidUnmarked() || (c.ourBidLevel == '1' && overHigh)) &&
                   c.longestLen >= 5 && second >= kTen && first >= kQueen && !isPassedHand() &&
                   c.theirBidLevel == '3' && c.theirBidStrain < c.bidStrain &&
                   isMajorLetter(c.bidStrain) && isMinorLetter(c.ourBidStrain)) {
            // 2. A good major over their three-level bid.
            c.goodSuitMark = 1;
        } else if (c.decided && goodSuitOverJump(c, first, second)) {
            // 3. A good long suit over their jump overcall.
            c.goodSuitMark = 1;
        } else if (!c.decided && g.callLevel == '3' && c.bidStrain != kNoStrain &&
                   c.bidStrain < g.callStrain && theirSeatMark() != kUnset &&
                   unbidStrain(c, c.bidStrain) && g.combinedPoints >= 16 && c.longestLen >= 5 &&
                   first >= kQueen && third >= kTen) {
            // 4. A strong suit at the four level.
            markStrong();
            c.decided = 1;
            suitChosen = true;
        } else if (c.decided && g.callLevel == '3' && c.bidStrain != kNoStrain &&
                   c.bidStrain > g.callStrain && theirSeatMark() != kUnset &&
                   unbidStrain(c, c.bidStrain) &&
                   ((g.combinedPoints >= 10 && c.longestLen >= 6 && longTricks >= 9) ||
                    (g.bidderHcp >= 13 && c.longestLen >= 6 && first == kAce &&
                     isMinorLetter(c.theirStrain) && isMajorLetter(c.longestStrain) &&
                     isMinorLetter(c.ourCallStrain) && anOpponentMadeJumpShift() &&
                     theirConvention("myint_OvercallF")))) {
            // 5. A strong suit at the three level.
            markStrong();
        } else if (!c.decided && g.callLevel == '3' && c.bidStrain != kNoStrain &&
                   isMinorLetter(c.ourBidStrain) && c.bidStrain < g.callStrain &&
                   c.bidStrain == c.ourBidStrain && theirSeatMark() != kUnset &&
                   isMinorLetter(c.theirStrain) && c.theirStrain != c.bidStrain &&
                   c.bidStrain != c.theirBidStrain && g.combinedPoints >= 13 && c.longestLen >= 5 &&
                   first >= kQueen && (third >= kTen || fourth >= kEight) &&
                   (lengthOf(kSpadeLetter) < 4 || lengthOf(kHeartLetter) <= 3)) {
            // 6. Partner's minor at the four level.
            markStrong();
            c.decided = 1;
            suitChosen = true;
        } else if (!c.decided && g.callLevel > '2' && g.combinedPoints <= 12 &&
                   ourSeatMark() == partnerLetter() && g.callBidder != partnerLetter() &&
                   g.callBidder != kDoubledMark && c.theirBidLevel == '1') {
            // 7. Too weak to compete at the three level: pass.
            c.pass();
            return;
        }
    }

    // Stage 3: the chooser, when no long suit was chosen. It measures the four suits through the
    // cursor and leaves it on diamonds, so the longest suit stays current only when the chooser
    // does not run; nothing here puts it back.
    if (suitChosen || g.actingLetter == g.auctionLetterPair[2]) return;
    if (takeoutDoubleResponse('0', c.bidStrain) == 0) return;
    chooserStage(c);
}
