// The Squirrel host and the native functions, against a recording stand-in for DeviceHooks.

#include <QCoreApplication>
#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <squirrel.h>
#include <sqstdio.h>

#include "famicom_thread.h"
#include "fake_hooks.h"
#include "script.h"

namespace {

// Top-level script line that prints the natives registered in the root table.
const char* LIST_NATIVES =
    "print([\"cpu_read\", \"ppu_read\", \"ram_read_write\", \"cpu_write\", \"ppu_write\",\n"
    "       \"flash_configure\", \"cpu_write_flash\", \"prg_flash\", \"chr_flash\",\n"
    "       \"ram_writing\"]\n"
    "      .filter(@(i, n) n in getroottable()).reduce(@(a, b) a + \" \" + b));\n";

// What one run left behind: ok is the return value of runMapperScript, while log and progress hold
// the arguments of the worker's signals in the order they were emitted. Tests index into log, and
// at(0) is usually the "Start ..." line, so the script's first own print is at(1).
struct ScriptRun {
    bool ok = false;
    QStringList log;
    // Pairs of image position and total size. The position counts the 16-byte header of a ROM
    // image, so a first read of 0x4000 bytes reports 16400 and not 16384.
    QList<QPair<int, int>> progress;
};

} // namespace

// The tests share one worker and one temporary folder. A test hands its script to run() or
// callNative(), which lay out the worker's image, run the script on the test's own thread and
// collect the signals; the test then compares the log, the cursors, the buffer and the calls the
// fake hooks recorded. State that init() does not reset survives from one data row to the next.
class TestScriptHost : public QObject {
    Q_OBJECT

private slots:
    void init();
    void squirrelHas64BitIntegers();
    void natives_data();
    void natives();
    void cutWidths_data();
    void cutWidths();
    void failedWrites_data();
    void failedWrites();
    void shortReads_data();
    void shortReads();
    void peekAndImageNatives();
    void imagePutChrFillsTheChrArea();
    void registeredNatives_data();
    void registeredNatives();
    void readsFillTheImageInOrder();
    void saveWriteProgressMovesWhileItGoes();
    void idCrcIsSignExtended_data();
    void idCrcIsSignExtended();
    void missingEntryFunction_data();
    void missingEntryFunction();
    void failedPrgStepFailsTheDump_data();
    void failedPrgStepFailsTheDump();
    void brokenScripts_data();
    void brokenScripts();
    void printIsCutAt1022Characters();
    void unknownOperation();
    void flashCallsEveryPhaseInOrder();
    void cancelDuringEraseStopsSilently();
    void verifyLeavesAShortFlashShort();
    void flashWithoutAPartsFunctionsErasesNothing_data();
    void flashWithoutAPartsFunctionsErasesNothing();
    void eraseThatCannotEnd_data();
    void eraseThatCannotEnd();
    void checkSizesRefusesBeforeTheDumper();
    void helperNames_data();
    void helperNames();
    void brokenHelpers_data();
    void brokenHelpers();
    void helperInBoardSizes();
    void compiledScriptAndHelper();
    void scriptsCannotTakeTheProgramDown_data();
    void scriptsCannotTakeTheProgramDown();
    void scriptDrivenFlashNatives_data();
    void scriptDrivenFlashNatives();

private:
    // Lays the image out as a run would and runs `source` as the mapper script.
    ScriptRun run(const QByteArray& source, int operation, int prg, int chr, int ram = 0);
    // Calls `call` inside an entry function and returns the line it printed: "ok" or the error.
    QString callNative(int operation, const QString& call, int prg, int chr);
    QString writeScript(const QByteArray& source);
    // The folder of the scripts `run` writes, below dir_, with `helpers` (name, source) in it.
    void useScriptFolder(const QString& name, const QList<QPair<QString, QByteArray>>& helpers);

    // Lives as long as the test object, so the scripts of all rows pile up in it until the end.
    QTemporaryDir dir_;
    FamicomThread worker_;
    std::vector<uint8_t> imageFill_; // the start of the next run's image
    // Counts up over the whole run and is not reset by init(), so each script gets a file name of
    // its own: s1.nut, s2.nut and so on.
    int scripts_ = 0;
    // Where writeScript puts the next script. It is dir_ itself unless the test called
    // useScriptFolder, and init() sets it back.
    QString scriptFolder_;
};

// Qt Test calls this before each test function and again before each data row. The verify flag,
// the script idle limit and the global erase time limit are not reset here: a test that changes
// one puts it back itself, and does so before its first check, because a failing QVERIFY leaves
// the function at once.
void TestScriptHost::init() {
    installFakeHooks();
    scriptFolder_ = dir_.path();
    worker_.cancelFlag = 0;
    worker_.idCRC = 0;
}

// Stores the source under a fresh name in the current script folder and returns the path. It stops
// the program with qFatal because QVERIFY contains a bare return and does not fit a function that
// returns a value. The QFile goes out of scope on return, which flushes and closes it before the
// host opens the script.
QString TestScriptHost::writeScript(const QByteArray& source) {
    const QString path = QDir(scriptFolder_).filePath(QString("s%1.nut").arg(++scripts_));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(source) != source.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// Has to be called before run() or writeScript(), since they put the script in the folder that is
// current at that moment. Rows that use the same name share the folder, and WriteOnly truncates,
// so a helper from an earlier row is replaced. A failed check in here returns only from this
// function; the calling test goes on.
void TestScriptHost::useScriptFolder(const QString& name,
                                     const QList<QPair<QString, QByteArray>>& helpers) {
    scriptFolder_ = dir_.filePath(name);
    // mkpath also creates missing parents, which a name such as "helpers/..." relies on.
    QVERIFY(QDir().mkpath(scriptFolder_));
    for (const auto& helper : helpers) {
        QFile file(QDir(scriptFolder_).filePath(helper.first));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(helper.second), helper.second.size());
    }
}

// Sets up the worker from scratch, runs the script and returns what it emitted. With prg 0x8000
// and chr 0x2000 the PRG cursor starts at 16, the CHR cursor at 16 + 32768 = 32784, and the image
// is 40976 bytes long. Afterwards the worker keeps its cursors and buffer, so the tests inspect
// them there.
ScriptRun TestScriptHost::run(const QByteArray& source, int operation, int prg, int chr, int ram) {
    worker_.scriptPath = writeScript(source);
    worker_.operation = operation;
    worker_.chrSize = chr;
    worker_.ramSize = ram;
    // A save RAM image has no header and no CHR part: it starts at offset 0 and is ram bytes long.
    // The prg argument is ignored for these two operations, which is why many callers pass the
    // size in both places.
    if (operation == read_ram || operation == write_ram) {
        worker_.prgSize = ram;
        worker_.prgPos = worker_.chrPos = 0;
        worker_.totalSize = ram;
    } else {
        worker_.prgSize = prg;
        worker_.prgPos = 16;
        worker_.chrPos = 16 + prg;
        worker_.totalSize = 16 + prg + chr;
    }
    // Zeroes the whole image, so bytes from an earlier run cannot pass for bytes this script
    // delivered. Tests that expect untouched positions to read 0 depend on it.
    worker_.buffer.assign(size_t(worker_.totalSize), 0);
    // There is no bounds check here: imageFill_ must not be longer than totalSize.
    std::copy(imageFill_.begin(), imageFill_.end(), worker_.buffer.begin());
    // The fill counts for one run; the next one starts from zeros again unless the test sets it
    // anew.
    imageFill_.clear();

    // Both spies have to exist before the run starts, because a QSignalSpy records only what is
    // emitted after it was connected.
    QSignalSpy logSpy(&worker_, &FamicomThread::log);
    QSignalSpy progressSpy(&worker_, &FamicomThread::set_progress);
    ScriptRun result;
    result.ok = runMapperScript(&worker_);
    for (const auto& args : logSpy)
        result.log << args.at(0).toString();
    for (const auto& args : progressSpy)
        result.progress << qMakePair(args.at(0).toInt(), args.at(1).toInt());
    return result;
}

