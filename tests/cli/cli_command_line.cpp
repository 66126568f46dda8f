// vexa3-cli without a dumper: sizes, the progress line, plain log lines, the request a command
// line makes, and every usage error and launch check through the executable itself.

#include "cli_process.h"
#include "test_files.h"
#include "command_line.h"
#include "terminal_output.h"

#include "database.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <fstream>
#ifndef Q_OS_WIN
#include <sys/stat.h>
#include <unistd.h>
#endif

// Two kinds of test share this class. Sizes, progress, log lines and parsed requests call the
// functions directly; the others start the executable and compare its status and both output
// streams. Qt Test runs the private slots in the order they are declared, initTestCase() first,
// and feeds each test the rows of the slot with the same name plus _data.
class CommandLineTest : public QObject {
    Q_OBJECT

private:
    // Shared by all the tests and removed with the object. Files made in initTestCase() stay for
    // every later test, so a new test needs file names of its own.
    QTemporaryDir work;

    // Runs in the work folder, which is why the rows can use bare names such as "short.nes".
    Finished cli(const QStringList& arguments) {
        return runProgram(QStringLiteral(VEXA_CLI), arguments, work.path());
    }

private slots:
    void initTestCase() {
        QVERIFY(work.isValid());
        useSourceTexts();
        // No dumper, even while other tests' simulated dumpers are mounted.
        qputenv("VEXA_DUMPER", QFile::encodeName(work.filePath(QStringLiteral("no-dumper"))));
        // An existing folder without scripts: a lookup in it must fail with a path known
        // beforehand. Some rows also give it where a file is expected.
        QVERIFY(QDir(work.path()).mkpath(QStringLiteral("empty_scripts")));
        // The signature is right but the 10 bytes are fewer than the 16 of a header, so only the
        // length can be at fault.
        QVERIFY(writeAll(work.filePath(QStringLiteral("short.nes")),
                         QByteArray("NES\x1A\x02\x01\x00\x00\x00\x00", 10)));
        // 64 bytes, long enough for a header; only the fourth byte, 0x1B in place of 0x1A, is
        // wrong.
        QVERIFY(writeAll(work.filePath(QStringLiteral("wrong_magic.nes")),
                         QByteArray("NES\x1B", 4) + QByteArray(60, '\0')));
        // The high nibble of byte 6 is the low half of the mapper and that of byte 7 the high
        // half: 0x10 and 0xF0 give 0xF1 = 241. Eight zero bytes complete the header, and the data
        // matches its counts of two 16K PRG units and one 8K CHR unit.
        QByteArray mapper241("NES\x1A\x02\x01\x10\xF0", 8);
        QVERIFY(writeAll(work.filePath(QStringLiteral("mapper241.nes")),
                         mapper241 + QByteArray(8 + 32768 + 8192, '\0')));
        // NES 2.0: mapper 547 = 0x223, the high nibble in byte 8.
        QByteArray mapper547("NES\x1A\x02\x01\x30\x28\x02", 9);
        // Nine bytes given and seven zeros make the 16-byte header. Byte 6 gives 3, byte 7 gives 2
        // and byte 8 gives 2, so 0x223; the 8 in byte 7 marks the header as NES 2.0.
        QVERIFY(writeAll(work.filePath(QStringLiteral("mapper547.nes")),
                         mapper547 + QByteArray(7 + 32768 + 8192, '\0')));
        QVERIFY(writeAll(work.filePath(QStringLiteral("in.sav")), QByteArray(8192, 'S')));
#ifndef Q_OS_WIN
        // For the row that gives a FIFO as the known-good list.
        QVERIFY(::mkfifo(QFile::encodeName(work.filePath(QStringLiteral("fifo"))).constData(),
                         0644) == 0);
        QVERIFY(writeAll(work.filePath(QStringLiteral("locked.dat")), QByteArray("<datafile/>")));
        // Only writing is left to the owner, so the file exists but opening it for reading fails.
        QVERIFY(QFile::setPermissions(work.filePath(QStringLiteral("locked.dat")),
                                      QFileDevice::WriteOwner));
#endif
    }

