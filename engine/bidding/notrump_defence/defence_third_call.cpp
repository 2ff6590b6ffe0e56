// The third call of the side that defended against their 1NT, usually the defender's rebid
// after partner's answer, by the defence our side plays.
#include <cstdint>

#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/notrump_defence/defence_call_terms.h"
#include "engine/bidding/notrump_defence/defence_later_calls.h"
#include "engine/bidding/notrump_defence/later_call_locals.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"

namespace {

// The longest suit is a major of six cards worth ten tricks with its length.
bool longMajorForGame(const LaterDefenceCall& c) {
    return c.longestIsMajor() && c.length + c.tricks >= 10;
}

// Game opposite partner's own bid with six cards (`cards`) and 22 points, or 19 against their
// weak notrump: level four and our jump mark.
void gameOppositePartnersBid(std::int32_t cards) {
    const std::int32_t cp = sharedGlobal().combinedPoints;
    if (partnerMadeCurrentBid() && cards >= 6 && (cp >= 22 || (theirNotrumpWeak() && cp >= 19))) {
        sharedGlobal().newBidLevel = '4';
        setOurJumpBid();
    }
}

// Against their weak notrump, partner's own answer (`answer` at the two level: 2NT, or the 2C
// relay) to our side's blank bid made by this seat, and a seven-card suit with the jack second.
bool sevenCardSuitOverPartnersAnswer(const LaterDefenceCall& c, char answer) {
    return theirNotrumpWeak() && ourSideBidFlag() && c.actingIsBidder() && c.bidStrain == kUnset &&
           c.partnerIsCaller() && c.callLevel == '2' && c.callStrain == answer && c.length >= 7 &&
           cardOf(c.longLetter, 2) >= kJack && partnerMadeCurrentBid();
}

// Rule 1: Landy.
void landyRebid(LaterDefenceCall& c) {
    AGlobal& g = sharedGlobal();
    const std::int32_t cp = g.combinedPoints;
    const char ps = c.callStrain;
    // 1.1 Partner's 3C asks for our better major.
    if (ps == kClubLetter && c.callLevel == '3' && partnerMadeCurrentBid()) {
        laterChoose(c, lengthOf(kSpadeLetter) < lengthOf(kHeartLetter) ? kHeartLetter
                                                                       : kSpadeLetter);
        return;
    }
    // 1.2 After partner's 2NT, two equal six-card suits: the higher, to game with 15 points.
    const char top = equalTwoSuiterTopSuit();
    if (top != '0' && lengthOf(top) >= 6 && ps == kNotrumpLetter && g.callLevel < '4') {
        if (cp >= 15) g.newBidLevel = '4';
        laterRaise(c, top);
        return;
    }
    // 1.3 After partner's 2NT, a six-card suit; game in a good major with 16 points.
    if (c.length >= 6 && ps == kNotrumpLetter && g.callLevel <= '3') {
        if (cp >= 16 && longMajorForGame(c) && g.callLevel == '2') {
            g.newBidLevel = '4';
            setJumpShift(c.longLetter);
        }
        laterChoose(c, c.longLetter);
        return;
    }
    // 1.4 After partner's 2NT, notrump with 15 points and no void.
    if (ps == kNotrumpLetter && c.callLevel == '2' && g.callLevel < '4' && !hasVoid() &&
        g.bidderPoints >= 15 && (!partnerMadeCurrentBid() || g.callStrain != kNotrumpLetter)) {
        laterChoose(c, kNotrumpLetter);
        return;
    }
    // 1.5 A strong fit in partner's major.
    if (c.held >= 6 && ps >= kHeartLetter && cp >= 22 &&
        !(partnerMadeCurrentBid() && ourHighestSuitBid() == ps && isGameContract())) {
        laterRaise(c, ps);
        return;
    }
    // 1.6 Otherwise, by strength.
    if (partnerMadeJumpShift() && cp >= 13 && g.callLevel == '3') {
        laterRaise(c, ps);
        return;
    }
    if (isMajorLetter(ps) && ps != c.bidStrain && c.bidStrain != kClubLetter &&
        c.callLevel == '2' && g.callLevel < '4' && cp >= 10 &&
        (!partnerMadeCurrentBid() || g.callStrain != kNotrumpLetter)) {
        laterRaise(c, ps);
        return;
    }
    if (ourHighestSuitBid() == ps) {
        if (cp < 15) {
            laterPass(c);
            return;
        }
        if (g.callLevel == '3') {
            laterChoose(c, ps);
            return;
        }
    }
    const bool weakGame = theirNotrumpWeak() && ourHighestSuitBid() == ps && isGameContract();
    if (cp < 19 || weakGame ||
        (cp <= 21 && !(theirNotrumpWeak() && partnerMadeCurrentBid() && c.held >= 6))) {
        laterPass(c);
        return;
    }
    g.newBidLevel = '4';
    setOurJumpBid();
    laterRaise(c, ps);
}

// Ripstra's choices set the decided flag without the bid-decided mark.
void ripstraChoose(LaterDefenceCall& c, char strain, bool raise) {
    if (raise) raiseOurHighestSuitBid(strain);
    c.strain = strain;
    c.chose = 1;
}

// Rule 2: Ripstra.
void ripstraRebid(LaterDefenceCall& c) {
    AGlobal& g = sharedGlobal();
    const std::int32_t cp = g.combinedPoints;
    const char ps = c.callStrain;
    // 2.1 Our minor, partner's major with six cards and the values.
    if (c.bidStrain < kHeartLetter && c.held >= 6 && ps >= kHeartLetter &&
        (cp >= 16 || (theirNotrumpWeak() && cp >= 13))) {
        ripstraChoose(c, ps, true);
        return;
    }
    // 2.2 Our major (or notrump), partner's major with six cards and 19 points.
    if (c.bidStrain >= kHeartLetter && ps >= kHeartLetter && c.held >= 6 && cp >= 19 &&
        !(partnerMadeCurrentBid() && ourHighestSuitBid() == ps && isGameContract())) {
        ripstraChoose(c, ps, true);
        return;
    }
    // 2.3 Partner's 2NT: an unbid suit, else our own suit, to game with a good major.
    if (ps == kNotrumpLetter && c.callLevel == '2') {
        const char unbid = unbidSuitFiveOrGoodFourExcept();
        if (unbid != kNoStrain) {
            ripstraChoose(c, unbid, false);
            return;
        }
        if (cp >= 16 && longMajorForGame(c)) {
            g.newBidLevel = '4';
            setJumpShift(c.bidStrain);
        }
        ripstraChoose(c, c.bidStrain, false);
        return;
    }
    // 2.4 Our agreed suit again at the three level with 15 points.
    if (ourHighestSuitBid() == ps && cp >= 15 && g.callLevel == '3') {
        ripstraChoose(c, ps, false);
        return;
    }
    // 2.5 Otherwise pass.
    laterPass(c);
}

// Rule 3: Becker.
void beckerRebid(LaterDefenceCall& c) {
    AGlobal& g = sharedGlobal();
    const std::int32_t cp = g.combinedPoints;
    const char ps = c.callStrain;
    const bool weak = theirNotrumpWeak();
    // 3.1 Our minors, partner's six-card major and the values; game opposite partner's own
    // bid with 22 points (19 against their weak notrump).
    if (isMinorLetter(c.bidStrain) && c.held >= 6 && ps >= kHeartLetter &&
        (cp >= 16 || (weak && cp >= 13))) {
        gameOppositePartnersBid(c.held);
        laterRaise(c, ps);
        return;
    }
    // 3.2 Our own major again with five cards and 15 points.
    if (g.callLevel <= '3' && c.held >= 5 && ps == c.bidStrain && ps >= kHeartLetter &&
        cp >= 15) {
        laterRaise(c, ps);
        return;
    }
    // 3.3 Our majors, partner's five-card major and 19 points: game.
    if (c.bidStrain == kDiamondLetter && c.held >= 5 && ps >= kHeartLetter && cp >= 19) {
        g.newBidLevel = '4';
        setOurJumpBid();
        laterRaise(c, ps);
        return;
    }
    // 3.4 After partner's 2NT over our blank bid, a good seven-card suit.
    if (sevenCardSuitOverPartnersAnswer(c, kNotrumpLetter)) {
        laterChoose(c, c.longLetter);
        return;
    }
    // 3.5 Our majors, partner's major and four cards against their weak notrump.
    if (weak && c.held >= 4 && c.actingIsBidder() && c.bidStrain == kDiamondLetter &&
        c.callLevel == '2' && c.partnerIsCaller() && isMajorLetter(ps) &&
        partnerMadeCurrentBid()) {
        if (cp >= 22) {
            g.newBidLevel = '4';
            setOurJumpBid();
        }
        laterRaise(c, ps);
        return;
    }
    // 3.6 Otherwise pass.
    laterPass(c);
}

// Rule 4: Astro.
void astroRebid(LaterDefenceCall& c) {
    AGlobal& g = sharedGlobal();
    const char ps = c.callStrain;
    // 4.1 Game reached: pass.
    if (passAtGame(c)) return;
    // 4.2 Partner's three-level major with 13 points: raise.
    if (c.callLevel == '3' && isMajorLetter(ps) && c.bidStrain != ps && g.combinedPoints >= 13) {
        laterRaise(c, ps);
        return;
    }
    // 4.3 Partner's 2NT: an unbid suit.
    const char unbid = unbidSuitFiveOrGoodFourExcept();
    if (ps == kNotrumpLetter && c.callLevel == '2' && unbid != kNoStrain) {
        laterChoose(c, unbid);
        return;
    }
    // 4.4 Short in partner's suit: our five-card major, or a long unbid suit with 14 points.
    if (c.held < 5) {
        if (c.bidStrain == kDiamondLetter && lengthOf(kSpadeLetter) >= 5) {
            laterChoose(c, kSpadeLetter);
        } else if (c.bidStrain == kClubLetter && lengthOf(kHeartLetter) >= 5) {
            laterChoose(c, kHeartLetter);
        } else if (g.bidderPoints >= 14 && unbid != kNoStrain && lengthOf(unbid) >= 6) {
            laterChoose(c, unbid);
        } else {
            laterPass(c);
        }
        return;
    }
    // 4.5 Five cards in partner's suit: only with 22 points, to game in a six-card major.
    if (g.combinedPoints < 22) {
        laterPass(c);
        return;
    }
    if (c.held >= 6 && isMajorLetter(ps) &&
        (g.callLevel == '2' || (g.callLevel == '3' && g.callStrain < ps))) {
        g.newBidLevel = '4';
        setOurJumpBid();
    }
    laterRaise(c, ps);
}

// Rule 5.4: after our one-suited double and partner's relay, our suit, jumping with values.
void brozelSuitAfterRelay(LaterDefenceCall& c) {
    AGlobal& g = sharedGlobal();
    const char suit = c.longLetter;
    if (g.bidderHcp < 19) {
        if (c.longestIsMajor() && c.length >= 6 && g.bidderHcp >= 16 && c.length + c.tricks >= 9) {
            g.newBidLevel = '3';
            setJumpShift(suit);
        } else if (c.longestIsMajor() && c.length >= 6 && g.combinedPoints >= 16 &&
                   c.length + c.tricks >= 10 && g.callLevel == '2' && partnerMadeCurrentBid() &&
                   g.callStrain == kNotrumpLetter) {
            g.newBidLevel = '4';
            setJumpShift(suit);
        }
    } else if (isMajorLetter(c.callStrain) && c.held >= 5 && losingTrickCount() <= 8) {
        g.newBidLevel = '4';
    } else if (partnerMadeCurrentBid() || (g.callLevel == '2' && suit > g.callStrain)) {
        g.newBidLevel = '3';
        setJumpShift(suit);
    }
    laterChoose(c, suit);
}

// Rule 5: Brozel.
void brozelRebid(LaterDefenceCall& c) {
    AGlobal& g = sharedGlobal();
    const std::int32_t cp = g.combinedPoints;
    const char ps = c.callStrain;
    const bool weak = theirNotrumpWeak();
    const bool goodLongSuit = c.longest != 0 && cardOf(c.longLetter, 2) >= kJack;
    // 5.1 Game reached: pass.
    if (passAtGame(c)) return;
    // 5.2 Partner's bid over our three-level call: raise only with a fit and 22 points.
    if (partnerMadeCurrentBid() && c.bidLevel == '3') {
        if (c.held >= 4 && cp >= 22) {
            laterRaise(c, ps);
        } else {
            laterPass(c);
        }
        return;
    }
    const bool afterOurDouble = c.bidder == kDoubledMark && c.partnerIsCaller();
    // 5.3 A passed partner's 3C over their 2C, after our double: our own suit.
    if (afterOurDouble && c.callLevel == '3' && ps == kClubLetter && partnerIsPassedHand() &&
        c.longest != 0 && c.longest != kClubs &&
        (cardOf(c.longLetter, 2) >= kJack || partnerMadeCurrentBid()) &&
        theirSavedCallA(kCallLevel) == '2' && theirSavedCallA(kCallStrain) == kClubLetter) {
        laterChoose(c, c.longLetter);
        return;
    }
    // 5.4 After our one-suited double and partner's relay: our suit.
    if (afterOurDouble && c.callLevel == '2' && (ps == kClubLetter || ps == kNotrumpLetter) &&
        c.longest != 0 && (goodLongSuit || partnerMadeCurrentBid())) {
        brozelSuitAfterRelay(c);
        return;
    }
    // 5.5 Partner's 3C bid over our call: a good five-card suit.
    if (c.callLevel == '3' && ps == kClubLetter && c.partnerIsCaller() &&
        c.bidder >= kDoubledMark && c.length >= 5 && goodLongSuit && partnerMadeCurrentBid()) {
        laterChoose(c, c.longLetter);
        return;
    }
    // 5.6 Partner's 3C overcalled after our double, without an eight-card suit: pass.
    if (afterOurDouble && c.callLevel == '3' && ps == kClubLetter && c.length < 8 &&
        g.callBidder != partnerLetter() && g.callBidder != kDoubledMark &&
        g.callBidder != kRedoubledMark && g.callBidder != g.actingLetter) {
        laterPass(c);
        return;
    }
    // 5.7 Partner's minor after our major: back to the major, or raise toward slam.
    if (isMinorLetter(ps) && isMajorLetter(c.bidStrain)) {
        if (c.held < 4) {
            laterChoose(c, c.bidStrain);
            return;
        }
        if (cp >= 15) {
            raiseOurHighestSuitBid(ps);
            if (cp >= 18 && c.held >= 5) {
                aceAskOrFiveOfSuit(c, ps);
            } else {
                laterChoose(c, ps);
            }
            return;
        }
    }
    // 5.8 Partner raised our major: game values, the ace ask with slam values.
    if (c.bidStrain == ps && isMajorLetter(ps) && c.held >= 4 && !isGameContract() &&
        (cp >= 16 || (weak && cp >= 13))) {
        const bool lowSingleton = hasSingleton() && !singletonHonourNotAce();
        const std::int32_t aces = aceCount();
        if (!partnerIsPassedHand() && (cp >= 22 || (cp >= 18 && c.held >= 5 && lowSingleton)) &&
            (aces >= 2 || (aces == 1 && holdsKingInOurHighestSuit())) && !slamAskUnsafe()) {
            askForAcesFourNotrump(c.chose, c.strain);
            g.bidDecidedFlag = 1;
            return;
        }
        if (c.held < 5 && g.callLevel == '3' && weak && cp <= 19 && partnerIsPassedHand()) {
            laterPass(c);
            return;
        }
        laterChoose(c, ps);
        return;
    }
    // 5.9 After partner's 2C relay to our blank bid: a good seven-card suit.
    if (sevenCardSuitOverPartnersAnswer(c, kClubLetter)) {
        if (g.callLevel == '2' && cp >= 16 && hasVoid()) {
            g.newBidLevel = '3';
            setOurJumpBid();
        }
        laterChoose(c, c.longLetter);
        return;
    }
    // 5.10 Otherwise pass.
    laterPass(c);
}

// Rule 6.2: our one-suited 2C, after partner's answer.
void cappellettiAfterOurTwoClubs(LaterDefenceCall& c) {
    AGlobal& g = sharedGlobal();
    const std::int32_t cp = g.combinedPoints;
    const char ps = c.callStrain;
    const bool doubled = g.callBidder == kDoubledMark;
    const char longLetter = c.longLetter;
    const bool hasLongest = c.longest != 0;
    if (g.callBidder == kRedoubledMark) {
        if (cp < 15 || !hasLongest) {
            laterPass(c);
            return;
        }
        if (cp >= 18) g.newBidLevel = '4';
        laterChoose(c, longLetter);
        return;
    }
    if (ps == kNotrumpLetter) {
        if (!hasLongest) return;
        if (cp >= 15) g.newBidLevel = '4';
        laterChoose(c, longLetter);
        return;
    }
    if (ps == kClubLetter) {
        if (doubled && anOpponentHasDoubled()) {
            laterPass(c);
        } else if (hasLongest) {
            laterChoose(c, longLetter);
        }
        return;
    }
    if (ps == kDiamondLetter) {
        const std::int32_t diamonds = lengthOf(kDiamondLetter);
        const bool partnersDiamonds = partnerMadeCurrentBid() && g.callStrain == kDiamondLetter;
        const std::int32_t strength = c.length + c.tricks;
        if ((diamonds >= 4 && !partnerMadeCurrentBid()) ||
            (diamonds >= 6 && cp >= 16 && strength >= 9 && partnerMadeCurrentBid())) {
            laterRaise(c, kDiamondLetter);
            return;
        }
        if (hasLongest && longLetter > g.callStrain && g.callLevel == '2') {
            if (c.longestIsMajor() && g.bidderHcp >= 16 && c.length >= 6 && strength >= 9) {
                g.newBidLevel = '3';
                setJumpShift(longLetter);
            }
            laterChoose(c, longLetter);
            return;
        }
        if (hasLongest && (doubled || (partnersDiamonds && diamonds <= 2))) {
            laterChoose(c, longLetter);
            return;
        }
        if (partnersDiamonds && !doubled && diamonds >= 3 && hasLongest &&
            longLetter != kDiamondLetter && c.length >= 5 &&
            (strength >= 9 || (strength == 8 && (theirNotrumpWeak() || c.length >= 6)))) {
            laterChoose(c, longLetter);
            return;
        }
        if (partnersDiamonds && g.callLevel == '3' && hasLongest &&
            longLetter != kDiamondLetter && c.length >= 5 && strength >= 8) {
            laterChoose(c, longLetter);
            return;
        }
        laterPass(c);
        return;
    }
    if (isMajorLetter(ps)) {
        const std::int32_t spades = lengthOf(kSpadeLetter);
        const std::int32_t hearts = lengthOf(kHeartLetter);
        char chosen = kNoStrain;
        if ((ps == kSpadeLetter && spades >= 3) ||
            (g.callLevel == '2' && spades >= 6 && cardOf(kSpadeLetter, 3) == kQueen &&
             ps == kHeartLetter && hearts <= 3)) {
            chosen = kSpadeLetter;
        } else if (ps == kHeartLetter && hearts >= 3) {
            chosen = kHeartLetter;
        } else if (g.callLevel == '2' && partnerMadeCurrentBid() && spades >= 5 && hearts <= 1 &&
                   cardOf(kSpadeLetter, 3) >= kJack && ps == kHeartLetter) {
            // Spades, settled at once without the bid-decided mark.
            c.strain = kSpadeLetter;
            c.chose = 1;
            return;
        } else if (c.length >= 6 && partnerMadeCurrentBid() && g.callLevel == '2' &&
                   c.held <= 2 && cardOf(longLetter, 1) >= kQueen &&
                   cardOf(longLetter, 2) >= kTen) {
            chosen = longLetter;
        } else {
            laterPass(c);
            return;
        }
        if (chosen == ps && cp >= 15) g.newBidLevel = '4';
        laterChoose(c, chosen);
    }
}

// Rule 6: Cappelletti.
void cappellettiRebid(LaterDefenceCall& c) {
    AGlobal& g = sharedGlobal();
    const std::int32_t cp = g.combinedPoints;
    const char ps = c.callStrain;
    const char bs = c.bidStrain;
    // 6.1 Game reached: pass.
    if (passAtGame(c)) return;
    // 6.2 Our one-suited 2C.
    if (bs == kClubLetter) {
        cappellettiAfterOurTwoClubs(c);
        return;
    }
    // 6.3 Our 2D for the majors.
    if (bs == kDiamondLetter) {
        if (ps == kClubLetter) {
            if (c.held >= 3) {
                laterRaise(c, kClubLetter);
            } else {
                laterPass(c);
            }
        } else if (ps == kNotrumpLetter) {
            laterChoose(c, longerMinorDiamondsOnTie());
        } else if (!isMajorLetter(ps) || anOpponentHasDoubled() || cp < 15 ||
                   (cp < 16 && partnerIsPassedHand() && g.callLevel >= '3' && c.held < 6)) {
            laterPass(c);
        } else {
            gameOppositePartnersBid(c.length);
            laterChoose(c, ps);
        }
        return;
    }
    // 6.4 Our major (or notrump).
    if (bs > kDiamondLetter) {
        if (c.held >= 4 && g.callBidder != partnerLetter() && g.callBidder != kDoubledMark) {
            laterRaise(c, ps);
        } else if (c.held <= 3 && ps == kNotrumpLetter && c.callLevel == '2' &&
                   partnerMadeCurrentBid()) {
            laterChoose(c, longerMinorDiamondsOnTie());
        } else if (g.callLevel == '3' && ourHighestSuitBid() == bs && cp >= 18) {
            if (aceCount() >= 2 && cp >= 22 && theirNotrumpWeak() && !slamAskUnsafe()) {
                askForAcesFourNotrump(c.chose, c.strain);
                g.bidDecidedFlag = 1;
            } else {
                laterChoose(c, ps);
            }
        } else if (c.held == 0 && c.length >= 6 && c.length + c.tricks >= 9) {
            laterChoose(c, bs);
        } else {
            laterPass(c);
        }
        return;
    }
    // 6.5 Our blank bid: a five-card major against their weak notrump.
    const char major = lengthOf(kSpadeLetter) >= 5 ? kSpadeLetter : kHeartLetter;
    if (theirNotrumpWeak() && ourSideBidFlag() && isMinorLetter(ps) && c.held <= 2 &&
        g.bidderHcp >= 13 && lengthOf(major) >= 5) {
        if (g.bidderPoints >= 16 && g.callLevel == '2' && partnerMadeCurrentBid()) {
            g.newBidLevel = '3';
            setJumpShift(major);
        }
        laterChoose(c, major);
        return;
    }
    laterPass(c);
}

// Rule 7.4: D.O.N.T. when nothing above fits.
void dontRebidOtherwise(LaterDefenceCall& c) {
    AGlobal& g = sharedGlobal();
    const char ps = c.callStrain;
    const char bs = c.bidStrain;
    if (!partnerMadeCurrentBid() && c.bidder == kDoubledMark && c.partnerIsCaller() &&
        g.callLevel > '2' && c.longLetter != ps) {
        laterPass(c);
        return;
    }
    const bool partnerOrRedoubled = c.partnerIsCaller() || c.caller == kRedoubledMark;
    if (bs <= kHeartLetter && partnerOrRedoubled && c.held <= 3) {
        if (c.caller != kRedoubledMark && ((bs == kClubLetter && ps > kDiamondLetter) ||
                                           (bs == kDiamondLetter && ps > kHeartLetter))) {
            laterPass(c);
            return;
        }
        char chosen = c.strain;
        if (lengthOf(kSpadeLetter) >= 5) {
            chosen = kSpadeLetter;
        } else if (lengthOf(kHeartLetter) >= 5) {
            chosen = kHeartLetter;
        } else if (bs == kClubLetter && lengthOf(kDiamondLetter) >= 5) {
            chosen = kDiamondLetter;
        } else if (lengthOf(kHeartLetter) >= 4) {
            chosen = kHeartLetter;
        } else if (lengthOf(kSpadeLetter) >= 4) {
            chosen = kSpadeLetter;
        }
        laterChoose(c, chosen);
        return;
    }
    if (bs == kUnset && c.actingIsBidder() && c.partnerIsCaller() && ps == kClubLetter &&
        c.callLevel == '2' && c.longest != 0) {
        laterChoose(c, c.longLetter);
        return;
    }
    if (c.actingIsBidder() && c.partnerIsCaller() && c.callLevel == '2' && c.held >= 4 &&
        theirNotrumpWeak()) {
        if (g.combinedPoints >= 22 && g.callLevel < '3') {
            g.newBidLevel = '4';
            setOurJumpBid();
        }
        laterRaise(c, ps);
        return;
    }
    if (isMinorLetter(bs) && partnerOrRedoubled && c.held >= 4) {
        laterRaise(c, ps);
        return;
    }
    if (g.callLevel == '2' && lengthOf(kHeartLetter) >= 4 && cardOf(kHeartLetter, 3) >= kJack &&
        lengthOf(kSpadeLetter) >= 4 && cardOf(kSpadeLetter, 3) >= kJack && g.bidderHcp >= 20) {
        laterChoose(c, kHeartLetter);
        return;
    }
    laterPass(c);
}

// Rule 7: D.O.N.T.
void dontRebid(LaterDefenceCall& c) {
    const AGlobal& g = sharedGlobal();
    const char ps = c.callStrain;
    const bool afterOurDouble = c.bidder == kDoubledMark && c.partnerIsCaller();
    // 7.1 Game reached, or partner's relay with clubs our longest suit: pass.
    if (isGameContract() || (partnerMadeCurrentBid() && afterOurDouble && c.callLevel == '2' &&
                             ps == kClubLetter && c.longest == kClubs)) {
        laterPass(c);
        return;
    }
    // 7.2 A passed partner's 3C over their 2C: our suit when good or unopposed.
    if (ps == kClubLetter && c.callLevel == '3' && partnerIsPassedHand() && afterOurDouble &&
        g.callLevel < '4' && theirSavedCallA(kCallLevel) == '2' &&
        theirSavedCallA(kCallStrain) == kClubLetter && c.longest != 0 &&
        (cardOf(c.longLetter, 2) >= kJack || partnerMadeCurrentBid())) {
        laterChoose(c, c.longLetter);
        return;
    }
    // 7.3 Partner's relay: our suit, jumping in a six-card major.
    if (afterOurDouble && c.longest != 0 && ps == kClubLetter &&
        (c.callLevel == '2' || (c.callLevel == '3' && partnerIsPassedHand()))) {
        if (c.longestIsMajor() && c.length >= 6 && g.callLevel == '2' &&
            c.length + c.tricks >= 9) {
            sharedGlobal().newBidLevel = '3';
            setJumpShift(c.longLetter);
        }
        laterChoose(c, c.longLetter);
        return;
    }
    // 7.4 Otherwise.
    dontRebidOtherwise(c);
}

// Rule 8: transfers over 1NT. Every choice notes our agreed suit.
void transfersRebid(LaterDefenceCall& c) {
    AGlobal& g = sharedGlobal();
    const std::int32_t cp = g.combinedPoints;
    const char ps = c.callStrain;
    const bool weak = theirNotrumpWeak();
    // 8.1 The opponents in over partner's answer: compete with 15 points.
    if (!partnerMadeCurrentBid() && g.callBidder != g.actingLetter && cp >= 15 &&
        (g.callLevel == '2' || (g.callLevel == '3' && g.callStrain < ps))) {
        laterRaise(c, ps);
        return;
    }
    // 8.2 Five cards in partner's suit with the values; game with six opposite partner's bid.
    if (c.held >= 5 && g.callLevel <= '2' &&
        (cp >= 18 || (cp >= 15 && ps >= kHeartLetter))) {
        gameOppositePartnersBid(c.held);
        laterRaise(c, ps);
        return;
    }
    // 8.3 After partner's 2NT over our blank bid: a good seven-card suit.
    if (sevenCardSuitOverPartnersAnswer(c, kNotrumpLetter)) {
        laterRaise(c, c.longLetter);
        return;
    }
    // 8.4 Partner's major over our three-level bid, with four cards and 22 points.
    if (weak && partnerMadeCurrentBid() && isMajorLetter(ps) && c.bidLevel == '3' &&
        c.held >= 4 && cp >= 22) {
        laterRaise(c, ps);
        return;
    }
    // 8.5 Otherwise pass.
    laterPass(c);
}

}  // namespace

void notrumpDefenceRebid(Flag& decided, Flag& passFlag, char& strain) {
    LaterDefenceCall c(passFlag, strain);
    // 0. After our 2NT under Astro or Cappelletti: pass.
    if ((ourConvention("myAstroF") || ourConvention("myCappellettiF")) && c.bidLevel == '2' &&
        c.bidStrain == kNotrumpLetter) {
        laterPass(c);
    } else if (ourConvention("myLandyF")) {
        landyRebid(c);  // 1.
    } else if (ourConvention("myRpstraF")) {
        ripstraRebid(c);  // 2.
    } else if (ourConvention("myBeckerF")) {
        beckerRebid(c);  // 3.
    } else if (ourConvention("myAstroF")) {
        astroRebid(c);  // 4.
    } else if (ourConvention("myBrozelF")) {
        brozelRebid(c);  // 5.
    } else if (ourConvention("myCappellettiF")) {
        cappellettiRebid(c);  // 6.
    } else if (ourConvention("myD_O_N_TF")) {
        dontRebid(c);  // 7.
    } else if (ourConvention("myTransf_overF")) {
        transfersRebid(c);  // 8.
    }
    // 9. With none of these defences played nothing is chosen.
    if (c.chose) decided = 1;
}
