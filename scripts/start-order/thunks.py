"""Places the thunks of the listed functions right after them in cmake/start-order.txt.

A call through a class's second base goes through a thunk that moves `this` and jumps to the function. The start's
recorder sees few of them run, so most were unlisted and each one lay among the code that the start never runs and brought in the
64 KB around it.
usage: thunks.py SYMBOLS ORDER    SYMBOLS as `nm --defined-only` lists the program's; ORDER is rewritten in place
"""
import re
import sys

call_offset = re.compile(r"^_ZT(?:h(?:n?\d+)_|v(?:n?\d+)_(?:n?\d+)_)")
thunks = {}
for line in open(sys.argv[1]):
    parts = line.split()
    if len(parts) >= 3 and parts[1] in "tTwW" and (offset := call_offset.match(parts[2])):
        thunks.setdefault("_Z" + parts[2][offset.end():], []).append(parts[2])
order = open(sys.argv[2]).read().split()
listed = set(order)
placed = []
for name in order:
    placed.append(name)
    placed.extend(thunk for thunk in sorted(thunks.get(name, [])) if thunk not in listed)
open(sys.argv[2], "w").write("".join(name + "\n" for name in placed))
print(f"record-start-order: {len(placed) - len(order)} thunks placed after their functions")
