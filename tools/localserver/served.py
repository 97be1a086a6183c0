"""Writes a hosted game's folder as the local server serves it to one account, without listening:
the server's own start-up (the game's folder, the managers and clubs files rewritten for the
accounts) and the account's first standard download (its replays of last week made, with the
played-match files they complete, and its opponents' last match sheets) laid over the folder. The
tests read the game a player downloads from it.

  python3 -m localserver.served --out DIR --game NUMBER:SEED[:SIZE] [--from WORLD]
                                [--user NAME] [--accounts FILE] [--sign-up CLUB]

Run from the tools folder. --from copies a world the generator made with that seed and size and no
options (the build's small-1 for game 1:1:small) in place of generating it again. The account is
the demo account of a fresh state unless --accounts gives the account list (JSON, as the server
keeps it); --user names the account (default the demo account's); --sign-up CLUB signs a new
account up for that club of the game as the sign-up pages do (a newcomer appointed in the game's
week) and writes its download. The game's deadline stays the generated one, so the same arguments
always give the same bytes. OUT holds the folder's files (also the ones an update serves only to
their own club or league) with the download's files written over them.
"""

import argparse
import os
import shutil
import sys

from . import games
from .accounts import DEMO_USER, Accounts
from .channel import Faults
from .submit_update import standard_download


SIGN_UP = {'name': 'New Manager', 'email': 'newcomer@example.org', 'user': 'newcomer', 'password': 'newcomer1',
           'nationality': 55}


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
        if accounts.add_user(SIGN_UP['name'], SIGN_UP['email'], SIGN_UP['user'], SIGN_UP['password'],
                             SIGN_UP['nationality'], number, sign_up) != 'A':
            raise ValueError('club %d of game %d cannot be signed up for' % (sign_up, number))
        user_name = SIGN_UP['user']
    found = [e for u in accounts.users if u['user'].lower() == user_name.lower()
             for e in u['games'] if e['game'] == number]
    if not found:
        raise ValueError('the account %r has no club in game %d' % (user_name, number))
    game, club = hosted[number], found[0]['club']
    files = standard_download(game, club, Faults())

    shutil.rmtree(out, ignore_errors=True)
    os.makedirs(out)
    for name in os.listdir(game.folder):
        path = os.path.join(game.folder, name)
        if os.path.isfile(path) and name != 'hosted.txt' and not name.endswith('.tmp'):
            shutil.copyfile(path, os.path.join(out, name))
    for name, data in files:
        with open(os.path.join(out, name), 'wb') as f:
            f.write(data)
    shutil.rmtree(state, ignore_errors=True)
    return number, club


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
