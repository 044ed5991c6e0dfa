/*
 * Writes text into a fixed-size field and reads it back: writing pads with blanks, reading drops
 * trailing blanks and then cuts at the first NUL.
 */
#include "data/FixedText.h"

namespace veltramo {

QByteArray writeTextBytes(const QByteArray &text, int size, bool withNul)
{
    QByteArray out = text;
    if (withNul)
        out.append('\0');
    // The NUL is cut along with the text, so 8 characters into 8 bytes leave no NUL.
    out.truncate(size);
    while (out.size() < size)
        out.append(' ');
    return out;
}

QByteArray readTextBytes(const char *data, int size)
{
    int end = size;
    while (end > 0 && data[end - 1] == ' ')
        --end;
    const void *nul = std::memchr(data, '\0', end);
    if (nul)
        end = int(static_cast<const char *>(nul) - data);
    return QByteArray(data, end);
}

} // namespace veltramo
