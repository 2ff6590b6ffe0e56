#include "engine/bidding/framework/support_rules.h"
#include "engine/core/rule_terms.h"

#include <cstddef>
#include <cstdint>

#include "engine/bidding/framework/doubles.h"
#include "engine/bidding/framework/takeout_double_answers.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_position.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"

namespace {

// Partner's suit and the hand's support for it.
struct Support {
    char partners;            // ch
    std::int32_t length;      // Lp
    Suit longSuit;            // L
    std::int32_t longLength;  // N
    char equalTop;            // T2
};

Support readSupport() {
    Support s{};
    s.partners = ourLastCall(kCallStrain);
    std::int32_t length = 0;
    s.length = selectOurLastCallSuit(length);
    s.longSuit = longestSuit();
    s.longLength = longestSuitLength();
    s.equalTop = equalTwoSuiterTopSuit();
    return s;
}

// A raise: partner's strain becomes the side's highest suit named.
char raise(char partners) {
    raiseOurHighestSuitBid(partners);
    return partners;
}

void passCall() {
    recordPass();
    countPassForLho();
}

// responseOverInterferenceRules with fewer than five points: support or pass. 'b' for a pass.
char weakResponse(const Support& s, bool acol) {
    AGlobal& g = sharedGlobal();
    // 1.1. Nothing at all.
    if (g.combinedPoints <= 5) return kNoStrain;
    // 1.2. Four-card support (clubs only under ACOL).
    if (s.length >= 4) {
        if (s.partners == kClubLetter && !acol) return kNoStrain;
        g.newBidLevel = '1';
        return raise(s.partners);
    }
    // 1.3. Three to an honour in partner's major, without ACOL.
    if (s.length == 3 && isMajorLetter(s.partners) &&
        workRank(strainIndex(s.partners), 1) >= kJack && !acol) {
        g.newBidLevel = '1';
        return raise(s.partners);
    }
    return kNoStrain;
}

// Step 4: no support worth a raise. 'b' for a pass; a double is recorded here.
char noSupportResponse(const Support& s, bool acol) {
    AGlobal& g = sharedGlobal();
    if (s.longLength < 6) {
        if (g.bidderHcp < 9) return kNoStrain;
        recordDouble();
        recordDoubleOrRedouble();
        makeCall(kNoStrain);
        return kNoStrain;
    }
    const char longLetter = strainChar(s.longSuit);
    if (longLetter != s.partners) {
        g.newBidLevel = '1';
        return longLetter;
    }
    // Our long suit is partner's: pre-empt the raise. Partner's clubs under Acol would go to
    // game at four, a vulnerable side jumps only to three; with both (Acol clubs, vulnerable)
    // vulnerability rules: the weak hand stops at three rather than risk four vulnerable.
    if (ourSideVulnerable() || (s.partners == kClubLetter && !acol)) {
        g.newBidLevel = '3';
        setOurJumpBid();
    } else {
        g.newBidLevel = '4';
    }
    return raise(s.partners);
}

// Step 3: nine points or more.
char constructiveResponse(const Support& s, bool acol) {
    AGlobal& g = sharedGlobal();
    const std::int32_t hcp = g.bidderHcp;
    if (s.equalTop == '0') {
        const std::int32_t tricks = s.longLength + playingTricksLongSuit();
        const char longLetter = strainChar(s.longSuit);
        // 3.1.1. A long major with a void: game.
        if (g.levelAdvanced && s.longLength >= 7 && tricks >= 10 && isMajorLetter(longLetter) &&
            g.combinedPoints >= 15 && hasVoid()) {
            g.newBidLevel = '4';
            return longLetter;
        }
        // 3.1.2. A long suit: a jump shift.
        if (s.longLength >= 6 && tricks >= 9) {
            g.newBidLevel = '3';
            setJumpShift(longLetter);
            setOurSideFlagB();
            return longLetter;
        }
        // 3.1.3. A major over partner's minor.
        const std::int32_t spades = lengthOfSuit(kSpades);
        const std::int32_t hearts = lengthOfSuit(kHearts);
        const bool goodHearts = hearts >= 4 && workRank(kHearts, 1) >= kJack;
        const bool goodSpades = spades >= 4 && workRank(kSpades, 1) >= kJack;
        if (s.partners < 'e' && hcp < 9 && !(isPassedHand() && lhoIsPassedHand()) &&
            (goodHearts || goodSpades || spades >= 5 || hearts >= 5)) {
            g.newBidLevel = '1';
            return spades > hearts || (hearts < 5 && !goodHearts) ? kSpadeLetter : kHeartLetter;
        }
        // 3.1.4. Support for partner's major.
        if (s.length >= 3 && s.partners > 'g' && !(s.length == 3 && acol)) {
            g.newBidLevel = '1';
            return raise(s.partners);
        }
        // 3.1.5. A double with values, else a raise, our long suit or a pass.
        if (hcp > 8) {
            recordDouble();
            recordDoubleOrRedouble();
            finishCallBookkeeping();
            return kNoStrain;
        }
        if (s.longLength >= 6) {
            g.newBidLevel = '1';
            return longLetter;
        }
        if (s.length >= 4 || (s.length == 3 && s.partners > 'g' && !acol)) {
            g.newBidLevel = '1';
            return raise(s.partners);
        }
        return kNoStrain;
    }
    // 3.2. An equal two-suiter: notrump with few losers, or a jump in the top suit.
    if (lengthOfSuit(strainIndex(s.equalTop)) < 6) {
        if (losingTrickCount() > 6) return kNoStrain;
        g.newBidLevel = '1';
        return kNotrumpLetter;
    }
    if (s.partners == kNoStrain) {
        g.newBidLevel = '1';
        return unbidSuitFiveOrGoodFourExcept();
    }
    g.newBidLevel = '3';
    setJumpShift(s.equalTop);
    setOurSideFlagB();
    return s.equalTop;
}

}  // namespace

