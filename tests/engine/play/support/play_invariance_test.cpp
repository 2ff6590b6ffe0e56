// Every question of the play's support leaves the cursor, the acting seat, the hands and the
// played cards as it found them, in each position of a deal in mid-play.
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/global.h"
#include "engine/play/leading/trump_plan_questions.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/honour_holding_pickers.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/pattern_pickers.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/tentative_plays.h"
#include "engine/play/support/trump_play_choice.h"
#include "engine/play/support/void_suit_pickers.h"
#include "tests/support/play_invariance.h"
#include "tests/support/record_fixture.h"

namespace {

struct Question {
    std::string_view name;
    std::function<void()> ask;
};

// The questions that promise to leave the position alone, asked for every suit in turn where
// they read curSuit.
const std::vector<Question>& questions() {
    static const std::vector<Question> kQuestions = {
        {"holdsMasterCard", [] { holdsMasterCard(); }},
        {"ourSideHoldsTopCards", [] { ourSideHoldsTopCards(false); }},
        {"ourSideHoldsTopCards chosen", [] { ourSideHoldsTopCards(true); }},
        {"ourSideHasMasterSequence", [] { ourSideHasMasterSequence(); }},
        {"holdsMasterInSuit", [] { holdsMasterInSuit(kHearts); }},
        {"partnerHoldsMasterIn", [] { partnerHoldsMasterIn(kDiamonds); }},
        {"dummyHoldsMasterInTrumps", [] { dummyHoldsMasterInTrumps(); }},
        {"ourSideHoldsTopTrumps", [] { ourSideHoldsTopTrumps(); }},
        {"findSuitWithMaster", [] { findSuitWithMaster(true, true); }},
        {"findSuitWithMasterForPlay", [] { findSuitWithMasterForPlay(kNoSuit); }},
        {"findSuitToRunWithPartner", [] { findSuitToRunWithPartner(false); }},
        {"onlyTopCardSuitIsSeatVoid", [] { onlyTopCardSuitIsSeatVoid(); }},
        {"isRankAccountedForIn", [] { isRankAccountedForIn(kClubs, kQueen); }},
        {"fourHighCardsAccounted", [] { fourHighCardsAccounted(0); }},
        {"topTrumpBeatsOpponents", [] { topTrumpBeatsOpponents(true); }},
        {"holdsOnlyTrumps", [] { holdsOnlyTrumps(true); }},
        {"actingHandHoldsRestOfSuit", [] { actingHandHoldsRestOfSuit(); }},
        {"noSuitBlocksPartner", [] { noSuitBlocksPartner(); }},
        {"nextCardIsSafeInSuit", [] { nextCardIsSafeInSuit(kDiamonds); }},
        {"partnerSuitCount", [] { partnerSuitCount(false); }},
        {"partnerSuitCount chosen", [] { partnerSuitCount(true); }},
        {"wouldMakeContractWith", [] { wouldMakeContractWith(3); }},
        {"opponentsWouldSetWith", [] { opponentsWouldSetWith(4, true); }},
        {"topWinnersMakeContractExactly", [] { topWinnersMakeContractExactly(); }},
        {"trumpTricksMakeContract", [] { trumpTricksMakeContract(); }},
        {"ruffingPlanMakesContract", [] { ruffingPlanMakesContract(kHearts); }},
        {"countSureTricks", [] { countSureTricks(false, 0); }},
        {"countSureTricks with partner", [] { countSureTricks(true, 1); }},
        {"trumpsThenWinnersMakeContract", [] { trumpsThenWinnersMakeContract(); }},
        {"trumpLengthForSureTricks", [] { trumpLengthForSureTricks(); }},
        {"ourSideWinnersAfterPlay", [] { ourSideWinnersAfterPlay(); }},
        {"logCardPairWithDummy", [] { logCardPairWithDummy(); }},
        {"findSuitToCashOrEstablish", [] { findSuitToCashOrEstablish(false); }},
        {"findSecondSuitToCash", [] { findSecondSuitToCash(); }},
        {"canEstablishSuit", [] { canEstablishSuit(); }},
        {"partnerSignalInSuit", [] { partnerSignalInSuit(); }},
        {"suitLeftForPartnerRuff", [] { suitLeftForPartnerRuff(); }},
        {"currentCardRanksAsWinner", [] { currentCardRanksAsWinner(); }},
        {"findSingletonBesidePartnerWinner", [] { findSingletonBesidePartnerWinner(); }},
        {"dummyTenaceOverSeat", [] { dummyTenaceOverSeat(); }},
        {"pickKingDoubletonSuit", [] { pickKingDoubletonSuit(); }},
        {"findSuitPartnerVoid", [] { findSuitPartnerVoid(); }},
        {"lastSuitWithTwoHonours", [] { lastSuitWithTwoHonours(); }},
        {"kingWithAceUnseen", [] { kingWithAceUnseen(); }},
        {"pickSideSuitWithoutMaster", [] { pickSideSuitWithoutMaster(); }},
        {"findSuitToLeadThrough", [] { findSuitToLeadThrough(); }},
        {"findAceSuitAgainstDummy", [] { findAceSuitAgainstDummy(); }},
        {"findMasterSuitDummyVoid", [] { findMasterSuitDummyVoid(); }},
        {"findSolidSuitBesideLongSuit", [] { findSolidSuitBesideLongSuit(); }},
        {"findRuffSuitOneCardOut", [] { findRuffSuitOneCardOut(); }},
        {"findSuitPartnerShortOrLow", [] { findSuitPartnerShortOrLow(); }},
        {"findSuitWithFinessePosition", [] { findSuitWithFinessePosition(); }},
        {"partnerCanRunSuitSeatVoid", [] { partnerCanRunSuitSeatVoid(); }},
        {"findSuitForThrowInPlan", [] { findSuitForThrowInPlan(); }},
        {"planSingletonOrChoiceSuit", [] { planSingletonOrChoiceSuit(); }},
        {"findSuitToGiveRuff", [] { findSuitToGiveRuff(); }},
        {"countOrPickVoidSideSuits", [] { countOrPickVoidSideSuits(true, true); }},
        {"findSuitPartnerSingletonTop", [] { findSuitPartnerSingletonTop(); }},
        {"countSuitsForDiscard", [] { countSuitsForDiscard(); }},
        {"partnerLongSuitsPattern",
         [] {
             std::int32_t out = 0;
             partnerLongSuitsPattern(out);
         }},
        {"chooseTrumpPlay", [] { chooseTrumpPlay(); }},
        {"twoSingletonsPartnerAceEitherHand",
         [] {
             Flag flag = 0;
             twoSingletonsPartnerAceEitherHand(flag);
         }},
    };
    return kQuestions;
}

using PlayInvarianceTest = RecordTest;

TEST_F(PlayInvarianceTest, QuestionsLeaveThePositionAsFound) {
    for (MidPlay position : kAllMidPlays) {
        for (const Question& question : questions()) {
            for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
                ASSERT_TRUE(setUpMidPlay(position));
                g.curSuit = suit;
                g.chosenSuit = suit % 4 + 1;
                EXPECT_TRUE(leavesPlayAsFound(question.name, question.ask))
                    << midPlayName(position) << ", suit " << suit;
            }
        }
    }
}

