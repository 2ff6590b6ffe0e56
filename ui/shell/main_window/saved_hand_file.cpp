/*
 * Converts a SavedHand to and from a property-list dictionary and leaves the bytes to the plist
 * layer. Writing builds the whole map first; read() and parse() differ only in where the plist
 * comes from and meet in fromPropertyList(), which checks the size, then each field, then the deal
 * as a whole. Both directions share the key names below, so changing a required key makes existing
 * files fail to load. A step that fails puts its reason in the caller's error string, and the
 * failure travels up as false or an empty optional.
 */
#include "ui/shell/main_window/saved_hand_file.h"

#include <QVariantList>

#include "ui/platform/plist.h"

namespace saved_hand_file {

namespace {

const QString kName = QStringLiteral("SavedHandName");
const QString kDealer = QStringLiteral("Dealer");
const QString kVulEw = QStringLiteral("VulEW");
const QString kVulNs = QStringLiteral("VulNS");
const QString kFocus = QStringLiteral("SavedFocus");
const QString kPartScoreNs = QStringLiteral("SavedPartScoreNumNS");
const QString kPartScoreEw = QStringLiteral("SavedPartScoreNumEW");
const QString kRank = QStringLiteral("CardNums");
const QString kSuit = QStringLiteral("CardSuits");
const QString kSeat = QStringLiteral("position");
// A file with fewer entries cannot hold a deal.
constexpr int kLeastEntries = 8;

// Seats count from 1 here, so the four hands lie under "Hand 1" to "Hand 4". Writer and reader
// both build the key with this function and so cannot drift apart.
QString handKey(int seat) {
    return QStringLiteral("Hand %1").arg(seat);
}

// Reads one value of the dictionary by its type; false (with the reason) when it is missing or
// of another type.
class Fields {
public:
    Fields(const QVariantMap& map, QString* error) : m_map(map), m_error(error) {}

    // Takes the map as a parameter so that hand() can apply the same checks to the nested card
    // dictionaries. On failure `out` keeps its old value.
    bool integer(const QVariantMap& map, const QString& key, long long& out) {
        const auto found = map.constFind(key);
        if (found == map.constEnd()) return fail(QStringLiteral("\"%1\" is missing").arg(key));
        // The stored type must match exactly. QVariant would gladly convert the text "3" or the
        // real 3.0, but either is refused here.
        if (found->typeId() != QMetaType::LongLong) {
            return fail(QStringLiteral("\"%1\" is not a whole number").arg(key));
        }
        out = found->toLongLong();
        return true;
    }
    bool integer(const QString& key, long long& out) { return integer(m_map, key, out); }

    // The vulnerability: a boolean, or the integers 0 and 1 of older writers.
    bool boolean(const QString& key, bool& out) {
        const auto found = m_map.constFind(key);
        if (found == m_map.constEnd()) return fail(QStringLiteral("\"%1\" is missing").arg(key));
        if (found->typeId() == QMetaType::Bool) {
            out = found->toBool();
            return true;
        }
        // An integer such as 2 matches neither form and falls through to the failure below.
        if (found->typeId() == QMetaType::LongLong &&
            (found->toLongLong() == 0 || found->toLongLong() == 1)) {
            out = found->toLongLong() == 1;
            return true;
        }
        return fail(QStringLiteral("\"%1\" is not true or false").arg(key));
    }

    bool string(const QString& key, std::string& out) {
        const auto found = m_map.constFind(key);
        if (found == m_map.constEnd()) return fail(QStringLiteral("\"%1\" is missing").arg(key));
        if (found->typeId() != QMetaType::QString) {
            return fail(QStringLiteral("\"%1\" is not text").arg(key));
        }
        out = found->toString().toStdString();
        return true;
    }

    // An optional whole number: absent is fine, another type is not.
    bool optionalInteger(const QString& key, std::optional<long long>& out) {
        // `out` is left untouched, so the caller sees an absent key as an optional that was not
        // set.
        if (!m_map.contains(key)) return true;
        // The value goes through a local so that `out` is set only once the type check has passed.
        long long value = 0;
        if (!integer(key, value)) return false;
        out = value;
        return true;
    }

    // Fills `out` card by card, so a failure at the fifth card leaves the first four already
    // written; the caller has to drop the whole hand. Only presence, type and the number of cards
    // are checked here, while the values wait for savedHandFault().
    bool hand(int seat, std::array<ui_logic::SavedHandCard, ui_logic::kSavedHandCards>& out) {
        const QString key = handKey(seat);
        const auto found = m_map.constFind(key);
        if (found == m_map.constEnd()) return fail(QStringLiteral("\"%1\" is missing").arg(key));
        if (found->typeId() != QMetaType::QVariantList) {
            return fail(QStringLiteral("\"%1\" is not a list of cards").arg(key));
        }
        const QVariantList cards = found->toList();
        if (cards.size() != ui_logic::kSavedHandCards) {
            return fail(QStringLiteral("\"%1\" does not hold 13 cards").arg(key));
        }
        for (int k = 0; k < ui_logic::kSavedHandCards; ++k) {
            const QVariant& entry = cards.at(k);
            if (entry.typeId() != QMetaType::QVariantMap) {
                // Cards are counted from 1 in the message: k = 0 is reported as card 1.
                return fail(QStringLiteral("card %1 of \"%2\" is not a card").arg(k + 1).arg(key));
            }
            const QVariantMap card = entry.toMap();
            ui_logic::SavedHandCard& slot = out[static_cast<std::size_t>(k)];
            if (!integer(card, kRank, slot.rank) || !integer(card, kSuit, slot.suit) ||
                !integer(card, kSeat, slot.seat)) {
                return false;
            }
        }
        return true;
    }

