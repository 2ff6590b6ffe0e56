/*
 * Static tables tie each user-default key to its type, default and range and, for an on/off key,
 * to a pointer to its AGlobal member. The list of settings, the dictionary of defaults, the check
 * of stored values and both ways of copying into the shared record run off these tables, so a new
 * on/off setting needs just a row. Int settings have no member in their row and are copied by
 * named steps instead, which turn a number into one-hot flags. The full copy reads the user
 * defaults as they stand at that moment, so registering defaults and discarding unreadable values
 * affect the record only when done before it.
 */
#include "ui/shell/prefs/settings_registry.h"

#include <array>

#include "engine/core/global.h"
#include "ui/platform/user_defaults.h"

// The spelling is part of the stored format: with a corrected spelling the totals already saved
// would no longer be found.
const QString kCumulativeNsWinsKey = QStringLiteral("CummulativeNSwins");
const QString kCumulativeEwWinsKey = QStringLiteral("CummulativeWEwins");
// The same key is spelled out again in the options table and in registeredSettings(), and the
// three must agree.
const QString kSavedHandFocusKey = QStringLiteral("TWSvHdFocus");

namespace {

using Type = RegisteredSetting::Type;
using Member = Flag AGlobal::*;

// Display, play and game options. The level, the scoring and the slot in focus have no
// single member (the copy treats them apart).
struct OptionRow {
    // The full key, unlike the suffix of a convention row. A plain char pointer lets the table be
    // constexpr, which a QString would not.
    const char* key;
    Type type;
    // For a Bool row 0 or 1, turned into a real boolean when the defaults dictionary is built.
    int defaultValue;
    // The largest value accepted from storage for an Int row; a Bool row does not use it in the
    // check. There is no minimum beside it, because registeredSettings() supplies that.
    int maximum;
    // Null for a setting that is not a single flag. The loops over the options test for null
    // before writing through it.
    Member member;
};
// Row order is also the order of registeredSettings(), and so of the keys that
// discardUnreadableSettings() reports.
constexpr std::array kOptions = {
    OptionRow{"TWVisualBidding", Type::Bool, 1, 1, &AGlobal::optVisualBidding},
    OptionRow{"TWFastPlay", Type::Bool, 1, 1, &AGlobal::optFastPlay},
    OptionRow{"TWShowHCPs", Type::Bool, 1, 1, &AGlobal::optShowHCPs},
    OptionRow{"TWQuickBid", Type::Bool, 0, 1, &AGlobal::optQuickBid},
    OptionRow{"TWTricks", Type::Bool, 1, 1, &AGlobal::optTricks},
    OptionRow{"TWRevoke", Type::Bool, 0, 1, &AGlobal::optRevoke},
    OptionRow{"TWAnimate", Type::Bool, 1, 1, &AGlobal::optAnimate},
    OptionRow{"TWHighlightCard", Type::Bool, 1, 1, &AGlobal::optHighlightCard},
    OptionRow{"TWAlertBeep", Type::Bool, 1, 1, &AGlobal::optAlertBeep},
    OptionRow{"TWPlaySounds", Type::Bool, 1, 1, &AGlobal::optPlaySounds},
    OptionRow{"TWCursorAlert", Type::Bool, 1, 1, &AGlobal::optCursorAlert},
    OptionRow{"TWStopConvAlerts", Type::Bool, 0, 1, &AGlobal::optStopConvAlerts},
    OptionRow{"TWLevel", Type::Int, 2, 2, nullptr},
    OptionRow{"TWScoring", Type::Int, 0, 1, nullptr},
    OptionRow{"TWNY", Type::Bool, 0, 1, &AGlobal::optNY},
    OptionRow{"TWSvHdFocus", Type::Int, 1, 6, nullptr},
};

// Conventions: "TW" + suffix for North-South, "TWEnemy" + suffix for East-West. The radio
// groups (Int) set their members in the copy's own steps.
struct ConventionRow {
    // The part of the key shared by both sides. It must not begin with "Enemy", or the North-South
    // key would be taken for an East-West one when it is split again.
    const char* suffix;
    Type type;
    // One default serves both sides, so the two partnerships start with the same conventions.
    int defaultValue;
    int maximum;
    // Either both members are set or both are null: the copying code tests this one alone and then
    // also writes through the East-West pointer.
    Member northSouth;
    Member eastWest;
};
// The rows with null members are numbered choices, each of which needs a branch of its own in
// copySettingValueToRecord() and a step in the full copy. A new Int row without them would be
// registered but never reach the record.
constexpr std::array kConventions = {
    ConventionRow{"AmerStd", Type::Int, 0, 1, nullptr, nullptr},
    ConventionRow{"BlackWood_Gerber", Type::Int, 0, 1, nullptr, nullptr},
    ConventionRow{"JpOverCall", Type::Int, 0, 1, nullptr, nullptr},
    ConventionRow{"Wk2Bid", Type::Int, 0, 1, nullptr, nullptr},
    ConventionRow{"No_Trump", Type::Int, 1, 2, nullptr, nullptr},
    ConventionRow{"HerbNeg", Type::Bool, 0, 1, &AGlobal::nsHerbNeg, &AGlobal::ewHerbertNegatives},
    ConventionRow{"Benj2", Type::Bool, 0, 1, &AGlobal::nsBenj, &AGlobal::ewBenjaminTwos},
    ConventionRow{"WkNT", Type::Bool, 0, 1, &AGlobal::nsWeakNotrump, &AGlobal::ewWeakNt},
    ConventionRow{"RKC", Type::Bool, 1, 1, &AGlobal::nsRkc, &AGlobal::ewRkc},
    ConventionRow{"Drury", Type::Bool, 1, 1, &AGlobal::nsDrury, &AGlobal::ewDrury},
    ConventionRow{"InvertMinor", Type::Bool, 1, 1, &AGlobal::nsZelInvMinorR,
                  &AGlobal::ewZelInvertedMinors},
    ConventionRow{"LmtR", Type::Bool, 1, 1, &AGlobal::nsLmtR, &AGlobal::ewLimitRaises},
    ConventionRow{"Michaels", Type::Bool, 1, 1, &AGlobal::nsMichaelsCueB,
                  &AGlobal::ewMichaelsCueBid},
    ConventionRow{"Top_Bottom", Type::Bool, 0, 1, &AGlobal::nsMichaels2Higher,
                  &AGlobal::ewMichaelsTopAndBottom},
    ConventionRow{"NgDbl", Type::Bool, 1, 1, &AGlobal::nsNegDbl, &AGlobal::ewNegDbl},
    ConventionRow{"NwMnF", Type::Bool, 1, 1, &AGlobal::nsNwMinor, &AGlobal::ewNwMinor},
    ConventionRow{"RevSign", Type::Bool, 0, 1, &AGlobal::nsRevSign, &AGlobal::ewReverseSignals},
    ConventionRow{"Splinter", Type::Bool, 1, 1, &AGlobal::nsSplinter, &AGlobal::ewSplinter},
    ConventionRow{"SupportDbl", Type::Bool, 1, 1, &AGlobal::nsSupportDb, &AGlobal::ewSupportDb},
    ConventionRow{"TransfBd", Type::Bool, 1, 1, &AGlobal::nsJtb, &AGlobal::ewJacobyTransfers},
    ConventionRow{"MajOnly", Type::Bool, 1, 1, &AGlobal::nsMajOnly,
                  &AGlobal::ewTransfersMajorsOnly},
    ConventionRow{"HelpBid", Type::Bool, 0, 1, &AGlobal::nsHelpSuitG, &AGlobal::ewHelpSuitG},
    ConventionRow{"1NTForce", Type::Bool, 1, 1, &AGlobal::nsForcing1NT, &AGlobal::ewForcing1NT},
    ConventionRow{"2NTJacoby", Type::Bool, 1, 1, &AGlobal::nsJacoby2NT, &AGlobal::ewJacoby2NT},
    ConventionRow{"Truscott", Type::Bool, 0, 1, &AGlobal::nsModernTkOutResponse,
                  &AGlobal::ewModernTakeoutResponses},
    ConventionRow{"DefTo1NT", Type::Int, 5, 9, nullptr, nullptr},
    ConventionRow{"Lebensohl", Type::Bool, 0, 1, &AGlobal::nsLebensohl, &AGlobal::ewLebensohl},
};

// Convention Alerts: one key each, the same for both sides, all on by default.
struct AlertRow {
    const char* key;
    // Must not be null, since the alert loops write through it without a test.
    Member member;
};
constexpr std::array kAlerts = {
    AlertRow{"TWBlackW", &AGlobal::alertBlackW},
    AlertRow{"TWConsultM", &AGlobal::alertConsultM},
    AlertRow{"TWCueB", &AGlobal::alertCueB},
    AlertRow{"TWRevDrury", &AGlobal::alertRevDrury},
    AlertRow{"TWGerb", &AGlobal::alertGerb},
    AlertRow{"TWGambling3NT", &AGlobal::alertGambling3NT},
    AlertRow{"TWHerbNegB", &AGlobal::alertHerbNegB},
    AlertRow{"TWIntermJpOvercall", &AGlobal::alertIntermJpOvercall},
    AlertRow{"TWInvertMinorR", &AGlobal::alertInvertMinorR},
    AlertRow{"TWJumpB", &AGlobal::alertJumpB},
    AlertRow{"TWJumpShift", &AGlobal::alertJumpShift},
    AlertRow{"TWLead_DirBid", &AGlobal::alertLeadDirBid},
    AlertRow{"TWLimitR", &AGlobal::alertLimitR},
    AlertRow{"TWMaxOverCallDb", &AGlobal::alertMaxOverCallDb},
    AlertRow{"TWMichaelsCB", &AGlobal::alertMichaelsCB},
    AlertRow{"TWNegDbl", &AGlobal::alertNegDbl},
    AlertRow{"TWNwMinF", &AGlobal::alertNwMinF},
    AlertRow{"TWPre_empt", &AGlobal::alertPreempt},
    AlertRow{"TWReverse", &AGlobal::alertReverse},
    AlertRow{"TWRKB", &AGlobal::alertRKB},
    AlertRow{"TWSplintB", &AGlobal::alertSplintB},
    AlertRow{"TWStayman", &AGlobal::alertStayman},
    AlertRow{"TWSupportDblAlert", &AGlobal::alertSupportDblAlert},
    AlertRow{"TWTransfB", &AGlobal::alertTransfB},
    AlertRow{"TWTruscottB", &AGlobal::alertTruscottB},
    AlertRow{"TW2OpGameF", &AGlobal::alert2OpGameF},
    AlertRow{"TWTwoOver1", &AGlobal::alertTwoOver1},
    AlertRow{"TWUnusualNT", &AGlobal::alertUnusualNT},
    AlertRow{"TWWkHelpB", &AGlobal::alertWkHelpB},
    AlertRow{"TWWkJpOvercall", &AGlobal::alertWkJpOvercall},
    AlertRow{"TWWk2Open", &AGlobal::alertWk2Open},
    AlertRow{"TW2NTJacobyR", &AGlobal::alert2NTJacobyR},
    AlertRow{"TW4thSuitF", &AGlobal::alert4thSuitF},
    AlertRow{"TW5NTGrandSlamF", &AGlobal::alert5NTGrandSlamF},
    AlertRow{"TW1NTForcing", &AGlobal::alert1NTForcing},
};

// The defence to the opponents' 1NT by stored value (2 x row + column of its matrix); value 8
// selects nothing.
struct DefenceRow {
    // Null in both columns stands for a choice that sets no flag.
    Member northSouth;
    Member eastWest;
};
// The position of a row is the stored number, so reordering rows would change the meaning of saved
// settings. The registered default 5 is row 2, column 1 of the matrix (2 x 2 + 1) and selects the
// natural defence. The ten rows match the maximum of 9 in the "DefTo1NT" row.
constexpr std::array<DefenceRow, 10> kDefencesTo1NT = {
    DefenceRow{&AGlobal::nsAstro, &AGlobal::ewAstro},
    DefenceRow{&AGlobal::nsDont, &AGlobal::ewDont},
    DefenceRow{&AGlobal::nsBecker, &AGlobal::ewBecker},
    DefenceRow{&AGlobal::nsLandy, &AGlobal::ewLandy},
    DefenceRow{&AGlobal::nsBrozel, &AGlobal::ewBrozel},
    DefenceRow{&AGlobal::nsNatural, &AGlobal::ewNatural},
    DefenceRow{&AGlobal::nsCappelletti, &AGlobal::ewCappelletti},
    DefenceRow{&AGlobal::nsRpstra, &AGlobal::ewRpstra},
    DefenceRow{nullptr, nullptr},
    DefenceRow{&AGlobal::nsTransfOver, &AGlobal::ewTransferOvercalls},
};

QString northSouthKey(const ConventionRow& row) {
    return QStringLiteral("TW") + row.suffix;
}
// The prefix is seven characters long, the length that copySettingValueToRecord() cuts off again;
// "RKC" gives "TWEnemyRKC".
QString eastWestKey(const ConventionRow& row) {
    return QStringLiteral("TWEnemy") + row.suffix;
}

platform::UserDefaults& defaults() {
    return platform::UserDefaults::standard();
}

// Record flags hold exactly 0 or 1, whatever nonzero number a setting carried.
Flag flagOf(bool on) {
    return on ? 1 : 0;
}

// A pair of members that a two-way radio group sets one-hot: value 0 selects the first.
void setPair(int value, Member first, Member second) {
    AGlobal& g = sharedGlobal();
    // Any other value leaves both members as they were. Without this test a value such as 2 would
    // clear both and leave the group with no choice at all.
    if (value != 0 && value != 1) return;
    g.*first = flagOf(value == 0);
    g.*second = flagOf(value == 1);
}

// The one-hot 1NT range of a side: 12-14, 15-17, 16-18.
void setNotrumpRange(int value, Member range12to14, Member range15to17, Member range16to18) {
    AGlobal& g = sharedGlobal();
    // A value outside the group keeps the present range. Inside it all three members are
    // rewritten, so no clearing is needed first: 2 gives 0, 0, 1.
    if (value < 0 || value > 2) return;
    g.*range12to14 = flagOf(value == 0);
    g.*range15to17 = flagOf(value == 1);
    g.*range16to18 = flagOf(value == 2);
}

// Visits the whole table, so a defence added there is cleared without a change here. True means
// North-South, false East-West.
void clearDefencesTo1NT(bool northSouth) {
    AGlobal& g = sharedGlobal();
    for (const DefenceRow& row : kDefencesTo1NT) {
        const Member member = northSouth ? row.northSouth : row.eastWest;
        if (member) g.*member = 0;
    }
}

// Only ever switches a flag on, so the caller must clear the side's defences first or two could be
// on together. A number outside the table sets nothing, and after the clearing that leaves the
// side with no defence, the same result as value 8.
void setDefenceTo1NT(int value, bool northSouth) {
    if (value < 0 || value >= static_cast<int>(kDefencesTo1NT.size())) return;
    const DefenceRow& row = kDefencesTo1NT[static_cast<std::size_t>(value)];
    const Member member = northSouth ? row.northSouth : row.eastWest;
    if (member) sharedGlobal().*member = 1;
}

// Clears both sides at once, weak and intermediate alike, a state that setPair() cannot produce
// because it always selects one of the two.
void clearJumpOvercalls() {
    AGlobal& g = sharedGlobal();
    g.nsWeakOvercall = 0;
    g.nsIntOvercall = 0;
    g.ewWeakJumpOvercalls = 0;
    g.ewIntermediateOvercalls = 0;
}

// Whether a stored value reads as a setting of this type and range.
bool isReadable(const QVariant& value, const RegisteredSetting& setting) {
    if (!value.isValid()) return false;
    // A true boolean is accepted for an Int setting as well, without the range test below.
    if (value.typeId() == QMetaType::Bool) return true;
    // Blanks around the text and its letter case do not count, so " YES " reads as "yes".
    const QString text = value.toString().trimmed().toLower();
    if (setting.type == Type::Bool) {
        if (text == QLatin1String("true") || text == QLatin1String("false") ||
            text == QLatin1String("yes") || text == QLatin1String("no")) {
            return true;
        }
        // Any number will do for an on/off setting, not just 0 and 1; text such as "maybe" fails.
        bool ok = false;
        text.toDouble(&ok);
        return ok;
    }
    // The whole text must be an integer within the range. For the slot in focus, 1 to 6, "3"
    // passes, while "0", "7" and "2.0" are refused.
    bool ok = false;
    const int number = text.toInt(&ok);
    return ok && number >= setting.minimum && number <= setting.maximum;
}

// Tests the form only, with no lower or upper limit of its own: "-4" passes, "12.5" and a number
// too large for an int do not.
bool isWholeNumber(const QVariant& value) {
    bool ok = false;
    value.toString().trimmed().toInt(&ok);
    return ok;
}

}  // namespace

