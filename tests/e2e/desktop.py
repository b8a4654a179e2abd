"""A private desktop for the real program: an X server, a window manager and a sound server that can be listened to."""

import array
import json
import mmap
import os
import shutil
import struct
import subprocess
import tempfile
import time
from pathlib import Path

RATE = 44100
PATIENCE = 30  # seconds; only a failing test waits this long
PROGRAMS = Path(os.environ.get("VORLA_PROGRAMS", Path(__file__).resolve().parents[2] / "build/release"))


def wait_for(condition, what, interval=0.01):
    deadline = time.monotonic() + PATIENCE
    while not (result := condition()):
        if time.monotonic() > deadline:
            raise TimeoutError(f"gave up waiting for {what}")
        time.sleep(interval)
    return result


def colour_in(dump, position):
    """From a window dump, or None if there was no window to dump."""
    if len(dump) < 100:
        return None
    header = struct.unpack(">25I", dump[:100])
    header_size, bits_per_pixel, line_size, colours = header[0], header[11], header[12], header[19]
    offset = header_size + 12 * colours + position[1] * line_size + position[0] * bits_per_pixel // 8
    return int.from_bytes(dump[offset : offset + 3], "little")


class Desktop:
    def __init__(self, size=(1024, 900), sound=True, rules=""):
        """`rules` are elements of the window manager's configuration, in place of its usual one."""
        self.size = size
        self._rules = rules
        self._sound = sound
        self._processes = []
        self.home = Path(tempfile.mkdtemp(prefix="vorla-"))
        self.store_path = self.home / "data/vorla/kelvarosynth.json"
        self.env = {
            "PATH": f"{self.home}/bin:{os.environ['PATH']}",
            "LANG": "C.UTF-8",
            "HOME": str(self.home),
            "XDG_DATA_HOME": str(self.home / "data"),
            "XDG_RUNTIME_DIR": str(self.home),
            "PULSE_SERVER": f"unix:{self.home}/pulse.socket",
            "DBUS_SESSION_BUS_ADDRESS": "disabled:",
        }

    def __enter__(self):
        try:
            self._start_display()
            if self._sound:
                self._start_sound_server()
        except BaseException:
            self.__exit__()
            raise
        return self

    def __exit__(self, *_):
        for process in reversed(self._processes):
            process.terminate()
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        shutil.rmtree(self.home, ignore_errors=True)

    def spawn(self, *command, **options):
        options = {"stdout": subprocess.DEVNULL, "stderr": subprocess.DEVNULL, "env": self.env, **options}
        self._processes.append(subprocess.Popen([str(word) for word in command], **options))
        return self._processes[-1]

    def run(self, *command):
        return subprocess.run([str(word) for word in command], env=self.env, capture_output=True, timeout=PATIENCE)

    def _start_display(self):
        screen = f"{self.size[0]}x{self.size[1]}x24"
        options = ("-displayfd", 1, "-screen", 0, screen, "-fbdir", self.home, "-noreset")
        server = self.spawn("Xvfb", *options, stdout=subprocess.PIPE)
        with server.stdout:
            self.env["DISPLAY"] = ":" + server.stdout.readline().decode().strip()
        rules = self.home / "rules.xml"
        rules.write_text(f'<openbox_config xmlns="http://openbox.org/3.4/rc">{self._rules}</openbox_config>')
        self.spawn("openbox", *(["--config-file", rules] if self._rules else []), "--startup", f"touch {self.home}/managed")
        wait_for((self.home / "managed").exists, "the window manager")

    def _start_sound_server(self):
        sink = f"module-null-sink sink_name=speaker format=float32le rate={RATE} channels=2 norewinds=1"
        socket = f"module-native-protocol-unix auth-anonymous=1 socket={self.home}/pulse.socket"
        self.sound_server = self.spawn("pulseaudio", "-n", "--exit-idle-time=-1", "--disable-shm", "-L", sink, "-L", socket)
        wait_for(lambda: self.run("pactl", "info").returncode == 0, "the sound server")

    def titles(self, process=None):
        """By window: of all of them, or of that process's."""
        rows = [row.split(None, 4) for row in self.run("wmctrl", "-lp").stdout.decode().splitlines()]
        return {int(row[0], 16): "".join(row[4:]) for row in rows if not process or int(row[2]) == process.pid}

    def windows(self, title):
        return [window for window, shown in self.titles().items() if shown == title]

    def active_window(self):
        return int(self.run("xdotool", "getactivewindow").stdout or 0)

    def focused(self, title):
        """Waits until a window of that title has the focus, and returns it."""
        return wait_for(lambda: (active := self.active_window()) in self.windows(title) and active, title)

    def take_focus_away(self):
        self.spawn("xlogo")

    def colour_on_screen(self, position):
        with open(self.home / "Xvfb_screen0", "rb") as file, mmap.mmap(file.fileno(), 0, prot=mmap.PROT_READ) as dump:
            return colour_in(dump, position)

    def type(self, text):
        self.run("xdotool", "type", "--", text)

    def key(self, *names):
        self.run("xdotool", "key", *names)

    def store(self):
        return json.loads(self.store_path.read_text()) if self.store_path.exists() else {}

    def write_store(self, **keys):
        self.store_path.parent.mkdir(parents=True, exist_ok=True)
        self.store_path.write_text(json.dumps({"visit": 3, "colour": 0, "slot": [], **keys}))

    def slots(self, kind):
        return [slot["settings"] for slot in self.store().get("slot", []) if slot["settings"][18] == kind]

    def listen(self, seconds):
        """The left channel of what the speaker plays from now on."""
        with Microphone(self) as microphone:
            wait_for(lambda: microphone.frames() >= seconds * RATE, "the sound")
        return microphone.left()[: int(seconds * RATE)]

    def launch(self, program="vorla", **options):
        return App(self, program, **options)


