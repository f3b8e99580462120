"""Completes cmake/start-order.txt with what the start runs but its recorder cannot see, or saw under other names.

- The static initialisers all run before the game's own start, but their names follow the files that were compiled
  together and their number, which change as the code does: all of them go first, in the order noted where noted.
- A call through a class's second base goes through a thunk that moves `this` and jumps to the function. The recorder
  sees few of them run, so each unlisted one lay among the code that the start never runs and brought in the 64 KB
  around it: they go right after their functions.
usage: complete.py SYMBOLS ORDER    SYMBOLS as `nm --defined-only` lists the program's; ORDER is rewritten in place
"""
import re
import sys

call_offset = re.compile(r"^_ZT(?:h(?:n?\d+)_|v(?:n?\d+)_(?:n?\d+)_)")
initialiser = re.compile(r"^(_GLOBAL__sub_I_|__cxx_global_var_init)")
thunks, initialisers = {}, []
for line in open(sys.argv[1]):
    parts = line.split()
    if len(parts) < 3 or parts[1] not in "tTwW":
        continue
    if offset := call_offset.match(parts[2]):
        thunks.setdefault("_Z" + parts[2][offset.end():], []).append(parts[2])
    elif initialiser.match(parts[2]):
        initialisers.append(parts[2])
order = open(sys.argv[2]).read().split()
listed = set(order)
placed = [name for name in order if initialiser.match(name)]
placed += sorted(name for name in set(initialisers) if name not in listed)
for name in order:
    if not initialiser.match(name):
        placed.append(name)
        placed.extend(thunk for thunk in sorted(thunks.get(name, [])) if thunk not in listed)
open(sys.argv[2], "w").write("".join(name + "\n" for name in placed))
print(f"record-start-order: {len(placed) - len(order)} thunks and initialisers added")
