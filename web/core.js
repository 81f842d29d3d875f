// The game's core, compiled to WebAssembly (WebGame.cpp), as page.js calls it: plain JavaScript
// values in and out. Strings go into the core's own memory for each call, UTF-8 for the game and
// UTF-16 for the spin field; the game's steps come back as JSON.
"use strict";

// The WebAssembly's bytes, from the base64 that the page carries them in (TOVIX_WASM).
function wasmBytes() {
  if (Uint8Array.fromBase64) return Uint8Array.fromBase64(TOVIX_WASM);
  const text = atob(TOVIX_WASM);
  const bytes = new Uint8Array(text.length);
  for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
  return bytes;
}

async function loadCore() {
  const module = await TovixCore({ wasmBinary: wasmBytes() });

  const utf8 = (text) => {
    const size = module.lengthBytesUTF8(text) + 1;
    const at = module._malloc(size);
    module.stringToUTF8(text, at, size);
    return at;
  };
  const utf16 = (text) => {
    const size = 2 * text.length + 2;
    const at = module._malloc(size);
    module.stringToUTF16(text, at, size);
    return at;
  };
  // `call` with the strings `texts` put in by `put`, freed after.
  const withStrings = (put, texts, call) => {
    const at = texts.map(put);
    try {
      return call(...at);
    } finally {
      at.forEach(module._free);
    }
  };
  const steps = (at) => JSON.parse(module.UTF8ToString(at));
  const text16 = (at) => (at ? module.UTF16ToString(at) : null);

  class WebGame {
    #game = module._GameNew();

    SetText(english, translated) {
      withStrings(utf8, [english, translated], (a, b) => module._GameSetText(this.#game, a, b));
    }
    FormCreate() {
      return steps(module._GameFormCreate(this.#game));
    }
    OperatorChange(text) {
      return withStrings(utf8, [text], (a) => steps(module._GameOperatorChange(this.#game, a)));
    }
    BtnBeginClick(limit) {
      return steps(module._GameBtnBeginClick(this.#game, limit));
    }
    BtnGoClick(answer, sound, caption) {
      return withStrings(utf8, [caption], (a) =>
        steps(module._GameBtnGoClick(this.#game, answer, sound, a)),
      );
    }
    btnCheatClick(sound) {
      return steps(module._GamebtnCheatClick(this.#game, sound));
    }
    btnCloseClick() {
      return steps(module._GamebtnCloseClick(this.#game));
    }
    CueEnded() {
      return steps(module._GameCueEnded(this.#game));
    }
    CueFailed() {
      return steps(module._GameCueFailed(this.#game));
    }
    CueUnderWay() {
      return Boolean(module._GameCueUnderWay(this.#game));
    }
  }

  return {
    WebGame,
    SpinRead: (min, max, text) => withStrings(utf16, [text], (a) => module._SpinRead(min, max, a)),
    SpinTextOf: (min, max, value) => text16(module._SpinTextOf(min, max, value)),
    SpinStepped: (min, max, text, steps) =>
      withStrings(utf16, [text], (a) => text16(module._SpinStepped(min, max, a, steps))),
    SpinPulledIn: (min, max, text) =>
      withStrings(utf16, [text], (a) => text16(module._SpinPulledIn(min, max, a))),
    MayTypeInSpin: (typed, separator) =>
      withStrings(utf16, [typed, separator], (a, b) => Boolean(module._MayTypeInSpin(a, b))),
  };
}