void responseOverInterferenceRules() {
    AGlobal& g = sharedGlobal();
    const Support s = readSupport();
    const bool acol = ourConvention("myACOLF");
    const std::int32_t points = g.bidderPoints;
    char strain = kNoStrain;
    // A double is recorded by the rules themselves; any other choice is made here.
    const std::size_t callsBefore = g.auctionHistory.size();

    if (points < 5) {
        strain = weakResponse(s, acol);
    } else if (points <= 8) {
        // 2. Support for partner's major, else step 4.
        if (isMajorLetter(s.partners) && (s.length >= 4 || (s.length == 3 && !acol))) {
            g.newBidLevel = '1';
            strain = raise(s.partners);
        } else {
            strain = noSupportResponse(s, acol);
        }
    } else {
        strain = constructiveResponse(s, acol);
    }

    if (g.auctionHistory.size() == callsBefore) {
        if (strain == kNoStrain) {
            passCall();
        } else {
            makeCall(strain);
        }
    }
    if (strain != kNoStrain || g.doubleStateMark) {
        recordContractAsSideBid();
        saveContract();
    }
}

void responseAfterTheirActionRules(char& strain, Flag& decided) {
    AGlobal& g = sharedGlobal();
    countDealtSuitLengths();
    loadBidderHighCardPoints();
    bidderHonourTricks(g.bidderExtraPoints);
    decided = 0;
    const Support s = readSupport();
    g.curSuit = s.longSuit;
    const std::int32_t points = g.bidderPoints;
    const std::int32_t tricks = g.bidderExtraPoints;
    const std::int32_t combined = g.combinedPoints;
    const char longLetter = strainChar(s.longSuit);
    const Rank longTop = workRank(s.longSuit, 1);
    const bool theyBid = theirSideBidFlag();
    const auto choose = [&](char level, char letter) {
        g.newBidLevel = level;
        strain = letter;
        decided = 1;
    };

    // 1. Honour tricks and a long suit: bid it (or a better side suit).
    if (!theyBid && s.longSuit != kNoSuit && tricks >= 3) {
        const char side = sideSuitWithTwoHonours();
        choose('1', longTop < kJack && s.longLength == 5 && side != kNoStrain ? side : longLetter);
        return;
    }
    // 2. The opponents have bid: support, our suit, notrump or nothing.
    if (theyBid && s.longSuit != kNoSuit) {
        if (combined >= 8 && s.length >= 4) return choose('1', raise(s.partners));
        if (combined >= 8 && s.length == 3 &&
            ((isMinorLetter(s.partners) && longTop >= kJack) ||
             (s.partners > 'g' && (longTop >= kJack || !ourConvention("myACOLF"))))) {
            return choose('1', raise(s.partners));
        }
        if (s.longLength >= 5 && longTop >= kQueen && workRank(s.longSuit, 2) >= kJack) {
            return choose('1', longLetter);
        }
        if ((points == 7 && tricks < 2) || (points != 7 && (points < 8 || tricks < 1)) ||
            !isBalanced()) {
            g.keepContractMark = 1;
            return;
        }
        if (g.callLevel < '3' && g.callStrain != kNotrumpLetter) setJumpShift(kNotrumpLetter);
        return choose('3', kNotrumpLetter);
    }
    // 3.1. A balanced eight to ten: two or three of notrump or of partner's suit.
    if (points >= 8 && points <= 10 && isBalanced() &&
        (s.longLength != 5 || workRank(s.longSuit, 2) < kTen)) {
        const char level = g.bidderHcp > 7 ? '3' : '2';
        const char letter = s.length < 4 ? kNotrumpLetter : raise(s.partners);
        if (level == '3' && g.callLevel < '3' && g.callStrain != s.partners &&
            g.callStrain != kNotrumpLetter) {
            setJumpShift(letter);
        }
        return choose(level, letter);
    }
    // 3.2. Three-card support.
    if (s.length >= 3) {
        if (points >= 8 && s.longSuit != kNoSuit) {
            return choose('1', longLetter == s.partners ? raise(s.partners) : longLetter);
        }
        if (tricks > 2) return choose('1', raise(s.partners));
    }
    // 3.3.1. A flat raise to game without honours.
    if (!isGameContract() && s.partners > 'g' && s.length >= 3 && aceCount() == 0 &&
        countTopHonoursOfRank(kKing) == 0 && !hasSingleton() && !hasVoid()) {
        setOurJumpBid();
        return choose('4', raise(s.partners));
    }
    // 3.3.2. Length in their suit with nothing else: double.
    if (g.callBidder != partnerLetter() && g.bidderHcp < 5 &&
        lengthOfSuit(theirLastBidStrainIndex()) >= 2) {
        recordDouble();
        recordDoubleOrRedouble();
        decided = 1;
        return;
    }
    // 3.3.3. Four-card support over their bid: game.
    if (isLevelChar(theirLastBid(kCallLevel)) && s.length >= 4 &&
        ((combined >= 4 && combined <= 6 && s.partners > 'g') ||
         (combined >= 7 && combined <= 9)) &&
        (g.callLevel < '4' || (g.callLevel == '4' && g.callStrain < s.partners))) {
        return choose('4', raise(s.partners));
    }
    // 3.3.4. They have bid a strain: no call.
    if (isStrainChar(theirLastBid(kCallStrain))) {
        g.keepContractMark = 1;
        strain = kNoStrain;
        incOurStage();
        decided = 1;
        return;
    }
    // 3.3.5. A weak hand without a long suit: 2NT, or nothing with eight points.
    if ((points < 6 || (s.longLength < 7 && (points < 8 || s.longSuit == kNoSuit))) &&
        s.equalTop == '0') {
        if (points > 7) return;
        return choose('2', kNotrumpLetter);
    }
    // 3.3.6. The long suit, or the better suit of an equal two-suiter.
    if (s.equalTop == '0') return choose('1', longLetter);
    const char other = unbidSuitFiveOrGoodFourExcept();
    const bool otherBetter =
        workRank(strainIndex(s.equalTop), 1) < kJack && workRank(strainIndex(other), 2) >= kJack;
    choose('1', otherBetter ? other : s.equalTop);
}

