/*
 * Picks calls for a passed hand facing an opening and for later rounds of two-club sequences. Each
 * rule set takes one snapshot of the auction and hand through readSequence, then tries numbered
 * rules in order, and the first rule that fits ends the search, so moving a rule changes which
 * hands reach those after it. A result leaves in three ways: choose stores a strain and sets
 * decided, refuse sets refused, and a bare return leaves both flags as they came in. Levels and
 * side marks go into the shared AGlobal state, and a level is written there only when the rule
 * gives one.
 */
#include "engine/bidding/framework/passed_hand_sequences.h"

#include <cstdint>

#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/framework/sequence_context.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/slam/slam_hand_tests.h"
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
#include "engine/core/work_hand_cards.h"

namespace {

// What the rule sets read, taken at entry.
struct Sequence {
    // Levels and strains are held as characters, so they are compared with '2' or '3', not with
    // the numbers 2 or 3.
    char ourBid;                 // S0
    char lastLevel, lastStrain;  // L1, L2
    // This concerns our side's last call, while partnerCalled concerns the current call. The two
    // can differ once an opponent has acted, so rules test whichever they need.
    bool lastByPartner;          // partner made our side's last call
    char savedALevel, savedA;    // A
    char savedDLevel, savedD;    // D
    char savedE;                 // E
    bool partnerCalled;          // partner made the current call
    std::int32_t combined, hcp, points;
    std::int32_t ourBidLength;  // a
    std::int32_t support;       // n (curSuit is left at our last call's suit)
    bool twoClubs;              // 2C-context
};

// The snapshot is not refreshed. Marks that a rule sets afterwards, such as a jump shift or a
// raised suit, do not show in the copy already taken.
Sequence readSequence() {
    const AGlobal& g = sharedGlobal();
    Sequence s{};
    CallChars bid{};
    ourLastBid(bid);
    s.ourBid = bid[kCallStrain];
    s.lastLevel = ourLastCall(kCallLevel);
    s.lastStrain = ourLastCall(kCallStrain);
    // Calls carry the letter of the seat that made them, and comparing it with partner's letter
    // tells whose call it was.
    s.lastByPartner = ourLastCall(kCallLetter) == partnerLetter();
    s.savedALevel = ourSavedCallA(kCallLevel);
    s.savedA = ourSavedCallA(kCallStrain);
    s.savedDLevel = ourSavedCallD(kCallLevel);
    s.savedD = ourSavedCallD(kCallStrain);
    s.savedE = ourSavedCallE(kCallStrain);
    s.partnerCalled = g.callBidder == partnerLetter();
    s.combined = g.combinedPoints;
    s.hcp = g.bidderHcp;
    s.points = g.bidderPoints;
    s.ourBidLength = lengthInOurLastBidSuit();
    std::int32_t length = 0;
    // Only the returned support is kept. The length argument is needed by the call and then
    // dropped.
    s.support = selectOurLastCallSuit(length);
    s.twoClubs = twoClubOpeningContext();
    return s;
}

bool lowSingleton() {
    return hasSingleton() && !singletonHonourNotAce();
}

// These two finders report no suit as the character '0', whereas other finders here return
// kNoStrain, so the two markers must not be interchanged.
bool twoSuiter() {
    return equalTwoSuiterTopSuit() != '0' || twoSuiterBidSuit() != '0';
}

bool theyHaveBid() {
    return isStrainChar(theirLastBid(kCallStrain));
}

bool theirBidIs(char level, char strain) {
    return theirLastBid(kCallLevel) == level && theirLastBid(kCallStrain) == strain;
}

// The first void, else the first singleton.
char shortSuit() {
    // A void wins over a singleton when the hand has both. With neither, the result is whatever
    // suitWithLength(1) gives for none, so callers first test that the hand is short somewhere.
    const char voidSuit = suitWithLength(0);
    return voidSuit != kNoStrain ? voidSuit : suitWithLength(1);
}

// Level 0 is the null character, not '0', and means that newBidLevel keeps its present value.
// Level '1' is also passed for calls that end up higher, such as the 2C of the Drury rule, so the
// stored level is not always the level of the finished bid.
void choose(Flag& decided, char& strain, char level, char letter) {
    if (level != 0) sharedGlobal().newBidLevel = level;
    strain = letter;
    decided = 1;
}

// A refusal is separate from a decision: decided and strain are left as they were, so the caller
// must look at both flags.
void refuse(Flag& refused) {
    refused = 1;
}

void reverseDruryAlert() {
    AGlobal& g = sharedGlobal();
    if (g.alertRevDrury) g.callAlertFlags[kAlertReverseDrury] = 1;
}

// A passed hand facing an unpassed partner who opened, the opponents silent so far.
bool passedHandFacingOpener(const Sequence& s) {
    // Their silence is tested twice, by their last bid and by their side's bid flag, and at least
    // one opponent must also be a passed hand.
    return isPassedHand() && !theyHaveBid() && s.partnerCalled && !theirSideBidFlag() &&
           !partnerIsPassedHand() && (lhoIsPassedHand() || rhoIsPassedHand());
}

}  // namespace

