"""Damaged variants of a record file, made from the marks a RecordFile keeps of its records and
counts, so that every family gets them without knowing its layout.

Each variant is (name, bytes, whole records before the damage): a reader must keep exactly the
records before the damage and report the rest as damaged.
"""

import struct

from .encoding import COUNT_LIMITS

_SIGNED = {1: '<b', 2: '<h', 4: '<i'}
_UNSIGNED = {1: '<B', 2: '<H', 4: '<I'}


def _middle(rf):
    """The record a cut inside the middle of the file damages: the middle one, or in a file of
    several counted blocks the first of the middle one's block, so that what a reader keeps does
    not hang on whether it takes the block's count for the bytes left after it (a cut inside a
    block's later record leaves too few bytes for its count by one reader's measure and not by
    another's)."""
    mid = len(rf.records) // 2
    blocks = [record for offset, _, _, record in rf.counts
              if record < len(rf.records) and offset < rf.records[record][0] and
              (record == 0 or offset >= rf.records[record - 1][2])]
    if len(blocks) > 1:
        mid = max(record for record in blocks if record <= mid)
    return mid


def variants(rf):
    data = rf.bytes()
    out = []
    if rf.records:
        last = len(rf.records) - 1
        start, first_end, end = rf.records[last]
        if end - start >= 2:
            out.append(('cut-inside-last', data[:start + (end - start) // 2], last))
        if first_end < end:
            out.append(('cut-after-first-field', data[:first_end], last))
        if len(rf.records) > 2:
            mid = _middle(rf)
            s, _, e = rf.records[mid]
            if e - s >= 2:
                out.append(('cut-inside-middle', data[:s + 1], mid))
    # Counts: the one nearest the end, so that its largest value runs past the bytes left.
    for offset, width, unsigned, record in reversed(rf.counts):
        left = len(data) - offset - width
        limit = COUNT_LIMITS[(width, unsigned)]
        if limit > left:
            body = bytearray(data)
            struct.pack_into(_UNSIGNED[width], body, offset, limit)
            out.append(('count-past-end', bytes(body), record))
            break
    for offset, width, unsigned, record in reversed(rf.counts):
        if not unsigned:
            body = bytearray(data)
            struct.pack_into(_SIGNED[width], body, offset, -1)
            out.append(('negative-length', bytes(body), record))
            break
    return out
