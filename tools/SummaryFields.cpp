/*
 * Builds the table that tells the summary which fields of a declaration to show, how each stands
 * and which function reads its value. Four builders, one per section, turn member pointers into
 * paths and pair them with small readers; makeFields() joins their lists and fields() keeps the
 * result. Callers pick from it with fieldsIn(), which keeps the order, so a field that joins the
 * one before it depends on its position in its builder. The readers take their values from the
 * declaration, except the settings' totals, which come from the figures' analysis.
 */
#include "SummaryFields.h"

#include "FieldLabels.h"

#include <QCoreApplication>

using namespace Quelvo::GSTZ::Tool::Schema;

namespace Quelvo::GSTZ::Tool::SummaryFields {

namespace {

using Layout = SummaryLayout::Column;

// k is the item's position in the list, from 0, not the value of its Zerlegungsmassstab. Nothing
// here checks it, so the caller keeps it below the list's size.
const Zerl_m1497392813_CType &scale(const Declaration &d, int k)
{
    return d.GewSt1D.Ang_Zerl.Abweichung.Zerl.items().at(k);
}

const GewSt1D_BS_67939_CType &part(const Declaration &d, int i)
{
    return d.GewSt1D_BS.items().at(i);
}

using A = FigureAnalysis;
using Value = QString (*)(const Declaration &, const A &, const Style &, int);

// An empty head means the field is labelled by its own place. E4100401 passes the path of E4100810
// instead and so stands under that field's label.
Field row(const Quelvo::Path &place, Stand stand, Value value,
          const Quelvo::Path &head = Quelvo::Path())
{
    // The values are given by position and must follow the order of Field's members: place, stand,
    // head, ownHead, shape, value.
    return Field {place, stand, head.isEmpty() ? place : head, nullptr, Layout(), value};
}

// own is a fixed head that stands in place of a label; left null, the label of head serves, or
// that of place where head is empty too.
Field column(const Quelvo::Path &place, Layout shape, Value value,
             const Quelvo::Path &head = Quelvo::Path(), const char *own = nullptr)
{
    return Field {place, Stand::Column, head.isEmpty() ? place : head, own, shape, value};
}

/// A field the summary lays out itself.
Field laidOut(const Quelvo::Path &place, Stand stand)
{
    // The null value marks that there is no reader to call, so code that walks the fields must
    // look at stand or value before calling it.
    return Field {place, stand, place, nullptr, Layout(), nullptr};
}

Quelvo::Record::At<GewSt1D_67939_CType> mainForm()
{
    return declarationAt() / &Declaration::GewSt1D;
}

/// The first scale item of the first part: where every part's figures stand.
Quelvo::Record::At<Zerl_821636403_CType> partFigures()
{
    // Both lists are entered at position 0, the form in which a Field's place stands for every
    // item. A path at another position would name one part or one scale only.
    return ((declarationAt() / &Declaration::GewSt1D_BS)[0] / &GewSt1D_BS_67939_CType::BS
            / &BS_m1777064254_CType::Zerl_MS / &Zerl_MS_m1774989455_CType::Zerl)[0];
}

// Where a row's label is another field's, the label says what the row holds together: the
// company's further designation and its legal form under "Legal form".
QVector<Field> generalFields()
{
    // Each step is a typed member pointer, so a member renamed or moved in the schema stops the
    // build here instead of leaving a row with a wrong place.
    const auto allg = mainForm() / &GewSt1D_67939_CType::Allg;
    const auto untern = allg / &Allg_2116135800_CType::Untern;
    const auto rechtsf = allg / &Allg_2116135800_CType::Rechtsf;
    // The plus before each lambda turns it into the plain function pointer that Value is; a lambda
    // with a capture would not compile here. The legal form is Joined, so it has to come right
    // after the row of E4100401, behind which it is written.
    return {
            row((untern / &Untern_m214851172_CType::E4100301).path(), Stand::Row,
                +[](const Declaration &d, const A &, const Style &, int) {
                    return text(d.GewSt1D.Allg.Untern.E4100301);
                }),
            row((untern / &Untern_m214851172_CType::E4100401).path(), Stand::Row,
                +[](const Declaration &d, const A &, const Style &, int) {
                    return text(d.GewSt1D.Allg.Untern.E4100401);
                },
                (rechtsf / &Rechtsf_m214851172_CType::E4100810).path()),
            row((rechtsf / &Rechtsf_m214851172_CType::E4100810).path(), Stand::Joined,
                +[](const Declaration &d, const A &, const Style &s, int) {
                    return s.coded(d.GewSt1D.Allg.Rechtsf.E4100810);
                }),
    };
}

// The kind of apportionment stands under "Kind", its record's label; the settings' totals under
// the parts' "Figure".
QVector<Field> apportionmentFields()
{
    const auto settings = mainForm() / &GewSt1D_67939_CType::Ang_Zerl;
    const auto kind = settings / &Ang_Zerl_2116135800_CType::Art;
    const auto deviation = settings / &Ang_Zerl_2116135800_CType::Abweichung;
    const auto scales = (deviation / &Abweichung_1183934400_CType::Zerl)[0];
    using Z = Zerl_m1497392813_CType;
    // When the table is too wide, the two columns at level 1 narrow first, the wider one leading,
    // and the totals at level 2 only after them. The first column has level 0 and keeps its width.
    return {
            row((kind / &Art_1183934400_CType::E4100922).path(), Stand::Row,
                +[](const Declaration &d, const A &, const Style &s, int) {
                    return s.coded(d.GewSt1D.Ang_Zerl.Art.E4100922);
                },
                kind.path()),
            laidOut(deviation.path(), Stand::Heading),
            column((scales / &Z::Zerlegungsmassstab).path(), Layout {false, 0},
                   +[](const Declaration &d, const A &, const Style &, int k) {
                       return text(scale(d, k).Zerlegungsmassstab);
                   }),
            column((scales / &Z::E4101601).path(), Layout {false, 1},
                   +[](const Declaration &d, const A &, const Style &, int k) {
                       return text(scale(d, k).E4101601);
                   },
                   Quelvo::Path(), QT_TRANSLATE_NOOP("gstz", "Text")),
            column((scales / &Z::E4101602).path(), Layout {false, 1},
                   +[](const Declaration &d, const A &, const Style &s, int k) {
                       // coded() would add the enumerator's name to the code when the style is not
                       // readable, so that case takes the bare XML text to keep the column short.
                       return s.readable ? s.coded(scale(d, k).E4101602)
                                         : text(scale(d, k).E4101602);
                   }),
            // The total as the figures' analysis reads it, the figure the parts are measured by.
            column((scales / &Z::E4100911).path(), Layout {true, 2},
                   +[](const Declaration &, const A &a, const Style &s, int k) {
                       // The same k indexes the analysis and the declaration's own list, so the
                       // analysis must be made from this declaration, with its items in the same
                       // order.
                       const ScaleItem &item = a.settings.items.at(k);
                       // An item without a total shows "-" and not a figure, which could be taken
                       // for a declared value.
                       return item.filled ? s.figure(item.figure) : none();
                   },
                   (partFigures() / &Zerl_821636403_CType::E4101003).path()),
    };
}

// The street gives way first, then the town.
QVector<Field> partFields()
{
    const auto first = (declarationAt() / &Declaration::GewSt1D_BS)[0];
    const auto site = first / &GewSt1D_BS_67939_CType::BS;
    using BS = BS_m1777064254_CType;
    // The order here is the order of the columns. Those with level 0 never wrap, so only the
    // street and the town can give up width.
    return {
            column((first / &GewSt1D_BS_67939_CType::Gemeinde).path(), Layout {true, 0},
                   +[](const Declaration &d, const A &, const Style &, int i) {
                       return text(part(d, i).Gemeinde);
                   }),
            column((site / &BS::E4101009).path(), Layout {false, 0},
                   +[](const Declaration &d, const A &, const Style &, int i) {
                       return text(part(d, i).BS.E4101009);
                   }),
            column((site / &BS::E4101002).path(), Layout {false, 2},
                   +[](const Declaration &d, const A &, const Style &, int i) {
                       return text(part(d, i).BS.E4101002);
                   }),
            column((site / &BS::E4101102).path(), Layout {false, 1},
                   +[](const Declaration &d, const A &, const Style &, int i) {
                       return text(part(d, i).BS.E4101102);
                   }),
            column((site / &BS::E4101103).path(), Layout {false, 0},
                   +[](const Declaration &d, const A &, const Style &, int i) {
                       return text(part(d, i).BS.E4101103);
                   }),
            // A column per scale index the parts name, headed by it, with their figures.
            laidOut((partFigures() / &Zerl_821636403_CType::Zerlegungsmassstab).path(),
                    Stand::Figures),
            laidOut((partFigures() / &Zerl_821636403_CType::E4101003).path(), Stand::Figures),
    };
}

// The sender in one row: name, street, then postal code and town.
QVector<Field> headerFields()
{
    const auto vorsatz = declarationAt() / &Declaration::Vorsatz;
    using V = Vorsatz_67939_CType;
    // The last three fields continue the row of AbsName and must stay behind it in this order: ",
    // " goes before the street and the postal code, a space before the town, as in "Name, Street
    // 1, 12345 Town".
    return {
            row((vorsatz / &V::Unterfallart).path(), Stand::Row,
                +[](const Declaration &d, const A &, const Style &, int) {
                    return text(d.Vorsatz.Unterfallart);
                }),
            row((vorsatz / &V::Vorgang).path(), Stand::Row,
                +[](const Declaration &d, const A &, const Style &s, int) {
                    return s.coded(d.Vorsatz.Vorgang);
                }),
            row((vorsatz / &V::StNr).path(), Stand::Row,
                +[](const Declaration &d, const A &, const Style &, int) {
                    return text(d.Vorsatz.StNr);
                }),
            row((vorsatz / &V::Zeitraum).path(), Stand::Row,
                +[](const Declaration &d, const A &, const Style &, int) {
                    return text(d.Vorsatz.Zeitraum);
                }),
            row((vorsatz / &V::AbsName).path(), Stand::Row,
                +[](const Declaration &d, const A &, const Style &, int) {
                    return text(d.Vorsatz.AbsName);
                }),
            row((vorsatz / &V::AbsStr).path(), Stand::Joined,
                +[](const Declaration &d, const A &, const Style &, int) {
                    return text(d.Vorsatz.AbsStr);
                }),
            row((vorsatz / &V::AbsPlz).path(), Stand::Joined,
                +[](const Declaration &d, const A &, const Style &, int) {
                    return text(d.Vorsatz.AbsPlz);
                }),
            row((vorsatz / &V::AbsOrt).path(), Stand::Beside,
                +[](const Declaration &d, const A &, const Style &, int) {
                    return text(d.Vorsatz.AbsOrt);
                }),
    };
}

/// The fields in schema order: the main form's, the parts', the header's.
QVector<Field> makeFields()
{
    return generalFields() + apportionmentFields() + partFields() + headerFields();
}

} // namespace

// The element name is that of the path's last step, so place needs at least one step.
QString Style::column(const Quelvo::Path &place) const
{
    return readable ? fieldLabel(place) : place.last().name;
}

const QVector<Field> &fields()
{
    // Made at the first call, not at program start, so it does not depend on the order in which
    // other files' statics are set up. The reference stays valid until the program ends.
    static const QVector<Field> all = makeFields();
    return all;
}

QVector<Field> fieldsIn(const Quelvo::Path &place, Stand stand)
{
    QVector<Field> out;
    for (const Field &f : fields()) {
        // place is the outer path and f.place the one looked up in it. The stand must match
        // exactly: asking for Row does not bring the Joined and Beside fields that continue a row.
        if (f.stand == stand && place.contains(f.place))
            out.append(f);
    }
    return out;
}

} // namespace Quelvo::GSTZ::Tool::SummaryFields
