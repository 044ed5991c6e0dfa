#pragma once

#include "shell/ProgramState.h"

#include <QString>
#include <QStringList>

namespace veltramo {

// Folders: the application folder holds read-only installation data, the settings folder what the
// program writes. Command-line values win over the environment, which wins over the defaults.
QString defaultAppDir();
// The application folder of a program in `executableDir`: its "data" folder in the build tree, else
// the installed share/veltramo relative to it (returned even when missing, so errors name it).
QString defaultAppDirFor(const QString &executableDir);
QString defaultConfigDir();
void resolveFolders(ProgramState &state, const QString &appDirOption, const QString &configDirOption);

// Language index of the system locale: 2 for Chinese (PRC), 1 for anything else.
int languageFromLocale();
void setLanguage(ProgramState &state, int languageIndex);
QString languageFileName(int languageIndex);
// A value of the current language file ("language/english.ini" or "chinese.ini"); empty when missing.
QString languageFileText(const ProgramState &state, const QString &section, const QString &key);

// "language/mysetup.ini" in the settings folder, copied from the installation the first time.
QString setupFilePath(const ProgramState &state);
void loadSetup(ProgramState &state);
bool writeSetupKey(const ProgramState &state, const QString &key, const QString &value);
// "true"/"false" in any letter case, or a number (non-zero is true).
bool parseProfileBool(const QString &text);

// "Setting.ini": the five capability flags, 10 bytes.
void loadCapabilityFlags(ProgramState &state);
bool saveCapabilityFlags(const ProgramState &state);

// "BatchFun.ini": the 20 batch-function flags; created with the defaults when missing.
void loadBatchFlags(ProgramState &state);
bool saveBatchFlags(const ProgramState &state);
std::array<quint8, kBatchFlags> defaultBatchFlags();

} // namespace veltramo
