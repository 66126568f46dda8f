/*
 * Stands in for the device behind DeviceHooks, so that code using the hooks runs without hardware.
 * installFakeHooks resets the shared fakeHooks and points the slots at read, list and send, which
 * log a call before answering it. The fields of fakeHooks steer the answers, so a test sets them
 * after installing and inspects calls afterwards.
 */
#include "fake_hooks.h"

#include "bus.h"

FakeHooks fakeHooks;

namespace {

uint32_t read(char slot, uint32_t address, uint8_t* buffer, uint32_t length) {
    fakeHooks.calls.push_back({slot, address, length, {}});
    // A one-byte read at either address counts as an erase poll: it gets eraseStatus and ignores
    // readLimit.
    if (length == 1 && (address == 0xE000 || address == 0x0000)) {
        buffer[0] = fakeHooks.eraseStatus;
        return fakeHooks.pollsDeliver ? 1 : 0;
    }
    length = length < fakeHooks.readLimit ? length : fakeHooks.readLimit;
    for (uint32_t i = 0; i < length; ++i)
        buffer[i] = fakeBusByte(address + i);
    return length;
}

uint32_t list(char slot, const int32_t* addresses, const int32_t* values, uint32_t count) {
    // The first address is read before the loop, so count must be at least 1.
    HookCall call{slot, uint32_t(addresses[0]), count, {}};
    for (uint32_t i = 0; i < count; ++i) {
        call.values.push_back(addresses[i]);
        call.values.push_back(values[i]);
    }
    fakeHooks.calls.push_back(call);
    return fakeHooks.listResult;
}

uint32_t send(char slot, uint32_t address, const uint8_t* data, uint32_t length) {
    fakeHooks.calls.push_back({slot, address, length, std::vector<int32_t>(data, data + length)});
    return fakeHooks.sendResult == UINT32_MAX ? length : fakeHooks.sendResult;
}

} // namespace

void installFakeHooks() {
    fakeHooks = FakeHooks();
    DeviceHooks.chrFlash = [](uint32_t a, const uint8_t* d, uint32_t n) {
        return send('C', a, d, n);
    };
    DeviceHooks.cpuRead = [](uint32_t a, uint8_t* b, uint32_t n) { return read('r', a, b, n); };
    DeviceHooks.cpuWrite = [](const int32_t* a, const int32_t* v, uint32_t n) {
        return list('w', a, v, n);
    };
    DeviceHooks.cpuWriteFlash = [](const int32_t* a, const int32_t* v, uint32_t n) {
        return list('f', a, v, n);
    };
    DeviceHooks.ppuRead = [](uint32_t a, uint8_t* b, uint32_t n) { return read('p', a, b, n); };
    DeviceHooks.ppuWrite = [](const int32_t* a, const int32_t* v, uint32_t n) {
        return list('v', a, v, n);
    };
    DeviceHooks.prgFlash = [](uint32_t a, const uint8_t* d, uint32_t n) {
        return send('P', a, d, n);
    };
    DeviceHooks.sramWrite = [](uint32_t a, const uint8_t* d, uint32_t n) {
        return send('S', a, d, n);
    };
}

uint8_t fakeBusByte(uint32_t address) {
    // 256 * 7 vanishes in the low byte, so without the page term all pages would repeat. Address
    // 0x8001 gives 0x88.
    return uint8_t(address * 7 + (address >> 8) * 13 + 1);
}
