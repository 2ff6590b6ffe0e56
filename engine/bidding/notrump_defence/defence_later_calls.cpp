// The fourth, fifth and sixth calls of the side that defended against their 1NT, by the
// defence our side plays.
#include <cstdint>

#include "engine/bidding/notrump_defence/defence_call_terms.h"
#include "engine/bidding/notrump_defence/defence_later_calls.h"
#include "engine/bidding/notrump_defence/later_call_locals.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"

namespace {

// The later calls' further entry values: the strains of our saved calls A and D, and the cards
// held in our last bid's strain.
struct LaterValues {
    char savedA = ourSavedCallA(kCallStrain);  // As
    char savedD = ourSavedCallD(kCallStrain);  // Ds
    std::int32_t inOurBid = lengthInOurLastBidSuit();  // M
};

// Four cards or more headed by the queen or better.
bool goodFour(char strain) { return lengthOf(strain) >= 4 && cardOf(strain, 1) >= kQueen; }

// Rule 1.1: Astro at the fourth call.
void astroContinuation(LaterDefenceCall& c, const LaterValues& v) {
    const AGlobal& g = sharedGlobal();
    const char ps = c.callStrain;
    if (g.callLevel == '2') {
        if (c.held <= 2 && isMajorLetter(ps) && isMinorLetter(c.bidStrain) &&
            goodFour(kClubLetter) && goodFour(kDiamondLetter) && !hasVoid()) {
            laterChoose(c, kNotrumpLetter);
        } else {
            laterPass(c);
        }
        return;
    }
    if (c.callLevel == '3' && v.savedA == kNotrumpLetter && v.inOurBid >= 3 &&
        g.combinedPoints >= 10) {
        if (isMinorLetter(ps) && c.held <= 4 && c.bidStrain == kDiamondLetter) {
            laterChoose(c, kSpadeLetter);
            return;
        }
        if (isMinorLetter(ps) && c.held <= 4 && c.bidStrain == kClubLetter) {
            laterChoose(c, kHeartLetter);
            return;
        }
        if (isMinorLetter(c.bidStrain) && isMinorLetter(ps) && c.held >= 4 &&
            g.combinedPoints >= 13) {
            laterRaise(c, ps);
            return;
        }
    }
    laterPass(c);
}

// Rule 1.2.9: Cappelletti's last choices at the fourth call.
void cappellettiLastChoices(LaterDefenceCall& c, const LaterValues& v) {
    AGlobal& g = sharedGlobal();
    const char ps = c.callStrain;
    const bool afterOurClubs = c.bidStrain == kClubLetter;
    const bool common = afterOurClubs && ourHighestSuitBid() == kNoStrain;
    const bool weak = theirNotrumpWeak();
    // 3NT with both majors stopped, a passed hand opposite partner's minor.
    if (common && isMinorLetter(ps) && g.callLevel < '4' && g.bidderHcp >= 13 && c.held <= 2 &&
        weak && theirRecordedCallBlank() && v.savedA == kDiamondLetter &&
        (c.longest == 0 || isMinorLetter(c.longLetter)) && !hasVoid() && suitStopper(kSpades) &&
        suitStopper(kHearts) && isPassedHand()) {
        laterChooseAt(c, '3', kNotrumpLetter);
        return;
    }
    // Our recorded suit again with a long suit of our own.
    if (common && isMinorLetter(ps) && ps == c.bidStrain && ps < v.savedA &&
        v.savedA != kNotrumpLetter && g.callLevel < '5' && g.bidderPoints >= 10 &&
        c.length >= 7 && c.length + c.tricks >= 10 && c.held <= 1 && partnerMadeCurrentBid()) {
        laterChoose(c, v.savedA);
        return;
    }
    // 3NT with 17 HCP, a balanced passed hand with three suits stopped but not partner's.
    if (common && isMajorLetter(ps) && g.callLevel < '4' && g.bidderHcp >= 17 && c.held <= 2 &&
        weak && theirRecordedCallBlank() && v.savedA == kDiamondLetter && isBalanced() &&
        partnerMadeCurrentBid() && isPassedHand() && stoppedSuitCount(true) == 3 &&
        !suitStopper(strainIndex(ps))) {
        laterChooseAt(c, '3', kNotrumpLetter);
        return;
    }
    // A passed hand's long suit worth ten tricks with its length.
    if (common && ps != kNoStrain && c.caller != kDoubledMark && g.callLevel < '4' &&
        c.held <= 2 && weak && partnerMadeCurrentBid() && isPassedHand() && c.longest != 0 &&
        c.longLetter > g.callStrain && c.length + c.tricks >= 10) {
        laterChoose(c, c.longLetter);
        return;
    }
    // Partner's jump shift in a major, with three cards and ten points.
    if (ourSideBidFlag() && isMajorLetter(ps) && g.callLevel < '4' && g.combinedPoints >= 10 &&
        c.held >= 3 && partnerMadeJumpShift() && isMinorLetter(v.savedA) && weak) {
        laterRaise(c, ps);
        return;
    }
    // A long suit of our own with 16 points over partner's other minor.
    if (common && isMinorLetter(ps) && ps != c.bidStrain && v.savedA != kNotrumpLetter &&
        v.savedA > ps && g.callLevel <= '3' && g.bidderPoints >= 16 && c.length >= 7 &&
        c.length + c.tricks >= 10 && c.held <= 1 && weak && partnerMadeCurrentBid()) {
        laterChoose(c, c.longLetter);
        return;
    }
    laterPass(c);
}

// Rule 1.2: Cappelletti at the fourth call.
void cappellettiContinuation(LaterDefenceCall& c, const LaterValues& v) {
    AGlobal& g = sharedGlobal();
    const std::int32_t cp = g.combinedPoints;
    const char ps = c.callStrain;
    const char bs = c.bidStrain;
    // 1. Game reached: pass.
    if (passAtGame(c)) return;
    // 2. Our one-suited 2C redoubled: raise partner's three-level suit.
    if (bs == kClubLetter && c.callLevel == '3' && cp >= 10 &&
        theirSavedCallA(kCallLetter) == kRedoubledMark) {
        laterRaise(c, ps);
        return;
    }
    // 3. Our majors, partner's seven-card suit at three after 2NT, 18 points: five of it.
    if (bs == kDiamondLetter && c.callLevel == '3' && c.held >= 7 && cp >= 18 &&
        v.savedA == kNotrumpLetter) {
        g.newBidLevel = '5';
        laterRaise(c, ps);
        return;
    }
    // 4. Our majors, partner's three-level suit again, four cards and ten points.
    if (bs == kDiamondLetter && c.callLevel == '3' && c.held >= 4 && cp >= 10 &&
        v.savedA == ps) {
        laterChooseAt(c, '1', ps);
        return;
    }
    // 5. Our major, partner's minor after 2NT: back to our major with three cards in it.
    if (isMajorLetter(bs) && isMinorLetter(ps) && cp >= 10 && v.savedA == kNotrumpLetter &&
        v.inOurBid >= 3) {
        laterChooseAt(c, '1', bs);
        return;
    }
    // 6. Partner's major again at three: raise with a fit and 15 points.
    if (v.savedA == ps && isMajorLetter(ps) && c.callLevel == '3' &&
        (c.held >= 4 || (c.held == 3 && cardOf(ps, 1) >= kQueen)) && cp >= 15 &&
        (g.callLevel == '3' || (g.callLevel == '4' && g.callStrain < ps))) {
        laterChooseAt(c, '1', ps);
        return;
    }
    // 7. Partner's major after the relay, five cards: game.
    if (c.held >= 5 && isMajorLetter(ps) && v.savedA == kDiamondLetter &&
        partnerMadeCurrentBid()) {
        g.newBidLevel = '4';
        laterRaise(c, ps);
        return;
    }
    // 8. Our 2C, partner's 2D relay answered with a major by partner: support it.
    if (bs == kClubLetter && v.savedA == kDiamondLetter && partnerMadeCurrentBid() &&
        isMajorLetter(ps) && theirRecordedCallBlank() && cp >= 10 &&
        (c.held >= 3 || (c.held == 2 && cardOf(ps, 1) >= kJack))) {
        g.newBidLevel = '1';
        if (g.callLevel == '2' && cp >= 13 && theirNotrumpWeak() &&
            (c.held >= 4 || (cardOf(ps, 2) >= kQueen && ourSideVulnerable()))) {
            g.newBidLevel = '4';
            setOurJumpBid();
        }
        laterRaise(c, ps);
        return;
    }
    // 9. Otherwise.
    cappellettiLastChoices(c, v);
}

// Rule 1.3: D.O.N.T. at the fourth call.
void dontContinuation(LaterDefenceCall& c, const LaterValues& v) {
    AGlobal& g = sharedGlobal();
    const std::int32_t cp = g.combinedPoints;
    const char ps = c.callStrain;
    const bool afterOurDouble = c.bidder == kDoubledMark;
    // 1. After our one-suited double: raise partner's suit.
    if (afterOurDouble && !isGameContract() &&
        (c.held >= 4 || (c.held == 3 && isMajorLetter(ps)))) {
        if (cp >= 18 || (cp >= 15 && isMajorLetter(ps))) {
            g.newBidLevel = g.callLevel < '3' ? '4' : '1';
        } else if ((cp < 15 && partnerMadeCurrentBid() && c.callLevel == '2' &&
                    (!isMajorLetter(g.callStrain) || c.held < 5)) ||
                   (theirSideBidStayman() && cp < 15)) {
            laterPass(c);
            return;
        }
        laterRaise(c, ps);
        return;
    }
    // 2. After our double, a passed hand over their clubs: pass.
    if (afterOurDouble && theirSavedCallA(kCallStrain) == kClubLetter &&
        v.savedA == kClubLetter && ourSavedCallA(kCallLevel) == '3' && isPassedHand()) {
        laterPass(c);
        return;
    }
    // 3. Our 2C: raise partner's new suit with a fit and ten points.
    if (c.bidStrain == kClubLetter && cp >= 10 && g.callLevel < '3' && v.savedA != ps &&
        (c.held >= 4 || (c.held == 3 && isMajorLetter(ps) && !ourConvention("myACOLF")))) {
        laterRaise(c, ps);
        return;
    }
    // 4. After our double, short in partner's suit: our good five-card spades with 15 points.
    if (afterOurDouble && c.held <= 2 && !isGameContract() && lengthOf(kSpadeLetter) >= 5 &&
        cardOf(kSpadeLetter, 1) >= kQueen && cardOf(kSpadeLetter, 2) >= kTen &&
        g.bidderPoints >= 15) {
        laterChoose(c, kSpadeLetter);
        return;
    }
    // 5. After our double and partner's major over the club relay: raise it.
    if (afterOurDouble && (c.held >= 3 || (c.held == 2 && cardOf(ps, 1) >= kJack)) &&
        cp >= 10 && ps > kDiamondLetter && v.savedA == kClubLetter && partnerMadeCurrentBid() &&
        theirRecordedCallBlank()) {
        g.newBidLevel = '1';
        laterRaise(c, ps);
        return;
    }
    // 6. Short in partner's suit at the two level: an unbid suit of our own.
    if (c.held <= 2 && partnerMadeCurrentBid() && !afterOurDouble && g.callLevel <= '2') {
        const char unbid = unbidSuitFiveOrGoodFourExcept();
        if (unbid != kNoStrain) {
            laterChoose(c, unbid);
            return;
        }
    }
    laterPass(c);
}

// Rule 1.4: transfers over 1NT at the fourth call.
void transfersContinuation(LaterDefenceCall& c, const LaterValues& v) {
    const AGlobal& g = sharedGlobal();
    const char ps = c.callStrain;
    const bool gameAllowed =
        !isGameContract() || (g.callLevel == '4' && g.callStrain < ps);
    const bool competeInPartnersSuit = !partnerMadeCurrentBid() &&
                                       g.callBidder != g.actingLetter && c.held >= 5 &&
                                       gameAllowed;
    const bool fitForPartner =
        c.bidLevel <= '2' && v.savedA == ps && g.combinedPoints >= 10 &&
        (c.held >= 4 || (isMajorLetter(ps) && c.held == 3) ||
         (isMajorLetter(ps) && c.held == 2 && cardOf(ps, 2) >= kTen && theirRecordedCallBlank()));
    if (competeInPartnersSuit || fitForPartner) {
        laterChoose(c, ps);
        return;
    }
    if (c.length >= 6 && g.callLevel == '3' && c.longestIsMajor() && c.longLetter > ps &&
        c.length + c.tricks >= 10) {
        laterChoose(c, c.longLetter);
        return;
    }
    laterPass(c);
}

// Rule 1.6.1: after our one-suited double, partner's suit raised at the level the values give.
void brozelRaiseAfterOurDouble(LaterDefenceCall& c) {
    AGlobal& g = sharedGlobal();
    const std::int32_t cp = g.combinedPoints;
    const char ps = c.callStrain;
    const bool major = isMajorLetter(ps);
    const bool belowThree = g.callLevel < '3';
    if (partnerMadeJumpShift() && cp >= (major ? 6 : 9)) {
        if (!major && belowThree) {
            g.newBidLevel = '5';
            setOurJumpBid();
        } else {
            g.newBidLevel = (major && belowThree) ? '4' : '1';
        }
        laterRaise(c, ps);
        return;
    }
    if ((!major && cp < 18) || (c.callLevel == '2' && cp < 10 && partnerMadeCurrentBid())) {
        laterPass(c);
        return;
    }
    if (cp >= 18 || (major && cp >= 15)) {
        g.newBidLevel = belowThree ? '4' : '1';
        laterRaise(c, ps);
        return;
    }
    // A major below 15 points.
    if (theirSideBidStayman() || (rhoIsPassedHand() && g.bidderHcp < 10)) {
        laterPass(c);
        return;
    }
    if (g.callLevel == '2' && cp >= 13 && c.held >= 4 && theirNotrumpWeak() &&
        theirRecordedCallBlank()) {
        g.newBidLevel = '4';
        setOurJumpBid();
    }
    laterRaise(c, ps);
}

// Rule 1.6: Brozel at the fourth call.
void brozelContinuation(LaterDefenceCall& c, const LaterValues& v) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t cp = g.combinedPoints;
    const char ps = c.callStrain;
    const char bs = c.bidStrain;
    const bool afterOurDouble = c.bidder == kDoubledMark;
    // 1. After our double, a fit for partner.
    if (afterOurDouble && !isGameContract() &&
        (c.held >= 4 || (c.held == 3 && isMajorLetter(ps)))) {
        brozelRaiseAfterOurDouble(c);
        return;
    }
    // 2. Partner raised our major, 13 points.
    if (isMajorLetter(bs) && c.held >= 3 && !isMajorLetter(v.savedA) &&
        v.savedA != kNotrumpLetter && !isGameContract() && cp >= 13 && bs == ps) {
        laterRaise(c, ps);
        return;
    }
    // 3. Our major again with four cards and 13 points.
    if (isMajorLetter(bs) && bs == ps && c.held >= 4 && cp >= 13) {
        laterChoose(c, ps);
        return;
    }
    // 4. A good five-card major of our own with 15 points.
    if (g.callLevel < '4' && g.bidderPoints >= 15 && c.held <= 2 && c.longestIsMajor() &&
        c.length >= 5 && cardOf(c.longLetter, 1) >= kQueen && cardOf(c.longLetter, 2) >= kTen &&
        c.longLetter > ps) {
        laterChoose(c, c.longLetter);
        return;
    }
    // 5. After our double, partner's major: raise with a fit, or a doubleton honour and 13.
    if (afterOurDouble && !isGameContract() && isMajorLetter(ps) && theirRecordedCallBlank() &&
        (((c.held >= 3 || (c.held == 2 && cardOf(ps, 1) >= kJack)) &&
          v.savedA == kClubLetter && cp >= 10) ||
         (c.callLevel == '3' && partnerMadeCurrentBid() && c.held == 2 &&
          cardOf(ps, 2) >= kQueen && cp >= 13))) {
        laterRaise(c, ps);
        return;
    }
    // 6. After our double, partner's three-level suit: a passed hand's long suit, 19 points.
    if (afterOurDouble && c.callLevel == '3' && partnerMadeCurrentBid() && c.held <= 2 &&
        c.longest != 0 && !isGameContract() && cp >= 19 && theirRecordedCallBlank() &&
        isPassedHand()) {
        laterChoose(c, c.longLetter);
        return;
    }
    // 7. Otherwise pass.
    laterPass(c);
}

