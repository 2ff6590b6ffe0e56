#include "engine/bidding/opener_rebid/slam_try_rules.h"

#include <cstdint>

#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/framework/late_call_suit_choices.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/valuation.h"

namespace {

struct SlamTry {
    Flag& decided;
    Flag& noBid;
    char& strain;
    char recordedLevel = kUnset;     // A1
    char recordedStrain = kUnset;    // A2
    Suit recordedSuit = kNoSuit;
    char theirLevel = kUnset;        // TL
    char theirStrain = kUnset;       // TS
    char theirBidder = kUnset;       // TB; ' ' when they have no last bid
    char lastCallStrain = kUnset;    // C2
    char lastCallCaller = kUnset;    // C3
    char highest = kNoStrain;        // H
    char lastBid = kNoStrain;        // B
    char lastBidder = kUnset;        // BL
    std::int32_t losers = 0;         // T, in half losers
    bool partnerSplintered = false;  // P: partner's letter third in auctionLetters

    bool theyHaveBid() const { return theirBidder != kUnset; }
};

// Two aces, or one with the king of our highest suit.
bool twoAcesOrKing() {
    const std::int32_t aces = aceCount();
    return aces >= 2 || (aces == 1 && holdsKingInOurHighestSuit());
}

// Two aces, or one ace with the king of our suit when our suit is not clubs.
bool twoAcesOrKingAboveClubs(char recorded) {
    const std::int32_t aces = aceCount();
    return aces >= 2 || (aces == 1 && recorded != kClubLetter && holdsKingInOurHighestSuit());
}

// A void, or a singleton that is not the king, queen or jack.
bool realShortness() {
    return hasVoid() || (hasSingleton() && !singletonHonourNotAce());
}

// The double the rules make is one the auction allows: of their bid, or, over their double
// of our side's bid, the redouble the record makes of it. Over partner's double there is none.
bool doubleAllowed() {
    return doubleIsLegalNow();
}

void ask(SlamTry& s) {
    askForAcesFourNotrump(s.decided, s.strain);
    s.decided = 1;
}

// The cue bid of a first-round control; `fallback` when none is found.
void cue(SlamTry& s, char fallback) {
    const char control = chooseCueBid();
    if (control == '0') {
        s.strain = fallback;
    } else {
        s.strain = control;
        setSideCueBidMade();
    }
    s.decided = 1;
}

void signOff(SlamTry& s) {
    sharedGlobal().newBidLevel = '1';
    s.strain = s.highest;
    s.decided = 1;
}

// Nothing chosen: no bid above the five level, else the sign-off.
void tail(SlamTry& s) {
    if (!s.decided && s.strain == kNoStrain) {
        if (sharedGlobal().callLevel > '5') {
            s.noBid = 1;
        } else {
            signOff(s);
        }
    }
    s.decided = 1;
}

// The acting seat is noted first in auctionLetters.
void mark() {
    AGlobal& g = sharedGlobal();
    g.auctionLetters[1] = g.actingLetter;
}

void readValues(SlamTry& s) {
    const AGlobal& g = sharedGlobal();
    s.recordedLevel = ourSavedCallA(kCallLevel);
    s.recordedStrain = ourSavedCallA(kCallStrain);
    s.recordedSuit = strainIndex(s.recordedStrain);
    s.theirLevel = theirLastBid(kCallLevel);
    s.theirStrain = theirLastBid(kCallStrain);
    s.theirBidder = theirLastBid(kCallLetter);
    s.lastCallStrain = ourLastCall(kCallStrain);
    s.lastCallCaller = ourLastCall(kCallLetter);
    s.highest = ourHighestSuitBid();
    const CallChars bid = ourLastBidCopy();
    s.lastBid = bid[kCallStrain];
    s.lastBidder = bid[kCallLetter];
    s.losers = losingTrickCount();
    s.partnerSplintered = g.auctionLetters[3] == partnerLetter();
}

// A. Our side's last call was the acting seat's.
void afterOurOwnCall(SlamTry& s) {
    // 1. A-K of our recorded suit: Blackwood, else a cue bid with an ace.
    if (workRank(s.recordedSuit, 2) == kKing) {
        if (!slamAskUnsafe()) {
            ask(s);
        } else if (s.decided || aceCount() == 0) {
            s.noBid = 1;
        } else {
            // Without a control to show the cue falls back on our recorded suit.
            cue(s, s.recordedStrain);
        }
    } else if (workRank(s.recordedSuit, 1) == kAce && doubleAllowed()) {
        // 2. Our suit headed by the ace: double them.
        doubleAndCountCall();
    } else {
        // 3. Otherwise no bid.
        s.noBid = 1;
    }
    s.decided = 1;
    mark();
}

// C. Cautious hands.
void cautiousHands(SlamTry& s) {
    AGlobal& g = sharedGlobal();
    s.strain = kNoStrain;
    const char partner = partnerLetter();
    const bool majorHighest = isMajorLetter(s.highest);
    const bool shortSuit = hasVoid() || hasSingleton();
    const std::int32_t aces = aceCount();
    const Suit lastBidSuit = ourLastBidStrainIndex();
    // 6. Our major again over their four-level bid after partner's opening and our three-level
    // bid.
    if (!s.decided && ourSeatMark() == partner && s.lastBid > g.callStrain &&
        longestSuitLength() >= 6 && g.callLevel == '4' && s.recordedLevel == '3' &&
        s.recordedStrain < s.lastCallStrain && (lastBidSuit == kSpades || lastBidSuit == kHearts) &&
        lengthOfSuit(lastBidSuit) >= 2) {
        g.newBidLevel = '1';
        s.strain = s.lastBid;
        s.decided = 1;
    } else if (!s.decided && !isGameContract() && aces <= 1 && g.bidderHcp <= 8 && shortSuit &&
               majorHighest &&
               (longestSuit() == kNoSuit || longestSuit() != g.curSuit ||
                workRank(longestSuit(), 1) >= kQueen)) {
        // 7. A weak hand with shortness: our major. With no single longest suit (two suits of
        // the same length) the long suit cannot be partner's: the "no suit" 0 must not match a
        // current suit of 0, partner's notrump.
        s.strain = s.highest;
        s.decided = 1;
    } else if (!s.decided && g.callLevel <= '4' && aces >= 2 && g.combinedPoints >= 16 &&
               shortSuit && majorHighest && s.lastCallStrain == kClubLetter &&
               workRank(kDiamonds, 1) == kAce) {
        // 8. Two aces with the diamond ace over clubs: the cue bid.
        cue(s, s.highest);
    } else if (!s.decided && s.highest != kNoStrain && s.partnerSplintered &&
               g.callStrain != s.highest && s.theyHaveBid() &&
               (aces >= 3 || workRank(strainIndex(s.highest), 2) == kKing) &&
               g.combinedPoints >= 14 && !slamAskUnsafe()) {
        // 9. Partner's splinter over their bid with three aces or A-K of our suit: Blackwood.
        ask(s);
    } else if (!s.decided && !isGameContract() && s.highest != kNoStrain && ourSideBidFlag() &&
               s.partnerSplintered && g.callStrain != s.highest) {
        // 10. Partner's splinter under our bid-rule mark: Blackwood with a good six-card suit,
        // else game in our suit.
        if (g.combinedPoints >= 12 && lengthOf(s.highest) >= 6 && !hasVoid() && twoAcesOrKing() &&
            !slamAskUnsafe()) {
            ask(s);
        } else {
            g.newBidLevel = majorHighest ? '4' : '5';
            s.strain = s.highest;
        }
    } else if (!s.decided && g.callLevel <= '4' && g.callStrain != s.highest && aces == 1 &&
               s.highest != kNoStrain && workRank(strainIndex(s.highest), 1) == kAce &&
               g.combinedPoints <= 18) {
        // 11. The ace of our suit alone and no extras: sign off.
        signOff(s);
    } else if (!s.decided && g.callLevel <= '4' && majorHighest && g.combinedPoints >= 19 &&
               g.bidderHcp >= 17 && s.partnerSplintered && twoAcesOrKing() && !hasVoid()) {
        // 12. A strong hand opposite partner's splinter: Blackwood.
        ask(s);
    } else if (!s.decided && g.callLevel <= '4' &&
               ((aces >= 1 && g.combinedPoints >= 16) || hasVoid())) {
        // 13. An ace and sixteen points, or a void: the cue bid.
        cue(s, s.highest);
    } else if (!s.decided && g.callLevel <= '4' && majorHighest && g.combinedPoints >= 15 &&
               g.bidderHcp >= 12 && s.partnerSplintered && aces == 2 && !hasVoid()) {
        // 14. Exactly two aces opposite partner's splinter: Blackwood.
        ask(s);
    } else if (!s.decided && s.theyHaveBid() && s.theirStrain == g.auctionLetters[4] &&
               majorHighest && g.combinedPoints >= 13 && s.partnerSplintered && aces >= 2 &&
               hasSingleton() && !slamAskUnsafe()) {
        // 15. Their bid in partner's splinter suit, two aces and a singleton: Blackwood.
        ask(s);
    }
    // 16. The tail.
    tail(s);
}

// D. Strong hands.
void strongHands(SlamTry& s) {
    AGlobal& g = sharedGlobal();
    const char partner = partnerLetter();
    const bool p = s.partnerSplintered;
    const std::int32_t aces = aceCount();
    const std::int32_t points = g.combinedPoints;
    const bool recordedIsHighest = s.recordedStrain == s.highest;
    const bool partnersLastBid = s.lastBidder == partner;
    // 17. Unopposed, a new suit of ours and twenty points: Blackwood, else a cue bid.
    if (!s.theyHaveBid() && s.highest != kNoStrain && s.lastBid != s.recordedStrain &&
        points >= 20 && twoAcesOrKing()) {
        if (!slamAskUnsafe()) {
            ask(s);
        } else if (!s.decided && aces >= 1) {
            cue(s, s.highest);
        }
        s.decided = 1;
        return;
    }
    // 18. After our two-over-one, a balanced minimum short in our suit: notrump.
    if (ourSideMadeTwoOverOne() && g.callLevel <= '3' && lengthOfSuit(s.recordedSuit) <= 4 &&
        g.bidderHcp <= 14 && isBalanced()) {
        g.newBidLevel = '1';
        s.strain = kNotrumpLetter;
        s.decided = 1;
        return;
    }
    // 19. Partner's splinter, a long suit of our last bid below our highest: it.
    const std::int32_t lastBidLength = lengthInOurLastBidSuit();
    if (p && (s.lastBid == kClubLetter ? lastBidLength >= 5 : lastBidLength >= 4) &&
        s.lastBid < s.highest) {
        g.newBidLevel = '1';
        s.strain = s.lastBid;
        s.decided = 1;
        return;
    }
    // 20. Partner's splinter, our recorded suit agreed and slam values: Blackwood, or the cue
    // bid when the ask is unsafe.
    const bool shapeOrAces = realShortness() || (g.bidderHcp >= 18 && aces >= 2);
    const bool acesOrKing =
        aces >= 2 || (s.recordedStrain >= kDiamondLetter && aces == 1 && holdsKingInOurHighestSuit());
    if (p && s.lastBid != s.highest && recordedIsHighest &&
        (points >= 19 || (points >= 17 && points <= 18 && shapeOrAces && acesOrKing))) {
        if (slamAskUnsafe()) {
            cue(s, s.recordedStrain);
        } else {
            ask(s);
        }
        return;
    }
    const bool askSafe = !slamAskUnsafe();
    // 21. Partner raised our suit, unopposed, sixteen points and the aces: Blackwood.
    if (p && s.lastBid == s.highest && partnersLastBid && recordedIsHighest && !s.theyHaveBid() &&
        points >= 16 && twoAcesOrKingAboveClubs(s.recordedStrain) && g.callLevel <= '4') {
        ask(s);
        return;
    }
    // 22. The same over their bid with a good suit and a singleton: Blackwood.
    if (p && s.lastBid == s.highest && recordedIsHighest && partnersLastBid && s.theyHaveBid() &&
        workRank(strainIndex(s.highest), 2) >= kJack && hasSingleton() &&
        (points >= 18 || (points >= 15 && points <= 17 && !singletonHonourNotAce())) &&
        twoAcesOrKingAboveClubs(s.recordedStrain) && askSafe) {
        ask(s);
        return;
    }
    const bool partnersNewSuit = p && s.lastBid != s.highest && partnersLastBid &&
                                 recordedIsHighest && !s.theyHaveBid();
    // 23. Partner's new suit, unopposed, with kings and queens: Blackwood.
    if (partnersNewSuit && g.bidderHcp >= 13 && kingCount() >= 3 && queenCount() >= 2 && askSafe) {
        ask(s);
        return;
    }
    // 24. Partner's new suit with sixteen HCP and the aces: Blackwood.
    if (partnersNewSuit && g.bidderHcp >= 16 && twoAcesOrKingAboveClubs(s.recordedStrain) &&
        askSafe) {
        ask(s);
        return;
    }
    // 25. Partner's new suit, two aces and the king of our suit: the cue bid.
    if (partnersNewSuit && points >= 16 && s.recordedStrain >= kDiamondLetter && aces >= 2 &&
        holdsKingInOurHighestSuit() && g.callLevel <= '4') {
        cue(s, s.recordedStrain);
        return;
    }
    // 26. Otherwise sign off.
    signOff(s);
}

// E. The opponents made the current bid, or an opponent doubled.
void overTheirCall(SlamTry& s) {
    AGlobal& g = sharedGlobal();
    // 27. Their 4NT over our suit, or their bid in our suit: double at once.
    if (((s.theirLevel == '4' && s.theirStrain == kNotrumpLetter) ||
         s.theirStrain == s.recordedStrain) &&
        doubleAllowed()) {
        doubleAndCountCall();
        s.decided = 1;
        return;
    }
    // 28. A-K of our suit, or six of it with fifteen points: Blackwood, else the cue bid.
    if (workRank(s.recordedSuit, 2) == kKing ||
        (lengthOfSuit(s.recordedSuit) >= 6 && g.bidderPoints >= 15 && s.losers <= 17)) {
        if (!slamAskUnsafe()) {
            ask(s);
        } else if (!s.decided) {
            cue(s, s.highest);
        }
        s.decided = 1;
        mark();
        return;
    }
    // 29. Their bid at the five level or higher: no bid.
    if (g.callBidder != partnerLetter() && g.callLevel >= '5') {
        s.noBid = 1;
        s.decided = 1;
        return;
    }
    // 30. Our last bid's suit headed by the ace: double.
    if (workRank(ourLastBidStrainIndex(), 1) == kAce && doubleAllowed()) {
        doubleAndCountCall();
        s.decided = 1;
        return;
    }
    // 31. Otherwise sign off.
    signOff(s);
    mark();
}

}  // namespace

