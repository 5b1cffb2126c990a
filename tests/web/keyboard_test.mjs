// The page by keyboard alone: fill a field, start, pause, resume and stop a
// run, open a help text through the menu bar and close it again.
import { check, checkEqual, openPage, runTest } from "./support.mjs";

const focused = (page) => page.evaluate(() => document.activeElement.id);

await runTest(async (browser) => {
  const { page } = await openPage(browser);
  checkEqual(await focused(page), "btStart", "Start has the focus at start");

  // Tab goes from the menu bar to Start, the other run buttons that can be
  // used and the fields in the panel's order; the read-outs are no tab stops.
  await page.keyboard.press("F10");
  const order = [];
  for (let i = 0; i < 10; ++i) {
    await page.keyboard.press("Tab");
    order.push(await focused(page));
  }
  checkEqual(order.join(" "),
             "btStart btSamples edBacteriaName edBacteria edNutrientName edNutrient edGrowthRate " +
             "edHalfSaturation edYieldCoeff edMaintenance",
             "tab order");
  await page.keyboard.press("F10");
  for (let i = 0; i < 4; ++i) await page.keyboard.press("Tab");
  await page.keyboard.press("Control+A");
  await page.keyboard.type("0.01");
  checkEqual(await page.inputValue("#edBacteria"), "0.01", "typed N0");

  await page.keyboard.press("Alt+Shift+S");
  await page.waitForFunction(() => document.getElementById("edSimBacteria").value === "0.01000000 g/l");
  checkEqual(await page.textContent("#btStart"), "Stop", "running");
  await page.keyboard.press("Alt+Shift+P");
  checkEqual(await page.textContent("#btPause"), "Resume", "paused");
  const paused = await page.inputValue("#edSimTime");
  await page.waitForTimeout(1500);
  checkEqual(await page.inputValue("#edSimTime"), paused, "no frame while paused");
  await page.keyboard.press("Alt+Shift+P");
  checkEqual(await page.textContent("#btPause"), "Pause", "resumed");
  await page.waitForFunction((before) => document.getElementById("edSimTime").value !== before, paused);
  // Stop by the button itself: its focus must not drop into a field, where
  // the next key would change a value.
  await page.keyboard.press("F10");
  await page.keyboard.press("Tab");
  checkEqual(await focused(page), "btStart", "Tab reaches Stop first");
  await page.keyboard.press("Space");
  checkEqual(await page.textContent("#btStart"), "Start", "stopped");
  check(await page.isDisabled("#btStart"), "Start disabled after Stop");
  checkEqual(await focused(page), "clientArea", "the focus after Stop");

  // F10, then along the bar to Help, down to Program help, Enter.
  await page.keyboard.press("F10");
  checkEqual(await focused(page), "mFile", "F10 goes to the menu bar");
  await page.keyboard.press("ArrowRight");
  await page.keyboard.press("ArrowRight");
  checkEqual(await focused(page), "mHelp", "Right goes along the bar");
  await page.keyboard.press("ArrowDown");
  checkEqual(await focused(page), "mHelpBacteria", "Down opens the menu");
  checkEqual(await page.getAttribute("#mHelp", "aria-expanded"), "true", "menu expanded");
  await page.keyboard.press("ArrowDown");
  checkEqual(await focused(page), "mHelpHelp", "Down goes through the menu");
  await page.keyboard.press("Enter");
  await page.waitForSelector("#helpWindow[open]");
  check((await page.textContent("#memoHelp")).includes("Alt+Shift+S"), "the program help lists the keys");
  await page.keyboard.press("Escape");
  await page.waitForSelector("#helpWindow[open]", { state: "detached" });
  checkEqual(await focused(page), "mHelp", "the focus goes back to the menu bar");

  // Escape in a menu closes it; Left in a submenu goes back to its parent.
  await page.keyboard.press("ArrowLeft");
  await page.keyboard.press("ArrowDown");
  checkEqual(await focused(page), "mSettingsMaintenance0", "Settings opened");
  await page.keyboard.press("ArrowDown");
  await page.keyboard.press("ArrowRight");
  checkEqual(await focused(page), "mSettingsTimeAuto", "Right opens the submenu");
  await page.keyboard.press("ArrowLeft");
  checkEqual(await focused(page), "mSettingsTime", "Left closes it");
  await page.keyboard.press("Escape");
  checkEqual(await focused(page), "mSettings", "Escape closes the menu");
  checkEqual(await page.getAttribute("#mSettings", "aria-expanded"), "false", "menu closed");

  // Help > About shows the notice; Escape hides it.
  await page.keyboard.press("ArrowRight");
  await page.keyboard.press("ArrowDown");
  await page.keyboard.press("End");
  checkEqual(await focused(page), "mHelpAbout", "End goes to the last item");
  await page.keyboard.press("Enter");
  check(await page.isVisible("#pnAbout"), "About shown");
  await page.keyboard.press("Escape");
  check(!(await page.isVisible("#pnAbout")), "Escape hides About");
  await page.keyboard.press("ArrowLeft");

  // Samples by keyboard: the arrow keys go through the list, Enter loads.
  await page.keyboard.press("Alt+Shift+O");
  await page.waitForSelector("#samplesBox[open]");
  await page.keyboard.press("End");
  await page.keyboard.press("ArrowUp");
  await page.keyboard.press("ArrowDown");
  await page.keyboard.press("ArrowDown");
  await page.keyboard.press("Enter");
  await page.waitForSelector("#samplesBox[open]", { state: "detached" });
  checkEqual(await page.inputValue("#edBacteriaName"), "activated-sludge heterotrophs",
             "the first sample, after the last, loaded by keyboard");
  await page.keyboard.press("F10");
  await page.keyboard.press("ArrowRight");

  // New by keyboard makes Start available and gives it the focus.
  await page.keyboard.press("ArrowLeft");
  await page.keyboard.press("Enter");
  checkEqual(await focused(page), "mFileNew", "Enter opens the File menu");
  await page.keyboard.press("Enter");
  checkEqual(await focused(page), "btStart", "New gives Start the focus");
  check(!(await page.isDisabled("#btStart")), "Start enabled after New");
});
