"""The numbered files of a game folder ("TD" + club id + ".RFC", "MF" + competition + ".RFC", ...):
each family, a prefix and an extension around a decimal number, and whose its files are. The
world's writers name such a file only through name(), which knows no unlisted family, and the
local server decides from whose() which club an update may hand it to; a family is listed once,
here, for both, so one added later is either listed with its owner or cannot be written.

Whose a family's files are:
  CLUB      the number is a club's id: that club's alone
  LEAGUE    the number is a league's id (the nation of the club's league, as the clubs file gives
            it): the clubs of that league alone
  SHARED    the number is a competition's or a match's: every club's
  OPPONENT  the number is a club's id, and the file is for that club's opponents of the week; the
            client asks for them, no world holds one, and a server answers each with nothing
  DOWNLOAD  the number is a place among one club's matches of a week: a server makes each club its
            own at its download; a folder's copies (the first club's) are nobody's
  CLIENT    the client's own (its turn sheet), which no update carries
"""

import re

CLUB = 'club'
LEAGUE = 'league'
SHARED = 'shared'
OPPONENT = 'opponent'
DOWNLOAD = 'download'
CLIENT = 'client'
UNLISTED = 'unlisted'

FAMILIES = {
    ('TD', 'RFC'): CLUB,        # the club's details
    ('PT', 'RFC'): CLUB,        # its players' ratings over the season
    ('N', 'RFC'): CLUB,         # its news
    ('R', 'RFC'): CLUB,         # its reserve squad
    ('LRM', 'RFC'): CLUB,       # its last reserve match
    ('DR', 'RFC'): CLUB,        # asked for by the client with its own club id; no world holds one
    ('DLRM', 'RFC'): CLUB,      # the same
    ('RL', 'RFC'): LEAGUE,      # the reserve league's tables, which the client reads for its own league
    ('DRL', 'RFC'): LEAGUE,     # asked for by the client with its league's id; no world holds one
    ('MF', 'RFC'): SHARED,      # a competition's played matches (1: the friendlies)
    ('MM', 'RFC'): SHARED,      # asked for by match number (last week's matches); no world holds one
    ('MFM', 'RFC'): SHARED,     # the same for a friendly
    ('ITS', 'RFC'): OPPONENT,
    ('MM', 'TQV'): DOWNLOAD,    # the replay of the club's n-th match of last week
    ('TS', 'TQV'): DOWNLOAD,    # the last match sheet of the opponent of its n-th match this week
    ('TS', 'RFC'): CLIENT,      # the club's turn sheet
}

# Ten digits hold every id a record gives (an int32); a longer number names no file of a family.
_NUMBERED = re.compile(r'^([A-Z]+)([0-9]{1,10})\.([A-Z0-9]+)$')


def name(prefix, number, extension='RFC'):
    """The file name of a listed family's file of this number."""
    if (prefix, extension) not in FAMILIES:
        raise KeyError('no numbered family %s<n>.%s: list it in gameworld/numbered.py' % (prefix, extension))
    return '%s%d.%s' % (prefix, number, extension)


def whose(file_name):
    """(whose, number) of a file name, in any letter case, with a number in its stem; None for a
    name without one. A numbered name of no listed family, or not written as name() writes it (a
    leading zero), is UNLISTED."""
    stem = file_name.rsplit('.', 1)[0]
    if not any(c.isdigit() for c in stem):
        return None
    found = _NUMBERED.match(file_name.upper())
    if found is None:
        return UNLISTED, None
    prefix, digits, extension = found.groups()
    family = FAMILIES.get((prefix, extension))
    if family is None or digits != str(int(digits)):
        return UNLISTED, None
    return family, int(digits)
