// Mapper 68, Sunsoft-4: After Burner, Maharaja, Nantettatte!! Baseball.
// PRG up to 256 KiB in 16 KiB banks (the last fixed at $C000), CHR ROM up to 256 KiB in 2 KiB
// banks. The dual-cartridge board of Nantettatte!! Baseball (submapper 1) dumps its internal
// ROM only; its option cartridge is not read.
// Save: 8 KiB battery RAM at $6000, on while bit 4 of $F000 is set. No flash.

const PRG_8000 = 0xF000; // bits 3-0 the bank, bit 4 the RAM enable
const RAM_ON = 0x10;

function board_sizes(d, prg_size, chr_size)
{
    if (prg_size <= 0 || prg_size % 0x4000 != 0 || prg_size > 0x40000)
        throw "Sunsoft-4 PRG must be 16 KiB to 256 KiB in 16 KiB steps, not " + prg_size;
    if (chr_size % 0x2000 != 0 || chr_size > 0x40000)
        throw "Sunsoft-4 CHR must be at most 256 KiB in 8 KiB steps, not " + chr_size;
}

function cpu_dump(d, prg_size, id_crc)
{
    board_sizes(d, prg_size, 0);
    for (local bank = 0; bank < prg_size / 0x4000; bank++) {
        cpu_write(d, PRG_8000, bank);
        cpu_read(d, 0x8000, 0x4000);
    }
}

// CHR registers $8000, $9000, $A000, $B000 hold PPU $0000, $0800, $1000, $1800.
function ppu_dump(d, chr_size, id_crc)
{
    board_sizes(d, 0x4000, chr_size);
    for (local bank = 0; bank < chr_size / 0x800; bank += 4) {
        cpu_write(d, 0x8000, bank, 0x9000, bank + 1, 0xA000, bank + 2, 0xB000, bank + 3);
        ppu_read(d, 0x0000, 0x2000);
    }
}

function ram_dump(d, ram_size, unused)
{
    if (ram_size <= 0 || ram_size > 0x2000)
        throw "Sunsoft-4 save RAM must be at most 8 KiB, not " + ram_size;
    cpu_write(d, PRG_8000, RAM_ON);
    ram_read_write(d, 0x6000, ram_size);
    cpu_write(d, PRG_8000, 0x00);
}
