/*
 * Converts between NesHeaderFields and the 16 header bytes. Writing lays down the bytes both kinds
 * share and then, for NES 2.0, restates the ROM sizes and adds bytes 8 to 12; reading asks
 * isNes2Header first, because those later bytes count only in that kind. sizeShift and shiftSize
 * are the two directions for RAM sizes, nes2RomSize and romSize those for ROM sizes. The writer
 * reports no failure, so ask inesCanHold or nes2CanHold beforehand.
 */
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
    // Rounds up to the next size the nibble can say: 8192 gives 7 (64 << 7), 3000 gives 6 (4096).
    // The smallest is 128 bytes, and 15 (2 MiB) is the cap.
    uint8_t shift = 1;
    while ((64 << shift) < bytes && shift < 15)
        ++shift;
    return shift;
}

int shiftSize(uint8_t shift) {
    return shift == 0 ? 0 : 64 << shift;
}

int64_t romSize(uint8_t low, uint8_t highNibble, int unit) {
    if (highNibble == 0x0F) {
        // NES 2.0's exponent form: 2^E * (2 * MM + 1) bytes, E in the top six bits.
        const int exponent = low >> 2;
        const int multiplier = (low & 0x03) * 2 + 1;
        // The limit also keeps the shift and the factor of up to 7 within 64 bits, as six bits
        // could ask for 2^63.
        return exponent > MAX_ROM_EXPONENT ? -1 : (int64_t(1) << exponent) * multiplier;
    }
    return int64_t((highNibble << 8) | low) * unit;
}

// How NES 2.0 counts a ROM of `bytes`: units with a high nibble up to $E, or else the exponent
// form. False when neither can say it.
bool nes2RomSize(int64_t bytes, int unit, uint8_t* low, uint8_t* highNibble) {
    const int64_t units = bytes / unit;
    // A high nibble of $F would be read back as the exponent form, so plain counts end at 0xEFF
    // units.
    if (bytes % unit == 0 && units <= 0xEFF) {
        *low = uint8_t(units);
        *highNibble = uint8_t(units >> 8);
        return true;
    }
    // Looks for an odd factor 1, 3, 5 or 7 that leaves a power of two. 24576 bytes of PRG are one
    // and a half units; 24576 / 3 = 8192 = 2^13, so `low` becomes 13 << 2 | 1 = 0x35, which
    // romSize turns back into 8192 * 3.
    for (int multiplier = 0; multiplier < 4; ++multiplier) {
        const int64_t odd = multiplier * 2 + 1;
        if (bytes % odd != 0)
            continue;
        const int64_t power = bytes / odd;
        if (power <= 0 || (power & (power - 1)) != 0)
            continue;
        int exponent = 0;
        while ((int64_t(1) << exponent) < power)
            ++exponent;
        *low = uint8_t((exponent << 2) | multiplier);
        *highNibble = 0x0F;
        return true;
    }
    return false;
}

} // namespace

bool nes2CanHold(const NesHeaderFields& fields) {
    uint8_t low = 0, high = 0;
    return fields.mapper >= 0 && fields.mapper <= 0xFFF && fields.submapper <= 15 &&
           nes2RomSize(fields.prgSize, NES_PRG_UNIT, &low, &high) &&
           nes2RomSize(fields.chrSize, NES_CHR_UNIT, &low, &high);
}

void writeNesHeader(uint8_t* header, const NesHeaderFields& fields, bool nes2) {
    std::memset(header, 0, NES_HEADER_BYTES);
    std::memcpy(header, "NES\x1A", 4);
    header[4] = uint8_t(fields.prgSize / NES_PRG_UNIT); // NES 2.0 may restate these below
    header[5] = uint8_t(fields.chrSize / NES_CHR_UNIT);
    header[6] = uint8_t((fields.mapper & 0x0F) << 4);
    // Only four-screen and vertical have a bit of their own. MIR_AUTO leaves both clear, as
    // horizontal does, and so reads back as MIR_HORIZONTAL.
    if (fields.mirType == MIR_4SCREEN)
        header[6] |= 0x08;
    if (fields.ramSize != 0 || fields.chrNvram != 0 || fields.battery)
        header[6] |= 0x02;
    if (fields.trainer)
        header[6] |= 0x04;
    if (fields.mirType == MIR_VERTICAL)
        header[6] |= 0x01;
    header[7] = uint8_t(fields.mapper & 0xF0);
    // iNES has a bit each for Vs. System and PlayChoice-10; NES 2.0 counts the type in both.
    if (nes2)
        header[7] |= uint8_t(fields.consoleType & 0x03);
    else if (fields.consoleType == 1 || fields.consoleType == 2)
        header[7] |= uint8_t(fields.consoleType);
    if (!nes2)
        return;
    header[7] |= 0x08;
    // The mapper is spread over three bytes: 547 = 0x223 puts 3 in the high nibble of byte 6, 2 in
    // that of byte 7 and 2 in the low nibble here.
    header[8] = uint8_t(((fields.mapper >> 8) & 0x0F) | ((fields.submapper & 0x0F) << 4));
    uint8_t prgHigh = 0, chrHigh = 0;
    // When a size cannot be expressed, nes2RomSize leaves its outputs alone and the unit count
    // written earlier stays; nes2CanHold rules that out.
    nes2RomSize(fields.prgSize, NES_PRG_UNIT, &header[4], &prgHigh);
    nes2RomSize(fields.chrSize, NES_CHR_UNIT, &header[5], &chrHigh);
    header[9] = uint8_t(prgHigh | (chrHigh << 4));
    header[10] = uint8_t((sizeShift(fields.ramSize) << 4) | sizeShift(fields.prgRam));
    const int chrRam = fields.chrRam >= 0 ? fields.chrRam : fields.chrSize == 0 ? NES_CHR_UNIT : 0;
    header[11] = uint8_t((sizeShift(fields.chrNvram) << 4) | sizeShift(chrRam));
    header[12] = uint8_t(fields.timing & 0x03);
}

