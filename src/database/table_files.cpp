/*
 * Reads cartridge tables from tab-separated UTF-8 text, writes rows back as such lines, and merges
 * loaded tables with the built-in ones for lookups. eachRow cuts the text into lines and fields,
 * and a RowReader turns one line's fields into a row; a row with a problem is reported and left
 * out while later ones still load. useCartridgeTables then builds the combined vectors that
 * cartridgeTablesCombined and keyInOwnTable read. Those vectors are shared by the whole program
 * and rebuilt by each call, so pointers into them last only until the next one.
 */
#include "table_files.h"

#include <cstdio>
#include <functional>

// Serves as the exact first line of a table, as the column count and as the column names in error
// messages. The order must match the reads in addRomTable and the output of romTableLine.
const char* const ROM_TABLE_HEADER =
    "title\tmirType\tbattery\tprgCRC\tprgSize\tchrCRC\tchrSize\tidCRC\tmmcType";
const char* const RELEASE_TABLE_HEADER = "titleEn\treleaseDate\tpublisher\ttitleJp\tmirType\tprgCRC"
                                         "\tprgKB\tchrCRC\tchrKB\tmmcType\tramNote";

namespace {

// Plain ASCII, which RowReader::ramNote relies on when it widens a note byte by byte.
const char* const RAM_NOTES[] = {"-",         "SRAM 2KB", "SRAM 4KB", "SRAM 8KB", "SRAM 16KB",
                                 "SRAM 32KB", "EEP 1Kb",  "EEP 2Kb",  "?KB",      "??"};

// Keeps empty fields: n separators give n + 1 fields, and an empty line gives one empty field. The
// column check in eachRow depends on that.
std::vector<std::string> split(const std::string& line, char separator) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = line.find(separator, start);
        fields.push_back(line.substr(start, end == std::string::npos ? end : end - start));
        if (end == std::string::npos)
            return fields;
        start = end + 1;
    }
}

// UTF-8 to UTF-16 within the Basic Multilingual Plane, as the build's generator accepts it.
bool decodeText(const std::string& value, std::size_t maxLength, std::u16string* out,
                std::string* error) {
    out->clear();
    if (value.empty()) {
        *error = "empty text";
        return false;
    }
    // The lead byte gives the first bits and the number of continuation bytes, each of which adds
    // six more: E3 81 82 goes 0x3, 0xC1, 0x3042.
    for (std::size_t at = 0; at < value.size();) {
        const auto byte = static_cast<unsigned char>(value[at]);
        uint32_t code = 0;
        int extra = 0;
        if (byte < 0x80) {
            code = byte;
        } else if ((byte & 0xE0) == 0xC0) {
            code = byte & 0x1F;
            extra = 1;
        } else if ((byte & 0xF0) == 0xE0) {
            code = byte & 0x0F;
            extra = 2;
        } else if ((byte & 0xF8) == 0xF0) {
            *error = "a character lies outside the Basic Multilingual Plane";
            return false;
        } else {
            *error = "not UTF-8";
            return false;
        }
        for (int i = 1; i <= extra; ++i) {
            if (at + i >= value.size() ||
                (static_cast<unsigned char>(value[at + i]) & 0xC0) != 0x80) {
                *error = "not UTF-8";
                return false;
            }
            code = (code << 6) | (static_cast<unsigned char>(value[at + i]) & 0x3F);
        }
        // Refuses overlong forms, such as C0 80 for 0, and surrogates, which are not characters by
        // themselves.
        const uint32_t least = extra == 1 ? 0x80 : extra == 2 ? 0x800 : 0;
        if (code < least || (code >= 0xD800 && code <= 0xDFFF)) {
            *error = "not UTF-8";
            return false;
        }
        // Refusing 0 matters beyond looks: the tables' texts are NUL-terminated, so a NUL inside
        // would cut one short.
        if (code < 0x20 || (code >= 0x7F && code <= 0x9F)) {
            *error = "control character in text";
            return false;
        }
        out->push_back(char16_t(code));
        at += std::size_t(extra) + 1;
    }
    // Each character is one UTF-16 unit here, since four-byte sequences were refused, so size()
    // counts characters.
    if (out->size() > maxLength) {
        *error = "text of " + std::to_string(out->size()) + " characters, at most " +
                 std::to_string(maxLength) + " allowed";
        return false;
    }
    return true;
}

