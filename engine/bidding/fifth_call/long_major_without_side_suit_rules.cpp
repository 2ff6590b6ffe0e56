// The fifth call after a two-over-one auction with no suit agreed and a long major in hand:
// rebid the major (cheaply or at game), bid notrump, show saved call A's or D's suit, ask for
// aces, or pass. Then the fit rule: a minimum raise of partner's return to our first suit.
#include <cstdint>

#include "engine/bidding/fifth_call/fifth_call_context.h"
#include "engine/bidding/fifth_call/fit_auction_terms.h"
#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/opening/shared_stage_tests.h"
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
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"

namespace {

// The values every long-major rule reads: the long major and the lengths in saved call A's
// strain and in partner's suit.
struct LongMajor {
    char suit = kNoStrain;          // the long major
    std::int32_t length = 0;        // its length, six or more
    std::int32_t inSavedA = 0;      // cards in saved call A's strain
    std::int32_t inPartners = 0;    // cards in partner's suit
    Rank card(std::int32_t k) const { return cardOf(suit, k); }
    // The long major's tricks with its length.
    std::int32_t tricks() const { return playingTricksLongSuit() + length; }
};

bool partnersNotrumpAt(const FifthCallContext& ctx, char level) {
    return isNotrumpAt(ctx.ourCall, level);
}

bool currentBidIsPartners() {
    return sharedGlobal().callBidder == partnerLetter();
}

void raiseAndBid(FifthCallContext& ctx, char level, char strain) {
    raiseOurHighestSuitBid(strain);
    ctx.bidAndClose(level, strain);
}
void raiseAndBid(FifthCallContext& ctx, char strain) {
    raiseOurHighestSuitBid(strain);
    ctx.bidAndClose(strain);
}

// Rules 1 to 4: slam values over partner's 3NT, the heart preference after our spades, and a
// two-suiter's second suit.
void openingRules(FifthCallContext& ctx, const LongMajor& m) {
    const AGlobal& g = sharedGlobal();
    const char partner = partnersSuit(ctx);
    // Rule 1. Above the Basic level, more than 22 opposite partner's 3NT: five of our suit.
    if (!g.levelBasic && g.combinedPoints > 22 && partnersNotrumpAt(ctx, '3')) {
        ctx.bidAndClose('5', ctx.ourBid.strain);
        return;
    }
    const bool spadesThenHearts = savedDRebid(ctx) && ctx.savedD.strain == kSpadeLetter &&
                                  ctx.savedA.strain == kHeartLetter;
    // Rule 2. Six spades rebid over our hearts, a doubleton honour in hearts and 16: hearts.
    if (partner != ctx.savedA.strain && spadesThenHearts && m.length == 6 &&
        g.bidderPoints >= 16 && m.inSavedA == 2 && cardOf(ctx.savedA.strain, 1) >= kJack) {
        raiseAndBid(ctx, '1', kHeartLetter);
        return;
    }
    // Rule 3. Game reached by partner in our hearts, our spades rebid, no extras: pass.
    if (isGameContract() && savedAFit(ctx) && g.bidderPoints <= 18 && spadesThenHearts &&
        currentBidIsPartners() &&
        ((lengthOf(kSpadeLetter) == 7 && g.bidderPoints >= 15 && lengthOf(kHeartLetter) >= 1) ||
         (lengthOf(kSpadeLetter) == 6 && g.bidderPoints >= 16 && lengthOf(kHeartLetter) == 2 &&
          cardOf(kHeartLetter, 1) >= kJack))) {
        ctx.pass();
        return;
    }
    // Rule 4. Sixteen or more with a two-suiter: saved call D's suit.
    if (g.bidderPoints >= 16 && (equalTwoSuiterTopSuit() != '0' || twoSuiterBidSuit() != '0') &&
        isStrainChar(ctx.savedD.strain)) {
        ctx.bidAndClose('1', ctx.savedD.strain);
    }
}

// Rules 5 to 10: the strong-bid mark with our suit rebid.
void strongMarkRules(FifthCallContext& ctx, const LongMajor& m) {
    const AGlobal& g = sharedGlobal();
    const char partner = partnersSuit(ctx);
    // Rule 5. A good long major rebid, our first suit a short minor, no stopper: our suit.
    if (ctx.flagB && m.card(4) >= kJack && savedDRebid(ctx) &&
        ctx.ourBid.strain >= kHeartLetter && ctx.savedA.strain <= kDiamondLetter &&
        m.inSavedA <= 3 && !firstUnbidSuitStopped()) {
        ctx.bidAndClose(ctx.ourBid.strain);
        return;
    }
    // Rule 6. Seven or more cards: the strong-bid mark no longer counts; rules 7 to 9 skipped.
    if (m.length > 6) {
        ctx.flagB = 0;
    } else {
        const bool heartsAfterJump = g.combinedPoints > 16 && isGameContract() &&
                                     partner == kNotrumpLetter &&
                                     ctx.savedA.strain == kHeartLetter && ourSideMadeJumpBid() &&
                                     savedDRebid(ctx);
        // Rule 7. Partner's notrump game after our jump: four hearts go back to hearts.
        if (heartsAfterJump && lengthOf(kHeartLetter) > 3) {
            raiseAndBid(ctx, '1', kHeartLetter);
            return;
        }
        // Rule 8. The same with three hearts at most: pass.
        if (heartsAfterJump) {
            ctx.pass();
            return;
        }
        // Rule 9. Two minors and short in both, 15 HCP at most: notrump.
        if (savedDRebid(ctx) && ctx.flagB && g.callLevel <= '3' && ctx.savedA.strain != partner &&
            g.bidderHcp <= 15 && ctx.savedA.strain <= kDiamondLetter &&
            partner <= kDiamondLetter && m.inPartners <= 3 && m.inSavedA <= 3 && !hasVoid() &&
            !firstUnbidSuitStopped()) {
            ctx.bidAndClose(kNotrumpLetter);
            return;
        }
    }
    // Rule 10. Support for our first suit: show it, jumping to five with 16 or more.
    if (ctx.flagB && savedDRebid(ctx) &&
        (m.inSavedA > 2 || (m.inSavedA == 2 && isMajorLetter(ctx.savedA.strain))) &&
        !firstUnbidSuitStopped()) {
        const char strain = ctx.savedA.strain;
        if (g.bidderPoints < 16) {
            raiseAndBid(ctx, '1', strain);
        } else {
            setJumpShift(strain);
            raiseAndBid(ctx, '5', strain);
        }
    }
}

// Rules 11 to 14: partner's 3NT, and partner's return to our first suit.
void partnersReturnRules(FifthCallContext& ctx, const LongMajor& m) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t combined = g.combinedPoints;
    const char partner = partnersSuit(ctx);
    // Rule 11. Partner's 3NT with 15 to 18, our suit not rebid before: our suit.
    if (partnersNotrumpAt(ctx, '3') && combined >= 15 && combined <= 18 && !savedDRebid(ctx)) {
        ctx.bidAndClose(ctx.ourBid.strain);
        return;
    }
    // Rule 12. Game forcing, partner back in our first suit with three-card support: raise.
    if (ctx.gameForcing && m.length <= 6 && !isGameContract() && m.inSavedA > 2 &&
        savedDRebid(ctx) && savedAFit(ctx)) {
        raiseAndBid(ctx, '1', partner);
        return;
    }
    // Rule 13. Partner back in our first minor after our jump, 19 to 22 short of aces: raise.
    if (m.length <= 6 && combined >= 19 && combined <= 22 && !isGameContract() &&
        savedAFit(ctx) && partner < kHeartLetter && ourSideMadeJumpBid() && savedDRebid(ctx) &&
        m.inPartners >= 2 &&
        ((partner == kClubLetter && aceCount() <= 2) ||
         (partner == kDiamondLetter && aceCount() <= 1))) {
        raiseAndBid(ctx, '1', partner);
        return;
    }
    // Rule 14. Our spades rebid, partner back in our doubleton hearts with two aces: a cue bid
    // below hearts.
    if (ctx.ourBid.strain == kSpadeLetter && savedDRebid(ctx) && m.inSavedA == 2 &&
        ctx.savedA.strain == kHeartLetter && savedAFit(ctx) && combined > 17 &&
        aceCount() >= 2) {
        const char cue = chooseCueBid();
        if (cue != '0' && cue <= 'g') {
            ctx.bidAndClose(cue);
            raiseOurHighestSuitBid(kHeartLetter);
            setSideCueBidMade();
        }
    }
}

