// Mapper 34, BNROM/NINA-001: two unrelated boards. BNROM (CHR RAM): any write to $8000-$FFFF
// selects the 32 KiB PRG bank, with bus conflicts (the matching byte is looked for again in the
// visible bank after each switch). NINA-001 (CHR ROM): $7FFD selects the 32 KiB PRG bank,
// $7FFE and $7FFF the 4 KiB CHR banks at PPU $0000 and $1000, inside 8 KiB of work RAM; PRG up
// to 128 KiB, CHR up to 64 KiB. RAM answering at $6000 means NINA-001. Neither has battery memory.
// Flash: rewritable BNROM boards (homebrew) with PRG as a JEDEC flash chip; the 32 KiB window
// puts the chip's command addresses 0x555 / 0x2AA at $8555 / $82AA.

const PRG_CMD1 = 0x8555;
const PRG_CMD2 = 0x82AA;
const CHR_CMD1 = 0x0555;
const CHR_CMD2 = 0x02AA;

// The shared bank-write helpers (bc_table, bc_write, bc_write_scan) beside this script.
load_helper("bus_conflicts.nut");

// BNROM's latch has 8 bits: up to 8 MiB.
function each_bnrom_bank(d, prg_size, transfer)
{
    if (prg_size < 0x8000 || prg_size > 0x800000 || prg_size % 0x8000 != 0)
        throw "BNROM PRG must be 32 KiB to 8 MiB in steps of 32 KiB, not " + prg_size;
    for (local bank = 0; bank < prg_size / 0x8000; bank++) {
        bc_write_scan(d, 0x8000, 0x8000, bank & 0xFF);
        transfer(d, 0x8000, 0x8000);
    }
}

// NINA-001 keeps 8 KiB of work RAM at $6000 (its registers sit in it); on BNROM nothing
// answers there. Two different bytes tell RAM from any kind of open bus, which at best repeats
// the last byte on the bus. The bytes are put back.
function nina_ram(d)
{
    local before = cpu_peek(d, 0x6000, 2);
    cpu_write(d, 0x6000, 0xA5, 0x6001, 0x5A);
    local after = cpu_peek(d, 0x6000, 2);
    local ram = after[0] == 0xA5 && after[1] == 0x5A;
    if (ram)
        cpu_write(d, 0x6000, before[0], 0x6001, before[1]);
    return ram;
}

// Called before the dumper is touched (Dump and FLASH): sizes this board cannot hold are
// refused before anything is sent, and before an erase.
function board_sizes(d, prg_size, chr_size)
{
    if (prg_size < 0x8000 || prg_size > 0x800000 || prg_size % 0x8000 != 0)
        throw "BNROM PRG must be 32 KiB to 8 MiB in steps of 32 KiB, not " + prg_size;
}

function cpu_dump(d, prg_size, id_crc)
{
    if (!nina_ram(d)) {
        each_bnrom_bank(d, prg_size, cpu_read);
        return;
    }
    if (prg_size < 0x8000 || prg_size > 0x20000 || prg_size % 0x8000 != 0)
        throw "NINA-001 PRG must be 32 KiB to 128 KiB in steps of 32 KiB, not " + prg_size;
    for (local bank = 0; bank < prg_size / 0x8000; bank++) {
        cpu_write(d, 0x7FFD, bank);
        cpu_read(d, 0x8000, 0x8000);
    }
}

function ppu_dump(d, chr_size, id_crc)
{
    if (chr_size < 0x1000 || chr_size > 0x10000 || chr_size % 0x1000 != 0)
        throw "NINA-001 CHR must be 4 KiB to 64 KiB in steps of 4 KiB, not " + chr_size;
    for (local bank = 0; bank < chr_size / 0x1000; bank++) {
        cpu_write(d, 0x7FFE, bank);
        ppu_read(d, 0x0000, 0x1000);
    }
}

function cpu_erase(d, prg_size, unused)
{
    cpu_write_flash(d, PRG_CMD1, 0xAA, PRG_CMD2, 0x55, PRG_CMD1, 0x80,
                       PRG_CMD1, 0xAA, PRG_CMD2, 0x55, PRG_CMD1, 0x10);
}

function cpu_flash(d, prg_size, unused)
{
    flash_configure(d, PRG_CMD1, PRG_CMD2, CHR_CMD1, CHR_CMD2);
    each_bnrom_bank(d, prg_size, prg_flash);
}
