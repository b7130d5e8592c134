#!/usr/bin/env python3
"""Peak memory of gstz on a document of 10^6 municipality parts (99999 are kept, each part
beyond the limit is a warning of the library): check, xml --lenient and json --lenient against
summary, which reads the same document without checking. Prints the peak resident set of each
run and its ratio to summary's; the goal is at most 1.15.

    python3 bench/warning-memory.py [build/tools/gstz] [parts]
"""
import os
import subprocess
import sys
import tempfile

gstz = sys.argv[1] if len(sys.argv) > 1 else "build/tools/gstz"
parts = int(sys.argv[2]) if len(sys.argv) > 2 else 1000000


def document(path):
    part = ('{"Gemeinde": {"value": "%d"}, "BS": {"E4101002": {"value": "Gemeinde %d"}, '
            '"Zerl_MS": {"Zerl_Array": [{"Zerlegungsmassstab": {"value": "Zerl1"}, '
            '"E4101003": {"value": "%d"}}]}}}')
    with open(path, "w") as f:
        f.write('{"E21": {"Version": 2020, "GewSt1D_BS_Array": [\n')
        for i in range(1, parts + 1):
            f.write(part % (i, i, 1000 * i))
            f.write(",\n" if i < parts else "\n")
        f.write("]}}\n")


def peak(args):
    """The peak resident set of one run of gstz, in kB, and its exit code."""
    with open(os.devnull, "wb") as null:
        p = subprocess.Popen([gstz] + args, stdout=null, stderr=null)
        _, status, usage = os.wait4(p.pid, 0)
    return usage.ru_maxrss, os.waitstatus_to_exitcode(status)


with tempfile.TemporaryDirectory() as tmp:
    path = os.path.join(tmp, "parts.json")
    document(path)
    print("document: %d parts, %.1f MB" % (parts, os.path.getsize(path) / 1e6))
    base, _ = peak(["summary", path])
    print("%-20s %8.1f MB  1.00  (exit 0)" % ("summary", base / 1024))
    worst = 0.0
    for args in (["check"], ["xml", "--lenient"], ["json", "--lenient"]):
        kb, code = peak(args + [path])
        ratio = kb / base
        worst = max(worst, ratio)
        print("%-20s %8.1f MB  %.2f  (exit %d)" % (" ".join(args), kb / 1024, ratio, code))
    print("FIGURES largest ratio to summary: %.2f (goal 1.15)" % worst)
