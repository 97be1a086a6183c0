"""Record families. Each module has build(world) -> list of (RecordFile, facts); facts are
key/value pairs written to expect.txt for tests to compare with what the client reads.

To add a family: write its module and add it to FAMILIES.
"""

from . import (clubs, competitions, datafile, fixtures, lscm, managers, matches, msch, news, pqvf, qvactm, qvgi,
               reserves, signup, sqvf, td, tracker, ts)

FAMILIES = [qvgi, msch, competitions, clubs, managers, fixtures, datafile, pqvf, sqvf, td, news, tracker, reserves,
            matches, lscm, signup, ts, qvactm]
