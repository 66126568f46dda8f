// Tables read at run time: good rows kept, each bad row skipped with its file and line, and
// lookups that search the user's own rows, then the given folder's, then the built-in ones.
#include "check.h"
#include "database.h"
#include "table_files.h"

#include <string>
#include <vector>

namespace {

const std::string ROM_HEADER = std::string(ROM_TABLE_HEADER) + "\n";
const std::string RELEASE_HEADER = std::string(RELEASE_TABLE_HEADER) + "\n";

// Each bad row stands between two copies of a good one. Two kept rows prove that reading goes on
// after the bad row, and also that a repeated row is not dropped as a duplicate.
void badRowsAreSkipped() {
    check::currentCase = "bad rows";
    struct Case {
        const char* row;
        const char* message;
    };
    // Each row breaks one rule, as exactly one problem is expected. A tab inside the title splits
    // it and makes 10 columns. The bytes C3 28 are not UTF-8, because 28 cannot continue a
    // sequence. F0 9F 98 80 is valid UTF-8 for U+1F600, but that character needs two UTF-16 units
    // and is refused for that reason.
    const Case cases[] = {
        {"Tab\tGame\t1\t0\t0x1\t32768\t0\t8192\t0x2\t0", "10 columns, expected 9"},
        {"Game\t2\t0\t0x1\t32768\t0\t8192\t0x2\t0", "mirType: 2 is none of 0, 1, 3, 4"},
        {"Game\t1\t0\t0x1\t32768\t0\t8192\t0x2\t256", "mmcType: 256 out of range 0..255"},
        {"Game\t1\t0\t0xZZ\t32768\t0\t8192\t0x2\t0",
         "prgCRC: \"0xZZ\" is not a decimal or 0x hexadecimal number"},
        {"Game\t1\t0\t0x1\t-5\t0\t8192\t0x2\t0",
         "prgSize: \"-5\" is not a decimal or 0x hexadecimal number"},
        {"\t1\t0\t0x1\t32768\t0\t8192\t0x2\t0", "title: empty text"},
        {"Bad \xC3\x28 UTF-8\t1\t0\t0x1\t32768\t0\t8192\t0x2\t0", "title: not UTF-8"},
        {"Emoji \xF0\x9F\x98\x80\t1\t0\t0x1\t32768\t0\t8192\t0x2\t0",
         "title: a character lies outside the Basic Multilingual Plane"},
    };
    for (const Case& c : cases) {
        CartridgeTables tables;
        std::vector<TableProblem> problems;
        const std::string good = "Good (Japan)\t1\t0\t0x1\t32768\t0\t8192\t0x2\t0\n";
        // The bad row alone ends in CR LF. The CR must not stick to the last column, or 256 would
        // be reported as no number instead of out of range.
        tables.addRomTable(ROM_HEADER + good + c.row + "\r\n" + good, "mine/rom_table.tsv",
                           &problems);
        check::currentCase = c.row;
        CHECK_EQ(tables.roms.size(), 2u);
        CHECK_EQ(problems.size(), 1u);
        // Guards the indexing below, since a failed check does not end the test.
        if (problems.size() == 1) {
            CHECK(problems[0].file == "mine/rom_table.tsv");
            CHECK_EQ(problems[0].line, 3);
            if (problems[0].message != c.message)
                check::fail(__FILE__, __LINE__, "message is \"" + problems[0].message + "\"");
        }
    }

    check::currentCase = "wrong header";
    CartridgeTables tables;
    std::vector<TableProblem> problems;
    tables.addReleaseTable(ROM_HEADER + "x\n", "release_table.tsv", &problems);
    CHECK(tables.releases.empty());
    CHECK_EQ(problems.size(), 1u);
    CHECK_EQ(problems.empty() ? 0 : problems[0].line, 1);
}

// Ties the line writers to the readers: a row written as text and read back must keep its values,
// including Japanese text and full 32-bit checksums. The writers return the line without its
// newline, so one is added here.
void rowsRoundTrip() {
    check::currentCase = "round trip";
    const RomEntry rom{u"ドラゴン Quest (Japan)", 3, 1, 0x0794F2A5u, 524288, 0, 0, 0x689842E4u, 1};
    const ReleaseEntry release{u"Dragon Quest", u"1990/2/11", u"エニックス", u"ドラゴンクエスト",
                               3, 0x0794F2A5u, 512, 0, 0, 1, u"SRAM 8KB"};
    CartridgeTables tables;
    std::vector<TableProblem> problems;
    tables.addRomTable(ROM_HEADER + romTableLine(rom) + "\n", "r", &problems);
    tables.addReleaseTable(RELEASE_HEADER + releaseTableLine(release) + "\n", "s", &problems);
    CHECK(problems.empty());
    CHECK_EQ(tables.roms.size(), 1u);
    CHECK_EQ(tables.releases.size(), 1u);
    if (tables.roms.size() == 1 && tables.releases.size() == 1) {
        CHECK_TEXT(tables.roms[0].title, rom.title);
        CHECK_EQ(tables.roms[0].idCRC, rom.idCRC);
        CHECK_EQ(tables.roms[0].prgSize, rom.prgSize);
        CHECK_TEXT(tables.releases[0].publisher, release.publisher);
        CHECK_TEXT(tables.releases[0].ramNote, release.ramNote);
    }
}

void ownRowsComeFirst() {
    check::currentCase = "search order";
    CartridgeTables own, extra;
    std::vector<TableProblem> problems;
    // Super Mario Bros.' key, claimed by both tables; and a key only the folder knows.
    own.addRomTable(ROM_HEADER + "Mine (World)\t0\t0\t0x5CF548D3\t32768\t0\t8192\t0xD79B6C3D\t0\n",
                    "own", &problems);
    extra.addRomTable(ROM_HEADER +
                          "Folder (World)\t1\t0\t0x11111111\t65536\t0\t8192\t0xD79B6C3D\t2\n"
                          "Folder Only\t1\t0\t0x22222222\t131072\t0\t0\t0x0000BEEF\t2\n",
                      "extra", &problems);
    CHECK(problems.empty());
    // Sets the tables that lookupCartridge, lookupCartridges and keyInOwnTable search from now on;
    // the fixture lookups in contrast receive theirs as arguments.
    useCartridgeTables(&own, &extra);
    CartridgeInfo info{};
    CHECK_EQ(lookupCartridge(0xD79B6C3Du, &info), 32768u);
    // The title is what decides here: the user's row and the built-in one both have 32768 bytes,
    // so the size alone would not tell them apart.
    CHECK_TEXT(info.title, u"Mine (World)");
    // The built-in release row of that PRG still completes the user's row.
    CHECK_TEXT(info.publisher, u"任天堂");
    CHECK(keyInOwnTable(0xD79B6C3Du));
    info = CartridgeInfo{};
    CHECK_EQ(lookupCartridge(0x0000BEEFu, &info), 131072u);
    // Being found is not enough: this key comes from the folder's table, and only the user's own
    // rows count.
    CHECK(!keyInOwnTable(0x0000BEEFu));
    // The built-in rows are still there after both.
    info = CartridgeInfo{};
    CHECK_EQ(lookupCartridge(0x7410338Eu, &info), 65536u);
    CHECK_TEXT(info.title, u"Rad Racer II (USA)");
    CartridgeInfo both[4];
    // One candidate from each source: the user's row, the folder's and the built-in one. The
    // built-in placeholder with the same key is not counted.
    CHECK_EQ(lookupCartridges(0xD79B6C3Du, both, 4), 3u);

    // Passing null for both returns to the built-in rows alone, so the folder's key is unknown
    // again. Without this, later lookups in the same program would still depend on this test's
    // local tables.
    useCartridgeTables(nullptr, nullptr);
    info = CartridgeInfo{};
    CHECK_EQ(lookupCartridge(0x0000BEEFu, &info), 0u);
    CHECK(!keyInOwnTable(0xD79B6C3Du));
}

} // namespace

int main() {
    badRowsAreSkipped();
    rowsRoundTrip();
    ownRowsComeFirst();
    return check::report("test_table_files");
}
