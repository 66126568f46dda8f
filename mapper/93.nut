// Mapper 93, Sunsoft-2 3R: Fantasy Zone and Shanghai on the Sunsoft-3R PCB: bits 6-4 the
// 16 KiB PRG bank at $8000 (last fixed at $C000), bit 0 the CHR RAM enable (kept 1). PRG up to
// 128 KiB, CHR RAM. The register has bus conflicts on the later reading of the board (an older
// one says none): values are written where the fixed bank holds the same byte, which is right
// either way. No save memory, no rewritable version.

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
    if (prg_size < 0x4000 || prg_size > 0x20000 || prg_size % 0x4000 != 0)
        throw "Sunsoft-2 3R PRG must be 16 KiB to 128 KiB in steps of 16 KiB, not " + prg_size;
    // The last bank stays at $C000: the table comes from it, and it is read last through the
    // switchable window like any other bank.
    local table = bc_table(d, 0xC000, 0x4000);
    for (local bank = 0; bank < prg_size / 0x4000; bank++) {
        bc_write(d, table, (bank << 4) | 1, 0xC000);
        cpu_read(d, 0x8000, 0x4000);
    }
}

function ppu_dump(d, chr_size, id_crc)
{
    throw "Sunsoft-2 3R has CHR RAM only; set the CHR size to none, not " + chr_size;
}
