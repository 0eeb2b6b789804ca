#!/usr/bin/env python3
"""Plants single-point faults in src/ one at a time and runs the suite on each.

A fault that compiles and passes every unit and golden test is a survivor:
either the suite lets a real change of behaviour through, or the change is
equivalent (it cannot change what the program prints or does). Equivalent
ones are listed, each with its reason, in tools/mutants-equivalent.txt, and
are labelled as such; every other survivor is a gap in the suite.

The sites are found in a fixed order and a seeded sample is drawn from them,
so a run is reproducible: the same sources, seed and count give the same
faults. Each worker has its own copy of the tree under build/mutants/ with an
incremental Ninja build; the real src/ is never written.

    tools/mutants.py [--count N] [--seed S] [--workers W] [--list] [--only ID...]

The survivors and the figures are printed and kept in build/mutants/report.txt;
build/mutants/results.tsv lists every fault with its outcome and the tests that
failed on it. The exit status is 1 when a survivor is not known as equivalent.
"""

import argparse
import hashlib
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import threading
import time
from dataclasses import dataclass
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
WORK = ROOT / "build" / "mutants"
EQUIVALENTS = ROOT / "tools" / "mutants-equivalent.txt"
# The copy is the whole tree but for what builds and version control keep.
LEFT_OUT = {"build", ".git", ".cache"}
# Each worker builds with one job, so the machine's cores bound the useful number.
MAX_WORKERS = os.cpu_count() or 1
BUILD_TIMEOUT = 180  # a header fault rebuilds most of the tree
TEST_TIMEOUT = 60    # a fault can make a loop endless


@dataclass
class Mutant:
    path: str       # relative to the root
    line: int       # 1-based
    kind: str
    before: str     # the changed piece of the line
    after: str
    original: str   # the whole line, without its newline
    mutated: str
    scope: str = ""  # the definition the line stands in, and which of its equal lines it is

    @property
    def ident(self):
        # Stable while the line keeps its words and its place among the equal
        # lines of its definition: lines moved, reflowed or added around it,
        # and blanks changed within it, leave it as it is.
        key = f"{self.path}\0{self.scope}\0{words(self.original)}\0{words(self.mutated)}"
        return hashlib.sha1(key.encode()).hexdigest()[:10]

    def describe(self):
        return f"{self.path}:{self.line}: {self.kind}: `{self.before}` -> `{self.after}`"


# --- finding the sites -------------------------------------------------------

def words(line):
    """The line with its blanks folded, so that a reformatting keeps its ids."""
    return " ".join(line.split())


# A line that opens a definition at the top of a file or a class: a function,
# a table, a type. Its name keys the faults planted in the lines below it.
DEFINITION = re.compile(r"^(?:  )?(?!(?:if|for|while|switch|return|case|else)\b)[A-Za-z_~][^;]*[({=]\s*$|"
                        r"^(?:  )?(?:struct|class|enum|union|namespace)\b")


def definition_of(code_line):
    """The words that name the definition a line opens, or None."""
    if not DEFINITION.match(code_line):
        return None
    return words(code_line.split("(")[0].split("=")[0].split("{")[0]) or None

def code_mask(text):
    """The text with comments, strings and character literals blanked out,
    positions kept, so that the patterns below only ever see code."""
    out = list(text)
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            while i < n and text[i] != "\n":
                out[i] = " "
                i += 1
        elif text.startswith("/*", i):
            while i < n and not text.startswith("*/", i):
                if text[i] != "\n":
                    out[i] = " "
                i += 1
            for k in range(i, min(i + 2, n)):
                out[k] = " "
            i += 2
        elif c in "\"'":
            out[i] = " "
            i += 1
            while i < n and text[i] != c:
                if text[i] == "\\":
                    out[i] = " "
                    i += 1
                if i < n and text[i] != "\n":
                    out[i] = " "
                i += 1
            if i < n:
                out[i] = " "
            i += 1
        else:
            i += 1
    return "".join(out)


