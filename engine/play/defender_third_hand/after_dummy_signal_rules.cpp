// The defence after dummy's card, signals beside partner's winning card: what third hand plays
// under partner's ace (signal, low, unblock or overtake, by the signalling agreement), and the
// honours played when our cards touch partner's winning card.
#include "engine/core/auction_records.h"
#include "engine/core/hand_shape.h"
#include "engine/core/play_state.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/card_choice/dummy_lengths.h"
#include "engine/play/card_in_suit/card_in_suit_led.h"
#include "engine/play/defender_third_hand/after_dummy_actions.h"
#include "engine/play/defender_third_hand/defence_after_dummy.h"
#include "engine/play/defender_third_hand/defence_holding_tests.h"
#include "engine/play/defender_third_hand/defender_third_state.h"
#include "engine/play/east_west/card_setters.h"
#include "engine/play/east_west/count_signals.h"
#include "engine/play/east_west/dummy_holding_patterns.h"
#include "engine/play/east_west/suit_memos.h"
#include "engine/play/east_west/suit_pickers.h"
#include "engine/play/east_west_defence/defender_predicates.h"
#include "engine/play/following/fourth_hand_tests.h"
#include "engine/play/north_defence/defence_suit_tests.h"
#include "engine/play/north_play/declarer_suit_finders.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/support/honour_structure_choice.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/top_honour_pickers.h"
#include "engine/play/support/void_suit_pickers.h"
#include "engine/play/void_play/east_west_card_tests.h"

