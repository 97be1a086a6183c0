"""Synthetic game worlds for the client's tests and benchmarks.

The record files are written byte by byte from their layouts, independently of the client's
readers, so that the two check each other. One module in families/ per record family; each
registers its files in families.FAMILIES.
"""
