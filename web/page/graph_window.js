"use strict";
// The graph window: a dialog of the page at the designed size, scaled as the
// main window is, with the plot painted from the core's display list. It
// does not block the main window, as the desktop's graph window does not;
// Close and Escape hide it. The plot's menu opens by a right click, the
// context menu key or Shift+F10, and follows the WAI-ARIA menu pattern.
function GraphWindow(design, commands) {
  const $ = (id) => document.getElementById(id);
  const dialog = $("fKelvoxG");
  const plot = $("imGraph");
  const menu = $("graphMenu");
  const items = Array.from(menu.querySelectorAll('[role="menuitem"]'));
  let picture = null;
  let scale = 1;
  let returnFocus = null;

  function density() { return (window.devicePixelRatio || 1) * scale; }

  function paint() {
    if (picture) PlotCanvas.paint(plot, picture, density());
  }

  function fit(percent) {
    scale = percent / 100;
    dialog.style.setProperty("--graph-scale", String(scale));
    paint();
  }

  function show(reply) {
    $("stTitle").textContent = reply.title;
    $("stMonod").textContent = reply.caption;
    $("graphDescription").textContent = reply.description;
    picture = reply.picture;
    paint();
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
    dialog.close();
  }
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
  menu.addEventListener("keydown", (event) => {
    const index = items.indexOf(document.activeElement);
    const next = { ArrowDown: index + 1, ArrowUp: index - 1, Home: 0, End: items.length - 1 }[event.key];
    if (next !== undefined) {
      items[(next + items.length) % items.length].focus();
    } else if (event.key === "Escape" || event.key === "Tab") {
      closeMenu();
    } else {
      return;
    }
    event.preventDefault();
    event.stopPropagation();
  });
  menu.addEventListener("click", (event) => {
    const item = event.target.closest('[role="menuitem"]');
    if (!item) return;
    closeMenu();
    commands[item.id]();
  });
  document.addEventListener("pointerdown", (event) => {
    if (!menu.contains(event.target)) closeMenu();
  });
  dialog.addEventListener("keydown", (event) => {
    if (event.key !== "Escape" || !menu.hidden) return;
    event.preventDefault();
    close();
  });

  return {
    show,
    fit,
    pictureBlob,
    picture: () => picture,
    get open() { return dialog.open; },
    size: { width: design.graph.plot.width, height: design.graph.plot.height },
  };
}
