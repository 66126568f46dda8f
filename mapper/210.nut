// Mapper 210, Namco 175/340: the cut-down Namco 163s, 175 (submapper 1) and 340 (submapper 2).
// PRG up to 512 KiB in 8 KiB banks ($E000, $E800, $F000 for $8000, $A000, $C000; the last 8 KiB
// fixed), CHR ROM up to 256 KiB in 1 KiB banks ($8000-$B800, each register $800 wide).
// Save: 175 boards only, WRAM of up to 8 KiB at $6000 switched on by $C000 bit 0 for the
// transfer. No rewritable version.

const PRG_8000 = 0xE000;
const PRG_A000 = 0xE800;
const RAM_ENABLE = 0xC000;

function board_sizes(d, prg_size, chr_size)
{
    if (prg_size <= 0 || prg_size > 0x80000 || prg_size % 0x4000 != 0)
        throw "Namco 175/340 PRG must be 16 KiB to 512 KiB in steps of 16 KiB, not " + prg_size;
    if (chr_size < 0 || chr_size > 0x40000 || chr_size % 0x2000 != 0)
        throw "Namco 175/340 CHR must be up to 256 KiB in steps of 8 KiB, not " + chr_size;
}

function select_prg(d, bank)
{
    cpu_write(d, PRG_8000, bank, PRG_A000, bank + 1);
}

// Eight 1 KiB banks from `bank`, PPU $0000-$1FFF.
function select_chr(d, bank)
{
    cpu_write(d, 0x8000, bank, 0x8800, bank + 1, 0x9000, bank + 2, 0x9800, bank + 3,
                 0xA000, bank + 4, 0xA800, bank + 5, 0xB000, bank + 6, 0xB800, bank + 7);
}

function cpu_dump(d, prg_size, id_crc)
{
    board_sizes(d, prg_size, 0);
    for (local bank = 0; bank < prg_size / 0x2000; bank += 2) {
        select_prg(d, bank);
        cpu_read(d, 0x8000, 0x4000);
    }
}

function ppu_dump(d, chr_size, id_crc)
{
    board_sizes(d, 0x4000, chr_size);
    for (local bank = 0; bank < chr_size / 0x400; bank += 8) {
        select_chr(d, bank);
        ppu_read(d, 0x0000, 0x2000);
    }
}

function ram_dump(d, ram_size, unused)
{
    if (ram_size <= 0 || ram_size > 0x2000)
        throw "Namco 175 save RAM must be at most 8 KiB, not " + ram_size;
    cpu_write(d, RAM_ENABLE, 0x01);
    ram_read_write(d, 0x6000, ram_size);
    cpu_write(d, RAM_ENABLE, 0x00);
}
