// Mapper 153, Bandai LZ93D50 + SRAM (BA-JUMP2): Famicom Jump II: Saikyou no 7-nin.
// PRG up to 512 KiB: two 256 KiB halves picked by bit 0 of $8000-$8003 (written all four
// alike, since the chip picks one of them by the PPU address), 16 KiB banks at $8000 inside
// a half. CHR is 8 KiB of RAM.
// Save: 8 KiB battery RAM at $6000, on while $800D bit 5 is set. The game hangs on an all-zero
// save, so never write one of zeros. No flash.

const OUTER = 0x8000; // $8000-$8003
const PRG_BANK = 0x8008;
const RAM_CONTROL = 0x800D;
const RAM_ON = 0x20;

function board_sizes(d, prg_size, chr_size)
{
    if (prg_size <= 0 || prg_size % 0x4000 != 0 || prg_size > 0x80000)
        throw "LZ93D50 + SRAM PRG must be 16 KiB to 512 KiB in 16 KiB steps, not " + prg_size;
    if (chr_size != 0)
        throw "mapper 153 has CHR RAM, not " + chr_size + " bytes of CHR ROM";
}

function cpu_dump(d, prg_size, id_crc)
{
    board_sizes(d, prg_size, 0);
    for (local bank = 0; bank < prg_size / 0x4000; bank++) {
        local half = bank >> 4;
        cpu_write(d, OUTER, half, OUTER + 1, half, OUTER + 2, half, OUTER + 3, half,
                     PRG_BANK, bank & 0x0F);
        cpu_read(d, 0x8000, 0x4000);
    }
}

function ram_dump(d, ram_size, unused)
{
    if (ram_size <= 0 || ram_size > 0x2000)
        throw "LZ93D50 + SRAM save RAM must be at most 8 KiB, not " + ram_size;
    cpu_write(d, RAM_CONTROL, RAM_ON);
    ram_read_write(d, 0x6000, ram_size);
    cpu_write(d, RAM_CONTROL, 0x00);
}
