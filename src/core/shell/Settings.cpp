/*
 * Works out the program's folders and loads and saves its small settings files. resolveFolders
 * must run first, since every other function builds its paths from appDir or configDir. Setup
 * values come from "language/mysetup.ini" in the settings folder, which is copied once from the
 * installation. The two flag files are raw bytes: Setting.ini as 16-bit values read with LeReader,
 * BatchFun.ini as one byte per flag. A missing or short flag file never stops the program; it
 * falls back to zeros or to the default flags.
 */
#include "shell/Settings.h"

#include "data/AtomicFile.h"
#include "data/ByteIo.h"
#include "shell/ProfileFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QLocale>
#include <QStandardPaths>

namespace veltramo {

namespace {
// Every setup key is read from and written to this one section.
const QString kSetupSection = QStringLiteral("language");
}

QString defaultAppDir() { return defaultAppDirFor(QCoreApplication::applicationDirPath()); }

QString defaultAppDirFor(const QString &executableDir)
{
    // The "data" folder beside the executable is preferred, so a program run from the build tree
    // finds its data without installing.
    const QDir dir(executableDir);
    const QString beside = dir.filePath(QStringLiteral("data"));
    if (QFileInfo(beside).isDir())
        return beside;
    // Relative to the executable, so that an installation works under any prefix.
    return QDir::cleanPath(dir.filePath(QStringLiteral(VELTRAMO_INSTALLED_DATA_DIR)));
}

QString defaultConfigDir()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("veltramo"));
}

void resolveFolders(ProgramState &state, const QString &appDirOption, const QString &configDirOption)
{
    // Precedence for each folder: a non-empty command-line option, then a non-empty environment
    // variable, then the default.
    auto pick = [](const QString &option, const char *env, const QString &fallback) {
        if (!option.isEmpty())
            return option;
        const QString fromEnv = qEnvironmentVariable(env);
        return fromEnv.isEmpty() ? fallback : fromEnv;
    };
    // absolutePath pins a relative option or variable to the current directory once, so later
    // changes of directory do not move the folders.
    state.appDir = QDir(pick(appDirOption, "VELTRAMO_APP_DIR", defaultAppDir())).absolutePath();
    state.configDir = QDir(pick(configDirOption, "VELTRAMO_CONFIG_DIR", defaultConfigDir())).absolutePath();
}

int languageFromLocale()
{
    const QLocale l = QLocale::system();
    // Only Chinese as used in China picks Chinese; any other Chinese locale gets English.
    return l.language() == QLocale::Chinese && l.territory() == QLocale::China ? kChinese : kEnglish;
}

void setLanguage(ProgramState &state, int languageIndex)
{
    // Any index other than kChinese becomes English, so state.languageIndex only ever holds one of
    // the two.
    state.languageIndex = languageIndex == kChinese ? kChinese : kEnglish;
}

QString languageFileName(int languageIndex)
{
    return languageIndex == kChinese ? QStringLiteral("chinese.ini") : QStringLiteral("english.ini");
}

QString languageFileText(const ProgramState &state, const QString &section, const QString &key)
{
    const QString path =
        QDir(state.appDir).filePath(QStringLiteral("language/") + languageFileName(state.languageIndex));
    // The profile lookup yields an empty value when the file, section or key is missing, and
    // trimmed() strips any leftover blanks.
    return ProfileFile::read(path, section, key).trimmed();
}

QString setupFilePath(const ProgramState &state)
{
    return QDir(state.configDir).filePath(QStringLiteral("language/mysetup.ini"));
}

bool parseProfileBool(const QString &text)
{
    const QString t = text.trimmed();
    // Examples: "TRUE" is true, "False" is false, "2" and "0.5" are true, "0" is false, and text
    // such as "yes" is not a number and so is false.
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    bool ok = false;
    // The C locale reads numbers the same way whatever the system locale is.
    const double v = QLocale::c().toDouble(t, &ok);
    return ok && v != 0;
}

