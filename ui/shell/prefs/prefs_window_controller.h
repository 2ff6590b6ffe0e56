// PrefsWindowController: the preferences window and every action of its controls.
//
// Five panes on a toolbar: "General", "Conventions" (North-South), "Enemy Conventions"
// (East-West), "Convention Alerts" and "Score". Each control shows its user default (the
// bindings of user_defaults.h) and its action writes the default and the game record's
// option or convention bytes at once, so the change holds from the next call or card and
// again at the next launch. The three levels (Basic, Intermediate, Advanced) preset every
// convention of both sides and allow only some controls to be changed.
//
// The controller works with or without its window: without one (the controller kept by the
// application for the start-up copy and the end of the run) the outlets are null and only
// the defaults and the record change. sharedPrefsWindowController() is the one with the
// window, built on its first showWindow().
//
// Every convention control exists for each side; a North-South action never touches an
// East-West switch, default or control, and the reverse.
#pragma once

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>

#include <array>

class QCheckBox;
class QWidget;

namespace platform {
class Label;
class PreferencesWindowBase;
class RadioMatrix;
}  // namespace platform

// The two partnerships, as the preferences name them: the user's side and the "Enemy".
enum class PrefsSide { NorthSouth, EastWest };

// The key of a convention for a side: "TW" + suffix, or "TWEnemy" + suffix.
QString prefsKey(PrefsSide side, const QString& suffix);

// The pane titles, in toolbar order.
extern const QString kGeneralPaneTitle;           // "General"
extern const QString kConventionsPaneTitle;       // "Conventions"
extern const QString kEnemyConventionsPaneTitle;  // "Enemy Conventions"
extern const QString kConventionAlertsPaneTitle;  // "Convention Alerts"
extern const QString kScorePaneTitle;             // "Score"

class PrefsWindowController : public QObject {
    Q_OBJECT

public:
    // The controls of one side's conventions pane (null without a window).
    struct SideOutlets {
        QPointer<platform::RadioMatrix> amerAcol;         // TWAmer_ACOL: American, ACOL
        QPointer<platform::RadioMatrix> noTrump;          // 12-14, 15-17, 16-18
        QPointer<platform::RadioMatrix> blackwoodGerber;  // Blackwood, Gerber
        QPointer<platform::RadioMatrix> jpOverCall;       // weak, intermediate
        QPointer<platform::RadioMatrix> wk2Bid;           // weak twos, strong twos
        QPointer<platform::RadioMatrix> defTo1NT;         // five rows by two columns
        QMap<QString, QPointer<QCheckBox>> checkboxes;    // by key suffix ("RKC", "WkNT")
        QPointer<platform::Label> vuls;
        QPointer<platform::Label> hamilton;
    };

    // A controller without a window.
    explicit PrefsWindowController(QObject* parent = nullptr);
    ~PrefsWindowController() override;

    // The controller of the preferences window, made on first use.
    static PrefsWindowController& sharedPrefsWindowController();
    // Tests: drops the shared controller and its window.
    static void resetSharedForTesting();

    // Builds the window and its panes once; the controls then follow their defaults.
    void loadWindow();
    platform::PreferencesWindowBase* window() const;
    // Adds the five panes to the window's toolbar, in order.
    void setupToolbar();

    // ---- Outlets ----
    SideOutlets& outlets(PrefsSide side);
    QCheckBox* conventionCheckbox(PrefsSide side, const QString& suffix) const;
    QCheckBox* optionCheckbox(const QString& key) const;  // General pane, by key
    QCheckBox* alertCheckbox(const QString& key) const;   // Convention Alerts pane, by key
    QPointer<QCheckBox> quickBidCheckbox;
    QPointer<QCheckBox> TWStopConvAlertCheckbox;
    QPointer<QCheckBox> TWNYCheckbox;
    QPointer<platform::RadioMatrix> TWChicagoRadio;
    QPointer<platform::RadioMatrix> TWLevelRadioButton;

public slots:
    void showWindow();

