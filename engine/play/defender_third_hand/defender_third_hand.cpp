#include "engine/play/defender_third_hand/defender_third_hand.h"

#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/claims.h"
#include "engine/core/conventions.h"
#include "engine/core/decision_trace.h"
#include "engine/core/play_state.h"
#include "engine/core/seats.h"
#include "engine/core/trick.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/defender_third_hand/defence_after_dummy.h"
#include "engine/play/defender_third_hand/defender_third_state.h"
#include "engine/play/defender_third_hand/third_hand_holdings.h"
#include "engine/play/east_west/card_setters.h"
#include "engine/play/east_west/dummy_holding_patterns.h"
#include "engine/play/notrump/lead_terms.h"
#include "engine/play/support/defence_lead_suits.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/signal_cards.h"

namespace {

using namespace third_hand;

// The steps that end a rule: a rule acted, or the next rule to try.
enum class Next { Exit, GoOn, RuleEleven, RuleSixteen };

// 1. Under partner's ace, a suit-preference card for the switch we want.
Next suitPreferenceUnderAce(const DefenderThirdState& d, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const TheDeckRec& w = winner();
    if (g.levelBasic || d.led == d.trumps || d.tricks > 5 || !partnerWinning() ||
        w.rank != kAce || !dummyControlsSuit() || theirMatching3NTBidder() != 'b') {
        return Next::GoOn;
    }
    g.defenceTarget = w.suit;
    Flag shown = 0;
    Suit switchSuit = kNoSuit;
    if (!chooseLeadSuitByRules(false, decided, shown, switchSuit)) {
        g.curSuit = d.led;
    } else {
        // The suit we want partner to switch to, not the suit of the card we play to it.
        g.signalSuit = switchSuit;
        recordSeatSuit();
        g.chosenSuit = d.led;
        if (d.tricks == 1 && leaderMadeOpeningLead() && dummyRankIn(d.led, 1) == kKing &&
            dummyRankIn(d.led, 3) != kNoCard && g.lastTrickWinner.rank == kQueen &&
            g.lastTrickWinner.suit == d.led) {
            g.defenceTarget = 0;
        }
        g.curCardIndex = g.chosenCardIndex;
    }
    return decided ? Next::Exit : Next::GoOn;
}

// 2. Every trump placed and dummy already on the trick: cash our master over a low lead.
Next masterOverLowLead(const DefenderThirdState& d, Flag& decided) {
    AGlobal& g = sharedGlobal();
    g.curSuit = d.led;
    if (!d.trumpsCounted || g.currentTrick[1].rank > kNine || !canBeat() || !holdsMasterCard() ||
        !isDummyInCurrentTrick()) {
        return Next::GoOn;
    }
    g.curCardIndex = 1;
    commit(decided);
    return Next::Exit;
}

// 3. We are declarer, dummy led, or dummy has played: dummy's card on the trick goes to the
// rules after dummy's card; the others are not this rule set's trick.
Next handOver(Flag& decided) {
    const bool declarer = isCurrentSeatDeclarer();
    const bool dummyLed = dummyLedTrick();
    const bool dummyPlayed = isDummyInCurrentTrick();
    if (!declarer && !dummyLed && dummyPlayed) {
        eastWestDefenderAfterDummy(decided);
        decision_trace::note("eastWestDefenderAfterDummy");
    }
    if (declarer || dummyLed || dummyPlayed) return Next::Exit;
    return Next::GoOn;
}

// 4. Second trick, our opening lead ruffed away by partner's ace elsewhere: signal or follow.
Next afterOpeningLeadAce(const DefenderThirdState& d, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const TheDeckRec& w = winner();
    if (d.tricks != 1 || !trumpContract() || d.led == d.trumps || seatLengthIn(d.led) == 0 ||
        seatLengthIn(g.ledCardSuit) != 0 || !leaderMadeOpeningLead() || !partnerWinning() ||
        w.rank != kAce || w.suit == g.ledCardSuit) {
        return Next::GoOn;
    }
    if (ourConvention("myRevSignF")) {
        chooseSignalCard(decided);
    } else {
        playWinningOrLow(decided);
    }
    return Next::Exit;
}

// 5. Void with dummy still to follow: ruff low in front of dummy.
Next ruffInFrontOfDummy(const DefenderThirdState& d, Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (!trumpContract() || d.led == d.trumps || trickRuffed(d)) return Next::GoOn;
    if (partnerWinning() && winner().rank >= dummyRankIn(d.led, 1)) return Next::GoOn;
    if (seatLengthIn(d.led) != 0 || !dummyHolds(d.led) || seatLengthIn(d.trumps) == 0) {
        return Next::GoOn;
    }
    g.curSuit = d.trumps;
    selectLowestInSuit();
    commit(decided);
    return Next::Exit;
}

// 6. An earlier decision noted this suit for our lowest card.
Next notedLowPlay(const DefenderThirdState& d, Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (g.levelBasic || g.ewPlayPair[1] != d.led || g.ewPlayPair[2] != g.curSeat) {
        return Next::GoOn;
    }
    g.curSuit = d.led;
    if (selectLowestInSuit() == 0) return Next::GoOn;
    commit(decided);
    return Next::Exit;
}

// 7. Notrump, dummy's long suit is the one we signalled: take the top card.
Next topInSignalledLongSuit(const DefenderThirdState& d, Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (trumpContract()) return Next::RuleEleven;
    if (seatRecordedSuit() != d.led || !g.levelAdvanced || d.led != g.countedLongestSuit ||
        seatLengthIn(d.led) < 2) {
        return Next::GoOn;
    }
    g.curSuit = d.led;
    g.curCardIndex = 1;
    commit(decided);
    return Next::Exit;
}

// 8. Notrump, a doubleton over dummy's long suit: win cheaply to unblock.
Next winWithDoubletonOverDummy(const DefenderThirdState& d, Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (partnerWinning() || seatLengthIn(d.led) != 2 || !canBeat() || d.tricks > 6 ||
        d.led != g.countedLongestSuit || d.led == g.ledCardSuit ||
        seatRankIn(d.led, 1) <= dummyRankIn(d.led, 1)) {
        return Next::GoOn;
    }
    playChosenIfFlagged(decided);
    return Next::Exit;
}

// 9. Notrump, dummy's long suit: win or play low, keeping a card over dummy that can wait.
Next dummyLongSuitWinOrLow(const DefenderThirdState& d, Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (d.tricks > 6 || !g.levelAdvanced || d.led != g.countedLongestSuit ||
        seatLengthIn(d.led) < 2 || d.led == g.ledCardSuit) {
        return Next::GoOn;
    }
    // The bidder on our left holds the suit over us: leave the rule.
    if (dummyRankIn(d.led, 1) < seatRankIn(d.led, 2) && lastOpponentBidByLho() &&
        theirLastBidStrainIndex() == d.led) {
        return Next::GoOn;
    }
    const Rank top = seatRankIn(d.led, 1);
    const bool overBoth = top > winner().rank && top > dummyRankIn(d.led, 1);
    const bool majorAtThirdTrick = (d.led == kSpades || d.led == kHearts) && d.tricks == 2 &&
                                   sharedGlobal().currentTrick[2].suit != d.led;
    if (overBoth && (!partnerWinning() || majorAtThirdTrick)) return Next::GoOn;
    g.curSuit = d.led;
    playWinningOrLow(decided);
    return Next::Exit;
}

// 10. Dummy void in the suit led: in a trump contract win cheaply before dummy ruffs.
Next dummyVoidInSuitLed(const DefenderThirdState& d, Flag& decided) {
    if (dummyHolds(d.led)) return Next::RuleEleven;
    if (!trumpContract()) return Next::RuleSixteen;
    if (holdingLength(dummySeat(), d.trumps) > 0 && canBeat() && !partnerWinning()) {
        playChosenIfFlagged(decided);
        return Next::Exit;
    }
    return Next::RuleEleven;
}

// The rules before the void and ruffing rules, in order; the next step to take.
Next openingRules(const DefenderThirdState& d, Flag& decided) {
    AGlobal& g = sharedGlobal();
    using Rule = Next (*)(const DefenderThirdState&, Flag&);
    // 1, 2: suit preference under partner's ace; our master once trumps are placed.
    for (Rule rule : {Rule{suitPreferenceUnderAce}, Rule{masterOverLowLead}}) {
        const Next next = rule(d, decided);
        if (next != Next::GoOn) return next;
    }
    // 3: not a trick where declarer played second with dummy to come.
    if (handOver(decided) == Next::Exit) return Next::Exit;
    g.curSuit = d.led;
    // 4 to 10.
    for (Rule rule : {Rule{afterOpeningLeadAce}, Rule{ruffInFrontOfDummy}, Rule{notedLowPlay},
                      Rule{topInSignalledLongSuit}, Rule{winWithDoubletonOverDummy},
                      Rule{dummyLongSuitWinOrLow}, Rule{dummyVoidInSuitLed}}) {
        g.curSuit = d.led;
        const Next next = rule(d, decided);
        if (next != Next::GoOn) return next;
    }
    return Next::RuleEleven;
}

// At the first trick, our honour played under partner's winning ace marks the suit.
void exitStep(const DefenderThirdState& d) {
    const AGlobal& g = sharedGlobal();
    const TheDeckRec& w = winner();
    if (d.tricks == 0 && partnerWinning() && w.rank == kAce &&
        heldRank(g.curSeat, w.suit, g.curCardIndex) > kJack && theirMatching3NTBidder() == 'b') {
        markSeatInSuitLed();
    }
}

}  // namespace

