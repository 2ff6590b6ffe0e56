#include "engine/bidding/framework/four_card_suit_choice.h"

#include <cstdint>
#include <string_view>

#include "engine/bidding/responses/three_card_suit_choice.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_position.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"
#include "engine/core/work_hand_cards.h"

namespace {

// The candidate suits after each reference strain, in preference order.
std::string_view candidatesAfter(char strain) {
    switch (strain) {
        case kClubLetter:
            return "dhs";
        case kDiamondLetter:
            return "chs";
        case kHeartLetter:
            return "cds";
        case kSpadeLetter:
            return "cdh";
        default:
            return "";
    }
}

}  // namespace

char chooseFourCardSuit(bool useTheirBid, Flag& decided) {
    AGlobal& g = sharedGlobal();
    decided = 0;
    // 1. The reference bid and the strain to pass over.
    CallChars reference{};
    if (useTheirBid) {
        reference[kCallLevel] = theirLastBid(kCallLevel);
        reference[kCallStrain] = theirLastBid(kCallStrain);
        reference[kCallLetter] = theirLastBid(kCallLetter);
    } else {
        ourLastBid(reference);
    }
    const char skip = useTheirBid ? theirSavedCallA(kCallStrain) : kNoStrain;
    // 2. The candidates; after notrump only over partner's redoubled weak 1NT.
    std::string_view candidates = candidatesAfter(reference[kCallStrain]);
    if (reference[kCallStrain] == kNotrumpLetter && reference[kCallLevel] == '1' &&
        reference[kCallLetter] == kDoubledMark && g.redoublerLetter == partnerLetter() &&
        ourConvention("myT12_14")) {
        candidates = "cdhs";
    }
    // 3. A suit of exactly four, unless the other two candidates are four-card suits as well.
    // After notrump the list holds four suits: each candidate looks at the first two others in
    // the list, so clubs, diamonds and hearts look at the other two of the three, as spades
    // looks at clubs and diamonds.
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const char suit = candidates[i];
        if (suit == skip || lengthOf(suit) != 4) continue;
        std::int32_t otherFours = 0;
        std::int32_t others = 0;
        for (std::size_t j = 0; j < candidates.size() && others < 2; ++j) {
            if (j == i) continue;
            // Spades after notrump look at clubs and diamonds only.
            if (candidates.size() == 4 && suit == kSpadeLetter && candidates[j] == kHeartLetter) {
                continue;
            }
            ++others;
            if (lengthOf(candidates[j]) == 4) ++otherFours;
        }
        if (others == 2 && otherFours == 2) continue;
        // 4.
        decided = 1;
        return suit;
    }
    return kUnset;
}

