// Mapper 111, GTROM / Cheapocabra: homebrew board, 32 KiB PRG banks up to 512 KiB of SST39SF040 flash, CHR and nametable RAM; flash
// The bank latch sits at $5000-$5FFF and $7000-$7FFF and is clocked by reads as well as
// writes: a read there loads the open bus into it. This script never reads below $8000.
// Bit 7 stays 1 (green LED off; the serial line of the GTMP3 variant idle).
// Flash: CPU $D555 and $AAAA reach the chip's $5555 and $2AAA in every bank, so the dumper's
// own flash command programs it; erases and the ID read go out as plain CPU writes. Sectors
// that already hold the image are not touched.
// Save: games save into the flash; a dump holds the save.

load_helper("sst39sf.nut");

const BANK = 0x8000;
const SECTOR = 0x1000;
const ERASE_POLL_MS = 1000; // data sheet: 25 ms for a sector, 100 ms for the chip
const REGISTER = 0x5000;
const IDLE = 0xC0; // both LEDs off
const CMD1 = 0xD555;
const CMD2 = 0xAAAA;

function check_sizes(prg_size, chr_size)
{
    if (prg_size < BANK || prg_size > 0x80000 || prg_size % BANK != 0)
        throw "GTROM PRG must be 32 KiB to 512 KiB in steps of 32 KiB, not " + prg_size;
    if (chr_size != 0)
        throw "GTROM has CHR RAM only, not " + chr_size + " bytes of CHR ROM";
}

function board_sizes(d, prg_size, chr_size)
{
    check_sizes(prg_size, chr_size);
}

function board_memory(d)
{
    return { chr_ram = 0x8000 };
}

function select(d, bank)
{
    cpu_write(d, REGISTER, IDLE | bank);
}

function cpu_dump(d, prg_size, id_crc)
{
    check_sizes(prg_size, 0);
    for (local bank = 0; bank < prg_size / BANK; bank++) {
        select(d, bank);
        cpu_read(d, 0x8000, BANK);
    }
}

local board = {
    bank_size = BANK,
    function select(d, bank) {
        ::select(d, bank);
    },
    function erase_sector(d, bank, address) {
        ::select(d, bank);
        cpu_write(d, CMD1, 0xAA, CMD2, 0x55, CMD1, 0x80, CMD1, 0xAA, CMD2, 0x55, address, 0x30);
        cpu_poll(d, address, 0xFF, ERASE_POLL_MS);
    },
    function erase_chip(d) {
        cpu_write(d, CMD1, 0xAA, CMD2, 0x55, CMD1, 0x80, CMD1, 0xAA, CMD2, 0x55, CMD1, 0x10);
        cpu_poll(d, 0x8000, 0xFF, ERASE_POLL_MS);
    },
    // The dumper's command programs every byte; one that already holds its value, or $FF
    // over an erased byte, changes nothing on the chip.
    function program(d, bank, address, old) {
        ::select(d, bank);
        prg_flash(d, address, SECTOR);
    }
};

function enter_id(d)
{
    cpu_write(d, REGISTER, IDLE, CMD1, 0xAA, CMD2, 0x55, CMD1, 0x90);
}

function leave_id(d)
{
    cpu_write(d, 0x8000, 0xF0);
}

function flash_id(d)
{
    return sst_read_id(d, enter_id, leave_id);
}

function cpu_erase(d, prg_size, unused)
{
    check_sizes(prg_size, 0);
    return sst_erase(d, board, prg_size);
}

function cpu_flash(d, prg_size, unused)
{
    flash_configure(d, CMD1, CMD2, 0, 0);
    sst_program(d, board, prg_size);
}
