// Rules 26 and 26a of the competitive third call: the rebid of a seven-card or longer suit with
// a minimum (at most 18 points) when our side has named no suit, and the jump to four of a
// good unbid suit with a strong minor two-suiter. Rule 26 is a small cascade of its own: some
// steps make the call at once, some pass, the rest choose a bid for the closing hand-over.
#include <cstdint>

#include "engine/bidding/competitive_support/third_call_competitive_context.h"
#include "engine/bidding/framework/long_suit_overcall.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/opener_rebid/new_suit_rebid_rules.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"
#include "engine/core/work_hand_cards.h"

namespace {

// Where a step of rule 26 sends the cascade.
enum class LongSuitStep {
    Next,        // on to the next step
    Ended,       // the call is made, or the rule has chosen: rule 26 ends
    BackToSuit,  // on to step 8
};

// The working values of rule 26 besides the routine's: our last call's strain as read (K), a
// working copy of it (L), the tricks of the long suit plus its length (TR), our side's last
// bidder and the unbid suit headed by an honour.
struct LongSuitValues {
    char entryStrain;
    char working;
    std::int32_t tricks;
    char ourBidder;
    char unbid;
};

bool majorSuitIndex(std::int32_t suit) { return suit == kSpades || suit == kHearts; }
bool minorSuitIndex(std::int32_t suit) { return suit == kClubs || suit == kDiamonds; }

// SS(n, m): more than n points, or a long suit of m half-tricks or fewer (one more when our
// side is vulnerable).
bool strongOrSound(std::int32_t points, std::int32_t halfTricks) {
    const std::int32_t strength = longSuitStrength(true);
    const bool vulnerable = ourSideVulnerable();
    return sharedGlobal().bidderPoints > points || (strength <= halfTricks && !vulnerable) ||
           (strength <= halfTricks + 1 && vulnerable);
}

// The opponents' contract as it stood when doubled.
char doubledPart(std::size_t part) { return sharedGlobal().doubledContract[part]; }

// Steps 1 to 4: the pass after partner's redouble, the new suit at the three level, the
// rebids of the long suit at the one level, and the raise of partner over a high overcall.
LongSuitStep firstSteps(CompetitiveThirdCall& c, const LongSuitValues& v) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t points = g.bidderPoints;
    const bool modern = ourConvention("myModernTkOutResponseF");
    // Step 1: partner redoubled their double of our major: pass, unless we rebid our own
    // redoubled major with ten tricks.
    if (isMajorLetter(c.bidStrain) && g.callBidder != c.partner &&
        g.callBidder != kDoubledMark && g.callBidder != kRedoubledMark &&
        g.redoublerLetter == c.partner && theirSideBidFlag() && modern &&
        !(g.actingLetter == v.ourBidder && c.longStrain == c.bidStrain &&
          c.lastCaller == kRedoubledMark && v.tricks >= 10)) {
        c.passNow();
        return LongSuitStep::Ended;
    }
    // Step 2: a good major at the three level beside a strong minor.
    const char twoSuiter = twoSuiterBidSuit();
    if ((g.callLevel < '3' || (g.callLevel == '3' && g.callStrain < v.unbid)) &&
        (twoSuiter == kClubLetter || twoSuiter == kDiamondLetter) && c.longCard(1) >= kKing &&
        isMajorLetter(v.unbid) && strongOrSound(18, 6)) {
        const bool belowTheirs = g.callLevel == '2' && v.unbid < g.callStrain;
        c.bid('3', v.unbid);
        if (belowTheirs) {
            setOurSideFlagB();
        } else {
            setJumpShift(v.unbid);
        }
        c.callNow();
        return LongSuitStep::Ended;
    }
    // Step 3: after our one-level opening.
    if (c.bidLevel == '1') {
        // 3.1: the long suit at once with a sound minimum.
        if (c.longLength > 6 && c.losers <= 10 && points >= 13 && points <= 16 &&
            g.callLevel == '1' && v.tricks >= 10) {
            c.choose(c.longStrain);
            c.callNow();
            return LongSuitStep::Ended;
        }
        // 3.2: the spade preference rule with the values to show a second suit.
        if (c.secondSuitValues() && g.callLevel <= '2' &&
            (g.bidderHcp > 10 || c.longLength < 7 || v.tricks < 10)) {
            Flag found = 0;
            spadeSuitPreferenceRule(found, c.decided, c.strain);
            return LongSuitStep::Next;
        }
    }
    // Step 4: raise partner's suit over their high overcall.
    if (c.theirLevel >= '3' && g.callLevel <= '4' && c.lastSuitLength >= 4 &&
        (g.combinedPoints >= 19 ||
         (g.callLevel == '3' && g.combinedPoints > 15 && c.theirSuit < c.lastStrain))) {
        c.choose(c.lastStrain);
        raiseOurHighestSuitBid(c.lastStrain);
        c.callNow();
        return LongSuitStep::Ended;
    }
    return LongSuitStep::Next;
}

