#pragma once
// A program of the build run as a user runs it, for the tests that drive the converter.

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

/// What one run gave: its exit code (-1 when it crashed or did not end in time) and its output.
struct ProgramRun
{
    int code = -1;
    QByteArray out;
    QByteArray err;
};

/// The environment of a run in the language of @p lang (a LANG value): nothing else that names
/// a language is left, so that the tests do not depend on the machine's.
inline QProcessEnvironment speaking(const QString &lang)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("LANG"), lang);
    return env;
}

/// @p program with @p args and @p input on its standard input, speaking @p lang (the machine's
/// language when empty), in @p dir when given; waits at most @p seconds.
inline ProgramRun runProgram(const QString &program, const QStringList &args,
                             const QByteArray &input = {}, const QString &lang = {},
                             const QString &dir = {}, int seconds = 180)
{
    QProcess process;
    if (!lang.isEmpty())
        process.setProcessEnvironment(speaking(lang));
    if (!dir.isEmpty())
        process.setWorkingDirectory(dir);
    process.start(program, args);
    process.write(input);
    process.closeWriteChannel();
    const bool ended =
            process.waitForFinished(seconds * 1000) && process.exitStatus() == QProcess::NormalExit;
    return {ended ? process.exitCode() : -1, process.readAllStandardOutput(),
            process.readAllStandardError()};
}
