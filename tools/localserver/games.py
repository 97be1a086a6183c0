"""The games the server hosts: each a world of the world generator, with its game folder written
into the server's state folder (the files the update exchange will serve).

A game's deadline is not the generated one (a date in the past) but a time the server sets when
it starts, by default a game week later; it is written into the folder's game-info file, which
the update serves, and a submit after it is refused.
"""

import hashlib
import os
import shutil
import sys

_TOOLS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
if _TOOLS not in sys.path:
    sys.path.insert(0, _TOOLS)

from gameworld import cli as worldgen  # noqa: E402
from gameworld.families import qvgi  # noqa: E402
from gameworld.world import SIZES, World  # noqa: E402

DEFAULT_GAMES = ('1:1:small', '2:2:tiny')
# A game week runs a calendar week: the default distance from the start to the deadline.
WEEK_SECONDS = 7 * 86400


class Game:
    def __init__(self, number, seed, size, folder, deadline):
        self.number = number
        self.seed = seed
        self.size = size
        self.folder = folder
        self.deadline = deadline   # seconds since 1970, UTC
        self.world = World(seed, size)
        self.clubs = {club.id: club for club in self.world.clubs}

    @property
    def name(self):
        return self.world.name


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


def load_games(hosted, state_dir, deadline):
    """deadline: seconds since 1970 (UTC) of every game's deadline."""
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
            worldgen.generate(folder, seed, size)
            with open(stamp, 'w') as f:
                f.write(wanted)
        qvgi.set_deadline(os.path.join(folder, 'QVGI.RFC'), deadline)
        games[number] = Game(number, seed, size, folder, deadline)
    return games
