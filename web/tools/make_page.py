#!/usr/bin/env python3
"""Builds the web page of the main window from the window's designed layout.

The controls, their captions, places, sizes, fonts and colours come from the
Qt Designer file, the menus from its actions; the page's style sheet, scripts,
the core compiled to WebAssembly and the bacterium picture are put into the
one file, so that it opens from a disk as well as from a server.
"""
import argparse
import base64
import html
import json
import re
import xml.etree.ElementTree as ET

# The parts of the window that the page arranges as blocks of their own when
# the screen is too small for the scaled window, in the order of the keyboard:
# Start first, as the form's tab order has it, then the other run buttons, as
# the desktop's keys go, then the fields.
GROUPS = [
    ("readOuts", ["Label12", "edSimTime", "Label13", "edSimBacteria", "Label15",
                  "edSimBacteriaDiff", "Label16", "edSimNutrient"]),
    ("cultureArea", ["shCulture", "laGrowthHint"]),
    ("nutrientArea", ["Label14", "shNutrient0"]),
    ("runButtons", ["btStart", "btPause", "btGraph", "btSamples"]),
    ("parameterPanel", ["Label2", "Label0", "edBacteriaName", "Label3", "edBacteria",
                        "laBacteriaUnit", "Label6", "Label1", "edNutrientName", "Label4",
                        "edNutrient", "laNutrientUnit", "Label7", "Label5", "edGrowthRate",
                        "laGrowthRateUnit", "Label8", "edHalfSaturation", "laHalfsatUnit",
                        "Label9", "edYieldCoeff", "Label11", "Label10", "edMaintenance",
                        "laMaintenanceUnit"]),
]

# Menu items that have no meaning in a page (the browser closes it) or come
# with the graph, the export and the translations of the page.
LEFT_OUT = {"mFileExport", "mFileExportMinutes", "mFileExit", "mSettingsLanguage",
            "mSettingsDisplayNote"}

# What the desktop's screen reader texts name the culture area.
CULTURE_NAME = "Culture"


def rect_of(widget):
    r = widget.find("./property[@name='geometry']/rect")
    if r is None:
        return None
    return tuple(int(r.find(k).text) for k in ("x", "y", "width", "height"))


def prop(widget, name):
    p = widget.find(f"./property[@name='{name}']")
    if p is None or len(p) == 0:
        return None
    return p[0]


def text_of(widget, name="text"):
    p = prop(widget, name)
    return p.text if p is not None and p.text is not None else ""


def font_pixel_size(widget):
    """A widget's own text size in pixels: its fontPixelSize, or a font-size
    of its style sheet; None where it takes its parent's."""
    size = prop(widget, "fontPixelSize")
    if size is not None:
        return int(size.text)
    m = re.search(r"font-size:\s*(\d+)px", text_of(widget, "styleSheet"))
    return int(m.group(1)) if m else None


def style_of(widget):
    """The CSS a widget's Qt style sheet and font give, without its place."""
    css = {}
    sheet = text_of(widget, "styleSheet")
    for key in ("background-color", "color", "border"):
        m = re.search(r"(?<![-\w])" + key + r"\s*:\s*([^;}]+)", sheet)
        if m:
            css[key] = m.group(1).strip()
    size = font_pixel_size(widget)
    if size is not None:
        css["font-size"] = f"{size}px"
    if css.get("border") == "none":
        del css["border"]
    font = prop(widget, "font")
    if font is not None:
        if font.findtext("bold") == "true":
            css["font-weight"] = "bold"
        if font.findtext("underline") == "true":
            css["text-decoration"] = "underline"
        family = font.findtext("family")
        if family:
            # Only the reader's own fonts: nothing is loaded from elsewhere.
            css["font-family"] = f'"{family}", "Arial Narrow", sans-serif'
    alignment = text_of(widget, "alignment")
    if "AlignRight" in alignment:
        css["text-align"] = "right"
    return css


def css_rule(selector, declarations):
    body = "; ".join(f"{k}: {v}" for k, v in declarations.items())
    return f"{selector} {{ {body} }}"


