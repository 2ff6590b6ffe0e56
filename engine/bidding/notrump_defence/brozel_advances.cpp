// The defending side's second call under Brozel: partner's one-suited double left in by the
// opponents, partner's three-level three-suiter, our own long major, the choice between
// partner's two suits, and the calls once the opponents compete.
#include <cstdint>

#include "engine/bidding/framework/four_card_suit_choice.h"
#include "engine/bidding/notrump_defence/defence_advance_locals.h"
#include "engine/bidding/notrump_defence/defence_to_their_notrump.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_position.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"

namespace {

// The bid of a Brozel rule: a pass when the pass flag is set, else the bid.
void brozelBid(DefenceAdvance& a, char strain) {
    if (a.pass) return;
    defenceBid(a, strain);
}

// Rule 1: partner's one-suited double, left in by the opponents (doubled or redoubled).
void partnersDoubleLeftIn(DefenceAdvance& a) {
    AGlobal& g = sharedGlobal();
    g.newBidLevel = '1';
    const char ts = a.theirStrain;
    // 1.1 A good holding in their suit: leave the double in.
    if (ts != kUnset && g.bidderPoints >= 10 && lengthOf(ts) >= 4 && cardOf(ts, 2) >= kJack) {
        defencePass(a);
        return;
    }
    // 1.2 Good clubs after their redouble: leave it in.
    if (a.longest == kClubs && cardOf(kClubLetter, 1) >= kJack &&
        theirSavedCallA(kCallLetter) == kRedoubledMark) {
        defencePass(a);
        return;
    }
    // 1.3 Redoubled: a good six-card suit of our own, or nothing without values.
    if (currentCallRedoubled()) {
        if (g.bidderHcp < 7) {
            defencePass(a);
            return;
        }
        if (a.length >= 6 && a.longest != kClubs && a.longest != 0 &&
            cardOf(a.longLetter, 2) >= kJack) {
            defenceBid(a, a.longLetter);
            return;
        }
        if (g.bidderHcp < 12) {
            defencePass(a);
            return;
        }
    }
    // 1.4 Without game interest: the club relay, or a pass.
    if (g.bidderPoints < 12 || a.length < 5) {
        const bool theirRecordedCall = theirSavedCallA(kCallLetter) != kUnset;
        if (g.bidderHcp >= 12 && theirRecordedCall) {
            defenceBid(a, kClubLetter);
        } else if (a.longest != kClubs && a.longest != 0 && !partnerHasDoubled()) {
            setOurSideFlagB();
            defenceBid(a, kClubLetter);
        } else if (!theirRecordedCall && !partnerHasDoubled()) {
            defenceBid(a, kClubLetter);
        } else {
            defencePass(a);
        }
        return;
    }
    // 1.5 Game values and a five-card suit: notrump.
    defenceBid(a, kNotrumpLetter);
}

// Rule 2.4: the strain the contested-call rules chose, kept off the opponents' suit, and off
// partner's suit when the contract is doubled; over an opponent's bid only partner's own call
// is answered.
void correctContestedChoice(DefenceAdvance& a, char chosen) {
    const bool doubled = currentCallDoubled();
    if (chosen == a.theirStrain) {
        const char replacement = fourCardSuitAvoidingTheirs();
        if (replacement == kNoStrain ||
            (!doubled && replacement < strainChar(theirRecordedStrainCode()))) {
            defencePass(a);
            return;
        }
        brozelBid(a, replacement);
        return;
    }
    if (doubled && chosen == a.callStrain) {
        if (a.longest != 0 && a.longLetter != a.callStrain) {
            brozelBid(a, a.longLetter);
            return;
        }
        // Partner's suit is our longest: the last other suit with a useful honour.
        char honourSuit = chosen;
        for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
            const std::int32_t cards = lengthOfSuit(suit);
            const Rank top = workRank(suit, 1);
            if (suit != a.longest &&
                ((top == kAce && cards >= 4) || (top == kKing && cards >= 3) ||
                 (top == kQueen && cards >= 2) || top == kJack)) {
                honourSuit = strainChar(suit);
            }
        }
        // No such suit leaves partner's doubled suit: the next suit up instead.
        if (honourSuit == sharedGlobal().callStrain) honourSuit = nextSuitAboveContractStrain();
        brozelBid(a, honourSuit);
        return;
    }
    if (!partnerMadeCurrentBid()) {
        defencePass(a);
        return;
    }
    brozelBid(a, chosen);
}

