"""The local game server among several managers at once.

- One lock for the managers and clubs files: a sign-up replaces them, and a download that reads
  them meanwhile must get both from before the sign-up or both from after it, never the new
  managers with the old clubs.
- No slow work under a lock: a sign-up and a login go through while another manager's first
  download makes its replays, a login while a sign-up writes the managers and clubs files; two
  first downloads at once make each replay once, and two sign-ups at once both stay in the
  managers and clubs files.
- Own files only, over the wire: an update serves a club (one numbered apart from its game) none of
  another club's or league's files in either phase, the second serves it only what the first may,
  and no file header carries a name the server did not choose; every numbered file a world holds
  is of a family whose owner the server knows.
- The deadline a client sees stays where it was when the server restarts, and one that passed while
  the server was down, however long before, moves on by whole game weeks to the coming one.
- A game made from a ready world is the one generated; a game made anew drops the actions and
  sheets its managers left for the world before; a damaged state file stops the start or is set
  anew, with one line naming it, and nothing is lost (a deadlines file damaged again is kept beside
  the first copy).
- A submit gets back the sheet kept for its own club, one numbered apart from its game too; the
  account list is readable by its owner only.
- Each manager's action download carries what his club may see, of the world's market and of the
  other managers' actions, and its checksum is the client's sum over its lists; the world's
  restriction bars the manager it was made for, not a newcomer who takes his club.
- A newcomer's game as the tests read it holds no file only his client writes (his club's turn
  sheet of the week is its last manager's) but the pending actions his first sync gives him.

Run by ctest (tests/CMakeLists.txt) with the build's Python; the hosted games' folders are kept in
the build's test work folder between runs, as the C++ tests keep their servers' games.
"""

import builtins
import collections
import json
import os
import re
import shutil
import stat
import struct
import subprocess
import sys
import tempfile
import threading
import time
import unittest
from unittest import mock

TOOLS = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'tools')
sys.path.insert(0, os.path.abspath(TOOLS))

from gameworld import numbered  # noqa: E402
from gameworld.world import World  # noqa: E402
from localserver import actions, client, games, submit_update  # noqa: E402
from localserver.accounts import DEMO_USER, Accounts  # noqa: E402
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
# A manager whose club's number is neither its game's nor its league's, so that a file of another
# club numbered as the game, or of the game's number, cannot pass for his own.
VISITOR = {'user': 'visitor', 'password': 'visitor1', 'game': 2, 'seed': 2, 'club': 5}
VISITOR['accounts'] = {'users': [{
    'user': VISITOR['user'], 'password': VISITOR['password'], 'name': 'Vic Visitor', 'email': 'vic@example.org',
    'nationality': 84, 'games': [{'game': 2, 'club': 5, 'value': 3, 'kind': 'P', 'code': '', 'expires': 0}]}],
    'reservations': []}
# A manager of the game's third club: a sheet or file checked against the game's number in place of
# his club's is club 1's.
SOLO = {'user': 'solo', 'password': 'solopass1', 'name': 'Sam Solo', 'email': 'solo@example.org', 'nationality': 55,
        'games': [{'game': 1, 'club': 3, 'value': 11, 'kind': 'P', 'code': '', 'expires': 0}]}
