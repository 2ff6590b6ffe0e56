// The score sheet after a deal: each side's figures above and below the line, the captions and
// their sounds, and the sheet's ruling, under rubber and Chicago scoring. Each deal is set up
// in the record and scored by the engine; the expected figures are the laws' scores.
#include "ui/table/score/score_window_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/core/chicago.h"
#include "engine/core/global.h"
#include "engine/core/scoring.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/scoring_fixture.h"
#include "tests/ui/support/fake_clock.h"
#include "tests/ui/support/fake_sounds.h"
#include "tests/ui/support/recording_canvas.h"
#include "ui/logic/score_sheet.h"
#include "ui/platform/text_field.h"
#include "ui/platform/user_defaults.h"
#include "ui/platform/window.h"
#include "ui/table/score/score_view.h"

namespace {

AGlobal& g() {
    return sharedGlobal();
}

// Declarer's partner, as dummy's letter.
char dummyOf(char declarer) {
    switch (declarer) {
        case 'N': return 'S';
        case 'S': return 'N';
        case 'E': return 'W';
        default: return 'E';
    }
}

// Three seats hold a solid suit's four top honours: North the spades, East the clubs, South the
// diamonds. The hearts are split (West A-K-Q, South the jack, North the ten), so a heart contract
// scores no honours for either side.
constexpr std::string_view kScoreSheetDeal =
    "N:AKQJ.T98.765.432 T98.765.432.AKQJ 765.J43.AKQJ.T98 432.AKQ2.T98.765";

class ScoreWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        g().noScoreMode = 0;
        resetRubber();
        g().scoreEntriesNs.clear();
        g().scoreEntriesEw.clear();
        clearScoreRows();
        ASSERT_TRUE(dealFromPbn(kScoreSheetDeal, kSouth));
    }

    // The contract ("4hS": four hearts by South) is played, declarer's side takes `tricks`, and
    // the deal is scored as the table scores it.
    void finishDeal(std::string_view call, int tricks, int factor = 1) {
        setContract(call, factor);
        g().dummyLetter = dummyOf(call[2]);
        const bool northSouth = call[2] == 'N' || call[2] == 'S';
        g().nsTricksWon = northSouth ? tricks : 13 - tricks;
        closeHandScoring();
    }

    // Under Chicago scoring, deal `number` of a set South dealt first.
    void startChicagoDeal(int number) {
        g().scoringMode = 1;
        g().chicagoState[kChicagoFirstDealer] = kSouth;
        g().chicagoState[kChicagoDealNumber] = number;
        g().dealerSeat = (kSouth - 1 + number - 1) % 4 + 1;
        setChicagoVulnerability();
    }

    void show() {
        score.setupScoreViews();
        score.displayWinText();
        score.displayScoreNS();
        score.displayScoreEW();
    }
    QString above(int side, int column = 1, bool chicago = false) {
        return score.aboveField(side, column, chicago)->stringValue();
    }
    QString below(int side, int game) { return score.belowField(side, game)->stringValue(); }
    QString deals(int side) { return score.chicagoBelowField(side)->stringValue(); }
    QString total(int side) { return score.totalField(side, g().scoringMode != 0)->stringValue(); }
    QStringList captions() {
        return {score.caption(1), score.caption(2), score.caption(3), score.caption(4)};
    }

    // The sheet's drawing, recorded.
    Recording drawing(ScoreView* view) {
        RecordingCanvas canvas(view->height());
        view->drawRect(canvas, view->bounds());
        return canvas.recording();
    }
    static bool hasRedTotalLines(const Recording& recording) {
        int red = 0;
        for (const DrawCall& call : recording.callsOfKind(DrawCall::Kind::Fill)) {
            if (call.color == QColor(Qt::red) && call.bounds.width() == 333) ++red;
        }
        return red == 2;
    }
    // A black rule across the sheet at height y.
    static bool hasRuleAcrossAt(const Recording& recording, qreal y) {
        for (const DrawCall& call : recording.callsOfKind(DrawCall::Kind::Stroke)) {
            if (call.color == QColor(Qt::black) && call.bounds.top() == y &&
                call.bounds.height() == 0 && call.bounds.width() == 333) {
                return true;
            }
        }
        return false;
    }

    FakeClock clock;
    ScoreWindowController score;
};

// ---- Rubber -----------------------------------------------------------------------------------

struct RubberCase {
    const char* name;
    const char* call;
    int tricks;
    int factor;
    // North-South: above the line, game 1 below it; East-West: above the line.
    const char* nsAbove;
    const char* nsBelow;
    const char* ewAbove;
    const char* line1;
    const char* line2;
    const char* line3;
    const char* line4;
};

