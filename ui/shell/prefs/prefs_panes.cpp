// The five panes of the preferences window: their controls, titles and layout, each control
// bound to its user default and sending its action.
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/platform/radio_matrix.h"
#include "ui/platform/text_field.h"
#include "ui/platform/user_defaults.h"
#include "ui/shell/prefs/prefs_support.h"
#include "ui/shell/prefs/prefs_window_controller.h"

using namespace prefs;

namespace {

// A row of the tables below. They are built at compile time and only read while a pane is being
// built, so adding, removing or moving a row changes the pane without any change to the layout
// code.
struct Titled {
    // The whole default key in the General and alert tables, but only a suffix in the convention
    // table, where prefsKey puts the side's prefix in front. It is read as Latin-1.
    const char* key;
    // The text beside the box, read as UTF-8. Qt takes a single ampersand in a button's text as a
    // shortcut marker, so a literal one is doubled: "Top && Bottom" shows as "Top & Bottom".
    const char* title;
};

// The General pane's options, in the order shown.
constexpr Titled kGeneralOptions[] = {
    {"TWVisualBidding", "Visual bidding"},
    {"TWShowHCPs", "Show high-card points"},
    {"TWTricks", "Show tricks won and lost"},
    {"TWHighlightCard", "Highlight a card before playing it"},
    {"TWAnimate", "Animate the cards"},
    {"TWRevoke", "Warn before a revoke"},
    {"TWPlaySounds", "Play sounds"},
    {"TWAlertBeep", "Alert beep"},
    {"TWCursorAlert", "Cursor alert"},
};

// The on/off conventions of a side's pane, by key suffix, in the order shown.
constexpr Titled kConventionCheckboxes[] = {
    {"RKC", "Roman Key Card Blackwood"},
    {"Splinter", "Splinter bids"},
    {"Drury", "Drury"},
    {"InvertMinor", "Inverted minor raises"},
    {"LmtR", "Limit raises"},
    {"NgDbl", "Negative doubles"},
    {"SupportDbl", "Support doubles"},
    {"NwMnF", "New minor forcing"},
    {"1NTForce", "Forcing 1NT"},
    {"2NTJacoby", "Jacoby 2NT"},
    {"TransfBd", "Jacoby transfers"},
    {"MajOnly", "Transfers to majors only"},
    {"Michaels", "Michaels cue bids"},
    {"Top_Bottom", "Top && Bottom"},
    {"HelpBid", "Help-suit game tries"},
    {"Truscott", "Truscott"},
    {"RevSign", "Reverse signals"},
    {"Lebensohl", "Lebensohl"},
    {"Benj2", "Benjamin twos (ACOL)"},
    {"HerbNeg", "Herbert negatives (ACOL)"},
};

// The defences to the opponents' 1NT by cell value (2 x row + column); cell (4, 0) is none.
constexpr const char* kDefenceTitles[] = {
    "Astro",   "D.O.N.T.",    "Becker",  "Landy", "Brozel",
    "Natural", "Cappelletti", "Ripstra", "",      "Transfer overcalls",
};

// The Convention Alerts pane, by key, in the order shown.
constexpr Titled kAlertCheckboxes[] = {
    {"TWBlackW", "Blackwood"},
    {"TWConsultM", "Consult the manual"},
    {"TWCueB", "Cue bids"},
    {"TWRevDrury", "Reverse Drury"},
    {"TWGerb", "Gerber"},
    {"TWGambling3NT", "Gambling 3NT"},
    {"TWHerbNegB", "Herbert negatives"},
    {"TWIntermJpOvercall", "Intermediate jump overcalls"},
    {"TWInvertMinorR", "Inverted minor raises"},
    {"TWJumpB", "Jump bids"},
    {"TWJumpShift", "Jump shifts"},
    {"TWLead_DirBid", "Lead-directing bids"},
    {"TWLimitR", "Limit raises"},
    {"TWMaxOverCallDb", "Maximal overcall doubles"},
    {"TWMichaelsCB", "Michaels cue bids"},
    {"TWNegDbl", "Negative doubles"},
    {"TWNwMinF", "New minor forcing"},
    {"TWPre_empt", "Pre-empts"},
    {"TWReverse", "Reverses"},
    {"TWRKB", "Roman Key Card Blackwood"},
    {"TWSplintB", "Splinter bids"},
    {"TWStayman", "Stayman"},
    {"TWSupportDblAlert", "Support doubles"},
    {"TWTransfB", "Transfer bids"},
    {"TWTruscottB", "Truscott"},
    {"TW2OpGameF", "Game-forcing two openings"},
    {"TWTwoOver1", "Two over one"},
    {"TWUnusualNT", "Unusual notrump"},
    {"TWWkHelpB", "Weak help-suit bids"},
    {"TWWkJpOvercall", "Weak jump overcalls"},
    {"TWWk2Open", "Weak two openings"},
    {"TW2NTJacobyR", "Jacoby 2NT responses"},
    {"TW4thSuitF", "Fourth suit forcing"},
    {"TW5NTGrandSlamF", "5NT grand slam force"},
    {"TW1NTForcing", "Forcing 1NT"},
};

// Makes a checkbox owned by its parent and ties it to the default. The binding carries no action:
// each caller connects the clicked signal itself, and also files the box in a map if it must be
// found again later.
QCheckBox* boundCheckbox(const QString& key, const QString& title, QWidget* parent) {
    auto* box = new QCheckBox(title, parent);
    defaults().bindCheckbox(key, box);
    return box;
}

// A one-column radio matrix with its rows' titles, bound to its key.
platform::RadioMatrix* boundRadio(const QString& key, std::initializer_list<const char*> titles,
                                  QWidget* parent) {
    // One row per title, so the order of the titles carries meaning: the row number is what the
    // pane's connection passes to the action. For the 1NT range, "15-17" is the second title and
    // therefore row 1, which is how setRange numbers it. Reordering the titles would change what a
    // click means.
    auto* matrix = new platform::RadioMatrix(static_cast<int>(titles.size()), 1, parent);
    int row = 0;
    for (const char* title : titles) matrix->setCellTitle(row++, 0, QString::fromUtf8(title));
    defaults().bindRadioMatrix(key, matrix);
    return matrix;
}

// Adding the content to the box's layout makes it a child of the box, whatever parent it was
// created with. The content is therefore destroyed with the box, and the caller only has to place
// the box.
QGroupBox* group(const QString& title, QWidget* content, QWidget* parent) {
    auto* box = new QGroupBox(title, parent);
    auto* column = new QVBoxLayout(box);
    column->addWidget(content);
    return box;
}

}  // namespace

