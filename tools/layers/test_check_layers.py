#!/usr/bin/env python3
"""Checks check_layers.py on small source trees: each crossing it must name
fails the check (with its file and line), each allowed include or call, and
each include inside a comment, passes; the exception list only shrinks.

Usage: test_check_layers.py (exits non-zero on a failure)
"""
import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import check_layers  # noqa: E402

# What every tree holds: the headers the cases include.
BASE = {
    "vyoFrameWork/core/vyoTypes.h": "#pragma once\n",
    "vyoFrameWork/Platform/PlatformApp.h": "#pragma once\n",
    "vyoFrameWork/Platform/PlatformPaths.h": "#pragma once\n",
    "vyoFrameWork/graphics/vyoRenderer.h": "#pragma once\n",
    "Game/GameClock.h": "#pragma once\nstruct CGameClock { static void Init(int); };\n",
    "Scenes/MainScene.h": "#pragma once\n",
    "Dialogs/MessageBoxDlg.h": "#pragma once\n",
    "Utils/SoundBank.h": "#pragma once\n",
}

# The first run's exception list: the list may lose lines, never gain one.
FIRST_EXCEPTIONS = {
    "src/Game/GameOwners.cpp", "src/Game/GameStateServices.cpp", "src/Game/theGame.cpp",
    "src/Inventory/ItemToolbar.cpp", "src/Utils/AnalyticsCampaign.cpp", "src/Utils/RewardedVideoOffer.cpp",
    "src/Villagers/PlanStepsActPoses.cpp",
}

# (what the case plants, {file: text}, what the reports must say, each
# "file:line: words"; [] for a tree that keeps to its layers)
CASES = [
    ("a framework file climbs into the game",
     {"vyoFrameWork/core/vyoClockUse.cpp": '#include "../../Game/GameClock.h"\nvoid F() { CGameClock::Init(1); }\n'},
     ['src/vyoFrameWork/core/vyoClockUse.cpp:1: the framework includes the game header']),
    ("a game file includes SDL and calls it",
     {"Game/Window.cpp": "#include <SDL2/SDL.h>\nvoid F() { SDL_Init(0); }\n"},
     ["src/Game/Window.cpp:1: \"SDL2/SDL.h\" belongs to the platform layer"]),
    ("a game file includes libcurl and calls it",
     {"Game/Fetch.cpp": "#include <cstdio>\n#include <curl/curl.h>\nvoid F() { curl_easy_init(); }\n"},
     ["src/Game/Fetch.cpp:2: \"curl/curl.h\" belongs to the platform layer"]),
    ("a game file calls glFlush",
     {"Game/Flush.cpp": "extern \"C\" void glFlush();\nvoid F()\n{\n    glFlush();\n}\n"},
     ["src/Game/Flush.cpp:1: glFlush is used outside the renderer", "src/Game/Flush.cpp:4: glFlush is used"]),
    ("a game file includes GL",
     {"House/Draw.cpp": "#include <GLES/gl.h>\n"},
     ["src/House/Draw.cpp:1: \"GLES/gl.h\" belongs to the renderer"]),
    ("the sound bank includes the house scene",
     {"Utils/SoundBank.cpp": '#include "Utils/SoundBank.h"\n#include "Scenes/MainScene.h"\n'},
     ['src/Utils/SoundBank.cpp:2: the simulation includes the screen header "Scenes/MainScene.h"']),
    ("a villager file includes a dialog by a relative path",
     {"Villagers/Plan.cpp": '#include "../Dialogs/MessageBoxDlg.h"\n'},
     ['src/Villagers/Plan.cpp:1: the simulation includes the screen header']),
    ("core includes the platform's application",
     {"vyoFrameWork/core/vyoGame.cpp": '#include "Platform/PlatformApp.h"\n'},
     ['src/vyoFrameWork/core/vyoGame.cpp:1: the framework outside the platform layer includes its header']),
    ("includes written with spaces",
     {"Game/Spaced.cpp": "#  include <SDL2/SDL.h>\n  #\tinclude   <curl/curl.h>\n#include\"Scenes/MainScene.h\"\n"},
     ["src/Game/Spaced.cpp:1: \"SDL2/SDL.h\"", "src/Game/Spaced.cpp:2: \"curl/curl.h\"",
      "src/Game/Spaced.cpp:3: the simulation includes the screen header"]),
    ("includes and calls inside comments and texts",
     {"Game/Quiet.cpp": ("// #include <SDL2/SDL.h>\n/*\n#include <curl/curl.h>\n glFlush();\n*/\n"
                         "const char* c_sz = \"#include <GLES/gl.h> glFlush() /*\";\n"
                         "const char* c_szRaw = R\"(\n#include \"Scenes/MainScene.h\"\n)\";\n"
                         "char c = '\"'; // glFinish();\n#include \"Utils/SoundBank.h\" // <SDL2/SDL.h>\n")},
     []),
    ("what each layer may include and call",
     {"vyoFrameWork/Platform/PlatformWindow.cpp": "#include <SDL2/SDL.h>\n#include <EGL/egl.h>\n",
      "vyoFrameWork/graphics/vyoRenderer.cpp": "#include <GLES/gl.h>\nvoid F() { glFlush(); }\n",
      "vyoFrameWork/sound/vyoMixer.cpp": '#include "core/vyoTypes.h"\n#include "../core/vyoTypes.h"\n',
      "Game/Entry.cpp": '#include "Platform/PlatformPaths.h"\n#include "graphics/vyoRenderer.h"\n',
      "Scenes/MainScene.cpp": '#include "Scenes/MainScene.h"\n#include "Dialogs/MessageBoxDlg.h"\n',
      "Game/Glow.cpp": "void glowOn(); void F() { glowOn(); }\n"},
     []),
]


