// The fields the summary shows and the sections the report writes are those the catalogue marks
// for them: a field marked and not shown, or shown and not marked, fails here by name.

#include "testutil.h"
#include "tools/FieldLabels.h"
#include "tools/Report.h"
#include "tools/ReportPage.h"
#include "tools/ReportSections.h"
#include "tools/Summary.h"
#include "tools/SummaryFields.h"

#include "gstz/Catalogue.h"
#include "gstz/Check.h"

#include <QLocale>
#include <QSet>
#include <QTest>

using namespace Quelvo::GSTZ::Tool;
using Quelvo::EXML::GSTZ::V2020::catalogueEntries;
using Quelvo::EXML::GSTZ::V2020::CatalogueEntry;
using Quelvo::EXML::GSTZ::V2020::FieldRole;

namespace {

/// Every field the summary shows filled, each with a value no other field has.
const char fullDeclaration[] = R"({"E21": {"Version": 2020,
  "Vorsatz": {"Unterfallart": {"value": "71"}, "Vorgang": {"value": "Veranlagung"},
    "StNr": {"value": "9181081508155"}, "Zeitraum": {"value": "2019"},
    "AbsName": {"value": "Absender Name"}, "AbsStr": {"value": "Absenderweg 3"},
    "AbsPlz": {"value": "12345"}, "AbsOrt": {"value": "Absenderstadt"}},
  "GewSt1D": {
    "Allg": {"Untern": {"E4100301": {"value": "Firma Eins"}, "E4100401": {"value": "Zusatz Zwei"}},
      "Rechtsf": {"E4100810": {"value": "Kapitalgesellschaft"}}},
    "Ang_Zerl": {"Art": {"E4100922": {"value": "Par_29_Absatz_1_Nummer_1_GewStG_Regelfall"}},
      "Abweichung": {"Zerl_Array": [{"Zerlegungsmassstab": {"value": "Zerl3"},
        "E4101601": {"value": "Maßstabtext"}, "E4101602": {"value": "Euro"},
        "E4100911": {"value": "7654321"}}]}}},
  "GewSt1D_BS_Array": [{"Gemeinde": {"value": "4321"},
    "BS": {"E4101009": {"value": "54321"}, "E4101002": {"value": "Teilort"},
      "E4101102": {"value": "Teilstraße 9"}, "E4101103": {"value": "08111000"},
      "Zerl_MS": {"Zerl_Array": [{"Zerlegungsmassstab": {"value": "Zerl2"},
        "E4101003": {"value": "1234567"}}]}}}]}})";

Declaration full()
{
    Declaration d;
    d.readJSON(Quelvo::EXML::GSTZ::V2020::parseJSON(fullDeclaration).object());
    return d;
}

/// The Section entry that @p e lies in, as a place.
Quelvo::Path sectionOf(const CatalogueEntry &e)
{
    for (const CatalogueEntry &s : catalogueEntries(FieldRole::Section)) {
        if (s.element == e.section)
            return Quelvo::Path::fromText(s.path);
    }
    return Quelvo::Path();
}

QSet<Quelvo::Path> sectionPlaces()
{
    QSet<Quelvo::Path> out;
    for (const CatalogueEntry &e : catalogueEntries(FieldRole::Section))
        out.insert(Quelvo::Path::fromText(e.path));
    return out;
}

} // namespace

