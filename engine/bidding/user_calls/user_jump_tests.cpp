#include "engine/bidding/user_calls/user_jump_tests.h"

#include "engine/bidding/user_calls/user_call_terms.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"

namespace {

// A call record's level and strain.
struct Bid {
    char level = kUnset;
    char strain = kUnset;
};

Bid savedBid(char (*part)(std::int32_t)) {
    return {part(kCallLevel), part(kCallStrain)};
}

// What the jump rules compare: the user's bid U, the bid before it C (with its bidder), the
// reference R, saved calls A and D, our last bid LB, and the rule's type.
struct JumpInputs {
    std::int32_t type;
    Bid user;
    Bid contract;
    char contractBy;
    Bid ref;
    Bid savedA;
    Bid savedD;
    Bid lastBid;
};

JumpInputs readJumpInputs(std::int32_t type) {
    const AGlobal& g = sharedGlobal();
    const CallChars last = ourLastBidCopy();
    JumpInputs in{type,
                  {g.userCallLevel, g.userCallStrain},
                  {g.contractCall[kCallLevel], g.contractCall[kCallStrain]},
                  g.contractCall[kCallLetter],
                  {},
                  savedBid(ourSavedCallA),
                  savedBid(ourSavedCallD),
                  {last[kCallLevel], last[kCallStrain]}};
    switch (type) {
        case 1:
        case 2:
            in.ref = in.lastBid;
            break;
        case 3:
            in.ref = in.savedA;
            break;
        case 4:
            in.ref = in.savedD;
            break;
        case 5:
            in.ref = savedBid(ourSavedCallE);
            break;
        default:
            in.ref = in.contract;
            break;
    }
    return in;
}

// Step 3: the user's bid one level over the reference in hearts, spades or notrump above a
// reference below spades is a jump, except where partner's lead-directing suit or the bid-rule
// flag shows the auction was already at that level.
enum class Verdict { Jump, NoJump, GeneralTests };

Verdict oneLevelOverReference(const JumpInputs& in) {
    const AGlobal& g = sharedGlobal();
    const Bid& u = in.user;
    const Bid& r = in.ref;
    const Bid& c = in.contract;
    // A notrump bid over saved call D at the three level, or a return to saved call D's suit
    // two levels up over saved call E one level above it, is no jump.
    if (u.strain == kNotrumpLetter && r.level == '3' && in.type == 4) return Verdict::NoJump;
    if (in.type == 5 && r.strain < u.strain && c.level == r.level &&
        r.level == levelsAbove(in.savedD.level, 1) && in.savedD.strain == u.strain &&
        u.level == levelsAbove(in.savedD.level, 2)) {
        return Verdict::NoJump;
    }
    if (r.strain >= kSpadeLetter || u.strain == r.strain || !majorOrNotrump(u.strain) ||
        u.level != levelsAbove(r.level, 1)) {
        return Verdict::GeneralTests;
    }
    const char partnersSuit = strainChar(g.partnerContractStrain);
    if (isSuitLetter(partnersSuit) && partnersSuit > c.strain && g.auctionFlagB) {
        return Verdict::GeneralTests;
    }
    const bool belowAtTwo =
        c.level == '2' && u.strain < c.strain && u.level == '3' && in.savedA.level == '3';
    const bool overThreeNotrump = c.level == '3' && c.strain == kNotrumpLetter &&
                                  in.savedA.level == '3' && u.level == '4' &&
                                  in.savedA.strain != kNotrumpLetter;
    if (g.auctionFlagB && (belowAtTwo || overThreeNotrump)) return Verdict::GeneralTests;
    return Verdict::Jump;
}

// Step 4: the general tests, in order, comparing the bid before with the reference.
bool generalJumpTests(const JumpInputs& in, bool b) {
    const Bid& u = in.user;
    const Bid& r = in.ref;
    const Bid& c = in.contract;
    const bool sameLevel = c.level == r.level;
    const bool twoUp = u.level == levelsAbove(r.level, 2);
    // 1. Clubs two levels over a diamond or major reference at the same level.
    if ((r.strain == kDiamondLetter || isMajorLetter(r.strain)) && u.strain == kClubLetter &&
        sameLevel && twoUp) {
        return true;
    }
    // 2. A minor two levels over a major reference.
    if (sameLevel && isMajorLetter(r.strain) && isMinorLetter(u.strain) && twoUp) return true;
    // 3. Hearts two levels over spades.
    if (sameLevel && r.strain == kSpadeLetter && u.strain == kHeartLetter && twoUp) return true;
    // 4. A suit two levels over notrump; not back to saved call D's suit over saved call E.
    if (sameLevel && r.strain == kNotrumpLetter) {
        if (in.type == 5 && in.savedD.strain == u.strain && twoUp) return false;
        if (isSuitLetter(u.strain) && twoUp) return true;
    }
    // 5. Diamonds one level over clubs, with the bid before below diamonds.
    if (r.strain == kClubLetter && u.strain == kDiamondLetter && c.strain < kDiamondLetter &&
        sameLevel && u.level == levelsAbove(r.level, 1)) {
        return true;
    }
    // 6. A lower strain two levels up over a reference below the bid before; or a higher strain
    // one level up where the bid before is a level above a higher reference.
    if (r.strain > u.strain && c.strain > r.strain && sameLevel && twoUp) return true;
    if (r.strain < u.strain && b && r.strain > c.strain && c.level == levelsAbove(r.level, 1) &&
        u.level == levelsAbove(r.level, 1)) {
        return true;
    }
    // 7. Over a notrump reference nothing else is a jump.
    if (r.strain == kNotrumpLetter) return false;
    // 8. Notrump one level over the reference, not at the level of the bid before.
    if (u.strain == kNotrumpLetter && u.level == levelsAbove(r.level, 1) && c.level != u.level) {
        return true;
    }
    // 9. Over our last bid, after an opponent's bid: a lower strain two levels over theirs.
    if (in.type == 2 && !b) {
        return u.strain < c.strain && c.strain != kNotrumpLetter &&
               u.level == levelsAbove(c.level, 2) &&
               (in.lastBid.strain != u.strain || c.level != '1');
    }
    // 10. Over saved call A, after an opponent's bid: a higher strain one level over theirs,
    // unless it repeats a one-level saved call A.
    if (in.type == 3 && !b && c.strain < u.strain && c.strain != kNotrumpLetter) {
        if (u.level != levelsAbove(c.level, 1)) return false;
        return in.savedA.level != '1' || in.savedA.strain != u.strain;
    }
    // 11. Anything else.
    return false;
}

// Steps 1 to 4: the jump verdict.
bool isJumpOver(JumpInputs in) {
    const Bid& u = in.user;
    const Bid& c = in.contract;
    // 1. A bid in the strain of the bid before is never a jump.
    if (u.strain == c.strain) return false;
    bool b = true;
    // 2. Over a reference of ours: after an opponent's bid the user's bid must clear both.
    const bool ourBidBefore = isOurSideLetter(in.contractBy);
    if (in.ref.level != kUnset &&
        (!ourSideBidFlag() || in.savedA.strain != kUnset || ourBidBefore)) {
        if (overcallNotOneLevelUp()) {
            const Bid& r = in.ref;
            if (u.strain != r.strain && c.strain < u.strain && u.level == levelsAbove(c.level, 1) &&
                (r.strain < kSpadeLetter ||
                 (c.strain < r.strain && isOpponentLetter(in.contractBy)))) {
                return true;
            }
            return generalJumpTests(in, false);
        }
    } else {
        in.ref = c;
    }
    // 3. One level over the reference.
    switch (oneLevelOverReference(in)) {
        case Verdict::Jump:
            return true;
        case Verdict::NoJump:
            return false;
        case Verdict::GeneralTests:
            break;
    }
    // 4. The general tests.
    return generalJumpTests(in, b);
}

// Step 5: a jump with a weak hand and a six-card suit is a weak jump overcall, except for
// Drury: a passed hand's 3D facing an unpassed partner with an opponent passed.
void noteWeakJumpOvercall() {
    AGlobal& g = sharedGlobal();
    if (!ourConvention("myweak_OvercallF") || g.bidderPoints >= 12 || longestSuitLength() < 6) {
        return;
    }
    const bool drury = ourConvention("myDruryF") && userBidIs('3', kDiamondLetter) &&
                       isPassedHand() && !partnerIsPassedHand() &&
                       (rhoIsPassedHand() || lhoIsPassedHand());
    if (drury) return;
    if (isSetLetter(ourSeatMark()) && !ourSideBidFlag()) {
        g.weakJumpOvercallLetter() = g.actingLetter;
    }
}

}  // namespace

