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

/// Every exit code of gstz.
enum Exit {
    Ok = 0,
    Failed = 1, ///< an input or output error
    Usage = 2, ///< a wrong command line
    Found = 3, ///< findings; diff: the declarations differ
    Unflushed = 4, ///< written, but the output's folder is not known to be on the disk
};

/// The options of the command line, each defined once by its row of commandLineOptions().
enum Option : unsigned {
    OutputOption,
    PrettyOption,
    TemplateOption,
    LenientOption,
    JsonOption,
    FromOption,
    EncodingOption,
    LabelsOption,
    TotalsOption,
    PortOption,
    NoBrowserOption,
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
    unsigned options = 0; ///< a bit per Option given
    XmlSource input; ///< its form as --from asks
    CsvEncoding encoding = CsvEncoding::Utf8; ///< a CSV file's, as --encoding asks
    QString port; ///< as --port gives it
    const Quelvo::GSTZ::WarningCollector *warnings = nullptr; ///< the library's warnings so far
    const WarningKinds *kinds = nullptr; ///< their kinds
    bool has(Option option) const { return options & (1u << option); }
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
    int files; ///< the FILE arguments it takes (none with an option that reads nothing)
    QVector<Option> options; ///< the options it takes, each a row of commandLineOptions()
    QVector<Form> forms; ///< for the help
    int (*run)(const Invocation &);
    bool takes(Option option) const { return options.contains(option); }
};

/// The program's command line: what it does, its commands, and what the help says after them.
struct CommandTable
{
    const char *about;
    QVector<Command> commands;
    const char *notes;
};

/// One option of the command line, all there is to it in one place: its names, its value and
/// the values it takes, how that value is checked and kept, and its help. The texts are
/// untranslated; each is translated where it is shown.
struct OptionInfo
{
    /// A switch: @p what, lower case, is its help.
    OptionInfo(Option id, QStringList names, const char *what);

    /// It takes a value shown as @p valueName, which @p take checks and keeps in the
    /// invocation; for one it refuses, @p wrong is the usage error. In @p what and @p wrong,
    /// %1 stands for the values listed (see values()).
    OptionInfo &takes(const char *valueName, bool (*take)(const QString &, Invocation *),
                      const char *wrong);
    /// The values it takes from a fixed set, as the help, the error and the completion list
    /// them; @p byDefault, if any, is the one meant when the option is not given.
    OptionInfo &values(QStringList names, const char *byDefault = nullptr);
    /// A second value is a usage error @p message, not the last one winning silently.
    OptionInfo &once(const char *message);
    /// With it, a command reads no FILE, and takes none.
    OptionInfo &readingNothing();

    Option id;
    QStringList names; ///< without dashes: "o", "output"
    const char *what; ///< lower case; prefixed by the commands it applies to
    const char *valueName = nullptr; ///< nullptr: a switch
    bool (*take)(const QString &value, Invocation *call) = nullptr; ///< false: a wrong value
    const char *wrongValue = nullptr;
    QStringList valueNames; ///< empty: any value take() accepts
    const char *defaultValue = nullptr; ///< one of valueNames, or nullptr
    const char *repeated = nullptr; ///< nullptr: the last value counts
    bool readsNothing = false;
};

/// Every option of the command line, in the order of the help.
const QVector<OptionInfo> &commandLineOptions();

/// The commands of @p table that take @p option, in its order.
QStringList takersOf(const CommandTable &table, Option option);

/// The help text of @p option: its own, translated, after the commands that take it, or
/// capitalised when every command of @p table does.
QString optionHelp(const CommandTable &table, const OptionInfo &option);

/// Prints "gstz: MESSAGE" on standard error and returns @p code.
int fail(const QString &message, Exit code = Failed);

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
