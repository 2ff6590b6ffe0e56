// A defender playing second to a trick: the entry, the early rules for suit contracts, the
// hand-over after dummy's lead, the short holdings and the seat holding the master over a
// high card in dummy.
#include "engine/core/game_test.h"
#include "engine/play/second_hand/defender_second_hand.h"

#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/claims.h"
#include "engine/core/hand_shape.h"
#include "engine/core/play_state.h"
#include "engine/core/seats.h"
#include "engine/core/trick.h"
#include "engine/play/card_choice/development_finders.h"
#include "engine/play/card_choice/void_card_choice.h"
#include "engine/play/east_west/defender_second_hand_questions.h"
#include "engine/play/east_west/play_predicates.h"
#include "engine/play/east_west/second_hand_predicates.h"
#include "engine/play/east_west_defence/dummy_long_suit.h"
#include "engine/play/north_defence/defence_card_routines.h"
#include "engine/play/north_defence/defence_suit_tests.h"
#include "engine/play/north_defence/shared_play_tests.h"
#include "engine/play/notrump/dealt_hand_suits.h"
#include "engine/play/second_hand/defender_second_terms.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/void_suit_pickers.h"

namespace defender_second {
namespace {

// The seat holds the master trump, the side's trump honours do not all win and one more
// trick would not set the contract.
bool masterTrumpBeforeSetting(const Terms& t) {
    sharedGlobal().curSuit = t.trumps;
    return atLed(t, trumpMasterCannotSet());
}

// Rule 1. Void in a side suit with touching top trumps: ruff with the lowest trump when two
// more tricks set the contract with two trumps, or three more with three or more.
bool ruffLowWithTouchingTrumps(Terms& t) {
    AGlobal& g = sharedGlobal();
    if (t.basic() || !t.tc() || t.led == t.trumps || t.holds()) return false;
    if (!masterTrumpBeforeSetting(t)) return false;
    const Suit tr = t.trumps;
    if (t.own(tr, 1) != t.own(tr, 2) + 1) return false;
    const bool two = t.own(tr, 3) == kNoCard && t.set(2);
    const bool three = t.own(tr, 3) != kNoCard && t.set(3);
    if (!two && !three) return false;
    g.curSuit = tr;
    g.curCardIndex = seatLengthIn(tr);
    t.ctx.decided = 1;
    recordCardToPlay();
    return true;
}

// Rule 2. Void, early, with a single master trump and the contract not yet at risk: the void
// choice of ruff, discard or signal.
bool singleMasterTrump(Terms& t) {
    if (t.basic() || t.tricks >= 8 || t.holds() || t.set(1) || !t.tc()) return false;
    if (!masterTrumpBeforeSetting(t) || t.own(t.trumps, 2) != kNoCard) return false;
    if (!atLed(t, chooseCardWhenVoidOrSignal())) return false;
    takeChosenCard(t.ctx.decided);
    return true;
}

enum class NoTrumps { NotApplied, Ended, ToPhaseThree };

// Rule 3. No trumps left and the trick not partner's: a low card of a side suit to play, kept
// for a suit the seat has begun to play, unless a strong suit over dummy is kept for later.
NoTrumps noTrumpsLeft(Terms& t) {
    AGlobal& g = sharedGlobal();
    if (!t.tc() || t.own(t.trumps, 1) != kNoCard || g.trickWinningCard.seat == t.partner) {
        return NoTrumps::NotApplied;
    }
    if (!atLed(t, pickLowSideSuitToPlay())) return NoTrumps::NotApplied;
    const Suit chosen = g.chosenSuit;
    const bool onePlayed = workHandLength(t.led) - t.count() == 1;
    if (t.holds() && (t.led != chosen || !onePlayed)) return NoTrumps::NotApplied;
    if (atLed(t, pickSuitHighOverDummyFour())) return NoTrumps::NotApplied;
    g.chosenSuit = chosen;
    if (t.led == chosen && onePlayed) {
        playChosenSuitLowOrTop(t.ctx.decided);
    } else if (!t.basic()) {
        playTryCard(t.ctx.decided);
        followSuitLowOrOver(t.ctx.decided);
    } else if (seatLengthIn(chosen) > 0) {
        g.curSuit = chosen;
        g.curCardIndex = seatLengthIn(chosen);
        t.ctx.decided = 1;
    }
    // A card of a suit the seat holds ends the rule set; a card left in the suit led, which the
    // seat cannot follow, goes on to the short holdings.
    if (!t.ctx.decided || seatLengthIn(g.curSuit) > 0) return NoTrumps::Ended;
    return NoTrumps::ToPhaseThree;
}

// Rules 4 and 5. Dummy void in a side suit and the seat's second card beating the card led
// (with two cards at most when dummy has no trumps left): win cheaply or play low.
bool overDummysVoid(Terms& t) {
    const bool dummyTrumps = t.dummyHoldsTrumps();
    if (!dummyTrumps && t.own(3) != kNoCard) return false;
    if (t.trumpsLed() || t.dummyHolds() || t.own(2) <= t.winner()) return false;
    winOrLow(t);
    return true;
}

// Rule 6. A doubleton master whose second card beats dummy and the card led: the second card
// when dummy's top card is the jack or lower, or when one more trick sets the contract.
bool doubletonMaster(Terms& t) {
    if (t.own(3) != kNoCard || !t.master()) return false;
    if (t.own(2) <= t.dum(1) || t.own(2) <= t.winner()) return false;
    const bool lowDummy = t.dum(1) != kNoCard && t.dum(1) <= kJack;
    if (!lowDummy && !t.set(1)) return false;
    cardPlus(t, 2);
    return true;
}

// Rule 7. A short honour over dummy and the card led: the top card in a game, late in the
// suit, or with partner shown out; not in notrump into dummy's long suit with honours.
bool shortHonour(Terms& t) {
    if (t.own(3) != kNoCard) return false;
    if (t.trumpsLed() && t.master()) return false;
    if (t.own(1) <= t.dum(1) || t.own(1) <= t.winner()) return false;
    const bool lowDummy = t.dum(1) != kNoCard && t.dum(1) <= kJack;
    if (!lowDummy && !t.set(1)) return false;
    if (t.nt() && t.led == t.longSuit() && t.dum(3) != kNoCard && t.dum(1) >= kJack &&
        t.played(2) >= kJack) {
        return false;
    }
    if (!atLed(t, isGameContract()) && t.played(6) == kNoCard &&
        !atLed(t, partnerShowedOutOfCurrentSuit())) {
        return false;
    }
    topCard(t);
    return true;
}

// Rule 8. Notrump at trick two: the seat's low lead was won by the king over partner's jack,
// the seat holds the master of dummy's long suit: cash it and plan the switch to a major.
bool switchPlanAfterOpeningLead(Terms& t) {
    AGlobal& g = sharedGlobal();
    const Suit ol = g.ledCardSuit;
    if (!t.advanced() || !t.nt() || t.tricks != 1 || !t.seatMadeOpeningLead()) return false;
    if (!inSuitRange(ol) || ol == t.led || g.ledCardRank > kFive) return false;
    if (!t.master() || t.own(1) <= t.winner() || t.dum(ol, 2) != kNoCard) return false;
    if (g.lastTrick[3].rank != kJack || t.dealt(ol, 1) != kQueen) return false;
    if (g.lastTrickWinner.rank != kKing || t.dum(3) != kJack || t.led != t.longSuit()) {
        return false;
    }
    if (atLed(t, dummyMasterSuitOtherThan(t.led)) == kNoSuit) return false;
    topCard(t);
    g.defenceTarget = ol;
    g.defencePlanSuit = ol == kSpades ? kHearts : kSpades;
    g.defencePlanSeat = g.curSeat;
    g.defencePlanFlag = 1;
    return true;
}

// Phase 3: the short holdings. True when a rule decided.
bool shortHoldings(Terms& t) {
    // Rules 4 and 5: over dummy's void.
    if (overDummysVoid(t)) return true;
    // Rule 6: a doubleton master.
    if (doubletonMaster(t)) return true;
    // Rule 7: a short honour over dummy.
    if (shortHonour(t)) return true;
    // Rule 8: the switch plan after the opening lead.
    return switchPlanAfterOpeningLead(t);
}

// Rule 10. Dummy opened a weak notrump and holds 16 to 18 points, the seat has ten or more:
// cash the top card with a short honour suit planned after partner's honour lead.
bool weakNotrumpOpposite(Terms& t) {
    const AGlobal& g = sharedGlobal();
    if (!t.nt() || t.level() < 1 || t.level() > 2) return false;
    if (theirLastBid(static_cast<std::int32_t>(kCallLetter)) != g.dummyLetter) return false;
    if (theirSavedCallA(static_cast<std::int32_t>(kCallStrain)) != 't') return false;
    if (g.playSeatHcp < 16 || g.playSeatHcp > 18 || g.bidderHcp <= 10) return false;
    return atLed(t, pickShortHonourSuitAfterPartnerHonourLead());
}

// Rule 12. Three notrump after a minor and 2NT, the opponents short of 28 points and the
// right-hand opponent passed: the top card with a major queen third under dummy's king.
bool threeNotrumpAfterTwoNotrump(const Terms& t) {
    const AGlobal& g = sharedGlobal();
    if (!t.nt() || t.level() != 3 || atLed(t, theirLastBidStrainIndex()) < 3) return false;
    if (theirSavedCallA(static_cast<std::int32_t>(kCallLevel)) != '2' ||
        theirSavedCallA(static_cast<std::int32_t>(kCallStrain)) != 't') {
        return false;
    }
    if (g.playSeatHcp + g.bidderHcp >= 28 || !atLed(t, rhoIsPassedHand())) return false;
    return atLed(t, findMajorKingThirdOverQueenThird());
}

// Rule 13. The ace over dummy's guarded king with a running suit dummy is void in: cash it
// when the running suit then sets the contract.
bool cashBeforeKingIsSetUp(const Terms& t) {
    AGlobal& g = sharedGlobal();
    if (!t.nt() && (!t.placed || t.trumpsLed())) return false;
    if (t.dum(1) != kKing || t.dum(2) == kNoCard || t.own(1) != kAce) return false;
    if (!atLed(t, pickSuitDummyIsVoidIn())) return false;
    const Suit u = g.chosenSuit;
    const int held = seatLengthIn(u);
    if (held + playedSlotCount(u) != 13) return false;
    return t.set(held + 1);
}

// Rule 14. The ace over dummy's guarded king with a second card above dummy's: the second
// card, or the ace when dummy's long suit runs and dummy's other masters are in it.
bool aceOverDummysKing(Terms& t) {
    AGlobal& g = sharedGlobal();
    if (!t.ntOrPlaced()) return false;
    if (t.dum(1) != kKing || t.dum(2) == kNoCard || t.own(1) != kAce) return false;
    if (t.own(2) <= t.dum(2) || t.own(2) <= t.winner()) return false;
    const Suit ls = t.longSuit();
    const bool ace = inSuitRange(ls) && t.dum(ls, 4) != kNoCard && playedSlotCount(ls) >= 8 &&
                     ls != t.led && atLed(t, isEquivalentCard(kAce, kKing)) &&
                     atLed(t, dummyMasterSuitOtherThan(t.led)) == ls;
    cardPlus(t, ace ? 1 : 2);
    g.defenceTarget = t.led;
    return true;
}

// Rule 15. Ace and a low card over dummy's queen in its long suit, the nine to the queen gone
// and the contract not at risk: win cheaply or play low.
bool aceOverDummysQueen(const Terms& t) {
    if (t.own(1) != kAce || t.own(2) == kNoCard || t.own(2) >= kKing) return false;
    if (t.trumpsLed() || (t.tc() && !t.placed)) return false;
    if (atLed(t, opponentShowedOutOfCurrentSuit()) || dummyLedTrick()) return false;
    if (t.led != t.longSuit() || t.dum(1) != kQueen || t.dum(3) < kNine) return false;
    if (t.played(1) < kNine || t.played(1) > kQueen) return false;
    return !t.set(1);
}

// Rule 16. Nearly all cards of a side suit seen: the top card.
bool nearlyAllCardsSeen(const Terms& t) {
    if (!t.holds() || t.trumpsLed()) return false;
    const int n = t.count() + t.dummyCount() + atLed(t, playedCountInSuit(false));
    if (n < 10 || (n == 10 && !atLed(t, partnerShowedEven()))) return false;
    return !atLed(t, opponentShowedOutOfCurrentSuit()) || t.placed;
}

// Rule 19. Notrump with a long suit of six headed by the king second: cash when it sets.
bool longSuitSets(const Terms& t) {
    if (!t.nt()) return false;
    const Suit ls = atLed(t, longestSuit());
    if (!inSuitRange(ls) || atLed(t, longestSuitLength()) <= 5 || t.own(ls, 2) != kKing) {
        return false;
    }
    return t.set(atLed(t, handHeldCount(ls)) + 1);
}

// Rule 20. Early, an honour led and only it played, or a low dummy long suit: the ace.
bool aceOnHonourLead(const Terms& t) {
    if (t.tricks >= 6 || t.level() > 5 || t.trumpsLed()) return false;
    if (t.winner() < kJack || t.played(2) != kNoCard || t.own(1) != kAce) return false;
    const Suit ls = t.longSuit();
    return !inSuitRange(ls) || t.dum(ls, 3) < kTen || t.dealt(4) != kNoCard;
}

// Rule 21. Notrump at trick two after the seat's fourth-best lead, dummy's long suit not yet
// solid: cash the ace and plan the suit with a king.
bool aceAfterFourthBestLead(Terms& t) {
    AGlobal& g = sharedGlobal();
    if (!t.nt() || t.tricks != 1 || t.level() > 5 || t.played(2) != kNoCard) return false;
    if (t.own(1) != kAce) return false;
    const Suit ls = t.longSuit();
    if (!inSuitRange(ls) || ls == t.led || t.dum(ls, 6) == kNoCard || t.dum(ls, 4) < kTen) {
        return false;
    }
    if (t.dum(ls, 1) == kAce && t.dum(ls, 2) == kKing && t.dum(ls, 3) == kQueen) return false;
    if (atLed(t, aceCount()) != 1 || atLed(t, kingCount()) < 2) return false;
    if (!atLed(t, pickSuitAfterFourthBestLead())) return false;
    topCard(t);
    g.defencePlanSuit = g.chosenSuit;
    g.defencePlanSeat = g.curSeat;
    g.defencePlanFlag = 1;
    return true;
}

// Rule 22. Dummy's king in its shortest side suit while dummy still has trumps: the top card.
bool kingInDummysShortSuit(const Terms& t) {
    if (!t.tc() || t.level() > 5 || t.trumpsLed() || t.played(3) != kNoCard) return false;
    if (t.dum(1) != kKing || atLed(t, dummyOriginalShortestSuit()) != t.led) return false;
    return t.dummyHoldsTrumps();
}

// The notrump exception of rules 23 and 27: the seat dealt a doubleton ace in dummy's long
// suit with dummy's ten second.
bool doubletonAceInLongSuit(const Terms& t) {
    return t.nt() && t.dealt(1) == kAce && t.dealt(3) == kNoCard && t.dum(2) >= kTen &&
           t.led == t.longSuit();
}

// Rule 23. Early in a side suit, the second card no better than dummy's: the card choice by
// the suit led.
bool earlySideSuitChoice(const Terms& t) {
    if (t.tricks >= 6 || t.level() > 5 || t.trumpsLed()) return false;
    if (t.winner() >= kJack && t.played(2) == kNoCard && t.own(1) == kAce) return false;
    if (doubletonAceInLongSuit(t)) return false;
    return t.own(2) <= t.dum(2) || t.dum(2) == kNoCard || t.played(2) != kNoCard;
}

// Rule 24. A doubled slam, the opening lead in partner's suit, trumps led early: the top.
bool doubledSlamTrumpLead(const Terms& t) {
    const AGlobal& g = sharedGlobal();
    if (!t.advanced() || t.tricks >= 3 || !t.trumpsLed() || !t.seatMadeOpeningLead()) {
        return false;
    }
    return g.leadMemo == g.partnerContractStrain && t.level() >= 6 && t.doubled();
}

// Rule 25. Trumps led early to the seat's ace with a high second trump over dummy's: the top.
bool trumpAceEarly(const Terms& t) {
    if (!t.advanced() || t.level() > 5 || t.tricks >= 5 || !t.trumpsLed()) return false;
    if (!t.seatMadeOpeningLead() || t.own(1) != kAce || t.own(2) < kNine) return false;
    if (!atLed(t, isEquivalentUp(t.played(1), t.own(2))) || t.own(2) <= t.dum(2)) return false;
    return t.own(4) == kNoCard && !atLed(t, trumpQueenWithMasterSideSuit());
}

// Rule 28. The second card below dummy's top in a short holding, or the fifth card of a side
// suit with no ruff marked: the top card.
bool topBeforeRuff(const Terms& t) {
    if (t.own(3) == kNoCard && t.own(2) < t.dum(1) && !(t.trumpsLed() && t.own(1) == kAce)) {
        return true;
    }
    if (!t.tc() || t.trumpsLed() || t.level() > 5 || t.own(2) <= t.dum(2) ||
        t.dum(2) == kNoCard) {
        return false;
    }
    if (t.played(5) == kNoCard || t.played(6) != kNoCard || atLed(t, rhoSuitMark())) return false;
    return !atLed(t, partnerShowedOutOfCurrentSuit()) || !atLed(t, partnerTrumpMark());
}

// Rule 30. Suit contracts: a single trump wins cheaply; at trick two, with the seat void in
// its opening-lead suit and partner's suit held, the top card and the suit recorded.
bool trumpsAtTrickTwo(Terms& t) {
    AGlobal& g = sharedGlobal();
    if (!t.tc()) return false;
    if (t.trumpsLed() && t.own(t.trumps, 2) == kNoCard) {
        winOrLow(t);
        return true;
    }
    if (t.tricks != 1 || (!t.trumpsLed() && !t.seatHoldsTrumps())) return false;
    const Suit ps = atLed(t, partnerRecordedSuit());
    if (!inSuitRange(ps) || seatLengthIn(ps) == 0) return false;
    if (!t.master() || t.own(1) <= t.dum(1)) return false;
    if (!atLed(t, pickSideSuitSeatIsVoidIn()) || g.chosenSuit != g.ledCardSuit) return false;
    if (!t.seatMadeOpeningLead()) return false;
    g.signalSuit = g.ledCardSuit;
    atLed(t, 0);
    recordSeatSuit();
    topCard(t);
    return true;
}

// Phase 4: the seat holds the master over dummy's queen or better. Ends in a card.
void masterOverDummysHonour(Terms& t) {
    const Suit ls = t.longSuit();
    // 9. Dummy's long suit, the ace gone, partner's low signal: win cheaply or play low.
    if (t.level() <= 5 && !t.trumpsLed() && t.played(8) == kNoCard && declarerLed(t) &&
        atLed(t, strictlyLongestSuitByCount()) == t.led && t.winner() != kAce &&
        t.dum(2) >= kJack && t.played(1) == kAce && t.own(1) == kKing &&
        atLed(t, partnerSignalMeansLow())) {
        return winOrLow(t);
    }
    // 10. Dummy's strong notrump opposite the seat's points: the top card.
    if (weakNotrumpOpposite(t)) return topCard(t);
    // 11. Notrump, dummy's long suit with a second honour: win cheaply or play low.
    if (t.nt() && t.led == ls && t.dum(2) >= kJack) return winOrLow(t);
    // 12. Three notrump over the 2NT rebid: the top card.
    if (threeNotrumpAfterTwoNotrump(t)) return topCard(t);
    // 13. Cash the ace before dummy's king is set up.
    if (cashBeforeKingIsSetUp(t)) return topCard(t);
    // 14. The ace over dummy's guarded king (in a suit contract, once trumps are placed).
    if (aceOverDummysKing(t)) return;
    // 15. The ace over dummy's queen in its long suit: win cheaply or play low.
    if (aceOverDummysQueen(t)) return winOrLow(t);
    // 16. Nearly all cards of the suit seen: the top card.
    if (nearlyAllCardsSeen(t)) return topCard(t);
    // 17. Dummy's honour is single: the top card.
    if (t.dum(2) == kNoCard) return topCard(t);
    // 18. Dummy's second card the queen or better: win cheaply or play low.
    if (t.dum(2) >= kQueen && t.ntOrPlaced()) return winOrLow(t);
    // 19. A long suit to run in notrump: the top card.
    if (longSuitSets(t)) return topCard(t);
    // 20. The ace on an honour lead early: the top card.
    if (aceOnHonourLead(t)) return topCard(t);
    // 21. The ace at trick two after the seat's fourth-best lead.
    if (aceAfterFourthBestLead(t)) return;
    // 22. Dummy's king in its short suit: the top card.
    if (kingInDummysShortSuit(t)) return topCard(t);
    // 23. Early in a side suit: the card choice by the suit led.
    if (earlySideSuitChoice(t)) return finish(t, true);
    // 24. A doubled slam and trumps led early: the top card.
    if (doubledSlamTrumpLead(t)) return topCard(t);
    // 25. The trump ace early with a high second trump: the top card.
    if (trumpAceEarly(t)) return topCard(t);
    // 26. A side suit with the second card over dummy's: win cheaply or play low.
    if (t.level() <= 5 && !t.trumpsLed() && t.own(2) > t.dum(2) && t.dum(2) != kNoCard &&
        t.played(2) == kNoCard) {
        return winOrLow(t);
    }
    // 27. Early in a part score or game: the card choice by the suit led, except with a
    // doubleton trump ace.
    if (t.tricks < 6 && t.level() <= 5 && !doubletonAceInLongSuit(t)) {
        if (!t.trumpsLed() || t.own(3) != kNoCard || t.own(1) != kAce) return finish(t, true);
    }
    // 28. The top card before it can be ruffed or is pinned.
    if (topBeforeRuff(t)) return topCard(t);
    // 29. Both hands long, the suit fresh and no ruff marked: the top card.
    if (t.own(2) > t.dum(2) && t.own(3) != kNoCard && t.dum(3) != kNoCard &&
        t.played(2) == kNoCard && !atLed(t, rhoSuitMark())) {
        return topCard(t);
    }
    // 30. Suit contracts: a single trump, or the suit recorded at trick two.
    if (trumpsAtTrickTwo(t)) return;
    // 31. Win cheaply or play low.
    winOrLow(t);
}

// Phases 3 and 4, and the later rules, for a defender after declarer's lead.
void afterDeclarersLead(Terms& t) {
    AGlobal& g = sharedGlobal();
    g.curSuit = t.led;
    if (shortHoldings(t)) return;
    g.curSuit = t.led;
    if (t.master() && t.own(1) > t.winner() && t.dum(1) >= kQueen && !t.set(1)) {
        masterOverDummysHonour(t);
        return;
    }
    g.curSuit = t.led;
    laterRules(t);
}

}  // namespace
}  // namespace defender_second

