#!/usr/bin/python3
"""The web page played in Debian's Chromium through chromedriver:
    web_page_test.py PAGE_FOLDER SCREENSHOT_FOLDER [unittest arguments, e.g. a class name]
Each case starts a Chromium of its own, with a profile and any server in folders and ports of
its own, so that the cases run in parallel."""
import functools
import http.server
import os
import re
import shutil
import socketserver
import sys
import tempfile
import threading
import time
import unittest

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

PAGE = os.path.abspath(sys.argv[1])
SHOTS = os.path.abspath(sys.argv[2])
# Generous: on a busy machine Chromium can take seconds for what takes milliseconds.
WAIT_SECONDS = 30
CONTROLS = ["Label1", "Label2", "Label3", "BtnBegin", "BtnGo", "btnClose", "SpinEdit1",
            "SpinEdit2", "btnCheat", "Operator", "CheckBox1"]


def chromium(folder, language="en-US", width=1000, height=420):
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    # As root, headless, with the network closed: without these it waits on lookups.
    for flag in ["--headless=new", "--no-sandbox", "--disable-gpu", "--disable-quic",
                 "--no-first-run", "--disable-background-networking",
                 "--disable-component-update", "--disable-sync",
                 "--autoplay-policy=no-user-gesture-required",
                 f"--user-data-dir={folder}/profile", f"--window-size={width},{height}",
                 f"--lang={language}"]:
        options.add_argument(flag)
    options.add_experimental_option("prefs", {"intl.accept_languages": language})
    service = Service(executable_path="/usr/bin/chromedriver")
    driver = webdriver.Chrome(service=service, options=options)
    driver.set_window_size(width, height)
    return driver


class Server:
    """The page's folder on 127.0.0.1, on a free port, until stopped."""

    def __init__(self, folder):
        handler = functools.partial(QuietHandler, directory=folder)
        self.server = socketserver.ThreadingTCPServer(("127.0.0.1", 0), handler)
        self.url = f"http://127.0.0.1:{self.server.server_address[1]}/index.html"
        threading.Thread(target=self.server.serve_forever, daemon=True).start()

    def stop(self):
        self.server.shutdown()
        self.server.server_close()


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *arguments):
        pass


