// The driver of the defence's lead in a suit contract: the set-up of the working values, the
// opening checks, then the rule groups in order.
#include "engine/play/north_defence/north_defence_rules.h"

#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/decision_trace.h"
#include "engine/core/play_state.h"
#include "engine/core/trick.h"
#include "engine/core/valuation.h"
#include "engine/play/north_defence/cashing_rules.h"
#include "engine/play/north_defence/closing_lead_rules.h"
#include "engine/play/north_defence/continuation_rules.h"
#include "engine/play/north_defence/defence_card_routines.h"
#include "engine/play/north_defence/defence_reads.h"
#include "engine/play/north_defence/defence_terms.h"
#include "engine/play/north_defence/dummy_ruff_rules.h"
#include "engine/play/north_defence/king_fallen_rules.h"
#include "engine/play/north_defence/last_suit_rules.h"
#include "engine/play/north_defence/main_block_rules.h"
#include "engine/play/north_defence/partner_lead_rules.h"
#include "engine/play/north_defence/partner_ruff_rules.h"
#include "engine/play/north_defence/partner_suit_rules.h"
#include "engine/play/north_defence/plan_suit_rules.h"
#include "engine/play/north_defence/shown_out_rules.h"
#include "engine/play/north_defence/trump_master_rules.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/current_suit_tests.h"
#include "engine/play/support/defence_patterns.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"

using namespace defence;

namespace {

DefenceTerms setUpTerms(Flag& decided) {
    AGlobal& g = sharedGlobal();
    DefenceTerms t;
    const std::int32_t handSeat = g.workHandSeat;
    const Seat seat = g.curSeat;
    const Suit suit = g.curSuit;
    const char letter = g.actingLetter;
    const Seat acting = g.bidderSeat;
    t.ourLastStrainIfNotMine = ourLastBidStrainIfNotMine();
    decided = 0;
    g.workHandSeat = handSeat;
    g.curSeat = seat;
    g.curSuit = suit;
    g.actingLetter = letter;
    g.bidderSeat = acting;
    loadHandForEvaluation();
    countDealtSuitLengths();
    recountActingHand();

    t.trumpsAccounted = trumpsAccountedFor();
    t.partnerRuffSuit = firstSuitPartnerRuffed();
    t.bothOpponentsVoid = firstSuitBothOpponentsShowedOut();
    t.partnerSuit = partnerRecordedSuit();
    t.ruffReturnSuit = suitLeftForPartnerRuff();
    t.dummy = dummySeat();
    t.singletonLeadSuit = ledSuitIfSingleLeft();

    g.curSuit = g.lastTrickWinner.suit;
    t.lastWon = g.curSuit;
    t.completed = completedTrickCount();
    t.longestHeldSuit = strictlyLongestSuitOfCurrentHand();
    t.targetSuit = kNoSuit;
    t.ourHighestSuit = ourHighestSuitBidIndex();
    g.playMemoI = 0;
    t.partner = partnerSeat();
    t.theirLast = theirLastBidCopy();
    ourLastBid(t.ourLast);
    loadBidderHighCardPoints();
    t.reversed = ourConvention("myRevSignF");
    return t;
}

// The opening checks; true when one applied, which skips the main block.
bool openingChecks(const DefenceTerms& t, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit trumps = g.trumpSuit;
    const Suit led = g.ledCardSuit;
    const Suit w = t.lastWon;
    // 1. After a singleton lead that the opponents won: low in partner's suit, our side having
    // bid another suit, in the hope of a ruff.
    if (!g.levelBasic && seatLedOpening() && led != trumps && dealtLength(led) == 1 &&
        g.trickWinners[1] != g.curSeat && g.trickWinners[1] != t.partner &&
        ourHighestSuitBid() != kNoStrain && t.ourHighestSuit != led && t.partnerSuit >= 1) {
        leadLow(t.partnerSuit, decided);
        return true;
    }
    if (g.levelAdvanced && t.completed == 1 && seatLedOpening() && w == led) {
        // 2. Continue the suit when the opponents' long suit is placed and ours short in trumps,
        // whether or not partner has shown a suit.
        if (g.auctionFlagB && ownLength(w) > 0 && dealt(trumps, 3) == kNoCard &&
            theirSavedSuitNineSeen()) {
            commitSuit(w, decided);
            return true;
        }
        // 3. Continue from the ten or higher lead over dummy's higher card, the ace unseen.
        if (t.partnerSuit == kNoSuit && g.ledCardRank >= kTen && dummy(w, 1) != kAce &&
            highestPlayed(w) != kAce && dealt(w, 1) < dummy(w, 1) && own(w, 1) >= kNine &&
            !queenLeadThroughDummyKing()) {
            commitSuit(w, decided);
            return true;
        }
    }
    // 4. The queen led through dummy's king with a master elsewhere: the trial rules, and the
    // suit stays the plan.
    if (queenLeadThroughDummyKing()) {
        playTryCard(decided);
        recordPlan(w);
        return true;
    }
    return false;
}

}  // namespace

