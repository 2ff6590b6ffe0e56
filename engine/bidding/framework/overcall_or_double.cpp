#include "engine/bidding/framework/overcall_or_double.h"

#include <cstddef>

#include "engine/bidding/framework/doubles.h"
#include "engine/bidding/framework/long_suit_overcall.h"
#include "engine/bidding/framework/michaels_calls.h"
#include "engine/bidding/opening/competitive_tests.h"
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
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"

namespace {

bool isMajor(Suit suit) {
    return suit == kSpades || suit == kHearts;
}

bool isMinor(Suit suit) {
    return suit == kClubs || suit == kDiamonds;
}

void consultManualAlert() {
    AGlobal& g = sharedGlobal();
    if (g.alertConsultM) g.callAlertFlags[kAlertConsultManual] = 1;
}

void unusualNotrumpAlert() {
    AGlobal& g = sharedGlobal();
    if (g.alertUnusualNT) g.callAlertFlags[kAlertUnusualNotrump] = 1;
}

// A natural bid chosen here: its level and strain, the seat mark, decided.
void chooseBid(char level, char letter, Flag& decided, char& strain) {
    sharedGlobal().newBidLevel = level;
    strain = letter;
    recordOurSeatMark();
    decided = 1;
}

// A strain chosen here at the level already set: the seat mark, decided.
void chooseStrain(char letter, Flag& decided, char& strain) {
    strain = letter;
    recordOurSeatMark();
    decided = 1;
}

// What every phase reads, taken at entry.
struct Hand {
    std::int32_t hcp, points, extra, combined;
    Suit longSuit;
    std::int32_t length;
    char letter;
    std::int32_t s, h, c, d;
    char theirStrain;           // TS
    char theirLevel, theirBid;  // TL1, TL2
    char theirFirst;            // A2
    Suit callSuit;              // CI
    std::int32_t losers;        // LTC
    CallChars ourBid;           // OL
};

// The take-out shape of steps 10 and 15: their last bid low, in a suit, with the unbid major(s).
// Over their minor the majors are exactly four cards each.
bool takeoutShape(const Hand& h, std::int32_t maxInTheirSuit) {
    const AGlobal& g = sharedGlobal();
    return (otherMajorFourCards() || (isMinorLetter(h.theirBid) && h.h == 4 && h.s == 4)) &&
           h.theirLevel < '3' && h.theirFirst != kNotrumpLetter && h.theirBid != kNotrumpLetter &&
           h.theirStrain != kUnset && !g.auctionFlagB && lengthOfSuit(h.callSuit) < maxInTheirSuit;
}

// The four-card-suit loop: any suit of four cards makes the double.
void doubleWithAFourCardSuit(Flag& decided, bool& wantDouble) {
    AGlobal& g = sharedGlobal();
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        g.curSuit = suit;
        if (currentSuitHasFour()) {
            decided = 1;
            wantDouble = true;
            return;
        }
    }
}

void doubleIt(Flag& decided, bool& wantDouble) {
    decided = 1;
    wantDouble = true;
}

// Phase 2: hands of 16 points or more.
void strongHands(const Hand& h, Flag& decided, bool& wantDouble, char& strain) {
    AGlobal& g = sharedGlobal();
    // 2.1. A strong cue bid of their suit, without Michaels.
    if (!ourConvention("myMichaelsCueBF") &&
        (h.theirFirst == kUnset ||
         (h.theirFirst == kNotrumpLetter && suitWithLength(0) == h.theirBid)) &&
        h.losers < 7 && (h.longSuit != kNoSuit || equalTwoSuiterTopSuit() != '0') &&
        ourStage() == 0) {
        strain = h.theirBid;
        recordOurSeatMark();
        consultManualAlert();
        setOurSideFlagB();
        setOurSideGameForcing(1);
        decided = 1;
        return;
    }
    // 2.2. Over their 1NT: double.
    if (g.callLevel == '1' && g.callStrain == kNotrumpLetter) return doubleIt(decided, wantDouble);
    // 2.3. A passed partner, vulnerable, over their two-level call: pass.
    if (h.hcp < 22 && g.callLevel == '2' && h.length >= 5 && h.length <= 6 &&
        h.letter < g.callStrain && h.theirFirst != kUnset &&
        h.ourBid[kCallLetter] == g.actingLetter && partnerIsPassedHand() && ourSideVulnerable()) {
        g.keepContractMark = 1;
        decided = 1;
        return;
    }
    // 2.4. A balanced hand.
    if (!ourSideFlagF()) balancedOvercallOrDouble(decided, wantDouble, strain);
    if (decided) return;
    // 2.5. A strong five-card suit with values in it: double first.
    if (h.hcp > 15 && h.length == 5 && suitHcp() > 2) return doubleIt(decided, wantDouble);
    // 2.6. Three side suits headed by two honours: double.
    std::int32_t honourSuits = 0;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        g.curSuit = suit;
        if (suit != h.callSuit && currentSuitHeadedByTwoHonours()) ++honourSuits;
    }
    if (honourSuits > 2) doubleIt(decided, wantDouble);
}