bool ourMajorLacksQuality() {
    CallChars bid{};
    ourLastBid(bid);
    const char suit = bid[kCallStrain];
    // Anything but a major counts as lacking quality, so a negated result proves both that our
    // last bid was a major and that the holding is good.
    if (!isMajorLetter(suit)) return true;
    const bool topHonour = cardOf(suit, 1) >= kKing;
    // King-eight-seven passes: the top card reaches the king, and the eight is backed by the
    // seven. King-eight-six fails, and so does queen-jack-ten, because its top card is below the
    // king.
    const bool goodSecond =
        cardOf(suit, 2) >= kNine || (cardOf(suit, 2) == kEight && cardOf(suit, 3) == kSeven);
    return !(topHonour && goodSecond);
}

// Translates our side's last call into the suit it refers to, given the agreed major, then looks
// for the jack or better there. With spades agreed a notrump call points to clubs; with hearts
// agreed a heart call points to spades. False means either no honour or no suit asked about, and
// callers treat the two alike.
bool askedSuitHasHonour() {
    const char agreed = ourHighestSuitBid();
    const char last = ourLastCall(kCallStrain);
    char asked = kNoStrain;
    if (agreed == kSpadeLetter) {
        if (last == kDiamondLetter) asked = kDiamondLetter;
        if (last == kHeartLetter) asked = kHeartLetter;
        if (last == kNotrumpLetter) asked = kClubLetter;
    } else if (agreed == kHeartLetter) {
        if (last == kClubLetter) asked = kClubLetter;
        if (last == kDiamondLetter) asked = kDiamondLetter;
        if (last == kHeartLetter) asked = kSpadeLetter;
    }
    return asked != kNoStrain && cardOf(asked, 1) >= kJack;
}

