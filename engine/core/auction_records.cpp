#include "engine/core/auction_records.h"

#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/seat_members.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/valuation.h"

namespace {

CallChars* ourRecord(CallChars AGlobal::*ns, CallChars AGlobal::*ew) {
    return sideMember(ourSide(), ns, ew);
}

CallChars* theirRecord(CallChars AGlobal::*ns, CallChars AGlobal::*ew) {
    return sideMember(theirSide(), ns, ew);
}

// One part of a record: 1..3 the level, strain and letter; any other part number reads the
// letter. No record (no acting seat) reads ' '.
char readPart(const CallChars* rec, std::int32_t part) {
    if (rec == nullptr) return kUnset;
    if (part >= 1 && part <= 3) return (*rec)[static_cast<std::size_t>(part)];
    return (*rec)[kCallLetter];
}

// The same, but any other part number reads ' '.
char readPartOrBlank(const CallChars* rec, std::int32_t part) {
    return part >= 1 && part <= 3 ? readPart(rec, part) : kUnset;
}

// A side's record can hold a call of the other side (a North-South record with an East or
// West letter, or the reverse); our own such record is blanked before it is read.
bool holdsOtherSidesCall(std::int32_t side, const CallChars& rec) {
    const std::int32_t callerSide = sideOfSeat(seatNumber(rec[kCallLetter]));
    return callerSide != 0 && callerSide != side;
}

void blank(CallChars& rec) {
    rec[kCallLevel] = kUnset;
    rec[kCallStrain] = kUnset;
    rec[kCallLetter] = kUnset;
}

CallChars* ourOwnRecord(CallChars AGlobal::*ns, CallChars AGlobal::*ew) {
    CallChars* rec = ourRecord(ns, ew);
    if (rec != nullptr && holdsOtherSidesCall(ourSide(), *rec)) blank(*rec);
    return rec;
}

// Copies the current call into one of our records.
void saveCurrentCall(CallChars AGlobal::*ns, CallChars AGlobal::*ew) {
    CallChars* rec = ourRecord(ns, ew);
    if (rec == nullptr) return;
    const AGlobal& g = sharedGlobal();
    (*rec)[kCallLevel] = g.callLevel;
    (*rec)[kCallStrain] = g.callStrain;
    (*rec)[kCallLetter] = g.callBidder;
}

char highestSuitNamed(std::int32_t side) {
    if (side == 0) return kNoStrain;
    return sharedGlobal().sideHighestSuitNamed[static_cast<std::size_t>(side)];
}

}  // namespace

char ourSavedCallA(std::int32_t part) {
    return readPart(ourOwnRecord(&AGlobal::nsSavedCallA, &AGlobal::ewSavedCallA), part);
}

char theirSavedCallA(std::int32_t part) {
    return readPartOrBlank(theirRecord(&AGlobal::nsSavedCallA, &AGlobal::ewSavedCallA), part);
}

char theirLastBid(std::int32_t part) {
    return readPart(theirRecord(&AGlobal::nsLastBid, &AGlobal::ewLastBid), part);
}

char ourLastCall(std::int32_t part) {
    return readPartOrBlank(ourRecord(&AGlobal::nsLastCall, &AGlobal::ewLastCall), part);
}

char theirLastCall(std::int32_t part) {
    return readPart(theirRecord(&AGlobal::nsLastCall, &AGlobal::ewLastCall), part);
}

char ourSavedCallD(std::int32_t part) {
    return readPart(ourOwnRecord(&AGlobal::nsSavedCallD, &AGlobal::ewSavedCallD), part);
}

char theirSavedCallD(std::int32_t part) {
    return readPart(theirRecord(&AGlobal::nsSavedCallD, &AGlobal::ewSavedCallD), part);
}

char ourSavedCallE(std::int32_t part) {
    return readPart(ourRecord(&AGlobal::nsSavedCallE, &AGlobal::ewSavedCallE), part);
}

char theirSavedCallE(std::int32_t part) {
    return readPart(theirRecord(&AGlobal::nsSavedCallE, &AGlobal::ewSavedCallE), part);
}

char ourSavedCallF(std::int32_t part) {
    return readPart(ourRecord(&AGlobal::nsSavedCallF, &AGlobal::ewSavedCallF), part);
}

char oppBidRecF(std::int32_t part) {
    return readPart(theirRecord(&AGlobal::nsSavedCallF, &AGlobal::ewSavedCallF), part);
}

char ourFirstBid(std::int32_t part) {
    return readPart(ourRecord(&AGlobal::nsFirstBid, &AGlobal::ewFirstBid), part);
}

void ourLastBid(CallChars& buf) {
    CallChars* rec = ourRecord(&AGlobal::nsLastBid, &AGlobal::ewLastBid);
    if (rec == nullptr) return;
    buf[kCallLevel] = (*rec)[kCallLevel];
    buf[kCallStrain] = (*rec)[kCallStrain];
    buf[kCallLetter] = (*rec)[kCallLetter];
    if (holdsOtherSidesCall(ourSide(), *rec)) blank(*rec);
}