# Binary operators are written with a blank on each side throughout src/, and
# template brackets, pointers and references never are: the blanks tell them apart.
SWAPS = {
    "comparison": {" < ": [" <= ", " > "], " <= ": [" < ", " > "], " > ": [" >= ", " < "],
                   " >= ": [" > ", " < "], " == ": [" != "], " != ": [" == "]},
    "arithmetic": {" + ": [" - "], " - ": [" + "], " * ": [" / "], " / ": [" * "], " % ": [" / "],
                   " += ": [" -= "], " -= ": [" += "]},
    "logical": {" && ": [" || "], " || ": [" && "]},
}
BOOLEANS = {"true": "false", "false": "true"}
INT_LITERAL = re.compile(r"(?<![\w.])(\d+)([uUlL]*)(?![\w.])")
CONDITION = re.compile(r"\b(if|while) \(")
STATEMENT = re.compile(
    r"^(?:\+\+|--)?[A-Za-z_]\w*(?:(?:\.|->|::)[A-Za-z_]\w*|\[[^\]]*\])*\s*(?:\(|=(?!=)|\+=|-=|\+\+|--)")
# Lines that are not behaviour: preprocessor lines, compile-time checks, and
# the catalogue's data rows, which the independent listing checks whole.
SKIP_LINE = re.compile(r"^\s*(#|static_assert|\{\d+, \")")


def matching_paren(code, open_index):
    depth = 0
    for k in range(open_index, len(code)):
        if code[k] == "(":
            depth += 1
        elif code[k] == ")":
            depth -= 1
            if depth == 0:
                return k
    return -1


def line_sites(path, number, line, code):
    def mutant(kind, start, end, replacement):
        mutated = line[:start] + replacement + line[end:]
        return Mutant(path, number, kind, line[start:end].strip() or line[start:end], replacement.strip(),
                      line, mutated)

    sites = []
    for kind, table in SWAPS.items():
        for op, replacements in table.items():
            for m in re.finditer(re.escape(op), code):
                for r in replacements:
                    sites.append(mutant(kind, m.start(), m.end(), r))
    for word, other in BOOLEANS.items():
        for m in re.finditer(rf"\b{word}\b", code):
            sites.append(mutant("boolean", m.start(), m.end(), other))
    for m in INT_LITERAL.finditer(code):
        value, suffix = int(m.group(1)), m.group(2)
        for changed in (value + 1, value - 1):
            if changed >= 0:
                sites.append(mutant("constant", m.start(), m.end(), f"{changed}{suffix}"))
    for m in CONDITION.finditer(code):
        open_index = m.end() - 1
        close = matching_paren(code, open_index)
        if close < 0:
            continue
        inner = line[open_index + 1:close]
        mutated = line[:open_index + 1] + f"!({inner})" + line[close:]
        sites.append(Mutant(path, number, "condition", f"{m.group(1)} ({inner})", f"{m.group(1)} (!({inner}))",
                            line, mutated))
    stripped = code.strip()
    # Deleted and defaulted members are declarations, not statements.
    if (stripped.endswith(";") and stripped.count("(") == stripped.count(")")
            and not re.search(r"= (delete|default);$", stripped)
            and (STATEMENT.match(stripped) or stripped in ("return;", "break;", "continue;"))):
        sites.append(Mutant(path, number, "statement", line.strip(), "(dropped)", line, ""))
    return sites


def find_sites():
    sites = []
    for file in sorted((ROOT / "src").rglob("*")):
        if file.suffix not in (".cpp", ".h") or file.name.endswith("_test.cpp"):
            continue
        rel = str(file.relative_to(ROOT))
        text = file.read_text()
        lines = text.split("\n")
        code_lines = code_mask(text).split("\n")
        seen = {}
        scope = ""
        for index, (line, code) in enumerate(zip(lines, code_lines)):
            scope = definition_of(code) or scope
            if SKIP_LINE.match(line) or not code.strip():
                continue
            for m in line_sites(rel, index + 1, line, code):
                # Equal lines of one definition are told apart by their order in it.
                key = (scope, words(m.original), words(m.mutated))
                seen[key] = seen.get(key, 0) + 1
                m.scope = f"{scope}\0{seen[key]}"
                sites.append(m)
    return sites


# --- running them ------------------------------------------------------------

RUNNING = set()  # the process groups of the commands now running


def run(command, cwd, timeout, log=None):
    """(passed, timed out): whether the command exits 0 within the timeout;
    its whole process group is killed when it does not finish. Its output
    goes to the file log when one is given."""
    sink = open(log, "w") if log else subprocess.DEVNULL
    process = subprocess.Popen(command, cwd=cwd, stdout=sink, stderr=subprocess.STDOUT,
                               start_new_session=True)
    if log:
        sink.close()
    RUNNING.add(process.pid)
    try:
        return process.wait(timeout=timeout) == 0, False
    except subprocess.TimeoutExpired:
        os.killpg(process.pid, signal.SIGKILL)
        process.wait()
        return False, True
    finally:
        RUNNING.discard(process.pid)