// Step 5: the levels of the long suit after their interference or with a strong hand. Next
// goes on to step 6.
LongSuitStep levelAfterInterference(CompetitiveThirdCall& c) {
    AGlobal& g = sharedGlobal();
    const std::int32_t combined = g.combinedPoints;
    const bool contested = theirSeatMark() != kUnset || theirSideBidFlag();
    // 5.1: an eight-card suit with the queen third: game.
    if (c.longLength > 7 && c.longCard(3) == kQueen && g.callLevel <= '3' && contested) {
        g.newBidLevel = c.longSuit == kDiamonds ? '5' : '4';
        return LongSuitStep::BackToSuit;
    }
    // 5.2: a jump in the long suit without a fit for partner; after partner's redouble with
    // the modern answers, pass. The pass is read inside the step's 16 to 19 combined, so its own
    // "more than 14" adds nothing and 15 combined never reaches it (the step is skipped).
    if (g.callLevel == '1' && c.lastSuitLength <= 2 && combined >= 16 && combined <= 19 &&
        c.bidStrain <= kDiamondLetter && contested) {
        if (g.redoublerLetter == c.partner && ourConvention("myModernTkOutResponseF") &&
            theirSideBidFlag() && combined > 14) {
            setOurSideFlagB();
            c.passNow();
            return LongSuitStep::Ended;
        }
        g.newBidLevel = '3';
        setOurJumpBid();
        c.specialCall = 1;
        return LongSuitStep::BackToSuit;
    }
    // 5.3: a strong hand with shortness in an uncontested auction: the jump.
    if (g.callLevel == '1' && c.lastSuitLength <= 3 && combined >= 22 && shortSomewhere() &&
        c.bidStrain <= kDiamondLetter && c.theirSuit == kUnset && !theirSideBidFlag()) {
        g.newBidLevel = '3';
        setOurJumpBid();
        c.specialCall = 1;
        return LongSuitStep::BackToSuit;
    }
    // 5.4: after our major, the long suit as an overcall would show it.
    if (g.callLevel == '1' && isMajorLetter(c.bidStrain) && c.lastSuitLength <= 3 &&
        combined > 19 && theirSeatMark() == kUnset && !theirSideBidFlag()) {
        Flag preempt = 0;
        chooseOvercall(1, c.strain, c.decided, preempt);
        g.overcallMark = kUnset;
        g.callAlertFlags[kAlertPreemptiveBid] = 0;
        return LongSuitStep::BackToSuit;
    }
    // 5.5: two aces and a solid seven-card major: game.
    if (g.callLevel == '1' && g.bidderHcp == 14 && !hasVoid() && aceCount() == 2 &&
        c.longLength == 7 && majorSuitIndex(c.longSuit) && playingTricksLongSuit() == 4 &&
        c.lastSuitLength <= 3 && combined == 19 && !theirSideBidFlag() &&
        theirSeatMark() == kUnset) {
        g.newBidLevel = '4';
        return LongSuitStep::BackToSuit;
    }
    return LongSuitStep::Next;
}

// Step 6: the slam try at the Advanced level with a solid minor and a fit for partner's major.
bool advancedSlamTry(CompetitiveThirdCall& c, const LongSuitValues& v) {
    const AGlobal& g = sharedGlobal();
    if (!g.levelAdvanced || c.decided || g.callLevel > '2' || c.lastSuitLength > 3 ||
        g.combinedPoints <= 17 || c.longLength <= 6 || !c.noBidOfTheirs() ||
        c.longCard(3) != kQueen || !minorSuitIndex(c.longSuit) ||
        !isMajorLetter(v.entryStrain) || v.tricks <= 11 || !hasSingleton() ||
        singletonHonourNotAce() || hasVoid()) {
        return false;
    }
    raiseOurHighestSuitBid(v.entryStrain);
    c.askForAces();
    const std::size_t before = g.auctionHistory.size();
    makeCall(c.strain);
    if (g.auctionHistory.size() == before) {
        c.passNow();
        return true;
    }
    saveContract();
    saveCallD();
    c.finished = 1;
    return true;
}

