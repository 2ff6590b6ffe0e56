#include "engine/bidding/notrump_defence/astro_becker_defences.h"

#include "engine/bidding/framework/doubles.h"
#include "engine/bidding/framework/michaels_calls.h"
#include "engine/bidding/notrump_defence/direct_defence_terms.h"
#include "engine/bidding/notrump_defence/long_suit_over_notrump.h"
#include "engine/core/call_recording.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/valuation.h"

namespace {

// Astro rules 1 to 8: the two-suited bids and the jump in a long major. True when one bids.
bool astroBids(const DefenceHand& h, Flag& decided, char& strain) {
    AGlobal& g = sharedGlobal();
    const auto bid = [&](char letter) { makeDefenceBid(letter, kAlertAstro, decided, strain); };
    const bool twoSuiter = michaelsOrNtDefence(0);
    const bool goodHearts = h.hearts >= 5 && suitHeadedBy(kHearts, kQueen);
    const bool goodSpades = h.spades >= 5 && suitHeadedBy(kSpades, kQueen);
    // 1. Two clubs: hearts and clubs.
    if (g.callLevel == '1' && twoSuiter && twoSuiterQualityOk(kHearts, kClubs) && goodHearts &&
        h.clubs >= 5) {
        bid(kClubLetter);
        return true;
    }
    // 2. Two diamonds: hearts and diamonds.
    if (twoSuiter && goodHearts && h.diamonds >= 5 && twoSuiterQualityOk(kHearts, kDiamonds)) {
        bid(kDiamondLetter);
        return true;
    }
    // 3. A long major with game values against Acol: the jump to three.
    if (g.callLevel == '1' && acolJumpInLongMajor(h, kAlertAstro, decided, strain)) return true;
    // 4. Two hearts: both majors, five of one headed by the queen.
    if (twoSuiter && twoSuiterQualityOk(kHearts, kSpades) &&
        ((goodHearts && h.spades >= 4) || (h.hearts >= 4 && goodSpades))) {
        bid(kHeartLetter);
        return true;
    }
    // 5. Two spades: spades and a minor.
    if (twoSuiter &&
        (twoSuiterQualityOk(kSpades, kClubs) || twoSuiterQualityOk(kSpades, kDiamonds)) &&
        goodSpades && (h.diamonds >= 4 || h.clubs >= 4)) {
        bid(kSpadeLetter);
        return true;
    }
    // 6. Two notrump: both minors headed by the queen.
    if (michaelsOrNtDefence(1) && twoSuiterQualityOk(kDiamonds, kClubs) && h.clubs >= 5 &&
        h.diamonds >= 5 && suitHeadedBy(kClubs, kQueen) && suitHeadedBy(kDiamonds, kQueen)) {
        raiseAlert(g.alertUnusualNT, kAlertUnusualNotrump);
        bid(kNotrumpLetter);
        return true;
    }
    // 7. Two hearts with four-four in the majors and a singleton, against a weak notrump.
    if (twoSuiterQualityOk(kSpades, kHearts) && h.theirWeakNotrump && notFour441() == 0 &&
        h.spades == 4 && h.hearts == 4 && twoSuiter) {
        bid(kHeartLetter);
        return true;
    }
    // 8. Two hearts with both majors, a void and a long minor against a weak notrump.
    if (majorsAndVoidAgainstWeakNotrump(h)) {
        bid(kHeartLetter);
        return true;
    }
    return false;
}

// Astro rules 10 to 14, for a hand whose long suit takes a trick. True when the routine ends;
// false goes on to the weak-notrump penalty double (rule 15).
bool astroLongSuitAndDoubles(const DefenceHand& h, std::int32_t strength, Flag& decided,
                             Flag& noCall, char& strain) {
    AGlobal& g = sharedGlobal();
    // 10. Six and a half losers or more: a pre-empt in the minor chosen, short in the major
    // it stands beside; too little for it, no call.
    const bool preemptMinor =
        (strain == kClubLetter && h.spades <= 3) || (strain == kDiamondLetter && h.hearts <= 3);
    if (h.losers >= 13 && preemptMinor) {
        if (strength >= 10) {
            preemptAtThreeLevel(strain, kNoDefenceAlert, decided, strain);
            return true;
        }
        noCall = 1;
        return false;
    }
    // 11. Against a weak notrump, 15 HCP and six losers: the penalty double.
    if (h.theirWeakNotrump && h.hcp >= 15 && h.losers <= 12) {
        penaltyDoubleWithStage(decided);
        if (decided) g.callAlertFlags[kAlertAstro] = 1;
        return true;
    }
    // 12. Against a strong notrump, both majors and six losers: the double for the majors.
    if (!h.theirWeakNotrump && h.spades >= 4 && h.hearts >= 4 && h.losers <= 12) {
        // Their notrump doubled already allows no double: the rule makes no call and leaves
        // no mark of one.
        if (!doubleIsLegalNow()) return true;
        g.doubleCallMark = 1;
        g.auctionFlagD = 1;
        copyBidFlagToOurSide();
        recordDoubleOrRedouble();
        incOurStage();
        decided = 1;
        g.callAlertFlags[kAlertAstro] = 1;
        return true;
    }
    // 13. Two spades opposite a passed partner, the left-hand opponent passed too.
    if (spadesOppositePassedHands(h)) {
        makeDefenceBid(kSpadeLetter, kNoDefenceAlert, decided, strain);
        return true;
    }
    // 14. A long major against a weak notrump: the long-suit overcall.
    const bool fiveCardMajor = h.longestIsMajor() && h.hcp >= 13 && h.length >= 5;
    if ((h.theirWeakNotrump && fiveCardMajor) || longMajorAgainstWeakNotrump(h)) {
        longSuitOvercallOverNotrump(strength, decided, strain);
        if (decided) {
            g.callAlertFlags[kAlertAstro] = 1;
            return true;
        }
    }
    return false;
}

}  // namespace

