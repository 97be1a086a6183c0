#!/usr/bin/env python3
"""Writes the seed corpora of the fuzz harnesses, one folder per harness, into --out.

Record files come from the world generator (tiny worlds, with their damaged variants), the
replies of the account exchanges from the local game server's own reply code (recorded from its
reply channel, no network), and the texture seeds from the asset folder the build generated.
Files the client itself writes (identity file, turn sheets, pending actions) are seeded by the
fuzz_seed_writer program of the fuzz build, which uses the client's own writers.
"""

import argparse
import fnmatch
import os
import shutil
import subprocess
import sys
import tempfile

FUZZ_DIR = os.path.dirname(os.path.abspath(__file__))
TOOLS_DIR = os.path.join(os.path.dirname(FUZZ_DIR), 'tools')
sys.path.insert(0, TOOLS_DIR)

from localserver import account_requests, actions, config, games, server  # noqa: E402
from localserver.accounts import Accounts  # noqa: E402
from localserver.channel import Channel, Faults  # noqa: E402

WORLD_SEEDS = (1, 2)

# Harness -> the world's files it reads (a leading selector byte where the harness takes one).
RECORD_FILES = {
    'gameInfoFile': ['QVGI.RFC'],
    'scheduleFile': ['MSCH.RFC'],
    'managersFile': ['MQVF.RFC'],
    'staffFile': ['SQVF.RFC'],
    'clubsFile': ['TQVF.RFC'],
    'competitionsFile': ['LQVF.RFC'],
    'playersFile': ['PQVF.RFC'],
    'dataFile': ['QVAT.RFC'],
    'teamDetailsFile': ['TD*.RFC'],
    'newsFile': ['N[0-9]*.RFC'],
    'trackerFile': ['PT[0-9]*.RFC'],
    'roundGoalsFile': ['LSCM.RFC'],
    # The replay streams of the first club's matches, and their damaged forms.
    'replayStream': ['MM[0-9]*.TQV'],
    'pendingActions': ['QVACTM.RFC'],
}
# Harness -> {file pattern: the selector byte (or bytes, one seed each) put in front}.
SELECTED_FILES = {
    'fixturesFiles': {'MLF.RFC': 0, 'MCF.RFC': 1, 'MRF.RFC': 2, 'MFF.RFC': 3},
    'reservesFiles': {'R[0-9]*.RFC': 0, 'RL[0-9]*.RFC': 1},
    'playedMatchFiles': {'MF[0-9]*.RFC': 0, 'LRM[0-9]*.RFC': 1},
    'signUpFiles': {'QVAVT.RFC': 0, 'QVGO.RFC': 1},
    # The club's own sheet and the server's returned copy share their form.
    'turnSheet': {'TS[0-9]*.RFC': (0, 1), 'TS[0-9]*.TQV': 2},
}


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'wb') as f:
        f.write(data)


def read(path):
    with open(path, 'rb') as f:
        return f.read()


def matches(name, pattern):
    return fnmatch.fnmatchcase(name, pattern)


def world_seeds(out, work):
    for seed in WORLD_SEEDS:
        folder = os.path.join(work, 'world%d' % seed)
        subprocess.run([sys.executable, os.path.join(TOOLS_DIR, 'worldgen.py'), '--out', folder, '--seed',
                        str(seed), '--size', 'tiny', '--damaged'], check=True, stdout=subprocess.DEVNULL)
        # The whole files and every damaged variant the generator makes of them.
        sources = [(name, os.path.join(folder, name), 'w%d' % seed) for name in os.listdir(folder)]
        damaged = os.path.join(folder, 'damaged')
        if os.path.isdir(damaged):
            for variant in os.listdir(damaged):
                vdir = os.path.join(damaged, variant)
                if os.path.isdir(vdir):
                    for name in os.listdir(vdir):
                        sources.append((name, os.path.join(vdir, name), 'w%d-%s' % (seed, variant)))
        for name, path, tag in sources:
            if not os.path.isfile(path):
                continue
            data = read(path)
            for harness, patterns in RECORD_FILES.items():
                if any(matches(name, p) for p in patterns):
                    write(os.path.join(out, harness, '%s-%s' % (tag, name)), data)
            for harness, selectors in SELECTED_FILES.items():
                for pattern, chosen in selectors.items():
                    if matches(name, pattern):
                        for selector in chosen if isinstance(chosen, tuple) else (chosen,):
                            write(os.path.join(out, harness, '%s-%d-%s' % (tag, selector, name)),
                                  bytes([selector]) + data)
            if name.endswith('.ZM'):
                write(os.path.join(out, 'inflater', '%s-%s' % (tag, name)), data)
            if matches(name, 'MM[0-9]*.TQV') and tag == 'w%d' % seed:
                # The first minutes of a match and its end: short inputs run many times a second.
                for cut in (1024, 4096, 16384):
                    write(os.path.join(out, 'replayStream', '%s-%d-%s' % (tag, cut, name)), data[:cut] + b'\xff')
        packed_seeds(out, folder, 'w%d' % seed)


