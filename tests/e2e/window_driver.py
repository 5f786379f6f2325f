#!/usr/bin/python3
"""Drives the program's window as a person would, through its accessibility tree (AT-SPI).

    window_driver.py PROGRAM [ARGS...]

Run on an X display inside a D-Bus session of its own (dbus-run-session). It starts the
program with accessibility on, waits for its window, then starts the accessibility bus (in
that order: Qt gives up on a bus that is there before its window) and answers commands,
one JSON array a line on standard input, with one JSON object a line on standard output:
{"ok": true, "value": ...} or {"ok": false, "error": "..."}.

Objects are found by a regular expression on their accessible name (or, for text fields
and labels, their text), searched among the showing objects of the program; ROLE, when
given, is an AT-SPI role name such as "push button", "text", "label", "check box".

  ["wait", PATTERN, ROLE|null, SECONDS]   until a showing object matches; value its name
  ["gone", PATTERN, ROLE|null, SECONDS]   until no showing object matches
  ["press", PATTERN, ROLE|null]           the object's first action (a button's "Press")
  ["click", PATTERN, ROLE|null]           a mouse click in the middle of the object
  ["set", PATTERN, ROLE, ON]              click a check box or switch until it is ON (bool);
                                          value the clicks that did not take
  ["type", PATTERN, TEXT, ROLE?]          click a text field (named PATTERN, or inside a
                                          group so named), select all, type TEXT
  ["key", KEYS]                           xdotool key names, e.g. "Return", "ctrl+a"
  ["texts", PATTERN|null]                 names and texts of the showing objects
  ["tree"]                                the whole tree: role, name, text, states, extents
  ["screenshot", PATH]                    the whole display as PNG
  ["sleep", SECONDS]                      waits
  ["alive"]                               whether the program still runs
  ["quit"]                                ends the program (SIGTERM) and this driver; the
                                          answer's "returncode" is how the program ended
"""

import json
import os
import re
import signal
import subprocess
import sys
import time

PROGRAM_ENV = {
    "QT_QPA_PLATFORM": "xcb",
    "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
}


def window_mapped():
    result = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(program.pid)],
                            capture_output=True, text=True)
    return result.returncode == 0 and result.stdout.strip() != ""


def start_program(arguments):
    env = dict(os.environ)
    env.update(PROGRAM_ENV)
    return subprocess.Popen(arguments, env=env, stdin=subprocess.DEVNULL)


program = start_program(sys.argv[1:])
deadline = time.monotonic() + 60
while not window_mapped():
    if program.poll() is not None or time.monotonic() > deadline:
        print(json.dumps({"ok": False, "error": "the program's window did not appear"}),
              flush=True)
        sys.exit(1)
    time.sleep(0.1)
subprocess.run(["gdbus", "call", "--session", "--dest", "org.a11y.Bus", "--object-path",
                "/org/a11y/bus", "--method", "org.a11y.Bus.GetAddress"],
               capture_output=True, check=True)

import pyatspi  # noqa: E402  (only once the accessibility bus runs)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        app = desktop.getChildAtIndex(index)
        try:
            if app is not None and app.get_process_id() == program.pid:
                return app
        except Exception:  # an application that went away meanwhile
            continue
    return None


def text_of(node):
    try:
        text = node.queryText()
        return text.getText(0, text.characterCount)
    except (NotImplementedError, AttributeError, Exception):
        return ""


def showing(node):
    try:
        return node.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def walk(node, depth=0):
    """Showing objects below node (the application's windows are always walked)."""
    if node is None or depth > 60:
        return
    try:
        count = node.childCount
    except Exception:
        return
    for index in range(count):
        try:
            child = node.getChildAtIndex(index)
        except Exception:
            continue
        if child is None:
            continue
        if depth == 0 or showing(child):
            yield child
            yield from walk(child, depth + 1)


def describe(node):
    try:
        extents = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        box = [extents.x, extents.y, extents.width, extents.height]
    except Exception:
        box = None
    states = []
    try:
        states = [pyatspi.stateToString(s) for s in node.getState().getStates()]
    except Exception:
        pass
    return {"role": node.getRoleName(), "name": node.name or "", "text": text_of(node),
            "description": node.description or "", "states": states, "extents": box}


# The roles of the fields a person types into.
TEXT_ROLES = ("text", "password text", "entry")


def matches(node, pattern, role):
    if isinstance(role, tuple):
        if node.getRoleName() not in role:
            return False
    elif role and node.getRoleName() != role:
        return False
    regex = re.compile(pattern)
    return bool(regex.search(node.name or "") or regex.search(text_of(node)))


def find(pattern, role=None):
    app = application()
    if app is None:
        return None
    for node in walk(app):
        if matches(node, pattern, role):
            return node
    return None


def wait_for(pattern, role, seconds):
    deadline = time.monotonic() + seconds
    while True:
        node = find(pattern, role)
        if node is not None:
            return node
        if time.monotonic() > deadline:
            raise LookupError("nothing showing matches %r (role %s)" % (pattern, role))
        time.sleep(0.2)


