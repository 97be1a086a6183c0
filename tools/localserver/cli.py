"""Command line of the local game server.

  gameserver.py [--state DIR] [--game NUMBER:SEED[:SIZE]]... [--ports SUBMIT,ACCOUNT,SYNC | --ports 0]
                [--fault NAME[:VARIANT]]... [--timeout SECONDS] [--no-demo] [--quiet]
                [--oldest-protocol N] [--updating] [--deadline SECONDS] [--no-market] [--parent PID]
                [--world-from NUMBER:FOLDER]...

Listens on 127.0.0.1, by default on 3492 (submit and update), 3493 (accounts) and 3494 (action
sync); --ports 0 picks three free ports. Once listening it prints one line
  gameserver: listening on 127.0.0.1 ports 3492=P1 3493=P2 3494=P3
and serves until interrupted (Ctrl+C or SIGTERM).

The state folder (default work/server under the repository) keeps the hosted games' folders and
the account list. A fresh state gets the demo account "manager" / "manager1" with club 1 of game 1
unless --no-demo is given. A game's folder is made at its first start, by generating its world or,
with --world-from, by copying a world the generator made with the game's seed and size and no
options (a large world takes minutes to generate). A game's deadline lies a game week after the
first start; the state keeps it, so a restart leaves it where it was (one that passed while the
server was down moves on by whole game weeks). --deadline SECONDS sets every game's deadline that
far after this start (a negative number puts it in the past, so that a submit is refused as late),
and the state keeps that one. The world's own market (other clubs' listings, auctions and bids,
approaches, notices, as the first club's manager has them) opens each game's actions, on the clock
of the start that set the deadline; a manager's download carries what his club may see of them and
of the other managers' actions. --no-market leaves a game only the actions its managers upload.
A state file the server cannot read stops its start with a line naming the file and what is
wrong (the accounts and the managers' actions are never written over); the kept deadlines are the
exception: a damaged one is set anew, and the file is kept beside as deadlines.json.damaged.
The fault switches are listed in channel.py and by --help.
"""

import argparse
import os
import signal
import sys
import time

from . import action_sync, channel, config, games, server
from .accounts import Accounts
from .channel import Faults

REPO_DIR = os.path.dirname(config.TOOLS_DIR)
SWITCH_INTERVAL = 0.0005   # seconds


def _ports(text):
    if text == '0':
        return (0, 0, 0)
    parts = text.split(',')
    if len(parts) != 3 or not all(p.isdigit() and int(p) < 65536 for p in parts):
        raise argparse.ArgumentTypeError('three ports SUBMIT,ACCOUNT,SYNC, or 0')
    return tuple(int(p) for p in parts)


def _world_from(text):
    number, _, folder = text.partition(':')
    if not number.isdigit() or not os.path.isdir(folder):
        raise argparse.ArgumentTypeError('NUMBER:FOLDER with a world\'s folder, not %r' % text)
    return int(number), folder


