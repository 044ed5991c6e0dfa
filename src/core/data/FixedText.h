#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <cstring>

namespace veltramo {

// The one place where text fields are written and read back. A field of N characters is N raw
// bytes; the raw bytes are kept as they stand so that padding, NULs and stale bytes survive a
// load and save unchanged.
QByteArray writeTextBytes(const QByteArray &text, int size, bool withNul);
QByteArray readTextBytes(const char *data, int size);

// Characters map byte-for-byte (Latin-1) so that every stored byte survives a round trip.
inline QByteArray toFieldBytes(const QString &text) { return text.toLatin1(); }
inline QString fromFieldBytes(const QByteArray &bytes) { return QString::fromLatin1(bytes); }

template <int N>
struct FixedText {
    std::array<char, N> bytes{};

    static constexpr int size = N;

    // Text, then one NUL, cut to N, padded with blanks: the program's only way of writing text.
    void write(const QByteArray &text) { assign(writeTextBytes(text, N, true)); }
    void write(const QString &text) { write(toFieldBytes(text)); }
    // Text cut to N and padded with blanks but without the NUL (a few fields are stored so).
    void writeNoNul(const QByteArray &text) { assign(writeTextBytes(text, N, false)); }
    void writeNoNul(const QString &text) { writeNoNul(toFieldBytes(text)); }

    // Trailing blanks removed, then cut before the first NUL.
    QByteArray read() const { return readTextBytes(bytes.data(), N); }
    QString text() const { return fromFieldBytes(read()); }

    QByteArray raw() const { return QByteArray(bytes.data(), N); }
    void setRaw(const QByteArray &raw)
    {
        bytes.fill(0);
        std::memcpy(bytes.data(), raw.constData(), std::min<qsizetype>(raw.size(), N));
    }

    bool operator==(const FixedText &) const = default;

private:
    void assign(const QByteArray &b) { std::memcpy(bytes.data(), b.constData(), N); }
};

} // namespace veltramo
