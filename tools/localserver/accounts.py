"""The account list: users with their games, and the teams reserved by sign-ups under way.

Kept in STATE/accounts.json, written through a temporary name and readable by its owner only:

  {"users": [{"user": "manager", "password_hash": "...", "name": "Demo Manager",
              "email": "manager@example.org", "nationality": 55,
              "games": [{"game": 1, "club": 3, "value": 1, "kind": "P",
                         "code": "K7Q2M9XD", "expires": 0}]}],
   "reservations": [{"game": 1, "club": 4, "until": 1767225600}]}

kind is 'W' (awaiting activation until "expires", seconds since 1970) or 'P' (active). A hand-
written file may give "password" in place of "password_hash"; it is hashed when loaded.
Passwords are stored only as salted hashes, so no mail or log can show one. A sign-up's entry also
keeps "appointed": [week, season], the game's week when he took the club. A file that cannot be
read, or holds a field of another form, stops the start with a line that says so, and is never
written over: the accounts in it are not to be lost. So a sign-up whose user name no update could
carry (empty, or longer than two digits count) is refused as a name that cannot be had.

Whoever holds a team (active or awaiting activation) is its manager in the game's managers and
clubs files: a sign-up as a newcomer appointed in his week, with no games yet, in place of the
club's manager; an entry without "appointed" (the demo account, a hand-written one) as the club's
own manager under his name.

The list's lock is held only to read or change the list (and to write its file): passwords are
hashed and checked outside it, and a sign-up's managers and clubs files are made outside it too,
so no login waits on a sign-up or on a download that holds the game's files.

Mail stands in for e-mail: STATE/mail/USER.txt (the user name in lower case, characters other
than letters, digits, '_' and '-' as '_') receives the activation code at sign-up and a
note at password recovery.
"""

import hashlib
import hmac
import itertools
import os
import re
import secrets
import threading
import time

from gameworld.families import managers

from . import state

HASH_ROUNDS = 20000
RESERVATION_SECONDS = 30 * 60
ACTIVATION_SECONDS = 14 * 24 * 3600
CODE_LETTERS = 'ABCDEFGHJKLMNPQRSTUVWXYZ23456789'
# What the requests carry: a user name behind two digits of length (update, submit), a nationality in
# three digits (sign-up), a game's week in two and its season in three (action sync), a login's
# count of games in three.
USER_NAME_LIMIT = 99
NATIONALITY_LIMIT = 1000
WEEK_LIMIT = 100
SEASON_LIMIT = 1000
GAMES_LIMIT = 999

DEMO_USER = {'user': 'manager', 'password': 'manager1', 'name': 'Demo Manager',
             'email': 'manager@example.org', 'nationality': 55,
             'games': [{'game': 1, 'club': 1, 'value': 1, 'kind': 'P', 'code': '', 'expires': 0}]}


def hash_password(password, salt=None):
    salt = salt or secrets.token_hex(8)
    digest = hashlib.pbkdf2_hmac('sha256', password.encode('latin-1'), salt.encode(), HASH_ROUNDS).hex()
    return 'pbkdf2:%s:%s' % (salt, digest)


def password_matches(password, stored):
    try:
        _, salt, _ = stored.split(':')
    except ValueError:
        return False
    return hmac.compare_digest(hash_password(password, salt), stored)


def mail_path(mail_dir, user_name):
    # User names come from the network: the file name keeps only harmless characters.
    return os.path.join(mail_dir, '%s.txt' % re.sub(r'[^a-z0-9_-]', '_', user_name.lower()))


def _is_count(value, limit=2 ** 31):
    return isinstance(value, int) and not isinstance(value, bool) and 0 <= value < limit


def _is_wire_text(value, limit=999):
    """Whether a text can go on the wire, which carries Latin-1 behind a length of at most limit."""
    return isinstance(value, str) and len(value) <= limit and all(ord(c) < 256 for c in value)


def _is_user_name(value):
    """The update and the submit carry a user name behind two digits of length: an account with a
    longer one could never download its game."""
    return _is_wire_text(value, USER_NAME_LIMIT) and value != ''


