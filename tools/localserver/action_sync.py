"""Port 3494: the action sync. Request 20 downloads the game's actions newer than the ones the
client holds, with the checksum of all of them and the server's clock; request 21 uploads the
manager's new actions, which the server registers in the current week with its own ids.

A game's actions begin with the world's own (games.Game.actions, the market the world was made
with); the ones managers upload follow, kept in the state folder as actions/G<number>.json in the
order they were registered, with ids after the world's. A kept file that cannot be read, or holds
an action no download could send, stops the server's start with a line that says so (check).
"""

import os
import threading
import time

from . import actions, state, wire

STATUS_GO_ON = b'A'
STATUS_UNKNOWN = b'E'     # no such game, or the club is not in it
STATUS_UPDATE = b'N'      # the client's week is not the game's: it must update its data first
FIRST_ID = 1              # the id of a game's first action (the undecodable-action fault spoils it)


class ActionStore:
    def __init__(self, state_dir, world_actions=None):
        """world_actions: {game number: the world's own actions} (never changed here)."""
        self.folder = os.path.join(state_dir, 'actions')
        self.lock = threading.Lock()
        self._games = {}
        self._world = world_actions or {}

    def _path(self, game):
        return os.path.join(self.folder, 'G%d.json' % game)

    def _load(self, game):
        if game not in self._games:
            path = self._path(game)
            listed = state.read_json(path)
            if listed is None:
                listed = []
            elif not isinstance(listed, list):
                raise state.Damaged(path, 'it holds %s, not a list of actions' % type(listed).__name__)
            for n, action in enumerate(listed, 1):
                fault = _unsendable(action)
                if fault:
                    raise state.Damaged(path, 'action %d cannot be sent (%s)' % (n, fault))
            self._games[game] = listed
        return self._games[game]

    def check(self, games):
        """Reads the kept actions of the games now: state.Damaged for a file that cannot be taken."""
        with self.lock:
            for game in games:
                self._load(game)

    def _save(self, game):
        os.makedirs(self.folder, exist_ok=True)
        state.write_json(self._path(game), self._games[game])

    def register(self, game, club, stamp, new_actions):
        """Gives each action the next id of the game, the club, the stamp and the time; stores them.
        ValueError, with nothing stored, when one of them could not be sent (the ids or the clock
        past what a download carries)."""
        with self.lock:
            listed = self._load(game)
            next_id = max((a['id'] for a in self._world.get(game, []) + listed), default=0) + 1
            now = int(time.time())
            for n, action in enumerate(new_actions):
                action.update({'id': next_id + n, 'club': club, 'stamp': stamp, 'time': now})
                fault = _unsendable(action)
                if fault:
                    raise ValueError('action %d of the upload cannot be sent (%s)' % (n + 1, fault))
            listed.extend(new_actions)
            self._save(game)

    def newer_than(self, game, club, last_stamp, last_id):
        """The actions the club's download carries after (last_stamp, last_id) in stamp and id
        order, and the checksum of all it carries."""
        with self.lock:
            listed = [dict(a) for a in self._world.get(game, []) + self._load(game) if _sent_to(a, club)]
        newer = sorted((a for a in listed if (a['stamp'], a['id']) > (last_stamp, last_id)),
                       key=lambda a: (a['stamp'], a['id']))
        return newer, _checksum(listed)


def _sent_to(action, club):
    """Whether the club's download carries the action. The client takes every friendly request of
    another club as one made to its own, and every answer to a request as one to a request it
    knows: a request goes to its two clubs (to every club when it asks any available opponent),
    an answer to the club that asked and the club that answered."""
    if action['type'] == actions.REQUEST_FRIENDLY:
        return action['opponent'] in (0, club) or action['club'] == club
    if action['type'] == actions.ANSWER_FRIENDLY_REQUEST:
        return club in (action['club'], action['other_club'])
    return True


def _unsendable(action):
    """What keeps a download from sending the action as it is, or None: its record with its tail and
    the marker that gives it its stamp."""
    try:
        actions.encode(action, True)
        stamp = action['stamp']
        if isinstance(stamp, bool) or not isinstance(stamp, int):
            return 'stamp %.30r' % (stamp,)
        actions.encode({'type': actions.DOWNLOAD_MARKER, 'marker': stamp}, False)
    except (KeyError, TypeError, ValueError, AttributeError) as e:
        return str(e)
    return None