// Rule 2.3: D.O.N.T. at the fifth call.
void dontFifthCall(LaterDefenceCall& c, const LaterValues& v) {
    AGlobal& g = sharedGlobal();
    const std::int32_t cp = g.combinedPoints;
    const char ps = c.callStrain;
    // 1. Our 2C, partner's suit agreed: raise toward slam with the values.
    if (c.bidStrain == kClubLetter && ourHighestSuitBid() == ps &&
        cp >= (isMinorLetter(ps) ? 18 : 15)) {
        if (c.held < 5 || g.callLevel > '3') {
            laterPass(c);
        } else if (cp >= 18) {
            aceAskOrFiveOfSuit(c, ps);
        } else {
            laterChoose(c, ps);
        }
        return;
    }
    // 2. After our double: raise partner's spades with three cards and ten points.
    if (c.bidder == kDoubledMark) {
        if (g.callLevel <= '3' && c.held >= 3 && ps == kSpadeLetter && cp >= 10 &&
            v.savedD < kSpadeLetter) {
            laterRaise(c, kSpadeLetter);
        } else {
            laterPass(c);
        }
        return;
    }
    // 3. Short in partner's suit: back to our recorded suit when longer there, or as long
    // with as many honour points.
    if (g.callLevel <= '3' && c.held <= 2 && v.savedA != ps && v.savedD != c.bidStrain &&
        isSuitLetter(v.savedA)) {
        const std::int32_t ours = lengthOf(v.savedA);
        if (ours > c.held) {
            laterRaise(c, v.savedA);
            return;
        }
        if (ours == c.held &&
            suitHighCardPoints(strainIndex(v.savedA)) >= suitHighCardPoints(strainIndex(ps))) {
            g.curSuit = strainIndex(v.savedA);
            laterRaise(c, v.savedA);
            return;
        }
    }
    laterPass(c);
}

