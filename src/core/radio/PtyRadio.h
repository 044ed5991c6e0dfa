#pragma once

#include "radio/VirtualRadio.h"

#include <QString>

#include <atomic>
#include <mutex>
#include <thread>

namespace veltramo {

// A VirtualRadio behind a pseudo-terminal, served by a thread of its own. With a baud rate the
// radio takes as long as a real line to hear a request and to send its reply, byte by byte.
class PtyRadio {
public:
    PtyRadio(VirtualRadio &radio, int baud = 0);
    ~PtyRadio();

    // Opens the pseudo-terminal; false with the system's reason.
    bool open(QString *error = nullptr);
    QString path() const { return m_path; }
    void start();
    void stop();
    // The device goes away as a pulled USB adapter does: the radio stops and the pseudo-terminal
    // is closed, so its name disappears and the program's descriptor reports a hang-up.
    void vanish();

    // Bytes heard and sent since start.
    qint64 bytesIn() const { return m_in; }
    qint64 bytesOut() const { return m_out; }
    // The radio is touched only under this lock while the thread runs.
    std::mutex &lock() { return m_lock; }

private:
    void serve();

    VirtualRadio &m_radio;
    int m_baud;
    int m_master = -1;
    int m_slave = -1;
    QString m_path;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::atomic<qint64> m_in{0};
    std::atomic<qint64> m_out{0};
    std::mutex m_lock;
};

} // namespace veltramo
