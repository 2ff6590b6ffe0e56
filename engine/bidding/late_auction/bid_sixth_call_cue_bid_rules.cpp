// Group 11 of the sixth call, our side having made a cue bid: the opening rules (notrump on
// values, the double of their four-level bid, notrump after partner's 2NT over Stayman), the
// notrump branch, when our side's last bid was in notrump with a suit of ours named, and the
// first rules of the suit branch: partner back in our suit, the cue-bid continuations, then
// partner's 2C opening, the minor-suit aces and the limit raise without the convention. The
// suit branch goes on with the control and slam rules and the cue-bid decision.
#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/framework/late_call_suit_choices.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/late_auction/bid_sixth_call_rules.h"
#include "engine/bidding/late_auction/bid_sixth_call_terms.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/honours.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/strain_letters.h"
#include "engine/core/work_hand_cards.h"

namespace {

bool rangeOn(const char* name) {
    return ourConvention(name);
}

// The controls are shown: both checks hold, or every first-round flag is clear.
bool controlsShown() {
    return (controlCheckB() && controlCheckC()) || allControlFlagsClear();
}

// Test P of the notrump branch: 20 points, 17 with a 15-17 notrump, 16 with 16-18.
bool slamPoints() {
    return ourRangeAtLeast(sharedGlobal().bidderPoints, 20, 17, 16);
}

// Step 8: the level check, then the bid. A cue suit that is none, or one the level leaves no
// room for, gives way to our suit.
void notrumpBranchBid(SixthCallContext& c, char strain) {
    const AGlobal& g = sharedGlobal();
    if (!g.keepContractMark &&
        (strain == '0' || g.callLevel > '5' || (g.callLevel == '5' && g.callStrain > strain))) {
        strain = c.highSuit;
    }
    sixthCallBidAtHeldLevel(c, strain);
}

// Steps 3 to 6: partner back in our suit after his notrump.
void ourSuitAfterNotrump(SixthCallContext& c) {
    AGlobal& g = sharedGlobal();
    const char ours = c.lastCall.strain;
    const std::int32_t points = g.combinedPoints;
    // 3. Six notrump with partner's minor, the controls and a flat hand.
    if (ours != c.callD.strain && isMinorLetter(ours) && g.auctionFlagB && controlsShown() &&
        slamPoints() && !hasVoid() && !hasSingleton()) {
        g.newBidLevel = '6';
        return notrumpBranchBid(c, kNotrumpLetter);
    }
    // 4. Six of the suit with the controls.
    if (controlsShown() && slamPoints()) {
        g.newBidLevel = '6';
        return notrumpBranchBid(c, ours);
    }
    // 5. Game below game, by the notrump range.
    if (!isGameContract()) {
        const bool t15 = rangeOn("myT15_17");
        const bool t16 = rangeOn("myT16_18");
        if (isMinorLetter(ours)) {
            if ((t15 && points >= 14) || (t16 ? points >= 13 : points >= 17)) {
                g.newBidLevel = '5';
                return notrumpBranchBid(c, ours);
            }
        } else if ((t15 && points >= 11) || (t16 && points >= 10) || points >= 14) {
            g.newBidLevel = '4';
            return notrumpBranchBid(c, ours);
        }
    }
    // 6. Slam with the values, two aces and a void; else pass.
    const bool values = (rangeOn("myT15_17") && points >= 17) ||
                        (rangeOn("myT16_18") ? points >= 16 : points >= 20);
    if (g.auctionFlagB && values && aceCount() >= 2 && hasVoid()) {
        g.newBidLevel = '6';
        return notrumpBranchBid(c, ours);
    }
    sixthCallPass(c);
}

// Rule 4: the notrump branch.
void notrumpBranch(SixthCallContext& c) {
    AGlobal& g = sharedGlobal();
    // 1. Our ace of trumps is a control shown.
    g.newBidLevel = '1';
    if (cardOf(c.highSuit, 1) == kAce) clearSuitControlFlag(c.highSuit);
    // 2.
    if (c.lastCall.strain == c.highSuit) return ourSuitAfterNotrump(c);
    // 7. Partner elsewhere: the next cue bid, or our suit (six when the level allows).
    char strain = c.highSuit;
    if (!allControlFlagsClear()) {
        strain = chooseBidSuit(1, true);
    } else if (g.bidderPoints >= 20) {
        strain = chooseSecondRoundCueBid();
    } else if (g.callLevel <= '5') {
        g.newBidLevel = '6';
    }
    notrumpBranchBid(c, strain);
}

// A suit the auction has not marked bid holds at most one card (spades, hearts, diamonds,
// clubs, each against its own mark).
bool shortUnbidSuit() {
    markSuitsBidBySide();
    const AGlobal& g = sharedGlobal();
    const char letters[] = {kSpadeLetter, kHeartLetter, kDiamondLetter, kClubLetter};
    for (std::size_t mark = 1; mark <= 4; ++mark) {
        if (g.suitBidInAuction[mark] == 0 && lengthOf(letters[mark - 1]) <= 1) return true;
    }
    return false;
}

// Rule 5.1's auction: partner's bid after our limit raise with no splinter on record, or after
// our own splinter, with the values. The splinter bidder is the third of the auction letters.
bool limitRaiseFollowUp(const SixthCallContext& c) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t points = g.combinedPoints;
    const char marker = g.auctionLetters[3];
    const bool limitRaise = ourConvention("myLmtRF") && c.theirStrain == kUnset && c.jumpBid &&
                            isMajorLetter(c.lastCall.strain) && marker == kUnset &&
                            (points >= 16 || (points >= 12 && (hasVoid() || hasSingleton())));
    const bool ownMarker = marker == g.actingLetter && points >= 15;
    return madeByPartner(c.lastBid) && (limitRaise || ownMarker) && g.callLevel < '5';
}

