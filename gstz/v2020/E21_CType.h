#pragma once

#include "gstz/LabelMark.h"
#include "gstz/quelvo_gstz_export.h"
#include "gstz/v2020/GewSt1D_67939_CType.h"
#include "gstz/v2020/GewSt1D_BS_67939_CType.h"
#include "gstz/v2020/Vorsatz_67939_CType.h"
#include "record/Record.h"
#include "safearray/SafeArray.h"

// The list's code is exported from the library, as hosts built against it expect. Declared
// before the class, because an export declared after the class's first use is ignored; its limit
// is GewSt1D_BS_maxIndex, by which name the source defines it.
extern template class QUELVO_GSTZ_EXPORT
        Quelvo::SafeArray<Quelvo::EXML::GSTZ::V2020::GewSt1D_BS_67939_CType, 99999>;

namespace Quelvo::EXML::GSTZ::V2020 {

QUELVO_LABEL(QT_TRANSLATE_NOOP("gstz labels", "Declaration"));
/// The GewSt 1 D declaration, version 2020: the root of the tree, element "E21".
/// Departs from the record contract in three operations: writeXML() writes the element "E21"
/// itself with the attributes "version" and "xmlns"; writeJSON() stores everything under "E21"
/// with "Version": 2020; readJSON() reads only such an object with that version.
class QUELVO_GSTZ_EXPORT E21_CType
{
public:
    QUELVO_LABEL(QT_TRANSLATE_NOOP("gstz labels", "Version"));
    /// The schema version, stored in JSON under "Version".
    static const unsigned int Version = 2020;
    /// The largest number of municipality parts.
    static const unsigned int GewSt1D_BS_maxIndex = 99999;
    /// The namespace name written as the attribute "xmlns" of "E21".
    static constexpr const char Namespace[] =
            "http://finkonsens.de/elster/elstererklaerung/gewstz/e21/v2020";

    QUELVO_LABEL(QT_TRANSLATE_NOOP("gstz labels", "Main form"));
    /// The main form: general information, apportionment statements and assistance.
    GewSt1D_67939_CType GewSt1D;
    QUELVO_LABEL(QT_TRANSLATE_NOOP("gstz labels", "Municipalities"), Section);
    /// The municipality parts, one per municipality the base amount is apportioned to.
    Quelvo::SafeArray<GewSt1D_BS_67939_CType, GewSt1D_BS_maxIndex> GewSt1D_BS;
    QUELVO_LABEL(QT_TRANSLATE_NOOP("gstz labels", "Header"), Section);
    /// The header: procedure, tax number, period, sender and return transmission.
    Vorsatz_67939_CType Vorsatz;

    QUELVO_RECORD(E21_CType, GewSt1D, GewSt1D_BS, Vorsatz)
};

} // namespace Quelvo::EXML::GSTZ::V2020
