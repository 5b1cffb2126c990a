// axe-core finds no violation of impact serious or critical on the page, with
// a menu open, with the Samples box open and with a message shown.
import { readFile } from "node:fs/promises";
import { join } from "node:path";
import { check, openPage, runTest } from "./support.mjs";

const axeSource = await readFile(join(process.env.KELVOX_WEB_FOLDER, "node_modules", "axe-core", "axe.min.js"), "utf8");

async function seriousViolations(page) {
  // Put into the page as text: the guard lets no script come from elsewhere.
  if (!(await page.evaluate(() => typeof window.axe !== "undefined"))) {
    await page.addScriptTag({ content: axeSource });
  }
  const violations = await page.evaluate(async () => {
    const results = await window.axe.run(document, { resultTypes: ["violations"] });
    return results.violations.map((v) => ({
      id: v.id, impact: v.impact, nodes: v.nodes.map((n) => n.target.join(" ")),
    }));
  });
  return violations.filter((v) => v.impact === "serious" || v.impact === "critical");
}

async function expectNone(page, state) {
  const found = await seriousViolations(page);
  check(found.length === 0, `${state}: ${JSON.stringify(found)}`);
}

await runTest(async (browser) => {
  // The check can fail: a field without a label and a button without a name
  // are found.
  const control = await (await browser.newContext()).newPage();
  await control.setContent('<!DOCTYPE html><html lang="en"><title>t</title><main>' +
                           '<input type="text"><button></button></main></html>');
  const caught = (await seriousViolations(control)).map((v) => v.id).sort().join(" ");
  check(caught === "button-name label", `the control page gave ${caught}`);

  for (const viewport of [{ width: 1366, height: 768 }, { width: 768, height: 1024 }]) {
    const { context, page } = await openPage(browser, { viewport });
    const where = `${viewport.width} x ${viewport.height}`;
    await expectNone(page, `${where}, the page`);
    await page.click("#btStart");
    await page.waitForFunction(() => document.getElementById("edSimTime").value !== "");
    await expectNone(page, `${where}, a run`);
    await page.click("#btStart");
    await page.click("#mSettings");
    await page.click("#mSettingsTime");
    await expectNone(page, `${where}, a menu open`);
    await page.keyboard.press("Escape");
    await page.keyboard.press("Escape");
    await page.click("#mFile");
    await page.click("#mFileNew");
    await page.click("#btSamples");
    await page.waitForSelector("#samplesBox[open]");
    await expectNone(page, `${where}, the Samples box`);
    await page.click("#samplesCancel");
    await page.fill("#edBacteria", "0");
    await page.click("#btStart");
    await page.waitForSelector("#messageBox[open]");
    await expectNone(page, `${where}, a message`);
    await page.click("#messageOk");
    await page.click("#mHelp");
    await page.click("#mHelpBacteria");
    await page.waitForSelector("#helpWindow[open]");
    await expectNone(page, `${where}, the help window`);
    await context.close();
  }
});
