/*
 * Answers questions about the acting seat's hand for the third-call rules, reading cards, points
 * and auction from shared state rather than from parameters. The tests stand alone, except that
 * the grand slam force test builds on the ace-king count. Callers should know that the suit choice
 * after partner's double can also leave a level behind in newBidLevel.
 */
#include "engine/bidding/opener_rebid/third_call_hand_tests.h"

#include "engine/bidding/opener_rebid/new_suit_choice.h"
#include "engine/bidding/opener_rebid/third_call_phrases.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/strain_letters.h"

namespace {

// The longer minor, clubs when equal.
char longerMinor() {
    return lengthOfSuit(kDiamonds) > lengthOfSuit(kClubs) ? kDiamondLetter : kClubLetter;
}

}  // namespace

bool bothMinorsStopped() {
    AGlobal& g = sharedGlobal();
    const std::int32_t kept = g.curSuit;
    // curSuit tells currentSuitStopped which suit to test, so the caller's value must go back on
    // both outcomes; diamonds are tested only once clubs pass.
    g.curSuit = kClubs;
    bool stopped = currentSuitStopped();
    if (stopped) {
        g.curSuit = kDiamonds;
        stopped = currentSuitStopped();
    }
    g.curSuit = kept;
    return stopped;
}

std::int32_t aceKingControlCount() {
    std::int32_t kings = 0;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        // A king second in its suit lies under the ace, so a king without its ace adds nothing.
        // Three aces and one such king give (3 + 1) / 2 = 2; four aces and two give 3.
        if (workRank(suit, 2) == kKing) ++kings;
    }
    return (aceCount() + kings) / 2;
}

bool grandSlamForceReady() {
    const std::int32_t controls = aceKingControlCount();
    const bool enoughControls = (hasVoid() && controls == 2) || controls == 3 ||
                                (hasSingleton() && aceCount() == 3 && controls == 2);
    if (!enoughControls) return false;
    const std::int32_t needed = cardOf(ourHighestSuitBid(), 1) >= kQueen ? 25 : 26;
    return sharedGlobal().combinedPoints >= needed;
}

bool hasWeakSideSuit() {
    const std::int32_t ours = strainIndex(ourHighestSuitBid());
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (suit == ours) continue;
        const std::int32_t length = lengthOfSuit(suit);
        // The top card is not looked at: K-J-4 is weak, K-Q-4 is not.
        if ((length == 3 || length == 4) && workRank(suit, 2) <= kJack) return true;
    }
    return false;
}

char chooseSuitAfterPartnersDouble() {
    AGlobal& g = sharedGlobal();
    CallChars ownBid{};
    ourLastBid(ownBid);
    const char ourBidStrain = ownBid[kCallStrain];
    const char theirStrain = theirLastBid(static_cast<std::int32_t>(kCallStrain));
    const bool afterDouble = g.callBidder == 'D';
    // After a double the longer minor is named whatever its length; otherwise it needs four cards,
    // or 'b' stands for no minor.
    const char minor = lengthOf(longerMinor()) >= 4 || afterDouble ? longerMinor() : kNoStrain;

    // Rule 1: both sides in a major or notrump: the minor.
    if (majorOrNotrump(ourBidStrain) && majorOrNotrump(theirStrain)) return minor;
    // Rule 2: our major or notrump against their minor: the other major when it fits, with game
    // in it on a good four-card suit and 17 points.
    if (majorOrNotrump(ourBidStrain) && theirStrain < kHeartLetter) {
        char candidate = minor;
        if (ourBidStrain == kHeartLetter && (lengthOfSuit(kSpades) >= 3 || afterDouble)) {
            candidate = kSpadeLetter;
        } else if (ourBidStrain == kSpadeLetter && (lengthOfSuit(kHearts) >= 3 || afterDouble)) {
            candidate = kHeartLetter;
        }
        // The test takes whichever candidate stands, a minor included; when it fails, newBidLevel
        // keeps the value it had on entry.
        if (g.combinedPoints >= 17 && suitLengthByLetter(candidate) >= 4 &&
            cardOf(candidate, 1) >= kQueen) {
            g.newBidLevel = '4';
        }
        return candidate;
    }
    // Rule 3: our minor: only after their two-level opening in a major or notrump.
    if (!ourSideFlagF() || !majorOrNotrump(theirStrain)) return kNoStrain;
    if (lengthOfSuit(kDiamonds) >= 4 || lengthOfSuit(kClubs) >= 4) return longerMinor();
    if (ourBidStrain == ' ') return theirStrain == kHeartLetter ? kSpadeLetter : kHeartLetter;
    const std::int32_t longest = longestSuit();
    if (longest == kClubs || longest == kDiamonds) return kHeartLetter;
    return theirStrain == kHeartLetter ? kSpadeLetter : kHeartLetter;
}

bool aboveOurNotrumpRange() {
    const std::int32_t hcp = sharedGlobal().bidderHcp;
    // The first convention found in play decides: with 15-17, 18 points pass while 17 and 20 fail.
    if (ourConvention("myT12_14")) return hcp == 17 || hcp == 18;
    if (ourConvention("myT15_17")) return hcp == 18 || hcp == 19;
    if (ourConvention("myT16_18")) return hcp == 19 || hcp == 20;
    return false;
}