class Page:
    def __init__(self, ui_path):
        self.root = ET.parse(ui_path).getroot()
        window = self.root.find("widget")
        self.window = window
        self.client = window.find("./widget[@name='clientArea']")
        self.menubar = window.find("./widget[@class='QMenuBar']")
        self.widgets = {w.get("name"): w for w in self.client.findall("widget")}
        self.actions = {a.get("name"): a for a in window.findall("action")}
        self.menus = {m.get("name"): m for m in window.iter("widget")
                      if m.get("class") == "QMenu"}
        self.rules = []
        size = prop(self.client, "minimumSize")
        self.client_size = (int(size.findtext("width")), int(size.findtext("height")))
        self.menu_height = rect_of(self.menubar)[3]
        self.text_size = font_pixel_size(self.client)
        if self.text_size is None:
            raise ValueError(f"{ui_path}: the client area names no text size")
        # Which label names which field, and which unit label stands beside
        # it: a label just above a field, a unit label on the field's row.
        self.label_for = {}
        self.unit_of = {}
        fields = [n for n, w in self.widgets.items() if w.get("class") == "QLineEdit"]
        for name, w in self.widgets.items():
            if w.get("class") != "QLabel" or not text_of(w):
                continue
            x, y, width, height = rect_of(w)
            for f in fields:
                fx, fy, fw, fh = rect_of(self.widgets[f])
                if name.startswith("la") and fy <= y <= fy + fh and x > fx:
                    self.unit_of[f] = name
                elif not name.startswith("la") and fx == x and 0 < fy - y <= 30:
                    self.label_for[name] = f
                elif not name.startswith("la") and y == fy + 4 and 0 <= fx - (x + width) <= 4:
                    self.label_for[name] = f

    def place(self, name, rect, parent=(0, 0)):
        x, y, w, h = rect
        self.rules.append(css_rule(f".scaled #{name}", {
            "left": f"{x - parent[0]}px", "top": f"{y - parent[1]}px",
            "width": f"{w}px", "height": f"{h}px"}))

    def element(self, name):
        w = self.widgets[name]
        kind = w.get("class")
        rect = rect_of(w)
        self.place(name, rect)
        style = style_of(w)
        if style:
            self.rules.append(css_rule(f"#{name}", style))
        text = html.escape(text_of(w))
        if kind == "QLabel":
            if name == "laGrowthHint":
                return f'<p id="{name}" class="control" hidden></p>'
            if name in self.label_for:
                return f'<label id="{name}" class="control" for="{self.label_for[name]}">{text}</label>'
            font = prop(w, "font")
            if font is not None and font.findtext("underline") == "true":
                return f'<h2 id="{name}" class="control heading">{text}</h2>'
            return f'<span id="{name}" class="control">{text}</span>'
        if kind == "QLineEdit":
            attributes = [f'id="{name}"', 'class="control field"', 'type="text"',
                          f'value="{text}"', 'autocomplete="off"', 'spellcheck="false"']
            if text_of(w, "readOnly") == "true":
                attributes += ['readonly', 'tabindex="-1"', 'class="control field readOut"']
                attributes.remove('class="control field"')
            elif "AlignRight" in text_of(w, "alignment"):
                attributes.append('inputmode="decimal"')
            if name in self.unit_of:
                attributes.append(f'aria-describedby="{self.unit_of[name]}"')
            return "<input " + " ".join(attributes) + ">"
        if kind == "QPushButton":
            disabled = " disabled" if text_of(w, "enabled") == "false" else ""
            return f'<button id="{name}" class="control button" type="button"{disabled}>{text}</button>'
        if kind == "QFrame" and name == "shCulture":
            return (f'<canvas id="{name}" class="control" width="{rect[2]}" height="{rect[3]}" '
                    f'role="img" aria-label="{CULTURE_NAME}" aria-describedby="cultureDescription">'
                    '</canvas><span id="cultureDescription" class="forScreenReaders"></span>')
        if kind == "QFrame" and name == "shNutrient0":
            # The green bar lies on the empty one, at its place and size.
            inner = self.widgets["shNutrient"]
            self.place("shNutrient", rect_of(inner), rect[:2])
            self.rules.append(css_rule("#shNutrient", style_of(inner)))
            label = next(n for n, l in self.widgets.items()
                         if l.get("class") == "QLabel" and rect_of(l)[1] in range(rect[1] - 5, rect[1] + 5))
            return (f'<div id="{name}" class="control">'
                    f'<div id="shNutrient" role="progressbar" aria-labelledby="{label}" '
                    'aria-valuemin="0" aria-valuemax="100" aria-valuenow="100"></div></div>')
        raise ValueError(f"no page element for {kind} {name}")

    def group_html(self, group, names):
        parts = []
        if group != "parameterPanel":
            return "".join(self.element(n) for n in names)
        # The panel in blocks, one for each heading with its fields.
        block = []
        for n in names:
            w = self.widgets[n]
            if prop(w, "font") is not None and prop(w, "font").findtext("underline") == "true" and block:
                parts.append(block)
                block = []
            block.append(n)
        parts.append(block)
        out = []
        for block in parts:
            rows = []
            row = []
            for n in block[1:]:
                if n in self.label_for and row:
                    rows.append(row)
                    row = []
                row.append(n)
            rows.append(row)
            inner = "".join('<div class="row">' + "".join(self.element(n) for n in r) + "</div>"
                            for r in rows)
            out.append(f'<div class="block" role="group" aria-labelledby="{block[0]}">'
                       f'{self.element(block[0])}{inner}</div>')
        return "".join(out)

    def window_html(self):
        placed = {n for _, names in GROUPS for n in names} | {"shNutrient", "imBacteria"}
        missing = set(self.widgets) - placed
        if missing:
            raise ValueError(f"controls without a place on the page: {sorted(missing)}")
        groups = "".join(f'<div id="{g}" class="group">{self.group_html(g, names)}</div>'
                         for g, names in GROUPS)
        return (f'<div id="fKelvox" class="window">{self.menu_html()}'
                f'<main id="clientArea">{groups}</main></div>')

    def menu_items(self, menu):
        items = []
        for child in menu:
            if child.tag == "addaction":
                name = child.get("name")
                if name in LEFT_OUT:
                    continue
                if name == "separator":
                    items.append(None)
                elif name in self.menus:
                    items.append(("submenu", name))
                else:
                    items.append(("action", name))
        # No separator at either end or next to another.
        cleaned = []
        for item in items:
            if item is None and (not cleaned or cleaned[-1] is None):
                continue
            cleaned.append(item)
        while cleaned and cleaned[-1] is None:
            cleaned.pop()
        return cleaned

    def menu_html_of(self, menu_name):
        out = []
        for item in self.menu_items(self.menus[menu_name]):
            if item is None:
                out.append('<li role="separator"></li>')
                continue
            kind, name = item
            if kind == "submenu":
                title = html.escape(text_of(self.menus[name], "title"))
                out.append(f'<li role="none"><button type="button" role="menuitem" id="{name}" '
                           f'aria-haspopup="menu" aria-expanded="false" tabindex="-1">{title}</button>'
                           f'<ul role="menu" aria-labelledby="{name}" hidden>{self.menu_html_of(name)}</ul></li>')
                continue
            action = self.actions[name]
            title = html.escape(text_of(action))
            if text_of(action, "checkable") == "true":
                checked = "true" if text_of(action, "checked") == "true" else "false"
                out.append(f'<li role="none"><button type="button" role="menuitemcheckbox" id="{name}" '
                           f'aria-checked="{checked}" tabindex="-1">{title}</button></li>')
            else:
                out.append(f'<li role="none"><button type="button" role="menuitem" id="{name}" '
                           f'tabindex="-1">{title}</button></li>')
        return "".join(out)

    def menu_html(self):
        tops = []
        for child in self.menubar:
            if child.tag == "addaction" and child.get("name") in self.menus:
                name = child.get("name")
                title = html.escape(text_of(self.menus[name], "title"))
                tabindex = "0" if not tops else "-1"
                tops.append(f'<li role="none"><button type="button" role="menuitem" id="{name}" '
                            f'aria-haspopup="menu" aria-expanded="false" tabindex="{tabindex}">{title}</button>'
                            f'<ul role="menu" aria-labelledby="{name}" hidden>{self.menu_html_of(name)}</ul></li>')
        return f'<nav id="menuArea"><ul id="mMenu" role="menubar" aria-label="Menu">{"".join(tops)}</ul></nav>'

    def design(self):
        culture = rect_of(self.widgets["shCulture"])
        picture = rect_of(self.widgets["imBacteria"])
        return {
            "width": self.client_size[0],
            "height": self.client_size[1] + self.menu_height,
            "textSize": self.text_size,
            "culture": {"left": culture[0], "top": culture[1],
                        "width": culture[2], "height": culture[3]},
            "picture": {"width": picture[2], "height": picture[3]},
            "title": text_of(self.window, "windowTitle"),
        }

    def layout_css(self):
        d = self.design()
        self.rules.append(css_rule(":root", {
            "--designed-width": f"{d['width']}px", "--designed-height": f"{d['height']}px",
            "--menu-height": f"{self.menu_height}px", "--text-size": f"{self.text_size}px"}))
        return "\n".join(self.rules)


