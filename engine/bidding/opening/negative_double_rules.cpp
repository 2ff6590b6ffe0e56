#include "engine/bidding/opening/negative_double_rules.h"

#include <array>
#include <cstdint>

#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/opening/competitive_actions.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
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

// Cards held in a suit; 0 for notrump or no suit.
std::int32_t len(Suit suit) {
    return lengthOfSuit(suit);
}

bool notRedoubled() {
    return sharedGlobal().callBidder != kRedoubledMark;
}

// The values the negative-double rules read.
struct NegativeDoubleHand {
    char theirStrain = kUnset;
    std::int32_t theirSuit = -1;
    std::int32_t partnerSuit = -1;  // -1 none, 0 notrump, 1..4 a suit
    std::int32_t support = -1;
    std::int32_t longSuit = 0;
    std::int32_t longLength = 0;

    bool partnerMajor() const { return partnerSuit <= kHearts; }
    bool partnerMinor() const { return partnerSuit == kClubs || partnerSuit == kDiamonds; }
    bool theirMinor() const { return theirStrain <= kDiamondLetter; }
};

enum class Search { NoDecision, Doubled, Continue };

void negativeDouble(Flag& decided) {
    // Every double of these rules is a double of their bid: with their bid doubled already, or
    // partner's bid on top, there is none to make and the rule decides nothing.
    if (!doubleIsLegalNow()) return;
    std::int32_t count = 0;
    negativeDoubleCall(count, decided);
}

// Rule 4.3: the search of the majors for a negative double.
Search majorSearch(const NegativeDoubleHand& h, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const std::int32_t points = g.bidderPoints;
    const std::int32_t hcp = g.bidderHcp;
    for (const Suit major : std::array<Suit, 2>{kSpades, kHearts}) {
        // Each major is tried only with four or more cards of it: the double shows that major,
        // so three spades are not searched because four hearts are held, nor the reverse.
        if (len(major) <= 3 || major == h.theirSuit || major == h.partnerSuit) continue;
        g.curSuit = major;
        // A strong hand or a long major bids its suit instead.
        if (points >= 13 &&
            (h.longLength >= 6 || (h.longSuit != 0 && (len(kSpades) == 5 || len(kHearts) == 5)))) {
            return Search::NoDecision;
        }
        if ((h.longSuit == kSpades || h.longSuit == kHearts) && h.partnerMajor() &&
            h.longLength >= 6 && h.theirMinor() && points <= 9) {
            return Search::NoDecision;
        }
        // Partner's spades over their minor: four hearts beside a long minor.
        if (h.partnerSuit == kSpades && notRedoubled() && h.theirMinor() && len(kHearts) == 4 &&
            hcp >= 8 && h.longLength >= 5 && h.longSuit != kHearts) {
            negativeDouble(decided);
            return Search::Doubled;
        }
        // A flat hand of nine to eleven with their short suit held twice over (the strict
        // stopper test of their last suit, no separate convention of theirs read) and no high
        // card in the other major waits rather than doubles.
        if (h.partnerMinor() && checkTheirJacobyTransfer(false) && len(h.theirSuit) < 5 &&
            workRank(major == kSpades ? kHearts : kSpades, 1) <= kNine && g.callLevel <= '2' &&
            (notFive332() == 0 || notFour432() == 0 || notFour333() == 0) && points >= 9 &&
            points <= 11) {
            return Search::NoDecision;
        }
        // Partner's major over their minor with a five-card suit of our own: bid it.
        if (h.partnerMajor() && h.theirMinor() && points >= 10 && h.longLength >= 5) {
            return Search::NoDecision;
        }
        if (h.partnerMinor()) {
            // Over their spades: four hearts.
            if (h.theirStrain == kSpadeLetter && notRedoubled() && len(kHearts) == 4 &&
                points >= 6 && h.longLength >= 5 && h.longSuit != kHearts) {
                negativeDouble(decided);
                return Search::Doubled;
            }
            // Over their hearts: four spades.
            if (h.theirStrain == kHeartLetter && len(kSpades) == 4 && hcp >= 6) {
                negativeDouble(decided);
                return Search::Doubled;
            }
            // An invitational hand with a long minor bids it.
            if (isMajorLetter(h.theirStrain) && hcp >= 10 && hcp <= 12 && h.longLength >= 5 &&
                (h.longSuit == kClubs || h.longSuit == kDiamonds) && g.combinedPoints <= 15) {
                return Search::NoDecision;
            }
        }
        // Partner's major, their minor below our two-suiter: bid the two-suiter.
        const char twoSuitTop = equalTwoSuiterTopSuit();
        if (h.partnerMajor() && h.theirMinor() && h.theirStrain < twoSuitTop &&
            strainIndex(twoSuitTop) != h.partnerSuit && hcp >= 10 && hcp <= 12) {
            return Search::NoDecision;
        }
        // Otherwise the negative double, with the other minor held over their minor.
        const bool shortOtherMinor = (h.theirStrain == kDiamondLetter && len(kClubs) < 4) ||
                                     (h.theirStrain == kClubLetter && len(kDiamonds) < 4);
        if (notRedoubled() && !shortOtherMinor) {
            negativeDouble(decided);
            return Search::Doubled;
        }
    }
    return Search::Continue;
}

