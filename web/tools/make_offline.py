#!/usr/bin/env python3
"""Puts beside the page what makes it an installable web app that works
offline: the web app manifest with Kelvox's name and icons, the icons, and
the service worker, whose cache is named by the site's contents, so that each
new version of the site replaces the kept one."""
import argparse
import hashlib
import json
import os
import shutil

ICONS = [("icons/kelvox-256.png", "org.kelvox.Kelvox-256.png", "256x256", "image/png"),
         ("icons/kelvox-128.png", "org.kelvox.Kelvox-128.png", "128x128", "image/png"),
         ("icons/kelvox.svg", "org.kelvox.Kelvox.svg", "any", "image/svg+xml")]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--site", required=True)
    parser.add_argument("--icons", required=True)
    parser.add_argument("--worker", required=True)
    parser.add_argument("--name", required=True)
    args = parser.parse_args()

    os.makedirs(os.path.join(args.site, "icons"), exist_ok=True)
    for target, source, _, _ in ICONS:
        shutil.copyfile(os.path.join(args.icons, source), os.path.join(args.site, target))
    manifest = {
        "name": args.name,
        "short_name": "Kelvox",
        "description": "A classroom simulation of bacterial growth on one nutrient",
        "start_url": "./index.html",
        "scope": "./",
        "display": "standalone",
        "background_color": "#e8e8e8",
        "theme_color": "#efefef",
        "icons": [{"src": target, "sizes": sizes, "type": kind, "purpose": "any"}
                  for target, _, sizes, kind in ICONS],
    }
    with open(os.path.join(args.site, "manifest.webmanifest"), "w", encoding="utf-8") as f:
        json.dump(manifest, f, indent=2, ensure_ascii=False)
        f.write("\n")

    files = ["index.html", "manifest.webmanifest"] + [target for target, _, _, _ in ICONS]
    digest = hashlib.sha256()
    for name in files:
        with open(os.path.join(args.site, name), "rb") as f:
            digest.update(f.read())
    with open(args.worker, encoding="utf-8") as f:
        worker = f.read()
    worker = worker.replace("@VERSION@", digest.hexdigest()[:16]).replace("@FILES@", json.dumps(files))
    with open(os.path.join(args.site, "service-worker.js"), "w", encoding="utf-8") as f:
        f.write(worker)


if __name__ == "__main__":
    main()