def script_text(path):
    with open(path, encoding="utf-8") as f:
        # A script's text must not end the element it is put in.
        return f.read().replace("</script", "<\\/script")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--ui", required=True)
    parser.add_argument("--template", required=True)
    parser.add_argument("--style", required=True)
    parser.add_argument("--picture", required=True)
    parser.add_argument("--core", required=True)
    parser.add_argument("--script", action="append", default=[])
    parser.add_argument("--out", required=True)
    args = parser.parse_args()

    page = Page(args.ui)
    window = page.window_html()
    menu_and_layout = page.layout_css()
    with open(args.style, encoding="utf-8") as f:
        style = f.read()
    with open(args.picture, "rb") as f:
        picture = "data:image/jpeg;base64," + base64.b64encode(f.read()).decode("ascii")
    design = page.design()
    design["picture"]["source"] = picture
    with open(args.template, encoding="utf-8") as f:
        template = f.read()
    scripts = "\n".join(f"<script>\n{script_text(s)}\n</script>" for s in args.script)
    replacements = {
        "@TITLE@": html.escape(design["title"]),
        "@STYLE@": menu_and_layout + "\n" + style,
        "@WINDOW@": window,
        "@DESIGN@": json.dumps(design).replace("</", "<\\/"),
        "@CORE@": script_text(args.core),
        "@SCRIPTS@": scripts,
    }
    for key, value in replacements.items():
        if key not in template:
            raise ValueError(f"{args.template} has no {key}")
        template = template.replace(key, value)
    with open(args.out, "w", encoding="utf-8") as f:
        f.write(template)


if __name__ == "__main__":
    main()
