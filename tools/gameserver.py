#!/usr/bin/env python3
"""Starts the local game server on loopback (see localserver/cli.py for the options)."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from localserver.cli import main  # noqa: E402

if __name__ == '__main__':
    sys.exit(main())
