"""Port 3492: submit (request 1) and update (request 2).

Both requests carry the retry digit and the login fields (club id and game number as counted
integers, the scrambled user name and password with two-digit lengths); submit adds the client's
week and season in three digits each. The reply letter after the header:
  'A'  go on
  'R'  go on; the server first returns the sheet stored for the club's week (submit only; a stored
       sheet that cannot be read, or is another club's, is put aside as ".damaged" and not returned)
  'B'  the login is refused (no such user, wrong password, or not the user's active club)
  'D'  the deadline of the client's week has passed (submit only: the game is in another week, or
       the game's deadline is past)
  'O'  the client speaks an older protocol than --oldest-protocol
  'U'  the server is being updated (--updating)

Submit, after 'A' or 'R': the client sends its turn sheet as a file; the server reads it with
turn_sheet.read, keeps it as the club's sheet of the week, and confirms with "AAAA".

Update, after 'A': the client sends a file request. Kind 1 asks for the game's standard files: the
game folder's record files and packed parts (no plain form of a packed part, no part 5, and of the
numbered files only the club's own, its league's and the shared ones: gameworld/numbered.py says
whose each family is), the club's own replays of last week (made at its first download, see
games.py) and its opponents' last match sheets, then the download marker. Kind 2 names files: the
server announces a count of its own files for the phase (part 5 and the marker) and sends one file
more per requested name, an empty one when it has none; a name "rfc.X" is the game folder's file X.
A name is answered only when the first kind could serve it to the club, or when it is such a name
the game has no file of, or one of the files for a club's opponents, which no game holds; any other
name (another club's or league's file, a file the server keeps, a path) refuses the whole request:
it is logged and the connection closed before the file count, as a malformed request is. Every
file header carries a name the server checked, never one as the client wrote it.

Every request is noted in STATE/requests.log, one line each, for the tests.
"""

import os
import re
import struct
import threading
import time

from gameworld import numbered, packing

from . import state, turn_sheet, wire
from .games import SHEETS

GO_ON = b'A'
RETURNED = b'R'
REFUSED = b'B'
DEADLINE = b'D'
OLD_VERSION = b'O'
UPDATING = b'U'

CONFIRMATION = b'AAAA'
REFUSED_SHEET = b'EEEE'
WRONG_CONFIRMATION = b'AAAX'
MARKER_NAME = 'DWNLDSTS.DAT'
MARKER_COMPLETE = 2009
RETURNED_SHEET_NAME = 'TSTMP.RFC'
# No turn sheet comes near this; a larger announced size is refused unread.
SHEET_LIMIT = 1 << 20
# A phase-2 request names a few dozen files; more is refused.
NAME_LIMIT = 2000

_PACKED = {'PQVF.RFC', 'TQVF.RFC', 'QVAT.RFC', 'MLF.RFC', 'MRF.RFC'}
_NOT_SERVED = {'expect.txt', 'hosted.txt', 'MRF.ZM', 'QVAVT.RFC', 'QVGO.RFC', MARKER_NAME}
# Files only the client writes: its identity, its pending and unsent actions and its turn sheets.
# An update never carries them (the client refuses them), except by the client-file fault.
CLIENT_FILES = {'identity': 'QVIUP.RFC', 'actions': 'QVACTM.RFC', 'upload': 'QVACTU.RFC', 'sheet': 'TS%d.RFC'}
# The client's numbered files, its turn sheets, are numbered.CLIENT's.
_CLIENT_FILE = re.compile(r'^(QVIUP|QVACTM|QVACTU)\.RFC$', re.IGNORECASE)
# Every file the server serves is named NAME.EXT, so no other name can reach a file header.
_FILE_NAME = re.compile(r'^[A-Za-z0-9_-]{1,90}\.[A-Za-z0-9]{1,8}$')

_log_lock = threading.Lock()


def _note(ctx, line):
    with _log_lock:
        with open(os.path.join(_state_dir(ctx), 'requests.log'), 'a', encoding='ascii') as f:
            f.write(line + '\n')


def _state_dir(ctx):
    return os.path.dirname(ctx.accounts.path)


def _sheet_path(ctx, game, club, season, week):
    folder = os.path.join(_state_dir(ctx), SHEETS, 'G%d' % game)
    return os.path.join(folder, 'TS%d-S%dW%d.RFC' % (club, season, week))


def _read_login(reader, ctx):
    retry = reader.digits(1)
    club = reader.counted_int()
    game = reader.counted_int()
    user = ctx.substitution.unscramble(reader.text(2))
    password = ctx.substitution.unscramble(reader.text(2))
    return {'retry': retry, 'club': club, 'game': game, 'user': user, 'password': password,
            'protocol': reader.protocol_version, 'reader': reader}


