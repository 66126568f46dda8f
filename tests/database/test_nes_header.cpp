/*
 * Writes each combination of mapper and sizes into a header and reads it back, expecting the same
 * numbers. The nes2 flag picks the format to write and also states that the older format cannot
 * hold the case. Combinations that neither format may accept follow at the end.
 */
#include <cstdint>

#include "check.h"
#include "nes_header.h"

int main() {
    constexpr int64_t KIB = 1024, MIB = 1024 * KIB;
    // In units of 16 KiB, 4080 KiB of PRG is 255, the most one byte can count, while 4112 KiB is
    // 257 and needs NES 2.0.
    struct Case {
        const char* name;
        int mapper;
        int64_t prg, chr;
        bool nes2;
    } const cases[] = {
        {"iNES MMC3", 4, 256 * KIB, 128 * KIB, false},
        {"iNES at its largest", 255, 4080 * KIB, 2040 * KIB, false},
        {"NES 2.0 past 4 MiB, in units", 268, 8 * MIB, 0, true},
        {"NES 2.0 odd unit count", 176, 4112 * KIB, 24 * KIB, true},
        {"NES 2.0 64 MiB needs the exponent form", 268, 64 * MIB, 0, true},
        {"NES 2.0 3 x 32 MiB", 4095, 96 * MIB, 8 * KIB, true},
    };
    for (const Case& c : cases) {
        check::currentCase = c.name;
        NesHeaderFields fields;
        fields.mapper = c.mapper;
        fields.prgSize = int(c.prg);
        fields.chrSize = int(c.chr);
        CHECK(nes2CanHold(fields));
        CHECK_EQ(inesCanHold(fields), !c.nes2);
        uint8_t header[NES_HEADER_BYTES];
        writeNesHeader(header, fields, c.nes2);
        CHECK_EQ(isNes2Header(header), c.nes2);
        CHECK_EQ(headerMapper(header), c.mapper);
        CHECK_EQ(headerPrgSize(header), c.prg);
        CHECK_EQ(headerChrSize(header), c.chr);
    }

    check::currentCase = "sizes no header states";
    NesHeaderFields odd;
    odd.mapper = 268;
    odd.prgSize = int(64 * MIB + 16 * KIB); // past the unit count, and no 2^E * 1, 3, 5 or 7
    CHECK(!nes2CanHold(odd));
    CHECK(!inesCanHold(odd));
    odd.prgSize = int(16 * KIB);
    // The size is now a single unit, so only the mapper, one above the 4095 accepted earlier, can
    // cause the refusal.
    odd.mapper = 4096;
    CHECK(!nes2CanHold(odd));
    return check::report("test_nes_header");
}
