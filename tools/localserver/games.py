"""The games the server hosts: each a world of the world generator, with its game folder written
into the server's state folder (the files the update exchange will serve).

Two locks per game. The folder's lock guards the served files: a download reads its files under
it, all of one moment, and whatever changes them (a sign-up's managers and clubs files, a replay
with its played-match file) is made outside it and installed under it by renames, so no request
waits there longer than a read or an install. The world's lock guards the world in memory, whose
season and match plans are built as they are first needed, which one thread at a time may do; it
is held while a club's replays and its opponents' sheets are made, and by nothing else.

The people who manage a game's clubs are recorded in its managers and clubs files
(record_managers): the generated files are kept in the folder's "generated" folder and the served
ones are made from them and the game's appointments. A club's replays of last week are made the
first time a manager of that club downloads (club_files) and kept in the folder's "replays"
folder, one stream per match, so that both clubs of a match share it; a replay made so also puts
its match facts into the played-match file, which the facts page reads. The opponents' last match
sheets "TS" + n + ".TQV" are each club's own too, made from the matches as played; the world stays
in its week while the server runs, so a club's are made once and kept in memory.

A folder's hosted.txt names the seed, size and generator it was made with: a folder of other ones
is made anew, dropping the actions managers uploaded to the world before and the turn sheets kept
for it, and a damaged one stops the start, as does a damaged file the start reads in the folder.

A game's deadline is not the generated one (a date in the past) but a time the server sets, by
default a game week after its first start; it is written into the folder's game-info file, which
the update serves, and a submit after it is refused. The deadline and the opening of the week's
turn (where the game's clock stands) are kept in STATE/deadlines.json, so a restart changes
neither; a kept time the server cannot take (unreadable, not a whole number, outside the times a
game-info file holds) is set anew as at a first start, and the file that held it is kept beside as
deadlines.json.damaged. The world's own market actions (its pending-actions file, see
world_actions.py) are the game's first actions in the action sync, their times moved with the
game's clock to the opening of its turn.
"""

import contextlib
import hashlib
import os
import re
import shutil
import struct
import sys
import threading

_TOOLS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
if _TOOLS not in sys.path:
    sys.path.insert(0, _TOOLS)

from gameworld import cli as worldgen  # noqa: E402
from gameworld import numbered, packing  # noqa: E402
from gameworld.families import managers, matches, qvgi, ts  # noqa: E402
from gameworld.world import SIZES, World  # noqa: E402

from . import state, world_actions  # noqa: E402

DEFAULT_GAMES = ('1:1:small', '2:2:tiny')
# A game week runs a calendar week: a game's first deadline lies this long after the start.
WEEK_SECONDS = 7 * 86400
GENERATED = 'generated'
REPLAYS = 'replays'
# The state's folder of the turn sheets a submit keeps, one folder a game (see submit_update.py).
SHEETS = 'sheets'
# The files that name each club's manager, as the generator wrote them.
_MANAGER_FILES = ('MQVF.RFC', 'TQVF.RFC')


# The times a deadline or a turn's opening may be: a game-info file holds a time as a signed 32-bit
# count of seconds since 1970 (none past January 2038), and no game of this server began before 2000.
EARLIEST_TIME = 946684800
LATEST_TIME = 2 ** 31 - 1


def _read(path):
    with open(path, 'rb') as f:
        return f.read()


def _read_file(path):
    return _read(path) if os.path.isfile(path) else None


@contextlib.contextmanager
def _taking(path):
    """Turns a failure to take a game folder's file (the world's readers raise ValueError with no
    file name) into state.Damaged, the one line that names it."""
    try:
        yield
    except state.Damaged:
        raise
    except (ValueError, struct.error, IndexError, OSError) as e:
        raise state.Damaged(path, str(e) or type(e).__name__)


def _generated(path):
    with _taking(path):
        data = _read(path)
    if not data:
        raise state.Damaged(path, 'it is empty')
    return data


# What hosted.txt holds: the seed, the size and the generator's fingerprint the folder was made with.
_STAMP = re.compile(r'^-?[0-9]+ [a-z]+ [0-9a-f]{16}\n$')


