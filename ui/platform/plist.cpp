/*
 * Converts between property list XML and QVariant trees, and moves them to and from disk. Reading
 * goes from read() through parse() to a Reader, which walks the XML once and recurses for each
 * nested container. Writing goes from write() through serialize() to writeValue(), which recurses
 * in the same way. An invalid QVariant is the sign of failure throughout reading, so a container
 * gives up as soon as one entry is invalid.
 */
#include "ui/platform/plist.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <optional>

namespace platform::plist {

namespace {

// Property lists larger than this are not ours: refuse them rather than read them.
constexpr qint64 kMaximumSize = 16 * 1024 * 1024;
// Containers nested deeper than this are refused: a hostile file must not exhaust the stack.
constexpr int kMaximumDepth = 64;

// Pulls values from one XML stream, so it serves a single document() call. Its own errors sit in
// m_error and malformed XML shows in m_xml.hasError(); both must be clear for a result to count.
class Reader {
public:
    explicit Reader(const QByteArray& xml) : m_xml(xml) {}

    QVariant document(QString* error) {
        QVariant result;
        if (nextElement()) {
            if (m_xml.name() == QLatin1String("plist")) {
                if (nextElement()) {
                    result = value();
                    // Nothing but the closing </plist> may follow the one value.
                    if (result.isValid() && nextElement())
                        fail(QStringLiteral("more than one value"));
                } else {
                    fail(QStringLiteral("the property list is empty"));
                }
            } else {
                // The root is not <plist>, so it is itself the value. The reader already stands on
                // its start element, which is where value() expects it.
                result = value();
            }
        } else if (!m_xml.hasError()) {
            fail(QStringLiteral("no property list found"));
        }
        // A message from fail() is kept over the XML error, and the XML error is used only when
        // there is no other.
        if (m_xml.hasError() && m_error.isEmpty()) m_error = m_xml.errorString();
        if (!m_error.isEmpty()) {
            if (error) {
                *error = QStringLiteral("line %1: %2").arg(m_xml.lineNumber()).arg(m_error);
            }
            // Whatever was read before the error is dropped.
            return QVariant();
        }
        return result;
    }

private:
    // Moves to the next start element; false at an end element or the end of the document.
    bool nextElement() {
        // Declarations, DOCTYPE, comments and white space are passed over. Malformed XML also ends
        // the loop, so false alone doesn't prove a proper end element; callers look at the error
        // state too.
        while (!m_xml.atEnd()) {
            const QXmlStreamReader::TokenType token = m_xml.readNext();
            if (token == QXmlStreamReader::StartElement) return true;
            if (token == QXmlStreamReader::EndElement) return false;
            if (token == QXmlStreamReader::Characters && !m_xml.isWhitespace()) {
                fail(QStringLiteral("unexpected text"));
                return false;
            }
        }
        return false;
    }

    void fail(const QString& message) {
        // The first message wins, as it is nearest the cause. With stray text after a key,
        // nextElement() records "unexpected text" and returns false; dict() then reports a key
        // without a value, which is ignored here.
        if (m_error.isEmpty()) m_error = message;
    }

