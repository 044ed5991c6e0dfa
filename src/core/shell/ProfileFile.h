#pragma once

#include <QString>

namespace veltramo {

// Private-profile ("ini") files as the program's settings and language files use them: sections in
// brackets, key=value lines, section and key names compared without regard to letter case, values
// trimmed. Writing a key keeps every other line of the file as it was.
class ProfileFile {
public:
    static QString read(const QString &path, const QString &section, const QString &key,
                        const QString &defaultValue = QString());
    static bool write(const QString &path, const QString &section, const QString &key, const QString &value);
    // Same lookup on text already in memory (used by the file reader and by tests).
    static QString lookup(const QByteArray &content, const QString &section, const QString &key,
                          const QString &defaultValue = QString());
};

} // namespace veltramo
