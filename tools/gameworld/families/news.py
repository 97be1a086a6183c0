"""The news files "N" + club id + ".RFC", one per club: items to the end of the file.

Item: int32 id; uint8 kind; uint8 second code; int16 headline length (the terminating zero
counted), the headline and its zero; int16 story length and the story with its zero; uint8 unread
flag (1 unread, 0 read). Stories may carry the link markup "(=(" key ")" shown text ")".

The third club's file is empty; the first club's first story is longer than a 1-byte length holds.
The first club's last item links a club, a manager and a player, and carries a link without an id,
one whose id overflows 32 bits and, at its end, one whose span is never closed.

Facts: "items", "unread", "first" (id|kind|headline of the first item) and "checksum", a
position-weighted sum of id, kind, second code, headline and story lengths and flag.
"""

from .. import rng
from ..encoding import RecordFile
from ..season import season_of

# Kinds with an icon of their own on the news page, and some that show the read/unread icon.
_KINDS = [11, 10, 95, 1, 2, 5, 20, 33]
_HEADLINES = ['Transfer completed', 'Injury news', 'Board statement', 'Contract talks', 'Match report',
              'Youth academy', 'Scout report', 'Sponsor offer']


def _items(r, world, club, index):
    if index == 2:
        return []
    items = []
    for k in range(1 + r.randrange(8)):
        player = r.choice(club.players) if club.players else None
        story = 'Week %d: ' % world.week
        if player and r.random() < 0.6:
            story += '(=(S%d)%s) ' % (player.id, player.name)
        story += 'has news for %s.' % club.name
        if index == 0 and k == 0:
            story = (story + ' ') * 40
        items.append((club.id * 100 + k + 1, r.choice(_KINDS), r.randrange(256), r.choice(_HEADLINES), story,
                      1 if r.random() < 0.6 else 0))
    if index == 0 and len(world.clubs) > 1:
        items.append((club.id * 100 + 99, 5, 0, 'Links (=(L%d)%s) in the headline' % (world.clubs[1].id,
                                                                                    world.clubs[1].name),
                      _linked_story(world), 1))
    return items


def _linked_story(world):
    other = world.clubs[1]
    manager = next((m for m in season_of(world).managers if m.name), None)
    player = other.players[0] if other.players else None
    story = 'Talks with (=(L%d)%s) went on.-NL-' % (other.id, other.name)
    if manager:
        story += 'Their manager (=(M%d)%s) spoke. ' % (manager.id, manager.name)
    if player:
        story += 'Their player (=(S%d)%s) was named. ' % (player.id, player.name)
    return story + 'Nobody (=(S)without an id) and (=(S99999999999)an id too long) and (=(L%d)an open end' % other.id


def build(world):
    r = rng.make(world.seed, 'news')
    out = []
    for index, club in enumerate(world.clubs):
        f = RecordFile('N%d.RFC' % club.id)
        items = _items(r, world, club, index)
        checksum = 0
        for n, (nid, kind, second, headline, story, unread) in enumerate(items, 1):
            f.begin()
            f.i32(nid)
            f.u8(kind)
            f.u8(second)
            f.long_text(headline, 2)
            f.long_text(story, 2)
            f.u8(unread)
            f.end()
            checksum += n * (nid + 3 * kind + 5 * second + 7 * len(headline) + 11 * len(story) + 13 * unread)
        facts = {
            'items': len(items),
            'unread': sum(i[5] for i in items),
            'checksum': checksum,
            'first': '%d|%d|%s' % (items[0][0], items[0][1], items[0][3]) if items else '-',
        }
        out.append((f, facts))
    return out
