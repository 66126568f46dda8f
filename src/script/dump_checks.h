#pragma once
// The checks every dump's bytes go through before they are saved, logged by the worker.

#include <QByteArray>
#include <QStringList>

class FamicomThread;
struct KnownGoodList;

// Logs what the PRG and CHR of the worker's image say about the contacts and the sizes asked
// for; false when the image must not be saved (nothing answered, a data line never changes).
bool dumpedAreasHold(FamicomThread& worker);

// When the halves of a dump's PRG or CHR repeat: the entries of a known-good list that hold the
// smaller image (its PRG or CHR alone, or the whole smaller ROM), as log lines.
QStringList smallerImageInList(const KnownGoodList& list, const QByteArray& nesFile);
