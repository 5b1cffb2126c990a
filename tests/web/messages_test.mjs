// The boxes of the page: invalid values give the desktop's messages, OK and
// Escape close them; an input box's bad answer gives its message.
import { checkEqual, answerInputBox, chooseMenuItem, openPage, runTest, takeMessage } from "./support.mjs";

const boxEnd = "\n\nPress OK to ignore and risk data corruption.\nPress Abort to kill the program.";

const invalidFields = [
  ["edBacteria", "0", "Invalid data", "Initial bacteria biomass must be greater than 0!"],
  ["edNutrient", "-1", "Invalid data", "Initial nutrient concentration must be greater than 0!"],
  ["edGrowthRate", "0", "Invalid data", "Bacteria growth rate must be greater than 0!"],
  ["edHalfSaturation", "0", "Invalid data", "Half-saturation constant must be greater than 0!"],
  ["edYieldCoeff", "-0.5", "Invalid data", "Growth yield coefficient must be greater than 0!"],
  ["edMaintenance", "-0.1", "Invalid data", "Maintenance energy must be greater than or equal to 0!"],
  ["edBacteria", "abc", "kelvox", `"abc" is an invalid float.${boxEnd}`],
  ["edGrowthRate", "1.35.2", "kelvox", `"1.35.2" is an invalid float.${boxEnd}`],
];

await runTest(async (browser) => {
  const { page } = await openPage(browser);
  for (const [id, text, caption, message] of invalidFields) {
    const before = await page.inputValue(`#${id}`);
    await page.fill(`#${id}`, text);
    await page.click("#btStart");
    const shown = await takeMessage(page);
    checkEqual(shown.caption, caption, `${id} = ${text}: caption`);
    checkEqual(shown.text, message, `${id} = ${text}: message`);
    checkEqual(await page.textContent("#btStart"), "Start", `${id} = ${text}: no run`);
    await page.fill(`#${id}`, before);
  }

  // Escape closes a box as OK does, and the announcement says what it said.
  await page.fill("#edBacteria", "0");
  await page.click("#btStart");
  await page.waitForSelector("#messageBox[open]");
  checkEqual(await page.getAttribute("#messageText", "aria-live"), "polite", "message announced");
  checkEqual(await page.textContent("#messageText"), "Initial bacteria biomass must be greater than 0!",
             "message text");
  await page.keyboard.press("Escape");
  await page.waitForSelector("#messageBox[open]", { state: "detached" });
  await page.fill("#edBacteria", "0.0046");

  // With r <= m the culture can only decline: the hint says so at Start, and
  // a change of a number ends it.
  await page.fill("#edMaintenance", "2");
  await page.click("#btStart");
  checkEqual(await page.isVisible("#laGrowthHint"), true, "hint shown for r <= m");
  checkEqual((await page.textContent("#laGrowthHint")).length > 20, true, "hint text");
  await page.click("#btStart");
  await page.click("#mFile");
  await page.click("#mFileNew");
  await page.fill("#edMaintenance", "0.25");
  checkEqual(await page.isVisible("#laGrowthHint"), false, "hint gone after a change");

  // Without zero maintenance allowed, m = 0 is refused.
  await chooseMenuItem(page, "mSettings", "mSettingsMaintenance0");
  await page.fill("#edMaintenance", "0");
  await page.click("#btStart");
  checkEqual((await takeMessage(page)).text, "Maintenance energy must be greater than 0!",
             "m = 0 refused");
  await page.fill("#edMaintenance", "0.25");

  // Input boxes: a value out of range and one that is no number.
  for (const [items, answer, message] of [
    [["mSettings", "mSettingsTime", "mSettingsTimeCustom"], "0", "Simulation time interval must be greater than 0!"],
    [["mSettings", "mSettingsTime", "mSettingsTimeCustom"], "abc", `"abc" is an invalid float.${boxEnd}`],
    [["mSettings", "mSettingsEndAt"], "0.5", null],
    [["mSettings", "mSettingsLag"], "-1", null],
  ]) {
    await chooseMenuItem(page, ...items);
    await answerInputBox(page, answer);
    const shown = await takeMessage(page);
    if (message !== null) checkEqual(shown.text, message, `${items.at(-1)} ${answer}`);
    checkEqual(shown.text.endsWith("!") || shown.text.endsWith(boxEnd), true,
               `${items.at(-1)} ${answer}: a message (${shown.text})`);
  }
  checkEqual(await page.getAttribute("#mSettingsTimeCustom", "aria-checked"), "true",
             "Custom stays ticked after a refused answer");
  checkEqual(await page.getAttribute("#mSettingsEndAt", "aria-checked"), "false", "no end of the run");
});