const QList<RegisteredSetting>& registeredSettings() {
    // Built on the first call and kept for the rest of the run, so callers may hold the reference.
    static const QList<RegisteredSetting> settings = [] {
        QList<RegisteredSetting> list;
        for (const OptionRow& row : kOptions) {
            // Slots are counted from 1, so a stored 0 must be refused for this key, while 0 is a
            // proper choice in every other row.
            const int minimum = QLatin1String(row.key) == QLatin1String("TWSvHdFocus") ? 1 : 0;
            list.append(
                {QString::fromLatin1(row.key), row.type, row.defaultValue, minimum, row.maximum});
        }
        for (const ConventionRow& row : kConventions) {
            // The two sides of a convention stand next to each other in the list, North-South
            // first.
            list.append({northSouthKey(row), row.type, row.defaultValue, 0, row.maximum});
            list.append({eastWestKey(row), row.type, row.defaultValue, 0, row.maximum});
        }
        for (const AlertRow& row : kAlerts) {
            list.append({QString::fromLatin1(row.key), Type::Bool, 1, 0, 1});
        }
        return list;
    }();
    return settings;
}

QVariantMap registeredDefaultsDictionary() {
    QVariantMap dictionary;
    for (const RegisteredSetting& setting : registeredSettings()) {
        // The variant type matters: a Bool default goes in as true or false, not as the 0 or 1 of
        // the table.
        dictionary.insert(setting.key, setting.type == Type::Bool
                                           ? QVariant(setting.defaultValue != 0)
                                           : QVariant(setting.defaultValue));
    }
    return dictionary;
}

