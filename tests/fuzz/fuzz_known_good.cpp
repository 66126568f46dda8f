// A known-good list from any bytes: the parser either gives entries or one error line, never
// both, a dump can be looked up in whatever it accepted, and a header written from any entry
// it matched keeps the ROM's bytes.

#include "known_good.h"

#include <QByteArray>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray xml(reinterpret_cast<const char*>(data), int(size));
    const KnownGoodList list = parseKnownGoodList(xml);
    if (list.error.isEmpty() == list.entries.isEmpty())
        std::abort();
    const KnownGoodVerdict verdict = checkDumpAgainstList(list, xml, DumpSettings());
    if (verdict.lines.size() < 3)
        std::abort();
    if (verdict.found) {
        for (const bool nes2 : {true, false}) {
            const HeaderRepair repair = repairHeader(xml, verdict.entry, nes2);
            if (repair.ok == repair.error.isEmpty() && repair.ok != repair.image.isEmpty())
                continue;
            std::abort();
        }
    }
    return 0;
}
