#!/usr/bin/env python3
"""Checks the interface's QML: style values come from the theme, outside text stays plain.

Usage: check-qml-style.py QML_FOLDER     checks the checker against its table of cases,
                                         then every .qml and .js file below the folder
       check-qml-style.py --self-test    only the table of cases
Prints one line per fault ("file:line: what") and exits 1 when there is any.

Faults:
- a hex colour ("#e5484d"): colours are roles of the theme (nStyle, uiStyle, theme);
- a literal font size (font.pixelSize: 14, property int fontSize: 13): sizes come from the
  theme's type scale;
- a Text or Label item that does not say `textFormat`: text from outside (feed, API, GeoIP,
  logs, theme files) must never be read as markup, so every bare text item states its format
  (the looks' label controls state Text.PlainText once for all their uses);
- any format other than plain text (Text.RichText, Text.StyledText, Text.AutoText,
  Text.MarkdownText).
"""
import os
import re
import sys

HEX_COLOUR = re.compile(r'''(["'`])#[0-9A-Fa-f]{3}(?:[0-9A-Fa-f]{1,5})?\1''')
FONT_SIZE = re.compile(r'\b(?:pixelSize|pointSize|[A-Za-z]*FontSize|fontSize)\s*[:=]\s*[-+]?\d')
TEXT_ITEM = re.compile(r'(?<![\w.])(Text|Label)\s*\{')
MARKUP_FORMAT = re.compile(r'\bText\.(RichText|StyledText|AutoText|MarkdownText)\b')


def strip_comments(source):
    """The source with comments blanked (line breaks kept), strings left as they are."""
    out, i, n = [], 0, len(source)
    quote = None
    while i < n:
        c = source[i]
        if quote:
            out.append(c)
            if c == '\\' and i + 1 < n:
                out.append(source[i + 1])
                i += 2
                continue
            if c == quote:
                quote = None
            i += 1
        elif c in '"\'`':
            quote = c
            out.append(c)
            i += 1
        elif source.startswith('//', i):
            end = source.find('\n', i)
            end = n if end < 0 else end
            out.append(' ' * (end - i))
            i = end
        elif source.startswith('/*', i):
            end = source.find('*/', i + 2)
            end = n if end < 0 else end + 2
            out.append(''.join(ch if ch == '\n' else ' ' for ch in source[i:end]))
            i = end
        else:
            out.append(c)
            i += 1
    return ''.join(out)


def block_end(code, start):
    """Index just past the brace that closes the block opened at code[start] ('{')."""
    depth, quote, i = 0, None, start
    while i < len(code):
        c = code[i]
        if quote:
            if c == '\\':
                i += 1
            elif c == quote:
                quote = None
        elif c in '"\'`':
            quote = c
        elif c == '{':
            depth += 1
        elif c == '}':
            depth -= 1
            if depth == 0:
                return i + 1
        i += 1
    return len(code)


def states_format(body):
    """Whether the block's own properties (not those of nested blocks) set textFormat."""
    own, depth, quote = [], 0, None
    for c in body:
        if quote:
            if c == quote:
                quote = None
        elif c in '"\'`':
            quote = c
        elif c == '{':
            depth += 1
            own.append('\n')
            continue
        elif c == '}':
            depth -= 1
            own.append('\n')
            continue
        if depth == 1:
            own.append(c)
    return re.search(r'(?:^|[\n;])\s*textFormat\s*:', ''.join(own)) is not None