void registerDefaultSettings() {
    defaults().registerDefaults(registeredDefaultsDictionary());
}

QStringList discardUnreadableSettings() {
    QStringList dropped;
    for (const RegisteredSetting& setting : registeredSettings()) {
        // A key with nothing stored is passed over, so the returned list names only values that
        // were really removed.
        if (!defaults().hasStoredValue(setting.key)) continue;
        if (isReadable(defaults().objectForKey(setting.key), setting)) continue;
        defaults().removeObject(setting.key);
        dropped.append(setting.key);
    }
    // The running totals are not in the registered list, so the loop above never meets them. They
    // have no range either, which is why the plain whole-number test is used.
    for (const QString& key : {kCumulativeNsWinsKey, kCumulativeEwWinsKey}) {
        if (!defaults().hasStoredValue(key) || isWholeNumber(defaults().objectForKey(key))) {
            continue;
        }
        defaults().removeObject(key);
        dropped.append(key);
    }
    return dropped;
}

// Leaves North-South with no defence chosen; setDefenceTo1NT() has to follow if one is wanted.
void initializeTWDefTo1NT() {
    clearDefencesTo1NT(true);
}

void initializeTWEnemyDefTo1NT() {
    clearDefencesTo1NT(false);
}

bool copySettingValueToRecord(const QString& key, int value) {
    // Used by the on/off keys alone; the radio groups further down take the number itself.
    const Flag flag = flagOf(value != 0);
    for (const OptionRow& row : kOptions) {
        // A row without a member is passed over, so "TWLevel", "TWScoring" and "TWSvHdFocus" match
        // nothing here or below and end in the false return.
        if (row.member && key == QLatin1String(row.key)) {
            sharedGlobal().*row.member = flag;
            return true;
        }
    }
    // Alert keys begin with "TW" just as North-South conventions do, so they are compared whole
    // before the prefix is taken off. "TW1NTForcing" is an alert, "TW1NTForce" a convention.
    for (const AlertRow& row : kAlerts) {
        if (key == QLatin1String(row.key)) {
            sharedGlobal().*row.member = flag;
            return true;
        }
    }
    // "TWEnemy" has to be tried before plain "TW", which it also begins with. "TWEnemyRKC" then
    // gives the suffix "RKC" and the East-West member; cutting just two characters would give
    // "EnemyRKC", which matches no row.
    const bool eastWest = key.startsWith(QLatin1String("TWEnemy"));
    if (!eastWest && !key.startsWith(QLatin1String("TW"))) return false;
    const QString suffix = key.mid(eastWest ? 7 : 2);
    for (const ConventionRow& row : kConventions) {
        // A radio group or the 1NT defence does have a row, but without members, so it is skipped
        // here and handled by name below.
        if (suffix != QLatin1String(row.suffix) || !row.northSouth) continue;
        sharedGlobal().*(eastWest ? row.eastWest : row.northSouth) = flag;
        return true;
    }
    const auto is = [&suffix](const char* name) { return suffix == QLatin1String(name); };
    // From here on the result is true for a known group even when the number lies outside it and
    // the record stays unchanged: true means that the key was recognised, not that something was
    // written.
    if (is("AmerStd")) {
        eastWest ? setPair(value, &AGlobal::ewAmericanStandard, &AGlobal::ewAcol)
                 : setPair(value, &AGlobal::nsAmStd, &AGlobal::nsAcol);
    } else if (is("BlackWood_Gerber")) {
        eastWest ? setPair(value, &AGlobal::ewBlackwood, &AGlobal::ewGerber)
                 : setPair(value, &AGlobal::nsBlackwood, &AGlobal::nsGerber);
    } else if (is("JpOverCall")) {
        eastWest ? setPair(value, &AGlobal::ewWeakJumpOvercalls, &AGlobal::ewIntermediateOvercalls)
                 : setPair(value, &AGlobal::nsWeakOvercall, &AGlobal::nsIntOvercall);
    } else if (is("Wk2Bid")) {
        eastWest ? setPair(value, &AGlobal::ewWeakTwoBids, &AGlobal::ewStrongTwoBids)
                 : setPair(value, &AGlobal::nsTwoWeakBid, &AGlobal::nsTwoStrongBid);
    } else if (is("No_Trump")) {
        eastWest
            ? setNotrumpRange(value, &AGlobal::ewNtRange12to14, &AGlobal::ewNtRange15to17,
                              &AGlobal::ewNtRange16to18)
            : setNotrumpRange(value, &AGlobal::nsT12To14, &AGlobal::nsT15To17, &AGlobal::nsT16To18);
    } else if (is("DefTo1NT")) {
        // The helpers take true for North-South, hence the negation. Clearing comes first because
        // the second call only sets; moving from 5 to 3 must switch the natural defence off before
        // Landy goes on.
        clearDefencesTo1NT(!eastWest);
        setDefenceTo1NT(value, !eastWest);
    } else {
        return false;
    }
    return true;
}