def make_tree(root, files):
    src = os.path.join(root, "src")
    for rel, text in {**BASE, **files}.items():
        path = os.path.join(src, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
    return src


class LayerCheck(unittest.TestCase):
    def check(self, files, exceptions=""):
        with tempfile.TemporaryDirectory() as root:
            src = make_tree(root, files)
            listed = os.path.join(root, "exceptions.txt")
            with open(listed, "w", encoding="utf-8") as f:
                f.write(exceptions)
            return check_layers.check(src, listed)

    def test_each_case(self):
        for what, files, expected in CASES:
            with self.subTest(what):
                reports = self.check(files)
                if not expected:
                    self.assertEqual(reports, [])
                for words in expected:
                    self.assertTrue(any(r.startswith(words) or words in r for r in reports),
                                    "%s: %r not in %r" % (what, words, reports))
                self.assertEqual(len(reports), len(expected), reports)

    def test_a_listed_file_passes_and_a_stale_line_fails(self):
        files = {"Utils/SoundBank.cpp": '#include "Scenes/MainScene.h"\n', "Utils/Clean.cpp": "\n"}
        self.assertEqual(self.check(files, "# a comment\nsrc/Utils/SoundBank.cpp\n"), [])
        reports = self.check(files, "src/Utils/SoundBank.cpp\nsrc/Utils/Clean.cpp\nsrc/Utils/Gone.cpp\n")
        self.assertEqual(len(reports), 2, reports)
        self.assertIn("exceptions.txt:2: src/Utils/Clean.cpp includes no screen header", reports[0])
        self.assertIn("exceptions.txt:3: src/Utils/Gone.cpp", reports[1])

    def test_the_exception_list_only_shrinks(self):
        listed = {name for _, name in check_layers.read_exceptions(os.path.join(HERE, "layer_exceptions.txt"))}
        self.assertLessEqual(listed, FIRST_EXCEPTIONS, "new lines: %s" % sorted(listed - FIRST_EXCEPTIONS))

    def test_a_crossing_fails_the_command(self):
        with tempfile.TemporaryDirectory() as root:
            src = make_tree(root, {"Game/Window.cpp": "#include <SDL2/SDL.h>\n"})
            stamp = os.path.join(root, "stamp")
            run = subprocess.run([sys.executable, os.path.join(HERE, "check_layers.py"), "--exceptions",
                                  os.path.join(root, "none.txt"), "--stamp", stamp, src],
                                 capture_output=True, text=True)
            self.assertEqual(run.returncode, 1)
            self.assertIn("src/Game/Window.cpp:1:", run.stderr)
            self.assertFalse(os.path.exists(stamp))


if __name__ == "__main__":
    unittest.main()
