// The self-play table's main window: the start-up values and settings, a new hand (the dealer,
// the shuffle, the deal and the resets), and a deal's course from the auction to the button
// pressed on the score sheet; and the deal's report.
#include "bench/selfplay_table.h"

#include <array>
#include <sstream>

#include "bench/selfplay_cards.h"
#include "engine/core/chicago.h"
#include "engine/core/conventions.h"
#include "engine/core/deal.h"
#include "engine/core/decision_trace.h"
#include "engine/core/global.h"
#include "engine/core/random_source.h"
#include "engine/core/resets.h"
#include "engine/core/scoring.h"
#include "engine/core/valuation.h"
#include "engine/game/auction_loop.h"
#include "ui/logic/deal_commands.h"
#include "ui/logic/new_hand.h"
#include "ui/logic/startup_values.h"

namespace selfplay {

namespace {

// The contract as the engine fixed it at the end of the auction.
Contract engineContract() {
    const AGlobal& g = sharedGlobal();
    Contract c;
    // The engine keeps the level as a digit character, so '4' - '0' gives 4; the contract carries
    // a number that can be compared and printed.
    c.level = g.callLevel - '0';
    c.strain = g.callStrain;
    c.factor = g.doubleFactor;
    c.declarer = g.contractDeclarer;
    return c;
}

}  // namespace

// ---- Choices ---------------------------------------------------------------------------------

std::uint64_t Choices::next() {
    // splitmix64: a full-period sequence with well-mixed output.
    m_state += 0x9e3779b97f4a7c15ULL;
    // The state itself only steps by the fixed constant, wrapping at 64 bits; the mixing below
    // works on this copy and never feeds back, so one seed gives one repeatable sequence of
    // choices.
    std::uint64_t z = m_state;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

int Choices::below(int bound) {
    // An empty range gives 0 without drawing, so it leaves the sequence where it was; callers that
    // index a list must still make sure that the list is not empty.
    if (bound < 1) return 0;
    return static_cast<int>(next() % static_cast<std::uint64_t>(bound));
}

bool Choices::percent(int chance) {
    // The draw lies in 0 to 99, so a chance of 30 succeeds for 0 to 29, 0 never succeeds and 100
    // always does. A number is drawn even for those two certain answers, which keeps the sequence
    // in step when a habit is set to either.
    return below(100) < chance;
}

// ---- Start-up
// ------------------------------------------------------------------------------------

Table::Table(const Options& options, Summary& summary)
    : m_options(options),
      m_summary(summary),
      m_checker(options.chicago, options.checks),
      m_choices(options.seed) {}

// Leaves the first hand already dealt, with its deal kind noted, so that playDeal can begin at the
// auction. The reset comes before the start-up values and the settings, which are written on top
// of it.
void Table::startUp() {
    decision_trace::trace.on = m_options.trace;
    decision_trace::trace.notes.clear();
    resetSharedGlobalForTests();
    // The shuffle takes the same seed as the simulated user's choices but is seeded separately, so
    // the seed fixes both the cards and the user's behaviour.
    setShuffleSeed(m_options.seed);
    ui_logic::initStartupValues();
    applyRegisteredSettings(m_options.chicago);
    m_checker.setPlace("start-up");
    m_nextDealKind = DealKind::First;
    // A given deal takes the place of the shuffle altogether: the hand is set up, its auction is
    // started, and the ordinary path below must not deal over it.
    if (m_options.given) {
        dealGivenHand();
        startGivenAuction(true);
        return;
    }
    newHandAction();
    playNewHand();
}

// This only turns switches on and clears none of their alternatives, such as Acol or the other
// notrump ranges. It therefore expects those to be off already, as they must be for the one-hot
// groups to hold a single choice.
void applyRegisteredSettings(bool chicago) {
    AGlobal& g = sharedGlobal();
    g.levelAdvanced = 1;
    // The list holds pointers to members, not values, so one loop can set differently named fields
    // of the shared state; a new option needs only another entry here.
    for (Flag AGlobal::*option :
         {&AGlobal::optVisualBidding, &AGlobal::optFastPlay, &AGlobal::optShowHCPs,
          &AGlobal::optTricks, &AGlobal::optAnimate, &AGlobal::optHighlightCard,
          &AGlobal::optAlertBeep, &AGlobal::optPlaySounds, &AGlobal::optCursorAlert}) {
        g.*option = 1;
    }
    // A new player's conventions (the registered defaults): American standard, Blackwood, weak
    // twos, weak jump overcalls, a 15-17 notrump, the natural defence to their 1NT.
    for (Flag AGlobal::*convention : {&AGlobal::nsAmStd,        &AGlobal::ewAmericanStandard,
                                      &AGlobal::nsBlackwood,    &AGlobal::ewBlackwood,
                                      &AGlobal::nsTwoWeakBid,   &AGlobal::ewWeakTwoBids,
                                      &AGlobal::nsWeakOvercall, &AGlobal::ewWeakJumpOvercalls,
                                      &AGlobal::nsT15To17,      &AGlobal::ewNtRange15to17,
                                      &AGlobal::nsRkc,          &AGlobal::ewRkc,
                                      &AGlobal::nsDrury,        &AGlobal::ewDrury,
                                      &AGlobal::nsZelInvMinorR, &AGlobal::ewZelInvertedMinors,
                                      &AGlobal::nsLmtR,         &AGlobal::ewLimitRaises,
                                      &AGlobal::nsMichaelsCueB, &AGlobal::ewMichaelsCueBid,
                                      &AGlobal::nsNegDbl,       &AGlobal::ewNegDbl,
                                      &AGlobal::nsNwMinor,      &AGlobal::ewNwMinor,
                                      &AGlobal::nsSplinter,     &AGlobal::ewSplinter,
                                      &AGlobal::nsSupportDb,    &AGlobal::ewSupportDb,
                                      &AGlobal::nsJtb,          &AGlobal::ewJacobyTransfers,
                                      &AGlobal::nsMajOnly,      &AGlobal::ewTransfersMajorsOnly,
                                      &AGlobal::nsForcing1NT,   &AGlobal::ewForcing1NT,
                                      &AGlobal::nsJacoby2NT,    &AGlobal::ewJacoby2NT,
                                      &AGlobal::nsNatural,      &AGlobal::ewNatural}) {
        g.*convention = 1;
    }
    // Every convention alert on.
    for (Flag AGlobal::*alert : {&AGlobal::alertMichaelsCB,
                                 &AGlobal::alertSplintB,
                                 &AGlobal::alertReverse,
                                 &AGlobal::alertStayman,
                                 &AGlobal::alertJumpShift,
                                 &AGlobal::alertUnusualNT,
                                 &AGlobal::alertBlackW,
                                 &AGlobal::alertTransfB,
                                 &AGlobal::alertCueB,
                                 &AGlobal::alertTruscottB,
                                 &AGlobal::alertConsultM,
                                 &AGlobal::alert2OpGameF,
                                 &AGlobal::alertGerb,
                                 &AGlobal::alertWk2Open,
                                 &AGlobal::alertIntermJpOvercall,
                                 &AGlobal::alertSupportDblAlert,
                                 &AGlobal::alertLeadDirBid,
                                 &AGlobal::alertWkHelpB,
                                 &AGlobal::alertMaxOverCallDb,
                                 &AGlobal::alertNwMinF,
                                 &AGlobal::alertNegDbl,
                                 &AGlobal::alert2NTJacobyR,
                                 &AGlobal::alertHerbNegB,
                                 &AGlobal::alert1NTForcing,
                                 &AGlobal::alert4thSuitF,
                                 &AGlobal::alertRKB,
                                 &AGlobal::alertPreempt,
                                 &AGlobal::alertRevDrury,
                                 &AGlobal::alertInvertMinorR,
                                 &AGlobal::alertGambling3NT,
                                 &AGlobal::alert5NTGrandSlamF,
                                 &AGlobal::alertTwoOver1,
                                 &AGlobal::alertJumpB,
                                 &AGlobal::alertLimitR,
                                 &AGlobal::alertWkJpOvercall}) {
        g.*alert = 1;
    }
    // The same setting is read again in abandonDeal, where a Chicago deal that is given up also
    // has to correct the set's counters.
    g.scoringMode = chicago ? 1 : 0;
    g.menuEnabled["New Hand"] = !chicago;
}

// ---- Varied conventions -----------------------------------------------------------------------

namespace {

using Switch = Flag AGlobal::*;

// One side's switches that the settings hold one-hot or on their own.
struct SideSwitches {
    std::array<Switch, 2> system;          // American standard, Acol
    // The position in this array is the value of notrumpRange: 0 is 12-14, 1 is 15-17 and 2 is
    // 16-18. Reordering it would change what a drawn or given number means.
    std::array<Switch, 3> notrumpRange;    // 12-14, 15-17, 16-18
    // Indexed by the Defence value, so the order here has to match that enumeration for both
    // sides.
    std::array<Switch, 9> defenceTo1NT;    // one or none
    std::array<Switch, 2> twoLevelOpenings;  // weak twos, strong twos
    Switch lebensohl;
    Switch gerber;
    // Not an independent choice: applySideConventions derives it from the notrump range.
    Switch weakNotrump;
    Switch benjaminTwos;
    Switch herbertNegatives;
};

// The initialisers are positional, so each group must follow the order of the fields in
// SideSwitches, and within a group the order of the numbers that select from it.
constexpr SideSwitches kNorthSouth = {
    {&AGlobal::nsAmStd, &AGlobal::nsAcol},
    {&AGlobal::nsT12To14, &AGlobal::nsT15To17, &AGlobal::nsT16To18},
    {&AGlobal::nsAstro, &AGlobal::nsDont, &AGlobal::nsBecker, &AGlobal::nsLandy, &AGlobal::nsBrozel,
     &AGlobal::nsNatural, &AGlobal::nsCappelletti, &AGlobal::nsRpstra, &AGlobal::nsTransfOver},
    {&AGlobal::nsTwoWeakBid, &AGlobal::nsTwoStrongBid},
    &AGlobal::nsLebensohl,
    &AGlobal::nsGerber,
    &AGlobal::nsWeakNotrump,
    &AGlobal::nsBenj,
    &AGlobal::nsHerbNeg,
};

// The same positions as in kNorthSouth under the East-West field names, so that one number selects
// the same convention for either side.
constexpr SideSwitches kEastWest = {
    {&AGlobal::ewAmericanStandard, &AGlobal::ewAcol},
    {&AGlobal::ewNtRange12to14, &AGlobal::ewNtRange15to17, &AGlobal::ewNtRange16to18},
    {&AGlobal::ewAstro, &AGlobal::ewDont, &AGlobal::ewBecker, &AGlobal::ewLandy, &AGlobal::ewBrozel,
     &AGlobal::ewNatural, &AGlobal::ewCappelletti, &AGlobal::ewRpstra,
     &AGlobal::ewTransferOvercalls},
    {&AGlobal::ewWeakTwoBids, &AGlobal::ewStrongTwoBids},
    &AGlobal::ewLebensohl,
    &AGlobal::ewGerber,
    &AGlobal::ewWeakNt,
    &AGlobal::ewBenjaminTwos,
    &AGlobal::ewHerbertNegatives,
};

// Sets exactly the one switch of a one-hot group that `chosen` names (none when it is past
// the group's end).
template <std::size_t N>
void setOneOf(const std::array<Switch, N>& group, int chosen) {
    AGlobal& g = sharedGlobal();
    // Every member is written, so the previous choice is cleared in the same pass. With three
    // ranges and chosen 1 the result is 0, 1, 0; with nine defences and chosen 9 no index matches
    // and all are off.
    for (std::size_t i = 0; i < N; ++i) g.*group[i] = static_cast<int>(i) == chosen ? 1 : 0;
}

}  // namespace

// Writes every switch listed in SideSwitches, on or off, so nothing drawn for an earlier deal
// survives among them. Conventions outside that structure, such as Blackwood, keep their
// registered settings.
void applySideConventions(bool eastWest, const SideConventions& side) {
    AGlobal& g = sharedGlobal();
    const SideSwitches& switches = eastWest ? kEastWest : kNorthSouth;
    setOneOf(switches.system, side.acol ? 1 : 0);
    setOneOf(switches.notrumpRange, side.notrumpRange);
    // Range 0 is 12-14, the weak notrump; the separate switch is set with it so that the two
    // cannot disagree.
    g.*switches.weakNotrump = side.notrumpRange == 0 ? 1 : 0;
    setOneOf(switches.defenceTo1NT, side.defence);
    setOneOf(switches.twoLevelOpenings, side.strongTwos ? 1 : 0);
    g.*switches.lebensohl = side.lebensohl ? 1 : 0;
    g.*switches.gerber = side.gerber ? 1 : 0;
    g.*switches.benjaminTwos = side.benjaminTwos ? 1 : 0;
    g.*switches.herbertNegatives = side.herbertNegatives ? 1 : 0;
}

// Draws both sides' conventions, North-South first, and applies them at once. The draws share one
// sequence with the user's habits, so adding, removing or reordering a draw here changes every
// later choice made from the same seed.
void Table::varyConventions() {
    // The draw is kept as well as applied, because replayArguments writes it into the arguments
    // that repeat this deal.
    m_drawnConventions = Conventions{};
    for (const bool eastWest : {false, true}) {
        // A reference into the stored record: the assignments below fill m_drawnConventions
        // itself, not a copy.
        SideConventions& side =
            eastWest ? m_drawnConventions->eastWest : m_drawnConventions->northSouth;
        side.acol = m_choices.below(2) == 1;
        side.notrumpRange = m_choices.below(3);
        // One of the nine defences to their 1NT, or none.
        side.defence = static_cast<SideConventions::Defence>(m_choices.below(10));
        side.strongTwos = m_choices.below(2) == 1;
        side.lebensohl = m_choices.percent(50);
        side.gerber = m_choices.percent(50);
        // Benjamin twos with Acol only, and Herbert negatives never beside them (as the
        // preferences tie them).
        side.benjaminTwos = side.acol && m_choices.percent(40);
        // The draw is skipped when Benjamin twos are on, just as theirs is skipped without Acol,
        // so the count of numbers used differs from side to side.
        side.herbertNegatives = !side.benjaminTwos && m_choices.percent(50);
        applySideConventions(eastWest, side);
    }
}

// ---- A new hand --------------------------------------------------------------------------------

// "New Hand" (and "Continue"): a fresh deal; the deal itself follows in playNewHand, once the
// bidding view is in place.
void Table::newHandAction() {
    ui_logic::clearNewHandFlags();
}

// Deals the next hand and lets the computer seats before South call. It runs at start-up, on a
// rebid and at the end of the previous deal, when m_log may be null, so trace lines made here can
// wait in m_pendingTrace until dealt() takes them up.
void Table::playNewHand() {
    AGlobal& g = sharedGlobal();
    ui_logic::setAsidePreviousBoard();
    ui_logic::startGame();
    g.auctionOverByDealer = {};
    // The count survives only when a new deal is marked as ready; continueAfterScore clears both,
    // so an ordinary next deal starts from zero.
    if (!g.newDealReady) g.redoCount = 0;
    g.reviewUiFlag = g.noScoreMode;
    // Suspended switches are put back before varyConventions writes the new set; in the other
    // order the restore would come on top of the conventions just drawn.
    if (conventionSwitchesSuspended()) restoreConventionSwitches();
    if (m_options.variedConventions) varyConventions();
    ui_logic::shuffleAndDeal();
    // The hands are valued after the deal and before the first computer seat is asked to call.
    evaluateAllHands();
    // The computer seats call from the dealer up to South's turn.
    if (g.dealerSeat != kSouth) computerBids();
    // The auction's prompt: a dealer South starts from an empty auction.
    if (!g.auctionHistory.empty() && g.dealerSeat == kSouth) g.auctionHistory.clear();
    ui_logic::finishDealSetUp();
    // Back to the first place of a trick; a 5 left here would make checkForComputerAutoMove take
    // the table for one with a completed trick on it.
    g.trickPosition = 1;
}

// Opens the record of a hand that playNewHand has already dealt: once from playDeal, and again
// from displayRebidHand when the deal is bid anew. It needs m_log to be set, or its lines would be
// lost.
void Table::dealt(DealKind kind) {
    m_southBids = 0;
    m_hintPassOut = false;
    m_pendingMisbid = false;
    m_checker.dealt(kind);
    const AGlobal& g = sharedGlobal();
    // Copied now because the PBN game is filled in after scoring, and it has to show the
    // vulnerability the deal was played at.
    m_nsVulnerable = g.nsVulnerable != 0;
    m_ewVulnerable = g.ewVulnerable != 0;
    // The rubber's state as the deal starts, for --deal to replay it: the part-scores only
    // when there are any.
    m_belowTheLine = {};
    bool anyBelow = false;
    // Rows and the stored cells both count from 1, leaving cell 0 at zero; rows 1 to 3 are
    // North-South's and 4 to 6 East-West's, with the points below the line in column 6.
    for (std::size_t row = 1; row <= 6; ++row) {
        m_belowTheLine[row] = g.scoreRows[row][6];
        anyBelow = anyBelow || m_belowTheLine[row] != 0;
    }
    log("dealer " + std::string(1, seatChar(g.dealerSeat)) + ", vulnerable " +
        (g.nsVulnerable ? (g.ewVulnerable ? "both" : "NS") : (g.ewVulnerable ? "EW" : "none")) +
        (anyBelow ? ", below the line " + belowTheLineText(m_belowTheLine) : ""));
    log("hands " + handsText());
    // Built only after the vulnerability and the part-scores above are stored, since it reads
    // those copies, and kept as text because the shared state moves on during play.
    m_replayArguments = replayArguments();
    log("replay " + m_replayArguments);
    // The computer seats' calls up to South's first turn were made as the hand was dealt.
    for (const std::string& line : m_pendingTrace) logTrace(line);
    // With m_log set, logTrace adds to the deal's lines and not to the list being walked. Emptying
    // the list then keeps a rebid from reporting the same calls twice.
    m_pendingTrace.clear();
}

// The logic-error window's "new deal": the deal is given up and the next one dealt.
void Table::abandonDeal(const std::string& why) {
    // Gives up the current deal but does not deal another: it marks the deal, reports the reason
    // and tidies the shared state, and playDeal starts the next hand once the summary is written.
    AGlobal& g = sharedGlobal();
    m_abandoned = true;
    m_checker.report(why);
    log("abandoned: " + why);
    g.tableHoldFlags[1] = 1;
    g.tableHoldFlags[2] = 1;
    g.handInProgress = 1;
    g.auctionStartedByUser = 0;
    if (conventionSwitchesSuspended()) restoreConventionSwitches();
    // Under Chicago scoring the abandoned deal is taken off the set's count.
    if (g.scoringMode) {
        g.chicagoState[kChicagoDealNumber] -= 1;
        g.chicagoState[kChicagoFirstDealer] = g.lastBidderSeat;
    }
    // Cleared last, because runPlay and nextMove give up as soon as they see this flag, and the
    // next deal would otherwise be abandoned as well.
    g.logicErrorFlag = 0;
}

// ---- The deal, from the auction to the button on the sheet
// ---------------------------------------

DealLog Table::playDeal(int number, bool last) {
    // Plays the hand that is already on the table and, unless it is the last, deals the following
    // one before returning. Calls therefore depend on startUp or the previous call having left a
    // dealt hand and its m_nextDealKind.
    AGlobal& g = sharedGlobal();
    DealLog deal;
    deal.number = number;
    // The log points at a local object for the length of this call, and is set back to null before
    // the return.
    m_log = &deal;
    m_abandoned = false;
    m_checker.setPlace("deal " + std::to_string(number));
    const Habits& habits = m_options.habits;
    // Allowances for the whole deal, not renewed by a replay or a rebid. They bound the undos,
    // replays and rebids, so that even habits of 100 percent let the deal come to an end.
    m_undosLeft = 3;
    m_hintsLeft = 4;
    m_claimsLeft = 1;
    m_forcedLeadsLeft = 2;
    m_replaysLeft = 1;
    m_rebidsLeft = 1;
    dealt(m_nextDealKind);

    std::string contractText;  // empty while the deal is passed out
    Contract contract;         // level 0 while the deal is passed out
    std::vector<std::string> auction;
    int nsTricks = -1;
    // Each pass is one auction; the inner loop below is one play of its contract. "Rebid" goes
    // round this loop and "Replay Cards" round the inner one.
    for (;;) {
        contractText.clear();
        contract = Contract{};
        // -1 stands for no result yet, since 0 is a real number of tricks; the summary prints the
        // tricks only from 0 upward.
        nsTricks = -1;
        m_checker.setPlace("deal " + std::to_string(number) + ", auction");
        // The auction loop has already called for the seats before South; with South to
        // deal it runs only after South's call, so those auctions stay the loop's.
        m_scripted = m_options.randomAuctions && !m_options.engineSouth &&
                     g.dealerSeat != kSouth && m_choices.percent(habits.scriptedAuction);
        const AuctionEnd end = m_options.given ? runGivenAuction() : runAuction();
        log("auction " + auctionText(), false);
        auction = g.auctionHistory;  // "Replay Cards" clears the history from the table
        if (end == AuctionEnd::Abandoned) {
            // No contract text has been set in this pass, so the summary says "abandoned" without
            // naming a contract.
            abandonDeal("the auction did not reach an end");
            ++m_summary.abandoned;
            break;
        }
        if (end == AuctionEnd::PassedOut) {
            if (m_rebidsLeft > 0 && m_choices.percent(habits.rebid)) {
                // The pass-out sheet's "Rebid".
                reDo();
                m_checker.scoreTakenBack();
                g.auctionOverByDealer = {};
                g.scoreShownFlags[1] = 1;
                displayRebidHand();
                // The hand has been dealt and logged again by displayRebidHand, so only the
                // auction and what follows it are repeated.
                continue;
            }
            ++m_summary.passedOut;
            break;
        }
        const Contract c = engineContract();
        contract = c;
        // These two counters go up once for each auction that reaches a contract, so a deal bid
        // again can add to them twice, while the deal count at the end takes it once.
        if (c.declarer == kEast || c.declarer == kWest) ++m_summary.eastWestDeclared;
        if (c.factor > 1) ++m_summary.doubled;
        // Level, strain, doubling and declarer in one text: level 4 with factor 2 gives the 4, the
        // strain letter and "x", then " by " and the seat. From here on a filled text also means
        // that the deal was not passed out.
        contractText = std::to_string(c.level) + std::string(1, c.strain) +
                       (c.factor == 2   ? "x"
                        : c.factor == 4 ? "xx"
                                        : "") +
                       " by " + std::string(1, seatChar(c.declarer));
        showGameView();
        viewWillAppear();
        bool rebid = false;
        for (;;) {
            const PlayEnd played = runPlay();
            if (played == PlayEnd::Abandoned) {
                abandonDeal("the play did not reach an end");
                break;
            }
            nsTricks = g.nsTricksWon;
            // A claim has already been scored inside claim(), so only a play that ran through all
            // thirteen tricks is scored here; doing both would enter the deal twice.
            if (played == PlayEnd::Scored) scoreDeal();
            log("cards" + cardsText(), false);
            log("score " + scoreText(), false);
            // The score sheet's buttons.
            if (m_replaysLeft > 0 && m_choices.percent(habits.replayCards)) {
                --m_replaysLeft;
                ++m_summary.replays;
                log("replay cards");
                // The rubber result goes with the score being taken back; left standing, it would
                // let countRubbersWon count a rubber this deal no longer ended.
                g.rubberScoreUi[1] = 0;
                g.rubberScoreUi[2] = 0;
                reDo();
                m_checker.scoreTakenBack();
                replayCardsMenuAction();
                // Comes after the restart, which turns "Undo" on through viewWillAppear; unless
                // the score window is still flagged, this turns it off again and empties the
                // auction, which is why the calls were copied earlier.
                closingSteps();
                continue;
            }
            if (m_rebidsLeft > 0 && m_choices.percent(habits.rebid)) {
                reDo();
                m_checker.scoreTakenBack();
                g.menuEnabled["Claim..."] = false;
                g.rubberScoreUi[1] = 0;
                g.rubberScoreUi[2] = 0;
                displayRebidHand();
                // A continue here would only repeat the play, so the flag carries the request out
                // to the auction loop.
                rebid = true;
            }
            break;
        }
        if (rebid) continue;
        // The conditional picks the counter itself, and that one is incremented. Passed-out deals
        // and failed auctions leave the loop earlier with their own counters already raised.
        ++(m_abandoned ? m_summary.abandoned : m_summary.played);
        break;
    }

    ++m_summary.deals;
    std::ostringstream summary;
    summary << "deal " << number << ": dealer " << seatChar(g.dealerSeat) << ", "
            << (m_abandoned           ? "abandoned" + (contractText.empty() ? "" : " in " + contractText)
                : contractText.empty() ? "passed out"
                                       : contractText);
    if (nsTricks >= 0) summary << ", NS tricks " << nsTricks;
    summary << ", score " << scoreText();
    deal.summary = summary.str();
    // Has to run while m_log is set, since the board number comes from it, and before the next
    // deal overwrites the hands and tricks.
    if (m_options.pbn) fillPbnGame(deal.pbn, auction, contract, nsTricks);
    // From here log() drops its lines and logTrace holds them back for the next deal, whose first
    // calls are made below. It also keeps the pointer from outliving the local log.
    m_log = nullptr;

    // Also true when the auction was abandoned, so the pass-out branch below tests m_abandoned
    // too.
    const bool wasPassedOut = contractText.empty();
    // Anything the checker reports from this point on belongs to the hand being dealt next.
    m_checker.setPlace("deal " + std::to_string(number + 1) + ", dealing");
    if (last) {
        quit();
    } else if (wasPassedOut && !m_abandoned) {
        continueAfterPassOut();
    } else {
        // An abandoned deal has no score sheet to leave, so it skips continueAfterScore with its
        // rubber count and goes straight to a new hand.
        if (m_abandoned) {
            newHandAction();
            m_nextDealKind = DealKind::Next;
            playNewHand();
        } else {
            continueAfterScore();
        }
    }
    return deal;
}

// ---- The report
// ------------------------------------------------------------------------------------

void Table::log(const std::string& line, bool detail) {
    if (m_log) m_log->lines.push_back({detail, line});
}

void Table::clearTrace() {
    decision_trace::trace.notes.clear();
}

// The deciders, the outermost first: "following tree: playEastWestCard > thirdHandPlay > ...".
std::string Table::traceText() const {
    const std::vector<const char*>& notes = decision_trace::trace.notes;
    std::string text;
    // The notes are stored innermost first, so they are read from the back: notes a, b give "b >
    // a".
    for (auto it = notes.rbegin(); it != notes.rend(); ++it) {
        if (!text.empty()) text += " > ";
        text += *it;
    }
    return text.empty() ? "(nothing noted)" : text;
}

void Table::logTrace(const std::string& line) {
    if (!m_options.trace) return;
    if (m_log) {
        // The last field marks the line as trace, apart from the ordinary detail lines that log()
        // adds.
        m_log->lines.push_back({true, line, true});
    } else {
        m_pendingTrace.push_back(line);
    }
}

// The deal as finally bid and played, for the PBN file: read before "Continue" clears it.
void Table::fillPbnGame(PbnGame& game, const std::vector<std::string>& auction,
                        const Contract& contract, int nsTricks) const {
    const AGlobal& g = sharedGlobal();
    game.event = "Trumpwell self-play, seed " + std::to_string(m_options.seed);
    game.date = pbnDateToday();
    game.chicago = m_options.chicago;
    game.board = m_log ? m_log->number : 0;
    game.dealer = g.dealerSeat;
    game.nsVulnerable = m_nsVulnerable;
    game.ewVulnerable = m_ewVulnerable;
    game.belowTheLine = m_belowTheLine;
    game.replay = m_replayArguments;
    for (int seat = 1; seat <= 4; ++seat) {
        // South bears the simulated user's name only when the engine is not choosing South's
        // cards.
        game.players[static_cast<std::size_t>(seat)] =
            seat == kSouth && !m_options.engineSouth ? "Simulated user" : "Trumpwell";
    }
    readDealtHands(game);
    game.contract = m_abandoned && contract.level == 0 ? Contract{} : contract;
    game.abandoned = m_abandoned;
    game.auction = auction;
    readTricks(game);
    // All three tests matter: there is no declarer without a contract, -1 is no result, and an
    // abandoned replay may still hold the tricks of the play before it.
    if (contract.level >= 1 && nsTricks >= 0 && !m_abandoned) {
        // The engine counts North-South's tricks, so an East-West declarer gets the rest: 4 for
        // North-South leaves 9.
        game.declarerTricks = isNorthSouth(contract.declarer) ? nsTricks : 13 - nsTricks;
    }
}

namespace {

// One seat's dealt hand in deal notation: spades, hearts, diamonds, clubs, apart by '.'.
std::string dealtHandText(int seat) {
    const AGlobal& g = sharedGlobal();
    std::string text;
    // The hand is scanned once for each suit, so cards keep their slot order within a suit. A void
    // adds nothing between its dots, and a hand always has three dots.
    for (const int suit : {kSpades, kHearts, kDiamonds, kClubs}) {
        if (suit != kSpades) text += '.';
        for (int slot = 1; slot <= 13; ++slot) {
            const TheDeckRec& card = g.dealtHands[seat][slot];
            if (card.suit == suit && card.rank >= 1 && card.rank <= 13) {
                // Ranks run from 1 for the two to 13 for the ace, so rank 9 reads index 8, the
                // 'T'; the test above keeps empty slots, with rank 0, from indexing before the
                // string.
                text += "23456789TJQKA"[card.rank - 1];
            }
        }
    }
    return text;
}

}  // namespace

std::string Table::handsText() const {
    std::string text;
    for (int seat = 1; seat <= 4; ++seat) {
        if (seat > 1) text += ' ';
        text += seatChar(seat);
        text += ':';
        text += dealtHandText(seat);
    }
    return text;
}

// The dealt hands in PBN deal notation, North's first.
std::string Table::pbnDealText() const {
    std::string text = "N:";
    // PBN lists the hands clockwise from the seat named in front, which works here because seat 1
    // is North and the numbers run clockwise.
    for (int seat = 1; seat <= 4; ++seat) {
        if (seat > 1) text += ' ';
        text += dealtHandText(seat);
    }
    return text;
}

// The driver's arguments that deal this board alone as it was dealt here: the hands, the dealer,
// the vulnerability, the points below the line, the deal's number in a Chicago set and the
// conventions drawn for it.
std::string Table::replayArguments() const {
    const AGlobal& g = sharedGlobal();
    // The deal is put in quotes because spaces separate its four hands; without them a shell would
    // split it into several arguments.
    std::string text =
        "--deal \"" + pbnDealText() + "\" --dealer " + std::string(1, seatChar(g.dealerSeat)) +
        " --vul " +
        (m_nsVulnerable ? (m_ewVulnerable ? "both" : "NS") : (m_ewVulnerable ? "EW" : "none"));
    // Left out when all cells are zero, as is the conventions argument when none were given or
    // drawn.
    if (m_belowTheLine != BelowTheLine{}) {
        text += " --below-the-line " + belowTheLineText(m_belowTheLine);
    }
    if (m_options.chicago) {
        text += " --chicago-deal " + std::to_string(g.chicagoState[kChicagoDealNumber]);
    }
    const std::optional<Conventions>& conventions =
        m_options.given ? m_options.given->conventions : m_drawnConventions;
    if (conventions) text += " --conventions " + conventionsText(*conventions);
    return text;
}

// The tricks as played, each led card first, tricks apart by '|'.
std::string Table::cardsText() const {
    const AGlobal& g = sharedGlobal();
    std::string text;
    // Only completed tricks by the engine's count are listed, and the bound of 13 keeps the index
    // within the rows of a deal. After a claim the list therefore stops early, and with no trick
    // complete the text is " -".
    for (int t = 1; t <= g.tricksPlayed && t <= 13; ++t) {
        if (t > 1) text += " |";
        for (int k = 1; k <= 4; ++k) {
            const TheDeckRec& card =
                g.trickHistory[static_cast<std::size_t>(t)][static_cast<std::size_t>(k)];
            text += ' ';
            text += seatChar(card.seat);
            text += cardText(card);
        }
    }
    return text.empty() ? " -" : text;
}

std::string Table::auctionText() const {
    std::string text;
    for (const std::string& call : sharedGlobal().auctionHistory) {
        if (!text.empty()) text += ' ';
        text += call;
    }
    return text.empty() ? "-" : text;
}

std::string Table::scoreText() const {
    const AGlobal& g = sharedGlobal();
    // The points below the line are spread over three rows for each side and added up here; the
    // text gives total and part-score, as in "NS 420/120 EW 0/0".
    const int nsBelow = g.scoreRows[1][6] + g.scoreRows[2][6] + g.scoreRows[3][6];
    const int ewBelow = g.scoreRows[4][6] + g.scoreRows[5][6] + g.scoreRows[6][6];
    return "NS " + std::to_string(g.nsScoreTotal) + "/" + std::to_string(nsBelow) + " EW " +
           std::to_string(g.ewScoreTotal) + "/" + std::to_string(ewBelow);
}

}  // namespace selfplay