void setCPPPrefstoCocoaPrefValues() {
    AGlobal& g = sharedGlobal();
    platform::UserDefaults& settings = defaults();
    const auto value = [&settings](const char* key) {
        return settings.integerForKey(QString::fromLatin1(key));
    };

    // 1. The level; Basic plays no jump overcalls at all.
    const int level = value("TWLevel");
    // Exactly one level flag is set. A number outside 0 to 2 leaves all three flags alone.
    if (level >= 0 && level <= 2) {
        g.levelBasic = flagOf(level == 0);
        g.levelIntermediate = flagOf(level == 1);
        g.levelAdvanced = flagOf(level == 2);
        // Step 5 is skipped at this level, so flags left from an earlier state would otherwise
        // stay on.
        if (level == 0) clearJumpOvercalls();
    }

    // 2. American standard (0) or ACOL (1).
    setPair(value("TWAmerStd"), &AGlobal::nsAmStd, &AGlobal::nsAcol);
    setPair(value("TWEnemyAmerStd"), &AGlobal::ewAmericanStandard, &AGlobal::ewAcol);
    // 3. Blackwood (0) or Gerber (1).
    setPair(value("TWBlackWood_Gerber"), &AGlobal::nsBlackwood, &AGlobal::nsGerber);
    setPair(value("TWEnemyBlackWood_Gerber"), &AGlobal::ewBlackwood, &AGlobal::ewGerber);
    // 4. Weak twos (0) or strong twos (1).
    setPair(value("TWWk2Bid"), &AGlobal::nsTwoWeakBid, &AGlobal::nsTwoStrongBid);
    setPair(value("TWEnemyWk2Bid"), &AGlobal::ewWeakTwoBids, &AGlobal::ewStrongTwoBids);
    // 5. Weak (0) or intermediate (1) jump overcalls, above the Basic level only.
    if (level != 0) {
        // The stored choice is not altered at the Basic level, only left uncopied, so it applies
        // again when this copy runs at a higher level.
        setPair(value("TWJpOverCall"), &AGlobal::nsWeakOvercall, &AGlobal::nsIntOvercall);
        setPair(value("TWEnemyJpOverCall"), &AGlobal::ewWeakJumpOvercalls,
                &AGlobal::ewIntermediateOvercalls);
    }
    // 6. The 1NT range.
    setNotrumpRange(value("TWNo_Trump"), &AGlobal::nsT12To14, &AGlobal::nsT15To17,
                    &AGlobal::nsT16To18);
    setNotrumpRange(value("TWEnemyNo_Trump"), &AGlobal::ewNtRange12to14, &AGlobal::ewNtRange15to17,
                    &AGlobal::ewNtRange16to18);
    // 7. Rubber scoring deals with "New Hand"; Chicago deals through its own sets.
    switch (value("TWScoring")) {
        case 0:
            g.scoringMode = 0;
            g.optNY = 0;
            g.menuEnabled["New Hand"] = true;
            break;
        case 1:
            g.scoringMode = 1;
            g.menuEnabled["New Hand"] = false;
            break;
        // An unknown scoring value changes neither the mode nor the menu entry.
        default:
            break;
    }

    // 8. Every on/off setting.
    for (const OptionRow& row : kOptions) {
        // The rows without a member are left out: the level and the scoring were dealt with above,
        // and the slot in focus has no place in the record.
        if (row.member) g.*row.member = flagOf(settings.boolForKey(QString::fromLatin1(row.key)));
    }
    for (const ConventionRow& row : kConventions) {
        // The numbered groups already have their flags from the earlier steps, or get them in the
        // last one. Read as on/off they would lose their value, since 1 and 2 of the 1NT range
        // would look the same.
        if (!row.northSouth) continue;
        g.*row.northSouth = flagOf(settings.boolForKey(northSouthKey(row)));
        g.*row.eastWest = flagOf(settings.boolForKey(eastWestKey(row)));
    }
    for (const AlertRow& row : kAlerts) {
        g.*row.member = flagOf(settings.boolForKey(QString::fromLatin1(row.key)));
    }

    // 9. Quick Bid needs Fast Play.
    if (g.optFastPlay == 0) {
        // Must come after the on/off loop, which has just loaded both flags and would overwrite a
        // zero written earlier. The user default is changed along with the record, so Quick Bid
        // stays off when Fast Play is later turned on again.
        g.optQuickBid = 0;
        settings.setBool(QStringLiteral("TWQuickBid"), false);
    }

    // 10. and 11. One defence to 1NT per side, the opponents' first.
    initializeTWEnemyDefTo1NT();
    initializeTWDefTo1NT();
    // Both sides have been cleared by now, which this call relies on. With a stored 8 the side
    // ends with no defence flag set.
    setDefenceTo1NT(value("TWEnemyDefTo1NT"), false);
    setDefenceTo1NT(value("TWDefTo1NT"), true);
}