bool decodeNumber(const std::string& value, uint64_t high, uint64_t* out, std::string* error) {
    const bool hex = value.size() > 2 && value[0] == '0' && (value[1] == 'x' || value[1] == 'X');
    const std::string digits = hex ? value.substr(2) : value;
    const char* allowed = hex ? "0123456789abcdefABCDEF" : "0123456789";
    // The checks come before std::stoull, which would accept signs and leading spaces and throws
    // on overflow; ten digits, even hexadecimal, fit in 64 bits. A bare "0x" fails here too, as it
    // is taken for decimal. A leading 0 does not mean octal: "010" is 10.
    if (digits.empty() || digits.size() > 10 ||
        digits.find_first_not_of(allowed) != std::string::npos) {
        *error = "\"" + value + "\" is not a decimal or 0x hexadecimal number";
        return false;
    }
    *out = std::stoull(digits, nullptr, hex ? 16 : 10);
    if (*out > high) {
        *error = value + " out of range 0.." + std::to_string(high);
        return false;
    }
    return true;
}

// The fields of a row, checked one by one; the first bad one names itself.
class RowReader {
public:
    // Keeps a reference to `fields`, which must outlive the reader. The reading methods take the
    // columns from left to right, one per call, so they must be called in header order.
    RowReader(const std::vector<std::string>& fields, const char* header)
        : fields(fields), names(split(header, '\t')) {}

    // After an earlier error nothing is read or kept and the result is null. Texts kept before a
    // later column fails stay stored although their row is dropped.
    const char16_t* text(std::size_t maxLength, const std::function<const char16_t*(const std::u16string&)>& keep) {
        std::u16string value;
        std::string why;
        if (ok() && !decodeText(next(), maxLength, &value, &why))
            fail(why);
        return ok() ? keep(value) : nullptr;
    }

    // After a failure the value may be 0 or even above `high`; callers look at ok() before they
    // use the row.
    uint64_t number(uint64_t high) {
        uint64_t value = 0;
        std::string why;
        if (ok() && !decodeNumber(next(), high, &value, &why))
            fail(why);
        return value;
    }

    int32_t mirroring() {
        // The limit 4 admits 2 as well, so the gap in MirroringCode is tested separately.
        const uint64_t value = number(4);
        if (ok() && value == 2)
            fail("2 is none of 0, 1, 3, 4");
        return int32_t(value);
    }

    const char16_t* ramNote(const std::function<const char16_t*(const std::u16string&)>& keep) {
        const std::string value = ok() ? next() : std::string();
        for (const char* note : RAM_NOTES) {
            if (ok() && value == note)
                return keep(std::u16string(value.begin(), value.end()));
        }
        // Also reached when an earlier column failed; fail() then does nothing, because the first
        // error stays.
        fail("RAM note \"" + value + "\" is not one the tables use");
        return nullptr;
    }

    bool ok() const { return error.empty(); }
    std::string error;

private:
    // Not bounds-checked: eachRow passes on only lines with the right number of columns. It moves
    // `column` on at once, which is why fail() names column - 1.
    const std::string& next() { return fields[column++]; }
    void fail(const std::string& why) {
        if (error.empty())
            error = names[column - 1] + ": " + why;
    }

    const std::vector<std::string>& fields;
    std::vector<std::string> names;
    std::size_t column = 0;
};