void slamTryAfterKingRule(Flag& decided, Flag& noBid, char& strain) {
    const AGlobal& g = sharedGlobal();
    noBid = 0;
    SlamTry s{decided, noBid, strain};
    readValues(s);
    if (s.lastCallCaller == g.actingLetter) {
        afterOurOwnCall(s);
        return;
    }
    const char partner = partnerLetter();
    const bool quietOrPartners = !s.theyHaveBid() || g.callBidder == partner;
    const bool noDoubleOfTheirs = g.doublerLetter == '0' || g.doublerLetter == partner;
    if (!quietOrPartners || !noDoubleOfTheirs) {
        overTheirCall(s);
        return;
    }
    // 4. Their two-over-one: sign off below game, else no bid.
    if (theirTwoOverOneBit()) {
        if (!isGameContract()) {
            signOff(s);
        } else {
            s.noBid = 1;
        }
        s.decided = 1;
        return;
    }
    // 5. A weak holding in the current suit with many losers, or a six-card suit: the
    // cautious hands; otherwise the strong ones.
    const Rank top = workRank(g.curSuit, 1);
    const Rank guard = top == kAce ? workRank(g.curSuit, 2) : top;
    if ((guard <= kTen && s.losers < 20) || (s.losers <= 21 && lengthOfSuit(s.recordedSuit) >= 6)) {
        cautiousHands(s);
    } else {
        strongHands(s);
    }
}
