// The advances over the opponents' 1NT once our side has defended against it (a double or a
// conventional call): the Cappelletti relay, strong and long suits, the other major, and the
// doubles of their escape. Over their 1NT with a defence switch on, a hand that meets none of
// the rules passes.
#include "engine/bidding/framework/doubles.h"
#include "engine/bidding/notrump_defence/defence_to_their_notrump.h"
#include "engine/bidding/responses/response_helpers.h"
#include "engine/bidding/responses/second_call_group_terms.h"
#include "engine/bidding/responses/second_call_opening_groups.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seat_order.h"
#include "engine/core/side_flags.h"

namespace {

// The facts the advances read beside the entry facts.
struct Advance {
    SecondCallContext& ctx;
    char longest;             // the longest suit's letter ('t' on a tie)
    std::int32_t length;      // its length (0 on a tie)
    std::int32_t tricks;      // its playing tricks plus its length
    bool ourPass;             // our side's last call was a pass
    bool weakNotrump;         // the opponents play the 12-14 notrump
    bool theirSavedCall;      // their saved call A has a caller

    Advance(SecondCallContext& c)
        : ctx(c),
          longest(c.longestStrain),
          length(c.longestSuitLength),
          tricks(playingTricksLongSuit() + c.longestSuitLength),
          ourPass(c.ourCallStrain == kNoStrain),
          weakNotrump(theirConvention("myT12_14")),
          theirSavedCall(c.theirSavedCaller != kUnset) {}

