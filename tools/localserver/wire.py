"""The framing words and field forms of the MPR protocol, and the reader of requests.

Requests are outside input: every length is read from its digits, checked, and the bytes taken
exactly; anything malformed raises ProtocolError and the connection is closed without a reply.
"""

COMP = b'MPRCOMP'
END = b'MPREND'
HEAD = b'MPRHEAD'
NAME_END = b'TE'
REQUEST = b'MPRREQ'
FILE_COUNT = b'MPRFCOUNT'

PROTOCOL_VERSION = b'001'
REQUEST_HEADER_LENGTH = 24
MAX_COUNTED_DIGITS = 10


class ProtocolError(Exception):
    """A request that is malformed, cut short or late."""


def reply_header(peer, status=b'3'):
    return COMP + peer + END + status


def counted_int(value):
    """Two digits giving the number of decimal digits, then the value."""
    if value < 0:
        raise ValueError('a counted integer cannot be negative')
    digits = b'%d' % value
    return b'%02d' % len(digits) + digits


def counted_text(text, width):
    """A text behind its length in width digits; texts are Latin-1 on the wire."""
    data = text.encode('latin-1') if isinstance(text, str) else bytes(text)
    limit = 10 ** width - 1
    data = data[:limit]
    return b'%0*d' % (width, len(data)) + data


def file_header(name, size):
    """name and size as the bytes to put on the wire (a fault may make them hostile)."""
    return HEAD + b'%02d' % len(name) + name + NAME_END + size + END


def file_count(n):
    return FILE_COUNT + b'%03d' % n + END


class RequestReader:
    def __init__(self, sock):
        self.sock = sock
        self.buffer = b''
        self.protocol_version = 0

    def _fill(self, n):
        while len(self.buffer) < n:
            try:
                chunk = self.sock.recv(4096)
            except OSError as e:
                raise ProtocolError('receive failed: %s' % e)
            if not chunk:
                raise ProtocolError('the client closed the connection')
            self.buffer += chunk

    def receive_more(self):
        """Waits for at least one more byte behind those buffered."""
        self._fill(len(self.buffer) + 1)

    def take(self, n):
        self._fill(n)
        data, self.buffer = self.buffer[:n], self.buffer[n:]
        return data

    def digits(self, n):
        data = self.take(n)
        if len(data) != n or not data.isdigit():
            raise ProtocolError('%r is not %d digits' % (data, n))
        return int(data)

    def counted_int(self, width=2):
        count = self.digits(width)
        if not 1 <= count <= MAX_COUNTED_DIGITS:
            raise ProtocolError('a counted integer of %d digits' % count)
        return self.digits(count)

    def text(self, width):
        return self.take(self.digits(width)).decode('latin-1')

    def letter(self):
        return self.take(1).decode('latin-1')

    def header(self, peer):
        """The request code of a request header with this peer number."""
        h = self.take(REQUEST_HEADER_LENGTH)
        if h[:7] != COMP or h[7:13] != peer or h[13:19] != END or not h[19:24].isdigit():
            raise ProtocolError('bad request header %r' % h)
        self.protocol_version = int(h[19:22])
        return int(h[22:24])

    def expect(self, word):
        if self.take(len(word)) != word:
            raise ProtocolError('%r expected' % word)

    def file_name(self):
        """A file-name field: two digits of length, the name and "TE"."""
        name = self.take(self.digits(2))
        self.expect(NAME_END)
        return name.decode('latin-1')

    def wait_for_close(self, limit):
        """Reads and drops whatever comes until the client closes or limit seconds pass."""
        import time
        end = time.monotonic() + limit
        while time.monotonic() < end:
            try:
                if not self.sock.recv(4096):
                    return
            except OSError:
                return
