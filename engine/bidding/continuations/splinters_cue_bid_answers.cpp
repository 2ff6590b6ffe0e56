// The suit group's answers to partner's cue bid of the opponents' suit, or in a game-forcing
// auction: a two-suiter's top suit, a free five-card suit (game in a good major), or a four-card
// suit, never the opponents' own suit.
#include <cstdint>

#include "engine/bidding/continuations/splinters_context.h"
#include "engine/bidding/framework/four_card_suit_choice.h"
#include "engine/bidding/responses/three_card_suit_choice.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/honours.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"
#include "engine/core/work_hand_cards.h"

namespace {

// High-card points of a suit, with curSuit put back.
std::int32_t pointsInSuit(Suit suit) {
    AGlobal& g = sharedGlobal();
    const std::int32_t saved = g.curSuit;
    g.curSuit = suit;
    const std::int32_t hcp = suitHcp();
    g.curSuit = saved;
    return hcp;
}

// Of two suits, the one with more cards, then more high-card points; `tie` on a full tie.
Suit betterOf(Suit first, Suit second, Suit tie) {
    const std::int32_t a = lengthOfSuit(first);
    const std::int32_t b = lengthOfSuit(second);
    if (a != b) return a > b ? first : second;
    const std::int32_t pa = pointsInSuit(first);
    const std::int32_t pb = pointsInSuit(second);
    if (pa != pb) return pa > pb ? first : second;
    return tie;
}

// Partner's strain is one of the two strains the opponents have bid.
bool partnerBidTheirStrain(const SplinterContext& ctx) {
    return ctx.partnerStrain == ctx.theirBidStrain || ctx.partnerStrain == ctx.theirCallAStrain;
}

// Step 4: no free suit after their two bids. The strain chosen (kNoStrain none) and the steps
// that replace their own suit by the other minor or major.
void overTheirTwoStrains(SplinterContext& ctx) {
    AGlobal& g = sharedGlobal();
    const char theirLast = theirLastBidStrain();
    char chosen = kNoStrain;
    bool settled = false;  // step 4.6 follows at once
    g.newBidLevel = '1';
    const bool noMajorOutside = (lengthOf(kSpadeLetter) < 4 || ctx.theirBidStrain == kSpadeLetter ||
                                 ctx.theirCallAStrain == kSpadeLetter) &&
                                (lengthOf(kHeartLetter) < 4 || ctx.theirBidStrain == kHeartLetter ||
                                 ctx.theirCallAStrain == kHeartLetter);
    if (ctx.theirBidStrain == ctx.theirCallAStrain && g.callLevel <= '3' &&
        checkTheirTransferOrBrozel(false) && (notFour333() == 0 || notFour432() == 0)) {
        // Step 4.1.
        chosen = kNotrumpLetter;
    } else if (noMajorOutside) {
        // Step 4.2.
        Flag picked = 0;
        chosen = chooseFourCardSuit(true, picked);
        if (!picked) chosen = threeCardSuitChoice(picked);
        if (!picked) {
            chosen = kNoStrain;
            if (!partnerBidTheirStrain(ctx) || ctx.longSuit != kNoSuit) {
                splinterPass();  // step 4.5: nothing chosen
                return;
            }
            if (pickMinorAgainstMajors()) {
                chosen = strainChar(g.chosenSuit);
                settled = true;
            }
        }
    } else {
        // Step 4.3.
        chosen = lengthOf(kSpadeLetter) < 4 ? kHeartLetter : kSpadeLetter;
    }
    if (!settled) {
        // Step 4.4.
        if (chosen != kNoStrain && chosen == theirLast && partnerBidTheirStrain(ctx) &&
            pickMajorAgainstMinors()) {
            chosen = strainChar(g.chosenSuit);
        } else {
            // Step 4.5.
            if (chosen == kNoStrain) {
                splinterPass();
                return;
            }
            if (chosen == theirLast && partnerBidTheirStrain(ctx) && pickMinorAgainstMajors()) {
                chosen = strainChar(g.chosenSuit);
            }
        }
    }
    // Step 4.6. Their own suit is never bid.
    if (chosen == theirLast) {
        splinterPass();
        return;
    }
    splinterBidAt(ctx, g.newBidLevel, chosen);
}

// A four-card suit by the preference order after their bid, or a pass.
void fourCardSuitOrPass(SplinterContext& ctx) {
    Flag picked = 0;
    const char strain = chooseFourCardSuit(true, picked);
    if (!picked) {
        splinterPass();
        return;
    }
    splinterBidAt(ctx, '1', strain);
}

}  // namespace