namespace {

using namespace third_hand;

// No ace and no king dealt, five points or fewer.
bool worthlessHand() {
    return sharedGlobal().bidderHcp <= 5 && aceCount() == 0 && kingCount() == 0;
}

// E24 to E42: partner's ace at the first trick of a trump contract; true when decided.
bool partnersAceAtTrickOne(const DefenderThirdState& d, Flag& decided) {
    AGlobal& g = sharedGlobal();
    // These rules follow suit; a void defender goes on to the ruffing rules.
    if (seatLength() == 0) return false;
    const Suit s = d.led;
    const Suit t = d.trumps;
    const TheDeckRec& w = winner();
    const bool first = d.tricks == 0;
    const bool side = s != t;
    const bool trump = trumpContract();
    const bool rev = reversedSignals();
    const bool pwAce = partnerWinning() && w.rank == kAce;
    const bool aceWins = w.rank == kAce;
    const bool short2 = seatLength() <= 2;
    const Rank ourTopTrump = seatRankIn(t, 1);
    const Rank dummyTopTrump = dummyRankIn(t, 1);
    const bool holdsTrumps = trump && seatLengthIn(t) > 0;
    const bool queenThirdDealtTrumps = workHandLength(t) == 3 && workHandRank(t, 1) == kQueen;
    const bool trumpOverDummy =
        dummyRankIn(s, 2) != kNoCard || (dummyHolds(s) && dummyTopTrump < ourTopTrump);
    // E24. Reversed signals, a short holding, our trump over dummy's and its ace doubleton.
    if (rev && first && trump && side && holdsTrumps && aceWins && short2 &&
        dummyRankIn(s, 2) != kNoCard && dummyTopTrump < ourTopTrump &&
        findDummyAceDoubletonSuit()) {
        signalLed(d, decided);
        return true;
    }
    // E25. Reversed signals, a short holding with a trump good enough to ruff: signal.
    if (rev && first && trump && side && ourTopTrump >= kNine && aceWins && short2 &&
        trumpOverDummy && !queenThirdDealtTrumps) {
        signalLed(d, decided);
        return true;
    }
    if (!g.levelBasic && trump && first && side && pwAce) {
        const bool queenShort = seatRank(1) == kQueen && seatRank(2) <= kTen && seatLength() <= 3;
        // E26.1 Reversed signals, queen short and two strong side suits: signal.
        if (rev && queenShort && holdsTwoStrongSideSuits()) {
            signalLed(d, decided);
            return true;
        }
        // E26.2 The same with normal signals: win or low.
        if (!rev && queenShort && holdsTwoStrongSideSuits()) {
            winOrLow(d, decided);
            return true;
        }
        // E26.3 Reversed signals, queen third, our A-Q-J over dummy's king elsewhere: signal.
        g.curSuit = s;
        if (rev && seatLength() == 3 && seatRank(1) == kQueen && dummyRankIn(s, 2) != kNoCard &&
            sideSuitAceQueenJackOverDummyKing()) {
            signalLed(d, decided);
            return true;
        }
        g.curSuit = s;
    }
    // E27. Queen third under partner's ace over dummy's low doubleton or longer: the middle card.
    if (pwAce && first && trump && side && seatLength() == 3 && seatRank(1) == kQueen &&
        dummyRankIn(s, 1) <= kJack && dummyRankIn(s, 2) != kNoCard && dummyRankIn(s, 2) <= kJack) {
        playIndex(2, decided);
        return true;
    }
    // E28. Reversed signals, the queen or better under partner's ace: win or low.
    if (!g.levelBasic && d.tricks <= 5 && side && pwAce && rev && seatRank(1) >= kQueen &&
        dummyCannotRuff(d)) {
        winOrLow(d, decided);
        return true;
    }
    // E29. A-Q-10 over dummy's K-J elsewhere: win or low.
    if (!g.levelBasic && trump && first && side && pwAce) {
        const bool tenace = hasAceQueenTenOverDummyKingJack();
        g.curSuit = s;
        if (tenace) {
            winOrLow(d, decided);
            return true;
        }
    }
    // E30. Six cards of our own suit bid again at the three level: win or low.
    if (!g.levelBasic && first && side && pwAce && !rev && seatRank(6) != kNoCard && trump &&
        dummyHolds(s) && ourLastBidIsOurs(d) && ourSavedCallA(2) == d.ourBid[kCallStrain] &&
        ourSavedCallA(1) >= '3' && ourSavedCallA(1) <= '7') {
        winOrLow(d, decided);
        return true;
    }
    // E31. Their notrump, our queen third, a suit to lead through dummy's A-K-J: win or low.
    if (g.levelAdvanced && first && side && partnerWinning() && w.rank >= kKing && !rev &&
        seatRank(1) == kQueen && trump && dummyCannotRuff(d) && seatRank(3) != kNoCard &&
        d.theirStrain == 't' && aceCount() >= 1) {
        const bool found = findSuitAgainstDummyAceKingJack() && g.chosenSuit != s;
        g.curSuit = s;
        if (found) {
            winOrLow(d, decided);
            return true;
        }
    }
    // E32. Partner's one-level suit: unblock our short honour.
    if (!g.levelBasic && d.ourBid[kCallLevel] == '1' && ourLastBidByPartner(d) &&
        ourLastBidInLedSuit(d) && side && first && pwAce && seatRank(1) >= kJack && short2 &&
        seatLength() > 0 && dummyCannotRuff(d)) {
        playIndex(1, decided);
        return true;
    }
    // E33. Our two-level bid, their strong sequence: show the switch we want.
    if (side && first && trump && d.ourBid[kCallLevel] == '2' && d.ourBid[kCallStrain] != 'c' &&
        d.ourBid[kCallStrain] != kUnset && ourSeatMark() == kUnset && pwAce &&
        theirSideFlagFBit()) {
        g.defenceTarget = s;
        if (suitSwitch(decided)) {
            // The card the lead rules chose in the suit led, the suit-preference card or the
            // lowest: the lowest is named only in the answer, not at the cursor.
            g.curCardIndex = g.chosenCardIndex;
        } else {
            g.curSuit = s;
            signalOrPlayWinningOrLow(decided);
        }
        if (g.curCardIndex <= 2 && seatRankIn(s, 4) != kNoCard) g.curCardIndex = 4;
        g.defenceTarget = 0;
        return true;
    }
    // E34. Normal signals, queen third, A-Q-J over dummy's king elsewhere: win or low.
    if (!g.levelBasic && trump && first && side && pwAce && !rev && seatLength() == 3 &&
        seatRank(1) == kQueen && dummyRankIn(s, 2) != kNoCard) {
        const bool found = sideSuitAceQueenJackOverDummyKing();
        g.curSuit = s;
        if (found) {
            winOrLow(d, decided);
            return true;
        }
    }
    // E35. Normal signals, an honour fourth under partner's ace: signal.
    if (!g.levelBasic && d.tricks <= 5 && side && pwAce && !rev && seatRank(1) >= kQueen &&
        workHandRank(s, 4) != kNoCard && playedCountOf(s) < 3 &&
        (trump ? dummyCannotRuff(d) : (workHandRank(s, 1) == kKing || playedRank(s, 2) == kKing))) {
        signalLed(d, decided);
        return true;
    }
    // E36. Reversed signals, a worthless hand: signal.
    if (aceWins && first && trump && side && worthlessHand() && rev &&
        workHandRank(s, 1) <= kNine && workHandLength(s) <= 3) {
        signalLed(d, decided);
        return true;
    }
    // E37. Dummy holds the suit, our short holding below the queen: top or second by our trumps.
    if (first && trump && side && dummyHolds(s) && pwAce && workHandLength(s) <= 2 &&
        workHandRank(s, 1) <= kJack && seatLength() > 0) {
        int slot = 1;
        if (queenThirdDealtTrumps && workHandRank(s, 2) != kNoCard && !rev) {
            slot = 2;
        } else if (workHandRank(t, 1) >= dummyRankIn(t, 3) || workHandLength(t) >= 4) {
            slot = 1;
        } else if (workHandRank(s, 2) != kNoCard) {
            const Suit x = dummyMasterSuitOtherThan(s);
            const bool one =
                x == kNoSuit || dummyRankIn(x, 3) != kQueen || findDummyAceSuit(x, false) != 0;
            slot = one ? 1 : 2;
        }
        g.curSuit = s;
        playIndex(slot, decided);
        return true;
    }
    // E38. Reversed signals, fewer trumps than dummy, below its top trump: signal.
    if (rev && first && trump && side && dummyLength(s) <= 2 && ourTopTrump < dummyTopTrump &&
        pwAce && trumpHeldCount() < dummyTrumpCount() && workHandRank(s, 4) != kNoCard) {
        signalLed(d, decided);
        return true;
    }
    // E39. Reversed signals, a low trump under dummy's, dummy's singleton: signal.
    if (rev && first && trump && side && ourTopTrump != kNoCard && ourTopTrump <= kEight &&
        aceWins && short2 && dummyLength(s) == 1 && ourTopTrump < dummyTopTrump) {
        signalLed(d, decided);
        return true;
    }
    // E40. Normal signals, our trump over dummy's, dummy's ace doubleton elsewhere: win or low.
    if (!rev && first && trump && side && holdsTrumps && aceWins && short2 &&
        dummyRankIn(s, 2) != kNoCard && dummyTopTrump < ourTopTrump) {
        const bool found = findDummyAceDoubletonSuit();
        g.curSuit = s;
        if (found) {
            winOrLow(d, decided);
            return true;
        }
    }
    // E41. Normal signals, a short holding with a trump good enough to ruff: signal.
    if (!rev && first && trump && side && ourTopTrump >= kNine && aceWins && short2 &&
        trumpOverDummy) {
        signalLed(d, decided);
        return true;
    }
    // E42. A short holding below the king with trumps to ruff: signal.
    if (first && trump && side && holdsTrumps && aceWins && seatRank(1) <= kQueen && short2 &&
        dummyRankIn(s, 2) != kNoCard) {
        signalLed(d, decided);
        return true;
    }
    return false;
}

// E43 to E52: partner's ace or king at the early tricks; true when decided.
bool partnersTopCardEarly(const DefenderThirdState& d, Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (seatLength() == 0) return false;
    const Suit s = d.led;
    const TheDeckRec& w = winner();
    const bool first = d.tricks == 0;
    const bool rev = reversedSignals();
    const bool aceWins = w.rank == kAce;
    const bool pwAce = partnerWinning() && aceWins;
    const int played = playedCountOf(s);
    // E43. Reversed signals, our king (or queen under the king) under partner's ace: win or
    // low, and the suit is our signal.
    if (!g.levelBasic && aceWins && seatLength() > 0 && s != d.trumps && d.tricks <= 5 &&
        partnerWinning() && rev && seatRank(seatLength()) <= kFiveRank &&
        (seatRank(1) == kKing || (seatRank(1) == kQueen && playedRank(s, 2) == kKing))) {
        winOrLow(d, decided);
        recordLedSuitAsSignal(d);
        return true;
    }
    // E44. Notrump, low cards under partner's ace: count.
    if (!g.levelBasic && !trumpContract() && d.tricks <= 5 && pwAce && seatRank(1) != kNoCard &&
        seatRank(1) <= kTen && played < 3) {
        countSignal(d, decided);
        return true;
    }
    // E45. A trump contract after the first trick, dummy's queen: count.
    if (!g.levelBasic && trumpContract() && d.tricks >= 1 && d.tricks <= 5 && pwAce &&
        seatRank(1) != kNoCard && seatRank(1) <= kTen && played < 3 &&
        dummyRankIn(s, 1) == kQueen) {
        countSignal(d, decided);
        return true;
    }
    // E46. Notrump, dummy's bare ace over a low lead, our honour third: the second card.
    if (!trumpContract() && first && w.seat == dummySeat() && aceWins && !dummyHolds(s) &&
        seatRank(2) >= kJack && workHandLength(s) == 3 && ledRank() <= kSixRank &&
        g.bidderHcp >= 9) {
        g.curCardIndex = 2;
        decided = 1;
        return true;
    }
    // E47. Normal signals, our king under the ace: signal.
    if (!rev && aceWins && played < 3 && seatRank(1) == kKing) {
        signalLed(d, decided);
        return true;
    }
    // E48. Reversed signals, king and more under the ace: win or low, the suit our signal.
    if (rev && aceWins && played < 3 && seatRank(1) == kKing && seatRank(2) != kNoCard) {
        winOrLow(d, decided);
        recordLedSuitAsSignal(d);
        return true;
    }
    // E49. Notrump, partner's long suit cleared but the queen: the suit-led chooser.
    if (!trumpContract() && !g.levelBasic &&
        (aceWins || (w.rank == kKing && playedRank(s, 2) == kKing)) && playedRank(s, 3) >= kTen &&
        partnerLetterIs(g.leaderLetter) && s == g.ledCardSuit && seatRank(1) == kEight &&
        workHandRank(s, 2) == kNine && !dummyHolds(s) && d.tricks >= 2 &&
        !highCardPlayedInSuit(kQueen)) {
        suitLedRules(d, decided);
        return true;
    }
    // E50. Normal signals, a worthless hand: win or low.
    if (aceWins && first && trumpContract() && worthlessHand() && !rev &&
        workHandRank(s, 1) <= kNine && workHandLength(s) <= 3) {
        winOrLow(d, decided);
        return true;
    }
    // E51. Normal signals, the queen second dealt, three or more: signal.
    if (aceWins && first && trumpContract() && partnerWinning() && seatRank(3) != kNoCard &&
        dummyHolds(s)) {
        const bool lhoShown = lhoMarkInWinnerSuit();
        g.curSuit = s;
        if (!lhoShown && !rev && workHandRank(s, 2) == kQueen) {
            signalLed(d, decided);
            return true;
        }
    }
    if (aceWins) {
        // E52.1 Partner's ace, our jack or lower: signal, or with reversed signals the plain card.
        if (s != d.trumps && first && partnerWinning() && seatRank(1) <= kJack &&
            seatLength() > 0) {
            signalUnlessReversed(d, decided);
            return true;
        }
        // E52.2 After the first trick: win or low.
        if (!first) {
            winOrLow(d, decided);
            return true;
        }
        // E52.3 The first trick: win or low, unless a ruff or the queen third has more to say.
        const bool ruffShort =
            seatLength() <= 2 && seatRank(1) >= kSeven && seatLengthIn(d.trumps) > 0;
        const bool queenThird = partnerWinning() && seatLength() >= 3 && seatRank(1) == kQueen;
        if (!(trumpContract() && (ruffShort || queenThird))) {
            winOrLow(d, decided);
            return true;
        }
    }
    return false;
}

// E53 and E54: partner's honour at trick one of a trump contract; true when decided.
bool partnersHonourInTrumps(const DefenderThirdState& d, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit s = d.led;
    const Suit t = d.trumps;
    const TheDeckRec& w = winner();
    if (!trumpContract() || !partnerWinning() || d.tricks != 0 || w.rank < kJack) return false;
    // E53. Partner's honour holds and we hold honours over dummy elsewhere.
    if (w.suit != t && seatLength() > 0) {
        const bool honours = sideSuitHonoursOverDummy();
        g.curSuit = s;
        if (honours) {
            // E53.1 A short holding below the queen: the suit-led chooser.
            if (seatLength() <= 2 && seatRank(1) <= kJack) {
                suitLedRules(d, decided);
                return true;
            }
            // E53.2 Partner's jack, our king second with length: the suit-led chooser.
            if (w.rank == kJack && seatRank(2) == kKing && seatRank(3) != kQueen &&
                seatRank(5) != kNoCard && dummyOriginalLength() > 1) {
                suitLedRules(d, decided);
                return true;
            }
            // E53.3 Our king second, dummy out of the suit: the suit-led chooser.
            if (seatRank(2) == kKing && !dummyHolds(s)) {
                suitLedRules(d, decided);
                return true;
            }
            // E53.4 Reversed signals: signal.
            if (reversedSignals()) {
                signalLed(d, decided);
                return true;
            }
            // E53.5 Partner's jack: win or low, unless our ace sits over dummy's honour.
            if (w.rank == kJack) {
                const bool aceOverHonour = seatRank(1) == kAce && dummyRankIn(s, 1) >= kQueen &&
                                           dummyRankIn(s, 2) <= kTen && playedRank(s, 2) <= kTen;
                if (!aceOverHonour) {
                    winOrLow(d, decided);
                    return true;
                }
                if (seatLength() + dummyLength(s) > 6) {
                    suitLedRules(d, decided);
                    return true;
                }
            }
            // E53.6 Partner's king over our ace, the nine third: signal; else win or low.
            if (w.rank == kKing && w.suit != t && seatRank(1) == kAce && seatLength() <= 4 &&
                seatRank(3) == kNine && seatRank(2) <= kJack && dummyOriginalLength() <= 4) {
                signalLed(d, decided);
            } else {
                winOrLow(d, decided);
            }
            return true;
        }
    }
    // E54. Our longest suit under partner's honour, our top card above it but not touching.
    g.curSuit = s;
    if (s == longestSuit() && w.rank < seatRank(1) && ownTopSequenceBottom() != w.rank + 1) {
        // E54.1 Dummy's singleton just below our top card: the second card.
        if (w.rank < seatRank(2) && seatRank(1) == dummyRankIn(s, 1) + 1 && dummyLength(s) == 1) {
            g.curCardIndex = 2;
            if (seatRank(6) != kNoCard && seatRank(4) >= kEight && seatLengthIn(t) >= 4 &&
                seatRankIn(t, 1) >= kJack) {
                noteDefencePlan(s, false);
                g.trumpPlanFlags[2] = 1;
            }
            commit(decided);
            return true;
        }
        // E54.2 The top card to unblock or to prepare a switch, else the lowest or the top.
        int slot = 1;
        bool chosen = false;
        if (playedCountOf(s) < 4 && dummyRankIn(s, 2) == kQueen && seatRank(1) == kAce &&
            seatLengthIn(t) > 0) {
            const bool planned = planUnplayedShortSuitVsDummy();
            const Suit x = g.chosenSuit;
            g.curSuit = s;
            if (planned && inSuitRange(x) && playedCountOf(x) < 4 && x != t) chosen = true;
        }
        if (!chosen && dummyRankIn(s, 1) == kKing && dummyLength(s) <= 2 && seatRank(1) == kAce) {
            // Each finder counts only when it answers a side suit: an unblock found in trumps
            // unblocks nothing, so it fails alone and the side suit against dummy's low cards
            // is still tried, rather than the trump answer failing the pair and sending us to
            // the lowest card.
            bool found = false;
            if (findSuitToUnblock()) {
                const Suit x = g.chosenSuit;
                if (x != t) {
                    noteDefencePlan(x, false);
                    found = true;
                }
            }
            g.curSuit = s;
            if (!found && noteDefenceLengthSuit(3) && g.defencePlanSuit != t) found = true;
            g.curSuit = s;
            chosen = found;
        }
        if (!chosen && w.rank < dummyRankIn(s, 1) && dummyRankIn(s, 2) != kNoCard &&
            seatRank(1) == kAce) {
            slot = seatLength();
        }
        g.curSuit = s;
        playIndex(slot, decided);
        return true;
    }
    return false;
}

// Group F1 to F23: honours beside partner's card; true when decided.
bool groupF(const DefenderThirdState& d, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit s = d.led;
    const Suit t = d.trumps;
    const TheDeckRec& w = winner();
    const bool first = d.tricks == 0;
    const bool trump = trumpContract();
    const bool side = s != t;
    const bool pw = partnerWinning();
    const int played = playedCountOf(s);
    // F1. Their strong auction, our own suit with its master: cash it, planning our long suit.
    if (g.levelAdvanced && theirSideFlagFBit() && ourLastBidInLedSuit(d) && holdsMasterCard() &&
        played + seatLength() + dummyLength(s) >= 6) {
        const bool planned = planLongSideSuit();
        g.curSuit = s;
        if (planned) {
            playIndex(1, decided);
            return true;
        }
    }
    // F2. Partner's king over our ace short (or our other ace-king suit): overtake.
    if (g.levelAdvanced && first && trump && side && pw && w.rank == kKing && seatRank(1) == kAce) {
        const bool overtake = seatLength() <= 2 || pickSuitHeadedByAceKing();
        g.curSuit = s;
        if (overtake) {
            playIndex(1, decided);
            return true;
        }
    }
    // F3. Jack-ten under partner's honour: the lower of our touching cards.
    if (first && pw && w.rank >= kQueen && seatRank(1) == kJack && seatRank(2) == kTen &&
        seatRank(3) != kNoCard && !holdsMasterCard() && dummyRankIn(s, 1) <= kJack) {
        playIndex(seatRank(4) != kNoCard && seatRank(3) == kNine ? 4 : 3, decided);
        noteDefencePlan(s, false);
        return true;
    }
    // F4. Notrump, partner's low lead in the suit we planned, nearly run: the suit-led chooser.
    if (!g.levelBasic && g.ledCardRank <= kSeven && g.ledCardSuit == s &&
        partnerLetterIs(g.leaderLetter) && g.callLevel <= '3' && seatLength() > 0 && pw &&
        plannedDefenceSuit() == s && !canBeat() && !trump && !dummyHolds(s) &&
        workHandRank(s, 4) != kNoCard && played >= 9) {
        const bool master = findSuitWithMaster(false, false);
        g.curSuit = s;
        if (!master) {
            suitLedRules(d, decided);
            return true;
        }
    }
    // F5. 3NT, partner runs the suit we both aimed at: our jack unblocks.
    if (!trump && g.callLevel == '3' && g.defenceTarget == s && g.leadMemo == s &&
        g.defencePlanSuit == s && g.defencePlanSeat == partner() && g.defencePlanFlag == 0 && pw &&
        w.rank == kKing && workHandLength(s) >= 5 && workHandRank(s, 1) == kQueen &&
        workHandRank(s, 3) == kTen && seatRank(1) == kJack && dummyRankIn(s, 1) <= kNine &&
        playedRank(s, 1) < kAce) {
        playIndex(1, decided);
        return true;
    }
    // F6. The suit we planned, partner winning and we cannot beat: signal by the agreement.
    if (!g.levelBasic && seatLength() > 0 && pw && plannedDefenceSuit() == s && !canBeat() &&
        notrumpOrCounted(d)) {
        g.curSuit = s;
        signalUnlessReversed(d, decided);
        return true;
    }
    g.curSuit = s;
    // F7. Notrump, partner's honour lead, our honour doubleton above it: unblock.
    if (g.levelAdvanced && seatLength() > 0 && !trump &&
        (dummyLength(s) <= 3 || dummyRankIn(s, 1) <= kNine) && pw && ledRank() >= kTen &&
        workHandLength(s) == 2 && workHandRank(s, 1) > ledRank()) {
        playIndex(1, decided);
        return true;
    }
    // F8. Our left-hand opponent is out of the suit and may ruff: win or low.
    if (canBeat() && trump && !d.trumpsCounted && pw) {
        const bool lhoOut = lhoMarkInWinnerSuit() && !pairedOpponentVoidInTrumps();
        g.curSuit = s;
        const bool exception = d.tricks == 2 && played < 7 && s == g.lastTrickWinner.suit &&
                               s != g.ledCardSuit && partnerLetterIs(g.leaderLetter) &&
                               g.ledCardRank <= kFourRank && workHandRank(s, 1) == kQueen &&
                               !dummyHolds(s);
        if (lhoOut && !exception) {
            winOrLow(d, decided);
            return true;
        }
    }
    // F9. Partner's king over our ace, the trump ace and a singleton to ruff: overtake and ask.
    if (g.levelAdvanced && first && pw && w.rank == kKing && trump && seatRank(1) == kAce &&
        seatRankIn(t, 1) == kAce && side && canBeat() && pickSideSingleton() &&
        topAskingForSingletonRuff(s, decided)) {
        return true;
    }
    g.curSuit = s;
    // F10. Partner's queen, our king second with dummy short: overtake to lead a switch.
    if (first && trump && pw && w.rank == kQueen && seatRank(2) == kKing &&
        seatRank(3) != kNoCard && dummyOriginalLength() <= 2) {
        const bool found = findBlankAceOrLeadSuit();
        g.curSuit = s;
        if (found) {
            playIndex(1, decided);
            return true;
        }
    }
    // F11. Notrump, partner's jack, our long queen-ten: the suit-led chooser and plan the suit.
    if (first && !trump && pw && w.rank == kJack && seatRank(1) == kQueen && dummyHolds(s) &&
        seatRank(4) >= kSixRank && seatRank(6) != kNoCard && seatRank(2) == kTen &&
        g.countedLongestSuit > 0) {
        const bool found = longSuitKingOverDummyJack();
        g.curSuit = s;
        if (found) {
            suitLedRules(d, decided);
            noteDefencePlan(s, false);
            g.defencePlanFlag = 0;
            return true;
        }
    }
    // F12. Our king second over dummy's singleton, dummy's king in its long suit: the top card.
    if (first && w.suit == s && trump && seatRank(2) == kKing && dummyLength(s) == 1 &&
        g.countedLongestSuit > 0 && dummyRankIn(g.countedLongestSuit, 2) == kKing &&
        dummyHoldsTrumps(d)) {
        g.curCardIndex = 1;
        recordCardToPlay();
        decided = 1;
        return true;
    }
    // F13. The ace with the nine third under partner's honour, dummy short: by the agreement.
    if (first && pw && w.rank >= kQueen && seatRank(3) == kNine && seatRank(1) == kAce &&
        dummyLength(s) <= 2 && (!trump || dummyHolds(s))) {
        signalUnlessReversed(d, decided);
        return true;
    }
    // F14. Notrump, their major, our ace-nine fifth behind dummy's singleton: signal.
    if (first && !trump && g.auctionFlagB && (s == kSpades || s == kHearts) && !pw &&
        w.rank >= kTen && seatRank(1) == kAce && seatRank(2) == kNine && seatRank(4) == kSeven &&
        seatRank(5) != kNoCard && dummyLength(s) == 1) {
        signalLed(d, decided);
        return true;
    }
    // F15. Notrump, partner's queen, our jack without the ten: the suit-led chooser.
    if (!g.levelBasic && !trump && first && pw && w.rank == kQueen && seatRank(1) == kJack &&
        seatRank(2) <= kNine) {
        suitLedRules(d, decided);
        return true;
    }
    const bool kingOverAce = side && first && pw && w.rank == kKing && seatRank(1) == kAce;
    // F16. Partner's king over our ace, two aces and a singleton ace: the suit-led chooser.
    if (kingOverAce && trump && seatRank(2) <= kNine && dummyRankIn(s, 1) != kQueen &&
        dummyLength(s) >= 2 && aceCount() >= 2 && hasSingleton()) {
        const Suit single = strainIndex(suitWithLength(1));
        if (inSuitRange(single) && workHandRank(single, 1) == kAce) {
            suitLedRules(d, decided);
            return true;
        }
    }
    // F17. Partner's suit, our ace fourth over dummy's doubleton: aim at the suit.
    if (side && first && seatRank(4) != kNoCard && seatRank(1) == kAce && dummyLength(s) == 2 &&
        ourLastBidByPartner(d) && ourLastBidInLedSuit(d) && theirLastBid(2) != theirSavedCallA(2)) {
        g.defenceTarget = s;
        suitLedRules(d, decided);
        return true;
    }
    // F18. Partner's suit, our ace fourth over dummy's low cards: aim at the suit.
    if (kingOverAce && ourLastBidByPartner(d) && ourLastBidInLedSuit(d) && seatRank(4) != kNoCard &&
        dummyRankIn(s, 2) != kNoCard && seatRank(2) <= kNine) {
        const bool planned = noteDefenceLengthSuit(2);
        g.curSuit = s;
        if (planned) {
            g.defenceTarget = s;
            suitLedRules(d, decided);
            return true;
        }
    }
    // F19. Reversed signals, our ace third over dummy's length: win or low.
    if (kingOverAce && seatRank(3) != kNoCard && seatRank(2) <= kNine && dummyLength(s) >= 2 &&
        reversedSignals()) {
        winOrLow(d, decided);
        return true;
    }
    // F20. Dummy out of the suit with a long suit to run: the suit-led chooser, planning trumps.
    const Suit longSuit = g.countedLongestSuit;
    if (g.callLevel <= '5' && trump && side && seatRank(3) != kNoCard && played < 3 &&
        seatRank(1) == kAce && !dummyHolds(s) && longSuit > 0 && longSuit != s &&
        dummyLength(longSuit) >= 6 && dummyRankIn(longSuit, 2) >= kJack &&
        seatRankIn(longSuit, 3) >= kTen && seatLengthIn(t) > 0 && dummyLength(t) <= 2 &&
        workHandLength(t) <= 2 && workHandRank(t, 1) <= kTen && playedCountOf(t) == 0 &&
        dummyOriginalLengthOf(t) <= 2) {
        suitLedRules(d, decided);
        noteDefencePlan(t, false);
        return true;
    }
    // F21. Reversed signals, our ace third over dummy's short holding: signal.
    if (kingOverAce && trump && seatRank(3) != kNoCard && seatRank(2) <= kNine &&
        dummyLength(s) <= 2 && reversedSignals()) {
        signalLed(d, decided);
        return true;
    }
    // F22. Partner's queen over our king with the nine fourth: the suit-led chooser.
    if (pw && w.rank == kQueen && seatRank(1) == kKing && seatRank(4) == kNine &&
        seatRank(5) != kNoCard) {
        suitLedRules(d, decided);
        return true;
    }
    // F23. Partner's king over our ace, a singleton ace elsewhere to ruff: overtake and show it.
    if (trump && first && seatLengthIn(t) > 0 && pw && w.rank == kKing && seatRank(1) == kAce &&
        seatRank(2) != kNoCard && dummyHolds(s) && pickSideSingleton()) {
        const Suit x = g.chosenSuit;
        g.curSuit = s;
        if (x != s && workHandRank(x, 1) == kAce && dummyLength(x) >= 2) {
            g.curCardIndex = 1;
            recordCardToPlay();
            decided = 1;
            g.signalSuit = x;
            recordSeatSuit();
            return true;
        }
    }
    g.curSuit = s;
    return false;
}

// Our cards touch partner's winning card from above.
bool touchesPartnersCard(Rank w) {
    const Rank o1 = seatRank(1);
    const Rank o2 = seatRank(2);
    const Rank o3 = seatRank(3);
    return o1 == w + 1 || (o2 == w + 1 && o1 == w + 2) ||
           (o3 == w + 1 && o2 == w + 2 && o1 == w + 3);
}

// F24: partner's card wins and ours touch it; always decides once the touch holds.
bool touchingPartnersCard(const DefenderThirdState& d, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit s = d.led;
    const Suit t = d.trumps;
    const Rank w = winner().rank;
    if (!partnerWinning() || seatLength() == 0 || !touchesPartnersCard(w)) return false;
    const bool first = d.tricks == 0;
    const bool notrump = !trumpContract();
    const int played = playedCountOf(s);
    const int dealt = workHandLength(s);
    const Rank g1 = workHandRank(s, 1);
    const Rank g3 = workHandRank(s, 3);
    auto planLed = [&] {
        noteDefencePlan(s, false);
        g.defencePlanFlag = 0;
    };
    auto masterElsewhere = [&] {
        const Suit x = findSuitWithMasterForPlay(s);
        g.curSuit = s;
        return x;
    };
    // F24.1 We hold every card still out: the card at the cursor.
    if (notrumpOrCounted(d) && seatRank(2) != kNoCard && seatLength() + played == 13) {
        recordCursor(d, decided);
        return true;
    }
    // F24.2 Notrump, partner's queen over our long K-10-9, a solid side suit: keep the card.
    if (notrump && first && w == kQueen && dealt >= 6 && g1 == kKing &&
        workHandRank(s, 2) == kTen && g3 == kNine && dummyLength(s) >= 2) {
        const Suit x = masterElsewhere();
        if (x != kNoSuit && workHandRank(x, 1) == workHandRank(x, 2) + 1) {
            recordCursor(d, decided);
            planLed();
            return true;
        }
    }
    // F24.3 Notrump, our long suit with the ten third and an entry: keep the card.
    if (notrump && first && w >= kTen && dealt >= 5 && g1 != kAce && g3 >= kTen &&
        dummyRankIn(s, 2) != kNoCard && ledRank() != kAce &&
        (masterElsewhere() != kNoSuit || kingCount() >= 2)) {
        recordCursor(d, decided);
        planLed();
        return true;
    }
    // F24.4 3NT, our long suit over dummy's top card: keep the card.
    if (notrump && first && g.callLevel == '3' && w >= kJack && dealt >= 5 && g1 != kAce &&
        g1 > w && g3 >= kNine && g3 > dummyRankIn(s, 1) && ledRank() != kAce &&
        (dummyRankIn(s, 1) < workHandRank(s, 4) || dummyRankIn(s, 1) == workHandRank(s, 4) + 1)) {
        recordCursor(d, decided);
        planLed();
        return true;
    }
    // F24.5 Notrump, our long honour suit: the plain card, else a middle card.
    if (notrump && first && w >= kJack && dealt >= 5 && g1 >= kJack && g1 != kAce &&
        ledRank() != kAce) {
        if (reversedSignals()) {
            winOrLow(d, decided);
            return true;
        }
        g.curCardIndex = g3 >= kQueen ? 4 : 3;
        if (!seatHoldsCursorCard()) g.curCardIndex = seatLength();
        commit(decided);
        return true;
    }
    // F24.6 Partner's king over our ace fourth, dummy's three: by the agreement, plan the suit.
    if (!notrump && s != t && first && w == kKing && dealt == 4 && g1 == kAce &&
        dummyLength(s) == 3 &&
        (aceCount() >= 2 || (workHandLength(t) >= 3 && workHandRank(t, 1) >= kJack))) {
        signalUnlessReversed(d, decided);
        noteDefencePlan(s, false);
        return true;
    }
    // F24.7 Partner's king over our ace third with low cards: the second card.
    if (first && w == kKing && seatRank(3) != kNoCard && seatRank(1) == kAce &&
        seatRank(2) <= kNine && !reversedSignals()) {
        g.curCardIndex = 2;
        decided = 1;
        return true;
    }
    // F24.8 Notrump, partner's queen over our king third: by the agreement.
    if (notrump && first && w == kQueen && seatRank(3) != kNoCard && seatRank(1) == kKing &&
        seatRank(2) <= kNine) {
        signalUnlessReversed(d, decided);
        updateTrickWinner();
        return true;
    }
    // F24.9 Partner's king over our ace in our side's long suit: keep the card, aim at the suit.
    if (!notrump && w == kKing && seatLength() + dummyOriginalLength() + 4 > 11 &&
        seatRank(1) == kAce && s == ourHighestSuitBidIndex() && g.bidderHcp >= 12 &&
        (ourLastBidByPartner(d) ||
         (ourLastBidIsOurs(d) && partnerLetterIs(ourSavedCallA(3)) && ourSavedCallA(1) == '4'))) {
        recordCursor(d, decided);
        g.defenceTarget = s;
        return true;
    }
    // F24.10 Notrump, partner's queen over our K-10-x: keep the card.
    if (notrump && w == kQueen && seatLength() == 3 && seatRank(1) == kKing &&
        seatRank(2) == kTen && g.callLevel <= '3') {
        recordCursor(d, decided);
        return true;
    }
    // F24.11 Every card placed and our left-hand opponent marked: keep the card.
    if (notrumpOrCounted(d) && w < seatRank(1) && seatRank(2) != kNoCard &&
        seatRank(2) > dummyRankIn(s, 1) && seatLength() + played + dummyLength(s) == 13 &&
        lhoSuitMark()) {
        recordCursor(d, decided);
        return true;
    }
    // F24.12 Dummy out of the suit with a long low suit we sit over: the top card.
    const Suit longSuit = g.countedLongestSuit;
    if (!notrump && first && longSuit > 0 && longSuit != t && seatLengthIn(longSuit) == 2 &&
        !dummyHolds(s) && dummyHoldsTrumps(d)) {
        const Suit x = findDummyLongLowSuit();
        g.curSuit = s;
        if (x != kNoSuit && x != s && workHandRank(x, 2) >= kJack &&
            workHandRank(x, 3) != kNoCard && workHandRank(x, 1) <= kKing) {
            g.curCardIndex = 1;
            recordCardToPlay();
            decided = 1;
            return true;
        }
    }
    // F24.13 Notrump, partner's king over our long ace-ten: the fourth card, our signal suit.
    if (g.levelAdvanced && notrump && first && canBeat() && !g.ewCardChosenFlagB &&
        seatRank(1) == kAce && w == kKing && dealt >= 5 && workHandRank(s, 2) == kTen &&
        dummyLength(s) == 1 && dummyRankIn(s, 1) < seatRank(2) && seatRank(3) >= kEight &&
        masterElsewhere() != kNoSuit) {
        if (reversedSignals()) {
            winOrLow(d, decided);
        } else {
            g.curCardIndex = 4;
            if (!seatHoldsCursorCard()) g.curCardIndex = seatLength();
        }
        g.curSuit = s;
        updateTrickWinner();
        recordLedSuitAsSignal(d);
        decided = 1;
        return true;
    }
    // F24.14 Otherwise win or low.
    winOrLow(d, decided);
    return true;
}

}  // namespace

bool defenderAfterDummySignalRules(const DefenderThirdState& d, Flag& decided) {
    AGlobal& g = sharedGlobal();
    g.curSuit = d.led;
    if (partnersAceAtTrickOne(d, decided) || decided) return true;
    g.curSuit = d.led;
    if (partnersTopCardEarly(d, decided) || decided) return true;
    g.curSuit = d.led;
    if (partnersHonourInTrumps(d, decided) || decided) return true;
    g.curSuit = d.led;
    if (groupF(d, decided) || decided) return true;
    g.curSuit = d.led;
    return touchingPartnersCard(d, decided);
}
