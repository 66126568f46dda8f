// Mapper 90, J.Y. Company ASIC (jumpered 209): 8 KiB PRG banks up to 512 KiB, 1 KiB CHR banks up to 2 MiB
// The layout of $D000 is taken from older notes, not checked: $1A is 8 KiB PRG banks from
// $8000-$8003 with the last bank fixed at $E000, 1 KiB CHR banks, no ROM at $6000. PRG registers
// are written at $8000 only (a write with A11 set is ignored). After the PRG the assumed layout
// is checked: the last bank at $8000 must be what $E000 shows, else the dump fails. Outer banks
// (over 512 KiB) are not handled.

const PRG_BANK = 0x2000;

function check_sizes(prg_size, chr_size)
{
    if (prg_size < 0x4000 || prg_size > 0x80000 || prg_size % 0x4000 != 0)
        throw "Mapper 90 PRG must be 16 KiB to 512 KiB in steps of 16 KiB, not " + prg_size;
    if (chr_size < 0x2000 || chr_size > 0x200000 || chr_size % 0x2000 != 0)
        throw "Mapper 90 CHR must be 8 KiB to 2 MiB in steps of 8 KiB, not " + chr_size;
}

function board_sizes(d, prg_size, chr_size)
{
    check_sizes(prg_size, chr_size);
}

function same(a, b)
{
    for (local i = 0; i < a.len(); i++)
        if (a[i] != b[i])
            return false;
    return true;
}

function cpu_dump(d, prg_size, id_crc)
{
    check_sizes(prg_size, 0x2000);
    cpu_write(d, 0xD000, 0x1A);
    local banks = prg_size / PRG_BANK;
    for (local bank = 0; bank < banks; bank++) {
        cpu_write(d, 0x8000, bank);
        cpu_read(d, 0x8000, PRG_BANK);
    }
    if (!same(cpu_peek(d, 0x8000, 0x100), cpu_peek(d, 0xE000, 0x100)))
        throw "Mapper 90: the last PRG bank at $8000 differs from $E000: this board's $D000 is not laid out as assumed";
}

function ppu_dump(d, chr_size, id_crc)
{
    check_sizes(0x4000, chr_size);
    cpu_write(d, 0xD000, 0x1A);
    for (local bank = 0; bank < chr_size / 0x400; bank += 8) {
        cpu_write(d, 0x9000, bank & 0xFF, 0x9001, (bank + 1) & 0xFF, 0x9002, (bank + 2) & 0xFF,
                     0x9003, (bank + 3) & 0xFF, 0x9004, (bank + 4) & 0xFF, 0x9005, (bank + 5) & 0xFF,
                     0x9006, (bank + 6) & 0xFF, 0x9007, (bank + 7) & 0xFF);
        cpu_write(d, 0xA000, bank >> 8, 0xA001, bank >> 8, 0xA002, bank >> 8, 0xA003, bank >> 8,
                     0xA004, bank >> 8, 0xA005, bank >> 8, 0xA006, bank >> 8, 0xA007, bank >> 8);
        ppu_read(d, 0x0000, 0x2000);
    }
}