void contestedNewSuitOrNotrump(Flag& decided, char& strain) {
    AGlobal& g = sharedGlobal();
    const bool opening = openingStrengthUnmarked();
    CallChars ourBid{};
    ourLastBid(ourBid);
    const char ours = ourLastCall(kCallStrain);
    const char t1 = theirLastBidStrain();
    const char t2 = theirLastBid(kCallStrain);
    const auto theyBid = [&](char suit) { return t1 == suit || t2 == suit; };
    const std::int32_t hcp = g.bidderHcp;
    const std::int32_t points = g.bidderPoints;
    const std::int32_t spades = lengthOf(kSpadeLetter);
    const std::int32_t hearts = lengthOf(kHeartLetter);
    const std::int32_t clubs = lengthOf(kClubLetter);
    const std::int32_t diamonds = lengthOf(kDiamondLetter);
    const auto choose = [&](char letter) {
        strain = letter;
        decided = 1;
    };

    // 1. A passed hand's balanced 11 or 12: 2NT.
    if (!g.levelBasic && t1 == kUnset && (hcp == 11 || hcp == 12) && isBalanced() &&
        isPassedHand()) {
        g.newBidLevel = '2';
        setJumpShift(kNotrumpLetter);
        return choose(kNotrumpLetter);
    }
    // Steps 2 to 5 decide where the main cascade starts, or name a suit at once.
    enum class Next { MajorWithValues, BothMajorsAndClubs, Cascade };
    Next next = Next::Cascade;
    if (!opening) {
        // 2.1. Diamonds over our unopposed 1C.
        if (!g.levelAdvanced && t1 == kUnset && ourBid[kCallLevel] == '1' &&
            ourBid[kCallStrain] == kClubLetter && diamonds >= 4 &&
            workRank(kDiamonds, 1) >= kQueen) {
            return choose(kDiamondLetter);
        }
        // 2.2. Partner's short minor.
        if ((ours == kClubLetter && clubs < 6) || (ours == kDiamondLetter && diamonds < 6)) {
            next = Next::MajorWithValues;
        }
    } else if (diamonds >= 4) {
        next = Next::BothMajorsAndClubs;  // 3.
    } else if (clubs < 4) {
        next = Next::MajorWithValues;
    }
    // 4. A major with values.
    if (next == Next::MajorWithValues) {
        if (points >= 10) {
            if (!theyBid(kHeartLetter) && hearts >= 4) return choose(kHeartLetter);
            if (!theyBid(kSpadeLetter) && spades >= 4) {
                return choose(hearts >= 4 ? kHeartLetter : kSpadeLetter);
            }
        }
        // 4a.
        next = opening && diamonds >= 4 ? Next::BothMajorsAndClubs : Next::Cascade;
    }
    // 5. Both majors and clubs: hearts.
    if (next == Next::BothMajorsAndClubs && clubs >= 4 && hearts >= 4 && spades >= 4 &&
        !theyBid(kHeartLetter) && !theyBid(kSpadeLetter)) {
        return choose(kHeartLetter);
    }

    // 6.1. Spades at the one level.
    if (!theyBid(kSpadeLetter) && spades >= 4 &&
        (ourBid[kCallStrain] == kHeartLetter || workRank(kSpades, 1) >= kJack) &&
        g.callStrain < kSpadeLetter && g.callLevel == '1' && hcp > 5) {
        const bool spadesFirst =
            ourBid[kCallStrain] == kHeartLetter || ourBid[kCallStrain] == kSpadeLetter ||
            ourBid[kCallStrain] == kNotrumpLetter || hearts < 4 || theyBid(kHeartLetter);
        return choose(spadesFirst ? kSpadeLetter : kHeartLetter);
    }
    // 6.2. Their clubs well held with a minimum: partner's seat acts first.
    if (theyBid(kClubLetter) && g.callLevel > '1' && t2 != kNotrumpLetter && t1 != kUnset &&
        checkTheirTransferOrBrozel(false) && checkTheirTransferOrBrozel(true) && hcp < 14 &&
        ourSeatMark() == partnerLetter()) {
        g.keepContractMark = 1;
        return;
    }
    const auto fourElsewhere = [&](char suit) {
        for (const char other : {kSpadeLetter, kHeartLetter, kClubLetter, kDiamondLetter}) {
            if (other != suit && lengthOf(other) >= 4) return true;
        }
        return false;
    };
    // 6.3. Clubs beside another suit.
    if (!theyBid(kClubLetter) && clubs >= 4 && fourElsewhere(kClubLetter) && t2 != kNotrumpLetter) {
        if (t1 != kUnset) return choose(kClubLetter);
        if ((spades < 4 || workRank(kSpades, 1) < kJack) &&
            (hearts < 4 || (workRank(kHearts, 1) < kJack && g.callLevel != '1'))) {
            choose(kClubLetter);
            if (!(points > 11 || ours == kClubLetter || ours == kNoStrain ||
                  ourBid[kCallLetter] == g.actingLetter) &&
                !ourConvention("myForcing1NTF")) {
                setOurTwoOverOne();
            }
            return;
        }
    }
    // 6.4. Diamonds with opening values.
    if (opening && !theyBid(kDiamondLetter) && diamonds >= 4) {
        return choose(clubs == 4 && hasSingleton() ? kClubLetter : kDiamondLetter);
    }
    // 6.5. The ACOL jump shift in a four-card suit, or failing that in a three-card suit.
    const bool someFour = spades == 4 || hearts == 4 || clubs == 4 || diamonds == 4;
    if (!isPassedHand() && g.callLevel == '1' && t2 == kUnset && someFour && hcp > 15 &&
        ourConvention("myACOLF")) {
        char jump = strongFourCardSuit();
        if (jump == kNoStrain) {
            Flag found = 0;
            jump = chooseFourCardSuit(false, found);
            if (!found) jump = threeCardSuitChoice(found);
            if (!found) return;
        }
        setJumpShift(jump);
        g.newBidLevel = jump < ours ? '3' : '2';
        setOurSideGameForcing(1);
        setOurSideFlagB();
        return choose(jump);
    }
    // 6.6. The forcing 1NT over partner's spades.
    const bool forcingNotrump = ourConvention("myForcing1NTF");
    if (t2 == kUnset && ours == kSpadeLetter && hearts == 4 &&
        (clubs >= 4 || spades >= 4 || diamonds >= 4) && (hcp < 16 || !ourConvention("myACOLF")) &&
        ((points < 13 && (hcp < 10 || forcingNotrump)) ||
         (points >= 13 && hcp < 10 && !forcingNotrump))) {
        choose(kNotrumpLetter);
        if (forcingNotrump) {
            setOurSideFlagB();
            if (g.alert1NTForcing) g.callAlertFlags[kAlertForcing1NT] = 1;
        }
        return;
    }
    // 6.7. Hearts beside another suit.
    if (!theyBid(kHeartLetter) && hearts >= 4 && fourElsewhere(kHeartLetter) &&
        !(ours == kSpadeLetter && (clubs >= 4 || diamonds >= 4))) {
        return choose(kHeartLetter);
    }
    // 6.8. Spades beside another suit.
    if (!theyBid(kSpadeLetter) && spades >= 4 && fourElsewhere(kSpadeLetter)) {
        return choose(kSpadeLetter);
    }
    // 6.9. Clubs beside another suit, a two-over-one when unopposed.
    if (t1 != kClubLetter && clubs >= 4 && fourElsewhere(kClubLetter)) {
        choose(kClubLetter);
        if (t1 == kUnset && points <= 11 && ours >= kDiamondLetter &&
            ourBid[kCallLetter] != g.actingLetter && !forcingNotrump) {
            setOurTwoOverOne();
        }
    }
}
