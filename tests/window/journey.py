#!/usr/bin/env python3
"""A player's first session in a real window: the installed game under Xvfb, played only with
window-system input (xdotool keys, clicks, the wheel and a resize).

Title, the first-run popups by Enter, the main menu, a game answered by the arrow keys, Escape to
the pause popup and back, a result, character selection paged by the wheel, and quit. Each screen
is recognised by sampling, through the window's letterboxed placement, pixels that the gallery's
picture of that screen has in its still parts; every wait polls the window with a time limit.

Usage: journey.py --install-prefix DIR [--runs N] [--keep DIR] [--patience FACTOR]
Exit 0 when every run passed, 1 on a failure (the screenshots of the failing run are kept),
77 when the machine lacks Xvfb, xdotool, xprop or Pillow's X11 grab.
"""
import argparse
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIP = 77
PATIENCE = 1.0  # every time limit is multiplied by this (slower builds pass more)
DESIGN_W, DESIGN_H = 540, 960
INK = (0x2B, 0x23, 0x40)  # the bars beside the picture
APP_CLASS = "com.zorvlib.tovrel"

try:
    from PIL import Image, ImageGrab
    from PIL import features
except ImportError:
    Image = None


class Failure(Exception):
    pass


def fit(window_w, window_h):
    """The design area's place in the window: one scale, centred, whole pixels (as the engine)."""
    scale = min(window_w / DESIGN_W, window_h / DESIGN_H)
    w = min(window_w, max(1, round(DESIGN_W * scale)))
    h = min(window_h, max(1, round(DESIGN_H * scale)))
    if window_w / DESIGN_W <= window_h / DESIGN_H:
        w = window_w
    else:
        h = window_h
    return (window_w - w) // 2, (window_h - h) // 2, w, h


class Screen:
    """A screen as the gallery pictured it: the pixels of its still parts that are flat enough to
    survive the window's scaling, in groups of rectangles (the picture's own points, origin top
    left). It shows when enough of every group matches: a popup over the game is told from the
    same popup over the menu by the group around it."""

    def __init__(self, name, picture, groups, step=9):
        self.name = name
        image = Image.open(picture).convert("RGB")
        self.groups = []
        for rects in groups:
            points = []
            for grid in (step, 3):  # small pieces are sampled more finely
                points = [(x, y, image.getpixel((x, y)))
                          for (x0, y0, x1, y1) in rects
                          for y in range(y0, y1, grid) for x in range(x0, x1, grid)
                          if flat(image, x, y)]
                if len(points) >= 40:
                    break
            if len(points) < 20:
                raise Failure("%s: too few still pixels in %s to recognise it by" % (name, rects))
            self.groups.append(points)

    def share_matching(self, shot, placement):
        """The share of matching pixels in the group that matches least."""
        ox, oy, w, h = placement
        worst = 1.0
        for points in self.groups:
            hits = 0
            for x, y, want in points:
                px = ox + int((x + 0.5) * w / DESIGN_W)
                py = oy + int((y + 0.5) * h / DESIGN_H)
                got = shot.getpixel((px, py))
                if max(abs(a - b) for a, b in zip(got, want)) <= 40:
                    hits += 1
            worst = min(worst, hits / len(points))
        return worst


def flat(image, x, y, radius=3, spread=10):
    centre = image.getpixel((x, y))
    for dy in (-radius, 0, radius):
        for dx in (-radius, 0, radius):
            px = min(max(x + dx, 0), image.width - 1)
            py = min(max(y + dy, 0), image.height - 1)
            if max(abs(a - b) for a, b in zip(image.getpixel((px, py)), centre)) > spread:
                return False
    return True


