/*
 * Builds the score window once and refills its labels from the shared game state and the ui_logic
 * helpers. Two sheets, rubber and Chicago, lie in the same frame, and setupScoreViews shows the
 * one that fits the scoring mode. Either side has its own set of labels on both sheets, made by
 * buildSideFields and written by displayScore. displayScoreNS also writes the result captions and
 * plays the sounds, so a full refresh takes it and displayScoreEW. The box with captions and
 * buttons can be hidden, which narrows the window.
 */
#include "ui/table/score/score_window_controller.h"

#include <QPushButton>
#include <QShortcut>

#include "engine/core/global.h"
#include "engine/core/types.h"
#include "ui/logic/game_commands.h"
#include "ui/logic/score_sheet.h"
#include "ui/platform/fonts.h"
#include "ui/platform/geometry.h"
#include "ui/platform/scaled_host.h"
#include "ui/platform/sound.h"
#include "ui/platform/text_field.h"
#include "ui/platform/user_defaults.h"
#include "ui/platform/window.h"
#include "ui/table/score/score_view.h"

namespace {

constexpr QRectF kSheetFrame(20, 20, 357, 650);
constexpr QRectF kBoxFrame(400, 20, 403, 650);
constexpr qreal kColumnWidth = 45;
// From 390 a column reaches up to 594, under the rubber heading rule at 603; on the Chicago sheet
// it runs from 183 to 387, between the rules at 170 and 423.
constexpr qreal kColumnHeight = 204;
constexpr qreal kRubberColumnBottom = 390;
constexpr qreal kChicagoColumnBottom = 183;
constexpr qreal kFigureWidth = 70;

// The titles are also the keys by which button() finds a button, and their order here is the order
// from left to right.
const char* const kButtonTitles[] = {"Continue", "Rebid", "Replay Cards", "Quit"};

QFont figureFont() {
    return platform::widgetFont(platform::serifFont(14));
}

platform::Label* makeLabel(QWidget* parent, const QRectF& frame, Qt::Alignment alignment,
                           const QFont& font, const QColor& color = Qt::black) {
    auto* label = new platform::Label(parent);
    label->setFont(font);
    label->setTextColor(color);
    label->setAlignment(alignment);
    // Wrapping is off so that a figure wider than its field is not broken over two lines.
    label->setWordWrap(false);
    platform::setFrame(label, frame);
    return label;
}

QString text(const std::string& value) {
    return QString::fromStdString(value);
}

bool playSounds() {
    // Read anew on each call, so a change of the setting counts from the next result on.
    return platform::UserDefaults::standard().boolForKey(QStringLiteral("TWPlaySounds"));
}

}  // namespace

ScoreWindowController::ScoreWindowController(QObject* parent) : QObject(parent) {
    buildWindow();
}

ScoreWindowController::~ScoreWindowController() {
    delete m_window;
}

platform::Window* ScoreWindowController::window() const {
    return m_window;
}

