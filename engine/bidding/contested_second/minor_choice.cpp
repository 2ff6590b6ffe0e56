// The contested second call after partner's notrump showing the minors over their major (an
// unusual 2NT or 4NT, or a passed partnership's 1NT): the minor, its level, or a pass.
#include <cstdint>

#include "engine/bidding/competitive_overcall/contested_call_routines.h"
#include "engine/bidding/contested_second/contested_second_locals.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/suit_finders.h"

namespace {

std::int32_t clubs() { return lengthOf(kClubLetter); }
std::int32_t diamonds() { return lengthOf(kDiamondLetter); }

// The longer minor, clubs on equal length.
char longerMinor() { return diamonds() > clubs() ? kDiamondLetter : kClubLetter; }

bool bothMajorAces() { return cardOf(kSpadeLetter, 1) == kAce && cardOf(kHeartLetter, 1) == kAce; }

// Over their spades: an ace on top or a void in a major.
bool aceOrVoidOverSpades(const ContestedSecondLocals& s) {
    return s.theirSavedStrain == kSpadeLetter &&
           (cardOf(kHeartLetter, 1) == kAce || lengthOf(kSpadeLetter) == 0 ||
            cardOf(kSpadeLetter, 1) == kAce || lengthOf(kHeartLetter) == 0);
}

// Their shown suit is the hand's first void or first singleton.
bool shortInTheirSavedSuit(const ContestedSecondLocals& s) {
    return s.theirSavedStrain == suitWithLength(0) || s.theirSavedStrain == suitWithLength(1);
}

// M3.2 The level of the minor over their three-level major or their transfer to a major.
char levelOverTheirMajor(const ContestedSecondLocals& s) {
    const AGlobal& g = sharedGlobal();
    const bool balanced = isBalanced();
    // a. An unbalanced five-card minor with the aces or voids that control their suit.
    if (!balanced && (clubs() >= 5 || diamonds() >= 5) &&
        (aceOrVoidOverSpades(s) || bothMajorAces())) {
        return '5';
    }
    // b. Four clubs, short diamonds headed by the queen.
    if (!balanced && clubs() >= 4 && diamonds() <= 2 && cardOf(kDiamondLetter, 1) >= kQueen) {
        return '5';
    }
    // c. Four diamonds, short clubs headed by the queen, both major aces.
    if (diamonds() >= 4 && clubs() <= 2 && cardOf(kClubLetter, 1) >= kQueen && bothMajorAces()) {
        return '5';
    }
    // d. A good five-card minor jumps to five when their suit is short here.
    if (!balanced && !g.auctionFlagC && (clubs() >= 4 || diamonds() >= 4)) {
        bool diamondTestOnly = false;
        if (!aceOrVoidOverSpades(s) && !bothMajorAces() && (clubs() < 4 || diamonds() > 2)) {
            if (diamonds() < 4 || clubs() > 2) return '4';
            diamondTestOnly = true;
        }
        const bool goodClubs =
            !diamondTestOnly && clubs() >= 5 && cardOf(kClubLetter, 1) >= kTen;
        const bool goodDiamonds = diamonds() >= 5 && cardOf(kDiamondLetter, 1) >= kTen;
        if ((goodClubs || goodDiamonds) && shortInTheirSavedSuit(s)) return '5';
        return '4';
    }
    // e. Otherwise four.
    return '4';
}

// M3 Weak hands or high levels. True when the routine ended here.
bool weakHandsOrHighLevels(ContestedSecondLocals& s, bool& goToLevelChoice) {
    AGlobal& g = sharedGlobal();
    const bool ourFourNotrump = s.ourCallLevel == '4' && s.ourCallStrain == kNotrumpLetter;
    if (!(s.theirSavedStrain != kUnset &&
          (!isPassedHand() || s.theirSavedStrain != kNotrumpLetter || s.theirSavedLevel != '1' ||
           g.callLevel > '2') &&
          (g.combinedPoints < 13 || (g.callLevel > '3' && !ourFourNotrump)))) {
        return false;
    }
    if (g.doublerLetter != '0') {
        goToLevelChoice = true;
        return false;
    }
    if (theirHighestSuitBid() >= kHeartLetter) return false;
    const bool excepted =
        (s.theirSavedLevel == '3' && isMajorLetter(s.theirSavedStrain)) ||
        (g.auctionFlagC && isMajorLetter(theirTransferTargetSuit()));
    // M3.1 Below their four-level major the caller goes on; at it, a single long minor.
    if (!excepted) {
        if (s.theirSavedStrain < kHeartLetter || s.theirSavedLevel != '4') return true;
        const char minor = longMinorWithShortOther();
        if (isBalanced() || minor == kNoStrain) {
            passWithKeepMark();
        } else {
            contestedBid(s, '1', minor, kDecidedBid);
        }
        return true;
    }
    // M3.2 Over their three-level major or their transfer: the minor at four or five.
    const char level = levelOverTheirMajor(s);
    const bool fiveCardMinor = clubs() >= 5 || diamonds() >= 5;
    const bool stays = s.theirSavedLevel == '3' && isMajorLetter(s.theirSavedStrain) &&
                       !fiveCardMinor && !(g.combinedPoints > 12 && !isBalanced());
    if (!stays) {
        if (diamonds() != clubs()) {
            contestedBid(s, level, longerMinor(), kDecidedBid);
            return true;
        }
        // Equal minors: the cue bid of their suit asks partner to choose; with no suit of
        // theirs to bid, pass.
        const bool overTheirTransfer = g.auctionFlagC && s.theirBidStrain == kNotrumpLetter;
        const char cue = overTheirTransfer ? theirTransferTargetSuit() : s.theirBidStrain;
        if (!isSuitLetter(cue)) {
            passWithKeepMark();
            return true;
        }
        setOurSideFlagB();
        if (g.alertConsultM) g.callAlertFlags[kAlertConsultManual] = 1;
        contestedBid(s, overTheirTransfer ? '1' : level, cue, kDecidedBid);
        return true;
    }
    // No minor chosen: pass.
    passWithKeepMark();
    return true;
}

// M5 The minor at the five level with the aces, else the cheapest level or a pass.
void chooseMinorAndLevel(ContestedSecondLocals& s) {
    const AGlobal& g = sharedGlobal();
    const bool fourCardMinor = clubs() >= 4 || diamonds() >= 4;
    const bool majorControl = cardOf(kSpadeLetter, 1) == kAce || lengthOf(kSpadeLetter) == 0 ||
                              cardOf(kHeartLetter, 1) == kAce || lengthOf(kHeartLetter) == 0;
    const bool minorTops = cardOf(kClubLetter, 1) >= kKing && cardOf(kDiamondLetter, 1) >= kKing;
    char level = '1';
    if (fourCardMinor && majorControl && g.auctionCharC != partnerLetter()) {
        level = '5';
    } else if ((clubs() >= 4 || diamonds() >= 4) && minorTops) {
        level = '5';
    } else {
        const bool partnerNotLast = g.callBidder != partnerLetter();
        if ((s.ourCallLevel == '1' && partnerNotLast && g.callLevel > '3' &&
             g.combinedPoints < 16) ||
            (s.ourCallLevel == '2' && partnerNotLast && g.callLevel > '2' &&
             g.combinedPoints < 10) ||
            (s.ourCallLevel == '2' && s.ourCallStrain == kNotrumpLetter &&
             s.theirSavedLevel == '1' && s.theirSavedStrain == kNotrumpLetter && partnerNotLast)) {
            passWithKeepMark();
            return;
        }
    }
    contestedBid(s, level, longerMinor(), kDecidedBid);
}

}  // namespace