def _checksum(listed):
    # As the client holds them: a listing or auction listing replaces the earlier listings
    # of the same player.
    held = []
    for action in listed:
        if action['type'] in (actions.SET_TRANSFER_STATUS, actions.PUT_UP_FOR_AUCTION):
            held = [a for a in held
                    if not (a['type'] == actions.SET_TRANSFER_STATUS and a['player'] == action['player'])]
        held.append(action)
    total = 0
    for action in held:
        total = actions.add_checksum(total, actions.checksum_term(action))
    return total


_stores_lock = threading.Lock()


def store_of(ctx):
    """The context's action store, made at its first use."""
    with _stores_lock:
        if not hasattr(ctx, 'action_store'):
            ctx.action_store = ActionStore(os.path.dirname(ctx.accounts.path),
                                           {number: game.actions for number, game in ctx.games.items()})
        return ctx.action_store


def _read_common(reader):
    return {'week': reader.digits(2), 'season': reader.digits(3), 'club': reader.counted_int(),
            'game': reader.counted_int()}


def _status(request, ctx):
    game = ctx.games.get(request['game'])
    if game is None or request['club'] not in game.clubs:
        return STATUS_UNKNOWN
    if (request['week'], request['season']) != (game.world.week, game.world.season):
        return STATUS_UPDATE
    return STATUS_GO_ON


# 20 download actions -------------------------------------------------------------------------
def read_download(reader, ctx):
    request = _read_common(reader)
    request.update({'last_id': reader.counted_int(), 'last_stamp': reader.counted_int(), 'mode': reader.digits(1)})
    if request['mode'] not in (1, 2, 3):
        raise wire.ProtocolError('download mode %d' % request['mode'])
    return request


def answer_download(request, channel, ctx):
    status = _status(request, ctx)
    if status != STATUS_GO_ON:
        channel.reply(status)
        return status.decode()
    newer, checksum = store_of(ctx).newer_than(request['game'], request['club'], request['last_stamp'],
                                               request['last_id'])
    texts = []
    stamp = None
    spoiled = ctx.faults.has('undecodable-action')
    for action in newer:
        # The actions of one week follow the marker that gives them its stamp.
        if action['stamp'] != stamp:
            stamp = action['stamp']
            texts.append(actions.encode({'type': actions.DOWNLOAD_MARKER, 'marker': stamp}, False))
        if spoiled and action['id'] == FIRST_ID:
            # Laid out as a release of a player whose id has eleven digits: no int32 holds it.
            texts.append(b'%03d' % actions.RELEASE_PLAYER + b'11' + b'9' * 11 +
                         actions.encode(action, True)[-_tail_length(action):])
            continue
        texts.append(actions.encode(action, True))
    channel.reply(STATUS_GO_ON + wire.counted_int(len(texts)) + wire.counted_int(checksum) +
                  b'%010d' % int(time.time()) + b''.join(texts))
    return 'A (%d actions, %d texts)' % (len(newer), len(texts))


def _tail_length(action):
    return len(wire.counted_int(action['id']) + wire.counted_int(action['club'])) + 10


# 21 upload actions ---------------------------------------------------------------------------
def read_upload(reader, ctx):
    request = _read_common(reader)
    request.update({'count': reader.digits(3), 'reader': reader})
    return request


def answer_upload(request, channel, ctx):
    status = _status(request, ctx)
    channel.reply(status)
    if status != STATUS_GO_ON:
        return status.decode()
    reader = request['reader']
    received = []
    while len(received) < request['count']:
        try:
            action, end = actions.decode(reader.buffer, 0, with_tail=False)
        except actions.NeedMore:
            reader.receive_more()
            continue
        except actions.Malformed as e:
            raise wire.ProtocolError('upload action %d: %s' % (len(received) + 1, e))
        if action['type'] == actions.DOWNLOAD_MARKER:
            raise wire.ProtocolError('a stamp marker in an upload')
        reader.take(end)
        received.append(action)
    stamp = request['season'] * 100 + request['week']
    try:
        store_of(ctx).register(request['game'], request['club'], stamp, received)
    except ValueError as e:
        raise wire.ProtocolError(str(e))
    return 'A (%d actions)' % len(received)


def register(handlers):
    handlers.update({
        20: (read_download, answer_download),
        21: (read_upload, answer_upload),
    })
