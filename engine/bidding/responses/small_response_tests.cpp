/*
 * Answers small questions about the auction and the hand, and in two routines also prepares a
 * call. The tests read the shared global, the auction records and the card ranks and write nothing
 * themselves. The two call routines put the new level in the shared global and pass the strain and
 * marks back through references, so a caller has to read both. Honour counting for one suit feeds
 * the comparison of suits, and one snapshot of both sides' last bids feeds the two jump tests.
 */
#include "engine/bidding/responses/small_response_tests.h"

#include <cstdint>

#include "engine/bidding/framework/double_decisions.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"

// Every strain but clubs comes out as diamonds, so call this only when our side's last call is in
// a minor.
void minorJumpRaise(Flag& decided, Flag& markFlag, char& responseStrain) {
    AGlobal& g = sharedGlobal();
    g.newBidLevel = '3';
    responseStrain = ourLastCall(kCallStrain) == kClubLetter ? kClubLetter : kDiamondLetter;
    g.responseMeaningA = 0;
    decided = 1;
    raiseOurHighestSuitBid(responseStrain);
    setOurJumpBid();
    markFlag = 1;
    raiseAlert(g.alertInvertMinorR, kAlertInvertedMinorRaise);
}

bool ourSideNamedAllSuits() {
    CallChars last{};
    ourLastBid(last);
    // Repeated, notrump or unset entries do no harm: clubs, hearts, clubs, spades and an unset
    // entry still lack diamonds, giving false.
    const char strains[] = {last[kCallStrain], ourSavedCallA(kCallStrain), ourSavedCallD(kCallStrain),
                            ourSavedCallE(kCallStrain), ourSavedCallF(kCallStrain)};
    for (const char suit : {kClubLetter, kDiamondLetter, kHeartLetter, kSpadeLetter}) {
        bool named = false;
        for (const char strain : strains) named = named || strain == suit;
        if (!named) return false;
    }
    return true;
}

bool queenInLongSuits() {
    const auto queenOnTop = [](char suit) {
        // The finders can return a mark that is no suit, so the letter is checked before any card
        // is read.
        return isSuitLetter(suit) &&
               (cardOf(suit, 1) == kQueen || cardOf(suit, 2) == kQueen || cardOf(suit, 3) == kQueen);
    };
    return queenOnTop(equalTwoSuiterTopSuit()) || queenOnTop(firstOtherSuitWithTen());
}

bool partnerJumpOvercalledAtThree() {
    const AGlobal& g = sharedGlobal();
    const char partner = partnerLetter();
    const char theirLevel = theirLastBid(kCallLevel);
    const char theirStrain = theirLastBid(kCallStrain);
    const char ourLevel = ourLastCall(kCallLevel);
    const char ourStrain = ourLastCall(kCallStrain);
    const char ourCaller = ourLastCall(kCallLetter);
    // Their last bid must still be at the one level, so a later bid of theirs ends the match.
    if (ourSeatMark() != partner || ourLevel != '3' || ourCaller != partner || theirLevel != '1' ||
        partnerIsPassedHand()) {
        return false;
    }
    const bool intermediate = ourConvention("myint_OvercallF");
    // A minor over a major, or a major or notrump over a minor, counts under either agreement: 1H
    // then 3C, or 1D then 3S. With the intermediate agreement 3H over 1S counts too, and so does
    // every strain pair once the current call is no longer partner's.
    return (isMinorLetter(ourStrain) && isMajorLetter(theirStrain)) ||
           ((isMajorLetter(ourStrain) || ourStrain == kNotrumpLetter) && isMinorLetter(theirStrain)) ||
           (intermediate && ourStrain == kHeartLetter && theirStrain == kSpadeLetter) ||
           (intermediate && g.callBidder != ourCaller);
}

std::int32_t suitTopHonourPoints(std::int32_t suit) {
    if (!inSuitRange(suit)) return 0;
    std::int32_t points = 0;
    for (std::int32_t slot = 1; slot <= 4; ++slot) {
        const Rank rank = workRank(suit, slot);
        // Ten and lower are skipped, as they would add zero or less; ace, king and jack give 4 + 3
        // + 1 = 8.
        if (rank >= kJack) points += rank - kTen;
    }
    return points;
}

bool honoursInOurSuits() {
    const std::int32_t ours = ourLastBidStrainIndex();
    const std::int32_t longest = longestSuit();
    const std::int32_t both = suitTopHonourPoints(longest) + suitTopHonourPoints(ours);
    if (inSuitRange(ours) && inSuitRange(longest) && ours != longest) {
        std::int32_t others = 0;
        for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
            if (suit != ours && suit != longest) others += suitTopHonourPoints(suit);
        }
        // A tie is false: 7 and 3 points in our two suits beat 9 outside, but not 10.
        return others < both;
    }
    // With one suit in both roles its points are counted twice, which cannot change a test against
    // zero. An index out of range adds nothing.
    return both > 0;
}

