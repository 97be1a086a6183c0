"""The local game server: a stand-in for the real server that speaks the server's side of the
client's MPR protocol on loopback, for running the client and for its tests.

  config.py            the values the client's build shares (peer number, credential table)
  wire.py              framing words, field forms, and the request reader
  channel.py           the reply side of a connection, where the fault switches act
  games.py             the hosted games, made with the world generator
  accounts.py          the account list, kept as a small JSON file
  account_requests.py  port 3493: recover, name check, teams, login, add user, reserve, activate
                       (the two sign-up files come from the world generator's signup family)
  actions.py           the digit stream of manager actions, written from the field table alone
  action_sync.py       port 3494: download (20) and upload (21) of actions, kept per game
  turn_sheet.py        a reader of the turn-sheet file, written from its layout
  submit_update.py     port 3492: submit (1) with the returned and kept sheets, update (2) in two
                       phases
  server.py            the three listeners and the table of request handlers per port

Each exchange is a module of its own that adds its handlers to server.HANDLERS for its port.
"""