CallChars ourLastBidCopy() {
    CallChars buf{};
    buf.fill(kUnset);
    ourLastBid(buf);
    return buf;
}

char theirLastBidStrain() {
    const char* strain =
        sideMember(theirSide(), &AGlobal::nsLastBidStrain, &AGlobal::ewLastBidStrain);
    return strain != nullptr ? *strain : kUnset;
}

std::int32_t theirLastBidStrainIndex() {
    return strainIndex(theirLastBid(kCallStrain));
}

std::int32_t ourLastBidStrainIndex() {
    return strainIndex(ourLastBidCopy()[kCallStrain]);
}

std::int32_t lengthInOurLastBidSuit() {
    const std::int32_t suit = strainIndex(ourLastBidCopy()[kCallStrain]);
    if (!inSuitRange(suit)) return 0;  // notrump or no bid
    return sharedGlobal().workSuitLengths[static_cast<std::size_t>(suit)];
}

bool partnerMadeOurLastBid() {
    if (ourSide() == 0) return false;
    return ourLastBidCopy()[kCallLetter] == partnerLetter();
}

std::int32_t ourLastBidStrainIfNotMine() {
    const CallChars bid = ourLastBidCopy();
    const char level = bid[kCallLevel];
    // After a pass there is no bid to read.
    if (level == kNoLevel) return 0;
    // Partner's bid names the suit; our own bid, or none yet, defers to partner's saved call.
    if (level > kNoLevel && bid[kCallLetter] != sharedGlobal().actingLetter) {
        return strainIndex(bid[kCallStrain]);
    }
    if (level > kNoLevel || level == kUnset) return partnerSavedCallAStrainIndex();
    return 0;
}

std::int32_t partnerSavedCallAStrainIndex() {
    const char strain = ourSavedCallA(kCallStrain);
    const char letter = ourSavedCallA(kCallLetter);
    if (strain == kUnset || letter != partnerLetter()) return 0;
    return strainIndex(strain);
}

char partnerLastCallStrain() {
    if (ourSide() == 0) return kNoStrain;
    if (ourLastCall(kCallLetter) != partnerLetter()) return kNoStrain;
    return ourLastCall(kCallStrain);
}

std::int32_t partnerLastCallStrainIndex() {
    return strainIndex(partnerLastCallStrain());
}

std::int32_t ourLastCallStrainIndex() {
    return strainIndex(ourLastCall(kCallStrain));
}

std::int32_t selectOurLastCallSuit(std::int32_t& out) {
    std::int32_t result = -1;
    const char strain = ourLastCall(kCallStrain);
    if (isStrainChar(strain)) {
        // Notrump moves the cursor to 0 and the pass mark 'p' to -1, neither holding cards
        // (the answer is 0). A pass on record is in no strain ('b'): the cursor stays where it
        // was and the answer is -1.
        sharedGlobal().curSuit = strainIndex(strain);
        result = currentSuitLength();
    }
    out = result;
    return result;
}

char theirTransferTargetSuit() {
    return transferTargetOf(theirLastBidStrain());
}

char theirMatching3NTBidder() {
    const AGlobal& g = sharedGlobal();
    if (g.levelBasic) return kNoStrain;
    const bool theyBid3NT = theirLastBid(kCallLevel) == '3' && theirLastBid(kCallStrain) == 't';
    const bool callIs3NT = g.callLevel == '3' && g.callStrain == 't';
    if (theyBid3NT && callIs3NT) return theirLastBid(kCallLetter);
    return kNoStrain;
}

bool theirBidAndSavedCallANamed() {
    if (ourSide() == 0) return false;
    return isStrainChar(theirLastBid(kCallStrain)) && isStrainChar(theirSavedCallA(kCallStrain));
}

char ourHighestSuitBid() {
    return highestSuitNamed(ourSide());
}

char theirHighestSuitBid() {
    return highestSuitNamed(theirSide());
}

std::int32_t ourHighestSuitBidIndex() {
    return strainIndex(ourHighestSuitBid());
}

std::int32_t ourStage() {
    const std::int32_t* stage = sideMember(ourSide(), &AGlobal::nsCallStage, &AGlobal::ewCallStage);
    return stage != nullptr ? *stage : 0;
}

std::int32_t theirStage() {
    const std::int32_t* stage =
        sideMember(theirSide(), &AGlobal::nsCallStage, &AGlobal::ewCallStage);
    return stage != nullptr ? *stage : 0;
}

bool isOurStrongTwoBid() {
    const CallChars lastBid = ourLastBidCopy();
    if (lastBid[kCallLevel] != '2' || ourSeatMark() != kUnset) return false;
    const char strain = lastBid[kCallStrain];
    return strain == 'c' || (strain == 'd' && ourConvention("myBenjF"));
}

