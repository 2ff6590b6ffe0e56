// The defence after dummy's card, early-trick rules: third hand high or unblocking at the
// first trick, the rule of eleven, and the first plays when void in the suit led.
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/hand_shape.h"
#include "engine/core/play_state.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/card_choice/dummy_lengths.h"
#include "engine/play/card_choice/void_card_choice.h"
#include "engine/play/declarer_rules/rule_reads.h"
#include "engine/play/declarer_rules/suit_choice_predicates.h"
#include "engine/play/defender_third_hand/after_dummy_actions.h"
#include "engine/play/defender_third_hand/defence_holding_tests.h"
#include "engine/play/defender_third_hand/defender_third_state.h"
#include "engine/play/defender_third_hand/third_hand_holdings.h"
#include "engine/play/east_west/card_setters.h"
#include "engine/play/east_west/dummy_holding_patterns.h"
#include "engine/play/east_west/partner_trick_questions.h"
#include "engine/play/east_west/play_predicates.h"
#include "engine/play/east_west/trick_progress_tests.h"
#include "engine/play/following/ruff_when_void.h"
#include "engine/play/notrump/dummy_shape.h"
#include "engine/play/support/card_choice_holdings.h"
#include "engine/play/support/defence_lead_suits.h"
#include "engine/play/support/defence_patterns.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_lead_pickers.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/void_play/east_west_card_tests.h"

