#!/usr/bin/env python3
"""Runs the benchmark programs of a build folder and prints one table, goals beside the values.

The core programs run once each. Every case of the window program runs in a fresh process, so
that its first open or print pays what a user's first one pays and memory does not pile up; a
print case runs in several, since its first print is one sample per process. Start-up runs in
fresh processes too, the program and a bare window alternately.

With --instructions the open and print cases also run under callgrind (valgrind), which counts
the instructions of each measured stretch (bench/callgrindzone.h): counts hardly move on a busy
machine, so the goals that have counts are judged on them.

usage: runbench.py BUILD_DIR [REGEX] [--instructions]   (REGEX picks cases, e.g. 'print/.*/31')
"""

import concurrent.futures
import datetime
import glob
import json
import os
import re
import statistics
import subprocess
import sys
import tempfile

STARTS = 7  # start-up processes per case
PRINT_PROCESSES = 3  # fresh processes per print case: each gives one first print

# Every goal holds at the usual class size and, unchanged, at the largest.
USUAL, LARGEST = 31, 99
LAYOUT_GOAL_MS = 150
PRINT_GOAL_MS = 400
FIRST_PRINT_GOAL = 1.6  # first print over the floor
FIRST_PRINT_REPORTS = ("pupil_text", "individual", "attestation")
PDF_GOAL_KIB = 1024
ONE_REPORT_GOAL_MIB = 150
TEN_REPORTS_GOAL_MIB = 400
BODY_GOAL = 2  # an 8 MiB body through the client over the plain GET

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


ZONE_LINE = "desc: Trigger: Client Request: "


