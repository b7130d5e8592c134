// The model's cost beside the floor: the same work done with Qt's writers and readers on plain
// structs, in the same run, for declarations of 1000, 10000 and 99999 municipality parts.
//
//   quelvo_bench [--json FILE] [--quick] [--sizes N,N,...] [--reps R]
//
// Every pair is measured interleaved (library, floor, floor, library, ...) and each side reports
// the median of its repetitions; before timing, the two outputs are checked to be identical.

#include "gstz/v2020/E21_CType.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QStringList>
#include <QTextStream>
#include <QVector>
#include <QXmlStreamWriter>

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

using namespace Quelvo::EXML;
using namespace Quelvo::EXML::GSTZ::V2020;

// ---- heap accounting --------------------------------------------------------------------------
// The number of malloc calls, to show where an operation builds objects it need not build. The
// bytes held come from mallinfo2(), which counts what the allocator really keeps (chunk headers
// and rounding included). Sanitizer builds bring their own allocator: no counting there.

#if defined(__SANITIZE_ADDRESS__)
#define QUELVO_BENCH_NO_MALLOC_HOOK
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUELVO_BENCH_NO_MALLOC_HOOK
#endif
#endif

// Counts malloc, calloc and realloc calls of the whole process, including those made before main.
// Readers therefore use only the difference between two readings, as allocsOnce does. Where the
// hook is compiled out, the counter stays at 0 and the malloc columns show zeros.
static unsigned long long g_mallocCalls = 0;

#ifndef QUELVO_BENCH_NO_MALLOC_HOOK
extern "C" {
// glibc's own entry points behind the public names. The replacements below forward to them, so
// blocks still come from the normal allocator. That is why free needs no replacement and
// mallinfo2() still sees the memory.
void *__libc_malloc(size_t);
void *__libc_calloc(size_t, size_t);
void *__libc_realloc(void *, size_t);
// A definition in the executable is found before the one in the C library, so calls made inside
// the Qt libraries are counted too. The noexcept has to match the declaration in the C library's
// header, otherwise the redeclaration does not compile.
void *malloc(size_t size) noexcept
{
    ++g_mallocCalls;
    return __libc_malloc(size);
}
void *calloc(size_t n, size_t size) noexcept
{
    ++g_mallocCalls;
    return __libc_calloc(n, size);
}
// Each call counts once, whether the block grows in place or moves, so a vector that grows by
// realloc adds one per growth step and not one per element.
void *realloc(void *p, size_t size) noexcept
{
    ++g_mallocCalls;
    return __libc_realloc(p, size);
}
}
#endif

// Sanitizers bring their own allocator, which mallinfo2() does not see.
#ifdef QUELVO_BENCH_NO_MALLOC_HOOK
static constexpr bool g_heapCounted = false;
#else
// Decides in main whether the heap section runs at all. When false, the per-part byte figures stay
// at -1 and are reported as not measured.
static constexpr bool g_heapCounted = true;
#endif

// Returns the bytes the process holds at this moment. Single readings mean little: main subtracts
// neighbouring ones, so nothing unrelated may be allocated and kept between two calls that form a
// pair.
static long long heapInUse()
{
    // Freed memory is consolidated and handed back to the system first, so that every reading
    // starts from a similar heap state.
    malloc_trim(0);
    const struct mallinfo2 mi = mallinfo2();
    // uordblks covers blocks handed out from the arenas, hblkhd the large ones that the allocator
    // maps separately. Without the second term, the array of a vector with many thousand parts
    // would be missing. The result is signed because a later reading can be lower than an earlier
    // one.
    return static_cast<long long>(mi.uordblks + mi.hblkhd);
}

// ---- the plain model: what a host without the library would keep --------------------------------

namespace Plain {

// An aggregate without a constructor, so sourcePart and Floor::readJSON can build it from two
// values in braces. The index addresses Floor::zerlName directly and must stay within that table.
struct Zerl
{
    int index; // 1..5: "Zerl1".."Zerl5"
    int value;
    bool operator==(const Zerl &o) const { return index == o.index && value == o.value; }
};

// One municipality part. Enumerations are kept as plain numbers that serve as indexes into the
// tables of namespace Floor, with 0 for "None". A field added here must also go into operator==,
// sourcePart, libPart, plainPart, both floor writers and Floor::readJSON, or the comparisons in
// main lose their meaning.
struct Part
{
    int gemeinde = 0;
    int e4101009 = 0;
    QString e4101002, e4101102, e4101103;
    int e4101301 = 0, e4101010 = 0; // Ja1: 1
    QVector<Zerl> zerl;
    int e4101008 = 0; // written also when 0 (print-zero)
    // Compares contents field by field. The check that Floor::readJSON restores its source depends
    // on this list being complete, since a field left out here could be read wrongly without
    // anyone noticing.
    bool operator==(const Part &o) const
    {
        return gemeinde == o.gemeinde && e4101009 == o.e4101009 && e4101002 == o.e4101002
                && e4101102 == o.e4101102 && e4101103 == o.e4101103 && e4101301 == o.e4101301
                && e4101010 == o.e4101010 && zerl == o.zerl && e4101008 == o.e4101008;
    }
};

// One row of the main form's scale list. The unit indexes two parallel tables: 2 gives the euro
// sign in XML through unitCode and "Euro" in JSON through unitName, while 8 gives "qm" in both.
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

// The main form and the header of the declaration in one flat struct. An Alias member belongs to
// the text before it and becomes the "alias" attribute in XML and the "alias" key in JSON.
struct Main
{
    QString e4100301, e4100301Alias, e4100401;
    int e4100013 = 0;
    // Holds E4100923 to E4100927 in that order. The position is the only link to the element name,
    // so the writers, the reader and libMain must agree on it.
    QString abwEmpf[5];
    int e4101203 = 0, e4100810 = 0, e4100928 = 0;
    QString e4100929, e4100929Alias;
    int e4100922 = 0, e4100907 = 0, e4100920 = 0, e4100921 = 0;
    QVector<Scale> scales;
    QString mitwirk[8]; // E4103101 .. E4103510
    int e4101901 = 0;
    QString e4103511;
    QDate e4103519;
    QString e4103520;
    unsigned unterfallart = 0;
    int vorgang = 0;
    QString stNr, stNrAlias, ordnungsbegriff;
    // Identification numbers of up to eleven digits need 64 bits: 98765432109 is far above
    // 4294967295, the largest 32-bit value. Leading zeros are not kept here, the writers pad them
    // back.
    qulonglong id = 0, idEhefrau = 0;
    int zeitraum = 0;
    QString absName, absStr;
    int absPlz = 0;
    QString absOrt, copyright, teleNummer, ordNrArt;
    int bescheid = 0;
    QString artRueck, schluessel, adresse;