class PageCase(unittest.TestCase):
    language = "en-US"
    size = (1000, 420)

    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="tovix-web-")
        self.addCleanup(shutil.rmtree, self.folder, True)
        # A copy of the page per case, so that a case may put its own cue files beside it.
        self.page = os.path.join(self.folder, "page")
        shutil.copytree(PAGE, self.page)
        self.driver = chromium(self.folder, self.language, *self.size)
        self.addCleanup(self.driver.quit)

    def open(self, url=None):
        self.driver.get(url or "file://" + self.page + "/index.html")
        self.until(lambda: self.script("return document.body.dataset.ready") == "true")

    def until(self, condition, message="condition"):
        WebDriverWait(self.driver, WAIT_SECONDS, poll_frequency=0.05).until(
            lambda _: condition(), message)

    def script(self, code, *arguments):
        return self.driver.execute_script(code, *arguments)

    def control(self, name):
        return self.driver.find_element(By.ID, name)

    def text(self, name):
        return self.script("return document.getElementById(arguments[0]).textContent", name)

    def value(self, name):
        return self.control(name).get_property("value")

    def enabled(self):
        return {name: self.control(name).is_enabled()
                for name in ["BtnBegin", "BtnGo", "btnCheat", "Operator", "SpinEdit1"]}

    def hint(self, name):
        """The control's tooltip, if it has one, which is also its accessible description."""
        title, description = self.script(
            "const c = document.getElementById(arguments[0]);"
            "return [c.getAttribute('title'), c.getAttribute('aria-description')]", name)
        self.assertEqual(title, description)
        return title

    def focused(self):
        return self.script("return document.activeElement.id || document.activeElement.tagName")

    def type_into(self, name, text):
        field = self.control(name)
        field.click()
        self.script("arguments[0].select()", field)
        field.send_keys(text)

    def answer_of_problem(self):
        first, operator, second = re.fullmatch(r"(\d+) (.) (\d+) = ", self.text("Label1")).groups()
        first, second = int(first), int(second)
        answers = {"+": lambda: first + second, "-": lambda: first - second,
                   "x": lambda: first * second, "÷": lambda: first // second}
        return answers[operator]()

    def shot(self, name):
        os.makedirs(SHOTS, exist_ok=True)
        self.driver.save_screenshot(os.path.join(SHOTS, name + ".png"))


class Game(PageCase):
    def test_a_whole_game_by_mouse(self):
        self.open()
        self.assertEqual(self.driver.title, "Tovix")
        self.assertEqual(self.focused(), "BtnBegin")
        self.assertEqual(self.enabled(), {"BtnBegin": True, "BtnGo": False, "btnCheat": False,
                                          "Operator": True, "SpinEdit1": True})
        self.control("Operator").find_element(By.XPATH, "../button").click()
        self.driver.find_element(By.XPATH, "//li[text()='÷']").click()
        self.assertEqual(self.value("Operator"), "÷")
        self.control("BtnBegin").click()
        self.assertRegex(self.text("Label1"), r"^\d+ ÷ \d+ = $")
        self.assertEqual(self.text("Label2"), "Score = 0/0")
        self.assertEqual(self.enabled(), {"BtnBegin": False, "BtnGo": True, "btnCheat": False,
                                          "Operator": False, "SpinEdit1": False})
        right = self.answer_of_problem()
        self.type_into("SpinEdit2", str(right + 1))
        self.control("BtnGo").click()
        self.assertEqual(self.text("Label2"), "Try Harder")
        self.assertTrue(self.control("btnCheat").is_enabled())
        self.control("btnCheat").click()
        self.assertEqual(self.text("Label2"), "Cheater")
        self.assertEqual(self.value("SpinEdit2"), str(right))
        self.control("BtnGo").click()
        self.assertEqual(self.text("Label2"), "CHEATER")
        self.control("BtnBegin").click()
        self.assertEqual(self.text("Label2"), "Score = 0/1")
        self.type_into("SpinEdit2", str(self.answer_of_problem()))
        self.control("BtnGo").click()
        self.assertEqual(self.text("Label2"), "Well done")
        self.control("BtnBegin").click()
        self.assertEqual(self.text("Label2"), "Score = 1/2")
        self.shot("game")
        self.control("btnClose").click()
        self.until(lambda: self.control("Ended").is_displayed(), "the game's end")
        self.assertFalse(self.control("Form1").is_displayed())
        self.assertEqual((self.text("EndedText"), self.text("PlayAgain"), self.focused()),
                         ("The game has ended.", "Begin", "PlayAgain"))
        self.shot("ended")
        self.control("PlayAgain").click()
        self.until(lambda: self.script("return document.body.dataset.ready") == "true",
                   "a new game")
        self.assertEqual(self.text("Label2"), "Have Fun")

    def test_without_a_native_base64_decoder_the_core_still_loads(self):
        # As in a browser older than Uint8Array.fromBase64: the page decodes the WebAssembly itself.
        self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                    {"source": "delete Uint8Array.fromBase64;"})
        self.open()
        self.assertFalse(self.script("return 'fromBase64' in Uint8Array"))
        self.type_into("SpinEdit1", "0")
        self.control("BtnBegin").click()
        self.assertEqual(self.text("Label1"), "0 + 0 = ")
        self.type_into("SpinEdit2", "0")
        self.control("BtnGo").click()
        self.assertEqual(self.text("Label2"), "Well done")

    def test_the_title_carries_the_milestones(self):
        self.open()
        self.type_into("SpinEdit1", "0")
        self.type_into("SpinEdit2", "0")
        # 0 + 0 a hundred times, each answered right: a score of 100.
        self.script("for (let i = 0; i < 100; ++i) {"
                    " document.getElementById('BtnBegin').click();"
                    " document.getElementById('BtnGo').click(); }")
        suffix = " -- Well done Brinsel you are very good at Maths"
        self.assertEqual(self.text("Label2"), "Well done")
        self.assertEqual(self.driver.title, "Tovix" + suffix)
        self.control("BtnBegin").click()
        self.type_into("SpinEdit2", "1")
        self.control("BtnGo").click()
        self.assertEqual(self.driver.title, "Tovix" + suffix + suffix)

    def test_a_whole_game_by_keyboard(self):
        self.open()
        body = self.driver.switch_to.active_element
        body.send_keys(Keys.ENTER)  # Begin has the focus at the start
        self.assertRegex(self.text("Label1"), r"^\d+ \+ \d+ = $")
        self.assertEqual(self.focused(), "BODY")
        actions = webdriver.ActionChains(self.driver)
        actions.send_keys(Keys.TAB).perform()
        self.assertEqual(self.focused(), "BtnGo")
        # GO, Exit, then the answer field: the limit field is switched off and passed over.
        actions.send_keys(Keys.TAB, Keys.TAB).perform()
        self.assertEqual(self.focused(), "SpinEdit2")
        self.assertEqual(self.script("const f = document.activeElement;"
                                     "return f.value.substring(f.selectionStart, f.selectionEnd)"),
                         self.value("SpinEdit2"))
        self.driver.switch_to.active_element.send_keys(str(self.answer_of_problem()), Keys.ENTER)
        self.assertEqual(self.text("Label2"), "Score = 0/0", "Enter in a field presses nothing")
        actions.key_down(Keys.SHIFT).send_keys(Keys.TAB, Keys.TAB).key_up(
            Keys.SHIFT).perform()
        self.assertEqual(self.focused(), "BtnGo")
        self.driver.switch_to.active_element.send_keys(" ")
        self.assertEqual(self.text("Label2"), "Well done")
        self.assertEqual(self.focused(), "BODY")
        actions.send_keys(Keys.TAB).perform()
        self.assertEqual(self.focused(), "btnClose")


