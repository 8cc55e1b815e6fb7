#!/bin/sh
# The shared screenshot is a real picture of the frame: a PNG of the window's
# size in 24-bit RGB whose pixels show the drawn title, not a blank image.
# With "window" the game runs in a window of its own X server, where the frame
# must be read before it is presented.
# Usage: share_png.sh GLINTRUN DATA_DIR [window]
set -e
game="$1"; data="$2"; mode="${3:-headless}"
rm -rf "$data"
if [ "$mode" = window ]; then
  if ! command -v xvfb-run >/dev/null 2>&1; then
    echo "xvfb-run is not installed (scripts/setup.sh installs it)" >&2
    exit 77
  fi
  xvfb-run -a env -u SDL_VIDEODRIVER "$game" --seed 1 --data "$data" \
    --script tests/scenarios/share_screenshot.txt > /dev/null
else
  "$game" --headless --seed 1 --data "$data" --script tests/scenarios/share_screenshot.txt > /dev/null
fi
exec python3 - "$data/cache/shared img.png" "$data/cache/shared text.txt" <<'PY'
import struct, sys, zlib
png, text = sys.argv[1], sys.argv[2]
data = open(png, 'rb').read()
assert data[:8] == b'\x89PNG\r\n\x1a\n', 'not a PNG'
width, height, depth, colour = struct.unpack('>IIBB', data[16:26])
assert (width, height) == (540, 960), f'size {width}x{height}'
assert (depth, colour) == (8, 2), f'not 24-bit RGB: depth {depth}, colour type {colour}'
pos, idat = 8, b''
while pos < len(data):
    length, kind = struct.unpack('>I4s', data[pos:pos + 8])
    if kind == b'IDAT':
        idat += data[pos + 8:pos + 8 + length]
    pos += 12 + length
raw = zlib.decompress(idat)
stride = width * 3 + 1
assert len(raw) == stride * height, 'pixel data does not fill the picture'
# Undo the row filters far enough to count colours: a drawn title has many.
colours = set()
prev = bytearray(width * 3)
for y in range(height):
    f, row = raw[y * stride], bytearray(raw[y * stride + 1:(y + 1) * stride])
    for i in range(len(row)):
        a = row[i - 3] if i >= 3 else 0
        b = prev[i]
        c = prev[i - 3] if i >= 3 else 0
        if f == 1: row[i] = (row[i] + a) & 255
        elif f == 2: row[i] = (row[i] + b) & 255
        elif f == 3: row[i] = (row[i] + (a + b) // 2) & 255
        elif f == 4:
            p = a + b - c
            pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
            row[i] = (row[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
    if y % 16 == 0:
        colours.update(bytes(row[x:x + 3]) for x in range(0, len(row), 3 * 7))
    prev = row
assert len(colours) > 50, f'only {len(colours)} colours: not a drawn frame'
shared = open(text, encoding='utf-8').read()
assert shared.startswith('Glintrun\n') and 'Run like a rock' in shared, 'share text missing'
print(f'ok: {width}x{height} RGB, {len(colours)} colours sampled')
PY
