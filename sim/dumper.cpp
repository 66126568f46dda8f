/*
 * Simulates a cartridge dumper as its host sees it: command blocks go in, and a data file and a
 * response file come out. executeCommandFile cuts the input into blocks, and executeBlock checks
 * each one before it acts on the Board. readData turns file offsets into bus reads, while
 * readResponse serves the key block and the device info. The key block in the response buffer also
 * deciphers flash payloads, and these are refused until FLASH_CONFIG has followed the last INIT.
 * Counters of files, writes and reads decide when the faults chosen in the settings strike.
 */
#include "dumper.h"

#include "command_block.h"
#include "flash_cipher.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// Low byte first: $00, $80 reads as $8000.
uint16_t field16(const uint8_t* block, size_t offset) {
    return uint16_t(block[offset] | (block[offset + 1] << 8));
}

// Also decides which cartridge operations exist, since executeBlock refuses those without a name.
// An operation named here but given no case in its switch would land in the default branch and be
// run as a flash write.
const char* operationName(uint8_t operation) {
    switch (operation) {
    case CMD_INIT:
        return "INIT";
    case CMD_CPU_WRITE:
        return "CPU_WRITE";
    case CMD_CPU_WRITE_FLASH:
        return "CPU_WRITE_FLASH";
    case CMD_PPU_WRITE:
        return "PPU_WRITE";
    case CMD_PRG_FLASH:
        return "PRG_FLASH";
    case CMD_CHR_FLASH:
        return "CHR_FLASH";
    case CMD_FLASH_CONFIG:
        return "FLASH_CONFIG";
    default:
        return nullptr;
    }
}

std::string hexByte(uint8_t value) {
    char text[8];
    std::snprintf(text, sizeof text, "$%02X", value);
    return text;
}

} // namespace

std::string hexAddress(uint32_t address) {
    char text[16];
    // Four digits are the minimum, not a limit: $10000 prints in full.
    std::snprintf(text, sizeof text, "$%04X", address);
    return text;
}

// A nonzero seed makes keys and random faults repeatable; 0 takes a fresh seed from the system.
Dumper::Dumper(const Cartridge* cart, const Clock& clock, DumperSettings settings, TraceSink trace)
    : clock_(clock), settings_(settings), trace_(std::move(trace)),
      random_(settings.seed ? settings.seed : std::random_device{}()) {
    if (cart)
        board_ = createBoard(*cart, clock_, settings.timing);
    // Has to be read before the board is moved away below, or a cartridge without contact would be
    // reported as absent.
    present_ = board_ != nullptr;
    // Without contact the dumper still sees a cartridge in the slot, but reaches none of it.
    if (settings.noContact)
        unreached_ = std::move(board_);
    // Gives the first key block a random value, so there is a key even before the first FLASH_KEY
    // command.
    for (uint32_t i = 0; i < KEY_BLOCK_SIZE; ++i)
        response_[i] = uint8_t(random_());
    writeDeviceInfo();
}

// Works from the current state, so it must run again after a change to the adapter flag, as INIT
// does.
void Dumper::writeDeviceInfo() {
    // "VEXA-SIM", version 1.0, flags (bit 0 cartridge present, 1 flash board, 2 old adapter),
    // mapper number.
    uint8_t* info = response_.data() + DEVICE_INFO_OFFSET;
    std::memcpy(info, "VEXA-SIM", 8);
    info[8] = 1;
    info[9] = 0;
    // Presence comes from `present_`, the flash bit and mapper from `board_`. A cartridge without
    // contact thus shows bit 0 set, but no flash bit and mapper 0.
    info[10] =
        uint8_t((present_ ? 1 : 0) | (board_ && board_->flash() ? 2 : 0) | (oldAdapter_ ? 4 : 0));
    info[11] = uint8_t(board_ ? board_->mapper() : 0);
}

void Dumper::trace(const std::string& line) const {
    if (trace_)
        trace_(line);
}

