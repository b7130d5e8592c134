#pragma once

#include "XmlInput.h"
#include "gstz/v2020/E21_CType.h"

#include <QString>

namespace Gstz {

/// Reads the JSON storage form at @p path ("-": standard input) into @p declaration, which
/// should be empty (reading merges). On failure returns false with a one-line message in
/// @p error and leaves @p declaration unchanged. An XML document (isXmlInput) is read by
/// readXmlDeclaration, its findings appended to @p findings.
bool readDeclaration(const QString &path, Quelvo::EXML::GSTZ::V2020::E21_CType &declaration,
                     QString *error, InputForm form = InputForm::Auto,
                     Quelvo::Findings *findings = nullptr);

} // namespace Gstz
