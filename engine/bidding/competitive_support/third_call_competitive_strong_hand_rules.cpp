// Rules 37 and 38 of the competitive third call. Rule 37: a hand of 19 points or more while the
// opponents have not come in over us picks a strain (a raise of partner, a cue bid, our suit or
// a four-card spade suit) and then refines the level and strain: notrump by the stoppers, jumps
// in a long suit, game in our major, jump shifts, the cue bid of their suit and the penalty
// double. Rule 38: the help-suit game try and two minimum continuations.
#include <cstdint>

#include "engine/bidding/competitive_support/third_call_competitive_context.h"
#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/framework/doubles.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/opener_rebid/new_suit_choice.h"
#include "engine/bidding/opener_rebid/new_suit_rebid_rules.h"
#include "engine/bidding/opener_rebid/raise_partners_last_strain.h"
#include "engine/bidding/opener_rebid/shared_hand_tests.h"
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
#include "engine/core/valuation.h"
#include "engine/core/work_hand_cards.h"

namespace {

bool minorSuitIndex(std::int32_t suit) { return suit == kClubs || suit == kDiamonds; }
bool majorSuitIndex(std::int32_t suit) { return suit == kSpades || suit == kHearts; }
bool noShortness() { return !hasVoid() && !hasSingleton(); }
bool hcpBetween(std::int32_t low, std::int32_t high) {
    const std::int32_t hcp = sharedGlobal().bidderHcp;
    return hcp >= low && hcp <= high;
}
bool acol() { return ourConvention("myACOLF"); }

// The working terms of rule 37 beside the call's own values.
struct StrongHand {
    CompetitiveThirdCall& c;
    bool sixCards;           // B6: a six-card or longer longest suit
    std::int32_t tricks;     // TR: playing tricks of the long suit and its length
    bool forcingGame;        // GF: our side's game force, as read on entry

    char& s() const { return c.strain; }
    // Cards held in the chosen strain.
    std::int32_t inS() const { return suitLengthByLetter(c.strain); }
    void level(char l) const { sharedGlobal().newBidLevel = l; }
    // The jump in the long suit at three.
    void jumpInLongSuit() const {
        s() = c.longStrain;
        level('3');
        setOurJumpBid();
    }
    // Two notrump as a jump shift (the action of step 23.5).
    void twoNotrumpJumpShift() const {
        s() = kNotrumpLetter;
        level('2');
        setJumpShift(kNotrumpLetter);
    }
    void jumpShiftGameForce() const { makeJumpShiftBid(c.decided, c.specialCall, c.strain); }
    // The cue bid of their suit, with the consult alert.
    void cueTheirSuit() const {
        s() = c.theirSuit;
        raiseAlert(sharedGlobal().alertConsultM, kAlertConsultManual);
        c.specialCall = 1;
    }
};

// Where rule 37 leaves the cascade.
enum class StrongRoute {
    Done,       // rule 37 is over; rule 38 runs only while the call is open
    HelpSuit,   // the decided flag is cleared and rule 38 runs
};

// Partner's suit is a good fit: five cards, or four headed by the jack or better.
bool goodFitForPartner(const CompetitiveThirdCall& c) {
    return c.lastSuitLength >= 5 || (c.lastSuitLength == 4 && c.lastCallCard(1) >= kJack);
}

// A singleton king or ace.
bool singletonKingOrAce() {
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (lengthOfSuit(suit) == 1 && workRank(suit, 1) >= kKing) return true;
    }
    return false;
}

