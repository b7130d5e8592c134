/*
 * Writes the same "E21" element from two sources, the plain structs and the library's tree, with
 * one written-out sequence of writer calls for each. Both walks go through the main section, the
 * parts and then Vorsatz, and the order of the calls is the order of the elements in the output.
 * Free text passes through characters(), while table codes, plain numbers and dates go straight to
 * writeTextElement(). The writeTree functions mirror writeMain(), writePart() and writeVorsatz()
 * element by element and share their helpers, so a change to one walk needs the same change in the
 * other to keep the outputs equal.
 */
#include "Floor.h"
#include "FloorCodes.h"

#include "gstz/v2020/E21_CType.h"

#include <QXmlStreamWriter>

namespace Floor {

namespace {

// XML 1.0 cannot carry C0 controls other than tab, LF, CR, nor U+FFFE/U+FFFF or lone surrogates.
bool invalidAt(const QChar *s, int i, int n)
{
    // Judges one UTF-16 unit and, if it is a surrogate, also its neighbour; n bounds the look
    // ahead and 0 the look back.
    const ushort c = s[i].unicode();
    if (c < 0x20)
        return c != 0x9 && c != 0xA && c != 0xD;
    // Units from 0x20 to 0xD7FF are allowed as they are, so ordinary letters are settled after two
    // comparisons.
    if (c < 0xD800)
        return false;
    // A high surrogate is valid only with a low one right after it; as the last unit of the text
    // it is alone and counts as invalid.
    if (c <= 0xDBFF)
        return !(i + 1 < n && QChar::isLowSurrogate(s[i + 1].unicode()));
    // A low surrogate needs a high one right before it. In the sequence high, low, low the third
    // unit is invalid, because its predecessor is a low one.
    if (c <= 0xDFFF)
        return !(i > 0 && QChar::isHighSurrogate(s[i - 1].unicode()));
    return c == 0xFFFE || c == 0xFFFF;
}

// Gives the text without the units that invalidAt() rejects: "a", U+0001, "b" becomes "ab".
// Carriage returns stay in, and characters() deals with them.
QString xmlSafe(const QString &t)
{
    const QChar *s = t.constData();
    const int n = t.size();
    int i = 0;
    // The first pass only looks. When it reaches the end, t itself is returned, which shares its
    // data and copies no characters.
    while (i < n && !invalidAt(s, i, n))
        ++i;
    if (i == n)
        return t;
    QString out;
    out.reserve(n);
    // Starts again at 0 and judges by the neighbours in the source, not in out. Of a high
    // surrogate, U+0001 and a low surrogate all three are dropped, so the outer two do not come
    // together as a pair that the source never had.
    for (i = 0; i < n; ++i) {
        if (!invalidAt(s, i, n))
            out.append(s[i]);
    }
    return out;
}

// True when a host's text can go to the writer as it stands: no character that XML cannot carry,
// no carriage return, no surrogate to look at twice. One scan, the usual case.
bool asItStands(const QString &t)
{
    for (const QChar ch : t) {
        const ushort c = ch.unicode();
        // From 0xD800 up everything is refused, valid pairs and the characters from U+E000 to
        // U+FFFD included. Such a text takes the longer way through characters() and comes out
        // with those characters intact.
        if (c < 0x20 ? c != 0x9 && c != 0xA : c >= 0xD800)
            return false;
    }
    return true;
}

// A host's text without what XML cannot carry; a carriage return goes out as "&#13;", since a
// reader would read a raw one as a line feed.
void characters(QXmlStreamWriter &w, const QString &text)
{
    if (asItStands(text)) {
        w.writeCharacters(text);
        return;
    }
    // The positions found below count in the cleaned text, so cleaning has to come before the
    // split.
    const QString t = xmlSafe(text);
    int from = 0;
    // Writes the stretch before each carriage return and then the reference. For "a", CR, LF, "b"
    // that is "a", the reference, and after the loop LF with "b". Two returns in a row have an
    // empty stretch between them.
    for (int cr = t.indexOf(QLatin1Char('\r')); cr >= 0; cr = t.indexOf(QLatin1Char('\r'), from)) {
        w.writeCharacters(t.mid(from, cr - from));
        // writeEntityReference() adds the ampersand and the semicolon itself. Through
        // writeCharacters() the ampersand would be escaped and a reader would see the reference as
        // literal text.
        w.writeEntityReference(QStringLiteral("#13"));
        from = cr + 1;
    }
    // What follows the last carriage return: the whole of t if there was none, nothing if the text
    // ends in one.
    w.writeCharacters(t.mid(from));
}

// For texts that come from the host. writeTextElement() would escape them too, but would neither
// drop invalid characters nor turn a carriage return into a reference.
void text(QXmlStreamWriter &w, const QString &name, const QString &v)
{
    w.writeStartElement(name);
    characters(w, v);
    w.writeEndElement();
}

void aliased(QXmlStreamWriter &w, const QString &name, const QString &v, const QString &alias)
{
    w.writeStartElement(name);
    // Has to come before any content, as the writer takes attributes only while the start tag is
    // open. The alias is written also when empty. It needs no split at carriage returns, because
    // writeAttribute() escapes them itself.
    w.writeAttribute(QStringLiteral("alias"), xmlSafe(alias));
    characters(w, v);
    w.writeEndElement();
}

// The seven-or-eight character code: normalised, trimmed, cut after eight characters (a pair
// of surrogates is one).
QString code8(const QString &v)
{
    // Composing comes before counting, so that "e" followed by a combining acute accent counts as
    // one character. Trimming comes before it too, so that leading blanks use up none of the eight
    // places.
    const QString t = xmlSafe(v).normalized(QString::NormalizationForm_C).trimmed();
    int units = 0;
    // Steps over whole characters while adding up UTF-16 units, so the cut cannot fall inside a
    // pair. Seven letters and one surrogate pair make eight characters but nine units, and all
    // nine are kept.
    for (int characters = 0; characters < 8 && units < t.size(); ++characters)
        units += t.at(units).isHighSurrogate() ? 2 : 1;
    // "10000003" has eight units and is returned as it is; "123456789" is cut to "12345678". A cut
    // can leave a blank at the end, which simplified() removes: "1234567 9" becomes "1234567". It
    // also reduces inner runs of blanks to one, but only in a text that was cut.
    return units < t.size() ? t.left(units).simplified() : t;
}

// Writes the "GewSt1D" section. writeEndElement() takes no name and closes whichever element was
// opened last, so the start and end calls have to balance; one too few would put the following
// sections inside this one. Empty fields still get their elements.
void writeMain(QXmlStreamWriter &w, const Plain::Main &m)
{
    w.writeStartElement(QStringLiteral("GewSt1D"));
    w.writeStartElement(QStringLiteral("Allg"));
    w.writeStartElement(QStringLiteral("Untern"));
    aliased(w, QStringLiteral("E4100301"), m.e4100301, m.e4100301Alias);
    text(w, QStringLiteral("E4100401"), m.e4100401);
    // This field is written as "X" for number 1, whereas the other yes fields use ja1Code and get
    // "1".
    w.writeTextElement(QStringLiteral("E4100013"), jaXCode[m.e4100013]);
    w.writeEndElement();
    w.writeStartElement(QStringLiteral("Abw_Empf"));
    text(w, QStringLiteral("E4100923"), m.abwEmpf[0]);
    text(w, QStringLiteral("E4100924"), m.abwEmpf[1]);
    text(w, QStringLiteral("E4100925"), m.abwEmpf[2]);
    text(w, QStringLiteral("E4100926"), m.abwEmpf[3]);
    text(w, QStringLiteral("E4100927"), m.abwEmpf[4]);
    w.writeEndElement();
    w.writeStartElement(QStringLiteral("Rechtsf"));
    w.writeTextElement(QStringLiteral("E4101203"), ja1Code[m.e4101203]);
    w.writeTextElement(QStringLiteral("E4100810"), rechtsformCode[m.e4100810]);
    w.writeEndElement();
    w.writeStartElement(QStringLiteral("Erg_Ang"));
    w.writeTextElement(QStringLiteral("E4100928"), ja1Code[m.e4100928]);
    aliased(w, QStringLiteral("E4100929"), m.e4100929, m.e4100929Alias);
    w.writeEndElement();
    w.writeEndElement(); // Allg
    w.writeStartElement(QStringLiteral("Ang_Zerl"));
    w.writeStartElement(QStringLiteral("Art"));
    w.writeTextElement(QStringLiteral("E4100922"), artCode[m.e4100922]);
    w.writeTextElement(QStringLiteral("E4100907"), ja1Code[m.e4100907]);
    w.writeEndElement();
    w.writeStartElement(QStringLiteral("P29NR2"));
    // Written without padding, so 0 goes out as "0" and not as an empty element.
    w.writeTextElement(QStringLiteral("E4100920"), QString::number(m.e4100920));
    w.writeTextElement(QStringLiteral("E4100921"), QString::number(m.e4100921));
    w.writeEndElement();
    w.writeStartElement(QStringLiteral("Abweichung"));
    // One "Zerl" element for each scale, in list order. An empty list leaves "Abweichung" in place
    // without children.
    for (const Plain::Scale &s : m.scales) {
        w.writeStartElement(QStringLiteral("Zerl"));
        // With no code table for this field, index 0 writes the word "None", where the Code arrays
        // give an empty text.
        w.writeTextElement(QStringLiteral("Zerlegungsmassstab"), zerlName[s.index]);
        text(w, QStringLiteral("E4101601"), s.text);
        w.writeTextElement(QStringLiteral("E4101602"), unitCode[s.unit]);
        w.writeTextElement(QStringLiteral("E4100911"), QString::number(s.value));
        w.writeEndElement();
    }
    w.writeEndElement(); // Abweichung
    w.writeEndElement(); // Ang_Zerl
    w.writeStartElement(QStringLiteral("Mitwirk"));
    text(w, QStringLiteral("E4103101"), m.mitwirk[0]);
    text(w, QStringLiteral("E4103201"), m.mitwirk[1]);
    text(w, QStringLiteral("E4103301"), m.mitwirk[2]);
    text(w, QStringLiteral("E4103401"), m.mitwirk[3]);
    text(w, QStringLiteral("E4103501"), m.mitwirk[4]);
    text(w, QStringLiteral("E4103502"), m.mitwirk[5]);
    text(w, QStringLiteral("E4103503"), m.mitwirk[6]);
    // The slots follow the order of mitwirkKeys in FloorJson.cpp, so slot 7 belongs to this key.
    text(w, QStringLiteral("E4103510"), m.mitwirk[7]);
    w.writeTextElement(QStringLiteral("E4101901"), ja1Code[m.e4101901]);
    text(w, QStringLiteral("E4103511"), m.e4103511);
    // An invalid date becomes an empty text, and the element is written without content.
    w.writeTextElement(QStringLiteral("E4103519"),
                       m.e4103519.toString(QStringLiteral("dd.MM.yyyy")));
    text(w, QStringLiteral("E4103520"), m.e4103520);
    w.writeEndElement(); // Mitwirk
    w.writeEndElement(); // GewSt1D
}

// Writes one part as an element of its own. XML has no array around the parts: they stand as
// repeated siblings between "GewSt1D" and "Vorsatz".
void writePart(QXmlStreamWriter &w, const Plain::Part &p)
{
    w.writeStartElement(QStringLiteral("GewSt1D_BS"));
    w.writeTextElement(QStringLiteral("Gemeinde"), QString::number(p.gemeinde));
    w.writeStartElement(QStringLiteral("BS"));
    // Padded to five digits here, so 1067 goes out as "01067"; the JSON form stores the same
    // number as "1067".
    w.writeTextElement(QStringLiteral("E4101009"), padded(p.e4101009, 5));
    text(w, QStringLiteral("E4101002"), p.e4101002);
    text(w, QStringLiteral("E4101102"), p.e4101102);
    // code8() has already removed what XML cannot carry, so the result does not go through text().
    w.writeTextElement(QStringLiteral("E4101103"), code8(p.e4101103));
    w.writeTextElement(QStringLiteral("E4101301"), ja1Code[p.e4101301]);
    w.writeTextElement(QStringLiteral("E4101010"), ja1Code[p.e4101010]);
    w.writeStartElement(QStringLiteral("Zerl_MS"));
    for (const Plain::Zerl &z : p.zerl) {
        w.writeStartElement(QStringLiteral("Zerl"));
        w.writeTextElement(QStringLiteral("Zerlegungsmassstab"), zerlName[z.index]);
        w.writeTextElement(QStringLiteral("E4101003"), QString::number(z.value));
        w.writeEndElement();
    }
    w.writeEndElement(); // Zerl_MS
    w.writeStartElement(QStringLiteral("PersG_EU"));
    w.writeTextElement(QStringLiteral("E4101008"), QString::number(p.e4101008));
    w.writeEndElement();
    w.writeEndElement(); // BS
    w.writeEndElement(); // GewSt1D_BS
}

// Takes the same Main as writeMain(), which holds the fields of both sections; writeXML() calls
// the two with the parts in between.
void writeVorsatz(QXmlStreamWriter &w, const Plain::Main &m)
{
    w.writeStartElement(QStringLiteral("Vorsatz"));
    // Fixed widths in this section: 8 becomes "08" here, and the two IDs below are filled to
    // eleven digits, so an ID of 0 goes out as eleven zeros.
    w.writeTextElement(QStringLiteral("Unterfallart"), padded(m.unterfallart, 2));
    w.writeTextElement(QStringLiteral("Vorgang"), vorgangCode[m.vorgang]);
    aliased(w, QStringLiteral("StNr"), m.stNr, m.stNrAlias);
    text(w, QStringLiteral("Ordnungsbegriff"), m.ordnungsbegriff);
    w.writeTextElement(QStringLiteral("ID"), padded(m.id, 11));
    w.writeTextElement(QStringLiteral("IDEhefrau"), padded(m.idEhefrau, 11));
    w.writeTextElement(QStringLiteral("Zeitraum"), padded(m.zeitraum, 4));
    text(w, QStringLiteral("AbsName"), m.absName);
    text(w, QStringLiteral("AbsStr"), m.absStr);
    w.writeTextElement(QStringLiteral("AbsPlz"), padded(m.absPlz, 5));
    text(w, QStringLiteral("AbsOrt"), m.absOrt);
    text(w, QStringLiteral("Copyright"), m.copyright);
    text(w, QStringLiteral("TeleNummer"), m.teleNummer);
    text(w, QStringLiteral("OrdNrArt"), m.ordNrArt);
    w.writeStartElement(QStringLiteral("Rueckuebermittlung"));
    w.writeTextElement(QStringLiteral("Bescheid"), ja1Code[m.bescheid]);
    text(w, QStringLiteral("ArtRueckuebermittlung"), m.artRueck);
    text(w, QStringLiteral("SchluesselRueckuebermittlung"), m.schluessel);
    text(w, QStringLiteral("AdresseRueckuebermittlung"), m.adresse);
    w.writeEndElement(); // Rueckuebermittlung
    w.writeEndElement(); // Vorsatz
}

// ---- the same walk over the library's tree, through its public getters ----------------------
// Each leaf is read with getValue() and getAlias() and converted as above: what this walk costs
// beyond the floor is the tree's layout, what writeXML() costs beyond it is the engine's.

using namespace Quelvo::EXML::GSTZ::V2020;

// Works for a leaf class whose getValue() gives something that converts to QString; the cleaning
// is then the same as for the plain structs.
template<class Leaf>
void treeText(QXmlStreamWriter &w, const QString &name, const Leaf &l)
{
    text(w, name, l.getValue());
}

// The alias comes from its getter as an object of its own and needs toString() before it can be
// written.
template<class Leaf>
void treeAliased(QXmlStreamWriter &w, const QString &name, const Leaf &l)
{
    aliased(w, name, l.getValue(), l.getAlias().toString());
}

// Gives the enumerator number of a leaf for use as an index, so the library's numbering has to
// agree with the positions in FloorCodes.h.
template<class Leaf>
int code(const Leaf &l)
{
    return l.getValue().toInt();
}

// Element for element the counterpart of writeMain(). The tree is nested where Main is flat, so
// the same field is reached by a longer path, for example m.Allg.Untern.E4100301 for m.e4100301.
void writeTreeMain(QXmlStreamWriter &w, const GewSt1D_67939_CType &m)
{
    w.writeStartElement(QStringLiteral("GewSt1D"));
    w.writeStartElement(QStringLiteral("Allg"));
    // Held by reference, here and for the other branches, so that no subtree is copied during the
    // walk.
    const auto &untern = m.Allg.Untern;
    w.writeStartElement(QStringLiteral("Untern"));
    treeAliased(w, QStringLiteral("E4100301"), untern.E4100301);
    treeText(w, QStringLiteral("E4100401"), untern.E4100401);
    w.writeTextElement(QStringLiteral("E4100013"), jaXCode[code(untern.E4100013)]);
    w.writeEndElement();
    const auto &abw = m.Allg.Abw_Empf;
    w.writeStartElement(QStringLiteral("Abw_Empf"));
    treeText(w, QStringLiteral("E4100923"), abw.E4100923);
    treeText(w, QStringLiteral("E4100924"), abw.E4100924);
    treeText(w, QStringLiteral("E4100925"), abw.E4100925);
    treeText(w, QStringLiteral("E4100926"), abw.E4100926);
    treeText(w, QStringLiteral("E4100927"), abw.E4100927);
    w.writeEndElement();
    w.writeStartElement(QStringLiteral("Rechtsf"));
    w.writeTextElement(QStringLiteral("E4101203"), ja1Code[code(m.Allg.Rechtsf.E4101203)]);
    w.writeTextElement(QStringLiteral("E4100810"), rechtsformCode[code(m.Allg.Rechtsf.E4100810)]);
    w.writeEndElement();
    w.writeStartElement(QStringLiteral("Erg_Ang"));
    w.writeTextElement(QStringLiteral("E4100928"), ja1Code[code(m.Allg.Erg_Ang.E4100928)]);
    treeAliased(w, QStringLiteral("E4100929"), m.Allg.Erg_Ang.E4100929);
    w.writeEndElement();
    w.writeEndElement(); // Allg
    const auto &zerl = m.Ang_Zerl;
    w.writeStartElement(QStringLiteral("Ang_Zerl"));
    w.writeStartElement(QStringLiteral("Art"));
    w.writeTextElement(QStringLiteral("E4100922"), artCode[code(zerl.Art.E4100922)]);
    w.writeTextElement(QStringLiteral("E4100907"), ja1Code[code(zerl.Art.E4100907)]);
    w.writeEndElement();
    w.writeStartElement(QStringLiteral("P29NR2"));
    w.writeTextElement(QStringLiteral("E4100920"),
                       QString::number(zerl.P29NR2.E4100920.getValue()));
    w.writeTextElement(QStringLiteral("E4100921"),
                       QString::number(zerl.P29NR2.E4100921.getValue()));
    w.writeEndElement();
    w.writeStartElement(QStringLiteral("Abweichung"));
    // items() gives the elements behind the repeated "Zerl" field; the const reference keeps each
    // from being copied.
    for (const Zerl_m1497392813_CType &s : zerl.Abweichung.Zerl.items()) {
        w.writeStartElement(QStringLiteral("Zerl"));
        w.writeTextElement(QStringLiteral("Zerlegungsmassstab"),
                           zerlName[code(s.Zerlegungsmassstab)]);
        treeText(w, QStringLiteral("E4101601"), s.E4101601);
        w.writeTextElement(QStringLiteral("E4101602"), unitCode[code(s.E4101602)]);
        w.writeTextElement(QStringLiteral("E4100911"), QString::number(s.E4100911.getValue()));
        w.writeEndElement();
    }
    w.writeEndElement(); // Abweichung
    w.writeEndElement(); // Ang_Zerl
    const auto &mw = m.Mitwirk;
    w.writeStartElement(QStringLiteral("Mitwirk"));
    treeText(w, QStringLiteral("E4103101"), mw.E4103101);
    treeText(w, QStringLiteral("E4103201"), mw.E4103201);
    treeText(w, QStringLiteral("E4103301"), mw.E4103301);
    treeText(w, QStringLiteral("E4103401"), mw.E4103401);
    treeText(w, QStringLiteral("E4103501"), mw.E4103501);
    treeText(w, QStringLiteral("E4103502"), mw.E4103502);
    treeText(w, QStringLiteral("E4103503"), mw.E4103503);
    treeText(w, QStringLiteral("E4103510"), mw.E4103510);
    w.writeTextElement(QStringLiteral("E4101901"), ja1Code[code(mw.E4101901)]);
    treeText(w, QStringLiteral("E4103511"), mw.E4103511);
    // The leaf gives a date, which has to be formatted with the same pattern as in writeMain() for
    // the outputs to match.
    w.writeTextElement(QStringLiteral("E4103519"),
                       mw.E4103519.getValue().toString(QStringLiteral("dd.MM.yyyy")));
    treeText(w, QStringLiteral("E4103520"), mw.E4103520);
    w.writeEndElement(); // Mitwirk
    w.writeEndElement(); // GewSt1D
}

// Counterpart of writePart(): the same elements with the same padding and the same code8()
// treatment, read from one entry of the tree's GewSt1D_BS list.
void writeTreePart(QXmlStreamWriter &w, const GewSt1D_BS_67939_CType &p)
{
    w.writeStartElement(QStringLiteral("GewSt1D_BS"));
    w.writeTextElement(QStringLiteral("Gemeinde"), QString::number(p.Gemeinde.getValue()));
    const auto &bs = p.BS;
    w.writeStartElement(QStringLiteral("BS"));
    w.writeTextElement(QStringLiteral("E4101009"), padded(bs.E4101009.getValue(), 5));
    treeText(w, QStringLiteral("E4101002"), bs.E4101002);
    treeText(w, QStringLiteral("E4101102"), bs.E4101102);
    w.writeTextElement(QStringLiteral("E4101103"), code8(bs.E4101103.getValue()));
    w.writeTextElement(QStringLiteral("E4101301"), ja1Code[code(bs.E4101301)]);
    w.writeTextElement(QStringLiteral("E4101010"), ja1Code[code(bs.E4101010)]);
    w.writeStartElement(QStringLiteral("Zerl_MS"));
    // This is a different element type from the one under "Abweichung": it has just an index and a
    // value, like Plain::Zerl.
    for (const Zerl_821636403_CType &z : bs.Zerl_MS.Zerl.items()) {
        w.writeStartElement(QStringLiteral("Zerl"));
        w.writeTextElement(QStringLiteral("Zerlegungsmassstab"),
                           zerlName[code(z.Zerlegungsmassstab)]);
        w.writeTextElement(QStringLiteral("E4101003"), QString::number(z.E4101003.getValue()));
        w.writeEndElement();
    }
    w.writeEndElement(); // Zerl_MS
    w.writeStartElement(QStringLiteral("PersG_EU"));
    w.writeTextElement(QStringLiteral("E4101008"),
                       QString::number(bs.PersG_EU.E4101008.getValue()));
    w.writeEndElement();
    w.writeEndElement(); // BS
    w.writeEndElement(); // GewSt1D_BS
}

// Counterpart of writeVorsatz(). Here the section has a branch of its own in the tree, whereas the
// plain model keeps its fields in Main.
void writeTreeVorsatz(QXmlStreamWriter &w, const Vorsatz_67939_CType &v)
{
    w.writeStartElement(QStringLiteral("Vorsatz"));
    w.writeTextElement(QStringLiteral("Unterfallart"), padded(v.Unterfallart.getValue(), 2));
    w.writeTextElement(QStringLiteral("Vorgang"), vorgangCode[code(v.Vorgang)]);
    treeAliased(w, QStringLiteral("StNr"), v.StNr);
    treeText(w, QStringLiteral("Ordnungsbegriff"), v.Ordnungsbegriff);
    // The leaf's value is itself a wrapper, so a second getValue() is needed to reach the number
    // that padded() takes.
    w.writeTextElement(QStringLiteral("ID"), padded(v.ID.getValue().getValue(), 11));
    w.writeTextElement(QStringLiteral("IDEhefrau"), padded(v.IDEhefrau.getValue().getValue(), 11));
    w.writeTextElement(QStringLiteral("Zeitraum"), padded(v.Zeitraum.getValue(), 4));
    treeText(w, QStringLiteral("AbsName"), v.AbsName);
    treeText(w, QStringLiteral("AbsStr"), v.AbsStr);
    w.writeTextElement(QStringLiteral("AbsPlz"), padded(v.AbsPlz.getValue(), 5));
    treeText(w, QStringLiteral("AbsOrt"), v.AbsOrt);
    treeText(w, QStringLiteral("Copyright"), v.Copyright);
    treeText(w, QStringLiteral("TeleNummer"), v.TeleNummer);
    treeText(w, QStringLiteral("OrdNrArt"), v.OrdNrArt);
    const auto &r = v.Rueckuebermittlung;
    w.writeStartElement(QStringLiteral("Rueckuebermittlung"));
    w.writeTextElement(QStringLiteral("Bescheid"), ja1Code[code(r.Bescheid)]);
    treeText(w, QStringLiteral("ArtRueckuebermittlung"), r.ArtRueckuebermittlung);
    treeText(w, QStringLiteral("SchluesselRueckuebermittlung"), r.SchluesselRueckuebermittlung);
    treeText(w, QStringLiteral("AdresseRueckuebermittlung"), r.AdresseRueckuebermittlung);
    w.writeEndElement(); // Rueckuebermittlung
    w.writeEndElement(); // Vorsatz
}

} // namespace

// Writes just the element: the XML declaration and the start and end of the document are left to
// the caller, who also owns the writer.
void writeXML(QXmlStreamWriter &w, const Plain::Decl &d)
{
    w.writeStartElement(QStringLiteral("E21"));
    w.writeAttribute(QStringLiteral("version"), QStringLiteral("2020"));
    // The namespace goes out as an ordinary attribute after "version". The elements inside are
    // written with bare names and belong to the namespace by XML's scoping rules.
    w.writeAttribute(QStringLiteral("xmlns"),
                     QLatin1String(Quelvo::EXML::GSTZ::V2020::E21_CType::Namespace));
    writeMain(w, d.main);
    // Parts keep their list order; with none, "Vorsatz" follows directly on "GewSt1D".
    for (const Plain::Part &p : d.parts)
        writePart(w, p);
    writeVorsatz(w, d.main);
    w.writeEndElement(); // E21
}

// The overload is chosen by the type of the second argument. The root element and its two
// attributes have to stay as in the plain version, in the same order, or the two outputs would
// differ from the first tag on.
void writeXML(QXmlStreamWriter &w, const Quelvo::EXML::GSTZ::V2020::E21_CType &tree)
{
    w.writeStartElement(QStringLiteral("E21"));
    w.writeAttribute(QStringLiteral("version"), QStringLiteral("2020"));
    w.writeAttribute(QStringLiteral("xmlns"),
                     QLatin1String(Quelvo::EXML::GSTZ::V2020::E21_CType::Namespace));
    writeTreeMain(w, tree.GewSt1D);
    // Runs over the tree's own list in its order, as the plain version does over d.parts.
    for (const GewSt1D_BS_67939_CType &p : tree.GewSt1D_BS.items())
        writeTreePart(w, p);
    writeTreeVorsatz(w, tree.Vorsatz);
    w.writeEndElement(); // E21
}

} // namespace Floor
