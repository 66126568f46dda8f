// Mapper 22, VRC2a: VRC2a (Konami), which drops the low bit of the CHR number.
// PRG up to 256 KiB in 8 KiB banks ($8000 and $A000 switchable), CHR ROM up to 128 KiB in 1 KiB
// banks, written as a low and a high nibble of 4 bits each; the board shifts the written number
// right by one, so bank k is written as k << 1.
// Each register is written at the address that reaches it on every wiring of this number:
// index bit 0 sets address bits $002, index bit 1 sets $001.
// Save: none (VRC2a boards have only a one-bit latch at $6000).
// No rewritable version.

const INDEX_BIT0 = 0x002;
const INDEX_BIT1 = 0x001;
const CHR_MAX = 0x20000;

// Register `index` (0-3) of the $1000 block at `block`.
function reg(block, index)
{
    return block | ((index & 1) ? INDEX_BIT0 : 0) | ((index & 2) ? INDEX_BIT1 : 0);
}

function board_sizes(d, prg_size, chr_size)
{
    if (prg_size <= 0 || prg_size > 0x40000 || prg_size % 0x4000 != 0)
        throw "VRC2a PRG must be 16 KiB to 256 KiB in steps of 16 KiB, not " + prg_size;
    if (chr_size < 0 || chr_size > CHR_MAX || chr_size % 0x2000 != 0)
        throw "VRC2a CHR must be up to 128 KiB in steps of 8 KiB, not " + chr_size;
}

// $9000.2: swap mode 0 and the RAM off on VRC4 (on VRC2 it only sets mirroring).
function select_prg(d, bank)
{
    cpu_write(d, reg(0x9000, 2), 0x00, reg(0x8000, 0), bank, reg(0xA000, 0), bank + 1);
}

// Eight 1 KiB banks from `bank` at PPU $0000-$1FFF; four per call of eight writes.
function select_chr(d, bank)
{
    for (local slot = 0; slot < 8; slot += 2) {
        local block = 0xB000 + (slot / 2) * 0x1000;
        local first = (bank + slot) << 1;
        local second = (bank + slot + 1) << 1;
        cpu_write(d, reg(block, 0), first & 0x0F, reg(block, 1), first >> 4,
                     reg(block, 2), second & 0x0F, reg(block, 3), second >> 4);
    }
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
    for (local bank = 0; bank < chr_size / 0x400; bank += 8) {
        select_chr(d, bank);
        ppu_read(d, 0x0000, 0x2000);
    }
}
