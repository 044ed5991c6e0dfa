#pragma once

#include <QString>

#include <optional>
#include <utility>

namespace veltramo {

// Something the program tells the user: the program's own message text as the first line and,
// when there is more to say, the facts beneath it (the port, the system's reason, what to do).
// The desktop shows it as a message box with the icon of its kind; the command line writes
// results to stdout and everything else to stderr.
struct Notice {
    enum class Kind { Information, Warning, Error, Result };
    Kind kind = Kind::Information;
    QString text;
    QString detail;

    static Notice information(QString t, QString d = {}) { return {Kind::Information, std::move(t), std::move(d)}; }
    static Notice warning(QString t, QString d = {}) { return {Kind::Warning, std::move(t), std::move(d)}; }
    static Notice error(QString t, QString d = {}) { return {Kind::Error, std::move(t), std::move(d)}; }
    static Notice result(QString t, QString d = {}) { return {Kind::Result, std::move(t), std::move(d)}; }

    bool operator==(const Notice &) const = default;
};

// Where notices go; the program's top level (main window, command line) formats them.
class NoticeSink {
public:
    virtual ~NoticeSink() = default;
    virtual void notify(const Notice &notice) = 0;
};

// What an operation that can fail returns: true, or false with the notice that says why.
class Outcome {
public:
    Outcome() = default;
    Outcome(Notice failure) : m_failure(std::move(failure)) {}
    explicit operator bool() const { return !m_failure; }
    const Notice &notice() const { return *m_failure; }

private:
    std::optional<Notice> m_failure;
};

} // namespace veltramo