bool overcallNotOneLevelUp() {
    const AGlobal& g = sharedGlobal();
    const char by = g.contractCall[kCallLetter];
    if (!isOpponentLetter(by)) return false;
    return g.contractCall[kCallStrain] >= g.callStrain ||
           g.callLevel != levelsAbove(g.contractCall[kCallLevel], 1);
}

bool userBidIsJumpOverContract() {
    const AGlobal& g = sharedGlobal();
    if (!isSeatLetter(g.contractCall[kCallLetter])) return false;
    const char level = g.contractCall[kCallLevel];
    const char strain = g.contractCall[kCallStrain];
    // Two levels up or more, or one level up in a higher strain: the cheaper bid was passed by.
    if (g.userCallLevel >= levelsAbove(level, 2)) return isLevelChar(g.userCallLevel);
    return g.userCallLevel == levelsAbove(level, 1) && g.userCallStrain > strain;
}

bool userBidIsJumpOver(std::int32_t type) {
    const bool jump = isJumpOver(readJumpInputs(type));
    if (jump) noteWeakJumpOvercall();
    return jump;
}

bool theirWeakTwoBid() {
    const AGlobal& g = sharedGlobal();
    if (!theirConvention("myTwoWeakBidF") || theirLastBid(kCallLevel) != '2' ||
        theirLastBid(kCallStrain) == kClubLetter) {
        return false;
    }
    const char partner = partnerLetter();
    return ourSeatMark() == partner || g.michaelsBidderLetter() == partner;
}