// Every rule here needs a passed hand opposite a partner who has not passed. If none fits, decided
// and strain stay untouched.
void ruleAfterOneLevelOpening(Flag& decided, char& strain) {
    AGlobal& g = sharedGlobal();
    const Sequence s = readSequence();
    const char theirStrain = theirLastBidStrain();
    const Suit longSuit = longestSuit();
    const std::int32_t n = s.support;
    const bool partnerMajor = isMajorLetter(s.lastStrain);
    const bool passedFacingUnpassed = isPassedHand() && !partnerIsPassedHand();

    // 1. 2NT: balanced, 11 or 12, the suits held.
    const std::int32_t stoppersNeeded = isStrainChar(theirStrain) ? 2 : 1;
    // The count must exceed stoppersNeeded, so two suits must be held when the opponents have
    // named no strain and three when they have. Four-card support rules the call out unless our
    // last bid was clubs without myACOLF, and three-card support is allowed only when its top card
    // is below the jack.
    if (g.callLevel == '1' && (s.hcp == 11 || s.hcp == 12) &&
        stoppedSuitCount(false) > stoppersNeeded && isBalanced() &&
        (n < 4 || (s.ourBid == kClubLetter && !ourConvention("myACOLF"))) &&
        (longSuit == kNoSuit || longSuit == kClubs || longSuit == kDiamonds) &&
        passedFacingUnpassed && (n != 3 || cardOf(s.lastStrain, 1) < kJack)) {
        // The level is stored directly, and choose then gets level 0 so that it does not overwrite
        // it.
        g.newBidLevel = '2';
        setJumpShift(kNotrumpLetter);
        return choose(decided, strain, 0, kNotrumpLetter);
    }
    // 2. Drury: 2C with support and ten points.
    if (n >= 3 && g.callLevel == '1' && !hasVoid() && !theyHaveBid() &&
        (s.combined < 15 || n < 4) && partnerMajor && s.hcp == 10 && passedFacingUnpassed) {
        // With three-card support any combined count qualifies, but with four or more it must stay
        // below 15: four cards and 14 qualify, four cards and 15 do not.
        choose(decided, strain, '1', kClubLetter);
        // Partner's major is passed as the side's suit, not clubs, because the club call is
        // artificial and shows support for the major.
        raiseOurHighestSuitBid(s.lastStrain);
        // The acting seat is noted for the artificial calls of rules 2, 3 and 4, but not for rules
        // 1 and 5.
        g.auctionCharE = g.actingLetter;
        reverseDruryAlert();
        return;
    }
    // 3. A jump shift showing the fit and a void.
    const char theirLevel = theirLastBid(kCallLevel);
    if (n >= 4 && s.combined > 14 && partnerMajor && (theirLevel == '1' || !theyHaveBid()) &&
        (s.hcp == 10 || s.hcp == 11) && passedFacingUnpassed &&
        (lhoIsPassedHand() || rhoIsPassedHand()) && hasVoid()) {
        // The jump is in the strain just below partner's major, 3H over spades or 3D over hearts,
        // which leaves room to stop in three of the major.
        const char jump = s.lastStrain == kSpadeLetter ? kHeartLetter : kDiamondLetter;
        choose(decided, strain, '3', jump);
        raiseOurHighestSuitBid(s.lastStrain);
        setJumpShift(jump);
        g.auctionCharE = g.actingLetter;
        reverseDruryAlert();
        // This alert is set unconditionally, while the one before it depends on alertRevDrury.
        g.callAlertFlags[kAlertUnderJumpShift] = 1;
        return;
    }
    // Four-card support for a major of good quality keeps the hand out of rule 4, where the
    // diamonds would hide the fit.
    const bool skipDiamondNotrump = n >= 4 && !ourMajorLacksQuality();
    // 4. 2NT showing a good diamond suit over partner's hearts.
    if (!skipDiamondNotrump && !isStrainChar(theirStrain) && longSuit == kDiamonds &&
        lengthOf(kDiamondLetter) >= 6 && cardOf(kDiamondLetter, 1) >= kQueen &&
        cardOf(kDiamondLetter, 2) >= kTen && s.lastStrain == kHeartLetter && s.hcp == 10 &&
        passedHandFacingOpener(s)) {
        choose(decided, strain, '2', kNotrumpLetter);
        setJumpShift(kNotrumpLetter);
        g.auctionCharE = g.actingLetter;
        // Either convention flag is enough to raise both alerts.
        if (g.alertRevDrury || g.alertUnusualNT) {
            g.callAlertFlags[kAlertReverseDrury] = 1;
            g.callAlertFlags[kAlertUnusualNotrump] = 1;
        }
        return;
    }
    // 5. 3C with a good club suit.
    const bool goodClubs = (lengthOf(kClubLetter) >= 6 && cardOf(kClubLetter, 1) >= kQueen &&
                            cardOf(kClubLetter, 2) >= kTen) ||
                           (lengthOf(kClubLetter) >= 5 && cardOf(kClubLetter, 3) >= kJack);
    // The first bracket is the exact opposite of skipDiamondNotrump, so the same fit also blocks
    // the club call. In goodClubs, a five-card suit whose third card is at least the jack holds
    // three of the ace, king, queen and jack.
    if ((n < 4 || ourMajorLacksQuality()) && longSuit == kClubs && goodClubs && partnerMajor &&
        s.hcp == 10 && passedHandFacingOpener(s)) {
        choose(decided, strain, '3', kClubLetter);
        setJumpShift(kClubLetter);
    }
}

