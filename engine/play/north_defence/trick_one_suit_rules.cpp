// The defence's rules on going on with the suit of trick one at the second trick, and a few
// later rules in the same vein.
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/hand_shape.h"
#include "engine/core/play_state.h"
#include "engine/core/seats.h"
#include "engine/core/valuation.h"
#include "engine/play/card_choice/dummy_lengths.h"
#include "engine/play/north_defence/defence_card_routines.h"
#include "engine/play/north_defence/defence_reads.h"
#include "engine/play/north_defence/defence_suit_tests.h"
#include "engine/play/north_defence/defence_terms.h"
#include "engine/play/north_defence/main_block_rules.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/current_suit_tests.h"
#include "engine/play/support/defence_patterns.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/signal_cards.h"

using namespace defence;

namespace {

bool dummyHoldsRank(Suit suit, Rank rank) {
    for (int slot = 1; slot <= 13; ++slot) {
        if (dummy(suit, slot) == rank) return true;
    }
    return false;
}

// After the seat's ace lead with dummy holding two or more: the sub-rules on whether to go on.
// True when one of them ends the main block.
bool afterAceLead(DefenceTerms& t, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit w = t.lastWon;
    const Suit trumps = g.trumpSuit;
    const Rank partnerCard = g.lastTrick[3].rank;
    const Rank fourthCard = g.lastTrick[4].rank;
    const bool discourages =
        t.reversed ? partnerCard >= 5 && partnerCard <= kJack : partnerCard < 5;
    const bool shownOut = opponentShowedOutOfCurrentSuit();
    const bool master = holdsMasterCard();
    const bool jacksFell = playedRank(w, 2) == kJack && fourthCard == kJack;
    const bool dummyDoubletonNoJack = dummy(w, 1) != kJack && dummy(w, 1) != kNoCard &&
                                      dummy(w, 3) == kNoCard && dummy(w, 2) != kJack;
    if (discourages) {
        // 1. Vulnerable opponents, the seat's master with a gap below: switch to its long suit
        // under dummy's low singleton.
        if (master && dummy(w, 1) != kNoCard && dummy(w, 1) <= kTen && own(w, 2) == own(w, 1) - 2 &&
            theirSideVulnerable() && !rankPlayed(w, own(w, 1) - 1) &&
            longSuitBesideDummySingleton() && chooseLowestCardOfChosenSuit()) {
            decided = 1;
            return true;
        }
        // 2. From A-K-J, with dummy's low doubleton: switch to an unbid suit, keeping the tenace.
        if (dealt(w, 2) == kKing && dealt(w, 3) == kJack && !shownOut && dummy(w, 1) != kNoCard &&
            dummy(w, 1) <= kNine && dummy(w, 3) == kNoCard && !rankPlayed(w, kQueen) &&
            pickUnbidSuitLowOverShortDummy() && chooseLowestCardOfChosenSuit()) {
            decided = 1;
            return true;
        }
        // 3. A weak dummy and a weak hand: keep the king, aim later leads elsewhere.
        if (!shownOut && g.callStrain != t.theirLast[kCallStrain] && g.playSeatHcp < 14 &&
            g.bidderHcp < 11 && master && dummyDoubletonNoJack && own(w, 1) == kKing &&
            own(w, 2) <= kJack && own(w, 3) != kNoCard && !jacksFell) {
            t.targetSuit = w;
            return true;
        }
        // 4. Cash the master while dummy still follows.
        if (!shownOut && master && dummyDoubletonNoJack && own(w, 2) != kJack && !jacksFell) {
            commitSuit(w, decided);
            return true;
        }
        // 5. Partner's two from a six-card suit headed by A-K: underlead for partner's ruff.
        if (t.ourHighestSuit < 1 && contractLevel() < 6 && partnerCard == kTwo &&
            dealtLength(w) >= 6 && dealt(w, 2) == kKing && dealt(w, 3) != kQueen &&
            dummyLength(w) >= 2 && dummy(w, 1) != kQueen && leadLow(w, decided)) {
            return true;
        }
        // 6. The suit is placed and the seat has trumps: a signal, or low with reversed signals.
        bool skipSeven = false;
        if (ownLength(w) + dummyHeldCount(false) + playedCount(w) == 13 &&
            dealtLength(trumps) >= 3 && dealt(trumps, 2) >= kTen) {
            if (t.reversed) {
                leadLow(w, decided);
            } else {
                chooseSignalCard(decided);
                if (decided) {
                    g.chosenSuit = g.curSuit;
                    g.chosenCardIndex = g.curCardIndex;
                }
            }
            skipSeven = decided != 0;
        }
        // 7. Keep the master; low from three small cards under dummy's king.
        if (!skipSeven && master && pickSuitXxxUnderDummyKxx() && chooseLowestCardOfChosenSuit()) {
            decided = 1;
            return true;
        }
    }
    // 8. Four-level contract, dummy's J-9-x over the seat's K-x: low to partner.
    if (g.callLevel == '4' && g.countedLongestSuit == w && dummyLength(w) == 3 &&
        dealt(w, 2) == kKing && dealt(w, 3) <= kNine && dealtLength(w) == 4 &&
        dealtLength(trumps) <= 2 && !opponentShowedOutOf(w) && partnerCard <= 4 && !t.reversed &&
        dummyHoldsRank(w, kJack) && dummyHoldsRank(w, kNine) &&
        findSuitWithMasterForPlay(w) != kNoSuit && leadLow(w, decided)) {
        return true;
    }
    if (!decided) {
        // 9. The suit noted as the plan against the opponents' two suits: the trial rules. Their
        // saved calls D and A name the same suit; two blank records name none.
        const char savedD = theirSavedCallD(kCallStrain);
        if (g.leadMemo == w && g.defencePlanSuit == w && g.defencePlanSeat == g.curSeat &&
            dealtLength(w) >= 3 && savedD != kNotrumpLetter && inSuitRange(strainIndex(savedD)) &&
            savedD == theirSavedCallA(kCallStrain) && savedD != g.callStrain) {
            playTryCard(decided);
            return true;
        }
        const bool cashable = master && dummyLength(w) > 0 && !opponentShowedOutOf(w);
        // 10. Cash the master when two tricks set the contract.
        if (cashable && wouldSetContractWith(2) && leadTop(w, decided)) return true;
        // 11. Cash it before the opponents' long suit runs; plan their suit.
        if (contractLevel() < 6 && w == g.ledCardSuit && cashable && dealtLength(w) <= 3 &&
            dummyOriginalLengthOf(w) < 4 && trumpAceAgainstRhoSuit() && leadTop(w, decided)) {
            recordPlan(theirLastBidStrainIndex());
            return true;
        }
        // 12. Cash it when dummy is void somewhere.
        if (contractLevel() < 6 && g.auctionFlagB && dummyFirstVoidSuit() != kNoSuit &&
            w == g.ledCardSuit && cashable && leadTop(w, decided)) {
            return true;
        }
        // 13. Cash the master.
        if (cashable && leadTop(w, decided)) return true;
    }
    // 14. Keep the suit as the target unless it is still safe to cash later.
    if (!decided && w == g.ledCardSuit && playedCount(w) < 9 && !opponentShowedOutOf(w) && master &&
        dummy(w, 2) >= kTen && dummyOriginalLengthOf(w) < 4) {
        return true;
    }
    g.defenceTarget = g.ledCardSuit;
    t.targetSuit = g.ledCardSuit;
    return true;
}

// The exception to going on after partner's encouragement: the seat's long suit is the
// opponents' and between the seat and dummy they hold few of it.
bool longSuitIsTheirs(const DefenceTerms& t) {
    const AGlobal& g = sharedGlobal();
    const Suit l = t.longestHeldSuit;
    if (contractLevel() >= 6 || longestSuitLength() < 5 || !inSuitRange(l) || l == t.lastWon ||
        l != theirLastBidStrainIndex() || dealtLength(g.trumpSuit) > 2) {
        return false;
    }
    const std::int32_t cards = handHeldCount(l) + dummyHeldCountOfSuit(l);
    if (cards < 7) return false;
    return !theirConvention("myACOLF") || (l != kClubs && cards >= 8);
}

}  // namespace

