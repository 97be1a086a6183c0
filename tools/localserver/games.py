"""The games the server hosts: each a world of the world generator, with its game folder written
into the server's state folder (the files the update exchange will serve).

The people who manage a game's clubs are recorded in its managers and clubs files
(record_managers): the generated files are kept in the folder's "generated" folder and the served
ones are made from them and the game's appointments. A club's replays of last week are made the
first time a manager of that club downloads (replays_of) and kept in the folder's "replays" folder,
one stream per match, so that both clubs of a match share it; a replay made so also puts its match
facts into the played-match file, which the facts page reads. The opponents' last match sheets
"TS" + n + ".TQV" are each club's own too (opponent_sheets), made from the matches as played at
every download: a few milliseconds, and nothing to keep.

A game's deadline is not the generated one (a date in the past) but a time the server sets when
it starts, by default a game week later; it is written into the folder's game-info file, which
the update serves, and a submit after it is refused. The world's own market actions (its
pending-actions file, see world_actions.py) are the game's first actions in the action sync,
their times moved with the game's clock to the server's start.
"""

import hashlib
import os
import shutil
import sys
import threading

_TOOLS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
if _TOOLS not in sys.path:
    sys.path.insert(0, _TOOLS)

from gameworld import cli as worldgen  # noqa: E402
from gameworld import packing  # noqa: E402
from gameworld.families import managers, matches, qvgi, ts  # noqa: E402
from gameworld.world import SIZES, World  # noqa: E402

from . import world_actions  # noqa: E402

DEFAULT_GAMES = ('1:1:small', '2:2:tiny')
# A game week runs a calendar week: the default distance from the start to the deadline.
WEEK_SECONDS = 7 * 86400
GENERATED = 'generated'
REPLAYS = 'replays'
# The files that name each club's manager, as the generator wrote them.
_MANAGER_FILES = ('MQVF.RFC', 'TQVF.RFC')


def _write(path, data):
    tmp = path + '.tmp'
    with open(tmp, 'wb') as f:
        f.write(data)
    os.replace(tmp, path)


def _read(path):
    with open(path, 'rb') as f:
        return f.read()


class Game:
    def __init__(self, number, seed, size, folder, deadline, actions=()):
        self.number = number
        self.seed = seed
        self.size = size
        self.folder = folder
        self.deadline = deadline   # seconds since 1970, UTC
        self.world = World(seed, size)
        self.clubs = {club.id: club for club in self.world.clubs}
        self.lock = threading.Lock()
        # The world's own actions on the server's clock (the action sync's first ones).
        self.actions = list(actions)

    @property
    def name(self):
        return self.world.name

    def record_managers(self, appointments):
        """Writes the managers file and the clubs file (with its packed form) as the generated ones
        with the appointments (managers.Appointment, in the order they were made). The three are
        replaced under the game's lock, and the downloads read them under it (read_files), so a
        download gets all of them from before a sign-up or all from after it."""
        with self.lock:
            generated = os.path.join(self.folder, GENERATED)
            managers_data, clubs_data = managers.appoint(_read(os.path.join(generated, 'MQVF.RFC')),
                                                         _read(os.path.join(generated, 'TQVF.RFC')), appointments)
            _write(os.path.join(self.folder, 'MQVF.RFC'), managers_data)
            _write(os.path.join(self.folder, 'TQVF.RFC'), clubs_data)
            _write(os.path.join(self.folder, packing.PACKED_PARTS['TQVF.RFC']), packing.pack(clubs_data))

    def read_files(self, names):
        """[(name, bytes, or None when the folder has no such file)] of the game folder's files,
        read together under the game's lock, so that they are of one moment: the managers file and
        the clubs file of the same appointments, the played-match files with the replays made."""
        with self.lock:
            out = []
            for name in names:
                path = os.path.join(self.folder, name)
                out.append((name, _read(path) if os.path.isfile(path) else None))
            return out

    def replays_of(self, club_id):
        """[(file name, bytes)] of the club's replays of last week, "MM" + n + ".TQV" with n its
        match's place among its fixtures of that week, as the viewer opens them."""
        club = self.clubs.get(club_id)
        week = matches.replay_week(self.world)
        if club is None or week < 1:
            return []
        with self.lock:
            folder = os.path.join(self.folder, REPLAYS)
            os.makedirs(folder, exist_ok=True)
            out = []
            for n, fx in enumerate(matches.own_week_fixtures(self.world, club, week), 1):
                path = os.path.join(folder, '%s%d.TQV' % ('F' if matches.is_friendly(fx) else 'M', fx.number))
                if not os.path.exists(path):
                    data, file_name, before, after = matches.replay_of(self.world, fx)
                    self._replace_record(file_name, before, after)
                    _write(path, data)
                out.append(('MM%d.TQV' % n, _read(path)))
            return out

    def opponent_sheets(self, club_id):
        """[(file name, bytes)] "TS" + n + ".TQV": the last match sheet of the opponent of the
        club's n-th match of this week, as the compare-teams page opens them."""
        club = self.clubs.get(club_id)
        if club is None:
            return []
        # The match plans are cached on the world, which the replays share.
        with self.lock:
            return ts.opponent_sheets(self.world, club)

    def _replace_record(self, file_name, before, after):
        path = os.path.join(self.folder, file_name)
        if not os.path.exists(path):
            return
        data = _read(path)
        at = data.find(before)
        if at >= 0 and len(before) == len(after):
            _write(path, data[:at] + after + data[at + len(before):])


