#include "engine/bidding/notrump_defence/landy_ripstra_defences.h"

#include "engine/bidding/framework/doubles.h"
#include "engine/bidding/framework/michaels_calls.h"
#include "engine/bidding/notrump_defence/direct_defence_terms.h"
#include "engine/core/auction_passes.h"
#include "engine/core/call_recording.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/valuation.h"

namespace {

// The jump to three of a long major: 16 HCP, six cards and the tricks for it.
bool strongLongMajor(const DefenceHand& h) {
    return h.hcp >= 16 && h.length >= 6 && h.length + h.tricks >= 9;
}

// Landy and Ripstra: a long major that takes a trick is bid, cheapest or with a jump to three
// on a strong hand. True when it bids.
bool naturalMajor(const DefenceHand& h, std::int32_t strength, std::size_t alert, Flag& decided,
                  char& strain) {
    if (!h.longestIsMajor() || strength < 8 || h.tricks < 1) return false;
    if (strongLongMajor(h)) {
        jumpToThreeInLongestSuit(h, alert, decided, strain);
    } else {
        makeDefenceBid(h.longestLetter(), alert, decided, strain);
    }
    return true;
}

}  // namespace

void landyDirectCall(std::int32_t strength, Flag& decided, Flag& noCall, char& strain) {
    if (!startOneLevelDefence(noCall)) return;
    const DefenceHand h = readDefenceHand();
    const auto bid = [&](char letter) { makeDefenceBid(letter, kAlertLandy, decided, strain); };
    // 1. A long major with game values against Acol: the jump to three.
    if (acolJumpInLongMajor(h, kAlertLandy, decided, strain)) return;
    // 2. Two clubs: the majors, five-four, or four-four with a singleton and good hearts.
    if (michaelsOrNtDefence(0) &&
        ((h.spades >= 5 && h.hearts >= 4) || (h.hearts >= 5 && h.spades >= 4) ||
         (notFour441() == 0 && h.spades == 4 && h.hearts == 4 && workRank(kHearts, 1) >= kQueen))) {
        bid(kClubLetter);
        return;
    }
    // 3. Against a weak notrump, 15 HCP without a very long suit: the strong double.
    if (h.theirWeakNotrump && h.length <= 6 && h.hcp >= 15) {
        // Their notrump doubled already allows no double: the rule makes no call and leaves
        // no seat mark.
        if (!doubleIsLegalNow()) return;
        recordOurSeatMark();
        markedDefenceDouble(decided);
        return;
    }
    // 4. A long major that takes a trick.
    if (naturalMajor(h, strength, kAlertLandy, decided, strain)) return;
    // 5. The penalty double of their weak notrump.
    if (weakNotrumpPenaltyDouble(h, false)) {
        if (!doubleIsLegalNow()) return;
        recordOurSeatMark();
        recordDouble();
        recordDoubleOrRedouble();
        finishCallBookkeeping();
        decided = 1;
        return;
    }
    // 6. Two diamonds: both majors, a void and a long minor against a weak notrump.
    if (majorsAndVoidAgainstWeakNotrump(h)) {
        bid(kDiamondLetter);
        return;
    }
    // 7. Nothing fits.
    noCall = 1;
}

void ripstraDirectCall(std::int32_t strength, Flag& decided, Flag& noCall, char& strain) {
    if (!startOneLevelDefence(noCall)) return;
    const DefenceHand h = readDefenceHand();
    const auto bid = [&](char letter) { makeDefenceBid(letter, kAlertRipstra, decided, strain); };
    // 1. A long major with game values against Acol: the jump to three.
    if (acolJumpInLongMajor(h, kAlertRipstra, decided, strain)) return;
    // 2. A seven-card major with the values against a weak notrump: the major, cheapest.
    if (longMajorAgainstWeakNotrump(h)) {
        bid(h.longestLetter());
        return;
    }
    // 3. Both majors: the longer minor. Equal minors leave it to the later rules.
    if (h.spades >= 4 && h.hearts >= 4 && h.clubs != h.diamonds) {
        bid(h.clubs > h.diamonds ? kClubLetter : kDiamondLetter);
        return;
    }
    // 4. A long major that takes a trick.
    if (naturalMajor(h, strength, kAlertRipstra, decided, strain)) return;
    // 5. Two hearts: long hearts beside five good spades.
    if (h.longest == kHearts && h.spades >= 5 && workRank(kSpades, 1) >= kQueen &&
        workRank(kSpades, 2) >= kTen && michaelsOrNtDefence(0)) {
        bid(kHeartLetter);
        return;
    }
    // 6. A long major and 13 HCP against a weak notrump: the double.
    if (h.longestIsMajor() && h.hcp >= 13 && h.theirWeakNotrump) {
        markedDefenceDouble(decided);
        return;
    }
    // 7. Both majors, a void and a long minor against a weak notrump: the long minor.
    if (majorsAndVoidAgainstWeakNotrump(h)) {
        bid(h.longest == kDiamonds ? kDiamondLetter : kClubLetter);
        return;
    }
    // 8. Nothing fits.
    noCall = 1;
}
