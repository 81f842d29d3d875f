// The page's side of the game: it hands each event of the controls to the game's flow, compiled to
// WebAssembly, and applies the steps the flow returns. The rules live in the flow.
"use strict";

// A held spin arrow steps again after this long, then at this rate.
const RepeatDelayMs = 400;
const RepeatRateMs = 100;

// A spin field: its text input, its bounds and its arrows, stepping by the flow's rules.
function spinField(Core, input) {
  const min = Number(input.dataset.min);
  const max = Number(input.dataset.max);
  const frame = input.parentElement;
  let repeat = null;

  // A step writes the whole text anew and selects it, so that typing replaces it.
  const step = (steps) => {
    input.value = Core.SpinStepped(min, max, input.value, steps);
    input.select();
  };
  const stopRepeat = () => {
    clearTimeout(repeat);
    repeat = null;
  };
  const hold = (steps) => {
    step(steps);
    repeat = setTimeout(function again() {
      step(steps);
      repeat = setTimeout(again, RepeatRateMs);
    }, RepeatDelayMs);
  };
  for (const [arrow, steps] of [[frame.querySelector(".up"), 1], [frame.querySelector(".down"), -1]]) {
    arrow.addEventListener("pointerdown", (event) => {
      if (input.disabled || event.button !== 0) return;
      event.preventDefault();
      input.focus();
      arrow.setPointerCapture(event.pointerId);
      hold(steps);
    });
    for (const end of ["pointerup", "pointercancel", "lostpointercapture"]) {
      arrow.addEventListener(end, stopRepeat);
    }
  }
  input.addEventListener("keydown", (event) => {
    if (event.key === "ArrowUp" || event.key === "ArrowDown") {
      event.preventDefault();
      step(event.key === "ArrowUp" ? 1 : -1);
    } else if (event.key === "Enter") {
      event.preventDefault();
    }
  });
  const separator = (1.5).toLocaleString().charAt(1);
  input.addEventListener("beforeinput", (event) => {
    if (event.inputType === "insertText" && !Core.MayTypeInSpin(event.data, separator)) {
      event.preventDefault();
    }
  });
  input.addEventListener("blur", () => {
    stopRepeat();
    const pulled = Core.SpinPulledIn(min, max, input.value);
    if (pulled !== null) input.value = pulled;
  });
  return {
    read: () => Core.SpinRead(min, max, input.value),
    write: (value) => {
      input.value = Core.SpinTextOf(min, max, value);
    },
  };
}

// The operator box: a text that can be typed, and a list of the four operators that the arrow
// opens and Up and Down pick from while it is closed.
function operatorBox(changed) {
  const input = byId("Operator");
  const list = byId("OperatorList");
  const items = [...list.children];
  const open = (shown) => {
    list.hidden = !shown;
    input.setAttribute("aria-expanded", String(shown));
  };
  const pick = (item) => {
    input.value = item.textContent;
    open(false);
    changed(input.value);
  };
  input.addEventListener("input", () => changed(input.value));
  input.addEventListener("keydown", (event) => {
    if (event.key === "Enter") {
      event.preventDefault();
      if (!list.hidden) open(false);
    } else if (event.key === "Escape") {
      open(false);
    } else if (event.key === "ArrowUp" || event.key === "ArrowDown") {
      event.preventDefault();
      const at = items.findIndex((item) => item.textContent === input.value);
      const next = event.key === "ArrowDown" ? (at < 0 ? 0 : at + 1) : at - 1;
      if (next >= 0 && next < items.length) pick(items[next]);
    }
  });
  input.addEventListener("blur", () => open(false));
  input.parentElement.querySelector(".drop").addEventListener("pointerdown", (event) => {
    event.preventDefault();
    if (input.disabled) return;
    input.focus();
    open(list.hidden);
  });
  for (const item of items) {
    item.addEventListener("pointerdown", (event) => {
      event.preventDefault();
      pick(item);
    });
  }
}

// "." after a message unless it is empty or ends in a character no later than "." itself.
function errorBoxText(message) {
  return message === "" || message.charCodeAt(message.length - 1) <= 46 ? message : `${message}.`;
}

function showError(message) {
  const box = byId("ErrorBox");
  const focused = document.activeElement;
  byId("ErrorBoxText").textContent = errorBoxText(message);
  box.addEventListener(
    "close",
    () => {
      if (focused && focused !== document.body) focused.focus();
    },
    { once: true },
  );
  box.showModal();
  byId("ErrorBoxOk").focus();
}

