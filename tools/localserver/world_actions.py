"""The world's own actions: the market of the game as the generator left it (its pending-actions
file "QVACTM.RFC": other clubs' bids for players, listings, auctions and their bids, friendly
proposals, notices) as its first club's manager has them, held by the action sync as the first
actions of the game, so that the first sync brings each manager what his club may see of them.

Their times are on the game's clock as generated (gameworld.families.qvgi.clock_of: a game week
before the generated deadline); the server moves them by as much as it moves the clock, to its
start, so that listings are as recent and auctions as open as the world made them.
"""

import os
import sys

_TOOLS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
if _TOOLS not in sys.path:
    sys.path.insert(0, _TOOLS)

from gameworld.families import qvactm  # noqa: E402

from . import actions  # noqa: E402

FILE = 'QVACTM.RFC'


def _contract(c):
    player, wage, signing, end = c
    return {'player': player, 'wage': wage, 'signing_fee': signing, 'end_season': end}


def _buy_fields(t):
    ex = list(t['exchange']) + [0, 0, 0]
    return {'fee': t['fee'], 'exchange1': ex[0], 'exchange2': ex[1], 'exchange3': ex[2], 'add_on_fee': t['add_on'],
            'next_sale': t['next_sale'], 'add_on_appearances': t['appearances']}


def as_stream(a):
    """The action dict of the digit stream (actions.py) of one binary action; its time as it is."""
    t = a.terms
    out = {'type': a.type, 'id': a.id, 'club': a.club, 'stamp': a.stamp, 'time': a.time}
    kind = a.type
    if kind == actions.APPROACH_TO_BUY:
        out.update(_buy_fields(t), player=t['player'], player_club=t['player_club'], wage=t['wage'],
                   signing_fee=t['signing'], end_season=t['end'], message=t['message'])
    elif kind == actions.APPROACH_TO_LOAN:
        out.update(player=t['player'], player_club=t['player_club'], loan_weeks=t['weeks'], message=t['message'])
    elif kind == actions.SET_TRANSFER_STATUS:
        out.update(player=t['player'], status=t['status'], asking_price=t['price'], message=t['message'])
    elif kind in (actions.OFFER_OWN_PLAYER_CONTRACT, actions.OFFER_FREE_PLAYER_CONTRACT):
        out.update(_contract((t['player'], t['wage'], t['signing'], t['end'])))
    elif kind == actions.PUT_UP_FOR_AUCTION:
        out.update(player=t['player'], minimum_bid=t['minimum'], days=t['days'], message=t['message'])
    elif kind in (actions.AUCTION_BID, actions.AUCTION_SOLD, actions.AUCTION_CLOSED):
        out.update(player=t['player'], auction_stamp=t['auction_stamp'], auction_id=t['auction_id'],
                   other_club=t['other'])
        if kind == actions.AUCTION_BID:
            out.update(first_amount=t['amount'], bid_amount=t['amount'], late_fee=t['late_fee'], bid_flag=0)
    elif kind in actions.ANSWERS:
        out.update(approach_stamp=t['approach_stamp'], approach_id=t['approach_id'], other_club=t['other'],
                   kind=t['kind'], round=t.get('round', 0), message=t['message'],
                   contracts=[_contract(c) for c in t.get('contracts', [])])
        if kind != actions.ANSWER_FRIENDLY_REQUEST:
            out.update(player=t['player'], player_club=t['player_club'])
            if t['kind'] == 3 and kind == actions.ANSWER_APPROACH_TO_BUY:
                out.update(_buy_fields(t['counter']))
            elif t['kind'] == 3:
                out['loan_weeks'] = t['counter']['weeks']
    elif kind in (actions.WITHDRAW_APPROACH, actions.SERVER_APPROACH_UPDATE):
        out.update(approach_stamp=t['approach_stamp'], approach_id=t['approach_id'], other_club=t['other'],
                   player=t['player'])
    elif kind == actions.REQUEST_FRIENDLY:
        out.update(opponent=t['opponent'], week=t['week'], season=t['season'], venue=t['venue'])
    elif kind == actions.REPORT_CHEATING:
        out.update(player=t['player'], first_club=t['first'], second_club=t['second'], message=t['message'])
    elif 'value' in t:
        out['value'] = t['value']
    else:
        raise ValueError('action type %d has no stream form' % kind)
    return out


def viewer(world):
    """The id of the club whose manager has the world's actions as the file holds them: what is his
    alone among them (his own week, his restrictions) goes to him alone."""
    return qvactm.viewer(world).id


def load(folder, shift=0):
    """The stream actions of the game folder's pending-actions file in its order (general,
    auction, listing), their times moved by shift seconds; [] when the folder has none. An action
    the stream cannot carry is left out."""
    path = os.path.join(folder, FILE)
    if not os.path.isfile(path):
        return []
    with open(path, 'rb') as f:
        blocks = qvactm.read(f.read())
    out = []
    for block in blocks:
        for a in block:
            a.time += shift
            try:
                stream = as_stream(a)
                actions.encode(stream, True)
            except (KeyError, ValueError):
                continue
            out.append(stream)
    return out