// The call is wrapped in try and catch, so an error the native raises becomes an ordinary log line
// instead of ending the script. A call that prints a result itself, such as print(cpu_poll(...)),
// puts that line before the "ok", and the first line is the one returned.
QString TestScriptHost::callNative(int operation, const QString& call, int prg, int chr) {
    // Indexed by the value of the operation, so the names have to stay in the order of the
    // operation numbers. Reading and writing save RAM share ram_dump.
    static const char* entries[] = {"cpu_dump", "cpu_flash", "ram_dump", "ram_dump"};
    // An error raised without a message arrives as null and is printed as "no text", so it can be
    // told from a call that succeeded.
    const QString source = QString("function %1(d, a, b) {\n"
                                   "    try { %2; print(\"ok\"); }\n"
                                   "    catch (e) { print(e == null ? \"no text\" : e); }\n"
                                   "}\n")
                               .arg(entries[operation], call);
    ScriptRun result;
    // The empty script is run only for its side effect: run() fills the worker's sizes, cursors
    // and buffer. That script has no cpu_dump, so the run logs an error, which is thrown away
    // further down.
    if (operation == write_flash) {
        // Straight to cpu_flash, past the host's erase polls and their one-second waits.
        result = run("", read_rom, prg, chr);
        worker_.scriptPath = writeScript(source.toUtf8());
        QSignalSpy logSpy(&worker_, &FamicomThread::log);
        // From here the host's work is done by hand: open a VM, add the natives, load the script,
        // call the entry function, close the VM. A new write_flash row that needs another native
        // may have to have it registered in this list, or the call fails as an unknown name.
        HSQUIRRELVM vm = createScriptVM(&worker_);
        registerNative(vm, "ppu_write", nativePpuWrite);
        registerNative(vm, "flash_configure", nativeFlashConfigure);
        registerNative(vm, "cpu_write_flash", nativeCpuWriteFlash);
        registerNative(vm, "prg_flash", nativePrgFlash);
        registerNative(vm, "chr_flash", nativeChrFlash);
        // Runs the top level of the script, which defines cpu_flash. SQFalse leaves no result on
        // the stack, so the single sq_pop below is enough; SQTrue lets errors go to the VM's error
        // handler.
        sqstd_dofile(vm, worker_.scriptPath.toUtf8().constData(), SQFalse, SQTrue);
        callEntry(vm, "cpu_flash", &worker_, {prg, prg});
        sq_pop(vm, 1);
        sq_close(vm);
        // Drops the complaint of the empty script, so that only lines from the call under test are
        // searched below.
        result.log.clear();
        for (const auto& args : logSpy)
            result.log << args.at(0).toString();
    } else {
        // The last argument makes prg the save RAM size as well. In save RAM rows the prg given by
        // the caller is therefore the length of the whole image.
        result = run(source.toUtf8(), operation, prg, chr, prg);
    }
    // Skips the host's own start and finish lines. An error text that began with "Start" or
    // contained "finish" would be skipped too, so expected messages must not look like that.
    for (const QString& line : result.log)
        if (!line.startsWith("Start") && !line.contains("finish"))
            return line;
    // No line was left to return. The joined log goes into the result, so the failing comparison
    // shows what did happen.
    return QString("nothing printed: ") + result.log.join('|');
}

// cpu_write_list sends its pairs as one command; cpu_poll waits for two equal reads of the
// wanted byte or gives up after its time limit.
void TestScriptHost::scriptDrivenFlashNatives_data() {
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("printed");
    QTest::addColumn<QString>("sent"); // the hook calls, as slot:address:length
    // Taken from the fake bus, so the row keeps working if the bytes it serves change.
    const QString wanted = QString::number(fakeBusByte(0x8123));
    // Three pairs are recorded as one call: 49152 is 0xC000, the address of the first pair, and 3
    // is the number of pairs rather than of list entries.
    QTest::newRow("three writes, one command")
        << "cpu_write_list(d, [0xC000, 1, 0x9555, 0xAA, 0xC000, 0])"
        << "ok"
        << "w:49152:3";
    QTest::newRow("empty list sends nothing") << "cpu_write_list(d, [])"
                                              << "ok"
                                              << "";
    QTest::newRow("address without a value") << "cpu_write_list(d, [0xC000, 1, 0x9555])"
                                             << "the write list holds an address without a value"
                                             << "";
    // 2 * 8193 entries make 8193 pairs, one more than allowed. The empty list of calls shows that
    // the length is checked before a part of the list goes out.
    QTest::newRow("too many writes") << "cpu_write_list(d, array(2 * 8193, 0))"
                                     << "length 8193 is outside 0 to 8192, what one command can "
                                        "carry"
                                     << "";
    QTest::newRow("a string in the list") << "cpu_write_list(d, [0xC000, \"1\"])"
                                          << "argument type error"
                                          << "";
    // The fake bus returns the wanted byte at once, yet two reads of 33059 (0x8123) are recorded,
    // since one match is not enough. The 2 that is printed is what cpu_poll returns, and here it
    // equals the number of reads.
    QTest::newRow("poll ends at the second equal read")
        << "print(cpu_poll(d, 0x8123, " + wanted + ", 1000))"
        << "2"
        << "r:33059:1|r:33059:1";
    // One more than the byte on the bus, wrapped at 256, is a value this address does not deliver,
    // so the poll can end only by its 20 ms limit. The expected text stops before the byte that
    // was read, and the test compares just the start of the line.
    QTest::newRow("poll past its limit")
        << "cpu_poll(d, 0x8123, " + QString::number((fakeBusByte(0x8123) + 1) & 0xFF) + ", 20)"
        << "the flash chip was still busy after 20 ms: $8123 reads"
        << "";
    QTest::newRow("poll limit out of range") << "cpu_poll(d, 0x8123, 0xFF, 0)"
                                             << "poll time limit outside 1 to 60000 ms"
                                             << "";
}

// Each recorded call is turned into slot:address:length and the calls are joined with a bar, so
// one string checks kind, place, size and order together.
void TestScriptHost::scriptDrivenFlashNatives() {
    QFETCH(QString, call);
    QFETCH(QString, printed);
    QFETCH(QString, sent);
    const QString line = callNative(read_rom, call, 0x8000, 0);
    QVERIFY2(line.startsWith(printed), qPrintable(line));
    if (printed.startsWith("the flash chip"))
        return; // as many reads as the limit allowed
    QStringList calls;
    for (const HookCall& c : fakeHooks.calls)
        calls << QString("%1:%2:%3").arg(c.slot).arg(c.address).arg(c.length);
    QCOMPARE(calls.join('|'), sent);
}

// Checks both sides: sizeof covers the header this test was compiled with, the shift covers the
// interpreter at run time. 2^40 + 5 is 1099511627781, which does not fit in 32 bits.
void TestScriptHost::squirrelHas64BitIntegers() {
    QCOMPARE(sizeof(SQInteger), size_t(8));
    const ScriptRun result =
        run("function cpu_dump(d, a, b) { print((1 << 40) + 5); }", read_rom, 0x4000, 0);
    QVERIFY(result.ok);
    QCOMPARE(result.log.at(1), QString("1099511627781"));
}