    // ---- Levels ----
    void levelBasicSetPrefsEnabled();
    void levelIntermediateSetPrefsEnabled();
    void levelAdvancedSetPrefsEnabled();
    // North-South's slam controls as they were before the bidding switched them to Gerber.
    void doGerberChangeBackSetPrefEnabled();

public:
    void TWLevelRadioButtonAction(int row);
    void levelBasicSetPrefs();
    void levelIntermediateSetPrefs();
    void levelAdvancedSetPrefs();

    // ---- General and Score panes ----
    // The plain options: tricks, play sounds, cursor alert, highlight card, alert beep,
    // visual bidding, revoke, animate, show high-card points.
    void optionCheckboxAction(const QString& key, bool on);
    void TWFastPlayCheckboxAction(bool on);
    void TWQuickBidCheckboxAction(bool on);
    void TWStopConvAlertCheckboxAction(bool on);
    void TWNYCheckboxAction(bool on);
    void TWScoreRadioAction(int row);

    // ---- Convention controls ----
    // The plain convention checkboxes (RKC, inverted minors, Drury, limit raises, ...).
    void conventionCheckboxAction(PrefsSide side, const QString& suffix, bool on);
    void TWMichaelsCheckboxAction(PrefsSide side, bool on);
    void TWTransfBdCheckboxAction(PrefsSide side, bool on);
    void TWSplinterCheckboxAction(PrefsSide side, bool on);
    void TWBenj2CheckboxAction(PrefsSide side, bool on);
    void TWHerbNegCheckboxAction(PrefsSide side, bool on);
    void TWWk2BidRadioAction(PrefsSide side, int row);
    void TWJpOverCallRadioAction(PrefsSide side, int row);
    void TWBlackWood_GerberRadioAction(PrefsSide side, int row);
    void TWDefTo1NTRadioAction(PrefsSide side, int row, int column);
    void doACOLAert();

    // ---- Bidding system and the 1NT range ----
    void TWAmerStdRadioAction(int row) { amerStdRadioAction(PrefsSide::NorthSouth, row); }
    void TWEnemyAmerStdRadioAction(int row) { amerStdRadioAction(PrefsSide::EastWest, row); }
    void TWWkNTCheckboxAction(bool on) { weakNotrumpCheckboxAction(PrefsSide::NorthSouth, on); }
    void TWEnemyWkNTCheckboxAction(bool on) { weakNotrumpCheckboxAction(PrefsSide::EastWest, on); }
    void TWNo_TrumpRadioAction(int row) { noTrumpRadioAction(PrefsSide::NorthSouth, row); }
    void TWEnemyNo_TrumpRadioAction(int row) { noTrumpRadioAction(PrefsSide::EastWest, row); }
    void doNo_TrumpRadioAlert();
    void TWNo_TrumpRadioReset();
    void TWEnemyNo_TrumpRadioReset();

    // ---- Convention Alerts pane ----
    void alertCheckboxAction(const QString& key, bool on);

private:
    void amerStdRadioAction(PrefsSide side, int row);
    void weakNotrumpCheckboxAction(PrefsSide side, bool on);
    void noTrumpRadioAction(PrefsSide side, int row);

    // Levels (prefs_levels.cpp).
    void applyLevelPreset(int level);
    void enableBasicOrIntermediate(int level);
    void suspendedSlamStep(bool advanced);
    void enableEveryConventionControl();
    void advancedRuleA();
    void advancedRuleB();
    void advancedRuleC(PrefsSide side);
    void ruleD();
    void enableNYCheckbox();

    // Panes (prefs_panes.cpp).
    QWidget* buildGeneralPane();
    QWidget* buildConventionsPane(PrefsSide side);
    QWidget* buildConventionAlertsPane();
    QWidget* buildScorePane();

    QPointer<platform::PreferencesWindowBase> m_window;
    std::array<SideOutlets, 2> m_sides;
    QMap<QString, QPointer<QCheckBox>> m_options;
    QMap<QString, QPointer<QCheckBox>> m_alerts;
    QMap<QString, QWidget*> m_panes;
};
