"""Checks that every file under src/ includes only from its own layer and from those before it.

Arguments: the src directory, then the layers from the lowest up.
"""

import pathlib
import re
import sys

source, layers = pathlib.Path(sys.argv[1]), sys.argv[2:]


def rank(path):
    """The place of a path's layer in the order; what is in no layer, such as main.cpp, lies above them all."""
    return next((n for n, layer in enumerate(layers) if path.startswith(layer + "/")), len(layers))


faults = [
    f"{file.relative_to(source)} includes {included}"
    for file in sorted([*source.rglob("*.h"), *source.rglob("*.cpp")])
    for included in re.findall(r'^#include "(?!embedded/)(.+)"', file.read_text(errors="replace"), re.MULTILINE)
    if rank(included) > rank(file.relative_to(source).as_posix())
]
sys.exit("\n".join(faults) or None)