// The rows run with 0x6000 bytes of PRG (or save RAM) and 0x2000 of CHR. Sizes just over a limit
// are chosen on purpose: 0x8001 is one byte more than PRG and CHR together, 0x2001 one more than
// CHR, 0x6001 one more than the save.
void TestScriptHost::natives_data() {
    QTest::addColumn<int>("operation");
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("printed");

    const QString number = "argument number error";
    const QString type = "argument type error";
    const QString pointer = "1st argument must be d (userpointer)";
    const QString exceeds = "transfer exceeds image";
    QTest::newRow("cpu_read two arguments") << int(read_rom) << "cpu_read(d, 0x8000)" << number;
    QTest::newRow("cpu_read float length") << int(read_rom) << "cpu_read(d, 0x8000, 1.0)" << type;
    QTest::newRow("cpu_read string address") << int(read_rom) << "cpu_read(d, \"a\", 16)" << type;
    QTest::newRow("cpu_read null d") << int(read_rom) << "cpu_read(null, 0x8000, 16)" << pointer;
    // Both d and the length are wrong here. The type error wins, which pins the order of the
    // checks: argument types first, then the pointer.
    QTest::newRow("types before d") << int(read_rom) << "cpu_read(null, 0x8000, null)" << type;
    QTest::newRow("cpu_read fits") << int(read_rom) << "cpu_read(d, 0x8000, 0x4000)"
                                   << "ok";
    QTest::newRow("cpu_read past image end")
        << int(read_rom) << "cpu_read(d, 0x8000, 0x8001)" << exceeds;
    QTest::newRow("ppu_read past CHR") << int(read_rom) << "ppu_read(d, 0, 0x2001)" << exceeds;
    QTest::newRow("cpu_write one pair") << int(read_rom) << "cpu_write(d, 0x8000, 0)"
                                        << "ok";
    // Unlike the reads, cpu_write does not look at its first argument, so a 0 in place of d is
    // accepted.
    QTest::newRow("cpu_write any first") << int(read_rom) << "cpu_write(0, 0x8000, 0)"
                                         << "ok";
    QTest::newRow("cpu_write lone address")
        << int(read_rom) << "cpu_write(d, 0x8000, 0, 0xA000)" << type;
    QTest::newRow("cpu_write two arguments") << int(read_rom) << "cpu_write(d, 0x8000)" << number;
    QTest::newRow("cpu_write string value")
        << int(read_rom) << "cpu_write(d, 0x8000, \"1\")" << type;
    QTest::newRow("flash_configure three")
        << int(write_flash) << "flash_configure(d, 1, 2, 3)" << number;
    QTest::newRow("flash_configure float")
        << int(write_flash) << "flash_configure(d, 1, 2, 3, 4.0)" << type;
    QTest::newRow("ppu_write lone address")
        << int(write_flash) << "ppu_write(d, 0x0555, 1, 2)" << type;
    QTest::newRow("cpu_write_flash ok") << int(write_flash) << "cpu_write_flash(d, 0x8555, 0xAA)"
                                        << "ok";
    QTest::newRow("prg_flash past image end")
        << int(write_flash) << "prg_flash(d, 0x8000, 0x8001)" << exceeds;
    QTest::newRow("chr_flash past end") << int(write_flash) << "chr_flash(d, 0, 0x2001)" << exceeds;
    QTest::newRow("chr_flash null d") << int(write_flash) << "chr_flash(1, 0, 16)" << pointer;
    QTest::newRow("ram read past end")
        << int(read_ram) << "ram_read_write(d, 0x6000, 0x6001)" << exceeds;
    QTest::newRow("ram write past end")
        << int(write_ram) << "ram_read_write(d, 0x6000, 0x10000)" << exceeds;
    QTest::newRow("ram write fits") << int(write_ram) << "ram_read_write(d, 0x6000, 0x6000)"
                                    << "ok";

    // More than one command can carry is refused instead of wrapping to 0 or dropping pairs.
    const QString tooLong = "length 65536 is outside 0 to 65535, what one command can carry";
    // 0x10000 bytes would also run past the image. The expected text shows that the command limit
    // is checked before the image's end.
    QTest::newRow("cpu_read 65536") << int(read_rom) << "cpu_read(d, 0x8000, 0x10000)" << tooLong;
    QTest::newRow("ppu_read negative")
        << int(read_rom) << "ppu_read(d, 0, -1)"
        << "length -1 is outside 0 to 65535, what one command can carry";
    QTest::newRow("prg_flash 65536")
        << int(write_flash) << "prg_flash(d, 0x8000, 0x10000)" << tooLong;
    // Nine pairs are one too many. The accepted maximum of eight is covered by
    // readsFillTheImageInOrder.
    QTest::newRow("cpu_write nine pairs")
        << int(read_rom) << "cpu_write(d, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9)"
        << "more than 8 address and value pairs in one write";

    QTest::newRow("cpu_peek") << int(read_ram) << "print(cpu_peek(d, 0x18000, 3).len())"
                              << "3";
    QTest::newRow("cpu_peek null d") << int(read_rom) << "cpu_peek(null, 0x8000, 1)" << pointer;
    QTest::newRow("ppu_peek no length") << int(read_rom) << "ppu_peek(d, 0)" << number;
    // A peek needs at least one byte, so its range starts at 1, whereas the range reported for
    // cpu_read and ppu_read starts at 0.
    QTest::newRow("ppu_peek zero") << int(read_rom) << "ppu_peek(d, 0, 0)"
                                   << "length 0 is outside 1 to 65535, what one command can carry";
    QTest::newRow("image_put not an array") << int(read_ram) << "image_put(d, 5)" << type;
    QTest::newRow("image_put no array") << int(read_ram) << "image_put(d)" << number;
    QTest::newRow("image_put null d") << int(read_ram) << "image_put(null, [1])" << pointer;
    QTest::newRow("image_put float") << int(read_ram) << "image_put(d, [1, 2.0])" << type;
    QTest::newRow("image_put 256") << int(read_ram) << "image_put(d, [1, 256])"
                                   << "byte value outside 0 to 255";
    QTest::newRow("image_put past end")
        << int(read_ram) << "image_put(d, array(0x6001, 0))" << exceeds;
    QTest::newRow("image_put_chr past CHR")
        << int(read_rom) << "image_put_chr(d, array(0x2001, 0))" << exceeds;
    QTest::newRow("image_put_chr 256") << int(read_rom) << "image_put_chr(d, [256])"
                                       << "byte value outside 0 to 255";
    QTest::newRow("image_take float") << int(write_ram) << "image_take(d, 1.0)" << type;
    QTest::newRow("image_take past end") << int(write_ram) << "image_take(d, 0x6001)" << exceeds;
    QTest::newRow("image_take fits") << int(write_ram) << "print(image_take(d, 0x6000).len())"
                                     << "24576";
}

// Compares the printed line first and then counts the commands that reached the hooks, so that a
// native which reports an error after it has already sent something is noticed.
void TestScriptHost::natives() {
    QFETCH(int, operation);
    QFETCH(QString, call);
    QFETCH(QString, printed);
    // 24 KiB of PRG (or save RAM) and 8 KiB of CHR.
    QCOMPARE(callNative(operation, call, 0x6000, 0x2000), printed);
    // A refused call never reaches the cartridge; the cpu_flash row's erase polls do. The
    // image natives never do.
    int calls = 0;
    // Reads of a single byte are left out of the count, as those are what polls look like. Writes
    // in slots w and f count even with length 1, since one address and value pair is a whole
    // command there.
    for (const HookCall& c : fakeHooks.calls)
        calls += c.length != 1 || c.slot == 'w' || c.slot == 'f';
    // The rows that succeed print "ok", or "3" for the peek. The image_take row prints 24576 and
    // so expects no command.
    const bool reaches = printed == "ok" || printed == "3";
    // A save RAM write goes out in pieces of 256 bytes.
    const int commands =
        operation == write_ram && call.startsWith("ram_read_write") ? 0x6000 / 256 : 1;
    // For a save RAM write of 0x6000 bytes this expects 24576 / 256 = 96 commands, for another
    // accepted call one, and for a refused one none.
    QCOMPARE(calls, reaches && !call.startsWith("print(image") ? commands : 0);
}

// Addresses wider than the bus are cut rather than refused. The columns give what must reach the
// hook and where the cursor must stand afterwards; PRG is 0x10000 bytes here, so the CHR cursor
// starts at 16 + 0x10000.
void TestScriptHost::cutWidths_data() {
    QTest::addColumn<int>("operation");
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("slot");
    QTest::addColumn<uint>("address");
    QTest::addColumn<uint>("length");
    QTest::addColumn<int>("cursorAfter");

    // 0x18000 keeps its lower 16 bits and becomes 0x8000. The cursor moves by the length alone, to
    // 16 + 0x2000 = 8208.
    QTest::newRow("cpu_read 16-bit address") << int(read_rom) << "cpu_read(d, 0x18000, 0x2000)"
                                             << "r" << 0x8000u << 0x2000u << 16 + 0x2000;
    // 0x6000 & 0x3FFF is 0x2000: the PPU address keeps 14 bits.
    QTest::newRow("ppu_read 14-bit address") << int(read_rom) << "ppu_read(d, 0x6000, 0x400)"
                                             << "p" << 0x2000u << 0x400u << 16 + 0x10000 + 0x400;
    // 0xFFFF is the largest length one command can carry; it has to arrive whole.
    QTest::newRow("cpu_read 65535") << int(read_rom) << "cpu_read(d, 0x8000, 0xFFFF)"
                                    << "r" << 0x8000u << 0xFFFFu << 16 + 0xFFFF;
    QTest::newRow("chr_flash cut") << int(write_flash) << "chr_flash(d, 0x12000, 0x400)"
                                   << "C" << 0x2000u << 0x400u << 16 + 0x10000 + 0x400;
    // Writing save RAM passes the address on uncut, while reading it goes through the CPU read and
    // is cut to 0x6000, as the next row shows. The cursor ends at 16 in both because a save has no
    // header: 0 + 16.
    QTest::newRow("ram write 32-bit") << int(write_ram) << "ram_read_write(d, 0x16000, 16)"
                                      << "S" << 0x16000u << 16u << 16;
    QTest::newRow("ram read 16-bit") << int(read_ram) << "ram_read_write(d, 0x16000, 16)"
                                     << "r" << 0x6000u << 16u << 16;
}

