"""Adds the program's type names to cmake/start-order.txt, those that the start may read first.

A type's name is read only where two types are compared: a dynamic_cast walking a class's bases, a std::type_index
kept in order, Boost.Asio finding a service or an executor by its type. The names of the game's lambdas, kept in a
std::function, those of the standard library's own blocks and wrappers (a make_shared block, a bound call, a task's
state) are in the program only for a type_info that nobody asks for. They are most of the read-only constants, and
they lay among the strings and tables that the start reads, which brought them into memory too: now the game's own
classes go first, then Boost's, then the standard library's, then the blocks and the lambdas.
usage: constants.py SYMBOLS ORDER    SYMBOLS as `nm -n --defined-only` lists the program's; ORDER is extended in place
"""
import subprocess
import sys

names = [parts[2] for parts in (line.split() for line in open(sys.argv[1]))
         if len(parts) >= 3 and parts[2].startswith("_ZTS")]
names = list(dict.fromkeys(names))
demangled = subprocess.run(["c++filt"], input="\n".join(names), capture_output=True, text=True, check=True).stdout
groups = [[], [], [], []]
for name, readable in zip(names, demangled.splitlines()):
    kind = readable.removeprefix("typeinfo name for ")
    if kind.endswith("}") or kind.startswith("std::_Sp_counted"):
        groups[3].append(name)
    elif kind.startswith(("std::", "__gnu_cxx::")):
        groups[2].append(name)
    elif kind.startswith("boost::"):
        groups[1].append(name)
    else:
        groups[0].append(name)
order = [name for name in open(sys.argv[2]).read().split() if not name.startswith("_ZTS")]
open(sys.argv[2], "w").write("".join(name + "\n" for name in order + sum(groups, [])))
compared, never = sum(map(len, groups[:2])), sum(map(len, groups[2:]))
print(f"record-start-order: {compared} type names that the start may compare, then {never} that it never does")
