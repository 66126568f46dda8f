// The compiled tables hold every row of the table files, in file order, texts included.
// Usage: test_table_rows ROM_TSV RELEASE_TSV
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "check.h"
#include "database.h"

namespace {

using Row = std::vector<std::string>;

// Splits each line after the header at its tabs. A file that cannot be opened is recorded as a
// failure and gives an empty list, so the caller needs no error path of its own.
std::vector<Row> readRows(const char* path) {
    std::vector<Row> rows;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        check::fail(__FILE__, __LINE__, std::string("cannot open ") + path);
        return rows;
    }
    std::string line;
    std::getline(in, line); // header
    while (std::getline(in, line)) {
        // Binary mode keeps the carriage return of CRLF files, which would otherwise stick to the
        // last column and spoil its comparison.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        Row row;
        std::size_t start = 0, tab;
        while ((tab = line.find('\t', start)) != std::string::npos) {
            row.push_back(line.substr(start, tab - start));
            start = tab + 1;
        }
        // The text after the last tab counts as a field even when empty, so a line ending in a tab
        // keeps its full column count.
        row.push_back(line.substr(start));
        rows.push_back(row);
    }
    return rows;
}

uint32_t number(const std::string& text) {
    // The prefix picks the base: "0x1F" gives 31 and "10" gives 10. Empty text gives 0.
    const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    return uint32_t(std::strtoul(text.c_str() + (hex ? 2 : 0), nullptr, hex ? 16 : 10));
}

void checkText(const char* field, const char16_t* actual, const std::string& expected) {
    if (check::toUtf8(actual) != expected)
        check::fail(__FILE__, __LINE__,
                    std::string(field) + " is \"" + check::toUtf8(actual) + "\", expected \"" +
                        expected + "\"");
}

// Checks every row of the file at `path` against the same row of `table`.
template <typename Entry, typename CheckRow>
void checkRows(const char* path, const Entry* table, std::size_t tableSize, std::size_t columns,
               CheckRow checkRow) {
    const std::vector<Row> rows = readRows(path);
    check::currentCase = path;
    CHECK_EQ(tableSize, rows.size());
    // Both bounds are needed, so that a differing row count cannot make the loop overrun the
    // shorter side.
    for (std::size_t i = 0; i < rows.size() && i < tableSize; ++i) {
        check::currentCase = std::string(path) + " row " + std::to_string(i);
        // checkRow indexes the fields without a check of its own, so a row of another width is
        // reported instead of passed on.
        if (rows[i].size() == columns)
            checkRow(rows[i], table[i]);
        else
            CHECK_EQ(rows[i].size(), columns);
    }
}

void checkRom(const Row& r, const RomEntry& e) {
    checkText("title", e.title, r[0]);
    CHECK_EQ(e.mirType, number(r[1]));
    CHECK_EQ(e.battery, number(r[2]));
    CHECK_EQ(e.prgCRC, number(r[3]));
    CHECK_EQ(e.prgSize, number(r[4]));
    CHECK_EQ(e.chrCRC, number(r[5]));
    CHECK_EQ(e.chrSize, number(r[6]));
    CHECK_EQ(e.idCRC, number(r[7]));
    CHECK_EQ(e.mmcType, number(r[8]));
}

void checkRelease(const Row& r, const ReleaseEntry& e) {
    checkText("titleEn", e.titleEn, r[0]);
    checkText("releaseDate", e.releaseDate, r[1]);
    checkText("publisher", e.publisher, r[2]);
    checkText("titleJp", e.titleJp, r[3]);
    CHECK_EQ(e.mirType, number(r[4]));
    CHECK_EQ(e.prgCRC, number(r[5]));
    CHECK_EQ(e.prgKB, number(r[6]));
    CHECK_EQ(e.chrCRC, number(r[7]));
    CHECK_EQ(e.chrKB, number(r[8]));
    CHECK_EQ(e.mmcType, number(r[9]));
    checkText("ramNote", e.ramNote, r[10]);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s ROM_TSV RELEASE_TSV\n", argv[0]);
        return 2;
    }
    // The widths are the highest index used in checkRom and checkRelease plus one, 8 + 1 and 10 +
    // 1, and must change together with them.
    checkRows(argv[1], romTable, romTableSize, 9, checkRom);
    checkRows(argv[2], releaseTable, releaseTableSize, 11, checkRelease);
    return check::report("test_table_rows");
}
