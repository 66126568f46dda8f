#include "nes_header.h"

#include "database.h"

#include <cstring>

namespace {

// Beyond this the exponent form names sizes no file could hold (2^62 bytes at most).
constexpr int MAX_ROM_EXPONENT = 40;

// NES 2.0 memory sizes are 64 << shift; 0 means none.
uint8_t sizeShift(int bytes) {
    if (bytes <= 0)
        return 0;
    uint8_t shift = 1;
    while ((64 << shift) < bytes && shift < 15)
        ++shift;
    return shift;
}

int64_t romSize(uint8_t low, uint8_t highNibble, int unit) {
    if (highNibble == 0x0F) {
        // NES 2.0's exponent form: 2^E * (2 * MM + 1) bytes, E in the top six bits.
        const int exponent = low >> 2;
        const int multiplier = (low & 0x03) * 2 + 1;
        return exponent > MAX_ROM_EXPONENT ? -1 : (int64_t(1) << exponent) * multiplier;
    }
    return int64_t((highNibble << 8) | low) * unit;
}

} // namespace

void writeNesHeader(uint8_t* header, const NesHeaderFields& fields, bool nes2) {
    std::memset(header, 0, NES_HEADER_BYTES);
    std::memcpy(header, "NES\x1A", 4);
    const int prgUnits = fields.prgSize / NES_PRG_UNIT;
    const int chrUnits = fields.chrSize / NES_CHR_UNIT;
    header[4] = uint8_t(prgUnits);
    header[5] = uint8_t(chrUnits);
    header[6] = uint8_t((fields.mapper & 0x0F) << 4);
    if (fields.mirType == MIR_4SCREEN)
        header[6] |= 0x08;
    if (fields.ramSize != 0)
        header[6] |= 0x02;
    if (fields.mirType == MIR_VERTICAL)
        header[6] |= 0x01;
    header[7] = uint8_t(fields.mapper & 0xF0);
    if (!nes2)
        return;
    header[7] |= 0x08;
    header[8] = uint8_t(((fields.mapper >> 8) & 0x0F) | ((fields.submapper & 0x0F) << 4));
    header[9] = uint8_t(((prgUnits >> 8) & 0x0F) | (((chrUnits >> 8) & 0x0F) << 4));
    header[10] = uint8_t((sizeShift(fields.ramSize) << 4) | sizeShift(fields.prgRam));
    const int chrRam = fields.chrRam >= 0 ? fields.chrRam : fields.chrSize == 0 ? NES_CHR_UNIT : 0;
    header[11] = sizeShift(chrRam);
}

bool isNes2Header(const uint8_t* header) {
    return (header[7] & 0x0C) == 0x08;
}

int headerMapper(const uint8_t* header) {
    const int mapper = (header[7] & 0xF0) | (header[6] >> 4);
    return isNes2Header(header) ? mapper | ((header[8] & 0x0F) << 8) : mapper;
}

int64_t headerPrgSize(const uint8_t* header) {
    return romSize(header[4], isNes2Header(header) ? header[9] & 0x0F : 0, NES_PRG_UNIT);
}

int64_t headerChrSize(const uint8_t* header) {
    return romSize(header[5], isNes2Header(header) ? header[9] >> 4 : 0, NES_CHR_UNIT);
}
