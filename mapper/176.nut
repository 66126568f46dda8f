// Mapper 176, 8025 / FK23C / Waixing FS005 MMC3 clones (submapper-0 banking): PRG up to 2 MiB, CHR ROM up to 2 MiB or CHR RAM, 8 KiB battery RAM at $6000; every game of a multicart
// The outer registers are written at $5FF0-$5FF3, which have every solder-pad address bit set.
// $A001 = $80 first keeps them reachable on the Waixing boards, and $5FF3 = 0 turns the
// extended MMC3 mode off. PRG is read in NROM-256 mode through $5FF1, CHR through the MMC3 with
// a 256 KiB outer size through $5FF2 bits 7-5.

load_helper("mmc3.nut");

const BANK = 0x8000;
const CHR_BLOCK = 0x40000;

function check_sizes(prg_size, chr_size)
{
    if (prg_size < BANK || prg_size > 0x200000 || prg_size % BANK != 0)
        throw "Mapper 176 PRG must be 32 KiB to 2 MiB in steps of 32 KiB, not " + prg_size;
    if (chr_size % 0x2000 != 0 || chr_size > 0x200000)
        throw "Mapper 176 CHR must be at most 2 MiB in steps of 8 KiB, not " + chr_size;
    if (chr_size > CHR_BLOCK && chr_size % CHR_BLOCK != 0)
        throw "Mapper 176 CHR above 256 KiB must be whole blocks of 256 KiB, not " + chr_size;
}

function board_sizes(d, prg_size, chr_size)
{
    check_sizes(prg_size, chr_size);
}

function cpu_dump(d, prg_size, id_crc)
{
    check_sizes(prg_size, 0);
    cpu_write(d, 0xA001, 0x80, 0x5FF3, 0x00, 0x5FF0, 0x04);
    for (local bank = 0; bank < prg_size / BANK; bank++) {
        cpu_write(d, 0x5FF1, (bank << 1) & 0x7E);
        cpu_read(d, 0x8000, BANK);
    }
    cpu_write(d, 0x5FF0, 0x00, 0x5FF1, 0x00);
}

function ppu_dump(d, chr_size, id_crc)
{
    check_sizes(BANK, chr_size);
    cpu_write(d, 0xA001, 0x80, 0x5FF3, 0x00, 0x5FF0, 0x00);
    local block_size = chr_size < CHR_BLOCK ? chr_size : CHR_BLOCK;
    for (local block = 0; block < chr_size / block_size; block++) {
        cpu_write(d, 0x5FF2, block << 5);
        for (local bank = 0; bank < block_size / 0x400; bank += 8) {
            mmc3_select_chr(d, bank);
            ppu_read(d, 0x0000, 0x2000);
        }
    }
    cpu_write(d, 0x5FF2, 0x00);
}

function ram_dump(d, ram_size, unused)
{
    if (ram_size != 0x2000)
        throw "Mapper 176 save RAM is 8 KiB, not " + ram_size;
    cpu_write(d, 0xA001, 0x80);
    ram_read_write(d, 0x6000, ram_size);
    cpu_write(d, 0xA001, 0x00);
}