bool theirSavedSuitNineSeen() {
    AGlobal& g = sharedGlobal();
    const Suit s = strainIndex(theirSavedCallD(kCallStrain));
    if (!inSuitRange(s) || s == g.trumpSuit) return false;
    CurSuitGuard keep;
    g.curSuit = s;
    return heldCountOfCurrentSuit() + dummyHeldCount(true) + playedCountInSuit(false) == 9;
}

bool northDefenceRules(Flag& decided) {
    DefenceTerms terms = setUpTerms(decided);
    decision_trace::Watch watch(decided);
    // The opening checks, else the main block: the second trick after the opening lead, the
    // suit of trick one, the later tricks. The first group whose rule fires ends the block.
    const bool openingChecked = openingChecks(terms, decided);
    watch.after("openingChecks");
    if (!openingChecked) {
        const bool secondTrick = secondTrickLeadRules(terms, decided);
        watch.after("secondTrickLeadRules");
        if (!secondTrick) {
            const bool trickOneSuit = trickOneSuitRules(terms, decided);
            watch.after("trickOneSuitRules");
            if (!trickOneSuit) {
                laterTrickLeadRules(terms, decided);
                watch.after("laterTrickLeadRules");
            }
        }
    }
    // After the main block: the rules once an opponent has shown out of the opening-lead suit.
    shownOutRules(terms, decided);
    watch.after("shownOutRules");
    // Cashing, partner's ruffs and the third- and fourth-trick continuations.
    cashingRules(terms, decided);
    watch.after("cashingRules");
    // Dummy can ruff the working suit: on with it, a trump, or a switch.
    dummyRuffRules(terms, decided);
    watch.after("dummyRuffRules");
    // After partner's opening lead: back to partner, the seat's own ace, a master side suit.
    const bool atPlanSuit = partnerLeadRules(terms, decided);
    watch.after("partnerLeadRules");
    // The plan suit, a trump through dummy's long suit, partner's jack and suit preference.
    planSuitRules(terms, decided, atPlanSuit);
    watch.after("planSuitRules");
    // Trump leads over a master in the suit won, and the third-trick leads.
    trumpMasterRules(terms, decided);
    watch.after("trumpMasterRules");
    // On with the suit of the last trick, or a switch from it.
    lastSuitRules(terms, decided);
    watch.after("lastSuitRules");
    // Partner's ruffs, partner's suit or discard, and trumps through a void dummy.
    partnerRuffRules(terms, decided);
    watch.after("partnerRuffRules");
    // After the king of the opening-lead suit has fallen to the defenders' top cards, then
    // partner's recorded suit unless the king rules cleared the recorded suits.
    const bool kingFallen = openingKingFallenRules(terms, decided);
    watch.after("openingKingFallenRules");
    const bool atMarker = !kingFallen && partnerSuitRules(terms, decided);
    watch.after("partnerSuitRules");
    // The closing rules, with the partner's-suit and target-suit rules.
    closingLeadRules(terms, decided, atMarker);
    watch.after("closingLeadRules");
    // The last hand-off: the continuation rules, from the suit won.
    if (!decided) {
        sharedGlobal().curSuit = terms.lastWon;
        northDefenceContinuationRules(terms.targetSuit, decided);
        watch.after("northDefenceContinuationRules");
    }
    return decided != 0;
}
