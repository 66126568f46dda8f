#pragma once
// The one operation worker: its fields are both the request that the operations tab fills
// before every start and the working state of a run.

#include <QByteArray>
#include <QString>
#include <QThread>

#include <atomic>
#include <cstdint>
#include <vector>

enum OperationKind : int {
    read_rom = 0,
    write_flash = 1,
    read_ram = 2,
    write_ram = 3,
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
    int operation = read_rom;
    int mmcType = 0;
    int prgSize = 0;
    int chrSize = 0;
    int ramSize = 0;
    int mirType = 3; // MIR_AUTO
    bool checkType = false;

    // Working state of a run, but for idCRC, which the launch fills with the request.
    int totalSize = 0;
    int prgPos = 0;
    int chrPos = 0;
    uint32_t idCRC = 0;
    std::vector<uint8_t> buffer;

signals:
    void log(QString text);
    void set_progress(int ile, int max);
    void error(int err);

public slots:
    void canceled();

protected:
    void run() override;
};