// Phase 3: long suits go to the pre-emptive overcall choice.
bool longSuitPhaseApplies(const Hand& h) {
    const bool sixCards = h.s >= 6 || h.h >= 6 || h.c >= 6 || h.d >= 6;
    const bool noControls = !hasTwoSideSuitControls();
    // 3.1.
    if (bidSuitChoiceA() == kNoStrain && noControls && sixCards &&
        (h.theirLevel > '2' || (h.points >= 4 && h.points <= 15) ||
         (h.points > 15 &&
          ((theirConvention("myTwoWeakBidF") && h.theirLevel == '2' && h.theirBid == kClubLetter) ||
           (theirConvention("myTwoStrongBidF") && h.theirLevel == '2'))))) {
        return true;
    }
    // 3.2. "A six-card suit" (and the seven-card suit of 3.3) is read as exactly that length,
    // as 3.1 says "six or more" where it means a longer suit too.
    if (noControls && suitWithLength(6) != kNoStrain && h.points >= 4 &&
        theirHighestSuitBid() != kNoStrain && !isPassedHand()) {
        return true;
    }
    // 3.3.
    const AGlobal& g = sharedGlobal();
    if (suitWithLength(7) != kNoStrain && h.theirLevel <= '2' && g.callLevel <= '2' &&
        h.points >= 4 && h.points <= 15) {
        return true;
    }
    // 3.4.
    return h.points > 18 && ((h.s == 7 && h.theirStrain != kSpadeLetter) ||
                             (h.h == 7 && h.theirStrain != kHeartLetter));
}

// Phase 4: jump overcalls by agreement.
void jumpOvercallPhase(const Hand& h, Flag& decided, char& strain) {
    const AGlobal& g = sharedGlobal();
    // 4.1. Intermediate.
    if (ourConvention("myint_OvercallF") && h.length >= 6 && ourSideFlagF() != 1 &&
        g.callLevel == '1' && theirLastBidStrainIndex() != h.longSuit && h.hcp >= 11 &&
        h.hcp <= 15) {
        return jumpOvercall(decided, strain);
    }
    // 4.2. Weak.
    const bool vulnerable = ourSideVulnerable();
    const bool goodSix = h.length == 6 && isMajor(h.longSuit) &&
                         (workRank(h.longSuit, 2) >= kTen || workRank(h.longSuit, 4) >= kTen);
    if (g.callLevel <= '1' && ourConvention("myweak_OvercallF") && !ourSideFlagF() &&
        ((h.hcp >= 6 && !vulnerable) || (h.hcp >= 8 && vulnerable)) && h.hcp <= 11 &&
        h.letter != h.theirBid && (h.length >= 7 || goodSix)) {
        jumpOvercall(decided, strain);
    }
}

