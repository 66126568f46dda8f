/*
 * Turns the program's arguments into a complete request or a translated usage error, and builds
 * the short and long help texts. The parser picks a command from one table, looks each option up
 * in another and writes its value into the request. Rules that depend on several options wait
 * until all arguments are read, since options may come in any order, and the file checks come last
 * because they need the final names. The first error ends the parse. File names are kept both as
 * text and, where decoding lost bytes, as the raw bytes given, and lookups on disk prefer the raw
 * form.
 */
#include "command_line.h"

#include "combo_entry.h"
#include "nes_header.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// QT_TRANSLATE_NOOP only marks a literal for extraction and leaves it unchanged, so the lookup
// happens here at run time. The context must be the same "CommandLine" the macro is given, or the
// text stays untranslated.
QString cliText(const char* text) {
    return QCoreApplication::translate("CommandLine", text);
}

// The raw bytes win when there are any, because the decoded text would then lead to a different
// file name. Otherwise the text is whole and is passed on as UTF-8.
fs::path localFsPath(const QString& name, const QByteArray& local) {
    return local.isEmpty() ? fs::u8path(name.toStdString()) : fs::path(local.toStdString());
}

// Empty when `name` is a file this program can read; else why not, translated.
QString whyUnreadable(const QString& name, const QByteArray& local) {
    const fs::path path = localFsPath(name, local);
    std::error_code error;
    // The overload with an error code reports a failure in `error` instead of throwing, which a
    // mere usage check has no handler for.
    const fs::file_status status = fs::status(path, error);
    // Tested before `error`, because a library may set the error code for a missing path too, and
    // the user should then get the translated wording and not the system's.
    if (status.type() == fs::file_type::not_found)
        return cliText(QT_TRANSLATE_NOOP("CommandLine", "no such file"));
    if (error)
        return QString::fromLocal8Bit(error.message().c_str());
    if (status.type() == fs::file_type::directory)
        return cliText(QT_TRANSLATE_NOOP("CommandLine", "it is a folder"));
    if (status.type() != fs::file_type::regular)
        return cliText(QT_TRANSLATE_NOOP("CommandLine", "it is not a regular file"));
    // Without raw bytes the text names the file exactly, so Qt can open it and supply the reason
    // itself. The stream further down is for names that only the raw bytes can reach.
    if (local.isEmpty()) {
        QFile file(name);
        return file.open(QIODevice::ReadOnly) ? QString() : file.errorString();
    }
    // A stream need not set errno when it fails to open. Clearing it first keeps an older,
    // unrelated error from being reported as the reason; a value still at zero falls back to the
    // general message.
    errno = 0;
    if (std::ifstream(path, std::ios::binary).is_open())
        return QString();
    return errno != 0 ? QString::fromLocal8Bit(std::strerror(errno))
                      : cliText(QT_TRANSLATE_NOOP("CommandLine", "it cannot be opened"));
}

// The bytes `name` was decoded from, when decoding lost some; empty when the text holds it.
QByteArray localBytes(const QString& name, const QByteArrayList& localArguments) {
    // Each argument is copied, not referenced, because the option prefix may be cut off it below.
    for (QByteArray local : localArguments) {
        // Cuts at the first '=', as the parser does with an inline value: "--dat=a=b.xml" leaves
        // "a=b.xml", which can then be compared with the parsed name.
        if (local.startsWith("--") && local.contains('='))
            local = local.mid(local.indexOf('=') + 1);
        // An argument counts when it decodes to this name but the name does not encode back to the
        // same bytes. If the round trip works, the text is enough and the result stays empty.
        if (!name.isEmpty() && QFile::decodeName(local) == name && QFile::encodeName(name) != local)
            return local;
    }
    return QByteArray();
}

// `takesValue` decides whether the parser uses up the next argument, so a wrong entry here would
// shift the reading of everything after it.
struct OptionSpec {
    const char* name;
    bool takesValue;
};

// A new option needs a row here and a branch in applyOption(). If it takes a value, it must also
// be in the list of each command that accepts it, unless the parser counts it among the common
// ones.
const OptionSpec OPTIONS[] = {
    {"--scripts", true},      {"--quiet", false},
    {"--old-adapter", false}, {"--mapper", true},
    {"--prg", true},          {"--chr", true},
    {"--mirroring", true},    {"--ram", true},
    {"--dumper", true},       {"--verify", false},
    {"--dat", true},          {"--header", true},
    {"--submapper", true},    {"--script-time-limit", true},
    {"--output", true},       {"--no-report", false},
    {"--database", true},
    {"--max-reads", true},    {"--seconds", true},
};

