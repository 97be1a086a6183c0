"""The client program started where no window can be shown: it ends at once through its
window-failure path (the error box's text on stderr, where no box can be shown, and a line saying
why) with a non-zero status, and never runs on with a video driver that shows nothing, drawing
frames nobody sees and that nobody can close. On an X server that cannot make the window (no GLX)
the line says why in the words of the failure.

Run by ctest (tests/CMakeLists.txt) with QV_CLIENT naming the built client program.
"""

import os
import select
import shutil
import signal
import subprocess
import tempfile
import time
import unittest

CLIENT = os.environ.get('QV_CLIENT', '')
WINDOW_FAILED = 3  # windowFailedExitCode, app/mainLoop.h
BOX_TEXT = 'ERROR: Failed To Register The Window Class.'
# A client that gets no window ends in well under a second; one that draws unseen runs on for ever.
# The bound leaves room for a loaded machine and a sanitizer build.
BOUND_SECONDS = 30
FAILURE_LINE = 'The window could not be opened: '


def display_without_server():
    """A display number no X server holds (xvfb-run -a counts up from 99)."""
    for number in range(97, 9, -1):
        if not any(os.path.exists(path) for path in
                   (f'/tmp/.X{number}-lock', f'/tmp/.X11-unix/X{number}')):
            return f':{number}'
    raise unittest.SkipTest('every display number holds an X server')


class noWindowTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        if not os.access(CLIENT, os.X_OK):
            raise unittest.SkipTest('QV_CLIENT names no client program')
        work = os.environ.get('QV_TEST_WORK_DIR') or tempfile.gettempdir()
        os.makedirs(work, exist_ok=True)
        cls.scratch = tempfile.TemporaryDirectory(prefix='no-window-', dir=work)
        # An empty runtime folder: no Wayland compositor of the machine running the tests is
        # reached, whatever session the tests were started from.
        cls.runtime = os.path.join(cls.scratch.name, 'runtime')
        os.makedirs(cls.runtime, mode=0o700)

    @classmethod
    def tearDownClass(cls):
        cls.scratch.cleanup()

    def environment(self, changes):
        env = dict(os.environ)
        for name in ('WAYLAND_DISPLAY', 'SDL_VIDEODRIVER'):
            env.pop(name, None)
        env['XDG_RUNTIME_DIR'] = self.runtime
        for name, value in changes.items():
            if value is None:
                env.pop(name, None)
            else:
                env[name] = value
        return env

    def start(self, changes):
        env = self.environment(changes)
        try:
            return subprocess.run([CLIENT], cwd=self.scratch.name, env=env, stdin=subprocess.DEVNULL,
                                  capture_output=True, text=True, errors='replace',
                                  timeout=BOUND_SECONDS)
        except subprocess.TimeoutExpired:
            pass  # run() has stopped it
        self.fail(f'still running after {BOUND_SECONDS} s')

    def test_endsAtOnceSayingWhy(self):
        no_server = display_without_server()
        cases = [
            # (what the start meets, environment changes, the reason stderr must give)
            ('DISPLAY unset', {'DISPLAY': None},
             'no display (DISPLAY is not set; video drivers tried: x11'),
            ('DISPLAY naming no X server', {'DISPLAY': no_server},
             f'no display (DISPLAY "{no_server}" could not be opened; video drivers tried: x11'),
            ('X driver named, DISPLAY unset', {'DISPLAY': None, 'SDL_VIDEODRIVER': 'x11'},
             'no display (DISPLAY is not set; video driver named by SDL_VIDEODRIVER: x11)'),
            # Drivers that start without any display, and are refused. (Where a display exists the
            # error box then shows on it and waits for its OK, as it should for a user.)
            ('offscreen driver named', {'DISPLAY': None, 'SDL_VIDEODRIVER': 'offscreen'},
             'the video driver offscreen shows no window (named by SDL_VIDEODRIVER)'),
            ('dummy driver named', {'DISPLAY': None, 'SDL_VIDEODRIVER': 'dummy'},
             'the video driver dummy shows no window (named by SDL_VIDEODRIVER)'),
        ]
        for what, changes, reason in cases:
            with self.subTest(what):
                done = self.start(changes)
                self.assertEqual(done.returncode, WINDOW_FAILED, done.stderr)
                self.assertIn(FAILURE_LINE + reason, done.stderr)
                self.assertIn(BOX_TEXT, done.stderr)

    def test_namesWhyAnXServerWithoutGLXMakesNoWindow(self):
        if not shutil.which('Xvfb'):
            self.skipTest('no Xvfb to start an X server without GLX')
        # The X server picks a display number no other server holds and writes it to the pipe.
        numbers, written = os.pipe()
        xvfb = subprocess.Popen(['Xvfb', '-displayfd', str(written), '-extension', 'GLX', '-nolisten', 'tcp',
                                 '-screen', '0', '1280x1024x24'],
                                pass_fds=(written,), stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)
        os.close(written)
        self.addCleanup(self.end, xvfb)
        self.addCleanup(os.close, numbers)
        number = self.read_line(numbers, 'the X server\'s display number')
        self.assertRegex(number, r'^[0-9]+$')
        client = subprocess.Popen([CLIENT], cwd=self.scratch.name, env=self.environment({'DISPLAY': ':' + number}),
                                  stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        # Where a display exists the error box shows on it and waits for its OK: the test reads the
        # line and then ends the client itself.
        self.addCleanup(self.end, client)
        errors = client.stderr.fileno()
        self.addCleanup(client.stderr.close)
        line = self.read_line(errors, 'the line saying why the window could not be opened', FAILURE_LINE)
        reason = line[len(FAILURE_LINE):].strip()
        self.assertNotEqual(reason, '', line)
        self.assertIn('GLX', reason)

    def read_line(self, fd, what, start=''):
        """The first line the descriptor gives that starts with start, read within the bound."""
        deadline = time.monotonic() + BOUND_SECONDS
        text = b''
        while True:
            lines = text.decode(errors='replace').split('\n')
            for line in lines[:-1]:
                if line.startswith(start):
                    return line
            left = deadline - time.monotonic()
            if left <= 0:
                self.fail(f'no {what} within {BOUND_SECONDS} s; read: {text!r}')
            if select.select([fd], [], [], left)[0]:
                chunk = os.read(fd, 4096)
                if not chunk:
                    self.fail(f'no {what} before the output ended; read: {text!r}')
                text += chunk

    @staticmethod
    def end(process):
        if process.poll() is None:
            process.send_signal(signal.SIGTERM)
            try:
                process.wait(timeout=BOUND_SECONDS)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()


if __name__ == '__main__':
    unittest.main()