def extents_of(node):
    extents = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return extents.x, extents.y, extents.width, extents.height


def field(pattern, roles, seconds):
    """A text field found by its own name or by the name of the group around it (Qt gives
    a password field no name of its own: a screen reader says the group's)."""
    roles = roles if isinstance(roles, tuple) else (roles,)
    deadline = time.monotonic() + seconds
    while True:
        app = application()
        for node in walk(app) if app is not None else ():
            if not matches(node, pattern, None):
                continue
            if node.getRoleName() in roles:
                return node
            for inner in walk(node, 1):
                if inner.getRoleName() in roles:
                    return inner
        if time.monotonic() > deadline:
            raise LookupError("no field showing matches %r (role %s)" % (pattern, roles))
        time.sleep(0.2)


def centre(node):
    """The middle of the object once it stays in place (a page that slides in moves)."""
    deadline = time.monotonic() + 5
    box = extents_of(node)
    while time.monotonic() < deadline:
        time.sleep(0.1)
        now = extents_of(node)
        if now == box:
            break
        box = now
    x, y, width, height = box
    if width <= 0 or height <= 0:
        raise LookupError("%r has no place on the screen" % node.name)
    return x + width // 2, y + height // 2


def click(node):
    x, y = centre(node)
    subprocess.run(["xdotool", "mousemove", "--sync", str(x), str(y), "click", "1"], check=True)


def command(request):
    name = request[0]
    if name == "wait":
        return wait_for(request[1], request[2], request[3]).name
    if name == "gone":
        deadline = time.monotonic() + request[3]
        while find(request[1], request[2]) is not None:
            if time.monotonic() > deadline:
                raise LookupError("%r is still showing" % request[1])
            time.sleep(0.2)
        return True
    if name == "press":
        node = wait_for(request[1], request[2], 10)
        action = node.queryAction()
        if action.nActions < 1:
            raise LookupError("%r has no action" % node.name)
        action.doAction(0)
        return node.name
    if name == "click":
        node = wait_for(request[1], request[2], 10)
        click(node)
        return node.name
    if name == "set":
        # A person clicks a switch again when the first click did not flip it.
        wanted = bool(request[3])
        for attempt in range(3):
            node = wait_for(request[1], request[2], 10)
            if node.getState().contains(pyatspi.STATE_CHECKED) == wanted:
                return attempt
            click(node)
            time.sleep(0.3)
        raise LookupError("%r does not turn %s" % (request[1], "on" if wanted else "off"))
    if name == "type":
        node = field(request[1], request[3] if len(request) > 3 else TEXT_ROLES, 10)
        # A field that did not take the keys (focus moved meanwhile) gets them once more.
        for _ in range(2):
            click(node)
            subprocess.run(["xdotool", "key", "--clearmodifiers", "ctrl+a", "BackSpace"],
                           check=True)
            subprocess.run(["xdotool", "type", "--delay", "20", request[2]], check=True)
            if len(text_of(node)) == len(request[2]):
                break
        else:
            raise LookupError("%r did not take the text typed into it" % node.name)
        return text_of(node)
    if name == "key":
        subprocess.run(["xdotool", "key", "--clearmodifiers"] + request[1].split(), check=True)
        return True
    if name == "texts":
        app = application()
        pattern = re.compile(request[1]) if len(request) > 1 and request[1] else None
        found = []
        for node in walk(app):
            for value in (node.name or "", text_of(node)):
                if value and (pattern is None or pattern.search(value)) and value not in found:
                    found.append(value)
        return found
    if name == "tree":
        return [describe(node) for node in walk(application())]
    if name == "screenshot":
        os.makedirs(os.path.dirname(request[1]), exist_ok=True)
        subprocess.run(["import", "-window", "root", request[1]], check=True)
        return request[1]
    if name == "sleep":
        time.sleep(request[1])
        return True
    if name == "alive":
        return program.poll() is None
    raise ValueError("unknown command %r" % name)


print(json.dumps({"ok": True, "value": "ready"}), flush=True)
for line in sys.stdin:
    line = line.strip()
    if not line:
        continue
    try:
        request = json.loads(line)
        if request[0] == "quit":
            break
        answer = {"ok": True, "value": command(request)}
    except Exception as error:  # every failure goes back to the test, which decides
        answer = {"ok": False, "error": "%s: %s" % (type(error).__name__, error)}
    print(json.dumps(answer), flush=True)

if program.poll() is None:
    program.send_signal(signal.SIGTERM)
    try:
        program.wait(20)
    except subprocess.TimeoutExpired:
        program.kill()
        program.wait()
# How the program ended: code 0, or a negative number for the signal it died of.
print(json.dumps({"ok": program.returncode == 0, "value": "quit",
                  "returncode": program.returncode,
                  "error": "the program ended with %d" % program.returncode}), flush=True)
