/*
 * Reads and writes single keys of an INI-style text file: section headers in brackets, key=value
 * lines beneath them. Sections and keys match case-insensitively, lines before the first header
 * belong to no section, and write rewrites the whole file through writeFileAtomically with CRLF
 * line ends.
 */
#include "shell/ProfileFile.h"

#include "data/AtomicFile.h"

#include <QFileInfo>
#include <QStringList>

namespace veltramo {

namespace {

QString sectionOf(const QString &line)
{
    const QString t = line.trimmed();
    if (t.startsWith(QLatin1Char('[')) && t.endsWith(QLatin1Char(']')))
        return t.mid(1, t.size() - 2).trimmed();
    return QString();
}

bool isSection(const QString &line) { return !sectionOf(line).isNull() && line.trimmed().startsWith(QLatin1Char('[')); }

QString keyOf(const QString &line)
{
    // Text before the first =, trimmed; a line without = gives a null string, which only an empty
    // key could match, so callers also require a non-empty key.
    const int eq = line.indexOf(QLatin1Char('='));
    return eq < 0 ? QString() : line.left(eq).trimmed();
}

QStringList linesOf(const QByteArray &content)
{
    // A leading byte-order mark is dropped and CRLF becomes LF; a lone CR stays in the line.
    QString text = QString::fromUtf8(content);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text.split(QLatin1Char('\n'));
}

} // namespace

QString ProfileFile::lookup(const QByteArray &content, const QString &section, const QString &key,
                            const QString &defaultValue)
{
    bool inSection = false;
    for (const QString &line : linesOf(content)) {
        if (isSection(line)) {
            inSection = sectionOf(line).compare(section, Qt::CaseInsensitive) == 0;
            continue;
        }
        // The first matching key wins, and a later header with the same section name switches the
        // search back on.
        if (inSection && keyOf(line).compare(key, Qt::CaseInsensitive) == 0 && !keyOf(line).isEmpty())
            return line.mid(line.indexOf(QLatin1Char('=')) + 1).trimmed();
    }
    return defaultValue;
}

QString ProfileFile::read(const QString &path, const QString &section, const QString &key, const QString &defaultValue)
{
    QByteArray content;
    if (!readWholeFile(path, &content))
        return defaultValue;
    return lookup(content, section, key, defaultValue);
}

bool ProfileFile::write(const QString &path, const QString &section, const QString &key, const QString &value)
{
    QByteArray content;
    // A file that exists but cannot be read would be replaced by this one key.
    if (!readWholeFile(path, &content) && QFileInfo::exists(path))
        return false;
    QStringList lines = content.isEmpty() ? QStringList() : linesOf(content);
    // The final line break leaves an empty last line, dropped so the rewrite does not add a blank
    // line each time.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();

    // A line break inside a value would start a line of its own (another key or section).
    auto oneLine = [](QString t) {
        t.replace(QLatin1Char('\r'), QLatin1Char(' '));
        t.replace(QLatin1Char('\n'), QLatin1Char(' '));
        return t;
    };
    const QString entry = oneLine(key) + QLatin1Char('=') + oneLine(value);
    int sectionLine = -1;
    int insertAt = -1;
    bool inSection = false;
    for (int i = 0; i < lines.size(); ++i) {
        if (isSection(lines[i])) {
            // Only the first section of that name is edited; the search ends at the next header
            // after it.
            if (inSection)
                break;
            inSection = sectionOf(lines[i]).compare(section, Qt::CaseInsensitive) == 0;
            if (inSection)
                sectionLine = insertAt = i;
            continue;
        }
        if (!inSection)
            continue;
        if (keyOf(lines[i]).compare(key, Qt::CaseInsensitive) == 0 && !keyOf(lines[i]).isEmpty()) {
            lines[i] = entry;
            return writeFileAtomically(path, (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
        }
        // insertAt tracks the last non-blank line of the section, so a new key goes after it and
        // before any separating blank lines, e.g. [A], x=1, blank, [B] puts y=2 right after x=1.
        if (!lines[i].trimmed().isEmpty())
            insertAt = i;
    }
    if (sectionLine < 0) {
        lines << QLatin1Char('[') + section + QLatin1Char(']') << entry;
    } else {
        lines.insert(insertAt + 1, entry);
    }
    return writeFileAtomically(path, (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
}

} // namespace veltramo
