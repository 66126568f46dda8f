// What the bytes of a dump say (stuck lines, an empty slot, repeated halves), the settling of
// several reads of an image, and the dump's picture line.

#include <QtTest>

#include "bank_picture.h"
#include "database.h"
#include "dump_checks.h"
#include "dump_faults.h"
#include "image_compare.h"
#include "known_good.h"

#include <numeric>
#include <random>

namespace {

using Bytes = std::vector<uint8_t>;

Bytes randomImage(size_t size, uint32_t seed) {
    std::mt19937 random(seed);
    Bytes bytes(size);
    for (uint8_t& b : bytes)
        b = uint8_t(random());
    return bytes;
}

// A ROM of `size` bytes: random code with a blank tail in each 8 KiB bank, as real ones have.
Bytes romImage(size_t size, uint32_t seed) {
    Bytes bytes = randomImage(size, seed);
    for (size_t bank = 0; bank + 8192 <= size; bank += 8192)
        std::fill(bytes.begin() + long(bank + 8192 - 512), bytes.begin() + long(bank + 8192), 0xFF);
    return bytes;
}

Bytes repeated(const Bytes& part, int times) {
    Bytes whole;
    for (int i = 0; i < times; ++i)
        whole.insert(whole.end(), part.begin(), part.end());
    return whole;
}

// Each 8 KiB bank as the open bus shows it at $8000: every page the high byte of its address.
Bytes openBus(size_t size) {
    Bytes bytes(size);
    for (size_t at = 0; at < size; ++at)
        bytes[at] = uint8_t(0x80 + (at % 8192) / 256);
    return bytes;
}

Bytes withBit(Bytes bytes, int line, int value) {
    for (uint8_t& b : bytes)
        b = value ? uint8_t(b | (1u << line)) : uint8_t(b & ~(1u << line));
    return bytes;
}

Bytes ignoringAddressLine(Bytes bytes, int line) {
    for (size_t at = 0; at < bytes.size(); ++at)
        bytes[at] = bytes[at & ~(size_t(1) << line)];
    return bytes;
}

TransferRecord transfer(size_t offset, size_t length, uint64_t start) {
    return {offset, length, start};
}

} // namespace

Q_DECLARE_METATYPE(Bytes)
Q_DECLARE_METATYPE(std::vector<int>)

class TestReadChecks : public QObject {
    Q_OBJECT

private slots:
    void areaFaults_data();
    void areaFaults();
    void agreeingReadsOutOfStepSettle();
    void readsInStepDoNotSettle();
    void oneSpoiltByteLeavesTheRestSettled();
    void padsPutTheNextReadOutOfStep();
    void settledRangesAreSkipped();
    void flakyContactSettlesWithinEightReads();
    void smallerImageInAList_data();
    void smallerImageInAList();
    void bankPicture_data();
    void bankPicture();
};

void TestReadChecks::areaFaults_data() {
    QTest::addColumn<Bytes>("area");
    QTest::addColumn<int>("unit");
    QTest::addColumn<bool>("silent");
    QTest::addColumn<QString>("stuckData");    // "3=1 7=0"
    QTest::addColumn<int>("repeatSize");       // 0: the area's own size
    QTest::addColumn<QString>("stuckAddress"); // "3 9"
    const Bytes rom = romImage(32768, 1);
    QTest::newRow("a real ROM") << rom << 16384 << false << "" << 0 << "";
    QTest::newRow("empty slot, 0xFF") << Bytes(32768, 0xFF) << 16384 << true << "" << 0 << "";
    QTest::newRow("pulled-down bus, 0x00") << Bytes(8192, 0x00) << 8192 << true << "" << 0 << "";
    QTest::newRow("open bus in every bank") << openBus(65536) << 16384 << true << "" << 0 << "";
    QTest::newRow("a bank of data among open bus") << [] {
        Bytes bytes = openBus(65536);
        const Bytes code = romImage(8192, 2);
        std::copy(code.begin(), code.end(), bytes.begin() + 16384);
        return bytes;
    }() << 16384 << false << "" << 0 << "";
    QTest::newRow("D3 always 1") << withBit(rom, 3, 1) << 16384 << false << "3=1" << 0 << "";
    QTest::newRow("D0 and D7 always 0")
        << withBit(withBit(rom, 0, 0), 7, 0) << 16384 << false << "0=0 7=0" << 0 << "";
    QTest::newRow("halves repeat down to 16 KiB")
        << repeated(romImage(16384, 3), 8) << 16384 << false << "" << 16384 << "";
    QTest::newRow("8 KiB repeated, the unit is 16 KiB")
        << repeated(romImage(8192, 4), 4) << 16384 << false << "" << 16384 << "A13";
    QTest::newRow("CHR repeats down to 8 KiB")
        << repeated(romImage(8192, 5), 2) << 8192 << false << "" << 8192 << "";
    QTest::newRow("A3 ignored") << ignoringAddressLine(rom, 3) << 16384 << false << "" << 0 << "A3";
    QTest::newRow("A12 ignored in the smaller half")
        << repeated(ignoringAddressLine(romImage(32768, 6), 12), 2) << 16384 << false << "" << 32768
        << "A12";
}