void strongTwoSuitOpening(Flag& decided, char& strain) {
    AGlobal& g = sharedGlobal();
    setOurStrongOpeningMark();
    if (twoSuiterBidSuit() == '0') {
        if (g.bidderPoints >= 32 && (notFour441() == 0 || notFour432() == 0)) {
            // A huge balanced or three-suited hand: the lowest four-card suit, else spades.
            strain = kSpadeLetter;
            for (const Suit suit : {kClubs, kDiamonds, kHearts}) {
                if (lengthOfSuit(suit) >= 4) {
                    strain = strainChar(suit);
                    break;
                }
            }
            decided = 1;
        } else {
            decided = takeoutDoubleResponse('0', strain) == 1 ? 1 : 0;
        }
    } else {
        strain = twoSuiterBidSuit();
        decided = 1;
    }
    g.newBidLevel = '2';
    setOurSideGameForcing(1);
    if (g.alert2OpGameF) g.callAlertFlags[kAlertStrongTwoOpening] = 1;
}

bool valuesToActOverTheirSuit() {
    AGlobal& g = sharedGlobal();
    const Suit theirs = strainIndex(theirLastBidStrain());
    // 1. Enough with shortness.
    if (hcpPlusShape() > 15) return true;
    // 2. Short in their suit, or a flat hand with both majors held over a minor.
    if (theirs > 0) {
        if (lengthOfSuit(theirs) < 3 && g.bidderPoints < 16) return true;
        if (theirs == kClubs || theirs == kDiamonds) {
            const std::int32_t spades = lengthOfSuit(kSpades);
            const std::int32_t hearts = lengthOfSuit(kHearts);
            return notFour333() == 0 && g.bidderPoints > 13 &&
                   ((spades == 4 && hearts == 3) || (spades == 3 && hearts == 4)) &&
                   ((workRank(kSpades, 1) >= kKing && workRank(kHearts, 1) >= kKing) ||
                    (workRank(kSpades, 3) >= kTen && workRank(kHearts, 3) >= kTen));
        }
    }
    // 3. A 4-3-3-3 hand with a good four-card other major.
    if (theirs <= kHearts && notFour333() == 0) {
        g.bidderPoints = 12;
        const auto goodFour = [](Suit suit) {
            return lengthOfSuit(suit) == 4 && workRank(suit, 1) >= kKing &&
                   workRank(suit, 3) >= kTen;
        };
        return (theirs == kSpades && goodFour(kHearts) && lengthOfSuit(kSpades) <= 3) ||
               (theirs == kHearts && goodFour(kSpades) && lengthOfSuit(kHearts) <= 3);
    }
    return false;
}