class Controls(PageCase):
    def test_the_limit_is_held_to_its_bounds_when_the_focus_leaves(self):
        self.open()
        for typed, held in [("500", "200"), ("-5", "0"), ("123", "123")]:
            with self.subTest(typed=typed):
                self.type_into("SpinEdit1", typed)
                self.control("CheckBox1").click()
                self.assertEqual(self.value("SpinEdit1"), held)

    def test_arrows_and_keys_step_within_the_bounds(self):
        self.open()
        rows = [  # field, text, key or arrow, text after
            ("SpinEdit1", "200", Keys.ARROW_UP, "200"),
            ("SpinEdit1", "0", Keys.ARROW_DOWN, "0"),
            ("SpinEdit2", "0", Keys.ARROW_DOWN, "-1"),
            ("SpinEdit2", "abc", Keys.ARROW_UP, "1"),
            ("SpinEdit1", "7", ".up", "8"),
            ("SpinEdit2", "0", ".down", "-1"),
        ]
        for field, text, step, after in rows:
            with self.subTest(field=field, text=text, step=step):
                self.script("arguments[0].value = arguments[1]", self.control(field), text)
                if step.startswith("."):
                    self.control(field).find_element(By.XPATH, "..").find_element(
                        By.CSS_SELECTOR, step).click()
                    self.assertEqual(self.focused(), field)
                else:
                    self.control(field).send_keys(step)
                self.assertEqual(self.value(field), after)

    def test_a_held_arrow_repeats_until_it_is_let_go(self):
        self.open()
        arrow = self.control("SpinEdit1").find_element(By.XPATH, "..").find_element(
            By.CSS_SELECTOR, ".up")
        webdriver.ActionChains(self.driver).click_and_hold(arrow).perform()
        self.until(lambda: int(self.value("SpinEdit1")) >= 25, "five steps from one press")
        webdriver.ActionChains(self.driver).release().perform()
        held = self.value("SpinEdit1")
        # Well past a repeat's period: nothing more comes once the arrow is let go.
        time.sleep(0.5)
        self.assertEqual(self.value("SpinEdit1"), held)
        self.assertEqual(self.script("const f = document.activeElement;"
                                     "return [f.id, f.selectionStart, f.selectionEnd]"),
                         ["SpinEdit1", 0, len(held)])

    def test_the_operator_box_reports_picks_and_edits(self):
        self.open()
        box = self.control("Operator")
        box.click()
        box.send_keys(Keys.ARROW_DOWN, Keys.ARROW_DOWN)
        self.assertEqual(self.value("Operator"), "-")
        box.send_keys(Keys.ARROW_DOWN, Keys.ARROW_DOWN)
        self.assertEqual(self.value("Operator"), "÷")
        self.control("BtnBegin").click()
        self.assertRegex(self.text("Label1"), r"^\d+ ÷ \d+ = $")
        self.type_into("SpinEdit2", str(self.answer_of_problem()))
        self.control("BtnGo").click()
        # Emptied with Backspace: addition, and no error.
        box.click()
        box.send_keys(Keys.END, Keys.BACKSPACE)
        self.assertEqual(self.value("Operator"), "")
        self.control("BtnBegin").click()
        self.assertRegex(self.text("Label1"), r"^\d+ \+ \d+ = $")

    def test_only_numbers_can_be_typed(self):
        self.open()
        self.type_into("SpinEdit2", "1a 2+x-3")
        self.assertEqual(self.value("SpinEdit2"), "12+-3")

    def test_switched_off_controls_show_no_hint(self):
        self.open()
        hints = {name: self.hint(name) for name in ["BtnGo", "btnCheat", "BtnBegin"]}
        self.assertEqual(hints, {"BtnGo": None, "btnCheat": None, "BtnBegin": "Set a Problem"})
        self.control("BtnBegin").click()
        self.assertEqual(self.hint("BtnGo"), "Test Answer")
        self.assertIsNone(self.hint("BtnBegin"))