// Returns a pane without a parent, which loadWindow keeps by title until setupToolbar adds it to
// the window. The grid holds the table's options on the left across two rows, with the speed
// options above the level group on the right. The boxes from the table share one action that is
// told the key, while the three speed boxes each have their own.
QWidget* PrefsWindowController::buildGeneralPane() {
    auto* pane = new QWidget;
    auto* grid = new QGridLayout(pane);
    auto* options = new QVBoxLayout;
    for (const Titled& option : kGeneralOptions) {
        const QString key = QString::fromLatin1(option.key);
        QCheckBox* box = boundCheckbox(key, QString::fromUtf8(option.title), pane);
        m_options.insert(key, box);
        // The key is captured by value because the loop's variable is gone by the time of a click.
        // Passing the controller as context ends the connection when the controller is destroyed.
        connect(box, &QCheckBox::clicked, this,
                [this, key](bool on) { optionCheckboxAction(key, on); });
        options->addWidget(box);
    }
    // The stretch takes up the spare height, so the boxes stay packed at the top when the other
    // column is taller.
    options->addStretch(1);
    grid->addLayout(options, 0, 0, 2, 1);

    auto* play = new QVBoxLayout;
    QCheckBox* fastPlay = boundCheckbox(QStringLiteral("TWFastPlay"), tr("Fast Play"), pane);
    m_options.insert(QStringLiteral("TWFastPlay"), fastPlay);
    connect(fastPlay, &QCheckBox::clicked, this, &PrefsWindowController::TWFastPlayCheckboxAction);
    quickBidCheckbox = boundCheckbox(QStringLiteral("TWQuickBid"), tr("Quick Bid"), pane);
    m_options.insert(QStringLiteral("TWQuickBid"), quickBidCheckbox);
    // Quick Bid can be clicked only while Fast Play is on. The default is read once here, for the
    // pane's first state, so later changes to Fast Play have to set the enabled state again.
    quickBidCheckbox->setEnabled(defaults().boolForKey(QStringLiteral("TWFastPlay")));
    connect(quickBidCheckbox.data(), &QCheckBox::clicked, this,
            &PrefsWindowController::TWQuickBidCheckboxAction);
    TWStopConvAlertCheckbox =
        boundCheckbox(QStringLiteral("TWStopConvAlerts"), tr("Stop convention alerts"), pane);
    m_options.insert(QStringLiteral("TWStopConvAlerts"), TWStopConvAlertCheckbox);
    connect(TWStopConvAlertCheckbox.data(), &QCheckBox::clicked, this,
            &PrefsWindowController::TWStopConvAlertCheckboxAction);
    play->addWidget(fastPlay);
    play->addWidget(quickBidCheckbox);
    play->addWidget(TWStopConvAlertCheckbox);
    play->addStretch(1);
    grid->addLayout(play, 0, 1);

    TWLevelRadioButton =
        boundRadio(QStringLiteral("TWLevel"), {"Basic", "Intermediate", "Advanced"}, pane);
    // The matrix has a single column, so the column argument says nothing and is dropped:
    // "Advanced" arrives as row 2.
    connect(TWLevelRadioButton.data(), &platform::RadioMatrix::activated, this,
            [this](int row, int) { TWLevelRadioButtonAction(row); });
    grid->addWidget(group(tr("Level"), TWLevelRadioButton, pane), 1, 1);
    return pane;
}

