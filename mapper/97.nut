// Mapper 97, TAM-S1: Irem's Kaiketsu Yanchamaru. Writes to $8000-$BFFF put bits 3-0 as the
// 16 KiB PRG bank at $C000; $8000-$BFFF shows the last 16 KiB. Bit 7 picks the mirroring and
// stays 0. PRG up to 256 KiB; 8 KiB of CHR, ROM or RAM, unbanked. Whether the retail board has
// bus conflicts is not known: values are written inside $8000-$BFFF where the fixed bank holds
// the same byte, which is right with and without them. No save memory, no rewritable version.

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
    if (prg_size < 0x4000 || prg_size > 0x40000 || prg_size % 0x4000 != 0)
        throw "TAM-S1 PRG must be 16 KiB to 256 KiB in steps of 16 KiB, not " + prg_size;
    local table = bc_table(d, 0x8000, 0x4000);
    for (local bank = 0; bank < prg_size / 0x4000; bank++) {
        bc_write(d, table, bank, 0x8000);
        cpu_read(d, 0xC000, 0x4000);
    }
}

function ppu_dump(d, chr_size, id_crc)
{
    if (chr_size != 0x2000)
        throw "TAM-S1 CHR is 8 KiB, not " + chr_size;
    ppu_read(d, 0x0000, 0x2000);
}
