#!/usr/bin/env python3
# ts_lookup.py <file.ts> <context> <source> [comment]: prints the translation of one message.
import sys
import xml.etree.ElementTree as ET

def lookup(path, context, source, comment=None):
    for ctx in ET.parse(path).getroot().iter("context"):
        if ctx.findtext("name") != context:
            continue
        for m in ctx.iter("message"):
            if m.findtext("source") == source and (comment is None or m.findtext("comment") == comment):
                t = m.find("translation")
                if t is None or t.get("type") in ("unfinished", "obsolete"):
                    break
                forms = t.findall("numerusform")
                return forms[0].text if forms else t.text
    sys.exit(f"no finished translation of {context!r} {source!r} in {path}")

if __name__ == "__main__":
    print(lookup(*sys.argv[1:]))
