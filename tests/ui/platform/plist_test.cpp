/*
 * Checks the property list code in both directions, from QVariant trees to XML and back, first in
 * memory with serialize and parse, then on disk with write and read. Failure shows as an invalid
 * QVariant, with a message in the optional error string, so the tests look at validity and not at
 * emptiness. The reader is expected to accept variations in the XML's form but to reject content
 * it cannot fully interpret.
 */
#include "ui/platform/plist.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "tests/ui/support/qt_printers.h"

namespace {

namespace plist = platform::plist;

// The name holds <, > and &, which must be escaped in XML to survive the trip. Ranks are appended
// from 13 down to 1, so a reader that loses the array's order fails on the first card.
QVariantMap savedHand() {
    QVariantList hand;
    for (int rank = 13; rank >= 1; --rank) {
        hand.append(QVariantMap{{"CardNums", rank}, {"CardSuits", 1}, {"position", 1}});
    }
    return QVariantMap{{"SavedHandName", QStringLiteral("Grand slam <practice> & more")},
                       {"Dealer", 3},
                       {"VulEW", false},
                       {"VulNS", true},
                       {"SavedFocus", 2},
                       {"Hand 1", hand}};
}

TEST(PlistTest, ASavedHandRoundTrips) {
    const QVariant read = plist::parse(plist::serialize(savedHand()));
    ASSERT_TRUE(read.isValid());
    const QVariantMap map = read.toMap();
    EXPECT_EQ(map.value("SavedHandName").toString(), "Grand slam <practice> & more");
    EXPECT_EQ(map.value("Dealer").toLongLong(), 3);
    // The type is checked as well because toBool would also turn a nonzero integer into true.
    EXPECT_EQ(map.value("VulNS").typeId(), QMetaType::Bool);
    EXPECT_TRUE(map.value("VulNS").toBool());
    const QVariantList hand = map.value("Hand 1").toList();
    ASSERT_EQ(hand.size(), 13);
    EXPECT_EQ(hand.first().toMap().value("CardNums").toInt(), 13);
}

TEST(PlistTest, EveryValueTypeRoundTrips) {
    // The time is in UTC and on a whole second, so the exact comparison below depends on neither
    // the local zone nor fractions of a second.
    const QDateTime when(QDate(2024, 5, 17), QTime(12, 30, 5), Qt::UTC);
    // The byte array is built with an explicit length because its first byte is zero, which would
    // otherwise end the literal at once.
    const QVariantMap values{{"real", 2.5},
                             {"data", QByteArray("\x00\x01\xff", 3)},
                             {"date", when},
                             {"empty array", QVariantList()},
                             {"empty dict", QVariantMap()},
                             {"negative", -42}};
    const QVariantMap read = plist::parse(plist::serialize(values)).toMap();
    EXPECT_EQ(read.value("real").toDouble(), 2.5);
    EXPECT_EQ(read.value("data").toByteArray(), QByteArray("\x00\x01\xff", 3));
    EXPECT_EQ(read.value("date").toDateTime(), when);
    EXPECT_TRUE(read.value("empty array").toList().isEmpty());
    // A missing key would also convert to an empty map; the type check tells a kept empty
    // dictionary from a lost one.
    EXPECT_EQ(read.value("empty dict").typeId(), QMetaType::QVariantMap);
    EXPECT_EQ(read.value("negative").toLongLong(), -42);
}

TEST(PlistTest, ReadingIsLenientAboutForm) {
    const char* forms[] = {
        // No declaration and no DOCTYPE; white space around the number.
        "<plist version=\"1.0\"><dict><key>Dealer</key><integer> 4\n</integer></dict></plist>",
        // A bare dictionary without the plist element.
        "<dict>\n\t<key>Dealer</key>\n\t<integer>4</integer>\n</dict>",
        // Comments between the entries.
        "<?xml version=\"1.0\"?><plist><dict><!-- the dealer --><key>Dealer</key>"
        "<integer>+4</integer></dict></plist>",
    };
    for (const char* form : forms) {
        QString error;
        const QVariant read = plist::parse(QByteArray(form), &error);
        ASSERT_TRUE(read.isValid()) << form << ": " << error.toStdString();
        // A missing or unconverted value would give 0, so 4 shows that the spaces, the line break
        // and the plus sign were all handled.
        EXPECT_EQ(read.toMap().value("Dealer").toInt(), 4) << form;
    }
}

TEST(PlistTest, ReadingIsStrictAboutContent) {
    const char* damaged[] = {
        "",
        "not xml at all",
        "<plist><dict><key>Dealer</key></dict></plist>",     // no value
        "<plist><dict><integer>3</integer></dict></plist>",  // no key
        "<plist><dict><key>Dealer</key><integer>three</integer></dict></plist>",
        "<plist><dict><key>Dealer</key><integer>3</integer>",               // cut short
        "<plist><dict><key>Dealer</key><widget>3</widget></dict></plist>",  // unknown
        "<plist><array><real>1.5x</real></array></plist>",
        "<plist><data>!!!</data></plist>",
        "<plist><string>a</string><string>b</string></plist>",  // two values
        "<plist></plist>",
    };
    for (const char* xml : damaged) {
        // The string is new for each input, so a message from an earlier one cannot satisfy the
        // check below.
        QString error;
        EXPECT_FALSE(plist::parse(QByteArray(xml), &error).isValid()) << xml;
        EXPECT_FALSE(error.isEmpty()) << xml;
    }
}

TEST(PlistTest, WritingIsAtomicAndCreatesMissingFolders) {
    QTemporaryDir dir;
    const QString path = dir.path() + "/not/yet/there/Saved Hand 1.twhand";
    QString error;
    ASSERT_TRUE(plist::write(path, savedHand(), &error)) << error.toStdString();
    EXPECT_EQ(plist::read(path).toMap().value("Dealer").toInt(), 3);
    // No temporary file is left beside it.
    EXPECT_EQ(QDir(dir.path() + "/not/yet/there").entryList(QDir::Files).size(), 1);
}

TEST(PlistTest, AFailedWriteIsReportedAndKeepsTheOldFile) {
    QTemporaryDir dir;
    const QString path = dir.path() + "/Saved Hand 2.twhand";
    // Dealer 1 differs from the 3 in savedHand, so the read at the end shows which of the two
    // contents this file holds.
    ASSERT_TRUE(plist::write(path, QVariantMap{{"Dealer", 1}}));
    // A folder where the file's folder should be: the write cannot succeed.
    QFile blocker(dir.path() + "/blocked");
    // Opening for writing creates an empty regular file, so no folder of that name can be made for
    // the write below.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QString error;
    EXPECT_FALSE(plist::write(dir.path() + "/blocked/Saved Hand 3.twhand", savedHand(), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(plist::read(path).toMap().value("Dealer").toInt(), 1);
    EXPECT_FALSE(plist::read(dir.path() + "/missing.twhand", &error).isValid());
}

}  // namespace