void TestScriptHost::cutWidths() {
    QFETCH(int, operation);
    QFETCH(QString, call);
    QFETCH(QString, slot);
    QFETCH(uint, address);
    QFETCH(uint, length);
    QFETCH(int, cursorAfter);
    QCOMPARE(callNative(operation, call, 0x10000, 0x2000), QString("ok"));
    QCOMPARE(fakeHooks.calls.back().slot, slot.at(0).toLatin1());
    QCOMPARE(fakeHooks.calls.back().address, address);
    QCOMPARE(fakeHooks.calls.back().length, length);
    // PPU reads and CHR flashes move the CHR cursor, the other slots in these rows the PRG cursor.
    const bool chr = slot == "p" || slot == "C";
    QCOMPARE(chr ? worker_.chrPos : worker_.prgPos, cursorAfter);
}

// The messages name the address after cutting, so 0x18000 is reported as $8000. The cpu_write row
// expects "no text" because that native fails without a message.
void TestScriptHost::failedWrites_data() {
    QTest::addColumn<int>("operation");
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("printed");
    QTest::newRow("cpu_write") << int(read_rom) << "cpu_write(d, 0x8000, 1)"
                               << "no text";
    QTest::newRow("prg_flash") << int(write_flash) << "prg_flash(d, 0x18000, 0x100)"
                               << "PRG flash of 256 bytes at $8000 did not reach the dumper";
    QTest::newRow("chr_flash") << int(write_flash) << "chr_flash(d, 0x400, 0x10)"
                               << "CHR flash of 16 bytes at $0400 did not reach the dumper";
    QTest::newRow("save RAM") << int(write_ram) << "ram_read_write(d, 0x6000, 0x20)"
                              << "save RAM write of 32 bytes at $6000 did not reach the dumper";
}

// A write the dumper did not take fails the script's call, and the cursor stays.
void TestScriptHost::failedWrites() {
    QFETCH(int, operation);
    QFETCH(QString, call);
    QFETCH(QString, printed);
    // Both results are set to 0 so that the row fails whichever of the hooks its native writes
    // through.
    fakeHooks.listResult = 0;
    fakeHooks.sendResult = 0;
    QCOMPARE(callNative(operation, call, 0x8000, 0x2000), printed);
    // These are the positions run() set at the start: 0 for a save, otherwise 16 for PRG and 16 +
    // 0x8000 for CHR.
    QCOMPARE(worker_.prgPos, operation == write_ram ? 0 : 16);
    QCOMPARE(worker_.chrPos, operation == write_ram ? 0 : 16 + 0x8000);
}

// The limit column is the number of bytes the fake delivers at most per read. 0x3FF of 0x400 shows
// that even a single missing byte counts, and 0 covers a read that brings nothing.
void TestScriptHost::shortReads_data() {
    QTest::addColumn<int>("operation");
    QTest::addColumn<QString>("call");
    QTest::addColumn<uint>("limit");
    QTest::addColumn<QString>("printed");
    QTest::newRow("cpu_read") << int(read_rom) << "cpu_read(d, 0x8000, 0x4000)" << 0x100u
                              << "CPU read at $8000 delivered 256 of 16384 bytes";
    QTest::newRow("ppu_read") << int(read_rom) << "ppu_read(d, 0x1000, 0x400)" << 0x3FFu
                              << "PPU read at $1000 delivered 1023 of 1024 bytes";
    QTest::newRow("save RAM, nothing") << int(read_ram) << "ram_read_write(d, 0x6000, 0x100)" << 0u
                                       << "CPU read at $6000 delivered 0 of 256 bytes";
    QTest::newRow("cpu_peek") << int(read_rom) << "cpu_peek(d, 0xC000, 2)" << 1u
                              << "CPU read at $C000 delivered 1 of 2 bytes";
}

// A read that delivers less than asked fails: the rest of the image would be stale bytes.
void TestScriptHost::shortReads() {
    QFETCH(int, operation);
    QFETCH(QString, call);
    QFETCH(uint, limit);
    QFETCH(QString, printed);
    fakeHooks.readLimit = limit;
    QCOMPARE(callNative(operation, call, 0x8000, 0x2000), printed);
    // The cursor does not move by the part that did arrive either: after 256 of 16384 bytes it
    // still stands at 16.
    QCOMPARE(worker_.prgPos, operation == read_ram ? 0 : 16);
    QCOMPARE(worker_.chrPos, operation == read_ram ? 0 : 16 + 0x8000);
}

// Peeks return bytes to the script and leave image and cursor alone; image_put appends at the
// cursor. The progress list shows the difference: two entries, 4 and 6 of 8, one for each
// image_put and none for the peeks.
void TestScriptHost::peekAndImageNatives() {
    const ScriptRun result = run("function ram_dump(d, s, x) {\n"
                                 "    local bytes = cpu_peek(d, 0x8000, 4);\n"
                                 "    print(bytes[0] + \" \" + bytes[3]);\n"
                                 "    image_put(d, bytes);\n"
                                 "    image_put(d, [0, 255]);\n"
                                 "    print(ppu_peek(d, 0x6001, 1)[0]);\n"
                                 "}\n",
                                 read_ram, 0, 0, 8);
    QVERIFY(result.ok);
    QCOMPARE(result.log.at(1), QString("%1 %2").arg(fakeBusByte(0x8000)).arg(fakeBusByte(0x8003)));
    QCOMPARE(result.log.at(2), QString::number(fakeBusByte(0x2001)));
    // Four bytes from the bus, then the two the script made up. The last two positions were not
    // written and keep the zeros of the fresh buffer.
    const std::vector<uint8_t> expected{fakeBusByte(0x8000),
                                        fakeBusByte(0x8001),
                                        fakeBusByte(0x8002),
                                        fakeBusByte(0x8003),
                                        0,
                                        255,
                                        0,
                                        0};
    QCOMPARE(worker_.buffer, expected);
    QCOMPARE(worker_.prgPos, 6);
    QCOMPARE(result.progress, (QList<QPair<int, int>>{{4, 8}, {6, 8}}));

    // init() does not run between the two halves of this test, so the calls of the first half are
    // cleared by hand; the last check needs an empty list.
    fakeHooks.calls.clear();
    imageFill_ = {9, 8, 7, 6};
    // The second image_take goes on where the first stopped: bytes 9, 8, 7 and then 6, which
    // leaves the cursor at 4.
    const ScriptRun take = run("function ram_dump(d, s, x) {\n"
                               "    local a = image_take(d, 3);\n"
                               "    print(a[0] + \" \" + a[2] + \" \" + image_take(d, 1)[0]);\n"
                               "}\n",
                               write_ram, 0, 0, 4);
    QVERIFY(take.ok);
    QCOMPARE(take.log.at(1), QString("9 7 6"));
    QCOMPARE(worker_.prgPos, 4);
    QVERIFY(fakeHooks.calls.empty());
}

// Bytes a dump script assembles itself (a CHR ROM seen through the PPU in another order) go
// to the CHR cursor, and the PRG cursor stays.
void TestScriptHost::imagePutChrFillsTheChrArea() {
    // With 4 bytes of PRG and 8 of CHR, the PRG starts at offset 16 and the CHR at 20. The read
    // moves the PRG cursor to 18, and the two image_put_chr calls move the CHR cursor to 24.
    const ScriptRun result = run("function cpu_dump(d, s, x) {\n"
                                 "    cpu_read(d, 0x8000, 2);\n"
                                 "    image_put_chr(d, [7, 8, 9]);\n"
                                 "    image_put_chr(d, [255]);\n"
                                 "}\n"
                                 "function ppu_dump(d, s, x) {}\n",
                                 read_rom, 4, 8);
    QVERIFY2(result.ok, qPrintable(result.log.join('|')));
    QCOMPARE(worker_.prgPos, 16 + 2);
    QCOMPARE(worker_.chrPos, 16 + 4 + 4);
    // One byte more than was written, to show that position 24 is still 0. The offset 20 is the
    // header plus the 4 bytes of PRG.
    const std::vector<uint8_t> chr(worker_.buffer.begin() + 20, worker_.buffer.begin() + 25);
    QCOMPARE(chr, (std::vector<uint8_t>{7, 8, 9, 255, 0}));
    QVERIFY(fakeHooks.calls.size() == 1);
}

// Which natives a script of each operation sees (the flash row is flashCallsEveryPhaseInOrder).
void TestScriptHost::registeredNatives_data() {
    QTest::addColumn<int>("operation");
    QTest::addColumn<QString>("natives");
    QTest::newRow("dump") << int(read_rom) << "cpu_read ppu_read cpu_write ppu_write";
    QTest::newRow("read RAM") << int(read_ram) << "ram_read_write cpu_write ram_writing";
    QTest::newRow("write RAM") << int(write_ram) << "ram_read_write cpu_write ram_writing";
}