def check_source(name, source):
    faults = []
    code = strip_comments(source)

    def line_of(index):
        return code.count('\n', 0, index) + 1

    for match in HEX_COLOUR.finditer(code):
        faults.append('%s:%d: hex colour %s: use a colour role of the theme'
                      % (name, line_of(match.start()), match.group(0)))
    for match in FONT_SIZE.finditer(code):
        faults.append('%s:%d: literal font size: use the theme\'s type scale'
                      % (name, line_of(match.start())))
    for match in MARKUP_FORMAT.finditer(code):
        faults.append('%s:%d: %s: text is shown as plain text'
                      % (name, line_of(match.start()), match.group(0)))
    if name.endswith('.qml'):
        for match in TEXT_ITEM.finditer(code):
            brace = match.end() - 1
            body = code[brace:block_end(code, brace)]
            if not states_format(body):
                faults.append('%s:%d: %s without textFormat: say Text.PlainText'
                              % (name, line_of(match.start()), match.group(1)))
    return faults


def check_folder(folder):
    faults = []
    for directory, _, files in sorted(os.walk(folder)):
        for file in sorted(files):
            if not file.endswith(('.qml', '.js')):
                continue
            path = os.path.join(directory, file)
            with open(path, encoding='utf-8') as stream:
                faults += check_source(os.path.relpath(path, folder), stream.read())
    return faults


# (name, QML source, number of faults expected)
CASES = [
    ('theme colour', 'Rectangle { color: nStyle.errorColor }', 0),
    ('named colour', 'Rectangle { color: "transparent" }', 0),
    ('hex colour', 'Rectangle { color: "#e5484d" }', 1),
    ('hex colour with alpha', "Rectangle { color: '#80e5484d' }", 1),
    ('short hex colour', 'Rectangle { border.color: "#fff" }', 1),
    ('two hex colours', 'Rectangle { color: dark ? "#ffffff" : "#000000" }', 2),
    ('hex in a comment', 'Rectangle { // was "#e5484d"\n color: nStyle.errorColor }', 0),
    ('hex in a block comment', '/* "#e5484d" */ Rectangle {}', 0),
    ('url with a fragment', 'Image { source: "qrc:/a.svg#fff0" }', 0),
    ('theme font size', 'Item { font.pixelSize: nStyle.fontSizeBody }', 0),
    ('derived font size', 'Item { font.pixelSize: nStyle.fontSizeBody + 2 }', 0),
    ('literal font size', 'Item { font.pixelSize: 14 }', 1),
    ('literal point size', 'Item { font.pointSize: 10.5 }', 1),
    ('literal size property', 'Item { property int fontSize: 13 }', 1),
    ('literal title size', 'Item { property int titleFontSize: 12 }', 1),
    ('assigned font size', 'Item { function f() { label.font.pixelSize = 12 } }', 1),
    ('text with format', 'Text {\n textFormat: Text.PlainText\n text: city\n}', 0),
    ('label with format', 'Label { textFormat: Text.PlainText; text: city }', 0),
    ('text without format', 'Text {\n text: city\n}', 1),
    ('label without format', 'Label { text: city }', 1),
    ('content item without format', 'Button { contentItem: Text {\n text: "x"\n} }', 1),
    ('format of a nested item only',
     'Text {\n text: city\n Text {\n textFormat: Text.PlainText\n }\n}', 1),
    ('rich text', 'Text {\n textFormat: Text.RichText\n}', 1),
    ('styled text', 'Label {\n textFormat: Text.StyledText\n}', 1),
    ('guessed text', 'Text {\n textFormat: Text.AutoText\n}', 1),
    ('look label control', 'NLabel { text: city }', 0),
    ('wrap mode is not a text item', 'Item { wrapMode: Text.Wrap }', 0),
    ('text input', 'TextInput { text: city }', 0),
]


def self_test():
    failures = 0
    for name, source, expected in CASES:
        faults = check_source('case.qml', source)
        if len(faults) != expected:
            failures += 1
            print('case "%s": %d faults, expected %d: %s' % (name, len(faults), expected, faults))
    return failures


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    if sys.argv[1] == '--self-test':
        sys.exit(1 if self_test() else 0)
    if self_test():
        sys.exit(1)
    faults = check_folder(sys.argv[1])
    for fault in faults:
        print(fault)
    sys.exit(1 if faults else 0)


if __name__ == '__main__':
    main()
