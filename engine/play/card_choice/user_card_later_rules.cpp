// The last rules over South's card: the defence plans and shown suits read after the chain
// while South defends, then the closing rules for every role (signal cards, count notes, and
// South declarer's plan memo).
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/card_choice/dummy_lengths.h"
#include "engine/play/card_choice/user_card_reading.h"
#include "engine/play/card_choice/user_card_reading_rules.h"

#include "engine/core/auction_records.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/play_state.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/valuation.h"
#include "engine/play/east_west/count_signals.h"
#include "engine/play/east_west/dummy_holding_patterns.h"
#include "engine/play/east_west/play_predicates.h"
#include "engine/play/following/fourth_hand_tests.h"
#include "engine/play/north_defence/defence_pickers.h"
#include "engine/play/north_defence/defence_suit_tests.h"
#include "engine/play/north_defence/main_block_rules.h"
#include "engine/play/opening_lead/lead_auction_picks.h"
#include "engine/play/support/card_inferences.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/defence_patterns.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/pattern_pickers.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/start_of_play_notes.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/top_honour_pickers.h"
#include "engine/play/support/void_suit_pickers.h"

namespace {

Rank dummyAt(const UserCardReading& r, Suit suit, int slot) {
    return heldRank(r.dummy, suit, slot);
}

bool dummyHoldsRank(const UserCardReading& r, Suit suit, Rank rank) {
    for (int slot = 1; slot <= 13; ++slot) {
        if (heldRank(r.dummy, suit, slot) == rank) return true;
    }
    return false;
}

// The first suit South was dealt none of; no suit when it was dealt all four.
Suit firstDealtVoid() {
    const std::int32_t suit = strainIndex(suitWithLength(0));
    return inSuitRange(suit) ? suit : kNoSuit;
}

// The card led to the second trick.
const TheDeckRec& secondTrickLead() {
    return sharedGlobal().trickHistory[2][1];
}

void planDefence(Suit suit, Seat seat, Flag flag) {
    AGlobal& g = sharedGlobal();
    g.defencePlanSuit = suit;
    g.defencePlanSeat = seat;
    g.defencePlanFlag = flag;
}

// R42 Fourth hand in notrump, discarding from the long suit South opened with a suit to run
// elsewhere: that suit is the defence's target. Answers whether it acted.
bool targetOpeningSuitWhenDiscarding(const UserCardReading& r) {
    AGlobal& g = sharedGlobal();
    if (r.targetKeptForLater || r.trumps || r.tricks < 2 || r.position != 4 ||
        r.suit != g.ledCardSuit || seatLengthIn(r.suitLed) != 0 || g.leaderLetter != 'S' ||
        playedCountOf(r.suit) >= 5 || workHandLength(r.suit) < 5 ||
        workHandRank(r.suit, 1) > kJack || findSuitWithMasterForPlay(kNoSuit) == 0) {
        return false;
    }
    g.defenceTarget = r.suit;
    return true;
}

// R43 A discouraging discard in notrump marks the suit as one North should not return; with the
// counted suit run down and South short in dummy's other suits, the discarded suit becomes the
// target. With reversed signals a high discard discourages in any contract.
void markDiscouragingDiscard(const UserCardReading& r) {
    AGlobal& g = sharedGlobal();
    const bool discard = r.suit != r.suitLed;
    const bool notrumpDiscouraging =
        !r.trumps && r.position >= 2 && r.tricks < 5 && discard &&
        (southSignalsReversed() ? (r.rank >= 5 && r.rank <= kJack) : r.rank <= 4);
    if (notrumpDiscouraging) {
        g.chosenSuit = r.suit;
        markSuitLedBySeat();
        const Suit counted = g.countedLongestSuit;
        if (!inSuitRange(counted) || counted == r.suit || holdingLength(r.dummy, r.suit) > 1 ||
            holdingLength(r.dummy, counted) < 2 || playedCountOf(counted) < 8) {
            return;
        }
        putCursorOnSouthsCard(r);
        const std::int32_t shortest = shortestSuitNotTrump();
        putCursorOnSouthsCard(r);
        if (!inSuitRange(shortest) || playedCountOf(shortest) != 4 || shortest != longestSuit() ||
            seatRankIn(shortest, seatLengthIn(r.suit)) >= 5 ||
            !inSuitRange(dummyMasterSuitOtherThan(counted))) {
            return;
        }
        g.defenceTarget = r.suit;
        return;
    }
    if (southSignalsReversed() && (r.position == 3 || r.position == 4) && r.tricks < 6 &&
        r.rank >= 5 && r.rank <= kJack && discard && !northIsWinning()) {
        g.chosenSuit = r.suit;
        markSuitLedBySeat();
    }
}

// R44 South winning with its own suit over dummy: South is to lead it.
void planOwnWinningSuit(const UserCardReading& r) {
    AGlobal& g = sharedGlobal();
    if ((r.position != 3 && r.position != 4) || r.suit != r.suitLed || !southCardWouldWin(r) ||
        dummyAt(r, r.suit, 1) >= seatRankIn(r.suit, 1) || (r.trumps && !trumpsAccountedFor()) ||
        seatRecordedSuit() != r.suit) {
        return;
    }
    g.defencePlanSeat = kSouth;
    g.defencePlanSuit = r.suit;
}

// R45 The trump ace and a singleton led after the ace-queen at the first trick: North is to
// lead South's singleton suit.
void planSingletonAfterAceQueen(const UserCardReading& r) {
    const AGlobal& g = sharedGlobal();
    const TheDeckRec& third = g.lastTrick[3];
    if (!r.trumps || r.position != 1 || r.tricks != 1 || g.lastTrick[1].rank != kAce ||
        third.rank != kQueen || seatRankIn(r.trumpSuit, 1) != kAce || seatLengthIn(r.suit) != 1 ||
        dummyAt(r, r.suit, 1) != kAce || dummyAt(r, r.suit, 3) < kJack || r.suit == third.suit ||
        r.trumpSuit == third.suit) {
        return;
    }
    planDefence(r.suit, kNorth, 1);
}

// R46 South's king, unblocked after North's lead, leaves the last card it leads: both cards
// are noted as South's first two of the suit.
void noteUnblockedKing(const UserCardReading& r) {
    AGlobal& g = sharedGlobal();
    if (r.position != 1 || r.tricks != 1 || r.suit != g.ledCardSuit || g.leaderLetter != 'N' ||
        workHandRank(r.suit, 2) != kKing || seatLengthIn(r.suit) != 1 ||
        holdingLength(r.dummy, r.suit) < 2) {
        return;
    }
    const TheDeckRec& first = g.lastTrick[3];
    g.playNoteTable[kSouth][r.suit][1] = {first.rank, first.suit, 0, kSouth};
    g.playNoteTable[kSouth][r.suit][2] = {r.rank, r.suit, 0, kSouth};
}

// R47 South's ace led at the second trick after the opening king: North is to lead the ace's
// suit.
void planAceSuitAfterKingLead(const UserCardReading& r) {
    AGlobal& g = sharedGlobal();
    const TheDeckRec& ace = secondTrickLead();
    if (!r.advanced || r.tricks != 2 || ace.seat != kSouth || ace.rank != kAce ||
        ace.suit == g.ledCardSuit || g.ledCardRank != kKing) {
        return;
    }
    g.defencePlanSuit = ace.suit;
    g.defencePlanSeat = kNorth;
}

// R48 A low card of a new suit after South's ace at the first trick in notrump: dummy's low
// doubleton suits are weighed for the plan.
void planAgainstDummyDoubleton(const UserCardReading& r) {
    const AGlobal& g = sharedGlobal();
    if (r.trumps || r.position != 1 || r.tricks != 1 || r.suit == g.ledCardSuit ||
        g.lastTrick[3].seat != kSouth || g.lastTrick[3].rank != kAce || !lastOpponentBidByRho()) {
        return;
    }
    if (r.rank <= 7 && seatRankIn(r.suit, 1) >= kKing && findDummyHighCardSuit()) {
        planDummyDoubletonSuit();
    }
}

// R49 South's ace switch after North's low opening lead in a suit South holds well with
// dummy's low singleton: North is to lead the ace's suit back.
void planAceSwitchOverDummySingleton(const UserCardReading& r) {
    const AGlobal& g = sharedGlobal();
    const TheDeckRec& ace = secondTrickLead();
    const Suit opening = g.ledCardSuit;
    if (r.tricks != 2 || ace.seat != kSouth || ace.rank != kAce || ace.suit == opening ||
        g.leaderLetter != 'N' || g.ledCardRank != 1 || workHandLength(opening) < 4 ||
        workHandRank(opening, 3) < kJack || workHandRank(opening, 4) > kTen ||
        holdingLength(r.dummy, opening) != 1 || dummyAt(r, opening, 1) > kTen || !r.trumps ||
        seatLengthIn(r.trumpSuit) == 0 || r.rank > kTen) {
        return;
    }
    planDefence(ace.suit, kNorth, 1);
}

// R50 A discard from the counted long suit headed by South's ace, dummy's length untouched:
// an encouraging card (eight to jack; six or lower when reversed) shows the suit.
void showAceHeadedLongSuit(const UserCardReading& r) {
    const AGlobal& g = sharedGlobal();
    if (r.position < 2 || r.suit == r.suitLed || r.rank >= kQueen ||
        r.suit != g.countedLongestSuit || seatRankIn(r.suit, 1) != kAce ||
        playedCountOf(r.suit) != 0 ||
        holdingLength(r.dummy, r.suit) != dummyOriginalLengthOf(r.suit)) {
        return;
    }
    const bool encouraging =
        southSignalsReversed() ? r.rank <= 5 : (r.rank >= 7 && r.rank <= kJack);
    if (encouraging) showSouthsSuit(r.suit);
}

// R51 Third hand under North's winning ace, dummy's king or a ruffing singleton in the way (or
// a trump at the first trick): the suit South would have North lead next is shown, unless the
// target already set is South's ace suit early in the play.
void askUnderPartnersAce(const UserCardReading& r) {
    AGlobal& g = sharedGlobal();
    if (!r.trumps || r.position != 3 || !northIsWinning() || g.trickWinningCard.rank != kAce) {
        return;
    }
    if (!dummyControlsSuit() && !(r.tricks == 0 && r.suit == r.trumpSuit)) return;
    const std::int32_t target = g.defenceTarget;
    const bool keepTarget = inSuitRange(target) && r.tricks >= 1 && r.tricks <= 4 &&
                            target != r.suitLed && target != r.trumpSuit &&
                            seatRankIn(target, 1) == kAce;
    if (keepTarget) return;
    g.defenceTarget = g.trickWinningCard.suit;
    // Asked without playing, so the answer is the picker's suit, not the target itself.
    const Suit asked = suitSouthWouldAskFor(g.defenceTarget, true);
    if (inSuitRange(asked)) showSouthsSuit(asked);
}

// R52 South's opening lead of the two or three of its bid suit after its overcall, with a trump
// dealt: the void the lead shows, for the ruff.
void showVoidByLowLead(const UserCardReading& r) {
    const AGlobal& g = sharedGlobal();
    if (!r.advanced || !r.trumps || r.position != 1 || r.tricks != 0 ||
        (g.weakJumpOvercallLetter() != 'S' && g.overcallMark != 'S') ||
        workHandLength(r.trumpSuit) == 0 || r.rank > 2 || ourLastBidStrainIndex() != r.suit) {
        return;
    }
    const std::int32_t voidSuit = voidSuitToShow();
    if (inSuitRange(voidSuit)) showSouthsSuit(voidSuit);
}

// R53 A nine to jack opening lead, South short of honours under dummy's ten or better second:
// the suit South would lead.
void leadAfterMiddleOpeningLead(UserCardReading& r) {
    const AGlobal& g = sharedGlobal();
    if (!r.advanced || !r.trumps || r.tricks != 1 || g.ledCardRank < 8 || g.ledCardRank > kJack ||
        seatRankIn(r.suit, 1) >= kQueen || dummyAt(r, r.suit, 2) < kTen) {
        return;
    }
    r.scratch = recordSuitSouthWouldLead();
}

// R54 South's master led at the second trick after North's lead, the count of the suit and
// dummy's winning suit nearly complete: South's lead, and the plan to go on with its suit.
void leadMasterWithCountKnown(UserCardReading& r) {
    const AGlobal& g = sharedGlobal();
    if (!r.trumps || r.position != 1 || r.tricks != 1 || g.leaderLetter != 'N' ||
        trumpsAccountedFor() || partnerTrumpMark()) {
        return;
    }
    if (dummyAt(r, r.suit, 2) >= kTen && holdingLength(r.dummy, r.suit) >= 3 && holdsMasterCard() &&
        seatLengthIn(r.suit) + playedCountOf(r.suit) +
                holdingLength(r.dummy, g.lastTrickWinner.suit) >=
            12) {
        r.scratch = recordSuitSouthWouldLead();
        planDefence(r.suit, kSouth, 1);
    }
}

// R55 After South's ace lead, their first and fourth calls in one side strain: the suit South
// would lead.
void leadAfterAceAgainstTheirSuit(UserCardReading& r) {
    const AGlobal& g = sharedGlobal();
    if (!r.trumps || r.tricks != 1 || g.leaderLetter != 'S' || g.ledCardRank != kAce ||
        holdingLength(r.dummy, g.ledCardSuit) < 2 || workHandLength(r.suit) < 3) {
        return;
    }
    const char theirFourth = theirSavedCallD(kCallStrain);
    if (theirFourth != kNotrumpLetter && theirFourth == theirSavedCallA(kCallStrain) &&
        theirFourth != g.callStrain) {
        r.scratch = recordSuitSouthWouldLead();
    }
}

// R56 At the second trick after North's side-suit lead, South's master of its suit with North
// signalling interest in a suit and not yet out of trumps: the suit South would lead is shown.
void leadMasterAfterPartnersSignal(UserCardReading& r) {
    const AGlobal& g = sharedGlobal();
    if (!r.trumps || r.tricks != 1 || g.leaderLetter != 'N' || !inSuitRange(g.ledCardSuit) ||
        g.ledCardSuit == r.trumpSuit) {
        return;
    }
    if (holdsMasterCard() && !partnerTrumpMark() && pickSuitOfPartnerSignal()) {
        putCursorOnSouthsCard(r);
        r.scratch = recordSuitSouthWouldLead();
    }
}

// R57 South's second card returned in North's low opening-lead suit shows a higher-ranking
// suit where dummy's low doubleton lies under South's four cards headed by an honour.
void showSuitOverDummyDoubleton(const UserCardReading& r) {
    const AGlobal& g = sharedGlobal();
    if (!r.trumps || r.position != 1 || r.slot != 2 || r.tricks != 1 || g.leaderLetter != 'N' ||
        g.ledCardRank > 4 || partnerRecordedSuit() != kNoSuit) {
        return;
    }
    if (r.suit != g.ledCardSuit || r.suit == r.trumpSuit || holdingLength(r.dummy, r.suit) == 0 ||
        workHandLength(r.trumpSuit) > 3 || !partnerLeadLooksLow()) {
        return;
    }
    putCursorOnSouthsCard(r);
    const std::int32_t doubleton = dummyLowDoubletonSuit();
    if (!inSuitRange(doubleton) || bridgeSuitRank(doubleton) <= bridgeSuitRank(r.suit) ||
        dummyAt(r, doubleton, 1) >= seatRankIn(doubleton, 1) || seatLengthIn(doubleton) != 4 ||
        workHandRank(doubleton, 1) < kQueen || seatRankIn(doubleton, 2) >= kQueen ||
        workHandRank(r.suit, 3) < 6) {
        return;
    }
    showSouthsSuit(doubleton);
}

// R58 A long suit of South's after North's lead, nearly all of it counted: the suit South would
// lead.
void leadWhenLongSuitCounted(UserCardReading& r) {
    const AGlobal& g = sharedGlobal();
    if (!r.trumps || r.tricks != 1 || g.leaderLetter != 'N' || workHandLength(r.suit) < 6 ||
        seatRankIn(r.suit, 1) > kJack || holdingLength(r.dummy, r.suit) == 0) {
        return;
    }
    const int counted = seatLengthIn(r.suit) + playedCountOf(r.suit);
    if (counted >= 12 || ((counted == 10 || counted == 11) && g.ledCardRank <= 4)) {
        r.scratch = recordSuitSouthWouldLead();
    }
}

// R59 North's opening-lead suit, South's king dropped under the ace: the suit South would lead.
void leadAfterAceKingFell(UserCardReading& r) {
    const AGlobal& g = sharedGlobal();
    if (!r.trumps || r.tricks != 2 || g.leaderLetter != 'N' || g.ledCardSuit != r.suit ||
        workHandRank(r.suit, 2) != kKing || playedRank(r.suit, 1) != kAce ||
        playedRank(r.suit, 2) != kKing || seatLengthIn(r.trumpSuit) == 0 ||
        holdingLength(r.dummy, r.suit) == 0) {
        return;
    }
    r.scratch = recordSuitSouthWouldLead();
}

// R61 South's lowest card led again from a long king-second suit after North's two at the
// first trick: the suit South would lead.
void leadFromLongKingSuit(UserCardReading& r) {
    const AGlobal& g = sharedGlobal();
    if (!r.trumps || r.position != 1 || r.tricks != 1 || r.suit == r.trumpSuit ||
        r.slot != seatLengthIn(r.suit) || g.leaderLetter != 'S') {
        return;
    }
    if (workHandRank(r.suit, 2) == kKing && workHandRank(r.suit, 3) < kQueen &&
        workHandLength(r.suit) >= 6 && g.lastTrick[3].rank == 1 &&
        workHandLength(r.trumpSuit) > 0 && holdingLength(r.dummy, r.suit) >= 2 &&
        dummyAt(r, r.suit, 1) < kQueen && playedRank(r.suit, 2) < kQueen &&
        pickSideSuitSeatIsVoidIn()) {
        putCursorOnSouthsCard(r);
        r.scratch = recordSuitSouthWouldLead();
    }
}

// R62 South's queen left behind declarer's jack (or ace and jack) in notrump: the suit South
// would lead, kept only when it is a good ace suit of South's.
void leadAfterDeclarerShowedJack(UserCardReading& r) {
    AGlobal& g = sharedGlobal();
    if (!r.advanced || r.trumps || r.position < 2 || seatLengthIn(r.suitLed) != 0 ||
        r.tricks >= 5 || seatRankIn(r.suit, 1) != kQueen) {
        return;
    }
    const Seat declarer = g.contractDeclarer;
    const TheDeckRec& top = g.suitCardsOut[r.suit][1];
    const TheDeckRec& second = g.suitCardsOut[r.suit][2];
    const bool byDeclarer = declarer != kSouth && declarer != kNorth && declarer != r.dummy;
    if (!byDeclarer || top.seat != declarer ||
        !(top.rank == kJack ||
          (top.rank == kAce && second.rank == kJack && second.seat == declarer))) {
        return;
    }
    r.scratch = recordSuitSouthWouldLead();
    const Suit shown = g.signalSuit;
    const bool goodAceSuit = inSuitRange(shown) && seatRankIn(shown, 1) == kAce &&
                             seatRankIn(shown, 2) >= kJack && seatLengthIn(shown) >= 4;
    if (!goodAceSuit) {
        g.signalSuit = 0;
        recordSeatSuit();
    }
}

// R63 Against four of a major after the side's notrump over theirs, South short in trumps with
// a void ranking above its suit in dummy's holding: South's suit is shown. Answers whether it
// acted.
bool showSuitBelowVoid(const UserCardReading& r) {
    const AGlobal& g = sharedGlobal();
    CallChars ours{};
    ourLastBid(ours);
    if (!r.advanced || !r.trumps || g.callLevel != '4' ||
        (g.callStrain != 'h' && g.callStrain != 's') || r.position != 1 || r.tricks != 1 ||
        g.leaderLetter != 'N' || g.ledCardSuit == r.trumpSuit || partnerRecordedSuit() != kNoSuit ||
        workHandLength(r.trumpSuit) < 1 || workHandLength(r.trumpSuit) > 2 ||
        theirLastBid(kCallStrain) != kNotrumpLetter || ours[kCallStrain] != kNotrumpLetter ||
        theirLastBid(kCallLevel) >= ours[kCallLevel] || partnerTrumpMark() ||
        !pickSideSuitSeatIsVoidIn() || g.chosenSuit == r.trumpSuit) {
        return false;
    }
    const Suit voidSuit = firstDealtVoid();
    if (bridgeSuitRank(voidSuit) <= bridgeSuitRank(r.suit) ||
        holdingLength(r.dummy, voidSuit) == 0) {
        return false;
    }
    showSouthsSuit(r.suit);
    return true;
}

// R64 North's low opening lead returned after its ace won, South short in trumps with a suit
// to run: the suit South would lead.
void leadBackAfterPartnersAce(UserCardReading& r) {
    const AGlobal& g = sharedGlobal();
    if (r.position != 1 || r.tricks != 1 || !r.trumps || g.leaderLetter != 'N' ||
        partnerRecordedSuit() != kNoSuit || workHandLength(r.trumpSuit) > 2) {
        return;
    }
    const Rank lead = g.ledCardRank;
    const Rank southLowest = seatRankIn(g.ledCardSuit, seatLengthIn(g.ledCardSuit));
    putCursorOnSouthsCard(r);
    const bool lowLead =
        lead == 1 || (lead >= 2 && lead <= 4 && isEquivalentCard(lead, southLowest));
    if (lowLead && r.suit == g.ledCardSuit && r.suit != r.trumpSuit &&
        holdingLength(r.dummy, r.suit) >= 2 && playedRank(r.suit, 1) == kAce &&
        findSuitWithMasterForPlay(r.scratch) > 0) {
        r.scratch = recordSuitSouthWouldLead();
    }
}

// R66 South's singleton honour led at the third trick after North discarded, North showing a
// suit and a ruff to come: South's singleton suit is shown.
void showSingletonForRuff(const UserCardReading& r) {
    const AGlobal& g = sharedGlobal();
    if (!r.trumps || r.position != 1 || r.tricks != 2) return;
    const std::int32_t ruffSuit = suitLeftForPartnerRuff();
    putCursorOnSouthsCard(r);
    if (!inSuitRange(ruffSuit) || ruffSuit == r.suit || partnerTrumpMark() ||
        workHandLength(r.trumpSuit) < 3 || g.lastTrick[3].seat != kNorth ||
        g.lastTrick[3].suit == g.lastTrick[1].suit || r.suit == r.trumpSuit ||
        workHandLength(r.suit) != 1 || workHandRank(r.suit, 1) < kJack || holdsMasterCard() ||
        r.rank >= dummyAt(r, r.suit, 1) || !inSuitRange(partnerRecordedSuit()) ||
        partnerRecordedSuit() == r.suit || seatRecordedSuit() != kNoSuit) {
        return;
    }
    showSouthsSuit(r.suit);
}

// R67 Notrump, third hand with an opponent's ace winning: when South's suit is set up and an
// ace above it can be cashed, South's lead is shown and its suit becomes the target.
void leadAfterOwnSuitSetUp(UserCardReading& r) {
    AGlobal& g = sharedGlobal();
    if (r.trumps || r.position != 3 || r.tricks >= 5 || northIsWinning()) return;
    if (findSuitWithMasterForPlay(r.scratch) < 1 || g.trickWinningCard.rank != kAce ||
        g.lastTrickWinner.suit != r.suit || playedCountOf(r.suit) >= 7) {
        return;
    }
    if (!findAceSuitToCash(r.suit) || bridgeSuitRank(g.chosenSuit) <= bridgeSuitRank(r.suit)) {
        return;
    }
    putCursorOnSouthsCard(r);
    r.scratch = recordSuitSouthWouldLead();
    g.defenceTarget = r.suit;
}

// R68 A switch after North's opening five, dummy and South both short and low there: North's
// suit stays the target.
void keepPartnersFiveLeadSuit(const UserCardReading& r) {
    AGlobal& g = sharedGlobal();
    const Suit opening = g.ledCardSuit;
    if (r.trumps || r.position != 1 || r.tricks != 1 || r.suit == opening ||
        g.leaderLetter != 'N' || g.ledCardRank != 4) {
        return;
    }
    if (holdingLength(r.dummy, opening) <= 1 && dummyAt(r, opening, 1) < 4 &&
        workHandLength(opening) <= 2 && seatRankIn(opening, 1) < 4) {
        g.defenceTarget = opening;
    }
}

// R73 After the opening jack in notrump, the ace won by an opponent (not dummy) while the king
// is neither played nor in dummy: the suit is the target, for the defender without the king
// or for South declaring with North as dummy.
void targetAfterJackLead(const UserCardReading& r) {
    AGlobal& g = sharedGlobal();
    if (r.trumps || g.ledCardRank != kJack || r.dummy == kSouth) return;
    const auto kingOut = [&](Suit suit) {
        g.curSuit = suit;
        const bool out = !highCardPlayedInSuit(kKing) && !dummyHoldsRank(r, suit, kKing);
        putCursorOnSouthsCard(r);
        return out;
    };
    const TheDeckRec& winner = g.trickWinningCard;
    const TheDeckRec& lastWinner = g.lastTrickWinner;
    Suit suit = kNoSuit;
    if (r.tricks == 0 && r.position == 4 && winner.rank == kAce && winner.seat != r.dummy &&
        winner.seat != kNorth && kingOut(r.suit)) {
        suit = r.suit;
    } else if (r.tricks == 1 && lastWinner.rank == kAce && lastWinner.seat != r.dummy &&
               lastWinner.seat != kNorth && kingOut(g.ledCardSuit)) {
        suit = g.ledCardSuit;
    }
    if (!inSuitRange(suit)) return;
    const bool defenderWithoutKing = r.defending && !seatHoldsRankIn(suit, kKing);
    const bool declaringOppositeNorth = g.contractDeclarer == kSouth && r.dummy == kNorth;
    if (defenderWithoutKing || declaringOppositeNorth) g.defenceTarget = suit;
}

// R74 The suit to show once South's own suit is run down: a top sequence, or an ace, in a suit
// dummy holds.
void showStrongSuit(const UserCardReading& r) {
    const AGlobal& g = sharedGlobal();
    if (!r.advanced || !r.defending || r.tricks >= 3) return;
    const bool fourthInSideSuit =
        r.trumps && r.position == 4 && r.suit == r.suitLed && r.suit != r.trumpSuit &&
        northIsWinning() && playedCountOf(r.suit) >= 7 &&
        seatRankIn(r.suit, 1) < g.trickWinningCard.rank && seatLengthIn(r.suit) >= 2;
    const bool leadingInNotrump =
        !r.trumps && r.position == 1 && playedCountOf(r.suit) >= 8 && seatLengthIn(r.suit) >= 2;
    if (!fourthInSideSuit && !leadingInNotrump) return;
    // A top sequence in a suit dummy holds two or more of (in a trump contract, a side suit
    // other than South's); else an ace in another suit dummy holds.
    const auto topSequenceSuit = [&](bool (*picker)()) {
        putCursorOnSouthsCard(r);
        if (!picker()) return kNoSuit;
        const Suit found = g.chosenSuit;
        if (fourthInSideSuit && (found == r.suit || found == r.trumpSuit)) return kNoSuit;
        return holdingLength(r.dummy, found) >= 2 ? found : kNoSuit;
    };
    Suit shown = topSequenceSuit(pickSuitHeadedByAceKingQueen);
    if (!inSuitRange(shown)) shown = topSequenceSuit(pickSuitHeadedByAceKing);
    if (!inSuitRange(shown)) {
        putCursorOnSouthsCard(r);
        if (findAceSuitOtherThanLead() && g.chosenSuit != r.suit &&
            holdingLength(r.dummy, g.chosenSuit) > 0) {
            shown = g.chosenSuit;
        }
    }
    if (inSuitRange(shown)) showSouthsSuit(shown);
}

// R75 Third hand at the first trick in notrump in the suit South bid, its long broken honour
// suit under dummy's weak holding: the suit is South's.
void showOwnBidSuit(const UserCardReading& r) {
    const AGlobal& g = sharedGlobal();
    if (r.trumps || !r.defending || r.position != 3 || r.tricks != 0 ||
        g.trickWinningCard.rank >= kTen || workHandRank(r.suit, 1) >= kAce ||
        workHandRank(r.suit, 2) < kJack || workHandRank(r.suit, 3) != kTen ||
        workHandLength(r.suit) < 5 || holdingLength(r.dummy, r.suit) < 2 ||
        dummyAt(r, r.suit, 2) > 8 || !sideLastBidMadeBy('S') || ourLastBidStrainIndex() != r.suit ||
        findSuitWithMasterForPlay(r.suit) == 0) {
        return;
    }
    showSouthsSuit(r.suit);
}

// R76 South's second card led again after the king or ace of the suit fell, South having made
// the side's last bid and holding a void ranking above the suit noted before: the void suit is
// shown, for the ruff.
void showVoidAfterOwnSuit(const UserCardReading& r) {
    const AGlobal& g = sharedGlobal();
    if (!r.trumps || r.position != 1 || r.slot != 2 || r.tricks != 1 || g.callLevel >= '6' ||
        r.suit == r.trumpSuit) {
        return;
    }
    if (workHandLength(r.trumpSuit) == 0 || workHandRank(r.suit, 1) < kKing ||
        seatRankIn(r.suit, 2) >= kQueen || playedRank(r.suit, 1) < kKing ||
        playedRank(r.suit, 2) >= kQueen || !sideLastBidMadeBy('S') || g.lastTrick[3].rank != 1 ||
        ourSeatMark() != kUnset || dummyAt(r, r.suit, 1) >= seatRankIn(r.suit, 2) || !hasVoid()) {
        return;
    }
    const Suit voidSuit = firstDealtVoid();
    if (bridgeSuitRank(voidSuit) > bridgeSuitRank(r.scratch)) showSouthsSuit(voidSuit);
}

// R77 A singleton of the counted long suit led at the second trick after North's low lead in
// another suit: North is to lead South's suit for the ruff.
void planSingletonOfLongSuit(const UserCardReading& r) {
    const AGlobal& g = sharedGlobal();
    if (!r.trumps || g.callLevel >= '6' || !r.defending || r.position != 1 || r.slot != 1 ||
        r.tricks != 1 || r.suit == r.trumpSuit || workHandLength(r.suit) != 1 ||
        holdsMasterCard() || r.suit != g.countedLongestSuit || workHandLength(r.trumpSuit) == 0 ||
        g.leaderLetter != 'N' || g.ledCardSuit == r.suit || g.ledCardRank > 5) {
        return;
    }
    planDefence(r.suit, kNorth, 1);
}

// R78 A singleton side suit led at the second trick after North's two in South's long ace
// suit: the singleton suit is shown.
void showSingletonAfterPartnersTwo(const UserCardReading& r) {
    const AGlobal& g = sharedGlobal();
    const Suit opening = g.ledCardSuit;
    if (!r.advanced || !r.trumps || !r.defending || r.position != 1 || r.slot != 1 ||
        r.tricks != 1 || g.ledCardRank != 1 || workHandLength(opening) < 5 ||
        workHandRank(opening, 1) != kAce || seatRankIn(opening, 1) >= kQueen ||
        dummyAt(r, opening, 2) < kTen || seatLengthIn(r.trumpSuit) < 2 ||
        seatLengthIn(r.suit) != 1 || r.suit == r.trumpSuit) {
        return;
    }
    showSouthsSuit(r.suit);
}

}  // namespace

