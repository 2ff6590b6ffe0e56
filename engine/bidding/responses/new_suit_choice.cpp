/*
 * Chooses the strain of a response by walking hearts, diamonds and clubs and comparing each with
 * partner's last strain. Suits above partner's and raises of partner's minor are settled in the
 * walk itself; lower ones may go on to the two-level check, which takes a provisional strain from
 * the suit picker and then marks it, swaps it for 2NT or undoes it. The suit under test travels in
 * the shared curSuit, so that must be set before either helper runs. Strain and flags come back
 * through the reference arguments, the level through newBidLevel. The major of a five-four hand is
 * found separately.
 */
#include "engine/bidding/responses/new_suit_choice.h"

#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/suit_finders.h"

namespace {

// newSuitChosen goes up for notrump too, because that flag, not decided, is what stops the walk in
// chooseNewSuitResponse.
void choose(Flag& decided, Flag& newSuitChosen, char& responseStrain, char strain) {
    decided = 1;
    newSuitChosen = 1;
    responseStrain = strain;
}

// 2NT from a balanced passed hand with 11 and three suits held.
bool passedHandNotrump(std::int32_t stopCount) {
    const AGlobal& g = sharedGlobal();
    return isPassedHand() && g.bidderPoints >= 11 && isBalanced() && stopCount >= 3;
}

}  // namespace

// The two flags come in the opposite order to the other functions here, and a swapped call would
// still compile. Nothing is written when curSuit is the suit they last bid.
void pickResponseSuit(Flag& decided, Flag& newSuitChosen, char& responseStrain) {
    const AGlobal& g = sharedGlobal();
    const char theirs = theirLastBid(kCallStrain);
    const std::int32_t clubs = lengthOf(kClubLetter);
    const std::int32_t diamonds = lengthOf(kDiamondLetter);
    // 1. Diamonds, or clubs with four of each minor.
    if (g.curSuit == kDiamonds && theirs != kDiamondLetter) {
        choose(decided, newSuitChosen, responseStrain,
               clubs == 4 && diamonds == 4 ? kClubLetter : kDiamondLetter);
        return;
    }
    // 2. Clubs.
    if (theirs != kClubLetter && g.curSuit == kClubs) {
        choose(decided, newSuitChosen, responseStrain, kClubLetter);
        return;
    }
    if (theirs == kHeartLetter) return;
    // 3. Hearts, or a four-card minor beside only four hearts.
    if (g.curSuit == kHearts) {
        char strain = kHeartLetter;
        // Five hearts are bid as they are. Four hearts with four cards in each minor give clubs;
        // with four diamonds and three clubs they give diamonds.
        if (lengthOf(kHeartLetter) < 5) {
            if (clubs >= diamonds && clubs >= 4) {
                strain = kClubLetter;
            } else if (diamonds >= lengthOf(kHeartLetter) && diamonds >= 4) {
                strain = kDiamondLetter;
            }
        }
        choose(decided, newSuitChosen, responseStrain, strain);
    }
}

void twoLevelNewSuitOrNotrump(std::int32_t stopCount, Flag& newSuitChosen, Flag& decided,
                              char& responseStrain) {
    AGlobal& g = sharedGlobal();
    // Leaving here writes nothing, while the undo further down clears all three outputs.
    if (ourLastCall(kCallLevel) > '2' || g.callLevel > '2') return;
    const bool forcingNotrump = ourConvention("myForcing1NTF");
    const std::int32_t n = longestSuitLength();
    const std::int32_t hcp = g.bidderHcp;
    const std::int32_t points = g.bidderPoints;
    // With 11 high-card points, 12 points and a five-card suit, the hand passes this test without
    // the forcing notrump and fails with it. A queen as third-highest card means the suit is
    // headed by ace, king and queen.
    const bool worthNewSuit =
        !partnerIsPassedHand() &&
        ((!forcingNotrump && hcp >= 10) || (forcingNotrump && points >= 13) || hcp >= 13 ||
         (points >= 11 && n >= 7) ||
         (points >= 11 && n == 6 && workRank(longestSuit(), 3) == kQueen));
    if (worthNewSuit) {
        // A new suit, forcing as a two-over-one with five cards or 12 points.
        g.newBidLevel = '1';
        pickResponseSuit(decided, newSuitChosen, responseStrain);
        // The pick stands only if they have not bid; otherwise the hand leaves with 2NT or with
        // nothing. A four-card suit needs 12 points, so 11 fails.
        if (newSuitChosen && g.callLevel < '2' && theirLastBidStrain() == kUnset &&
            (lengthOfSuit(g.curSuit) >= 5 || points >= 12) &&
            ourLastCall(kCallStrain) != kClubLetter) {
            setOurTwoOverOne();
        } else if (!ourSideMadeTwoOverOne() && passedHandNotrump(stopCount)) {
            // 2NT instead from a balanced passed hand.
            g.newBidLevel = '2';
            choose(decided, newSuitChosen, responseStrain, kNotrumpLetter);
        } else {
            // Not worth the new suit after all.
            newSuitChosen = 0;
            decided = 0;
            responseStrain = kNoStrain;
        }
        return;
    }
    // Not worth a new suit: 2NT from a balanced passed hand opposite an unpassed partner.
    if (g.callLevel <= '2' && !partnerIsPassedHand() && passedHandNotrump(stopCount)) {
        g.newBidLevel = '2';
        choose(decided, newSuitChosen, responseStrain, kNotrumpLetter);
    }
}

