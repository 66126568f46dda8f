// Mapper 185, CNROM chip select: CNROM boards whose 8 KiB CHR ROM answers only when bits 1-0 of
// the latch hold its chip-select value (copy protection). PRG 16 or 32 KiB unbanked. The script
// tries the four values and keeps the one whose CHR reads look like data twice in a row; an
// undriven bus repeats one byte or a byte of the address. Bus conflicts: values are written
// where the PRG holds the same byte. No save memory, no rewritable version.

// The shared bank-write helpers (bc_table, bc_write, bc_write_scan) beside this script.
load_helper("bus_conflicts.nut");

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