// One command of the program. `takesFile` means exactly one file name must be given; without it,
// none may be.
struct CommandSpec {
    const char* name;
    CliCommand command;
    bool takesFile;
    QStringList options; // besides --scripts, --dumper, --quiet and --old-adapter
};

// Finds a command by its exact, case-sensitive name, or returns nullptr. The table is static, so
// the pointer stays valid after the call and the parser can keep it until its end.
const CommandSpec* findCommand(const QString& name) {
    static const CommandSpec commands[] = {
        {"info", CliCommand::Info, false, {}},
        {"dump",
         CliCommand::Dump,
         true,
         {"--mapper", "--prg", "--chr", "--mirroring", "--ram", "--dat", "--header", "--submapper",
          "--script-time-limit", "--no-report", "--max-reads"}},
        {"read-ram",
         CliCommand::ReadRam,
         true,
         {"--mapper", "--ram", "--script-time-limit", "--max-reads"}},
        {"write-ram", CliCommand::WriteRam, true, {"--mapper", "--ram", "--script-time-limit"}},
        {"flash", CliCommand::Flash, true, {"--script-time-limit"}},
        {"check", CliCommand::Check, true, {"--dat"}},
        {"fix-header", CliCommand::FixHeader, true, {"--dat", "--header", "--output"}},
        {"contact-test", CliCommand::ContactTest, false, {"--seconds"}},
        {"flash-id", CliCommand::FlashId, false, {"--mapper", "--script-time-limit"}},
    };
    for (const CommandSpec& spec : commands) {
        if (name == QLatin1String(spec.name))
            return &spec;
    }
    return nullptr;
}

// Expects the bare name: the parser has to cut "=value" off first, or "--prg=256K" would not be
// found.
const OptionSpec* findOption(const QString& name) {
    for (const OptionSpec& spec : OPTIONS) {
        if (name == QLatin1String(spec.name))
            return &spec;
    }
    return nullptr;
}

// Writes a byte count in a form parseSize() reads back to the same number: 262144 becomes "256K"
// and 128 becomes "128B". It uses no M, so 1048576 is shown as "1024K".
QString sizeName(int bytes) {
    if (bytes == 0)
        return QStringLiteral("none");
    // Counts that are not whole kilobytes stay in bytes, since the division below would drop the
    // rest.
    if (bytes % 1024)
        return QString::number(bytes) + QLatin1Char('B');
    return QString::number(bytes / 1024) + QLatin1Char('K');
}

// The values a settings list holds, as a user would type them.
QString allowedSizes(const ComboEntry* table, std::size_t count) {
    QStringList names;
    for (std::size_t row = 0; row < count; ++row)
        names << sizeName(table[row].value);
    return names.join(QStringLiteral(", "));
}

// "4-SCREEN" is also accepted as "4screen": case and dashes do not matter.
int mirroringCode(const QString& text) {
    // The same folding is applied to the table's labels below, so the two sides meet whichever of
    // them has the dashes or capitals.
    const QString wanted = text.toLower().remove(QLatin1Char('-'));
    for (std::size_t row = 0; row < mirroringTableSize; ++row) {
        if (QString::fromLatin1(mirroringTable[row].label).toLower().remove(QLatin1Char('-')) ==
            wanted)
            return mirroringTable[row].value;
    }
    // The caller takes a negative code for an unknown word, so no row of the table may use a
    // negative value.
    return -1;
}

// Stores the parsed size even when it refuses it: -1 for text that is no size, or the count that
// is not in the list. The caller must therefore not use the request after a false.
bool takeSize(const QString& option, const QString& text, const ComboEntry* table,
              std::size_t count, int* bytes, QString* error) {
    *bytes = parseSize(text);
    if (*bytes >= 0 && settingsListHolds(table, count, *bytes))
        return true;
    *error =
        cliText(QT_TRANSLATE_NOOP("CommandLine", "%1: \"%2\" is not an allowed size; allowed: %3"))
            .arg(option, text, allowedSizes(table, count));
    return false;
}

// Starts from a fresh result, so the half-filled request of the failed parse does not reach the
// caller.
ParsedCommandLine usageError(const QString& error) {
    ParsedCommandLine parsed;
    parsed.outcome = ParsedCommandLine::UsageError;
    parsed.error = error;
    return parsed;
}

