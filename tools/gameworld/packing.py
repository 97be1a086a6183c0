"""The ".ZM" form of a record file: the whole file as one zlib stream."""

import zlib

# The five parts that arrive compressed, by plain name.
PACKED_PARTS = {'PQVF.RFC': 'PQVF.ZM', 'TQVF.RFC': 'TQVF.ZM', 'QVAT.RFC': 'QVAT.ZM',
                'MLF.RFC': 'MLF.ZM', 'MRF.RFC': 'MRF.ZM'}

VARIANTS = ('valid', 'empty', 'truncated', 'corrupt')


def pack(data, variant='valid', level=6):
    """The packed bytes of data; the damaged variants are for the inflater's tests."""
    packed = zlib.compress(bytes(data), level)
    if variant == 'valid':
        return packed
    if variant == 'empty':
        return b''
    if variant == 'truncated':
        return packed[:max(1, len(packed) // 2)]
    if variant == 'corrupt':
        # The first block header (after the two zlib header bytes) gets the invalid type 11.
        body = bytearray(packed)
        if len(body) > 2:
            body[2] |= 0x06
        return bytes(body)
    raise ValueError('unknown variant %r' % variant)