def stop(signum, _frame):
    """Ends the builds and tests this run started, and the run."""
    for group in list(RUNNING):
        try:
            os.killpg(group, signal.SIGKILL)
        except ProcessLookupError:
            pass
    os._exit(128 + signum)


# A header fault rebuilds every test file, and GoogleTest's header is most
# of what each costs: the copies build it once, as a precompiled header.
# The project's own build is left as it is.
PRECOMPILE = """cmake_language(DEFER DIRECTORY "${CMAKE_SOURCE_DIR}" CALL
  target_precompile_headers animal_check_tests PRIVATE <gtest/gtest.h>)
"""


def sync_tree(worker_dir):
    """Copies the files of the real tree that differ into the worker's copy,
    leaving the others (and their times) alone so the build stays incremental."""
    tree = worker_dir / "tree"
    for source in sorted(ROOT.iterdir()):
        if source.name in LEFT_OUT:
            continue
        part = source.name
        if source.is_file():
            pairs = [(source, tree / part)]
        else:
            pairs = [(f, tree / f.relative_to(ROOT)) for f in source.rglob("*") if f.is_file()]
        for src, dst in pairs:
            if dst.exists() and dst.read_bytes() == src.read_bytes():
                continue
            dst.parent.mkdir(parents=True, exist_ok=True)
            shutil.copyfile(src, dst)
    return tree


class Worker:
    def __init__(self, number):
        self.dir = WORK / f"worker{number}"
        self.tree = sync_tree(self.dir)
        self.build = self.dir / "build"
        self.current = None  # the path whose copy now holds a fault

    def prepare(self):
        precompile = WORK / "precompile.cmake"
        precompile.write_text(PRECOMPILE)
        # Checked indexing stands in for the sanitizer build of make test,
        # which stops a fault that indexes past a fixed array.
        ok, _ = run(["cmake", "-S", str(self.tree), "-B", str(self.build), "-G", "Ninja",
                     "-DCMAKE_BUILD_TYPE=Debug", "-DCMAKE_CXX_COMPILER=g++", "-DCMAKE_C_COMPILER=gcc",
                     "-DCMAKE_CXX_FLAGS_DEBUG=-O0 -D_GLIBCXX_ASSERTIONS", f"-DCMAKE_PROJECT_INCLUDE={precompile}"],
                    self.dir, 300)
        if not ok:
            return "configure failed"
        if not run(["ninja", "-j1"], self.build, 900)[0]:
            return "the unchanged tree does not build"
        if not self.tests_pass()[0]:
            return "the unchanged tree fails its tests"
        return None

    def tests_pass(self):
        # The unit tests in one process first (quick, and most faults fail
        # there), then the golden cases.
        ok, timed_out = run([str(self.build / "tests" / "animal_check_tests"), "--gtest_brief=1"], self.build,
                            TEST_TIMEOUT, self.dir / "unit.log")
        if not ok:
            return False, timed_out
        return run(["ctest", "-R", r"^golden\.", "--stop-on-failure", "--timeout", "20"], self.build, TEST_TIMEOUT,
                   self.dir / "golden.log")

    def failed_tests(self):
        """The tests that failed in the last run, for the list of results."""
        names = []
        for log, pattern in (("unit.log", r"^\[  FAILED  \] (\w+\.\w+)"), ("golden.log", r"(golden\.\w+) \(Failed\)")):
            path = self.dir / log
            if path.exists():
                names += re.findall(pattern, path.read_text(errors="replace"), re.M)
            path.unlink(missing_ok=True)
        return sorted(set(names))

    def restore(self):
        if self.current is not None:
            shutil.copyfile(ROOT / self.current, self.tree / self.current)
            self.current = None

    def try_mutant(self, m):
        if self.current not in (None, m.path):
            self.restore()
        original = (ROOT / m.path).read_text().split("\n")
        original[m.line - 1] = m.mutated
        (self.tree / m.path).write_text("\n".join(original))
        self.current = m.path
        built, timed_out = run(["ninja", "-j1"], self.build, BUILD_TIMEOUT)
        if not built:
            return ("timeout" if timed_out else "stillborn"), []
        passed, timed_out = self.tests_pass()
        failed = self.failed_tests()
        if passed:
            return "survived", failed
        return ("timeout" if timed_out else "killed"), failed


