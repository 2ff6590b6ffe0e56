#include "engine/bidding/slam/minor_key_card_answers.h"

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/bidding/slam/key_card_answers.h"
#include "engine/bidding/slam/slam_ask_state.h"
#include "engine/core/auction_records.h"
#include "engine/core/global.h"
#include "engine/core/honours.h"
#include "engine/core/side_flags.h"
#include "engine/core/work_hand_cards.h"

namespace {

// One row of the key-card table: the answer with diamonds agreed, with clubs agreed, and the
// code kept for it.
struct MinorAnswer {
    char overDiamonds;
    char overClubs;
    std::int32_t code;
};

// Key cards 0, 1, 2 without the queen, 3. Two key cards with the queen are the row below.
constexpr std::array<MinorAnswer, 4> kMinorAnswers = {{
    {kHeartLetter, kDiamondLetter, 0},
    {kSpadeLetter, kHeartLetter, 1},
    {kNotrumpLetter, kSpadeLetter, 2},
    {kClubLetter, kSpadeLetter, 0},
}};
constexpr MinorAnswer kTwoWithQueen = {kClubLetter, kNotrumpLetter, 2};

// A king to show: the strain it is shown in, and its suit.
struct KingStep {
    char strain;
    Suit suit;
};

// The first of the three kings held, in order; kNoStrain for none.
char firstKingShown(const std::array<KingStep, 3>& steps) {
    for (const KingStep& step : steps) {
        if (kingFirstOrSecond(step.suit)) return step.strain;
    }
    return kNoStrain;
}

// The king-showing step over partner's answer in the other red suit; kNoStrain when no king is
// to be shown, and our suit is bid (Rule 3).
char kingStep(char agreed, char answer) {
    // Rule 1. Diamonds agreed, partner's hearts: the club king, the spade king, the heart king.
    if (agreed == kDiamondLetter && answer == kHeartLetter) {
        return firstKingShown(
            {{{kClubLetter, kClubs}, {kSpadeLetter, kSpades}, {kNotrumpLetter, kHearts}}});
    }
    // Rule 2. Clubs agreed, partner's diamonds: the heart king, the spade king, the diamond king.
    if (agreed == kClubLetter && answer == kDiamondLetter) {
        return firstKingShown(
            {{{kHeartLetter, kHearts}, {kSpadeLetter, kSpades}, {kNotrumpLetter, kDiamonds}}});
    }
    return kNoStrain;
}

}  // namespace

void answerMinorKeyCardAsk(char& strain) {
    AGlobal& g = sharedGlobal();
    // Rule 1. The answer is conventional: the "Consult Manual" alert.
    if (g.alertConsultM) g.callAlertFlags[kAlertConsultManual] = 1;

    // Rule 2. Key cards: the aces and the king of our suit.
    const std::int32_t keyCards =
        countAndStoreAcesOrKings(kAce) + (holdsKingInOurHighestSuit() ? 1 : 0);

    // Rule 4. A major or no suit agreed: the answer over interference decides.
    const char agreed = ourHighestSuitBid();
    if (agreed != kDiamondLetter && agreed != kClubLetter) {
        answerAceAskOverInterference(strain);
        return;
    }

    // Rule 3. The step by the key cards, at the cheapest level. The steps wrap as the asker
    // reads them (the first step 0 or 3, the second 1 or 4): four key cards answer as one and
    // five as two, where the table alone would leave partner's forcing ask without an answer.
    g.newBidLevel = '1';
    const std::int32_t step = keyCards >= 4 ? keyCards - 3 : keyCards;
    if (step >= 0 && step <= 3) {
        const bool twoWithQueen = step == 2 && holdsAgreedSuitQueen();
        const MinorAnswer& answer =
            twoWithQueen ? kTwoWithQueen : kMinorAnswers[static_cast<std::size_t>(step)];
        strain = agreed == kDiamondLetter ? answer.overDiamonds : answer.overClubs;
        g.slamAskState.keyCardAnswer = answer.code;
        if (twoWithQueen) g.slamAskFlag = 1;
    }

    // Rule 5. The ask is answered.
    resetOurSlamAskState();
}

void kingShowingStrain(char& strain) {
    const char agreed = ourHighestSuitBid();
    const char shown = kingStep(agreed, ourLastCall(kCallStrain));
    strain = shown != kNoStrain ? shown : agreed;
    setSlamAskStep2();
}
