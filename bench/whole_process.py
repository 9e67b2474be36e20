#!/usr/bin/env python3
"""The whole game as a player runs it: a real window under Xvfb, three states (home, map, level 1 idle), CPU
share and peak memory over a fixed window each. The peer bubble shooter from Debian idles in its level 1 beside
the game's level 1 in the same windows, a few times over, so that both meet the same load on the machine; the
ratio of each window and their median are printed. Figures only: nothing here passes or fails on a number.

    bench/whole_process.py [--game build/plinkory] [--window 20] [--rounds 3] [--settle 4]
                           [--peer /usr/games/frozen-bubble]
"""
import argparse
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

HZ = os.sysconf("SC_CLK_TCK")
PAGE_KB = os.sysconf("SC_PAGE_SIZE") // 1024

# Where the game's buttons sit in its 540x960 window (the home screen's Play, the map's level 1 and the play
# dialog's Play).
HOME_PLAY = (270, 705)
MAP_LEVEL_1 = (372, 838)
DIALOG_PLAY = (270, 605)
TUTORIAL_OK = (270, 665)


def cpu_ticks(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])  # utime + stime of every thread


def rss_kb(pid):
    with open(f"/proc/{pid}/statm") as f:
        return int(f.read().split()[1]) * PAGE_KB


def measure(pid, seconds):
    """CPU share of one core and peak resident memory of `pid` over `seconds` of wall time."""
    start_ticks, start = cpu_ticks(pid), time.monotonic()
    peak = 0
    while time.monotonic() - start < seconds:
        peak = max(peak, rss_kb(pid))
        time.sleep(0.1)
    spent = (cpu_ticks(pid) - start_ticks) / HZ
    return spent / (time.monotonic() - start), max(peak, rss_kb(pid))


def measure_pair(pids, seconds):
    """CPU share and peak memory of each of `pids` over the same `seconds` of wall time."""
    start = time.monotonic()
    ticks = [cpu_ticks(p) for p in pids]
    peaks = [0] * len(pids)
    while time.monotonic() - start < seconds:
        peaks = [max(peak, rss_kb(p)) for peak, p in zip(peaks, pids)]
        time.sleep(0.1)
    wall = time.monotonic() - start
    return [((cpu_ticks(p) - t) / HZ / wall, max(peak, rss_kb(p))) for p, t, peak in zip(pids, ticks, peaks)]


def free_display():
    for n in range(90, 200):
        if not os.path.exists(f"/tmp/.X{n}-lock") and not os.path.exists(f"/tmp/.X11-unix/X{n}"):
            return f":{n}"
    raise SystemExit("no free X display number")


def xdotool(env, *args):
    return subprocess.run(["xdotool", *args], env=env, capture_output=True, text=True, timeout=30).stdout.strip()


def click(env, window, point):
    xdotool(env, "mousemove", "--window", window, str(point[0]), str(point[1]))
    time.sleep(0.2)
    xdotool(env, "click", "1")


def find_window(env, pid, timeout=30):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        found = xdotool(env, "search", "--onlyvisible", "--pid", str(pid))
        if found:
            return found.split()[0]
        time.sleep(0.25)
    return None


def report(name, share, peak_kb, extra=""):
    print(f"  {name:<28} CPU {share * 100:6.1f} % of a core   peak memory {peak_kb / 1024:6.1f} MiB{extra}", flush=True)


