// The settings: every user default the program registers, with its type and default, and the
// copy of the whole set into the game record's option and convention bytes at start-up.
//
// The registered defaults are the Advanced level's preset; "TWLevel" is 2. Each convention
// exists twice, "TW" + suffix for North-South and "TWEnemy" + suffix for East-West. The
// running totals of rubbers won ("CummulativeNSwins", "CummulativeWEwins") are not registered:
// they read 0 until the exit window first stores them.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

// The keys of the running totals of rubbers won, spelled as stored.
extern const QString kCumulativeNsWinsKey;  // "CummulativeNSwins"
extern const QString kCumulativeEwWinsKey;  // "CummulativeWEwins"
// The saved-hand slot in focus, 1 to 6.
extern const QString kSavedHandFocusKey;  // "TWSvHdFocus"

struct RegisteredSetting {
    enum class Type { Bool, Int };
    QString key;
    Type type = Type::Bool;
    int defaultValue = 0;
    // The values an Int setting may take (a radio group, the level, the slot in focus).
    int minimum = 0;
    int maximum = 1;
};

// Every registered setting, in the order of the settings table.
const QList<RegisteredSetting>& registeredSettings();

// The dictionary of registered defaults: bool keys as booleans, int keys as integers.
QVariantMap registeredDefaultsDictionary();

// Registers the defaults with the standard user defaults.
void registerDefaultSettings();

// Drops stored values that a damaged settings file left unreadable: a value of a registered
// key that does not read as its type or lies outside its range, and a running total that is
// not a whole number. The key then reads its registered default (or 0). Returns the keys
// dropped.
QStringList discardUnreadableSettings();

// Copies every registered setting but "TWSvHdFocus" into its game-record members, in the
// settings table's order: the level, the radio groups of both sides, the scoring, every
// on/off setting, Quick Bid off without Fast Play, then the defences to 1NT.
void setCPPPrefstoCocoaPrefValues();

// The nine defence-to-1NT members of a side := 0.
void initializeTWDefTo1NT();
void initializeTWEnemyDefTo1NT();

// Writes one setting's value into its game-record members as the start-up copy does: an
// on/off key sets its member; a radio group (the system, Blackwood or Gerber, jump overcalls,
// two-bids, the 1NT range) sets its members one-hot and a value outside the group changes
// nothing; a defence to 1NT clears the side's nine members and sets the chosen one. The level,
// the scoring and the slot in focus have steps of their own and are not handled here. Returns
// false for a key without members of its own.
bool copySettingValueToRecord(const QString& key, int value);
