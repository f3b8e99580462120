"""Adds the program's type names to cmake/start-order.txt, those that the start reads first.

A type's name is read only where two types are compared: a dynamic_cast walking the bases of an object's class, a
std::type_index kept in order, a std::any asked whether it holds a type, Boost.Asio finding a service by its type. The
names of the game's lambdas, kept in a std::function, of the standard library's own blocks and wrappers (a make_shared
block, a bound call, a task's state) are in the program only for a type_info that nobody asks for, and of the game's
classes the start compares a few. The names are most of the read-only constants, and they lay among the strings and
tables that the start reads, which brought them into memory too. Now they go together, before those strings and
tables: first the names that no start compares, then those that a start may compare (of the game's classes with
virtual functions and of their bases, and Boost's), then those that the recorded starts compared, in the order in
which they were first compared, next to the strings, so that the pages read around them hold what the start reads.
usage: constants.py PROGRAM ORDER [COMPARED...]    PROGRAM is the recorded build of the game; ORDER is extended in
       place; each COMPARED lists, as offsets into PROGRAM, the strings that a start gave strcmp
"""
import re
import struct
import subprocess
import sys

program, order_file, recorded = sys.argv[1], sys.argv[2], sys.argv[3:]
symbols, at = {}, {}
for line in subprocess.run(["nm", "-S", "--defined-only", program], capture_output=True, text=True).stdout.splitlines():
    parts = line.split()
    if len(parts) == 4 and parts[3].startswith(("_ZTS", "_ZTI", "_ZTV")):
        symbols[parts[3]] = (int(parts[0], 16), int(parts[1], 16))
        at[int(parts[0], 16)] = parts[3]
segments = []
for line in subprocess.run(["readelf", "-lW", program], capture_output=True, text=True).stdout.splitlines():
    if fields := re.match(r"\s*LOAD\s+0x([0-9a-f]+)\s+0x([0-9a-f]+)\s+0x[0-9a-f]+\s+0x([0-9a-f]+)", line):
        segments.append(tuple(int(field, 16) for field in fields.groups()))
image = open(program, "rb").read()


def words(address, count):
    for offset, start, size in segments:
        if start <= address < start + size:
            return struct.unpack_from(f"<{count}Q", image, offset + address - start)
    return (0,) * count


# A type_info of a class with bases names them after its own name: one base, or a count and each base with its place.
def bases(typeinfo):
    address, size = symbols[typeinfo]
    if typeinfo[4] in "PMFK" or size < 24:
        return []
    if size == 24:
        return [words(address + 16, 1)[0]]
    count = words(address + 16, 1)[0] >> 32
    return [words(address + 24 + 16 * base, 1)[0] for base in range(min(count, (size - 24) // 16))]


compared, waiting = set(), [name for name in symbols if name.startswith("_ZTV") and "_ZTI" + name[4:] in symbols]
waiting = ["_ZTI" + name[4:] for name in waiting]
while waiting:
    typeinfo = waiting.pop()
    if typeinfo in compared:
        continue
    compared.add(typeinfo)
    waiting += [at[base] for base in bases(typeinfo) if at.get(base, "").startswith("_ZTI")]

names = sorted((name for name in symbols if name.startswith("_ZTS")), key=lambda name: symbols[name][0])
demangled = subprocess.run(["c++filt"], input="\n".join(names), capture_output=True, text=True, check=True).stdout
groups = [[], [], [], []]
for name, readable in zip(names, demangled.splitlines()):
    kind = readable.removeprefix("typeinfo name for ")
    if kind.startswith("boost::"):
        groups[1].append(name)
    elif kind.endswith("}") or kind.startswith("std::_Sp_counted"):
        groups[3].append(name)
    elif kind.startswith(("std::", "__gnu_cxx::")) or "_ZTI" + name[4:] not in compared:
        groups[2].append(name)
    else:
        groups[0].append(name)
name_at = {symbols[name][0]: name for name in names}
read = list(dict.fromkeys(name_at[int(line, 16)] for file in recorded for line in open(file) if int(line, 16) in name_at))
first = set(read)
groups = [[name for name in group if name not in first] for group in groups]
order = [name for name in open(order_file).read().split() if not name.startswith("_ZTS")]
open(order_file, "w").write("".join(name + "\n" for name in order + sum(reversed(groups), []) + read))
print(f"record-start-order: {len(groups[2]) + len(groups[3])} type names that no start compares, then "
      f"{len(groups[0]) + len(groups[1])} that a start may compare, then {len(read)} that the starts compared")