def _refusal(request, ctx):
    """The letter that refuses the request, or None."""
    if request['protocol'] < ctx.oldest_protocol:
        return OLD_VERSION
    if ctx.updating:
        return UPDATING
    found = ctx.accounts.login(request['user'], request['password'])
    if found is None:
        return REFUSED
    _, games = found
    if not any(g['game'] == request['game'] and g['club'] == request['club'] and g['kind'] == 'P' for g in games):
        return REFUSED
    if request['game'] not in ctx.games:
        return REFUSED
    return None


# 1 submit ------------------------------------------------------------------------------------
def read_submit(reader, ctx):
    request = _read_login(reader, ctx)
    request.update({'week': reader.digits(3), 'season': reader.digits(3)})
    return request


def _receive_sheet(reader, club):
    reader.expect(wire.HEAD)
    name = reader.file_name()
    size_text = b''
    while not size_text.endswith(wire.END):
        size_text += reader.take(1)
        if len(size_text) > 16:
            raise wire.ProtocolError('a file size of more than ten digits')
    size_text = size_text[:-len(wire.END)]
    if not size_text.isdigit() or int(size_text) > SHEET_LIMIT:
        raise wire.ProtocolError('a sheet of %r bytes' % size_text)
    if name != 'TS%d.RFC' % club:
        raise wire.ProtocolError('a sheet named %r' % name)
    return reader.take(int(size_text))


def _of_another_club(sheet, club):
    """Whether a turn sheet read is another club's: a short sheet names none."""
    return not sheet['short'] and sheet['club'] != club


def _kept_sheet(path, club, ctx):
    """The club's sheet of the week the server kept, None when there is none. A damaged one, or one
    the submit would not have taken from the club, is put aside and taken as none: the client cannot
    merge it, and returned it would fail every submit of the week."""
    try:
        with open(path, 'rb') as f:
            data = f.read()
    except FileNotFoundError:
        return None
    try:
        sheet = turn_sheet.read(data)
        fault = 'it is the turn sheet of club %d' % sheet['club'] if _of_another_club(sheet, club) else None
    except turn_sheet.Malformed as e:
        fault = 'its turn sheet cannot be read (%s)' % e
    if fault is None:
        return data
    ctx.log('%s, kept as %s' % (state.Damaged(path, fault), state.put_aside(path)))
    return None


def answer_submit(request, channel, ctx):
    game = ctx.games.get(request['game'])
    letter = _refusal(request, ctx)
    if letter is None and ((request['week'], request['season']) != (game.world.week, game.world.season) or
                           time.time() >= game.deadline):
        letter = DEADLINE
    stored = _sheet_path(ctx, request['game'], request['club'], request['season'], request['week'])
    kept = _kept_sheet(stored, request['club'], ctx) if letter is None else None
    if letter is None:
        letter = RETURNED if kept is not None else GO_ON
    _note(ctx, 'submit game=%d club=%d retry=%d week=%d season=%d -> %s' % (
        request['game'], request['club'], request['retry'], request['week'], request['season'], letter.decode()))
    channel.reply(letter)
    if letter not in (GO_ON, RETURNED):
        return letter.decode()
    if letter == RETURNED:
        channel.send_file(RETURNED_SHEET_NAME, kept)
    data = _receive_sheet(request['reader'], request['club'])
    try:
        sheet = turn_sheet.read(data)
    except turn_sheet.Malformed as e:
        channel.send_raw(REFUSED_SHEET)
        return '%s, sheet refused: %s' % (letter.decode(), e)
    if _of_another_club(sheet, request['club']):
        channel.send_raw(REFUSED_SHEET)
        return '%s, sheet of club %d refused' % (letter.decode(), sheet['club'])
    os.makedirs(os.path.dirname(stored), exist_ok=True)
    state.write(stored, data)
    _note(ctx, 'sheet game=%d club=%d matches=%d actions=%s' % (
        request['game'], request['club'], len(sheet['matches']),
        ','.join(str(a['type']) for a in sheet['actions'])))
    channel.send_raw(WRONG_CONFIRMATION if ctx.faults.has('bad-confirmation') else CONFIRMATION)
    return '%s, sheet of %d bytes kept' % (letter.decode(), len(data))


# 2 update ------------------------------------------------------------------------------------
def read_update(reader, ctx):
    return _read_login(reader, ctx)


def _file_request(reader):
    """(kind, names) of a file request."""
    reader.expect(wire.REQUEST)
    kind = reader.digits(4)
    names = []
    while True:
        head = reader.take(2)
        if head == wire.END[:2]:
            reader.expect(wire.END[2:])
            return kind, names
        if not head.isdigit():
            raise wire.ProtocolError('a file name of length %r' % head)
        name = reader.take(int(head))
        reader.expect(wire.NAME_END)
        names.append(name.decode('latin-1'))
        if len(names) > NAME_LIMIT:
            raise wire.ProtocolError('more than %d names' % NAME_LIMIT)


def _league_of(game, club):
    """The league id a club's league files are numbered by (none for a club not in the game)."""
    known = game.clubs.get(club)
    return known.league.nation if known is not None else None


