#!/usr/bin/env python3
"""Writes content/DebugVersions.xml, the packed version list of the configuration records that the
development mode's remote configuration tool compares with its store: one entry per
content/Configs/*.xml with the time of the record's last commit (UTC), or its file time outside git.
Run it after changing a configuration record."""
import datetime
import os
import subprocess
import sys

root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
configs = os.path.join(root, "content", "Configs")


def changed(path):
    try:
        out = subprocess.run(["git", "log", "-1", "--format=%ct", "--", path], cwd=root,
                             capture_output=True, text=True, check=True).stdout.strip()
        if out:
            return int(out)
    except (OSError, subprocess.CalledProcessError):
        pass
    return int(os.path.getmtime(path))


entries = []
for name in sorted(os.listdir(configs)):
    if name.endswith(".xml"):
        t = datetime.datetime.fromtimestamp(changed(os.path.join(configs, name)), datetime.timezone.utc)
        entries.append((name, t.strftime("%Y-%m-%dT%H:%M:%SZ")))

lines = ['<?xml version="1.0" encoding="utf-8"?>',
         "<!-- The packed configuration records and when each last changed (tools/debug_versions.py). -->",
         '<AllConfigs xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" '
         'xmlns:xsd="http://www.w3.org/2001/XMLSchema">',
         "  <allConfigs>"]
for name, t in entries:
    lines += ["    <Config>", "      <fileName>%s</fileName>" % name, "      <lastModified>%s</lastModified>" % t,
              "    </Config>"]
lines += ["  </allConfigs>", "</AllConfigs>", ""]
out = os.path.join(root, "content", "DebugVersions.xml")
open(out, "w").write("\n".join(lines))
print("%s: %d records" % (out, len(entries)), file=sys.stderr)
