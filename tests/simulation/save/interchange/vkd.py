"""A reader and a writer for the current save format, as docs/file-formats.md describes it.

A scene is the dictionary that SaveAsJson.cpp exchanges.
"""

import bz2
import struct
from collections import defaultdict

import bson

FLAGS = ["waterEEnabled", "legacyEnable", "gravityEnable", "aheat_enable", "paused"]
MODES = ["gravityMode", "airMode"]
ORIGIN = {"majorVersion": 88, "minorVersion": 2, "buildNum": 272, "snapshotId": 0,
          "releaseType": "R", "platform": "LIN64", "builtType": "SSE2"}
FAN, SOAP = 5, 149
DOCUMENT, ARRAY = b"\x03", b"\x04"

# After the temperature: descriptor bit, field, the bits that call for it, and the shift of each stored byte.
FIELDS = [
    (0x2, "life", ~0, [0]), (0x4, "life", 0xFF00, [8]),
    (0x8, "tmp", ~0, [0]), (0x10, "tmp", ~0xFF, [8]), (0x1000, "tmp", ~0xFFFF, [24, 16]),
    (0x20, "ctype", ~0, [0]), (0x200, "ctype", ~0xFF, [24, 16, 8]),
    (0x40, "dcolour", 0xFF000000, [24, 16, 8, 0]),
    (0x80, "vx", None, None), (0x100, "vy", None, None),
    (0x400, "tmp2", ~0, [0]), (0x800, "tmp2", 0xFF00, [8]),
]


def single(value):
    return struct.unpack("f", struct.pack("f", value))[0]


BASE_TEMPERATURE = single(294.15)


def velocity_byte(value, scale):
    return min(max(int(value * scale + 127.5), 0), 255)


def columns(scene):
    return [y * scene["width"] + x for x in range(scene["width"]) for y in range(scene["height"])]


def elements(values):
    return bson.encode(values)[4:-1]


def enclose(content):
    return struct.pack("<i", len(content) + 5) + content + b"\0"


def keyed_array(key, items):
    """The library would number the keys."""
    return ARRAY + key.encode() + b"\0" + enclose(b"".join(elements({name: value}) for name, value in items))


def write_record(part):
    difference = single(part["temp"] - BASE_TEMPERATURE)
    if abs(difference) < 127:
        descriptor, data = 0, struct.pack("b", int(difference))
    else:
        descriptor, data = 1, struct.pack("<H", int(part["temp"]))
    for bit, field, mask, shifts in FIELDS:
        if not shifts and abs(part[field]) > 0.001:
            data += bytes([velocity_byte(part[field], 16)])
        elif shifts and part[field] & mask:
            data += bytes(part[field] >> shift & 0xFF for shift in shifts)
        else:
            continue
        descriptor |= bit
    return struct.pack("<BH", part["type"], descriptor) + data


def write_document(scene):
    parts, width, height = scene["particles"], scene["width"] * 4, scene["height"] * 4
    slots_at = defaultdict(list)
    for slot, part in enumerate(parts):
        if part["type"]:
            slots_at[int(part["x"] + 0.5), int(part["y"] + 0.5)].append(slot)
    pixels = [slots_at[x, y] for y in range(height) for x in range(width)]
    order = [slot for pixel in pixels for slot in pixel]
    number = {slot: place + 1 for place, slot in enumerate(order)}
    cells = [scene["walls"][cell] for cell in columns(scene)]

    blocks = {
        "parts": b"".join(write_record(parts[slot]) for slot in order),
        "partsPos": b"".join(len(pixel).to_bytes(3, "big") for pixel in pixels),
        "wallMap": bytes(cell[0] for cell in scene["walls"]) if any(cell[0] for cell in cells) else b"",
        "fanMap": bytes(velocity_byte(wind, 64) for cell in cells if cell[0] == FAN for wind in cell[1:]),
        "soapLinks": b"".join((number.get(parts[slot]["tmp"], 0) if parts[slot]["ctype"] & 2 else 0).to_bytes(3, "big")
                              for slot in order if parts[slot]["type"] == SOAP),
    }
    content = elements({"origin": ORIGIN, **{key: scene[key] for key in FLAGS + MODES},
                        **{key: bson.Binary(data, 0x80) for key, data in blocks.items() if data}})
    if order and scene["palette"]:
        content += keyed_array("palette", scene["palette"])
    signs = [("sign", {"text": text, "justification": justification, "x": x, "y": y})
             for text, justification, x, y in scene["signs"] if text and 0 <= x <= width and 0 <= y <= height]
    if signs:
        content += keyed_array("signs", signs)
    return enclose(content)


def write(scene):
    document = write_document(scene)
    return (b"VKD1" + struct.pack("<4BI", 88, 4, scene["width"], scene["height"], len(document))
            + bz2.compress(document, 9))


def read_record(stream, x, y):
    part = dict.fromkeys((field for _, field, _, _ in FIELDS), 0)
    part.update(type=next(stream), x=x, y=y)
    descriptor = next(stream) | next(stream) << 8
    if descriptor & 1:
        part["temp"] = next(stream) | next(stream) << 8
    else:
        part["temp"] = single((next(stream) ^ 0x80) - 0x80 + BASE_TEMPERATURE)
    for bit, field, _, shifts in FIELDS:
        if descriptor & bit:
            part[field] += sum(next(stream) << shift for shift in shifts) if shifts else (next(stream) - 127) / 16
    for field in ("tmp", "ctype"):
        part[field] = (part[field] ^ 1 << 31) - (1 << 31)
    return part


def triples(data):
    return [int.from_bytes(data[at:at + 3], "big") for at in range(0, len(data), 3)]


def read(file):
    magic, version, cell_size, width, height, size = struct.unpack_from("<4s4BI", file)
    raw = bz2.decompress(file[12:])
    assert (magic, version, cell_size, size) == (b"VKD1", 88, 4, len(raw))
    # Read as a document, the palette keeps its keys.
    document = bson.decode(raw.replace(ARRAY + b"palette\0", DOCUMENT + b"palette\0"))
    scene = {"width": width, "height": height, **{key: document[key] for key in FLAGS + MODES}}
    scene["palette"] = [list(entry) for entry in document.get("palette", {}).items()]
    scene["signs"] = [[sign["text"], sign["justification"], sign["x"], sign["y"]] for sign in document.get("signs", [])]

    scene["walls"] = [[wall, 0, 0] for wall in document.get("wallMap", bytes(width * height))]
    winds = ((byte - 127) / 64 for byte in document.get("fanMap", b""))
    for cell in columns(scene):
        if scene["walls"][cell][0] == FAN:
            scene["walls"][cell][1:] = next(winds), next(winds)

    stream = iter(document.get("parts", b""))
    parts = scene["particles"] = [read_record(stream, pixel % (width * 4), pixel // (width * 4))
                                  for pixel, count in enumerate(triples(document["partsPos"])) for _ in range(count)]
    soap = [slot for slot, part in enumerate(parts) if part["type"] == SOAP]
    for slot in soap:
        parts[slot]["ctype"] &= ~6
    for slot, number in zip(soap, triples(document.get("soapLinks", b""))):
        if number and parts[number - 1]["type"] == SOAP:
            parts[slot].update(ctype=parts[slot]["ctype"] | 2, tmp=number - 1)
            parts[number - 1].update(ctype=parts[number - 1]["ctype"] | 4, tmp2=slot)
    return scene
