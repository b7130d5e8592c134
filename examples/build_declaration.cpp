// A walkthrough of the library: build a GewSt 1 D declaration in code, write its ELSTER XML,
// store it as JSON and load it again. The README shows these steps; the tests run this program,
// which exits non-zero when a step does not behave as the README says.

#include "gstz/Version.h"
#include "gstz/v2020/E21_CType.h"

#include <QByteArray>
#include <QDate>
#include <QJsonDocument>
#include <QJsonObject>
#include <QXmlStreamWriter>

#include <cstdio>

using namespace Quelvo::EXML::GSTZ::V2020;

namespace {

bool allGood = true;

void check(bool ok, const char *what)
{
    std::printf("%s: %s\n", ok ? "ok" : "FAILED", what);
    allGood = allGood && ok;
}

// --- 1. Build a declaration in code --------------------------------------------------------

/// One municipality part: its number, the municipality's texts and its wages as scale figure.
GewSt1D_BS_67939_CType municipality(int number, int postcode, const QString &name,
                                    const QString &street, const QString &key, int wages)
{
    GewSt1D_BS_67939_CType part;
    part.Gemeinde.setValue(number);
    part.BS.E4101009.setValue(postcode);
    part.BS.E4101002.setValue(name);
    part.BS.E4101102.setValue(street);
    part.BS.E4101103.setValue(key);

    Zerl_821636403_CType scale;
    scale.Zerlegungsmassstab.setValue(QStringLiteral("Zerl1")); // by name, like JSON holds it
    scale.E4101003.setValue(wages);
    part.BS.Zerl_MS.Zerl.append(scale); // the list keeps a copy
    return part;
}

E21_CType buildDeclaration()
{
    E21_CType d;

    Vorsatz_67939_CType &header = d.Vorsatz;
    header.Unterfallart.setValue(71u); // written "71"; a 7 would be written "07"
    header.Vorgang.setValue(QStringLiteral("Veranlagung")); // by enumerator name
    header.StNr.setValue(QStringLiteral("9181081508155"));
    header.Zeitraum.setValue(2020);
    header.AbsName.setValue(QStringLiteral("Muster Bau GmbH"));
    header.AbsStr.setValue(QStringLiteral("Leopoldstraße 12"));
    header.AbsPlz.setValue(80802);
    header.AbsOrt.setValue(QStringLiteral("München"));

    // Aliases: a host's own name for a field, kept in JSON and written as attribute "alias".
    Allg_2116135800_CType &general = d.GewSt1D.Allg;
    general.Untern.E4100301.setValue(QStringLiteral("Muster Bau GmbH"),
                                     QStringLiteral("Firmenname"));
    general.Untern.E4100401.setValue(QStringLiteral("GmbH"));
    general.Rechtsf.E4100810.setValue(
            Quelvo::EXML::Enum_RECHTSFORM_GEWERBESTEUER_5_BaseCType::Type::Kapitalgesellschaft);

    Ang_Zerl_2116135800_CType &apportionment = d.GewSt1D.Ang_Zerl;
    apportionment.Art.E4100922.setValue(Enum_GewSt1D_Ang_Zerl_Art_E4100922_CType::Type::
                                                Par_29_Absatz_1_Nummer_1_GewStG_Regelfall);
    Zerl_m1497392813_CType wages;
    wages.Zerlegungsmassstab.setValue(Enum_INDEXFELD_ZERLEGUNGSMASSSTAB_1_BaseCType::Type::Zerl1);
    wages.E4101601.setValue(QStringLiteral("Arbeitslöhne"));
    wages.E4101602.setValue(Enum_GewSt1D_Ang_Zerl_Abweichung_Zerl_E4101602_CType::Type::Euro);
    wages.E4100911.setValue(2450000);
    apportionment.Abweichung.Zerl.append(wages);

    d.GewSt1D.Mitwirk.E4103101.setValue(QStringLiteral("Steuerkanzlei Huber"));
    d.GewSt1D.Mitwirk.E4103519.setValue(QDate(2021, 3, 15));

    d.GewSt1D_BS.append(municipality(1, 80802, QStringLiteral("München"),
                                     QStringLiteral("Leopoldstraße 12"), QStringLiteral("09162000"),
                                     1380000));
    d.GewSt1D_BS.append(municipality(2, 86150, QStringLiteral("Augsburg"),
                                     QStringLiteral("Maximilianstraße 7"),
                                     QStringLiteral("09761000"), 650000));
    d.GewSt1D_BS.append(municipality(3, 85049, QStringLiteral("Ingolstadt"),
                                     QStringLiteral("Ludwigstraße 20"), QStringLiteral("09161000"),
                                     420000));
    return d;
}

// --- 2. Write XML --------------------------------------------------------------------------

/// The whole document: the host writes its start and end, the root writes "E21".
QByteArray xmlOf(const E21_CType &d)
{
    QByteArray xml;
    QXmlStreamWriter writer(&xml);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    d.writeXML(writer);
    writer.writeEndDocument();
    return xml;
}

} // namespace

int main()
{
    std::printf("quelvo_gstz %s\n\n", Quelvo::GSTZ::libraryVersion());

    E21_CType declaration = buildDeclaration();
    const QByteArray xml = xmlOf(declaration);
    std::printf("%s\n", xml.constData());
    check(xml.contains("<E4100301 alias=\"Firmenname\">Muster Bau GmbH</E4100301>"),
          "the alias is written as attribute");

    // --- 3. The print-zero flag: a number 0 is written only when the flag is set -----------
    GewSt1D_BS_67939_CType &munich = declaration.GewSt1D_BS[0];
    munich.BS.PersG_EU.E4101008.setValue(0);
    check(!xmlOf(declaration).contains("<E4101008>"), "a zero without the flag is left out");
    munich.BS.PersG_EU.E4101008.setDruckNull(true);
    check(xmlOf(declaration).contains("<E4101008>0</E4101008>"), "a zero with the flag is written");

    // --- 4. Store as JSON and load again ---------------------------------------------------
    QJsonObject stored;
    declaration.writeJSON(stored, false); // false: leave empty members out
    const QByteArray text = QJsonDocument(stored).toJson(QJsonDocument::Compact);

    // readJSON merges into what the object holds: clear() first, or old values stay.
    E21_CType loaded = buildDeclaration();
    loaded.GewSt1D.Mitwirk.E4103520.setValue(QStringLiteral("old, not in the JSON"));
    loaded.clear();
    loaded.readJSON(QJsonDocument::fromJson(text).object());
    check(loaded == declaration, "the JSON form keeps the whole declaration");
    check(loaded.GewSt1D_BS.at(0).BS.PersG_EU.E4101008.isDruckNull(),
          "a stored zero comes back with the print-zero flag");

    E21_CType merged = buildDeclaration();
    merged.GewSt1D.Mitwirk.E4103520.setValue(QStringLiteral("old, not in the JSON"));
    merged.readJSON(QJsonDocument::fromJson(text).object());
    check(merged != declaration, "without clear() a value absent from the JSON stays");

    return allGood ? 0 : 1;
}
