// Lookups over the shipped tables and over small fixture tables that pin the order rules.
#include "check.h"
#include "database.h"

namespace {

// Texts are tested for null rather than for being empty, so a lookup that stored an empty string
// would not count as leaving the record cleared.
bool isCleared(const CartridgeInfo& info) {
    return !info.title && !info.releaseDate && !info.publisher && !info.titleJp && !info.ramNote &&
           info.mirType == 0 && info.prgCRC == 0 && info.prgSize == 0 && info.chrCRC == 0 &&
           info.chrSize == 0 && info.mmcType == 0;
}

// One row serves both the shipped and the fixture tests: key goes into the lookup, result is its
// return value, and info is the record it must leave behind. Null texts in info state that no
// release row was joined.
struct Expected {
    const char* name;
    uint32_t key;
    uint32_t result;
    CartridgeInfo info;
};

// Setting the case name first makes each failure below name its table row. Texts are compared by
// content, and an expected null is met only by a null.
void checkLookup(const Expected& e, uint32_t result, const CartridgeInfo& info) {
    check::currentCase = e.name;
    CHECK_EQ(result, e.result);
    CHECK_TEXT(info.title, e.info.title);
    CHECK_TEXT(info.releaseDate, e.info.releaseDate);
    CHECK_TEXT(info.publisher, e.info.publisher);
    CHECK_TEXT(info.titleJp, e.info.titleJp);
    CHECK_EQ(info.mirType, e.info.mirType);
    CHECK_EQ(info.prgCRC, e.info.prgCRC);
    CHECK_EQ(info.prgSize, e.info.prgSize);
    CHECK_EQ(info.chrCRC, e.info.chrCRC);
    CHECK_EQ(info.chrSize, e.info.chrSize);
    CHECK_EQ(info.mmcType, e.info.mmcType);
    CHECK_TEXT(info.ramNote, e.info.ramNote);
}

// The expected values repeat rows of the built-in tables, so a change to one of those rows has to
// be made here too. In each case the returned number equals the PRG size of the row found.
void shippedTables() {
    const Expected cases[] = {
        {"worked example: Super Mario Bros. (World) before the Duck Hunt row",
         0xD79B6C3D,
         32768,
         {u"Super Mario Bros. (World)", u"1985/9/13", u"任天堂", u"スーパーマリオブラザーズ", 0,
          0x5CF548D3, 32768, 0x867B51AD, 8192, 0, u"-"}},
        {"zero-byte key finds row 10, not a placeholder, and no release row",
         0xD8F49994,
         32768,
         {u"1991 Du Ma Racing (Asia) (Unl)", nullptr, nullptr, nullptr, 0, 0x3458C352, 32768,
          0xF5BC7286, 32768, 172, nullptr}},
        {"Dragon Quest IV row 0: release row replaces mirroring",
         0x689842E4,
         524288,
         {u"Dragon Quest IV - Michibikareshi Monotachi (Japan) (Rev A)", u"1990/2/11",
          u"エニックス", u"ドラゴンクエストⅣ 導かれし者たち [V1.1]", 3, 0x0794F2A5, 524288, 0, 0, 1,
          u"SRAM 8KB"}},
        {"Dragon Quest IV second key reaches the same release row",
         0xC930254E,
         524288,
         {u"Dragon Quest IV - Michibikareshi Monotachi (Japan) (Rev A)", u"1990/2/11",
          u"エニックス", u"ドラゴンクエストⅣ 導かれし者たち [V1.1]", 3, 0x0794F2A5, 524288, 0, 0, 1,
          u"SRAM 8KB"}},
        {"Othello takes release row 190, not 191",
         0x2756A8A6,
         32768,
         {u"Othello (Japan)", u"1986/11/13", u"河田", u"オセロ", 1, 0x81A743F5, 32768, 0x2F7856C8,
          8192, 185, u"-"}},
        {"Rad Racer II has no release row",
         0x7410338E,
         65536,
         {u"Rad Racer II (USA)", nullptr, nullptr, nullptr, 4, 0xAB90E397, 65536, 0x07DF55D8, 65536,
          4, nullptr}},
    };
    for (const Expected& e : cases) {
        // Each case starts from a fresh record: a miss writes nothing, so a reused one would still
        // show the previous row's fields.
        CartridgeInfo info{};
        const uint32_t result = lookupCartridge(e.key, &info);
        checkLookup(e, result, info);
    }

    check::currentCase = "black cartridge key is unknown";
    CartridgeInfo info{};
    CHECK_EQ(lookupCartridge(0xB4293435, &info), 0);
    CHECK(isCleared(info));
}

// Fixture: two rows share key 0x11 (a placeholder first), two share key 0x22, two release
// rows share PRG CRC 0xA0.
const RomEntry fixtureRoms[] = {
    {u"placeholder first", 1, 0, 0, 0, 0, 0, 0x11, 7},
    {u"full row after it", 0, 0, 0xA0, 16384, 0xC0, 8192, 0x11, 2},
    {u"first of two", 0, 1, 0xA0, 32768, 0xC1, 8192, 0x22, 1},
    {u"second of two", 1, 0, 0xA1, 65536, 0xC2, 8192, 0x22, 4},
    {u"no release", 4, 0, 0xA2, 131072, 0, 0, 0x33, 5},
};
// Release rows are joined to a rom row by PRG CRC. Their mappers 9, 10 and 11 occur in no rom row,
// so the mapper in a result tells which row supplied it. The sizes 32 and 64 here stand beside
// 32768 and 65536 in the rom rows, and the expected results keep the rom row's bytes.
const ReleaseEntry fixtureReleases[] = {
    {u"A ", u"1990/1/2", u"甲", u"一", 3, 0xA0, 32, 0, 0, 9, u"SRAM 8KB"},
    {u"B ", u"1991/3/4", u"乙", u"二", 0, 0xA0, 32, 0, 0, 10, u"-"},
    {u"C ", u"1992/5/6", u"丙", u"三", 1, 0xA1, 64, 0, 0, 11, u"EEP 2Kb"},
};

// Key 0x22 shows the whole path: its first rom row gives the title, 32768 bytes and PRG CRC 0xA0,
// then the first release row with 0xA0 adds date and publisher and turns mirroring 0 into 3 and
// mapper 1 into 9. Key 0x11 stops at the placeholder, whose PRG size is 0, so the call returns 0
// although title, mirroring and mapper have been filled in. A return of 0 alone therefore does not
// prove that the record is untouched.
void orderRules() {
    const Expected cases[] = {
        {"placeholder reached first gives 0 with its fields",
         0x11,
         0,
         {u"placeholder first", nullptr, nullptr, nullptr, 1, 0, 0, 0, 0, 7, nullptr}},
        {"first rom row and first release row win",
         0x22,
         32768,
         {u"first of two", u"1990/1/2", u"甲", u"一", 3, 0xA0, 32768, 0xC1, 8192, 9, u"SRAM 8KB"}},
        {"no release row keeps first-level mirroring and mapper",
         0x33,
         131072,
         {u"no release", nullptr, nullptr, nullptr, 4, 0xA2, 131072, 0, 0, 5, nullptr}},
    };
    // The counts are taken here, where the arrays are still arrays; the lookup takes a separate
    // count with each table.
    const std::size_t romCount = sizeof fixtureRoms / sizeof fixtureRoms[0];
    const std::size_t releaseCount = sizeof fixtureReleases / sizeof fixtureReleases[0];
    for (const Expected& e : cases) {
        CartridgeInfo info{};
        const uint32_t result =
            lookupCartridgeIn(fixtureRoms, romCount, fixtureReleases, releaseCount, e.key, &info);
        checkLookup(e, result, info);
    }

    check::currentCase = "a miss leaves info as it was";
    CartridgeInfo info{};
    // No fixture row holds 42 or this title, so a miss that cleared or overwrote the record would
    // show.
    info.mmcType = 42;
    info.title = u"kept";
    CHECK_EQ(lookupCartridgeIn(fixtureRoms, romCount, fixtureReleases, releaseCount, 0x44, &info),
             0);
    CHECK_EQ(info.mmcType, 42);
    CHECK_TEXT(info.title, u"kept");

    check::currentCase = "empty tables find nothing";
    CartridgeInfo empty{};
    // Null tables are a valid argument when their counts are 0.
    CHECK_EQ(lookupCartridgeIn(nullptr, 0, nullptr, 0, 0x11, &empty), 0);
    CHECK(isCleared(empty));
}

// A window checksum shared by cartridges of different boards must not pick one silently.
void everyCandidate() {
    const std::size_t romCount = sizeof fixtureRoms / sizeof fixtureRoms[0];
    const std::size_t releaseCount = sizeof fixtureReleases / sizeof fixtureReleases[0];
    // The arrays list the expected candidates in table order. Slots from count onwards are filler
    // and are not compared.
    struct Case {
        const char* name;
        uint32_t key;
        std::size_t count;
        const char16_t* titles[2];
        uint32_t prgSizes[2];
    };
    // Key 0x11 separates the two kinds of lookup: the single one stops at the placeholder and
    // returns 0, while this one passes over it and yields the full row behind it.
    const Case cases[] = {
        {"two rows of one key, both usable",
         0x22,
         2,
         {u"first of two", u"second of two"},
         {32768, 65536}},
        {"a placeholder is no candidate", 0x11, 1, {u"full row after it", nullptr}, {16384, 0}},
        {"one row", 0x33, 1, {u"no release", nullptr}, {131072, 0}},
        {"no row", 0x44, 0, {nullptr, nullptr}, {0, 0}},
    };
    for (const Case& c : cases) {
        check::currentCase = c.name;
        CartridgeInfo infos[2] = {};
        CHECK_EQ(lookupCartridgesIn(fixtureRoms, romCount, fixtureReleases, releaseCount, c.key,
                                    infos, 2),
                 c.count);
        // The bound is the table's count, at most 2, and not the returned number, so a wrong
        // return value cannot lead the loop outside infos.
        for (std::size_t i = 0; i < c.count; ++i) {
            CHECK_TEXT(infos[i].title, c.titles[i]);
            CHECK_EQ(infos[i].prgSize, c.prgSizes[i]);
        }
    }
    check::currentCase = "the second row is completed from its own release row";
    CartridgeInfo infos[2] = {};
    lookupCartridgesIn(fixtureRoms, romCount, fixtureReleases, releaseCount, 0x22, infos, 2);
    // The second row has PRG CRC 0xA1, which leads to the third release row: mapper 4 becomes 11.
    // Completing both candidates from the first one's release row would give 9.
    CHECK_EQ(infos[1].mmcType, 11);
    CHECK_TEXT(infos[1].ramNote, u"EEP 2Kb");
    check::currentCase = "the count goes past the capacity";
    // Only one record fits, yet the result is 2. A caller can thus notice that candidates were
    // left out, but must limit the number to its capacity before reading the array.
    CHECK_EQ(
        lookupCartridgesIn(fixtureRoms, romCount, fixtureReleases, releaseCount, 0x22, infos, 1),
        2);
    check::currentCase = "the shipped sample: Super Mario Bros. beside a placeholder";
    CHECK_EQ(lookupCartridges(0xD79B6C3D, infos, 2), 1);
}

} // namespace

int main() {
    shippedTables();
    orderRules();
    everyCandidate();
    return check::report("test_lookup");
}
