#include "engine/bidding/notrump_defence/cappelletti_dont_defences.h"

#include "engine/bidding/framework/doubles.h"
#include "engine/bidding/framework/michaels_calls.h"
#include "engine/bidding/notrump_defence/direct_defence_terms.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/valuation.h"

namespace {

// A suit beside the longest one worth showing (five cards, or four headed by the jack), other
// than the strain of their last bid: the hand is no one-suiter.
bool otherSuitWorthShowing(const DefenceHand& h) {
    const std::int32_t theirs = theirLastBidStrainIndex();
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (suit == h.longest || suit == theirs) continue;
        const std::int32_t length = lengthOfSuit(suit);
        if (length >= 5 || (length >= 4 && suitHeadedBy(suit, kJack))) return true;
    }
    return false;
}

// Cappelletti rules 3 to 7: two diamonds for the majors. True when it applies.
bool cappellettiMajors(const DefenceHand& h) {
    const bool twoSuiter = michaelsOrNtDefence(0);
    const bool fiveFourMajors =
        (h.spades == 5 && h.hearts >= 4) || (h.hearts == 5 && h.spades >= 4);
    // A void, or a singleton that is the ace or a low card.
    const bool goodShortness = hasVoid() || (hasSingleton() && !singletonHonourNotAce());
    // 3. Six cards in one major and four in the other.
    if ((h.hearts >= 6 && h.spades >= 4) || (h.hearts >= 4 && h.spades >= 6)) return true;
    // 4. Five-four with 16 against a weak notrump, or four-four with a singleton.
    if (fiveFourMajors && h.hcp >= 16 && twoSuiter && h.theirWeakNotrump) return true;
    if (notFour441() == 0 && h.spades == 4 && h.hearts == 4 && twoSuiter) return true;
    // 5. Five spades and four hearts, 13 HCP and good shortness against a weak notrump.
    if (h.spades >= 5 && h.hearts >= 4 && h.hcp >= 13 && twoSuiter && h.theirWeakNotrump &&
        goodShortness) {
        return true;
    }
    // 6. Five-five in the majors, 10 HCP and good shortness against a weak notrump.
    if (h.spades >= 5 && h.hearts >= 5 && h.hcp >= 10 && twoSuiter && goodShortness &&
        h.theirWeakNotrump) {
        return true;
    }
    // 7. Both majors, a void and a long minor against a weak notrump.
    return majorsAndVoidAgainstWeakNotrump(h);
}

// Cappelletti rules 8 to 11: a major and a minor, or the minors. True when one bids.
bool cappellettiMajorAndMinor(const DefenceHand& h, std::int32_t strength, Flag& decided,
                              char& strain) {
    const auto bid = [&](char letter) {
        makeDefenceBid(letter, kAlertCappelletti, decided, strain);
    };
    const bool minor = h.diamonds >= 5 || h.clubs >= 5 ||
                       ((h.diamonds >= 4 || h.clubs >= 4) && michaelsOrNtDefence(0));
    // 8. Two hearts: five hearts and a minor.
    if (h.hearts >= 5 && minor) {
        bid(kHeartLetter);
        return true;
    }
    // 9. Two spades: five spades and a minor.
    if (h.spades >= 5 && minor) {
        bid(kSpadeLetter);
        return true;
    }
    // 10. A six-card major beside a good four-card minor.
    const bool goodMinor = (h.diamonds >= 4 && queenAndTenHeaded(kDiamonds)) ||
                           (h.clubs >= 4 && queenAndTenHeaded(kClubs));
    if (strength >= 8 && goodMinor && (h.hearts >= 6 || h.spades >= 6)) {
        bid(h.hearts >= 6 ? kHeartLetter : kSpadeLetter);
        return true;
    }
    // 11. Two notrump: both minors (its own alert only).
    if (h.clubs >= 5 && h.diamonds >= 5) {
        bid(kNotrumpLetter);
        return true;
    }
    return false;
}

}  // namespace

void cappellettiDirectCall(std::int32_t strength, Flag& decided, char& strain) {
    AGlobal& g = sharedGlobal();
    const DefenceHand h = readDefenceHand();
    const auto bid = [&](char letter) {
        makeDefenceBid(letter, kAlertCappelletti, decided, strain);
    };
    g.newBidLevel = '1';
    // 1. A long major with game values against Acol: the jump to three.
    if (acolJumpInLongMajor(h, kAlertCappelletti, decided, strain)) return;
    // 2. Seven spades with the values against Acol: two spades.
    if (h.length >= 7 && h.longest == kSpades && h.combined >= 16 && h.length + h.tricks >= 10 &&
        h.theyPlayAcol) {
        bid(kSpadeLetter);
        return;
    }
    // 3 to 7. Two diamonds: the majors.
    if (cappellettiMajors(h)) {
        bid(kDiamondLetter);
        return;
    }
    // 8 to 11. A major and a minor, or both minors.
    if (cappellettiMajorAndMinor(h, strength, decided, strain)) return;
    // 12. Without a long suit that takes tricks: the strong double, two diamonds with five-four
    // in the majors behind a passing right-hand opponent, or two spades opposite passed hands.
    if (strength < 8 || h.tricks == 0) {
        const bool strongEnough = h.hcp >= 16 || (h.hcp == 15 && h.theirWeakNotrump);
        const bool losersFit = h.losers <= 10 || (h.theirWeakNotrump && h.losers <= 12);
        if (strongEnough && losersFit) {
            // Their notrump doubled already allows no double: the rule makes no call and
            // leaves no mark of one.
            if (!doubleIsLegalNow()) return;
            if (!(h.losers <= 12 && h.theirWeakNotrump)) recordDouble();
            conventionalDefenceDouble(kAlertCappelletti, decided);
            return;
        }
        if (h.spades >= 5 && h.hearts >= 4 && h.hcp >= 10 && michaelsOrNtDefence(0) &&
            rhoPassedSinceMyBid() && h.theirWeakNotrump) {
            bid(kDiamondLetter);
            return;
        }
        if (spadesOppositePassedHands(h)) {
            bid(kSpadeLetter);
            return;
        }
    }
    // 13. A one-suiter with tricks: two clubs, unless they have used Stayman, or a balanced
    // passed partner's five-card suit of 12 HCP or less; over their two-level call only with
    // more than the minimum.
    if (strength >= 8 && h.tricks >= 1) {
        const bool weakBalancedFive =
            h.length == 5 && isBalanced() && h.hcp <= 12 && partnerIsPassedHand();
        const bool levelAllows = g.callLevel != '2' || (strength != 8 && h.length != 5);
        if (!theirSideBidStayman() && !weakBalancedFive && levelAllows) {
            bid(kClubLetter);
            return;
        }
    }
    // 14. Nothing fits.
}