// Rule 15: the long major of six cards at most against partner's return.
void sixCardMajorRules(FifthCallContext& ctx, const LongMajor& m) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t combined = g.combinedPoints;
    const char partner = partnersSuit(ctx);
    if (m.length > 6) return;
    const bool quiet = g.callStrain <= kSpadeLetter && theyHaveNotBid(ctx);
    const bool returnToFirst = savedDRebid(ctx) && savedAFit(ctx);
    // Our jump, partner back in our first suit with a jack second: raise it.
    if (m.inSavedA >= 2 && returnToFirst && !isGameContract() && ourSideMadeJumpBid() &&
        cursorCard(2) >= kJack && ourConvention("myForcing1NTF")) {
        raiseAndBid(ctx, '1', partner);
        return;
    }
    // A passed partner's three-level return, 16 to 18: pass.
    if (g.callLevel == '3' && quiet && combined >= 16 && combined <= 18 && returnToFirst &&
        m.inSavedA >= 2 && partnerIsPassedHand()) {
        ctx.pass();
        return;
    }
    // 15 to 18, balanced and short in our first suit: notrump.
    if (g.callLevel <= '3' && quiet && g.bidderPoints >= 15 && g.bidderPoints <= 18 &&
        m.inSavedA < 3 && returnToFirst && !hasVoid() && !hasSingleton() &&
        firstUnbidSuitStopped()) {
        ctx.bidAndClose('1', kNotrumpLetter);
        return;
    }
    // Partner's notrump game (not 3NT), 15 to 18: pass.
    if (isGameContract() && !partnersNotrumpAt(ctx, '3') && !savedDRebid(ctx) &&
        g.bidderPoints >= 15 && g.bidderPoints <= 18 && partner == kNotrumpLetter) {
        ctx.pass();
        return;
    }
    // Partner back in our first suit: pass.
    if (savedDRebid(ctx) && m.inSavedA >= 2 && savedAFit(ctx)) {
        ctx.pass();
        return;
    }
    const bool majorGameAfterJump = isGameContract() && savedAFit(ctx) &&
                                    isMajorLetter(partner) && ourSideMadeJumpBid() &&
                                    !savedDRebid(ctx);
    // Partner's major game after our jump, 20 or more, the queen second and the aces: ask.
    if (majorGameAfterJump && combined >= 20 && cursorCard(2) == kQueen &&
        (aceCount() >= 2 || (aceCount() == 1 && cursorCard(1) == kKing)) && !isBalanced() &&
        !slamAskUnsafe()) {
        raiseOurHighestSuitBid(partner);
        askForAcesAndClose(ctx);
        return;
    }
    // The same game with less: pass.
    if (majorGameAfterJump && combined >= 16 && m.inPartners >= 1) {
        ctx.pass();
        return;
    }
    // Partner's 3NT over our six-card major, a queen third and shortness: the major.
    if (partner == kNotrumpLetter && m.length == 6 && m.card(3) == kQueen &&
        currentCallIs('3', kNotrumpLetter) && savedDRebid(ctx) && combined >= 15 &&
        combined <= 18 && ctx.savedA.strain != kNotrumpLetter && shortSomewhere()) {
        ctx.bidAndClose('1', m.suit);
    }
}

