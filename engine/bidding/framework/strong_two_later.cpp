#include "engine/bidding/framework/strong_two_later.h"

#include "engine/bidding/framework/strong_two_later_rules.h"

#include <cstdint>

#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/opening/shared_stage_tests.h"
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
#include "engine/core/stoppers.h"
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"

namespace strong_two_later {

// V.1 to V.17. Returns true when a rule acted.
bool Later::vRules(bool afterDouble) {
    const char e = t_.eStrain;
    const char a = t_.aStrain;
    const bool str = t_.strong;
    if (!afterDouble) {
        // V.1 A long major with all the aces and a singleton ace: bid it.
        const char singleton = suitWithLength(1);
        if (notDoubled() && t_.noSuit && t_.held <= 2 && g_.callLevel <= '3' &&
            g_.bidderHcp <= 28 && g_.combinedPoints >= 32 && t_.length >= 6 && majorOrShared() &&
            tricks() >= 10 && t_.kings <= 3 && str && t_.aces == 4 &&
            cardOf(singleton, 1) == kAce) {
            bid(t_.longLetter);
            return true;
        }
    }
    // V.2 Partner's suit repeated, a long suit with tricks: bid it.
    if (notDoubled() && t_.held <= 1 && a == e && !g_.auctionFlagG && a != kUnset &&
        t_.length >= 6 && g_.callStrain != kNotrumpLetter && !str && !t_.suitOrFourAces &&
        tricks() >= 11 && g_.callStrain < t_.longLetter && g_.callLevel <= '4' &&
        g_.combinedPoints >= 20) {
        bid(t_.longLetter);
        return true;
    }
    // V.3 Two different majors and a flat minimum: 3NT.
    if (t_.shortSuit && g_.bidderHcp <= 24 && g_.callLevel <= '3' && notDoubled() &&
        isMajorLetter(a) && isMajorLetter(e) && a != e && !g_.auctionFlagG && t_.noSuit &&
        t_.held < 4 && !str && !t_.hasVoid && !t_.hasSingleton) {
        bid('3', kNotrumpLetter);
        return true;
    }
    // V.4 Partner's lead-directing double and a long suit of our own: bid it.
    if (notDoubled() && t_.length >= 7 && tricks() >= 11 && t_.held <= 1 && g_.auctionFlagG &&
        partnerSuitControlled() && t_.noSuit && !str && g_.callStrain != kNotrumpLetter && a != e &&
        t_.losers >= 6 && e != kNotrumpLetter && g_.bidderHcp <= 16 && !slamAskUnsafe()) {
        bid(t_.longLetter);
        return true;
    }
    // V.5 Exactly 21 and a long major: bid it.
    if (notDoubled() && t_.length >= 6 && majorOrShared() && tricks() >= 9 && t_.held <= 2 &&
        e < kHeartLetter && t_.noSuit && !str && g_.callStrain != kNotrumpLetter && a != e &&
        t_.losers >= 6 && e != kNotrumpLetter && g_.bidderHcp == 21) {
        bid(t_.longLetter);
        return true;
    }
    // V.6 Our notrump, Stayman and a balanced 23 with the aces: 6NT.
    if (notDoubled() && !g_.auctionFlagG && a == kNotrumpLetter && t_.noSuit && t_.fourAces &&
        !str && g_.bidderHcp >= 23 && e == kDiamondLetter && (minorLong() || t_.longest == 0) &&
        isBalanced() && t_.stayman) {
        bid('6', kNotrumpLetter);
        return true;
    }
    // V.7 Partner's four-level call, the aces and a flat minor hand: 6NT.
    if (partnersCall() && t_.noSuit && a != kNotrumpLetter && a != e && e != kNotrumpLetter &&
        !str && g_.callLevel == '4' && g_.callStrain != kNotrumpLetter && !t_.hasVoid &&
        !t_.hasSingleton && g_.bidderPoints >= 25 && minorLong() && t_.aces == 4) {
        bid('6', kNotrumpLetter);
        return true;
    }
    // V.8 The ace ask.
    if (aceAsk()) return true;
    // V.9 Both our calls in notrump: six or seven in the long suit.
    if (t_.noSuit && e == kNotrumpLetter && a == kNotrumpLetter && !t_.benjamin &&
        g_.callLevel == '3' && !t_.shortSuit) {
        bid(g_.bidderPoints >= 27 ? '7' : '6', t_.longLetter);
        return true;
    }
    // V.10 A suit agreed, all the aces and all the kings: seven.
    if (suitNamed() && t_.fourAces && !t_.benjamin && countTopHonoursOfRank(kKing) == 4) {
        bid('7', highest());
        return true;
    }
    // V.11 Partner's notrump and a second five-card suit: bid it.
    const char otherFive = firstOtherFiveCardSuit();
    if (e == kNotrumpLetter && !t_.open && g_.callLevel == '3' && otherFive != '0' &&
        (g_.callStrain != kNotrumpLetter || otherFive != kClubLetter)) {
        bid('1', otherFive);
        return true;
    }
    const bool twoLevelNotrump =
        t_.noSuit && !t_.benjamin && str && e == kNotrumpLetter && g_.callLevel == '2';
    // V.12 Partner's 2NT: a long solid suit with shortness asks, a strong hand shows a suit.
    if (twoLevelNotrump) {
        if (t_.length >= 8 && g_.combinedPoints >= 28 && longCard(4) == kJack &&
            (t_.hasVoid || t_.hasSingleton || twoOrMoreSingletons() || twoOrMoreVoids())) {
            raiseAndAsk(t_.longLetter);
            return true;
        }
        const char newSuit = chooseNewSuitToBid();
        if (!t_.shortSuit && !ourSideMadeJumpBid() &&
            ((g_.bidderHcp >= 25 && singletonNotBare()) || (g_.bidderHcp >= 23 && t_.hasVoid)) &&
            t_.aces == 4 && newSuit != kNoStrain) {
            bid(newSuit);
            return true;
        }
    }
    const bool twoNotrumpNoJump = twoLevelNotrump && !t_.shortSuit && !ourSideMadeJumpBid();
    // V.13 Partner's 2NT, a void and three aces: six.
    if (twoNotrumpNoJump && g_.bidderHcp >= 23 && t_.hasVoid && t_.aces == 3 &&
        longCard(3) == kQueen) {
        bid('6', t_.longLetter);
        return true;
    }
    // V.14 Partner's 2NT: our saved suit, or a jump to four.
    if (twoNotrumpNoJump) {
        const bool minimum = g_.bidderHcp <= 24 && t_.length <= 7 &&
                             (longCard(1) < kKing || longCard(4) < kTen ||
                              (t_.length < 7 && (g_.bidderPoints < 25 || g_.bidderPoints > 28)));
        if (minimum) {
            bid('1', t_.dStrain);
        } else {
            setOurJumpBid();
            bid('4', t_.dStrain);
        }
        return true;
    }
    // V.15 Game reached after our jump without slam shape: no call.
    if (suitNamed() && !t_.hasVoid && ourSideMadeJumpBid() && t_.game &&
        ((!t_.hasSingleton && g_.combinedPoints < 24) ||
         (t_.hasSingleton && t_.bare && g_.combinedPoints <= 25))) {
        noCall();
        return true;
    }
    // V.16 Partner's 2NT, a balanced 24 with a five-card major: four of it.
    if (t_.length == 5 && g_.bidderHcp >= 24 && majorOrShared() && t_.playingTricks >= 4 &&
        !t_.benjamin && str && theirSavedALevelBlank() && eIsTwoNotrump() && g_.callLevel == '2' &&
        isBalanced()) {
        setOurJumpBid();
        bid('4', t_.longLetter);
        return true;
    }
    // V.17 Partner's 2NT and every suit stopped: notrump.
    if (t_.length >= 1 && t_.length <= 6 && !t_.benjamin && str && theirSavedALevelBlank() &&
        eIsTwoNotrump() && g_.callLevel <= '3' && stoppedSuitCount(true) == 4) {
        bid('1', kNotrumpLetter);
        return true;
    }
    return false;
}

// V.8 The ace ask and the agreed suit it leaves.
bool Later::aceAsk() {
    const char e = t_.eStrain;
    const bool str = t_.strong;
    const bool strongAsk =
        str && t_.losers <= 2 && e != kNotrumpLetter &&
        (t_.aces >= 2 || (suitNamed() && t_.aces == 1 && holdsKingInOurHighestSuit()));
    const bool plainAsk = !str && (t_.aces != 4 || t_.aStrain != kUnset);
    if (!(notDoubled() && (!g_.auctionFlagG || partnerSuitControlled()) &&
          g_.callStrain != kNotrumpLetter && (plainAsk || strongAsk) && !slamAskUnsafe() &&
          (!str || e != suitWithLength(0)) && !t_.hasVoid)) {
        return false;
    }
    if (partnersCall() && !madeJumpShift()) raiseOurHighestSuitBid(g_.callStrain);
    Flag decided = 0;
    char strain = kNoStrain;
    askForAcesFourNotrump(decided, strain);
    makeCall(strain);
    // The suit the ask agrees.
    const bool eGood = lengthOf(e) >= 4 && cardOf(e, 2) >= kJack;
    const bool aGood = t_.aStrain != kDiamondLetter && isSuitLetter(t_.aStrain) &&
                       lengthOf(t_.aStrain) >= 4 && cardOf(t_.aStrain, 2) >= kJack;
    const bool aEqualsE =
        t_.aStrain == e && (t_.held >= 3 || (t_.held == 2 && lastCard(1) >= kJack));
    if (decided && t_.noSuit && isStrainChar(e) && t_.held >= 4 && !t_.stayman && eGood) {
        raiseOurHighestSuitBid(e);
    } else if (decided && t_.stayman && t_.held >= 4) {
        raiseOurHighestSuitBid(e);
    } else if (t_.noSuit && (aGood || aEqualsE)) {
        raiseOurHighestSuitBid(t_.aStrain);
    } else if (ourHighestSuitBid() == kNoStrain &&
               (t_.dStrain == kHeartLetter || t_.dStrain == kSpadeLetter) && t_.length >= 6 &&
               longCard(3) == kQueen) {
        raiseOurHighestSuitBid(kNoStrain);
        raiseOurHighestSuitBid(t_.dStrain);
    }
    return true;
}

// W.12 Returns true when it acted; toG when the Benjamin weak hand goes to G.1.
bool Later::wTwelve(bool& toG) {
    const char h = highest();
    const bool major = isMajorLetter(h);
    if (!(t_.strong && suitNamed() && !t_.game)) return false;
    if ((major && g_.combinedPoints < 25) || (!major && g_.combinedPoints < 28)) return false;
    if (t_.benjamin && ((major && g_.combinedPoints < 28) || (!major && g_.combinedPoints < 31))) {
        toG = true;
        return false;
    }
    if (g_.combinedPoints >= 28 &&
        ((t_.aces == 4 && t_.hasSingleton) || (t_.aces >= 3 && t_.hasVoid))) {
        bid('6', h);
        return true;
    }
    if (t_.eStrain == h && g_.combinedPoints >= 29 && cardOf(h, 5) == kNine && t_.aces == 4 &&
        isBalanced()) {
        bid('6', h);
    } else if (major || (isMinorLetter(h) && g_.callLevel == '4')) {
        bid('1', h);
    } else {
        bid(h);
    }
    return true;
}

// W.1 to W.13. Returns true when a rule acted.
bool Later::wRules() {
    const char e = t_.eStrain;
    const char a = t_.aStrain;
    const bool str = t_.strong;
    const char h = highest();
    // W.1 Their call over our game: our suit at six with few losers or great shape. Our saved
    // call D must name the suit (after our double there it names none).
    if (!t_.benjamin && !partnersCall() && t_.game && g_.callLevel <= '5' &&
        namesStrain(t_.dStrain)) {
        const char theirs = theirBidStrain();
        const bool shape =
            !t_.cue && isSuitLetter(theirs) && lengthOf(theirs) <= 1 &&
            (hasTwoOrMoreSingletons() ||
             (!str && g_.combinedPoints >= 24 && a == e && g_.callLevel == '5' && notDoubled() &&
              lettersBlank() && t_.aces >= 2 && t_.length >= 7 && t_.playingTricks >= 4 &&
              t_.held <= 1 && (hasTwoVoids() || (t_.hasVoid && t_.hasSingleton))));
        bid(t_.losers < 3 || shape ? '6' : '1', t_.dStrain);
        return true;
    }
    // W.2 Our contract doubled and four of our first suit: back to it.
    if (g_.callBidder == kDoubledMark && !str && lengthOf(a) >= 4 && g_.callLevel < '5') {
        raiseAndBid('1', a);
        return true;
    }
    // W.3 Their saved call, a long suit and quick tricks: bid it.
    const std::int32_t loserLimit = ourSideVulnerable() ? 8 : 10;
    if (!t_.shortSuit && !theirSavedALevelBlank() && g_.callStrain < t_.longLetter &&
        (g_.callLevel == '4' || g_.callLevel == '5') && t_.losers <= loserLimit &&
        longSuitPlusQuickTricksOver9()) {
        bid('1', t_.longLetter);
        return true;
    }
    // W.4 Our suit agreed, three aces and shortness: six.
    if (!t_.shortSuit && suitNamed() && !t_.benjamin && !t_.game && str && longCard(3) == kQueen &&
        t_.aces >= 3 && g_.combinedPoints >= 23 &&
        (t_.hasVoid ||
         (g_.combinedPoints >= 25 && t_.hasSingleton && (!t_.bare || g_.combinedPoints >= 27) &&
          (t_.aces == 4 || cardOf(suitWithLength(1), 1) != kAce)))) {
        bid('6', h);
        return true;
    }
    // W.5 A cue bid with slam values and a low singleton.
    if (!t_.shortSuit && suitNamed() && !t_.benjamin && str && !t_.game &&
        g_.combinedPoints >= 25 && t_.aLevel == '2' && singletonNotBare()) {
        const char cue = chooseCueBid();
        if (cue != '0' && (g_.callLevel == '3' || (g_.callLevel == '4' && h < cue))) {
            cueBid(cue, h);
            return true;
        }
    }
    // W.6 Partner's suit agreed, three aces and a low singleton: ask.
    if (suitNamed() && e == h && t_.aces >= 3 && g_.combinedPoints >= 24 && !t_.benjamin && str &&
        singletonNotBare() && g_.callLevel <= '4' && !t_.hasVoid && !madeJumpShift()) {
        ask();
        return true;
    }
    // W.7 A major agreed at the three level with aces: cue-bid.
    if (!t_.shortSuit && isMajorLetter(h) && g_.callLevel <= '3' && e == h &&
        g_.combinedPoints >= 24 && t_.aces >= 3 && str && !t_.game) {
        cueBid(chooseCueBid(), e);
        return true;
    }
    // W.8 A strict long suit, a singleton and 28: ask.
    if (suitNamed() && str && !t_.game && g_.combinedPoints >= 28 && t_.longest != 0 &&
        t_.hasSingleton) {
        ask();
        return true;
    }
    // W.9 Shortness and 25: ask, or cue-bid.
    if (suitNamed() && !t_.benjamin && str && !t_.game && g_.combinedPoints >= 25 &&
        (t_.hasVoid || t_.hasSingleton)) {
        if (t_.hasSingleton && (h != kClubLetter || t_.aces >= 3) && !slamAskUnsafe()) {
            ask();
        } else {
            cueBid(chooseCueBid(), h);
        }
        return true;
    }
    // W.10 Twenty-eight and partner's suit agreed at three: ask.
    if (str && g_.bidderHcp >= 28 && suitNamed() && !t_.game && e == h && t_.eLevel == '3' &&
        !slamAskUnsafe()) {
        ask();
        return true;
    }
    // W.11 A balanced 29 with the aces: ask.
    if (str && suitNamed() && !t_.game && e == h && g_.combinedPoints >= 29 && t_.aces == 4 &&
        !holdsKingInOurHighestSuit() && cardOf(h, 5) == kNine && isBalanced() && !slamAskUnsafe()) {
        ask();
        return true;
    }
    // W.12 Our suit agreed and values: game or slam in it.
    bool toG = false;
    if (wTwelve(toG)) return true;
    if (toG) return false;
    // W.13 Our jump and partner's minor: our suit at the right level.
    if (suitNamed() && e != h && !t_.benjamin && e != kNotrumpLetter && ourSideMadeJumpBid() &&
        str &&
        ((g_.callLevel == '4' && isMinorLetter(h)) ||
         (g_.callLevel == '5' && h == kDiamondLetter && e == kClubLetter))) {
        const std::int32_t cp = g_.combinedPoints;
        const bool lowSingletonInE = lengthOf(e) == 1 && cardOf(e, 1) < kKing;
        char level = '1';
        if (cp >= 25) {
            if ((t_.aces == 4 && t_.hasSingleton) || (t_.aces >= 2 && t_.hasVoid) ||
                (t_.aces >= 3 && lowSingletonInE)) {
                level = '6';
            } else if (cp < 28 || t_.aces < 3) {
                level = '1';
            } else if (t_.hasVoid) {
                level = '6';
            } else if (stoppedSuitCount(false) < 3) {
                level = '1';
            } else {
                level = '6';
            }
        }
        bid(level, h);
        return true;
    }
    return false;
}

// G.7 and its sub-rules.
bool Later::gSeven() {
    const char e = t_.eStrain;
    const char h = highest();
    const std::int32_t cp = g_.combinedPoints;
    if (!(suitNamed() && !t_.strong && g_.callLevel <= '5' && e == h &&
          (cp >= 25 || (cp >= 20 && (t_.hasSingleton || t_.hasVoid))))) {
        return false;
    }
    const bool atFiveInE = g_.callLevel == '5' && e == g_.callStrain;
    if (atFiveInE && isMinorLetter(e) && cp >= 25 && (t_.hasVoid || singletonNotBare()) &&
        t_.aces >= 3) {
        bid(e);
        return true;
    }
    const char theirs = theirBidStrain();
    if (atFiveInE && isMajorLetter(h) && cp >= 25 &&
        (t_.aces >= 3 || (t_.aces >= 2 && cardOf(h, 2) == kQueen)) && !theirBidUnrecorded() &&
        cardOf(theirs, 2) == kKing) {
        bid(e);
        return true;
    }
    if (atFiveInE && isMinorLetter(e) && cp <= 23 && t_.aces < 2) {
        refuse();
        return true;
    }
    if (t_.hasVoid) {
        cueBid(chooseCueBid(), h);
        return true;
    }
    const bool blackwood = ourConvention("myBlackWoodF");
    if (blackwood && g_.callLevel <= '4' && !t_.hasVoid &&
        (t_.aces >= 2 || (t_.aces == 1 && holdsKingInOurHighestSuit()))) {
        ask();
        return true;
    }
    if (blackwood && e > kClubLetter && g_.callLevel <= '4' && t_.fourAces &&
        t_.aStrain == kNotrumpLetter && e == g_.callStrain) {
        ask();
        return true;
    }
    if (atFiveInE && t_.game &&
        (t_.aces == 4 ||
         (t_.aces == 3 && (t_.hasVoid || singletonNotBare() || (t_.hasSingleton && cp >= 25))))) {
        bid(e);
        return true;
    }
    if (e == g_.callStrain && t_.game) {
        refuse();
        return true;
    }
    bid(e);
    return true;
}

// G.1 to G.22. Returns true when a rule acted.
bool Later::gRules() {
    const char e = t_.eStrain;
    const char a = t_.aStrain;
    const bool str = t_.strong;
    const char h = highest();
    const std::int32_t cp = g_.combinedPoints;
    // G.1 Partner's notrump after our jump shift: our major.
    if (e == kNotrumpLetter && majorOrShared() && !t_.shortSuit && !t_.benjamin && str &&
        g_.callLevel == '3' && madeJumpShift()) {
        bid('1', t_.longLetter);
        return true;
    }
    // G.2 Partner's suit with three to the jack: raise.
    if (t_.length < 7 && t_.noSuit && g_.callLevel <= '3' && partnersCall() && str &&
        !t_.benjamin && (g_.callLevel != '3' || g_.callStrain != kNotrumpLetter) &&
        g_.bidderPoints >= 22 && !t_.hasSingleton && !t_.hasVoid &&
        (e == kHeartLetter || e == kSpadeLetter || e == kNotrumpLetter) && t_.held >= 3 &&
        lastCard(3) >= kJack) {
        raiseAndBid(g_.callStrain);
        return true;
    }
    // G.3 Our notrump, a suit agreed with its queen and shortness: ask.
    if (suitNamed() && !t_.shortSuit && !t_.benjamin && t_.aces >= 2 && g_.callLevel <= '4' &&
        a == kNotrumpLetter && g_.bidderPoints >= 20 && (t_.hasSingleton || t_.hasVoid) &&
        holdsAgreedSuitQueen()) {
        ask();
        return true;
    }
    // G.4 Our long suit agreed, a low singleton and 24: ask.
    if (suitNamed() && str && h == t_.longLetter && t_.aces >= 2 && singletonNotBare() &&
        cp >= 24 && t_.length >= 7 && tricks() >= 11 && g_.callLevel <= '4' && !t_.hasVoid) {
        ask();
        return true;
    }
    // G.5 Our suit agreed below game: bid it.
    if (suitNamed() && str && !t_.benjamin && !t_.game) {
        bid('1', h);
        return true;
    }
    // G.6 A void and kings with partner's suit agreed: seven, or cue-bid.
    if (suitNamed() && !t_.benjamin && g_.callLevel <= '4' && e == h && cp >= 25 && t_.hasVoid &&
        t_.aces >= 2 && t_.kings == 3 && t_.length >= 7) {
        if (t_.aces == 3 && holdsAnyQueen()) {
            bid('7', e);
        } else {
            cueBid(chooseCueBid(), h);
        }
        return true;
    }
    // G.7
    if (gSeven()) return true;
    // G.8 A side suit with an honour above the current call.
    const char side = firstSideSuitWithHonour();
    if (t_.noSuit && !t_.shortSuit && str && t_.held <= 1 && !t_.game && e != kNotrumpLetter &&
        !t_.cue && isSuitLetter(side) && side > g_.callStrain && side != t_.dStrain) {
        bid('1', side);
        return true;
    }
    // G.9 A long suit, the aces and a singleton: six.
    if (t_.noSuit && !t_.benjamin && cp >= 29 && !t_.shortSuit && str && tricks() >= 10 &&
        (t_.aces == 4 || (t_.aces == 3 && t_.hasVoid)) && t_.eLevel > '2' && t_.held <= 2 &&
        !t_.game && e != kNotrumpLetter && !t_.cue && t_.hasSingleton) {
        bid('6', t_.longLetter);
        return true;
    }
    // G.10 Partner's jump shift to notrump.
    if (!t_.benjamin && partnersCall() && t_.noSuit && str && e == kNotrumpLetter &&
        g_.callLevel == '3' && !t_.cue && partnerMadeJumpShift()) {
        if (t_.eLevel != '2' && g_.bidderPoints >= 28 &&
            ((t_.length >= 6 && tricks() >= 11) || (t_.length >= 7 && tricks() >= 10)) &&
            (t_.aces == 4 || (t_.aces == 3 && t_.hasVoid))) {
            bid('6', t_.longLetter);
            return true;
        }
        if (g_.bidderHcp < 28 && !ourConvention("myHerbF") && !t_.hasVoid && !t_.hasSingleton) {
            noCall();
            return true;
        }
        if (t_.longest != kDiamonds || t_.length >= 8) {
            bid('1', t_.longLetter);
            return true;
        }
    }
    // G.11 Shortness in their suit and two aces: six of our suit.
    const char theirs = theirLastBidStrain();
    const bool shortTheirs =
        isSuitLetter(theirs) && (lengthOf(theirs) == 0 || (lengthOf(theirs) == 1 && !t_.bare));
    const bool honourSingletons =
        str && g_.bidderHcp <= 22 && (otherSingletonHonour() || twoSingletonHonours());
    if (suitNamed() && g_.bidderHcp >= 19 && shortTheirs && t_.aces >= 2 && !honourSingletons) {
        bid('6', h);
        return true;
    }
    // G.12 Clubs agreed in a short hand: ask, or five clubs.
    if (suitNamed() && h == kClubLetter && t_.shortSuit && e == h && g_.callLevel < '5' && !str) {
        if (cp >= 24 && t_.aces >= 2 && !ourConvention("myGerberF")) {
            ask();
        } else {
            bid('5', kClubLetter);
        }
        return true;
    }
    // G.13 Our minor at five with the aces: on to six.
    if (suitNamed() && isMinorLetter(h) && !str && lengthOf(h) >= 6 && g_.callLevel == '5' &&
        h == g_.callStrain && cp >= 24 &&
        (t_.aces == 4 || (t_.aces == 3 && cardOf(a, 1) != kAce))) {
        bid('1', h);
        return true;
    }
    const bool threeNotrump = callIs('3', kNotrumpLetter);
    // G.14 Partner's 3NT after our notrump, a void and aces: ask with the switches suspended.
    if (t_.noSuit && e == kNotrumpLetter && t_.shortSuit && !t_.benjamin && a == kNotrumpLetter &&
        threeNotrump && g_.bidderHcp >= 21 && t_.aces >= 2 && t_.hasVoid) {
        suspendAndAsk();
        return true;
    }
    // G.15 The same with a low singleton: a new suit.
    const char newSuit = chooseNewSuitToBid();
    if (t_.noSuit && t_.shortSuit && a == kNotrumpLetter && e == kNotrumpLetter && threeNotrump &&
        g_.bidderHcp >= 21 && t_.aces >= 2 && singletonNotBare() && newSuit != kNoStrain) {
        bid('1', newSuit);
        return true;
    }
    // G.16 Partner repeated our suit at three: ask, or raise.
    if (t_.noSuit && !str && t_.length <= 7 && a == e && g_.callLevel == '3' &&
        g_.callStrain != kNotrumpLetter) {
        if ((t_.held >= 3 || (t_.held == 2 && lastCard(2) >= kQueen)) && cp >= 24 && t_.aces >= 2 &&
            !t_.hasVoid) {
            raiseAndAsk(a);
            return true;
        }
        if (t_.held >= 2 && g_.bidderHcp >= 17) {
            raiseAndBid('1', a);
            return true;
        }
    }
    // G.17 A flat 20 with a new suit agreed: a club cue bid, or our suit.
    if (suitNamed() && g_.bidderHcp >= 20 && !str && a != h && a != kNotrumpLetter &&
        g_.callLevel == '3' && g_.callStrain != kNotrumpLetter && !t_.hasVoid && !t_.hasSingleton) {
        if (t_.length >= 6 && t_.aces >= 2 && h != kClubLetter && holdsKingInOurHighestSuit() &&
            cardOf(kClubLetter, 1) == kAce && t_.kings >= 3 && hasUnsafeDoubletonInUnbidSuit() &&
            shortHonourCount() == 0) {
            g_.newBidLevel = '4';
            clearSuitControlFlag(kClubLetter);
            setSideCueBidMade();
            makeCall(kClubLetter);
        } else {
            bid(isMinorLetter(h) ? '5' : '1', h);
        }
        return true;
    }
    // G.18 A long minor: five of it.
    if (t_.noSuit && minorLong() && !str && t_.length >= 7 &&
        (longCard(4) == kJack || (t_.length >= 8 && longCard(3) == kQueen)) && !t_.game) {
        if (t_.dStrain == t_.longLetter && t_.dLevel == '3') setOurJumpBid();
        bid('5', t_.longLetter);
        return true;
    }
    // G.19 A long good major: bid it.
    if (t_.noSuit && majorOrShared() && !str && g_.callLevel == '3' && t_.length >= 7 &&
        (longCard(2) >= kTen || (t_.length >= 8 && longCard(1) >= kQueen)) && e != kNotrumpLetter) {
        bid('1', t_.longLetter);
        return true;
    }
    // G.20 Four of partner's suit at three: ask, or raise.
    if (t_.noSuit && t_.length < 7 && !str && !t_.benjamin && t_.held >= 4 && g_.callLevel == '3' &&
        a != e && a != kNotrumpLetter) {
        if (g_.bidderHcp >= 25) {
            ask();
            return true;
        }
        if (g_.bidderHcp >= 20) {
            if ((lastCard(1) >= kJack || t_.held >= 5) &&
                acesWithKing(strainIndex(t_.lastStrain))) {
                raiseAndBid('1', e);
            } else {
                setOurJumpBid();
                raiseAndBid('5', e);
            }
            return true;
        }
    }
    // G.21 Partner's splinter agreed our suit: bid it, six with values.
    if (suitNamed() && str && !t_.benjamin && g_.auctionLetters[3] == partnerLetter() &&
        g_.callLevel <= '4') {
        const bool slam = cp >= 32 || (cp >= 24 && t_.hasVoid) ||
                          (singletonNotBare() && g_.bidderHcp >= 25 && t_.aces >= 2);
        if (slam) g_.newBidLevel = '6';
        bid(h);
        return true;
    }
    // G.22 A long suit at the three level.
    if (t_.noSuit && t_.length >= 7 && !t_.benjamin && str && g_.callLevel == '3') {
        const char cheap = chooseNewSuitToBid();
        if (t_.length < 8 && g_.callStrain != kNotrumpLetter && partnersCall() && t_.held <= 1 &&
            isSuitLetter(cheap) && g_.callStrain < cheap && cardOf(cheap, 2) >= kQueen) {
            bid(cheap);
        } else if (tricks() >= 10 || e == kNotrumpLetter) {
            bid(t_.longLetter);
        } else if (t_.held >= 3 && lastCard(1) >= kQueen) {
            raiseAndBid(e);
        } else if (t_.length >= 8 || isMajorLetter(t_.longLetter) || g_.bidderPoints >= 24 ||
                   t_.hasVoid) {
            bid(t_.longLetter);
        } else {
            bid(kNotrumpLetter);
        }
        return true;
    }
    return false;
}

// The stretch in its order: the direct slams, the asks and cue bids, the game rules, then the
// placements.
void Later::run(bool afterDouble) {
    if (vRules(afterDouble)) return;
    if (wRules()) return;
    if (gRules()) return;
    if (hRules()) return;
    closingSteps();
}

}  // namespace strong_two_later

void strongTwoLaterRules(const StrongTwoTerms& terms, bool afterDouble) {
    strong_two_later::Later later(terms);
    later.run(afterDouble);
}
