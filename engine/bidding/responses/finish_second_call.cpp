#include "engine/bidding/responses/finish_second_call.h"

#include <cstddef>
#include <string>

#include "engine/bidding/responses/second_call_closing_rules.h"
#include "engine/bidding/responses/second_call_finish_context.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_position.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/valuation.h"

namespace {

// The facts the closing rules and the commit read once.
void loadFinishFacts(SecondCallFinish& f) {
    f.theirStrain = theirLastBidStrain();
    const CallChars ourBid = ourLastBidCopy();
    f.ourBidLevel = ourBid[kCallLevel];
    f.ourBidStrain = ourBid[kCallStrain];
    f.ourBidder = ourBid[kCallLetter];
    f.ourCallLevel = ourLastCall(kCallLevel);
    f.ourCallStrain = ourLastCall(kCallStrain);
    f.ourCaller = ourLastCall(kCallLetter);
    f.theirCallLevel = theirLastCall(kCallLevel);
    f.theirCallStrain = theirLastCall(kCallStrain);
    f.theirCaller = theirLastCall(kCallLetter);
    f.longIdx = longestSuit();
    f.longStrain = strainChar(f.longIdx);
    f.longLen = longestSuitLength();
    f.theirBidLevel = theirLastBid(kCallLevel);
    f.theirBidStrain = theirLastBid(kCallStrain);
    f.theirBidder = theirLastBid(kCallLetter);
}

// A rule of this turn has recorded the acting seat's double or redouble: it stands as the last
// call of the auction, ours, and waits for its bookkeeping. (A double of an earlier turn cannot
// be the last call at our turn: a bid lifts it, a redouble moves the doubler, and three passes
// end the auction.)
bool doubleMadeThisTurn() {
    const AGlobal& g = sharedGlobal();
    if (g.auctionHistory.empty() || !g.doubleMark || g.doublerLetter != g.actingLetter) {
        return false;
    }
    const std::string& last = g.auctionHistory.back();
    return last == "Db" || last == "RD";
}

// What entering a bid changes beyond the auction history, kept so that a bid the commit
// withdraws leaves the auction as it stood.
struct EnteredBid {
    bool entered = false;
    CurrentCall call{};
    Flag doubleMark = 0;
    std::int32_t doubleFactor = 1;
    char lastBidStrain = kUnset;
    CallChars lastCall{};
};

char& ourLastBidStrainRecord() {
    AGlobal& g = sharedGlobal();
    return isNorthSouth(g.bidderSeat) ? g.nsLastBidStrain : g.ewLastBidStrain;
}

CallChars& ourLastCallRecord() {
    AGlobal& g = sharedGlobal();
    return isNorthSouth(g.bidderSeat) ? g.nsLastCall : g.ewLastCall;
}

// Enters the chosen bid without its closing bookkeeping.
EnteredBid enterBid(char strain) {
    AGlobal& g = sharedGlobal();
    EnteredBid kept;
    kept.call = readCurrentCall();
    kept.doubleMark = g.doubleMark;
    kept.doubleFactor = g.doubleFactor;
    if (inSeatRange(g.bidderSeat)) {
        kept.lastBidStrain = ourLastBidStrainRecord();
        kept.lastCall = ourLastCallRecord();
    }
    const std::size_t before = g.auctionHistory.size();
    applyCallChar(strain);
    kept.entered = g.auctionHistory.size() > before;
    return kept;
}

// Takes an entered bid back: out of the history (the last bidder taken from the contract), and
// the current call and the side's records as they were before it.
void withdrawBid(EnteredBid& kept) {
    AGlobal& g = sharedGlobal();
    if (!kept.entered) return;
    kept.entered = false;
    setLastBidderFromContract();
    g.callLevel = kept.call.level;
    g.callStrain = kept.call.strain;
    g.callBidder = kept.call.bidder;
    g.doubleMark = kept.doubleMark;
    g.doubleFactor = kept.doubleFactor;
    if (inSeatRange(g.bidderSeat)) {
        ourLastBidStrainRecord() = kept.lastBidStrain;
        ourLastCallRecord() = kept.lastCall;
    }
}

// One call a turn. The call this turn has recorded (a bid entered, or a double or redouble a
// rule made) gets its bookkeeping; a seat that has recorded nothing passes.
void closeCall(const EnteredBid& entered) {
    if (entered.entered || doubleMadeThisTurn()) {
        finishCallBookkeeping();
    } else {
        passWithPassedHandMark();
    }
}

// A pass of the commit; a double or redouble a rule has already recorded stands instead. Step 5
// also clears the side's jump and two-over-one marks.
void passHere(bool clearMarks) {
    if (doubleMadeThisTurn()) {
        finishCallBookkeeping();
        return;
    }
    passWithPassedHandMark();
    if (!clearMarks) return;
    clearOurJumpBid();
    if (ourSideMadeTwoOverOne()) clearOurTwoOverOne();
}

// Step 1: a pass forced whatever was chosen. Only for a seat that is not the last doubler.
bool forcedPass(const SecondCallFinish& f) {
    const AGlobal& g = sharedGlobal();
    const char partner = partnerLetter();
    if (g.doublerLetter == g.actingLetter) return false;
    if (f.passMark) return true;
    // 1.1 Two passed hands pass, except our double of their weak 1NT redoubled, with a
    //     strain to run to.
    if (passedHandsShouldPass(f.protectedCallMark, f.constructiveMark)) {
        const bool runFromRedouble = f.decided && isStrainChar(f.strain) &&
                                     f.theirBidStrain == kNotrumpLetter &&
                                     f.ourBidder == kDoubledMark && f.ourBidLevel == '1' &&
                                     g.redoublerLetter != kUnset && theirConvention("myT12_14");
        if (!runFromRedouble) return true;
    }
    // 1.2 A cue bid of their suit that nothing makes constructive is not made, unless the seat
    //     has jump-shifted; nor is a weak call over their redouble of a double.
    if (f.strain == f.theirStrain && g.michaelsBidderLetter() != partner && !f.constructiveMark &&
        !theirNotrumpBidMarked() && g.auctionLetters[3] == kUnset) {
        return !madeJumpShift();
    }
    return g.doublerLetter != partner && g.redoubleCallMark && !theirSideFlagFBit() &&
           !ourStrongOpeningMark() && g.bidderPoints <= 18 && g.callLevel > '1';
}

// Step 2: a double or redouble to finish.
bool doubleToFinish(const SecondCallFinish& f) {
    const AGlobal& g = sharedGlobal();
    const char me = g.actingLetter;
    const bool redoubledByUs =
        g.auctionFlagA && ((g.redoublerLetter == partnerLetter() && !isStrainChar(f.strain)) ||
                           g.redoublerLetter == me);
    const bool decidedDouble =
        f.decided && g.doubleMark &&
        (g.doubleStateMark || (g.redoubleCallMark && g.redoublerLetter == me &&
                               (f.theirCaller == kDoubledMark ||
                                g.contractCall[kCallLetter] == kDoubledMark)));
    if (!g.keepContractMark && (redoubledByUs || decidedDouble)) return true;
    return g.levelAdvanced && g.doublerLetter == me && g.doubleMark && g.doubleCallMark &&
           g.bidderPoints >= 13 &&
           (g.callLevel < '4' || (g.callLevel == '4' && isMinorLetter(g.callStrain) &&
                                  g.callBidder == kDoubledMark && f.strain >= kHeartLetter &&
                                  theirSeatMark() != kUnset));
}

// Step 4: with no response meaning recorded, the chosen call is withdrawn for a pass.
bool withdrawForPass(const SecondCallFinish& f) {
    const AGlobal& g = sharedGlobal();
    if (g.responseMeaningA) return false;
    const bool strongMark = theirSideFlagFBit() || ourStrongOpeningMark();
    if (g.keepContractMark && strongMark) return true;
    if (f.ourCallLevel > '2' && isLevelChar(f.ourCallLevel) && !g.auctionFlagD &&
        f.ourCallStrain != kNotrumpLetter && !f.raiseMark && f.ourCallStrain != f.theirStrain) {
        return true;
    }
    return !strongMark && (isTooWeakToCompete(f.raiseMark, f.strain, f.ourCallStrain) ||
                           !f.decided || g.keepContractMark);
}

// The side's jump marks stay after a withdrawn call only in a competitive auction in which
// partner's double or redouble, our bid-rule mark or their low or notrump call makes them
// stand, and not after partner's own three-level suit call at our first turn.
bool jumpMarksStand(const SecondCallFinish& f) {
    const AGlobal& g = sharedGlobal();
    const bool partnerDoubler = g.doublerLetter == partnerLetter();
    return (!partnerDoubler || (!g.doubleCallMark && !g.redoubleCallMark) ||
            !rhoPassedSinceMyBid()) &&
           ((ourSideBidFlag() && !partnerDoubler) || f.theirCallLevel < '3' ||
            f.theirCallStrain == kNotrumpLetter || theirStage() != 1) &&
           !(!partnerDoubler && f.ourCallLevel > '2' && isLevelChar(f.ourCallLevel) &&
             f.ourCallStrain != kNotrumpLetter && ourStage() == 1 && !f.raiseMark);
}

// Steps 1 to 5 of the commit: the call is made, finished, or turned into a pass.
void commitCall(const SecondCallFinish& f) {
    AGlobal& g = sharedGlobal();
    // 1. A forced pass.
    if (forcedPass(f)) {
        passHere(true);
        return;
    }
    // 2. A double or redouble chosen or standing: finish it. A double a rule of this turn has
    //    already recorded (the opener's double of their pre-empt, say) is the turn's call:
    //    no bid is entered after it.
    EnteredBid entered;
    if (doubleToFinish(f) || doubleMadeThisTurn()) {
        closeCall(entered);
        return;
    }
    // 3. Enter the chosen bid; with nothing chosen but a response meaning recorded over an
    //    opponent's bid, pass. A decision without a strain (a pass, or a double already
    //    finished above) enters nothing: there is no bid to record.
    if (f.decided && isStrainChar(f.strain) && g.auctionCharB != g.actingLetter &&
        !g.keepContractMark) {
        entered = enterBid(f.strain);
    } else if (!f.decided && g.responseMeaningA && !g.keepContractMark &&
               g.callBidder != g.actingLetter && !isDoubledMark(g.callBidder)) {
        passHere(false);
        return;
    }
    // 4. The call withdrawn for a pass, finished, or taken back for lack of a response meaning.
    if (withdrawForPass(f)) {
        if (!g.keepContractMark && f.decided) {
            withdrawBid(entered);
            if (!jumpMarksStand(f)) {
                clearOurJumpBid();
                clearJumpShift();
            }
        }
        passHere(false);
        return;
    }
    // The call stands after partner's Acol strong two: two clubs (two diamonds with Benjamin
    // twos), and also a strong two in a suit, which sets the side's strong-opening mark. Were
    // the mark to exclude the test, the answer to partner's forcing 2s (3c, say) would be
    // taken back for a pass.
    if (!g.responseMeaningA || acolStrongTwoOpening() || g.auctionCharB == g.actingLetter ||
        (f.decided && (g.callLevel < '3' || g.bidDecidedFlag))) {
        if (g.keepContractMark && isStrainChar(f.strain)) {
            passHere(false);
            return;
        }
        closeCall(entered);
        if (f.ourCallLevel == kNoLevel) {
            recordContractAsSideBid();
            saveContract();
        }
        return;
    }
    withdrawBid(entered);
    passHere(false);
}

// Step 6: the side's records, after every call.
void keepSideRecords(const SecondCallFinish& f) {
    AGlobal& g = sharedGlobal();
    const char me = g.actingLetter;
    if (g.doublerLetter == me && g.doubleMark && g.doubleCallMark) {
        const char level = ourLastCall(kCallLevel);
        const char strain = ourLastCall(kCallStrain);
        const char letter = ourLastCall(kCallLetter);
        recordContractAsSideBid();
        g.contractCall[kCallLevel] = level;
        g.contractCall[kCallStrain] = strain;
        g.contractCall[kCallLetter] = letter;
    } else if (f.ourCallLevel > kNoLevel && isLevelChar(f.ourCallLevel) && !g.keepContractMark &&
               !hasPassed()) {
        recordContractAsSideBid();
        saveContract();
    }
    if (g.doublerLetter != me && g.callBidder != f.ourBidder && !ourSideMadeTwoOverOne() &&
        !isPassedHand() && !hasPassed() && g.callStrain != f.ourBidStrain &&
        g.callStrain != kNoStrain && g.callStrain != kNotrumpLetter && !rhoPassedSinceMyBid()) {
        setOurSideFlagB();
    }
}

}  // namespace

