#include "engine/play/card_choice/general_chooser.h"

#include "engine/core/honours.h"
#include "engine/play/card_choice/card_reads.h"

#include <cstdint>

#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/play_state.h"
#include "engine/core/resets.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/trick.h"
#include "engine/play/card_choice/chooser_context.h"
#include "engine/play/card_choice/chooser_predicates.h"
#include "engine/play/card_choice/chosen_card.h"
#include "engine/play/card_choice/development_finders.h"
#include "engine/play/card_choice/dummy_lengths.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/play_rule_finders.h"
#include "engine/play/card_choice/pre_scan_rules.h"
#include "engine/play/card_choice/scan_sweeps.h"
#include "engine/play/card_choice/second_tier.h"
#include "engine/play/card_choice/side_winner_count.h"
#include "engine/play/card_choice/signal_choice.h"
#include "engine/play/card_choice/suit_finders.h"
#include "engine/play/card_choice/suit_marks.h"
#include "engine/play/card_choice/trick_winner.h"
#include "engine/play/card_choice/void_choice_finders.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/support/both_hands_pickers.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_choice_holdings.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/current_suit_tests.h"
#include "engine/play/support/following.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_holdings.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/start_of_play_notes.h"
#include "engine/play/support/suit_winners.h"
#include "engine/play/support/void_suit_pickers.h"