// Steps 1 to 4: choosing the strain. True when the choice is the ask for aces, which stands
// as it is: the refining steps would turn 4NT into a jump in notrump.
bool chooseStrain(CompetitiveThirdCall& c) {
    AGlobal& g = sharedGlobal();
    // Step 1: partner's suit when they bid it over us and our long suit ranks higher.
    if (c.theirStrain == c.lastStrain && g.actingLetter == ourSeatMark() && c.longLength > 5 &&
        g.callStrain < c.longStrain) {
        c.strain = c.longStrain;
        raisePartnersLastStrain(c.decided, c.strain);
        return false;
    }
    // Step 2: a cue bid with a fit, the aces and a useful singleton. The fit is partner's last
    // call in our agreed suit: a pass by partner with no suit agreed is none.
    if (!c.noSuitOfOurs() && c.lastStrain == c.agreed && g.actingLetter == ourSeatMark() &&
        g.combinedPoints > 21 && usefulSingleton() &&
        (checkTheirJacobyTransfer(true) || suitWithLength(1) == c.theirStrain) &&
        aceCount() >= 2) {
        const char cue = chooseCueBid();
        if (isSuitLetter(cue)) {
            c.strain = cue;
            setSideCueBidMade();
            c.decided = 1;
            return false;
        }
    }
    // Step 3: away from partner's bid of their suit, the jump raise of partner's major or the
    // longest suit nobody has named.
    if (c.noSuitOfOurs() || (c.lastStrain != c.theirStrain && c.lastStrain != c.theirSuit) ||
        theirSeatMark() == kUnset || isGameContract() || g.callBidder != c.partner) {
        if (c.noSuitOfOurs() && c.lastSuitLength > 3 && isMajorLetter(c.lastStrain) &&
            g.callLevel == '1') {
            c.strain = c.lastStrain;
            g.newBidLevel = '3';
            raiseOurHighestSuitBid(c.lastStrain);
            setOurJumpBid();
            c.decided = 1;
        } else if (c.noSuitOfOurs()) {
            chooseLongestUnnamedSuit(c.decided, c.strain);
        }
        return false;
    }
    // Step 4: partner bid their suit: Blackwood with a singleton and their king, else our suit.
    const std::int32_t aces = aceCount();
    if (g.combinedPoints > 18 &&
        (aces >= 2 || (aces == 1 && c.agreed > kClubLetter && holdsKingInOurHighestSuit())) &&
        hasSingleton() && cardOf(c.theirStrain, 2) == kKing && !slamAskUnsafe()) {
        c.askForAces();
        return true;
    }
    c.choose(c.agreed);
    return false;
}

// Steps 8 to 10: notrump by the stoppers, or the long minor at three.
bool notrumpByStoppers(const StrongHand& h) {
    const CompetitiveThirdCall& c = h.c;
    const AGlobal& g = sharedGlobal();
    const bool minorLong = minorSuitIndex(c.longSuit);
    if (c.longLength <= 6 && g.callLevel <= '3') {
        // 8.1: three notrump with every suit stopped after partner's one notrump.
        if (g.bidderPoints <= 21 && isMinorLetter(h.s()) && c.lastLevel == '1' &&
            c.lastStrain == kNotrumpLetter && c.suitsToStop == 3 && c.stoppersHeld == 4 &&
            noShortness()) {
            h.s() = kNotrumpLetter;
            h.level('3');
            return true;
        }
        // 8.2: two notrump, game-forcing, with both shown suits stopped.
        if (g.callLevel == '1' && minorLong && g.bidderPoints <= 21 &&
            (g.bidderHcp > 18 || g.bidderPoints > 19) && c.lastLevel == '1' &&
            c.lastStrain != kNotrumpLetter && c.suitsToStop == 2 && c.stoppersHeld == 2 &&
            noShortness()) {
            h.s() = kNotrumpLetter;
            h.level('2');
            setJumpShift(kNotrumpLetter);
            setOurSideFlagB();
            setOurSideGameForcing(1);
            return true;
        }
    }
    // Step 9: a six-card minor with the queen third (or K-J): the minor or notrump at three.
    if (h.sixCards && g.callLevel <= '3' && minorLong && c.lastSuitLength <= 2 &&
        h.s() <= kDiamondLetter && c.lastLevel == '1' && c.lastStrain != kNotrumpLetter &&
        c.suitsToStop == 2 && noShortness() &&
        (c.longCard(3) == kQueen || (c.longCard(2) == kKing && c.longCard(3) == kJack))) {
        h.s() = c.stoppersHeld <= 1 ? c.longStrain : kNotrumpLetter;
        h.level('3');
        return true;
    }
    // Step 10: three notrump over partner's one notrump with our minor and the suits stopped.
    if (c.longLength <= 6 && g.callLevel <= '3' && g.bidderHcp > 18 &&
        isMinorLetter(c.bidStrain) && c.lastStrain == kNotrumpLetter && c.lastLevel == '1' &&
        c.theirSuit == kUnset && !hasVoid()) {
        if (c.bidStrain == h.s() && stoppedSuitCount(true) > 1) {
            h.s() = kNotrumpLetter;
            h.level('3');
            return true;
        }
        if (g.callLevel == '1' && stoppedSuitCount(true) > 2) {
            h.s() = kNotrumpLetter;
            h.level('3');
            setOurJumpBid();
            return true;
        }
    }
    return false;
}

