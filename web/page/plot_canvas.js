"use strict";
// Paints the core's display list of a plot on a canvas, as the desktop's
// painter draws it on its bitmap: lines one pixel wide on whole pixels and
// without their end pixel, wider ones with round ends and joins, dashes of
// four pen widths with gaps of two, texts in a box whose top is at the anchor.
const PlotCanvas = (function () {
  // The desktop's painter writes in the toolkit's default font, unless a
  // text names a size of its own.
  const family = '"DejaVu Sans", "Segoe UI", Arial, sans-serif';
  const pixelSize = 12;
  const font = `${pixelSize}px ${family}`;

  function setPen(context, pen) {
    context.strokeStyle = pen.colour;
    context.lineWidth = pen.width;
    context.lineCap = pen.width > 1 ? "round" : "butt";
    context.lineJoin = "round";
    context.setLineDash(pen.dashed ? [4 * pen.width, 2 * pen.width] : []);
  }

  // A pixel's centre is half a pixel from its corner, where the list's
  // whole coordinates lie.
  function strokeSegment(context, x1, y1, x2, y2, pen) {
    let endX = x2;
    let endY = y2;
    if (pen.width === 1 && (x1 !== x2 || y1 !== y2)) {
      // One pixel short, along the longer direction, as a thin line ends.
      const length = Math.max(Math.abs(x2 - x1), Math.abs(y2 - y1));
      endX = x2 + (x1 - x2) / length * 0.5;
      endY = y2 + (y1 - y2) / length * 0.5;
    }
    context.moveTo(x1 + 0.5, y1 + 0.5);
    context.lineTo(endX + 0.5, endY + 0.5);
  }

  const painters = {
    rectangle(context, item) {
      context.fillStyle = item.fill;
      context.fillRect(item.left, item.top, item.right - item.left, item.bottom - item.top);
      setPen(context, item.pen);
      context.strokeRect(item.left + 0.5, item.top + 0.5, item.right - item.left - 1,
                         item.bottom - item.top - 1);
    },
    line(context, item) {
      setPen(context, item.pen);
      context.beginPath();
      const p = item.points;
      strokeSegment(context, p[0], p[1], p[2], p[3], item.pen);
      context.stroke();
    },
    // Segment by segment, as the desktop draws a polyline.
    polyline(context, item) {
      setPen(context, item.pen);
      const p = item.points;
      context.beginPath();
      for (let k = 2; k + 1 < p.length; k += 2) {
        strokeSegment(context, p[k - 2], p[k - 1], p[k], p[k + 1], item.pen);
      }
      context.stroke();
    },
    text(context, item) {
      context.font = item.font ? `${item.font.bold ? "bold " : ""}${item.font.pixelSize}px ${family}` : font;
      const metrics = context.measureText(item.text);
      const width = Math.round(metrics.width);
      const ascent = Math.round(metrics.fontBoundingBoxAscent);
      const height = ascent + Math.round(metrics.fontBoundingBoxDescent);
      let left = item.x;
      if (item.alignment === "centre") left -= Math.trunc(width / 2);
      if (item.alignment === "right") left -= width;
      if (item.background !== null) {
        context.fillStyle = item.background;
        context.fillRect(left, item.y, width, height);
      }
      context.fillStyle = item.colour;
      context.fillText(item.text, left, item.y + ascent);
    },
  };

  // The picture at `density` canvas pixels to each of its own.
  function paint(canvas, picture, density) {
    const width = Math.max(1, Math.round(picture.width * density));
    const height = Math.max(1, Math.round(picture.height * density));
    if (canvas.width !== width || canvas.height !== height) {
      canvas.width = width;
      canvas.height = height;
    }
    const context = canvas.getContext("2d");
    context.setTransform(1, 0, 0, 1, 0, 0);
    context.fillStyle = "#fff";
    context.fillRect(0, 0, width, height);
    context.setTransform(width / picture.width, 0, 0, height / picture.height, 0, 0);
    context.font = font;
    context.textBaseline = "alphabetic";
    for (const item of picture.items) painters[item.kind](context, item);
  }

  // Texts measured as `text` paints them, for the core's layout of the plot.
  const measuring = document.createElement("canvas").getContext("2d");
  measuring.font = font;
  function measure(text) { return Math.round(measuring.measureText(text).width); }
  function lineHeight() {
    const metrics = measuring.measureText("Hg");
    return Math.round(metrics.fontBoundingBoxAscent) + Math.round(metrics.fontBoundingBoxDescent);
  }

  function ascent() { return Math.round(measuring.measureText("Hg").fontBoundingBoxAscent); }

  // The graph window's bold title, for the core's fitting of it.
  function titleWidth(text, size) {
    measuring.font = `bold ${size}px ${family}`;
    const width = Math.round(measuring.measureText(text).width);
    measuring.font = font;
    return width;
  }
  function titleLineHeight(size) {
    measuring.font = `bold ${size}px ${family}`;
    const metrics = measuring.measureText("Hg");
    measuring.font = font;
    return Math.round(metrics.fontBoundingBoxAscent) + Math.round(metrics.fontBoundingBoxDescent);
  }

  return { paint, measure, lineHeight, ascent, family, pixelSize, titleWidth, titleLineHeight };
})();