// The list is printed by the script's top level, so it is the first line of the log even where the
// run then fails. The dump row is such a case: its script has no cpu_dump, which is why the run's
// result is not checked here.
void TestScriptHost::registeredNatives() {
    QFETCH(int, operation);
    QFETCH(QString, natives);
    const ScriptRun result =
        run(QByteArray(LIST_NATIVES) + "function ram_dump(d, a, b) {\n"
                                       "    print(\"writing \" + ram_writing);\n"
                                       "    ram_read_write(d, 0x6000, 16);\n"
                                       "}\n",
            operation, 0x2000, 0, 0x2000);
    // The names come in the order of the array in LIST_NATIVES, because filter keeps it. The
    // expected strings have to follow that order.
    QCOMPARE(result.log.first(), natives);
    // Scripts that assemble a save themselves learn the direction from ram_writing.
    if (operation != read_rom)
        QVERIFY(result.log.contains(operation == write_ram ? "writing true" : "writing false"));
    // Reading and writing save RAM differ only in what ram_read_write is bound to.
    if (operation != read_rom)
        QCOMPARE(fakeHooks.calls.back().slot, operation == read_ram ? 'r' : 'S');
}

// One save RAM write call costs a command block per byte; its progress moves piece by piece
// and every byte reaches the dumper at its own address, in order.
void TestScriptHost::saveWriteProgressMovesWhileItGoes() {
    // 0x2000 bytes in pieces of 256 make 32 progress reports: 256, 512 and so on up to 8192.
    const ScriptRun result = run("function ram_dump(d, a, b) { ram_read_write(d, 0x6000, a); }\n",
                                 write_ram, 0x2000, 0, 0x2000);
    QVERIFY(result.ok);
    QCOMPARE(result.progress.size(), 0x2000 / 256);
    for (int i = 0; i < 0x2000 / 256; ++i)
        QCOMPARE(result.progress[i], qMakePair(256 * (i + 1), 0x2000));
    // Holds the address the next piece must start at. A gap, an overlap or a swap fails the
    // comparison in the loop, and a missing end fails the last one: 0x6000 + 0x2000 = 0x8000.
    uint32_t next = 0x6000;
    for (const HookCall& call : fakeHooks.calls) {
        if (call.slot != 'S')
            continue;
        QCOMPARE(call.address, next);
        next += call.length;
    }
    QCOMPARE(next, 0x8000u);
}

void TestScriptHost::readsFillTheImageInOrder() {
    // Two reads of 0x4000 bytes fill a 32 KiB PRG, and the cursor alone decides where the second
    // one lands. Progress is 16 + 16384 = 16400 and then 32784, which is the total; the cpu_write
    // before them reports none.
    const ScriptRun result =
        run("function cpu_dump(d, s, id) {\n"
            "    cpu_write(d, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8);\n"
            "    cpu_read(d, 0x8000, 0x4000);\n"
            "    cpu_read(d, 0xC000, 0x4000);\n"
            "}\n",
            read_rom, 0x8000, 0);
    QVERIFY(result.ok);
    const int total = 16 + 0x8000;
    QCOMPARE(result.progress, (QList<QPair<int, int>>{{16400, total}, {32784, total}}));
    for (int i = 0; i < 0x8000; ++i)
        QCOMPARE(worker_.buffer[size_t(16 + i)], fakeBusByte(uint32_t(0x8000 + i)));
    // All eight pairs travel in one command: its length counts pairs, and the last value is that
    // of the eighth pair.
    QCOMPARE(fakeHooks.calls.front().length, 8u);
    QCOMPARE(fakeHooks.calls.front().values.back(), 8);
}

// Script integers have 64 bits, so an unsigned CRC could be handed over as a positive number. The
// rows pin the signed 32-bit reading instead: 0x80000001 is 2147483649, less 2^32 gives
// -2147483647. Scripts that compare the id with a literal depend on this.
void TestScriptHost::idCrcIsSignExtended_data() {
    QTest::addColumn<uint>("idCrc");
    QTest::addColumn<QString>("seen");
    QTest::newRow("high bit set") << 0x80000001u << "-2147483647";
    QTest::newRow("all ones") << 0xFFFFFFFFu << "-1";
    QTest::newRow("high bit clear") << 0x7FFFFFFFu << "2147483647";
}

void TestScriptHost::idCrcIsSignExtended() {
    QFETCH(uint, idCrc);
    QFETCH(QString, seen);
    // run() does not touch idCRC, so it can be set before the call; init() clears it for the next
    // row.
    worker_.idCRC = idCrc;
    const ScriptRun result = run("function cpu_dump(d, s, id) { print(s + \" \" + id); }\n"
                                 "function ppu_dump(d, s, id) { print(s + \" \" + id); }\n",
                                 read_rom, 0x8000, 0x2000);
    QVERIFY(result.ok);
    QCOMPARE(result.log, (QStringList{"Start dump PRG...", "32768 " + seen, "Dump PRG finish.",
                                      "Start dump CHR...", "8192 " + seen, "Dump CHR finish."}));
}

void TestScriptHost::missingEntryFunction_data() {
    QTest::addColumn<int>("operation");
    QTest::addColumn<QStringList>("log");
    // Named, and no start or finish line around a step that never ran.
    QTest::newRow("read RAM") << int(read_ram)
                              << QStringList{"The script has no ram_dump function."};
    QTest::newRow("write RAM") << int(write_ram)
                               << QStringList{"The script has no ram_dump function."};
    QTest::newRow("dump") << int(read_rom) << QStringList{"The script has no cpu_dump function."};
}

void TestScriptHost::missingEntryFunction() {
    QFETCH(int, operation);
    QFETCH(QStringList, log);
    // The script defines a function, only not the one the operation needs, so it loads without an
    // error and the lookup of the entry function is what fails.
    const ScriptRun result = run("function other(d, a, b) {}\n", operation, 0x2000, 0, 0x2000);
    QVERIFY(!result.ok);
    QCOMPARE(result.log, log);
}

void TestScriptHost::failedPrgStepFailsTheDump_data() {
    QTest::addColumn<int>("chr");
    QTest::newRow("with CHR") << 0x2000;
    QTest::newRow("without CHR") << 0;
}

// A CHR step that succeeds does not rescue a PRG step that failed, and is not even run.
void TestScriptHost::failedPrgStepFailsTheDump() {
    QFETCH(int, chr);
    // cpu_read lacks its length, so the PRG step raises an error before a command is sent.
    // ppu_dump would work, which makes the missing "Start dump CHR..." line meaningful.
    const ScriptRun result = run("function cpu_dump(d, s, id) { cpu_read(d, 0x8000); }\n"
                                 "function ppu_dump(d, s, id) { ppu_read(d, 0, s); }\n",
                                 read_rom, 0x8000, chr);
    QVERIFY(!result.ok);
    QCOMPARE(result.log.first(), QString("Start dump PRG..."));
    // The error is reported once, together with a call stack. The finish line still follows, so
    // "Dump PRG finish." in the log does not mean that the step succeeded.
    QCOMPARE(result.log.filter("argument number error").size(), 1);
    QVERIFY(!result.log.filter("CALLSTACK").isEmpty());
    QVERIFY(!result.log.contains("Start dump CHR..."));
    QCOMPARE(result.log.last(), QString("Dump PRG finish."));
    QVERIFY(fakeHooks.calls.empty());
}

// An empty report sends the row down the branch that compares the entire log; the other rows look
// for a piece of the interpreter's report. An empty source in the first group stands for a file
// that does not exist.
void TestScriptHost::brokenScripts_data() {
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QString>("report"); // in the interpreter's report
    QTest::addColumn<QString>("reason"); // the line after "dump core script error", if any
    QTest::newRow("compile error") << QByteArray("function cpu_dump(d, s, id) {\n  local = ;\n}\n")
                                   << " line = (2) column = (" << QString();
    QTest::newRow("error at top level")
        << QByteArray("throw \"top\";\n") << "AN ERROR HAS OCCURRED [top]" << QString();
    QTest::newRow("missing file") << QByteArray() << QString() << QString();
    // The script library would crash on these; they are refused before it sees them.
    QTest::newRow("UTF-16 with byte order mark")
        << QByteArray("\xFF\xFEp\0r\0i\0n\0t\0(\0\"\0x\0\"\0)\0;\0", 22) << QString()
        << "The script is saved as UTF-16 text; save it as UTF-8 or ASCII.";
    // The size is given because the QByteArray constructor would otherwise stop at the first NUL.
    // The text print("a"); has 11 characters at offsets 0 to 10, so the NUL sits at 11, as the
    // message says.
    QTest::newRow("NUL in the text")
        << QByteArray("print(\"a\");\0print(\"b\");\n", 24) << QString()
        << "The script holds a NUL byte at offset 11: it is not a text file.";
}

