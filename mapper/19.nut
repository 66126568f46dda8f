// Mapper 19, Namco 163: Namco 129 / 163 with 8 KiB battery WRAM or the chip's own 128-byte RAM.
// PRG up to 512 KiB in 8 KiB banks ($E000, $E800, $F000 for $8000, $A000, $C000; the last 8 KiB
// fixed), CHR ROM up to 256 KiB in 1 KiB banks ($8000-$B800, each register $800 wide).
// Save: a size of 128 bytes is the chip RAM, read and written one byte at a time through the
// data port $4800 at the address written to $F800 (auto-increment off, since a dumper that
// touches the port twice per byte would skip bytes); any other size up to 8 KiB is the WRAM at
// $6000, whose writes need $F800 = $40 and which is write-protected again with $F800 = $00.
// No rewritable version.

const PRG_8000 = 0xE000;
const PRG_A000 = 0xE800;
const RAM_ADDRESS = 0xF800;
const RAM_DATA = 0x4800;
const NO_SOUND = 0x40;   // in PRG_8000
const CHR_IS_ROM = 0xC0; // in PRG_A000: CHR values $E0-$FF mean ROM, not nametable RAM
const WRAM_WRITABLE = 0x40;
const WRAM_PROTECTED = 0x00;
const CHIP_RAM_SIZE = 128;

function board_sizes(d, prg_size, chr_size)
{
    if (prg_size <= 0 || prg_size > 0x80000 || prg_size % 0x4000 != 0)
        throw "Namco 163 PRG must be 16 KiB to 512 KiB in steps of 16 KiB, not " + prg_size;
    if (chr_size < 0 || chr_size > 0x40000 || chr_size % 0x2000 != 0)
        throw "Namco 163 CHR must be up to 256 KiB in steps of 8 KiB, not " + chr_size;
}

function select_prg(d, bank)
{
    cpu_write(d, PRG_8000, NO_SOUND | bank, PRG_A000, CHR_IS_ROM | (bank + 1));
}

// Eight 1 KiB banks from `bank`, PPU $0000-$1FFF.
function select_chr(d, bank)
{
    cpu_write(d, 0x8000, bank, 0x8800, bank + 1, 0x9000, bank + 2, 0x9800, bank + 3,
                 0xA000, bank + 4, 0xA800, bank + 5, 0xB000, bank + 6, 0xB800, bank + 7);
}

function cpu_dump(d, prg_size, id_crc)
{
    board_sizes(d, prg_size, 0);
    for (local bank = 0; bank < prg_size / 0x2000; bank += 2) {
        select_prg(d, bank);
        cpu_read(d, 0x8000, 0x4000);
    }
}

function ppu_dump(d, chr_size, id_crc)
{
    board_sizes(d, 0x4000, chr_size);
    cpu_write(d, PRG_A000, CHR_IS_ROM);
    for (local bank = 0; bank < chr_size / 0x400; bank += 8) {
        select_chr(d, bank);
        ppu_read(d, 0x0000, 0x2000);
    }
}

// ram_read_write on the data port moves one byte either way: read in a Read RAM operation,
// written in a Write RAM operation.
function ram_dump(d, ram_size, unused)
{
    if (ram_size == CHIP_RAM_SIZE) {
        for (local a = 0; a < CHIP_RAM_SIZE; a++) {
            cpu_write(d, RAM_ADDRESS, a);
            ram_read_write(d, RAM_DATA, 1);
        }
        cpu_write(d, RAM_ADDRESS, WRAM_PROTECTED);
        return;
    }
    if (ram_size <= 0 || ram_size > 0x2000)
        throw "Namco 163 save must be the 128-byte chip RAM or WRAM of at most 8 KiB, not " +
            ram_size;
    cpu_write(d, RAM_ADDRESS, WRAM_WRITABLE);
    ram_read_write(d, 0x6000, ram_size);
    cpu_write(d, RAM_ADDRESS, WRAM_PROTECTED);
}