void TestReadChecks::areaFaults() {
    QFETCH(Bytes, area);
    QFETCH(int, unit);
    QFETCH(bool, silent);
    QFETCH(QString, stuckData);
    QFETCH(int, repeatSize);
    QFETCH(QString, stuckAddress);
    const AreaFaults faults = findAreaFaults(area.data(), area.size(), size_t(unit));
    QCOMPARE(faults.silent, silent);
    QStringList data;
    for (const StuckDataLine& stuck : faults.stuckDataLines)
        data << QString("%1=%2").arg(stuck.line).arg(stuck.value);
    QCOMPARE(data.join(' '), stuckData);
    if (silent)
        return;
    QCOMPARE(faults.repeatSize, repeatSize == 0 ? area.size() : size_t(repeatSize));
    QStringList address;
    for (int line : faults.stuckAddressLines)
        address << QString("A%1").arg(line);
    QCOMPARE(address.join(' '), stuckAddress);
}

// Two reads of one 16 KiB transfer, started an odd count of reads apart that shares no factor
// with 60, settle both banks at once.
void TestReadChecks::agreeingReadsOutOfStepSettle() {
    const Bytes image = romImage(16384, 7);
    ReadSettler settler({{0, image.size()}}, image, {transfer(0, 16384, 100)});
    QVERIFY(!settler.areaSettled(0));
    settler.addRead(image, {transfer(0, 16384, 107)});
    const auto now = settler.settle();
    QCOMPARE(now.at(0), (std::vector<size_t>{0, 1}));
    QVERIFY(settler.areaSettled(0));
    QCOMPARE(settler.bankReads(0, 1), 2);
    QVERIFY(settler.agreed() == image);
}

// A fault every 2nd, 3rd or 5th read spoils reads whose starts lie a multiple of it apart in
// the same way: such reads agreeing prove nothing, however many there are.
void TestReadChecks::readsInStepDoNotSettle() {
    const Bytes truth = romImage(8192, 8);
    Bytes spoilt = truth;
    spoilt[4096] ^= 0xFF;
    for (uint64_t step : {2, 3, 5, 6, 10, 30, 60}) {
        ReadSettler settler({{0, truth.size()}}, spoilt, {transfer(0, 8192, 0)});
        settler.addRead(spoilt, {transfer(0, 8192, step)});
        settler.addRead(spoilt, {transfer(0, 8192, 2 * step)});
        settler.settle();
        QVERIFY2(!settler.areaSettled(0), qPrintable(QString::number(step)));
        // A read out of step with them, and right, does not agree with them either.
        settler.addRead(truth, {transfer(0, 8192, 2 * step + 1)});
        settler.settle();
        QVERIFY(!settler.areaSettled(0));
        // A second right read, out of step with the first, settles the truth.
        settler.addRead(truth, {transfer(0, 8192, 2 * step + 2)});
        settler.settle();
        QVERIFY(settler.areaSettled(0));
        QVERIFY(settler.agreed() == truth);
        QCOMPARE(settler.bankReads(0, 0), 5);
    }
}