def main(argv=None):
    p = argparse.ArgumentParser(prog='gameserver.py', description=__doc__.split('\n\n', 1)[1],
                                epilog=channel.__doc__.split('\n\n', 1)[1],
                                formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument('--state', default=os.path.join(REPO_DIR, 'work', 'server'),
                   help='folder of the hosted games and the account list (default work/server)')
    p.add_argument('--game', action='append',
                   help='a hosted game, NUMBER:SEED[:SIZE] (default %s)' % ' '.join(games.DEFAULT_GAMES))
    p.add_argument('--ports', type=_ports, default=(3492, 3493, 3494),
                   help='SUBMIT,ACCOUNT,SYNC ports, or 0 for three free ones')
    p.add_argument('--fault', action='append', default=[], help='a fault switch (below), repeatable')
    p.add_argument('--timeout', type=float, default=30.0, help='seconds a request may take to arrive')
    p.add_argument('--no-demo', action='store_true', help='no demo account in a fresh state')
    p.add_argument('--quiet', action='store_true', help='no log of the requests')
    p.add_argument('--oldest-protocol', type=int, default=1,
                   help='submit and update from an older protocol version are answered "old version"')
    p.add_argument('--updating', action='store_true', help='submit and update are answered "server updating"')
    p.add_argument('--deadline', type=int,
                   help='seconds from this start to the games\' new deadline (negative: passed); default the '
                        'deadline kept from the last start, a week after the first')
    p.add_argument('--no-market', action='store_true',
                   help='no world market among the actions: only those the managers upload')
    p.add_argument('--world-from', type=_world_from, action='append', default=[], metavar='NUMBER:FOLDER',
                   help='game NUMBER, when its folder is made anew, copies the world in FOLDER, which the '
                        'generator made with the game\'s seed and size and no options')
    p.add_argument('--parent', type=int, default=0,
                   help='stop when the process PID (the one that started the server) is gone')
    a = p.parse_args(argv)
    # A club's first download makes its replays in pure Python, which holds the interpreter in
    # slices of the switch interval (5 ms by default); a login takes the interpreter back a dozen
    # times or so, so with a shorter slice it waits far less behind another manager's download.
    sys.setswitchinterval(SWITCH_INTERVAL)

    try:
        faults = Faults(a.fault)
        os.makedirs(a.state, exist_ok=True)
        now = int(time.time())
        if a.deadline is not None and not games.is_game_time(now + a.deadline):
            raise ValueError('--deadline %d puts the deadline outside 2000 to January 2038, which a game-info '
                             'file holds' % a.deadline)
        hosted = games.load_games(a.game or games.DEFAULT_GAMES, a.state,
                                  None if a.deadline is None else now + a.deadline, now, not a.no_market, keep=True,
                                  ready=dict(a.world_from))
        accounts = Accounts(a.state, hosted, demo=not a.no_demo)
        ctx = server.Context(hosted, accounts, config.Substitution(), config.peer_number().encode(), faults,
                             a.timeout, a.quiet, a.oldest_protocol, a.updating)
        action_sync.store_of(ctx).check(hosted)
    except (ValueError, OSError) as e:
        print('gameserver: %s' % e, file=sys.stderr)
        return 2

    try:
        started = server.start(ctx, a.ports)
    except OSError as e:
        print('gameserver: cannot listen: %s' % e, file=sys.stderr)
        return 1
    # The handlers only note the request: a handler runs on the main thread between two of its
    # steps, and one that took a lock (an Event's set) could find that thread holding it in the wait
    # below and never return, leaving the server deaf to every stop.
    stopping = []
    signal.signal(signal.SIGTERM, lambda *_: stopping.append(True))
    # Ctrl-C ignored by whoever started the server stays ignored: the run command starts it in the
    # background with Ctrl-C ignored, as a shell does its background jobs, and stops it with
    # SIGTERM once its client has ended, so the client's last submit still finds it.
    if signal.getsignal(signal.SIGINT) is not signal.SIG_IGN:
        signal.signal(signal.SIGINT, lambda *_: stopping.append(True))
    ports = ' '.join('%d=%d' % (standard, started[name][1]) for name, standard in server.PORTS)
    print('gameserver: listening on 127.0.0.1 ports %s' % ports, flush=True)
    if accounts.created_demo and not a.quiet:
        print('gameserver: demo account "manager", password "manager1"', flush=True)
    for number in sorted(hosted):
        game = hosted[number]
        ctx.log('game %d: %s (seed %d, %s), folder %s, deadline %s' % (
            number, game.name, game.seed, game.size, game.folder,
            time.strftime('%d %b %Y %H:%M UTC', time.gmtime(game.deadline))))
    if faults.active:
        ctx.log('faults: %s' % ', '.join('%s%s' % (k, ':' + v if v else '') for k, v in faults.active.items()))
    # A test that dies without stopping the server must not leave it holding the test's output
    # open, so with --parent the server also stops once it has been handed to another parent.
    while not stopping:
        if a.parent and os.getppid() != a.parent:
            break
        time.sleep(0.1)
    server.stop(started)
    return 0
