#include "engine/bidding/responder_rebid/fourth_call_slam_rules.h"

#include <cstdint>

#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/valuation.h"

namespace {

struct SlamRun {
    Flag& callChosen;
    Flag& pass;
    char& strain;

    char ourCallLevel = kUnset;
    char ourCallStrain = kUnset;
    std::int32_t ourCallLength = -1;
    char ourTopSuit = kNoStrain;
    CallChars ourBid{};
    Suit partnerSuit = kNoSuit;  // the suit of partner's last call

    void choose(char level, char bidStrain) {
        sharedGlobal().newBidLevel = level;
        choose(bidStrain);
    }
    void choose(char bidStrain) {
        strain = bidStrain;
        callChosen = 1;
    }
    void askForAces() { askForAcesFourNotrump(callChosen, strain); }
    // A cue bid of the control chooseCueBid finds; without one the fallback strain, uncued.
    void cue(char fallback) {
        const char cueSuit = chooseCueBid();
        if (cueSuit == kNoLevel) {
            choose(fallback);
            return;
        }
        strain = cueSuit;
        setSideCueBidMade();
        callChosen = 1;
    }
    Rank partnerTop() const { return workRank(partnerSuit, 1); }
    Rank partnerSecond() const { return workRank(partnerSuit, 2); }
};

// An ace, or one ace with the king of our highest suit.
bool aceOrAceAndKing() {
    return aceCount() >= 2 || (aceCount() == 1 && holdsKingInOurHighestSuit());
}

std::int32_t controls() {
    return aceCount() + (holdsKingInOurHighestSuit() ? 1 : 0);
}

// The aces of both minors, no void and no singleton.
bool balancedWithMinorAces() {
    return !hasVoid() && !hasSingleton() && cardOf(kClubLetter, 1) == kAce &&
           cardOf(kDiamondLetter, 1) == kAce;
}

// The ace of the minor other than partner's: diamonds after clubs, clubs after diamonds.
bool otherMinorAce(char partnerStrain) {
    if (partnerStrain == kClubLetter) return cardOf(kDiamondLetter, 1) == kAce;
    if (partnerStrain == kDiamondLetter) return cardOf(kClubLetter, 1) == kAce;
    return false;
}

// Partner's last call in our highest suit, in notrump, or with no suit of ours named.
void agreedSuitRules(SlamRun& r) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t points = g.combinedPoints;
    // A1. Partner's three-level raise of our suit: an ace ask, a sign-off or a cue bid.
    if (r.ourCallLevel == '3' && r.ourCallStrain == r.ourTopSuit) {
        if (points >= 16 && !slamAskUnsafe()) {
            r.askForAces();
            return;
        }
        const bool weak = points < 15 || (aceCount() < 3 && points < 16) || aceCount() < 2;
        if (weak && (aceCount() < 1 || !holdsKingInOurHighestSuit())) {
            r.choose('1', r.ourCallStrain);
            return;
        }
        sharedGlobal().newBidLevel = '1';
        r.cue(r.ourCallStrain);
        return;
    }
    // A2. Partner's 3NT: our suit at the cheapest level without slam values, else an ace ask.
    if (r.ourTopSuit != kNoStrain && r.ourCallLevel == '3' && r.ourCallStrain == kNotrumpLetter) {
        if (points < 18 || !aceOrAceAndKing() || (points < 20 && slamAskUnsafe())) {
            r.choose('1', r.ourTopSuit);
            return;
        }
        suspendConventionSwitches();
        r.askForAces();
        return;
    }
    // A3. Partner's raise to four of our suit: an ace ask, a direct small slam, or a pass.
    if (r.ourCallLevel == '4' && r.ourCallStrain == r.ourTopSuit) {
        const bool fourLevel = g.callLevel == '4';
        if ((aceOrAceAndKing() && points >= 20 && !slamAskUnsafe()) ||
            (aceCount() >= 2 && points >= 20 && fourLevel && balancedWithMinorAces() &&
             isMajorLetter(doubletonSuitChar()))) {
            r.askForAces();
            return;
        }
        if (aceCount() == 3 && r.partnerTop() == kKing &&
            r.ourBid[kCallStrain] == r.ourCallStrain && points >= 21 && fourLevel &&
            balancedWithMinorAces() && shortHonourCount() == 0) {
            r.choose('6', r.ourCallStrain);
            return;
        }
        r.pass = 1;
        return;
    }
    // A4. Any other call of partner's in our suit or in notrump: pass.
    r.pass = 1;
}

