#include "engine/core/part_score.h"

#include <cstdint>
#include <string>

#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"

namespace {

// Which side's game the part score counts toward; the rules differ a little between them.
enum class ScoreCopy { NsFirst, NsSecond, NsThird, EwFirst, EwSecond, EwThird };

struct PartScore {
    std::int32_t points = 0;
    ScoreCopy copy = ScoreCopy::NsFirst;
};

bool isMajorOrNotrump(char strain) {
    return isMajorLetter(strain) || strain == kNotrumpLetter;
}

bool isPartScore(std::int32_t points) {
    return points >= 20 && points <= 99;
}

std::int32_t rowTotal(std::size_t row) {
    return sharedGlobal().scoreRows[row][6];
}

char contractLevel() {
    return sharedGlobal().contractCall[kCallLevel];
}

char contractStrain() {
    return sharedGlobal().contractCall[kCallStrain];
}

bool partnerHoldsContract() {
    const char partner = partnerLetter();
    return partner != '\0' && sharedGlobal().contractCall[kCallLetter] == partner;
}

bool savedCallAIsTwoNotrump() {
    return ourSavedCallA(kCallLevel) == '2' && ourSavedCallA(kCallStrain) == kNotrumpLetter;
}

// North-South's Jacoby transfers without the majors-only restriction, whichever side calls.
bool northSouthTransfersOnAllSuits() {
    if (isNorthSouth(sharedGlobal().bidderSeat)) {
        return ourConvention("myJTBF") && !ourConvention("myMajOnly");
    }
    return theirConvention("myJTBF") && !theirConvention("myMajOnly");
}

// 3. The acting side's part score toward the game in progress, with the copy of the rules that
// game uses; nothing when the side has no part score there.
bool findPartScore(PartScore& score) {
    const Seat seat = sharedGlobal().bidderSeat;
    if (isNorthSouth(seat)) {
        if (rowTotal(4) < 100 && rowTotal(2) == 0 && isPartScore(rowTotal(1))) {
            score = {rowTotal(1), ScoreCopy::NsFirst};
        } else if (rowTotal(5) >= 100 || rowTotal(3) != 0) {
            score = {rowTotal(3), ScoreCopy::NsThird};
        } else {
            score = {rowTotal(2), ScoreCopy::NsSecond};
        }
    } else if (isEastWest(seat)) {
        if (rowTotal(1) < 100 && isPartScore(rowTotal(4))) {
            score = {rowTotal(4), ScoreCopy::EwFirst};
        } else if (rowTotal(6) == 0) {
            if (rowTotal(2) >= 100) return false;
            score = {rowTotal(5), ScoreCopy::EwSecond};
        } else {
            score = {rowTotal(6), ScoreCopy::EwThird};
        }
    } else {
        return false;
    }
    return isPartScore(score.points);
}

// The bid's level fits a part-score auction: low enough while the opponents stay low, a
// five-level bid in a long auction of ours, or a competitive raise of partner.
bool levelInPartScoreRange() {
    const AGlobal& g = sharedGlobal();
    const char theirLevel = theirLastBid(kCallLevel);
    const bool theyStayedLow = theirLevel == kUnset || theirLevel <= '2';
    if (g.callLevel <= '4' && theyStayedLow) return true;
    if (g.callLevel == '5' && contractLevel() >= '3' && partnerHoldsContract() && ourStage() >= 3) {
        return true;
    }
    return isCompetitiveRaiseOfPartner();
}

bool adjustmentApplies() {
    const AGlobal& g = sharedGlobal();
    const char strain = g.callStrain;
    // 2.1 The bid's level belongs to a part-score auction.
    if (!levelInPartScoreRange()) return false;
    // 2.2 No slam conversation and no cue bid by our side.
    if (g.auctionLetterPair[1] != kNoStrain || g.auctionLetterPair[2] != kNoStrain) return false;
    if (sideCueBidMade()) return false;
    // 2.3 A new suit is left alone unless it raises partner's contract.
    if (strain != kNotrumpLetter && strain != ourHighestSuitBid() &&
        !(partnerHoldsContract() && g.newBidStrain == contractStrain())) {
        return false;
    }
    // 2.4 Only once our side has bid and the opponents have made at most one call.
    if (ourStage() < 1 || theirStage() > 1) return false;
    // 2.5 Notrump over partner's one-level suit contract is a natural response, never adjusted.
    if (strain == kNotrumpLetter && g.callLevel > '1' && partnerHoldsContract() &&
        contractLevel() == '1' && isSuitLetter(contractStrain())) {
        return false;
    }
    return true;
}

// 4. The rules for bids at the two or three level.
void adjustLowBid(const PartScore& z) {
    const AGlobal& g = sharedGlobal();
    const char c = contractLevel();
    const char cs = contractStrain();
    const char t = g.callStrain;
    const char s = g.newBidStrain;
    const bool highCardClause = z.copy == ScoreCopy::NsFirst || z.copy == ScoreCopy::NsSecond;

    // 4.1 With game close, bid only what is needed over a one-level contract.
    if ((z.points >= 70 && c == '1' && isMajorOrNotrump(t)) ||
        (z.points >= 60 && c < '2' && t == kNotrumpLetter && s == kNotrumpLetter)) {
        bidCheapestOverContract();
        return;
    }
    // 4.2 A small part score changes nothing.
    if (z.points < 30) return;
    // 4.3 Partner's 2NT already makes game: pass, unless partner opened a strong two or holds a
    // good hand opposite our values in a contested auction.
    if (c == '2' && cs == kNotrumpLetter && s == kNotrumpLetter) {
        const bool strongTwo = theirSideFlagFBit() && isOurStrongTwoBid();
        const bool contestedValues = highCardClause && g.bidderHcp > 12 &&
                                     theirSeatMark() != kUnset && partnerMadeOurLastBid() &&
                                     !partnerIsPassedHand();
        if (!strongTwo && !contestedValues) {
            keepPartnersContract();
            return;
        }
    }
    // 4.4 Partner's two-level suit contract already makes game: do not bid a major over it.
    const bool partnerOpenedStrongly = theirSideFlagFBit() && g.callBidder == partnerLetter();
    if (z.points >= 40 && c == '2' && t != kNotrumpLetter && isMajorLetter(s) &&
        partnerHoldsContract() && (cs == ourHighestSuitBid() || cs == t) &&
        !partnerOpenedStrongly) {
        keepPartnersContract();
    }
}

// 4. The rules for bids at the four or five level (steps 1 to 6).
void adjustGameBid(const PartScore& z) {
    AGlobal& g = sharedGlobal();
    const char c = contractLevel();
    const char cs = contractStrain();
    const char t = g.callStrain;
    const char s = g.newBidStrain;
    const bool firstCopy = z.copy == ScoreCopy::NsFirst;

    if (z.points >= 30) {
        // At four or five, step 1: after a notrump start without Stayman, stay low unless the
        // hand is very shapely.
        CallChars lastBid{};
        ourLastBid(lastBid);
        const bool notrumpOrNoBid =
            lastBid[kCallStrain] == kNotrumpLetter || lastBid[kCallStrain] == kUnset;
        if (c < '5' && !g.auctionFlagB && !ourSideBidStayman() && notrumpOrNoBid) {
            if (s == kNotrumpLetter ? !hasVoid() : currentSuitLength() > 2) {
                keepPartnersContract();
                return;
            }
        }
        // A large part score: the cheapest suit bid over the contract is enough.
        if (z.points >= 80 && c < '5' && s != kNotrumpLetter) {
            bidCheapestOverContract();
            return;
        }
        if (z.points >= 70 && ((c < '5' && isMajorOrNotrump(t)) || (c < '3' && isMajorLetter(s)))) {
            bidCheapestOverContract();
            return;
        }
        // Over a one-level contract two of a new suit is enough for game.
        if (z.points >= 40 && c == '1' && isMajorOrNotrump(t) && s != kNotrumpLetter) {
            g.callLevel = '2';
            return;
        }
    }
    // At four or five, step 2: partner's three-level contract already makes game; no major
    // game bid over it. Three of a minor undoubled scores 60: below 40 on the score it makes
    // no game, and the major game is left to bid.
    const bool minorPartScoreShort = isMinorLetter(cs) && g.doubleFactor < 2 && z.points < 40;
    if (c == '3' && isMajorLetter(s) && !minorPartScoreShort) {
        const bool strongTwo = theirSideFlagFBit() && isOurStrongTwoBid();
        if (!(firstCopy && strongTwo)) {
            keepPartnersContract();
            return;
        }
    }
    // Over a one-level contract three is enough for game.
    if (c == '1' && isMajorOrNotrump(t) && s != kNotrumpLetter) {
        g.callLevel = '3';
        return;
    }
    // At four or five, step 3.
    if (z.points < 40) return;
    // At four or five, step 4: a minor game over partner's contract is not needed while the
    // opponents are silent.
    if (c > '2' && isMinorLetter(s) && theirStage() == 0) {
        keepPartnersContract();
        return;
    }
    // At four or five, step 5: partner's two-level contract makes game; no major game, except
    // over partner's Drury.
    if (c == '2' && isMajorLetter(s)) {
        const bool drury = firstCopy && cs == kClubLetter && partnerHoldsContract() &&
                           g.auctionCharE == partnerLetter() && ourConvention("myDruryF");
        if (!drury) {
            keepPartnersContract();
            return;
        }
    }
    // At four or five, step 6: a large part score with a three-level contract; a minor game
    // bid is not needed.
    if (z.points < 60 || c < '3' || isMajorOrNotrump(s)) return;
    char gameForcing = 0;
    if (firstCopy && s == ourHighestSuitBid() && ourSideGameForcing(gameForcing)) return;
    keepPartnersContract();
}

}  // namespace

