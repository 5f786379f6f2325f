#!/usr/bin/env python3
"""Checks the includes of src/ against the layer table, and that privileged/ stays apart.

Usage: check-layers.py REPOSITORY_ROOT
Prints one line per fault and exits 1 when there is any.
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def read_table(path):
    layers, interface, allowed = [], [], {}
    for number, raw in enumerate(open(path, encoding='utf-8'), 1):
        line = raw.split('#', 1)[0].strip()
        if not line:
            continue
        word, _, rest = line.partition(' ')
        if word == 'layer':
            name, *folders = rest.split()
            if len(folders) != 1 or '/' in folders[0]:
                sys.exit('%s:%d: a layer is one top-level folder of src/' % (path, number))
            layers.append((name, folders))
        elif word == 'interface':
            interface.append(rest.strip())
        elif word == 'allow':
            pair, _, why = rest.partition(':')
            source, _, target = pair.partition('->')
            if not why.strip():
                sys.exit('%s:%d: an allowed include needs its reason' % (path, number))
            allowed[(source.strip(), target.strip())] = why.strip()
        else:
            sys.exit('%s:%d: unknown line %r' % (path, number, line))
    return layers, interface, allowed


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else '.')
    src = os.path.join(root, 'src')
    layers, interface, allowed = read_table(os.path.join(root, 'tools', 'layers', 'layers.txt'))
    rank = {}
    for index, (_, folders) in enumerate(layers):
        for folder in folders:
            rank[folder] = index

    def folder_of(relative):
        parts = relative.split('/')[:-1]
        while parts:
            candidate = '/'.join(parts)
            if candidate in rank:
                return candidate
            parts.pop()
        return None

    def in_interface(relative):
        return any(relative == item or relative.startswith(item + '/') for item in interface)

    faults = []
    headers = set()
    sources = []
    for directory, _, files in os.walk(src):
        for name in files:
            relative = os.path.relpath(os.path.join(directory, name), src)
            if name.endswith('.h'):
                headers.add(relative)
            if name.endswith(('.h', '.cpp')):
                sources.append(relative)
    bare = {os.path.basename(h): h for h in headers}

    for entry in sorted(os.listdir(src)):
        if os.path.isdir(os.path.join(src, entry)) and entry not in rank and entry != 'qml':
            faults.append('%s/: top-level folder is in no layer' % entry)

    for relative in sorted(sources):
        source_folder = folder_of(relative)
        if source_folder is None:
            faults.append('%s: folder is in no layer' % relative)
            continue
        text = open(os.path.join(src, relative), encoding='utf-8').read()
        for include in INCLUDE.findall(text):
            if include not in headers:
                if include in bare:
                    faults.append('%s: include "%s" without its folder (%s)'
                                  % (relative, include, bare[include]))
                continue  # generated or local to the build
            target_folder = folder_of(include)
            if target_folder is None:
                faults.append('%s: "%s" is in no layer' % (relative, include))
                continue
            if in_interface(include) and not (in_interface(relative)
                                              or rank[source_folder] == len(layers) - 1):
                faults.append('%s: includes the interface "%s"' % (relative, include))
                continue
            if rank[target_folder] > rank[source_folder] and \
                    (source_folder, target_folder) not in allowed:
                faults.append('%s: includes "%s" of the higher layer %s'
                              % (relative, include, layers[rank[target_folder]][0]))

    privileged = os.path.join(root, 'privileged')
    for directory, _, files in os.walk(privileged):
        local = set(files)
        for name in files:
            if not name.endswith(('.h', '.cpp')):
                continue
            path = os.path.join(directory, name)
            for include in INCLUDE.findall(open(path, encoding='utf-8').read()):
                if include in headers or (include in bare and include not in local
                                          and not os.path.exists(os.path.join(privileged, include))
                                          and not any(os.path.exists(os.path.join(d, include))
                                                      for d, _, _ in os.walk(privileged))):
                    faults.append('%s: includes "%s" of the client'
                                  % (os.path.relpath(path, root), include))

    for fault in faults:
        print(fault)
    print('layers: %d files, %d faults' % (len(sources), len(faults)))
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
