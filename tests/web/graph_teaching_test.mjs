// The graph's teaching options on the page: with real units and the log
// scale the curves lie where the core's display list puts them; kept curves
// appear lighter and go with Clear kept curves; the values under the pointer
// are read by keyboard too and announced; and axe finds no serious fault on
// the window with every option on, in each language.
import { readFile } from "node:fs/promises";
import { join } from "node:path";
import { check, checkEqual, openPage, runTest } from "./support.mjs";
import { curvePoints, referenceView as reference, shareInColour } from "./plot_reading.mjs";

const axeSource = await readFile(join(process.env.KELVOX_WEB_FOLDER, "node_modules", "axe-core", "axe.min.js"), "utf8");

async function chooseOption(page, id) {
  await page.click("#btTeaching");
  await page.click(`#${id}`);
}

async function seriousViolations(page) {
  if (!(await page.evaluate(() => typeof window.axe !== "undefined"))) {
    await page.addScriptTag({ content: axeSource });
  }
  const violations = await page.evaluate(async () => {
    const results = await window.axe.run(document.getElementById("fKelvoxG"), { resultTypes: ["violations"] });
    return results.violations.map((v) => ({ id: v.id, impact: v.impact, nodes: v.nodes.map((n) => n.target.join(" ")) }));
  });
  return violations.filter((v) => v.impact === "serious" || v.impact === "critical");
}

await runTest(async (browser) => {
  const { context, page, errors } = await openPage(browser);
  await page.click("#btGraph");
  await chooseOption(page, "mRealUnits");
  await chooseOption(page, "mLogScale");
  check(await page.isHidden("#StaticText1"), "no note on normalised units under real ones");
  checkEqual(await page.getAttribute("#mLogScale", "aria-checked"), "true", "Log scale ticked");
  const real = (await reference(page, [{ options: [true, true, false, false] }, { fields: {} }])).picture;
  const bacteria = curvePoints(real, "#ff0000");
  const nutrient = curvePoints(real, "#0000ff", { every: 1 });
  check(bacteria.length > 20, "the list has a biomass curve");
  const redShare = await shareInColour(page, bacteria, "#ff0000", nutrient);
  check(redShare >= 0.9, `real units, log scale: ${redShare} of the biomass points are red`);
  const offShare = await shareInColour(page, curvePoints(real, "#ff0000", { dy: 15 }), "#ff0000", nutrient);
  check(offShare < 0.3, `points off the curve read ${offShare}`);

  // Kept curves: the default culture kept, then m = 0 plotted beside it.
  await page.click("#btKeepCurves");
  check(!(await page.isDisabled("#btClearKept")), "Clear kept curves usable");
  await page.fill("#edMaintenance", "0");
  await page.keyboard.press("Alt+Shift+KeyG");
  const steps = [{ options: [true, true, false, false] }, { fields: { maintenance: "0.25" } }, { command: "btKeepCurves" },
                 { fields: { maintenance: "0" } }];
  const kept = (await reference(page, steps)).picture;
  const current = [...curvePoints(kept, "#ff0000", { every: 1 }), ...curvePoints(kept, "#0000ff", { every: 1 })];
  const keptPoints = curvePoints(kept, "#ffa5a5");
  check(keptPoints.length > 20, "the list has the kept biomass curve");
  const keptShare = await shareInColour(page, keptPoints, "#ffa5a5", current);
  check(keptShare >= 0.8, `${keptShare} of the kept curve's points are light red`);
  await page.click("#btClearKept");
  const clearedShare = await shareInColour(page, keptPoints, "#ffa5a5", current);
  check(clearedShare < 0.3, `after Clear kept curves ${clearedShare} of its points are still light red`);
  check(await page.isDisabled("#btClearKept"), "Clear kept curves unusable with none kept");

  // Values by keyboard: the cursor at 0 h, then hour by hour.
  await chooseOption(page, "mReadValues");
  await page.focus("#imGraph");
  for (let i = 0; i < 4; ++i) await page.keyboard.press("ArrowRight");
  const { reading } = await reference(page, [{ options: [true, true, false, true] }, { fields: { maintenance: "0" } }], 3);
  check(reading.includes("3.00 h"), `the reading at 3 h: ${reading}`);
  await page.waitForFunction((text) => document.getElementById("announcer").textContent === text,
                             reading.replace(/\n/g, ", "), { timeout: 5000 });
  checkEqual(await page.textContent("#graphReading"), reading, "the read-out beside the cursor");
  // The options are kept for the next visit.
  await page.reload();
  await page.waitForSelector("body[data-ready=true]");
  checkEqual(await page.getAttribute("#mRealUnits", "aria-checked"), "true", "real units kept");
  checkEqual(errors.length, 0, `script errors ${errors.join(" ")}`);

  await context.close();

  // A long title: cut off at its designed label's end, shown whole once an
  // option is on, within the window and above the model line.
  const { context: titled, page: titlePage } = await openPage(browser);
  await titlePage.fill("#edBacteriaName", "Escherichia coli strain K-12 MG1655 from the teaching collection");
  await titlePage.fill("#edNutrientName", "glucose at 37 ºC in a minimal medium with ammonium and trace salts");
  await titlePage.keyboard.press("Alt+Shift+KeyG");
  const titleBox = () => titlePage.evaluate(() => {
    const title = document.getElementById("stTitle");
    const model = document.getElementById("stMonod").getBoundingClientRect();
    const client = document.getElementById("graphClient").getBoundingClientRect();
    const box = title.getBoundingClientRect();
    const range = document.createRange();
    range.selectNodeContents(title);
    const text = range.getBoundingClientRect();
    return { inside: text.right <= client.right && text.left >= client.left && text.bottom <= model.top,
             cut: text.right > box.right + 1, size: getComputedStyle(title).fontSize };
  });
  const designed = await titleBox();
  check(designed.cut && designed.size === "17px", `the designed title runs past its label: ${JSON.stringify(designed)}`);
  await chooseOption(titlePage, "mModelMarks");
  const fitted = await titleBox();
  check(fitted.inside && !fitted.cut, `the title fitted to the window: ${JSON.stringify(fitted)}`);
  await titled.close();

  // axe on the window with every option on and a kept curve, in each language.
  for (const locale of ["en-US", "de-DE", "es-ES", "fr-FR"]) {
    const { context: other, page: shown } = await openPage(browser, { locale });
    await shown.click("#btGraph");
    for (const id of ["mRealUnits", "mLogScale", "mModelMarks", "mReadValues"]) await chooseOption(shown, id);
    await shown.click("#btKeepCurves");
    await shown.focus("#imGraph");
    await shown.keyboard.press("ArrowRight");
    const found = await seriousViolations(shown);
    check(found.length === 0, `${locale}: ${JSON.stringify(found)}`);
    await shown.click("#btTeaching");
    const open = await seriousViolations(shown);
    check(open.length === 0, `${locale}, the options' menu open: ${JSON.stringify(open)}`);
    await other.close();
  }
});
