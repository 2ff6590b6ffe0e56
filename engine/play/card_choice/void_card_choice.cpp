#include "engine/play/card_choice/void_card_choice.h"

#include "engine/play/card_choice/card_reads.h"

#include <cstdint>

#include "engine/core/auction_records.h"
#include "engine/core/claims.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/play_state.h"
#include "engine/core/seats.h"
#include "engine/core/trick.h"
#include "engine/play/card_choice/discard_search.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/play_rule_finders.h"
#include "engine/play/card_choice/side_suits_left.h"
#include "engine/play/card_choice/suit_finders.h"
#include "engine/play/card_choice/suit_marks.h"
#include "engine/play/card_choice/void_choice_finders.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/north_play/continuation_suits.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/support/both_hands_pickers.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/following.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/honour_holding_pickers.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/signal_cards.h"
#include "engine/play/support/tentative_plays.h"
#include "engine/play/support/top_honour_pickers.h"
#include "engine/play/support/trump_control.h"
#include "engine/play/support/trump_holding_tests.h"
#include "engine/play/support/void_suit_choice.h"
#include "engine/play/support/void_suit_pickers.h"

namespace {

struct VoidChoice {
    Suit entrySuit = kNoSuit;
    Seat partner = kNoSeat;
    Seat dummy = kNoSeat;
    Suit suitLed = kNoSuit;
    int tricks = 0;
    bool defender = false;
    bool declarer = false;
    bool secondCardPlayed = false;
    // The values put back by the common restore.
    PerSuit<Flag> savedFlags{};
    Suit savedSuit = kNoSuit;
    std::int32_t savedPlanSuitCount = 0;

    bool partnerWinning() const { return sharedGlobal().trickWinningCard.seat == partner; }
    bool following() const { return sharedGlobal().trickPosition >= 2; }
};

bool reversedSignals() {
    return ourConvention("myRevSignF");
}

// The answer: the seat's lowest card of a suit.
bool answerLowestOf(Suit suit) {
    AGlobal& g = sharedGlobal();
    g.curSuit = suit;
    chooseLowestCardOfSuit();
    g.chosenSuit = suit;
    g.chosenCardIndex = g.curCardIndex;
    return true;
}

// The common restore of every exit after the start of the main section.
bool restoreAndAnswer(const VoidChoice& v, bool answer) {
    AGlobal& g = sharedGlobal();
    g.curSuit = v.savedSuit;
    g.cardChoiceSuitFlags = v.savedFlags;
    g.planSuitCount = v.savedPlanSuitCount;
    g.cardChoiceFlag = 0;
    return answer;
}

// The discard search from the start given, then the saved members restored; a seat following
// suit that finds no discard is left on the suit led.
bool searchDiscardAndRestore(const VoidChoice& v, const DiscardSearchStart& start) {
    const bool found = searchAndVetDiscard(start);
    restoreAndAnswer(v, found);
    if (!found && v.following()) sharedGlobal().curSuit = v.suitLed;
    return found;
}

// The third test of the discard signal: a second honour with length for the level.
bool highSecondCardSuit() {
    const AGlobal& g = sharedGlobal();
    if (!findSuitWithSecondHonour() || isTrumpSuit(g.chosenSuit)) return false;
    if (seatRankIn(g.chosenSuit, 3) < kTen) return holdsLengthForContractLevel();
    return seatLengthIn(g.chosenSuit) >= 5;
}

// Partner is winning a trick in a suit dummy is short in: the attitude card is exchanged.
bool partnerWinsDummyShort(const VoidChoice& v, Suit signalSuit) {
    const AGlobal& g = sharedGlobal();
    return v.following() && !isTrumpSuit(v.entrySuit) && v.partnerWinning() &&
           v.entrySuit != signalSuit && g.dummyHeldCounts[v.entrySuit] <= 1 && followSuitPlan() &&
           dummyQueenThirdInSideSuit();
}

// Discard signals; true with the card, false to go on with the suit rules.
bool discardSignal(VoidChoice& v, bool& answered) {
    AGlobal& g = sharedGlobal();
    const bool discarding = v.defender && v.tricks < 6 && g.trickPosition > 1 &&
                            inSuitRange(v.entrySuit) && seatLengthIn(v.entrySuit) == 0;
    if (!discarding) return false;
    if (g.levelBasic == 0 && !reversedSignals()) {
        bool found = (pickSuitHeadedByAce() && !isTrumpSuit(g.chosenSuit)) ||
                     pickSuitHeadedByGuardedKing() || highSecondCardSuit();
        if (found) {
            const Suit wanted = g.chosenSuit;
            if (wanted == g.countedLongestSuit) return false;
            g.curSuit = wanted;
            if (partnerWinsDummyShort(v, wanted)) {
                g.curCardIndex = heldCountOfCurrentSuit();
            } else {
                Flag decided = 0;
                chooseSignalCard(decided);
                if (decided == 0) {
                    g.curSuit = v.entrySuit;
                    return false;
                }
            }
            g.chosenCardIndex = g.curCardIndex;
            g.chosenSuit = wanted;
            g.signalSuit = wanted;
            recordSeatSuit();
            answered = true;
            return true;
        }
    }
    if (!reversedSignals()) return false;
    bool found = pickSuitHeadedByAce() && !chosenSuitIsTrumpOrSingleton();
    if (!found) found = pickSuitHeadedByGuardedKing() && dummyRankIn(g.chosenSuit, 1) != kAce;
    if (!found) found = highSecondCardSuit();
    if (!found || g.chosenSuit == g.countedLongestSuit) return false;
    const Suit wanted = g.chosenSuit;
    g.curSuit = wanted;
    if (partnerWinsDummyShort(v, wanted)) {
        g.signalSuit = v.entrySuit;
        Flag decided = 0;
        chooseSignalCard(decided);
    } else {
        g.signalSuit = wanted;
        chooseLowestCardOfSuit();
    }
    g.chosenSuit = wanted;
    g.chosenCardIndex = g.curCardIndex;
    recordSeatSuit();
    answered = true;
    return true;
}

}  // namespace