void ScoreWindowController::buildWindow() {
    m_window = new platform::Window;
    m_window->setTitle(QStringLiteral("Score"));
    m_window->resize(kWidthWithButtons, kHeight);
    auto* content = new QWidget;
    content->resize(kWidthWithButtons, kHeight);
    m_window->setContentView(content);
    // The sheet scales with its window, which a small screen makes smaller; the room around it
    // is the window's own colour.
    m_window->setScaledContent(QSize(kWidthWithButtons, kHeight));
    m_window->scaledHost()->setBackgroundBrush(m_window->palette().window());

    // The two sheets, one over the other.
    m_scoreView = new ScoreView(content);
    platform::setFrame(m_scoreView, kSheetFrame);
    m_scoreViewChicago = new ScoreView(content);
    m_scoreViewChicago->setChicagoStyle(true);
    platform::setFrame(m_scoreViewChicago, kSheetFrame);
    m_scoreViewChicago->hide();

    // The headings of the rubber sheet.
    const QFont heading = platform::widgetFont(platform::serifFont(20, true));
    makeLabel(m_scoreView, QRectF(12, 605, 166, 26), Qt::AlignCenter, heading)
        ->setStringValue(QStringLiteral("WE"));
    makeLabel(m_scoreView, QRectF(178, 605, 166, 26), Qt::AlignCenter, heading)
        ->setStringValue(QStringLiteral("THEY"));

    // The fields take both sheets and the window's content view as parents, so those must exist by
    // now.
    buildSideFields(kNorthSouth);
    buildSideFields(kEastWest);

    // The box with the captions and the buttons.
    m_buttonsAndMsgBox = new QWidget(content);
    platform::setFrame(m_buttonsAndMsgBox, kBoxFrame);
    const QFont captionFont = platform::widgetFont(platform::serifFont(20));
    for (int line = 0; line < 4; ++line) {
        m_captions[static_cast<std::size_t>(line)] =
            makeLabel(m_buttonsAndMsgBox, QRectF(10, 560 - 40 * line, 390, 34),
                      Qt::AlignLeft | Qt::AlignVCenter, captionFont, QColor(0, 0, 128));
    }
    for (int k = 0; k < 4; ++k) {
        auto* button = new QPushButton(QString::fromLatin1(kButtonTitles[k]), m_buttonsAndMsgBox);
        button->setFont(platform::widgetFont(platform::serifFont(16)));
        button->setAutoDefault(false);
        // Steps of 95 with a width of 90 put the fourth button at 305 to 395, just inside the
        // box's 403; a longer row needs a wider box.
        platform::setFrame(button, QRectF(20 + 95 * k, 60, 90, 36));
        connect(button, &QPushButton::clicked, this, [this, button] { emit buttonPressed(button); });
        m_buttons.append(button);
    }
    // Return continues, as "Continue" does, while the buttons show.
    for (const QKeySequence& key : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}) {
        // Qt gives the main Return key and the keypad's Enter different codes, hence a shortcut
        // for either.
        auto* shortcut = new QShortcut(key, m_window);
        connect(shortcut, &QShortcut::activated, this, [this] {
            // The click goes through the same signal as one from the mouse. The title must be in
            // kButtonTitles, since button() returns null for one it does not find.
            if (m_buttonsAndMsgBox->isVisible()) button(QStringLiteral("Continue"))->click();
        });
    }
    // The sheet alone, from the "Score" commands, closes on Escape; with its buttons it waits
    // for one of them.
    m_window->setClosesOnEscape(true);
    m_window->setFrameAutosaveName(m_window->title());
}