// Rule 5: the suit branch's first rules, partner back in our suit. True when a call was made.
bool suitBranchFirstRules(SixthCallContext& c) {
    AGlobal& g = sharedGlobal();
    // With no suit of ours named the branch runs when partner passed last; a six of his
    // "suit" then names no strain and is no bid (the seat passes).
    if (c.lastCall.strain != c.highSuit) return false;
    const char ours = c.lastCall.strain;
    const std::int32_t aces = aceCount();
    // 5.1. The limit-raise follow-up: the next cue bid, or the second-round cue with every
    // first-round control shown; none left: pass.
    if (limitRaiseFollowUp(c)) {
        char choice = '0';
        if (controlCheckB()) {
            choice = chooseBidSuit(1, true);
        } else if (allControlFlagsClear()) {
            choice = chooseSecondRoundCueBid();
        }
        if (choice == '0') {
            sixthCallPass(c);
        } else {
            sixthCallBidAtHeldLevel(c, choice);
        }
        return true;
    }
    // 5.2. The five-level continuation with the ace of trumps and two aces.
    if (c.stage == 5 && !controlCheckB() && g.callLevel == '5' && g.combinedPoints >= 16 &&
        c.callAStrain == ours && c.lastBid.strain == ours && cardOf(c.highSuit, 1) == kAce &&
        aces >= 2) {
        sixthCallBidAtHeldLevel(c, ours);
        return true;
    }
    if (g.callLevel <= '5') {
        // 5.3.1. Partner's splinter and our void outside his splinter suit (the third and
        // fourth auction letters: the splinter bidder and his short suit).
        if (g.auctionLetters[3] == partnerLetter() && !controlCheckB() && hasVoid() &&
            suitWithLength(0) != g.auctionLetters[4] && aces >= 1) {
            sixthCallBid(c, '6', ours);
            return true;
        }
        // 5.3.2. A void in the next suit to cue-bid, no splinter suit on record.
        if (countClearedControlFlags() >= 2 && hasVoid() && chooseBidSuit(1, false) != '0' &&
            suitWithLength(0) == chooseBidSuit(1, true) && g.auctionLetters[4] == kUnset) {
            sixthCallBid(c, '6', ours);
            return true;
        }
    }
    // 5.4. Two controls shown, the queen or better on top of partner's suit, our suit the next
    // cue and a short unbid suit.
    if (c.stage == 5 && !controlCheckB() && countClearedControlFlags() == 2 &&
        workRank(g.curSuit, 1) >= kQueen && chooseBidSuit(1, false) == ours && shortUnbidSuit()) {
        sixthCallBid(c, '6', ours);
        return true;
    }
    // 5.5. The pass at game.
    if ((!controlCheckB() || g.callLevel == '6') && isGameContract()) {
        sixthCallPass(c);
        return true;
    }
    return false;
}

