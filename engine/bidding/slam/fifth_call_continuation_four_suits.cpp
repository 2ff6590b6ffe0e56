// Groups h and T of the fifth-call continuation: partner's spades when all four suits have
// been named, then the point-count rules for a hand of thirteen points or more: notrump with
// their suit held, our first suit again, a new four-card suit, game, or a pass.
#include <cstdint>

#include "engine/bidding/framework/auction_pattern_tests.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/bidding/slam/ace_replies.h"
#include "engine/bidding/slam/fifth_call_continuation_context.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"
#include "engine/core/work_hand_cards.h"

namespace {

using Context = FifthContinuationContext;

// The hand's cards in partner's last strain (curSuit, as group a left it), in our last bid's
// strain and in our saved call A's strain.
struct Lengths {
    std::int32_t partners = 0;  // lenS
    Rank first = 0;             // the first and second cards in curSuit
    Rank second = 0;
    std::int32_t lastBid = 0;  // lenL
    std::int32_t savedA = 0;   // lenA
};

Lengths readLengths(const Context& c) {
    const AGlobal& g = sharedGlobal();
    Lengths l;
    l.partners = currentSuitLength();
    l.first = workRank(g.curSuit, 1);
    l.second = workRank(g.curSuit, 2);
    l.lastBid = lengthOf(c.bidStrain);
    l.savedA = lengthInOurRecordedStrain();
    return l;
}

bool opponentsHaveBid(const Context& c) {
    return isSetLetter(c.theirStrain);
}
bool theirSuitStopped(bool mode) {
    return checkTheirTransferOrBrozel(mode);
}
bool partnersCall() {
    return sharedGlobal().callBidder == partnerLetter();
}
bool partnersMark() {
    return sharedGlobal().auctionCharB == partnerLetter();
}
// Four cards in partner's suit, or three headed by the jack or better.
bool fourOrGoodThree(const Lengths& l) {
    return l.partners >= 4 || (l.partners == 3 && l.first >= kJack);
}
// The strain rank order is c < d < h < s < t; 'b' and ' ' name none.
bool ranksBelow(char strain, char other) {
    return strain < other;
}
bool isMajorOrNotrump(char strain) {
    return isMajorLetter(strain) || strain == kNotrumpLetter;
}
bool gameInStrain(const Context& c, char strain) {
    return c.game && sharedGlobal().callStrain == strain;
}
void bidAndRaise(Context& c, char level, char strain) {
    c.bid(level, strain);
    raiseOurHighestSuitBid(strain);
}
// A strain chosen without a level of its own: the cheapest legal level.
void chooseStrain(Context& c, char strain) {
    c.bid('1', strain);
}
// A strain bid at the level rule 28 set.
void bidAtSetLevel(Context& c, char strain) {
    c.strain = strain;
    c.decided = 1;
}
// A pass recorded at once: no later group and no close.
void passAtOnce(Context& c) {
    recordPass();
    countPassForLho();
    c.finished = 1;
}

// Rules 3 to 7 in the four-suit case: one of them decides.
void fourSuitCase(Context& c, const Lengths& l) {
    const AGlobal& g = sharedGlobal();
    const bool twoOverOneMajor =
        c.bidStrain == kHeartLetter || c.bidStrain == kSpadeLetter || c.bidStrain == kNotrumpLetter;
    const bool firstSuitLow = c.savedAStrain != kSpadeLetter && c.savedAStrain != kNotrumpLetter;
    // Rule 3. Clubs, diamonds, hearts and partner's spades, short in them: notrump, or
    // clubs again with five.
    if (!g.levelAdvanced && g.callLevel == '1' && l.partners <= 3 && isClubDiamondHeartSequence()) {
        chooseStrain(c, c.longLength <= 4 ? kNotrumpLetter : kClubLetter);
    } else if (g.combinedPoints >= 16 && ourSideMadeTwoOverOne() && l.partners <= 3 &&
               twoOverOneMajor && c.savedDStrain != kSpadeLetter &&
               c.savedDStrain != kNotrumpLetter && c.theirBy == kUnset && !ourSideMadeJumpBid() &&
               !madeJumpShift() && g.callLevel <= '3' && equalTwoSuiterTopSuit() != '0' &&
               !ourConvention("myForcing1NTF")) {
        // Rule 4. An equal two-suiter after our two-over-one: partner's first suit.
        chooseStrain(c, c.savedDStrain);
    } else if (firstSuitLow && g.callLevel == '2' && l.partners <= 2 && !opponentsHaveBid(c) &&
               !hasVoid() && g.bidderHcp >= 16 && l.savedA <= 2) {
        // Rule 5. Sixteen high-card points short in both majors of the side: 3NT, a jump.
        c.bid('3', kNotrumpLetter);
        setJumpShift(kNotrumpLetter);
    } else if (firstSuitLow && g.callLevel == '1' && l.partners <= 2 && !opponentsHaveBid(c) &&
               !hasVoid() && g.bidderHcp <= 14 && l.savedA <= 2 && c.longLength >= 6) {
        // Rule 6. A minimum with a six-card suit: that suit.
        chooseStrain(c, c.longLetter);
    } else {
        // Rule 7. Partner's spades: raised, with a jump on sixteen points at the two level.
        char level = '1';
        if (g.bidderPoints > 15 && g.callLevel < '3') {
            level = g.callLevel == '2' && g.callStrain == kSpadeLetter ? '4' : '3';
            setOurJumpBid();
        }
        bidAndRaise(c, level, kSpadeLetter);
    }
}

// Group h, rules 1 and 2.
void groupH(Context& c, const Lengths& l) {
    const AGlobal& g = sharedGlobal();
    // Rule 1. The user's call meaning B with four cards in partner's suit: raise it.
    if (g.userCallMeaningB && fourOrGoodThree(l)) {
        c.bid('1', c.lastStrain);
        return;
    }
    // Rule 2. All four suits named by the side, partner's spades unopposed.
    const bool allNamed = g.suitBidInAuction[1] && g.suitBidInAuction[2] && g.suitBidInAuction[3] &&
                          g.suitBidInAuction[4];
    if (c.highSuit == kNoStrain && c.bidStrain != c.savedDStrain && g.callLevel <= '4' &&
        !isSetLetter(c.theirStrain) && c.lastStrain == kSpadeLetter && g.combinedPoints >= 13 &&
        allNamed) {
        fourSuitCase(c, l);
        return;
    }
    // Otherwise a minimum after our 1NT with no four-card suit above partner's: pass.
    const char unbid = unbidFourCardSuit();
    if (g.bidderPoints <= 15 && c.savedAStrain == kNotrumpLetter && c.savedALevel == '1' &&
        c.highSuit == kNoStrain &&
        (unbid == kUnset || (isSuitLetter(unbid) && ranksBelow(unbid, c.lastStrain)))) {
        c.pass();
    }
}

// Rule 17, a to e. True when one acted.
bool rule17(Context& c, const Lengths& l) {
    const AGlobal& g = sharedGlobal();
    const char s = c.lastStrain;
    // 17a. Our 1NT and his jump shift, nineteen combined and a doubleton: his suit.
    if (c.savedAStrain == kNotrumpLetter && g.combinedPoints >= 19 && c.savedALevel == '1' &&
        isMajorLetter(c.savedEStrain) && madeJumpShift() && l.partners >= 2) {
        bidAndRaise(c, '1', s);
        return true;
    }
    // 17b. Our 1NT, his major at the two level after a minor, three cards: his major, game
    // with nineteen combined.
    if (c.savedAStrain == kNotrumpLetter && g.bidderPoints >= 16 && c.savedALevel == '1' &&
        isMinorLetter(c.savedDStrain) && g.callLevel == '2' && isMajorLetter(s) &&
        l.partners >= 3) {
        chooseStrain(c, s);
        raiseOurHighestSuitBid(s);
        if (g.combinedPoints >= 19) {
            sharedGlobal().newBidLevel = '4';
            setOurJumpBid();
        }
        return true;
    }
    // 17c. Three cards headed by the queen or better in his major beside our minor: his major.
    if (g.bidderPoints >= 16 && isMajorLetter(s) && l.partners >= 3 &&
        isMinorLetter(c.longLetter) && c.longLength <= 7 && l.second >= kQueen && !c.game) {
        chooseStrain(c, s);
        raiseOurHighestSuitBid(s);
        return true;
    }
    // 17d. Below the three level with a minor and the first unbid suit stopped: notrump.
    if (g.callLevel <= '2') {
        const bool jackFourthOfSeven = c.longLength == 7 && workRank(c.longSuit, 4) == kJack;
        if (g.bidderPoints >= 16 && isMinorLetter(c.longLetter) && c.longLength <= 7 &&
            c.bidStrain == c.savedDStrain && s != c.savedAStrain &&
            c.savedAStrain != kNotrumpLetter && !jackFourthOfSeven && !hasVoid() &&
            firstUnbidSuitStopped()) {
            chooseStrain(c, kNotrumpLetter);
            return true;
        }
        if (!isMajorOrNotrump(c.savedDStrain) && c.longLength <= 5 && isMinorLetter(c.longLetter) &&
            g.bidderHcp >= 19 && c.bidStrain != c.savedDStrain && partnersMark() &&
            c.savedAStrain != kNotrumpLetter && !hasVoid() && firstUnbidSuitStopped()) {
            c.bid('3', kNotrumpLetter);
            setJumpShift(kNotrumpLetter);
            return true;
        }
    }
    // 17e. A strong two-suiter with a void, game forcing, in their suit: six of the unbid
    // five-card suit.
    const char five = chooseUnbidSuit();
    const char twoSuitTop = equalTwoSuiterTopSuit();
    const bool twoSuiter =
        twoSuiterBidSuit() != '0' || (twoSuitTop != '0' && lengthOf(twoSuitTop) >= 6);
    if (g.bidderPoints >= 16 && isSuitLetter(unbidFourCardSuit()) && !c.game &&
        s == c.theirStrain && g.combinedPoints >= 20 && c.gameForcing && twoSuiter &&
        aceCount() >= 2 && hasVoid() && isSuitLetter(five)) {
        c.bid('6', five);
        return true;
    }
    return false;
}

// Rules 12 to 17: with no suit of our side named. True when one acted.
bool noSuitNamedRules(Context& c, const Lengths& l) {
    const AGlobal& g = sharedGlobal();
    const char s = c.lastStrain;
    const std::int32_t stage = theirStage();
    // Rule 12. Their suit held in a competitive auction, below game: notrump.
    if (g.callLevel <= '3' && stage >= 2 && theirSuitStopped(false) && !c.game) {
        c.bid('1', kNotrumpLetter);
        return true;
    }
    // Rule 13. Partner's four of our minor over their competition, his first suit ours: our
    // first strain. A first strain of notrump is not named again: over partner's four-level
    // call the cheapest notrump is 4NT, which partner takes for the ace ask and leaves in.
    if (stage == 2 && partnersCall() && g.callLevel == '4' && isMajorLetter(c.savedAStrain) &&
        ranksBelow(s, c.savedAStrain) && isMinorLetter(c.bidStrain) &&
        c.bidStrain == c.savedDStrain && l.partners <= l.savedA + 1) {
        bidAndRaise(c, '1', c.savedAStrain);
        return true;
    }
    // Rule 14. Support for partner without their suit held: pass.
    if (stage >= 2 && fourOrGoodThree(l) && !theirSuitStopped(false)) {
        c.pass();
        return true;
    }
    const bool minorRepeated = isMinorLetter(c.bidStrain) && c.bidStrain == c.savedDStrain;
    // Rule 15. Partner's minor after our major, three cards in our major: our major.
    if (!g.levelBasic && c.savedEStrain != kNotrumpLetter && !isMajorLetter(c.savedEStrain) &&
        minorRepeated && isMajorLetter(c.savedAStrain) && g.bidderPoints >= 16 && l.partners <= 3 &&
        l.savedA >= 3) {
        bidAndRaise(c, '1', c.savedAStrain);
        return true;
    }
    // Rule 16. Partner's minor below our first suit, short in both, the first unbid suit
    // stopped: notrump.
    if (!g.levelBasic && g.callLevel <= '3' && c.longLength <= 6 && firstUnbidSuitStopped() &&
        minorRepeated && s != c.savedAStrain && ranksBelow(c.savedDStrain, c.savedAStrain) &&
        c.savedAStrain != kNotrumpLetter && c.savedEStrain != kNotrumpLetter && l.partners <= 3 &&
        l.savedA <= 2) {
        c.bid('1', kNotrumpLetter);
        return true;
    }
    return rule17(c, l);
}

// Rules 18 to 25. True when one acted.
bool middleRules(Context& c, const Lengths& l) {
    AGlobal& g = sharedGlobal();
    const char s = c.lastStrain;
    const bool noSuit = c.highSuit == kNoStrain;
    if (noSuit) {
        // 18a. Nineteen high-card points, partner's mark, their suit held: notrump, a jump
        // to three below the three level.
        if (g.callLevel <= '3' && g.callStrain != kNotrumpLetter && g.bidderHcp >= 19 &&
            partnersMark() && c.longLength <= 5 && !hasVoid() && theirSuitStopped(true)) {
            chooseStrain(c, kNotrumpLetter);
            if (g.callLevel <= '2') {
                g.newBidLevel = '3';
                setJumpShift(kNotrumpLetter);
            }
            return true;
        }
        // 18b. Sixteen points and a four-card suit nobody named: that suit, a cue bid when
        // it is theirs.
        const char unbid = unbidFourCardSuit();
        if (g.bidderPoints >= 16 && isSuitLetter(unbid) && !c.game) {
            c.bid('1', unbid);
            if (unbid == c.theirStrain) {
                raiseAlert(g.alertConsultM, kAlertConsultManual);
                setOurSideFlagB();
            }
            return true;
        }
    }
    const bool minorRepeated = isMinorLetter(c.bidStrain) && c.bidStrain == c.savedDStrain;
    // Rule 19. A minimum, partner's minor repeated after our major: our major.
    if (!g.levelBasic && !opponentsHaveBid(c) && noSuit && isMajorLetter(c.savedAStrain) &&
        minorRepeated && isMajorLetter(c.savedEStrain) && g.bidderPoints <= 15 &&
        (l.savedA >= 3 ||
         (l.savedA >= 2 && c.savedAStrain != c.savedEStrain && l.partners <= l.savedA + 1))) {
        chooseStrain(c, c.savedAStrain);
        raiseOurHighestSuitBid(c.savedAStrain);
        return true;
    }
    // Rule 20. The same with their suit held or unbid: his suit with four, else his minor
    // or notrump.
    if (!g.levelBasic && noSuit && (!opponentsHaveBid(c) || theirSuitStopped(true)) &&
        isMajorLetter(c.savedEStrain) && minorRepeated && g.bidderPoints <= 15) {
        if (l.partners >= 4) {
            chooseStrain(c, s);
            raiseOurHighestSuitBid(s);
        } else if (!firstUnbidSuitStopped() ||
                   (c.longLength >= 7 && playingTricksLongSuit() + c.longLength >= 11) ||
                   hasVoid()) {
            chooseStrain(c, c.bidStrain);
        } else {
            chooseStrain(c, kNotrumpLetter);
        }
        return true;
    }
    // Rule 21. An equal two-suiter with sixteen points: partner's first suit.
    if (!g.levelBasic && g.bidderPoints >= 16 && equalTwoSuiterTopSuit() != '0' && !c.game) {
        c.bid('1', c.savedDStrain);
        return true;
    }
    // Rule 22. Game forcing, his minor repeated, the first unbid suit stopped: notrump.
    if (noSuit && c.gameForcing && (!opponentsHaveBid(c) || theirSuitStopped(true)) &&
        c.savedDStrain == c.bidStrain && g.callLevel <= '3' && !c.game && !hasVoid() &&
        isMinorLetter(c.longLetter) && s != c.savedAStrain && firstUnbidSuitStopped()) {
        c.bid('1', kNotrumpLetter);
        return true;
    }
    // Rule 23. Partner's four of his minor, three cards headed by the queen: his minor.
    if (c.savedDStrain == c.bidStrain && s != c.savedAStrain && g.callLevel == '4' &&
        c.lastLevel == '4' && isMinorLetter(s) && noSuit && l.partners == 3 && !ourSideFlagB() &&
        l.first >= kQueen && g.bidderHcp >= 16) {
        chooseStrain(c, s);
        raiseOurHighestSuitBid(s);
        return true;
    }
    // Rule 24. An equal two-suiter short in partner's new suit: his first suit.
    if (!opponentsHaveBid(c) && partnersCall() && noSuit && !ourSideFlagB() &&
        ourLastCall(kCallLetter) == c.savedABy && s != c.savedAStrain &&
        c.savedDStrain != c.bidStrain && c.savedDStrain != kNotrumpLetter && l.partners <= 1 &&
        !c.game && equalTwoSuiterTopSuit() != '0') {
        chooseStrain(c, c.savedDStrain);
        return true;
    }
    // Rule 25. Nineteen points, balanced without a singleton, their suit held twice: notrump.
    if (g.callLevel <= '3' && partnersCall() && noSuit && !ourSideFlagB() && partnersMark() &&
        g.bidderPoints >= 19 && !hasVoid() && !hasSingleton() && opponentsHaveBid(c) &&
        checkTheirJacobyTransfer(true)) {
        chooseStrain(c, kNotrumpLetter);
        return true;
    }
    return false;
}

// The inverted-minor case of rule 28d: our raise of partner's minor by the convention, a
// strong balanced hand with the first unbid suit stopped.
bool invertedMinorCase(const Context& c) {
    const AGlobal& g = sharedGlobal();
    const char t = c.highSuit;
    return g.callLevel <= '3' && isMinorLetter(t) && c.savedAStrain == c.bidStrain &&
           c.savedALevel == '2' && ourConvention("myZelInvMinorR") && g.bidderHcp >= 16 &&
           !hasVoid() && !hasSingleton() && !opponentsHaveBid(c) && c.savedDStrain != t &&
           c.savedEStrain != t && firstUnbidSuitStopped();
}

// Rules 26 to 28: pass, or the level and strain of the last bid.
void lastRules(Context& c, const Lengths& l) {
    AGlobal& g = sharedGlobal();
    const char s = c.lastStrain;
    const char t = c.highSuit;
    const bool noSuit = t == kNoStrain;
    // Rule 26. The six level, or an advanced auction with nothing more to say: pass.
    if (g.callLevel >= '6' ||
        (g.levelAdvanced && noSuit && !ourSideFlagB() && (!c.gameForcing || c.game))) {
        c.pass();
        return;
    }
    // Rule 27. Partner's 1NT answer to our Stayman with three cards and a minimum: pass at
    // once under the 12-14 notrump.
    if (c.bidStrain == kNotrumpLetter && g.callLevel == '2' && noSuit && l.partners == 3 &&
        ourSideBidStayman() && !opponentsHaveBid(c) && g.bidderHcp <= 13 &&
        ourConvention("myT12_14")) {
        passAtOnce(c);
        return;
    }
    // Rule 28. A jump to three over a suit bid at the three level or below with partner
    // unpassed or fifteen points, else the cheapest level.
    g.newBidLevel = g.callLevel <= '3' && isSuitLetter(g.callStrain) &&
                            (!partnerIsPassedHand() || g.bidderPoints >= 15)
                        ? '3'
                        : '1';
    // 28a. A long suit of our own: our last bid's suit.
    if (l.lastBid >= 7 ||
        (l.lastBid >= 6 && l.partners <= 3 && noSuit && firstSideSuitWithHonour() == kNoStrain)) {
        bidAtSetLevel(c, c.bidStrain);
        return;
    }
    const bool inverted = ourConvention("myZelInvMinorR");
    // 28b. Partner's game in our raised minor after our jump, a minimum: pass at once
    // unless inverted minor raises are played.
    if (!noSuit && c.savedAStrain == t && t == c.savedDStrain && gameInStrain(c, t) &&
        g.combinedPoints <= 17 && isMinorLetter(t) && ourSideMadeJumpBid() && !inverted) {
        passAtOnce(c);
        return;
    }
    // 28c. Our inverted raise of partner's minor, balanced with three suits stopped but not
    // his new suit: notrump.
    if (isMinorLetter(t) && c.savedAStrain == t && c.savedAStrain != c.savedDStrain &&
        c.savedALevel == '2' && g.callStrain != c.savedAStrain && partnersCall() &&
        g.bidderHcp >= 15 && g.bidderHcp <= 21 && !c.game && g.callLevel <= '3' &&
        stoppedSuitCount(false) == 3 && !currentSuitStopped() && isBalanced() && inverted) {
        bidAtSetLevel(c, kNotrumpLetter);
        return;
    }
    // 28d. Our side's highest suit.
    if (!noSuit && !invertedMinorCase(c) && !gameInStrain(c, t)) {
        bidAtSetLevel(c, t);
        return;
    }
    // 28e. Sixteen high-card points and a six-card suit below the three level: our last
    // bid's major or notrump, short in partner's suit.
    if (g.callLevel <= '2' && c.bidStrain != c.savedDStrain && noSuit &&
        g.callStrain != kNotrumpLetter && g.bidderHcp >= 16 && c.longLength >= 6 &&
        !opponentsHaveBid(c) && l.partners <= 2 && isMajorOrNotrump(c.bidStrain) &&
        isMinorLetter(c.savedDStrain)) {
        bidAtSetLevel(c, c.bidStrain);
        return;
    }
    // 28f. At the five level or above: pass at once; at the four level the last groups.
    if (g.callLevel >= '5') {
        passAtOnce(c);
        return;
    }
    if (g.callLevel == '4') return;
    // 28g. Notrump, except a passed partner's two-level minimum: pass at once.
    if (g.callLevel == '2' && noSuit && c.bidStrain != c.savedDStrain &&
        c.savedDStrain != kNotrumpLetter && s != c.savedAStrain && l.partners <= 3 &&
        c.savedAStrain != kNotrumpLetter && !opponentsHaveBid(c) && g.bidderHcp <= 17 &&
        partnerIsPassedHand()) {
        passAtOnce(c);
        return;
    }
    bidAtSetLevel(c, kNotrumpLetter);
}

// Group T, rules 8 to 28.
void groupT(Context& c, const Lengths& l) {
    const char s = c.lastStrain;
    // Rule 8. Partner in one of the side's suits with our first suit not his: skip.
    if (c.savedAStrain != c.savedDStrain &&
        (s == c.savedDStrain || s == c.savedAStrain || s == c.bidStrain)) {
        return;
    }
    // Rule 9. Partner's notrump: our seven-card suit, else skip.
    if (s == kNotrumpLetter) {
        if (l.lastBid >= 7) c.bid('1', c.bidStrain);
        return;
    }
    // Rule 10. Our 1NT and four cards in partner's suit: raise it.
    if (c.savedAStrain == kNotrumpLetter && currentSuitHasFour()) {
        bidAndRaise(c, '1', s);
        return;
    }
    // Rule 11. Rules 12 to 17 with no suit of our side named.
    if (c.highSuit == kNoStrain && noSuitNamedRules(c, l)) return;
    if (middleRules(c, l)) return;
    lastRules(c, l);
}

}  // namespace

void fourSuitAndPointCountRules(Context& c) {
    const AGlobal& g = sharedGlobal();
    const Lengths l = readLengths(c);
    // Group h.
    if (!c.decided) groupH(c, l);
    // Group T.
    if (!c.decided && c.lastStrain != kNoStrain && g.bidderPoints >= 13) groupT(c, l);
}
