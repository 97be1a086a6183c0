"""The client's asset generator: background tiles, sprite sheets, kit templates and fonts."""
