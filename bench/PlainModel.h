/*
 * Holds one declaration as plain values: a Decl has one Main and a vector of Part, and these hold
 * the smaller Scale and Zerl entries. Equality runs down the same structure, field by field. The
 * comparisons are written by hand, so a new field must be added to its operator== too, or
 * differing declarations compare equal.
 */
#pragma once
// What a host without the library would keep: the declaration of the benchmark as plain structs,
// the input of every floor.

#include <QDate>
#include <QString>
#include <QVector>

#include <algorithm>

namespace Plain {

// The members have no defaults, so give both values when creating one; a plain local variable
// would hold indeterminate numbers.
struct Zerl
{
    int index; // 1..5: "Zerl1".."Zerl5"
    int value;
    bool operator==(const Zerl &o) const { return index == o.index && value == o.value; }
};

// A new Part has zeros, null strings and no zerl entries. QString treats null and empty as equal,
// so a text set to "" still matches one never set.
struct Part
{
    int gemeinde = 0;
    int e4101009 = 0;
    QString e4101002, e4101102, e4101103;
    int e4101301 = 0, e4101010 = 0; // Ja1: 1
    // Order counts in the comparison: the same entries in another order make the parts unequal.
    QVector<Zerl> zerl;
    int e4101008 = 0; // written also when 0 (print-zero)
    bool operator==(const Part &o) const
    {
        return gemeinde == o.gemeinde && e4101009 == o.e4101009 && e4101002 == o.e4101002
                && e4101102 == o.e4101102 && e4101103 == o.e4101103 && e4101301 == o.e4101301
                && e4101010 == o.e4101010 && zerl == o.zerl && e4101008 == o.e4101008;
    }
};

struct Scale
{
    int index;
    QString text;
    int unit; // 2: Euro, 8: qm
    int value;
    bool operator==(const Scale &o) const
    {
        return index == o.index && text == o.text && unit == o.unit && value == o.value;
    }
};

struct Main
{
    QString e4100301, e4100301Alias, e4100401;
    int e4100013 = 0;
    // The length 5 is repeated in operator==, as is the 8 of mitwirk; change them together.
    QString abwEmpf[5];
    int e4101203 = 0, e4100810 = 0, e4100928 = 0;
    QString e4100929, e4100929Alias;
    int e4100922 = 0, e4100907 = 0, e4100920 = 0, e4100921 = 0;
    QVector<Scale> scales;
    QString mitwirk[8]; // E4103101 .. E4103510
    int e4101901 = 0;
    QString e4103511;
    // Null until set; two null dates compare equal.
    QDate e4103519;
    QString e4103520;
    unsigned unterfallart = 0;
    int vorgang = 0;
    QString stNr, stNrAlias, ordnungsbegriff;
    qulonglong id = 0, idEhefrau = 0;
    int zeitraum = 0;
    QString absName, absStr;
    int absPlz = 0;
    QString absOrt, copyright, teleNummer, ordNrArt;
    int bescheid = 0;
    QString artRueck, schluessel, adresse;

    // The && chain stops at the first difference, so only equal objects pay for all fields.
    bool operator==(const Main &o) const
    {
        return e4100301 == o.e4100301 && e4100301Alias == o.e4100301Alias && e4100401 == o.e4100401
                && e4100013 == o.e4100013 && std::equal(abwEmpf, abwEmpf + 5, o.abwEmpf)
                && e4101203 == o.e4101203 && e4100810 == o.e4100810 && e4100928 == o.e4100928
                && e4100929 == o.e4100929 && e4100929Alias == o.e4100929Alias
                && e4100922 == o.e4100922 && e4100907 == o.e4100907 && e4100920 == o.e4100920
                && e4100921 == o.e4100921 && scales == o.scales
                && std::equal(mitwirk, mitwirk + 8, o.mitwirk) && e4101901 == o.e4101901
                && e4103511 == o.e4103511 && e4103519 == o.e4103519 && e4103520 == o.e4103520
                && unterfallart == o.unterfallart && vorgang == o.vorgang && stNr == o.stNr
                && stNrAlias == o.stNrAlias && ordnungsbegriff == o.ordnungsbegriff && id == o.id
                && idEhefrau == o.idEhefrau && zeitraum == o.zeitraum && absName == o.absName
                && absStr == o.absStr && absPlz == o.absPlz && absOrt == o.absOrt
                && copyright == o.copyright && teleNummer == o.teleNummer && ordNrArt == o.ordNrArt
                && bescheid == o.bescheid && artRueck == o.artRueck && schluessel == o.schluessel
                && adresse == o.adresse;
    }
};

struct Decl
{
    Main main;
    QVector<Part> parts;
    // QVector compares the sizes before the elements, and vectors sharing their data are equal
    // without a look at the parts.
    bool operator==(const Decl &o) const { return main == o.main && parts == o.parts; }
};

} // namespace Plain