void TestScriptHost::brokenScripts() {
    QFETCH(QByteArray, source);
    QFETCH(QString, report);
    QFETCH(QString, reason);
    ScriptRun result;
    if (report.isEmpty()) {
        // run() always writes a file, so the missing one can be tested only by setting the path
        // directly.
        worker_.scriptPath = source.isEmpty() ? dir_.filePath("absent.nut") : writeScript(source);
        worker_.operation = read_rom;
        QSignalSpy logSpy(&worker_, &FamicomThread::log);
        result.ok = runMapperScript(&worker_);
        for (const auto& args : logSpy)
            result.log << args.at(0).toString();
        QStringList expected{"dump core script error\n"};
        if (!reason.isEmpty())
            expected << reason;
        QCOMPARE(result.log, expected);
    } else {
        result = run(source, read_rom, 0x8000, 0);
        QVERIFY2(result.log.join('|').contains(report), qPrintable(result.log.join('|')));
        QCOMPARE(result.log.last(), QString("dump core script error\n"));
    }
    QVERIFY(!result.ok);
    QVERIFY(fakeHooks.calls.empty());
}

// The string is 2000 digits long, 0 to 9 over and over, so the cut shows in the length as well as
// in the last digit. The second print checks that UTF-8 bytes are decoded and that a line break
// stays inside one log entry: the log has four entries, the start line, two prints and the finish
// line.
void TestScriptHost::printIsCutAt1022Characters() {
    const ScriptRun result = run("function cpu_dump(d, s, id) {\n"
                                 "    local t = \"\";\n"
                                 "    for (local i = 0; i < 2000; i++) t += (i % 10);\n"
                                 "    print(t);\n"
                                 "    print(\"caf\\xc3\\xa9\\nline\");\n"
                                 "}\n",
                                 read_rom, 0x8000, 0);
    QCOMPARE(result.log.size(), 4);
    QString expected;
    for (int i = 0; i < 1022; ++i)
        expected += QChar('0' + i % 10);
    QCOMPARE(result.log.at(1), expected);
    QCOMPARE(result.log.at(2), QString::fromUtf8("caf\xc3\xa9\nline"));
}

// The operation number is one above read_flash_id. Just one line is logged and "loaded" is not
// among them, so the script's top level does not run for an operation the host does not know.
void TestScriptHost::unknownOperation() {
    worker_.operation = read_flash_id + 1; // no such operation
    worker_.scriptPath = writeScript("print(\"loaded\");\n");
    QSignalSpy logSpy(&worker_, &FamicomThread::log);
    QVERIFY(!runMapperScript(&worker_));
    QCOMPARE(logSpy.size(), 1);
    QCOMPARE(logSpy.at(0).at(0).toString(), QString("Unknow operate!"));
}

void TestScriptHost::flashCallsEveryPhaseInOrder() {
    // Cancel counts only while an erase is still running; these erases end at the first poll.
    worker_.cancelFlag = 1;
    // The erase functions print both arguments, which shows that they get the same size twice. The
    // CHR flash raises an error to show that a failure in the last step fails the run although the
    // PRG was flashed in full.
    const ScriptRun result =
        run(QByteArray(LIST_NATIVES) +
                "function cpu_erase(d, a, b) { print(\"e \" + a + \" \" + b); }\n"
                "function ppu_erase(d, a, b) { print(\"e \" + a + \" \" + b); }\n"
                "function cpu_flash(d, a, b) { prg_flash(d, 0x8000, a); }\n"
                "function ppu_flash(d, a, b) { throw \"chr failed\"; }\n",
            write_flash, 0x4000, 0x2000);
    QVERIFY(!result.ok); // the last call decides
    // Keeps the native list, the phase lines and the "e ..." lines of the erase functions, and
    // drops the interpreter's report on the thrown error. The order to hold is both erases first,
    // then both flashes.
    const QStringList lines =
        result.log.filter(QRegularExpression("^(Start|Erase|Flash|e |cpu_write)"));
    QCOMPARE(
        lines,
        (QStringList{"cpu_write ppu_write flash_configure cpu_write_flash prg_flash chr_flash",
                     "Start erase PRG...", "e 16384 16384", "Erase PRG finish.",
                     "Start erase CHR...", "e 8192 8192", "Erase CHR finish.", "Start flash PRG...",
                     "Flash PRG finish.", "Start flash CHR...", "Flash CHR finish."}));
    QCOMPARE(worker_.prgPos, 16 + 0x4000);
}

// A read-back of a flash that sent only half the PRG must not make the image look complete:
// the run reports the missing bytes whatever the erased chip reads.
void TestScriptHost::verifyLeavesAShortFlashShort() {
    worker_.cancelFlag = 1; // the erase ends at the first poll
    worker_.verify = true;
    // The flash sends 0x2000 of 0x4000 bytes. cpu_dump is defined and would read the full size, so
    // a read-back would have what it needs; the cursor must still stop at 16 + 0x2000, and no
    // Verify line may appear.
    const ScriptRun result = run("function cpu_erase(d, a, b) {}\n"
                                 "function cpu_flash(d, a, b) { prg_flash(d, 0x8000, a / 2); }\n"
                                 "function cpu_dump(d, s, id) { cpu_read(d, 0x8000, s); }\n",
                                 write_flash, 0x4000, 0);
    // init() does not reset this flag. It is cleared before the checks, as a failing check would
    // leave it set for the tests that follow.
    worker_.verify = false;
    QVERIFY(result.ok);
    QCOMPARE(worker_.prgPos, 16 + 0x2000);
    QVERIFY(result.log.filter("Verify").isEmpty());
}

void TestScriptHost::flashWithoutAPartsFunctionsErasesNothing_data() {
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<int>("chr");
    QTest::addColumn<QString>("missing");
    // cpu_erase writes to the bus on purpose: if the host started the erase before looking for the
    // other functions, the list of hook calls would not be empty.
    const QByteArray prgOnly = "function cpu_erase(d, a, b) { cpu_write(d, 0x8000, 0); }\n"
                               "function cpu_flash(d, a, b) {}\n";
    QTest::newRow("CHR in the file, no ppu_erase") << prgOnly << 0x2000 << "ppu_erase";
    QTest::newRow("CHR in the file, no ppu_flash") << prgOnly + "function ppu_erase(d, a, b) {}\n"
                                                   << 0x2000 << "ppu_flash";
    // With no CHR in the file the ppu functions are not asked for; the missing cpu_flash alone
    // stops the run.
    QTest::newRow("no cpu_flash")
        << QByteArray("function cpu_erase(d, a, b) { cpu_write(d, 0x8000, 0); }\n") << 0
        << "cpu_flash";
}

// Found out before the erase: afterwards the cartridge would be left blank.
void TestScriptHost::flashWithoutAPartsFunctionsErasesNothing() {
    QFETCH(QByteArray, source);
    QFETCH(int, chr);
    QFETCH(QString, missing);
    const ScriptRun result = run(source, write_flash, 0x4000, chr);
    QVERIFY(!result.ok);
    QCOMPARE(result.log, QStringList{"The script has no " + missing +
                                     " function, so it cannot flash this file; nothing was "
                                     "erased."});
    QVERIFY(fakeHooks.calls.empty());
}

void TestScriptHost::cancelDuringEraseStopsSilently() {
    // With this status the fake's erase polls do not count as finished, so the erase is still
    // running when the host looks at the cancel flag. One poll at 0xE000 is made before it stops,
    // and cpu_flash is not called.
    fakeHooks.eraseStatus = 0x40;
    worker_.cancelFlag = 1;
    const ScriptRun result = run("function cpu_erase(d, a, b) {}\n"
                                 "function cpu_flash(d, a, b) { print(\"flashed\"); }\n",
                                 write_flash, 0x4000, 0);
    QVERIFY(!result.ok);
    // No error of its own: only what the stop leaves on the cartridge.
    QCOMPARE(result.log,
             (QStringList{"Start erase PRG...",
                          "The FLASH stopped while the PRG was being erased: the cartridge's PRG "
                          "may be partly erased. Flash the file again before using the "
                          "cartridge."}));
    QCOMPARE(fakeHooks.calls.size(), size_t(1));
    QCOMPARE(fakeHooks.calls[0].address, 0xE000u);
}

// The polls column tells how far the host got: none when cpu_erase itself raises, one when the
// first poll cannot be read, two when the erase runs into its time limit.
void TestScriptHost::eraseThatCannotEnd_data() {
    QTest::addColumn<QByteArray>("erase");
    QTest::addColumn<bool>("pollsDeliver");
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("polls");
    QTest::newRow("erase raises") << QByteArray("throw \"no chip\";") << true
                                  << "AN ERROR HAS OCCURRED [no chip]" << 0;
    QTest::newRow("dumper unreadable")
        << QByteArray() << false << "The erase could not be followed: the dumper cannot be read."
        << 1;
    QTest::newRow("never erased")
        << QByteArray() << true
        << "The erase did not finish: not a flash cartridge, or bad contact." << 2;
}