// Rules 16 to 20: partner's 2NT, three-card support for our first suit, notrump, and game in
// the major with the ten fifth.
void notrumpAndGameRules(FifthCallContext& ctx, const LongMajor& m) {
    const AGlobal& g = sharedGlobal();
    const char partner = partnersSuit(ctx);
    const bool bareHonourOverTwoNotrump = partnersNotrumpAt(ctx, '2') && savedDRebid(ctx) &&
                                          ctx.savedA.strain != kNotrumpLetter &&
                                          singletonHonourNotAce();
    // Rule 16. Partner's 2NT, exactly 15 and a bare honour: four of our major, a jump.
    if (bareHonourOverTwoNotrump && ctx.ourBid.strain >= kHeartLetter && theyHaveNotBid(ctx) &&
        m.length == 6 && g.combinedPoints == 15) {
        setOurJumpBid();
        ctx.bidAndClose('4', ctx.ourBid.strain);
        return;
    }
    // Rule 17. The same with less: pass.
    if (bareHonourOverTwoNotrump && m.length <= 6 && g.combinedPoints <= 15) {
        ctx.pass();
        return;
    }
    // Rule 18. Three-card support with an honour for our first suit, low and strong: show it.
    if (m.length <= 6 && m.inSavedA == 3 && cardOf(ctx.savedA.strain, 1) > kJack &&
        g.callLevel <= '2' && partner != kNotrumpLetter && savedDRebid(ctx) &&
        g.bidderPoints > 17 && ctx.savedA.strain != partner && m.tricks() <= 9 &&
        ourConvention("myForcing1NTF")) {
        raiseAndBid(ctx, ctx.savedA.strain);
        return;
    }
    // Rule 19. Notrump with the unbid suit stopped and no ten fifth in the major.
    const bool levelFits = g.callLevel == '3'
                               ? g.callStrain != kNotrumpLetter
                               : g.callLevel <= '2' &&
                                     !(partner == kNotrumpLetter && m.length == 6);
    if (m.length <= 6 && levelFits && savedDRebid(ctx) && g.bidderPoints > 14 &&
        ctx.savedA.strain != partner && firstUnbidSuitStopped() && !hasVoid() &&
        m.card(5) != kTen) {
        ctx.bidAndClose('1', kNotrumpLetter);
        return;
    }
    // Rule 20. The ten fifth in the major: game in it.
    if (savedDRebid(ctx) && g.combinedPoints >= 15 && ctx.savedA.strain != partner &&
        !isGameContract() && m.card(5) == kTen &&
        (theyHaveNotBid(ctx) || firstUnbidSuitStopped())) {
        if (g.callLevel <= '3') setOurJumpBid();
        ctx.bidAndClose('4', m.suit);
    }
}