// Applies one option's value to the request; false with `error` set when it is not valid.
bool applyOption(const QString& name, const QString& value, CliRequest& request, QString* error) {
    if (name == QLatin1String("--scripts")) {
        // Paths are stored unchecked here; whether they exist is tested once the whole line is
        // read.
        request.scriptsDir = value;
    } else if (name == QLatin1String("--dumper")) {
        request.dumper = value;
    } else if (name == QLatin1String("--database")) {
        request.databaseDir = value;
    } else if (name == QLatin1String("--quiet")) {
        request.quiet = true;
    } else if (name == QLatin1String("--old-adapter")) {
        request.oldAdapter = true;
    } else if (name == QLatin1String("--mapper")) {
        bool ok = false;
        // Base 10 is fixed, so "0x10" is refused and "010" means ten. toInt() gives 0 on failure,
        // a valid mapper number, so `ok` has to be tested as well.
        request.mapper = value.toInt(&ok, 10);
        // Above 255 only with an NES 2.0 header, checked once all options are known.
        if (!ok || request.mapper < 0 || request.mapper > 4095) {
            *error =
                cliText(QT_TRANSLATE_NOOP("CommandLine",
                                          "--mapper: \"%1\" is not a mapper number (0 to 255)"))
                    .arg(value);
            return false;
        }
        // The default mapper is a valid number too, so only this flag can tell later checks that
        // the user chose one.
        request.hasMapper = true;
    } else if (name == QLatin1String("--prg")) {
        request.hasPrg = true;
        // Boards such as the QTa adapter hold a PRG total off the list; only NES 2.0 headers
        // describe them, which is checked once all options are known.
        const int bytes = parseSize(value);
        // The last row serves as the upper limit, so the table must keep its largest size at the
        // end. With the 16K step named in the help, 48K (49152 bytes, three steps) passes here
        // whether or not it is listed. Zero, a failed parse, an uneven size or one above the limit
        // goes on to takeSize().
        if (bytes > 0 && bytes % NES_PRG_UNIT == 0 &&
            bytes <= prgSizeTable[prgSizeTableSize - 1].value) {
            request.prgSize = bytes;
            return true;
        }
        // Refuses, naming the listed sizes.
        return takeSize(name, value, prgSizeTable, prgSizeTableSize, &request.prgSize, error);
    } else if (name == QLatin1String("--chr")) {
        request.hasChr = true;
        // Unlike --prg, a CHR size has to be in its list whatever the header format.
        return takeSize(name, value, chrSizeTable, chrSizeTableSize, &request.chrSize, error);
    } else if (name == QLatin1String("--ram")) {
        request.hasRam = true;
        return takeSize(name, value, ramSizeTable, ramSizeTableSize, &request.ramSize, error);
    } else if (name == QLatin1String("--verify")) {
        request.verify = true;
    } else if (name == QLatin1String("--no-report")) {
        request.noReport = true;
    } else if (name == QLatin1String("--dat")) {
        request.datFile = value;
    } else if (name == QLatin1String("--header")) {
        if (value != QLatin1String("ines") && value != QLatin1String("nes2")) {
            *error = cliText(QT_TRANSLATE_NOOP("CommandLine",
                                               "--header: \"%1\" is not one of ines, nes2"))
                         .arg(value);
            return false;
        }
        // `hasHeader` is kept beside the choice because false alone could mean either "ines" or no
        // --header at all, and fix-header treats those two differently.
        request.nes2Header = value == QLatin1String("nes2");
        request.hasHeader = true;
    } else if (name == QLatin1String("--output")) {
        request.output = value;
    } else if (name == QLatin1String("--script-time-limit")) {
        bool ok = false;
        request.scriptTimeLimit = value.toInt(&ok, 10);
        if (!ok || request.scriptTimeLimit < 1 || request.scriptTimeLimit > 86400) {
            *error = cliText(QT_TRANSLATE_NOOP("CommandLine", "--script-time-limit: \"%1\" is not "
                                                              "a number of seconds (1 to 86400)"))
                         .arg(value);
            return false;
        }
    } else if (name == QLatin1String("--max-reads")) {
        bool ok = false;
        request.maxReads = value.toInt(&ok, 10);
        // The message takes its limits from the same constants as the test, so a change of either
        // constant shows up in both.
        if (!ok || request.maxReads < MIN_MAX_READS || request.maxReads > MAX_MAX_READS) {
            *error = cliText(QT_TRANSLATE_NOOP("CommandLine", "--max-reads: \"%1\" is not a "
                                                              "number of reads (%2 to %3)"))
                         .arg(value)
                         .arg(MIN_MAX_READS)
                         .arg(MAX_MAX_READS);
            return false;
        }
    } else if (name == QLatin1String("--seconds")) {
        bool ok = false;
        request.contactSeconds = value.toInt(&ok, 10);
        if (!ok || request.contactSeconds < 1 || request.contactSeconds > 3600) {
            *error = cliText(QT_TRANSLATE_NOOP("CommandLine", "--seconds: \"%1\" is not a number "
                                                              "of seconds (1 to 3600)"))
                         .arg(value);
            return false;
        }
    } else if (name == QLatin1String("--submapper")) {
        bool ok = false;
        request.submapper = value.toInt(&ok, 10);
        // The submapper field of an NES 2.0 header is four bits wide, hence 0 to 15.
        if (!ok || request.submapper < 0 || request.submapper > 15) {
            *error = cliText(QT_TRANSLATE_NOOP("CommandLine",
                                               "--submapper: \"%1\" is not a submapper (0 to 15)"))
                         .arg(value);
            return false;
        }
        request.hasSubmapper = true;
    } else if (name == QLatin1String("--mirroring")) {
        request.mirType = mirroringCode(value);
        if (request.mirType < 0) {
            *error =
                cliText(
                    QT_TRANSLATE_NOOP(
                        "CommandLine",
                        "--mirroring: \"%1\" is not one of auto, horizontal, vertical, 4screen"))
                    .arg(value);
            return false;
        }
        request.hasMirroring = true;
    }
    // Also reached by a name that no branch handles, so an option that is in the table but has no
    // branch here would be accepted without effect.
    return true;
}

