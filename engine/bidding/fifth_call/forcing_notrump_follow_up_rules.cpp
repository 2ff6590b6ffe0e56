// The rules after a forcing-1NT auction, tried in order; the first that fires chooses.
#include "engine/bidding/fifth_call/forcing_notrump_follow_up_rules.h"
#include "engine/bidding/fifth_call/fifth_call_early_terms.h"

#include <array>
#include <cstdint>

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
#include "engine/core/honours.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"

namespace {

using early_terms::currentBidIsPartners;
using early_terms::isActing;

constexpr char kNoCue = '0';

// The values the rules read at entry.
struct ForcingNotrumpValues {
    Flag& decided;
    Flag& passWanted;
    char& strain;
    char lastBidStrain = kUnset;    // L's strain
    char lastBidBidder = kUnset;    // L's bidder
    char lastCallLevel = kUnset;    // C
    char lastCallStrain = kUnset;   // S
    std::int32_t lastCallLen = 0;   // CL, cards in S (S the current suit)
    char savedDLevel = kUnset;      // DL
    char savedDStrain = kUnset;     // D
    std::int32_t longLen = 0;       // LL
    char highSuit = kNoStrain;      // H
    bool savedAOneNotrump = false;  // our saved call A is 1NT

    // Decide X: the strain, the level left as it is.
    void decide(char chosen) {
        strain = chosen;
        decided = 1;
    }
    // Decide X at the level given.
    void decideAt(char level, char chosen) {
        sharedGlobal().newBidLevel = level;
        decide(chosen);
    }
    void pass() { passWanted = 1; }
    void askForAces() { askForAcesFourNotrump(decided, strain); }
    // A first-round cue bid, or `fallback` when there is none to make.
    void cueBidOr(char fallback) {
        const char cue = chooseCueBid();
        if (cue == kNoCue) {
            decide(fallback);
        } else {
            decide(cue);
            setSideCueBidMade();
        }
    }
};

// The opponents' last-bid record has no bidder.
bool noOpponentBidder() {
    return theirLastBid(kCallLetter) == kUnset;
}
// Two aces, or one with the king of our highest suit.
bool aceTest() {
    const std::int32_t aces = aceCount();
    return aces >= 2 || (aces == 1 && holdsKingInOurHighestSuit());
}
// Neither partner's jump shift nor our side's jump bid.
bool noJumpFlags() {
    return !partnerMadeJumpShift() && !ourSideMadeJumpBid();
}

// Rules 1 to 9: the two-suiters, partner's preference between our majors, our long suit.
// Returns true when a rule fired (rule 9 fires with nothing set).
bool twoSuitersAndLongSuitRules(ForcingNotrumpValues& v) {
    const AGlobal& g = sharedGlobal();
    const char level = v.lastCallLevel;
    const char s = v.lastCallStrain;
    const char l = v.lastBidStrain;
    const char d = v.savedDStrain;
    // Rule 1. A strong 5-4 with a void after our jump shift: a good four-card suit not bid.
    const char goodFour = level == '3' ? firstUnbidGoodFourCardSuit() : kNoStrain;
    if (level == '3' && g.bidderHcp >= 19 && v.highSuit != kNoStrain && v.savedAOneNotrump &&
        madeJumpShift() && isFiveFourWithVoid() != 0 && goodFour != kNoStrain) {
        v.decide(goodFour);
        return true;
    }
    // Rule 2. Partner's 2S preference after our spades and hearts, 15 points 5-4 with no
    // shortness: notrump.
    if (level == '2' && s == kSpadeLetter && l == kSpadeLetter && d == kHeartLetter &&
        g.bidderPoints >= 15 && g.bidderHcp <= 19 && !madeJumpShift() && isFiveFour() != 0 &&
        !hasVoid() && !hasSingleton()) {
        v.decide(kNotrumpLetter);
        return true;
    }
    // Rule 3. Partner's spades after our spades and hearts.
    if (s == kSpadeLetter && l == kSpadeLetter && d == kHeartLetter) {
        const std::int32_t spades = lengthOf(kSpadeLetter);
        const std::int32_t hearts = lengthOf(kHeartLetter);
        if (spades < 6 && hearts < 5 && stoppedSuitCount(false) < 4 && g.bidderHcp <= 15 &&
            !ourSideMadeJumpBid()) {
            // 3a. A minimum with nothing more to show: pass.
            v.pass();
            return true;
        }
        if (spades < 6 && hearts >= 5) {
            // 3b. Five hearts: show them.
            v.decideAt('1', kHeartLetter);
            return true;
        }
        if (spades >= 6 && hearts < 5) {
            // 3c. Six spades: ask for aces with slam values after our jump, else spades.
            if (g.combinedPoints >= 19 && ourSideMadeJumpBid() && g.callLevel <= '4' &&
                !hasVoid() && aceTest()) {
                v.askForAces();
            } else {
                v.decideAt('1', kSpadeLetter);
            }
            return true;
        }
    }
    // Rule 4. Partner's new major with at most a singleton in it: our suit again.
    if (isMajorLetter(s) && s != l && v.lastCallLen <= 1 && !madeJumpShift() &&
        (v.longLen >= 7 || g.bidderHcp >= 17 || l != d) &&
        (d == kNotrumpLetter || v.savedDLevel > '2' || level < '4')) {
        v.decideAt('1', l);
        raiseOurHighestSuitBid(l);
        return true;
    }
    // Rule 5. Partner back in our second suit after our jump shift, six of our first: it.
    if (d == s && v.lastCallLen <= 3 && madeJumpShift() && v.longLen >= 6 && !isGameContract()) {
        v.decideAt('1', l);
        return true;
    }
    // Rule 6. Partner's hearts preference with values at the three level: spades with six,
    // else hearts.
    if (s == kHeartLetter && d == kHeartLetter && l == kSpadeLetter && g.combinedPoints >= 16 &&
        g.callLevel == '3') {
        v.decideAt('1', lengthOf(kSpadeLetter) >= 6 ? kSpadeLetter : kHeartLetter);
        return true;
    }
    // Rule 7. Partner raised our rebid suit, six of it held: game, except with a minimum six
    // whose shortness is a poor honour.
    if (d == l && d == s && g.combinedPoints >= 15 && v.lastCallLen >= 6 && !isGameContract()) {
        const char doubleton = doubletonSuitChar();
        const bool poorShortness =
            singletonHonourNotAce() || (doubleton != kNoCue && cardOf(doubleton, 2) == kQueen);
        const bool minimumSix = v.longLen == 6 && g.bidderHcp <= 12 && !hasVoid() &&
                                g.combinedPoints <= 16 && poorShortness;
        if (!minimumSix) {
            v.decideAt('4', l);
            return true;
        }
    }
    // Rule 8. Partner's 2NT, six cards in a major or an even long suit held: our suit, at
    // game with the values.
    const std::int32_t longest = longestSuit();
    if (g.bidderHcp >= 13 && v.longLen >= 6 && g.callLevel <= '3' && s == kNotrumpLetter &&
        (longest == kSpades || longest == kHearts || longest == 0) && level == '2') {
        const bool invite = g.combinedPoints < 15 || (v.longLen == 6 && d < l);
        v.decideAt(invite ? '1' : '4', l);
        return true;
    }
    // Rule 9. After our jump shift the caller goes on.
    return madeJumpShift() != 0;
}

// Rules 10 to 12: slam moves after our jump, notrump with the unbid suit stopped, the cue bid.
bool slamAndStrongHandRules(ForcingNotrumpValues& v) {
    const AGlobal& g = sharedGlobal();
    const char s = v.lastCallStrain;
    const char l = v.lastBidStrain;
    const char d = v.savedDStrain;
    // Rule 10. Partner's three-level raise of our suit after our jump: ask for aces, or
    // cue-bid when the ask is unsafe.
    if (isMinorLetter(d) && g.callLevel <= '3' && v.highSuit != kNoStrain && v.savedDLevel == '2' &&
        g.combinedPoints >= 19 && ourSideMadeJumpBid() && v.longLen >= 6 && majorOrNotrump(l) &&
        v.lastCallLevel == '3' && s == l && aceTest()) {
        if (!slamAskUnsafe()) {
            v.askForAces();
        } else {
            v.cueBidOr(l);
        }
        return true;
    }
    if (g.callLevel <= '3') {
        // 11a. Partner's new suit, at most two of it, 16 HCP with the unbid suit stopped:
        // notrump, a jump with 19 over the two level.
        if (l != s && majorOrNotrump(l) && v.lastCallLen <= 2 && isMinorLetter(d) &&
            g.bidderHcp >= 16 && firstUnbidSuitStopped()) {
            if (g.callLevel == '2' && g.bidderHcp >= 19) {
                setJumpShift(kNotrumpLetter);
                v.decideAt('3', kNotrumpLetter);
            } else {
                v.decideAt('1', kNotrumpLetter);
            }
            return true;
        }
        // 11b. Partner's preference to our suit, six of it held: our suit again.
        if (s == l && majorOrNotrump(s) && v.lastCallLen >= 6 && isMinorLetter(d) &&
            g.combinedPoints >= 16) {
            v.decideAt('1', s);
            return true;
        }
        // 11c. Partner raised our second suit, slam values and controls: a cue bid.
        const std::int32_t aces = aceCount();
        const bool controls =
            aces >= 2 || (aces == 1 && s > kClubLetter && holdsKingInOurHighestSuit());
        const bool shortness =
            hasVoid() || usefulSingleton() || (singletonHonourNotAce() && g.bidderHcp >= 18);
        if (s != l && majorOrNotrump(l) && d == s && g.combinedPoints >= 19 && controls &&
            shortness) {
            v.cueBidOr(s);
            setOurSideGameForcing(1);
            return true;
        }
    }
    // Rule 12. Slam values with shortness, or a long suit after our jump: ask for aces.
    const std::int32_t aces = aceCount();
    const bool shortSlam = g.combinedPoints >= 22 && hasTwoOrMoreSingletons() &&
                           !twoSingletonHonours() && aces >= 2 && v.highSuit != kNoStrain &&
                           !slamAskUnsafe();
    const bool longSlam = g.callLevel <= '4' && g.combinedPoints >= 20 && v.longLen >= 8 &&
                          ourSideMadeJumpBid() && usefulSingleton() && v.highSuit != kNoStrain &&
                          (aces >= 3 || (aces == 2 && holdsAgreedSuitQueen())) &&
                          holdsKingInOurHighestSuit();
    if (shortSlam || longSlam) {
        v.askForAces();
        return true;
    }
    return false;
}

// 13b. Partner's minor preference, a balanced 19 to 21 with every suit stopped: notrump.
bool balancedNotrumpOverMinor(ForcingNotrumpValues& v) {
    const std::int32_t hcp = sharedGlobal().bidderHcp;
    if (v.savedDStrain == v.lastCallStrain && hcp >= 19 && hcp <= 21 &&
        isMinorLetter(v.lastCallStrain) && isBalanced() && stoppedSuitCount(true) == 4) {
        v.decide(kNotrumpLetter);
        return true;
    }
    return false;
}

// Rules 13 to 21: after our spades at the two level, the minor-suit slam push, partner's
// preferences and new suits.
bool preferenceRules(ForcingNotrumpValues& v) {
    const AGlobal& g = sharedGlobal();
    const char s = v.lastCallStrain;
    const char l = v.lastBidStrain;
    const char d = v.savedDStrain;
    if (l == kSpadeLetter && g.callLevel == '2') {
        // 13a. Three cards in partner's suit with values: raise it, to game with 19.
        if (v.lastCallLen >= 3 && g.combinedPoints >= 16 && majorOrNotrump(s) &&
            (v.highSuit != kSpadeLetter || s != kSpadeLetter || majorOrNotrump(d) ||
             g.combinedPoints >= 17) &&
            (v.lastCallLen != 5 || d == kSpadeLetter)) {
            raiseOurHighestSuitBid(s);
            if (g.combinedPoints >= 19) {
                setOurJumpBid();
                v.decideAt('4', s);
            } else {
                v.decide(s);
            }
            return true;
        }
        // 13b.
        if (balancedNotrumpOverMinor(v)) return true;
    } else if (g.callLevel <= '3' && balancedNotrumpOverMinor(v)) {
        // 13b, after any other start.
        return true;
    }
    // Rule 14. Partner raised our minor, values with a void or 22 together: five of it, or the
    // club ace cue-bid on the way to diamonds.
    if (g.callLevel <= '4' && g.combinedPoints >= 18 && d == s &&
        (hasVoid() || g.combinedPoints >= 22) && isMinorLetter(s)) {
        if (s == kDiamondLetter && cardOf(kClubLetter, 1) == kAce) {
            setSideCueBidMade();
            v.decide(kClubLetter);
        } else {
            if (g.callLevel == '3') setOurJumpBid();
            v.decideAt('5', s);
        }
        return true;
    }
    // Rule 15. Partner's 2S after our hearts and minor, balanced with the unbid suit stopped:
    // notrump.
    if (g.callLevel == '2' && l == kHeartLetter && isMinorLetter(d) && s == kSpadeLetter &&
        (isBalanced() || notFive422() == 0) && firstUnbidSuitStopped()) {
        v.decide(kNotrumpLetter);
        return true;
    }
    // Rule 16. Partner's new strain at the two level, six of our first suit: it again.
    if (majorOrNotrump(l) && g.callLevel == '2' && v.highSuit == kNoStrain && isMinorLetter(d) &&
        majorOrNotrump(s) && ourSavedCallA(kCallStrain) != s && v.longLen >= 6 &&
        v.lastCallLen <= 3) {
        v.decide(l);
        return true;
    }
    // Rule 17. Partner's 2S after our hearts and minor, no six-card suit: our minor again.
    if (g.callLevel == '2' && l == kHeartLetter && isMinorLetter(d) && s == kSpadeLetter &&
        v.longLen <= 5) {
        v.decide(d);
        return true;
    }
    // Rule 18. The opponents' four-level bid over partner's: our good six-card suit.
    const char bidder = g.callBidder;
    const bool opponentsBid = bidder != partnerLetter() && !isActing(bidder) &&
                              bidder != kDoubledMark && bidder != kRedoubledMark;
    if (g.callLevel == '4' && opponentsBid && v.highSuit != kNoStrain &&
        lengthOf(v.highSuit) >= 6 && cardOf(v.highSuit, 2) >= kQueen &&
        v.lastBidBidder == partnerLetter() && v.highSuit != l) {
        v.decide(v.highSuit);
        return true;
    }
    // Rule 19. Partner's preference after a jump: the caller goes on.
    if (l == s && g.combinedPoints >= 16 && (partnerMadeJumpShift() || ourSideMadeJumpBid())) {
        return true;
    }
    const bool threeStrains = l != d && l != s && d != s;
    // Rule 20. Partner's third suit at the three level, a minimum: pass.
    if (g.callLevel == '3' && threeStrains && s != kNotrumpLetter && v.lastCallLen >= 1 &&
        v.highSuit == kNoStrain && g.bidderHcp <= 13 && noJumpFlags() &&
        (equalTwoSuiterTopSuit() == kNoCue || !currentBidIsPartners() ||
         chooseUnbidSuit() <= g.callStrain)) {
        v.pass();
        return true;
    }
    // Rule 21. Partner's third suit below our second, short in it: our second suit.
    if (threeStrains && s != kNotrumpLetter && s != kNoStrain && v.lastCallLen <= 1 && s < d &&
        noJumpFlags()) {
        v.decide(d);
        return true;
    }
    return false;
}

// Rules 22 to 27: after partner's jump shift, a long suit headed by the queen, notrump with a
// balanced hand, a second major and the agreed major.
bool partnerJumpAndGameRules(ForcingNotrumpValues& v) {
    const AGlobal& g = sharedGlobal();
    const char s = v.lastCallStrain;
    const char l = v.lastBidStrain;
    const char d = v.savedDStrain;
    const bool weLastBid = isActing(v.lastBidBidder);
    // Rule 22. Partner's jump shift with slam values and support: ask for aces.
    if (partnerMadeJumpShift() && g.callLevel == '3' && g.combinedPoints >= 22 &&
        currentBidIsPartners() && v.lastCallLen >= 3 && cardOf(s, 2) >= kQueen && weLastBid &&
        aceTest() && !slamAskUnsafe()) {
        raiseOurHighestSuitBid(s);
        v.askForAces();
        return true;
    }
    // Rule 23. Partner's jump shift with support: raise it.
    if (partnerMadeJumpShift() &&
        (v.lastCallLen >= 3 || (v.lastCallLen == 2 && majorOrNotrump(s)))) {
        raiseOurHighestSuitBid(s);
        v.decide(s);
        return true;
    }
    // Rule 24. Partner raised our suit at the three level after our jump, five to the queen.
    if (g.callLevel == '3' && g.combinedPoints >= 15 && currentBidIsPartners() &&
        v.highSuit != kNoStrain && v.highSuit == g.callStrain && lengthOf(s) >= 5 &&
        cardOf(s, 1) >= kQueen && weLastBid && losingTrickCount() <= 13 && ourSideMadeJumpBid()) {
        v.decide(s);
        return true;
    }
    // Rule 25. Partner's new suit at three, 15 points without shortness: notrump.
    if (s < kNotrumpLetter && g.callLevel == '3' && d != l && d != kNotrumpLetter &&
        g.bidderPoints >= 15 && currentBidIsPartners() && v.highSuit == kNoStrain && weLastBid &&
        !hasVoid() && !hasSingleton() && noOpponentBidder()) {
        v.decide(kNotrumpLetter);
        return true;
    }
    // Rule 26. Partner's 2NT after our two majors, 15 points: our second major.
    if (isMajorLetter(d) && g.callLevel == '2' && s == kNotrumpLetter && v.lastCallLevel == '2' &&
        d != l && d != kNotrumpLetter && g.bidderPoints >= 15 && currentBidIsPartners() &&
        v.highSuit == kNoStrain && weLastBid &&
        (hasVoid() || (!hasSingleton() && !singletonHonourNotAce())) && noOpponentBidder()) {
        v.decide(d);
        return true;
    }
    // Rule 27. Our agreed major: after partner's 3NT with values, or after our jump with a
    // long suit and shortness.
    const bool overThreeNotrump = isMajorLetter(v.highSuit) && g.callLevel == '3' &&
                                  d == kNotrumpLetter && g.combinedPoints >= 19 &&
                                  currentBidIsPartners() && noOpponentBidder();
    const bool afterOurJump = g.callLevel <= '3' && l == s && g.combinedPoints >= 15 &&
                              ourSideMadeJumpBid() && isMajorLetter(v.highSuit) &&
                              playingTricksLongSuit() + v.longLen >= 8 && shortSomewhere() &&
                              noOpponentBidder();
    if (overThreeNotrump || afterOurJump) {
        v.decide(v.highSuit);
        return true;
    }
    return false;
}

// Rules 28 to 37: the forcing-1NT rebids when RHO has passed since our bid, and the last
// resort, a pass.
void forcingNotrumpRebidRules(ForcingNotrumpValues& v) {
    const AGlobal& g = sharedGlobal();
    const char level = v.lastCallLevel;
    const char s = v.lastCallStrain;
    const char l = v.lastBidStrain;
    const char d = v.savedDStrain;
    const bool weLastBid = isActing(v.lastBidBidder);
    const bool forcingNotrump = ourConvention("myForcing1NTF");
    const char longLetter = longestSuitLetter(longestSuit());
    // Rule 28. Forcing 1NT played, our last bid ours, RHO passed since.
    if (weLastBid && v.savedAOneNotrump && rhoPassedSinceMyBid() && forcingNotrump) {
        // 28a. Partner's 4NT in a notrump sequence, 22 points without shortness: 6NT.
        if (d == kNotrumpLetter && g.bidderPoints >= 22 && g.auctionFlagC && !g.auctionFlagB &&
            s == kNotrumpLetter && level == '4' && g.auctionLetterPair[2] == kNoStrain &&
            !hasVoid() && !hasSingleton()) {
            v.decideAt('6', kNotrumpLetter);
            return;
        }
        // 28b. Partner's 2NT after our minor, a 5-3-3-2 with 15: notrump.
        if (isMinorLetter(d) && g.bidderPoints >= 15 && !g.auctionFlagC && level == '2' &&
            s == kNotrumpLetter && notFive332() == 0) {
            v.decide(kNotrumpLetter);
            return;
        }
        // 28c. Partner's 2NT, a good five-card suit with 15: our first suit again.
        if (v.longLen >= 5 && cardOf(longLetter, 2) >= kJack && isMinorLetter(d) &&
            g.bidderPoints >= 15 && !g.auctionFlagC && s == kNotrumpLetter && level == '2') {
            v.decide(l);
            return;
        }
    }
    // Rule 29. Partner's four-level minor after our jump: our good five-card suit.
    if (weLastBid && v.highSuit != kNoStrain && lengthOf(v.highSuit) >= 5 &&
        cardOf(v.highSuit, 2) >= kJack && isMinorLetter(d) && g.combinedPoints >= 19 &&
        v.savedAOneNotrump && !g.auctionFlagC && rhoPassedSinceMyBid() && isMinorLetter(s) &&
        level == '4' && ourSideMadeJumpBid()) {
        v.decide(v.highSuit);
        return;
    }
    // Rule 30. A six-card suit with the tricks, 16 together: it again.
    if (weLastBid && v.highSuit == kNoStrain && v.longLen >= 6 &&
        playingTricksLongSuit() + v.longLen >= 9 && level == '2' && g.combinedPoints >= 16 &&
        !g.auctionFlagB && rhoPassedSinceMyBid()) {
        v.decide(l);
        return;
    }
    // Rule 31. Partner's preference after our jump, balanced: our agreed major.
    if (weLastBid && isMajorLetter(v.highSuit) && g.callLevel <= '3' && l == s &&
        majorOrNotrump(s) && g.combinedPoints >= 15 && isBalanced() && ourSideMadeJumpBid()) {
        v.decide(v.highSuit);
        return;
    }
    // Rule 32. Support for partner's major or notrump with 18 together: raise it.
    if (weLastBid && g.callLevel <= '3' && v.highSuit == kNoStrain && g.combinedPoints >= 18 &&
        majorOrNotrump(s) && !ourSideMadeJumpBid() && !g.auctionFlagB &&
        (v.lastCallLen >= 3 || (v.lastCallLen == 2 && cardOf(s, 1) >= kQueen))) {
        raiseOurHighestSuitBid(s);
        v.decide(s);
        return;
    }
    // Rule 33. An equal two-suiter over partner's suit: the five-card suit nobody has named.
    // With none to name the rule does not choose.
    if (weLastBid && g.callLevel <= '3' && s != kNotrumpLetter && currentBidIsPartners() &&
        v.highSuit == kNoStrain && equalTwoSuiterTopSuit() != kNoCue) {
        const char unbid = chooseUnbidSuit();
        if (isSuitLetter(unbid)) {
            v.decide(unbid);
            return;
        }
    }
    // Rule 34. Partner's two-level minor, a five-card suit with the ten second: it again.
    if (weLastBid && v.longLen >= 5 && cardOf(longLetter, 2) >= kTen && isMinorLetter(d) &&
        g.bidderPoints >= 14 && v.savedAOneNotrump && !g.auctionFlagB && rhoPassedSinceMyBid() &&
        isMinorLetter(s) && level == '2' && v.lastCallLen <= 3 && forcingNotrump) {
        v.decide(l);
        return;
    }
    // Rule 35. Partner's four-level minor, 21 HCP with the aces and a long suit: six of it.
    const std::int32_t aces = aceCount();
    const bool grandControls =
        aces == 4 || (aces == 3 && cardOf(s, 1) >= kKing && v.lastCallLen <= 2);
    if (weLastBid && v.highSuit == kNoStrain && g.callLevel == '4' && g.bidderHcp >= 21 &&
        g.combinedPoints >= 23 && v.lastCallLen >= 2 && currentBidIsPartners() && v.longLen >= 6 &&
        longestSuit() != g.curSuit && isMinorLetter(d) && v.savedAOneNotrump && !g.auctionFlagB &&
        isMinorLetter(s) && noOpponentBidder() && firstSideSuitWithHonour() == kNoStrain &&
        grandControls) {
        raiseOurHighestSuitBid(s);
        v.decideAt('6', s);
        return;
    }
    // Rule 36. Partner's raise of our major, five of it and 20 together: our major, game from
    // below the three level.
    if (weLastBid && isMajorLetter(v.highSuit) && g.callLevel <= '3' && v.lastCallLen >= 5 &&
        g.combinedPoints >= 20 && s == v.highSuit && currentBidIsPartners() && !g.auctionFlagB &&
        noOpponentBidder()) {
        if (g.callLevel < '3') {
            setOurJumpBid();
            v.decideAt('4', s);
        } else {
            v.decide(s);
        }
        return;
    }
    // Rule 37. Otherwise: pass.
    v.pass();
}

}  // namespace