// Step 7: the level of the long suit. BackToSuit goes on to step 8.
LongSuitStep levelForLongSuit(CompetitiveThirdCall& c, const LongSuitValues& v) {
    AGlobal& g = sharedGlobal();
    const std::int32_t combined = g.combinedPoints;
    // 7, first branch: a jump with 18 or more.
    if (!c.decided && g.callLevel <= '2' && c.lastSuitLength <= 3 && combined >= 18 &&
        !theirSideBidFlag()) {
        g.newBidLevel = '3';
        if (g.callStrain < c.longStrain || g.callLevel == '1') {
            setOurJumpBid();
            c.specialCall = 1;
        }
        return LongSuitStep::BackToSuit;
    }
    const char k = v.entryStrain;
    // 7.1: over their bid, partner's major at the three level, or game in our long major.
    if (c.theirSuit != kUnset) {
        if (g.callLevel == '3' && g.callStrain < k && c.longStrain <= 'g' && isMajorLetter(k) &&
            g.callBidder != c.partner && combined > 9 && v.ourBidder == c.partner &&
            c.lastSuitLength > 0 && c.longLength <= 7 && k == c.bidStrain) {
            c.choose(k);
            raiseOurHighestSuitBid(k);
            c.callNow();
            return LongSuitStep::Ended;
        }
        if (isMajorLetter(c.longStrain) && k <= 'g' && g.callBidder != c.partner &&
            v.tricks > 9) {
            g.newBidLevel = '4';
            return LongSuitStep::BackToSuit;
        }
    }
    // 7.2: partner doubled their contract after ours was doubled: pass.
    if (g.callBidder == kDoubledMark && k == kNoStrain && g.callLevel > '3' &&
        g.redoublerLetter == kUnset && anOpponentHasDoubled() && ourSeatMark() == c.partner &&
        doubledPart(kCallStrain) == ourSavedCallA(kCallStrain) &&
        g.actingLetter == doubledPart(kCallLetter)) {
        c.passNow();
        return LongSuitStep::Ended;
    }
    // 7.3: partner's penalty double stands with a weak hand: pass.
    if (g.callBidder == kDoubledMark && c.lastCaller == kDoubledMark && g.bidderHcp <= 5 &&
        g.redoublerLetter == kUnset && partnerHasDoubled() &&
        doubledPart(kCallStrain) == ourSavedCallA(kCallStrain)) {
        c.passNow();
        return LongSuitStep::Ended;
    }
    // 7.4: the cheapest level.
    g.newBidLevel = '1';
    return LongSuitStep::BackToSuit;
}

// Step 8: back to our own suit after their double of partner's bid.
bool backToOurSuit(CompetitiveThirdCall& c, const LongSuitValues& v) {
    const AGlobal& g = sharedGlobal();
    if (g.callBidder != kDoubledMark || doubledPart(kCallLevel) != c.lastLevel ||
        doubledPart(kCallStrain) != v.entryStrain || doubledPart(kCallLetter) != c.lastCaller ||
        g.callLevel <= '2' || g.redoublerLetter != kUnset || !anOpponentHasDoubled() ||
        ourSeatMark() != kUnset || c.lastCaller != c.partner || v.entryStrain == c.bidStrain ||
        c.bidSuitLength < c.lastSuitLength) {
        return false;
    }
    c.choose(c.bidStrain);
    raiseOurHighestSuitBid(c.bidStrain);
    return true;
}

// Our side was dealt the ace, king and queen of the suit: read from the bidder's hand and
// partner's as dealt, with the cursor on the bidder for the question and put back after.
bool biddersSideDealtTopHonours(std::int32_t suit) {
    AGlobal& g = sharedGlobal();
    const Seat cursor = g.curSeat;
    g.curSeat = g.bidderSeat;
    const bool dealt = ourSideDealtTopHonours(suit, false);
    g.curSeat = cursor;
    return dealt;
}

// Step 9: game in partner's major. A long minor of seven cards headed by the jack or better
// beside four cards of partner's heart or spade suit, partner's call undoubled and 13 combined
// points, raises partner (to four over their two-level or higher bid) unless our side holds the
// ace, king and queen of the long suit: then the long suit itself is rebid (step 10).
bool gameInPartnersMajor(CompetitiveThirdCall& c, const LongSuitValues& v) {
    AGlobal& g = sharedGlobal();
    const char k = v.entryStrain;
    if (c.longLength > 7 || majorSuitIndex(c.longSuit) || k == kNotrumpLetter ||
        c.longCard(1) < kJack || c.lastSuitLength < 4 || k < kHeartLetter ||
        c.lastCaller == kDoubledMark || g.callBidder == kDoubledMark || g.combinedPoints < 13 ||
        biddersSideDealtTopHonours(c.longSuit)) {
        return false;
    }
    if (g.callLevel > '1') {
        g.newBidLevel = '4';
        setOurJumpBid();
    }
    c.choose(k);
    raiseOurHighestSuitBid(k);
    return true;
}

