#!/usr/bin/env python3
"""Logins on the local game server while another manager makes his first download and a newcomer
signs up in the same game: how long the slowest login takes, against the download's whole
exchange measured in the same run (so the figure holds on a loaded machine as on a quiet one).

  python3 bench/server_logins.py [--runs N] [--server PATH] [--game NUMBER:SEED[:SIZE]]

Each run starts the server (tools/gameserver.py, or PATH) on free ports with a state of its own,
so the download is the game's first and makes the club's replays of last week. A manager of
another club logs in every 0.2 s, 50 times; after ten quiet logins the demo manager downloads the
game (request 2, the standard files) and, 0.2 s later, a newcomer signs up for a free club of it.
Printed per run: the download's and the sign-up's exchange, the median of the quiet logins, the
slowest login during the download, and that login's share of the download.
"""

import argparse
import json
import os
import shutil
import statistics
import sys
import tempfile
import threading
import time

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(REPO, 'tools'))

from localserver import client  # noqa: E402

LOGINS = 50
LOGIN_EVERY = 0.2
QUIET_LOGINS = 10
SIGN_UP_AFTER = 0.2
DEMO = ('manager', 'manager1', 1)
OTHER = ('other', 'otherpass1', 2)
NEWCOMER_CLUB = 5


def _accounts(game):
    user = lambda name, password, club: {
        'user': name, 'password': password, 'name': name.title(), 'email': '%s@example.org' % name,
        'nationality': 55, 'games': [{'game': game, 'club': club, 'value': 1, 'kind': 'P', 'code': '', 'expires': 0}]}
    return {'users': [user(*DEMO), user(*OTHER)], 'reservations': []}


def _start(server, state, game_text):
    with open(os.path.join(state, 'accounts.json'), 'w') as f:
        json.dump(_accounts(int(game_text.split(':')[0])), f)
    process, ports = client.start(state, ['--no-demo', '--game', game_text], server)
    return process, ports[3492], ports[3493]


def _timed(results, key, work):
    start = time.monotonic()
    outcome = work()
    results[key] = (start, time.monotonic(), outcome)


def run_once(server, game_text):
    game = int(game_text.split(':')[0])
    state = tempfile.mkdtemp(prefix='server-logins-')
    process, submit_port, account_port = _start(server, state, game_text)
    try:
        results = {}
        threads = []

        def later(delay, key, work):
            thread = threading.Timer(delay, _timed, (results, key, work))
            thread.start()
            threads.append(thread)

        for k in range(LOGINS):
            later(k * LOGIN_EVERY, ('login', k), lambda: client.login(account_port, OTHER[0], OTHER[1])[0])
        download_at = QUIET_LOGINS * LOGIN_EVERY
        later(download_at, 'download',
              lambda: client.update(submit_port, DEMO[0], DEMO[1], game, DEMO[2])[2])
        later(download_at + SIGN_UP_AFTER, 'sign-up',
              lambda: client.add_user(account_port, 'newcomer', 'newpass1', game, NEWCOMER_CLUB))
        for thread in threads:
            thread.join()
    finally:
        client.stop(process)
        shutil.rmtree(state, ignore_errors=True)

    d_start, d_end, files = results['download']
    s_start, s_end, letter = results['sign-up']
    logins = [results[('login', k)] for k in range(LOGINS)]
    if letter != 'A' or not files or any(outcome != 'A' for _, _, outcome in logins):
        raise SystemExit('an exchange failed: sign-up %r, %d files, logins %s' % (
            letter, len(files), ''.join(outcome for _, _, outcome in logins)))
    quiet = [end - start for start, end, _ in logins if end < d_start]
    during = [end - start for start, end, _ in logins if end > d_start and start < d_end]
    slowest = max(during)
    return {'download': d_end - d_start, 'sign-up': s_end - s_start, 'quiet': statistics.median(quiet),
            'slowest': slowest, 'share': slowest / (d_end - d_start)}


def main(argv=None):
    p = argparse.ArgumentParser(description=__doc__.split('\n\n')[0])
    p.add_argument('--runs', type=int, default=1, help='runs, each with a fresh server (default 1)')
    p.add_argument('--server', default=os.path.join(REPO, 'tools', 'gameserver.py'), help='the server to start')
    p.add_argument('--game', default='1:1:small', help='the hosted game (default 1:1:small, the run command\'s)')
    a = p.parse_args(argv)
    print('run  download  sign-up  quiet login  slowest login  share of the download')
    for run in range(1, a.runs + 1):
        r = run_once(a.server, a.game)
        print('%3d  %7.3fs  %6.3fs  %10.3fs  %12.3fs  %5.1f%%' % (
            run, r['download'], r['sign-up'], r['quiet'], r['slowest'], 100 * r['share']), flush=True)
    return 0


if __name__ == '__main__':
    sys.exit(main())
