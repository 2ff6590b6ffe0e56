#include "engine/bidding/framework/notrump_continuations.h"

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/bidding/framework/auction_pattern_tests.h"
#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/framework/double_decisions.h"
#include "engine/bidding/framework/doubles.h"
#include "engine/bidding/framework/long_suit_overcall.h"
#include "engine/bidding/notrump_defence/defence_over_partners_notrump.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/strain_letters.h"
#include "engine/core/valuation.h"
#include "engine/core/work_hand_cards.h"

namespace {

void pass() {
    recordPass();
    countPassForLho();
}

// Their first bid of the suit was natural: not their two-level defence to our 1NT (Landy's 2C,
// Astro's or Ripstra's minors, Becker's or Cappelletti's 2D, a transfer overcall), which shows
// another suit and leaves partner's later bid of it a natural one.
bool theyNamedSuitNaturally(char suit) {
    const auto& history = sharedGlobal().auctionHistory;
    const std::size_t calls = history.size();
    for (std::size_t back = calls; back >= 1; --back) {
        if (suitBidAt(back) != suit) continue;
        if (history[calls - back][0] != '2') return true;
        // The bid before theirs, passes skipped: our 1NT makes theirs a defence to it.
        for (std::size_t before = back + 1; before <= calls; ++before) {
            const std::string& call = history[calls - before];
            if (call == "P") continue;
            const bool overOurNotrump = call == "1t" && before % 2 == 0;
            return !overOurNotrump || defenceShownSuit(suit) == suit;
        }
        return true;
    }
    return true;
}

// The pass of a later call, save over partner's undoubled bid in a suit the opponents named
// first and naturally: his cue bid of their suit, forcing and no place to play. Passed, the side
// would play in their suit; the seat goes back to our agreed suit, or with none to notrump, the
// strain of our auction, at the cheapest level. Not into a grand slam: where that call would be
// at the seven level the seat passes.
void passUnlessPartnersCueBid() {
    AGlobal& g = sharedGlobal();
    if (g.callBidder != partnerLetter() || !opponentsBidSuitFirst(g.callStrain) ||
        !theyNamedSuitNaturally(g.callStrain)) {
        return pass();
    }
    const char agreed = ourHighestSuitBid();
    const bool ourSuit = isSuitLetter(agreed) && !opponentsBidSuitFirst(agreed);
    const char strain = ourSuit ? agreed : kNotrumpLetter;
    // Strains rank by their letters: clubs, diamonds, hearts, spades, notrump.
    const char level = strain > g.callStrain ? g.callLevel : static_cast<char>(g.callLevel + 1);
    if (level > '6') return pass();
    g.newBidLevel = '1';
    makeCall(strain);
}

bool stop(Suit suit) {
    return suitStopper(suit);
}

// The minor to play in with both majors held: the longer one that is stopped.
bool minorStopped() {
    const std::int32_t clubs = workLength(kClubs);
    const std::int32_t diamonds = workLength(kDiamonds);
    return (clubs >= diamonds && stop(kClubs)) || (diamonds >= clubs && stop(kDiamonds));
}

// The penalty test of the three level: values and three suits held, no long suit.
bool threeLevelPenaltyValues(std::int32_t stopped) {
    const AGlobal& g = sharedGlobal();
    return g.callLevel == '3' && g.bidderPoints >= 9 && stopped == 3 && longestSuitLength() <= 6;
}

}  // namespace

