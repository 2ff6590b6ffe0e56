#include "engine/bidding/framework/late_call_suit_choices.h"

#include <array>

#include "engine/bidding/framework/doubles.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/honours.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/types.h"
#include "engine/core/work_hand_cards.h"

void chooseLongerOfLastTwoSuits(char& strain) {
    AGlobal& g = sharedGlobal();
    strain = kNoStrain;
    // The suit current on entry (the callers keep our last call's suit current): the
    // equal-length points test reads this saved suit, not the cursor that choosing our last
    // call's suit moves; it is put back at the end.
    const Suit entrySuit = g.curSuit;
    const char savedD = ourSavedCallD(kCallStrain);
    const char lastCall = ourLastCall(kCallStrain);
    const std::int32_t savedDLength = recordedStrainLength();
    // Moves curSuit to our last call's suit; -1 cards for a pass, 0 for notrump.
    std::int32_t lastCallLength = 0;
    selectOurLastCallSuit(lastCallLength);
    if (lastCallLength != savedDLength) {
        strain = lastCallLength > savedDLength ? lastCall : savedD;
    } else {
        // Equal length: the points decide, saved call D's suit when level.
        g.curSuit = strainIndex(savedD);
        const std::int32_t savedDPoints = suitHcp();
        g.curSuit = entrySuit;
        const std::int32_t entryPoints = suitHcp();  // the suit current on entry
        strain = savedDPoints >= entryPoints ? savedD : lastCall;
    }
    g.bidDecidedFlag = 1;
    g.curSuit = entrySuit;
}

char unbidSuitLetter() {
    const char lastBid = ourLastBidCopy()[kCallStrain];
    const char savedD = ourSavedCallD(kCallStrain);
    const char recorded = ourSavedCallA(kCallStrain);
    const auto named = [&](char suit) {
        return suit == lastBid || suit == savedD || suit == recorded;
    };
    for (const char suit : std::array<char, 3>{kSpadeLetter, kHeartLetter, kDiamondLetter}) {
        if (!named(suit)) return suit;
    }
    return named(kClubLetter) ? kNoStrain : kClubLetter;
}

void doubleAndCountCall() {
    // A double of their bid, or the redouble when our side's bid stands doubled by them.
    if (!doubleIsLegalNow()) return;
    recordDouble();
    recordDoubleOrRedouble();
    finishCallBookkeeping();
}

bool partnersSuitStopped() {
    AGlobal& g = sharedGlobal();
    const std::int32_t suit = partnerLastCallStrainIndex();
    if (!inSuitRange(suit)) return false;
    if (workRank(suit, 1) == kAce && aceCount() >= 2) return false;
    const std::int32_t saved = g.curSuit;
    g.curSuit = suit;
    const bool stopped = currentSuitStopped();
    g.curSuit = saved;
    return stopped;
}

char newSuitOutsideBidsAndShortness() {
    const char lastBid = ourLastBidCopy()[kCallStrain];
    const char savedA = ourSavedCallA(kCallStrain);
    const char savedE = ourSavedCallE(kCallStrain);
    const char void0 = suitWithLength(0);
    const char singleton = suitWithLength(1);
    for (const char suit :
         std::array<char, 4>{kSpadeLetter, kHeartLetter, kClubLetter, kDiamondLetter}) {
        if (suit != lastBid && suit != savedA && suit != savedE && suit != void0 &&
            suit != singleton) {
            return suit;
        }
    }
    return kNoStrain;
}

bool threeCardTopHonoursInPartnersSuit() {
    const std::int32_t suit = partnerLastCallStrainIndex();
    if (!inSuitRange(suit) || lengthOfSuit(suit) != 3) return false;
    const Rank top = workRank(suit, 1);
    return top >= kKing && workRank(suit, 2) >= kQueen;
}

namespace {

// The help-suit holding fills partner's try on its own: shortness, A-K or A-K-Q at the top, a
// doubleton king or ace, or A-K-x, A-Q-x, K-Q-x.
bool helpSuitHoldingAcceptsTry(std::int32_t suit) {
    const std::int32_t length = lengthOfSuit(suit);
    const Rank first = workRank(suit, 1);
    const Rank second = workRank(suit, 2);
    if (length <= 1) return true;
    if (first == kAce && second == kKing && (length == 2 || workRank(suit, 3) == kQueen))
        return true;
    if (length == 2 && first >= kKing) return true;
    return length == 3 && threeCardTopHonoursInPartnersSuit();
}

// A middling help-suit holding still makes game with the points: after our own new suit with
// fifteen or more together, or after partner's raise of our suit with nine or more and the help
// suit short or headed by the ace, or with K-J or better at the top and seven or more.
bool middlingHoldingMakesGame(std::int32_t suit, char highSuit) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t length = lengthOfSuit(suit);
    const Rank first = workRank(suit, 1);
    const Rank second = workRank(suit, 2);
    // Q-9 or worse at the top of four or more cards is a loser-ridden holding: no game.
    if (first == kQueen && second <= kNine && length >= 4) return false;
    const CallChars lastBid = ourLastBidCopy();
    const std::int32_t points = g.combinedPoints;
    if (lastBid[kCallLetter] == g.actingLetter && lastBid[kCallStrain] != highSuit && points > 14) {
        return true;
    }
    if (lastBid[kCallLetter] == partnerLetter() && lastBid[kCallStrain] == highSuit) {
        if (points >= 9 && (length == 1 || first == kAce)) return true;
        if (first >= kKing && second == kJack && points > 6) return true;
    }
    return false;
}

}  // namespace

char helpSuitTryStrain() {
    AGlobal& g = sharedGlobal();
    const std::int32_t suit = partnerLastCallStrainIndex();
    const char highSuit = ourHighestSuitBid();
    if (!inSuitRange(suit) || !isSuitLetter(highSuit)) return kUnset;
    const std::int32_t length = lengthOfSuit(suit);
    if (helpSuitHoldingAcceptsTry(suit)) {
        // Game: the holding fills the try.
        g.newBidLevel = '4';
        setOurJumpBid();
    } else if (length >= 3 && workRank(suit, 1) <= kJack) {
        // Three or more cards without an honour above the jack: decline at three, or with the
        // bidding already at three of our suit or above, the cheapest bid.
        const bool belowThreeOfOurSuit =
            g.callLevel < '3' || (g.callLevel == '3' && g.callStrain < highSuit);
        g.newBidLevel = belowThreeOfOurSuit ? '3' : '1';
    } else if (middlingHoldingMakesGame(suit, highSuit)) {
        g.newBidLevel = '4';
        setOurJumpBid();
    } else {
        g.newBidLevel = '3';
    }
    g.bidDecidedFlag = 1;
    return highSuit;
}