// One spoilt byte per read: the blocks around it agree, and the bank settles from blocks of
// different reads.
void TestReadChecks::oneSpoiltByteLeavesTheRestSettled() {
    const Bytes truth = romImage(8192, 9);
    Bytes first = truth, second = truth;
    first[10] ^= 1;
    second[5000] ^= 1;
    // The area starts after a 16-byte header.
    Bytes a(16, 0), b(16, 0);
    a.insert(a.end(), first.begin(), first.end());
    b.insert(b.end(), second.begin(), second.end());
    ReadSettler reads({{16, truth.size()}}, a, {transfer(16, 8192, 0)});
    reads.addRead(b, {transfer(16, 8192, 1)});
    reads.settle();
    QVERIFY(!reads.areaSettled(0));
    QVERIFY(reads.settled(16 + 256, 4096));
    QVERIFY(!reads.settled(16, 16));
    Bytes right(16, 0);
    right.insert(right.end(), truth.begin(), truth.end());
    // Out of step with the second read, in step with the first: only the first block settles.
    reads.addRead(right, {transfer(16, 8192, 2)});
    reads.settle();
    QVERIFY(reads.settled(16, 16));
    QVERIFY(!reads.settled(16 + 5000, 1));
    // Three reads that no period lines up all agree on the other.
    reads.addRead(right, {transfer(16, 8192, 3)});
    reads.settle();
    QVERIFY(reads.areaSettled(0));
    QVERIFY(reads.agreed() == right);
    QCOMPARE(reads.bankReads(0, 0), 4);
}

// The next read of a transfer is padded so that it falls out of step with the earlier one.
void TestReadChecks::padsPutTheNextReadOutOfStep() {
    const Bytes image = romImage(8192, 10);
    ReadSettler settler({{0, image.size()}}, image, {transfer(0, 8192, 10)});
    struct Case {
        uint64_t now;
        unsigned pads;
    };
    for (const Case& c : {Case{11, 0}, Case{20, 1}, Case{12, 5}, Case{70, 1}, Case{16, 1}}) {
        QCOMPARE(settler.padsBefore(0, 8192, c.now), c.pads);
        const uint64_t start = c.now + c.pads;
        QCOMPARE(std::gcd<uint64_t>(start - 10, 60), uint64_t(1));
    }
}

void TestReadChecks::settledRangesAreSkipped() {
    const Bytes image = romImage(32768, 11);
    Bytes spoilt = image;
    spoilt[20000] ^= 0x40;
    ReadSettler settler(
        {{0, 16384}, {16384, 16384}}, image,
        {transfer(0, 16384, 0), transfer(16384, 8192, 1), transfer(24576, 8192, 2)});
    // Seven reads on: out of step for every period.
    settler.addRead(spoilt,
                    {transfer(0, 16384, 7), transfer(16384, 8192, 8), transfer(24576, 8192, 9)});
    const auto now = settler.settle();
    QCOMPARE(now.at(0), (std::vector<size_t>{0, 1}));
    QCOMPARE(now.at(1), (std::vector<size_t>{1}));
    QVERIFY(settler.areaSettled(0));
    QCOMPARE(settler.unsettledBanks(1), (std::vector<size_t>{0}));
    QVERIFY(settler.settled(0, 16384));
    QVERIFY(settler.settled(24576, 8192));
    QVERIFY(!settler.settled(16384, 8192));
    QVERIFY(!settler.settled(8192, 16384)); // reaches into the open bank
}

// A contact that spoils one byte in a quarter of all reads: with the pads chosen by the
// settler, every bank settles within eight reads, to the true content.
void TestReadChecks::flakyContactSettlesWithinEightReads() {
    constexpr size_t size = 64 * 8192;
    const Bytes truth = romImage(size, 12);
    std::mt19937 random(13);
    uint64_t reads = 0;
    auto readPass = [&](const ReadSettler* settler, Bytes& image) {
        std::vector<TransferRecord> transfers;
        for (size_t at = 0; at < size; at += 8192) {
            if (settler != nullptr && settler->settled(at, 8192))
                continue;
            if (settler != nullptr)
                reads += settler->padsBefore(at, 8192, reads);
            std::copy(truth.begin() + long(at), truth.begin() + long(at + 8192),
                      image.begin() + long(at));
            if (random() % 4 == 0)
                image[at + random() % 8192] ^= uint8_t(1 + random() % 255);
            transfers.push_back(transfer(at, 8192, reads++));
        }
        return transfers;
    };
    Bytes image(size);
    auto first = readPass(nullptr, image);
    ReadSettler settler({{0, size}}, image, first);
    for (int read = 2; read <= 8 && !settler.areaSettled(0); ++read) {
        auto transfers = readPass(&settler, image);
        settler.addRead(image, transfers);
        settler.settle();
    }
    QVERIFY(settler.areaSettled(0));
    QVERIFY(settler.agreed() == truth);
}

