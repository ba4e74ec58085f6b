#!/usr/bin/env python3
"""Runs the benchmark programs of a build folder and prints one table, goals beside the values.

The core programs run once each. Every case of the window program runs in a fresh process, so
that its first open or print pays what a user's first one pays and memory does not pile up;
start-up runs in fresh processes too, the program and a bare window alternately.

usage: runbench.py BUILD_DIR [REGEX]   (REGEX picks cases by name, e.g. 'print/.*/30')
"""

import datetime
import json
import os
import re
import statistics
import subprocess
import sys
import tempfile

STARTS = 7  # start-up processes per case

# Goals at the usual class size; at the largest, the cost may grow at most with the pupils.
USUAL, LARGEST = 30, 99
LAYOUT_GOAL_MS = 150
PRINT_GOAL_MS = 400
ONE_REPORT_GOAL_MIB = 150
TEN_REPORTS_GOAL_MIB = 400
LINEAR = LARGEST / USUAL

SUFFIX = re.compile(r"/(iterations|min_time|repeats):[^/]*|/manual_time|/real_time")


def base_name(name):
    return SUFFIX.sub("", name)


def run(binary, name_filter, out_dir):
    """The results of one run of `binary` restricted to `name_filter`, by base name."""
    fd, out = tempfile.mkstemp(suffix=".json", dir=out_dir)
    os.close(fd)
    cmd = [binary, "--benchmark_filter=" + name_filter, "--benchmark_out=" + out,
           "--benchmark_out_format=json"]
    done = subprocess.run(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    results = {}
    try:
        with open(out, encoding="utf-8") as f:
            for b in json.load(f).get("benchmarks", []):
                results[base_name(b["name"])] = b
    except (OSError, ValueError):
        pass
    if done.returncode != 0 or not results:
        tail = done.stderr.strip().splitlines()[-3:]
        print(f"  {os.path.basename(binary)} {name_filter}: failed ({done.returncode}) {' '.join(tail)}",
              file=sys.stderr)
    for name, b in results.items():
        if b.get("error_occurred"):
            print(f"  {name}: {b.get('error_message')}", file=sys.stderr)
    return results


def cases(binary):
    listed = subprocess.run([binary, "--benchmark_list_tests"], capture_output=True, text=True).stdout
    return [base_name(line.strip()) for line in listed.splitlines() if line.strip()]


def exact(name):
    return "^" + re.escape(name) + "(/|$)"


def collect(build_dir, pick):
    bench = os.path.join(build_dir, "bench")
    results = {}
    with tempfile.TemporaryDirectory(prefix="bench-") as out_dir:
        for program in ("bench_online", "bench_reports"):
            names = [n for n in cases(os.path.join(bench, program)) if pick.search(n)]
            if names:
                print(f"running {program} ({len(names)} cases)", file=sys.stderr)
                results.update(run(os.path.join(bench, program), "|".join(exact(n) for n in names), out_dir))
        windows = os.path.join(bench, "bench_windows")
        for name in (n for n in cases(windows) if pick.search(n)):
            print(f"running {name}", file=sys.stderr)
            results.update(run(windows, exact(name), out_dir))
        startup = os.path.join(bench, "bench_startup")
        names = [n for n in cases(startup) if pick.search(n)]
        if names:
            print(f"running start-up ({STARTS} processes per case)", file=sys.stderr)
            starts = {n: [] for n in names}
            for _ in range(STARTS):
                for n in names:
                    starts[n] += run(startup, exact(n), out_dir).values()
            for n, runs in starts.items():
                ok = [r for r in runs if not r.get("error_occurred")]
                if ok:
                    results[n] = {k: statistics.median(r[k] for r in ok) for k in ("ms", "load_ms", "peak_MiB")}
                    results[n]["runs"] = len(ok)
    return results


def num(value, digits=1):
    if value is None:
        return "—"
    if value >= 1000:
        return f"{value:,.0f}".replace(",", " ")
    return f"{value:.{digits}f}"


class Table:
    def __init__(self, title, note, columns):
        self.title, self.note, self.columns, self.rows = title, note, columns, []

    def add(self, *cells):
        self.rows.append([str(c) for c in cells])

    def print(self):
        if not self.rows:
            return
        print(f"\n### {self.title}\n")
        if self.note:
            print(self.note + "\n")
        widths = [max(len(c) for c in col) for col in zip(self.columns, *self.rows)]
        line = lambda cells: "| " + " | ".join(c.ljust(w) for c, w in zip(cells, widths)) + " |"
        print(line(self.columns))
        print("|" + "|".join("-" * (w + 2) for w in widths) + "|")
        for row in self.rows:
            print(line(row))


class Verdicts:
    def __init__(self):
        self.met = self.total = 0

    def judge(self, value, limit, text):
        """(goal text, verdict) for value ≤ limit; blanks when there is no value."""
        if value is None or limit is None:
            return "", ""
        self.total += 1
        ok = value <= limit
        self.met += ok
        return text, "met" if ok else "NOT MET"


REPORTS = ("pupil_text", "individual", "attestation", "class", "specialisation")
PUPILS = (1, USUAL, LARGEST)


def counter(results, name, key):
    b = results.get(name)
    if b is None or b.get("error_occurred"):
        return None
    return b.get(key)


def report_rows(results, kind):
    """(report, pupils, case name, ms, ms at the usual size) of every case of `kind` that ran."""
    for r in REPORTS:
        usual = counter(results, f"{kind}/{r}/{USUAL}", "ms")
        for p in PUPILS:
            n = f"{kind}/{r}/{p}"
            if n in results:
                yield r, p, n, counter(results, n, "ms"), usual


def print_tables(results):
    verdicts = Verdicts()

    fetch = Table("Online request: fetch + parse + derive + match, against a plain GET of the two files",
                  "Loopback HTTP server in the process; the plain GET is libcurl alone. Medians.",
                  ["pupils", "request ms", "plain GET ms", "ratio"])
    for p in PUPILS:
        n = f"fetch/{p}"
        if n in results:
            fetch.add(p, num(counter(results, n, "ms"), 2), num(counter(results, n, "ref_ms"), 2),
                      num(counter(results, n, "ratio"), 2))

    build = Table("Report builds (core): the document model",
                  "Against appending the same items to a fresh document (replay). ×30→99: the 99-pupil "
                  "time over the 30-pupil one (linear: ≤ 3.3). Medians.",
                  ["report", "pupils", "ms", "replay ms", "ratio", "items", "×30→99"])
    for r, p, n, ms, usual in report_rows(results, "build"):
        growth = num(ms / usual, 2) if p == LARGEST and ms and usual else ""
        build.add(r, p, num(ms, 2), num(counter(results, n, "ref_ms"), 3), num(counter(results, n, "ratio"), 0),
                  num(counter(results, n, "items"), 0), growth)

    def timed(kind, title, note, goal_ms):
        t = Table(title, note, ["report", "pupils", "ms", "first ms", "plain ms", "ratio", "goal", "met"])
        for r, p, n, ms, usual in report_rows(results, kind):
            goal, met = "", ""
            if p == USUAL:
                goal, met = verdicts.judge(ms, goal_ms, f"≤ {goal_ms} ms")
            elif p == LARGEST and usual:
                goal, met = verdicts.judge(ms, LINEAR * usual, f"≤ {num(LINEAR * usual, 0)} ms (linear)")
            t.add(r, p, num(ms), num(counter(results, n, "first_ms")), num(counter(results, n, "ref_ms")),
                  num(counter(results, n, "ratio"), 2), goal, met)
        return t

    layout = timed("layout", "Report window: open to laid out (offscreen)",
                   "Prepare, make the window, show, both views laid out; against the document's plain text in a "
                   "browser of the same size. Median of 5 opens in one fresh process; the goal is judged on the "
                   "median, the first open is shown beside it.", LAYOUT_GOAL_MS)
    printing = timed("print", "Print to PDF",
                     "The report's document printed as \"Печать\" prints it; against its plain text printed on the "
                     "same page. Median of 5 prints after one open in a fresh process; first print beside it.",
                     PRINT_GOAL_MS)

    memory = Table("Memory: the program started, then the report read through",
                   "Every screen of the document view painted, windows left open as the program leaves them. "
                   "One fresh process per case; base = RSS after start-up, peak = VmHWM.",
                   ["report", "pupils", "base MiB", "one: peak MiB", "goal", "met", "ten: peak MiB", "goal", "met",
                    "screens"])
    for r in REPORTS:
        for p in PUPILS:
            one, ten = f"memory/one/{r}/{p}", f"memory/ten/{r}/{p}"
            if one not in results and ten not in results:
                continue
            one_peak, ten_peak = counter(results, one, "peak_MiB"), counter(results, ten, "peak_MiB")
            g1 = verdicts.judge(one_peak, ONE_REPORT_GOAL_MIB, f"≤ {ONE_REPORT_GOAL_MIB}") if p == USUAL else ("", "")
            g10 = verdicts.judge(ten_peak, TEN_REPORTS_GOAL_MIB, f"≤ {TEN_REPORTS_GOAL_MIB}") if p == USUAL else ("", "")
            base = counter(results, one, "base_MiB") or counter(results, ten, "base_MiB")
            memory.add(r, p, num(base, 0), num(one_peak, 0), *g1, num(ten_peak, 0), *g10,
                       num(counter(results, one, "screens"), 0))

    start = Table("Start-up: process start to the main window shown (splash pause skipped)",
                  f"Median of {STARTS} fresh processes each, run alternately; load = exec to main (10 ms steps). "
                  "The bare window is a QMainWindow with one entry field.",
                  ["case", "ms", "load ms", "peak MiB"])
    program, bare = results.get("startup/program"), results.get("startup/bare")
    for name, r in (("program", program), ("bare window", bare)):
        if r:
            start.add(name, num(r["ms"]), num(r["load_ms"]), num(r["peak_MiB"], 0))
    if program and bare:
        start.add("program − bare", num(program["ms"] - bare["ms"]), "", num(program["peak_MiB"] - bare["peak_MiB"], 0))
        start.add("ratio", num(program["ms"] / bare["ms"], 2), "", "")

    for t in (fetch, build, layout, printing, memory, start):
        t.print()
    if verdicts.total:
        print(f"\nGoals met: {verdicts.met} of {verdicts.total}")


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    build_dir = sys.argv[1]
    pick = re.compile(sys.argv[2] if len(sys.argv) > 2 else "")
    source = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    commit = subprocess.run(["git", "-C", source, "log", "-1", "--format=%h %s"], capture_output=True,
                            text=True).stdout.strip()
    load_before = os.getloadavg()[0]
    results = collect(build_dir, pick)
    load_after = os.getloadavg()[0]
    print(f"## Talveria benchmarks, {datetime.datetime.now():%Y-%m-%d %H:%M}\n")
    print(f"Commit {commit}; {os.cpu_count()} CPUs, load average {load_before:.1f} at the start and "
          f"{load_after:.1f} at the end (a busy machine slows the ms columns; the ratios to each plain "
          "reference move less).")
    print_tables(results)


if __name__ == "__main__":
    main()
