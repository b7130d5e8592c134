// The field catalogue: what the record headers declare of each member, joined with the member
// table, found by name and by role.

#include "testutil.h"

#include "gstz/Catalogue.h"
#include "gstz/Fields.h"

#include <QFile>
#include <QSet>
#include <QXmlStreamReader>

using namespace Quelvo::EXML::GSTZ::V2020;

// Tests the field catalogue in three ways: lookup of one entry by its element name, the list of
// entries for a role, and checks over the whole catalogue. Lookups and role lists take their rows
// from the _data slot that Qt Test runs before the slot of the same name. The whole-catalogue
// checks compare it with describeFields() and with the German translation file. FieldRole and
// FieldRoles travel in the rows as variants, so both are declared as metatypes before a column or
// a fetch uses them.
Q_DECLARE_METATYPE(FieldRole)
Q_DECLARE_METATYPE(FieldRoles)

class TestCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void lookUp_data()
    {
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("label");
        QTest::addColumn<FieldRoles>("roles");
        QTest::addColumn<QString>("section");
        QTest::newRow("the root") << "E21"
                                  << "E21"
                                  << "Declaration" << FieldRoles() << "";
        QTest::newRow("the version") << "Version"
                                     << "E21.Version"
                                     << "Version" << FieldRoles() << "";
        // Qt Test wants a cell to have exactly its column's type, so a single role is wrapped in
        // FieldRoles; a bare FieldRole would stop the run.
        QTest::newRow("a section") << "Vorsatz"
                                   << "E21.Vorsatz"
                                   << "Header" << FieldRoles(FieldRole::Section) << "Vorsatz";
        // A list is looked up without "_Array", which only its path carries. Its own path has no
        // range; the range appears in the paths of what lies inside an item.
        QTest::newRow("a list") << "GewSt1D_BS"
                                << "E21.GewSt1D_BS_Array"
                                << "Municipalities" << FieldRoles(FieldRole::Section)
                                << "GewSt1D_BS";
        QTest::newRow("a leaf in a list item")
                << "E4101009"
                << "E21.GewSt1D_BS_Array[1..99999].BS.E4101009"
                << "Postal code" << (FieldRole::Summary | FieldRole::PartColumn) << "GewSt1D_BS";
        // The section is the enclosing member with the Section role, not the direct parent: Untern
        // is passed over and Allg is expected.
        QTest::newRow("a leaf deep in a section")
                << "E4100301"
                << "E21.GewSt1D.Allg.Untern.E4100301"
                << "Name" << FieldRoles(FieldRole::Summary) << "Allg";
        // Having no role does not take a leaf out of its section.
        QTest::newRow("a leaf of no role")
                << "E4103520"
                << "E21.GewSt1D.Mitwirk.E4103520"
                << "Reference of the assistant" << FieldRoles() << "Mitwirk";
        // Two records have a "Zerl": the first in schema order is the settings' list.
        QTest::newRow("a shared name") << "Zerl"
                                       << "E21.GewSt1D.Ang_Zerl.Abweichung.Zerl_Array"
                                       << "Scale" << FieldRoles() << "Ang_Zerl";
    }

    void lookUp()
    {
        QFETCH(QString, element);
        QFETCH(QString, path);
        QFETCH(QString, label);
        QFETCH(FieldRoles, roles);
        QFETCH(QString, section);
        const CatalogueEntry *entry = catalogueEntry(element);
        // A failed QVERIFY leaves the slot, so the lines below never dereference a null entry.
        QVERIFY(entry);
        QCOMPARE(entry->element, element);
        QCOMPARE(entry->path, path);
        QCOMPARE(QString::fromUtf8(entry->label), label);
        QCOMPARE(entry->roles, roles);
        QCOMPARE(entry->section, section);
        // Only presence is checked here; agreesWithTheFields() compares the wording.
        QVERIFY(!entry->meaning.isEmpty());
    }

    // Names that must give a null pointer, among them keys that do occur in the JSON but name no
    // member.
    void unknownNames_data()
    {
        QTest::addColumn<QString>("element");
        QTest::newRow("no member") << "Strasse";
        // The same list is found in lookUp() as GewSt1D_BS, so the suffix must not be accepted as
        // part of a name.
        QTest::newRow("a list's JSON key") << "GewSt1D_BS_Array";
        QTest::newRow("a leaf's key") << "value";
        QTest::newRow("empty") << "";
    }

    void unknownNames()
    {
        QFETCH(QString, element);
        QCOMPARE(catalogueEntry(element), nullptr);
    }

    void byRole_data()
    {
        QTest::addColumn<FieldRole>("role");
        QTest::addColumn<QStringList>("paths");
        const QString part = QStringLiteral("E21.GewSt1D_BS_Array[1..99999].");
        QTest::newRow("sections") << FieldRole::Section
                                  << QStringList {"E21.GewSt1D.Allg", "E21.GewSt1D.Ang_Zerl",
                                                  "E21.GewSt1D.Mitwirk", "E21.GewSt1D_BS_Array",
                                                  "E21.Vorsatz"};
        // A list inside a part adds a second range to the path, [1..5] after [1..99999]. The list
        // and two members of its items are columns in their own right.
        QTest::newRow("part columns")
                << FieldRole::PartColumn
                << QStringList {part + "Gemeinde",
                                part + "BS.E4101009",
                                part + "BS.E4101002",
                                part + "BS.E4101102",
                                part + "BS.E4101103",
                                part + "BS.E4101301",
                                part + "BS.E4101010",
                                part + "BS.Zerl_MS.Zerl_Array",
                                part + "BS.Zerl_MS.Zerl_Array[1..5].Zerlegungsmassstab",
                                part + "BS.Zerl_MS.Zerl_Array[1..5].E4101003",
                                part + "BS.PersG_EU.E4101008"};
    }

    void byRole()
    {
        QFETCH(FieldRole, role);
        QFETCH(QStringList, paths);
        QStringList found;
        for (const CatalogueEntry &e : catalogueEntries(role))
            found.append(e.path);
        // The lists are compared whole, so a missing, additional or moved entry fails. New rows
        // must follow the order in which catalogueEntries() returns them.
        QCOMPARE(found, paths);
    }

    // The catalogue and `gstz fields` are one walk of the member table: the same paths, in the
    // same order, with the same meanings (describeFields() adds a list's item).
    void agreesWithTheFields()
    {
        QVector<FieldDescription> fields = describeFields();
        // Drops the paths that end in a range, which stand for a list's item itself. A member
        // inside an item, such as one ending in "].BS.E4101009", stays, and the order of the rest
        // is kept for the comparison by index.
        fields.erase(std::remove_if(fields.begin(), fields.end(),
                                    [](const FieldDescription &f) {
                                        return f.path.endsWith(QLatin1Char(']'));
                                    }),
                     fields.end());
        const QVector<CatalogueEntry> &entries = catalogue();
        // Must come before the loop, which uses one index for both vectors.
        QCOMPARE(entries.size(), fields.size());
        for (int i = 0; i < entries.size(); ++i) {
            QCOMPARE(entries.at(i).path, fields.at(i).path);
            QCOMPARE(entries.at(i).meaning, fields.at(i).meaning);
            // The last piece after a dot: "E4101009" for a leaf, "GewSt1D_BS_Array" for a list,
            // which matches the element GewSt1D_BS plus "_Array". The dots inside a range do no
            // harm, as no path left here ends in one.
            const QString key = fields.at(i).path.section(QLatin1Char('.'), -1);
            QVERIFY2(key == entries.at(i).element
                             || key == entries.at(i).element + QStringLiteral("_Array"),
                     qPrintable(entries.at(i).path));
        }
    }

    // The converter labels a member by its name: a name that two records share has one label.
    // And every label has its German text, which it has only where lupdate read its header.
    void everyLabelTranslated()
    {
        QFile ts(QStringLiteral(QUELVO_SOURCE_DIR "/translations/gstz_de.ts"));
        QVERIFY(ts.open(QIODevice::ReadOnly));
        QSet<QString> translated;
        QXmlStreamReader xml(&ts);
        QString context;
        QString source;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            // A context's name precedes its messages, and a source its translation, so both
            // variables still hold the right text when the translation is reached.
            if (xml.name() == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (xml.name() == QLatin1String("source")) {
                source = xml.readElementText();
            } else if (xml.name() == QLatin1String("translation")
                       && context == QLatin1String(labelContext)
                       && xml.attributes().value(QLatin1String("type")).isEmpty()
                       && !xml.readElementText().isEmpty()) {
                // Reached only for a finished text: a type attribute marks a translation as
                // unfinished or no longer used. The text is read last in the condition because
                // reading it moves the reader past the element and its attributes.
                translated.insert(source);
            }
        }
        // The loop also ends on a parse error, which would otherwise show up as misleading reports
        // of missing labels.
        QVERIFY(!xml.hasError());
        QHash<QString, QString> labelOf;
        for (const CatalogueEntry &e : catalogue()) {
            const QString label = QString::fromUtf8(e.label);
            QVERIFY2(!label.isEmpty(), qPrintable(e.path + QStringLiteral(": no label")));
            QVERIFY2(translated.contains(label),
                     qPrintable(e.path + QStringLiteral(": no German text of the label \"") + label
                                + QStringLiteral("\" in translations/gstz_de.ts")));
            // The label itself is the default, so the first entry of a name passes. A later one,
            // such as the second Zerl, is held against the label stored before.
            const QString first = labelOf.value(e.element, label);
            QVERIFY2(first == label,
                     qPrintable(e.path + QStringLiteral(": labelled \"") + label
                                + QStringLiteral("\", elsewhere \"") + first
                                + QStringLiteral("\"")));
            labelOf.insert(e.element, label);
        }
    }
};

QUELVO_TEST_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
