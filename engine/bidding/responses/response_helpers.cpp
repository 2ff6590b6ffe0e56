/*
 * Supplies the decisions and hand or auction tests that the response rules share. The deciding
 * functions report through flags passed by reference, so a caller must look at the flag before
 * using a strain, while the level travels separately in the global newBidLevel. Some suit tests
 * also work through the global curSuit: firstSuitOurSideHasNotNamed leaves its answer there,
 * unbidSuitHonourTest reads it, and diamondsStrongerThanClubs borrows it and puts it back.
 */
#include "engine/bidding/responses/response_helpers.h"

#include <cstddef>
#include <cstdint>

#include "engine/core/auction_position.h"
#include "engine/bidding/framework/doubles.h"
#include "engine/bidding/framework/four_card_suit_choice.h"
#include "engine/core/honours.h"
#include "engine/core/rule_terms.h"
#include "engine/core/stoppers.h"
#include "engine/bidding/framework/takeout_double_answers.h"
#include "engine/bidding/responses/three_card_suit_choice.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/valuation.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"

// On an illegal double the flag keeps its old value, so callers such as
// passedHandAndThreeLevelRules test it afterwards and go on to their next rule.
void decideDouble(Flag& decided) {
    // A double the laws do not allow here is not made; the rules go on.
    if (!doubleIsLegalNow()) return;
    decided = 1;
    recordDouble();
    recordDoubleOrRedouble();
}

// Unlike decideDouble, this tests no legality and reports no result, so the caller must already
// have settled on the call.
void doubleOrSpecialCall() {
    AGlobal& g = sharedGlobal();
    g.auctionFlagD = 1;
    copyBidFlagToOurSide();
    recordDoubleOrRedouble();
    recordContractAsSideBid();
    saveContract();
}

void jumpShiftLevel(char strain) {
    AGlobal& g = sharedGlobal();
    char level = static_cast<char>(g.callLevel + 1);
    // The level must clear the cheapest bid by one. Over 1H, spades go to '2', since 1S was
    // available; clubs rank below hearts and go to '3'. The contract's own strain also takes the
    // extra level.
    if (g.callStrain >= strain) ++level;
    g.newBidLevel = level;
    setJumpShift(strain);
}

char longSuitOrFourCardSuit(Flag& decided) {
    AGlobal& g = sharedGlobal();
    // Set before any suit is found, so newBidLevel changes even when no choice is made; '1' asks
    // for the cheapest legal level.
    g.newBidLevel = '1';
    const std::int32_t longest = longestSuit();
    if (longest != 0) {
        decided = 1;
        return strainChar(longest);
    }
    // The four-card result counts only if this call set the flag; otherwise the three-card choice
    // has the last word.
    const char four = chooseFourCardSuit(true, decided);
    if (decided) return four;
    return threeCardSuitChoice(decided);
}

void partnerRedoubleResponse(char& strain, Flag& decided, Flag& passRequested) {
    AGlobal& g = sharedGlobal();
    const char ours = ourLastCall(kCallStrain);
    std::int32_t support = 0;
    selectOurLastCallSuit(support);
    // 1. A fit for partner's major with game values: raise.
    if (longestSuit() >= kClubs && g.callLevel <= '2' && isMajorLetter(ours) && support >= 3 &&
        g.combinedPoints >= 13) {
        strain = ours;
        decided = 1;
        raiseOurHighestSuitBid(strain);
        return;
    }
    // 2. Balanced opening values with their suit held: notrump.
    if (isBalanced() && g.callLevel <= '2' && g.bidderHcp >= 13 && checkTheirTransferOrBrozel(true)) {
        strain = kNotrumpLetter;
        decided = 1;
        return;
    }
    // 3. A six-card suit with opening values.
    if (longestSuitLength() >= 6 && g.bidderHcp >= 13) {
        strain = strainChar(longestSuit());
        decided = 1;
        return;
    }
    // 4. Short in partner's suit after partner's own call: the take-out answer.
    if (g.callBidder == partnerLetter() && support <= 2 &&
        takeoutDoubleResponse(g.auctionCharsA[kCallStrain], strain) != 0) {
        // If the answer is the opponents' own strain, the function returns with neither flag set,
        // and strain must not be taken as a bid.
        if (strain != theirLastBidStrain()) decided = 1;
        return;
    }
    // 5. Otherwise leave it to partner.
    if (g.callBidder != partnerLetter()) passRequested = 1;
}

