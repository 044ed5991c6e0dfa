// veltramo-radio: a virtual radio on a pseudo-terminal, for demos, training and tests.
#include "data/AtomicFile.h"
#include "link/MemoryMap.h"
#include "radio/DemoRadio.h"
#include "radio/PtyRadio.h"
#include "radio/VirtualRadio.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include <csignal>
#include <cstdio>
#include <unistd.h>

using namespace veltramo;

namespace {

void usage(QTextStream &s)
{
    s << "usage: veltramo-radio [--model ZEPHA] [--band 2] [--firmware V300] [--password PW]\n"
         "                      [--written-flags N] [--memory FILE] [--dump FILE] [--baud N] [--link PATH]\n"
         "                      [--ignore-handshakes N] [--wrong-length-once] [--extra-bytes N]\n"
         "                      [--junk-once] [--silence-after N] [--no-end-ack] [--drop-write N]\n"
         "       veltramo-radio --help | --version\n"
         "Creates a pseudo-terminal, prints its path and answers the programming protocol until\n"
         "interrupted. --memory loads 4096 bytes of radio memory (default: a demo radio);\n"
         "--dump writes the memory after every end of a transfer; --baud paces the replies.\n";
}

// Reads the value after option i and moves i onto it. With {"--band", "2"} and i = 0, it stores 2
// and leaves i at 1. It fails when no value follows or the value is not an integer.
bool intOption(const QStringList &args, int &i, int *value)
{
    if (i + 1 >= args.size())
        return false;
    bool ok = false;
    *value = args.at(++i).toInt(&ok);
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout), err(stderr);
    // The program's own name is dropped, so index 0 is the first option.
    const QStringList args = app.arguments().mid(1);

    VirtualRadio radio;
    QString memoryFile, dumpFile, link, password;
    int baud = 0;
    // -1 means no --written-flags was given. The flags then come from the loaded memory further
    // down.
    int writtenFlags = -1;
    for (int i = 0; i < args.size(); ++i) {
        const QString a = args.at(i);
        bool ok = true;
        // Takes the next argument as the option's text and moves i past it. It returns false when
        // the option is the last argument.
        auto text = [&](QString *v) {
            if (i + 1 >= args.size())
                return false;
            *v = args.at(++i);
            return true;
        };
        int n = 0;
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            usage(out);
            return 0;
        } else if (a == QLatin1String("--version")) {
            out << "veltramo-radio " VELTRAMO_VERSION << Qt::endl;
            return 0;
        } else if (a == QLatin1String("--model")) {
            ok = text(&radio.model);
        } else if (a == QLatin1String("--band")) {
            // The band must fit in one byte, 0 to 255.
            ok = intOption(args, i, &radio.band) && radio.band >= 0 && radio.band <= 255;
        } else if (a == QLatin1String("--firmware")) {
            ok = text(&radio.firmware);
        } else if (a == QLatin1String("--password")) {
            ok = text(&password);
        } else if (a == QLatin1String("--written-flags")) {
            ok = intOption(args, i, &n) && n >= 0 && n <= 255;
            // Stored even when the check fails, but a failed check ends the program below before
            // the value is used.
            writtenFlags = n;
        } else if (a == QLatin1String("--memory")) {
            ok = text(&memoryFile);
        } else if (a == QLatin1String("--dump")) {
            ok = text(&dumpFile);
        } else if (a == QLatin1String("--baud")) {
            ok = intOption(args, i, &baud) && baud >= 0;
        } else if (a == QLatin1String("--link")) {
            ok = text(&link);
        } else if (a == QLatin1String("--ignore-handshakes")) {
            ok = intOption(args, i, &radio.faults.ignoreHandshakes);
        } else if (a == QLatin1String("--wrong-length-once")) {
            radio.faults.wrongLengthOnce = true;
        } else if (a == QLatin1String("--extra-bytes")) {
            ok = intOption(args, i, &radio.faults.extraBytes);
        } else if (a == QLatin1String("--junk-once")) {
            radio.faults.junkOnce = true;
        } else if (a == QLatin1String("--silence-after")) {
            ok = intOption(args, i, &radio.faults.silenceAfter);
        } else if (a == QLatin1String("--no-end-ack")) {
            radio.faults.noEndAck = true;
        } else if (a == QLatin1String("--drop-write")) {
            // A value below 1 counts as a bad option.
            ok = intOption(args, i, &radio.faults.dropWrite) && radio.faults.dropWrite >= 1;
        } else {
            ok = false;
        }
        // Exit code 2 means bad options, and 1 means a file or terminal failure.
        if (!ok) {
            err << "veltramo-radio: bad option " << a << Qt::endl;
            usage(err);
            return 2;
        }
    }

    if (!memoryFile.isEmpty()) {
        QByteArray m;
        QString why;
        // A file of any length other than kMemorySize is refused by the check below.
        if (!readWholeFile(memoryFile, &m, VirtualRadio::kMemorySize + 1, &why)) {
            err << "veltramo-radio: cannot read " << memoryFile << ": " << why << Qt::endl;
            return 1;
        }
        if (m.size() != VirtualRadio::kMemorySize) {
            err << "veltramo-radio: " << memoryFile << " is not " << VirtualRadio::kMemorySize << " bytes" << Qt::endl;
            return 1;
        }
        radio.memory = m;
    } else {
        // Without --memory, the demo memory for the chosen band is used, so --band must be parsed
        // before this point.
        radio.memory = demoMemory(radio.band);
    }
    if (!password.isEmpty())
        radio.setPassword(password);
    // Without --written-flags, the flags are the byte of the loaded memory at radioaddr::kEmbInfo.
    radio.writtenFlags = writtenFlags >= 0 ? quint8(writtenFlags) : quint8(radio.memory.at(radioaddr::kEmbInfo));

    if (!dumpFile.isEmpty()) {
        // The dump file is copied into the handler. The radio is captured by reference and lives
        // until main returns.
        radio.onEnd = [&radio, dumpFile] {
            if (!writeFileAtomically(dumpFile, radio.memory))
                std::fprintf(stderr, "veltramo-radio: cannot write %s\n", qPrintable(dumpFile));
        };
    }

    // Signals are taken by this thread alone, with sigwait below.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGHUP);
    // The signals are blocked before pty.start, so any thread it starts inherits the block. Only
    // sigwait below receives them.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    PtyRadio pty(radio, baud);
    QString reason;
    if (!pty.open(&reason)) {
        err << "veltramo-radio: cannot create a pseudo-terminal: " << reason << Qt::endl;
        return 1;
    }
    if (!link.isEmpty()) {
        // Whatever stands at the link path is removed first, so that QFile::link can create the
        // symbolic link there.
        QFile::remove(link);
        if (!QFile::link(pty.path(), link)) {
            err << "veltramo-radio: cannot create the link " << link << Qt::endl;
            return 1;
        }
    }
    pty.start();
    // The path is printed only after the radio is running, so a caller that reads it can open the
    // terminal at once.
    out << pty.path() << Qt::endl;

    int sig = 0;
    // Blocks until SIGINT, SIGTERM or SIGHUP. The radio is then stopped and the link removed
    // before the program exits with 0.
    sigwait(&stopSignals, &sig);
    pty.stop();
    if (!link.isEmpty())
        QFile::remove(link);
    return 0;
}
