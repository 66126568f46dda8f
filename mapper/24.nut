// Mapper 24, VRC6a: Konami VRC6a (Akumajou Densetsu).
// PRG up to 256 KiB: a 16 KiB bank at $8000 ($8000), an 8 KiB bank at $C000 ($C000), the last
// 8 KiB fixed. CHR ROM up to 256 KiB in eight 1 KiB banks ($D000-$D003, $E000-$E003) in the
// PPU mode $B003 = $20 sets. Battery RAM of up to 8 KiB at $6000, switched on with $B003 bit 7
// only for the transfer. No rewritable version.

const CONTROL = 0xB003;
const NORMAL = 0x20;    // 1 KiB CHR banks, nametables from CIRAM, vertical mirroring
const RAM_ON = 0x80;
CHR_REG <- [0xD000, 0xD001, 0xD002, 0xD003, 0xE000, 0xE001, 0xE002, 0xE003];

function board_sizes(d, prg_size, chr_size)
{
    if (prg_size <= 0 || prg_size > 0x40000 || prg_size % 0x4000 != 0)
        throw "VRC6a PRG must be 16 KiB to 256 KiB in steps of 16 KiB, not " + prg_size;
    if (chr_size < 0 || chr_size > 0x40000 || chr_size % 0x2000 != 0)
        throw "VRC6a CHR must be up to 256 KiB in steps of 8 KiB, not " + chr_size;
}

// Eight 1 KiB banks from `bank` at PPU $0000-$1FFF.
function select_chr(d, bank)
{
    cpu_write(d, CHR_REG[0], bank, CHR_REG[1], bank + 1, CHR_REG[2], bank + 2,
                 CHR_REG[3], bank + 3, CHR_REG[4], bank + 4, CHR_REG[5], bank + 5,
                 CHR_REG[6], bank + 6, CHR_REG[7], bank + 7);
}

function cpu_dump(d, prg_size, id_crc)
{
    board_sizes(d, prg_size, 0);
    cpu_write(d, CONTROL, NORMAL);
    for (local bank = 0; bank < prg_size / 0x4000; bank++) {
        cpu_write(d, 0x8000, bank);
        cpu_read(d, 0x8000, 0x4000);
    }
}

function ppu_dump(d, chr_size, id_crc)
{
    board_sizes(d, 0x4000, chr_size);
    cpu_write(d, CONTROL, NORMAL);
    for (local bank = 0; bank < chr_size / 0x400; bank += 8) {
        select_chr(d, bank);
        ppu_read(d, 0x0000, 0x2000);
    }
}

function ram_dump(d, ram_size, unused)
{
    if (ram_size <= 0 || ram_size > 0x2000)
        throw "VRC6a save RAM must be at most 8 KiB, not " + ram_size;
    cpu_write(d, CONTROL, NORMAL | RAM_ON);
    ram_read_write(d, 0x6000, ram_size);
    cpu_write(d, CONTROL, NORMAL);
}
