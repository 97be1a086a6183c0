"""The run command, `sh scripts/run-client.sh` started from the repository as the README runs it,
stops the local game server it started however the client ends: its window closed, the client
killed, Ctrl-C in the terminal, a window that cannot open. Once the script has ended, the server
is gone and the ports 3492-3494 it listened on are free again for the next run.

The script says its server runs only once that server listens, however late it starts and
whatever an earlier run left in the work folder: the test holds the start back on purpose, with an
earlier run's log in place, so a wait that reads that log fails every time.

Run by ctest (tests/CMakeLists.txt) with QV_BUILD_DIR naming the build folder whose client the
script runs (--build, so the suite builds the client once), QV_HELD_START the library that holds
the server's start back (tests/app/heldStart.c) and QV_TEST_WORK_DIR the folder its scratch work
folder goes in. The server's ports are fixed: ctest runs nothing else that holds them
beside this test (RESOURCE_LOCK), and the test is skipped where something outside holds them.
"""

import contextlib
import os
import signal
import socket
import subprocess
import tempfile
import time
import unittest

from no_window_test import display_without_server

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
BUILD = os.environ.get('QV_BUILD_DIR', '')
CLIENT = os.path.join(BUILD, 'quorvaleClient')
HELD_START = os.environ.get('QV_HELD_START', '')
PORTS = (3492, 3493, 3494)
WINDOW_FAILED = 3  # windowFailedExitCode, app/mainLoop.h
# Bounds for a hang only: the first run generates the server's games, which takes a good part of a
# minute on a loaded machine; a run on the kept state starts in seconds. The script itself gives
# the server's start about a minute.
BOUND_SECONDS = 240
# How long the server must outlast a Ctrl-C that its held client has not yet answered; a server
# that ends on Ctrl-C is gone in a fraction of this.
HELD_SECONDS = 2
# How long the server's start is held back: far longer than a script takes to read a log and say
# its server runs.
HOLD_SECONDS = 3
RUNNING = 'Local game server running'
# What an earlier run leaves in the server's log: the line that said its server listened.
EARLIER_LOG = ('gameserver: listening on 127.0.0.1 ports 3492=3492 3493=3493 3494=3494\n'
               'gameserver: game 1: an earlier run\'s game\n')


def port_taken(port):
    """Whether a new server could not listen on the port (the server binds as this does)."""
    with socket.socket(socket.AF_INET, socket.SOCK_STREAM) as s:
        s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        try:
            s.bind(('127.0.0.1', port))
        except OSError:
            return True
    return False


def stat_fields(pid):
    """The fields of /proc/PID/stat after the command's name: the state first, the process group
    third."""
    with open(f'/proc/{pid}/stat') as f:
        return f.read().rsplit(')', 1)[1].split()


def group_processes(group):
    """The live processes of a process group: {pid: (argv, executable)}. A zombie holds no port
    and runs nothing, so it counts as gone."""
    found = {}
    for name in os.listdir('/proc'):
        if not name.isdigit():
            continue
        try:
            fields = stat_fields(name)
            if fields[0] == 'Z' or int(fields[2]) != group:
                continue
            with open(f'/proc/{name}/cmdline', 'rb') as f:
                argv = [a.decode(errors='replace') for a in f.read().split(b'\0') if a]
            try:
                executable = os.readlink(f'/proc/{name}/exe')
            except OSError:
                executable = ''
        except (OSError, IndexError, ValueError):
            continue  # ended while being read
        found[int(name)] = (argv, executable)
    return found


def catches(pid, sig):
    """Whether the process has a handler of its own for the signal (SDL's, once it has started)."""
    with open(f'/proc/{pid}/status') as f:
        for line in f:
            if line.startswith('SigCgt:'):
                return bool(int(line.split()[1], 16) >> (sig - 1) & 1)
    return False


def alive(pid):
    try:
        return stat_fields(pid)[0] != 'Z'
    except OSError:
        return False


def is_server(argv):
    return any(a.endswith('tools/gameserver.py') for a in argv)


class runClientTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        if not os.access(CLIENT, os.X_OK):
            raise unittest.SkipTest('QV_BUILD_DIR names no folder with a built client')
        taken = [p for p in PORTS if port_taken(p)]
        if taken:
            raise unittest.SkipTest('something outside the tests holds the local game server\'s ports '
                                    + ', '.join(map(str, taken)))
        work = os.environ.get('QV_TEST_WORK_DIR') or tempfile.gettempdir()
        os.makedirs(work, exist_ok=True)
        cls.scratch = tempfile.TemporaryDirectory(prefix='run-client-', dir=work)
        # One work folder for every run: the server generates its games on the first start only.
        cls.work = os.path.join(cls.scratch.name, 'work')
        # An empty runtime folder: no Wayland compositor of the machine running the tests is reached.
        cls.runtime = os.path.join(cls.scratch.name, 'runtime')
        os.makedirs(cls.runtime, mode=0o700)
        cls.client = os.path.realpath(CLIENT)

    @classmethod
    def tearDownClass(cls):
        cls.scratch.cleanup()

    def run_script(self, display, stack, held=None):
        """held: the settings of the library that holds the server's start back (heldStart), or
        None."""
        env = dict(os.environ)
        for name in ('WAYLAND_DISPLAY', 'SDL_VIDEODRIVER', 'DISPLAY'):
            env.pop(name, None)
        env['XDG_RUNTIME_DIR'] = self.runtime
        # A sanitizer build's client checks for leaks when it ends, after the GL driver has been
        # unloaded, so the driver's own allocations show with no library to suppress them by; the
        # window tests keep the driver loaded and check the client's code for leaks. Here only how
        # the client ends counts.
        env['ASAN_OPTIONS'] = ':'.join(filter(None, (env.get('ASAN_OPTIONS'), 'detect_leaks=0')))
        if display:
            env['DISPLAY'] = display
        env.update(held or {})
        out = stack.enter_context(tempfile.TemporaryFile(dir=self.scratch.name))
        err = stack.enter_context(tempfile.TemporaryFile(dir=self.scratch.name))
        # A session of its own, as a terminal gives the command it runs: its process group is the
        # script's, the client's and the server's, and Ctrl-C goes to all of them.
        script = subprocess.Popen(['sh', 'scripts/run-client.sh', '--build', BUILD, '--work', self.work],
                                  cwd=ROOT, env=env, stdin=subprocess.DEVNULL, stdout=out, stderr=err,
                                  start_new_session=True)
        stack.callback(self.end_leftovers, script)
        return script, out, err

    def end_leftovers(self, script):
        """Ends whatever of the run is still there, so that a failed case leaves no server holding
        the ports (or the test's output) for the cases and tests after it."""
        for sig in (signal.SIGTERM, signal.SIGKILL):
            if script.poll() is None or group_processes(script.pid):
                try:
                    os.killpg(script.pid, sig)
                except ProcessLookupError:
                    pass
            deadline = time.monotonic() + 10
            while (script.poll() is None or group_processes(script.pid)) and time.monotonic() < deadline:
                time.sleep(0.05)

    def output(self, out, err):
        """The script's stdout and stderr, and the log of the server it started."""
        texts = []
        for f in (out, err):
            f.seek(0)
            texts.append(f.read().decode(errors='replace'))
        try:
            with open(os.path.join(self.work, 'server', 'server.log'), errors='replace') as f:
                texts.append(f.read())
        except OSError:
            texts.append('(none)')
        return texts

    def stdout(self, out):
        out.seek(0)
        return out.read().decode(errors='replace')

    def shown(self, out, err):
        stdout, stderr, log = self.output(out, err)
        return f'\n--- stdout\n{stdout}\n--- stderr\n{stderr}\n--- server.log\n{log}'

    def wait_for_client(self, script, out, err, sig):
        """The client's and the server's process ids, once the client catches the signal it is to
        be sent (SDL's handlers are in place: its window is being opened)."""
        deadline = time.monotonic() + BOUND_SECONDS
        while time.monotonic() < deadline:
            if script.poll() is not None:
                self.fail(f'the script ended ({script.returncode}) before its client ran' + self.shown(out, err))
            running = group_processes(script.pid)
            clients = [pid for pid, (_, exe) in running.items() if exe == self.client]
            servers = [pid for pid, (argv, _) in running.items() if is_server(argv)]
            try:
                if clients and servers and catches(clients[0], sig):
                    return clients[0], servers[0]
            except OSError:
                pass  # the client ended between the two looks; the next look sees why
            time.sleep(0.05)
        self.fail(f'no client ready within {BOUND_SECONDS} s' + self.shown(out, err))

    def wait_until(self, done, script, out, err, failure):
        """Waits until done() while the script runs, failing with failure when it ends first or
        after BOUND_SECONDS."""
        deadline = time.monotonic() + BOUND_SECONDS
        while not done():
            if script.poll() is not None or time.monotonic() > deadline:
                self.fail(failure + self.shown(out, err))
            time.sleep(0.02)

    def wait_for_end(self, script, out, err):
        try:
            script.wait(timeout=BOUND_SECONDS)
        except subprocess.TimeoutExpired:
            self.fail(f'the script still runs after {BOUND_SECONDS} s' + self.shown(out, err))

    @staticmethod
    def resume(client):
        try:
            os.kill(client, signal.SIGCONT)
        except ProcessLookupError:
            pass

    def assertServerStaysUp(self, script, server, out, err):
        """The script and its server still run, the server listening, for a while after Ctrl-C
        while the client has not ended."""
        deadline = time.monotonic() + HELD_SECONDS
        while time.monotonic() < deadline:
            if not alive(server):
                self.fail('the game server ended on Ctrl-C before its client had' + self.shown(out, err))
            if script.poll() is not None:
                self.fail(f'the script ended ({script.returncode}) before its client had' + self.shown(out, err))
            time.sleep(0.05)
        self.assertEqual([p for p in PORTS if not port_taken(p)], [],
                         'the game server stopped listening before its client had ended' + self.shown(out, err))

    def test_serverStopsHoweverTheClientEnds(self):
        cases = [
            # (how the client ends, what the test does, the script's exit status)
            ('its window closed', 'close', 0),
            ('killed by a signal', 'kill', 128 + signal.SIGKILL),
            # The client is held stopped when Ctrl-C comes, as one still asking whether to submit
            # the week's changes would be: the server must stay up until it has answered.
            ('Ctrl-C in the terminal', 'interrupt', 130),
            ('a window that cannot open', 'no window', WINDOW_FAILED),
        ]
        for what, action, status in cases:
            with self.subTest(what), contextlib.ExitStack() as stack:
                self.assertEqual([p for p in PORTS if port_taken(p)], [], 'ports held before the run')
                # Without a display the script starts the client under a virtual X server of its own.
                script, out, err = self.run_script(display_without_server() if action == 'no window' else None,
                                                   stack)
                server = None
                if action == 'close':
                    # SDL turns SIGTERM into the quit event a closed window also sends.
                    client, server = self.wait_for_client(script, out, err, signal.SIGTERM)
                    os.kill(client, signal.SIGTERM)
                elif action == 'kill':
                    client, server = self.wait_for_client(script, out, err, signal.SIGTERM)
                    os.kill(client, signal.SIGKILL)
                elif action == 'interrupt':
                    client, server = self.wait_for_client(script, out, err, signal.SIGINT)
                    os.kill(client, signal.SIGSTOP)
                    stack.callback(self.resume, client)
                    os.killpg(script.pid, signal.SIGINT)
                    self.assertServerStaysUp(script, server, out, err)
                    self.resume(client)
                self.wait_for_end(script, out, err)
                _, stderr, log = self.output(out, err)
                shown = self.shown(out, err)
                self.assertEqual(script.returncode, status, shown)
                self.assertIn('gameserver: listening on 127.0.0.1', log, shown)
                if action == 'no window':
                    self.assertIn('The window could not be opened: ', stderr, shown)
                    self.assertIn('The client could not open its window', stderr, shown)
                left = {pid: ' '.join(argv) for pid, (argv, _) in group_processes(script.pid).items()
                        if is_server(argv)}
                if server and server not in left and alive(server):
                    left[server] = 'the server seen beside the client, gone from its process group'
                self.assertEqual(left, {}, 'the game server still runs after the script ended' + shown)
                self.assertEqual([p for p in PORTS if port_taken(p)], [],
                                 'ports still held after the script ended' + shown)

    def test_serverSaidToRunOnlyOnceItListens(self):
        """The script says its server runs only once that server listens. An earlier run's log,
        which says its server listened, is in the work folder, and the shell that starts this run's
        server is held before it opens its log (heldStart) until the test lets it go: however long
        the hold, the script waits. Let go, the server listening, the script says it runs and
        starts the client; a server that cannot listen (another program holds a port) is reported
        as not started, with its log, and no client starts."""
        if not os.path.isfile(HELD_START):
            self.skipTest('QV_HELD_START names no built library to hold the server\'s start back')
        log = os.path.join(self.work, 'server', 'server.log')
        cases = [
            # (the case, whether another program holds a port)
            ('a start held back', False),
            ('a start held back, with a port held by another program', True),
        ]
        for what, port_held in cases:
            with self.subTest(what), contextlib.ExitStack() as stack:
                self.assertEqual([p for p in PORTS if port_taken(p)], [], 'ports held before the run')
                os.makedirs(os.path.dirname(log), exist_ok=True)
                with open(log, 'w') as f:
                    f.write(EARLIER_LOG)
                if port_held:
                    holder = stack.enter_context(socket.socket(socket.AF_INET, socket.SOCK_STREAM))
                    holder.bind(('127.0.0.1', PORTS[0]))
                    holder.listen()
                hold = tempfile.mkdtemp(prefix='hold-', dir=self.scratch.name)
                mark, release = os.path.join(hold, 'held'), os.path.join(hold, 'release')

                def let_go():
                    open(release, 'w').close()
                stack.callback(let_go)
                script, out, err = self.run_script(None, stack, {
                    'LD_PRELOAD': HELD_START, 'QV_HELD_FILE': log, 'QV_HELD_RELEASE': release,
                    'QV_HELD_MARK': mark})

                self.wait_until(lambda: os.path.exists(mark), script, out, err,
                                'the shell that starts the server never came to open its log')
                # Held, this run's server has not even started: nothing the script reads says it runs.
                held_until = time.monotonic() + HOLD_SECONDS
                while time.monotonic() < held_until:
                    if RUNNING in self.stdout(out):
                        self.fail('the script said its server runs while the server\'s start was held back'
                                  + self.shown(out, err))
                    self.assertIsNone(script.poll(), 'the script ended while its server\'s start was held back'
                                      + self.shown(out, err))
                    time.sleep(0.02)
                let_go()

                if port_held:
                    self.wait_for_end(script, out, err)
                    stdout, stderr, _ = self.output(out, err)
                    shown = self.shown(out, err)
                    self.assertEqual(script.returncode, 1, shown)
                    self.assertNotIn(RUNNING, stdout, shown)
                    self.assertIn('The local game server did not start:', stderr, shown)
                    self.assertIn('gameserver: cannot listen', stderr, 'the server\'s log, shown' + shown)
                    self.assertNotIn('starting the client', stderr, shown)
                    continue
                self.wait_until(lambda: RUNNING in self.stdout(out), script, out, err,
                                'the script never said its server runs')
                self.assertEqual([p for p in PORTS if not port_taken(p)], [],
                                 'the script said its server runs before it listened' + self.shown(out, err))
                client, _ = self.wait_for_client(script, out, err, signal.SIGTERM)
                os.kill(client, signal.SIGTERM)
                self.wait_for_end(script, out, err)
                self.assertEqual(script.returncode, 0, self.shown(out, err))
                self.assertNotIn('an earlier run', self.output(out, err)[2], 'the log is this run\'s alone')
            self.assertEqual([p for p in PORTS if port_taken(p)], [], 'ports still held after the run')


if __name__ == '__main__':
    unittest.main()
