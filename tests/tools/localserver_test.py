"""The local game server among several managers at once.

- One lock for the managers and clubs files: a sign-up replaces them, and a download that reads
  them meanwhile must get both from before the sign-up or both from after it, never the new
  managers with the old clubs.
- No slow work under a lock: a sign-up and a login go through while another manager's first
  download makes its replays; two first downloads at once make each replay once, and two
  sign-ups at once both stay in the managers and clubs files.
- Own files only, over the wire: the second phase of an update serves a club only what the first
  may serve it, and no file header carries a name the server did not choose.
- The deadline a client sees stays where it was when the server restarts, and one that passed while
  the server was down moves on by whole game weeks.

Run by ctest (tests/CMakeLists.txt) with the build's Python; the hosted games' folders are kept in
the build's test work folder between runs, as the C++ tests keep their servers' games.
"""

import builtins
import collections
import os
import shutil
import struct
import sys
import tempfile
import threading
import time
import unittest
from unittest import mock

TOOLS = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'tools')
sys.path.insert(0, os.path.abspath(TOOLS))

from localserver import client, games, submit_update  # noqa: E402
from localserver.accounts import Accounts  # noqa: E402
from localserver.channel import Faults  # noqa: E402

# Every wait is bounded: making the first download's replays takes a moment.
WAIT = 60
# How long the sign-up gets to finish while the download is held between its two files; with one
# lock it cannot, and waits for the download. Also how long the downloads started behind a held
# one get to reach the world.
SIGN_UP_CHANCE = 0.5
# How long a sign-up or a login may take while another manager's download is held making its
# replays: far more than either needs, far less than WAIT.
HELD = 10
DEMO = ('manager', 'manager1')


def _state(name):
    """A test's state folder in the test work folder: the generated games are kept, the rest
    (accounts, mail, logs, kept deadlines) starts afresh."""
    work = os.environ.get('QV_TEST_WORK_DIR') or tempfile.mkdtemp(prefix='localserver-')
    state = os.path.join(work, 'gameserver', name)
    os.makedirs(state, exist_ok=True)
    for entry in ('accounts.json', 'requests.log', 'deadlines.json', 'mail', 'sheets', 'actions'):
        path = os.path.join(state, entry)
        if os.path.isdir(path):
            shutil.rmtree(path)
        elif os.path.exists(path):
            os.remove(path)
    return state


def _read(folder, name):
    with open(os.path.join(folder, name), 'rb') as f:
        return f.read()