class TestFieldRoles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The summary writes English figures; the fixture's are compared as English writes them.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    // The summary's table holds the entries marked for it, one by one in schema order: the same
    // member (its name, its label) in the same section.
    void summaryTableIsTheCatalogues()
    {
        const QVector<CatalogueEntry> marked = catalogueEntries(FieldRole::Summary);
        const QVector<SummaryFields::Field> &table = SummaryFields::fields();
        for (int i = 0; i < int(qMax(marked.size(), table.size())); ++i) {
            QVERIFY2(i < table.size(),
                     qPrintable(QStringLiteral("marked for the summary, not in its table: ")
                                + marked.at(i).path));
            QVERIFY2(i < marked.size(),
                     qPrintable(QStringLiteral("in the summary's table, not marked for it: ")
                                + table.at(i).place.text()));
            const CatalogueEntry &e = marked.at(i);
            const Quelvo::Path &place = table.at(i).place;
            const QString both = e.path + QStringLiteral(" and ") + place.text();
            QVERIFY2(place.last().name == e.element, qPrintable(both));
            QVERIFY2(QString::fromUtf8(fieldLabelSource(place)) == QString::fromUtf8(e.label),
                     qPrintable(both));
            QVERIFY2(sectionOf(e).contains(place), qPrintable(both));
        }
    }

    // Each field marked for the summary shows its value in the summary of a declaration that
    // fills them all; the heading of the scales shows its label.
    void everySummaryFieldShown()
    {
        const QString part = QStringLiteral("E21.GewSt1D_BS_Array[1..99999].");
        const QString scale = QStringLiteral("E21.GewSt1D.Ang_Zerl.Abweichung.Zerl_Array[1..5].");
        const QHash<QString, QString> shown = {
                {"E21.GewSt1D.Allg.Untern.E4100301", "Firma Eins"},
                {"E21.GewSt1D.Allg.Untern.E4100401", "Zusatz Zwei"},
                {"E21.GewSt1D.Allg.Rechtsf.E4100810", "03 Kapitalgesellschaft"},
                {"E21.GewSt1D.Ang_Zerl.Art.E4100922",
                 "1 Par_29_Absatz_1_Nummer_1_GewStG_Regelfall"},
                {"E21.GewSt1D.Ang_Zerl.Abweichung", "\n  Scales\n"},
                {scale + "Zerlegungsmassstab", "Zerl3"},
                {scale + "E4101601", "Maßstabtext"},
                {scale + "E4101602", "\u20ac"},
                {scale + "E4100911", "7,654,321"},
                {part + "Gemeinde", "4321"},
                {part + "BS.E4101009", "54321"},
                {part + "BS.E4101002", "Teilort"},
                {part + "BS.E4101102", "Teilstraße 9"},
                {part + "BS.E4101103", "08111000"},
                {part + "BS.Zerl_MS.Zerl_Array[1..5].Zerlegungsmassstab", "Zerl2"},
                {part + "BS.Zerl_MS.Zerl_Array[1..5].E4101003", "1,234,567"},
                {"E21.Vorsatz.Unterfallart", "71"},
                {"E21.Vorsatz.Vorgang", "01 Veranlagung"},
                {"E21.Vorsatz.StNr", "9181081508155"},
                {"E21.Vorsatz.Zeitraum", "2019"},
                {"E21.Vorsatz.AbsName", "Absender Name"},
                {"E21.Vorsatz.AbsStr", "Absenderweg 3"},
                {"E21.Vorsatz.AbsPlz", "12345"},
                {"E21.Vorsatz.AbsOrt", "Absenderstadt"},
        };
        const QString summary = summaryOf(full());
        for (const CatalogueEntry &e : catalogueEntries(FieldRole::Summary)) {
            QVERIFY2(shown.contains(e.path),
                     qPrintable(QStringLiteral("no value in the fixture for ") + e.path));
            QVERIFY2(summary.contains(shown.value(e.path)),
                     qPrintable(e.path + QStringLiteral(" not shown:\n") + summary));
        }
    }

    // The report has a writer for each section the catalogue marks and for nothing else, and
    // its page shows them in their order, the header first.
    void everySectionWritten()
    {
        QSet<Quelvo::Path> written;
        for (const Report::Section &s : Report::sectionWriters())
            written.insert(s.place);
        QCOMPARE(written, sectionPlaces());
        const QVector<Quelvo::Path> order = Report::sectionOrder();
        QCOMPARE(QSet<Quelvo::Path>(order.begin(), order.end()), sectionPlaces());
        QCOMPARE(order.first(), (declarationAt() / &Declaration::Vorsatz).path());

        const QByteArray page = reportOf(full(), {});
        qsizetype from = 0;
        for (const Quelvo::Path &place : order) {
            const QByteArray open = "<section id=\"" + Report::idOf(place) + '"';
            const qsizetype at = page.indexOf(open, from);
            QVERIFY2(at > from, open.constData());
            from = at;
        }
    }
};

QUELVO_TEST_MAIN(TestFieldRoles)
#include "tst_fieldroles.moc"