    // -1 stands for refused text and must stay apart from 0, which is a valid answer meaning no
    // memory.
    void sizes_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("bytes");
        QTest::newRow("kibibytes") << "256K" << 262144;
        QTest::newRow("lower case with B") << "256kb" << 262144;
        QTest::newRow("bytes with B") << "128B" << 128;
        QTest::newRow("byte count") << "32768" << 32768;
        QTest::newRow("mebibytes") << "2M" << 2097152;
        QTest::newRow("none") << "none" << 0;
        QTest::newRow("zero") << "0" << 0;
        QTest::newRow("negative") << "-8K" << -1;
        QTest::newRow("words") << "big" << -1;
        QTest::newRow("empty") << "" << -1;
        // 4000000 x 1024 is 4096000000, above the largest int of 2147483647, so it must be refused
        // and not wrap round.
        QTest::newRow("too large") << "4000000K" << -1;
    }

    void sizes() {
        QFETCH(QString, text);
        QFETCH(int, bytes);
        QCOMPARE(parseSize(text), bytes);
    }

    // The rate comes from the bytes since the first report, done - startedAt, over the elapsed
    // time; the percentage uses done alone.
    void progress_data() {
        QTest::addColumn<qint64>("done");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<qint64>("startedAt");
        QTest::addColumn<qint64>("elapsedMs");
        QTest::addColumn<QString>("text");
        // With no time elapsed there is no rate to divide by, so the line ends after the byte
        // counts. 16 of 400 is 4%.
        QTest::newRow("nothing measured yet")
            << qint64(16) << qint64(400) << qint64(16) << qint64(0) << "  4%  16 / 400 bytes";
        // 524288 bytes in 1000 ms are 512 KiB/s, and the other 524288 need one more second.
        QTest::newRow("half at 512 KiB/s")
            << qint64(524288) << qint64(1048576) << qint64(0) << qint64(1000)
            << " 50%  524288 / 1048576 bytes  512.0 KiB/s  0:01 left";
        // 3145744 - 16 = 3145728 bytes in one second, exactly 3 MiB/s. The 16 bytes already there
        // at the first report do not count towards the rate.
        QTest::newRow("rate from the first report")
            << qint64(3145744) << qint64(6291472) << qint64(16) << qint64(1000)
            << " 50%  3145744 / 6291472 bytes  3.0 MiB/s  0:01 left";
        // 1000 of 151000 is 0.66%, shown as 0 because the percentage is cut, not rounded. A rate
        // under 1024 stays in bytes, and the remaining 150000 bytes take 150 s, or 2:30.
        QTest::newRow("slow link, minutes left")
            << qint64(1000) << qint64(151000) << qint64(0) << qint64(1000)
            << "  0%  1000 / 151000 bytes  1000 B/s  2:30 left";
        // 4096000 bytes remain at 1024 a second: 4000 s, which is 1:06:40. The hours appear only
        // when there are some, and the minutes then take two digits.
        QTest::newRow("hours left") << qint64(1024) << qint64(4097024) << qint64(0) << qint64(1000)
                                    << "  0%  1024 / 4097024 bytes  1.0 KiB/s  1:06:40 left";
        // The rate stays on the finished line: 400 bytes in 2 s are 200 B/s.
        QTest::newRow("done") << qint64(400) << qint64(400) << qint64(0) << qint64(2000)
                              << "100%  400 / 400 bytes  200 B/s  0:00 left";
    }

    void progress() {
        QFETCH(qint64, done);
        QFETCH(qint64, total);
        QFETCH(qint64, startedAt);
        QFETCH(qint64, elapsedMs);
        QFETCH(QString, text);
        QCOMPARE(progressText(done, total, startedAt, elapsedMs), text);
    }

    void plainLogLines_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QStringList>("lines");
        // The two tags together make one empty line, not two.
        QTest::newRow("rule") << "<hr><br>" << QStringList{QString()};
        // The line break in front of the heading is kept as an empty first line, and the carriage
        // return does not remain in the text.
        QTest::newRow("report heading")
            << "\r\n--Cartridge information--" << QStringList{"", "--Cartridge information--"};
        // One log entry can hold several lines; each line feed starts a new string in the list.
        QTest::newRow("launch text and path")
            << "Reading save to file:\nout.sav" << QStringList{"Reading save to file:", "out.sav"};
        QTest::newRow("plain") << "PRG CRC: 0xabcd" << QStringList{"PRG CRC: 0xabcd"};
    }

    void plainLogLines() {
        QFETCH(QString, entry);
        QFETCH(QStringList, lines);
        QCOMPARE(plainLines(entry), lines);
    }

    void requestFromOptions_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QList<int>>("values"); // mapper, prg, chr, mirroring, ram
        QTest::addColumn<bool>("quiet");
        // Only the file and the mapper are given, so the other four values show the defaults: 16K
        // PRG, no CHR, mirroring code 3 and no RAM.
        QTest::newRow("start values of the settings panel")
            << QStringList{"dump", "a.nes", "--mapper", "0"} << QList<int>{0, 16384, 0, 3, 0}
            << false;
        // Sizes may be written with a unit or as a byte count: 256K is 262144, while 131072 is
        // taken as it stands. The name 4-screen becomes code 4.
        QTest::newRow("everything given")
            << QStringList{"dump",   "a.nes",       "--mapper", "4",     "--prg", "256K",   "--chr",
                           "131072", "--mirroring", "4-screen", "--ram", "8K",    "--quiet"}
            << QList<int>{4, 262144, 131072, 4, 8192} << true;
        QTest::newRow("values after =")
            << QStringList{"read-ram", "a.sav", "--mapper=1", "--ram=32K"}
            << QList<int>{1, 16384, 0, 3, 32768} << false;
        // Mirroring names match in either case, and vertical is code 0. After "--" nothing is read
        // as an option, so a.nes is the file.
        QTest::newRow("vertical, file after the options")
            << QStringList{"dump", "--mirroring", "VERTICAL", "--mapper", "2", "--", "a.nes"}
            << QList<int>{2, 16384, 0, 0, 0} << false;
        // 640K is 40 x 16K = 655360, absent from the fixed list, and mapper 547 is above the 255
        // of iNES. Both pass only because of --header nes2.
        QTest::newRow("PRG off the list with NES 2.0")
            << QStringList{"dump",  "a.nes", "--header", "nes2", "--mapper", "547",
                           "--prg", "640K",  "--chr",    "128K", "--ram",    "8K"}
            << QList<int>{547, 655360, 131072, 3, 8192} << false;
    }

    void requestFromOptions() {
        QFETCH(QStringList, arguments);
        QFETCH(QList<int>, values);
        QFETCH(bool, quiet);
        // Parses in this process, so the values can be compared without a dumper or any output.
        const ParsedCommandLine parsed = parseCommandLine(arguments, work.path());
        // Compared before the outcome so that a failing row prints the parser's own message.
        QCOMPARE(parsed.error, QString());
        QCOMPARE(parsed.outcome, ParsedCommandLine::Run);
        const CliRequest& request = parsed.request;
        QCOMPARE(QList<int>({request.mapper, request.prgSize, request.chrSize, request.mirType,
                             request.ramSize}),
                 values);
        QCOMPARE(request.quiet, quiet);
        // The fourth character from the end is the dot of ".nes" or ".sav". This shows that a file
        // name was stored without fixing whether a folder was put in front of it.
        QCOMPARE(request.file.right(4).left(1), QStringLiteral("."));
    }

    // Each is refused before the dumper is looked for: status 2, the reason and the short usage
    // on standard error, nothing on standard output, no file made.
    void usageErrors_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("reason");
        // Accepted as it stands, so a row that adds one bad option to it can fail for that option
        // only.
        const QStringList dump{"dump", "out.nes", "--mapper", "0"};
        // Incomplete on purpose: it lacks --ram, which one row uses as it is and another supplies
        // with a value that is refused.
        const QStringList readRam{"read-ram", "out.sav", "--mapper", "4"};
        QTest::newRow("no command") << QStringList{} << "no command given";
        QTest::newRow("unknown command") << QStringList{"fry"} << "unknown command \"fry\"";
        QTest::newRow("unknown option") << QStringList{"info", "--fast"} << "unknown option --fast";
        QTest::newRow("option of another command")
            << QStringList{"info", "--prg", "32K"} << "info does not take --prg";
        QTest::newRow("flash takes no mapper")
            << QStringList{"flash", "in.sav", "--mapper", "4"} << "flash does not take --mapper";
        QTest::newRow("no file") << QStringList{"dump"} << "dump needs a file name";
        QTest::newRow("two files")
            << QStringList{"dump", "a.nes", "b.nes"} << "unexpected argument \"b.nes\"";
        QTest::newRow("file for info")
            << QStringList{"info", "a.nes"} << "unexpected argument \"a.nes\"";
        QTest::newRow("missing value")
            << QStringList{"dump", "a.nes", "--prg"} << "--prg needs a value";
        QTest::newRow("value for a flag")
            << QStringList{"info", "--quiet=yes"} << "--quiet takes no value";
        // Reasons are matched as a part of standard error. This one ends before the hint about
        // --header nes2 that a later row checks in full.
        QTest::newRow("PRG size not listed")
            << dump + QStringList{"--prg", "48K"}
            << "--prg: \"48K\" is not an allowed size; allowed: 16K, 32K, 64K, 128K, 256K, 512K, "
               "1024K, 2048K";
        // "none" is allowed for CHR and RAM but not here: the smallest PRG size is 16K.
        QTest::newRow("PRG none") << dump + QStringList{"--prg", "none"}
                                  << "--prg: \"none\" is not an allowed size";
        QTest::newRow("CHR size not listed")
            << dump + QStringList{"--chr", "4K"}
            << "allowed: none, 8K, 16K, 32K, 64K, 128K, 256K, 512K, 1024K";
        QTest::newRow("RAM size not listed")
            << dump + QStringList{"--ram", "48K"}
            << "allowed: none, 8K, 16K, 32K, 128B, 256B, 1K, 2K, 4K, 5K, 64K";
        QTest::newRow("size not a number")
            << dump + QStringList{"--chr", "lots"} << "--chr: \"lots\" is not an allowed size";
        // An iNES header has eight bits for the mapper, so 255 is the last number accepted without
        // --header nes2.
        QTest::newRow("mapper too large") << QStringList{"dump", "a.nes", "--mapper", "256"}
                                          << "--mapper: \"256\" is not a mapper number";
        QTest::newRow("mapper not a number") << QStringList{"dump", "a.nes", "--mapper", "x4"}
                                             << "--mapper: \"x4\" is not a mapper number";
        QTest::newRow("unknown mirroring") << dump + QStringList{"--mirroring", "diagonal"}
                                           << "--mirroring: \"diagonal\" is not one of";
        QTest::newRow("read-ram without a size")
            << readRam << "read-ram needs --mapper N and --ram SIZE";
        QTest::newRow("write-ram without a mapper")
            << QStringList{"write-ram", "in.sav", "--ram", "8K"}
            << "write-ram needs --mapper N and --ram SIZE";
        // Here --ram is present, so the check for missing options passes. The size it gives is
        // zero, which is refused with a different message.
        QTest::newRow("read-ram with no save RAM")
            << readRam + QStringList{"--ram", "none"} << "Please set ram size.";
        QTest::newRow("write-ram input missing")
            << QStringList{"write-ram", "absent.sav", "--mapper", "4", "--ram", "8K"}
            << "cannot read \"absent.sav\": no such file";
        QTest::newRow("flash input missing")
            << QStringList{"flash", "absent.nes"} << "cannot read \"absent.nes\": no such file";
        QTest::newRow("flash input is a folder")
            << QStringList{"flash", "empty_scripts"}
            << "cannot read \"empty_scripts\": it is a folder";
