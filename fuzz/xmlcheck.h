#pragma once
// What must hold for any input to readXML, for the fuzz target and its corpus replay: the input
// is read or refused without a crash, a refused one leaves the root unchanged, every finding has
// a place and a message, and a tree read survives its own XML: that XML reads back without
// findings, and from the second round on the bytes are fixed (the first may still drop what XML
// cannot carry back, such as a text of blanks only in the normalised leaf, written as an empty
// element).

#include "schema.h"

#include <QByteArray>
#include <QString>
#include <QXmlStreamWriter>

namespace XmlCheck {

inline QByteArray xmlOf(const Quelvo::GSTZ::Fuzz::Declaration &root)
{
    QByteArray out;
    QXmlStreamWriter writer(&out);
    writer.writeStartDocument();
    root.writeXML(writer);
    writer.writeEndDocument();
    return out;
}

/// The first breach for @p input, or an empty text.
inline QString check(const QByteArray &input)
{
    using namespace Quelvo::GSTZ::Fuzz::Schema;
    Quelvo::GSTZ::Fuzz::Declaration sentinel;
    sentinel.Vorsatz.StNr.setValue(QStringLiteral("unchanged"));
    Quelvo::GSTZ::Fuzz::Declaration root = sentinel;
    const Quelvo::Findings findings = readXML(input, root);
    if (isRefused(findings))
        return root == sentinel ? QString() : QStringLiteral("a refused document changed the root");
    for (const Quelvo::Finding &f : findings) {
        if (f.path.isEmpty() || f.message.isEmpty())
            return QStringLiteral("a finding without place or message: ") + f.path;
    }
    const QByteArray first = xmlOf(root);
    Quelvo::GSTZ::Fuzz::Declaration again;
    const Quelvo::Findings second = readXML(first, again);
    if (!second.isEmpty())
        return QStringLiteral("the XML of a tree read gives findings: ") + second.first().message;
    const QByteArray third = xmlOf(again);
    Quelvo::GSTZ::Fuzz::Declaration fixed;
    readXML(third, fixed);
    if (xmlOf(fixed) != third)
        return QStringLiteral("no fixed point after two rounds: ")
                + QString::fromUtf8(third.left(300));
    return QString();
}

} // namespace XmlCheck