// Phase 5: a two-suited hand of 12 to 15 points names its better suit. Each step asks for
// exactly five cards in the suits it names: a six-six hand is left to the later steps.
void twoSuiterPhase(const Hand& h, Flag& decided, char& strain) {
    const auto eitherOf = [](char x, char a, char b) { return x == a || x == b; };
    const bool theyBidRed = eitherOf(h.theirBid, kDiamondLetter, kHeartLetter) &&
                            eitherOf(h.theirFirst, kDiamondLetter, kHeartLetter);
    const bool theyBidClubsSpades = eitherOf(h.theirBid, kClubLetter, kSpadeLetter) &&
                                    eitherOf(h.theirFirst, kClubLetter, kSpadeLetter);
    if (h.s == 5 && workRank(kSpades, 1) >= kQueen && h.h < 4) {
        chooseStrain(kSpadeLetter, decided, strain);
    } else if (!ourConvention("myMichaelsCueBF") && h.hcp < 12 && h.s == h.h) {
        chooseStrain(kSpadeLetter, decided, strain);
    } else if (h.h == 5 && workRank(kHearts, 1) >= kQueen && h.s < 4) {
        chooseStrain(kHeartLetter, decided, strain);
    } else if (h.s == 5 && h.c == 5 && workRank(kSpades, 1) >= kJack &&
               workRank(kClubs, 1) >= kJack && theyBidRed) {
        chooseStrain(kHeartLetter, decided, strain);
        setOurSideFlagB();
    } else if (h.h == 5 && h.d == 5 && workRank(kHearts, 1) >= kJack &&
               workRank(kDiamonds, 1) >= kJack && theyBidClubsSpades) {
        chooseStrain(kSpadeLetter, decided, strain);
        setOurSideFlagB();
    }
}

// Phase 6: over their two-level opening, shape by losers.
void losersPhase(const Hand& h, std::int32_t tricks, Flag& decided, char& strain) {
    if (h.longSuit == kSpades && h.theirBid == kHeartLetter && h.losers >= 10) {
        if (h.losers < 11 && tricks > 7) {
            chooseBid('3', kSpadeLetter, decided, strain);
            setJumpShift(kSpadeLetter);
        } else {
            chooseBid('1', kSpadeLetter, decided, strain);
        }
        return;
    }
    if (h.longSuit == kHearts && h.theirBid == kSpadeLetter && h.losers < 13 && tricks > 7) {
        chooseBid(h.losers < 11 && workRank(kHearts, 2) >= kQueen ? '4' : '3', kHeartLetter,
                  decided, strain);
        return;
    }
    const std::int32_t otherMajor = h.theirStrain == kSpadeLetter ? h.h : h.s;
    if (isMinor(h.longSuit) && h.theirBid > 'g' && tricks > 7 && h.losers <= 12 &&
        !(h.hcp >= 14 && h.length == 5 && otherMajor >= 4 && lengthOfSuit(h.callSuit) < 2)) {
        chooseBid('1', h.letter, decided, strain);
    }
}

// Phase 7: by the opponents' strain.
void theirStrainPhase(const Hand& h, std::int32_t tricks, Flag& decided, bool& wantDouble,
                      char& strain) {
    AGlobal& g = sharedGlobal();
    if (isMinorLetter(h.theirStrain) && h.points < 16) {
        // 7.1. Over a minor: take-out with the majors, else a long major.
        if ((h.s >= 4 && (h.h == h.s || h.h == h.s - 1)) ||
            (h.h >= 4 && (h.s == h.h || h.s == h.h - 1))) {
            doubleIt(decided, wantDouble);
        } else if ((h.s == 5 && h.h >= 3) || (h.s >= 3 && (h.h == 5 || (h.s >= 6 && h.h <= 4))) ||
                   (h.h >= 6 && h.s <= 4)) {
            longSuitOvercall(tricks, decided, strain);
        }
    } else if (isMinorLetter(h.theirStrain) || h.theirStrain == kUnset ||
               h.theirFirst == kNotrumpLetter || h.theirBid == kNotrumpLetter || h.points >= 16) {
        // 7.2. A long suit of seven, or six spades over hearts.
        if (h.points < 16 && (h.length >= 7 || (h.length == 6 && h.longSuit == kSpades &&
                                                h.theirBid == kHeartLetter))) {
            longSuitOvercall(tricks, decided, strain);
        }
    } else if ((isMajor(h.longSuit) && h.length >= 5 && theirLastBidStrainIndex() != h.longSuit) ||
               (isMinor(h.longSuit) && h.length >= 5 && shortOtherMajorAfterTheirMajor())) {
        // 7.3. Over a major: a five-card suit.
        longSuitOvercall(tricks, decided, strain);
    }
    if (decided) return;
    // 7.4. The unusual notrump with exactly five of each minor; a six-card minor is left to the
    // long-suit overcall or the double.
    if (g.callStrain != kNotrumpLetter && h.combined >= 18 && h.theirBid != kNotrumpLetter &&
        g.callLevel < '3' && h.theirFirst > 'g' && h.theirBid > 'g' && h.theirFirst != h.theirBid &&
        h.d == 5 && h.c == 5 && workRank(kDiamonds, 2) >= kJack && workRank(kClubs, 2) >= kJack) {
        chooseBid('2', kNotrumpLetter, decided, strain);
        unusualNotrumpAlert();
        return;
    }
    // 7.5. Equal minors: diamonds.
    if (equalTwoSuiterTopSuit() == kDiamondLetter && h.points >= 12 &&
        (h.losers > 6 || h.points < 22)) {
        chooseBid('1', kDiamondLetter, decided, strain);
        return;
    }
    // 7.6. Another strong two-suiter over a conventional opening: double.
    if (equalTwoSuiterTopSuit() != '0' && !isStrainChar(h.theirFirst) && h.points > 15 &&
        (h.losers > 6 || h.points < 22)) {
        doubleIt(decided, wantDouble);
    }
}