namespace {

// The seat holds every outstanding card of the suit.
bool seatRuns(Suit suit) {
    return seatLengthIn(suit) + playedCountOf(suit) == 13;
}

void setUpContext(Chooser& c) {
    AGlobal& g = sharedGlobal();
    c.entrySuit = g.curSuit;
    c.partner = partnerOf(g.curSeat);
    c.dummy = dummySeat();
    c.suitLed = suitLed();
    c.trumpsSettled = !g.trumpContract || trumpsAccountedFor();
    c.defender = isDefenderActing();
    c.tricks = completedTrickCount();
    c.savedFlags = g.cardChoiceSuitFlags;
    std::int32_t a = 0;
    std::int32_t b = 0;
    if (longSuitsPattern(a, b)) {
        c.pairA = a;
        c.pairB = b;
    }
}

// 3.1 Early in notrump, a short honour holding in the open suit is held back: the suit is
// marked as led by the seat. True when it was.
bool openSuitHeldBack(const Chooser& c) {
    AGlobal& g = sharedGlobal();
    const Suit open = g.chosenSuit;
    bool entryShort = false;
    {
        CurSuitGuard keep;
        g.curSuit = c.entrySuit;
        entryShort = lengthWithDummy() <= 7;
    }
    const Rank top = seatRankIn(open, 1);
    if (!g.trumpContract && c.tricks <= 4 && playedRank(open, 4) == kNoCard &&
        seatLengthIn(c.entrySuit) == 0 && entryShort && !ourSideDealtTopHonours(open, true) &&
        partnerRankIn(open, 1) <= kJack &&
        (top == kAce || (top == kKing && seatRankIn(open, 3) == kNoCard) ||
         (top == kQueen && seatRankIn(open, 4) == kNoCard))) {
        markSuitLedBySeat();
        return true;
    }
    return false;
}

// The low card of the open suit would throw a winner or block partner.
bool lowCardWastesWinner(const Chooser& c) {
    AGlobal& g = sharedGlobal();
    const int slot = g.curCardIndex;
    const Rank top = seatRank(1);
    const bool notrumpLongSuitLead = c.suitLed != kNoSuit && seatLengthIn(c.entrySuit) == 0 &&
                                     longestSuitLength() >= 6 &&
                                     seatRankIn(longestSuit(), 3) == kQueen;
    // A singleton master is kept.
    if (slot == 1 && holdsMasterCard() &&
        ((g.trumpContract && trumpsAccountedFor()) || (!g.trumpContract && !notrumpLongSuitLead))) {
        return true;
    }
    // The low card of a king doubleton with the ace out, or beside a master just below the ace.
    if (slot == 2 && seatRank(3) == kNoCard && c.trumpsSettled &&
        ((top == kKing && !isRankAccountedFor(kAce)) ||
         (playedAt(1) == kAce && isEquivalentUp(kAce, top + 2) &&
          !isEquivalentUp(kAce, top + 1)))) {
        return true;
    }
    // A-K doubleton over partner's three low cards with the queen out.
    return seatRank(2) == kKing && seatLength() == 2 &&
           (c.trumpsSettled ||
            (playedRank(g.curSuit, 8) == kNoCard && !opponentShowedOutOfCurrentSuit())) &&
           !isRankAccountedFor(kQueen) && partnerLength() >= 3 && partnerRank(1) < kTen;
}

// 3.2 The open suit's low card (or, at the slam level or with the pair test, the card the
// pair's honours ask for). True when a card was played.
bool openSuitLowCard(Chooser& c) {
    AGlobal& g = sharedGlobal();
    Flag pairFlag = 0;
    if (g.callLevel < '6' && !patternSuitHonourTest(pairFlag)) {
        g.curSuit = g.chosenSuit;
        if (!chooseLowestCardOfChosenSuit()) return false;
        g.curCardIndex = g.chosenCardIndex;
        if (lowCardWastesWinner(c)) return false;
        if (g.curSuit <= 0) return false;
        if (g.curCardIndex == 1 && seatRank(1) == kAce && c.trumpsSettled) return false;
        exitPlay(c);
        return true;
    }
    // 3.3 At the slam level or with the pair test: the card the pair's honours ask for.
    pairFlag = 0;
    if (patternSuitHonourTest(pairFlag) && pairFlag == 1 && chooseLowestOrTopInSuit() != 0) {
        exitPlay(c);
        return true;
    }
    return false;
}

// The declaring side's opening rules: a single open suit, and partner's trick in a two-suit
// ending. True when a card was played.
bool declaringSideOpening(Chooser& c) {
    AGlobal& g = sharedGlobal();
    // 1. The suits the declaring side controls are no longer kept out.
    clearDeclarerControlledSuits();

    // 2. Every other suit is solid or void: cash out from the open suit.
    if (onlySuitWithoutTopsOrVoid() && !countWinnersWithPartner(0) &&
        lowestCardOutsideShortHonourSuit() && cursorIsCard() && inSuitRange(g.chosenSuit)) {
        g.curSuit = g.chosenSuit;
        exitPlay(c);
        return true;
    }

    // 3. The open suit: held back early in notrump, else its low card unless that would waste
    // a winner or unblock badly.
    if (onlySuitWithoutTopsOrVoid() && !openSuitHeldBack(c) && openSuitLowCard(c)) return true;

    // 4. Partner wins the trick in a two-suit ending: unblock by keeping the bare king's
    // partner.
    if (c.trumpsSettled && g.trickWinningCard.seat == c.partner && allCardsOfSuitAccounted() &&
        c.hasPair() && pickKingDoubletonSuit() &&
        !(g.trumpContract && (isTrumpSuit(c.pairA) || isTrumpSuit(c.pairB))) &&
        !leadingOrPartnerWinsWithoutContract()) {
        g.curSuit = g.chosenSuit == c.pairA ? c.pairB : c.pairA;
        if ((ourSideHonoursAllWin() && wouldMakeContractWith(3)) ||
            (wouldMakeContractWith(4) && compareCardWithDummy())) {
            g.curSuit = g.chosenSuit;
            chooseLowestCardOfSuit();
            exitPlay(c);
            return true;
        }
        g.curSuit = c.suitLed;
    }
    return false;
}

// Two-suit endings: one suit left, trumps and one side suit, or a bare king and one other suit.
bool twoSuitEndings(Chooser& c) {
    AGlobal& g = sharedGlobal();
    const bool gate =
        holdsOnlyOneSuit() || (g.trumpContract && otherSuitWhenTwoSuited(true)) ||
        (pickKingDoubletonSuit() &&
         !(c.defender ? masterInPlannedSuitDummyHolds() : leadingOrPartnerWinsWithoutContract()) &&
         otherSuitWhenTwoSuited(false));
    if (!gate) return false;
    const Suit saved = g.chosenSuit;
    bool chosen = false;

    // A defender at trick ten with dummy's doubletons in both suits of the pair.
    if (c.defender && c.tricks == 9 && !isTrumpSuit(g.curSuit) &&
        !masterInPlannedSuitDummyHolds() && isDummyInCurrentTrick() && pickDoubletonPairSuit()) {
        chosen = true;
    }
    // Late in the hand a defender keeps the suit in which it holds every card out.
    if (!chosen && c.defender && c.tricks > 8 && !isTrumpSuit(g.curSuit) && c.hasPair()) {
        const bool dummyOneSuit = dummyHoldsSuitCount(1);
        if (dummyOneSuit && !masterInPlannedSuitDummyHolds() && isDummyInCurrentTrick() &&
            pickKingDoubletonSuit() &&
            ((c.dummy == rhoOf(g.curSeat) && lhoSuitMarkInChosen()) ||
             (c.dummy == lhoOf(g.curSeat) && lhoSuitMarkIn(g.chosenSuit)))) {
            g.chosenSuit = c.otherPairSuit(g.chosenSuit);
            chosen = true;
        } else if (!masterInPlannedSuitDummyHolds() && isDummyInCurrentTrick() &&
                   pickKingDoubletonSuit()) {
            if (g.chosenSuit == c.pairA && seatRuns(c.pairB)) {
                g.chosenSuit = c.pairB;
            } else if (g.chosenSuit == c.pairB && seatRuns(c.pairA)) {
                g.chosenSuit = c.pairA;
            }
            chosen = true;
        }
    }
    if (!chosen) {
        const bool trumpsHeldWhenTrumpsLed =
            isTrumpSuit(g.curSuit) && seatLengthIn(g.trumpSuit) > 0;
        if (c.defender && c.tricks == 9 && !trumpsHeldWhenTrumpsLed && isDummyInCurrentTrick() &&
            pickDoubletonPairSuit() && c.hasPair() && dummyHoldsSuitCount(2) &&
            dummyRankIn(c.pairA, 1) < seatRankIn(c.pairA, 1) &&
            dummyRankIn(c.pairB, 1) < seatRankIn(c.pairB, 1)) {
            g.chosenSuit = dummyRankIn(c.pairA, 2) != kNoCard ? c.pairB : c.pairA;
        } else if (c.defender && c.tricks == 10 && dummyHoldsSuitCount(2) &&
                   isDummyInCurrentTrick() && c.hasPair() && dummyRankIn(c.pairA, 1) != kNoCard &&
                   dummyRankIn(c.pairB, 1) != kNoCard &&
                   holdsMasterInSuit(c.pairA) != holdsMasterInSuit(c.pairB)) {
            g.chosenSuit = holdsMasterInSuit(c.pairA) ? c.pairB : c.pairA;
        } else {
            g.chosenSuit = saved;
        }
    }

    g.curSuit = g.chosenSuit;
    // A defender keeps a long other suit; the declaring side keeps the master of the pair.
    if (c.defender && c.hasPair() && (g.chosenSuit == c.pairA || g.chosenSuit == c.pairB) &&
        seatLengthIn(c.otherPairSuit(g.chosenSuit)) >= 3) {
        g.chosenSuit = c.otherPairSuit(g.chosenSuit);
    } else if (!c.defender && c.tricks > 9 && c.hasPair()) {
        const auto keepMaster = [&c](Suit x, Suit y) {
            return partnerLengthIn(x) == 0 && seatLengthIn(x) + playedCountOf(x) <= 11 &&
                   !opponentShowedOutOf(x) && holdsMasterInSuit(x) && !holdsMasterInSuit(y) &&
                   c.hasPair();
        };
        if (g.chosenSuit == c.pairA && keepMaster(c.pairA, c.pairB)) {
            g.chosenSuit = c.pairA;
        } else if (g.chosenSuit != c.pairA && keepMaster(c.pairB, c.pairA)) {
            g.chosenSuit = c.pairB;
        }
    }
    if (chooseLowestCardOfChosenSuit()) {
        g.curCardIndex = g.chosenCardIndex;
        if (g.curSuit > 0) {
            exitPlay(c);
            return true;
        }
    }
    return false;
}

// Led-suit marks and the first attitude signal (a doubleton echo under partner's winner).
bool ledMarksAndEcho(Chooser& c) {
    AGlobal& g = sharedGlobal();
    c.heldBack = kNoSuit;
    clearSuitMarksExceptMemoB(c.ledMarks);
    if (c.defender && !g.trumpContract) {
        c.heldBack = g.playDecisionFlagA;
        suitsLedBySeat(c.ledMarks[1], c.ledMarks[2], c.ledMarks[4], c.ledMarks[3]);
    } else if (!c.defender) {
        suitsSignalledBySeat(c.ledMarks);
    }
    g.cardChoiceMemo = 0;

    if (g.curSuit > 0 && g.levelBasic == 0 && !ourConvention("myRevSignF") && c.defender &&
        g.trumpContract && g.currentTrick[2].rank != kNoCard && seatLengthIn(g.trumpSuit) > 0 &&
        playedRank(g.curSuit, 4) == kNoCard && seatRank(1) <= kJack && seatLength() >= 2 &&
        workHandRank(g.curSuit, 3) == kNoCard && g.trickWinningCard.seat == c.partner) {
        g.curCardIndex = 1;
        g.signalSuit = g.curSuit;
        recordSeatSuit();
        exitPlay(c);
        return true;
    }
    return false;
}

// The defender's early switches and discards and its suit-preference card.
bool defenderEarlyRules(Chooser& c) {
    AGlobal& g = sharedGlobal();
    if (!c.defender || c.decided != 0 || g.curSuit <= 0) return false;
    const Suit longest = g.countedLongestSuit;
    const bool gate =
        c.tricks < 6 || (inSuitRange(longest) && !isTrumpSuit(longest) &&
                         g.dummyHeldCounts[longest] == dummyOriginalLengthOf(longest) &&
                         playedRank(longest, 1) == kNoCard && seatRankIn(longest, 1) == kAce);
    if (!gate) return false;

    // A suit of nothing but winners.
    if (pickSuitSeatHoldsRestElsewhereLow()) {
        g.curSuit = g.chosenSuit;
        exitPlay(c);
        return true;
    }
    // Void in the suit led and in trumps: discard from a suit an opponent has shown out of.
    const bool voidAndTrumpless =
        g.trumpContract && !c.trumpsSettled && c.voidInSuitLed() && seatLengthIn(g.trumpSuit) == 0;
    if (voidAndTrumpless && discardFromShownOutSuit() && holdsMasterInSuit(g.chosenSuit) &&
        honoursAllWinChosen() && dummyRankIn(g.chosenSuit, 1) == kNoCard && c.hasPair()) {
        const Suit discard = g.chosenSuit;
        g.curSuit = c.suitLed;
        markSeatInSuitLed();
        if (c.pairA == discard && seatLengthIn(c.pairA) < seatLengthIn(c.pairB)) {
            g.curSuit = c.pairB;
            exitPlay(c);
            return true;
        }
        if (seatLengthIn(c.pairB) < seatLengthIn(c.pairA)) {
            g.curSuit = c.pairA;
            exitPlay(c);
            return true;
        }
    } else if (g.trumpContract && !c.trumpsSettled && c.voidInSuitLed() &&
               discardFromShownOutSuit()) {
        const Suit discard = g.chosenSuit;
        g.curSuit = c.suitLed;
        markSeatInSuitLed();
        g.curSuit = discard;
        exitPlay(c);
        return true;
    }

    Flag phaseFlag = 0;
    chooseSuitPreferenceSignal(c.decided, phaseFlag);
    // Against a doubled high contract after a trump lead, a good holding is not signalled.
    if (g.callBidder == 'D' && theirLastBid(1) > '2' && dummyRankIn(g.curSuit, 1) == kNoCard &&
        g.ledCardSuit == g.trumpSuit && seatRank(2) >= kTen) {
        phaseFlag = 0;
        g.curSuit = c.entrySuit;
    }
    if (phaseFlag != 0) {
        exitPlay(c);
        return true;
    }
    return false;
}

// The declaring side's cash-out of a two-suit ending that brings the contract home.
bool declaringSideCashOut(Chooser& c) {
    AGlobal& g = sharedGlobal();
    if (c.defender || c.decided != 0) return false;
    bool tryCash = c.trumpsSettled;
    if (!c.trumpsSettled) {
        CurSuitGuard keep;
        g.curSuit = g.trumpSuit;
        tryCash = g.trickWinningCard.seat == c.partner && followSuitPlan() &&
                  isTrumpSuit(keep.saved()) &&
                  sideLengthInCurrentSuit() + playedCountInSuit(true) == 12;
    }
    if (!tryCash || !findCashingSuitFromPattern()) return false;
    g.curSuit = g.chosenSuit;
    g.curCardIndex = 1;  // the master
    exitPlay(c);
    return true;
}

// The declaring side's cross-ruff discard: a singleton to set up partner's ruff.
bool declaringSideCrossRuff(Chooser& c) {
    AGlobal& g = sharedGlobal();
    if (c.defender || c.decided != 0 || c.suitLed == kNoSuit) return false;
    if (g.trickWinningCard.seat == c.partner || !g.trumpContract || !trumpsAccountedFor())
        return false;
    if (isTrumpSuit(c.suitLed) || seatLengthIn(c.entrySuit) > 0) return false;
    if (seatLengthIn(g.trumpSuit) < 2 || partnerLengthIn(g.trumpSuit) < 2) return false;
    if (!partnerHasSingletonSideSuit()) return false;
    const Suit partnerSingleton = g.chosenSuit;
    if (seatLengthIn(partnerSingleton) < 2 || ourSideHoldsTopCards(true) ||
        holdsMasterInSuit(partnerSingleton)) {
        return false;
    }
    if (!pickSideSingleton()) return false;
    const Suit own = g.chosenSuit;
    if (partnerLengthIn(own) == 0 || holdsMasterInSuit(own)) return false;
    {
        CurSuitGuard keep;
        g.curSuit = own;
        if (ourSideHoldsTopCards(false)) return false;
    }
    if (opponentsWouldSetWith(1, false) || findSuitWithMasterForPlay(g.trumpSuit) != kNoSuit ||
        findSuitWithMaster(true, false)) {
        return false;
    }
    g.curSuit = own;
    g.curCardIndex = 1;
    exitPlay(c);
    return true;
}

// The card at the cursor is one the seat may play: a card it holds, of the suit led when it
// can follow.
bool cursorCardIsLegal(const Chooser& c) {
    const AGlobal& g = sharedGlobal();
    if (!seatHoldsCursorCard()) return false;
    return c.suitLed == kNoSuit || seatLengthIn(c.suitLed) == 0 || g.curSuit == c.suitLed;
}

// Whether a card of the suit led beats the card now winning the trick.
bool beatsWinner(Suit suit, Rank rank) {
    const AGlobal& g = sharedGlobal();
    const TheDeckRec& best = g.trickWinningCard;
    if (best.rank == kNoCard) return true;
    return best.suit == suit && rank > best.rank;
}

// The rules left no legal card at the cursor: follow suit with the lowest card that wins the
// trick from the opponents in third or fourth seat, else the lowest card; void, the lowest
// card of the longest suit held.
void playLegalCard(Chooser& c, Flag voidMarkOnEntry) {
    AGlobal& g = sharedGlobal();
    if (c.suitLed != kNoSuit && seatLengthIn(c.suitLed) > 0) {
        // A card of another suit tried by the rules did not show the seat out of the suit led.
        const int row = seatIndexESWN(g.curSeat);
        if (row != 0) g.seatShownOut[row][c.suitLed] = voidMarkOnEntry;
        const int count = seatLengthIn(c.suitLed);
        g.curSuit = c.suitLed;
        g.curCardIndex = count;
        const bool opponentsWinning = g.trickWinningCard.seat != c.partner;
        if (g.trickPosition >= 3 && opponentsWinning) {
            for (int slot = count; slot >= 1; --slot) {
                if (beatsWinner(c.suitLed, seatRankIn(c.suitLed, slot))) {
                    g.curCardIndex = slot;
                    break;
                }
            }
        }
    } else {
        Suit longest = kNoSuit;
        for (Suit suit = 1; suit <= 4; ++suit) {
            if (seatLengthIn(suit) > seatLengthIn(longest)) longest = suit;
        }
        if (longest == kNoSuit) {
            g.logicErrorFlag = 1;
            c.decided = 1;
            return;
        }
        g.curSuit = longest;
        g.curCardIndex = seatLengthIn(longest);
    }
    exitPlay(c);
}

}  // namespace

void chooseCardToPlayInSuit(Flag& decided) {
    Chooser c(decided);
    setUpContext(c);
    const int row = seatIndexESWN(sharedGlobal().curSeat);
    const Flag voidMarkOnEntry =
        row != 0 && inSuitRange(c.suitLed) ? sharedGlobal().seatShownOut[row][c.suitLed] : Flag{0};

    bool done = false;
    if (!c.defender) done = declaringSideOpening(c);
    if (!done) done = twoSuitEndings(c);
    if (!done) done = ledMarksAndEcho(c);
    if (!done) done = defenderEarlyRules(c);
    if (!done) done = declaringSideCashOut(c);
    if (!done) done = declaringSideCrossRuff(c);
    if (!done && c.decided == 0) done = preScanSuitRules(c);
    if (!done) scanSweepsAndHandOver(c);
    // Whatever the rules chose, the card played is a legal one.
    if (!cursorCardIsLegal(c)) playLegalCard(c, voidMarkOnEntry);
    decided = 1;
}
