#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <climits>
#include <optional>

namespace veltramo::cli {

struct Context;
class Invocation;

// A whole-number option's accepted values.
struct NumberRange {
    int min = 0;
    int max = INT_MAX;
};

// One option of a command, declared once: parsing, --help and the program's command list all come
// from it.
struct OptionDeclaration {
    QString name;      // without the dashes
    QString valueName; // empty: a switch
    QString help;
    std::optional<NumberRange> range; // set: the value must be a whole number in range
    bool repeatable = false;          // given more than once, every value is kept (values())

    static OptionDeclaration flag(const QString &name, const QString &help) { return {name, {}, help, {}, false}; }
    static OptionDeclaration value(const QString &name, const QString &valueName, const QString &help)
    {
        return {name, valueName, help, {}, false};
    }
    static OptionDeclaration number(const QString &name, const QString &valueName, NumberRange range,
                                    const QString &help)
    {
        return {name, valueName, help, range, false};
    }
    OptionDeclaration repeated() const
    {
        OptionDeclaration o = *this;
        o.repeatable = true;
        return o;
    }
};

struct ArgumentDeclaration {
    QString name; // as the synopsis shows it, e.g. "OUT.dat"
    QString help;
    bool optional = false; // only the last arguments may be optional
};

struct Command {
    QString name;
    QString summary;
    QList<OptionDeclaration> options;
    QList<ArgumentDeclaration> arguments;
    int (*run)(Context &, const Invocation &) = nullptr;
    bool needsGui = false; // lays out text (fonts): runs under a GUI application without a window
};

// A command line checked against its command's declaration.
class Invocation {
public:
    Invocation() = default;
    Invocation(const Command *command, QHash<QString, QStringList> values, QStringList arguments);

    const Command &command() const { return *m_command; }
    bool isSet(const QString &option) const { return m_values.contains(option); }
    // The option's value; empty when it was not given.
    QString value(const QString &option) const { return m_values.value(option).value(0); }
    // Every value of a repeatable option, in the order given.
    QStringList values(const QString &option) const { return m_values.value(option); }
    // A number option's value (already checked against its range) or `fallback` when absent.
    int number(const QString &option, int fallback) const;
    QString argument(int index) const { return m_arguments.value(index); }

private:
    const Command *m_command = nullptr;
    QHash<QString, QStringList> m_values;
    QStringList m_arguments;
};

// What the command line asks for.
struct CommandLine {
    enum class Action { Run, Help, Version, UsageError };
    Action action = Action::UsageError;
    const Command *command = nullptr; // null: the program as a whole (help, errors before the command)
    Invocation invocation;
    QString appDir;
    QString configDir;
    QString error; // for UsageError: what is wrong, in one line
};

// `arguments` without the program name.
CommandLine parseCommandLine(const QStringList &arguments, const QList<Command> &commands);

// "read [--port PORT] ... OUT.dat"
QString synopsis(const Command &command);
QString programHelp(const QList<Command> &commands);
QString commandHelp(const Command &command);
// The error, the usage line of the command (or of the program) and where to read more.
QString usageErrorText(const QString &error, const Command *command);

} // namespace veltramo::cli
