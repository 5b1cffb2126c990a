"use strict";
// The page's boxes: the message boxes, the input box, the Samples box, the
// help window and the About notice. Each modal box gives the focus back to
// where it was when it closes; Escape closes it as Cancel or OK would.
const Boxes = (function () {
  const $ = (id) => document.getElementById(id);
  let returnFocus = null;

  function openModal(dialog, focus) {
    returnFocus = document.activeElement;
    dialog.showModal();
    if (focus) focus.focus();
  }

  // The close event comes after the box has gone: by then the user may have
  // moved on, and the focus is only given back when nothing holds it.
  for (const dialog of document.querySelectorAll("dialog")) {
    dialog.addEventListener("close", () => {
      const lost = document.activeElement === document.body || dialog.contains(document.activeElement);
      if (lost && returnFocus && document.contains(returnFocus) && !returnFocus.disabled) {
        returnFocus.focus();
      }
      returnFocus = null;
    });
  }

  // The box of a message from the core; nothing when its text is empty. Abort,
  // in the standard error box, ends the page's program: it starts anew. The
  // text is a live region of the box, written once the box is open: while a
  // modal box is open the rest of the page, the page's own live region with
  // it, is out of a screen reader's reach.
  function show(message) {
    if (!message.text) return;
    $("messageCaption").textContent = message.caption;
    $("messageText").textContent = "";
    $("messageAbort").hidden = !message.withAbort;
    openModal($("messageBox"), $("messageOk"));
    $("messageText").textContent = message.text;
  }
  $("messageOk").addEventListener("click", () => $("messageBox").close());
  $("messageAbort").addEventListener("click", () => window.location.reload());

  // Cancel and Escape give back the default text, as the desktop's box does.
  function input(texts, defaultText, onAnswer) {
    $("inputCaption").textContent = texts.caption;
    $("inputPrompt").textContent = texts.prompt;
    const field = $("inputText");
    field.value = defaultText;
    const box = $("inputBox");
    box.returnValue = "cancel";
    box.addEventListener("close", () => {
      onAnswer(box.returnValue === "ok" ? field.value : defaultText);
    }, { once: true });
    openModal(box, field);
    field.select();
  }

  function samples(title, names, limit, onBundled, onUpload) {
    $("samplesCaption").textContent = title;
    const list = $("sampleList");
    list.replaceChildren();
    const box = $("samplesBox");
    for (const name of names) {
      const item = document.createElement("li");
      const button = document.createElement("button");
      button.type = "button";
      button.textContent = name;
      button.addEventListener("click", () => {
        box.close();
        onBundled(name);
      });
      item.append(button);
      list.append(item);
    }
    const file = $("sampleFile");
    file.value = "";
    file.onchange = () => {
      const chosen = file.files[0];
      box.close();
      if (!chosen) return;
      // A file far beyond the limit (a film, a disk image) is not read whole
      // into the page's memory.
      chosen.slice(0, limit + 1).arrayBuffer()
        .then((bytes) => onUpload(chosen.name, new Uint8Array(bytes)));
    };
    openModal(box, list.querySelector("button") || $("samplesCancel"));
  }
  // The arrow keys, Home and End go through the list as through a menu.
  $("sampleList").addEventListener("keydown", (event) => {
    const buttons = Array.from($("sampleList").querySelectorAll("button"));
    const index = buttons.indexOf(document.activeElement);
    const next = { ArrowDown: index + 1, ArrowUp: index - 1, Home: 0, End: buttons.length - 1 }[event.key];
    if (next === undefined || index < 0) return;
    event.preventDefault();
    buttons[(next + buttons.length) % buttons.length].focus();
  });
  $("sampleUpload").addEventListener("click", () => $("sampleFile").click());
  $("samplesCancel").addEventListener("click", () => $("samplesBox").close());

  function help(text) {
    const memo = $("memoHelp");
    memo.textContent = text;
    memo.scrollTop = 0;
    const window = $("helpWindow");
    if (!window.open) openModal(window, memo);
  }
  $("helpClose").addEventListener("click", () => $("helpWindow").close());

  // Shown or hidden by Help > About, as the desktop's notice; a click on it
  // hides it. It takes no focus from where the user works.
  function about(text) {
    const notice = $("pnAbout");
    if (!notice.hidden) {
      notice.hidden = true;
      return;
    }
    $("aboutText").textContent = text.replace(/\r\n?/g, "\n");
    notice.hidden = false;
    $("announcer").textContent = $("aboutTitle").textContent + " " + $("aboutText").textContent;
  }
  $("pnAbout").addEventListener("click", () => { $("pnAbout").hidden = true; });
  // Escape hides it too, for the keyboard, unless a box has the keys.
  document.addEventListener("keydown", (event) => {
    if (event.key === "Escape" && !anyOpen()) $("pnAbout").hidden = true;
  });

  function anyOpen() {
    return Array.from(document.querySelectorAll("dialog")).some((d) => d.open);
  }

  return { show, input, samples, help, about, anyOpen };
})();
