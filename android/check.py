#!/usr/bin/env python3
"""Checks of the Android project that need no Android SDK: every XML file parses, the
Gradle scripts' brackets and strings balance, and the manifest, the activity and the
packing agree with each other and with the content. Exits 1 with one line per fault.

(Every asset the game reads being packed is checked by the game itself, in
tests/app/PackedContentTest.cpp.)"""
import json
import os
import re
import sys
import xml.etree.ElementTree as ElementTree

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
ANDROID = '{http://schemas.android.com/apk/res/android}'


def gradle_balance(text):
    """The first unbalanced bracket or unclosed string of a Groovy script, or None."""
    closing = {')': '(', ']': '[', '}': '{'}
    stack = []
    i, line = 0, 1
    while i < len(text):
        c = text[i]
        if c == '\n':
            line += 1
        if text.startswith('//', i):
            i = text.find('\n', i)
            if i < 0:
                break
            continue
        if text.startswith('/*', i):
            end = text.find('*/', i + 2)
            if end < 0:
                return 'line %d: a comment is never closed' % line
            line += text.count('\n', i, end)
            i = end + 2
            continue
        if c in '\'"':
            quote = c * 3 if text.startswith(c * 3, i) else c
            j = i + len(quote)
            while j < len(text) and not text.startswith(quote, j):
                if text[j] == '\\':
                    j += 1
                elif text[j] == '\n' and len(quote) == 1:
                    return 'line %d: a string is never closed' % line
                j += 1
            if j >= len(text):
                return 'line %d: a string is never closed' % line
            line += text.count('\n', i, j)
            i = j + len(quote)
            continue
        if c in '([{':
            stack.append((c, line))
        elif c in ')]}':
            if not stack or stack[-1][0] != closing[c]:
                return 'line %d: "%s" closes nothing' % (line, c)
            stack.pop()
        i += 1
    if stack:
        return 'line %d: "%s" is never closed' % (stack[-1][1], stack[-1][0])
    return None


def main():
    faults = []
    for folder, _, files in os.walk(HERE):
        if os.sep + 'build' in folder[len(HERE):]:
            continue
        for name in files:
            path = os.path.join(folder, name)
            shown = os.path.relpath(path, ROOT)
            if name.endswith('.xml'):
                try:
                    ElementTree.parse(path)
                except ElementTree.ParseError as error:
                    faults.append('%s: not well-formed XML: %s' % (shown, error))
            elif name.endswith('.gradle'):
                with open(path, encoding='utf-8') as script:
                    problem = gradle_balance(script.read())
                if problem:
                    faults.append('%s: %s' % (shown, problem))

    manifest = ElementTree.parse(os.path.join(HERE, 'app/src/main/AndroidManifest.xml')).getroot()
    permissions = {p.get(ANDROID + 'name') for p in manifest.iter('uses-permission')}
    if 'android.permission.VIBRATE' not in permissions:
        faults.append('AndroidManifest.xml: no VIBRATE permission, so the haptics stay silent')
    application = manifest.find('application')
    if application is None or application.get(ANDROID + 'icon') != '@mipmap/ic_launcher':
        faults.append('AndroidManifest.xml: the application names no @mipmap/ic_launcher icon')
    for density in ('mdpi', 'hdpi', 'xhdpi', 'xxhdpi', 'xxxhdpi'):
        icon = os.path.join(HERE, 'app/src/main/res/mipmap-%s/ic_launcher.png' % density)
        if not os.path.isfile(icon):
            faults.append('%s: missing (android/make-icons renders it)' % os.path.relpath(icon, ROOT))
    activities = list(manifest.iter('activity'))
    if len(activities) != 1:
        faults.append('AndroidManifest.xml: expected the one game activity')
    for activity in activities:
        if activity.get(ANDROID + 'screenOrientation') != 'portrait':
            faults.append('AndroidManifest.xml: the game activity is not portrait only')
        name = activity.get(ANDROID + 'name', '')
        java = os.path.join(HERE, 'app/src/main/java', name.replace('.', '/') + '.java')
        if not os.path.isfile(java):
            faults.append('AndroidManifest.xml: %s has no source at %s' % (name, os.path.relpath(java, ROOT)))
        else:
            with open(java, encoding='utf-8') as source:
                text = source.read()
            if 'extends SDLActivity' not in text or '"main"' not in text:
                faults.append('%s: must extend SDLActivity and load libmain.so' % os.path.relpath(java, ROOT))

    with open(os.path.join(HERE, 'app/build.gradle'), encoding='utf-8') as script:
        gradle = script.read()
    for needed, why in [("'arm64-v8a'", 'builds no arm64-v8a library'),
                        ("file('../../CMakeLists.txt')", 'does not build the root CMakeLists.txt'),
                        ('content-excludes.txt', 'does not pack content/ by android/content-excludes.txt'),
                        ('assets/content', 'does not pack content/ under the assets\' content/')]:
        if needed not in gradle:
            faults.append('android/app/build.gradle: %s' % why)
    with open(os.path.join(HERE, 'README.md'), encoding='utf-8') as readme:
        named = re.findall(r'SDL2-(\d+\.\d+\.\d+)', readme.read())
    used = re.findall(r'SDL2-(\d+\.\d+\.\d+)', gradle)
    if not named or set(used) - set(named):
        faults.append('android/README.md: does not name the SDL release the build takes (%s)' % ', '.join(used))

    try:
        with open(os.path.join(ROOT, 'content/app.json'), encoding='utf-8') as app:
            names = json.load(app).get('name', {})
        if not names.get('default'):
            faults.append('content/app.json: no default app name')
    except (OSError, ValueError) as error:
        faults.append('content/app.json: %s' % error)

    for fault in faults:
        print(fault)
    print('android: %d faults' % len(faults))
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
