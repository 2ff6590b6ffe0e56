// The fourth hand's closing rules: plan notes, a defender's count signals and its reading of
// partner's count, the contested tricks, and the ruffs and discards of a trump contract.
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/hand_shape.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/valuation.h"
#include "engine/play/card_choice/development_finders.h"
#include "engine/play/card_choice/dummy_lengths.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/side_suits_left.h"
#include "engine/play/card_choice/void_card_choice.h"
#include "engine/play/card_choice/void_choice_finders.h"
#include "engine/play/east_west/count_signals.h"
#include "engine/play/east_west/fourth_hand_questions.h"
#include "engine/play/east_west/lead_suit_pickers.h"
#include "engine/play/east_west/partner_trick_questions.h"
#include "engine/play/east_west/start_values.h"
#include "engine/play/east_west/suit_memos.h"
#include "engine/play/east_west/third_hand_terms.h"
#include "engine/play/following/fourth_hand_tests.h"
#include "engine/play/north_defence/shared_play_tests.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/second_hand/fourth_hand_stage.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/honour_holding_pickers.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/tentative_plays.h"
#include "engine/play/support/trump_holding_tests.h"
#include "engine/play/support/void_suit_pickers.h"

using namespace fourth_stage;

namespace {

// Rules 32 to 35: the plan notes. Answers the rule to go on at.
int planNotes(PlayContext& ctx, const Stage& st, int from) {
    AGlobal& g = sharedGlobal();
    // 32. The ace doubleton over the king with partner's jack-ten: take the trick.
    if (from <= 32 && !ctx.decided && st.declaring() && st.w() == kKing && !st.partnerWins() &&
        st.s(1) == kAce && st.s(3) == kNoCard && st.p(1) == kJack && st.p(2) == kTen &&
        !isRankAccountedFor(kQueen)) {
        flaggedCard(ctx);
    }
    if (from <= 33 && !ctx.decided && g.levelAdvanced && st.notrump() && st.seatVoidInLed() &&
        st.tricks <= 5 && g.defencePlanSuit == g.ledCardSuit && g.defencePlanSeat == g.curSeat &&
        !g.defencePlanFlag && inSuitRange(g.defencePlanSuit) &&
        st.s(g.defencePlanSuit, 1) >= kTen) {
        // 33. A defender void in the suit led discards the top card of its planned suit when
        // that card is no master.
        g.curSuit = g.defencePlanSuit;
        if (!holdsMasterCard()) {
            g.curCardIndex = 1;
            ctx.decided = 1;
            from = 35;
        } else {
            backToLed(st);
        }
    }
    if (from <= 34 && !ctx.decided && g.levelAdvanced && st.notrump() && st.tricks == 1 &&
        st.defender && countCardsBetweenLastTrickCards()) {
        // 34. The suit partner won the first trick in becomes the defence's plan.
        g.defencePlanSuit = g.lastTrickWinner.suit;
        g.defencePlanSeat = g.curSeat;
        g.defencePlanFlag = 0;
    }
    if (ctx.decided) return from;
    backToLed(st);
    // 35. Trumps drawn, the tricks counted and one side suit left: win or play low.
    if (st.declaring() && st.accounted && !g.trumpPlanFlags[3] && countSureTricks(false, 0) &&
        !st.partnerWins() && st.w() >= kJack && st.s(2) == kTen &&
        (!isRankAccountedFor(kJack) || !isRankAccountedFor(kQueen)) && rhoSuitMark() &&
        !wouldMakeContractWith(1) && !opponentsWouldSetWith(1, false) && onlyOneSideSuitLeft(false) &&
        onlyOneSideSuitLeft(true)) {
        backToLed(st);
        winOrLow(ctx);
        return 38;
    }
    backToLed(st);
    return 36;
}

// Rules 36 to 39: count signals and the sure tricks.
void countRules(PlayContext& ctx, const Stage& st, int from) {
    AGlobal& g = sharedGlobal();
    const Suit t = st.trumps;
    // 36. A defender that cannot beat the winner with the ace still out shows count.
    if (from <= 36 && !ctx.decided && st.defender && (st.led != t || st.d(t, 3) != kNoCard) &&
        st.level <= '5' && st.tricks <= 5 && st.o(4) == kNoCard && st.s(1) != kNoCard &&
        st.s(1) < st.w() && st.s(1) <= kJack && !st.partnerWins() && !highCardPlayedInSuit(kAce)) {
        finishCardChoiceForLedSuit(ctx.decided);
    }
    // 37. Partner showed an even count: win or play low, and keep the count.
    if (from <= 37 && !ctx.decided && st.defender && st.level <= '5' &&
        !(st.canBeat() && !st.partnerWins()) && partnerShowedEven()) {
        const std::int32_t count = partnerCountSignal();
        const Table1<TheDeckRec, 3>& partnerCards = g.signalCardTable[st.partner][st.led];
        if (count == 0 && partnerCards[2].rank < partnerCards[1].rank) {
            winOrLow(ctx);
            storeSignalCountValue(0);
        } else if ((count > 1 && (st.accounted || st.notrump())) ||
                   (count > 2 && st.trumpContract())) {
            winOrLow(ctx);
            storeSignalCountValue(1);
        }
    }
    backToLed(st);
    // 38. The tricks are there: take this one.
    if (!ctx.decided && (st.accounted || st.notrump()) && !g.trumpPlanFlags[3] &&
        countSureTricks(false, 0) &&
        (st.defender || !st.partnerWins() ||
         (!masterSuitPartnerHolds() && ourSideHonoursAllWin()))) {
        backToLed(st);
        flaggedCard(ctx);
    }
    backToLed(st);
    // 39. A defender with the master after partner showed an odd count, one card out: the top.
    if (!ctx.decided && st.level <= '5' && st.defender && st.canBeat() && st.notrump() &&
        st.led == g.countedLongestSuit && dummyOriginalLengthOf(st.led) <= 6 && holdsMasterCard() &&
        !partnerEntrySuitTest() && partnerShowedOdd() &&
        heldCountOfCurrentSuit() + playedCountInSuit(false) + dummyHeldCount(true) == 12 &&
        !opponentShowedOutOfCurrentSuit() && !seatFlagAtCurrentSuit()) {
        backToLed(st);
        playTopCard(ctx.decided);
    }
    backToLed(st);
}

// Rule 40: an opponent's ruff, or a trick whose winner makes the contract. Answers the rule to
// go on at.
int ruffedOrContractTrick(PlayContext& ctx, const Stage& st) {
    AGlobal& g = sharedGlobal();
    // 40(a). An opponent has ruffed a side suit the seat follows: win or play low.
    if (st.trumpContract() && st.led != st.trumps && st.wSuit() == st.trumps && !st.partnerWins() &&
        !st.seatVoidInLed()) {
        winOrLow(ctx);
    }
    // 40(b). The seat can win: the follow-suit choice decides when this trick makes the
    // contract, or for a defender holding the master while dummy is void in a suit the seat
    // holds and both opponents are marked in it.
    if (!ctx.decided && st.canBeat()) {
        if (!st.seatVoidInLed() && (!st.partnerWins() || (st.trumpContract() && !st.accounted)) &&
            wouldMakeContractWith(1)) {
            followSuitChooser(ctx);
        } else if (st.defender && !st.partnerWins() && !g.ewCardChosenFlagB &&
                   (st.accounted || st.notrump()) && st.wSuit() == st.led && holdsMasterCard() &&
                   firstSuitDummyVoidSeatHolds() && partnerSignalInSuit()) {
            followSuitChooser(ctx);
        }
    }
    backToLed(st);
    return ctx.decided ? kEnd : 41;
}

// Rules 41 to 43: a defender against dummy's long suit in notrump, and the honour doubleton or
// third at the first trick. Answers the rule to go on at.
int dummysLongSuitRules(PlayContext& ctx, const Stage& st) {
    AGlobal& g = sharedGlobal();
    const Suit cls = g.countedLongestSuit;
    const bool dummyWinsLow = st.defender && st.canBeat() && st.wSeat() == st.dummy &&
                              st.o(4) == kNoCard && st.notrump() && st.led == cls;
    // 41(a). The queen over dummy's king with dummy's long suit and an entry: win or play low.
    if (dummyWinsLow && st.s(1) == kQueen && st.m(2) >= kKing && st.w() >= kJack &&
        st.s(4) != kNoCard && dummyOriginalLengthOf(st.led) > 5 &&
        dummyMasterSuitOtherThan(st.led) > 0) {
        winOrLow(ctx);
    }
    // 41(b). Dummy's queen wins from seven or more: win or play low from a doubleton.
    if (!ctx.decided && dummyWinsLow && st.s(1) < st.m(1) && st.w() == kQueen && g.levelAdvanced &&
        st.s(2) != kNoCard && st.s(3) == kNoCard && st.m(2) >= kJack &&
        dummyOriginalLengthOf(st.led) > 6) {
        winOrLow(ctx);
    }
    // 41(c). Three or more under dummy's honours and no entry beside the suit: win or play low.
    if (!ctx.decided && dummyWinsLow && st.level <= '5' && st.s(1) < st.m(1) && st.w() >= kJack &&
        g.levelAdvanced && st.s(3) != kNoCard && dummyMasterSuitOtherThan(st.led) == 0) {
        winOrLow(ctx);
    }
    // 41(d). Two or more under dummy's honours: the follow-suit choice decides.
    if (!ctx.decided && dummyWinsLow && st.s(1) < st.m(1) && st.w() >= kJack && g.levelAdvanced &&
        st.s(2) != kNoCard) {
        followSuitChooser(ctx);
    }
    backToLed(st);
    if (ctx.decided) return kEnd;
    // 42. Against 3NT, the ace over dummy's long suit with no entry beside it: the follow-suit
    // choice, and dummy's short major held with four to an honour becomes the defence's plan.
    if (g.levelAdvanced && st.tricks == 1 && st.defender && st.level == '3' && st.notrump() &&
        st.canBeat() && !st.partnerWins() && !theirSideBidStayman() && theirSavedCallA(2) == 't' &&
        theirSavedCallA(1) == '3' && st.s(2) != kKing && st.s(1) == kAce && st.o(4) == kNoCard &&
        st.led == cls && st.m(2) >= kTen && st.s(3) != kNoCard &&
        dummyMasterSuitOtherThan(st.led) == 0) {
        const Suit y = dummyOriginalShortestSuit();
        if ((y == kSpades || y == kHearts) && y != st.led && y != g.ledCardSuit &&
            st.m(y, 1) <= kTen && st.m(y, 3) == kNoCard && st.s(y, 1) >= kJack &&
            st.s(y, 4) != kNoCard && st.s(y, 5) == kNoCard && st.s(y, 2) <= kNine &&
            findSuitDummyQueenOverSmall() != 0) {
            followSuitChooser(ctx);
            g.defencePlanSuit = y;
            g.defencePlanSeat = g.curSeat;
            g.defencePlanFlag = 0;
            backToLed(st);
            return 47;
        }
    }
    backToLed(st);
    // 43(a). A defender's ace over dummy's long suit without an outside entry: win or play low.
    if (st.defender && st.notrump() && st.canBeat() && !st.partnerWins() && st.s(2) != kKing &&
        st.s(1) == kAce && st.o(4) == kNoCard && st.led == cls && st.m(2) >= kTen &&
        st.s(2) != kNoCard && st.s(3) != kNoCard && dummyMasterSuitOtherThan(st.led) == 0) {
        winOrLow(ctx);
    }
    backToLed(st);
    if (ctx.decided) return kEnd;
    if (st.defender && st.trumpContract()) return 47;
    // 43(b). The first trick: the king bare or with a small card, partner short and low: the
    // follow-suit choice decides.
    if (st.tricks == 0 && st.notrump() && st.s(2) <= kNine && st.s(3) == kNoCard &&
        st.s(1) == kKing && st.w() != kAce && st.p(1) <= kNine && st.p(2) != kNoCard &&
        !st.partnerWins()) {
        followSuitChooser(ctx);
    }
    // 43(c). The same with the queen third under a jack or lower winning.
    if (!ctx.decided && st.tricks == 0 && st.notrump() && st.s(2) <= kNine &&
        st.s(3) != kNoCard && st.s(4) == kNoCard && st.s(1) == kQueen && st.w() <= kJack &&
        st.p(1) <= kNine && st.p(2) != kNoCard && !st.partnerWins()) {
        followSuitChooser(ctx);
    }
    backToLed(st);
    return ctx.decided ? kEnd : 44;
}

// Step 7 of rule 44, a walk through its sub-steps by partner's card, the winner and the honour
// held. Answers kEnd, or 47.
int honourThirdLastStep(PlayContext& ctx, const Stage& st) {
    const Rank w = st.w();
    const Rank lead = st.trickCard(1);
    const bool partnerWins = st.partnerWins();
    int step = 0;
    // 7.1.
    if (partnerWins) {
        step = 4;
    } else if (w < kJack) {
        step = 3;
    } else if (st.s(1) != kKing || lead >= kSix || w == kAce) {
        step = 2;
    } else {
        followSuitChooser(ctx);
        return kEnd;
    }
    // 7.2.
    if (step == 2) step = partnerWins ? 4 : 3;
    // 7.3.
    if (step == 3) {
        if (st.s(1) == kAce) {
            step = 5;
        } else if (w < kJack || w >= st.s(1)) {
            step = 6;
        } else if (st.s(2) >= kJack) {
            step = 4;
        } else if (st.notrump() && st.s(1) == kKing && st.s(3) != kNoCard) {
            step = 6;
        } else {
            followSuitChooser(ctx);
            return kEnd;
        }
    }
    // 7.4.
    if (step == 4) step = st.s(1) == kAce ? 5 : 6;
    // 7.5. A-J-x with a doubleton opposite partner's ace elsewhere: the follow-suit choice.
    if (step == 5) {
        const bool doubleton = st.s(2) == kJack && pickDoubletonOppositeAceSuit();
        backToLed(st);
        if (doubleton) {
            followSuitChooser(ctx);
            return kEnd;
        }
    }
    // 7.6. Declarer's K-J-x under the queen with partner void: the follow-suit choice.
    // Otherwise, short of a slam and unless the jack-ten are held, win or play low, except
    // with the king over the opponents' own suit; the stage goes on at rule 47.
    if (st.declaring() && st.p(1) == kNoCard && !partnerWins && st.s(1) == kKing &&
        st.s(2) == kJack && st.s(3) != kNoCard && w == kQueen) {
        followSuitChooser(ctx);
        return kEnd;
    }
    const bool jackTen = st.s(2) == kJack && st.s(3) == kTen;
    const bool overTheirSuit = st.p(1) <= kTen && (st.s(1) == kQueen || st.s(1) == kKing) &&
                               st.s(2) <= kJack && st.d(4) == kNoCard && w < st.s(1) &&
                               theirLastBidStrainIndex() == st.led && !partnerWins;
    if (!jackTen && st.level <= '6' && !overTheirSuit) winOrLow(ctx);
    return 47;
}

// Rule 44: at the first trick of a notrump contract, an ace or a king third with a suit noted
// for the side, by the card winning and partner's card. Answers kEnd, or the rule to go on at.
int honourThirdAtTrickOne(PlayContext& ctx, const Stage& st) {
    AGlobal& g = sharedGlobal();
    if (!g.levelAdvanced || !st.notrump() || g.auctionCharD != 'b' || st.tricks != 0 ||
        g.playMemoSuitC <= 0 || st.s(3) == kNoCard || st.s(4) != kNoCard ||
        (st.s(1) != kKing && st.s(1) != kAce) || st.s(2) == kKing || st.p(1) >= kJack) {
        return 45;
    }
    const Rank w = st.w();
    const Rank lead = st.trickCard(1);
    const bool partnerWins = st.partnerWins();
    const std::int32_t len = lengthWithDummy();
    const auto chooser = [&ctx] {
        followSuitChooser(ctx);
        return kEnd;
    };
    const auto secondCard = [&ctx, &g] {
        g.curCardIndex = 2;
        ctx.decided = 1;
        return kEnd;
    };
    if (!partnerWins) {
        // 44.1. Partner void and the winner under the second card: the follow-suit choice.
        // The king winning over A-Q-x after the opponents' two-level opening: win or play low.
        if (w >= kTen && w < st.s(2) && st.s(2) != kKing && st.p(1) == kNoCard) return chooser();
        if (w == kKing && st.s(2) == kQueen && ourSideFlagF() && !isOurStrongTwoBid() && len < 6) {
            winOrLow(ctx);
            return kEnd;
        }
        // 44.2. The king over A-Q-x: the follow-suit choice when the suit is short, the lead
        // low or the fit long. Otherwise a winner under the second card: the second card.
        if (w == kKing && st.s(2) == kQueen && st.s(1) == kAce &&
            (st.d(3) == kNoCard || lead <= kSix || len > 5)) {
            return chooser();
        }
        if (w < st.s(2)) return secondCard();
    }
    // 44.3. Declarer's side with a long planned suit to run, or the jack left under the
    // played queen: the follow-suit choice.
    const bool plannedLong = st.declaring() && !partnerWins && pickPlannedLongSuit();
    backToLed(st);
    if (plannedLong || (st.o(2) == kQueen && st.s(2) == kJack && !partnerWins)) return chooser();
    // 44.4. A-J-x under the king with partner's discouraging card: the jack.
    if (!partnerWins && w == kKing && st.d(1) == kAce && st.d(2) == kJack && st.d(3) != kNoCard &&
        st.d(3) <= kNine && st.d(4) == kNoCard && st.p(1) <= kEight && st.p(2) != kNoCard) {
        const Rank r2 = st.trickCard(2);
        const bool discourages =
            ourConvention("myRevSignF") ? (r2 >= kSix && r2 <= kJack) : r2 <= kFive;
        if (discourages) return secondCard();
    }
    // 44.5. A major led against the opponents' bidding, our last bid in the other major or a
    // minor (or none), and a planned suit still missing its king: the follow-suit choice.
    if (st.s(2) <= kJack && st.p(2) <= kJack && !partnerWins && w < st.s(1) && len == 5 &&
        theirSideBidFlag()) {
        const char strain = st.ourBid[2];
        const bool majorLed = st.led == kSpades || st.led == kHearts;
        const bool byStrain = (strain == kSpadeLetter && st.led == kHearts) ||
                              (strain == kHeartLetter && st.led == kSpades) ||
                              (strain < kHeartLetter && majorLed);
        const bool missingKing = byStrain && solidSuitMissingKing();
        backToLed(st);
        if (missingKing) return chooser();
    }
    // 44.6. The king third over a low lead, five between the hands: the follow-suit choice.
    if (st.s(2) <= kJack && (st.s(1) == kQueen || st.s(1) == kKing) && st.p(2) <= kJack &&
        !partnerWins && w < st.s(1) && len == 5 && st.d(4) == kNoCard && lead <= kSix) {
        return chooser();
    }
    // 44.7. Step 7 always commits a card or goes on at rule 47, so the rule's closing
    // follow-suit choice is never reached.
    return honourThirdLastStep(ctx, st);
}

// Rules 45 and 46: a defender's master after the second trick, and dummy's long suit nearly
// run. Answers the rule to go on at.
int defenderMasterRules(PlayContext& ctx, const Stage& st) {
    AGlobal& g = sharedGlobal();
    const Suit cls = g.countedLongestSuit;
    // 45. The defender's master after partner's low opening lead, when the seat led that suit
    // back at the second trick and dummy's single card does not hold it: the follow-suit choice.
    const Suit opening = g.ledCardSuit;
    const TheDeckRec& secondLead = g.trickHistory[2][1];
    if (st.defender && st.tricks == 2 && st.notrump() && holdsMasterCard() &&
        inSuitRange(opening) && opening != st.led && g.ledCardRank <= kFive &&
        g.leaderLetter == partnerLetter() && st.o(opening, 8) != kNoCard &&
        g.trickHistory[2][3].rank < g.ledCardRank && secondLead.suit == opening &&
        secondLead.seat == g.curSeat && st.s(opening, 1) != kNoCard &&
        st.m(opening, 1) != kNoCard && st.m(opening, 2) == kNoCard &&
        !dummyHoldsMasterIn(opening)) {
        backToLed(st);
        followSuitChooser(ctx);
    }
    backToLed(st);
    if (ctx.decided) return kEnd;
    // 46. Dummy's long suit nearly gone and its honours here: take the trick.
    if (st.defender && st.tricks <= 5 && st.notrump() && inSuitRange(cls) && cls != st.led &&
        holdsMasterCard() && st.m(cls, 2) >= kJack && st.m(1) >= kJack && !dummyHoldsMaster() &&
        st.m(cls, dummyOriginalLengthOf(cls) - 2) == kNoCard) {
        backToLed(st);
        winOrLow(ctx);
    }
    backToLed(st);
    return ctx.decided ? kEnd : 47;
}

// Rules 40 to 46: the contested tricks. Answers the rule to go on at.
int contestedTricks(PlayContext& ctx, const Stage& st) {
    int next = ruffedOrContractTrick(ctx, st);
    if (next == 41) next = dummysLongSuitRules(ctx, st);
    if (next == 44) next = honourThirdAtTrickOne(ctx, st);
    if (next == 45) next = defenderMasterRules(ctx, st);
    if (!ctx.decided) backToLed(st);
    return next;
}

// The ace of the suit is the seat's, partner's, or already played.
bool aceOursOrGone(const Stage& st, Suit suit) {
    return inSuitRange(suit) &&
           (st.s(suit, 1) == kAce || st.p(suit, 1) == kAce || st.o(suit, 1) == kAce);
}

// Rules 47 to 56: the last rules, mostly for a seat void in the suit led.
void lastRules(PlayContext& ctx, const Stage& st) {
    AGlobal& g = sharedGlobal();
    if (ctx.decided) return;
    const Suit t = st.trumps;
    // 47. A-J-10 over the king at the first trick: take it and plan the suit.
    if (g.levelAdvanced && st.declaring() && st.notrump() && st.tricks == 0 && !st.partnerWins() &&
        st.w() == kKing && st.s(1) == kAce && st.s(2) == kJack && st.s(3) == kTen &&
        !isRankAccountedFor(kQueen)) {
        g.curCardIndex = 1;
        ctx.decided = 1;
        recordCardToPlay();
        g.planSuit = st.led;
        g.planSeat = g.curSeat;
        g.planFlag = 1;
        return;
    }
    // 48. Declarer's side void early in a long trump fit over the opponents' high bidding:
    // throw the lowest of a short suit partner can take or ruff.
    if (g.levelAdvanced && st.declaring() && theirLastBid(1) >= '3' && sidePlannedTrumpSuit() &&
        st.seatVoidInLed() && !st.partnerWins() && st.tricks < 2 && partnershipTrumpCount() > 9 &&
        pickShortSuitEarlyInPlay()) {
        const Suit c = g.chosenSuit;
        if ((st.p(c, 1) != kNoCard || st.p(t, 1) == kNoCard) && !opponentsWouldSetWith(1, false)) {
            g.curSuit = c;
            g.curCardIndex = seatLengthIn(c);
            ctx.decided = 1;
            return;
        }
    }
    backToLed(st);
    const bool voidFacingOpponents = st.trumpContract() && st.seatVoidInLed() && !st.partnerWins();
    const bool ruffNotWon = voidFacingOpponents && st.accounted && st.wSuit() != t;
    // 49. An opponent ruffs with trumps drawn: the rest of the fourth-hand play decides.
    if (!g.levelBasic && voidFacingOpponents && st.accounted && st.wSuit() == t &&
        st.s(t, 1) != kNoCard) {
        return;
    }
    // 50. Declarer with one trump left keeps it: the lowest of the long suit.
    const Suit longest = longestSuit();
    if (!g.levelBasic && st.declaring() && ruffNotWon && trumpHeldCount() == 1 &&
        inSuitRange(longest) && longest != t && st.o(longest, 4) != kNoCard &&
        st.o(longest, 5) == kNoCard && st.s(longest, 2) == kQueen && st.p(longest, 2) == kNoCard &&
        longestSuitLength() > 5 && !ourSideDealtTopHonours(longest, true) &&
        findSuitWithMasterForPlay(longest) == 0) {
        lowestOf(ctx, longest);
        return;
    }
    backToLed(st);
    // 51. A long trump fit: throw the lowest of a side singleton partner can win.
    if (!g.levelBasic && partnershipTrumpCount() > 9 && ruffNotWon && st.s(t, 2) != kNoCard &&
        pickSideSuitSeatIsVoidIn() && pickSideSingleton()) {
        const Suit c = g.chosenSuit;
        if (inSuitRange(c) && !holdsMasterInSuit(c) && st.p(c, 1) != kNoCard &&
            !ourSideHoldsTopCards(true) && !opponentsWouldSetWith(2, false) &&
            chooseLowestCardOfChosenSuit()) {
            ctx.decided = 1;
            return;
        }
    }
    backToLed(st);
    // 52. Trumps drawn, nobody ruffing: ruff with the lowest trump.
    if (!g.levelBasic && ruffNotWon && st.s(t, 1) != kNoCard) {
        g.curSuit = t;
        selectLowestInSuit();
        ctx.decided = 1;
        recordCardToPlay();
        return;
    }
    // 53. Declarer's side in a game with a short trump fit and the other two suits solid: the
    // discard or signal of the void play, from a suit whose ace is ours or gone.
    if (g.levelAdvanced && st.declaring() && isGameContract() && st.trumpContract() &&
        st.seatVoidInLed() && st.tricks <= 4 && partnershipTrumpCount() <= 7 && st.wSuit() != t &&
        g.planSuitCount != 0 && st.s(t, 3) != kQueen && otherPairSuitsBothStrong() &&
        chooseCardWhenVoidOrSignal() && aceOursOrGone(st, g.chosenSuit)) {
        takeChosenCard(ctx.decided);
        return;
    }
    backToLed(st);
    // 54. Declarer's side over-ruffs with the cheapest trump when the trick matters.
    if (st.declaring() && voidFacingOpponents && st.led != t && st.wSuit() == t &&
        (opponentsWouldSetWith(1, false) ||
         (opponentsWouldSetWith(2, false) && trumpControlTest())) &&
        pickLowestTrumpBeatingWinner()) {
        g.curSuit = t;
        ctx.decided = 1;
        recordCardToPlay();
        return;
    }
    backToLed(st);
    // 55. A defender's ace over dummy's four-card suit after partner's even count: take it.
    if (g.levelAdvanced && st.defender && st.notrump() && st.o(4) != kNoCard &&
        st.led == g.countedLongestSuit && dummyOriginalLength() == 4 && st.s(1) == kAce &&
        st.d(3) != kNoCard && st.d(4) == kNoCard && partnerShowedEven()) {
        flaggedCard(ctx);
        return;
    }
    // 56. Declarer's side void early in a trump game below slam, with a short trump fit and
    // the planned suit led at the first trick: the discard of the void play, unless the
    // opponents' two-suited overcall is unanswered or one more trick would set the contract.
    if (st.level > '5' || st.defender || !isGameContract() || st.notrump()) return;
    if (!st.seatVoidInLed() || st.tricks > 4) return;
    if (st.o(st.wSuit(), 8) != kNoCard || partnershipTrumpCount() > 7) return;
    if (g.planSuitCount != g.ledCardSuit) return;
    if (!otherPairSuitsBothStrong() && chooseCardWhenVoidOrSignal() &&
        aceOursOrGone(st, g.chosenSuit) && !hasVoid() && !trumpLengthPlanTest()) {
        if (g.michaelsBidderLetter() != kUnset && ourSeatMark() == kUnset) return;
        if (!opponentsWouldSetWith(1, false)) takeChosenCard(ctx.decided);
    }
}

}  // namespace

namespace fourth_stage {

int closingRules(PlayContext& ctx, const Stage& st, int from) {
    backToLed(st);
    from = planNotes(ctx, st, from);
    // Rules 36 to 39 need no card decided, and their steps set the suit back to the suit led:
    // rule 33's discard from the planned suit is not carried into the suit led.
    if (from <= 39 && !ctx.decided) countRules(ctx, st, from);
    if (ctx.decided && from < 47) return kEnd;
    if (from <= 46) from = contestedTricks(ctx, st);
    if (from < kEnd) lastRules(ctx, st);
    if (!ctx.decided) backToLed(st);
    return kEnd;
}

}  // namespace fourth_stage