// Files are checked before the dumper is touched: an input must be there to be read, and an
// output must be creatable so that a long dump is not lost at its last step.
QString checkFiles(const CliRequest& request) {
    // Comes before the switch and so holds for every command, including those that take no file.
    if (!isLocalFolder(request.scriptsDir, request.localScriptsDir))
        return cliText(QT_TRANSLATE_NOOP("CommandLine", "--scripts: \"%1\" is not a folder"))
            .arg(request.scriptsDir);
    const QFileInfo file(request.file);
    switch (request.command) {
    case CliCommand::WriteRam:
    case CliCommand::Flash:
    case CliCommand::Check:
    case CliCommand::FixHeader:
        // Only these four commands read their file argument. The raw bytes go along so that a name
        // the text cannot express is still found.
        if (const QString why = whyUnreadable(request.file, request.localFile); !why.isEmpty())
            return cliText(QT_TRANSLATE_NOOP("CommandLine", "cannot read \"%1\": %2"))
                .arg(request.file, why);
        if (request.command == CliCommand::FixHeader) {
            // fix-header also writes, so its output gets the same folder tests as a dump. An
            // output that already exists is no error here, which allows the input itself to be
            // named as the output.
            const QFileInfo output(request.output);
            if (output.isDir())
                return cliText(QT_TRANSLATE_NOOP("CommandLine",
                                                 "\"%1\" is a folder, not a file name"))
                    .arg(request.output);
            // absolutePath() is the folder part, and for a bare name such as "out.nes" it is the
            // current directory, so that case needs no special handling.
            const QFileInfo folder(output.absolutePath());
            if (!folder.isDir() || !folder.isWritable())
                return cliText(QT_TRANSLATE_NOOP("CommandLine",
                                                 "cannot write into the folder \"%1\""))
                    .arg(folder.filePath());
        }
        break;
    case CliCommand::Dump:
    case CliCommand::ReadRam: {
        const QFileInfo folder(file.absolutePath());
        if (file.isDir())
            return cliText(QT_TRANSLATE_NOOP("CommandLine", "\"%1\" is a folder, not a file name"))
                .arg(request.file);
        // The folder is tested and not the file, because the file normally does not exist yet.
        if (!folder.isDir() || !folder.isWritable())
            return cliText(QT_TRANSLATE_NOOP("CommandLine", "cannot write into the folder \"%1\""))
                .arg(folder.filePath());
        break;
    }
    // These commands take no file. They are listed without a default label so that a compiler can
    // warn when a new command is missing from the switch.
    case CliCommand::Info:
    case CliCommand::ContactTest:
    case CliCommand::FlashId:
        break;
    }
    return QString();
}

} // namespace

// Looks for an exact match in bytes and makes no use of the order of the rows.
bool settingsListHolds(const ComboEntry* table, std::size_t count, int value) {
    for (std::size_t row = 0; row < count; ++row) {
        if (table[row].value == value)
            return true;
    }
    return false;
}