const RubberCase kRubberCases[] = {
    // 4♥ made: 120 below, North-South's first game.
    {"GameMade", "4hS", 10, 1, "", "120\n", "", "WE have won our first game.",
     "  Nice playing partner!", "", ""},
    // 2♥ with an overtrick: 60 below, 30 above, the rubber goes on.
    {"PartScoreWithOvertrick", "2hS", 9, 1, "30\n", "60\n", "", "WE have won.",
     "  Congratulations!!", "", ""},
    // 4♥ two down, not vulnerable: 2 x 50 to the defenders.
    {"OurContractDefeated", "4hS", 8, 1, "", "", "100\n", "THEY have defended well and beat us!",
     "  Too bad!!", "", ""},
    // 2♥ doubled one down, not vulnerable: 100 to North-South.
    {"TheirContractDefeated", "2hE", 7, 2, "100\n", "", "", "WE have defended well.",
     "  Congratulations!!", "", ""},
    // 6♠ made with North's four trump honours: 100 honours, 500 small slam, 180 below.
    {"SmallSlamWithHonours", "6sS", 12, 1, "100\n500\n", "180\n", "",
     "WE have won our first game.", "  Nice playing partner!", "* Honors have been scored.*",
     "- and it's a small Slam!"},
    // East-West make 3NT: their first game.
    {"TheirGame", "3tW", 9, 1, "", "", "", "THEY have won their first game.", "  Too bad!!", "",
     ""},
};

TEST_F(ScoreWindowTest, RubberFiguresAndCaptionsFollowTheLaws) {
    platform::UserDefaults::standard().setBool(QStringLiteral("TWPlaySounds"), true);
    for (const RubberCase& c : kRubberCases) {
        SCOPED_TRACE(c.name);
        SetUp();
        FakeSounds sounds;
        finishDeal(c.call, c.tricks, c.factor);
        show();
        EXPECT_EQ(above(kNorthSouth), c.nsAbove);
        EXPECT_EQ(below(kNorthSouth, 1), c.nsBelow);
        EXPECT_EQ(above(kEastWest), c.ewAbove);
        EXPECT_EQ(captions(), (QStringList{c.line1, c.line2, c.line3, c.line4}));
        // The totals wait for the end of the rubber.
        EXPECT_EQ(total(kNorthSouth), "");
        EXPECT_EQ(total(kEastWest), "");
        EXPECT_EQ(sounds.names().contains("AllRight"), std::string(c.line4).size() > 0);
        EXPECT_TRUE(score.scoreView()->isVisibleTo(score.window()));
        EXPECT_FALSE(score.scoreViewChicago()->isVisibleTo(score.window()));
    }
}

TEST_F(ScoreWindowTest, TheRubberEndsWithItsBonusTotalsAndTheDoubleRedLine) {
    platform::UserDefaults::standard().setBool(QStringLiteral("TWPlaySounds"), true);
    FakeSounds sounds;
    finishDeal("4hS", 10);
    show();
    // The first game is ruled off; no totals yet.
    Recording first = drawing(score.scoreView());
    EXPECT_FALSE(hasRedTotalLines(first));
    EXPECT_TRUE(score.vulnerabilityField(kNorthSouth)->isVisibleTo(score.window()));
    EXPECT_FALSE(score.vulnerabilityField(kEastWest)->isVisibleTo(score.window()));

    // A second game, vulnerable: 120 below, and 700 for a rubber won two games to none.
    finishDeal("4hS", 10);
    show();
    EXPECT_EQ(below(kNorthSouth, 1), "120\n");
    EXPECT_EQ(below(kNorthSouth, 2), "120\n");
    EXPECT_EQ(above(kNorthSouth), "700\n");
    EXPECT_EQ(total(kNorthSouth), "940\n");
    EXPECT_EQ(total(kEastWest), "");
    EXPECT_EQ(captions().mid(0, 2), (QStringList{"WE have won the rubber.", "    Congratulations!"}));
    EXPECT_TRUE(sounds.names().contains("YouWin"));
    EXPECT_TRUE(hasRedTotalLines(drawing(score.scoreView())));
}

TEST_F(ScoreWindowTest, TheLineIsRuledEvenWithOnlyPointsAboveIt) {
    // A blank sheet, then a sheet whose only figure is a penalty above the line.
    show();
    EXPECT_TRUE(hasRuleAcrossAt(drawing(score.scoreView()), 375));
    finishDeal("4hS", 8);
    show();
    ASSERT_EQ(above(kEastWest), "100\n");
    ASSERT_EQ(below(kNorthSouth, 1), "");
    const Recording sheet = drawing(score.scoreView());
    EXPECT_TRUE(hasRuleAcrossAt(sheet, 375));
    // No game is closed yet.
    EXPECT_FALSE(hasRuleAcrossAt(sheet, 272));
}

