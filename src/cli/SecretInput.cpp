#include "cli/SecretInput.h"

#include <cerrno>
#include <cstdio>
#include <iterator>

#ifdef Q_OS_UNIX
#include <csignal>
#include <termios.h>
#include <unistd.h>
#endif

namespace veltramo::cli {

namespace {

// Longer than any password a radio holds, short enough that a stream without line ends stops.
constexpr qsizetype kMaxLine = 1024;

#ifdef Q_OS_UNIX
// A signal during the prompt must not leave the user's terminal without echo; the handler can only
// reach the saved modes through a file-level variable.
struct termios savedModes;
constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

void restoreTerminalAndStop(int signal)
{
    ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &savedModes);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// Echo off (the line end still shows) until the object goes.
class NoEcho {
public:
    NoEcho()
    {
        if (::tcgetattr(STDIN_FILENO, &savedModes) != 0)
            return;
        for (size_t i = 0; i < std::size(kStopSignals); ++i) {
            struct sigaction a = {};
            a.sa_handler = restoreTerminalAndStop;
            sigemptyset(&a.sa_mask);
            ::sigaction(kStopSignals[i], &a, &m_previous[i]);
        }
        struct termios quiet = savedModes;
        quiet.c_lflag &= ~tcflag_t(ECHO);
        quiet.c_lflag |= ECHONL;
        m_active = ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet) == 0;
    }
    ~NoEcho()
    {
        if (m_active)
            ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &savedModes);
        for (size_t i = 0; i < std::size(kStopSignals); ++i)
            ::sigaction(kStopSignals[i], &m_previous[i], nullptr);
    }
    NoEcho(const NoEcho &) = delete;
    NoEcho &operator=(const NoEcho &) = delete;

private:
    bool m_active = false;
    struct sigaction m_previous[std::size(kStopSignals)] = {};
};
#endif

// Reads byte by byte so that nothing after the line is taken from the input.
std::optional<QByteArray> readLine()
{
    QByteArray line;
    for (;;) {
        char c = 0;
#ifdef Q_OS_UNIX
        const ssize_t n = ::read(STDIN_FILENO, &c, 1);
        if (n < 0 && errno == EINTR)
            continue;
#else
        const int got = std::fgetc(stdin);
        const int n = got == EOF ? 0 : 1;
        c = char(got);
#endif
        if (n <= 0)
            return line.isEmpty() ? std::nullopt : std::optional<QByteArray>(line);
        if (c == '\n')
            break;
        if (line.size() >= kMaxLine)
            return std::nullopt;
        line.append(c);
    }
    if (line.endsWith('\r'))
        line.chop(1);
    return line;
}

} // namespace

std::optional<QByteArray> readSecretLine(const char *prompt)
{
#ifdef Q_OS_UNIX
    if (::isatty(STDIN_FILENO)) {
        std::fputs(prompt, stderr);
        std::fflush(stderr);
        NoEcho quiet;
        return readLine();
    }
#else
    Q_UNUSED(prompt);
#endif
    return readLine();
}

} // namespace veltramo::cli