// Reads a size in any case, with surrounding spaces allowed: "256kb" loses its B, then its K sets
// the unit to 1024, and 256 * 1024 gives 262144. Text that is no size gives -1, which keeps 0 free
// to mean "none".
int parseSize(const QString& text) {
    QString digits = text.trimmed().toUpper();
    if (digits == QLatin1String("NONE"))
        return 0;
    int unit = 1;
    // The B has to go before the K or M is looked for, otherwise "256KB" would keep a letter among
    // its digits. A lone "B" is left as it is and then fails as a number.
    if (digits.endsWith(QLatin1String("B")) && digits.size() > 1)
        digits.chop(1); // "256KB", "128B"
    if (digits.endsWith(QLatin1Char('K'))) {
        unit = 1024;
        digits.chop(1);
    } else if (digits.endsWith(QLatin1Char('M'))) {
        unit = 1024 * 1024;
        digits.chop(1);
    }
    bool ok = false;
    // Trimmed again because removing the unit can leave a space behind, as in "256 K".
    const qlonglong value = digits.trimmed().toLongLong(&ok, 10);
    if (!ok || value < 0 || value * unit > 0x7FFFFFFF)
        return -1;
    return int(value * unit);
}

// Expects the arguments without the program's name, so the command comes first. The outcome is
// Help, Version, UsageError or Run; a request is complete and checked only with Run.
ParsedCommandLine parseCommandLine(const QStringList& arguments, const QString& defaultScriptsDir,
                                   const QByteArrayList& localArguments) {
    ParsedCommandLine parsed;
    // Runs before anything is validated, so help is shown even if the rest of the line is wrong.
    // The scan looks at every argument, so "--help" also counts where it stands as another
    // option's value or after "--".
    for (const QString& argument : arguments) {
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            parsed.outcome = ParsedCommandLine::Help;
            return parsed;
        }
        if (argument == QLatin1String("--version")) {
            parsed.outcome = ParsedCommandLine::Version;
            return parsed;
        }
    }
    if (arguments.isEmpty())
        return usageError(cliText(QT_TRANSLATE_NOOP("CommandLine", "no command given")));

    // Only the first argument can be the command. An option in front of it, as in "--quiet info",
    // is reported as an unknown command.
    const CommandSpec* command = findCommand(arguments.first());
    if (command == nullptr)
        return usageError(cliText(QT_TRANSLATE_NOOP("CommandLine", "unknown command \"%1\""))
                              .arg(arguments.first()));
    // A reference into `parsed`, so whatever the options write is already in the object returned
    // at the end.
    CliRequest& request = parsed.request;
    request.command = command->command;
    request.scriptsDir = defaultScriptsDir;
    // The settings panel's start values: each list's first row.
    request.mirType = mirroringTable[0].value;
    // A first row is by definition in its list, so commands that take no --prg pass the list check
    // on the PRG size further down.
    request.prgSize = prgSizeTable[0].value;
    request.chrSize = chrSizeTable[0].value;
    request.ramSize = ramSizeTable[0].value;
    QStringList files;
    bool optionsEnded = false;
    for (int at = 1; at < arguments.size(); ++at) {
        QString name = arguments[at];
        // Only the first "--" is a separator. Everything after it is a file name, which allows
        // names that begin with two dashes.
        if (!optionsEnded && name == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        // Renamed before the next test, which would otherwise take "-o" for a file name because it
        // has a single dash.
        if (!optionsEnded && name == QLatin1String("-o"))
            name = QStringLiteral("--output");
        if (optionsEnded || !name.startsWith(QLatin1String("--"))) {
            files << name;
            continue;
        }
        QString value;
        const int equals = name.indexOf(QLatin1Char('='));
        // The name begins with two dashes here, so a '=' that is found lies past position 0. For
        // "--prg=256K" it is at 5, giving the name "--prg" and the value "256K". "--dat=" counts
        // as an inline value too, an empty one, and does not use up the next argument.
        const bool inlineValue = equals > 0;
        if (inlineValue) {
            value = name.mid(equals + 1);
            name = name.left(equals);
        }
        const OptionSpec* option = findOption(name);
        if (option == nullptr)
            return usageError(
                cliText(QT_TRANSLATE_NOOP("CommandLine", "unknown option %1")).arg(name));
        // Options without a value are accepted by every command, so only those with a value are
        // looked up in the command's own list.
        const bool common = !option->takesValue || name == QLatin1String("--scripts") ||
                            name == QLatin1String("--database") ||
                            name == QLatin1String("--dumper");
        if (!common && !command->options.contains(name))
            return usageError(cliText(QT_TRANSLATE_NOOP("CommandLine", "%1 does not take %2"))
                                  .arg(QLatin1String(command->name), name));
        if (option->takesValue && !inlineValue) {
            // Steps the loop's own index so that the value is not read again as an argument. The
            // next argument is taken whatever it looks like, even if it starts with dashes.
            if (++at >= arguments.size())
                return usageError(
                    cliText(QT_TRANSLATE_NOOP("CommandLine", "%1 needs a value")).arg(name));
            value = arguments[at];
        } else if (!option->takesValue && inlineValue) {
            return usageError(
                cliText(QT_TRANSLATE_NOOP("CommandLine", "%1 takes no value")).arg(name));
        }
        QString error;
        // Options are applied in the order given and later ones overwrite earlier ones: "--mapper
        // 1 --mapper 4" ends with 4.
        if (!applyOption(name, value, request, &error))
            return usageError(error);
    }

    if (command->takesFile && files.isEmpty())
        return usageError(cliText(QT_TRANSLATE_NOOP("CommandLine", "%1 needs a file name"))
                              .arg(QLatin1String(command->name)));
    // The last name is the one reported: for "dump a.nes b.nes" that is b.nes, the one too many.
    if (files.size() > (command->takesFile ? 1 : 0))
        return usageError(cliText(QT_TRANSLATE_NOOP("CommandLine", "unexpected argument \"%1\""))
                              .arg(files.last()));
    if (command->takesFile)
        request.file = files.first();
    // Has to wait until the loop has settled the names. An empty name gives empty bytes, so the
    // output name that fix-header makes up further down is used as text alone.
    request.localFile = localBytes(request.file, localArguments);
    request.localDatFile = localBytes(request.datFile, localArguments);
    request.localScriptsDir = localBytes(request.scriptsDir, localArguments);
    request.localOutput = localBytes(request.output, localArguments);

    if (request.command == CliCommand::ReadRam || request.command == CliCommand::WriteRam) {
        if (!request.hasMapper || !request.hasRam)
            return usageError(
                cliText(QT_TRANSLATE_NOOP("CommandLine", "%1 needs --mapper N and --ram SIZE"))
                    .arg(QLatin1String(command->name)));
        // "--ram none" sets `hasRam` and so passes the test above, but leaves nothing to read or
        // write.
        if (request.ramSize == 0)
            return usageError(QCoreApplication::translate("MainTab", "Please set ram size."));
    }
    // The second half of the --mapper check. It cannot be done in applyOption(), because in
    // "--mapper 300 --header nes2" the header that permits 300 comes later.
    if (request.command == CliCommand::Dump && request.mapper > 255 && !request.nes2Header)
        return usageError(
            cliText(QT_TRANSLATE_NOOP("CommandLine",
                                      "--mapper: \"%1\" is not a mapper number (0 to 255)"))
                .arg(request.mapper));
    // Catches the sizes that --prg let through as plain multiples of the unit. Without an NES 2.0
    // header only the listed ones may stay.
    if (!request.nes2Header && !settingsListHolds(prgSizeTable, prgSizeTableSize, request.prgSize))
        return usageError(
            cliText(QT_TRANSLATE_NOOP("CommandLine", "%1: \"%2\" is not an allowed size; "
                                                     "allowed: %3 (with --header nes2 also any "
                                                     "multiple of 16K)"))
                .arg(QStringLiteral("--prg"), sizeName(request.prgSize),
                     allowedSizes(prgSizeTable, prgSizeTableSize)));
    // A plain iNES header has no field for a submapper, so the number would be lost.
    if (request.hasSubmapper && !request.nes2Header)
        return usageError(
            cliText(QT_TRANSLATE_NOOP("CommandLine", "--submapper needs --header nes2")));
    if (request.command == CliCommand::FlashId && !request.hasMapper)
        return usageError(cliText(QT_TRANSLATE_NOOP("CommandLine", "flash-id needs --mapper N")));
    if (request.command == CliCommand::Check && request.datFile.isEmpty())
        return usageError(
            cliText(QT_TRANSLATE_NOOP("CommandLine", "check needs --dat FILE, a known-good list")));
    // Must come before checkFiles(), which tests the folder of `request.output` and so needs the
    // default name filled in.
    if (request.command == CliCommand::FixHeader) {
        if (request.datFile.isEmpty())
            return usageError(cliText(
                QT_TRANSLATE_NOOP("CommandLine", "fix-header needs --dat FILE, a known-good list")));
        // fix-header writes NES 2.0 by default. An explicit "--header ines" has set `hasHeader`
        // and is left alone.
        if (!request.hasHeader)
            request.nes2Header = true;
        // Never over the input unless asked: the repaired copy goes beside it.
        if (request.output.isEmpty())
            request.output = fixedFileName(request.file);
    }
    // A list that cannot be read is reported now and not after a dump has finished. Only the
    // file's access is tested here, not its content.
    if (!request.datFile.isEmpty()) {
        if (const QString why = whyUnreadable(request.datFile, request.localDatFile);
            !why.isEmpty())
            return usageError(cliText(QT_TRANSLATE_NOOP("CommandLine", "cannot read \"%1\": %2"))
                                  .arg(request.datFile, why));
    }
    const QString fileError = checkFiles(request);
    if (!fileError.isEmpty())
        return usageError(fileError);
    // Set only after every check has passed; each earlier return carries another outcome.
    parsed.outcome = ParsedCommandLine::Run;
    return parsed;
}