class Cues(PageCase):
    def test_a_cue_plays_to_its_end_before_the_problem_closes(self):
        self.open()
        self.type_into("SpinEdit1", "0")
        self.control("CheckBox1").click()
        self.control("BtnBegin").click()
        self.type_into("SpinEdit2", "0")
        self.control("BtnGo").click()
        self.assertEqual(self.text("Label2"), "Well done")
        # The built-in cue lasts about a second: the problem stays open while it plays, and a
        # click meanwhile is dropped.
        self.assertFalse(self.control("BtnBegin").is_enabled())
        self.control("BtnGo").click()
        self.assertEqual(self.text("Label2"), "Well done")
        self.until(lambda: self.control("BtnBegin").is_enabled(), "the cue's end")
        self.control("BtnBegin").click()
        self.assertEqual(self.text("Label2"), "Score = 1/1")

    def test_exit_during_a_cue_ends_the_game_and_its_sound(self):
        self.open()
        self.control("CheckBox1").click()
        self.control("BtnBegin").click()
        self.type_into("SpinEdit2", "-1")
        self.control("BtnGo").click()
        self.assertEqual(self.text("Label2"), "Try Harder")
        self.control("btnClose").click()
        self.until(lambda: self.control("Ended").is_displayed(), "the game's end")
        self.assertFalse(self.control("Form1").is_displayed())

    def test_a_cue_file_that_cannot_be_played_is_reported(self):
        with open(os.path.join(self.page, "wrong.wav"), "wb") as broken:
            broken.write(b"RIFF\x24\x00\x00\x00WAVEnot a sound at all")
        self.open()
        self.control("CheckBox1").click()
        self.control("BtnBegin").click()
        self.type_into("SpinEdit2", "-1")
        self.control("BtnGo").click()
        self.until(lambda: self.script("return document.getElementById('ErrorBox').open"),
                   "the error box")
        self.assertEqual(self.text("ErrorBoxTitle"), "Tovix")
        self.assertRegex(self.text("ErrorBoxText"), r"^Cannot play wrong\.wav: .*\.$")
        self.assertEqual(self.focused(), "ErrorBoxOk")
        self.shot("cue-error")
        self.driver.switch_to.active_element.send_keys(Keys.ENTER)
        self.until(lambda: not self.script("return document.getElementById('ErrorBox').open"),
                   "the error box closed")
        self.assertEqual(self.focused(), "BtnGo", "the focus back where it was")
        self.assertTrue(self.control("btnCheat").is_enabled())