    // The value of the current start element; it is consumed up to its end element.
    QVariant value() {
        if (!m_error.isEmpty()) return QVariant();
        // Copied, since the name is a view into the reader's data and is still needed after
        // reading moves on.
        const QString name = m_xml.name().toString();
        if (name == QLatin1String("dict")) return dict();
        if (name == QLatin1String("array")) return array();
        if (name == QLatin1String("true") || name == QLatin1String("false")) {
            // This call also consumes the end element. Text inside gives false but records its own
            // error, so it is refused as well.
            if (nextElement()) fail(QStringLiteral("<%1/> must be empty").arg(name));
            return name == QLatin1String("true");
        }
        // Reads through the end element; a child element inside a plain value raises an XML error.
        const QString text = m_xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
        if (m_xml.hasError()) return QVariant();
        if (name == QLatin1String("string")) return text;
        if (name == QLatin1String("integer")) {
            bool ok = false;
            // Fails on fractions, on empty text and on numbers outside the signed 64-bit range.
            const qlonglong number = text.trimmed().toLongLong(&ok);
            if (!ok) fail(QStringLiteral("not an integer: \"%1\"").arg(text.trimmed()));
            return ok ? QVariant(number) : QVariant();
        }
        if (name == QLatin1String("real")) {
            bool ok = false;
            const double number = text.trimmed().toDouble(&ok);
            if (!ok) fail(QStringLiteral("not a number: \"%1\"").arg(text.trimmed()));
            return ok ? QVariant(number) : QVariant();
        }
        if (name == QLatin1String("data")) {
            // Base64 is often wrapped and indented over several lines. The strict decoder would
            // stop at that white space, so it is taken out first.
            const auto decoded = QByteArray::fromBase64Encoding(
                text.simplified().remove(QLatin1Char(' ')).toLatin1(),
                QByteArray::AbortOnBase64DecodingErrors);
            if (!decoded) fail(QStringLiteral("bad base64 data"));
            return decoded ? QVariant(*decoded) : QVariant();
        }
        if (name == QLatin1String("date")) {
            QDateTime date = QDateTime::fromString(text.trimmed(), Qt::ISODate);
            if (!date.isValid()) fail(QStringLiteral("not a date: \"%1\"").arg(text.trimmed()));
            // A time with an offset is converted: 12:00:00+02:00 becomes 10:00:00 UTC.
            return date.isValid() ? QVariant(date.toUTC()) : QVariant();
        }
        fail(QStringLiteral("unknown element <%1>").arg(name));
        return QVariant();
    }

    QVariant dict() {
        // The guard comes before the error test, because it is the guard that records excessive
        // nesting. It also lowers the depth again on every way out.
        const DepthGuard guard(*this);
        if (!m_error.isEmpty()) return QVariant();
        QVariantMap map;
        while (m_error.isEmpty() && nextElement()) {
            if (m_xml.name() != QLatin1String("key")) {
                fail(QStringLiteral("a dictionary entry without a key"));
                break;
            }
            // Leaves the reader just past </key>, so the next start element is the value.
            const QString key = m_xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
            if (m_xml.hasError()) break;
            if (!nextElement()) {
                fail(QStringLiteral("the key \"%1\" has no value").arg(key));
                break;
            }
            const QVariant entry = value();
            // An invalid entry has already recorded its error, either in m_error or in the XML
            // reader.
            if (!entry.isValid()) break;
            // When a key occurs twice, the later value replaces the earlier one.
            map.insert(key, entry);
        }
        // The loop ends in the same way at </dict> and at broken XML, so both error states decide
        // whether the map is complete. An empty <dict/> gives a valid, empty map.
        return m_error.isEmpty() && !m_xml.hasError() ? QVariant(map) : QVariant();
    }

    QVariant array() {
        const DepthGuard guard(*this);
        if (!m_error.isEmpty()) return QVariant();
        QVariantList list;
        while (m_error.isEmpty() && nextElement()) {
            // Consumes the whole entry, nested containers included, so the next nextElement()
            // meets either a sibling or </array>.
            const QVariant entry = value();
            if (!entry.isValid()) break;
            list.append(entry);
        }
        return m_error.isEmpty() && !m_xml.hasError() ? QVariant(list) : QVariant();
    }

    // Counts the containers open around the value being read.
    struct DepthGuard {
        explicit DepthGuard(Reader& reader) : m_reader(reader) {
            // Containers 1 to 64 are accepted and the 65th fails. The count goes up even then, to
            // match the destructor.
            if (++m_reader.m_depth > kMaximumDepth) m_reader.fail(QStringLiteral("nested too deeply"));
        }
        ~DepthGuard() { --m_reader.m_depth; }
        DepthGuard(const DepthGuard&) = delete;
        DepthGuard& operator=(const DepthGuard&) = delete;
        Reader& m_reader;
    };