// Jump replies are handled first, then slam tries, then game in a long suit, so the later rules
// see only hands those have passed over. Rule 8 can end without setting either flag.
void twoClubSequenceRebidRules(Flag& decided, Flag& refused, char& strain) {
    AGlobal& g = sharedGlobal();
    const Sequence s = readSequence();
    const bool below4 = g.callLevel < '4';
    const std::int32_t aces = aceCount();

    // 1. Partner's jump to 2NT: the longer minor.
    if (s.lastStrain == kNotrumpLetter && s.lastLevel == '2' && partnerMadeJumpShift()) {
        // Equal length goes to clubs: 4-4 in the minors gives clubs, and diamonds must be strictly
        // longer.
        return choose(
            decided, strain, 0,
            lengthOf(kDiamondLetter) > lengthOf(kClubLetter) ? kDiamondLetter : kClubLetter);
    }
    // 2. Partner's jump in clubs: 3NT with the suits held.
    if (s.lastStrain == kClubLetter && partnerMadeJumpShift() && below4 &&
        ((longestSuitLength() <= 6 && stoppedSuitCount(false) > 2 && s.points > 14) ||
         (lengthOf(kClubLetter) < 3 && s.hcp > 15 && stoppedSuitCount(true) > 2 && isBalanced()))) {
        // There are two routes: more than 14 points with no suit over six cards, or a balanced
        // hand with over 15 high-card points and short clubs. The second counts stopped suits with
        // the other setting of stoppedSuitCount.
        return choose(decided, strain, '3', kNotrumpLetter);
    }
    // 3. Slam values: ask for aces.
    const char agreed = ourHighestSuitBid();
    const Suit theirSuit = theirLastBidStrainIndex();
    const bool singletonInTheirSuit = lowSingleton() && lengthOfSuit(theirSuit) == 1;
    // The needed strength falls as shape and controls improve: 22 combined in general, 24 with
    // three aces and a low singleton, 18 with two singletons at any level, and 19 with a singleton
    // in their suit. That last route needs ace-king-queen in the agreed suit, since its third card
    // must be the queen. Only the first two routes consult slamAskUnsafe.
    if ((below4 && s.twoClubs && s.combined > 21 && !slamAskUnsafe()) ||
        (s.twoClubs && s.combined > 17 && twoOrMoreSingletons() && !slamAskUnsafe()) ||
        (below4 && s.twoClubs && s.combined > 23 && !hasVoid() && aces >= 3 && lowSingleton()) ||
        (below4 && s.combined > 18 && !hasVoid() && aces >= 2 && singletonInTheirSuit &&
         cardOf(agreed, 3) == kQueen && equalTwoSuiterTopSuit() != '0')) {
        return askForAcesFourNotrump(decided, strain);
    }
    // 4. A long suit and a minimum: game in it.
    if (s.combined < 19 && below4 &&
        ((s.hcp > 13 && s.ourBidLength > 4) ||
         (s.hcp > 12 && s.combined > 14 && s.ourBidLength > 5))) {
        // Fourteen high-card points need five cards in the suit; thirteen need six cards and 15
        // combined. Thirteen with six cards and only 14 combined falls through to the later rules.
        return choose(decided, strain, '4', s.ourBid);
    }
    // 5. Four hearts beside five spades.
    if (s.hcp < 14 && s.ourBidLength > 4 && s.ourBid == kSpadeLetter &&
        lengthOf(kHeartLetter) == 4 && s.partnerCalled) {
        if (twoSuiter()) {
            setOurJumpBid();
            return choose(decided, strain, '3', kHeartLetter);
        }
        return choose(decided, strain, '1', kHeartLetter);
    }
    const char unbid = unbidSuitFiveOrGoodFourExcept();
    // Both parts are needed: a two-suited hand whose second suit has already been bid has nothing
    // new to show.
    const bool showSecondSuit = twoSuiter() && unbid != kNoStrain;
    // 6. Partner's 2C reply.
    if ((s.hcp < 13 || s.ourBidLength < 5) && s.lastStrain == kClubLetter && s.lastLevel == '2' &&
        s.lastByPartner) {
        if (!showSecondSuit) {
            char level = '1';
            // The level rises above '1' only if every test is met: 16 combined, six cards, length
            // plus playing tricks of at least nine, and at most one ace. Six cards with 3 tricks
            // make nine and pass; a second ace keeps the call at '1'.
            if (!(s.combined < 16 || s.ourBidLength < 6 ||
                  s.ourBidLength + playingTricksLongSuit() < 9 || aces > 1)) {
                // A hand without shortness jumps to three and is marked as a jump bid. A void or
                // singleton goes straight to four without that mark.
                level = !hasVoid() && !hasSingleton() ? '3' : '4';
                if (level == '3') setOurJumpBid();
            }
            return choose(decided, strain, level, s.ourBid);
        }
        setJumpShift(unbid);
        return choose(decided, strain, '3', unbid);
    }
    // 7. Partner's 2D reply.
    if ((s.hcp < 13 || s.ourBidLength < 5) && s.lastStrain == kDiamondLetter &&
        s.lastLevel == '2' && s.lastByPartner) {
        if (showSecondSuit) setJumpShift(unbid);
        return choose(decided, strain, showSecondSuit ? '3' : '1', s.ourBid);
    }
    // 8. Strong hands, or calls outside the two-club start.
    if (s.hcp > 12 || !s.partnerCalled || !s.twoClubs) {
        // Twelve or fewer points after someone other than partner made the current call: refused
        // outright, unlike the bare return that ends this rule.
        if (s.hcp < 13 && !s.partnerCalled && s.twoClubs) return refuse(refused);
        if (s.hcp >= 13 && s.ourBidLength == 5 && s.partnerCalled && s.ourBid == kSpadeLetter &&
            lengthOf(kHeartLetter) >= 4 && s.twoClubs) {
            // Exactly four hearts here means at least 14 high-card points, because rule 5 has
            // already taken the weaker hands. Five or more hearts go directly to game.
            if (lengthOf(kHeartLetter) == 4) {
                setJumpShift(kHeartLetter);
                return choose(decided, strain, '3', kHeartLetter);
            }
            return choose(decided, strain, '4', kHeartLetter);
        }
        if (s.partnerCalled && partnerMadeJumpShift()) {
            char letter = s.ourBid;
            // A 2NT jump never gets this far, as rule 1 answers it. With 13 points or fewer our
            // own suit is repeated; with more, hearts move on to spades and other suits to
            // notrump.
            if (s.hcp > 13) letter = s.ourBid == kHeartLetter ? kSpadeLetter : kNotrumpLetter;
            return choose(decided, strain, '1', letter);
        }
        if (s.hcp >= 14 && showSecondSuit && !s.partnerCalled) {
            setJumpShift(unbid);
            setOurSideFlagB();
            return choose(decided, strain, '3', unbid);
        }
        if (s.hcp >= 13 && s.ourBidLength >= 5 && s.partnerCalled && isMajorLetter(s.ourBid) &&
            s.twoClubs) {
            // Diamonds are chosen without looking at their length, and newBidLevel is left as it
            // was.
            return choose(decided, strain, 0, kDiamondLetter);
        }
        return;
    }
    // 9. A minimum after partner's answer: our suit again.
    if (showSecondSuit) setJumpShift(unbid);
    // Only hands of at most 12 points, after partner's call in the two-club context, reach this
    // line, since every path through rule 8 returns.
    choose(decided, strain, '1', s.ourBid);
}

