#include "engine/bidding/framework/strong_two_suit_auction.h"

#include <cstdint>

#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/framework/michaels_calls.h"
#include "engine/bidding/framework/strong_two_later.h"
#include "engine/bidding/framework/strong_two_outcomes.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"

namespace {

using namespace strong_two;

class SuitAuction {
public:
    explicit SuitAuction(const StrongTwoTerms& t) : t_(t), g_(sharedGlobal()) {}
    // True when a rule acted (or handed over to the later stretch).
    bool run(bool fromJumpSlamRule);

private:
    bool partnersCall() const { return g_.callBidder == partnerLetter(); }
    bool doubled() const { return g_.callBidder == kDoubledMark; }
    bool twoNotrumpSaved() const { return t_.dLevel == '2' && t_.dStrain == kNotrumpLetter; }
    bool threeNotrumpSavedD() const { return t_.dLevel == '3' && t_.dStrain == kNotrumpLetter; }
    bool threeNotrumpSavedE() const { return t_.eLevel == '3' && t_.eStrain == kNotrumpLetter; }
    bool shared() const { return t_.longest == kNoSuit; }
    bool majorOrShared() const { return isMajorLetter(t_.longLetter) || shared(); }
    bool minorLong() const { return isMinorLetter(t_.longLetter); }
    bool lowSingleton() const { return t_.hasSingleton && !t_.bare; }
    Rank longCard(std::int32_t k) const { return workRank(t_.longest, k); }
    Rank lastCard(std::int32_t k) const { return cardOf(t_.lastStrain, k); }
    bool jumpBid() const { return ourSideMadeJumpBid() != 0; }
    // The notrump ask of B.37: switches suspended, the notrump flag cleared, then the ask.
    void notrumpAsk() {
        suspendConventionSwitches();
        clearOurSideFlagC();
        ask();
    }

    bool twoNotrumpRules(bool fromJumpSlamRule);
    bool doubledRules();
    bool slamRules();
    bool placementRules();
    bool longSuitRules();

