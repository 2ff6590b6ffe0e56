#include "engine/bidding/notrump/notrump_decisions.h"

#include <cstdint>

#include "engine/bidding/framework/doubles.h"
#include "engine/bidding/framework/four_card_suit_choice.h"
#include "engine/bidding/responses/three_card_suit_choice.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_position.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"

namespace {

// Partner's response as the reply routines read it: our side's last call, and our cards in its
// strain (curSuit is left on that suit).
struct PartnersResponse {
    char strain = kUnset;       // S
    char level = kUnset;        // L
    char mark = kUnset;         // the caller part: 'Z' after a redouble
    std::int32_t support = -1;  // n: -1 when the response names no strain
    char theirStrain = kUnset;  // TS
};

PartnersResponse readPartnersResponse() {
    PartnersResponse r;
    r.strain = ourLastCall(kCallStrain);
    r.level = ourLastCall(kCallLevel);
    r.mark = ourLastCall(kCallLetter);
    selectOurLastCallSuit(r.support);
    r.theirStrain = theirLastBidStrain();
    return r;
}

// Values for a raise or 3NT over a three-level response: 19 points, 16 with the 15-17 notrump,
// 17 with 16-18.
bool threeLevelReplyValues() {
    const std::int32_t points = sharedGlobal().bidderPoints;
    return points >= 19 || (ourConvention("myT15_17") && points >= 16) ||
           (ourConvention("myT16_18") && points >= 17);
}

// A maximum for the range over partner's three-level response: 21 points, 18 with 15-17, 17
// with 16-18.
bool threeLevelMaximum() {
    return ourRangeAtLeast(sharedGlobal().bidderPoints, 21, 18, 17);
}

// Rule 2: the transfer completions of a side playing transfers.
void completePartnersTransfer(const PartnersResponse& r, Flag& callMade, char& strain) {
    AGlobal& g = sharedGlobal();
    if (r.mark == kRedoubledMark) {
        strain = kClubLetter;
    } else if (r.strain == kHeartLetter) {
        strain = kSpadeLetter;
    } else if (r.strain == kDiamondLetter) {
        strain = kHeartLetter;
    } else if (r.strain == kClubLetter) {
        strain = kDiamondLetter;
    } else if (rhoPassedSinceMyBid()) {
        // Any other response with the right-hand opponent passing: double or redouble.
        g.doubleStateMark = 1;
        recordDoubleOrRedouble();
        markLastBidder();
        incOurStage();
        finishCallBookkeeping();
        g.auctionFlagB = 1;
        g.auctionFlagC = 0;
        saveCallD();
        callMade = 1;
    }
}

// Rule 3: the natural answers of a side without transfers.
void answerNaturalResponse(const PartnersResponse& r, Flag& passChosen, char& strain) {
    const std::int32_t spades = lengthOfSuit(kSpades);
    const std::int32_t hearts = lengthOfSuit(kHearts);
    if (r.mark == kRedoubledMark) {
        strain = kClubLetter;
        return;
    }
    if (r.strain == kClubLetter) {
        // Partner's clubs: raise with four, else our own longest suit.
        if (lengthOfSuit(kClubs) >= 4) {
            strain = kClubLetter;
            return;
        }
        const char twoSuiter = equalTwoSuiterTopSuit();
        if (twoSuiter == '0') {
            const Suit longest = longestSuit();
            if (longest != kNoSuit && strainChar(longest) != r.theirStrain) {
                strain = strainChar(longest);
            } else {
                passChosen = 1;
            }
            return;
        }
        strain = twoSuiter == r.theirStrain ? firstOtherFiveCardSuit() : twoSuiter;
        return;
    }
    if (r.strain == kDiamondLetter) {
        // Partner's diamonds: pass with support and short majors, else a major.
        if (r.support >= 3 && spades <= 2 && hearts <= 2) {
            passChosen = 1;
        } else if (spades >= hearts && r.theirStrain != kSpadeLetter) {
            strain = kSpadeLetter;
        } else if (r.theirStrain != kHeartLetter) {
            strain = kHeartLetter;
        } else {
            passChosen = 1;
        }
        return;
    }
    if (r.strain == kHeartLetter) {
        // Partner's hearts: spades with three or more as long as the hearts.
        if (spades >= 3 && spades >= hearts && r.theirStrain != kSpadeLetter) {
            strain = kSpadeLetter;
        } else {
            passChosen = 1;
        }
    }
}

}  // namespace

void chooseNtResponseSuit(char& strain) {
    const char twoSuiter = equalTwoSuiterTopSuit();
    if (twoSuiter == '0') {
        const Suit longest = longestSuit();
        if (longest != kNoSuit) strain = strainChar(longest);
    } else if (sharedGlobal().auctionFlagB) {
        strain = otherStoppedSuit();
    } else {
        strain = twoSuiter;
    }
    sharedGlobal().newBidLevel = '3';
}

char otherStoppedSuit() {
    const char twoSuiter = equalTwoSuiterTopSuit();
    const Suit anchor = twoSuiter != '0' ? strainIndex(twoSuiter) : longestSuit();
    if (anchor <= kNoSuit) return kNoStrain;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (suit != anchor && workRank(suit, 1) >= kJack && lengthOfSuit(suit) >= 4) {
            return strainChar(suit);
        }
    }
    return kNoStrain;
}

