#pragma once

#include "common/EnumElement.h"
#include "gstz/quelvo_gstz_export.h"

#include <QObject>

namespace Quelvo::EXML::GSTZ::V2020 {
class Enum_INDEXFELD_ZERLEGUNGSMASSSTAB_1_BaseCType;
}
// Instantiated and exported by the library; the class derives from it.
extern template class QUELVO_GSTZ_EXPORT ::Quelvo::EXML::EnumElement<
        ::Quelvo::EXML::GSTZ::V2020::Enum_INDEXFELD_ZERLEGUNGSMASSSTAB_1_BaseCType>;

namespace Quelvo::EXML::GSTZ::V2020 {

/// The index of an apportionment scale ("Zerlegungsmassstab"). No code table: the XML text is
/// the enumerator name, and there is no fromXMLString().
class QUELVO_GSTZ_EXPORT Enum_INDEXFELD_ZERLEGUNGSMASSSTAB_1_BaseCType
    : public ::Quelvo::EXML::EnumElement<Enum_INDEXFELD_ZERLEGUNGSMASSSTAB_1_BaseCType>
{
    Q_GADGET

public:
    /// The entries of the list; None (0) is no entry.
    enum class Type : int {
        None = 0,
        Zerl1 = 1,
        Zerl2 = 2,
        Zerl3 = 3,
        Zerl4 = 4,
        Zerl5 = 5,
    };
    Q_ENUM(Type)

    QUELVO_ENUM_ELEMENT_VALUE(Enum_INDEXFELD_ZERLEGUNGSMASSSTAB_1_BaseCType)
};

} // namespace Quelvo::EXML::GSTZ::V2020