// Step 14: the cue bid of their suit. The majors' own candidate is exactly five of each.
void cueBidTheirSuit(const Hand& h, Flag& decided, char& strain) {
    const AGlobal& g = sharedGlobal();
    if (!isStrainChar(h.theirFirst)) return;
    const bool michaels = ourConvention("myMichaelsCueBF");
    const bool candidate = (michaels && michaelsTwoHigherRule()) ||
                           (h.theirBid < 'e' && h.theirFirst < 'e' && h.s == 5 && h.h == 5) ||
                           (h.length >= 5 && isMinorLetter(h.theirStrain) && !g.levelAdvanced) ||
                           (h.length >= 5 && !michaels);
    if (!candidate) return;
    if (!(h.points >= 22 || h.losers <= 6) || h.longSuit == h.callSuit ||
        theirLastBidStrainIndex() == h.longSuit) {
        return;
    }
    chooseBid('1', h.theirStrain, decided, strain);
    consultManualAlert();
    setOurSideFlagB();
    if (michaels) setBidderSeatLetter();
}

}  // namespace

void overcallOrDoubleRules(Flag& decided, char& strain) {
    AGlobal& g = sharedGlobal();
    // Phase 1. Start.
    strain = kNoStrain;
    loadBidderHighCardPoints();
    loadBidderHandPoints();
    bidderHonourTricks(g.bidderExtraPoints);
    decided = 0;
    bool wantDouble = false;

    Hand h{};
    h.hcp = g.bidderHcp;
    h.points = g.bidderPoints;
    h.extra = g.bidderExtraPoints;
    h.combined = g.combinedPoints;
    h.longSuit = longestSuit();
    h.length = longestSuitLength();
    h.letter = strainChar(h.longSuit);
    h.s = lengthOfSuit(kSpades);
    h.h = lengthOfSuit(kHearts);
    h.c = lengthOfSuit(kClubs);
    h.d = lengthOfSuit(kDiamonds);
    h.theirStrain = theirLastBidStrain();
    h.theirLevel = theirLastBid(kCallLevel);
    h.theirBid = theirLastBid(kCallStrain);
    h.theirFirst = theirSavedCallA(kCallStrain);
    h.callSuit = strainIndex(g.callStrain);
    h.losers = losingTrickCount();
    ourLastBid(h.ourBid);

    // Phase 2. Strong hands.
    if (h.points > 15) strongHands(h, decided, wantDouble, strain);
    // Phase 3. Long suits.
    if (!decided && longSuitPhaseApplies(h)) preemptiveOvercall(strain, decided);
    // Phase 4. Jump overcalls.
    if (!decided) jumpOvercallPhase(h, decided, strain);
    // Phase 5. Two-suiters of 12 to 15 points.
    std::int32_t tricks = 0;
    if (equalTwoSuiterTopSuit() == '0' || h.points < 12 || h.points > 15) {
        tricks = playingTricksLongSuit() + h.length;
    } else if (!decided) {
        twoSuiterPhase(h, decided, strain);
    }
    // Phase 6. Shape by losers over a two-level opening.
    if (!decided && h.losers >= 9 && h.losers <= 14 && ourSideFlagF()) {
        losersPhase(h, tricks, decided, strain);
    }
    // Phase 7. By their strain.
    if (!decided) theirStrainPhase(h, tricks, decided, wantDouble, strain);
    // Step 8. A long suit over their opening.
    if (!decided && h.length >= 6 && isStrainChar(h.theirFirst) && h.theirFirst <= h.theirBid &&
        (h.losers > 6 || h.points < 22)) {
        longSuitOvercall(tricks, decided, strain);
    }
    // Step 9. Exactly five cards of the other major over their two-level major (a longer one
    // has had its long-suit steps).
    if (!decided && g.callLevel == '2' && isStrainChar(h.theirFirst) && h.points > 14 &&
        otherMajorFourCards()) {
        if (h.theirBid == kSpadeLetter && h.h == 5) {
            chooseBid('1', kHeartLetter, decided, strain);
        } else if (h.theirBid == kHeartLetter && h.s == 5) {
            chooseBid('1', kSpadeLetter, decided, strain);
        }
    }
    // Step 10. Take-out shape.
    if (!decided && takeoutShape(h, 3)) doubleWithAFourCardSuit(decided, wantDouble);
    bool toEnd = false;
    // Step 11. Nothing to say over a high opening.
    if (!decided && h.points < 25 && h.callSuit > 0 && lengthOfSuit(h.callSuit) < 3 &&
        ourStage() == 0 && g.callLevel > '2' && g.overcallMark == kUnset &&
        g.callStrain != kNotrumpLetter) {
        decided = 0;
        wantDouble = false;
        toEnd = true;
    }
    // Step 12. Honour tricks and shortness in their suit: double. Only the double ends the
    // rules here: with a good five-card minor the hand is not doubled, and the later steps
    // still look at it (the cue bid, the take-out shape with three cards in their suit).
    if (!toEnd && !decided && h.extra > 3 && h.hcp > 14 && h.callSuit > 0 &&
        lengthOfSuit(h.callSuit) < 3 && !goodFiveCardMinor()) {
        doubleIt(decided, wantDouble);
        toEnd = true;
    }
    if (!toEnd && !decided) {
        // Step 13. A strong unusual notrump over their spades. It shows hearts and the minor
        // they have not bid, so it needs their last bid in a minor: hearts and clubs over
        // their diamonds, hearts and diamonds over their clubs; over spades alone it is not
        // made. Here five hearts and five of the minor mean five or more: the rule also asks
        // for a strictly longest suit of five or more, which exactly five of each would never
        // leave.
        if (g.levelAdvanced && (h.points > 21 || h.losers < 7) && g.callLevel < '3' &&
            h.theirFirst == kSpadeLetter && h.length >= 5 && h.h >= 5 &&
            ((h.theirBid == kDiamondLetter && h.c >= 5) ||
             (h.theirBid == kClubLetter && h.d >= 5))) {
            chooseBid('2', kNotrumpLetter, decided, strain);
            unusualNotrumpAlert();
        }
        // Step 14. The cue bid of their suit.
        if (!decided) cueBidTheirSuit(h, decided, strain);
        // Step 15. Points with shortness: the take-out shape with up to three in their suit.
        if (!decided && hcpPlusShape() > 15 && takeoutShape(h, 4)) {
            doubleWithAFourCardSuit(decided, wantDouble);
        }
    }
    // Step 16. Over a two-level opening, the balanced hand.
    if (!decided && ourSideFlagF()) balancedOvercallOrDouble(decided, wantDouble, strain);
    // Step 17. The double, unless a five-card major over their minor is better bid.
    if (!wantDouble) return;
    if ((h.theirBid == kClubLetter || h.theirBid == kDiamondLetter) && h.points < 19 &&
        h.theirStrain < 'e' && isMajor(h.longSuit) && h.length >= 5) {
        decided = 0;
        return;
    }
    decideTakeoutDouble(decided);
}

