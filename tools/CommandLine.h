#pragma once
// The command line of gstz, made from one table of commands: the usage text, --help, which
// option applies to which command and how many files each takes all come from it.

#include "Csv.h"
#include "XmlInput.h"

#include "gstz/WarningCollector.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

namespace Quelvo::GSTZ::Tool {

/// The exit codes.
enum Exit { Ok = 0, Failed = 1, Usage = 2, Found = 3 };

/// The options of the command line, one bit each, in the order they are checked.
enum Option : unsigned {
    OutputOption = 1u << 0,
    PrettyOption = 1u << 1,
    TemplateOption = 1u << 2, ///< the command reads no file
    LenientOption = 1u << 3,
    JsonOption = 1u << 4,
    FromOption = 1u << 5,
    EncodingOption = 1u << 6,
    LabelsOption = 1u << 7,
    TotalsOption = 1u << 8,
    PortOption = 1u << 9,
    NoBrowserOption = 1u << 10,
};

/// Tells the library's warnings apart by their kind (a Quelvo::Finding::Kind), never by their
/// text: while alive, it stands between the library and the collector that was the thread's
/// receiver, which still gathers every warning.
class WarningKinds : public Quelvo::WarningReceiver
{
public:
    /// Starts noting the kinds of what @p collector, the thread's receiver, gathers.
    explicit WarningKinds(const Quelvo::GSTZ::WarningCollector &collector);
    /// The collector is the thread's receiver again.
    ~WarningKinds() override;
    WarningKinds(const WarningKinds &) = delete;
    WarningKinds &operator=(const WarningKinds &) = delete;

    /// The kind of each of the collector's messages(), in their order.
    const QVector<int> &kinds() const { return m_kinds; }
    /// How many warnings and notices of another kind than @p kind came beyond the ones kept.
    int droppedBesides(int kind) const { return m_dropped - m_droppedOf.value(kind); }

    void receive(int kind, const QString &where, const QString &message,
                 const QString &detail) override;

private:
    const Quelvo::GSTZ::WarningCollector &m_collector;
    Quelvo::WarningReceiver *m_next;
    QVector<int> m_kinds;
    QHash<int, int> m_droppedOf;
    int m_dropped = 0;
};

/// What a command runs with: its files, and the options given.
struct Invocation
{
    QStringList files;
    QString output; ///< empty: standard output
    unsigned options = 0;
    XmlSource input; ///< its form as --from asks
    CsvEncoding encoding = CsvEncoding::Utf8; ///< a CSV file's, as --encoding asks
    QString port; ///< as --port gives it
    const Quelvo::GSTZ::WarningCollector *warnings = nullptr; ///< the library's warnings so far
    const WarningKinds *kinds = nullptr; ///< their kinds
    bool has(Option option) const { return options & option; }
};

/// One way of calling a command, as the help shows it.
struct Form
{
    const char *arguments; ///< "FILE", "--template", nullptr: none
    const char *what;
};

/// One command of the table.
struct Command
{
    const char *name;
    int files; ///< the FILE arguments it takes (none with --template)
    unsigned options; ///< the Option bits it takes
    QVector<Form> forms; ///< for the help
    int (*run)(const Invocation &);
};

/// The program's command line: what it does, its commands, and what the help says after them.
struct CommandTable
{
    const char *about;
    QVector<Command> commands;
    const char *notes;
};

/// One option of the command line as the help shows it.
struct OptionInfo
{
    Option bit;
    QStringList names; ///< without dashes: "o", "output"
    const char *what; ///< untranslated, lower case
    const char *valueName; ///< untranslated; nullptr: a switch
};

/// Every option of the command line, in the order of the help.
QVector<OptionInfo> commandLineOptions();

/// Prints "gstz: MESSAGE" on standard error and returns @p code.
int fail(const QString &message, int code = Failed);

/// Parses @p arguments (the program's name first) against @p table and runs the command named,
/// which prints what @p warnings gathered of the library's warnings; returns its exit code, or
/// Usage for a wrong command line.
int runCommandLine(const CommandTable &table, const QStringList &arguments,
                   const Quelvo::GSTZ::WarningCollector &warnings);

/// Refuses (Usage, with a message naming it) an argument among the @p argc of @p argv that the
/// locale's encoding cannot decode, such as a Latin-1 file name under UTF-8: Qt's text of it
/// would name another file. Ok when every one reads back byte for byte.
int checkArgumentEncoding(int argc, char *argv[]);

} // namespace Quelvo::GSTZ::Tool