// Rule 2.4: Brozel at the fifth call.
void brozelFifthCall(LaterDefenceCall& c, const LaterValues& v) {
    const AGlobal& g = sharedGlobal();
    const char ps = c.callStrain;
    if (c.bidder == kDoubledMark && g.callLevel < '4') {
        if (isMajorLetter(ps) && c.held >= 3 && g.combinedPoints >= 10 &&
            v.savedA == kNotrumpLetter && v.savedD < ps) {
            laterRaise(c, ps);
            return;
        }
        const bool agreedMajor = isMajorLetter(ps) && ps == ourHighestSuitBid();
        if (c.held >= 5 && agreedMajor && g.bidderHcp >= 15 && v.savedA == kClubLetter) {
            laterRaise(c, ps);
            return;
        }
        if (c.held >= 6 && agreedMajor && g.combinedPoints >= 16 && v.savedA == kClubLetter &&
            theirRecordedCallBlank()) {
            laterChoose(c, ps);
            return;
        }
    }
    laterPass(c);
}

}  // namespace

void notrumpDefenceContinuation(Flag& passFlag, char& strain) {
    LaterDefenceCall c(passFlag, strain);
    const LaterValues v;
    const bool brozel = ourConvention("myBrozelF");
    const bool cappelletti = ourConvention("myCappellettiF");
    const bool dont = ourConvention("myD_O_N_TF");
    const bool transfers = ourConvention("myTransf_overF");
    if (ourConvention("myAstroF")) {
        astroContinuation(c, v);  // 1.1
    } else if (cappelletti && !brozel) {
        cappellettiContinuation(c, v);  // 1.2
    } else if (dont && !brozel && !cappelletti) {
        dontContinuation(c, v);  // 1.3
    } else if (transfers && !brozel && !cappelletti && !dont) {
        transfersContinuation(c, v);  // 1.4
    } else if (ourConvention("myRpstraF") && !transfers) {
        // 1.5 Ripstra: partner's major over our major with four cards: pass below 16 points.
        if (isMajorLetter(c.callStrain) && isMajorLetter(c.bidStrain) && c.held >= 4 &&
            sharedGlobal().combinedPoints < 16) {
            laterPass(c);
        }
    } else if (brozel) {
        brozelContinuation(c, v);  // 1.6
    }
}