def parse_game(text):
    """NUMBER:SEED[:SIZE]"""
    parts = text.split(':')
    if len(parts) not in (2, 3) or not parts[0].isdigit() or not parts[1].lstrip('-').isdigit():
        raise ValueError('a game is NUMBER:SEED[:SIZE], not %r' % text)
    size = parts[2] if len(parts) == 3 else 'tiny'
    if size not in SIZES:
        raise ValueError('unknown world size %r' % size)
    number = int(parts[0])
    if not 0 < number < 100000:
        raise ValueError('game numbers run from 1 to 99999')
    return number, int(parts[1]), size


def _generator_fingerprint():
    """A digest of the world generator's sources: a changed generator makes the folders anew."""
    digest = hashlib.sha256()
    root = os.path.join(_TOOLS, 'gameworld')
    for folder, dirs, files in sorted(os.walk(root)):
        dirs[:] = sorted(d for d in dirs if d != '__pycache__')
        for name in sorted(files):
            if name.endswith('.py'):
                with open(os.path.join(folder, name), 'rb') as f:
                    digest.update(name.encode() + b'\0' + f.read())
    return digest.hexdigest()[:16]


def load_games(hosted, state_dir, deadline, now=None, market=True):
    """deadline: seconds since 1970 (UTC) of every game's deadline; None keeps the generated one.
    now: the server's start (seconds since 1970), where the game's clock goes; None keeps the
    generated clock. market: the world's own actions open the action sync (without them a game's
    actions are only those its managers upload)."""
    games = {}
    fingerprint = _generator_fingerprint()
    for text in hosted:
        number, seed, size = parse_game(text)
        if number in games:
            raise ValueError('game %d is given twice' % number)
        folder = os.path.join(state_dir, 'games', 'G%d' % number)
        stamp = os.path.join(folder, 'hosted.txt')
        wanted = '%d %s %s\n' % (seed, size, fingerprint)
        current = None
        if os.path.exists(stamp):
            with open(stamp) as f:
                current = f.read()
        if current != wanted:
            shutil.rmtree(folder, ignore_errors=True)
            # The actions managers uploaded name the players and clubs of the world before.
            stale = os.path.join(state_dir, 'actions', 'G%d.json' % number)
            if os.path.exists(stale):
                os.remove(stale)
            worldgen.generate(folder, seed, size)
            with open(stamp, 'w') as f:
                f.write(wanted)
        generated = os.path.join(folder, GENERATED)
        if not all(os.path.exists(os.path.join(generated, name)) for name in _MANAGER_FILES):
            os.makedirs(generated, exist_ok=True)
            for name in _MANAGER_FILES:
                shutil.copyfile(os.path.join(folder, name), os.path.join(generated, name))
        if deadline is not None:
            qvgi.set_deadline(os.path.join(folder, 'QVGI.RFC'), deadline)
        shift = now - qvgi.clock_of(seed) if now is not None else 0
        games[number] = Game(number, seed, size, folder, deadline,
                             world_actions.load(folder, shift) if market else ())
    return games