void chooseNewSuitResponse(std::int32_t stopCount, Flag& newSuitChosen, Flag& decided,
                           char& responseStrain) {
    AGlobal& g = sharedGlobal();
    const char partners = ourLastCall(kCallStrain);
    const bool forcingNotrump = ourConvention("myForcing1NTF");
    const std::int32_t hcp = g.bidderHcp;
    const std::int32_t clubs = lengthOf(kClubLetter);
    const std::int32_t diamonds = lengthOf(kDiamondLetter);
    const std::int32_t hearts = lengthOf(kHeartLetter);
    // Leaves newSuitChosen alone and so does not stop the walk: each use must be followed by a
    // return.
    const auto done = [&](char strain) {
        responseStrain = strain;
        g.newBidLevel = '1';
        decided = 1;
    };
    for (char s : {kHeartLetter, kDiamondLetter, kClubLetter}) {
        if (newSuitChosen) return;
        g.curSuit = strainIndex(s);
        const std::int32_t length = lengthOf(s);
        // 1. A four-card suit above partner's: the cheapest of the four-card suits.
        if (g.curSuit != ourLastBidStrainIndex() && length >= 4 && s > partners) {
            // Over partner's clubs, four hearts and four diamonds with three clubs show diamonds;
            // a fifth heart keeps hearts.
            char strain = s;
            if (s == kHeartLetter && hearts == 4) {
                if (clubs == 4) {
                    strain = kClubLetter;
                } else if (diamonds == 4) {
                    strain = kDiamondLetter;
                }
            } else if (s == kDiamondLetter && diamonds < 5 && clubs == 4) {
                strain = kClubLetter;
            }
            done(strain);
            return;
        }
        // 2. Partner's minor at the one level: notrump with a flat hand, or the inverted raise.
        if (g.callLevel == '1' && s == partners && isMinorLetter(partners)) {
            if (hcp >= 11 && hcp <= 15 && length == 4 && lengthOf(kSpadeLetter) <= 3 &&
                hearts <= 3 && isBalanced() && stoppedSuitCount(false) >= 3) {
                responseStrain = kNotrumpLetter;
                // 11 or 12 jumps to 2NT, 13 to 15 to 3NT.
                if (hcp <= 12) {
                    g.newBidLevel = '2';
                    setJumpShift(kNotrumpLetter);
                } else {
                    g.newBidLevel = '3';
                }
                decided = 1;
                // The walk goes on here, so after partner's diamonds the club turn can still
                // replace this notrump.
                continue;
            }
            if (hcp >= 10 && length >= 4 && ourConvention("myZelInvMinorR")) {
                done(partners);
                raiseOurHighestSuitBid(partners);
                raiseAlert(g.alertInvertMinorR, kAlertInvertedMinorRaise);
                return;
            }
        }
        if (length < 4 || s >= partners) continue;
        // 3a. A minor below partner's major: the (forcing) notrump with too little for two.
        if (isMajorLetter(partners)) {
            const char unbid = unbidSuitFiveOrGoodFour();
            // With the forcing notrump and at most 11 high-card points, up to 12 points qualify;
            // otherwise it takes exactly 10 and a minor headed by the ten or lower. An empty sixth
            // place means at most five cards.
            const bool test =
                !forcingNotrump || hcp >= 12
                    ? g.bidderPoints == 10 && isMinorLetter(s) && cardOf(s, 1) < kJack &&
                          cardOf(s, 6) == kNoCard && partners >= unbid
                    : g.bidderPoints <= 12 && isMinorLetter(s) && cardOf(s, 6) == kNoCard &&
                          partners >= unbid;
            if (test) {
                responseStrain = kNotrumpLetter;
                if (forcingNotrump) setOurSideFlagB();
                g.newBidLevel = '1';
                decided = 1;
                return;
            }
        }
        // 3b. A six-card suit worth a game force over the forcing notrump.
        const Suit longest = longestSuit();
        // A hand with 11 high-card points but 13 points gets its two-level check only here, as 3c
        // asks for 12 high-card points. The continue keeps 3c from repeating the check.
        if (ourLastCall(kCallLevel) == '1' && forcingNotrump && g.bidderPoints >= 13 &&
            longestSuitLength() >= 6 && g.curSuit == longest) {
            twoLevelNewSuitOrNotrump(stopCount, newSuitChosen, decided, responseStrain);
            continue;
        }
        // 3c. The longest suit (or any with no longest) at the two level.
        if ((longest == 0 || g.curSuit == longest) && (hcp >= 12 || !forcingNotrump)) {
            twoLevelNewSuitOrNotrump(stopCount, newSuitChosen, decided, responseStrain);
        }
    }
}

// Spades are tried first, so four spades and five hearts after our diamond bid give 's'. The
// result for none is the character '0', not zero.
char fourCardMajorToShow() {
    const Suit ours = ourLastBidStrainIndex();
    if (longestSuit() == ours || !isFiveFour()) return '0';
    if (ours != kSpades && lengthOf(kSpadeLetter) >= 4) return kSpadeLetter;
    if (ours == kHearts) return '0';
    return lengthOf(kHeartLetter) >= 4 ? kHeartLetter : '0';
}