class Languages(unittest.TestCase):
    def test_the_page_follows_the_browser_language(self):
        rows = [("de-DE", "Start", "Ton", "Das Spiel ist zu Ende."),
                ("pt-PT", "Jogar", "Som", "O jogo terminou."),
                ("fr", "Jouer", "Son", "La partie est terminée."),
                ("en-GB", "Begin", "Sound", "The game has ended.")]
        for language, begin, sound, ended in rows:
            with self.subTest(language=language):
                case = LanguageCase(language)
                try:
                    case.setUp()
                    case.open()
                    texts = (case.text("BtnBegin"), case.text("CheckBox1Frame").strip(),
                             case.text("EndedText"))
                    self.assertEqual(texts, (begin, sound, ended))
                    if language == "pt-PT":
                        self.assertEqual(case.script("return document.documentElement.lang"),
                                         "pt-BR")
                    overflowing = case.script(
                        "return arguments[0].filter(id => { const c = document.getElementById(id);"
                        " return c.scrollWidth > c.clientWidth + 1; })",
                        ["Label3", "BtnBegin", "BtnGo", "btnClose", "btnCheat", "CheckBox1Frame"])
                    self.assertEqual(overflowing, [], "captions drawn whole")
                    case.shot("language-" + language)
                finally:
                    case.doCleanups()


class LanguageCase(PageCase):
    def __init__(self, language):
        super().__init__("run")
        self.language = language

    def run(self, result=None):
        pass


class Accessibility(PageCase):
    def test_every_control_is_in_the_tree_with_its_state(self):
        self.open()
        self.type_into("SpinEdit1", "0")
        self.control("BtnBegin").click()
        nodes = self.driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]

        def node(role, name):
            for candidate in nodes:
                if (candidate.get("role", {}).get("value") == role and
                        candidate.get("name", {}).get("value") == name):
                    return {p["name"]: p["value"].get("value")
                            for p in candidate.get("properties", [])} | {
                        "value": candidate.get("value", {}).get("value"),
                        "description": candidate.get("description", {}).get("value")}
            self.fail(f"no {role} named {name!r}")

        self.assertTrue(node("button", "Begin").get("disabled"))
        self.assertFalse(node("button", "GO").get("disabled", False))
        self.assertEqual(node("button", "GO")["description"], "Test Answer")
        self.assertEqual(str(node("spinbutton", "Answer")["value"]), "0")
        self.assertTrue(node("combobox", "Operator").get("disabled"))
        self.assertEqual(node("checkbox", "Sound").get("checked"), "false")
        live = [n for n in nodes if n.get("role", {}).get("value") == "status" and
                {"name": "live", "value": {"type": "token", "value": "polite"}}
                in n.get("properties", [])]
        self.assertEqual(len(live), 2, "the problem and the score are live regions")


class Offline(PageCase):
    def test_the_page_plays_offline_after_its_first_visit(self):
        server = Server(self.page)
        self.addCleanup(server.stop)
        self.open(server.url)
        self.until(lambda: self.script("return !!navigator.serviceWorker.controller") or
                   self.driver.refresh() or False, "the service worker")
        server.stop()
        self.driver.refresh()
        self.until(lambda: self.script("return document.body.dataset.ready") == "true",
                   "the page from the service worker's cache")
        self.control("BtnBegin").click()
        self.assertRegex(self.text("Label1"), r"^\d+ \+ \d+ = $")