void balancedOvercallOrDouble(Flag& decided, bool& wantDouble, char& strain) {
    AGlobal& g = sharedGlobal();
    // Step 1. Balanced, with their suit stopped.
    if (!isBalanced() || !checkTheirTransferOrBrozel(false)) return;
    const char theirBid = theirLastBid(kCallStrain);
    const std::int32_t spades = lengthOfSuit(kSpades);
    const std::int32_t hearts = lengthOfSuit(kHearts);
    // Step 2. Both four-card majors over a minor: double.
    if (theirBid <= kDiamondLetter && notFour432() == 0 && spades == 4 && hearts == 4) {
        return doubleIt(decided, wantDouble);
    }
    // Step 3. A good five-card major in a 5-3-3-2 hand: double.
    const Suit longSuit = longestSuit();
    if (notFive332() == 0 && isMajor(longSuit) &&
        (workRank(longSuit, 2) >= kJack ||
         (workRank(longSuit, 1) == kAce && workRank(longSuit, 2) == kTen &&
          workRank(longSuit, 3) == kNine))) {
        return doubleIt(decided, wantDouble);
    }
    // Step 4. Only a one-level notrump overcall, and not after our notrump.
    CallChars ourBid{};
    ourLastBid(ourBid);
    if (ourBid[kCallStrain] == kNotrumpLetter || g.callLevel != '1') return;
    // Step 5. The side's notrump range, a point lower with their suit well held.
    const std::int32_t p = g.bidderPoints;
    const bool wellHeld = checkTheirJacobyTransfer(false);
    const bool inRange =
        (ourConvention("myT12_14") && ((p >= 18 && p <= 20) || (p == 17 && wellHeld))) ||
        (ourConvention("myT15_17") && ((p >= 15 && p <= 17) || (p == 14 && wellHeld))) ||
        (ourConvention("myT16_18") && ((p >= 16 && p <= 18) || (p == 15 && wellHeld)));
    if (!inRange) return;
    // Step 6. 1NT.
    decided = 1;
    g.newBidLevel = '1';
    strain = kNotrumpLetter;
    setOurSideFlagC();
    recordOurSeatMark();
}