// Rules 5 and 6 after the search: both majors over their minor, the minors, five hearts.
void lastNegativeDoubles(const NegativeDoubleHand& h, bool overMinorStep, Flag& decided) {
    const std::int32_t points = sharedGlobal().bidderPoints;
    // 5. Both majors over their minor, partner in a minor.
    if (overMinorStep && h.theirMinor() && h.partnerMinor() && len(kSpades) >= 4 &&
        len(kHearts) >= 4) {
        if (((len(kSpades) == 4 && len(kHearts) <= 4) || points <= 9) && notRedoubled()) {
            negativeDouble(decided);
        }
        return;
    }
    // 6. The minors over their major, partner in a major; five hearts over their spades.
    const bool theirMajorOrNotrump = h.theirStrain == kHeartLetter ||
                                     h.theirStrain == kSpadeLetter ||
                                     h.theirStrain == kNotrumpLetter;
    if (notRedoubled() && theirMajorOrNotrump && h.partnerMajor() && len(kClubs) >= 4 &&
        len(kDiamonds) >= 4 && points <= 9) {
        negativeDouble(decided);
        return;
    }
    if (h.partnerMinor() && h.theirStrain == kSpadeLetter && notRedoubled() && len(kHearts) >= 5 &&
        points >= 6 && points <= 9) {
        negativeDouble(decided);
    }
}