char firstUnbidGoodFourCardSuit() {
    markSuitsBidBySide();
    const AGlobal& g = sharedGlobal();
    constexpr std::array<Suit, 4> kOrder = {kSpades, kHearts, kDiamonds, kClubs};
    for (Suit suit : kOrder) {
        const bool named = g.suitBidInAuction[suitIndexSHDC(suit)] != 0;
        if (!named && lengthOfSuit(suit) >= 4 && workRank(suit, 2) >= kJack) {
            return strainChar(suit);
        }
    }
    return kNoStrain;
}

void forcingNotrumpFollowUpRules(Flag& decided, Flag& passWanted, char& strain) {
    ForcingNotrumpValues v{decided, passWanted, strain};
    const CallChars lastBid = ourLastBidCopy();
    v.lastBidStrain = lastBid[kCallStrain];
    v.lastBidBidder = lastBid[kCallLetter];
    v.lastCallLevel = ourLastCall(kCallLevel);
    v.lastCallStrain = ourLastCall(kCallStrain);
    std::int32_t length = 0;
    selectOurLastCallSuit(length);
    v.lastCallLen = length;
    v.savedDLevel = ourSavedCallD(kCallLevel);
    v.savedDStrain = ourSavedCallD(kCallStrain);
    v.longLen = longestSuitLength();
    v.highSuit = ourHighestSuitBid();
    v.savedAOneNotrump =
        ourSavedCallA(kCallLevel) == '1' && ourSavedCallA(kCallStrain) == kNotrumpLetter;

    if (twoSuitersAndLongSuitRules(v)) return;
    if (slamAndStrongHandRules(v)) return;
    if (preferenceRules(v)) return;
    if (partnerJumpAndGameRules(v)) return;
    forcingNotrumpRebidRules(v);
}
