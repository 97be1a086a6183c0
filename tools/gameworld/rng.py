"""The generator's random source: one seeded stream per world, so a seed gives the same world."""

import random


def make(seed, stream):
    # A separate stream per family keeps adding a family from changing the others' output.
    return random.Random('%d/%s' % (seed, stream))
