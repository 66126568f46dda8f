// Mapper 185, CNROM chip select: CNROM boards whose 8 KiB CHR ROM answers only when bits 1-0 of
// the latch hold its chip-select value (copy protection). PRG 16 or 32 KiB unbanked. The script
// tries the four values and keeps the one whose CHR reads look like data twice in a row; an
// undriven bus repeats one byte or a byte of the address. Bus conflicts: values are written
// where the PRG holds the same byte. No save memory, no rewritable version.

// Bus conflicts: during a write to $8000-$FFFF the ROM drives the data bus too, so the latch
// takes the written byte only where the ROM holds that same byte.
bc_warned <- false;

// The first address holding each byte value in the `length` bytes visible at `from`.
function bc_table(d, from, length)
{
    local table = array(256, -1);
    local missing = 256;
    for (local start = from; start < from + length && missing > 0; start += 0x1000) {
        foreach (i, b in cpu_peek(d, start, 0x1000)) {
            if (table[b] < 0) {
                table[b] = start + i;
                missing--;
            }
        }
    }
    return table;
}

// Writes `value` where `table` says the ROM holds it; else where it holds $FF (zeros win the
// conflict, so $FF lets every bit through); else at `fallback`, saying so once.
function bc_write(d, table, value, fallback)
{
    local at = table[value];
    if (at < 0)
        at = table[0xFF];
    if (at < 0) {
        at = fallback;
        if (!::bc_warned)
            print("No ROM byte matches bank value " + value + ": the board may mis-bank");
        ::bc_warned = true;
    }
    cpu_write(d, at, value);
}

function cpu_dump(d, prg_size, id_crc)
{
    if (prg_size != 0x4000 && prg_size != 0x8000)
        throw "CNROM PRG must be 16 or 32 KiB, not " + prg_size;
    cpu_read(d, 0x10000 - prg_size, prg_size);
}

// True when the bytes read at `from` could be the bus floating rather than a chip driving it.
function undriven(bytes, from)
{
    local same = true, low = true, high = true;
    foreach (i, b in bytes) {
        same = same && b == bytes[0];
        low = low && b == ((from + i) & 0xFF);
        high = high && b == ((from + i) >> 8);
    }
    return same || low || high;
}

function ppu_dump(d, chr_size, id_crc)
{
    if (chr_size != 0x2000)
        throw "Mapper 185 CHR is 8 KiB, not " + chr_size;
    local table = bc_table(d, 0x8000, 0x8000);
    for (local value = 0; value < 4; value++) {
        bc_write(d, table, value, 0x8000);
        local ok = true;
        foreach (from in [0x0000, 0x0F00, 0x1F00]) {
            local first = ppu_peek(d, from, 0x100);
            local again = ppu_peek(d, from, 0x100);
            if (undriven(first, from))
                ok = false;
            foreach (i, b in first)
                ok = ok && b == again[i];
        }
        if (ok) {
            ppu_read(d, 0x0000, 0x2000);
            return;
        }
    }
    throw "No chip-select value makes the CHR ROM answer: every value reads an undriven bus";
}
