"""Port 3494: the action sync. Request 20 downloads the game's actions newer than the ones the
client holds, with the checksum of all of them and the server's clock; request 21 uploads the
manager's new actions, which the server registers in the current week with its own ids.

A game's actions begin with the world's own (games.Game.actions, the market the world was made
with, as its first club's manager has it); the ones managers upload follow, kept in the state
folder as actions/G<number>.json in the order they were registered, with ids after the world's. A
kept file that cannot be read, or holds an action no download could send, stops the server's start
with a line that says so (check).

A club's download carries only what its manager may see (audience): the market's public records to
every club, a negotiation to the two clubs it is between, a friendly request to the clubs it
concerns, and a club's own week (releases, contract offers, cheating reports, restrictions and
whatever else a manager sends) to that club alone; the world's restrictions go to the manager the
world was made with alone, not to a newcomer who took his club over. The client takes every record
it gets as the game's word to him: another club's contract offer to a free agent reads as his own,
another club's restriction bars him.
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
    def __init__(self, state_dir, world_actions=None, barred=None):
        """world_actions: {game number: the world's own actions} (never changed here); barred:
        {game number: a function giving the club whose manager the world's restrictions bar now
        (games.Game.barred_by_world), or None}."""
        self.folder = os.path.join(state_dir, 'actions')
        self.lock = threading.Lock()
        self._games = {}
        self._world = world_actions or {}
        self._barred = barred or {}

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
            world, uploaded = self._world.get(game, []), list(self._load(game))
        barred = self._barred[game]() if game in self._barred else None
        steps = {(a['stamp'], a['id']): a for a in world + uploaded}
        carried = [dict(a) for a in world if club in audience(a, True, barred, steps)]
        carried += [dict(a) for a in uploaded if club in audience(a, False, barred, steps)]
        carried.sort(key=lambda a: (a['stamp'], a['id']))
        newer = [a for a in carried if (a['stamp'], a['id']) > (last_stamp, last_id)]
        return newer, checksum(carried)


class _Everyone:
    """Every club: the audience of a public record."""

    def __contains__(self, club):
        return True


EVERY_CLUB = _Everyone()
# The market's records a manager makes for all to see: listings, auctions and their bids.
PUBLIC = (actions.SET_TRANSFER_STATUS, actions.PUT_UP_FOR_AUCTION, actions.AUCTION_BID)
# The game's own notices to every club: an auction's closing, a club's listings or a man's closed.
SERVER_NOTICES = (actions.CLUB_CLOSING_NOTICE, actions.PLAYER_NOTICE, actions.AUCTION_SOLD, actions.AUCTION_CLOSED,
                  actions.PLAYER_AUCTION_END_NOTICE, actions.PLAYER_NOTICE_B)
APPROACHES = (actions.APPROACH_TO_BUY, actions.APPROACH_TO_LOAN)
# The records that carry a negotiation on, each naming its approach by stamp and id.
NEGOTIATION_STEPS = (actions.ANSWER_APPROACH_TO_BUY, actions.ANSWER_APPROACH_TO_LOAN, actions.WITHDRAW_APPROACH,
                     actions.SERVER_APPROACH_UPDATE)
# A negotiation goes back and forth a few rounds; a chain of answers longer than this names none.
_LONGEST_CHAIN = 50
# The club id of the game's own records (server notices and updates).
SERVER = 0


def audience(action, from_world, barred, steps):
    """The clubs whose downloads carry the action (a container: EVERY_CLUB, or a set of ids).
    from_world: one of the world's own records, made as its first club's manager has them; barred:
    the club whose manager the world's restrictions bar (None when no manager in the game is the
    one they barred); steps: {(stamp, id): action} of the game, where a negotiation's records find
    their approach.

    The market's public records go to every club, and the game's notices among the world's; a
    negotiation (an approach, its answers, its withdrawal and the game's updates of it) to the
    bidding club and the player's club; a friendly request to its two clubs (every club for one to
    any available opponent), its answer to the club that asked and the club that answered. The
    rest is a club's own week, which goes to that club alone: its releases, contract offers and
    cheating reports, and a restriction notice, which bars the manager who gets it (the world's
    bar the manager they were made for, not a newcomer who took his club over). A record a manager
    sent that only the game sends (a notice, a closing, an update) is his own week too, as is a step
    in a negotiation his club is no side of."""
    kind, own = action['type'], action['club']
    if kind in PUBLIC or kind in SERVER_NOTICES and from_world:
        return EVERY_CLUB
    if kind == actions.REQUEST_FRIENDLY:
        return EVERY_CLUB if action['opponent'] == 0 else {own, action['opponent']}
    if kind == actions.ANSWER_FRIENDLY_REQUEST:
        return {own, action['other_club']}
    if kind == actions.CLUB_NOTICE and from_world:
        return {barred} - {None}
    if kind in APPROACHES:
        return {own, action['player_club']}
    if kind in NEGOTIATION_STEPS and (from_world or kind != actions.SERVER_APPROACH_UPDATE):
        sides = _sides(action, steps)
        if own in sides or from_world and own == SERVER:
            return sides
    return {own}


def _sides(step, steps):
    """{bidding club, player's club} of the negotiation the step carries on: those of the approach
    it names, through the answers it may name on the way; the step's own club and the club it
    names as the other side when it names no approach the game holds."""
    named = step
    for _ in range(_LONGEST_CHAIN):
        named = steps.get((named['approach_stamp'], named['approach_id']))
        if named is None or named['type'] not in APPROACHES + NEGOTIATION_STEPS:
            break
        if named['type'] in APPROACHES:
            return {named['club'], named['player_club']}
    return {step['club'], step['other_club']} - {SERVER}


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


# The actions the client keeps in its auction list (its listings in a list of their own, the rest in
# its general list).
AUCTION_LIST = (actions.PUT_UP_FOR_AUCTION, actions.AUCTION_BID, actions.AUCTION_SOLD, actions.AUCTION_CLOSED,
                actions.PLAYER_AUCTION_END_NOTICE)


def client_lists(carried):
    """The client's three lists (general, auctions, listings) of the actions after it merged them in
    the order given: each goes to the end of its list, a listing after freeing the older listings
    of the same player in the listings. An auction listing frees listings too, but only in the
    auction list, where none stands: a man listed and then put up for auction keeps his listing."""
    general, auctions, listings = [], [], {}
    for action in carried:
        kind = action['type']
        if kind == actions.SET_TRANSFER_STATUS:
            # Each man's listing stands once, at the place of his last (a dict keeps its order).
            listings.pop(action['player'], None)
            listings[action['player']] = action
        else:
            (auctions if kind in AUCTION_LIST else general).append(action)
    return general, auctions, list(listings.values())


def checksum(carried):
    """The sum the client takes over its lists once it merged the actions (in download order): the
    terms of the general list, then the auction list, then the listings, in list order."""
    total = 0
    for listed in client_lists(carried):
        for action in listed:
            total = actions.add_checksum(total, actions.checksum_term(action))
    return total


_stores_lock = threading.Lock()


def store_of(ctx):
    """The context's action store, made at its first use."""
    with _stores_lock:
        if not hasattr(ctx, 'action_store'):
            hosted = ctx.games.items()
            ctx.action_store = ActionStore(os.path.dirname(ctx.accounts.path),
                                           {number: game.actions for number, game in hosted},
                                           {number: game.barred_by_world for number, game in hosted})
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