void finishSecondCall(std::int32_t stoppedSuits, std::int32_t supportLength, Flag decided,
                      Flag forcingMark, Flag constructiveMark, Flag passMark,
                      Flag protectedCallMark, Flag raiseMark, char strain) {
    SecondCallFinish f;
    f.stoppedSuits = stoppedSuits;
    f.supportLength = supportLength;
    f.decided = decided;
    f.forcingMark = forcingMark;
    f.constructiveMark = constructiveMark;
    f.passMark = passMark;
    f.protectedCallMark = protectedCallMark;
    f.raiseMark = raiseMark;
    f.strain = strain;
    loadFinishFacts(f);
    // The closing rules choose when nothing is decided; two of them make the call themselves.
    if (!f.decided && secondCallClosingRules(f) == ClosingEnd::Return) return;
    commitCall(f);
    keepSideRecords(f);
}

void passWithPassedHandMark() {
    const CallChars ourBid = ourLastBidCopy();
    if (!lhoPassCountPositive() && ourBid[kCallLetter] != sharedGlobal().actingLetter) {
        markPassedHand();
    }
    recordPass();
    countPassForLho();
    markSeatPassed();
}

bool passedHandsShouldPass(Flag protectedCallMark, Flag constructiveMark) {
    return isPassedHand() && partnerIsPassedHand() && !protectedCallMark && !constructiveMark &&
           sharedGlobal().michaelsBidderLetter() != partnerLetter();
}

bool isTooWeakToCompete(Flag raiseMark, char strain, char ourCallStrain) {
    const AGlobal& g = sharedGlobal();
    const char theirLevel = theirLastCall(kCallLevel);
    if (!(isLevelChar(theirLevel) && theirLevel > '2' &&
          theirLastCall(kCallStrain) != kNotrumpLetter && theirStage() == 1 && !raiseMark &&
          g.auctionLetters[3] == kUnset)) {
        return false;
    }
    if (strain != ourCallStrain) return g.bidderPoints < 15;
    // A raise of partner: a minor (or no strain) needs 15; a major 12 for three, 15 for four
    // below the contract's strain.
    if (strain < kHeartLetter) return g.combinedPoints < 15;
    const char contractLevel = g.contractCall[kCallLevel];
    return (g.combinedPoints < 12 && contractLevel == '3') ||
           (g.combinedPoints < 15 && contractLevel == '4' && strain < g.contractCall[kCallStrain]);
}