void bidAfterInterferenceOverOurNotrump(Flag& decided, char& strain) {
    AGlobal& g = sharedGlobal();
    const std::int32_t spades = workLength(kSpades);
    const std::int32_t hearts = workLength(kHearts);
    const char t1 = theirLastBidStrain();
    const char t2 = theirLastBid(kCallStrain);
    const char theirFirst = theirSavedCallA(kCallStrain);
    const char savedD = ourSavedCallD(kCallStrain);
    const bool flag = g.auctionFlagB != 0;
    const std::int32_t p = g.bidderPoints;
    const bool rangeOk =
        p >= 20 || (p >= 17 && ourConvention("myT15_17")) || (p >= 16 && ourConvention("myT16_18"));
    const char theirLevel = theirLastBid(kCallLevel);
    char chosen = kNoStrain;

    if (spades == 4 && workRank(kSpades, 1) >= kQueen && hearts == 4 &&
        workRank(kHearts, 1) >= kQueen) {
        // I1. Both good majors: hearts at the Advanced level, else spades.
        chosen = t1 != kHeartLetter && t2 != kHeartLetter && g.levelAdvanced ? kHeartLetter
                                                                             : kSpadeLetter;
    } else if (spades == 4 && hearts == 4 && workRank(kHearts, 1) >= kQueen) {
        chosen = kHeartLetter;  // I2. The better major.
    } else if (t1 != kSpadeLetter && ((spades >= 4 && !(theirFirst == kSpadeLetter && !flag)) ||
                                      (savedD == kSpadeLetter && flag && spades == 3 &&
                                       workRank(kSpades, 1) >= kQueen))) {
        chosen = kSpadeLetter;  // I3. Spades.
    } else if (t1 != kHeartLetter && ((hearts >= 4 && !(theirFirst == kHeartLetter && !flag) &&
                                       !(theirSeatMark() == kUnset && t2 == kHeartLetter)) ||
                                      (savedD == kHeartLetter && flag && hearts == 3 &&
                                       workRank(kHearts, 1) >= kQueen))) {
        chosen = kHeartLetter;  // I4. Hearts.
    } else if (g.callLevel == '3' &&
               (g.callStrain == kDiamondLetter || g.callStrain == kHeartLetter ||
                g.callStrain == kSpadeLetter || g.callStrain == kNotrumpLetter)) {
        chosen = kNotrumpLetter;  // I5. 3NT over a three-level call.
    } else if (theirLevel == '2' && g.callLevel == '3' && rangeOk && theirConvention("myBrozelF") &&
               stop(kClubs) && stop(kHearts)) {
        chosen = kNotrumpLetter;  // I6. Over Brozel, clubs and hearts held.
    } else if (theirLevel == '2' && g.callLevel == '3' && rangeOk &&
               theirConvention("myD_O_N_TF") && stop(kClubs)) {
        chosen = kNotrumpLetter;  // I7. Over D.O.N.T., clubs held.
    } else if (g.callBidder == partnerLetter()) {
        chosen = kDiamondLetter;  // I8.
    } else if (g.callBidder == kDoubledMark && g.callLevel == '2' && g.auctionFlagG &&
               spades <= 3 && hearts <= 3 && checkTheirTransferOrBrozel(true)) {
        chosen = kDiamondLetter;  // I9.
    } else if (!flag && g.callBidder != kDoubledMark && g.callLevel <= '3' &&
               checkTheirTransferOrBrozel(true) &&
               (theirSavedCallA(kCallLetter) == kUnset || checkTheirTransferOrBrozel(false))) {
        chosen = kNotrumpLetter;  // I10. Their suits held: notrump.
    }
    if (chosen == kNoStrain) return;  // I11.
    strain = chosen;
    decided = 1;
    g.newBidLevel = '1';
}

void showMajorsAfterNotrump(Flag& decided, char& strain) {
    AGlobal& g = sharedGlobal();
    const char first = ourSavedCallA(kCallStrain);
    const std::int32_t spades = workLength(kSpades);
    const std::int32_t hearts = workLength(kHearts);
    const bool lowStart = first < kHeartLetter;
    const auto decide = [&](char letter, char level) {
        strain = letter;
        g.newBidLevel = level;
        decided = 1;
    };
    if (lowStart && hearts >= 4 && spades >= 4 && g.callLevel < '4') {
        return decide(kHeartLetter, '3');  // K1. Both majors.
    }
    if (first == kSpadeLetter && hearts >= 4 && g.callLevel < '5') {
        return decide(kHeartLetter, '4');  // K2.
    }
    if (first == kHeartLetter && spades >= 4 && g.callLevel < '5') {
        return decide(kSpadeLetter, '4');  // K3.
    }
    if (lowStart && (hearts >= 4 || spades >= 4) && g.callLevel < '4') {
        return decide(hearts >= 4 ? kHeartLetter : kSpadeLetter, '1');  // K4.
    }
    if (g.callLevel > '3') return;  // K5.
    decide(kNotrumpLetter, '3');    // K6.
}