bool pickMinorAgainstMajors() {
    const char a = theirLastBid(kCallStrain);
    const char b = theirSavedCallA(kCallStrain);
    if (!isMajorLetter(a) || !isMajorLetter(b) || a == b) return false;
    sharedGlobal().chosenSuit = betterOf(kClubs, kDiamonds, kDiamonds);
    return true;
}

bool pickMajorAgainstMinors() {
    const char a = theirLastBid(kCallStrain);
    const char b = theirSavedCallA(kCallStrain);
    if (!isMinorLetter(a) || !isMinorLetter(b) || a == b) return false;
    sharedGlobal().chosenSuit = betterOf(kSpades, kHearts, kSpades);
    return true;
}

// The answers to partner's cue bid or in a game-forcing auction; true when they apply (they
// then end the turn).
bool splinterCueBidAnswers(SplinterContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const bool partnerCueBid =
        ctx.partnerStrain == ctx.theirBidStrain && (ourSideFlagB() || ourStage() == 2);
    if (!ctx.gameForcing && !partnerCueBid) return false;
    // Step 1.
    clearOurSideFlagB();
    // Step 2.
    const char twoSuiter = equalTwoSuiterTopSuit();
    if (twoSuiter != '0') {
        splinterBidAt(ctx, '1', twoSuiter);
        return true;
    }
    // Step 3. A free suit: game in a major with the jack third or six cards; 3NT instead over
    // their weak two with a 5-3-3-2 hand, a long minor and their suit stopped.
    if (isSuitLetter(ctx.freeSuit)) {
        const bool goodMajor = (ctx.longSuit == kSpades || ctx.longSuit == kHearts) &&
                               (workRank(ctx.longSuit, 3) >= kJack || ctx.longSuitLength >= 6);
        const bool notrump = ctx.partnerStrain == ctx.theirBidStrain &&
                             theirConvention("myTwoWeakBidF") && ctx.theirBidLevel == '2' &&
                             g.callLevel <= '3' && isMinorLetter(ctx.longSuitStrain) &&
                             checkTheirTransferOrBrozel(false) && notFive332() == 0;
        splinterBidAt(ctx, goodMajor ? '4' : '1', notrump ? kNotrumpLetter : ctx.freeSuit);
        return true;
    }
    // Step 4.
    if (isSetLetter(ctx.theirBidStrain) && isSetLetter(ctx.theirCallAStrain)) {
        overTheirTwoStrains(ctx);
        return true;
    }
    // Step 5.
    if (isSetLetter(ctx.theirBidStrain) && majorOrNotrump(ctx.theirBidStrain)) {
        fourCardSuitOrPass(ctx);
        return true;
    }
    // Step 6. A minor beside a four-card major; else the major; else a four-card suit.
    const std::int32_t spades = lengthOf(kSpadeLetter);
    const std::int32_t hearts = lengthOf(kHeartLetter);
    if (spades == 4 || hearts == 4) {
        const char minor = unbidSuitFiveOrGoodFourExcept();
        if (isMinorLetter(minor)) {
            splinterBidAt(ctx, '1', minor);
            return true;
        }
    }
    if (spades >= 4 || hearts >= 4) {
        splinterBidAt(ctx, '1', spades != hearts && spades >= 4 ? kSpadeLetter : kHeartLetter);
        return true;
    }
    fourCardSuitOrPass(ctx);
    return true;
}
