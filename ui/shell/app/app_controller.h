// AppController: the program's life from start-up to shut-down.
//
// At start-up it registers the settings, puts the game record into its start-up state, copies
// every setting into the record's option and convention bytes and shows the main window,
// which deals the first hand. Quitting (the menu, or closing the table's window) goes through
// the exit window, which shows the rubbers won in this run and in all runs and stores the new
// totals; its Cancel keeps the program running. At the very end the slam conventions that the
// bidding suspended are switched back and the saved-hand slot in focus is stored.
#pragma once

#include <QAction>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>

#include <functional>

#include "ui/platform/application.h"

class ExitWindow;
class MainWindowController;

class AppController : public QObject {
    Q_OBJECT

public:
    explicit AppController(QObject* parent = nullptr);
    ~AppController() override;

    // ---- Start-up ----
    // Registers the settings, sets the record's start-up values, copies the settings in and
    // builds the main window (not shown yet).
    void awakeFromNib();
    void initUserDefaults();
    void initStartupValues();
    // Shows the main window (the first deal), then restores the saved-hand slot in focus.
    void applicationDidFinishLaunching();
    void displayMainWindow();

    // ---- Menu commands ----
    void displayPreferencesWindow();
    void openHomePageInBrowser();

    // ---- Shut-down ----
    platform::Application::TerminateReply applicationShouldTerminate();
    void calculateAndDisplayWinsToExitWindow();
    void displayExitWindow();
    void applicationExitWindowExitAction();
    void applicationExitWindowCancelAction();
    void applicationExitWindowResetAction();
    void applicationWillTerminate();

    // Set by the exit window's reset: the next totals leave this run's rubbers out.
    bool resetButton() const { return m_resetButton; }
    void setResetButton(bool reset) { m_resetButton = reset; }

    MainWindowController* mainWindowController() const { return m_mainWindowController; }
    ExitWindow* exitWindow() const;

    // ---- The preferences controllers ----
    // The controller kept without a window: any object with a
    // doGerberChangeBackSetPrefEnabled() slot.
    void setPrefsWindowController(QObject* controller);
    // The shared preferences window's controller, made on first use: any object with the slots
    // showWindow(), levelBasicSetPrefsEnabled(), levelIntermediateSetPrefsEnabled() and
    // levelAdvancedSetPrefsEnabled(). "Preferences..." is enabled only once there is one.
    void setSharedPrefsWindowController(std::function<QObject*()> sharedController);
    QAction* preferencesMenuItem() const { return m_preferencesMenuItem; }

private:
    void connectBiddingBox();
    void connectPlayTable();
    void reportUnreadableSettings();
    bool handPlayedOut() const;
    void invokeOnMainWindow(const char* method, QObject* sender);

    MainWindowController* m_mainWindowController = nullptr;
    QPointer<ExitWindow> m_exitWindow;
    QPointer<QObject> m_prefsWindowController;
    std::function<QObject*()> m_sharedPrefsWindowController;
    QPointer<QAction> m_preferencesMenuItem;
    bool m_resetButton = false;
    // The settings a damaged file left unreadable, named to the user after launch.
    QStringList m_unreadableSettings;
    // The settings file could not be read in full at launch.
    bool m_settingsFileDamaged = false;
    // The running totals as they stood at launch; a reset makes the run's rubbers so far count
    // for nothing.
    int m_totalWeAtLaunch = 0;
    int m_totalTheyAtLaunch = 0;
};
