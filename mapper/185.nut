// Mapper 185, CNROM chip select: CNROM boards whose 8 KiB CHR ROM answers only when bits 1-0 of
// the latch hold its chip-select value (copy protection). PRG 16 or 32 KiB unbanked. The script
// reads the CHR under each of the four values and keeps the one that reads the same twice and
// looks least like an undriven bus (which repeats one byte or a byte of the address). Bus
// conflicts: values are written where the PRG holds the same byte. No save memory, no
// rewritable version.

// The shared bank-write helpers (bc_table, bc_write, bc_write_scan) beside this script.
load_helper("bus_conflicts.nut");

// Called before the dumper is touched: sizes this board cannot hold are refused before
// anything is sent.
function board_sizes(d, prg_size, chr_size)
{
    if (prg_size != 0x4000 && prg_size != 0x8000)
        throw "CNROM PRG must be 16 or 32 KiB, not " + prg_size;
    if (chr_size != 0x2000)
        throw "Mapper 185 CHR is 8 KiB, not " + chr_size;
}

function cpu_dump(d, prg_size, id_crc)
{
    cpu_read(d, 0x10000 - prg_size, prg_size);
}

// How many bytes of a read from PPU $0000 an undriven bus cannot explain: an undriven read
// repeats the byte before it or gives a byte of its own address. Blank tiles are explained
// too, but a chip with real tiles leaves far more unexplained than the bus alone.
function unexplained(bytes)
{
    local count = 0;
    foreach (i, b in bytes)
        if (i > 0 && b != bytes[i - 1] && b != (i & 0xFF) && b != (i >> 8))
            count++;
    return count;
}

// Of the four values three leave the CHR bus undriven and one makes the ROM answer: they are
// told apart by comparing their reads, not by judging one alone. The value whose stable read
// the undriven bus explains least wins; a tie with a different read is refused.
function ppu_dump(d, chr_size, id_crc)
{
    local table = bc_table(d, 0x8000, 0x8000);
    local best = null, most = 0, tied = false;
    for (local value = 0; value < 4; value++) {
        bc_write(d, table, value, 0x8000);
        local first = ppu_peek(d, 0x0000, 0x2000);
        local again = ppu_peek(d, 0x0000, 0x2000);
        local stable = true;
        foreach (i, b in first)
            stable = stable && b == again[i];
        local score = stable ? unexplained(first) : 0;
        if (score > most) {
            best = { value = value, bytes = first };
            most = score;
            tied = false;
        } else if (score == most && best != null) {
            foreach (i, b in first)
                tied = tied || b != best.bytes[i];
        }
    }
    if (best == null)
        throw "No chip-select value makes the CHR ROM answer: every value reads an undriven bus";
    if (tied)
        throw "Two chip-select values read different CHR data: the chip select cannot be told";
    bc_write(d, table, best.value, 0x8000);
    ppu_read(d, 0x0000, 0x2000);
}