bool isTheirStrongTwoBid() {
    if (theirLastBid(kCallLevel) != '2' || theirSeatMark() != kUnset) return false;
    const char strain = theirLastBid(kCallStrain);
    return strain == 'c' || (strain == 'd' && theirConvention("myBenjF"));
}

bool isBenjaminTwoDiamondContext() {
    const bool twoDiamondsOrNone =
        (ourSavedCallA(kCallLevel) == '2' && ourSavedCallA(kCallStrain) == 'd') ||
        ourSavedCallA(kCallLetter) == kUnset;
    return twoDiamondsOrNone && ourConvention("myBenjF") && ourLastBidCopy()[kCallStrain] == 'c';
}

void saveCallD() {
    saveCurrentCall(&AGlobal::nsSavedCallD, &AGlobal::ewSavedCallD);
}

void saveCallE() {
    saveCurrentCall(&AGlobal::nsSavedCallE, &AGlobal::ewSavedCallE);
}

void saveCallF() {
    saveCurrentCall(&AGlobal::nsSavedCallF, &AGlobal::ewSavedCallF);
}

void saveFirstBid() {
    // The first bid is kept for the whole auction: only an unset record takes the call.
    const CallChars* rec = ourRecord(&AGlobal::nsFirstBid, &AGlobal::ewFirstBid);
    if (rec == nullptr || (*rec)[kCallStrain] != kUnset) return;
    saveCurrentCall(&AGlobal::nsFirstBid, &AGlobal::ewFirstBid);
}

void saveContract() {
    AGlobal& g = sharedGlobal();
    // A double or redouble changes no contract: the copy keeps the bid itself.
    if (g.callBidder == kDoubledMark || g.callBidder == kRedoubledMark) return;
    g.contractCall[kCallLevel] = g.callLevel;
    g.contractCall[kCallStrain] = g.callStrain;
    g.contractCall[kCallLetter] = g.callBidder;
}

void clearOurLastBidStrain() {
    char* strain = sideMember(ourSide(), &AGlobal::nsLastBidStrain, &AGlobal::ewLastBidStrain);
    if (strain != nullptr) *strain = kUnset;
}

void raiseOurHighestSuitBid(char ch) {
    const std::int32_t side = ourSide();
    // Notrump names no suit.
    if (ch == kNotrumpLetter || side == 0) return;
    char& highest = sharedGlobal().sideHighestSuitNamed[static_cast<std::size_t>(side)];
    // 'b' resets the record; a suit replaces it only when it ranks higher.
    if (ch == kNoStrain || ch > highest) highest = ch;
}

void setLastBidderFromContract() {
    AGlobal& g = sharedGlobal();
    if (!g.auctionHistory.empty()) g.auctionHistory.pop_back();
    const Seat bidder = seatNumber(g.contractCall[kCallLetter]);
    if (bidder != kNoSeat) g.lastBidderSeat = bidder;
}

void updateCallTrickValue() {
    AGlobal& g = sharedGlobal();
    // Replayed cards score nothing.
    g.callTrickValue = g.noScoreMode ? 0 : callTrickPoints() * g.doubleFactor;
}

std::int32_t callTrickPoints() {
    const AGlobal& g = sharedGlobal();
    if (g.callLevel < '1' || g.callLevel > '7') return 0;
    const std::int32_t level = g.callLevel - '0';
    switch (g.callStrain) {
        case kSpadeLetter:
        case kHeartLetter:
            return 30 * level;
        case kClubLetter:
        case kDiamondLetter:
            return 20 * level;
        default:
            return 30 * level + 10;
    }
}

namespace {

// Letters of the acting seat's right-hand and left-hand opponents, by seat N, E, S, W.
constexpr char kRhoLetters[] = {'0', 'W', 'N', 'E', 'S'};
constexpr char kLhoLetters[] = {'0', 'E', 'S', 'W', 'N'};

// The opponents have a last bid: a natural strain, or a blank one left by a conventional
// call while their bid-rule flag is set.
bool opponentsHaveLastBid() {
    const char strain = theirLastBid(kCallStrain);
    return namesStrain(strain) || (strain == kUnset && theirSideBidFlag());
}

bool lastOpponentBidBy(const char (&letters)[5]) {
    const AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.bidderSeat) || !opponentsHaveLastBid()) return false;
    return theirLastBid(kCallLetter) == letters[g.bidderSeat];
}

}  // namespace

bool lastOpponentBidByRho() {
    return lastOpponentBidBy(kRhoLetters);
}

bool lastOpponentBidByLho() {
    return lastOpponentBidBy(kLhoLetters);
}

char ownPreviousSuitBid() {
    const AGlobal& g = sharedGlobal();
    const std::size_t n = g.auctionHistory.size();
    if (n < 4) return kNoStrain;
    const CallString& call = g.auctionHistory[n - 4];
    const bool suitBid =
        call.size() == 2 && call[0] >= '1' && call[0] <= '7' && isSuitLetter(call[1]);
    return suitBid ? call[1] : kNoStrain;
}
