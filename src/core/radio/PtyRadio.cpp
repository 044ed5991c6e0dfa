#include "radio/PtyRadio.h"

#ifdef Q_OS_UNIX

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <pty.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

namespace veltramo {

namespace {

void addNanos(timespec &t, long long ns)
{
    t.tv_nsec += ns;
    while (t.tv_nsec >= 1000000000L) {
        t.tv_nsec -= 1000000000L;
        ++t.tv_sec;
    }
}

timespec now()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t;
}

bool before(const timespec &a, const timespec &b)
{
    return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

void sleepUntil(const timespec &t)
{
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &t, nullptr) == EINTR) {
    }
}

} // namespace

PtyRadio::PtyRadio(VirtualRadio &radio, int baud) : m_radio(radio), m_baud(baud) {}

PtyRadio::~PtyRadio()
{
    stop();
    if (m_slave >= 0)
        ::close(m_slave);
    if (m_master >= 0)
        ::close(m_master);
}

bool PtyRadio::open(QString *error)
{
    char name[256] = {};
    if (::openpty(&m_master, &m_slave, name, nullptr, nullptr) != 0) {
        if (error)
            *error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    // Raw bytes both ways: no echo, no line editing, no CR/LF translation.
    termios t{};
    tcgetattr(m_slave, &t);
    cfmakeraw(&t);
    tcsetattr(m_slave, TCSANOW, &t);
    // The radio keeps the slave open itself so that the line survives programs coming and going.
    m_path = QString::fromLocal8Bit(name);
    return true;
}

void PtyRadio::start()
{
    m_stop = false;
    m_thread = std::thread([this] { serve(); });
}

void PtyRadio::stop()
{
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
}

void PtyRadio::vanish()
{
    stop();
    for (int *fd : {&m_slave, &m_master}) {
        if (*fd >= 0)
            ::close(*fd);
        *fd = -1;
    }
}

void PtyRadio::serve()
{
    const long long byteNs = m_baud > 0 ? 10LL * 1000000000LL / m_baud : 0;
    // Byte times are about a millisecond; the default timer slack would blur them.
    ::prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
    char buf[512];
    while (!m_stop) {
        pollfd p{m_master, POLLIN, 0};
        if (::poll(&p, 1, 50) <= 0)
            continue;
        const ssize_t n = ::read(m_master, buf, sizeof buf);
        if (n <= 0) {
            ::usleep(10000); // no program on the line right now
            continue;
        }
        m_in += n;
        if (byteNs > 0) {
            // The bytes take their time on the wire before the radio has heard them all.
            timespec done = now();
            addNanos(done, byteNs * n);
            sleepUntil(done);
        }
        QByteArray reply;
        {
            std::lock_guard<std::mutex> guard(m_lock);
            reply = m_radio.receive(QByteArray(buf, int(n)));
        }
        if (reply.isEmpty())
            continue;
        if (byteNs == 0) {
            for (qsizetype off = 0; off < reply.size();) {
                const ssize_t w = ::write(m_master, reply.constData() + off, size_t(reply.size() - off));
                if (w <= 0)
                    break;
                off += w;
            }
        } else {
            timespec next = now();
            for (char c : reply) {
                addNanos(next, byteNs);
                if (before(now(), next))
                    sleepUntil(next);
                if (::write(m_master, &c, 1) != 1)
                    break;
            }
        }
        m_out += reply.size();
    }
}

} // namespace veltramo

#endif // Q_OS_UNIX
