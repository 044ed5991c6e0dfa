#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

namespace veltramo {

// Faults a technician meets on the bench, switchable one by one.
struct RadioFaults {
    int ignoreHandshakes = 0;     // the first N "PROGRAM" get no answer
    bool wrongLengthOnce = false; // the next read reply carries a wrong length byte
    int extraBytes = 0;           // this many stray bytes after every reply
    bool junkOnce = false;        // one stray byte before the next reply
    int silenceAfter = -1;        // after N replies the radio falls silent (-1: never)
    bool noEndAck = false;        // "E" is not acknowledged
    int dropWrite = 0;            // the Nth write block of the run is acknowledged but not stored (0: none)
};

// The radio's side of the programming protocol: a 4096-byte memory, identification and the
// replies of the wire format. It is a pure byte machine: feed it what arrives, send what it returns.
class VirtualRadio {
public:
    static constexpr int kMemorySize = 4096;

    VirtualRadio();

    QByteArray memory;
    QString model = QStringLiteral("ZEPHA");
    int band = 2;
    QString firmware = QStringLiteral("V300");
    quint8 writtenFlags = 0;
    RadioFaults faults;

    // The password at 0ABCh (at most 4 characters; empty clears it).
    void setPassword(const QString &password);
    // The identification block as the radio sends it, also mirrored into its memory at 0A50h.
    QByteArray identification() const;

    // Bytes from the line; returns the bytes the radio answers (possibly none).
    QByteArray receive(const QByteArray &bytes);

    // Every complete request, in order, for tests.
    QList<QByteArray> requests;
    // Runs after every "E" (the dump of veltramo-radio).
    std::function<void()> onEnd;

private:
    QByteArray answer(const QByteArray &request);
    QByteArray finish(QByteArray reply);

    QByteArray m_input;
    int m_handshakesSeen = 0;
    int m_replies = 0;
    int m_writesSeen = 0;
};

} // namespace veltramo
