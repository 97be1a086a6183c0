"""The client program started where no window can be shown: it ends at once through its
window-failure path (the error box's text on stderr, where no box can be shown, and a line saying
why) with a non-zero status, and never runs on with a video driver that shows nothing, drawing
frames nobody sees and that nobody can close.

Run by ctest (tests/CMakeLists.txt) with QV_CLIENT naming the built client program.
"""

import os
import subprocess
import tempfile
import unittest

CLIENT = os.environ.get('QV_CLIENT', '')
WINDOW_FAILED = 3  # windowFailedExitCode, app/mainLoop.h
BOX_TEXT = 'ERROR: Failed To Register The Window Class.'
# A client that gets no window ends in well under a second; one that draws unseen runs on for ever.
# The bound leaves room for a loaded machine and a sanitizer build.
BOUND_SECONDS = 30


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

    def start(self, changes):
        env = dict(os.environ)
        for name in ('WAYLAND_DISPLAY', 'SDL_VIDEODRIVER'):
            env.pop(name, None)
        env['XDG_RUNTIME_DIR'] = self.runtime
        for name, value in changes.items():
            if value is None:
                env.pop(name, None)
            else:
                env[name] = value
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
                self.assertIn('The window could not be opened: ' + reason, done.stderr)
                self.assertIn(BOX_TEXT, done.stderr)


if __name__ == '__main__':
    unittest.main()