# Whose the numbered files the client reads are: a club's own (its details, ratings, news, reserve
# squad and last reserve match, and the two it asks for with its club id), or its league's (the
# reserve tables it reads for its own league, and the one it asks for with its league's id).
CLUB_FAMILIES = ('TD', 'PT', 'N', 'R', 'LRM', 'DR', 'DLRM')
LEAGUE_FAMILIES = ('RL', 'DRL')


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
    makes and writes the managers and clubs files, each outside the locks; the other requests go
    on meanwhile."""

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

    def test_aLoginGoesThroughWhileASignUpWritesTheManagersAndClubsFiles(self):
        real, writing, go = games.state.write_aside, threading.Event(), threading.Event()

        def held_write_aside(path, *args):
            # The sign-up's writing of the game's files waits for the test's word.
            if threading.current_thread() is signer and path.startswith(self.game.folder + os.sep):
                writing.set()
                go.wait(WAIT)
            return real(path, *args)
        signed, logged = [], []
        signer = threading.Thread(target=lambda: signed.append(self.accounts.add_user(
            'Nia New-Comer', 'nia@example.org', 'nia', 'newpass1', 84, 1, 3)))
        login = threading.Thread(target=lambda: logged.append(self.accounts.login(*DEMO)))
        with mock.patch.object(games.state, 'write_aside', held_write_aside):
            signer.start()
            self.assertTrue(writing.wait(WAIT), 'the sign-up wrote no managers or clubs file')
            login.start()
            login.join(HELD)
            while_held = list(logged)
            go.set()
            signer.join(WAIT)
            login.join(WAIT)
        self.assertEqual(len(while_held), 1, 'the login went through while the sign-up wrote its files')
        self.assertIsNotNone(while_held[0])
        self.assertEqual(signed, ['A'])
        self.assertIn(b'Nia New-Comer', _read(self.game.folder, 'MQVF.RFC'))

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

    def test_anUpdateServesAClubOnlyItsOwnItsLeaguesAndTheSharedFiles(self):
        state = _state('own-files')
        game, club = VISITOR['game'], VISITOR['club']
        with open(os.path.join(state, 'accounts.json'), 'w', encoding='utf-8') as f:
            json.dump(VISITOR['accounts'], f)
        _, port = self._start(state, ['--game', '%d:%d:tiny' % (game, VISITOR['seed'])])
        login = (VISITOR['user'], VISITOR['password'], game, club)
        folder = os.path.join(state, 'games', 'G%d' % game)
        leagues = {c.id: c.league.nation for c in World(VISITOR['seed'], 'tiny').clubs}
        mine = {'club': club, 'league': leagues[club]}
        # Another club of the same league, and one numbered as the game; another league.
        others = {'club': [game, min(c for c in leagues if c != club and leagues[c] == mine['league'])],
                  'league': [min(n for n in leagues.values() if n != mine['league'])]}
        self.assertTrue(game != club and game in leagues and game not in leagues.values())
        # The client's own list, and any family the list of numbered files gives a club or a league.
        families = {(prefix, 'RFC'): 'club' for prefix in CLUB_FAMILIES}
        families.update({(prefix, 'RFC'): 'league' for prefix in LEAGUE_FAMILIES})
        families.update({key: whose for key, whose in numbered.FAMILIES.items()
                         if whose in (numbered.CLUB, numbered.LEAGUE)})

        def owner(name):
            """('club' or 'league', its number) of a club's or a league's file."""
            found = re.match(r'^([A-Za-z]+)([0-9]+)\.([A-Za-z]+)$', name)
            whose = found and families.get((found.group(1).upper(), found.group(3).upper()))
            return (whose, int(found.group(2))) if whose else None

        # The first phase: of another club's or league's files, none; its own, all.
        letter, _, files = client.update(port, *login, 1)
        self.assertEqual(letter, 'A')
        names = [name for name, _ in files]
        strays = [name for name in names if owner(name) and owner(name)[1] != mine[owner(name)[0]]]
        self.assertEqual(strays, [], 'the first phase carried other clubs\' or leagues\' files')
        self.assertTrue({'TD%d.RFC' % club, 'LRM%d.RFC' % club, 'R%d.RFC' % club, 'RL%d.RFC' % mine['league'],
                         'MF1.RFC'} <= set(names), names)

        # The second phase of the club's own update in its week, and files it has no use for.
        asked = ['MF1.RFC', 'rfc.MM10402.RFC', 'rfc.MFM9.RFC', 'rfc.ITS%d.RFC' % others['club'][1],
                 'rfc.DR%d.RFC' % club, 'rfc.DLRM%d.RFC' % club, 'rfc.DRL%d.RFC' % mine['league'], 'rfc.RSQVF.RFC',
                 'rfc.RMRF.ZM', 'QVGI.RFC', 'rfc.LQVF.RFC']
        own = ['rfc.TD%d.RFC' % club, 'N%d.RFC' % club, 'rfc.PT%d.RFC' % club, 'rfc.R%d.RFC' % club,
               'rfc.LRM%d.RFC' % club, 'RL%d.RFC' % mine['league']]
        letter, count, files = client.update(port, *login, 2, asked + own)
        self.assertEqual((letter, count), ('A', 2))
        plain = [n[4:] if n.startswith('rfc.') else n for n in asked + own]
        self.assertEqual([name for name, _ in files], plain + ['MRF.ZM', submit_update.MARKER_NAME])
        for name, data in files[:-1]:
            path = os.path.join(folder, name)
            self.assertEqual(data, _read(folder, name) if os.path.isfile(path) else b'', name)
        served = dict(files)
        self.assertTrue(all(served[name] for name in plain[len(asked):] + ['QVGI.RFC', 'MRF.ZM']))

        # Each refused whole and logged, with no file count and so no file header.
        rows = [('another %s\'s %s' % (whose, prefix), [form + numbered.name(prefix, number, extension)])
                for (prefix, extension), whose in sorted(families.items()) for number in others[whose]
                for form in ('', 'rfc.')]
        rows += [
            ('another club\'s, in small letters', ['td%d.rfc' % game, 'rfc.lrm%d.rfc' % game]),
            ('another club\'s sheet of the week', ['TS%d.RFC' % game, 'rfc.TS%d.RFC' % game]),
            ('the server\'s own', ['hosted.txt', 'expect.txt', 'QVACTM.RFC', 'TQVF.RFC', 'MM1.TQV', 'TS1.TQV',
                                   'QVAVT.RFC', submit_update.MARKER_NAME]),
            ('a number of no family, or not as written', ['XY%d.RFC' % club, 'TD0%d.RFC' % club, 'TD%d.TQV' % club]),
            ('paths', ['../accounts.json', 'rfc.../accounts.json', '/etc/passwd', 'generated/MQVF.RFC', '..',
                       'replays', 'a\nb.RFC', 'caf\xe9.RFC']),
        ]
        rows = [(case, [name], [name]) for case, names in rows for name in names]
        rows.append(('one among the club\'s own', ['MF1.RFC', own[0], 'rfc.LRM%d.RFC' % game, 'rfc.RMRF.ZM'],
                     ['rfc.LRM%d.RFC' % game]))
        for case, request, refused in rows:
            with self.subTest(case, request=request):
                self.assertEqual(client.update(port, *login, 2, request), ('A', None, []))
                with open(os.path.join(state, 'requests.log'), encoding='ascii') as f:
                    last = f.read().splitlines()[-1]
                shown = ','.join(name.encode('unicode_escape').decode('ascii') for name in refused)
                self.assertEqual(last, 'update game=%d club=%d refused=%s' % (game, club, shown))

    def test_aSignUpOrAnUploadTheStateCouldNotKeepIsRefused(self):
        """Refused, the server starts again on its state: an account list with a user name no update
        carries, or an action no download sends, would stop it."""
        state = _state('kept-whole')
        world = World(1, 'tiny')
        # A game made anew drops the actions kept for the world before.
        client.stop(client.start(state, ['--game', '1:1:tiny'])[0])
        os.makedirs(os.path.join(state, 'actions'), exist_ok=True)
        # The game's last id: an uploaded action's would be past what a download carries.
        last = [{'type': actions.RELEASE_PLAYER, 'value': 5, 'id': actions.INT32_MAX, 'club': 1,
                 'stamp': world.season * 100 + world.week, 'time': 1800000000}]
        with open(os.path.join(state, 'actions', 'G1.json'), 'w', encoding='utf-8') as f:
            json.dump(last, f)
        process, ports = client.start(state, ['--game', '1:1:tiny'])
        try:
            for case, user, club, letter in [('an empty user name', '', 2, 'C'),
                                             ('a user name no update carries', 'u' * 100, 3, 'C'),
                                             ('the longest an update carries', 'u' * 99, 4, 'A')]:
                with self.subTest(case):
                    self.assertEqual(client.add_user(ports[3493], user, 'newpass1', 1, club), letter)
            release = actions.encode({'type': actions.RELEASE_PLAYER, 'value': 6}, False)
            client.sync(ports[3494], 1, 1, world.week, world.season, [release])
            self.assertTrue(client.sync(ports[3494], 1, 1, world.week, world.season).startswith(b'A'))
        finally:
            client.stop(process)
        with open(os.path.join(state, 'actions', 'G1.json'), encoding='utf-8') as f:
            self.assertEqual(json.load(f), last)
        client.stop(client.start(state, ['--game', '1:1:tiny'])[0])

    def test_theAccountListIsReadableByItsOwnerOnly(self):
        """accounts.json holds the password hashes and e-mail addresses: the server writes it for its
        owner alone, also in place of one an operator wrote that everyone may read."""
        for case, by_hand in [('made at the first start', False), ('written by hand for all to read', True)]:
            with self.subTest(case):
                state = _state('accounts-owner-only')
                path = os.path.join(state, 'accounts.json')
                if by_hand:
                    with open(path, 'w', encoding='utf-8') as f:
                        json.dump({'users': [DEMO_USER], 'reservations': []}, f)
                    os.chmod(path, 0o644)
                process, ports = client.start(state, ['--game', '1:1:tiny'])
                try:
                    self.assertEqual(oct(stat.S_IMODE(os.stat(path).st_mode)), oct(0o600), 'after the start')
                    self.assertEqual(client.add_user(ports[3493], 'newcomer', 'newpass1', 1, 3), 'A')
                    self.assertIn(b'newcomer', _read(state, 'accounts.json'))
                    self.assertEqual(oct(stat.S_IMODE(os.stat(path).st_mode)), oct(0o600), 'after a sign-up')
                finally:
                    client.stop(process)

    def test_aKeptSheetGoesBackToItsClubAndADamagedOneIsPutAside(self):
        """A second submit of the week gets the club's kept sheet back to merge, also for a club
        numbered apart from its game; a kept sheet that is damaged, or another club's (one of the
        club numbered as the game among them), is put aside and not returned."""
        state = _state('sheet-kept')
        world = World(1, 'tiny')
        with open(os.path.join(state, 'accounts.json'), 'w', encoding='utf-8') as f:
            json.dump({'users': [DEMO_USER, SOLO], 'reservations': []}, f)
        _, port = self._start(state)
        folder, sheets = os.path.join(state, 'games', 'G1'), os.path.join(state, 'sheets', 'G1')
        for manager, club, other in [(DEMO, 1, 2), ((SOLO['user'], SOLO['password']), 3, 1)]:
            with self.subTest(club=club):
                sheet, others = _read(folder, 'TS%d.RFC' % club), _read(folder, 'TS%d.RFC' % other)
                name = 'TS%d-S%dW%d.RFC' % (club, world.season, world.week)
                kept = os.path.join(sheets, name)
                submit = lambda: client.submit(port, manager[0], manager[1], 1, club, world.week, world.season,
                                               sheet)
                self.assertEqual(submit(), ('A', submit_update.CONFIRMATION))
                letter, returned = submit()
                self.assertEqual(letter, 'R', 'the sheet of the first submit went back to merge')
                self.assertIn(sheet, returned)
                self.assertEqual(sorted(n for n in os.listdir(sheets) if n.startswith('TS%d-' % club)), [name])
                for case, data in [('empty', b''), ('cut', sheet[:len(sheet) // 2]),
                                   ('club %d\'s' % other, others)]:
                    with self.subTest(case):
                        with open(kept, 'wb') as f:
                            f.write(data)
                        self.assertEqual(submit(), ('A', submit_update.CONFIRMATION))
                        self.assertEqual(_read(state, kept), sheet)
                        self.assertEqual(_read(state, kept + '.damaged'), data)
                        os.remove(kept + '.damaged')

    def test_aRestartKeepsTheDeadlineAClientSees(self):
        state = _state('deadline-kept')
        world = World(1, 'tiny')

        def seen(options=()):
            """(the deadline the demo manager's update shows, whether his turn sheet of the week was
            taken) after a start."""
            process, port = self._start(state, options)
            started = int(time.time())
            _, _, files = client.update(port, DEMO[0], DEMO[1], 1, 1, 2, ['QVGI.RFC'])
            sheet = _read(os.path.join(state, 'games', 'G1'), 'TS1.RFC')
            letter, rest = client.submit(port, DEMO[0], DEMO[1], 1, 1, world.week, world.season, sheet)
            client.stop(process)
            self.assertEqual(files[0][0], 'QVGI.RFC')
            # The next start is in a later second, where a deadline set at the start would move.
            while int(time.time()) <= started:
                time.sleep(0.05)
            taken = letter in ('A', 'R') and rest.endswith(submit_update.CONFIRMATION)
            self.assertTrue(taken or letter == 'D', (letter, rest))
            return _deadline_in(files[0][1]), taken

        first = seen()
        self.assertGreater(first[0], time.time() + games.WEEK_SECONDS - 3600)
        self.assertTrue(first[1])
        self.assertEqual(seen(), first)
        # A deadline that passed while the server was down, a minute or weeks before, moves on by
        # whole game weeks to the coming one, as a weekly game's next one would, so the game takes
        # submits again.
        for distance in (-60, -3 * games.WEEK_SECONDS - 3600):
            with self.subTest(passed_seconds_ago=-distance):
                passed, taken = seen(['--deadline', str(distance)])
                self.assertLess(passed, time.time())
                self.assertFalse(taken)
                moved, taken = seen()
                self.assertTrue(time.time() < moved <= time.time() + games.WEEK_SECONDS, moved - time.time())
                self.assertEqual((moved - passed) % games.WEEK_SECONDS, 0)
                self.assertTrue(taken, 'a submit after the restart was refused')
        # The world's market keeps its times too: they go with the start that set the deadline.
        market = [g[1].actions for g in (games.load_games(['1:1:tiny'], state, None, now, keep=True)
                                         for now in (int(time.time()), int(time.time()) + 600))]
        self.assertTrue(market[0])
        self.assertEqual(market[0], market[1])


# Whom a record of the action sync is for, by its type: every club, the two sides of its
# negotiation, a friendly request's or answer's clubs, the manager a restriction bars (the world's
# bar the manager whose view the world's file is), or the club that made it alone.
EVERYONE, SIDES, REQUEST, ANSWER, BARRED, OWN = 'everyone', 'sides', 'request', 'answer', 'barred', 'own'
FOR_WHOM = {
    actions.SET_TRANSFER_STATUS: EVERYONE, actions.PUT_UP_FOR_AUCTION: EVERYONE, actions.AUCTION_BID: EVERYONE,
    actions.APPROACH_TO_BUY: SIDES, actions.APPROACH_TO_LOAN: SIDES, actions.ANSWER_APPROACH_TO_BUY: SIDES,
    actions.ANSWER_APPROACH_TO_LOAN: SIDES, actions.WITHDRAW_APPROACH: SIDES,
    actions.REQUEST_FRIENDLY: REQUEST, actions.ANSWER_FRIENDLY_REQUEST: ANSWER,
}
# The game's own records: to every club, or to the sides of a negotiation, when the game made them;
# a manager who sends one speaks for himself alone.
GAMES_OWN = {actions.CLUB_CLOSING_NOTICE: EVERYONE, actions.PLAYER_NOTICE: EVERYONE, actions.AUCTION_SOLD: EVERYONE,
             actions.AUCTION_CLOSED: EVERYONE, actions.PLAYER_AUCTION_END_NOTICE: EVERYONE,
             actions.PLAYER_NOTICE_B: EVERYONE, actions.SERVER_APPROACH_UPDATE: SIDES, actions.CLUB_NOTICE: BARRED}


def _due(record, club, game_made, first, records):
    """Whether the club's manager may see the record. game_made: made by the game (the world's
    file, made as its first club's manager has it); records: {id: record} of the game, where a
    negotiation's step finds the approach it names."""
    whom = FOR_WHOM.get(record['type']) or (GAMES_OWN.get(record['type'], OWN) if game_made else OWN)
    if whom == EVERYONE:
        return True
    if whom == REQUEST:
        return club in (record['club'], record['opponent']) or record['opponent'] == 0
    if whom == ANSWER:
        return club in (record['club'], record['other_club'])
    if whom == BARRED:
        return club == first
    if whom == SIDES:
        approach, named = record, set()
        while approach is not None and approach['type'] not in (actions.APPROACH_TO_BUY, actions.APPROACH_TO_LOAN):
            named.add(approach['id'])
            approach = records.get(approach['approach_id'])
            if approach is not None and approach['id'] in named:
                approach = None
        if approach is None or record['club'] not in (approach['club'], approach['player_club'], 0):
            # A step of no negotiation the game holds, or of one between two other clubs.
            return club in ((record['club'], record['other_club']) if approach is None else (record['club'],))
        return club in (approach['club'], approach['player_club'])
    return club == record['club']


