#include "engine/bidding/slam/control_bid_and_step_tests.h"

#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/honours.h"
#include "engine/core/seats.h"
#include "engine/core/strain_letters.h"

bool wantsControlBid() {
    const AGlobal& g = sharedGlobal();
    const char agreed = ourHighestSuitBid();
    const std::int32_t kings = kingCount();
    const CallChars lastBid = ourLastBidCopy();
    const bool shortSuit = hasVoid() || hasSingleton();
    const bool minorAgreed = isMinorLetter(agreed);
    // 1. Three aces, a short suit and 22 combined points facing partner's last bid: no.
    if (aceCount() >= 3 && lastBid[kCallLetter] == partnerLetter() && g.combinedPoints >= 22 &&
        shortSuit) {
        return false;
    }
    // 2. Inverted minor raise: the minor's kings, a short suit, and the trump queen or
    // partner's ask in notrump (Gerber) or spades (Blackwood): no.
    const bool invertedRaise = ourConvention("myZelInvMinorR") && lastBid[kCallStrain] == agreed &&
                               ourSavedCallA(kCallLevel) == '2' &&
                               ourSavedCallA(kCallStrain) == lastBid[kCallStrain];
    const bool minorKings =
        minorAgreed && (kings >= 2 || (kings == 1 && !holdsKingInOurHighestSuit()));
    const bool queenOrAsk = holdsAgreedSuitQueen() ||
                            (ourConvention("myGerberF") && g.callStrain == kNotrumpLetter) ||
                            (ourConvention("myBlackWoodF") && g.callStrain == kSpadeLetter);
    if (invertedRaise && minorKings && shortSuit && queenOrAsk) return false;
    // 3. A minor or no suit agreed, three kings or fewer.
    const bool minorOrNone = minorAgreed || agreed == kNoStrain;
    if (kings <= 3 && minorOrNone) return true;
    // 4. One king with hearts (or a minor, or no suit) agreed.
    if (kings == 1 && (minorOrNone || agreed == kHeartLetter)) return true;
    // 5. Otherwise only with all four kings.
    return kings == 4;
}

bool answerIsStepAboveAgreed(std::int32_t step) {
    struct Steps {
        char agreed, one, two;
    };
    constexpr Steps kSteps[] = {{kClubLetter, kDiamondLetter, kHeartLetter},
                                {kDiamondLetter, kHeartLetter, kSpadeLetter},
                                {kHeartLetter, kSpadeLetter, kNotrumpLetter},
                                {kSpadeLetter, kNotrumpLetter, kClubLetter}};
    const char agreed = ourHighestSuitBid();
    const char answer = ourLastCall(kCallStrain);
    for (const Steps& row : kSteps) {
        if (row.agreed != agreed) continue;
        if (step == 1) return answer == row.one;
        if (step != 2 || answer != row.two) return false;
        // Two steps above spades go round to clubs, a step only at the six level.
        return agreed != kSpadeLetter || sharedGlobal().callLevel == '6';
    }
    return false;
}

std::int32_t partnerStepKeyCards() {
    const SlamAskRecord& step = sharedGlobal().slamAskState;
    if (seatLetter(step.stepSeat) != partnerLetter()) return 0;
    if (step.stepStrain == kClubLetter) return 3;
    if (step.stepStrain == kDiamondLetter) return 4;
    return 0;
}

bool hasTwoSideKings() {
    const std::int32_t kings = kingCount();
    return holdsKingInOurHighestSuit() ? kings == 3 : kings == 2;
}

char nextStepAboveAnswer() {
    const char agreed = ourHighestSuitBid();
    switch (ourLastCall(kCallStrain)) {
        case kClubLetter:
            return agreed == kDiamondLetter ? kHeartLetter : kNoStrain;
        case kDiamondLetter:
            return agreed == kClubLetter ? kHeartLetter : kNoStrain;
        case kHeartLetter:
            return kSpadeLetter;
        case kSpadeLetter:
            return kNotrumpLetter;
        default:
            return kNoStrain;
    }
}