bool trickOneSuitRules(DefenceTerms& t, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit w = t.lastWon;
    const Suit trumps = g.trumpSuit;
    const Suit led = g.ledCardSuit;
    if (t.completed == 1) {
        // 1. Partner led into the seat's long suit: the trial rules once the suit is counted.
        if (partnerLedOpening() && dealtLength(w) >= 6 && own(w, 1) <= kJack &&
            dummyLength(w) > 0) {
            const std::int32_t placed = heldCountOfCurrentSuit() + playedCountInSuit(false);
            if (placed >= 12 || (placed >= 10 && g.ledCardRank < 5)) {
                playTryCard(decided);
                return true;
            }
        }
        // 2. Partner led and the seat holds the master over dummy's honours: the trial rules,
        // and the suit is the plan.
        if (partnerLedOpening() && led != trumps && !t.trumpsAccounted && !partnerTrumpMark() &&
            dummy(w, 2) >= kTen && dummy(w, 3) != kNoCard && holdsMasterCard() &&
            heldCountOfCurrentSuit() + playedCountInSuit(false) + dummyHeldCount(false) >= 12) {
            playTryCard(decided);
            recordPlan(w);
            return true;
        }
        // 3. The seat led the ace: go on or switch by partner's card and dummy's holding.
        if (g.levelAdvanced && dummyLength(led) >= 2 && seatLedOpening() && g.ledCardRank == kAce &&
            dealtLength(w) >= 3) {
            return afterAceLead(t, decided);
        }
    }
    // 4. Partner ruffed the seat's ace lead: partner's suit while the memo points elsewhere.
    const Suit p = t.partnerSuit;
    if (t.completed == 2 && p >= 1 && p != trumps && partnerLedOpening() && w == trumps &&
        g.ledCardRank == kAce && ownLength(led) == 0 && dummyLength(p) > 0 && g.leadMemo >= 1 &&
        g.leadMemo != p) {
        leadLow(p, decided);
        return true;
    }
    if (t.completed == 1) {
        // 5. Partner's ten or higher under the seat's king: underlead the ace to partner.
        const Suit m = g.levelAdvanced ? findSuitWithMasterForPlay(w) : kNoSuit;
        if (g.levelAdvanced && seatLedOpening() && g.ledCardRank == kKing &&
            playedRank(w, 2) >= kTen && g.suitCardsOut[w][2].seat == t.partner &&
            dummyLength(led) > 0 && own(w, 1) == kAce && dealtLength(w) >= 3 &&
            g.lastTrick[3].rank >= kTen && !opponentShowedOutOf(w) && !hasSingleton() &&
            dealt(trumps, 1) != kAce && m >= 1 && own(m, 2) >= kTen && own(m, 2) <= kQueen &&
            dummy(m, 1) < own(m, 2) && t.ourHighestSuit == led) {
            g.chosenSuit = led;
            g.chosenCardIndex = ownLength(led);
            decided = 1;
            return true;
        }
        // 6. Partner encouraged the honour lead: go on with the top card.
        const bool partnersQueenTaken = seatLedOpening() && playedRank(w, 2) == kQueen &&
                                        g.suitCardsOut[w][2].seat == t.partner;
        const TheDeckRec& third = g.lastTrick[3];
        if (!t.reversed && !partnersQueenTaken && dummyLength(led) > 0 &&
            (own(w, 1) == kKing || own(w, 1) == kAce) && seatLedOpening() &&
            (g.ledCardRank == kKing || g.ledCardRank == kAce) && dealtLength(w) >= 3 &&
            third.rank >= 5 && !opponentShowedOutOf(w) && !hasSingleton() &&
            dealt(trumps, 1) != kAce &&
            !(dealt(w, 2) == kKing && third.rank == kQueen && third.suit == w &&
              findSuitWithMasterForPlay(w) != kNoSuit) &&
            !longSuitIsTheirs(t)) {
            leadTop(w, decided);
            return true;
        }
    }
    // 7. Dummy short and the seat's trump ace over the suit's queen: low for partner.
    if (t.completed == 2 && playedCount(w) == 8 && seatLedOpening() && own(trumps, 1) == kAce &&
        ownLength(trumps) >= 4 && dummyLength(w) <= 1 && dummy(w, 1) <= kTen &&
        playedRank(w, 3) == kQueen && !(playedRank(w, 4) >= kJack && own(w, 1) != kJack) &&
        g.lastTrick[4].rank == kQueen) {
        leadLow(w, decided);
        return true;
    }
    return false;
}

bool pickSuitXxxUnderDummyKxx() {
    const AGlobal& g = sharedGlobal();
    return pickFirstSuitDirect([&](Suit s) {
        return isSideSuit(s) && s != g.curSuit && !inAuction(s) && ownLength(s) == 3 &&
               own(s, 1) <= kTen && dummyLength(s) == 3 && dummy(s, 1) == kKing &&
               dummy(s, 2) <= kTen;
    });
}