void defenceFifthCallChoice(Flag& passFlag, char& strain) {
    LaterDefenceCall c(passFlag, strain);
    const LaterValues v;
    const AGlobal& g = sharedGlobal();
    const char ps = c.callStrain;
    const char bs = c.bidStrain;
    if (ourConvention("myAstroF")) {
        // 2.1 Astro: after partner's 2NT our six-card major or the longer minor; raise
        // partner's five-card major with 15 points.
        if (g.callLevel < '4' && isMinorLetter(bs) && ps == kNotrumpLetter && c.callLevel == '2') {
            if (lengthOf(kSpadeLetter) >= 6) {
                laterChoose(c, kSpadeLetter);
            } else if (lengthOf(kHeartLetter) >= 6) {
                laterChoose(c, kHeartLetter);
            } else {
                laterChoose(c, longerMinorDiamondsOnTie());
            }
        } else if (g.callLevel < '4' && isMinorLetter(bs) && isMajorLetter(ps) &&
                   c.callLevel == '3' && v.savedA == kNotrumpLetter && c.held >= 5 &&
                   g.combinedPoints >= 15) {
            laterRaise(c, ps);
        } else {
            laterPass(c);
        }
    } else if (ourConvention("myCappellettiF")) {
        // 2.2 Cappelletti: partner's major at three after 2NT, or our agreed six-card major.
        if (bs > kDiamondLetter && isMajorLetter(ps) && c.callLevel == '3' &&
            v.savedA == kNotrumpLetter) {
            if (c.held >= 5 && g.combinedPoints >= 15) {
                laterRaise(c, ps);
            } else {
                laterPass(c);
            }
        } else if (bs == kClubLetter && ourHighestSuitBid() == ps && c.held >= 6 &&
                   g.combinedPoints >= 16 && isMajorLetter(ps) && c.callLevel == '3' &&
                   v.savedA == kDiamondLetter && theirRecordedCallBlank()) {
            laterChoose(c, ps);
        } else {
            laterPass(c);
        }
    } else if (ourConvention("myD_O_N_TF") && !ourConvention("myBrozelF")) {
        dontFifthCall(c, v);  // 2.3
    } else if (ourConvention("myBrozelF")) {
        brozelFifthCall(c, v);  // 2.4
    } else {
        laterPass(c);  // 2.5
    }
}

void defenceSixthCallPass(Flag& flag) {
    if (ourConvention("myCappellettiF") || ourConvention("myAstroF") ||
        ourConvention("myD_O_N_TF") || ourConvention("myBrozelF")) {
        flag = 1;
    }
}