void loadSetup(ProgramState &state)
{
    const QString path = setupFilePath(state);
    // Only the first run copies the installation's template; once the file exists, the user's copy
    // is never replaced. If the template cannot be read, nothing is written and every key reads as
    // empty.
    if (!QFile::exists(path)) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QByteArray initial;
        if (readWholeFile(QDir(state.appDir).filePath(QStringLiteral("language/mysetup.ini")), &initial))
            writeFileAtomically(path, initial);
    }
    auto value = [&](const char *key) { return ProfileFile::read(path, kSetupSection, QLatin1String(key)).trimmed(); };
    // Each key falls back to a safe value when it is missing or not a number, since toInt() gives
    // 0: Handshaking is clamped to 0..3 (a value of 7 becomes 3), and any StopBit other than 2
    // means 1.
    state.isFirstRun = parseProfileBool(value("IsFirstRun"));
    state.port = value("comPort");
    state.handshaking = qBound(0, value("Handshaking").toInt(), 3);
    state.stopBits = value("StopBit").toInt() == 2 ? 2 : 1;
}

bool writeSetupKey(const ProgramState &state, const QString &key, const QString &value)
{
    const QString path = setupFilePath(state);
    // The "language" subfolder may not exist yet.
    QDir().mkpath(QFileInfo(path).absolutePath());
    return ProfileFile::write(path, kSetupSection, key, value);
}

void loadCapabilityFlags(ProgramState &state)
{
    // Cleared first, so a missing or too-short file leaves every flag at zero rather than keeping
    // older values.
    state.capabilityFlags.fill(0);
    QByteArray bytes;
    // Fewer than 10 bytes is refused outright instead of reading a partial set of values.
    if (!readWholeFile(QDir(state.configDir).filePath(QStringLiteral("Setting.ini")), &bytes, 10) || bytes.size() < 10)
        return;
    LeReader r(bytes);
    for (auto &f : state.capabilityFlags)
        f = r.i16();
}

bool saveCapabilityFlags(const ProgramState &state)
{
    QByteArray bytes;
    LeWriter w(bytes);
    for (qint16 f : state.capabilityFlags)
        w.i16(f);
    QDir().mkpath(state.configDir);
    return writeFileAtomically(QDir(state.configDir).filePath(QStringLiteral("Setting.ini")), bytes);
}

std::array<quint8, kBatchFlags> defaultBatchFlags()
{
    std::array<quint8, kBatchFlags> flags{};
    // Ten of the twenty flags are on by default, the rest off.
    for (int i : {0, 1, 2, 3, 4, 7, 8, 13, 16, 17})
        flags[i] = 1;
    return flags;
}

void loadBatchFlags(ProgramState &state)
{
    const QString path = QDir(state.configDir).filePath(QStringLiteral("BatchFun.ini"));
    QByteArray bytes;
    // A missing file is created with the defaults, so the next run finds it.
    if (!QFile::exists(path)) {
        state.batchFlags = defaultBatchFlags();
        saveBatchFlags(state); // a write error is ignored: the flags in memory stay
        return;
    }
    // A file that cannot be read or is shorter than 20 bytes gives the defaults in memory only;
    // the file on disk is left as it is.
    if (!readWholeFile(path, &bytes, kBatchFlags) || bytes.size() < kBatchFlags) {
        state.batchFlags = defaultBatchFlags();
        return;
    }
    // Only the first 20 bytes are used.
    for (int i = 0; i < kBatchFlags; ++i)
        state.batchFlags[i] = quint8(bytes[i]);
}

bool saveBatchFlags(const ProgramState &state)
{
    QDir().mkpath(state.configDir);
    // The flags are written as their raw bytes, the same layout loadBatchFlags reads back.
    return writeFileAtomically(QDir(state.configDir).filePath(QStringLiteral("BatchFun.ini")),
                               QByteArray(reinterpret_cast<const char *>(state.batchFlags.data()), kBatchFlags));
}

} // namespace veltramo
