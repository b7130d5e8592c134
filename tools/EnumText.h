#pragma once

#include <QString>
#include <QStringView>

namespace Quelvo::GSTZ::Tool {

/// The readable text of an enumerator, made from its name by one set of rules: words split at
/// "_", "Par" as "§", "Absatz" as "Abs.", "Nummer" as "Nr.", "Buchstabe" as "Buchst.", a word
/// after the law's name in parentheses, units written out ("kwh" as "Kilowattstunden"). So
/// "Par_29_Absatz_1_Nummer_1_GewStG_Regelfall" reads "§ 29 Abs. 1 Nr. 1 GewStG (Regelfall)",
/// "Veranlagung_und_Festsetzung_von_Vorauszahlungen" "Veranlagung und Festsetzung von
/// Vorauszahlungen". The texts are the form's German terms, the same in every language.
QString enumText(QStringView enumerator);

/// What a person reads for an enumeration value: "CODE = TEXT" ("1 = § 29 Abs. 1 Nr. 1 GewStG
/// (Regelfall)", "04 = Veranlagung und …"), or @p code alone where the text would only repeat it
/// ("Zerl1") or @p enumerator is empty; empty when @p code is.
QString enumShown(const QString &code, QStringView enumerator);

} // namespace Quelvo::GSTZ::Tool
