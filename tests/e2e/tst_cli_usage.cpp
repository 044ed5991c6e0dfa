// The command line as scripts meet it: usage errors, both option spellings, help and version.
#include "support/CliProcess.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestCliUsage : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    QString path(const QString &name) const { return m_dir.filePath(name); }

    // A fresh settings folder: no port has ever been chosen.
    CliRun cli(const QStringList &args, const QByteArray &input = QByteArray())
    {
        // The global options go before the test's own arguments; the input bytes become standard
        // input, which stays empty when none are given.
        return runCli(QStringList{"--app-dir", VELTRAMO_TEST_DATA_DIR, "--config-dir", path("config")} + args,
                      cliEnvironment(), m_dir.path(), input);
    }

    static QByteArray bytesOf(const QString &file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void usageErrors_data()
    {
        // clang-format off
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");    // the first line on stderr
        QTest::addColumn<QString>("usageOf");    // the usage line that follows: a command, or empty for the program

        // An empty usageOf stands for the program's general usage line, which begins "usage:
        // veltramo-cli [".
        QTest::newRow("no command") << QStringList{} << "no command given" << "";
        QTest::newRow("unknown command") << QStringList{"frobnicate"} << "unknown command: frobnicate" << "";
        // A command option placed before the command gets its own message rather than "unknown
        // option".
        QTest::newRow("command option before the command")
            << QStringList{"--port", "/dev/ttyUSB0", "read", "x.dat"} << "--port goes after the command's name" << "";
        QTest::newRow("unknown global option") << QStringList{"--verbose", "show", "a.dat"} << "unknown option --verbose"
                                               << "";
        // A global option after the command is still parsed, and when it lacks a value the usage
        // shown is the command's.
        QTest::newRow("global option without value")
            << QStringList{"show", "a.dat", "--app-dir"} << "--app-dir needs a value" << "show";

        QTest::newRow("new without file") << QStringList{"new"} << "new needs OUT.dat" << "new";
        // Band codes run from 0 to 3; 4, -1 given as --band=-1, and a non-number all give the same
        // message.
        QTest::newRow("band out of range") << QStringList{"new", "--band", "4", "x.dat"} << "--band must be 0-3" << "new";
        QTest::newRow("band= out of range") << QStringList{"new", "--band=-1", "x.dat"} << "--band must be 0-3" << "new";
        QTest::newRow("band not a number") << QStringList{"new", "--band", "two", "x.dat"} << "--band must be 0-3" << "new";
        QTest::newRow("band without value") << QStringList{"new", "x.dat", "--band"} << "--band needs a value" << "new";
        // A repeated option is refused even when the two spellings differ.
        QTest::newRow("band twice") << QStringList{"new", "--band", "1", "--band=2", "x.dat"}
                                    << "--band may be given only once" << "new";

        QTest::newRow("show two files") << QStringList{"show", "a.dat", "b.dat"}
                                        << "show takes FILE.dat; b.dat is one too many" << "show";
        QTest::newRow("show unknown option") << QStringList{"show", "--xml", "a.dat"} << "unknown option --xml" << "show";
        // Switches such as --json take no value, so the joined spelling is an error for them.
        QTest::newRow("switch with a value") << QStringList{"show", "--json=yes", "a.dat"} << "--json takes no value"
                                             << "show";

        QTest::newRow("retries not a number") << QStringList{"read", "--port", "/dev/null", "--retries", "x", "x.dat"}
                                              << "--retries needs a number" << "read";
        // --retries tells its two errors apart: x needs a number, while -1 must be 0 or more.
        QTest::newRow("retries negative") << QStringList{"read", "--port=/dev/null", "--retries=-1", "x.dat"}
                                          << "--retries must be 0 or more" << "read";
        QTest::newRow("port twice") << QStringList{"read", "--port", "/dev/a", "--port", "/dev/b", "x.dat"}
                                    << "--port may be given only once" << "read";
        QTest::newRow("read without file") << QStringList{"read", "--port", "/dev/null"} << "read needs OUT.dat"
                                           << "read";
        // The fresh settings folder holds no chosen port, so read, write and info each stop with
        // this message and exit code 2.
        QTest::newRow("read without port") << QStringList{"read", "x.dat"}
                                           << "no port: give --port or choose one with Set COM" << "read";
        QTest::newRow("write without port") << QStringList{"write", "x.dat"}
                                            << "no port: give --port or choose one with Set COM" << "write";
        QTest::newRow("info without port") << QStringList{"info"} << "no port: give --port or choose one with Set COM"
                                           << "info";
        QTest::newRow("info takes no password") << QStringList{"info", "--password", "1234"}
                                                << "unknown option --password" << "info";
        // Standard input is empty here: nothing to read the password from.
        QTest::newRow("password - without a line")
            << QStringList{"read", "--port", "/dev/null", "--password", "-", "x.dat"}
            << "--password -: no password line on standard input" << "read";
        QTest::newRow("ports with an argument") << QStringList{"ports", "COM1"}
                                                << "ports takes no arguments; COM1 is one too many" << "ports";
        // clang-format on
    }
    void usageErrors()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        QFETCH(QString, usageOf);
        const CliRun r = cli(args);
        QCOMPARE(r.exitCode, 2);
        const QStringList lines = r.errLines();
        // Checking the size first keeps at(0) and at(1) from reading past the end when stderr is
        // short; stderr is printed on failure.
        QVERIFY2(lines.size() >= 2, qPrintable(r.err));
        QCOMPARE(lines.at(0), message);
        // The usage line is matched by prefix only, either the program's or the named command's.
        QVERIFY2(lines.at(1).startsWith(usageOf.isEmpty() ? QStringLiteral("usage: veltramo-cli [")
                                                          : QStringLiteral("usage: veltramo-cli %1").arg(usageOf)),
                 qPrintable(lines.at(1)));
        QVERIFY(r.out.isEmpty());
        // No row may leave x.dat behind, whichever command was refused.
        QVERIFY(!QFile::exists(path("x.dat")));
    }

    // Both spellings of an option's value, for the command's and the global options.
    void optionValueSpellings_data()
    {
        // clang-format off
        QTest::addColumn<QStringList>("args");
        QTest::newRow("--band VALUE") << QStringList{"new", "--band", "0", "spelled.dat"};
        QTest::newRow("--band=VALUE") << QStringList{"new", "--band=0", "spelled.dat"};
        // Options may also follow the file name.
        QTest::newRow("options after the file") << QStringList{"new", "spelled.dat", "--band=0"};
        // A global option in the joined spelling is accepted after the command's name.
        QTest::newRow("--app-dir=DIR after the command")
            << QStringList{"new", "--app-dir=" VELTRAMO_TEST_DATA_DIR, "--band", "0", "spelled.dat"};
        // clang-format on
    }
    void optionValueSpellings()
    {
        QFETCH(QStringList, args);
        QFile::remove(path("spelled.dat"));
        // runCli is called directly so that --config-dir uses the joined spelling too; only the
        // last row passes --app-dir.
        const CliRun r = runCli(QStringList{"--config-dir=" + path("config")} + args, cliEnvironment(), m_dir.path());
        QCOMPARE(r.exitCode, 0);
        // new with band 0 prints that band's range, 136 - 174 MHz.
        QVERIFY2(r.out.contains(QStringLiteral("136 - 174 MHz")), qPrintable(r.out + r.err));
        // The new file must equal the band 0 initial file in the test data byte for byte.
        QCOMPARE(bytesOf(path("spelled.dat")), bytesOf(QStringLiteral(VELTRAMO_TEST_DATA_DIR "/Init/ZEPHA_0.dat")));
    }

    void help_data()
    {
        // clang-format off
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("usage"); // the first line
        QTest::addColumn<QStringList>("mentions");

        // Each entry is the synopsis of one command or global option, and the general help must
        // contain each of them.
        const QStringList everyCommand{"new [--band CODE] OUT.dat", "show [--json] FILE.dat",
                                       "read [--port PORT] [--password PW] [--retries N] [--search] [--trace FILE] OUT.dat",
                                       "write [--port PORT]", "info [--port PORT] [--json] [--trace FILE]", "ports",
                                       "--app-dir DIR", "--config-dir DIR"};
        const QString program = "usage: veltramo-cli [--app-dir DIR] [--config-dir DIR] COMMAND [OPTIONS] [ARGS]";
        QTest::newRow("--help") << QStringList{"--help"} << program << everyCommand;
        QTest::newRow("-h") << QStringList{"-h"} << program << everyCommand;

        // The read help must warn that a password on the command line is visible in the process
        // list and name both other ways to give it: - and the VELTRAMO_PASSWORD variable.
        const QStringList read{"OUT.dat", "--port PORT", "--password PW", "--retries N", "--search", "--trace FILE",
                               "visible to other users in the process list", "give - to type it without echo",
                               "VELTRAMO_PASSWORD"};
        // Help wins over what is missing (OUT.dat) and wherever it stands.
        QTest::newRow("read --help") << QStringList{"read", "--help"} << "usage: veltramo-cli read [--port PORT]" << read;
        QTest::newRow("--help read") << QStringList{"--help", "read"} << "usage: veltramo-cli read [--port PORT]" << read;
        // Even a bad --retries value doesn't win over -h.
        QTest::newRow("read -h with a bad value")
            << QStringList{"read", "--retries", "x", "-h"} << "usage: veltramo-cli read [--port PORT]" << read;
        QTest::newRow("write --help") << QStringList{"write", "--help"} << "usage: veltramo-cli write [--port PORT]"
                                      << QStringList{"FILE.dat", "process list"};
        // new's help lists the band codes with their frequency ranges.
        QTest::newRow("new --help") << QStringList{"new", "--help"} << "usage: veltramo-cli new [--band CODE] OUT.dat"
                                    << QStringList{"0 (136 - 174 MHz)", "3 (446 - 447", "start-up band"};
        QTest::newRow("show --help") << QStringList{"show", "--help"} << "usage: veltramo-cli show [--json] FILE.dat"
                                     << QStringList{"--json", "FILE.dat"};
        QTest::newRow("info --help") << QStringList{"info", "--help"} << "usage: veltramo-cli info [--port PORT]"
                                     << QStringList{"--json", "--trace FILE"};
        QTest::newRow("ports --help") << QStringList{"ports", "--help"} << "usage: veltramo-cli ports"
                                      << QStringList{"USB"};
        // clang-format on
    }
    void help()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, usage);
        QFETCH(QStringList, mentions);
        const CliRun r = cli(args);
        // Help exits with 0 and writes only to standard output.
        QCOMPARE(r.exitCode, 0);
        QVERIFY2(r.err.isEmpty(), qPrintable(r.err));
        QVERIFY2(r.out.startsWith(usage), qPrintable(r.out));
        // simplified() turns every run of whitespace into one space, so a phrase broken across
        // lines still matches.
        const QString flat = r.out.simplified(); // help text is wrapped
        for (const QString &m : mentions)
            QVERIFY2(flat.contains(m), qPrintable(m));
    }

    void version_data()
    {
        // clang-format off
        QTest::addColumn<QStringList>("args");
        QTest::newRow("--version") << QStringList{"--version"};
        // --version is honoured after a command as well.
        QTest::newRow("after a command") << QStringList{"ports", "--version"};
        // clang-format on
    }
    void version()
    {
        QFETCH(QStringList, args);
        const CliRun r = cli(args);
        QCOMPARE(r.exitCode, 0);
        // VELTRAMO_VERSION is a string literal joined at compile time; the output must be exactly
        // the program name, the version and one newline.
        QCOMPARE(r.out, QStringLiteral("veltramo-cli " VELTRAMO_VERSION "\n"));
        QVERIFY(r.err.isEmpty());
    }

    // The README lists the commands as the program's own --help does, word for word.
    void readmeShowsTheHelp()
    {
        const CliRun r = cli({"--help"});
        QCOMPARE(r.exitCode, 0);
        const QString readme = QString::fromUtf8(bytesOf(QStringLiteral(VELTRAMO_SOURCE_DIR "/README.md")));
        // The help is searched for as a whole fenced block, so any change in wording, wrapping or
        // the final newline fails the test.
        QVERIFY2(readme.contains("```\n" + r.out + "```\n"),
                 "README.md's command list differs from `veltramo-cli --help`: paste the help into it");
    }
};

QTEST_MAIN(TestCliUsage)
#include "tst_cli_usage.moc"
