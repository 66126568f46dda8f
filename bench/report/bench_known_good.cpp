// Times known-good lists at both ends: a hostile one (one 4,000-character entity referenced
// 50,000 times, 150 KB that would expand into 200 MB) must be refused in milliseconds, and a
// list of the NES 2.0 database's size and shape must load in well under a second.
#include "bench_timing.h"

#include "known_good.h"

#include <QByteArray>
#include <QString>

#include <cstdio>

namespace {

QByteArray hostileList() {
    QByteArray xml = "<?xml version=\"1.0\"?>\n<!DOCTYPE datafile [<!ENTITY e \"" +
                     QByteArray(4000, 'x') + "\">]>\n<datafile><game name=\"";
    for (int i = 0; i < 50000; ++i)
        xml += "&e;";
    return xml + "\"><rom crc=\"1\"/></game></datafile>\n";
}

// About the database's 11,000 games, each as the real file writes it.
QByteArray databaseSizedList() {
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<nes20db date=\"2024-03-01\">\n";
    for (int i = 0; i < 11000; ++i) {
        const QByteArray crc = QByteArray::number(0x10000000u + unsigned(i), 16);
        xml += "\t<game>\n\t\t<!-- Licensed\\Famicom\\Game " + QByteArray::number(i) +
               " (Japan).nes -->\n\t\t<prgrom size=\"131072\" crc32=\"" + crc +
               "\" sha1=\"da39a3ee5e6b4b0d3255bfef95601890afd80709\" sum16=\"1A2B\"/>\n"
               "\t\t<chrrom size=\"131072\" crc32=\"" + crc +
               "\" sha1=\"da39a3ee5e6b4b0d3255bfef95601890afd80709\" sum16=\"1A2B\"/>\n"
               "\t\t<rom size=\"262144\" crc32=\"" + crc +
               "\" sha1=\"da39a3ee5e6b4b0d3255bfef95601890afd80709\"/>\n"
               "\t\t<pcb mapper=\"4\" submapper=\"0\" mirroring=\"H\" battery=\"0\"/>\n"
               "\t\t<console type=\"0\" region=\"0\"/>\n\t</game>\n";
    }
    return xml + "</nes20db>\n";
}

} // namespace

int main() {
    const QByteArray hostile = hostileList();
    bool refused = false;
    const double hostileUs = microseconds(20, [&] {
        refused = !parseKnownGoodList(hostile).error.isEmpty();
    });
    std::printf("hostile list (%d bytes): %s in %.2f ms\n", hostile.size(),
                refused ? "refused" : "ACCEPTED", hostileUs / 1000);

    const QByteArray database = databaseSizedList();
    int games = 0;
    const double databaseUs =
        microseconds(3, [&] { games = parseKnownGoodList(database).entries.size(); });
    std::printf("NES 2.0 database shape (%d games, %d bytes): %.1f ms\n", games, database.size(),
                databaseUs / 1000);
    return refused ? 0 : 1;
}