void longSuitOvercall(std::int32_t tricks, Flag& decided, char& strain) {
    AGlobal& g = sharedGlobal();
    const Suit longSuit = longestSuit();
    const std::int32_t length = longestSuitLength();
    // Step 1. The suit, and the lowest level it can be bid at.
    strain = strainChar(longSuit);
    char level = g.callLevel < '1' ? '1' : g.callLevel;
    if (g.callStrain >= strain) ++level;
    // Step 2. Tricks enough for that level.
    if ((level == '1' && tricks > 6) || (level == '2' && tricks > 7) ||
        (level == '3' && tricks > 8)) {
        decided = 1;
    } else if (!decided) {
        strain = kNoStrain;
        return;
    }
    // Step 3. A minor two-suiter shows a good major first.
    const char major = unbidSuitWithHonour();
    const Suit majorSuit = strainIndex(major);
    if (twoSuiterBidSuit() != '0' && length <= 7 && isMinorLetter(twoSuiterBidSuit()) &&
        isMajorLetter(major) &&
        ((workRank(majorSuit, 2) >= kTen && workRank(majorSuit, 1) >= kKing) ||
         workRank(majorSuit, 7) != kNoCard)) {
        strain = major;
    }
    // Step 4.
    g.newBidLevel = '1';
    recordOurSeatMark();
}

void jumpOvercall(Flag& decided, char& strain) {
    AGlobal& g = sharedGlobal();
    // Step 1. One level above the lowest.
    strain = strainChar(longestSuit());
    g.newBidLevel = g.callStrain >= strain ? '3' : '2';
    // Step 2.
    setJumpShift(strain);
    recordOurSeatMark();
    decided = 1;
    g.callAlertFlags[kAlertJumpShift] = 0;
    // Step 3. The alert of the agreed style.
    if (ourConvention("myweak_OvercallF")) {
        g.weakJumpOvercallLetter() = g.actingLetter;
        if (g.alertWkJpOvercall) g.callAlertFlags[kAlertWeakJumpOvercall] = 1;
    } else if (g.alertIntermJpOvercall) {
        g.callAlertFlags[kAlertIntermediateJumpOvercall] = 1;
    }
}

void preemptiveOvercall(char& strain, Flag& decided) {
    AGlobal& g = sharedGlobal();
    Flag preempt = 0;
    chooseOvercall(0, strain, decided, preempt);
    // Over their two-level opening the call is no pre-empt.
    if (ourSideFlagF()) {
        g.overcallMark = kUnset;
        g.callAlertFlags[kAlertPreemptiveBid] = 0;
    }
}

bool goodFiveCardMinor() {
    const Suit longSuit = longestSuit();
    return isMinor(longSuit) && workRank(longSuit, 5) != kNoCard &&
           workRank(longSuit, 1) >= kKing && workRank(longSuit, 3) >= kTen;
}