#ifndef Q_OS_WIN
        // Opening a FIFO would wait for a writer forever.
        QTest::newRow("list is a FIFO") << dump + QStringList{"--dat", "fifo"}
                                        << "cannot read \"fifo\": it is not a regular file";
        if (::geteuid() != 0) // root reads any file
            QTest::newRow("list not readable")
                << dump + QStringList{"--dat", "locked.dat"}
                << "cannot read \"locked.dat\": Permission denied";
#endif
        QTest::newRow("output folder missing")
            << QStringList{"dump", "nowhere/out.nes", "--mapper", "0"}
            << "cannot write into the folder";
        QTest::newRow("output is a folder") << QStringList{"dump", "empty_scripts", "--mapper", "0"}
                                            << "is a folder, not a file name";
        QTest::newRow("unknown header kind") << dump + QStringList{"--header", "unif"}
                                             << "--header: \"unif\" is not one of ines, nes2";
        // NES 2.0 has twelve bits for the mapper, which makes 4095 the last number and 4096 the
        // first one refused.
        QTest::newRow("mapper above 4095 with NES 2.0")
            << dump + QStringList{"--header", "nes2", "--mapper", "4096"}
            << "--mapper: \"4096\" is not a mapper number";
        // The same 640K is accepted in requestFromOptions with --header nes2. Without it the
        // message lists the sizes and names the way to get others.
        QTest::newRow("PRG off the list without NES 2.0")
            << dump + QStringList{"--prg", "640K"}
            << "--prg: \"640K\" is not an allowed size; allowed: 16K, 32K, 64K, 128K, 256K, "
               "512K, 1024K, 2048K (with --header nes2 also any multiple of 16K)";
        // 40K is two and a half steps of 16K.
        QTest::newRow("PRG not in steps of 16K with NES 2.0")
            << dump + QStringList{"--header", "nes2", "--prg", "40K"}
            << "--prg: \"40K\" is not an allowed size";
        // 4096K is a multiple of 16K, so this row holds the upper limit: NES 2.0 frees the steps
        // between the listed sizes but does not go past 2048K.
        QTest::newRow("PRG beyond the list with NES 2.0")
            << dump + QStringList{"--header", "nes2", "--prg", "4096K"}
            << "--prg: \"4096K\" is not an allowed size";
        QTest::newRow("submapper without NES 2.0")
            << dump + QStringList{"--submapper", "1"} << "--submapper needs --header nes2";
        // The lower limit is 2 because a single read has nothing to be compared with.
        QTest::newRow("one read cannot verify")
            << dump + QStringList{"--verify", "--max-reads", "1"}
            << "--max-reads: \"1\" is not a number of reads (2 to 99)";
        QTest::newRow("max reads for a write")
            << QStringList{"write-ram", "in.sav", "--mapper", "4", "--max-reads", "4"}
            << "write-ram does not take --max-reads";
        QTest::newRow("contact test without seconds")
            << QStringList{"contact-test", "--seconds", "0"}
            << "--seconds: \"0\" is not a number of seconds (1 to 3600)";
        QTest::newRow("contact test with a file")
            << QStringList{"contact-test", "a.nes"} << "unexpected argument \"a.nes\"";
        QTest::newRow("flash-id without a mapper")
            << QStringList{"flash-id"} << "flash-id needs --mapper N";
        QTest::newRow("flash-id with a file") << QStringList{"flash-id", "--mapper", "30", "a.nes"}
                                              << "unexpected argument \"a.nes\"";
        QTest::newRow("check without a list")
            << QStringList{"check", "a.nes"} << "check needs --dat FILE, a known-good list";
        QTest::newRow("list missing")
            << dump + QStringList{"--dat", "absent.dat"} << "cannot read \"absent.dat\"";
        // short.nes exists, so the missing list is the only thing to complain about.
        QTest::newRow("fix-header without a list")
            << QStringList{"fix-header", "short.nes"}
            << "fix-header needs --dat FILE, a known-good list";
        QTest::newRow("fix-header takes no mapper")
            << QStringList{"fix-header", "short.nes", "--mapper", "1"}
            << "fix-header does not take --mapper";
        // short.nes also stands in for the list. It is no valid list, yet the answer is a usage
        // error about the output folder, so that folder is checked before the list is parsed.
        QTest::newRow("fix-header into a missing folder")
            << QStringList{"fix-header", "short.nes", "--dat", "short.nes", "-o", "nowhere/x.nes"}
            << "cannot write into the folder";
        QTest::newRow("scripts folder missing") << QStringList{"info", "--scripts", "nowhere"}
                                                << "--scripts: \"nowhere\" is not a folder";
    }

    void usageErrors() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, reason);
        // The names in the folder are compared before and after, so a file left behind by a
        // refused command fails the test. Changed contents would not show here.
        const QStringList before =
            QDir(work.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        const Finished run = cli(arguments);
        // Status 2 also tells these refusals from the launch checks, which end with 1.
        QCOMPARE(run.status, 2);
        QCOMPARE(run.out, QString());
        QVERIFY2(run.err.startsWith(QStringLiteral("vexa3-cli: ")), qPrintable(run.err));
        QVERIFY2(run.err.contains(reason), qPrintable(run.err));
        QVERIFY2(run.err.contains(QStringLiteral("usage: vexa3-cli info")), qPrintable(run.err));
        QCOMPARE(QDir(work.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    }

#ifndef Q_OS_WIN
    // Names that are not valid UTF-8 (a Latin-1 name on a UTF-8 system) lose bytes when decoded;
    // the bytes given still reach every input.
    void inputsNamedByTheirBytes() {
        // The paths are built as bytes throughout; passing them through QString would already lose
        // the byte under test.
        const QByteArray folder = QFile::encodeName(work.path()) + '/';
        // 0xE9 is an accented e in Latin-1. In UTF-8 it announces two more bytes, which do not
        // follow here, so it cannot be decoded.
        const QByteArray latin1 = "caf\xE9";
        for (const QByteArray& name : {latin1 + ".nes", latin1 + ".sav", latin1 + ".dat"})
            QVERIFY(std::ofstream((folder + name).toStdString()).put('x').good());
        // Made with the system call, which takes the bytes as they are.
        QVERIFY(::mkdir((folder + "scripts " + latin1).constData(), 0755) == 0);
        // Each row pairs the raw arguments with the request field that must carry the bytes. The
        // list appears both as a separate value and joined with "=", since the bytes have to be
        // cut out of the argument in the second form.
        const struct {
            QByteArrayList arguments;
            QByteArray CliRequest::*local;
        } rows[] = {
            {{"flash", folder + latin1 + ".nes"}, &CliRequest::localFile},
            {{"write-ram", folder + latin1 + ".sav", "--mapper", "4", "--ram", "8K"},
             &CliRequest::localFile},
            {{"check", folder + "x.nes", "--dat", folder + latin1 + ".dat"}, &CliRequest::localDatFile},
            {{"check", folder + "x.nes", "--dat=" + folder + latin1 + ".dat"}, &CliRequest::localDatFile},
            {{"info", "--scripts", folder + "scripts " + latin1}, &CliRequest::localScriptsDir},
        };
        // The ROM of the two check rows, with a plain name so that only the list's name is under
        // test. 40976 is 16 + 32768 + 8192.
        QVERIFY(writeAll(work.filePath(QStringLiteral("x.nes")), QByteArray(40976, 'x')));
        for (const auto& row : rows) {
            QStringList decoded;
            // Gives the parser the text that Qt makes of the arguments, with the bad byte already
            // lost. Both lists keep the same order and length, so an index means the same argument
            // in each.
            for (const QByteArray& argument : row.arguments)
                decoded << QFile::decodeName(argument);
            const QString label = decoded.join(QLatin1Char(' '));
            const ParsedCommandLine parsed = parseCommandLine(decoded, work.path(), row.arguments);
            QVERIFY2(parsed.outcome == ParsedCommandLine::Run, qPrintable(label + parsed.error));
            // The field must hold the original bytes; a name encoded again from the decoded text
            // would not contain them.
            QVERIFY2((parsed.request.*row.local).contains(latin1), qPrintable(label));
            // Without the bytes the same names cannot be found.
            QVERIFY2(parseCommandLine(decoded, work.path()).outcome ==
                         ParsedCommandLine::UsageError,
                     qPrintable(label));
        }
    }
#endif

    // Checks of the FLASH button and the script lookup, made before the dumper is touched.
    void launchChecks_data() {
        // These command lines parse without error, so they end with status 1 and print the message
        // alone, without the usage text.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("errorLines");
        // An absolute path, because the expected message quotes the folder as it was given.
        const QString scripts = work.filePath(QStringLiteral("empty_scripts"));
        QTest::newRow("FLASH file of 10 bytes")
            << QStringList{"flash", "short.nes"} << QStringList{"ROM file length error."};
        QTest::newRow("FLASH file without the signature")
            << QStringList{"flash", "wrong_magic.nes"}
            << QStringList{"ROM File format not suppor."};
        // No mapper is given on the command line: the 241 in the script name can come only from
        // the file's header.
        QTest::newRow("FLASH mapper from bytes 6 and 7")
            << QStringList{"flash", "mapper241.nes", "--scripts", scripts}
            << QStringList{"Not exists script file :", scripts + "/241.nut"};
        // A reader that ignored byte 8 would look for 0x23 = 35 and ask for 35.nut.
        QTest::newRow("FLASH mapper from an NES 2.0 header")
            << QStringList{"flash", "mapper547.nes", "--scripts", scripts}
            << QStringList{"Not exists script file :", scripts + "/547.nut"};
        QTest::newRow("dump with a mapper without script")
            << QStringList{"dump", "out.nes", "--mapper", "5", "--scripts", scripts}
            << QStringList{"Not exists script file :", scripts + "/5.nut"};
        QTest::newRow("write-ram with a mapper without script")
            << QStringList{"write-ram", "in.sav", "--mapper",  "77",
                           "--ram",     "8K",     "--scripts", scripts}
            << QStringList{"Not exists script file :", scripts + "/77.nut"};
    }

    void launchChecks() {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, errorLines);
        const Finished run = cli(arguments);
        QCOMPARE(run.status, 1);
        QCOMPARE(run.out, QString());
        // The whole of standard error is compared, down to the last line feed, so one extra line
        // fails the row.
        QCOMPARE(run.err, errorLines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
        // Matters for the dump row: the script is looked up before the output file is created.
        QVERIFY(!QFile::exists(work.filePath(QStringLiteral("out.nes"))));
    }

    // With no language chosen (the C locale) the fixed source texts stand as they are; an
    // English locale takes the English catalogue, which words them plainly.
    void localeChoosesTheWords_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("firstLine");
        const QString scripts = work.filePath(QStringLiteral("empty_scripts"));
        // Two messages are enough: one from the file check and one from the script lookup, each
        // run under a locale without a language and under an English one.
        const QStringList shortFlash{"flash", "short.nes"};
        const QStringList noScript{"dump", "out.nes", "--mapper", "5", "--scripts", scripts};
        QTest::newRow("C, short file") << "C" << shortFlash << "ROM file length error.";
        QTest::newRow("en_US, short file")
            << "en_US.UTF-8" << shortFlash << "The ROM file is too short.";
        // POSIX is another name for the C locale and must give the same texts.
        QTest::newRow("POSIX, no script") << "POSIX" << noScript << "Not exists script file :";
        QTest::newRow("en_US, no script")
            << "en_US.UTF-8" << noScript << "Mapper script not found:";
        // A second English region, so the catalogue must be chosen by language and not by the full
        // en_US name.
        QTest::newRow("en_GB, no script")
            << "en_GB.UTF-8" << noScript << "Mapper script not found:";
    }

    void localeChoosesTheWords() {
        QFETCH(QString, locale);
        QFETCH(QStringList, arguments);
        QFETCH(QString, firstLine);
        // Calls runProgram() directly because cli() leaves the locale at its default.
        const Finished run =
            runProgram(QStringLiteral(VEXA_CLI), arguments, work.path(), 60000, locale);
        QCOMPARE(run.status, 1);
        // Only the first line is compared; the script message goes on with a path on the next.
        QCOMPARE(run.err.section(QLatin1Char('\n'), 0, 0), firstLine);
    }

    // fix-header: a dump with the header a careless tool wrote (mapper 0, horizontal, no
    // battery) gets its list entry's NES 2.0 header; the input is never replaced unless named.
    void fixHeader() {
        QByteArray rom;
        // A fixed pattern, so the checksum is the same in each run. The i / 509 term shifts the
        // values slowly; without it the data would repeat every 256 bytes.
        for (int i = 0; i < 32768 + 8192; ++i)
            rom += char((i * 13 + i / 509) & 0xFF);
        // Bytes 20000 to 24095, inside the 32768 bytes of PRG.
        for (int i = 0; i < 4096; ++i) // a blank stretch, as real PRG has
            rom[20000 + i] = char(0xFF);
        // The sizes are right, 2 x 16K PRG and 1 x 8K CHR. Bytes 6 and 7 are zero, which means
        // mapper 0, horizontal mirroring and no battery.
        const QByteArray wrongHeader("NES\x1A\x02\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00", 16);
        const QString in = work.filePath(QStringLiteral("fix.nes"));
        // The name fix-header makes from fix.nes when no output is given.
        const QString fixed = work.filePath(QStringLiteral("fix.fixed.nes"));
        QVERIFY(writeAll(in, wrongHeader + rom));
        // Taken over the ROM without its 16-byte header, so correcting the header does not change
        // the match. The padding keeps leading zeros, giving eight digits in every case.
        const QString crc = QString::number(crc32(rom.constData(), uint32_t(rom.size())), 16)
                                .rightJustified(8, QLatin1Char('0'))
                                .toUpper();
        // A template filled in again for each case below: %1 is the checksum of the whole ROM, %2
        // the mapper and %3 the submapper. The PRG and CHR checksums are fixed text that does not
        // follow the data, so the match has to come from the rom element.
        const QString list = QStringLiteral(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<nes20db date=\"2024-03-01\">\n"
            "\t<game>\n\t\t<!-- Licensed\\Famicom\\Fix Test (Europe).nes -->\n"
            "\t\t<prgrom size=\"32768\" crc32=\"00000000\"/>\n"
            "\t\t<chrrom size=\"8192\" crc32=\"00000000\"/>\n"
            "\t\t<rom size=\"40960\" crc32=\"%1\"/>\n"
            "\t\t<prgnvram size=\"8192\"/>\n"
            "\t\t<pcb mapper=\"%2\" submapper=\"%3\" mirroring=\"V\" battery=\"1\"/>\n"
            "\t\t<console type=\"0\" region=\"1\"/>\n\t</game>\n</nes20db>\n");
        const QString listFile = work.filePath(QStringLiteral("fix.xml"));
        QVERIFY(writeAll(listFile, list.arg(crc, "3", "2").toUtf8()));

        const Finished first = cli({"fix-header", "fix.nes", "--dat", "fix.xml"});
        QCOMPARE(first.status, 0);
        for (const char* line :
             {"Known good: Fix Test (Europe)", "Header: iNES -> NES 2.0", "Mapper: 0 -> 3",
              "Submapper: not given -> 2", "Mirroring: horizontal -> vertical",
              "Battery: no -> yes", "PRG NVRAM: not given -> 8 KiB", "Timing: not given -> 1",
              "Header written: "})
            QVERIFY2(first.out.contains(QLatin1String(line)), qPrintable(first.out));
        // The header and the list agree on 32768 bytes of PRG, and a value that agrees is not
        // reported as a change.
        QVERIFY2(!first.out.contains(QLatin1String("PRG ROM:")), qPrintable(first.out));
        QCOMPARE(readAll(in), wrongHeader + rom);
        // Byte 6 is 0x33: mapper 3 in the high nibble, battery (2) and vertical (1) in the low
        // one. Byte 7 marks NES 2.0 and 0x20 in byte 8 is submapper 2. The 7 in byte 10 means 64
        // << 7 = 8192 bytes of PRG NVRAM, and byte 12 holds timing 1.
        QCOMPARE(readAll(fixed).left(16).toHex(), QByteArray("4e45531a020133082000700001000000"));
        // Everything behind the header must come through unchanged.
        QCOMPARE(readAll(fixed).mid(16), rom);

        // The name fix-header picks is not taken from a file already there.
        const Finished again = cli({"fix-header", "fix.nes", "--dat", "fix.xml"});
        QCOMPARE(again.status, 1);
        QVERIFY2(again.err.contains(QLatin1String("exists; name the output with -o")),
                 qPrintable(again.err));

        // Asked for: the input itself, then nothing left to change.
        const Finished over = cli({"fix-header", "fix.nes", "--dat", "fix.xml", "-o", "fix.nes"});
        QCOMPARE(over.status, 0);
        // Writing over the input gives the same bytes as writing beside it. From here on fix.nes
        // carries the NES 2.0 header, which the later runs start from.
        QCOMPARE(readAll(in), readAll(fixed));
        // The output exists and is named, but with nothing to change the run succeeds without
        // writing. It also covers --output, the long form of -o.
        const Finished agrees =
            cli({"fix-header", "fix.nes", "--dat", "fix.xml", "--output", "fix.nes"});
        QCOMPARE(agrees.status, 0);
        QVERIFY2(agrees.out.contains(QLatin1String("already agrees with the list; nothing written")),
                 qPrintable(agrees.out));

        // iNES cannot hold a submapper: refused, nothing written.
        const Finished ines =
            cli({"fix-header", "fix.nes", "--dat", "fix.xml", "--header", "ines", "-o", "i.nes"});
        QCOMPARE(ines.status, 1);
        QVERIFY2(ines.err.contains(QLatin1String("An iNES header cannot hold")), qPrintable(ines.err));
        QVERIFY(!QFile::exists(work.filePath(QStringLiteral("i.nes"))));
        // Without a submapper it can.
        QVERIFY(writeAll(listFile, list.arg(crc, "3", "0").toUtf8()));
        // The same command as before; only the list has changed, to submapper 0.
        const Finished inesOk =
            cli({"fix-header", "fix.nes", "--dat", "fix.xml", "--header", "ines", "-o", "i.nes"});
        QCOMPARE(inesOk.status, 0);
        // Byte 6 is still 0x33, but byte 7 no longer marks NES 2.0. The entry's NVRAM size and
        // timing leave no trace in these bytes and, unlike a submapper, do not cause a refusal.
        QCOMPARE(readAll(work.filePath(QStringLiteral("i.nes"))).left(16).toHex(),
                 QByteArray("4e45531a020133000000000000000000"));

        // No match: refused with the verdict, nothing written.
        QVERIFY(writeAll(listFile, list.arg("12345678", "3", "0").toUtf8()));
        // The list now holds a checksum other than the ROM's. The verdict goes to standard output
        // and the refusal to standard error.
        const Finished miss = cli({"fix-header", "fix.nes", "--dat", "fix.xml", "-o", "m.nes"});
        QCOMPARE(miss.status, 1);
        QVERIFY(miss.out.contains(QLatin1String("Not in the list")));
        QVERIFY(miss.err.contains(QLatin1String("matches no entry of the list; nothing written")));
        QVERIFY(!QFile::exists(work.filePath(QStringLiteral("m.nes"))));

        // A broken list has its own status, for check as well.
        QVERIFY(writeAll(listFile, "<nes20db>\n<game>\n</nes20db>\n"));
        // The list closes nes20db on its third line while game is still open, hence the line
        // number expected below. For fix-header the file fix.fixed.nes still exists, so status 4
        // also shows that the list is read before that name is refused.
        for (const char* command : {"fix-header", "check"}) {
            const Finished broken = cli({command, "fix.nes", "--dat", "fix.xml"});
            QCOMPARE(broken.status, 4);
            QVERIFY2(broken.err.startsWith(QLatin1String("The known-good list is malformed at "
                                                         "line 3")),
                     qPrintable(broken.err));
        }
    }

    void helpAndVersion() {
        // Help wins over the command: nothing is run, and the text covers --prg too, which info
        // itself does not take. Being asked for, it goes to standard output with status 0.
        const Finished help = cli({"info", "--help"});
        QCOMPARE(help.status, 0);
        QVERIFY(help.out.contains(QStringLiteral("--prg SIZE           PRG size: 16K, 32K")));
        QVERIFY(help.out.contains(QStringLiteral("Exit status: 0 success")));
        QCOMPARE(help.err, QString());
        const Finished version = cli({"--version"});
        QCOMPARE(version.status, 0);
        QCOMPARE(version.out, QStringLiteral("vexa3-cli 3.0\n"));
    }
};

// Starts the tests with a QCoreApplication, so no display is needed. The moc file is included
// below because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "cli_command_line.moc"