// Each piece is a separate translation key, and a key must match its catalogue entry exactly.
// Changing one piece therefore loses the translation of that piece only.
QString shortUsageText() {
    return cliText(QT_TRANSLATE_NOOP(
               "CommandLine",
               "usage: vexa3-cli info\n"
               "       vexa3-cli dump OUT.nes [--mapper N] [--prg SIZE] [--chr SIZE]\n"
               "                 [--mirroring auto|horizontal|vertical|4screen] [--ram SIZE]\n"
               "       vexa3-cli read-ram OUT.sav --mapper N --ram SIZE\n"
               "       vexa3-cli write-ram IN.sav --mapper N --ram SIZE\n"
               "       vexa3-cli flash IN.nes\n"
               "  every command also takes --old-adapter, --scripts DIR and --quiet;\n"
               "  vexa3-cli --help tells more\n")) +
           cliText(QT_TRANSLATE_NOOP(
               "CommandLine",
               "       vexa3-cli check IN.nes --dat LIST\n"
               "       vexa3-cli contact-test [--seconds N]\n"
               "  dump also takes --dat LIST, --header ines|nes2 and --submapper N;\n"
               "  every command also takes --verify\n")) +
           cliText(QT_TRANSLATE_NOOP(
               "CommandLine", "       vexa3-cli fix-header IN.nes --dat LIST [-o OUT.nes] "
                              "[--header ines|nes2]\n"
                              "  fix-header gives a dump the header of its entry in the list\n"));
}