class Window:
    """The game's window, driven as a player's window system would."""

    def __init__(self, display, wid, shots):
        self.display = display
        self.wid = wid
        self.shots = shots
        self.count = 0

    def xdotool(self, *args):
        subprocess.run(["xdotool"] + [str(a) for a in args], check=True,
                       env=dict(os.environ, DISPLAY=self.display), capture_output=True)

    def geometry(self):
        out = subprocess.run(["xdotool", "getwindowgeometry", "--shell", str(self.wid)], check=True,
                             env=dict(os.environ, DISPLAY=self.display), capture_output=True,
                             text=True).stdout
        values = dict(line.split("=", 1) for line in out.split())
        return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])

    def grab(self):
        x, y, w, h = self.geometry()
        shot = ImageGrab.grab(bbox=(x, y, x + w, y + h), xdisplay=self.display).convert("RGB")
        return shot, fit(w, h)

    def save(self, shot, label):
        self.count += 1
        shot.save(os.path.join(self.shots, "%02d-%s.png" % (self.count, label)))

    def key(self, name):
        self.xdotool("windowfocus", "--sync", self.wid)
        self.xdotool("key", "--clearmodifiers", name)

    def click(self, x, y):
        """A click on a design point of the gallery's pictures (origin top left)."""
        _, _, w, h = self.geometry()
        ox, oy, vw, vh = fit(w, h)
        px = ox + int((x + 0.5) * vw / DESIGN_W)
        py = oy + int((y + 0.5) * vh / DESIGN_H)
        self.xdotool("mousemove", "--window", self.wid, px, py)
        self.xdotool("click", 1)

    def wheel(self, notches):
        """Down (towards the player) for positive notches, over the middle of the picture."""
        _, _, w, h = self.geometry()
        self.xdotool("mousemove", "--window", self.wid, w // 2, h // 2)
        self.xdotool("click", "--repeat", abs(notches), "--delay", 80, 5 if notches > 0 else 4)

    def resize(self, w, h):
        self.xdotool("windowsize", "--sync", self.wid, w, h)

    def press_until(self, key, current, screens, limit, label):
        """Presses the key on the current screen until the next one shows (see act_until)."""
        return self.act_until(lambda: self.key(key), current, screens, limit, label)

    def act_until(self, act, current, screens, limit, label, done=None):
        """Acts on the current screen until the next one shows (or done() says the act took).
        An act the current screen let pass (it was still fading or popping in) is done again, as
        a player presses again; while neither screen shows (a transition) it only waits."""
        if isinstance(screens, Screen):
            screens = [screens]
        deadline = time.monotonic() + limit * PATIENCE
        act()
        acted = time.monotonic()
        while True:
            if done is not None and done():
                return None
            try:
                shot, placement = self.grab()
            except subprocess.CalledProcessError:  # the window went away: the act took?
                gone = time.monotonic()
                while done is not None and time.monotonic() - gone < 10:
                    if done():
                        return None
                    time.sleep(0.05)
                raise Failure("%s: the window went away" % label)
            for screen in screens:
                if screen.share_matching(shot, placement) >= 0.9:
                    self.save(shot, label)
                    return screen
            now = time.monotonic()
            if now > deadline:
                self.save(shot, label + "-timeout")
                raise Failure("%s: no %s within %.0f s" % (
                    label, " or ".join(s.name for s in screens) or "effect", limit))
            if now - acted > 1.5 and current.share_matching(shot, placement) >= 0.9:
                act()
                acted = now
            time.sleep(0.1)

    def shows(self, screen):
        shot, placement = self.grab()
        return screen.share_matching(shot, placement) >= 0.9

    def wait_for(self, screens, limit, label, share=0.9, quiet=False):
        """Polls until one of screens shows (its share of sampled pixels match); returns it."""
        if isinstance(screens, Screen):
            screens = [screens]
        deadline = time.monotonic() + limit * PATIENCE
        best = (0.0, None)
        while True:
            shot, placement = self.grab()
            for screen in screens:
                got = screen.share_matching(shot, placement)
                if got >= share:
                    self.save(shot, label)
                    return screen
                best = max(best, (got, screen.name), key=lambda b: b[0])
            if time.monotonic() > deadline:
                if not quiet:
                    self.save(shot, label + "-timeout")
                raise Failure("%s: no %s within %.0f s (best: %s at %.0f%%)" % (
                    label, " or ".join(s.name for s in screens), limit, best[1], best[0] * 100))
            time.sleep(0.1)


def tool_missing():
    for tool in ("Xvfb", "xdotool", "xprop"):
        if shutil.which(tool) is None:
            return tool
    if Image is None:
        return "Pillow"
    if not features.check("xcb"):
        return "Pillow's X11 screen grab"
    return None


MENU_BUTTONS = [(45, 790, 150, 822), (205, 790, 330, 822), (380, 790, 480, 822)]
# The screens of the journey: the gallery picture of each and the groups of its still parts.
# Numbers, quiz texts, the crowd and the turning or pulsing pieces are left out.
SCREENS = {
    "title": ("intro", [[(0, 0, 540, 960)]]),
    "welcome popup": ("menu-first-run-welcome", [[(60, 230, 480, 620)]]),
    "starting character popup": ("menu-first-run-starting-character", [[(60, 230, 480, 620)]]),
    "new characters popup": ("menu-first-run-new-characters", [[(60, 230, 480, 620)]]),
    # The menu's room changes with the level: its buttons do not.
    "main menu": ("menu", [MENU_BUTTONS]),
    # The board's top is read right of its corner, where only a bonus quiz shows its badge.
    "quiz": ("game-quiz-room-0", [[(100, 100, 510, 160)], [(10, 750, 530, 850)]]),
    "pause popup": ("popup-12-pause", [[(60, 200, 480, 600)], [(100, 100, 510, 160), (10, 750, 530, 850)]]),
    "fail result": ("result-fail-revival", [[(120, 140, 420, 195)], [(190, 790, 350, 825)]]),
    "fail result, no revival": ("result-fail-no-revival", [[(120, 140, 420, 195)], [(190, 790, 350, 825)]]),
    "win result": ("result-win", [[(150, 180, 390, 240)]]),
    "character selection": ("skin-0-selected", [[(160, 60, 380, 130)], [(200, 795, 340, 825)],
                                                [(42, 656, 116, 733), (416, 656, 500, 733)]]),
    "quit popup": ("menu-quit-question", [[(60, 200, 480, 600)], MENU_BUTTONS]),
}
CARD = (64, 251, 469, 600)  # the character card of the selection screen
MENU_CHARACTER_BUTTON = (270, 812)
RESULT_MENU_BUTTON = (270, 807)
QUIT_BUTTON = (364, 584)  # 종료 on the quit popup


def gallery(program, folder):
    subprocess.run([program, "--gallery", folder], check=True, capture_output=True, timeout=300)
    return {key: Screen(key, os.path.join(folder, picture + ".png"), groups)
            for key, (picture, groups) in SCREENS.items()}


def find_window(display, game, limit=20):
    deadline = time.monotonic() + limit * PATIENCE
    while time.monotonic() < deadline:
        if game.poll() is not None:
            raise Failure("the game ended before its window opened (exit %d)" % game.returncode)
        out = subprocess.run(["xdotool", "search", "--class", APP_CLASS],
                             env=dict(os.environ, DISPLAY=display), capture_output=True, text=True)
        ids = out.stdout.split()
        if ids:
            return int(ids[0])
        time.sleep(0.1)
    raise Failure("no window of class %s within %d s" % (APP_CLASS, limit))


def window_property(display, wid, name):
    # As plain numbers: xprop would draw an icon as a picture.
    form = ["-notype", "32c"] if name == "_NET_WM_ICON" else []
    out = subprocess.run(["xprop", "-id", str(wid)] + form + [name],
                         env=dict(os.environ, DISPLAY=display), capture_output=True,
                         text=True).stdout
    return out.split("=", 1)[1].strip() if "=" in out else ""


def check_identity(display, wid, limit=10):
    """The window says what it is: the game's title, its icon and the class of its desktop entry
    (set as the window opens, so each is waited for)."""
    wanted = {"_NET_WM_NAME": lambda v: v == '"보르밀 토브렐"',
              "WM_CLASS": lambda v: v == '"%s", "%s"' % (APP_CLASS, APP_CLASS),
              "_NET_WM_ICON": lambda v: v.startswith("256, 256,")}
    deadline = time.monotonic() + limit * PATIENCE
    for name, good in wanted.items():
        while not good(window_property(display, wid, name)):
            if time.monotonic() > deadline:
                raise Failure("the window's %s is %.60s" % (name, window_property(display, wid, name)))
            time.sleep(0.1)


def answer_first_run_popups(window, screens, limit=60):
    """The popups a new player meets on the way to the menu, each answered by Enter."""
    popups = [screens["welcome popup"], screens["starting character popup"],
              screens["new characters popup"]]
    menu = screens["main menu"]
    deadline = time.monotonic() + limit * PATIENCE
    shown = window.wait_for(popups, 15, "first-popup")
    answered = []
    while shown is not menu:
        answered.append(shown.name)
        others = [menu] + [p for p in popups if p is not shown]
        shown = window.press_until("Return", shown, others, max(1, deadline - time.monotonic()),
                                   "after-" + shown.name.split()[0])
    if answered[0] != "welcome popup" or "starting character popup" not in answered:
        raise Failure("a new player met %s" % answered)


def check_letterbox(window, screens):
    """A wide window keeps the picture's shape: bars of the art's ink left and right, the menu in
    the middle at the new scale."""
    window.resize(900, 600)
    window.wait_for(screens["main menu"], 10, "menu-in-a-wide-window")
    shot, (ox, oy, w, h) = window.grab()
    for x in (2, ox - 3, ox + w + 2, shot.width - 3):
        got = shot.getpixel((x, shot.height // 2))
        if max(abs(a - b) for a, b in zip(got, INK)) > 4:
            raise Failure("the bar at x %d of a %d px wide window is %s, not the ink" %
                          (x, shot.width, got))
    window.resize(529, 941)
    window.wait_for(screens["main menu"], 10, "menu-back-in-shape")


def check_frozen(window, hold=1.5, limit=5):
    """Under the pause popup the whole game stands still (the crowd, the countdown, the room):
    once the popup has settled, nothing changes for longer than a countdown second."""
    deadline = time.monotonic() + limit * PATIENCE
    last, _ = window.grab()
    still_since = time.monotonic()
    while time.monotonic() - still_since < hold:
        time.sleep(0.1)
        shot, _ = window.grab()
        if differs(last, shot, share=500):
            if time.monotonic() > deadline:
                window.save(shot, "not-frozen")
                raise Failure("the game moves under its pause popup")
            last, still_since = shot, time.monotonic()


def check_moving(window, label, limit=5):
    first, _ = window.grab()
    deadline = time.monotonic() + limit * PATIENCE
    while True:
        time.sleep(0.2)
        shot, _ = window.grab()
        if differs(first, shot):
            window.save(shot, label)
            return
        if time.monotonic() > deadline:
            raise Failure("%s: the game stands still" % label)


def play_to_a_result(window, screens, limit=240):
    """Answers every quiz by the left arrow until the game ends; returns the result screen."""
    results = [screens["fail result"], screens["fail result, no revival"], screens["win result"]]
    deadline = time.monotonic() + limit * PATIENCE
    while True:
        try:
            return window.wait_for(results, 3, "result", quiet=True)
        except Failure:
            if time.monotonic() > deadline:
                raise Failure("no result within %d s of play" % limit)
            window.key("Left")


def leave_to_menu(window, screens, limit=40):
    """Back in the main menu. The host's full-screen advertisement may come first (the game shows
    one now and then on the way back), which the back key closes, as it does a quit popup that
    a back key pressed just as the menu came opened."""
    deadline = time.monotonic() + limit * PATIENCE
    while True:
        try:
            shown = window.wait_for([screens["main menu"], screens["quit popup"]], 3, "menu",
                                    quiet=True)
        except Failure:
            if time.monotonic() > deadline:
                raise
            window.key("Escape")
            continue
        if shown is screens["main menu"]:
            return
        window.key("Escape")


def card_of(window):
    shot, (ox, oy, w, h) = window.grab()
    x0, y0, x1, y1 = CARD
    return shot.crop((ox + x0 * w // DESIGN_W, oy + y0 * h // DESIGN_H,
                      ox + x1 * w // DESIGN_W, oy + y1 * h // DESIGN_H))


def differs(a, b, share=50):
    """More than one part in `share` of the channels changed clearly."""
    if a.size != b.size:
        return True
    diff = [abs(p - q) for pa, pb in zip(a.getdata(), b.getdata()) for p, q in zip(pa, pb)]
    return sum(1 for d in diff if d > 40) > len(diff) // share


def run_once(program, display, work, screens):
    shots = os.path.join(work, "shots")
    os.makedirs(shots, exist_ok=True)
    env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy")
    if "ASAN_OPTIONS" in env:
        # Under the sanitizers the window's system libraries (X11, the GL driver, D-Bus) keep
        # memory to the end, some already unloaded when leaks are counted, so their leaks cannot
        # be told from ours by name; the headless tests count ours. Memory errors still stop it.
        env["ASAN_OPTIONS"] += ":detect_leaks=0"
    log = open(os.path.join(work, "game.log"), "w")
    game = subprocess.Popen([program, "--data-dir", os.path.join(work, "data")], cwd=work, env=env,
                            stdout=log, stderr=subprocess.STDOUT)
    try:
        wid = find_window(display, game)
        check_identity(display, wid)
        window = Window(display, wid, shots)
        window.wait_for(screens["title"], 15, "title")
        answer_first_run_popups(window, screens)
        check_letterbox(window, screens)

        # The menu's start, then the first quiz.
        window.press_until("Return", screens["main menu"], screens["quiz"], 30, "quiz")
        window.press_until("Escape", screens["quiz"], screens["pause popup"], 10, "pause")
        check_frozen(window)
        # Back in the game, which plays on: its quiz, or what follows if the pause came late in
        # the countdown.
        pause = screens["pause popup"]
        window.act_until(lambda: window.key("Escape"), pause, [], 10, "resumed",
                         done=lambda: not window.shows(pause))
        check_moving(window, "resumed")
        window.key("Left")

        result = play_to_a_result(window, screens)
        window.act_until(lambda: window.click(*RESULT_MENU_BUTTON), result, [], 15, "leaving",
                         done=lambda: not window.shows(result))
        leave_to_menu(window, screens)
        window.act_until(lambda: window.click(*MENU_CHARACTER_BUTTON), screens["main menu"],
                         screens["character selection"], 15, "characters")
        before = card_of(window)
        window.wheel(1)
        deadline = time.monotonic() + 10 * PATIENCE
        while not differs(before, card_of(window)):
            if time.monotonic() > deadline:
                raise Failure("the wheel did not page the characters")
            time.sleep(0.1)
        window.wait_for(screens["character selection"], 10, "characters-paged")

        window.key("Escape")
        leave_to_menu(window, screens)
        window.press_until("Escape", screens["main menu"], screens["quit popup"], 10, "quit")
        window.act_until(lambda: window.click(*QUIT_BUTTON), screens["quit popup"], [], 15,
                         "quitting", done=lambda: game.poll() is not None)
        code = game.wait(5)
        if code != 0:
            raise Failure("the game quit with exit code %d" % code)
        if not os.path.exists(os.path.join(work, "data", "window.txt")):
            raise Failure("the window's place was not remembered")
    finally:
        if game.poll() is None:
            game.send_signal(signal.SIGTERM)
            try:
                game.wait(5)
            except subprocess.TimeoutExpired:
                game.kill()
                game.wait()
        log.close()


def start_display():
    """An X server of our own, with the first free display number."""
    for number in range(90, 200):
        if os.path.exists("/tmp/.X11-unix/X%d" % number) or os.path.exists("/tmp/.X%d-lock" % number):
            continue
        server = subprocess.Popen(["Xvfb", ":%d" % number, "-screen", "0", "1280x1024x24",
                                   "-nolisten", "tcp"], stdout=subprocess.DEVNULL,
                                  stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + 10 * PATIENCE
        while time.monotonic() < deadline:
            if server.poll() is not None:
                break  # taken meanwhile: the next number
            if os.path.exists("/tmp/.X11-unix/X%d" % number):
                return ":%d" % number, server
            time.sleep(0.05)
        if server.poll() is None:
            server.kill()
    raise Failure("no X server would start")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--install-prefix", required=True, help="where the game is installed")
    parser.add_argument("--runs", type=int, default=1)
    parser.add_argument("--keep", help="keep every run's screenshots under this folder")
    parser.add_argument("--patience", type=float, default=1.0,
                        help="multiply every time limit (for slower builds)")
    args = parser.parse_args()
    global PATIENCE
    PATIENCE = args.patience
    missing = tool_missing()
    if missing:
        print("journey: skipped, %s is not installed" % missing)
        return SKIP
    program = os.path.join(args.install_prefix, "bin", "tovrel")
    top = tempfile.mkdtemp(prefix="tovrel-journey-")
    display, server = start_display()
    try:
        screens = gallery(program, os.path.join(top, "gallery"))
        for run in range(1, args.runs + 1):
            work = os.path.join(args.keep or top, "run-%02d" % run)
            shutil.rmtree(work, ignore_errors=True)
            os.makedirs(work)
            started = time.monotonic()
            try:
                run_once(program, display, work, screens)
            except Failure as failure:
                print("journey: run %d failed: %s (screenshots in %s)" % (run, failure, work))
                return 1
            print("journey: run %d passed in %.1f s" % (run, time.monotonic() - started))
            if not args.keep:
                shutil.rmtree(work)
    finally:
        server.terminate()
        server.wait()
    shutil.rmtree(top, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