void TestReadChecks::smallerImageInAList_data() {
    QTest::addColumn<QString>("list"); // %1 the smaller PRG's CRC, %2 the smaller ROM's
    QTest::addColumn<QString>("line"); // empty: none
    QTest::newRow("NES 2.0 database, the PRG alone")
        << "<nes20db><game><!-- x\\Small (Japan).nes --><prgrom size=\"16384\" crc32=\"%1\"/>"
           "</game></nes20db>"
        << "The known-good list knows the smaller image as \"Small (Japan)\".";
    QTest::newRow("DAT, the whole smaller ROM")
        << "<datafile><game name=\"Small (World)\"><rom name=\"s.nes\" size=\"24576\" "
           "crc=\"%2\"/></game></datafile>"
        << "The known-good list knows the smaller image as \"Small (World)\".";
    QTest::newRow("DAT, another image")
        << "<datafile><game name=\"Other\"><rom name=\"o.nes\" size=\"24576\" "
           "crc=\"12345678\"/></game></datafile>"
        << "";
}

// A 32 KiB PRG whose halves repeat is named by the list's entry for the 16 KiB image.
void TestReadChecks::smallerImageInAList() {
    QFETCH(QString, list);
    QFETCH(QString, line);
    const Bytes prg = romImage(16384, 20);
    const Bytes chr = romImage(8192, 21);
    Bytes file{'N', 'E', 'S', 0x1A, 2, 1};
    file.resize(16, 0);
    for (const Bytes* part : {&prg, &prg, &chr})
        file.insert(file.end(), part->begin(), part->end());
    Bytes small = prg;
    small.insert(small.end(), chr.begin(), chr.end());
    const auto hex = [](const Bytes& b) {
        return QString::number(crc32(b.data(), uint32_t(b.size())), 16).rightJustified(8, '0');
    };
    const KnownGoodList parsed =
        parseKnownGoodList(list.replace("%1", hex(prg)).replace("%2", hex(small)).toUtf8());
    QCOMPARE(parsed.error, QString());
    const QStringList lines = smallerImageInList(
        parsed, QByteArray(reinterpret_cast<const char*>(file.data()), int(file.size())));
    QCOMPARE(lines, line.isEmpty() ? QStringList() : QStringList{line});
}

void TestReadChecks::bankPicture_data() {
    QTest::addColumn<std::vector<int>>("prg");
    QTest::addColumn<std::vector<int>>("chr");
    QTest::addColumn<bool>("verified");
    QTest::addColumn<QString>("line");
    QTest::newRow("nothing read") << std::vector<int>{} << std::vector<int>{} << false << "";
    QTest::newRow("read once, no CHR")
        << std::vector<int>{1, 1, 1, 1} << std::vector<int>{} << false << "PRG ....";
    QTest::newRow("verified, one bank failed")
        << std::vector<int>{2, 2, -1, 2, 2, 2, 2, 2} << std::vector<int>{2, 2} << true
        << "PRG ..x..... CHR ..";
    QTest::newRow("verified, more reads")
        << std::vector<int>{2, 3, 8, 12} << std::vector<int>{4} << true << "PRG .38+ CHR 4";
}

void TestReadChecks::bankPicture() {
    QFETCH(std::vector<int>, prg);
    QFETCH(std::vector<int>, chr);
    QFETCH(bool, verified);
    QFETCH(QString, line);
    QCOMPARE(QString::fromStdString(bankPictureLine(prg, chr, verified)), line);
}

QTEST_GUILESS_MAIN(TestReadChecks)
#include "test_read_checks.moc"