void readLaterDefenceRules(UserCardReading& r) {
    putCursorOnSouthsCard(r);
    const bool targetSet = targetOpeningSuitWhenDiscarding(r);  // R42
    putCursorOnSouthsCard(r);
    if (!targetSet) markDiscouragingDiscard(r);  // R43
    putCursorOnSouthsCard(r);
    planOwnWinningSuit(r);  // R44
    putCursorOnSouthsCard(r);
    planSingletonAfterAceQueen(r);  // R45
    putCursorOnSouthsCard(r);
    noteUnblockedKing(r);  // R46
    putCursorOnSouthsCard(r);
    planAceSuitAfterKingLead(r);  // R47
    putCursorOnSouthsCard(r);
    planAgainstDummyDoubleton(r);  // R48
    putCursorOnSouthsCard(r);
    planAceSwitchOverDummySingleton(r);  // R49
    putCursorOnSouthsCard(r);
    showAceHeadedLongSuit(r);  // R50
    putCursorOnSouthsCard(r);
    askUnderPartnersAce(r);  // R51
    putCursorOnSouthsCard(r);
    showVoidByLowLead(r);  // R52
    putCursorOnSouthsCard(r);
    leadAfterMiddleOpeningLead(r);  // R53
    putCursorOnSouthsCard(r);
    leadMasterWithCountKnown(r);  // R54
    putCursorOnSouthsCard(r);
    leadAfterAceAgainstTheirSuit(r);  // R55
    putCursorOnSouthsCard(r);
    leadMasterAfterPartnersSignal(r);  // R56
    putCursorOnSouthsCard(r);
    showSuitOverDummyDoubleton(r);  // R57
    putCursorOnSouthsCard(r);
    leadWhenLongSuitCounted(r);  // R58
    putCursorOnSouthsCard(r);
    leadAfterAceKingFell(r);  // R59
    putCursorOnSouthsCard(r);
    leadFromLongKingSuit(r);  // R61
    putCursorOnSouthsCard(r);
    leadAfterDeclarerShowedJack(r);  // R62
    putCursorOnSouthsCard(r);
    const bool voidShown = showSuitBelowVoid(r);  // R63
    putCursorOnSouthsCard(r);
    if (!voidShown) leadBackAfterPartnersAce(r);  // R64
    putCursorOnSouthsCard(r);
    showSingletonForRuff(r);  // R66
    putCursorOnSouthsCard(r);
    leadAfterOwnSuitSetUp(r);  // R67
    putCursorOnSouthsCard(r);
    keepPartnersFiveLeadSuit(r);  // R68
}

