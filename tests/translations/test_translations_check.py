#!/usr/bin/env python3
"""The translation check itself: each kind of fault in a translation file is found, and a
text added to or removed from the code shows up after lupdate.
Usage: test_translations_check.py LUPDATE"""
import importlib.util
import os
import sys
import tempfile
import textwrap
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
TOOL = os.path.join(HERE, "..", "..", "tools", "translations", "translations.py")
spec = importlib.util.spec_from_file_location("translations", TOOL)
translations = importlib.util.module_from_spec(spec)
spec.loader.exec_module(translations)
LUPDATE = sys.argv.pop(1) if len(sys.argv) > 1 else "lupdate"


def ts(messages, language="ru"):
    body = "".join(
        f"<message><source>{s}</source><translation{t}</translation></message>"
        for s, t in messages)
    return (f'<?xml version="1.0" encoding="utf-8"?><!DOCTYPE TS><TS version="2.1"{language}>'
            f"<context><name>Tray</name>{body}</context></TS>")


class CheckFile(unittest.TestCase):
    def faults(self, text):
        with tempfile.NamedTemporaryFile("w", suffix=".ts", delete=False) as f:
            f.write(text)
        try:
            return translations.check_file(f.name, "ru")
        finally:
            os.unlink(f.name)

    def test_faults(self):
        rows = [
            ("finished", [("Quit", ">Выход")], None),
            ("unfinished", [("Quit", ' type="unfinished">Выход')], "unfinished"),
            ("untranslated", [("Quit", ' type="unfinished">')], "unfinished"),
            ("vanished", [("Quit", ' type="vanished">Выход')], "obsolete"),
            ("obsolete", [("Quit", ' type="obsolete">Выход')], "obsolete"),
            ("empty", [("Quit", "> ")], "empty"),
            ("placeholder dropped", [("Connected: %1", ">Подключено")], "placeholders"),
            ("placeholder renumbered", [("%1 of %2", ">%1 из %1")], "placeholders"),
            ("localized placeholder kept", [("%L1 MB", ">%L1 МБ")], None),
            ("accelerator lost", [("&amp;Quit", ">Выход")], "accelerator"),
            ("accelerator kept", [("&amp;Quit", ">&amp;Выход")], None),
            ("literal ampersand", [("A &amp;&amp; B", ">А и Б")], None),
        ]
        for name, messages, expected in rows:
            with self.subTest(name):
                found = self.faults(ts(messages, ' language="ru"'))
                if expected is None:
                    self.assertEqual(found, [])
                else:
                    self.assertEqual(len(found), 1, found)
                    self.assertIn(expected, found[0])

    def test_broken_files(self):
        self.assertIn("no language", self.faults(ts([("Quit", ">Выход")], ""))[0])
        self.assertIn("not a readable", self.faults("<TS><context>")[0])
        self.assertIn("no texts", self.faults(ts([], ' language="ru"'))[0])


class CheckWithLupdate(unittest.TestCase):
    def test_code_changes(self):
        with tempfile.TemporaryDirectory() as root:
            os.makedirs(os.path.join(root, "src"))
            os.makedirs(os.path.join(root, "translations"))
            source = os.path.join(root, "src", "Tray.cpp")
            ts_file = os.path.join(root, "translations", "vpnclient_ru.ts")

            def write_source(*texts):
                calls = "".join(f'    tr("{t}");\n' for t in texts)
                with open(source, "w") as f:
                    f.write("class Tray : public QObject\n{\n    Q_OBJECT\n"
                            "    void f()\n    {\n" + calls + "    }\n};\n")

            def check():
                return translations.main_with(["check", "--lupdate", LUPDATE,
                                               "--root", root, "--languages", "ru"])

            write_source("Quit")
            with open(ts_file, "w") as f:
                f.write(ts([("Quit", ">Выход")], ' language="ru"'))
            self.assertEqual(check(), 0)
            write_source("Quit", "Settings")
            self.assertEqual(check(), 1)
            write_source()
            self.assertEqual(check(), 1)
            write_source("Quit")
            self.assertEqual(check(), 0)
            # QML texts count too, under src/qml and under qml/.
            for folder in (os.path.join(root, "src", "qml"), os.path.join(root, "qml")):
                os.makedirs(folder)
                qml = os.path.join(folder, "Login.qml")
                with open(qml, "w") as f:
                    f.write('import QtQuick 2.15\nItem { property string t: qsTr("Log in") }\n')
                self.assertEqual(check(), 1)
                os.unlink(qml)
                self.assertEqual(check(), 0)
            with open(ts_file) as f:
                self.assertIn("Выход", f.read())  # the check leaves the file alone
            os.unlink(ts_file)
            self.assertEqual(check(), 1)


if __name__ == "__main__":
    unittest.main()