async function start() {
  const { texts, tr } = PageTexts;
  const Core = await loadCore();
  const game = new Core.WebGame();
  for (const [english, translated] of Object.entries(texts.TQuiz || {})) {
    game.SetText(english, translated);
  }
  const limit = spinField(Core, byId("SpinEdit1"));
  const answer = spinField(Core, byId("SpinEdit2"));
  const sound = byId("CheckBox1");
  let cueError = "";
  // The cue under way, which Exit silences.
  let cue = null;

  // Plays `file` by its bare name beside the page, else the built-in cue of that name; then goes
  // on with the flow's remaining steps.
  const playCue = (file) => {
    const tryPlaying = (sources) => {
      const audio = new Audio(sources[0]);
      cue = audio;
      audio.addEventListener("ended", () => apply(game.CueEnded()), { once: true });
      audio.addEventListener(
        "error",
        () => {
          if (sources.length > 1 && cueMissing(audio.error)) {
            tryPlaying(sources.slice(1));
            return;
          }
          cueError = tr("Sound", "Cannot play %1: %2")
            .replace("%1", file)
            .replace(
              "%2",
              tr("Sound", "the file is damaged, or its sound is of a kind that cannot be played"),
            );
          apply(game.CueFailed());
        },
        { once: true },
      );
      audio.play().catch(() => {});
    };
    tryPlaying([file, `sounds/${file}`]);
  };

  const switchControl = (id, power) => {
    if (power === "keep") return;
    const control = byId(id);
    control.disabled = power === "off";
    showHint(control);
    if (control.disabled && document.activeElement === control) control.blur();
  };

  function apply(steps) {
    for (const step of steps) {
      switch (step.type) {
        case "ShowProblem":
          byId("Label1").textContent = step.text;
          break;
        case "ShowScore":
          byId("Label2").textContent = step.text;
          break;
        case "ShowAnswer":
          answer.write(step.value);
          break;
        case "ShowCaption":
          document.title = step.text;
          break;
        case "Switch":
          for (const id of ["BtnBegin", "BtnGo", "btnCheat", "Operator", "SpinEdit1"]) {
            switchControl(id, step[id]);
          }
          break;
        case "StartCue":
          playCue(step.file);
          break;
        case "ShowCueError":
          showError(cueError);
          break;
        case "EndGame":
          if (cue) cue.pause();
          endGame();
          break;
      }
    }
  }

  // While a cue plays the flow takes nothing but Exit; the controls' own editing waits too.
  const duringCue = (event) => {
    if (game.CueUnderWay() && !byId("btnClose").contains(event.target)) {
      event.preventDefault();
      event.stopImmediatePropagation();
    }
  };
  for (const type of ["pointerdown", "keydown", "beforeinput", "click"]) {
    byId("Form1").addEventListener(type, duringCue, true);
  }

  operatorBox((text) => apply(game.OperatorChange(text)));
  byId("BtnBegin").addEventListener("click", () => apply(game.BtnBeginClick(limit.read())));
  byId("BtnGo").addEventListener("click", () =>
    apply(game.BtnGoClick(answer.read(), sound.checked, document.title)),
  );
  byId("btnCheat").addEventListener("click", () => apply(game.btnCheatClick(sound.checked)));
  byId("btnClose").addEventListener("click", () => apply(game.btnCloseClick()));
  byId("ErrorBoxOk").addEventListener("click", () => byId("ErrorBox").close());
  byId("PlayAgain").addEventListener("click", () => location.reload());

  // Taken only once the game is there to take it.
  apply(game.FormCreate());
  byId("Form1").inert = false;
  byId("BtnBegin").focus();
  performance.mark("tovix-ready");
  // The captions are fitted once the faces they are drawn in are there; the game does not wait.
  await document.fonts.ready;
  fitCaptions();
  document.body.dataset.ready = "true";
}

// A cue file that is not there, as against one that is there and cannot be played: Chromium says
// "MEDIA_ELEMENT_ERROR" when it found nothing to read, and names its demuxer, or nothing at all,
// when it read a file it could not play.
function cueMissing(error) {
  return Boolean(error && /MEDIA_ELEMENT_ERROR/.test(error.message));
}

// Ends the game as far as a page can: an installed app's window closes; a tab shows that the
// game is over and offers another.
function endGame() {
  window.close();
  byId("Form1").hidden = true;
  byId("Ended").hidden = false;
  byId("PlayAgain").focus();
}

// Once the page has loaded, so that the worker's start and its copies of the page's files do not
// compete with the game's own start.
if ("serviceWorker" in navigator && location.protocol !== "file:") {
  const register = () => navigator.serviceWorker.register("service-worker.js").catch(() => {});
  addEventListener("load", register, { once: true });
}

start();