void readClosingRules(UserCardReading& r) {
    AGlobal& g = sharedGlobal();
    putCursorOnSouthsCard(r);
    // R69 At the second trick in notrump, the last trick's cards placing the missing honours:
    // South is to lead the suit of the last trick's winner.
    if (r.advanced && r.defending && !r.trumps && r.tricks == 1 &&
        countCardsBetweenLastTrickCards()) {
        planDefence(g.lastTrickWinner.suit, kSouth, 0);
    }
    putCursorOnSouthsCard(r);
    // R70 In notrump a third-hand card under South's own suit's winner is a count signal.
    if (r.defending && !r.trumps && r.position == 3 && g.lastTrick[3].seat == kSouth &&
        g.lastTrickWinner.suit == r.suit) {
        const int dealt = workHandLength(r.suit);
        const bool shape = (dealt == 3 && workHandRank(r.suit, 2) < kQueen) || dealt == 5;
        if (shape && playedCountOf(r.suit) == 4 && holdingLength(r.dummy, r.suit) <= 1) {
            recordSignalCard();
        }
    }
    putCursorOnSouthsCard(r);
    // R71 Third hand at the first trick in notrump, dummy winning low over a middle lead and
    // South without an honour: the card is a signal card.
    if (r.advanced && r.defending && !r.trumps && r.position == 3 && r.tricks == 0 &&
        workHandRank(r.suit, 1) <= 7 && dummyAt(r, r.suit, 1) <= kTen &&
        g.trickWinningCard.seat == r.dummy && g.trickWinningCard.rank <= kTen && r.ledRank >= 3 &&
        r.ledRank <= 7) {
        recordSignalCard();
    }
    putCursorOnSouthsCard(r);
    // R72 South fourth after North's count in the suit: South's count value of the suit, kept
    // exact after North's high-low, one less once enough is known.
    if (r.advanced && r.defending && r.position == 4 && partnerShowedEven()) {
        const std::int32_t value = partnerCountSignal();
        const Rank first = g.signalCardTable[kNorth][r.suit][1].rank;
        const Rank second = g.signalCardTable[kNorth][r.suit][2].rank;
        if (value == 0 && second < first) {
            storeSignalCountValue(0);
        } else if ((value >= 2 && (!r.trumps || trumpsAccountedFor())) ||
                   (value >= 3 && r.trumps)) {
            storeSignalCountValue(1);
        }
    }
    putCursorOnSouthsCard(r);
    targetAfterJackLead(r);  // R73
    putCursorOnSouthsCard(r);
    showStrongSuit(r);  // R74
    putCursorOnSouthsCard(r);
    showOwnBidSuit(r);  // R75
    putCursorOnSouthsCard(r);
    showVoidAfterOwnSuit(r);  // R76
    putCursorOnSouthsCard(r);
    planSingletonOfLongSuit(r);  // R77
    putCursorOnSouthsCard(r);
    showSingletonAfterPartnersTwo(r);  // R78
    putCursorOnSouthsCard(r);
    // R79 South declaring notrump above the two level, winning fourth early: the side's top
    // cards of the suit are noted for the plan.
    if (r.advanced && !r.trumps && g.contractDeclarer == kSouth && r.position == 4 &&
        southCardWouldWin(r) && g.callLevel > '2' &&
        ((r.tricks == 1 && !sidePlannedCurrentSuit()) || (r.tricks == 0 && g.callLevel >= '6'))) {
        noteTopCardsForLeadSuit();
    }
}