// Refused files are counted too, so once the limit is passed the refusals go on. A limit of 2
// accepts files 1 and 2 and refuses from the third; 0 sets no limit.
bool Dumper::acceptsCommandFile() {
    ++commandFiles_;
    if (settings_.refuseCommandsAfter == 0 || commandFiles_ <= settings_.refuseCommandsAfter)
        return true;
    trace("command file " + std::to_string(commandFiles_) + ": refused by the link");
    return false;
}

// Returns how many blocks were carried out. Blocks before a refused one keep their effect, and
// leaving the loop by `break` skips the increment, so the refused block is not counted.
size_t Dumper::executeCommandFile(const uint8_t* data, size_t length) {
    size_t executed = 0;
    for (size_t offset = 0; offset < length; offset += COMMAND_BLOCK_SIZE, ++executed) {
        const std::string where = "block " + std::to_string(executed) + ": ";
        std::string result, refusal;
        if (length - offset < COMMAND_BLOCK_SIZE)
            refusal = "incomplete block of " + std::to_string(length - offset) + " bytes";
        else
            refusal = executeBlock(data + offset, result);
        // Time passes for a refused block as well.
        clock_.spend(BLOCK_US);
        if (!refusal.empty()) {
            trace(where + "refused: " + refusal + "; the rest of the command file is dropped");
            break;
        }
        trace(where + result);
    }
    return executed;
}

// Returns an empty string on success and otherwise the reason for refusal; `result` is the trace
// text of a successful block. The refusals all come before the switch, so a refused block changes
// neither the board nor the write counter.
std::string Dumper::executeBlock(const uint8_t* block, std::string& result) {
    if (block[0] != COMMAND_MARKER)
        return "bad marker " + hexByte(block[0]);
    if (!commandBlockSealed(block))
        return "bad check value";
    const uint8_t cls = block[BLOCK_CLASS], operation = block[BLOCK_OPERATION];
    // Replaces the key at once: flash payloads that follow must be enciphered with the new block,
    // which the host has to read first.
    if (cls == CMD_CLASS_KEY && operation == CMD_FLASH_KEY) {
        for (uint32_t i = 0; i < KEY_BLOCK_SIZE; ++i)
            response_[i] = uint8_t(random_());
        result = "FLASH_KEY: new key block at offset 0";
        return {};
    }
    const char* name = operationName(operation);
    if (cls != CMD_CLASS_CARTRIDGE || !name)
        return "unknown command " + hexByte(cls) + " " + hexByte(operation);
    const uint16_t address = field16(block, BLOCK_ADDRESS);
    const uint16_t count = field16(block, BLOCK_COUNT);
    const uint8_t value = block[BLOCK_DATA];
    const bool byteWrite = operation == CMD_CPU_WRITE || operation == CMD_CPU_WRITE_FLASH ||
                           operation == CMD_PPU_WRITE;
    const bool flashWrite = operation == CMD_PRG_FLASH || operation == CMD_CHR_FLASH;
    if (byteWrite && count != 1)
        return std::string(name) + " with count " + std::to_string(count) + " (must be 1)";
    if (flashWrite && (count < 1 || count > FLASH_CHUNK))
        return std::string(name) + " with count " + std::to_string(count) + " (must be 1-480)";
    if (flashWrite && !flashConfigured_)
        return std::string(name) + " before FLASH_CONFIG";

    result = std::string(name) + " " + hexAddress(address);
    if (byteWrite)
        result += " count 1 data " + hexByte(value);
    // A missing cartridge is noted in the trace but is no refusal, so the rest of the command file
    // still runs.
    if (!board_ && operation != CMD_INIT && operation != CMD_FLASH_CONFIG)
        result += ": no cartridge";
    switch (operation) {
    case CMD_INIT:
        // Either of the two bytes being nonzero selects the old adapter.
        oldAdapter_ = block[BLOCK_OLD_ADAPTER] != 0 || value != 0;
        result = std::string("INIT old-adapter ") + (oldAdapter_ ? "1" : "0");
        // Command addresses do not survive INIT; a script must send FLASH_CONFIG again before it
        // flashes.
        flashConfigured_ = false;
        if (board_)
            board_->powerOn();
        writeDeviceInfo();
        break;
    case CMD_CPU_WRITE:
        // The range test comes first so that only writes to $6000-$7FFF advance the drop counter.
        // They do so even with no board present.
        if (address >= 0x6000 && address < 0x8000 && dropsThisWrite())
            result += " (dropped)";
        else if (board_)
            board_->cpuWrite(address, value);
        break;
    case CMD_CPU_WRITE_FLASH:
        if (board_)
            board_->cpuWriteFlash(address, value);
        break;
    case CMD_PPU_WRITE:
        // The PPU bus has 14 address lines, so $5FFF lands on $1FFF.
        if (board_)
            board_->ppuWrite(address & 0x3FFF, value);
        break;
    case CMD_FLASH_CONFIG:
        result = "FLASH_CONFIG";
        for (int i = 0; i < 4; ++i) {
            // Each address has a 4-byte slot of which the first two bytes are read. Slots 0 and 1
            // are the command addresses for PRG, 2 and 3 those for CHR.
            flashConfig_[i] = field16(block, BLOCK_DATA + 4 * i);
            result += " " + hexAddress(flashConfig_[i]);
        }
        flashConfigured_ = true;
        break;
    default: {
        uint8_t payload[FLASH_CHUNK];
        // The block is read-only and deciphering works in place, so it needs a copy. The full
        // chunk is copied whatever the count; flash() then uses the first `count` bytes.
        std::memcpy(payload, block + BLOCK_DATA, FLASH_CHUNK);
        // The key is the first 8 bytes of the key block served last (the one at offset 0).
        Blowfish cipher;
        cipher.setKey(response_.data(), 8);
        cipher.decipherGroups(payload, 8);
        result += " count " + std::to_string(count);
        // A whole chunk counts as one write, so a drop loses all its bytes while the block still
        // succeeds.
        if (dropsThisWrite())
            result += " (dropped)";
        else if (board_)
            result += flash(operation == CMD_CHR_FLASH, address, payload, count);
        break;
    }
    }
    return {};
}

