"""The local game server's files under one lock: a sign-up replaces the managers file and then the
clubs file, and a download that reads them meanwhile must get both from before the sign-up or
both from after it, never the new managers with the old clubs.

Run by ctest (tests/CMakeLists.txt) with the build's Python; the hosted game's folder is kept in
the build's test work folder between runs, as the C++ tests keep their servers' games.
"""

import builtins
import os
import shutil
import sys
import tempfile
import threading
import unittest
from unittest import mock

TOOLS = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'tools')
sys.path.insert(0, os.path.abspath(TOOLS))

from localserver import games, submit_update  # noqa: E402
from localserver.accounts import Accounts  # noqa: E402
from localserver.channel import Faults  # noqa: E402

# Every wait is bounded: making the first download's replays takes a moment.
WAIT = 60
# How long the sign-up gets to finish while the download is held between its two files; with one
# lock it cannot, and waits for the download.
SIGN_UP_CHANCE = 0.5


def _read(folder, name):
    with open(os.path.join(folder, name), 'rb') as f:
        return f.read()


class managersAndClubsUnderOneLock(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        work = os.environ.get('QV_TEST_WORK_DIR') or tempfile.mkdtemp(prefix='localserver-')
        cls.state = os.path.join(work, 'gameserver', 'one-lock')
        os.makedirs(cls.state, exist_ok=True)
        # The generated game is kept; the accounts and their mail start afresh.
        if os.path.exists(os.path.join(cls.state, 'accounts.json')):
            os.remove(os.path.join(cls.state, 'accounts.json'))
        shutil.rmtree(os.path.join(cls.state, 'mail'), ignore_errors=True)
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
            ('named files', lambda game: submit_update._folder_files(game, ['rfc.MQVF.RFC', 'TQVF.ZM']), 3),
        ]
        for name, download, club in cases:
            with self.subTest(name):
                pair, before, after = self._download_held_after_the_managers(download, club)
                when = lambda served, old, new: 'before' if served == old else 'after' if served == new else 'neither'
                self.assertTrue(pair in (before, after), 'the managers of %s the sign-up, the clubs of %s it' % (
                    when(pair[0], before[0], after[0]), when(pair[1], before[1], after[1])))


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
