// vexa3-cli end to end: every command against the simulated dumper, each run mounting it with
// `vexa-dumper-sim run` (which unmounts when the command ends).

#include "cli_process.h"
#include "sim_mount.h"
#include "test_files.h"

#include "database.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <poll.h>
#include <pty.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const QString CLI = QStringLiteral(VEXA_CLI);
const QString SIM = QStringLiteral(VEXA_SIM);

QString crcText(const QByteArray& bytes) {
    return QString::number(crc32(bytes.constData(), uint32_t(bytes.size())), 16);
}

QByteArray header(const QByteArray& image) {
    return image.left(8).toHex();
}

// Waits until the running process has printed `text` on the channel; false on its end first.
bool waitForOutput(QProcess& process, QProcess::ProcessChannel channel, const QString& text,
                   QString* seen) {
    QElapsedTimer clock;
    clock.start();
    process.setReadChannel(channel);
    while (!seen->contains(text)) {
        if (process.state() != QProcess::Running || clock.elapsed() > 60000)
            return false;
        process.waitForReadyRead(200);
        *seen += QString::fromUtf8(process.readAll());
    }
    return true;
}

// Runs `program` on a terminal of its own, types `key` once `prompt` has shown there, and
// returns the exit status (-1 on a timeout) with everything the terminal showed.
int runOnTerminal(const QString& folder, const QStringList& arguments, const QByteArray& prompt,
                  char key, QByteArray* shown) {
    std::vector<QByteArray> args{QFile::encodeName(SIM)};
    for (const QString& argument : arguments)
        args.push_back(argument.toUtf8());
    std::vector<char*> argv;
    for (QByteArray& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    int terminal = -1;
    const pid_t pid = forkpty(&terminal, nullptr, nullptr, nullptr);
    if (pid < 0)
        return -1;
    if (pid == 0) {
        if (::chdir(QFile::encodeName(folder).constData()) == 0)
            ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    bool typed = false;
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        if (!typed && shown->contains(prompt))
            typed = ::write(terminal, &key, 1) == 1;
        pollfd ready{terminal, POLLIN, 0};
        if (clock.elapsed() > 60000) {
            ::kill(pid, SIGKILL);
            break;
        }
        if (::poll(&ready, 1, 200) <= 0)
            continue;
        char chunk[4096];
        const ssize_t got = ::read(terminal, chunk, sizeof chunk);
        if (got <= 0 && !(got < 0 && errno == EINTR))
            break; // the terminal closed: everything on it has ended
        if (got > 0)
            shown->append(chunk, int(got));
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ::close(terminal);
    return WIFEXITED(status) && clock.elapsed() <= 60000 ? WEXITSTATUS(status) : -1;
}

// The line that names the volume in use; it counts the other dumpers when some are attached
// (other tests' simulators among them).
bool namesDumper(const QString& line) {
    return line.startsWith(QStringLiteral("Using dumper ")) ||
           line.contains(QStringLiteral(" dumpers are attached; "));
}

int dumperLines(const QString& out) {
    const QStringList lines = out.split(QLatin1Char('\n'));
    return int(std::count_if(lines.begin(), lines.end(), namesDumper));
}

bool interrupt(const QString& pidFile, int signal = SIGINT) {
    const pid_t pid = pid_t(readAll(pidFile).trimmed().toLongLong());
    return pid > 1 && ::kill(pid, signal) == 0;
}

// Ctrl-C for the one command a shell (its process id in `pidFile`) is running in the foreground.
bool interruptChild(const QString& pidFile) {
    const QByteArray shell = readAll(pidFile).trimmed();
    const QList<QByteArray> children =
        readAll(QStringLiteral("/proc/%1/task/%1/children").arg(QString::fromLatin1(shell)))
            .simplified()
            .split(' ');
    const pid_t pid = pid_t(children.value(0).toLongLong());
    return children.size() == 1 && pid > 1 && ::kill(pid, SIGINT) == 0;
}

} // namespace

class CliWithSimulatorTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir carts;
    QScopedPointer<QTemporaryDir> work;
    QScopedPointer<QTemporaryDir> dataHome;

    QString cart(const QString& name) const { return carts.filePath(name); }
    QString noDumper() const { return carts.filePath(QStringLiteral("no-dumper")); }
    QString file(const QString& name) const { return work->filePath(name); }

    bool makeCart(const QString& name, const QStringList& options) {
        const Finished made = runProgram(
            SIM, QStringList{"make-cart"} + options + QStringList{"-o", cart(name)}, carts.path());
        return made.status == 0;
    }

    // vexa3-cli with `arguments` on a mounted simulator with `simOptions`.
    Finished cliOnSim(const QStringList& simOptions, const QStringList& arguments) {
        return runProgram(SIM, QStringList{"run"} + simOptions + QStringList{"--", CLI} + arguments,
                          work->path());
    }

    // Starts vexa3-cli on the simulator through a shell that leaves the CLI's process id in
    // cli.pid, so a test can interrupt it as Ctrl-C would.
    void startInterruptible(QProcess& process, const QStringList& simOptions,
                            const QStringList& arguments) {
        process.setWorkingDirectory(work->path());
        process.start(
            SIM, QStringList{"run"} + simOptions +
                     QStringList{"--", "sh", "-c", "echo $$ > cli.pid; exec \"$0\" \"$@\"", CLI} +
                     arguments);
        process.waitForStarted();
    }

    QStringList leftovers() const {
        return QDir(work->path()).entryList(QDir::Files | QDir::Hidden);
    }

private slots:
    void initTestCase() {
        // Run from a background job, this test and what it starts would ignore Ctrl-C and
        // Ctrl-\, and vexa3-cli rightly keeps an inherited ignored signal ignored.
        for (int number : {SIGINT, SIGQUIT, SIGHUP})
            ::signal(number, SIG_DFL);
        if (!QFile::exists(QStringLiteral("/dev/fuse")))
            QSKIP("no /dev/fuse: the simulated dumper cannot mount here");
        useSourceTexts();
        QVERIFY(carts.isValid());
        // Forged to the database key of Super Mario Bros. (mapper 0, 32K PRG, 8K CHR, vertical).
        QVERIFY(makeCart("smb.nes",
                         {"--mapper", "0", "--prg", "32K", "--chr", "8K", "--id-crc", "D79B6C3D"}));
        QVERIFY(makeCart("unknown.nes",
                         {"--mapper", "0", "--prg", "32K", "--chr", "8K", "--id-crc", "12345678"}));
        QVERIFY(makeCart("unknown_unrom.nes",
                         {"--mapper", "2", "--prg", "128K", "--chr", "0", "--id-crc", "23456789"}));
        // The built-in --demo cartridge, as a file whose bytes the dumps are checked against.
        QVERIFY(
            makeCart("demo.nes", {"--mapper", "4", "--prg", "256K", "--chr", "128K", "--battery"}));
        QVERIFY(
            makeCart("flash.nes", {"--mapper", "4", "--prg", "128K", "--chr", "128K", "--flash"}));
        // A battery that holds a game's save, not the cleared RAM that reads as no save at all.
        QVERIFY(writeAll(cart("demo.sav"), randomBytes(8192, 23)));
        // An image to flash that differs from the flash cartridge in every byte.
        QVERIFY(makeCart("plain.nes", {"--mapper", "4", "--prg", "128K", "--chr", "128K"}));
        QByteArray image = readAll(cart("plain.nes"));
        for (int at = 16; at < image.size(); ++at)
            image[at] = char(image[at] ^ 0x5A);
        QVERIFY(writeAll(cart("image.nes"), image));
        QDir scripts(carts.filePath(QStringLiteral("broken")));
        QVERIFY(scripts.mkpath(QStringLiteral(".")));
        QVERIFY(writeAll(scripts.filePath(QStringLiteral("0.nut")),
                         "function cpu_dump(d, size, id) { throw \"board not answering\"; }\n"));
        // Commands started without the simulator's `run` find no dumper, whatever else is
        // mounted on the machine.
        QVERIFY(QDir().mkpath(noDumper()));
        qputenv("VEXA_DUMPER", QFile::encodeName(noDumper()));
    }

    void init() {
        work.reset(new QTemporaryDir);
        QVERIFY(work->isValid());
        // The user's own table of every test starts empty, and never is the real one.
        dataHome.reset(new QTemporaryDir);
        QVERIFY(dataHome->isValid());
        qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome->path()));
    }

    void info_data() {
        QTest::addColumn<QStringList>("simOptions");
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("in the database") << QStringList{"--cart", cart("smb.nes")} << 0
                                         << QStringList{"",
                                                        "--Cartridge information--",
                                                        "Title: Super Mario Bros. (World)",
                                                        "PRG Size: 32KB",
                                                        "CHR Size: 8KB",
                                                        ""};
        // What Info could measure, and what to do next.
        const QString next = "Next: set the mapper and sizes by hand (the board's name and chips "
                             "tell them), then dump with Verify and a known-good list; a dump the "
                             "list knows goes into your own table, and Info knows the cartridge "
                             "from then on.";
        QTest::newRow("unknown key, CHR ROM")
            << QStringList{"--cart", cart("unknown.nes")} << 3
            << QStringList{"Cartridge information is not in built-in database.",
                           "Try manual-setting and dump.", "Debug information: 12345678",
                           "The window at CPU $E000 reads the same twice (CRC-32 12345678): the "
                           "contacts are good.",
                           "CHR: ROM (bytes written to PPU $0000 are ignored).", next, ""};
        QTest::newRow("unknown key, CHR RAM")
            << QStringList{"--cart", cart("unknown_unrom.nes")} << 3
            << QStringList{"Debug information: 23456789",
                           "The window at CPU $E000 reads the same twice (CRC-32 23456789): the "
                           "contacts are good.",
                           "CHR: RAM (bytes written to PPU $0000 read back; they were put back).",
                           next, ""};
        QTest::newRow("no cartridge in the slot")
            << QStringList{"--empty"} << 3
            << QStringList{"Find black Cartridge.",
                           "Also maybe it's broken or not insert a cartrigde.", ""};
    }

    void info() {
        QFETCH(QStringList, simOptions);
        QFETCH(int, status);
        QFETCH(QStringList, lines);
        const Finished run = cliOnSim(simOptions, {"info"});
        QCOMPARE(run.status, status);
        QCOMPARE(run.err, QString());
        QStringList printed = run.out.split(QLatin1Char('\n'));
        QCOMPARE(printed.takeLast(), QString()); // every line ends
        // The database rows also give a description, publisher and year between these.
        for (const QString& line : lines) {
            const int at = printed.indexOf(line);
            QVERIFY2(at >= 0, qPrintable(line + QStringLiteral(" not in:\n") + run.out));
            printed = printed.mid(at + 1);
        }
        QVERIFY(printed.isEmpty());
    }

    // A dump that a known-good list knows goes into the user's own table (a second one
    // replaces its row), and the next Info finds the cartridge there.
    void learnsFromAList() {
        const QByteArray image = readAll(cart("unknown.nes"));
        const QString crc = crcText(image.mid(16)).rightJustified(8, QLatin1Char('0'));
        QVERIFY(writeAll(file("list.dat"),
                         QStringLiteral("clrmamepro (\n\tname \"Test\"\n)\n\ngame (\n\tname "
                                        "\"Learned Game (Japan)\"\n\trom ( name \"x.nes\" size "
                                        "40960 crc %1 )\n)\n")
                             .arg(crc)
                             .toUtf8()));
        const QStringList dump{"dump",        "learned.nes", "--mapper", "0",     "--prg",
                               "32K",         "--chr",       "8K",       "--dat", "list.dat",
                               "--mirroring", "vertical",    "--verify"};
        const QString table = dataHome->filePath(QStringLiteral("vexa3/rom_table.tsv"));
        for (int round = 0; round < 2; ++round) {
            const Finished run = cliOnSim({"--cart", cart("unknown.nes")}, dump);
            QCOMPARE(run.status, 0);
            QVERIFY2(run.out.contains("Added to your own table"), qPrintable(run.out + run.err));
            const QStringList rows = QString::fromUtf8(readAll(table)).split('\n');
            QCOMPARE(rows.size(), 3); // header, the row, the last line's end
            QCOMPARE(rows.at(1), QStringLiteral("Learned Game (Japan)\t0\t0\t0x%1\t32768\t0x%2\t"
                                                "8192\t0x12345678\t0")
                                     .arg(crcText(image.mid(16, 32768)).rightJustified(8, '0').toUpper(),
                                          crcText(image.mid(16 + 32768)).rightJustified(8, '0').toUpper()));
        }
        const Finished info = cliOnSim({"--cart", cart("unknown.nes")}, {"info"});
        QCOMPARE(info.status, 0);
        QVERIFY2(info.out.contains("Title: Learned Game (Japan)\n(found in your own table)\n"),
                 qPrintable(info.out));
        QVERIFY(!info.out.contains("Publisher"));
    }

    // Tables given at start: a bad row is told with its file and line and skipped, the good
    // ones identify; the option wins over the environment variable.
    void tablesAtRunTime() {
        QVERIFY(QDir(work->path()).mkpath("tables"));
        QVERIFY(writeAll(file("tables/rom_table.tsv"),
                         "title\tmirType\tbattery\tprgCRC\tprgSize\tchrCRC\tchrSize\tidCRC\tmmcType\n"
                         "Broken\t1\t0\t0x1\t131072\t0\t0\t0x23456789\t999\n"
                         "From A Folder (World)\t0\t0\t0x1\t131072\t0\t0\t0x23456789\t2\n"));
        qputenv("VEXA_DATABASE_DIR", "/nonexistent-vexa-tables");
        const Finished run =
            cliOnSim({"--cart", cart("unknown_unrom.nes")}, {"info", "--database", "tables"});
        qunsetenv("VEXA_DATABASE_DIR");
        QCOMPARE(run.status, 0);
        QVERIFY2(run.err.contains("tables/rom_table.tsv:2: mmcType: 999 out of range 0..255; the "
                                  "row is skipped\n"),
                 qPrintable(run.err));
        QCOMPARE(run.err.count('\n'), 1);
        QVERIFY2(run.out.contains("Title: From A Folder (World)\n"), qPrintable(run.out));
        QVERIFY(!run.out.contains("your own table"));

        qputenv("VEXA_DATABASE_DIR", QFile::encodeName(file("tables")));
        const Finished fromEnvironment = cliOnSim({"--cart", cart("unknown_unrom.nes")}, {"info"});
        qunsetenv("VEXA_DATABASE_DIR");
        QCOMPARE(fromEnvironment.status, 0);
        QVERIFY(fromEnvironment.out.contains("Title: From A Folder (World)\n"));
    }

    void withoutDumper() {
        const Finished info = runProgram(CLI, {"info"}, work->path());
        QCOMPARE(info.status, 1);
        QCOMPARE(info.out, QString());
        QCOMPARE(info.err, QStringLiteral("Can not open Vexa Dumper.\n%1 is not a mounted volume\n")
                               .arg(noDumper()));
        const Finished dump = runProgram(CLI, {"dump", "out.nes", "--mapper", "0"}, work->path());
        QCOMPARE(dump.status, 1);
        QCOMPARE(dump.out, QStringLiteral("Reading data from ROM to file:\nout.nes\nCan not open "
                                          "Vexa Dumper.\n%1 is not a mounted volume\n"
                                          ">Operation failure.\n\n")
                               .arg(noDumper()));
        QVERIFY(!QFile::exists(file("out.nes")));
    }

    // A chosen volume that is not a dumper is refused, even while a dumper is mounted.
    void chosenVolumeIsNoDumper_data() {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a plain folder") << QStringLiteral("plain") << "%1 is not a mounted volume";
        QTest::newRow("a folder holding the dumper's files")
            << QStringLiteral("lookalike") << "%1 is not a mounted volume";
        QTest::newRow("nothing there")
            << QStringLiteral("missing") << "%1: No such file or directory";
    }

    void chosenVolumeIsNoDumper() {
        QFETCH(QString, chosen);
        QFETCH(QString, reason);
        const QString folder = file(chosen);
        if (chosen != QStringLiteral("missing"))
            QVERIFY(QDir().mkpath(folder));
        QVERIFY(writeAll(file("lookalike/K-DRIVER.DMP"), QByteArray(0x8800, '\0')) ||
                chosen != QStringLiteral("lookalike"));
        const Finished run = cliOnSim({"--demo"}, {"info", "--dumper", folder});
        QCOMPARE(run.status, 1);
        QCOMPARE(run.out, QString());
        QCOMPARE(run.err, "Can not open Vexa Dumper.\n" + reason.arg(folder) + "\n");
    }

    // Two programs on one dumper: the second is turned away and touches nothing; the first's
    // dump is what a dump alone gives.
    void secondProgramIsTurnedAway() {
        SimMount dumper(file("volume"));
        // About six seconds of reads, so the second program comes while the first runs.
        QVERIFY(dumper.start({"--demo", "--throughput", "65536", "--trace", file("trace.txt")}));
        const QStringList dump{"dump", "--mapper", "4", "--prg", "256K", "--chr", "128K"};
        QProcess first;
        StopOnExit stopFirst{first};
        first.setWorkingDirectory(work->path());
        first.start(CLI, dump + QStringList{"first.nes", "--dumper", file("volume")});
        QVERIFY(first.waitForStarted());
        QString seen;
        QVERIFY2(waitForOutput(first, QProcess::StandardOutput, "Start dump PRG...", &seen),
                 qPrintable(seen + first.readAllStandardError()));
        const qint64 traced = readAll(file("trace.txt")).size();
        const Finished second = runProgram(CLI, dump + QStringList{"second.nes"}, work->path());
        QCOMPARE(second.status, 1);
        QCOMPARE(second.out, QString());
        QCOMPARE(second.err, QStringLiteral("The dumper is busy: vexa3-cli (pid %1) is using it.\n")
                                 .arg(first.processId()));
        QVERIFY(!QFile::exists(file("second.nes")));
        QVERIFY(first.state() == QProcess::Running);
        const Finished firstEnd = waitFor(first);
        QVERIFY2(firstEnd.status == 0, qPrintable(seen + firstEnd.out + firstEnd.err));
        // Only reads were added to the trace while both ran, and only the first's.
        const QByteArray during = readAll(file("trace.txt")).mid(traced);
        QVERIFY(!during.contains("INIT"));
        // Once the first has ended the dumper is free again.
        const Finished alone = runProgram(CLI, dump + QStringList{"alone.nes"}, work->path());
        QVERIFY2(alone.status == 0, qPrintable(alone.out + alone.err));
        QCOMPARE(readAll(file("first.nes")), readAll(file("alone.nes")));
        QCOMPARE(readAll(file("first.nes")).mid(16), readAll(cart("demo.nes")).mid(16));
    }

    // A dumper unplugged during a dump: the dump fails, and the folder its volume leaves behind
    // never receives a command.
    void unpluggedDuringADump() {
        SimMount dumper(file("volume"));
        QVERIFY(dumper.start({"--demo", "--throughput", "65536"}));
        QProcess cli;
        StopOnExit stop{cli};
        cli.setWorkingDirectory(work->path());
        cli.start(CLI,
                  {"dump", "unplugged.nes", "--mapper", "4", "--prg", "256K", "--chr", "128K"});
        QVERIFY(cli.waitForStarted());
        QString seen;
        QVERIFY2(waitForOutput(cli, QProcess::StandardOutput, "Start dump PRG...", &seen),
                 qPrintable(seen));
        QCOMPARE(QProcess::execute("fusermount3", {"-u", "-z", file("volume")}), 0);
        const Finished end = waitFor(cli);
        QCOMPARE(end.status, 1);
        QVERIFY2((seen + end.out).endsWith(">Operation failure.\n\n"), qPrintable(seen + end.out));
        QVERIFY(!QFile::exists(file("unplugged.nes")));
        QCOMPARE(QDir(file("volume")).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    // A command looks for the dumper once and keeps it; the only other looks at the answer file
    // are the ones that count the attached dumpers for each "Using dumper" line, and the one that
    // puts the dumper's information block into a dump's report.
    void dumperFoundOnce_data() {
        QTest::addColumn<QStringList>("simOptions");
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("info") << QStringList{"--cart", cart("smb.nes")} << QStringList{"info"};
        // The forged cartridge's PRG is not Super Mario Bros.': a PRG size given by hand keeps
        // its dump.
        QTest::newRow("dump from the database") << QStringList{"--cart", cart("smb.nes")}
                                                << QStringList{"dump", "out.nes", "--prg", "32K"};
        QTest::newRow("dump with the mapper given")
            << QStringList{"--demo"}
            << QStringList{"dump", "out.nes", "--mapper", "4", "--prg", "256K", "--chr", "128K"};
        QTest::newRow("read RAM") << QStringList{"--demo", "--sram", cart("demo.sav")}
                                  << QStringList{"read-ram", "out.sav", "--mapper",
                                                 "4",        "--ram",   "8K"};
    }

    void dumperFoundOnce() {
        QFETCH(QStringList, simOptions);
        QFETCH(QStringList, arguments);
        QProcess process;
        const StopOnExit stop{process};
        startInterruptible(process, simOptions + QStringList{"--trace", file("trace.txt")},
                           arguments);
        const Finished run = waitFor(process, 60000);
        QCOMPARE(run.status, 0);
        // Only this program's probes: others may be looking at every attached dumper. A
        // report reads the dumper's information block once more.
        const QByteArray own = "read K-DRIVER.DMP offset $8000 length 2048 (pid " +
                               readAll(file("cli.pid")).trimmed() + ")";
        const int probes = readAll(file("trace.txt")).count(own);
        QCOMPARE(probes, 1 + dumperLines(run.out) + int(run.out.count("Report: ")));
    }

    // Without --mapper the database gives what the user left out. (The forged cartridge's PRG
    // is not the entry's, so the PRG size is given by hand: see dumpUnlikeTheEntry.)
    void dumpFromDatabase_data() {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QByteArray>("header"); // first 8 bytes, hexadecimal
        QTest::addColumn<int>("chrSize");
        QTest::newRow("all but the PRG size from the database")
            << QStringList{"--prg", "32K"} << QByteArray("4e45531a02010100") << 8192;
        QTest::newRow("CHR and mirroring given")
            << QStringList{"--prg", "32K", "--chr", "none", "--mirroring", "horizontal"}
            << QByteArray("4e45531a02000000") << 0;
    }

    // A dump made entirely with an entry's settings whose PRG does not match the entry is a
    // dump of another cartridge, or a bad one: no success, and the old file stays.
    void dumpUnlikeTheEntry() {
        QVERIFY(writeAll(file("keep.nes"), "OLD"));
        const Finished run = cliOnSim({"--cart", cart("smb.nes")}, {"dump", "keep.nes"});
        QCOMPARE(run.status, 1);
        QVERIFY2(run.out.contains(QStringLiteral("The PRG CRC differs from the database's entry "
                                                 "(0x5cf548d3): a bad dump, or another version.\n"
                                                 "Nothing was saved: the settings came from that "
                                                 "entry. Set them by hand to keep a dump that "
                                                 "differs from it.")),
                 qPrintable(run.out));
        QCOMPARE(readAll(file("keep.nes")), QByteArray("OLD"));
    }

    void dumpFromDatabase() {
        QFETCH(QStringList, options);
        QFETCH(QByteArray, header);
        QFETCH(int, chrSize);
        const Finished run =
            cliOnSim({"--cart", cart("smb.nes")}, QStringList{"dump", "smb_dump.nes"} + options);
        QCOMPARE(run.status, 0);
        // Identification names the simulator's volume first.
        QVERIFY2(namesDumper(run.out), qPrintable(run.out));
        const QString afterUsing = run.out.mid(run.out.indexOf(QLatin1Char('\n')) + 1);
        QVERIFY2(afterUsing.startsWith(QStringLiteral("\n--Cartridge information--\nTitle: Super "
                                                      "Mario Bros. (World)\n")),
                 qPrintable(run.out));
        QVERIFY(run.out.endsWith(QStringLiteral("\n>Success!\n\n")));
        const QByteArray dumped = readAll(file("smb_dump.nes"));
        QCOMPARE(::header(dumped), header);
        QCOMPARE(dumped.mid(16), readAll(cart("smb.nes")).mid(16, 32768 + chrSize));
    }

    void dumpOfUnknownCartridge() {
        QVERIFY(writeAll(file("keep.nes"), "OLD"));
        const Finished run = cliOnSim({"--cart", cart("unknown.nes")}, {"dump", "keep.nes"});
        QCOMPARE(run.status, 3);
        QVERIFY(run.out.contains(QStringLiteral("Debug information: 12345678")));
        QVERIFY2(run.err.contains(QStringLiteral("not in the built-in database")),
                 qPrintable(run.err));
        QVERIFY(!run.out.contains(QStringLiteral("Reading data")));
        QCOMPARE(readAll(file("keep.nes")), QByteArray("OLD"));
    }

    // The checksum lines are those of the cartridge's own PRG and CHR, and the lines arrive in
    // the worker's order.
    void dumpOfTheDemoCartridge() {
        QVERIFY(writeAll(file("demo_dump.nes"), "an older dump"));
        const Finished run =
            cliOnSim({"--demo"}, {"dump", "demo_dump.nes", "--mapper", "4", "--prg", "256K",
                                  "--chr", "128K", "--ram", "8K"});
        const QByteArray image = readAll(cart("demo.nes"));
        const QStringList expected{"Reading data from ROM to file:",
                                   "demo_dump.nes",
                                   "Start dump PRG...",
                                   "Dump PRG finish.",
                                   "Start dump CHR...",
                                   "Dump CHR finish.",
                                   "PRG CRC: 0x" + crcText(image.mid(16, 262144)),
                                   "CHR CRC: 0x" + crcText(image.mid(16 + 262144, 131072)),
                                   "PRG " + QString(32, '.') + " CHR " + QString(16, '.'),
                                   "Report: demo_dump.txt",
                                   ">Success!",
                                   "",
                                   ""};
        QStringList printed = run.out.split(QLatin1Char('\n'));
        // The worker names the volume it uses before it starts.
        const QString used = printed.size() > 2 ? printed.takeAt(2) : QString();
        QVERIFY2(namesDumper(used), qPrintable(run.out));
        QCOMPARE(printed, expected);
        QCOMPARE(run.err, QString()); // no progress line off a terminal
        QCOMPARE(run.status, 0);
        const QByteArray dumped = readAll(file("demo_dump.nes"));
        QCOMPARE(::header(dumped), QByteArray("4e45531a10104200"));
        QCOMPARE(dumped.mid(16), image.mid(16));
        QCOMPARE(leftovers(), (QStringList{"demo_dump.nes", "demo_dump.txt"}));

        // The report beside it: one key a line, the checksums those of the file as written.
        QMap<QString, QString> report;
        for (const QString& line : QString::fromUtf8(readAll(file("demo_dump.txt"))).split('\n')) {
            const int colon = line.indexOf(QLatin1String(": "));
            if (!line.isEmpty()) {
                QVERIFY2(colon > 0, qPrintable(line));
                report.insert(line.left(colon), line.mid(colon + 2));
            }
        }
        const QByteArray rom = dumped.mid(16);
        const auto hex = [](const QByteArray& bytes, QCryptographicHash::Algorithm algorithm) {
            return QString::fromLatin1(QCryptographicHash::hash(bytes, algorithm).toHex());
        };
        QCOMPARE(report.value("program"), QStringLiteral("vexa3-cli 3.0"));
        QCOMPARE(report.value("mapper"), QStringLiteral("4"));
        QCOMPARE(report.value("prg size"), QStringLiteral("256 KiB"));
        QCOMPARE(report.value("save ram"), QStringLiteral("8 KiB"));
        QCOMPARE(report.value("file crc32"), crcText(dumped).rightJustified(8, '0'));
        QCOMPARE(report.value("file sha256"), hex(dumped, QCryptographicHash::Sha256));
        QCOMPARE(report.value("rom md5"), hex(rom, QCryptographicHash::Md5));
        QCOMPARE(report.value("rom sha1"), hex(rom, QCryptographicHash::Sha1));
        QCOMPARE(report.value("prg crc32"), crcText(image.mid(16, 262144)).rightJustified(8, '0'));
        QCOMPARE(report.value("chr crc32"),
                 crcText(image.mid(16 + 262144, 131072)).rightJustified(8, '0'));
        QCOMPARE(report.value("reads"), QStringLiteral("1"));
        QCOMPARE(report.value("dumper information").count(' '), 15);
        QVERIFY(report.value("rate").endsWith(QLatin1String(" KiB/s")));
        QVERIFY(!report.contains("known-good list"));
    }

    // A file name that is not valid UTF-8 is written under the very bytes given, and the
    // known-good list's look-up and submapper reach that same file.
    void nonUtf8NameKeepsItsBytes() {
        const QString crc =
            crcText(readAll(cart("demo.nes")).mid(16)).rightJustified(8, QLatin1Char('0'));
        QVERIFY(writeAll(file("list.xml"),
                         QString("<nes20db><game><rom crc32=\"%1\"/><pcb mapper=\"4\" "
                                 "submapper=\"3\"/></game></nes20db>")
                             .arg(crc)
                             .toUtf8()));
        const Finished run = runProgram(
            SIM,
            {"run", "--demo", "--", "sh", "-c",
             "exec \"$0\" dump \"$(printf 'caf\\351.nes')\" --mapper 4 --prg 256K --chr 128K "
             "--ram 8K --header nes2 --dat list.xml",
             CLI},
            work->path());
        QVERIFY2(run.status == 0, qPrintable(run.out + run.err));
        QVERIFY2(run.err.isEmpty(), qPrintable(run.err));
        QVERIFY2(run.out.contains("The header now gives submapper 3, from the list."),
                 qPrintable(run.out));
        const QByteArray name = QByteArray(QFile::encodeName(work->path())) + "/caf\xe9.nes";
        struct stat st;
        QVERIFY2(::stat(name.constData(), &st) == 0, qPrintable(run.out + run.err));
        QCOMPARE(qint64(st.st_size), qint64(16 + 262144 + 131072));
        FILE* stream = std::fopen(name.constData(), "rb");
        QVERIFY(stream != nullptr);
        unsigned char header[9] = {};
        const size_t got = std::fread(header, 1, sizeof header, stream);
        std::fclose(stream);
        QCOMPARE(got, sizeof header);
        QCOMPARE(header[8] >> 4, 3);
    }

    // --quiet keeps the worker's lines back and shows them, on standard error, only on failure.
    void quiet_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("errorLine");
        QTest::addColumn<QByteArray>("kept"); // out.nes afterwards
        QTest::addColumn<QStringList>("files");
        QTest::newRow("success replaces the file")
            << QStringList{"dump", "out.nes", "--mapper", "0", "--prg", "32K", "--chr", "8K"} << 0
            << ">Success!\n"
            << QString() << QByteArray() << QStringList{"out.nes", "out.txt"};
        QTest::newRow("success without a report")
            << QStringList{"dump", "out.nes", "--mapper", "0", "--prg", "32K", "--chr", "8K",
                           "--no-report"}
            << 0 << ">Success!\n"
            << QString() << QByteArray() << QStringList{"out.nes"};
        QTest::newRow("failure keeps the old file")
            << QStringList{"dump", "out.nes",   "--mapper",
                           "0",    "--scripts", carts.filePath("broken")}
            << 1 << ">Operation failure.\n"
            << "board not answering" << QByteArray("OLD") << QStringList{"out.nes"};
    }

    void quiet() {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QString, errorLine);
        QFETCH(QByteArray, kept);
        QFETCH(QStringList, files);
        QVERIFY(writeAll(file("out.nes"), "OLD"));
        const Finished run =
            cliOnSim({"--cart", cart("unknown.nes")}, arguments + QStringList{"--quiet"});
        QCOMPARE(run.status, status);
        QCOMPARE(run.out, out);
        if (errorLine.isEmpty())
            QCOMPARE(run.err, QString());
        else
            QVERIFY2(run.err.contains(errorLine), qPrintable(run.err));
        const QByteArray now = readAll(file("out.nes"));
        if (kept.isEmpty())
            QCOMPARE(now.mid(16), readAll(cart("unknown.nes")).mid(16));
        else
            QCOMPARE(now, kept);
        QCOMPARE(leftovers(), files);
    }

    // A dump looked up in a known-good list written for the demo cartridge (%1 stands for its
    // headerless CRC-32); `check` then finds the same dump offline. A malformed list stops the
    // dump before the dumper is touched.
    void dumpAgainstKnownGoodList_data() {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("lines"); // on standard output, in order
        QTest::addColumn<QByteArray>("header"); // first 9 bytes, hexadecimal
        const QStringList demo{"--mapper", "4", "--prg", "256K", "--chr", "128K", "--ram", "8K"};
        QTest::newRow("DAT, verified")
            << "<datafile><game name=\"Demo (World)\"><rom name=\"demo.nes\" crc=\"%1\"/></game>"
               "</datafile>"
            << demo + QStringList{"--verify"} << 0
            << QStringList{"Verify PRG...", "Both reads agree.", "PRG CRC: 0x",
                           "Known good: Demo (World)", ">Success!"}
            << QByteArray("4e45531a1010420000");
        QTest::newRow("NES 2.0 list, NES 2.0 header with the list's submapper")
            << "<nes20db>\n<game>\n<!-- x\\Demo (Japan).nes -->\n<rom crc32=\"%1\"/>"
               "<pcb mapper=\"5\" submapper=\"3\" mirroring=\"V\" battery=\"1\"/></game></nes20db>"
            << demo + QStringList{"--header", "nes2"} << 0
            << QStringList{"Known good: Demo (Japan)", "The list gives mapper 5; the dump used 4.",
                           "The header now gives submapper 3, from the list.", ">Success!"}
            << QByteArray("4e45531a1010420830");
        QTest::newRow("NES 2.0 list with sizes, the header follows it")
            << "<nes20db>\n<game>\n<!-- x\\Demo (Europe).nes -->\n"
               "<prgrom size=\"262144\" crc32=\"00000000\"/>\n"
               "<chrrom size=\"131072\" crc32=\"00000000\"/>\n<rom crc32=\"%1\"/>\n"
               "<pcb mapper=\"4\" submapper=\"0\" mirroring=\"H\" battery=\"0\"/>\n"
               "<console type=\"0\" region=\"1\"/>\n</game>\n</nes20db>"
            << demo + QStringList{"--header", "nes2"} << 0
            << QStringList{"Known good: Demo (Europe)", "The header now follows the list:",
                           "Battery: yes -> no", "PRG NVRAM: 8 KiB -> 0 KiB", "Timing: 0 -> 1",
                           ">Success!"}
            << QByteArray("4e45531a1010400800");
        QTest::newRow("not in the list")
            << "<datafile><game name=\"Other\"><rom crc=\"00000000\"/></game></datafile>" << demo
            << 0
            << QStringList{"Not in the list: a bad dump, or a version the list lacks", ">Success!"}
            << QByteArray("4e45531a1010420000");
    }

    void dumpAgainstKnownGoodList() {
        QFETCH(QString, list);
        QFETCH(QStringList, options);
        QFETCH(int, status);
        QFETCH(QStringList, lines);
        QFETCH(QByteArray, header);
        const QString crc =
            crcText(readAll(cart("demo.nes")).mid(16)).rightJustified(8, QLatin1Char('0'));
        QVERIFY(writeAll(file("list.dat"), list.arg(crc).toUtf8()));
        const Finished run = cliOnSim(
            {"--demo"}, QStringList{"dump", "demo_dump.nes", "--dat", "list.dat"} + options);
        QCOMPARE(run.status, status);
        int at = 0;
        for (const QString& line : lines) {
            at = run.out.indexOf(line, at);
            QVERIFY2(at >= 0, qPrintable(line + " missing in " + run.out));
        }
        const QByteArray dumped = readAll(file("demo_dump.nes"));
        QCOMPARE(dumped.left(9).toHex(), header);
        QCOMPARE(dumped.mid(16), readAll(cart("demo.nes")).mid(16));

        const Finished check =
            runProgram(CLI, {"check", "demo_dump.nes", "--dat", "list.dat"}, work->path());
        const QStringList known = lines.filter(QStringLiteral("Known good: "));
        QCOMPARE(check.status, known.isEmpty() ? 1 : 0);
        const QString verdict = known.isEmpty() ? lines.first() : known.first();
        QVERIFY2(check.out.contains(verdict), qPrintable(check.out));
        QVERIFY(check.out.startsWith(QStringLiteral("ROM without header: CRC-32 ") + crc));

        const QString report = QString::fromUtf8(readAll(file("demo_dump.txt")));
        QVERIFY2(report.contains(known.isEmpty() ? "\nlist verdict: not in the list\n"
                                                 : "\nlist verdict: known good\n"),
                 qPrintable(report));
        if (!known.isEmpty())
            QVERIFY(report.contains("\nlist name: " + known.first().mid(12) + "\n"));
        QVERIFY(report.contains(options.contains("--verify") ? "\nreads: 2\n" : "\nreads: 1\n"));
    }

    // Dirty contacts on the simulated dumper: what each dump or contact test says, its exit
    // status, and that a dump kept is the cartridge's true content.
    void dirtyContacts_data() {
        QTest::addColumn<QStringList>("simOptions");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("lines"); // on standard output or error, in order
        const QStringList dump{"dump", "out.nes", "--mapper", "4",     "--prg",
                               "256K", "--chr",   "128K",     "--ram", "8K"};
        const QStringList demo{"--demo"};
        QTest::newRow("a flaky contact, verified")
            << demo + QStringList{"--unstable", "0.25", "--seed", "4"}
            << dump + QStringList{"--verify"} << 0
            << QStringList{
                   "Read the unsettled ", "Unstable ", "PRG CRC: 0x", "PRG ", " CHR ", ">Success!"};
        QTest::newRow("every read spoilt, two reads at most")
            << demo + QStringList{"--unstable", "1", "--seed", "4"}
            << dump + QStringList{"--verify", "--max-reads", "2"} << 1
            << QStringList{"banks (8 KiB each) did not settle in 2 reads: ", "x",
                           ">Operation failure."};
        QTest::newRow("a stuck data line")
            << demo + QStringList{"--stuck-data-line", "5=0"} << dump << 1
            << QStringList{"PRG data line D5 always reads 0: clean the contacts or check the "
                           "cartridge",
                           "PRG ................................ CHR ................",
                           ">Operation failure."};
        QTest::newRow("an empty slot")
            << QStringList{"--empty"} << dump << 1
            << QStringList{"The whole PRG reads as the byte 0xff: no cartridge, or it does not "
                           "answer.",
                           ">Operation failure."};
        QTest::newRow("a stuck address line warns")
            << demo + QStringList{"--stuck-address-line", "4"} << dump << 0
            << QStringList{"PRG address line A4 looks stuck", ">Success!"};
        QTest::newRow("contact test, clean")
            << demo << QStringList{"contact-test", "--seconds", "1"} << 0
            << QStringList{"PRG ................................ CHR "
                           "................................",
                           "every 256-byte block read alike each time: the contacts look good."};
        QTest::newRow("contact test, flaky")
            << demo + QStringList{"--unstable", "0.5"}
            << QStringList{"contact-test", "--seconds", "1"} << 1
            << QStringList{"blocks of 256 bytes read differently",
                           "clean the contacts or re-seat the cartridge."};
        QTest::newRow("contact test, empty slot")
            << QStringList{"--empty"} << QStringList{"contact-test", "--seconds", "1"} << 1
            << QStringList{"no cartridge, or it does not answer."};
    }

    void dirtyContacts() {
        QFETCH(QStringList, simOptions);
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QStringList, lines);
        QFile::remove(file("out.nes"));
        const Finished run = cliOnSim(simOptions, arguments);
        const QString shown = run.out + run.err;
        QVERIFY2(run.status == status, qPrintable(shown));
        int at = 0;
        for (const QString& line : lines) {
            at = shown.indexOf(line, at);
            QVERIFY2(at >= 0, qPrintable(line + " missing in " + shown));
        }
        const bool dump = arguments.first() == QLatin1String("dump");
        if (dump && status == 0 && !simOptions.contains("--stuck-address-line"))
            QCOMPARE(readAll(file("out.nes")).mid(16), readAll(cart("demo.nes")).mid(16));
        if (dump && status != 0)
            QVERIFY(!QFile::exists(file("out.nes")));
    }

    void malformedListStopsTheDump() {
        QVERIFY(writeAll(file("list.dat"), "<datafile>\n<game name=\"a\">\n</datafile>\n"));
        const Finished run =
            cliOnSim({"--demo"}, {"dump", "out.nes", "--mapper", "4", "--dat", "list.dat"});
        QCOMPARE(run.status, 4);
        QVERIFY2(run.err.startsWith(QStringLiteral("The known-good list is malformed at line 3: ")),
                 qPrintable(run.err));
        QCOMPARE(run.err.count(QLatin1Char('\n')), 1);
        QCOMPARE(run.out, QString());
        QVERIFY(!QFile::exists(file("out.nes")));
    }

    // Written through write-ram, the battery file the simulator keeps holds the save; read-ram
    // on a fresh mount with that battery reads it back.
    void saveRamRoundTrip() {
        QByteArray save(8192, '\0');
        for (int at = 0; at < save.size(); ++at)
            save[at] = char((at * 7 + at / 256) & 0xFF);
        QVERIFY(writeAll(file("in.sav"), save));
        const QStringList sim{"--demo", "--sram", file("battery.sav")};
        const Finished written =
            cliOnSim(sim, {"write-ram", "in.sav", "--mapper", "4", "--ram", "8K"});
        QCOMPARE(written.status, 0);
        QVERIFY(written.out.startsWith(
            QStringLiteral("Writing save to cartridge from file:\nin.sav\n")));
        QVERIFY(written.out.endsWith(QStringLiteral(">Success!\n\n")));
        QCOMPARE(readAll(file("battery.sav")), save);

        const Finished read =
            cliOnSim(sim, {"read-ram", "out.sav", "--mapper", "4", "--ram", "8K"});
        QCOMPARE(read.status, 0);
        QVERIFY(read.out.startsWith(QStringLiteral("Reading save to file:\nout.sav\n")));
        QCOMPARE(readAll(file("out.sav")), save);
    }

    void flashThenDumpBack() {
        const QString script = QStringLiteral(
            "\"$0\" flash \"$1\" || exit $?; \"$0\" dump back.nes --mapper 4 --prg 128K --chr "
            "128K --quiet");
        const Finished run = runProgram(SIM,
                                        {"run", "--cart", cart("flash.nes"), "--erase-ms", "100",
                                         "--", "sh", "-c", script, CLI, cart("image.nes")},
                                        work->path());
        QCOMPARE(run.status, 0);
        QVERIFY2(run.out.startsWith("Writing rom to cartridge from file:\n" + cart("image.nes") +
                                    "\n") &&
                     namesDumper(run.out.section(QLatin1Char('\n'), 2, 2)),
                 qPrintable(run.out));
        QVERIFY2(run.out.section(QLatin1Char('\n'), 3, 3) == QStringLiteral("Start erase PRG..."),
                 qPrintable(run.out));
        // Every flash is read back before its verdict.
        QVERIFY2(run.out.contains(QStringLiteral("Flash CHR finish.\nVerify PRG...\n")),
                 qPrintable(run.out));
        QVERIFY(run.out.contains(
            QStringLiteral("The cartridge holds the file.\n>Success!\n\n>Success!\n")));
        QCOMPARE(readAll(file("back.nes")).mid(16), readAll(cart("image.nes")).mid(16));
    }

    // A Latin-1 file name on a UTF-8 system is not valid text; inputs so named are read all the
    // same: the image to flash, the mapper folder and the save to write.
    void inputsNamedByTheirBytes() {
        const QString script = QStringLiteral(
            "n=$(printf 'caf\\351'); cp \"$1\" \"$n.nes\" && mkdir \"scripts $n\" && "
            "cp \"$(dirname \"$0\")\"/mapper/*.nut \"scripts $n\" && "
            "head -c 8192 \"$1\" > \"$n.sav\" && "
            "\"$0\" flash \"$n.nes\" --scripts \"scripts $n\" --quiet && "
            "\"$0\" write-ram \"$n.sav\" --mapper 4 --ram 8K --quiet && "
            "\"$0\" dump back.nes --mapper 4 --prg 128K --chr 128K --quiet");
        const Finished run = runProgram(SIM,
                                        {"run", "--cart", cart("flash.nes"), "--erase-ms", "100",
                                         "--", "sh", "-c", script, CLI, cart("image.nes")},
                                        work->path());
        QVERIFY2(run.status == 0, qPrintable(run.out + run.err));
        QCOMPARE(readAll(file("back.nes")).mid(16), readAll(cart("image.nes")).mid(16));
    }

    // Ctrl-C typed on the terminal reaches vexa3-cli once (the simulator's run does not pass
    // it on again): the dump warns, runs to its end and succeeds. On a terminal the progress
    // line shows on the way.
    // flash-id names the chip a self-flashable board's script reads, and fails on a ROM board
    // or a board whose script reads no ID.
    void flashId_data() {
        QTest::addColumn<QStringList>("cartOptions");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("line");
        QTest::newRow("GTROM, 512K flash")
            << QStringList{"--mapper", "111", "--prg", "512K", "--chr", "0", "--flash"} << 0
            << "Flash chip: SST39SF040, 512 KiB (manufacturer $BF, device $B7).";
        QTest::newRow("UNROM 512, 256K flash")
            << QStringList{"--mapper", "30",    "--variant", "led",    "--prg",
                           "256K",     "--chr", "0",         "--flash"}
            << 0 << "Flash chip: SST39SF020A, 256 KiB (manufacturer $BF, device $B6).";
        QTest::newRow("UNROM 512 ROM, bus conflicts")
            << QStringList{"--mapper", "30",   "--variant", "conflicts",
                           "--prg",    "256K", "--chr",     "0"}
            << 1 << "This cartridge has no rewritable chip that answers: is it a ROM cartridge?";
        QTest::newRow("MMC3, no flash_id")
            << QStringList{"--mapper", "4", "--prg", "128K", "--chr", "128K", "--flash"} << 1
            << "The script of this mapper reads no flash chip ID (flash_id): no rewritable board "
               "it knows has one.";
    }

    void flashId() {
        QFETCH(QStringList, cartOptions);
        QFETCH(int, status);
        QFETCH(QString, line);
        QVERIFY(makeCart("id.nes", cartOptions));
        const QString mapper = cartOptions.at(1);
        const Finished run = cliOnSim({"--cart", cart("id.nes")}, {"flash-id", "--mapper", mapper});
        QVERIFY2(run.status == status, qPrintable(run.out + run.err));
        QVERIFY2(run.out.split(QLatin1Char('\n')).contains(line), qPrintable(run.out));
    }

    void ctrlCOnATerminal() {
        QByteArray shown;
        const int status =
            runOnTerminal(work->path(),
                          {"run", "--demo", "--throughput", "200000", "--", CLI, "dump", "out.nes",
                           "--mapper", "4", "--prg", "256K", "--chr", "128K"},
                          "Start dump PRG...", '\x03', &shown);
        QVERIFY2(status == 0, shown.constData());
        QCOMPARE(shown.count("press Ctrl-C again to stop at once."), 1);
        QVERIFY(!shown.contains("Stopped."));
        QVERIFY(shown.contains(" bytes  ") && shown.contains("\r\033[K"));
        QVERIFY(shown.contains(">Success!"));
        QCOMPARE(readAll(file("out.nes")).mid(16), readAll(cart("demo.nes")).mid(16));
    }

    void ctrlCDuringEraseCancels() {
        QProcess process;
        const StopOnExit stop{process};
        startInterruptible(process, {"--cart", cart("flash.nes"), "--erase-ms", "600000"},
                           {"flash", cart("image.nes")});
        QString out;
        QVERIFY(waitForOutput(process, QProcess::StandardOutput,
                              QStringLiteral("Start erase PRG..."), &out));
        QVERIFY(interrupt(file("cli.pid")));
        const Finished run = waitFor(process, 30000);
        QCOMPARE(run.status, 1);
        QVERIFY2((out + run.out)
                     .endsWith(QStringLiteral(
                         "Start erase PRG...\nThe FLASH stopped while the PRG was being erased: "
                         "the cartridge's PRG may be partly erased. Flash the file again before "
                         "using the cartridge.\n>Operation failure.\n\n")),
                 qPrintable(out + run.out));
        QCOMPARE(run.err, QStringLiteral("Cancelling: the erase stops at its next check.\n"));
    }

    // On UNROM 512 the script erases the chip sector by sector; Ctrl-C stops it at the end of
    // the sector being erased, and the FLASH fails as a cancelled erase of the dumper's does.
    // The cartridge, dumped afterwards, holds each 4 KiB sector as it was or erased.
    void ctrlCDuringScriptEraseStopsAtASector() {
        QVERIFY(makeCart("unrom512.nes", {"--mapper", "30", "--variant", "noconflicts", "--prg",
                                          "512K", "--chr", "0", "--flash", "--real"}));
        const QByteArray before = readAll(cart("unrom512.nes"));
        // A new build of the game: all changed but the fixed bank, so the sectors are erased
        // one by one (the chip erase is only for a chip that keeps nothing).
        QByteArray image = before;
        for (int at = 16; at < image.size() - 16 * 1024; ++at)
            image[at] = char(image[at] ^ 0x5A);
        QVERIFY(writeAll(cart("unrom512_other.nes"), image));
        const QString script = QStringLiteral(
            "echo $$ > sh.pid; \"$0\" flash \"$1\"; status=$?; \"$0\" dump back.nes --mapper 30 "
            "--prg 512K --chr 0 --quiet || exit 9; exit $status");
        QProcess process;
        const StopOnExit stop{process};
        process.setWorkingDirectory(work->path());
        process.start(SIM, {"run", "--cart", cart("unrom512.nes"), "--", "sh", "-c", script, CLI,
                            cart("unrom512_other.nes")});
        process.waitForStarted();
        QString out;
        QVERIFY(waitForOutput(process, QProcess::StandardOutput,
                              QStringLiteral("Start erase PRG..."), &out));
        QVERIFY(interruptChild(file("sh.pid")));
        const Finished run = waitFor(process, 60000);
        out += run.out;
        QVERIFY2(run.status == 1, qPrintable(out + run.err));
        QVERIFY2(out.contains(QStringLiteral(
                     "The FLASH stopped while the PRG was being erased: the cartridge's PRG may "
                     "be partly erased. Flash the file again before using the cartridge.\n"
                     ">Operation failure.\n")),
                 qPrintable(out));
        QVERIFY2(!out.contains(QStringLiteral("Erase PRG finish.")), qPrintable(out));
        QCOMPARE(run.err, QStringLiteral("Cancelling: the erase stops at its next check.\n"));

        const QByteArray back = readAll(file("back.nes")).mid(16);
        QCOMPARE(back.size(), 512 * 1024);
        const QByteArray erased(4096, char(0xFF));
        int kept = 0;
        for (int at = 0; at < back.size(); at += 4096) {
            const QByteArray sector = back.mid(at, 4096);
            const QByteArray was = before.mid(16 + at, 4096);
            QVERIFY2(sector == was || sector == erased,
                     qPrintable(QStringLiteral("sector at %1 is neither kept nor erased").arg(at)));
            // A sector the image needed erased, left as it was: the erase stopped early.
            if (sector == was && was != erased)
                ++kept;
        }
        QVERIFY(kept > 0);
    }

    // Ended at once during a FLASH, the program still says what it leaves behind.
    void terminatedDuringFlash() {
        QProcess process;
        const StopOnExit stop{process};
        startInterruptible(process, {"--cart", cart("flash.nes"), "--erase-ms", "600000"},
                           {"flash", cart("image.nes")});
        QString out;
        QVERIFY(waitForOutput(process, QProcess::StandardOutput,
                              QStringLiteral("Start erase PRG..."), &out));
        QVERIFY(interrupt(file("cli.pid"), SIGTERM));
        const Finished run = waitFor(process, 30000);
        QCOMPARE(run.status, 128 + SIGTERM);
        QCOMPARE(run.err, QStringLiteral("Stopped.\nThe cartridge may be erased or partly "
                                         "written: flash the file again before using it.\n"));
    }

    // Outside an erase the first Ctrl-C only warns; the second stops at once, as a hang-up or
    // a quit request does at the first. The file that was there stays as it was, with no
    // temporary beside it.
    void stopAtOnce_data() {
        QTest::addColumn<int>("signal");
        QTest::newRow("second Ctrl-C") << int(SIGINT);
        QTest::newRow("hang-up") << int(SIGHUP);
        QTest::newRow("quit") << int(SIGQUIT);
    }

    void stopAtOnce() {
        QFETCH(int, signal);
        QVERIFY(writeAll(file("keep.nes"), "OLD"));
        QProcess process;
        const StopOnExit stop{process};
        startInterruptible(process, {"--demo", "--throughput", "20000"},
                           {"dump", "keep.nes", "--mapper", "4", "--prg", "256K", "--chr", "128K"});
        QString out;
        QVERIFY(waitForOutput(process, QProcess::StandardOutput,
                              QStringLiteral("Start dump PRG..."), &out));
        if (signal == SIGINT) {
            QVERIFY(interrupt(file("cli.pid")));
            QString err;
            QVERIFY(waitForOutput(process, QProcess::StandardError, QStringLiteral("again"), &err));
            QCOMPARE(err,
                     QStringLiteral("The operation cannot be cancelled here and runs to its end; "
                                    "press Ctrl-C again to stop at once.\n"));
        }
        QVERIFY(interrupt(file("cli.pid"), signal));
        const Finished run = waitFor(process, 30000);
        QVERIFY2(run.status == 128 + signal,
                 qPrintable(QStringLiteral("exit status %1\n").arg(run.status) + out + run.out +
                            run.err));
        QCOMPARE(run.err, QStringLiteral("Stopped.\n"));
        QVERIFY(!(out + run.out).contains(QStringLiteral("Success")));
        QCOMPARE(readAll(file("keep.nes")), QByteArray("OLD"));
        QCOMPARE(leftovers(), QStringList({"cli.pid", "keep.nes"}));
    }
};

QTEST_GUILESS_MAIN(CliWithSimulatorTest)
#include "cli_with_simulator.moc"