// Builds the same pane for either side. The side enters in three places: the outlets filled, the
// prefix of each key, and the value captured by each connection, so a click in one pane cannot
// reach the other side's settings. Column 0 holds five radio groups in rows 0 to 4; column 1 holds
// the conventions across rows 0 to 2 and the 1NT defence across rows 3 and 4.
QWidget* PrefsWindowController::buildConventionsPane(PrefsSide side) {
    // A reference, so the assignments below fill the controller's own record of this side's
    // controls, where the actions can find them.
    SideOutlets& o = outlets(side);
    // Turns a suffix into this side's full key: "RKC" becomes "TWRKC" for North-South and
    // "TWEnemyRKC" for East-West.
    const auto key = [side](const char* suffix) {
        return prefsKey(side, QString::fromLatin1(suffix));
    };
    auto* pane = new QWidget;
    auto* grid = new QGridLayout(pane);

    // The bidding system, the weak notrump and the 1NT range.
    auto* systemBox = new QWidget(pane);
    auto* system = new QVBoxLayout(systemBox);
    // The surrounding group box has a layout with margins of its own. Without this the contents
    // would be indented twice.
    system->setContentsMargins(0, 0, 0, 0);
    o.amerAcol = boundRadio(key("AmerStd"), {"American Standard", "ACOL"}, systemBox);
    connect(o.amerAcol.data(), &platform::RadioMatrix::activated, this,
            [this, side](int row, int) { amerStdRadioAction(side, row); });
    system->addWidget(o.amerAcol);
    QCheckBox* weakNotrump = boundCheckbox(key("WkNT"), tr("Weak notrump throughout"), systemBox);
    // Filed under the bare suffix, not the full key, so that conventionCheckbox finds it with the
    // same suffix for both sides.
    o.checkboxes.insert(QStringLiteral("WkNT"), weakNotrump);
    connect(weakNotrump, &QCheckBox::clicked, this,
            [this, side](bool on) { weakNotrumpCheckboxAction(side, on); });
    system->addWidget(weakNotrump);
    o.vuls = new platform::Label(tr("(ACOL, at every vulnerability)"), systemBox);
    system->addWidget(o.vuls);
    grid->addWidget(group(tr("Bidding system"), systemBox, pane), 0, 0);

    o.noTrump = boundRadio(key("No_Trump"), {"12-14", "15-17", "16-18"}, pane);
    // As in the other one-column groups, only the row is passed on, together with the side:
    // choosing "16-18" calls the action with row 2.
    connect(o.noTrump.data(), &platform::RadioMatrix::activated, this,
            [this, side](int row, int) { noTrumpRadioAction(side, row); });
    grid->addWidget(group(tr("1NT range"), o.noTrump, pane), 1, 0);

    o.wk2Bid = boundRadio(key("Wk2Bid"), {"Weak twos", "Strong twos"}, pane);
    connect(o.wk2Bid.data(), &platform::RadioMatrix::activated, this,
            [this, side](int row, int) { TWWk2BidRadioAction(side, row); });
    grid->addWidget(group(tr("Two-level openings"), o.wk2Bid, pane), 2, 0);

    o.jpOverCall = boundRadio(key("JpOverCall"), {"Weak", "Intermediate"}, pane);
    connect(o.jpOverCall.data(), &platform::RadioMatrix::activated, this,
            [this, side](int row, int) { TWJpOverCallRadioAction(side, row); });
    grid->addWidget(group(tr("Jump overcalls"), o.jpOverCall, pane), 3, 0);

    o.blackwoodGerber = boundRadio(key("BlackWood_Gerber"), {"Blackwood", "Gerber"}, pane);
    connect(o.blackwoodGerber.data(), &platform::RadioMatrix::activated, this,
            [this, side](int row, int) { TWBlackWood_GerberRadioAction(side, row); });
    grid->addWidget(group(tr("Ace asking"), o.blackwoodGerber, pane), 4, 0);

    // The on/off conventions.
    auto* conventions = new QWidget(pane);
    auto* list = new QGridLayout(conventions);
    list->setContentsMargins(0, 0, 0, 0);
    int index = 0;
    for (const Titled& convention : kConventionCheckboxes) {
        // The suffix serves as the map key and is copied into the connection, while the default is
        // bound under the full key with the side's prefix.
        const QString suffix = QString::fromLatin1(convention.key);
        QCheckBox* box =
            boundCheckbox(key(convention.key), QString::fromUtf8(convention.title), conventions);
        o.checkboxes.insert(suffix, box);
        // Five conventions have actions of their own, picked by suffix at the time of the click.
        // Every other row falls through to the common action, which is told the suffix: a click on
        // Drury calls conventionCheckboxAction with "Drury". A new table row lands there too
        // unless it gets a branch here, and renaming one of the five suffixes in the table alone
        // would silently move it there.
        connect(box, &QCheckBox::clicked, this, [this, side, suffix](bool on) {
            if (suffix == QLatin1String("Michaels")) {
                TWMichaelsCheckboxAction(side, on);
            } else if (suffix == QLatin1String("TransfBd")) {
                TWTransfBdCheckboxAction(side, on);
            } else if (suffix == QLatin1String("Splinter")) {
                TWSplinterCheckboxAction(side, on);
            } else if (suffix == QLatin1String("Benj2")) {
                TWBenj2CheckboxAction(side, on);
            } else if (suffix == QLatin1String("HerbNeg")) {
                TWHerbNegCheckboxAction(side, on);
            } else {
                conventionCheckboxAction(side, suffix, on);
            }
        });
        // Fills the list downwards, ten boxes to a column. Index 13, "Top && Bottom", goes to row
        // 3 of column 1. With twenty entries both columns are full, and a twenty-first would start
        // a third.
        list->addWidget(box, index % 10, index / 10);
        ++index;
    }
    grid->addWidget(group(tr("Conventions"), conventions, pane), 0, 1, 3, 1);

    // The defence to the opponents' 1NT: five rows by two columns.
    auto* defenceBox = new QWidget(pane);
    auto* defence = new QVBoxLayout(defenceBox);
    defence->setContentsMargins(0, 0, 0, 0);
    // Unlike the other matrices this one has two columns, so it is built by hand and not with
    // boundRadio.
    o.defTo1NT = new platform::RadioMatrix(5, 2, defenceBox);
    for (int value = 0; value < 10; ++value) {
        // Splits the value back into its cell: 6 gives row 3, column 0, which is Cappelletti. The
        // loop's limit, the table's length and the five by two shape must stay in step, or titles
        // would be missing or read past the end of the table.
        o.defTo1NT->setCellTitle(value / 2, value % 2, QString::fromUtf8(kDefenceTitles[value]));
    }
    // Cell (4, 0) stands for no defence: it is never offered.
    if (QRadioButton* none = o.defTo1NT->cellAt(4, 0)) none->setVisible(false);
    // The hidden cell is still part of the matrix, so the cell after it keeps its value: "Transfer
    // overcalls" stays at (4, 1), value 9.
    defaults().bindRadioMatrix(key("DefTo1NT"), o.defTo1NT);
    // Both coordinates are needed here, because the row alone does not tell "Becker" at (1, 0)
    // from "Landy" at (1, 1).
    connect(o.defTo1NT.data(), &platform::RadioMatrix::activated, this,
            [this, side](int row, int column) { TWDefTo1NTRadioAction(side, row, column); });
    defence->addWidget(o.defTo1NT);
    o.hamilton = new platform::Label(tr("Cappelletti is also known as Hamilton."), defenceBox);
    defence->addWidget(o.hamilton);
    grid->addWidget(group(tr("Defence to their 1NT"), defenceBox, pane), 3, 1, 2, 1);
    return pane;
}