    QXmlStreamReader m_xml;
    QString m_error;
    int m_depth = 0;
};

// Writes one value as one element, choosing the tag by the variant's stored type and not by what
// it could convert to.
void writeValue(QXmlStreamWriter& xml, const QVariant& value) {
    switch (value.typeId()) {
        case QMetaType::QVariantMap: {
            xml.writeStartElement(QStringLiteral("dict"));
            const QVariantMap map = value.toMap();
            // The map iterates in key order, so equal maps give the same text whatever order they
            // were filled in.
            for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
                xml.writeTextElement(QStringLiteral("key"), it.key());
                writeValue(xml, it.value());
            }
            xml.writeEndElement();
            return;
        }
        case QMetaType::QVariantList:
        // toList() turns a string list into variants, so its entries come out as <string>
        // elements.
        case QMetaType::QStringList: {
            xml.writeStartElement(QStringLiteral("array"));
            for (const QVariant& entry : value.toList()) writeValue(xml, entry);
            xml.writeEndElement();
            return;
        }
        case QMetaType::Bool:
            xml.writeEmptyElement(value.toBool() ? QStringLiteral("true")
                                                 : QStringLiteral("false"));
            return;
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Long:
        case QMetaType::ULong:
        case QMetaType::Short:
        case QMetaType::UShort:
            xml.writeTextElement(QStringLiteral("integer"), QString::number(value.toLongLong()));
            return;
        case QMetaType::Double:
        case QMetaType::Float:
            // Seventeen significant digits are enough for any finite double to read back exactly;
            // 0.1 is written as 0.10000000000000001.
            xml.writeTextElement(QStringLiteral("real"),
                                 QString::number(value.toDouble(), 'g', 17));
            return;
        case QMetaType::QByteArray:
            xml.writeTextElement(QStringLiteral("data"),
                                 QString::fromLatin1(value.toByteArray().toBase64()));
            return;
        case QMetaType::QDateTime:
            // Converted to UTC first, so the text ends in Z and reads back as the same moment.
            // This format leaves out fractions of a second.
            xml.writeTextElement(QStringLiteral("date"),
                                 value.toDateTime().toUTC().toString(Qt::ISODate));
            return;
        default:
            xml.writeTextElement(QStringLiteral("string"), value.toString());
    }
}

}  // namespace

QVariant parse(const QByteArray& xml, QString* error) {
    // Exactly 16777216 bytes still pass; one more is refused.
    if (xml.size() > kMaximumSize) {
        if (error) *error = QStringLiteral("the property list is too large");
        return QVariant();
    }
    return Reader(xml).document(error);
}

QVariant read(const QString& path, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error) *error = file.errorString();
        return QVariant();
    }
    // Tested before readAll(), so that an oversized file is never loaded into memory just for
    // parse() to refuse it.
    if (file.size() > kMaximumSize) {
        if (error) *error = QStringLiteral("the property list is too large");
        return QVariant();
    }
    return parse(file.readAll(), error);
}

// The value goes inside the <plist> element, between the fixed header and the closing tags.
QByteArray serialize(const QVariant& value) {
    QByteArray out;
    QXmlStreamWriter xml(&out);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(-1);  // one tab per level, as the standard tools write them
    xml.writeStartDocument();
    xml.writeDTD(
        QStringLiteral("<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                       "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">"));
    xml.writeStartElement(QStringLiteral("plist"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
    writeValue(xml, value);
    xml.writeEndElement();
    xml.writeEndDocument();
    return out;
}

bool write(const QString& path, const QVariant& value, QString* error) {
    const QString folder = QFileInfo(path).absolutePath();
    // mkpath() also succeeds when the folder is already there.
    if (!QDir().mkpath(folder)) {
        if (error) *error = QStringLiteral("cannot create the folder %1").arg(folder);
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error) *error = file.errorString();
        return false;
    }
    const QByteArray bytes = serialize(value);
    // A short write skips commit(). The target is replaced only by commit(), so after a failure an
    // earlier file at this path keeps its contents.
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        if (error) *error = file.errorString();
        return false;
    }
    return true;
}

}  // namespace platform::plist
