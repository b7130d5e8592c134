/*
 * Builds one filled E21_CType in memory and returns it by value, with no shared state, so a caller
 * can change its own object freely. declaration() fills the main form, then the municipality
 * parts, then the header, working through references into the same root. municipality() assembles
 * one part together with its scales, and declaration() appends the three results in a fixed order.
 * A zero that is to be written needs the third argument of setValue set to true, because a zero
 * without that flag counts as nothing to store or write.
 */
#pragma once
// A complete, realistic GewSt 1 D declaration: header, main form with every block, three
// municipality parts with scales, aliases and printed zeros.

#include "gstz/v2020/E21_CType.h"

namespace Fixture {

using namespace Quelvo::EXML::GSTZ::V2020;

// The pairs in scales hold the Zerlegungsmassstab first and its E4101003 figure second, and are
// appended in the given order. Reading JSON keeps at most five such items, so a longer list would
// not survive a round trip.
inline GewSt1D_BS_67939_CType municipality(int gemeinde, int kennzahl, const char *name,
                                           const char *bezirk, QList<QPair<int, int>> scales,
                                           int persG)
{
    GewSt1D_BS_67939_CType part;
    part.Gemeinde.setValue(gemeinde);
    part.BS.E4101009.setValue(kennzahl);
    part.BS.E4101002.setValue(QString::fromUtf8(name));
    part.BS.E4101102.setValue(QString::fromUtf8(bezirk));
    // Pads the number with leading zeros to eight digits in base 10: 9162000 becomes "09162000".
    part.BS.E4101103.setValue(QStringLiteral("%1").arg(gemeinde, 8, 10, QLatin1Char('0')));
    for (const auto &s : scales) {
        Zerl_821636403_CType z;
        z.Zerlegungsmassstab.setValue(s.first);
        // The flag follows from the figure itself: {3, 0} is set as a zero to print, {2, 3100} as
        // an ordinary figure. The empty QVariant passes no alias.
        z.E4101003.setValue(s.second, QVariant(), s.second == 0);
        part.BS.Zerl_MS.Zerl.append(z);
    }
    // A count of 0 gets the same print flag, as in the second municipality; 12 and 3 are set
    // without it.
    part.BS.PersG_EU.E4101008.setValue(persG, QVariant(), persG == 0);
    return part;
}

inline E21_CType declaration()
{
    E21_CType root;
    // The reference matters: plain auto would make a copy, and the values set below would never
    // reach root.
    auto &allg = root.GewSt1D.Allg;
    allg.Untern.E4100301.setValue(QStringLiteral("Muster Bau GmbH"), QStringLiteral("firma"));
    allg.Untern.E4100401.setValue(QStringLiteral("GmbH"));
    allg.Untern.E4100013.setValue(1);
    allg.Abw_Empf.E4100923.setValue(QStringLiteral("Steuerkanzlei Huber"));
    allg.Abw_Empf.E4100924.setValue(QStringLiteral("z. Hd. Frau Huber"));
    allg.Abw_Empf.E4100925.setValue(QStringLiteral("Leopoldstra\u00dfe 12"));
    allg.Abw_Empf.E4100926.setValue(QStringLiteral("80802"));
    allg.Abw_Empf.E4100927.setValue(QStringLiteral("M\u00fcnchen"));
    allg.Rechtsf.E4101203.setValue(1);
    allg.Rechtsf.E4100810.setValue(3);
    allg.Erg_Ang.E4100928.setValue(1);
    allg.Erg_Ang.E4100929.setValue(
            QStringLiteral("Betriebsst\u00e4tte Ingolstadt seit 01.03.2020."));

    auto &zerl = root.GewSt1D.Ang_Zerl;
    zerl.Art.E4100922.setValue(
            Enum_GewSt1D_Ang_Zerl_Art_E4100922_CType::Type::Par_33_Absatz_1_GewStG);
    zerl.Art.E4100907.setValue(1);
    zerl.P29NR2.E4100920.setValue(1250000);
    // A printed zero in the main form, next to a figure that is not zero.
    zerl.P29NR2.E4100921.setValue(0, QVariant(), true);
    Zerl_m1497392813_CType lohn;
    lohn.Zerlegungsmassstab.setValue(1);
    lohn.E4101601.setValue(QStringLiteral("Arbeitsl\u00f6hne"));
    lohn.E4101602.fromXMLString(QStringLiteral("\u20ac"));
    // This scale carries an alias beside its number while the second one has none, so the list
    // covers both forms.
    lohn.E4100911.setValue(2480000, QStringLiteral("L1"), false);
    zerl.Abweichung.Zerl.append(lohn);
    Zerl_m1497392813_CType flaeche;
    flaeche.Zerlegungsmassstab.setValue(2);
    flaeche.E4101601.setValue(QStringLiteral("Betriebsfl\u00e4che"));
    flaeche.E4101602.fromXMLString(QStringLiteral("qm"));
    flaeche.E4100911.setValue(5400);
    zerl.Abweichung.Zerl.append(flaeche);

    auto &mit = root.GewSt1D.Mitwirk;
    mit.E4103101.setValue(QStringLiteral("Huber"));
    mit.E4103201.setValue(QStringLiteral("Anna"));
    mit.E4103301.setValue(QStringLiteral("Leopoldstra\u00dfe"));
    mit.E4103401.setValue(QStringLiteral("12"));
    mit.E4103501.setValue(QStringLiteral("80802"));
    mit.E4103502.setValue(QStringLiteral("M\u00fcnchen"));
    mit.E4103503.setValue(QStringLiteral("Steuerberaterin"));
    mit.E4103510.setValue(QStringLiteral("089"));
    mit.E4101901.setValue(1);
    mit.E4103511.setValue(QStringLiteral("3812345"));
    mit.E4103519.setValue(QDate(2021, 5, 31));
    mit.E4103520.setValue(QStringLiteral("HU-2020-117"));

    root.GewSt1D_BS.append(municipality(9162000, 9162, "M\u00fcnchen", "Schwabing",
                                        {{1, 1480000}, {2, 3100}, {3, 0}}, 12));
    root.GewSt1D_BS.append(
            municipality(9761000, 9761, "Augsburg", "Lechhausen", {{1, 620000}, {2, 1500}}, 0));
    // A named local, because two more fields are set before the part is appended; the list then
    // receives it complete.
    GewSt1D_BS_67939_CType ingolstadt =
            municipality(9161000, 9161, "Ingolstadt", "Nord", {{1, 380000}, {2, 800}, {3, 4}}, 3);
    ingolstadt.BS.E4101301.setValue(1);
    ingolstadt.BS.E4101010.setValue(1, QStringLiteral("neu"));
    root.GewSt1D_BS.append(ingolstadt);

    auto &v = root.Vorsatz;
    // Unterfallart is the unsigned number of the model, hence the u suffix.
    v.Unterfallart.setValue(21u);
    v.Vorgang.setValue(Enum_Vorsatz_Vorgang_CType::Type::Veranlagung);
    v.StNr.setValue(QStringLiteral("9143012345678"));
    v.Ordnungsbegriff.setValue(QStringLiteral("9143012345678"));
    v.ID.setValue(Quelvo::SteuerIdNr(4012345678ULL));
    v.Zeitraum.setValue(2020);
    v.AbsName.setValue(QStringLiteral("Muster Bau GmbH"));
    v.AbsStr.setValue(QStringLiteral("Industriestra\u00dfe 5"));
    v.AbsPlz.setValue(80939);
    v.AbsOrt.setValue(QStringLiteral("M\u00fcnchen"));
    v.Copyright.setValue(QStringLiteral("Quelvo Steuer 2021"));
    v.TeleNummer.setValue(QStringLiteral("089"));
    v.OrdNrArt.setValue(QStringLiteral("S"));
    v.Rueckuebermittlung.Bescheid.setValue(2);
    v.Rueckuebermittlung.ArtRueckuebermittlung.setValue(QStringLiteral("sofort"));
    v.Rueckuebermittlung.AdresseRueckuebermittlung.setValue(QStringLiteral("steuer@muster-bau.de"));
    return root;
}

} // namespace Fixture