// An erase that fails, cannot be watched or never ends stops the flash; nothing is programmed.
void TestScriptHost::eraseThatCannotEnd() {
    QFETCH(QByteArray, erase);
    QFETCH(bool, pollsDeliver);
    QFETCH(QString, line);
    QFETCH(int, polls);
    fakeHooks.eraseStatus = 0x40;
    fakeHooks.pollsDeliver = pollsDeliver;
    // Polls are a second apart, so 1500 ms leaves room for two of them and keeps the test short.
    // The limit is a global that init() does not touch, so it goes back to its normal value right
    // after the run, ahead of the checks.
    eraseTimeLimitMs = 1500;
    const ScriptRun result = run("function cpu_erase(d, a, b) { " + erase +
                                     " }\n"
                                     "function cpu_flash(d, a, b) { prg_flash(d, 0x8000, a); }\n",
                                 write_flash, 0x4000, 0);
    eraseTimeLimitMs = ERASE_TIME_LIMIT_MS;
    QVERIFY(!result.ok);
    QVERIFY2(result.log.join('|').contains(line), qPrintable(result.log.join('|')));
    QVERIFY(!result.log.contains("Erase PRG finish."));
    QCOMPARE(int(fakeHooks.calls.size()), polls);
    QCOMPARE(worker_.prgPos, 16);
}

void TestScriptHost::checkSizesRefusesBeforeTheDumper() {
    worker_.scriptPath = writeScript("function board_sizes(d, prg, chr) {\n"
                                     "    if (prg > 0x8000) throw \"PRG \" + prg + \" too big\";\n"
                                     "}\n");
    QSignalSpy logSpy(&worker_, &FamicomThread::log);
    // 0x8000 is just allowed, as the script refuses only what is greater. An accepted size must
    // not log anything; 0x10000 is refused and the script's own text, with 65536 in it, has to
    // reach the log.
    QVERIFY(scriptAcceptsSizes(&worker_, 0x8000, 0x2000));
    QVERIFY(logSpy.isEmpty());
    QVERIFY(!scriptAcceptsSizes(&worker_, 0x10000, 0x2000));
    QStringList log;
    for (const auto& args : logSpy)
        log << args.at(0).toString();
    QVERIFY2(log.join('|').contains("PRG 65536 too big"), qPrintable(log.join('|')));
    // Without the function every size is taken.
    worker_.scriptPath = writeScript("function cpu_dump(d, s, id) {}\n");
    QVERIFY(scriptAcceptsSizes(&worker_, 0x400000, 0));
    QVERIFY(fakeHooks.calls.empty());
}

// Names a script may give load_helper: plain .nut file names of its own folder, nothing that
// could reach beyond it. The folder's parent holds a helper that a refused name would reach.
void TestScriptHost::helperNames_data() {
    QTest::addColumn<QByteArray>("name"); // as a Squirrel string literal
    QTest::addColumn<QString>("found");   // the helper's line, or the error
    const QString refused("load_helper takes the plain name of a .nut file in the mapper folder, "
                          "not \"%1\".");
    QTest::newRow("plain") << QByteArray("plain.nut") << "inside plain.nut";
    QTest::newRow("dots and spaces")
        << QByteArray("bus conflicts.v2.nut") << "inside bus conflicts.v2.nut";
    QTest::newRow("UTF-8") << QByteArray("\xE6\x97\xA5\xE6\x9C\xAC.nut")
                           << QString::fromUtf8("inside \xE6\x97\xA5\xE6\x9C\xAC.nut");
    QTest::newRow("parent") << QByteArray("../outside.nut") << refused.arg("../outside.nut");
    QTest::newRow("parent, backslash")
        << QByteArray("..\\\\outside.nut") << refused.arg("..\\outside.nut");
    // No separator is needed for a refusal: two dots at the front are enough. Single dots inside a
    // name are accepted, as "bus conflicts.v2.nut" shows.
    QTest::newRow("dots alone") << QByteArray("..outside.nut") << refused.arg("..outside.nut");
    QTest::newRow("subfolder") << QByteArray("sub/plain.nut") << refused.arg("sub/plain.nut");
    QTest::newRow("absolute") << QByteArray("/tmp/outside.nut") << refused.arg("/tmp/outside.nut");
    QTest::newRow("drive") << QByteArray("C:outside.nut") << refused.arg("C:outside.nut");
    QTest::newRow("drive and folder")
        << QByteArray("C:\\\\outside.nut") << refused.arg("C:\\outside.nut");
    QTest::newRow("share") << QByteArray("\\\\\\\\host\\\\outside.nut")
                           << refused.arg("\\\\host\\outside.nut");
    QTest::newRow("other suffix") << QByteArray("plain.txt") << refused.arg("plain.txt");
    QTest::newRow("suffix only") << QByteArray(".nut") << refused.arg(".nut");
    QTest::newRow("empty") << QByteArray("") << refused.arg("");
    // <NUL> is a marker that helperNames replaces when it builds the script. The name ends in .nut
    // on both sides of the NUL, so neither the whole name nor the part before the NUL looks wrong
    // by its suffix. The message spells the NUL as \0.
    QTest::newRow("NUL inside") << QByteArray("plain.nut<NUL>.nut")
                                << refused.arg("plain.nut\\0.nut");
}

void TestScriptHost::helperNames() {
    QFETCH(QByteArray, name);
    QFETCH(QString, found);
    // A folder name beyond ASCII, as Windows can spell only in UTF-16.
    useScriptFolder(QString::fromUtf8("helpers/\xE3\x83\x9E\xE3\x83\x83\xE3\x83\x91"),
                    {{"plain.nut", "print(\"inside plain.nut\");\n"},
                     {"bus conflicts.v2.nut", "print(\"inside bus conflicts.v2.nut\");\n"},
                     {QString::fromUtf8("\xE6\x97\xA5\xE6\x9C\xAC.nut"),
                      "print(\"inside \xE6\x97\xA5\xE6\x9C\xAC.nut\");\n"}});
    // What the refused names would reach: a helper in the folder's parent and in a subfolder.
    QVERIFY(QDir(scriptFolder_).mkpath("sub"));
    // These files print "escaped", so a name that got past the check would show up in the log
    // rather than merely fail to be found.
    for (const QString& outside :
         {scriptFolder_ + "/../outside.nut", scriptFolder_ + "/sub/plain.nut"}) {
        QFile file(outside);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("print(\"escaped\");\n");
    }
    // A string literal cannot hold a NUL; the script makes one.
    const QByteArray literal = QByteArray(name).replace("<NUL>", "\" + (0).tochar() + \"");
    const ScriptRun result = run("load_helper(\"" + literal +
                                     "\");\n"
                                     "function cpu_dump(d, s, id) { cpu_read(d, 0x8000, s); }\n",
                                 read_rom, 0x4000, 0);
    const QString log = result.log.join('|');
    QVERIFY2(log.contains(found), qPrintable(log));
    QVERIFY2(!log.contains("escaped"), qPrintable(log));
    // An accepted helper lets the dump run to its end; a refused one fails the whole script at its
    // top level. That is before cpu_dump is called, hence no hook calls below.
    QCOMPARE(result.ok, found.startsWith("inside"));
    if (!result.ok) {
        QCOMPARE(result.log.last(), QString("dump core script error\n"));
        QVERIFY(fakeHooks.calls.empty());
    }
}

// A helper that cannot be had fails the operation before the cartridge is touched, saying why.
void TestScriptHost::brokenHelpers_data() {
    QTest::addColumn<QByteArray>("helper"); // the source of broken.nut; empty: no such file
    QTest::addColumn<QStringList>("said");
    // An empty source makes the test ask for absent.nut, which is not written. The message names
    // the folder in the platform's own spelling, so the expected text is converted too.
    QTest::newRow("missing") << QByteArray()
                             << QStringList{"The helper script absent.nut is not in " +
                                            QDir::toNativeSeparators(dir_.filePath("broken"))};
    QTest::newRow("does not compile")
        << QByteArray("function f( {\n")
        << QStringList{"broken.nut line = (1)", "The helper script broken.nut cannot be compiled."};
    // f is called while the helper loads, so the error comes from inside load_helper. The report
    // must name broken.nut and not just the script that loaded it.
    QTest::newRow("raises an error")
        << QByteArray("function f() { throw \"helper broke\"; }\nf();\n")
        << QStringList{"AN ERROR HAS OCCURRED [helper broke]", "broken.nut"};
    QTest::newRow("UTF-16") << QByteArray("\xFF\xFEp\0r\0", 6)
                            << QStringList{"The helper script broken.nut cannot be compiled."};
}