// Step 10.1 to 10.4: three notrump after partner's one notrump, the long suit in their suit,
// the jump with shortness in their suit, and the unbid major or partner's hearts.
bool longSuitOverNotrumpOrTheirSuit(CompetitiveThirdCall& c, LongSuitValues& v) {
    AGlobal& g = sharedGlobal();
    const std::int32_t combined = g.combinedPoints;
    const char k = v.entryStrain;
    // 10.1: after partner's one notrump in a contested auction.
    const bool theirSecondSuitHeld = c.savedCaller != kUnset &&
                                     (c.savedStrain == kUnset || lengthOf(c.savedStrain) >= 2);
    if (c.noSuitOfOurs() && theirSideBidFlag() && k == kNotrumpLetter && c.bidLevel == '1' &&
        c.longLength > 6 && v.tricks > 9 && c.longCard(2) >= kTen && g.bidderPoints > 14 &&
        !(ourSideVulnerable() || theirSecondSuitHeld)) {
        if (g.callStrain < c.longStrain && g.callLevel <= '2') {
            g.newBidLevel = '3';
            setOurJumpBid();
        }
        v.working = kNotrumpLetter;
        c.decided = 1;
        return true;
    }
    // 10.2: our long suit is the one they named first: notrump with it doubly stopped.
    if (c.longStrain == c.savedStrain) {
        if (!(c.lastCaller == v.ourBidder && g.bidderHcp >= 11 && !hasVoid() &&
              theirSeatMark() != kUnset && checkTheirJacobyTransfer(true))) {
            c.passNow();
            return true;
        }
        c.bid(g.bidderHcp > 12 && c.savedCaller == kUnset ? '3' : '1', kNotrumpLetter);
        return true;
    }
    // 10.3: the jump in a long major with shortness in their first suit.
    if (c.longLength > 5 && v.tricks > 8 && majorSuitIndex(c.longSuit) && g.callLevel <= '2' &&
        c.lastSuitLength <= 2 && k == kNotrumpLetter && g.callBidder != kDoubledMark &&
        combined > 15 && theirSideBidFlag() &&
        (suitWithLength(1) == c.savedStrain || suitWithLength(0) == c.savedStrain)) {
        g.newBidLevel = '3';
        setOurJumpBid();
        v.working = kNotrumpLetter;
        c.decided = 1;
        return true;
    }
    // 10.4: up to seven cards: the unbid major over their three-level bid, or partner's hearts
    // over their spades with the negative double.
    if (c.longLength <= 7) {
        if (g.callBidder != c.partner && g.callBidder != kDoubledMark &&
            g.callBidder != g.actingLetter && g.callLevel == '3' && g.callStrain < v.unbid &&
            c.longCard(2) >= kTen && c.longCard(1) >= kKing && strongOrSound(18, 6)) {
            c.choose(v.unbid);
            setOurSideFlagB();
            return true;
        }
        if (c.bidStrain <= 'g' && g.callBidder == c.partner && k == kHeartLetter &&
            c.theirStrain == kSpadeLetter && g.callLevel == '2' && c.lastSuitLength > 2 &&
            combined <= 17 && ourConvention("myNegDblF")) {
            c.choose(kHeartLetter);
            raiseOurHighestSuitBid(kHeartLetter);
            v.working = kHeartLetter;
            return true;
        }
    }
    return false;
}