bool reverseDruryMajorTest() {
    return isMajorLetter(ourLastCall(kCallStrain));
}

bool diamondsStrongerThanClubs() {
    AGlobal& g = sharedGlobal();
    // suitHcp takes its suit from curSuit, so the caller's value is saved and restored. Equal
    // counts give false.
    const std::int32_t saved = g.curSuit;
    g.curSuit = kDiamonds;
    const std::int32_t diamonds = suitHcp();
    g.curSuit = kClubs;
    const std::int32_t clubs = suitHcp();
    g.curSuit = saved;
    return diamonds > clubs;
}

bool holdsSolidSideSuit() {
    const std::int32_t ours = ourLastBidStrainIndex();
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        // Ranks run from the highest card down, so a ten in fifth place means the four above it
        // are ace, king, queen and jack.
        if (suit != ours && workRank(suit, 5) == kTen) return true;
    }
    return false;
}

bool hasLongSuitWithTenPoints() {
    return (longestSuit() != 0 || equalTwoSuiterTopSuit() != '0') && sharedGlobal().bidderPoints >= 10;
}

bool holdsTheirMajorOrBothMajors() {
    const char theirs = theirLastBid(kCallStrain);
    // With four spades, four hearts are needed too unless their last bid was in spades. Four
    // hearts without four spades count only against their hearts.
    if (lengthOf(kSpadeLetter) >= 4) return lengthOf(kHeartLetter) >= 4 || theirs == kSpadeLetter;
    return theirs == kHeartLetter && lengthOf(kHeartLetter) >= 4;
}

bool partnerJumpShiftOverTheirNotrump() {
    return theirLastBid(kCallLevel) == '1' && theirLastBid(kCallStrain) == kNotrumpLetter &&
           theirSeatMark() == kUnset && isPassedHand() && partnerMadeJumpShift() &&
           theirSavedCallA(kCallStrain) != kUnset;
}

bool partnerBidOpponentsMajorAtThree() {
    CallChars bid{};
    ourLastBid(bid);
    const char theirs = theirLastBid(kCallStrain);
    return ourLastCall(kCallLevel) == '3' && ourLastCall(kCallStrain) == theirs &&
           bid[kCallLetter] == partnerLetter() && isMajorLetter(theirs) && !partnerIsPassedHand();
}

bool twoShortSuits(std::int32_t& count) {
    count = 0;
    std::int32_t shortSuits = 0;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (lengthOfSuit(suit) > 1) continue;
        ++shortSuits;
        // Only the first two short suits can add a singleton king. A spade void with singleton
        // kings in two other suits gives 1, because the second king lies in the third short suit.
        // The count is written even when the result is false.
        if (shortSuits <= 2 && lengthOfSuit(suit) == 1 && workRank(suit, 1) == kKing) ++count;
    }
    return shortSuits >= 2;
}

bool otherMajorRecordedAgainstUs() {
    const AGlobal& g = sharedGlobal();
    const char recorded = g.auctionCharsA[kCallStrain];
    const char ours = ourLastCall(kCallStrain);
    return theirSideBidFlag() &&
           ((recorded == kSpadeLetter && ours == kHeartLetter) ||
            (recorded == kHeartLetter && ours == kSpadeLetter) ||
            (isMajorLetter(ours) && recorded <= kDiamondLetter));
}

bool singleControlOutsideOurSuit() {
    const AGlobal& g = sharedGlobal();
    // The control flags run spades, hearts, diamonds, clubs.
    constexpr char kControlSuits[] = {kSpadeLetter, kHeartLetter, kDiamondLetter, kClubLetter};
    std::int32_t controls = 0;
    char suit = kNoStrain;
    // Slot 0 is skipped, so flag i belongs to letter i - 1: flag 3 alone gives diamonds. Clubs
    // come last here, while the Suit loops above end at diamonds.
    for (std::size_t i = 1; i <= 4; ++i) {
        if (g.firstRoundControls[i]) {
            ++controls;
            suit = kControlSuits[i - 1];
        }
    }
    return controls == 1 && suit != ourHighestSuitBid();
}

