"""Writes a hosted game's folder as the local server serves it to one account, without listening:
the server's own start-up (the game's folder, the managers and clubs files rewritten for the
accounts), the account's first standard download (its replays of last week made, with the
played-match files they complete, and its opponents' last match sheets) and its first action sync
laid over the folder. The tests read the game a player downloads from it.

  python3 -m localserver.served --out DIR --game NUMBER:SEED[:SIZE] [--from WORLD]
                                [--user NAME] [--accounts FILE] [--sign-up CLUB]

Run from the tools folder. --from copies a world the generator made with that seed and size and no
options (the build's small-1 for game 1:1:small) in place of generating it again. The account is
the demo account of a fresh state unless --accounts gives the account list (JSON, as the server
keeps it); --user names the account (default the demo account's); --sign-up CLUB signs a new
account up for that club of the game as the sign-up pages do (a newcomer appointed in the game's
week) and writes its download. The game's deadline stays the generated one, so the same arguments
always give the same bytes. OUT holds the folder's files (also the ones an update serves only to
their own club or league) with the download's files written over them, but for a newcomer the club's
turn sheet of the week (its last manager's: his client has written none yet). The world's pending-actions
file "QVACTM.RFC" is its first club's, as that club's manager keeps it; for an account of another
club, and for a newcomer at any club (the first club's file is its last manager's, with what he had
read), it is the one his client keeps after the first action sync: what the sync carries to his
club, sorted into the client's lists, each record marked seen as the client marks it.
"""

import argparse
import os
import shutil
import sys

from gameworld.actions import write_action
from gameworld.encoding import RecordFile
from gameworld.families import qvactm

from . import action_sync, actions, games, world_actions
from .accounts import DEMO_USER, Accounts
from .channel import Faults
from .submit_update import CLIENT_FILES, standard_download


SIGN_UP = {'name': 'New Manager', 'email': 'newcomer@example.org', 'user': 'newcomer', 'password': 'newcomer1',
           'nationality': 55}


def sign_newcomer_up(accounts, number, club):
    """Signs the newcomer (SIGN_UP) up for the club of game number, as the sign-up pages do."""
    if accounts.add_user(SIGN_UP['name'], SIGN_UP['email'], SIGN_UP['user'], SIGN_UP['password'],
                         SIGN_UP['nationality'], number, club) != 'A':
        raise ValueError('club %d of game %d cannot be signed up for' % (club, number))


def write_served(out, game_text, source=None, user_name=DEMO_USER['user'], accounts_file=None, sign_up=None):
    """Writes OUT; returns (game number, club) of the account's download."""
    number, _, _ = games.parse_game(game_text)
    state = out.rstrip('/') + '.state'
    shutil.rmtree(state, ignore_errors=True)
    os.makedirs(state)
    if accounts_file:
        shutil.copyfile(accounts_file, os.path.join(state, 'accounts.json'))
    hosted = games.load_games([game_text], state, None, ready={number: source} if source else None)
    accounts = Accounts(state, hosted, demo=True)
    if sign_up is not None:
        sign_newcomer_up(accounts, number, sign_up)
        user_name = SIGN_UP['user']
    found = [e for u in accounts.users if u['user'].lower() == user_name.lower()
             for e in u['games'] if e['game'] == number]
    if not found:
        raise ValueError('the account %r has no club in game %d' % (user_name, number))
    game, club = hosted[number], found[0]['club']
    files = standard_download(game, club, Faults())

    shutil.rmtree(out, ignore_errors=True)
    os.makedirs(out)
    # A newcomer's client has written no turn sheet of the week yet: the club's sheet in the game's
    # folder is its last manager's, which no download carries.
    own_sheet = CLIENT_FILES['sheet'] % club if sign_up is not None else None
    for name in os.listdir(game.folder):
        path = os.path.join(game.folder, name)
        if os.path.isfile(path) and name not in ('hosted.txt', own_sheet) and not name.endswith('.tmp'):
            shutil.copyfile(path, os.path.join(out, name))
    if club != game.viewer or sign_up is not None:
        files.append((world_actions.FILE, pending_actions(game, club, state)))
    for name, data in files:
        with open(os.path.join(out, name), 'wb') as f:
            f.write(data)
    shutil.rmtree(state, ignore_errors=True)
    return number, club


def _concerns(action, club, own_auctions):
    """Whether the client, reading the record in a first sync, leaves it unread for the manager of
    the club: an approach for his man, an answer or a withdrawal naming his club, a bid in his
    auction, his auction sold or one he won, another club's friendly request or answer."""
    kind = action['type']
    if kind in (actions.APPROACH_TO_BUY, actions.APPROACH_TO_LOAN):
        return action['player_club'] == club
    if kind in (actions.ANSWER_APPROACH_TO_BUY, actions.ANSWER_APPROACH_TO_LOAN, actions.WITHDRAW_APPROACH):
        return action['other_club'] == club
    if kind == actions.AUCTION_BID:
        return (action['auction_stamp'], action['auction_id']) in own_auctions
    if kind == actions.AUCTION_SOLD:
        return club in (action['club'], action['other_club'])
    if kind in (actions.REQUEST_FRIENDLY, actions.ANSWER_FRIENDLY_REQUEST):
        return action['club'] != club
    return False


def pending_actions(game, club, state_dir):
    """The bytes of the pending-actions file the club's client keeps after its first action sync of
    the game's world: the records the sync carries to the club, in its order, each in the client's
    list (general, auctions, listings) with its read flag as the client sets it (unread: new to the
    manager and his concern, and of the game's current week)."""
    with open(os.path.join(game.folder, world_actions.FILE), 'rb') as f:
        every = {a.id: a for block in qvactm.read(f.read()) for a in block}
    store = action_sync.ActionStore(state_dir, {game.number: game.actions}, {game.number: game.barred_by_world})
    carried, _ = store.newer_than(game.number, club, 0, 0)
    now = game.world.season * 100 + game.world.week
    own_auctions, read = set(), {}
    for a in carried:
        if a['type'] == actions.PUT_UP_FOR_AUCTION and a['club'] == club:
            own_auctions.add((a['stamp'], a['id']))
        read[a['id']] = not _concerns(a, club, own_auctions) or a['stamp'] < now
    f = RecordFile(world_actions.FILE)
    for listed in action_sync.client_lists(carried):
        f.i32(1)
        f.count(4, len(listed))
        for a in listed:
            kept = every[a['id']]
            kept.read = read[a['id']]
            f.begin()
            write_action(f, kept, True)
            f.end()
    return bytes(f.data)


def main(argv=None):
    p = argparse.ArgumentParser(prog='python3 -m localserver.served', description=__doc__.split('\n\n')[0])
    p.add_argument('--out', required=True, help='the folder to write (made anew)')
    p.add_argument('--game', required=True, help='the hosted game, NUMBER:SEED[:SIZE]')
    p.add_argument('--from', dest='source', help='a world the generator made with that seed and size')
    p.add_argument('--user', default=DEMO_USER['user'], help='the account whose download is written')
    p.add_argument('--accounts', help='the account list (JSON); default a fresh state\'s demo account')
    p.add_argument('--sign-up', type=int, metavar='CLUB', help='a new account signs up for this club and downloads')
    a = p.parse_args(argv)
    try:
        write_served(a.out, a.game, a.source, a.user, a.accounts, a.sign_up)
    except (ValueError, OSError) as e:
        print('served: %s' % e, file=sys.stderr)
        return 2
    return 0


if __name__ == '__main__':
    sys.exit(main())