def _read_stamp(path):
    """hosted.txt's line, None when the folder has none; state.Damaged when it is not of its form,
    since a folder made anew drops the actions the managers uploaded to the world it held."""
    with _taking(path):
        data = _read_file(path)
    if data is None:
        return None
    text = data.decode('latin-1')
    if not _STAMP.match(text):
        raise state.Damaged(path, 'it holds %.60r, not the seed, size and generator the folder was made with' % text)
    return text


class Game:
    def __init__(self, number, seed, size, folder, deadline, actions=()):
        self.number = number
        self.seed = seed
        self.size = size
        self.folder = folder
        self.deadline = deadline   # seconds since 1970, UTC
        self.world = World(seed, size)
        self.clubs = {club.id: club for club in self.world.clubs}
        self.lock = threading.Lock()          # the folder's served files
        self._world_lock = threading.Lock()   # the world's lazily built season and plans
        # The stamp of the appointments the managers and clubs files hold (record_managers).
        self._recorded = 0
        # Club id -> its replays and its opponents' sheets, once made (club_files).
        self._club_files = {}
        # The world's own actions on the server's clock (the action sync's first ones), and the club
        # whose manager's they are as they stand.
        self.actions = list(actions)
        self.viewer = world_actions.viewer(self.world)
        # The clubs newcomers have taken over, as the managers and clubs files in place have them.
        self._newcomer_clubs = frozenset()

    @property
    def name(self):
        return self.world.name

    def barred_by_world(self):
        """The club whose manager the world's own restriction notices bar: the club its actions were
        made for, while the manager the world was made with runs it (the demo account, at the
        first game's); None once a newcomer has taken that club over, for they barred the man
        before him."""
        return None if self.viewer in self._newcomer_clubs else self.viewer

    def _install(self, files, wanted=lambda: True):
        """Writes {path in the folder: bytes} aside, then under the folder's lock renames them all
        in place, unless wanted() (asked under the lock) says no."""
        # "*.tmp", the names the files are written under, no download serves.
        paths = {os.path.join(self.folder, name): state.write_aside(os.path.join(self.folder, name), data)
                 for name, data in files.items()}
        with self.lock:
            installed = wanted()
            for path, tmp in paths.items():
                if installed:
                    os.replace(tmp, path)
                else:
                    os.remove(tmp)

    def record_managers(self, appointments, stamp):
        """Writes the managers file and the clubs file (with its packed form) as the generated ones
        with the appointments (managers.Appointment, in the order they were made). stamp orders
        the calls: the account list takes it with the appointments, and files of an earlier stamp
        than those in place are dropped, so two sign-ups at once leave the later one's. The three
        are made outside the lock and replaced together under it, and the downloads read them
        under it (read_files), so a download gets all of them from before a sign-up or all from
        after it. The clubs newcomers run go in with them (barred_by_world)."""
        managers_path, clubs_path = (os.path.join(self.folder, GENERATED, name) for name in _MANAGER_FILES)
        generated_clubs = _generated(clubs_path)
        with _taking(clubs_path):
            list(managers.club_manager_fields(generated_clubs))
        # The clubs file read, what fails in the appointments is the managers file.
        with _taking(managers_path):
            managers_data, clubs_data = managers.appoint(_generated(managers_path), generated_clubs, appointments)
        newcomer_clubs = frozenset(a.club for a in appointments if not a.takeover)

        def later():
            if stamp <= self._recorded:
                return False
            self._recorded = stamp
            self._newcomer_clubs = newcomer_clubs
            return True
        self._install({'MQVF.RFC': managers_data, 'TQVF.RFC': clubs_data,
                       packing.PACKED_PARTS['TQVF.RFC']: packing.pack(clubs_data)}, later)

    def read_files(self, names):
        """[(name, bytes, or None when the folder has no such file)] of the game folder's files,
        read together under the folder's lock, so that they are of one moment: the managers file
        and the clubs file of the same appointments, the played-match files with the replays made."""
        with self.lock:
            return self._read_under_lock([(name, name) for name in names])

    def read_listed(self, choose):
        """[(name, bytes or None)] of the (name, path in the folder) pairs choose(names of the
        folder's files) gives: the folder listed and the files read under one hold of the lock."""
        with self.lock:
            listing = [n for n in os.listdir(self.folder) if os.path.isfile(os.path.join(self.folder, n))]
            return self._read_under_lock(choose(listing))

    def _read_under_lock(self, pairs):
        return [(name, _read_file(os.path.join(self.folder, path))) for name, path in pairs]

    def club_files(self, club_id):
        """([(file name, path in the folder)] of the club's replays of last week, "MM" + n +
        ".TQV" with n its match's place among its fixtures of that week, as the viewer opens them;
        [(file name, bytes)] of its opponents' last match sheets, "TS" + n + ".TQV", the last match
        sheet of the opponent of its n-th match of this week, as the compare-teams page opens them).
        Made under the world's lock the first time (a replay not made yet is made and installed
        with its match facts) and kept; a club that is not in the game has none."""
        made = self._club_files.get(club_id)
        if made is None:
            with self._world_lock:
                made = self._club_files.get(club_id)
                if made is None:
                    made = self._club_files[club_id] = self._make_club_files(club_id)
        return made

    def _make_club_files(self, club_id):
        club = self.clubs.get(club_id)
        if club is None:
            return [], []
        week = matches.replay_week(self.world)
        replays = []
        if week >= 1:
            os.makedirs(os.path.join(self.folder, REPLAYS), exist_ok=True)
            for n, fx in enumerate(matches.own_week_fixtures(self.world, club, week), 1):
                path = os.path.join(REPLAYS, '%s%d.TQV' % ('F' if matches.is_friendly(fx) else 'M', fx.number))
                if not os.path.exists(os.path.join(self.folder, path)):
                    self._install_replay(path, *matches.replay_of(self.world, fx))
                replays.append((numbered.name('MM', n, 'TQV'), path))
        return replays, ts.opponent_sheets(self.world, club)

    def _install_replay(self, path, data, file_name, before, after):
        """The replay and its played-match file with the replay's facts in place of the record
        before. Only replays change a played-match file, all under the world's lock, so it is read
        outside the folder's."""
        files = {path: data}
        record = _read_file(os.path.join(self.folder, file_name))
        at = record.find(before) if record is not None else -1
        if at >= 0 and len(before) == len(after):
            files[file_name] = record[:at] + after + record[at + len(before):]
        self._install(files)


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


