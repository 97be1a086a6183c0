"""The three listeners on loopback and the table of request handlers per port.

HANDLERS[port name][request code] = (read, answer): read takes the request's fields off the
connection (raising wire.ProtocolError on anything malformed), answer sends the reply and returns
a short result for the log. A request code with no handler on its port closes the connection.
"""

import socketserver
import sys
import threading

from . import account_requests, action_sync, submit_update, wire
from .channel import Channel, ConnectionCut

PORTS = (('submit', 3492), ('account', 3493), ('sync', 3494))
HANDLERS = {'submit': {}, 'account': {}, 'sync': {}}
account_requests.register(HANDLERS['account'])
action_sync.register(HANDLERS['sync'])
submit_update.register(HANDLERS['submit'])

# A silent fault holds the connection at most this long.
SILENCE_LIMIT = 120


class Context:
    """What every handler may use: games, accounts, substitution, peer number, faults."""

    def __init__(self, games, accounts, substitution, peer, faults, timeout, quiet, oldest_protocol=1,
                 updating=False):
        self.games = games
        self.oldest_protocol = oldest_protocol
        self.updating = updating
        self.accounts = accounts
        self.substitution = substitution
        self.peer = peer
        self.faults = faults
        self.timeout = timeout
        self.quiet = quiet
        self._log_lock = threading.Lock()

    def log(self, text):
        if not self.quiet:
            with self._log_lock:
                print('gameserver: %s' % text, file=sys.stderr, flush=True)


def handle_connection(sock, port_name, ctx):
    sock.settimeout(ctx.timeout)
    reader = wire.RequestReader(sock)
    code = None
    try:
        code = reader.header(ctx.peer)
        handler = HANDLERS[port_name].get(code)
        if handler is None:
            ctx.log('%s: request %d is not served here' % (port_name, code))
            return
        read, answer = handler
        request = read(reader, ctx)
        if ctx.faults.has('silent'):
            reader.wait_for_close(SILENCE_LIMIT)
            ctx.log('%s: request %d left unanswered' % (port_name, code))
            return
        result = answer(request, Channel(sock, ctx.peer, ctx.faults), ctx)
        ctx.log('%s: request %d -> %s' % (port_name, code, result))
    except wire.ProtocolError as e:
        ctx.log('%s: request %s dropped: %s' % (port_name, code, e))
    except ConnectionCut:
        ctx.log('%s: request %s cut on purpose' % (port_name, code))
    except OSError as e:
        ctx.log('%s: request %s: connection failed: %s' % (port_name, code, e))


class _Listener(socketserver.ThreadingTCPServer):
    allow_reuse_address = True
    daemon_threads = True


def start(ctx, ports, host='127.0.0.1'):
    """Starts one listener per port (0 picks a free one); returns {port name: (server, port)}."""
    started = {}
    for (name, _), port in zip(PORTS, ports):
        class Handler(socketserver.BaseRequestHandler):
            port_name = name

            def handle(self):
                handle_connection(self.request, self.port_name, ctx)

        listener = _Listener((host, port), Handler)
        # A short poll interval lets the server stop at once when it is told to.
        thread = threading.Thread(target=listener.serve_forever, kwargs={'poll_interval': 0.05},
                                  name='listener-%s' % name, daemon=True)
        thread.start()
        started[name] = (listener, listener.server_address[1])
    return started


def stop(started):
    for listener, _ in started.values():
        listener.shutdown()
        listener.server_close()
