#pragma once
// The worker's hold on the dumper for one run: which volume it uses, and that no other
// program uses it meanwhile.

class DumperLock;
class FamicomThread;

// Right after openDumper: takes `lock` and logs which dumper the run uses. False, with the
// busy line logged, when another program has the dumper; nothing is sent to it then.
bool claimDumper(FamicomThread& w, DumperLock& lock);