class Screens(PageCase):
    def check_fills(self, width, height):
        self.driver.set_window_size(width, height)
        self.open()
        box = self.script("const r = document.getElementById('Form1').getBoundingClientRect();"
                          "return [r.left, r.top, r.right, r.bottom, innerWidth, innerHeight]")
        left, top, right, bottom, inner_width, inner_height = box
        self.assertGreaterEqual(left, -0.5)
        self.assertGreaterEqual(top, -0.5)
        self.assertLessEqual(right, inner_width + 0.5)
        self.assertLessEqual(bottom, inner_height + 0.5)
        self.assertTrue(abs(right - left - inner_width) < 1 or abs(bottom - top - inner_height) < 1,
                        "the window fills the screen's width or height")
        self.shot(f"screen-{width}x{height}")

    def test_phone_and_tablet(self):
        for width, height in [(844, 390), (390, 844), (1024, 768), (1280, 800)]:
            with self.subTest(width=width, height=height):
                self.check_fills(width, height)


# For each target under a finger, the largest square, in CSS pixels, in which every point hits it,
# and that square's centre: the window and 44 pixels around it sampled every 2 pixels through
# elementFromPoint. A label counts as the control it is for; an arrow is named by its field's frame
# and its class.
HIT_SQUARES = """
const step = 2;
const form = document.getElementById("Form1").getBoundingClientRect();
const left = Math.max(0, Math.floor(form.left) - 44), top = Math.max(0, Math.floor(form.top) - 44);
const columns = Math.floor((Math.min(innerWidth, form.right + 44) - left) / step);
const rows = Math.floor((Math.min(innerHeight, form.bottom + 44) - top) / step);
const name = (element) => {
  let control = element && element.closest("button, input, label");
  if (control && control.tagName === "LABEL") control = control.control;
  if (!control) return null;
  return control.id || control.parentElement.id + " " + control.className;
};
const best = {};
let above = new Array(columns).fill(null), sizes = new Array(columns).fill(0);
for (let y = 0; y < rows; ++y) {
  const here = [], grown = [];
  for (let x = 0; x < columns; ++x) {
    here.push(name(document.elementFromPoint(left + x * step + 1, top + y * step + 1)));
    const same = x > 0 && here[x] === here[x - 1] && here[x] === above[x] && here[x] === above[x - 1];
    grown.push(same ? 1 + Math.min(grown[x - 1], sizes[x], sizes[x - 1]) : 1);
    const size = grown[x] * step;
    if (here[x] && (!best[here[x]] || best[here[x]].size < size)) {
      best[here[x]] = {size, x: left + (x + 1) * step - size / 2, y: top + (y + 1) * step - size / 2};
    }
  }
  above = here;
  sizes = grown;
}
return best;
"""


class TouchCase(PageCase):
    def touch_screen(self, width, height):
        self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled",
                                    {"enabled": True, "maxTouchPoints": 5})
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": 1, "mobile": True})
        self.open()
        self.assertTrue(self.script("return matchMedia('(pointer: coarse)').matches"))

    def tap(self, x, y):
        point = [{"x": x, "y": y}]
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent",
                                    {"type": "touchStart", "touchPoints": point})
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent",
                                    {"type": "touchEnd", "touchPoints": []})


class Touch(TouchCase):
    TARGETS = ["BtnBegin", "BtnGo", "btnClose", "btnCheat", "SpinEdit1", "SpinEdit1Frame up",
               "SpinEdit1Frame down", "SpinEdit2", "SpinEdit2Frame up", "SpinEdit2Frame down",
               "Operator", "OperatorFrame drop", "CheckBox1"]

    def test_every_target_is_44_pixels_each_way_and_the_arrows_step(self):
        # phones on their side and upright, a small phone, tablets both ways
        for width, height in [(844, 390), (390, 844), (667, 375), (1024, 768), (768, 1024)]:
            with self.subTest(width=width, height=height):
                self.touch_screen(width, height)
                # A busy machine may take a while over some hundred thousand hit tests.
                self.driver.set_script_timeout(WAIT_SECONDS * 4)
                squares = self.script(HIT_SQUARES)
                sizes = {target: squares.get(target, {"size": 0})["size"]
                         for target in self.TARGETS}
                self.assertEqual([t for t, size in sizes.items() if size < 44], [], sizes)
                self.shot(f"touch-{width}x{height}")
                # Each arrow tapped in the middle of its square, away from the arrow drawn. On a
                # busy machine the finger may stay down long enough for the arrow to repeat.
                for arrow, field, steps in [("SpinEdit1Frame up", "SpinEdit1", 1),
                                            ("SpinEdit1Frame down", "SpinEdit1", -1),
                                            ("SpinEdit2Frame up", "SpinEdit2", 1),
                                            ("SpinEdit2Frame down", "SpinEdit2", -1)]:
                    self.script("arguments[0].value = '10'", self.control(field))
                    self.tap(squares[arrow]["x"], squares[arrow]["y"])
                    self.assertGreater((int(self.value(field)) - 10) * steps, 0, arrow)


