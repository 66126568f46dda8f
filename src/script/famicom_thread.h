#pragma once
// The one operation worker: its fields are both the request that the operations tab fills
// before every start and the working state of a run.

#include <QByteArray>
#include <QString>
#include <QThread>

#include <atomic>
#include <cstdint>
#include <vector>

// The bounds of the most reads of a bank: a verified read reads everything twice at least.
constexpr int MIN_MAX_READS = 2;
constexpr int MAX_MAX_READS = 99;

enum OperationKind : int {
    read_rom = 0,
    write_flash = 1,
    read_ram = 2,
    write_ram = 3,
    // Reads the software ID of a rewritable cartridge's flash chip; moves no data.
    read_flash_id = 4,
};

class FamicomThread : public QThread {
    Q_OBJECT

public:
    explicit FamicomThread(QObject* parent = nullptr);
    ~FamicomThread() override;

    // Set to 1 by canceled(), read between erase polls; run() clears it at its start.
    std::atomic<int> cancelFlag{0};

    // Operation request.
    QString fileName;
    // The same name as the system's bytes, for a name that text cannot hold (a file name that
    // is not valid UTF-8 on Linux); empty otherwise.
    QByteArray localFileName;
    QString scriptPath;
    QByteArray localScriptPath; // as localFileName, for a mapper folder text cannot name
    int operation = read_rom;
    int mmcType = 0;
    int prgSize = 0;
    int chrSize = 0;
    int ramSize = 0;
    int mirType = 3; // MIR_AUTO
    bool checkType = false;
    // The caller has found the dumper (driveLetter) and holds its lock for the whole run: the
    // run uses it without looking for it again.
    bool dumperFound = false;
    // Read twice and settle differing banks with more reads; read writes back.
    bool verify = false;
    // The most reads of any bank a verified read makes before it gives up on the bank.
    int maxReads = 8;
    // Write an NES 2.0 header instead of the iNES one, with this submapper.
    bool nes2Header = false;
    int submapper = 0;
    // RAM the board holds besides its save (volatile work RAM, CHR RAM beside CHR ROM), as the
    // script's board_memory gives it for NES 2.0 headers; -1 where the script says nothing.
    int boardPrgRam = -1;
    int boardChrRam = -1;
    // A script that runs this long without touching the dumper is stopped.
    int scriptIdleLimitMs = 60000;
    // The PRG checksum of the database row that Info identified, compared after a dump.
    bool hasExpectedPrgCrc = false;
    uint32_t expectedPrgCrc = 0;

    // Working state of a run, but for idCRC, which the launch fills with the request.
    int totalSize = 0;
    int prgPos = 0;
    int chrPos = 0;
    uint32_t idCRC = 0;
    std::vector<uint8_t> buffer;
    // Progress runs over all passes of a verified run: this is pass `pass` of `passes`.
    int pass = 0;
    int passes = 1;
    // What the last dump's 8 KiB banks of PRG and CHR took: the reads that settled each, or -1
    // for a bank that never settled. Empty when no dump ran.
    std::vector<int> prgBankReads;
    std::vector<int> chrBankReads;

signals:
    void log(QString text);
    void set_progress(int ile, int max);
    void error(int err);

public slots:
    void canceled();

protected:
    void run() override;
};
