"""Passes saves between the program and vkd.py. The argument is the path of save_as_json."""

import bz2
import json
import random
import subprocess
import sys
import unittest

import vkd

TOOL = sys.argv.pop()


def run(command, data):
    return subprocess.run([TOOL, command], input=data, stdout=subprocess.PIPE, check=True).stdout


def empty_scene(width, height):
    return {"width": width, "height": height, "particles": [], "walls": [[0, 0, 0]] * (width * height), "signs": [],
            "palette": [["MOD_QX_UNUSED", 200]], **dict.fromkeys(vkd.FLAGS, False), **dict.fromkeys(vkd.MODES, 0)}


def crowded_scene(seed, width, height):
    """Every field at every stored width, stacked pixels, empty slots, and things that lie outside."""
    pick = random.Random(seed)
    count = 1500

    def number():
        return pick.choice([0, 0, 1, 255, 256, 300, 65535, 65536, -1, -2**31, pick.randrange(-2**31, 2**31)])

    def speed():
        return pick.choice([0, 0, 1 / 2048, 1 / 512, 50, -50, pick.randrange(-600, 600) / 256])

    def particle():
        part = {"type": pick.choice([0, vkd.SOAP, pick.randrange(256), pick.randrange(256)]),
                "x": pick.randrange(-8, width * 16 + 8) / 4, "y": pick.randrange(-8, height * 16 + 8) / 4,
                "vx": speed(), "vy": speed(), "dcolour": number() % 2**32,
                "temp": vkd.single(pick.choice([295.15, 294.15, 167.15, 421.15, 0, 9999, pick.uniform(0, 600)])),
                **{field: number() for field in ("life", "ctype", "tmp", "tmp2")}}
        if part["type"] == vkd.SOAP:
            part.update(ctype=pick.randrange(8), tmp=pick.randrange(-10, count + 10))
        return part

    walls = [pick.choice([0, vkd.FAN, pick.randrange(16)]) for _ in range(width * height)]
    return {"width": width, "height": height, "particles": [particle() for _ in range(count)],
            "walls": [[wall, speed(), speed()] for wall in walls],
            "signs": [["{p}", 1, 0, 3], ["", 0, 1, 1], ["corner", 2, width * 4, height * 4], ["outside", 0, -1, 0]],
            "palette": [["MOD_QX_GLUE", 255], ["MOD_QX_FOAM", 173]],
            **{key: pick.random() < 0.5 for key in vkd.FLAGS}, "gravityMode": seed % 3, "airMode": seed + 1}


SCENES = [empty_scene(2, 3), crowded_scene(1, 1, 1), crowded_scene(2, 7, 3), crowded_scene(3, 4, 9),
          crowded_scene(4, 153, 96)]


class Interchange(unittest.TestCase):
    def test_both_write_the_same_bytes(self):
        for index, scene in enumerate(SCENES):
            with self.subTest(scene=index):
                ours, theirs = run("encode", json.dumps(scene).encode()), vkd.write(scene)
                self.assertTrue(bz2.decompress(ours[12:]) == vkd.write_document(scene), "the documents differ")
                self.assertTrue(ours == theirs, "the headers or the compressed streams differ")

    def test_each_reads_the_same_from_the_file_of_the_other(self):
        for index, scene in enumerate(SCENES):
            with self.subTest(scene=index):
                ours = json.loads(run("decode", vkd.write(scene)))
                theirs = vkd.read(run("encode", json.dumps(scene).encode()))
                self.assertEqual(bool(ours["particles"]), bool(scene["particles"]))
                self.assertEqual([key for key in ours if ours[key] != theirs[key]], [])


unittest.main()
