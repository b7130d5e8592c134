#include "harness.h"
#include "messages.h"
#include "schema.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

using namespace Quelvo::GSTZ::Fuzz::Schema;

namespace Quelvo::GSTZ::Fuzz {

namespace {

QString statedExceptionPrefix()
{
    return QStringLiteral("stated exception: ");
}

// The XML of a node: the root writes its own element, an inner record writes into "T".
template<class T>
QByteArray xmlOf(const T &node, bool ownElement, QString *error)
{
    QByteArray out;
    QXmlStreamWriter writer(&out);
    writer.writeStartDocument();
    if (!ownElement)
        writer.writeStartElement(QStringLiteral("T"));
    node.writeXML(writer);
    if (!ownElement)
        writer.writeEndElement();
    writer.writeEndDocument();
    if (writer.hasError()) {
        *error = QStringLiteral("writeXML left the writer in error");
        return out;
    }
    QXmlStreamReader reader(out);
    while (!reader.atEnd())
        reader.readNext();
    if (reader.hasError()) {
        *error = QStringLiteral("writeXML wrote ill-formed XML (%1 at line %2 column %3)")
                         .arg(reader.errorString())
                         .arg(reader.lineNumber())
                         .arg(reader.columnNumber());
    }
    return out;
}

template<class T>
QJsonObject jsonOf(const T &node, bool writeEmpty)
{
    QJsonObject json;
    node.writeJSON(json, writeEmpty);
    return json;
}

QString compact(const QJsonObject &json)
{
    return QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Compact).left(300));
}

// Storage without what writeJSON(false) writes in the first round only, as the storage rules say:
// an enumeration leaf {"value": "None"} (non-empty solely through an alias of empty text) and
// an item or record that writes as {} (non-empty solely through such aliases or empty items).
QJsonValue withoutFirstRoundResidue(const QJsonValue &v)
{
    const auto isResidue = [](const QJsonValue &x) {
        const QJsonObject o = x.toObject();
        return (x.isObject() && o.isEmpty()) || (x.isArray() && x.toArray().isEmpty())
                || (o.size() == 1 && o.value(QStringLiteral("value")) == QStringLiteral("None"));
    };
    if (v.isObject()) {
        QJsonObject out;
        const QJsonObject o = v.toObject();
        for (auto it = o.begin(); it != o.end(); ++it) {
            const QJsonValue c = withoutFirstRoundResidue(it.value());
            if (!isResidue(c))
                out.insert(it.key(), c);
        }
        return out;
    }
    if (v.isArray()) {
        QJsonArray out;
        for (const QJsonValue c : v.toArray()) {
            const QJsonValue n = withoutFirstRoundResidue(c);
            if (!isResidue(n))
                out.append(n);
        }
        return out;
    }
    return v;
}

// The one-round difference is exactly that residue: the second round is the fixed point and
// the XML did not change.
template<class T>
bool isStatedFixedPointException(const QJsonObject &first, const QJsonObject &second,
                                 const T &fresh, const QByteArray &xml, bool ownElement)
{
    T third;
    third.readJSON(second);
    QString error;
    return jsonOf(third, false) == second
            && withoutFirstRoundResidue(first) == withoutFirstRoundResidue(second)
            && xmlOf(fresh, ownElement, &error) == xml && error.isEmpty();
}

// The storage rules again, one level down: a list item is written whenever it is not empty, even
// when its object comes out empty, so an item that is non-empty only through an empty item of its
// own inner list is written as {} once more. The fixed point then comes one round later per such
// level of lists (three rounds in this schema); the residue and the XML are those of the stated
// exception.
template<class T>
bool isLateFixedPoint(const QJsonObject &first, const QByteArray &xml, bool ownElement)
{
    QJsonObject previous = first;
    for (int round = 0; round < 4; ++round) {
        T node;
        node.readJSON(previous);
        const QJsonObject next = jsonOf(node, false);
        if (next == previous) {
            QString error;
            return withoutFirstRoundResidue(first) == withoutFirstRoundResidue(next)
                    && xmlOf(node, ownElement, &error) == xml && error.isEmpty();
        }
        previous = next;
    }
    return false;
}

template<class T>
QString checkNode(const QJsonObject &input, const char *name, bool ownElement)
{
    const auto fail = [name](const QString &what) -> QString {
        return QLatin1String(name) + QStringLiteral(": ") + what;
    };

    T node;
    node.readJSON(input);
    if (node.isEmpty() != (node == T()))
        return fail(QStringLiteral("isEmpty() differs from == T()"));

    QString error;
    const QByteArray xml = xmlOf(node, ownElement, &error);
    if (!error.isEmpty())
        return fail(error);

    // One round reaches the fixed point: what is stored reads back to the same storage.
    const QJsonObject first = jsonOf(node, false);
    T fresh;
    fresh.readJSON(first);
    const QJsonObject second = jsonOf(fresh, false);
    QString stated;
    if (first != second) {
        const QString what = QStringLiteral("JSON is no fixed point: %1 became %2")
                                     .arg(compact(first), compact(second));
        if (!isStatedFixedPointException(first, second, fresh, xml, ownElement)
            && !isLateFixedPoint<T>(first, xml, ownElement))
            return fail(what);
        stated = fail(what);
    }
    T again;
    again.readJSON(first);
    if (!(fresh == again))
        return fail(QStringLiteral("two reads of the same JSON compare unequal"));
    if (xmlOf(fresh, ownElement, &error) != xml)
        return fail(QStringLiteral("the stored form writes other XML"));

    // A template adds only default items, which write no XML, and must not reach a copy.
    const T copy = node;
    const QJsonObject full = jsonOf(copy, true);
    if (xmlOf(copy, ownElement, &error) != xml)
        return fail(QStringLiteral("writing the JSON template changed the XML"));
    if (jsonOf(node, false) != first)
        return fail(QStringLiteral("writing a copy's JSON template changed the original"));
    // A template reads back without failing; its "0" texts print zeros, so its XML differs.
    T fromFull;
    fromFull.readJSON(full);
    return stated.isEmpty() ? QString() : statedExceptionPrefix() + stated;
}