// Creates one side's labels for both sheets at once. The East-West fields are the North-South ones
// moved 174 to the right, past the centre line at 178: game scores and totals that end at x 130
// for one side end at 304 for the other.
void ScoreWindowController::buildSideFields(int side) {
    SideFields& f = side == kNorthSouth ? m_ns : m_ew;
    const qreal shift = side == kNorthSouth ? 0 : 174;
    const QFont font = figureFont();
    const Qt::Alignment figures = Qt::AlignRight | Qt::AlignTop;
    for (std::size_t column = 0; column < 3; ++column) {
        // The three columns begin in the same place; displayScore moves them apart once it knows
        // how many are in use. Bottom alignment rests the items on the line, so a longer column
        // grows upward.
        f.above[column] = makeLabel(m_scoreView, QRectF(69 + shift, kRubberColumnBottom,
                                                        kColumnWidth, kColumnHeight),
                                    Qt::AlignRight | Qt::AlignBottom, font);
        f.aboveChicago[column] = makeLabel(m_scoreViewChicago,
                                           QRectF(69 + shift, kChicagoColumnBottom, kColumnWidth,
                                                  kColumnHeight),
                                           Qt::AlignRight | Qt::AlignBottom, font);
    }
    // The games of the rubber, each between the rules that close it.
    f.below[0] = makeLabel(m_scoreView, QRectF(60 + shift, 274, kFigureWidth, 99), figures, font);
    // The three frames span y 274 to 373, 172 to 270 and 74 to 168, which fits them under the
    // rules ScoreView draws at 375, 272 and 170. Moving a rule there means moving a frame here.
    f.below[1] = makeLabel(m_scoreView, QRectF(60 + shift, 172, kFigureWidth, 98), figures, font);
    f.below[2] = makeLabel(m_scoreView, QRectF(60 + shift, 74, kFigureWidth, 94), figures, font);
    // The Chicago sheet has a single field below the line, in the place of the rubber's third
    // game, under the same rule at 170.
    f.belowChicago =
        makeLabel(m_scoreViewChicago, QRectF(60 + shift, 74, kFigureWidth, 94), figures, font);
    const QFont totalFont = platform::widgetFont(platform::serifFont(16, true));
    f.total = makeLabel(m_scoreView, QRectF(40 + shift, 30, 90, 32), Qt::AlignRight | Qt::AlignTop,
                        totalFont);
    f.totalChicago = makeLabel(m_scoreViewChicago, QRectF(40 + shift, 30, 90, 32),
                               Qt::AlignRight | Qt::AlignTop, totalFont);
    f.chicagoHeading = makeLabel(m_scoreViewChicago, QRectF(12 + shift, 425, 166, 24),
                                 Qt::AlignCenter,
                                 platform::widgetFont(platform::serifFont(20, true)));
    f.chicagoHeading->setStringValue(side == kNorthSouth ? QStringLiteral("WE")
                                                         : QStringLiteral("THEY"));
    // This label belongs to the window's content, not to a sheet, so it can show whichever sheet
    // is visible. Its lower edge at 671 is just above the sheets' top at 670.
    f.vulnerability = makeLabel(m_window->contentView(), QRectF(40 + shift, 671, 130, 18),
                                Qt::AlignCenter, platform::widgetFont(platform::serifFont(13, true)),
                                QColor(0, 140, 0));
    f.vulnerability->setStringValue(QStringLiteral("Vulnerable"));
}

// A value other than kNorthSouth counts as East-West, for the accessors below as well.
const ScoreWindowController::SideFields& ScoreWindowController::fields(int side) const {
    return side == kNorthSouth ? m_ns : m_ew;
}

QPushButton* ScoreWindowController::button(const QString& title) const {
    for (QPushButton* candidate : m_buttons) {
        if (candidate->text() == title) return candidate;
    }
    return nullptr;
}

QString ScoreWindowController::caption(int line) const {
    if (line < 1 || line > 4) return {};
    return m_captions[static_cast<std::size_t>(line - 1)]->stringValue();
}

platform::Label* ScoreWindowController::aboveField(int side, int column, bool chicago) const {
    // Callers count columns from 1, the array from 0, so column 3 is index 2; a number outside 1
    // to 3 gives null, which callers have to expect.
    if (column < 1 || column > 3) return nullptr;
    const auto index = static_cast<std::size_t>(column - 1);
    return chicago ? fields(side).aboveChicago[index] : fields(side).above[index];
}

platform::Label* ScoreWindowController::belowField(int side, int game) const {
    if (game < 1 || game > 3) return nullptr;
    return fields(side).below[static_cast<std::size_t>(game - 1)];
}

platform::Label* ScoreWindowController::chicagoBelowField(int side) const {
    return fields(side).belowChicago;
}

platform::Label* ScoreWindowController::totalField(int side, bool chicago) const {
    return chicago ? fields(side).totalChicago : fields(side).total;
}

platform::Label* ScoreWindowController::vulnerabilityField(int side) const {
    return fields(side).vulnerability;
}

platform::Label* ScoreWindowController::chicagoHeading(int side) const {
    return fields(side).chicagoHeading;
}

// ---- Filling the sheet ------------------------------------------------------------------------

