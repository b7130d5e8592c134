#include "EnumText.h"

#include <QStringList>

namespace Quelvo::GSTZ::Tool {

namespace {

/// How a word of an enumerator's name is written; the word itself where it stands for itself.
QString word(const QString &w)
{
    static const struct
    {
        const char *name;
        const char *text;
    } words[] = {
            {"Par", "\u00a7"},
            {"Absatz", "Abs."},
            {"Nummer", "Nr."},
            {"Buchstabe", "Buchst."},
            // The units of a scale.
            {"Anz", "Anzahl"},
            {"cbm", "Kubikmeter"},
            {"km", "Kilometer"},
            {"kwh", "Kilowattstunden"},
            {"Min", "Minuten"},
            {"qm", "Quadratmeter"},
            {"Std", "Stunden"},
    };
    for (const auto &entry : words) {
        if (w == QLatin1String(entry.name))
            return QString::fromUtf8(entry.text);
    }
    return w;
}

/// A law's name as the enumerators use it: what follows it qualifies the whole reference.
bool isLaw(const QString &w)
{
    return w.endsWith(QLatin1String("StG")) || w.endsWith(QLatin1String("AO"));
}

} // namespace

QString enumText(QStringView enumerator)
{
    const QStringList words = enumerator.toString().split(QLatin1Char('_'), Qt::SkipEmptyParts);
    QStringList out;
    QStringList after; // the words after the law's name
    bool lawSeen = false;
    for (const QString &w : words) {
        if (lawSeen)
            after.append(word(w));
        else
            out.append(word(w));
        lawSeen = lawSeen || isLaw(w);
    }
    QString text = out.join(QLatin1Char(' '));
    if (!after.isEmpty())
        text += QStringLiteral(" (") + after.join(QLatin1Char(' ')) + QLatin1Char(')');
    return text;
}

QString enumShown(const QString &code, QStringView enumerator)
{
    if (code.isEmpty())
        return QString();
    const QString text = enumText(enumerator);
    if (text.isEmpty() || text == code)
        return code;
    return code + QStringLiteral(" = ") + text;
}

} // namespace Quelvo::GSTZ::Tool
