# SPDX-FileCopyrightText: 2026 The TRAVEN developers
#
# SPDX-License-Identifier: MIT

"""Runs end-to-end tests for CTest, each named as unittest names it, and
tells CMake which tests and desktops there are:

    python3 -m harness test_game_end [test_main_window.MainWindowOnTheDesktop.test_x ...]
    python3 -m harness --list MODULE...   every test, as MODULE.Class.test_name
    python3 -m harness --desktops         the desktops' names

Each test says what it does as it starts. The exit status is 0 when all
passed, 77 (CTest's skip) when every test was skipped, such as where a
Python module they need is not installed, 1 otherwise. --list reads the
tests from the modules' source, as unittest's loader would find them,
without importing them: a build root without the modules they import still
registers every test, which then skips with its reason."""

import ast
import importlib
import importlib.util
import signal
import sys
import unittest

from .runfolder import use_a_swept_folder

SKIPPED = 77
# The Debian packages of the Python modules that the tests import.
PACKAGES = {"Xlib": "python3-xlib", "gi": "python3-gi", "pyatspi": "python3-pyatspi"}


def missing_module(names):
    """The Debian package whose module a test module cannot import, or None."""
    for name in names:
        try:
            importlib.import_module(name.split(".")[0])
        except ModuleNotFoundError as missing:
            top = (missing.name or "").split(".")[0]
            if top in PACKAGES:
                return PACKAGES[top]
            raise
    return None


def _base_names(node):
    """The names that a class statement's bases are given by."""
    for base in node.bases:
        if isinstance(base, ast.Attribute):
            yield base.attr
        elif isinstance(base, ast.Name):
            yield base.id


def _tests_in(path):
    """The tests of a module, read from its source as unittest's loader
    would find them, without running any of it: each class that derives
    from TestCase, through classes of the module or directly, with the test
    methods that it defines or inherits from classes of the module."""
    with open(path, encoding="utf-8") as source:
        tree = ast.parse(source.read(), path)
    classes = {node.name: node for node in tree.body if isinstance(node, ast.ClassDef)}

    def is_test_case(node, seen):
        return any(name == "TestCase" or (name in classes and name not in seen
                                          and is_test_case(classes[name], seen | {name}))
                   for name in _base_names(node))

    def methods(node, seen):
        found = {item.name for item in node.body
                 if isinstance(item, (ast.FunctionDef, ast.AsyncFunctionDef))
                 and item.name.startswith("test")}
        for name in _base_names(node):
            if name in classes and name not in seen:
                found |= methods(classes[name], seen | {name})
        return found

    for name, node in classes.items():
        if is_test_case(node, {name}):
            for method in sorted(methods(node, {name})):
                yield f"{name}.{method}"


def list_tests(modules):
    for module in modules:
        found = importlib.util.find_spec(module)
        if found is None or not found.origin:
            raise SystemExit(f"harness: there is no test module {module}")
        tests = list(_tests_in(found.origin))
        if not tests:
            raise SystemExit(f"harness: {module} holds no test")
        for test in tests:
            print(f"{module}.{test}")
    return 0


def list_desktops():
    from .desktops import DESKTOPS
    print("\n".join(DESKTOPS))
    return 0


def main(arguments):
    if arguments[:1] == ["--list"]:
        return list_tests(arguments[1:])
    if arguments == ["--desktops"]:
        return list_desktops()
    package = missing_module(arguments)
    if package:
        print(f"skipped: {package} is not installed")
        return SKIPPED
    use_a_swept_folder()
    suite = unittest.defaultTestLoader.loadTestsFromNames(arguments)
    result = unittest.TextTestRunner(verbosity=2, stream=sys.stdout).run(suite)
    if not result.wasSuccessful():
        return 1
    # A class skipped as a whole, in its setUpClass, runs none of its tests.
    skipped_tests = sum(isinstance(test, unittest.TestCase) for test, _ in result.skipped)
    if result.skipped and result.testsRun == skipped_tests:
        return SKIPPED
    return 0


def _interrupted(signum, _frame):
    raise KeyboardInterrupt(f"stopped by {signal.Signals(signum).name}")


if __name__ == "__main__":
    # SIGTERM ends the run as Ctrl+C does; either way, every desktop still
    # running is stopped on the way out.
    signal.signal(signal.SIGTERM, _interrupted)
    try:
        status = main(sys.argv[1:])
    finally:
        if "harness.session" in sys.modules:
            sys.modules["harness.session"].stop_running_sessions()
    sys.exit(status)
