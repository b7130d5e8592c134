/*
 * Turns the plain declaration into the JSON storage form and back. A field is stored as a small
 * object whose "value" is a text, numbers included, and three fields carry an "alias" beside it;
 * enumerators travel as names from the tables in FloorCodes.h. writeJSON() builds the objects from
 * the inside out with leaf() and num(), and readJSON() follows the same keys down with sub(),
 * value(), number() and enumValue(). The keys are spelled out on both sides, so a renamed or added
 * field has to change in both functions.
 */
#include "Floor.h"
#include "FloorCodes.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>

namespace Floor {

// ---- writing -----------------------------------------------------------------------------------

namespace {

// The value is stored even when it is empty, so a field without content still has its key in the
// output.
QJsonObject leaf(const QString &value)
{
    QJsonObject o;
    o.insert(QStringLiteral("value"), value);
    return o;
}

// For the fields that have an alias, which is stored also when empty. The order of the two inserts
// has no effect on the output, since QJsonObject keeps its keys sorted.
QJsonObject leaf(const QString &value, const QString &alias)
{
    QJsonObject o;
    o.insert(QStringLiteral("alias"), alias);
    o.insert(QStringLiteral("value"), value);
    return o;
}

// The number becomes decimal text: 80802 is stored as the string "80802", not as a JSON number.
// The reader counts on this, since value() takes strings only.
QJsonObject num(qlonglong v)
{
    return leaf(QString::number(v));
}

// Each child object is filled before it goes into its parent. insert() stores the object as it is
// at that moment, so a key added to the local object afterwards would not reach the parent.
QJsonObject partJSON(const Plain::Part &p)
{
    QJsonObject bs;
    bs.insert(QStringLiteral("E4101009"), num(p.e4101009));
    bs.insert(QStringLiteral("E4101002"), leaf(p.e4101002));
    bs.insert(QStringLiteral("E4101102"), leaf(p.e4101102));
    bs.insert(QStringLiteral("E4101103"), leaf(p.e4101103));
    bs.insert(QStringLiteral("E4101301"), leaf(jaName[p.e4101301]));
    bs.insert(QStringLiteral("E4101010"), leaf(jaName[p.e4101010]));
    QJsonArray zerl;
    for (const Plain::Zerl &z : p.zerl) {
        QJsonObject item;
        item.insert(QStringLiteral("Zerlegungsmassstab"), leaf(zerlName[z.index]));
        item.insert(QStringLiteral("E4101003"), num(z.value));
        zerl.append(item);
    }
    QJsonObject ms;
    ms.insert(QStringLiteral("Zerl_Array"), zerl);
    // The array is stored even with no scales in it, unlike the array of parts in writeJSON().
    bs.insert(QStringLiteral("Zerl_MS"), ms);
    QJsonObject pers;
    pers.insert(QStringLiteral("E4101008"), num(p.e4101008));
    bs.insert(QStringLiteral("PersG_EU"), pers);
    QJsonObject part;
    part.insert(QStringLiteral("Gemeinde"), num(p.gemeinde));
    part.insert(QStringLiteral("BS"), bs);
    return part;
}

} // namespace

// One Main feeds two branches, "GewSt1D" and "Vorsatz", while the parts become an array of what
// partJSON() returns. As there, the inner objects are completed first and inserted upwards until
// only the root is left.
QJsonObject writeJSON(const Plain::Decl &d)
{
    const Plain::Main &m = d.main;
    QJsonObject untern;
    untern.insert(QStringLiteral("E4100301"), leaf(m.e4100301, m.e4100301Alias));
    untern.insert(QStringLiteral("E4100401"), leaf(m.e4100401));
    untern.insert(QStringLiteral("E4100013"), leaf(jaName[m.e4100013]));
    QJsonObject abw;
    abw.insert(QStringLiteral("E4100923"), leaf(m.abwEmpf[0]));
    abw.insert(QStringLiteral("E4100924"), leaf(m.abwEmpf[1]));
    abw.insert(QStringLiteral("E4100925"), leaf(m.abwEmpf[2]));
    abw.insert(QStringLiteral("E4100926"), leaf(m.abwEmpf[3]));
    abw.insert(QStringLiteral("E4100927"), leaf(m.abwEmpf[4]));
    QJsonObject rechtsf;
    rechtsf.insert(QStringLiteral("E4101203"), leaf(jaName[m.e4101203]));
    rechtsf.insert(QStringLiteral("E4100810"), leaf(rechtsformName[m.e4100810]));
    QJsonObject erg;
    erg.insert(QStringLiteral("E4100928"), leaf(jaName[m.e4100928]));
    erg.insert(QStringLiteral("E4100929"), leaf(m.e4100929, m.e4100929Alias));
    QJsonObject allg;
    allg.insert(QStringLiteral("Untern"), untern);
    allg.insert(QStringLiteral("Abw_Empf"), abw);
    allg.insert(QStringLiteral("Rechtsf"), rechtsf);
    allg.insert(QStringLiteral("Erg_Ang"), erg);
    QJsonObject art;
    art.insert(QStringLiteral("E4100922"), leaf(artName[m.e4100922]));
    art.insert(QStringLiteral("E4100907"), leaf(jaName[m.e4100907]));
    QJsonObject p29;
    p29.insert(QStringLiteral("E4100920"), num(m.e4100920));
    p29.insert(QStringLiteral("E4100921"), num(m.e4100921));
    QJsonArray scales;
    for (const Plain::Scale &s : m.scales) {
        QJsonObject item;
        item.insert(QStringLiteral("Zerlegungsmassstab"), leaf(zerlName[s.index]));
        item.insert(QStringLiteral("E4101601"), leaf(s.text));
        item.insert(QStringLiteral("E4101602"), leaf(unitName[s.unit]));
        item.insert(QStringLiteral("E4100911"), num(s.value));
        scales.append(item);
    }
    QJsonObject abweichung;
    abweichung.insert(QStringLiteral("Zerl_Array"), scales);
    QJsonObject angZerl;
    angZerl.insert(QStringLiteral("Art"), art);
    angZerl.insert(QStringLiteral("P29NR2"), p29);
    angZerl.insert(QStringLiteral("Abweichung"), abweichung);
    QJsonObject mitwirk;
    // Slot i of mitwirk belongs to key i of this list, so slot 7 is E4103510. readJSON() repeats
    // the list and writeMain() writes the slots in the same order; a change of order has to be
    // made in all three.
    const QString mitwirkKeys[8] = {QStringLiteral("E4103101"), QStringLiteral("E4103201"),
                                    QStringLiteral("E4103301"), QStringLiteral("E4103401"),
                                    QStringLiteral("E4103501"), QStringLiteral("E4103502"),
                                    QStringLiteral("E4103503"), QStringLiteral("E4103510")};
    for (int i = 0; i < 8; ++i)
        mitwirk.insert(mitwirkKeys[i], leaf(m.mitwirk[i]));
    mitwirk.insert(QStringLiteral("E4101901"), leaf(jaName[m.e4101901]));
    mitwirk.insert(QStringLiteral("E4103511"), leaf(m.e4103511));
    // Day and month have two digits: 5 March 2020 is stored as "05.03.2020". An invalid date gives
    // an empty text, which reads back as an invalid date.
    mitwirk.insert(QStringLiteral("E4103519"),
                   leaf(m.e4103519.toString(QStringLiteral("dd.MM.yyyy"))));
    mitwirk.insert(QStringLiteral("E4103520"), leaf(m.e4103520));
    QJsonObject gewst;
    gewst.insert(QStringLiteral("Allg"), allg);
    gewst.insert(QStringLiteral("Ang_Zerl"), angZerl);
    gewst.insert(QStringLiteral("Mitwirk"), mitwirk);

    QJsonArray parts;
    for (const Plain::Part &p : d.parts)
        parts.append(partJSON(p));

    QJsonObject rueck;
    rueck.insert(QStringLiteral("Bescheid"), leaf(jaName[m.bescheid]));
    rueck.insert(QStringLiteral("ArtRueckuebermittlung"), leaf(m.artRueck));
    rueck.insert(QStringLiteral("SchluesselRueckuebermittlung"), leaf(m.schluessel));
    rueck.insert(QStringLiteral("AdresseRueckuebermittlung"), leaf(m.adresse));
    QJsonObject vorsatz;
    vorsatz.insert(QStringLiteral("Unterfallart"), num(m.unterfallart));
    vorsatz.insert(QStringLiteral("Vorgang"), leaf(vorgangName[m.vorgang]));
    vorsatz.insert(QStringLiteral("StNr"), leaf(m.stNr, m.stNrAlias));
    vorsatz.insert(QStringLiteral("Ordnungsbegriff"), leaf(m.ordnungsbegriff));
    // The two IDs are stored with leading zeros, 123 as "00000000123", whereas num() stores its
    // numbers without padding.
    vorsatz.insert(QStringLiteral("ID"), leaf(padded(m.id, 11)));
    vorsatz.insert(QStringLiteral("IDEhefrau"), leaf(padded(m.idEhefrau, 11)));
    vorsatz.insert(QStringLiteral("Zeitraum"), num(m.zeitraum));
    vorsatz.insert(QStringLiteral("AbsName"), leaf(m.absName));
    vorsatz.insert(QStringLiteral("AbsStr"), leaf(m.absStr));
    vorsatz.insert(QStringLiteral("AbsPlz"), num(m.absPlz));
    vorsatz.insert(QStringLiteral("AbsOrt"), leaf(m.absOrt));
    vorsatz.insert(QStringLiteral("Copyright"), leaf(m.copyright));
    vorsatz.insert(QStringLiteral("TeleNummer"), leaf(m.teleNummer));
    vorsatz.insert(QStringLiteral("OrdNrArt"), leaf(m.ordNrArt));
    vorsatz.insert(QStringLiteral("Rueckuebermittlung"), rueck);

    QJsonObject content;
    // A bare JSON number and not a leaf: readJSON() takes it with toInt(), which gives 0 for a
    // string.
    content.insert(QStringLiteral("Version"), 2020);
    content.insert(QStringLiteral("GewSt1D"), gewst);
    // With no parts the key is left out altogether; the reader then gets an empty array and adds
    // no part.
    if (!parts.isEmpty())
        content.insert(QStringLiteral("GewSt1D_BS_Array"), parts);
    content.insert(QStringLiteral("Vorsatz"), vorsatz);
    QJsonObject root;
    root.insert(QStringLiteral("E21"), content);
    return root;
}

// ---- reading -----------------------------------------------------------------------------------

namespace {

// A leaf's "value" text; its "alias", which the plain model reads but keeps only where it has a
// field for it, goes to *alias.
QString value(const QJsonObject &parent, const QString &key, QString *alias = nullptr)
{
    // A missing key ends here with an empty text and leaves *alias as it was.
    const auto it = parent.constFind(key);
    if (it == parent.constEnd())
        return QString();
    // Anything but an object turns into an empty one, so a leaf of the wrong kind also yields an
    // empty text.
    const QJsonObject o = it.value().toObject();
    const auto a = o.constFind(QStringLiteral("alias"));
    if (a != o.constEnd()) {
        const QString text = a.value().toString();
        if (alias)
            *alias = text;
    }
    // toString() converts nothing: a "value" held as the JSON number 5 gives an empty text, not
    // "5".
    const auto v = o.constFind(QStringLiteral("value"));
    return v == o.constEnd() ? QString() : v.value().toString();
}

// Goes through the stored text. What is not a whole number or does not fit an int gives 0 without
// a report: "1380000" gives 1380000, "12a" gives 0.
int number(const QJsonObject &parent, const QString &key)
{
    return value(parent, key).toInt();
}

// Finds an enumerator number by the position of its name. N is deduced from the array itself, so
// the search ends at the last entry of whichever table is passed. The match is exact, upper and
// lower case included.
template<int N>
int named(const QString (&names)[N], const QString &text)
{
    // Position 0 needs no test, since 0 is also the answer when nothing matches: in unitName
    // "Euro" gives 2, while "None" and "euro" both give 0.
    for (int i = 1; i < N; ++i) {
        if (names[i] == text)
            return i;
    }
    return 0;
}

// Takes the table by reference to an array; as a pointer it would lose the length that named()
// needs.
template<int N>
int enumValue(const QJsonObject &parent, const QString &key, const QString (&names)[N])
{
    return named(names, value(parent, key));
}

// A missing key or a value of another kind gives an empty object. A path can therefore be followed
// to its end without a check at each level, and the leaves below a missing branch read as missing
// ones.
QJsonObject sub(const QJsonObject &parent, const QString &key)
{
    return parent.value(key).toObject();
}

} // namespace

// The version is the only ground for refusal, and it is tested before anything in d is written.
// From there on missing or unreadable values turn into defaults. Scales and parts are appended to
// the lists that d already holds, and a missing alias leaves the old one standing, so d has to
// come in freshly made to mirror the JSON alone.
bool readJSON(const QJsonObject &json, Plain::Decl &d)
{
    // Without an "E21" object this is empty, the version reads as 0 and the call returns false.
    const QJsonObject c = sub(json, QStringLiteral("E21"));
    if (c.value(QStringLiteral("Version")).toInt() != 2020)
        return false;
    Plain::Main &m = d.main;
    const QJsonObject g = sub(c, QStringLiteral("GewSt1D"));
    const QJsonObject allg = sub(g, QStringLiteral("Allg"));
    const QJsonObject untern = sub(allg, QStringLiteral("Untern"));
    m.e4100301 = value(untern, QStringLiteral("E4100301"), &m.e4100301Alias);
    m.e4100401 = value(untern, QStringLiteral("E4100401"));
    m.e4100013 = enumValue(untern, QStringLiteral("E4100013"), jaName);
    const QJsonObject abw = sub(allg, QStringLiteral("Abw_Empf"));
    m.abwEmpf[0] = value(abw, QStringLiteral("E4100923"));
    m.abwEmpf[1] = value(abw, QStringLiteral("E4100924"));
    m.abwEmpf[2] = value(abw, QStringLiteral("E4100925"));
    m.abwEmpf[3] = value(abw, QStringLiteral("E4100926"));
    m.abwEmpf[4] = value(abw, QStringLiteral("E4100927"));
    const QJsonObject rechtsf = sub(allg, QStringLiteral("Rechtsf"));
    m.e4101203 = enumValue(rechtsf, QStringLiteral("E4101203"), jaName);
    m.e4100810 = enumValue(rechtsf, QStringLiteral("E4100810"), rechtsformName);
    const QJsonObject erg = sub(allg, QStringLiteral("Erg_Ang"));
    m.e4100928 = enumValue(erg, QStringLiteral("E4100928"), jaName);
    m.e4100929 = value(erg, QStringLiteral("E4100929"), &m.e4100929Alias);
    const QJsonObject angZerl = sub(g, QStringLiteral("Ang_Zerl"));
    const QJsonObject art = sub(angZerl, QStringLiteral("Art"));
    m.e4100922 = enumValue(art, QStringLiteral("E4100922"), artName);
    m.e4100907 = enumValue(art, QStringLiteral("E4100907"), jaName);
    const QJsonObject p29 = sub(angZerl, QStringLiteral("P29NR2"));
    m.e4100920 = number(p29, QStringLiteral("E4100920"));
    m.e4100921 = number(p29, QStringLiteral("E4100921"));
    // Both steps fall back to something empty, so a missing "Abweichung" just means that the loop
    // below does not run.
    const QJsonArray scales = sub(angZerl, QStringLiteral("Abweichung"))
                                      .value(QStringLiteral("Zerl_Array"))
                                      .toArray();
    // Taken by value, since the array's const iterators give out no reference to a stored
    // QJsonValue.
    for (const QJsonValue v : scales) {
        const QJsonObject o = v.toObject();
        Plain::Scale s;
        s.index = enumValue(o, QStringLiteral("Zerlegungsmassstab"), zerlName);
        s.text = value(o, QStringLiteral("E4101601"));
        s.unit = enumValue(o, QStringLiteral("E4101602"), unitName);
        s.value = number(o, QStringLiteral("E4100911"));
        m.scales.append(s);
    }
    const QJsonObject mw = sub(g, QStringLiteral("Mitwirk"));
    const QString mitwirkKeys[8] = {QStringLiteral("E4103101"), QStringLiteral("E4103201"),
                                    QStringLiteral("E4103301"), QStringLiteral("E4103401"),
                                    QStringLiteral("E4103501"), QStringLiteral("E4103502"),
                                    QStringLiteral("E4103503"), QStringLiteral("E4103510")};
    for (int i = 0; i < 8; ++i)
        m.mitwirk[i] = value(mw, mitwirkKeys[i]);
    m.e4101901 = enumValue(mw, QStringLiteral("E4101901"), jaName);
    m.e4103511 = value(mw, QStringLiteral("E4103511"));
    // The pattern has to match the one in writeJSON(). A text that does not fit it gives an
    // invalid date and no error.
    m.e4103519 =
            QDate::fromString(value(mw, QStringLiteral("E4103519")), QStringLiteral("dd.MM.yyyy"));
    m.e4103520 = value(mw, QStringLiteral("E4103520"));

    const QJsonArray parts = c.value(QStringLiteral("GewSt1D_BS_Array")).toArray();
    // The length is known beforehand, so the list need not grow step by step while parts are
    // appended.
    d.parts.reserve(parts.size());
    for (const QJsonValue v : parts) {
        const QJsonObject o = v.toObject();
        // Made anew for each element, so that nothing of the previous part shows through where a
        // key is missing.
        Plain::Part p;
        p.gemeinde = number(o, QStringLiteral("Gemeinde"));
        const QJsonObject bs = sub(o, QStringLiteral("BS"));
        p.e4101009 = number(bs, QStringLiteral("E4101009"));
        p.e4101002 = value(bs, QStringLiteral("E4101002"));
        p.e4101102 = value(bs, QStringLiteral("E4101102"));
        p.e4101103 = value(bs, QStringLiteral("E4101103"));
        p.e4101301 = enumValue(bs, QStringLiteral("E4101301"), jaName);
        p.e4101010 = enumValue(bs, QStringLiteral("E4101010"), jaName);
        const QJsonArray zerl =
                sub(bs, QStringLiteral("Zerl_MS")).value(QStringLiteral("Zerl_Array")).toArray();
        p.zerl.reserve(zerl.size());
        for (const QJsonValue zv : zerl) {
            const QJsonObject zo = zv.toObject();
            p.zerl.append({enumValue(zo, QStringLiteral("Zerlegungsmassstab"), zerlName),
                           number(zo, QStringLiteral("E4101003"))});
        }
        p.e4101008 = number(sub(bs, QStringLiteral("PersG_EU")), QStringLiteral("E4101008"));
        // p is not used after this, so its texts and its list of scales can be moved instead of
        // copied.
        d.parts.append(std::move(p));
    }

    const QJsonObject vs = sub(c, QStringLiteral("Vorsatz"));
    m.unterfallart = value(vs, QStringLiteral("Unterfallart")).toUInt();
    m.vorgang = enumValue(vs, QStringLiteral("Vorgang"), vorgangName);
    m.stNr = value(vs, QStringLiteral("StNr"), &m.stNrAlias);
    m.ordnungsbegriff = value(vs, QStringLiteral("Ordnungsbegriff"));
    // Eleven digits can exceed 32 bits: number() would give 0 for "12345678901". The padding falls
    // away in the conversion, so "00000000123" reads as 123.
    m.id = value(vs, QStringLiteral("ID")).toULongLong();
    m.idEhefrau = value(vs, QStringLiteral("IDEhefrau")).toULongLong();
    m.zeitraum = number(vs, QStringLiteral("Zeitraum"));
    m.absName = value(vs, QStringLiteral("AbsName"));
    m.absStr = value(vs, QStringLiteral("AbsStr"));
    m.absPlz = number(vs, QStringLiteral("AbsPlz"));
    m.absOrt = value(vs, QStringLiteral("AbsOrt"));
    m.copyright = value(vs, QStringLiteral("Copyright"));
    m.teleNummer = value(vs, QStringLiteral("TeleNummer"));
    m.ordNrArt = value(vs, QStringLiteral("OrdNrArt"));
    const QJsonObject rueck = sub(vs, QStringLiteral("Rueckuebermittlung"));
    m.bescheid = enumValue(rueck, QStringLiteral("Bescheid"), jaName);
    m.artRueck = value(rueck, QStringLiteral("ArtRueckuebermittlung"));
    m.schluessel = value(rueck, QStringLiteral("SchluesselRueckuebermittlung"));
    m.adresse = value(rueck, QStringLiteral("AdresseRueckuebermittlung"));
    return true;
}

} // namespace Floor