void laterCallRulesAfterTwoLevelStart(Flag& decided, Flag& refused, char& strain) {
    AGlobal& g = sharedGlobal();
    const Sequence s = readSequence();
    // The incoming strain is an input too: rule 12 reads it to choose a level.
    const char passedIn = strain;
    const char agreed = ourHighestSuitBid();

    // 1. After our jump: game in partner's suit with five cards.
    if (ourSideMadeJumpBid() && s.lastStrain == s.ourBid) {
        // Refusing here also keeps a hand with four or fewer cards in the suit from reaching the
        // later rules.
        if (s.support < 5) return refuse(refused);
        choose(decided, strain, '4', s.lastStrain);
        raiseOurHighestSuitBid(s.lastStrain);
        return;
    }
    // 2. After our 2NT and partner's three-level call.
    if (!theyHaveBid() && s.lastLevel == '3' && s.savedALevel == '2' &&
        s.savedA == kNotrumpLetter) {
        const bool notrump = s.lastStrain == kDiamondLetter && s.partnerCalled;
        return choose(decided, strain, '1', notrump ? kNotrumpLetter : kDiamondLetter);
    }
    // 3. Their 2C over our suit.
    if (theirBidIs('2', kClubLetter) && s.savedD == s.ourBid) return refuse(refused);
    // 4. Partner's 4C after our jump shift.
    if (s.lastStrain == kClubLetter && s.lastLevel == '4' && !isGameContract() && madeJumpShift()) {
        // Both shortcomings are needed to refuse: six clubs with 12 combined stop, but six clubs
        // with 13 or seven clubs with less go on.
        if (lengthOf(kClubLetter) < 7 && s.combined < 13) return refuse(refused);
        choose(decided, strain, '1', kClubLetter);
        raiseOurHighestSuitBid(kClubLetter);
        return;
    }
    // 5. 3NT by both.
    if (s.lastStrain == kNotrumpLetter && s.ourBid == kNotrumpLetter && s.lastLevel == '3') {
        return refuse(refused);
    }
    // 6. Where to go on.
    int next = 8;
    // After a double, or from the three level up, the shortness step is skipped. Otherwise our own
    // suit back at a level other than two jumps to rule 10, and our suit at two, or hearts over
    // our spades, tries rule 7 first.
    if (g.callBidder == kDoubledMark || g.callLevel > '2') {
        next = 8;
    } else if (s.lastStrain == s.ourBid && s.lastLevel != '2') {
        next = 10;
    } else if (s.lastLevel == '2' && (s.lastStrain == s.ourBid ||
                                      (s.lastStrain == kHeartLetter && s.ourBid == kSpadeLetter))) {
        next = 7;
    }
    // 7. Shortness to show.
    if (next == 7) {
        if (hasUsefulSingleton() || hasVoid()) return choose(decided, strain, '1', shortSuit());
        // Without shortness to show, control falls through to the tests for partner's 2D and 2H.
        next = 8;
    }
    if (next == 8) {
        // 8. Partner's 2D.
        if (s.lastStrain == kDiamondLetter && s.lastLevel == '2' &&
            theirLastBid(kCallStrain) != kClubLetter) {
            char level = '1';
            // Below 12 combined the suit is repeated at '1'. From 12, four cards in the agreed
            // suit give game; failing that, a passed partner gets a marked jump to three, and
            // otherwise the level stays '1'.
            if (s.combined >= 12) {
                if (lengthOf(agreed) >= 4) {
                    level = '4';
                } else if (agreed != kNoStrain && partnerIsPassedHand()) {
                    level = '3';
                    setOurJumpBid();
                }
            }
            return choose(decided, strain, level, s.ourBid);
        }
        // 9. Partner's 2H over their 2C.
        if (s.lastStrain == kHeartLetter && s.lastLevel == '2' && theirBidIs('2', kClubLetter)) {
            return choose(decided, strain, '1', s.ourBid);
        }
        // Four hearts are enough to leave partner's 2H alone. Rule 13 holds the other half,
        // returning to spades with three or fewer.
        if (s.ourBid == kSpadeLetter && s.lastStrain == kHeartLetter && s.lastLevel == '2' &&
            lengthOf(kHeartLetter) >= 4) {
            return refuse(refused);
        }
    }
    // 10. Our own suit raised: nothing more to say.
    if (s.ourBid == s.lastStrain && (s.lastLevel == '2' || madeJumpShift())) {
        return refuse(refused);
    }
    // 11. After our jump shift: show a void.
    if (madeJumpShift() && s.ourBid < s.lastStrain && hasVoid()) {
        // The two swaps match the reading in askedSuitHasHonour: with hearts agreed a spade void
        // is shown by hearts, and with spades agreed a club void by notrump. Changing one mapping
        // means changing the other.
        char voidSuit = suitWithLength(0);
        if (voidSuit == kSpadeLetter && agreed == kHeartLetter) voidSuit = kHeartLetter;
        if (voidSuit == kClubLetter && agreed == kSpadeLetter) voidSuit = kNotrumpLetter;
        return choose(decided, strain, '1', voidSuit);
    }
    // 12. Partner's new suit after partner's jump shift, a major agreed.
    if (s.lastStrain != s.ourBid && partnerMadeJumpShift() && isMajorLetter(agreed)) {
        // This return and the next leave both flags alone and also keep rule 13 from being tried.
        if (g.callLevel != '3') return;
        if (isMinorLetter(s.lastStrain) && s.support > 5) return;
        // Equal length favours partner's major: with five cards in each, partner's suit is chosen
        // and recorded as the side's suit.
        if (isMajorLetter(s.lastStrain) && lengthOf(s.ourBid) < s.support + 1) {
            choose(decided, strain, '1', s.lastStrain);
            raiseOurHighestSuitBid(kNoStrain);
            raiseOurHighestSuitBid(s.lastStrain);
            return;
        }
        // If the caller passed in a minor, our suit goes to four; otherwise the stored level
        // stands.
        return choose(decided, strain, isMinorLetter(passedIn) ? '4' : 0, s.ourBid);
    }
    // 13. Back to our major over partner's minor.
    if (isMajorLetter(s.ourBid) && s.partnerCalled) {
        if (s.ourBid == kSpadeLetter && s.lastStrain == kHeartLetter && s.lastLevel == '2' &&
            lengthOf(kHeartLetter) < 4) {
            return choose(decided, strain, '1', s.ourBid);
        }
        // Here equal length keeps our own major, and partner's minor must be strictly longer to
        // prevent the return.
        if (isMinorLetter(s.lastStrain) && s.ourBidLength >= s.support) {
            choose(decided, strain, 0, s.ourBid);
            raiseOurHighestSuitBid(s.ourBid);
        }
    }
}