def callgrind(binary, name, out_dir):
    """Instructions per zone of one case run under callgrind: {zone: count}; empty on failure."""
    prefix = os.path.join(out_dir, "cg-" + re.sub(r"\W", "_", name))
    cmd = ["valgrind", "--tool=callgrind", "--instr-atstart=no", f"--callgrind-out-file={prefix}.%p",
           binary, "--benchmark_filter=" + exact(name)]
    done = subprocess.run(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    zones = {}
    for dump in glob.glob(prefix + ".*.*"):
        zone = total = None
        with open(dump, encoding="utf-8", errors="replace") as f:
            for line in f:
                if line.startswith(ZONE_LINE):
                    zone = line[len(ZONE_LINE):].strip()
                elif line.startswith("totals: "):
                    total = int(line.split()[1])
                    break
        if zone and total is not None:
            zones[zone] = total
    if done.returncode != 0 or not zones:
        print(f"  callgrind {name}: failed ({done.returncode})", file=sys.stderr)
    return zones


def merged(runs):
    """One result from the runs of a case in several processes: the median of each counter."""
    ok = [r for r in runs if not r.get("error_occurred")]
    if not ok:
        return runs[0]
    out = dict(ok[0])
    for key, value in ok[0].items():
        if isinstance(value, (int, float)) and not isinstance(value, bool):
            out[key] = statistics.median(r[key] for r in ok if key in r)
    out["processes"] = len(ok)
    return out


def counted(name):
    """The window cases whose instructions are counted: opens, resizes, and the prints with a first-print goal."""
    parts = name.split("/")
    return parts[0] in ("layout", "resize") or (parts[0] == "print" and parts[1] in FIRST_PRINT_REPORTS)


def collect(build_dir, pick, instructions):
    bench = os.path.join(build_dir, "bench")
    results = {}
    with tempfile.TemporaryDirectory(prefix="bench-") as out_dir:
        for program in ("bench_online", "bench_reports", "bench_charts"):
            names = [n for n in cases(os.path.join(bench, program)) if pick.search(n)]
            if names:
                print(f"running {program} ({len(names)} cases)", file=sys.stderr)
                results.update(run(os.path.join(bench, program), "|".join(exact(n) for n in names), out_dir))
        windows = os.path.join(bench, "bench_windows")
        window_cases = [n for n in cases(windows) if pick.search(n)]
        for name in window_cases:
            processes = PRINT_PROCESSES if name.startswith("print/") else 1
            print(f"running {name}" + (f" ({processes} processes)" if processes > 1 else ""), file=sys.stderr)
            runs = []
            for _ in range(processes):
                runs += [r for n, r in run(windows, exact(name), out_dir).items() if n == name]
            if runs:
                results[name] = merged(runs)
        if instructions:
            names = [n for n in window_cases if counted(n)]
            workers = max(1, (os.cpu_count() or 2) // 2)
            print(f"counting instructions of {len(names)} cases under callgrind ({workers} at a time)",
                  file=sys.stderr)
            with concurrent.futures.ThreadPoolExecutor(workers) as pool:
                for name, zones in zip(names, pool.map(lambda n: callgrind(windows, n, out_dir), names)):
                    results.setdefault(name, {})["instructions"] = zones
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
        self.missed = []

    def judge(self, value, limit, text, case=""):
        """(goal text, verdict) for value ≤ limit; blanks when there is no value."""
        if value is None or limit is None:
            return "", ""
        self.total += 1
        ok = value <= limit
        self.met += ok
        if not ok:
            self.missed.append(f"{case}: {text}" if case else text)
        return text, "met" if ok else "NOT MET"


REPORTS = ("pupil_text", "individual", "attestation", "class", "specialisation")
PUPILS = (1, USUAL, LARGEST)


def counter(results, name, key):
    b = results.get(name)
    if b is None or b.get("error_occurred"):
        return None
    return b.get(key)


def zone(results, name, key):
    """Instructions of one counted zone of a case, or None."""
    return (results.get(name) or {}).get("instructions", {}).get(key)


def giga(count):
    return "—" if count is None else f"{count / 1e9:.3f}"


def ratio(a, b):
    return a / b if a is not None and b else None


def report_rows(results, kind):
    """(report, pupils, case name) of every case of `kind` that ran."""
    for r in REPORTS:
        for p in PUPILS:
            n = f"{kind}/{r}/{p}"
            if n in results:
                yield r, p, n


def goal_size(p):
    return p in (USUAL, LARGEST)


def print_tables(results, instructions):
    verdicts = Verdicts()

    fetch = Table("Online request: fetch + parse + derive + match, against a plain GET of the two files",
                  "Loopback HTTP server in the process; the plain GET is libcurl alone. Medians. The 8 MiB row "
                  "is one body as large as the client takes, through the client and through the plain GET.",
                  ["case", "request ms", "plain GET ms", "ratio", "goal", "met"])
    for p in PUPILS:
        n = f"fetch/{p}"
        if n in results:
            fetch.add(f"{p} pupils", num(counter(results, n, "ms"), 2), num(counter(results, n, "ref_ms"), 2),
                      num(counter(results, n, "ratio"), 2), "", "")
    if "body/8MiB" in results:
        n = "body/8MiB"
        body_ratio = counter(results, n, "ratio")
        fetch.add("8 MiB body", num(counter(results, n, "ms"), 1), num(counter(results, n, "ref_ms"), 1),
                  num(body_ratio, 2), *verdicts.judge(body_ratio, BODY_GOAL, f"≤ {BODY_GOAL}× plain", n))

    build = Table("Report builds (core): the document model",
                  f"Against appending the same items to a fresh document (replay). ×{USUAL}→{LARGEST}: the "
                  f"{LARGEST}-pupil time over the {USUAL}-pupil one (linear: ≤ {LARGEST / USUAL:.1f}). Medians.",
                  ["report", "pupils", "ms", "replay ms", "ratio", "items", f"×{USUAL}→{LARGEST}"])
    for r, p, n in report_rows(results, "build"):
        ms, usual = counter(results, n, "ms"), counter(results, f"build/{r}/{USUAL}", "ms")
        growth = num(ms / usual, 2) if p == LARGEST and ms and usual else ""
        build.add(r, p, num(ms, 2), num(counter(results, n, "ref_ms"), 3), num(counter(results, n, "ratio"), 0),
                  num(counter(results, n, "items"), 0), growth)

    charts = Table("Chart pictures, per chart",
                   "Every chart of the report's document at the size the document gives it: recorded (built, "
                   "laid out, painted into a picture) and replayed into a PDF, each against a plain picture of "
                   "the same texts and bars drawn straight with QPainter. Medians.",
                   ["report", "pupils", "charts", "record ms", "plain ms", "ratio", "replay ms", "plain ms",
                    "ratio", "picture KiB"])
    for r, p, n in report_rows(results, "chart_picture"):
        replay = f"chart_replay/{r}/{p}"
        charts.add(r, p, num(counter(results, n, "charts"), 0), num(counter(results, n, "ms"), 2),
                   num(counter(results, n, "ref_ms"), 2), num(counter(results, n, "ratio"), 1),
                   num(counter(results, replay, "ms"), 2), num(counter(results, replay, "ref_ms"), 2),
                   num(counter(results, replay, "ratio"), 1), num(counter(results, n, "picture_kib"), 0))

    columns = ["report", "pupils", "ms", "first ms", "plain ms", "ratio"]
    if instructions:
        columns += ["G instr", "first G"]
    layout = Table("Report window: open to laid out (offscreen)",
                   "Prepare, make the window, show, both views laid out; against the document's plain text in a "
                   "browser of the same size. Median of 5 opens in one fresh process; the goal is judged on the "
                   "median, the first open is shown beside it" +
                   ("; G instr: instructions of a repeat open and of the first, counted by callgrind." if instructions
                    else "."), columns + ["goal", "met"])
    for r, p, n in report_rows(results, "layout"):
        ms = counter(results, n, "ms")
        goal = verdicts.judge(ms, LAYOUT_GOAL_MS, f"≤ {LAYOUT_GOAL_MS} ms", n) if goal_size(p) else ("", "")
        row = [r, p, num(ms), num(counter(results, n, "first_ms")), num(counter(results, n, "ref_ms")),
               num(counter(results, n, "ratio"), 2)]
        if instructions:
            row += [giga(zone(results, n, "layout-repeat")), giga(zone(results, n, "layout-first"))]
        layout.add(*row, *goal)

    columns = ["report", "pupils", "ms", "plain ms", "ratio"]
    if instructions:
        columns += ["narrower G", "wider G"]
    resize = Table("Report window: narrowed and widened again (offscreen)",
                   "The opened window made 160 pixels narrower, then as wide again, each width laid out whole; "
                   "against the document's plain text in a browser resized alike. Median of 5 in one fresh "
                   "process" + ("; G: instructions of the second narrowing and widening, counted by callgrind."
                                if instructions else "."), columns)
    for r, p, n in report_rows(results, "resize"):
        row = [r, p, num(counter(results, n, "ms")), num(counter(results, n, "ref_ms")),
               num(counter(results, n, "ratio"), 2)]
        if instructions:
            row += [giga(zone(results, n, "resize-narrower")), giga(zone(results, n, "resize-wider"))]
        resize.add(*row)

    columns = ["report", "pupils", "first ms", "repeat ms", "floor ms", "first/floor"]
    if instructions:
        columns += ["first G", "repeat G", "floor G", "first/floor G"]
    printing = Table("Print to PDF: the first print, repeat prints and the floor",
                     "The document the window shows, printed as \"Печать\" prints it (A4, 20 mm margins). First: "
                     "the first print right after the window opened, charts not drawn before. Repeat: charts "
                     "recorded (as idle time records them), median of 5 prints. Floor: the report's plain text "
                     "printed plus the same chart pictures written to a PDF with no layout, median of 5. Each "
                     f"case in {PRINT_PROCESSES} fresh processes, medians over them" +
                     ("; G: instructions counted by callgrind, which judge the first-print goal." if instructions
                      else "."),
                     columns + ["PDF KiB", "goal", "met"])
    for r, p, n in report_rows(results, "print"):
        first, repeat = counter(results, n, "first_ms"), counter(results, n, "ms")
        first_ratio = counter(results, n, "first_ratio")
        first_g, floor_g = zone(results, n, "print-first"), zone(results, n, "print-floor")
        goals = []
        if r in FIRST_PRINT_REPORTS:
            judged = ratio(first_g, floor_g) if instructions and floor_g else first_ratio
            goals.append(verdicts.judge(judged, FIRST_PRINT_GOAL, f"first ≤ {FIRST_PRINT_GOAL}× floor", n))
        if goal_size(p):
            goals.append(verdicts.judge(repeat, PRINT_GOAL_MS, f"repeat ≤ {PRINT_GOAL_MS} ms", n))
        pdf = counter(results, n, "pdf_KiB")
        goals.append(verdicts.judge(pdf, PDF_GOAL_KIB, f"PDF ≤ {PDF_GOAL_KIB} KiB", n))
        row = [r, p, num(first), num(repeat), num(counter(results, n, "ref_ms")), num(first_ratio, 2)]
        if instructions:
            row += [giga(first_g), giga(zone(results, n, "print-repeat")), giga(floor_g),
                    num(ratio(first_g, floor_g), 2)]
        row.append(num(pdf, 0))
        printing.add(*row, "; ".join(g for g, _ in goals if g), ", ".join(v for _, v in goals if v))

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
            g1 = verdicts.judge(one_peak, ONE_REPORT_GOAL_MIB, f"≤ {ONE_REPORT_GOAL_MIB}", one) if goal_size(p) else ("", "")
            g10 = verdicts.judge(ten_peak, TEN_REPORTS_GOAL_MIB, f"≤ {TEN_REPORTS_GOAL_MIB}", ten) if goal_size(p) else ("", "")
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

    for t in (fetch, build, charts, layout, resize, printing, memory, start):
        t.print()
    if verdicts.total:
        print(f"\nGoals met: {verdicts.met} of {verdicts.total}")
    for missed in verdicts.missed:
        print(f"- NOT MET: {missed}")


def main():
    args = [a for a in sys.argv[1:] if a != "--instructions"]
    instructions = len(args) < len(sys.argv) - 1
    if not args:
        sys.exit(__doc__)
    if instructions and subprocess.run(["which", "valgrind"], capture_output=True).returncode != 0:
        sys.exit("--instructions needs valgrind (apt-get install valgrind)")
    build_dir = args[0]
    pick = re.compile(args[1] if len(args) > 1 else "")
    source = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    commit = subprocess.run(["git", "-C", source, "log", "-1", "--format=%h %s"], capture_output=True,
                            text=True).stdout.strip()
    load_before = os.getloadavg()[0]
    results = collect(build_dir, pick, instructions)
    load_after = os.getloadavg()[0]
    print(f"## Talveria benchmarks, {datetime.datetime.now():%Y-%m-%d %H:%M}\n")
    print(f"Commit {commit}; {os.cpu_count()} CPUs, load average {load_before:.1f} at the start and "
          f"{load_after:.1f} at the end (a busy machine slows the ms columns; the ratios to each plain "
          "reference move less" + ("; instruction counts hardly at all)." if instructions else ")."))
    scale = os.environ.get("QT_SCALE_FACTOR")
    if scale:
        print(f"\nWindows at QT_SCALE_FACTOR={scale} on the benchmarks' 1920 × 1080 screen.")
    print_tables(results, instructions)


if __name__ == "__main__":
    main()