// Partner's last call in a suit other than our highest suit.
void newSuitRules(SlamRun& r) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t points = g.combinedPoints;
    const char ourBidStrain = r.ourBid[kCallStrain];
    // B0. Partner's new suit below the three level: nothing decided here.
    if (r.ourCallLevel < '3') return;
    // B1. A cue bid with a weak holding in partner's suit and an ace or two.
    if (r.partnerTop() < kJack && points >= 14 && aceOrAceAndKing()) {
        sharedGlobal().newBidLevel = '1';
        r.cue(r.ourTopSuit);
        return;
    }
    // B2. An ace ask with our major unheaded by the ace and two aces outside.
    if (points >= 16 && isMajorLetter(ourBidStrain)) {
        const bool ourSuitNoAce = cardOf(ourBidStrain, 1) != kAce;
        if (ourSuitNoAce && r.partnerTop() != kAce && aceCount() >= 2 && !slamAskUnsafe()) {
            r.askForAces();
            return;
        }
        const bool partnerSuitCovered = r.partnerTop() == kNoCard || r.partnerTop() == kAce;
        if (points >= 20 && ourSuitNoAce && partnerSuitCovered && aceCount() >= 2 &&
            !slamAskUnsafe()) {
            r.askForAces();
            return;
        }
    }
    // B3. The cue bid in partner's own suit, headed by its ace.
    if (g.callLevel == '3' && controls() >= 2 && r.partnerTop() == kAce &&
        chooseCueBid() == r.ourCallStrain) {
        r.strain = r.ourCallStrain;
        setSideCueBidMade();
        r.callChosen = 1;
        return;
    }
    const bool keyCards = ourConvention("myRKCF");
    // B4. A key-card ask with 19 points and two controls.
    if (points >= 19 && keyCards && g.callLevel == '3' && controls() >= 2) {
        r.askForAces();
        return;
    }
    // B5. Few controls: our suit at game with a minimum, else at the cheapest level.
    if (keyCards && g.callLevel == '3' && controls() <= 2) {
        const bool minimum = points < 15 && (g.bidderHcp < 13 || r.partnerTop() != kAce ||
                                             lengthOfSuit(r.partnerSuit) >= 3);
        r.choose(minimum ? '4' : '1', ourBidStrain);
        return;
    }
    // B6. Three aces in a major fit, the other major's ace missing: a cue bid.
    if (keyCards && points >= 18 && isMajorLetter(r.ourTopSuit) && aceCount() == 3 &&
        cardOf(otherMajorOf(r.ourTopSuit), 1) < kAce && otherMinorAce(r.ourCallStrain)) {
        r.cue(r.ourTopSuit);
        return;
    }
    // B7. Sixteen points: an ace ask.
    if (points >= 16) {
        r.askForAces();
        return;
    }
    // B8. The ace of the other major and of the other minor: an ace ask.
    const bool otherMajorAce = (ourBidStrain == kSpadeLetter && cardOf(kHeartLetter, 1) == kAce) ||
                               (ourBidStrain == kHeartLetter && cardOf(kSpadeLetter, 1) == kAce);
    if (otherMajorAce && otherMinorAce(r.ourCallStrain) && !slamAskUnsafe()) {
        r.askForAces();
        return;
    }
    // B9. Six cards of partner's suit: raise it, a minor to five; it becomes our suit.
    if (r.ourCallLength >= 6) {
        r.choose(isMinorLetter(r.ourCallStrain) ? '5' : '1', r.ourCallStrain);
        raiseOurHighestSuitBid(kNoStrain);
        raiseOurHighestSuitBid(r.ourCallStrain);
        return;
    }
    // B10. No jump shift by partner, a poor holding in his suit or too few aces: our suit.
    if (!partnerMadeJumpShift() || (r.partnerSecond() < kJack && r.partnerTop() != kAce) ||
        (aceCount() < 2 && !(aceCount() == 1 && holdsKingInOurHighestSuit()))) {
        const bool noHonour =
            r.partnerTop() != kJack && r.partnerTop() != kQueen && r.partnerTop() != kKing;
        r.choose(noHonour && r.partnerSecond() < kJack ? '1' : '4', r.ourTopSuit);
        return;
    }
    // B11. Otherwise a cue bid.
    r.cue(r.ourTopSuit);
}

}  // namespace

void fourthCallSlamRules(Flag& callChosen, Flag& pass, char& strain) {
    SlamRun r{callChosen, pass, strain};
    r.ourCallLevel = ourLastCall(kCallLevel);
    r.ourCallStrain = ourLastCall(kCallStrain);
    selectOurLastCallSuit(r.ourCallLength);
    r.ourTopSuit = ourHighestSuitBid();
    ourLastBid(r.ourBid);
    r.partnerSuit = partnerLastCallStrainIndex();
    sharedGlobal().curSuit = r.partnerSuit;
    if (r.ourCallStrain == r.ourTopSuit || r.ourTopSuit == kNoStrain ||
        r.ourCallStrain == kNotrumpLetter) {
        agreedSuitRules(r);
    } else {
        newSuitRules(r);
    }
}