def _client_sum(carried):
    """The client's sum over its lists once it merged the records in their order: general, auctions
    (listings for auction, bids, their ends), then the transfer listings, where a man's new listing
    takes the place of his older one."""
    general, auctions, listings = [], [], []
    for a in carried:
        if a['type'] == actions.SET_TRANSFER_STATUS:
            listings[:] = [b for b in listings if b['player'] != a['player']]
            listings.append(a)
        elif a['type'] in (actions.PUT_UP_FOR_AUCTION, actions.AUCTION_BID, actions.AUCTION_SOLD,
                           actions.AUCTION_CLOSED, actions.PLAYER_AUCTION_END_NOTICE):
            auctions.append(a)
        else:
            general.append(a)
    total = 0
    for a in general + auctions + listings:
        total = actions.add_checksum(total, actions.checksum_term(a))
    return total


def _downloaded(port, club, world, game=1):
    """(the records of the game the club's download carries, each with its stamp; its checksum)."""
    body = client.sync(port, game, club, world.week, world.season)
    assert body[:1] == b'A', body[:40]
    at = 1
    fields = []
    for _ in range(2):
        digits = int(body[at:at + 2])
        fields.append(int(body[at + 2:at + 2 + digits]))
        at += 2 + digits
    count, checksum = fields
    at += 10
    records, stamp = [], None
    for _ in range(count):
        record, at = actions.decode(body, at)
        if record['type'] == actions.DOWNLOAD_MARKER:
            stamp = record['marker']
        else:
            records.append(dict(record, stamp=stamp))
    assert at == len(body)
    return records, checksum