def is_game_time(value):
    """Whether a value read or asked for is a time a deadline or a turn's opening may be."""
    return isinstance(value, int) and not isinstance(value, bool) and EARLIEST_TIME <= value <= LATEST_TIME


def _read_kept(path):
    """({game number: (deadline, opening of its turn)} kept in STATE/deadlines.json, the line that
    says what is damaged in it or None). A file that cannot be read keeps nothing; a damaged game
    is left out, the others kept."""
    try:
        data = state.read_json(path)
    except state.Damaged as e:
        return {}, str(e)
    if data is None:
        return {}, None
    if not isinstance(data, dict):
        return {}, str(state.Damaged(path, 'it holds %s, not an object of games' % type(data).__name__))
    kept, bad = {}, []
    for number, turn in data.items():
        times = (turn.get('deadline'), turn.get('opened')) if isinstance(turn, dict) else (None, None)
        if not (number.isascii() and number.isdigit() and len(number) <= 5) or not all(map(is_game_time, times)):
            bad.append('game %.20r holds %.60r' % (number, turn))
        else:
            kept[int(number)] = times
    return kept, str(state.Damaged(path, ', '.join(bad) + ', not two times from 2000 to 2038')) if bad else None


def _write_kept(path, kept):
    state.write_json(path, {str(n): {'deadline': d, 'opened': o} for n, (d, o) in sorted(kept.items())})