TEST_F(ScoreWindowTest, ThirteenItemsAboveTheLineTakeTwoColumns) {
    finishDeal("2hS", 8);
    g().scoreEntriesNs.assign(13, 50);
    show();
    QString twelve;
    for (int k = 0; k < 12; ++k) twelve += "50\n";
    EXPECT_EQ(above(kNorthSouth, 1), twelve);
    EXPECT_EQ(above(kNorthSouth, 2), "50\n");
    EXPECT_TRUE(score.aboveField(kNorthSouth, 2, false)->isVisibleTo(score.window()));
    EXPECT_FALSE(score.aboveField(kNorthSouth, 3, false)->isVisibleTo(score.window()));
    EXPECT_EQ(ui_logic::aboveColumns(kNorthSouth, 13, false).left[0], 21);
    EXPECT_EQ(ui_logic::aboveColumns(kEastWest, 30, true).left[0], 200);
}

// A board played for no score (the previous board, or a saved hand replayed) leaves the sheet
// empty, and its captions name no winner and sound nothing, whoever took the tricks.
TEST_F(ScoreWindowTest, ABoardPlayedForNoScoreNamesNoWinner) {
    platform::UserDefaults::standard().setBool(QStringLiteral("TWPlaySounds"), true);
    struct Case {
        const char* name;
        const char* call;
        int tricks;
    };
    const Case cases[] = {
        {"their game made", "3tW", 9},
        {"their part score made", "1tE", 8},
        {"our game made", "4hS", 10},
        {"our contract defeated", "4hS", 8},
        {"our small slam made", "6sS", 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        g().noScoreMode = 1;
        FakeSounds sounds;
        finishDeal(c.call, c.tricks);
        show();
        EXPECT_EQ(above(kNorthSouth), "");
        EXPECT_EQ(above(kEastWest), "");
        EXPECT_EQ(below(kNorthSouth, 1), "");
        EXPECT_EQ(below(kEastWest, 1), "");
        EXPECT_EQ(captions(), (QStringList{"", "", "", ""}));
        EXPECT_TRUE(sounds.names().isEmpty()) << sounds.names().join(' ').toStdString();
        // The board stays unscored while its sheet is up.
        EXPECT_EQ(g().noScoreMode, 1);
    }
    g().noScoreMode = 0;
}

// ---- Chicago ----------------------------------------------------------------------------------

TEST_F(ScoreWindowTest, ChicagoGameMadeOnTheFirstDeal) {
    startChicagoDeal(1);
    finishDeal("4hS", 10);
    show();
    // 120 on the first deal's line, 300 for a game not vulnerable.
    EXPECT_EQ(deals(kNorthSouth), "120\n");
    EXPECT_EQ(above(kNorthSouth, 1, true), "300\n");
    EXPECT_EQ(captions().mid(0, 2), (QStringList{"WE have won.", "  Congratulations!!"}));
    EXPECT_TRUE(score.scoreViewChicago()->isVisibleTo(score.window()));
    EXPECT_FALSE(score.scoreView()->isVisibleTo(score.window()));
    EXPECT_TRUE(score.chicagoHeading(kNorthSouth)->isVisibleTo(score.window()));
}

TEST_F(ScoreWindowTest, ChicagoDealsStandOnTheirOwnLines) {
    // Deal 1 passed out; North-South's part score on deal 2, East-West's on deal 3.
    startChicagoDeal(2);
    finishDeal("2cN", 8);
    startChicagoDeal(3);
    finishDeal("1tE", 7);
    show();
    EXPECT_EQ(deals(kNorthSouth), "\n40\n");
    EXPECT_EQ(deals(kEastWest), "\n\n40\n");
    EXPECT_EQ(below(kNorthSouth, 1), "");
}

TEST_F(ScoreWindowTest, ChicagoDefeatedContract) {
    // Deal 2, dealt by West: East-West vulnerable, North-South not; 3NT one down is 50.
    startChicagoDeal(2);
    finishDeal("3tS", 8);
    show();
    EXPECT_EQ(above(kEastWest, 1, true), "50\n");
    EXPECT_EQ(deals(kNorthSouth), "");
    EXPECT_EQ(captions().mid(0, 2),
              (QStringList{"THEY have defended well and beat us!", "  Too bad!!"}));
}

TEST_F(ScoreWindowTest, TheChicagoCrossCarriesEachDealNumberInItsDealersCorner) {
    startChicagoDeal(3);
    finishDeal("2cN", 8);
    show();
    QStringList images;
    for (const DrawCall& call : drawing(score.scoreViewChicago()).callsOfKind(DrawCall::Kind::Image)) {
        images.append(call.image);
    }
    // Corners top, bottom, left, right: North dealt deal 3, South deal 1, West deal 2, East
    // has not dealt yet.
    ASSERT_EQ(images.size(), 4);
    EXPECT_TRUE(images[0].startsWith("chicagoScore3"));
    EXPECT_TRUE(images[1].startsWith("chicagoScore1"));
    EXPECT_TRUE(images[2].startsWith("chicagoScore2"));
    EXPECT_TRUE(images[3].startsWith("chicagoScore0"));
}

}  // namespace