def _entry_fault(entry):
    """What is wrong with one of a user's games, or None."""
    if not isinstance(entry, dict):
        return 'is not an object'
    for field in ('game', 'club', 'value'):
        if not _is_count(entry.get(field)):
            return 'has %s %.30r, not a whole number from 0' % (field, entry.get(field))
    if entry.get('kind') not in ('W', 'P'):
        return 'has kind %.30r, not "W" or "P"' % (entry.get('kind'),)
    if not isinstance(entry.get('code', ''), str) or not _is_count(entry.get('expires', 0), 2 ** 63):
        return 'has no code or expiry of their forms'
    appointed = entry.get('appointed', [0, 0])
    if not (isinstance(appointed, list) and len(appointed) == 2 and _is_count(appointed[0], WEEK_LIMIT) and
            _is_count(appointed[1], SEASON_LIMIT)):
        return 'has "appointed" %.30r, not [week, season]' % (appointed,)
    return None


def _check(data, path):
    """Raises state.Damaged naming the first field of the account list that is not of its form."""
    if not isinstance(data, dict):
        raise state.Damaged(path, 'it holds %s, not an object of users' % type(data).__name__)
    users, reservations = data.get('users', []), data.get('reservations', [])
    if not isinstance(users, list) or not isinstance(reservations, list):
        raise state.Damaged(path, '"users" or "reservations" is not a list')
    for n, user in enumerate(users, 1):
        if not isinstance(user, dict) or not _is_user_name(user.get('user')):
            raise state.Damaged(path, 'user %d has no user name of its form' % n)
        who = 'user %d (%.40r)' % (n, user['user'])
        for field in ('name', 'email'):
            if not _is_wire_text(user.get(field)):
                raise state.Damaged(path, '%s has no %s of at most 999 Latin-1 characters' % (who, field))
        if not isinstance(user.get('password_hash', user.get('password')), str):
            raise state.Damaged(path, '%s has no password' % who)
        if (not _is_count(user.get('nationality', 0), NATIONALITY_LIMIT) or not isinstance(user.get('games'), list) or
                len(user['games']) > GAMES_LIMIT):
            raise state.Damaged(path, '%s has no nationality or no list of games of their forms' % who)
        for g, entry in enumerate(user['games'], 1):
            fault = _entry_fault(entry)
            if fault:
                raise state.Damaged(path, 'game %d of %s %s' % (g, who, fault))
    for n, reservation in enumerate(reservations, 1):
        if not isinstance(reservation, dict) or not all(_is_count(reservation.get(f), 2 ** 63)
                                                        for f in ('game', 'club', 'until')):
            raise state.Damaged(path, 'reservation %d is not a game, a club and a time' % n)