// Rule 2: partner's three-level call (a three-suiter short in that suit), made by partner or
// doubled by the opponents.
void partnersThreeLevelCall(DefenceAdvance& a) {
    const AGlobal& g = sharedGlobal();
    // 2.1 A four-card suit of our own other than partner's short suit.
    if (a.length >= 4 && a.longLetter != a.callStrain) {
        brozelBid(a, a.longLetter);
        return;
    }
    // 2.2 Their transfer answered: pass; otherwise a new suit or notrump over them. 2.3 Nothing
    // chosen: pass, unless partner's short suit is our longest; then the first other suit we
    // hold best.
    char chosen = kNoStrain;
    if (newSuitOverPartnersThreeLevelCall(a, chosen)) return;
    // 2.4 The choice with the contract doubled, or with no transfer of theirs in the auction.
    if (currentCallDoubled() || (!g.auctionFlagC && !g.auctionFlagB)) {
        correctContestedChoice(a, chosen);
        return;
    }
    // 2.5 Their transfer pending and the contract not doubled: their shown suit gives way to a
    // four-card suit of ours, unless that ranks below it.
    const char shown = strainChar(theirRecordedStrainCode());
    if (chosen == shown) {
        const char replacement = fourCardSuitAvoidingTheirs();
        if (replacement == kNoStrain || replacement < shown) {
            defencePass(a);
            return;
        }
        brozelBid(a, replacement);
        return;
    }
    correctContestedChoice(a, chosen);
}

// Rule 4: partner's two-level call standing: choose between partner's suits.
void partnersTwoSuiter(DefenceAdvance& a) {
    AGlobal& g = sharedGlobal();
    const std::int32_t spades = lengthOf(kSpadeLetter);
    const std::int32_t hearts = lengthOf(kHeartLetter);
    const std::int32_t clubs = lengthOf(kClubLetter);
    const std::int32_t diamonds = lengthOf(kDiamondLetter);
    switch (a.callStrain) {
        case kClubLetter:  // 4.1 hearts and clubs
            if (clubs >= hearts + 2 && hearts <= 3) {
                brozelBid(a, kClubLetter);
                return;
            }
            if (hearts >= 5) g.newBidLevel = '4';
            brozelBid(a, kHeartLetter);
            return;
        case kDiamondLetter:  // 4.2 hearts and diamonds
            if (diamonds > hearts && hearts <= 3) {
                brozelBid(a, kDiamondLetter);
                return;
            }
            if (hearts >= 5) g.newBidLevel = '4';
            brozelBid(a, kHeartLetter);
            return;
        case kHeartLetter: {  // 4.3 the majors
            const char major = (hearts < spades && hearts <= 3) ? kSpadeLetter : kHeartLetter;
            const std::int32_t cards = lengthOf(major);
            if (cards >= 5 || (cards == 4 && cardOf(major, 2) >= kJack && g.bidderHcp >= 20)) {
                g.newBidLevel = '4';
            }
            brozelBid(a, major);
            return;
        }
        case kSpadeLetter: {  // 4.4 spades and a minor
            const std::int32_t minor = clubs > diamonds ? clubs : diamonds;
            if (spades <= 3 && minor > spades) {
                if (g.bidderHcp < 10) {
                    defencePass(a);
                    return;
                }
                brozelBid(a, longerMinorDiamondsOnTie());
                return;
            }
            if (spades >= 5) g.newBidLevel = '4';
            brozelBid(a, kSpadeLetter);
            return;
        }
        default:  // 4.5 2NT: the minors
            brozelBid(a, longerMinorDiamondsOnTie());
            return;
    }
}

// Rule 5.6: partner's three-level call overcalled: a suit of our own above theirs; our longest
// suit, else a good four-card side suit, else the four-card suit of a five-four hand.
void ownSuitOverTheirCompetition(DefenceAdvance& a) {
    sharedGlobal().newBidLevel = '1';
    a.decided = 1;
    if (a.longLetter != a.callStrain) {
        brozelBid(a, a.longLetter);
        return;
    }
    const char side = firstSideSuitWithHonour();
    if (side != kNoStrain && side != a.callStrain && side != a.theirStrain) {
        brozelBid(a, side);
        return;
    }
    // A five-four hand long in partner's short suit: its four-card suit.
    const char four = fourCardSuitOtherThanOurs();
    if (four != '0' && four != a.callStrain && four != a.theirStrain) {
        brozelBid(a, four);
        return;
    }
    defencePass(a);
}

// Rule 5.7: competing at the four level over their bid in partner's suit.
bool competeAtFourLevel(DefenceAdvance& a) {
    AGlobal& g = sharedGlobal();
    const std::int32_t hearts = lengthOf(kHeartLetter);
    if (g.callBidder == partnerLetter() || g.callBidder == kDoubledMark ||
        !(hearts >= 4 || a.held >= 4) || a.callLevel != '2' || g.callStrain != a.callStrain) {
        return false;
    }
    char suit = kNoStrain;
    switch (a.callStrain) {
        case kDiamondLetter:
            suit = (hearts <= 3 && hearts < lengthOf(kDiamondLetter)) ? kDiamondLetter
                                                                       : kHeartLetter;
            break;
        case kClubLetter:
            suit = (hearts >= 4 || hearts >= lengthOf(kClubLetter)) ? kHeartLetter : kClubLetter;
            break;
        case kHeartLetter:
            suit = (hearts >= 4 || hearts >= lengthOf(kSpadeLetter)) ? kHeartLetter
                                                                      : kSpadeLetter;
            break;
        default:
            return false;
    }
    g.newBidLevel = (hearts >= 5 || g.levelAdvanced) ? '5' : '4';
    brozelBid(a, suit);
    return true;
}