void threeLevelNotrumpAnswer(char& strain, Flag& decided) {
    AGlobal& g = sharedGlobal();
    strain = kNoStrain;
    g.keepContractMark = 0;
    const std::int32_t stopped = stoppedSuitCount(true);
    const std::int32_t clubs = workLength(kClubs);
    const std::int32_t diamonds = workLength(kDiamonds);
    const bool penalty = threeLevelPenaltyValues(stopped);

    // 1. Penalty at the three level: redouble their double, or double their call. The double
    // or redouble is the seat's whole call: the rescue of step 5 would read our own double as
    // theirs and add a minor to it.
    if (penalty && g.callBidder == kDoubledMark) {
        decided = 1;
        recordDoubleOrRedouble();
        return;
    }
    if (penalty && g.callBidder != kRedoubledMark && g.callBidder != g.actingLetter &&
        g.callBidder != partnerLetter()) {
        decided = 1;
        recordDouble();
        recordDoubleOrRedouble();
        return;
    }
    // 2. A seven-card major.
    if (workLength(kSpades) >= 7 || workLength(kHearts) >= 7) {
        Flag preempt = 0;
        chooseOvercall(0, strain, decided, preempt);
        if (decided) return;
        // A seven-card major headed by the queen with the ten or better second.
        for (const Suit major : {kHearts, kSpades}) {
            if (workRank(major, 2) >= kTen && workRank(major, 1) >= kQueen &&
                workLength(major) >= 7) {
                strain = strainChar(major);
                decided = 1;
                g.newBidLevel = '1';
                return;
            }
        }
        // The overcall choice may have named the major without choosing it: no strain yet.
        strain = kNoStrain;
    }
    const std::int32_t combined = g.combinedPoints;
    if (combined >= 16) {
        // 3.1. The strain: notrump with a solid minor, else a minor with the rest held.
        const bool solidClubs = workRank(kClubs, 4) == kJack && workRank(kClubs, 6) != kNoCard;
        const bool solidDiamonds =
            workRank(kDiamonds, 4) == kJack && workRank(kDiamonds, 6) != kNoCard;
        if (combined >= 20 && ((diamonds >= 2 && solidClubs) || (clubs >= 2 && solidDiamonds))) {
            strain = kNotrumpLetter;
        } else if (clubs >= 2 && stop(kDiamonds) && stop(kSpades) && stop(kHearts)) {
            strain = kClubLetter;
        } else if (diamonds >= 2 && stop(kClubs) && stop(kSpades) && stop(kHearts)) {
            strain = kDiamondLetter;
        }
        // 3.2. The level.
        const bool minorAceKing = workRank(kClubs, 2) == kKing || workRank(kDiamonds, 2) == kKing;
        const bool minorAce = workRank(kClubs, 1) == kAce || workRank(kDiamonds, 1) == kAce;
        if (combined >= 24 && minorAceKing && workRank(kSpades, 2) == kKing &&
            workRank(kHearts, 2) == kKing) {
            g.newBidLevel = '7';
        } else if (combined >= 21 && minorAce && workRank(kSpades, 1) == kAce &&
                   workRank(kHearts, 1) == kAce) {
            g.newBidLevel = '6';
        } else if (stop(kSpades) && stop(kHearts)) {
            const bool oneMinorVoid =
                (clubs == 0 && diamonds >= 2) || (diamonds == 0 && clubs >= 2);
            if (minorStopped() || oneMinorVoid) {
                g.keepContractMark = 1;
            } else {
                g.newBidLevel = '5';
                strain = kClubLetter;
                decided = 1;
                return;
            }
        } else {
            g.newBidLevel = g.callLevel == '3' ? '4' : '5';
        }
        // 3.3.
        if (strain != kNoStrain) {
            decided = 1;
            return;
        }
        if (g.callBidder == kDoubledMark && penalty) {
            decided = 1;
            recordDoubleOrRedouble();
            return;
        }
        strain = kClubLetter;
        decided = 1;
        return;
    }
    // 4. A minimum facing partner's three-level call: pass or correct to a minor.
    if (g.callBidder == partnerLetter() && g.callLevel == '3') {
        g.newBidLevel = '1';
        if (stop(kSpades) && stop(kHearts)) {
            if (minorStopped()) {
                g.keepContractMark = 1;
            } else {
                strain = kClubLetter;
            }
        } else {
            strain =
                clubs > diamonds && !stop(kClubs) && stop(kDiamonds) ? kDiamondLetter : kClubLetter;
        }
        decided = 1;
        g.bidDecidedFlag = 1;
        return;
    }
    // 5. A doubled three-level call with little defence: run to a minor.
    if (g.bidderExtraPoints <= 3 && g.callLevel == '3' && g.callBidder == kDoubledMark &&
        stopped <= 3 && (workRank(kDiamonds, 1) >= kQueen || workRank(kClubs, 1) >= kQueen)) {
        g.newBidLevel = '1';
        strain = workRank(kDiamonds, 1) >= kQueen ? kClubLetter : kDiamondLetter;
        decided = 1;
        g.bidDecidedFlag = 1;
        return;
    }
    // 6.
    if (decided || g.callBidder == kDoubledMark || g.callBidder == partnerLetter() ||
        g.callBidder == g.actingLetter) {
        return;
    }
    // 7. Their major or notrump stands: no bid.
    if (g.callStrain == kHeartLetter || g.callStrain == kSpadeLetter ||
        g.callStrain == kNotrumpLetter) {
        decided = 1;
        g.keepContractMark = 1;
    }
}