void eastWestDefenderPlay(Flag& decided) {
    AGlobal& g = sharedGlobal();
    DefenderThirdState d;
    d.led = g.currentTrick[1].rank != kNoCard ? g.currentTrick[1].suit : kNoSuit;
    d.trumps = g.trumpContract ? g.trumpSuit : kNoSuit;
    d.tricks = completedTrickCount();
    d.trumpsCounted = g.trumpContract && trumpsAccountedFor();
    g.curSuit = d.led;
    ourLastBid(d.ourBid);
    loadBidderHighCardPoints();
    d.theirLevel = theirLastBid(1);
    d.theirStrain = theirLastBid(2);
    if (!inSuitRange(d.led)) return;

    decision_trace::Watch watch(decided);
    const Next next = openingRules(d, decided);
    watch.after("defender third hand: openingRules");
    if (next == Next::RuleEleven || next == Next::RuleSixteen) {
        g.curSuit = d.led;
        const bool voidRulesEnded = defenderVoidAndRuffRules(d, decided, next == Next::RuleSixteen);
        watch.after("defender third hand: defenderVoidAndRuffRules");
        if (!voidRulesEnded) {
            g.curSuit = d.led;
            const bool followingRulesEnded = defenderFollowingRules(d, decided);
            watch.after("defender third hand: defenderFollowingRules");
            if (!followingRulesEnded) {
                g.curSuit = d.led;
                defenderLastRules(d, decided);
                watch.after("defender third hand: defenderLastRules");
            }
        }
    }
    exitStep(d);
}
