/*
 * Parses the argument list in two passes against the declared commands and builds their help and
 * usage texts from the same declarations. A first QCommandLineParser reads only the global options
 * and stops at the first positional word, the command's name; a second parser then reads the whole
 * line with that name removed, against the global options plus the command's own, so global
 * options may stand on either side of the name. checkDeclared adds what Qt does not check:
 * repeats, number ranges and the count of positional arguments. The help texts are laid out by
 * wrap and table.
 */
#include "cli/CommandLine.h"

#include <QCommandLineParser>

#include <algorithm>

namespace veltramo::cli {

namespace {

const QString kProgram = QStringLiteral("veltramo-cli");
// The line width wrap fills up to unless a caller gives another.
constexpr int kHelpWidth = 100;
constexpr int kWidestLabel = 20; // a longer label puts its help on the next line

// Options every command takes, before or after the command's name.
QList<OptionDeclaration> globalOptions()
{
    return {
        OptionDeclaration::value(QStringLiteral("app-dir"), QStringLiteral("DIR"),
                                 QStringLiteral("installation data: band templates, language files, dec.tbl (default: "
                                                "data/ beside the program, or VELTRAMO_APP_DIR)")),
        OptionDeclaration::value(QStringLiteral("config-dir"), QStringLiteral("DIR"),
                                 QStringLiteral("settings the program writes: mysetup.ini, Setting.ini (default: "
                                                "~/.config/veltramo, or VELTRAMO_CONFIG_DIR)")),
    };
}

const QString kHelp = QStringLiteral("help");
const QString kVersion = QStringLiteral("version");

// One-letter names get a single dash ("-h"), longer ones two ("--pdf").
QString dashed(const QString &name) { return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name; }

QString optionLabel(const OptionDeclaration &o)
{
    // An option with a value shows it after a space, e.g. "--paper SIZE"; a switch shows only its
    // dashed name.
    return o.valueName.isEmpty() ? dashed(o.name) : dashed(o.name) + QLatin1Char(' ') + o.valueName;
}

void addOptions(QCommandLineParser &parser, const QList<OptionDeclaration> &declared)
{
    for (const OptionDeclaration &o : declared)
        parser.addOption(o.valueName.isEmpty() ? QCommandLineOption(o.name, o.help)
                                               : QCommandLineOption(o.name, o.help, o.valueName));
    // Each parser gets -h/--help and --version besides the declared options, so both are
    // recognised before and after the command's name.
    parser.addOption(QCommandLineOption(QStringList{QStringLiteral("h"), kHelp}));
    parser.addOption(QCommandLineOption(kVersion));
}

// The parser's complaint in our words where we can tell what it was.
QString parseError(const QCommandLineParser &parser, const QStringList &arguments,
                   const QList<OptionDeclaration> &declared)
{
    // Only the first unknown option is reported.
    if (!parser.unknownOptionNames().isEmpty())
        return QStringLiteral("unknown option %1").arg(dashed(parser.unknownOptionNames().first()));
    for (const OptionDeclaration &o : declared) {
        // Qt only misses a value when the option was the last word.
        if (!o.valueName.isEmpty() && !arguments.isEmpty() && arguments.last() == dashed(o.name))
            return QStringLiteral("%1 needs a value").arg(dashed(o.name));
        // A switch written as "--name=value" is reported as taking no value; since every word is
        // scanned, this message is only reached when the parse has already failed.
        if (o.valueName.isEmpty() && std::any_of(arguments.begin(), arguments.end(), [&](const QString &a) {
                return a.startsWith(dashed(o.name) + QLatin1Char('='));
            }))
            return QStringLiteral("%1 takes no value").arg(dashed(o.name));
    }
    // Anything not recognised above falls back to Qt's own error text.
    return parser.errorText();
}

// Returns an empty string when value is a whole number inside o.range, which must be set. With a
// finite upper bound a non-number and an out-of-range number get the same text, e.g. for range
// 1-16 both "x" and "20" give "must be 1-16"; only an open range (max INT_MAX) tells "needs a
// number" apart from "must be N or more".
QString numberError(const OptionDeclaration &o, const QString &value)
{
    bool ok = false;
    const int n = value.toInt(&ok);
    const NumberRange r = *o.range;
    if (ok && n >= r.min && n <= r.max)
        return {};
    if (r.max != INT_MAX)
        return QStringLiteral("%1 must be %2-%3").arg(dashed(o.name)).arg(r.min).arg(r.max);
    if (!ok)
        return QStringLiteral("%1 needs a number").arg(dashed(o.name));
    return QStringLiteral("%1 must be %2 or more").arg(dashed(o.name)).arg(r.min);
}

// Checks what the parser accepted against the declaration: repeats, numbers, the arguments.
QString checkDeclared(const QCommandLineParser &parser, const QList<OptionDeclaration> &declared,
                      const Command &command)
{
    for (const OptionDeclaration &o : declared) {
        const QStringList values = parser.values(o.name);
        // A switch has no values, so its count is how often its name appears in optionNames; an
        // option with a value counts its values.
        const qsizetype given = o.valueName.isEmpty() ? parser.optionNames().count(o.name) : values.size();
        if (given > 1 && !o.repeatable)
            return QStringLiteral("%1 may be given only once").arg(dashed(o.name));
        // Every value of a repeatable option is range-checked, and the first failure is returned.
        if (o.range)
            for (const QString &v : values)
                if (const QString e = numberError(o, v); !e.isEmpty())
                    return e;
    }
    const QStringList positional = parser.positionalArguments();
    // Since only the last arguments may be optional, the first missing required one sits at index
    // positional.size(); e.g. with two required arguments and one given, the message names the
    // second.
    const qsizetype required = std::count_if(command.arguments.begin(), command.arguments.end(),
                                             [](const ArgumentDeclaration &a) { return !a.optional; });
    if (positional.size() < required)
        return QStringLiteral("%1 needs %2").arg(command.name, command.arguments.at(positional.size()).name);
    // For surplus arguments the message names the last declared argument and the first word beyond
    // it.
    if (positional.size() > command.arguments.size())
        return QStringLiteral("%1 takes %2; %3 is one too many")
            .arg(command.name,
                 command.arguments.isEmpty() ? QStringLiteral("no arguments") : command.arguments.last().name,
                 positional.at(command.arguments.size()));
    return {};
}

// Words of `text` on lines of at most `width - indent` characters; the lines after the first are
// indented by `indent` spaces.
QString wrap(const QString &text, int indent, int width = kHelpWidth)
{
    QString result, line;
    for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // A line breaks only when it already holds a word, so a single word longer than the width
        // stays whole on its own line. The test counts the indent: indent 6, a line of 90
        // characters and a 5-letter word give 6+90+1+5 = 102 > 100, so the word moves to the next
        // line.
        if (!line.isEmpty() && indent + line.size() + 1 + word.size() > width) {
            // The indent is written after the break, for the following line; the first line gets
            // none here because the caller has already placed it.
            result += line + QLatin1Char('\n') + QString(indent, QLatin1Char(' '));
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    return result + line;
}

// "  LABEL   help" rows with the help wrapped in its own column.
QString table(const QList<std::pair<QString, QString>> &rows)
{
    // Labels longer than kWidestLabel do not widen the column; their help starts on the next line
    // instead.
    int labelWidth = 0;
    for (const auto &[label, help] : rows)
        if (label.size() <= kWidestLabel)
            labelWidth = qMax(labelWidth, int(label.size()));
    // Two leading spaces, the label column and a two-space gap; e.g. a widest label of 14
    // characters puts the help at column 18.
    const int helpColumn = 2 + labelWidth + 2;
    QString s;
    for (const auto &[label, help] : rows) {
        s += QStringLiteral("  ") + label;
        // Only a label over kWidestLabel can exceed labelWidth; if every label is that long,
        // labelWidth stays 0 and each help starts on its own line.
        if (label.size() > labelWidth)
            s += QLatin1Char('\n') + QString(helpColumn, QLatin1Char(' '));
        else
            s += QString(helpColumn - 2 - label.size(), QLatin1Char(' '));
        s += wrap(help, helpColumn) + QLatin1Char('\n');
    }
    return s;
}

QString programSynopsis()
{
    QStringList parts{kProgram};
    for (const OptionDeclaration &o : globalOptions())
        parts << QLatin1Char('[') + optionLabel(o) + QLatin1Char(']');
    parts << QStringLiteral("COMMAND [OPTIONS] [ARGS]");
    return parts.join(QLatin1Char(' '));
}

} // namespace

Invocation::Invocation(const Command *command, QHash<QString, QStringList> values, QStringList arguments)
    : m_command(command), m_values(std::move(values)), m_arguments(std::move(arguments))
{}

// No range check here: checkDeclared has already checked the value during parsing; an absent
// option returns fallback.
int Invocation::number(const QString &option, int fallback) const
{
    return isSet(option) ? value(option).toInt() : fallback;
}

CommandLine parseCommandLine(const QStringList &arguments, const QList<Command> &commands)
{
    CommandLine line;
    // Each failure marks line as a usage error with a one-line message and returns a copy; command
    // stays set once it has been found, so the usage text can name it.
    auto error = [&line](const QString &what) {
        line.action = CommandLine::Action::UsageError;
        line.error = what;
        return line;
    };

    // First the options before the command, up to the command's name.
    QCommandLineParser head;
    // ParseAsPositionalArguments makes every word from the first positional one on positional, so
    // this parser never sees the command's options.
    head.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    addOptions(head, globalOptions());
    // kProgram is prepended because QCommandLineParser takes the first word as the program's name.
    if (!head.parse(QStringList{kProgram} + arguments)) {
        // An unknown option that some command declares was put before the command's name; the
        // message says where it belongs instead of calling it unknown.
        for (const Command &c : commands)
            for (const OptionDeclaration &o : c.options)
                if (head.unknownOptionNames().value(0) == o.name)
                    return error(QStringLiteral("%1 goes after the command's name").arg(dashed(o.name)));
        return error(parseError(head, arguments, globalOptions()));
    }
    // --version before the command's name wins over anything after it.
    if (head.isSet(kVersion)) {
        line.action = CommandLine::Action::Version;
        return line;
    }
    const QStringList positional = head.positionalArguments();
    if (positional.isEmpty()) {
        // Without a command, --help asks for the program's help; anything else is an error.
        if (head.isSet(kHelp)) {
            line.action = CommandLine::Action::Help;
            return line;
        }
        return error(QStringLiteral("no command given"));
    }
    // There is no break, so if two commands shared a name the last one would be taken.
    for (const Command &c : commands)
        if (c.name == positional.first())
            line.command = &c;
    if (!line.command)
        return error(QStringLiteral("unknown command: %1").arg(positional.first()));

    // Then the whole line without the command's name: global options may come after it too.
    const qsizetype at = arguments.size() - positional.size();
    const QStringList rest = arguments.mid(0, at) + arguments.mid(at + 1);
    const QList<OptionDeclaration> declared = globalOptions() + line.command->options;
    QCommandLineParser parser;
    addOptions(parser, declared);
    // Errors are judged against rest, so the "needs a value" check looks at the last word of rest.
    if (!parser.parse(QStringList{kProgram} + rest))
        return error(parseError(parser, rest, declared));
    // Help given before or after the name shows the command's help, because line.command is now
    // set.
    if (parser.isSet(kHelp) || head.isSet(kHelp)) {
        line.action = CommandLine::Action::Help;
        return line;
    }
    if (parser.isSet(kVersion)) {
        line.action = CommandLine::Action::Version;
        return line;
    }
    if (const QString e = checkDeclared(parser, declared, *line.command); !e.isEmpty())
        return error(e);

    // Only the command's own options go into the Invocation; the global ones are taken out as
    // appDir and configDir.
    QHash<QString, QStringList> values;
    for (const OptionDeclaration &o : line.command->options)
        if (parser.isSet(o.name))
            values.insert(o.name, parser.values(o.name));
    line.invocation = Invocation(line.command, std::move(values), parser.positionalArguments());
    line.appDir = parser.value(QStringLiteral("app-dir"));
    line.configDir = parser.value(QStringLiteral("config-dir"));
    line.action = CommandLine::Action::Run;
    return line;
}

// Repeatable options get "..." after their brackets and optional arguments are bracketed.
QString synopsis(const Command &command)
{
    QStringList parts{command.name};
    for (const OptionDeclaration &o : command.options)
        parts << QLatin1Char('[') + optionLabel(o) + QLatin1Char(']') +
                     (o.repeatable ? QStringLiteral("...") : QString());
    for (const ArgumentDeclaration &a : command.arguments)
        parts << (a.optional ? QLatin1Char('[') + a.name + QLatin1Char(']') : a.name);
    return parts.join(QLatin1Char(' '));
}

QString programHelp(const QList<Command> &commands)
{
    QString s = QStringLiteral("usage: ") + programSynopsis() + QLatin1Char('\n');
    s += QStringLiteral("       %1 COMMAND --help\n       %1 --version\n\ncommands:\n").arg(kProgram);
    for (const Command &c : commands)
        s += QStringLiteral("  ") + wrap(synopsis(c), 4) + QStringLiteral("\n      ") + wrap(c.summary, 6) +
             QLatin1Char('\n');
    QList<std::pair<QString, QString>> rows;
    for (const OptionDeclaration &o : globalOptions())
        rows.append({optionLabel(o), o.help});
    s += QStringLiteral("\noptions of every command:\n") + table(rows);
    s += QStringLiteral(
        "\nexit status: 0 success, 1 failure (the program's message on standard error), 2 usage error\n");
    return s;
}

QString commandHelp(const Command &command)
{
    // Wrapped synopsis lines are indented by "usage: " (7), the program's name and a space, so
    // they line up under the command's name.
    QString s = QStringLiteral("usage: %1 ").arg(kProgram) + wrap(synopsis(command), 7 + kProgram.size() + 1) +
                QStringLiteral("\n\n") + wrap(command.summary, 0) + QLatin1Char('\n');
    QList<std::pair<QString, QString>> rows;
    for (const ArgumentDeclaration &a : command.arguments)
        rows.append({a.name, a.help});
    for (const OptionDeclaration &o : command.options)
        rows.append({optionLabel(o), o.help});
    if (!rows.isEmpty())
        s += QLatin1Char('\n') + table(rows);
    QStringList global;
    for (const OptionDeclaration &o : globalOptions())
        global << optionLabel(o);
    s +=
        QStringLiteral("\noptions of every command: %1 (%2 --help)\n").arg(global.join(QStringLiteral(", ")), kProgram);
    return s;
}

QString usageErrorText(const QString &error, const Command *command)
{
    // Errors found before a command is known show the program's synopsis and its help hint.
    if (!command)
        return QStringLiteral("%1\nusage: %2\nTry '%3 --help'.\n").arg(error, programSynopsis(), kProgram);
    return QStringLiteral("%1\nusage: %2 %3\nTry '%2 %4 --help'.\n")
        .arg(error, kProgram, synopsis(*command), command->name);
}

} // namespace veltramo::cli
