#pragma once
// The operations the benchmark times, each as the library's side and the floor's, over the
// declarations of one size.

#include "Measure.h"
#include "PlainModel.h"
#include "Report.h"

#include "gstz/v2020/E21_CType.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QXmlStreamWriter>

#include <memory>
#include <vector>

using Quelvo::EXML::GSTZ::V2020::E21_CType;

/// Where the timed writeXML runs write: one QString kept from run to run, so that neither
/// allocating nor first touching its memory is timed, and Qt encodes the document once at the
/// end instead of in every write call.
class XmlSink
{
public:
    explicit XmlSink(int capacity);
    /// A writer at the start of an empty document.
    QXmlStreamWriter &start();
    /// The writer of the last start().
    QXmlStreamWriter &writer() { return *m_writer; }
    /// Ends the document; its UTF-8 bytes.
    QByteArray finish();

private:
    QString m_text;
    std::unique_ptr<QXmlStreamWriter> m_writer;
};

/// The XML document of @p root as a host writes it to a QByteArray.
QByteArray libXML(const E21_CType &root);
/// The same document from the floor.
QByteArray floorXML(const Plain::Decl &d);
/// The same document from the floor's loop over @p root, through its getters.
QByteArray getterXML(const E21_CType &root);
/// writeJSON(json, false) of @p root as compact JSON text.
QByteArray libJSON(const E21_CType &root);
/// The same text from the floor.
QByteArray floorJSON(const Plain::Decl &d);

/// What the operations of one size work on.
struct Fixture
{
    /// Builds everything for @p n parts; @p jsonOfRoot, when not empty, is libJSON() of a tree
    /// equal to root, which saves writing it once more.
    Fixture(int n, const QByteArray &jsonOfRoot);

    int n;
    Plain::Decl src; ///< the plain declaration
    Plain::Decl srcTwin; ///< equal to src, built apart
    E21_CType root; ///< the library's tree of src, sharing its texts
    E21_CType twin; ///< equal to root, sharing nothing: what a host holds after filling it
    E21_CType shared; ///< a copy of root
    QByteArray xml; ///< libXML(root)
    QByteArray json; ///< libJSON(root)
    QJsonObject jsonObject; ///< json parsed
    XmlSink sink;
    E21_CType victim; ///< the tree that clear() releases
    Plain::Decl plainVictim; ///< the plain declaration released
};

/// One row of the table: the library's side and the floor's (null: there is none).
struct Operation
{
    const char *name;
    bool perPart; ///< the cost grows with N
    Measure::Side (*lib)(Fixture &);
    Measure::Side (*floor)(Fixture &);
};

/// The operations, in the order of the report.
const std::vector<Operation> &operations();

/// Heap bytes per part of a tree filled by append, of a tree read by readJSON and of the plain
/// structs, for @p n parts; *json receives libJSON() of the appended tree.
Report::Memory memoryOf(int n, QByteArray *json);

/// A second and a half of writing: a cold machine makes the first figures look slow.
void warmUp();