// The defender's rules read the suit led: only rules 1 and 3 (the trump-pair ruff, and the play
// with no trumps left) move the current suit, so the cursor is put back to the suit led after
// any other question that moved it.
void eastWestDefenderSecondHand(PlayContext& ctx) {
    using namespace defender_second;
    AGlobal& g = sharedGlobal();
    if (g.currentTrick[1].rank == kNoCard || !inSuitRange(g.currentTrick[1].suit)) return;
    Terms t{ctx};
    t.partner = partnerSeat();
    t.dummy = dummySeat();
    t.led = g.currentTrick[1].suit;
    t.trumps = g.trumpContract ? g.trumpSuit : kNoSuit;
    g.curSuit = t.led;
    t.tricks = completedTrickCount();
    t.placed = t.tc() && trumpsAccountedFor();
    ourLastBid(t.ours);
    g.curSuit = t.led;

    // Phase 1: the early rules for suit contracts.
    // 1. Ruff low with touching top trumps.
    if (ruffLowWithTouchingTrumps(t)) return;
    // 2. A single master trump: the void choice.
    if (singleMasterTrump(t)) return;
    // 3. No trumps left: a low card of a side suit.
    const NoTrumps rule3 = noTrumpsLeft(t);
    if (rule3 == NoTrumps::Ended) {
        if (!ctx.decided) g.curSuit = t.led;
        return;
    }
    if (rule3 == NoTrumps::NotApplied) g.curSuit = t.led;
    if (rule3 == NoTrumps::ToPhaseThree) {
        // Rule 3 comes here with its card left in a suit the seat holds none of (the suit
        // led): that names no card, so it stands only if the seat holds it. When no later rule
        // decides, the caller's own steps choose the discard.
        const Suit suit = g.curSuit;
        const int index = g.curCardIndex;
        ctx.decided = 0;
        afterDeclarersLead(t);
        if (!ctx.decided && heldRank(g.curSeat, suit, index) != kNoCard) {
            g.curSuit = suit;
            g.curCardIndex = index;
            ctx.decided = 1;
        } else if (!ctx.decided) {
            g.curSuit = t.led;
        }
        return;
    }

    // Phase 2: declarer's own turn is not the defender's; after dummy's lead, the late rules.
    if (isCurrentSeatDeclarer()) return;
    if (dummyLedTrick()) {
        eastWestDefenderSecondHandLate(ctx);
        return;
    }
    afterDeclarersLead(t);
}
