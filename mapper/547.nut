// Mapper 547, VRC5: Konami QTa adapter with a 40-pin game cartridge (NHK Space School titles).
// PRG: the adapter's 128 KiB, then the cartridge's 16 to 512 KiB (a power of two), in 8 KiB banks
// at $8000 ($D200; bit 6 picks the cartridge); read only through $8000-$9FFF, since the
// registers sit in the $C000 window. CHR: the adapter's kanji ROM, 8 to 128 KiB (128 KiB on
// every known adapter), stored in the ROM's own address order; the PPU reaches it only after a
// nametable read has latched a QTRAM byte that selects it. Battery RAM of up to 8 KiB in the
// cartridge at $6000 ($D000 / $D100). The adapter's 8 KiB work RAM and 8 KiB CHR RAM are
// volatile. No rewritable version.

const ADAPTER_PRG = 0x20000;
const RAM_6000 = 0xD000;     // 4 KiB at $6000: bit 3 adapter RAM, bit 0 RAM A12
const RAM_7000 = 0xD100;
const PRG_8000 = 0xD200;     // bit 6 cartridge ROM, bits 5-0 8 KiB bank
const SPRITE_PAGE = 0xD500;  // CHR RAM page at PPU $0000-$0FFF
const CONTROL = 0xDA00;      // bit 0: PPU $2000-$2FFF writes go to QTRAM
const QTRAM_WRITES = 0x01;
const CARTRIDGE = 0x40;
const KANJI = 0x40;          // QTRAM byte: kanji ROM page in bits 5-0
const PLANE1_SET = 0x80;     // QTRAM byte: the generated second plane reads $FF
const KANJI_PAGE = 0x800;    // ROM bytes behind one 4 KiB PPU page (plane 0 only)

// Whether the ROM drives the bus while a register is written is not documented. The chip sees
// CPU A8-A14 only, so every address of a register's 256-byte page reaches it; the $C000 bank is
// never changed, so the ROM bytes there stay put. A write goes to the base address when its ROM
// byte lets the value through (zeros win a conflict), else to the page address whose byte equals
// the value, else to one whose byte holds all its bits, else to the base with a warning.
rom_pages <- {};
conflict_warned <- false;

function register_write(d, reg, value)
{
    if (!(reg in rom_pages))
        rom_pages[reg] <- cpu_peek(d, reg, 0x100);
    local at = -1;
    local best = 0;
    foreach (i, b in rom_pages[reg]) {
        local through = (b & value) == value;
        local score = i == 0 ? (through ? 4 : 0) : (b == value ? 3 : (through ? 2 : 0));
        if (score > best) {
            best = score;
            at = reg + i;
        }
    }
    if (at < 0) {
        at = reg;
        if (!::conflict_warned) {
            local page = "$D" + "0123456789ABCDEF".slice((reg >> 8) & 15, ((reg >> 8) & 15) + 1);
            print("No ROM byte in " + page + "00-" + page + "FF lets " + value + " through: if "
                  + "the VRC5 has bus conflicts, the adapter may mis-bank");
        }
        ::conflict_warned = true;
    }
    cpu_write(d, at, value);
}

function power_of_two(n)
{
    return n > 0 && (n & (n - 1)) == 0;
}

function board_sizes(d, prg_size, chr_size)
{
    local cartridge = prg_size - ADAPTER_PRG;
    if (cartridge < 0x4000 || cartridge > 0x80000 || !power_of_two(cartridge))
        throw "VRC5 PRG must be the adapter's 128 KiB plus a cartridge of 16 to 512 KiB (a power "
              + "of two), not " + prg_size;
    if (chr_size < 0x2000 || chr_size > 0x20000 || !power_of_two(chr_size))
        throw "VRC5 CHR is the kanji ROM, 8 to 128 KiB (a power of two), not " + chr_size;
}

// The adapter's volatile memories, for the image header.
function board_memory(d)
{
    return { prg_ram = 0x2000, chr_ram = 0x2000 };
}

function select_prg(d, bank)
{
    register_write(d, PRG_8000, bank < 16 ? bank : CARTRIDGE | (bank - 16));
}

function cpu_dump(d, prg_size, id_crc)
{
    board_sizes(d, prg_size, 0x20000);
    for (local bank = 0; bank < prg_size / 0x2000; bank++) {
        select_prg(d, bank);
        cpu_read(d, 0x8000, 0x2000);
    }
}