// Rule 21 (iii) to (v) and saved call A: the strain when partner's suit is the longer.
char strainOverPartnersLongerSuit(const FifthCallContext& ctx, const LongMajor& m) {
    const AGlobal& g = sharedGlobal();
    const char partner = partnersSuit(ctx);
    const bool shortInBoth = m.inSavedA <= 2 && m.inPartners < 4 && theyHaveNotBid(ctx);
    // (i) Short in both, partner's suit below our long major rebid, good tricks: our suit.
    if (shortInBoth && partner < m.suit && m.suit == ctx.ourBid.strain && m.tricks() > 9) {
        return ctx.ourBid.strain;
    }
    // (ii) Partner's minor, short in both, no void: notrump.
    if (partner < kHeartLetter && m.inPartners < 4 && theyHaveNotBid(ctx) &&
        g.callLevel <= '3' && m.inSavedA <= 2 && !hasVoid()) {
        return kNotrumpLetter;
    }
    // (iii) A void and a good unbid suit: that suit.
    if (g.callLevel < '3' && shortInBoth && hasVoid() && m.suit == ctx.ourBid.strain &&
        g.bidderPoints >= 16) {
        const char unbid = unbidSuitFiveOrGoodFourExcept();
        if (unbid != kNoStrain && cardOf(unbid, 1) >= kQueen) return unbid;
    }
    // (iv) Partner's notrump: our suit. (v) Otherwise partner's suit.
    return partner == kNotrumpLetter ? ctx.ourBid.strain : partner;
}

