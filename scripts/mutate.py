#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The TRAVEN developers
#
# SPDX-License-Identifier: MIT

"""Plants one fault at a time in the C++ sources and runs the tests that
cover each, to find the faults the tests would miss: a mutation run.

    scripts/mutate.py [--files FILE...] [--base COMMIT] [--jobs N]
                      [--timeout SECONDS] [--build-dir DIR] [--list]

Each fault is one change to one line: a condition negated, a comparison or
boundary operator changed, && and || swapped, true and false swapped, a
whole number moved by one, or a statement (a return, a call, an early exit)
removed. Without --files, every .cpp of game/, windows/, windowsystem/ and
app/; with --base, only the lines changed since that commit, which is what a
reviewer wants. Each worker has a copy of the tree and a build tree of its
own, configured once and built again incrementally for each mutant; a
mutant that does not build is not counted. The tests of a file are the unit
and widget tests, with the end-to-end tests of the default desktop for a
file that mostly those reach. Before any mutant, the tests run once on the tree as
it is, and must pass; each mutant's tests then stop at --timeout seconds
(by default ten times that clean run's, and at least 30), which counts as
caught. The surviving mutants, as file, line and diff, go to
DIR/survivors.txt and to the output, with the time the run took.

A survivor that no test can or should catch is written down in
tests/surviving-mutants.txt with the reason, and not reported again: each
entry is a survivor's report (the line before it, the line, the mutant;
its line number is not read, since lines move), then a line "why: ..." and
a blank line. An entry that matches no
mutant of a file that was mutated whole is reported as stale."""

import argparse
import concurrent.futures
import filecmp
import os
import re
import signal
import shutil
import subprocess
import sys
import time

SOURCE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
WRITTEN_DOWN = os.path.join(SOURCE, "tests", "surviving-mutants.txt")
FOLDERS = ("game", "windows", "windowsystem", "app")
# Files that mostly the end-to-end tests reach: the window system's own
# calls, the start-up, the platform under the click, and what only a real
# screen shows (the controls' colours as painted, the result window's first
# showing, the translation a locale loads). Their tests are those, with the
# unit and widget tests, which reach some of their lines.
MOSTLY_END_TO_END = {
    "app/application.cpp", "app/main.cpp", "app/errorreport.cpp", "app/displayfailure.cpp",
    "app/playeroutput_posix.cpp", "app/form2onfirstuse.cpp", "app/translation.cpp",
    "windowsystem/x11display.cpp", "windowsystem/x11windowsystems.cpp",
    "windowsystem/windowsystem.cpp", "windowsystem/thisdesktop_linux.cpp",
    "windowsystem/keyrepeat.cpp", "windows/qtgameplatform.cpp", "windows/controls.cpp",
}
UNIT_TESTS = ["-L", "unit"]
WITH_END_TO_END_TESTS = ["-L", "^(unit|e2e)$", "-E", "_under_load$"]

# (pattern, replacement, what): each match of the pattern in a line is a
# mutant of its own.
OPERATORS = [
    (r"==", "!=", "== made !="),
    (r"!=", "==", "!= made =="),
    # Comparisons stand between spaces, as clang-format lays them out;
    # a template's brackets do not.
    (r"(?<= )<=(?= )", "<", "<= made <"),
    (r"(?<= )>=(?= )", ">", ">= made >"),
    (r"(?<= )<(?= )", "<=", "< made <="),
    (r"(?<= )>(?= )", ">=", "> made >="),
    (r"&&", "||", "&& made ||"),
    (r"\|\|", "&&", "|| made &&"),
    (r"\btrue\b", "false", "true made false"),
    (r"\bfalse\b", "true", "false made true"),
    (r"!(?=[A-Za-z_(])", "", "a negation dropped"),
    (r"(?<![\w.])(\d+)(?![\w.])", None, "a number moved by one"),
]
# A statement that can go without the line failing to build: a return, a
# call, an assignment or an early exit, ending on its own line.
REMOVABLE = re.compile(r"^\s*(return\b[^;]*;|if \(.*\)\s*(return|break|continue)\b[^;]*;|"
                       r"[\w:.>\-\[\]]+(\(.*\)|\s*[-+*/|&]?=\s*.+);)\s*$")


def code_part(line):
    """The line without a comment after its code, and whether it is code at
    all: a comment line, a preprocessor line or an include is not."""
    stripped = line.strip()
    if not stripped or stripped.startswith(("//", "#", "*", "/*")):
        return None
    return line.split("//", 1)[0]


def in_string(line, at):
    # Whether the position lies inside a string or character literal.
    quotes = 0
    escaped = False
    for char in line[:at]:
        if escaped:
            escaped = False
        elif char == "\\":
            escaped = True
        elif char in "\"'":
            quotes += 1
    return quotes % 2 == 1


