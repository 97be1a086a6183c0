"""A running server as the tests and the benchmark meet it: started as a process of its own
(start), and spoken to as the client speaks, bytes on the wire on loopback. Credentials go
scrambled where the client scrambles them; a reply is read to the end of the connection, which the
server closes after it.

  start(state, options)                         -> (process, {standard port: port}); stop(process)
  launch(state, options, stderr=None)           -> (process, its first line), for a start that may fail
  login(port, user, password)                   -> the reply letter and body
  add_user(port, user, password, game, club)    -> the reply letter
  update(port, user, password, game, club, kind, names)
                                                -> (letter, announced count or None, [(name, bytes)])
  submit(port, user, password, game, club, week, season, sheet)
                                                -> (letter, what followed it)
  sync(port, game, club, week, season, upload=None)
                                                -> the action sync's reply: of a download of all the
                                                   game's actions, or of the upload of these records
"""

import os
import socket
import subprocess
import sys

from . import config, wire

PROTOCOL = 1
# A reply is read to the connection's end; none of these exchanges takes longer on loopback.
TIMEOUT = 120
PEER = config.peer_number().encode()
_SUBSTITUTION = config.Substitution()


def launch(state, options=(), server=os.path.join(config.TOOLS_DIR, 'gameserver.py'), stderr=None):
    """(the server process started on free ports with the state folder, the first line it printed:
    its ports, or nothing when it did not start); stderr as subprocess takes it."""
    process = subprocess.Popen([sys.executable, server, '--state', state, '--ports', '0', '--quiet',
                                '--parent', str(os.getpid())] + list(options), stdout=subprocess.PIPE,
                               stderr=stderr, text=True)
    return process, process.stdout.readline()


def ports_of(line):
    """{standard port: the port it listens on} of the server's first line, None for another line."""
    try:
        return {int(k): int(v) for k, v in (part.split('=') for part in line.split(' ports ', 1)[1].split())}
    except (IndexError, ValueError):
        return None


def start(state, options=(), server=os.path.join(config.TOOLS_DIR, 'gameserver.py')):
    """The server started on free ports with the state folder (stop it with stop)."""
    process, line = launch(state, options, server)
    ports = ports_of(line)
    if ports is None:
        process.kill()
        process.wait()
        raise RuntimeError('the server did not start: %r' % line)
    return process, ports


def stop(process):
    process.terminate()
    process.wait(10)
    process.stdout.close()


def _header(code):
    return wire.COMP + PEER + wire.END + b'%03d%02d' % (PROTOCOL, code)


def _scrambled(text, width):
    return wire.counted_text(_SUBSTITUTION.scramble(text), width)


def _exchange(port, request, follow=None):
    """Sends the request and reads the reply to its end; the reply after its header. follow(the
    reply letter) gives what goes out once the letter is in (None: nothing)."""
    header = wire.reply_header(PEER)
    with socket.create_connection(('127.0.0.1', port), timeout=TIMEOUT) as sock:
        sock.sendall(request)
        data = b''
        while True:
            if follow and len(data) > len(header):
                more = follow(data[len(header):len(header) + 1])
                if more:
                    sock.sendall(more)
                follow = None
            chunk = sock.recv(65536)
            if not chunk:
                break
            data += chunk
    if not data.startswith(header):
        raise wire.ProtocolError('a reply without its header: %r' % data[:40])
    return data[len(header):]


def login(port, user, password):
    body = _exchange(port, _header(6) + _scrambled(user, 3) + _scrambled(password, 3))
    return body[:1].decode('latin-1'), body[1:]


def add_user(port, user, password, game, club, name='New Manager', email='new@example.org', nationality=55):
    request = (_header(7) + _scrambled(name, 3) + _scrambled(email, 3) + _scrambled(user, 3) +
               _scrambled(password, 3) + b'%03d' % nationality + wire.counted_int(club) + wire.counted_int(game))
    return _exchange(port, request)[:1].decode('latin-1')


def _file_request(kind, names):
    return (wire.REQUEST + b'%04d' % kind +
            b''.join(b'%02d' % len(n) + n.encode('latin-1') + wire.NAME_END for n in names) + wire.END)


def _read_files(data):
    """(announced count, [(name, bytes)]) of a file count and the files behind it; a file cut
    short ends the list."""
    if not data.startswith(wire.FILE_COUNT):
        return None, []
    at = len(wire.FILE_COUNT)
    count = int(data[at:at + 3])
    at += 3 + len(wire.END)
    files = []
    while data.startswith(wire.HEAD, at):
        at += len(wire.HEAD)
        length = int(data[at:at + 2])
        name = data[at + 2:at + 2 + length].decode('latin-1')
        at += 2 + length + len(wire.NAME_END)
        end = data.index(wire.END, at)
        size = int(data[at:end])
        at = end + len(wire.END)
        if at + size > len(data):
            break
        files.append((name, data[at:at + size]))
        at += size
    return count, files


def update(port, user, password, game, club, kind=1, names=()):
    request = (_header(2) + b'0' + wire.counted_int(club) + wire.counted_int(game) + _scrambled(user, 2) +
               _scrambled(password, 2))
    body = _exchange(port, request, lambda letter: _file_request(kind, names) if letter == b'A' else None)
    count, files = _read_files(body[1:])
    return body[:1].decode('latin-1'), count, files


def submit(port, user, password, game, club, week, season, sheet):
    """Submits the turn sheet (bytes) of the club's week, sent as the client names it once the
    server lets it go on ('A', or 'R' after the sheet it kept)."""
    request = (_header(1) + b'0' + wire.counted_int(club) + wire.counted_int(game) + _scrambled(user, 2) +
               _scrambled(password, 2) + b'%03d%03d' % (week, season))
    name = b'TS%d.RFC' % club
    body = _exchange(port, request, lambda letter: wire.file_header(name, b'%d' % len(sheet)) + sheet
                     if letter in (b'A', b'R') else None)
    return body[:1].decode('latin-1'), body[1:]


def sync(port, game, club, week, season, upload=None):
    """upload: the action records (actions.encode without their tails) to upload; None downloads."""
    request = _header(20 if upload is None else 21) + b'%02d%03d' % (week, season) + wire.counted_int(club) + \
        wire.counted_int(game)
    if upload is None:
        request += wire.counted_int(0) + wire.counted_int(0) + b'1'
    else:
        request += b'%03d' % len(upload) + b''.join(upload)
    return _exchange(port, request)