class Turned(TouchCase):
    """A phone held upright shows the window on its side, its top edge along the screen's right
    one; the error box and the game's end lie the same way. Held on its side, none is turned."""

    def where(self, selector):
        """The element's box on the screen: left, top, right, bottom, and its centre."""
        left, top, right, bottom = self.script(
            "const r = document.querySelector(arguments[0]).getBoundingClientRect();"
            "return [r.left, r.top, r.right, r.bottom]", selector)
        return left, top, right, bottom, (left + right) / 2, (top + bottom) / 2

    def way_up(self, upper, lower):
        """Where `upper`, above `lower` in its own view, lies from it on the screen."""
        *_, upper_x, upper_y = self.where(upper)
        *_, lower_x, lower_y = self.where(lower)
        across, down = upper_x - lower_x, upper_y - lower_y
        if abs(across) > abs(down):
            return "right" if across > 0 else "left"
        return "up" if down < 0 else "down"

    def assert_on_screen(self, selector):
        left, top, right, bottom, *_ = self.where(selector)
        width, height = self.script("return [innerWidth, innerHeight]")
        self.assertTrue(left >= -0.5 and top >= -0.5 and right <= width + 0.5 and
                        bottom <= height + 0.5, (selector, left, top, right, bottom))

    def check(self, width, height, way_up):
        with open(os.path.join(self.page, "wrong.wav"), "wb") as broken:
            broken.write(b"RIFF\x24\x00\x00\x00WAVEnot a sound at all")
        self.touch_screen(width, height)
        self.assertEqual(self.way_up("#Label1", "#Label2"), way_up, "the window")
        click = lambda name: self.script("document.getElementById(arguments[0]).click()", name)
        click("CheckBox1")
        click("BtnBegin")
        self.script("document.getElementById('SpinEdit2').value = '-1'")
        click("BtnGo")
        self.until(lambda: self.script("return document.getElementById('ErrorBox').open"),
                   "the error box")
        self.assertEqual(self.way_up("#ErrorBoxTitle", "#ErrorBoxText"), way_up, "the error box")
        self.assert_on_screen("#ErrorBox")
        self.shot(f"turned-{width}x{height}-cue-error")
        click("ErrorBoxOk")
        click("btnClose")
        self.until(lambda: self.control("Ended").is_displayed(), "the game's end")
        self.assertEqual(self.way_up("#Ended h1", "#PlayAgain"), way_up, "the game's end")
        self.assertEqual(self.way_up("#Ended h1", "#EndedText"), way_up, "the game's end")
        # The end covers the whole screen, its texts on it.
        left, top, right, bottom, *_ = self.where("#Ended")
        self.assertEqual([round(left), round(top), round(right), round(bottom)],
                         [0, 0, width, height])
        for selector in ["#Ended h1", "#EndedText", "#PlayAgain"]:
            self.assert_on_screen(selector)
        self.shot(f"turned-{width}x{height}-ended")

    def test_upright_the_error_box_and_the_end_turn_with_the_window(self):
        self.check(390, 844, "right")

    def test_on_its_side_nothing_is_turned(self):
        self.check(844, 390, "up")


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0]] + sys.argv[3:])