class eachDownloadCarriesWhatItsClubMaySee(unittest.TestCase):
    """The action sync among the managers of one game, each at his own club: his download carries
    what a manager of an online game expects to see, and no other manager's private orders. The
    market's public records (listings, auctions, bids, the game's closings and notices) go to every
    club; an approach, its answers, its withdrawal and the game's updates of it to the bidding club
    and the player's club; a friendly request to its two clubs (every club for one to any
    available opponent), an answer to the club that asked and the club that answered; a club's own
    week (releases, contract offers, cheating reports) to it alone, and a restriction to the manager
    it bars. The client takes every record as meant for him: another club's contract offer to a
    free agent reads as his own (the newcomer could never sign the man), another club's release
    as his man to be released, another club's report as his, another club's restriction as his.
    The checksum is the client's sum over its lists as it keeps them."""

    maxDiff = None

    def _check(self, carried, checksum, club, first, records, game_made):
        self.assertEqual(checksum, _client_sum(carried), 'the client\'s sum over its lists')
        got = {a['id'] for a in carried}
        due = {n for n, a in records.items() if _due(a, club, n in game_made, first, records)}
        named = lambda ids: ['type %d (id %d) of club %d' % (records[n]['type'], n, records[n]['club'])
                             for n in sorted(ids)]
        self.assertEqual(named(got - due), [], 'records the club may not see')
        self.assertEqual(named(due - got), [], 'records the club misses')

    def test_theWorldsMarketReachesEachClubAsItMaySee(self):
        from gameworld.families import qvactm
        from localserver import action_sync, world_actions
        seen = collections.Counter()
        for seed, size in [(1, 'tiny'), (2, 'tiny'), (3, 'tiny'), (4, 'tiny'), (5, 'tiny'), (1, 'small')]:
            world = World(seed, size)
            first = world.clubs[0].id
            _, general, auction, listing = qvactm.actions(world)
            market = [world_actions.as_stream(a) for a in general + auction + listing]
            records = {a['id']: a for a in market}
            viewer = world_actions.viewer(world)
            store = action_sync.ActionStore(_state('world-market'), {1: market}, {1: lambda: viewer})
            for club in world.clubs:
                with self.subTest(seed=seed, size=size, club=club.id):
                    carried, checksum = store.newer_than(1, club.id, 0, 0)
                    self._check(carried, checksum, club.id, first, records, set(records))
                    if club.id == first:
                        self.assertEqual(len(carried), len(market), 'the first club\'s manager has it all')
                    else:
                        seen.update(a['type'] for a in carried if a['club'] != club.id)
                        # A newcomer, who has done nothing yet, is barred from no club.
                        self.assertNotIn(actions.CLUB_NOTICE, [a['type'] for a in carried])
        # The worlds hold every kind of the market's public records, which reach every club.
        self.assertTrue({actions.SET_TRANSFER_STATUS, actions.PUT_UP_FOR_AUCTION, actions.AUCTION_BID,
                         actions.PLAYER_NOTICE, actions.CLUB_CLOSING_NOTICE} <= set(seen), seen)

    def test_theWorldsRestrictionBarsTheManagerItWasMadeForAndNoNewcomer(self):
        # The run command's games: the demo account runs the first game's first club, the one the
        # world's market was made for; the second game's first club, Jankel United, waits for a
        # newcomer. Each game's market bars its first club's manager from dealing with a club.
        state = _state('restrictions')
        root = os.environ.get('QV_WORLD_DIR')
        ready = [option for number, name in ((1, 'small-1'), (2, 'tiny-2'))
                 if root and os.path.isdir(os.path.join(root, name))
                 for option in ('--world-from', '%d:%s' % (number, os.path.join(root, name)))]
        process, ports = client.start(state, ready)
        self.addCleanup(client.stop, process)
        port = ports[3494]
        worlds = {number: World(seed, size) for number, seed, size in map(games.parse_game, games.DEFAULT_GAMES)}
        first = {number: world.clubs[0].id for number, world in worlds.items()}

        def restrictions(carried):
            return [a['id'] for a in carried if a['type'] == actions.CLUB_NOTICE]
        demo, _ = _downloaded(port, first[1], worlds[1], 1)
        self.assertTrue(restrictions(demo), 'the demo account keeps the restriction the world made for him')
        before, _ = _downloaded(port, first[2], worlds[2], 2)
        barred = restrictions(before)
        self.assertTrue(barred, 'the second game\'s market bars its first club\'s manager from a club')

        self.assertEqual(client.add_user(ports[3493], 'jankel', 'newpass1', 2, first[2]), 'A')
        carried, checksum = _downloaded(port, first[2], worlds[2], 2)
        self.assertEqual(restrictions(carried), [], 'the newcomer is barred from no club')
        # The club's own negotiations, listings and orders stay the club's; the sum is the client's.
        self.assertEqual(carried, [a for a in before if a['id'] not in barred])
        self.assertEqual(checksum, _client_sum(carried))
        self.assertEqual(restrictions(_downloaded(port, first[1], worlds[1], 1)[0]), restrictions(demo))

    def test_managersAtSeveralClubsEachGetTheirOwnAndThePublicMarket(self):
        state = _state('managers')
        world = World(1, 'tiny')
        process, ports = client.start(state, ['--game', '1:1:tiny'])
        self.addCleanup(client.stop, process)
        port = ports[3494]
        first = world.clubs[0].id
        seller, bidder, lender, onlooker = (c.id for c in world.clubs[1:5])
        men = {c.id: [p.id for p in c.players] for c in world.clubs}
        free = world.players[-1].id
        for club in (seller, bidder, lender, onlooker):
            self.assertEqual(client.add_user(ports[3493], 'manager%d' % club, 'newpass1', 1, club), 'A')
        game_made = {a['id'] for a in _downloaded(port, first, world)[0]}
        stamp = world.season * 100 + world.week

        def upload(club, *records):
            body = client.sync(port, 1, club, world.week, world.season, [actions.encode(a, False) for a in records])
            self.assertEqual(body[:1], b'A')

        def approach_of(club, kind):
            return next(a for a in _downloaded(port, club, world)[0] if a['type'] == kind and a['club'] != club)
        contract = {'wage': 800, 'signing_fee': 20, 'end_season': world.season + 2}
        buy = dict(type=actions.APPROACH_TO_BUY, player=men[seller][0], player_club=seller, fee=900,
                   exchange1=men[bidder][0], exchange2=0, exchange3=0, add_on_fee=0, next_sale=0,
                   add_on_appearances=0, message='Interested', **contract)
        # Each manager's own week, a man listed and then put up for auction among it, and their
        # negotiations: a purchase and a loan.
        upload(seller,
               dict(type=actions.RELEASE_PLAYER, value=men[seller][1]),
               dict(type=actions.OFFER_OWN_PLAYER_CONTRACT, player=men[seller][2], **contract),
               dict(type=actions.OFFER_FREE_PLAYER_CONTRACT, player=free, **contract),
               dict(type=actions.REPORT_CHEATING, player=men[lender][0], first_club=lender, second_club=onlooker,
                    message='Odd'),
               dict(type=actions.SET_TRANSFER_STATUS, player=men[seller][3], status=1, asking_price=1500,
                    message='Offers'),
               dict(type=actions.PUT_UP_FOR_AUCTION, player=men[seller][3], minimum_bid=700, days=3, message=''))
        upload(bidder, buy,
               dict(type=actions.APPROACH_TO_LOAN, player=men[lender][1], player_club=lender, loan_weeks=10,
                    message=''),
               dict(type=actions.REQUEST_FRIENDLY, opponent=lender, week=world.week + 3, season=world.season, venue=1),
               dict(type=actions.RELEASE_PLAYER, value=men[bidder][2]))
        purchase = approach_of(seller, actions.APPROACH_TO_BUY)
        loan = approach_of(lender, actions.APPROACH_TO_LOAN)
        answer = dict(approach_stamp=purchase['stamp'], approach_id=purchase['id'], other_club=bidder, round=1,
                      message='More', contracts=[], player=men[seller][0], player_club=seller)
        upload(seller, dict(answer, type=actions.ANSWER_APPROACH_TO_BUY, kind=3, fee=1500, exchange1=0, exchange2=0,
                            exchange3=0, add_on_fee=0, next_sale=0, add_on_appearances=0))
        upload(lender, dict(type=actions.ANSWER_APPROACH_TO_LOAN, approach_stamp=loan['stamp'], approach_id=loan['id'],
                            other_club=bidder, kind=2, round=1, message='No', contracts=[], player=men[lender][1],
                            player_club=lender))
        upload(bidder, dict(type=actions.WITHDRAW_APPROACH, approach_stamp=purchase['stamp'],
                            approach_id=purchase['id'], other_club=seller, player=men[seller][0]))
        # What no manager's orders may do: answer a negotiation of two other clubs, speak for the game
        # (end another club's auction, close a man's listings, bar a club), or name itself as its
        # approach.
        last = max(a['id'] for a in _downloaded(port, bidder, world)[0])
        upload(onlooker,
               dict(answer, type=actions.ANSWER_APPROACH_TO_BUY, kind=1, other_club=bidder),
               dict(type=actions.PLAYER_AUCTION_END_NOTICE, value=men[seller][3]),
               dict(type=actions.PLAYER_NOTICE, value=men[seller][0]),
               dict(type=actions.CLUB_NOTICE, value=seller),
               dict(type=actions.SERVER_APPROACH_UPDATE, approach_stamp=purchase['stamp'], approach_id=purchase['id'],
                    other_club=seller, player=men[seller][0]),
               dict(answer, type=actions.ANSWER_APPROACH_TO_BUY, kind=2, approach_stamp=stamp, approach_id=last + 6,
                    other_club=seller))

        downloads = {club: _downloaded(port, club, world) for club in (first, seller, bidder, lender, onlooker)}
        records = {a['id']: a for carried, _ in downloads.values() for a in carried}
        self.assertEqual(len(records) - len(game_made), 19, 'every upload reached its own club at least')
        for club, (carried, checksum) in downloads.items():
            with self.subTest(club=club):
                self._check(carried, checksum, club, first, records, game_made)
                # The first club's manager gets the world's market as before, and nothing of the others'.
                if club == first:
                    self.assertEqual({a['id'] for a in carried if a['club'] != first} - game_made,
                                     {a['id'] for a in carried if a['type'] in (actions.SET_TRANSFER_STATUS,
                                                                                actions.PUT_UP_FOR_AUCTION)
                                      and a['id'] not in game_made})
        listing = [a for a in downloads[onlooker][0] if a.get('player') == men[seller][3]]
        self.assertEqual([a['type'] for a in listing], [actions.SET_TRANSFER_STATUS, actions.PUT_UP_FOR_AUCTION],
                         'the man listed and put up for auction stands on both lists')