bool longSuitOutbidsTheirPreempt(char strain) {
    const std::int32_t tricks = longestSuitLength() + playingTricksLongSuit();
    const char level = theirLastBid(kCallLevel);
    const char theirs = theirLastBid(kCallStrain);
    if (level == '3') return (tricks >= 9 && strain > theirs) || (tricks >= 10 && strain < theirs);
    if (level == '4') return (tricks >= 10 && strain > theirs) || (tricks >= 11 && strain < theirs);
    return false;
}

bool majorSuitsShapeTest() {
    const AGlobal& g = sharedGlobal();
    const std::int32_t spades = lengthOfSuit(kSpades);
    const std::int32_t hearts = lengthOfSuit(kHearts);
    // 1. Five spades or more: both majors, or a strong hand.
    if (spades >= 5) {
        if ((spades == 5 && hearts == 5) || (hearts >= 5 && (spades >= 6 || hearts >= 6))) {
            return true;
        }
        if (hearts == 4 && g.bidderPoints < 16) return false;
    } else if (hearts >= 5 && spades == 4) {
        // 2. Five hearts and four spades.
        return true;
    }
    // 3. A strong hand with four spades and good hearts.
    return longestSuitLength() <= 5 && hcpPlusShape() >= 16 && spades >= 4 && hearts >= 3 &&
           workRank(kHearts, 2) >= kQueen && (workRank(kSpades, 2) < kQueen || hearts < 4) &&
           !(g.bidderHcp >= 16 && g.bidderHcp <= 18 && checkTheirJacobyTransfer(true));
}
