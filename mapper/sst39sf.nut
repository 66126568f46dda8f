// SST39SF010A / 020A / 040 flash on self-flashable homebrew boards, shared by the scripts of
// mappers 30 and 111, which load it with load_helper. Not a mapper script: no number, no entry
// functions.
//
// The board script passes a table `board`:
//   bank_size              bytes of the PRG window at $8000
//   select(d, bank)        shows `bank` in the window (reads, and the last cycle of a command)
//   erase_sector(d, bank, address)   a 4 KiB sector erase at CPU `address` in `bank`
//   erase_chip(d)          a chip erase
//   program(d, bank, address, old)  programs the next 4 KiB of the image at CPU `address`;
//                          `old` is what the sector holds, or null when it was erased
// Every erase polls the chip itself (cpu_poll). The erase plans from what the chip holds:
// sectors that already hold the image are left alone, sectors where the image only clears
// bits are programmed without an erase, the rest are erased; the whole chip when the image
// fills it and no sector can be kept.

const SST_SECTOR = 0x1000;
const SST_ERASE_POLL_MS = 1000;   // data sheet: 25 ms for a sector, 100 ms for the chip
const SST_KEEP = 0;
const SST_PROGRAM = 1;
const SST_ERASE = 2;

// What one sector needs: SST_KEEP, SST_PROGRAM (the image only clears bits) or SST_ERASE.
function sst_sector_need(image, old)
{
    local need = SST_KEEP;
    foreach (i, b in image) {
        if (b == old[i])
            continue;
        if ((b & ~old[i]) & 0xFF)
            return SST_ERASE;
        need = SST_PROGRAM;
    }
    return need;
}

// Called from cpu_erase: compares the chip with the image, erases what must be, and leaves
// the plan for sst_program in the root table. Returns true: the erase has been waited for.
function sst_erase(d, board, prg_size)
{
    local per_bank = board.bank_size / SST_SECTOR;
    local sectors = prg_size / SST_SECTOR;
    local chip_size = ("flash_chip_size" in getroottable()) ? ::flash_chip_size : prg_size;
    local plan = array(sectors, SST_KEEP);
    local old = array(sectors, null);
    local erasing = 0;
    for (local bank = 0; bank * board.bank_size < prg_size; bank++) {
        board.select(d, bank);
        local held = cpu_peek(d, 0x8000, board.bank_size);
        for (local s = 0; s < per_bank; s++) {
            local n = bank * per_bank + s;
            local part = held.slice(s * SST_SECTOR, (s + 1) * SST_SECTOR);
            plan[n] = sst_sector_need(image_peek(d, n * SST_SECTOR, SST_SECTOR), part);
            if (plan[n] == SST_PROGRAM)
                old[n] = part;
            if (plan[n] == SST_ERASE)
                erasing++;
        }
    }
    if (erasing == sectors && prg_size == chip_size) {
        board.erase_chip(d);
    } else {
        foreach (n, need in plan) {
            if (need != SST_ERASE)
                continue;
            local bank = n / per_bank;
            board.erase_sector(d, bank, 0x8000 + (n % per_bank) * SST_SECTOR);
        }
    }
    print("Flash: " + erasing + " of " + sectors + " sectors (4 KiB) erased, "
        + (sectors - erasing) + " kept");
    ::sst_plan <- { need = plan, old = old };
    return true;
}

// Called from cpu_flash: programs the sectors the plan names, and passes over the others.
function sst_program(d, board, prg_size)
{
    if (!("sst_plan" in getroottable()))
        throw "cpu_flash without cpu_erase: nothing is planned";
    local per_bank = board.bank_size / SST_SECTOR;
    foreach (n, need in ::sst_plan.need) {
        if (need == SST_KEEP) {
            image_take(d, SST_SECTOR);
            continue;
        }
        board.program(d, n / per_bank, 0x8000 + (n % per_bank) * SST_SECTOR,
                      need == SST_PROGRAM ? ::sst_plan.old[n] : null);
    }
}

// Reads the software ID: the two ID bytes when they differ from what the chip shows outside
// ID mode, else null (a ROM answers the same both times). `enter` sends the entry sequence and
// leaves chip address 0 at CPU $8000; `leave` ends ID mode and shows chip address 0 again.
function sst_read_id(d, enter, leave)
{
    enter(d);
    local id = cpu_peek(d, 0x8000, 2);
    leave(d);
    local data = cpu_peek(d, 0x8000, 2);
    if (id[0] == data[0] && id[1] == data[1])
        return null;
    return id;
}
