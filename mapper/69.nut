// Mapper 69, Sunsoft FME-7: FME-7, 5A and 5B boards (JLROM, JSROM, NES-BTR).
// PRG up to 256 KiB in 8 KiB banks (the last fixed at $E000; the FME-7's sixth bank bit is
// unchecked, so 512 KiB is refused), CHR ROM up to 256 KiB in 1 KiB banks. A command number
// goes to $8000, its parameter to $A000.
// Save: 8 KiB battery RAM at $6000, switched in through command 8. No flash.

const COMMAND = 0x8000;
const PARAMETER = 0xA000;
const CMD_CHR0 = 0x0;
const CMD_LOW_WINDOW = 0x8;
const CMD_PRG_8000 = 0x9;
// Command 8: bit 7 enables, bit 6 picks RAM rather than ROM, bank 0.
const LOW_RAM_ON = 0xC0;
const LOW_ROM_BANK0 = 0x00;

function board_sizes(d, prg_size, chr_size)
{
    if (prg_size <= 0 || prg_size % 0x4000 != 0 || prg_size > 0x40000)
        throw "FME-7 PRG must be 16 KiB to 256 KiB in 16 KiB steps, not " + prg_size;
    if (chr_size % 0x2000 != 0 || chr_size > 0x40000)
        throw "FME-7 CHR must be at most 256 KiB in 8 KiB steps, not " + chr_size;
}

function command(d, number, value)
{
    cpu_write(d, COMMAND, number, PARAMETER, value);
}

function select_chr(d, bank)
{
    // Commands 0-7 are the eight 1 KiB CHR banks.
    for (local half = 0; half < 8; half += 4)
        cpu_write(d, COMMAND, CMD_CHR0 + half, PARAMETER, bank + half,
                     COMMAND, CMD_CHR0 + half + 1, PARAMETER, bank + half + 1,
                     COMMAND, CMD_CHR0 + half + 2, PARAMETER, bank + half + 2,
                     COMMAND, CMD_CHR0 + half + 3, PARAMETER, bank + half + 3);
}

function cpu_dump(d, prg_size, id_crc)
{
    board_sizes(d, prg_size, 0);
    for (local bank = 0; bank < prg_size / 0x2000; bank++) {
        command(d, CMD_PRG_8000, bank);
        cpu_read(d, 0x8000, 0x2000);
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
        throw "FME-7 save RAM must be at most 8 KiB, not " + ram_size;
    command(d, CMD_LOW_WINDOW, LOW_RAM_ON);
    ram_read_write(d, 0x6000, ram_size);
    command(d, CMD_LOW_WINDOW, LOW_ROM_BANK0);
}
