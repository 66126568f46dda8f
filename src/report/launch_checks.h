#pragma once
// What an operation launch checks and reads before the worker starts, without any widget:
// shared by the operations tab and the command-line front end.

#include <QByteArray>
#include <QString>

#include <cstdint>

struct FlashHeaderCheck {
    bool valid = false;
    int mapper = 0; // iNES mapper number, when valid
    // What else the header says, when valid: sizes in bytes and a MirroringCode.
    int64_t prgSize = 0;
    int64_t chrSize = 0;
    int mirType = 1;
    QString message; // translated (context "MainTab") reason, when not valid
};

// Reads the first 16 bytes of a .nes file to be flashed and takes its mapper number.
FlashHeaderCheck checkFlashHeader(const QString& fileName);
FlashHeaderCheck checkFlashHeader(const QByteArray& localPath); // the name as the system's bytes

// CRC-32 of the 8 KiB at CPU $E000 read through DeviceHooks; a short or failed read leaves
// zeros, since the worker checks the dumper itself.
uint32_t readIdCrc();