    const StrongTwoTerms& t_;
    AGlobal& g_;
};

// B.1 to B.9: the 2NT rebid auctions, direct slams and partner's interference.
bool SuitAuction::twoNotrumpRules(bool fromJumpSlamRule) {
    const char e = t_.eStrain;
    const bool str = t_.strong;
    if (!fromJumpSlamRule) {
        // B.1. Partner's three-level suit over our 2NT: game in a major fit, else 3NT.
        if (str && !t_.benjamin && twoNotrumpSaved() && g_.callLevel == '3' && isStrainChar(e) &&
            e != kClubLetter && e != kNotrumpLetter) {
            if (isMajorLetter(e) && t_.held >= 3) {
                raiseAndBid('4', e);
            } else {
                bid('1', kNotrumpLetter);
            }
            return true;
        }
        // B.2. Stayman over our 2NT: a four-card major, else notrump or diamonds.
        if (str && twoNotrumpSaved() && e == kClubLetter && g_.callLevel == '3' && t_.stayman) {
            const std::int32_t spades = lengthOfSuit(kSpades);
            const std::int32_t hearts = lengthOfSuit(kHearts);
            char answer = kDiamondLetter;
            if (spades >= 4 && hearts < 4) {
                answer = kSpadeLetter;
            } else if (hearts >= 4) {
                answer = kHeartLetter;
            } else if (t_.aLevel == '2' && notFour333() == 0) {
                answer = kNotrumpLetter;
            }
            bid('3', answer);
            return true;
        }
        // B.3. Two losers or fewer: a small slam in our suit.
        if (!t_.noSuit && str && !t_.benjamin && t_.losers <= 2) {
            bid('6', t_.highest);
            g_.slamBidderLetter = g_.actingLetter;
            return true;
        }
        // B.3b. After our jump, a long suit: partner's suit back.
        if (t_.noSuit && str && jumpBid() && t_.length >= 7 && g_.callLevel <= '4') {
            bid('1', t_.dStrain);
            return true;
        }
    }
    // B.4. Game in our major after a jump, with all the aces or a void: the small slam.
    if (str && jumpBid() && isMajorLetter(t_.highest) && t_.game && g_.combinedPoints >= 32 &&
        (t_.fourAces || t_.hasVoid)) {
        bid('6', t_.highest);
        return true;
    }
    // B.5. The Benjamin 2NT auction: partner's three-level suit.
    if (ourConvention("myBenjF") && !t_.benjamin && str && t_.noSuit && twoNotrumpSaved() &&
        e != kNotrumpLetter && t_.eLevel == '3' && t_.held >= 4) {
        if (t_.hasVoid || t_.hasSingleton || g_.bidderHcp >= 28 || isMajorLetter(e)) {
            if (isMinorLetter(e)) {
                if (lastCard(2) < kQueen && t_.held < 5) {
                    bid(kNotrumpLetter);
                    return true;
                }
                setOurJumpBid();
                g_.newBidLevel = '5';
            }
            raiseAndBid(e);
            return true;
        }
        bid(kNotrumpLetter);
        return true;
    }
    // B.6. Support for partner's suit over our 2NT.
    if (t_.noSuit && str && g_.callLevel < '5' && twoNotrumpSaved() &&
        g_.callBidder != kRedoubledMark && g_.callStrain < e && t_.held >= 4 &&
        (!doubled() || !t_.partnerDoubleStands)) {
        raiseAndBid(e);
        return true;
    }
    // B.7. Nothing to add after our 2NT or jump.
    if (t_.noSuit && !t_.open && (twoNotrumpSaved() || jumpBid())) {
        pass();
        return true;
    }
    // B.8. Their four-level interference: double.
    const bool byOpponent = isSeatLetter(g_.callBidder) && g_.callBidder != g_.actingLetter &&
                            g_.callBidder != partnerLetter();
    if (t_.noSuit && str && !t_.fourAces && g_.callLevel >= '4' &&
        g_.callBidder != g_.actingLetter && g_.callBidder != partnerLetter() &&
        (byOpponent || (doubled() && !t_.partnerDoubleStands))) {
        doubleCall(true);
        return true;
    }
    // B.9. Partner's four-level suit with shortness or values: ask for aces.
    if (g_.callLevel == '4' && !t_.benjamin && t_.eLevel == '4' && t_.dLevel == '3' && !jumpBid() &&
        str && !partnerMadeJumpShift() && t_.noSuitNoFourAces && t_.held >= 4 &&
        lastCard(2) >= kJack &&
        ((g_.combinedPoints >= 24 && (t_.hasSingleton || t_.hasVoid)) ||
         (e != kNotrumpLetter && t_.losers <= 2 && t_.aStrain == kDiamondLetter) ||
         g_.bidderPoints >= 28)) {
        raiseAndAsk(e);
        return true;
    }
    return false;
}

// B.10 to B.14: our saved call D was doubled.
bool SuitAuction::doubledRules() {
    if (t_.dMark != kDoubledMark) return false;
    // B.10. Partner's double of their high contract stands.
    if (g_.callLevel > '4' && doubled() && t_.partnerDoubleStands) {
        pass();
        return true;
    }
    if (partnersCall()) {
        // B.11. Short in partner's suit: our long suit.
        if (t_.held <= 3 && !shared()) {
            bid(t_.longLetter);
            return true;
        }
        // B.12. High, or partner strong: pass.
        if (g_.callLevel > '4' || t_.strong) {
            pass();
            return true;
        }
        raiseAndAsk(t_.eStrain);  // B.13.
        return true;
    }
    // B.14. Their contract: double it. When it is already redoubled (our double of it was
    // redoubled) there is no double left to make, and our double stands: pass.
    if (g_.callBidder == kRedoubledMark) {
        pass();
        return true;
    }
    doubleCall(false);
    return true;
}

// B.15 to B.21: the direct slams, the grand-slam force and the cue-bid continuation.
bool SuitAuction::slamRules() {
    const char e = t_.eStrain;
    const bool str = t_.strong;
    const std::int32_t cp = g_.combinedPoints;
    // B.15 and B.16. A fit with a low singleton and slam values: seven, or ask.
    if (t_.noSuit && cp >= 29 && g_.callLevel < '5' && !t_.benjamin && t_.held >= 4 && str &&
        lowSingleton() && t_.aces >= 2) {
        if (t_.fourAces && (hasTwoOrMoreSingletons() || t_.hasVoid) && t_.kings == 2 &&
            lastCard(3) == kQueen) {
            bid('7', e);
        } else {
            raiseAndAsk(e);
        }
        return true;
    }
    // B.17. A fit with a low singleton: ask for aces.
    if (t_.noSuit && str && !t_.fourAces && !t_.benjamin && cp >= 25 &&
        (t_.held >= 4 || (t_.held == 3 && lastCard(3) == kQueen)) && t_.aces >= 2 &&
        lowSingleton() && !slamAskUnsafe()) {
        raiseAndAsk(e);
        return true;
    }
    // B.18. Support for partner's suit: slam, the grand-slam force, an ask, a jump or a raise.
    // Our saved call E must name the suit: after a double there it names none, and the rule
    // does not apply.
    if (t_.noSuitNoFourAces && str && isSuitLetter(e) && g_.callLevel < '6' && !t_.benjamin &&
        (t_.held >= 4 || (t_.held == 3 && lastCard(1) >= kJack))) {
        char level = '1';
        char strain = e;
        if (t_.hasVoid && cp >= 28 && t_.length >= 6 && longCard(5) == kTen &&
            lastCard(2) >= kJack && t_.aces >= 2) {
            level = '6';  // (a)
        } else if (e != t_.longLetter && t_.length >= 6 && t_.dStrain != e &&
                   longCard(3) == kQueen && t_.held >= 5 && t_.aces == 3 && cp >= 25 &&
                   t_.hasVoid) {
            // (b) The grand-slam force.
            level = '5';
            strain = kNotrumpLetter;
            g_.grandSlamForceLetter() = g_.actingLetter;
            if (g_.alert5NTGrandSlamF) g_.callAlertFlags[kAlertGrandSlamForce] = 1;
        } else if (t_.gameForcing && t_.hasSingleton && cp >= 25 && e != kNotrumpLetter &&
                   t_.aces >= 3 && g_.curSuit != g_.chosenSuit && lastCard(1) == kAce &&
                   !slamAskUnsafe()) {
            raiseAndAsk(e);  // (c)
            return true;
        } else if (t_.gameForcing || (t_.dStrain != e && t_.held >= 5)) {
            // (d) A jump raise.
            setOurJumpBid();
            raiseTwoLevels();
            level = g_.newBidLevel;
        }
        raiseOurHighestSuitBid(e);
        bid(level, strain);
        return true;
    }
    if (t_.noSuit) return false;
    // B.19. Cue bids made, a void and three kings: ask for aces.
    if (!t_.benjamin && t_.cue && g_.callLevel <= '4' && t_.aces >= 1 && t_.kings == 3 &&
        t_.hasVoid && cardOf(t_.highest, 1) != kAce && e != suitWithLength(0)) {
        ask();
        return true;
    }
    // B.20. Our minor at five after cue bids, a flat strong hand: notrump slam.
    if (g_.bidderHcp >= 22 && t_.aces >= 3 && t_.cue && !t_.benjamin && isMinorLetter(t_.highest) &&
        g_.callLevel == '5' && e != t_.highest && e != kNotrumpLetter && t_.length <= 4 &&
        lengthOf(t_.highest) < 4 && isBalanced()) {
        const bool grand = g_.bidderHcp >= 26 && t_.kings == 4 && holdsAnyQueen();
        bid(grand ? '7' : '6', kNotrumpLetter);
        return true;
    }
    // B.21. After cue bids: the next control or our suit (no call when there is neither).
    if (t_.cue) {
        const char next = chooseBidSuit(0, true);
        if (next == '0') {
            noCall();
        } else {
            bid(next);
        }
        return true;
    }
    return false;
}

// B.22 to B.45: placements of a hand whose side has named no suit of its own.
bool SuitAuction::placementRules() {
    const char e = t_.eStrain;
    const char a = t_.aStrain;
    const bool str = t_.strong;
    const std::int32_t cp = g_.combinedPoints;
    const std::int32_t p = g_.bidderPoints;
    const bool ns = t_.noSuit;
    const bool minorThreeOverNotrump = ns && a <= kDiamondLetter && e == kNotrumpLetter &&
                                       g_.callLevel == '3' && !t_.shortSuit && t_.aLevel == '3';
    // B.22. Our long minor with aces: a cue bid with a void, else ask.
    if (minorThreeOverNotrump && cardOf(a, 4) >= 4 && cardOf(a, 2) >= kTen &&
        (t_.aces >= 3 ||
         (a == kDiamondLetter &&
          (t_.aces >= 2 || (t_.aces == 1 && cardOf(kDiamondLetter, 1) == kKing))))) {
        // With a void the control is cue-bid; with no suit to cue-bid, the ask instead.
        const char cue = t_.hasVoid ? chooseCueBid() : '0';
        if (cue != '0') {
            setSideCueBidMade();
            bid(cue);
        } else {
            ask();
        }
        return true;
    }
    // B.23. Shortness and values over partner's 3NT: the Gerber-style ask.
    if (ns && !str && e == kNotrumpLetter && g_.callLevel == '3' && !t_.shortSuit &&
        t_.aLevel == '3' && (t_.hasVoid || lowSingleton()) && cp >= 24) {
        suspendAndAsk();
        return true;
    }
    // B.24. Our long minor over partner's 3NT: seven, six or the minor.
    if (minorThreeOverNotrump) {
        if (p >= 27 && (!ourConvention("myBenjF") || p >= 29)) {
            bid('7', t_.longLetter);
        } else if (p >= 24) {
            bid('6', t_.longLetter);
        } else {
            bid(t_.longLetter);
        }
        return true;
    }
    // B.25. A notrump slam stands.
    if (!t_.open && g_.callLevel > '5' && g_.callStrain == kNotrumpLetter) {
        pass();
        return true;
    }
    const char beside = fourCardSuitBesideLongest();
    const bool bothMinors = lengthOfSuit(kClubs) >= 4 && lengthOfSuit(kDiamonds) >= 4;
    // B.26. Support for partner's major beside a weak five-card minor.
    if (ns && t_.length == 5 && beside != kNoStrain && p <= 24 && minorLong() && str &&
        isMajorLetter(e) && longCard(1) < kKing &&
        (t_.held >= 3 || (t_.held == 2 && lastCard(2) >= kJack))) {
        raiseAndBid('1', e);
        return true;
    }
    // B.27. Both minors facing 3NT: no call.
    if (ns && t_.length == 5 && str && g_.bidderHcp < 25 && beside != kNoStrain && bothMinors &&
        threeNotrumpSavedE() && !t_.hasVoid) {
        noCall();
        return true;
    }
    // B.28. A good fit with all the aces: ask.
    if (ns && t_.held >= 4 && str && cp >= 27 && e != kNotrumpLetter && t_.eLevel == '3' &&
        lastCard(4) >= kTen && t_.fourAces && !slamAskUnsafe()) {
        raiseAndAsk(e);
        return true;
    }
    // B.29. A flat five-four with everything stopped: notrump.
    if (ns && str && t_.length == 5 && isMinorLetter(beside) && g_.callStrain == kNotrumpLetter &&
        g_.callLevel <= '2' && !t_.hasVoid && !t_.hasSingleton && stoppedSuitCount(true) == 4 &&
        !threeNotrumpSavedE()) {
        bid(kNotrumpLetter);
        return true;
    }
    // B.30. The four-card suit beside the long one.
    if (ns && str && t_.length == 5 && beside != kNoStrain &&
        !(bothMinors && threeNotrumpSavedE()) &&
        (t_.hasVoid || e < kSpadeLetter || t_.hasSingleton || t_.eLevel != '3')) {
        bid('1', beside);
        return true;
    }
    // B.31. Four-card support after Stayman, a minimum: raise.
    if (g_.callLevel <= '4' && ns && cp < 24 && t_.held == 4 && t_.stayman) {
        raiseAndBid('1', e);
        return true;
    }
    // B.32. Game reached after our 3NT.
    if (threeNotrumpSavedD() && a == kUnset && t_.game && isStrainChar(e)) {
        pass();
        return true;
    }
    // B.33. A balanced strong hand facing notrump: six or seven.
    if (ns && e == kNotrumpLetter && !t_.benjamin && t_.dStrain == kNotrumpLetter && t_.shortSuit &&
        p >= 25) {
        bid(p >= 28 ? '7' : '6', kNotrumpLetter);
        return true;
    }
    // B.34. A long good suit: bid it.
    if (str && !t_.game && ns && cp >= 25 && t_.length >= 7 && majorOrShared() &&
        longCard(3) == kQueen) {
        bid('1', t_.longLetter);
        return true;
    }
    // B.35. A long suit with the jack fourth and aces: ask.
    if (ns && t_.length >= 7 && !t_.benjamin && longCard(4) == kJack && cp >= 25 && t_.aces >= 2 &&
        !slamAskUnsafe() &&
        (!ourConvention("myRKCF") || kingFirstOrSecond(strainIndex(t_.lastStrain)))) {
        raiseAndAsk(t_.longLetter);
        return true;
    }
    // B.36. A second suit with values: ask.
    const char pattern = chooseSuitByPattern();
    if (!t_.benjamin && ns && !t_.game && a == kNotrumpLetter && cp >= 25 && t_.aces >= 2 &&
        pattern != kNoStrain && pattern != e && cardOf(pattern, 4) >= kTen && !slamAskUnsafe()) {
        raiseAndAsk(e);
        return true;
    }
    const bool notrumpGame = ns && e == kNotrumpLetter && !str && t_.game && partnersCall();
    // B.37. Shortness facing partner's notrump game: the ask.
    if (notrumpGame && t_.aces >= 2 && cp >= 24 && (t_.hasVoid || t_.hasSingleton) && p >= 23 &&
        !t_.shortSuit && longCard(2) >= kQueen) {
        notrumpAsk();
        return true;
    }
    // B.38. A very long suit with shortness and aces: the ask.
    if (notrumpGame && cp >= 20 && t_.length >= 8 &&
        (t_.hasVoid || (t_.hasSingleton && (!t_.bare || cp >= 23))) &&
        (t_.aces >= 3 || (t_.aces >= 2 && t_.longLetter == kDiamondLetter))) {
        notrumpAsk();
        return true;
    }
    // B.39. A two-suiter without aces: the ask with a major to show, else no call.
    if (ns && e == kNotrumpLetter && g_.callLevel <= '3' && t_.aces <= 1 && !t_.cue &&
        t_.twoSuiter && (!str || g_.bidderHcp >= 28)) {
        if (chooseUnbidSuit() > 'g') {
            notrumpAsk();
        } else {
            noCall();
        }
        return true;
    }
    // B.40. A two-suiter with a minor over partner's 3NT: the unbid suit.
    const char unbid = chooseUnbidSuit();
    if (notrumpGame && p >= 20 && minorLong() && g_.callLevel == '3' &&
        g_.callStrain == kNotrumpLetter && t_.twoSuiter && unbid != kNoStrain) {
        bid(unbid);
        return true;
    }
    // B.41. A minor with a minimum facing partner's notrump game: no call.
    if (notrumpGame && p <= 23 && minorLong()) {
        noCall();
        return true;
    }
    // B.42. Our minor at four or five after notrump: the small slam.
    if (!ns && isMinorLetter(t_.highest) && (g_.callLevel == '4' || g_.callLevel == '5') &&
        a == kNotrumpLetter && cp >= 25) {
        bid('6', t_.length < 7 && !holdsAgreedSuitQueen() ? kNotrumpLetter : t_.highest);
        return true;
    }
    // B.43. A short minor and values facing notrump: the ask.
    if (minorLong() && !t_.benjamin && p >= 25 && t_.shortSuit && e == kNotrumpLetter &&
        a == kNotrumpLetter && g_.callLevel < '5') {
        notrumpAsk();
        return true;
    }
    // B.44. A minimum with partner's repeated major: raise.
    if (t_.dStrain <= kDiamondLetter && ns && a == e && t_.length < 7 && !t_.game && !str &&
        a > 'g' && t_.held >= 2 && cp <= 24 && !t_.hasVoid && !t_.hasSingleton) {
        raiseAndBid('1', e);
        return true;
    }
    // B.45. Partner's game in our suit over their interference, with a void: no call.
    if (str && !ns && cp < 29 && partnersCall() && t_.highest == g_.callStrain && t_.hasVoid &&
        e == t_.highest && t_.game && theirLastBid(kCallLevel) > '2') {
        noCall();
        return true;
    }
    return false;
}

// B.46 to B.53: the cue bid with a void, the minors, and the long-suit placements.
bool SuitAuction::longSuitRules() {
    const char e = t_.eStrain;
    const char a = t_.aStrain;
    const bool str = t_.strong;
    const bool ns = t_.noSuit;
    const std::int32_t cp = g_.combinedPoints;
    // B.46. A void in a suit auction: a cue bid, else five of our suit.
    if (!t_.benjamin && g_.callLevel <= '4' && !ns && !doubled() && t_.hasVoid) {
        const char cue = chooseCueBid();
        if (cue == '0') {
            if (partnersCall() && t_.highest == g_.callStrain && g_.callLevel == '3') {
                setOurJumpBid();
            }
            bid('5', t_.highest);
        } else {
            setSideCueBidMade();
            bid('1', cue);
        }
        return true;
    }
    const bool quiet = !doubled() && g_.callStrain != kNotrumpLetter && ns && !str && a != e;
    // B.47. Stayman without a major: the longer minor.
    const std::int32_t clubs = lengthOfSuit(kClubs);
    const std::int32_t diamonds = lengthOfSuit(kDiamonds);
    if (quiet && t_.held <= 3 && t_.stayman && (clubs >= 4 || diamonds >= 4)) {
        bid(diamonds >= clubs ? kDiamondLetter : kClubLetter);
        return true;
    }
    // B.48. A balanced strong hand with an ace-headed suit: 6NT.
    const char newSuit = chooseNewSuitToBid();
    if (quiet && g_.callLevel <= '6' && t_.held <= 3 && g_.bidderHcp >= 25 && isBalanced() &&
        newSuit != kNoStrain && cardOf(newSuit, 1) == kAce) {
        bid('6', kNotrumpLetter);
        return true;
    }
    // B.49. A minor to show under Benjamin twos.
    if (ns && t_.held < 4 && !t_.benjamin && g_.callLevel <= '3' && ourConvention("myBenjF") &&
        !doubled() && a == kNotrumpLetter && g_.callStrain != kNotrumpLetter && !str &&
        isMinorLetter(newSuit)) {
        raiseAndBid(newSuit);
        return true;
    }
    // B.50. Our long suit with the queen third.
    if (!str && !t_.benjamin && g_.callLevel <= '4' && ns && !t_.shortSuit &&
        longCard(3) == kQueen && t_.held <= 3 && g_.callStrain < t_.longLetter && a != e &&
        g_.bidderHcp >= 23 && !t_.hasVoid) {
        bid(t_.longLetter);
        return true;
    }
    // B.51. A long suit with tricks and shortness facing notrump: the ask.
    if (g_.callLevel <= '3' && t_.length >= 7 && t_.length + t_.playingTricks >= 11 && cp >= 20 &&
        !doubled() && e == kNotrumpLetter && a == kNotrumpLetter && !str && !g_.auctionFlagG &&
        !t_.suitOrFourAces && (t_.hasVoid || (t_.hasSingleton && (!t_.bare || cp >= 22))) &&
        g_.auctionLetterPair[2] == kNoStrain && t_.aces >= 2) {
        notrumpAsk();
        return true;
    }
    const bool sixOrSeven = (t_.length == 6 || t_.length == 7) && g_.bidderHcp <= 24;
    // B.52. Doubled: the later stretch from its second rule.
    if (sixOrSeven && doubled()) {
        strongTwoLaterRules(t_, true);
        return true;
    }
    // B.53. A six- or seven-card suit facing partner's notrump.
    if (!(sixOrSeven && !g_.auctionFlagG && a == kNotrumpLetter && !str && !t_.suitOrFourAces &&
          t_.held < 4)) {
        return false;
    }
    const char longLetter = t_.longLetter;
    const char gameLevel = isMajorLetter(longLetter) ? '4' : '5';
    // 1. Seven cards with tricks and aces: six.
    if (t_.length >= 7 && t_.held < 3 && e != kNotrumpLetter &&
        t_.length + t_.playingTricks >= 12 && !t_.hasVoid && t_.aces >= 3 && cp >= 25) {
        bid('6', longLetter);
        return true;
    }
    // 2. A six-card minor: the ask with aces, else 3NT.
    if (t_.length < 7 && minorLong() && !t_.hasVoid && g_.callLevel <= '3') {
        if (t_.aces >= 3 && g_.bidderPoints >= 25) {
            suspendAndAsk();
        } else {
            bid('3', kNotrumpLetter);
        }
        return true;
    }
    // 3. A suit already named: game in the long suit.
    if (!ns) {
        bid(gameLevel, longLetter);
        return true;
    }
    // 4. Void in partner's suit with the ace of ours: six or seven.
    if (t_.held == 0 && longCard(1) == kAce && e != kNotrumpLetter && t_.aces >= 3 && cp >= 25) {
        const bool grand = t_.length >= 7 && longCard(3) == kQueen && longCard(4) >= kJack &&
                           cp >= 27 && g_.callStrain == suitWithLength(0);
        bid(grand ? '7' : '6', longLetter);
        return true;
    }
    // 5. A long suit with a low singleton: raise partner's suit and ask.
    if (t_.length >= 7 && e < longLetter && t_.held < 2 && longCard(3) == kQueen &&
        e != kNotrumpLetter && t_.aces >= 2 && cp >= 25 && lowSingleton() && !slamAskUnsafe()) {
        raiseAndAsk(e);
        return true;
    }
    // 6. Facing notrump with the queen third: the ask.
    if (e == kNotrumpLetter && longCard(3) == kQueen && t_.aces >= 2 && cp >= 25) {
        suspendAndAsk();
        return true;
    }
    // 7. Void in partner's suit, a red two-suiter with aces: 5C.
    const bool overThreeNotrump = g_.callLevel == '3' && g_.callStrain == kNotrumpLetter;
    if (t_.held == 0 && t_.length == 6 && longLetter != kClubLetter && e == kNotrumpLetter &&
        t_.aces >= 3 && cp >= 24 && overThreeNotrump && lengthOfSuit(kHearts) >= 5) {
        setJumpShift(kClubLetter);
        bid('5', kClubLetter);
        return true;
    }
    // 8. A long major with the king second over 3NT: the ask with shape, else game.
    if (majorOrShared() && t_.length >= 7 && e == kNotrumpLetter && longCard(2) == kKing &&
        t_.aces >= 2 && cp >= 24 && overThreeNotrump) {
        if (hasTwoVoids() || (t_.hasVoid && t_.hasSingleton)) {
            suspendAndAsk();
        } else {
            bid(gameLevel, longLetter);
        }
        return true;
    }
    // 9. Game in the long suit.
    bid(gameLevel, longLetter);
    return true;
}

bool SuitAuction::run(bool fromJumpSlamRule) {
    return twoNotrumpRules(fromJumpSlamRule) || doubledRules() || slamRules() || placementRules() ||
           longSuitRules();
}

}  // namespace

void strongTwoSuitAuctionRules(const StrongTwoTerms& terms, bool fromJumpSlamRule) {
    SuitAuction rules(terms);
    if (rules.run(fromJumpSlamRule)) return;
    // Nothing here acted: the later stretch from its first rule.
    strongTwoLaterRules(terms, false);
}