bool chooseCardWhenVoidOrSignal() {
    AGlobal& g = sharedGlobal();
    VoidChoice v;
    v.entrySuit = g.curSuit;
    v.partner = partnerOf(g.curSeat);
    v.dummy = dummySeat();
    v.suitLed = suitLed();
    v.tricks = completedTrickCount();
    v.defender = isDefenderActing();
    v.declarer = isCurrentSeatDeclarer();
    v.secondCardPlayed = g.currentTrick[2].rank != kNoCard;

    // 1. Late in the hand, a bare king's partner is kept under partner's winner.
    // (Each finder leaves its suit in chosenSuit for the tests after it.)
    if (v.following() && v.tricks > 5 && pickKingDoubletonSuit() && !isTrumpSuit(g.chosenSuit)) {
        if (onlyOneSideSuitLeft(true) && seatLengthIn(v.suitLed) == 0 && v.partnerWinning() &&
            followSuitPlan() && seatLengthIn(g.trumpSuit) > 0) {
            if (chooseLowestCardOfChosenSuit() && pickKingDoubletonSuit()) {
                g.curSuit = g.chosenSuit;
                if (!ourSideHasMasterSequence()) {
                    g.chosenCardIndex = 2;
                    return true;
                }
                g.curSuit = v.suitLed;
            }
        }
    }
    // 2. The declaring side keeps partner's doubleton honour.
    if (v.following() && g.callLevel < '6' && !v.defender && suitForLowLead() &&
        pickSuitHonourBothLong() && findFitSuitToContinue() && pickKingDoubletonSuit() &&
        !isTrumpSuit(g.chosenSuit) && !partnerWinsJustAboveSecondCard() && g.trumpContract &&
        trumpsAccountedFor() && v.partnerWinning()) {
        if (partnerLengthIn(g.chosenSuit) == 2 && partnerLengthIn(g.trumpSuit) >= 2 &&
            !opponentsWouldSetWith(1, false) && chooseLowestCardOfChosenSuit()) {
            return true;
        }
    }
    // 3. The declaring side with a bare king goes on only in a trump ending it controls.
    if (!v.defender && pickKingDoubletonSuit() && !isTrumpSuit(g.chosenSuit) &&
        !partnerWinsJustAboveSecondCard()) {
        if (!(g.trumpContract && trumpsAccountedFor() && v.partnerWinning() &&
              allCardsOfSuitAccounted() && onlyOneSideSuitLeft(false) &&
              !opponentsWouldSetWith(1, false))) {
            return false;
        }
    }

    // 4. The last two tricks: the top card of the suit an opponent has shown out of.
    if (v.tricks >= 11 && g.trumpContract && seatLengthIn(g.trumpSuit) > 0 &&
        showOutSuitTopCard()) {
        g.chosenCardIndex = 1;
        return true;
    }

    // 5. The main section.
    v.savedFlags = g.cardChoiceSuitFlags;
    v.savedSuit = g.curSuit;
    v.savedPlanSuitCount = g.planSuitCount;
    g.cardChoiceMemo = 0;
    SuitMarks keepMarks{};
    if (!v.defender) suitsSignalledBySeat(keepMarks);

    // 6. Echo from a dealt doubleton under partner's winner (normal signals).
    if (inSuitRange(v.entrySuit) && !isTrumpSuit(v.entrySuit) && g.levelBasic == 0 &&
        !reversedSignals() && g.trumpContract && v.defender && v.secondCardPlayed &&
        seatLengthIn(g.trumpSuit) > 0 && playedRank(v.entrySuit, 4) == kNoCard &&
        seatLengthIn(v.entrySuit) == 2 && workHandLength(v.entrySuit) == 2 && v.partnerWinning()) {
        g.chosenCardIndex = 1;
        g.signalSuit = v.entrySuit;
        recordSeatSuit();
        g.chosenSuit = v.entrySuit;
        return true;
    }

    // 7. Partner's trick is not ruffed: discard from a short or useless suit instead.
    bool skipToSuitRules = false;
    if (isTrumpSuit(v.entrySuit) && v.partnerWinning() && g.trumpContract && v.defender &&
        v.secondCardPlayed && seatLengthIn(g.trumpSuit) > 0 && followSuitPlan() &&
        (g.trickPosition == 4 || !lhoMarkInWinnerSuit())) {
        const Suit shortest = shortestSuitNotTrump();
        if (inSuitRange(shortest) && !isTrumpSuit(shortest) && shortest == longestSuit() &&
            seatLengthIn(shortest) >= 2 && seatRankIn(shortest, 2) <= kTen) {
            answerLowestOf(shortest);
            return restoreAndAnswer(v, true);
        }
        const Suit other = findSuitOtherHandVoid();
        if (inSuitRange(other) && seatLengthIn(other) >= 2 && seatRankIn(other, 2) <= kTen) {
            answerLowestOf(other);
            return restoreAndAnswer(v, true);
        }
        skipToSuitRules = true;
    }

    // 8 and 9. Discard signals, normal or reversed.
    if (!skipToSuitRules) {
        bool answered = false;
        if (discardSignal(v, answered) && answered) return true;
    }

    // 10. Suit rules before the discard search.
    if (holdsOnlyOneSuit()) return restoreAndAnswer(v, false);
    if (!v.defender) {
        g.curSuit = v.entrySuit;
        if (g.trumpContract && seatLengthIn(g.trumpSuit) > 0 && partnerLengthIn(g.trumpSuit) > 0 &&
            !onlyOneSideSuitLeft(false) && pickSideSuitSeatIsVoidIn() && pickSideSingleton() &&
            partnerLengthIn(g.chosenSuit) == 0 && findSuitPartnerKingSecond() &&
            chooseLowestCardOfChosenSuit()) {
            return true;
        }
    } else {
        if (pickSuitAgainstDummyCounts() && !isTrumpSuit(g.chosenSuit)) return true;
        g.curSuit = v.entrySuit;
    }
    if (onlyOneSideSuitLeft(false)) {
        g.curSuit = g.chosenSuit;
        const bool dummyActing = g.curSeat == v.dummy && !v.declarer;
        g.chosenCardIndex = dummyActing ? dummyHeldCount(true) : seatLength();
        return true;
    }
    if (!v.defender && v.following() &&
        (trumpsAccountedFor() || isTrumpSuit(g.curSuit) ||
         (playedRank(g.curSuit, 8) == kNoCard && !opponentShowedOutOfCurrentSuit())) &&
        !trumpControlTest() && findSuitToEstablishWithPartner() && chooseLowestCardOfChosenSuit()) {
        g.curSuit = g.chosenSuit;
        return true;
    }
    if (!v.defender && !trumpsAccountedFor() && !trumpControlTest() && onlyOneSideSuitLeft(true) &&
        !isTrumpSuit(v.suitLed) && v.following()) {
        const Suit last = g.chosenSuit;
        if (playedRank(last, 4) == kNoCard && seatLengthIn(last) == 2 &&
            seatLengthIn(g.trumpSuit) > 0) {
            g.curSuit = last;
            if (!holdsMasterCard() && ourSideHoldsTopCards(false) && !ourSideWinnersAfterPlay() &&
                !ourSideHonoursAllWin() && partnerRankIn(last, 3) + 3 == partnerRankIn(last, 1)) {
                g.chosenSuit = last;
                g.chosenCardIndex = v.declarer ? seatLength() : dummyHeldCount(true);
                g.planSuit = last;
                g.planSeat = v.partner;
                g.planFlag = 0;
                return true;
            }
        }
        g.curSuit = v.entrySuit;
    }
    // 10.7 The suits the side runs are kept (in a trump contract one may be released).
    DiscardSearchStart start;
    start.entrySuit = v.entrySuit;
    start.keepMarks = keepMarks;
    readSolidSuitHoldCounts(start.keepCounts);
    if (g.trumpContract) releaseOneKeepCount(start.keepCounts);
    if (v.defender) {
        // 10.8 A suit dummy can ruff is not kept; a planned defence leaves the card to the caller.
        for (Suit suit = 1; suit <= 4; ++suit) {
            if (start.keepCounts[suit] != 0 && g.dummyHeldCounts[suit] == 0 && dummyHasTrumps()) {
                start.keepCounts[suit] = 0;
            }
        }
        if (planDefencePlay() && !isTrumpSuit(g.chosenSuit)) {
            g.chosenCardIndex = seatLength();
            return restoreAndAnswer(v, false);
        }
        // 10.9 Late in the hand, a suit fully accounted or one dummy covers.
        if (v.tricks >= 9) {
            Suit late = kNoSuit;
            if (findFullyAccountedSuit() && !isTrumpSuit(g.chosenSuit)) {
                late = g.chosenSuit;
            } else {
                for (Suit suit : {kClubs, kDiamonds, kHearts, kSpades}) {
                    if (isTrumpSuit(suit) || seatLengthIn(suit) == 0) continue;
                    const bool dummyVoid = g.dummyHeldCounts[suit] == 0;
                    const bool dummyHigher =
                        !dummyVoid && seatRankIn(suit, 1) < dummyRankIn(suit, 1);
                    if (dummyVoid || dummyHigher) {
                        late = suit;
                        break;
                    }
                }
            }
            if (late != kNoSuit) {
                g.chosenSuit = late;
                g.chosenCardIndex = seatLengthIn(late) < 4 ? seatLengthIn(late) : 4;
                start.startWithCandidate = true;
                return searchDiscardAndRestore(v, start);
            }
        }
    } else {
        // 10.10 At the Advanced level the suit marked by the signals is avoided first.
        if (g.levelAdvanced != 0) {
            const std::int32_t marked = bestMarkedSuit();
            if (inSuitRange(marked)) start.avoidSuit = marked;
        }
        // 10.11 Over the opponents' high-level suit, a low card of it.
        if (theirLastBid(1) >= '4' && theirLastBid(1) <= '7' && theirLastBid(3) != 'D' &&
            leadLowInOpponentsSuit()) {
            return restoreAndAnswer(v, true);
        }
        // 10.12 and 10.13 The planned suit's low card, early from two low holdings, later from
        // a short holding beside partner's length with the ace and king out.
        const Suit planned = g.planSuitCount;
        if (inSuitRange(planned) && seatLengthIn(planned) > 0) {
            if (v.tricks < 5 && partnerLengthIn(planned) > 0 && seatRankIn(planned, 1) <= 8 &&
                partnerRankIn(planned, 1) <= 8) {
                answerLowestOf(planned);
                return restoreAndAnswer(v, true);
            }
            if (v.tricks >= 5 && partnerLengthIn(planned) >= 4 &&
                partnerRankIn(planned, 1) < kKing && seatLengthIn(planned) <= 2 &&
                seatRankIn(planned, 1) <= kTen && !isRankAccountedForIn(planned, kAce) &&
                !isRankAccountedForIn(planned, kKing)) {
                answerLowestOf(planned);
                return restoreAndAnswer(v, true);
            }
        }
        // 10.14 Two long suits: the one to set up with partner.
        if (v.following()) {
            std::int32_t a = 0;
            std::int32_t b = 0;
            if (longSuitsPattern(a, b) && findSuitToEstablishWithPartner()) {
                if (chooseLowestCardOfChosenSuit()) return restoreAndAnswer(v, true);
                g.playRuleFlagA = 0;
            }
        }
        // 10.15 A card of the suit the seat marked.
        if (pickMarkedSuitForSeat()) {
            start.startWithCandidate = true;
            return searchDiscardAndRestore(v, start);
        }
    }
    // The discard search and its vetting passes.
    return searchDiscardAndRestore(v, start);
}
