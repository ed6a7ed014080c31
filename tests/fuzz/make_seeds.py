"""Writes the first inputs of every fuzzer to FOLDER/<name>/, and its dictionary to FOLDER/<name>.dict."""

import bz2
import json
import random
import re
import shutil
import struct
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.append(str(ROOT / "tests/simulation/save/interchange"))
import vkd

ELEMENT_COUNT = 173
MAGICS = [b"VKD", b"ZJw", b"fuC"]
SIGNS = ["{p}", "{t}", "{c:12|link}", "\bgplain"]
dice = random.Random(1)


# Saves. A bare save is the format, flags, version, width and height, and the body.

def particle(kind, x, y):
    def field():
        return dice.choice([0, 0, 1, 2, 7, dice.randrange(256), 1000, -1])

    return {"type": kind, "x": x, "y": y, "temp": dice.choice([0, 295, 295, 900, 9999]),
            "vx": dice.choice([0, 0, -7, 2]), "vy": dice.choice([0, 0, -2, 7]), "dcolour": dice.choice([0, 0x80FF8000]),
            **{name: field() for name in ("life", "tmp", "tmp2", "ctype")}}


def document(kinds, version=88, side=2):
    """A square of cells: particles of these kinds side by side, and two walls in the last cells."""
    scene = {"width": side, "height": side, **{flag: dice.random() < 0.15 for flag in vkd.FLAGS},
             "gravityMode": dice.randrange(3), "airMode": dice.randrange(5),
             "particles": [particle(kind, place % 8, place // 8) for place, kind in enumerate(kinds)],
             "walls": [[wall, 1, -1] for wall in [0] * (side * side - 2) + [vkd.FAN, dice.randrange(16)]],
             "palette": [("DEFAULT_QX_DUST", 200)], "signs": [(dice.choice(SIGNS), dice.randrange(3), 2, 2)]}
    return bytes([0, ord("1"), version, side, side]) + vkd.write_document(scene)


def sections(format_number, version):
    """Enough small numbers for every section that the version may have; what is left over reads as signs."""
    kinds = [dice.randrange(1, ELEMENT_COUNT) for _ in range(8)]
    body = bytes([0, 4, 127, 127] + kinds + [0] * 24) + bytes(dice.choice([0, 0, 1]) for _ in range(140))
    return bytes([format_number, 0, version, 2, 1]) + body


def bare_saves():
    kinds = list(range(1, ELEMENT_COUNT)) + [200]
    yield from (document(kinds[first:first + 12]) for first in range(0, len(kinds), 12))
    yield from (document([vkd.SOAP] * 6, side=side) for side in (2, 4, 5))
    yield document([1, 69, 129, 168, 55], version=80)
    yield from (sections(1 + version % 2, version) for version in (20, 40, 43, 47, 50, 52, 67, 77))


def save_file(bare):
    format_number, flags, version, width, height = bare[:5]
    return (MAGICS[format_number] + struct.pack("<5BI", flags, version, 4, width, height, len(bare) - 5)
            + bz2.compress(bare[5:]))


# Everything else

def images():
    for width, height in (1, 1), (5, 3), (40, 40):
        yield b"QXi1" + struct.pack("<2H", width, height) + bz2.compress(bytes(range(3)) * (width * height))
    for width, height in (7, 9), (2000, 1), (1, 2000):
        yield b"QXi+" + struct.pack("<2H", width, height) + b"planes"


RESPONSES = [
    "HTTP/1.1 200 OK\r\nContent-Length: 5\r\nConnection: close\r\n\r\nhello",
    "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 404 Not Found\r\n\r\n",
    "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3;x=y\r\nabc\r\nA\r\n0123456789\r\n0\r\nLast: 1\r\n\r\n",
]

SAVE = {"ID": 7, "Date": 1e9, "ScoreUp": 3, "ScoreDown": -1, "Username": "ann", "Name": "\u00e9", "Published": True}
REPLIES = ["OK 1234"] + [json.dumps(reply) for reply in (
    {"Status": 1, "Error": "no", "UserID": 5, "SessionID": "a", "SessionKey": "b", "Elevation": "Mod"},
    {"Session": True, "MessageOfTheDay": "hi", "Notifications": [{"Text": "a", "Link": "b"}],
     "Updates": {"Stable": {"File": "/f", "Major": 99, "Minor": 0, "Build": 999}}},
    {"Count": 1, "Saves": [SAVE], "TagTotal": 1, "Tags": [{"Tag": "a", "Count": 2}]},
    {**SAVE, "ScoreMine": 1, "Description": "d", "Tags": ["a", "b"], "Comments": 2, "Favourite": False},
    [{"UserID": 1, "Username": "ann", "FormattedUsername": "\bgann", "Text": "t"}],
    {"User": {"ID": 1, "Age": None, "Username": "ann", "Biography": "b", "Location": "l"}},
)]

PREFERENCES = json.dumps({
    "Scale": "2", "Proxy": "host:80", "Renderer": {"ColourMode": "0", "RenderModes": ["400f381", "fff380"]},
    "Console": {"History": ["!quit"]},
    "User": {"ID": 5, "SessionID": "a", "SessionKey": "b", "Username": "ann", "Elevation": "Admin"},
})

RICH_TEXTS = ["See {a:http://example.org|the {b:x|rules}} first", "\bgGrey \x0f\x10\x20\x30and\x0e\x01 more\nwords to wrap"]

COMMANDS = [
    "set temp create dust 10,10 500", "set type all metl\nset ctype 100,100 #ff", "set x 4 -7.5\nset tmp soap 0x7fffffff",
    "bubble 100,100\ndelete 100,100\nkill 3", "set type watr sprk\nreset sparks\nreset temp\nreset pressure", "load 1 quit",
]

PROGRAMS = ["""function update(particle self, integer x, integer y)
    integer other, count
    neighbour other of self do
        if other.type == [DEFAULT_QX_WATR] then
            kill(other)
            break
        elseif other.life > 2 then
            continue
        else
            count = -(count + 1) * 2 / 3
        end
    end
    self.tmp = create(-1, x, y - 2, [DEFAULT_QX_FIRE])
end""", "function f() decimal d d = 1.5 d = transform(d, 2) end"]


def program_images():
    load, constant, increment, duplicate, create, kill, store_property, jump_less = 0, 2, 3, 5, 12, 16, 18, 23

    def image(*code, macros=b"", properties=b""):
        code = b"".join(struct.pack("<Bi", *step) if isinstance(step, tuple) else bytes([step]) for step in code)
        return b"ZVM1" + struct.pack("<3I", len(macros), len(properties), len(code)) + macros + properties + code

    def entry(position, name):
        return struct.pack("<IB", position, len(name)) + name

    yield image((constant, -1), (constant, 50), (load, 8), (constant, 0), create, kill, macros=entry(16, b"DEFAULT_QX_FIRE"))
    yield image((constant, 7), (load, 0), (store_property, 0), properties=entry(11, b"ctype"))
    yield image((constant, 0), (increment, 1), duplicate, (constant, 9), (jump_less, 1))


def texts_in(*patterns):
    """The short string literals of source files: their keywords, keys and headers."""
    lines = (line for pattern in patterns for path in sorted(ROOT.glob("src/" + pattern))
             for line in path.read_text().splitlines() if not line.startswith("#"))
    return {text for line in lines for text in re.findall(r'"((?:[^"\\]|\\.)*)"', line) if "\\" not in text and len(text) < 30}


def fuzzers():
    """The seeds and the dictionary of each."""
    saves = list(bare_saves())
    save_words = texts_in("simulation/save/Document*.cpp", "simulation/save/CurrentFormat.h") | set(SIGNS)
    json_words = {"null", "true", "[]", "{}", "1e999", "-0.5", "4294967296", "\\u0000", "\\ud800"}
    program_words = texts_in("script/zel/Token.cpp", "simulation/Particle.cpp") | {"DEFAULT_QX_STKM", "2147483647"}
    return {
        "save_file": (map(save_file, saves), MAGICS),
        "save_body": (saves, save_words),
        "save_codec": (saves, save_words),
        "image": (images(), ["QXi", "BZh9"]),
        "http_response": (RESPONSES, texts_in("client/http/HttpResponseParser.cpp") | {"\r\n", "ffffffffffffffff"}),
        "server_reply": (REPLIES, texts_in("client/Replies.cpp") | json_words),
        "preferences": ([PREFERENCES], texts_in("client/Preferences.cpp") | json_words),
        "stamp_index": (["5f00000a005f00000a01\0"], ["\0"]),
        "rich_text": (RICH_TEXTS, ["{a:", "|", "}", "\b", "\x0e", "\x0f", "\x01", "\n"]),
        "command": (COMMANDS, texts_in("script/commands/CommandInterpreter.cpp", "gui/game/CommandNames.cpp")),
        "program_source": (PROGRAMS, program_words),
        "program_image": (program_images(), program_words),
    }


def as_bytes(content):
    return content.encode() if isinstance(content, str) else content


def main(folder):
    shutil.rmtree(folder, ignore_errors=True)
    for name, (seeds, words) in fuzzers().items():
        (folder / name).mkdir(parents=True)
        for number, seed in enumerate(seeds):
            (folder / name / str(number)).write_bytes(as_bytes(seed))
        entries = ("".join(f"\\x{byte:02x}" for byte in as_bytes(word)) for word in sorted(words) if word)
        (folder / f"{name}.dict").write_text("".join(f'"{entry}"\n' for entry in entries))


if __name__ == "__main__":
    main(Path(sys.argv[1]))
