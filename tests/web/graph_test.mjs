// The Graph window: the designed captions, the red and blue curves where the
// core's display list puts them on the canvas, the plot's menu by mouse and
// keyboard, Close and Escape, and no window for data that cannot be plotted.
import { check, checkEqual, openPage, runTest, serveSite, takeMessage } from "./support.mjs";
import { readFile } from "node:fs/promises";
import { curvePoints, referencePicture, shareInColour, showSavedPicture } from "./plot_reading.mjs";

const red = "#ff0000";
const blue = "#0000ff";

async function checkCurves(page, where, canvasId = "imGraph") {
  const picture = await referencePicture(page);
  const bacteria = curvePoints(picture, red);
  const nutrient = curvePoints(picture, blue);
  check(bacteria.length > 20 && nutrient.length > 20, `${where}: the list has curves`);
  const allNutrient = curvePoints(picture, blue, { every: 1 });
  const redShare = await shareInColour(page, bacteria, red, allNutrient, { canvasId });
  const blueShare = await shareInColour(page, nutrient, blue, [], { canvasId });
  check(redShare >= 0.9, `${where}: ${redShare} of the bacteria points are red`);
  check(blueShare >= 0.9, `${where}: ${blueShare} of the nutrient points are blue`);
  // The reading can fail: the same points 15 pixels off are not on the curves.
  const offRed = await shareInColour(page, curvePoints(picture, red, { dy: 15 }), red, allNutrient, { canvasId });
  const offBlue = await shareInColour(page, curvePoints(picture, blue, { dy: -15 }), blue, [], { canvasId });
  check(offRed < 0.3 && offBlue < 0.3, `${where}: points off the curves read ${offRed} and ${offBlue}`);
}

