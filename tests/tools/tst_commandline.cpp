// The command line of gstz is made from one table: --help, the message for no command and the
// message for an option a command does not take must name the same commands and options.

#include "testutil.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTest>

namespace {

struct Run
{
    int code;
    QString out;
    QString err;
};

Run gstz(const QStringList &args)
{
    QProcess p;
    p.start(QStringLiteral(GSTZ_PROGRAM), args);
    p.waitForFinished(30000);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

// "a", "a and b", "a, b and c".
QString listed(const QStringList &names, const QString &last)
{
    if (names.size() < 2)
        return names.value(0);
    return names.mid(0, names.size() - 1).join(QStringLiteral(", ")) + QLatin1Char(' ') + last
            + QLatin1Char(' ') + names.constLast();
}

// What --help says: the commands it lists, and per option the commands named before its text
// (none: every command).
struct Help
{
    QStringList commands;
    QMap<QString, QStringList> takers;
};

Help help()
{
    Help h;
    const QString text = gstz({QStringLiteral("--help")}).out;
    const QString commands =
            text.section(QStringLiteral("Commands:\n"), 1).section(QStringLiteral("\n\n"), 0, 0);
    for (const QString &line : commands.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("   "))) // the text of a long call, below it
            continue;
        const QString name = line.trimmed().section(QLatin1Char(' '), 0, 0);
        if (!name.isEmpty() && !h.commands.contains(name))
            h.commands << name;
    }
    // "  --pretty             xml: indent the document." and its continuation lines.
    const QString options =
            text.section(QStringLiteral("Options:\n"), 1).section(QStringLiteral("\n\n"), 0, 0);
    const QRegularExpression optionLine(
            QStringLiteral("^  (?:-\\w, )?--([\\w-]+)(?: <\\w+>)? +(.*)$"));
    for (const QString &line : options.split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch m = optionLine.match(line);
        if (!m.hasMatch())
            continue;
        const QString what = m.captured(2);
        const QRegularExpressionMatch prefix =
                QRegularExpression(QStringLiteral("^([a-z-]+(?:, [a-z-]+)*): ")).match(what);
        h.takers[m.captured(1)] =
                prefix.hasMatch() ? prefix.captured(1).split(QStringLiteral(", ")) : QStringList();
    }
    return h;
}

} // namespace

class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void noCommandNamesTheCommandsOfHelp()
    {
        const Help h = help();
        QVERIFY(h.commands.size() >= 5);
        const Run run = gstz({});
        QCOMPARE(run.code, 2);
        QCOMPARE(run.err,
                 QStringLiteral("gstz: no command given (%1); see --help\n")
                         .arg(listed(h.commands, QStringLiteral("or"))));
    }

    // Each option that --help gives for some commands only is refused, with the same list, by a
    // command it does not name; and accepted as far as the command line goes by those it names.
    void optionsApplyAsHelpSays()
    {
        const Help h = help();
        QVERIFY(h.takers.contains(QStringLiteral("pretty")));
        QVERIFY(h.takers.contains(QStringLiteral("from")));
        for (auto it = h.takers.cbegin(); it != h.takers.cend(); ++it) {
            if (it.value().isEmpty() || it.key() == QLatin1String("help")
                || it.key() == QLatin1String("version"))
                continue;
            for (const QString &command : h.commands) {
                QStringList args {command, QStringLiteral("--") + it.key()};
                if (it.key() == QLatin1String("from"))
                    args << QStringLiteral("json");
                const Run run = gstz(args + QStringList {QStringLiteral("/nonexistent/in.json")});
                const QString refusal =
                        QStringLiteral("gstz: --%1 applies to %2 only\n")
                                .arg(it.key(), listed(it.value(), QStringLiteral("and")));
                if (it.value().contains(command))
                    QVERIFY2(run.err != refusal, qPrintable(command + QLatin1Char(' ') + it.key()));
                else
                    QVERIFY2(run.code == 2 && run.err == refusal,
                             qPrintable(command + QLatin1Char(' ') + it.key() + QStringLiteral(": ")
                                        + run.err));
            }
        }
    }
};

QUELVO_TEST_MAIN(TestCommandLine)
#include "tst_commandline.moc"
