// The page's texts in the language the browser prefers, put in before the page is first painted,
// from the same translations as the desktop's. Leaves PageTexts for the page's script.
"use strict";

const byId = (id) => document.getElementById(id);

// The hint a control shows as its tooltip and its accessible description, kept while it is
// switched off, when it shows none.
const hints = new Map();

function setHint(control, hint) {
  hints.set(control, hint);
  showHint(control);
}

function showHint(control) {
  const hint = control.disabled ? null : hints.get(control);
  if (hint) {
    control.title = hint;
    control.setAttribute("aria-description", hint);
  } else {
    control.removeAttribute("title");
    control.removeAttribute("aria-description");
  }
}

// The translation of `english` in `context`, from the language the browser prefers.
function translator(languages) {
  const pick = () => {
    for (const language of languages) {
      const tag = language.replace("-", "_");
      if (TOVIX_TRANSLATIONS[tag]) return tag;
      const base = tag.split("_")[0];
      if (base === "pt") return "pt_BR";
      if (TOVIX_TRANSLATIONS[base]) return base;
      if (base === "en") return null;
    }
    return null;
  };
  const language = pick();
  const texts = language ? TOVIX_TRANSLATIONS[language] : {};
  return {
    language: language ? language.replace("_", "-") : "en",
    texts,
    tr: (context, english) => (texts[context] && texts[context][english]) || english,
  };
}

// A caption too wide for its control in some language is drawn smaller, whole, as on the desktop.
function fitCaptions() {
  for (const id of ["Label3", "BtnBegin", "BtnGo", "btnClose", "btnCheat", "CheckBox1Frame"]) {
    const control = byId(id);
    control.style.fontSize = "";
    const overflow = control.scrollWidth / control.clientWidth;
    if (overflow > 1) {
      control.style.fontSize = `${parseFloat(getComputedStyle(control).fontSize) / overflow}px`;
    }
  }
}

function translatePage({ language, tr }) {
  document.documentElement.lang = language;
  const context = "TForm1";
  for (const id of ["Label1", "Label2", "Label3", "BtnBegin", "BtnGo", "btnClose", "btnCheat"]) {
    const control = byId(id);
    control.textContent = tr(context, control.textContent);
  }
  const sound = byId("CheckBox1Frame").querySelector("span");
  sound.textContent = tr(context, sound.textContent);
  byId("Operator").value = tr(context, "Operator");
  for (const control of document.querySelectorAll("#Form1 [title]")) {
    setHint(control, tr(context, control.title));
    if (control.hasAttribute("aria-label")) {
      control.setAttribute("aria-label", tr(context, control.getAttribute("aria-label")));
    }
  }
  byId("OperatorList").setAttribute("aria-label", tr(context, "Operator"));
  byId("PlayAgain").textContent = tr(context, "Begin");
  // Named as lupdate knows it, which reads this file for the texts only the page shows.
  const qsTranslate = tr;
  byId("EndedText").textContent = qsTranslate("WebPage", "The game has ended.");
}

const PageTexts = translator(navigator.languages || [navigator.language]);
translatePage(PageTexts);
