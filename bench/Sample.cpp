/*
 * Builds one fixed main form and numbered parts as plain structs, and copies such data into the
 * library's tree through its setters. The values are constants or computed from the part's index,
 * so two calls with the same arguments give equal data and outputs made from them can be compared
 * byte for byte. A plain declaration goes through libDecl, which fills the main form first and
 * then appends one library part per plain part, in order. libDeclFresh takes the same path but
 * makes its source values on the spot. No state is kept between calls.
 */
#include "Sample.h"

using namespace Quelvo::EXML;
using namespace Quelvo::EXML::GSTZ::V2020;

namespace Sample {

Plain::Main sourceMain()
{
    Plain::Main m;
    m.e4100301 = QStringLiteral("Muster Metallbau GmbH & Co. KG");
    m.e4100301Alias = QStringLiteral("Firma");
    m.e4100401 = QStringLiteral("GmbH & Co. KG");
    m.e4100013 = 1;
    m.abwEmpf[0] = QStringLiteral("Steuerberatung Beispiel");
    m.abwEmpf[1] = QStringLiteral("z. Hd. Frau Muster");
    m.abwEmpf[2] = QStringLiteral("Postfach 10 20 30");
    m.abwEmpf[3] = QStringLiteral("01067 Dresden");
    m.abwEmpf[4] = QStringLiteral("Deutschland");
    m.e4101203 = 1;
    m.e4100810 = 3;
    m.e4100928 = 1;
    // A control character (kept in JSON, left out of the XML) and a carriage return ("&#13;").
    m.e4100929 = QStringLiteral("Erg\u00e4nzende Angaben\u0001 <siehe Anlage>\r\nZweite Zeile");
    m.e4100929Alias = QStringLiteral("Hinweis\u0002");
    m.e4100922 = 1;
    m.e4100907 = 1;
    m.e4100920 = 1234567;
    m.e4100921 = 7654321;
    // The braces fill the members in the order the struct declares them, so a reordering there
    // would silently swap the numbers here.
    m.scales = {{1, QStringLiteral("Arbeitsl\u00f6hne"), 2, 250000},
                {2, QStringLiteral("Fl\u00e4che"), 8, 1200}};
    // The order matters: libMain sends entries 0 to 6 to seven fields of one type and entry 7 to
    // E4103510.
    const char *mitwirk[8] = {"Steuerberatung Beispiel",
                              "Musterweg",
                              "5",
                              "01067",
                              "Dresden",
                              "0351",
                              "123456",
                              "Herr Beispiel"};
    for (int i = 0; i < 8; ++i)
        m.mitwirk[i] = QString::fromLatin1(mitwirk[i]);
    m.e4101901 = 1;
    m.e4103511 = QStringLiteral("Kanzlei Beispiel & Partner");
    m.e4103519 = QDate(2021, 3, 15);
    m.e4103520 = QStringLiteral("SB-4711");
    m.unterfallart = 7;
    m.vorgang = 1;
    m.stNr = QStringLiteral("3201012345678");
    m.stNrAlias = QStringLiteral("StNr");
    m.ordnungsbegriff = QStringLiteral("9198012345678");
    // The suffix keeps both numbers 64 bits wide; the second, 98765432109, does not fit into 32
    // bits.
    m.id = 1234567890ULL;
    m.idEhefrau = 98765432109ULL;
    m.zeitraum = 2020;
    m.absName = QStringLiteral("Beispiel Steuerberatung");
    m.absStr = QStringLiteral("Musterweg 5");
    // A number, so the leading zero of the text "01067" is dropped. Written as 01067 it would be
    // an octal literal with the value 567.
    m.absPlz = 1067;
    m.absOrt = QStringLiteral("Dresden");
    m.copyright = QStringLiteral("(C) Beispiel Software");
    m.teleNummer = QStringLiteral("123");
    m.ordNrArt = QStringLiteral("S");
    m.bescheid = 1;
    m.artRueck = QStringLiteral("email");
    m.schluessel = QStringLiteral("ABCDEF0123456789");
    m.adresse = QStringLiteral("kanzlei@example.org");
    return m;
}

// Depends on i alone, so any part can be made again without the ones before it. Meant for i from 0
// upwards.
Plain::Part sourcePart(int i)
{
    Plain::Part p;
    p.gemeinde = 9162000 + i;
    // Stays within 1 to 99999: part 0 gives 1, part 14286 gives 100002 % 99999 + 1 = 4. As 7 and
    // 99999 share no factor, the first 99999 parts all get different numbers.
    p.e4101009 = 1 + (i * 7) % 99999; // padded to five digits in XML
    p.e4101002 = QStringLiteral("Gemeinde ") + QString::number(i);
    p.e4101102 = QStringLiteral("Hauptstra\u00dfe ") + QString::number(i % 500 + 1);
    // The remainder has at most six digits and is padded to six, so the code stays eight
    // characters long: part 42 gives "BS000042".
    p.e4101103 =
            QStringLiteral("BS") + QString::number(i % 1000000).rightJustified(6, QLatin1Char('0'));
    p.e4101301 = 1;
    p.e4101010 = 1;
    // Index and value of each scale. Part 60 gets 1060, 20 + 60 % 50 = 30 and 5000.
    p.zerl = {{1, 1000 + i}, {2, 20 + i % 50}, {3, 5000}};
    p.e4101008 = i % 4;
    return p;
}

// Reserves room for all parts first, so appending them does not move the ones already there.
Plain::Decl sourceDecl(int n)
{
    Plain::Decl d;
    d.main = sourceMain();
    d.parts.reserve(n);
    for (int i = 0; i < n; ++i)
        d.parts.append(sourcePart(i));
    return d;
}

// The scales are appended one at a time instead of assigning the whole container, so the cost of
// building the list is part of the copy.
Plain::Part plainPart(const Plain::Part &p)
{
    Plain::Part r;
    r.gemeinde = p.gemeinde;
    r.e4101009 = p.e4101009;
    r.e4101002 = p.e4101002;
    r.e4101102 = p.e4101102;
    r.e4101103 = p.e4101103;
    r.e4101301 = p.e4101301;
    r.e4101010 = p.e4101010;
    for (const Plain::Zerl &z : p.zerl)
        r.zerl.append(z);
    r.e4101008 = p.e4101008;
    return r;
}

GewSt1D_BS_67939_CType libPart(const Plain::Part &p)
{
    GewSt1D_BS_67939_CType r;
    r.Gemeinde.setValue(p.gemeinde);
    r.BS.E4101009.setValue(p.e4101009);
    r.BS.E4101002.setValue(p.e4101002);
    r.BS.E4101102.setValue(p.e4101102);
    r.BS.E4101103.setValue(p.e4101103);
    r.BS.E4101301.setValue(p.e4101301);
    r.BS.E4101010.setValue(p.e4101010);
    // A new item for each scale, so nothing set for one scale carries over into the next; the
    // order of p.zerl is kept.
    for (const Plain::Zerl &z : p.zerl) {
        Zerl_821636403_CType item;
        item.Zerlegungsmassstab.setValue(z.index);
        item.E4101003.setValue(z.value);
        r.BS.Zerl_MS.Zerl.append(item);
    }
    r.BS.PersG_EU.E4101008.setValue(p.e4101008);
    // The print-zero flag follows the value: true for a 0, as in parts 0, 4 and 8, and false for 1
    // to 3.
    r.BS.PersG_EU.E4101008.setDruckNull(p.e4101008 == 0);
    return r;
}

// Writes below GewSt1D and Vorsatz and leaves the list of parts alone, so parts may be appended
// before or after. Expects a root without scales: they are appended, and a second call on the same
// root would double them.
void libMain(E21_CType &root, const Plain::Main &m)
{
    auto &allg = root.GewSt1D.Allg;
    allg.Untern.E4100301.setValue(m.e4100301, m.e4100301Alias);
    allg.Untern.E4100401.setValue(m.e4100401);
    allg.Untern.E4100013.setValue(m.e4100013);
    allg.Abw_Empf.E4100923.setValue(m.abwEmpf[0]);
    allg.Abw_Empf.E4100924.setValue(m.abwEmpf[1]);
    allg.Abw_Empf.E4100925.setValue(m.abwEmpf[2]);
    allg.Abw_Empf.E4100926.setValue(m.abwEmpf[3]);
    allg.Abw_Empf.E4100927.setValue(m.abwEmpf[4]);
    allg.Rechtsf.E4101203.setValue(m.e4101203);
    allg.Rechtsf.E4100810.setValue(m.e4100810);
    allg.Erg_Ang.E4100928.setValue(m.e4100928);
    allg.Erg_Ang.E4100929.setValue(m.e4100929, m.e4100929Alias);
    auto &zerl = root.GewSt1D.Ang_Zerl;
    zerl.Art.E4100922.setValue(m.e4100922);
    zerl.Art.E4100907.setValue(m.e4100907);
    zerl.P29NR2.E4100920.setValue(m.e4100920);
    zerl.P29NR2.E4100921.setValue(m.e4100921);
    for (const Plain::Scale &s : m.scales) {
        Zerl_m1497392813_CType item;
        item.Zerlegungsmassstab.setValue(s.index);
        item.E4101601.setValue(s.text);
        item.E4101602.setValue(s.unit);
        item.E4100911.setValue(s.value);
        zerl.Abweichung.Zerl.append(item);
    }
    auto &mw = root.GewSt1D.Mitwirk;
    // Pointers to seven fields of the same type let one loop fill them. Their order must match the
    // first seven entries of m.mitwirk; the eighth goes to a field set after the loop.
    String_MinL1_MaxL55_CType *texts55[7] = {&mw.E4103101, &mw.E4103201, &mw.E4103301, &mw.E4103401,
                                             &mw.E4103501, &mw.E4103502, &mw.E4103503};
    for (int i = 0; i < 7; ++i)
        texts55[i]->setValue(m.mitwirk[i]);
    mw.E4103510.setValue(m.mitwirk[7]);
    mw.E4101901.setValue(m.e4101901);
    mw.E4103511.setValue(m.e4103511);
    mw.E4103519.setValue(m.e4103519);
    mw.E4103520.setValue(m.e4103520);
    auto &v = root.Vorsatz;
    v.Unterfallart.setValue(m.unterfallart);
    v.Vorgang.setValue(m.vorgang);
    v.StNr.setValue(m.stNr, m.stNrAlias);
    v.Ordnungsbegriff.setValue(m.ordnungsbegriff);
    v.ID.setValue(Quelvo::SteuerIdNr(m.id));
    v.IDEhefrau.setValue(Quelvo::SteuerIdNr(m.idEhefrau));
    v.Zeitraum.setValue(m.zeitraum);
    v.AbsName.setValue(m.absName);
    v.AbsStr.setValue(m.absStr);
    v.AbsPlz.setValue(m.absPlz);
    v.AbsOrt.setValue(m.absOrt);
    v.Copyright.setValue(m.copyright);
    v.TeleNummer.setValue(m.teleNummer);
    v.OrdNrArt.setValue(m.ordNrArt);
    v.Rueckuebermittlung.Bescheid.setValue(m.bescheid);
    v.Rueckuebermittlung.ArtRueckuebermittlung.setValue(m.artRueck);
    v.Rueckuebermittlung.SchluesselRueckuebermittlung.setValue(m.schluessel);
    v.Rueckuebermittlung.AdresseRueckuebermittlung.setValue(m.adresse);
}

E21_CType libDecl(const Plain::Decl &d)
{
    E21_CType root;
    libMain(root, d.main);
    for (const Plain::Part &p : d.parts)
        root.GewSt1D_BS.append(libPart(p));
    return root;
}

// Each plain part is a temporary that ends with its statement, so only one exists at a time and no
// whole plain declaration lies in memory beside the tree.
E21_CType libDeclFresh(int n)
{
    E21_CType root;
    libMain(root, sourceMain());
    for (int i = 0; i < n; ++i)
        root.GewSt1D_BS.append(libPart(sourcePart(i)));
    return root;
}

} // namespace Sample