// The rules themselves; the caller puts the cursor back when they choose no call.
void negativeDoubleSteps(Flag& decided, std::int32_t keptSuit) {
    AGlobal& g = sharedGlobal();
    NegativeDoubleHand h;
    h.theirStrain = theirLastBidStrain();
    h.theirSuit = strainIndex(h.theirStrain);
    h.partnerSuit = ourLastBidStrainIndex();
    std::int32_t length = 0;
    h.support = selectOurLastCallSuit(length);
    h.longSuit = longestSuit();
    h.longLength = longestSuitLength();
    const std::int32_t points = g.bidderPoints;
    const std::int32_t hcp = g.bidderHcp;
    const char theirBidStrain = theirLastBid(kCallStrain);

    // 1. A good five-card major (or length in their suit) bids rather than doubles.
    if ((h.longSuit == kSpades || h.longSuit == kHearts) && h.longLength >= 5 &&
        (points >= 10 || (h.longSuit == h.theirSuit && workRank(h.longSuit, 3) >= kTen)) &&
        !(len(kSpades) >= 4 && len(kHearts) >= 4 && h.partnerMinor() && h.theirMinor())) {
        g.curSuit = keptSuit;
        return;
    }
    // 2. Over their two suits after partner's minor: no double.
    if (h.partnerMinor() && h.theirStrain >= kHeartLetter && theirBidStrain >= kHeartLetter &&
        theirBidStrain != h.theirStrain) {
        g.curSuit = keptSuit;
        return;
    }
    // 3. A long lower suit with ten HCP needs the unbid major.
    if (h.longLength >= 5 && hcp >= 10 && h.longSuit != 0 &&
        strainChar(h.longSuit) < g.callStrain) {
        bool goOn = false;
        if (h.theirStrain == kSpadeLetter) {
            goOn = len(kHearts) == 4;
        } else if (h.theirStrain == kHeartLetter && h.longLength <= 5 && h.partnerMinor() &&
                   len(kSpades) == 4) {
            goOn = true;
        } else {
            goOn = hcp >= 8 && h.theirMinor() &&
                   ((h.partnerSuit == kHearts && len(kSpades) == 4) ||
                    (h.partnerSuit == kSpades && len(kHearts) == 4));
        }
        if (!goOn) {
            g.curSuit = keptSuit;
            return;
        }
    }
    // 4. Partner in a minor, or short in partner's suit, below their four level.
    const char theirLevel = theirLastBid(kCallLevel);
    bool toRule5 = false;
    bool toRule6 = false;
    if ((h.partnerMinor() || h.support <= 2) && theirLevel <= '3') {
        // 4.1 The penalty pass with their suit held and partner's suit short.
        if (g.callLevel <= '2' && len(h.theirSuit) >= 5 && workRank(h.theirSuit, 2) >= kJack &&
            bidStrainIsFirstSuitOrUnstopped() && points >= 11) {
            decided = 1;
            g.keepContractMark = 1;
            return;
        }
        // 4.2 Where the search is not needed.
        if (h.theirStrain == kHeartLetter || h.partnerMinor()) {
            if (h.theirMinor()) {
                toRule5 = true;
            } else if (h.theirStrain == kHeartLetter && len(kSpades) != 4) {
                toRule6 = true;
            } else if (h.theirStrain == kSpadeLetter && len(kHearts) != 4) {
                if (len(kHearts) <= 4) {
                    toRule6 = true;
                } else if (points >= 10) {
                    toRule5 = true;
                }
            }
        }
        // 4.3 The major search.
        if (!toRule5 && !toRule6) {
            const Search result = majorSearch(h, decided);
            if (result == Search::Doubled) return;
            if (result == Search::NoDecision) {
                g.curSuit = keptSuit;
                return;
            }
        }
    }
    // 5. and 6.
    lastNegativeDoubles(h, toRule5 || !toRule6, decided);
}

}  // namespace

void negativeDoubleRules(Flag& decided) {
    AGlobal& g = sharedGlobal();
    decided = 0;
    // The current suit at entry, put back whenever no call is chosen (a double the laws do not
    // allow included); choosing our last call's suit moves the cursor there for the rules. The
    // penalty pass with their suit held is no double: it stands over partner's bid on top too.
    const std::int32_t keptSuit = g.curSuit;
    negativeDoubleSteps(decided, keptSuit);
    if (!decided) g.curSuit = keptSuit;
}

namespace {

// The values the fifth-call rules read.
struct FifthCallHand {
    char theirStrain = kUnset;
    char ourStrain = kUnset;
    char ourTop = kNoStrain;
    std::int32_t support = -1;
};

void bidAndMake(char level, char strain, Flag& decided) {
    sharedGlobal().newBidLevel = level;
    decided = 1;
    makeCall(strain);
}

void passHere(Flag& decided) {
    recordPass();
    countPassForLho();
    sharedGlobal().keepContractMark = 1;
    decided = 1;
}

// The call chosen; a choice that names no strain (no control to cue-bid, or empty records)
// is a pass, not a call that records nothing.
void makeChoice(char strain, Flag& decided) {
    if (!isSuitLetter(strain) && strain != kNotrumpLetter) {
        passHere(decided);
        return;
    }
    decided = 1;
    makeCall(strain);
}

bool isMinorOrNone(char strain) {
    return strain == kClubLetter || strain == kDiamondLetter;
}

// Rule 8: the slam actions with a fit.
void slamActions(const FifthCallHand& f, Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (g.combinedPoints <= 22 && f.ourTop != kNoStrain && isGameContract() &&
        partnerIsPassedHand()) {
        passHere(decided);
        return;
    }
    const std::int32_t aces = aceCount();
    const bool controls = aces >= 2 || (aces == 1 && kingFirstOrSecond(g.curSuit));
    const bool shortness = hasVoid() || (hasSingleton() && !singletonHonourNotAce());
    if (controls && shortness) {
        raiseOurHighestSuitBid(f.ourStrain);
        char strain = f.ourStrain;
        if (!slamAskUnsafe()) {
            askForAcesFourNotrump(decided, strain);
        } else if (aces >= 1 || hasVoid()) {
            // The cue bid of a control; with none to show, our suit.
            const char cue = chooseCueBid();
            g.newBidLevel = '1';
            if (isSuitLetter(cue)) {
                strain = cue;
                setSideCueBidMade();
            }
        }
        makeChoice(strain, decided);
        return;
    }
    if (g.combinedPoints <= 19 && f.ourTop != kNoStrain && isGameContract()) {
        passHere(decided);
        return;
    }
    raiseOurHighestSuitBid(f.ourStrain);
    bidAndMake('1', f.ourStrain, decided);
}

}  // namespace