// These alerts belong to neither side, so the table holds whole keys and one shared action is told
// which key was clicked.
QWidget* PrefsWindowController::buildConventionAlertsPane() {
    auto* pane = new QWidget;
    auto* grid = new QGridLayout(pane);
    int index = 0;
    constexpr int kRowsPerColumn = 12;
    for (const Titled& alert : kAlertCheckboxes) {
        const QString key = QString::fromLatin1(alert.key);
        QCheckBox* box = boundCheckbox(key, QString::fromUtf8(alert.title), pane);
        // Kept in a map apart from the General options, so a box here is found with alertCheckbox
        // and not with optionCheckbox.
        m_alerts.insert(key, box);
        connect(box, &QCheckBox::clicked, this,
                [this, key](bool on) { alertCheckboxAction(key, on); });
        // Fills downwards, twelve to a column, so the 35 boxes make columns of 12, 12 and 11.
        // Index 25, "Game-forcing two openings", goes to row 1 of column 2.
        grid->addWidget(box, index % kRowsPerColumn, index / kRowsPerColumn);
        ++index;
    }
    return pane;
}

// Pairs the scoring choice with the N-Y option, whose box is usable in only one scoring mode.
QWidget* PrefsWindowController::buildScorePane() {
    auto* pane = new QWidget;
    auto* column = new QVBoxLayout(pane);
    TWChicagoRadio = boundRadio(QStringLiteral("TWScoring"), {"Rubber bridge", "Chicago"}, pane);
    connect(TWChicagoRadio.data(), &platform::RadioMatrix::activated, this,
            [this](int row, int) { TWScoreRadioAction(row); });
    column->addWidget(group(tr("Scoring"), TWChicagoRadio, pane));
    TWNYCheckbox =
        boundCheckbox(QStringLiteral("TWNY"),
                      tr("N-Y: on deals 2 and 3 the dealer's opponents are vulnerable"), pane);
    // Filed with the General pane's options although it sits on another pane, so optionCheckbox
    // finds it by its key as well.
    m_options.insert(QStringLiteral("TWNY"), TWNYCheckbox);
    // The first state comes from the game record and not from a stored default, unlike Quick Bid
    // on the General pane. The mode that enables the box is 1, which is also Chicago's row in the
    // matrix above. It is read once, when the pane is built.
    TWNYCheckbox->setEnabled(sharedGlobal().scoringMode == 1);
    connect(TWNYCheckbox.data(), &QCheckBox::clicked, this,
            &PrefsWindowController::TWNYCheckboxAction);
    column->addWidget(TWNYCheckbox);
    column->addStretch(1);
    return pane;
}