void TestScriptHost::brokenHelpers() {
    QFETCH(QByteArray, helper);
    QFETCH(QStringList, said);
    useScriptFolder("broken", {{"broken.nut", helper}});
    const QByteArray name = helper.isEmpty() ? "absent.nut" : "broken.nut";
    // A string literal cannot hold a NUL; the script makes one.
    const QByteArray literal = QByteArray(name).replace("<NUL>", "\" + (0).tochar() + \"");
    const ScriptRun result = run("load_helper(\"" + literal +
                                     "\");\n"
                                     "function cpu_dump(d, s, id) { cpu_read(d, 0x8000, s); }\n",
                                 read_rom, 0x4000, 0);
    QVERIFY(!result.ok);
    const QString log = result.log.join('|');
    for (const QString& text : said)
        QVERIFY2(log.contains(text), qPrintable(log));
    // The error passes from the helper through load_helper to the mapper script, but it may be
    // reported only once.
    QCOMPARE(log.count("AN ERROR HAS OCCURRED"), 1);
    QCOMPARE(result.log.last(), QString("dump core script error\n"));
    QVERIFY(fakeHooks.calls.empty());
}

// The size check runs the script's top level too, so the helper is there for board_sizes.
void TestScriptHost::helperInBoardSizes() {
    useScriptFolder("sizes", {{"limits.nut", "function too_big(prg) { return prg > 0x8000; }\n"}});
    // load_helper stands at the top level, so too_big exists by the time board_sizes is called.
    worker_.scriptPath = writeScript("load_helper(\"limits.nut\");\n"
                                     "function board_sizes(d, prg, chr) {\n"
                                     "    if (too_big(prg)) throw \"PRG \" + prg + \" too big\";\n"
                                     "}\n");
    QVERIFY(scriptAcceptsSizes(&worker_, 0x8000, 0));
    QSignalSpy logSpy(&worker_, &FamicomThread::log);
    QVERIFY(!scriptAcceptsSizes(&worker_, 0x10000, 0));
    QStringList log;
    for (const auto& args : logSpy)
        log << args.at(0).toString();
    QVERIFY2(log.join('|').contains("PRG 65536 too big"), qPrintable(log.join('|')));
    QVERIFY(fakeHooks.calls.empty());
}

// Compiled scripts load as their sources do, a script and its helper alike.
void TestScriptHost::compiledScriptAndHelper() {
    useScriptFolder("compiled", {});
    // Compiles the source in a VM of its own and writes the bytecode without running it.
    // sq_compilebuffer leaves the closure on the stack, where sqstd_writeclosuretofile picks it
    // up; the && skips the writing if compiling failed. An empty string reports a failure to the
    // caller.
    const auto compile = [this](const QByteArray& source, const QString& name) {
        const QString path = QDir(scriptFolder_).filePath(name);
        HSQUIRRELVM vm = sq_open(1024);
        const bool written =
            SQ_SUCCEEDED(sq_compilebuffer(vm, source.constData(), source.size(), "c", SQFalse)) &&
            SQ_SUCCEEDED(sqstd_writeclosuretofile(vm, path.toUtf8().constData()));
        sq_close(vm);
        return written ? path : QString();
    };
    QVERIFY(!compile("function half(n) { return n / 2; }\n", "half.nut").isEmpty());
    worker_.scriptPath = compile("load_helper(\"half.nut\");\n"
                                 "function cpu_dump(d, s, id) {\n"
                                 "    cpu_read(d, 0x8000, half(s));\n"
                                 "    cpu_read(d, 0xC000, half(s));\n"
                                 "}\n",
                                 "4.nut");
    QVERIFY(!worker_.scriptPath.isEmpty());
    // run() would write a source text, so the image of a 32 KiB PRG is laid out by hand here, in
    // the same way as run() does it.
    worker_.operation = read_rom;
    worker_.prgSize = 0x8000;
    worker_.chrSize = 0;
    worker_.prgPos = 16;
    worker_.chrPos = 16 + 0x8000;
    worker_.totalSize = 16 + 0x8000;
    worker_.buffer.assign(size_t(worker_.totalSize), 0);
    QVERIFY(runMapperScript(&worker_));
    // The cursor reaches the end only if both reads ran with half(0x8000) = 0x4000 bytes, so the
    // compiled helper was loaded and gave the right value.
    QCOMPARE(worker_.prgPos, 16 + 0x8000);
}

void TestScriptHost::scriptsCannotTakeTheProgramDown_data() {
    QTest::addColumn<QByteArray>("body"); // of cpu_dump
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<QString>("line");
    const QString deep = "The script calls functions more than 2000 deep: recursion without end. "
                         "It was stopped.";
    // The limit is 4194304 entries, that is 2^22. It holds for resize as well as for array(), and
    // 1 << 62 still fits a 64-bit integer, so the message can show it in full.
    QTest::newRow("an array of -1 entries")
        << QByteArray("local a = array(-1, 0);") << false
        << "AN ERROR HAS OCCURRED [array size -1 is outside 0 to 4194304]";
    QTest::newRow("an array resized to -1")
        << QByteArray("local a = [1, 2]; a.resize(-1);") << false
        << "AN ERROR HAS OCCURRED [array size -1 is outside 0 to 4194304]";
    QTest::newRow("an array of 2^62 entries")
        << QByteArray("local a = array(1 << 62);") << false
        << "AN ERROR HAS OCCURRED [array size 4611686018427387904 is outside 0 to 4194304]";
    // The + 1 after the call matters: Squirrel turns a plain return f(...) into a tail call, which
    // would not make the call stack deeper.
    QTest::newRow("recursion without end")
        << QByteArray("function f(n) { return f(n + 1) + 1; }\nf(0);") << false << deep;
    QTest::newRow("a helper that loads itself")
        << QByteArray("load_helper(\"self.nut\");") << false << deep;
    // Each array has 65536 entries, well below the size limit for one array. The list keeps them
    // all, so it is the sum that reaches the memory limit.
    QTest::newRow("memory without end")
        << QByteArray("local all = [];\nwhile (true)\n    all.append(array(1 << 16, 0));") << false
        << "The script needs more than 256 MiB of memory: an array that large, or recursion "
           "without end. It was stopped.";
    QTest::newRow("a loop that never touches the dumper")
        << QByteArray("local n = 0;\nwhile (true)\n    n++;") << false
        << "The script ran for 1 s without touching the dumper: a loop without end. It was "
           "stopped.";
    // A byte from cpu_peek is at most 255, so the loop cannot end by itself. It touches the dumper
    // on every round and thus does not count as idle; the cancel flag is what stops it.
    QTest::newRow("Cancel in a loop that polls the bus")
        << QByteArray("while (cpu_peek(d, 0x8000, 1)[0] != 0x100)\n    ;") << true
        << "Cancelled: the script was stopped in a loop.";
}

// A script cannot crash the program, eat its memory or hang it: each limit stops the script
// with a line that says which, and the next script runs as usual.
void TestScriptHost::scriptsCannotTakeTheProgramDown() {
    QFETCH(QByteArray, body);
    QFETCH(bool, cancel);
    QFETCH(QString, line);
    useScriptFolder("limits", {{"self.nut", "load_helper(\"self.nut\");\n"}});
    // One second instead of the 60000 ms put back below, so the endless loop row ends soon. The "1
    // s" in its expected message comes from this value.
    worker_.scriptIdleLimitMs = 1000;
    worker_.cancelFlag = cancel ? 1 : 0;
    const ScriptRun stopped =
        run("function cpu_dump(d, s, id) {\n" + body + "\n}\n", read_rom, 0x4000, 0);
    worker_.scriptIdleLimitMs = 60000;
    worker_.cancelFlag = 0;
    QVERIFY(!stopped.ok);
    QVERIFY2(stopped.log.join("|").contains(line), qPrintable(stopped.log.join("|")));
    // Uses the same worker after the stop and must succeed, so a limit that was hit may not leave
    // anything behind that stops a later script.
    const ScriptRun next =
        run("function cpu_dump(d, s, id) { cpu_read(d, 0x8000, s); }\n", read_rom, 0x4000, 0);
    QVERIFY2(next.ok, qPrintable(next.log.join('|')));
}

// The guiless main creates a QCoreApplication, so the tests run without a display. The .moc file
// has to be included at the end because a class with Q_OBJECT is defined in this .cpp and not in a
// header.
QTEST_GUILESS_MAIN(TestScriptHost)
#include "test_script_host.moc"
