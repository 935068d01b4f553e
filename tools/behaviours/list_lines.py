"""The lines of our behaviour lists: tab-separated columns, with blank lines
and lines starting with # left out."""


def list_lines(path):
    """Yields (line number, columns) for each line that holds data."""
    with open(path, encoding="utf-8") as f:
        for line_no, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if line and not line.startswith("#"):
                yield line_no, line.split("\t")