void fifthCallCompetitiveRules(Flag& decided) {
    AGlobal& g = sharedGlobal();
    decided = 0;
    FifthCallHand f;
    f.theirStrain = theirLastBidStrain();
    f.ourStrain = ourLastCall(kCallStrain);
    f.ourTop = ourHighestSuitBid();
    std::int32_t length = 0;
    f.support = selectOurLastCallSuit(length);
    CallChars ourBid{};
    ourLastBid(ourBid);
    const char ourBidStrain = ourBid[kCallStrain];
    const char theirBidStrain = theirLastBid(kCallStrain);
    const char savedDStrain = ourSavedCallD(kCallStrain);
    const char partner = partnerLetter();
    const std::int32_t points = g.bidderPoints;
    const std::int32_t hcp = g.bidderHcp;
    const std::int32_t combined = g.combinedPoints;

    // 1. Their transfer or Brozel in our strain: 1NT.
    if (f.theirStrain == f.ourStrain && checkTheirTransferOrBrozel(false)) {
        bidAndMake('1', kNotrumpLetter, decided);
        return;
    }
    // 2. After our 2NT: 3NT with 15, else pass.
    if (f.ourStrain == kNotrumpLetter && ourLastCall(kCallLevel) == '2') {
        if (points >= 15) {
            bidAndMake('3', kNotrumpLetter, decided);
        } else {
            passHere(decided);
        }
        return;
    }
    // 3. Minor-suit auctions where we have said enough.
    const bool minorsWithSpades = isMinorOrNone(ourBidStrain) && isMinorOrNone(theirBidStrain) &&
                                  f.ourStrain == kSpadeLetter && savedDStrain == kHeartLetter;
    if ((isMinorOrNone(ourBidStrain) && isMinorOrNone(f.ourTop) && ourLastCall(kCallLevel) == '4' &&
         theirSideMadeJumpBid() && combined <= 15) ||
        (minorsWithSpades &&
         (len(kSpades) >= 3 ||
          (len(kSpades) == 2 && workRank(kSpades, 1) >= kJack && len(kHearts) <= 4)))) {
        passHere(decided);
        return;
    }
    // 4. Five hearts: show them.
    if (minorsWithSpades && len(kHearts) >= 5) {
        bidAndMake('1', kHeartLetter, decided);
        return;
    }
    // 5. No suit of ours yet and a six-card suit: back to our saved call D's strain. With no
    // saved call D there is no strain to go back to, and the rule does not apply.
    if (f.theirStrain == f.ourStrain && points <= 15 && f.ourTop == kNoStrain &&
        longestSuitLength() >= 6 && namesStrain(savedDStrain)) {
        bidAndMake('1', savedDStrain, decided);
        return;
    }
    // 6. Passes with a minimum.
    if ((isMinorOrNone(ourBidStrain) && isMajorLetter(theirBidStrain) && f.ourStrain == f.ourTop &&
         savedDStrain >= kHeartLetter && combined <= 15) ||
        (g.callLevel >= '3' && combined <= 18 && ourSavedCallA(kCallStrain) == f.theirStrain &&
         g.callBidder == partner && ourSavedCallD(kCallLetter) == kDoubledMark && !hasDoubled() &&
         isMajorLetter(theirBidStrain) && otherMajorThanTheirStrain() == f.ourStrain)) {
        passHere(decided);
        return;
    }
    // 7. Only when partner's bid stands over their saved suit.
    if (ourSavedCallA(kCallStrain) != f.theirStrain || g.callBidder != partner) return;
    // 8. A fit with slam values.
    const bool theirSuitWeakHeld =
        len(strainIndex(f.theirStrain)) >= 4 && workRank(strainIndex(f.theirStrain), 1) <= kTen;
    if (f.support >= 4 && g.callLevel <= '4' &&
        ((combined >= 22 && isMinorOrNone(f.ourStrain)) ||
         (isMajorLetter(f.ourStrain) && combined >= 19 && !(hcp <= 15 && theirSuitWeakHeld)))) {
        slamActions(f, decided);
        return;
    }
    // 9. A balanced 19 with their suit stopped: notrump. "The current suit" is read as the suit
    // of the current call; here that call is partner's (rule 7), whose strain is our side's last
    // call, where the entry left curSuit: both readings name the same suit. Over partner's
    // notrump neither names a suit, and two "no suit"s are not one suit: the rule goes on.
    const std::int32_t ourBidSuit = ourLastBidStrainIndex();
    const std::int32_t currentSuit = strainIndex(g.callStrain);
    const bool ourSuitNotCurrent = ourBidSuit <= 0 || currentSuit <= 0 || ourBidSuit != currentSuit;
    if (g.callLevel <= '3' && hcp >= 19 && ourSuitNotCurrent &&
        savedDStrain != f.ourStrain && isBalanced() && checkTheirTransferOrBrozel(true) &&
        firstUnbidSuitStopped()) {
        if (g.callLevel == '2') {
            g.newBidLevel = '3';
            setJumpShift(kNotrumpLetter);
        }
        makeChoice(kNotrumpLetter, decided);
        return;
    }
    // 10. A fit with 19: raise, to five of a good minor. The raise goes at the level the record
    // holds: after partner's bid that is partner's level in his own strain, so the cheapest raise.
    if (f.support >= 4 && g.callLevel <= '3' && combined >= 19 && f.ourStrain != kNotrumpLetter) {
        raiseOurHighestSuitBid(f.ourStrain);
        if (isMinorOrNone(f.ourStrain) && cardOf(f.ourStrain, 3) == kQueen && f.support >= 5 &&
            combined >= 21 && theirSavedCallA(kCallLetter) == kUnset) {
            g.newBidLevel = '5';
            setOurJumpBid();
        }
        makeChoice(f.ourStrain, decided);
        return;
    }
    // 11. A weak hand facing a passed partner over their major: pass.
    if ((f.support <= 3 || combined <= 18 || f.ourStrain == kNotrumpLetter) && g.callLevel <= '3' &&
        g.callBidder == partner && g.auctionCharB == partner && combined <= 13 &&
        f.ourStrain != kNotrumpLetter && theirHighestSuitBid() >= kHeartLetter &&
        losingTrickCount() >= 13 && partnerIsPassedHand()) {
        passHere(decided);
        return;
    }
    // 12. A strong hand with a long minor and stoppers: notrump.
    const std::int32_t longest = longestSuit();
    if (g.callLevel <= '3' && g.auctionCharB == partner && hcp >= 20 && hcp <= 25 &&
        isMinorOrNone(f.ourStrain) && f.support <= 3 && theirHighestSuitBid() == kNoStrain &&
        (longest == kClubs || longest == kDiamonds) && !hasVoid() &&
        checkTheirTransferOrBrozel(true) && firstUnbidSuitStopped()) {
        makeChoice(kNotrumpLetter, decided);
        return;
    }
    // 13. Three cards of the other major over theirs.
    if (g.callLevel <= '3' && f.ourStrain != kNotrumpLetter && theirHighestSuitBid() == kNoStrain &&
        isMajorLetter(f.theirStrain) &&
        (len(strainIndex(otherMajorOf(f.theirStrain))) == 3 || losingTrickCount() >= 13)) {
        makeChoice(otherMajorOf(f.theirStrain), decided);
        return;
    }
    // 14. After our notrump: pass without a void at the three level, or after 3NT.
    if (f.ourStrain == kNotrumpLetter) {
        if ((ourLastCall(kCallLevel) == '3' && !hasVoid()) ||
            (ourSavedCallD(kCallLevel) == '3' && savedDStrain == kNotrumpLetter)) {
            passHere(decided);
        }
    }
}