// 1. When the adjustment is skipped.
bool partScoreAdjustmentSkipped() {
    const AGlobal& g = sharedGlobal();
    // 1.1 No score kept, or Chicago scoring.
    if (g.noScoreMode || g.scoringMode || g.optNY) return true;
    // 1.2 Notrump transfer sequences and the notrump continuation run to their own targets.
    if (g.callStrain == kNotrumpLetter && g.auctionFlagB && g.callLevel <= '5' &&
        northSouthTransfersOnAllSuits()) {
        return true;
    }
    if (g.auctionFlagC) return true;
    const bool majorAgreed = isMajorLetter(ourHighestSuitBid());
    // 1.3 Jacoby 2NT after our own jump shift.
    if (ourStage() == 3 && majorAgreed && savedCallAIsTwoNotrump() && madeJumpShift() &&
        ourConvention("myJacoby2NT")) {
        return true;
    }
    if (!partnerHoldsContract()) return false;
    // 1.4 Partner's contract is in the opponents' strain: a cue bid.
    if (contractStrain() == theirLastBidStrain()) return true;
    // 1.5 A noted conventional sequence of partner's below game.
    if (g.auctionLetters[3] == partnerLetter() && g.auctionLetters[4] == contractStrain() &&
        contractLevel() < '5') {
        return true;
    }
    // 1.6 Jacoby 2NT after partner's jump shift.
    if (ourStage() == 2 && majorAgreed && savedCallAIsTwoNotrump() && partnerMadeJumpShift() &&
        ourConvention("myJacoby2NT")) {
        return true;
    }
    // 1.7 Partner's two-level major opening answered in the first round.
    return ourStage() == 1 && majorAgreed && ourSavedCallA(kCallLevel) == '2' &&
           contractLevel() <= '2' && ourSeatMark() == partnerLetter();
}