// Steps 11 to 13: jumps in a six-card suit.
bool sixCardSuitJumps(const StrongHand& h) {
    const CompetitiveThirdCall& c = h.c;
    const AGlobal& g = sharedGlobal();
    if (!h.sixCards) return false;
    // Step 11: the jump in our long suit, short in partner's.
    if (c.noBidOfTheirs() && hcpBetween(16, 18) && h.s() < c.longStrain && c.lastLevel == '1' &&
        c.lastStrain != kNotrumpLetter && c.lastSuitLength <= 2 && h.tricks > 8) {
        h.jumpInLongSuit();
        return true;
    }
    // Step 12: at the Advanced level, three notrump with the queen third and the unbid suit
    // stopped.
    if (g.levelAdvanced && c.longCard(3) == kQueen && firstUnbidSuitStopped() && !hasVoid()) {
        h.s() = kNotrumpLetter;
        h.level('3');
        setOurJumpBid();
        return true;
    }
    // Step 13: after partner's one notrump, game in our major, three notrump, or the jump.
    if (c.lastLevel != '1' || c.lastStrain != kNotrumpLetter || h.inS() > 3) return false;
    h.s() = c.bidStrain;
    const bool major = isMajorLetter(c.bidStrain);
    if (c.longCard(4) < kTen) {
        if (g.combinedPoints > 19 && h.tricks > 9 && !ourConvention("myForcing1NTF") && major) {
            h.level('4');
            return true;
        }
    } else if (major) {
        h.level('4');
        return true;
    }
    if (c.longLength <= 7 && c.bidStrain <= kDiamondLetter && g.callLevel <= '3' &&
        g.bidderHcp > 17 && !hasVoid()) {
        const std::int32_t stopped = stoppedSuitCount(true);
        const bool noBid = c.theirSuit == kUnset;
        if (stopped == 4 || (noBid && stopped > 2) ||
            (noBid && stopped > 1 && singletonKingOrAce() && ourSideVulnerable() &&
             !theirSideVulnerable()) ||
            (!noBid && stopped > 2 && !hasSingleton() && checkTheirJacobyTransfer(true))) {
            h.s() = kNotrumpLetter;
            h.level('3');
            return true;
        }
    }
    h.level(levelAboveCall(g.callStrain >= h.s() ? 2 : 1));
    setOurJumpBid();
    return true;
}

// Steps 14 to 16: three notrump with a balanced giant, their suit after our 5-4 hand, and the
// game-forcing jump shift.
bool balancedOrJumpShift(const StrongHand& h) {
    CompetitiveThirdCall& c = h.c;
    const AGlobal& g = sharedGlobal();
    // Step 14: three notrump with a balanced 19 to 25 and three suits stopped.
    if (hcpBetween(19, 25) && noShortness() && c.longLength <= 6 && minorSuitIndex(c.longSuit) &&
        c.lastLevel == '1' && c.theirSuit == kUnset && c.lastCaller == c.partner &&
        stoppedSuitCount(false) > 2) {
        h.s() = kNotrumpLetter;
        h.level('3');
        return true;
    }
    // Step 15: their suit, forcing, with a 5-4 hand and a void after partner's notrump.
    if (theirSeatMark() != kUnset && c.theirStrain != kNotrumpLetter && g.bidderHcp > 18 &&
        c.lastStrain == kNotrumpLetter && c.lastLevel == '1' && isFiveFourWithVoid() != 0) {
        h.s() = c.theirStrain;
        setOurSideFlagB();
        setOurSideGameForcing(1);
        raiseAlert(g.alertConsultM, kAlertConsultManual);
        return true;
    }
    // Step 16: the game-forcing jump shift in a new strain.
    if (g.bidderHcp > 18 && h.s() != kNoStrain && h.s() != c.bidStrain) {
        h.jumpShiftGameForce();
        return true;
    }
    return false;
}

