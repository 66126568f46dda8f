// Mapper 119, TQROM: MMC3 board with CHR ROM and 8 KiB CHR RAM beside it (CHR bank bit 6).
// PRG up to 128 KiB in 8 KiB banks (R6 at $8000, R7 at $A000 in PRG mode 0), CHR ROM up to
// 64 KiB in 1 KiB banks (R0/R1 2 KiB at PPU $0000/$0800, R2-R5 1 KiB at $1000-$1C00).
// The bank numbers written keep bit 6 clear, so only the ROM is read. No save RAM, no rewritable
// version.

load_helper("mmc3.nut");

function board_sizes(d, prg_size, chr_size)
{
    if (prg_size < 0x8000 || prg_size > 0x20000 || prg_size % 0x4000 != 0)
        throw "TQROM PRG must be 32 KiB to 128 KiB in steps of 16 KiB, not " + prg_size;
    if (chr_size < 0 || chr_size > 0x10000 || chr_size % 0x2000 != 0)
        throw "TQROM CHR must be up to 64 KiB in steps of 8 KiB, not " + chr_size;
}

function cpu_dump(d, prg_size, id_crc)
{
    board_sizes(d, prg_size, 0);
    for (local bank = 0; bank < prg_size / 0x2000; bank += 2) {
        mmc3_select_prg(d, bank);
        cpu_read(d, 0x8000, 0x4000);
    }
}

function ppu_dump(d, chr_size, id_crc)
{
    board_sizes(d, 0x8000, chr_size);
    for (local bank = 0; bank < chr_size / 0x400; bank += 8) {
        mmc3_select_chr(d, bank);
        ppu_read(d, 0x0000, 0x2000);
    }
}