// Calls `row` with the fields of every line after a matching header line.
void eachRow(const std::string& bytes, const std::string& name, const char* header,
             std::vector<TableProblem>* problems,
             const std::function<std::string(const std::vector<std::string>&)>& row) {
    const std::vector<std::string> lines = split(bytes, '\n');
    const std::size_t columns = split(header, '\t').size();
    for (std::size_t at = 0; at < lines.size(); ++at) {
        std::string line = lines[at];
        // Tables saved with "\r\n" line ends load the same; without this the header would not
        // match and the last column would carry a stray "\r".
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const int number = int(at) + 1;
        if (at == 0) {
            // A wrong header ends the reading, since the columns could then mean anything. Empty
            // input ends here as well, as split gives one empty line.
            if (line != header) {
                problems->push_back({name, number, std::string("header must be ") + header});
                return;
            }
            continue;
        }
        // Only the empty piece after a final "\n" is passed over; a blank line in the middle is
        // reported as having 1 column.
        if (line.empty() && at + 1 == lines.size())
            break; // the last line's end
        const std::vector<std::string> fields = split(line, '\t');
        if (fields.size() != columns) {
            problems->push_back({name, number,
                                 std::to_string(fields.size()) + " columns, expected " +
                                     std::to_string(columns)});
            continue;
        }
        const std::string error = row(fields);
        if (!error.empty())
            problems->push_back({name, number, error});
    }
}

