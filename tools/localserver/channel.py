"""The reply side of one connection, where the fault switches act.

Faults (command line --fault NAME or NAME:VARIANT, repeatable):
  wrong-peer               reply headers carry another peer-check number
  wrong-status             the status digit of reply headers is 1 instead of 3
  letter-status            a letter stands in place of the status digit
  trickle[:fast|slow]      every reply goes out one byte per send; slow waits a quarter of a
                           second between the bytes (a server that keeps a connection alive
                           without ever finishing its reply)
  close-mid-reply          the first reply of a connection is cut in half and the connection closed
  close-mid-file           the first file is cut after its header and half its bytes
  silent                   requests are read and never answered
  hostile-name[:parent|absolute|empty]
                           file headers carry "../NAME", "/tmp/NAME" or an empty name
  hostile-size[:negative|huge|letters]
                           file headers announce "-5", 99999999999 or "12a4" bytes
  undecodable-action       the game's first action is always sent with a value no field can hold
  bad-confirmation         a submitted sheet is confirmed with "AAAX" in place of "AAAA"
  no-files                 the first phase of an update announces no files
  wrong-marker             the download marker of an update holds 2008 in place of 2009
  corrupt-part             the packed game data part (QVAT.ZM) of an update is damaged
  client-file[:identity|actions|upload|sheet]
                           the first phase of an update also sends a file named as one only the
                           client writes: QVIUP.RFC, QVACTM.RFC, QVACTU.RFC or the club's TS<club>.RFC
"""

import socket
import time

from . import wire

KNOWN = {
    'wrong-peer': None, 'wrong-status': None, 'letter-status': None, 'trickle': ('fast', 'slow'),
    'close-mid-reply': None, 'close-mid-file': None, 'silent': None,
    'undecodable-action': None, 'bad-confirmation': None, 'no-files': None, 'wrong-marker': None,
    'corrupt-part': None,
    'hostile-name': ('parent', 'absolute', 'empty'),
    'hostile-size': ('negative', 'huge', 'letters'),
    'client-file': ('identity', 'actions', 'upload', 'sheet'),
}

# A trickled byte waits this long, so that the bytes travel as separate segments; a slow trickle
# stays well inside any per-receive time-out and still takes many seconds for a short reply.
TRICKLE_PAUSE = 0.0005
SLOW_TRICKLE_PAUSE = 0.25


class ConnectionCut(Exception):
    """A fault ended the connection on purpose."""


class Faults:
    def __init__(self, switches=()):
        self.active = {}
        for switch in switches:
            name, _, variant = switch.partition(':')
            if name not in KNOWN:
                raise ValueError('unknown fault %r (known: %s)' % (name, ', '.join(sorted(KNOWN))))
            variants = KNOWN[name]
            if variants is None:
                if variant:
                    raise ValueError('fault %s takes no variant' % name)
            else:
                variant = variant or variants[0]
                if variant not in variants:
                    raise ValueError('fault %s: variant one of %s' % (name, ', '.join(variants)))
            self.active[name] = variant

    def has(self, name):
        return name in self.active

    def variant(self, name):
        return self.active.get(name)


class Channel:
    def __init__(self, sock, peer, faults):
        self.sock = sock
        self.peer = peer
        self.faults = faults
        self.replies_sent = 0
        self.files_sent = 0
        if faults.has('trickle'):
            sock.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)

    def header(self):
        peer, status = self.peer, b'3'
        if self.faults.has('wrong-peer'):
            peer = b'%06d' % ((int(peer) + 1) % 1000000)
        if self.faults.has('wrong-status'):
            status = b'1'
        if self.faults.has('letter-status'):
            status = b'X'
        return wire.reply_header(peer, status)

    def _send(self, data):
        if self.faults.has('trickle'):
            pause = SLOW_TRICKLE_PAUSE if self.faults.variant('trickle') == 'slow' else TRICKLE_PAUSE
            for i in range(len(data)):
                self.sock.sendall(data[i:i + 1])
                time.sleep(pause)
        else:
            self.sock.sendall(data)

    def _cut(self, data):
        self._send(data)
        raise ConnectionCut()

    def reply(self, body=b''):
        """A reply header followed by its body."""
        data = self.header() + body
        self.replies_sent += 1
        if self.faults.has('close-mid-reply') and self.replies_sent == 1:
            self._cut(data[:len(data) // 2])
        self._send(data)

    def send_raw(self, data):
        self._send(data)

    def send_file(self, name, data):
        name = name.encode('latin-1')
        size = b'%d' % len(data)
        hostile_name = self.faults.variant('hostile-name')
        if hostile_name == 'parent':
            name = b'../' + name
        elif hostile_name == 'absolute':
            name = b'/tmp/' + name
        elif hostile_name == 'empty':
            name = b''
        hostile_size = self.faults.variant('hostile-size')
        if hostile_size == 'negative':
            size = b'-5'
        elif hostile_size == 'huge':
            size = b'99999999999'
        elif hostile_size == 'letters':
            size = b'12a4'
        header = wire.file_header(name, size)
        self.files_sent += 1
        if self.faults.has('close-mid-file') and self.files_sent == 1:
            self._cut(header + data[:len(data) // 2])
        self._send(header + data)