class Accounts:
    def __init__(self, state_dir, games, demo=True):
        self.path = os.path.join(state_dir, 'accounts.json')
        self.mail_dir = os.path.join(state_dir, 'mail')
        self.games = games
        self.lock = threading.Lock()
        # Orders the appointments handed to the games' record_managers (taken under the lock).
        self._stamps = itertools.count(1)
        self.created_demo = False
        data = state.read_json(self.path)
        if data is not None:
            _check(data, self.path)
        else:
            data = {'users': [dict(DEMO_USER)] if demo and 1 in games else [], 'reservations': []}
            self.created_demo = bool(data['users'])
        self.users = data.get('users', [])
        self.reservations = data.get('reservations', [])
        for user in self.users:
            if 'password' in user:
                user['password_hash'] = hash_password(user.pop('password'))
        self._save()
        for number in self.games:
            self.games[number].record_managers(*self._appointments(number))

    # Storage ----------------------------------------------------------------------------------
    def _save(self):
        state.write_json(self.path, {'users': self.users, 'reservations': self.reservations}, 0o600)

    def _mail(self, user, lines):
        os.makedirs(self.mail_dir, exist_ok=True)
        with open(mail_path(self.mail_dir, user['user']), 'a', encoding='utf-8') as f:
            f.write('To: %s\n%s\n\n' % (user['email'], '\n'.join(lines)))

    def _appointments(self, game):
        """(the game's appointments, their stamp); the caller holds the lock."""
        appointments = []
        for user in self.users:
            for entry in user['games']:
                if entry['game'] != game or not self._team_exists(game, entry['club']):
                    continue
                week, season = entry.get('appointed') or (self.games[game].world.week, self.games[game].world.season)
                appointments.append(managers.Appointment(entry['club'], user['name'], user.get('nationality', 0),
                                                         week, season, takeover='appointed' not in entry))
        return appointments, next(self._stamps)

    # Look-ups (callers hold the lock) ---------------------------------------------------------
    def _user(self, name):
        name = name.lower()
        for user in self.users:
            if user['user'].lower() == name:
                return user
        return None

    def _owner(self, game, club):
        for user in self.users:
            for entry in user['games']:
                if entry['game'] == game and entry['club'] == club:
                    return user
        return None

    def _reserved(self, game, club, now):
        self.reservations = [r for r in self.reservations if r['until'] > now]
        return any(r['game'] == game and r['club'] == club for r in self.reservations)

    def _team_exists(self, game, club):
        return game in self.games and club in self.games[game].clubs

    # Requests ---------------------------------------------------------------------------------
    def team_status(self, game, club):
        with self.lock:
            if self._owner(game, club):
                return 'T'
            return 'R' if self._reserved(game, club, time.time()) else 'A'

    def login(self, name, password):
        """The user's games when name and password match, else None."""
        with self.lock:
            user = self._user(name)
            if user is None:
                return None
            stored, found = user['password_hash'], (user['name'], [dict(entry) for entry in user['games']])
        return found if password_matches(password, stored) else None

    def name_taken(self, name):
        with self.lock:
            return self._user(name) is not None

    def reserve(self, game, club, letter):
        with self.lock:
            if not self._team_exists(game, club):
                return 'B'
            now = time.time()
            if letter == 'U':
                self.reservations = [r for r in self.reservations if (r['game'], r['club']) != (game, club)]
                self._save()
                return 'A'
            if self._owner(game, club) or self._reserved(game, club, now):
                return 'B'
            self.reservations.append({'game': game, 'club': club, 'until': int(now + RESERVATION_SECONDS)})
            self._save()
            return 'A'

    def add_user(self, name, email, user_name, password, nationality, game, club):
        if not _is_user_name(user_name):
            return 'C'
        password_hash = hash_password(password)
        with self.lock:
            if self._user(user_name) is not None:
                return 'C'
            if not self._team_exists(game, club) or self._owner(game, club):
                return 'B'
            code = ''.join(secrets.choice(CODE_LETTERS) for _ in range(8))
            world = self.games[game].world
            user = {'user': user_name, 'password_hash': password_hash, 'name': name,
                    'email': email, 'nationality': nationality,
                    'games': [{'game': game, 'club': club, 'value': 1, 'kind': 'W', 'code': code,
                               'expires': int(time.time() + ACTIVATION_SECONDS),
                               'appointed': [world.week, world.season]}]}
            self.users.append(user)
            self.reservations = [r for r in self.reservations if (r['game'], r['club']) != (game, club)]
            self._save()
            appointments = self._appointments(game)
        # The code goes out once the club's files name its new manager.
        self.games[game].record_managers(*appointments)
        self._mail(user, ['Subject: Your activation code', 'Activation code: %s' % code])
        return 'A'

    def activate(self, name, game, club, code):
        """('A', new account value), ('B', None) for a wrong code, ('C', None) when expired."""
        with self.lock:
            user = self._user(name)
            entry = None
            if user is not None:
                entry = next((e for e in user['games'] if e['game'] == game and e['club'] == club), None)
            if entry is None or not entry.get('code') or code != entry['code']:
                return 'B', None
            if entry['kind'] == 'W':
                if entry.get('expires', 0) and entry['expires'] < time.time():
                    return 'C', None
                entry['kind'] = 'P'
                entry['value'] = 2 + secrets.randbelow(900000)
                self._save()
            return 'A', entry['value']

    def recover(self, by, value):
        """True when a note went to the user found by user name ('U') or e-mail ('E')."""
        with self.lock:
            if by == 'U':
                found = [u for u in [self._user(value)] if u is not None]
            else:
                found = [u for u in self.users if u['email'].lower() == value.lower()]
            for user in found:
                self._mail(user, ['Subject: Your login details', 'User name: %s' % user['user'],
                                  'Passwords are kept only as hashes; ask for a new one if you lost it.'])
            return bool(found)
