#include "ui/logic/kept_rubber.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/chicago.h"
#include "engine/core/global.h"

namespace ui_logic {

namespace {

// What the score sheet of a rubber or a Chicago set holds between deals, and who deals next.
struct RubberSheet {
    Flag chicago = 0;
    std::int32_t nsScoreTotal = 0;
    std::int32_t ewScoreTotal = 0;
    Table1<Table1<std::int32_t, 6>, 6> scoreRows{};
    Table1<Flag, 3> gameRowFlags{};
    Flag gameWonMark = 0;
    char scoreStepMark = 0;
    std::vector<std::int32_t> scoreEntriesNs;
    std::vector<std::int32_t> scoreEntriesEw;
    Table1<std::int32_t, 2> rubberScoreUi{};
    Flag nsVulnerable = 0;
    Flag ewVulnerable = 0;
    std::int32_t dealerSeat = 0;
    Table1<std::int32_t, 4> chicagoState{};
    Table1<std::int32_t, 4> scoreLineUi{};
};

std::optional<RubberSheet>& keptSheet() {
    static std::optional<RubberSheet> kept;
    return kept;
}

}  // namespace

void keepRubberAside() {
    std::optional<RubberSheet>& kept = keptSheet();
    if (kept) return;
    const AGlobal& g = sharedGlobal();
    kept = RubberSheet{g.scoringMode,    g.nsScoreTotal,   g.ewScoreTotal,   g.scoreRows,
                       g.gameRowFlags,   g.gameWonMark,    g.scoreStepMark,  g.scoreEntriesNs,
                       g.scoreEntriesEw, g.rubberScoreUi,  g.nsVulnerable,   g.ewVulnerable,
                       g.dealerSeat,     g.chicagoState,   g.scoreLineUi};
}

bool putKeptRubberBack() {
    std::optional<RubberSheet>& kept = keptSheet();
    if (!kept) return false;
    AGlobal& g = sharedGlobal();
    // A rubber kept under the other way of scoring was given up when the scoring changed.
    if (kept->chicago != g.scoringMode) {
        kept.reset();
        return false;
    }
    g.nsScoreTotal = kept->nsScoreTotal;
    g.ewScoreTotal = kept->ewScoreTotal;
    g.scoreRows = kept->scoreRows;
    g.gameRowFlags = kept->gameRowFlags;
    g.gameWonMark = kept->gameWonMark;
    g.scoreStepMark = kept->scoreStepMark;
    g.scoreEntriesNs = std::move(kept->scoreEntriesNs);
    g.scoreEntriesEw = std::move(kept->scoreEntriesEw);
    g.rubberScoreUi = kept->rubberScoreUi;
    g.nsVulnerable = kept->nsVulnerable;
    g.ewVulnerable = kept->ewVulnerable;
    g.dealerSeat = kept->dealerSeat;
    g.lastBidderSeat = kept->dealerSeat;
    g.chicagoState = kept->chicagoState;
    g.scoreLineUi = kept->scoreLineUi;
    kept.reset();
    // The board played in between was the last hand: nothing of the rubber's last hand can be
    // taken back any more.
    g.rowWrittenMark = 0;
    g.lastHandScoreEntriesNs = 0;
    g.lastHandScoreEntriesEw = 0;
    // The interrupted deal was never finished: its dealer deals again (under Chicago scoring,
    // the same deal of the set), as after a passed-out deal.
    g.scoreShownFlags[2] = 1;
    return true;
}

void forgetKeptRubber() {
    keptSheet().reset();
}

bool rubberIsKeptAside() {
    return keptSheet().has_value();
}

bool rubberInProgress() {
    if (rubberIsKeptAside()) return true;
    const AGlobal& g = sharedGlobal();
    if (!g.scoreEntriesNs.empty() || !g.scoreEntriesEw.empty()) return true;
    for (std::size_t row = 1; row <= 6; ++row) {
        const auto& cells = g.scoreRows[row];
        if (std::any_of(cells.begin() + 1, cells.end(), [](std::int32_t v) { return v != 0; })) {
            return true;
        }
    }
    if (g.scoringMode) return g.chicagoState[kChicagoDealNumber] > 1;
    return g.nsVulnerable != 0 || g.ewVulnerable != 0;
}

}  // namespace ui_logic
