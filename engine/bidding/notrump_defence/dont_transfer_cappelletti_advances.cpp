// The defending side's second call under D.O.N.T., transfers over 1NT and Cappelletti: the
// relay or the choice between partner's suits, completing partner's transfer, and the calls
// once the opponents compete.
#include <cstdint>

#include "engine/bidding/framework/doubles.h"
#include "engine/bidding/framework/four_card_suit_choice.h"
#include "engine/bidding/notrump_defence/defence_advance_locals.h"
#include "engine/bidding/notrump_defence/defence_to_their_notrump.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_position.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/strain_letters.h"
#include "engine/core/valuation.h"

namespace {

// A redouble by the advancer, its bookkeeping done.
void advancerRedoubles(DefenceAdvance& a) {
    a.redoubled = true;
    recordDoubleOrRedouble();
    finishCallBookkeeping();
    recordContractAsSideBid();
    saveContract();
}

// Five cards or more headed by the queen or better, with six cards or the ten second.
bool goodFiveCardSuit(char strain) {
    return lengthOf(strain) >= 5 && cardOf(strain, 1) >= kQueen &&
           (lengthOf(strain) >= 6 || cardOf(strain, 2) >= kTen);
}

// Six cards or more headed by the queen or better with the ten second.
bool goodSixCardSuit(char strain) {
    return lengthOf(strain) >= 6 && cardOf(strain, 1) >= kQueen && cardOf(strain, 2) >= kTen;
}

// The suit of a singleton or void is `strain`.
bool shortIn(char strain) {
    return strain != kUnset && (suitWithLength(1) == strain || suitWithLength(0) == strain);
}

// The answer to partner's D.O.N.T. two-suiter without a fit for partner's first suit: the
// redouble asking partner to pick a major, our own long major, spades with a strong hand, or
// partner's other suit (`preferred`). Gives the strain chosen ('b' after a redouble or with
// the pass flag set).
char answerDontTwoSuiter(DefenceAdvance& a, char preferred) {
    AGlobal& g = sharedGlobal();
    // 1. Doubled without a long suit: redouble with both majors, else leave it in.
    if (currentCallDoubled() && a.held <= 2 && a.length <= 6) {
        if (lengthOf(kSpadeLetter) >= 3 && lengthOf(kHeartLetter) >= 3) {
            advancerRedoubles(a);
        } else {
            defencePass(a);
        }
        return kNoStrain;
    }
    a.decided = 1;
    // 2. A seven-card major of our own worth ten tricks with its length.
    if (a.length >= 7 && a.longestIsMajor() && preferred <= kHeartLetter &&
        a.length + a.tricks >= 10) {
        if (a.length + a.tricks >= 11 && g.callLevel == '2') {
            g.newBidLevel = '3';
            setJumpShift(a.longLetter);
        }
        return a.longLetter;
    }
    // 3. Spades to game with a good four and 20 HCP.
    if (preferred == kHeartLetter && lengthOf(kSpadeLetter) >= 4 &&
        cardOf(kSpadeLetter, 2) >= kJack && g.bidderHcp >= 20) {
        g.newBidLevel = '4';
        return kSpadeLetter;
    }
    // 4. Partner's other suit.
    setOurSideFlagB();
    return preferred;
}

// Rule 1: D.O.N.T.
void dontAdvance(DefenceAdvance& a) {
    AGlobal& g = sharedGlobal();
    const bool byPartnerOrDoubled = partnerMadeCurrentBid() || currentCallDoubled();
    const std::int32_t spades = lengthOf(kSpadeLetter);
    const std::int32_t hearts = lengthOf(kHeartLetter);
    char chosen = kNoStrain;
    if (a.callLevel <= '2' && a.caller == kDoubledMark &&
        (currentCallDoubled() || currentCallRedoubled())) {
        // 1.1 Partner's one-suited double left in: our own long suit, or the club relay.
        if (a.length >= 7 && cardOf(a.longLetter, 1) >= kJack && hasVoid()) {
            chosen = a.longLetter;
        } else if (a.length >= 5 && a.longestIsMajor() && theirConvention("myD_O_N_TF") &&
                   ourConvention("myMajOnly")) {
            chosen = a.longLetter;
        } else {
            setOurSideFlagB();
            chosen = kClubLetter;
        }
        if (currentCallRedoubled()) {
            defenceBid(a, chosen);
            return;
        }
    } else if (a.callLevel == '2' && a.callStrain == kClubLetter && byPartnerOrDoubled) {
        // 1.2 Partner's 2C (clubs and a higher suit): four clubs raise, three pass.
        if (a.held >= 3) {
            if (a.held == 3) {
                defencePass(a);
            } else {
                raiseOurHighestSuitBid(kClubLetter);
                a.decided = 1;
                chosen = kClubLetter;
            }
        } else {
            chosen = answerDontTwoSuiter(a, kDiamondLetter);
        }
    } else if (a.callLevel == '2' && a.callStrain == kDiamondLetter && byPartnerOrDoubled) {
        // 1.3 Partner's 2D (diamonds and a major): four diamonds pass, three raise.
        if (a.held >= 3) {
            if (a.held >= 4) {
                defencePass(a);
            } else {
                raiseOurHighestSuitBid(kDiamondLetter);
                a.decided = 1;
                chosen = kDiamondLetter;
            }
        } else {
            chosen = answerDontTwoSuiter(a, kHeartLetter);
        }
    } else if (a.callLevel == '2' && a.callStrain == kHeartLetter && byPartnerOrDoubled) {
        // 1.4 Partner's 2H (the majors): the better major, or our own long suit.
        if (a.held <= 2) {
            chosen = answerDontTwoSuiter(a, kSpadeLetter);
        } else if (hearts > spades) {
            if (hearts >= 5 || g.combinedPoints >= 15) g.newBidLevel = '4';
            chosen = kHeartLetter;
        } else if (spades >= 3) {
            if (spades >= 5 && g.combinedPoints >= 15) g.newBidLevel = '4';
            chosen = kSpadeLetter;
        } else if (a.length < 7) {
            defencePass(a);
        } else {
            chosen = a.longLetter;
        }
    } else if (g.callLevel == '2' && a.callStrain >= kHeartLetter && partnerMadeCurrentBid() &&
               g.combinedPoints >= 13 && a.held >= 4 && theirNotrumpWeak() &&
               theirRecordedCallBlank()) {
        // 1.5 Game in spades against their weak notrump.
        g.newBidLevel = '4';
        setOurJumpBid();
        chosen = kSpadeLetter;
    } else if (a.callLevel == '2' && a.callStrain == kSpadeLetter && partnerMadeCurrentBid()) {
        // 1.6 Partner's 2S: game with four spades and 20 points, else the contested-call rules.
        if (spades >= 4 && g.combinedPoints >= 20 && theirNotrumpWeak()) {
            g.newBidLevel = '4';
            chosen = kSpadeLetter;
        } else {
            defenceHandOver(a, false);
            return;
        }
    } else if (preemptLevelForLongSuit()) {
        // 1.7 A long suit: the pre-empt ...
        chosen = a.longLetter;
    } else if (a.caller == kDoubledMark && g.callLevel <= '2' && g.bidderPoints >= 10 &&
               a.length >= 7 && a.length + a.tricks >= 10 && ourHighestSuitBid() == kNoStrain &&
               g.callBidder != partnerLetter() && g.callBidder != kRedoubledMark &&
               g.callBidder != g.actingLetter) {
        // ... or the suit itself after our double.
        chosen = a.longLetter;
    } else {
        // 1.8 Otherwise pass.
        defencePass(a);
    }
    // The common ending: the pass, no call over a redouble, or the bid.
    if (a.pass || currentCallRedoubled() || chosen == kNoStrain) return;
    defenceBid(a, chosen);
}

// Rule 2.2: partner's three-level minor (a three-suiter).
void transfersOverPartnersThreeLevelMinor(DefenceAdvance& a) {
    const AGlobal& g = sharedGlobal();
    // Their transfer answered: pass; otherwise a new suit or notrump over them. Nothing chosen:
    // pass, unless partner's suit is our longest; then the first other suit we hold best.
    char chosen = kNoStrain;
    if (newSuitOverPartnersThreeLevelCall(a, chosen)) return;
    // The opponents' suit, or the suit their transfer shows, gives way to a four-card suit of
    // ours, unless that ranks below the suit they showed.
    const char shown = strainChar(theirRecordedStrainCode());
    if (chosen == a.theirStrain || (chosen == shown && (g.auctionFlagC || g.auctionFlagB))) {
        const char replacement = fourCardSuitAvoidingTheirs();
        if (replacement == kNoStrain || replacement < shown) {
            defencePass(a);
            return;
        }
        chosen = replacement;
    }
    defenceBid(a, chosen);
}

// Rule 2: transfers over 1NT.
void transfersAdvance(DefenceAdvance& a) {
    AGlobal& g = sharedGlobal();
    // 2.1 Compete in the suit their transfer showed, with four cards and nine points.
    const std::int32_t shownSuit = theirRecordedStrainCode();
    if (a.callLevel == '2' && a.callStrain == a.theirStrain && g.callLevel == '3' &&
        g.callBidder != partnerLetter() && g.callBidder != kDoubledMark &&
        inSuitRange(shownSuit) && lengthOfSuit(shownSuit) >= 4 && g.combinedPoints >= 9) {
        defenceBid(a, strainChar(shownSuit));
        return;
    }
    // 2.2 Partner's three-level minor.
    if (a.callLevel == '3' && a.callStrain < kHeartLetter && partnerMadeCurrentBid()) {
        transfersOverPartnersThreeLevelMinor(a);
        return;
    }
    // 2.3 Complete partner's transfer, to game with five cards in the major shown.
    if (!(partnerMadeCurrentBid() || currentCallDoubled())) return;
    char target = kNoStrain;
    switch (a.callStrain) {
        case kClubLetter:
            target = kDiamondLetter;
            break;
        case kDiamondLetter:
            target = kHeartLetter;
            break;
        case kHeartLetter:
            target = kSpadeLetter;
            break;
        case kSpadeLetter:
            target = kClubLetter;
            break;
        default:
            defencePass(a);
            return;
    }
    if (partnerMadeCurrentBid() &&
        ((a.callStrain == kHeartLetter && lengthOf(kSpadeLetter) >= 5) ||
         (a.callStrain == kDiamondLetter && lengthOf(kHeartLetter) >= 5))) {
        g.newBidLevel = '4';
    }
    defenceBid(a, target);
}

// Rule 3.2: partner's Cappelletti 2C (a one-suiter) at the two level. Gives the strain
// chosen; 'b' after a redouble or with the pass flag set.
char cappellettiOverPartnersTwoClubs(DefenceAdvance& a) {
    AGlobal& g = sharedGlobal();
    if (currentCallDoubled()) {
        // Doubled: redouble with values and shortness in their suit; else run to our own suit.
        if (g.bidderHcp >= 7 && shortIn(a.theirStrain)) {
            advancerRedoubles(a);
            a.decided = 1;
            return kNoStrain;
        }
        if (a.longest == 0 || a.longest == kClubs) {
            defencePass(a);
            return kNoStrain;
        }
        g.newBidLevel = '1';
        return a.longLetter;
    }
    // 2NT with 11 HCP, no shortness and all four suits stopped.
    if (g.bidderHcp >= 11 && !hasVoid() && !hasSingleton() && stoppedSuitCount(true) == 4) {
        g.newBidLevel = '2';
        return kNotrumpLetter;
    }
    // A good major of our own.
    if (goodFiveCardSuit(kSpadeLetter) || goodFiveCardSuit(kHeartLetter)) {
        if (preemptLevelForLongSuit()) return a.longLetter;
        return lengthOf(kSpadeLetter) < 5 ? kHeartLetter : kSpadeLetter;
    }
    // A weak hand over their bid passes; otherwise the diamond relay.
    if (g.callBidder != partnerLetter() && g.callBidder != kDoubledMark &&
        g.callBidder != g.actingLetter && g.bidderHcp <= 5) {
        defencePass(a);
        return kNoStrain;
    }
    if (g.callStrain == kDiamondLetter) {
        setOurSideFlagB();
        raiseAlert(g.alertConsultM, kAlertConsultManual);
    }
    return kDiamondLetter;
}

// Rule 3.3: partner's Cappelletti 2D (the majors).
char cappellettiOverPartnersTwoDiamonds(DefenceAdvance& a) {
    if (goodSixCardSuit(kDiamondLetter) && lengthOf(kClubLetter) <= 4) {
        defencePass(a);
        return kNoStrain;
    }
    const char current = sharedGlobal().callStrain;
    if (isMajorLetter(current) && !partnerMadeCurrentBid()) {
        defencePass(a);
        return kNoStrain;
    }
    if (goodSixCardSuit(kClubLetter) && lengthOf(kDiamondLetter) <= 4) return kClubLetter;
    if (lengthOf(kClubLetter) >= 5 && lengthOf(kDiamondLetter) >= 5) return kNotrumpLetter;
    return lengthOf(kHeartLetter) > lengthOf(kSpadeLetter) ? kHeartLetter : kSpadeLetter;
}

// Rule 3.4: partner's Cappelletti 2H or 2S (that major and a minor).
char cappellettiOverPartnersMajor(DefenceAdvance& a) {
    AGlobal& g = sharedGlobal();
    const std::int32_t cp = g.combinedPoints;
    const char ps = a.callStrain;
    const auto choose = [&](char strain) {
        // Over an opponent's bid a strain that does not outrank theirs passes.
        if (!partnerMadeCurrentBid() && strain <= g.callStrain) {
            defencePass(a);
            return kNoStrain;
        }
        return strain;
    };
    // 3.4.1 Game in partner's major.
    if ((cp >= 19 && a.held >= 5) || (cp >= 20 && a.held >= 4 && cardOf(ps, 2) >= kJack)) {
        g.newBidLevel = '4';
        raiseOurHighestSuitBid(ps);
        setOurJumpBid();
        return choose(ps);
    }
    // 3.4.2 2NT with a fit and 11 points.
    if (cp >= 11 && a.held >= 3) return choose(kNotrumpLetter);
    // 3.4.3 Weak opposite partner: pass unless long spades or their weak notrump.
    if (partnerMadeCurrentBid() && cp < 10 && lengthOf(kSpadeLetter) < 5 && !theirNotrumpWeak()) {
        defencePass(a);
        return kNoStrain;
    }
    // 3.4.4 Spades with three and 7 to 10 points.
    if (cp >= 7 && cp <= 10 && ps == kSpadeLetter && lengthOf(kSpadeLetter) >= 3) {
        raiseOurHighestSuitBid(kSpadeLetter);
        return choose(kSpadeLetter);
    }
    // 3.4.5 All three other hands passed: a weak hand passes.
    if (cp <= 7 && isPassedHand() && rhoIsPassedHand() && partnerIsPassedHand()) {
        defencePass(a);
        return kNoStrain;
    }
    // 3.4.6 Hearts with three and 7 to 10 points.
    if (cp >= 7 && cp <= 10 && ps == kHeartLetter && lengthOf(kHeartLetter) >= 3) {
        return choose(kHeartLetter);
    }
    // 3.4.7 A six-card minor.
    if (a.length >= 6 && isMinorLetter(a.longLetter)) return choose(a.longLetter);
    // 3.4.8 A six-card major of our own worth ten tricks, or eight against their double.
    if (a.length >= 6 && a.longestIsMajor() && a.longLetter != ps && g.callLevel <= '2' &&
        (a.length + a.tricks >= 10 ||
         (anOpponentHasDoubled() && currentCallDoubled() && a.held <= 1 &&
          a.longLetter > g.callStrain && a.length + a.tricks >= 8))) {
        return choose(a.longLetter);
    }
    // 3.4.9 A short fit, 12 HCP and a good higher equal suit.
    const char top = equalTwoSuiterTopSuit();
    if (a.held <= 1 && g.bidderHcp >= 12 && top != '0' && top > ps && cardOf(top, 2) >= kJack) {
        return choose(top);
    }
    return kNoStrain;
}

// Rule 3.7: the remaining Cappelletti calls. Gives the strain chosen; 'b' with the pass flag.
char cappellettiOtherwise(DefenceAdvance& a) {
    AGlobal& g = sharedGlobal();
    const char ts = a.theirStrain;
    const bool goodLongSuit = a.length >= 5 && cardOf(a.longLetter, 1) >= kJack;
    // 3.7.1 After our double, shortness in their suit and a suit to show.
    if (a.caller == kDoubledMark && g.bidderHcp >= 7 && ts != kUnset && shortIn(ts) &&
        (goodLongSuit || equalTwoSuiterBidSuit() != kNoStrain)) {
        return (theirNotrumpWeak() && goodLongSuit) ? a.longLetter : equalTwoSuiterBidSuit();
    }
    // 3.7.2 A long good major after our double, against their weak notrump.
    if (ourSeatMark() == partnerLetter() && a.caller == kDoubledMark && !partnerMadeCurrentBid() &&
        g.callLevel < '3' && g.callStrain != kNotrumpLetter && a.length >= 6 &&
        a.longestIsMajor() && cardOf(a.longLetter, 1) >= kQueen && theirNotrumpWeak()) {
        g.newBidLevel = '1';
        return a.longLetter;
    }
    // 3.7.3 Partner's majors overcalled at the three level in a minor: our four-card major.
    if (a.callStrain == kDiamondLetter && a.callLevel == '2' && g.callLevel == '3' &&
        currentCallByOpponent() && g.callStrain != kNotrumpLetter &&
        (lengthOf(kHeartLetter) >= 4 || lengthOf(kSpadeLetter) >= 4) && g.combinedPoints >= 14 &&
        isMinorLetter(ts) && lengthOf(ts) <= 1) {
        g.newBidLevel = '1';
        return lengthOf(kHeartLetter) >= 4 ? kHeartLetter : kSpadeLetter;
    }
    // 3.7.4 After our double, a good suit above theirs with shortness in it.
    if (a.caller == kDoubledMark && g.bidderHcp >= 5 && ts != kUnset && goodLongSuit &&
        a.longLetter > ts && shortIn(ts) && theirNotrumpWeak()) {
        g.newBidLevel = '1';
        return a.longLetter;
    }
    // 3.7.5 Otherwise pass.
    defencePass(a);
    return kNoStrain;
}

// Rule 3: Cappelletti. The rules choose a strain or the pass; the common ending makes it.
void cappellettiAdvance(DefenceAdvance& a) {
    AGlobal& g = sharedGlobal();
    char chosen = kNoStrain;
    const char ps = a.callStrain;
    bool ownMinorDecided = false;
    // 3.1 After our own minor: five of it with five cards, else pass.
    if (ps == kNoStrain && a.bidder == g.actingLetter && isMinorLetter(a.bidStrain)) {
        ownMinorDecided = true;
        if (lengthOf(a.bidStrain) >= 5) {
            g.newBidLevel = '5';
            chosen = a.bidStrain;
        } else {
            defencePass(a);
        }
    }
    if (ownMinorDecided) {
        // Decided above.
    } else if (ps == kClubLetter && a.callLevel == '2' && g.callLevel == '2') {
        // 3.2 Partner's 2C.
        chosen = cappellettiOverPartnersTwoClubs(a);
        if (a.redoubled) return;
    } else if (ps == kDiamondLetter && a.callLevel == '2' && g.callLevel == '2' &&
               (g.callStrain != kNotrumpLetter || lengthOf(kHeartLetter) >= 4 ||
                lengthOf(kSpadeLetter) >= 4)) {
        // 3.3 Partner's 2D.
        chosen = cappellettiOverPartnersTwoDiamonds(a);
    } else if (isMajorLetter(ps) && a.callLevel == '2' && g.callLevel == '2') {
        // 3.4 Partner's 2H or 2S.
        chosen = cappellettiOverPartnersMajor(a);
    } else if (isMajorLetter(ps) && a.callLevel <= '3' &&
               theirSavedCallA(kCallLetter) != kUnset && a.held >= 4 &&
               ((g.callLevel == '3' && g.combinedPoints >= 10) ||
                (g.callLevel == '4' && g.combinedPoints >= 15 && !partnerMadeCurrentBid() &&
                 g.callStrain < ps))) {
        // 3.5 Partner's major with the opponents in: game in it.
        g.newBidLevel = '4';
        raiseOurHighestSuitBid(ps);
        chosen = ps;
    } else if (ps < kHeartLetter && a.held >= 2 && a.callLevel == '3' && g.callLevel <= '4' &&
               !partnerMadeCurrentBid() &&
               (a.held >= 4 || (a.held >= 2 && g.combinedPoints >= 15))) {
        // 3.6 Partner's three-level minor overcalled: compete in it, to five with 17 points.
        if (a.held >= 3 && g.combinedPoints >= 17 && !ourSideVulnerable()) g.newBidLevel = '5';
        raiseOurHighestSuitBid(ps);
        chosen = ps;
    } else {
        // 3.7 Otherwise.
        chosen = cappellettiOtherwise(a);
    }
    // 3.8 The common ending: a pass; a long suit of our own when nothing was chosen; the bid.
    if (a.pass) return;
    if (chosen == kNoStrain) {
        if (ps >= kDiamondLetter && a.length >= 7 && a.tricks >= 2 && a.longLetter > g.callStrain) {
            defencePlainBid(a, a.longLetter);
            return;
        }
        defencePass(a);
        return;
    }
    defenceBid(a, chosen);
}

}  // namespace

bool dontTransferCappellettiAdvanceRules(DefenceAdvance& a) {
    if (ourConvention("myD_O_N_TF") && !ourConvention("myCappellettiF")) {
        dontAdvance(a);
        return true;
    }
    if (ourConvention("myTransf_overF") && !ourConvention("myCappellettiF")) {
        transfersAdvance(a);
        return true;
    }
    if (ourConvention("myCappellettiF")) {
        cappellettiAdvance(a);
        return true;
    }
    return false;
}
