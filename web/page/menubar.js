"use strict";
// The menu bar as the WAI-ARIA Authoring Practices' menubar pattern has it:
// one tab stop; Left and Right go along the bar, Down, Enter and Space open a
// menu, Up and Down go through it, Right opens a submenu and Left closes it,
// Home and End go to the first and last item, Escape closes a menu and gives
// the focus back to where it came from, Tab leaves the bar. A command's item
// calls onCommand with the item's id.
function MenuBar(bar, onCommand) {
  const tops = Array.from(bar.children, (li) => li.firstElementChild);
  let current = tops[0];

  const menuOf = (item) => item.nextElementSibling;
  const itemsOf = (menu) =>
    Array.from(menu.children).filter((li) => li.getAttribute("role") === "none")
      .map((li) => li.firstElementChild);
  const parentMenuItem = (item) => {
    const menu = item.closest('[role="menu"]');
    return menu ? menu.previousElementSibling : null;
  };
  const topOf = (item) => {
    let top = item;
    while (parentMenuItem(top)) top = parentMenuItem(top);
    return top;
  };

  function setTabStop(item) {
    for (const top of tops) top.tabIndex = top === item ? 0 : -1;
    current = item;
  }
  function close(item) {
    const menu = menuOf(item);
    if (!menu || menu.hidden) return;
    for (const inner of itemsOf(menu)) if (inner.getAttribute("aria-haspopup")) close(inner);
    menu.hidden = true;
    item.setAttribute("aria-expanded", "false");
  }
  function closeAll() { for (const top of tops) close(top); }
  function open(item, focus) {
    const menu = menuOf(item);
    if (!parentMenuItem(item)) closeAll();
    menu.hidden = false;
    item.setAttribute("aria-expanded", "true");
    const items = itemsOf(menu);
    if (focus === "first") items[0].focus();
    if (focus === "last") items[items.length - 1].focus();
  }
  function isOpen() { return tops.some((top) => !menuOf(top).hidden); }

  function activate(item) {
    if (item.getAttribute("aria-haspopup")) {
      open(item, "first");
      return;
    }
    const top = topOf(item);
    closeAll();
    top.focus();
    onCommand(item.id);
  }
  function moveAlongBar(item, step) {
    const index = (tops.indexOf(item) + step + tops.length) % tops.length;
    const next = tops[index];
    const wasOpen = isOpen();
    setTabStop(next);
    if (wasOpen) open(next, "first"); else next.focus();
  }

  bar.addEventListener("keydown", (event) => {
    const item = event.target.closest('[role^="menuitem"]');
    if (!item) return;
    const inBar = tops.includes(item);
    const siblings = inBar ? tops : itemsOf(item.closest('[role="menu"]'));
    const index = siblings.indexOf(item);
    let handled = true;
    switch (event.key) {
      case "ArrowRight":
        if (inBar) moveAlongBar(item, 1);
        else if (item.getAttribute("aria-haspopup")) open(item, "first");
        else moveAlongBar(topOf(item), 1);
        break;
      case "ArrowLeft":
        if (inBar) moveAlongBar(item, -1);
        else if (parentMenuItem(item) && !tops.includes(parentMenuItem(item))) {
          const parent = parentMenuItem(item);
          close(parent);
          parent.focus();
        } else moveAlongBar(topOf(item), -1);
        break;
      case "ArrowDown":
        if (inBar) open(item, "first");
        else siblings[(index + 1) % siblings.length].focus();
        break;
      case "ArrowUp":
        if (inBar) open(item, "last");
        else siblings[(index - 1 + siblings.length) % siblings.length].focus();
        break;
      case "Home": siblings[0].focus(); break;
      case "End": siblings[siblings.length - 1].focus(); break;
      case "Enter":
      case " ":
        activate(item);
        break;
      case "Escape": {
        const parent = parentMenuItem(item);
        if (parent) {
          close(parent);
          parent.focus();
        } else handled = false;
        break;
      }
      case "Tab":
        closeAll();
        handled = false;
        break;
      default:
        handled = false;
    }
    if (handled) {
      event.preventDefault();
      event.stopPropagation();
    }
  });
  bar.addEventListener("click", (event) => {
    const item = event.target.closest('[role^="menuitem"]');
    if (!item) return;
    if (tops.includes(item)) {
      setTabStop(item);
      if (menuOf(item).hidden) open(item, null); else close(item);
      item.focus();
      return;
    }
    activate(item);
  });
  // Moving the mouse over the bar while a menu is open opens the one below.
  bar.addEventListener("mouseover", (event) => {
    const item = event.target.closest('[role^="menuitem"]');
    if (!item || !isOpen()) return;
    if (tops.includes(item)) {
      if (menuOf(item).hidden) { setTabStop(item); open(item, null); item.focus(); }
    } else if (item.getAttribute("aria-haspopup")) {
      open(item, null);
    }
  });
  document.addEventListener("pointerdown", (event) => {
    if (!bar.contains(event.target)) closeAll();
  });
  bar.addEventListener("focusout", (event) => {
    if (!bar.contains(event.relatedTarget)) closeAll();
  });

  return {
    // F10: the first menu's title takes the focus, as on the desktop.
    focus() { setTabStop(tops[0]); tops[0].focus(); },
    setChecked(id, checked) {
      document.getElementById(id).setAttribute("aria-checked", checked ? "true" : "false");
    },
  };
}