class numberedFilesOfListedFamilies(unittest.TestCase):
    """Every numbered file a game folder holds is of a family gameworld/numbered.py lists, so the
    server knows whose it is: a family added later must be listed, or its world cannot be made."""

    def test_everyNumberedFileOfTheBuildsWorldsIsOfAListedFamily(self):
        # The build's worlds, of every size and option, and those written as the server serves
        # them; run by hand, a tiny world made here.
        root = os.environ.get('QV_WORLD_DIR')
        if not root:
            root = tempfile.mkdtemp(prefix='numbered-')
            self.addCleanup(shutil.rmtree, root)
            games.worldgen.generate(os.path.join(root, 'tiny-2'), 2, 'tiny')
        folders = [os.path.join(root, name) for name in sorted(os.listdir(root))]
        seen, unlisted = set(), []
        for folder in folders:
            for name in os.listdir(folder):
                found = numbered.whose(name)
                if found is not None and os.path.isfile(os.path.join(folder, name)):
                    seen.add(found[0])
                    if found[0] == numbered.UNLISTED:
                        unlisted.append(os.path.join(os.path.basename(folder), name))
        self.assertEqual(unlisted[:10], [], '%d files of no listed family' % len(unlisted))
        self.assertEqual(seen, {numbered.CLUB, numbered.LEAGUE, numbered.SHARED, numbered.DOWNLOAD, numbered.CLIENT})


