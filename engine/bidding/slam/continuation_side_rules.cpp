// The side rules of the later-call continuation, one early-returning step per rule, in order.
#include "engine/bidding/slam/continuation_side_rules.h"

#include <cstdint>

#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/responses/small_response_tests.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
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
#include "engine/core/valuation.h"
#include "engine/core/work_hand_cards.h"

namespace {

struct Call {
    char level = kUnset;
    char strain = kUnset;
    char by = kUnset;

    bool is(char callLevel, char callStrain) const {
        return level == callLevel && strain == callStrain;
    }
};

Call readRecord(char (*part)(std::int32_t)) {
    return {part(static_cast<std::int32_t>(kCallLevel)),
            part(static_cast<std::int32_t>(kCallStrain)),
            part(static_cast<std::int32_t>(kCallLetter))};
}

struct SideRules {
    Flag& decided;
    Flag& passWanted;
    char& strain;

    // The working values, read on entry.
    std::int32_t longIdx = 0;  // the strictly longest suit 1..4, 0 on a tie
    std::int32_t len = 0;      // its length, 0 on a tie
    char Ls = kNotrumpLetter;  // its letter, 't' on a tie
    char T = kNoStrain;        // our side's highest suit named, 'b' none
    Call L;                    // our side's last bid
    char S = kUnset;           // strain and level of our side's last call ('b' a pass)
    char Lv = kUnset;
    Call A, D, E, F;         // our saved calls
    char GF = 0;             // our side's game-forcing flag
    std::int32_t lenS = -1;  // cards in S; curSuit is left on S's suit

    SideRules(Flag& made, Flag& passFlag, char& chosen)
        : decided(made), passWanted(passFlag), strain(chosen) {}

    // ---- The outcomes.
    void bid(char level, char chosen) {
        sharedGlobal().newBidLevel = level;
        strainOnly(chosen);
    }
    // A strain that names no denomination (a pass or a call never made) is no bid: the
    // caller is asked to pass rather than be handed a call it cannot make.
    void strainOnly(char chosen) {
        if (!namesStrain(chosen)) return pass();
        strain = chosen;
        decided = 1;
    }
    void raiseAndBid(char level, char chosen) {
        if (namesStrain(chosen)) raiseOurHighestSuitBid(chosen);
        bid(level, chosen);
    }
    void raiseAndStrain(char chosen) {
        if (namesStrain(chosen)) raiseOurHighestSuitBid(chosen);
        strainOnly(chosen);
    }
    void aceAsk() { askForAcesFourNotrump(decided, strain); }
    void pass() {
        decided = 1;
        passWanted = 1;
    }
    void aceAskWithoutConventions() {
        suspendConventionSwitches();
        aceAsk();
    }

