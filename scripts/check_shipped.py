#!/usr/bin/env python3
"""Checks that the shared object the host loads carries none of the screen drivers.

The drivers (the screen driver, the gallery, the autoplayer) play the screens without a player;
they belong to the desktop program, the tests and the benchmarks. Their symbols are read from
their own archive, so a new driver file is covered without being named here: every function or
object the archive defines (strongly; inline and template copies are shared with the game)
must be absent from the shared object.

Usage: check_shipped.py SHARED_OBJECT DRIVERS_ARCHIVE
           exit 1, listing them, if the shared object defines a driver symbol
       check_shipped.py --must-carry BINARY DRIVERS_ARCHIVE
           the opposite, for a program that links the drivers: proves the check can see them
"""

import subprocess
import sys

STRONG_DEFINITIONS = set("TDBRG")  # text, data, bss, read-only, small data


def defined_symbols(path, dynamic=False):
    """{mangled name} of the symbols path defines strongly (nm's global upper-case kinds)."""
    args = ["nm", "--defined-only", "--format=posix"] + (["-D"] if dynamic else []) + [path]
    out = subprocess.run(args, check=True, capture_output=True, text=True).stdout
    names = set()
    for line in out.splitlines():
        fields = line.split()
        # posix format: "name kind value [size]"; archive members are headed "lib.a[file.o]:".
        if len(fields) >= 2 and fields[1] in STRONG_DEFINITIONS:
            names.add(fields[0])
    return names


def demangled(names):
    out = subprocess.run(["c++filt"], input="\n".join(sorted(names)), check=True,
                         capture_output=True, text=True).stdout
    return out.splitlines()


def main(argv):
    must_carry = len(argv) > 1 and argv[1] == "--must-carry"
    if must_carry:
        argv = argv[1:]
    if len(argv) != 3:
        print(__doc__)
        return 2
    binary, archive = argv[1], argv[2]
    drivers = defined_symbols(archive)
    if not drivers:
        print(f"{archive} defines no symbols: nothing to compare with")
        return 1
    carried = drivers & (defined_symbols(binary) | defined_symbols(binary, dynamic=True))
    if must_carry:
        if carried:
            print(f"{binary} carries {len(carried)} of the {len(drivers)} driver symbols")
            return 0
        print(f"{binary} should link the drivers, but none of their {len(drivers)} symbols is "
              "found in it: the check cannot see them")
        return 1
    if carried:
        print(f"{binary} carries {len(carried)} of the {len(drivers)} driver symbols:")
        for name in demangled(carried):
            print("  " + name)
        return 1
    print(f"{binary} carries none of the {len(drivers)} driver symbols")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