    // Returns false so that a check can end with `return fail(...)`. A null error pointer is
    // allowed and drops the reason.
    bool fail(const QString& reason) {
        if (m_error) *m_error = reason;
        return false;
    }

private:
    // A reference, not a copy: the map must outlive this object, as the local map in
    // fromPropertyList() does.
    const QVariantMap& m_map;
    QString* m_error;
};

}  // namespace

QString pathForSlot(const QString& folder, int slot) {
    // The empty path is the signal for "no storage" that read(), savedName() and write() test
    // before touching the disk.
    if (folder.isEmpty()) return QString();
    return folder + QStringLiteral("/Saved Hand %1.twhand").arg(slot);
}

// Numbers go in as qlonglong, the one type Fields::integer() accepts, so the map can also be given
// straight to fromPropertyList().
QVariantMap toPropertyList(const ui_logic::SavedHand& hand) {
    QVariantMap map;
    map.insert(kName, QString::fromStdString(hand.name));
    map.insert(kDealer, QVariant::fromValue<qlonglong>(hand.dealer));
    map.insert(kVulEw, hand.vulEw);
    map.insert(kVulNs, hand.vulNs);
    map.insert(kFocus, QVariant::fromValue<qlonglong>(hand.focus));
    // An unset part score leaves its key out instead of storing a zero. The map then has nine
    // entries, five fixed ones and four hands, or eleven with both part scores.
    if (hand.partScoreNs) map.insert(kPartScoreNs, QVariant::fromValue<qlonglong>(*hand.partScoreNs));
    if (hand.partScoreEw) map.insert(kPartScoreEw, QVariant::fromValue<qlonglong>(*hand.partScoreEw));
    // The keys count seats from 1 and the array from 0: "Hand 1" holds hands[0].
    for (int seat = 1; seat <= 4; ++seat) {
        QVariantList cards;
        for (const ui_logic::SavedHandCard& card : hand.hands[static_cast<std::size_t>(seat - 1)]) {
            QVariantMap entry;
            entry.insert(kRank, QVariant::fromValue<qlonglong>(card.rank));
            entry.insert(kSuit, QVariant::fromValue<qlonglong>(card.suit));
            entry.insert(kSeat, QVariant::fromValue<qlonglong>(card.seat));
            cards.append(entry);
        }
        map.insert(handKey(seat), cards);
    }
    return map;
}

std::optional<ui_logic::SavedHand> fromPropertyList(const QVariant& value, QString* error) {
    if (value.typeId() != QMetaType::QVariantMap) {
        if (error) *error = QStringLiteral("the file holds no dictionary");
        return std::nullopt;
    }
    const QVariantMap map = value.toMap();
    Fields fields(map, error);
    // An early refusal only. A dictionary of eight entries passes here but still fails below,
    // because nine keys are required.
    if (map.size() < kLeastEntries) {
        fields.fail(QStringLiteral("the file has too few entries"));
        return std::nullopt;
    }
    ui_logic::SavedHand hand;
    // The chain stops at the first failure, so the error names the first bad field and later reads
    // cannot overwrite it.
    if (!fields.string(kName, hand.name) || !fields.integer(kDealer, hand.dealer) ||
        !fields.boolean(kVulEw, hand.vulEw) || !fields.boolean(kVulNs, hand.vulNs) ||
        !fields.integer(kFocus, hand.focus) || !fields.optionalInteger(kPartScoreNs, hand.partScoreNs) ||
        !fields.optionalInteger(kPartScoreEw, hand.partScoreEw)) {
        return std::nullopt;
    }
    for (int seat = 1; seat <= 4; ++seat) {
        if (!fields.hand(seat, hand.hands[static_cast<std::size_t>(seat - 1)])) return std::nullopt;
    }
    // Runs last because it judges the deal as a whole and needs every field filled in.
    if (const auto fault = ui_logic::savedHandFault(hand)) {
        fields.fail(QString::fromStdString(*fault));
        return std::nullopt;
    }
    return hand;
}

std::optional<ui_logic::SavedHand> parse(const QByteArray& bytes, QString* error) {
    const QVariant value = platform::plist::parse(bytes, error);
    // An invalid value means the plist layer gave up; it was handed `error` for the reason, so
    // none is set here.
    if (!value.isValid()) return std::nullopt;
    return fromPropertyList(value, error);
}

std::optional<ui_logic::SavedHand> read(const QString& path, QString* error) {
    if (path.isEmpty()) {
        if (error) *error = QStringLiteral("there is no folder for saved hands");
        return std::nullopt;
    }
    const QVariant value = platform::plist::read(path, error);
    if (!value.isValid()) return std::nullopt;
    return fromPropertyList(value, error);
}

std::optional<QString> savedName(const QString& path) {
    if (path.isEmpty()) return std::nullopt;
    const QVariant value = platform::plist::read(path);
    if (value.typeId() != QMetaType::QVariantMap) return std::nullopt;
    // Only the name is looked at. A dictionary without one yields an empty string, not nullopt,
    // and a file with broken cards still shows its name until read() refuses it. The cut keeps an
    // overlong stored name within the limit.
    return value.toMap().value(kName).toString().left(
        static_cast<qsizetype>(ui_logic::kSavedHandNameMaxLength));
}

bool write(const QString& path, const ui_logic::SavedHand& hand, QString* error) {
    if (path.isEmpty()) {
        if (error) *error = QStringLiteral("there is no folder for saved hands");
        return false;
    }
    return platform::plist::write(path, toPropertyList(hand), error);
}

}  // namespace saved_hand_file