void ScoreWindowController::setupScoreViews() {
    const bool chicago = sharedGlobal().scoringMode != 0;
    m_scoreViewChicago->setChicagoStyle(true);
    m_scoreView->setChicagoStyle(false);
    m_scoreView->setVisible(!chicago);
    m_scoreViewChicago->setVisible(chicago);
    m_ns.chicagoHeading->setVisible(chicago);
    m_ew.chicagoHeading->setVisible(chicago);
    (chicago ? m_scoreViewChicago : m_scoreView)->setNeedsDisplay();
    updateVulnerability();
}

void ScoreWindowController::hideButtonsAndMsgBox(bool hide) {
    m_buttonsAndMsgBox->setVisible(!hide);
    // The window is as wide as what it shows: the sheet alone, or the sheet and the box; on a
    // small screen both shrink to fit it.
    const QSize shown(hide ? kWidthWithoutButtons : kWidthWithButtons, kHeight);
    // The design size is what the content is laid out for; the window itself may come out smaller,
    // and the content is then scaled down to it.
    m_window->scaledHost()->setDesignSize(shown);
    m_window->setFixedSize(platform::sizeFittingScreen(m_window, shown));
}

void ScoreWindowController::updateVulnerability() {
    const AGlobal& g = sharedGlobal();
    m_ew.vulnerability->setVisible(g.ewVulnerable != 0);
    m_ns.vulnerability->setVisible(g.nsVulnerable != 0);
}

void ScoreWindowController::displayWinText() {
    const ui_logic::WinText win = ui_logic::composeWinText();
    for (std::size_t line = 0; line < 4; ++line) {
        m_captions[line]->setStringValue(text(win.lines[line]));
    }
    if (!playSounds()) return;
    for (const std::string& name : win.sounds) {
        if (platform::Sound* sound = platform::Sound::named(text(name))) sound->play();
    }
}

// Does the work that belongs to both sides, so it is not repeated in displayScoreEW. Calling this
// again plays the sounds again if they are on.
void ScoreWindowController::displayScoreNS() {
    displayWinText();
    ui_logic::enablePlayPreviousBoard(true);
    displayScore(kNorthSouth);
}

void ScoreWindowController::displayScoreEW() {
    displayScore(kEastWest);
}

void ScoreWindowController::displayScore(int side) {
    const SideFields& f = fields(side);
    const ui_logic::SideFigures figures = ui_logic::sideFigures(side);
    // The columns above the line, as many as the items need.
    for (const bool chicago : {false, true}) {
        const ui_logic::AboveColumns columns =
            ui_logic::aboveColumns(side, figures.entryCount, chicago);
        const auto& labels = chicago ? f.aboveChicago : f.above;
        // With no columns the visibility and frames stay as they were; the texts are still written
        // further down.
        if (columns.count == 0) continue;
        const qreal bottom = chicago ? kChicagoColumnBottom : kRubberColumnBottom;
        for (std::size_t k = 0; k < 3; ++k) {
            // With a count of 2, labels 0 and 1 are shown and placed and label 2 is hidden, so no
            // column from a longer earlier score is left standing.
            const bool used = static_cast<int>(k) < columns.count;
            labels[k]->setVisible(used);
            if (used) {
                platform::setFrame(labels[k],
                                   QRectF(columns.left[k], bottom, kColumnWidth, kColumnHeight));
            }
        }
    }
    // Both sheets get the same three texts, the hidden one too, so setupScoreViews can switch
    // sheets without filling them again.
    for (std::size_t k = 0; k < 3; ++k) {
        f.above[k]->setStringValue(text(figures.above[k]));
        f.aboveChicago[k]->setStringValue(text(figures.above[k]));
    }
    // Below the line, and the totals.
    for (std::size_t game = 0; game < 3; ++game) {
        f.below[game]->setStringValue(text(figures.belowRubber[game]));
    }
    // The rubber sheet takes a text for each of three games, the Chicago sheet a single one of its
    // own; the total is the same text on both.
    f.belowChicago->setStringValue(text(figures.belowChicago));
    f.total->setStringValue(text(figures.total));
    f.totalChicago->setStringValue(text(figures.total));
}
