// Mapper 77, Irem 77: Napoleon Senki. A latch at $8000-$FFFF: bits 3-0 the 32 KiB PRG bank,
// bits 7-4 the 2 KiB CHR ROM bank at PPU $0000-$07FF; PPU $0800-$1FFF is CHR RAM. PRG up to
// 512 KiB, CHR ROM up to 32 KiB. Bus conflicts: the whole PRG window moves, so the value table
// is rebuilt from the visible bank after each PRG switch. No save memory, no rewritable
// version.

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
    if (prg_size < 0x8000 || prg_size > 0x80000 || prg_size % 0x8000 != 0)
        throw "Irem 77 PRG must be 32 KiB to 512 KiB in steps of 32 KiB, not " + prg_size;
    for (local bank = 0; bank < prg_size / 0x8000; bank++) {
        bc_write(d, bc_table(d, 0x8000, 0x8000), bank, 0x8000);
        cpu_read(d, 0x8000, 0x8000);
    }
}

// Only the 2 KiB window holds ROM; PRG bank 0 stays selected, so one table serves.
function ppu_dump(d, chr_size, id_crc)
{
    if (chr_size < 0x2000 || chr_size > 0x8000 || chr_size % 0x2000 != 0)
        throw "Irem 77 CHR must be 8 KiB to 32 KiB in steps of 8 KiB, not " + chr_size;
    bc_write(d, bc_table(d, 0x8000, 0x8000), 0, 0x8000);
    local table = bc_table(d, 0x8000, 0x8000);
    for (local bank = 0; bank < chr_size / 0x800; bank++) {
        bc_write(d, table, bank << 4, 0x8000);
        ppu_read(d, 0x0000, 0x800);
    }
}