NesHeaderFields readNesHeader(const uint8_t* header) {
    NesHeaderFields fields;
    const bool nes2 = isNes2Header(header);
    fields.mapper = headerMapper(header);
    fields.prgSize = int(headerPrgSize(header));
    fields.chrSize = int(headerChrSize(header));
    // The four-screen bit wins over bit 0, whatever the latter says.
    fields.mirType = (header[6] & 0x08)   ? MIR_4SCREEN
                     : (header[6] & 0x01) ? MIR_VERTICAL
                                          : MIR_HORIZONTAL;
    fields.battery = (header[6] & 0x02) != 0;
    fields.trainer = (header[6] & 0x04) != 0;
    if (!nes2) {
        fields.consoleType = (header[7] & 0x01) ? 1 : (header[7] & 0x02) ? 2 : 0;
        // -1 means "not stated", as distinct from the 0 an NES 2.0 header gives for "none".
        fields.submapper = fields.ramSize = fields.prgRam = fields.chrRam = fields.chrNvram =
            fields.timing = -1;
        return fields;
    }
    fields.consoleType = header[7] & 0x03;
    fields.submapper = header[8] >> 4;
    fields.ramSize = shiftSize(header[10] >> 4);
    fields.prgRam = shiftSize(header[10] & 0x0F);
    fields.chrNvram = shiftSize(header[11] >> 4);
    fields.chrRam = shiftSize(header[11] & 0x0F);
    fields.timing = header[12] & 0x03;
    return fields;
}

bool inesCanHold(const NesHeaderFields& fields) {
    return fields.mapper >= 0 && fields.mapper <= 255 && fields.submapper == 0 &&
           fields.prgSize % NES_PRG_UNIT == 0 && fields.prgSize / NES_PRG_UNIT <= 255 &&
           fields.chrSize % NES_CHR_UNIT == 0 && fields.chrSize / NES_CHR_UNIT <= 255 &&
           fields.consoleType <= 2;
}

bool isNes2Header(const uint8_t* header) {
    // Both bits are compared, so 0x0C in byte 7 does not count as NES 2.0.
    return (header[7] & 0x0C) == 0x08;
}

int headerMapper(const uint8_t* header) {
    const int mapper = (header[7] & 0xF0) | (header[6] >> 4);
    return isNes2Header(header) ? mapper | ((header[8] & 0x0F) << 8) : mapper;
}

int64_t headerPrgSize(const uint8_t* header) {
    // An iNES header passes 0 as the high nibble, so its byte 9 is ignored and the exponent form
    // cannot arise.
    return romSize(header[4], isNes2Header(header) ? header[9] & 0x0F : 0, NES_PRG_UNIT);
}

int64_t headerChrSize(const uint8_t* header) {
    return romSize(header[5], isNes2Header(header) ? header[9] >> 4 : 0, NES_CHR_UNIT);
}

bool mapperSetsMirroring(int mapper, int submapper) {
    // These two mappers depend on the submapper, so the -1 that readNesHeader gives for an iNES
    // header answers false for both.
    switch (mapper) {
    case 71: // only the Fire Hawk board has a mirroring register
        return submapper == 1;
    case 210: // Namco 340 has one, Namco 175 not
        return submapper == 2;
    default:
        break;
    }
    // Boards with a mirroring register or a one-screen latch.
    static const int setting[] = {1,   4,   5,   7,   9,   10,  15,  16,  18,  19,  21,  22,
                                  23,  24,  25,  26,  32,  33,  37,  41,  47,  48,  64,  65,
                                  67,  68,  69,  75,  78,  80,  82,  85,  89,  95,  97,  105,
                                  118, 119, 152, 153, 154, 155, 157, 159, 207, 547};
    for (const int number : setting) {
        if (number == mapper)
            return true;
    }
    return false;
}
