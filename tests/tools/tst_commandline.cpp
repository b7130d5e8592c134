// The command line of gstz is made from one table: --help, the message for no command and the
// message for an option a command does not take must name the same commands and options, and
// the values an option takes read the same in its help and in its error.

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

Run gstz(const QStringList &args, const QString &language = QStringLiteral("C.UTF-8"))
{
    QProcess p;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"LANG", "LC_ALL", "LC_MESSAGES"})
        environment.insert(QLatin1String(name), language);
    environment.remove(QStringLiteral("LANGUAGE"));
    p.setProcessEnvironment(environment);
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

// What --help says: the commands it lists with how many files the first way of calling each
// names, and per option the commands named before its text (none: every command).
struct Help
{
    QStringList commands;
    QMap<QString, int> files;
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
        // "  diff A B         what changed ...", a long call alone on its line.
        const QStringList call = line.mid(2)
                                         .section(QStringLiteral("  "), 0, 0)
                                         .split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (call.isEmpty() || h.commands.contains(call.first()))
            continue;
        h.commands << call.first();
        h.files[call.first()] = int(call.size()) - 1;
    }
    // "  --pretty             xml: indent the document." and its continuation lines.
    const QString options =
            text.section(QStringLiteral("Options:\n"), 1).section(QStringLiteral("\n\n"), 0, 0);
    const QRegularExpression optionLine(
            QStringLiteral("^  (?:-\\w, )?--([\\w-]+)(?: <\\w+>)? +(.*)$"));
    QMap<QString, QString> texts; // each option's, its continuation lines joined
    QString option;
    for (const QString &line : options.split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch m = optionLine.match(line);
        if (m.hasMatch())
            texts[option = m.captured(1)] = m.captured(2);
        else if (!option.isEmpty())
            texts[option] += QLatin1Char(' ') + line.trimmed();
    }
    for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
        const QRegularExpressionMatch prefix =
                QRegularExpression(QStringLiteral("^([a-z-]+(?:, [a-z-]+)*): ")).match(it.value());
        h.takers[it.key()] =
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

    // Each option is accepted, as far as the command line goes, by the commands that take it,
    // and refused with the list of those by every other; --help names the same list.
    void optionsApplyToTheirCommands_data()
    {
        QTest::addColumn<QStringList>("option"); // with a value it takes
        QTest::addColumn<QStringList>("takers");
        QTest::addColumn<bool>("readsNothing");
        const QStringList readers {"xml",    "json", "summary", "check",
                                   "report", "diff", "parts",   "replace-parts"};
        QTest::newRow("output") << QStringList {"-o", "/nonexistent/out"}
                                << QStringList {"xml",    "json",   "summary",
                                                "check",  "report", "diff",
                                                "fields", "parts",  "replace-parts"}
                                << false;
        QTest::newRow("pretty") << QStringList {"--pretty"} << QStringList {"xml"} << false;
        QTest::newRow("template") << QStringList {"--template"} << QStringList {"json"} << true;
        QTest::newRow("lenient") << QStringList {"--lenient"}
                                 << QStringList {"xml", "json", "replace-parts"} << false;
        QTest::newRow("json") << QStringList {"--json"}
                              << QStringList {"summary", "check", "diff", "fields"} << false;
        QTest::newRow("from") << QStringList {"--from", "xml"} << readers << false;
        QTest::newRow("encoding") << QStringList {"--encoding", "windows-1252"}
                                  << QStringList {"replace-parts"} << false;
        QTest::newRow("labels") << QStringList {"--labels"} << QStringList {"parts"} << false;
        QTest::newRow("set-totals")
                << QStringList {"--set-totals"} << QStringList {"replace-parts"} << false;
        QTest::newRow("port") << QStringList {"--port", "8080"} << QStringList {"edit"} << false;
        QTest::newRow("no-browser")
                << QStringList {"--no-browser"} << QStringList {"edit"} << false;
    }

    void optionsApplyToTheirCommands()
    {
        QFETCH(QStringList, option);
        QFETCH(const QStringList, takers);
        QFETCH(bool, readsNothing);
        const Help h = help();
        const QString name =
                QString(option.first()).remove(QRegularExpression(QStringLiteral("^-+")));
        const QString longName = name == QLatin1String("o") ? QStringLiteral("output") : name;
        if (takers == QStringList {"edit"} && !h.commands.contains(QStringLiteral("edit")))
            QSKIP("gstz edit is not built");
        QVERIFY2(h.takers.contains(longName), qPrintable(longName));
        QCOMPARE(h.takers.value(longName),
                 takers.size() == h.commands.size() ? QStringList() : takers);
        const QString refusal = QStringLiteral("gstz: --%1 applies to %2 only\n")
                                        .arg(longName, listed(takers, QStringLiteral("and")));
        for (const QString &command : h.commands) {
            QStringList files;
            for (int i = readsNothing ? 0 : h.files.value(command); i > 0; --i)
                files << QStringLiteral("/nonexistent/in.json");
            const Run run = gstz(QStringList {command} + option + files);
            const QByteArray what = (command + QLatin1Char(' ') + option.join(QLatin1Char(' '))
                                     + QStringLiteral(": ") + run.err)
                                            .toUtf8();
            if (takers.contains(command))
                QVERIFY2(run.code != 2, what.constData()); // it reads the file, or fails to
            else
                QVERIFY2(run.code == 2 && run.err == refusal, what.constData());
        }
    }

    // The values an option takes from a fixed set are listed alike in its help and in the
    // error for any other, in either language.
    void valuesListedAlike_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("said"); // on standard error, or in the help, its lines joined

        const QString en = QStringLiteral("C.UTF-8");
        const QString de = QStringLiteral("de_DE.UTF-8");
        const QStringList help {QStringLiteral("--help")};
        QTest::newRow("from help") << en << help << 0
                                   << "replace-parts: read FILE as <form> (json or xml), not as "
                                      "its first non-blank character says ('<': xml).";
        QTest::newRow("from help, de")
                << de << help << 0
                << "replace-parts: DATEI als <Form> lesen (json oder xml), statt sie nach ihrem "
                   "ersten Zeichen, das kein Leerzeichen ist, zu erkennen ('<': xml).";
        QTest::newRow("from wrong") << en << QStringList {"xml", "--from", "JSON", "-"} << 2
                                    << "gstz: --from takes json or xml";
        QTest::newRow("from wrong, de") << de << QStringList {"xml", "--from", "yaml", "-"} << 2
                                        << "gstz: --from erwartet json oder xml";
        QTest::newRow("encoding help")
                << en << help << 0
                << "replace-parts: read the CSV in <name>: utf-8 (the default) or windows-1252.";
        QTest::newRow("encoding help, de")
                << de << help << 0
                << "replace-parts: die CSV in <Name> lesen: utf-8 (Vorgabe) oder windows-1252.";
        QTest::newRow("encoding wrong")
                << en << QStringList {"replace-parts", "--encoding", "latin1", "-", "p.csv"} << 2
                << "gstz: --encoding takes utf-8 or windows-1252";
        QTest::newRow("encoding wrong, de")
                << de << QStringList {"replace-parts", "--encoding", "", "-", "p.csv"} << 2
                << "gstz: --encoding nimmt utf-8 oder windows-1252";
    }

    void valuesListedAlike()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, arguments);
        QFETCH(int, code);
        QFETCH(QString, said);
        const Run run = gstz(arguments, language);
        QCOMPARE(run.code, code);
        if (code == 0)
            QVERIFY2(run.out.simplified().contains(said), qPrintable(run.out));
        else
            QCOMPARE(run.err, said + QLatin1Char('\n'));
    }

    // The checks of the command line come in one order, whichever option they concern: an option
    // the command does not take, its files, then each option's value.
    void firstErrorWins_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("error");

        QTest::newRow("option before files")
                << QStringList {"fields", "--from", "yaml", "a", "b"}
                << "--from applies to xml, json, summary, check, report, diff, parts and "
                   "replace-parts only";
        QTest::newRow("files before values")
                << QStringList {"xml", "--from", "yaml", "-o", "a", "-o", "b"}
                << "no input FILE given (- reads standard input)";
        QTest::newRow("output before from")
                << QStringList {"replace-parts", "--from", "yaml", "--encoding", "x", "-o", "", "-",
                                "p.csv"}
                << "--output needs a file name";
        QTest::newRow("twice before empty")
                << QStringList {"xml", "-o", "", "-o", "b", "-"} << "--output given more than once";
        QTest::newRow("from before encoding")
                << QStringList {"replace-parts", "--encoding", "x", "--from", "yaml", "-", "p.csv"}
                << "--from takes json or xml";
        QTest::newRow("template: any file unexpected")
                << QStringList {"json", "--template", "-", "-"} << "unexpected argument \"-\"";
        QTest::newRow("template: then values")
                << QStringList {"json", "--template", "--from", "yaml"}
                << "--from takes json or xml";
        QTest::newRow("no file, standard input twice")
                << QStringList {"fields", "-", "-"}
                << "fields reads standard input for one file only";
    }

    void firstErrorWins()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, error);
        const Run run = gstz(arguments);
        QCOMPARE(run.err, QStringLiteral("gstz: ") + error + QLatin1Char('\n'));
        QCOMPARE(run.code, 2);
    }
};

QUELVO_TEST_MAIN(TestCommandLine)
#include "tst_commandline.moc"
