// Mapper 155, MMC1A: SxROM boards with the first MMC1 revision.
// PRG up to 256 KiB in 16 KiB banks (PRG mode 3: $8000 switchable, last bank fixed), CHR ROM up
// to 128 KiB in 4 KiB banks or CHR RAM, battery RAM of 8 KiB at $6000. On the MMC1A PRG register
// bit 4 does not switch the RAM off but makes bit 3 a direct PRG A17, so it is always written 0.
// The chip never switches the RAM off, but SNROM wiring does with CHR bit 4, which the save
// transfer keeps 0. No rewritable version.

const CONTROL = 0x8000;
const CHR0 = 0xA000;
const CHR1 = 0xC000;
const PRG = 0xE000;
// PRG mode 3, CHR in two 4 KiB banks.
const CONTROL_4K_CHR = 0x1C;

function board_sizes(d, prg_size, chr_size)
{
    if (prg_size <= 0 || prg_size > 0x40000 || prg_size % 0x4000 != 0)
        throw "MMC1A PRG must be 16 KiB to 256 KiB in steps of 16 KiB, not " + prg_size;
    if (chr_size < 0 || chr_size > 0x20000 || chr_size % 0x2000 != 0)
        throw "MMC1A CHR must be up to 128 KiB in steps of 8 KiB, not " + chr_size;
}

load_helper("mmc1.nut");

function cpu_dump(d, prg_size, id_crc)
{
    board_sizes(d, prg_size, 0);
    mmc1_reset(d);
    mmc1_write(d, CONTROL, CONTROL_4K_CHR);
    for (local bank = 0; bank < prg_size / 0x4000; bank++) {
        mmc1_write(d, PRG, bank);
        cpu_read(d, 0x8000, 0x4000);
    }
}

function ppu_dump(d, chr_size, id_crc)
{
    board_sizes(d, 0x4000, chr_size);
    mmc1_reset(d);
    mmc1_write(d, CONTROL, CONTROL_4K_CHR);
    for (local bank = 0; bank < chr_size / 0x1000; bank++) {
        mmc1_write(d, CHR0, bank);
        ppu_read(d, 0x0000, 0x1000);
    }
}

function ram_dump(d, ram_size, unused)
{
    if (ram_size <= 0 || ram_size > 0x2000)
        throw "MMC1A save RAM must be at most 8 KiB, not " + ram_size;
    // CHR bit 4 = 1 switches the RAM off on SNROM wiring.
    mmc1_reset(d);
    mmc1_write(d, CONTROL, CONTROL_4K_CHR);
    mmc1_write(d, CHR0, 0);
    mmc1_write(d, CHR1, 0);
    mmc1_write(d, PRG, 0);
    ram_read_write(d, 0x6000, ram_size);
}
