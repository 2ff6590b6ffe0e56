// Speed of the engine's main paths: dealing and valuing a hand, a whole auction loop, the play
// of a whole deal through the commit path, scoring a deal, and whole deals of self-play.
//
// The auction, play and scoring measurements start each iteration from a copy of the game
// record taken at the point where the measured path begins; BM_RestoreRecord measures that
// copy alone, to be subtracted.
#include <benchmark/benchmark.h>

#include "bench/selfplay.h"
#include "engine/core/auction_passes.h"
#include "engine/core/call_recording.h"
#include "engine/core/deal.h"
#include "engine/core/final_contract.h"
#include "engine/core/global.h"
#include "engine/core/random_source.h"
#include "engine/core/resets.h"
#include "engine/core/scoring.h"
#include "engine/core/seats.h"
#include "engine/core/trick.h"
#include "engine/core/user_bid.h"
#include "engine/core/valuation.h"
#include "engine/game/auction_loop.h"
#include "engine/game/card_to_trick.h"
#include "engine/game/play_sequencer.h"
#include "engine/game/start_of_play.h"
#include "engine/play/card_choice/trick_winner.h"
#include "engine/play/opening_lead/opening_lead_driver.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_queries.h"

namespace {

constexpr std::uint64_t kSeed = 20240601;

// A shuffled deal, dealt, sorted and valued, as a new hand makes it.
void dealNewHand() {
    buildOrderedDeck();
    for (int pass = 0; pass < 7; ++pass) shuffleDeck();
    resetForNewDeal();
    resetAuctionState();
    dealDeckIntoHands();
    sortAllHands();
    evaluateAllHands();
}

// A fresh record with Fast Play on, West to deal and the hands dealt.
void prepareDeal() {
    resetSharedGlobalForTests();
    setShuffleSeed(kSeed);
    AGlobal& g = sharedGlobal();
    g.optFastPlay = 1;
    g.levelAdvanced = 1;
    g.nsSlamConventionsOn = 1;
    g.ewSlamConventionsOn = 1;
    resetRubber();
    dealNewHand();
    g.dealerSeat = kWest;
    g.lastBidderSeat = kWest;
    g.forcedLeadCard.assign(1, ' ');
    g.penaltyCardState = -1;
}

// West, North and East pass; South bids two spades; the others pass and the play is set up.
void runAuction() {
    AGlobal& g = sharedGlobal();
    runComputerBids();
    actAsSouth();
    loadHandForEvaluation();
    g.userCallLevel = '2';
    g.userCallStrain = 's';
    g.userCallMark = 'S';
    g.bidderSeat = kSouth;
    g.doubleMark = 0;
    recordUserSuitBid();
    g.auctionStartedByUser = 1;
    markLastBidder();
    g.userCallAccepted = 0;
    runComputerBids();
    recordFinalContract();
    g.auctionStartedByUser = 0;
    g.computerCalledMark = 1;
}

int seatAfter(int seat, int places) {
    return (seat - 1 + places) % 4 + 1;
}

// The first legal card of the seat: its first card of the suit led, else its first card.
void chooseFirstLegalCard(int seat) {
    AGlobal& g = sharedGlobal();
    const int led = g.currentTrick[1].rank != 0 ? g.currentTrick[1].suit : 0;
    int suit = 0;
    if (led >= 1 && led <= 4 && g.handCards[seat][led][1].rank != 0) suit = led;
    for (int s = 1; suit == 0 && s <= 4; ++s) {
        if (g.handCards[seat][s][1].rank != 0) suit = s;
    }
    g.curSeat = seat;
    g.curSuit = suit;
    g.curCardIndex = 1;
    if (g.trickPosition == 1) {
        recordCardToPlay();
    } else {
        updateTrickWinner();
    }
}

// The fifty-two cards of the deal, each chosen and committed as the table does for the
// computer's seats.
void playOutDeal() {
    AGlobal& g = sharedGlobal();
    for (int card = 0; card < 52; ++card) {
        int inTrick = 0;
        while (inTrick < 4 && g.currentTrick[static_cast<std::size_t>(inTrick + 1)].rank != 0) {
            ++inTrick;
        }
        const int leader =
            g.tricksPlayed == 0 ? seatAfter(g.contractDeclarer, 1) : g.lastTrickWinner.seat;
        const int seat = seatAfter(leader, inTrick);
        if (g.tricksPlayed == 0 && inTrick == 0) {
            g.trickPosition = 1;
            g.bidderSeat = g.curSeat;
            playOpeningLead();
            chooseFirstLegalCard(seat);
        } else if (g.tricksPlayed == 0) {
            startPlayPhase();
            chooseFirstLegalCard(seat);
        } else {
            const bool lastTrick = allSeatsNearEnd();
            sequencePlayTurn();
            if (!lastTrick) chooseFirstLegalCard(seat);
        }
        const Rank rank = g.handCards[g.curSeat][g.curSuit][g.curCardIndex].rank;
        playCardToTrick();
        if (g.trickPosition == 1 || g.tricksPlayed == 12) updateTrickWinner();
        if (!cardHeldOrPlayed(false, 2, rank)) {
            recordPlayedCard();
            correctRevokeIfNeeded();
        }
        removeCardFromHand();
        if (g.currentTrick[4].rank != 0) clearCurrentTrick();
        if (g.tricksPlayed == 0) refreshDummySuitCounts();
        g.trickPosition += 1;
        if (g.trickPosition == 5) g.trickPosition = 1;
    }
}

void BM_RestoreRecord(benchmark::State& state) {
    prepareDeal();
    const AGlobal saved = sharedGlobal();
    for (auto _ : state) {
        sharedGlobal() = saved;
        benchmark::DoNotOptimize(sharedGlobal().dealtHands);
    }
}
BENCHMARK(BM_RestoreRecord);

void BM_DealAndValue(benchmark::State& state) {
    prepareDeal();
    for (auto _ : state) {
        dealNewHand();
        benchmark::DoNotOptimize(sharedGlobal().seatPoints);
    }
}
BENCHMARK(BM_DealAndValue);

void BM_AuctionLoop(benchmark::State& state) {
    prepareDeal();
    const AGlobal saved = sharedGlobal();
    runAuction();
    if (!sharedGlobal().auctionOverFlag) state.SkipWithError("the auction did not end");
    for (auto _ : state) {
        sharedGlobal() = saved;
        runAuction();
        benchmark::DoNotOptimize(sharedGlobal().auctionOverFlag);
    }
}
BENCHMARK(BM_AuctionLoop);

void BM_PlayDeal(benchmark::State& state) {
    prepareDeal();
    runAuction();
    const AGlobal saved = sharedGlobal();
    playOutDeal();
    if (sharedGlobal().tricksPlayed != 13) state.SkipWithError("the play did not end");
    for (auto _ : state) {
        sharedGlobal() = saved;
        playOutDeal();
        benchmark::DoNotOptimize(sharedGlobal().nsTricksWon);
    }
    state.counters["cards/s"] = benchmark::Counter(52.0 * static_cast<double>(state.iterations()),
                                                   benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PlayDeal);

void BM_ScoreDeal(benchmark::State& state) {
    prepareDeal();
    runAuction();
    playOutDeal();
    const AGlobal saved = sharedGlobal();
    for (auto _ : state) {
        sharedGlobal() = saved;
        closeHandScoring();
        benchmark::DoNotOptimize(sharedGlobal().nsScoreTotal);
    }
}
BENCHMARK(BM_ScoreDeal);

// Whole deals of self-play: the new hand, the auction, the play and the score sheet.
void selfPlayDeals(benchmark::State& state, bool checks) {
    selfplay::Options options;
    options.deals = static_cast<int>(state.range(0));
    options.habits = selfplay::plainHabits();
    options.checks = checks;
    std::uint64_t seed = 1;
    for (auto _ : state) {
        options.seed = seed++;
        const selfplay::Summary summary = selfplay::run(options, nullptr);
        benchmark::DoNotOptimize(summary.signature);
    }
    state.counters["deals/s"] = benchmark::Counter(
        static_cast<double>(state.iterations() * state.range(0)), benchmark::Counter::kIsRate);
}

void BM_SelfPlay(benchmark::State& state) {
    selfPlayDeals(state, false);
}
BENCHMARK(BM_SelfPlay)->Arg(16)->Unit(benchmark::kMicrosecond);

void BM_SelfPlayChecked(benchmark::State& state) {
    selfPlayDeals(state, true);
}
BENCHMARK(BM_SelfPlayChecked)->Arg(16)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
