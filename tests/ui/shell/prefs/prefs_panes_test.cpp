// The preferences window, the General and Score panes and the Convention Alerts pane: each
// control writes its default and its byte of the record at once.
#include <QCheckBox>

#include "engine/core/types.h"
#include "tests/ui/shell/prefs/prefs_fixture.h"
#include "ui/platform/preferences_window_base.h"
#include "ui/shell/app/app_controller.h"

namespace {

// The tests here work the window's own controls and then compare three places that must agree: the
// control on screen, the stored default and the byte of the shared record. The fixture has already
// copied the registered defaults into the record and built the window, so a test starts from those
// values and a first click switches away from them. Where a click raises a question, its answer is
// queued with the responder beforehand, because the alert is answered while the click is still
// running. The menu test at the end does without the fixture and reaches the shared controller
// through the application's menu item. This list holds the panes in toolbar order, so comparing
// against it checks position and duplicates as well as presence.
const QStringList kAllPanes = {"General", "Conventions", "Enemy Conventions", "Convention Alerts",
                               "Score"};

// The window pointer is asserted rather than expected because the following lines dereference it.
TEST_F(PrefsTest, TheWindowHasItsFivePanesInOrder) {
    ASSERT_NE(prefs->window(), nullptr);
    EXPECT_EQ(prefs->window()->toolbarItemIdentifiers(), kAllPanes);
    for (const QString& pane : kAllPanes) EXPECT_NE(prefs->window()->paneView(pane), nullptr);
    EXPECT_EQ(prefs->window()->selectedPane(), "General");
}

TEST_F(PrefsTest, StoppedConventionAlertsKeepTheirPaneOffTheToolbar) {
    // Stopped in an earlier run: the pane is not offered when the window opens.
    defaults().setBool("TWStopConvAlerts", true);
    // The fixture's window was loaded before the key was set, so a second controller is needed to
    // see what loading does with a stored stop.
    PrefsWindowController reopened;
    reopened.loadWindow();
    EXPECT_FALSE(reopened.window()->hasToolbarItem("Convention Alerts"));
    // Put back so that the stored value agrees again with the unchecked box of the fixture's
    // window, which the rest of the test uses.
    defaults().setBool("TWStopConvAlerts", false);

    // Checked and unchecked again (twice): the pane goes, then comes back once, fourth.
    QCheckBox* stop = prefs->TWStopConvAlertCheckbox;
    stop->click();
    EXPECT_EQ(g().optStopConvAlerts, 1);
    EXPECT_TRUE(defaults().boolForKey("TWStopConvAlerts"));
    EXPECT_EQ(prefs->window()->toolbarItemIdentifiers(),
              QStringList({"General", "Conventions", "Enemy Conventions", "Score"}));
    stop->click();
    // The box is already off, so another click would switch it on. Calling the action directly
    // repeats "off", and the full list compared below would show a pane inserted twice or in the
    // wrong place.
    prefs->TWStopConvAlertCheckboxAction(false);
    EXPECT_EQ(g().optStopConvAlerts, 0);
    EXPECT_FALSE(defaults().boolForKey("TWStopConvAlerts"));
    EXPECT_EQ(prefs->window()->toolbarItemIdentifiers(), kAllPanes);
}

TEST_F(PrefsTest, EachOptionCheckboxWritesItsDefaultAndItsByte) {
    struct Case {
        const char* key;
        Member member;
    };
    const Case cases[] = {
        {"TWTricks", &AGlobal::optTricks},
        {"TWPlaySounds", &AGlobal::optPlaySounds},
        {"TWCursorAlert", &AGlobal::optCursorAlert},
        {"TWHighlightCard", &AGlobal::optHighlightCard},
        {"TWAlertBeep", &AGlobal::optAlertBeep},
        {"TWVisualBidding", &AGlobal::optVisualBidding},
        {"TWRevoke", &AGlobal::optRevoke},
        {"TWAnimate", &AGlobal::optAnimate},
        {"TWShowHCPs", &AGlobal::optShowHCPs},
    };
    for (const Case& c : cases) {
        QCheckBox* box = prefs->optionCheckbox(c.key);
        ASSERT_NE(box, nullptr) << c.key;
        // Read before the first click, since the clicks overwrite the stored value.
        const bool registered = defaults().boolForKey(c.key);
        EXPECT_EQ(box->isChecked(), registered) << c.key;
        // Each click toggles the box, so the opposite state has to come first. An option
        // registered as on is expected off, then on, and so ends at its registered value.
        for (bool on : {!registered, registered}) {
            box->click();
            EXPECT_EQ(defaults().boolForKey(c.key), on) << c.key;
            EXPECT_EQ(g().*c.member, on ? 1 : 0) << c.key;
        }
    }
}

TEST_F(PrefsTest, QuickBidNeedsFastPlay) {
    QCheckBox* fastPlay = prefs->optionCheckbox("TWFastPlay");
    QCheckBox* quickBid = prefs->quickBidCheckbox;
    // This relies on the registered state: Fast Play on and Quick Bid off. With Fast Play off the
    // box would be disabled and the click would do nothing.
    quickBid->click();
    EXPECT_EQ(g().optQuickBid, 1);
    EXPECT_TRUE(defaults().boolForKey("TWQuickBid"));

    // Fast Play off: Quick Bid goes off everywhere and cannot be chosen.
    fastPlay->click();
    EXPECT_EQ(g().optFastPlay, 0);
    EXPECT_FALSE(defaults().boolForKey("TWFastPlay"));
    EXPECT_EQ(g().optQuickBid, 0);
    EXPECT_FALSE(defaults().boolForKey("TWQuickBid"));
    EXPECT_FALSE(quickBid->isChecked());
    EXPECT_FALSE(quickBid->isEnabled());

    // Should it be sent all the same, it is refused with a message.
    responder.acceptAlerts(1);
    // Qt ignores click() on a disabled button, so the action is called directly to reach the
    // refusal.
    prefs->TWQuickBidCheckboxAction(true);
    // The whole list of messages is compared, which also shows that switching Fast Play off raised
    // no alert of its own.
    EXPECT_EQ(responder.alertMessages(),
              QStringList{"You cannot use Quick Bid when Fast Play is unchecked. "});
    EXPECT_EQ(responder.alerts().first().informative, "");
    EXPECT_EQ(g().optQuickBid, 0);
    EXPECT_FALSE(defaults().boolForKey("TWQuickBid"));
    EXPECT_FALSE(quickBid->isChecked());

    // Fast Play on again: Quick Bid can be chosen, and stays off until it is.
    fastPlay->click();
    EXPECT_TRUE(quickBid->isEnabled());
    EXPECT_FALSE(quickBid->isChecked());
    // The earlier choice of Quick Bid is not remembered: it was on before Fast Play went off, and
    // it does not come back.
    EXPECT_EQ(g().optQuickBid, 0);
}

TEST_F(PrefsTest, ChicagoStartsANewSetAndRubberScoringDropsNY) {
    // West, so that the East expected after the switch cannot be a value left from before.
    g().dealerSeat = kWest;
    // The table takes five values for a size of 4, slot 0 included. The non-zero ones give the
    // reset something to clear.
    g().chicagoState = {0, 3, 2, 60, 40};
    g().scoreEntriesNs = {60, 50};
    g().scoreEntriesEw = {120};
    g().callTrickValue = 90;
    EXPECT_FALSE(prefs->TWNYCheckbox->isEnabled());

    // The rubber in progress ends: the user says so.
    responder.answerNextAlert(QStringLiteral("Change Scoring"));
    click(prefs->TWChicagoRadio, 1);
    EXPECT_EQ(defaults().integerForKey("TWScoring"), 1);
    EXPECT_EQ(g().scoringMode, 1);
    EXPECT_EQ(g().dealerSeat, kEast);
    EXPECT_EQ(g().chicagoState, (Table1<std::int32_t, 4>{0, 0, 0, 0, 0}));
    EXPECT_TRUE(g().scoreEntriesNs.empty());
    EXPECT_TRUE(g().scoreEntriesEw.empty());
    EXPECT_EQ(g().callTrickValue, 0);
    EXPECT_EQ(g().newHandOnNextBidClick, 1);
    // Asserted, because a click on a disabled box would be ignored and the N-Y checks below would
    // fail for the wrong reason.
    ASSERT_TRUE(prefs->TWNYCheckbox->isEnabled());

    prefs->TWNYCheckbox->click();
    EXPECT_EQ(g().optNY, 1);
    EXPECT_TRUE(defaults().boolForKey("TWNY"));

    // Back to rubber bridge: N-Y is off in the record and on screen, and still stored.
    g().scoreEntriesNs = {30};
    responder.answerNextAlert(QStringLiteral("Change Scoring"));
    click(prefs->TWChicagoRadio, 0);
    EXPECT_EQ(defaults().integerForKey("TWScoring"), 0);
    EXPECT_EQ(g().scoringMode, 0);
    EXPECT_EQ(g().optNY, 0);
    EXPECT_FALSE(prefs->TWNYCheckbox->isChecked());
    EXPECT_FALSE(prefs->TWNYCheckbox->isEnabled());
    // Here the default and the record differ on purpose: the record's N-Y is 0 while the stored
    // choice survives. Choosing a level that returns to rubber scoring clears the stored key too.
    EXPECT_TRUE(defaults().boolForKey("TWNY"));
    EXPECT_TRUE(g().scoreEntriesNs.empty());
    EXPECT_EQ(responder.alerts().size(), 2);
}

// Another way of scoring ends the rubber in progress: the user is asked first, and "Cancel"
// leaves the scoring and the sheet as they were. The way of scoring in force, chosen again,
// changes nothing and asks nothing.
TEST_F(PrefsTest, ChangingTheScoringAsksBeforeEndingTheRubberInProgress) {
    g().scoringMode = 0;
    g().dealerSeat = kWest;
    g().scoreRows[1][1] = 120;
    g().scoreRows[1][6] = 120;
    g().scoreRows[5][1] = 60;
    g().scoreRows[5][6] = 60;
    g().scoreEntriesNs = {30};
    g().nsVulnerable = 1;
    // A copy, not a reference: a reference would compare the record with itself and could never
    // show a change.
    const auto rows = g().scoreRows;

    // No answer is queued, since row 0 is the scoring already in force and no question may appear.
    click(prefs->TWChicagoRadio, 0);
    EXPECT_TRUE(responder.alerts().isEmpty());
    EXPECT_EQ(g().scoreEntriesNs, (std::vector<std::int32_t>{30}));

    responder.answerNextAlert(QStringLiteral("Cancel"));
    click(prefs->TWChicagoRadio, 1);
    ASSERT_EQ(responder.alerts().size(), 1);
    EXPECT_EQ(responder.alerts()[0].message,
              QStringLiteral("Change to Chicago scoring and end the rubber in progress?"));
    EXPECT_EQ(g().scoringMode, 0);
    EXPECT_EQ(defaults().integerForKey("TWScoring"), 0);
    // The clicked cell was Chicago's, so a cancelled change has to bring the selection back to row
    // 0, or the radio would contradict the record.
    EXPECT_EQ(prefs->TWChicagoRadio->selectedRow(), 0);
    EXPECT_EQ(g().scoreRows, rows);
    EXPECT_EQ(g().scoreEntriesNs, (std::vector<std::int32_t>{30}));
    EXPECT_EQ(g().dealerSeat, kWest);

    // Said so: the rubber's sheet is given up whole, below the line as well as above it.
    responder.answerNextAlert(QStringLiteral("Change Scoring"));
    click(prefs->TWChicagoRadio, 1);
    EXPECT_EQ(g().scoringMode, 1);
    // The whole table must be zero, so the four cells filled above (120 twice, 60 twice) are all
    // covered.
    EXPECT_EQ(g().scoreRows, (Table1<Table1<std::int32_t, 6>, 6>{}));
    EXPECT_TRUE(g().scoreEntriesNs.empty());
}

TEST_F(PrefsTest, EachConventionAlertSwitchHasItsOwnKey) {
    struct Case {
        const char* key;
        Member member;
    };
    const Case cases[] = {
        {"TWBlackW", &AGlobal::alertBlackW},
        {"TWConsultM", &AGlobal::alertConsultM},
        {"TWCueB", &AGlobal::alertCueB},
        {"TWRevDrury", &AGlobal::alertRevDrury},
        {"TWGerb", &AGlobal::alertGerb},
        {"TWGambling3NT", &AGlobal::alertGambling3NT},
        {"TWHerbNegB", &AGlobal::alertHerbNegB},
        {"TWIntermJpOvercall", &AGlobal::alertIntermJpOvercall},
        {"TWInvertMinorR", &AGlobal::alertInvertMinorR},
        {"TWJumpB", &AGlobal::alertJumpB},
        {"TWJumpShift", &AGlobal::alertJumpShift},
        {"TWLead_DirBid", &AGlobal::alertLeadDirBid},
        {"TWLimitR", &AGlobal::alertLimitR},
        {"TWMaxOverCallDb", &AGlobal::alertMaxOverCallDb},
        {"TWMichaelsCB", &AGlobal::alertMichaelsCB},
        {"TWNegDbl", &AGlobal::alertNegDbl},
        {"TWNwMinF", &AGlobal::alertNwMinF},
        {"TWPre_empt", &AGlobal::alertPreempt},
        {"TWReverse", &AGlobal::alertReverse},
        {"TWRKB", &AGlobal::alertRKB},
        {"TWSplintB", &AGlobal::alertSplintB},
        {"TWStayman", &AGlobal::alertStayman},
        {"TWSupportDblAlert", &AGlobal::alertSupportDblAlert},
        {"TWTransfB", &AGlobal::alertTransfB},
        {"TWTruscottB", &AGlobal::alertTruscottB},
        {"TW2OpGameF", &AGlobal::alert2OpGameF},
        {"TWTwoOver1", &AGlobal::alertTwoOver1},
        {"TWUnusualNT", &AGlobal::alertUnusualNT},
        {"TWWkHelpB", &AGlobal::alertWkHelpB},
        {"TWWkJpOvercall", &AGlobal::alertWkJpOvercall},
        {"TWWk2Open", &AGlobal::alertWk2Open},
        {"TW2NTJacobyR", &AGlobal::alert2NTJacobyR},
        {"TW4thSuitF", &AGlobal::alert4thSuitF},
        {"TW5NTGrandSlamF", &AGlobal::alert5NTGrandSlamF},
        {"TW1NTForcing", &AGlobal::alert1NTForcing},
    };
    // The switches are left off as the loop goes on, so the checks after it see the state with
    // every listed alert off.
    for (const Case& c : cases) {
        QCheckBox* box = prefs->alertCheckbox(c.key);
        ASSERT_NE(box, nullptr) << c.key;
        EXPECT_TRUE(box->isChecked()) << c.key;
        box->click();
        EXPECT_EQ(g().*c.member, 0) << c.key;
        // An empty QVariant is not equal to QVariant(0), so this needs a zero actually held under
        // the key.
        EXPECT_EQ(defaults().objectForKey(c.key), QVariant(0)) << c.key;
    }
    // All off, and nothing else moved: the like-named convention switches are their own keys.
    EXPECT_TRUE(defaults().boolForKey("TWNgDbl"));
    // The pairs differ by little: TWSupportDbl is the convention and TWSupportDblAlert its alert,
    // and likewise TW1NTForce and TW1NTForcing. A mixed-up key would have switched the convention
    // off.
    EXPECT_TRUE(defaults().boolForKey("TWSupportDbl"));
    EXPECT_TRUE(defaults().boolForKey("TW1NTForce"));
    EXPECT_EQ(g().nsNegDbl, 1);
    EXPECT_EQ(g().nsForcing1NT, 1);
    prefs->alertCheckbox("TWNegDbl")->click();
    EXPECT_EQ(g().alertNegDbl, 1);
    EXPECT_EQ(defaults().objectForKey("TWNegDbl"), QVariant(1));
}

TEST(PreferencesMenuTest, PreferencesOpensTheWindowWithTheStoredLevelsControls) {
    // Drops a shared controller an earlier test may have made, so that the window seen below is
    // built by this menu item.
    PrefsWindowController::resetSharedForTesting();
    AppController app;
    PrefsWindowController windowless;
    app.setPrefsWindowController(&windowless);
    // The shared controller is handed over as a function, so it is fetched when the function is
    // called and not at this line.
    app.setSharedPrefsWindowController(
        []() -> QObject* { return &PrefsWindowController::sharedPrefsWindowController(); });
    app.awakeFromNib();
    QAction* item = app.preferencesMenuItem();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), "Preferences...");
    EXPECT_TRUE(item->isEnabled());

    // Written after the application has woken and before the item is triggered, so the checks pass
    // only if opening the window follows the level stored at that moment.
    defaults().setInteger("TWLevel", 0);
    item->trigger();
    PrefsWindowController& shared = PrefsWindowController::sharedPrefsWindowController();
    ASSERT_NE(shared.window(), nullptr);
    EXPECT_TRUE(shared.window()->isVisible());
    // Basic: the optional conventions cannot be chosen, the level radio shows Basic.
    EXPECT_FALSE(shared.conventionCheckbox(PrefsSide::NorthSouth, "RKC")->isEnabled());
    // An enabled box beside the disabled one shows that Basic closes particular conventions and
    // not the whole pane.
    EXPECT_TRUE(shared.conventionCheckbox(PrefsSide::EastWest, "HelpBid")->isEnabled());
    EXPECT_EQ(shared.TWLevelRadioButton->selectedRow(), 0);
    shared.window()->orderOut();
    // Leaves no shared controller, with its Basic controls, to the tests that follow.
    PrefsWindowController::resetSharedForTesting();
}

}  // namespace
