// Mapper 195, Waixing FS303: an MMC3 with PRG up to 512 KiB and CHR ROM up to 256 KiB, part of which a GAL swaps for CHR RAM; 8 KiB work RAM at $6000
// The GAL starts with four 1 KiB CHR bank numbers ($28-$2B) on its RAM and takes the value of
// any PPU write to a bank CHR ROM answers. Before the CHR dump bank 4 (RAM under no latch
// value) is put at PPU $1000 and $CA written there: no bank is RAM afterwards, and the ROM
// ignores the write.

load_helper("mmc3.nut");

function check_sizes(prg_size, chr_size)
{
    if (prg_size < 0x8000 || prg_size > 0x80000 || prg_size % 0x4000 != 0)
        throw "Mapper 195 PRG must be 32 KiB to 512 KiB in steps of 16 KiB, not " + prg_size;
    if (chr_size < 0x2000 || chr_size > 0x40000 || chr_size % 0x2000 != 0)
        throw "Mapper 195 CHR must be 8 KiB to 256 KiB in steps of 8 KiB, not " + chr_size;
}

function board_sizes(d, prg_size, chr_size)
{
    check_sizes(prg_size, chr_size);
}

function cpu_dump(d, prg_size, id_crc)
{
    check_sizes(prg_size, 0x2000);
    for (local bank = 0; bank < prg_size / 0x2000; bank += 2) {
        mmc3_select_prg(d, bank);
        cpu_read(d, 0x8000, 0x4000);
    }
}

function ppu_dump(d, chr_size, id_crc)
{
    check_sizes(0x8000, chr_size);
    cpu_write(d, 0x8000, 2, 0x8001, 4);
    ppu_write(d, 0x1000, 0xCA);
    for (local bank = 0; bank < chr_size / 0x400; bank += 8) {
        mmc3_select_chr(d, bank);
        ppu_read(d, 0x0000, 0x2000);
    }
}

function ram_dump(d, ram_size, unused)
{
    if (ram_size != 0x2000)
        throw "Mapper 195 work RAM is 8 KiB, not " + ram_size;
    cpu_write(d, 0xA001, 0x80);
    ram_read_write(d, 0x6000, ram_size);
    cpu_write(d, 0xA001, 0x00);
}