class managersAndClubsUnderOneLock(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.state = _state('one-lock')
        cls.games = games.load_games(['1:1:tiny'], cls.state, None)
        # The demo account at club 1, recorded in the managers and clubs files at start-up.
        cls.accounts = Accounts(cls.state, cls.games, demo=True)

    def _download_held_after_the_managers(self, download, club):
        """Runs download() in a thread held just after it opened the managers file, signs up for
        the club meanwhile, and returns (served managers, served clubs, before, after)."""
        game = self.games[1]
        before = (_read(game.folder, 'MQVF.RFC'), _read(game.folder, 'TQVF.ZM'))
        opened, go, served = threading.Event(), threading.Event(), {}
        real_open = builtins.open

        def held_open(path, *args, **kwargs):
            f = real_open(path, *args, **kwargs)
            if threading.current_thread() is downloader and str(path).endswith('MQVF.RFC'):
                opened.set()
                go.wait(WAIT)
            return f

        downloader = threading.Thread(target=lambda: served.update(download(game)))
        signer = threading.Thread(target=lambda: self.accounts.add_user(
            'Nia New-Comer', 'nia@example.org', 'nia%d' % club, 'newpass1', 84, 1, club))
        with mock.patch('builtins.open', held_open):
            downloader.start()
            self.assertTrue(opened.wait(WAIT), 'the download read no managers file')
            signer.start()
            signer.join(SIGN_UP_CHANCE)
            go.set()
            signer.join(WAIT)
            downloader.join(WAIT)
        self.assertFalse(signer.is_alive() or downloader.is_alive())
        after = (_read(game.folder, 'MQVF.RFC'), _read(game.folder, 'TQVF.ZM'))
        self.assertNotEqual(before, after, 'the sign-up recorded its manager')
        return (served.get('MQVF.RFC'), served.get('TQVF.ZM')), before, after

    def test_aDownloadGetsTheManagersAndClubsOfOneMoment(self):
        cases = [
            ('standard download', lambda game: submit_update.standard_download(game, 1, Faults()), 2),
            ('named files', lambda game: submit_update.named_files(game, 1, ['rfc.MQVF.RFC', 'TQVF.ZM']), 3),
        ]
        for name, download, club in cases:
            with self.subTest(name):
                pair, before, after = self._download_held_after_the_managers(download, club)
                when = lambda served, old, new: 'before' if served == old else 'after' if served == new else 'neither'
                self.assertTrue(pair in (before, after), 'the managers of %s the sign-up, the clubs of %s it' % (
                    when(pair[0], before[0], after[0]), when(pair[1], before[1], after[1])))


class slowWorkOutsideTheLocks(unittest.TestCase):
    """A club's first download makes its replays of last week (a second or so) and a sign-up
    makes the managers and clubs files, each outside the locks; the other requests go on
    meanwhile."""

    def setUp(self):
        self.state = _state('slow-work')
        # Every test's downloads are the game's first: no replay made, the world in memory fresh.
        shutil.rmtree(os.path.join(self.state, 'games', 'G1', games.REPLAYS), ignore_errors=True)
        self.game = games.load_games(['1:1:tiny'], self.state, None)[1]
        self.accounts = Accounts(self.state, {1: self.game}, demo=True)
        self.made = collections.Counter()
        self.making, self.go = threading.Event(), threading.Event()
        real = games.matches.replay_of
        first = threading.Lock()

        def held_replay_of(world, fx):
            # The first replay waits for the test's word, the others are only counted.
            if first.acquire(blocking=False):
                self.making.set()
                self.go.wait(WAIT)
            self.made[fx.number] += 1
            return real(world, fx)
        patcher = mock.patch.object(games.matches, 'replay_of', held_replay_of)
        patcher.start()
        self.addCleanup(patcher.stop)
        self.addCleanup(self.go.set)

    def _download(self, club, into):
        download = lambda: into.append(submit_update.standard_download(self.game, club, Faults()))
        thread = threading.Thread(target=download)
        thread.start()
        return thread

    def test_aSignUpAndALoginGoThroughWhileAFirstDownloadMakesItsReplays(self):
        served = []
        downloader = self._download(1, served)
        self.assertTrue(self.making.wait(WAIT), 'the first download made no replay')
        before = _read(self.game.folder, 'MQVF.RFC')
        signed = []
        signer = threading.Thread(target=lambda: signed.append(self.accounts.add_user(
            'Nia New-Comer', 'nia@example.org', 'nia', 'newpass1', 84, 1, 3)))
        signer.start()
        signer.join(HELD)
        logged = []
        login = threading.Thread(target=lambda: logged.append(self.accounts.login(*DEMO)))
        login.start()
        login.join(HELD)
        while_held = (downloader.is_alive(), list(signed), list(logged))
        self.go.set()
        for thread in (signer, login, downloader):
            thread.join(WAIT)
        held, signed, logged = while_held
        self.assertTrue(held, 'the download was held making its replays')
        self.assertEqual(signed, ['A'], 'the sign-up went through while the download made its replays')
        self.assertEqual(len(logged), 1, 'the login went through while the download made its replays')
        self.assertIsNotNone(logged[0])
        # The sign-up came first, so the download has its manager, in both files.
        after = (_read(self.game.folder, 'MQVF.RFC'), _read(self.game.folder, 'TQVF.ZM'))
        self.assertNotEqual(after[0], before)
        files = dict(served[0])
        self.assertEqual((files['MQVF.RFC'], files['TQVF.ZM']), after)

    def test_firstDownloadsAtOnceMakeEachReplayOnce(self):
        # Clubs 1 and 2 played each other last week; club 1 downloads twice.
        served = {1: [], 2: []}
        downloads = [self._download(1, served[1])]
        self.assertTrue(self.making.wait(WAIT), 'the first download made no replay')
        downloads += [self._download(1, served[1]), self._download(2, served[2])]
        time.sleep(SIGN_UP_CHANCE)
        self.go.set()
        for thread in downloads:
            thread.join(WAIT)
        self.assertFalse(any(thread.is_alive() for thread in downloads))
        self.assertEqual(len(served[1]) + len(served[2]), 3)
        self.assertTrue(self.made and all(n == 1 for n in self.made.values()), self.made)
        self.assertEqual(served[1][0], served[1][1])
        for club in (1, 2):
            replays, _ = self.game.club_files(club)
            self.assertTrue(replays)
            files = dict(served[club][0])
            for name, path in replays:
                self.assertEqual(files[name], _read(self.game.folder, path), (club, name))
        shared = set(p for _, p in self.game.club_files(1)[0]) & set(p for _, p in self.game.club_files(2)[0])
        self.assertTrue(shared, 'the clubs share a match of last week')

    def test_twoSignUpsAtOnceLeaveBothManagersInTheFiles(self):
        # The first sign-up's files are made last: made from fewer appointments, they give way.
        real = games.managers.appoint
        first, making, go = threading.Lock(), threading.Event(), threading.Event()

        def held_appoint(*args):
            if first.acquire(blocking=False):
                making.set()
                go.wait(WAIT)
            return real(*args)
        signed = []
        with mock.patch.object(games.managers, 'appoint', held_appoint):
            earlier = threading.Thread(target=lambda: signed.append(self.accounts.add_user(
                'Ada Early', 'ada@example.org', 'ada', 'adapass1', 55, 1, 3)))
            earlier.start()
            self.assertTrue(making.wait(WAIT), 'the sign-up made no managers file')
            signed.append(self.accounts.add_user('Bo Later', 'bo@example.org', 'bo', 'bopass12', 55, 1, 4))
            go.set()
            earlier.join(WAIT)
        self.assertEqual(signed, ['A', 'A'])
        for name in ('MQVF.RFC', 'TQVF.RFC'):
            data = _read(self.game.folder, name)
            self.assertTrue(b'Ada Early' in data and b'Bo Later' in data, name)


def _deadline_in(game_info):
    """The deadline of a game-info file: the last of eight int32 after the three int16 of its
    version, its name (an int32 length and the bytes) and an int32."""
    (name_length,) = struct.unpack_from('<i', game_info, 6)
    return struct.unpack_from('<i', game_info, 6 + 4 + name_length + 4 + 7 * 4)[0]


class serverOverTheWire(unittest.TestCase):
    """The server as its own process, spoken to as the client speaks."""

    def _start(self, state, options=()):
        process, ports = client.start(state, ['--game', '1:1:tiny'] + list(options))
        self.addCleanup(client.stop, process)
        return process, ports[3492]

    def test_theSecondPhaseServesAClubOnlyWhatTheFirstMayServeIt(self):
        state = _state('own-files')
        _, port = self._start(state)
        folder = os.path.join(state, 'games', 'G1')
        own = ['rfc.TD1.RFC', 'N1.RFC', 'rfc.PT1.RFC', 'rfc.R1.RFC']
        # The second phase of the demo club's own update in its week, and files it has no use for.
        asked = ['MF1.RFC', 'rfc.MM10402.RFC', 'rfc.MFM9.RFC', 'rfc.ITS2.RFC', 'rfc.DR1.RFC', 'rfc.DLRM1.RFC',
                 'rfc.DRL9870005.RFC', 'rfc.RSQVF.RFC', 'rfc.RMRF.ZM', 'QVGI.RFC', 'rfc.LQVF.RFC']
        letter, count, files = client.update(port, DEMO[0], DEMO[1], 1, 1, 2, asked + own)
        self.assertEqual((letter, count), ('A', 2))
        plain = [n[4:] if n.startswith('rfc.') else n for n in asked + own]
        self.assertEqual([name for name, _ in files], plain + ['MRF.ZM', submit_update.MARKER_NAME])
        for name, data in files[:-1]:
            path = os.path.join(folder, name)
            self.assertEqual(data, _read(folder, name) if os.path.isfile(path) else b'', name)
        self.assertTrue(all(data for name, data in files if name in ('TD1.RFC', 'N1.RFC', 'QVGI.RFC', 'MRF.ZM')))

        # Each refused whole, logged, with no file count and so no file header.
        alone = [
            ('another club\'s own files', ['TD2.RFC', 'rfc.TD2.RFC', 'N2.RFC', 'rfc.PT2.RFC', 'R2.RFC', 'rfc.DR2.RFC',
                                           'td2.rfc']),
            ('another club\'s sheet of the week', ['TS2.RFC', 'rfc.TS2.RFC']),
            ('files the server keeps', ['hosted.txt', 'expect.txt', 'QVACTM.RFC', 'TQVF.RFC', 'MM1.TQV', 'QVAVT.RFC',
                                        submit_update.MARKER_NAME]),
            ('paths', ['../accounts.json', 'rfc.../accounts.json', '/etc/passwd', 'generated/MQVF.RFC', '..',
                       'replays', 'a\nb.RFC', 'caf\xe9.RFC']),
        ]
        rows = [(case, [name], [name]) for case, names in alone for name in names]
        rows.append(('one among the club\'s own', ['MF1.RFC', 'rfc.TD1.RFC', 'rfc.TD2.RFC', 'rfc.RMRF.ZM'],
                     ['rfc.TD2.RFC']))
        for case, request, refused in rows:
            with self.subTest(case, request=request):
                self.assertEqual(client.update(port, DEMO[0], DEMO[1], 1, 1, 2, request), ('A', None, []))
                with open(os.path.join(state, 'requests.log'), encoding='ascii') as f:
                    last = f.read().splitlines()[-1]
                shown = ','.join(name.encode('unicode_escape').decode('ascii') for name in refused)
                self.assertEqual(last, 'update game=1 club=1 refused=%s' % shown)

    def test_aRestartKeepsTheDeadlineAClientSees(self):
        state = _state('deadline-kept')

        def deadline_seen(options=()):
            process, port = self._start(state, options)
            started = int(time.time())
            letter, count, files = client.update(port, DEMO[0], DEMO[1], 1, 1, 2, ['QVGI.RFC'])
            client.stop(process)
            self.assertEqual(files[0][0], 'QVGI.RFC')
            # The next start is in a later second, where a deadline set at the start would move.
            while int(time.time()) <= started:
                time.sleep(0.05)
            return _deadline_in(files[0][1])

        first = deadline_seen()
        self.assertGreater(first, time.time() + games.WEEK_SECONDS - 3600)
        self.assertEqual(deadline_seen(), first)
        passed = deadline_seen(['--deadline', '-60'])
        self.assertLess(passed, time.time())
        # A deadline that passed while the server was down moves on by whole game weeks, as a
        # weekly game's next one would, so the game takes submits again.
        self.assertEqual(deadline_seen(), passed + games.WEEK_SECONDS)
        # The world's market keeps its times too: they go with the start that set the deadline.
        market = [g[1].actions for g in (games.load_games(['1:1:tiny'], state, None, now, keep=True)
                                         for now in (int(time.time()), int(time.time()) + 600))]
        self.assertTrue(market[0])
        self.assertEqual(market[0], market[1])


class servedGamesNameFullBenches(unittest.TestCase):
    """The run command's games as a player meets them: in every league and cup match played, each
    side names eleven and five substitutes (the viewer's bench shows no empty row)."""

    def test_everySideOfEveryPlayedMatchNamesFiveSubstitutes(self):
        from gameworld import matchplay
        from gameworld.season import season_of
        from gameworld.world import World
        for game in games.DEFAULT_GAMES:
            _, seed, size = game.split(':')
            with self.subTest(game):
                world = World(int(seed), size)
                clubs = {c.id: c for c in world.clubs}
                s = season_of(world)
                short = []
                for f in s.league_fixtures + s.cup_fixtures:
                    if f.played() and f.home in clubs and f.away in clubs:
                        for side in matchplay.plan_of(world, f, clubs).sides:
                            if 0 in side.ids[:16]:
                                short.append('match %d: %s' % (f.number, side.ids))
                self.assertEqual(short[:3], [], '%d sides with an empty place' % len(short))


if __name__ == '__main__':
    unittest.main()