    // The two C arrays go through std::equal because the built-in == on arrays compares addresses,
    // not elements, and would report two equal forms as different.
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

// A whole declaration and the floor's counterpart to E21_CType. Qt's containers share their data
// on copy, so copying a Decl copies the main struct's fields but only adds a reference to the
// parts vector.
struct Decl
{
    Main main;
    QVector<Part> parts;
    bool operator==(const Decl &o) const { return main == o.main && parts == o.parts; }
};

} // namespace Plain

// ---- the data ----------------------------------------------------------------------------------

static Plain::Main sourceMain()
{
    // The values are fixed, so each call gives an equal form. They are picked to pass through the
    // special paths of the writers: padding, aliases, control characters, markup characters and
    // enumeration codes.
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
    // Index 3 of the legal form tables: "03" in XML and "Kapitalgesellschaft" in JSON.
    m.e4100810 = 3;
    m.e4100928 = 1;
    // A control character (kept in JSON, left out of the XML) and a carriage return ("&#13;").
    m.e4100929 = QStringLiteral("Erg\u00e4nzende Angaben\u0001 <siehe Anlage>\r\nZweite Zeile");
    // The alias carries a control character of its own, so the attribute path is exercised as
    // well: XML shows "Hinweis", while JSON keeps the character and gives it back when read.
    m.e4100929Alias = QStringLiteral("Hinweis\u0002");
    m.e4100922 = 1;
    m.e4100907 = 1;
    m.e4100920 = 1234567;
    m.e4100921 = 7654321;
    m.scales = {{1, QStringLiteral("Arbeitsl\u00f6hne"), 2, 250000},
                {2, QStringLiteral("Fl\u00e4che"), 8, 1200}};
    // Listed in the order of E4103101, E4103201, E4103301, E4103401, E4103501, E4103502, E4103503
    // and E4103510. The literals are plain ASCII, so fromLatin1 converts them without loss.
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
    // Both formats carry this date as "15.03.2021", written and parsed with the pattern
    // dd.MM.yyyy.
    m.e4103519 = QDate(2021, 3, 15);
    m.e4103520 = QStringLiteral("SB-4711");
    m.unterfallart = 7;
    m.vorgang = 1;
    m.stNr = QStringLiteral("3201012345678");
    m.stNrAlias = QStringLiteral("StNr");
    m.ordnungsbegriff = QStringLiteral("9198012345678");
    // Ten digits on purpose: the writers must pad it to eleven, giving "01234567890", whereas the
    // second number already fills the width.
    m.id = 1234567890ULL;
    m.idEhefrau = 98765432109ULL;
    m.zeitraum = 2020;
    m.absName = QStringLiteral("Beispiel Steuerberatung");
    m.absStr = QStringLiteral("Musterweg 5");
    // A postal code with a leading zero lost as a number. XML pads it back to "01067", JSON stores
    // it as "1067".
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

// Everything is derived from i alone, so two calls with the same i give equal parts that hold
// separately built texts. The trees built apart for the comparison test rest on this. For i = 7
// the list is {1, 1007}, {2, 27}, {3, 5000} and e4101008 is 3.
static Plain::Part sourcePart(int i)
{
    Plain::Part p;
    p.gemeinde = 9162000 + i;
    // The result lies between 1 and 99999, so it fits the five digits of the XML form. For i =
    // 14286 the product is 100002, the remainder 3 and the value 4, written as "00004".
    p.e4101009 = 1 + (i * 7) % 99999; // padded to five digits in XML
    p.e4101002 = QStringLiteral("Gemeinde ") + QString::number(i);
    p.e4101102 = QStringLiteral("Hauptstra\u00dfe ") + QString::number(i % 500 + 1);
    // Two letters and six digits make exactly eight characters, such as "BS000042" for i = 42.
    // That is the longest code that Floor::code8 passes on without cutting.
    p.e4101103 =
            QStringLiteral("BS") + QString::number(i % 1000000).rightJustified(6, QLatin1Char('0'));
    p.e4101301 = 1;
    p.e4101010 = 1;
    p.zerl = {{1, 1000 + i}, {2, 20 + i % 50}, {3, 5000}};
    // Every fourth part gets 0 here, so the print-zero path runs at each size and not just the
    // ordinary one.
    p.e4101008 = i % 4;
    return p;
}

// Produces the data that both sides start from. The parts for a smaller n are the first parts for
// a larger n, so runs of different size differ in count and not in kind.
static Plain::Decl sourceDecl(int n)
{
    Plain::Decl d;
    d.main = sourceMain();
    d.parts.reserve(n);
    for (int i = 0; i < n; ++i)
        d.parts.append(sourcePart(i));
    return d;
}

// ---- the library model from the same data ----------------------------------------------------

static GewSt1D_BS_67939_CType libPart(const Plain::Part &p)
{
    // Translates one plain part into the library's type, field for field. Together with libMain it
    // must cover exactly what Floor::writeXML writes, because main stops when the two outputs
    // differ by a single byte.
    GewSt1D_BS_67939_CType r;
    r.Gemeinde.setValue(p.gemeinde);
    r.BS.E4101009.setValue(p.e4101009);
    r.BS.E4101002.setValue(p.e4101002);
    r.BS.E4101102.setValue(p.e4101102);
    r.BS.E4101103.setValue(p.e4101103);
    r.BS.E4101301.setValue(p.e4101301);
    r.BS.E4101010.setValue(p.e4101010);
    // The items are appended one at a time with no space reserved beforehand. plainPart does the
    // same, so the "build (append)" row charges both sides for growing the list.
    for (const Plain::Zerl &z : p.zerl) {
        Zerl_821636403_CType item;
        item.Zerlegungsmassstab.setValue(z.index);
        item.E4101003.setValue(z.value);
        r.BS.Zerl_MS.Zerl.append(item);
    }
    r.BS.PersG_EU.E4101008.setValue(p.e4101008);
    // The flag is raised just for a zero, as with i = 4, where i % 4 is 0. The floor writes this
    // element for every part, so zero must appear in the library's output too.
    r.BS.PersG_EU.E4101008.setDruckNull(p.e4101008 == 0);
    return r;
}

static void libMain(E21_CType &root, const Plain::Main &m)
{
    // Fills the main form and the header, but no parts. It works on references into root, so the
    // caller's object is changed in place and must outlive the call.
    auto &allg = root.GewSt1D.Allg;
    // The two-argument form takes the text and its alias. The floor's counterparts are
    // Floor::aliased for XML and the two-argument leaf for JSON.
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
    // Pointers to the seven fields of one type let a loop fill them. Their order must match
    // Plain::Main::mitwirk, whose eighth entry goes to E4103510 in a call of its own below.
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
    // The identification numbers are wrapped in their own value class instead of being passed as
    // bare integers.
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

// Builds the tree from texts that already exist in d, in the order form first, parts second. Use
// libDeclFresh where the tree must not share text with its source.
static E21_CType libDecl(const Plain::Decl &d)
{
    E21_CType root;
    libMain(root, d.main);
    for (const Plain::Part &p : d.parts)
        root.GewSt1D_BS.append(libPart(p));
    return root;
}

// A tree whose texts share nothing with any other object: what a host holds after filling it.
static E21_CType libDeclFresh(int n)
{
    // Each sourcePart result is a temporary that is gone once its part has been appended. Whatever
    // memory the part needs afterwards therefore belongs to the tree alone.
    E21_CType root;
    libMain(root, sourceMain());
    for (int i = 0; i < n; ++i)
        root.GewSt1D_BS.append(libPart(sourcePart(i)));
    return root;
}

// The plain part filled field by field, as a host fills it.
static Plain::Part plainPart(const Plain::Part &p)
{
    // Assigning the texts only raises their reference counts, so the cost measured for the floor
    // is mainly that of the lists. The items are appended singly to mirror libPart.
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

// ---- the floor: XML ----------------------------------------------------------------------------

namespace Floor {

// Code tables of the enumerations, by number.
static const QString ja1Code[] = {QString(), QStringLiteral("1")};
// The same number has another code here: 1 is "X" for E4100013, but "1" for the fields that use
// ja1Code. Both tables end at index 1.
static const QString jaXCode[] = {QString(), QStringLiteral("X")};
// The position in a code table is the enumeration's number, with an empty entry at 0. The name
// table for JSON runs parallel to it, so 3 is "03" here and "Kapitalgesellschaft" there. A new
// entry must be added to both at the same position.
static const QString rechtsformCode[] = {QString(),
                                         QStringLiteral("01"),
                                         QStringLiteral("02"),
                                         QStringLiteral("03"),
                                         QStringLiteral("04"),
                                         QStringLiteral("05")};
static const QString artCode[] = {QString(),           QStringLiteral("1"), QStringLiteral("2"),
                                  QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")};
static const QString unitCode[] = {QString(),
                                   QStringLiteral("%"),
                                   QStringLiteral("\u20ac"),
                                   QStringLiteral("Anz"),
                                   QStringLiteral("cbm"),
                                   QStringLiteral("km"),
                                   QStringLiteral("kwh"),
                                   QStringLiteral("Min"),
                                   QStringLiteral("qm"),
                                   QStringLiteral("Std")};
// The numbers 2 and 3 are not in use. Their empty entries keep number and index equal, so that
// vorgangCode[4] is "04".
static const QString vorgangCode[] = {QString(), QStringLiteral("01"), QString(), QString(),
                                      QStringLiteral("04")};
// This enumeration is written by name in both formats, so the one table serves XML and JSON alike.
static const QString zerlName[] = {QStringLiteral("None"),  QStringLiteral("Zerl1"),
                                   QStringLiteral("Zerl2"), QStringLiteral("Zerl3"),
                                   QStringLiteral("Zerl4"), QStringLiteral("Zerl5")};
// Enumerator names, as JSON stores them.
static const QString jaName[] = {QStringLiteral("None"), QStringLiteral("Ja"),
                                 QStringLiteral("Nein")};
static const QString rechtsformName[] = {QStringLiteral("None"),
                                         QStringLiteral("Einzelunternehmen"),
                                         QStringLiteral("Personengesellschaft"),
                                         QStringLiteral("Kapitalgesellschaft"),
                                         QStringLiteral("Genossenschaft"),
                                         QStringLiteral("Sonstige")};
static const QString artName[] = {QStringLiteral("None"),
                                  QStringLiteral("Par_29_Absatz_1_Nummer_1_GewStG_Regelfall"),
                                  QStringLiteral("Par_29_Absatz_1_Nummer_2_Buchstabe_a_GewStG"),
                                  QStringLiteral("Par_29_Absatz_1_Nummer_2_Buchstabe_b_GewStG"),
                                  QStringLiteral("Par_33_Absatz_1_GewStG"),
                                  QStringLiteral("Par_33_Absatz_2_GewStG")};
static const QString unitName[] = {QStringLiteral("None"), QStringLiteral("Prozent"),
                                   QStringLiteral("Euro"), QStringLiteral("Anz"),
                                   QStringLiteral("cbm"),  QStringLiteral("km"),
                                   QStringLiteral("kwh"),  QStringLiteral("Min"),
                                   QStringLiteral("qm"),   QStringLiteral("Std")};
// Has the same gaps at 2 and 3 as vorgangCode, so one number addresses both tables.
static const QString vorgangName[] = {
        QStringLiteral("None"), QStringLiteral("Veranlagung"), QString(), QString(),
        QStringLiteral("Veranlagung_und_Festsetzung_von_Vorauszahlungen")};

// XML 1.0 cannot carry C0 controls other than tab, LF, CR, nor U+FFFE/U+FFFF or lone surrogates.
static bool invalidAt(const QChar *s, int i, int n)
{
    // Judges the UTF-16 unit at i together with its neighbours, so it needs the whole text and its
    // length. Callers must keep i between 0 and n - 1; the neighbours are bounds-checked here.
    const ushort c = s[i].unicode();
    if (c < 0x20)
        return c != 0x9 && c != 0xA && c != 0xD;
    // Ordinary text leaves here, after two comparisons per character, before any surrogate logic
    // is reached.
    if (c < 0xD800)
        return false;
    // A high surrogate is valid only with a low one right after it, and the next test asks the
    // reverse of a low one. U+1F600, stored as D83D DE00, passes both; D83D at the end of a text
    // fails because no unit follows.
    if (c <= 0xDBFF)
        return !(i + 1 < n && QChar::isLowSurrogate(s[i + 1].unicode()));
    if (c <= 0xDFFF)
        return !(i > 0 && QChar::isHighSurrogate(s[i - 1].unicode()));
    return c == 0xFFFE || c == 0xFFFF;
}

// Drops the characters XML cannot carry and leaves the rest in order. "Hinweis" followed by U+0002
// comes out as "Hinweis".
static QString xmlSafe(const QString &t)
{
    const QChar *s = t.constData();
    const int n = t.size();
    int i = 0;
    while (i < n && !invalidAt(s, i, n))
        ++i;
    // Clean text, and empty text too, is returned as it is. The copy shares the data, so the usual
    // case costs one scan and no allocation.
    if (i == n)
        return t;
    QString out;
    out.reserve(n);
    for (i = 0; i < n; ++i) {
        // The test looks at the original text and not at the output built so far. A high and a low
        // surrogate separated by a control character are therefore all dropped, and removing the
        // control cannot join them into a new pair.
        if (!invalidAt(s, i, n))
            out.append(s[i]);
    }
    return out;
}

// Pads with zeros on the left but does not shorten: 1067 at width 5 gives "01067", while 123456 at
// width 5 stays as it is. The parameter is unsigned, so callers must pass numbers that are not
// negative.
static QString padded(qulonglong v, int width)
{
    return QString::number(v).rightJustified(width, QLatin1Char('0'));
}

// The seven-or-eight character code: normalised, trimmed, cut to eight.
static QString code8(const QString &v)
{
    // Composing comes before the length test because it can shorten the text: a letter and a
    // combining accent, two units, may become one. Measured earlier, a code that fits could be
    // cut.
    const QString t = xmlSafe(v).normalized(QString::NormalizationForm_C).trimmed();
    // The cut can leave a blank at the end, which simplified() removes: "ABCDEFG HIJ" becomes
    // "ABCDEFG " and then "ABCDEFG". It also reduces inner runs of white space to one blank, but
    // only for texts that were too long.
    return t.size() > 8 ? t.left(8).simplified() : t;
}

// Element text: a carriage return goes out as "&#13;", since a reader would read a raw one as a
// line feed.
static void characters(QXmlStreamWriter &w, const QString &t)
{
    int cr = t.indexOf(QLatin1Char('\r'));
    // Without a carriage return the text goes out in a single call and no substring is built.
    if (cr < 0) {
        w.writeCharacters(t);
        return;
    }
    int from = 0;
    for (; cr >= 0; cr = t.indexOf(QLatin1Char('\r'), from)) {
        // The piece before each carriage return is written as text, then the reference, and the
        // search goes on behind it. For "a", CR, LF, "b" the output is "a", "&#13;" and then the
        // line feed with "b".
        w.writeCharacters(t.mid(from, cr - from));
        // The writer puts "&" before the name and ";" after it. Passing "&#13;" to writeCharacters
        // instead would have its ampersand escaped.
        w.writeEntityReference(QStringLiteral("#13"));
        from = cr + 1;
    }
    w.writeCharacters(t.mid(from));
}

// For free text, which may hold control characters or carriage returns. Values from the code
// tables, numbers and dates cannot, so writeXML hands those to writeTextElement directly.
static void text(QXmlStreamWriter &w, const QString &name, const QString &v)
{
    w.writeStartElement(name);
    characters(w, xmlSafe(v));
    w.writeEndElement();
}

static void aliased(QXmlStreamWriter &w, const QString &name, const QString &v,
                    const QString &alias)
{
    w.writeStartElement(name);
    // The attribute must follow the start tag at once, because the writer accepts attributes only
    // until the first content is written. It goes out even when the alias is empty.
    w.writeAttribute(QStringLiteral("alias"), xmlSafe(alias));
    characters(w, xmlSafe(v));
    w.writeEndElement();
}

// Writes the element tree by hand in the order the library uses. The outputs are compared byte by
// byte, so moving a line here breaks the check in main even if the document would mean the same.
// Each start element needs its matching end, since the caller only closes the document.
static void writeXML(QXmlStreamWriter &w, const Plain::Decl &d)
{
    const Plain::Main &m = d.main;
    w.writeStartElement(QStringLiteral("E21"));
    w.writeAttribute(QStringLiteral("version"), QStringLiteral("2020"));
    // The namespace goes out as an ordinary attribute after the version. The order of the two
    // matters for the byte comparison.
    w.writeAttribute(QStringLiteral("xmlns"), QLatin1String(E21_CType::Namespace));
    w.writeStartElement(QStringLiteral("GewSt1D"));
    w.writeStartElement(QStringLiteral("Allg"));
    w.writeStartElement(QStringLiteral("Untern"));
    aliased(w, QStringLiteral("E4100301"), m.e4100301, m.e4100301Alias);
    text(w, QStringLiteral("E4100401"), m.e4100401);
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
    w.writeTextElement(QStringLiteral("E4100920"), QString::number(m.e4100920));
    w.writeTextElement(QStringLiteral("E4100921"), QString::number(m.e4100921));
    w.writeEndElement();
    w.writeStartElement(QStringLiteral("Abweichung"));
    for (const Plain::Scale &s : m.scales) {
        w.writeStartElement(QStringLiteral("Zerl"));
        // The scale is written by its name, such as "Zerl1", while the unit two elements further
        // down is written by its code.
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
    text(w, QStringLiteral("E4103510"), m.mitwirk[7]);
    w.writeTextElement(QStringLiteral("E4101901"), ja1Code[m.e4101901]);
    text(w, QStringLiteral("E4103511"), m.e4103511);
    w.writeTextElement(QStringLiteral("E4103519"),
                       m.e4103519.toString(QStringLiteral("dd.MM.yyyy")));
    text(w, QStringLiteral("E4103520"), m.e4103520);
    w.writeEndElement(); // Mitwirk
    w.writeEndElement(); // GewSt1D

    // The parts are siblings of GewSt1D, placed between it and Vorsatz. An empty vector writes no
    // element at all.
    for (const Plain::Part &p : d.parts) {
        w.writeStartElement(QStringLiteral("GewSt1D_BS"));
        w.writeTextElement(QStringLiteral("Gemeinde"), QString::number(p.gemeinde));
        w.writeStartElement(QStringLiteral("BS"));
        w.writeTextElement(QStringLiteral("E4101009"), padded(p.e4101009, 5));
        text(w, QStringLiteral("E4101002"), p.e4101002);
        text(w, QStringLiteral("E4101102"), p.e4101102);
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
        // Written for every part, also as "0". libPart sets its flag for zero to match this line.
        w.writeTextElement(QStringLiteral("E4101008"), QString::number(p.e4101008));
        w.writeEndElement();
        w.writeEndElement(); // BS
        w.writeEndElement(); // GewSt1D_BS
    }

    w.writeStartElement(QStringLiteral("Vorsatz"));
    // Fixed widths apply to XML: 7 becomes "07" here. In JSON the same field is the unpadded text
    // "7".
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
    w.writeEndElement(); // E21
}

// ---- the floor: JSON ---------------------------------------------------------------------------

static QJsonObject leaf(const QString &value)
{
    // Every JSON field is a small object with its text under "value", even for numbers and
    // enumerations. This overload leaves out the "alias" key, which the next one writes even for
    // an empty alias.
    QJsonObject o;
    o.insert(QStringLiteral("value"), value);
    return o;
}

static QJsonObject leaf(const QString &value, const QString &alias)
{
    QJsonObject o;
    o.insert(QStringLiteral("alias"), alias);
    o.insert(QStringLiteral("value"), value);
    return o;
}

// Numbers are stored as text and without padding: 1067 becomes an object whose "value" is "1067".
// Fields that need leading zeros in JSON use leaf with padded instead.
static QJsonObject num(qlonglong v)
{
    return leaf(QString::number(v));
}

// Builds one element of the parts array. QJsonObject keeps its entries sorted by key, so the order
// of the inserts has no effect on the output, unlike the order of the calls in writeXML.
static QJsonObject partJSON(const Plain::Part &p)
{
    QJsonObject bs;
    bs.insert(QStringLiteral("E4101009"), num(p.e4101009));
    bs.insert(QStringLiteral("E4101002"), leaf(p.e4101002));
    bs.insert(QStringLiteral("E4101102"), leaf(p.e4101102));
    bs.insert(QStringLiteral("E4101103"), leaf(p.e4101103));
    // JSON stores the enumerator's name, so 1 is "Ja" here where XML has "1". The reader looks up
    // the same table.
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
    // A repeated element becomes an array under its name with "_Array" appended, and it is kept
    // inside the object of the enclosing element.
    ms.insert(QStringLiteral("Zerl_Array"), zerl);
    bs.insert(QStringLiteral("Zerl_MS"), ms);
    QJsonObject pers;
    pers.insert(QStringLiteral("E4101008"), num(p.e4101008));
    bs.insert(QStringLiteral("PersG_EU"), pers);
    QJsonObject part;
    part.insert(QStringLiteral("Gemeinde"), num(p.gemeinde));
    part.insert(QStringLiteral("BS"), bs);
    return part;
}

static QJsonObject writeJSON(const Plain::Decl &d)
{
    // The tree is built from the inside out. insert() stores a copy of the value, so an object
    // must be complete before it goes into its parent; a key added to the child afterwards would
    // not show up in the parent.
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
    // The position in this list picks the entry of mitwirk. The list in readJSON must have the
    // same order, or texts would change places on the way back.
    const QString mitwirkKeys[8] = {QStringLiteral("E4103101"), QStringLiteral("E4103201"),
                                    QStringLiteral("E4103301"), QStringLiteral("E4103401"),
                                    QStringLiteral("E4103501"), QStringLiteral("E4103502"),
                                    QStringLiteral("E4103503"), QStringLiteral("E4103510")};
    for (int i = 0; i < 8; ++i)
        mitwirk.insert(mitwirkKeys[i], leaf(m.mitwirk[i]));
    mitwirk.insert(QStringLiteral("E4101901"), leaf(jaName[m.e4101901]));
    mitwirk.insert(QStringLiteral("E4103511"), leaf(m.e4103511));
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
    // The identification numbers are the exception among the numbers: they keep their eleven
    // digits in JSON as well, so 1234567890 is stored as "01234567890".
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
    // A bare JSON number and not an object with "value". readJSON tests it before it reads
    // anything else.
    content.insert(QStringLiteral("Version"), 2020);
    content.insert(QStringLiteral("GewSt1D"), gewst);
    // Without parts the key is left out instead of holding an empty array. The reader treats a
    // missing key as an empty list, so both directions agree.
    if (!parts.isEmpty())
        content.insert(QStringLiteral("GewSt1D_BS_Array"), parts);
    content.insert(QStringLiteral("Vorsatz"), vorsatz);
    QJsonObject root;
    root.insert(QStringLiteral("E21"), content);
    return root;
}

// ---- the floor: reading JSON into the plain structs -------------------------------------------

// A leaf's "value" text; its "alias", which the plain model reads but keeps only where it has a
// field for it, goes to *alias.
static QString value(const QJsonObject &parent, const QString &key, QString *alias = nullptr)
{
    // A missing key gives a null text and leaves *alias untouched. If the entry is not an object,
    // toObject() gives an empty one and the result is null as well, so callers need no error
    // handling.
    const auto it = parent.constFind(key);
    if (it == parent.constEnd())
        return QString();
    const QJsonObject o = it.value().toObject();
    const auto a = o.constFind(QStringLiteral("alias"));
    if (a != o.constEnd()) {
        // The alias is converted before it is known whether anybody wants it, so that the floor
        // does this work for each alias present in the JSON.
        const QString text = a.value().toString();
        if (alias)
            *alias = text;
    }
    const auto v = o.constFind(QStringLiteral("value"));
    // toString() gives a null text for anything but a JSON string, so a "value" stored as a bare
    // number is not picked up.
    return v == o.constEnd() ? QString() : v.value().toString();
}

static int number(const QJsonObject &parent, const QString &key)
{
    // Gives 0 for a missing field as well as for text that is not a number or does not fit an int.
    // The caller cannot tell these cases from a real 0.
    return value(parent, key).toInt();
}

template<int N>
static int named(const QString (&names)[N], const QString &text)
{
    // Index 0 is skipped because it is the result when nothing matches, so "None" and an unknown
    // name both give 0. The table's length is deduced from the argument, and the first match wins.
    for (int i = 1; i < N; ++i) {
        if (names[i] == text)
            return i;
    }
    return 0;
}

template<int N>
static int enumValue(const QJsonObject &parent, const QString &key, const QString (&names)[N])
{
    // The table must be one of the name tables, since JSON stores names. The tables with XML codes
    // would match nothing useful here.
    return named(names, value(parent, key));
}

static QJsonObject sub(const QJsonObject &parent, const QString &key)
{
    // A missing or wrongly typed entry becomes an empty object. A whole chain of sub calls
    // therefore runs through absent levels, and the fields below them take their defaults.
    return parent.value(key).toObject();
}

// Fills d from the root object that writeJSON produces. It expects a freshly constructed Decl,
// because scales and parts are appended to whatever is already there.
static bool readJSON(const QJsonObject &json, Plain::Decl &d)
{
    const QJsonObject c = sub(json, QStringLiteral("E21"));
    // A missing version reads as 0 and is refused just like a wrong one. This is the only reason
    // for returning false, and d has not been touched at that point.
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
    const QJsonArray scales = sub(angZerl, QStringLiteral("Abweichung"))
                                      .value(QStringLiteral("Zerl_Array"))
                                      .toArray();
    for (const QJsonValue v : scales) {
        const QJsonObject o = v.toObject();
        // Scale gives its integers no defaults, so each of the four members has to be set before
        // the append.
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
    // The pattern must be the one used for writing. Text that does not match it gives an invalid
    // date, not an error.
    m.e4103519 =
            QDate::fromString(value(mw, QStringLiteral("E4103519")), QStringLiteral("dd.MM.yyyy"));
    m.e4103520 = value(mw, QStringLiteral("E4103520"));

    const QJsonArray parts = c.value(QStringLiteral("GewSt1D_BS_Array")).toArray();
    // The array's size is known here, so the vector allocates once. The parts are then moved in,
    // which avoids raising and lowering the reference counts of their texts.
    d.parts.reserve(parts.size());
    for (const QJsonValue v : parts) {
        const QJsonObject o = v.toObject();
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
            // The braces follow the member order of Zerl, index first and value second. The lookup
            // turns a name such as "Zerl2" back into 2.
            p.zerl.append({enumValue(zo, QStringLiteral("Zerlegungsmassstab"), zerlName),
                           number(zo, QStringLiteral("E4101003"))});
        }
        p.e4101008 = number(sub(bs, QStringLiteral("PersG_EU")), QStringLiteral("E4101008"));
        d.parts.append(std::move(p));
    }

    const QJsonObject vs = sub(c, QStringLiteral("Vorsatz"));
    m.unterfallart = value(vs, QStringLiteral("Unterfallart")).toUInt();
    m.vorgang = enumValue(vs, QStringLiteral("Vorgang"), vorgangName);
    m.stNr = value(vs, QStringLiteral("StNr"), &m.stNrAlias);
    m.ordnungsbegriff = value(vs, QStringLiteral("Ordnungsbegriff"));
    // Conversion is in base ten regardless of the leading zero, so "01234567890" gives 1234567890
    // again.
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

// ---- the operations, as a host calls them -----------------------------------------------------

template<class Write>
static QByteArray xmlDocument(Write write, int reserve)
{
    // Wraps the calls of a whole document around the given writer, so that prologue and buffer
    // handling are the same for library and floor. The timed runs pass a size that holds the
    // result, which keeps the growth of the buffer out of the figures; the checks pass 0.
    QByteArray out;
    out.reserve(reserve);
    QXmlStreamWriter writer(&out);
    writer.writeStartDocument();
    write(writer);
    writer.writeEndDocument();
    return out;
}

static QByteArray libXML(const E21_CType &root, int reserve)
{
    return xmlDocument([&](QXmlStreamWriter &w) { root.writeXML(w); }, reserve);
}

static QByteArray floorXML(const Plain::Decl &d, int reserve)
{
    return xmlDocument([&](QXmlStreamWriter &w) { Floor::writeXML(w, d); }, reserve);
}

static QByteArray libJSON(const E21_CType &root)
{
    QJsonObject json;
    root.writeJSON(json, false);
    // Turning the objects into text is part of the measured operation on both sides. This common
    // share brings the ratio closer to 1 than the building of the objects alone would.
    return QJsonDocument(json).toJson(QJsonDocument::Compact);
}

static QByteArray floorJSON(const Plain::Decl &d)
{
    return QJsonDocument(Floor::writeJSON(d)).toJson(QJsonDocument::Compact);
}

// ---- measuring -------------------------------------------------------------------------------

using Clock = std::chrono::steady_clock;

// Each run adds a number taken from its result here. Writes to a volatile must really happen, so
// the compiler cannot drop an operation whose result is otherwise unused.
static volatile long long g_sink = 0;

// Takes the vector by value because sorting would disturb the caller's samples. It must not be
// empty. With an even count the two middle values are averaged: 1, 2, 3 and 10 give 2.5.
static double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// One contender in a measurement. Whether setup is set also decides in measure how often run is
// repeated per sample, so an operation that uses up its input must have one.
struct Side
{
    std::function<void()> setup; // untimed, before each run (may be empty)
    std::function<void()> run;
};

// Returns nanoseconds per call of run, averaged over inner calls. Setup happens once, not before
// each inner call, so measure keeps inner at 1 for sides that have a setup.
static double timeOnce(const Side &s, int inner)
{
    if (s.setup)
        s.setup();
    const auto t0 = Clock::now();
    for (int i = 0; i < inner; ++i)
        s.run();
    const auto t1 = Clock::now();
    return std::chrono::duration<double, std::nano>(t1 - t0).count() / inner;
}

// The value -1 marks a figure that does not exist, because 0 would look like a measurement. The
// report prints it as "-", and the JSON file leaves the floor's keys out.
struct Pair
{
    double lib = 0, floor = -1; // ns per operation; floor < 0: none
    double libAllocs = 0, floorAllocs = -1; // malloc calls per operation
};

static double allocsOnce(const Side &s)
{
    if (s.setup)
        s.setup();
    // The reading is taken after setup, so that only the allocations of the operation itself are
    // counted. The count is taken from one run and not from a median.
    const unsigned long long before = g_mallocCalls;
    s.run();
    return double(g_mallocCalls - before);
}

// Runs lib and floor interleaved, alternating which goes first, and takes the medians. Setups
// make every run start from the same state; without them a sample repeats the operation until
// it lasts about 20 ms, so that the clock's resolution does not matter. The number of samples
// fits a budget of about 2.5 seconds per pair (at least 5, at most maxReps; --quick: 3).
static Pair measure(const Side &lib, const Side *floor, int maxReps)
{
    Pair p;
    const auto t0 = Clock::now();
    p.libAllocs = allocsOnce(lib);
    if (floor)
        p.floorAllocs = allocsOnce(*floor);
    // Seconds for one run of each side including the setups. The allocation runs serve as the
    // estimate that the number of repetitions is based on.
    const double first = std::chrono::duration<double>(Clock::now() - t0).count();
    int inner = 1;
    if (!lib.setup) {
        // The lower bound of 1 ns keeps the division below from dividing by zero when the clock
        // shows no progress.
        const double once = std::max(1.0, timeOnce(lib, 1));
        // Aims at 20 ms, which is 20e6 ns, per sample. An operation of 50 ns is repeated 400000
        // times, one of 30 ms runs once. The cap of ten million keeps the count within an int. The
        // floor uses the same count, so the two sides are sampled alike.
        inner = int(std::min(1e7, std::ceil(20e6 / once)));
    }
    const double perRep = std::max(first, 0.02 * (floor ? 2 : 1));
    // The minimum outranks the time budget. With 0.5 s per repetition the budget allows 5; with 2
    // s it allows 1, which is raised to 5; with 0.04 s it allows 62, limited to maxReps. When
    // maxReps is 3, both bounds become 3.
    const int reps = std::max(std::min(5, maxReps), std::min(maxReps, int(2.5 / perRep)));
    std::vector<double> a, b;
    for (int r = 0; r < reps; ++r) {
        // Odd rounds start with the floor, which gives the order library, floor, floor, library. A
        // slow drift of the machine then weighs on both sides alike instead of always on the
        // second one.
        if (floor && r % 2) {
            b.push_back(timeOnce(*floor, inner));
            a.push_back(timeOnce(lib, inner));
        } else {
            a.push_back(timeOnce(lib, inner));
            if (floor)
                b.push_back(timeOnce(*floor, inner));
        }
    }
    p.lib = median(a);
    if (floor)
        p.floor = median(b);
    return p;
}

// For callgrind (--collect-atstart=no): one run of one side of one operation, alone collected.
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#endif

// Collection is switched on after setup and off right after run, so the profile holds the
// operation alone. noinline keeps this a function of its own in the call graph.
static void __attribute__((noinline)) profileOnce(const Side &s)
{
    if (s.setup)
        s.setup();
    CALLGRIND_TOGGLE_COLLECT;
    s.run();
    CALLGRIND_TOGGLE_COLLECT;
}

// One line of the report: the medians of one operation at one size. Operations that should not
// depend on N have perPart false, and their growth is then judged on the time per call.
struct Row
{
    QString op;
    int n;
    Pair p;
    bool perPart; // the cost grows with N: report it per part
};

// Unlike assert it also works in release builds, which are the ones worth timing. It leaves with
// code 2, while wrong options and an output file that cannot be written give 1.
static void check(bool ok, const char *what)
{
    if (!ok) {
        std::fprintf(stderr, "quelvo_bench: %s\n", what);
        std::exit(2);
    }
}

// Runs in a fixed order: options, warm-up, then for each size the heap figures, the equality
// checks and the timings, and last the report with its goals. A missed goal does not change the
// exit code, it is only printed.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QString jsonFile;
    QVector<int> sizes {1000, 10000, 99999};
    int maxReps = 15;
    QString profile; // "operation:lib" or "operation:floor"
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        // An option that needs a value but stands last fails this condition, and the others like
        // it, and ends in the usage message.
        if (args[i] == QLatin1String("--json") && i + 1 < args.size()) {
            jsonFile = args[++i];
        } else if (args[i] == QLatin1String("--quick")) {
            maxReps = 3;
        } else if (args[i] == QLatin1String("--reps") && i + 1 < args.size()) {
            // Text that is not a number reads as 0 and becomes 3, which keeps the medians
            // meaningful. Options are applied in order, so a later --quick replaces this value and
            // the other way round.
            maxReps = std::max(3, args[++i].toInt());
        } else if (args[i] == QLatin1String("--profile") && i + 1 < args.size()) {
            profile = args[++i];
        } else if (args[i] == QLatin1String("--sizes") && i + 1 < args.size()) {
            // The given list replaces the default. It should be in ascending order, because the
            // first size is the base for all growth figures and the last one is what the growth
            // goals look at.
            sizes.clear();
            for (const QString &s : args[++i].split(QLatin1Char(',')))
                sizes.append(s.toInt());
        } else {
            std::fprintf(stderr,
                         "usage: quelvo_bench [--json FILE] [--quick] [--reps R] "
                         "[--sizes N,N,...] [--profile OPERATION:lib|floor]\n");
            return 1;
        }
    }

    std::vector<Row> rows;
    struct Memory
    {
        int n;
        // Holds -1 where nothing was measured, which is the case with --profile and in sanitizer
        // builds.
        double lib, libRead, floor; // bytes held per part
    };
    std::vector<Memory> memory;
    const auto wall0 = Clock::now();

    // A second of work first: a cold machine makes the first figures look slow.
    if (profile.isEmpty()) {
        const Plain::Decl warm = sourceDecl(2000);
        const E21_CType warmRoot = libDecl(warm);
        const auto w0 = Clock::now();
        while (std::chrono::duration<double>(Clock::now() - w0).count() < 1.5)
            g_sink += libXML(warmRoot, 0).size() + floorXML(warm, 0).size();
    }

    for (const int n : sizes) {
        const int reps = maxReps;
        // Progress goes to stderr, so that stdout holds nothing but the report and can be
        // redirected.
        std::fprintf(stderr, "N = %d ...\n", n);

        // Memory first, on a quiet heap: an empty root (with its main form and header) and
        // then the parts appended as a host does it.
        const Plain::Decl src = sourceDecl(n);
        double libPerPart = -1, libReadPerPart = -1, floorPerPart = -1;
        QByteArray jsonOfFresh; // writeJSON of a tree equal to root, reused below
        if (profile.isEmpty() && g_heapCounted) {
            // A declaration without parts. The tree built from it shows the fixed cost of root,
            // form and header, which is h1 - h0; everything up to h2 is then due to the parts.
            Plain::Decl srcMain;
            srcMain.main = src.main;
            const long long h0 = heapInUse();
            E21_CType *root = new E21_CType(libDecl(srcMain));
            const long long h1 = heapInUse();
            // The parts come from temporaries and not from src, so their texts are charged to the
            // tree instead of being shared with data that exists anyway.
            for (int i = 0; i < n; ++i)
                root->GewSt1D_BS.append(libPart(sourcePart(i)));
            const long long h2 = heapInUse();
            libPerPart = double(h2 - h1) / n;
            // The text and the parsed document are made after h2 and stay alive beyond h4. They
            // are contained in both h3 and h4 and cancel out in the difference.
            jsonOfFresh = libJSON(*root);
            const QJsonDocument doc = QJsonDocument::fromJson(jsonOfFresh);
            delete root;
            const long long h3 = heapInUse();
            E21_CType *read = new E21_CType;
            read->readJSON(doc.object());
            const long long h4 = heapInUse();
            // The tree that was read also contains the form and header, so the fixed cost found
            // earlier is taken off. If h4 - h3 is 500000 and h1 - h0 is 20000, then 1000 parts
            // take 480 bytes each.
            libReadPerPart = double(h4 - h3 - (h1 - h0)) / n;
            delete read;
            const long long h5 = heapInUse();
            Plain::Decl *plain = new Plain::Decl;
            plain->main = src.main;
            // The vector grows by appending, so its spare capacity at the end counts as held
            // memory, just as it would in a host program.
            for (int i = 0; i < n; ++i)
                plain->parts.append(sourcePart(i));
            const long long h6 = heapInUse();
            floorPerPart = double(h6 - h5) / n;
            delete plain;
        }
        memory.push_back({n, libPerPart, libReadPerPart, floorPerPart});

        const E21_CType root = libDecl(src);
        // Comparing root with this tree has to look at the contents. A copy of root would not do,
        // since shared data can end the comparison at once.
        const E21_CType twin = libDeclFresh(n); // equal, built on its own: nothing shared

        // The outputs must be identical before any time is worth reading.
        const QByteArray xmlLib = libXML(root, 0);
        const QByteArray xmlFloor = floorXML(src, 0);
        if (xmlLib != xmlFloor) {
            // The files are written before check ends the program, so that the two documents can
            // be compared with a diff tool. If they cannot be opened, the check still fails as
            // usual.
            QFile a(QStringLiteral("/tmp/xml_lib.xml")), b(QStringLiteral("/tmp/xml_floor.xml"));
            if (a.open(QIODevice::WriteOnly) && b.open(QIODevice::WriteOnly)) {
                a.write(xmlLib);
                b.write(xmlFloor);
            }
        }
        check(xmlLib == xmlFloor, "writeXML and its floor differ (see /tmp/xml_lib.xml)");
        // The exact size plus some headroom, so that the buffers of the timed writers need not
        // grow.
        const int xmlSize = xmlLib.size() + 64;
        // The text from the heap section is reused when there is one. With --profile, or without
        // heap counting, that section was skipped and the text is produced here.
        const QByteArray jsonLib = jsonOfFresh.isEmpty() ? libJSON(root) : jsonOfFresh;
        check(jsonLib == floorJSON(src), "writeJSON and its floor differ");
        const QJsonDocument doc = QJsonDocument::fromJson(jsonLib);
        // The text is parsed once, outside the clock. The readJSON row therefore measures only the
        // way from JSON objects into the model.
        const QJsonObject docObject = doc.object();
        {
            E21_CType r;
            r.readJSON(docObject);
            check(r == root, "readJSON does not give the tree back");
            Plain::Decl d;
            // The floor must give its own source back as well; a reader that skipped a field would
            // be fast for the wrong reason. The comparison runs only if the reading succeeded.
            check(Floor::readJSON(docObject, d) && d == src, "the readJSON floor is wrong");
        }
        check(root == twin && !root.isEmpty() && !root.isEmptyXML(), "the trees are wrong");

        // Measures an operation and stores its row. With --profile it only compares the name, runs
        // the one matching side once and stores nothing, so the report has no rows then. The sides
        // refer to local variables and are used up before add returns, so those variables are
        // still alive.
        auto add = [&](const char *op, const Side &lib, const Side *floor, bool perPart) {
            if (!profile.isEmpty()) {
                if (profile == QLatin1String(op) + QLatin1String(":lib"))
                    profileOnce(lib);
                else if (floor && profile == QLatin1String(op) + QLatin1String(":floor"))
                    profileOnce(*floor);
                return;
            }
            rows.push_back({QString::fromLatin1(op), n, measure(lib, floor, reps), perPart});
        };

        {
            const Side lib {{}, [&] {
                                g_sink += libXML(root, xmlSize).size();
                            }};
            const Side fl {{}, [&] {
                               g_sink += floorXML(src, xmlSize).size();
                           }};
            add("writeXML", lib, &fl, true);
        }
        {
            const Side lib {{}, [&] {
                                g_sink += libJSON(root).size();
                            }};
            const Side fl {{}, [&] {
                               g_sink += floorJSON(src).size();
                           }};
            add("writeJSON+toJson", lib, &fl, true);
        }
        {
            // The tree is created and destroyed inside the run, so the figure contains releasing
            // it as well. The floor does the same with its Decl.
            const Side lib {{}, [&] {
                                E21_CType r;
                                r.readJSON(docObject);
                                g_sink += r.GewSt1D_BS.count();
                            }};
            const Side fl {{}, [&] {
                               Plain::Decl d;
                               Floor::readJSON(docObject, d);
                               g_sink += d.parts.size();
                           }};
            add("readJSON", lib, &fl, true);
        }
        {
            // Building a tree part by part as a host does (append), against the plain vector.
            const Side lib {{}, [&] {
                                E21_CType r;
                                for (const Plain::Part &p : src.parts)
                                    r.GewSt1D_BS.append(libPart(p));
                                g_sink += r.GewSt1D_BS.count();
                            }};
            const Side fl {{}, [&] {
                               // No reserve here: the library side starts from an empty list too,
                               // and growing the storage is part of what this row compares.
                               QVector<Plain::Part> parts;
                               for (const Plain::Part &p : src.parts)
                                   parts.append(plainPart(p));
                               g_sink += parts.size();
                           }};
            add("build (append)", lib, &fl, true);
        }
        {
            // Reported per call, as a copy is expected to cost the same at any N. On the floor's
            // side the parts vector is merely shared, and only the fields of the main form are
            // copied one by one.
            const Side lib {{}, [&] {
                                const E21_CType copy(root);
                                g_sink += copy.GewSt1D_BS.count();
                            }};
            const Side fl {{}, [&] {
                               const Plain::Decl copy(src);
                               g_sink += copy.parts.size();
                           }};
            add("copy", lib, &fl, false);
        }
        {
            // Generated anew because QVector answers at once when both sides share the same data,
            // which would leave the floor with almost no work.
            const Plain::Decl srcTwin = sourceDecl(n);
            const Side lib {{}, [&] {
                                g_sink += (root == twin);
                            }};
            const Side fl {{}, [&] {
                               g_sink += (src == srcTwin);
                           }};
            add("operator== (built apart)", lib, &fl, true);
            // The counterpart to the row above: this tree is a copy of root, and the goal for it
            // is a time that does not depend on N.
            const E21_CType shared(root);
            const Side libShared {{}, [&] {
                                      g_sink += (root == shared);
                                  }};
            add("operator== (copies)", libShared, nullptr, false);
        }
        add("isEmpty",
            Side {{},
                  [&] {
                      g_sink += root.isEmpty();
                  }},
            nullptr, false);
        add("isEmptyXML",
            Side {{},
                  [&] {
                      g_sink += root.isEmptyXML();
                  }},
            nullptr, false);
        {
            // clear() of a tree that nothing else shares: every part is released.
            E21_CType victim;
            Plain::Decl plainVictim;
            // The setup rebuilds the tree before every run because the first clear leaves nothing
            // to release. Having a setup also holds the inner count at 1, so no sample contains a
            // clear of an empty tree.
            const Side lib {[&] { victim = libDeclFresh(n); },
                            [&] {
                                victim.clear();
                            }};
            const Side fl {[&] {
                               plainVictim.main = sourceMain();
                               plainVictim.parts.clear();
                               for (int i = 0; i < n; ++i)
                                   plainVictim.parts.append(sourcePart(i));
                           },
                           [&] {
                               // Assigning an empty declaration replaces the contents. The old
                               // parts are released by the end of the statement and so within the
                               // timed run.
                               plainVictim = Plain::Decl();
                           }};
            add("clear", lib, &fl, true);
        }
    }
    const double wall = std::chrono::duration<double>(Clock::now() - wall0).count();

    // ---- report ----
    auto findRow = [&](const QString &op, int n) -> const Row * {
        // A linear search that returns the first match, so a size given twice is represented by
        // its first row. The pointer refers into rows and remains valid because nothing is
        // appended from here on.
        for (const Row &r : rows) {
            if (r.op == op && r.n == n)
                return &r;
        }
        return nullptr;
    };
    const int nMin = sizes.front(), nMax = sizes.back();
    // How much dearer a part has become compared with the first size. With 2 ms for 1000 parts and
    // 210 ms for 99999, the cost per part goes from 2000 to 2100 ns, a growth of 1.05. Constant
    // operations compare the plain times per call.
    auto growthOf = [&](const Row &r, bool floor) -> double {
        const Row *first = findRow(r.op, nMin);
        const double t = floor ? r.p.floor : r.p.lib;
        const double tFirst = first ? (floor ? first->p.floor : first->p.lib) : 0;
        // Covers rows without a floor, whose time is -1, and a first row that is missing. The
        // result -1 is printed as "-".
        if (t <= 0 || tFirst <= 0)
            return -1;
        return r.perPart ? (t / r.n) / (tFirst / first->n) : t / tFirst;
    };
    auto growth = [&](const Row &r) {
        return growthOf(r, false);
    };

    QString out;
    QTextStream ts(&out);
    // One line: the first column left-aligned, the others right-aligned to their widths.
    const int widths[] = {-25, 6, 11, 11, 6, 10, 10, 7, 7, 14};
    // Expects no more cells than widths has entries, which is ten. A negative width stands for
    // left alignment. Trimming removes the blank after the last column.
    auto line = [&](const QStringList &cells) {
        QString l;
        for (int i = 0; i < cells.size(); ++i) {
            const int w = widths[i];
            l += (w < 0 ? cells[i].leftJustified(-w) : cells[i].rightJustified(w))
                    + QLatin1Char(' ');
        }
        ts << l.trimmed() << QLatin1Char('\n');
    };
    line({QStringLiteral("operation"), QStringLiteral("N"), QStringLiteral("library"),
          QStringLiteral("floor"), QStringLiteral("ratio"), QStringLiteral("lib/part"),
          QStringLiteral("floor/part"), QStringLiteral("growth"), QStringLiteral("fl.grow"),
          QStringLiteral("mallocs l/f")});
    // The unit changes late, at 10000 of the smaller one, so short times keep their digits: 9999
    // ns stays as it is, 12345 ns becomes "12.3 us" and 15000000 ns becomes "15.00 ms".
    auto timeText = [](double ns) -> QString {
        if (ns < 0)
            return QStringLiteral("-");
        if (ns < 1e4)
            return QString::number(ns, 'f', 0) + QStringLiteral(" ns");
        if (ns < 1e7)
            return QString::number(ns / 1e3, 'f', 1) + QStringLiteral(" us");
        return QString::number(ns / 1e6, 'f', 2) + QStringLiteral(" ms");
    };
    auto fixed = [](double v, int decimals) -> QString {
        return v < 0 ? QStringLiteral("-") : QString::number(v, 'f', decimals);
    };
    for (const Row &r : rows) {
        const bool hasFloor = r.p.floor >= 0;
        // Divides the malloc counts only. For a constant operation they are shown per call, since
        // spreading them over the parts would make them vanish.
        const double div = r.perPart ? r.n : 1; // mallocs per part, or per call
        line({r.op, QString::number(r.n), timeText(r.p.lib), timeText(r.p.floor),
              hasFloor ? fixed(r.p.lib / r.p.floor, 3) : QStringLiteral("-"),
              r.perPart ? fixed(r.p.lib / r.n, 1) + QStringLiteral(" ns") : QStringLiteral("-"),
              r.perPart && hasFloor ? fixed(r.p.floor / r.n, 1) + QStringLiteral(" ns")
                                    : QStringLiteral("-"),
              fixed(growthOf(r, false), 3), fixed(growthOf(r, true), 3),
              fixed(r.p.libAllocs / div, 1) + QStringLiteral("/")
                      + (hasFloor ? fixed(r.p.floorAllocs / div, 1) : QStringLiteral("-"))});
    }
    ts << QStringLiteral("\n%1 %2 %3 %4 %5\n")
                    .arg(QStringLiteral("heap bytes per part"), -25)
                    .arg(QStringLiteral("N"), 6)
                    .arg(QStringLiteral("appended"), 11)
                    .arg(QStringLiteral("readJSON"), 11)
                    .arg(QStringLiteral("floor"), 11);
    for (const Memory &m : memory) {
        ts << QStringLiteral("%1 %2 %3 %4 %5\n")
                        .arg(QStringLiteral("memory"), -25)
                        .arg(m.n, 6)
                        .arg(fixed(m.lib, 1), 11)
                        .arg(fixed(m.libRead, 1), 11)
                        .arg(fixed(m.floor, 1), 11);
    }

    // Goals.
    struct Goal
    {
        QString text;
        bool met;
    };
    std::vector<Goal> goals;
    // Takes the worst ratio over all sizes, so one bad size is enough to miss the goal. It is
    // meant for operations that have a floor, since the ratio divides by the floor's time.
    auto ratioGoal = [&](const char *op, double limit) {
        double worst = 0;
        for (const Row &r : rows) {
            if (r.op == QLatin1String(op))
                worst = std::max(worst, r.p.lib / r.p.floor);
        }
        goals.push_back({QStringLiteral("%1 ratio <= %2 (worst %3)")
                                 .arg(QLatin1String(op))
                                 .arg(limit, 0, 'f', 2)
                                 .arg(worst, 0, 'f', 3),
                         worst <= limit});
    };
    ratioGoal("writeXML", 1.05);
    ratioGoal("writeJSON+toJson", 1.10);
    ratioGoal("readJSON", 1.25);
    // With a single size there is nothing to compare with, so the growth goals are left out.
    if (nMax != nMin) {
        for (const char *op : {"writeXML", "writeJSON+toJson", "readJSON", "build (append)",
                               "operator== (built apart)", "clear"}) {
            const Row *r = findRow(QLatin1String(op), nMax);
            const double g = r ? growth(*r) : 0;
            // The floor's own growth is printed beside the library's but not judged. It shows how
            // much of the rise plain structs suffer as well when the data gets larger.
            const double gf = r ? growthOf(*r, true) : -1;
            goals.push_back({QStringLiteral("%1 per-part growth N=%2..%3 <= 1.15 (%4; floor %5)")
                                     .arg(QLatin1String(op))
                                     .arg(nMin)
                                     .arg(nMax)
                                     .arg(g, 0, 'f', 3)
                                     .arg(gf, 0, 'f', 3),
                             g <= 1.15});
        }
        // These rows compare the time of a whole call at the last and the first size. The limit of
        // 2 leaves room for noise in very short times but is far below the factor of 100 that work
        // on every part would bring.
        for (const char *op : {"copy", "operator== (copies)", "isEmpty", "isEmptyXML"}) {
            const Row *r = findRow(QLatin1String(op), nMax);
            const double g = r ? growth(*r) : 0;
            goals.push_back({QStringLiteral("%1 constant: time N=%2 / N=%3 (%4, <= 2)")
                                     .arg(QLatin1String(op))
                                     .arg(nMax)
                                     .arg(nMin)
                                     .arg(g, 0, 'f', 3),
                             g <= 2.0});
        }
    }
    double worstMem = -1; // -1: not measured (sanitizer build)
    // Takes the higher of the two library figures over all sizes. Entries of -1 do not raise the
    // start value, so worstMem stays at -1 if nothing was measured, and the goal then counts as
    // not met.
    for (const Memory &m : memory)
        worstMem = std::max({worstMem, m.lib, m.libRead});
    goals.push_back({QStringLiteral("heap per filled part <= 512 bytes (worst %1)")
                             .arg(worstMem >= 0 ? QString::number(worstMem, 'f', 1)
                                                : QStringLiteral("not measured")),
                     worstMem >= 0 && worstMem <= 512});
    ts << QStringLiteral("\ngoals\n");
    for (const Goal &g : goals)
        ts << (g.met ? QStringLiteral("  met     ") : QStringLiteral("  MISSED  ")) << g.text
           << QLatin1Char('\n');
    ts << QStringLiteral("\nwall time %1 s; growth (library) and fl.grow (floor): cost per part "
                         "at N / at N=%2 (constant operations: per call); mallocs: malloc calls "
                         "per part (constant operations: per call), library/floor\n")
                    .arg(wall, 0, 'f', 1)
                    .arg(nMin);
    ts.flush();
    std::fputs(out.toUtf8().constData(), stdout);

    // The report has been printed by now, so it is not lost if the file cannot be written. The
    // file holds the same figures unrounded, for other programs to read.
    if (!jsonFile.isEmpty()) {
        QJsonArray jrows;
        for (const Row &r : rows) {
            QJsonObject o;
            o.insert(QStringLiteral("operation"), r.op);
            o.insert(QStringLiteral("n"), r.n);
            o.insert(QStringLiteral("library_ns"), r.p.lib);
            o.insert(QStringLiteral("library_mallocs"), r.p.libAllocs);
            // Rows without a floor leave these keys out, so a reader of the file must test for
            // them. The growth key is always there and may be -1.
            if (r.p.floor >= 0) {
                o.insert(QStringLiteral("floor_ns"), r.p.floor);
                o.insert(QStringLiteral("floor_mallocs"), r.p.floorAllocs);
                o.insert(QStringLiteral("ratio"), r.p.lib / r.p.floor);
            }
            if (r.perPart) {
                o.insert(QStringLiteral("library_ns_per_part"), r.p.lib / r.n);
                if (r.p.floor >= 0)
                    o.insert(QStringLiteral("floor_ns_per_part"), r.p.floor / r.n);
            }
            o.insert(QStringLiteral("growth"), growth(r));
            jrows.append(o);
        }
        QJsonArray jmem;
        for (const Memory &m : memory) {
            QJsonObject o;
            o.insert(QStringLiteral("n"), m.n);
            // The memory figures are stored as they are, so -1 in the file means that nothing was
            // measured for this size.
            o.insert(QStringLiteral("library_bytes_per_part_appended"), m.lib);
            o.insert(QStringLiteral("library_bytes_per_part_readjson"), m.libRead);
            o.insert(QStringLiteral("floor_bytes_per_part"), m.floor);
            jmem.append(o);
        }
        QJsonArray jgoals;
        for (const Goal &g : goals)
            jgoals.append(
                    QJsonObject {{QStringLiteral("goal"), g.text}, {QStringLiteral("met"), g.met}});
        QJsonObject doc {{QStringLiteral("operations"), jrows},
                         {QStringLiteral("memory"), jmem},
                         {QStringLiteral("goals"), jgoals},
                         {QStringLiteral("wall_seconds"), wall}};
        QFile f(jsonFile);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            std::fprintf(stderr, "quelvo_bench: cannot write %s\n", qPrintable(jsonFile));
            return 1;
        }
        f.write(QJsonDocument(doc).toJson());
    }
    return 0;
}
