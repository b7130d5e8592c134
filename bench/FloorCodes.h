/*
 * Maps small enumerator numbers to the texts that the floor's writers put out, and pads numbers
 * with zeros. The Code arrays serve the XML side and the Name arrays the JSON side, where the
 * reader also searches them to turn a name back into its number. Position is the only link between
 * a number and its text, so a Code array and its Name array must keep the same order.
 */
#pragma once
// The floor's fixed texts, indexed by enumerator number: the XML code tables and the enumerator
// names that JSON stores. Element names stand where they are written, as a bare loop has them.

#include <QString>

namespace Floor {

// Entry 0 is empty in each Code array, so a field at 0 still gets its XML element, with no
// content.
inline const QString ja1Code[] = {QString(), QStringLiteral("1")};
inline const QString jaXCode[] = {QString(), QStringLiteral("X")};
inline const QString rechtsformCode[] = {QString(),
                                         QStringLiteral("01"),
                                         QStringLiteral("02"),
                                         QStringLiteral("03"),
                                         QStringLiteral("04"),
                                         QStringLiteral("05")};
inline const QString artCode[] = {QString(),           QStringLiteral("1"), QStringLiteral("2"),
                                  QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")};
// Runs in step with unitName: 1 is "%" here and "Prozent" there, 2 is the euro sign here and
// "Euro" there.
inline const QString unitCode[] = {QString(),
                                   QStringLiteral("%"),
                                   QStringLiteral("\u20ac"),
                                   QStringLiteral("Anz"),
                                   QStringLiteral("cbm"),
                                   QStringLiteral("km"),
                                   QStringLiteral("kwh"),
                                   QStringLiteral("Min"),
                                   QStringLiteral("qm"),
                                   QStringLiteral("Std")};
// Numbers 2 and 3 have no text but hold their places, so that index 4 finds "04".
inline const QString vorgangCode[] = {QString(), QStringLiteral("01"), QString(), QString(),
                                      QStringLiteral("04")};
// The scale index has no code table: XML and JSON both carry the enumerator name.
inline const QString zerlName[] = {QStringLiteral("None"),  QStringLiteral("Zerl1"),
                                   QStringLiteral("Zerl2"), QStringLiteral("Zerl3"),
                                   QStringLiteral("Zerl4"), QStringLiteral("Zerl5")};

inline const QString jaName[] = {QStringLiteral("None"), QStringLiteral("Ja"),
                                 QStringLiteral("Nein")};
inline const QString rechtsformName[] = {QStringLiteral("None"),
                                         QStringLiteral("Einzelunternehmen"),
                                         QStringLiteral("Personengesellschaft"),
                                         QStringLiteral("Kapitalgesellschaft"),
                                         QStringLiteral("Genossenschaft"),
                                         QStringLiteral("Sonstige")};
// Number 4 is stored in JSON under the long name at index 4 and goes out in XML as "4", by way of
// artCode.
inline const QString artName[] = {QStringLiteral("None"),
                                  QStringLiteral("Par_29_Absatz_1_Nummer_1_GewStG_Regelfall"),
                                  QStringLiteral("Par_29_Absatz_1_Nummer_2_Buchstabe_a_GewStG"),
                                  QStringLiteral("Par_29_Absatz_1_Nummer_2_Buchstabe_b_GewStG"),
                                  QStringLiteral("Par_33_Absatz_1_GewStG"),
                                  QStringLiteral("Par_33_Absatz_2_GewStG")};
inline const QString unitName[] = {QStringLiteral("None"), QStringLiteral("Prozent"),
                                   QStringLiteral("Euro"), QStringLiteral("Anz"),
                                   QStringLiteral("cbm"),  QStringLiteral("km"),
                                   QStringLiteral("kwh"),  QStringLiteral("Min"),
                                   QStringLiteral("qm"),   QStringLiteral("Std")};
// Has the same two gaps as vorgangCode, so that one number fits both tables.
inline const QString vorgangName[] = {
        QStringLiteral("None"), QStringLiteral("Veranlagung"), QString(), QString(),
        QStringLiteral("Veranlagung_und_Festsetzung_von_Vorauszahlungen")};

/// @p v in decimal, padded with leading zeros to @p width.
inline QString padded(qulonglong v, int width)
{
    // Fills up but does not cut: 1067 at width 5 gives "01067", while a number with more digits
    // than the width keeps them all. Zero gives a text of zeros only.
    return QString::number(v).rightJustified(width, QLatin1Char('0'));
}

} // namespace Floor
