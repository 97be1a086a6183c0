"""The server's own files: written whole or not at all, read back checked.

A file is written under a temporary name beside its place, flushed to the disk and only then
renamed over the old one, so a crash or a full disk leaves the old file or the new one, never a cut
one. A JSON file read back is outside input: one that cannot be read, or whose content is not of
its form, raises Damaged with one line naming the file and what is wrong, and is never loaded in
part.
"""

import json
import os
import tempfile


class Damaged(ValueError):
    """A state file that cannot be taken as it is; str() is the line that says so."""

    def __init__(self, path, what):
        super().__init__('%s is damaged: %s' % (path, what))
        self.path = path


def write_aside(path, data, mode=0o644):
    """Writes data beside path under a name of its own ("*.tmp"), flushed to the disk; the name,
    for a rename over path."""
    fd, tmp = tempfile.mkstemp(dir=os.path.dirname(path) or '.', prefix=os.path.basename(path) + '.', suffix='.tmp')
    try:
        with os.fdopen(fd, 'wb') as f:
            f.write(data)
            f.flush()
            os.fsync(f.fileno())
        os.chmod(tmp, mode)
    except BaseException:
        os.remove(tmp)
        raise
    return tmp


def write(path, data, mode=0o644):
    """Replaces path by data (bytes) whole."""
    os.replace(write_aside(path, data, mode), path)


def write_json(path, value, mode=0o644):
    write(path, (json.dumps(value, indent=1, sort_keys=True) + '\n').encode('utf-8'), mode)


class _Constant(Exception):
    """NaN or Infinity, which json reads as numbers and no state file holds."""


def _no_constant(name):
    raise _Constant(name)


def read_json(path):
    """The JSON value of the file, None when there is none; Damaged when it cannot be read as JSON
    (empty, cut short, not UTF-8, NaN or Infinity)."""
    try:
        with open(path, 'rb') as f:
            data = f.read()
    except FileNotFoundError:
        return None
    except OSError as e:
        raise Damaged(path, 'it cannot be read (%s)' % e.strerror)
    if not data.strip():
        raise Damaged(path, 'it is empty')
    try:
        text = data.decode('utf-8')
        return json.loads(text, parse_constant=_no_constant)
    except UnicodeDecodeError:
        raise Damaged(path, 'it is not UTF-8 text')
    except _Constant as e:
        raise Damaged(path, 'it holds %s, which is no number' % e)
    except json.JSONDecodeError as e:
        where = 'line %d column %d' % (e.lineno, e.colno)
        if e.pos >= len(text.rstrip()):
            raise Damaged(path, 'it is cut short (it ends at %s)' % where)
        raise Damaged(path, 'it is not JSON (%s at %s)' % (e.msg, where))


def put_aside(path):
    """Renames a damaged file to path + ".damaged" (".damaged-2", ... when that is taken); the new
    name."""
    for n in range(1, 1000):
        aside = path + '.damaged' + ('' if n == 1 else '-%d' % n)
        if not os.path.exists(aside):
            os.replace(path, aside)
            return aside
    raise OSError('%s: a thousand damaged copies lie beside it already' % path)
