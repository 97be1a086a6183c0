"""Port 3493: the account requests of the login page and the sign-up wizard.

Each request is a pair: read(reader, ctx) takes the request's fields off the connection, and
answer(request, channel, ctx) sends the reply. Credentials arrive scrambled where the client
scrambles them (login, add user, the activation's user name) and as typed elsewhere.
"""

from gameworld.families import signup

from . import wire

NAMES = {0: 'recover', 4: 'name check', 5: 'teams', 6: 'login', 7: 'add user', 8: 'reserve', 9: 'activate'}


def _plain(ctx, text):
    return ctx.substitution.unscramble(text)


# 0 recover the password ----------------------------------------------------------------------
def read_recover(reader, ctx):
    by = reader.letter()
    if by not in ('U', 'E'):
        raise wire.ProtocolError('recovery by %r' % by)
    return {'by': by, 'value': reader.text(3)}


def answer_recover(request, channel, ctx):
    found = ctx.accounts.recover(request['by'], request['value'])
    channel.reply(b'A' if found else b'B')
    return 'A' if found else 'B'


# 4 check a user name, with the two sign-up files ---------------------------------------------
def read_name_check(reader, ctx):
    return {'user': reader.text(3)}


def _send_signup_files(channel, ctx, overview=True):
    # The world generator owns the two files' layout; the server gives its games and team statuses.
    games = [(number, ctx.games[number].name, ctx.games[number].world) for number in sorted(ctx.games)]
    channel.send_file('QVAVT.RFC', signup.available_teams(games, ctx.accounts.team_status).bytes())
    if overview:
        channel.send_file('QVGO.RFC', signup.game_overview(games).bytes())


def answer_name_check(request, channel, ctx):
    if ctx.accounts.name_taken(request['user']):
        channel.reply(b'B')
        return 'B'
    channel.reply(b'A')
    _send_signup_files(channel, ctx)
    return 'A'


# 5 the available teams -----------------------------------------------------------------------
def read_teams(reader, ctx):
    return {}


def answer_teams(request, channel, ctx):
    channel.reply(b'A')
    _send_signup_files(channel, ctx, overview=False)
    return 'A'


# 6 check login -------------------------------------------------------------------------------
def read_login(reader, ctx):
    return {'user': _plain(ctx, reader.text(3)), 'password': _plain(ctx, reader.text(3))}


def answer_login(request, channel, ctx):
    found = ctx.accounts.login(request['user'], request['password'])
    if found is None:
        channel.reply(b'B')
        return 'B'
    manager, games = found
    body = b'A' + b'%03d' % len(games)
    for entry in games:
        body += (wire.counted_int(entry['club']) + wire.counted_int(entry['game']) +
                 wire.counted_int(entry['value']) + entry['kind'].encode('latin-1') +
                 wire.counted_text(manager, 2))
    channel.reply(body)
    return 'A (%d games)' % len(games)


# 7 add a user --------------------------------------------------------------------------------
def read_add_user(reader, ctx):
    fields = [_plain(ctx, reader.text(3)) for _ in range(4)]
    return {'name': fields[0], 'email': fields[1], 'user': fields[2], 'password': fields[3],
            'nationality': reader.digits(3), 'club': reader.counted_int(), 'game': reader.counted_int()}


def answer_add_user(request, channel, ctx):
    letter = ctx.accounts.add_user(request['name'], request['email'], request['user'], request['password'],
                                   request['nationality'], request['game'], request['club'])
    channel.reply(letter.encode())
    return letter


# 8 reserve or release a team -----------------------------------------------------------------
def read_reserve(reader, ctx):
    digits = reader.digits(2)
    letter = reader.letter()
    if letter not in ('C', 'U') or not 1 <= digits <= wire.MAX_COUNTED_DIGITS:
        raise wire.ProtocolError('reserve %r with %d digits' % (letter, digits))
    return {'letter': letter, 'club': reader.digits(digits), 'game': reader.counted_int()}


def answer_reserve(request, channel, ctx):
    letter = ctx.accounts.reserve(request['game'], request['club'], request['letter'])
    channel.reply(letter.encode())
    return letter


# 9 check an activation code ------------------------------------------------------------------
def read_activate(reader, ctx):
    return {'club': reader.counted_int(), 'game': reader.counted_int(), 'code': reader.text(2),
            'user': _plain(ctx, reader.text(2))}


def answer_activate(request, channel, ctx):
    letter, value = ctx.accounts.activate(request['user'], request['game'], request['club'], request['code'])
    channel.reply(letter.encode() + (wire.counted_int(value) if letter == 'A' else b''))
    return letter


def register(handlers):
    handlers.update({
        0: (read_recover, answer_recover),
        4: (read_name_check, answer_name_check),
        5: (read_teams, answer_teams),
        6: (read_login, answer_login),
        7: (read_add_user, answer_add_user),
        8: (read_reserve, answer_reserve),
        9: (read_activate, answer_activate),
    })