await runTest(async (browser) => {
  for (const viewport of [{ width: 1366, height: 768 }, { width: 1920, height: 1080 }]) {
    const where = `${viewport.width} x ${viewport.height}`;
    const { context, page, errors } = await openPage(browser, { viewport });
    await page.click("#btGraph");
    await page.waitForSelector("#fKelvoxG[open]");
    checkEqual(await page.textContent("#stTitle"), "Growth of \u2068Escherichia coli\u2069 on \u2068glucose at 37 ºC\u2069.",
               `${where}: title`);
    checkEqual(await page.textContent("#stMonod"), "Extended Monod model:  r=1.35  a=0.004  γ=0.23  m=0.25",
               `${where}: model`);
    checkEqual(await page.textContent("#StaticText1"), "(*) Bacteria as N / (a * γ) and nutrient as S / a",
               `${where}: footnote`);
    await checkCurves(page, where);

    // Another culture, plotted again in the open window, which covers the
    // Graph button: its key reaches it.
    await page.fill("#edMaintenance", "0");
    await page.keyboard.press("Alt+Shift+KeyG");
    checkEqual(await page.textContent("#stMonod"), "Monod model:  r=1.35  a=0.004  γ=0.23", `${where}: m = 0`);
    await checkCurves(page, `${where}, m = 0`);

    // Save image..., PNG: the plot's own pixels at its designed size.
    await page.click("#imGraph", { button: "right", position: { x: 300, y: 200 } });
    await page.click("#mGraphSaveImage");
    await page.waitForSelector("#choiceBox[open]");
    checkEqual(await page.textContent("#choiceList"), "PNG image (*.png)SVG drawing (*.svg)", `${where}: forms`);
    const [file] = await Promise.all([page.waitForEvent("download"), page.click("#choiceList li:nth-child(1) button")]);
    checkEqual(file.suggestedFilename(), "kelvox-graph.png", `${where}: image name`);
    const png = await readFile(await file.path());
    checkEqual(png.subarray(0, 8).toString("hex"), "89504e470d0a1a0a", `${where}: a PNG file`);
    checkEqual(`${png.readUInt32BE(16)} x ${png.readUInt32BE(20)}`, "1140 x 600", `${where}: its size`);
    await showSavedPicture(page, png, `saved${viewport.width}`);
    await checkCurves(page, `${where}, the saved PNG`, `saved${viewport.width}`);

    // Save image..., SVG: a drawing that parses, whose red and blue paths go
    // through the display list's curve points, from its first to its last.
    await page.click("#imGraph", { button: "right", position: { x: 300, y: 200 } });
    await page.click("#mGraphSaveImage");
    const [drawing] = await Promise.all([page.waitForEvent("download"), page.click("#choiceList li:nth-child(2) button")]);
    checkEqual(drawing.suggestedFilename(), "kelvox-graph.svg", `${where}: drawing name`);
    const svg = (await readFile(await drawing.path())).toString("utf8");
    const paths = await page.evaluate((text) => {
      const document = new DOMParser().parseFromString(text, "image/svg+xml");
      if (document.querySelector("parsererror")) return null;
      return Array.from(document.querySelectorAll("path"), (path) => ({
        stroke: path.getAttribute("stroke"), numbers: (path.getAttribute("d").match(/-?[\d.]+/g) || []).map(Number),
      }));
    }, svg);
    check(paths !== null, `${where}: the SVG parses as XML`);
    const listed = await referencePicture(page);
    for (const colour of [red, blue]) {
      const path = paths.find((p) => p.stroke === colour);
      check(path, `${where}: a ${colour} path`);
      const points = curvePoints(listed, colour, { every: 1 }).map(([x, y]) => `${x},${y}`);
      const drawn = [];
      for (let k = 0; k + 1 < path.numbers.length; k += 2) drawn.push(`${path.numbers[k]},${path.numbers[k + 1]}`);
      check(drawn.length > 10, `${where}: the ${colour} path has points`);
      const strays = drawn.filter((point) => !points.includes(point));
      check(strays.length === 0, `${where}: ${colour} path points not on the curve: ${strays.slice(0, 5).join(" ")}`);
      checkEqual(`${drawn[0]} ${drawn[drawn.length - 1]}`, `${points[0]} ${points[points.length - 1]}`, `${where}: ${colour} ends`);
    }

    // Close gives the focus back to Graph; Escape closes too.
    await page.click("#btClose");
    check(!(await page.isVisible("#fKelvoxG")), `${where}: Close hides the window`);
    await page.focus("#btGraph");
    await page.keyboard.press("Enter");
    await page.waitForSelector("#fKelvoxG[open]");
    checkEqual(await page.evaluate(() => document.activeElement.id), "imGraph", `${where}: the plot has the focus`);
    await page.keyboard.press("Shift+F10");
    check(await page.isVisible("#graphMenu"), `${where}: Shift+F10 opens the plot's menu`);
    checkEqual(await page.evaluate(() => document.activeElement.id), "mGraphSaveImage", `${where}: first item`);
    await page.keyboard.press("ArrowDown");
    checkEqual(await page.evaluate(() => document.activeElement.id), "mGraphCopy", `${where}: next item`);
    await page.keyboard.press("Escape");
    check(!(await page.isVisible("#graphMenu")), `${where}: Escape closes the menu`);
    check(await page.isVisible("#fKelvoxG"), `${where}: and leaves the window open`);
    await page.keyboard.press("Escape");
    check(!(await page.isVisible("#fKelvoxG")), `${where}: Escape hides the window`);
    checkEqual(await page.evaluate(() => document.activeElement.id), "btGraph", `${where}: focus back`);
    // A right click opens the menu where the pointer is.
    await page.click("#btGraph");
    await page.click("#imGraph", { button: "right", position: { x: 300, y: 200 } });
    check(await page.isVisible("#graphMenu"), `${where}: a right click opens the menu`);
    await page.click("#stMonod");
    check(!(await page.isVisible("#graphMenu")), `${where}: a click elsewhere closes it`);
    await page.click("#btClose");

    // Bad data: the message, and no window.
    await page.fill("#edGrowthRate", "0");
    await page.click("#btGraph");
    const message = await takeMessage(page);
    checkEqual(message.caption, "Invalid data", `${where}: caption`);
    checkEqual(message.text, "Bacteria growth rate must be greater than 0!", `${where}: message`);
    check(!(await page.isVisible("#fKelvoxG")), `${where}: no window for bad data`);
    checkEqual(errors.length, 0, `${where}: script errors ${errors.join(" ")}`);
    await context.close();
  }

  // Copy puts the plot's picture on the clipboard, where a page may write
  // one; printed, the page shows the graph and its title alone.
  const server = await serveSite();
  try {
    const { context, page } = await openPage(browser, { url: server.url, origin: server.origin });
    await context.grantPermissions(["clipboard-read", "clipboard-write"], { origin: server.origin });
    await page.click("#btGraph");
    await page.click("#imGraph", { button: "right", position: { x: 300, y: 200 } });
    await page.click("#mGraphCopy");
    // The picture is written once its PNG is made: asked again until then.
    let copied = null;
    for (let attempt = 0; attempt < 50 && copied === null; ++attempt) {
      copied = await page.evaluate(async () => {
        const items = await navigator.clipboard.read().catch(() => []);
        if (items.length === 0 || !items[0].types.includes("image/png")) return null;
        const bitmap = await createImageBitmap(await items[0].getType("image/png"));
        return `${bitmap.width} x ${bitmap.height}`;
      });
      if (copied === null) await page.waitForTimeout(100);
    }
    checkEqual(copied, "1140 x 600", "the copied picture");
    const shown = () => page.evaluate(() => Array.from(document.querySelectorAll("body *"))
      .filter((element) => element.checkVisibility() && element.getBoundingClientRect().width > 0 &&
                           (element.id === "imGraph" || !element.contains(document.getElementById("imGraph"))))
      .map((element) => element.id).filter((id) => id).join(" "));
    // The reading can fail: on the screen the page shows much more.
    check((await shown()).split(" ").length > 10, "the screen shows the whole page");
    await page.emulateMedia({ media: "print" });
    checkEqual(await shown(), "stTitle imGraph", "what a printout shows");
    await context.close();
  } finally {
    await server.close();
  }
});
