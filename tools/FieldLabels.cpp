/*
 * Gives the label a person reads for a member of the declaration or for the last step of a path.
 * All four functions end in one lookup: the path functions cut the path down to its last member,
 * and fieldLabelSource() finds that member in a hash built once from the table. The functions
 * ending in Source return the untranslated text, the other two its translation at the time of the
 * call. A name not in the table gives null from the former and an empty string from the latter.
 */
#include "FieldLabels.h"

#include <QCoreApplication>
#include <QHash>

namespace Quelvo::GSTZ::Tool {

namespace {

// Holds pointers to string literals only, so the texts live as long as the program and can be
// handed out without a copy.
struct Label
{
    // Spelled exactly as in a path, case included, but without "_Array", which the lookup removes
    // first.
    const char *member;
    // The source text in the context "gstz labels"; QT_TRANSLATE_NOOP marks it for the translation
    // tools and leaves it unchanged, so translating waits until a label is asked for.
    const char *text;
};

// One label per member name, and the root's ("E21", "Version"), the records in the form's order.
// A name that two records share (Zerl, Zerlegungsmassstab) means the same in both.
const Label labels[] = {
        // E21
        {"E21", QT_TRANSLATE_NOOP("gstz labels", "Declaration")},
        {"Version", QT_TRANSLATE_NOOP("gstz labels", "Version")},
        {"GewSt1D", QT_TRANSLATE_NOOP("gstz labels", "Main form")},
        {"GewSt1D_BS", QT_TRANSLATE_NOOP("gstz labels", "Municipalities")},
        {"Vorsatz", QT_TRANSLATE_NOOP("gstz labels", "Header")},
        // GewSt1D
        {"Allg", QT_TRANSLATE_NOOP("gstz labels", "General information")},
        {"Ang_Zerl", QT_TRANSLATE_NOOP("gstz labels", "Apportionment")},
        {"Mitwirk", QT_TRANSLATE_NOOP("gstz labels", "Assistance")},
        // Allg
        {"Untern", QT_TRANSLATE_NOOP("gstz labels", "Company")},
        {"Abw_Empf", QT_TRANSLATE_NOOP("gstz labels", "Other recipient")},
        {"Rechtsf", QT_TRANSLATE_NOOP("gstz labels", "Legal form")},
        {"Erg_Ang", QT_TRANSLATE_NOOP("gstz labels", "Further statements")},
        // Untern
        {"E4100301", QT_TRANSLATE_NOOP("gstz labels", "Name")},
        {"E4100401", QT_TRANSLATE_NOOP("gstz labels", "Further designation")},
        {"E4100013", QT_TRANSLATE_NOOP("gstz labels", "Company marked")},
        // Abw_Empf
        {"E4100923", QT_TRANSLATE_NOOP("gstz labels", "Recipient, line 1")},
        {"E4100924", QT_TRANSLATE_NOOP("gstz labels", "Recipient, line 2")},
        {"E4100925", QT_TRANSLATE_NOOP("gstz labels", "Recipient, line 3")},
        {"E4100926", QT_TRANSLATE_NOOP("gstz labels", "Recipient, line 4")},
        {"E4100927", QT_TRANSLATE_NOOP("gstz labels", "Recipient, line 5")},
        // Rechtsf
        {"E4101203", QT_TRANSLATE_NOOP("gstz labels", "Legal form marked")},
        {"E4100810", QT_TRANSLATE_NOOP("gstz labels", "Legal form")},
        // Erg_Ang
        {"E4100928", QT_TRANSLATE_NOOP("gstz labels", "Further statements follow")},
        {"E4100929", QT_TRANSLATE_NOOP("gstz labels", "Further statements (text)")},
        // Ang_Zerl
        {"Art", QT_TRANSLATE_NOOP("gstz labels", "Kind")},
        {"P29NR2", QT_TRANSLATE_NOOP("gstz labels", "Figures by § 29 (1) no. 2 GewStG")},
        {"Abweichung", QT_TRANSLATE_NOOP("gstz labels", "Scales")},
        // Art
        {"E4100922", QT_TRANSLATE_NOOP("gstz labels", "Kind of apportionment")},
        {"E4100907", QT_TRANSLATE_NOOP("gstz labels", "Kind marked")},
        // P29NR2
        {"E4100920", QT_TRANSLATE_NOOP("gstz labels", "First figure")},
        {"E4100921", QT_TRANSLATE_NOOP("gstz labels", "Second figure")},
        // Abweichung and Zerl_MS
        {"Zerl", QT_TRANSLATE_NOOP("gstz labels", "Scale")},
        // Zerl, in the settings and in a municipality
        {"Zerlegungsmassstab", QT_TRANSLATE_NOOP("gstz labels", "Scale")},
        {"E4101601", QT_TRANSLATE_NOOP("gstz labels", "Name of the scale")},
        {"E4101602", QT_TRANSLATE_NOOP("gstz labels", "Unit")},
        {"E4100911", QT_TRANSLATE_NOOP("gstz labels", "Total given")},
        {"E4101003", QT_TRANSLATE_NOOP("gstz labels", "Figure")},
        // Mitwirk
        {"E4103101", QT_TRANSLATE_NOOP("gstz labels", "Name")},
        {"E4103201", QT_TRANSLATE_NOOP("gstz labels", "Street")},
        {"E4103301", QT_TRANSLATE_NOOP("gstz labels", "Postal code and town")},
        {"E4103401", QT_TRANSLATE_NOOP("gstz labels", "Telephone")},
        {"E4103501", QT_TRANSLATE_NOOP("gstz labels", "Further line 1")},
        {"E4103502", QT_TRANSLATE_NOOP("gstz labels", "Further line 2")},
        {"E4103503", QT_TRANSLATE_NOOP("gstz labels", "Further line 3")},
        {"E4103510", QT_TRANSLATE_NOOP("gstz labels", "Kind of assistance, line 1")},
        {"E4101901", QT_TRANSLATE_NOOP("gstz labels", "Assistance marked")},
        {"E4103511", QT_TRANSLATE_NOOP("gstz labels", "Kind of assistance, line 2")},
        {"E4103519", QT_TRANSLATE_NOOP("gstz labels", "Date")},
        {"E4103520", QT_TRANSLATE_NOOP("gstz labels", "Reference of the assistant")},
        // GewSt1D_BS
        {"Gemeinde", QT_TRANSLATE_NOOP("gstz labels", "No.")},
        {"BS", QT_TRANSLATE_NOOP("gstz labels", "Site")},
        // BS
        {"E4101009", QT_TRANSLATE_NOOP("gstz labels", "Postal code")},
        {"E4101002", QT_TRANSLATE_NOOP("gstz labels", "Town")},
        {"E4101102", QT_TRANSLATE_NOOP("gstz labels", "Street")},
        {"E4101103", QT_TRANSLATE_NOOP("gstz labels", "Municipality key")},
        {"E4101301", QT_TRANSLATE_NOOP("gstz labels", "Site marked")},
        {"E4101010", QT_TRANSLATE_NOOP("gstz labels", "Second mark")},
        {"Zerl_MS", QT_TRANSLATE_NOOP("gstz labels", "Scale figures")},
        {"PersG_EU", QT_TRANSLATE_NOOP("gstz labels", "Partnerships and sole traders")},
        // PersG_EU
        {"E4101008", QT_TRANSLATE_NOOP("gstz labels", "Figure for partnerships and sole traders")},
        // Vorsatz
        {"Unterfallart", QT_TRANSLATE_NOOP("gstz labels", "Sub-case")},
        {"Vorgang", QT_TRANSLATE_NOOP("gstz labels", "Procedure")},
        {"StNr", QT_TRANSLATE_NOOP("gstz labels", "Tax number")},
        {"Ordnungsbegriff", QT_TRANSLATE_NOOP("gstz labels", "Reference")},
        {"ID", QT_TRANSLATE_NOOP("gstz labels", "Identification number")},
        {"IDEhefrau", QT_TRANSLATE_NOOP("gstz labels", "Identification number of the spouse")},
        {"Zeitraum", QT_TRANSLATE_NOOP("gstz labels", "Period")},
        {"AbsName", QT_TRANSLATE_NOOP("gstz labels", "Sender")},
        {"AbsStr", QT_TRANSLATE_NOOP("gstz labels", "Sender's street")},
        {"AbsPlz", QT_TRANSLATE_NOOP("gstz labels", "Sender's postal code")},
        {"AbsOrt", QT_TRANSLATE_NOOP("gstz labels", "Sender's town")},
        {"Copyright", QT_TRANSLATE_NOOP("gstz labels", "Software")},
        {"TeleNummer", QT_TRANSLATE_NOOP("gstz labels", "TeleNummer code")},
        {"OrdNrArt", QT_TRANSLATE_NOOP("gstz labels", "Kind of reference number")},
        {"Rueckuebermittlung", QT_TRANSLATE_NOOP("gstz labels", "Return transmission")},
        // Rueckuebermittlung
        {"Bescheid", QT_TRANSLATE_NOOP("gstz labels", "Notice transmitted back")},
        {"ArtRueckuebermittlung", QT_TRANSLATE_NOOP("gstz labels", "Kind of return transmission")},
        {"SchluesselRueckuebermittlung",
         QT_TRANSLATE_NOOP("gstz labels", "Key of the return transmission")},
        {"AdresseRueckuebermittlung",
         QT_TRANSLATE_NOOP("gstz labels", "Address for the return transmission")},
};

} // namespace

// Takes one member name, not a path: with a dot or an index in it, nothing is found. The pointer
// returned is to a literal, so the caller must not free it.
const char *fieldLabelSource(QStringView member)
{
    // Built on the first call and only read afterwards; the language makes sure this happens once
    // even when several threads call together.
    static const QHash<QString, const char *> byName = [] {
        QHash<QString, const char *> out;
        // An insert under a name already there replaces its text, so of two entries with one name
        // the later would win.
        for (const Label &l : labels)
            out.insert(QString::fromLatin1(l.member), l.text);
        return out;
    }();
    // A list goes by the name of its items: "GewSt1D_BS_Array" loses the six characters of
    // "_Array" and finds "Municipalities" under "GewSt1D_BS". The view is passed by value, so the
    // caller's own is untouched.
    if (member.endsWith(QLatin1String("_Array")))
        member.chop(6);
    return byName.value(member.toString(), nullptr);
}

QString fieldLabel(QStringView member)
{
    const char *source = fieldLabelSource(member);
    // The null check keeps an unknown member away from translate(). For a known one without a
    // translation in the current language, translate() hands back the source text.
    return source ? QCoreApplication::translate("gstz labels", source) : QString();
}

const char *pathLabelSource(QStringView path)
{
    // Only an index at the very end is cut: "E21.GewSt1D_BS_Array[3]" becomes
    // "E21.GewSt1D_BS_Array", while an index further up goes with the steps before the last dot.
    if (path.endsWith(QLatin1Char(']'))) {
        const qsizetype open = path.lastIndexOf(QLatin1Char('['));
        // Position 0 is excluded, so a path that is nothing but an index stays whole and finds no
        // label.
        if (open > 0)
            path.truncate(open);
    }
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    // Without a dot the whole path is the member, as for "E21", which gives "Declaration".
    // "E21.GewSt1D_BS_Array[3].BS.E4101002" is cut to "E4101002" and gives "Town".
    return fieldLabelSource(dot < 0 ? path : path.mid(dot + 1));
}

// The label does not say where in the tree the path lies: the town of the first municipality and
// that of the third both read "Town".
QString pathLabel(QStringView path)
{
    const char *source = pathLabelSource(path);
    return source ? QCoreApplication::translate("gstz labels", source) : QString();
}

} // namespace Quelvo::GSTZ::Tool