void astroDirectCall(std::int32_t strength, Flag& decided, Flag& noCall, char& strain) {
    AGlobal& g = sharedGlobal();
    const DefenceHand h = readDefenceHand();
    noCall = 0;
    g.newBidLevel = '1';
    // Above the two level only the penalty double remains (no-call unless it is made).
    if (g.callLevel >= '3') {
        noCall = 1;
    } else {
        if (astroBids(h, decided, strain)) return;
        // 9. A long suit without a trick goes straight to the penalty double.
        if (h.tricks != 0 && astroLongSuitAndDoubles(h, strength, decided, noCall, strain)) return;
    }
    // 15. The penalty double of their weak notrump, whenever nothing has been decided.
    if (decided) return;
    if (weakNotrumpPenaltyDouble(h, true)) {
        penaltyDoubleWithStage(decided);
        noCall = 0;
        return;
    }
    noCall = 1;
}

void beckerDirectCall(std::int32_t strength, Flag& decided, Flag& noCall, char& strain) {
    AGlobal& g = sharedGlobal();
    const DefenceHand h = readDefenceHand();
    const auto bid = [&](char letter) { makeDefenceBid(letter, kAlertBecker, decided, strain); };
    noCall = 0;
    g.newBidLevel = '1';
    const bool twoSuiter = michaelsOrNtDefence(0);
    // 1. A long major with game values against Acol: the jump to three.
    if (acolJumpInLongMajor(h, kAlertBecker, decided, strain)) return;
    // 2. A seven-card major with the values against a weak notrump: the major, cheapest.
    if (longMajorAgainstWeakNotrump(h)) {
        bid(h.longestLetter());
        return;
    }
    // 3. Two diamonds: six spades and four hearts, or five-five in the majors.
    if ((h.spades >= 6 && h.hearts >= 4) || (h.hearts >= 5 && h.spades >= 5)) {
        bid(kDiamondLetter);
        return;
    }
    // 4. Two diamonds: five-four in the majors with 16 against a weak notrump, or four-four with
    // a singleton.
    const bool fiveFourMajors =
        (h.spades == 5 && h.hearts >= 4) || (h.hearts == 5 && h.spades >= 4);
    if ((fiveFourMajors && h.hcp >= 16 && twoSuiter && h.theirWeakNotrump) ||
        (notFour441() == 0 && h.spades == 4 && h.hearts == 4 && twoSuiter)) {
        bid(kDiamondLetter);
        return;
    }
    // 5. A one-suited major, below the strength for a double: two of it.
    const std::int32_t doubleStrength = h.theirWeakNotrump ? 15 : 16;
    if (h.longestIsMajor() && strength >= 8 && h.tricks >= 1 && h.hcp < doubleStrength) {
        bid(h.longest == kHearts ? kHeartLetter : kSpadeLetter);
        return;
    }
    // 6. Two clubs: both minors.
    if (h.spades < 5 && h.clubs >= 5 && h.diamonds >= 5) {
        bid(kClubLetter);
        return;
    }
    // 7. Two spades: five spades and a five-card minor.
    if (h.spades >= 5 && (h.diamonds >= 5 || h.clubs >= 5)) {
        bid(kSpadeLetter);
        return;
    }
    // 8. A weak seven-card suit: the three-level pre-empt in the strain chosen.
    if (h.losers >= 13 && h.length >= 7 && strength >= 10 && isSuitLetter(strain)) {
        preemptAtThreeLevel(strain, kNoDefenceAlert, decided, strain);
        return;
    }
    // 9. Sixteen with a five-card suit and five losers: the double.
    if (!compareAuctionRecords() && h.hcp >= 16 && h.length >= 5 && h.losers <= 10) {
        penaltyDoubleWithStage(decided);
        return;
    }
    // 10. Two diamonds with both majors, a void and a long minor against a weak notrump.
    if (majorsAndVoidAgainstWeakNotrump(h)) {
        bid(kDiamondLetter);
        return;
    }
    // 11. The long-suit overcall; two of a minor would read as Becker, so that hand makes no
    // call and leaves the pass to the caller.
    const char level = longSuitOvercallLevel(strength);
    if (level == '2' && h.longestIsMinor()) {
        noCall = 1;
        return;
    }
    longSuitOvercallOverNotrump(strength, decided, strain);
    if (decided) {
        g.callAlertFlags[kAlertBecker] = 1;
        return;
    }
    // 12. The penalty double of their weak notrump.
    if (weakNotrumpPenaltyDouble(h, true)) {
        markedDefenceDouble(decided);
        return;
    }
    // 13. Nothing fits.
    noCall = 1;
}