void answerPartnersNotrumpResponse(Flag& decided, Flag& passChosen, Flag& callMade, char& strain) {
    AGlobal& g = sharedGlobal();
    const PartnersResponse r = readPartnersResponse();
    if (r.level == '3') {
        // 1. Over a three-level response: raise a major with four, 3NT over a minor with all
        //    four suits stopped, else pass.
        const bool values = threeLevelReplyValues();
        if (values && isMajorLetter(r.strain) && r.support >= 4) {
            strain = r.strain;
            raiseOurHighestSuitBid(r.strain);
        } else if (g.callLevel <= '3' && values && isMinorLetter(r.strain) &&
                   stoppedSuitCount(true) == 4) {
            strain = kNotrumpLetter;
        } else {
            passChosen = 1;
        }
    } else if (ourConvention("myJTBF")) {
        // 2. Transfers: complete them.
        completePartnersTransfer(r, callMade, strain);
    } else {
        // 3. Natural responses.
        answerNaturalResponse(r, passChosen, strain);
    }
    // 4. The reply is decided; a bid carries the "Consult Manual" alert.
    decided = 1;
    if (!passChosen) raiseAlert(g.alertConsultM, kAlertConsultManual);
}

void answerPartnersResponseWithTransfers(Flag& decided, Flag& passChosen, char& strain) {
    AGlobal& g = sharedGlobal();
    // 1. Without transfers there is nothing to answer here.
    if (!ourConvention("myJTBF")) {
        passChosen = 1;
        return;
    }
    const PartnersResponse r = readPartnersResponse();
    // 2. Partner's 2NT asks for our better minor.
    if (r.strain == kNotrumpLetter && r.level == '2') {
        strain = lengthOfSuit(kDiamonds) > lengthOfSuit(kClubs) ? kDiamondLetter : kClubLetter;
        decided = 1;
        return;
    }
    // 3. Partner redoubled our doubled weak notrump: our four-card suit, else a three-card one.
    if (r.mark == kRedoubledMark && g.redoublerLetter == partnerLetter() &&
        ourConvention("myT12_14")) {
        const char fourCard = chooseFourCardSuit(true, decided);
        if (decided) {
            strain = fourCard;
            return;
        }
        const char threeCard = threeCardSuitChoice(decided);
        if (decided) strain = threeCard;
        return;
    }
    // 4. Partner's three-level response.
    if (r.level == '3') {
        // 4.1 After the transfer is answered, a maximum shows the suit above our saved call.
        if (g.auctionFlagB && g.callLevel <= '4' && r.strain == kNotrumpLetter &&
            threeLevelMaximum()) {
            strain = nextHigherSuitLetter();
            decided = 1;
            return;
        }
        // 4.2 A major or notrump: raise with a maximum, pass with less.
        if (g.callLevel <= '4' && (isMajorLetter(r.strain) || r.strain == kNotrumpLetter)) {
            const std::int32_t points = g.bidderPoints;
            if (threeLevelMaximum()) {
                strain = r.strain;
                decided = 1;
                return;
            }
            if ((ourConvention("myT12_14") && points < 21) ||
                (ourConvention("myT15_17") && points <= 17) ||
                (ourConvention("myT16_18") && points < 17)) {
                passChosen = 1;
                decided = 1;
                return;
            }
        }
    }
    // 5. The general rules; not after a redouble nor over a three-level minor.
    if (r.mark == kRedoubledMark || (r.level == '3' && isMinorLetter(r.strain))) {
        passChosen = 1;
    } else if (r.strain == kClubLetter && g.callBidder == kDoubledMark &&
               r.theirStrain == kClubLetter) {
        // 5.1 Partner's doubled clubs over their clubs: a four-card major, else diamonds.
        if (lengthOfSuit(kHearts) >= 4) {
            strain = kHeartLetter;
        } else if (lengthOfSuit(kSpades) >= 4) {
            strain = kSpadeLetter;
        } else {
            strain = kDiamondLetter;
        }
    } else if (r.strain != kNotrumpLetter && r.level == '2' && g.callBidder == partnerLetter() &&
               r.support >= 4) {
        // 5.2 Four cards of partner's two-level suit: raise at the level standing.
        strain = r.strain;
        raiseOurHighestSuitBid(r.strain);
    } else if (isMajorLetter(r.strain) && r.level == '2' && g.callBidder == partnerLetter() &&
               r.support == 3) {
        // 5.3 Three cards of partner's two-level major: the cheapest raise.
        g.newBidLevel = '1';
        strain = r.strain;
        raiseOurHighestSuitBid(r.strain);
    } else if (r.strain == kNoStrain && g.callBidder == kDoubledMark &&
               ourSeatMark() == g.actingLetter && r.theirStrain != kNotrumpLetter &&
               lengthOf(r.theirStrain) < 4 && checkTheirTransferOrBrozel(true) &&
               callIsLegal(g.auctionHistory, "RD")) {
        // 5.4 Partner passed their double of our notrump overcall: redouble. A contract
        // redoubled already (which West's turn may read as doubled) has no redouble left.
        recordDoubleOrRedouble();
    } else {
        // 5.5 Nothing else: pass.
        passChosen = 1;
    }
    // 6. The reply is decided.
    decided = 1;
}
