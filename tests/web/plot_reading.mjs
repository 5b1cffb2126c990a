// What the graph tests read from the page: the display list that a core of
// the test's own makes for the same fields, and the share of a curve's
// points at which the plot's canvas shows the curve's colour.

// A second core in the page, apart from the page's session, given the same
// steps as the page (stored options, a plot of the fields with some of them
// changed, a teaching command): the display list the plot must show, and
// the reading at a time.
export async function referenceView(page, steps, readingTime = null) {
  return page.evaluate(async ({ steps, readingTime }) => {
    const core = await KelvoxCore();
    const session = new core.WebSession();
    session.setSeparators(".", ",");
    const plot = document.getElementById("imGraph");
    session.setGraphSize(plot.offsetWidth, plot.offsetHeight);
    const ids = {
      bacteriaName: "edBacteriaName", nutrientName: "edNutrientName", bacteria: "edBacteria",
      nutrient: "edNutrient", growthRate: "edGrowthRate", halfSaturation: "edHalfSaturation",
      yieldCoefficient: "edYieldCoeff", maintenance: "edMaintenance",
    };
    const fields = {};
    for (const [key, id] of Object.entries(ids)) fields[key] = document.getElementById(id).value;
    let view = null;
    for (const step of steps) {
      if (step.options) session.useGraphOptions(...step.options);
      if (step.fields) {
        view = session.graph({ ...fields, ...step.fields }, PlotCanvas.measure, PlotCanvas.lineHeight()).view;
      }
      if (step.command) view = session.graphCommand(step.command, PlotCanvas.measure, PlotCanvas.lineHeight());
    }
    const reading = readingTime === null ? null : session.readingAtTime(readingTime).text;
    return { picture: view.picture, reading };
  }, { steps, readingTime });
}

// The designed plot of the fields as they stand.
export async function referencePicture(page) {
  return (await referenceView(page, [{ fields: {} }])).picture;
}

// The points of the polylines drawn in `colour`, every `every`th, moved by
// (dx, dy) picture pixels.
export function curvePoints(picture, colour, { every = 7, dx = 0, dy = 0 } = {}) {
  const points = [];
  for (const item of picture.items) {
    if (item.kind !== "polyline" || item.pen.colour !== colour) continue;
    const p = Object.values(item.points);
    for (let k = 0; k + 1 < p.length; k += 2 * every) points.push([p[k] + dx, p[k + 1] + dy]);
  }
  return points;
}

// The share of `points` whose pixel on the plot's canvas is near `colour`;
// a point within `clearance` pixels of an `over` point (a curve drawn later)
// is left out, as that curve may hide it.
export async function shareInColour(page, points, colour, over = [], { clearance = 4, canvasId = "imGraph" } = {}) {
  return page.evaluate(({ points, colour, over, clearance, canvasId }) => {
    const canvas = document.getElementById(canvasId);
    const density = canvas.width / canvas.offsetWidth;
    const context = canvas.getContext("2d");
    const want = [1, 3, 5].map((k) => parseInt(colour.slice(k, k + 2), 16));
    let seen = 0;
    let matched = 0;
    for (const [x, y] of points) {
      if (over.some(([ox, oy]) => Math.abs(ox - x) <= clearance && Math.abs(oy - y) <= clearance)) continue;
      const pixel = context.getImageData(Math.floor((x + 0.5) * density), Math.floor((y + 0.5) * density), 1, 1).data;
      seen += 1;
      if (want.every((value, k) => Math.abs(value - pixel[k]) < 90)) matched += 1;
    }
    return seen === 0 ? 0 : matched / seen;
  }, { points, colour, over, clearance, canvasId });
}

// A saved PNG file put on a canvas of the page at its own size, for reading.
export async function showSavedPicture(page, bytes, canvasId) {
  await page.evaluate(async ({ data, canvasId }) => {
    const bitmap = await createImageBitmap(new Blob([Uint8Array.from(atob(data), (c) => c.charCodeAt(0))]));
    const canvas = document.createElement("canvas");
    canvas.id = canvasId;
    canvas.width = bitmap.width;
    canvas.height = bitmap.height;
    canvas.style.width = `${bitmap.width}px`;
    canvas.style.position = "absolute";
    canvas.getContext("2d").drawImage(bitmap, 0, 0);
    document.body.append(canvas);
  }, { data: bytes.toString("base64"), canvasId });
}
