// The defence after dummy's card, covers and finesses: the late ruffs and unblocks, the plays
// against dummy's winning card (covering it, finessing against it, keeping a tenace), and the
// end of the cascade, which hands over to the second rule block or keeps the cursor's card.
#include "engine/core/auction_records.h"
#include "engine/core/game_test.h"
#include "engine/core/hand_shape.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/play_state.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/card_choice/dummy_lengths.h"
#include "engine/play/card_choice/void_card_choice.h"
#include "engine/play/defender_third_hand/after_dummy_actions.h"
#include "engine/play/defender_third_hand/defence_after_dummy.h"
#include "engine/play/defender_third_hand/defence_holding_tests.h"
#include "engine/play/defender_third_hand/defender_third_state.h"
#include "engine/play/defender_third_hand/third_hand_holdings.h"
#include "engine/play/east_west/card_setters.h"
#include "engine/play/east_west/suit_pickers.h"
#include "engine/play/following/ruff_when_void.h"
#include "engine/play/north_defence/defence_card_routines.h"
#include "engine/play/north_defence/shared_play_tests.h"
#include "engine/play/notrump/winner_tests.h"
#include "engine/play/support/card_choice_holdings.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/following.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/start_of_play_notes.h"

namespace {

using namespace third_hand;

// Two trumps are equivalent: the test reads the current suit, so it is asked in trumps and
// the suit led is restored.
bool trumpsEquivalent(Suit trumps, Rank a, Rank b) {
    AGlobal& g = sharedGlobal();
    const Suit saved = g.curSuit;
    g.curSuit = trumps;
    const bool same = equivalent(a, b);
    g.curSuit = saved;
    return same;
}

// The common ending: our second card of the suit led.
void labelR(const DefenderThirdState& d, Flag& decided) {
    sharedGlobal().curSuit = d.led;
    playIndex(heldSlot(2), decided);
}

// Group J: late ruffs, discards and unblocks; true when the cascade ends.
bool groupJ(const DefenderThirdState& d, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit s = d.led;
    const Suit t = d.trumps;
    const TheDeckRec& w = winner();
    const bool trump = trumpContract();
    const bool first = d.tricks == 0;
    const bool side = s != t;
    const bool voidLed = seatLength() == 0;
    const bool pw = partnerWinning();
    const bool rev = reversedSignals();
    const int played = playedCountOf(s);
    const Rank o1 = seatRank(1);
    const Rank o2 = seatRank(2);
    const Rank d1 = dummyRankIn(s, 1);
    const Rank d2 = dummyRankIn(s, 2);
    const int dealt = workHandLength(s);
    const bool queenThirdTrumps = trump && seatLengthIn(t) == 3 && seatRankIn(t, 1) == kQueen;
    // J1. Partner's suit ruffed away at the third trick, our long trumps: lead our queen
    // doubleton's partner card in an untouched suit.
    if (trump && d.tricks == 2 && s == g.ledCardSuit && s == g.lastTrickWinner.suit &&
        playedRank(s, 2) == kKing && side && voidLed && !canBeat() && seatLengthIn(t) >= 4 &&
        seatRankIn(t, 1) == kKing && playedCountOf(t) == 0 && dummyRankIn(t, 1) <= kNine &&
        playedRank(s, 3) != kQueen && pickUnplayedSuitWithQueenDoubleton()) {
        playIndex(2, decided);
        return true;
    }
    g.curSuit = s;
    // J2. Early, our queen third of trumps and dummy out of the suit: ruff.
    if (trump && d.tricks <= 3 && side && g.callLevel <= '5' && w.suit != t && voidLed &&
        queenThirdTrumps && !dummyHolds(s) && played < 11 && !lhoMarkInWinnerSuit()) {
        g.curSuit = s;
        ruffWhenVoid(decided);
        return true;
    }
    g.curSuit = s;
    // J3. Our queen third of trumps over the overcaller's short trumps: the discard or signal.
    if (trump && voidLed && queenThirdTrumps && playedRank(t, 1) <= kJack &&
        dummyRankIn(t, 1) <= kJack && g.overcallMark == lhoSeatLetter() &&
        chooseCardWhenVoidOrSignal()) {
        takeChosenCard(decided);
        return true;
    }
    g.curSuit = s;
    // J4. Partner's nine over dummy's ten, our two honours: the second card, then our lower.
    if (first && side && pw && w.rank == kNine && o1 >= kJack && o1 <= kKing && o2 >= kJack &&
        d1 == kTen && seatRank(4) != kNoCard && seatRank(3) <= kEight) {
        playIndex(2, decided);
        g.curCardIndex = rev ? seatLength() : 3;
        return true;
    }
    // J5. Notrump, our six-card K-Q suit over partner's middle card: the fourth card.
    if (first && pw && w.rank >= kSixRank && w.rank <= kTen && !trump && longestSuitLength() == 6 &&
        longestSuit() == s && workHandRank(s, 1) == kKing && workHandRank(s, 2) == kQueen &&
        workHandRank(s, 3) != kJack && w.rank < workHandRank(s, 4)) {
        playIndex(2, decided);
        g.curCardIndex = 4;
        return true;
    }
    // J6. Partner's ten under dummy's jack or queen, our king fourth: win or low.
    if (first && pw && w.rank == kTen && (d1 == kJack || d1 == kQueen) && !(trump && s == t) &&
        workHandRank(s, 1) == kKing && workHandRank(s, 4) != kNoCard) {
        winOrLow(d, decided);
        return true;
    }
    // J7. A low card wins, our king second of three over dummy's low doubleton: plan the suit.
    if (first && w.rank <= kFourRank && (!trump || side) && dummyLength(s) <= 2 && d1 <= kNine &&
        dealt == 3 && workHandRank(s, 2) == kKing && workHandRank(s, 3) <= kSeven &&
        !isAuctionSuit(s)) {
        playIndex(2, decided);
        g.curCardIndex = 1;
        noteDefencePlan(s, true);
        return true;
    }
    // J8. Their long suit bid on our left over dummy's K-x-x, our ace fourth: by the agreement.
    // Their suit must outrank the suit led (suit letters sort c, d, h, s by rank).
    const char theirStrain = d.theirStrain;
    const Suit theirSuit = strainIndex(theirStrain);
    if (first && ledRank() >= kNine && w.rank <= kJack && trump && side && o1 == kAce &&
        seatRank(4) != kNoCard && dummyLength(s) >= 3 && d1 == kKing && o2 <= kEight &&
        lastOpponentBidByLho() && theirHighestSuitBid() == theirStrain && theirSuit >= 1 &&
        theirStrain > strainChar(s) && theirSavedCallD(2) == 't') {
        if (rev) {
            winOrLow(d, decided);
            g.signalSuit = s;
            recordSuitForPartner();
        } else {
            labelR(d, decided);
        }
        return true;
    }
    // J9. Notrump, the suit run out, two suits left: discard from the one we cannot guard.
    if (pw && !trump && played == 13) {
        std::int32_t a = 0;
        std::int32_t b = 0;
        if (longSuitsPattern(a, b) && wouldSetContractWith(2)) {
            const Rank topA = seatRankIn(a, 1);
            const Rank topB = seatRankIn(b, 1);
            Suit low = kNoSuit;
            Suit keep = kNoSuit;
            if (topA >= kTen && topB <= kNine && playedCountOf(b) < 4) {
                low = b;
                keep = a;
            } else if (topA <= kNine && topB >= kTen && playedCountOf(a) < 4) {
                low = a;
                keep = b;
            }
            if (low != kNoSuit) {
                g.chosenSuit = keep;
                markSuitLedBySeat();
                g.curSuit = low;
                g.curCardIndex = seatLengthIn(low);
                decided = 1;
                return true;
            }
        }
        g.curSuit = s;
    }
    // J10. Dummy's honours round our equal card under partner's: win or low.
    if (pw && w.rank <= kTen && seatLength() > 0 && equivalent(o1, w.rank) &&
        !(trump && s == t && o1 == kAce) && d1 == o1 + 1 && d2 + 2 == d1 && d2 == o2 + 1) {
        winOrLow(d, decided);
        return true;
    }
    return false;
}

// K1 to K16: partner's card and the first plays against dummy; true when the cascade ends.
bool groupKFirst(const DefenderThirdState& d, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit s = d.led;
    const Suit t = d.trumps;
    const TheDeckRec& w = winner();
    const bool trump = trumpContract();
    const bool first = d.tricks == 0;
    const bool side = s != t;
    const bool voidLed = seatLength() == 0;
    const bool pw = partnerWinning();
    const bool rev = reversedSignals();
    const int played = playedCountOf(s);
    const Rank o1 = seatRank(1);
    const Rank o2 = seatRank(2);
    const Rank o3 = seatRank(3);
    const Rank d1 = dummyRankIn(s, 1);
    const int dealt = workHandLength(s);
    const bool trumpAce = trump && s == t && o1 == kAce;
    // K1. Notrump, partner's queen, our long ace-ten and an entry: the suit-led chooser.
    if (g.levelAdvanced && !trump && d.tricks == 1 && pw && w.rank == kQueen && canBeat() &&
        !g.ewCardChosenFlagB && o1 == kAce && dealt >= 5 && workHandRank(s, 2) == kTen &&
        !dummyHolds(s) && o3 >= kEight && findSuitWithMasterForPlay(s) != kNoSuit) {
        suitLedRules(d, decided);
        return true;
    }
    g.curSuit = s;
    // K2. Partner's card is as good as ours (and dummy's): win or low.
    if (pw && seatLength() > 0 &&
        ((!dummyHolds(s) && equivalent(o1, w.rank)) ||
         (equivalent(d1, w.rank) && equivalent(o1, d1)))) {
        winOrLow(d, decided);
        return true;
    }
    // K3. Notrump, void: signal for our untouched long suit with its master.
    if (!trump && !(pw && followSuitPlan()) && voidLed) {
        const Suit x = findSuitWithMasterForPlay(s);
        if (inSuitRange(x) && x == longestSuit() && playedCountOf(x) == 0) {
            g.curSuit = x;
            if (rev) {
                g.signalSuit = x;
                recordSeatSuit();
                playWinningOrLow(decided);
            } else {
                signalOrPlayWinningOrLow(decided);
            }
            return true;
        }
        g.curSuit = s;
    }
    // K3, otherwise. Our cards and dummy's top card all equal under partner's low card: the
    // lowest of our run.
    if (pw && w.rank <= kTen && !trumpAce && o2 != kNoCard && o3 != kNoCard && equivalent(o1, o2) &&
        equivalent(o2, d1) && equivalent(d1, o3)) {
        playIndex(2, decided);
        const Rank o4 = seatRank(4);
        const Rank o5 = seatRank(5);
        g.curCardIndex = o5 != kNoCard && equivalent(d1, o5)   ? 5
                         : o4 != kNoCard && equivalent(d1, o4) ? 4
                                                               : 3;
        return true;
    }
    // K4. Q-10 over dummy's jack second under partner's low card: the ten.
    if (pw && w.rank <= kTen && o1 == kQueen && o2 == kTen && o3 != kNoCard &&
        dummyRankIn(s, 2) == kJack) {
        playIndex(2, decided);
        return true;
    }
    // K5. Partner's nine, dummy out, our ten third: win or low.
    if (trump && !g.levelBasic && first && pw && w.rank == kNine && side && !dummyHolds(s) &&
        workHandRank(s, 2) >= kTen && dealt == 3) {
        winOrLow(d, decided);
        return true;
    }
    // K6. Notrump, their sign-off in 3NT after our right-hand opponent's suit: the trial play.
    if (!trump && first && pw && w.rank == kTen && o1 == kKing && o2 == kQueen &&
        seatRank(5) != kNoCard && d.theirStrain != 't' && theirLastBid(3) == rhoSeatLetter() &&
        theirSavedCallA(1) == '3' && theirSavedCallA(2) == 't' && planDummyCashingSuit()) {
        g.curSuit = s;
        playTryCard(decided);
        g.curCardIndex = 3;
        return true;
    }
    g.curSuit = s;
    // K7. Notrump, their major suit contract denied, partner's ten: win or low.
    if (pw && w.rank == kTen && !trump && (s == kSpades || s == kHearts) && first && o1 == kAce &&
        o2 == kQueen && seatLength() == 4 && d1 == kJack && dummyLength(s) >= 3 &&
        d.theirStrain != 't' && theirSavedCallA(2) != 't' && theirLastBid(3) == lhoSeatLetter() &&
        !planDummyCashingSuit()) {
        winOrLow(d, decided);
        return true;
    }
    g.curSuit = s;
    // K8. Partner's low card wins: the suit-led chooser.
    if (pw && w.rank <= kTen && !trumpAce && seatLength() > 0) {
        suitLedRules(d, decided);
        return true;
    }
    const bool dummyWins = w.seat == dummySeat();
    // K9. We can beat: the suit-led chooser against dummy's card, or after our queen fell
    // under partner's ace lead.
    if (canBeat()) {
        const bool belowDummy = dummyWins && w.suit == s && o1 < w.rank;
        const bool queenGone = dummyWins && partnerLetterIs(g.leaderLetter) &&
                               g.ledCardRank == kAce && g.ledCardSuit == s &&
                               playedRank(s, 2) == kQueen &&
                               (workHandRank(s, 1) == kQueen || workHandRank(s, 2) == kQueen);
        if (belowDummy || queenGone) {
            suitLedRules(d, decided);
            return true;
        }
    }
    // K10. Late, declarer drawing trumps, our left-hand opponent out: the discard or signal.
    if (!canBeat() && trump && !defenderVoidPartnerOutOfTrumps() && voidLed && !pw &&
        g.drawTrumpsFlag && !d.trumpsCounted && side && d.tricks >= 10 && seatLengthIn(t) >= 2) {
        g.curSuit = s;
        const bool lhoOut = lhoMarkInWinnerSuit();
        g.curSuit = s;
        if (lhoOut && chooseCardWhenVoidOrSignal()) {
            takeChosenCard(decided);
            return true;
        }
    }
    g.curSuit = s;
    // K11. Dummy ruffs, our strong trumps: discard from our shortest side suit.
    if (trump && voidLed && dummyWins && w.suit == t && side && seatRankIn(t, 1) >= kKing &&
        seatRankIn(t, 2) >= kJack && seatLengthIn(t) >= dummyLength(t) + 2 &&
        g.countedLongestSuit > 0 && dummyLongSuitAceKingLow()) {
        const Suit shortest = shortestSideSuitHeld();
        if (inSuitRange(shortest) && seatLengthIn(shortest) > 0) {
            g.curSuit = shortest;
            g.curCardIndex = seatLengthIn(shortest);
            decided = 1;
            return true;
        }
    }
    g.curSuit = s;
    // K12. Declarer's side card wins and we are void: ruff, with the card the count asks for.
    if (trump && side && voidLed && !canBeat() && !pw && w.suit != t) {
        const Rank t1 = seatRankIn(t, 1);
        const Rank t2 = seatRankIn(t, 2);
        const Rank dt1 = dummyRankIn(t, 1);
        const Rank dt2 = dummyRankIn(t, 2);
        const int held = seatLengthIn(t);
        // K12.1 A short honour over dummy's low trumps: ruff high.
        if (g.callLevel <= '5' && t1 >= kJack && t1 <= kKing && t2 <= kTen && held <= 2 &&
            dt1 <= kTen && playedCountOf(t) == 0) {
            g.curSuit = t;
            g.curCardIndex = 1;
            decided = 1;
            recordCardToPlay();
            return true;
        }
        // K12.2 Ruff with the trump the count asks for, unless we hold masters to cash.
        if (held > 0 && !holdsMastersInTrumpAndSideSuit()) {
            int slot = held;
            const bool earlyOverruff =
                d.tricks <= 2 && played >= 8 && ledRank() <= kSixRank &&
                ((t1 < dt1 && dt2 <= kTen) || (t1 >= kTen && held <= 2 && dt1 <= kNine));
            if (earlyOverruff) {
                slot = 1;
            } else if (workHandLength(t) <= 2 && g.countedLongestSuit == t &&
                       trumpsEquivalent(t, t1, dt1)) {
                slot = 1;
            } else if (played >= 10 && playedCountOf(t) == 0) {
                if (workHandLength(t) <= 2 && workHandRank(t, 1) <= kJack) {
                    slot = 1;
                } else if (dt1 <= kJack && t2 >= kSixRank && workHandRank(t, 1) <= kJack &&
                           !isGameContract()) {
                    slot = 2;
                }
            }
            g.curSuit = t;
            g.curCardIndex = slot <= held ? slot : held;
            decided = 1;
            recordCardToPlay();
            return true;
        }
        g.curSuit = s;
    }
    // K13. Partner's honour lead over our low length: by the agreement.
    if (first && trump && dealt >= 3 && pw &&
        ((w.rank == kQueen && workHandRank(s, 1) <= kNine) ||
         (w.rank == kKing && workHandRank(s, 1) <= kTen))) {
        winOrLowUnlessReversed(d, decided);
        return true;
    }
    // K14. Three low cards dealt: the middle card while we still hold all three.
    if (dealt == 3 && workHandRank(s, 1) <= kNine && o2 != kNoCard) {
        if (o1 == workHandRank(s, 1)) {
            playIndex(2, decided);
        } else {
            suitLedRules(d, decided);
        }
        return true;
    }
    // K15. The eleventh trick, dummy down to one suit: keep our guard over it. The search
    // names its suit only by leaving it in chosenSuit, so it is asked to store the suit; when
    // the rest of the rule fails that suit stays there, and the rules after this one that read
    // chosenSuit set it first.
    if (d.tricks == 10 && voidLed && notrumpOrCounted(d) && findSuitWithMaster(false, true)) {
        const Suit x = g.chosenSuit;
        g.curSuit = s;
        if (inSuitRange(x) && !dummyHolds(s) && dummyHoldsSuitCount(1) &&
            seatRankIn(x, 1) > dummyRankIn(x, 1) && seatRankIn(x, 2) != kNoCard) {
            g.curSuit = x;
            playIndex(2, decided);
            return true;
        }
    }
    g.curSuit = s;
    // K16. Our Q-9 of trumps over dummy's A-J-10: ruff with the nine.
    if (trump && voidLed && !pw && w.suit != t && !canBeat() && seatRankIn(t, 1) == kQueen &&
        seatRankIn(t, 2) == kNine && w.rank <= kEight && dummyRankIn(t, 1) == kAce &&
        dummyRankIn(t, 2) == kJack && dummyRankIn(t, 3) == kTen && playedRank(t, 1) != kKing) {
        g.curSuit = t;
        g.curCardIndex = 2;
        decided = 1;
        updateTrickWinner();
        return true;
    }
    return false;
}

// K17 to K37: dummy's card winning; true when the cascade ends.
bool groupKDummyWins(const DefenderThirdState& d, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit s = d.led;
    const Suit t = d.trumps;
    const TheDeckRec& w = winner();
    const bool trump = trumpContract();
    const bool first = d.tricks == 0;
    const bool side = s != t;
    const bool voidLed = seatLength() == 0;
    const bool pw = partnerWinning();
    const bool dummyWins = w.seat == dummySeat();
    const bool inLed = w.suit == s;
    const int played = playedCountOf(s);
    const int placed = seatLength() + played + dummyLength(s);
    const Rank o1 = seatRank(1);
    const Rank o2 = seatRank(2);
    const Rank o3 = seatRank(3);
    const Rank d1 = dummyRankIn(s, 1);
    const Rank d2 = dummyRankIn(s, 2);
    const Rank g1 = workHandRank(s, 1);
    const int dealt = workHandLength(s);
    const bool master = seatLength() > 0 && holdsMasterCard();
    g.curSuit = s;
    // K17. Their notrump, a low lead won low, our A-x-x-9 behind dummy's bare queen: win or low.
    const bool theirPlainNotrump = !g.levelBasic && !trump && d.theirStrain == 't' &&
                                   !theirSideBidStayman() && ledRank() <= kFiveRank &&
                                   w.rank <= kEight && played < 3 && dummyLength(s) == 1 &&
                                   d1 == kQueen && g1 == kAce;
    if (theirPlainNotrump && dealt == 4 && workHandRank(s, 4) == kNine &&
        workHandRank(s, 2) <= kQueen) {
        winOrLow(d, decided);
        return true;
    }
    // K18. The same with A-10-x: the ten.
    if (theirPlainNotrump && dealt == 3 && workHandRank(s, 2) == kTen &&
        workHandRank(s, 3) <= kSeven) {
        labelR(d, decided);
        return true;
    }
    // K19. Dummy wins below our touching master cards: the second card.
    if (dummyWins && master && w.rank < o2 && inLed && equivalent(o1, o2)) {
        labelR(d, decided);
        return true;
    }
    // K20. Dummy's ten over partner's two, our Q-J fourth: win or low.
    if (g.callLevel <= '5' && first && trump && side && dummyWins && ledRank() == kTwo &&
        o1 == kQueen && o2 == kJack && seatRank(4) != kNoCard && d1 == kTen &&
        dummyLength(s) >= 3 && dummyMasterSuitOtherThan(s) == kNoSuit &&
        dummyRankIn(t, 2) <= kTen) {
        winOrLow(d, decided);
        return true;
    }
    // K21. Notrump, dummy's honour wins next to its singleton: win or low, plan the suit.
    if (!trump && dummyWins && w.rank >= kJack && w.rank <= kKing &&
        (d1 == w.rank + 1 || d1 + 1 == w.rank) && d1 < o1 && o3 != kNoCard && dummyLength(s) == 1 &&
        played < 3 && o1 != kAce) {
        winOrLow(d, decided);
        noteDefencePlan(s, false);
        g.defencePlanFlag = 0;
        return true;
    }
    // K22. The first trick, dummy's card wins.
    if (first && dummyWins) {
        // Notrump, dummy's king over partner's jack, our ace: win or low.
        if (!trump && o1 == kAce && w.rank == kKing && ledRank() == kJack) {
            winOrLow(d, decided);
            return true;
        }
        if (g.callLevel <= '5') {
            // Our ace-jack over dummy's honour after a middle lead: the jack.
            if (w.rank < o2 && o1 == kAce && inLed && trump && d1 >= kQueen && o2 == kJack &&
                ledRank() >= kEight) {
                labelR(d, decided);
                return true;
            }
            // Our master and an honour over dummy's card: the second card, aiming at the suit.
            if (w.rank < o1 && o2 < d1 && inLed && w.rank <= kQueen && master && o2 >= kJack &&
                !(ledRank() == kTwo && placed > 10)) {
                playIndex(2, decided);
                g.defenceTarget = s;
                return true;
            }
        }
    }
    // K23. Notrump, dummy's long suit with entries: win or low over its honour.
    const Suit longSuit = g.countedLongestSuit;
    if (first && !trump && dummyWins && w.rank < o1 && inLed && longSuit > 0 && longSuit != s &&
        dummyLength(longSuit) >= 5 && dummyRankIn(longSuit, 3) >= kJack && d1 >= kJack && d1 < o1 &&
        d2 <= kNine && o3 == kNoCard && !isAuctionSuit(s) &&
        dummyMasterSuitOtherThan(longSuit) == kNoSuit &&
        !(ourLastBidByPartner(d) && ourLastBidInLedSuit(d))) {
        winOrLow(d, decided);
        return true;
    }
    // K24. Early, our cards equal to dummy's: the second card, aiming at the suit.
    if (dummyWins && w.rank < o2 && inLed && played < 3 && d.tricks <= 4 && !lhoSuitMark() &&
        equivalent(d2, o2) && equivalent(d1, o1)) {
        g.curSuit = s;
        playIndex(2, decided);
        if (o3 != kNoCard && equivalent(d2, o3)) g.curCardIndex = 3;
        g.defenceTarget = s;
        return true;
    }
    g.curSuit = s;
    // K25. Notrump, a low lead, our K-10 over dummy's jack: the ten.
    if (first && dummyWins && ledRank() <= kFiveRank && w.rank < o2 && w.rank < o1 && inLed &&
        !trump && g1 == kKing && workHandRank(s, 2) == kTen && d1 == kJack && played < 3 &&
        playedRank(s, 1) <= kNine) {
        labelR(d, decided);
        return true;
    }
    // K26. Notrump, our ace over dummy's honours: win or low, unless our K-J suit is better.
    if (!trump && dummyWins && o1 == kAce && d.tricks <= 4 && o2 <= kJack && played < 3 &&
        d1 >= kQueen && d2 != kNoCard) {
        const bool kingJackSuit = first && g.callLevel <= '3' && findKingJackSuit(false) &&
                                  workHandLength(g.chosenSuit) >= 4;
        g.curSuit = s;
        if (!kingJackSuit) {
            winOrLow(d, decided);
            return true;
        }
    }
    // K27. Our king equal to dummy's top card: the second card.
    if (played < 3 && o1 == kKing && dummyWins && w.rank < o2 && w.rank >= kTen && inLed &&
        d.tricks <= 4 && equivalent(o1, d1)) {
        labelR(d, decided);
        return true;
    }
    // K28 and K29. Our honours round dummy's and the top card wins by the count: the second
    // card, or the lowest of our run.
    const bool roundDummy = dummyWins && w.rank < o1 && inLed && o1 >= kJack && d1 >= kTen &&
                            d1 < o1 && equivalent(o2, d1) &&
                            (d.trumpsCounted || !trump || !opponentShowedOutOfCurrentSuit()) &&
                            (!first || g.callLevel > '5' || !trump || side || d2 >= o2);
    g.curSuit = s;
    if (roundDummy && topCardWinsByPlayedCount()) {
        g.curSuit = s;
        if (o3 != kNoCard && equivalent(d1, o3)) {
            playIndex(2, decided);
            g.curCardIndex = seatRank(4) != kNoCard && equivalent(d2, seatRank(4)) ? 4 : 3;
        } else {
            labelR(d, decided);
        }
        return true;
    }
    g.curSuit = s;
    // K30. Every card but one placed, our master: the second card.
    if (dummyWins && w.rank < o1 && w.rank < o2 && inLed && notrumpOrCounted(d) && master &&
        placed >= 12) {
        labelR(d, decided);
        return true;
    }
    // K31. Dummy's card over partner's two, our low cards: the trial play or follow low.
    if (!g.levelBasic && dummyWins && o1 <= kTen && o1 > w.rank && inLed && trump && first &&
        (ledRank() == kTwo || (dummyLength(s) == 1 && d1 == kTwo && equivalent(ledRank(), kTwo))) &&
        !master && planDummyCashingSuit()) {
        g.curSuit = s;
        showSuitAndFollow(decided);
        updateTrickWinner();
        return true;
    }
    g.curSuit = s;
    // K32. Partner's honour lead sequence under dummy's short honour, our long ace: by the
    // agreement.
    if (g.levelAdvanced && first && dummyWins && o1 == kAce && ledRank() >= kTen &&
        cardHeldOrPlayed(false, 1, ledRank() - 1) && seatRank(5) != kNoCard && inLed && trump &&
        !d.trumpsCounted && d1 >= kJack && dummyLength(s) <= 2 && w.rank >= kJack &&
        !isAuctionSuit(s)) {
        if (reversedSignals()) {
            winOrLow(d, decided);
        } else {
            labelR(d, decided);
        }
        return true;
    }
    g.curSuit = s;
    // K33. Our master over dummy's K-x-J: the second card, and plan the suit.
    if (dummyWins && w.rank < o1 && w.rank < o2 && inLed && first && master && d1 == kKing &&
        dummyRankIn(s, 3) == kJack) {
        playIndex(2, decided);
        noteDefencePlan(s, false);
        g.defencePlanFlag = 0;
        return true;
    }
    // K34. Our cards equal to dummy's top card without the master: the second card.
    if (dummyWins && w.rank < o1 && inLed && !master && equivalent(o1, d1) && equivalent(d1, o2)) {
        labelR(d, decided);
        return true;
    }
    // K35. We can beat dummy's card: the suit-led chooser.
    if (dummyWins && w.rank < o1 && inLed &&
        (d.tricks >= 5 || (trump && !d.trumpsCounted) || !master || !equivalent(o1, d1)) &&
        (trump || d.tricks > 0 || ledRank() >= kSixRank)) {
        suitLedRules(d, decided);
        return true;
    }
    // K36a. Notrump, low cards under dummy's winner: count.
    if (!canBeat() && dummyWins && !trump && !g.levelBasic && d.tricks <= 5 && o1 != kNoCard &&
        o1 <= kTen && played < 3) {
        countSignal(d, decided);
        return true;
    }
    // K36b. Our king third of trumps after the queen fell: the discard or signal.
    if (trump && voidLed && seatLengthIn(t) == 3 && seatRankIn(t, 1) == kKing &&
        playedRank(t, 1) == kQueen && dummyRankIn(t, 1) <= kJack) {
        if (chooseCardWhenVoidOrSignal()) {
            takeChosenCard(decided);
            return true;
        }
        g.curSuit = s;
    }
    // K36c. Dummy wins and we cannot beat it: win or low.
    if (!canBeat() && dummyWins && seatLength() > 0) {
        winOrLow(d, decided);
        return true;
    }
    // K37. We can beat in a trump contract: ruff when void, or the suit-led chooser when dummy
    // may ruff partner's honour.
    if (trump && canBeat()) {
        const bool notPartners = !pw || !followSuitPlan();
        g.curSuit = s;
        if (voidLed && seatLengthIn(t) > 0 && w.suit != t && notPartners) {
            ruffWhenVoid(decided);
            return true;
        }
        if (w.rank >= kQueen && !dummyHolds(s) && dummyLength(t) > 0 && w.suit != t &&
            notPartners) {
            suitLedRules(d, decided);
            return true;
        }
    }
    return false;
}

}  // namespace