void dontDirectCall(std::int32_t strength, Flag& decided, char& strain) {
    AGlobal& g = sharedGlobal();
    const DefenceHand h = readDefenceHand();
    const auto bid = [&](char letter) { makeDefenceBid(letter, kAlertDont, decided, strain); };
    const bool twoSuiter = michaelsOrNtDefence(0);
    g.newBidLevel = '1';
    // 1. A one-suiter of six cards with the ten second and no other suit to show: the double,
    // kept as our side's last bid (their notrump, doubled). Only where the auction allows a
    // double: a notrump of our own side, or one doubled already, is not doubled.
    if (h.length >= 6 && h.longCard(2) >= kTen && !(h.spades >= 4 && h.hearts >= 4) &&
        !otherSuitWorthShowing(h) && doubleIsLegalNow()) {
        conventionalDefenceDouble(kAlertDont, decided);
        recordOurLastBid();
        return;
    }
    // 2. A long major with game values against Acol: the jump to three.
    if (acolJumpInLongMajor(h, kAlertDont, decided, strain)) return;
    // 3. Two spades: spades alone.
    if (strength >= 8 && h.spades >= 5 && h.hearts < 5) {
        bid(kSpadeLetter);
        return;
    }
    // 4. Two hearts: both majors headed by the queen, five-four, four-four with a singleton, or
    // four-four beside five of a minor and a void against a weak notrump.
    const bool majorsShape =
        (h.spades >= 5 && h.hearts >= 4) || (h.hearts >= 5 && h.spades >= 4) ||
        (notFour441() == 0 && h.spades == 4 && h.hearts == 4) ||
        (isFiveFourWithVoid() && h.spades == 4 && h.hearts == 4 && h.theirWeakNotrump);
    if (twoSuiter && suitHeadedBy(kSpades, kQueen) && suitHeadedBy(kHearts, kQueen) &&
        majorsShape) {
        bid(kHeartLetter);
        return;
    }
    // 5. Two hearts: six hearts headed by the jack beside four good spades.
    if (h.hearts >= 6 && suitHeadedBy(kHearts, kJack) && h.spades >= 4 &&
        queenAndTenHeaded(kSpades) && twoSuiter) {
        bid(kHeartLetter);
        return;
    }
    const auto goodFive = [](Suit suit) {
        return lengthOfSuit(suit) >= 5 && suitHeadedBy(suit, kQueen);
    };
    const auto goodFourMajor = [](Suit suit) {
        return lengthOfSuit(suit) >= 4 && suitHeadedBy(suit, kQueen);
    };
    // 6. Two diamonds: diamonds and a major.
    if (twoSuiter && h.diamonds >= 4 && suitHeadedBy(kDiamonds, kQueen) &&
        (goodFive(kHearts) || goodFive(kSpades) ||
         (h.diamonds >= 5 && (goodFourMajor(kSpades) || goodFourMajor(kHearts))))) {
        bid(kDiamondLetter);
        return;
    }
    // 7. Two clubs: clubs and a higher suit.
    if (twoSuiter && h.clubs >= 4 && suitHeadedBy(kClubs, kQueen) &&
        (goodFive(kDiamonds) || goodFive(kHearts) || goodFive(kSpades) ||
         (h.clubs >= 5 && (goodFourMajor(kSpades) || goodFourMajor(kHearts))))) {
        bid(kClubLetter);
        return;
    }
    // 8. A seven-card suit with tricks: the three-level pre-empt.
    if (strength >= 10 && h.tricks >= 1 && h.length >= 7) {
        preemptAtThreeLevel(h.longestLetter(), kAlertDont, decided, strain);
        return;
    }
    // 9. Two hearts for the caller's hearts beside four spades.
    if (strength >= 8 && strain == kHeartLetter && h.tricks >= 1 && twoSuiter && h.spades >= 4) {
        bid(kHeartLetter);
        return;
    }
    // 10. Two spades opposite passed hands.
    if (spadesOppositePassedHands(h)) {
        bid(kSpadeLetter);
        return;
    }
    // 11. The double: a long suit with tricks, or a strong hand with both majors and no longest
    // suit (their notrump not doubled already).
    const bool strongMajors = h.longest == 0 && h.spades >= 4 && h.hearts >= 4 &&
                              workRank(kSpades, 3) >= kJack && workRank(kHearts, 3) >= kJack &&
                              h.hcp >= 20;
    if (((strength >= 8 && h.tricks >= 1) || strongMajors) && doubleIsLegalNow()) {
        conventionalDefenceDouble(kAlertDont, decided);
        return;
    }
    // 12. Nothing fits.
}