namespace {

// Levels and strains of their last bid and ours, for the jump tests.
struct JumpPair {
    char theirLevel;
    char theirStrain;
    char ourLevel;
    char ourStrain;
};

JumpPair jumpPair() {
    CallChars ours{};
    ourLastBid(ours);
    return {theirLastBid(kCallLevel), theirLastBid(kCallStrain), ours[kCallLevel], ours[kCallStrain]};
}

}  // namespace

bool theirBidIsSingleJump() {
    const JumpPair p = jumpPair();
    // Unset levels must be turned away before the arithmetic on level characters below.
    if (!isLevelChar(p.theirLevel) || !isLevelChar(p.ourLevel)) return false;
    // Over our 1S the cheapest heart bid is 2H, so 3H is the single jump, two levels up; over our
    // 1H it is 2S, one level up. The same strain on both sides is never a jump here.
    return (p.theirStrain < p.ourStrain && p.theirLevel == p.ourLevel + 2) ||
           (p.theirStrain > p.ourStrain && p.theirLevel == p.ourLevel + 1);
}

bool ourBidIsSingleJump() {
    const JumpPair p = jumpPair();
    if (!isLevelChar(p.theirLevel) || !isLevelChar(p.ourLevel)) return false;
    // Mirrors the test above: 2S over their 1H, or 3H over their 1S.
    return (p.theirStrain < p.ourStrain && p.ourLevel == p.theirLevel + 1) ||
           (p.ourStrain < p.theirStrain && p.ourLevel == p.theirLevel + 2);
}

// The rules run in order and the first that acts wins. When none applies no mark is written, so
// the caller's earlier values stay.
void supportOrLeadDirectingDouble(Flag& supportMark, Flag& doubleMade, Flag& raiseMade,
                                  char& responseStrain) {
    AGlobal& g = sharedGlobal();
    CallChars bid{};
    ourLastBid(bid);
    const std::int32_t suit = strainIndex(bid[kCallStrain]);
    // Our suit is good: five or more headed by the ace, the jack or better third.
    const bool goodSuit = g.callBidder != partnerLetter() && inSuitRange(suit) &&
                          lengthOfSuit(suit) >= 5 && workRank(suit, 1) == kAce &&
                          workRank(suit, 3) >= kJack;
    // The current call is in our own side's suit but made by someone other than its bidder.
    const bool common = !g.doubleStateMark && g.callStrain == bid[kCallStrain] && g.bidderPoints <= 15 &&
                        bid[kCallLetter] != g.callBidder && goodSuit;
    // 1. Partner's suit raised by them: double for the lead (where a double is legal: their
    // contract may stand redoubled already, which the doubled mark does not show).
    if (common && bid[kCallLetter] != g.actingLetter && doubleIsLegalNow()) {
        decideLeadDirectingDouble(supportMark);
        doubleMade = 1;
        return;
    }
    // 2. Our own one-level suit bid by them: a raise with a long suit, else the double.
    if (common && theirLastCall(kCallStrain) == bid[kCallStrain] &&
        !isDoubledMark(theirLastCall(kCallLetter)) && theirSideBidFlag() &&
        bid[kCallLetter] == g.actingLetter && bid[kCallLevel] == '1') {
        // Both limits must be met; sixteen combined points with six cards still go to the double
        // below.
        if (g.callLevel == '2' && g.combinedPoints >= 16 && lengthOfSuit(suit) >= 7) {
            supportMark = 1;
            g.newBidLevel = '1';
            responseStrain = bid[kCallStrain];
            g.bidDecidedFlag = 1;
            raiseMade = 1;
            return;
        }
        if (doubleIsLegalNow()) {
            decideLeadDirectingDouble(supportMark);
            doubleMade = 1;
            return;
        }
    }
    // 3. Partner doubled their suit, which we hold five times: bid it.
    const char theirs = theirSavedCallA(kCallStrain);
    const char markF = g.auctionLetters[3];
    // The fourth auction letter must be set and belong to neither partner nor the acting hand.
    if (ourConvention("mySplinterF") && !ourConvention("myGerberF") && partnerHasDoubled() &&
        !g.doubleStateMark && markF != kUnset && markF != partnerLetter() && markF != g.actingLetter &&
        lengthOf(theirs) >= 5 && g.combinedPoints >= 10) {
        // Only the support mark reports this bid; doubleMade and raiseMade stay as they were.
        supportMark = 1;
        g.newBidLevel = '1';
        responseStrain = theirs;
        raiseOurHighestSuitBid(theirs);
    }
}