// Rule 6.6: no second-round cue left at stage 5, our suit agreed at game or no suit named.
void noSecondRoundCueLeft(SixthCallContext& c) {
    const AGlobal& g = sharedGlobal();
    const char ours = c.lastCall.strain;
    const char cue = chooseBidSuit(1, false);
    const std::int32_t aces = aceCount();
    const bool allOurs = g.callStrain == ours && c.callAStrain == ours && c.lastBid.strain == ours;
    if (g.callLevel == '5') {
        // (a) Our own splinter, the next cue bid below our splinter suit.
        const char marker = g.auctionLetters[3];
        const bool byMarker = madeByPartner(c.lastBid) && g.combinedPoints >= 14 && aces >= 2 &&
                              marker == g.actingLetter && cue != '0' && cue < g.auctionLetters[4];
        const bool byHonours = allOurs && madeByPartner(c.lastBid) && g.combinedPoints >= 13 &&
                               aces >= 2 && cue != '0' && cue != ours &&
                               (holdsKingInOurHighestSuit() || holdsAgreedSuitQueen());
        if (byMarker || byHonours) return sixthCallBid(c, '6', ours);
        return sixthCallPass(c);
    }
    if (g.callLevel == '4' && allOurs && madeByPartner(c.lastBid) && g.combinedPoints >= 14 &&
        aces >= 1 && cue != '0' && ourStrongOpeningMark() && ourConvention("myACOLF") &&
        cue > ours) {
        return sixthCallBidAtHeldLevel(c, chooseBidSuit(1, true));
    }
    sixthCallPass(c);
}

// Rules 6.3 to 6.6: no second-round cue bid left.
void afterSecondRoundCuesShown(SixthCallContext& c) {
    AGlobal& g = sharedGlobal();
    const char ours = c.lastCall.strain;
    // 6.3.
    if (c.stage != 5) return sixthCallPass(c);
    // 6.4. The inverted-minor raise: five of the minor.
    if (!ourConvention("myZelInvMinorR") && isSuitLetter(c.highSuit) &&
        c.lastBid.strain == c.callAStrain && isMinorLetter(c.lastBid.strain) && c.jumpBid &&
        g.callLevel <= '4' && g.combinedPoints >= 16) {
        sixthCallBid(c, '5', ours);
        clearSideCueBidMade();
        return;
    }
    // 6.5. The Jacoby 2NT follow-up: the ace ask with the aces, else game in the suit.
    if (isSuitLetter(c.highSuit) && !isGameContract()) {
        const std::int32_t aces = aceCount();
        if (ourConvention("myJacoby2NT") && c.theirStrain == kUnset &&
            isMajorLetter(c.lastBid.strain) && c.lastBid.level == '1' &&
            c.callAStrain == kNotrumpLetter &&
            (aces >= 3 || (aces == 2 && holdsKingInOurHighestSuit())) &&
            ourSavedCallA(static_cast<std::int32_t>(kCallLevel)) == '2' && !slamAskUnsafe()) {
            return sixthCallAceAsk(c);
        }
        const char game = isMajorLetter(ours) ? '4' : ours == kNotrumpLetter ? '3' : '5';
        return sixthCallBid(c, game, ours);
    }
    // 6.6.
    noSecondRoundCueLeft(c);
}

// Rule 6: the cue-bid continuations. True when a call was made.
bool cueBidContinuations(SixthCallContext& c) {
    AGlobal& g = sharedGlobal();
    if (c.lastCall.strain != c.highSuit || !controlCheckB()) return false;
    // 6.1. A new cue bid below the five level with four trumps and the values.
    if (g.callLevel <= '4' && g.combinedPoints >= 16 && lengthOf(c.highSuit) >= 4) {
        sixthCallBid(c, '1', chooseBidSuit(1, true));
        return true;
    }
    // 6.2. The second-round cue bid; none left: rules 6.3 to 6.6.
    const char cue = chooseSecondRoundCueBid();
    c.strain = cue;
    if (cue == '0') {
        afterSecondRoundCuesShown(c);
        return true;
    }
    sixthCallBid(c, cue == c.lastCall.strain && isMajorLetter(cue) ? '5' : '1', cue);
    return true;
}

}  // namespace