def load_equivalents():
    reasons = {}
    if EQUIVALENTS.exists():
        for line in EQUIVALENTS.read_text().splitlines():
            if line.strip() and not line.startswith("#"):
                ident, _, rest = line.partition(" ")
                reasons[ident] = rest.strip()
    return reasons


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--count", type=int, default=400, help="faults to plant (default 400; 0 for all)")
    parser.add_argument("--seed", type=int, default=17, help="seed of the sample (default 17)")
    parser.add_argument("--workers", type=int, default=4, help=f"parallel copies (default 4, at most {MAX_WORKERS})")
    parser.add_argument("--list", action="store_true", help="list the sampled faults without running them")
    parser.add_argument("--only", nargs="+", metavar="ID", help="run only the faults with these ids")
    args = parser.parse_args()
    signal.signal(signal.SIGPIPE, signal.SIG_DFL)  # a listing piped into head ends quietly
    workers = max(1, min(args.workers, MAX_WORKERS))

    sites = find_sites()
    if args.only:
        sample = [m for m in sites if m.ident in set(args.only)]
    elif args.count <= 0 or args.count >= len(sites):
        sample = sites
    else:
        sample = random.Random(args.seed).sample(sites, args.count)
    # Faults of one file run back to back, so a copy rebuilds a file only when it moves on.
    sample.sort(key=lambda m: (m.path, m.line, m.kind, m.after))
    print(f"{len(sites)} sites in src/, {len(sample)} faults planted (seed {args.seed}, {workers} workers)")
    if args.list:
        for m in sample:
            print(f"{m.ident} {m.describe()}")
        return 0

    signal.signal(signal.SIGINT, stop)
    signal.signal(signal.SIGTERM, stop)
    started = time.monotonic()
    WORK.mkdir(parents=True, exist_ok=True)
    pool = [Worker(n) for n in range(min(workers, len(sample)))]
    problems = []
    threads = [threading.Thread(target=lambda w=w: problems.append(w.prepare())) for w in pool]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    if any(problems):
        print("cannot start:", "; ".join(p for p in problems if p), file=sys.stderr)
        return 2

    equivalents = load_equivalents()
    results = {}
    killers = {}  # the tests that failed on each fault
    lock = threading.Lock()
    queue = list(sample)

    def work(worker):
        while True:
            with lock:
                if not queue:
                    break
                m = queue.pop(0)
            outcome, failed = worker.try_mutant(m)
            with lock:
                results[m.ident + m.describe()] = (m, outcome)
                killers[m.ident + m.describe()] = failed
                done = len(results)
                shown = "equivalent" if outcome == "survived" and m.ident in equivalents else outcome
                if shown == "survived" or done % 25 == 0:
                    print(f"[{done}/{len(sample)}] {shown}: {m.describe()}", flush=True)
        worker.restore()

    threads = [threading.Thread(target=work, args=(w,)) for w in pool]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    elapsed = time.monotonic() - started

    counts = {}
    survivors = []
    for m, outcome in results.values():
        if outcome == "survived" and m.ident in equivalents:
            outcome = "equivalent"
        counts[outcome] = counts.get(outcome, 0) + 1
        if outcome in ("survived", "equivalent"):
            survivors.append((m, outcome))
    survivors.sort(key=lambda s: (s[1], s[0].path, s[0].line))

    lines = []
    for m, outcome in survivors:
        note = f"  -- equivalent: {equivalents[m.ident]}" if outcome == "equivalent" else ""
        lines.append(f"{outcome:10} {m.ident} {m.describe()}{note}")
        lines.append(f"{'':10}   {m.mutated.strip() or '(line dropped)'}")
    planted = len(sample)
    summary = (f"planted {planted}, killed {counts.get('killed', 0)}, timed out {counts.get('timeout', 0)}, "
               f"did not compile {counts.get('stillborn', 0)}, survived {counts.get('survived', 0)}, "
               f"equivalent {counts.get('equivalent', 0)}; {elapsed:.0f} s with {len(pool)} workers")
    report = "\n".join(["Survivors:"] + lines + [summary]) if lines else summary
    print(report)
    (WORK / "report.txt").write_text(report + "\n")
    # Every fault with its outcome and the tests that caught it, to see which
    # test pins what and to look into an outcome that seems wrong.
    rows = [f"{m.ident}\t{outcome}\t{m.describe()}\t{' '.join(killers[key])}"
            for key, (m, outcome) in sorted(results.items(), key=lambda kv: (kv[1][0].path, kv[1][0].line))]
    (WORK / "results.tsv").write_text("\n".join(rows) + "\n")
    return 1 if counts.get("survived", 0) else 0


if __name__ == "__main__":
    sys.exit(main())