def run_game(args, env):
    data = tempfile.mkdtemp(prefix="plinkory-bench-")
    log = open(os.path.join(data, "stdout.txt"), "w")
    proc = subprocess.Popen([args.game, "--data-dir", data, "--seed", "1"], env=env, stdout=log, stderr=log)
    results = {}
    try:
        window = find_window(env, proc.pid)
        if window is None:
            print("  the game showed no window", flush=True)
            return results
        # With no window manager the window opens centred; at the left edge it leaves room for the peer beside it.
        xdotool(env, "windowmove", window, "0", "0")
        time.sleep(args.launch)
        share, peak = measure(proc.pid, args.window)
        report("Plinkory, home", share, peak)
        results["home"] = (share, peak)

        click(env, window, HOME_PLAY)
        time.sleep(args.settle)
        share, peak = measure(proc.pid, args.window)
        report("Plinkory, map", share, peak)
        results["map"] = (share, peak)

        click(env, window, MAP_LEVEL_1)
        time.sleep(1.5)
        click(env, window, DIALOG_PLAY)
        time.sleep(args.settle)
        click(env, window, TUTORIAL_OK)  # level 1 opens with the aiming help
        time.sleep(args.settle)
        if args.screenshot:
            subprocess.run(["import", "-window", window, args.screenshot], env=env, capture_output=True)
        peer = start_peer(args, env)
        if peer is None:
            share, peak = measure(proc.pid, args.window)
            report("Plinkory, level 1 idle", share, peak)
            results["level"] = (share, peak)
            return results
        try:
            ratios = []
            for n in range(args.rounds):
                (share, peak), (peer_share, peer_peak) = measure_pair([proc.pid, peer[0].pid], args.window)
                report(f"Plinkory, level 1 idle #{n + 1}", share, peak)
                report(f"frozen-bubble, level 1 #{n + 1}", peer_share, peer_peak)
                results.setdefault("level", (share, peak))
                if peer_share > 0:
                    ratios.append(share / peer_share)
                    print(f"  window {n + 1}: Plinkory uses {ratios[-1]:.2f} times the peer's CPU", flush=True)
            if ratios:
                results["ratio"] = sorted(ratios)[len(ratios) // 2]
        finally:
            stop_peer(peer)
    finally:
        proc.send_signal(signal.SIGTERM)
        try:
            proc.wait(timeout=10)
        except subprocess.TimeoutExpired:
            proc.kill()
        log.close()
        renderer = [l.strip() for l in open(os.path.join(data, "stdout.txt"), errors="replace") if "Renderer:" in l]
        if renderer:
            print("  " + renderer[0], flush=True)
        shutil.rmtree(data, ignore_errors=True)
    return results


def start_peer(args, env):
    """The peer idle in its level 1, settled; (process, home folder) or None."""
    if not os.path.exists(args.peer):
        print(f"  no peer at {args.peer} (apt-get install frozen-bubble)", flush=True)
        return None
    home = tempfile.mkdtemp(prefix="peer-bench-")
    peer_env = dict(env, HOME=home)
    proc = subprocess.Popen([args.peer, "--no-fullscreen", "--level", "1", "--no-time-limit"], env=peer_env,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    window = find_window(peer_env, proc.pid)
    if window is None:
        print("  the peer showed no window", flush=True)
        stop_peer((proc, home))
        return None
    xdotool(peer_env, "windowmove", window, "600", "0")  # beside the game's window, not over it
    time.sleep(args.settle + 2)
    return proc, home


def stop_peer(peer):
    proc, home = peer
    proc.send_signal(signal.SIGTERM)
    try:
        proc.wait(timeout=10)
    except subprocess.TimeoutExpired:
        proc.kill()
    shutil.rmtree(home, ignore_errors=True)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--game", default=os.path.join(here, "..", "build", "plinkory"))
    parser.add_argument("--peer", default="/usr/games/frozen-bubble")
    parser.add_argument("--window", type=float, default=20.0, help="seconds measured in each state")
    parser.add_argument("--launch", type=float, default=6.0, help="seconds from the window to the home screen")
    parser.add_argument("--settle", type=float, default=4.0, help="seconds after a click before measuring")
    parser.add_argument("--rounds", type=int, default=3, help="windows measured with the peer beside level 1")
    parser.add_argument("--screenshot", help="save the level's window as a PNG (ImageMagick's import)")
    args = parser.parse_args()
    for tool in ("Xvfb", "xdotool"):
        if shutil.which(tool) is None:
            raise SystemExit(f"{tool} is needed (apt-get install xvfb xdotool)")

    display = free_display()
    xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(1.5)
    env = {k: v for k, v in os.environ.items() if not k.startswith("SDL_")}
    env["DISPLAY"] = display
    # No sound card here: both games mix on SDL's dummy driver (the peer stops at its sound set-up without one).
    env["SDL_AUDIODRIVER"] = "dummy"
    print(f"Whole process under Xvfb {display}, {args.window:.0f} s windows", flush=True)
    try:
        game = run_game(args, env)
        if "ratio" in game:
            print(f"  level 1 idle: Plinkory uses {game['ratio']:.2f} times the peer's CPU (the median window)",
                  flush=True)
    finally:
        xvfb.terminate()
        xvfb.wait()
    return 0


if __name__ == "__main__":
    sys.exit(main())