// Steps 17 and 18: after partner's double, the penalty double or the pass.
bool afterPartnersDouble(const StrongHand& h) {
    CompetitiveThirdCall& c = h.c;
    AGlobal& g = sharedGlobal();
    // Step 17: the penalty double of their bid.
    if (c.theirStrain != kClubLetter && ourSideFlagF() && theirHighestSuitBid() != kNoStrain &&
        partnerHasDoubled() && g.bidderHcp <= 20 &&
        (g.bidderHcp <= 18 || c.bidStrain <= kDiamondLetter) && c.lastCaller == 'D') {
        // Never a double of partner's bid or of a doubled contract: the seat passes.
        if (g.callBidder == 'D' || g.callBidder == c.partner || g.bidderHcp < 15 ||
            !doubleIsLegalNow()) {
            c.passNow();
            return true;
        }
        recordDouble();
        recordDoubleOrRedouble();
        finishCallBookkeeping();
        c.finished = 1;
        return true;
    }
    // Step 18: the pass of their doubled bid, their suit not stopped.
    if (!h.forcingGame && c.theirSuit != kUnset && h.s() != c.lastStrain &&
        h.s() != c.theirSuit && c.lastCaller == 'D' && !checkTheirTransferOrBrozel(true) &&
        g.callBidder == 'D' && partnerHasDoubled()) {
        c.passNow();
        return true;
    }
    return false;
}

// The notrump range of step 19.3 by the range switch in force.
bool notrumpRangeForTwoLevel() {
    return (hcpBetween(17, 18) && acol()) || (hcpBetween(18, 19) && ourConvention("myT15_17")) ||
           (hcpBetween(19, 20) && ourConvention("myT16_18"));
}

// Steps 19 to 22: over their bid without a game force, the jump in a long major, the cue bid
// of their suit, notrump in the range, or the long suit at five.
bool overTheirBid(const StrongHand& h) {
    CompetitiveThirdCall& c = h.c;
    const AGlobal& g = sharedGlobal();
    if (h.forcingGame) return false;
    const bool theyBid = c.theirSuit != kUnset;
    const bool newStrain = h.s() != c.lastStrain && h.s() != c.theirSuit;
    // 19.1: the jump in a six-card major over their bid after partner's one notrump.
    if (theyBid && h.sixCards && majorSuitIndex(c.longSuit) && c.theirSuit < c.longStrain &&
        c.lastStrain == kNotrumpLetter && c.lastLevel == '1' && hcpBetween(16, 18)) {
        h.level('3');
        setOurJumpBid();
        h.s() = c.longStrain;
        return true;
    }
    // 19.2: the cue bid of their suit with it unstopped.
    if (theyBid && h.s() != c.lastStrain) {
        const bool partnerBidTheirSuitFirst =
            c.lastStrain == c.theirSuit &&
            ((c.theirLevel < c.lastLevel && c.theirStrain == c.theirSuit) ||
             (c.savedLevel < c.lastLevel && c.savedStrain == c.theirSuit));
        if (!partnerBidTheirSuitFirst && h.s() != c.theirSuit &&
            !checkTheirTransferOrBrozel(true)) {
            h.cueTheirSuit();
            if (c.noSuitOfOurs()) setOurSideGameForcing(1);
            return true;
        }
    }
    // 19.3: notrump in the range over their two-level bid, their suit well held.
    if (g.callLevel == '2' && h.s() != kNotrumpLetter && newStrain && h.inS() < 3 &&
        checkTheirJacobyTransfer(false) && theirHighestSuitBid() != kNoStrain && noShortness() &&
        notrumpRangeForTwoLevel()) {
        h.s() = kNotrumpLetter;
        h.level('1');
        return true;
    }
    const bool shortNewSuit = h.s() != kNotrumpLetter && newStrain && h.inS() < 3;
    // Step 20: five of a long minor with their suit stopped.
    if (c.noSuitOfOurs() && c.longStrain <= kDiamondLetter && c.longLength > 7 &&
        h.tricks > 10 && theyBid && shortNewSuit && checkTheirTransferOrBrozel(true)) {
        h.s() = c.longStrain;
        h.level('5');
        return true;
    }
    // Step 21: the cue bid of their suit, stopped, when our side has named no suit.
    if (theyBid && c.noSuitOfOurs() && shortNewSuit && checkTheirTransferOrBrozel(true)) {
        h.cueTheirSuit();
        return true;
    }
    // Step 22: the cue bid of their suit after our pass.
    if (theyBid && newStrain && g.bidderHcp >= 19 && c.lastStrain == kNoStrain) {
        h.cueTheirSuit();
        return true;
    }
    return false;
}

