// Mapper 118, TxSROM: MMC3 boards TKSROM and TLSROM, whose CHR A17 line pages the nametables.
// PRG up to 512 KiB in 8 KiB banks (R6 at $8000, R7 at $A000 in PRG mode 0), CHR ROM up to
// 128 KiB in 1 KiB banks (R0/R1 2 KiB at PPU $0000/$0800, R2-R5 1 KiB at $1000-$1C00).
// Save: TKSROM battery RAM of up to 8 KiB at $6000, switched on through $A001 for the
// transfer. No rewritable version.

load_helper("mmc3.nut");

const RAM_PROTECT = 0xA001;

function board_sizes(d, prg_size, chr_size)
{
    if (prg_size < 0x8000 || prg_size > 0x80000 || prg_size % 0x4000 != 0)
        throw "TxSROM PRG must be 32 KiB to 512 KiB in steps of 16 KiB, not " + prg_size;
    if (chr_size < 0 || chr_size > 0x20000 || chr_size % 0x2000 != 0)
        throw "TxSROM CHR must be up to 128 KiB in steps of 8 KiB, not " + chr_size;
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

function ram_dump(d, ram_size, unused)
{
    if (ram_size <= 0 || ram_size > 0x2000)
        throw "TxSROM save RAM must be at most 8 KiB, not " + ram_size;
    cpu_write(d, RAM_PROTECT, 0x80);
    ram_read_write(d, 0x6000, ram_size);
    cpu_write(d, RAM_PROTECT, 0x40);
}