// Rule 21: with 16 or more and our suit rebid, no fit and no game: notrump, our major, or
// the longer of partner's suit and our first. True when it applied (and bid).
bool sixteenPointRebid(FifthCallContext& ctx, const LongMajor& m) {
    const AGlobal& g = sharedGlobal();
    const char partner = partnersSuit(ctx);
    if (m.length > 6 || !savedDRebid(ctx) || g.combinedPoints < 16 || savedAFit(ctx) ||
        isGameContract() || m.card(5) == kTen) {
        return false;
    }
    // Partner's 2NT standing, a minimum with the unbid suit stopped: notrump.
    if (partnersNotrumpAt(ctx, '2') && currentCallIs('2', kNotrumpLetter) &&
        g.combinedPoints <= 16 && g.bidderHcp <= 12 && firstUnbidSuitStopped() && !hasVoid()) {
        ctx.bidAndClose(kNotrumpLetter);
        return true;
    }
    // A good six-card major: game in it from the two level.
    if (m.length == 6 && g.bidderHcp > 11 &&
        (partner == kNotrumpLetter || partner < kHeartLetter) && m.card(1) >= kQueen &&
        m.card(2) >= kTen) {
        if (g.callLevel <= '2') {
            setOurJumpBid();
            ctx.bidAndClose('4', m.suit);
        } else {
            ctx.bidAndClose(m.suit);
        }
        return true;
    }
    char strain = ctx.ourBid.strain;
    if (m.inSavedA > 2 || m.inPartners > 2 || partner == kNotrumpLetter ||
        m.suit != ctx.ourBid.strain || m.tricks() <= 9) {
        strain = (m.inSavedA < m.inPartners || partner == kNotrumpLetter)
                     ? strainOverPartnersLongerSuit(ctx, m)
                     : ctx.savedA.strain;
    }
    // No saved call A to go back to: our own suit.
    if (!isStrainChar(strain)) strain = ctx.ourBid.strain;
    if (strain != kNotrumpLetter && (strain == ctx.savedA.strain || strain == partner)) {
        raiseOurHighestSuitBid(strain);
    }
    ctx.bidAndClose(strain);
    return true;
}

// Rules 22 to 30: a long or solid major, partner's notrump, and the last choices.
void lastLongMajorRules(FifthCallContext& ctx, const LongMajor& m) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t combined = g.combinedPoints;
    const char partner = partnersSuit(ctx);
    // Rule 22. Partner's 3NT, slam values and the aces with a long or solid major: ask.
    if ((m.length >= 7 || m.card(3) >= kTen) && partnersNotrumpAt(ctx, '3') &&
        (combined > 18 || ((combined == 17 || combined == 18) &&
                           (hasVoid() || (hasSingleton() && !singletonHonourNotAce())))) &&
        (aceCount() >= 2 ||
         (aceCount() == 1 && (m.card(1) == kKing || m.card(2) == kKing)))) {
        if (g.callStrain == kNotrumpLetter) suspendConventionSwitches();
        askForAcesAndClose(ctx);
        return;
    }
    const bool majorRebid = isMajorLetter(ctx.ourBid.strain) && ctx.ourBid.strain == m.suit;
    // Rule 23. Partner's 2NT, more than 21: our major at the standing level.
    if (majorRebid && partnersNotrumpAt(ctx, '2') && combined > 21 && theyHaveNotBid(ctx) &&
        m.inSavedA < 4 && g.callLevel == '2' && !savedDRebid(ctx)) {
        ctx.bidAndClose(ctx.ourBid.strain);
        return;
    }
    // Rule 24. A weak six-card major over partner's 2NT, 14 HCP at most: notrump.
    if (m.length == 6 && m.card(2) <= kNine && partnersNotrumpAt(ctx, '2') &&
        g.bidderHcp <= 14 && ctx.savedA.strain <= kDiamondLetter && savedDRebid(ctx) &&
        firstUnbidSuitStopped() && !hasVoid() && m.card(5) < kTen) {
        ctx.bidAndClose('1', kNotrumpLetter);
        return;
    }
    // Rule 25. Partner's notrump below game, 15 or more: four of our major.
    if (majorRebid && combined >= 15 && partner == kNotrumpLetter && g.callLevel <= '3') {
        ctx.bidAndClose('4', ctx.ourBid.strain);
        return;
    }
    // Rule 26. Seven cards with the king second, short elsewhere: four of the major.
    if (m.length >= 7 && m.suit == ctx.ourBid.strain && !savedAFit(ctx) && combined > 15 &&
        g.callLevel <= '3' && m.inSavedA <= 2 && m.inPartners <= 3 && m.card(2) == kKing) {
        if (g.callLevel == '3' && savedDRebid(ctx) && g.callStrain < ctx.savedD.strain &&
            ctx.savedD.level == '2') {
            setOurJumpBid();
        }
        ctx.bidAndClose('4', m.suit);
        return;
    }
    // Rule 27. A passed partner's three-level return to our first minor, 15 to 17: notrump.
    if (g.callLevel == '3' && m.length < 7 && ctx.ourCall.level == '3' &&
        partner < kHeartLetter && currentBidIsPartners() && !savedDRebid(ctx) &&
        g.bidderHcp >= 15 && g.bidderHcp <= 17 && savedAFit(ctx) && firstUnbidSuitStopped() &&
        !hasVoid() && m.card(5) != kTen && partnerIsPassedHand()) {
        ctx.bidAndClose('1', kNotrumpLetter);
        return;
    }
    // Rule 28. Partner's 3NT standing, a minimum without shortness: pass.
    if (partnersNotrumpAt(ctx, '3') && g.callStrain == kNotrumpLetter && m.length < 7 &&
        savedDRebid(ctx) && g.bidderHcp <= 12 && !savedAFit(ctx) && !hasVoid() &&
        !hasSingleton()) {
        ctx.pass();
        return;
    }
    // Rule 29. Six cards at the three level: notrump over their suit with the unbid suit
    // stopped, or our first suit over their overcall of partner's minor.
    if (m.length == 6 && g.callLevel == '3') {
        if (isSuitLetter(g.callStrain) && savedDRebid(ctx) && g.bidderPoints >= 14 &&
            !savedAFit(ctx) && firstUnbidSuitStopped() && !hasVoid() && !hasSingleton() &&
            m.card(5) != kTen) {
            ctx.bidAndClose('1', kNotrumpLetter);
            return;
        }
        if (m.card(2) < kJack && ctx.ourCall.level == '3' && partner < kHeartLetter &&
            currentCallByOpponent() && combined > 12 && savedDRebid(ctx) && g.bidderHcp < 18 &&
            !savedAFit(ctx) && !firstUnbidSuitStopped() && !checkTheirTransferOrBrozel(true) &&
            m.inSavedA > 2 && !hasVoid()) {
            raiseAndBid(ctx, ctx.savedA.strain);
            return;
        }
    }
    // Rule 30. Otherwise our last bid's strain, cheaply.
    ctx.bidAndClose('1', ctx.ourBid.strain);
}