bool Dumper::dropsThisWrite() {
    // Save RAM writes and flash chunks share this counter. The test is for equality, so a setting
    // of 3 loses the third write and the fourth goes through; 0 matches none, as the count starts
    // at 1 here.
    return ++dataWrites_ == settings_.dropWriteAt;
}

// Longer than any byte program of the chips the dumper knows.
constexpr int64_t PROGRAM_WAIT_US = 20;

// Programs the bytes one at a time, then compares what the board holds with the payload. The
// answer is a suffix for the trace line, so bytes that differ do not stop the command file. The
// caller must have checked that there is a board.
std::string Dumper::flash(bool chr, uint16_t address, const uint8_t* payload, uint16_t count) {
    Board& b = *board_;
    const uint16_t command1 = flashConfig_[chr ? 2 : 0], command2 = flashConfig_[chr ? 3 : 1];
    auto write = [&](uint16_t at, uint8_t value) {
        if (chr)
            b.ppuWrite(at & 0x3FFF, value);
        else
            b.cpuWriteFlash(at, value);
    };
    for (uint16_t i = 0; i < count; ++i) {
        // The usual flash unlock sequence, AA, 55, A0, arms the chip for a single byte, so it is
        // repeated for each one.
        write(command1, 0xAA);
        write(command2, 0x55);
        write(command1, 0xA0);
        write(uint16_t(address + i), payload[i]);
        // The firmware waits out the chip's byte program before the next byte.
        clock_.spend(PROGRAM_WAIT_US);
    }
    // Tested after the loop, so a board without flash chips still receives the writes; only the
    // comparison is left out.
    if (!b.flash())
        return ": no flash chip on this board";
    // Tell the script author at once when the bytes did not stick (chip not erased, busy, or
    // the command addresses do not reach 0x555/0x2AA under the current banking).
    size_t differ = 0;
    for (uint16_t i = 0; i < count; ++i) {
        const uint16_t at = uint16_t(address + i);
        // Starts out equal to the payload, so an address outside the CHR range or below $8000 for
        // PRG is not checked and counts as matching.
        uint8_t stored = payload[i];
        bool driven = true;
        if (chr && (at & 0x3FFF) < 0x2000)
            driven = b.storedChr(at, stored);
        else if (!chr && at >= 0x8000)
            driven = b.storedPrg(at, stored);
        differ += !driven || stored != payload[i];
    }
    return differ ? ": " + std::to_string(differ) + " bytes differ after programming" : ": ok";
}