// The same with the cursor on another seat than the acting one (a question about partner or an
// opponent): the acting seat and its counts stay. (With dummy acting in a trump contract the
// trump count of the game core makes the cursor seat acting, so dummy is not the acting seat
// here in the trump position.)
TEST_F(PlayInvarianceTest, QuestionsAboutAnotherSeatKeepTheActingSeat) {
    for (MidPlay position : {MidPlay::kAfterTwoTricks, MidPlay::kMidTrick}) {
        for (const Question& question : questions()) {
            for (Seat seat : {kNorth, kEast, kWest}) {
                ASSERT_TRUE(setUpMidPlay(position));
                g.curSeat = seat;
                g.curSuit = kHearts;
                g.chosenSuit = kClubs;
                EXPECT_TRUE(leavesPlayAsFound(question.name, question.ask))
                    << midPlayName(position) << ", seat " << seat;
            }
        }
    }
}

// Dummy on play with declarer's counts, as the play loads them for dummy (North is dummy in the
// notrump positions): every question leaves dummy acting with those counts, except the one that
// counts partner's trumps first whatever the contract; that count recounts dummy's own hand, and
// the tentative plays' tests hold it to that.
TEST_F(PlayInvarianceTest, QuestionsKeepTheCountsDummyPlaysWith) {
    for (MidPlay position : {MidPlay::kDummyDown, MidPlay::kAfterTwoTricks, MidPlay::kVoidShown}) {
        for (const Question& question : questions()) {
            if (question.name == "trumpsThenWinnersMakeContract") continue;
            for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
                ASSERT_TRUE(setUpMidPlay(position));
                ASSERT_EQ(g.curSeat, kNorth);
                setActingSeatToPartner();  // declarer's counts
                g.bidderSeat = kNorth;
                g.curSuit = suit;
                g.chosenSuit = suit % 4 + 1;
                EXPECT_TRUE(leavesPlayAsFound(question.name, question.ask))
                    << midPlayName(position) << ", suit " << suit;
            }
        }
    }
}

// The check itself catches a question that forgets to put a card back.
TEST_F(PlayInvarianceTest, ACardLeftOutIsReported) {
    ASSERT_TRUE(setUpMidPlay(MidPlay::kVoidShown));
    g.curSuit = kHearts;
    const PlayStateSnapshot before = takePlayStateSnapshot();
    EXPECT_FALSE(leavesPlayAsFound("a bare step", [] { tentativePlayStep(); }));
    undoTentativePlays();
    EXPECT_TRUE(playStateMatches(before));
}

}  // namespace
