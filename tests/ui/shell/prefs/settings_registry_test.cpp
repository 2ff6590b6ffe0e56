/*
 * Checks the settings from their registered keys and defaults through to the game's flags. Most
 * tests store values in the standard UserDefaults, call setCPPPrefstoCocoaPrefValues() and read
 * the flags of the shared AGlobal. Despite that function's name, the values flow from the settings
 * into the C++ flags. The tests that store nothing look at the registered defaults themselves, or
 * at the flags a first start gets from them. Where discardUnreadableSettings() is used it runs
 * before the copy, so that a dropped value is copied as its default.
 */
#include "ui/shell/prefs/settings_registry.h"

#include <gtest/gtest.h>

#include <QSettings>

#include "engine/core/global.h"
#include "tests/ui/support/qt_printers.h"
#include "ui/platform/user_defaults.h"

namespace {

using Member = Flag AGlobal::*;

// The flags the copy writes to. They keep their values from one copy to the next, which the tests
// that copy twice depend on.
AGlobal& g() {
    return sharedGlobal();
}
platform::UserDefaults& defaults() {
    return platform::UserDefaults::standard();
}

// Registration comes before each test body, so a key with no stored value reads its registered
// default.
class SettingsRegistryTest : public ::testing::Test {
protected:
    void SetUp() override { registerDefaultSettings(); }
};

TEST_F(SettingsRegistryTest, RegistersEveryKeyWithItsTypeAndDefault) {
    const QVariantMap registered = defaults().registeredDefaults();
    // 105 is 16 general settings, 27 conventions for each of two sides (54) and 35 convention
    // alerts. A new setting changes both counts here and the full list in the next test.
    EXPECT_EQ(registered.size(), 105);
    EXPECT_EQ(registeredSettings().size(), 105);
    struct Case {
        const char* key;
        QVariant value;
    };
    const Case cases[] = {
        {"TWVisualBidding", true},
        {"TWFastPlay", true},
        {"TWQuickBid", false},
        {"TWRevoke", false},
        {"TWStopConvAlerts", false},
        {"TWLevel", 2},
        {"TWScoring", 0},
        {"TWNY", false},
        {"TWSvHdFocus", 1},
        {"TWAmerStd", 0},
        {"TWEnemyAmerStd", 0},
        {"TWNo_Trump", 1},
        {"TWEnemyNo_Trump", 1},
        {"TWDefTo1NT", 5},
        {"TWEnemyDefTo1NT", 5},
        {"TWRKC", true},
        {"TWEnemyRKC", true},
        {"TWTop_Bottom", false},
        {"TWEnemyLebensohl", false},
        {"TW1NTForce", true},
        {"TWEnemy2NTJacoby", true},
        {"TWEnemyTruscott", false},
        {"TWWkNT", false},
        {"TWBlackW", true},
        {"TWLead_DirBid", true},
        {"TW5NTGrandSlamF", true},
        {"TW1NTForcing", true},
    };
    for (const Case& c : cases) {
        const QVariant value = registered.value(c.key);
        EXPECT_EQ(value, c.value) << c.key;
        // The type needs its own check because QVariant's == converts between numeric types: a
        // default of 1 would equal true. A key that is missing gives an invalid QVariant and fails
        // as well.
        EXPECT_EQ(value.typeId(), c.value.typeId()) << c.key;
    }
    // The running totals are not registered: they read 0 until first stored.
    EXPECT_FALSE(registered.contains("CummulativeNSwins"));
    EXPECT_FALSE(registered.contains("CummulativeWEwins"));
    // With neither a stored value nor a registered default, the integer read has to come out as 0.
    EXPECT_EQ(defaults().integerForKey(kCumulativeNsWinsKey), 0);
}

// The whole registry, key by key: a key spelled otherwise would read its default forever and
// lose what earlier runs stored.
TEST_F(SettingsRegistryTest, EveryKeyIsRegisteredWithExactlyItsSpelling) {
    // Built by hand instead of from registeredSettings(), so that a misspelling in the registry
    // can't also slip into the expectation. The map is filled in three steps: these general
    // settings, the conventions for both sides, then the alerts.
    QVariantMap expected = {
        {"TWVisualBidding", true},
        {"TWFastPlay", true},
        {"TWShowHCPs", true},
        {"TWQuickBid", false},
        {"TWTricks", true},
        {"TWRevoke", false},
        {"TWAnimate", true},
        {"TWHighlightCard", true},
        {"TWAlertBeep", true},
        {"TWPlaySounds", true},
        {"TWCursorAlert", true},
        {"TWStopConvAlerts", false},
        {"TWLevel", 2},
        {"TWScoring", 0},
        {"TWNY", false},
        {"TWSvHdFocus", 1},
    };
    // Each convention for North-South ("TW") and for East-West ("TWEnemy").
    const std::pair<const char*, QVariant> conventions[] = {
        {"AmerStd", 0},      {"BlackWood_Gerber", 0}, {"JpOverCall", 0},     {"Wk2Bid", 0},
        {"No_Trump", 1},     {"HerbNeg", false},      {"Benj2", false},      {"WkNT", false},
        {"RKC", true},       {"Drury", true},         {"InvertMinor", true}, {"LmtR", true},
        {"Michaels", true},  {"Top_Bottom", false},   {"NgDbl", true},       {"NwMnF", true},
        {"RevSign", false},  {"Splinter", true},      {"SupportDbl", true},  {"TransfBd", true},
        {"MajOnly", true},   {"HelpBid", false},      {"1NTForce", true},    {"2NTJacoby", true},
        {"Truscott", false}, {"DefTo1NT", 5},         {"Lebensohl", false},
    };
    // Each suffix yields two keys with one default: "RKC" becomes "TWRKC" and "TWEnemyRKC", both
    // true.
    for (const auto& [suffix, value] : conventions) {
        expected.insert(QStringLiteral("TW") + suffix, value);
        expected.insert(QStringLiteral("TWEnemy") + suffix, value);
    }
    // The Convention Alerts, all on.
    const char* alerts[] = {
        "TWBlackW",
        "TWConsultM",
        "TWCueB",
        "TWRevDrury",
        "TWGerb",
        "TWGambling3NT",
        "TWHerbNegB",
        "TWIntermJpOvercall",
        "TWInvertMinorR",
        "TWJumpB",
        "TWJumpShift",
        "TWLead_DirBid",
        "TWLimitR",
        "TWMaxOverCallDb",
        "TWMichaelsCB",
        "TWNegDbl",
        "TWNwMinF",
        "TWPre_empt",
        "TWReverse",
        "TWRKB",
        "TWSplintB",
        "TWStayman",
        "TWSupportDblAlert",
        "TWTransfB",
        "TWTruscottB",
        "TW2OpGameF",
        "TWTwoOver1",
        "TWUnusualNT",
        "TWWkHelpB",
        "TWWkJpOvercall",
        "TWWk2Open",
        "TW2NTJacobyR",
        "TW4thSuitF",
        "TW5NTGrandSlamF",
        "TW1NTForcing",
    };
    for (const char* key : alerts) expected.insert(key, true);

    const QVariantMap registered = defaults().registeredDefaults();
    // QVariantMap keeps its keys sorted, so the two lists compare equal whatever the order of
    // insertion. This catches extra keys in the registry, which the loop below would miss since it
    // walks only the expected ones.
    EXPECT_EQ(registered.keys(), expected.keys());
    for (auto it = expected.constBegin(); it != expected.constEnd(); ++it) {
        EXPECT_EQ(registered.value(it.key()), it.value()) << it.key().toStdString();
        EXPECT_EQ(registered.value(it.key()).typeId(), it.value().typeId())
            << it.key().toStdString();
    }
}

// Works from the registry itself, not from a list, so a convention added for the opponents alone
// is caught without any change to the loop.
TEST_F(SettingsRegistryTest, EveryConventionHasAnOpponentsTwinWithTheSameDefault) {
    const QVariantMap registered = defaults().registeredDefaults();
    int twins = 0;
    for (auto it = registered.constBegin(); it != registered.constEnd(); ++it) {
        if (!it.key().startsWith("TWEnemy")) continue;
        // "TWEnemy" has 7 characters, so "TWEnemyDefTo1NT" leaves "DefTo1NT" and its twin is
        // "TWDefTo1NT".
        const QString own = "TW" + it.key().mid(7);
        // An ASSERT, since comparing the value of a missing key would only add a second,
        // misleading failure.
        ASSERT_TRUE(registered.contains(own)) << own.toStdString();
        EXPECT_EQ(registered.value(own), it.value()) << own.toStdString();
        ++twins;
    }
    // Without this count the test would pass on a registry that has no "TWEnemy" keys at all. It
    // rises by one with each new convention.
    EXPECT_EQ(twins, 27);
}

// A first start: both sides play the Advanced level's preset.
TEST_F(SettingsRegistryTest, AFirstStartCopiesTheAdvancedPresetForBothSides) {
    // Nothing is stored beforehand, so the copy works from the registered defaults: "TWLevel" is
    // 2, which is the Advanced level.
    setCPPPrefstoCocoaPrefValues();
    // Pairs the two sides' flags through pointers to members, because their names differ too much
    // to derive one from the other. Several rows can come from one setting: "TWNo_Trump" at 1
    // turns the 15-17 range on and leaves 12-14 and 16-18 off.
    const struct {
        const char* name;
        Member northSouth;
        Member eastWest;
        Flag on;
    } members[] = {
        {"American standard", &AGlobal::nsAmStd, &AGlobal::ewAmericanStandard, 1},
        {"ACOL", &AGlobal::nsAcol, &AGlobal::ewAcol, 0},
        {"Blackwood", &AGlobal::nsBlackwood, &AGlobal::ewBlackwood, 1},
        {"Gerber", &AGlobal::nsGerber, &AGlobal::ewGerber, 0},
        {"weak jump overcalls", &AGlobal::nsWeakOvercall, &AGlobal::ewWeakJumpOvercalls, 1},
        {"intermediate jump overcalls", &AGlobal::nsIntOvercall, &AGlobal::ewIntermediateOvercalls,
         0},
        {"weak twos", &AGlobal::nsTwoWeakBid, &AGlobal::ewWeakTwoBids, 1},
        {"strong twos", &AGlobal::nsTwoStrongBid, &AGlobal::ewStrongTwoBids, 0},
        {"1NT 12-14", &AGlobal::nsT12To14, &AGlobal::ewNtRange12to14, 0},
        {"1NT 15-17", &AGlobal::nsT15To17, &AGlobal::ewNtRange15to17, 1},
        {"1NT 16-18", &AGlobal::nsT16To18, &AGlobal::ewNtRange16to18, 0},
        {"Herbert negatives", &AGlobal::nsHerbNeg, &AGlobal::ewHerbertNegatives, 0},
        {"Benjamin twos", &AGlobal::nsBenj, &AGlobal::ewBenjaminTwos, 0},
        {"weak notrump", &AGlobal::nsWeakNotrump, &AGlobal::ewWeakNt, 0},
        {"RKC", &AGlobal::nsRkc, &AGlobal::ewRkc, 1},
        {"Drury", &AGlobal::nsDrury, &AGlobal::ewDrury, 1},
        {"inverted minors", &AGlobal::nsZelInvMinorR, &AGlobal::ewZelInvertedMinors, 1},
        {"limit raises", &AGlobal::nsLmtR, &AGlobal::ewLimitRaises, 1},
        {"Michaels", &AGlobal::nsMichaelsCueB, &AGlobal::ewMichaelsCueBid, 1},
        {"top and bottom", &AGlobal::nsMichaels2Higher, &AGlobal::ewMichaelsTopAndBottom, 0},
        {"negative doubles", &AGlobal::nsNegDbl, &AGlobal::ewNegDbl, 1},
        {"new minor forcing", &AGlobal::nsNwMinor, &AGlobal::ewNwMinor, 1},
        {"reverse signals", &AGlobal::nsRevSign, &AGlobal::ewReverseSignals, 0},
        {"splinters", &AGlobal::nsSplinter, &AGlobal::ewSplinter, 1},
        {"support doubles", &AGlobal::nsSupportDb, &AGlobal::ewSupportDb, 1},
        {"Jacoby transfers", &AGlobal::nsJtb, &AGlobal::ewJacobyTransfers, 1},
        {"transfers in majors only", &AGlobal::nsMajOnly, &AGlobal::ewTransfersMajorsOnly, 1},
        {"help-suit game tries", &AGlobal::nsHelpSuitG, &AGlobal::ewHelpSuitG, 0},
        {"forcing 1NT", &AGlobal::nsForcing1NT, &AGlobal::ewForcing1NT, 1},
        {"Jacoby 2NT", &AGlobal::nsJacoby2NT, &AGlobal::ewJacoby2NT, 1},
        {"Truscott", &AGlobal::nsModernTkOutResponse, &AGlobal::ewModernTakeoutResponses, 0},
        {"Lebensohl", &AGlobal::nsLebensohl, &AGlobal::ewLebensohl, 0},
        {"natural defence to 1NT", &AGlobal::nsNatural, &AGlobal::ewNatural, 1},
        {"Astro", &AGlobal::nsAstro, &AGlobal::ewAstro, 0},
        {"Landy", &AGlobal::nsLandy, &AGlobal::ewLandy, 0},
        {"Cappelletti", &AGlobal::nsCappelletti, &AGlobal::ewCappelletti, 0},
        {"transfer overcalls", &AGlobal::nsTransfOver, &AGlobal::ewTransferOvercalls, 0},
    };
    for (const auto& m : members) {
        // The .* operator binds more loosely than the plain dot, so this reads as
        // g().*(m.northSouth): the row's member pointer applied to the shared AGlobal.
        EXPECT_EQ(g().*m.northSouth, m.on) << "North-South " << m.name;
        EXPECT_EQ(g().*m.eastWest, m.on) << "East-West " << m.name;
    }
    EXPECT_EQ(g().levelAdvanced, 1);
    // The flags are 0 or 1, so a sum of 0 means that both are off.
    EXPECT_EQ(g().levelBasic + g().levelIntermediate, 0);
    EXPECT_EQ(g().optFastPlay, 1);
    EXPECT_EQ(g().optQuickBid, 0);
    EXPECT_EQ(g().optRevoke, 0);
    EXPECT_EQ(g().optPlaySounds, 1);
    EXPECT_EQ(g().scoringMode, 0);
    EXPECT_TRUE(g().menuEnabled.at("New Hand"));
    EXPECT_EQ(g().alertJumpShift, 1);
    EXPECT_EQ(g().alert1NTForcing, 1);
    EXPECT_EQ(g().alertPreempt, 1);
}

TEST_F(SettingsRegistryTest, BasicLevelPlaysNoJumpOvercallsWhateverTheSetting) {
    defaults().setInteger("TWLevel", 0);
    defaults().setInteger("TWJpOverCall", 1);
    defaults().setInteger("TWEnemyJpOverCall", 0);
    // These two flags are set by hand so that the zeros below show the copy clearing them, not
    // just leaving them untouched. They are the very flags that the stored settings select: 1 is
    // intermediate for North-South, 0 is weak for East-West.
    g().nsIntOvercall = 1;
    g().ewWeakJumpOvercalls = 1;
    setCPPPrefstoCocoaPrefValues();
    EXPECT_EQ(g().levelBasic, 1);
    EXPECT_EQ(g().nsWeakOvercall + g().nsIntOvercall + g().ewWeakJumpOvercalls +
                  g().ewIntermediateOvercalls,
              0);
    // Intermediate: the setting holds.
    defaults().setInteger("TWLevel", 1);
    // The two jump overcall settings are not stored again. That their flags come back shows that
    // the Basic level overrode the flags and left the stored choices alone.
    setCPPPrefstoCocoaPrefValues();
    EXPECT_EQ(g().nsIntOvercall, 1);
    EXPECT_EQ(g().ewWeakJumpOvercalls, 1);
}

TEST_F(SettingsRegistryTest, QuickBidNeedsFastPlay) {
    defaults().setBool("TWFastPlay", false);
    defaults().setBool("TWQuickBid", true);
    setCPPPrefstoCocoaPrefValues();
    EXPECT_EQ(g().optFastPlay, 0);
    EXPECT_EQ(g().optQuickBid, 0);
    // The copy also writes back: the stored quick bid is turned off, not just its flag. Turning
    // fast play on again later therefore doesn't bring quick bid back.
    EXPECT_FALSE(defaults().boolForKey("TWQuickBid"));
}

TEST_F(SettingsRegistryTest, ChicagoScoringAndItsVulnerabilityVariant) {
    struct Case {
        int scoring;
        bool newYork;
        Flag scoringMode;
        Flag optNY;
        bool newHand;
    };
    // "New Hand" follows the scoring setting and not the variant: it is off in the first row, with
    // scoring 1, and on in the second, where the variant is still on. The rows run in this order
    // on the same flags, so the second also shows the menu item being enabled again.
    const Case cases[] = {
        {1, true, 1, 1, false},
        {0, true, 0, 1, true},  // the variant's own switch is copied after the scoring's
        {0, false, 0, 0, true},
    };
    for (const Case& c : cases) {
        defaults().setInteger("TWScoring", c.scoring);
        defaults().setBool("TWNY", c.newYork);
        setCPPPrefstoCocoaPrefValues();
        EXPECT_EQ(g().scoringMode, c.scoringMode) << c.scoring << c.newYork;
        EXPECT_EQ(g().optNY, c.optNY) << c.scoring << c.newYork;
        EXPECT_EQ(g().menuEnabled.at("New Hand"), c.newHand) << c.scoring << c.newYork;
    }
}

TEST_F(SettingsRegistryTest, EachSidesDefenceToOneNotrumpIsOneOfNine) {
    struct Case {
        int value;
        Member northSouth;
    };
    // Ten values for nine flags: 8 selects no defence, which the null member pointer stands for.
    const Case cases[] = {
        {0, &AGlobal::nsAstro},       {1, &AGlobal::nsDont},   {2, &AGlobal::nsBecker},
        {3, &AGlobal::nsLandy},       {4, &AGlobal::nsBrozel}, {5, &AGlobal::nsNatural},
        {6, &AGlobal::nsCappelletti}, {7, &AGlobal::nsRpstra}, {8, nullptr},
        {9, &AGlobal::nsTransfOver}};
    // Listed apart from the cases so that every flag is counted for each value, and one left on
    // from the value before shows up as a count of 2.
    const Member all[] = {&AGlobal::nsAstro,       &AGlobal::nsDont,   &AGlobal::nsBecker,
                          &AGlobal::nsLandy,       &AGlobal::nsBrozel, &AGlobal::nsNatural,
                          &AGlobal::nsCappelletti, &AGlobal::nsRpstra, &AGlobal::nsTransfOver};
    // Landy differs from the registered default of 5, natural, so the East-West checks below can
    // tell a kept setting from one that fell back.
    defaults().setInteger("TWEnemyDefTo1NT", 3);
    for (const Case& c : cases) {
        defaults().setInteger("TWDefTo1NT", c.value);
        setCPPPrefstoCocoaPrefValues();
        int on = 0;
        for (Member member : all) on += g().*member;
        EXPECT_EQ(on, c.northSouth ? 1 : 0) << c.value;
        // Value 8 has no member to look at, and applying a null member pointer is undefined
        // behaviour.
        if (c.northSouth) {
            EXPECT_EQ(g().*c.northSouth, 1) << c.value;
        }
        EXPECT_EQ(g().ewLandy, 1) << "the opponents keep their own defence";
        EXPECT_EQ(g().ewNatural, 0);
    }
}

TEST_F(SettingsRegistryTest, ARadioValueOutOfRangeLeavesItsMembers) {
    // 2 selects 16-18. The registered default selects 15-17, so the checks can tell "flags left as
    // they were" from "default applied".
    defaults().setInteger("TWNo_Trump", 2);
    setCPPPrefstoCocoaPrefValues();
    // 7 matches no notrump range and 5 no level. The second copy must then neither set nor clear a
    // flag of either group: 16-18 stays on from the first copy.
    defaults().setInteger("TWNo_Trump", 7);
    defaults().setInteger("TWLevel", 5);
    setCPPPrefstoCocoaPrefValues();
    EXPECT_EQ(g().nsT16To18, 1);
    EXPECT_EQ(g().nsT15To17, 0);
    EXPECT_EQ(g().levelAdvanced, 1);
}

// Stores five values to be dropped and three to be kept. The dropped ones cover both kinds of
// fault: text that is no number or no bool, and numbers outside the setting's range.
TEST_F(SettingsRegistryTest, UnreadableValuesFallBackToTheirDefaults) {
    defaults().setString("TWLevel", "banana");
    defaults().setInteger("TWNo_Trump", 7);
    defaults().setString("TWRKC", "sometimes");
    defaults().setInteger("TWSvHdFocus", 9);
    defaults().setString(kCumulativeNsWinsKey, "lots");
    // Readable values of the right type stay, whatever their spelling.
    defaults().setString("TWFastPlay", "false");
    defaults().setInteger("TWDefTo1NT", 3);
    defaults().setString(kCumulativeEwWinsKey, "4");

    // Must come before the copy. A stored 7 for "TWNo_Trump" would leave the range flags as they
    // were, as the test above shows; once dropped, the setting reads its default of 1 and the copy
    // selects 15-17.
    const QStringList dropped = discardUnreadableSettings();
    EXPECT_EQ(dropped.size(), 5) << dropped.join(", ").toStdString();
    setCPPPrefstoCocoaPrefValues();
    EXPECT_EQ(g().levelAdvanced, 1);
    EXPECT_EQ(g().nsT15To17, 1);
    EXPECT_EQ(g().nsRkc, 1);
    EXPECT_EQ(defaults().integerForKey(kSavedHandFocusKey), 1);
    // The running totals have no registered default, so a dropped one reads 0.
    EXPECT_EQ(defaults().integerForKey(kCumulativeNsWinsKey), 0);
    EXPECT_EQ(g().optFastPlay, 0);
    EXPECT_EQ(g().nsLandy, 1);
    // The text "4" counts as a readable integer and is kept, as "false" is for fast play.
    EXPECT_EQ(defaults().integerForKey(kCumulativeEwWinsKey), 4);
}

TEST_F(SettingsRegistryTest, StoredSettingsAreInTheFileTheNextRunReads) {
    defaults().setInteger("TWLevel", 1);
    defaults().setBool("TWEnemyRKC", false);
    defaults().setInteger(kCumulativeEwWinsKey, 3);
    // Opens the file by path, as a separate settings object, so the values are looked up without
    // going through UserDefaults and its registered defaults.
    QSettings nextRun(defaults().storagePath(), QSettings::IniFormat);
    EXPECT_EQ(nextRun.value("TWLevel").toInt(), 1);
    EXPECT_FALSE(platform::variantToBool(nextRun.value("TWEnemyRKC")));
    // Stored through the constant but read by its literal spelling, double "m" included. Changing
    // the constant would lose the totals already on disk, and fails here.
    EXPECT_EQ(nextRun.value("CummulativeWEwins").toInt(), 3);
    // Registered defaults are not written.
    EXPECT_FALSE(nextRun.contains("TWRKC"));
}

}  // namespace
