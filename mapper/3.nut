// Mapper 3, CNROM: 16 or 32 KiB of unbanked PRG, CHR ROM of 8 KiB to 128 KiB (oversize) in
// 8 KiB banks selected by any write to $8000-$FFFF. The bank number is written where the PRG
// holds the same byte (bus conflicts). Many Japanese boards feed latch bits 4 and 5 to CHR A12
// and A10 through security diodes; the dump tries the four levels of those bits, keeps the one
// whose stable read shows the most different 1 KiB blocks, and uses it for every bank.
// Flash: rewritable CNROM boards with PRG and CHR as JEDEC flash chips. PRG has no banking and
// the CHR window is 8 KiB, so $8555 / $82AA and PPU $0555 / $02AA reach the chips' command
// addresses 0x555 / 0x2AA whatever bank is selected.

const PRG_CMD1 = 0x8555;
const PRG_CMD2 = 0x82AA;
const CHR_CMD1 = 0x0555;
const CHR_CMD2 = 0x02AA;

// The shared bank-write helpers (bc_table, bc_write, bc_write_scan) beside this script.
load_helper("bus_conflicts.nut");

function check_prg(prg_size)
{
    if (prg_size <= 0 || prg_size > 0x8000 || prg_size % 0x4000 != 0)
        throw "CNROM PRG must be 16 or 32 KiB, not " + prg_size;
}

// How many different 1 KiB blocks `bytes` holds.
function distinct_kib(bytes)
{
    local kinds = [];
    for (local at = 0; at < bytes.len(); at += 0x400) {
        local block = bytes.slice(at, at + 0x400);
        local known = false;
        foreach (kind in kinds) {
            local alike = true;
            for (local i = 0; alike && i < 0x400; i++)
                alike = kind[i] == block[i];
            known = known || alike;
        }
        if (!known)
            kinds.append(block);
    }
    return kinds.len();
}

function same_bytes(a, b)
{
    foreach (i, v in a)
        if (v != b[i])
            return false;
    return true;
}

// The level of bits 4-5 at which the diodes leave CHR A10 and A12 alone. A diode that conducts
// ties A10 or A12 to one level, so the bank then shows some of its 1 KiB blocks twice in place
// of others: the right level is the one whose stable read holds the most different blocks.
// Blank blocks repeat on the right level too, which is why the levels are compared with each
// other rather than judged alone. A bank that reads alike at every level (no diodes, or blocks
// that hide them) says nothing, and neither does a tie between levels that read differently:
// the next bank decides. Without any decision every bank read alike at every level: 0.
function diode_bits(d, table, chr_size)
{
    local undecided = false;
    for (local bank = 0; bank < chr_size / 0x2000; bank++) {
        local best = [], most = -1;
        foreach (bits in [0x00, 0x10, 0x20, 0x30]) {
            bc_write(d, table, bank | bits, 0x8000);
            local first = ppu_peek(d, 0x0000, 0x2000);
            if (!same_bytes(first, ppu_peek(d, 0x0000, 0x2000)))
                continue;
            local kinds = distinct_kib(first);
            if (kinds > most) {
                most = kinds;
                best = [];
            }
            if (kinds == most)
                best.append({ bits = bits, bytes = first });
        }
        local agree = best.len() > 0;
        foreach (b in best)
            agree = agree && same_bytes(b.bytes, best[0].bytes);
        if (agree && best.len() < 4)
            return best[0].bits;
        undecided = undecided || !agree;
    }
    if (undecided)
        throw "No level of the security-diode bits 4-5 reads stable CHR data";
    return 0;
}

// Hands every 8 KiB CHR bank, in file order, to `transfer` (ppu_read or chr_flash) at $0000.
// `probe`: look for the diode level first (a flash chip being programmed has no data to judge
// by, and rewritable boards have no diodes).
function each_chr_bank(d, chr_size, transfer, probe)
{
    if (chr_size <= 0 || chr_size > 0x20000 || chr_size % 0x2000 != 0)
        throw "CNROM CHR must be 8 KiB to 128 KiB in steps of 8 KiB, not " + chr_size;
    // PRG never switches, so one table serves every bank.
    local table = bc_table(d, 0x8000, 0x8000);
    local diodes = probe ? diode_bits(d, table, chr_size) : 0;
    for (local bank = 0; bank < chr_size / 0x2000; bank++) {
        bc_write(d, table, bank | diodes, 0x8000);
        transfer(d, 0x0000, 0x2000);
    }
}

// 16 KiB of PRG is mirrored at $C000; the last copy ends at $FFFF either way.
// Called before the dumper is touched (Dump and FLASH): sizes this board cannot hold are
// refused before anything is sent, and before an erase.
function board_sizes(d, prg_size, chr_size)
{
    check_prg(prg_size);
    if (chr_size <= 0 || chr_size > 0x20000 || chr_size % 0x2000 != 0)
        throw "CNROM CHR must be 8 KiB to 128 KiB in steps of 8 KiB, not " + chr_size;
}

function cpu_dump(d, prg_size, id_crc)
{
    check_prg(prg_size);
    cpu_read(d, 0x10000 - prg_size, prg_size);
}

function ppu_dump(d, chr_size, id_crc)
{
    each_chr_bank(d, chr_size, ppu_read, true);
}

function cpu_erase(d, prg_size, unused)
{
    cpu_write_flash(d, PRG_CMD1, 0xAA, PRG_CMD2, 0x55, PRG_CMD1, 0x80,
                       PRG_CMD1, 0xAA, PRG_CMD2, 0x55, PRG_CMD1, 0x10);
}

function ppu_erase(d, chr_size, unused)
{
    ppu_write(d, CHR_CMD1, 0xAA, CHR_CMD2, 0x55, CHR_CMD1, 0x80,
                 CHR_CMD1, 0xAA, CHR_CMD2, 0x55, CHR_CMD1, 0x10);
}

function cpu_flash(d, prg_size, unused)
{
    check_prg(prg_size);
    flash_configure(d, PRG_CMD1, PRG_CMD2, CHR_CMD1, CHR_CMD2);
    prg_flash(d, 0x10000 - prg_size, prg_size);
}

function ppu_flash(d, chr_size, unused)
{
    flash_configure(d, PRG_CMD1, PRG_CMD2, CHR_CMD1, CHR_CMD2);
    each_chr_bank(d, chr_size, chr_flash, false);
}