// 2. The preconditions, 3. the part score, 4. the rules by the level asked for.
void adjustBidForPartScore() {
    if (!adjustmentApplies()) return;
    PartScore z;
    if (!findPartScore(z)) return;
    switch (sharedGlobal().newBidLevel) {
        case '2':
        case '3':
            adjustLowBid(z);
            return;
        case '4':
        case '5':
            adjustGameBid(z);
            return;
        default:
            return;
    }
}

void keepPartnersContract() {
    AGlobal& g = sharedGlobal();
    if (!partnerHoldsContract()) return;
    g.keepContractMark = 1;
    g.callLevel = g.contractCall[kCallLevel];
    g.callStrain = g.contractCall[kCallStrain];
    // A double standing on partner's contract stays marked until the next bid.
    if (g.callBidder != kDoubledMark && g.callBidder != kRedoubledMark) {
        g.callBidder = g.contractCall[kCallLetter];
    }
    g.callAlertFlags[kAlertJumpBid] = 0;
    if (g.hintRequested) markSeatPassed();
}

// 5. The cheapest bid over partner's contract.
void bidCheapestOverContract() {
    AGlobal& g = sharedGlobal();
    const char c = contractLevel();
    const char cs = contractStrain();
    const char t = g.callStrain;
    const char partner = partnerLetter();
    const bool partnersUndoubled = partnerHoldsContract() && g.callBidder != kDoubledMark;

    // 5.1 Partner's 4NT stands as bid.
    if (partnersUndoubled && c == '4' && cs == t && t == kNotrumpLetter) return;
    // 5.2 Partner's 3NT after our jump in a silent auction stands as bid.
    if (partnersUndoubled && cs == t && g.callLevel == '3' && t == kNotrumpLetter &&
        ourSideMadeJumpBid() && theirLastBid(kCallLetter) == kUnset) {
        return;
    }

    // 5.3 Raising partner's own strain above the two level: partner's contract already does,
    // except after our limit raise. Partner's strong 2C (2D under Benjamin twos) is forcing,
    // part score or not: the first answer to it is not refused either, and goes to the
    // cheapest level like the limit raise.
    bool refused = false;
    if (partnersUndoubled && cs == t && g.callLevel > '2' &&
        !(ourSideMadeJumpBid() && ourConvention("myLmtRF") && ourStage() == 1) &&
        !(ourStage() == 1 && isOurStrongTwoBid())) {
        keepPartnersContract();
        refused = true;
    }
    // 5.4 The level over the contract.
    if (!refused) {
        char level = c;
        if (t > cs) {
            const bool jacobyAnswer = t == kNotrumpLetter && g.callLevel == '2' &&
                                      g.callBidder == partner && ourStage() == 1 &&
                                      ourConvention("myJacoby2NT");
            const bool druryAnswer = t == ourHighestSuitBid() && g.callLevel == '4' &&
                                     g.callBidder == partner && ourStage() == 2 &&
                                     ourConvention("myDruryF") && partnerIsPassedHand() &&
                                     c == '2' && cs == kClubLetter;
            const bool afterJumpShift =
                t == kNotrumpLetter && g.callLevel == '2' && madeJumpShift();
            if (jacobyAnswer || druryAnswer || afterJumpShift) ++level;
        } else {
            ++level;
        }
        // The contract record can lag behind the auction (the opponents doubled our last bid
        // before our side's next call saved it): a level that would not be a sufficient bid
        // keeps the bid as fitted.
        if (callIsLegal(g.auctionHistory, std::string{level, t})) g.callLevel = level;
    }
    // 5.5 The bid is no longer a jump.
    if (g.callAlertFlags[kAlertJumpShift]) {
        g.callAlertFlags[kAlertJumpShift] = 0;
    } else {
        g.callAlertFlags[kAlertJumpBid] = 0;
    }
    if (g.alertLimitR) g.callAlertFlags[kAlertLimitRaise] = 0;
}

bool isCompetitiveRaiseOfPartner() {
    const AGlobal& g = sharedGlobal();
    const char theirLevel = theirLastBid(kCallLevel);
    return g.callLevel <= '5' && contractLevel() >= '3' && theirLevel >= '3' && theirLevel <= '7' &&
           partnerHoldsContract() && g.newBidStrain == contractStrain() && theirStage() < 2;
}