def _served_to(name, club, league):
    """Whether the first kind of update serves the folder's file of this name to the club of this
    league. Of the numbered files only the shared ones, the club's own and its league's are: none
    of another family (the files for a club's opponents, the ones a server makes per club, the
    client's), nor of one gameworld/numbered.py does not list."""
    if (_FILE_NAME.match(name) is None or name in _NOT_SERVED or name in _PACKED or name.endswith('.tmp') or
            _CLIENT_FILE.match(name)):
        return False
    found = numbered.whose(name)
    if found is None:
        return True
    whose, number = found
    return (whose == numbered.SHARED or (whose == numbered.CLUB and number == club) or
            (whose == numbered.LEAGUE and number == league))


def _for_opponents(name):
    return _FILE_NAME.match(name) is not None and (numbered.whose(name) or (None,))[0] == numbered.OPPONENT


def _standard_files(listing, club, league):
    return [name for name in sorted(listing) if _served_to(name, club, league)]


def _marker():
    return struct.pack('<i', MARKER_COMPLETE)


class Refused(Exception):
    """Names of a file request the club may not have."""


def named_files(game, club, names):
    """(name, bytes) of each requested name, b'' when the game has no such file, and then part 5
    ("MRF.ZM"), read together; Refused when a name is none the first kind could serve the club."""
    plain = [name[4:] if name.startswith('rfc.') else name for name in names]
    league = _league_of(game, club)
    refused = [name for name, p in zip(names, plain) if not _for_opponents(p) and not _served_to(p, club, league)]
    if refused:
        raise Refused(refused)
    # A file for a club's opponents is none a game holds: asked for, it is answered with nothing.
    read = dict(game.read_files([p for p in plain if not _for_opponents(p)] + ['MRF.ZM']))
    return [(p, read.get(p) or b'') for p in plain + ['MRF.ZM']]


def standard_download(game, club, faults):
    """The files of a standard download (request kind 1) for the club, before the fault
    switches that add or drop files and before the marker: the folder's files and the club's
    replays of last week read together, and its opponents' last match sheets."""
    # First the replays: making one also puts its facts into its played-match file.
    replays, sheets = game.club_files(club)
    league = _league_of(game, club)
    files = game.read_listed(lambda listing: [(name, name) for name in _standard_files(listing, club, league)] +
                             replays)
    files = [(name, data) for name, data in files if data is not None]
    if faults.has('corrupt-part'):
        plain = dict(game.read_files(['QVAT.RFC'])).get('QVAT.RFC')
        if plain is not None:
            files = [(name, packing.pack(plain, 'corrupt') if name == 'QVAT.ZM' else data)
                     for name, data in files]
    return files + sheets


def _shown(names):
    """Names as the log shows them: what the client wrote, escaped."""
    return ','.join(name.encode('unicode_escape').decode('ascii') for name in names)


def answer_update(request, channel, ctx):
    game = ctx.games.get(request['game'])
    letter = _refusal(request, ctx) or GO_ON
    channel.reply(letter)
    if letter != GO_ON:
        _note(ctx, 'update game=%d club=%d retry=%d -> %s' % (request['game'], request['club'], request['retry'],
                                                             letter.decode()))
        return letter.decode()
    kind, names = _file_request(request['reader'])
    _note(ctx, 'update game=%d club=%d retry=%d kind=%d names=%s' % (
        request['game'], request['club'], request['retry'], kind, _shown(names)))
    if kind == 1:
        files = standard_download(game, request['club'], ctx.faults)
        client_file = ctx.faults.variant('client-file')
        if client_file:
            name = CLIENT_FILES[client_file]
            files.append((name % request['club'] if '%d' in name else name, b'sent by the server'))
        if not ctx.faults.has('no-files'):
            files.append((MARKER_NAME, _marker()))
        else:
            files = []
        channel.send_raw(wire.file_count(len(files)))
    elif kind == 2:
        try:
            files = named_files(game, request['club'], names)
        except Refused as e:
            _note(ctx, 'update game=%d club=%d refused=%s' % (request['game'], request['club'], _shown(e.args[0])))
            raise wire.ProtocolError('names the club may not have: %s' % _shown(e.args[0]))
        # The count names the server's own files of the phase (part 5 and the marker); the marker
        # goes last, so that a cut download never leaves it complete.
        files.append((MARKER_NAME, _marker()))
        channel.send_raw(wire.file_count(2))
    else:
        raise wire.ProtocolError('file request kind %d' % kind)
    for name, data in files:
        if name == MARKER_NAME and ctx.faults.has('wrong-marker'):
            data = struct.pack('<i', 2008)
        channel.send_file(name, data)
    return 'A (kind %d, %d files)' % (kind, len(files))


def register(handlers):
    handlers.update({
        1: (read_submit, answer_submit),
        2: (read_update, answer_update),
    })