// Steps 23.1 to 23.10: the jumps in the long suit and two notrump as a jump shift.
bool longSuitAndTwoNotrump(const StrongHand& h) {
    const CompetitiveThirdCall& c = h.c;
    const AGlobal& g = sharedGlobal();
    const bool gf = h.forcingGame;
    const bool theyBid = c.theirSuit != kUnset;
    const bool minorLong = minorSuitIndex(c.longSuit);
    // 23.1: the jump in our long suit over their bid.
    if (c.lastSuitLength <= 2 && !gf && theyBid && h.s() != c.lastStrain && g.callLevel < '3' &&
        h.sixCards && h.tricks > 9 && h.s() < c.longStrain && h.inS() < 4) {
        h.jumpInLongSuit();
        return true;
    }
    // 23.2: game in the long suit over their two-level bid of a higher strain. A hand with no
    // strictly longest suit has no long suit to bid: its tie letter, notrump, would make this a
    // 4NT past game that asks nothing and that partner passes; the later steps choose.
    if (!gf && theyBid && h.s() != c.lastStrain && h.s() != c.theirSuit && g.callLevel == '2' &&
        h.s() < g.callStrain && isSuitLetter(c.longStrain)) {
        h.s() = c.longStrain;
        h.level(c.longStrain <= kDiamondLetter && h.tricks > 10 ? '5' : '4');
        return true;
    }
    // 23.3: two notrump with long clubs after partner's diamonds.
    if (g.callLevel == '1' && !theyBid && !gf && c.bidStrain == kClubLetter &&
        hcpBetween(16, 18) && c.longSuit == kClubs && c.lastStrain == kDiamondLetter &&
        noShortness() && h.inS() < 3) {
        h.twoNotrumpJumpShift();
        return true;
    }
    // 23.4: the jump (or game) in a six-card major with a good suit.
    if (!gf && c.noBidOfTheirs() && c.lastSuitLength < 4 && h.s() <= kDiamondLetter &&
        h.sixCards && majorSuitIndex(c.longSuit) && g.callLevel == '1' && c.longCard(2) >= kJack &&
        g.bidderHcp <= 17) {
        h.s() = c.longStrain;
        if (c.longLength < 7 || h.tricks < 10) {
            h.level('3');
            setOurJumpBid();
        } else {
            h.level('4');
        }
        return true;
    }
    // 23.5: two notrump with both shown suits held, 19 points and a six-card minor.
    if (!gf && isMajorLetter(c.lastStrain) && c.suitsToStop == 2 && c.longLength == 6 &&
        c.stoppersHeld > 0 && c.noBidOfTheirs() && h.s() <= kDiamondLetter && minorLong &&
        noShortness() && g.callLevel == '1' && g.bidderPoints == 19) {
        h.twoNotrumpJumpShift();
        return true;
    }
    // 23.6: the same with a five-card suit and 17 or 18 playing Acol.
    if (!gf && g.callLevel == '1' && c.stoppersHeld > 0 && c.noBidOfTheirs() &&
        c.suitsToStop == 2 && h.s() <= kDiamondLetter && hcpBetween(17, 18) && noShortness() &&
        c.lastSuitLength <= 3 && c.longLength == 5 && acol()) {
        h.twoNotrumpJumpShift();
        return true;
    }
    // 23.7: the jump in a six-card minor headed by the jack second or better.
    if (!gf && c.longLength == 6 && g.callLevel == '1' && g.bidderHcp <= 17 &&
        h.s() != kNotrumpLetter && h.inS() < 4 && minorLong && c.lastSuitLength <= 2 &&
        c.lastStrain != kNotrumpLetter && c.suitsToStop == 2 && c.stoppersHeld > 0 &&
        c.longCard(2) >= kJack && noShortness()) {
        h.jumpInLongSuit();
        return true;
    }
    // 23.8: over their three-level bid of a higher strain above partner's: notrump with their
    // suit well held, else the long suit.
    if (!gf && c.lastSuitLength <= 1 && g.callLevel == '3' && c.longLength <= 6 &&
        c.theirLevel == '3' && theyBid && h.s() < kHeartLetter && g.bidderHcp <= 18 &&
        h.s() != c.lastStrain && h.s() != c.theirSuit && g.callBidder == c.partner &&
        h.s() < g.callStrain) {
        const bool wellHeld = checkTheirJacobyTransfer(true);
        if (wellHeld) {
            h.s() = kNotrumpLetter;
            return true;
        }
        if (c.longLength == 6 && h.tricks > 9) {
            h.s() = c.longStrain;
            return true;
        }
    }
    // 23.9: two notrump with 18 or 19 after partner's major.
    if (c.lastStrain != kNotrumpLetter && c.lastLevel == '1' && !gf &&
        isMajorLetter(c.lastStrain) && c.noBidOfTheirs() && hcpBetween(18, 19) && minorLong &&
        h.s() <= kDiamondLetter && h.s() != c.longStrain && c.lastSuitLength <= 2 &&
        h.inS() <= 3 && noShortness()) {
        h.twoNotrumpJumpShift();
        return true;
    }
    // 23.10: the jump in a six-card suit headed by the ace.
    if (!gf && h.sixCards && c.noBidOfTheirs() && c.longCard(1) == kAce && c.lastLevel == '1' &&
        g.bidderHcp > 15 && c.lastSuitLength <= 2 && h.inS() <= 3) {
        h.jumpInLongSuit();
        return true;
    }
    return false;
}

