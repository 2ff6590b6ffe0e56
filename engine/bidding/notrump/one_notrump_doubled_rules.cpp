// Partner's 1NT doubled by an opponent whose side plays D.O.N.T. or Brozel: the double shows a
// hand type, not a penalty double, so responder keeps Stayman and the transfers (clubs shown by
// a double or redouble), bids games and slams with long suits, bids notrump with balanced
// values, and otherwise passes or doubles.
#include "engine/bidding/notrump/one_notrump_response_rules.h"

#include <cstdint>

#include "engine/bidding/framework/auction_patterns.h"
#include "engine/bidding/framework/doubles.h"
#include "engine/bidding/notrump/response_rule_values.h"
#include "engine/core/auction_position.h"
#include "engine/core/call_recording.h"
#include "engine/core/hand_shape.h"
#include "engine/core/stoppers.h"
#include "engine/core/strain_letters.h"
#include "engine/core/valuation.h"

namespace {

struct DoubledValues {
    Flag& returnNow;
    Flag& decided;
    Flag& pass;
    char& strain;
    std::int32_t longest = 0;  // L, 0 on a tie
    std::int32_t length = 0;   // N, 0 on a tie
    char longStrain = 't';     // LS
    char twoSuiterTop = '0';   // E

    void bid(char level, char bidStrain) {
        sharedGlobal().newBidLevel = level;
        keepLevel(bidStrain);
    }
    void keepLevel(char bidStrain) {
        strain = bidStrain;
        decided = 1;
    }
    // Stayman over the double: clubs at the cheapest level, with the side's Stayman mark.
    void stayman() {
        markSideUsedStayman();
        bid('1', kClubLetter);
    }
    // The double or redouble, made here: the call is recorded and the caller returns.
    void doubleOrRedouble() {
        decided = 1;
        recordDoubleOrRedouble();
        finishCallBookkeeping();
        recordContractAsSideBid();
        returnNow = 1;
    }
};

bool brozel() {
    return theirConvention("myBrozelF");
}
bool dont() {
    return theirConvention("myD_O_N_TF");
}
bool currentCallDoubled() {
    return sharedGlobal().callBidder == kDoubledMark;
}
// Both the competitive mark and the balancing seat are partner's.
bool partnerBalanced() {
    const AGlobal& g = sharedGlobal();
    return g.auctionCharC == partnerLetter() && g.balancingSeatLetter == partnerLetter();
}

// Rules 1 to 11: the side plays transfers for this hand.
void withTransfers(DoubledValues& v) {
    AGlobal& g = sharedGlobal();
    const std::int32_t hcp = g.bidderHcp;
    const std::int32_t spades = spadesHeld();
    const std::int32_t hearts = heartsHeld();
    // 1. Partner's 1NT doubled, both majors (or four and a king-high three) not five-four:
    //    Stayman.
    const bool majors = (spades >= 4 && hearts >= 4) ||
                        (spades >= 4 && hearts == 3 && cardOf(kHeartLetter, 1) >= kKing) ||
                        (hearts >= 4 && spades == 3 && cardOf(kSpadeLetter, 1) >= kKing);
    const bool fiveFour = (spades >= 5 && hearts == 4) || (hearts >= 5 && spades == 4);
    if (currentCallDoubled() && g.callLevel == '1' && (brozel() || dont()) && majors &&
        reaches(hcp, 11, 8, 7) && !fiveFour) {
        return v.stayman();
    }
    // 2. A five-card suit at the one level, or both majors: the transfer. Clubs are shown by
    //    the double or redouble.
    if ((v.length >= 5 && g.callLevel == '1') || isMajorLetter(v.twoSuiterTop)) {
        g.auctionFlagC = 1;
        raiseAlert(g.alertTransfB, kAlertTransferBid);
        if (v.longest == kClubs) {
            raiseAlert(g.alertConsultM, kAlertConsultManual);
            return v.doubleOrRedouble();
        }
        char transfer = kHeartLetter;
        if (v.longest == kHearts) transfer = kDiamondLetter;
        if (v.longest == kDiamonds) transfer = kNotrumpLetter;
        if (v.longest == 0)
            transfer = v.twoSuiterTop == kHeartLetter ? kDiamondLetter : kHeartLetter;
        return v.keepLevel(transfer);
    }
    if (currentCallDoubled()) {
        // 3. Brozel, no long suit, a four-card major with invitational values: Stayman.
        if (brozel() && v.longest == 0 && (spades == 4 || hearts == 4) &&
            ((ourConvention("myT15_17") && hcp >= 10) || (ourConvention("myT16_18") && hcp >= 9))) {
            return v.stayman();
        }
        // 4, 5. Brozel, balanced game values with the majors or every suit stopped: 3NT.
        const bool majorsStopped = (suitStopperWithJack(kSpades) && suitStopper(kHearts)) ||
                                   (suitStopper(kSpades) && suitStopperWithJack(kHearts));
        const std::int32_t stopped = stoppedSuitCount(true);
        if (brozel() && reaches(hcp, 13, 10, 9) && isBalanced() &&
            ((v.longest == 0 && !ourConvention("myMajOnly") && stopped >= 3 && majorsStopped) ||
             stopped == 4)) {
            setOurJumpBid();
            return v.bid('3', kNotrumpLetter);
        }
    }
    // 6. Partner in the balancing seat: pass their call; over the double, Stayman against
    //    Brozel with a four-card major.
    if (partnerBalanced() && g.callLevel == '1') {
        if (!currentCallDoubled()) return void(v.pass = 1);
        if (brozel() && reaches(hcp, 11, 8, 7) && fourCardMajor()) return v.stayman();
    }
    // 7. Their call over partner's notrump: pass.
    if (!currentCallDoubled()) return void(v.pass = 1);
    // 8. Brozel, four cards in each major: Stayman.
    if (brozel() && spades == 4 && hearts == 4 && reaches(hcp, 11, 8, 7)) return v.stayman();
    // 9. Above the one level: pass.
    if (g.callLevel != '1') return void(v.pass = 1);
    // 10. Balanced game values with two suits stopped: 3NT, or 4NT with slam interest.
    if (reaches(hcp, 13, 10, 9) && isBalanced() && stoppedSuitCount(true) >= 2) {
        if (reaches(hcp, 18, 15, 14)) return v.bid('4', kNotrumpLetter);
        setOurJumpBid();
        return v.bid('3', kNotrumpLetter);
    }
    // 11. Otherwise pass.
    v.pass = 1;
}

// Rule 12: a six-card suit, at the level its values give.
void sixCardSuit(DoubledValues& v) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t combined = g.combinedPoints;
    const bool gameHcp = reaches(g.bidderHcp, 13, 10, 9) && g.callLevel <= '2';
    // A slam with a void, an ace and a suit headed by the king and the jack.
    if (g.callLevel <= '4' && aceCount() >= 1 && workRank(v.longest, 1) >= kKing &&
        workRank(v.longest, 2) >= kJack && ourRangeOnlyAtLeast(combined, 19, 16, 15) && hasVoid()) {
        return v.bid('6', v.longStrain);
    }
    // Game in the major, or in the minor.
    if (isMajorLetter(v.longStrain) && reaches(combined, 13, 10, 9)) {
        return v.bid('4', v.longStrain);
    }
    if (isMinorLetter(v.longStrain) && reaches(combined, 16, 13, 12)) {
        return v.bid('5', v.longStrain);
    }
    // Game values: three of the suit over partner's call or over the double with a suit
    // unstopped; 3NT over the double with every suit stopped.
    const std::int32_t stopped = stoppedSuitCount(true);
    if (gameHcp && (partnersCurrentCall() || (currentCallDoubled() && stopped < 4))) {
        return v.bid('3', v.longStrain);
    }
    if (gameHcp && currentCallDoubled() && stopped == 4) return v.bid('3', kNotrumpLetter);
    // Otherwise the suit at the cheapest level.
    v.bid('1', v.longStrain);
}