def mutants_of_line(line):
    """(mutated line, what) for each fault planted in one line."""
    code = code_part(line)
    if code is None or "template" in code or "operator" in code:
        return []
    found = []
    for pattern, replacement, what in OPERATORS:
        for match in re.finditer(pattern, code):
            if in_string(code, match.start()) or "#include" in code:
                continue
            if replacement is None:
                number = int(match.group(1))
                for moved in (number + 1, number - 1):
                    if moved >= 0:
                        found.append((line[:match.start()] + str(moved) + line[match.end():],
                                      f"{number} made {moved}"))
                continue
            found.append((line[:match.start()] + replacement + line[match.end():], what))
    if REMOVABLE.match(code) and not code.strip().startswith("return;"):
        indent = line[:len(line) - len(line.lstrip())]
        found.append((indent + ";\n", "a statement removed"))
    return found


def changed_lines(path, base):
    """The numbers of the lines of path changed since base; None for all."""
    if base is None:
        return None
    diff = subprocess.run(["git", "-C", SOURCE, "diff", "-U0", base, "--", path],
                          capture_output=True, text=True, check=True).stdout
    lines = set()
    for start, count in re.findall(r"^@@ -\S+ \+(\d+)(?:,(\d+))? @@", diff, re.M):
        first, many = int(start), int(count) if count else 1
        lines.update(range(first, first + many))
    return lines


def all_mutants(files, base):
    mutants = []
    for path in files:
        wanted = changed_lines(path, base)
        with open(os.path.join(SOURCE, path)) as source:
            lines = source.readlines()
        for number, line in enumerate(lines, 1):
            if wanted is not None and number not in wanted:
                continue
            for mutated, what in mutants_of_line(line):
                # The line before, which tells apart two lines alike.
                before = lines[number - 2] if number > 1 else ""
                mutants.append((path, number, line, mutated, what, before))
    return mutants


def written_down():
    """{(path, line before, line, mutated line): why}, each line stripped,
    from WRITTEN_DOWN."""
    entries = {}
    with open(WRITTEN_DOWN) as listed:
        lines = [line.rstrip("\n") for line in listed if not line.startswith("#")]
    # An entry is five lines: its report's heading, the line before (which
    # an editor may leave empty), the line, the mutant and its why.
    heading = re.compile(r"[\w/.-]+\.cpp:\d*: ")
    at = 0
    while at < len(lines):
        if not lines[at].strip():
            at += 1
            continue
        entry = lines[at:at + 5]
        if (len(entry) < 5 or not heading.match(entry[0]) or entry[1][:1] not in ("", " ")
                or entry[2][:1] != "-" or entry[3][:1] != "+" or not entry[4].startswith("why: ")):
            sys.exit(f"mutate: {WRITTEN_DOWN}, entry at '{lines[at]}': not a survivor's "
                     "report followed by 'why: ...'")
        path = entry[0].split(":", 1)[0]
        key = (path, entry[1].strip(), entry[2][1:].strip(), entry[3][1:].strip())
        entries[key] = entry[4][len("why: "):]
        at += 5
    return entries


def key(mutant):
    path, _, line, mutated, _, before = mutant
    return (path, before.strip(), line.strip(), mutated.strip())


