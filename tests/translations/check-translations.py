#!/usr/bin/env python3
"""Fails when a shipped translation is not complete for the sources as they are now.

For every translations/<program>_<language>.ts: lupdate runs over the program's sources into a copy,
and every message must then have a finished translation that keeps the source's placeholders (%1, %L2),
its mnemonic ('&') and its closing line break. A text in the .ts file that the sources no longer have,
or one they have that the file lacks, means the file was not updated.

check-translations.py LUPDATE SOURCE_ROOT       checks the tree
check-translations.py --self-test               checks the checker on broken examples
"""
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

# Each program and the folders under src/ its texts come from; kestrun has every folder but hueb's.
def program_sources(src):
    folders = sorted(p for p in src.iterdir() if p.is_dir())
    return {
        'hueb': [src / 'hueb'],
        'kestrun': [p for p in folders if p.name != 'hueb'],
    }

PLACEHOLDER = re.compile(r'%L?\d+')


def mnemonics(text):
    return len(re.findall(r'&(?!&)', text.replace('&&', '')))


def messages(root):
    for context in root.iter('context'):
        name = context.findtext('name')
        for m in context.iter('message'):
            yield name, m


def key(name, m):
    return (name, m.findtext('source'), m.findtext('comment'))


def problems_in(root, language):
    found = []
    if not (root.get('language') or '').startswith(language):
        found.append(f'the file says language="{root.get("language")}", its name says {language}')
    for name, m in messages(root):
        source = m.findtext('source') or ''
        where = f'{name}: "{source}"'
        t = m.find('translation')
        if t is None:
            found.append(f'{where}: no translation')
            continue
        kind = t.get('type')
        if kind in ('obsolete', 'vanished'):
            found.append(f'{where}: no longer in the sources')
            continue
        forms = [f.text or '' for f in t.findall('numerusform')] if m.get('numerus') == 'yes' else [t.text or '']
        if kind == 'unfinished' or not forms or any(not f for f in forms):
            found.append(f'{where}: not translated')
            continue
        for text in forms:
            wanted = sorted(set(PLACEHOLDER.findall(source)))
            if sorted(set(PLACEHOLDER.findall(text))) != wanted:
                found.append(f'{where}: "{text}" does not keep the placeholders {wanted}')
            if mnemonics(text) != mnemonics(source):
                found.append(f'{where}: "{text}" has {mnemonics(text)} mnemonic(s), the source {mnemonics(source)}')
            if source.endswith('\n') != text.endswith('\n'):
                found.append(f'{where}: "{text}" does not end as the source does')
    return found


def check_tree(lupdate, root):
    src = root / 'src'
    found = []
    shipped = sorted((root / 'translations').glob('*.ts'))
    if not shipped:
        return ['no .ts files in translations/']
    sources = program_sources(src)
    with tempfile.TemporaryDirectory() as tmp:
        for ts in shipped:
            program, _, language = ts.stem.partition('_')
            if program not in sources:
                found.append(f'{ts.name}: no program named {program}')
                continue
            copy = pathlib.Path(tmp) / ts.name
            shutil.copy(ts, copy)
            run = subprocess.run([lupdate, '-silent', '-no-obsolete', '-locations', 'none', '-I', str(src),
                                  *map(str, sources[program]), '-ts', str(copy)],
                                 capture_output=True, text=True)
            if run.returncode != 0:
                found.append(f'{ts.name}: lupdate failed: {run.stderr.strip()}')
                continue
            before = {key(n, m) for n, m in messages(ET.parse(ts).getroot())}
            after_root = ET.parse(copy).getroot()
            after = {key(n, m) for n, m in messages(after_root)}
            for n, s, _ in sorted(before - after, key=str):
                found.append(f'{ts.name}: {n}: "{s}" is no longer in the sources')
            found += [f'{ts.name}: {p}' for p in problems_in(after_root, language)]
    return found


def self_test():
    broken = ET.fromstring('''<TS version="2.1" language="de_DE"><context><name>C</name>
      <message><source>&amp;Load</source><translation type="unfinished"></translation></message>
      <message><source>Web: %1</source><translation>Netz: %2</translation></message>
      <message><source>E&amp;xit</source><translation>Beenden</translation></message>
      <message><source>Saved!\n</source><translation>Gespeichert!</translation></message>
      <message numerus="yes"><source>%n players</source><translation>
        <numerusform>%n Spieler</numerusform><numerusform></numerusform></translation></message>
      <message><source>Gone</source><translation type="vanished">Weg</translation></message>
      <message><source>Fine</source><translation>Gut</translation></message>
    </context></TS>''')
    found = problems_in(broken, 'de')
    expected = ['"&Load": not translated', 'placeholders', 'mnemonic', 'does not end', '"%n players": not translated',
                'no longer in the sources']
    missed = [e for e in expected if not any(e in p for p in found)]
    if missed or len(found) != len(expected) or problems_in(broken, 'tr') == found:
        print('the checker missed:', missed, '\nit found:', *found, sep='\n')
        return 1
    print('the checker finds', len(found), 'problems in the broken example')
    return 0


def main():
    if sys.argv[1:] == ['--self-test']:
        return self_test()
    lupdate, root = sys.argv[1], pathlib.Path(sys.argv[2])
    found = check_tree(lupdate, root)
    for p in found:
        print(p)
    if found:
        print(f'\n{len(found)} problem(s). Run `cmake --build <build> --target update_translations`, then '
              'translate the new texts in Qt Linguist.')
        return 1
    print('every shipped translation is complete')
    return 0


if __name__ == '__main__':
    sys.exit(main())
