// At the usual screen sizes every control of the window lies inside the
// browser's viewport, scaled as a whole or arranged for the screen, and no
// caption, field or button text is smaller than 12 CSS pixels. (The read-outs
// are designed at 12 pixels, four fifths of the other texts, and scale with
// the window.)
import { check, openPage, runTest } from "./support.mjs";

const sizes = [[1366, 768], [1280, 720], [1024, 768], [768, 1024], [1920, 1080]];

await runTest(async (browser) => {
  for (const [width, height] of sizes) {
    const { context, page } = await openPage(browser, { viewport: { width, height } });
    const outside = await page.evaluate(() => {
      const controls = document.querySelectorAll(
        "#fKelvox input, #fKelvox button, #fKelvox canvas, #fKelvox label, #fKelvox h2, #fKelvox span, #shNutrient0");
      const found = [];
      for (const control of controls) {
        if (control.closest("[hidden]") || control.classList.contains("forScreenReaders")) continue;
        const box = control.getBoundingClientRect();
        if (box.left < -0.5 || box.top < -0.5 || box.right > innerWidth + 0.5 || box.bottom > innerHeight + 0.5) {
          found.push(`${control.id || control.textContent} at ${box.left},${box.top} to ${box.right},${box.bottom}`);
        }
      }
      return found;
    });
    check(outside.length === 0, `${width} x ${height}: outside the viewport: ${outside.join("; ")}`);
    const smallest = await page.evaluate(() => {
      const stage = document.getElementById("stage");
      const scale = stage.classList.contains("scaled")
        ? Number(getComputedStyle(stage).getPropertyValue("--scale")) : 1;
      let least = Infinity;
      for (const control of document.querySelectorAll("#fKelvox label, #fKelvox input, #fKelvox button, #fKelvox h2")) {
        if (control.closest("[hidden]") || control.classList.contains("readOut")) continue;
        least = Math.min(least, parseFloat(getComputedStyle(control).fontSize) * scale);
      }
      return least;
    });
    check(smallest >= 12, `${width} x ${height}: text of ${smallest} px`);
    await context.close();
  }
});