class gamesFromReadyWorlds(unittest.TestCase):
    """A game made from a world the build made (--world-from) is the game the server would
    generate, made without the generator's minutes; a world of another seed is refused."""

    def test_aGameCopiesItsReadyWorldAndRefusesAnother(self):
        root = os.environ.get('QV_WORLD_DIR')
        if not root or not os.path.isdir(os.path.join(root, 'tiny-2')):
            root = tempfile.mkdtemp(prefix='ready-')
            self.addCleanup(shutil.rmtree, root)
            games.worldgen.generate(os.path.join(root, 'tiny-2'), 2, 'tiny')
        ready = os.path.join(root, 'tiny-2')
        state = tempfile.mkdtemp(prefix='ready-state-')
        self.addCleanup(shutil.rmtree, state)
        with mock.patch.object(games.worldgen, 'generate', side_effect=AssertionError('generated')):
            game = games.load_games(['2:2:tiny'], state, None, ready={2: ready})[2]
            made = sorted(n for n in os.listdir(ready) if n != '.stamp')
            self.assertEqual(sorted(n for n in os.listdir(game.folder) if n not in ('hosted.txt', games.GENERATED)),
                             made)
            self.assertEqual([n for n in made if _read(ready, n) != _read(game.folder, n)], [])
            with self.assertRaisesRegex(ValueError, 'no world the generator made with seed 3'):
                games.load_games(['3:3:tiny'], state, None, ready={3: ready})
        self.assertFalse(os.path.exists(os.path.join(state, 'games', 'G3')))


class gamesMadeAnew(unittest.TestCase):
    """A game whose folder is made anew, its hosted.txt naming another seed or another generator,
    drops what its managers left for the world before, which names that world's players: their
    uploaded actions and the turn sheets kept for it, so that a submit in a week the new world also
    stands in gets back no sheet of the old one. Another game's stay."""

    def test_aGameMadeAnewDropsItsKeptActionsAndSheets(self):
        state = _state('made-anew')
        hosted = os.path.join('games', 'G1', 'hosted.txt')
        games.load_games(['1:1:tiny'], state, None)
        made = _read(state, hosted)
        _, size, fingerprint = made.decode('ascii').split()
        world = World(1, 'tiny')
        left = {number: [os.path.join('actions', 'G%d.json' % number),
                         os.path.join('sheets', 'G%d' % number, 'TS1-S%dW%d.RFC' % (world.season, world.week))]
                for number in (1, 2)}
        for case, stamp in [('another seed', '5 %s %s\n' % (size, fingerprint)),
                            ('another generator', '1 %s %s\n' % (size, '0' * len(fingerprint)))]:
            with self.subTest(case):
                for name in left[1] + left[2]:
                    os.makedirs(os.path.dirname(os.path.join(state, name)), exist_ok=True)
                    with open(os.path.join(state, name), 'wb') as f:
                        f.write(b'[]')
                with open(os.path.join(state, hosted), 'w', encoding='ascii') as f:
                    f.write(stamp)
                games.load_games(['1:1:tiny'], state, None)
                self.assertEqual(_read(state, hosted), made, 'the game was made anew')
                self.assertEqual([name for name in left[1] + left[2] if os.path.exists(os.path.join(state, name))],
                                 left[2])


