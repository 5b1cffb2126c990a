// At 100 % every control stands where the window's designed layout puts it:
// the page takes its geometry from assets/kelvox_main.ui, read here on its own.
import { readFile } from "node:fs/promises";
import { join } from "node:path";
import { check, openPage, runTest } from "./support.mjs";

const ui = await readFile(join(process.env.KELVOX_SOURCE, "assets", "kelvox_main.ui"), "utf8");
const number = (text, tag) => Number(text.match(new RegExp(`<${tag}>(-?\\d+)</${tag}>`))[1]);
// Each widget of the client area with its designed rectangle.
const designed = [];
for (const match of ui.matchAll(/<widget class="(\w+)" name="(\w+)">\s*(?:<property name="enabled">[\s\S]*?<\/property>\s*)?<property name="geometry">\s*<rect>([\s\S]*?)<\/rect>/g)) {
  const [, kind, name, rect] = match;
  if (kind === "QMainWindow" || kind === "QMenuBar") continue;
  designed.push({ name, left: number(rect, "x"), top: number(rect, "y"),
                  width: number(rect, "width"), height: number(rect, "height") });
}
const menuHeight = Number(ui.match(/name="mMenu">\s*<property name="geometry">[\s\S]*?<height>(\d+)<\/height>/)[1]);

await runTest(async (browser) => {
  check(designed.length > 40, `controls read from the layout: ${designed.length}`);
  const { page } = await openPage(browser, { viewport: { width: 1920, height: 1080 } });
  const misplaced = await page.evaluate(({ designed, menuHeight }) => {
    const window = document.getElementById("fKelvox").getBoundingClientRect();
    const found = [];
    for (const control of designed) {
      const element = document.getElementById(control.name);
      // The model picture, the hidden hint and the green bar, whose width the
      // run sets, have no place of their own to compare.
      if (["imBacteria", "laGrowthHint", "shNutrient"].includes(control.name)) continue;
      if (!element) {
        found.push(`${control.name} missing`);
        continue;
      }
      const box = element.getBoundingClientRect();
      const place = [box.left - window.left, box.top - window.top - menuHeight, box.width, box.height];
      const wanted = [control.left, control.top, control.width, control.height];
      if (place.some((value, i) => Math.abs(value - wanted[i]) > 0.5)) {
        found.push(`${control.name} at ${place.join(",")}, designed ${wanted.join(",")}`);
      }
    }
    return found;
  }, { designed, menuHeight });
  check(misplaced.length === 0, misplaced.join("; "));
});
