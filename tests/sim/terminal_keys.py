"""Ctrl-C and Ctrl-\\ typed on a terminal reach `vexa-dumper-sim run` and its command once each.

The terminal sends them to its whole foreground process group, so `run` must not pass them on
as well. The command counts what it receives and exits with 10 * SIGINTs + SIGQUITs; `run` must
come back with that status (it unmounts only after the command has ended).
usage: terminal_keys.py VEXA_DUMPER_SIM
"""
import os
import pty
import sys
import time

COUNTER = r"""
import signal, sys, time
got = {signal.SIGINT: 0, signal.SIGQUIT: 0}
def count(number, frame):
    got[number] += 1
    print("got", signal.Signals(number).name, flush=True)
signal.signal(signal.SIGINT, count)
signal.signal(signal.SIGQUIT, count)
print("ready", flush=True)
deadline = time.monotonic() + 20
while got[signal.SIGQUIT] == 0 and time.monotonic() < deadline:
    time.sleep(0.05)
time.sleep(1)  # room for a second, forwarded copy to arrive
sys.exit(10 * got[signal.SIGINT] + got[signal.SIGQUIT])
"""


def main():
    sim = sys.argv[1]
    pid, master = pty.fork()
    if pid == 0:
        os.execv(sim, [sim, "run", "--demo", "--", sys.executable, "-c", COUNTER])
    seen = b""
    keys = [(b"ready", b"\x03"), (b"got SIGINT", b"\x1c")]
    deadline = time.monotonic() + 40
    while time.monotonic() < deadline:
        if keys and keys[0][0] in seen:
            os.write(master, keys.pop(0)[1])
        try:
            chunk = os.read(master, 1024)
        except OSError:  # the terminal closed: everything on it has ended
            break
        if not chunk:
            break
        seen += chunk
    _, status = os.waitpid(pid, 0)
    if not os.WIFEXITED(status) or os.WEXITSTATUS(status) != 11:
        sys.exit("run ended with wait status %d, not exit 11; terminal showed:\n%s"
                 % (status, seen.decode(errors="replace")))


main()