bool longestSuitHasQueen() {
    const std::int32_t longest = longestSuit();
    if (longest == 0) return false;
    // Only the ace and king outrank the queen, so three places are enough to find her at any
    // length.
    return workRank(longest, 1) == kQueen || workRank(longest, 2) == kQueen ||
           workRank(longest, 3) == kQueen;
}

// The answer goes to curSuit, with 0 for no suit. Candidates are tried in the order spades,
// hearts, clubs, diamonds against the last call and the saved records. With a last call in hearts
// and spades in saved call A, clubs are chosen unless a record names them.
void firstSuitOurSideHasNotNamed() {
    AGlobal& g = sharedGlobal();
    const std::int32_t last = ourLastCallStrainIndex();
    CallChars bid{};
    ourLastBid(bid);
    const char b = bid[kCallStrain];
    const char a = ourSavedCallA(kCallStrain);
    const char d = ourSavedCallD(kCallStrain);
    bool e = ourSavedCallE(kCallStrain) == kSpadeLetter;
    const auto named = [&](char strain) { return b == strain || a == strain || d == strain; };
    if (last == kSpades && e) {
        g.curSuit = 0;
        return;
    }
    if (last != kSpades && !named(kSpadeLetter)) {
        g.curSuit = kSpades;
        return;
    }
    if ((last != kSpades && (last == kHearts || e)) || named(kHeartLetter)) {
        if (last == kClubs || e) {
            e = false;
        } else if (!named(kClubLetter)) {
            g.curSuit = kClubs;
            return;
        }
        g.curSuit = (last == kDiamonds || e || named(kDiamondLetter)) ? 0 : kDiamonds;
        return;
    }
    g.curSuit = kHearts;
}

// If our side has a highest suit bid, curSuit is used as the caller left it and must be set
// beforehand; otherwise it is overwritten here.
bool unbidSuitHonourTest() {
    const AGlobal& g = sharedGlobal();
    if (ourHighestSuitBid() == kNoStrain) firstSuitOurSideHasNotNamed();
    if (g.curSuit == 0) return false;
    const Rank top = workRank(g.curSuit, 1);
    // An ace on top is not enough by itself: A-J passes through the second card, A-10 fails, and
    // K-2 passes on the king.
    return top == kQueen || top == kKing || workRank(g.curSuit, 2) >= kJack;
}

bool weakHoldingInSavedCallSuit() {
    const char strain = ourSavedCallA(kCallStrain);
    // Notrump or an unset record counts as weak, since there is no suit to measure.
    if (!isSuitLetter(strain)) return true;
    if (lengthOf(strain) >= 4) return false;
    // J-x-x is enough, 10-x-x is not, and a doubleton is weak even with ace and king.
    if (lengthOf(strain) == 3 && cardOf(strain, 1) >= kJack) return false;
    return true;
}

void storedAceCountOfSide(std::int32_t& out) {
    const AGlobal& g = sharedGlobal();
    // With a seat out of range the output is left untouched, so the caller should give it a
    // starting value.
    if (!inSeatRange(g.bidderSeat)) return;
    out = isNorthSouth(g.bidderSeat) ? g.acesShownA : g.acesShownB;
}

void storedKingCountOfSide(std::int32_t& out) {
    const AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.bidderSeat)) return;
    out = isNorthSouth(g.bidderSeat) ? g.kingsShownA : g.kingsShownB;
}

bool twoClubFourClubSequence() {
    // The notrump record is matched at any level, while both club records must have the exact
    // level.
    return ourSavedCallA(kCallLevel) == '2' && ourSavedCallA(kCallStrain) == kClubLetter &&
           ourSavedCallE(kCallLevel) == '4' && ourSavedCallE(kCallStrain) == kClubLetter &&
           ourSideMadeTwoOverOne() && ourSavedCallD(kCallStrain) == kNotrumpLetter;
}

bool ourSideBidFourNotrump() {
    const auto fourNotrump = [](char (*record)(std::int32_t)) {
        return record(kCallLevel) == '4' && record(kCallStrain) == kNotrumpLetter;
    };
    return ourLastBidStrainIndex() > 0 &&
           (fourNotrump(ourSavedCallA) || fourNotrump(ourSavedCallE) || fourNotrump(ourFirstBid));
}
