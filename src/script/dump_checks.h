#pragma once
// The checks every dump's bytes go through before they are saved, logged by the worker.

class FamicomThread;

// Logs what the PRG and CHR of the worker's image say about the contacts and the sizes asked
// for; false when the image must not be saved (nothing answered, a data line never changes).
bool dumpedAreasHold(FamicomThread& worker);