void laterNotrumpAuctionCall() {
    AGlobal& g = sharedGlobal();
    // 1.
    g.doubleMark = 0;
    loadHandForEvaluation();
    countDealtSuitLengths();
    loadBidderHandPoints();
    const char agreed = ourHighestSuitBid();
    const char ours = ourLastCall(kCallStrain);
    const bool stayman = ourSideBidStayman() != 0;
    // 2. A double of our contract: double them in turn when the defence suffices.
    if ((g.doubleCallMark || g.redoubleCallMark) && g.callLevel < '6') {
        std::int32_t kind = 0;
        Flag decided = 0;
        decidePenaltyDoubleByTricks(kind, decided);
        if (decided) return;
    }
    // 3. After our cue bid: the next control, or back to the agreed suit.
    if (sideCueBidMade()) {
        if (ours == agreed) return passUnlessPartnersCueBid();
        g.newBidLevel = '1';
        char next = chooseBidSuit(0, true);
        if (next == '0' || g.callLevel > '5' || (g.callLevel == '5' && next < g.callStrain)) {
            next = agreed;
        }
        // With no suit agreed there is no suit to return to: the contract stands, rather than
        // the seat being left without a call.
        if (next == kNoStrain) return passUnlessPartnersCueBid();
        return makeCall(next);
    }
    // 4. 7NT over our 6NT with a maximum.
    if (g.notrumpResponseCode != 1 && g.notrumpResponseCode != 2) return passUnlessPartnersCueBid();
    if (g.notrumpResponseCode == 1) {
        if (stayman && g.callLevel > '5') return passUnlessPartnersCueBid();
        const std::int32_t hcp = g.bidderHcp;
        const bool maximum = (hcp >= 14 && ourConvention("myT12_14")) ||
                             (hcp >= 17 && ourConvention("myT15_17")) ||
                             (hcp >= 18 && ourConvention("myT16_18"));
        if (maximum && ours == kNotrumpLetter && ourLastCall(kCallLevel) == '6') {
            g.newBidLevel = '7';
            return makeCall(kNotrumpLetter);
        }
    }
    // 5. Four spades after Stayman and partner's hearts.
    if (ours == kNotrumpLetter && ourSavedCallD(kCallStrain) == kHeartLetter && stayman &&
        workLength(kSpades) >= 4) {
        g.newBidLevel = '4';
        return makeCall(kSpadeLetter);
    }
    passUnlessPartnersCueBid();
}
