// Mapper 30, UNROM 512: homebrew boards (RetroUSB, InfiniteNESLives, Broke Studio), 16 KiB PRG banks at $8000 up to 512 KiB, CHR RAM; flash on the self-flashable wiring
// The last 16 KiB are fixed at $C000. Every latch write goes to $C000-$FFFF where the fixed
// bank holds the same byte: right on both wirings (the non-flashable one decodes the latch at
// $8000-$FFFF with bus conflicts; the self-flashable one at $C000-$FFFF only, without).
// Flash: the SST39SF0x0 decodes A14-A0 in its command cycles and A14 comes from the latch, so
// $5555 (bank 1, CPU $9555) and $2AAA (bank 0, CPU $AAAA) need a bank switch between the
// unlock cycles: the dumper's own flash command cannot do that, and every cycle goes out as a
// single CPU write (7 or 8 writes a byte, sent as one command per stretch of bytes). Bytes that
// already hold the image are not programmed, nor are sectors that hold it.
// Save: games save into the flash; a dump holds the save. The battery bit of the header names
// the self-flashable wiring on submapper 0; there is no RAM to read.

load_helper("bus_conflicts.nut");
load_helper("sst39sf.nut");

const BANK = 0x4000;
const SECTOR = 0x1000;
const ERASE_POLL_MS = 1000; // data sheet: 25 ms for a sector, 100 ms for the chip
const CHIP_5555 = 0x9555; // bank 1
const CHIP_2AAA = 0xAAAA; // bank 0
const LATCH = 0xC000;
// Writes of one command: a 4 MiB command at most.
const LIST_WRITES = 8000;

function check_sizes(prg_size, chr_size)
{
    if (prg_size < BANK || prg_size > 0x80000 || prg_size % BANK != 0)
        throw "UNROM 512 PRG must be 16 KiB to 512 KiB in steps of 16 KiB, not " + prg_size;
    if (chr_size != 0)
        throw "UNROM 512 has CHR RAM only, not " + chr_size + " bytes of CHR ROM";
}

function board_sizes(d, prg_size, chr_size)
{
    check_sizes(prg_size, chr_size);
}

function board_memory(d)
{
    return { chr_ram = 0x8000 };
}

function cpu_dump(d, prg_size, id_crc)
{
    check_sizes(prg_size, 0);
    local table = bc_table(d, 0xC000, BANK);
    for (local bank = 0; bank < prg_size / BANK; bank++) {
        bc_write(d, table, bank, 0xC000);
        cpu_read(d, 0x8000, BANK);
    }
}

// The script keeps track of the latch so that a byte costs no switch it does not need.
state <- { latch = -1 };

function set_latch(list, value)
{
    if (state.latch == value)
        return;
    list.push(LATCH);
    list.push(value);
    state.latch = value;
}

// Chip $5555 wants latch bit 0 set, chip $2AAA clear; the lines above stay at the target bank's.
function command(list, bank, value)
{
    set_latch(list, bank | 1);
    list.push(CHIP_5555);
    list.push(0xAA);
    set_latch(list, bank & ~1);
    list.push(CHIP_2AAA);
    list.push(0x55);
    set_latch(list, bank | 1);
    list.push(CHIP_5555);
    list.push(value);
}

function send(d, list)
{
    if (list.len() > 0)
        cpu_write_list(d, list);
}

function erase_command(d, bank, address, value)
{
    state.latch = -1;
    local list = [];
    command(list, bank, 0x80);
    set_latch(list, bank | 1);
    list.extend([CHIP_5555, 0xAA]);
    set_latch(list, bank & ~1);
    list.extend([CHIP_2AAA, 0x55]);
    if (value == 0x30)
        set_latch(list, bank);
    else
        set_latch(list, bank | 1);
    list.extend([address, value]);
    send(d, list);
}

local board = {
    bank_size = BANK,
    function select(d, bank) {
        cpu_write(d, LATCH, bank);
        state.latch = bank;
    },
    function erase_sector(d, bank, address) {
        erase_command(d, bank, address, 0x30);
        cpu_poll(d, address, 0xFF, ERASE_POLL_MS);
    },
    function erase_chip(d) {
        erase_command(d, 0, CHIP_5555, 0x10);
        cpu_poll(d, CHIP_5555, 0xFF, ERASE_POLL_MS);
    },
    function program(d, bank, address, old) {
        local bytes = image_take(d, SECTOR);
        local list = [];
        state.latch = -1;
        set_latch(list, bank);
        foreach (i, b in bytes) {
            if (b == (old == null ? 0xFF : old[i]))
                continue;
            command(list, bank, 0xA0);
            set_latch(list, bank);
            list.extend([address + i, b]);
            if (list.len() >= 2 * LIST_WRITES) {
                send(d, list);
                list = [];
            }
        }
        // A byte program ends within 20 us, long before the dumper's next command: one read of
        // the sector after the last byte stands for the poll of each.
        send(d, list);
        local held = cpu_peek(d, address, SECTOR);
        foreach (i, b in bytes) {
            if (held[i] != b)
                throw "The flash chip did not take bank " + bank + " at $"
                    + format_address(address + i) + ": it holds " + held[i] + ", not " + b;
        }
    }
};

function format_address(a)
{
    local digits = "0123456789ABCDEF";
    local text = "";
    for (local shift = 12; shift >= 0; shift -= 4)
        text += digits.slice((a >> shift) & 15, ((a >> shift) & 15) + 1);
    return text;
}

function enter_id(d)
{
    state.latch = -1;
    local list = [];
    command(list, 0, 0x90);
    set_latch(list, 0);
    send(d, list);
}

function leave_id(d)
{
    // On the non-flashable wiring these are latch writes; 0 passes any bus conflict.
    cpu_write(d, 0x8000, 0xF0, LATCH, 0);
    state.latch = 0;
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
    sst_program(d, board, prg_size);
}