// Steps 23.11 to 23.16: the pass over their strong two, the hand-back to rule 38 after our
// double, two notrump with a singleton in partner's suit, game in a seven-card suit, and the
// last jumps.
StrongRoute lastRefinements(const StrongHand& h) {
    CompetitiveThirdCall& c = h.c;
    AGlobal& g = sharedGlobal();
    const bool gf = h.forcingGame;
    // 23.11: the pass over their strong two.
    if (h.s() != c.theirSuit && !c.noSuitOfOurs() && ourSideFlagF() && isTheirStrongTwoBid()) {
        clearSideCueBidMade();
        g.callAlertFlags[kAlertCueBidding] = 0;
        c.passNow();
        return StrongRoute::Done;
    }
    // 23.12: after our double of their notrump, rule 38 decides.
    if (!gf && c.savedStrain == kNotrumpLetter && c.savedLevel > '1' &&
        c.lastStrain == kNoStrain && g.combinedPoints <= 21 && hasDoubled()) {
        return StrongRoute::HelpSuit;
    }
    // 23.13: after our saved call, or our double of it, rule 38 decides.
    if (!gf && c.savedLevel <= '3' && c.lastLevel < '4' && c.lastStrain == kNoStrain &&
        g.callLevel > '2' && g.bidderPoints <= 21 &&
        (g.actingLetter == ourSavedCallA(3) ||
         (hasDoubled() && g.doubledContract[kCallStrain] == ourSavedCallA(2)))) {
        return StrongRoute::HelpSuit;
    }
    // 23.14: two notrump with a singleton in partner's suit and a minor.
    if (!gf && c.noBidOfTheirs() && c.lastLevel == '1' && suitWithLength(1) == c.lastStrain &&
        c.longLength <= 6 && minorSuitIndex(c.longSuit) && !hasVoid() &&
        ((g.bidderHcp == 17 && acol()) || g.bidderHcp == 18 || (g.bidderHcp == 19 && !acol()))) {
        h.twoNotrumpJumpShift();
        return StrongRoute::Done;
    }
    // 23.15: game in a seven-card suit with ten tricks.
    if (!gf && c.noBidOfTheirs() && c.lastLevel == '1' && c.lastSuitLength <= 3 &&
        c.longLength >= 7 && g.bidderHcp <= 21 && !hasVoid() && h.tricks >= 10) {
        h.s() = c.longStrain;
        h.level(c.longStrain <= kDiamondLetter && h.tricks > 10 ? '5' : '4');
        return StrongRoute::Done;
    }
    // 23.16: the jump in the long suit with no side suit to show.
    if (!gf && c.savedCaller == kUnset && c.lastSuitLength < 4 && c.lastLevel == '1' &&
        h.sixCards && h.tricks > 7 && h.s() != c.lastStrain && g.bidderHcp <= 17 &&
        firstSideSuitWithHonour() == kNoStrain) {
        h.jumpInLongSuit();
        return StrongRoute::Done;
    }
    // Two notrump, game-forcing, with a long major and both shown suits stopped.
    if (c.longLength <= 6 && g.callLevel == '1' && majorSuitIndex(c.longSuit) &&
        g.bidderPoints <= 21 && hcpBetween(18, 19) && c.lastStrain == kNotrumpLetter &&
        c.lastLevel == '1' && c.suitsToStop == 2 && c.stoppersHeld == 2 && noShortness()) {
        h.s() = kNotrumpLetter;
        h.level('2');
        h.jumpShiftGameForce();
        setOurSideGameForcing(1);
        return StrongRoute::Done;
    }
    // The game-forcing jump shift in the chosen strain, unless the auction is already high or
    // forcing, a cue bid has been made, or the jump raise stands.
    if (c.lastLevel > '3' || c.savedLevel > '3' || gf || sideCueBidMade()) {
        return StrongRoute::Done;
    }
    if ((c.lastStrain != kNoStrain || g.callLevel < '3' || g.combinedPoints > 21) &&
        (theirHighestSuitBid() == kNoStrain || checkTheirJacobyTransfer(true)) &&
        (!c.decided || !ourSideMadeJumpBid() || c.lastStrain != h.s() ||
         g.newBidLevel != static_cast<char>(c.lastLevel + 2))) {
        h.jumpShiftGameForce();
        setOurSideGameForcing(1);
    }
    return StrongRoute::Done;
}

