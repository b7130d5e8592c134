#pragma once
// What the report shows of the declaration's figures, taken from the one analysis of them:
// the notes beside the findings, the scales that get a column, and a part's cell of a scale.

#include "ReportPage.h"
#include "Schema.h"

#include "gstz/Figures.h"
#include "record/RecordEngine.h"

#include <QVector>

#include <type_traits>

namespace Quelvo::GSTZ::Tool::Report {

using Quelvo::GSTZ::Tool::Schema::ExactNumber;
using Quelvo::GSTZ::Tool::Schema::FigureAnalysis;
using Quelvo::GSTZ::Tool::Schema::ScaleFigures;

/// A remark beside the findings: what the page shows that is worth a look but breaks nothing.
struct Note
{
    Quelvo::Path place;
    QString text;
};

/// The notes on @p a: a sum that differs from the total given, a scale given twice in a part, a
/// figure without a scale.
QVector<Note> notesOf(const FigureAnalysis &a, const Numbers &numbers);

/// A scale that the parts name: one column of the parts' tables.
struct Column
{
    const ScaleFigures *scale = nullptr;
    QVector<int> share; ///< per part, its share in hundredths of a percent; -1: none shown
};

/// The scales that the parts name, in index order.
QVector<Column> partColumns(const FigureAnalysis &a);

/// The heading of a scale: its code and, where the settings give it, its name ("Zerl1
/// Arbeitslöhne").
QString scaleTitle(const ScaleFigures &s);

/// One part's cell under one scale.
struct ScaleCell
{
    int item = -1; ///< the position of the part's first scale of this index; -1: none
    QString figures; ///< its figures as the page writes them ("600.000 + 5"); empty: none
    int share = -1; ///< hundredths of a percent; -1: none shown
};

/// The cell of part @p part (from 0) under column @p c.
ScaleCell scaleCell(const FigureAnalysis &a, const Column &c, int part, const Numbers &numbers);

/// The element name of member @p member of @p R as the member table gives it: a list's too
/// ("GewSt1D_BS", where its place says "GewSt1D_BS_Array").
template<class R, class M>
QString elementName(M R::*member)
{
    QString name;
    Quelvo::Record::forEachField<R>([&](const auto &f) {
        if constexpr (std::is_same_v<decltype(f.ptr), M R::*>) {
            if (name.isEmpty() && f.ptr == member)
                name = f.name();
        }
    });
    return name;
}

/// The place of part @p i (from 0): "E21.GewSt1D_BS_Array[i + 1]".
Quelvo::Record::At<Schema::GewSt1D_BS_67939_CType> partAt(int i);

/// The place of scale @p k (from 0) of the apportionment settings:
/// "E21.GewSt1D.Ang_Zerl.Abweichung.Zerl_Array[k + 1]".
Quelvo::Record::At<Schema::Zerl_m1497392813_CType> settingsScaleAt(int k);

/// The place of scale item @p item (from 0) of part @p part (from 0):
/// "E21.GewSt1D_BS_Array[part + 1].BS.Zerl_MS.Zerl_Array[item + 1]".
Quelvo::Record::At<Schema::Zerl_821636403_CType> partScaleAt(int part, int item);

} // namespace Quelvo::GSTZ::Tool::Report
