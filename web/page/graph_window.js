"use strict";
// The graph window: a dialog of the page at the designed size, scaled as the
// main window is, with the plot painted from the core's display list. It
// does not block the main window, as the desktop's graph window does not;
// Close and Escape hide it. The plot's menu opens by a right click, the
// context menu key or Shift+F10, and follows the WAI-ARIA menu pattern, as
// does the menu of Teaching options. With "Show values under the mouse" the
// values follow the pointer, and on the focused plot the arrow keys move a
// cursor along the time axis hour by hour, its values announced.
function GraphWindow(design, core, commands, teaching) {
  const $ = (id) => document.getElementById(id);
  const dialog = $("fKelvoxG");
  const plot = $("imGraph");
  const menu = $("graphMenu");
  const items = Array.from(menu.querySelectorAll('[role="menuitem"]'));
  const optionsMenu = $("teachingMenu");
  const optionItems = Array.from(optionsMenu.querySelectorAll('[role="menuitemcheckbox"]'));
  const optionFlags = { mRealUnits: "realUnits", mLogScale: "logScale", mModelMarks: "modelMarks",
                        mReadValues: "readValues" };
  let picture = null;
  let title = "";
  let readValues = false;
  let cursorTime = null;
  let scale = 1;
  let returnFocus = null;

  // Up and Down go round a menu's items, Home and End to its ends; Escape
  // and Tab close it.
  function goThroughMenu(list, entries, closeList) {
    list.addEventListener("keydown", (event) => {
      const index = entries.indexOf(document.activeElement);
      const next = { ArrowDown: index + 1, ArrowUp: index - 1, Home: 0, End: entries.length - 1 }[event.key];
      if (next !== undefined) {
        entries[(next + entries.length) % entries.length].focus();
      } else if (event.key === "Escape" || event.key === "Tab") {
        closeList();
      } else {
        return;
      }
      event.preventDefault();
      event.stopPropagation();
    });
  }

  function density() { return printing ? 3 : (window.devicePixelRatio || 1) * scale; }

  function paint() {
    if (picture) PlotCanvas.paint(plot, picture, density());
  }

  // Printed, the plot takes the page's width: drawn at three pixels to each
  // of its own so that it stays sharp on paper, and back after printing.
  let printing = false;
  window.addEventListener("beforeprint", () => {
    printing = true;
    paint();
  });
  window.addEventListener("afterprint", () => {
    printing = false;
    paint();
  });

  function fit(percent) {
    scale = percent / 100;
    dialog.style.setProperty("--graph-scale", String(scale));
    paint();
  }

  // The window as the core's view has it: picture, note, buttons, ticks.
  function showView(view) {
    // Before the first plot there is no picture, only the options.
    picture = view.picture.width > 0 ? view.picture : null;
    paint();
    $("StaticText1").hidden = !view.footnoteShown;
    // A change while the window is open is told at once, as on the desktop.
    if (dialog.open && view.description && view.description !== $("graphDescription").textContent) {
      teaching.announce(view.description);
    }
    $("graphDescription").textContent = view.description;
    $("btKeepCurves").disabled = !view.keepEnabled;
    $("btClearKept").disabled = !view.clearEnabled;
    for (const [id, flag] of Object.entries(optionFlags)) {
      $(id).setAttribute("aria-checked", view[flag] ? "true" : "false");
    }
    readValues = view.readValues;
    hideReading();
    showTitle(view.teaching);
  }

  // The designed title may be cut off at its label's end; with the teaching
  // options it is fitted to the window by the core, shrunk or wrapped.
  function showTitle(fitted) {
    const label = $("stTitle");
    const place = design.graph.title;
    label.style.fontSize = "";
    label.style.width = "";
    label.style.height = "";
    label.style.lineHeight = "";
    label.textContent = title;
    if (!fitted || !title) return;
    const fit = core.fitTitle(title, design.graph.width, place.left, place.top, place.modelTop, place.size,
                              PlotCanvas.titleWidth, PlotCanvas.titleLineHeight);
    label.style.fontSize = `${fit.pixelSize}px`;
    label.style.width = "auto";
    label.style.lineHeight = "normal";
    label.style.height = "auto";
    label.textContent = fit.lines.join("\n");
  }

  function show(reply) {
    title = reply.title;
    $("stMonod").textContent = reply.caption;
    showView(reply.view);
    if (!dialog.open) {
      returnFocus = document.activeElement;
      dialog.show();
    }
    plot.focus();
  }

  // The picture as the desktop saves it: its own pixels, at its own size.
  function pictureBlob() {
    const canvas = document.createElement("canvas");
    PlotCanvas.paint(canvas, picture, 1);
    return new Promise((resolve) => canvas.toBlob(resolve, "image/png"));
  }

  function close() {
    closeMenu();
    closeOptions();
    dialog.close();
  }

  // ---- Values under the pointer and the keyboard's cursor ---------------------

  function hideReading() {
    $("graphReading").hidden = true;
    $("graphCursor").hidden = true;
    cursorTime = null;
  }

  // `reading.x` is a column of the plot; the read-out stands beside it.
  function showReading(reading, y) {
    const box = $("graphReading");
    if (!reading.text) {
      hideReading();
      return;
    }
    const plotBox = design.graph.plot;
    box.textContent = reading.text;
    box.hidden = false;
    box.style.left = `${plotBox.left + reading.x + 12}px`;
    box.style.top = `${plotBox.top + y}px`;
    const cursor = $("graphCursor");
    cursor.hidden = false;
    cursor.style.left = `${plotBox.left + reading.x}px`;
    cursor.style.top = `${plotBox.top}px`;
    cursor.style.height = `${plotBox.height}px`;
  }

  function plotPoint(event) {
    const box = plot.getBoundingClientRect();
    return [Math.floor((event.clientX - box.left) / scale), Math.floor((event.clientY - box.top) / scale)];
  }
  plot.addEventListener("mousemove", (event) => {
    if (!readValues) return;
    const [x, y] = plotPoint(event);
    showReading(teaching.readingAtX(x), y);
  });
  plot.addEventListener("mouseleave", hideReading);

  function moveCursor(time) {
    const reading = teaching.readingAtTime(time);
    if (!reading.text) return;
    cursorTime = reading.time;
    showReading(reading, 20);
    teaching.announce(reading.text.replace(/\n/g, ", "));
  }
  plot.addEventListener("keydown", (event) => {
    if (!readValues) return;
    const steps = { ArrowRight: 1, ArrowLeft: -1, PageUp: 10, PageDown: -10 };
    if (event.key in steps) {
      moveCursor(cursorTime === null ? 0 : cursorTime + steps[event.key]);
    } else if (event.key === "Home") {
      moveCursor(0);
    } else if (event.key === "End") {
      moveCursor(Number.MAX_VALUE);
    } else {
      return;
    }
    event.preventDefault();
  });
  plot.addEventListener("blur", hideReading);

  // ---- Teaching options -------------------------------------------------------

  function command(name) {
    showView(teaching.command(name));
  }
  function openOptions(focusFirst) {
    optionsMenu.hidden = false;
    $("btTeaching").setAttribute("aria-expanded", "true");
    if (focusFirst) optionItems[0].focus();
  }
  function closeOptions() {
    if (optionsMenu.hidden) return;
    optionsMenu.hidden = true;
    $("btTeaching").setAttribute("aria-expanded", "false");
  }
  $("btTeaching").addEventListener("click", (event) => {
    if (optionsMenu.hidden) openOptions(event.detail === 0); else closeOptions();
  });
  $("btTeaching").addEventListener("keydown", (event) => {
    if (event.key !== "ArrowDown" && event.key !== "ArrowUp") return;
    event.preventDefault();
    openOptions(true);
  });
  goThroughMenu(optionsMenu, optionItems, () => {
    closeOptions();
    $("btTeaching").focus();
  });
  optionsMenu.addEventListener("click", (event) => {
    const item = event.target.closest('[role="menuitemcheckbox"]');
    if (!item) return;
    closeOptions();
    $("btTeaching").focus();
    command(item.id);
  });
  for (const id of ["btKeepCurves", "btClearKept"]) $(id).addEventListener("click", () => command(id));
  dialog.addEventListener("close", () => {
    if (returnFocus && document.contains(returnFocus) && !returnFocus.disabled) returnFocus.focus();
    returnFocus = null;
  });
  $("btClose").addEventListener("click", close);

  function openMenu(x, y) {
    const client = $("graphClient").getBoundingClientRect();
    menu.style.left = `${(x - client.left) / scale}px`;
    menu.style.top = `${(y - client.top) / scale}px`;
    menu.hidden = false;
    plot.setAttribute("aria-expanded", "true");
    items[0].focus();
  }
  function closeMenu() {
    if (menu.hidden) return;
    menu.hidden = true;
    plot.setAttribute("aria-expanded", "false");
    plot.focus();
  }
  plot.addEventListener("contextmenu", (event) => {
    event.preventDefault();
    openMenu(event.clientX, event.clientY);
  });
  plot.addEventListener("keydown", (event) => {
    if (event.key === "ContextMenu" || (event.key === "F10" && event.shiftKey)) {
      event.preventDefault();
      event.stopPropagation();
      const box = plot.getBoundingClientRect();
      openMenu(box.left + 8, box.top + 8);
    }
  });
  goThroughMenu(menu, items, closeMenu);
  menu.addEventListener("click", (event) => {
    const item = event.target.closest('[role="menuitem"]');
    if (!item) return;
    closeMenu();
    commands[item.id]();
  });
  document.addEventListener("pointerdown", (event) => {
    if (!menu.contains(event.target)) closeMenu();
    if (!optionsMenu.contains(event.target) && event.target !== $("btTeaching")) closeOptions();
  });
  dialog.addEventListener("keydown", (event) => {
    if (event.key !== "Escape" || !menu.hidden || !optionsMenu.hidden) return;
    event.preventDefault();
    close();
  });

  return {
    show,
    showView,
    fit,
    pictureBlob,
    picture: () => picture,
    get open() { return dialog.open; },
    size: { width: design.graph.plot.width, height: design.graph.plot.height },
  };
}