bool defenderAfterDummyCoverRules(const DefenderThirdState& d, Flag& decided) {
    AGlobal& g = sharedGlobal();
    g.curSuit = d.led;
    if (groupJ(d, decided) || decided) return true;
    g.curSuit = d.led;
    if (groupKFirst(d, decided) || decided) return true;
    g.curSuit = d.led;
    if (groupKDummyWins(d, decided) || decided) return true;
    g.curSuit = d.led;
    // K38. Trumps still out, or the suit is not our signalled one: the second rule block.
    if ((trumpContract() && !d.trumpsCounted) || seatRecordedSuit() != d.led) {
        g.curSuit = d.led;
        eastWestDefenderAfterDummyLate(decided);
        return true;
    }
    // K39. Our signalled suit: the top card when we hold its master, planning the suit.
    // The plan value marks the top card chosen on this pass (step 3), so it is cleared first:
    // a top card chosen on an earlier trick neither commits the refreshed card of step 1 nor
    // plans the suit beside the low card of step 2.
    g.curSuit = d.led;
    g.defenderPlanValue = 0;
    if (!canBeat() || !holdsMasterCard()) {
        g.curSuit = d.led;
        refreshEastWestCardChoice(true);
    } else if (d.tricks <= 3 && playedCountOf(d.led) < 3 && partnerWinning() &&
               winner().rank == kJack && seatRank(1) >= kQueen && theirMatching3NTBidder() != 'b') {
        playLowest(d, decided);
    } else {
        g.defenderPlanValue = 1;
        g.curCardIndex = 1;
    }
    g.curSuit = d.led;
    if (g.defenderPlanValue > 0) {
        noteDefencePlan(d.led, false);
        commit(decided);
    }
    return true;
}