// Step 10: the long suit itself, at the level chosen or with a jump.
void longSuitItself(CompetitiveThirdCall& c, LongSuitValues& v) {
    AGlobal& g = sharedGlobal();
    const std::int32_t combined = g.combinedPoints;
    c.strain = c.longStrain;
    if (longSuitOverNotrumpOrTheirSuit(c, v)) return;
    // 10.5: partner's bid doubled after their double: pass.
    if (g.callBidder == kDoubledMark && g.callLevel > '2' && v.ourBidder == c.partner &&
        anOpponentHasDoubled()) {
        v.working = kNoStrain;
        c.passNow();
        return;
    }
    // 10.6: a six-card suit at the level chosen.
    if (c.longLength < 7) {
        c.decided = 1;
        return;
    }
    const bool plain = v.working != kNotrumpLetter && g.callBidder != kDoubledMark &&
                       v.working != kDoubledMark;
    // 10.7: the jump in a long major with shortness in their suit.
    if (g.callLevel == '1' && majorSuitIndex(c.longSuit) && c.lastSuitLength <= 2 &&
        v.tricks > 8 && plain && combined > 15 && ourSeatMark() == c.partner &&
        c.savedCaller == kUnset &&
        (suitWithLength(1) == c.theirStrain || suitWithLength(0) == c.theirStrain)) {
        g.newBidLevel = '3';
        setOurJumpBid();
        c.decided = 1;
        return;
    }
    // 10.8: game in a long major over their two-level bid.
    if (g.callLevel == '2' && majorSuitIndex(c.longSuit) && c.lastSuitLength <= 2 &&
        v.tricks > 9 && plain && combined > 16 && g.actingLetter == ourSeatMark() &&
        c.savedCaller == kUnset && shortSomewhere() && checkTheirTransferOrBrozel(true) &&
        ourSideFlagF() && !isTheirStrongTwoBid()) {
        g.newBidLevel = '4';
        setOurJumpBid();
        c.decided = 1;
        return;
    }
    // 10.9: above the one level, or with a fit: the level chosen.
    if (g.callLevel != '1' || c.lastSuitLength > 3) {
        c.decided = 1;
        return;
    }
    // 10.10: the jump with a void.
    if (v.tricks > 10 && plain && combined > 15 && theirSeatMark() != kUnset &&
        c.savedCaller == kUnset && hasVoid()) {
        g.newBidLevel = '3';
        setOurJumpBid();
    }
    c.decided = 1;
}

// Rule 26: a seven-card or longer suit with at most 18 points when our side has named no suit.
void longSuitWithMinimum(CompetitiveThirdCall& c) {
    const AGlobal& g = sharedGlobal();
    if (g.bidderPoints > 18 || !c.noSuitOfOurs() || c.longLength < 7 ||
        c.longStrain == c.lastStrain || c.longCard(2) < kTen) {
        return;
    }
    LongSuitValues v{c.lastStrain, c.lastStrain, playingTricksLongSuit() + c.longLength,
                     c.bidder, unbidSuitWithHonour()};
    if (firstSteps(c, v) == LongSuitStep::Ended || c.finished) return;
    // Step 5: a bid chosen so far is made at once; else the levels after interference.
    if (c.decided) {
        c.callNow();
        return;
    }
    LongSuitStep step = levelAfterInterference(c);
    if (step == LongSuitStep::Ended) return;
    if (step == LongSuitStep::Next) {
        // Step 6: the slam try at the Advanced level.
        if (advancedSlamTry(c, v)) return;
        // Step 7: the level of the long suit.
        step = levelForLongSuit(c, v);
        if (step == LongSuitStep::Ended) return;
    }
    // Step 8: back to our own suit after their double.
    if (backToOurSuit(c, v)) return;
    // Step 9: game in partner's major without the top honours of our long suit.
    if (gameInPartnersMajor(c, v)) return;
    // Step 10: the long suit itself.
    longSuitItself(c, v);
}

// Rule 26a: four of a good unbid major beside a strong minor two-suiter.
void fourOfUnbidMajor(CompetitiveThirdCall& c) {
    const AGlobal& g = sharedGlobal();
    const char twoSuiter = twoSuiterBidSuit();
    const char side = firstSideSuitWithHonour();
    const char unbid = unbidSuitWithHonour();
    const std::int32_t points = g.bidderPoints;
    // The bid names the unbid suit: with none there is nothing to jump in.
    if (!c.noSuitOfOurs() || (twoSuiter != kClubLetter && twoSuiter != kDiamondLetter) ||
        c.bidLevel != '1' || g.callLevel > '2' || points < 16 || points > 21 ||
        !isMajorLetter(side) || c.longCard(2) != kKing || cardOf(side, 2) != kKing ||
        !strongOrSound(21, 7) || theirSideBidFlag() || !isSuitLetter(unbid)) {
        return;
    }
    const bool jump = (g.callLevel == '2' && unbid < g.callStrain) ||
                      (g.callLevel == '3' && g.callStrain < unbid);
    c.bid('4', unbid);
    if (jump) setJumpShift(unbid);
}

}  // namespace

void competitiveLongSuitMinimumRules(CompetitiveThirdCall& c) {
    // Rule 26: the long suit with a minimum hand.
    longSuitWithMinimum(c);
    // Rule 26a: four of the unbid major beside a strong minor.
    if (c.open()) fourOfUnbidMajor(c);
}
