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
#include "ui/logic/call_entry.h"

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

// The whole auction as the game runs it: the auction loop calls for the computer's seats, and
// at each of South's turns the "Hint" command has the engine make South's call, until the
// auction ends or is passed out. False when it does not end within the laws' bound on calls.
bool runAuction() {
    AGlobal& g = sharedGlobal();
    constexpr int kMostTurns = 320;
    for (int turn = 0; turn < kMostTurns; ++turn) {
        runComputerBids();
        if (g.logicErrorFlag) return false;
        if (g.auctionOverFlag || ui_logic::allPositionsPassed()) break;
        g.hintRequested = 1;
        g.hintRequestedB = 1;
        runComputerBids();
        g.hintRequestedB = 0;
        if (g.logicErrorFlag) return false;
        if (g.auctionOverFlag || ui_logic::allPositionsPassed()) break;
    }
    if (!g.auctionOverFlag) return false;
    recordFinalContract();
    g.computerCalledMark = 1;
    return true;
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

// A benchmark that cannot run what it measures fails the whole run, not only its own line.
bool anyBenchmarkFailed = false;

void failBenchmark(benchmark::State& state, const char* why) {
    anyBenchmarkFailed = true;
    state.SkipWithError(why);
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

// The whole auction of the dealt hands, every seat's call made by the engine.
void BM_Auction(benchmark::State& state) {
    prepareDeal();
    const AGlobal saved = sharedGlobal();
    if (!runAuction()) {
        failBenchmark(state, "the auction did not end");
        return;
    }
    state.counters["calls"] = static_cast<double>(sharedGlobal().auctionHistory.size());
    for (auto _ : state) {
        sharedGlobal() = saved;
        benchmark::DoNotOptimize(runAuction());
    }
}
BENCHMARK(BM_Auction)->Unit(benchmark::kMicrosecond);

// Whole deals as the game runs them, through the table's steps: the new hand, the auction and
// the play with the engine at all four seats, and the score. Each iteration is one deal of its
// own seed, so the figure is the mean over many different deals.
void BM_Deal(benchmark::State& state) {
    selfplay::Options options;
    options.deals = 1;
    options.habits = selfplay::plainHabits();
    options.engineSouth = true;
    options.checks = false;
    std::uint64_t seed = 1;
    for (auto _ : state) {
        options.seed = seed++;
        const selfplay::Summary summary = selfplay::run(options, nullptr);
        if (summary.deals != 1) {
            failBenchmark(state, "the deal did not end");
            return;
        }
        benchmark::DoNotOptimize(summary.signature);
    }
}
BENCHMARK(BM_Deal)->Unit(benchmark::kMicrosecond);

void BM_ScoreDeal(benchmark::State& state) {
    prepareDeal();
    if (!runAuction() || sharedGlobal().contractDeclarer == 0) {
        failBenchmark(state, "the auction reached no contract to score");
        return;
    }
    playOutDeal();
    if (sharedGlobal().tricksPlayed != 13) {
        failBenchmark(state, "the play did not end");
        return;
    }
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
        if (!summary.violations.empty()) {
            failBenchmark(state, summary.violations.front().c_str());
            return;
        }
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

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return anyBenchmarkFailed ? 1 : 0;
}
