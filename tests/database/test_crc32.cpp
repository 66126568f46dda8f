/*
 * Runs crc32 over a table of buffers, compares each result with a fixed checksum and turns the
 * outcome into the exit status.
 */
#include <string>
#include <vector>

#include "check.h"
#include "database.h"

int main() {
    const std::vector<unsigned char> ones(8192, 0xFF), zeros(8192, 0x00);
    // The text runs on past the nine digits, so a crc32 that ignored its length would miss
    // 0xCBF43926.
    const std::string digits = "123456789 and bytes past the given length";
    struct Case {
        const char* name;
        const void* data;
        uint32_t length;
        uint32_t expected;
    } const cases[] = {
        {"empty buffer", nullptr, 0, 0},
        {"check string", digits.data(), 9, 0xCBF43926u},
        {"one byte", "a", 1, 0xE8B7BE43u},
        {"8 KiB of 0xFF (black cartridge)", ones.data(), 8192, 0xB4293435u},
        {"8 KiB of zeros", zeros.data(), 8192, 0xD8F49994u},
    };
    for (const Case& c : cases) {
        check::currentCase = c.name;
        CHECK_EQ(crc32(c.data, c.length), c.expected);
    }
    return check::report("test_crc32");
}