// Rule 37; the answer says whether rule 38 runs.
StrongRoute strongHandRule(CompetitiveThirdCall& c) {
    AGlobal& g = sharedGlobal();
    // Steps 1 to 4; the ask for aces is made as it stands.
    if (chooseStrain(c)) return StrongRoute::Done;
    // Step 5: the raise of partner's suit with a good fit.
    const bool fit = c.lastStrain == c.theirStrain && goodFitForPartner(c);
    if (c.decided && fit &&
        ((isMajorLetter(c.lastStrain) && c.strain <= kDiamondLetter) ||
         (c.lastLevel <= '3' && suitLengthByLetter(c.strain) < c.lastSuitLength))) {
        raisePartnersLastStrain(c.decided, c.strain);
        return StrongRoute::Done;
    }
    // Step 6: the jump raise of partner's suit with shortness in ours.
    if (c.noSuitOfOurs() && c.decided && g.callLevel == '1' &&
        suitLengthByLetter(c.strain) <= 1 && suitLengthByLetter(c.strain) < c.lastSuitLength &&
        goodFitForPartner(c)) {
        c.strain = c.lastStrain;
        raiseOurHighestSuitBid(c.lastStrain);
        g.newBidLevel = '3';
        setOurJumpBid();
        return StrongRoute::Done;
    }
    // Step 7: nothing chosen: rule 38 runs.
    if (!c.decided) return StrongRoute::Done;
    if (c.strain == kNoStrain) return StrongRoute::HelpSuit;

    const StrongHand h{c, c.longLength >= 6, playingTricksLongSuit() + c.longLength,
                       c.gameForcing};
    // Steps 8 to 10: notrump by the stoppers.
    if (notrumpByStoppers(h)) return StrongRoute::Done;
    // Steps 11 to 13: jumps in a six-card suit.
    if (sixCardSuitJumps(h)) return StrongRoute::Done;
    // Steps 14 to 16: three notrump, their suit, or the jump shift.
    if (balancedOrJumpShift(h)) return StrongRoute::Done;
    // Steps 17 and 18: after partner's double.
    if (afterPartnersDouble(h)) return StrongRoute::Done;
    // Steps 19 to 22: over their bid.
    if (overTheirBid(h)) return StrongRoute::Done;
    // Steps 23.1 to 23.10: the long suit and two notrump.
    if (longSuitAndTwoNotrump(h)) return StrongRoute::Done;
    // Steps 23.11 to 23.16.
    return lastRefinements(h);
}