def _next_deadline(kept, now):
    """The deadline a game kept, or where a weekly game would have set its next one when that has
    passed while the server was down: the server plays no week, so without this a game left for a
    week would refuse every submit until started with --deadline."""
    if kept > now:
        return kept
    return kept + ((now - kept) // WEEK_SECONDS + 1) * WEEK_SECONDS


def _warn(line):
    print('gameserver: %s' % line, file=sys.stderr, flush=True)


def _copy_world(source, folder):
    shutil.copytree(source, folder, ignore=shutil.ignore_patterns('.stamp', '*.tmp*'))


def _check_copy(game, source):
    """Raises ValueError when the world a game's folder was copied from is not of its seed and size
    (its game-info file is not the one the game's world writes)."""
    (info, _), = qvgi.build(game.world)
    if _read_file(os.path.join(source, 'QVGI.RFC')) != info.bytes():
        shutil.rmtree(game.folder, ignore_errors=True)
        raise ValueError('%s is no world the generator made with seed %d and size %s and no options' % (
            source, game.seed, game.size))


def load_games(hosted, state_dir, deadline, now=None, market=True, keep=False, warn=_warn, ready=None):
    """deadline: seconds since 1970 (UTC) of every game's deadline; None keeps the generated one.
    now: the opening of the game's turn (seconds since 1970), where the game's clock goes; None
    keeps the generated clock. keep (the server's own start): the deadline and the opening a game
    gets are kept in STATE/deadlines.json, and with deadline None a game keeps those of its last
    start (one without, or with a kept time that is damaged, gets a game week from now; warn(the
    line) says so, and the damaged file is kept beside); a game made anew drops what it kept. market:
    the world's own actions open the action sync (without them a game's actions are only those its
    managers upload). ready: {game number: the folder of a world the generator made with the game's
    seed and size and no options}, which a game made anew copies in place of generating its world."""
    games = {}
    fingerprint = _generator_fingerprint()
    kept_path = os.path.join(state_dir, 'deadlines.json')
    kept, damaged = _read_kept(kept_path) if keep else ({}, None)
    for text in hosted:
        number, seed, size = parse_game(text)
        if number in games:
            raise ValueError('game %d is given twice' % number)
        folder = os.path.join(state_dir, 'games', 'G%d' % number)
        stamp = os.path.join(folder, 'hosted.txt')
        wanted = '%d %s %s\n' % (seed, size, fingerprint)
        source = None
        if _read_stamp(stamp) != wanted:
            shutil.rmtree(folder, ignore_errors=True)
            # The actions managers uploaded and the turn sheets they submitted name the players and
            # clubs of the world before: a sheet kept for a week the new world also stands in would
            # be handed back to its club as its own.
            stale = os.path.join(state_dir, 'actions', 'G%d.json' % number)
            if os.path.exists(stale):
                os.remove(stale)
            shutil.rmtree(os.path.join(state_dir, SHEETS, 'G%d' % number), ignore_errors=True)
            kept.pop(number, None)
            source = (ready or {}).get(number)
            if source:
                _copy_world(source, folder)
            else:
                worldgen.generate(folder, seed, size)
            state.write(stamp, wanted.encode())
        generated = os.path.join(folder, GENERATED)
        if not all(os.path.exists(os.path.join(generated, name)) for name in _MANAGER_FILES):
            os.makedirs(generated, exist_ok=True)
            for name in _MANAGER_FILES:
                shutil.copyfile(os.path.join(folder, name), os.path.join(generated, name))
        game_deadline, opened = deadline, now
        if keep:
            if deadline is None:
                game_deadline, opened = kept.get(number) or (now + WEEK_SECONDS, now)
                game_deadline = _next_deadline(game_deadline, now)
            kept[number] = (game_deadline, opened)
        if game_deadline is not None:
            info = os.path.join(folder, 'QVGI.RFC')
            with _taking(info):
                state.write(info, qvgi.with_deadline(_read(info), game_deadline))
        shift = opened - qvgi.clock_of(seed) if opened is not None else 0
        with _taking(os.path.join(folder, world_actions.FILE)):
            market_actions = world_actions.load(folder, shift) if market else ()
        games[number] = Game(number, seed, size, folder, game_deadline, market_actions)
        if source:
            _check_copy(games[number], source)
    if keep:
        if damaged:
            warn('%s; the games without a kept deadline get one a game week from now, the file is kept as %s' % (
                damaged, state.put_aside(kept_path)))
        _write_kept(kept_path, kept)
    return games