// Rule 31, the fit rule: partner back in our first suit after our rebid, 15 at most: raise
// with support, pass when his game stands.
void fitRule(FifthCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const char partner = partnersSuit(ctx);
    if (!savedDRebid(ctx) || !savedAFit(ctx) || g.combinedPoints > 15) return;
    const std::int32_t held = lengthOf(partner);
    const bool support = held >= 4 ||
                         (held == 3 && isMajorLetter(partner) && !ourConvention("myACOLF")) ||
                         (held == 3 && (isMinorLetter(partner) || partner == kNoStrain) &&
                          cursorCard(1) >= kJack);
    if (!support) return;
    if (isGameContract() && currentBidIsPartners()) {
        ctx.pass();
        return;
    }
    raiseAndBid(ctx, '1', partner);
}

}  // namespace

void longMajorWithoutSideSuitRules(FifthCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const bool longMajor = ctx.longLength >= 6 && isMajorLetter(ctx.longLetter);
    const bool blackwoodAsk = partnersNotrumpAt(ctx, '4') && ourConvention("myBlackWoodF");
    if (!ctx.twoOverOne || topSuitNamed(ctx) || g.callLevel > '5' || !longMajor ||
        blackwoodAsk) {
        fitRule(ctx);
        return;
    }
    LongMajor m;
    m.suit = ctx.longLetter;
    m.length = ctx.longLength;
    m.inSavedA = lengthOf(ctx.savedA.strain);
    m.inPartners = lengthOf(partnersSuit(ctx));
    // Our last bid's strain is chosen before the first rule.
    ctx.strain = ctx.ourBid.strain;
    ctx.decided = 1;
    openingRules(ctx, m);
    if (ctx.ended()) return;
    strongMarkRules(ctx, m);
    if (ctx.ended()) return;
    partnersReturnRules(ctx, m);
    if (ctx.ended()) return;
    sixCardMajorRules(ctx, m);
    if (ctx.ended()) return;
    notrumpAndGameRules(ctx, m);
    if (ctx.ended()) return;
    if (sixteenPointRebid(ctx, m)) return;
    lastLongMajorRules(ctx, m);
}