// The object at a path of keys and array positions ("E21/GewSt1D_BS_Array/0"), else {}.
QJsonObject objectAt(const QJsonObject &root, const QString &path)
{
    QJsonValue v = root;
    for (const QString &step : path.split(QLatin1Char('/'))) {
        bool isIndex = false;
        const int index = step.toInt(&isIndex);
        v = isIndex ? v.toArray().at(index) : v.toObject().value(step);
    }
    return v.toObject();
}

QString unexpected(const MessageScope &messages)
{
    const QString message = messages.firstUnexpected();
    return message.isEmpty() ? message
                             : QStringLiteral("message outside the warning rules: ") + message;
}

QByteArray bytesOf(const uint8_t *data, size_t size)
{
    return QByteArray::fromRawData(reinterpret_cast<const char *>(data),
                                   int(qMin<size_t>(size, 1u << 30)));
}

} // namespace

QString checkRoot(const uint8_t *data, size_t size)
{
    MessageScope messages;
    Declaration root;
    root.readJSON(QJsonDocument::fromJson(bytesOf(data, size)).object());

    const auto xmlOfRoot = [](const Declaration &tree, bool *failed) {
        QByteArray out;
        QXmlStreamWriter writer(&out);
        tree.writeXML(writer);
        *failed = writer.hasError();
        return out;
    };
    bool failed = false;
    const QByteArray xml = xmlOfRoot(root, &failed);
    if (failed)
        return QStringLiteral("E21: writeXML left the writer in error");
    QXmlStreamReader reader(xml);
    while (!reader.atEnd())
        reader.readNext();
    if (reader.hasError())
        return QStringLiteral("E21: writeXML wrote ill-formed XML (%1 at column %2)")
                .arg(reader.errorString())
                .arg(reader.columnNumber());

    // The tree read back from its JSON is the same tree; where it is not (an empty alias or an
    // empty item is not stored), its JSON must be the same JSON.
    const QJsonObject first = jsonOf(root, false);
    Declaration fresh;
    fresh.readJSON(first);
    if (fresh == root)
        return unexpected(messages);
    if (xmlOfRoot(fresh, &failed) != xml)
        return QStringLiteral("E21: the tree read back from its JSON writes other XML");
    const QJsonObject second = jsonOf(fresh, false);
    if (first != second) {
        const QString what = QStringLiteral("E21: JSON is no fixed point: %1 became %2")
                                     .arg(compact(first), compact(second));
        QString error;
        const QByteArray xmlAgain = xmlOf(root, true, &error);
        if (!isStatedFixedPointException(first, second, fresh, xmlAgain, true)
            && !isLateFixedPoint<Declaration>(first, xmlAgain, true))
            return what;
        if (messages.firstUnexpected().isEmpty())
            return statedExceptionPrefix() + what;
    }
    return unexpected(messages);
}

QString checkDeep(const uint8_t *data, size_t size)
{
    MessageScope messages;
    const QJsonObject json = QJsonDocument::fromJson(bytesOf(data, size)).object();

    // A breach wins over a stated exception; the first of each kind is kept.
    const auto rank = [](const QString &result) {
        return result.isEmpty() ? 0 : isStatedException(result) ? 1 : 2;
    };
    QString failure;
    const auto note = [&](const QString &result) {
        if (rank(result) > rank(failure))
            failure = result;
    };
    note(checkNode<Declaration>(json, "E21", true));
    // An inner record reads its place in a whole declaration, or else the object itself, so
    // that short inputs reach its leaves directly.
    const bool whole = json.contains(QStringLiteral("E21"));
    const auto source = [&](const char *path) {
        return whole ? objectAt(json, QString::fromLatin1(path)) : json;
    };
    note(checkNode<GewSt1D_BS_67939_CType>(source("E21/GewSt1D_BS_Array/0"), "GewSt1D_BS", false));
    note(checkNode<Zerl_821636403_CType>(source("E21/GewSt1D_BS_Array/0/BS/Zerl_MS/Zerl_Array/0"),
                                         "BS Zerl", false));
    note(checkNode<Zerl_m1497392813_CType>(source("E21/GewSt1D/Ang_Zerl/Abweichung/Zerl_Array/0"),
                                           "Abweichung Zerl", false));
    note(checkNode<Mitwirk_2116135800_CType>(source("E21/GewSt1D/Mitwirk"), "Mitwirk", false));
    note(checkNode<Vorsatz_67939_CType>(source("E21/Vorsatz"), "Vorsatz", false));
    note(unexpected(messages));
    return failure;
}

bool isStatedException(const QString &failure)
{
    return failure.startsWith(statedExceptionPrefix());
}

} // namespace Quelvo::GSTZ::Fuzz