// Rules 12 to 23: no transfers for this hand.
void withoutTransfers(DoubledValues& v) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t hcp = g.bidderHcp;
    const std::int32_t combined = g.combinedPoints;
    const bool twoNotrumpStands = g.callLevel == '2' && g.callStrain == kNotrumpLetter;
    const bool values =
        (reaches(hcp, 10, 7, 6) && isBalanced()) ||
        (v.length >= 6 && (combined >= 7 || (ourConvention("myT16_18") && combined >= 6)));
    if (values) {
        // 12. A six-card suit: slam with a void, game with the values, else the cheapest
        //     level; 3NT over the double with every suit stopped and game values.
        if (v.length >= 6) return sixCardSuit(v);
        // 13. Without transfers, a good five-card major with game values: three of it,
        //     forcing.
        if (!ourConvention("myJTBF") && g.callLevel <= '2' && reaches(hcp, 13, 10, 9) &&
            v.length >= 5 && isMajorLetter(v.longStrain) && workRank(v.longest, 2) >= kJack) {
            if (g.callLevel == '1' || v.longStrain > g.callStrain) setJumpShift(v.longStrain);
            setOurSideGameForcing(1);
            setOurSideFlagB();
            return v.bid('3', v.longStrain);
        }
        // 14. D.O.N.T.'s 2C with a four-card major and game values: pass for now.
        if (dont() && g.callLevel == '2' && g.callStrain == kClubLetter && fourCardMajor() &&
            reaches(hcp, 13, 10, 9)) {
            return void(v.pass = 1);
        }
        // 15. Balanced game values: 3NT.
        if (reaches(hcp, 13, 10, 9) && isBalanced()) return v.bid('3', kNotrumpLetter);
        // 16. A five-card major headed by the queen with eight points: bid it.
        if (g.callLevel <= '2' && !twoNotrumpStands && v.length >= 5 && hcp >= 8 &&
            isMajorLetter(v.longStrain) && workRank(v.longest, 1) >= kQueen) {
            return v.bid('1', v.longStrain);
        }
        // 17. Partner in the balancing seat, D.O.N.T.'s double, a four-card major: Stayman.
        if (partnerBalanced() && g.callLevel == '1' && currentCallDoubled() && dont() &&
            reaches(hcp, 11, 8, 7) && fourCardMajor()) {
            return v.stayman();
        }
        // 18. Balanced: notrump at the cheapest level.
        if (g.callLevel <= '2' && !twoNotrumpStands && isBalanced()) {
            return v.bid('1', kNotrumpLetter);
        }
        // 19. Otherwise the double or redouble.
        return v.doubleOrRedouble();
    }
    // 20. D.O.N.T., a weak 4-4-4-1 or 5-4 with a void, short in clubs: clubs to play.
    if (g.callLevel == '1' && lengthOf(kClubLetter) <= 1 && ourRangeOnlyAtMost(hcp, 11, 8, 7) &&
        dont() && (!ourConvention("myJTBF") || ourConvention("myMajOnly")) &&
        (notFour441() == 0 || isFiveFourWithVoid() != 0)) {
        return v.bid('1', kClubLetter);
    }
    // 21. D.O.N.T.'s double, four cards in each major: Stayman.
    if (dont() && currentCallDoubled() && spadesHeld() == 4 && heartsHeld() == 4 &&
        reaches(hcp, 11, 8, 7)) {
        return v.stayman();
    }
    // 22. D.O.N.T., no long suit and no more than the range allows: pass.
    if (dont() && v.length <= 5 &&
        (hcp <= 16 || (hcp == 17 && !ourConvention("myT16_18")) ||
         (hcp >= 18 && hcp <= 20 && ourConvention("myT12_14")))) {
        v.pass = 1;
    }
    // 23. Otherwise nothing is decided.
}

}  // namespace

void oneNotrumpDoubledRules(Flag& returnNow, Flag& decided, Flag& pass, char& strain) {
    DoubledValues v{returnNow, decided, pass, strain};
    v.longest = longestSuit();
    v.length = longestSuitLength();
    v.longStrain = longestSuitLetter(v.longest);
    v.twoSuiterTop = equalTwoSuiterTopSuit();
    // The transfer test: transfers on, and a major, or any suit without majors-only, or both
    // majors with game values.
    const bool transfers =
        ourConvention("myJTBF") &&
        (isMajorLetter(v.longStrain) || !ourConvention("myMajOnly") ||
         (isMajorLetter(v.twoSuiterTop) && reaches(sharedGlobal().bidderHcp, 13, 10, 9)));
    if (transfers) {
        withTransfers(v);
    } else {
        withoutTransfers(v);
    }
}
