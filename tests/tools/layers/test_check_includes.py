"""The include checker on small trees made for each case."""

import io
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "..", "tools", "layers"))
import check_includes  # noqa: E402

ORDER = """\
layer engine
layer core
layer ui
layer fishing rewards   # two features
layer app
sdl engine/platform/sdl/
"""


class Tree:
    """A repository in a temporary folder holding the given files."""

    def __init__(self, files, allowlist="", order=ORDER):
        self.folder = tempfile.TemporaryDirectory()
        root = self.folder.name
        for path, text in files.items():
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8") as file:
                file.write(text)
        self.order = os.path.join(root, "order.txt")
        self.allowlist = os.path.join(root, "allowlist.txt")
        with open(self.order, "w", encoding="utf-8") as file:
            file.write(order)
        with open(self.allowlist, "w", encoding="utf-8") as file:
            file.write(allowlist)

    def check(self):
        out = io.StringIO()
        status = check_includes.check(self.folder.name, self.order, self.allowlist, out)
        self.folder.cleanup()
        return status, out.getvalue()


class IncludeRulesTest(unittest.TestCase):
    def test_each_rule_on_one_include(self):
        # (the including file, its include line, a piece of the expected error or None)
        cases = [
            ("core/Money.cpp", '#include "engine/scene/Node.h"', None),
            ("core/Money.cpp", '#include "core/Clock.h"', None),
            ("ui/Panel.cpp", '#include "core/Money.h"', None),
            ("fishing/Rod.cpp", '#include "ui/Panel.h"', None),
            ("app/Wiring.cpp", '#include "fishing/Rod.h"', None),
            ("app/Wiring.cpp", "#include <vector>", None),
            ("core/Money.cpp", '#include "ui/Panel.h"', "core is below ui"),
            ("core/Money.cpp", '  #  include "app/Wiring.h"', "core is below app"),
            ("fishing/Rod.cpp", '#include "rewards/Bag.h"', "the feature fishing includes the feature rewards"),
            ("engine/scene/Node.cpp", '#include "core/Money.h"', "engine includes no game header"),
            ("core/Money.cpp", '#include "tests/Helper.h"', "the game never includes tests/"),
            ("engine/platform/sdl/Window.cpp", "#include <SDL.h>", None),
            ("engine/platform/sdl/detail/Font.h", "#include <SDL_ttf.h>", None),
            ("engine/platform/Window.cpp", "#include <SDL.h>", "only engine/platform/sdl/ includes SDL"),
            ("ui/Panel.cpp", "#include <SDL2/SDL_image.h>", "only engine/platform/sdl/ includes SDL"),
            ("core/Money.cpp", '// #include "ui/Panel.h"', None),
        ]
        for path, line, error in cases:
            with self.subTest(path=path, line=line):
                files = {path: f"{line}\n", "tests/Helper.h": ""}
                status, out = Tree(files).check()
                if error is None:
                    self.assertEqual(status, 0, out)
                else:
                    self.assertEqual(status, 1, out)
                    self.assertIn(f"{path}:1:", out)
                    self.assertIn(error, out)

    def test_files_outside_the_order_may_include_anything(self):
        files = {"tests/ui/PanelTest.cpp": '#include "app/Wiring.h"\n#include <SDL.h>\n',
                 "tools/Preview.cpp": "#include <SDL.h>\n"}
        self.assertEqual(Tree(files).check()[0], 0)

    def test_names_the_line_of_each_break(self):
        files = {"core/Money.cpp": '#include "core/Clock.h"\n\n#include "ui/Panel.h"\n'
                                   '#include "fishing/Rod.h"\n'}
        status, out = Tree(files).check()
        self.assertEqual(status, 1)
        self.assertIn('core/Money.cpp:3: "ui/Panel.h"', out)
        self.assertIn('core/Money.cpp:4: "fishing/Rod.h"', out)


class AllowlistTest(unittest.TestCase):
    FILES = {"core/Money.cpp": '#include "ui/Panel.h"\n'}

    def test_an_allowlisted_break_passes(self):
        status, out = Tree(self.FILES, "# today's\ncore/Money.cpp -> ui/Panel.h\n").check()
        self.assertEqual(status, 0, out)
        self.assertIn("1 allowlisted include(s) still to remove", out)

    def test_a_line_that_no_longer_breaks_the_order_fails(self):
        allowlist = "core/Money.cpp -> ui/Panel.h\ncore/Gone.cpp -> ui/Panel.h\n"
        status, out = Tree(self.FILES, allowlist).check()
        self.assertEqual(status, 1)
        self.assertIn("allowlist.txt:2: core/Gone.cpp -> ui/Panel.h no longer breaks the order", out)

    def test_a_line_for_an_include_now_allowed_fails(self):
        files = {"ui/Panel.cpp": '#include "core/Money.h"\n'}
        status, out = Tree(files, "ui/Panel.cpp -> core/Money.h\n").check()
        self.assertEqual(status, 1)
        self.assertIn("no longer breaks the order", out)

    def test_a_line_listed_twice_fails(self):
        allowlist = "core/Money.cpp -> ui/Panel.h\ncore/Money.cpp -> ui/Panel.h\n"
        status, out = Tree(self.FILES, allowlist).check()
        self.assertEqual(status, 1)
        self.assertIn("listed twice", out)

    def test_allows_only_the_listed_header(self):
        files = {"core/Money.cpp": '#include "ui/Panel.h"\n#include "ui/Bar.h"\n'}
        status, out = Tree(files, "core/Money.cpp -> ui/Panel.h\n").check()
        self.assertEqual(status, 1)
        self.assertIn('core/Money.cpp:2: "ui/Bar.h"', out)
        self.assertNotIn("core/Money.cpp:1:", out)


class PruneTest(unittest.TestCase):
    def test_drops_only_the_lines_that_no_longer_break_the_order(self):
        allowlist = ("# kept comment\n"
                     "core/Money.cpp -> ui/Panel.h\n"
                     "core/Gone.cpp -> ui/Panel.h\n"
                     "core/Money.cpp -> ui/Panel.h\n")
        tree = Tree({"core/Money.cpp": '#include "ui/Panel.h"\n'}, allowlist)
        check_includes.prune_allowlist(tree.folder.name, tree.order, tree.allowlist)
        with open(tree.allowlist, encoding="utf-8") as file:
            self.assertEqual(file.read(), "# kept comment\ncore/Money.cpp -> ui/Panel.h\n")
        self.assertEqual(tree.check()[0], 0)


class MalformedTablesTest(unittest.TestCase):
    def test_refused_with_the_line(self):
        cases = [
            ("order", "layer engine\nlayer core engine\nsdl engine/sdl/\n", "order.txt:2: engine stands on two layers"),
            ("order", "layer engine\nlevel core\nsdl engine/sdl/\n", "order.txt:2: expected"),
            ("order", "layer engine\n", "names no 'sdl' folder"),
            ("allowlist", "core/Money.cpp ui/Panel.h\n", "allowlist.txt:1: expected 'file -> header'"),
            ("allowlist", "core/Money.cpp -> \n", "allowlist.txt:1: expected 'file -> header'"),
        ]
        for table, text, error in cases:
            with self.subTest(table=table, text=text):
                tree = Tree({}, **{table: text})
                with self.assertRaises(check_includes.TableError) as raised:
                    tree.check()
                tree.folder.cleanup()
                self.assertIn(error, str(raised.exception))


if __name__ == "__main__":
    unittest.main()
