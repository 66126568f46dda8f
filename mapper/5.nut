// Mapper 5, MMC5: ExROM (ELROM, EKROM, ETROM, EWROM).
// PRG up to 1024 KiB read in PRG mode 3 through $5114/$5115 (8 KiB banks at $8000/$A000, ROM
// bit 7 set), CHR ROM up to 1024 KiB in CHR mode 0 (one 8 KiB page from $5127 and $512B, both
// register sets written alike). Battery RAM up to 64 KiB in 8 KiB pages at $6000 ($5113): 16 KiB
// is ETROM's two chips, picked by bit 2 (pages 0 and 4); 32 KiB EWROM's one chip (pages 0-3).
// The MMC5 takes a pause of M2 for a reset and locks its RAM again: this script assumes a
// dumper that keeps M2 running between its commands, as the unlock ($5102 = $02, $5103 = $01)
// and the save writes go in separate commands (a cpu_write carries at most eight writes and
// ram_read_write only the save's own bytes, so no one command can hold both). No rewritable
// version.

const PRG_MODE = 0x5100;
const CHR_MODE = 0x5101;
const PROTECT1 = 0x5102;
const PROTECT2 = 0x5103;
const RAM_PAGE = 0x5113;
const ROM = 0x80;
const RAM_PAGE_SIZE = 0x2000;

function board_sizes(d, prg_size, chr_size)
{
    if (prg_size <= 0 || prg_size > 0x100000 || prg_size % 0x4000 != 0)
        throw "MMC5 PRG must be 16 KiB to 1024 KiB in steps of 16 KiB, not " + prg_size;
    if (chr_size < 0 || chr_size > 0x100000 || chr_size % 0x2000 != 0)
        throw "MMC5 CHR must be up to 1024 KiB in steps of 8 KiB, not " + chr_size;
}

function cpu_dump(d, prg_size, id_crc)
{
    board_sizes(d, prg_size, 0);
    cpu_write(d, PRG_MODE, 3);
    for (local bank = 0; bank < prg_size / 0x2000; bank += 2) {
        cpu_write(d, 0x5114, ROM | bank, 0x5115, ROM | (bank + 1));
        cpu_read(d, 0x8000, 0x4000);
    }
}

function ppu_dump(d, chr_size, id_crc)
{
    board_sizes(d, 0x4000, chr_size);
    cpu_write(d, CHR_MODE, 0);
    for (local bank = 0; bank < chr_size / 0x2000; bank++) {
        cpu_write(d, 0x5127, bank, 0x512B, bank);
        ppu_read(d, 0x0000, 0x2000);
    }
}

// Unlocked for the transfer only; reads need no unlock, but it does no harm.
function ram_dump(d, ram_size, unused)
{
    if (ram_size <= 0 || ram_size > 0x10000 ||
        (ram_size > RAM_PAGE_SIZE && ram_size % RAM_PAGE_SIZE != 0))
        throw "MMC5 save RAM must be at most 64 KiB in 8 KiB pages, not " + ram_size;
    local pages = ram_size > RAM_PAGE_SIZE ? ram_size / RAM_PAGE_SIZE : 1;
    local page_size = ram_size > RAM_PAGE_SIZE ? RAM_PAGE_SIZE : ram_size;
    cpu_write(d, PROTECT1, 0x02, PROTECT2, 0x01);
    for (local page = 0; page < pages; page++) {
        cpu_write(d, RAM_PAGE, pages == 2 ? page << 2 : page);
        ram_read_write(d, 0x6000, page_size);
    }
    cpu_write(d, PROTECT1, 0x00, PROTECT2, 0x00, RAM_PAGE, 0);
}