    // ---- The terms.
    bool suit(char letter) const { return isSuitLetter(letter); }
    bool noSuit() const { return T == kNoStrain; }
    bool game() const { return isGameContract(); }
    std::int32_t comb() const { return sharedGlobal().combinedPoints; }
    std::int32_t pts() const { return sharedGlobal().bidderPoints; }
    std::int32_t hcp() const { return sharedGlobal().bidderHcp; }
    std::int32_t longTricks() const { return playingTricksLongSuit() + len; }
    bool partnersCall() const { return sharedGlobal().callBidder == partnerLetter(); }
    bool currentIs(char level, char strainLetter) const {
        return currentCallIs(level, strainLetter);
    }
    bool byPartner(char letter) const { return letter == partnerLetter(); }
    bool theyHaveNoLastBid() const {
        const char s = theirLastBid(static_cast<std::int32_t>(kCallStrain));
        return !isSuitLetter(s) && s != kNotrumpLetter;
    }
    // Length in S enough to raise it: two cards, or a singleton jack or better of our suit.
    bool raiseLength() const { return lenS >= 2 || (lenS == 1 && cardOf(L.strain, 1) >= kJack); }
    // Aces for the slam in S: two, or one with the king heading our last bid's suit.
    bool slamAces() const {
        return aceCount() >= 2 || (aceCount() == 1 && cardOf(L.strain, 1) == kKing);
    }
    bool singletonCard(Rank rank) const {
        return hasSingleton() && cardOf(suitWithLength(1), 1) == rank;
    }
};

void read(SideRules& r) {
    r.longIdx = longestSuit();
    r.len = longestSuitLength();
    r.Ls = strainChar(r.longIdx);
    r.T = ourHighestSuitBid();
    const CallChars bid = ourLastBidCopy();
    r.L = {bid[kCallLevel], bid[kCallStrain], bid[kCallLetter]};
    const Call last = readRecord(ourLastCall);
    r.S = last.strain;
    r.Lv = last.level;
    r.A = readRecord(ourSavedCallA);
    r.D = readRecord(ourSavedCallD);
    r.E = readRecord(ourSavedCallE);
    r.F = readRecord(ourSavedCallF);
    ourSideGameForcing(r.GF);
    selectOurLastCallSuit(r.lenS);
}

// Rules 1 to 3: all four suits bid, and the long suit after partner's meaning.
bool fourSuitsAndLongSuit(SideRules& r) {
    AGlobal& g = sharedGlobal();
    // 1. All four suits bid and a long suit with the jack second or better: the cheapest
    // bid in it.
    if (g.userCallMeaningA && ourSideNamedAllSuits() && r.longIdx != 0 &&
        cardOf(r.Ls, 2) >= kJack && ourStage() <= 7) {
        r.bid('1', r.Ls);
        return true;
    }
    // 2. All four suits bid below three notrump: three notrump, or four of our suit with
    // values; not when partner's mark and their suit of his rebid leave us without a stopper.
    if (!r.currentIs('3', kNotrumpLetter) && g.callLevel <= '3' && ourSideNamedAllSuits()) {
        const bool noStopperOverTheirSuit =
            r.byPartner(ourSeatMark()) && r.comb() < 13 && theirLastBidStrain() == r.D.strain &&
            r.byPartner(r.D.by) && !checkTheirTransferOrBrozel(true);
        if (!noStopperOverTheirSuit) {
            if (g.callLevel == '2') setOurJumpBid();
            if (r.noSuit() || r.comb() < 12) {
                r.bid('3', kNotrumpLetter);
            } else {
                r.bid('4', r.T);
            }
            return true;
        }
    }
    // 3. A seven-card or longer suit: the cheapest bid in saved call A's strain, unless the
    // current game is in our last bid's suit and the long suit is weak (then the current
    // strain stands for S below).
    if (!g.levelBasic && g.userCallMeaningA && r.len >= 7 &&
        (r.len != 7 || isMajorLetter(r.Ls) ||
         (hasVoid() && (suitWithLength(0) != r.L.strain || r.A.strain != kNotrumpLetter)))) {
        if (g.callStrain == r.L.strain && r.game() && cardOf(r.Ls, 3) < kQueen) {
            r.S = g.callStrain;
        } else {
            r.bid('1', r.A.strain);
            return true;
        }
    }
    return false;
}

// Rules 4 to 7: the slam after partner's jump shift, and the ace ask with a singleton.
bool slamAfterJumpShift(SideRules& r) {
    AGlobal& g = sharedGlobal();
    const bool jumpShiftSlam = r.len < 7 && r.noSuit() && r.L.strain == r.S && g.callLevel <= '5' &&
                               g.levelAdvanced && partnerMadeJumpShift() && r.comb() >= 13 &&
                               r.raiseLength() && r.slamAces();
    // 4. Partner's jump shift raised with the aces: ace ask.
    if (jumpShiftSlam && r.L.strain != kNotrumpLetter && !slamAskUnsafe()) {
        raiseOurHighestSuitBid(r.S);
        r.aceAsk();
        return true;
    }
    // 5. The same raise when the ask is unsafe or the suit is notrump: six of it.
    if (jumpShiftSlam) {
        r.raiseAndBid('6', r.S);
        return true;
    }
    // 6. A six-card suit of ours after partner's jump shift: six, in our suit over notrump,
    // else in saved call A's strain; with a weak suit a pass over two notrump, else nothing.
    if (g.callLevel <= '5' && g.levelAdvanced && partnerMadeJumpShift() && r.pts() >= 13 &&
        r.noSuit() && r.len >= 6 && !ourSideMadeTwoOverOne()) {
        g.curSuit = r.longIdx;
        if (suitHcp() < 7) {
            if (r.Lv == '3' && r.S == kNotrumpLetter && !hasVoid()) r.pass();
            return true;
        }
        r.bid('6', r.S == kNotrumpLetter ? r.Ls : r.A.strain);
        return true;
    }
    // 7. 19 points, our suit and a singleton below game: ace ask, except after a passed
    // hand's Brozel-style notrump sequence.
    if (r.pts() >= 19 && r.suit(r.T) && hasSingleton() && g.callStrain != kNotrumpLetter &&
        g.callLevel <= '4' && !slamAskUnsafe()) {
        const bool brozelException =
            ourConvention("myBrozelF") && g.auctionLetterPair[1] == kNoStrain &&
            g.auctionLetterPair[2] == kNoStrain && !sideCueBidMade() && r.L.by == 'D' &&
            r.L.level == '1' && r.game() && r.pts() <= 20 && theirSeatMark() == kUnset &&
            theirLastBid(static_cast<std::int32_t>(kCallStrain)) == kNotrumpLetter &&
            isPassedHand();
        if (!brozelException) {
            r.aceAsk();
            return true;
        }
    }
    return false;
}

// Rules 8 to 13: notrump and game in our suits.
bool gameRules(SideRules& r) {
    AGlobal& g = sharedGlobal();
    // 8. Few points after partner's two notrump: three notrump with a fit for his minor, or
    // after his two suits.
    if (g.callLevel <= '3' && g.levelAdvanced && r.noSuit() && r.pts() < 13 &&
        r.S == kNotrumpLetter && r.Lv == '2') {
        const std::int32_t lengthL = lengthOf(r.L.strain);
        const bool minorFit = isMinorLetter(r.L.strain) && r.L.strain == r.D.strain &&
                              r.A.strain < 'e' &&
                              (lengthL >= 3 || (lengthL == 2 && cardOf(r.L.strain, 1) >= kJack));
        const bool twoSuits = r.A.strain == r.E.strain && r.L.strain != r.D.strain;
        if (minorFit || twoSuits) {
            r.bid('3', kNotrumpLetter);
            return true;
        }
    }
    // 9. Below game after our strong opening with few points: our last call's strain again.
    if (!r.game() && ourStrongOpeningMark() && r.comb() < 10) {
        r.raiseAndStrain(r.S);
        return true;
    }
    const bool secondSuitRaised = r.comb() >= 13 && r.suit(r.T) && r.L.strain != r.A.strain &&
                                  r.L.strain != r.D.strain && r.A.strain == r.E.strain && !r.game();
    // 10. Partner left in our suit doubled below game after our pass: pass.
    if (secondSuitRaised && r.S == kNoStrain && g.callStrain == r.T && anOpponentHasDoubled()) {
        r.pass();
        return true;
    }
    // 11a. Game values with our suits raised: four of S, five of it with a minor and 16.
    if (r.S != kNoStrain && secondSuitRaised) {
        r.bid(isMinorLetter(r.T) && r.comb() >= 16 ? '5' : '4', r.S);
        return true;
    }
    // 11b. Back to our other minor with no long holding in S: the cheapest bid in it.
    if (r.A.strain == r.S && isMinorLetter(r.L.strain) && isMinorLetter(r.T) && r.T != r.S &&
        g.callLevel <= '4' && r.lenS < 5) {
        r.raiseAndBid('1', r.T);
        return true;
    }
    // 11c. Our long suit agreed after partner's three-level rebid, with the aces: ace ask.
    const std::int32_t aces = aceCount();
    if (r.suit(r.T) && r.L.level == '1' && r.A.level == '1' && r.D.level == '3' &&
        ourSideMadeJumpBid() && r.comb() >= 16 && r.Ls == r.T && r.hcp() >= 14 &&
        r.D.strain != r.T &&
        (aces >= 3 || (r.T > kClubLetter && aces == 2) ||
         (aces == 1 && holdsKingInOurHighestSuit())) &&
        !slamAskUnsafe()) {
        r.aceAsk();
        return true;
    }
    // 11d. Our five-card major not yet raised: the cheapest bid in it.
    if (isMajorLetter(r.T) && r.lenS >= 5 && !r.game() && r.E.strain == r.T &&
        r.L.strain == r.D.strain && r.L.strain != r.T && r.E.strain != r.A.strain &&
        r.T != r.A.strain) {
        r.bid('1', r.T);
        return true;
    }
    // 12. Game-forcing with our minor agreed: the cheapest bid in partner's suit with support.
    const std::int32_t lengthL = lengthInOurLastBidSuit();
    if (isMinorLetter(r.T) && r.GF && r.L.strain != r.T && r.byPartner(r.L.by) &&
        r.E.strain == r.T && r.T == r.S && g.callLevel <= '4' && r.lenS < 5 &&
        (lengthL >= 3 || (lengthL == 2 && cardOf(r.L.strain, 1) >= kKing)) && !r.game()) {
        r.raiseAndBid('1', r.L.strain);
        return true;
    }
    // 13. Game-forcing below game: the cheapest bid in our suit.
    if (r.GF && r.suit(r.T) && !r.game()) {
        r.bid('1', r.T);
        return true;
    }
    return false;
}

// Rules 14 to 23: the long suit over partner's notrump and the controls.
bool longSuitRules(SideRules& r) {
    AGlobal& g = sharedGlobal();
    // 14. Our long suit agreed over partner's three notrump (weak notrump), shortness: ace ask;
    // when unsafe, a cue bid, or our suit (a pass when we are there).
    if (r.suit(r.T) && r.L.level == '1' && r.A.level == '1' && r.hcp() >= 10 && r.Ls == r.T &&
        r.D.is('3', kNotrumpLetter) && shortSomewhere() && ourConvention("myT12_14")) {
        if (!slamAskUnsafe()) {
            r.aceAsk();
        } else if (chooseBidSuit(0, false) == '0') {
            if (r.S == r.T) {
                r.pass();
            } else {
                r.strainOnly(r.T);
            }
        } else {
            r.strainOnly(chooseBidSuit(1, true));
        }
        return true;
    }
    // 15. A running seven-card suit after partner's three-level rebid and two notrump: it.
    if (r.noSuit() && r.L.level == '1' && r.A.level == '1' && r.comb() >= 9 &&
        r.D.strain != kNotrumpLetter && r.D.level == '3' && r.len >= 7 && r.S == kNotrumpLetter &&
        r.Lv == '2' && r.longTricks() >= 10) {
        r.strainOnly(r.Ls);
        return true;
    }
    // 16. Our long suit raised by partner over his notrump rebid, no splinters: it again.
    if (r.suit(r.T) && r.T != r.Ls && r.Ls == r.L.strain && r.L.level == '1' && r.A.level <= '3' &&
        r.comb() >= 18 && r.D.strain == kNotrumpLetter && r.Lv <= '4' && r.len >= 5 &&
        r.D.level == '3' && r.S != kNotrumpLetter && !ourConvention("mySplinterF") &&
        !ourConvention("myJacoby2NT")) {
        r.raiseAndStrain(r.Ls);
        return true;
    }
    // 17. A six-four with a good minor after our jump and partner's three notrump: the minor.
    if (r.Ls != r.E.strain && r.noSuit() && r.Ls == r.A.strain && r.E.strain != kNotrumpLetter &&
        r.L.level == '1' && r.A.level == '1' && r.comb() >= 17 && r.D.level == '3' &&
        r.D.strain == r.L.strain && r.len >= 6 && isMinorLetter(r.Ls) && cardOf(r.Ls, 3) >= kJack &&
        r.S == kNotrumpLetter && r.Lv == '3' && ourSideMadeJumpBid() && isSixFour() != 0 &&
        lengthOfSuit(g.curSuit) <= 2) {
        r.strainOnly(r.Ls);
        return true;
    }
    // 18. Lebensohl over their interference of our notrump, a good minor: it.
    if (r.noSuit() && r.A.is('2', kNotrumpLetter) && r.Ls == r.E.strain && r.L.level == '1' &&
        r.L.strain == kNotrumpLetter && r.D.level == '3' && r.len >= 6 && isMinorLetter(r.Ls) &&
        cardOf(r.Ls, 2) >= kTen && r.S == kNotrumpLetter && r.Lv == '3' &&
        theirSeatMark() != kUnset && ourConvention("myLebensohlF")) {
        r.strainOnly(r.Ls);
        return true;
    }
    // 19. A running seven-card major over partner's three notrump: it.
    if (r.noSuit() && r.Ls == r.E.strain && r.L.level == '1' && r.L.strain != kNotrumpLetter &&
        r.D.level == '2' && r.len >= 7 && r.longTricks() >= 10 && isMajorLetter(r.Ls) &&
        cardOf(r.Ls, 2) >= kTen && r.S == kNotrumpLetter && r.Lv == '3') {
        r.strainOnly(r.Ls);
        return true;
    }
    // 20. Partner's four of our minor after his jump shift: our long suit.
    if (r.partnersCall() && isMinorLetter(r.T) && g.callLevel == '4' && g.callStrain == r.T &&
        r.Ls == r.E.strain && r.L.level == '1' && r.L.strain != kNotrumpLetter &&
        r.D.level == '2' && r.len >= 5 && cardOf(r.Ls, 2) >= kTen && r.comb() >= 12 &&
        partnerMadeJumpShift()) {
        r.strainOnly(r.Ls);
        return true;
    }
    // 21. Partner's three notrump and our running seven-card major: it.
    if (r.partnersCall() && r.Ls == r.A.strain && r.len >= 7 && g.callLevel == '3' && r.noSuit() &&
        g.callStrain == kNotrumpLetter && r.Ls == r.E.strain && isMajorLetter(r.Ls) &&
        r.L.level == '1' && r.L.strain != kNotrumpLetter && r.D.strain == kNotrumpLetter &&
        r.longTricks() >= 10 && r.comb() >= 10) {
        r.strainOnly(r.Ls);
        return true;
    }
    // 22. Partner's three notrump in our two-over-one, a minor and three aces with a bare ace:
    // ace ask with the conventions set aside.
    if (r.partnersCall() && r.currentIs('3', kNotrumpLetter) && r.noSuit() && r.hcp() >= 18 &&
        isMinorLetter(r.Ls) && r.D.level == '2' && r.D.strain == kNotrumpLetter &&
        ourSideMadeTwoOverOne() && !hasVoid() && r.singletonCard(kAce) && aceCount() >= 3) {
        r.aceAskWithoutConventions();
        return true;
    }
    // 23. A running seven-card suit and shortness in partner's suits: it.
    if (r.noSuit() && r.partnersCall() && g.callStrain != kNotrumpLetter &&
        r.D.strain == r.F.strain && r.D.level == '4' && r.hcp() >= 13 && r.len >= 7 &&
        r.longTricks() >= 11 && r.D.strain != r.L.strain && r.lenS <= 1 && shortSomewhere() &&
        lengthInOurLastBidSuit() <= 2) {
        r.strainOnly(r.Ls);
        return true;
    }
    return false;
}

// Rules 24 to 28: the last slam tries, else a pass.
void lastSlamRules(SideRules& r) {
    AGlobal& g = sharedGlobal();
    const std::int32_t aces = aceCount();
    const bool kingOfT = holdsKingInOurHighestSuit();
    // 24. Slam values with our suit agreed and the aces: ace ask, but not with a balanced
    // minimum in spades after partner's two notrump, nor a 4-4-4-1 over his three notrump.
    const bool balancedSpadeMinimum = r.L.strain == kHeartLetter && r.A.strain == kSpadeLetter &&
                                      r.D.is('2', kNotrumpLetter) && r.theyHaveNoLastBid() &&
                                      r.Lv == '4' && g.callStrain == r.T && r.T == kSpadeLetter &&
                                      isBalanced() && r.comb() <= 21;
    const bool threeOfFourFourFourOne =
        r.partnersCall() && r.currentIs('3', kNotrumpLetter) && notFour441() == 0;
    if (r.suit(r.T) && r.A.level == '1' && r.L.level == '1' && r.D.strain != r.A.strain &&
        r.comb() >= 19 && r.hcp() >= 16 && r.D.strain != r.T &&
        (aces >= 3 || (r.T > kClubLetter && (aces == 2 || (aces == 1 && kingOfT)))) &&
        !balancedSpadeMinimum && !threeOfFourFourFourOne && !slamAskUnsafe()) {
        r.aceAsk();
        return;
    }
    // 25. Partner's three notrump in our two-over-one, our minor and a singleton in his
    // suit that is no king, queen or jack: ace ask with the conventions set aside.
    if (r.partnersCall() && r.currentIs('3', kNotrumpLetter) && r.noSuit() && r.comb() >= 16 &&
        isMinorLetter(r.Ls) && ourSideMadeTwoOverOne() && hasSingleton() &&
        !r.singletonCard(kKing) && !r.singletonCard(kQueen) && !r.singletonCard(kJack) &&
        suitWithLength(1) == r.L.strain) {
        r.aceAskWithoutConventions();
        return;
    }
    // 26. Partner's five of our long minor with slam values and the controls: our minor.
    const bool minorControls = aces >= 3 ||
                               (r.T == kDiamondLetter && (aces == 2 || (aces == 1 && kingOfT))) ||
                               (r.T == kClubLetter && aces >= 2 && workRank(g.curSuit, 1) < kAce &&
                                workRank(g.curSuit, 2) == kQueen);
    if (isMinorLetter(r.T) && r.partnersCall() && g.callLevel == '5' && g.callStrain == r.T &&
        r.T == r.Ls && r.L.level == '1' && ourSideMadeTwoOverOne() && r.D.strain != r.A.strain &&
        r.comb() >= 22 && r.D.strain != r.T && r.hcp() >= 16 && r.theyHaveNoLastBid() &&
        minorControls) {
        r.strainOnly(r.T);
        return;
    }
    // 27. Partner's raise of our suit in a two-over-one after our jump, three aces: ace ask.
    if (!r.GF && r.suit(r.T) && r.partnersCall() && g.callStrain == r.T && r.L.level == '1' &&
        ourSideMadeTwoOverOne() && r.D.strain != r.A.strain && r.F.strain == r.L.strain &&
        r.comb() >= 16 && r.hcp() >= 16 && r.D.strain != r.T && aces >= 3 && ourSideMadeJumpBid() &&
        !slamAskUnsafe()) {
        r.aceAsk();
        return;
    }
    // 28. Otherwise pass.
    r.pass();
}

}  // namespace

void continuationSideRules(Flag& decided, Flag& passWanted, char& strain) {
    if (decided != 0) return;
    SideRules r(decided, passWanted, strain);
    read(r);
    if (fourSuitsAndLongSuit(r) || slamAfterJumpShift(r) || gameRules(r) || longSuitRules(r)) {
        return;
    }
    lastSlamRules(r);
}
