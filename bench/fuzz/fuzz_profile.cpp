// Language and settings files of any content: looked up, written to and read back.
#include "FuzzSupport.h"

#include "shell/ProfileFile.h"
#include "shell/ProgramState.h"
#include "shell/Settings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace veltramo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ensureApplication();
    static QTemporaryDir dir;
    const QByteArray content(reinterpret_cast<const char *>(data), qsizetype(size));
    ProfileFile::lookup(content, QStringLiteral("Radio"), QStringLiteral("26000"));
    ProfileFile::lookup(content, QStringLiteral("MSG"), QStringLiteral("9010"));

    // As the setup file: read every key, write one, and it must read back.
    const QString path = QDir(dir.path()).filePath(QStringLiteral("language/mysetup.ini"));
    QDir().mkpath(QDir(dir.path()).filePath(QStringLiteral("language")));
    {
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(content);
    }
    ProgramState state;
    state.configDir = dir.path();
    state.appDir = dir.path();
    loadSetup(state);
    if (state.handshaking < 0 || state.handshaking > 3 || (state.stopBits != 1 && state.stopBits != 2))
        __builtin_trap();
    if (writeSetupKey(state, QStringLiteral("comPort"), QStringLiteral("/dev/ttyUSB7")) &&
        ProfileFile::read(path, QStringLiteral("language"), QStringLiteral("comPort")) != QLatin1String("/dev/ttyUSB7"))
        __builtin_trap();
    return 0;
}