class Microphone:
    """Captures the speaker bit for bit while the block runs."""

    def __init__(self, desktop):
        self._desktop = desktop
        self._path = desktop.home / "capture.raw"

    def __enter__(self):
        with open(self._path, "wb") as file:
            form = ("--format=float32le", f"--rate={RATE}", "--channels=2", "--latency-msec=10")
            self._process = self._desktop.spawn("parec", "-d", "speaker.monitor", *form, stdout=file)
        wait_for(self.frames, "the capture to begin")
        return self

    def __exit__(self, *_):
        self._process.terminate()
        self._process.wait()

    def frames(self):
        return self._path.stat().st_size // 8

    def left(self):
        return array.array("f", self._path.read_bytes()[: self.frames() * 8])[::2]


class App:
    """The program in its window. Positions are the window's pixels, which on the desktop are canvas units."""

    def __init__(self, desktop, program, **options):
        self.desktop = desktop
        descriptor, self._log = tempfile.mkstemp(dir=desktop.home)
        self.process = desktop.spawn(PROGRAMS / program, stderr=descriptor, **options)
        os.close(descriptor)
        self.window = min(wait_for(lambda: desktop.titles(self.process), "the window"))
        wait_for(lambda: desktop.active_window() == self.window, "the focus")

    def title(self):
        return self.desktop.titles().get(self.window)

    def wait_for_title(self, title):
        wait_for(lambda: self.title() == title, title)

    def stderr(self):
        return Path(self._log).read_text().splitlines()

    def exit_status(self):
        return self.process.wait(PATIENCE)

    def pointer(self, *steps):
        """Each step is a position to move to, "down", "up" or "wait"."""
        actions = {"down": ["mousedown", 1], "up": ["mouseup", 1], "wait": ["sleep", 0.5]}
        words = []
        for step in steps:
            words += [*(actions.get(step) or ["mousemove", "--window", self.window, *step]), "sleep", 0.02]
        self.desktop.run("xdotool", *words)

    def click(self, *positions):
        for position in positions:
            self.pointer(position, "down", "up")

    def dump(self):
        return self.desktop.run("xwd", "-silent", "-nobdrs", "-id", self.window).stdout

    def size(self):
        return struct.unpack(">2I", self.dump()[16:24])

    def colour_at(self, position):
        return colour_in(self.dump(), position)

    def wait_for_colour(self, position, colour):
        wait_for(lambda: self.colour_at(position) == colour, f"{colour:06X} at {position}")