class damagedStateFiles(unittest.TestCase):
    """The server started on a state folder one of whose files is damaged: one line names the file
    and what is wrong, and nothing is lost. The account list and the managers' actions are never
    written over from a file that could not be read (the start is refused); a damaged deadline is
    set anew, a game week from the start, and the file is kept beside."""

    GOOD = b'"7": {"deadline": 1800000000, "opened": 1799395200}'

    @classmethod
    def setUpClass(cls):
        cls.state = _state('damaged-state')
        # A clean start first: a game made anew drops the actions kept for the world before.
        process, _ = client.start(cls.state, ['--game', '1:1:tiny'])
        client.stop(process)

    def _start(self, name, data, afresh=True):
        """Starts the server with the state file name holding data, the other state files as a first
        start finds them unless not afresh; (its first line of output, its exit code (None while it
        listens), its error lines, the deadline an update shows or None)."""
        aside = [n for n in os.listdir(self.state) if n.startswith('deadlines.json.damaged')]
        for entry in (['accounts.json', 'deadlines.json', 'actions'] + aside) if afresh else []:
            path = os.path.join(self.state, entry)
            shutil.rmtree(path) if os.path.isdir(path) else os.path.exists(path) and os.remove(path)
        os.makedirs(os.path.dirname(os.path.join(self.state, name)), exist_ok=True)
        with open(os.path.join(self.state, name), 'wb') as f:
            f.write(data)
        process, first = client.launch(self.state, ['--game', '1:1:tiny'], stderr=subprocess.PIPE)
        deadline = code = None
        ports = client.ports_of(first)
        if ports:
            _, _, files = client.update(ports[3492], DEMO[0], DEMO[1], 1, 1, 2, ['QVGI.RFC'])
            deadline = _deadline_in(files[0][1]) if files else None
            process.terminate()
        else:
            code = process.wait(WAIT)
        _, errors = process.communicate(timeout=WAIT)
        return first, code, errors.splitlines(), deadline

    def test_aDamagedDeadlineIsSetAnewAndTheFileKeptBeside(self):
        cases = [
            ('empty', b'', False),
            ('cut', b'{"1": {"deadline": 18000', False),
            ('not UTF-8', b'{"1": "\xff"}', False),
            ('not an object', b'[1800000000, 1799395200]', False),
            ('Infinity', b'{"1": {"deadline": Infinity, "opened": 1799395200}, %s}' % self.GOOD, False),
            ('past 2038', b'{"1": {"deadline": 2300000000, "opened": 1799395200}, %s}' % self.GOOD, True),
            ('past what a float holds', b'{"1": {"deadline": 1e400, "opened": 1799395200}, %s}' % self.GOOD, True),
            ('before 2000', b'{"1": {"deadline": -5, "opened": 1799395200}, %s}' % self.GOOD, True),
            ('a fraction', b'{"1": {"deadline": 1800000000.5, "opened": 1799395200}, %s}' % self.GOOD, True),
            ('a text', b'{"1": {"deadline": "1800000000", "opened": 1799395200}, %s}' % self.GOOD, True),
            ('no opening', b'{"1": {"deadline": 1800000000}, %s}' % self.GOOD, True),
            ('a game that is no object', b'{"1": 1800000000, %s}' % self.GOOD, True),
        ]
        path = os.path.join(self.state, 'deadlines.json')
        for case, data, good_kept in cases:
            with self.subTest(case):
                started = time.time()
                first, code, errors, deadline = self._start('deadlines.json', data)
                self.assertIn(' ports ', first)
                self.assertEqual(len(errors), 1, errors)
                self.assertIn(path + ' is damaged: ', errors[0])
                self.assertIn(path + '.damaged', errors[0])
                self.assertEqual(_read(self.state, 'deadlines.json.damaged'), data)
                self.assertTrue(started + games.WEEK_SECONDS - 5 <= deadline <= time.time() + games.WEEK_SECONDS)
                with open(path, encoding='utf-8') as f:
                    kept = json.load(f)
                self.assertEqual('7' in kept, good_kept, 'the undamaged deadline of game 7 was kept')

    def test_aDeadlineFileDamagedAgainIsKeptBesideTheFirstCopy(self):
        path = os.path.join(self.state, 'deadlines.json')
        self._start('deadlines.json', b'')
        again = b'{"1": {"deadline": Infinity, "opened": 1799395200}}'
        _, _, errors, deadline = self._start('deadlines.json', again, afresh=False)
        self.assertIsNotNone(deadline, 'the server started')
        aside = {n: _read(self.state, n) for n in os.listdir(self.state) if n.startswith('deadlines.json.damaged')}
        self.assertEqual(aside, {'deadlines.json.damaged': b'', 'deadlines.json.damaged-2': again})
        self.assertEqual(len(errors), 1, errors)
        self.assertTrue(errors[0].endswith('the file is kept as %s.damaged-2' % path), errors[0])

    def test_aDamagedStateFileRefusesTheStartAndStaysAsItWas(self):
        def accounts(reservations=(), **changes):
            changed = dict(SOLO, **{k: v for k, v in changes.items() if k != 'entry'})
            changed['games'] = [dict(SOLO['games'][0], **changes.get('entry', {}))]
            return json.dumps({'users': [changed], 'reservations': list(reservations)}).encode()

        def cut(name):
            data = _read(self.state, name)
            return data[:len(data) // 2]
        cases = [
            ('accounts.json', 'empty', b''),
            ('accounts.json', 'cut', accounts()[:-20]),
            ('accounts.json', 'NaN', accounts().replace(b'55', b'NaN')),
            ('accounts.json', 'not an object', b'[]'),
            ('accounts.json', 'users not a list', b'{"users": {}}'),
            ('accounts.json', 'a user without a password', accounts().replace(b'"password"', b'"passwd"')),
            ('accounts.json', 'a user without a name', accounts(name=None)),
            ('accounts.json', 'a game of no known kind', accounts(entry={'kind': 'X'})),
            ('accounts.json', 'a club below 0', accounts(entry={'club': -1})),
            ('accounts.json', 'an account value that is no number', accounts(entry={'value': '11'})),
            # Fields the requests carry in a few digits, or as Latin-1 text: the files the start
            # writes from them, or the logins that send them, could not.
            ('accounts.json', 'a nationality no sign-up sends', accounts(nationality=100000)),
            ('accounts.json', 'a week past any season\'s', accounts(entry={'appointed': [300, 2]})),
            ('accounts.json', 'a name beyond Latin-1', accounts(name='Sam \u0160olo')),
            ('accounts.json', 'a user name no update carries', accounts(user='s' * 100)),
            # The teams list, a reservation and a sign-up read the reservations, each of its form.
            ('accounts.json', 'a reservation without a time', accounts(reservations=[{'game': 1, 'club': 4}])),
            ('accounts.json', 'a reservation that is no object', accounts(reservations=[[1, 4, 1800000000]])),
            ('accounts.json', 'a reservation until a text',
             accounts(reservations=[{'game': 1, 'club': 4, 'until': '1800000000'}])),
            (os.path.join('actions', 'G1.json'), 'empty', b''),
            (os.path.join('actions', 'G1.json'), 'not a list', b'{}'),
            (os.path.join('actions', 'G1.json'), 'an action no download can send',
             b'[{"type": 999, "id": 1, "club": 1, "stamp": 1, "time": 1}]'),
            (os.path.join('actions', 'G1.json'), 'a stamp no marker carries',
             b'[{"type": 4, "value": 5, "id": 1, "club": 1, "stamp": 70000, "time": 1}]'),
            # A game's folder made anew would drop the managers' actions of the world it held.
            (os.path.join('games', 'G1', 'hosted.txt'), 'empty', b''),
            (os.path.join('games', 'G1', 'hosted.txt'), 'cut', b'1 tiny 0a1b'),
            (os.path.join('games', 'G1', 'QVGI.RFC'), 'empty', b''),
            (os.path.join('games', 'G1', 'QVACTM.RFC'), 'cut', cut(os.path.join('games', 'G1', 'QVACTM.RFC'))),
            (os.path.join('games', 'G1', 'generated', 'MQVF.RFC'), 'empty', b''),
            (os.path.join('games', 'G1', 'generated', 'MQVF.RFC'), 'cut',
             cut(os.path.join('games', 'G1', 'generated', 'MQVF.RFC'))),
            (os.path.join('games', 'G1', 'generated', 'TQVF.RFC'), 'cut',
             cut(os.path.join('games', 'G1', 'generated', 'TQVF.RFC'))),
        ]
        for name, case, data in cases:
            with self.subTest(name=name, case=case):
                # A game's file goes back as it was for the next case.
                kept = _read(self.state, name) if name.startswith('games') else None
                try:
                    first, code, errors, _ = self._start(name, data)
                    self.assertEqual(first, '')
                    self.assertNotEqual(code, 0)
                    self.assertEqual(len(errors), 1, errors)
                    self.assertIn(os.path.join(self.state, name) + ' is damaged: ', errors[0])
                    self.assertEqual(_read(self.state, name), data)
                finally:
                    if kept is not None:
                        with open(os.path.join(self.state, name), 'wb') as f:
                            f.write(kept)


class newcomersGamesHoldNoClientsFiles(unittest.TestCase):
    """The newcomers' games the tests read (localserver.served --sign-up) are what a new manager's
    folder holds after his first login: the files an update serves and the pending actions his first
    action sync gives him, and none of the files only a client writes: no turn sheet of his club
    (its last manager's orders of the week, which no update serves), no identity, no upload queue.
    A newcomer's tests compare his pages with the store, which would read a sheet left there as his
    own orders."""

    # (the build's folder, the game served, the world it is made from, the newcomer's club)
    NEWCOMERS = (('tiny-2-signup', '2:2:tiny', 'tiny-2', 1), ('tiny-2-signup-2', '2:2:tiny', 'tiny-2', 2),
                 ('small-1-signup-41', '1:1:small', 'small-1', 41))

    def test_aNewcomersGameHoldsOnlyTheFilesHisFirstLoginGivesHim(self):
        from localserver import served
        root = os.environ.get('QV_WORLD_DIR')
        newcomers = [n for n in self.NEWCOMERS if root and os.path.isdir(os.path.join(root, n[0]))]
        if not newcomers:
            # Run by hand: the tiny game's newcomers, written here.
            root = tempfile.mkdtemp(prefix='newcomers-')
            self.addCleanup(shutil.rmtree, root)
            games.worldgen.generate(os.path.join(root, 'tiny-2'), 2, 'tiny')
            newcomers = [n for n in self.NEWCOMERS if n[2] == 'tiny-2']
            for name, game, world, club in newcomers:
                served.write_served(os.path.join(root, name), game, os.path.join(root, world), sign_up=club)
        for name, game, world, club in newcomers:
            with self.subTest(name):
                folder = os.path.join(root, name)
                state = tempfile.mkdtemp(prefix='newcomer-state-')
                self.addCleanup(shutil.rmtree, state)
                number = games.parse_game(game)[0]
                hosted = games.load_games([game], state, None, ready={number: os.path.join(root, world)})[number]
                served.sign_newcomer_up(Accounts(state, {number: hosted}), number, club)
                client_files = {kind: pattern % club if '%d' in pattern else pattern
                                for kind, pattern in submit_update.CLIENT_FILES.items()}
                present = sorted(f for kind, f in client_files.items() if kind != 'actions' and
                                 os.path.exists(os.path.join(folder, f)))
                self.assertEqual(present, [], 'files only his client writes')
                synced = served.pending_actions(hosted, club, os.path.join(state, 'sync'))
                self.assertTrue(_read(folder, client_files['actions']) == synced,
                                '%s is not what his first action sync gives him' % client_files['actions'])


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