// Rule 38.1: the help-suit game try in our major.
bool helpSuitTry(CompetitiveThirdCall& c) {
    AGlobal& g = sharedGlobal();
    if (!ourConvention("myHelpSuitGF") || c.theirStrain != kUnset || c.losers != 12 ||
        theirSideBidFlag() || g.combinedPoints > 18 || !isMajorLetter(c.agreed) ||
        !probeTopHonourSuits() || !g.auctionFlagI || !helpSuitTryFits()) {
        return false;
    }
    const char suit = strainChar(g.playMemoSuitB);
    if (!isSuitLetter(suit)) return false;
    c.bid('3', suit);
    raiseAlert(g.alertWkHelpB, kAlertWeakHelpSuit);
    return true;
}

// Rule 38.2: partner's five-card major raised, or notrump (or a minor) after partner's two
// notrump.
bool raisePartnersLongMajor(CompetitiveThirdCall& c) {
    AGlobal& g = sharedGlobal();
    const std::int32_t points = g.bidderPoints;
    if (!c.noSuitOfOurs() || points < 16 || points > 18 || !isMajorLetter(c.lastStrain) ||
        c.lastSuitLength <= 4) {
        return false;
    }
    if (g.callLevel > '2' || c.theirLevel > '1') {
        g.newBidLevel = '1';
    } else if (g.combinedPoints < 19) {
        raiseTwoLevels();
        setOurJumpBid();
    } else {
        g.newBidLevel = '4';
    }
    if (c.theirStrain != kClubLetter && ourSideFlagF() && c.bidLevel == '2' &&
        c.bidStrain == kNotrumpLetter) {
        const std::int32_t stopped = stoppedSuitCount(false);
        const bool theirSuitStopped = suitStopper(strainIndex(c.theirStrain));
        const bool shortMinors = lengthOf(kClubLetter) < 4 && lengthOf(kDiamondLetter) < 4;
        if (g.callLevel <= '3' &&
            (stopped == 4 || (stopped == 3 && !theirSuitStopped)) && shortMinors) {
            c.strain = kNotrumpLetter;
        } else if (g.callLevel <= '3' && c.savedCaller == kUnset && stopped > 2 &&
                   theirSuitStopped && isBalanced()) {
            c.strain = kNotrumpLetter;
        } else {
            c.strain = lengthOf(kDiamondLetter) > lengthOf(kClubLetter) ? kDiamondLetter
                                                                          : kClubLetter;
        }
    } else {
        c.strain = c.lastStrain;
        raiseOurHighestSuitBid(c.lastStrain);
    }
    c.decided = 1;
    return true;
}

// Rule 38.3: at the Advanced level, our major again after partner's bid of their suit.
void majorAgainAfterTheirSuit(CompetitiveThirdCall& c) {
    AGlobal& g = sharedGlobal();
    if (!g.levelAdvanced || g.actingLetter != ourSeatMark() || c.theirStrain != c.lastStrain ||
        !isMajorLetter(c.agreed) || g.callLevel > '3' || theirSavedCallD(2) != kUnset) {
        return;
    }
    if (g.combinedPoints > 14 || c.longLength > 6) {
        g.newBidLevel = '4';
    } else if (g.combinedPoints < 13 || c.longCard(2) < kQueen) {
        g.newBidLevel = '1';
    } else {
        g.newBidLevel = '3';
        setOurJumpBid();
    }
    c.choose(c.bidStrain);
}

}  // namespace

void competitiveStrongHandRules(CompetitiveThirdCall& c) {
    // Rule 37: 19 points or more while the opponents have not come in over us.
    if (sharedGlobal().bidderPoints > 18 && !theirSideBidFlag()) {
        if (strongHandRule(c) == StrongRoute::HelpSuit) c.decided = 0;
    }
    if (!c.open()) return;
    // Rule 38.1: the help-suit game try.
    if (helpSuitTry(c)) return;
    // Rule 38.2: partner's long major raised.
    if (raisePartnersLongMajor(c)) return;
    // Rule 38.3: our major again at the Advanced level.
    majorAgainAfterTheirSuit(c);
}
