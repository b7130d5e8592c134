#pragma once
// The form's sections of gstz report: the header, the company, the apportionment settings with
// their scales, the assistance; each a table of labelled fields.

#include "EnumText.h"
#include "ReportFigures.h"

#include <type_traits>

namespace Quelvo::GSTZ::Tool::Report {

/// The section of the header, "Vorsatz": its fields.
void headerSection(Page &page, const Declaration &d, const FigureAnalysis &a);
/// The section of the general information, "Allg": its fields.
void generalSection(Page &page, const Declaration &d, const FigureAnalysis &a);
/// The section of the apportionment settings, "Ang_Zerl": its fields, then its scales with what
/// the parts add up to.
void apportionmentSection(Page &page, const Declaration &d, const FigureAnalysis &a);
/// The section of the assistance, "Mitwirk": its fields.
void assistanceSection(Page &page, const Declaration &d, const FigureAnalysis &a);

namespace Detail {
template<class L, class = void>
struct IsEnumeration : std::false_type
{ };
template<class L>
struct IsEnumeration<L, std::void_t<typename L::Type>> : std::is_enum<typename L::Type>
{ };

/// A figure: a whole number of 64 bits (an amount, a sum). The part's running number is not.
template<class L, class = void>
struct IsFigure : std::false_type
{ };
template<class L>
struct IsFigure<L, std::void_t<typename L::Value>>
    : std::bool_constant<
              std::is_same_v<
                      typename L::Value,
                      qint64> && !std::is_same_v<L, Quelvo::EXML::GanzzahlPos_Muster1432008049_CType>>
{ };

} // namespace Detail

/// What a leaf shows: its XML text, a figure grouped as the page writes numbers, an enumeration
/// as its code and readable text; empty when the leaf writes nothing.
template<class L>
QString shown(const L &leaf, const Numbers &numbers)
{
    if (leaf.isEmptyXML())
        return QString();
    if constexpr (Detail::IsEnumeration<L>::value)
        return enumShown(leaf.toXMLString(), leaf.toString());
    else if constexpr (Detail::IsFigure<L>::value)
        return numbers.figure(leaf.toXMLString());
    else
        return leaf.toXMLString();
}

} // namespace Quelvo::GSTZ::Tool::Report