// The inverse of decodeText for non-null text: 0x3042 becomes E3 81 82. Three bytes are the most
// one unit needs.
std::string toUtf8(const char16_t* text) {
    std::string out;
    for (; *text != 0; ++text) {
        const char16_t c = *text;
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        } else {
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::string hex32(uint32_t value) {
    // "0x", eight digits and the NUL make 11.
    char text[11];
    std::snprintf(text, sizeof text, "0x%08X", unsigned(value));
    return text;
}

std::vector<RomEntry> combinedRoms;
std::vector<ReleaseEntry> combinedReleases;
// How many rows at the front of combinedRoms came from the `own` tables.
std::size_t ownRomRows = 0;
// False until the first useCartridgeTables call; until then lookups use the built-in tables
// directly.
bool combined = false;

} // namespace

// Rows hold the returned pointer, so a stored text must neither move nor change while a row refers
// to it.
const char16_t* CartridgeTables::keep(const std::u16string& text) {
    texts.push_back(text);
    return texts.back().c_str();
}

void CartridgeTables::addRomTable(const std::string& bytes, const std::string& name,
                                  std::vector<TableProblem>* problems) {
    const auto keeper = [this](const std::u16string& text) { return keep(text); };
    eachRow(bytes, name, ROM_TABLE_HEADER, problems, [&](const std::vector<std::string>& fields) {
        RowReader read(fields, ROM_TABLE_HEADER);
        RomEntry row{};
        row.title = read.text(83, keeper);
        row.mirType = read.mirroring();
        row.battery = int32_t(read.number(1));
        row.prgCRC = uint32_t(read.number(0xFFFFFFFFu));
        row.prgSize = uint32_t(read.number(0xFFFFFFFFu));
        row.chrCRC = uint32_t(read.number(0xFFFFFFFFu));
        row.chrSize = uint32_t(read.number(0xFFFFFFFFu));
        row.idCRC = uint32_t(read.number(0xFFFFFFFFu));
        row.mmcType = int32_t(read.number(255));
        // A row is added only whole; the error returned below reaches `problems` through eachRow
        // with its line number.
        if (read.ok())
            roms.push_back(row);
        return read.error;
    });
}

void CartridgeTables::addReleaseTable(const std::string& bytes, const std::string& name,
                                      std::vector<TableProblem>* problems) {
    const auto keeper = [this](const std::u16string& text) { return keep(text); };
    eachRow(bytes, name, RELEASE_TABLE_HEADER, problems,
            [&](const std::vector<std::string>& fields) {
                RowReader read(fields, RELEASE_TABLE_HEADER);
                ReleaseEntry row{};
                row.titleEn = read.text(77, keeper);
                row.releaseDate = read.text(10, keeper);
                row.publisher = read.text(16, keeper);
                row.titleJp = read.text(42, keeper);
                row.mirType = read.mirroring();
                row.prgCRC = uint32_t(read.number(0xFFFFFFFFu));
                // prgKB and chrKB are signed 32-bit fields, hence the lower limit than for the
                // checksums.
                row.prgKB = int32_t(read.number(0x7FFFFFFF));
                row.chrCRC = uint32_t(read.number(0xFFFFFFFFu));
                row.chrKB = int32_t(read.number(0x7FFFFFFF));
                row.mmcType = int32_t(read.number(255));
                row.ramNote = read.ramNote(keeper);
                if (read.ok())
                    releases.push_back(row);
                return read.error;
            });
}

// Gives a line that addRomTable accepts, without a line end: checksums in hexadecimal, other
// numbers in decimal. The title must not be null.
std::string romTableLine(const RomEntry& row) {
    return toUtf8(row.title) + '\t' + std::to_string(row.mirType) + '\t' +
           std::to_string(row.battery) + '\t' + hex32(row.prgCRC) + '\t' +
           std::to_string(row.prgSize) + '\t' + hex32(row.chrCRC) + '\t' +
           std::to_string(row.chrSize) + '\t' + hex32(row.idCRC) + '\t' +
           std::to_string(row.mmcType);
}

// The release counterpart, in the order of RELEASE_TABLE_HEADER; none of the five texts may be
// null.
std::string releaseTableLine(const ReleaseEntry& row) {
    return toUtf8(row.titleEn) + '\t' + toUtf8(row.releaseDate) + '\t' + toUtf8(row.publisher) +
           '\t' + toUtf8(row.titleJp) + '\t' + std::to_string(row.mirType) + '\t' +
           hex32(row.prgCRC) + '\t' + std::to_string(row.prgKB) + '\t' + hex32(row.chrCRC) +
           '\t' + std::to_string(row.chrKB) + '\t' + std::to_string(row.mmcType) + '\t' +
           toUtf8(row.ramNote);
}

// Replaces the previous combination; either argument may be null. Rows are copied but their texts
// are not, so both tables must stay alive while the combination or a lookup result is in use.
void useCartridgeTables(const CartridgeTables* own, const CartridgeTables* extra) {
    combinedRoms.clear();
    combinedReleases.clear();
    // The order decides lookups, where the first match wins: own rows hide extra ones, and both
    // hide the built-in rows appended last.
    for (const CartridgeTables* tables : {own, extra}) {
        if (tables == nullptr)
            continue;
        combinedRoms.insert(combinedRoms.end(), tables->roms.begin(), tables->roms.end());
        combinedReleases.insert(combinedReleases.end(), tables->releases.begin(),
                                tables->releases.end());
    }
    ownRomRows = own != nullptr ? own->roms.size() : 0;
    combinedRoms.insert(combinedRoms.end(), romTable, romTable + romTableSize);
    combinedReleases.insert(combinedReleases.end(), releaseTable, releaseTable + releaseTableSize);
    combined = true;
}

// Tells whether the row a lookup would find first is an own one. With two own rows, a key first
// met at index 1 gives true, at index 2 false. Before useCartridgeTables there are no rows to
// search and the answer is false.
bool keyInOwnTable(uint32_t key) {
    for (std::size_t i = 0; i < combinedRoms.size(); ++i) {
        if (combinedRoms[i].idCRC == key)
            return i < ownRomRows;
    }
    return false;
}

bool cartridgeTablesCombined(const RomEntry** roms, std::size_t* romCount,
                             const ReleaseEntry** releases, std::size_t* releaseCount) {
    // The outputs stay untouched here, so a caller can preset them with its defaults.
    if (!combined)
        return false;
    *roms = combinedRoms.data();
    *romCount = combinedRoms.size();
    *releases = combinedReleases.data();
    *releaseCount = combinedReleases.size();
    return true;
}
