"use strict";
// The page of the main window. It paints what the core's session gives and
// hands the session what the user does; every number, text and message comes
// from the core.
(function () {
  const design = JSON.parse(document.getElementById("design").textContent);
  const $ = (id) => document.getElementById(id);
  const fieldIds = {
    bacteriaName: "edBacteriaName", nutrientName: "edNutrientName", bacteria: "edBacteria",
    nutrient: "edNutrient", growthRate: "edGrowthRate", halfSaturation: "edHalfSaturation",
    yieldCoefficient: "edYieldCoeff", maintenance: "edMaintenance",
  };
  const sampleFieldKeys = ["bacteriaName", "nutrientName", "growthRate", "halfSaturation"];
  const readOuts = ["edSimTime", "edSimBacteria", "edSimBacteriaDiff", "edSimNutrient"];
  const trendClasses = ["growth", "decline", ""];
  const settingsKey = "kelvox.settings";
  const displayItems = {
    mSettingsDisplayAuto: "automatic", mSettingsDisplayFit: "fit", mSettingsDisplay75: "75",
    mSettingsDisplay100: "100", mSettingsDisplay125: "125", mSettingsDisplay150: "150",
  };

  let core = null;
  let session = null;
  let timer = null;
  let menuBar = null;
  // The places of the pictures shown, in the window's client pixels.
  let places = [];
  let shown = 0;
  const image = new Image();
  image.src = design.picture.source;

  // ---- Painting ---------------------------------------------------------------

  // The canvas keeps a pixel for each of the screen's pixels where it is
  // shown, scaled or arranged, on a high-density screen too. The picture is
  // drawn once at that density, and each copy of it at a whole pixel: copies
  // that the canvas would scale and place between pixels take a third longer.
  let density = 1;
  let sprite = null;

  function cultureContext() {
    return $("shCulture").getContext("2d", { alpha: false });
  }

  function fitCulture() {
    const canvas = $("shCulture");
    const shownWidth = canvas.getBoundingClientRect().width;
    density = (window.devicePixelRatio || 1) * (shownWidth > 0 ? shownWidth / design.culture.width : 1);
    const width = Math.max(1, Math.round(design.culture.width * density));
    const height = Math.max(1, Math.round(design.culture.height * density));
    if (canvas.width !== width || canvas.height !== height) {
      canvas.width = width;
      canvas.height = height;
    }
    makeSprite();
    paintCulture();
  }

  // Copied from a bitmap, once there is one, 600 pictures take less time
  // than from a canvas or the image itself.
  function makeSprite() {
    const drawn = document.createElement("canvas");
    drawn.width = Math.max(1, Math.round(design.picture.width * density));
    drawn.height = Math.max(1, Math.round(design.picture.height * density));
    const context = drawn.getContext("2d");
    context.imageSmoothingQuality = "high";
    if (image.complete && image.naturalWidth > 0) {
      context.drawImage(image, 0, 0, drawn.width, drawn.height);
    }
    sprite = drawn;
    if (window.createImageBitmap) {
      createImageBitmap(drawn).then((bitmap) => { if (sprite === drawn) sprite = bitmap; }, () => {});
    }
  }

  // Pictures first to last, as the desktop stacks them; a frame that only
  // adds pictures draws just those over the others.
  function paintPictures(context, from, to) {
    for (let k = from; k < to; ++k) {
      context.drawImage(sprite, Math.round((places[2 * k] - design.culture.left) * density),
                        Math.round((places[2 * k + 1] - design.culture.top) * density));
    }
  }

  function paintCulture() {
    const canvas = $("shCulture");
    const context = cultureContext();
    context.fillStyle = "#fff";
    context.fillRect(0, 0, canvas.width, canvas.height);
    // The designed one-pixel outline, at least one of the screen's pixels.
    const line = Math.max(1, Math.round(density));
    context.fillStyle = "#000";
    context.fillRect(0, 0, canvas.width, line);
    context.fillRect(0, canvas.height - line, canvas.width, line);
    context.fillRect(0, 0, line, canvas.height);
    context.fillRect(canvas.width - line, 0, line, canvas.height);
    paintPictures(context, 0, shown);
  }

  function showFrame(frame) {
    $("edSimBacteria").value = frame.bacteria;
    $("edSimNutrient").value = frame.nutrient;
    if (!frame.firstFrame) {
      $("edSimTime").value = frame.time;
      $("edSimBacteriaDiff").value = frame.change;
      showTrend(trendClasses[frame.trend]);
    }
    places.length = 2 * shown;
    for (const value of frame.newPlaces) places.push(value);
    const before = shown;
    shown = frame.picturesShown;
    if (shown >= before) {
      paintPictures(cultureContext(), before, shown);
    } else {
      paintCulture();
    }
  }

  function showTrend(name) {
    const field = $("edSimBacteriaDiff");
    field.classList.remove("growth", "decline");
    if (name) field.classList.add(name);
  }

  function announce(text) {
    const announcer = $("announcer");
    announcer.textContent = "";
    // A new text node after a pause, so that the same words are said again.
    setTimeout(() => { announcer.textContent = text; }, 50);
  }

  // ---- The state the session gives ---------------------------------------------

  function showView() {
    const view = session.view();
    const start = $("btStart");
    const pause = $("btPause");
    // Disabling the focused Start would drop the focus to the page: it goes to
    // the window, where the next key does nothing unexpected.
    const startHadFocus = document.activeElement === start;
    start.textContent = view.startCaption;
    start.disabled = !view.startEnabled;
    pause.textContent = view.pauseCaption;
    pause.disabled = !view.pauseEnabled;
    if (startHadFocus && start.disabled) $("clientArea").focus();
    // The culture is described, not announced: a screen reader reads it when
    // asked, not at every simulated hour.
    $("cultureDescription").textContent = view.cultureDescription;
    $("shNutrient").setAttribute("aria-valuenow", String(view.nutrientPercent));
    $("stage").style.setProperty("--bar", String(view.barWidth));
    const hint = $("laGrowthHint");
    hint.textContent = view.growthHint;
    hint.hidden = view.growthHint === "";
    menuBar.setChecked("mSettingsMaintenance0", view.zeroMaintenanceAllowed);
    menuBar.setChecked("mSettingsTimeAuto", !view.customInterval);
    menuBar.setChecked("mSettingsTimeCustom", view.customInterval);
    menuBar.setChecked("mSettingsEndAt", view.endAtSet);
    menuBar.setChecked("mSettingsLag", view.lagSet);
    for (const [id, name] of Object.entries(displayItems)) {
      menuBar.setChecked(id, view.displaySize === name);
    }
    runTimer(view);
  }

  function runTimer(view) {
    if (!view.timerOn) {
      clearTimeout(timer);
      timer = null;
      return;
    }
    if (timer === null) timer = setTimeout(tick, view.timerInterval);
  }

  function tick() {
    timer = null;
    const frame = session.tick();
    if (frame.ended) {
      announce(frame.announcement);
    } else {
      showFrame(frame);
    }
    showView();
  }

  function fields() {
    const texts = {};
    for (const [key, id] of Object.entries(fieldIds)) texts[key] = $(id).value;
    return texts;
  }

  function writeFields(reply) {
    if (!reply.loaded) return;
    const keys = reply.allFields ? Object.keys(fieldIds) : sampleFieldKeys;
    for (const key of keys) $(fieldIds[key]).value = reply.fields[key];
  }

  function storeSettings() {
    try {
      localStorage.setItem(settingsKey, session.storedSettings());
    } catch (error) {
      // Storage refused (a private window, a full disk): the settings last
      // as long as the page.
    }
  }

  function restoreSettings() {
    try {
      const stored = localStorage.getItem(settingsKey);
      if (stored !== null) session.restoreSettings(stored);
    } catch (error) {
      // No storage: the defaults.
    }
  }

  // ---- Layout ---------------------------------------------------------------

  function layOut() {
    const layout = session.layoutFor(design.width, design.height, window.innerWidth,
                                     window.innerHeight, design.textSize);
    const stage = $("stage");
    stage.classList.toggle("arranged", layout.arranged);
    stage.classList.toggle("scaled", !layout.arranged);
    stage.style.setProperty("--scale", String(layout.percent / 100));
    fitCulture();
  }

  // ---- Commands -------------------------------------------------------------

  function newRun() {
    session.newRun();
    for (const id of readOuts) $(id).value = "";
    showTrend("");
    shown = 0;
    paintCulture();
    showView();
    $("btStart").focus();
  }

  const commands = {
    btStart() { Boxes.show(session.startOrStop(fields())); showView(); },
    btPause() { session.pauseOrResume(); showView(); },
    btSamples() {
      Boxes.samples(core.samplesDialogTitle(), session.sampleFiles(), core.textFileLimit(), (name) => {
        const reply = session.loadBundledSample(name);
        writeFields(reply);
        Boxes.show(reply.message);
      }, (name, bytes) => {
        const reply = session.loadUploadedSample(name, bytes);
        writeFields(reply);
        Boxes.show(reply.message);
      });
    },
    mFileNew: newRun,
    mFileReset() {
      const reply = session.reset();
      writeFields(reply);
      Boxes.show(reply.message);
      if (reply.loaded) newRun();
    },
    mSettingsMaintenance0() { session.toggleZeroMaintenance(); settingsChanged(); },
    mSettingsTimeAuto() { session.setAutomaticInterval(); settingsChanged(); },
    mSettingsTimeCustom() {
      Boxes.input(core.intervalBoxText(), session.intervalText(), (text) => {
                    Boxes.show(session.setCustomInterval(text));
                    settingsChanged();
                  });
    },
    mSettingsEndAt() {
      Boxes.input(core.endAtBoxText(), session.endAtText(), (text) => {
                    Boxes.show(session.setEndAt(text));
                    settingsChanged();
                  });
    },
    mSettingsLag() {
      Boxes.input(core.lagBoxText(), session.lagText(), (text) => {
                    Boxes.show(session.setLag(text));
                    settingsChanged();
                  });
    },
    mHelpBacteria() { showHelp(session.bacteriaHelpText()); },
    mHelpHelp() { showHelp(session.programHelpText()); },
    mHelpSample() { Boxes.help(session.aboutSampleText()); },
    mHelpAbout() { Boxes.about(session.aboutText()); },
  };
  for (const [id, name] of Object.entries(displayItems)) {
    commands[id] = () => { session.setDisplaySize(name); settingsChanged(); layOut(); };
  }

  function showHelp(reply) {
    if (reply.message.text) Boxes.show(reply.message); else Boxes.help(reply.text);
  }

  function settingsChanged() {
    storeSettings();
    showView();
  }

  // Keys that no current browser keeps for itself: Alt+Shift with a letter.
  const keys = { KeyS: "btStart", KeyP: "btPause", KeyG: "btGraph", KeyO: "btSamples" };

  function onKey(event) {
    if (event.key === "F10" && !event.altKey && !event.ctrlKey && !event.shiftKey) {
      event.preventDefault();
      menuBar.focus();
      return;
    }
    if (!event.altKey || !event.shiftKey || event.ctrlKey || event.metaKey) return;
    const id = keys[event.code];
    if (!id || Boxes.anyOpen()) return;
    event.preventDefault();
    const button = $(id);
    if (!button.disabled) button.click();
  }

  // ---- Start ----------------------------------------------------------------

  function separators() {
    const parts = new Intl.NumberFormat(navigator.language).formatToParts(1234567.5);
    const part = (type) => (parts.find((p) => p.type === type) || { value: "" }).value;
    return [part("decimal"), part("group")];
  }

  window.addEventListener("load", () => {
    KelvoxCore().then((module) => {
      core = module;
      session = new core.WebSession();
      session.setCultureSize(design.culture.width, design.culture.height);
      const [decimal, thousands] = separators();
      session.setSeparators(decimal, thousands);
      restoreSettings();
      const initial = session.initialFields();
      for (const [key, id] of Object.entries(fieldIds)) $(id).value = initial[key];
      menuBar = MenuBar($("mMenu"), (id) => commands[id] && commands[id]());
      for (const id of ["btStart", "btPause", "btSamples"]) {
        $(id).addEventListener("click", () => commands[id]());
      }
      // What ΔN is taken over, when pointed at, as on the desktop.
      for (const id of ["Label15", "edSimBacteriaDiff"]) $(id).title = core.changeReadOutExplanation();
      // The graph comes with the page's graph window.
      $("btGraph").disabled = true;
      for (const key of ["bacteria", "nutrient", "growthRate", "halfSaturation",
                         "yieldCoefficient", "maintenance"]) {
        const id = fieldIds[key];
        $(id).addEventListener("input", () => { session.hideGrowthHint(); showView(); });
      }
      $("clientArea").tabIndex = -1;
      document.addEventListener("keydown", onKey);
      window.addEventListener("resize", layOut);
      layOut();
      image.decode().then(fitCulture, fitCulture);
      showView();
      document.body.dataset.ready = "true";
      $("btStart").focus();
    });
  });
})();