void sixthCallCueBidOpeningAndNotrumpRules(SixthCallContext& c) {
    AGlobal& g = sharedGlobal();
    if (c.callMade() || c.ended || !sideCueBidMade()) return;
    // 1. Notrump on values without shortness over partner's three-level bid.
    if (c.lastBid.strain == c.callE.strain && c.lastBid.strain != c.highSuit &&
        g.callLevel == '3' && c.theirStrain == kUnset && g.callBidder == partnerLetter() &&
        isMajorLetter(c.highSuit) && g.bidderHcp >= 13 && g.combinedPoints <= 18 && !hasVoid() &&
        !hasSingleton()) {
        return sixthCallBidAtHeldLevel(c, kNotrumpLetter);
    }
    // 2. The double of their four-level bid (only of their bid as it stands, undoubled).
    const char theirLevel = theirLastBid(static_cast<std::int32_t>(kCallLevel));
    if (isLevelChar(theirLevel) && theirLevel > '3' && g.callBidder != partnerLetter() &&
        g.callBidder != g.actingLetter && g.callBidder != kDoubledMark && doubleIsLegalNow()) {
        c.decided = 1;
        clearSideCueBidMade();
        doubleAndCountCall();
        c.ended = 1;
        return;
    }
    // 3. Notrump after partner's 2NT over our Stayman, with a weak hand.
    if (c.stage == 5 && c.lastBid.is('2', kNotrumpLetter) && isMajorLetter(c.callD.strain) &&
        c.askState == kUnset && g.callLevel == '4' && g.bidderHcp <= 9 && c.staymanUsed) {
        return sixthCallBidAtHeldLevel(c, kNotrumpLetter);
    }
    // 4. With our suit named and our last bid in notrump, the notrump branch decides.
    if (isSuitLetter(c.highSuit) && c.lastBid.strain == kNotrumpLetter) return notrumpBranch(c);
    // 5. The suit branch, its first rules.
    if (suitBranchFirstRules(c)) return;
    // 6. The cue-bid continuations.
    if (cueBidContinuations(c)) return;
    // 7. Partner's 2C opening with no suit of ours named: back to his suit of call D.
    if (c.highSuit == kNoStrain && c.lastBid.is('2', kClubLetter)) {
        return sixthCallBidAtHeldLevel(c, c.callD.strain);
    }
    // 8. The minor-suit aces after our jump and two-over-one, every first-round control shown:
    // our first minor again, showing its ace and the next suit's, with the cue-bid alert.
    const bool majorAgreed = isMajorLetter(c.highSuit);
    if (c.jumpBid && c.twoOverOne && majorAgreed && g.callLevel <= '5' &&
        allControlFlagsClear()) {
        const bool diamondAces = c.callAStrain == kDiamondLetter &&
                                 cardOf(kDiamondLetter, 1) == kAce && cardOf(kHeartLetter, 1) == kAce;
        const bool clubAces = c.callAStrain == kClubLetter && cardOf(kClubLetter, 1) == kAce &&
                              cardOf(kDiamondLetter, 1) == kAce;
        if (diamondAces || clubAces) {
            sixthCallBid(c, '1', c.callAStrain);
            g.callAlertFlags[kAlertCueBidding] = 1;
            return;
        }
    }
    // 9. The limit raise without the limit-raise convention, partner elsewhere: the
    // second-round cue bid, else our suit.
    if (!ourConvention("myLmtRF") && g.combinedPoints >= 17 && majorAgreed &&
        c.lastCall.strain != c.highSuit && c.stage == 5 && c.jumpBid && g.callLevel <= '5' &&
        allControlFlagsClear()) {
        g.newBidLevel = '1';
        const char cue = chooseSecondRoundCueBid();
        return sixthCallBidAtHeldLevel(c, isStrainChar(cue) ? cue : c.highSuit);
    }
    // The control and slam rules, then the cue-bid decision and the fall-backs.
    sixthCallCueBidSlamRules(c);
    sixthCallCueBidDecisionRules(c);
}