# Harnesses over several files: the files of a world in this order, each behind its 2-byte length.
PACKED_FILES = {
    'seasonFixtures': ['TQVF.RFC', 'LQVF.RFC', 'MSCH.RFC', 'MLF.RFC', 'MCF.RFC', 'MRF.RFC', 'MFF.RFC', 'QVAT.RFC'],
    # The identity file is the client's own: its seeds come from fuzz_seed_writer, so none here.
    'gameFolder': ['QVGI.RFC', 'TQVF.RFC', 'PQVF.RFC', 'LQVF.RFC', 'MQVF.RFC', 'SQVF.RFC', 'MSCH.RFC', 'MLF.RFC',
                   'MCF.RFC', 'MRF.RFC', 'MFF.RFC', 'QVAT.RFC', 'TD1.RFC', 'N1.RFC', 'PT1.RFC', 'R1.RFC',
                   'RL55.RFC', 'TS1.RFC', 'QVACTM.RFC', 'QVIUP.RFC'],
}


def packed_seeds(out, folder, tag):
    for harness, names in PACKED_FILES.items():
        data = b''
        for name in names:
            path = os.path.join(folder, name)
            part = read(path)[:65535] if os.path.isfile(path) else b''
            data += len(part).to_bytes(2, 'little') + part
        write(os.path.join(out, harness, tag), data)


class RecordingSocket:
    """Stands in for the connection: keeps what the server sends."""

    def __init__(self):
        self.sent = b''

    def sendall(self, data):
        self.sent += data

    def setsockopt(self, *args):
        pass


def server_replies(work):
    """The local server's replies to each account request: {name: bytes}."""
    state = os.path.join(work, 'server')
    # A fixed deadline (1 July 2024, 18:00 UTC) keeps the seeds the same from run to run.
    hosted = games.load_games(['1:1:tiny'], state, 1719856800)
    accounts = Accounts(state, hosted, demo=True)
    substitution = config.Substitution()
    ctx = server.Context(hosted, accounts, substitution, config.peer_number().encode(), Faults(), 5.0, True)

    def answer(handler, request, faults=()):
        sock = RecordingSocket()
        handler(request, Channel(sock, ctx.peer, Faults(faults)), ctx)
        return sock.sent

    replies = {}
    replies['login-A'] = answer(account_requests.answer_login, {'user': 'manager', 'password': 'manager1'})
    replies['login-B'] = answer(account_requests.answer_login, {'user': 'manager', 'password': 'wrong'})
    replies['name-A'] = answer(account_requests.answer_name_check, {'user': 'newcomer'})
    replies['name-B'] = answer(account_requests.answer_name_check, {'user': 'manager'})
    replies['teams'] = answer(account_requests.answer_teams, {})
    replies['reserve'] = answer(account_requests.answer_reserve, {'letter': 'C', 'club': 3, 'game': 1})
    replies['adduser'] = answer(account_requests.answer_add_user, {
        'name': 'New Manager', 'email': 'new@example.org', 'user': 'newcomer', 'password': 'secret12',
        'nationality': 47, 'club': 4, 'game': 1})
    code = next(e['code'] for u in accounts.users if u['user'] == 'newcomer' for e in u['games'])
    replies['activate-A'] = answer(account_requests.answer_activate,
                                   {'user': 'newcomer', 'game': 1, 'club': 4, 'code': code})
    replies['activate-B'] = answer(account_requests.answer_activate,
                                   {'user': 'newcomer', 'game': 1, 'club': 4, 'code': 'WRONG'})
    replies['recover'] = answer(account_requests.answer_recover, {'by': 'U', 'value': 'manager'})
    # Two of the server's hostile file headers, so the refusals are in the corpus too.
    replies['teams-hostile-name'] = answer(account_requests.answer_teams, {}, ['hostile-name:parent'])
    replies['teams-hostile-size'] = answer(account_requests.answer_teams, {}, ['hostile-size:huge'])
    replies['wrong-peer'] = answer(account_requests.answer_recover, {'by': 'U', 'value': 'manager'},
                                   ['wrong-peer'])
    return replies


def sent_files(reply):
    """The files of a reply as (header name, bytes), read from their headers."""
    files = []
    at = reply.find(b'MPRHEAD')
    while at >= 0:
        name_length = int(reply[at + 7:at + 9])
        name = reply[at + 9:at + 9 + name_length].decode('latin-1')
        size_at = at + 9 + name_length + 2
        end = reply.index(b'MPREND', size_at)
        size = int(reply[size_at:end])
        data = reply[end + 6:end + 6 + size]
        files.append((name, data))
        at = reply.find(b'MPRHEAD', end + 6 + size)
    return files