bool contestedMinorChoiceEntry(const ContestedSecondLocals& s) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t theirIndex = theirLastBidStrainIndex();
    return !s.theyOpenedTwo && s.theirBidStrain != kNotrumpLetter &&
           s.ourCallStrain == kNotrumpLetter && (theirIndex == kSpades || theirIndex == kHearts) &&
           (s.ourCallLevel == '2' || s.ourCallLevel == '4' ||
            (s.ourCallLevel == '1' && isPassedHand() && partnerIsPassedHand() &&
             g.auctionCharC != '0'));
}

void contestedMinorChoice(ContestedSecondLocals& s) {
    AGlobal& g = sharedGlobal();
    // M1 Partner doubled their major and the other major is stopped: pass.
    if (s.theirBidStrain > 'g' && g.doublerLetter != '0' && s.theirBidStrain != kNotrumpLetter &&
        !g.auctionFlagC && diamonds() <= 2 && clubs() <= 2 && checkTheirJacobyTransfer(true) &&
        suitStopper(strainIndex(otherMajorThanTheirStrain()))) {
        passWithKeepMark();
        return;
    }
    // M2 A passed hand over their notrump with their bid above the three level: pass.
    if (isPassedHand() && s.theirSavedStrain == kNotrumpLetter && g.callLevel > '3' &&
        g.combinedPoints <= 15 &&
        !(s.ourCallStrain == kNotrumpLetter && s.ourCallLevel == '4')) {
        passWithKeepMark();
        return;
    }
    // M3 Weak hands or high levels.
    bool goToLevelChoice = false;
    if (weakHandsOrHighLevels(s, goToLevelChoice)) return;
    // M4 A slam try in a good minor with shortness: four of the longer minor as the ask.
    const bool goodClubs = clubs() >= 5 && cardOf(kClubLetter, 2) >= kJack;
    const bool goodDiamonds = diamonds() >= 5 && cardOf(kDiamondLetter, 2) >= kJack;
    if (!goToLevelChoice && g.doublerLetter == '0' && g.combinedPoints >= 20 &&
        (hasVoid() || hasSingleton()) && (goodClubs || goodDiamonds)) {
        char askStrain = kNoStrain;
        askForAcesFourNotrump(s.decided, askStrain);
        contestedBid(s, '4', longerMinor(), kDecidedBid);
        return;
    }
    // M5 The minor and its level.
    chooseMinorAndLevel(s);
}