uint8_t Dumper::stuckData(uint8_t value, int line) const {
    if (line < 0)
        return value;
    const uint8_t bit = uint8_t(1u << line);
    return settings_.stuckDataValue ? uint8_t(value | bit) : uint8_t(value & ~bit);
}

uint16_t Dumper::cartridgeAddress(uint16_t address) const {
    const int line = settings_.stuckCpuAddressLine;
    return line < 0 ? address : uint16_t(address & ~(1u << line));
}

// The file offset is the bus address itself: below $4000 it reads PPU space, from there up CPU
// space. The faults then apply in the order short read, periodic, unstable, each to the length
// left by the one before. A later fault replaces the note of an earlier one in the trace.
size_t Dumper::readData(uint64_t offset, uint8_t* out, size_t length) {
    if (offset >= DATA_FILE_SIZE)
        return 0;
    // The check above keeps this subtraction from wrapping.
    length = std::min<uint64_t>(length, DATA_FILE_SIZE - offset);
    for (size_t i = 0; i < length; ++i) {
        const uint32_t at = uint32_t(offset + i);
        if (!board_)
            out[i] = 0xFF;
        else if (at < 0x4000)
            out[i] = stuckData(board_->ppuRead(uint16_t(at)), settings_.stuckPpuDataLine);
        else
            out[i] = stuckData(board_->cpuRead(cartridgeAddress(uint16_t(at))),
                               settings_.stuckCpuDataLine);
    }
    std::string note;
    // One byte short leaves the reader a count that is not a whole number of sectors.
    if (++dataReads_ == settings_.shortReadAt && length > 0) {
        --length;
        note = " (short read)";
    }
    // Relies on the count raised just above. With a setting of 3, reads 3, 6 and 9 are hit; in a
    // 512-byte read it is byte 256.
    if (settings_.corruptEvery > 0 && dataReads_ % settings_.corruptEvery == 0 && length > 0) {
        out[length / 2] ^= 0xFF;
        note =
            " (periodic fault: byte at " + hexAddress(uint32_t(offset + length / 2)) + " inverted)";
    }
    // The random draw comes last in the condition, so with this fault off the generator that also
    // makes the keys is not advanced.
    if (settings_.unstable > 0 && length > 0 &&
        std::uniform_real_distribution<double>(0, 1)(random_) < settings_.unstable) {
        const size_t at = random_() % length;
        // The XOR value is 1 to 255, never 0, so the chosen byte really changes.
        out[at] ^= uint8_t(1 + random_() % 255);
        note = " (unstable contact: byte at " + hexAddress(uint32_t(offset + at)) + " changed)";
    }
    trace("read DUMP.ROM offset " + hexAddress(uint32_t(offset)) + " length " +
          std::to_string(length) + note);
    return length;
}

// None of the read faults apply here, and these reads do not advance the counter that times them.
size_t Dumper::readResponse(uint64_t offset, uint8_t* out, size_t length) {
    if (offset >= RESPONSE_FILE_SIZE)
        return 0;
    length = std::min<uint64_t>(length, RESPONSE_FILE_SIZE - offset);
    std::memcpy(out, response_.data() + offset, length);
    trace("read K-DRIVER.DMP offset " + hexAddress(uint32_t(offset)) + " length " +
          std::to_string(length));
    return length;
}
