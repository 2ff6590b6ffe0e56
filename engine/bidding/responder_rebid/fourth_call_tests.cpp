/*
 * Judges the acting seat's hand against the calls on record and, in one case, makes a call itself.
 * The tests take a strain letter from a saved call, then look at the length, ranks or stoppers of
 * the suits around it. Cards are read by position in a sorted suit, so the first is the highest.
 * Most state lives in the shared global record, including the current suit that the stopper test
 * works on.
 */
#include "engine/bidding/responder_rebid/fourth_call_tests.h"

#include <array>
#include <cstdint>

#include "engine/bidding/slam/ace_replies.h"
#include "engine/core/auction_records.h"
#include "engine/core/global.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/stoppers.h"
#include "engine/core/strain_letters.h"

namespace {

// The suit is held, not headed by the ace, and its first-round control is still unshown.
bool heldWithoutAceOrShownControl(Suit suit) {
    // A void has no first card and fails here, as does a suit headed by the ace.
    const AGlobal& g = sharedGlobal();
    return workRank(suit, 1) != kNoCard && workRank(suit, 1) != kAce &&
           g.firstRoundControls[static_cast<std::size_t>(suitIndexSHDC(suit))] != 0;
}

// curSuit := suit; the hand stops it.
bool stops(Suit suit) {
    // The stopper test takes its suit from curSuit, so this overwrites it and the caller must put
    // the old value back.
    sharedGlobal().curSuit = suit;
    return currentSuitStopped();
}

}  // namespace

char longerRemainingSuit(Flag& decided) {
    const char ours = ourSavedCallA(kCallStrain);
    const char theirs = theirLastBid(kCallStrain);
    char longer = kNoStrain;
    // Exactly two suits remain only when both strains are suits and differ; otherwise the result
    // stays kNoStrain although decided is still set.
    if (isSuitLetter(ours) && isSuitLetter(theirs) && ours != theirs) {
        // The two suits left, higher-ranking first so that it wins a tie.
        char higher = kNoStrain;
        char lower = kNoStrain;
        for (const char suit : {kSpadeLetter, kHeartLetter, kDiamondLetter, kClubLetter}) {
            if (suit == ours || suit == theirs) continue;
            if (higher == kNoStrain) {
                higher = suit;
            } else {
                lower = suit;
            }
        }
        // With hearts ours and clubs theirs, higher is spades and lower is diamonds: 4-4 gives
        // spades, while five diamonds against four spades gives diamonds.
        longer = lengthOf(lower) > lengthOf(higher) ? lower : higher;
    }
    decided = 1;
    return longer;
}

void replyToPartnersAceAsk(Flag& decided) {
    char strain = kNoStrain;
    const char level = ourLastCall(kCallLevel);
    const char askStrain = ourLastCall(kCallStrain);
    if (level == '4' && askStrain == kNotrumpLetter) {
        blackwoodReply(strain);
    } else if (level == '4' && askStrain == kClubLetter) {
        gerberReply(strain);
    } else {
        // Leaves before any flag is touched, so the caller's other rules can still run.
        return;
    }
    decided = 1;
    sharedGlobal().bidDecidedFlag = 1;
    makeAceReplyCall(strain);
    saveCallE();
}

bool sideSuitHeadedByAceToJack() {
    const std::int32_t trumps = ourLastCallStrainIndex();
    for (const Suit suit : {kSpades, kHearts, kClubs, kDiamonds}) {
        // A sorted suit whose fourth card is the jack is headed by A-K-Q-J.
        if (suit != trumps && workRank(suit, 4) == kJack) return true;
    }
    return false;
}

char cheapestStoppedSuitAboveMinor() {
    AGlobal& g = sharedGlobal();
    const char ours = ourHighestSuitBid();
    if (ours != kClubLetter && ours != kDiamondLetter) return '0';
    const std::int32_t kept = g.curSuit;
    char found = '0';
    // Suits are tried in rising rank, so the first one stopped is the cheapest. Over diamonds the
    // first test is skipped without touching curSuit.
    if (ours == kClubLetter && stops(kDiamonds)) {
        found = kDiamondLetter;
    } else if (stops(kHearts)) {
        found = kHeartLetter;
    } else if (stops(kSpades)) {
        found = kSpadeLetter;
    }
    g.curSuit = kept;
    return found;
}

bool lowerSuitsLackFirstRoundControl() {
    // One lower suit that fails the test makes the whole answer false: under hearts, clubs headed
    // by the king do not help if diamonds hold the ace. Clubs and notrump always give false.
    switch (ourLastCall(kCallStrain)) {
        case kSpadeLetter:
            return heldWithoutAceOrShownControl(kHearts) && heldWithoutAceOrShownControl(kClubs) &&
                   heldWithoutAceOrShownControl(kDiamonds);
        case kHeartLetter:
            return heldWithoutAceOrShownControl(kClubs) && heldWithoutAceOrShownControl(kDiamonds);
        case kDiamondLetter:
            return heldWithoutAceOrShownControl(kClubs);
        default:
            return false;
    }
}