// Builds the long help from separately translated pieces. The sizes come from the same tables the
// parser checks against, so the help cannot name a size the lists do not hold.
QString usageText() {
    // Kept apart so its columns stay as printed.
    static const char help[] = QT_TRANSLATE_NOOP(
        "CommandLine",
        "vexa3-cli: dump, flash and back up Famicom/NES cartridges with the Vexa dumper.\n"
        "\n"
        "Commands:\n"
        "  info                 identify the inserted cartridge from the built-in database\n"
        "  dump OUT.nes         dump PRG and CHR into an iNES file; without --mapper the\n"
        "                       cartridge is identified first and the database gives the\n"
        "                       mapper, sizes, mirroring and save-RAM size (options given\n"
        "                       override them)\n"
        "  read-ram OUT.sav     read the battery save RAM into a file\n"
        "  write-ram IN.sav     write a save file into the battery save RAM\n"
        "  flash IN.nes         flash an iNES image into a rewritable cartridge (the\n"
        "                       mapper comes from the file's header)\n"
        "\n"
        "Options:\n"
        "  --mapper N           iNES mapper number, 0 to 255 (default 0)\n"
        "  --prg SIZE           PRG size: %1 (default %2)\n"
        "  --chr SIZE           CHR size: %3 (default %4)\n"
        "  --ram SIZE           save-RAM size: %5 (default %6)\n"
        "  --mirroring M        auto, horizontal, vertical or 4screen (default auto)\n"
        "  --old-adapter        the cartridge sits in an old NES adapter\n"
        "  --scripts DIR        take the mapper scripts N.nut from DIR instead of the\n"
        "                       mapper folder beside the program\n"
        "  --dumper PATH        use exactly this dumper: its mount point (a drive letter\n"
        "                       on Windows); fails if it is no dumper. Default: the\n"
        "                       VEXA_DUMPER environment variable, else the first found\n"
        "  --quiet              print only errors and the verdict\n"
        "  --help, --version\n"
        "SIZE is a byte count or a number with K or M (256K); 0 or none for no CHR ROM\n"
        "or no save RAM.\n"
        "\n"
        "Exit status: 0 success, 1 operation or device failure, 2 usage error,\n"
        "3 cartridge not in the database when it had to be identified.\n");
    static const char verifyHelp[] = QT_TRANSLATE_NOOP(
        "CommandLine",
        "\n"
        "Verified dumps:\n"
        "  check IN.nes         look an existing dump up in a known-good list (--dat)\n"
        "  contact-test [--seconds N]  read the power-on windows of PRG and CHR again and\n"
        "                       again for N seconds (default 20), show how stable each\n"
        "                       256-byte block is, and write nothing to the cartridge\n"
        "  --verify             read everything twice and read banks that differ again\n"
        "                       until two reads agree; read writes back and compare them\n"
        "  --max-reads N        with --verify, read a bank at most N times (default 8)\n"
        "  --dat LIST           after a dump, look it up in a known-good list: an XML DAT\n"
        "                       (<game>/<rom crc sha1>) or the NES 2.0 XML database\n"
        "  --header ines|nes2   header of the dump (default ines); nes2 allows mappers\n"
        "                       up to 4095 and any PRG size in steps of 16K\n"
        "  --submapper N        NES 2.0 submapper, 0 to 15 (else the list's, on a match)\n");
    static const char listHelp[] = QT_TRANSLATE_NOOP(
        "CommandLine",
        "  fix-header IN.nes    give a dump the header its entry in a known-good list (--dat)\n"
        "                       gives: mapper, submapper, mirroring, battery, ROM and RAM\n"
        "                       sizes, console type and timing; NES 2.0 unless --header\n"
        "                       ines. Writes IN.fixed.nes, or -o OUT.nes (-o IN.nes replaces\n"
        "                       the input); refuses a dump the list does not hold\n"
        "  --no-report          no report beside the dump (NAME.txt for NAME.nes: version,\n"
        "                       dumper, settings, checksums, list verdict, reads, time)\n"
        "  --database DIR       also search rom_table.tsv and release_table.tsv in DIR\n"
        "                       (default: the VEXA_DATABASE_DIR environment variable),\n"
        "                       after your own table and before the built-in rows\n"
        "Exit status 4: the known-good list cannot be read or is malformed.\n");
    static const char flashIdHelp[] = QT_TRANSLATE_NOOP(
        "CommandLine",
        "\n"
        "  flash-id --mapper N  read the software ID of a rewritable cartridge's flash\n"
        "                       chip with mapper N's script and name the chip\n");
    static const char limitHelp[] = QT_TRANSLATE_NOOP(
        "CommandLine", "  --script-time-limit S  stop a mapper script that runs S seconds without\n"
                       "                       touching the dumper (default 60)\n");
    // All six texts go into a single arg() call, which fills the places in one pass. A translation
    // has to keep %1 to %6. The other pieces are added afterwards and have no places to fill.
    return cliText(help).arg(
               allowedSizes(prgSizeTable, prgSizeTableSize), sizeName(prgSizeTable[0].value),
               allowedSizes(chrSizeTable, chrSizeTableSize), sizeName(chrSizeTable[0].value),
               allowedSizes(ramSizeTable, ramSizeTableSize), sizeName(ramSizeTable[0].value)) +
           cliText(verifyHelp) + cliText(flashIdHelp) + cliText(limitHelp) + cliText(listHelp);
}

// Keeps the folder part, so the copy lands beside the input: "roms/Game.NES" becomes
// "roms/Game.fixed.nes". A name with another ending keeps it: "game.bin" becomes
// "game.bin.fixed.nes".
QString fixedFileName(const QString& file) {
    QString base = file;
    if (base.endsWith(QLatin1String(".nes"), Qt::CaseInsensitive))
        base.chop(4);
    return base + QStringLiteral(".fixed.nes");
}

bool isLocalFolder(const QString& name, const QByteArray& local) {
    if (local.isEmpty())
        return QFileInfo(name).isDir();
    // With an error code the test does not throw; a path that cannot be examined simply counts as
    // no folder.
    std::error_code error;
    return fs::is_directory(fs::path(local.toStdString()), error);
}

// Shares its test with the parser, so a file accepted there is judged by the same rules here, at
// the price of opening it once more.
bool isReadableLocalFile(const QString& name, const QByteArray& local) {
    return whyUnreadable(name, local).isEmpty();
}