// The PPU address of kanji ROM byte `r` of a page: ROM A0 = PPU A4, A1-A3 = PPU A0-A2,
// A4-A10 = PPU A5-A11 (PPU A3, the bit plane, does not reach the ROM).
function kanji_address(r)
{
    return ((r & 0x7F0) << 1) | ((r & 1) << 4) | ((r >> 1) & 7);
}

function fill_chr_ram(d, value)
{
    register_write(d, SPRITE_PAGE, 0);
    for (local a = 0; a < 0x2000; a += 8)
        ppu_write(d, a, value, a + 1, value, a + 2, value, a + 3, value,
                     a + 4, value, a + 5, value, a + 6, value, a + 7, value);
}

// The dumper reads the PPU bus in whole blocks from a 1 KiB boundary on, so a read cannot
// start at an arbitrary pattern byte: the byte-per-nametable-read sequence cannot be sent.
// This read ends on $2000-$21FF, all nametable (not attribute) addresses, so the last one,
// $21FF, leaves its QTRAM byte latched whatever the earlier ones did.
function latch_qtram(d)
{
    ppu_peek(d, 0x1C00, 0x600);
}

// One nametable read, then the whole 4 KiB page at once: the kanji ROM only if the latch
// holds that long.
function kanji_page(d, page, plane1)
{
    local qt = KANJI | plane1 | page;
    ppu_write(d, 0x21F8, qt, 0x21F9, qt, 0x21FA, qt, 0x21FB, qt,
                 0x21FC, qt, 0x21FD, qt, 0x21FE, qt, 0x21FF, qt);
    latch_qtram(d);
    return ppu_peek(d, 0x0000, 0x1000);
}

// The page reads are the kanji ROM when plane-0 bytes agree across two CHR RAM contents ($FF,
// then $00), plane-1 bytes follow the QTRAM plane bit (not CHR RAM), and the bytes at $0400,
// $0800 and $0C00, read first after a nametable read of their own, match.
function kanji_page_agrees(d, first, second)
{
    for (local a = 0; a < 0x1000; a++) {
        if (a & 8) {
            if (first[a] != 0x00 || second[a] != 0xFF)
                return false;
        } else if (first[a] != second[a]) {
            return false;
        }
    }
    foreach (a in [0x0400, 0x0800, 0x0C00]) {
        latch_qtram(d);
        if (ppu_peek(d, a, 2)[0] != first[a])
            return false;
    }
    return true;
}

function ppu_dump(d, chr_size, id_crc)
{
    board_sizes(d, ADAPTER_PRG + 0x4000, chr_size);
    local pages = chr_size / KANJI_PAGE;
    register_write(d, CONTROL, QTRAM_WRITES);
    fill_chr_ram(d, 0xFF);
    local firsts = [];
    for (local page = 0; page < pages; page++)
        firsts.append(kanji_page(d, page, 0));
    fill_chr_ram(d, 0x00);
    for (local page = 0; page < pages; page++) {
        local first = firsts[page];
        firsts[page] = null;
        if (!kanji_page_agrees(d, first, kanji_page(d, page, PLANE1_SET))) {
            register_write(d, CONTROL, 0x00);
            throw "The kanji ROM does not stay selected for a whole page after a nametable read "
                  + "(page " + page + "); this dumper reads the PPU in blocks from 1 KiB "
                  + "boundaries and cannot read it a byte at a time: the kanji ROM is not dumped";
        }
        local rom = array(KANJI_PAGE, 0);
        for (local r = 0; r < KANJI_PAGE; r++)
            rom[r] = first[kanji_address(r)];
        image_put_chr(d, rom);
    }
    register_write(d, CONTROL, 0x00);
}

function ram_dump(d, ram_size, unused)
{
    if (ram_size <= 0 || ram_size > 0x2000)
        throw "VRC5 save RAM must be at most 8 KiB, not " + ram_size;
    // The cartridge's RAM in both halves; the adapter's ($08 / $09) has no battery.
    register_write(d, RAM_6000, 0x00);
    register_write(d, RAM_7000, 0x01);
    ram_read_write(d, 0x6000, ram_size);
}