namespace {

using declarer_reads::rankPlayed;
using namespace third_hand;

// The rules that remember the suit for a low card next time: (current suit, acting seat).
void notePlayPair() {
    AGlobal& g = sharedGlobal();
    g.ewPlayPair[1] = g.curSuit;
    g.ewPlayPair[2] = g.curSeat;
}

// Group C: third hand at the first trick; true when the group is over.
void groupC(const DefenderThirdState& d, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit s = d.led;
    const TheDeckRec& w = winner();
    const bool first = d.tricks == 0;
    // C1. Advanced notrump, a strong hand with A-Q-x over dummy's short low cards: the queen.
    if (g.levelAdvanced && !trumpContract() && first && g.bidderHcp >= 13 &&
        ledRank() <= kFiveRank && seatLength() == 3 && seatRank(1) == kAce &&
        seatRank(2) == kQueen && dummyRankIn(s, 1) <= kJack && dummyLength(s) <= 2) {
        playIndex(2, decided);
        return;
    }
    // C2. Their notrump, the suit long between us and dummy: partner is marked in it.
    if (first && d.theirStrain == 't' && longSuitBetweenUs()) {
        const Seat seat = g.curSeat;
        g.curSeat = partner();
        markSeatInSuitLed();
        g.curSeat = seat;
        if (trumpContract()) {
            // C2.1 Our master not equal to dummy's cards: take it.
            if (holdsMasterCard() && !(isEquivalentCard(seatRank(1), dummyRankIn(s, 1)) &&
                                       isEquivalentCard(dummyRankIn(s, 1), seatRank(2)))) {
                playIndex(1, decided);
            }
            // C2.2 After Stayman with the trump ace short: plan the suit or the other major.
            const Suit otherMajor = d.trumps == kHearts ? kSpades : kHearts;
            if (theirSideBidStayman() && holdingLength(dummySeat(), d.trumps) <= 4 &&
                seatLengthIn(d.trumps) <= 3 && seatRankIn(d.trumps, 1) == kAce &&
                (d.trumps == kHearts || d.trumps == kSpades) && seatLengthIn(otherMajor) >= 4 &&
                dummyLength(otherMajor) <= 2 && dummyRankIn(otherMajor, 1) <= kJack) {
                const Suit suit = seatLength() <= 2 ? s : (g.callStrain == 's' ? kHearts : kSpades);
                noteDefencePlan(suit, true);
                return;
            }
            // C2.3 No trump ace: the group is over.
            if (seatRankIn(d.trumps, 1) != kAce) return;
        }
        // C2.4 Dummy's short honour in the planned suit: plan it.
        if (dummyShortHonourInPlanSuit()) noteDefencePlan(g.planSuitCount, false);
        return;
    }
    // C3. Partner's high lead holds, our single trump and dummy's long suit behind short low
    // trumps: overtake, and plan to lead the trump.
    if (first && trumpContract() && inSuitRange(g.countedLongestSuit) &&
        holdingLength(dummySeat(), d.trumps) <= 2 && dummyRankIn(d.trumps, 1) <= kNine &&
        seatLengthIn(d.trumps) == 1 && seatRankIn(d.trumps, 1) != kAce &&
        seatRank(2) != seatRank(1) - 1 && partnerWinning() && dummyLongSuitHasTenSecond()) {
        g.curSuit = s;
        playIndex(1, decided);
        noteDefencePlan(d.trumps, false);
        return;
    }
    g.curSuit = s;
    // C4. A high lead won by declarer's side, our short jack or queen: unblock it.
    if (first && g.callLevel <= '5' && ledRank() >= kTen && w.rank >= kJack && !partnerWinning() &&
        seatLength() <= 2 && (seatRank(1) == kJack || seatRank(1) == kQueen)) {
        playIndex(1, decided);
        return;
    }
    // C5. Advanced, partner's ace on our bid suit, our jack-ten fourth: the jack.
    if (g.levelAdvanced && trumpContract() && first && partnerWinning() && w.rank == kAce &&
        seatRank(1) == kJack && seatRank(2) == kTen && seatRank(4) != kNoCard && dummyHolds(s) &&
        s == ourHighestSuitBidIndex()) {
        playIndex(1, decided);
        return;
    }
    // C6. Second trick, partner's target suit again: note the suit we want.
    if (d.tricks == 1 && s == g.ledCardSuit && s == g.defenceTarget &&
        partnerLetterIs(g.leaderLetter)) {
        Flag shown = 0;
        Suit wanted = kNoSuit;
        if (chooseLeadSuitByRules(false, decided, shown, wanted)) {
            g.signalSuit = wanted;
            recordSuitForPartner();
            // The card the lead rules chose in the suit led, the suit-preference card or the
            // lowest: the lowest is named only in the answer, not at the cursor.
            g.curCardIndex = g.chosenCardIndex;
            return;
        }
        g.curSuit = s;
    }
    // C7. Partner's top honour, our jack second, dummy short with trumps: unblock.
    if (trumpContract() && first && partnerWinning() && w.rank >= kKing && seatRank(2) == kJack &&
        holdingLength(dummySeat(), d.trumps) > 0 && dummyLength(s) <= 1 &&
        seatRank(1) != kKing) {
        playIndex(1, decided);
        return;
    }
    // C8. A slam, partner's honour over our ace fourth: cash it and plan the short honour.
    if (trumpContract() && g.callLevel > '5' && first && partnerWinning() && w.rank >= kQueen &&
        seatRank(4) != kNoCard && seatRank(1) == kAce &&
        holdingLength(dummySeat(), d.trumps) > 0 && planSuitWithShortHonour()) {
        g.curSuit = s;
        playIndex(1, decided);
    }
    g.curSuit = s;
}

// Group D: the late ruff over dummy's honours and the rule of eleven; true when it decided.
bool groupD(const DefenderThirdState& d, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit s = d.led;
    const TheDeckRec& w = winner();
    // D1. Fourth trick, the suit run out: ruff high over dummy's short trumps.
    if (trumpContract() && partnerLetterIs(g.leaderLetter) && d.tricks == 3 && seatLength() == 0 &&
        playedRank(s, 13) != kNoCard && seatRankIn(d.trumps, 1) >= kJack &&
        seatLengthIn(d.trumps) <= 2 && dummyRankIn(d.trumps, 1) <= kTen && g.callLevel == '4' &&
        dummyHasFourTopHonours() && theirHighestSuitBid() != d.theirStrain) {
        g.curSuit = d.trumps;
        playIndex(1, decided);
        return true;
    }
    if (trumpContract()) return false;
    // D2. Advanced, our ace without the king, dummy's tricks reach the contract: the ace now.
    if (g.levelAdvanced && seatRank(1) == kAce && d.tricks == 0 && ledRank() != kKing &&
        seatRank(2) != kKing && dummyTricksReachContract()) {
        g.curSuit = s;
        playIndex(1, decided);
        notePlayPair();
        return true;
    }
    g.curSuit = s;
    // D3. The rule of eleven at the first trick.
    if (ledRank() >= kFourRank && ledRank() <= kTen && d.tricks == 0 &&
        ruleOfElevenThirdHandTest()) {
        const Rank g1 = workHandRank(s, 1);
        if (g1 == kAce && workHandRank(s, 2) >= kTen && dummyRankIn(s, 1) == kKing) {
            playIndex(seatLength(), decided);
        } else if (workHandRank(s, 3) == kNoCard) {
            playIndex(2, decided);
        } else if (g1 == kKing && (w.rank == kAce ||
                                   (w.rank < workHandRank(s, 3) && dummyRankIn(s, 1) != kAce))) {
            playIndex(w.rank == kAce ? 2 : 3, decided);
        } else {
            if (!holdsMasterInAnySuit(false)) {
                g.defencePlanSuit = s;
                g.defencePlanSeat = g.curSeat;
                g.defencePlanFlag = 0;
                if (w.seat == dummySeat() && w.rank >= kQueen) {
                    g.defencePlanSeat = partner();
                    g.defencePlanFlag = 1;
                    const TheDeckRec& dummyCard = g.currentTrick[2];
                    if (g1 == kKing && workHandRank(s, 2) == kTen &&
                        workHandRank(s, 4) == kNoCard && dummyLength(s) == 1 &&
                        dummyRankIn(s, 1) < kAce &&
                        (dummyRankIn(s, 1) >= kJack || dummyCard.rank >= kJack)) {
                        g.defencePlanSeat = g.curSeat;
                        g.defencePlanFlag = 0;
                    }
                }
            }
            playIndex(1, decided);
        }
        return true;
    }
    g.curSuit = s;
    // D4. A strong hand with the master: the card of the suit led, once dummy's weak suit is
    // found to attack.
    if (g.bidderPoints >= 12 && d.tricks == 0 && holdsMasterCard() && findDummySuitToAttack()) {
        suitLedRules(d, decided);
        return true;
    }
    g.curSuit = s;
    const bool middleLead = ledRank() >= kSeven && d.tricks == 0 && seatRank(1) == kAce;
    // D5. Partner's middle card just above our lowest wins over dummy's honours: win or low
    // while dummy has a suit to cash.
    if (partnerWinning() && middleLead && ledRank() <= kNine &&
        ledRank() == seatRank(seatLength()) + 1 && countHigherCardsOutstanding() &&
        dummyRankIn(s, 1) > workHandRank(s, 2) && w.rank > dummyRankIn(s, 2) &&
        planDummyCashingSuit()) {
        winOrLow(d, decided);
        return true;
    }
    g.curSuit = s;
    const auto tenaceOverDummy = [&] {
        const bool found = pickSuitWithTenaceOverDummy();
        g.curSuit = s;
        return found;
    };
    // D6. Partner's card between our third and fourth cards holds over dummy's king: win or
    // low while dummy has a suit to cash.
    if (seatRank(4) != kNoCard && seatRank(4) < w.rank && w.rank < seatRank(3) &&
        partnerWinning() && middleLead && ledRank() <= kJack && countHigherCardsOutstanding() &&
        !tenaceOverDummy() && dummyRankIn(s, 1) == kKing && planDummyCashingSuit()) {
        winOrLow(d, decided);
        return true;
    }
    g.curSuit = s;
    // D7. Partner's middle card holds over our ace while dummy still has the suit and a suit to
    // cash: signal (with reversed signals the later rules choose).
    if (partnerWinning() && middleLead && ledRank() <= kJack && countHigherCardsOutstanding() &&
        !tenaceOverDummy() && dummyHolds(s) && planDummyCashingSuit() && !reversedSignals()) {
        signalLed(d, decided);
        return true;
    }
    g.curSuit = s;
    return false;
}

// Group E, first part.
bool groupE(const DefenderThirdState& d, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit s = d.led;
    const TheDeckRec& w = winner();
    const bool first = d.tricks == 0;
    const bool voidLed = seatLength() == 0;
    if (!trumpContract()) {
        const auto tenaceOverDummy = [&] {
            const bool found = pickSuitWithTenaceOverDummy();
            g.curSuit = s;
            return found;
        };
        // E1. Three notrump, our ace-jack doubleton over dummy's king doubleton: the suit-led
        // rules.
        if (g.callLevel == '3' && ledRank() >= kSeven && first && seatRank(2) != kQueen &&
            !tenaceOverDummy() && countHigherCardsOutstanding() && dummyRankIn(s, 1) == kKing &&
            dummyRankIn(s, 3) == kNoCard && seatLength() == 2 && seatRank(1) == kAce &&
            seatRank(2) == kJack) {
            suitLedRules(d, decided);
            return true;
        }
        g.curSuit = s;
        // E2. Against one notrump with the points placed: our ace short in the suit led, a
        // long strong suit opposite dummy's singleton to aim for.
        if (seatRank(1) == kAce && seatLength() <= 3 && d.theirLevel == '1' &&
            d.theirStrain == 't' && ledRank() >= kSeven && ledRank() <= kTen && first &&
            !tenaceOverDummy() && countHigherCardsOutstanding() && dummyRankIn(s, 2) != kNoCard) {
            const int points = g.bidderHcp + g.playSeatHcp;
            const bool weakNotrump = ourConvention("myT12_14");
            if ((!weakNotrump && points >= 22) || (weakNotrump && points >= 25)) {
                const Suit x = dummyFirstSingleCardSuit();
                g.curSuit = s;
                if (inSuitRange(x) && workHandLength(x) >= 5 && workHandRank(x, 1) >= kKing &&
                    workHandRank(x, 2) >= kTen && workHandRank(x, 3) <= kNine) {
                    g.defenceTarget = s;
                    suitLedRules(d, decided);
                    return true;
                }
            }
        }
        g.curSuit = s;
        // E3. Partner's middle lead, dummy still in the suit: win or low, and remember to come
        // back low in the suit.
        if (ledRank() >= kSeven && first && seatRank(2) != kKing && !tenaceOverDummy() &&
            countHigherCardsOutstanding() && dummyHolds(s)) {
            winOrLow(d, decided);
            notePlayPair();
            return true;
        }
        g.curSuit = s;
    }
    // E4. A low lead won by declarer: our king-nine over the winner, with an ace outside.
    if (first && s != d.trumps && ledRank() <= kSixRank && !partnerWinning() &&
        seatRank(1) == kKing && seatRank(2) <= kNine && seatRank(2) > w.rank && dummyHolds(s) &&
        countHigherCardsOutstanding() && aceCount() >= 1) {
        playIndex(2, decided);
        return true;
    }
    // E5. Notrump, K-10-x with dummy's card between: the ten, and aim for the suit.
    if (!trumpContract() && ledRank() >= kSixRank && first && seatLength() == 3 &&
        seatRank(1) == kKing && seatRank(2) >= kTen && dummyRankIn(s, 1) > seatRank(2) &&
        dummyRankIn(s, 1) < kKing) {
        playIndex(2, decided);
        g.defenceTarget = s;
        return true;
    }
    // E6. Ace-king doubleton: the ace.
    if (s != d.trumps && canBeat() && first && seatLength() == 2 && seatRank(1) == kAce &&
        seatRank(2) == kKing) {
        playIndex(1, decided);
        return true;
    }
    const bool queenOverKing = canBeat() && first && s != d.trumps && seatRank(1) == kAce &&
                               dummyRankIn(s, 1) == kKing && partnerWinning() &&
                               w.rank == kQueen;
    // E7. Partner's queen over dummy's king, our A-x-10 fifth: signal.
    if (queenOverKing && !ourConvention("myRevSignF") && seatRank(3) == kTen &&
        seatRank(5) != kNoCard) {
        signalOrPlayWinningOrLow(decided);
        return true;
    }
    // E8. Our ace doubleton: win or low.
    if (queenOverKing && seatLength() == 2) {
        playWinningOrLow(decided);
        return true;
    }
    // E9. Our ace third or longer: the second card.
    if (queenOverKing && !ourConvention("myRevSignF") && seatLength() >= 3) {
        playIndex(2, decided);
        return true;
    }
    // E10. Notrump, a bare ace over dummy's king when dummy bid and the points are ours.
    if (!trumpContract() && canBeat() && first && seatLength() <= 2 && seatRank(1) == kAce &&
        dummyRankIn(s, 1) == kKing && g.bidderHcp + g.playSeatHcp > 26 &&
        d.theirStrain != 't' && theirLastBid(3) == seatLetter(dummySeat())) {
        playWinningOrLow(decided);
        return true;
    }
    // E11. A noted low play in this suit.
    if (!g.levelBasic && g.ewPlayPair[1] == s && g.ewPlayPair[2] == g.curSeat &&
        highestPlayed(s) != kKing && selectLowestInSuit() != 0) {
        commit(decided);
        return true;
    }
    if (trumpContract()) {
        // E12. Dummy's ace over partner's king: discard.
        if (!defenderVoidPartnerOutOfTrumps() && voidLed && !d.trumpsCounted &&
            dummyRankIn(s, 1) == kAce && partnerWinning() && w.rank == kKing &&
            chooseCardWhenVoidOrSignal()) {
            takeChosenCard(decided);
            return true;
        }
        // E13. A slam, partner's card below the ace: ruff low.
        if (g.callLevel > '5' && voidLed && partnerWinning() && w.rank < kAce && first &&
            seatLengthIn(d.trumps) > 0) {
            g.curSuit = d.trumps;
            selectLowestInSuit();
            commit(decided);
            return true;
        }
        // E14. Partner's ace: a discard that shows our ace suit.
        if (voidLed && partnerWinning() && first && !g.levelBasic && w.rank == kAce) {
            discardShowingAceSuit(decided);
            return true;
        }
        // E15. From the eighth trick (seven completed), our single trump below the queen with
        // dummy out of the suit: ruff.
        if (!partnerWinning() && voidLed && !d.trumpsCounted && playedCountOf(d.trumps) < 8 &&
            !rankPlayed(d.trumps, kAce) && d.tricks >= 7 && seatLengthIn(d.trumps) == 1 &&
            seatRankIn(d.trumps, 1) < kQueen && dummyShownOutOfSuitLed()) {
            ruffWhenVoid(decided);
            return true;
        }
        // E16. The opening suit's last cards, declarer's low ruff under our trump: over-ruff.
        if (s != d.trumps && !defenderVoidPartnerOutOfTrumps() && voidLed &&
            dummyShownOutOfSuitLed() && !d.trumpsCounted && s == g.ledCardSuit &&
            partnerLetterIs(g.leaderLetter) && playedCountOf(s) >= 12 && w.suit == d.trumps &&
            !partnerWinning() && w.rank < seatRankIn(d.trumps, 1) &&
            seatRankIn(d.trumps, 1) >= kTen && playedRank(d.trumps, 2) == kKing &&
            playedRank(d.trumps, 3) <= kNine && playedCountOf(d.trumps) >= 6) {
            ruffWhenVoid(decided);
            return true;
        }
    }
    g.curSuit = s;
    // E17. Our bid suit led low, four high cards between us and dummy: win below the top.
    if (first && s == ourHighestSuitBidIndex() && dummyRankIn(s, 2) != kNoCard &&
        seatRank(4) >= kEight && ledRank() <= kSixRank && fourHighCardsWithDummy() &&
        findCheapWinnerBelowTop() && canBeat() && !g.ewCardChosenFlagB) {
        decided = 1;
        g.curSuit = s;
        g.curCardIndex = g.chosenCardIndex;
        if (seatRank(2) < dummyRankIn(s, 1) && seatLength() + 4 + dummyOriginalLengthOf(s) >= 12) {
            g.curCardIndex = 2;
            g.defenceTarget = s;
        } else if (dummyRankIn(s, 2) <= kNine && g.curCardIndex > 1) {
            g.curCardIndex -= 1;
        }
        updateTrickWinner();
        return true;
    }
    g.curSuit = s;
    // E18. Ace-queen over dummy's king: the queen.
    if (aceQueenOverDummyKing() && (!partnerWinning() || w.rank != kJack)) {
        playIndex(2, decided);
        return true;
    }
    // E19. Ace-jack over dummy's king-queen: the jack.
    if (aceJackOverDummyKingQueen()) {
        playIndex(2, decided);
        return true;
    }
    // E20. Partner's jack with our ace-king over dummy's queen: win or low.
    if (partnerWinning() && w.rank == kJack && aceKingOverDummyQueen()) {
        playWinningOrLow(decided);
        return true;
    }
    // E21. Partner's jack after the queen, dummy's king, our ace: win or low.
    if (partnerWinning() && w.rank == kJack && dummyRankIn(s, 1) == kKing &&
        highestPlayed(s) == kQueen && seatRank(1) == kAce) {
        playWinningOrLow(decided);
        return true;
    }
    // E22. Partner's ace while we are void: discard.
    if (trumpContract() && !defenderVoidPartnerOutOfTrumps() && voidLed && partnerWinning() &&
        w.rank == kAce && chooseCardWhenVoidOrSignal()) {
        takeChosenCard(decided);
        return true;
    }
    // E23. Partner's ace, our queen-jack: unblock the queen.
    if (!g.levelBasic && first && partnerWinning() && w.rank == kAce && seatRank(1) == kQueen &&
        seatRank(2) == kJack) {
        playIndex(1, decided);
        return true;
    }
    return false;
}

}  // namespace

bool defenderAfterDummyEarlyRules(const DefenderThirdState& d, Flag& decided) {
    AGlobal& g = sharedGlobal();
    g.curSuit = d.led;
    groupC(d, decided);
    if (decided) return true;
    g.curSuit = d.led;
    if (groupD(d, decided)) return true;
    g.curSuit = d.led;
    return groupE(d, decided);
}
