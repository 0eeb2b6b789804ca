#!/usr/bin/env python3
"""Prints the table of lint/name_case.cpp: Unicode's simple case folding
(the C and S rows of CaseFolding.txt) as runs of characters that fold by the
same difference, every character or every other one.

    tools/case_folding_table.py [CaseFolding.txt]

The file defaults to the one Debian's unicode-data package installs.
"""
import sys

path = sys.argv[1] if len(sys.argv) > 1 else "/usr/share/unicode/CaseFolding.txt"
folds = {}
version = "?"
with open(path, encoding="utf-8") as source:
    for line in source:
        if line.startswith("# CaseFolding-"):
            version = line[len("# CaseFolding-"):].strip().removesuffix(".txt")
        fields = [field.strip() for field in line.split("#")[0].split(";")]
        if len(fields) >= 3 and fields[1] in ("C", "S"):
            folds[int(fields[0], 16)] = int(fields[2], 16)

# Each run: first, last, step (1 or 2), and the difference to add.
runs = []
for code, folded in sorted(folds.items()):
    difference = folded - code
    if runs:
        first, last, step, last_difference = runs[-1]
        gap = code - last
        if difference == last_difference and gap in (1, 2) and (first == last or gap == step):
            runs[-1] = (first, code, gap, difference)
            continue
    runs.append((code, code, 1, difference))

print(f"// Unicode {version}, {len(folds)} characters in {len(runs)} runs.")
for first, last, step, difference in runs:
    print(f"    {{0x{first:04x}, 0x{last:04x}, {step}, {difference}}},")
