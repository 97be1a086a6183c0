#!/usr/bin/env python3
"""Writes a synthetic game folder for the client's tests and benchmarks (see gameworld/cli.py)."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from gameworld.cli import main  # noqa: E402

if __name__ == '__main__':
    sys.exit(main())