// What no rule claims is refused at the end. The bare return in rule 2 is the one exit that leaves
// the flags without choosing, refusing or asking for aces.
void continuationRulesAfterTwoClubStart(Flag& decided, Flag& refused, char& strain) {
    AGlobal& g = sharedGlobal();
    const Sequence s = readSequence();
    const char agreed = ourHighestSuitBid();
    const bool shortness = lowSingleton() || hasVoid();
    const bool partnersNewStrain =
        isStrainChar(s.lastStrain) && s.lastStrain != s.ourBid && s.lastByPartner;
    const bool afterTwoClubs = s.savedALevel == '2' && s.savedA == kClubLetter;
    const bool ourSuitAtTwo = s.savedDLevel == '2' && s.savedD == s.ourBid;

    // 1. Partner's 3D after our 2NT and partner's jump shift.
    if (!theyHaveBid() && s.lastStrain == kDiamondLetter && s.lastLevel == '3' &&
        s.savedALevel == '2' && s.savedA == kNotrumpLetter && partnerMadeJumpShift()) {
        if (lengthOf(kDiamondLetter) >= 4 && g.callLevel < '4') {
            return choose(decided, strain, '1', kNotrumpLetter);
        }
        return refuse(refused);
    }
    // 2. Our spades after partner's hearts: ask, or our suit again.
    CallChars bid{};
    ourLastBid(bid);
    if (s.ourBid == kSpadeLetter && s.savedD == kHeartLetter && s.lastStrain != kHeartLetter &&
        s.lastStrain != kSpadeLetter && ourLastCall(kCallLetter) != bid[kCallLetter]) {
        // The ask needs partner's strain to hold no card of ours as high as the jack, as well as
        // an agreed suit and a hand slamAskUnsafe does not reject.
        if (s.combined >= 18 && cardOf(s.lastStrain, 1) < kJack && agreed != kNoStrain &&
            !slamAskUnsafe()) {
            return askForAcesFourNotrump(decided, strain);
        }
        if (s.ourBidLength >= 5 && s.combined >= 15 && partnersNewStrain) {
            // An honour in partner's strain lowers the call: queen-small gives three, ten-small
            // gives four. Rule 7 uses the same boundary.
            return choose(decided, strain, cardOf(s.lastStrain, 1) >= kJack ? '3' : '4', s.ourBid);
        }
        return;
    }
    // 3. Our suit is short.
    if (s.ourBidLength < 5) return refuse(refused);
    // 4. Slam after partner's jump shift, with shortness and no honour in the asked suit.
    if (partnerMadeJumpShift() && s.combined > 16 &&
        (s.ourBid == kSpadeLetter || (s.ourBid == kHeartLetter && s.lastStrain == kHeartLetter)) &&
        s.lastByPartner && shortness && !askedSuitHasHonour()) {
        // With no asked suit the honour test is false as well, so such a hand can still ask for
        // aces.
        return askForAcesFourNotrump(decided, strain);
    }
    // 5. Our major raised: game, or a cue bid.
    if (!partnerMadeJumpShift() && s.lastStrain == s.ourBid && s.lastByPartner && aceCount() >= 1 &&
        isMajorLetter(agreed)) {
        // A cue bid needs 19 combined and a suit from chooseCueBid; at 18, or when it answers '0',
        // the hand settles for game.
        if (s.combined < 19) return choose(decided, strain, '4', s.ourBid);
        const char cue = chooseCueBid();
        if (cue == '0') return choose(decided, strain, '4', s.ourBid);
        setSideCueBidMade();
        return choose(decided, strain, 0, cue);
    }
    // 6. Shortness to show.
    if (!isGameContract() && s.hcp >= 14 && s.lastStrain == s.ourBid && s.lastByPartner &&
        shortness) {
        // With a major agreed and no jump shift by partner, only a hand without an ace gets here,
        // since rule 5 returns on each of its paths.
        return choose(decided, strain, '1', shortSuit());
    }
    // 7. After the 2C start and our two-level suit: our suit again.
    if (s.lastStrain != s.ourBid && s.hcp >= 14 && s.lastLevel <= '3' && afterTwoClubs &&
        s.lastByPartner && ourSuitAtTwo) {
        return choose(decided, strain, cardOf(s.lastStrain, 1) < kJack ? '4' : '3', s.ourBid);
    }
    // 8. Partner's new strain with values: our suit at game.
    bool toRuleNine = false;
    if (s.hcp >= 14 && partnersNewStrain && s.savedD != s.ourBid) {
        // An honour in the asked suit below the four level holds back the leap to game; the hand
        // is only marked here.
        if (askedSuitHasHonour() && g.callLevel != '4') {
            toRuleNine = true;
        } else {
            return choose(decided, strain, g.callLevel == '4' ? '1' : '4', s.ourBid);
        }
    }
    // 9. With an honour in the asked suit: our suit cheaply.
    if (s.lastStrain != s.ourBid && s.lastLevel <= '3' && afterTwoClubs && s.lastByPartner &&
        ourSuitAtTwo && askedSuitHasHonour()) {
        // Hands of 14 or more high-card points that meet the other conditions have already left
        // through rule 7, so rules 9 and 10 deal with 13 or fewer.
        return choose(decided, strain, '1', s.ourBid);
    }
    // A hand marked in rule 8 ends in refusal. Its savedD is not our suit, so rule 9, which needs
    // our suit at two, does not apply to it.
    if (toRuleNine) return refuse(refused);
    // 10. Partner's three-level suit: our suit, at game with values.
    if (s.lastStrain != s.ourBid && s.lastLevel == '3' && afterTwoClubs && s.lastByPartner &&
        ourSuitAtTwo) {
        // No honour is held in the asked suit by this point, or rule 9 would have answered. Twelve
        // combined gives '1', thirteen gives '4'.
        return choose(decided, strain, s.combined < 13 ? '1' : '4', s.ourBid);
    }
    // 11. Our suit raised to three after our jump.
    if (s.lastStrain == s.ourBid && s.lastLevel == '3' && afterTwoClubs && ourSideMadeJumpBid() &&
        s.lastByPartner && s.savedDLevel == '2' && s.savedD == kDiamondLetter && s.combined >= 16) {
        return choose(decided, strain, 0, s.ourBid);
    }
    refuse(refused);
}

// After partner's 2D reply: our own suit again, at the four level when the hand's top card in
// partner's suit is below the jack.
void repeatSuitAfterTwoDiamondReply(Flag& decided, Flag& refused, char& strain) {
    const Sequence s = readSequence();
    CallChars bid{};
    ourLastBid(bid);
    // The saved calls must show exactly this sequence: 2D in D, our own suit in E, and a last call
    // in another strain by the seat that made our last bid. Clubs as their last bid rule it out.
    if (s.savedDLevel == '2' && s.savedD == kDiamondLetter &&
        theirLastBid(kCallStrain) != kClubLetter && isStrainChar(s.lastStrain) &&
        ourLastCall(kCallLetter) == bid[kCallLetter] && s.savedE == s.ourBid &&
        s.lastStrain != s.ourBid) {
        return choose(decided, strain, cardOf(s.lastStrain, 1) < kJack ? '4' : '1', s.ourBid);
    }
    // Every mismatch refuses, so each run sets either decided or refused.
    refuse(refused);
}
