// Where the window goes on the screen: its scale, its corner and whether it is turned, as custom
// properties of the root element that style.css lays the window out with. Run from the page's
// head, before the window's controls are there, so that reading the screen's size costs a layout
// of an empty page, not of the whole window; the page's first frame lays the window out once.
"use strict";

const LayoutWidth = 721;
const LayoutHeight = 293;

// On a touch screen the small targets' hit areas grow to this many CSS pixels (style.css); the
// limit field's down arrow grows below the window, into a strip left free under its bottom edge,
// at this many of the window's pixels from its top. Below the scale at which the answer's arrows,
// half its height each, still give that, a screen held upright shows the window on its side.
const TouchTarget = 44;
const LimitDownArrowBottom = 290;
const SmallestTouchScale = TouchTarget / 49;
const touchScreen = matchMedia("(pointer: coarse)");

// The window's scale and its top left corner on a screen of that size, centred.
function placement(width, height) {
  let scale = Math.min(width / LayoutWidth, height / LayoutHeight);
  let tall = LayoutHeight * scale;
  if (touchScreen.matches) {
    scale = Math.min(scale, (height - TouchTarget) / LimitDownArrowBottom);
    tall = Math.max(LayoutHeight * scale, LimitDownArrowBottom * scale + TouchTarget);
  }
  return { scale, left: (width - LayoutWidth * scale) / 2, top: (height - tall) / 2 };
}

function scaleToScreen() {
  let at = placement(innerWidth, innerHeight);
  let turned = false;
  if (touchScreen.matches && at.scale < SmallestTouchScale) {
    const onItsSide = placement(innerHeight, innerWidth);
    turned = onItsSide.scale > at.scale;
    if (turned) at = onItsSide;
  }
  const root = document.documentElement;
  // The error box and the game's end turn with the window (style.css).
  root.toggleAttribute("data-turned", turned);
  root.style.setProperty("--screen-width", `${innerWidth}px`);
  root.style.setProperty("--screen-height", `${innerHeight}px`);
  root.style.setProperty("--scale", at.scale);
  // Turned a quarter clockwise, the window's top edge lies along the screen's right one.
  root.style.setProperty("--turn", turned ? "90deg" : "0deg");
  root.style.setProperty("--left", `${turned ? innerWidth - at.top : at.left}px`);
  root.style.setProperty("--top", `${turned ? at.left : at.top}px`);
}

scaleToScreen();
addEventListener("resize", scaleToScreen);
touchScreen.addEventListener("change", scaleToScreen);
