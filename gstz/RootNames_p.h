#pragma once
// Internal to quelvo_gstz, not installed: the names of the root that its sources share.

#include <QString>

namespace Quelvo::EXML::GSTZ::V2020::Detail {

/// The root element and the JSON key it is stored under.
inline QString rootName()
{
    return QStringLiteral("E21");
}
/// The JSON key of the schema version, inside "E21".
inline QString versionKey()
{
    return QStringLiteral("Version");
}

} // namespace Quelvo::EXML::GSTZ::V2020::Detail
