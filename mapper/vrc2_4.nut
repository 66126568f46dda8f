// Konami VRC2 and VRC4, shared by 21, 22, 23 and 25, which load this file with load_helper
// (see mapper/README.md). Not a mapper script: no number, no entry functions.
// The numbers differ only in which address lines carry the register index, the CHR limit, the
// VRC2a's dropped CHR bit and the name in their messages; a script describes its board once with
// vrc24_board and passes that to every function here.

// `bit0` and `bit1`: the address bits that index bits 0 and 1 set (the OR of every wiring of the
// number); `chr_shift`: how far a CHR bank number is moved left when written (VRC2a: 1).
function vrc24_board(name, bit0, bit1, chr_max, chr_shift)
{
    return { name = name, bit0 = bit0, bit1 = bit1, chr_max = chr_max, chr_shift = chr_shift };
}

// Register `index` (0-3) of the $1000 block at `block`.
function vrc24_reg(board, block, index)
{
    return block | ((index & 1) ? board.bit0 : 0) | ((index & 2) ? board.bit1 : 0);
}

function vrc24_sizes(board, prg_size, chr_size)
{
    if (prg_size <= 0 || prg_size > 0x40000 || prg_size % 0x4000 != 0)
        throw board.name + " PRG must be 16 KiB to 256 KiB in steps of 16 KiB, not " + prg_size;
    if (chr_size < 0 || chr_size > board.chr_max || chr_size % 0x2000 != 0)
        throw board.name + " CHR must be up to " + board.chr_max / 0x400 +
              " KiB in steps of 8 KiB, not " + chr_size;
}

// $9000.2: swap mode 0 and the RAM off on VRC4 (on VRC2 it only sets mirroring).
function vrc24_select_prg(d, board, bank)
{
    cpu_write(d, vrc24_reg(board, 0x9000, 2), 0x00, vrc24_reg(board, 0x8000, 0), bank,
                 vrc24_reg(board, 0xA000, 0), bank + 1);
}

// Eight 1 KiB banks from `bank` at PPU $0000-$1FFF; four per call of eight writes, each bank as a
// low nibble and the bits above it.
function vrc24_select_chr(d, board, bank)
{
    for (local slot = 0; slot < 8; slot += 2) {
        local block = 0xB000 + (slot / 2) * 0x1000;
        local first = (bank + slot) << board.chr_shift;
        local second = (bank + slot + 1) << board.chr_shift;
        cpu_write(d, vrc24_reg(board, block, 0), first & 0x0F,
                     vrc24_reg(board, block, 1), first >> 4,
                     vrc24_reg(board, block, 2), second & 0x0F,
                     vrc24_reg(board, block, 3), second >> 4);
    }
}

function vrc24_cpu_dump(d, board, prg_size)
{
    vrc24_sizes(board, prg_size, 0);
    for (local bank = 0; bank < prg_size / 0x2000; bank += 2) {
        vrc24_select_prg(d, board, bank);
        cpu_read(d, 0x8000, 0x4000);
    }
}

function vrc24_ppu_dump(d, board, chr_size)
{
    vrc24_sizes(board, 0x4000, chr_size);
    for (local bank = 0; bank < chr_size / 0x400; bank += 8) {
        vrc24_select_chr(d, board, bank);
        ppu_read(d, 0x0000, 0x2000);
    }
}

// A VRC4 with a small RAM decodes only $6000-$6FFF; an 8 KiB save is the board with the extra
// logic. On VRC2 the $9000.2 writes only set mirroring.
function vrc24_ram_dump(d, board, ram_size)
{
    if (ram_size <= 0 || ram_size > 0x2000 || (ram_size > 0x1000 && ram_size != 0x2000))
        throw "VRC2/VRC4 save RAM must be at most 4 KiB or 8 KiB, not " + ram_size;
    cpu_write(d, vrc24_reg(board, 0x9000, 2), 0x01);
    ram_read_write(d, 0x6000, ram_size);
    cpu_write(d, vrc24_reg(board, 0x9000, 2), 0x00);
}