class Worker:
    """A copy of the tree and a build tree of its own."""

    def __init__(self, root, index):
        self.tree = os.path.join(root, f"tree-{index}")
        self.build = os.path.join(root, f"build-{index}")
        # The tree as the source tree has it now, tests included; a file
        # that has not changed since an earlier run stays, and so does its
        # build.
        files = subprocess.run(["git", "-C", SOURCE, "ls-files", "-z"], capture_output=True,
                               check=True).stdout.decode().split("\0")
        for name in filter(None, files):
            source, target = os.path.join(SOURCE, name), os.path.join(self.tree, name)
            if os.path.isfile(source) and not (os.path.isfile(target)
                                               and filecmp.cmp(source, target)):
                os.makedirs(os.path.dirname(target), exist_ok=True)
                shutil.copy2(source, target)
        # A function that a mutant lets end without its value does not
        # build: what it returns then is whatever a register held, not a
        # fault a program could have.
        subprocess.run(["cmake", "-S", self.tree, "-B", self.build, "-G", "Ninja",
                        "-DCMAKE_BUILD_TYPE=Debug", "-DCMAKE_CXX_FLAGS=-Werror=return-type"],
                       check=True, stdout=subprocess.DEVNULL)
        subprocess.run(["cmake", "--build", self.build], check=True, stdout=subprocess.DEVNULL)

    def sync(self, files):
        # The files to mutate as they are in the source tree now.
        for path in files:
            shutil.copy2(os.path.join(SOURCE, path), os.path.join(self.tree, path))

    def test(self, path, timeout):
        """Whether the tests of path pass, run at most timeout seconds. A
        test that the time limit stops goes with all it started."""
        tests = WITH_END_TO_END_TESTS if path in MOSTLY_END_TO_END else UNIT_TESTS
        ctest = subprocess.Popen(["ctest", "--test-dir", self.build, "--stop-on-failure", *tests],
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                 start_new_session=True)
        try:
            return ctest.wait(timeout) == 0
        except subprocess.TimeoutExpired:
            os.killpg(ctest.pid, signal.SIGKILL)
            ctest.wait()
            return False

    def run(self, mutant, timeout):
        """'survived', 'caught' or 'did not build'."""
        path, number, line, mutated, *_ = mutant
        target = os.path.join(self.tree, path)
        with open(target) as source:
            lines = source.readlines()
        original = lines[number - 1]
        lines[number - 1] = mutated
        with open(target, "w") as source:
            source.writelines(lines)
        try:
            if subprocess.run(["cmake", "--build", self.build], stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL).returncode != 0:
                return "did not build"
            return "survived" if self.test(path, timeout) else "caught"
        finally:
            lines[number - 1] = original
            with open(target, "w") as source:
                source.writelines(lines)
            # The original's build again, for the next mutant's.
            os.utime(target)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--files", nargs="*", help="sources, relative to the tree")
    parser.add_argument("--base", help="mutate only the lines changed since this commit")
    parser.add_argument("--jobs", type=int, default=len(os.sched_getaffinity(0)))
    parser.add_argument("--timeout", type=int, help="seconds a mutant's tests get")
    parser.add_argument("--build-dir", default=os.path.join(SOURCE, "build-mutate"))
    parser.add_argument("--list", action="store_true", help="list the mutants and stop")
    args = parser.parse_args()
    started = time.monotonic()
    files = args.files or sorted(
        os.path.join(folder, name) for folder in FOLDERS
        for name in os.listdir(os.path.join(SOURCE, folder))
        # What only the Windows build compiles has its tests under wine; the
        # icons' exporter is make icons' tool, whose pictures are kept in
        # the tree and checked there (test_appicon), not made by a build.
        if name.endswith(".cpp") and not name.endswith("_windows.cpp")
        and name != "export_icon.cpp")
    mutants = all_mutants(files, args.base)
    known = written_down()
    planted = {key(mutant) for mutant in mutants}
    stale = [] if args.base else [entry for entry in known
                                  if entry[0] in files and entry not in planted]
    for path, before, line, mutated in stale:
        print(f"mutate: stale in {WRITTEN_DOWN}: {path}\n {before}\n-{line}\n+{mutated}")
    written = [mutant for mutant in mutants if key(mutant) in known]
    mutants = [mutant for mutant in mutants if key(mutant) not in known]
    if args.list:
        for path, number, _, mutated, what, _ in mutants:
            print(f"{path}:{number}: {what}: {mutated.strip()}")
        print(f"{len(mutants)} mutants")
        return 0
    if not mutants:
        print(f"mutate: no mutant to run; {len(written)} are written down as surviving")
        return 1 if stale else 0
    os.makedirs(args.build_dir, exist_ok=True)
    jobs = max(1, min(args.jobs, len(mutants)))
    print(f"mutate: {len(mutants)} mutants of {len(files)} files, {jobs} workers; "
          f"{len(written)} more are written down as surviving", flush=True)
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        workers = list(pool.map(lambda index: Worker(args.build_dir, index), range(jobs)))
    for worker in workers:
        worker.sync(files)
    # The tests as they are: a mutant is caught only by tests that pass
    # without it.
    timeouts = {}
    for end_to_end in {path in MOSTLY_END_TO_END for path, *_ in mutants}:
        sample = next(path for path, *_ in mutants if (path in MOSTLY_END_TO_END) == end_to_end)
        clean_started = time.monotonic()
        if not workers[0].test(sample, 3600):
            sys.exit(f"mutate: the tests of {sample} fail without any mutant; mend them first")
        clean = time.monotonic() - clean_started
        timeouts[end_to_end] = args.timeout or max(30, round(10 * clean))
    results = {}
    queue = list(mutants)

    def work(worker):
        while queue:
            try:
                mutant = queue.pop()
            except IndexError:
                return
            result = worker.run(mutant, timeouts[mutant[0] in MOSTLY_END_TO_END])
            results[mutant[:2] + (mutant[3],)] = (mutant, result)
            if result == "survived":
                print(f"mutate: survived: {mutant[0]}:{mutant[1]}: {mutant[4]} "
                      f"({len(results)} of {len(mutants)} run)", flush=True)
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        list(pool.map(work, workers))
    survivors = [mutant for mutant, result in results.values() if result == "survived"]
    built = sum(1 for _, result in results.values() if result != "did not build")
    report = []
    for path, number, line, mutated, what, before in sorted(survivors, key=lambda m: m[:2]):
        report.append(f"{path}:{number}: {what}\n {before.rstrip()}\n-{line.rstrip()}\n"
                      f"+{mutated.rstrip()}\n")
    with open(os.path.join(args.build_dir, "survivors.txt"), "w") as out:
        out.write("\n".join(report))
    print("\n".join(report))
    minutes = (time.monotonic() - started) / 60
    print(f"mutate: {len(survivors)} of {built} mutants that built survived "
          f"({len(results) - built} did not build; {len(written)} more written down as "
          f"surviving), in {minutes:.1f} minutes; "
          f"the survivors are in {os.path.join(args.build_dir, 'survivors.txt')}")
    return 1 if survivors or stale else 0


if __name__ == "__main__":
    sys.exit(main())
