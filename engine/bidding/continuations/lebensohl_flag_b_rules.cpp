// The branch of lebensohlRules after a strong bid of ours (flag B: a jump shift or a strong
// two-level bid): direct slams, a suit shown earlier, notrump, the long suit, a 4NT ask, a new
// suit or a pass.

#include <cstddef>
#include <cstdint>

#include "engine/bidding/continuations/lebensohl_context.h"
#include "engine/bidding/continuations/splinters_continuation.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/core/auction_records.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"
#include "engine/core/types.h"
#include "engine/core/work_hand_cards.h"

namespace {

using namespace lebensohl;

// The suits in the order the searches try them.
constexpr char kSuitsDownward[] = {kSpadeLetter, kHeartLetter, kClubLetter, kDiamondLetter};

Rank longSuitCard(const LebensohlContext& c, std::int32_t slot) {
    return workRank(c.longSuit, slot);
}
Rank savedACard(const LebensohlContext& c, std::int32_t slot) {
    return workRank(c.savedAIndex, slot);
}
bool notGame() {
    return !isGameContract();
}
bool callByPartner() {
    return sharedGlobal().callBidder == partnerLetter();
}
bool noNegativeDouble() {
    return sharedGlobal().auctionCharB == kUnset;
}
bool gameForcing(const LebensohlContext& c) {
    return c.gameForcing != 0;
}
char savedDStrain() {
    return ourSavedCallD(kCallStrain);
}
// Partner's current call is a new strain, not the one the opponents bid last.
bool partnersCallNotInTheirStrain() {
    const AGlobal& g = sharedGlobal();
    return callByPartner() && g.callStrain != theirLastBidStrain();
}

// The first suit, spades down to diamonds, that is neither the higher suit of an equal
// two-suiter (without one, the strain of our saved call D) nor the opponents' last-bid strain,
// held five long or four long headed by the jack or better; 'b' when none.
char firstFreeSuitFiveOrGoodFour() {
    const char twoSuiterTop = equalTwoSuiterTopSuit();
    const char shown = twoSuiterTop != '0' ? twoSuiterTop : savedDStrain();
    const char theirs = theirLastBid(kCallStrain);
    for (const char suit : kSuitsDownward) {
        if (suit == shown || suit == theirs) continue;
        const std::int32_t index = strainIndex(suit);
        if (workRank(index, 5) != kNoCard ||
            (workRank(index, 4) != kNoCard && workRank(index, 1) >= kJack)) {
            return suit;
        }
    }
    return kNoStrain;
}

// FB1. Game reached, eight cards in partner's suit, the long suit to the king second, three
// aces and 22 combined: six of our highest suit.
bool smallSlamWithEightCardFit(LebensohlContext& c) {
    if (notGame() || combined() < 22 || aceCount() < 3 || c.longSuit <= 0 ||
        c.lastCallLength < 8 || longSuitCard(c, 2) != kKing || c.highSuit == kNoStrain) {
        return false;
    }
    lebensohlBidAt(c, '6', c.highSuit);
    return true;
}

// FB2. Partner's 3NT over our five-card major shown first: the major again.
bool majorAgainOverThreeNotrump(LebensohlContext& c) {
    if (c.lastCallStrain != kNotrumpLetter || c.savedAStrain < kHeartLetter ||
        c.lastCallLevel != '3' || c.longLetter != c.savedAStrain || c.longLength < 5) {
        return false;
    }
    lebensohlBidNotedAt(c, '1', c.savedAStrain);
    return true;
}

// FB3. Partner's game in a new strain after he showed another (saved call D): his longer
// strain for us, the earlier one when we hold as many cards in it.
bool backToPartnersEarlierStrain(LebensohlContext& c) {
    const char earlier = savedDStrain();
    if (!noNegativeDouble() || c.highSuit != kNoStrain || notGame() ||
        !partnersCallNotInTheirStrain() || !isStrainChar(earlier) ||
        earlier == c.lastCallStrain || ourSavedCallD(kCallLetter) != c.lastCallLetter) {
        return false;
    }
    const char strain = c.lastCallLength <= recordedStrainLength() ? earlier : c.lastCallStrain;
    lebensohlBidNotedAt(c, '1', strain);
    return true;
}

// FB4. Partner's game in a major, our six-card suit shown first with the ten second: our suit.
bool ownSuitOverPartnersMajorGame(LebensohlContext& c) {
    const AGlobal& g = sharedGlobal();
    if (notGame() || !partnersCallNotInTheirStrain() || g.callStrain < kHeartLetter ||
        g.callStrain > kSpadeLetter || c.longLength < 6 || longSuitCard(c, 2) < kTen ||
        c.savedAStrain != c.longLetter) {
        return false;
    }
    lebensohlBidNoted(c, c.savedAStrain);
    return true;
}

// FB5. Partner's game in a strain of his own: pass.
bool passPartnersGame() {
    if (notGame() || !partnersCallNotInTheirStrain()) return false;
    lebensohlPass();
    return true;
}

// FB6. Our fifth call after our own negative double, with no strain in saved call A: the
// continuations with splinters make the call, stored as saved call F. When they find none the
// rules below make it, so the seat never leaves its turn without a call.
bool handToTheSplinterContinuations(const LebensohlContext& c) {
    const AGlobal& g = sharedGlobal();
    if (g.auctionCharB != g.actingLetter || c.savedAStrain != kUnset || ourStage() != 4) {
        return false;
    }
    const std::size_t callsBefore = g.auctionHistory.size();
    continuationRulesWithSplinters();
    if (g.auctionHistory.size() == callsBefore) return false;
    saveCallF();
    return true;
}

// FB7. Support for the suit we showed first (saved call A) below game: four cards, three in a
// major, or three headed by the jack, when the opponents did not bid it last.
bool supportForOurFirstSuit(LebensohlContext& c) {
    const char first = c.savedAStrain;
    if (c.longLength > 5 || first == kUnset || first == c.lastCallStrain ||
        first == kNotrumpLetter || c.savedAIndex <= 0 || !notGame() ||
        theirLastBid(kCallStrain) == first) {
        return false;
    }
    const bool threeCards = savedACard(c, 3) != kNoCard;
    if (!(savedACard(c, 4) != kNoCard || (c.savedAIndex <= kHearts && threeCards) ||
          (savedACard(c, 1) >= kJack && threeCards))) {
        return false;
    }
    lebensohlBidAt(c, '1', first);
    return true;
}

// FB8. After our jump shift, an eight-card major: three of it.
bool eightCardMajorAtThreeLevel(LebensohlContext& c) {
    if (!madeJumpShift() || c.longLength < 8 || c.longSuit > kHearts) return false;
    lebensohlBidAt(c, '3', c.longLetter);
    return true;
}

// FB9. Partner's raise of our major after his jump shift, three cards, balanced, no more than
// 21 combined: four of it.
bool majorGameAfterPartnersJumpShift(LebensohlContext& c) {
    if (c.savedAStrain < kHeartLetter || c.savedAStrain == kNotrumpLetter ||
        c.lastCallStrain != c.savedAStrain || c.lastCallLength < 3 || combined() > 21 ||
        !partnerMadeJumpShift() || !isBalanced()) {
        return false;
    }
    lebensohlBidNotedAt(c, '4', c.lastCallStrain);
    return true;
}

// FB10. Below the four level with their suit stopped and no void: 3NT, except with 16-17 HCP
// after partner's one-level answer to our mark.
bool threeNotrumpWithTheirSuitStopped(LebensohlContext& c) {
    const AGlobal& g = sharedGlobal();
    const bool minimumOverPartnersAnswer = g.auctionCharC == g.actingLetter && hcp() >= 16 &&
                                           hcp() <= 17 && c.savedALevel == '1' &&
                                           c.savedAMark == partnerLetter();
    if (g.callLevel >= '4' || !checkTheirTransferOrBrozel(false) || hasVoid() ||
        minimumOverPartnersAnswer) {
        return false;
    }
    lebensohlBidAt(c, '3', kNotrumpLetter);
    return true;
}

// FB11. After our notrump, a long minor short of seven cards: 3NT; forced to game with a
// six-card suit to the jack third, a singleton, the aces to ask and 23 combined: 4NT.
bool notrumpOrAceAsk(LebensohlContext& c) {
    if (sharedGlobal().callLevel < '4' && c.savedAIndex == 0 && c.longLength < 7 &&
        c.longSuit > kHearts) {
        lebensohlBidAt(c, '3', kNotrumpLetter);
        return true;
    }
    const std::int32_t aces = aceCount();
    const bool kingInLongSuit = longSuitCard(c, 1) == kKing || longSuitCard(c, 2) == kKing;
    if (gameForcing(c) && c.longLength >= 6 && noNegativeDouble() && combined() >= 23 &&
        hasSingleton() && (aces >= 3 || (aces >= 2 && kingInLongSuit)) &&
        longSuitCard(c, 3) == kJack && !slamAskUnsafe()) {
        lebensohlFourNotrumpAsk(c);
        return true;
    }
    return false;
}

// FB12. A six-card suit: bid it.
bool sixCardSuit(LebensohlContext& c) {
    if (c.longLength < 6) return false;
    lebensohlBidAt(c, '1', c.longLetter);
    return true;
}

// FB13. Forced to game: the first suit again with four cards and their suit open; partner's
// major with four cards to the jack second when his earlier strain is theirs; partner's
// strain, held longer than our first suit, with their suit open.
bool forcedSuitChoices(LebensohlContext& c) {
    if (!gameForcing(c)) return false;
    const bool theirSuitOpen = !checkTheirTransferOrBrozel(false);
    if (noNegativeDouble() && c.savedAIndex > 0 && theirSuitOpen &&
        savedACard(c, 4) != kNoCard) {
        lebensohlBidAt(c, '1', c.savedAStrain);
        return true;
    }
    if (c.highSuit == kNoStrain && c.lastCallLength >= 4 && notGame() &&
        c.lastCallStrain >= kHeartLetter && lastCallCard(2) >= kJack &&
        c.lastCallStrain != c.savedAStrain && savedDStrain() == theirLastBidStrain()) {
        lebensohlBidNotedAt(c, '1', c.lastCallStrain);
        return true;
    }
    if (noNegativeDouble() && lengthInOurRecordedStrain() + 1 <= c.lastCallLength &&
        notGame() && theirSuitOpen) {
        lebensohlBidNoted(c, c.lastCallStrain);
        return true;
    }
    return false;
}

// FB14. Forced to game, five cards in partner's raise of our three-level suit, three aces
// and 22 combined: note the suit and ask with 4NT.
bool aceAskWithFiveCardFit(LebensohlContext& c) {
    if (!gameForcing(c) || c.highSuit != kNoStrain || combined() < 22 || !noNegativeDouble() ||
        c.lastCallLength < 5 || !notGame() || aceCount() < 3 ||
        c.lastCallStrain != c.savedAStrain || c.savedALevel != '3' ||
        savedDStrain() != theirLastBidStrain() || slamAskUnsafe()) {
        return false;
    }
    raiseOurHighestSuitBid(c.lastCallStrain);
    lebensohlFourNotrumpAsk(c);
    return true;
}

// FB15. Forced to game with a longest suit: bid it.
bool forcedLongSuit(LebensohlContext& c) {
    if (!gameForcing(c) || c.longSuit == 0) return false;
    lebensohlBidAt(c, '1', c.longLetter);
    return true;
}

// FB16. Forced to game in our highest suit, partner's last call in our long suit, 22 combined
// (18 with shortness), after his jump shift or their bidding: 4NT.
bool aceAskInOurSuit(LebensohlContext& c) {
    const bool ourSuit =
        c.longLetter == c.lastCallStrain || equalTwoSuiterTopSuit() == c.lastCallStrain;
    const bool values =
        combined() >= 22 || (combined() >= 18 && (hasVoid() || hasSingleton()));
    if (c.highSuit == kNoStrain || !gameForcing(c) || sharedGlobal().callLevel >= '5' ||
        c.savedAStrain == c.highSuit || !ourSuit || !values ||
        !(partnerMadeJumpShift() || theirHighestSuitBid() != kNoStrain) || slamAskUnsafe()) {
        return false;
    }
    lebensohlFourNotrumpAsk(c);
    return true;
}

// FB17 and FB18. Forced to game below it: our highest suit; with no suit named, the higher of
// an equal two-suiter after their bid in partner's earlier strain, else a free suit of five
// (or a good four), else an unbid major or good suit.
bool forcedBelowGame(LebensohlContext& c) {
    if (!gameForcing(c) || !notGame()) return false;
    // FB17. Our highest suit.
    if (c.highSuit != kNoStrain) {
        lebensohlBidAt(c, '1', c.highSuit);
        return true;
    }
    // FB18. No suit named: a new suit.
    const char twoSuiterTop = equalTwoSuiterTopSuit();
    char strain = kNoStrain;
    if (theirLastBid(kCallStrain) == savedDStrain() && twoSuiterTop != '0') {
        strain = twoSuiterTop;
    } else {
        strain = firstFreeSuitFiveOrGoodFour();
        if (strain == kNoStrain) strain = unbidMajorOrGoodSuit();
    }
    lebensohlBidAt(c, '1', strain);
    return true;
}

// FB19. Partner made our side's last bid, below game: the long suit (at the four level over a
// three-level call with a five-card suit to the jack and shortness in their suit), else
// notrump, or a pass above the three level without a longest suit.
bool overPartnersLastBid(LebensohlContext& c) {
    AGlobal& g = sharedGlobal();
    if (c.lastBidLetter != partnerLetter() || !notGame()) return false;
    const char theirs = theirLastBid(kCallStrain);
    const bool shortInTheirSuit = suitWithLength(0) == theirs || suitWithLength(1) == theirs;
    if (c.longSuit >= 1 && g.callLevel == '3' && c.longLength >= 5 &&
        longSuitCard(c, 1) >= kJack && shortInTheirSuit) {
        g.newBidLevel = '4';
        if (g.callStrain < savedDStrain() && ourSavedCallD(kCallLevel) == '2') setOurJumpBid();
    } else {
        g.newBidLevel = '1';
    }
    if (c.longSuit < 1 && g.callLevel > '3') {
        lebensohlPassNoRecord();
        return true;
    }
    lebensohlBid(c, c.longSuit >= 1 ? c.longLetter : kNotrumpLetter);
    return true;
}

// FB20. Partner's last call in our highest major with 19 combined: bid it again; with no suit
// named and their bid in partner's strain, an unbid suit of five or a good four; else pass.
void lastChoices(LebensohlContext& c) {
    if (c.savedAStrain != c.highSuit && c.highSuit >= kHeartLetter &&
        c.lastCallStrain == c.highSuit && combined() >= 19 && notGame()) {
        lebensohlBid(c, c.lastCallStrain);
        return;
    }
    if (c.highSuit == kNoStrain && theirLastBid(kCallStrain) == c.lastCallStrain && notGame()) {
        const char unbid = unbidSuitFiveOrGoodFourExcept();
        if (unbid != kNoStrain) {
            lebensohlBid(c, unbid);
            return;
        }
    }
    lebensohlPass();
}

}  // namespace

void lebensohlFlagBRules(LebensohlContext& c) {
    clearOurSideFlagB();
    if (smallSlamWithEightCardFit(c) || majorAgainOverThreeNotrump(c) ||
        backToPartnersEarlierStrain(c) || ownSuitOverPartnersMajorGame(c) || passPartnersGame()) {
        return;
    }
    if (handToTheSplinterContinuations(c) || supportForOurFirstSuit(c)) return;
    // Below the four level: the jump-shift major, partner's major game and 3NT.
    if (sharedGlobal().callLevel <= '3' &&
        (eightCardMajorAtThreeLevel(c) || majorGameAfterPartnersJumpShift(c) ||
         threeNotrumpWithTheirSuitStopped(c))) {
        return;
    }
    if (notrumpOrAceAsk(c) || sixCardSuit(c) || forcedSuitChoices(c) ||
        aceAskWithFiveCardFit(c) || forcedLongSuit(c) || aceAskInOurSuit(c) ||
        forcedBelowGame(c) || overPartnersLastBid(c)) {
        return;
    }
    lastChoices(c);
}
