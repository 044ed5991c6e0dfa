// Generates the installation data that follows from the program's own rules: the band templates
// (the default document of each band) and the DCS code table "dec.tbl".
#include "data/Document.h"
#include "data/AtomicFile.h"
#include "shell/ProgramState.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

using namespace veltramo;

namespace {

QByteArray decTable()
{
    // Octal DCS code numbers: 50 below 0400 stored as the byte, 33 above stored as value - 256.
    static const int low[] = {017,  023,  025,  026,  031,  032,  036,  043,  047,  050,  051,  053,  054,
                              055,  065,  071,  072,  073,  074,  0114, 0115, 0116, 0122, 0125, 0131, 0132,
                              0134, 0135, 0143, 0145, 0152, 0155, 0156, 0162, 0165, 0172, 0174, 0205, 0212,
                              0223, 0225, 0226, 0243, 0244, 0245, 0246, 0251, 0252, 0255, 0261};
    static const int high[] = {0411, 0412, 0413, 0423, 0431, 0432, 0445, 0446, 0452, 0454, 0455,
                               0462, 0464, 0465, 0466, 0503, 0506, 0516, 0523, 0526, 0532, 0546,
                               0565, 0606, 0612, 0624, 0627, 0631, 0632, 0654, 0662, 0664, 0703};
    QByteArray out;
    for (int v : low)
        out.append(char(v));
    for (int v : high)
        out.append(char(v - 256));
    out.append(QByteArray(107 - out.size(), '\0'));
    return out;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: veltramo-mkdata DATA_DIR\n";
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    dir.mkpath(QStringLiteral("Init"));
    for (int code = 0; code < 4; ++code) {
        ProgramState state; // no application folder: only the defaults table applies
        state.bandText = BandTextOfCode(code);
        state.UpdateBandLimits();
        applyImageDefaults(state);
        CopyWorkingToSaved(state);
        if (!writeFileAtomically(dir.filePath(QStringLiteral("Init/ZEPHA_%1.dat").arg(code)), serialize(state.saved)))
            return 1;
    }
    return writeFileAtomically(dir.filePath(QStringLiteral("dec.tbl")), decTable()) ? 0 : 1;
}