def protocol_seeds(out, work):
    replies = server_replies(work)
    exchanges = {'login': 0, 'activate': 1, 'recover': 2, 'name': 3, 'teams': 4, 'reserve': 5, 'adduser': 6}
    for name, data in replies.items():
        kind = name.split('-')[0]
        if kind in exchanges:
            for chunk in (0, 255):
                write(os.path.join(out, 'accountReplies', '%s-%d' % (name, chunk)),
                      bytes([exchanges[kind], chunk]) + data)
        # The buffer readers: a script of readers in front of a reply.
        for script in (bytes([0, 7, 3, 3, 3, 4, 0, 0]), bytes([0, 11, 9, 2, 5, 6, 4, 8]),
                       bytes([0, 8, 3, 0x13, 0x24, 0x15, 1, 10])):
            write(os.path.join(out, 'protocolFields', '%s-%s' % (name, script.hex())), script + data[:2048])
    # The files of the sign-up replies: everything behind the reply header and its letter.
    for name in ('name-A', 'teams', 'teams-hostile-name', 'teams-hostile-size'):
        data = replies[name]
        files = data[data.index(b'MPRHEAD'):]
        for mode in range(4):
            write(os.path.join(out, 'fileTransfer', '%s-%d' % (name, mode)), bytes([mode, 255]) + files)
    # The two sign-up files themselves, behind the harness's selector byte.
    for name, data in sent_files(replies['name-A']):
        selector = 1 if name.upper().startswith('QVGO') else 0
        write(os.path.join(out, 'signUpFiles', 'server-' + name), bytes([selector]) + data)


def sample_actions():
    """One action of every type with a stream form, with its fields filled, as the server's own
    encoder writes them."""
    values = {'N': 48213, 'N16': 2105, 'D1': 1, 'D2': 12, 'D3': 200}
    samples = []
    for kind, layout in sorted(actions.LAYOUTS.items()):
        action = {'type': kind, 'id': 901, 'club': 7, 'time': 1700000000}
        for name, form in layout:
            action[name] = 'A message' if form == 'M' else values[form]
        samples.append(action)
    contract = {'player': 4821, 'wage': 1500, 'signing_fee': 30, 'end_season': 5}
    for kind in actions.ANSWERS:
        for answer in (1, 3):
            action = {'type': kind, 'id': 902, 'club': 7, 'time': 1700000100, 'approach_stamp': 2105,
                      'approach_id': 55, 'other_club': 3, 'kind': answer, 'round': 2, 'message': 'Counter',
                      'contracts': [contract] if kind != actions.ANSWER_FRIENDLY_REQUEST else [],
                      'player': 4821, 'player_club': 3,
                      'fee': 900, 'exchange1': 0, 'exchange2': 0, 'exchange3': 0, 'add_on_fee': 0,
                      'next_sale': 10, 'add_on_appearances': 0, 'loan_weeks': 12}
            samples.append(action)
    return samples


def action_seeds(out):
    texts = {True: [], False: []}
    for action in sample_actions():
        for with_tail in (True, False):
            if action['type'] == actions.DOWNLOAD_MARKER and with_tail:
                continue
            try:
                text = actions.encode(action, with_tail)
            except ValueError:
                continue
            texts[with_tail].append(text)
            write(os.path.join(out, 'actionDigits', 'type%d-%d-%d' % (action['type'], with_tail,
                                                                      action.get('kind', 0))),
                  bytes([1 if with_tail else 0]) + text)
    # Whole downloads: a stamp marker, then the records of its week.
    marker = actions.encode({'type': actions.DOWNLOAD_MARKER, 'marker': 2105}, False)
    write(os.path.join(out, 'actionDigits', 'download'), bytes([1]) + marker + b''.join(texts[True])[:2000])
    write(os.path.join(out, 'actionDigits', 'upload'), bytes([0]) + b''.join(texts[False])[:2000])


def texture_seeds(out, assets):
    if not assets or not os.path.isdir(assets):
        return
    for name, selector in (('qvg1.dat', 0), ('qvg13.dat', 0), ('qvb1.dat', 1)):
        path = os.path.join(assets, name)
        if os.path.isfile(path):
            write(os.path.join(out, 'spriteFile', name), bytes([selector]) + read(path))
    template = os.path.join(assets, 'qvga.dat')
    if os.path.isfile(template):
        data = read(template)
        # Kit records: pattern, seven RGB slots, three option bytes; then the mipmap switch.
        for pattern, mip in ((1, 0), (4, 1), (20, 0), (23, 1)):
            colours = bytes([200, 20, 20, 40, 40, 40, 0, 0, 0, 20, 40, 200, 0, 0, 0, 0, 0, 0, 0, 0, 0])
            kit = bytes([pattern]) + colours + bytes([0, 0, 0])
            write(os.path.join(out, 'kitTemplate', 'pattern%d' % pattern), kit + bytes([mip]) + data)


def main():
    p = argparse.ArgumentParser(description=__doc__.split('\n\n')[0])
    p.add_argument('--out', required=True)
    p.add_argument('--assets', help='the asset folder of the build (texture seeds)')
    a = p.parse_args()
    shutil.rmtree(a.out, ignore_errors=True)
    os.makedirs(a.out)
    with tempfile.TemporaryDirectory() as work:
        world_seeds(a.out, work)
        protocol_seeds(a.out, work)
        action_seeds(a.out)
    texture_seeds(a.out, a.assets)
    return 0


if __name__ == '__main__':
    sys.exit(main())