    Rank top() const { return cardOf(longest, 1); }
    Rank second() const { return cardOf(longest, 2); }
    void bidCheapest(char strain) const { ctx.choose('1', strain); }
    void bidLongest() const { ctx.choose(longest); }
};

// The current bid is neither partner's nor the acting seat's.
bool currentBidNotOurs() {
    const AGlobal& g = sharedGlobal();
    return g.callBidder != partnerLetter() && g.callBidder != g.actingLetter;
}

// Rule 2.2. A strong six-card suit headed by the queen and the ten: bid it, jumping with 22.
bool strongLongSuit(Advance& a) {
    AGlobal& g = sharedGlobal();
    if (g.combinedPoints < 19 || a.length < 6 || a.top() < kQueen || a.second() < kTen ||
        a.longest <= g.callStrain) {
        return false;
    }
    a.bidCheapest(a.longest);
    if (g.combinedPoints >= 22 && (g.callLevel == '2' || g.callLevel == '3')) {
        g.newBidLevel = static_cast<char>(g.callLevel + 1);
        setJumpShift(a.longest);
    }
    return true;
}

// Rule 2.3. After our double, a six-card suit below the three level; the three level with 19.
bool longSuitAfterOurDouble(Advance& a) {
    AGlobal& g = sharedGlobal();
    if (a.ctx.ourBidder != kDoubledMark || a.length < 6 || partnerIsPassedHand() ||
        !anyOfOurConventions({"myD_O_N_TF", "myBrozelF", "myCappellettiF", "myNaturalF"}) ||
        g.callLevel >= '3') {
        return false;
    }
    a.bidLongest();
    if (g.bidderHcp >= 19) g.newBidLevel = '3';
    return true;
}

// Rule 2.4. Becker: a six-card suit is pre-empted at the level the long suit's tricks allow.
bool beckerPreempt(Advance& a) {
    if (a.length < 6 || !ourConvention("myBeckerF") || partnerIsPassedHand() ||
        sharedGlobal().callLevel > '2' || !preemptLevelForLongSuit()) {
        return false;
    }
    a.ctx.choose(a.longest);
    return true;
}

// Rule 2.5. Over partner's Cappelletti 2C and their 2D transfer: a good major with 16.
bool cappellettiMajor(Advance& a) {
    const AGlobal& g = sharedGlobal();
    if (g.bidderHcp < 16 || a.length < 5 || !isMajorLetter(a.longest) || a.second() < kTen ||
        a.top() < kQueen || a.ctx.ourBidStrain != kClubLetter ||
        a.ctx.theirStrain != kDiamondLetter || !ourConvention("myCappellettiF") ||
        !checkTheirJacobyTransfer(false)) {
        return false;
    }
    a.bidLongest();
    return true;
}

// Rule 2.6. Partner's transfer or Brozel call doubled: the long suit, else a four-card major.
bool advanceOfDoubledTransfer(Advance& a) {
    AGlobal& g = sharedGlobal();
    if (!anyOfOurConventions({"myTransf_overF", "myBrozelF"}) || g.callBidder != kDoubledMark ||
        a.ctx.ourBidder != partnerLetter()) {
        return false;
    }
    char strain = a.longest;
    if (a.ctx.longestSuit == kNoSuit || a.longest == a.ctx.ourCallStrain) {
        strain = kNoStrain;
        if (lengthOf(kSpadeLetter) >= 4 || lengthOf(kHeartLetter) >= 4) {
            strain = lengthOf(kHeartLetter) < 4 || a.ctx.ourCallStrain == kHeartLetter
                         ? kSpadeLetter
                         : kHeartLetter;
        }
    }
    a.ctx.choose(strain);
    g.responseMeaningA = 1;
    g.bidDecidedFlag = 1;
    return true;
}

// Rule 2.7. Our three-level bid above their suit with support for it: nothing here.
bool supportedThreeLevelBid(const Advance& a) {
    const AGlobal& g = sharedGlobal();
    return a.ctx.ourBidLevel == '3' && g.callLevel <= '4' &&
           a.ctx.ourBidStrain > a.ctx.theirStrain && a.ctx.supportLength >= 3;
}

// Rule 2.8. Partner's Cappelletti 2C doubled: the five-card suit.
bool cappellettiClubsDoubled(Advance& a) {
    const AGlobal& g = sharedGlobal();
    if (!ourConvention("myCappellettiF") || g.callBidder != kDoubledMark || !a.ourPass ||
        a.length < 5 || a.ctx.ourBidLevel != '2' || a.ctx.ourBidStrain != kClubLetter) {
        return false;
    }
    a.bidLongest();
    return true;
}

// Rule 2.9. Two passed hands after our two-level double of their escape: the other major,
// game with 14.
bool otherMajorAfterOurDouble(Advance& a) {
    AGlobal& g = sharedGlobal();
    const bool fourHeartsUndoubled =
        g.callLevel == '4' && g.callStrain == kHeartLetter && !isDoubledMark(g.callBidder);
    const char major = otherMajorThanTheirStrain();
    const std::int32_t majorLength = lengthOf(major);
    const bool majorHeld = majorLength >= 4 || (majorLength == 3 && cardOf(major, 2) >= kQueen);
    if (!bothHandsPassed() || !(g.callLevel < '4' || fourHeartsUndoubled) ||
        a.ctx.ourCallLevel != '2' || a.ctx.ourCaller != kDoubledMark ||
        a.ctx.theirSavedStrain == kNotrumpLetter || !a.theirSavedCall || !g.auctionFlagB ||
        g.combinedPoints < 10 || !majorHeld ||
        (g.auctionFlagG && major == a.ctx.ourCallStrain)) {
        return false;
    }
    a.ctx.choose(g.combinedPoints >= 14 ? '4' : '1', major);
    a.ctx.constructiveMark = 1;
    return true;
}

// Rule 2.10. A long major with eight tricks and length, over their escape after our double.
bool naturalLongMajor(Advance& a) {
    const AGlobal& g = sharedGlobal();
    const bool afterBrozelDouble = (g.callBidder == kDoubledMark || !hasDoubled()) &&
                                   a.ctx.ourBidder == kDoubledMark && ourConvention("myBrozelF");
    const bool afterOwnDouble = g.callBidder != kDoubledMark && hasDoubled();
    if (!currentBidNotOurs() || g.callLevel >= '3' || a.longest <= g.callStrain || !a.ourPass ||
        !(afterBrozelDouble || afterOwnDouble) || g.callBidder == kRedoubledMark ||
        a.length < 5 || !isMajorLetter(a.longest) || a.tricks < 8) {
        return false;
    }
    a.bidCheapest(a.longest);
    return true;
}

// Rules 2.11 and 2.12: the long suit, cheapest level, noted as our pass-out-seat call.
void longSuitNotedInPassOutSeat(Advance& a) {
    AGlobal& g = sharedGlobal();
    g.auctionCharC = g.actingLetter;
    a.bidCheapest(a.longest);
}

// Rule 2.11. Brozel: their 1NT redoubled by our right-hand opponent, a five-card suit.
bool brozelOverTheirRedouble(Advance& a) {
    const AGlobal& g = sharedGlobal();
    if (a.ctx.theirSavedCaller != kRedoubledMark || a.ctx.theirSavedStrain != kNotrumpLetter ||
        a.ctx.theirSavedLevel != '1' || !a.ourPass ||
        seatLetter(rhoOf(g.bidderSeat)) != g.redoublerLetter || g.callLevel != '1' ||
        a.length < 5 || !ourConvention("myBrozelF")) {
        return false;
    }
    longSuitNotedInPassOutSeat(a);
    return true;
}

// Rule 2.12. Cappelletti against the weak notrump: 20 points, their escape suit headed by our
// bare or doubleton ace, our five-card suit with the king second.
bool cappellettiWithTheirAce(Advance& a) {
    const AGlobal& g = sharedGlobal();
    const char saved = a.ctx.theirSavedStrain;
    if (g.callBidder == partnerLetter() || !isSuitLetter(saved) || a.length < 5 ||
        a.second() != kKing || cardOf(saved, 1) != kAce || lengthOf(saved) > 2 ||
        !a.theirSavedCall || !currentCallByOpponent() || g.callLevel >= '3' || !a.ourPass ||
        g.bidderHcp < 20 || !rhoPassedSinceMyBid() || !hasDoubled() ||
        !ourConvention("myCappellettiF") || !a.weakNotrump) {
        return false;
    }
    longSuitNotedInPassOutSeat(a);
    return true;
}

// Their escape, passed round to the doubler of their 1NT: the doubles of rules 2.13, 2.14,
// 2.16, 2.18 and 2.19 all start here.
bool theirEscapePassedToUs(const Advance& a) {
    return a.theirSavedCall && currentCallByOpponent() && a.ourPass;
}

// Rule 2.13. Cappelletti against the weak notrump: double their two-level escape with 15.
bool doubleTheirTwoLevelEscape(Advance& a) {
    const AGlobal& g = sharedGlobal();
    if (!theirEscapePassedToUs(a) || g.callLevel > '2' || g.bidderHcp < 15 ||
        !rhoPassedSinceMyBid() || !hasDoubled() || !ourConvention("myCappellettiF") ||
        !a.weakNotrump) {
        return false;
    }
    decideDouble(a.ctx.decided);
    return a.ctx.decided != 0;
}

// Rule 2.14. Double their three-level escape, bid in the direct seat, with 20.
bool doubleTheirThreeLevelEscape(Advance& a) {
    const AGlobal& g = sharedGlobal();
    if (!theirEscapePassedToUs(a) || g.bidderHcp < 20 || rhoPassedSinceMyBid() ||
        g.callLevel < '3' || !hasDoubled()) {
        return false;
    }
    decideDouble(a.ctx.decided);
    return a.ctx.decided != 0;
}

// Rule 2.15. Ripstra: a seven-card suit with ten tricks and length.
bool ripstraLongSuit(Advance& a) {
    AGlobal& g = sharedGlobal();
    const bool currentBidAllows =
        g.callBidder != partnerLetter() &&
        (g.callBidder != g.actingLetter || anOpponentHasDoubled());
    if (a.ctx.theirSavedStrain == kNotrumpLetter || a.longest <= a.ctx.ourCallStrain ||
        g.callLevel > '3' || g.bidderPoints < 10 || a.length < 7 || a.tricks < 10 ||
        ourHighestSuitBid() != kNoStrain || !currentBidAllows || !ourConvention("myRpstraF")) {
        return false;
    }
    a.bidCheapest(a.longest);
    g.responseMeaningA = 1;
    g.bidDecidedFlag = 1;
    return true;
}

// Rules 2.16 and 2.19: the double of their two-level transfer against the weak notrump.
bool doubleTheirTransfer(Advance& a, std::int32_t minimumHcp, bool exactlyTwoLevel) {
    const AGlobal& g = sharedGlobal();
    const bool level = exactlyTwoLevel ? g.callLevel == '2' : g.callLevel >= '2';
    if (!theirEscapePassedToUs(a) || g.bidderHcp < minimumHcp || !rhoPassedSinceMyBid() ||
        !level || !hasDoubled() || !a.weakNotrump || !checkTheirJacobyTransfer(false)) {
        return false;
    }
    decideDouble(a.ctx.decided);
    return a.ctx.decided != 0;
}

// Rule 2.17. Two passed hands, their minor escape doubled by us: the other major.
bool otherMajorBothPassed(Advance& a) {
    const AGlobal& g = sharedGlobal();
    const char major = otherMajorThanTheirStrain();
    if (!bothHandsPassed() || !g.auctionFlagB || !isMinorLetter(a.ctx.theirSavedStrain) ||
        !a.theirSavedCall || g.callLevel > '2' || g.combinedPoints < 12 || lengthOf(major) < 4 ||
        !rhoPassedSinceMyBid() || !a.weakNotrump || !g.auctionFlagG ||
        lengthOf(a.ctx.theirSavedStrain) > 3 || !checkTheirTransferOrBrozel(false)) {
        return false;
    }
    a.bidCheapest(major);
    a.ctx.constructiveMark = 1;
    return true;
}

// Rule 2.18. Partner's double of their two-level escape stands.
bool partnersDoubleStands(Advance& a) {
    const AGlobal& g = sharedGlobal();
    if (!theirEscapePassedToUs(a) || g.bidderHcp < 5 || !rhoPassedSinceMyBid() ||
        g.callLevel != '2' || !partnerHasDoubled() || !a.weakNotrump ||
        !checkTheirTransferOrBrozel(false)) {
        return false;
    }
    decideDouble(a.ctx.decided);
    return a.ctx.decided != 0;
}

// Rule 2.20. A six-card suit with 19 over their escape.
bool longSuitWithNineteen(Advance& a) {
    const AGlobal& g = sharedGlobal();
    if (!currentCallByOpponent() || !a.ourPass || !g.auctionFlagB || !a.theirSavedCall ||
        g.combinedPoints < 19 || a.length < 6 || a.tricks < 3 || a.longest == g.callStrain) {
        return false;
    }
    a.bidCheapest(a.longest);
    return true;
}

// Rule 2.21. Cappelletti: twenty points without a long suit, their suit stopped: double.
bool cappellettiDouble(Advance& a) {
    AGlobal& g = sharedGlobal();
    if (!ourConvention("myCappellettiF") || !currentCallByOpponent() || g.auctionFlagB ||
        g.callLevel >= '3' || !a.ourPass || g.bidderHcp < 20 || a.length != 0 ||
        !checkTheirTransferOrBrozel(true)) {
        return false;
    }
    g.auctionFlagD = 1;
    copyBidFlagToOurSide();
    recordDoubleOrRedouble();
    a.ctx.decided = 1;
    return true;
}

// Rule 2.22. Against the weak notrump: a seven-card suit with ten tricks and length, jumping to
// three with 16 and a void over their two-level bid.
bool longSuitAgainstWeakNotrump(Advance& a) {
    AGlobal& g = sharedGlobal();
    if (g.callBidder == partnerLetter() || isDoubledMark(g.callBidder) ||
        a.longest <= g.callStrain || a.ctx.theirSavedStrain == kNotrumpLetter ||
        g.auctionFlagB || g.callLevel >= '3' || g.bidderPoints < 10 || a.length < 7 ||
        a.tricks < 10 || !checkTheirTransferOrBrozel(true) || !a.weakNotrump) {
        return false;
    }
    a.bidCheapest(a.longest);
    if (g.callLevel == '2' && g.combinedPoints >= 16 && hasVoid()) {
        g.newBidLevel = '3';
        setOurJumpBid();
    }
    g.responseMeaningA = 1;
    g.bidDecidedFlag = 1;
    return true;
}

// Their saved suit (a suit, not notrump) holds at most two of our cards.
bool shortInTheirSavedSuit(const Advance& a) {
    return isSuitLetter(a.ctx.theirSavedStrain) && lengthOf(a.ctx.theirSavedStrain) <= 2;
}

// Their saved call is no notrump, and its suit holds at most two of our cards.
bool notShortNotrumpSaved(const Advance& a) {
    return a.ctx.theirSavedStrain != kNotrumpLetter && lengthOf(a.ctx.theirSavedStrain) <= 2;
}

// The current bid is neither partner's nor doubled by us.
bool currentBidNeitherPartnersNorDoubled() {
    const AGlobal& g = sharedGlobal();
    return g.callBidder != partnerLetter() && g.callBidder != kDoubledMark;
}

// Rules 2.23a to f, after rule 2.22: the last long-suit calls; none of them, no bid.
void lastLongSuitCalls(Advance& a) {
    AGlobal& g = sharedGlobal();
    // 2.23a. Brozel, their redouble: three of a seven-card suit with nine tricks and length.
    if (ourConvention("myBrozelF") && a.ourPass && g.callBidder == kRedoubledMark &&
        a.length >= 7 && a.tricks >= 9) {
        a.ctx.choose('3', a.longest);
        return;
    }
    // 2.23b. The weak notrump, their escape by our left-hand opponent facing a passed hand:
    // a six-card suit with sixteen points, short in their suit.
    const bool levelFits = g.callLevel <= '2' || (g.callLevel == '3' && a.longest > g.callStrain);
    if (a.weakNotrump && g.bidderPoints >= 16 && lastOpponentBidByLho() && rhoIsPassedHand() &&
        a.ourPass && ourSideBidFlag() && a.length >= 6 && levelFits && a.tricks >= 8 &&
        shortInTheirSavedSuit(a)) {
        a.bidCheapest(a.longest);
        a.ctx.constructiveMark = 1;
        return;
    }
    // 2.23c. The weak notrump, our three-level call competed by their three-level bid: raise
    // with four cards, or three headed by the queen second.
    const bool support = a.ctx.supportLength >= 4 ||
                         (a.ctx.supportLength == 3 && cardOf(a.ctx.ourCallStrain, 2) >= kQueen);
    if (a.weakNotrump && g.bidderPoints >= 9 && lastOpponentBidByLho() && !rhoIsPassedHand() &&
        a.ctx.ourCallLevel == '3' && currentBidNeitherPartnersNorDoubled() &&
        g.callLevel == '3' && support && notShortNotrumpSaved(a)) {
        a.bidCheapest(a.ctx.ourCallStrain);
        raiseOurHighestSuitBid(a.ctx.ourCallStrain);
        g.responseMeaningA = 1;
        g.bidDecidedFlag = 1;
        return;
    }
    // 2.23d. Brozel against the weak notrump: a seven-card suit with ten tricks and length over
    // their two-level escape.
    if (a.weakNotrump && g.bidderPoints >= 13 && a.ourPass &&
        currentBidNeitherPartnersNorDoubled() && notShortNotrumpSaved(a) && g.callLevel == '2' &&
        a.length >= 7 && a.tricks >= 10 && rhoPassedSinceMyBid() && ourConvention("myBrozelF")) {
        a.bidCheapest(a.longest);
        return;
    }
    // 2.23e. The weak notrump, their escape in the direct seat: a six-card suit with exactly
    // eight tricks and length, ranking above it.
    if (a.weakNotrump && g.bidderPoints >= 13 && a.ourPass &&
        currentBidNeitherPartnersNorDoubled() && ourSideBidFlag() && a.length >= 6 &&
        a.tricks == 8 && a.ctx.theirSavedStrain != kNotrumpLetter && g.callLevel == '2' &&
        !rhoPassedSinceMyBid() && checkTheirTransferOrBrozel(true) && a.longest > g.callStrain) {
        a.bidCheapest(a.longest);
        return;
    }
    // 2.23f. The weak notrump redoubled, our pass-out-seat double, their two-level escape: a
    // six-card suit with nine tricks and length.
    if (a.weakNotrump && g.auctionCharC == g.actingLetter && a.ourPass &&
        currentBidNeitherPartnersNorDoubled() && a.ctx.ourBidder == kDoubledMark &&
        a.length >= 6 && a.longest != g.callStrain && g.callLevel == '2' &&
        a.ctx.theirSavedCaller == kRedoubledMark && checkTheirTransferOrBrozel(true) &&
        rhoPassedSinceMyBid() && a.tricks >= 9) {
        a.bidCheapest(a.longest);
        return;
    }
    // 2.23g. No bid.
    a.ctx.noBid();
}

// Rule group 2: over their 1NT after our pass, or their three-level escape; any defence
// switch on for our side.
void advancesOverTheirOneNotrump(Advance& a) {
    // 2.1. Our lead-directing double has been made: nothing more.
    if (sharedGlobal().auctionFlagG && hasDoubled()) {
        a.ctx.noBid();
        return;
    }
    // 2.2. A strong long suit.
    if (strongLongSuit(a)) return;
    // 2.3. A long suit after our double.
    if (longSuitAfterOurDouble(a)) return;
    // 2.4. The Becker pre-empt.
    if (beckerPreempt(a)) return;
    // 2.5. The Cappelletti major.
    if (cappellettiMajor(a)) return;
    // 2.6. The transfer or Brozel advance.
    if (advanceOfDoubledTransfer(a)) return;
    // 2.7. Our supported three-level bid: the group ends undecided.
    if (supportedThreeLevelBid(a)) return;
    // 2.8. Cappelletti clubs.
    if (cappellettiClubsDoubled(a)) return;
    // 2.9. The other major after our double.
    if (otherMajorAfterOurDouble(a)) return;
    // 2.10. A natural long major.
    if (naturalLongMajor(a)) return;
    // 2.11. Brozel over their redouble.
    if (brozelOverTheirRedouble(a)) return;
    // 2.12. Cappelletti with their ace.
    if (cappellettiWithTheirAce(a)) return;
    // 2.13. Penalty double, two level.
    if (doubleTheirTwoLevelEscape(a)) return;
    // 2.14. Penalty double, three level.
    if (doubleTheirThreeLevelEscape(a)) return;
    // 2.15. The Ripstra long suit.
    if (ripstraLongSuit(a)) return;
    // 2.16. Double of the transfer.
    if (doubleTheirTransfer(a, 19, true)) return;
    // 2.17. The other major, both hands passed.
    if (otherMajorBothPassed(a)) return;
    // 2.18. Partner's double stands.
    if (partnersDoubleStands(a)) return;
    // 2.19. Double of the transfer, strong.
    if (doubleTheirTransfer(a, 20, false)) return;
    // 2.20. A double with a long suit: the long suit.
    if (longSuitWithNineteen(a)) return;
    // 2.21. The Cappelletti double.
    if (cappellettiDouble(a)) return;
    // 2.22. A long suit against the weak notrump.
    if (longSuitAgainstWeakNotrump(a)) return;
    // 2.23. The last long-suit calls, else no bid.
    lastLongSuitCalls(a);
}

}  // namespace

void advanceOverTheirNotrump(SecondCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (ctx.decided || !theirLastBidIsOneNotrump(ctx)) return;
    Advance a(ctx);
    // Rule 1. The Cappelletti relay: partner's 2C doubled, we passed: our long suit.
    if (ourConvention("myCappellettiF") && ctx.longestSuit != kNoSuit &&
        g.callBidder == kDoubledMark && ctx.ourBidStrain == kClubLetter &&
        ctx.ourBidder != g.actingLetter && a.ourPass && theirSeatMark() == kUnset) {
        a.bidCheapest(a.longest);
        ctx.constructiveMark = 1;
        return;
    }
    // Rule group 2: after our pass, or over their bid at the three level or higher.
    const bool theirHighBid = g.callLevel >= '3' && currentBidNotOurs();
    if (!(a.ourPass || theirHighBid) || theirSeatMark() != kUnset) return;
    if (!anyOfOurConventions({"myAstroF", "myBrozelF", "myRpstraF", "myBeckerF", "myCappellettiF",
                              "myLandyF", "myD_O_N_TF", "myTransf_overF", "myNaturalF"})) {
        return;
    }
    advancesOverTheirOneNotrump(a);
}