// Rule 5: the calls once nothing above fits.
void brozelOtherwise(DefenceAdvance& a) {
    AGlobal& g = sharedGlobal();
    // 5.1 A pre-empt in a long major.
    if (preemptLevelForLongSuit()) {
        brozelBid(a, a.longLetter);
        return;
    }
    // 5.2 Support for partner's major below the three level.
    const bool overTheirLebensohl = theirConvention("myLebensohlF") &&
                                    currentCallIs('2', kNotrumpLetter);
    if (g.callLevel < '3' && !currentCallDoubled() && !overTheirLebensohl) {
        const char saved = g.newBidLevel;
        const char support = supportPartnersMajorSuit();
        if (support != kNoStrain && support != a.theirStrain) {
            brozelBid(a, support);
            return;
        }
        // Support found in their suit is not bid: the level it chose (three or game) is
        // dropped, so the long suit of 5.4 goes in at the level held before, not as a jump.
        g.newBidLevel = saved;
    }
    // 5.3 A long good major after our double, against their weak notrump.
    if (ourSeatMark() == partnerLetter() && a.caller == kDoubledMark && !partnerMadeCurrentBid() &&
        g.callLevel < '3' && g.callStrain != kNotrumpLetter && a.length >= 6 &&
        a.longestIsMajor() && cardOf(a.longLetter, 1) >= kQueen && theirNotrumpWeak()) {
        g.newBidLevel = '1';
        a.decided = 1;
        brozelBid(a, a.longLetter);
        return;
    }
    // 5.4 A long suit of our own after our club bid.
    if (a.bidStrain == kClubLetter && a.caller == kDoubledMark && g.callLevel < '3' &&
        g.bidderPoints >= 10 && a.length >= 7 && a.length + a.tricks >= 10 &&
        ourHighestSuitBid() == kNoStrain && g.callBidder != partnerLetter() &&
        g.callBidder != kRedoubledMark && g.callBidder != g.actingLetter) {
        brozelBid(a, a.longLetter);
        return;
    }
    // 5.5 After our double with the opponents bidding: pass, the club relay or notrump.
    if (a.caller == kDoubledMark && g.callLevel < '3' && g.callBidder != kDoubledMark &&
        g.callBidder != partnerLetter() && g.callBidder != g.actingLetter) {
        a.decided = 1;
        if (g.callStrain == kSpadeLetter && cardOf(kSpadeLetter, 4) >= kTen) {
            defencePass(a);
            return;
        }
        if (!currentCallRedoubled() &&
            (g.bidderHcp >= 10 || (isPassedHand() && theirSavedCallA(kCallLetter) != kUnset))) {
            defencePass(a);
            return;
        }
        g.newBidLevel = '1';
        if (g.bidderHcp <= 12) {
            if (g.bidderHcp < 6 || (theirSideBidStayman() && a.longLetter > 'g') ||
                g.auctionFlagC) {
                defencePass(a);
                return;
            }
            brozelBid(a, kClubLetter);
            return;
        }
        brozelBid(a, kNotrumpLetter);
        return;
    }
    // 5.6 Partner's three-level call overcalled: a suit of our own above theirs.
    if (a.callLevel == '3' && !partnerMadeCurrentBid() && !currentCallDoubled() &&
        a.length >= 1 && a.longLetter > g.callStrain && a.longLetter != a.theirStrain) {
        ownSuitOverTheirCompetition(a);
        return;
    }
    // 5.7 Competing at the four level over their bid in partner's suit.
    if (competeAtFourLevel(a)) return;
    // 5.8 Otherwise pass.
    defencePass(a);
}

}  // namespace

bool brozelAdvanceRules(DefenceAdvance& a) {
    if (!ourConvention("myBrozelF")) return false;
    const AGlobal& g = sharedGlobal();
    // 1. Partner's Brozel double left in.
    if (a.callLevel < '3' && a.caller == kDoubledMark &&
        (currentCallDoubled() || currentCallRedoubled())) {
        partnersDoubleLeftIn(a);
        return true;
    }
    // 2. Partner's three-level call.
    if (a.callLevel == '3' &&
        (partnerMadeCurrentBid() || (currentCallDoubled() && anOpponentHasDoubled()))) {
        partnersThreeLevelCall(a);
        return true;
    }
    // 3. A long major of our own worth ten tricks with its length.
    if (a.length >= 6 && g.callLevel < '3' && a.longestIsMajor() &&
        a.longLetter != a.callStrain && a.length + a.tricks >= 10) {
        brozelBid(a, a.longLetter);
        return true;
    }
    // 4. Partner's two-level call standing.
    if (a.callLevel == '2' && partnerMadeCurrentBid()) {
        partnersTwoSuiter(a);
        return true;
    }
    // 5. Otherwise.
    brozelOtherwise(a);
    return true;
}
