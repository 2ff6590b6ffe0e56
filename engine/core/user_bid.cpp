#include "engine/core/user_bid.h"

#include <string>

#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/global.h"
#include "engine/core/types.h"

namespace {

// userCallCheckDigits: the level the correction must beat, the misbid's strain, its mark.
constexpr std::size_t kCheckLevel = 1;
constexpr std::size_t kCheckStrain = 2;
constexpr std::size_t kCheckMark = 3;
constexpr char kNoMisbid = '0';

// One level below the current call, and one more when the misbid's strain ranks above the
// current strain: a bid in that strain is sufficient from two levels above this one.
char referenceLevel(char misbidStrain) {
    const AGlobal& g = sharedGlobal();
    char level = static_cast<char>(g.callLevel - 1);
    if (misbidStrain > g.callStrain) --level;
    return level;
}

void clearMisbidState() {
    AGlobal& g = sharedGlobal();
    g.competitiveNotrumpMark = 0;
    g.misBidMark = 0;
    g.userCallCheckDigits[kCheckLevel] = kNoMisbid;
    g.userCallCheckDigits[kCheckStrain] = kNoMisbid;
}

// A pending misbid must be corrected in its strain at a sufficient level; the competitive
// rule's mark asks the same repetition. With no misbid pending there is no strain to repeat:
// the mark, set by a computer seat's cue bid, must not turn the user's sufficient bid into a
// misbid.
bool bidMustBeRefused() {
    const AGlobal& g = sharedGlobal();
    const char remembered = g.userCallCheckDigits[kCheckStrain];
    if (remembered == kNoMisbid) return false;
    if (g.userCallStrain != remembered && g.competitiveNotrumpMark) return true;
    return g.userCallLevel <= g.userCallCheckDigits[kCheckLevel] + 1;
}

void pushBid(const CurrentCall& bid) {
    pushAuctionCall(sharedGlobal().auctionHistory, std::string{bid.level, bid.strain});
}

void writeLastCall(const CurrentCall& bid) {
    recordLastCall(static_cast<std::int32_t>(kCallLevel), bid.level);
    recordLastCall(static_cast<std::int32_t>(kCallStrain), bid.strain);
    recordLastCall(static_cast<std::int32_t>(kCallLetter), bid.bidder);
}

// The seat's bid closes its left-hand opponent's run of passes and counts as a call of
// North-South.
void countBidForSide() {
    clearLhoPassCount();
    if (ourStage() > 0) markLastBidder();
    incOurStage();
    settleDoublerAfterCall();
}

}  // namespace

void commitUserCall() {
    AGlobal& g = sharedGlobal();
    if (g.userCallConventionMark) return;
    g.misBidMark = 1;
    // Keep the contract as it stood over a North-South bid, once per turn.
    if (g.callEntryState == 0 && (g.callBidder == 'N' || g.callBidder == 'S')) {
        g.contractCall[kCallLevel] = g.callLevel;
        g.contractCall[kCallStrain] = g.callStrain;
        g.contractCall[kCallLetter] = g.callBidder;
    }
    g.callEntryState += 1;
    g.userCallCheckDigits[kCheckLevel] = referenceLevel(g.userCallStrain);
    g.userCallCheckDigits[kCheckStrain] = g.userCallStrain;
    g.userCallCheckDigits[kCheckMark] = g.userCallMark;
}

void acceptUserBid() {
    AGlobal& g = sharedGlobal();
    g.userCallPending = 0;
    g.newBidLevel = g.userCallLevel;
    g.newBidStrain = g.userCallStrain;

    // The call is already on record: only the misbid state is cleared.
    if (g.userCallAccepted) {
        clearMisbidState();
        return;
    }

    // A refusal is only made when it can be marked as a misbid for the bidding box to
    // answer; otherwise the bid, which the box has found sufficient, would be lost.
    if (bidMustBeRefused() && !g.userCallConventionMark) {
        g.userCallPending = 1;
        commitUserCall();
        return;
    }

    clearMisbidState();
    g.callLevel = g.userCallLevel;
    g.callStrain = g.userCallStrain;
    g.callBidder = 'S';
}

void recordUserBid() {
    const AGlobal& g = sharedGlobal();
    acceptUserBid();
    if (g.misBidMark || g.userCallPending || g.userCallAccepted) return;

    const CurrentCall bid = readCurrentCall();
    pushBid(bid);
    clearDoubleOnBid();
    writeLastCall(bid);
    countBidForSide();
}

void recordUserSuitBid() {
    const AGlobal& g = sharedGlobal();
    acceptUserBid();
    if (g.userCallAccepted || g.userCallPending) return;

    const CurrentCall bid = readCurrentCall();
    if (!g.misBidMark) pushBid(bid);
    recordLastBidStrain(g.newBidStrain);
    clearDoubleOnBid();
    countBidForSide();
    writeLastCall(bid);
}
